-- The commission entries of receivable titles with the descriptions of their
-- species, kind and instruction and the payable title that pays them.
CREATE VIEW kaldo_fin.v_titulo_conta_corrente_agente AS
SELECT c.id_conta_corrente_agente, c.codigo_empresa, c.data_criacao, c.data data_liberacao, c.status,
       c.codigo_representante, c.sequencial_especie_comissao, e.nome descricao_especie_comissao, c.documento,
       c.valor_base, c.aliquota_comissao, c.valor valor_comissao, c.id_tipo_comissao,
       tc.descricao descricao_tipo_comissao, c.operacao, c.sequencial_pedido, c.codigo_instrucao_cobranca,
       ic.descricao descricao_instrucao, c.sequencial_titulo_receber, c.sequencial_titulo_pagar,
       tp.data_emissao data_emissao_titulo_pagar, tp.data_vencimento data_vencimento_titulo_pagar
  FROM kaldo_fin.conta_corrente_agente c
  LEFT JOIN kaldo_fin.especie_comissao e ON e.sequencial_especie_comissao = c.sequencial_especie_comissao
  LEFT JOIN kaldo_fin.tipo_comissao tc ON tc.id_tipo_comissao = c.id_tipo_comissao
  LEFT JOIN kaldo_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = c.codigo_instrucao_cobranca
  LEFT JOIN kaldo_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = c.sequencial_titulo_pagar
 WHERE c.sequencial_titulo_receber IS NOT NULL;
