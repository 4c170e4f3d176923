-- Order items: how each one is shipped ('L' through the box reader).
CREATE TABLE kaldo_ven.item_pedido (
  sequencial_item_pedido numeric NOT NULL,
  sequencial_pedido numeric,
  modo_embarque varchar(1),
  sequencial_produto numeric,
  seq_conta_corrente_entrada numeric,
  quantidade_faturar numeric,
  expedido numeric DEFAULT 0,
  quantidade_und_pedido numeric,
  quantidade_peso_pedido numeric,
  quantidade_expedido numeric,
  quantidade_peso numeric,
  quantidade numeric,
  peso_bruto numeric,
  valor_unitario numeric,
  quantidade_original numeric,
  quantidade_peso_bruto numeric,
  tipo_unidade_medida varchar(1),
  numero_lote_produto varchar(30),
  cancelado numeric,
  rotulo varchar(30),
  desconto numeric,
  numero_drawnback varchar(20),
  peso_medio_estoque numeric,
  id_cultura numeric,  -- the crop the item is sold for (prescriptions)
  -- Our name: the lowest unit price the item may take without a price release.,
  valor_unitario_minimo numeric,
  desconto_contratual numeric,  -- discount of a commercial agreement
  quantidade_corte numeric,  -- quantity cut off the item
  -- The item's last cut, the part of it taken back into another order (in
  -- the cut's own unit) and its discard.
  quantidade_resgatada numeric,
  data_corte timestamp(0),
  usuario_corte varchar(30),
  justificativa_corte varchar(100),
  data_descarte timestamp(0),
  usuario_descarte varchar(30),
  peso_minimo_expedicao numeric,
  id_campanha_fifo numeric,  -- the FIFO campaign the item is sold under (0 or null: none)
  preco_venda numeric,
  id_integracao_ravex numeric,  -- the item's id at the routing service
  -- Billing unit and price, table and cost prices of a re-invoiced item.
  unidade_medida_faturamento varchar(6),
  valor_unitario_faturamento numeric,
  quantidade_faturamento numeric,
  valor_unitario_tabela numeric,
  peso_minimo_negociado numeric,
  preco_custo numeric,
  acrescimo_financeiro numeric,
  data_validade timestamp(0),
  permite_carregar_producao_dia numeric,
  -- The product and description the item is billed under, when not its own
  -- (the billing criterion's product).
  sequencial_produto_faturamento numeric,
  descricao_faturamento varchar(100),
  -- Item terms, the client's purchase-order data and the item's own price
  -- table (null: the order's).
  comissao numeric,
  desativar_contrato numeric,
  id_contrato numeric,
  id_tabela_pcp numeric,
  id_ordem_venda numeric,
  id_destino_abate numeric,
  limite_credito_cliente numeric,  -- the client's available credit when the item was saved
  codigo_item_pedido_cliente numeric,
  codigo_produto_cliente varchar(60),
  quantidade_auxiliar numeric,
  observacao varchar(500),
  sequencial_tabela_preco numeric,
  trava_qtde_item_refaturado numeric,
  CONSTRAINT item_pedido_pkey PRIMARY KEY (sequencial_item_pedido)
);
CREATE INDEX item_pedido_pedido ON kaldo_ven.item_pedido USING btree (sequencial_pedido);

-- An order counts as expedited once every one of its items is: the expedition
-- tab marks the items, the order follows here.
CREATE OR REPLACE FUNCTION kaldo_ven.tg_item_pedido_expedido()
 RETURNS trigger
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_pedido numeric := COALESCE(NEW.sequencial_pedido, OLD.sequencial_pedido);
BEGIN
  UPDATE kaldo_ven.pedido p
     SET expedido = CASE WHEN NOT EXISTS (SELECT 1 FROM kaldo_ven.item_pedido i
                                           WHERE i.sequencial_pedido = v_pedido
                                             AND COALESCE(i.expedido, 0) <> 1) THEN 1 ELSE 0 END
   WHERE p.sequencial_pedido = v_pedido
     AND EXISTS (SELECT 1 FROM kaldo_ven.item_pedido i WHERE i.sequencial_pedido = v_pedido);
  RETURN NULL;
END $function$;
CREATE TRIGGER item_pedido_expedido AFTER UPDATE OF expedido ON kaldo_ven.item_pedido FOR EACH ROW WHEN (new.expedido IS DISTINCT FROM old.expedido) EXECUTE FUNCTION kaldo_ven.tg_item_pedido_expedido();
