-- The items of a purchase order: material, value and where its cost goes
-- (ledger account and cost object, else those of its purchase request).
CREATE TABLE kaldo_mat.item_compra (
  id_item_compra numeric NOT NULL,
  ano_ordem_compra numeric NOT NULL,
  numero_ordem_compra numeric NOT NULL,
  codigo_material numeric NOT NULL,
  quantidade numeric,
  valor_total numeric,
  aprovado numeric DEFAULT 0,
  codigo_empenho numeric,
  codigo_objeto_custo numeric,
  -- received so far, and the values of the item
  quantidade_recebida numeric DEFAULT 0,
  valor_unitario numeric,
  frete numeric,
  valor_icms_st numeric,
  valor_ipi numeric,
  desconto_valor numeric,
  acrescimo_valor numeric,
  tipo_aplicacao varchar(1),  -- A direct application, E stock
  codigo_unidade_medida varchar(6),
  CONSTRAINT item_compra_pkey PRIMARY KEY (id_item_compra)
);
CREATE INDEX item_compra_ordem ON kaldo_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material);
