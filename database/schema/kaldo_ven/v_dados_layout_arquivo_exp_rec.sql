-- The expedition data of a note, one row per item, under the field names of
-- V_EXP_EXPEDICAO_CAMPOS_DISP. The stand-in keeps no expedition reader boxes,
-- so batch and shelf life are empty and the weights are the item's quantity
-- in KG; the fixed-text and zero fields are filled by the writers.
CREATE VIEW kaldo_ven.v_dados_layout_arquivo_exp_rec AS
SELECT nf.id_nota_fiscal,
       i.numero_item,  -- the file's row order
       nf.numero_documento AS numero_nota,
       nf.serie,
       nf.chave_acesso,
       CAST(nf.data_emissao AS date) AS data_emissao,
       nf.data_emissao AS hora_emissao,
       (SELECT COALESCE(c.cgc, c.cnpj) FROM kaldo_fin.cliente c WHERE c.id_entidade = nf.id_entidade_dest
         ORDER BY c.codigo_cliente LIMIT 1)::varchar(20) AS cnpj_dest,
       nf.nome_dest,
       i.codigo_produto,
       i.descricao AS descricao_produto,
       CAST(NULL AS varchar(30)) AS lote,
       i.codigo_barras,
       CAST(NULL AS date) AS data_validade,
       CASE WHEN upper(i.unidade_medida) = 'KG' THEN i.quantidade END AS peso_liquido,
       CASE WHEN upper(i.unidade_medida) = 'KG' THEN i.quantidade END AS peso_bruto,
       i.quantidade,
       CAST(NULL AS varchar(100)) AS texto_fixo_1,
       CAST(NULL AS varchar(100)) AS texto_fixo_2,
       CAST(NULL AS varchar(100)) AS zeros
  FROM kaldo_nfe.nota_fiscal nf
  JOIN kaldo_nfe.item_nota i ON i.id_nota_fiscal = nf.id_nota_fiscal;
