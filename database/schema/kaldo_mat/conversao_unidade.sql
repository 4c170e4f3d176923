-- The units a material may be counted in besides its own, with the factor
-- from its unit.
CREATE TABLE kaldo_mat.conversao_unidade (
  codigo_material numeric NOT NULL,
  codigo_unidade_medida varchar(6) NOT NULL,
  fator numeric,
  unidade_default numeric DEFAULT 0,
  CONSTRAINT conversao_unidade_pkey PRIMARY KEY (codigo_material, codigo_unidade_medida)
);
