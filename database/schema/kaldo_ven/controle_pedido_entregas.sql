-- Invoiced deliveries of a re-delivered order, per load list.
CREATE TABLE kaldo_ven.controle_pedido_entregas (
  sequencial_pedido numeric,
  sequencial_romaneio numeric,
  situacao varchar(1)
);
