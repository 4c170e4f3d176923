-- NF-e text for the outside emitter: the company's emitter settings, the text
-- kept per note, the postal codes' towns and the towns' IBGE codes.
ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS pasta_destino_nfe           varchar(500),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe  numeric,
  ADD COLUMN IF NOT EXISTS ip_nfe                      varchar(100),
  ADD COLUMN IF NOT EXISTS porta_nfe                   numeric,
  ADD COLUMN IF NOT EXISTS tipo_emissor                numeric,      -- 1 own web page, 2 text files
  ADD COLUMN IF NOT EXISTS imprime_danfe_conferencia   numeric,
  ADD COLUMN IF NOT EXISTS versao_xml_nfe              varchar(10),
  ADD COLUMN IF NOT EXISTS formato_impressao_danfe     numeric,
  ADD COLUMN IF NOT EXISTS versao_processo_emissao_nfe varchar(20),
  ADD COLUMN IF NOT EXISTS exibe_valor_frete_nfe       numeric,
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_saida        numeric,
  ADD COLUMN IF NOT EXISTS casa_decimal_peso_nfe       numeric;

-- One text per note, replaced on every run.
CREATE TABLE IF NOT EXISTS kaldo_mat.arquivo_texto_nfe (
  sequencial_nota_saida numeric PRIMARY KEY,
  nfe                   text,
  data_criacao          timestamp(0),
  usuario_criacao       varchar(30)
);
CREATE TABLE IF NOT EXISTS kaldo_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada numeric PRIMARY KEY,
  nfe                     text,
  data_criacao            timestamp(0),
  usuario_criacao         varchar(30)
);

ALTER TABLE kaldo_fin.cep ADD COLUMN IF NOT EXISTS codigo_cidade numeric;
ALTER TABLE kaldo_fin.cidade ADD COLUMN IF NOT EXISTS codigo_municipio_ibge varchar(7);
ALTER TABLE kaldo_fis.empresa
  ADD COLUMN IF NOT EXISTS nome_fantasia       varchar(100),
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20),
  ADD COLUMN IF NOT EXISTS cnae                varchar(10),
  ADD COLUMN IF NOT EXISTS fone                varchar(20);

-- The item's taxes as the text reads them.
ALTER TABLE kaldo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms   numeric,
  ADD COLUMN IF NOT EXISTS modalidade_icms            numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_icms          numeric,
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe          numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_nfe             numeric,
  ADD COLUMN IF NOT EXISTS modalidade_icms_st         numeric,
  ADD COLUMN IF NOT EXISTS aliquota_reducao           numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st       numeric,
  ADD COLUMN IF NOT EXISTS aliquota_icms_st           numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_st              numeric,
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi    numeric,
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe              numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_ipi           numeric,
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe           numeric,
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis    numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_pis           numeric,
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis    numeric,
  ADD COLUMN IF NOT EXISTS valor_pis_nfe              numeric,
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_cofins        numeric,
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric,
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe           numeric,
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida      varchar(6),
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida        varchar(1),
  ADD COLUMN IF NOT EXISTS desconto                   numeric;
ALTER TABLE kaldo_ven.entidade ADD COLUMN IF NOT EXISTS codigo_pais numeric;
ALTER TABLE kaldo_fis.pais
  ADD COLUMN IF NOT EXISTS codigo_bacen numeric,
  ADD COLUMN IF NOT EXISTS descricao    varchar(60);
ALTER TABLE kaldo.config_kaldo ADD COLUMN IF NOT EXISTS recupera_ipi numeric;


-- The payment condition's kind: 0 cash, 1 instalments, 2 other (indPag).
ALTER TABLE kaldo_ven.condicao_pagamento ADD COLUMN IF NOT EXISTS tipo_condicao numeric;
-- The freight ICMS sentence of the remarks.
ALTER TABLE kaldo_ven.parametros ADD COLUMN IF NOT EXISTS imprime_icms_frete_nota numeric;
-- A remark of an ICMS group rule, written into the notes it applies to.
ALTER TABLE kaldo_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS observacao text;

-- Plants whose notes name the producer and its SIF: the company's CNPJ
-- digits, and the producer's name where it is not the company's own.
CREATE TABLE IF NOT EXISTS kaldo_ven.nfe_produtor_planta (
  cnpj          varchar(14) PRIMARY KEY,
  nome_produtor varchar(100)
);

-- Rural properties of the agricultural line of business: a note may name
-- the property that receives the goods.
CREATE TABLE IF NOT EXISTS kaldo_agr.propriedade_rural (
  id_propriedade_rural numeric PRIMARY KEY,
  id_entidade          numeric,
  nome                 varchar(100),
  inscricao_estadual   varchar(20),
  endereco             varchar(100),
  cidade               varchar(60),
  uf                   varchar(2),
  cep                  varchar(10),
  fone                 varchar(20)
);
ALTER TABLE kaldo_mat.nota_saida ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric;

-- Prices of price lists by product (the fiscal price list of the
-- configuration's TABELA_PAUTA among them).
CREATE TABLE IF NOT EXISTS kaldo_ven.item_preco (
  sequencial_tabela_preco numeric NOT NULL,
  sequencial_produto      numeric NOT NULL,
  preco                   numeric,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);
