-- The load-list detail screen: the transport, seal, container and product
-- columns of a load list, the order items it weighs, the clients' credit
-- figures and the look-up tables of its transport data.

ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS local_expedicao               varchar(1),
  ADD COLUMN IF NOT EXISTS id_cte_pedido                 numeric,
  ADD COLUMN IF NOT EXISTS id_tipo_operacao_transp       numeric,
  ADD COLUMN IF NOT EXISTS horario_lacre                 timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_certificado            varchar(30),
  ADD COLUMN IF NOT EXISTS carregamento                  varchar(30),
  ADD COLUMN IF NOT EXISTS placa_carreta                 varchar(10),
  ADD COLUMN IF NOT EXISTS placa_carreta2                varchar(10),
  ADD COLUMN IF NOT EXISTS selo_fiscal_numero            varchar(20),
  ADD COLUMN IF NOT EXISTS selo_fiscal_digito            varchar(5),
  ADD COLUMN IF NOT EXISTS selo_fiscal_serie             varchar(5),
  ADD COLUMN IF NOT EXISTS numero_container              varchar(30),
  ADD COLUMN IF NOT EXISTS numero_lacre_agencia          varchar(30),
  ADD COLUMN IF NOT EXISTS lacre_navio                   varchar(30),
  ADD COLUMN IF NOT EXISTS lacre_inspecao                varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_produto                varchar(20),
  ADD COLUMN IF NOT EXISTS sq_produto_predominante       numeric,
  ADD COLUMN IF NOT EXISTS tipo_carga                    varchar(2),
  ADD COLUMN IF NOT EXISTS cep_inicial                   varchar(9),
  ADD COLUMN IF NOT EXISTS cep_final                     varchar(9),
  ADD COLUMN IF NOT EXISTS codigo_setor_entrega          numeric,
  ADD COLUMN IF NOT EXISTS id_setor_entrega              numeric,
  ADD COLUMN IF NOT EXISTS pagar_entrega                 numeric,
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada       numeric,
  ADD COLUMN IF NOT EXISTS arquivo_importado             text,
  ADD COLUMN IF NOT EXISTS justificativa_alteracao_frete text;

ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS importa_pesos_pedido          numeric,
  ADD COLUMN IF NOT EXISTS fechamento_frete_faturamento  numeric,
  ADD COLUMN IF NOT EXISTS calcula_frete_automatico      numeric,
  ADD COLUMN IF NOT EXISTS validar_tipo_frete_romaneio   numeric,
  ADD COLUMN IF NOT EXISTS utiliza_controle_csn          numeric,
  ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal           numeric,
  ADD COLUMN IF NOT EXISTS retencao_icms_frete           numeric,
  ADD COLUMN IF NOT EXISTS retencao_icms_frete_aliquota  numeric,
  ADD COLUMN IF NOT EXISTS retencao_icms_frete_cfop      numeric,
  ADD COLUMN IF NOT EXISTS inf_numero_lote_produto       numeric,
  ADD COLUMN IF NOT EXISTS utiliza_limite_credito_rpl    numeric,
  ADD COLUMN IF NOT EXISTS solicita_placa_expedicao      numeric,
  ADD COLUMN IF NOT EXISTS tipo_carga                    varchar(2),
  ADD COLUMN IF NOT EXISTS seq_produto_predominante      numeric,
  ADD COLUMN IF NOT EXISTS preencher_cep_automaticamente numeric,
  ADD COLUMN IF NOT EXISTS ativar_integracao_multi_cte   numeric,
  ADD COLUMN IF NOT EXISTS versao_xml_nfe                varchar(10),
  ADD COLUMN IF NOT EXISTS layout_integracao             varchar(1);

CREATE TABLE IF NOT EXISTS kaldo_ven.parametro_exportacao (
  codigo_empresa numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.parametro_exportacao
  ADD COLUMN IF NOT EXISTS mascara_certificado_sanitario varchar(30),
  ADD COLUMN IF NOT EXISTS mascara_numero_container      varchar(30);

ALTER TABLE kaldo_fis.empresa ADD COLUMN IF NOT EXISTS cgc varchar(20);
ALTER TABLE kaldo_ven.entidade ADD COLUMN IF NOT EXISTS tipo_entidade varchar(1);

ALTER TABLE kaldo_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_entidade                   numeric,
  ADD COLUMN IF NOT EXISTS cgc                           varchar(20),
  ADD COLUMN IF NOT EXISTS mdfe_gerar                    numeric,
  ADD COLUMN IF NOT EXISTS gera_mdfe_automatico          numeric,
  ADD COLUMN IF NOT EXISTS gerar_conhecimento_transporte numeric;

ALTER TABLE kaldo_rh.funcionario
  ADD COLUMN IF NOT EXISTS id_entidade                    numeric,
  ADD COLUMN IF NOT EXISTS permite_fechamento_frete_venda numeric,
  ADD COLUMN IF NOT EXISTS permite_inf_qtde_ganchos_roman numeric,
  ADD COLUMN IF NOT EXISTS permite_inf_qtde_pallet_roman  numeric;

CREATE SCHEMA IF NOT EXISTS kaldo_fro;
CREATE TABLE IF NOT EXISTS kaldo_fro.equipamento (
  codigo_equipamento numeric PRIMARY KEY
);
ALTER TABLE kaldo_fro.equipamento
  ADD COLUMN IF NOT EXISTS descricao            varchar(100),
  ADD COLUMN IF NOT EXISTS numero_placa         varchar(10),
  ADD COLUMN IF NOT EXISTS placa_carreta        varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa             varchar(2),
  ADD COLUMN IF NOT EXISTS capacidade_carga     numeric,
  ADD COLUMN IF NOT EXISTS ativo_inativo        varchar(1),
  ADD COLUMN IF NOT EXISTS condicao_equipamento varchar(1);

CREATE TABLE IF NOT EXISTS kaldo_ven.parametro_equipamento (
  codigo_equipamento numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.parametro_equipamento
  ADD COLUMN IF NOT EXISTS codigo_motorista  numeric,
  ADD COLUMN IF NOT EXISTS codigo_entregador numeric;

CREATE TABLE IF NOT EXISTS kaldo_ven.setor_entrega (
  codigo_setor_entrega numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.setor_entrega
  ADD COLUMN IF NOT EXISTS id_setor_entrega numeric,
  ADD COLUMN IF NOT EXISTS descricao        varchar(60);

CREATE TABLE IF NOT EXISTS kaldo_ven.tipo_operacao_transp (
  id_tipo_operacao_transp numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.tipo_operacao_transp
  ADD COLUMN IF NOT EXISTS codigo_integracao_multicte varchar(10),
  ADD COLUMN IF NOT EXISTS descricao                  varchar(60);

CREATE TABLE IF NOT EXISTS kaldo_fis.modalidade_frete_nfe (
  codigo_modalidade_frete numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.modalidade_frete_nfe ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS kaldo_mat.estado (
  uf varchar(2) PRIMARY KEY
);
ALTER TABLE kaldo_mat.estado ADD COLUMN IF NOT EXISTS nome varchar(40);

CREATE TABLE IF NOT EXISTS kaldo_fin.cep (
  cep varchar(9) PRIMARY KEY
);
ALTER TABLE kaldo_fin.cep ADD COLUMN IF NOT EXISTS logradouro varchar(100);

-- Products: NCM, weights and the bar codes of the product, its material and
-- the company's homologated EAN ranges.
ALTER TABLE kaldo_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_produto                varchar(20),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal       numeric,
  ADD COLUMN IF NOT EXISTS peso_liquido                  numeric,
  ADD COLUMN IF NOT EXISTS peso_bruto                    numeric,
  ADD COLUMN IF NOT EXISTS inf_peso_bruto_fecha_romaneio numeric,
  ADD COLUMN IF NOT EXISTS tipo_classificacao            varchar(5),
  ADD COLUMN IF NOT EXISTS natureza                      varchar(1);

CREATE TABLE IF NOT EXISTS kaldo_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS codigo_ncm varchar(10);

ALTER TABLE kaldo_mat.material
  ADD COLUMN IF NOT EXISTS tipo_material        varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_barras        varchar(20),
  ADD COLUMN IF NOT EXISTS padrao_codigo_barras varchar(10);

CREATE TABLE IF NOT EXISTS kaldo_ven.produto_ean (
  sequencial_produto numeric,
  codigo_empresa     numeric,
  ean                varchar(20)
);
ALTER TABLE kaldo_ven.produto_ean ADD COLUMN IF NOT EXISTS padrao varchar(10);

-- A homologated range: EANs of the standard's length made of the contract
-- prefix and a number between the bounds.
CREATE TABLE IF NOT EXISTS kaldo_mat.ean_homologado (
  id_ean_homologado numeric PRIMARY KEY
);
ALTER TABLE kaldo_mat.ean_homologado
  ADD COLUMN IF NOT EXISTS codigo_empresa   numeric,
  ADD COLUMN IF NOT EXISTS padrao           varchar(10),
  ADD COLUMN IF NOT EXISTS prefixo_contrato varchar(13),
  ADD COLUMN IF NOT EXISTS faixa_inicial    numeric,
  ADD COLUMN IF NOT EXISTS faixa_final      numeric;

-- Orders, items and categories as the detail screen weighs and values them.
ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS data_emissao       timestamp(0),
  ADD COLUMN IF NOT EXISTS expedido           numeric,
  ADD COLUMN IF NOT EXISTS local_expedicao    varchar(1),
  ADD COLUMN IF NOT EXISTS cobrar_frete_venda numeric;

ALTER TABLE kaldo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade            numeric,
  ADD COLUMN IF NOT EXISTS quantidade_original   numeric,
  ADD COLUMN IF NOT EXISTS quantidade_expedido   numeric,
  ADD COLUMN IF NOT EXISTS quantidade_peso       numeric,
  ADD COLUMN IF NOT EXISTS quantidade_peso_bruto numeric,
  ADD COLUMN IF NOT EXISTS expedido              numeric,
  ADD COLUMN IF NOT EXISTS modo_embarque         varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida   varchar(1),
  ADD COLUMN IF NOT EXISTS valor_unitario        numeric,
  ADD COLUMN IF NOT EXISTS numero_lote_produto   varchar(30),
  ADD COLUMN IF NOT EXISTS cancelado             numeric,
  ADD COLUMN IF NOT EXISTS rotulo                varchar(30);

ALTER TABLE kaldo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS venda_exportacao_indireta numeric,
  ADD COLUMN IF NOT EXISTS tolerancia                numeric,
  ADD COLUMN IF NOT EXISTS bloqueio_por_limite       numeric,
  ADD COLUMN IF NOT EXISTS necessita_aprovacao       numeric,
  ADD COLUMN IF NOT EXISTS sub_operacao              varchar(10),
  ADD COLUMN IF NOT EXISTS descricao                 varchar(60);

CREATE TABLE IF NOT EXISTS kaldo_ven.item_pedido_exportacao (
  sequencial_item_pedido numeric
);

CREATE TABLE IF NOT EXISTS kaldo_ven.container (
  sequencial_pedido numeric
);
ALTER TABLE kaldo_ven.container ADD COLUMN IF NOT EXISTS numero_container varchar(30);

-- Clients' limits: per order ("P") or per day ("D"), the head office by CNPJ.
ALTER TABLE kaldo_fin.cliente
  ADD COLUMN IF NOT EXISTS cgc_matriz                    varchar(20),
  ADD COLUMN IF NOT EXISTS ignorar_limite_credito_matriz numeric,
  ADD COLUMN IF NOT EXISTS limite_pedido                 numeric,
  ADD COLUMN IF NOT EXISTS tipo_limite_pedido            varchar(1),
  ADD COLUMN IF NOT EXISTS bloqueio_limite_cliente       numeric,
  ADD COLUMN IF NOT EXISTS limite_credito                numeric,
  ADD COLUMN IF NOT EXISTS tipo_pessoa                   varchar(1),
  ADD COLUMN IF NOT EXISTS descricao_situacao            varchar(40),
  ADD COLUMN IF NOT EXISTS cep                           varchar(9);

-- A client's open financial debit, as the finance package answers it.
CREATE TABLE IF NOT EXISTS kaldo_fin.saldo_devedor_cliente (
  codigo_cliente numeric PRIMARY KEY,
  valor_debito   numeric
);

-- The replicated credit history, one row per refresh.
CREATE TABLE IF NOT EXISTS kaldo_ven.historico_limite_credito_rpl (
  id_historico numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.historico_limite_credito_rpl
  ADD COLUMN IF NOT EXISTS codigo_cliente                 numeric,
  ADD COLUMN IF NOT EXISTS data_atualizacao               timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_credito_total            numeric,
  ADD COLUMN IF NOT EXISTS valor_debito_financeiro        numeric,
  ADD COLUMN IF NOT EXISTS valor_debito_pedidos_pendentes numeric,
  ADD COLUMN IF NOT EXISTS valor_debito_total             numeric,
  ADD COLUMN IF NOT EXISTS valor_disponivel               numeric,
  ADD COLUMN IF NOT EXISTS observacao_atualizacao         varchar(100),
  ADD COLUMN IF NOT EXISTS situacao_atualizacao           numeric;
-- How the replication answers a history refresh per client: a client with
-- `indisponivel` 1 is never refreshed; `tentativas` counts the calls.
CREATE TABLE IF NOT EXISTS kaldo_ven.replicacao_credito_cliente (
  codigo_cliente numeric PRIMARY KEY,
  indisponivel   numeric,
  tentativas     numeric DEFAULT 0
);

-- Truck-scale weighings and CT-e orders.
ALTER TABLE kaldo_pec.pesagem
  ADD COLUMN IF NOT EXISTS codigo_empresa       numeric,
  ADD COLUMN IF NOT EXISTS uf_placa             varchar(2),
  ADD COLUMN IF NOT EXISTS tara                 numeric,
  ADD COLUMN IF NOT EXISTS peso_bruto           numeric,
  ADD COLUMN IF NOT EXISTS cancelado            numeric,
  ADD COLUMN IF NOT EXISTS data_criacao         timestamp(0),
  ADD COLUMN IF NOT EXISTS id_categoria_pesagem numeric,
  ADD COLUMN IF NOT EXISTS observacao           varchar(200);
ALTER TABLE kaldo_pec.categoria_pesagem
  ADD COLUMN IF NOT EXISTS descricao           varchar(60),
  ADD COLUMN IF NOT EXISTS confere_faturamento numeric;

CREATE TABLE IF NOT EXISTS kaldo_fis.cte_pedido (
  id_cte_pedido numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.cte_pedido
  ADD COLUMN IF NOT EXISTS data_emissao   timestamp(0),
  ADD COLUMN IF NOT EXISTS id_remetente         numeric,
  ADD COLUMN IF NOT EXISTS id_entidade_emitente numeric,
  ADD COLUMN IF NOT EXISTS situacao             varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa       numeric,
  ADD COLUMN IF NOT EXISTS valor                numeric,
  ADD COLUMN IF NOT EXISTS valor_utilizado      numeric;

-- Entities with their names, as the searches list them.
DO $$ BEGIN
  IF to_regclass('kaldo_ven.v_entidade') IS NULL THEN
    ALTER TABLE kaldo_ven.entidade ADD COLUMN IF NOT EXISTS nome varchar(100);
    CREATE VIEW kaldo_ven.v_entidade AS SELECT e.id_entidade, e.nome, e.ativa FROM kaldo_ven.entidade e;
  END IF;
END $$;

-- Load types of the transport documents.
DO $$ BEGIN
  IF to_regclass('kaldo_fis.v_tipo_carga') IS NULL THEN
    CREATE VIEW kaldo_fis.v_tipo_carga AS
      SELECT * FROM (VALUES ('01', '01 - Granel sólido'), ('02', '02 - Granel líquido'), ('03', '03 - Frigorificada'),
                            ('04', '04 - Conteinerizada'), ('05', '05 - Carga Geral'), ('06', '06 - Neogranel'),
                            ('07', '07 - Perigosa (granel sólido)'), ('08', '08 - Perigosa (granel líquido)'),
                            ('09', '09 - Perigosa (carga frigorificada)'), ('10', '10 - Perigosa (conteinerizada)'),
                            ('11', '11 - Perigosa (carga geral)'))
             AS t("Código", "Descrição");
  END IF;
END $$;

ALTER TABLE kaldo.config_kaldo
  ADD COLUMN IF NOT EXISTS mascara_cnpj             varchar(30),
  ADD COLUMN IF NOT EXISTS metodo_expedicao         varchar(10),
  ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados varchar(1);

-- Slaughter transfer orders that close a load list by themselves.
CREATE TABLE IF NOT EXISTS kaldo_pcp.ordem_transferencia (
  id_ordem_transferencia numeric PRIMARY KEY
);
ALTER TABLE kaldo_pcp.ordem_transferencia ADD COLUMN IF NOT EXISTS transf_romaneio numeric;
