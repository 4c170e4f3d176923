-- Boxes of an order item: a weighed box of the weight files or a line of a
-- warehouse return file (importado_remessa 1).
CREATE SEQUENCE kaldo_ven.sq_item_pedido_lote START WITH 27000;

CREATE TABLE kaldo_ven.item_pedido_lote (
  id_item_pedido_lote numeric NOT NULL DEFAULT nextval('kaldo_ven.sq_item_pedido_lote'::regclass),
  sequencial_item_pedido numeric,
  sequencial_produto numeric,
  lote varchar(30),
  volumes numeric,
  id_lote varchar(60),
  peso numeric,
  numero_caixa varchar(20),
  data_producao timestamp(0),
  quantidade numeric,
  data_movimentacao timestamp(0),
  peso_embalagem numeric,
  id_item_recepcao_produto numeric,
  importado_remessa numeric,
  distribuido numeric DEFAULT 0,
  id_item_saida_produto numeric,
  codigo_almoxarifado numeric,
  id_lote_validade numeric,
  id_item_prateleira numeric,
  sequencial_conta_corrente numeric,
  data_devolucao timestamp(0),
  conta_corrente_cancelada numeric,
  liberado numeric,
  usuario_criacao varchar(30),
  CONSTRAINT item_pedido_lote_pkey PRIMARY KEY (id_item_pedido_lote)
);
CREATE INDEX item_pedido_lote_item ON kaldo_ven.item_pedido_lote USING btree (sequencial_item_pedido);
