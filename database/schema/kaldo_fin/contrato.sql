-- Expense and supplier contracts whose instalments incoming notes and payable
-- titles pay; a contract without supplier fits any supplier.
CREATE TABLE kaldo_fin.contrato (
  id_contrato numeric NOT NULL,
  descricao varchar(300),
  id_tipo_contrato numeric,
  codigo_fornecedor numeric,
  data_emissao timestamp(0),
  data_vencimento timestamp(0),
  valor numeric,
  CONSTRAINT contrato_pkey PRIMARY KEY (id_contrato)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_fin.contrato FROM kaldo_user;
