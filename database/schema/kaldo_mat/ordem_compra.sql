-- Purchase orders of the suppliers (the columns incoming notes read).
CREATE TABLE kaldo_mat.ordem_compra (
  ano_ordem_compra numeric NOT NULL,
  numero_ordem_compra numeric NOT NULL,
  numero_ordem varchar(20),
  codigo_empresa numeric,
  codigo_fornecedor numeric,
  codigo_empenho numeric,
  data_emissao timestamp(0),
  valor_total numeric,
  direta numeric,  -- 1: its items' cost goes by the order's own split
  frete numeric,
  -- 1 sent to the supplier, 'S' approved, closed by hand on data_baixa; its expected
  -- delivery, currency index and purchase process
  enviada numeric DEFAULT 0,
  aprovado varchar(1),
  data_baixa timestamp(0),
  previsao_entrega timestamp(0),
  codigo_indice numeric,
  ano_processo numeric,
  numero_processo numeric,
  CONSTRAINT ordem_compra_pkey PRIMARY KEY (ano_ordem_compra, numero_ordem_compra)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_mat.ordem_compra FROM kaldo_user;
