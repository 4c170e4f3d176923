-- The tax authority's answer codes an imported key check can give, with their texts.
CREATE TABLE kaldo_mat.divergencias_sefaz (
  codigo_retorno_sefaz numeric NOT NULL,
  descricao_sefaz varchar(400),
  CONSTRAINT divergencias_sefaz_pkey PRIMARY KEY (codigo_retorno_sefaz)
);
