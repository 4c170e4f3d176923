-- The formats of a retained ICMS-ST of an incoming item.
CREATE VIEW kaldo_fis.vw_formato_icms_st_retido (codigo, descricao) AS
VALUES (CAST(1 AS numeric), CAST('ICMS/ST Retido Anteriormente' AS varchar(80))),
       (CAST(2 AS numeric), CAST('ICMS/ST Apurado no Momento da Entrada no Estabelecimento' AS varchar(80)));
