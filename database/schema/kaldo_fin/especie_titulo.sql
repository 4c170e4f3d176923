-- Species of receivable titles.
CREATE TABLE kaldo_fin.especie_titulo (
  sequencial_especie_titulo numeric NOT NULL,
  codigo_especie varchar(10),
  descricao varchar(60),
  -- 1: titles of this species go to the bank in a remittance.
  remessa_bancaria numeric,
  CONSTRAINT especie_titulo_pkey PRIMARY KEY (sequencial_especie_titulo)
);
