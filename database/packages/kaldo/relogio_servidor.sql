-- The server's current date and time, as the screens read it. A session may
-- fix it with the setting kaldo.data_hora_servidor (a timestamp text), so
-- what depends on the clock can be tried on a given day.
CREATE OR REPLACE FUNCTION kaldo.data_hora_servidor()
 RETURNS timestamp(0)
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(CAST(NULLIF(current_setting('kaldo.data_hora_servidor', true), '') AS timestamp(0)), LOCALTIMESTAMP(0));
$function$;

GRANT EXECUTE ON FUNCTION kaldo.data_hora_servidor() TO kaldo_user;
