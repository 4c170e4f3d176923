-- Stands in for the anonymous block the stand-alone invoice forms run after a
-- note is printed (its COMMIT is the caller's commit point).
CREATE SCHEMA kaldo_mat_pkg_nota_avulsa;
-- The same without the company's last number: the note keeps the number it
-- holds, its titles are renumbered after it.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_avulsa.imprimiu_sem_sequencia(nota numeric, sequencial_nota_saida numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_mat.nota_saida n SET situacao = 'I', nota_saida = imprimiu_sem_sequencia.nota
   WHERE n.sequencial_nota_saida = imprimiu_sem_sequencia.sequencial_nota_saida;
  UPDATE kaldo_fin.titulo_receber t
     SET numero_titulo = concat(to_char(imprimiu_sem_sequencia.nota, 'FM999999999999999999'),
                                substr(t.numero_titulo, greatest(kaldo.pos('-', t.numero_titulo), 1)::int))
   WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                           FROM kaldo_fin.relacionamento_titulo_receber r
                                          WHERE r.sequencial_nota_saida = imprimiu_sem_sequencia.sequencial_nota_saida);
END $function$;

GRANT USAGE ON SCHEMA kaldo_mat_pkg_nota_avulsa TO kaldo_user;

-- The note printed, its titles renumbered after its number and the number
-- stored as the company's last one, even when lower. A title is numbered
-- with Oracle's SUBSTR from kaldo.pos of its "-": a position 0 (no "-")
-- reads from the first character, so "7" becomes the number followed by "7".
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_avulsa.imprimiu(nota numeric, empresa numeric, sequencial_nota_saida numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_mat.nota_saida n SET situacao = 'I'
   WHERE n.sequencial_nota_saida = imprimiu.sequencial_nota_saida;
  UPDATE kaldo_fin.titulo_receber t
     SET numero_titulo = concat(to_char(imprimiu.nota, 'FM999999999999999999'),
                                substr(t.numero_titulo, greatest(kaldo.pos('-', t.numero_titulo), 1)::int))
   WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                           FROM kaldo_fin.relacionamento_titulo_receber r
                                          WHERE r.sequencial_nota_saida = imprimiu.sequencial_nota_saida);
  UPDATE kaldo_mat.nota_saida_sequencia s SET sequencia_nota = imprimiu.nota
   WHERE s.codigo_empresa = imprimiu.empresa;
END $function$;

-- The same for the forms that number a note at print time: the note also
-- takes the number it was printed with.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_avulsa.imprimiu_numero(nota numeric, empresa numeric,
                                                                     sequencial_nota_saida numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_mat.nota_saida n SET situacao = 'I', nota_saida = imprimiu_numero.nota
   WHERE n.sequencial_nota_saida = imprimiu_numero.sequencial_nota_saida;
  PERFORM kaldo_mat_pkg_nota_avulsa.imprimiu(nota, empresa, sequencial_nota_saida);
END $function$;

-- The block of the forms that number a note before composing it: the note
-- printed with its number and state, its titles renumbered and the number
-- stored as the company's last one. A note state that is empty or the
-- property's "." placeholder keeps the customer's stored state, so a foreign
-- customer's 'EX' is not lost.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_avulsa.numera(nota numeric, empresa numeric,
                                                            sequencial_nota_saida numeric, uf text)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_mat.nota_saida n
     SET situacao = 'I', nota_saida = numera.nota,
         uf = COALESCE(NULLIF(NULLIF(numera.uf, ''), '.'),
                       (SELECT c.uf FROM kaldo_fin.cliente c WHERE c.codigo_cliente = n.codigo_cliente))
   WHERE n.sequencial_nota_saida = numera.sequencial_nota_saida;
  PERFORM kaldo_mat_pkg_nota_avulsa.imprimiu(nota, empresa, sequencial_nota_saida);
END $function$;

-- The status block after a numbered note is printed.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_avulsa.situacao_impressa(sequencial_nota_saida numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_mat.nota_saida n SET situacao = 'I'
   WHERE n.sequencial_nota_saida = situacao_impressa.sequencial_nota_saida;
END $function$;
