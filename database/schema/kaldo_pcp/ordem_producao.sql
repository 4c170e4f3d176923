-- KALDO_PCP: production orders of a production table.
CREATE TABLE kaldo_pcp.ordem_producao (
  id_ordem_producao numeric NOT NULL,
  id_tabela_pcp numeric,
  sequencial_produto numeric,
  data_abate timestamp(0),
  codigo_sif varchar(10),
  CONSTRAINT ordem_producao_pkey PRIMARY KEY (id_ordem_producao)
);
CREATE INDEX ordem_producao_tabela ON kaldo_pcp.ordem_producao (id_tabela_pcp);
