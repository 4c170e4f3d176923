-- Products, their materials and the stock accounts of order items.
CREATE TABLE kaldo_fis.tipo_item_efd (
  id_tipo_item_efd numeric NOT NULL,
  CONSTRAINT tipo_item_efd_pkey PRIMARY KEY (id_tipo_item_efd)
);
