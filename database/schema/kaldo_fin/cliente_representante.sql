-- Customers of a representative, their registry attachments.
CREATE TABLE kaldo_fin.cliente_representante (
  codigo_cliente numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  data_exclusao timestamp(0),  -- a link with these set is deleted
  usuario_exclusao varchar(30),
  CONSTRAINT cliente_representante_pkey PRIMARY KEY (codigo_cliente, codigo_representante)
);
