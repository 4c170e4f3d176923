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
  utiliza_pedido_plataforma varchar(1),  -- '1': orders of the order platform may be grouped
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
  codigo_funcao_motorista numeric,
  utiliza_academico numeric,
  utiliza_empresa_local numeric,
  gera_doc_sequencial_bancario numeric,  -- 1: a bank settlement draws its movement key as document
  utiliza_leitor_cheque numeric,  -- 1: cheques come from a CMC-7 reader
  moeda_estrangeira1 numeric,
  moeda_estrangeira2 numeric,
  -- 1: the foreign "Liquidado" rows show the receipt currencies (the title editor's summary).
  conta_moeda_internacional numeric,
  aprovacao_pagamento numeric,
  recibo_titulo_pagar numeric,  -- 1: the payable titles browse offers payment receipts
  codigo_cooperativa numeric,
  controla_lucro_perda numeric,
  utiliza_emitente_titulo numeric,
  conta_corrente_titulo_receber numeric,
  filtra_agente_titulo_receber numeric,
  gerar_romaneio_pedido numeric,
  controla_numeracao_pedido numeric,
  -- order detail screen
  multi_tabela_app_pedido numeric,
  limite_itens_pedido numeric,
  total_itens_nota numeric,
  utiliza_tabela_preco numeric,  -- 1: item prices come from the price tables
  condicao_pagamento_vista numeric,  -- the cash condition priced for "CA" and "CO" tables
  valor_unitario_tabela_preco varchar(1),  -- "T": an overprice item's table value is the minimum price
  -- freight bills: title data for every bill, and the print routine
  gerar_titulo_frete_ctrc numeric,
  imprime_ctrc varchar(100),
  -- incoming taxes come from the rule tables from this date on (empty: not in use)
  inicio_imposto_entrada_auto timestamp(0),
  versao_estoque_comercial numeric,  -- 1: available stock, 2: less the open orders
  utiliza_comissao_pedido numeric,  -- 1: the commission is the order's, not proposed per item
  utiliza_exportacao numeric,  -- 0: export orders keep the items' export data
  ativa_nota_entrada_unificada numeric,
  -- incoming-invoice detail screen
  gerar_item_entrada numeric,  -- 1: the items tab derives a note's items from its tax lines
  data_sistema_custo_ne timestamp(0),  -- notes entered from this date use the cost distribution
  utiliza_objeto_custo_entrada numeric,  -- 1: the header shows the "Contábil" tab
  inicio_nova_dev_financeira timestamp(0),  -- returns entered from this date take a financial rule
  visualiza_numero_complemento numeric,  -- 1: the incoming header shows the complement number
  documento_nota_entrada numeric,  -- 1: the incoming header shows the document number
  compra_grade numeric,  -- 1: items come from the purchase grid, the material is not typed
  mascara_cpf varchar(30),
  utiliza_fechamento_fin_frete numeric,  -- 1: carriers with a plan get their freight titles from it
  inicio_fechamento_comissao timestamp(0),  -- incoming notes settle the agents' commission closings made from then on
  ini_fechamento_comissao_compra timestamp(0),  -- the same for the purchase commission and freight closings
  valida_situacao_ne_fechamento numeric,  -- 1: an NF-e closes only when authorised, its confirmation sent
  -- 2: the stock control version whose physical-reception divergences are never written off
  versao_controle_estoque numeric,
  insere_titulo_automatico_nf numeric,  -- 1: a note's prepared title is stored before its editor opens
  validar_cnpj_cpf numeric,  -- 1: a payment's payee CPF or CNPJ is checked before it is stored
  inicio_baixa_oc_fechamento timestamp(0),  -- notes entered from then on settle their purchase orders when closed, not at entry
  utiliza_material_fornecedor numeric DEFAULT 0,  -- 1: the incoming item's material search lists the supplier's codes
  imprime_recibo_pagar varchar(20)  -- the payable titles' receipt layout: "LAYOUT_B" to "LAYOUT_F"; anything else layout A
);
