-- KALDO_FIS.V_NOTA_ENTRADA_ICMS: the exempt and other ICMS and IPI amounts of
-- each incoming item (ID_ITEM_NOTA), from its goods value and the taxation
-- type of its CSTs: type 2 counts as exempt, type 3 as other, anything else
-- as neither.
CREATE VIEW kaldo_fis.v_nota_entrada_icms AS
SELECT i.sequencial_item_entrada id_item_nota, i.sequencial_nota_entrada,
       CASE WHEN st.codigo_tipo_tributacao = 2 THEN COALESCE(i.valor_mercadoria, i.valor_total, 0) ELSE 0 END valor_icms_isentas,
       CASE WHEN st.codigo_tipo_tributacao = 3 THEN COALESCE(i.valor_mercadoria, i.valor_total, 0) ELSE 0 END valor_icms_outras,
       CASE WHEN si.codigo_tipo_tributacao = 2 THEN COALESCE(i.valor_mercadoria, i.valor_total, 0) ELSE 0 END valor_ipi_isentas,
       CASE WHEN si.codigo_tipo_tributacao = 3 THEN COALESCE(i.valor_mercadoria, i.valor_total, 0) ELSE 0 END valor_ipi_outras
  FROM kaldo_mat.item_entrada i
  LEFT JOIN kaldo_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
  LEFT JOIN kaldo_fis.situacao_tributaria_ipi si ON si.codigo_situacao_ipi = CAST(i.situacao_tributaria_ipi AS varchar);
