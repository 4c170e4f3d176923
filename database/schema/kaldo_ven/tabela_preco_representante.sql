-- The price tables a representative sells by.
CREATE TABLE kaldo_ven.tabela_preco_representante (
  sequencial_tabela_preco numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  CONSTRAINT tabela_preco_representante_pkey PRIMARY KEY (sequencial_tabela_preco, codigo_representante)
);
