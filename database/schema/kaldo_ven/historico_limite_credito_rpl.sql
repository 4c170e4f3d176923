-- The replicated credit history, one row per refresh.
CREATE TABLE kaldo_ven.historico_limite_credito_rpl (
  id_historico_limite_credito numeric NOT NULL,
  codigo_cliente numeric,
  data_atualizacao timestamp(0),
  valor_credito_total numeric,
  valor_debito_financeiro numeric,
  valor_debito_pedidos_pendentes numeric,
  valor_debito_total numeric,
  valor_disponivel numeric,
  observacao_atualizacao varchar(100),
  situacao_atualizacao numeric,
  CONSTRAINT historico_limite_credito_rpl_pkey PRIMARY KEY (id_historico_limite_credito)
);
