-- The price tables of a client; PADRAO = 1 marks the client's default.
CREATE TABLE kaldo_fin.cliente_tabela_preco (
  codigo_cliente numeric NOT NULL,
  sequencial_tabela_preco numeric NOT NULL,
  padrao numeric,
  CONSTRAINT cliente_tabela_preco_pkey PRIMARY KEY (codigo_cliente, sequencial_tabela_preco)
);
