-- Descriptions the title lists of the outgoing note editor show.

-- A title's description: its number, value and due date.
CREATE OR REPLACE FUNCTION kaldo_fin.descricao_titulo_receber(p_sequencial_titulo_receber numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT concat(t.numero_titulo, ' - ', to_char(t.valor, 'FM999G999G990D00'), ' - ',
                to_char(t.data_vencimento, 'DD/MM/YYYY'))::varchar
    FROM kaldo_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$function$;

-- A representative's name.
CREATE OR REPLACE FUNCTION kaldo_fin.descricao_representante(p_codigo_representante numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(r.razao_social, r.nome_fantasia)::varchar
    FROM kaldo_fin.representante r
   WHERE r.codigo_representante = p_codigo_representante
$function$;

-- The date a title was settled: its write-off date once fully received.
CREATE OR REPLACE FUNCTION kaldo_fin.data_liquidacao(p_sequencial_titulo_receber numeric)
 RETURNS timestamp(0) without time zone
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN COALESCE(t.valor_recebido, 0) >= COALESCE(t.valor, 0) THEN t.data_baixa END
    FROM kaldo_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$function$;

GRANT EXECUTE ON FUNCTION kaldo_fin.descricao_titulo_receber(numeric), kaldo_fin.descricao_representante(numeric),
  kaldo_fin.data_liquidacao(numeric) TO kaldo_user;

-- The number of the next payable title of an incoming note: the note's
-- number; when the company complements its titles (1), "-" and one more than
-- the note's titles after it.
CREATE OR REPLACE FUNCTION kaldo_fin.complemento_titulo(p_sequencial_nota_entrada numeric, p_complemento_titulo numeric,
                                                        p_numero_complemento character varying, OUT p_complemento_titulo_numero character varying)
 LANGUAGE sql
 STABLE
AS $function$
  SELECT concat(CAST(n.nota_entrada AS varchar),
                CASE WHEN p_complemento_titulo = 1 THEN
                  '-' || CAST((SELECT count(1) + 1 FROM kaldo_fin.titulo_pagar t
                                WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada) AS varchar) END)::varchar
    FROM kaldo_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada
$function$;
GRANT EXECUTE ON FUNCTION kaldo_fin.complemento_titulo(numeric, numeric, character varying) TO kaldo_user;
