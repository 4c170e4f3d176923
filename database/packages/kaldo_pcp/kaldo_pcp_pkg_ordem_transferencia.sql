CREATE SCHEMA kaldo_pcp_pkg_ordem_transferencia;
GRANT USAGE ON SCHEMA kaldo_pcp_pkg_ordem_transferencia TO kaldo_user;

-- The box quantities of an incoming note that receives a transfer (a rule of
-- ours): when the note is related to an outgoing note of a load list a transfer
-- order names, each item takes the number of boxes that outgoing note packed
-- of the same material; any other note is left as it is.
CREATE OR REPLACE FUNCTION kaldo_pcp_pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(p_sequencial_nota_entrada numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  UPDATE kaldo_mat.item_entrada ie
     SET quantidade_caixa = cx.caixas
    FROM (SELECT p.codigo_material, count(DISTINCT l.numero_caixa) caixas
            FROM kaldo_mat.nota_entrada_documentos d
            JOIN kaldo_mat.nota_saida ns ON ns.sequencial_nota_saida = d.nota_saida_relacionada
            JOIN kaldo_ven.item_saida_produto i ON i.sequencial_nota_saida = ns.sequencial_nota_saida
            JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
            JOIN kaldo_ven.item_saida_produto_lote l ON l.id_item_saida_produto = i.id_item_saida_produto
           WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada
             AND EXISTS (SELECT 1 FROM kaldo_pcp.ordem_transferencia o
                          WHERE o.transf_romaneio = ns.sequencial_romaneio)
           GROUP BY p.codigo_material) cx
   WHERE ie.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND ie.codigo_material = cx.codigo_material;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_pcp_pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(numeric) TO kaldo_user;
