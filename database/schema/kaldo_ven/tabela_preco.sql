CREATE TABLE kaldo_ven.tabela_preco (
  sequencial_tabela_preco numeric NOT NULL,
  codigo_indice numeric,
  numero_tabela numeric,
  descricao varchar(60),
  tipo_preco varchar(2),
  tipo_qtde_negociada varchar(1),
  variacao_unidade_vendida numeric,
  CONSTRAINT tabela_preco_pkey PRIMARY KEY (sequencial_tabela_preco)
);
