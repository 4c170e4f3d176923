-- The cost objects a commitment may be apportioned to, per company.
CREATE TABLE kaldo_ger.empenho_conta (
  codigo_empenho numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  codigo_objeto_custo numeric NOT NULL,
  codigo_conta_contabil numeric,  -- the account the pair's cost lines take
  CONSTRAINT empenho_conta_pkey PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);
