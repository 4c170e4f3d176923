CREATE TABLE kaldo_mat.fornecedor (
  codigo_fornecedor numeric NOT NULL,
  id_entidade numeric,
  razao_social varchar(100),
  tipo_pessoa varchar(1),
  cgc varchar(20),
  inscricao_estadual varchar(20),
  endereco varchar(100),
  numero varchar(10),
  bairro varchar(60),
  cidade varchar(60),
  uf varchar(2),
  cep varchar(10),
  fone varchar(20),
  cgc_matriz varchar(20),
  forma_calculo_difal varchar(1),
  natureza_estabelecimento numeric,
  liminar_excluir_icms_base_pis numeric,
  situacao varchar(1),  -- "I" inactive
  nome_fantasia varchar(100),
  -- The supplier's own bank account for electronic payments.
  codigo_banco numeric,
  codigo_agencia varchar(10),
  digito_agencia varchar(2),
  conta_corrente_fornecedor varchar(20),
  digito_conta_corrente varchar(2),
  tipo_conta varchar(2),  -- "2" savings, else current account
  tipo_chave varchar(2),  -- PIX key type: "01" phone ... "04" random key
  chave_pix varchar(100),
  bloqueado numeric DEFAULT 0,
  -- the supplier's salesperson, printed on the payment protocol of its titles
  nome_vendedor varchar(100),
  codigo_empenho numeric,  -- the commitment the supplier's titles take
  previdencia_sobre_receita_bru numeric,  -- 1: pays the social-security contribution on gross revenue
  CONSTRAINT fornecedor_pkey PRIMARY KEY (codigo_fornecedor)
);
COMMENT ON COLUMN kaldo_mat.fornecedor.bloqueado IS 'Ours: 1 marks a supplier blocked for payments; kaldo_mat.situacao_fornecedor then gives "B".';
