-- KALDO_FIS: companies. The password of the invoicing mailbox
-- (mail_faturamento_saida) is no column here: every application role reads
-- this table, so it is an installation setting of the user's private settings
-- file (Software\Kaldo\Email\Senha, value Empresa<code>).
CREATE TABLE kaldo_fis.empresa (
  codigo_empresa numeric NOT NULL,
  razao_social varchar(100),
  ramo_atividade varchar(10),
  logotipo bytea,
  cgc varchar(20),
  uf varchar(2),
  cidade varchar(60),
  tipo_pessoa varchar(1),
  codigo_pais numeric,
  cnpj varchar(20),
  inscricao_estadual varchar(20),
  telefone varchar(20),
  fax varchar(20),
  endereco varchar(100),
  cep varchar(10),
  identificacao_ambiente_nfe numeric,
  smtp varchar(100),
  pop3 numeric,
  porta numeric,
  mail_faturamento_saida varchar(100),
  possui_conexao_segura_ssl numeric,
  utiliza_autenticacao_servidor numeric,
  codigo_municipio varchar(7),
  regime_tributario numeric,
  sif varchar(10),
  home_page varchar(100),
  nome_fantasia varchar(100),
  inscricao_municipal varchar(20),
  cnae varchar(10),
  fone varchar(20),
  numero varchar(10),
  bairro varchar(60),
  email_financeiro varchar(200),
  codigo_indice numeric,
  codigo_historico_recebimento numeric,  -- bank history of a bank settlement
  estabelecimento_origem varchar(100),
  incide_ipi numeric,  -- 1: IPI is charged on the company's sales
  -- the company's country (KALDO_FIS.PAIS.ID_PAIS) and its PIS/COFINS base deductions
  id_pais numeric,
  deduz_icms_pis numeric,
  deduz_icms_cofins numeric,
  deduz_fecp_base_pis numeric,
  deduz_fecp_base_cofins numeric,
  -- its default PIS/COFINS rates, non-cumulative and cumulative
  aliq_pis_nao_cumulativo numeric,
  aliq_cofins_nao_cumulativo numeric,
  aliq_pis_cumulativo numeric,
  aliq_cofins_cumulativo numeric,
  codigo_objeto_custo numeric,  -- the cost object of the company's own expenses
  incidencia_trib_pis_cofins numeric,  -- 1 (or none): non-cumulative PIS/COFINS, else cumulative
  exige_beneficio_fiscal_icms numeric,  -- 1: an incoming ICMS relief needs the company's benefit for the CST
  CONSTRAINT empresa_pkey PRIMARY KEY (codigo_empresa)
);
