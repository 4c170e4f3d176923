-- The outgoing-invoice layouts Calmquin to Mirastelon: the company's own
-- numbering of the series, and the contract an order belongs to.
ALTER TABLE kaldo_ven.parametros ADD COLUMN IF NOT EXISTS controla_numeracao_nota numeric;
ALTER TABLE kaldo_ven.pedido ADD COLUMN IF NOT EXISTS numero_contrato varchar(20);
