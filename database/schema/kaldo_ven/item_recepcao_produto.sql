-- Items of a physical reception.
CREATE SEQUENCE kaldo_ven.sq_item_recepcao_produto START WITH 5000;

CREATE TABLE kaldo_ven.item_recepcao_produto (
  id_item_recepcao_produto numeric NOT NULL DEFAULT nextval('kaldo_ven.sq_item_recepcao_produto'::regclass),
  id_recepcao_produto numeric NOT NULL REFERENCES kaldo_ven.recepcao_produto (id_recepcao_produto),
  sequencial_produto numeric,
  codigo_almoxarifado numeric,
  quantidade numeric,
  peso numeric,
  data_abate timestamp(0),
  codigo_sif varchar(10),
  -- the product the goods were received as, when it differs from the item's
  sequencial_produto_origem numeric,
  CONSTRAINT item_recepcao_produto_pkey PRIMARY KEY (id_item_recepcao_produto)
);
CREATE INDEX item_recepcao_produto_recepcao ON kaldo_ven.item_recepcao_produto USING btree (id_recepcao_produto);
