-- The invoiced-notes screen and the print interface its layouts read: the
-- notes of a load list with their orders, customers, carriers, categories,
-- billing species, titles, items and batches, discounts, ICMS groups, the
-- note's taxation rows, freight prices, fiscal price lists and the NF-e
-- number counters. Tables are created with their key; columns are added one
-- by one (other files may have created the table first).

ALTER TABLE kaldo.config_kaldo
  ADD COLUMN IF NOT EXISTS controla_formulario numeric,
  ADD COLUMN IF NOT EXISTS faturamento_manual  numeric,
  ADD COLUMN IF NOT EXISTS exportacao_frete    numeric,
  ADD COLUMN IF NOT EXISTS tabela_pauta        numeric;

ALTER TABLE kaldo_fis.empresa
  ADD COLUMN IF NOT EXISTS cgc varchar(20),
  ADD COLUMN IF NOT EXISTS sif varchar(10),
  ADD COLUMN IF NOT EXISTS uf  varchar(2);

ALTER TABLE kaldo_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_nota_saida numeric,
  ADD COLUMN IF NOT EXISTS cancelar_pedido    numeric;

ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_frete_nota          numeric,
  ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal         numeric,
  ADD COLUMN IF NOT EXISTS percentual_base             numeric,
  ADD COLUMN IF NOT EXISTS serie                       varchar(3),
  ADD COLUMN IF NOT EXISTS imprime_tipo_nota           numeric,
  ADD COLUMN IF NOT EXISTS imprime_ipi_nota            numeric,
  ADD COLUMN IF NOT EXISTS desconto_frete_item         numeric,
  ADD COLUMN IF NOT EXISTS cfop_frete_de               varchar(10),
  ADD COLUMN IF NOT EXISTS cfop_frete_fe               varchar(10),
  ADD COLUMN IF NOT EXISTS fornecedor_frete            numeric,
  ADD COLUMN IF NOT EXISTS travar_fat_valor_divergente numeric,
  ADD COLUMN IF NOT EXISTS utiliza_nfe                 numeric,
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe  numeric,
  ADD COLUMN IF NOT EXISTS tipo_emissor                numeric,
  ADD COLUMN IF NOT EXISTS observacao_local_entrega    varchar(200);

-- Cities of customers and freight destinations.
CREATE TABLE IF NOT EXISTS kaldo_fin.cidade (
  codigo_cidade numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.cidade
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS uf   varchar(2);

ALTER TABLE kaldo_ven.entidade
  ADD COLUMN IF NOT EXISTS nome          varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_entidade varchar(1);

ALTER TABLE kaldo_fin.cliente
  ADD COLUMN IF NOT EXISTS nome_cliente             varchar(100),
  ADD COLUMN IF NOT EXISTS nome_fantazia            varchar(100),
  ADD COLUMN IF NOT EXISTS numero                   varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                   varchar(60),
  ADD COLUMN IF NOT EXISTS cgc                      varchar(20),
  ADD COLUMN IF NOT EXISTS e_mail                   varchar(100),
  ADD COLUMN IF NOT EXISTS fone                     varchar(20),
  ADD COLUMN IF NOT EXISTS fax                      varchar(20),
  ADD COLUMN IF NOT EXISTS cep                      varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_cidade            numeric,
  ADD COLUMN IF NOT EXISTS caixa_postal             varchar(10),
  ADD COLUMN IF NOT EXISTS endereco_cobranca        varchar(100),
  ADD COLUMN IF NOT EXISTS numero_cobranca          varchar(10),
  ADD COLUMN IF NOT EXISTS bairro_cobranca          varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_cidade_cobranca   numeric,
  ADD COLUMN IF NOT EXISTS uf_cobranca              varchar(2),
  ADD COLUMN IF NOT EXISTS cep_cobranca             varchar(10),
  ADD COLUMN IF NOT EXISTS e_mail_cobranca          varchar(100),
  ADD COLUMN IF NOT EXISTS fone_cobranca            varchar(20),
  ADD COLUMN IF NOT EXISTS fax_cobranca             varchar(20),
  ADD COLUMN IF NOT EXISTS caixa_postal_cobranca    varchar(10),
  ADD COLUMN IF NOT EXISTS tipo_pessoa              varchar(1),
  ADD COLUMN IF NOT EXISTS cgc_matriz               varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil    varchar(20),
  ADD COLUMN IF NOT EXISTS suframa                  varchar(20),
  ADD COLUMN IF NOT EXISTS data_validade_suframa    timestamp(0),
  ADD COLUMN IF NOT EXISTS limite_credito           numeric,
  ADD COLUMN IF NOT EXISTS ponto_referencia         varchar(100),
  ADD COLUMN IF NOT EXISTS ramo_atividade           varchar(10),
  ADD COLUMN IF NOT EXISTS sequencial_modelo_rotulo numeric,
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_tipo_cliente  numeric;

ALTER TABLE kaldo_ven.transportadora
  ADD COLUMN IF NOT EXISTS tipo_pessoa        varchar(1),
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS cep                varchar(10),
  ADD COLUMN IF NOT EXISTS cgc                varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS fone               varchar(20),
  ADD COLUMN IF NOT EXISTS fax                varchar(20);

ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS embarcacao      varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_transporte varchar(1);

ALTER TABLE kaldo_ven.representante
  ADD COLUMN IF NOT EXISTS fantasia varchar(60),
  ADD COLUMN IF NOT EXISTS fone     varchar(20);

CREATE TABLE IF NOT EXISTS kaldo_ven.condicao_pagamento (
  sequencial_condicao_pagamento numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.condicao_pagamento
  ADD COLUMN IF NOT EXISTS descricao       varchar(60),
  ADD COLUMN IF NOT EXISTS prazo_pagamento varchar(60);
-- Instalments of a payment condition: days after emission and share of the value.
CREATE TABLE IF NOT EXISTS kaldo_ven.item_condicao_pagamento (
  sequencial_item_condicao numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_condicao_pagamento
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric,
  ADD COLUMN IF NOT EXISTS dias                          numeric,
  ADD COLUMN IF NOT EXISTS percentual                    numeric;

CREATE TABLE IF NOT EXISTS kaldo_ven.tipo_cliente (
  sequencial_tipo_cliente numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.tipo_cliente ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS kaldo_ven.local_entrega (
  sequencial_local_entrega numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.local_entrega
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS endereco  varchar(100),
  ADD COLUMN IF NOT EXISTS bairro    varchar(60),
  ADD COLUMN IF NOT EXISTS cidade    varchar(60),
  ADD COLUMN IF NOT EXISTS cep       varchar(10),
  ADD COLUMN IF NOT EXISTS uf        varchar(2),
  ADD COLUMN IF NOT EXISTS filial    varchar(60);

CREATE TABLE IF NOT EXISTS kaldo_fin.especie_cobranca (
  id_especie_cobranca numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS descricao                varchar(60),
  ADD COLUMN IF NOT EXISTS tipo                     varchar(2),
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);

ALTER TABLE kaldo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS descricao                varchar(60),
  ADD COLUMN IF NOT EXISTS operacao                 varchar(1),
  ADD COLUMN IF NOT EXISTS serie                    varchar(3),
  ADD COLUMN IF NOT EXISTS especie                  varchar(5),
  ADD COLUMN IF NOT EXISTS tipo                     varchar(1),
  ADD COLUMN IF NOT EXISTS destaca_icms             numeric,
  ADD COLUMN IF NOT EXISTS calcula_frete            numeric,
  ADD COLUMN IF NOT EXISTS categoria_serosa         numeric,
  ADD COLUMN IF NOT EXISTS calcula_icms_sobre_frete numeric,
  ADD COLUMN IF NOT EXISTS valida_suframa           numeric,
  ADD COLUMN IF NOT EXISTS vencimento_nota          varchar(1);

ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS mercado                       varchar(1),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca           numeric,
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric,
  ADD COLUMN IF NOT EXISTS pedido_cliente                varchar(30),
  ADD COLUMN IF NOT EXISTS observacao_corpo_nota         text,
  ADD COLUMN IF NOT EXISTS desconto_promocional          numeric,
  ADD COLUMN IF NOT EXISTS desconto_concedido            numeric,
  ADD COLUMN IF NOT EXISTS sequencial_redespacho         numeric,
  ADD COLUMN IF NOT EXISTS valor_frete                   numeric,
  ADD COLUMN IF NOT EXISTS desconto_duplicata            numeric,
  ADD COLUMN IF NOT EXISTS data_pedido                   timestamp(0),
  ADD COLUMN IF NOT EXISTS venda_orgao_publico           numeric,
  ADD COLUMN IF NOT EXISTS data_impressao_nota           timestamp(0);

ALTER TABLE kaldo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS nota_saida                    numeric,
  ADD COLUMN IF NOT EXISTS codigo_fornecedor             numeric,
  ADD COLUMN IF NOT EXISTS especie                       varchar(5),
  ADD COLUMN IF NOT EXISTS serie                         varchar(3),
  ADD COLUMN IF NOT EXISTS data_emissao                  timestamp(0),
  ADD COLUMN IF NOT EXISTS total_produtos                numeric,
  ADD COLUMN IF NOT EXISTS observacoes                   text,
  ADD COLUMN IF NOT EXISTS desconto                      numeric,
  ADD COLUMN IF NOT EXISTS frete                         numeric,
  ADD COLUMN IF NOT EXISTS despesas_acessorias           numeric,
  ADD COLUMN IF NOT EXISTS observacoes_livros_fiscais    text,
  ADD COLUMN IF NOT EXISTS observacoes_corpo             text,
  ADD COLUMN IF NOT EXISTS observacoes_adicionais        text,
  ADD COLUMN IF NOT EXISTS quantidade_volumes            numeric,
  ADD COLUMN IF NOT EXISTS especie_volumes               varchar(30),
  ADD COLUMN IF NOT EXISTS marca                         varchar(30),
  ADD COLUMN IF NOT EXISTS prorrogacao_vencimento        numeric,
  ADD COLUMN IF NOT EXISTS desconto_valor                numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_frete              numeric,
  ADD COLUMN IF NOT EXISTS tipo_frete                    varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_lancamento         numeric,
  ADD COLUMN IF NOT EXISTS peso_bruto                    numeric,
  ADD COLUMN IF NOT EXISTS peso_liquido                  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido   numeric,
  ADD COLUMN IF NOT EXISTS selo_fiscal                   varchar(20),
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric,
  ADD COLUMN IF NOT EXISTS aliquota_frete                numeric,
  ADD COLUMN IF NOT EXISTS selo_fiscal_numero            varchar(10),
  ADD COLUMN IF NOT EXISTS selo_fiscal_digito            varchar(2),
  ADD COLUMN IF NOT EXISTS selo_fiscal_serie             varchar(5),
  ADD COLUMN IF NOT EXISTS base_icms                     numeric,
  ADD COLUMN IF NOT EXISTS imposto_icms                  numeric,
  ADD COLUMN IF NOT EXISTS valor_total_ipi               numeric;

-- Discount lines of a note: type ES, SF (SUFRAMA ICMS), IC (waived ICMS),
-- SP and SC (SUFRAMA PIS and Cofins), PR (promotional) and others.
CREATE TABLE IF NOT EXISTS kaldo_mat.nota_saida_desconto (
  sequencial_nota_saida_desconto numeric PRIMARY KEY
);
ALTER TABLE kaldo_mat.nota_saida_desconto
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric,
  ADD COLUMN IF NOT EXISTS tipo                  varchar(2),
  ADD COLUMN IF NOT EXISTS percentual            numeric,
  ADD COLUMN IF NOT EXISTS valor                 numeric;
CREATE INDEX IF NOT EXISTS nota_saida_desconto_nota ON kaldo_mat.nota_saida_desconto (sequencial_nota_saida);

-- Fiscal classification of products (NCM and IPI).
CREATE TABLE IF NOT EXISTS kaldo_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS codigo_classificacao varchar(10),
  ADD COLUMN IF NOT EXISTS classificacao_fiscal varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_ncm           varchar(10),
  ADD COLUMN IF NOT EXISTS aliquota_ipi         numeric;

-- ICMS groups: per group, order category and destination state, the tax
-- situation, rate, reduction, substitution factors and the printed remark.
CREATE TABLE IF NOT EXISTS kaldo_fis.grupo_icms (
  id_grupo_icms_regra numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.grupo_icms
  ADD COLUMN IF NOT EXISTS id_grupo_icms               numeric,
  ADD COLUMN IF NOT EXISTS codigo_grupo                varchar(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric,
  ADD COLUMN IF NOT EXISTS uf_destino                  varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria  varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms               numeric,
  ADD COLUMN IF NOT EXISTS reducao_icms                numeric,
  ADD COLUMN IF NOT EXISTS substituicao                numeric,
  ADD COLUMN IF NOT EXISTS margem_substituicao         numeric,
  ADD COLUMN IF NOT EXISTS reducao_substituicao        numeric,
  ADD COLUMN IF NOT EXISTS anulacao_proporcional       numeric,
  ADD COLUMN IF NOT EXISTS icms_interno                numeric,
  ADD COLUMN IF NOT EXISTS observacao                  varchar(600);

ALTER TABLE kaldo_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_produto                varchar(20),
  ADD COLUMN IF NOT EXISTS descricao_faturamento         varchar(100),
  ADD COLUMN IF NOT EXISTS descricao_exportacao          varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_frete                    varchar(1),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal       numeric,
  ADD COLUMN IF NOT EXISTS id_grupo_icms                 numeric,
  ADD COLUMN IF NOT EXISTS peso_embalagem                numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto_unidade    numeric,
  ADD COLUMN IF NOT EXISTS substituicao_pis_cofins       numeric,
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida         varchar(6),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida_faturam varchar(6),
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida           varchar(1);

-- Items of an outgoing note and their batches.
CREATE TABLE IF NOT EXISTS kaldo_ven.item_saida_produto (
  sequencial_item_saida_produto numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto     numeric,
  ADD COLUMN IF NOT EXISTS quantidade             numeric,
  ADD COLUMN IF NOT EXISTS valor_unitario         numeric,
  ADD COLUMN IF NOT EXISTS peso                   numeric,
  ADD COLUMN IF NOT EXISTS valor_ipi              numeric,
  ADD COLUMN IF NOT EXISTS aliquota_ipi           numeric,
  ADD COLUMN IF NOT EXISTS desconto_item          numeric,
  ADD COLUMN IF NOT EXISTS aliquota_frete         numeric,
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric;
CREATE INDEX IF NOT EXISTS item_saida_produto_nota ON kaldo_ven.item_saida_produto (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS kaldo_ven.item_saida_produto_lote (
  sequencial_item_saida_lote numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_saida_produto_lote
  ADD COLUMN IF NOT EXISTS sequencial_item_saida_produto numeric,
  ADD COLUMN IF NOT EXISTS peso                          numeric,
  ADD COLUMN IF NOT EXISTS lote                          varchar(30);

ALTER TABLE kaldo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS distribuido           numeric,
  ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric;

ALTER TABLE kaldo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS numero_titulo            varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_cliente           numeric,
  ADD COLUMN IF NOT EXISTS data_emissao             timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento          timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento_original timestamp(0),
  ADD COLUMN IF NOT EXISTS valor                    numeric,
  ADD COLUMN IF NOT EXISTS desconto                 numeric,
  ADD COLUMN IF NOT EXISTS data_desconto            timestamp(0),
  ADD COLUMN IF NOT EXISTS mora_diaria              numeric;

ALTER TABLE kaldo_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_pedido   numeric,
  ADD COLUMN IF NOT EXISTS titulo_adiantamento numeric DEFAULT 0;

-- Freight bills handed over per note.
CREATE TABLE IF NOT EXISTS kaldo_pec.frete_ctrc (
  id_frete_ctrc numeric PRIMARY KEY
);
ALTER TABLE kaldo_pec.frete_ctrc ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;

-- Freight prices of a company per destination city and freight kind.
CREATE TABLE IF NOT EXISTS kaldo_pec.preco_frete (
  id_preco_frete numeric PRIMARY KEY
);
ALTER TABLE kaldo_pec.preco_frete
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
  ADD COLUMN IF NOT EXISTS codigo_cidade  numeric,
  ADD COLUMN IF NOT EXISTS tipo_frete     varchar(1),
  ADD COLUMN IF NOT EXISTS valor          numeric;

-- Product prices of a price table (the fiscal price list among them).
CREATE TABLE IF NOT EXISTS kaldo_ven.item_tabela_preco (
  id_item_tabela_preco numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_tabela_preco
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto      numeric,
  ADD COLUMN IF NOT EXISTS preco                   numeric;

-- The note's taxation rows: tax type 1 ICMS; taxation type 1 own operation,
-- 2 tax substitution.
CREATE TABLE IF NOT EXISTS kaldo_fis.tributacao_saida (
  id_tributacao_saida numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.tributacao_saida
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida    numeric,
  ADD COLUMN IF NOT EXISTS tipo_imposto             numeric,
  ADD COLUMN IF NOT EXISTS tipo_tributacao          numeric,
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric,
  ADD COLUMN IF NOT EXISTS base                     numeric,
  ADD COLUMN IF NOT EXISTS aliquota                 numeric,
  ADD COLUMN IF NOT EXISTS valor                    numeric,
  ADD COLUMN IF NOT EXISTS observacao               varchar(200);
CREATE INDEX IF NOT EXISTS tributacao_saida_nota ON kaldo_fis.tributacao_saida (sequencial_nota_saida);

ALTER TABLE kaldo_mat.natureza_operacao ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- Entity current-account rows of a note (their document is the note number).
CREATE TABLE IF NOT EXISTS kaldo_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric,
  ADD COLUMN IF NOT EXISTS documento             varchar(20);

-- The NF-e numbers of each company and kind ("NS" outgoing notes).
CREATE TABLE IF NOT EXISTS kaldo_mat.contador_numero_nfe (
  codigo_empresa numeric     NOT NULL,
  tipo           varchar(2)  NOT NULL,
  ultimo_numero  numeric     NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_empresa, tipo)
);
