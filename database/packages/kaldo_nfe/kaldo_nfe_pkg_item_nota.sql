CREATE SCHEMA kaldo_nfe_pkg_item_nota;
GRANT USAGE ON SCHEMA kaldo_nfe_pkg_item_nota TO kaldo_user;

-- One item of a note rebuilt from its origin's item: outgoing (F), service
-- (A), incoming (ES), cattle species (FEA, FE) or description (FEM, FE)
-- items, customer-return (DS) and cattle-return (DE) items. An FE id is a
-- species item when the note has one with it, else a description item.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_item_nota.gerar_item_nfe(p_sequencial_item numeric, p_origem text, p_regerar numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_nota numeric;
  v_produto numeric;
  v_material numeric;
  v_descricao text;
  v_qtd numeric;
  v_unit numeric;
  v_total numeric;
BEGIN
  IF p_origem = 'F' THEN
    SELECT nf.id_nota_fiscal, i.sequencial_produto, p.descricao, i.quantidade, i.valor_unitario,
           round(i.quantidade * i.valor_unitario, 2)
      INTO v_nota, v_produto, v_descricao, v_qtd, v_unit, v_total
      FROM kaldo_ven.item_saida_produto i
      JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = i.sequencial_nota_saida AND nf.origem = 'F'
      LEFT JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
     WHERE i.id_item_saida_produto = p_sequencial_item;
  ELSIF p_origem = 'A' THEN
    SELECT nf.id_nota_fiscal, i.descricao, i.quantidade, i.valor_unitario, round(i.quantidade * i.valor_unitario, 2)
      INTO v_nota, v_descricao, v_qtd, v_unit, v_total
      FROM kaldo_mat.item_nota_servico i
      JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = i.sequencial_nota_saida AND nf.origem = 'A'
     WHERE i.sequencial_item_nota_servico = p_sequencial_item;
  ELSIF p_origem = 'ES' THEN
    SELECT nf.id_nota_fiscal, i.codigo_material, i.quantidade, round(i.valor_total / NULLIF(i.quantidade, 0), 10), i.valor_total
      INTO v_nota, v_material, v_qtd, v_unit, v_total
      FROM kaldo_mat.item_entrada i
      JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = i.sequencial_nota_entrada AND nf.origem = 'ES'
     WHERE i.sequencial_item_entrada = p_sequencial_item;
  ELSIF p_origem = 'DS' THEN
    SELECT nf.id_nota_fiscal, i.sequencial_produto, p.descricao, i.peso, i.valor_unitario,
           round(i.peso * i.valor_unitario, 2)
      INTO v_nota, v_produto, v_descricao, v_qtd, v_unit, v_total
      FROM kaldo_ven.devolucao_cliente_item i
      JOIN kaldo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota
      JOIN kaldo_ven.devolucao_cliente d ON d.id_devolucao_cliente = dn.id_devolucao_cliente
      JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = d.sequencial_nota_entrada AND nf.origem = 'DS'
      LEFT JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
     WHERE i.id_devolucao_cliente_item = p_sequencial_item;
  ELSIF p_origem = 'DE' THEN
    SELECT nf.id_nota_fiscal, i.descricao, i.quantidade, round(i.valor_total / NULLIF(i.quantidade, 0), 10), i.valor_total
      INTO v_nota, v_descricao, v_qtd, v_unit, v_total
      FROM kaldo_pec.item_nota_devolucao i
      JOIN kaldo_mat.entrada_nota_devolucao e ON e.sequencial_nota_entrada = i.sequencial_nota_entrada
      JOIN kaldo_mat.nota_devolucao d ON d.id_nota_devolucao = e.id_nota_devolucao
      JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = d.sequencial_nota_saida AND nf.origem = 'DE'
     WHERE i.id_item_nota_devolucao = p_sequencial_item;
  ELSIF p_origem IN ('FEA', 'FEM', 'FE') THEN
    IF p_origem <> 'FEM' THEN
      SELECT nf.id_nota_fiscal, i.quantidade, i.valor_unitario, i.valor_total
        INTO v_nota, v_qtd, v_unit, v_total
        FROM kaldo_pec.item_especie_nota i
        JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = i.sequencial_nota_entrada AND nf.origem = p_origem
       WHERE i.id_item_especie_nota = p_sequencial_item;
    END IF;
    IF v_nota IS NULL AND p_origem <> 'FEA' THEN
      SELECT nf.id_nota_fiscal, i.descricao, i.quantidade, i.valor_unitario, i.valor_total_item
        INTO v_nota, v_descricao, v_qtd, v_unit, v_total
        FROM kaldo_pec.item_descricao_nota i
        JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = i.sequencial_nota_entrada AND nf.origem = p_origem
       WHERE i.id_item_descricao_nota = p_sequencial_item;
    END IF;
  ELSE
    RAISE EXCEPTION 'origem % não disponível nesta versão', p_origem;
  END IF;
  IF v_nota IS NULL THEN
    RAISE EXCEPTION 'Item % da origem % não encontrado', p_sequencial_item, p_origem;
  END IF;
  UPDATE kaldo_nfe.item_nota
     SET sequencial_produto = COALESCE(v_produto, sequencial_produto),
         codigo_material = COALESCE(v_material, codigo_material),
         descricao = COALESCE(v_descricao, descricao),
         quantidade = v_qtd, valor_unitario = v_unit,
         quantidade_comercial = v_qtd, valor_unitario_comercial = v_unit,
         quantidade_tributavel = v_qtd, valor_unitario_tributavel = v_unit,
         valor_total = v_total
   WHERE id_nota_fiscal = v_nota AND sequencial_item_origem = p_sequencial_item;
  IF NOT FOUND THEN
    INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_material,
                                     sequencial_item_origem, descricao, quantidade, valor_unitario,
                                     quantidade_comercial, valor_unitario_comercial, quantidade_tributavel,
                                     valor_unitario_tributavel, valor_total, cst_icms, cst_pis, cst_cofins)
    SELECT COALESCE((SELECT max(id_item_nota) FROM kaldo_nfe.item_nota), 0) + 1, v_nota,
           COALESCE((SELECT max(numero_item) FROM kaldo_nfe.item_nota WHERE id_nota_fiscal = v_nota), 0) + 1,
           v_produto, v_material, p_sequencial_item, v_descricao, v_qtd, v_unit, v_qtd, v_unit, v_qtd, v_unit,
           v_total, '000', '01', '01';
  END IF;
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_nfe_pkg_item_nota TO kaldo_user;
