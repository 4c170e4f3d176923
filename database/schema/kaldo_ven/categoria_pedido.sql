CREATE TABLE kaldo_ven.categoria_pedido (
  sequencial_categoria_pedido numeric NOT NULL,
  ativa numeric,
  obriga_conferencia_pesagem numeric,
  gera_doc_sem_validade_fiscal numeric,
  codigo_modelo varchar(2),
  descricao varchar(100),
  codigo_objeto_custo numeric,
  consulta_sit_cliente_sefaz numeric,
  gerar_nota_remessa numeric,
  venda_exportacao_indireta numeric,
  retorno_benef_terceiro numeric,  -- 1: returns goods processed for the client (third-party stock)
  tolerancia numeric,
  bloqueio_por_limite numeric,
  necessita_aprovacao varchar(1),  -- "S": prices above the maximum send the order to approval
  sub_operacao varchar(10),
  venda_exportacao_lote numeric,
  especie varchar(5),
  serie varchar(5),
  cnpj_intermediador varchar(14),
  identificacao_perfil varchar(60),
  operacao varchar(1),
  tipo varchar(1),
  destaca_icms numeric,
  calcula_frete numeric,
  categoria_serosa numeric,
  calcula_icms_sobre_frete numeric,
  valida_suframa numeric,
  vencimento_nota varchar(1),
  frete_valor_fixo numeric,
  nota_complemento numeric,
  id_layout_nota_fiscal numeric,
  utiliza_cota_estoque numeric,
  informar_qtde_aux_mov_estoque numeric,
  registro_70 numeric,  -- 1: the freight outputs feed Sintegra's record 70
  gera_consistencia_entrada numeric,  -- 1: its orders keep reception-consistency rows of their boxes
  -- order header
  permissao_empresa numeric,  -- 1: only the companies of CATEGORIA_PEDIDO_EMPRESA; 0: every company
  categoria_default numeric,
  faturamento_produto_falta numeric,  -- 1: its orders need a return note
  utiliza_numeracao_nf_reservada numeric,  -- 1: a reserved invoice number (country 5860)
  venda_orgao_publico numeric,  -- not 0: sales to public bodies (their forms print the ICMS discounted)
  remessa_armazenagem numeric,  -- 1: its notes send goods to be stored by a third party
  CONSTRAINT categoria_pedido_pkey PRIMARY KEY (sequencial_categoria_pedido)
);
