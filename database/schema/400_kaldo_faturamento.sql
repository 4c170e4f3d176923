-- The invoicing screen: companies, load lists, orders, outgoing notes, their
-- electronic documents, freight bills and manifests, as its lists, panels,
-- date control and delivery-order report read them. Tables are created with
-- their key; columns are added one by one (other files may have created the
-- table first).

CREATE TABLE IF NOT EXISTS kaldo_fis.pais (
  codigo_pais numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.pais ADD COLUMN IF NOT EXISTS nome varchar(60);

ALTER TABLE kaldo_fis.empresa
  ADD COLUMN IF NOT EXISTS codigo_pais        numeric,
  ADD COLUMN IF NOT EXISTS cnpj               varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20),
  ADD COLUMN IF NOT EXISTS fax                varchar(20),
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS cep                varchar(10),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2);

-- Invoicing days opened and closed explicitly ('A' open, 'F' closed, 'P' pending).
CREATE SEQUENCE IF NOT EXISTS kaldo_fis.sq_controle_data_faturamento;
CREATE TABLE IF NOT EXISTS kaldo_fis.controle_data_faturamento (
  id_controle_data_faturamento numeric PRIMARY KEY DEFAULT nextval('kaldo_fis.sq_controle_data_faturamento')
);
ALTER TABLE kaldo_fis.controle_data_faturamento
  ADD COLUMN IF NOT EXISTS codigo_empresa     numeric,
  ADD COLUMN IF NOT EXISTS data_faturamento   timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_abertura   varchar(30),
  ADD COLUMN IF NOT EXISTS data_abertura      timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_fechamento varchar(30),
  ADD COLUMN IF NOT EXISTS data_fechamento    timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao           varchar(1);

-- Company parameters read by the invoicing screen.
ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS distribuicao_marchant         varchar(1),
  ADD COLUMN IF NOT EXISTS conferir_pesagem              numeric,
  ADD COLUMN IF NOT EXISTS fechamento_expedicao          numeric,
  ADD COLUMN IF NOT EXISTS desconto_abatimento_boleto    numeric,
  ADD COLUMN IF NOT EXISTS fechamento_frete_faturamento  numeric,
  ADD COLUMN IF NOT EXISTS calcula_frete_automatico      numeric,
  ADD COLUMN IF NOT EXISTS peso_maximo_balancao          numeric,
  ADD COLUMN IF NOT EXISTS peso_minimo_balancao          numeric,
  ADD COLUMN IF NOT EXISTS solicita_placa_expedicao      numeric,
  ADD COLUMN IF NOT EXISTS pesquisa_automatica_romaneio  numeric,
  ADD COLUMN IF NOT EXISTS incluir_linha_digitavel_danfe numeric,
  ADD COLUMN IF NOT EXISTS ativar_controle_dt_faturamento numeric,
  ADD COLUMN IF NOT EXISTS data_inicio_controle_fat      timestamp(0),
  ADD COLUMN IF NOT EXISTS expedicao_manual_simplificada numeric,
  ADD COLUMN IF NOT EXISTS tipo_nome_cliente             varchar(1),
  ADD COLUMN IF NOT EXISTS versao_xml_nfe                varchar(10),
  ADD COLUMN IF NOT EXISTS validar_tipo_frete_romaneio   numeric,
  ADD COLUMN IF NOT EXISTS hora_saida_faturamento        numeric,
  ADD COLUMN IF NOT EXISTS tipo_carga                    varchar(2),
  ADD COLUMN IF NOT EXISTS seq_produto_predominante      numeric,
  ADD COLUMN IF NOT EXISTS preencher_cep_automaticamente numeric,
  ADD COLUMN IF NOT EXISTS ativar_integracao_multi_cte   numeric,
  ADD COLUMN IF NOT EXISTS consiste_exped_peso_liquido   numeric,
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem  numeric,
  ADD COLUMN IF NOT EXISTS layout_integracao             varchar(1),
  ADD COLUMN IF NOT EXISTS id_api_carga_pathfind         numeric,
  ADD COLUMN IF NOT EXISTS id_api_carga_trafegus         numeric,
  ADD COLUMN IF NOT EXISTS id_api_ravex                  numeric,
  ADD COLUMN IF NOT EXISTS id_empresa_ravex              numeric,
  ADD COLUMN IF NOT EXISTS id_embarcador_ravex           numeric;

ALTER TABLE kaldo.config_kaldo
  ADD COLUMN IF NOT EXISTS calculo_faturamento        varchar(1),
  ADD COLUMN IF NOT EXISTS calculo_mora               varchar(1),
  ADD COLUMN IF NOT EXISTS utiliza_liberacao_romaneio numeric,
  ADD COLUMN IF NOT EXISTS utiliza_pedido_balcao      numeric;

-- Carriers, customers, drivers and vehicles of a load list.
CREATE TABLE IF NOT EXISTS kaldo_ven.transportadora (
  sequencial_transportadora numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.transportadora
  ADD COLUMN IF NOT EXISTS razao_social                  varchar(100),
  ADD COLUMN IF NOT EXISTS cnpj                          varchar(20),
  ADD COLUMN IF NOT EXISTS endereco                      varchar(100),
  ADD COLUMN IF NOT EXISTS cidade                        varchar(60),
  ADD COLUMN IF NOT EXISTS uf                            varchar(2),
  ADD COLUMN IF NOT EXISTS gerar_conhecimento_transporte numeric,
  ADD COLUMN IF NOT EXISTS gera_mdfe_automatico          numeric;

CREATE TABLE IF NOT EXISTS kaldo_fin.cliente (
  codigo_cliente numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.cliente
  ADD COLUMN IF NOT EXISTS id_entidade        numeric,
  ADD COLUMN IF NOT EXISTS razao_social       varchar(100),
  ADD COLUMN IF NOT EXISTS nome_fantasia      varchar(100),
  ADD COLUMN IF NOT EXISTS cnpj               varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20),
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2);

ALTER TABLE kaldo_rh.funcionario
  ADD COLUMN IF NOT EXISTS codigo_funcionario numeric,
  ADD COLUMN IF NOT EXISTS nome               varchar(100),
  ADD COLUMN IF NOT EXISTS cpf                varchar(14);

CREATE TABLE IF NOT EXISTS kaldo_fro.veiculo (
  codigo_veiculo numeric PRIMARY KEY
);
ALTER TABLE kaldo_fro.veiculo
  ADD COLUMN IF NOT EXISTS descricao        varchar(100),
  ADD COLUMN IF NOT EXISTS capacidade_carga numeric;

ALTER TABLE kaldo_pec.pesagem
  ADD COLUMN IF NOT EXISTS placa     varchar(10),
  ADD COLUMN IF NOT EXISTS data_tara timestamp(0);

-- Agents and their commission kinds: composition 'R' marks a carcass buyer.
CREATE TABLE IF NOT EXISTS kaldo_ven.tipo_comissao (
  id_tipo_comissao numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.tipo_comissao ADD COLUMN IF NOT EXISTS composicao varchar(1);
CREATE TABLE IF NOT EXISTS kaldo_ven.representante (
  codigo_representante numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.representante
  ADD COLUMN IF NOT EXISTS id_entidade      numeric,
  ADD COLUMN IF NOT EXISTS id_tipo_comissao numeric;

ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS codigo_empresa                numeric,
  ADD COLUMN IF NOT EXISTS data                          timestamp(0),
  ADD COLUMN IF NOT EXISTS data_saida                    timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1),
  ADD COLUMN IF NOT EXISTS transbordo_carga              numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS placa_veiculo                 varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                      varchar(2),
  ADD COLUMN IF NOT EXISTS numero_lacre                  varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_liberacao_faturamento varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric,
  ADD COLUMN IF NOT EXISTS codigo_veiculo                numeric,
  ADD COLUMN IF NOT EXISTS codigo_motorista              numeric,
  ADD COLUMN IF NOT EXISTS nome_motorista                varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_entregador             numeric,
  ADD COLUMN IF NOT EXISTS codigo_entregador2            numeric,
  ADD COLUMN IF NOT EXISTS observacoes                   text,
  ADD COLUMN IF NOT EXISTS valor_frete                   numeric,
  ADD COLUMN IF NOT EXISTS valor_frete_tabela            numeric,
  ADD COLUMN IF NOT EXISTS despesa_adicional_frete       numeric,
  ADD COLUMN IF NOT EXISTS valor_descarga                numeric,
  ADD COLUMN IF NOT EXISTS valor_pedagio                 numeric,
  ADD COLUMN IF NOT EXISTS valor_seguro                  numeric,
  ADD COLUMN IF NOT EXISTS quantidade_gancho             numeric,
  ADD COLUMN IF NOT EXISTS quantidade_pallet             numeric,
  ADD COLUMN IF NOT EXISTS distribuir                    varchar(1),
  ADD COLUMN IF NOT EXISTS frete                         varchar(1),
  ADD COLUMN IF NOT EXISTS expedido                      numeric,
  ADD COLUMN IF NOT EXISTS usuario_visto                 varchar(30),
  ADD COLUMN IF NOT EXISTS status_monitoramento          varchar(1),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex           numeric,
  ADD COLUMN IF NOT EXISTS id_viagem_monitoramento       numeric,
  ADD COLUMN IF NOT EXISTS polyline_roteirizador         text;

ALTER TABLE kaldo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS obriga_conferencia_pesagem   numeric,
  ADD COLUMN IF NOT EXISTS gera_doc_sem_validade_fiscal numeric,
  ADD COLUMN IF NOT EXISTS codigo_modelo                varchar(2);

CREATE TABLE IF NOT EXISTS kaldo_ven.tabela_preco (
  sequencial_tabela_preco numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.tabela_preco ADD COLUMN IF NOT EXISTS codigo_indice numeric;

CREATE TABLE IF NOT EXISTS kaldo_ven.pedido (
  sequencial_pedido numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS numero_pedido               numeric,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio         numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa              numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente              numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente_remessa      numeric,
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega    numeric,
  ADD COLUMN IF NOT EXISTS ordem_carregamento          numeric,
  ADD COLUMN IF NOT EXISTS situacao                    varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_cobranca               varchar(2),
  ADD COLUMN IF NOT EXISTS reentrega                   numeric,
  ADD COLUMN IF NOT EXISTS observacao_nota             text,
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric,
  ADD COLUMN IF NOT EXISTS codigo_representante        numeric,
  ADD COLUMN IF NOT EXISTS despesa_adicional           numeric,
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco     numeric;
CREATE INDEX IF NOT EXISTS pedido_romaneio ON kaldo_ven.pedido (sequencial_romaneio);

-- Invoiced deliveries of a re-delivered order, per load list.
CREATE TABLE IF NOT EXISTS kaldo_ven.controle_pedido_entregas (
  sequencial_pedido numeric
);
ALTER TABLE kaldo_ven.controle_pedido_entregas
  ADD COLUMN IF NOT EXISTS sequencial_pedido   numeric,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric,
  ADD COLUMN IF NOT EXISTS situacao            varchar(1);

-- Products, their materials and the stock accounts of order items.
CREATE TABLE IF NOT EXISTS kaldo_fis.tipo_item_efd (
  id_tipo_item_efd numeric PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS kaldo_mat.material (
  codigo_material numeric PRIMARY KEY
);
ALTER TABLE kaldo_mat.material ADD COLUMN IF NOT EXISTS id_tipo_item_efd numeric;
CREATE TABLE IF NOT EXISTS kaldo_ven.produto (
  sequencial_produto numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_material   numeric,
  ADD COLUMN IF NOT EXISTS descricao         varchar(100),
  ADD COLUMN IF NOT EXISTS unidade           varchar(6),
  ADD COLUMN IF NOT EXISTS embalagem         varchar(30),
  ADD COLUMN IF NOT EXISTS metodo_conversao  varchar(1),
  ADD COLUMN IF NOT EXISTS quantidade_caixa  numeric;
CREATE TABLE IF NOT EXISTS kaldo_ven.conta_corrente_produto (
  seq_conta_corrente numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.conta_corrente_produto ADD COLUMN IF NOT EXISTS sequencial_produto numeric;

CREATE TABLE IF NOT EXISTS kaldo_ven.item_pedido (
  sequencial_item_pedido numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS sequencial_pedido          numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto         numeric,
  ADD COLUMN IF NOT EXISTS seq_conta_corrente_entrada numeric,
  ADD COLUMN IF NOT EXISTS quantidade_faturar         numeric;
CREATE INDEX IF NOT EXISTS item_pedido_pedido ON kaldo_ven.item_pedido (sequencial_pedido);

CREATE TABLE IF NOT EXISTS kaldo_ven.item_pedido_lote (
  sequencial_item_pedido_lote numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto     numeric,
  ADD COLUMN IF NOT EXISTS lote                   varchar(30),
  ADD COLUMN IF NOT EXISTS volumes                numeric;

-- Outgoing notes, their items, return notes and rural delivery places.
CREATE TABLE IF NOT EXISTS kaldo_pec.propriedade_rural (
  sequencial_propriedade numeric PRIMARY KEY
);
ALTER TABLE kaldo_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS endereco    varchar(100),
  ADD COLUMN IF NOT EXISTS cidade      varchar(60),
  ADD COLUMN IF NOT EXISTS uf          varchar(2),
  ADD COLUMN IF NOT EXISTS complemento varchar(200);

ALTER TABLE kaldo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_romaneio           numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa                numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente                numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pedido             numeric,
  ADD COLUMN IF NOT EXISTS sq_pedido_remessa_conta_ordem numeric,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric,
  ADD COLUMN IF NOT EXISTS sequencial_propriedade        numeric,
  ADD COLUMN IF NOT EXISTS numero_nota                   numeric,
  ADD COLUMN IF NOT EXISTS origem                        varchar(1),
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1),
  ADD COLUMN IF NOT EXISTS data_saida                    timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total                   numeric,
  ADD COLUMN IF NOT EXISTS uf                            varchar(2),
  ADD COLUMN IF NOT EXISTS uf_dest                       varchar(2);
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON kaldo_mat.nota_saida (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS nota_saida_pedido ON kaldo_mat.nota_saida (sequencial_pedido);

CREATE TABLE IF NOT EXISTS kaldo_mat.item_nota_saida (
  sequencial_item_nota_saida numeric PRIMARY KEY
);
ALTER TABLE kaldo_mat.item_nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto     numeric,
  ADD COLUMN IF NOT EXISTS quantidade             numeric;

CREATE TABLE IF NOT EXISTS kaldo_mat.nota_devolucao (
  sequencial_nota_devolucao numeric PRIMARY KEY
);
ALTER TABLE kaldo_mat.nota_devolucao ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;

-- Electronic documents and their models.
ALTER TABLE kaldo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS especie              varchar(5),
  ADD COLUMN IF NOT EXISTS serie                varchar(3),
  ADD COLUMN IF NOT EXISTS numero_documento     numeric,
  ADD COLUMN IF NOT EXISTS id_modelo_documento  numeric,
  ADD COLUMN IF NOT EXISTS codigo_entidade_dest numeric,
  ADD COLUMN IF NOT EXISTS nome_dest            varchar(100),
  ADD COLUMN IF NOT EXISTS data_emissao         timestamp(0);

CREATE TABLE IF NOT EXISTS kaldo_fis.modelo_documento_efd (
  id_modelo_documento numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS codigo varchar(2);

-- Freight bills of the notes of a load list ('A' authorised); the load-list
-- list counts them per load list through its notes.
CREATE TABLE IF NOT EXISTS kaldo_fis.cte (
  id_cte numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.cte
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric,
  ADD COLUMN IF NOT EXISTS situacao              varchar(1),
  ADD COLUMN IF NOT EXISTS chave_acesso          varchar(44);

-- Items of a load list's multi CT-e integration ('I' integrated).
CREATE TABLE IF NOT EXISTS kaldo_ven.item_multicte (
  id_item_multicte numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_multicte
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric,
  ADD COLUMN IF NOT EXISTS chave_acesso        varchar(44),
  ADD COLUMN IF NOT EXISTS cte_situacao        varchar(1),
  ADD COLUMN IF NOT EXISTS situacao            varchar(1);

-- Cargo manifests of load lists.
CREATE TABLE IF NOT EXISTS kaldo_fis.mdfe (
  id_mdfe numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.mdfe
  ADD COLUMN IF NOT EXISTS sequencial_romaneio  numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa       numeric,
  ADD COLUMN IF NOT EXISTS numero_mdfe          numeric,
  ADD COLUMN IF NOT EXISTS serie                varchar(3),
  ADD COLUMN IF NOT EXISTS situacao             varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_fechamento  varchar(1),
  ADD COLUMN IF NOT EXISTS forma_emissao        numeric,
  ADD COLUMN IF NOT EXISTS chave                varchar(44),
  ADD COLUMN IF NOT EXISTS tipo_transportador   varchar(3),
  ADD COLUMN IF NOT EXISTS data_emissao         timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric,
  ADD COLUMN IF NOT EXISTS placa_veiculo1 varchar(10), ADD COLUMN IF NOT EXISTS renavam_veiculo1 varchar(11),
  ADD COLUMN IF NOT EXISTS proprietario_veiculo1 varchar(100),
  ADD COLUMN IF NOT EXISTS placa_veiculo2 varchar(10), ADD COLUMN IF NOT EXISTS renavam_veiculo2 varchar(11),
  ADD COLUMN IF NOT EXISTS proprietario_veiculo2 varchar(100),
  ADD COLUMN IF NOT EXISTS placa_veiculo3 varchar(10), ADD COLUMN IF NOT EXISTS renavam_veiculo3 varchar(11),
  ADD COLUMN IF NOT EXISTS proprietario_veiculo3 varchar(100),
  ADD COLUMN IF NOT EXISTS placa_veiculo4 varchar(10), ADD COLUMN IF NOT EXISTS renavam_veiculo4 varchar(11),
  ADD COLUMN IF NOT EXISTS proprietario_veiculo4 varchar(100),
  ADD COLUMN IF NOT EXISTS categoria            varchar(30),
  ADD COLUMN IF NOT EXISTS classificacao_fiscal varchar(10),
  ADD COLUMN IF NOT EXISTS produto_predominante varchar(100);

CREATE OR REPLACE VIEW kaldo_fis.v_mdfe AS
SELECT m.id_mdfe, m.sequencial_romaneio, m.codigo_empresa, m.numero_mdfe, m.serie, m.situacao,
       m.situacao_fechamento, m.forma_emissao, m.chave, m.tipo_transportador, m.data_emissao,
       e.razao_social AS emitente, e.cnpj AS cnpj_emitente,
       m.placa_veiculo1, m.renavam_veiculo1, m.proprietario_veiculo1,
       m.placa_veiculo2, m.renavam_veiculo2, m.proprietario_veiculo2,
       m.placa_veiculo3, m.renavam_veiculo3, m.proprietario_veiculo3,
       m.placa_veiculo4, m.renavam_veiculo4, m.proprietario_veiculo4,
       m.categoria, m.classificacao_fiscal, m.produto_predominante,
       t.razao_social AS transportadora
  FROM kaldo_fis.mdfe m
  LEFT JOIN kaldo_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
  LEFT JOIN kaldo_ven.transportadora t ON t.sequencial_transportadora = m.sequencial_transportadora;

ALTER TABLE kaldo_fin.banco ADD COLUMN IF NOT EXISTS nome varchar(100);
