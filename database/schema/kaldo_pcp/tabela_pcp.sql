-- KALDO_PCP: production tables (the reclassification and deboning orders).
CREATE TABLE kaldo_pcp.tabela_pcp (
  id_tabela_pcp numeric NOT NULL,
  codigo_empresa numeric,
  data_criacao timestamp(0),
  operacao varchar(1),
  id_familia numeric,
  CONSTRAINT tabela_pcp_pkey PRIMARY KEY (id_tabela_pcp)
);
