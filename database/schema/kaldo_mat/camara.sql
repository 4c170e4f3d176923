-- Cold-store chambers of a warehouse.
CREATE TABLE kaldo_mat.camara (
  id_camara numeric NOT NULL,
  codigo_almoxarifado numeric,
  descricao varchar(60),
  nao_disponivel_venda numeric DEFAULT 0,  -- 1: its stock is not offered for sale
  CONSTRAINT camara_pkey PRIMARY KEY (id_camara)
);
