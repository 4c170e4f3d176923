CREATE SCHEMA kaldo_ven_pkg_boletim_pedido_refaturado;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_boletim_pedido_refaturado TO kaldo_user;

-- What a return bulletin still has to invoice again of a product for a
-- destination client (null: any): its units and weight less what its
-- re-invoiced orders other than p_sequencial_pedido_refatura already hold,
-- never below 0, and the gross weight of the rest.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_boletim_pedido_refaturado.quantidaderefaturamento(
  p_id_boletim_ocorrencia numeric, p_sequencial_produto numeric, p_sequencial_pedido_refatura numeric,
  p_cliente_destino numeric,
  OUT p_quantidade_refaturar double precision, OUT p_peso_refaturar double precision,
  OUT p_qtde_peso_bruto_refatura double precision)
 LANGUAGE plpgsql
 STABLE
AS $function$
DECLARE
  v_quantidade numeric;
  v_peso numeric;
  v_quantidade_feita numeric;
  v_peso_feito numeric;
BEGIN
  SELECT COALESCE(sum(bi.quantidade), 0), COALESCE(sum(bi.peso), 0) INTO v_quantidade, v_peso
    FROM kaldo_ven.boletim_ocorrencia_dev_item bi
    LEFT JOIN kaldo_ven.item_pedido ip ON ip.sequencial_item_pedido = bi.sequencial_item_pedido
   WHERE bi.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia
     AND COALESCE(ip.sequencial_produto, bi.sequencial_produto) = p_sequencial_produto
     AND (p_cliente_destino IS NULL OR bi.cliente_destino_refaturamento = p_cliente_destino);
  -- An item holds its shipped units and weight, else its quantity in its own unit.
  SELECT COALESCE(sum(COALESCE(NULLIF(i.quantidade_expedido, 0), CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade END, 0)), 0),
         COALESCE(sum(COALESCE(NULLIF(i.quantidade_peso, 0), CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade END, 0)), 0)
    INTO v_quantidade_feita, v_peso_feito
    FROM kaldo_ven.boletim_pedido_refaturado r
    JOIN kaldo_ven.item_pedido i ON i.sequencial_pedido = r.sequencial_pedido
   WHERE r.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia
     AND r.sequencial_pedido IS DISTINCT FROM p_sequencial_pedido_refatura
     AND i.sequencial_produto = p_sequencial_produto;
  p_quantidade_refaturar := GREATEST(v_quantidade - v_quantidade_feita, 0);
  p_peso_refaturar := GREATEST(v_peso - v_peso_feito, 0);
  p_qtde_peso_bruto_refatura := kaldo_ven.peso_bruto_produto(p_sequencial_produto, p_peso_refaturar::numeric, 0,
                                                              p_quantidade_refaturar::numeric);
END $function$;
