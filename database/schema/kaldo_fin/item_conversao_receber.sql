-- Items of a conversion: an origin title (SEQUENCIAL_TITULO_ORIGEM) or a
-- destination title (SEQUENCIAL_TITULO_DESTINO); ORIGEM "B" marks a title made
-- by a substitute or complementary boleto.
CREATE SEQUENCE kaldo_fin.sq_item_conversao_receber START WITH 900000;

CREATE TABLE kaldo_fin.item_conversao_receber (
  sequencial_item_conversao numeric NOT NULL,
  sequencial_conversao numeric NOT NULL,
  sequencial_titulo_origem numeric,
  sequencial_titulo_destino numeric,
  origem varchar(1),
  CONSTRAINT item_conversao_receber_pkey PRIMARY KEY (sequencial_item_conversao)
);
CREATE INDEX item_conversao_receber_conversao ON kaldo_fin.item_conversao_receber USING btree (sequencial_conversao);
CREATE INDEX item_conversao_receber_origem ON kaldo_fin.item_conversao_receber USING btree (sequencial_titulo_origem);
CREATE INDEX item_conversao_receber_destino ON kaldo_fin.item_conversao_receber USING btree (sequencial_titulo_destino);
