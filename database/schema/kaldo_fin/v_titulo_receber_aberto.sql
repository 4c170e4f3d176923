-- The receivable titles not settled, with what the settlement screen lists
-- and computes from: species, payee, open amount today and days late
-- (server date less due date, never below 0). The open amount is
-- KALDO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO of an unsettled title, written out
-- (the packages load after the views).
CREATE VIEW kaldo_fin.v_titulo_receber_aberto AS
SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.codigo_empresa_local, t.numero_titulo, t.numero_titulo_banco,
       t.sequencial_especie_titulo, e.codigo_especie, c.razao_social descricao, t.codigo_cliente, t.codigo_representante,
       t.id_especie_cobranca, t.codigo_indice, t.data_emissao, t.data_vencimento, t.data_desconto,
       t.valor, COALESCE(t.valor_recebido, 0) valor_recebido,
       t.valor - COALESCE((SELECT sum(r.valor_bruto) FROM (
           SELECT valor_bruto, data FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber = t.sequencial_titulo_receber
           UNION ALL
           SELECT valor_bruto, data FROM kaldo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = t.sequencial_titulo_receber
           UNION ALL
           SELECT valor_bruto, data FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber = t.sequencial_titulo_receber
         ) r WHERE r.data <= LOCALTIMESTAMP(0)), 0) valor_aberto,
       COALESCE(t.desconto, 0) desconto, COALESCE(t.abatimento, 0) abatimento,
       GREATEST(LOCALTIMESTAMP(0)::date - t.data_vencimento::date, 0) dias_atraso
  FROM kaldo_fin.titulo_receber t
  LEFT JOIN kaldo_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN kaldo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
 WHERE t.data_baixa IS NULL;
