-- KALDO_FIS.V_NOTA_ENTRADA_PIS_COFINS: the PIS and COFINS bases and values of
-- each incoming item (ID_ITEM_NOTA) split as the credit rules read them: an
-- import CFOP (3xxx) is EX, a taxed CST (type 1) is MI (internal market),
-- anything else NT (not taxed).
CREATE VIEW kaldo_fis.v_nota_entrada_pis_cofins AS
SELECT x.id_item_nota, x.sequencial_nota_entrada,
       CASE WHEN x.parte = 'MI' THEN x.base_pis ELSE 0 END base_pis_mi,
       CASE WHEN x.parte = 'NT' THEN x.base_pis ELSE 0 END base_pis_nt,
       CASE WHEN x.parte = 'EX' THEN x.base_pis ELSE 0 END base_pis_ex,
       CASE WHEN x.parte = 'MI' THEN x.valor_pis ELSE 0 END valor_pis_mi,
       CASE WHEN x.parte = 'NT' THEN x.valor_pis ELSE 0 END valor_pis_nt,
       CASE WHEN x.parte = 'EX' THEN x.valor_pis ELSE 0 END valor_pis_ex,
       CASE WHEN x.parte = 'MI' THEN x.base_cofins ELSE 0 END base_cofins_mi,
       CASE WHEN x.parte = 'NT' THEN x.base_cofins ELSE 0 END base_cofins_nt,
       CASE WHEN x.parte = 'EX' THEN x.base_cofins ELSE 0 END base_cofins_ex,
       CASE WHEN x.parte = 'MI' THEN x.valor_cofins ELSE 0 END valor_cofins_mi,
       CASE WHEN x.parte = 'NT' THEN x.valor_cofins ELSE 0 END valor_cofins_nt,
       CASE WHEN x.parte = 'EX' THEN x.valor_cofins ELSE 0 END valor_cofins_ex
  FROM (SELECT i.sequencial_item_entrada id_item_nota, i.sequencial_nota_entrada,
               COALESCE(i.base_calculo_pis, 0) base_pis, COALESCE(i.valor_pis_nfe, 0) valor_pis,
               COALESCE(i.base_calculo_cofins, 0) base_cofins, COALESCE(i.valor_cofins_nfe, 0) valor_cofins,
               CASE WHEN i.codigo_natureza_operacao BETWEEN 3000 AND 3999 THEN 'EX'
                    WHEN sp.codigo_tipo_tributacao = 1 THEN 'MI'
                    ELSE 'NT' END parte
          FROM kaldo_mat.item_entrada i
          LEFT JOIN kaldo_fis.situacao_tributaria_pis_cofins sp ON sp.codigo_situacao_pis_cofins = CAST(i.situacao_tributaria_pis AS varchar)) x;
