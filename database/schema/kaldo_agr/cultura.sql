-- Our name: the crops an order item is sold for (the original's culture
-- register behind ITEM_PEDIDO.ID_CULTURA).
CREATE TABLE kaldo_agr.cultura (
  id_cultura numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT cultura_pkey PRIMARY KEY (id_cultura)
);
