CREATE SCHEMA kaldo_ven_pkg_pedido;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_pedido TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.adianta_ordem_carregamento(p_sequencial_romaneio numeric, p_sequencial_pedido numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  SELECT kaldo_ven_pkg_pedido.troca_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, -1)
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.retarda_ordem_carregamento(p_sequencial_romaneio numeric, p_sequencial_pedido numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  SELECT kaldo_ven_pkg_pedido.troca_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, 1)
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.troca_ordem_carregamento(p_sequencial_romaneio numeric, p_sequencial_pedido numeric, p_passo integer)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_ordem numeric;
  v_vizinho numeric;
  v_ordem_vizinho numeric;
BEGIN
  SELECT ordem_carregamento INTO v_ordem
    FROM kaldo_ven.pedido
   WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_romaneio = p_sequencial_romaneio
     FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  -- The neighbour: the nearest loading order before (-1) or after (+1).
  SELECT sequencial_pedido, ordem_carregamento INTO v_vizinho, v_ordem_vizinho
    FROM kaldo_ven.pedido
   WHERE sequencial_romaneio = p_sequencial_romaneio
     AND sequencial_pedido <> p_sequencial_pedido
     AND CASE WHEN p_passo < 0 THEN ordem_carregamento < v_ordem ELSE ordem_carregamento > v_ordem END
   ORDER BY CASE WHEN p_passo < 0 THEN -ordem_carregamento ELSE ordem_carregamento END, sequencial_pedido
   LIMIT 1
     FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  UPDATE kaldo_ven.pedido SET ordem_carregamento = v_ordem_vizinho WHERE sequencial_pedido = p_sequencial_pedido;
  UPDATE kaldo_ven.pedido SET ordem_carregamento = v_ordem WHERE sequencial_pedido = v_vizinho;
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_pedido TO kaldo_user;
