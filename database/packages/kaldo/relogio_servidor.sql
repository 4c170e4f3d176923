-- The server's current date and time, as the screens read it. A session may
-- fix it with the setting kaldo.data_hora_servidor (a timestamp text), so
-- what depends on the clock can be tried on a given day. Otherwise it is the
-- clock at the statement (not the transaction's start), seconds cut off
-- rather than rounded, so the last half second of a day is still that day.
CREATE OR REPLACE FUNCTION kaldo.data_hora_servidor()
 RETURNS timestamp(0)
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(CAST(NULLIF(current_setting('kaldo.data_hora_servidor', true), '') AS timestamp(0)), date_trunc('second', CAST(statement_timestamp() AS timestamp)));
$function$;

GRANT EXECUTE ON FUNCTION kaldo.data_hora_servidor() TO kaldo_user;
