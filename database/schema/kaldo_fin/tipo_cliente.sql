CREATE TABLE kaldo_fin.tipo_cliente (
  sequencial_tipo_cliente numeric NOT NULL,
  descricao varchar(60),
  id_integracao_ravex numeric,  -- the reference group at the routing service
  CONSTRAINT tipo_cliente_pkey PRIMARY KEY (sequencial_tipo_cliente)
);
