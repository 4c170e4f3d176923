-- Receivable and payable titles of the notes.
CREATE SEQUENCE kaldo_fin.sq_titulo_receber START WITH 900000;

CREATE TABLE kaldo_fin.titulo_receber (
  sequencial_titulo_receber numeric NOT NULL,
  id_especie_cobranca numeric,
  codigo_banco numeric,
  sequencial_conta_corrente numeric,
  seq_conta_correspondente numeric,
  sequencial_nota_saida numeric,
  linha_digitavel varchar(60),
  codigo_cliente numeric,
  codigo_empresa_local numeric,
  numero_titulo varchar(30),
  data_vencimento timestamp(0),
  data_baixa timestamp(0),
  valor numeric,
  codigo_empresa numeric,
  sequencial_pedido numeric,
  valor_icmsst_antecipado numeric,
  data_emissao timestamp(0),
  data_vencimento_original timestamp(0),
  desconto numeric,
  data_desconto timestamp(0),
  mora_diaria numeric,
  parcela numeric,
  empresa_local numeric,
  codigo_representante numeric,
  codigo_indice numeric,
  multa numeric,
  numero_titulo_banco varchar(30),
  banco_correspondente numeric,
  supplier_codigo_autorizacao varchar(60),
  situacao_aprovacao varchar(1),
  linha_digitavel_boleto varchar(60),
  situacao varchar(1),  -- slip state: G generated, I printed
  CONSTRAINT titulo_receber_pkey PRIMARY KEY (sequencial_titulo_receber)
);
