CREATE TABLE kaldo_pec.pesagem (
  id_pesagem numeric NOT NULL,
  id_categoria_pesagem numeric,
  codigo_empresa numeric,
  tara numeric,
  cancelado numeric,
  peso_bruto numeric,
  data_criacao timestamp(0),
  placa varchar(10),
  data_tara timestamp(0),
  pesagem_local_embarque numeric,
  peso_bruto_parcial numeric,
  uf_placa varchar(2),
  observacao varchar(200),
  peso_liquido numeric,
  CONSTRAINT pesagem_pkey PRIMARY KEY (id_pesagem)
);
