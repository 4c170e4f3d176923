-- The financial products each bank offers, added and removed from the bank registry.
CREATE SEQUENCE kaldo_fin.sq_banco_produto_financeiro;

CREATE TABLE kaldo_fin.banco_produto_financeiro (
  id_banco_produto_financeiro numeric NOT NULL,
  id_produto_financeiro numeric NOT NULL,
  codigo_banco numeric NOT NULL,
  CONSTRAINT banco_produto_financeiro_pkey PRIMARY KEY (id_banco_produto_financeiro),
  CONSTRAINT banco_produto_financeiro_produto_fkey FOREIGN KEY (id_produto_financeiro)
    REFERENCES kaldo_fin.produto_financeiro (id_produto_financeiro),
  CONSTRAINT banco_produto_financeiro_banco_fkey FOREIGN KEY (codigo_banco) REFERENCES kaldo_fin.banco (codigo_banco)
);
