-- The payment-modality screen writes a payment's account or PIX key back to
-- the supplier of the title it pays. Users write no supplier's bank data
-- directly (it is where every later payment of the supplier goes): this
-- takes one title, writes its supplier only, for a title of a company the
-- user may use and not locked by its approval, and leaves an audit row with
-- the values before and after.
CREATE OR REPLACE FUNCTION kaldo_mat.grava_dados_bancarios_fornecedor(p_sequencial_titulo_pagar numeric, p_pix boolean,
  p_codigo_banco numeric, p_codigo_agencia varchar, p_digito_agencia varchar, p_conta_corrente varchar,
  p_digito_conta varchar, p_tipo_chave varchar, p_chave_pix varchar)
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
DECLARE
  t record;
  antes text;
  depois text;
BEGIN
  SELECT p.codigo_fornecedor, p.codigo_empresa, p.situacao_aprovacao, p.origem INTO t
    FROM kaldo_fin.titulo_pagar p WHERE p.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF NOT FOUND OR t.codigo_fornecedor IS NULL THEN
    RAISE EXCEPTION 'Título a pagar % sem fornecedor.', p_sequencial_titulo_pagar USING ERRCODE = '42501';
  END IF;
  IF t.codigo_empresa IS NOT NULL AND kaldo.permissao_empresa(t.codigo_empresa) <> 1 THEN
    RAISE EXCEPTION 'Empresa não permitida para este usuário! ' USING ERRCODE = '42501';
  END IF;
  IF t.situacao_aprovacao = 'A' AND kaldo_fin.titulo_pagar_travado(t.situacao_aprovacao, t.origem, t.codigo_empresa) THEN
    RAISE EXCEPTION 'Título a pagar aprovado: os dados de pagamento não podem ser alterados.' USING ERRCODE = '42501';
  END IF;
  IF p_pix THEN
    SELECT concat_ws('|', f.tipo_chave, f.chave_pix) INTO antes FROM kaldo_mat.fornecedor f
     WHERE f.codigo_fornecedor = t.codigo_fornecedor;
    UPDATE kaldo_mat.fornecedor SET tipo_chave = p_tipo_chave, chave_pix = p_chave_pix
     WHERE codigo_fornecedor = t.codigo_fornecedor;
    depois := concat_ws('|', p_tipo_chave, p_chave_pix);
  ELSE
    SELECT concat_ws('|', f.codigo_banco, f.codigo_agencia, f.digito_agencia, f.conta_corrente_fornecedor, f.digito_conta_corrente)
      INTO antes FROM kaldo_mat.fornecedor f WHERE f.codigo_fornecedor = t.codigo_fornecedor;
    UPDATE kaldo_mat.fornecedor
       SET codigo_banco = p_codigo_banco, codigo_agencia = p_codigo_agencia, digito_agencia = p_digito_agencia,
           conta_corrente_fornecedor = p_conta_corrente, digito_conta_corrente = p_digito_conta
     WHERE codigo_fornecedor = t.codigo_fornecedor;
    depois := concat_ws('|', p_codigo_banco, p_codigo_agencia, p_digito_agencia, p_conta_corrente, p_digito_conta);
  END IF;
  INSERT INTO kaldo.log_kaldo (usuario, data, form, action, observacao, campo, valor_anterior, valor_atual)
  VALUES (upper(session_user), LOCALTIMESTAMP(0), 'TF_Titulo_Pagar_Detalhe_Modalidade', 'UPDATE',
          concat('KALDO_MAT.FORNECEDOR ', t.codigo_fornecedor, ' pelo título ', p_sequencial_titulo_pagar),
          CASE WHEN p_pix THEN 'TIPO_CHAVE|CHAVE_PIX'
               ELSE 'CODIGO_BANCO|CODIGO_AGENCIA|DIGITO_AGENCIA|CONTA_CORRENTE_FORNECEDOR|DIGITO_CONTA_CORRENTE' END,
          antes, depois);
END
$function$;

ALTER FUNCTION kaldo_mat.grava_dados_bancarios_fornecedor(numeric, boolean, numeric, varchar, varchar, varchar, varchar, varchar,
  varchar) OWNER TO kaldo_rotinas;
REVOKE ALL ON FUNCTION kaldo_mat.grava_dados_bancarios_fornecedor(numeric, boolean, numeric, varchar, varchar, varchar, varchar,
  varchar, varchar) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kaldo_mat.grava_dados_bancarios_fornecedor(numeric, boolean, numeric, varchar, varchar, varchar, varchar,
  varchar, varchar) TO kaldo_user;
GRANT SELECT (codigo_fornecedor, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente,
  tipo_chave, chave_pix),
  UPDATE (codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente, tipo_chave, chave_pix)
  ON kaldo_mat.fornecedor TO kaldo_rotinas;
GRANT INSERT ON kaldo.log_kaldo TO kaldo_rotinas;
-- What the checks read: the permitted companies, the approval switch and
-- the companies' finance parameters.
GRANT SELECT ON kaldo.empresas_permitidas TO kaldo_rotinas;
GRANT SELECT (codigo_empresa) ON kaldo_fis.empresa TO kaldo_rotinas;
GRANT SELECT (aprovacao_pagamento) ON kaldo.config_kaldo TO kaldo_rotinas;
GRANT SELECT (codigo_empresa, altera_titulo_pagar) ON kaldo_fin.parametros TO kaldo_rotinas;
