-- Building load lists from sales orders: the order columns the order-adding
-- screens read and write, the users of sales teams and regions, and the
-- company's choice of the screen with loading order.

ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS fechado           numeric,
  ADD COLUMN IF NOT EXISTS usuario_digitacao varchar(30),
  ADD COLUMN IF NOT EXISTS situacao_sintegra varchar(1),
  ADD COLUMN IF NOT EXISTS id_equipe_venda   numeric;

ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_ordem_carregamento numeric;

CREATE TABLE IF NOT EXISTS kaldo_ven.equipe_venda (
  id_equipe_venda numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.equipe_venda
  ADD COLUMN IF NOT EXISTS codigo_equipe_venda numeric,
  ADD COLUMN IF NOT EXISTS descricao           varchar(60);

CREATE TABLE IF NOT EXISTS kaldo_ven.equipe_venda_usuario (
  id_equipe_venda numeric,
  username        varchar(30)
);
ALTER TABLE kaldo_ven.equipe_venda_usuario
  ADD COLUMN IF NOT EXISTS id_equipe_venda numeric,
  ADD COLUMN IF NOT EXISTS username        varchar(30);

CREATE TABLE IF NOT EXISTS kaldo_fin.regiao_venda (
  sequencial_regiao_venda numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.regiao_venda ADD COLUMN IF NOT EXISTS nome varchar(60);

CREATE TABLE IF NOT EXISTS kaldo_fin.regiao_usuario (
  sequencial_regiao_venda numeric,
  usuario                 varchar(30)
);
ALTER TABLE kaldo_fin.regiao_usuario
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda numeric,
  ADD COLUMN IF NOT EXISTS usuario                 varchar(30);
