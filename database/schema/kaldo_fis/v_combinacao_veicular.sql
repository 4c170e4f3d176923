CREATE VIEW kaldo_fis.v_combinacao_veicular AS
 SELECT t.codigo,
    t.descricao
   FROM ( VALUES ('02'::varchar,'Veículo Comercial 2 eixos'::varchar), ('04'::varchar,'Veículo Comercial 3 eixos'::varchar), ('06'::varchar,'Veículo Comercial 4 eixos'::varchar), ('07'::varchar,'Veículo Comercial 5 eixos'::varchar), ('08'::varchar,'Veículo Comercial 6 eixos'::varchar), ('10'::varchar,'Veículo Comercial 7 eixos'::varchar), ('11'::varchar,'Veículo Comercial 8 eixos'::varchar), ('12'::varchar,'Veículo Comercial 9 eixos'::varchar), ('13'::varchar,'Veículo Comercial 10 eixos'::varchar), ('14'::varchar,'Veículo Comercial Acima de 10 eixos'::varchar)) t(codigo, descricao);
