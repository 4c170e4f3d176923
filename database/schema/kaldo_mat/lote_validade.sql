-- The validity batches of an incoming item; etiqueta_impressa = 1 once the
-- batch's labels were printed.
CREATE SEQUENCE kaldo_mat.sq_lote_validade START WITH 900000;

CREATE TABLE kaldo_mat.lote_validade (
  id_lote_validade numeric NOT NULL,
  sequencial_item_entrada numeric,
  codigo_material numeric,
  numero_lote varchar(30),
  data_validade timestamp(0),
  quantidade numeric,
  etiqueta_impressa numeric DEFAULT 0,
  -- The product (unit) of the batch and what the batch grid types.
  sequencial_produto numeric,
  numero_lote_fabrica varchar(30),
  documento varchar(30),
  referencia varchar(30),
  referencia2 varchar(30),
  id_item_compra numeric,
  id_devolucao_cliente_item numeric,
  CONSTRAINT lote_validade_pkey PRIMARY KEY (id_lote_validade)
);
CREATE INDEX lote_validade_item ON kaldo_mat.lote_validade USING btree (sequencial_item_entrada);
