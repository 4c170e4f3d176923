-- The boleto run: receivable titles with their collection kind, portfolio,
-- bank, accounts, agencies and instructions, the customers' billing data,
-- the stored boletos of each title and the credit-bureau items. Tables are
-- created with their key; columns are added one by one (other files may have
-- created the table first).

-- Method names ("METODO_E") do not fit the one-letter columns of the first files.
ALTER TABLE kaldo.config_kaldo
  ADD COLUMN IF NOT EXISTS calculo_multa varchar(20);
ALTER TABLE kaldo.config_kaldo ALTER COLUMN calculo_faturamento TYPE varchar(20);
ALTER TABLE kaldo.config_kaldo ALTER COLUMN calculo_mora TYPE varchar(20);

-- Postal codes with their city and state.
CREATE TABLE IF NOT EXISTS kaldo.cep (
  cep varchar(10) PRIMARY KEY
);
ALTER TABLE kaldo.cep
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf     varchar(2);

ALTER TABLE kaldo_fis.empresa
  ADD COLUMN IF NOT EXISTS cgc              varchar(20),
  ADD COLUMN IF NOT EXISTS numero           varchar(10),
  ADD COLUMN IF NOT EXISTS bairro           varchar(60),
  ADD COLUMN IF NOT EXISTS email_financeiro varchar(200);

ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto        numeric,
  ADD COLUMN IF NOT EXISTS taxa_adicional             numeric,
  ADD COLUMN IF NOT EXISTS desconto_abatimento_boleto numeric;

ALTER TABLE kaldo_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega numeric,
  ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx   varchar(200);

ALTER TABLE kaldo_rh.funcionario
  ADD COLUMN IF NOT EXISTS modo_emissao_documento_edoc varchar(1);   -- "V" opens instead of printing

ALTER TABLE kaldo_fin.cliente
  ADD COLUMN IF NOT EXISTS tipo_pessoa            varchar(1),
  ADD COLUMN IF NOT EXISTS numero                 varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                 varchar(60),
  ADD COLUMN IF NOT EXISTS cep                    varchar(10),
  ADD COLUMN IF NOT EXISTS endereco_cobranca      varchar(100),
  ADD COLUMN IF NOT EXISTS numero_cobranca        varchar(10),
  ADD COLUMN IF NOT EXISTS bairro_cobranca        varchar(60),
  ADD COLUMN IF NOT EXISTS cep_cobranca           varchar(10),
  ADD COLUMN IF NOT EXISTS utiliza_mora_diaria    numeric,
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric;

ALTER TABLE kaldo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS nota_saida        numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric,
  ADD COLUMN IF NOT EXISTS valor_total       numeric,
  ADD COLUMN IF NOT EXISTS data_emissao      timestamp(0);

ALTER TABLE kaldo_fin.banco
  ADD COLUMN IF NOT EXISTS nome                     varchar(100),
  ADD COLUMN IF NOT EXISTS numero_documento_boleto  varchar(1),   -- "P" order, "N" note, else the title
  ADD COLUMN IF NOT EXISTS local_pagamento          varchar(200),
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto    varchar(1),   -- "B" our-numbers per bank, else per account
  ADD COLUMN IF NOT EXISTS numero_boleto            numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco     varchar(20),
  ADD COLUMN IF NOT EXISTS digito_empresa_banco     varchar(2),
  ADD COLUMN IF NOT EXISTS observacao_boleto        text,
  ADD COLUMN IF NOT EXISTS html_boleto_cobrebemx    text;

ALTER TABLE kaldo_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS codigo_banco                   numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric,
  ADD COLUMN IF NOT EXISTS codigo_agencia                 varchar(10),
  ADD COLUMN IF NOT EXISTS nome                           varchar(100),
  ADD COLUMN IF NOT EXISTS id_tipo_conta                  varchar(5),
  ADD COLUMN IF NOT EXISTS tipo_remessa                   varchar(2),
  ADD COLUMN IF NOT EXISTS imprime_endereco_cedente       numeric,
  ADD COLUMN IF NOT EXISTS endereco                       varchar(100),
  ADD COLUMN IF NOT EXISTS numero                         varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                         varchar(60),
  ADD COLUMN IF NOT EXISTS cidade                         varchar(60),
  ADD COLUMN IF NOT EXISTS uf                             varchar(2),
  ADD COLUMN IF NOT EXISTS cep                            varchar(10),
  ADD COLUMN IF NOT EXISTS uso_banco_cobranca             varchar(10),
  ADD COLUMN IF NOT EXISTS imprime_digito_verificador     numeric,
  ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao      numeric,
  ADD COLUMN IF NOT EXISTS aceite_cobranca                varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco           varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_empresa_cobranca varchar(30),
  ADD COLUMN IF NOT EXISTS utiliza_cobrebemx              numeric,
  ADD COLUMN IF NOT EXISTS nome_beneficiario              varchar(100),
  ADD COLUMN IF NOT EXISTS nosso_numero_ini               numeric,
  ADD COLUMN IF NOT EXISTS nosso_numero_fim               numeric,
  ADD COLUMN IF NOT EXISTS numero_boleto                  numeric,
  ADD COLUMN IF NOT EXISTS prefixo_boleto                 varchar(10),
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg           numeric,
  ADD COLUMN IF NOT EXISTS flag_mensagem                  numeric,
  ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador  numeric,
  ADD COLUMN IF NOT EXISTS cip                            varchar(3),
  ADD COLUMN IF NOT EXISTS imprime_sacador_avalista       numeric,
  ADD COLUMN IF NOT EXISTS sacador_avalista               varchar(100),
  ADD COLUMN IF NOT EXISTS sacador_avalista_cnpj          varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_cedente                 varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente                 varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_impressao_plugboleto      numeric,
  ADD COLUMN IF NOT EXISTS boleto_responsabilidade        varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento      varchar(20),
  ADD COLUMN IF NOT EXISTS operacao_daycoval              varchar(10),
  ADD COLUMN IF NOT EXISTS posto_agencia                  varchar(5),
  ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto      numeric,
  ADD COLUMN IF NOT EXISTS observacao_boleto              text,
  ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis     numeric;

-- Agencies of each bank.
CREATE TABLE IF NOT EXISTS kaldo_fin.agencia (
  codigo_banco   numeric,
  codigo_agencia varchar(10),
  PRIMARY KEY (codigo_banco, codigo_agencia)
);
ALTER TABLE kaldo_fin.agencia
  ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
  ADD COLUMN IF NOT EXISTS nome           varchar(60);

-- Collection settings of an account kept apart (the stand-alone query reads them).
CREATE TABLE IF NOT EXISTS kaldo_fin.parametros_cobranca (
  sequencial_conta_corrente numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.parametros_cobranca
  ADD COLUMN IF NOT EXISTS operacao_daycoval       varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_cedente_daycoval varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente_daycoval varchar(2);

-- Portfolios of a bank.
CREATE TABLE IF NOT EXISTS kaldo_fin.carteira (
  codigo_banco numeric,
  carteira     varchar(10),
  PRIMARY KEY (codigo_banco, carteira)
);
ALTER TABLE kaldo_fin.carteira
  ADD COLUMN IF NOT EXISTS carteira_impressao     varchar(10),
  ADD COLUMN IF NOT EXISTS especie_boleto         varchar(5),
  ADD COLUMN IF NOT EXISTS tipo_cobranca_carteira numeric,
  ADD COLUMN IF NOT EXISTS dias_protesto          numeric;

-- Collection kinds: TIPO "CO" issues boletos.
CREATE TABLE IF NOT EXISTS kaldo_fin.especie_cobranca (
  id_especie_cobranca numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS descricao                    varchar(60),
  ADD COLUMN IF NOT EXISTS tipo                         varchar(2),
  ADD COLUMN IF NOT EXISTS carteira                     varchar(10),
  ADD COLUMN IF NOT EXISTS valor_minimo                 numeric,
  ADD COLUMN IF NOT EXISTS taxa_adicional               numeric,
  ADD COLUMN IF NOT EXISTS multa                        numeric,
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria       numeric,
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat     varchar(1),
  ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento numeric,
  ADD COLUMN IF NOT EXISTS tipo_identificador_boleto    numeric,
  ADD COLUMN IF NOT EXISTS cobranca_registrada          numeric;

ALTER TABLE kaldo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS numero_titulo               varchar(30),
  ADD COLUMN IF NOT EXISTS parcela                     numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa              numeric,
  ADD COLUMN IF NOT EXISTS empresa_local               numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente              numeric,
  ADD COLUMN IF NOT EXISTS codigo_representante        numeric,
  ADD COLUMN IF NOT EXISTS data_emissao                timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento             timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento_original    timestamp(0),
  ADD COLUMN IF NOT EXISTS data_baixa                  timestamp(0),
  ADD COLUMN IF NOT EXISTS valor                       numeric,
  ADD COLUMN IF NOT EXISTS codigo_indice               numeric,
  ADD COLUMN IF NOT EXISTS desconto                    numeric,
  ADD COLUMN IF NOT EXISTS data_desconto               timestamp(0),
  ADD COLUMN IF NOT EXISTS mora_diaria                 numeric,
  ADD COLUMN IF NOT EXISTS multa                       numeric,
  ADD COLUMN IF NOT EXISTS numero_titulo_banco         varchar(30),
  ADD COLUMN IF NOT EXISTS banco_correspondente        numeric,
  ADD COLUMN IF NOT EXISTS supplier_codigo_autorizacao varchar(60),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao          varchar(1),
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto      varchar(60);

ALTER TABLE kaldo_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_titulo
  ON kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_nota
  ON kaldo_fin.relacionamento_titulo_receber (sequencial_nota_saida);

-- Standing instruction of a customer.
CREATE TABLE IF NOT EXISTS kaldo_fin.instrucao_cliente (
  codigo_cliente numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.instrucao_cliente ADD COLUMN IF NOT EXISTS complemento varchar(200);

-- Collection instructions: which field they change ("A" abatement) and the
-- kind of complement ("N" numeric); what each bank does not send; the
-- instructions of a title (modification type "S" subtracts).
CREATE TABLE IF NOT EXISTS kaldo_fin.instrucao_cobranca (
  codigo_instrucao numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS descricao        varchar(60),
  ADD COLUMN IF NOT EXISTS campo_alterado   varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_complemento varchar(1);
CREATE TABLE IF NOT EXISTS kaldo_fin.instrucao_banco (
  codigo_banco     numeric,
  codigo_instrucao numeric,
  PRIMARY KEY (codigo_banco, codigo_instrucao)
);
ALTER TABLE kaldo_fin.instrucao_banco ADD COLUMN IF NOT EXISTS nao_enviar numeric;
CREATE TABLE IF NOT EXISTS kaldo_fin.instrucao_titulo (
  sequencial_titulo_receber numeric,
  codigo_instrucao          numeric,
  PRIMARY KEY (sequencial_titulo_receber, codigo_instrucao)
);
ALTER TABLE kaldo_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS complemento       varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_modificacao  varchar(1);

-- Generated boletos: one row per PDF; the newest is the title's current one.
CREATE SEQUENCE IF NOT EXISTS kaldo_fin.sq_titulo_receber_boleto START 1;
CREATE TABLE IF NOT EXISTS kaldo_fin.titulo_receber_boleto (
  id_titulo_receber_boleto numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.titulo_receber_boleto
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric,
  ADD COLUMN IF NOT EXISTS nome_arquivo              varchar(200),
  ADD COLUMN IF NOT EXISTS boleto_impresso           bytea,
  ADD COLUMN IF NOT EXISTS usuario_criacao           varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao              timestamp(0),
  ADD COLUMN IF NOT EXISTS origem                    varchar(1),
  ADD COLUMN IF NOT EXISTS valor_boleto              numeric,
  ADD COLUMN IF NOT EXISTS linha_instrucao_1         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_2         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_3         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_4         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_5         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_6         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_7         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_8         varchar(70),
  ADD COLUMN IF NOT EXISTS mensagem_completa         text,
  ADD COLUMN IF NOT EXISTS justificativa             varchar(500);
CREATE INDEX IF NOT EXISTS titulo_receber_boleto_titulo
  ON kaldo_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao);

-- Credit-bureau (Serasa PEFIN) items with their own boleto.
CREATE TABLE IF NOT EXISTS kaldo_fin.serasa_pefin_item (
  id_serasa_pefin_item numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.serasa_pefin_item
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric,
  ADD COLUMN IF NOT EXISTS boleto_impresso           bytea,
  ADD COLUMN IF NOT EXISTS nome_arquivo              varchar(200),
  ADD COLUMN IF NOT EXISTS linha_digitavel           varchar(60),
  ADD COLUMN IF NOT EXISTS linha_instrucao_1         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_2         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_3         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_4         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_5         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_6         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_7         varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_8         varchar(70),
  ADD COLUMN IF NOT EXISTS local_pagamento           varchar(70);

-- Companies each user may see (the duplicata print reads them).
CREATE TABLE IF NOT EXISTS kaldo.empresas_permitidas_dados (
  usuario        varchar(30),
  codigo_empresa numeric
);
CREATE OR REPLACE VIEW kaldo.empresas_permitidas AS
  SELECT codigo_empresa FROM kaldo.empresas_permitidas_dados WHERE usuario = upper(session_user);

-- The collection type of a note without an order ("CA": duplicata, no boleto).
ALTER TABLE kaldo_mat.nota_saida ADD COLUMN IF NOT EXISTS tipo_cobranca varchar(2);
