// The save's cost-distribution proposal from the listed purchase orders, shared by
// the version-2 and version-3 saves.
#pragma once

namespace kaldo {

// Direct orders: the cost split of their items. The orders are one bound text
// of "year/number" lines.
inline constexpr const char* kSqlPropostaDireta = R"(SELECT G.*, G.VALOR_TOTAL / NULLIF(SUM(G.VALOR_TOTAL) OVER (), 0) RATEIO
  FROM (SELECT I.CODIGO_MATERIAL, C.CODIGO_EMPENHO, EM.DESCRICAO DESC_EMPENHO, C.CODIGO_OBJETO_CUSTO,
               OC.DESCRICAO DESC_OBJETO_CUSTO, SUM(C.VALOR) VALOR_TOTAL
          FROM KALDO_MAT.ITEM_COMPRA_CUSTO C
          JOIN KALDO_MAT.ITEM_COMPRA I ON I.ID_ITEM_COMPRA = C.ID_ITEM_COMPRA
          LEFT JOIN KALDO_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = C.CODIGO_EMPENHO
          LEFT JOIN KALDO_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO
         WHERE CAST(I.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(I.NUMERO_ORDEM_COMPRA AS varchar)
               = ANY(string_to_array(:ORDENS, E'\n'))
           AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
         GROUP BY 1, 2, 3, 4, 5) G
 ORDER BY G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO)";

// Ordinary orders: the items by their requests' account and cost object.
inline constexpr const char* kSqlPropostaRequisicao = R"(SELECT G.*, G.VALOR_TOTAL / NULLIF(SUM(G.VALOR_TOTAL) OVER (), 0) RATEIO
  FROM (SELECT I.CODIGO_MATERIAL, S.CODIGO_EMPENHO, EM.DESCRICAO DESC_EMPENHO, S.CODIGO_OBJETO_CUSTO,
               OC.DESCRICAO DESC_OBJETO_CUSTO, SUM(I.VALOR_TOTAL) VALOR_TOTAL
          FROM KALDO_MAT.ITEM_COMPRA I
          LEFT JOIN KALDO_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
          LEFT JOIN KALDO_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = S.CODIGO_EMPENHO
          LEFT JOIN KALDO_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO
         WHERE CAST(I.ANO_ORDEM_COMPRA AS varchar) || '/' || CAST(I.NUMERO_ORDEM_COMPRA AS varchar)
               = ANY(string_to_array(:ORDENS, E'\n'))
           AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
         GROUP BY 1, 2, 3, 4, 5) G
 ORDER BY G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO)";

} // namespace kaldo
