-- Stands in for KALDO_VEN.PKG_ITEM_PEDIDO_LOTE@MASTER: the same rules over
-- the master's shadow tables.
CREATE SCHEMA master_kaldo_ven_pkg_item_pedido_lote;
GRANT USAGE ON SCHEMA master_kaldo_ven_pkg_item_pedido_lote TO kaldo_user;

CREATE OR REPLACE FUNCTION master_kaldo_ven_pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE master_kaldo_ven.item_pedido i
     SET quantidade_expedido   = l.caixas,
         quantidade_peso       = l.peso,
         quantidade_peso_bruto = l.peso_bruto
    FROM (SELECT count(*) caixas,
                 COALESCE(sum(COALESCE(peso, 0)), 0) peso,
                 COALESCE(sum(COALESCE(peso, 0) + COALESCE(peso_embalagem, 0)), 0) peso_bruto
            FROM master_kaldo_ven.item_pedido_lote
           WHERE sequencial_item_pedido = p_sequencial_item_pedido) l
   WHERE i.sequencial_item_pedido = p_sequencial_item_pedido;
END $function$;

CREATE OR REPLACE FUNCTION master_kaldo_ven_pkg_item_pedido_lote.atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  DELETE FROM master_kaldo_ven.consistencia_item_recepcao c
   USING master_kaldo_ven.item_pedido_lote l
   WHERE l.id_item_pedido_lote = p_id_item_pedido_lote
     AND c.numero_caixa = l.numero_caixa
     AND NOT EXISTS (SELECT 1 FROM master_kaldo_ven.item_pedido_lote o
                       JOIN master_kaldo_ven.item_pedido i ON i.sequencial_item_pedido = o.sequencial_item_pedido
                      WHERE o.numero_caixa = l.numero_caixa AND i.sequencial_pedido = c.sequencial_pedido);
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA master_kaldo_ven_pkg_item_pedido_lote TO kaldo_user;
