-- Warehouses, each of one company.
CREATE TABLE kaldo_mat.almoxarifado (
  codigo_almoxarifado numeric NOT NULL,
  codigo_empresa numeric,
  descricao varchar(60),
  id_entidade_relacionada numeric,  -- the third party whose goods the warehouse keeps
  CONSTRAINT almoxarifado_pkey PRIMARY KEY (codigo_almoxarifado)
);
