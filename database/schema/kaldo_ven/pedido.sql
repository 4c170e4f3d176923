CREATE TABLE kaldo_ven.pedido (
  sequencial_pedido numeric NOT NULL,
  numero_pedido numeric,
  sequencial_romaneio numeric,
  codigo_empresa numeric,
  codigo_cliente numeric,
  codigo_cliente_remessa numeric,
  sequencial_local_entrega numeric,
  ordem_carregamento numeric,
  situacao varchar(1),
  reimprimir_nota numeric DEFAULT 0,
  tipo_cobranca varchar(2),
  reentrega numeric,
  observacao_nota text,
  sequencial_categoria_pedido numeric,
  codigo_representante numeric,
  despesa_adicional numeric,
  sequencial_tabela_preco numeric,
  data_emissao timestamp(0),
  data_entrega timestamp(0),
  expedido numeric DEFAULT 0,
  valor_total numeric,
  codigo_modalidade_frete numeric,
  sequencial_regiao_venda numeric,
  codigo_equipe_venda numeric,
  usuario_inclusao_romaneio varchar(30),
  data_inclusao_romaneio timestamp(0),
  situacao_sefaz_faturamento varchar(1),
  situacao_sefaz_expedicao varchar(1),
  situacao_sefaz_remessa varchar(1),
  local_expedicao varchar(1),
  cobrar_frete_venda numeric,
  id_especie_cobranca numeric,
  data_faturamento timestamp(0),
  frete_base_icms_retencao numeric,
  frete_aliquota_icms_retencao numeric,
  frete_valor_icms_retencao numeric,
  frete_cfop_retencao numeric,
  frete_valor_servico_retencao numeric,
  valor_frete numeric,
  valor_frete_pagar numeric,
  rateio_frete numeric,
  observacao varchar(400),
  data_chegada timestamp(0),
  sequencial_romaneio_anterior numeric,
  sequencial_condicao_pagamento numeric,
  fechado numeric,
  revalidar_pedido numeric DEFAULT 0,  -- 1 after a reopen: the order must be validated again
  usuario_digitacao varchar(30),
  situacao_sintegra varchar(1),
  id_equipe_venda numeric,
  tipo_frete varchar(1),
  mercado varchar(1),
  pedido_cliente varchar(30),
  observacao_corpo_nota text,
  desconto_promocional numeric,
  desconto_concedido numeric,
  sequencial_redespacho numeric,
  desconto_duplicata numeric,
  data_pedido timestamp(0),
  venda_orgao_publico numeric,
  data_impressao_nota timestamp(0),
  numero_contrato varchar(20),
  id_integracao_ravex numeric,
  id_entrega_monitoramento numeric,
  -- Card checkout: the payment link at the service, the payment's order
  -- number there, the card situation ('P', 'A', 'R', 'C') and the last change.
  id_link varchar(100),
  url_link varchar(500),
  order_number_link varchar(100),
  cartao_situacao varchar(1),
  data_alteracao timestamp(0),
  -- Our name: the billing species' pre-authorisation surcharge (percent),
  -- copied to the order when its payment link is created.
  perc_pre_autorizacao numeric,
  -- Order list and detail: the header columns the order screens edit.,
  desconto_especial numeric,
  data_criacao timestamp(0),
  usuario_criacao varchar(30),
  usuario_alteracao varchar(30),
  usuario_cancelamento varchar(30),
  data_cancelamento timestamp(0),
  sequencial_motivo_cancelamento numeric,
  quantidade_prevista numeric,
  pedido_plataforma numeric,
  comissao numeric,
  id_secao_comercial numeric,
  sequencial_porto numeric,
  nota_devolucao numeric,
  id_contrato numeric,
  forma_pedido varchar(1),
  preferencia_faturamento varchar(1),
  codigo_natureza_operacao numeric,
  codigo_natureza_remessa numeric,
  sequencial_cota numeric,
  condicao_desconto_valor numeric,
  condicao_desconto_acrescer numeric,
  data_embarque timestamp(0),
  serie_reservado_nota varchar(5),
  numero_reservado_nota numeric,
  obs_cont varchar(400),
  distribuicao_rede numeric,
  origem varchar(2),
  observacao_certificado text,
  observacao_frete text,
  observacao_pedido text,
  observacao_nota_remessa text,
  supplier_codigo_transacao varchar(60),  -- the order's Supplier Pay transaction
  -- order detail screen
  sequencial_pedido_origem numeric,
  -- the Pathfind route of the order and its point of interest on it
  rota_monitoramento_id numeric,
  rota_monitoramento_poi varchar(100),
  sequencial_transportadora numeric,  -- the carrier the order names (the note may name its own)
  impresso numeric DEFAULT 0,  -- 1 once the order went to a printer from the order print dialog
  bloqueia_forma_expedicao numeric,  -- 1: the items' shipping mode stays as proposed
  CONSTRAINT pedido_pkey PRIMARY KEY (sequencial_pedido)
);
CREATE INDEX pedido_romaneio ON kaldo_ven.pedido USING btree (sequencial_romaneio);

-- Stands in for the rule of the original database that cancels the live
-- notes of an order set to 'C' (the cancel dialog's plain case relies on it).
CREATE FUNCTION kaldo_ven.pedido_cancela_notas() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kaldo_mat.nota_saida SET situacao = 'C'
   WHERE sequencial_pedido = NEW.sequencial_pedido AND situacao IN ('G', 'I');
  RETURN NULL;
END $$;
CREATE TRIGGER pedido_cancela_notas AFTER UPDATE OF situacao ON kaldo_ven.pedido
  FOR EACH ROW WHEN (NEW.situacao = 'C' AND OLD.situacao IS DISTINCT FROM 'C')
  EXECUTE FUNCTION kaldo_ven.pedido_cancela_notas();
