-- The one-row global configuration, one column per setting.
CREATE TABLE kaldo.config_kaldo (
  ativa_log_auditoria numeric,
  codigo_pais_empresa numeric,
  moeda_nacional numeric,
  forma_faturamento varchar(1),
  imprime_nota_saida varchar(100),
  imprime_duplicata varchar(100),
  imprime_certificado_inspecao varchar(100),
  imprime_guia_transito varchar(100),
  calculo_faturamento varchar(20),
  calculo_mora varchar(20),
  utiliza_liberacao_romaneio numeric,
  utiliza_pedido_balcao numeric,
  mascara_cnpj varchar(30),
  metodo_expedicao varchar(10),
  utiliza_replicacao_dados varchar(1),
  controla_formulario numeric,
  faturamento_manual numeric,
  exportacao_frete numeric,
  tabela_pauta numeric,
  recupera_ipi numeric,
  calculo_multa varchar(20),
  impressao_vencimento_fat varchar(1),
  plano_contas_unificado numeric,
  -- The employees' function code of the drivers a manifest can include.
  codigo_funcao_motorista numeric
);
