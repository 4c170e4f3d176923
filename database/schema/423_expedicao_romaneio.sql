-- Expedition, load-list editing and the taxpayer-status gate of the invoicing
-- screen: what its expedition tab, load-list editor, transport look-ups and
-- the customers' registry check read and write. Tables are created with their
-- key; columns are added one by one (other files may have created the table).

-- Orders and their items as expedition sees them.
ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS data_emissao                 timestamp(0),
  ADD COLUMN IF NOT EXISTS data_entrega                 timestamp(0),
  ADD COLUMN IF NOT EXISTS expedido                     numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_total                  numeric,
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete      numeric,
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda      numeric,
  ADD COLUMN IF NOT EXISTS codigo_equipe_venda          numeric,
  ADD COLUMN IF NOT EXISTS usuario_inclusao_romaneio    varchar(30),
  ADD COLUMN IF NOT EXISTS data_inclusao_romaneio       timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao_sefaz_faturamento   varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_sefaz_expedicao     varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_sefaz_remessa       varchar(1),
  ADD COLUMN IF NOT EXISTS local_expedicao              varchar(1),
  ADD COLUMN IF NOT EXISTS cobrar_frete_venda           numeric;

ALTER TABLE kaldo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS modo_embarque          varchar(1),
  ADD COLUMN IF NOT EXISTS expedido               numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_und_pedido  numeric,
  ADD COLUMN IF NOT EXISTS quantidade_peso_pedido numeric,
  ADD COLUMN IF NOT EXISTS quantidade_expedido    numeric,
  ADD COLUMN IF NOT EXISTS quantidade_peso        numeric;

ALTER TABLE kaldo_ven.produto
  ADD COLUMN IF NOT EXISTS peso_liquido        numeric,
  ADD COLUMN IF NOT EXISTS tipo_classificacao  varchar(3);

ALTER TABLE kaldo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS descricao                  varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo        numeric,
  ADD COLUMN IF NOT EXISTS consulta_sit_cliente_sefaz numeric,
  ADD COLUMN IF NOT EXISTS gerar_nota_remessa         numeric;

ALTER TABLE kaldo_ven.representante ADD COLUMN IF NOT EXISTS razao_social varchar(100);

-- An order counts as expedited once every one of its items is: the expedition
-- tab marks the items, the order follows here.
CREATE OR REPLACE FUNCTION kaldo_ven.tg_item_pedido_expedido() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_pedido numeric := COALESCE(NEW.sequencial_pedido, OLD.sequencial_pedido);
BEGIN
  UPDATE kaldo_ven.pedido p
     SET expedido = CASE WHEN NOT EXISTS (SELECT 1 FROM kaldo_ven.item_pedido i
                                           WHERE i.sequencial_pedido = v_pedido
                                             AND COALESCE(i.expedido, 0) <> 1) THEN 1 ELSE 0 END
   WHERE p.sequencial_pedido = v_pedido
     AND EXISTS (SELECT 1 FROM kaldo_ven.item_pedido i WHERE i.sequencial_pedido = v_pedido);
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS item_pedido_expedido ON kaldo_ven.item_pedido;
CREATE TRIGGER item_pedido_expedido AFTER UPDATE OF expedido ON kaldo_ven.item_pedido
  FOR EACH ROW WHEN (NEW.expedido IS DISTINCT FROM OLD.expedido) EXECUTE FUNCTION kaldo_ven.tg_item_pedido_expedido();

-- Customers as the registry check reads them.
ALTER TABLE kaldo_fin.cliente
  ADD COLUMN IF NOT EXISTS cgc           varchar(20),
  ADD COLUMN IF NOT EXISTS nome_fantazia varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa   varchar(1),
  ADD COLUMN IF NOT EXISTS numero        varchar(10),
  ADD COLUMN IF NOT EXISTS bairro        varchar(60);

ALTER TABLE kaldo_fis.empresa ADD COLUMN IF NOT EXISTS cgc varchar(20);

ALTER TABLE kaldo_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_entidade numeric,
  ADD COLUMN IF NOT EXISTS cgc         varchar(20);

ALTER TABLE kaldo_ven.entidade ADD COLUMN IF NOT EXISTS nome varchar(100);
CREATE OR REPLACE VIEW kaldo_ven.v_entidade AS
SELECT e.id_entidade, e.nome, e.ativa FROM kaldo_ven.entidade e;

-- Employees: entity, order rights and the release without registry check.
ALTER TABLE kaldo_rh.funcionario
  ADD COLUMN IF NOT EXISTS id_entidade                numeric,
  ADD COLUMN IF NOT EXISTS visualizar_pedidos         numeric,
  ADD COLUMN IF NOT EXISTS visualiza_pedidos_usuario  numeric,
  ADD COLUMN IF NOT EXISTS alterar_pedidos            numeric,
  ADD COLUMN IF NOT EXISTS altera_pedido_aprovado     numeric,
  ADD COLUMN IF NOT EXISTS cancelar_pedido            numeric,
  ADD COLUMN IF NOT EXISTS visualizar_regioes         numeric,
  ADD COLUMN IF NOT EXISTS libera_pedido_sem_sintegra numeric;

-- Vehicles (fleet equipment) and their usual crew.
CREATE TABLE IF NOT EXISTS kaldo_fro.equipamento (
  codigo_equipamento numeric PRIMARY KEY
);
ALTER TABLE kaldo_fro.equipamento
  ADD COLUMN IF NOT EXISTS descricao        varchar(100),
  ADD COLUMN IF NOT EXISTS numero_placa     varchar(10),
  ADD COLUMN IF NOT EXISTS placa_carreta    varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa         varchar(2),
  ADD COLUMN IF NOT EXISTS capacidade_carga numeric,
  ADD COLUMN IF NOT EXISTS ativo_inativo    varchar(1),
  ADD COLUMN IF NOT EXISTS condicao         varchar(1);

CREATE TABLE IF NOT EXISTS kaldo_ven.parametro_equipamento (
  codigo_equipamento numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.parametro_equipamento
  ADD COLUMN IF NOT EXISTS codigo_motorista  numeric,
  ADD COLUMN IF NOT EXISTS codigo_entregador numeric;

-- Load lists: the header the editor writes and the columns its save rules read.
ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS horario_lacre                  timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda        numeric,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo            numeric,
  ADD COLUMN IF NOT EXISTS local_expedicao                varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada        numeric,
  ADD COLUMN IF NOT EXISTS id_armazem_exportacao          numeric,
  ADD COLUMN IF NOT EXISTS codigo_setor_entrega           numeric,
  ADD COLUMN IF NOT EXISTS id_setor_entrega               numeric,
  ADD COLUMN IF NOT EXISTS id_cte_pedido                  numeric,
  ADD COLUMN IF NOT EXISTS id_tipo_operacao_transp        numeric,
  ADD COLUMN IF NOT EXISTS justificativa_alteracao_frete  varchar(500);

ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS valida_cliente_dev_romaneio numeric,
  ADD COLUMN IF NOT EXISTS utiliza_ordem_entrega       numeric,
  ADD COLUMN IF NOT EXISTS frete_padrao                numeric;

CREATE TABLE IF NOT EXISTS kaldo_ven.setor_entrega (
  id_setor_entrega numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.setor_entrega
  ADD COLUMN IF NOT EXISTS codigo_setor_entrega numeric,
  ADD COLUMN IF NOT EXISTS descricao            varchar(60);

-- Export warehouses: the entity whose return notes a warehouse load list takes.
CREATE TABLE IF NOT EXISTS kaldo_ven.armazem_exportacao (
  id_armazem_exportacao numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.armazem_exportacao ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE kaldo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS id_entidade_fornecedor numeric;

-- CT-e orders of a carrier and their balance.
CREATE TABLE IF NOT EXISTS kaldo_fis.cte_pedido (
  id_cte_pedido numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.cte_pedido
  ADD COLUMN IF NOT EXISTS id_entidade_emitente numeric,
  ADD COLUMN IF NOT EXISTS situacao             varchar(1),
  ADD COLUMN IF NOT EXISTS valor                numeric,
  ADD COLUMN IF NOT EXISTS valor_utilizado      numeric;

-- Freight modalities of the NF-e.
CREATE TABLE IF NOT EXISTS kaldo_fis.modalidade_frete_nfe (
  codigo_modalidade_frete numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.modalidade_frete_nfe ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- The Brazilian states (plate states of the load-list editor).
CREATE TABLE IF NOT EXISTS kaldo_fis.unidade_federacao (
  uf varchar(2) PRIMARY KEY
);
ALTER TABLE kaldo_fis.unidade_federacao ADD COLUMN IF NOT EXISTS nome varchar(60);

-- Slaughter transfer orders that close load lists by themselves.
CREATE TABLE IF NOT EXISTS kaldo_pcp.ordem_transferencia (
  id_ordem_transferencia numeric PRIMARY KEY
);
ALTER TABLE kaldo_pcp.ordem_transferencia ADD COLUMN IF NOT EXISTS transf_romaneio numeric;

-- Receivables and post-dated cheques the overdue-customer check reads.
CREATE TABLE IF NOT EXISTS kaldo_fin.especie_cobranca (
  id_especie_cobranca numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.especie_cobranca ADD COLUMN IF NOT EXISTS tipo_cobranca varchar(2);
ALTER TABLE kaldo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_cliente       numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa_local numeric,
  ADD COLUMN IF NOT EXISTS numero_titulo        varchar(30),
  ADD COLUMN IF NOT EXISTS data_vencimento      timestamp(0),
  ADD COLUMN IF NOT EXISTS data_baixa           timestamp(0),
  ADD COLUMN IF NOT EXISTS valor                numeric;

CREATE TABLE IF NOT EXISTS kaldo_fin.cheque_pre (
  sequencial_cheque_pre numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.cheque_pre
  ADD COLUMN IF NOT EXISTS codigo_cliente  numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa  numeric,
  ADD COLUMN IF NOT EXISTS numero_cheque   varchar(20),
  ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0),
  ADD COLUMN IF NOT EXISTS data_baixa      timestamp(0),
  ADD COLUMN IF NOT EXISTS valor           numeric;
CREATE TABLE IF NOT EXISTS kaldo_fin.motivo_devolucao (
  id_motivo_devolucao numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.motivo_devolucao ADD COLUMN IF NOT EXISTS descricao varchar(60);
CREATE TABLE IF NOT EXISTS kaldo_fin.movimento_cheque_pre (
  id_movimento_cheque_pre numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.movimento_cheque_pre
  ADD COLUMN IF NOT EXISTS sequencial_cheque_pre numeric,
  ADD COLUMN IF NOT EXISTS tipo                  numeric,
  ADD COLUMN IF NOT EXISTS id_motivo_devolucao   numeric;

-- The customers' occurrence history and block history.
CREATE SEQUENCE IF NOT EXISTS kaldo_fin.sq_ocorrencia_cliente;
CREATE TABLE IF NOT EXISTS kaldo_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.ocorrencia_cliente
  ADD COLUMN IF NOT EXISTS codigo_cliente  numeric,
  ADD COLUMN IF NOT EXISTS data            timestamp(0),
  ADD COLUMN IF NOT EXISTS tipo_consulta   varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_ocorrencia numeric,
  ADD COLUMN IF NOT EXISTS historico       varchar(500),
  ADD COLUMN IF NOT EXISTS data_criacao    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario         varchar(30),
  ADD COLUMN IF NOT EXISTS nome_arquivo    varchar(100),
  ADD COLUMN IF NOT EXISTS arquivo         text;

CREATE SEQUENCE IF NOT EXISTS kaldo_fin.sq_historico_bloqueio_cliente;
CREATE TABLE IF NOT EXISTS kaldo_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.historico_bloqueio_cliente
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric,
  ADD COLUMN IF NOT EXISTS data           timestamp(0),
  ADD COLUMN IF NOT EXISTS motivo         varchar(100),
  ADD COLUMN IF NOT EXISTS tipo           varchar(1),
  ADD COLUMN IF NOT EXISTS usuario        varchar(30),
  ADD COLUMN IF NOT EXISTS tipo_motivo    numeric;
