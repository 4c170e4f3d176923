-- The electronic-document centre: document-server settings per company, the
-- NF-e rows it lists, the load lists' notes and re-deliveries, the purchase
-- orders' settlements and SIGSIF clearances, and the printer preference.

-- Company data the server settings read.
ALTER TABLE kaldo_fis.empresa
  ADD COLUMN IF NOT EXISTS cgc         varchar(20),
  ADD COLUMN IF NOT EXISTS uf          varchar(2),
  ADD COLUMN IF NOT EXISTS cidade      varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);   -- F natural person, J company

ALTER TABLE kaldo_fin.parametros
  ADD COLUMN IF NOT EXISTS enviar_email_boleto numeric;

-- Document-server settings. edoc_senha goes inside the server's cookie, so the
-- server's own format needs it as typed.
CREATE TABLE IF NOT EXISTS kaldo_nfe.parametros (
  codigo_empresa numeric PRIMARY KEY
);
ALTER TABLE kaldo_nfe.parametros
  ADD COLUMN IF NOT EXISTS edoc_host                  varchar(200),
  ADD COLUMN IF NOT EXISTS edoc_porta                 varchar(10),
  ADD COLUMN IF NOT EXISTS edoc_grupo                 varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_usuario               varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_senha                 varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_delimitador           varchar(10),
  ADD COLUMN IF NOT EXISTS edoc_serie_scan            varchar(10),
  ADD COLUMN IF NOT EXISTS edoc_motivos_contingencia  varchar(4000),
  ADD COLUMN IF NOT EXISTS impressoras_edoc           varchar(4000),
  ADD COLUMN IF NOT EXISTS versao_cte_modal           varchar(10),
  ADD COLUMN IF NOT EXISTS qtd_dias_notificacao       numeric,
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric,
  ADD COLUMN IF NOT EXISTS id_csrt_resp_tecnico       numeric,
  ADD COLUMN IF NOT EXISTS envia_hash_resp_tecnico    numeric,
  ADD COLUMN IF NOT EXISTS ativa_controle_epec        numeric,
  ADD COLUMN IF NOT EXISTS controle_epec_intervalo    numeric;

ALTER TABLE kaldo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS codigo_empresa         numeric,
  ADD COLUMN IF NOT EXISTS tipo_documento         numeric,        -- 1 outgoing
  ADD COLUMN IF NOT EXISTS origem                 varchar(3),     -- F, A, ES, FE, FEA, FEM, DS, DE
  ADD COLUMN IF NOT EXISTS sequencial_nota        numeric,
  ADD COLUMN IF NOT EXISTS especie                varchar(5),
  ADD COLUMN IF NOT EXISTS serie                  varchar(5),
  ADD COLUMN IF NOT EXISTS numero_documento       numeric,
  ADD COLUMN IF NOT EXISTS chave_acesso           varchar(44),
  ADD COLUMN IF NOT EXISTS protocolo              varchar(30),
  ADD COLUMN IF NOT EXISTS data_autorizacao       timestamp(0),
  ADD COLUMN IF NOT EXISTS protocolo_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento      timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_destinatario    numeric,
  ADD COLUMN IF NOT EXISTS data_emissao           timestamp(0),
  ADD COLUMN IF NOT EXISTS data_saida_entrada     timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total            numeric,
  ADD COLUMN IF NOT EXISTS peso_bruto             numeric,
  ADD COLUMN IF NOT EXISTS usuario_criacao        varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao           timestamp(0);

-- The situation and emission-form texts come with the invoicing package.
CREATE OR REPLACE FUNCTION kaldo.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g') $$;

-- First shape of the NF-e view: the issuer's CNPJ and whether the note is shown.
CREATE OR REPLACE VIEW kaldo_nfe.vw_nfe2 AS
  SELECT nf.id_nota_fiscal,
         kaldo.so_numero(e.cgc) AS cnpj_emit,
         CASE WHEN nf.situacao IS NOT NULL THEN 1 ELSE 0 END AS visualizar
    FROM kaldo_nfe.nota_fiscal nf
    LEFT JOIN kaldo_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa;

-- The load lists' notes, their orders, and re-deliveries: a re-delivered
-- order has one control row per delivery attempt, open ('A') until settled.
ALTER TABLE kaldo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pedido   numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa      numeric,
  ADD COLUMN IF NOT EXISTS especie_cobranca    varchar(30),
  ADD COLUMN IF NOT EXISTS marchant            numeric;

CREATE TABLE IF NOT EXISTS kaldo_ven.controle_reentrega (
  id_controle_reentrega numeric PRIMARY KEY,
  sequencial_pedido     numeric NOT NULL,
  sequencial_romaneio   numeric,
  situacao              varchar(1) NOT NULL DEFAULT 'A'   -- A open, F closed
);

ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem   numeric,
  ADD COLUMN IF NOT EXISTS layout_integracao              varchar(1),
  ADD COLUMN IF NOT EXISTS imprime_recibo_pgto_entrega    numeric,
  ADD COLUMN IF NOT EXISTS utiliza_nfe                    numeric,
  ADD COLUMN IF NOT EXISTS integra_safe_trace             numeric,
  ADD COLUMN IF NOT EXISTS nao_enviar_transp_op_intermun  numeric,
  ADD COLUMN IF NOT EXISTS id_documento_termo_compromisso numeric,
  ADD COLUMN IF NOT EXISTS permite_contigencia_fsda       numeric,
  ADD COLUMN IF NOT EXISTS nfe_tarja_cancelada            numeric,
  ADD COLUMN IF NOT EXISTS imprime_documento_pdf          numeric;

-- Order items: how each one is shipped ('L' through the box reader).
CREATE TABLE IF NOT EXISTS kaldo_ven.item_pedido (
  sequencial_item_pedido numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric,
  ADD COLUMN IF NOT EXISTS modo_embarque     varchar(1);

-- Cattle purchase orders: collection guides, settlements and their notes.
CREATE TABLE IF NOT EXISTS kaldo_pec.parametro_ordem_compra_gado (
  codigo_empresa             numeric PRIMARY KEY,
  informar_guia_recolhimento numeric
);
CREATE TABLE IF NOT EXISTS kaldo_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_gado numeric NOT NULL,
  numero_guia          varchar(30)
);
CREATE TABLE IF NOT EXISTS kaldo_pec.acerto (
  id_acerto            numeric PRIMARY KEY,
  id_ordem_compra_gado numeric,
  situacao             varchar(1)   -- F closed
);
CREATE TABLE IF NOT EXISTS kaldo_pec.acerto_nota_fiscal (
  id_acerto      numeric NOT NULL,
  id_nota_fiscal numeric NOT NULL
);
CREATE TABLE IF NOT EXISTS kaldo_pec.acerto_nota_cancelada (
  id_acerto      numeric NOT NULL,
  id_nota_fiscal numeric NOT NULL
);
CREATE TABLE IF NOT EXISTS kaldo_pec.lote_abate (
  id_lote_abate numeric PRIMARY KEY,
  data          timestamp(0)
);
CREATE TABLE IF NOT EXISTS kaldo_pec.acerto_lote (
  id_acerto     numeric NOT NULL,
  id_lote_abate numeric NOT NULL
);
CREATE TABLE IF NOT EXISTS kaldo_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate numeric PRIMARY KEY,
  data_abate               timestamp(0),
  fechamento_data          timestamp(0),
  situacao                 varchar(1)
);
CREATE TABLE IF NOT EXISTS kaldo_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate numeric NOT NULL,
  id_lote_abate            numeric NOT NULL
);

-- Printer preference of the centre, one row per employee entity.
ALTER TABLE kaldo_rh.funcionario
  ADD COLUMN IF NOT EXISTS id_entidade numeric;
CREATE SEQUENCE IF NOT EXISTS kaldo.sq_usuario_preferencias;
CREATE TABLE IF NOT EXISTS kaldo.usuario_preferencias (
  id_usuario_preferencias numeric PRIMARY KEY,
  utiliza_impressao_edoc  numeric,
  impressora              varchar(200),
  id_entidade             numeric
);

-- The typeable line of a note's boleto.
ALTER TABLE kaldo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS linha_digitavel varchar(60);
