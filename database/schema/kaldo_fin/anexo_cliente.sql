CREATE TABLE kaldo_fin.anexo_cliente (
  id_anexo_cliente numeric NOT NULL,
  codigo_cliente numeric,
  observacao varchar(400),
  CONSTRAINT anexo_cliente_pkey PRIMARY KEY (id_anexo_cliente)
);
