-- Items of a payable conversion: an origin title (SEQUENCIAL_TITULO_ORIGEM)
-- or a destination title (SEQUENCIAL_TITULO_DESTINO).
CREATE TABLE kaldo_fin.item_conversao_pagar (
  sequencial_item_conversao numeric NOT NULL,
  sequencial_conversao numeric NOT NULL,
  sequencial_titulo_origem numeric,
  sequencial_titulo_destino numeric,
  valor numeric,  -- the amount of the origin title converted
  CONSTRAINT item_conversao_pagar_pkey PRIMARY KEY (sequencial_item_conversao)
);
