-- Ledger accounts of a company; CONTA is the account's code, a child's code
-- begins with its parent's.
CREATE TABLE kaldo_fis.conta_contabil (
  codigo_conta_contabil numeric NOT NULL,
  codigo_empresa numeric,
  conta varchar(30),
  descricao varchar(100),
  possui_centro_custo numeric DEFAULT 0,
  ativa numeric DEFAULT 1,
  classificacao varchar(30),  -- the account's place in the chart, the order of its searches
  codigo_grupo_empenho numeric,  -- the commitment group (kaldo_ger.grupo_empenho) the account is charged under
  CONSTRAINT conta_contabil_pkey PRIMARY KEY (codigo_conta_contabil)
);
CREATE INDEX conta_contabil_conta ON kaldo_fis.conta_contabil USING btree (conta);
