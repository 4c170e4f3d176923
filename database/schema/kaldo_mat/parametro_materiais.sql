-- Materials parameters per company (so far the default species of the
-- payable titles of its incoming notes).
CREATE TABLE kaldo_mat.parametro_materiais (
  codigo_empresa numeric NOT NULL,
  sequencial_especie_default numeric,
  CONSTRAINT parametro_materiais_pkey PRIMARY KEY (codigo_empresa)
);
