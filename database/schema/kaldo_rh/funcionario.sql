-- KALDO_RH: employees and their rights, keyed by the database user name.
-- The application role reads the rights; only the administration role writes
-- them (else a user would grant himself any right).
CREATE TABLE kaldo_rh.funcionario (
  username varchar(30) NOT NULL,
  cte_permitir_faturar numeric,
  permite_cliente_dev_romaneio numeric,
  permite_reabrir_pedido numeric,
  id_entidade numeric,
  codigo_funcionario numeric,
  -- The employee's function (KALDO.CONFIG_KALDO.CODIGO_FUNCAO_MOTORISTA: the drivers).
  codigo_funcao numeric,
  nome varchar(100),
  cpf varchar(14),
  -- A driver's licence and social number.
  cnh varchar(20),
  validade_cnh timestamp(0),
  numero_pis varchar(20),
  visualizar_pedidos numeric,
  visualiza_pedidos_usuario numeric,
  alterar_pedidos numeric,
  altera_pedido_aprovado numeric,
  cancelar_pedido numeric,
  cancelar_liquidacao numeric,  -- 1 = may cancel title settlements
  visualizar_regioes numeric,
  libera_pedido_sem_sintegra numeric,
  libera_carregamento_divergente numeric,
  encerrar_item_expedicao numeric,
  liberar_expedicao numeric,
  permite_fechamento_frete_venda numeric,
  permite_inf_qtde_ganchos_roman numeric,
  permite_inf_qtde_pallet_roman numeric,
  permite_gerar_rom_tela_pedido numeric,
  permite_alterar_rom_integrado numeric,
  alterar_nota_saida numeric,
  modo_emissao_documento_edoc varchar(1),
  visualizar_titulo_receber numeric,
  visualizar_titulo_pagar numeric,  -- 0 or no row: the user sees only the payable titles he created
  alterar_titulo varchar(1),
  permite_prec_fora_fx_liberacao numeric,  -- non-zero: may release prices outside his bands
  visualiza_pedido_equipe numeric,
  permite_liberar_preco_venda numeric,
  permite_excluir_instrucoes numeric,
  -- order detail screen
  visualiza_frete_pedido numeric,
  id_motorista_trafegus numeric,
  permite_visualizar_comissao numeric,  -- 1: the user sees (and is bound in changing) item commissions
  modo_alteracao_comissao numeric,  -- 1: may only lower a commission, 0: may only raise it
  -- 1: the user sees the item's shipping-criteria tab; may switch the
  -- sales-order check off for an item.
  visualiza_criterio_expedicao numeric,
  permite_desativar_validacao numeric,
  -- payable titles: 0 keeps the distribution of an approved or visaed title
  alterar_distribuicao numeric,
  -- payable titles: 1 lets the user add, change and delete distribution lines
  permite_excluir_distrib_fin numeric,
  permite_excluir_ocorrencia numeric,  -- 0 or no row: may not delete a payable title's occurrences
  CONSTRAINT funcionario_pkey PRIMARY KEY (username)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_rh.funcionario FROM kaldo_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_rh.funcionario TO kaldo_administrador;
