CREATE SCHEMA kaldo_fis_pkg_cte;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_cte TO kaldo_user;

-- The database side of a cancelled ('C') or denied ('G') CT-e: its receivable
-- titles still open are written off on the date with the first settlement kind
-- of type 'N' (cancellation). A second call finds none open and changes nothing;
-- any other situation changes nothing. Users write no title's settlement:
-- this runs as its owner (the cancellation calls it inside its transaction,
-- before the CT-e is marked, so it takes the situation as given).
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_cte.cancelar_cte(p_id_cte numeric, p_data timestamp without time zone, p_situacao text)
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
BEGIN
  IF p_situacao IS NULL OR p_situacao NOT IN ('C', 'G') THEN
    RETURN;
  END IF;
  UPDATE kaldo_fin.titulo_receber t
     SET data_baixa = COALESCE(p_data, LOCALTIMESTAMP(0)),
         codigo_tipo_baixa = (SELECT min(b.codigo_tipo_baixa) FROM kaldo_fin.tipo_baixa b WHERE b.tipo = 'N'),
         usuario_baixa = upper(session_user)
    FROM kaldo_fis.cte_titulo_receber ct
   WHERE ct.id_cte = p_id_cte
     AND t.sequencial_titulo_receber = ct.sequencial_titulo_receber
     AND t.data_baixa IS NULL;
END $function$;
ALTER FUNCTION kaldo_fis_pkg_cte.cancelar_cte(numeric, timestamp without time zone, text) OWNER TO kaldo_rotinas;
REVOKE ALL ON FUNCTION kaldo_fis_pkg_cte.cancelar_cte(numeric, timestamp without time zone, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kaldo_fis_pkg_cte.cancelar_cte(numeric, timestamp without time zone, text) TO kaldo_user;
GRANT SELECT ON kaldo_fis.cte_titulo_receber, kaldo_fin.tipo_baixa TO kaldo_rotinas;

-- The undo of a CT-e's invoicing by trip: the CT-e goes back to typing ('D'),
-- its receivable-title links and its link to the orders of that trip are
-- removed. Trip 0 stands for every trip that carries it.
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_cte.desfaturar_cte(p_id_cte_viagem numeric, p_id_cte numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kaldo_fis.cte c WHERE c.id_cte = p_id_cte) THEN
    RAISE EXCEPTION 'CT-e % não encontrado', p_id_cte;
  END IF;
  UPDATE kaldo_fis.cte SET situacao = 'D' WHERE id_cte = p_id_cte;
  DELETE FROM kaldo_fis.cte_titulo_receber WHERE id_cte = p_id_cte;
  UPDATE kaldo_fis.cte_viagem_pedido
     SET id_cte = NULL
   WHERE id_cte = p_id_cte
     AND (COALESCE(p_id_cte_viagem, 0) = 0 OR id_cte_viagem = p_id_cte_viagem);
END $function$;

-- The same undo for the CT-e of a load list's trips (the centre passes 0:
-- every trip order of the CT-e).
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_cte.desfaturar_cte_romaneio(p_sequencial_romaneio numeric, p_id_cte numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  PERFORM kaldo_fis_pkg_cte.desfaturar_cte(0, p_id_cte);
END $function$;

-- The incoming note of the subcontracted carrier for each freight letter of
-- the CT-e: the letter's agreed value, from the trip's subcontracted entity,
-- carrying the letter in sequencial_carta_frete (one per call: the centre
-- decides when a letter needs one). Letters of the company's own
-- fleet (a carrier whose document is a company's) get none.
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_cte.gerar_nota_entrada_carta_frete(id_cte numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  r record;
BEGIN
  FOR r IN
    SELECT cf.sequencial_carta_frete, cf.numero_carta_frete, cf.serie, COALESCE(cf.valor_combinado, 0) valor,
           c.codigo_empresa, v.subcontratado_id_entidade
      FROM kaldo_fis.cte_carta_frete cf
      JOIN kaldo_fis.cte c ON c.id_cte = cf.id_cte
      JOIN kaldo_fis.cte_viagem_pedido vp ON vp.id_cte = c.id_cte
      JOIN kaldo_fis.cte_viagem v ON v.id_cte_viagem = vp.id_cte_viagem
      LEFT JOIN kaldo_ven.entidade se ON se.id_entidade = v.subcontratado_id_entidade
     WHERE cf.id_cte = gerar_nota_entrada_carta_frete.id_cte
       AND NOT EXISTS (SELECT 1 FROM kaldo_fis.empresa e
                        WHERE kaldo.so_numero(e.cgc) = kaldo.so_numero(se.cpf_cnpj))
     ORDER BY cf.sequencial_carta_frete
  LOOP
    INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, id_entidade_fornecedor, nota_entrada,
                                        serie, data_emissao, data_entrada, total_produtos, valor_total,
                                        sequencial_carta_frete)
    VALUES (nextval('kaldo_mat.sq_nota_entrada'), r.codigo_empresa, r.subcontratado_id_entidade, r.numero_carta_frete,
            r.serie, LOCALTIMESTAMP(0), LOCALTIMESTAMP(0), r.valor, r.valor, r.sequencial_carta_frete);
  END LOOP;
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_cte TO kaldo_user;
