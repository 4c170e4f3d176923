-- Closing a load list and the ICMS retained on the freight of its orders.
ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS data_liberacao_faturamento timestamp(0),
  ADD COLUMN IF NOT EXISTS data_fechamento_frete      timestamp(0);

ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS data_faturamento             timestamp(0),
  ADD COLUMN IF NOT EXISTS frete_base_icms_retencao     numeric,
  ADD COLUMN IF NOT EXISTS frete_aliquota_icms_retencao numeric,
  ADD COLUMN IF NOT EXISTS frete_valor_icms_retencao    numeric,
  ADD COLUMN IF NOT EXISTS frete_cfop_retencao          numeric,
  ADD COLUMN IF NOT EXISTS frete_valor_servico_retencao numeric;

-- Freight per order: the freight charged to the client and paid to the
-- carrier, and whether the order shares the load list's freight.
ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS valor_frete       numeric,
  ADD COLUMN IF NOT EXISTS valor_frete_pagar numeric,
  ADD COLUMN IF NOT EXISTS rateio_frete      numeric;
ALTER TABLE kaldo_ven.produto
  ADD COLUMN IF NOT EXISTS peso_embalagem_individual numeric,
  ADD COLUMN IF NOT EXISTS quantidade_embalagem      numeric,
  ADD COLUMN IF NOT EXISTS peso_embalagem            numeric,
  ADD COLUMN IF NOT EXISTS tara_producao             numeric;
ALTER TABLE kaldo_ven.setor_entrega ADD COLUMN IF NOT EXISTS distancia_km numeric;
ALTER TABLE kaldo_ven.container ADD COLUMN IF NOT EXISTS valor_frete numeric;

-- Freight closing: who closed the freight, transshipment links, the client's
-- delivery sector, the vehicle's fleet type.
ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS usuario_fechamento_frete   varchar(30),
  ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_mestre numeric;
ALTER TABLE kaldo_fin.cliente ADD COLUMN IF NOT EXISTS id_setor_entrega numeric;
ALTER TABLE kaldo_fro.equipamento ADD COLUMN IF NOT EXISTS codigo_tipo numeric;
CREATE TABLE IF NOT EXISTS kaldo_fro.tipo_frota (
  id_tipo_frota numeric PRIMARY KEY
);
ALTER TABLE kaldo_fro.tipo_frota
  ADD COLUMN IF NOT EXISTS descricao     varchar(60),
  ADD COLUMN IF NOT EXISTS capacidade_kg numeric;

-- The carriers' sales-freight setup: per company and carrier the calculation
-- (and the one of transshipment), its expenses and price table; the table's
-- items per delivery sector with their price type, fleet prices and bands.
CREATE TABLE IF NOT EXISTS kaldo_ven.calculo_frete (
  id_calculo_frete            numeric PRIMARY KEY,
  descricao                   varchar(60),
  valor_descarga_tonelada     numeric,
  valor_entrega               numeric,
  quantidade_entrega          numeric,
  utiliza_despesas_pedagio    numeric,
  utiliza_despesas_seguro     numeric,
  utiliza_despesas_descarga   numeric,
  utiliza_despesas_adicionais numeric,
  valor_pedagio               numeric,
  valor_seguro                numeric,
  valor_despesas_adicionais   numeric,
  permite_alterar_pedagio     numeric,
  permite_alterar_seguro      numeric,
  permite_alterar_descarga    numeric,
  permite_alterar_desp_adicio numeric,
  desconsiderar_capacidade    numeric,
  id_preco_frete_destino      numeric,
  id_tipo_despesa             numeric
);
CREATE TABLE IF NOT EXISTS kaldo_ven.transportadora_frete_venda (
  id_transportadora_frete_venda numeric PRIMARY KEY,
  codigo_empresa                numeric NOT NULL,
  sequencial_transportadora     numeric NOT NULL,
  id_calculo_frete              numeric,
  id_calculo_transbordo         numeric
);
CREATE TABLE IF NOT EXISTS kaldo_ven.preco_frete_destino (
  id_preco_frete_destino numeric PRIMARY KEY,
  descricao              varchar(60)
);
CREATE TABLE IF NOT EXISTS kaldo_ven.preco_frete_destino_item (
  id_preco_frete_destino_item numeric PRIMARY KEY,
  id_preco_frete_destino      numeric NOT NULL,
  id_setor_entrega            numeric,
  tipo_valor                  varchar(2)
);
CREATE TABLE IF NOT EXISTS kaldo_ven.preco_frete_destino_frota (
  id_preco_frete_destino_frota numeric PRIMARY KEY,
  id_preco_frete_destino_item  numeric NOT NULL,
  id_tipo_frota                numeric,
  valor                        numeric,
  peso_maximo                  numeric
);
CREATE TABLE IF NOT EXISTS kaldo_ven.preco_frete_faixa_km (
  id_preco_frete_faixa_km     numeric PRIMARY KEY,
  id_preco_frete_destino_item numeric NOT NULL,
  faixa_km_inicial            numeric,
  faixa_km_final              numeric,
  fator                       numeric,
  tipo                        varchar(1),
  valor_bonus_km              numeric,
  valor_bonus_km_peso         numeric
);
CREATE TABLE IF NOT EXISTS kaldo_ven.preco_frete_faixa_kg (
  id_preco_frete_faixa_kg     numeric PRIMARY KEY,
  id_preco_frete_destino_item numeric NOT NULL,
  faixa_kg_inicial            numeric,
  faixa_kg_final              numeric,
  valor                       numeric
);
GRANT SELECT ON kaldo_ven.calculo_frete, kaldo_ven.transportadora_frete_venda, kaldo_ven.preco_frete_destino,
      kaldo_ven.preco_frete_destino_item, kaldo_ven.preco_frete_destino_frota, kaldo_ven.preco_frete_faixa_km,
      kaldo_ven.preco_frete_faixa_kg, kaldo_fro.tipo_frota TO kaldo_user;
