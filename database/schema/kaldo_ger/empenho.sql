-- Commitment accounts (under the unified chart, the ledger accounts' codes).
CREATE TABLE kaldo_ger.empenho (
  codigo_empenho numeric NOT NULL,
  descricao varchar(100),
  codigo_grupo_empenho numeric,
  ativo numeric DEFAULT 1,
  tipo_empenho_financeiro numeric DEFAULT 1,
  codigo_conta_contabil numeric,  -- the commitment's own account, proposed on its cost lines
  CONSTRAINT empenho_pkey PRIMARY KEY (codigo_empenho),
  CONSTRAINT empenho_grupo_fkey FOREIGN KEY (codigo_grupo_empenho)
    REFERENCES kaldo_ger.grupo_empenho (codigo_grupo_empenho)
);
