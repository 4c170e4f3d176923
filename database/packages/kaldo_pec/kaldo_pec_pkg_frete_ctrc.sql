CREATE SCHEMA kaldo_pec_pkg_frete_ctrc;
GRANT USAGE ON SCHEMA kaldo_pec_pkg_frete_ctrc TO kaldo_user;

-- The documents of a freight bill (rules ours). A side is written only when
-- its arguments are not all zero: the payer's side (objeto_custo_pagar,
-- empenho_pagar) is a payable title when gerar_titulo_frete_ctrc is 1, else an
-- incoming note, both of the company's freight-title supplier; the receivable
-- side (especie_cobranca_receber) is a receivable title of the bill's payer
-- (the sender when QUEMPAGA is 0, else the recipient). Each is linked to the
-- bill; a second call replaces what the first wrote.
CREATE OR REPLACE FUNCTION kaldo_pec_pkg_frete_ctrc.gera_nota(id_frete_ctrc numeric, objeto_custo_pagar numeric,
  observacao text, vencimento_pagar timestamp without time zone, objeto_custo_receber numeric,
  especie_cobranca_receber text, vencimento_receber timestamp without time zone, observacao_receber text,
  empenho_receber text, empenho_pagar numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  f record;
  v_fornecedor numeric;
  v_entidade numeric;
  v_g boolean;
  v_seq numeric;
BEGIN
  SELECT * INTO f FROM kaldo_pec.frete_ctrc c WHERE c.id_frete_ctrc = gera_nota.id_frete_ctrc;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  PERFORM kaldo_pec_pkg_frete_ctrc.desfazer_nota(gera_nota.id_frete_ctrc);
  SELECT p.fornecedor_titulo_frete, fo.id_entidade INTO v_fornecedor, v_entidade
    FROM kaldo_ven.parametros p LEFT JOIN kaldo_mat.fornecedor fo ON fo.codigo_fornecedor = p.fornecedor_titulo_frete
   WHERE p.codigo_empresa = f.codigo_empresa;
  SELECT COALESCE(max(k.gerar_titulo_frete_ctrc), 0) = 1 INTO v_g FROM kaldo.config_kaldo k;
  IF COALESCE(gera_nota.empenho_pagar, 0) <> 0 OR gera_nota.objeto_custo_pagar IS NULL
     OR gera_nota.objeto_custo_pagar <> 0 THEN
    IF v_g THEN
      v_seq := nextval('kaldo_fin.sq_titulo_pagar');
      INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_emissao, data_vencimento,
                                          codigo_empresa, codigo_fornecedor, valor, codigo_objeto_custo,
                                          codigo_empenho, observacao)
      VALUES (v_seq, CAST(f.numero_ctrc AS varchar), f.data_emissao, gera_nota.vencimento_pagar, f.codigo_empresa,
              v_fornecedor, f.valor_total, gera_nota.objeto_custo_pagar, gera_nota.empenho_pagar,
              upper(gera_nota.observacao));
      UPDATE kaldo_pec.frete_ctrc c SET sequencial_titulo_pagar = v_seq WHERE c.id_frete_ctrc = f.id_frete_ctrc;
    ELSE
      v_seq := nextval('kaldo_mat.sq_nota_entrada');
      INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,
                                          id_entidade_fornecedor, nota_entrada, serie, data_emissao, data_entrada,
                                          total_produtos, valor_total, observacoes)
      VALUES (v_seq, f.codigo_empresa, v_fornecedor, v_entidade, f.numero_ctrc, f.serie, f.data_emissao,
              LOCALTIMESTAMP(0), f.valor_total, f.valor_total, upper(gera_nota.observacao));
      UPDATE kaldo_pec.frete_ctrc c SET sequencial_nota_entrada = v_seq WHERE c.id_frete_ctrc = f.id_frete_ctrc;
    END IF;
  END IF;
  IF COALESCE(gera_nota.especie_cobranca_receber, '0') <> '0' THEN
    v_seq := nextval('kaldo_fin.sq_titulo_receber');
    INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                          data_emissao, data_vencimento_original, data_vencimento, valor,
                                          id_especie_cobranca, codigo_objeto_custo, codigo_empenho, observacao)
    VALUES (v_seq, CAST(f.numero_ctrc AS varchar), f.codigo_empresa,
            (SELECT min(cl.codigo_cliente) FROM kaldo_fin.cliente cl
              WHERE cl.id_entidade = CASE WHEN COALESCE(f.quempaga, 0) = 0 THEN f.id_entidade_remetente
                                          ELSE f.id_entidade_destinatario END),
            f.data_emissao, gera_nota.vencimento_receber, gera_nota.vencimento_receber, f.valor_total,
            CAST(gera_nota.especie_cobranca_receber AS numeric), gera_nota.objeto_custo_receber,
            CAST(NULLIF(gera_nota.empenho_receber, '') AS numeric), upper(gera_nota.observacao_receber));
    UPDATE kaldo_pec.frete_ctrc c SET sequencial_titulo_receber = v_seq WHERE c.id_frete_ctrc = f.id_frete_ctrc;
  END IF;
END
$function$;

-- Removes what gera_nota wrote for the bill and clears the links.
CREATE OR REPLACE FUNCTION kaldo_pec_pkg_frete_ctrc.desfazer_nota(id_frete_ctrc numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  f record;
BEGIN
  SELECT c.sequencial_titulo_pagar, c.sequencial_titulo_receber, c.sequencial_nota_entrada INTO f
    FROM kaldo_pec.frete_ctrc c WHERE c.id_frete_ctrc = desfazer_nota.id_frete_ctrc;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  DELETE FROM kaldo_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = f.sequencial_titulo_pagar;
  DELETE FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = f.sequencial_titulo_receber;
  DELETE FROM kaldo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = f.sequencial_nota_entrada;
  UPDATE kaldo_pec.frete_ctrc c
     SET sequencial_titulo_pagar = NULL, sequencial_titulo_receber = NULL, sequencial_nota_entrada = NULL
   WHERE c.id_frete_ctrc = desfazer_nota.id_frete_ctrc;
END
$function$;

-- The bill cancelled, with the user and the date.
CREATE OR REPLACE FUNCTION kaldo_pec_pkg_frete_ctrc.cancela_frete(id_frete_ctrc numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  UPDATE kaldo_pec.frete_ctrc c
     SET situacao = 'C', usuario_cancelamento = upper(session_user), data_cancelamento = LOCALTIMESTAMP(0)
   WHERE c.id_frete_ctrc = cancela_frete.id_frete_ctrc
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_pec_pkg_frete_ctrc TO kaldo_user;
