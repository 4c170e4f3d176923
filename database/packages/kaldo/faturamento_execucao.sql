-- After an invoice, the receivable titles of the notes of a load list and
-- its children take the note number before their own suffix (from the first
-- "-"); a title that is all anticipated ICMS-ST says so. Only notes of the
-- production environment (the company's KALDO_VEN.PARAMETROS), not cancelled ('I'), of a category with fiscal
-- value and without a number file yet; titles already right are left alone.
CREATE OR REPLACE FUNCTION kaldo.atualiza_nr_titulo(p_romaneio numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  UPDATE /*PRG# 4405*/ kaldo_fin.titulo_receber t
     SET numero_titulo = x.novo
    FROM (SELECT t2.sequencial_titulo_receber,
                 concat(CASE WHEN t2.valor = t2.valor_icmsst_antecipado THEN 'ICMS Antecipado / ' END,
                        ns.numero_nota,
                        CASE WHEN strpos(t2.numero_titulo, '-') > 0
                             THEN substr(t2.numero_titulo, strpos(t2.numero_titulo, '-')) END) novo
            FROM kaldo_mat.nota_saida ns
            JOIN kaldo_ven.romaneio ro ON ro.sequencial_romaneio = ns.sequencial_romaneio
            JOIN kaldo_ven.parametros pa ON pa.codigo_empresa = ns.codigo_empresa
            JOIN kaldo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
            LEFT JOIN kaldo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido
            JOIN kaldo_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ns.sequencial_nota_saida
            JOIN kaldo_fin.titulo_receber t2 ON t2.sequencial_titulo_receber = r.sequencial_titulo_receber
                                            AND t2.sequencial_pedido = ns.sequencial_pedido
           WHERE COALESCE(ro.sequencial_romaneio_mestre, ro.sequencial_romaneio) = p_romaneio
             AND pa.identificacao_ambiente_nfe = 1
             AND COALESCE(ns.situacao, ' ') <> 'I'
             AND COALESCE(cp.gera_doc_sem_validade_fiscal, 0) = 0
             AND NOT EXISTS (SELECT 1 FROM kaldo_mat.arquivo_texto_nfe a
                              WHERE a.sequencial_nota_saida = ns.sequencial_nota_saida)) x
   WHERE t.sequencial_titulo_receber = x.sequencial_titulo_receber
     AND t.numero_titulo IS DISTINCT FROM x.novo
$function$;

-- The same for one note of the load list's own orders (the lowest note key,
-- of any origin), whose payable titles also take the note number: the
-- digits of their number before "-", the note number and the suffix from
-- "-", or, without "-", the digits, the note number, "-" and the row number.
CREATE OR REPLACE FUNCTION kaldo.atualiza_nr_titulo_marchant(p_romaneio numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_nota record;
BEGIN
  SELECT ns.sequencial_nota_saida, ns.sequencial_pedido, ns.numero_nota INTO v_nota
    FROM kaldo_mat.nota_saida ns
    JOIN kaldo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
    JOIN kaldo_ven.parametros pa ON pa.codigo_empresa = ns.codigo_empresa
    LEFT JOIN kaldo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido
   WHERE p.sequencial_romaneio = p_romaneio
     AND pa.identificacao_ambiente_nfe = 1
     AND COALESCE(ns.situacao, ' ') <> 'I'
     AND COALESCE(cp.gera_doc_sem_validade_fiscal, 0) = 0
     AND NOT EXISTS (SELECT 1 FROM kaldo_mat.arquivo_texto_nfe a
                      WHERE a.sequencial_nota_saida = ns.sequencial_nota_saida)
   ORDER BY ns.sequencial_nota_saida
   LIMIT 1;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  UPDATE /*PRG# 4405*/ kaldo_fin.titulo_receber t
     SET numero_titulo = concat(CASE WHEN t.valor = t.valor_icmsst_antecipado THEN 'ICMS Antecipado / ' END,
                                v_nota.numero_nota,
                                CASE WHEN strpos(t.numero_titulo, '-') > 0
                                     THEN substr(t.numero_titulo, strpos(t.numero_titulo, '-')) END)
    FROM kaldo_fin.relacionamento_titulo_receber r
   WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
     AND r.sequencial_nota_saida = v_nota.sequencial_nota_saida
     AND t.sequencial_pedido = v_nota.sequencial_pedido
     AND t.numero_titulo IS DISTINCT FROM
         concat(CASE WHEN t.valor = t.valor_icmsst_antecipado THEN 'ICMS Antecipado / ' END, v_nota.numero_nota,
                CASE WHEN strpos(t.numero_titulo, '-') > 0 THEN substr(t.numero_titulo, strpos(t.numero_titulo, '-')) END);
  UPDATE kaldo_fin.titulo_pagar tp
     SET numero_titulo = x.novo
    FROM (SELECT p2.sequencial_titulo_pagar,
                 CASE WHEN strpos(p2.numero_titulo, '-') > 0
                      THEN concat(regexp_replace(substr(p2.numero_titulo, 1, strpos(p2.numero_titulo, '-') - 1),
                                                 '[^0-9]', '', 'g'),
                                  v_nota.numero_nota, substr(p2.numero_titulo, strpos(p2.numero_titulo, '-')))
                      ELSE concat(regexp_replace(p2.numero_titulo, '[^0-9]', '', 'g'), v_nota.numero_nota, '-',
                                  row_number() OVER (ORDER BY p2.sequencial_titulo_pagar)) END novo
            FROM kaldo_fin.titulo_pagar p2
           WHERE p2.sequencial_nota_saida = v_nota.sequencial_nota_saida) x
   WHERE tp.sequencial_titulo_pagar = x.sequencial_titulo_pagar
     AND tp.numero_titulo IS DISTINCT FROM x.novo;
END $function$;
