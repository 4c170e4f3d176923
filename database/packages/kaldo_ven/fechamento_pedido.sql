-- The close of an order in one step: the package's check (its text raised as
-- application error 20001, the order left open), the closed flags and the
-- chain-store orders. The caller's transaction holds it all.
CREATE OR REPLACE FUNCTION kaldo_ven.fecha_pedido(p_sequencial_pedido numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_erro varchar(250);
BEGIN
  v_erro := substr(kaldo_ven_pkg_pedido.validar_pedido(p_sequencial_pedido), 1, 250);
  IF v_erro IS NOT NULL THEN
    RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA-20001: ' || v_erro;
  END IF;
  UPDATE kaldo_ven.pedido SET fechado = 1, revalidar_pedido = 0 WHERE sequencial_pedido = p_sequencial_pedido;
  PERFORM kaldo_ven_pkg_pedido.gera_pedido_distribuicao_rede(p_sequencial_pedido);
END
$function$;

GRANT EXECUTE ON FUNCTION kaldo_ven.fecha_pedido(numeric) TO kaldo_user;
