-- NF-e send and resolve: what the tx2 text of a note is written from (the
-- note, its items, instalments, references, import declarations, export and
-- fuel-origin rows), the views the tag queries read, the batch sequence and
-- the dates from which technical notes apply.

CREATE SEQUENCE IF NOT EXISTS kaldo_nfe.sq_numero_lote;

-- The note as the centre writes it back and as its text reads it.
ALTER TABLE kaldo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS usuario_transmissao           varchar(30),
  ADD COLUMN IF NOT EXISTS numero_protocolo              varchar(30),
  ADD COLUMN IF NOT EXISTS arquivo_nfe                   text,
  ADD COLUMN IF NOT EXISTS arquivo_tx2                   text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento              text,
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento    varchar(255),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa    varchar(255),
  ADD COLUMN IF NOT EXISTS contingencia_data             timestamp(0),
  ADD COLUMN IF NOT EXISTS senha_chave_acesso            varchar(8),
  ADD COLUMN IF NOT EXISTS natureza_operacao             varchar(60),
  ADD COLUMN IF NOT EXISTS finalidade_emissao            numeric,        -- 1 normal, 2 complementary, 3 adjustment, 4 return
  ADD COLUMN IF NOT EXISTS id_entidade_dest              numeric,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric,
  ADD COLUMN IF NOT EXISTS modalidade_frete              numeric,
  ADD COLUMN IF NOT EXISTS placa_veiculo                 varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                      varchar(2),
  ADD COLUMN IF NOT EXISTS rntc                          varchar(20),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio           numeric,
  ADD COLUMN IF NOT EXISTS emitente                      numeric,        -- 1 issued by the other party
  ADD COLUMN IF NOT EXISTS tipo_devolucao                varchar(1),
  ADD COLUMN IF NOT EXISTS forma_pgto_sefaz              varchar(2),
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz     varchar(60),
  ADD COLUMN IF NOT EXISTS categoria                     numeric,        -- order category
  ADD COLUMN IF NOT EXISTS especie_cobranca              varchar(2),     -- AV, CH, CA, CO
  ADD COLUMN IF NOT EXISTS consumidor_final              numeric,
  ADD COLUMN IF NOT EXISTS utiliza_intermediador         numeric,
  ADD COLUMN IF NOT EXISTS informacoes_complementares    varchar(4000),
  ADD COLUMN IF NOT EXISTS valor_base_icms               numeric,
  ADD COLUMN IF NOT EXISTS valor_icms                    numeric,
  ADD COLUMN IF NOT EXISTS valor_fcp                     numeric,
  ADD COLUMN IF NOT EXISTS valor_base_st                 numeric,
  ADD COLUMN IF NOT EXISTS valor_st                      numeric,
  ADD COLUMN IF NOT EXISTS valor_fcpst                   numeric,
  ADD COLUMN IF NOT EXISTS valor_fcpst_ret               numeric,
  ADD COLUMN IF NOT EXISTS valor_produtos                numeric,
  ADD COLUMN IF NOT EXISTS valor_frete                   numeric,
  ADD COLUMN IF NOT EXISTS valor_seguro                  numeric,
  ADD COLUMN IF NOT EXISTS valor_desconto                numeric,
  ADD COLUMN IF NOT EXISTS valor_ipi                     numeric,
  ADD COLUMN IF NOT EXISTS valor_pis                     numeric,
  ADD COLUMN IF NOT EXISTS valor_cofins                  numeric,
  ADD COLUMN IF NOT EXISTS valor_outras                  numeric,
  ADD COLUMN IF NOT EXISTS valor_tributos                numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_uf_dest            numeric,
  ADD COLUMN IF NOT EXISTS valor_fcp_uf_dest             numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_uf_remet           numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_retido_transp      numeric,
  ADD COLUMN IF NOT EXISTS valor_servico_transp          numeric,
  ADD COLUMN IF NOT EXISTS quantidade_volumes            numeric,
  ADD COLUMN IF NOT EXISTS peso_liquido                  numeric;

ALTER TABLE kaldo_fis.empresa
  ADD COLUMN IF NOT EXISTS codigo_municipio   varchar(7),
  ADD COLUMN IF NOT EXISTS regime_tributario  numeric;       -- 1 simplified (CRT 1)

ALTER TABLE kaldo_fis.modelo_documento_efd
  ADD COLUMN IF NOT EXISTS codigo varchar(2);

ALTER TABLE kaldo_nfe.parametros
  ADD COLUMN IF NOT EXISTS versao_xml         varchar(10),
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico  varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico  varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico  varchar(14);

-- Entities: the recipient's data and its e-mail addresses by type ('FA' billing).
ALTER TABLE kaldo_ven.entidade
  ADD COLUMN IF NOT EXISTS razao_social             varchar(100),
  ADD COLUMN IF NOT EXISTS cpf_cnpj                 varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual       varchar(20),
  ADD COLUMN IF NOT EXISTS indicador_ie             numeric,      -- 1 contributor, 2 exempt, 9 not a contributor
  ADD COLUMN IF NOT EXISTS inscricao_suframa        varchar(20),
  ADD COLUMN IF NOT EXISTS endereco                 varchar(100),
  ADD COLUMN IF NOT EXISTS numero                   varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                   varchar(60),
  ADD COLUMN IF NOT EXISTS cidade                   varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_municipio         varchar(7),
  ADD COLUMN IF NOT EXISTS uf                       varchar(2),    -- EX: abroad
  ADD COLUMN IF NOT EXISTS tipo_pessoa              varchar(1);
CREATE TABLE IF NOT EXISTS kaldo_ven.entidade_email (
  id_entidade numeric NOT NULL,
  email       varchar(200) NOT NULL,
  tipo_mail   varchar(2) NOT NULL,
  id_cliente_mail numeric
);
ALTER TABLE kaldo_ven.entidade_email ADD COLUMN IF NOT EXISTS id_cliente_mail numeric;
ALTER TABLE kaldo_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE kaldo_fin.cliente
  ADD COLUMN IF NOT EXISTS email                   varchar(200),
  ADD COLUMN IF NOT EXISTS consumidor_final        numeric;

ALTER TABLE kaldo_ven.produto
  ADD COLUMN IF NOT EXISTS ean                           varchar(20),
  ADD COLUMN IF NOT EXISTS dun14_comercial               varchar(20),
  ADD COLUMN IF NOT EXISTS apuracao_quantidade_expedida  numeric,
  ADD COLUMN IF NOT EXISTS quantidade_embalagem          numeric,
  ADD COLUMN IF NOT EXISTS codigo_anp                    varchar(10),
  ADD COLUMN IF NOT EXISTS descricao_anp                 varchar(95);
CREATE TABLE IF NOT EXISTS kaldo_ven.produto_ean (
  sequencial_produto numeric NOT NULL,
  codigo_empresa     numeric,
  ean                varchar(14) NOT NULL,
  padrao             varchar(2)           -- '13' EAN-13, '14' DUN-14
);
CREATE TABLE IF NOT EXISTS kaldo_ven.produto_origem_combustivel (
  id_produto_origem_combustivel numeric PRIMARY KEY,
  sequencial_produto    numeric NOT NULL,
  indicador_exportacao  numeric,
  uf_origem_produtor    varchar(2),
  percentual_origem_uf  numeric
);
CREATE TABLE IF NOT EXISTS kaldo_mat.estado (
  uf varchar(2) PRIMARY KEY
);
ALTER TABLE kaldo_mat.estado
  ADD COLUMN IF NOT EXISTS codigo_orgao_sefaz numeric;

-- The load list's trailers (the second one goes into the note's text).
ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS placa_reboque1 varchar(10),
  ADD COLUMN IF NOT EXISTS placa_reboque2 varchar(10);

-- The note's items, with everything the item text reads.
CREATE TABLE IF NOT EXISTS kaldo_nfe.item_nota (
  id_item_nota numeric PRIMARY KEY
);
ALTER TABLE kaldo_nfe.item_nota
  ADD COLUMN IF NOT EXISTS id_nota_fiscal            numeric,
  ADD COLUMN IF NOT EXISTS numero_item               numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto        numeric,
  ADD COLUMN IF NOT EXISTS sequencial_item_origem    numeric,   -- the outgoing or service item it came from
  ADD COLUMN IF NOT EXISTS codigo_produto            varchar(60),
  ADD COLUMN IF NOT EXISTS descricao                 varchar(120),
  ADD COLUMN IF NOT EXISTS ncm                       varchar(8),
  ADD COLUMN IF NOT EXISTS cest                      varchar(7),
  ADD COLUMN IF NOT EXISTS codigo_beneficio          varchar(10),
  ADD COLUMN IF NOT EXISTS cfop                      varchar(4),
  ADD COLUMN IF NOT EXISTS unidade_medida            varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade                numeric,
  ADD COLUMN IF NOT EXISTS valor_unitario            numeric,
  ADD COLUMN IF NOT EXISTS unidade_comercial         varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_comercial      numeric,
  ADD COLUMN IF NOT EXISTS valor_unitario_comercial  numeric,
  ADD COLUMN IF NOT EXISTS unidade_tributavel        varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_tributavel     numeric,
  ADD COLUMN IF NOT EXISTS valor_unitario_tributavel numeric,
  ADD COLUMN IF NOT EXISTS valor_total               numeric,
  ADD COLUMN IF NOT EXISTS valor_frete               numeric,
  ADD COLUMN IF NOT EXISTS valor_desconto            numeric,
  ADD COLUMN IF NOT EXISTS codigo_barras             varchar(30),
  ADD COLUMN IF NOT EXISTS cst_icms                  varchar(3),   -- origin digit and CST, or a CSOSN
  ADD COLUMN IF NOT EXISTS modalidade_bc             numeric,
  ADD COLUMN IF NOT EXISTS base_icms                 numeric,
  ADD COLUMN IF NOT EXISTS perc_icms                 numeric,
  ADD COLUMN IF NOT EXISTS valor_icms                numeric,
  ADD COLUMN IF NOT EXISTS perc_reducao_bc           numeric,
  ADD COLUMN IF NOT EXISTS perc_fcp                  numeric,
  ADD COLUMN IF NOT EXISTS valor_fcp                 numeric,
  ADD COLUMN IF NOT EXISTS modalidade_bc_st          numeric,
  ADD COLUMN IF NOT EXISTS mva_st                    numeric,
  ADD COLUMN IF NOT EXISTS perc_reducao_bc_st        numeric,
  ADD COLUMN IF NOT EXISTS base_st                   numeric,
  ADD COLUMN IF NOT EXISTS perc_st                   numeric,
  ADD COLUMN IF NOT EXISTS valor_st                  numeric,
  ADD COLUMN IF NOT EXISTS perc_fcpst                numeric,
  ADD COLUMN IF NOT EXISTS valor_fcpst               numeric,
  ADD COLUMN IF NOT EXISTS base_st_retido            numeric,
  ADD COLUMN IF NOT EXISTS valor_st_retido           numeric,
  ADD COLUMN IF NOT EXISTS perc_st_consumidor        numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_substituto     numeric,
  ADD COLUMN IF NOT EXISTS perc_fcpst_ret            numeric,
  ADD COLUMN IF NOT EXISTS valor_fcpst_ret           numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_desonerado     numeric,
  ADD COLUMN IF NOT EXISTS motivo_desoneracao        numeric,
  ADD COLUMN IF NOT EXISTS icms_diferido             numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_op             numeric,
  ADD COLUMN IF NOT EXISTS perc_diferimento          numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_diferido       numeric,
  ADD COLUMN IF NOT EXISTS perc_cred_sn              numeric,
  ADD COLUMN IF NOT EXISTS valor_cred_sn             numeric,
  ADD COLUMN IF NOT EXISTS codigo_enquadramento_ipi  varchar(3),
  ADD COLUMN IF NOT EXISTS tag_ipi                   varchar(2),
  ADD COLUMN IF NOT EXISTS cst_ipi                   varchar(2),
  ADD COLUMN IF NOT EXISTS base_ipi                  numeric,
  ADD COLUMN IF NOT EXISTS perc_ipi                  numeric,
  ADD COLUMN IF NOT EXISTS valor_ipi                 numeric,
  ADD COLUMN IF NOT EXISTS base_ii                   numeric,
  ADD COLUMN IF NOT EXISTS despesa_aduaneira         numeric,
  ADD COLUMN IF NOT EXISTS valor_ii                  numeric,
  ADD COLUMN IF NOT EXISTS valor_iof                 numeric,
  ADD COLUMN IF NOT EXISTS cst_pis                   varchar(2),
  ADD COLUMN IF NOT EXISTS base_pis                  numeric,
  ADD COLUMN IF NOT EXISTS perc_pis                  numeric,
  ADD COLUMN IF NOT EXISTS valor_pis                 numeric,
  ADD COLUMN IF NOT EXISTS cst_cofins                varchar(2),
  ADD COLUMN IF NOT EXISTS base_cofins               numeric,
  ADD COLUMN IF NOT EXISTS perc_cofins               numeric,
  ADD COLUMN IF NOT EXISTS valor_cofins              numeric,
  ADD COLUMN IF NOT EXISTS valor_tributos            numeric,
  ADD COLUMN IF NOT EXISTS informacoes_adicionais    varchar(500),
  ADD COLUMN IF NOT EXISTS pedido_cliente            varchar(30),
  ADD COLUMN IF NOT EXISTS item_pedido_cliente       numeric,
  ADD COLUMN IF NOT EXISTS pedido_cliente_item_produto varchar(60),
  ADD COLUMN IF NOT EXISTS uf_consumo                varchar(2),
  ADD COLUMN IF NOT EXISTS perc_biodiesel            numeric,
  ADD COLUMN IF NOT EXISTS numero_recopi             varchar(20),
  ADD COLUMN IF NOT EXISTS base_icms_uf_dest         numeric,
  ADD COLUMN IF NOT EXISTS perc_fcp_uf_dest          numeric,
  ADD COLUMN IF NOT EXISTS perc_icms_uf_dest         numeric,
  ADD COLUMN IF NOT EXISTS perc_icms_inter           numeric,
  ADD COLUMN IF NOT EXISTS perc_icms_inter_part      numeric,
  ADD COLUMN IF NOT EXISTS valor_fcp_uf_dest         numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_uf_dest        numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_uf_remet       numeric,
  ADD COLUMN IF NOT EXISTS numero_drawnback          varchar(20),
  ADD COLUMN IF NOT EXISTS numero_re                 varchar(20);

-- Import declaration of an item, its importer's address, and its additions.
CREATE TABLE IF NOT EXISTS kaldo_nfe.item_nota_di (
  id_item_nota      numeric PRIMARY KEY,
  numero_di         varchar(15),
  data_di           timestamp(0),
  local_desembaraco varchar(60),
  uf_desembaraco    varchar(2),
  data_desembaraco  timestamp(0),
  via_transporte    numeric,
  valor_afrmm       numeric,
  forma_intermedio  numeric,
  codigo_exportador varchar(60)
);
CREATE TABLE IF NOT EXISTS kaldo_nfe.item_nota_di_adicao (
  id_item_nota     numeric NOT NULL,
  numero_adicao    numeric NOT NULL,
  sequencial_adicao numeric NOT NULL,
  codigo_fabricante varchar(60),
  valor_desconto   numeric
);

-- Instalments of a note's invoice.
CREATE TABLE IF NOT EXISTS kaldo_nfe.nota_fiscal_duplicata (
  id_nota_fiscal  numeric NOT NULL,
  numero_fatura   varchar(60),
  vencimento      timestamp(0) NOT NULL,
  valor           numeric NOT NULL,
  valor_desconto  numeric
);

-- Export data of an outgoing note.
CREATE TABLE IF NOT EXISTS kaldo_nfe.nota_fiscal_exportacao (
  id_nota_fiscal  numeric PRIMARY KEY,
  uf_embarque     varchar(2),
  local_embarque  varchar(60),
  local_despacho  varchar(60)
);

-- Additional information fields of a note (the first one goes into the text).
CREATE TABLE IF NOT EXISTS kaldo_nfe.nota_fiscal_obs (
  id_nota_fiscal numeric NOT NULL,
  ordem          numeric NOT NULL,
  campo          varchar(20),
  texto          varchar(60)
);

-- References of a return, complementary or adjustment note.
CREATE TABLE IF NOT EXISTS kaldo_nfe.nota_fiscal_devolucao (
  id_nota_fiscal_devolucao    numeric NOT NULL,
  id_nota_fiscal_referenciada numeric NOT NULL
);
-- Referenced keys by kind: 'CE' complemented incoming note, 'EI' indirect
-- export note, 'DEI' return note of an indirect export, 'ENT' related
-- incoming document, 'SAI' related outgoing document.
CREATE TABLE IF NOT EXISTS kaldo_nfe.nota_fiscal_referencia (
  id_nota_fiscal numeric NOT NULL,
  tipo           varchar(3) NOT NULL,
  chave_acesso   varchar(44) NOT NULL
);
-- Fiscal-printer and point-of-sale coupons a note refers to.
CREATE TABLE IF NOT EXISTS kaldo_nfe.nota_fiscal_cupom (
  id_nota_fiscal numeric NOT NULL,
  modelo         varchar(2) NOT NULL,    -- 2D, 2B: printer; 59, 65: CF-e SAT, NFC-e
  numero_ecf     numeric,
  coo            numeric,
  chave_acesso   varchar(44)
);
-- Rural producer notes a note refers to.
CREATE TABLE IF NOT EXISTS kaldo_nfe.nota_fiscal_produtor (
  id_nota_fiscal numeric NOT NULL,
  uf             varchar(2),
  data_emissao   timestamp(0),
  tipo_pessoa    varchar(1),
  cnpj_cpf       varchar(14),
  inscricao_estadual varchar(20),
  especie        varchar(5),
  serie          varchar(5),
  numero         numeric
);
-- Entities allowed to download the note's XML.
CREATE TABLE IF NOT EXISTS kaldo_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal numeric NOT NULL,
  id_entidade    numeric NOT NULL
);
-- Export rows of a stand-alone note's service item: the registration, the
-- quantity and the NF-e the goods came in with (indirect export) or the
-- outgoing note that shipped them to the exporter (batch export).
CREATE TABLE IF NOT EXISTS kaldo_mat.item_nota_exportacao (
  sequencial_item_nota_servico numeric,
  numero_re                    varchar(30),
  id_nota_fiscal_entrada       numeric,
  sequencial_nota_saida        numeric,
  quantidade                   numeric
);
-- An order's export rows name the NF-e the goods came in with too.
ALTER TABLE kaldo_ven.item_pedido_exportacao
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_entrada numeric,
  ADD COLUMN IF NOT EXISTS codigo_material        numeric,
  ADD COLUMN IF NOT EXISTS quantidade_exportada   numeric,
  ADD COLUMN IF NOT EXISTS numero_re              varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida  numeric;
ALTER TABLE kaldo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS venda_exportacao_indireta numeric,
  ADD COLUMN IF NOT EXISTS venda_exportacao_lote     numeric;
ALTER TABLE kaldo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS cnpj_intermediador    varchar(14),
  ADD COLUMN IF NOT EXISTS identificacao_perfil  varchar(60),
  ADD COLUMN IF NOT EXISTS sub_operacao          varchar(3);

-- Dates from which the technical notes apply, by company (null: all), model,
-- version and environment letter (null: both).
CREATE TABLE IF NOT EXISTS kaldo_pdv.vigencia_nota_tecnica (
  codigo_tecnico varchar(10) NOT NULL,
  codigo_empresa numeric,
  modelo         varchar(2),
  versao         numeric,
  ambiente       varchar(1),
  data_vigencia  timestamp(0) NOT NULL
);

-- Categories of incoming notes: one that moves no stock needs the movement
-- that reverses it.
CREATE TABLE IF NOT EXISTS kaldo_mat.categoria_nota_entrada (
  sequencial_categoria_nota_entrada numeric PRIMARY KEY
);
ALTER TABLE kaldo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS descricao                      varchar(60),
  ADD COLUMN IF NOT EXISTS atualiza_estoque_entrada       varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_movimentacao_cancelamento numeric;
ALTER TABLE kaldo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_categoria_nota_entrada numeric;

-- Related incoming and outgoing documents of a note (their NF-e keys).
CREATE TABLE IF NOT EXISTS kaldo_mat.nota_entrada_documentos (
  id_nota_fiscal numeric NOT NULL,
  chave_acesso   varchar(44) NOT NULL
);
CREATE TABLE IF NOT EXISTS kaldo_mat.nota_saida_documentos (
  id_nota_fiscal numeric NOT NULL,
  chave_acesso   varchar(44) NOT NULL
);
-- Exported container products of an order item: drawback and export registration.
CREATE TABLE IF NOT EXISTS kaldo_ven.container_produto (
  sequencial_item_pedido numeric NOT NULL,
  numero_drawnback       varchar(20),
  numero_re              varchar(30)
);
ALTER TABLE kaldo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS numero_drawnback varchar(20);
ALTER TABLE kaldo_nfe.item_nota
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric;
-- Monophasic fuel ICMS of an item (codes 002, 015, 053 and 061): taxed
-- quantity, ad rem rate and value, own, retained, withheld before and deferred.
ALTER TABLE kaldo_nfe.item_nota
  ADD COLUMN IF NOT EXISTS tributacao_monofasica      numeric,
  ADD COLUMN IF NOT EXISTS quantidade_bc_mono         numeric,
  ADD COLUMN IF NOT EXISTS aliquota_adrem_icms        numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_mono            numeric,
  ADD COLUMN IF NOT EXISTS quantidade_bc_mono_reten   numeric,
  ADD COLUMN IF NOT EXISTS aliquota_adrem_icms_reten  numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_mono_reten      numeric,
  ADD COLUMN IF NOT EXISTS perc_reducao_adrem         numeric,
  ADD COLUMN IF NOT EXISTS motivo_reducao_adrem       numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_mono_op         numeric,
  ADD COLUMN IF NOT EXISTS perc_diferimento_mono      numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_mono_dif        numeric,
  ADD COLUMN IF NOT EXISTS quantidade_bc_mono_ret     numeric,
  ADD COLUMN IF NOT EXISTS aliquota_adrem_icms_ret    numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_mono_ret        numeric;
-- Containers exported indirectly: their export registrations with the
-- entry note each one came in with.
ALTER TABLE kaldo_ven.container ADD COLUMN IF NOT EXISTS exportacao_indireta numeric;
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_container_export_indireta;
CREATE TABLE IF NOT EXISTS kaldo_ven.container_export_indireta (
  id_container_export_indireta numeric PRIMARY KEY DEFAULT nextval('kaldo_ven.sq_container_export_indireta'),
  id_container                 numeric,
  numero_re                    varchar(30),
  chave_acesso_entrada         varchar(44)
);
-- Card transactions of an order (the latest one is paid with).
CREATE TABLE IF NOT EXISTS kaldo_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric PRIMARY KEY,
  sequencial_pedido     numeric NOT NULL,
  bandeira              varchar(30),
  codigo_autorizacao    varchar(30),
  cnpj_credenciadora    varchar(14)
);

-- Outgoing and service items the regeneration reads by origin.
CREATE TABLE IF NOT EXISTS kaldo_ven.item_saida_produto (
  sequencial_item_saida_produto numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto    numeric,
  ADD COLUMN IF NOT EXISTS quantidade            numeric,
  ADD COLUMN IF NOT EXISTS valor_unitario        numeric;
CREATE TABLE IF NOT EXISTS kaldo_mat.item_nota_servico (
  sequencial_item_nota_servico numeric PRIMARY KEY,
  sequencial_nota_saida        numeric,
  descricao                    varchar(400),
  quantidade                   numeric,
  valor_unitario               numeric
);
ALTER TABLE kaldo_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS numero_drawnback varchar(20);


-- The note's header: emitter, recipient, totals, carrier and technical
-- responsible under descriptive names; the tag queries turn them into the
-- layout's fields. The first three columns keep their earlier place.
CREATE OR REPLACE VIEW kaldo_nfe.vw_nfe2 AS
  SELECT nf.id_nota_fiscal,
         kaldo.so_numero(e.cgc) AS cnpj_emit,
         CASE WHEN nf.situacao IS NOT NULL THEN 1 ELSE 0 END AS visualizar,
         nf.codigo_empresa,
         nf.chave_acesso,
         nf.senha_chave_acesso,
         substr(nf.chave_acesso, 1, 2) AS codigo_uf_emit,
         nf.natureza_operacao,
         COALESCE(m.codigo, '55') AS modelo,
         nf.serie,
         nf.numero_documento,
         nf.data_emissao,
         nf.data_saida_entrada,
         nf.tipo_documento,
         COALESCE(nf.finalidade_emissao, 1) AS finalidade_emissao,
         nf.forma_emissao,
         COALESCE(p.identificacao_ambiente_nfe, 2) AS tipo_ambiente,
         nf.origem,
         nf.especie,
         e.tipo_pessoa AS tipo_pessoa_emit,
         e.razao_social AS razao_social_emit,
         kaldo.so_numero(e.inscricao_estadual) AS ie_emit,
         e.endereco AS endereco_emit,
         e.cidade AS municipio_emit,
         e.codigo_municipio AS codigo_municipio_emit,
         e.uf AS uf_emit,
         COALESCE(e.regime_tributario, 3) AS crt,
         nf.id_entidade_dest,
         kaldo.so_numero(d.cpf_cnpj) AS cnpj_cpf_dest,
         d.cpf_cnpj AS documento_dest,
         d.tipo_pessoa AS tipo_dest,
         d.razao_social AS nome_dest,
         kaldo.so_numero(d.inscricao_estadual) AS ie_dest,
         COALESCE(d.indicador_ie, CASE WHEN d.inscricao_estadual IS NULL THEN 9 ELSE 1 END) AS ind_ie_dest,
         d.inscricao_suframa AS isuf_dest,
         d.endereco AS endereco_dest,
         d.numero AS numero_dest,
         d.bairro AS bairro_dest,
         d.cidade AS municipio_dest,
         d.codigo_municipio AS codigo_municipio_dest,
         d.uf AS uf_dest,
         c.email AS email_cliente,
         COALESCE(nf.consumidor_final, c.consumidor_final, 0) AS consumidor_final,
         -- 1 inside the state, 2 interstate, 3 abroad
         CASE WHEN d.uf = 'EX' THEN 3 WHEN d.uf = e.uf THEN 1 ELSE 2 END AS destino_operacao,
         -- final consumer: the customer's flag, a destination share, or no state registration
         CASE WHEN COALESCE(nf.consumidor_final, c.consumidor_final, 0) = 1 OR COALESCE(nf.valor_icms_uf_dest, 0) > 0
                OR d.inscricao_estadual IS NULL OR COALESCE(d.indicador_ie, 1) IN (9, 2) THEN 1 ELSE 0 END
           AS operacao_consumidor_final,
         nf.valor_base_icms, nf.valor_icms, nf.valor_fcp, nf.valor_base_st, nf.valor_st, nf.valor_fcpst,
         nf.valor_fcpst_ret, nf.valor_produtos, nf.valor_frete, nf.valor_seguro, nf.valor_desconto, nf.valor_ipi,
         nf.valor_pis, nf.valor_cofins, nf.valor_outras, nf.valor_total, nf.valor_tributos,
         nf.valor_icms_uf_dest, nf.valor_fcp_uf_dest, nf.valor_icms_uf_remet,
         COALESCE(nf.modalidade_frete, 9) AS modalidade_frete,
         t.sequencial_transportadora,
         kaldo.so_numero(COALESCE(te.cpf_cnpj, t.cnpj)) AS cnpj_cpf_transp,
         COALESCE(te.uf, t.uf) AS uf_transp,
         COALESCE(te.razao_social, t.razao_social) AS nome_transp,
         kaldo.so_numero(te.inscricao_estadual) AS ie_transp,
         COALESCE(te.endereco, t.endereco) AS endereco_transp,
         COALESCE(te.cidade, t.cidade) AS municipio_transp,
         upper(nf.placa_veiculo) AS placa_veiculo,
         nf.uf_placa,
         nf.rntc,
         -- the load list's second trailer, or its first (of the master list for a transshipment)
         upper(translate(COALESCE(COALESCE(rm.placa_reboque2, r.placa_reboque2), COALESCE(rm.placa_reboque1, r.placa_reboque1)), '- .', '')) AS placa_reboque,
         nf.valor_servico_transp,
         nf.valor_icms_retido_transp,
         nf.quantidade_volumes,
         nf.peso_liquido,
         nf.peso_bruto,
         nf.informacoes_complementares,
         COALESCE(nf.utiliza_intermediador, 0) AS utiliza_intermediador,
         p.cnpj_resp_tecnico, p.nome_resp_tecnico, p.email_resp_tecnico, p.fone_resp_tecnico,
         p.id_csrt_resp_tecnico,
         COALESCE(p.envia_hash_resp_tecnico, 0) AS envia_hash_resp_tecnico,
         trim(COALESCE(p.versao_xml, '4.00')) AS versao_xml,
         mono.quantidade_bc_mono, mono.valor_icms_mono, mono.quantidade_bc_mono_reten, mono.valor_icms_mono_reten,
         mono.quantidade_bc_mono_ret, mono.valor_icms_mono_ret
    FROM kaldo_nfe.nota_fiscal nf
    -- the monophasic totals of the note's items
    CROSS JOIN LATERAL (SELECT sum(i.quantidade_bc_mono) AS quantidade_bc_mono, sum(i.valor_icms_mono) AS valor_icms_mono,
                               sum(i.quantidade_bc_mono_reten) AS quantidade_bc_mono_reten,
                               sum(i.valor_icms_mono_reten) AS valor_icms_mono_reten,
                               sum(i.quantidade_bc_mono_ret) AS quantidade_bc_mono_ret,
                               sum(i.valor_icms_mono_ret) AS valor_icms_mono_ret
                          FROM kaldo_nfe.item_nota i
                         WHERE i.id_nota_fiscal = nf.id_nota_fiscal) mono
    LEFT JOIN kaldo_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
    LEFT JOIN kaldo_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
    LEFT JOIN kaldo_fis.modelo_documento_efd m ON m.id_modelo_documento = nf.id_modelo_documento
    LEFT JOIN kaldo_ven.entidade d ON d.id_entidade = nf.id_entidade_dest
    LEFT JOIN kaldo_fin.cliente c ON c.id_entidade = nf.id_entidade_dest
    LEFT JOIN kaldo_ven.transportadora t ON t.sequencial_transportadora = nf.sequencial_transportadora
    LEFT JOIN kaldo_ven.entidade te ON te.id_entidade = t.id_entidade
    LEFT JOIN kaldo_ven.romaneio r ON r.sequencial_romaneio = nf.sequencial_romaneio
    LEFT JOIN kaldo_ven.romaneio rm ON rm.sequencial_romaneio = r.sequencial_romaneio_mestre AND r.transbordo_carga = 1;

-- The note's items, one row each, with the product's codes.
CREATE OR REPLACE VIEW kaldo_nfe.vw_item_nfe2 AS
  SELECT i.*,
         i.cst_icms AS tag_icms,
         p.ean AS ean_produto,
         p.dun14_comercial,
         p.apuracao_quantidade_expedida,
         p.quantidade_embalagem,
         COALESCE(p.codigo_anp, '0') AS codigo_anp,
         p.descricao_anp
    FROM kaldo_nfe.item_nota i
    LEFT JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto;

-- The invoice of a note with each instalment.
CREATE OR REPLACE VIEW kaldo_nfe.vw_fatura2 AS
  SELECT d.id_nota_fiscal,
         COALESCE(d.numero_fatura, nf.numero_documento::text) AS numero_fatura,
         sum(d.valor) OVER (PARTITION BY d.id_nota_fiscal) AS valor_original,
         sum(COALESCE(d.valor_desconto, 0)) OVER (PARTITION BY d.id_nota_fiscal) AS valor_desconto,
         sum(d.valor - COALESCE(d.valor_desconto, 0)) OVER (PARTITION BY d.id_nota_fiscal) AS valor_liquido,
         d.vencimento,
         d.valor
    FROM kaldo_nfe.nota_fiscal_duplicata d
    JOIN kaldo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal;

-- Export data of an outgoing note.
CREATE OR REPLACE VIEW kaldo_nfe.vw_comercio_exterior2 AS
  SELECT x.id_nota_fiscal, x.uf_embarque, x.local_embarque, x.local_despacho
    FROM kaldo_nfe.nota_fiscal_exportacao x
    JOIN kaldo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = x.id_nota_fiscal AND nf.tipo_documento = 1;

-- Rural producer notes referenced by a note.
CREATE OR REPLACE VIEW kaldo_nfe.vw_nota_fiscal_produtor2 AS
  SELECT pr.id_nota_fiscal, pr.uf, pr.data_emissao, pr.tipo_pessoa, kaldo.so_numero(pr.cnpj_cpf) AS cnpj_cpf,
         pr.inscricao_estadual, pr.especie, pr.serie, pr.numero
    FROM kaldo_nfe.nota_fiscal_produtor pr;

-- The manifest's model, read by the technical-note date of a manifest.
ALTER TABLE kaldo_fis.mdfe
  ADD COLUMN IF NOT EXISTS modelo_codigo_documento varchar(2);
