-- The load-list actions of the invoicing screen: the orders of a load list
-- with their arrival date and expedition mark.
ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS data_chegada timestamp(0),
  ADD COLUMN IF NOT EXISTS expedido     numeric;
