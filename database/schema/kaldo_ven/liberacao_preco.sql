-- Price releases: a lower price allowed for a client, price table, product
-- and company from a date on.
CREATE TABLE kaldo_ven.liberacao_preco (
  sequencial_liberacao_preco numeric NOT NULL,
  codigo_empresa numeric,
  codigo_cliente numeric,
  sequencial_tabela_preco numeric,
  sequencial_produto numeric,
  preco_liberado numeric,
  data_liberacao timestamp(0),
  data_validade timestamp(0),
  CONSTRAINT liberacao_preco_pkey PRIMARY KEY (sequencial_liberacao_preco)
);
