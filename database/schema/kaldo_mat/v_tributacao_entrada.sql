-- The tax lines of the incoming notes as their grids show them: the line with
-- its operation's name, its taxation as text and its retention code.
CREATE VIEW kaldo_mat.v_tributacao_entrada AS
  SELECT t.sequencial_tributacao_entrada, t.sequencial_nota_entrada, t.codigo_tipo_imposto, t.codigo_tipo_tributacao,
         t.codigo_natureza_operacao, t.base_calculo, t.aliquota, t.imposto_creditado, t.observacoes, t.origem,
         t.destacado, t.reducao_base_icms, t.imposto_calculado, t.id_tributacao_base, t.aliquota_icms_corresp,
         t.id_tipo_retencao_irrf, t.liberado_imposto_creditado, t.diferencial_aliquota,
         n.nome descricao_natureza_operacao,
         CAST(CASE t.codigo_tipo_tributacao WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'
                   WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição Tributária' END AS varchar(30)) tributacao,
         r.codigo_retencao, r.descricao descricao_codigo_retencao
    FROM kaldo_mat.tributacao_entrada t
    LEFT JOIN kaldo_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao
    LEFT JOIN kaldo_fis.tipo_retencao_irrf r ON r.id_tipo_retencao_irrf = t.id_tipo_retencao_irrf;
