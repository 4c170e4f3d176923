CREATE SCHEMA kaldo_mat_pkg_nota_impressa;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_nota_impressa TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.atualiza_nota(p_nota numeric, p_sequencial_nota_saida numeric, p_sequencial_pedido numeric, p_empresa numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_mat.nota_saida SET situacao = 'I', serie = '1', nota_saida = p_nota
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE kaldo_ven.pedido SET data_impressao_nota = LOCALTIMESTAMP(0)
   WHERE sequencial_pedido = p_sequencial_pedido;
  PERFORM kaldo_mat_pkg_nota_impressa.renumera_titulos(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, true);
  UPDATE kaldo_mat.nota_saida_sequencia SET sequencia_nota = p_nota WHERE codigo_empresa = p_empresa;
END $function$;

CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.atualiza_nota_c(p_serie character varying, p_especie character varying, p_nota numeric, p_sequencial_nota_saida numeric, p_sequencial_pedido numeric, p_empresa numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_mat.nota_saida
     SET situacao = 'I', serie = p_serie, especie = p_especie, nota_saida = p_nota
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE kaldo_ven.pedido SET data_impressao_nota = LOCALTIMESTAMP(0)
   WHERE sequencial_pedido = p_sequencial_pedido;
  PERFORM kaldo_mat_pkg_nota_impressa.renumera_titulos(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, false);
  UPDATE kaldo_mat.nota_saida_sequencia SET sequencia_nota = p_nota WHERE codigo_empresa = p_empresa;
  UPDATE kaldo_ven.conta_corrente_entidade SET documento = trunc(p_nota)::text
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
END $function$;

-- The own-number layouts' block: the invoice keeps its number and its titles.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.atualiza_nota_propria(p_serie character varying, p_sequencial_nota_saida numeric, p_sequencial_pedido numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_mat.nota_saida SET situacao = 'I', serie = p_serie
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE kaldo_ven.pedido SET data_impressao_nota = LOCALTIMESTAMP(0)
   WHERE sequencial_pedido = p_sequencial_pedido;
END $function$;

CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.atualiza_titulo(p_nota numeric, p_sequencial_pedido numeric, p_sequencial_nota_saida numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  SELECT kaldo_mat_pkg_nota_impressa.renumera_titulos(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, false)
$function$;

-- A title number carried over to the note number: the new number followed by
-- the old number's part from its "-" on; a number without "-" becomes the new
-- number alone.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.numero_titulo(p_nota numeric, p_numero_antigo character varying)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE WHEN kaldo.pos('-', p_numero_antigo) > 0
              THEN concat(trunc(p_nota)::text, substr(p_numero_antigo, kaldo.pos('-', p_numero_antigo)::int))
              ELSE trunc(p_nota)::text END
$function$;

-- Renumbers the order's titles linked to the note or to no note; with
-- p_so_sem_adiantamento only links whose advance mark is 0 (an empty mark is
-- not taken).
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.renumera_titulos(p_nota numeric, p_sequencial_pedido numeric, p_sequencial_nota_saida numeric, p_so_sem_adiantamento boolean)
 RETURNS void
 LANGUAGE sql
AS $function$
  UPDATE kaldo_fin.titulo_receber t
     SET numero_titulo = kaldo_mat_pkg_nota_impressa.numero_titulo(p_nota, t.numero_titulo)
   WHERE t.sequencial_titulo_receber IN (
         SELECT r.sequencial_titulo_receber
           FROM kaldo_fin.relacionamento_titulo_receber r
          WHERE r.sequencial_pedido = p_sequencial_pedido
            AND (r.sequencial_nota_saida = p_sequencial_nota_saida OR r.sequencial_nota_saida IS NULL)
            AND (NOT p_so_sem_adiantamento OR r.titulo_adiantamento = 0))
$function$;

-- After a note printed on the Vaskomerlin form: 'I' (series 'U' when the screen
-- numbers the forms) and the number as document of the order's lot
-- current-account rows. The caller commits.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.marca_lotes(p_sequencial_nota_saida numeric, p_nota_saida numeric, p_serie_u boolean)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_mat.nota_saida SET situacao = 'I', serie = CASE WHEN p_serie_u THEN 'U' ELSE serie END
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE kaldo_ven.conta_corrente_produto c SET documento = p_nota_saida
   WHERE c.sequencial_conta_corrente IN (
         SELECT l.sequencial_conta_corrente
           FROM kaldo_ven.item_pedido_lote l
           JOIN kaldo_ven.item_pedido i ON l.sequencial_item_pedido = i.sequencial_item_pedido
           JOIN kaldo_mat.nota_saida n ON i.sequencial_pedido = n.sequencial_pedido
          WHERE n.sequencial_nota_saida = p_sequencial_nota_saida);
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_mat_pkg_nota_impressa TO kaldo_user;
