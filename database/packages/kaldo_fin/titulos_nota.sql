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
