-- Composite products (children per parent unit) and substitutes.
CREATE TABLE kaldo_ven.composicao (
  sequencial_produto numeric NOT NULL,
  sequencial_produto_filho numeric NOT NULL,
  quantidade numeric,
  codigo_almoxarifado numeric,
  CONSTRAINT composicao_pkey PRIMARY KEY (sequencial_produto, sequencial_produto_filho)
);
