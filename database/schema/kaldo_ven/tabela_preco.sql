CREATE TABLE kaldo_ven.tabela_preco (
  sequencial_tabela_preco numeric NOT NULL,
  codigo_indice numeric,
  numero_tabela numeric,
  descricao varchar(60),
  -- "UN" one price for every condition, "CA" prices per condition in
  -- TABELA_PRECO_CONDICAO, "CO" prices per condition in ITEM_PRECO.
  tipo_preco varchar(2),
  variacao_unidade_vendida numeric,  -- 1: the price varies with the quantity sold
  cancelado numeric,
  codigo_empresa numeric,
  tipo_qtde_negociada varchar(1),
  sequencial_tabela_base numeric,  -- the table whose prices bound this one's
  id_tipo_tabela numeric,  -- kaldo_ven.tipo_tabela
  CONSTRAINT tabela_preco_pkey PRIMARY KEY (sequencial_tabela_preco)
);
