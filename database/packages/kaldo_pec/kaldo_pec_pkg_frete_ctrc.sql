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

-- Freight bills of a load list's notes (rules ours): one bill for each note
-- under key 1 of kaldo.clausula_in that is neither cancelled nor denied and
-- has no bill yet, with its frete_ctrc_nota row. The weight to bill is shared
-- among the notes by their items' weight (equally when they weigh nothing),
-- the last note taking what rounding leaves. With a price each share is
-- priced per tonne as the editor does; without one (automatic mode)
-- valor_frete is the orders' freight total, shared the same way.
CREATE OR REPLACE FUNCTION kaldo_pec_pkg_frete_ctrc.gerar_frete(sequencial_romaneio numeric,
  id_entidade_remetente numeric, id_preco_frete numeric, id_natureza_carga numeric, quem_paga numeric,
  observacao text, sequencial_transportadora numeric, considerar_peso numeric, valor_frete numeric,
  peso_nota numeric, tipo_frete numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  r record;
  n record;
  p record;
  v_total_peso numeric;
  v_qtde integer;
  v_i integer := 0;
  v_peso numeric;
  v_valor numeric;
  v_resto_peso numeric;
  v_resto_valor numeric;
  v_preco record;
  v_id numeric;
  v_numero numeric;
  v_serie varchar;
  v_uf_remetente varchar;
  v_cfop numeric;
BEGIN
  SELECT * INTO r FROM kaldo_ven.romaneio ro WHERE ro.sequencial_romaneio = gerar_frete.sequencial_romaneio;
  SELECT pf.tipo_frete INTO v_preco FROM kaldo_pec.preco_frete pf
   WHERE pf.id_preco_frete = gerar_frete.id_preco_frete;
  SELECT e.uf INTO v_uf_remetente FROM kaldo_ven.entidade e WHERE e.id_entidade = gerar_frete.id_entidade_remetente;
  v_resto_peso := COALESCE(gerar_frete.considerar_peso, 0);
  v_resto_valor := COALESCE(gerar_frete.valor_frete, 0);
  FOR n IN WITH g AS (
             SELECT ns.sequencial_nota_saida,
                    (SELECT COALESCE(sum(i.peso), 0) FROM kaldo_ven.item_saida_produto i
                      WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida) peso
               FROM kaldo_mat.nota_saida ns
              WHERE ns.sequencial_nota_saida IN (SELECT c.numero FROM kaldo.clausula_in c WHERE c.chave = 1)
                AND COALESCE(ns.situacao, ' ') NOT IN ('C', 'R')
                AND NOT EXISTS (SELECT 1 FROM kaldo_pec.frete_ctrc f
                                 WHERE f.sequencial_nota_saida = ns.sequencial_nota_saida
                                   AND COALESCE(f.situacao, 'P') <> 'C'))
           SELECT g.peso, sum(g.peso) OVER () total_peso, count(*) OVER () qtde, ns.*,
                  cl.id_entidade id_entidade_destinatario, e.endereco, e.cidade cidade_entidade, e.uf uf_entidade,
                  nf.chave_acesso
             FROM g
             JOIN kaldo_mat.nota_saida ns ON ns.sequencial_nota_saida = g.sequencial_nota_saida
             LEFT JOIN kaldo_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente
             LEFT JOIN kaldo_ven.entidade e ON e.id_entidade = cl.id_entidade
             LEFT JOIN kaldo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
            ORDER BY ns.sequencial_nota_saida LOOP
    v_qtde := n.qtde;
    v_total_peso := n.total_peso;
    v_i := v_i + 1;
    IF v_i = v_qtde THEN
      v_peso := v_resto_peso;
    ELSIF v_total_peso > 0 THEN
      v_peso := round(COALESCE(gerar_frete.considerar_peso, 0) * n.peso / v_total_peso, 3);
    ELSE
      v_peso := round(COALESCE(gerar_frete.considerar_peso, 0) / v_qtde, 3);
    END IF;
    v_resto_peso := v_resto_peso - v_peso;
    IF COALESCE(gerar_frete.id_preco_frete, 0) <> 0 THEN
      v_valor := CAST(round(round(CAST(v_peso / 1000 * COALESCE(gerar_frete.valor_frete, 0) AS float8) * 1000) / 1000
                            * 100) / 100 AS numeric);
    ELSIF v_i = v_qtde THEN
      v_valor := v_resto_valor;
    ELSIF v_total_peso > 0 THEN
      v_valor := round(COALESCE(gerar_frete.valor_frete, 0) * n.peso / v_total_peso, 2);
    ELSE
      v_valor := round(COALESCE(gerar_frete.valor_frete, 0) / v_qtde, 2);
    END IF;
    v_resto_valor := v_resto_valor - v_valor;
    -- The columns it uses: users read no secret column of the parameters.
    SELECT pa.identificacao_ambiente_cte, pa.controla_ctrc_empresa, pa.utiliza_cte, pa.serie_cte, pa.categoria_frete_saida
      INTO p FROM kaldo_ven.parametros pa WHERE pa.codigo_empresa = n.codigo_empresa;
    -- The number and series a new bill takes in the editor.
    IF COALESCE(p.identificacao_ambiente_cte, 0) = 2 THEN
      SELECT COALESCE(max(f.numero_ctrc), 0) + 1 INTO v_numero FROM kaldo_pec.frete_ctrc f
       WHERE (COALESCE(p.controla_ctrc_empresa, 0) = 1 AND f.codigo_empresa = n.codigo_empresa)
          OR (COALESCE(p.controla_ctrc_empresa, 0) <> 1
              AND f.codigo_empresa IN (SELECT x.codigo_empresa FROM kaldo_ven.parametros x
                                        WHERE COALESCE(x.controla_ctrc_empresa, 0) = 0));
    ELSIF COALESCE(p.utiliza_cte, 0) = 1 AND COALESCE(p.identificacao_ambiente_cte, 0) = 1 THEN
      v_numero := kaldo_mat.gerar_numero_cte(n.codigo_empresa);
    ELSE
      v_numero := 1;
    END IF;
    IF COALESCE(p.utiliza_cte, 0) = 1 AND COALESCE(p.identificacao_ambiente_cte, 0) = 1 THEN
      v_serie := p.serie_cte;
    ELSE
      SELECT COALESCE((SELECT cp.serie FROM kaldo_ven.categoria_pedido cp
                        WHERE cp.sequencial_categoria_pedido = p.categoria_frete_saida), 'U') INTO v_serie;
    END IF;
    SELECT nof.codigo_natureza_operacao INTO v_cfop FROM kaldo_ven.natureza_operacao_frete nof
     WHERE nof.uf_remetente = v_uf_remetente AND nof.uf_destinatario = n.uf_entidade
     ORDER BY nof.id_natureza_operacao_frete LIMIT 1;
    v_id := nextval('kaldo_pec.sq_frete_ctrc');
    INSERT INTO kaldo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao_cte,
           liberado, alterado, quempaga, tipo_frete, tipo_preco, id_preco_frete, id_entidade_remetente,
           id_entidade_destinatario, endereco_destinatario, cidade_destinatario, uf_destinatario,
           codigo_natureza_operacao, base_calculo, valor_subtotal, valor_pedagio, valor_total, peso_frete,
           id_natureza_carga, peso_fatura, sequencial_nota_saida, nota_saida_transportada, nota_propria,
           serie_nf_transportada, emissao_nf_transportada, total_nf_transportada, modelo_nf_transportada,
           codigo_veiculo, marca_veiculo, placa, uf_placa, transportadora, codigo_motorista, tipo_servico,
           observacao)
    VALUES (v_id, n.codigo_empresa, v_numero, v_serie, CAST(LOCALTIMESTAMP(0) AS date), 'D', 0, 0,
            gerar_frete.quem_paga, 'P', COALESCE(CAST(NULLIF(v_preco.tipo_frete, '') AS numeric), gerar_frete.tipo_frete),
            NULLIF(gerar_frete.id_preco_frete, 0), gerar_frete.id_entidade_remetente, n.id_entidade_destinatario,
            n.endereco, n.cidade_entidade, n.uf_entidade, v_cfop, v_valor, v_valor, 0, v_valor, v_peso,
            NULLIF(gerar_frete.id_natureza_carga, 0), n.peso, n.sequencial_nota_saida, n.nota_saida, 1, n.serie,
            n.data_emissao, n.valor_total, '55', r.codigo_veiculo, substr(r.marca_veiculo, 1, 15), r.placa_veiculo,
            r.uf_placa, NULLIF(gerar_frete.sequencial_transportadora, 0), r.codigo_motorista,
            0,
            upper(gerar_frete.observacao));
    INSERT INTO kaldo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida,
           nota_fiscal_propria, modelo_nf, serie, numero_documento, data_emissao, valor_total_nf,
           chave_acesso_nfe)
    VALUES (nextval('kaldo_pec.sq_frete_ctrc_nota'), v_id, n.sequencial_nota_saida, 1, '55', n.serie, n.nota_saida,
            n.data_emissao, n.valor_total, n.chave_acesso);
  END LOOP;
END
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_pec_pkg_frete_ctrc TO kaldo_user;
