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
  -- sent to the supplier (1), approved ('S'), written off; its NIMBI key
  enviada numeric DEFAULT 0,
  aprovado varchar(1),
  data_baixa timestamp(0),
  id_integracao varchar(40),
  -- the purchase process it came from, its expected delivery and currency index
  ano_processo numeric,
  numero_processo numeric,
  previsao_entrega timestamp(0),
  codigo_indice numeric,
  -- the order's discount, IPI and additions
  valor_descontos numeric,
  ipi numeric,
  valor_acrescimos numeric,
  CONSTRAINT ordem_compra_pkey PRIMARY KEY (ano_ordem_compra, numero_ordem_compra)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_mat.ordem_compra FROM kaldo_user;
