-- Closing a load list and the ICMS retained on the freight of its orders.
ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS data_liberacao_faturamento timestamp(0),
  ADD COLUMN IF NOT EXISTS data_fechamento_frete      timestamp(0);

ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS data_faturamento             timestamp(0),
  ADD COLUMN IF NOT EXISTS frete_base_icms_retencao     numeric,
  ADD COLUMN IF NOT EXISTS frete_aliquota_icms_retencao numeric,
  ADD COLUMN IF NOT EXISTS frete_valor_icms_retencao    numeric,
  ADD COLUMN IF NOT EXISTS frete_cfop_retencao          numeric,
  ADD COLUMN IF NOT EXISTS frete_valor_servico_retencao numeric;

-- Freight per order: the freight charged to the client and paid to the
-- carrier, and whether the order shares the load list's freight.
ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS valor_frete       numeric,
  ADD COLUMN IF NOT EXISTS valor_frete_pagar numeric,
  ADD COLUMN IF NOT EXISTS rateio_frete      numeric;
ALTER TABLE kaldo_ven.produto
  ADD COLUMN IF NOT EXISTS peso_embalagem_individual numeric,
  ADD COLUMN IF NOT EXISTS quantidade_embalagem      numeric,
  ADD COLUMN IF NOT EXISTS peso_embalagem            numeric,
  ADD COLUMN IF NOT EXISTS tara_producao             numeric;
ALTER TABLE kaldo_ven.setor_entrega ADD COLUMN IF NOT EXISTS distancia_km numeric;
ALTER TABLE kaldo_ven.container ADD COLUMN IF NOT EXISTS valor_frete numeric;
