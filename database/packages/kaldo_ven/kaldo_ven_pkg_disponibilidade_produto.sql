CREATE SCHEMA kaldo_ven_pkg_disponibilidade_produto;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_disponibilidade_produto TO kaldo_user;

-- The sales quota left of a product for a region on a day: initial plus
-- reallocated less sold of the region's row in the company's availability
-- of that date; 0 without one. Sector and campaign do not narrow it here.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_disponibilidade_produto.estoque_disponivel_cota(p_codigo_empresa numeric,
    p_sequencial_produto numeric, p_sequencial_regiao_venda numeric, p_sequencial_setor_venda numeric, p_data timestamp,
    p_id_campanha_fifo numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT sum(COALESCE(r.quantidade_inicial, 0) + COALESCE(r.quantidade_realocada, 0) - COALESCE(r.vendido, 0))
                     FROM kaldo_ven.disponibilidade_venda v
                     JOIN kaldo_ven.disponibilidade_produto p ON p.id_disponibilidade_venda = v.id_disponibilidade_venda
                     JOIN kaldo_ven.disponibilidade_regiao r ON r.id_disponibilidade_produto = p.id_disponibilidade_produto
                    WHERE v.codigo_empresa = p_codigo_empresa
                      AND date_trunc('day', v.data) = date_trunc('day', p_data)
                      AND p.sequencial_produto = p_sequencial_produto
                      AND r.sequencial_regiao_venda = p_sequencial_regiao_venda), 0)
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_disponibilidade_produto TO kaldo_user;
