-- Branches: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
CREATE TABLE kaldo_fis.filial (
  codigo_empresa numeric NOT NULL,
  codigo_empresa_filial numeric NOT NULL,
  coligada numeric,  -- 1: an associated company, not a branch of the head
  CONSTRAINT filial_pkey PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
