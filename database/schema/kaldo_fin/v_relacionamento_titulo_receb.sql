-- The origin document of a title: the number of each note it is linked to.
CREATE VIEW kaldo_fin.v_relacionamento_titulo_receb AS
SELECT r.sequencial_titulo_receber, r.sequencial_nota_saida, r.sequencial_pedido,
       n.nota_saida numero_documento
  FROM kaldo_fin.relacionamento_titulo_receber r
  JOIN kaldo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida;
