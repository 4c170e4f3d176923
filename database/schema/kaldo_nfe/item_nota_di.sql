-- Import declaration of an item, its importer's address, and its additions.
CREATE TABLE kaldo_nfe.item_nota_di (
  id_item_nota numeric NOT NULL,
  numero_di varchar(15),
  data_di timestamp(0),
  local_desembaraco varchar(60),
  uf_desembaraco varchar(2),
  data_desembaraco timestamp(0),
  via_transporte numeric,
  valor_afrmm numeric,
  forma_intermedio numeric,
  codigo_exportador varchar(60),
  CONSTRAINT item_nota_di_pkey PRIMARY KEY (id_item_nota)
);
