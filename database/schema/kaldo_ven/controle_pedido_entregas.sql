-- Invoiced deliveries of a re-delivered order, per load list.
CREATE TABLE kaldo_ven.controle_pedido_entregas (
  sequencial_pedido numeric,
  sequencial_romaneio numeric,
  situacao varchar(1),
  -- order detail screen
  id_boletim_ocorrencia_dev numeric,
  sequencial_romaneio_reentrega numeric,
  usuario varchar(30),
  data timestamp(0)
);
