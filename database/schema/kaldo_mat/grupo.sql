-- The groups of materials within a family (a material's codigo_familia and codigo_grupo).
CREATE TABLE kaldo_mat.grupo (
  codigo_familia numeric NOT NULL,
  codigo_grupo numeric NOT NULL,
  descricao varchar(60),
  codigo_empenho numeric,  -- the group's consumption account (kaldo_ger.empenho)
  permite_todas_contas_consumo numeric DEFAULT 0,  -- 1: any consumption account fits its materials
  CONSTRAINT grupo_pkey PRIMARY KEY (codigo_familia, codigo_grupo)
);
