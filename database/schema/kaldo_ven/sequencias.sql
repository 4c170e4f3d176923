-- Lot-formation exports: the part of an authorised lot-formation NF-e that an
-- order item exports.
CREATE SEQUENCE kaldo_ven.sq_item_pedido_expedir START WITH 27000;
