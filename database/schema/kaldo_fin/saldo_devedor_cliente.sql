-- A client's open financial debit, as the finance package answers it.
CREATE TABLE kaldo_fin.saldo_devedor_cliente (
  codigo_cliente numeric NOT NULL,
  valor_debito numeric,
  CONSTRAINT saldo_devedor_cliente_pkey PRIMARY KEY (codigo_cliente)
);
