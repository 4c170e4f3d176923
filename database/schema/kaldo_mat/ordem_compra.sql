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
  codigo_indice numeric,  -- the currency of the order's values
  ano_processo numeric,  -- the purchase process the order came from (its payment schedule)
  numero_processo numeric,
  CONSTRAINT ordem_compra_pkey PRIMARY KEY (ano_ordem_compra, numero_ordem_compra)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_mat.ordem_compra FROM kaldo_user;
