-- KALDO.SET_NLS_PARAMETERS: the session's date and number conventions.
CREATE OR REPLACE FUNCTION kaldo.set_nls_parameters()
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
END $function$;
