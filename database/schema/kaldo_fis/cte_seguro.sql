-- Cargo insurance of a CT-e and its registration with the insurer: 'A'
-- registered, 'P' pending (also null), 'C' registration cancelled.
CREATE TABLE kaldo_fis.cte_seguro (
  id_cte_seguro numeric NOT NULL,
  id_cte numeric NOT NULL,
  id_seguradora numeric,
  responsavel_seguro numeric,
  situacao_averbacao varchar(1),
  origem_averbacao varchar(1),
  numero_averbacao varchar(60),
  nome_seguradora varchar(30),
  numero_apolice varchar(20),
  valor_carga numeric,
  CONSTRAINT cte_seguro_pkey PRIMARY KEY (id_cte_seguro)
);
CREATE INDEX cte_seguro_cte ON kaldo_fis.cte_seguro USING btree (id_cte);
