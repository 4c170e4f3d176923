CREATE TABLE kaldo_ven.tabela_preco (
  sequencial_tabela_preco numeric NOT NULL,
  codigo_indice numeric,
  numero_tabela numeric,
  descricao varchar(60),
  CONSTRAINT tabela_preco_pkey PRIMARY KEY (sequencial_tabela_preco)
);
