-- KALDO_FIN.PKG_ADIANTAMENTO_FORNECEDOR: what the supplier gave back of an advance.
CREATE SCHEMA kaldo_fin_pkg_adiantamento_fornecedor;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_adiantamento_fornecedor TO kaldo_user;

-- The value of the receivable titles that reimburse the advance paid by the
-- payable title (0 when it is no advance or nothing was reimbursed).
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_adiantamento_fornecedor.valor_ressarcimento(p_sequencial_titulo_pagar numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(sum(COALESCE(r.valor, 0)), 0)
    FROM kaldo_fin.adiantamento_fornecedor a
    JOIN kaldo_fin.adiantamento_resarcimento x ON x.id_adiantamento_fornecedor = a.id_adiantamento_fornecedor
    JOIN kaldo_fin.titulo_receber r ON r.sequencial_titulo_receber = x.sequencial_titulo_receber
   WHERE a.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_adiantamento_fornecedor TO kaldo_user;
