CREATE SEQUENCE kaldo_fin.sq_titulo_pagar START WITH 900000;

CREATE TABLE kaldo_fin.titulo_pagar (
  sequencial_titulo_pagar numeric NOT NULL,
  numero_titulo varchar(30),
  sequencial_nota_saida numeric,
  data_emissao timestamp(0),
  data_vencimento timestamp(0),
  CONSTRAINT titulo_pagar_pkey PRIMARY KEY (sequencial_titulo_pagar)
);
