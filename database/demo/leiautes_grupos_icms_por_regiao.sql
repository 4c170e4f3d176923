-- The outgoing-invoice forms print the tax situation, rate, reduction and remark
-- of the ICMS group's row for the order category and the region of the
-- destination state (kaldo_ven.item_grupo_icms). The form companies above keep
-- their rules by state; here each rule gets its region's row, and their
-- products and rules name the group by the key those rows carry. The group's
-- code and the substitution factors stay on the rules.
INSERT INTO kaldo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MT', 'MT', 5), ('MS', 'MS', 4), ('AM', 'AM', 1)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = COALESCE(kaldo_mat.estado.codigo_regiao_uf, excluded.codigo_regiao_uf);
UPDATE kaldo_ven.grupo_icms SET sequencial_grupo_icms = id_grupo_icms
 WHERE id_grupo_icms IN (32901, 37001, 38501, 39001, 69701, 69702, 69703, 69801, 69802, 69901)
   AND sequencial_grupo_icms IS NULL;
UPDATE kaldo_ven.produto SET sequencial_grupo_icms = id_grupo_icms
 WHERE id_grupo_icms IN (32901, 37001, 38501, 39001, 69701, 69702, 69703, 69901) AND sequencial_grupo_icms IS NULL;
-- One row per group, category and region: the first rule of a region shared by two states.
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, aliquota, reducao, observacao)
SELECT DISTINCT ON (g.id_grupo_icms, g.sequencial_categoria_pedido, e.codigo_regiao_uf)
       g.id_grupo_icms_regra, g.id_grupo_icms, g.sequencial_categoria_pedido, e.codigo_regiao_uf,
       g.codigo_situacao_tributaria, g.aliquota_icms, g.reducao_icms, g.observacao
  FROM kaldo_ven.grupo_icms g
  JOIN kaldo_mat.estado e ON e.uf = g.uf_destino
 WHERE g.id_grupo_icms IN (32901, 37001, 38501, 39001, 69701, 69702, 69703, 69901)
   AND NOT EXISTS (SELECT 1 FROM kaldo_ven.item_grupo_icms i
                    WHERE i.sequencial_grupo_icms = g.id_grupo_icms
                      AND i.sequencial_categoria_pedido = g.sequencial_categoria_pedido
                      AND i.destino = e.codigo_regiao_uf)
 ORDER BY g.id_grupo_icms, g.sequencial_categoria_pedido, e.codigo_regiao_uf, g.id_grupo_icms_regra;
