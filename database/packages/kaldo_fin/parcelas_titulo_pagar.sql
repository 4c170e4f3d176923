-- The two writes of one instalment of a payable title (the instalment dialog
-- of the title detail), each followed by the caller's commit point.

-- A copy of the source title under a new key, number, due date and value;
-- the origin, and for a forecast the billing location and emission date,
-- as given (null keeps the source's).
CREATE OR REPLACE FUNCTION kaldo_fin.insere_parcela_titulo_pagar(p_origem numeric, p_novo numeric, p_numero_titulo character varying,
  p_vencimento timestamp, p_valor numeric, p_origem_titulo character varying, p_data_emissao timestamp, p_empresa_local numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento, data_vencimento_original, valor, origem,
    data_emissao, codigo_empresa_local, codigo_usuario, usuario_criacao, data_criacao,
    codigo_empenho, codigo_fornecedor, multa, mora_diaria, desconto, tipo_desconto, data_desconto, sequencial_especie_titulo,
    abatimento, despesas, codigo_empresa, codigo_indice, numero_titulo_banco, codigo_objeto_custo, codigo_banco, desconto_diario,
    sequencial_nota_entrada, juros_multa, juros_mora, id_contrato, valor_juros, observacao, modalidade_pagamento, campo_livre,
    codigo_agencia_fornecedor, digito_agencia_fornecedor, codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
    tipo_documento, finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento, digito_codigo_barra, nosso_numero)
  SELECT p_novo, p_numero_titulo, date_trunc('day', p_vencimento), date_trunc('day', p_vencimento), p_valor, p_origem_titulo,
    COALESCE(p_data_emissao, t.data_emissao), COALESCE(p_empresa_local, t.codigo_empresa_local),
    (SELECT CAST(CAST(r.oid AS bigint) AS numeric) FROM pg_roles r WHERE r.rolname = session_user), upper(session_user), LOCALTIMESTAMP(0),
    t.codigo_empenho, t.codigo_fornecedor, t.multa, t.mora_diaria, t.desconto, t.tipo_desconto, t.data_desconto,
    t.sequencial_especie_titulo, t.abatimento, t.despesas, t.codigo_empresa, t.codigo_indice, t.numero_titulo_banco,
    t.codigo_objeto_custo, t.codigo_banco, t.desconto_diario, t.sequencial_nota_entrada, t.juros_multa, t.juros_mora, t.id_contrato,
    t.valor_juros, t.observacao, t.modalidade_pagamento, t.campo_livre, t.codigo_agencia_fornecedor, t.digito_agencia_fornecedor,
    t.codigo_banco_fornecedor, t.conta_corrente_fornecedor, t.digito_conta_fornecedor, t.tipo_documento, t.finalidade_doc,
    t.tipo_conta, t.instrucao, t.carteira, t.fator_vencimento, t.digito_codigo_barra, t.nosso_numero
    FROM kaldo_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_origem
$function$;
GRANT EXECUTE ON FUNCTION kaldo_fin.insere_parcela_titulo_pagar(numeric, numeric, character varying, timestamp, numeric,
  character varying, timestamp, numeric) TO kaldo_user;

-- The source title's distribution lines copied to the new title (only when it
-- has none), the last line by key absorbing the difference to the value.
CREATE OR REPLACE FUNCTION kaldo_fin.copia_custo_parcela_pagar(p_origem numeric, p_novo numeric, p_valor numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, valor, codigo_empenho, codigo_objeto_custo, origem, id_historico)
  SELECT p_novo,
         CASE WHEN c.ordem = c.linhas THEN c.valor + (p_valor - c.total) ELSE c.valor END,
         c.codigo_empenho, c.codigo_objeto_custo, c.origem, c.id_historico
    FROM (SELECT x.*, row_number() OVER (ORDER BY x.id_custo_titulo_pagar) ordem, count(1) OVER () linhas,
                 sum(x.valor) OVER () total
            FROM kaldo_fin.custo_titulo_pagar x
           WHERE x.sequencial_titulo_pagar = p_origem) c
   WHERE NOT EXISTS (SELECT 1 FROM kaldo_fin.custo_titulo_pagar n WHERE n.sequencial_titulo_pagar = p_novo)
   ORDER BY c.id_custo_titulo_pagar
$function$;
GRANT EXECUTE ON FUNCTION kaldo_fin.copia_custo_parcela_pagar(numeric, numeric, numeric) TO kaldo_user;
