-- Ours: what the payables screens refuse, the database refuses too, since
-- every user logs in with a role of his own. A title seen or approved ("V",
-- "A") while payment approval is on (KALDO.CONFIG_KALDO.APROVACAO_PAGAMENTO
-- = 1) keeps its value, dates and supplier unless the company's finance
-- parameters allow changing it (ALTERA_TITULO_PAGAR), an approved one its
-- payee's data and payments too; a forecast ("P") is not locked; the payee
-- of an approved title never changes; a title with approval events is never
-- deleted. The routines of the database (their
-- owner writes the approval and settlement columns) are not held by it.
CREATE FUNCTION kaldo_fin.titulo_pagar_travado(p_situacao varchar, p_origem varchar, p_empresa numeric)
 RETURNS boolean
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(p_situacao, 'N') IN ('A', 'V') AND COALESCE(p_origem, ' ') <> 'P'
     AND COALESCE((SELECT max(c.aprovacao_pagamento) FROM kaldo.config_kaldo c), 0) = 1
     AND COALESCE((SELECT max(p.altera_titulo_pagar) FROM kaldo_fin.parametros p WHERE p.codigo_empresa = p_empresa), 0) = 0
$function$;

-- Whether the current role writes only what the grants give users (the
-- routines' owner and the administration write the approval columns).
CREATE FUNCTION kaldo_fin.escrita_de_usuario()
 RETURNS boolean
 LANGUAGE sql
 STABLE
AS $function$
  SELECT NOT has_column_privilege('kaldo_fin.titulo_pagar', 'situacao_aprovacao', 'UPDATE')
$function$;

CREATE FUNCTION kaldo_fin.protege_titulo_pagar()
 RETURNS trigger
 LANGUAGE plpgsql
AS $function$
BEGIN
  IF NOT kaldo_fin.escrita_de_usuario() THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'INSERT' THEN
    IF COALESCE(NEW.valor_pago, 0) <> 0 THEN
      RAISE EXCEPTION 'Um título a pagar novo não tem pagamento.' USING ERRCODE = '42501';
    END IF;
  END IF;
  IF TG_OP = 'DELETE' THEN
    IF COALESCE((SELECT max(c.aprovacao_pagamento) FROM kaldo.config_kaldo c), 0) = 1
       AND (COALESCE(OLD.situacao_aprovacao, 'N') IN ('A', 'V', 'R')
            OR EXISTS (SELECT 1 FROM kaldo_fin.titulo_pagar_aprovacao a
                        WHERE a.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar AND a.tipo IN ('A', 'V', 'R'))) THEN
      RAISE EXCEPTION 'Atenção! Não é permitido excluir um título já aprovado!' USING ERRCODE = '42501';
    END IF;
    RETURN OLD;
  END IF;
  IF TG_OP = 'UPDATE' THEN
    IF OLD.situacao_aprovacao = 'A' AND COALESCE((SELECT max(c.aprovacao_pagamento) FROM kaldo.config_kaldo c), 0) = 1
       AND NEW.codigo_favorecido IS DISTINCT FROM OLD.codigo_favorecido THEN
      RAISE EXCEPTION 'Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!'
        USING ERRCODE = '42501';
    END IF;
    IF kaldo_fin.titulo_pagar_travado(OLD.situacao_aprovacao, OLD.origem, OLD.codigo_empresa)
       AND (NEW.valor, NEW.codigo_indice, NEW.data_emissao, NEW.data_vencimento_original, NEW.data_vencimento,
            NEW.codigo_fornecedor, NEW.codigo_cliente, NEW.desconto, NEW.data_desconto,
            CASE WHEN COALESCE(NEW.desconto, 0) <> 0 THEN NEW.tipo_desconto END)
           IS DISTINCT FROM
           (OLD.valor, OLD.codigo_indice, OLD.data_emissao, OLD.data_vencimento_original, OLD.data_vencimento,
            OLD.codigo_fornecedor, OLD.codigo_cliente, OLD.desconto, OLD.data_desconto,
            CASE WHEN COALESCE(OLD.desconto, 0) <> 0 THEN OLD.tipo_desconto END) THEN
      RAISE EXCEPTION 'Título a pagar aprovado: valor, datas e fornecedor não podem ser alterados.' USING ERRCODE = '42501';
    END IF;
    IF OLD.situacao_aprovacao = 'A' AND kaldo_fin.titulo_pagar_travado(OLD.situacao_aprovacao, OLD.origem, OLD.codigo_empresa)
       AND (NEW.razao_social_favorecido, NEW.tipo_pessoa_favorecido, NEW.cnpj_cpf_favorecido, NEW.codigo_banco_fornecedor,
            NEW.codigo_agencia_fornecedor, NEW.digito_agencia_fornecedor, NEW.conta_corrente_fornecedor,
            NEW.digito_conta_fornecedor, NEW.tipo_conta, NEW.valor_documento, NEW.codigo_banco, NEW.campo_livre,
            NEW.fator_vencimento, NEW.digito_codigo_barra, NEW.nosso_numero, NEW.carteira)
           IS DISTINCT FROM
           (OLD.razao_social_favorecido, OLD.tipo_pessoa_favorecido, OLD.cnpj_cpf_favorecido, OLD.codigo_banco_fornecedor,
            OLD.codigo_agencia_fornecedor, OLD.digito_agencia_fornecedor, OLD.conta_corrente_fornecedor,
            OLD.digito_conta_fornecedor, OLD.tipo_conta, OLD.valor_documento, OLD.codigo_banco, OLD.campo_livre,
            OLD.fator_vencimento, OLD.digito_codigo_barra, OLD.nosso_numero, OLD.carteira) THEN
      RAISE EXCEPTION 'Título a pagar aprovado: favorecido e dados de pagamento não podem ser alterados.' USING ERRCODE = '42501';
    END IF;
  END IF;
  RETURN NEW;
END
$function$;

-- The payments of a locked approved title (above) are neither added,
-- removed nor changed by users.
CREATE FUNCTION kaldo_fin.protege_titulo_pagar_modalidade()
 RETURNS trigger
 LANGUAGE plpgsql
AS $function$
DECLARE
  t record;
BEGIN
  IF NOT kaldo_fin.escrita_de_usuario() THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  FOR t IN SELECT p.situacao_aprovacao, p.origem, p.codigo_empresa FROM kaldo_fin.titulo_pagar p
            WHERE p.sequencial_titulo_pagar IN (CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_titulo_pagar END,
                                                CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_titulo_pagar END) LOOP
    IF t.situacao_aprovacao = 'A' AND kaldo_fin.titulo_pagar_travado(t.situacao_aprovacao, t.origem, t.codigo_empresa) THEN
      RAISE EXCEPTION 'Título a pagar aprovado: os pagamentos não podem ser alterados.' USING ERRCODE = '42501';
    END IF;
  END LOOP;
  RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$function$;
