-- Commitment accounts (under the unified chart, the ledger accounts' codes).
CREATE TABLE kaldo_ger.empenho (
  codigo_empenho numeric NOT NULL,
  descricao varchar(100),
  codigo_grupo_empenho numeric,
  ativo numeric DEFAULT 1,
  tipo_empenho_financeiro numeric DEFAULT 1,
  CONSTRAINT empenho_pkey PRIMARY KEY (codigo_empenho),
  CONSTRAINT empenho_grupo_fkey FOREIGN KEY (codigo_grupo_empenho)
    REFERENCES kaldo_ger.grupo_empenho (codigo_grupo_empenho)
);
