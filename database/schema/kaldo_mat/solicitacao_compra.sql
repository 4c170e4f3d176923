-- Purchase requests: their kind and the ledger account and cost object the
-- items bought for them are charged to.
CREATE TABLE kaldo_mat.solicitacao_compra (
  id_solicitacao_compra numeric NOT NULL,
  tipo numeric,
  codigo_empenho numeric,
  codigo_objeto_custo numeric,
  codigo_almoxarifado numeric,
  CONSTRAINT solicitacao_compra_pkey PRIMARY KEY (id_solicitacao_compra)
);
