CREATE SCHEMA kaldo_nfe_pkg_item_nota;
GRANT USAGE ON SCHEMA kaldo_nfe_pkg_item_nota TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_item_nota.gerar_item_nfe(p_sequencial_item numeric, p_origem text, p_regerar numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_nota numeric;
  v_produto numeric;
  v_descricao text;
  v_qtd numeric;
  v_unit numeric;
BEGIN
  IF p_origem = 'F' THEN
    SELECT nf.id_nota_fiscal, i.sequencial_produto, p.descricao, i.quantidade, i.valor_unitario
      INTO v_nota, v_produto, v_descricao, v_qtd, v_unit
      FROM kaldo_ven.item_saida_produto i
      JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = i.sequencial_nota_saida AND nf.origem = 'F'
      LEFT JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
     WHERE i.id_item_saida_produto = p_sequencial_item;
  ELSIF p_origem = 'A' THEN
    SELECT nf.id_nota_fiscal, NULL, i.descricao, i.quantidade, i.valor_unitario
      INTO v_nota, v_produto, v_descricao, v_qtd, v_unit
      FROM kaldo_mat.item_nota_servico i
      JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = i.sequencial_nota_saida AND nf.origem = 'A'
     WHERE i.sequencial_item_nota_servico = p_sequencial_item;
  ELSE
    RAISE EXCEPTION 'origem % não disponível nesta versão', p_origem;
  END IF;
  IF v_nota IS NULL THEN
    RAISE EXCEPTION 'Item % da origem % não encontrado', p_sequencial_item, p_origem;
  END IF;
  UPDATE kaldo_nfe.item_nota
     SET sequencial_produto = COALESCE(v_produto, sequencial_produto),
         descricao = COALESCE(v_descricao, descricao),
         quantidade = v_qtd, valor_unitario = v_unit,
         quantidade_comercial = v_qtd, valor_unitario_comercial = v_unit,
         quantidade_tributavel = v_qtd, valor_unitario_tributavel = v_unit,
         valor_total = round(v_qtd * v_unit, 2)
   WHERE id_nota_fiscal = v_nota AND sequencial_item_origem = p_sequencial_item;
  IF NOT FOUND THEN
    INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto,
                                     sequencial_item_origem, descricao, quantidade, valor_unitario,
                                     quantidade_comercial, valor_unitario_comercial, quantidade_tributavel,
                                     valor_unitario_tributavel, valor_total, cst_icms, cst_pis, cst_cofins)
    SELECT COALESCE((SELECT max(id_item_nota) FROM kaldo_nfe.item_nota), 0) + 1, v_nota,
           COALESCE((SELECT max(numero_item) FROM kaldo_nfe.item_nota WHERE id_nota_fiscal = v_nota), 0) + 1,
           v_produto, p_sequencial_item, v_descricao, v_qtd, v_unit, v_qtd, v_unit, v_qtd, v_unit,
           round(v_qtd * v_unit, 2), '000', '01', '01';
  END IF;
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_nfe_pkg_item_nota TO kaldo_user;
