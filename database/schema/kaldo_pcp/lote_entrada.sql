-- KALDO_PCP: entry batches of a production table.
CREATE TABLE kaldo_pcp.lote_entrada (
  id_lote_entrada numeric NOT NULL,
  id_tabela_pcp numeric,
  sequencial_produto numeric,
  peso numeric,
  codigo_almoxarifado numeric,
  numero_caixa varchar(20),
  data_producao timestamp(0),
  data_abate timestamp(0),  -- slaughter date of the raw material
  codigo_sif varchar(10),
  id_pallet_expedicao numeric,
  id_item_recepcao_produto numeric,  -- set for a batch received from outside
  data_validade timestamp(0),
  tara_total numeric,
  id_item_pedido_lote numeric,  -- the order-item batch it went into
  cancelado numeric,  -- 1: the box was cancelled (out of stock)
  -- Where the box lies: on a pallet (whose address counts) or at an address of its own.
  id_pallet numeric,
  id_endereco_almoxarifado numeric,
  data_etiqueta timestamp(0),
  data_impressa timestamp(0),
  quantidade numeric,  -- units in the box, for products moved by quantity
  expedido numeric DEFAULT 0,
  CONSTRAINT lote_entrada_pkey PRIMARY KEY (id_lote_entrada)
);
