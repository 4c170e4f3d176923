-- Supplier contracts; a contract without supplier fits any supplier.
CREATE TABLE kaldo_fin.contrato (
  id_contrato numeric NOT NULL,
  id_tipo_contrato numeric,
  codigo_fornecedor numeric,
  descricao varchar(100),
  CONSTRAINT contrato_pkey PRIMARY KEY (id_contrato)
);
