-- Supplier advances and the payable title that paid each.
CREATE TABLE kaldo_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric NOT NULL,
  valor_adiantamento numeric,
  data_criacao timestamp(0),
  sequencial_titulo_pagar numeric,
  CONSTRAINT adiantamento_fornecedor_pkey PRIMARY KEY (id_adiantamento_fornecedor)
);
