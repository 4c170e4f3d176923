-- The note's items, one row each, with the product's codes.
CREATE VIEW kaldo_nfe.vw_item_nfe2 AS
  SELECT i.*,
         i.cst_icms AS tag_icms,
         p.ean AS ean_produto,
         p.dun14_comercial,
         p.apuracao_quantidade_expedida,
         p.quantidade_embalagem,
         COALESCE(p.codigo_anp, '0') AS codigo_anp,
         p.descricao_anp
    FROM kaldo_nfe.item_nota i
    LEFT JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto;
