CREATE VIEW kaldo_fis.v_tipo_carga AS
 SELECT t."Código",
    t."Descrição"
   FROM ( VALUES ('01'::text,'01 - Granel sólido'::text), ('02'::text,'02 - Granel líquido'::text), ('03'::text,'03 - Frigorificada'::text), ('04'::text,'04 - Conteinerizada'::text), ('05'::text,'05 - Carga Geral'::text), ('06'::text,'06 - Neogranel'::text), ('07'::text,'07 - Perigosa (granel sólido)'::text), ('08'::text,'08 - Perigosa (granel líquido)'::text), ('09'::text,'09 - Perigosa (carga frigorificada)'::text), ('10'::text,'10 - Perigosa (conteinerizada)'::text), ('11'::text,'11 - Perigosa (carga geral)'::text)) t("Código", "Descrição");
