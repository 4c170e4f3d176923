-- Items of a conversion: an origin title (SEQUENCIAL_TITULO_ORIGEM) or a
-- destination title (SEQUENCIAL_TITULO_DESTINO); ORIGEM "B" marks a title made
-- by a substitute or complementary boleto.
CREATE SEQUENCE kaldo_fin.sq_item_conversao_receber START WITH 900000;

CREATE TABLE kaldo_fin.item_conversao_receber (
  sequencial_item_conversao numeric NOT NULL,
  sequencial_conversao numeric NOT NULL,
  sequencial_titulo_origem numeric,
  sequencial_titulo_destino numeric,
  origem varchar(1),
  CONSTRAINT item_conversao_receber_pkey PRIMARY KEY (sequencial_item_conversao)
);
CREATE INDEX item_conversao_receber_conversao ON kaldo_fin.item_conversao_receber USING btree (sequencial_conversao);
CREATE INDEX item_conversao_receber_origem ON kaldo_fin.item_conversao_receber USING btree (sequencial_titulo_origem);
CREATE INDEX item_conversao_receber_destino ON kaldo_fin.item_conversao_receber USING btree (sequencial_titulo_destino);
-- Our trigger: deleting an origin item removes the settlement row its
-- conversion wrote for that title (the title trigger reopens the title).
CREATE FUNCTION kaldo_fin.exclui_recebimento_conversao()
 RETURNS trigger
 LANGUAGE plpgsql
AS $function$
BEGIN
  IF OLD.sequencial_titulo_origem IS NOT NULL THEN
    DELETE FROM kaldo_fin.recebimento_fatura
     WHERE sequencial_conversao = OLD.sequencial_conversao
       AND sequencial_titulo_receber = OLD.sequencial_titulo_origem;
  END IF;
  RETURN NULL;
END
$function$;
CREATE TRIGGER item_conversao_receber_exclui AFTER DELETE ON kaldo_fin.item_conversao_receber
  FOR EACH ROW EXECUTE FUNCTION kaldo_fin.exclui_recebimento_conversao();
