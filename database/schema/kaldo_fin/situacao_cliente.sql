CREATE TABLE kaldo_fin.situacao_cliente (
  sequencial_situacao_cliente numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT situacao_cliente_pkey PRIMARY KEY (sequencial_situacao_cliente)
);
