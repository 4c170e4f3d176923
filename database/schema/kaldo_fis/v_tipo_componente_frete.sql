CREATE VIEW kaldo_fis.v_tipo_componente_frete AS
 SELECT t.codigo,
    t.descricao
   FROM ( VALUES ('01'::varchar,'Vale Pedágio'::varchar), ('02'::varchar,'Impostos, taxas e contribuições'::varchar), ('03'::varchar,'Despesas (bancárias, meios de pagamento, outras)'::varchar), ('99'::varchar,'Outros'::varchar)) t(codigo, descricao);
