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

-- After the Vaskomerlin return is laid out: the return printed ('I') and its
-- number as the document of its lots' stock movements. A number never taken
-- (NULL or 0) is written on no movement. The caller commits.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_devolucao_impressa.marca_lotes(p_id_devolucao_cliente numeric, p_nota numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_ven.devolucao_cliente SET situacao = 'I' WHERE id_devolucao_cliente = p_id_devolucao_cliente;
  IF COALESCE(p_nota, 0) = 0 THEN
    RETURN;
  END IF;
  UPDATE kaldo_ven.conta_corrente_produto c SET documento = p_nota
   WHERE c.sequencial_conta_corrente IN (
         SELECT l.sequencial_conta_corrente
           FROM kaldo_ven.devolucao_cliente_item_lote l
           JOIN kaldo_ven.devolucao_cliente_item i ON i.id_devolucao_cliente_item = l.id_devolucao_cliente_item
           JOIN kaldo_ven.devolucao_cliente_nota n ON n.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota
          WHERE n.id_devolucao_cliente = p_id_devolucao_cliente);
END $function$;
