-- Standing instruction of a customer.
CREATE TABLE kaldo_fin.instrucao_cliente (
  codigo_cliente numeric NOT NULL,
  complemento varchar(200),
  CONSTRAINT instrucao_cliente_pkey PRIMARY KEY (codigo_cliente)
);
