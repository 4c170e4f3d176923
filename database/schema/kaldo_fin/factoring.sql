-- Factoring companies titles are sold to by bordero.
CREATE TABLE kaldo_fin.factoring (
  codigo_factoring numeric NOT NULL,
  razao_social varchar(100),
  CONSTRAINT factoring_pkey PRIMARY KEY (codigo_factoring)
);
