-- The accounts of a material group in each company: the account its stock
-- expenses go to.
CREATE TABLE kaldo_mat.grupo_conta_contabil (
  codigo_familia numeric NOT NULL,
  codigo_grupo numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  conta_despesa_estoque varchar(30),
  CONSTRAINT grupo_conta_contabil_pkey PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empresa)
);
