-- Conversions of receivable titles: origin titles exchanged for destination
-- titles. CODIGO_TIPO_BAIXA (our name) is the settlement kind the conversion
-- settled its origins with; its GERAR_ESTORNO_COMISSAO decides whether the
-- commission moves to the destinations.
CREATE SEQUENCE kaldo_fin.sq_conversao_titulo_receber START WITH 900000;

CREATE TABLE kaldo_fin.conversao_titulo_receber (
  sequencial_conversao numeric NOT NULL,
  data timestamp(0),
  codigo_cliente numeric,
  codigo_tipo_baixa numeric,
  CONSTRAINT conversao_titulo_receber_pkey PRIMARY KEY (sequencial_conversao)
);
