CREATE VIEW kaldo_fis.v_tipo_pagamento_frete AS
 SELECT t.codigo,
    t.descricao
   FROM ( VALUES (0::numeric,'Pagamento a Vista'::varchar), (1,'Pagamento a Prazo'::varchar)) t(codigo, descricao);
