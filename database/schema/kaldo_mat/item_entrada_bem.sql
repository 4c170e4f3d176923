-- The units of an incoming item booked as fixed assets: one row per unit,
-- with its serial number and registration plate.
CREATE SEQUENCE kaldo_mat.sq_item_entrada_bem START WITH 900000;

CREATE TABLE kaldo_mat.item_entrada_bem (
  id_item_entrada_bem numeric NOT NULL,
  sequencial_item_entrada numeric NOT NULL,
  id_bem numeric,
  numero_serie varchar(60),
  numero_placa_registro varchar(20),
  CONSTRAINT item_entrada_bem_pkey PRIMARY KEY (id_item_entrada_bem)
);
CREATE INDEX item_entrada_bem_item ON kaldo_mat.item_entrada_bem USING btree (sequencial_item_entrada);
