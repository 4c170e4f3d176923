-- Storage addresses inside a chamber.
CREATE TABLE kaldo_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric NOT NULL,
  id_camara numeric,
  descricao varchar(60),
  CONSTRAINT endereco_almoxarifado_pkey PRIMARY KEY (id_endereco_almoxarifado)
);
