CREATE SCHEMA kaldo_nfe_pkg_nota_fiscal;
GRANT USAGE ON SCHEMA kaldo_nfe_pkg_nota_fiscal TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.atualiza_linha_digitavel(p_sequencial_romaneio numeric, p_codigo_empresa numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  UPDATE kaldo_nfe.nota_fiscal nf
     SET linha_digitavel = kaldo_nfe_pkg_nota_fiscal.linha_digitavel_nota(nf.id_nota_fiscal)
    FROM kaldo_mat.nota_saida ns
    JOIN kaldo_ven.romaneio ro ON ro.sequencial_romaneio = ns.sequencial_romaneio
   WHERE ns.id_nota_fiscal = nf.id_nota_fiscal
     AND COALESCE(ro.sequencial_romaneio_mestre, ro.sequencial_romaneio) = p_sequencial_romaneio
     AND ns.codigo_empresa = p_codigo_empresa
$function$;

-- The database side of a cancellation; a second call changes nothing more.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.cancelar_nfe(p_id_nota numeric, p_reimprime numeric, p_justificativa text, p_data_cancelamento timestamp without time zone, p_motivo text, p_id_recepcao numeric, p_sequencial_pedido_destino numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_nfe.nota_fiscal
     SET situacao = 'C',
         justificativa_cancelamento = COALESCE(justificativa_cancelamento, p_justificativa),
         data_cancelamento = COALESCE(data_cancelamento, p_data_cancelamento)
   WHERE id_nota_fiscal = p_id_nota;
  UPDATE kaldo_mat.nota_saida
     SET situacao = 'C',
         motivo_cancelamento = p_motivo,
         id_recepcao_produto = p_id_recepcao,
         sequencial_pedido_destino = p_sequencial_pedido_destino
   WHERE id_nota_fiscal = p_id_nota AND COALESCE(situacao, ' ') <> 'C';
  -- The note's order: a new note is to be generated for a reprint.
  UPDATE kaldo_ven.pedido p
     SET reimprimir_nota = COALESCE(p_reimprime, 0)
    FROM kaldo_mat.nota_saida n
   WHERE n.id_nota_fiscal = p_id_nota AND p.sequencial_pedido = n.sequencial_pedido;
END $function$;

-- A denied note: the note G, its outgoing note R.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.denegar_nfe_facade(p_id_nota numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada', p_id_nota;
  END IF;
  UPDATE kaldo_mat.nota_saida SET situacao = 'R' WHERE id_nota_fiscal = p_id_nota;
END $function$;

-- The note rebuilt from its origin (the origins of gerar_item_nfe); its
-- totals come back from its origin's items.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.gerar_nfe(p_sequencial_nota numeric, p_origem text, p_regerar numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_total numeric;
BEGIN
  IF p_origem = 'F' THEN
    SELECT sum(round(i.quantidade * i.valor_unitario, 2)) INTO v_total
      FROM kaldo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = p_sequencial_nota;
  ELSIF p_origem = 'A' THEN
    SELECT sum(round(i.quantidade * i.valor_unitario, 2)) INTO v_total
      FROM kaldo_mat.item_nota_servico i WHERE i.sequencial_nota_saida = p_sequencial_nota;
  ELSIF p_origem = 'ES' THEN
    SELECT sum(i.valor_total) INTO v_total
      FROM kaldo_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota;
  ELSIF p_origem IN ('FEA', 'FEM', 'FE') THEN
    SELECT COALESCE(CASE WHEN p_origem <> 'FEM' THEN
                      (SELECT sum(i.valor_total) FROM kaldo_pec.item_especie_nota i
                        WHERE i.sequencial_nota_entrada = p_sequencial_nota) END, 0)
         + COALESCE(CASE WHEN p_origem <> 'FEA' THEN
                      (SELECT sum(i.valor_total_item) FROM kaldo_pec.item_descricao_nota i
                        WHERE i.sequencial_nota_entrada = p_sequencial_nota) END, 0)
      INTO v_total;
  ELSIF p_origem = 'DS' THEN
    SELECT sum(round(i.peso * i.valor_unitario, 2)) INTO v_total
      FROM kaldo_ven.devolucao_cliente d
      JOIN kaldo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente = d.id_devolucao_cliente
      JOIN kaldo_ven.devolucao_cliente_item i ON i.id_devolucao_cliente_nota = dn.id_devolucao_cliente_nota
     WHERE d.sequencial_nota_entrada = p_sequencial_nota;
  ELSIF p_origem = 'DE' THEN
    SELECT sum(i.valor_total) INTO v_total
      FROM kaldo_mat.nota_devolucao d
      JOIN kaldo_mat.entrada_nota_devolucao e ON e.id_nota_devolucao = d.id_nota_devolucao
      JOIN kaldo_pec.item_nota_devolucao i ON i.sequencial_nota_entrada = e.sequencial_nota_entrada
     WHERE d.sequencial_nota_saida = p_sequencial_nota;
  ELSE
    RAISE EXCEPTION 'origem % não disponível nesta versão', p_origem;
  END IF;
  UPDATE kaldo_nfe.nota_fiscal
     SET valor_produtos = COALESCE(v_total, 0), valor_total = COALESCE(v_total, 0)
   WHERE sequencial_nota = p_sequencial_nota AND origem = p_origem;
END $function$;

-- The typeable line of the first boleto of the note's outgoing note; null
-- when it has none. A title's line is that of its stored boleto
-- (LINHA_DIGITAVEL_BOLETO, written with the boleto row), else its own.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.linha_digitavel_nota(p_id_nota_fiscal numeric)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(NULLIF(t.linha_digitavel_boleto, ''), t.linha_digitavel)
    FROM kaldo_mat.nota_saida ns
    JOIN kaldo_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ns.sequencial_nota_saida
    JOIN kaldo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
   WHERE ns.id_nota_fiscal = p_id_nota_fiscal
     AND COALESCE(NULLIF(t.linha_digitavel_boleto, ''), t.linha_digitavel) IS NOT NULL
   ORDER BY t.sequencial_titulo_receber
   LIMIT 1
$function$;

-- The emission form stamped on a note; a contingency keeps its reason and time.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.setarformaemissao(p_id_nota numeric, p_forma_emissao numeric, p_justificativa text)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao,
         contingencia_justificativa = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE p_justificativa END,
         contingencia_data = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE LOCALTIMESTAMP(0) END
   WHERE id_nota_fiscal = p_id_nota;
END $function$;

-- The carrier rule: a note carried by a carrier needs the carrier's document
-- (a foreign carrier excepted).
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.validaregratransportadora(p_id_nota numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  r record;
BEGIN
  SELECT v.sequencial_transportadora, v.cnpj_cpf_transp, v.uf_transp, v.numero_documento INTO r
    FROM kaldo_nfe.vw_nfe2 v WHERE v.id_nota_fiscal = p_id_nota;
  IF r.sequencial_transportadora IS NOT NULL AND COALESCE(r.uf_transp, '') <> 'EX'
     AND COALESCE(r.cnpj_cpf_transp, '') = '' THEN
    RAISE EXCEPTION 'A transportadora % da nota % não possui CNPJ/CPF cadastrado.', r.sequencial_transportadora,
      r.numero_documento;
  END IF;
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_nfe_pkg_nota_fiscal TO kaldo_user;
