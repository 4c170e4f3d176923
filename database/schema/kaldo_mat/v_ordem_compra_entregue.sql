-- The delivered orders of a note with the order's own columns.
CREATE VIEW kaldo_mat.v_ordem_compra_entregue AS
  SELECT e.sequencial_nota_entrada, e.ano_ordem_compra, e.numero_ordem_compra, o.numero_ordem, o.codigo_empenho,
         o.valor_total, o.codigo_fornecedor, o.data_emissao, o.ano_processo, o.numero_processo
    FROM kaldo_mat.ordem_compra_entregue e
    JOIN kaldo_mat.ordem_compra o ON o.ano_ordem_compra = e.ano_ordem_compra
                                 AND o.numero_ordem_compra = e.numero_ordem_compra;
