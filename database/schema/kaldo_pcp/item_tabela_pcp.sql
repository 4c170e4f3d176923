-- KALDO_PCP: the products a production table yields.
CREATE TABLE kaldo_pcp.item_tabela_pcp (
  id_item_tabela_pcp numeric NOT NULL,
  id_tabela_pcp numeric,
  sequencial_produto numeric,
  sif varchar(10),
  CONSTRAINT item_tabela_pcp_pkey PRIMARY KEY (id_item_tabela_pcp)
);
