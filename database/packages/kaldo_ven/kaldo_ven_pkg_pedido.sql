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

-- Card checkout. Our name: the quantity an order item is priced by (its
-- weight for a unit item weighed in KG, else its count or weight), shipped
-- items by what was shipped.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.quantidade_valor_item(i kaldo_ven.item_pedido, pr kaldo_ven.produto)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE
           WHEN i.tipo_unidade_medida = 'U'
                AND UPPER(COALESCE(pr.codigo_unidade_peso, pr.codigo_unidade_medida)) = 'KG' THEN
             CASE WHEN i.expedido = 1 AND COALESCE(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso
                  ELSE i.quantidade * COALESCE(NULLIF(i.peso_medio_estoque, 0), NULLIF(pr.peso_liquido, 0), 0) END
           WHEN i.tipo_unidade_medida = 'U' THEN
             CASE WHEN i.expedido = 1 AND COALESCE(i.quantidade_expedido, 0) <> 0 THEN i.quantidade_expedido
                  ELSE i.quantidade END
           ELSE
             CASE WHEN i.expedido = 1 AND COALESCE(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso
                  ELSE i.quantidade END
         END
$function$;

-- Our name: an order item's value, rounded to cents (0 without a price).
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.valor_item(i kaldo_ven.item_pedido, pr kaldo_ven.produto)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(ROUND(i.valor_unitario * kaldo_ven_pkg_pedido.quantidade_valor_item(i, pr), 2), 0)
$function$;

-- Our name: an order item's weight in kilograms; a shipped item counts its
-- shipped weight (with p_so_embarque_l only when it was packed as 'L').
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.peso_item(i kaldo_ven.item_pedido, pr kaldo_ven.produto,
                                                         p_so_embarque_l boolean)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE
           WHEN i.expedido = 1 AND (NOT p_so_embarque_l OR i.modo_embarque = 'L') THEN
             CASE WHEN COALESCE(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso ELSE i.quantidade END
           WHEN i.tipo_unidade_medida = 'U' THEN
             i.quantidade * COALESCE(NULLIF(i.peso_medio_estoque, 0), NULLIF(pr.peso_liquido, 0), 0)
           ELSE i.quantidade
         END
$function$;

-- The billing species' pre-authorisation surcharge copied to the order.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  UPDATE kaldo_ven.pedido p
     SET perc_pre_autorizacao = (SELECT ec.prec_acresc_pre_autorizado
                                   FROM kaldo_fin.especie_cobranca ec
                                  WHERE ec.id_especie_cobranca = p.id_especie_cobranca)
   WHERE p.sequencial_pedido = p_sequencial_pedido
$function$;

-- The amount pre-authorised on the card: the items' values plus the order's
-- surcharge, in cents; null for an order without items.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.busca_valor_pre_autorizacao(p_sequencial_pedido numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT ROUND(SUM(kaldo_ven_pkg_pedido.valor_item(i, pr)) * (1 + COALESCE(MAX(p.perc_pre_autorizacao), 0) / 100), 2)
    FROM kaldo_ven.pedido p
    JOIN kaldo_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    LEFT JOIN kaldo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE p.sequencial_pedido = p_sequencial_pedido
$function$;

-- The payment link e-mailed to the client's finance addresses with the
-- billing species' template ("<LINK_PAGAMENTO>" becomes the link's address).
-- Nothing is queued without a template, a link or an address.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.inserir_notificacao_link_pgto(p_sequencial_pedido numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  INSERT INTO kaldo.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo,
                                 remetente, destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)
  SELECT nextval('kaldo.sq_notificacao'), a.id_processo_notificacao, LOCALTIMESTAMP(0), SESSION_USER, 'E',
         pn.remetente_default, d.destinatario, a.assunto, REPLACE(a.mensagem, '<LINK_PAGAMENTO>', p.url_link),
         0, 'KALDO_VEN.PEDIDO', p.sequencial_pedido::text, p.codigo_empresa
    FROM kaldo_ven.pedido p
    JOIN kaldo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
    JOIN kaldo.auto_texto a ON a.id_auto_texto = ec.id_auto_texto_integracao
    LEFT JOIN kaldo.processo_notificacao pn ON pn.id_processo_notificacao = a.id_processo_notificacao
    JOIN kaldo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
    JOIN LATERAL (SELECT string_agg(ee.email, ';' ORDER BY ee.id_entidade_email) destinatario
                    FROM kaldo_ven.entidade_email ee
                   WHERE ee.id_entidade = c.id_entidade AND ee.tipo_mail = 'FI') d ON d.destinatario IS NOT NULL
   WHERE p.sequencial_pedido = p_sequencial_pedido
     AND NULLIF(TRIM(p.url_link), '') IS NOT NULL
$function$;

-- The due dates of the condition's instalments counted from the delivery
-- date (the server's date when none), "dd/mm/yyyy" joined by " - ".
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.vencimento_titulos(p_data_entrega timestamp, p_condicao numeric, p_empresa numeric)
 RETURNS varchar
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(to_char(date_trunc('day', COALESCE(p_data_entrega, LOCALTIMESTAMP(0)))
                            + make_interval(days => COALESCE(pc.quantidade_dias, 0)::int), 'DD/MM/YYYY'),
                    ' - ' ORDER BY COALESCE(pc.quantidade_dias, 0), pc.sequencial_parcela_condicao)
    FROM kaldo_ven.parcela_condicao pc
   WHERE pc.sequencial_condicao_pagamento = p_condicao
$function$;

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
                 ORDER BY id_item_saida_produto LOOP
    v_antigo_item := v_item.id_item_saida_produto;
    v_novo_item := nextval('kaldo_ven.sq_item_saida_produto');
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

-- The business check of a close: the first item, by key, without a unit
-- price (a null price is none); null when the order may be closed.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.validar_pedido(p_sequencial_pedido numeric)
 RETURNS varchar
 LANGUAGE sql
 STABLE
AS $function$
  SELECT 'O item ' || COALESCE(pr.codigo_produto::text, ip.sequencial_produto::text, '') || ' do pedido está sem valor unitário.'
    FROM kaldo_ven.item_pedido ip
    LEFT JOIN kaldo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
   WHERE ip.sequencial_pedido = p_sequencial_pedido
     AND COALESCE(ip.valor_unitario, 0) <= 0
   ORDER BY ip.sequencial_item_pedido
   LIMIT 1
$function$;

-- Turns an approved chain-distributed order into one closed order per store
-- column in use: the parent's header with the store as client and the items
-- with the store's quantity above 0; the parent is then cancelled. Any other
-- order is left as it is.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.gera_pedido_distribuicao_rede(p_sequencial_pedido numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_pai kaldo_ven.pedido;
  v_novo kaldo_ven.pedido;
  v_item kaldo_ven.item_pedido;
  r record;
  v_seq text;
  v_loja numeric;
  v_qtde numeric;
  v_chave numeric;
  n integer;
BEGIN
  SELECT * INTO v_pai FROM kaldo_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND OR COALESCE(v_pai.distribuicao_rede, 0) <> 1 OR COALESCE(v_pai.situacao, ' ') <> 'A' THEN
    RETURN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM kaldo_ven.pedido_distribuicao_rede d
                   JOIN kaldo_ven.item_pedido ip ON ip.sequencial_item_pedido = d.sequencial_item_pedido
                  WHERE ip.sequencial_pedido = p_sequencial_pedido) THEN
    RETURN;
  END IF;
  SELECT COALESCE(NULLIF(TRIM(pa.sq_pedido), ''), 'kaldo_ven.sq_pedido') INTO v_seq
    FROM kaldo_ven.parametros pa WHERE pa.codigo_empresa = v_pai.codigo_empresa;
  v_seq := COALESCE(v_seq, 'kaldo_ven.sq_pedido');
  FOR n IN 1..50 LOOP
    SELECT max((to_jsonb(d) ->> ('codigo_cliente_' || n))::numeric) INTO v_loja
      FROM kaldo_ven.pedido_distribuicao_rede d
      JOIN kaldo_ven.item_pedido ip ON ip.sequencial_item_pedido = d.sequencial_item_pedido
     WHERE ip.sequencial_pedido = p_sequencial_pedido;
    CONTINUE WHEN v_loja IS NULL;
    v_chave := nextval(v_seq::regclass);
    v_novo := v_pai;
    v_novo.sequencial_pedido := v_chave;
    v_novo.numero_pedido := v_chave;
    v_novo.codigo_cliente := v_loja;
    v_novo.sequencial_pedido_origem := p_sequencial_pedido;
    v_novo.distribuicao_rede := 0;
    v_novo.fechado := 1;
    v_novo.revalidar_pedido := 0;
    v_novo.data_criacao := LOCALTIMESTAMP(0);
    INSERT INTO kaldo_ven.pedido SELECT (v_novo).*;
    FOR r IN
      SELECT ip.sequencial_item_pedido, (to_jsonb(d) ->> ('quantidade_' || n))::numeric qtde
        FROM kaldo_ven.item_pedido ip
        JOIN kaldo_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = ip.sequencial_item_pedido
       WHERE ip.sequencial_pedido = p_sequencial_pedido
       ORDER BY ip.sequencial_item_pedido LOOP
      v_qtde := r.qtde;
      CONTINUE WHEN COALESCE(v_qtde, 0) <= 0;
      SELECT * INTO v_item FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = r.sequencial_item_pedido;
      v_item.sequencial_item_pedido := nextval('kaldo_ven.sq_item_pedido');
      v_item.sequencial_pedido := v_chave;
      v_item.quantidade := v_qtde;
      v_item.quantidade_original := v_qtde;
      INSERT INTO kaldo_ven.item_pedido SELECT (v_item).*;
    END LOOP;
  END LOOP;
  UPDATE kaldo_ven.pedido SET situacao = 'C', data_cancelamento = LOCALTIMESTAMP(0)
   WHERE sequencial_pedido = p_sequencial_pedido;
END
$function$;

-- Undoes a distribution: the store orders of the parent and their items.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.desfaz_pedido_distrib_rede(p_sequencial_pedido numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  DELETE FROM kaldo_ven.item_pedido
   WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM kaldo_ven.pedido WHERE sequencial_pedido_origem = p_sequencial_pedido);
  DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido_origem = p_sequencial_pedido;
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_pedido TO kaldo_user;

-- The cancellation of an order from the order list: refused (application
-- error 20001) while the order has an outgoing note that is not cancelled.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.cancelar(p_sequencial_pedido numeric, p_data timestamp, p_motivo numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  IF EXISTS (SELECT 1 FROM kaldo_mat.nota_saida n
              WHERE n.sequencial_pedido = p_sequencial_pedido AND COALESCE(n.situacao, ' ') <> 'C') THEN
    RAISE EXCEPTION USING ERRCODE = 'P0001',
      MESSAGE = 'ORA-20001: Pedido ' || p_sequencial_pedido || ' possui nota fiscal não cancelada. Cancele a nota antes do pedido.';
  END IF;
  UPDATE kaldo_ven.pedido
     SET situacao = 'C', data_cancelamento = p_data, sequencial_motivo_cancelamento = p_motivo,
         usuario_cancelamento = upper(session_user)
   WHERE sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND THEN
    RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA-20001: Pedido ' || p_sequencial_pedido || ' não encontrado.';
  END IF;
END
$function$;

-- Moves an order to another company: the order is cancelled where it is and
-- copied with its items into the destination under a key of that company's
-- order sequence (PARAMETROS.SQ_PEDIDO, else kaldo_ven.sq_pedido). An order
-- in a load list stays where it is.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.mover_pedido_empresa(p_sequencial_pedido numeric, p_codigo_empresa numeric)
 RETURNS numeric
 LANGUAGE plpgsql
AS $function$
DECLARE
  r kaldo_ven.pedido%ROWTYPE;
  i kaldo_ven.item_pedido%ROWTYPE;
  v_sequencia varchar(61);
  v_novo numeric;
BEGIN
  SELECT * INTO r FROM kaldo_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA-20001: Pedido ' || p_sequencial_pedido || ' não encontrado.';
  END IF;
  IF COALESCE(r.sequencial_romaneio, 0) > 0 THEN
    RAISE EXCEPTION USING ERRCODE = 'P0001',
      MESSAGE = 'ORA-20001: Pedido ' || r.numero_pedido || ' está no romaneio ' || r.sequencial_romaneio || ' e não pode ser movido.';
  END IF;
  IF r.codigo_empresa = p_codigo_empresa THEN
    RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA-20001: Empresa de destino igual à empresa do pedido.';
  END IF;
  SELECT p.sq_pedido INTO v_sequencia FROM kaldo_ven.parametros p WHERE p.codigo_empresa = p_codigo_empresa;
  v_novo := nextval(CAST(COALESCE(NULLIF(trim(v_sequencia), ''), 'kaldo_ven.sq_pedido') AS regclass));
  r.sequencial_pedido := v_novo;
  r.numero_pedido := v_novo;
  r.codigo_empresa := p_codigo_empresa;
  r.sequencial_pedido_origem := p_sequencial_pedido;
  r.id_link := NULL;
  r.url_link := NULL;
  r.order_number_link := NULL;
  r.cartao_situacao := NULL;
  r.data_criacao := LOCALTIMESTAMP(0);
  r.usuario_criacao := upper(session_user);
  INSERT INTO kaldo_ven.pedido SELECT r.*;
  FOR i IN SELECT * FROM kaldo_ven.item_pedido WHERE sequencial_pedido = p_sequencial_pedido
            ORDER BY sequencial_item_pedido LOOP
    i.sequencial_item_pedido := nextval('kaldo_ven.sq_item_pedido');
    i.sequencial_pedido := v_novo;
    INSERT INTO kaldo_ven.item_pedido SELECT i.*;
  END LOOP;
  UPDATE kaldo_ven.pedido
     SET situacao = 'C', data_cancelamento = LOCALTIMESTAMP(0), usuario_cancelamento = upper(session_user)
   WHERE sequencial_pedido = p_sequencial_pedido;
  RETURN v_novo;
END
$function$;

GRANT EXECUTE ON FUNCTION kaldo_ven_pkg_pedido.cancelar(numeric, timestamp, numeric) TO kaldo_user;
GRANT EXECUTE ON FUNCTION kaldo_ven_pkg_pedido.mover_pedido_empresa(numeric, numeric) TO kaldo_user;
-- The commission of the product's line for the order's representative,
-- null when the line has none. The table is the original's argument and is
-- not needed here.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_pedido.comissao(p_pedido numeric, p_produto numeric, p_tabela numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT l.comissao
    FROM kaldo_ven.pedido pe
    JOIN kaldo_ven.linha_representante l ON l.codigo_representante = pe.codigo_representante
    JOIN kaldo_ven.produto p ON p.sequencial_linha = l.sequencial_linha
   WHERE pe.sequencial_pedido = p_pedido
     AND p.sequencial_produto = p_produto
$function$;
GRANT EXECUTE ON FUNCTION kaldo_ven_pkg_pedido.comissao(numeric, numeric, numeric) TO kaldo_user;
