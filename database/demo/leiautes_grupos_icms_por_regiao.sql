-- The outgoing-invoice forms print the tax situation, rate, reduction and remark
-- of the ICMS group's rule for the order category and the region of the
-- destination state (kaldo_ven.item_grupo_icms). The form companies above
-- state their rules by destination state; here each becomes its region's rule.
INSERT INTO kaldo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MT', 'MT', 5), ('MS', 'MS', 4), ('AM', 'AM', 1)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = COALESCE(kaldo_mat.estado.codigo_regiao_uf, excluded.codigo_regiao_uf);
-- One rule per group, category and region: the first of a region shared by two states.
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, aliquota, observacao)
SELECT DISTINCT ON (r.grupo, r.categoria, e.codigo_regiao_uf)
       r.chave, r.grupo, r.categoria, e.codigo_regiao_uf, r.cst, r.aliquota, r.observacao
  FROM (VALUES (32901, 32901, 32501, 'MT', '020', 12, 'Base de cálculo reduzida conforme o regulamento do ICMS'),
               (37001, 37001, 37001, 'MT', '020', 12, 'Base de cálculo reduzida conforme o regulamento do ICMS'),
               (38501, 38501, 38501, 'MS', '000', 12, 'Tributação integral'),
               (38502, 38501, 38501, 'MT', '000', 12, 'Tributação integral'),
               (39001, 39001, 39001, 'MT', '000', 12, NULL),
               (69701, 69701, 69701, 'MT', '000', 12, NULL),
               (69702, 69701, 69701, 'AM', '000', 12, NULL),
               (69703, 69702, 69701, 'MT', '000', 12,
                concat('Mercadoria destinada a industrialização com diferimento do ICMS conforme o regulamento estadual; ',
                       'o imposto diferido será recolhido pelo destinatário na saída dos produtos que resultarem da ',
                       'industrialização, observadas as condições do termo de acordo firmado com a Secretaria de Fazenda e ',
                       'as obrigações acessórias do período.')),
               (69704, 69703, 69701, 'MT', '000', 12,
                concat('Base de cálculo reduzida conforme o anexo do regulamento do ICMS para as operações internas com ',
                       'carnes e miudezas comestíveis resfriadas ou congeladas, mantido o crédito do imposto nas entradas ',
                       'de insumos destinados à produção dos itens desta nota.')),
               (69901, 69901, 69901, 'MT', '020', 12, 'Base de cálculo reduzida conforme o regulamento do ICMS'))
       r (chave, grupo, categoria, uf, cst, aliquota, observacao)
  JOIN kaldo_mat.estado e ON e.uf = r.uf
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_ven.item_grupo_icms i
                    WHERE i.sequencial_grupo_icms = r.grupo
                      AND i.sequencial_categoria_pedido = r.categoria
                      AND i.destino = e.codigo_regiao_uf)
 ORDER BY r.grupo, r.categoria, e.codigo_regiao_uf, r.chave;
