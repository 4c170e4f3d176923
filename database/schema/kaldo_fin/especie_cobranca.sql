-- Receivables and post-dated cheques the overdue-customer check reads.
-- Collection kinds: TIPO "CO" issues boletos.
CREATE TABLE kaldo_fin.especie_cobranca (
  id_especie_cobranca numeric NOT NULL,
  tipo varchar(2),
  descricao varchar(60),
  impressao_vencimento_fat varchar(1),
  carteira varchar(10),
  valor_minimo numeric,
  taxa_adicional numeric,
  multa numeric,
  percentual_mora_diaria numeric,
  codigo_banco numeric,  -- the bank a "CO" kind collects through
  nao_emite_boleto_faturamento numeric,
  tipo_identificador_boleto numeric,
  cobranca_registrada numeric,
  sequencial_especie_titulo numeric,
  codigo_empenho numeric,
  -- Card checkout: TIPO_INTEGRACAO_API 1 marks the checkout, at the
  -- integration API ID_INTEGRACAO_API; the pre-authorisation surcharge in
  -- percent; the e-mail template of the payment link.
  tipo_integracao_api numeric,
  id_integracao_api numeric,
  prec_acresc_pre_autorizado numeric,
  id_auto_texto_integracao numeric,
  valida_minimo_parcelas numeric,
  valor_minimo_parcela numeric,
  -- 1: the bank is told electronically (the return instructions depend on it).
  cobranca_eletronica numeric,
  CONSTRAINT especie_cobranca_pkey PRIMARY KEY (id_especie_cobranca)
);
