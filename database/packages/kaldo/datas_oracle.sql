-- Oracle's ADD_MONTHS: the day of the month follows the date, falling back
-- to the last day of a shorter month; a date on the last day of its month
-- gives the last day of the target month. The time of day is kept.
CREATE OR REPLACE FUNCTION kaldo.add_months(p_data timestamp, p_meses numeric)
 RETURNS timestamp
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE WHEN date_trunc('day', p_data) = date_trunc('month', p_data) + interval '1 month' - interval '1 day'
              THEN date_trunc('month', p_data) + make_interval(months => CAST(p_meses AS integer) + 1) - interval '1 day'
                   + (p_data - date_trunc('day', p_data))
              ELSE p_data + make_interval(months => CAST(p_meses AS integer)) END
$function$;
GRANT EXECUTE ON FUNCTION kaldo.add_months(timestamp, numeric) TO kaldo_user;
