-- Categories of incoming notes: one that moves no stock needs the movement
-- that reverses it.
CREATE TABLE kaldo_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric NOT NULL,
  descricao varchar(60),
  atualiza_estoque_entrada varchar(1),
  tipo_movimentacao_cancelamento numeric,
  id_modelo_documento_efd numeric,
  id_layout_nota_fiscal numeric,
  -- order detail screen
  solicitar_boletim_ocorrencia numeric,
  -- XML import: 1 a customer's return, 1 a service category
  devolucao numeric DEFAULT 0,
  servicos numeric DEFAULT 0,
  -- incoming-invoice list and header record
  utiliza_permissao_usuario numeric DEFAULT 0,
  frete numeric DEFAULT 0,
  imprime_nota_devolucao numeric DEFAULT 0,
  obrigatorio_titulo_pagar numeric,
  registro_88_grf numeric,
  credito_ciap numeric,
  livro_fiscal numeric,
  contabilizar numeric,
  importacao numeric,
  exige_ordem_compra_animais numeric,
  exige_os_mnt_aplicacao_direta numeric,
  nota_complemento numeric,
  realizar_apontamento_ret_rem numeric,
  ativa numeric DEFAULT 1,
  solicita_numero_recepcao numeric DEFAULT 0,
  possui_recepcao_fisica numeric DEFAULT 0,
  validar_emissao_ordem_compra numeric DEFAULT 0,
  contrato_despesa numeric DEFAULT 0,
  nfe_produtor_rural numeric DEFAULT 0,
  -- The species of the payable titles of notes of this category.
  sequencial_especie_titulo numeric,
  -- the detail screen's category rules
  nota_transferencia_icms numeric DEFAULT 0,
  nfe_estorno numeric DEFAULT 0,
  estoque numeric DEFAULT 0,
  conta_debito numeric DEFAULT 0,
  incluir_esc_pis_cofins numeric DEFAULT 0,
  informar_equipamento_item numeric DEFAULT 0,
  utiliza_invoice numeric DEFAULT 0,
  exige_ordem_abastecimento numeric DEFAULT 0,
  valida_comissao numeric DEFAULT 0,
  valida_comissao_compra numeric DEFAULT 0,
  valida_fechamento_frete_compra numeric DEFAULT 0,
  portaria_cat108_2013 numeric DEFAULT 0,
  relacionar_documentos numeric DEFAULT 0,
  credito_icms_ativo_permanente numeric DEFAULT 0,
  possui_recepcao_material numeric DEFAULT 0,
  utiliza_quantidade_caixa numeric DEFAULT 0,
  informar_qtde_aux_mov_estoque numeric DEFAULT 0,
  obrigatorio_ordem_compra numeric,
  efd_registroc100 numeric,
  -- the credits a new item of the category starts with
  credita_icms numeric,
  credita_ipi numeric,
  credita_diferencial_aliquota numeric,
  objeto_custo_item_nota_entrada numeric,  -- 1: each item carries its cost distribution
  ressarcimento_st numeric DEFAULT 0,
  controle_patrimonial numeric DEFAULT 0,
  operacao_controle_patrimonial varchar(1),  -- A acquisition, R, T transfer
  possui_regime_especial numeric DEFAULT 0,
  -- 1: the items of its notes carry a cost distribution of their own
  -- 1: an imported note of the category must name its purchase orders;
  -- 1: a CT-e of the category may take any entry CFOP where its state is excepted
  permitir_transp_interestadual numeric DEFAULT 0,
  -- What the XML mapping screen reads of the category: related documents kept
  -- with the note, box quantities, the transport mode, the freight's ledger
  -- account and cost object, and whether the freight's accounts come from the
  -- referenced note's items.
  id_modalidade_transporte numeric,
  empenho_frete numeric,
  objeto_custo_frete numeric,
  obter_conta_doc_referenciado numeric DEFAULT 0,
  -- The freight modality (as the note stores it) and the transport modality's
  -- code a CT-e of the category takes.
  tipo_frete varchar(1),
  -- "1": related documents of the note are typed by hand (the categories kept
  -- before this flag keep them open)
  permitir_digitacao_manual varchar(1) DEFAULT '1',
  -- The kind of service order a direct application asks for: "M"
  -- industrial maintenance, "F" fleet.
  tipo_os_aplicacao_direta varchar(1),
  CONSTRAINT categoria_nota_entrada_pkey PRIMARY KEY (sequencial_categoria_entrada)
);
