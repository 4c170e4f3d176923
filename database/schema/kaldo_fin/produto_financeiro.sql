-- Banks' financial products a bordero is negotiated under.
CREATE TABLE kaldo_fin.produto_financeiro (
  id_produto_financeiro numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT produto_financeiro_pkey PRIMARY KEY (id_produto_financeiro)
);
