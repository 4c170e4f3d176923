// Statements of the payable-title detail's settlement summary.
#pragma once

namespace kaldo::titulo_pagar_resumo_sql {

// Q_ConfigKaldo: the configuration's counting of international currencies and
// the title's first and second foreign payment currencies, in bank-movement
// order, with the symbols the summary captions show. A currency paid twice
// counts once: two rows in it would sum the same money on both lines.
inline constexpr const char* kConfigKaldo = R"(SELECT /*PRG #4044*/ COALESCE(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,
       M.M1 MOEDA_INTERNACIONAL1, M.M2 MOEDA_INTERNACIONAL2,
       (SELECT I.CIFRA FROM KALDO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,
       (SELECT I.CIFRA FROM KALDO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,
       (SELECT I.CIFRA FROM KALDO_FIN.INDICE I WHERE I.CODIGO_INDICE = M.M1) CIFRA_INTERNACIONAL1,
       (SELECT I.CIFRA FROM KALDO_FIN.INDICE I WHERE I.CODIGO_INDICE = M.M2) CIFRA_INTERNACIONAL2
  FROM (SELECT * FROM KALDO.CONFIG_KALDO LIMIT 1) C
  LEFT JOIN LATERAL (
       SELECT max(CASE WHEN X.ORDEM = 1 THEN X.MOEDA END) M1, max(CASE WHEN X.ORDEM = 2 THEN X.MOEDA END) M2
         FROM (SELECT P.MOEDA, row_number() OVER (ORDER BY P.PRIMEIRA) ORDEM
                 FROM (SELECT P.MOEDA_PAGAMENTO MOEDA,
                              min(ARRAY[COALESCE(P.SEQUENCIAL_MOVIMENTO_BANCARIO, 0), P.ID_PAGAMENTO_TITULO]) PRIMEIRA
                         FROM KALDO_FIN.PAGAMENTO_TITULO P
                        WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar
                          AND P.DATA_ESTORNO IS NULL
                          AND P.MOEDA_PAGAMENTO IS NOT NULL
                          AND P.MOEDA_PAGAMENTO IS DISTINCT FROM C.MOEDA_NACIONAL
                        GROUP BY P.MOEDA_PAGAMENTO) P) X) M ON TRUE)";

// Q_Resumo: the title's settled net amounts per currency. Settlements count in
// their payment currency (the title's when none is stored), invoice payments
// in the title's when it is foreign currency 1 and as national otherwise.
inline constexpr const char* kResumo = R"(SELECT /*PRG #4044*/
       COALESCE(sum(CASE WHEN B.MOEDA IS NOT DISTINCT FROM C.MOEDA_NACIONAL THEN B.VALOR END), 0) VALOR_LIQUIDADO_N,
       CASE WHEN COALESCE(C.CONTA_MOEDA_INTERNACIONAL, 0) = 0
            THEN COALESCE(NULLIF(COALESCE(sum(CASE WHEN B.MOEDA = C.MOEDA_ESTRANGEIRA1 THEN B.VALOR END), 0), 0),
                          sum(CASE WHEN B.MOEDA = CAST(:moeda_internacional1 AS numeric) THEN B.VALOR END), 0)
            ELSE COALESCE(sum(CASE WHEN B.MOEDA = CAST(:moeda_internacional1 AS numeric) THEN B.VALOR END), 0) END VALOR_LIQUIDADO1_E,
       CASE WHEN COALESCE(C.CONTA_MOEDA_INTERNACIONAL, 0) = 0
            THEN COALESCE(NULLIF(COALESCE(sum(CASE WHEN B.MOEDA = C.MOEDA_ESTRANGEIRA2 THEN B.VALOR END), 0), 0),
                          sum(CASE WHEN B.MOEDA = CAST(:moeda_internacional2 AS numeric) THEN B.VALOR END), 0)
            ELSE COALESCE(sum(CASE WHEN B.MOEDA = CAST(:moeda_internacional2 AS numeric) THEN B.VALOR END), 0) END VALOR_LIQUIDADO2_E
  FROM (SELECT * FROM KALDO.CONFIG_KALDO LIMIT 1) C
  LEFT JOIN (
       SELECT COALESCE(P.MOEDA_PAGAMENTO, T.CODIGO_INDICE) MOEDA,
              P.VALOR + COALESCE(P.JUROS, 0) - COALESCE(P.DESCONTO, 0) VALOR
         FROM KALDO_FIN.PAGAMENTO_TITULO P
         JOIN KALDO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR
        WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial
          AND P.DATA_ESTORNO IS NULL
       UNION ALL
       SELECT CASE WHEN T.CODIGO_INDICE = C1.MOEDA_ESTRANGEIRA1 THEN T.CODIGO_INDICE ELSE C1.MOEDA_NACIONAL END,
              PF.VALOR + COALESCE(PF.JUROS, 0) - COALESCE(PF.DESCONTO, 0)
         FROM KALDO_FIN.PAGAMENTO_FATURA PF
         JOIN KALDO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR
         LEFT JOIN (SELECT MOEDA_ESTRANGEIRA1, MOEDA_NACIONAL FROM KALDO.CONFIG_KALDO LIMIT 1) C1 ON TRUE
        WHERE PF.SEQUENCIAL_TITULO_PAGAR = :sequencial
          AND PF.DATA_ESTORNO IS NULL) B ON TRUE
 GROUP BY C.CONTA_MOEDA_INTERNACIONAL, C.MOEDA_NACIONAL, C.MOEDA_ESTRANGEIRA1, C.MOEDA_ESTRANGEIRA2)";

} // namespace kaldo::titulo_pagar_resumo_sql
