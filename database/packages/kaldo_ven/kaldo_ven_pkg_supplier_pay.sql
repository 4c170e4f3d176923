CREATE SCHEMA kaldo_ven_pkg_supplier_pay;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_supplier_pay TO kaldo_user;

-- The package is the only door to the outside service Supplier Pay; here it
-- stands in for that service. Each routine records its call in CHAMADA and
-- raises the text FALHA scripts for its note and routine (the service's
-- refusal); the demo scripts none. A call that raises leaves no record, as
-- its statement is undone.
CREATE TABLE kaldo_ven_pkg_supplier_pay.chamada (
  id_chamada bigserial NOT NULL,
  rotina varchar(30) NOT NULL,
  id_nota_fiscal numeric NOT NULL,
  data timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  CONSTRAINT chamada_pkey PRIMARY KEY (id_chamada)
);
-- The service's scripted answers: the text a routine raises for a note.
CREATE TABLE kaldo_ven_pkg_supplier_pay.falha (
  rotina varchar(30) NOT NULL,
  id_nota_fiscal numeric NOT NULL,
  mensagem varchar(4000) NOT NULL,
  CONSTRAINT falha_pkey PRIMARY KEY (rotina, id_nota_fiscal)
);
GRANT SELECT ON kaldo_ven_pkg_supplier_pay.chamada, kaldo_ven_pkg_supplier_pay.falha TO kaldo_user;
GRANT USAGE ON SEQUENCE kaldo_ven_pkg_supplier_pay.chamada_id_chamada_seq TO kaldo_user;

-- One call of the service: refused when scripted, else recorded.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_supplier_pay.chamar(p_rotina varchar, p_id_nota_fiscal numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_mensagem varchar;
BEGIN
  SELECT f.mensagem INTO v_mensagem
    FROM kaldo_ven_pkg_supplier_pay.falha f
   WHERE f.rotina = p_rotina AND f.id_nota_fiscal = p_id_nota_fiscal;
  IF FOUND THEN
    RAISE EXCEPTION '%', v_mensagem;
  END IF;
  INSERT INTO kaldo_ven_pkg_supplier_pay.chamada (rotina, id_nota_fiscal) VALUES (p_rotina, p_id_nota_fiscal);
END;
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_supplier_pay.revalidarpreautorizacao(p_id_nota_fiscal numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  SELECT kaldo_ven_pkg_supplier_pay.chamar('REVALIDARPREAUTORIZACAO', p_id_nota_fiscal);
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_supplier_pay.enviarfaturamento(p_id_nota_fiscal numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  SELECT kaldo_ven_pkg_supplier_pay.chamar('ENVIARFATURAMENTO', p_id_nota_fiscal);
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_supplier_pay.solicitarboletos(p_id_nota_fiscal numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  SELECT kaldo_ven_pkg_supplier_pay.chamar('SOLICITARBOLETOS', p_id_nota_fiscal);
$function$;

-- A cancellation the service accepted is stamped on the note.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_supplier_pay.cancelarfaturamento(p_id_nota_fiscal numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  PERFORM kaldo_ven_pkg_supplier_pay.chamar('CANCELARFATURAMENTO', p_id_nota_fiscal);
  UPDATE kaldo_nfe.nota_fiscal SET supplier_pay_data_cancelada = LOCALTIMESTAMP(0)
   WHERE id_nota_fiscal = p_id_nota_fiscal;
END;
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_supplier_pay TO kaldo_user;
