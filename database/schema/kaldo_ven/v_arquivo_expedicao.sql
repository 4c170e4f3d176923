-- The fields of the expedition layouts (EXPEDICAO = 1), in the layout's order.
CREATE VIEW kaldo_ven.v_arquivo_expedicao AS
SELECT c.id_layout_arquivo_exp_rec, c.id_layout_exp_rec_campos, c.campo, c.formato, c.ordem, l.formato AS tipo_arquivo,
       l.ativo
  FROM kaldo_ven.layout_exp_rec_campos c
  JOIN kaldo_ven.layout_arquivo_exp_rec l ON l.id_layout_arquivo_exp_rec = c.id_layout_arquivo_exp_rec
 WHERE l.expedicao = 1;
