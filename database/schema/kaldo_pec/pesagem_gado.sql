CREATE TABLE kaldo_pec.pesagem_gado (
  id_pesagem_gado numeric NOT NULL,
  id_ordem_compra_gado numeric,
  placa_caminhao varchar(10),
  uf_placa varchar(2),
  peso_liquido numeric,
  peso_bruto numeric,
  CONSTRAINT pesagem_gado_pkey PRIMARY KEY (id_pesagem_gado)
);
