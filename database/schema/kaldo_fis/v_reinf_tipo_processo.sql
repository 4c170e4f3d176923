-- The kinds of a withholding process.
CREATE VIEW kaldo_fis.v_reinf_tipo_processo AS
 SELECT t.codigo,
    t.descricao
   FROM ( VALUES (1::numeric,'Administrativo'::varchar), (2::numeric,'Judicial'::varchar)) t(codigo, descricao);
