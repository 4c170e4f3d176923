// The statements of the payable-title instalment dialog (U_GerarParcelasContasPagar.cpp).
#pragma once

namespace kaldo::gerar_parcelas_pagar_sql {

// The instalment number of the source title: "/" counts as "-"; PARCELA is
// what lies between the first and the second "-" (or after the first),
// PREFIXO what lies before the first, SUFIXO what follows the second.
inline constexpr const char* kNumeracao = R"(SELECT /*PRG #4044*/ CASE WHEN X.I1 - 2 > 0 THEN substr(X.NUMERO_TITULO, 1, X.I1 - 2) END PREFIXO,
       CASE WHEN X.I2 > 0 THEN substr(X.NUMERO_TITULO, X.I2 + 2) END SUFIXO,
       COALESCE(NULLIF(trim(CASE WHEN X.I2 >= X.I1 THEN substr(X.F, X.I1, X.I2 - X.I1 + 1) ELSE substr(X.F, X.I1) END), ''), '1') PARCELA
  FROM (SELECT Y.NUMERO_TITULO, Y.F, Y.P1 + 1 I1,
               CASE WHEN Y.P1 > 0 AND strpos(substr(Y.F, Y.P1 + 1), '-') > 0 THEN Y.P1 + strpos(substr(Y.F, Y.P1 + 1), '-') ELSE 0 END - 1 I2
          FROM (SELECT T.NUMERO_TITULO, replace(T.NUMERO_TITULO, '/', '-') F, strpos(replace(T.NUMERO_TITULO, '/', '-'), '-') P1
                  FROM KALDO_FIN.TITULO_PAGAR T
                 WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE) Y) X)";
// "Dia Fixo": the base date i months on, by the database's month rule.
inline constexpr const char* kDiaFixo =
    R"(SELECT TO_CHAR(kaldo.add_months(CAST(:data AS timestamp), CAST(:parcela AS numeric)),'DD/MM/YYYY') data_vendimento)";
// What the source title's incoming invoice still lacks on titles.
inline constexpr const char* kRestoNota = R"(SELECT /*PRG #4044*/ COALESCE(N.VALOR_TOTAL - SUM(COALESCE(T.VALOR, 0)), 0) RESTO
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 GROUP BY N.VALOR_TOTAL)";
inline constexpr const char* kDuplicado = R"(SELECT /*PRG #4044*/ count(1) QTDE FROM KALDO_FIN.TITULO_PAGAR T
 WHERE T.NUMERO_TITULO = :NUMERO_TITULO AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND T.SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO AND T.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)";
inline constexpr const char* kInsereParcela = R"(SELECT kaldo_fin.insere_parcela_titulo_pagar(CAST(:ORIGEM_CHAVE AS numeric), CAST(:NOVO AS numeric),
       CAST(:NUMERO_TITULO AS varchar), CAST(:VENCIMENTO AS timestamp), CAST(:VALOR AS numeric), CAST(:ORIGEM AS varchar),
       CAST(:DATA_EMISSAO AS timestamp), CAST(:EMPRESA_LOCAL AS numeric)))";
inline constexpr const char* kCopiaCusto = R"(SELECT kaldo_fin.copia_custo_parcela_pagar(CAST(:ORIGEM_CHAVE AS numeric), CAST(:NOVO AS numeric),
       CAST(:VALOR AS numeric)))";
inline constexpr const char* kPesquisaLocal = R"(select /*PRG #4044*/ codigo_empresa "Código Empresa", razao_social "Razão Social" from kaldo_fis.empresa where codigo_empresa in (select * from kaldo.empresas_permitidas))";

} // namespace kaldo::gerar_parcelas_pagar_sql
