-- The financial products each bank offers, added and removed from the bank
-- registry. No foreign keys: the suites empty the bank table on their own.
CREATE SEQUENCE kaldo_fin.sq_banco_produto_financeiro;

CREATE TABLE kaldo_fin.banco_produto_financeiro (
  id_banco_produto_financeiro numeric NOT NULL,
  id_produto_financeiro numeric NOT NULL,
  codigo_banco numeric NOT NULL,
  CONSTRAINT banco_produto_financeiro_pkey PRIMARY KEY (id_banco_produto_financeiro)
);
CREATE INDEX banco_produto_financeiro_banco ON kaldo_fin.banco_produto_financeiro (codigo_banco);
