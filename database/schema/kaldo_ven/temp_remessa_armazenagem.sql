-- The staged lines of a return file. Each session sees only its own rows (no
-- other session ever sees rows it has not committed) and the commit of the
-- import deletes them, so they live exactly as long as its transaction.
CREATE TABLE kaldo_ven.temp_remessa_armazenagem (
  codigo_produto varchar(20),
  quantidade numeric,
  unidade varchar(10),
  peso numeric,
  codigo_barras varchar(60),
  carga varchar(30),
  sequencial_pedido numeric,
  linha_entrega varchar(30)
);

CREATE OR REPLACE FUNCTION kaldo_ven.temp_remessa_armazenagem_fim()
 RETURNS trigger
 LANGUAGE plpgsql
AS $function$
BEGIN
  DELETE FROM kaldo_ven.temp_remessa_armazenagem t WHERE t.ctid = NEW.ctid;
  RETURN NULL;
END $function$;
CREATE CONSTRAINT TRIGGER temp_remessa_armazenagem_fim AFTER INSERT ON kaldo_ven.temp_remessa_armazenagem DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION kaldo_ven.temp_remessa_armazenagem_fim();
