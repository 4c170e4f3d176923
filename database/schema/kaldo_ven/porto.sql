-- Ports of origin of export orders.
CREATE TABLE kaldo_ven.porto (
  sequencial_porto numeric NOT NULL,
  descricao varchar(60),
  uf varchar(2),
  CONSTRAINT porto_pkey PRIMARY KEY (sequencial_porto)
);
