-- Lot-formation exports: the part of an authorised lot-formation NF-e that an
-- order item exports.
CREATE SEQUENCE kaldo_ven.sq_item_pedido_expedir START WITH 27000;

-- Order and order item keys of the orders the database itself creates.
CREATE SEQUENCE kaldo_ven.sq_pedido START WITH 5000000;
CREATE SEQUENCE kaldo_ven.sq_item_pedido START WITH 5000000;
