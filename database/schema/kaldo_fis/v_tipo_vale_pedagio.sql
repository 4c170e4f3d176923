CREATE VIEW kaldo_fis.v_tipo_vale_pedagio AS
 SELECT t.codigo,
    t.descricao
   FROM ( VALUES ('01'::varchar,'TAG'::varchar), ('02'::varchar,'Cupom'::varchar), ('03'::varchar,'Cartão'::varchar)) t(codigo, descricao);
