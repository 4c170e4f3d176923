CREATE TABLE kaldo_ven.grupo_produto (
  sequencial_produto numeric NOT NULL,
  produto_substituido numeric NOT NULL,
  CONSTRAINT grupo_produto_pkey PRIMARY KEY (sequencial_produto, produto_substituido)
);
