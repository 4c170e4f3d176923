-- Exported quantities per order item.
CREATE SEQUENCE kaldo_ven.sq_item_pedido_exportacao START WITH 900000;

CREATE TABLE kaldo_ven.item_pedido_exportacao (
  id_item_pedido_exportacao numeric NOT NULL DEFAULT nextval('kaldo_ven.sq_item_pedido_exportacao'::regclass),
  sequencial_item_pedido numeric,
  quantidade_exportada numeric,
  codigo_material numeric,
  numero_re varchar(30),
  sequencial_nota_saida numeric,
  id_nota_fiscal_entrada numeric,
  sequencial_nota_entrada numeric,  -- the incoming note whose goods an indirect export ships
  CONSTRAINT item_pedido_exportacao_pkey PRIMARY KEY (id_item_pedido_exportacao)
);
