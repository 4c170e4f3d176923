CREATE TABLE kaldo_ven.conta_corrente_produto (
  seq_conta_corrente numeric NOT NULL,
  sequencial_produto numeric,
  CONSTRAINT conta_corrente_produto_pkey PRIMARY KEY (seq_conta_corrente)
);
