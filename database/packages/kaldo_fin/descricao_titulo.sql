-- The payee's name of a stored payable title: its customer's when it pays a
-- customer back, else its supplier's; null before the title is stored.
CREATE OR REPLACE FUNCTION kaldo_fin.descricao_titulo(p_sequencial_titulo_pagar numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(c.razao_social, f.razao_social)
    FROM kaldo_fin.titulo_pagar t
    LEFT JOIN kaldo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN kaldo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$function$;
