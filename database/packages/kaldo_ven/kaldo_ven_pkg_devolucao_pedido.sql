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

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_devolucao_pedido TO kaldo_user;
