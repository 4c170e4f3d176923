-- KALDO_FIS.SITUACAO_TRIBUTARIA: the ICMS tax situations; `diferimento` = 1
-- lets a situation carry a deferred ICMS value.
CREATE TABLE kaldo_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) NOT NULL,
  descricao varchar(100),
  diferimento numeric,
  codigo_tipo_reducao numeric,  -- not 0: the situation reduces the ICMS base
  codigo_tipo_tributacao numeric,  -- 1 taxed, 2 exempt, 3 other
  substituicao_tributaria numeric DEFAULT 0,  -- 1: the ICMS comes with substitution (ST)
  codigo_tipo_diferimento numeric,
  CONSTRAINT situacao_tributaria_pkey PRIMARY KEY (codigo_situacao_tributaria)
);
