-- Finance parameters per company.
CREATE TABLE kaldo_fin.parametros (
  codigo_empresa numeric NOT NULL,
  separador_sufixo_parcela varchar(1),
  enviar_email_boleto numeric,
  imprime_comprovante_entrega numeric,
  caminho_imagens_cobrebemx varchar(200),
  imprime_boleto_laser numeric,  -- 1 laser slips, else dot-matrix
  id_auto_texto numeric,
  codigo_especie_cobranca numeric,
  juros_mora numeric,
  obrig_aprov_receber_manuais numeric,
  obrigatorio_objeto_custo numeric,
  -- The settlement screens: ledger account codes of the two additions and
  -- two discounts, what goes into each (1 = yes), which of their edits the
  -- line dialog enables, and the species of a new post-dated cheque.
  rec_acrescimo1 numeric,
  rec_acrescimo2 numeric,
  rec_desconto1 numeric,
  rec_desconto2 numeric,
  rec_acrescimo1_multa numeric,
  rec_acrescimo1_mora numeric,
  rec_acrescimo2_multa numeric,
  rec_acrescimo2_mora numeric,
  rec_desconto1_desconto_ate numeric,
  rec_desconto2_desconto_ate numeric,
  rec_desconto1_abatimento numeric,
  rec_desconto2_abatimento numeric,
  rec_acrescimo1_permite_conta numeric,
  rec_acrescimo2_permite_conta numeric,
  rec_acrescimo1_permite_valor numeric,
  rec_acrescimo2_permite_valor numeric,
  rec_desconto1_permite_conta numeric,
  rec_desconto2_permite_conta numeric,
  rec_desconto1_permite_valor numeric,
  rec_desconto2_permite_valor numeric,
  sequencial_especie_cheque numeric,
  -- The highest instruction code the instructions screen offers (null: all),
  -- and the instruction codes a merchandise return issues.
  codigo_instrucao_cobranca numeric,
  codigo_instrucao_parcial numeric,
  codigo_instrucao_integral numeric,
  instrucao_parcial_deposito numeric,
  instrucao_integral_deposito numeric,
  classificacao_sem_envio numeric,
  classificacao_com_envio numeric,
  devolucao_outra_venda_c_envio numeric,
  devolucao_outra_venda_s_envio numeric,
  codigo_bonificacao numeric,
  -- Payable titles: the billing location of a new title, the most days from
  -- emission to due date (0: no limit) and whether a seen or approved title
  -- may still be changed (0: view only).
  codigo_empresa_local_tit_pagar numeric,
  dias_vencimento_futuro_pagar numeric,
  altera_titulo_pagar numeric,
  dias_minimo_vencimento numeric,  -- the fewest days from emission to due date (0: none)
  -- the key the per-commitment minimum terms (parametros_empenho) name
  id_parametro numeric,
  -- 0: reopening an incoming note checks its titles' approval; anything else: it does not
  aprova_titulo_fechamento_nota numeric DEFAULT 0,
  -- 1: whoever created a title may approve it
  permite_aprovacao_criador numeric DEFAULT 0,
  ocorrencia_adiantamento numeric,  -- the occurrence type that marks an advance as compensated
  CONSTRAINT parametros_pkey PRIMARY KEY (codigo_empresa)
);
