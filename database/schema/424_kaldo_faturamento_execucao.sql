-- The invoice command and run of the invoicing screen: departure times,
-- weighings and their release, export quantities, containers, billing files,
-- the ICMS-ST retained check, boleto accounts and their our-number ranges,
-- receivable and payable titles, carcass distribution, mail settings and the
-- superiors who get the weight notice.

ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS horario_saida                varchar(10),
  ADD COLUMN IF NOT EXISTS horario_saida_remessa        varchar(10),
  ADD COLUMN IF NOT EXISTS exportacao                   numeric,
  ADD COLUMN IF NOT EXISTS data_fechamento_frete        timestamp(0),
  ADD COLUMN IF NOT EXISTS diferenca_peso               numeric,
  ADD COLUMN IF NOT EXISTS usuario_liberacao_peso       varchar(30),
  ADD COLUMN IF NOT EXISTS data_liberacao_peso          timestamp(0),
  ADD COLUMN IF NOT EXISTS justificativa_liberacao_peso varchar(1020);

ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS peso_medio_gancho numeric,
  ADD COLUMN IF NOT EXISTS peso_medio_pallet numeric;

ALTER TABLE kaldo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS consulta_sit_cliente_sefaz numeric,
  ADD COLUMN IF NOT EXISTS gerar_nota_remessa         numeric;

ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric;

ALTER TABLE kaldo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS modo_embarque       varchar(1),
  ADD COLUMN IF NOT EXISTS quantidade          numeric,
  ADD COLUMN IF NOT EXISTS quantidade_peso     numeric,
  ADD COLUMN IF NOT EXISTS quantidade_expedido numeric,
  ADD COLUMN IF NOT EXISTS peso_bruto          numeric,
  ADD COLUMN IF NOT EXISTS valor_unitario      numeric;

-- Exported quantities per order item.
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_item_pedido_exportacao START 900000;
CREATE TABLE IF NOT EXISTS kaldo_ven.item_pedido_exportacao (
  sequencial_item_pedido_exportacao numeric PRIMARY KEY DEFAULT nextval('kaldo_ven.sq_item_pedido_exportacao')
);
ALTER TABLE kaldo_ven.item_pedido_exportacao
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric,
  ADD COLUMN IF NOT EXISTS quantidade_exportada   numeric;

-- Containers of export orders; FATURAMENTO_ANTECIPADO <> 0: invoiced in advance.
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_container START 900000;
CREATE TABLE IF NOT EXISTS kaldo_ven.container (
  id_container numeric PRIMARY KEY DEFAULT nextval('kaldo_ven.sq_container')
);
ALTER TABLE kaldo_ven.container
  ADD COLUMN IF NOT EXISTS sequencial_pedido      numeric,
  ADD COLUMN IF NOT EXISTS numero_container       varchar(30),
  ADD COLUMN IF NOT EXISTS faturamento_antecipado numeric;

-- Truck weighings: net = gross - tare; a weighing by loading place keeps a
-- partial gross weight.
ALTER TABLE kaldo_pec.pesagem
  ADD COLUMN IF NOT EXISTS pesagem_local_embarque numeric,
  ADD COLUMN IF NOT EXISTS peso_bruto_parcial     numeric;

CREATE TABLE IF NOT EXISTS kaldo_fro.tipo_frota (
  id_tipo_frota numeric PRIMARY KEY
);
ALTER TABLE kaldo_fro.tipo_frota
  ADD COLUMN IF NOT EXISTS descricao                  varchar(60),
  ADD COLUMN IF NOT EXISTS peso_maximo_frota_balancao numeric,
  ADD COLUMN IF NOT EXISTS peso_minimo_frota_balancao numeric;
ALTER TABLE kaldo_fro.veiculo ADD COLUMN IF NOT EXISTS id_tipo_frota numeric;

-- Companies and carriers are matched by CNPJ (`cgc`); mail settings of the
-- invoicing notices.
ALTER TABLE kaldo_fis.empresa
  ADD COLUMN IF NOT EXISTS cgc                           varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe    numeric,
  ADD COLUMN IF NOT EXISTS smtp                          varchar(100),
  ADD COLUMN IF NOT EXISTS pop3                          numeric,
  ADD COLUMN IF NOT EXISTS porta                         numeric,
  ADD COLUMN IF NOT EXISTS mail_faturamento_saida        varchar(100),
  ADD COLUMN IF NOT EXISTS senha_faturamento             varchar(100),
  ADD COLUMN IF NOT EXISTS possui_conexao_segura_ssl     numeric,
  ADD COLUMN IF NOT EXISTS utiliza_autenticacao_servidor numeric;
ALTER TABLE kaldo_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_entidade numeric,
  ADD COLUMN IF NOT EXISTS cgc         varchar(20);

-- Employees, their superiors and rights.
ALTER TABLE kaldo_rh.funcionario
  ADD COLUMN IF NOT EXISTS id_entidade                    numeric,
  ADD COLUMN IF NOT EXISTS libera_carregamento_divergente numeric,
  ADD COLUMN IF NOT EXISTS encerrar_item_expedicao        numeric,
  ADD COLUMN IF NOT EXISTS liberar_expedicao              numeric;
CREATE TABLE IF NOT EXISTS kaldo_rh.funcionario_subordinado (
  codigo_funcionario numeric,
  codigo_subordinado numeric
);
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_entidade_email START 900000;
CREATE TABLE IF NOT EXISTS kaldo_ven.entidade_email (
  id_entidade_email numeric PRIMARY KEY DEFAULT nextval('kaldo_ven.sq_entidade_email')
);
ALTER TABLE kaldo_ven.entidade_email
  ADD COLUMN IF NOT EXISTS id_entidade     numeric,
  ADD COLUMN IF NOT EXISTS email           varchar(200),
  ADD COLUMN IF NOT EXISTS tipo_mail       varchar(2),
  ADD COLUMN IF NOT EXISTS id_cliente_mail numeric;

-- Billing files of customers: the configured routine and the send requests.
CREATE TABLE IF NOT EXISTS kaldo_ven.arquivo_faturamento (
  id_arquivo_faturamento numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.arquivo_faturamento ADD COLUMN IF NOT EXISTS comando varchar(100);
ALTER TABLE kaldo_fin.cliente ADD COLUMN IF NOT EXISTS id_arquivo_faturamento numeric;
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_envio_arquivo_faturamento;
CREATE TABLE IF NOT EXISTS kaldo_ven.envio_arquivo_faturamento (
  id_envio_arquivo_faturamento numeric PRIMARY KEY DEFAULT nextval('kaldo_ven.sq_envio_arquivo_faturamento')
);
ALTER TABLE kaldo_ven.envio_arquivo_faturamento
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric,
  ADD COLUMN IF NOT EXISTS situacao_envio    numeric;

-- ICMS groups and the incoming notes with ICMS-ST retained.
ALTER TABLE kaldo_ven.produto ADD COLUMN IF NOT EXISTS sequencial_grupo_icms numeric;
CREATE TABLE IF NOT EXISTS kaldo_ven.item_grupo_icms (
  sequencial_item_grupo_icms numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS sequencial_grupo_icms       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric,
  ADD COLUMN IF NOT EXISTS destino                     numeric,
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria  varchar(3),
  ADD COLUMN IF NOT EXISTS calcula_icmsst_retido_ant   numeric;
CREATE TABLE IF NOT EXISTS kaldo_mat.estado (
  uf varchar(2) PRIMARY KEY
);
ALTER TABLE kaldo_mat.estado ADD COLUMN IF NOT EXISTS codigo_regiao_uf numeric;
ALTER TABLE kaldo_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE kaldo_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_material             numeric,
  ADD COLUMN IF NOT EXISTS quantidade                  numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido        numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido numeric;

ALTER TABLE kaldo.log_kaldo
  ADD COLUMN IF NOT EXISTS campo          varchar(100),
  ADD COLUMN IF NOT EXISTS valor_anterior varchar(4000),
  ADD COLUMN IF NOT EXISTS valor_atual    varchar(4000);

-- Notes of an invoice: the order a note was tied to by an advance invoice,
-- the collection kind, the number file of the electronic note and the
-- digitable line of its first boleto.
ALTER TABLE kaldo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_pedido_faturado numeric,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca        numeric;
CREATE TABLE IF NOT EXISTS kaldo_mat.arquivo_texto_nfe (
  sequencial_nota_saida numeric PRIMARY KEY,
  nfe                   text,
  data_criacao          timestamp(0),
  usuario_criacao       varchar(30)
);
ALTER TABLE kaldo_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS linha_digitavel varchar(60);
CREATE SEQUENCE IF NOT EXISTS kaldo_mat.sq_nota_saida START 900000;
CREATE SEQUENCE IF NOT EXISTS kaldo_nfe.sq_nota_fiscal START 900000;

-- The last note number per company and kind.
CREATE TABLE IF NOT EXISTS kaldo_mat.contador_numero_nfe (
  codigo_empresa numeric     NOT NULL,
  tipo           varchar(10) NOT NULL,
  ultimo_numero  numeric     NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_empresa, tipo)
);

-- Receivable and payable titles of the notes.
CREATE SEQUENCE IF NOT EXISTS kaldo_fin.sq_titulo_receber START 900000;
ALTER TABLE kaldo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS numero_titulo           varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_empresa          numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pedido       numeric,
  ADD COLUMN IF NOT EXISTS valor                   numeric,
  ADD COLUMN IF NOT EXISTS valor_icmsst_antecipado numeric,
  ADD COLUMN IF NOT EXISTS data_vencimento         timestamp(0),
  ADD COLUMN IF NOT EXISTS linha_digitavel         varchar(60);
CREATE TABLE IF NOT EXISTS kaldo_fin.titulo_pagar (
  sequencial_titulo_pagar numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS numero_titulo         varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;

-- Bank accounts: the collection types bound to them, their remittance kind
-- and our-number range.
CREATE TABLE IF NOT EXISTS kaldo_fin.agencia (
  codigo_banco   numeric,
  codigo_agencia varchar(10),
  PRIMARY KEY (codigo_banco, codigo_agencia)
);
ALTER TABLE kaldo_fin.banco
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto varchar(1),
  ADD COLUMN IF NOT EXISTS numero_boleto         numeric;
ALTER TABLE kaldo_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS codigo_banco         numeric,
  ADD COLUMN IF NOT EXISTS codigo_agencia       varchar(10),
  ADD COLUMN IF NOT EXISTS descricao            varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_remessa         varchar(2),
  ADD COLUMN IF NOT EXISTS numero_boleto        numeric,
  ADD COLUMN IF NOT EXISTS nosso_numero_ini     numeric,
  ADD COLUMN IF NOT EXISTS nosso_numero_fim     numeric,
  ADD COLUMN IF NOT EXISTS flag_mensagem        numeric,
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg numeric;
CREATE TABLE IF NOT EXISTS kaldo_fin.conta_corrente_especie (
  id_especie_cobranca       numeric,
  codigo_empresa            numeric,
  sequencial_conta_corrente numeric
);

-- Carcass distribution among buyers of a load list's orders.
CREATE TABLE IF NOT EXISTS kaldo_ven.distribuicao_marchant (
  id_distribuicao_marchant numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.distribuicao_marchant
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente    numeric;
CREATE TABLE IF NOT EXISTS kaldo_ven.distribuicao_marchant_item (
  id_distribuicao_marchant_item numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.distribuicao_marchant_item
  ADD COLUMN IF NOT EXISTS id_distribuicao_marchant numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto       numeric,
  ADD COLUMN IF NOT EXISTS quantidade               numeric,
  ADD COLUMN IF NOT EXISTS preco_unitario           numeric,
  ADD COLUMN IF NOT EXISTS peso_marchant            numeric;

-- Agents' names as the order list of a load list shows them.
CREATE TABLE IF NOT EXISTS kaldo_fin.representante (
  codigo_representante numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.representante ADD COLUMN IF NOT EXISTS razao_social varchar(100);
ALTER TABLE kaldo_ven.pedido ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
