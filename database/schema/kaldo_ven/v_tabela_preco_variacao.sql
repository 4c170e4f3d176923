-- A table's product price with its quantity bands: the product's row of the
-- table (the row without condition, else that of the lowest condition) and
-- the bands pivoted into FAIXA1..6 and their amounts.
CREATE VIEW kaldo_ven.v_tabela_preco_variacao AS
SELECT i.sequencial_tabela_preco, i.sequencial_produto, i.preco, i.preco_custo, i.permite_desconto, i.desconto,
       max(f.quantidade_maxima) FILTER (WHERE f.faixa = 1) faixa1,
       max(f.quantidade_maxima) FILTER (WHERE f.faixa = 2) faixa2,
       max(f.quantidade_maxima) FILTER (WHERE f.faixa = 3) faixa3,
       max(f.quantidade_maxima) FILTER (WHERE f.faixa = 4) faixa4,
       max(f.quantidade_maxima) FILTER (WHERE f.faixa = 5) faixa5,
       max(f.quantidade_maxima) FILTER (WHERE f.faixa = 6) faixa6,
       max(f.valor_desconto) FILTER (WHERE f.faixa = 1) vlr_desconto_faixa,
       max(f.valor_desconto) FILTER (WHERE f.faixa = 2) vlr_desconto_faixa2,
       max(f.valor_desconto) FILTER (WHERE f.faixa = 3) vlr_desconto_faixa3,
       max(f.valor_desconto) FILTER (WHERE f.faixa = 4) vlr_desconto_faixa4,
       max(f.valor_desconto) FILTER (WHERE f.faixa = 5) vlr_desconto_faixa5,
       max(f.valor_desconto) FILTER (WHERE f.faixa = 6) vlr_desconto_faixa6,
       max(f.desconto) FILTER (WHERE f.faixa = 1) desconto_faixa,
       max(f.desconto) FILTER (WHERE f.faixa = 2) desconto_faixa2,
       max(f.desconto) FILTER (WHERE f.faixa = 3) desconto_faixa3,
       max(f.desconto) FILTER (WHERE f.faixa = 4) desconto_faixa4,
       max(f.desconto) FILTER (WHERE f.faixa = 5) desconto_faixa5,
       max(f.desconto) FILTER (WHERE f.faixa = 6) desconto_faixa6,
       i.venda_liberada, t.variacao_unidade_vendida
  FROM (SELECT DISTINCT ON (ip.sequencial_tabela_preco, ip.sequencial_produto) ip.*
          FROM kaldo_ven.item_preco ip
         ORDER BY ip.sequencial_tabela_preco, ip.sequencial_produto, COALESCE(ip.sequencial_condicao_pagamento, 0)) i
  JOIN kaldo_ven.tabela_preco t ON t.sequencial_tabela_preco = i.sequencial_tabela_preco
  LEFT JOIN kaldo_ven.item_preco_faixa f
    ON f.sequencial_tabela_preco = i.sequencial_tabela_preco AND f.sequencial_produto = i.sequencial_produto
 GROUP BY i.sequencial_tabela_preco, i.sequencial_produto, i.preco, i.preco_custo, i.permite_desconto, i.desconto,
          i.venda_liberada, t.variacao_unidade_vendida;
