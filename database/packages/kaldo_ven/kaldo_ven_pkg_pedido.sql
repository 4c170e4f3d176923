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

-- Cancels an outgoing note of an order: the note becomes 'C'. With the
-- reprint flag 1 a copy of it is written in 'G' (a new key, for a new print)
-- with copies of its items; its titles and the batches handed to its items
-- move to the copy. The order itself is left to the caller.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.cancelar_nota_saida(p_sequencial_pedido numeric, p_sequencial_nota_saida numeric, p_reimprimir_nota numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_nota kaldo_mat.nota_saida;
  v_item kaldo_ven.item_saida_produto;
  v_novo numeric;
  v_novo_item numeric;
  v_antigo_item numeric;
BEGIN
  SELECT * INTO v_nota FROM kaldo_mat.nota_saida
   WHERE sequencial_nota_saida = p_sequencial_nota_saida
     AND sequencial_pedido IS NOT DISTINCT FROM p_sequencial_pedido
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de saída % não encontrada no pedido %', p_sequencial_nota_saida, p_sequencial_pedido;
  END IF;
  UPDATE kaldo_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  IF COALESCE(p_reimprimir_nota, 0) <> 1 THEN
    RETURN;
  END IF;
  v_novo := nextval('kaldo_mat.sq_nota_saida');
  v_nota.sequencial_nota_saida := v_novo;
  v_nota.situacao := 'G';
  v_nota.observacoes_livros_fiscais := NULL;
  INSERT INTO kaldo_mat.nota_saida SELECT (v_nota).*;
  FOR v_item IN SELECT * FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida = p_sequencial_nota_saida
                 ORDER BY sequencial_item_saida_produto LOOP
    v_antigo_item := COALESCE(v_item.id_item_saida_produto, v_item.sequencial_item_saida_produto);
    v_novo_item := nextval('kaldo_ven.sq_item_saida_produto');
    v_item.sequencial_item_saida_produto := v_novo_item;
    v_item.id_item_saida_produto := v_novo_item;
    v_item.sequencial_nota_saida := v_novo;
    INSERT INTO kaldo_ven.item_saida_produto SELECT (v_item).*;
    UPDATE kaldo_ven.item_pedido_lote SET id_item_saida_produto = v_novo_item
     WHERE id_item_saida_produto = v_antigo_item;
  END LOOP;
  UPDATE kaldo_fin.relacionamento_titulo_receber SET sequencial_nota_saida = v_novo
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE kaldo_fin.titulo_receber SET sequencial_nota_saida = v_novo
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
END $function$;
