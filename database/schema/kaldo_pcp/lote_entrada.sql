-- KALDO_PCP: entry batches of a production table.
CREATE TABLE kaldo_pcp.lote_entrada (
  id_lote_entrada numeric NOT NULL,
  id_tabela_pcp numeric,
  sequencial_produto numeric,
  peso numeric,
  codigo_almoxarifado numeric,
  data_producao timestamp(0),
  data_validade timestamp(0),
  tara_total numeric,
  CONSTRAINT lote_entrada_pkey PRIMARY KEY (id_lote_entrada)
);
