-- Purchase requests: their kind and the ledger account and cost object the
-- items bought for them are charged to.
CREATE TABLE kaldo_mat.solicitacao_compra (
  id_solicitacao_compra numeric NOT NULL,
  tipo numeric,
  codigo_empenho numeric,
  codigo_objeto_custo numeric,
  codigo_almoxarifado numeric,
  -- The purchase process the request went to and the maintenance order it serves.
  ano_processo numeric,
  numero_processo numeric,
  sequencial_ordem_servico numeric,
  -- The purchase-order item bought for the request.
  id_item_compra numeric,
  CONSTRAINT solicitacao_compra_pkey PRIMARY KEY (id_solicitacao_compra)
);
