-- Oracle's INSTR for one character or text: the 1-based position, 0 when absent.
CREATE OR REPLACE FUNCTION kaldo.pos(p_busca text, p_texto text)
 RETURNS numeric
 LANGUAGE sql
 IMMUTABLE
AS $function$ SELECT strpos(COALESCE(p_texto, ''), p_busca)::numeric $function$;
