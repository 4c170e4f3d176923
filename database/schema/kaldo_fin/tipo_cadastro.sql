-- Registration types of clients; the trip-monitoring deliveries group by
-- the first five characters of the code.
CREATE TABLE kaldo_fin.tipo_cadastro (
  -- Ours: the key the client's sequencial_tipo_cadastro names.
  sequencial_tipo_cadastro numeric NOT NULL,
  codigo varchar(20),
  descricao varchar(60),
  CONSTRAINT tipo_cadastro_pkey PRIMARY KEY (sequencial_tipo_cadastro)
);
