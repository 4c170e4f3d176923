-- Customers of a representative, their registry attachments.
CREATE TABLE kaldo_fin.cliente_representante (
  codigo_cliente numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  CONSTRAINT cliente_representante_pkey PRIMARY KEY (codigo_cliente, codigo_representante)
);
