// The fixed statements of the outgoing note editor, one raw string each.
#pragma once

namespace kaldo::faturamento_nota_saida_sql {

// The columns are listed: the two descriptions below take the names
// TIPO_IMPOSTO and TIPO_TRIBUTACAO; OBSERVACAO is the remark's first 20
// characters.
inline constexpr const char* Tributacao_Saida = R"(SELECT T.ID_TRIBUTACAO_SAIDA,
       T.SEQUENCIAL_NOTA_SAIDA,
       T.CODIGO_TIPO_IMPOSTO,
       T.CODIGO_TIPO_TRIBUTACAO,
       T.CODIGO_NATUREZA_OPERACAO,
       T.BASE_CALCULO,
       T.ALIQUOTA,
       T.IMPOSTO_DEBITADO,
       T.OBSERVACOES,
       SUBSTR(T.OBSERVACOES, 1, 20) OBSERVACAO,
       TI.DESCRICAO TIPO_IMPOSTO,
       CASE T.CODIGO_TIPO_TRIBUTACAO
         WHEN 1 THEN 'Tributado'
         WHEN 2 THEN 'Isentas'
         WHEN 3 THEN 'Outras'
         WHEN 4 THEN 'Diferença'
         WHEN 5 THEN 'Substituição'
       END TIPO_TRIBUTACAO
  FROM KALDO_FIS.TRIBUTACAO_SAIDA T
  LEFT JOIN KALDO_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
 WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
 ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO)";

// Returns a row only when the order with this number belongs to the given romaneio, so an empty
// result means the pair does not fit together. An order without a romaneio cannot match, because
// the join needs an equal key on both sides.
inline constexpr const char* ValidaPedido = R"(SELECT P.SEQUENCIAL_PEDIDO
  FROM KALDO_VEN.PEDIDO P, KALDO_VEN.ROMANEIO R
 WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND P.NUMERO_PEDIDO = :PEDIDO)";

// Finds an order by number within one company, so both parameters are needed to identify it. The
// category is joined strictly: an order without one gives no row at all, just like an order that
// does not exist.
inline constexpr const char* Pedido = R"(SELECT P.sequencial_pedido, P.Sequencial_Categoria_Pedido, C.Descricao 
  FROM KALDO_VEN.Pedido P, KALDO_VEN.Categoria_Pedido C
 WHERE C.Sequencial_Categoria_Pedido = P.Sequencial_Categoria_Pedido
   AND P.numero_pedido = :numero_pedido
   AND P.codigo_empresa = :codigo_empresa)";

// Lists the orders of one romaneio. The quoted aliases are column headings, and the first column
// is the same order number that ValidaPedido compares with :PEDIDO.
inline constexpr const char* PesquisaPedido = R"(SELECT P.Numero_Pedido "Número", P.Data_Emissao "Data Emissão",
       P.Codigo_Cliente "Cliente", C.Razao_Social "Razão Social"
  FROM KALDO_VEN.Pedido P, KALDO_FIN.Cliente C
 WHERE C.Codigo_Cliente = P.Codigo_Cliente
   AND P.Sequencial_Romaneio = :sequencial_romaneio)";

// The customer's latest blocking row (greatest date, then greatest id) decides;
// a row without date is never the latest.
inline constexpr const char* ClienteBloqueado = R"(SELECT H.TIPO
  FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :codigo_cliente
   AND H.DATA IS NOT NULL
 ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC
 LIMIT 1)";

// Leaves out customers whose latest dated history row has type B, choosing that row as
// ClienteBloqueado does. The type is tested outside the inner query on purpose: tested inside, it
// would find an old block even after a later row had replaced it. If rows 5 (B) and 6 (another
// type) share the same DATA, row 6 decides and the customer is listed. A customer with no history,
// or only undated rows, is listed too, because the inner query then yields null and matches
// nothing.
inline constexpr const char* PesquisaCliente = R"(SELECT C.Nome_Fantazia "Fantasia", C.Razao_social "Razão Social",
       C.Codigo_Cliente "Código"
  FROM KALDO_FIN.Cliente C
 WHERE NOT EXISTS (SELECT 1
                     FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H1
                    WHERE H1.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                      AND H1.TIPO = 'B'
                      AND H1.ID_HISTORICO_BLOQUEIO =
                          (SELECT H2.ID_HISTORICO_BLOQUEIO
                             FROM KALDO_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
                            WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                              AND H2.DATA IS NOT NULL
                            ORDER BY H2.DATA DESC, H2.ID_HISTORICO_BLOQUEIO DESC
                            LIMIT 1)) )";

// An addition to a customer search, not a statement of its own. It starts with AND and uses the
// alias C, so it must follow a query such as PesquisaCliente that ends inside its WHERE clause. It
// keeps the customers linked to the representative of the given order; if that order has no
// representative, the comparison with null fails and the list is empty.
inline constexpr const char* PesquisaClienteRepresentante =
    " AND EXISTS (SELECT 1 FROM KALDO_FIN.CLIENTE_REPRESENTANTE CR, KALDO_VEN.PEDIDO P WHERE "
    "P.SEQUENCIAL_PEDIDO = :sequencial_pedido AND CR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND "
    "CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE) ";

// The search text is matched by LIKE, so without wildcards in :wordsearch only a full description
// matches. The second column holds the key, while the first is what the user reads.
inline constexpr const char* PesquisaCategoria = R"(SELECT descricao "Descrição", sequencial_categoria_pedido "Código"
  FROM KALDO_VEN.categoria_pedido
 WHERE descricao like :wordsearch ESCAPE '' )";

// Same shape as the category search: readable name first, key second, filtered by :wordsearch.
inline constexpr const char* PesquisaTransportadora = R"(SELECT razao_social "Razão Social", sequencial_transportadora "Código"
  FROM KALDO_VEN.Transportadora
 WHERE razao_social like :wordsearch ESCAPE '' )";

// Runs a database function through SELECT, so the call happens when the query is opened. The
// single result column has no alias here.
inline constexpr const char* Tributacao = R"(SELECT kaldo_ven_pkg_nota_saida.TRIBUTACAO(:sequencial_nota_saida))";

// Both functions receive the same note key through one parameter name. There is no FROM clause, so
// the result is one row, read by the two aliases.
inline constexpr const char* Natureza = R"(Select Kaldo_ven.codigo_natureza(:sequencial_nota_saida) codigo_natureza, 
       Kaldo_ven.descricao_natureza(:sequencial_nota_saida) descricao_natureza )";

// Turns the key of a payment condition into the code users see; CondicaoPorCodigo goes the other
// way.
inline constexpr const char* CondicaoPagamento = R"(SELECT Codigo_Condicao_Pagamento
  FROM KALDO_VEN.Condicao_pagamento
 WHERE Sequencial_Condicao_Pagamento = :sequencial_condicao_pagamento)";

// Items: those without weighings by their own quantity and weight, the
// weighed ones by their weighings' sum.
inline constexpr const char* Item_Saida = R"(SELECT I.id_item_saida_produto, I.sequencial_nota_saida, I.sequencial_produto,
       I.quantidade, I.valor_unitario, I.valor_unitario_pauta, I.tipo_unidade_medida,
       I.sequencial_conta_corrente, I.desconto, I.peso, I.codigo_natureza_operacao,
       I.aliquota_icms, I.aliquota_reducao, P.codigo_unidade_medida,
       CASE I.tipo_unidade_medida WHEN 'U' THEN 'Unidade' ELSE 'Peso' END DESCRICAO_TIPO_UNIDADE,
       P.codigo_produto, P.descricao descricao_produto, P.especie_volume, P.marca,
       CASE WHEN I.tipo_unidade_medida = 'U'
            THEN round(I.quantidade * (I.valor_unitario - I.valor_unitario * COALESCE(I.desconto, 0) / 100), 2)
            WHEN I.codigo_unidade_medida IS NULL
            THEN round(I.peso * (I.valor_unitario - I.valor_unitario * COALESCE(I.desconto, 0) / 100), 2)
            ELSE round(I.quantidade * (I.valor_unitario - I.valor_unitario * COALESCE(I.desconto, 0) / 100), 2)
       END valor_total
  FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I, KALDO_VEN.PRODUTO P
 WHERE P.sequencial_produto = I.sequencial_produto
   AND I.sequencial_nota_saida = :sequencial_nota_saida
   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_SAIDA_PRODUTO_LOTE L
                    WHERE L.id_item_saida_produto = I.id_item_saida_produto)
UNION ALL
SELECT I.id_item_saida_produto, I.sequencial_nota_saida, I.sequencial_produto,
       L.peso quantidade, I.valor_unitario, I.valor_unitario_pauta, I.tipo_unidade_medida,
       I.sequencial_conta_corrente, I.desconto, I.peso, I.codigo_natureza_operacao,
       I.aliquota_icms, I.aliquota_reducao, P.codigo_unidade_medida,
       CASE I.tipo_unidade_medida WHEN 'U' THEN 'Unidade' ELSE 'Peso' END DESCRICAO_TIPO_UNIDADE,
       P.codigo_produto, P.descricao descricao_produto, P.especie_volume, P.marca,
       round(CASE WHEN I.codigo_unidade_medida IS NULL
                  THEN CASE WHEN P.codigo_unidade_medida = 'KG' THEN L.peso ELSE I.quantidade END
                  ELSE CASE WHEN I.codigo_unidade_medida = 'KG' THEN P.peso_bruto ELSE I.quantidade END
             END * (I.valor_unitario - I.valor_unitario * COALESCE(I.desconto, 0) / 100), 2) valor_total
  FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I, KALDO_VEN.PRODUTO P,
       (SELECT L.id_item_saida_produto, sum(L.peso) peso
          FROM KALDO_VEN.ITEM_SAIDA_PRODUTO_LOTE L
         GROUP BY L.id_item_saida_produto) L
 WHERE P.sequencial_produto = I.sequencial_produto
   AND L.id_item_saida_produto = I.id_item_saida_produto
   AND I.sequencial_nota_saida = :sequencial_nota_saida
 ORDER BY 1)";

// Offers the same column names as Item_Saida, so the same fields can be bound to either, but
// ignores weighings and shows the item's own quantity. The total multiplies the quantity for unit
// items, the weight for items without their own unit of measure, and the quantity otherwise. The
// discount lowers the unit price first, with null counting as none, and the product is rounded to
// cents. With weight 12.5, price 8 and discount 10, the price becomes 7.20 and the total 90.00; a
// unit item with quantity 3 gives 21.60.
inline constexpr const char* Item_Saida_MetodoC = R"(SELECT I.id_item_saida_produto, I.sequencial_nota_saida, I.sequencial_produto,
       I.quantidade, I.valor_unitario, I.valor_unitario_pauta, I.tipo_unidade_medida,
       I.sequencial_conta_corrente, I.desconto, I.peso, I.codigo_natureza_operacao,
       I.aliquota_icms, I.aliquota_reducao, P.codigo_unidade_medida,
       CASE I.tipo_unidade_medida WHEN 'U' THEN 'Unidade' ELSE 'Peso' END DESCRICAO_TIPO_UNIDADE,
       P.codigo_produto, P.descricao descricao_produto, P.especie_volume, P.marca,
       round(CASE WHEN I.tipo_unidade_medida = 'U' THEN I.quantidade
                  WHEN I.codigo_unidade_medida IS NULL THEN I.peso
                  ELSE I.quantidade
             END * (I.valor_unitario - I.valor_unitario * COALESCE(I.desconto, 0) / 100), 2) valor_total
  FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I, KALDO_VEN.PRODUTO P
 WHERE P.sequencial_produto = I.sequencial_produto
   AND I.sequencial_nota_saida = :sequencial_nota_saida
 ORDER BY 1)";

// Computed and joined columns such as valor_total and the product's description are not stored.
// Neither is the item's own codigo_unidade_medida, the column the total rules test for null, so a
// row added here gets whatever default the table has. The codigo_unidade_medida that the item
// queries return is the product's.
inline constexpr const char* Upd_Item_Insert = R"(INSERT INTO KALDO_VEN.ITEM_SAIDA_PRODUTO
  (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,
   TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_UNITARIO_PAUTA, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS,
   ALIQUOTA_REDUCAO)
VALUES
  (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,
   :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA, :CODIGO_NATUREZA_OPERACAO, :ALIQUOTA_ICMS,
   :ALIQUOTA_REDUCAO))";

// The note and the product are absent from SET, so changing either in an existing record would not
// be saved. This fits the item editor, which locks the product code once an item is stored. The
// row is found by the key as it was read.
inline constexpr const char* Upd_Item_Modify = R"(UPDATE KALDO_VEN.ITEM_SAIDA_PRODUTO
   SET QUANTIDADE = :QUANTIDADE,
       VALOR_UNITARIO = :VALOR_UNITARIO,
       TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA,
       DESCONTO = :DESCONTO,
       PESO = :PESO,
       VALOR_UNITARIO_PAUTA = :VALOR_UNITARIO_PAUTA,
       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       ALIQUOTA_ICMS = :ALIQUOTA_ICMS,
       ALIQUOTA_REDUCAO = :ALIQUOTA_REDUCAO
 WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO)";

// Removes only the item row. The statement names neither the weighings nor the order lots that
// point at the item; LiberaLotes is the one that clears the link from the lots.
inline constexpr const char* Upd_Item_Delete = R"(DELETE FROM KALDO_VEN.ITEM_SAIDA_PRODUTO
 WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO)";

// Sums of the items (same rules as the item list) and of the discounts.
inline constexpr const char* Totais = R"(SELECT X.TOTAL_PRODUTOS, X.TOTAL_DESCONTOS,
       X.TOTAL_PRODUTOS - X.TOTAL_DESCONTOS + CAST(:valor_frete AS numeric) + CAST(:Valor_IPI AS numeric) TOTAL_NOTA
  FROM (SELECT COALESCE((SELECT sum(round(CASE WHEN I.tipo_unidade_medida = 'U' THEN I.quantidade
                                                WHEN I.codigo_unidade_medida IS NULL THEN I.peso
                                                ELSE I.quantidade END
                                   * (I.valor_unitario - I.valor_unitario * COALESCE(I.desconto, 0) / 100), 2))
                           FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I
                          WHERE I.sequencial_nota_saida = :sequencial_nota_saida
                            AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.ITEM_SAIDA_PRODUTO_LOTE L
                                             WHERE L.id_item_saida_produto = I.id_item_saida_produto)), 0)
             + COALESCE((SELECT sum(round(CASE WHEN I.codigo_unidade_medida IS NULL
                                                THEN CASE WHEN P.codigo_unidade_medida = 'KG' THEN L.peso
                                                          ELSE I.quantidade END
                                                ELSE CASE WHEN I.codigo_unidade_medida = 'KG' THEN P.peso_bruto
                                                          ELSE I.quantidade END END
                                   * (I.valor_unitario - I.valor_unitario * COALESCE(I.desconto, 0) / 100), 2))
                           FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I, KALDO_VEN.PRODUTO P,
                                (SELECT L.id_item_saida_produto, sum(L.peso) peso
                                   FROM KALDO_VEN.ITEM_SAIDA_PRODUTO_LOTE L
                                  GROUP BY L.id_item_saida_produto) L
                          WHERE P.sequencial_produto = I.sequencial_produto
                            AND L.id_item_saida_produto = I.id_item_saida_produto
                            AND I.sequencial_nota_saida = :sequencial_nota_saida), 0) TOTAL_PRODUTOS,
               COALESCE((SELECT sum(D.valor) FROM KALDO_MAT.NOTA_SAIDA_DESCONTO D
                          WHERE D.sequencial_nota_saida = :sequencial_nota_saida), 0) TOTAL_DESCONTOS) X)";

// Differs from Totais in three ways: weighings play no part, :ICMS_Substituicao is added, and
// discounts of type ES are not subtracted. A discount without a type still counts, because
// COALESCE turns null into a blank before the comparison. With products 1000, discounts PR 50 and
// ES 30, freight 20, IPI 10 and substitution 15, the note comes to 1000 - 50 + 20 + 10 + 15 = 995.
// Each item is rounded before summing, as in Item_Saida_MetodoC. A null in any of the three amount
// parameters makes TOTAL_NOTA null, so bind zero instead.
inline constexpr const char* Totais_MetodoC = R"(SELECT X.TOTAL_PRODUTOS, X.TOTAL_DESCONTOS,
       X.TOTAL_PRODUTOS - X.TOTAL_DESCONTOS + CAST(:valor_frete AS numeric) + CAST(:Valor_IPI AS numeric)
       + CAST(:ICMS_Substituicao AS numeric) TOTAL_NOTA
  FROM (SELECT COALESCE((SELECT sum(round(CASE WHEN I.tipo_unidade_medida = 'U' THEN I.quantidade
                                                WHEN I.codigo_unidade_medida IS NULL THEN I.peso
                                                ELSE I.quantidade END
                                   * (I.valor_unitario - I.valor_unitario * COALESCE(I.desconto, 0) / 100), 2))
                           FROM KALDO_VEN.ITEM_SAIDA_PRODUTO I
                          WHERE I.sequencial_nota_saida = :sequencial_nota_saida), 0) TOTAL_PRODUTOS,
               COALESCE((SELECT sum(D.valor) FROM KALDO_MAT.NOTA_SAIDA_DESCONTO D
                          WHERE D.sequencial_nota_saida = :sequencial_nota_saida
                            AND COALESCE(D.tipo, ' ') <> 'ES'), 0) TOTAL_DESCONTOS) X)";

// The taxation type is optional: a null parameter switches that filter off, and the CAST gives it
// a type for the null test. If several rows fit, the one with the lowest key is returned. A tax
// the note does not have gives no row, not zero.
inline constexpr const char* ImpostoDebitado = R"(SELECT T.Imposto_Debitado
  FROM KALDO_FIS.TRIBUTACAO_SAIDA T
 WHERE T.Sequencial_Nota_Saida = :sequencial_nota_saida
   AND T.Codigo_Tipo_Imposto = :codigo_tipo_imposto
   AND (CAST(:codigo_tipo_tributacao AS numeric) IS NULL OR T.codigo_tipo_tributacao = :codigo_tipo_tributacao)
 ORDER BY T.ID_TRIBUTACAO_SAIDA
 LIMIT 1)";

// The window sum repeats the total of the whole note on every row, so it can be read from
// whichever row is current: values 10, null and 5 show 15 three times. A note without discounts
// has no row to carry a total. A type outside the list gets a null description, as the CASE has no
// ELSE.
inline constexpr const char* Desconto_Nota = R"(SELECT D.*,
       CASE D.TIPO WHEN 'PR' THEN 'Promocional' WHEN 'ES' THEN 'Especial' WHEN 'CO' THEN 'Concedido'
                   WHEN 'TR' THEN 'Troca' WHEN 'SF' THEN 'Suframa' WHEN 'IC' THEN 'ICMS Dispensado' END DESCRICAO_TIPO,
       SUM(COALESCE(D.VALOR, 0)) OVER () VALOR_TOTAL
  FROM KALDO_MAT.NOTA_SAIDA_DESCONTO D
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
 ORDER BY D.ID_NOTA_SAIDA_DESCONTO)";

// The description and the running total of Desconto_Nota are computed by that query and so are not
// written. The key must already be in the record, since the statement does not generate it.
inline constexpr const char* Upd_Desconto_Insert = R"(INSERT INTO KALDO_MAT.NOTA_SAIDA_DESCONTO
  (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR)
VALUES
  (:ID_NOTA_SAIDA_DESCONTO, :SEQUENCIAL_NOTA_SAIDA, :TIPO, :VALOR))";

// Only type and value can change; a discount stays with the note it was created for.
inline constexpr const char* Upd_Desconto_Modify = R"(UPDATE KALDO_MAT.NOTA_SAIDA_DESCONTO
   SET TIPO = :TIPO,
       VALOR = :VALOR
 WHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO)";

// Uses the key as read, like the update above, so a pending change to the key field cannot
// redirect the deletion.
inline constexpr const char* Upd_Desconto_Delete = R"(DELETE FROM KALDO_MAT.NOTA_SAIDA_DESCONTO
 WHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO)";

// Adds up every discount of the note, type ES included, unlike Totais_MetodoC. An aggregate
// without GROUP BY returns one row even with nothing to add, and COALESCE then makes it 0.
inline constexpr const char* Total_Desconto = R"(SELECT COALESCE(SUM(D.VALOR), 0) TOTAL_DESCONTO
  FROM KALDO_MAT.NOTA_SAIDA_DESCONTO D
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)";

// The parameter here is named :SEQUENCIAL, not :sequencial_nota_saida as in the neighbouring
// statements, so code that binds it must use that name.
inline constexpr const char* CalculaPesoB = R"(SELECT KALDO_VEN_PKG_NOTA_SAIDA.CALCULA_PESO_B(:SEQUENCIAL))";

// Finds the ICMS rule for a product on a note by following two paths. The product leads to its tax
// group, and the note leads to its order category and, through the customer's state, to a region
// that must equal the rule's destino. A null or missing link anywhere on the way gives no row. The
// note is read from its table, so its customer and category must already be stored. Several rules
// may match; the lowest key comes first.
inline constexpr const char* GrupoIcms = R"(SELECT G.codigo_natureza_operacao, G.aliquota, G.reducao
  FROM KALDO_VEN.ITEM_GRUPO_ICMS G, KALDO_VEN.PRODUTO P, KALDO_MAT.ESTADO E, KALDO_FIN.CLIENTE C,
       KALDO_MAT.NOTA_SAIDA N
 WHERE P.sequencial_produto = :sequencial_produto
   AND G.sequencial_grupo_icms = P.sequencial_grupo_icms
   AND N.sequencial_nota_saida = :sequencial_nota_saida
   AND G.sequencial_categoria_pedido = N.sequencial_categoria_pedido
   AND C.codigo_cliente = N.codigo_cliente
   AND E.uf = C.uf
   AND G.destino = E.codigo_regiao_uf
 ORDER BY G.sequencial_item_grupo_icms)";

// The product's fiscal price: the first positive one of the price table by
// key (a product's rows differ by payment condition).
inline constexpr const char* PrecoPauta = R"(SELECT I.preco
  FROM KALDO_VEN.ITEM_PRECO I
 WHERE I.sequencial_produto = :sequencial_produto
   AND I.sequencial_tabela_preco = :tabela_pauta
   AND I.preco > 0
 ORDER BY COALESCE(I.sequencial_condicao_pagamento, 0)
 LIMIT 1)";

// Gives back the order lots tied to an item: the flag and the link are cleared in one statement,
// so no lot is left with only one of them changed. Lots whose flag is not 1 are untouched, and a
// second run finds nothing, because the link is already gone.
inline constexpr const char* LiberaLotes = R"( UPDATE KALDO_VEN.ITEM_PEDIDO_LOTE 
    SET DISTRIBUIDO = 0, 
        ID_ITEM_SAIDA_PRODUTO = NULL 
  WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO 
    AND DISTRIBUIDO = 1  )";

// The note's titles: the relation's note is the note (or empty) and its
// order the note's (both 0 when empty).
inline constexpr const char* Titulos = R"(SELECT T.*,
       E.CODIGO_ESPECIE,
       E.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       SUBSTR(KALDO_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) DESCRICAO_TITULO,
       COALESCE(SUBSTR(KALDO_FIN.DESCRICAO_REPRESENTANTE(T.CODIGO_REPRESENTANTE), 1, 40), '0') RAZAO_SOCIAL_REPRESENTANTE,
       EM.DESCRICAO DESCRICAO_EMPENHO,
       EO.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,
       KALDO_FIN.DATA_LIQUIDACAO(T.SEQUENCIAL_TITULO_RECEBER) DATA_LIQUIDACAO,
       COALESCE(T.VALOR, 0) - COALESCE(T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO,
       I.DESCRICAO DESCRICAO_INDICE,
       I.MASCARA,
       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA
  FROM KALDO_FIN.TITULO_RECEBER T
  JOIN KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
  JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
  LEFT JOIN KALDO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN KALDO_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO
  LEFT JOIN KALDO_FIS.EMPRESA EO ON EO.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN KALDO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
 WHERE COALESCE(R.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA
   AND COALESCE(R.SEQUENCIAL_PEDIDO, 0) = COALESCE(N.SEQUENCIAL_PEDIDO, 0)
 ORDER BY T.NUMERO_TITULO)";

// FRIG and SOAP: an empty order of the relation counts as the note's.
inline constexpr const char* Titulos_MetodoC = R"(SELECT COUNT(*) OVER () + 1 CONTADOR,
       V.*,
       I.MASCARA
  FROM KALDO_FIN.V_TITULO_RECEBER V
  JOIN KALDO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
  LEFT JOIN KALDO_FIN.INDICE I ON I.CODIGO_INDICE = V.CODIGO_INDICE
 WHERE COALESCE(V.SEQUENCIAL_NOTA_SAIDA_REL, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA
   AND COALESCE(V.SEQUENCIAL_PEDIDO_REL, N.SEQUENCIAL_PEDIDO) = N.SEQUENCIAL_PEDIDO
 ORDER BY V.NUMERO_TITULO)";

// Turns the code a user types into the key other tables refer to. An unknown code gives no row.
inline constexpr const char* CondicaoPorCodigo = R"(Select sequencial_condicao_pagamento from kaldo_ven.condicao_pagamento 
 where codigo_condicao_pagamento = :condicao )";

// Opening this query is what runs the function, so each opening is another call. The arguments are
// passed by position: note, agent, especie, condition.
inline constexpr const char* GeraTitulo =
    R"(SELECT KALDO_VEN_PKG_NOTA_SAIDA.GERA_TITULO(:sequencial_nota_saida,:agente,:especie,:condicao))";

// Searches by description and has the key in the second column, which is the value EspecieCobranca
// expects as its parameter.
inline constexpr const char* PesquisaEspecieCobranca = R"(SELECT e.descricao "Descrição", e.id_especie_cobranca "Código"
  FROM KALDO_FIN.especie_cobranca e
 WHERE e.descricao like :wordsearch ESCAPE '' )";

// The agents offered are rows of the Representante table, so the code in the second column is a
// codigo_representante.
inline constexpr const char* PesquisaAgente = R"(SELECT Razao_Social "Razão Social", codigo_representante "Código"
  FROM KALDO_FIN.Representante
 WHERE Razao_Social like :wordsearch ESCAPE '' )";

// Offers only the payment conditions allowed for the customer's situation, by way of
// Condicao_Situacao. A customer without a situation, or one whose situation has no linked
// conditions, gets an empty list. Both :cliente and :wordsearch have to be set.
inline constexpr const char* PesquisaCondicao = R"(SELECT P.descricao "Descrição", P.Codigo_Condicao_Pagamento "Código"
  FROM KALDO_VEN.Condicao_Pagamento P, KALDO_FIN.Condicao_Situacao S, KALDO_FIN.Cliente C
Where C.Codigo_Cliente = :cliente 
  and C.Sequencial_Situacao_Cliente = S.Sequencial_Situacao_Cliente 
  and S.Sequencial_Condicao_Pagamento = P.Sequencial_Condicao_Pagamento
  and P.descricao like :wordsearch ESCAPE '' )";

// The LEFT JOIN keeps the row when the collection type names no title type: CODIGO_ESPECIE is then
// null, but the CODIGO_EMPENHO is still returned.
inline constexpr const char* EspecieCobranca = R"(SELECT E.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_ESPECIE, E.CODIGO_EMPENHO
  FROM KALDO_FIN.ESPECIE_COBRANCA E
  LEFT JOIN KALDO_FIN.ESPECIE_TITULO T ON T.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO
 WHERE E.ID_ESPECIE_COBRANCA = :id_especie_cobranca)";

} // namespace kaldo::faturamento_nota_saida_sql
