-- The quotation of a purchase process (process year and number).
CREATE TABLE kaldo_mat.cotacao_compra (
  id_cotacao_compra numeric NOT NULL,
  ano_processo numeric NOT NULL,
  numero_processo numeric NOT NULL,
  CONSTRAINT cotacao_compra_pkey PRIMARY KEY (id_cotacao_compra)
);
CREATE INDEX cotacao_compra_processo ON kaldo_mat.cotacao_compra (ano_processo, numero_processo);
