-- KALDO_FIN.V_TITULO_PAGAR: the payable titles with their species code and
-- their own payee columns, as the incoming note's payment protocol reads them;
-- the charges and dates the title receipts work out their amounts from.
CREATE VIEW kaldo_fin.v_titulo_pagar AS
SELECT t.sequencial_titulo_pagar, t.codigo_empresa, t.codigo_empresa_local, t.sequencial_especie_titulo, e.codigo_especie,
       t.numero_titulo, t.numero_titulo_banco, t.documento, t.codigo_fornecedor, t.codigo_favorecido, t.razao_social_favorecido,
       t.cnpj_cpf_favorecido, t.codigo_banco_fornecedor, t.codigo_agencia_fornecedor, t.digito_agencia_fornecedor,
       t.conta_corrente_fornecedor, t.digito_conta_fornecedor, t.data_emissao, t.data_vencimento, t.valor, t.codigo_banco,
       t.origem, t.observacao, t.sequencial_nota_entrada, t.situacao_aprovacao,
       t.codigo_cliente, t.data_vencimento_original, t.data_baixa, t.multa, t.mora_diaria, t.valor_juros, t.desconto,
       t.desconto_diario, t.abatimento
  FROM kaldo_fin.titulo_pagar t
  LEFT JOIN kaldo_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo;
