-- The portfolio (bank and portfolio code of KALDO_FIN.CARTEIRA) each
-- receivable title is in now.
CREATE TABLE kaldo_fin.carteira_atual (
  sequencial_titulo_receber numeric NOT NULL,
  codigo_banco numeric,
  carteira varchar(10),
  CONSTRAINT carteira_atual_pkey PRIMARY KEY (sequencial_titulo_receber)
);
