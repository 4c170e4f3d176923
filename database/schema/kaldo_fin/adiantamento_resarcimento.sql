-- The receivable titles that reimburse a supplier advance.
CREATE TABLE kaldo_fin.adiantamento_resarcimento (
  id_adiantamento_resarcimento numeric NOT NULL,
  id_adiantamento_fornecedor numeric NOT NULL,
  sequencial_titulo_receber numeric NOT NULL,
  CONSTRAINT adiantamento_resarcimento_pkey PRIMARY KEY (id_adiantamento_resarcimento)
);
