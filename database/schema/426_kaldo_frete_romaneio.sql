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
