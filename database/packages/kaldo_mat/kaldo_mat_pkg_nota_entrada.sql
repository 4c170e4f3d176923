CREATE SCHEMA kaldo_mat_pkg_nota_entrada;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_nota_entrada TO kaldo_user;

-- The substitute-taxpayer registration of an incoming customer return (by its
-- NF-e record): the returning customer's state registration when the note
-- carries ICMS substitution; null otherwise.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.busca_inscricao(p_id_nota_fiscal numeric)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT max(c.inscricao_estadual)
    FROM kaldo_mat.nota_entrada ne
    JOIN kaldo_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente
   WHERE ne.id_nota_fiscal = p_id_nota_fiscal
     AND COALESCE(kaldo_fis.valor_icms_substituicao_entr(ne.sequencial_nota_entrada), 0) > 0
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.busca_inscricao(numeric) TO kaldo_user;

-- Note-supply mode of the session: 1 while the incoming-invoice list exists,
-- 0 when it goes, kept as the session setting kaldo.nota_suprimento.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.set_nota_suprimento(p_valor numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  SELECT set_config('kaldo.nota_suprimento', COALESCE(p_valor, 0)::text, false);
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.set_nota_suprimento(numeric) TO kaldo_user;

-- Which notes an incoming note relates: 1 incoming notes, 2 outgoing notes
-- (when it has no incoming one), 0 neither.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.verificanotareferenciada(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE
           WHEN EXISTS (SELECT 1 FROM kaldo_mat.nota_entrada_documentos d
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota AND d.nota_entrada_relacionada IS NOT NULL) THEN 1
           WHEN EXISTS (SELECT 1 FROM kaldo_mat.nota_entrada_documentos d
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota AND d.nota_saida_relacionada IS NOT NULL) THEN 2
           ELSE 0
         END::numeric
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.verificanotareferenciada(numeric) TO kaldo_user;

-- The validation of an incoming note: its unresolved divergences are written
-- again from these checks (resolved rows stay): "O" when the items' total
-- less their IPI (the goods and services the header's products plus
-- services count) differs from those by more than 0.01; "A" when the
-- category requires payable titles and the note has none; "O" of kind "RF"
-- for each material whose reception differs from the invoice beyond the
-- product's tolerance (ppl_divergencia_nota).
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.validar_nota(p_sequencial_nota numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_itens numeric;
  v_nota numeric;
  v_obriga numeric;
BEGIN
  DELETE FROM kaldo_mat.nota_entrada_divergencia
   WHERE sequencial_nota_entrada = p_sequencial_nota AND situacao IS DISTINCT FROM 'R';
  SELECT COALESCE(ne.total_produtos, 0) + COALESCE(ne.valor_servico, 0), COALESCE(c.obrigatorio_titulo_pagar, 0)
    INTO v_nota, v_obriga
    FROM kaldo_mat.nota_entrada ne
    LEFT JOIN kaldo_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
   WHERE ne.sequencial_nota_entrada = p_sequencial_nota;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT COALESCE(sum(COALESCE(valor_total, 0) - COALESCE(valor_ipi, 0)), 0) INTO v_itens
    FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = p_sequencial_nota;
  IF abs(v_itens - v_nota) > 0.01 THEN
    INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo,
                tipo_divergencia, situacao, descricao, valor_a, valor_b)
    VALUES (nextval('kaldo_mat.sq_nota_entrada_divergencia'), p_sequencial_nota, 'O', 'VT', 'P',
            'Valor total dos itens difere do valor dos produtos e serviços da nota', v_itens, v_nota);
  END IF;
  IF v_obriga = 1 AND NOT EXISTS (SELECT 1 FROM kaldo_fin.titulo_pagar t WHERE t.sequencial_nota_entrada = p_sequencial_nota) THEN
    INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo,
                tipo_divergencia, situacao, descricao, valor_a, valor_b)
    VALUES (nextval('kaldo_mat.sq_nota_entrada_divergencia'), p_sequencial_nota, 'A', 'TP', 'P',
            'Categoria exige títulos a pagar e a nota não possui nenhum', 0, NULL);
  END IF;
  INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo,
              tipo_divergencia, situacao, descricao, valor_a, valor_b)
  SELECT nextval('kaldo_mat.sq_nota_entrada_divergencia'), p_sequencial_nota, 'O', 'RF', 'P',
         concat('Recepção física do material ', d.codigo_material, ' - ', d.descricao_material,
                ' difere da nota além da tolerância'),
         CASE WHEN d.peso_nota <> 0 THEN d.peso_nota ELSE d.qtde_nota END,
         CASE WHEN d.peso_nota <> 0 THEN d.peso_nota + d.diferenca_peso ELSE d.qtde_nota + d.diferenca_qtde END
    FROM kaldo_mat_pkg_nota_entrada.ppl_divergencia_nota(p_sequencial_nota) d
   WHERE d.diferenca_ajuste_manual > 0
   ORDER BY d.codigo_material;
END
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.validar_nota(numeric) TO kaldo_user;

-- Every source a physical reception of the note is compared with, one row per
-- source row: the invoice material it is counted under (the material of the
-- product itself when that is on the invoice, else the invoice material whose
-- product holds it in its composition; adjustments name theirs), the product
-- and the pair of columns of its source. Rows without an invoice material are
-- left out.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.fontes_recepcao_nota(p_sequencial_nota numeric)
 RETURNS TABLE (codigo_material_pai numeric, sequencial_produto numeric, codigo_material numeric,
                peso_nota numeric, qtde_nota numeric, peso_recepcao numeric, qtde_recepcao numeric,
                peso_refaturamento numeric, qtde_refaturamento numeric, peso_devolucao numeric, qtde_devolucao numeric,
                peso_complemento numeric, qtde_complemento numeric, qtde_ajuste_entrada numeric, qtde_ajuste_saida numeric)
 LANGUAGE sql STABLE
AS $function$
WITH nota AS (
  SELECT ne.sequencial_nota_entrada, ne.nota_entrada, ne.serie, ne.codigo_fornecedor, f.id_entidade
    FROM kaldo_mat.nota_entrada ne
    LEFT JOIN kaldo_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
   WHERE ne.sequencial_nota_entrada = p_sequencial_nota),
itens AS (
  SELECT DISTINCT ie.codigo_material FROM kaldo_mat.item_entrada ie WHERE ie.sequencial_nota_entrada = p_sequencial_nota),
-- the pieces a received row counts
pecas AS (
  SELECT pr.sequencial_produto,
         CASE WHEN pr.romaneio_composicao = 1
              THEN (SELECT COALESCE(sum(c.quantidade), 0) FROM kaldo_ven_pkg_produto.ppl_composicao(pr.sequencial_produto) c)
         END AS composicao,
         COALESCE(pr.apuracao_quantidade_expedida, 0) AS conta_expedida
    FROM kaldo_ven.produto pr),
fontes AS (
  -- the invoice's own items
  SELECT NULL::numeric AS pai, (SELECT min(p.sequencial_produto) FROM kaldo_ven.produto p WHERE p.codigo_material = ie.codigo_material) AS produto,
         ie.codigo_material AS material, COALESCE(ie.quantidade, 0) AS peso_nota,
         COALESCE(NULLIF(ie.quantidade_caixa, 0), ie.quantidade, 0) AS qtde_nota,
         0::numeric AS peso_recepcao, 0::numeric AS qtde_recepcao, 0::numeric AS peso_refaturamento, 0::numeric AS qtde_refaturamento,
         0::numeric AS peso_devolucao, 0::numeric AS qtde_devolucao, 0::numeric AS peso_complemento, 0::numeric AS qtde_complemento,
         0::numeric AS qtde_ajuste_entrada, 0::numeric AS qtde_ajuste_saida
    FROM kaldo_mat.item_entrada ie WHERE ie.sequencial_nota_entrada = p_sequencial_nota
  UNION ALL
  -- physical reception, materials
  SELECT NULL, pr.sequencial_produto, irm.codigo_material, 0, 0, COALESCE(irm.peso, 0),
         CASE WHEN pc.composicao IS NOT NULL THEN pc.composicao
              WHEN pr.sequencial_produto IS NOT NULL AND pc.conta_expedida = 0 THEN 1
              ELSE COALESCE(NULLIF(irm.quantidade, 0), 1) END,
         0, 0, 0, 0, 0, 0, 0, 0
    FROM nota n
    JOIN kaldo_ven.recepcao_produto r ON r.numero_nota_entrada = n.nota_entrada AND r.serie = n.serie
    JOIN kaldo_ven.item_recepcao_material irm ON irm.id_recepcao_produto = r.id_recepcao_produto
    LEFT JOIN LATERAL (SELECT p.sequencial_produto FROM kaldo_ven.produto p WHERE p.codigo_material = irm.codigo_material
                        ORDER BY p.sequencial_produto LIMIT 1) pr ON true
    LEFT JOIN pecas pc ON pc.sequencial_produto = pr.sequencial_produto
  UNION ALL
  -- physical reception, products of the supplier's entity (as the origin product when set)
  SELECT NULL, COALESCE(irp.sequencial_produto_origem, irp.sequencial_produto), NULL, 0, 0, COALESCE(irp.peso, 0),
         CASE WHEN pc.composicao IS NOT NULL AND irp.sequencial_produto_origem IS NULL THEN pc.composicao
              WHEN pc.conta_expedida = 0 THEN 1
              ELSE COALESCE(NULLIF(irp.quantidade, 0), 1) END,
         0, 0, 0, 0, 0, 0, 0, 0
    FROM nota n
    JOIN kaldo_ven.recepcao_produto r ON r.numero_nota_entrada = n.nota_entrada AND r.serie = n.serie AND r.id_entidade = n.id_entidade
    JOIN kaldo_ven.item_recepcao_produto irp ON irp.id_recepcao_produto = r.id_recepcao_produto
    LEFT JOIN pecas pc ON pc.sequencial_produto = irp.sequencial_produto
  UNION ALL
  -- re-invoicing of the note's occurrence reports
  SELECT NULL, ip.sequencial_produto, NULL, 0, 0, 0, 0,
         CASE WHEN ip.tipo_unidade_medida = 'P' THEN COALESCE(ip.quantidade, 0)
              ELSE COALESCE(pr.peso_liquido, 0) * COALESCE(ip.quantidade, 0)
                   / CASE WHEN COALESCE(pr.codigo_unidade_peso, 'KG') <> 'KG' THEN COALESCE(NULLIF(pr.quantidade_embalagem, 0), 1) ELSE 1 END
         END,
         COALESCE(NULLIF(ip.quantidade_expedido, 0), 1), 0, 0, 0, 0, 0, 0
    FROM kaldo_ven.boletim_ocorrencia_dev b
    JOIN kaldo_ven.boletim_pedido_refaturado bp ON bp.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
                                             AND bp.refaturamento = 1 AND COALESCE(bp.recepcao_fisica, 0) = 0
    JOIN kaldo_ven.item_pedido ip ON ip.sequencial_pedido = bp.sequencial_pedido
    LEFT JOIN kaldo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
   WHERE b.sequencial_nota_entrada = p_sequencial_nota
  UNION ALL
  -- reception of the occurrence reports' returns
  SELECT NULL, il.sequencial_produto, NULL, 0, 0, COALESCE(il.peso, 0), COALESCE(il.quantidade, 0), 0, 0, 0, 0, 0, 0, 0, 0
    FROM kaldo_ven.boletim_ocorrencia_dev b
    JOIN kaldo_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
    JOIN kaldo_ven.item_lote_devolucao il ON il.id_boletim_ocorrencia_dev_item = bi.id_boletim_ocorrencia_dev_item
   WHERE b.sequencial_nota_entrada = p_sequencial_nota
  UNION ALL
  -- complement notes of this one, closed, of the same party
  SELECT NULL, (SELECT min(p.sequencial_produto) FROM kaldo_ven.produto p WHERE p.codigo_material = ic.codigo_material),
         ic.codigo_material, 0, 0, 0, 0, 0, 0, 0, 0, COALESCE(ic.quantidade, 0), COALESCE(ic.quantidade_caixa, 0), 0, 0
    FROM nota n
    JOIN kaldo_mat.nota_entrada c ON c.nota_complemento = n.nota_entrada AND c.serie_complemento = n.serie
                                  AND c.codigo_fornecedor IS NOT DISTINCT FROM n.codigo_fornecedor AND c.situacao = 'F'
                                  AND c.sequencial_nota_entrada <> n.sequencial_nota_entrada
    JOIN kaldo_mat.item_entrada ic ON ic.sequencial_nota_entrada = c.sequencial_nota_entrada
  UNION ALL
  -- return notes of this one whose outgoing note was issued
  SELECT NULL, (SELECT min(p.sequencial_produto) FROM kaldo_ven.produto p WHERE p.codigo_material = ind.codigo_material),
         ind.codigo_material, 0, 0, 0, 0, 0, 0, COALESCE(ind.quantidade, 0), COALESCE(ind.quantidade_caixa, 0), 0, 0, 0, 0
    FROM kaldo_mat.item_nota_devolucao ind
   WHERE ind.sequencial_nota_entrada = p_sequencial_nota
     AND EXISTS (SELECT 1 FROM kaldo_mat.entrada_nota_devolucao e
                   JOIN kaldo_mat.nota_devolucao d ON d.id_nota_devolucao = e.id_nota_devolucao
                   JOIN kaldo_mat.nota_saida s ON s.sequencial_nota_saida = d.sequencial_nota_saida
                  WHERE e.sequencial_nota_entrada = p_sequencial_nota AND s.situacao = 'I')
  UNION ALL
  -- stock adjustments of the note, in and out
  SELECT a.codigo_material, (SELECT min(p.sequencial_produto) FROM kaldo_ven.produto p WHERE p.codigo_material = a.codigo_material),
         a.codigo_material, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
         CASE WHEN a.operacao = 'E' THEN COALESCE(a.quantidade, 0) ELSE 0 END,
         CASE WHEN a.operacao = 'S' THEN COALESCE(a.quantidade, 0) ELSE 0 END
    FROM kaldo_mat.conta_corrente_estoque_ajuste a
   WHERE a.sequencial_nota_entrada = p_sequencial_nota AND a.operacao IN ('E', 'S')),
resolvidas AS (
  SELECT f.*, COALESCE(f.material, (SELECT p.codigo_material FROM kaldo_ven.produto p WHERE p.sequencial_produto = f.produto)) AS material_produto
    FROM fontes f)
SELECT COALESCE(r.pai,
                (SELECT i.codigo_material FROM itens i WHERE i.codigo_material = r.material_produto),
                (SELECT min(i.codigo_material) FROM itens i
                   JOIN kaldo_ven.produto pp ON pp.codigo_material = i.codigo_material
                  WHERE EXISTS (SELECT 1 FROM kaldo_ven_pkg_produto.ppl_composicao(pp.sequencial_produto) c
                                 WHERE c.sequencial_produto_filho = r.produto))) AS codigo_material_pai,
       r.produto, r.material_produto, r.peso_nota, r.qtde_nota, r.peso_recepcao, r.qtde_recepcao, r.peso_refaturamento,
       r.qtde_refaturamento, r.peso_devolucao, r.qtde_devolucao, r.peso_complemento, r.qtde_complemento,
       r.qtde_ajuste_entrada, r.qtde_ajuste_saida
  FROM resolvidas r
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.fontes_recepcao_nota(numeric) TO kaldo_user;

-- The comparison of an incoming note with its physical reception, one row per
-- invoice material: the invoice, reception, re-invoicing, adjustment,
-- out-note, complement and return sums (kilograms only for "KG" materials),
-- the differences (received minus invoiced, adjustments in subtracted and out
-- added), the product's tolerance in percent and DIFERENCA_AJUSTE_MANUAL: how far the difference goes past the tolerance
-- (0 within it, and 0 for a material nothing was received or adjusted for),
-- with the text on how to resolve it.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.ppl_divergencia_nota(p_sequencial_nota_entrada numeric)
 RETURNS TABLE (codigo_material numeric, descricao_material varchar, unidade varchar, tolerancia numeric,
                qtde_nota numeric, peso_nota numeric, qtde_recepcao numeric, peso_recepcao numeric,
                qtde_refaturamento numeric, peso_refaturamento numeric, ajuste_entrada_pc numeric, ajuste_entrada numeric,
                ajuste_saida_pc numeric, ajuste_saida numeric, quantidade_saida numeric, peso_saida numeric,
                qtde_nf_complemento numeric, peso_nf_complemento numeric, qtde_nf_devolucao numeric, peso_nf_devolucao numeric,
                diferenca_qtde numeric, diferenca_peso numeric, diferenca_ajuste_manual numeric, como_resolver varchar)
 LANGUAGE sql STABLE
AS $function$
WITH somas AS (
  SELECT f.codigo_material_pai AS material,
         sum(f.qtde_nota) qn, sum(f.peso_nota) pn, sum(f.qtde_recepcao) qr, sum(f.peso_recepcao) pr,
         sum(f.qtde_refaturamento) qf, sum(f.peso_refaturamento) pf, sum(f.qtde_ajuste_entrada) ae, sum(f.qtde_ajuste_saida) asai,
         sum(f.qtde_complemento) qc, sum(f.peso_complemento) pc, sum(f.qtde_devolucao) qd, sum(f.peso_devolucao) pd,
         count(*) FILTER (WHERE f.qtde_recepcao <> 0 OR f.peso_recepcao <> 0 OR f.qtde_refaturamento <> 0
                             OR f.peso_refaturamento <> 0 OR f.qtde_devolucao <> 0 OR f.qtde_complemento <> 0
                             OR f.qtde_ajuste_entrada <> 0 OR f.qtde_ajuste_saida <> 0) AS fontes
    FROM kaldo_mat_pkg_nota_entrada.fontes_recepcao_nota(p_sequencial_nota_entrada) f
   WHERE f.codigo_material_pai IS NOT NULL
   GROUP BY f.codigo_material_pai),
saida AS (
  SELECT pr.codigo_material AS material, sum(COALESCE(bi.quantidade, 0)) qs, sum(COALESCE(bi.peso, 0)) ps
    FROM kaldo_ven.boletim_ocorrencia_dev b
    JOIN kaldo_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
    JOIN kaldo_ven.produto pr ON pr.sequencial_produto = bi.sequencial_produto
   WHERE b.sequencial_nota_entrada = p_sequencial_nota_entrada
   GROUP BY pr.codigo_material),
linhas AS (
  SELECT m.nome, m.codigo_unidade_medida AS und,
         COALESCE((SELECT max(p.percentual_tolerancia_recepcao) FROM kaldo_ven.produto p WHERE p.codigo_material = s.material), 0) AS tol,
         (m.codigo_unidade_medida = 'KG') AS kg, s.*, COALESCE(o.qs, 0) qs, COALESCE(o.ps, 0) ps
    FROM somas s
    JOIN kaldo_mat.material m ON m.codigo_material = s.material
    LEFT JOIN saida o ON o.material = s.material),
calculo AS (
  SELECT l.*,
         l.qr + l.qf + l.qc + l.qd - l.ae + l.asai - l.qn AS dq,
         CASE WHEN l.kg THEN l.pr + l.pf + l.pc + l.pd - l.ae + l.asai - l.pn ELSE 0 END AS dp
    FROM linhas l),
excesso AS (
  SELECT c.*,
         CASE WHEN c.fontes = 0 THEN 0
              WHEN c.kg THEN greatest(abs(c.dp) - c.pn * c.tol / 100, 0)
              ELSE greatest(abs(c.dq) - c.qn * c.tol / 100, 0) END AS fora
    FROM calculo c)
SELECT e.material, e.nome::varchar, e.und::varchar, e.tol,
       e.qn, CASE WHEN e.kg THEN e.pn ELSE 0 END, e.qr, CASE WHEN e.kg THEN e.pr ELSE 0 END,
       e.qf, CASE WHEN e.kg THEN e.pf ELSE 0 END, e.ae, CASE WHEN e.kg THEN e.ae ELSE 0 END,
       e.asai, CASE WHEN e.kg THEN e.asai ELSE 0 END, e.qs, CASE WHEN e.kg THEN e.ps ELSE 0 END,
       e.qc, CASE WHEN e.kg THEN e.pc ELSE 0 END, e.qd, CASE WHEN e.kg THEN e.pd ELSE 0 END,
       e.dq, e.dp, round(e.fora, 4),
       CASE WHEN e.fora > 0 THEN
         concat('A recepção difere da nota em ', CASE WHEN e.kg THEN e.dp ELSE e.dq END, CASE WHEN e.kg THEN ' kg' ELSE ' peças' END,
                ', além da tolerância de ', e.tol, '%. Lance o ajuste de estoque da recepção ou corrija a quantidade da nota.')::varchar
       END
  FROM excesso e
 ORDER BY e.material
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.ppl_divergencia_nota(numeric) TO kaldo_user;

-- ATUALIZAORDEMCOMPRA (a rule of ours): the quantities of the note's items are
-- received on the items of the same material of the orders the note delivered,
-- lowest item first, each up to what it still has open; an order with nothing
-- left open is settled (DATA_BAIXA) on the note's entry date.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.atualizaordemcompra(p_sequencial_nota_entrada numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  r record;
  c record;
  v_resto numeric;
  v_parte numeric;
BEGIN
  FOR r IN SELECT i.codigo_material, SUM(COALESCE(i.quantidade, 0)) quantidade
             FROM kaldo_mat.item_entrada i
            WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
            GROUP BY i.codigo_material LOOP
    v_resto := r.quantidade;
    FOR c IN SELECT ic.id_item_compra, COALESCE(ic.quantidade, 0) - COALESCE(ic.quantidade_recebida, 0) aberto
               FROM kaldo_mat.item_compra ic
               JOIN kaldo_mat.ordem_compra_entregue oe ON oe.ano_ordem_compra = ic.ano_ordem_compra
                                                      AND oe.numero_ordem_compra = ic.numero_ordem_compra
              WHERE oe.sequencial_nota_entrada = p_sequencial_nota_entrada
                AND ic.codigo_material = r.codigo_material
              ORDER BY ic.id_item_compra LOOP
      EXIT WHEN v_resto <= 0;
      CONTINUE WHEN c.aberto <= 0;
      v_parte := LEAST(v_resto, c.aberto);
      UPDATE kaldo_mat.item_compra SET quantidade_recebida = COALESCE(quantidade_recebida, 0) + v_parte
       WHERE id_item_compra = c.id_item_compra;
      v_resto := v_resto - v_parte;
    END LOOP;
  END LOOP;
  UPDATE kaldo_mat.ordem_compra o
     SET data_baixa = (SELECT n.data_entrada FROM kaldo_mat.nota_entrada n
                        WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada)
   WHERE (o.ano_ordem_compra, o.numero_ordem_compra) IN
         (SELECT oe.ano_ordem_compra, oe.numero_ordem_compra FROM kaldo_mat.ordem_compra_entregue oe
           WHERE oe.sequencial_nota_entrada = p_sequencial_nota_entrada)
     AND o.data_baixa IS NULL
     AND NOT EXISTS (SELECT 1 FROM kaldo_mat.item_compra ic
                      WHERE ic.ano_ordem_compra = o.ano_ordem_compra AND ic.numero_ordem_compra = o.numero_ordem_compra
                        AND COALESCE(ic.quantidade_recebida, 0) < COALESCE(ic.quantidade, 0));
END $function$;
GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.atualizaordemcompra(numeric) TO kaldo_user;

-- The block of the XML import's order statement (a rule of ours as one routine):
-- the note delivers the order; the orders are settled at once unless the
-- configuration moved their settlement to the closing from a date on or before
-- the entry.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.insere_ordem_compra_entregue(
  p_sequencial_nota_entrada numeric, p_ano_ordem_compra numeric, p_numero_ordem_compra numeric, p_data_entrada timestamp)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_inicio timestamp;
BEGIN
  INSERT INTO kaldo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
  VALUES (p_sequencial_nota_entrada, p_ano_ordem_compra, p_numero_ordem_compra);
  SELECT c.inicio_baixa_oc_fechamento INTO v_inicio FROM kaldo.config_kaldo c LIMIT 1;
  IF v_inicio IS NULL OR p_data_entrada < v_inicio THEN
    PERFORM kaldo_mat_pkg_nota_entrada.atualizaordemcompra(p_sequencial_nota_entrada);
  END IF;
END $function$;
GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.insere_ordem_compra_entregue(numeric, numeric, numeric, timestamp)
  TO kaldo_user;
