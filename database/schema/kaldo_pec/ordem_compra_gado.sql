-- KALDO_PEC: cattle purchase orders: the rural property the animals come from.
CREATE TABLE kaldo_pec.ordem_compra_gado (
  id_ordem_compra_gado numeric NOT NULL,
  codigo_empresa numeric,
  sequencial_propriedade numeric,
  data_compra timestamp(0),
  valor_total numeric,
  id_pecuarista numeric,  -- the cattle farmer who sells
  data_emissao timestamp(0),
  CONSTRAINT ordem_compra_gado_pkey PRIMARY KEY (id_ordem_compra_gado)
);
