-- The cattle subsystem's parameters per company.
CREATE TABLE kaldo_pec.parametros (
  codigo_empresa numeric NOT NULL,
  descricao_funrural varchar(60),
  funrural_pessoa_fisica numeric,
  sequencial_grupo_icms numeric,
  CONSTRAINT parametros_pkey PRIMARY KEY (codigo_empresa)
);
