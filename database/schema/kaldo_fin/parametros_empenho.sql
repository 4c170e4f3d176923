-- Per commitment, a company's fewest days from emission to due date; it
-- replaces the company's own minimum when a row is there.
CREATE TABLE kaldo_fin.parametros_empenho (
  id_parametro numeric NOT NULL,
  codigo_empenho numeric NOT NULL,
  dias_minimo_vencimento numeric,
  CONSTRAINT parametros_empenho_pkey PRIMARY KEY (id_parametro, codigo_empenho)
);
