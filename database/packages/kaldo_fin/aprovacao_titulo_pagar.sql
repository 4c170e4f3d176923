-- The incoming note's automatic approval: when the note's carrier plans
-- several instalments with the approval criterion "S", the first of them is
-- approved as it is written. Users write no approval column: this checks
-- the title is such an instalment (a pending one of such a note, none of
-- the note's other instalments approved) and approves it as its owner.
CREATE OR REPLACE FUNCTION kaldo_fin.aprova_titulo_pagar_nota(p_sequencial_titulo_pagar numeric)
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
DECLARE
  t record;
BEGIN
  SELECT p.sequencial_titulo_pagar, p.sequencial_nota_entrada, p.situacao_aprovacao INTO t
    FROM kaldo_fin.titulo_pagar p
   WHERE p.sequencial_titulo_pagar = p_sequencial_titulo_pagar AND p.origem = 'M' AND p.sequencial_nota_entrada IS NOT NULL;
  IF NOT FOUND OR t.situacao_aprovacao IS NOT DISTINCT FROM 'A' THEN
    RETURN;
  END IF;
  IF NOT EXISTS (SELECT 1
                   FROM kaldo_mat.nota_entrada n
                   JOIN kaldo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
                   JOIN kaldo_ven.transportadora tr ON tr.id_entidade = f.id_entidade
                  WHERE n.sequencial_nota_entrada = t.sequencial_nota_entrada
                    AND tr.criterio_aprovacao_parcelas = 'S'
                    AND (SELECT count(*) FROM kaldo_ven.transp_parametros_parcelas pp
                          WHERE pp.id_transp_parametros_regras = tr.id_transp_parametros_regras) > 1)
     OR EXISTS (SELECT 1 FROM kaldo_fin.titulo_pagar o
                 WHERE o.sequencial_nota_entrada = t.sequencial_nota_entrada
                   AND o.sequencial_titulo_pagar <> t.sequencial_titulo_pagar AND o.origem = 'M'
                   AND o.situacao_aprovacao = 'A') THEN
    RAISE EXCEPTION 'Título a pagar sem aprovação automática.' USING ERRCODE = '42501';
  END IF;
  UPDATE kaldo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = t.sequencial_titulo_pagar;
END
$function$;

ALTER FUNCTION kaldo_fin.aprova_titulo_pagar_nota(numeric) OWNER TO kaldo_rotinas;
REVOKE ALL ON FUNCTION kaldo_fin.aprova_titulo_pagar_nota(numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kaldo_fin.aprova_titulo_pagar_nota(numeric) TO kaldo_user;
GRANT SELECT, UPDATE ON kaldo_fin.titulo_pagar TO kaldo_rotinas;
GRANT SELECT (sequencial_nota_entrada, codigo_fornecedor) ON kaldo_mat.nota_entrada TO kaldo_rotinas;
GRANT SELECT (codigo_fornecedor, id_entidade) ON kaldo_mat.fornecedor TO kaldo_rotinas;
GRANT SELECT (id_entidade, criterio_aprovacao_parcelas, id_transp_parametros_regras) ON kaldo_ven.transportadora TO kaldo_rotinas;
GRANT SELECT (id_transp_parametros_regras) ON kaldo_ven.transp_parametros_parcelas TO kaldo_rotinas;
