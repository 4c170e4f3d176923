-- Price releases: the permission to sell a product below (or at another value
-- than) its table price, per company, representative, client, table and
-- condition, for a period.
CREATE SEQUENCE kaldo_ven.sq_liberacao_preco START WITH 900000;

CREATE TABLE kaldo_ven.liberacao_preco (
  id_liberacao_preco numeric NOT NULL,
  codigo_empresa numeric,
  codigo_representante numeric,
  codigo_cliente numeric,
  sequencial_tabela_preco numeric,
  sequencial_condicao_pagamento numeric,  -- null for a table of price type "UN"
  sequencial_produto numeric,
  preco_anterior numeric,
  preco_liberado numeric,
  data_vencimento timestamp(0),
  data_vencimento_final timestamp(0),  -- null: valid on data_vencimento alone
  comissao numeric,
  altera_comissao numeric,
  preco_custo_anterior numeric,
  preco_custo_liberado numeric,
  altera_preco_custo numeric,
  venda_liberada numeric,
  liberado_preco_fora_alcada numeric,
  peso_minimo_liberacao numeric,
  rede numeric,
  sequencial_item_pedido numeric,
  -- The screens never write it; a new release takes the session's user.
  usuario varchar(30) DEFAULT upper(session_user),
  CONSTRAINT liberacao_preco_pkey PRIMARY KEY (id_liberacao_preco)
);
CREATE INDEX liberacao_preco_escolha ON kaldo_ven.liberacao_preco USING btree
  (codigo_empresa, codigo_cliente, sequencial_tabela_preco, sequencial_produto);
