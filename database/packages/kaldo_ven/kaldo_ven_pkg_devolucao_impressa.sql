-- The return invoices' printed mark, in place of the layouts' anonymous
-- block: the return printed ('I') with its entry number, and that number as
-- the company's last note number. The caller commits.
CREATE SCHEMA kaldo_ven_pkg_devolucao_impressa;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_devolucao_impressa TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_devolucao_impressa.marca_impressa(p_id_devolucao_cliente numeric, p_nota numeric, p_empresa numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_ven.devolucao_cliente SET situacao = 'I', numero_nota_entrada = p_nota
   WHERE id_devolucao_cliente = p_id_devolucao_cliente;
  UPDATE kaldo_mat.nota_saida_sequencia SET sequencia_nota = p_nota WHERE codigo_empresa = p_empresa;
END $function$;
