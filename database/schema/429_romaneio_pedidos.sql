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

-- What the order-adding screens join and test beyond the order itself.
ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS tipo_frete varchar(1);

ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS layout_exportacao_dados numeric,
  ADD COLUMN IF NOT EXISTS filtro_digitacao_pedido varchar(1);

ALTER TABLE kaldo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_gerar_rom_tela_pedido numeric,
  ADD COLUMN IF NOT EXISTS permite_alterar_rom_integrado numeric;

ALTER TABLE kaldo_ven.produto ADD COLUMN IF NOT EXISTS codigo_unidade_peso varchar(6);
ALTER TABLE kaldo_ven.entidade ADD COLUMN IF NOT EXISTS cep varchar(10);
ALTER TABLE kaldo_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS numero_tabela numeric,
  ADD COLUMN IF NOT EXISTS descricao     varchar(60);
CREATE TABLE IF NOT EXISTS kaldo_ven.condicao_pagamento (
  sequencial_condicao_pagamento numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.condicao_pagamento
  ADD COLUMN IF NOT EXISTS descricao                 varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento numeric;
CREATE TABLE IF NOT EXISTS kaldo_fin.cidade (
  codigo_cidade numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.cidade
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS uf   varchar(2);
ALTER TABLE kaldo_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente numeric;

ALTER TABLE kaldo_fin.representante
  ADD COLUMN IF NOT EXISTS id_entidade      numeric,
  ADD COLUMN IF NOT EXISTS id_tipo_comissao numeric;

CREATE TABLE IF NOT EXISTS kaldo_fin.tipo_comissao (
  id_tipo_comissao numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.tipo_comissao ADD COLUMN IF NOT EXISTS composicao varchar(1);

CREATE TABLE IF NOT EXISTS kaldo_fin.situacao_cliente (
  sequencial_situacao_cliente numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.situacao_cliente ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS kaldo_fin.local_entrega (
  sequencial_local_entrega numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.local_entrega
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero   varchar(10),
  ADD COLUMN IF NOT EXISTS cidade   varchar(60);

CREATE TABLE IF NOT EXISTS kaldo_fin.especie_cobranca_repres (
  codigo_representante numeric,
  id_especie_cobranca  numeric
);
ALTER TABLE kaldo_fin.especie_cobranca_repres ADD COLUMN IF NOT EXISTS pedido_minimo numeric;

CREATE TABLE IF NOT EXISTS kaldo_fin.especie_cobranca_cliente (
  codigo_cliente      numeric,
  id_especie_cobranca numeric
);

CREATE TABLE IF NOT EXISTS kaldo_ven.pedido_integracao (
  sequencial_pedido numeric
);
ALTER TABLE kaldo_ven.pedido_integracao ADD COLUMN IF NOT EXISTS situacao_integracao varchar(1);

CREATE TABLE IF NOT EXISTS kaldo_ven.item_romaneio (
  sequencial_romaneio numeric
);

