-- The fleet settings of a company: the material group and family of its fuels.
CREATE TABLE kaldo_fro.parametro_empresa (
  codigo_empresa numeric NOT NULL,
  codigo_grupo_combustivel numeric,
  codigo_familia_combustivel numeric,
  CONSTRAINT parametro_empresa_pkey PRIMARY KEY (codigo_empresa)
);
