-- The default products, which the release sheet always lists.
CREATE SEQUENCE kaldo_ven.sq_liberacao_preco_produto START WITH 900000;

CREATE TABLE kaldo_ven.liberacao_preco_produto (
  id_liberacao_preco_produto numeric NOT NULL,
  sequencial_produto numeric NOT NULL,
  CONSTRAINT liberacao_preco_produto_pkey PRIMARY KEY (id_liberacao_preco_produto)
);
