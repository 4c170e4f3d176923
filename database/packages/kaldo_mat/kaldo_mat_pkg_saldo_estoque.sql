CREATE SCHEMA kaldo_mat_pkg_saldo_estoque;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_saldo_estoque TO kaldo_user;

-- The stock of a material's products: per product, the company's boxes
-- (warehouse 0: every warehouse of the company) neither expedited nor
-- cancelled, produced by the date, counted and weighed.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_saldo_estoque.ppl_saldo_disponivel(p_codigo_empresa numeric,
    p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp)
 RETURNS TABLE (sequencial_produto numeric, codigo_unidade_medida varchar, disponivel_caixa numeric,
    disponivel_peso numeric, qtde_disponivel_producao numeric, peso_disponivel_producao numeric)
 LANGUAGE sql
 STABLE
AS $function$
  SELECT p.sequencial_produto, CAST(p.codigo_unidade_medida AS varchar),
         CAST(count(l.id_lote_entrada) AS numeric), COALESCE(sum(l.peso), 0),
         CAST(count(l.id_lote_entrada) AS numeric), COALESCE(sum(l.peso), 0)
    FROM kaldo_ven.produto p
    LEFT JOIN (kaldo_pcp.lote_entrada l
               JOIN kaldo_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado
                                             AND a.codigo_empresa = p_codigo_empresa)
      ON l.sequencial_produto = p.sequencial_produto
     AND (COALESCE(p_codigo_almoxarifado, 0) = 0 OR l.codigo_almoxarifado = p_codigo_almoxarifado)
     AND l.id_item_pedido_lote IS NULL
     AND COALESCE(l.cancelado, 0) <> 1
     AND date_trunc('day', l.data_producao) <= date_trunc('day', p_data)
   WHERE p.codigo_material = p_codigo_material
   GROUP BY p.sequencial_produto, p.codigo_unidade_medida
$function$;

-- The same less what the company's open orders of that shipping (else
-- delivery) date hold of each product: units for items sold per unit, kilos
-- for items sold by weight, each converted by the product's net weight.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_saldo_estoque.ppl_saldo_comercial_disponivel(p_codigo_empresa numeric,
    p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data timestamp)
 RETURNS TABLE (sequencial_produto numeric, codigo_unidade_medida varchar, disponivel_caixa numeric,
    disponivel_peso numeric, qtde_disponivel_producao numeric, peso_disponivel_producao numeric)
 LANGUAGE sql
 STABLE
AS $function$
  SELECT s.sequencial_produto, s.codigo_unidade_medida,
         s.disponivel_caixa - COALESCE(v.unidades, 0), s.disponivel_peso - COALESCE(v.peso, 0),
         s.qtde_disponivel_producao, s.peso_disponivel_producao
    FROM kaldo_mat_pkg_saldo_estoque.ppl_saldo_disponivel(p_codigo_empresa, p_codigo_almoxarifado, p_codigo_material,
                                                         p_data) s
    LEFT JOIN LATERAL (
      SELECT sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade / NULLIF(pr.peso_liquido, 0)
                      ELSE i.quantidade END) unidades,
             sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade
                      ELSE i.quantidade * COALESCE(pr.peso_liquido, 0) END) peso
        FROM kaldo_ven.item_pedido i
        JOIN kaldo_ven.pedido o ON o.sequencial_pedido = i.sequencial_pedido
        JOIN kaldo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
       WHERE i.sequencial_produto = s.sequencial_produto
         AND o.codigo_empresa = p_codigo_empresa
         AND COALESCE(o.situacao, ' ') NOT IN ('C', 'F')
         AND COALESCE(i.rotulo, ' ') <> 'CANCELADO'
         AND date_trunc('day', COALESCE(o.data_embarque, o.data_entrega)) = date_trunc('day', p_data)) v ON TRUE
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_mat_pkg_saldo_estoque TO kaldo_user;
