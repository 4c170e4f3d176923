-- The CIAP instalments (ICMS credit on fixed assets) of an incoming item.
CREATE SEQUENCE kaldo_mat.sq_item_entrada_bem_ciap START WITH 900000;

CREATE TABLE kaldo_mat.item_entrada_bem_ciap (
  id_item_entrada_bem_ciap numeric NOT NULL,
  sequencial_item_entrada numeric NOT NULL,
  numero_parcela numeric,
  data_parcela timestamp(0),
  valor numeric,
  CONSTRAINT item_entrada_bem_ciap_pkey PRIMARY KEY (id_item_entrada_bem_ciap)
);
CREATE INDEX item_entrada_bem_ciap_item ON kaldo_mat.item_entrada_bem_ciap USING btree (sequencial_item_entrada);
