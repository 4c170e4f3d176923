// The statements of the header record's checks (before a save, after it and
// before a delete) and of the chain of complementary notes.
#pragma once

namespace kaldo::nota_entrada_registro_sql {

// Step 5: notes typed with the same data, the species compared in upper case.
inline constexpr const char* kDuplicadas = R"(SELECT /*PRG #1753*/ COUNT(1) QTDE
  FROM KALDO_MAT.NOTA_ENTRADA N
 WHERE N.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
   AND ((CAST(:COM_FORNECEDOR AS numeric) = 1 AND N.CODIGO_FORNECEDOR IS NOT NULL)
        OR (CAST(:COM_FORNECEDOR AS numeric) = 0 AND N.CODIGO_FORNECEDOR IS NULL))
   AND COALESCE(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = CAST(:PARTE AS numeric)
   AND N.NOTA_ENTRADA = CAST(:NOTA_ENTRADA AS numeric)
   AND N.SERIE = CAST(:SERIE AS varchar)
   AND UPPER(N.ESPECIE) = UPPER(CAST(:ESPECIE AS varchar))
   AND N.ORIGEM = CAST(:ORIGEM AS varchar)
   AND N.SEQUENCIAL_NOTA_ENTRADA <> CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)
   AND (CAST(:ID_PROPRIEDADE_RURAL AS numeric) IS NULL
        OR N.ID_PROPRIEDADE_RURAL = CAST(:ID_PROPRIEDADE_RURAL AS numeric)))";

// Step 8: the entry category's marks.
inline constexpr const char* kCategoria = R"(SELECT /*PRG #1753*/ C.DEVOLUCAO, C.EXIGE_ORDEM_COMPRA_ANIMAIS, C.ATIVA,
       C.ATUALIZA_ESTOQUE_ENTRADA, C.NOTA_COMPLEMENTO, C.SOLICITA_NUMERO_RECEPCAO, C.IMPRIME_NOTA_DEVOLUCAO,
       C.UTILIZA_PERMISSAO_USUARIO, C.POSSUI_RECEPCAO_FISICA
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

// Step 8: the note's supplier, active.
inline constexpr const char* kFornecedor = R"(SELECT /*PRG #1754*/ codigo_fornecedor, Razao_Social, UF, forma_calculo_difal FROM KALDO_MAT.Fornecedor
 WHERE codigo_fornecedor = :codigo_fornecedor
   AND situacao = 'A')";

// Step 9: the issuer's document of a rural property: its own, its cattle
// farmer's, or its entity's digits.
inline constexpr const char* kDocumentoPropriedade = R"(SELECT /*PRG #1753*/ PR.CNPJ_PROPRIEDADE,
       CASE WHEN COALESCE(PE.POSSUI_CNPJ, 0) = 0 THEN PE.CPF_CNPJ ELSE PE.CNPJ END DOCUMENTO_PECUARISTA,
       KALDO.SO_NUMERO(EN.CPF_CNPJ) DOCUMENTO_ENTIDADE
  FROM KALDO_PEC.PROPRIEDADE_RURAL PR
  LEFT JOIN KALDO_PEC.PECUARISTA PE ON PE.ID_PECUARISTA = PR.ID_PECUARISTA
  LEFT JOIN KALDO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = PR.ID_ENTIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)";

inline constexpr const char* kEstado = R"(SELECT /*PRG #1753*/ E.CODIGO_ORGAO_SEFAZ
  FROM KALDO_MAT.ESTADO E
 WHERE E.UF = :UF)";

// Step 12: delivered orders issued after the note.
inline constexpr const char* kOrdemEmissaoPosterior = R"(SELECT /*PRG #1753*/ COUNT(1) QTDE
  FROM KALDO_MAT.V_ORDEM_COMPRA_ENTREGUE V
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND V.DATA_EMISSAO > CAST(:DATA_EMISSAO AS timestamp))";

// Step 14: the reception of a note by number, series and the supplier's entity.
inline constexpr const char* kRecepcao = R"(SELECT /*PRG #1753*/ COUNT(1) QTDE
  FROM KALDO_VEN.RECEPCAO_PRODUTO R
 WHERE R.NUMERO_NOTA_ENTRADA = CAST(:NOTA_ENTRADA AS numeric)
   AND R.SERIE = CAST(:SERIE AS varchar)
   AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KALDO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)))";

// Step 16: an active cost object configured for the account.
inline constexpr const char* kObjetoDaConta = R"(SELECT /*PRG #1753*/ COUNT(1) QTDE
  FROM KALDO_GER.OBJETO_CUSTO O
  JOIN KALDO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND O.ATIVO = 1
   AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)";

// Step 16: an active financial commitment whose last-level ledger account
// belongs to the company or to a company it is a branch of.
inline constexpr const char* kContaValida = R"(SELECT /*PRG #1753*/ COUNT(1) QTDE
  FROM KALDO_GER.EMPENHO EM
  JOIN KALDO_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(EM.CODIGO_EMPENHO AS varchar)
 WHERE EM.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KALDO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND KALDO_FIS_PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)";

// Step 17: the original note of a complementary return.
inline constexpr const char* kNotaOrigemDevolucao = R"(SELECT /*PRG #1753*/ COUNT(1) QTDE
  FROM KALDO_MAT.NOTA_ENTRADA N
 WHERE N.NOTA_ENTRADA = CAST(:NOTA_COMPLEMENTO AS numeric)
   AND N.SERIE = CAST(:SERIE_COMPLEMENTO AS varchar)
   AND COALESCE(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) = CAST(:CODIGO_CLIENTE AS numeric))";

inline constexpr const char* kTravaNotas =
    "lock table /*PRG #1753*/ kaldo_mat.nota_saida, kaldo_mat.nota_entrada in exclusive mode";

// Step 23: the supplier's stamps of the number (or those of the suppliers
// of the client's entity), by validity, then key.
inline constexpr const char* kTimbrado = R"(SELECT /*PRG #1753*/ CT.ID_CONTROLE_TIMBRADO, CT.DATA_VALIDADE
  FROM KALDO_FIS.CONTROLE_TIMBRADO CT
 WHERE CT.NUMERO_TIMBRADO = CAST(:NUMERO_TIMBRADO AS varchar)
   AND (CT.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)
        OR CT.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR
                                      FROM KALDO_MAT.FORNECEDOR F
                                      JOIN KALDO_FIN.CLIENTE C ON C.ID_ENTIDADE = F.ID_ENTIDADE
                                     WHERE C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)))
 ORDER BY CT.DATA_VALIDADE, CT.ID_CONTROLE_TIMBRADO)";

// Step 25: the category, active and allowed to the session user.
inline constexpr const char* kCategoriaPermitida = R"(SELECT /*PRG #1753*/ COALESCE(C.POSSUI_RECEPCAO_FISICA, 0) POSSUI_RECEPCAO_FISICA
  FROM KALDO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND C.ATIVA = 1
   AND (COALESCE(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0
        OR EXISTS (SELECT 1 FROM KALDO_MAT.CATEGORIA_ENTRADA_USUARIO U
                    WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
                      AND U.USUARIO = upper(session_user))))";

// Step 26.1: the physical reception of the note.
inline constexpr const char* kRecepcaoFisica = R"(SELECT /*PRG #1753*/ R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO
  FROM KALDO_VEN.RECEPCAO_PRODUTO R
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE R.NUMERO_NOTA_ENTRADA = CAST(:NOTA_ENTRADA AS numeric)
   AND R.SERIE = CAST(:SERIE AS varchar)
   AND R.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
   AND R.TIPO_DOCUMENTO = 'N'
   AND E.CODIGO_ENTIDADE = CAST(:CODIGO_FORNECEDOR AS numeric)
 ORDER BY R.ID_RECEPCAO_PRODUTO)";

// After the post of a closed note that prints nothing: its occurrence
// report counts as integrated.
inline constexpr const char* kBoletimIntegrado = R"(UPDATE /*PRG #1753*/ kaldo_ven.boletim_ocorrencia_dev
SET situacao = 'I'
WHERE id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev)";

inline constexpr const char* kOrdemCompraEntregue = R"(SELECT /*PRG #1753*/ COUNT(1) QTDE
  FROM KALDO_MAT.ORDEM_COMPRA_ENTREGUE O
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// The note a complement refers to, of the company, number, series and party
// (the supplier, or the client for a return).
inline constexpr const char* kNotaOrigem = R"(SELECT /*PRG #1753*/ N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA_ENTRADA,
       CASE WHEN COALESCE(C.DEVOLUCAO, 0) = 1 THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END COD_CLI_FOR,
       COALESCE(C.DEVOLUCAO, 0) DEVOLUCAO, N.NOTA_ENTRADA, N.SERIE, N.NOTA_COMPLEMENTO, N.SERIE_COMPLEMENTO
  FROM KALDO_MAT.NOTA_ENTRADA N
  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE N.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
   AND N.NOTA_ENTRADA = CAST(:NOTA_COMPLEMENTO AS numeric)
   AND N.SERIE = CAST(:SERIE_COMPLEMENTO AS varchar)
   AND CASE WHEN CAST(:DEVOLUCAO AS numeric) = 0 THEN N.CODIGO_FORNECEDOR ELSE N.CODIGO_CLIENTE END = CAST(:COD_CLI_FOR AS numeric)
 ORDER BY N.SEQUENCIAL_NOTA_ENTRADA)";

} // namespace kaldo::nota_entrada_registro_sql
