-- The invoice of a note with each instalment.
CREATE VIEW kaldo_nfe.vw_fatura2 AS
  SELECT d.id_nota_fiscal,
         COALESCE(d.numero_fatura, nf.numero_documento::text) AS numero_fatura,
         sum(d.valor) OVER (PARTITION BY d.id_nota_fiscal) AS valor_original,
         sum(COALESCE(d.valor_desconto, 0)) OVER (PARTITION BY d.id_nota_fiscal) AS valor_desconto,
         sum(d.valor - COALESCE(d.valor_desconto, 0)) OVER (PARTITION BY d.id_nota_fiscal) AS valor_liquido,
         d.vencimento,
         d.valor
    FROM kaldo_nfe.nota_fiscal_duplicata d
    JOIN kaldo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal;
