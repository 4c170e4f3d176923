-- A conversion of payable titles of one company: its origin and destination
-- titles are the items of KALDO_FIN.ITEM_CONVERSAO_PAGAR.
CREATE TABLE kaldo_fin.conversao_titulo_pagar (
  sequencial_conversao numeric NOT NULL,
  codigo_empresa numeric,
  data timestamp(0),
  CONSTRAINT conversao_titulo_pagar_pkey PRIMARY KEY (sequencial_conversao)
);
