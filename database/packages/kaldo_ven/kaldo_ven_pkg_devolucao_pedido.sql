CREATE SCHEMA kaldo_ven_pkg_devolucao_pedido;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_devolucao_pedido TO kaldo_user;

-- Records that a return issued a collection instruction.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_devolucao_pedido.relaciona_instrucao(id_devolucao_pedido numeric,
  sequencial_instrucao_receber numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  INSERT INTO kaldo_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber)
  VALUES (relaciona_instrucao.id_devolucao_pedido, relaciona_instrucao.sequencial_instrucao_receber)
$function$;

-- Records a return against its sales order and gives its id; an unknown
-- order is refused.
CREATE OR REPLACE PROCEDURE kaldo_ven_pkg_devolucao_pedido.inclui_devolucao(IN p_sequencial_pedido numeric,
  IN p_sequencial_nota_saida numeric, IN p_codigo_motivo_devolucao numeric, IN p_tipo_devolucao varchar,
  IN p_sequencial_pedido_abatimento numeric, INOUT p_id_devolucao_pedido numeric)
 LANGUAGE plpgsql
AS $procedure$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kaldo_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido) THEN
    RAISE EXCEPTION 'Pedido % não encontrado', p_sequencial_pedido;
  END IF;
  p_id_devolucao_pedido := nextval('kaldo_ven.sq_devolucao_pedido');
  INSERT INTO kaldo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida,
    codigo_motivo_devolucao, tipo_devolucao, sequencial_pedido_abatimento)
  VALUES (p_id_devolucao_pedido, p_sequencial_pedido, p_sequencial_nota_saida, p_codigo_motivo_devolucao,
    p_tipo_devolucao, p_sequencial_pedido_abatimento);
END
$procedure$;

-- Records the quantity and discount returned of the order's item of a
-- product (added up when the product comes twice); a product that is not an
-- item of the order, or a return of another order, is refused.
CREATE OR REPLACE PROCEDURE kaldo_ven_pkg_devolucao_pedido.atualiza_pedido(IN p_id_devolucao_pedido numeric,
  IN p_sequencial_pedido numeric, IN p_codigo_motivo_devolucao numeric, IN p_sequencial_produto numeric,
  IN p_tipo_devolucao varchar, IN p_desconto numeric, IN p_quantidade_devolvida numeric,
  IN p_sequencial_pedido_abatimento numeric)
 LANGUAGE plpgsql
AS $procedure$
DECLARE
  v_item numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kaldo_ven.devolucao_pedido d
                  WHERE d.id_devolucao_pedido = p_id_devolucao_pedido AND d.sequencial_pedido = p_sequencial_pedido) THEN
    RAISE EXCEPTION 'Devolução % não é do pedido %', p_id_devolucao_pedido, p_sequencial_pedido;
  END IF;
  SELECT min(i.sequencial_item_pedido) INTO v_item
    FROM kaldo_ven.item_pedido i
   WHERE i.sequencial_pedido = p_sequencial_pedido AND i.sequencial_produto = p_sequencial_produto;
  IF v_item IS NULL THEN
    RAISE EXCEPTION 'Produto % não pertence ao pedido %', p_sequencial_produto, p_sequencial_pedido;
  END IF;
  INSERT INTO kaldo_ven.devolucao_pedido_item (id_devolucao_pedido, sequencial_item_pedido, sequencial_produto,
    quantidade_devolvida, desconto)
  VALUES (p_id_devolucao_pedido, v_item, p_sequencial_produto, COALESCE(p_quantidade_devolvida, 0), COALESCE(p_desconto, 0))
  ON CONFLICT (id_devolucao_pedido, sequencial_item_pedido) DO UPDATE
    SET quantidade_devolvida = kaldo_ven.devolucao_pedido_item.quantidade_devolvida + EXCLUDED.quantidade_devolvida,
        desconto = kaldo_ven.devolucao_pedido_item.desconto + EXCLUDED.desconto;
END
$procedure$;

GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA kaldo_ven_pkg_devolucao_pedido TO kaldo_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_devolucao_pedido TO kaldo_user;
