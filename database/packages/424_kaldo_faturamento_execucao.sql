-- Package stand-ins of the invoice run: the invoicing of a load list (its
-- approved orders to 'F', one note per order with its electronic document
-- and receivable title), the advance invoice of a container, the carcass
-- buyers' notes, the digitable lines of the notes, the manifest of a load
-- list, and the library's own title renumbering after an invoice.

CREATE SCHEMA IF NOT EXISTS kaldo_ven_pkg_nota_saida;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_nota_saida TO kaldo_user;
CREATE SEQUENCE IF NOT EXISTS kaldo_mat.sq_item_nota_saida START 900000;
CREATE SEQUENCE IF NOT EXISTS kaldo_fin.sq_titulo_pagar START 900000;
CREATE SEQUENCE IF NOT EXISTS kaldo_fis.sq_mdfe START 900000;

-- The next note number of a company, counted in KALDO_MAT.CONTADOR_NUMERO_NFE.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.proximo_numero_nota(p_codigo_empresa numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_numero numeric;
BEGIN
  UPDATE kaldo_mat.contador_numero_nfe SET ultimo_numero = ultimo_numero + 1
   WHERE codigo_empresa = p_codigo_empresa AND tipo = 'NS'
  RETURNING ultimo_numero INTO v_numero;
  IF NOT FOUND THEN
    v_numero := 1;
    INSERT INTO kaldo_mat.contador_numero_nfe (codigo_empresa, tipo, ultimo_numero)
    VALUES (p_codigo_empresa, 'NS', v_numero);
  END IF;
  RETURN v_numero;
END $$;

-- One note of a customer for a load list: its electronic document (in
-- typing), the note ('G', generated) and a receivable title numbered after
-- the order until the note number is known.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.cria_nota(p_pedido numeric, p_cliente numeric, p_valor numeric,
                                                              p_data timestamp, p_origem varchar)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_pedido record;
  v_nota numeric := nextval('kaldo_mat.sq_nota_saida');
  v_nf numeric := nextval('kaldo_nfe.sq_nota_fiscal');
  v_numero numeric;
  v_titulo numeric;
BEGIN
  SELECT p.*, r.sequencial_transportadora transportadora
    INTO v_pedido
    FROM kaldo_ven.pedido p JOIN kaldo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
   WHERE p.sequencial_pedido = p_pedido;
  v_numero := kaldo_ven_pkg_nota_saida.proximo_numero_nota(v_pedido.codigo_empresa);
  INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, especie, serie, numero_documento,
              id_modelo_documento, codigo_entidade_dest, nome_dest, data_emissao)
  SELECT v_nf, 'D', 1, 'NF-e', '1', v_numero, 1, c.id_entidade, c.razao_social, p_data
    FROM kaldo_fin.cliente c WHERE c.codigo_cliente = p_cliente;
  INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, codigo_empresa,
              codigo_cliente, sequencial_pedido, sequencial_transportadora, numero_nota, origem, situacao, data_saida,
              valor_total, id_especie_cobranca)
  VALUES (v_nota, v_nf, v_pedido.sequencial_romaneio, v_pedido.codigo_empresa, p_cliente, p_pedido,
          v_pedido.transportadora, v_numero, p_origem, 'G', p_data, p_valor, v_pedido.id_especie_cobranca);
  IF COALESCE(v_pedido.tipo_cobranca, '') IN ('CO', 'CA') THEN
    v_titulo := nextval('kaldo_fin.sq_titulo_receber');
    INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                valor, valor_icmsst_antecipado, data_vencimento, id_especie_cobranca, sequencial_conta_corrente,
                sequencial_nota_saida)
    SELECT v_titulo, concat(v_pedido.numero_pedido, '-1'), v_pedido.codigo_empresa, p_pedido, p_valor, 0,
           p_data + interval '28 days', v_pedido.id_especie_cobranca,
           (SELECT min(ce.sequencial_conta_corrente) FROM kaldo_fin.conta_corrente_especie ce
             WHERE ce.id_especie_cobranca = v_pedido.id_especie_cobranca
               AND ce.codigo_empresa = v_pedido.codigo_empresa), v_nota;
    INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
    VALUES (v_titulo, v_nota);
  END IF;
  RETURN v_nota;
END $$;

-- Invoices the approved orders of one load list (not its children: the
-- caller walks them), one note per order; the date defaults to today.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.faturamento(p_sequencial_romaneio numeric,
                                                                p_data timestamp DEFAULT NULL)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_data timestamp(0) := COALESCE(p_data, LOCALTIMESTAMP(0));
  v_pedido record;
  v_nota numeric;
BEGIN
  FOR v_pedido IN
    SELECT p.sequencial_pedido, p.codigo_cliente,
           (SELECT COALESCE(sum(COALESCE(i.quantidade_faturar, 0) * COALESCE(i.valor_unitario, 0)), 0)
              FROM kaldo_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido) valor
      FROM kaldo_ven.pedido p
     WHERE p.sequencial_romaneio = p_sequencial_romaneio AND p.situacao = 'A'
     ORDER BY p.sequencial_pedido
  LOOP
    v_nota := kaldo_ven_pkg_nota_saida.cria_nota(v_pedido.sequencial_pedido, v_pedido.codigo_cliente,
                                                 v_pedido.valor, v_data, 'A');
    INSERT INTO kaldo_mat.item_nota_saida (sequencial_item_nota_saida, sequencial_nota_saida, sequencial_item_pedido,
                sequencial_produto, quantidade)
    SELECT nextval('kaldo_mat.sq_item_nota_saida'), v_nota, i.sequencial_item_pedido, i.sequencial_produto,
           i.quantidade_faturar
      FROM kaldo_ven.item_pedido i WHERE i.sequencial_pedido = v_pedido.sequencial_pedido
     ORDER BY i.sequencial_item_pedido;
    UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = v_pedido.sequencial_pedido;
  END LOOP;
END $$;

-- A container invoiced in advance: the chosen note is tied to the load
-- list's first approved order and the approved orders count as invoiced.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.faturamento_antecipado(p_sequencial_romaneio numeric,
                                                                           p_nota_antecipada numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_pedido numeric;
BEGIN
  IF EXISTS (SELECT 1 FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = p_nota_antecipada
                AND sequencial_pedido_faturado IS NOT NULL) THEN
    RAISE EXCEPTION 'A nota % já está vinculada a um pedido faturado.', p_nota_antecipada;
  END IF;
  SELECT min(sequencial_pedido) INTO v_pedido FROM kaldo_ven.pedido
   WHERE sequencial_romaneio = p_sequencial_romaneio AND situacao = 'A';
  IF v_pedido IS NULL THEN
    RAISE EXCEPTION 'O romaneio % não possui pedidos aprovados.', p_sequencial_romaneio;
  END IF;
  UPDATE kaldo_mat.nota_saida SET sequencial_pedido_faturado = v_pedido, sequencial_romaneio = p_sequencial_romaneio
   WHERE sequencial_nota_saida = p_nota_antecipada;
  UPDATE kaldo_ven.pedido SET situacao = 'F'
   WHERE sequencial_romaneio = p_sequencial_romaneio AND situacao = 'A';
END $$;

-- The notes of the carcass buyers of a load list's orders, one per
-- distribution row (origin 'M'), each with a payable commission title.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.gera_nota_marchant(p_sequencial_romaneio numeric,
                                                                       p_data timestamp)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_dist record;
  v_nota numeric;
BEGIN
  FOR v_dist IN
    SELECT d.id_distribuicao_marchant, d.sequencial_pedido, d.codigo_cliente,
           (SELECT COALESCE(sum(COALESCE(i.quantidade, 0) * COALESCE(i.preco_unitario, 0)), 0)
              FROM kaldo_ven.distribuicao_marchant_item i
             WHERE i.id_distribuicao_marchant = d.id_distribuicao_marchant) valor
      FROM kaldo_ven.distribuicao_marchant d
      JOIN kaldo_ven.pedido p ON p.sequencial_pedido = d.sequencial_pedido
     WHERE p.sequencial_romaneio = p_sequencial_romaneio
     ORDER BY d.id_distribuicao_marchant
  LOOP
    v_nota := kaldo_ven_pkg_nota_saida.cria_nota(v_dist.sequencial_pedido, v_dist.codigo_cliente, v_dist.valor,
                                                 COALESCE(p_data, LOCALTIMESTAMP(0)), 'M');
    INSERT INTO kaldo_mat.item_nota_saida (sequencial_item_nota_saida, sequencial_nota_saida, sequencial_produto,
                quantidade)
    SELECT nextval('kaldo_mat.sq_item_nota_saida'), v_nota, i.sequencial_produto, i.quantidade
      FROM kaldo_ven.distribuicao_marchant_item i
     WHERE i.id_distribuicao_marchant = v_dist.id_distribuicao_marchant
     ORDER BY i.id_distribuicao_marchant_item;
    INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, sequencial_nota_saida)
    VALUES (nextval('kaldo_fin.sq_titulo_pagar'), concat(v_dist.sequencial_pedido, '-1'), v_nota);
  END LOOP;
END $$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_nota_saida TO kaldo_user;

-- The digitable line of each note of a load list (and its children) of the
-- company: the line of its first boleto.
CREATE SCHEMA IF NOT EXISTS kaldo_nfe_pkg_nota_fiscal;
GRANT USAGE ON SCHEMA kaldo_nfe_pkg_nota_fiscal TO kaldo_user;
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.atualiza_linha_digitavel(p_sequencial_romaneio numeric,
                                                                              p_codigo_empresa numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE kaldo_nfe.nota_fiscal nf
     SET linha_digitavel = kaldo_nfe_pkg_nota_fiscal.linha_digitavel_nota(nf.id_nota_fiscal)
    FROM kaldo_mat.nota_saida ns
    JOIN kaldo_ven.romaneio ro ON ro.sequencial_romaneio = ns.sequencial_romaneio
   WHERE ns.id_nota_fiscal = nf.id_nota_fiscal
     AND COALESCE(ro.sequencial_romaneio_mestre, ro.sequencial_romaneio) = p_sequencial_romaneio
     AND ns.codigo_empresa = p_codigo_empresa
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_nfe_pkg_nota_fiscal TO kaldo_user;

-- The manifest of a load list, in typing, unless one that is not cancelled
-- exists; a load list without a plate has none.
CREATE SCHEMA IF NOT EXISTS kaldo_fis_pkg_mdfe;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_mdfe TO kaldo_user;
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_mdfe.faturar_mdfe_romaneio(p_sequencial_romaneio numeric,
                                                                    p_faturamento numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_romaneio record;
BEGIN
  SELECT * INTO v_romaneio FROM kaldo_ven.romaneio WHERE sequencial_romaneio = p_sequencial_romaneio;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado.', p_sequencial_romaneio;
  END IF;
  IF v_romaneio.placa_veiculo IS NULL THEN
    RAISE EXCEPTION 'O romaneio % não possui placa de veículo para o MDF-e.', p_sequencial_romaneio;
  END IF;
  IF EXISTS (SELECT 1 FROM kaldo_fis.mdfe WHERE sequencial_romaneio = p_sequencial_romaneio
                AND COALESCE(situacao, 'D') <> 'C') THEN
    RETURN;
  END IF;
  INSERT INTO kaldo_fis.mdfe (id_mdfe, sequencial_romaneio, codigo_empresa, serie, situacao, situacao_fechamento,
              forma_emissao, tipo_transportador, data_emissao, sequencial_transportadora, placa_veiculo1)
  VALUES (nextval('kaldo_fis.sq_mdfe'), p_sequencial_romaneio, v_romaneio.codigo_empresa, '1', 'D', 'A', 1, 'ETC',
          LOCALTIMESTAMP(0), v_romaneio.sequencial_transportadora, v_romaneio.placa_veiculo);
END $$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_mdfe TO kaldo_user;

-- After an invoice, the receivable titles of the notes of a load list and
-- its children take the note number before their own suffix (from the first
-- "-"); a title that is all anticipated ICMS-ST says so. Only notes of the
-- production environment, not cancelled ('I'), of a category with fiscal
-- value and without a number file yet; titles already right are left alone.
CREATE OR REPLACE FUNCTION kaldo.atualiza_nr_titulo(p_romaneio numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE /*PRG# 4405*/ kaldo_fin.titulo_receber t
     SET numero_titulo = x.novo
    FROM (SELECT t2.sequencial_titulo_receber,
                 concat(CASE WHEN t2.valor = t2.valor_icmsst_antecipado THEN 'ICMS Antecipado / ' END,
                        ns.numero_nota,
                        CASE WHEN strpos(t2.numero_titulo, '-') > 0
                             THEN substr(t2.numero_titulo, strpos(t2.numero_titulo, '-')) END) novo
            FROM kaldo_mat.nota_saida ns
            JOIN kaldo_ven.romaneio ro ON ro.sequencial_romaneio = ns.sequencial_romaneio
            JOIN kaldo_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
            JOIN kaldo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
            LEFT JOIN kaldo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido
            JOIN kaldo_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ns.sequencial_nota_saida
            JOIN kaldo_fin.titulo_receber t2 ON t2.sequencial_titulo_receber = r.sequencial_titulo_receber
                                            AND t2.sequencial_pedido = ns.sequencial_pedido
           WHERE COALESCE(ro.sequencial_romaneio_mestre, ro.sequencial_romaneio) = p_romaneio
             AND e.identificacao_ambiente_nfe = 1
             AND COALESCE(ns.situacao, ' ') <> 'I'
             AND COALESCE(cp.gera_doc_sem_validade_fiscal, 0) = 0
             AND NOT EXISTS (SELECT 1 FROM kaldo_mat.arquivo_texto_nfe a
                              WHERE a.sequencial_nota_saida = ns.sequencial_nota_saida)) x
   WHERE t.sequencial_titulo_receber = x.sequencial_titulo_receber
     AND t.numero_titulo IS DISTINCT FROM x.novo
$$;

-- The same for one carcass buyers' note of the load list's own orders (the
-- lowest note key), whose payable titles also take the note number: the
-- digits of their number before "-", the note number and the suffix from
-- "-", or, without "-", the old text, the note number, "-" and the row number.
CREATE OR REPLACE FUNCTION kaldo.atualiza_nr_titulo_marchant(p_romaneio numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_nota record;
BEGIN
  SELECT ns.sequencial_nota_saida, ns.sequencial_pedido, ns.numero_nota INTO v_nota
    FROM kaldo_mat.nota_saida ns
    JOIN kaldo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
    JOIN kaldo_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
    LEFT JOIN kaldo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido
   WHERE p.sequencial_romaneio = p_romaneio
     AND ns.origem = 'M'
     AND e.identificacao_ambiente_nfe = 1
     AND COALESCE(ns.situacao, ' ') <> 'I'
     AND COALESCE(cp.gera_doc_sem_validade_fiscal, 0) = 0
     AND NOT EXISTS (SELECT 1 FROM kaldo_mat.arquivo_texto_nfe a
                      WHERE a.sequencial_nota_saida = ns.sequencial_nota_saida)
   ORDER BY ns.sequencial_nota_saida
   LIMIT 1;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  UPDATE /*PRG# 4405*/ kaldo_fin.titulo_receber t
     SET numero_titulo = concat(CASE WHEN t.valor = t.valor_icmsst_antecipado THEN 'ICMS Antecipado / ' END,
                                v_nota.numero_nota,
                                CASE WHEN strpos(t.numero_titulo, '-') > 0
                                     THEN substr(t.numero_titulo, strpos(t.numero_titulo, '-')) END)
    FROM kaldo_fin.relacionamento_titulo_receber r
   WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
     AND r.sequencial_nota_saida = v_nota.sequencial_nota_saida
     AND t.sequencial_pedido = v_nota.sequencial_pedido
     AND t.numero_titulo IS DISTINCT FROM
         concat(CASE WHEN t.valor = t.valor_icmsst_antecipado THEN 'ICMS Antecipado / ' END, v_nota.numero_nota,
                CASE WHEN strpos(t.numero_titulo, '-') > 0 THEN substr(t.numero_titulo, strpos(t.numero_titulo, '-')) END);
  UPDATE kaldo_fin.titulo_pagar tp
     SET numero_titulo = x.novo
    FROM (SELECT p2.sequencial_titulo_pagar,
                 CASE WHEN strpos(p2.numero_titulo, '-') > 0
                      THEN concat(regexp_replace(substr(p2.numero_titulo, 1, strpos(p2.numero_titulo, '-') - 1),
                                                 '[^0-9]', '', 'g'),
                                  v_nota.numero_nota, substr(p2.numero_titulo, strpos(p2.numero_titulo, '-')))
                      ELSE concat(p2.numero_titulo, v_nota.numero_nota, '-',
                                  row_number() OVER (ORDER BY p2.sequencial_titulo_pagar)) END novo
            FROM kaldo_fin.titulo_pagar p2
           WHERE p2.sequencial_nota_saida = v_nota.sequencial_nota_saida) x
   WHERE tp.sequencial_titulo_pagar = x.sequencial_titulo_pagar
     AND tp.numero_titulo IS DISTINCT FROM x.novo;
END $$;
GRANT EXECUTE ON FUNCTION kaldo.atualiza_nr_titulo(numeric), kaldo.atualiza_nr_titulo_marchant(numeric) TO kaldo_user;
