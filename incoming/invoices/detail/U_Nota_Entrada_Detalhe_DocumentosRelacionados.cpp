// The documents an incoming note refers to ("Documentos Relacionados"): the
// note's one document type and manual apportionment, the grid of its
// relations, the add, modify and delete commands through the
// referenced-documents dialog, and the checks and completion of a relation
// before it is stored.
#include "core/U_KALDO.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_Formatos.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The columns every selection gives, in this order; the first six leave out
// the typed producer notes, the CT-e and the rows without a type.
constexpr const char* kDocumentosRelacionados = R"(SELECT /*PRG #1754*/ CASE WHEN D.TIPO = 'I' THEN 'Inconsistência' ELSE 'Entrada' END TIPO,
       N.ESPECIE, N.SERIE, N.NOTA_ENTRADA NUMERO_DOCUMENTO, N.DATA_EMISSAO, N.DATA_ENTRADA,
       C.RAZAO_SOCIAL CLIENTE_FORNECEDOR, N.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,
       CAST(C.CGC AS varchar) CODIGO_FORNECEDOR, CAST(NULL AS numeric) CODIGO_ENTIDADE,
       CAST(NULL AS varchar) DESCRICAO_FORNECEDOR, CAST(NULL AS varchar) DESCRICAO_NOTA,
       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,
       CAST(NULL AS numeric) SEQUENCIAL_NOTA_SAIDA, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA,
       D.SEQUENCIAL_ROMANEIO, CAST(0 AS numeric) VALOR_FRETE, CAST(NF.CHAVE_ACESSO AS varchar) CHAVE_ACESSO,
       COALESCE(D.VALOR_RATEIO, 0) VALOR_RATEIO, CAST(D.NP_MODELO_DOCUMENTO_FISCAL AS varchar) NP_MODELO_DOCUMENTO_FISCAL,
       D.NP_ID_PROPRIEDADE_RURAL, CAST(NULL AS varchar) DESC_PROPRIEDADE_RURAL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND D.TIPO <> 'C'
UNION ALL
SELECT CASE WHEN D.TIPO = 'I' THEN 'Inconsistência' ELSE 'Entrada' END,
       N.ESPECIE, N.SERIE, N.NOTA_ENTRADA, N.DATA_EMISSAO, N.DATA_ENTRADA,
       F.RAZAO_SOCIAL, N.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,
       F.CGC, NULL, F.RAZAO_SOCIAL, NULL,
       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,
       NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
       COALESCE((SELECT SUM(OC.FRETE) FROM KALDO_MAT.ORDEM_COMPRA OC
                  WHERE (OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA) IN
                        (SELECT E.ANO_ORDEM_COMPRA, E.NUMERO_ORDEM_COMPRA
                           FROM KALDO_MAT.ORDEM_COMPRA_ENTREGUE E
                           JOIN KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS R ON R.NOTA_ENTRADA_RELACIONADA = E.SEQUENCIAL_NOTA_ENTRADA
                          WHERE R.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA)), 0),
       NF.CHAVE_ACESSO, COALESCE(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL,
       D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA
  JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND D.TIPO <> 'C'
UNION ALL
SELECT CASE WHEN D.TIPO = 'I' THEN 'Inconsistência' ELSE 'Saída' END,
       S.ESPECIE, S.SERIE, S.NOTA_SAIDA, S.DATA_EMISSAO, S.DATA_EMISSAO,
       C.RAZAO_SOCIAL, S.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,
       NULL, NULL, NULL, NULL,
       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,
       S.SEQUENCIAL_NOTA_SAIDA, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, S.SEQUENCIAL_ROMANEIO,
       COALESCE(P.VALOR_FRETE_PAGAR, 0), NF.CHAVE_ACESSO, 0, D.NP_MODELO_DOCUMENTO_FISCAL,
       D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN KALDO_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE
  LEFT JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO
  LEFT JOIN KALDO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND D.TIPO <> 'C'
UNION ALL
SELECT CASE WHEN D.TIPO = 'I' THEN 'Inconsistência' ELSE 'Recebimento' END,
       P.ESPECIE, P.SERIE, P.NUMERO_NOTA_FISCAL_PRODUTOR, P.DATA_EMISSAO, P.DATA_EMISSAO,
       F.RAZAO_SOCIAL, P.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,
       F.CGC, NULL, F.RAZAO_SOCIAL, concat(P.NUMERO_NOTA_FISCAL_PRODUTOR, ' - ', to_char(P.DATA_EMISSAO, 'DD/MM/YYYY')),
       (SELECT R.ID_RECEBIMENTO_GADO FROM KALDO_PEC.RECEBIMENTO_GADO R
         WHERE R.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO ORDER BY R.ID_RECEBIMENTO_GADO LIMIT 1),
       D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,
       NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
       COALESCE((SELECT R.VALOR_FRETE FROM KALDO_PEC.RECEBIMENTO_GADO R
                  WHERE R.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO ORDER BY R.ID_RECEBIMENTO_GADO LIMIT 1), 0),
       ' ', 0, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN KALDO_PEC.NOTA_FISCAL_PRODUTOR P ON P.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR
  JOIN KALDO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = P.ID_ENTIDADE
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND D.ID_RECEBIMENTO_GADO IS NULL
   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND D.TIPO <> 'C'
UNION ALL
SELECT CASE WHEN D.TIPO = 'I' THEN 'Inconsistência' ELSE 'Recebimento' END,
       P.ESPECIE, P.SERIE, P.NUMERO_NOTA_FISCAL_PRODUTOR, P.DATA_EMISSAO, P.DATA_EMISSAO,
       F.RAZAO_SOCIAL, P.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,
       F.CGC, NULL, F.RAZAO_SOCIAL, concat(P.NUMERO_NOTA_FISCAL_PRODUTOR, ' - ', to_char(P.DATA_EMISSAO, 'DD/MM/YYYY')),
       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,
       NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
       COALESCE(R.VALOR_FRETE, 0), ' ', 0, D.NP_MODELO_DOCUMENTO_FISCAL,
       D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN KALDO_PEC.NOTA_FISCAL_PRODUTOR P ON P.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR
  JOIN KALDO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = P.ID_ENTIDADE
  LEFT JOIN KALDO_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = D.ID_RECEBIMENTO_GADO
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND D.ID_RECEBIMENTO_GADO IS NOT NULL
   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND D.TIPO <> 'C'
UNION ALL
SELECT CASE WHEN D.TIPO = 'I' THEN 'Inconsistência' ELSE 'Recebimento' END,
       D.MODELO, D.SERIE, D.NUMERO_DOCUMENTO, D.DATA_EMISSAO, D.DATA_EMISSAO,
       NULL, 0, D.ID_NOTA_ENTRADA_DOCUMENTOS,
       NULL, NULL, CASE WHEN D.MODELO = 'NFP' THEN 'NFP não encontrada' ELSE 'nfe não encontrada' END, NULL,
       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,
       NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
       0, D.CHAVE_ACESSO, COALESCE(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL,
       D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND D.NOTA_ENTRADA_RELACIONADA IS NULL AND D.NOTA_SAIDA_RELACIONADA IS NULL
   AND D.ID_NOTA_FISCAL_PRODUTOR IS NULL
   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND D.TIPO <> 'C'
UNION ALL
SELECT CASE WHEN D.TIPO = 'I' THEN 'Inconsistência' ELSE 'Nota Fiscal Produtor' END,
       D.NP_ESPECIE, D.NP_SERIE, D.NP_NUMERO_NOTA_FISCAL_PRODUTOR, D.NP_DATA_EMISSAO, D.NP_DATA_EMISSAO,
       E.NOME, D.VALOR_RATEIO, D.ID_NOTA_ENTRADA_DOCUMENTOS,
       E.CPF_CNPJ, E.CODIGO_ENTIDADE, NULL, NULL,
       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,
       NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
       0, D.NP_CHAVE_ACESSO, COALESCE(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL,
       D.NP_ID_PROPRIEDADE_RURAL, PR.DESCRICAO, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN KALDO_VEN.ENTIDADE E ON E.ID_ENTIDADE = D.NP_ID_ENTIDADE
  LEFT JOIN KALDO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = D.NP_ID_PROPRIEDADE_RURAL
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND D.TIPO IN ('P', 'I')
UNION ALL
SELECT 'CT-e',
       CAST(T.ESPECIE AS varchar), CAST(T.SERIE AS varchar), T.NUMERO_DOCUMENTO, T.DATA_EMISSAO, T.DATA_EMISSAO,
       COALESCE(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), T.VALOR_PRESTACAO_SERVICO_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,
       COALESCE(F.CGC, C.CGC), NULL, NULL, NULL,
       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,
       NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
       0, T.CHAVE_ACESSO, COALESCE(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL,
       D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN KALDO_FIS.CTE T ON T.ID_CTE = D.ID_CTE
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND D.TIPO = 'C'
 ORDER BY 9)";

// The producer's columns only for a typed producer note ("P").
constexpr const char* kInsereDocumento = R"(INSERT /*PRG #1754*/ INTO KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA,
   ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO, VALOR_RATEIO, SEQUENCIAL_ROMANEIO,
   NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE, NP_CHAVE_ACESSO, NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE,
   NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE, NP_DATA_EMISSAO, ID_CTE)
VALUES
  (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, :TIPO,
   NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0), NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0),
   :ID_NOTA_FISCAL_PRODUTOR, :ID_RECEBIMENTO_GADO, COALESCE(CAST(:VALOR_RATEIO AS numeric), 0), :SEQUENCIAL_ROMANEIO,
   CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS varchar) END,
   CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:ESPECIE AS varchar) END,
   CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:CHAVE_ACESSO AS varchar) END,
   CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NUMERO_DOCUMENTO AS numeric) END,
   CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:SERIE AS varchar) END,
   CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric) END,
   CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NP_ID_ENTIDADE AS numeric) END,
   CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:DATA_EMISSAO AS timestamp(0)) END,
   :ID_CTE))";

// The type itself never changes.
constexpr const char* kAlteraDocumento = R"(UPDATE /*PRG #1754*/ KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS
   SET NOTA_ENTRADA_RELACIONADA = NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0),
       NOTA_SAIDA_RELACIONADA = NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0),
       ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR,
       ID_RECEBIMENTO_GADO = :ID_RECEBIMENTO_GADO,
       VALOR_RATEIO = COALESCE(CAST(:VALOR_RATEIO AS numeric), 0),
       SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,
       ID_CTE = :ID_CTE,
       NP_MODELO_DOCUMENTO_FISCAL = CASE WHEN TIPO = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS varchar) END,
       NP_ESPECIE = CASE WHEN TIPO = 'P' THEN CAST(:ESPECIE AS varchar) END,
       NP_CHAVE_ACESSO = CASE WHEN TIPO = 'P' THEN CAST(:CHAVE_ACESSO AS varchar) END,
       NP_NUMERO_NOTA_FISCAL_PRODUTOR = CASE WHEN TIPO = 'P' THEN CAST(:NUMERO_DOCUMENTO AS numeric) END,
       NP_SERIE = CASE WHEN TIPO = 'P' THEN CAST(:SERIE AS varchar) END,
       NP_ID_PROPRIEDADE_RURAL = CASE WHEN TIPO = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric) END,
       NP_ID_ENTIDADE = CASE WHEN TIPO = 'P' THEN CAST(:NP_ID_ENTIDADE AS numeric) END,
       NP_DATA_EMISSAO = CASE WHEN TIPO = 'P' THEN CAST(:DATA_EMISSAO AS timestamp(0)) END
 WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS)";

// Stores one outgoing-note relation for each note of a load list, outside the grid's dataset. The
// key therefore comes from the sequence inside the statement, while a grid row gets its own in
// q_DocumentosRelacionadosAfterInsert. NULLIF turns a 0 into NULL, so the caller can pass 0 for
// the side it does not use. No share is given here, and the selections that read VALOR_RATEIO
// count an empty one as 0.
constexpr const char* kInsereNotasRomaneioRef = R"(INSERT /*PRG #1754*/ INTO KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, TIPO,
   SEQUENCIAL_ROMANEIO)
VALUES
  (nextval('kaldo_mat.sq_nota_entrada_documentos'), :sequencial_nota_entrada,
   NULLIF(CAST(:nota_entrada_relacionada AS numeric), 0), NULLIF(CAST(:nota_saida_relacionada AS numeric), 0), :tipo,
   :sequencial_romaneio))";

// The fixed list behind the type combo; ORDEM serves only to keep this display order. The codes
// are stored in the note and compared as literals by the tab's rules ('NE', 'NS', 'NP', 'CT'), so
// a code renamed here must be renamed there and in the stored notes too.
constexpr const char* kTipoDocRelacionados = R"(SELECT /*PRG #1754*/ CODIGO, DESCRICAO
  FROM (VALUES (1, 'NE', 'Nota Entrada'), (2, 'NS', 'Nota Saída'), (3, 'RG', 'Recebimento de Gado'),
               (4, 'NP', 'Nota Fiscal Produtor'), (5, 'CT', 'CT-e')) T (ORDEM, CODIGO, DESCRICAO)
 ORDER BY ORDEM)";

// Run directly by the delete command. The update object receives only an insert and a modify
// statement, so removing a relation does not pass through the dataset's cached updates.
constexpr const char* kExcluiDocumento = "DELETE /*PRG #1754*/ FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS"
                                         " WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :ID_NOTA_ENTRADA_DOCUMENTOS";

// What is left of the note's value to apportion. The LEFT JOIN keeps a note that has no relations
// yet: 1000.00 with shares of 300.00 and 250.00 gives 450.00, and with no rows at all gives
// 1000.00. It can go below 0 when the shares exceed the total, which retornaValorPendenteRel evens
// out.
constexpr const char* kValorPendente = R"(SELECT /*PRG #1754*/ N.VALOR_TOTAL - COALESCE(SUM(COALESCE(D.VALOR_RATEIO, 0)), 0) PENDENTE
  FROM KALDO_MAT.NOTA_ENTRADA N
  LEFT JOIN KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
 GROUP BY N.VALOR_TOTAL)";

// The shares of the note's other relations. The row being stored is left out because its old share
// may already be in the table; validaValorRateioDocRel adds the new one from the dataset, so a
// modified row is not counted twice. An aggregate without GROUP BY gives one row even when nothing
// matches, here with 0.
constexpr const char* kRateioOutros = R"(SELECT /*PRG #1754*/ COALESCE(SUM(COALESCE(D.VALOR_RATEIO, 0)), 0) VALOR
  FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND D.ID_NOTA_ENTRADA_DOCUMENTOS <> :id_nota_entrada_documentos)";

// A blank CNPJ matches any party.
constexpr const char* kNotaEntradaPorNumero = R"(SELECT /*PRG #1754*/ COUNT(*) QUANTIDADE, MAX(X.SEQUENCIAL) SEQUENCIAL, MAX(X.SITUACAO) SITUACAO
  FROM (SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL, N.SITUACAO
          FROM KALDO_MAT.NOTA_ENTRADA N
          JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
         WHERE N.NOTA_ENTRADA = :numero_documento AND N.SERIE = :serie AND N.ESPECIE = :especie
           AND (:cgc IS NULL OR C.CGC = :cgc)
        UNION ALL
        SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO
          FROM KALDO_MAT.NOTA_ENTRADA N
          JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
         WHERE N.NOTA_ENTRADA = :numero_documento AND N.SERIE = :serie AND N.ESPECIE = :especie
           AND (:cgc IS NULL OR F.CGC = :cgc)) X)";

// An empty load list, series or species only asks that the note has one.
constexpr const char* kNotaSaidaPorNumero = R"(SELECT /*PRG #1754*/ COUNT(*) QUANTIDADE, MAX(S.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL,
       MAX(S.SITUACAO) SITUACAO
  FROM KALDO_MAT.NOTA_SAIDA S
 WHERE S.NOTA_SAIDA = :numero_documento
   AND ((:sequencial_romaneio IS NULL AND S.SEQUENCIAL_ROMANEIO IS NOT NULL) OR S.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)
   AND ((:serie IS NULL AND S.SERIE IS NOT NULL) OR S.SERIE = :serie)
   AND ((:especie IS NULL AND S.ESPECIE IS NOT NULL) OR S.ESPECIE = :especie))";

// Any row means that the incoming note is already related to this one. The row being stored is not
// excluded, so a relation that is already in the table finds itself.
constexpr const char* kRelacaoEntrada = "SELECT /*PRG #1754*/ 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D"
                                        " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"
                                        " AND D.NOTA_ENTRADA_RELACIONADA = :nota_relacionada";
// The same question for an outgoing note; verificaNotaRelacionada picks one of the two by the
// dialog's active page.
constexpr const char* kRelacaoSaida = "SELECT /*PRG #1754*/ 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D"
                                      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"
                                      " AND D.NOTA_SAIDA_RELACIONADA = :nota_relacionada";

// The load list's notes and those of the load lists it is the master of; a
// freight note leaves out the notes another freight note bills.
constexpr const char* kNotasRomaneio = R"(SELECT /*PRG #1754*/ S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO,
       R.SEQUENCIAL_ROMANEIO_MESTRE, COALESCE(R.TRANSBORDO_CARGA, 0) TRANSBORDO_CARGA
  FROM KALDO_MAT.NOTA_SAIDA S
  JOIN KALDO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO
 WHERE (S.SEQUENCIAL_ROMANEIO = :sequencial_romaneio OR R.SEQUENCIAL_ROMANEIO_MESTRE = :sequencial_romaneio)
   AND S.SITUACAO NOT IN ('C', 'R')
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
                      AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)
   AND (:frete <> 1 OR NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
                                     JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
                                     JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA CT
                                       ON CT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
                                    WHERE D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA
                                      AND D.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada
                                      AND COALESCE(CT.FRETE, 0) = 1))
 ORDER BY S.SEQUENCIAL_NOTA_SAIDA)";

// Finds another freight note that already bills the outgoing note. The note being edited is left
// out so that its own relation is no obstacle, and a category with an empty FRETE counts as not
// freight. Only the relation with the lowest id is returned, since the refusal message names a
// single document.
constexpr const char* kFreteReferenciado = R"(SELECT /*PRG #1754*/ N.ESPECIE, N.NOTA_ENTRADA, N.SERIE, N.DATA_ENTRADA
  FROM KALDO_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
  JOIN KALDO_MAT.CATEGORIA_NOTA_ENTRADA CT ON CT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = :nota_saida_relacionada
   AND D.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada
   AND COALESCE(CT.FRETE, 0) = 1
 ORDER BY D.ID_NOTA_ENTRADA_DOCUMENTOS
 LIMIT 1)";

// The property belongs to the producer: an entity of the code, related to the
// producer type (code 5), owning it.
constexpr const char* kPropriedadeDoPecuarista = R"(SELECT /*PRG #1754*/ 1
  FROM KALDO_VEN.ENTIDADE E
  JOIN KALDO_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN KALDO_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
  JOIN KALDO_PEC.PROPRIEDADE_RURAL P ON P.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :codigo_entidade
   AND T.CODIGO_TIPO_ENTIDADE = 5
   AND P.ID_PROPRIEDADE_RURAL = :np_id_propriedade_rural)";

// The tax-authority code of the property's state and the owner's document:
// the property's own CNPJ, else the producer's, else the entity's digits.
constexpr const char* kDocumentoProdutor = R"(SELECT /*PRG #1754*/ ES.CODIGO_ORGAO_SEFAZ,
       COALESCE(NULLIF(P.CNPJ_PROPRIEDADE, ''),
                NULLIF(CASE WHEN COALESCE(PE.POSSUI_CNPJ, 0) = 0 THEN PE.CPF_CNPJ ELSE PE.CNPJ END, ''),
                kaldo.so_numero(E.CPF_CNPJ)) DOCUMENTO
  FROM KALDO_PEC.PROPRIEDADE_RURAL P
  LEFT JOIN KALDO_FIN.CEP C ON C.CEP = P.CEP
  LEFT JOIN KALDO_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE
  LEFT JOIN KALDO_MAT.ESTADO ES ON ES.UF = CI.UF
  LEFT JOIN KALDO_VEN.ENTIDADE E ON E.CODIGO_ENTIDADE = :codigo_entidade
  LEFT JOIN KALDO_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE P.ID_PROPRIEDADE_RURAL = :np_id_propriedade_rural
 ORDER BY PE.ID_PECUARISTA, E.ID_ENTIDADE
 LIMIT 1)";

// Accepts a null dataset, which counts as not being edited. Inserting counts as editing, so a new
// note is covered as well.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// Shows the message and then raises the silent exception of Abort, so control does not come back
// to the caller. Raised inside BeforePost, it stops the post and leaves the row in editing with
// what was typed. That is why the checks that call it have no return after it.
[[noreturn]] void Recusa(const QString& texto, TMsgDlgType tipo = mtInformation) {
    MessageDlg(texto, tipo, TMsgDlgButtons() << mbOK);
    Abort();
}

// A key held in a variant: set and not 0.
bool TemChave(const Variant& v) { return !VarIsNull(v) && !v.toString().trimmed().isEmpty() && v.toDouble() != 0; }

// The referenced-documents dialog lives for one add or modify.
struct TDialogoDocumentos {
    // The dialog is put in the global pointer because the dataset's handlers look for it there:
    // BeforePost, verificaNotaRelacionada and VerificaNotaProdutor read its pages and keys through
    // that pointer. There is one pointer, so two of these objects must not be alive together. The
    // dialog has no owner, which leaves its release to the destructor.
    TDialogoDocumentos() {
        F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = new TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(nullptr);
    }
    // Runs on a normal end and also when an exception leaves the command, so a refused save does
    // not leave the dialog behind.
    ~TDialogoDocumentos() {
        // The test covers a pointer that was already cleared while the dialog was in use.
        if (F_Nota_entrada_Detalhe_Documento_Referenciados_Novo) F_Nota_entrada_Detalhe_Documento_Referenciados_Novo->Free();
        // Back to null, because the handlers take a non-null pointer as a dialog in use and would
        // otherwise read the page of a destroyed form.
        F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr;
    }
    // A copy would share the one global pointer, and the first of the two to end would destroy the
    // dialog under the other.
    TDialogoDocumentos(const TDialogoDocumentos&) = delete;
    TDialogoDocumentos& operator=(const TDialogoDocumentos&) = delete;
    // Gives the global dialog itself, so that dialogo->NovoRegistro(...) calls the form's method
    // directly.
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* operator->() const {
        return F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    }
};

} // namespace

// ---- creation, called from the constructor

void TF_Nota_Entrada_Detalhe_Novo::CriaDocumentosRelacionados() {
    // Builds the tab in dependency order: the header strip, the buttons, the menu and the grid
    // first, then the queries and their sources, and the click handlers last. No query is opened
    // here; AplicaRegrasDocumentosRelacionados opens them once the note is known.
    TTabSheet* t = tsDocumentosRelacionados;
    pnDocRelacionadosTopo = Make<TPanel>(this, t, QStringLiteral("pnDocRelacionadosTopo"), {0, 0, 1176, 34});
    pnDocRelacionadosTopo->SetAlign(alTop);
    pnDocRelacionadosTopo->SetCaption(QString());
    pnDocRelacionadosTopo->SetBevelOuter(bvNone);
    auto* rotulo = Make<TLabel>(this, pnDocRelacionadosTopo, QStringLiteral("lblTipoDocRelacionados"), {8, 10, 0, 0});
    rotulo->SetCaption(QStringLiteral("Tipo Documento"));
    dbcomboTipo = Make<TDBLookupComboBox>(this, pnDocRelacionadosTopo, QStringLiteral("dbcomboTipo"), {96, 6, 170, 21});
    // The combo and the check box below are bound to the note and not to a relation, so one type
    // and one apportionment choice hold for all the rows of the grid.
    dbcomboTipo->SetDataSource(fonte_);
    dbcomboTipo->SetDataField(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"));
    checkRateioManual = Make<TDBCheckBox>(this, pnDocRelacionadosTopo, QStringLiteral("checkRateioManual"), {280, 8, 110, 17});
    checkRateioManual->SetCaption(QStringLiteral("Rateio Manual"));
    checkRateioManual->SetDataSource(fonte_);
    checkRateioManual->SetDataField(QStringLiteral("RATEIO_MANUAL"));
    // The flag is stored as 1 or 0 and read elsewhere as AsInteger() == 1, so a note where it is
    // still empty behaves as unchecked.
    checkRateioManual->SetValueChecked(QStringLiteral("1"));
    checkRateioManual->SetValueUnchecked(QStringLiteral("0"));

    Panel22 = Make<TPanel>(this, t, QStringLiteral("Panel22"), {1060, 34, 116, 200});
    Panel22->SetAlign(alRight);
    Panel22->SetCaption(QString());
    Panel22->SetBevelOuter(bvNone);
    // Makes one command button in the right-hand panel at the given height. The buttons are 24
    // high and 4 apart: the first at 4 ends at 28, so the next starts at 32, and the third at 60.
    // The caption is read as UTF-8, the component name as Latin-1.
    auto botao = [&](const char* nome, const char* texto, int y) {
        auto* b = Make<TSpeedButton>(this, Panel22, QString::fromLatin1(nome), {4, y, 108, 24});
        b->SetCaption(QString::fromUtf8(texto));
        return b;
    };
    b_addDocumentosRelacionados = botao("b_addDocumentosRelacionados", "Adiciona registro ", 4);
    B_modificaRef = botao("B_modificaRef", "Modifica registro ", 32);
    b_delDocumentosRelacionados = botao("b_delDocumentosRelacionados", "Exclui registro ", 60);

    // The grid's menu repeats the three buttons and gives them keys: Insert adds, Alt+Enter
    // modifies and Ctrl+Delete deletes.
    PopupMenu13 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu13"));
    B_InsereDocRef = NovoItemMenu(this, PopupMenu13, QStringLiteral("B_InsereDocRef"), QStringLiteral("Adiciona"),
                                  ShortCut(VK_INSERT, TShiftState()));
    B_ModificaDocRef = NovoItemMenu(this, PopupMenu13, QStringLiteral("B_ModificaDocRef"), QStringLiteral("Modifica"),
                                    ShortCut(VK_RETURN, TShiftState() << ssAlt));
    B_ExcluiDocRef = NovoItemMenu(this, PopupMenu13, QStringLiteral("B_ExcluiDocRef"), QStringLiteral("Exclui"),
                                  ShortCut(VK_DELETE, TShiftState() << ssCtrl));

    grd_DocRelacionados = Make<TcxGrid>(this, t, QStringLiteral("grd_DocRelacionados"), {0, 34, 1060, 200});
    grd_DocRelacionados->SetAlign(alClient);
    grd_DocRelacionados->SetPopupMenu(PopupMenu13);
    view_DocRelacionados = grd_DocRelacionados->CreateView<TcxGridDBTableView>(QStringLiteral("view_DocRelacionados"));
    // The relation's own id is the row key. The numbers of the related documents would not do,
    // since an incoming note, an outgoing note and a producer note may carry the same number.
    view_DocRelacionados->DataController()->SetKeyFieldNames(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"));
    // Nothing is typed into the grid: every value comes through the dialog.
    view_DocRelacionados->OptionsData()->SetEditing(false);
    // Deleting in the grid is closed as well, so a row leaves only through
    // b_delDocumentosRelacionadosClick, which asks first and deletes by key.
    view_DocRelacionados->OptionsData()->SetDeleting(false);
    view_DocRelacionados->OptionsData()->SetInserting(false);
    // The footer holds the sums added in the loop below.
    view_DocRelacionados->OptionsView()->SetFooter(true);
    view_DocRelacionados->OptionsView()->SetGroupByBox(false);
    // One line for each column, in display order. The last member is the address of the form's
    // pointer for a column that is shown or hidden later; nullptr marks a column that no rule here
    // touches and that stays visible.
    const struct {
        const char* nome;
        const char* campo;
        const char* titulo;
        int largura;
        TcxGridColumn** coluna;
    } colunas[] = {
        {"view_DocRelacionadosVALOR_RATEIO", "VALOR_RATEIO", "Rateio", 80, &view_DocRelacionadosVALOR_RATEIO},
        {"view_DocRelacionadosESPECIE", "ESPECIE", "Espécie", 60, nullptr},
        {"view_DocRelacionadosSERIE", "SERIE", "Série", 50, nullptr},
        {"view_DocRelacionadosNUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", "Documento", 90, nullptr},
        {"view_DocRelacionadosDataEntrada", "DATA_ENTRADA", "Data Entrada", 90, &view_DocRelacionadosDataEntrada},
        {"view_DocRelacionadosDataEmissao", "DATA_EMISSAO", "Data Emissão", 90, &view_DocRelacionadosDataEmissao},
        {"view_DocRelacionadosCLIENTE_FORNECEDOR", "CLIENTE_FORNECEDOR", "Cliente/Fornecedor", 300, nullptr},
        {"view_DocRelacionadosVALOR_TOTAL", "VALOR_TOTAL", "Valor Documento", 110, nullptr},
        {"view_DocRelacionadosVALOR_FRETE", "VALOR_FRETE", "Valor Frete", 90, &view_DocRelacionadosVALOR_FRETE},
        {"view_DocRelacionadosSEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", "Romaneio", 80, nullptr},
    };
    TcxDataSummaryItems* rodape = view_DocRelacionados->DataController()->Summary()->FooterSummaryItems();
    // The loop sets every column to read-only as well, in line with the view's own options above.
    for (const auto& c : colunas) {
        TcxGridColumn* col = view_DocRelacionados->CreateColumn(QString::fromLatin1(c.nome));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        col->Options()->SetEditing(false);
        // Keeps the column for AplicaVisibilidadeDocumentos and checkRateioManualClick, which use
        // these pointers without a null test, so their lines in the table must stay.
        if (c.coluna) *c.coluna = col;
        // Only the three money columns get a footer sum; adding up series, document numbers or
        // load lists would mean nothing. The display format has one part for positive and one for
        // negative totals.
        const QString campo = QString::fromLatin1(c.campo);
        if (campo == QLatin1String("VALOR_RATEIO") || campo == QLatin1String("VALOR_TOTAL") || campo == QLatin1String("VALOR_FRETE"))
            rodape->Add(col, skSum, QStringLiteral(" ,0.00;- ,0.00"));
    }

    // The selection is a union over joins, which a dataset cannot turn into updates by itself. It
    // is opened as live with cached updates, and the update object below supplies the statements
    // written for NOTA_ENTRADA_DOCUMENTOS.
    q_DocumentosRelacionados = ConsultaNomeada(this, "q_DocumentosRelacionados", kDocumentosRelacionados);
    q_DocumentosRelacionados->SetCachedUpdates(true);
    q_DocumentosRelacionados->SetRequestLive(true);
    UPD_DocumentosRelacionados = Make<TUpdateSQL>(this, QStringLiteral("UPD_DocumentosRelacionados"));
    // The parameters of both statements carry the names of the selection's columns, since the
    // update object fills them from the row's fields. The OLD_ prefix in the modify statement asks
    // for the value the row had before the edit.
    UPD_DocumentosRelacionados->InsertSQL().SetText(QString::fromUtf8(kInsereDocumento));
    UPD_DocumentosRelacionados->ModifySQL().SetText(QString::fromUtf8(kAlteraDocumento));
    q_DocumentosRelacionados->SetUpdateObject(UPD_DocumentosRelacionados);
    // Attached before the first opening, because the display formats and the key mask are set in
    // AfterOpen. They are set anew each time AplicaTravaTipoDocumentos closes and opens the query.
    q_DocumentosRelacionados->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterOpen);
    q_DocumentosRelacionados->AfterInsert = Method(this, &TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterInsert);
    q_DocumentosRelacionados->BeforePost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosBeforePost);
    ds_DocumentosRelacionados = Make<TDataSource>(this, QStringLiteral("ds_DocumentosRelacionados"));
    ds_DocumentosRelacionados->SetDataSet(q_DocumentosRelacionados);
    view_DocRelacionados->DataController()->SetDataSource(ds_DocumentosRelacionados);

    Q_TipoDocRelacionados = ConsultaNomeada(this, "Q_TipoDocRelacionados", kTipoDocRelacionados);
    DS_TipoDocRelacionados = Make<TDataSource>(this, QStringLiteral("DS_TipoDocRelacionados"));
    DS_TipoDocRelacionados->SetDataSet(Q_TipoDocRelacionados);
    // The combo shows DESCRICAO but writes CODIGO into the note, and it is the code that the rules
    // compare.
    dbcomboTipo->SetListSource(DS_TipoDocRelacionados);
    dbcomboTipo->SetKeyField(QStringLiteral("CODIGO"));
    dbcomboTipo->SetListField(QStringLiteral("DESCRICAO"));
    // Prepared once and reused for each note of a load list in q_DocumentosRelacionadosBeforePost.
    Q_InsereNotasRomaneioRef = ConsultaNomeada(this, "Q_InsereNotasRomaneioRef", kInsereNotasRomaneioRef);

    // A button and its menu item share one handler. The handlers test the button's Enabled first,
    // so a shortcut or a menu choice does nothing while the button is locked.
    b_addDocumentosRelacionados->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick);
    B_InsereDocRef->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick);
    B_modificaRef->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick);
    B_ModificaDocRef->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick);
    b_delDocumentosRelacionados->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick);
    B_ExcluiDocRef->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick);
    // The type's consequences are applied when the list closes; AplicaTravaTipoDocumentos also
    // calls this handler itself after a command.
    dbcomboTipo->OnCloseUp = Method(this, &TF_Nota_Entrada_Detalhe_Novo::dbcomboTipoCloseUp);
    checkRateioManual->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::checkRateioManualClick);
}

// ---- the rules of the tab

QString TF_Nota_Entrada_Detalhe_Novo::TipoDocumentosRelacionados() const {
    // An empty type gives an empty text, which equals none of the codes. The note is then treated
    // like any type without manual apportionment, freight column or producer data.
    return Nota()->FieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"))->AsString();
}

// Decides whether the tab may be edited and then loads it. The situation is looked at first, then
// the category; the controls are switched before the rows are read, because the presence of rows
// may lock the type again.
void TF_Nota_Entrada_Detalhe_Novo::AplicaRegrasDocumentosRelacionados() {
    // The related documents are not edited on a closed or cancelled note.
    const QString s = Situacao();
    // Situations 'F' and 'C' lock the tab; any other value, an empty one included, leaves the
    // decision to the category.
    bool livre = s != QLatin1String("F") && s != QLatin1String("C");
    // A category may keep its notes' relations from being typed by hand.
    const Variant categoria = Nota()->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->Value();
    // A note without a category stays open, as there is no category to forbid it. The lookup is
    // also skipped when the situation has already locked the tab.
    if (livre && !VarIsNull(categoria)) {
        const Variant manual = BuscaValorCampo(QStringLiteral("KALDO_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("PERMITIR_DIGITACAO_MANUAL"),
                                               QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), categoria);
        // Once there is a category, it must allow typing explicitly: a flag of 1 opens the tab,
        // while 0, an empty flag or a category that is not found locks it.
        livre = !VarIsNull(manual) && VarToStr(manual) == QLatin1String("1");
    }
    // Remembered because the type combo is decided again after each command. When the last
    // relation is deleted, AplicaTravaTipoDocumentos uses this to tell whether the type may be
    // opened again.
    documentosLivres = livre;
    // Must come before the call to AplicaTravaTipoDocumentos below; in the other order, enabling
    // the whole tab would undo the lock on the type of a note that already has relations.
    HabilitaControles(tsDocumentosRelacionados, livre);
    // The columns share the grid's width once the screen has its size.
    view_DocRelacionados->OptionsView()->SetColumnAutoWidth(true);
    // The list is constant, so it is opened once and kept.
    if (!Q_TipoDocRelacionados->Active()) Q_TipoDocRelacionados->Open();
    // False means that only the visibility is refreshed. With true, the type's rule could write
    // RATEIO_MANUAL and put the note into editing just because it was shown.
    AplicaTravaTipoDocumentos(false);
}

// Locks the type and the apportionment when the note has relations, or when the query is not open
// and it is not known whether there are any. It reads nothing from the database.
void TF_Nota_Entrada_Detalhe_Novo::TravaTipoAoSelecionarAba() {
    // Selecting the tab only locks: what the show left enabled stays so.
    if (!q_DocumentosRelacionados->Active() || !q_DocumentosRelacionados->IsEmpty()) {
        dbcomboTipo->SetEnabled(false);
        checkRateioManual->SetEnabled(false);
    }
    // Called after the lock, since the check box takes its enabled state from the combo's.
    AplicaVisibilidadeDocumentos();
}

// Reads the relations again and locks the type while there is at least one, so that a note does
// not end up with relations of a type other than the one chosen. With regra true, a note without
// relations also gets the rule of its type applied.
void TF_Nota_Entrada_Detalhe_Novo::AplicaTravaTipoDocumentos(bool regra) {
    // Closed and opened rather than refreshed, so that the query takes the present note's key and
    // sees what was written without it: the direct delete and the load list's inserts.
    q_DocumentosRelacionados->Close();
    q_DocumentosRelacionados->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
    q_DocumentosRelacionados->Open();
    if (!q_DocumentosRelacionados->IsEmpty()) {
        // The combo is disabled before the visibility is worked out, because the check box follows
        // it there.
        dbcomboTipo->SetEnabled(false);
        checkRateioManual->SetEnabled(false);
        AplicaVisibilidadeDocumentos();
        checkRateioManual->SetEnabled(false);
        return;
    }
    // Free of relations, the type is open only where the situation and the category allow.
    dbcomboTipo->SetEnabled(documentosLivres);
    // After an add, modify or delete that leaves the note without relations, the type's rule may
    // also reset the manual apportionment. When the tab is only being shown, nothing is written.
    if (regra) dbcomboTipoCloseUp(dbcomboTipo);
    else AplicaVisibilidadeDocumentos();
}

// Shows or hides the check box and four columns from the note's fields. The combo's enabled state
// must already be settled, because the check box depends on it.
void TF_Nota_Entrada_Detalhe_Novo::AplicaVisibilidadeDocumentos() {
    TDataSet* n = Nota();
    const QString tipo = TipoDocumentosRelacionados();
    const bool ne = tipo == QLatin1String("NE");
    // Manual apportionment exists only for related incoming notes ('NE'); for the other types the
    // box is not even shown.
    checkRateioManual->SetVisible(ne);
    // The box can be changed only while the type can, so the relations that lock the combo lock
    // the box with it.
    checkRateioManual->SetEnabled(ne && dbcomboTipo->Enabled());
    // Parameters that are not open or have no row count as the option being off.
    const bool fechaFrete = Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
                            Q_Parametros->FieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO"))->AsInteger() == 1;
    // The freight value needs three things at once: relations to outgoing notes, a note that is
    // itself a freight note, and the parameter that closes freight at billing. If one fails, the
    // column is hidden.
    view_DocRelacionadosVALOR_FRETE->SetVisible(tipo == QLatin1String("NS") &&
                                                n->FieldByName(QStringLiteral("EH_FRETE"))->AsInteger() == 1 && fechaFrete);
    view_DocRelacionadosDataEmissao->SetVisible(tipo == QLatin1String("CT"));
    // The opposite of the emission column, so exactly one of the two dates is shown: the emission
    // date for 'CT' and the entry date for the other types. For documents without an entry date of
    // their own, such as outgoing notes, the selection repeats the emission date there.
    view_DocRelacionadosDataEntrada->SetVisible(!view_DocRelacionadosDataEmissao->Visible());
    // Follows the note's field and not the check box, so it is right when a note is loaded without
    // a click.
    view_DocRelacionadosVALOR_RATEIO->SetVisible(n->FieldByName(QStringLiteral("RATEIO_MANUAL"))->AsInteger() == 1);
}

// A hidden tab counts as having no relations. The query is not opened here, so the answer is also
// false until AplicaTravaTipoDocumentos has loaded the rows.
bool TF_Nota_Entrada_Detalhe_Novo::PossuiDocumentosRelacionados() {
    return tsDocumentosRelacionados->TabVisible() && q_DocumentosRelacionados->Active() && !q_DocumentosRelacionados->IsEmpty();
}

// Applies the consequences of the chosen type: a type other than 'NE' loses manual apportionment,
// then the columns follow. The sender is not used, which lets AplicaTravaTipoDocumentos call it
// without a user action.
void TF_Nota_Entrada_Detalhe_Novo::dbcomboTipoCloseUp(TObject*) {
    TDataSet* n = Nota();
    if (TipoDocumentosRelacionados() != QLatin1String("NE")) {
        // Without this reset, a note switched from 'NE' to another type would keep the flag at 1
        // with its box hidden, and BeforePost would go on demanding a share for each relation.
        TField* rateio = n->FieldByName(QStringLiteral("RATEIO_MANUAL"));
        // Written only when it is not 0 already: an empty one becomes 0 as well.
        if (rateio->IsNull() || rateio->AsInteger() != 0) {
            // The field can be written only while the note is being edited, and the call may come
            // after a command that left it browsing. The test keeps a note being inserted in its
            // insert state.
            if (!Editando(n)) n->Edit();
            rateio->SetAsInteger(0);
        }
    }
    AplicaVisibilidadeDocumentos();
}

void TF_Nota_Entrada_Detalhe_Novo::checkRateioManualClick(TObject*) {
    // Reads the box itself, so the column answers the click at once. Only the display changes;
    // shares already stored are kept.
    view_DocRelacionadosVALOR_RATEIO->SetVisible(checkRateioManual->Checked());
}

// ---- the commands

void TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick(TObject*) {
    // Adds a relation: stores the note if it is being edited, runs the dialog over the dataset and
    // reads the rows again. The checks run in q_DocumentosRelacionadosBeforePost when the dialog
    // posts.
    if (!b_addDocumentosRelacionados->Enabled()) return;
    TDataSet* n = Nota();
    // The note must exist before a relation names it.
    if (Editando(n)) {
        // Storing the note may end its editing, so the next line puts it back and the user goes on
        // where he was. A note that was only being browsed skips both and stays as it is.
        Grava();
        if (!Editando(n)) n->Edit();
    }
    // From here to the end of the method the global dialog exists, which covers the dataset's
    // insert and post events.
    TDialogoDocumentos dialogo;
    // The dialog receives the grid's own dataset, so an insert there fires
    // q_DocumentosRelacionadosAfterInsert with its starting values.
    dialogo->NovoRegistro(q_DocumentosRelacionados);
    // Now that there may be a first relation, this locks the type. If the dialog call ends in an
    // exception, this line is skipped, but the dialog is still released.
    AplicaTravaTipoDocumentos(true);
}

void TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick(TObject*) {
    // Without an open query and a current row there is nothing to modify; the menu's shortcut can
    // arrive in that state, so the test is made here.
    if (!B_modificaRef->Enabled() || !q_DocumentosRelacionados->Active() || q_DocumentosRelacionados->IsEmpty()) return;
    TDataSet* n = Nota();
    // The field is compared with the label that the selection builds from the stored 'I', not with
    // the letter, so the text here and in kDocumentosRelacionados must stay the same. Such a row
    // stands for an imported document that was not found; it is to be deleted and entered again.
    if (q_DocumentosRelacionados->FieldByName(QStringLiteral("tipo"))->AsString() == QString::fromUtf8("Inconsistência") &&
        n->State() == dsEdit) {
        MessageDlg(QString::fromUtf8("Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no "
                                     "sistema após a importação!Por favor, exclua e lance-o novamente!"),
                   mtWarning, TMsgDlgButtons() << mbOK);
        return;
    }
    GravaCabecalho();
    TDialogoDocumentos dialogo;
    // Works on the current row, whose id is not changed: AfterInsert does not run and BeforePost
    // sees dsEdit instead of dsInsert.
    dialogo->AlteraRegistro(q_DocumentosRelacionados);
    AplicaTravaTipoDocumentos(true);
}

void TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick(TObject*) {
    // The same guard as in the modify command, so that the question below is not asked for an
    // empty grid.
    if (!b_delDocumentosRelacionados->Enabled() || !q_DocumentosRelacionados->Active() || q_DocumentosRelacionados->IsEmpty())
        return;
    // Any answer other than yes, closing the box included, leaves the relation in place.
    if (MessageDlg(QString::fromUtf8("Confirma exclusão do registro?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    // A query of its own deletes the row at once, instead of leaving it among the dataset's
    // pending updates.
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kExcluiDocumento));
    q.ParamByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"))
        .SetAsFloat(q_DocumentosRelacionados->FieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"))->AsFloat());
    q.ExecSQL();
    // If that was the last relation, the type becomes selectable again where documentosLivres
    // allows it, and the type's rule is applied.
    AplicaTravaTipoDocumentos(true);
}

// ---- the dataset

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterOpen(TDataSet* DataSet) {
    // Columns are looked up with FindField and tested for being numeric, so a missing one or one
    // of another kind is passed over instead of raising an error.
    for (const char* nome : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
        if (auto* f = dynamic_cast<TNumericField*>(DataSet->FindField(QString::fromLatin1(nome))))
            f->SetDisplayFormat(QStringLiteral("0.00"));
    // The mask groups the 44 digits of an access key: 2, 4, 14, 2, 3, 9, 9 and 1. The 0 after the
    // first semicolon keeps the separators out of the field, so the value holds digits only.
    // VerificaNotaProdutor relies on that when it cuts the issuer out by position.
    if (TField* chave = DataSet->FindField(QStringLiteral("CHAVE_ACESSO")))
        chave->SetEditMask(QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
}

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterInsert(TDataSet* DataSet) {
    // 1
    DataSet->FieldByName(QStringLiteral("id_nota_entrada_documentos"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS")));
    // 2
    TDataSet* n = Nota();
    // Proposes the whole remaining value as the share of the new relation, which the user may
    // lower. The new row is not in the table yet, so it does not count: a note of 1000.00 with
    // 600.00 apportioned proposes 400.00.
    if (n->FieldByName(QStringLiteral("RATEIO_MANUAL"))->AsInteger() == 1)
        DataSet->FieldByName(QStringLiteral("valor_rateio"))->SetAsFloat(retornaValorPendenteRel());
    // 3
    if (TipoDocumentosRelacionados() != QLatin1String("NP")) return;
    // Short access to the new row's fields; the next line does the same for the note's, and the
    // values below are copied from one to the other.
    auto campo = [DataSet](const char* nome) { return DataSet->FieldByName(QString::fromLatin1(nome)); };
    auto cabecalho = [n](const char* nome) { return n->FieldByName(QString::fromLatin1(nome)); };
    // 4
    campo("ESPECIE")->SetAsString(QStringLiteral("NFP"));
    // 5: the note's own supplier and property as the producer
    if (cabecalho("CODIGO_FORNECEDOR")->IsNull() || cabecalho("ID_PROPRIEDADE_RURAL")->IsNull()) {
        for (const char* nome : {"CODIGO_FORNECEDOR", "CLIENTE_FORNECEDOR", "np_id_propriedade_rural", "DESC_PROPRIEDADE_RURAL"})
            campo(nome)->Clear();
    } else {
        // The note's supplier code is taken as the producer's entity code. VerificaNotaProdutor
        // later checks this code together with the property, so a supplier who does not own the
        // property is refused on saving.
        campo("CODIGO_ENTIDADE")->SetValue(cabecalho("CODIGO_FORNECEDOR")->Value());
        campo("CLIENTE_FORNECEDOR")->SetValue(cabecalho("RAZAO_SOCIAL_FORNECEDOR")->Value());
        campo("np_id_propriedade_rural")->SetValue(cabecalho("ID_PROPRIEDADE_RURAL")->Value());
        // For display only: neither statement of the update object stores the property's
        // description.
        campo("DESC_PROPRIEDADE_RURAL")->SetValue(cabecalho("DESC_PROPRIEDADE_RURAL")->Value());
    }
    // 6
    campo("data_emissao")->SetValue(cabecalho("data_emissao")->Value());
    // Here the field holds the letter to be stored, while an opened row holds the label made by
    // the selection. 'P' is also what makes kInsereDocumento write the NP_ columns; with another
    // letter they would be stored as NULL.
    campo("tipo")->SetAsString(QStringLiteral("P"));
    // Only a starting value; an empty model is refused in VerificaNotaProdutor.
    campo("NP_MODELO_DOCUMENTO_FISCAL")->SetAsString(QStringLiteral("4"));
}

// The value of the note still free for a new relation, never below 0. It works from stored data:
// changes to the note's total or shares that are not saved yet do not count.
double TF_Nota_Entrada_Detalhe_Novo::retornaValorPendenteRel() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kValorPendente));
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
    q.Open();
    // No row means that the note itself is not stored yet.
    if (q.IsEmpty()) return 0;
    const double pendente = q.FieldByName(QStringLiteral("PENDENTE"))->AsFloat();
    // With shares of 1200.00 on a note of 1000.00 the query gives -200.00, and 0 is proposed
    // instead of a negative share.
    return pendente > 0 ? pendente : 0;
}

// Finds the key of a note from the number, series and species typed in the row, plus the CNPJ for
// an incoming note or the load list for an outgoing one. Returns the key only when exactly one
// usable note matches; otherwise it shows the reason and returns -1, and the caller has to stop
// the post.
double TF_Nota_Entrada_Detalhe_Novo::sequencial_nota(TTipo_Nota tipo) {
    TDataSet* ds = q_DocumentosRelacionados;
    auto texto = [ds](const char* nome) { return ds->FieldByName(QString::fromLatin1(nome))->AsString().trimmed(); };
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    // Both queries return the same three columns, so the checks below serve both directions.
    q.SQL().SetText(QString::fromUtf8(tipo == tn_Entrada ? kNotaEntradaPorNumero : kNotaSaidaPorNumero));
    // A blank series or species differs by direction. The incoming query compares with =, which
    // does not match NULL, so both are needed there; the outgoing query accepts a blank as any
    // value.
    q.ParamByName(QStringLiteral("numero_documento")).SetAsString(texto("numero_documento"));
    q.ParamByName(QStringLiteral("serie")).SetAsString(texto("serie"));
    q.ParamByName(QStringLiteral("especie")).SetAsString(texto("especie"));
    // An empty text binds as NULL: a blank CNPJ or load list asks for none.
    if (tipo == tn_Entrada) q.ParamByName(QStringLiteral("cgc")).SetAsString(texto("codigo_fornecedor"));
    else q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsString(texto("sequencial_romaneio"));
    q.Open();
    // The query aggregates without GROUP BY, so there is a row even when nothing matches, and the
    // quantity is what tells. Key and situation are maxima over the matches and belong to the same
    // note only when the quantity is 1, so the quantity is judged before they are used.
    const int quantidade = q.FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger();
    const double chave = q.FieldByName(QStringLiteral("SEQUENCIAL"))->AsFloat();
    const QString situacao = q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    const bool entrada = tipo == tn_Entrada;
    // Unlike Recusa, this one returns to the caller with -1 after the message. The text passed in
    // hides the lambda of the same name above.
    auto recusa = [](const QString& texto) {
        MessageDlg(texto, mtInformation, TMsgDlgButtons() << mbOK);
        return -1.0;
    };
    if (quantidade == 0)
        return recusa(entrada ? QString::fromUtf8("A nota de entrada informada não foi localizada. Por favor, verifique os dados!")
                              : QString::fromUtf8("A nota de saída informada não foi localizada. Por favor, verifique os dados!"));
    if (quantidade > 1)
        return recusa(QString::fromUtf8(entrada ? "Existe mais de uma nota de entrada cadastrada com os parametros informados. "
                                                  "\rPor favor, localize a nota desejada pelo botão de pesquisa!"
                                                : "Existe mais de uma nota de saída cadastrada com os parametros informados. "
                                                  "\rPor favor, localize a nota desejada pelo botão de pesquisa!"));
    // Asked only for incoming notes. An outgoing note has its key in another table, where an equal
    // number does not mean the same note.
    if (entrada && chave == ChaveNota())
        return recusa(QString::fromUtf8(
            "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"));
    // Cancelled and denied notes cannot be referred to. They are known by the first letter of the
    // situation, the same C and R that kNotasRomaneio leaves out.
    if (situacao.startsWith(u'C') || situacao.startsWith(u'R'))
        return recusa(QString::fromUtf8("Operação não permitida! Nota Fiscal Cancelada ou Denegada!"));
    return chave;
}

// True when the document may still be related to this note; false after telling the user that it
// already is. The message is shown here, so the caller only has to abort.
bool TF_Nota_Entrada_Detalhe_Novo::verificaNotaRelacionada(const Variant& nota_relacionada) {
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* dlg = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    // The direction comes from the page open in the dialog. Without a dialog, the outgoing query
    // is used.
    const bool entrada = dlg && dlg->pc_Notas->ActivePage() == dlg->ts_nota_entrada;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(entrada ? kRelacaoEntrada : kRelacaoSaida));
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
    // An empty key is looked up as 0, which finds nothing among relations saved by these
    // statements, since they store 0 as NULL.
    q.ParamByName(QStringLiteral("nota_relacionada")).SetAsFloat(VarIsNull(nota_relacionada) ? 0 : nota_relacionada.toDouble());
    q.Open();
    if (q.IsEmpty()) return true;
    MessageDlg(QString::fromUtf8("Documento já relacionado!"), mtInformation, TMsgDlgButtons() << mbOK);
    return false;
}

// Refuses the row when the shares of all the relations together would exceed the note's value.
// Other rows are read from the table and this row's share from the dataset, so the typed value
// counts before it is stored.
void TF_Nota_Entrada_Detalhe_Novo::validaValorRateioDocRel() {
    TDataSet* ds = q_DocumentosRelacionados;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kRateioOutros));
    q.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
    q.ParamByName(QStringLiteral("id_nota_entrada_documentos"))
        .SetAsFloat(ds->FieldByName(QStringLiteral("id_nota_entrada_documentos"))->AsFloat());
    q.Open();
    // In cents, so that shares adding up to the note's value are not a hair above it.
    const double total = Arredonda(2, q.FieldByName(QStringLiteral("VALOR"))->AsFloat() +
                                          ds->FieldByName(QStringLiteral("valor_rateio"))->AsFloat());
    // The total comes from the note on screen, so a changed value counts even before it is saved.
    TField* valorNota = Nota()->FieldByName(QStringLiteral("valor_total"));
    // Equality passes. On a note of 1000.00 with 700.00 in other rows, a share of 300.00 is
    // accepted and one of 300.01 is refused.
    if (Arredonda(2, valorNota->AsFloat()) < total)
        Recusa(QString::fromUtf8("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ ") + FloatToStr(total) +
                   QString::fromUtf8(" ultrapassou o valor da nota Fiscal R$ ") + valorNota->AsString() +
                   QString::fromUtf8("! Por Favor Verifique!"),
               mtError);
}

// Completes and checks a relation before it is stored. The dialog's active page decides the kind
// and the type letter, then come the shares, and last the producer's data for type 'NP'. A failed
// check aborts the post, so whatever is placed after it runs only for an accepted row.
void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosBeforePost(TDataSet* DataSet) {
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* dlg = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    TDataSet* n = Nota();
    auto campo = [DataSet](const char* nome) { return DataSet->FieldByName(QString::fromLatin1(nome)); };
    // Taken before anything is written, as it separates a new relation from a modified one in the
    // checks below.
    const bool inserindo = DataSet->State() == dsInsert;
    // Null without a dialog; each page test below therefore asks for the dialog first.
    TTabSheet* aba = dlg ? dlg->pc_Notas->ActivePage() : nullptr;
    // 1
    campo("sequencial_nota_entrada")->SetAsFloat(ChaveNota());
    // 2: the CT-e page's check
    if (dlg && aba == dlg->TabCTe && campo("ID_CTE")->AsString().trimmed().isEmpty())
        Recusa(QString::fromUtf8("Operação não permitida! CTe não informado!"));
    if (dlg && aba == dlg->ts_nota_entrada) {
        // 3
        if (campo("NUMERO_DOCUMENTO")->AsString().trimmed().isEmpty() && !TemChave(dlg->nota_entrada_relacionada))
            Recusa(QString::fromUtf8("Operação não permitida! Uma nota de entrada deve ser informada!"));
        // A key already held by the dialog is used as it is; only a typed document has to be
        // searched by its number.
        if (!TemChave(dlg->nota_entrada_relacionada)) {
            const double chave = sequencial_nota(tn_Entrada);
            // sequencial_nota has already told the user why, so the post is stopped without a
            // second message.
            if (chave == -1) Abort();
            // The key found is kept in the dialog, where the duplicate check and the assignment
            // below read it.
            dlg->nota_entrada_relacionada = chave;
        }
        // Only for a new relation: the query does not leave out the current row, so a stored one
        // would be reported as a duplicate of itself.
        if (inserindo && !verificaNotaRelacionada(dlg->nota_entrada_relacionada)) Abort();
        campo("tipo")->SetAsString(QStringLiteral("E"));
        // The related key is written only on insert; a modified row keeps the one it has.
        if (inserindo) campo("NOTA_ENTRADA_RELACIONADA")->SetAsFloat(dlg->nota_entrada_relacionada.toDouble());
        // The opposite side is set to 0, which the update object's statements turn into NULL, so a
        // relation points to one side only.
        campo("NOTA_SAIDA_RELACIONADA")->SetAsFloat(0);
    } else if (dlg && aba == dlg->ts_nota_saida) {
        // 4
        const QString romaneio = campo("SEQUENCIAL_ROMANEIO")->AsString().trimmed();
        // The two texts choose the route: a load list without a number relates all its notes,
        // while a number relates one note, with the load list only narrowing the search.
        const QString numero = campo("NUMERO_DOCUMENTO")->AsString().trimmed();
        if (romaneio.isEmpty() && numero.isEmpty())
            Recusa(QString::fromUtf8("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"));
        // Each note becomes a relation of its own through Q_InsereNotasRomaneioRef, not through
        // the row being posted. Notes already related to this one are not returned, so repeating
        // the same load list does not duplicate them.
        if (!romaneio.isEmpty() && numero.isEmpty()) {
            // The load list's notes, one relation each, inside this save.
            TQuery notas;
            notas.SetDatabaseName(QStringLiteral("Data_Base"));
            notas.SQL().SetText(QString::fromUtf8(kNotasRomaneio));
            notas.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(campo("SEQUENCIAL_ROMANEIO")->AsFloat());
            notas.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
            // With 1, the query also skips the notes that another freight note already bills, so
            // they are passed over instead of stopping the whole load list.
            notas.ParamByName(QStringLiteral("frete")).SetAsInteger(vNF_Frete);
            notas.Open();
            if (notas.IsEmpty()) Recusa(QString::fromUtf8("Não existem notas disponíveis para o romaneio informado!"));
            for (; !notas.Eof(); notas.Next()) {
                // With transshipment, the note is recorded under the master load list. For a note
                // of load list 51 whose master is 40, the relation stores 40 when TRANSBORDO_CARGA
                // is 1 and 51 when it is 0 or there is no master.
                const bool transbordo = !notas.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE"))->IsNull() &&
                                        notas.FieldByName(QStringLiteral("TRANSBORDO_CARGA"))->AsInteger() == 1;
                Q_InsereNotasRomaneioRef->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
                // 0 becomes NULL in the statement, so these relations point only to the outgoing
                // note.
                Q_InsereNotasRomaneioRef->ParamByName(QStringLiteral("nota_entrada_relacionada")).SetAsFloat(0);
                Q_InsereNotasRomaneioRef->ParamByName(QStringLiteral("nota_saida_relacionada"))
                    .SetAsFloat(notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat());
                Q_InsereNotasRomaneioRef->ParamByName(QStringLiteral("tipo")).SetAsString(QStringLiteral("S"));
                Q_InsereNotasRomaneioRef->ParamByName(QStringLiteral("sequencial_romaneio"))
                    .SetAsFloat(notas.FieldByName(transbordo ? "SEQUENCIAL_ROMANEIO_MESTRE" : "SEQUENCIAL_ROMANEIO")->AsFloat());
                Q_InsereNotasRomaneioRef->ExecSQL();
            }
            // The relations have been written by the query above, so the dialog is left through
            // its own exit button.
            dlg->B_Sair->Click();
        } else {
            // The same as on the incoming page: a key the dialog holds comes first, else the typed
            // data are searched.
            if (!TemChave(dlg->nota_saida_relacionada)) {
                const double chave = sequencial_nota(tn_Saida);
                if (chave == -1) Abort();
                dlg->nota_saida_relacionada = chave;
            }
            if (!verificaNotaRelacionada(dlg->nota_saida_relacionada)) Abort();
            campo("tipo")->SetAsString(QStringLiteral("S"));
            // Written before the freight check below, which reads the outgoing note's key from
            // this field and not from the dialog.
            campo("NOTA_SAIDA_RELACIONADA")->SetAsFloat(dlg->nota_saida_relacionada.toDouble());
            campo("NOTA_ENTRADA_RELACIONADA")->SetAsFloat(0);
        }
        // 4.5: an outgoing note is billed by one freight document only.
        if (vNF_Frete == 1 && TemChave(campo("NOTA_SAIDA_RELACIONADA")->Value())) {
            // Covers a single note chosen by number or key; for a load list the same condition is
            // already part of kNotasRomaneio. The message names the freight document that holds
            // the note, so the user can find it.
            TQuery f;
            f.SetDatabaseName(QStringLiteral("Data_Base"));
            f.SQL().SetText(QString::fromUtf8(kFreteReferenciado));
            f.ParamByName(QStringLiteral("nota_saida_relacionada")).SetAsFloat(campo("NOTA_SAIDA_RELACIONADA")->AsFloat());
            f.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(ChaveNota());
            f.Open();
            if (!f.IsEmpty())
                Recusa(QString::fromUtf8("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está "
                                         "sendo referenciada no documento ") +
                       f.FieldByName(QStringLiteral("ESPECIE"))->AsString() + u'-' +
                       f.FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsString() + u'-' +
                       f.FieldByName(QStringLiteral("SERIE"))->AsString() + QString::fromUtf8(" do dia ") +
                       f.FieldByName(QStringLiteral("DATA_ENTRADA"))->AsString() + u'!');
        }
    } else if (dlg && aba == dlg->TabNFP && campo("id_nota_fiscal_produtor")->IsNull()) {
        // Without its producer note the row would have no type, and no
        // selection of the grid would show it.
        Recusa(QString::fromUtf8("Operação não permitida! Uma nota fiscal de produtor deve ser informada!"));
    } else if (!campo("id_nota_fiscal_produtor")->IsNull()) {
        // 5
        campo("tipo")->SetAsString(QStringLiteral("R"));
        // A producer note is related by its own id, so both note keys are set to 0 and stored as
        // NULL.
        campo("NOTA_ENTRADA_RELACIONADA")->SetAsFloat(0);
        campo("NOTA_SAIDA_RELACIONADA")->SetAsFloat(0);
    }
    // Read from the note, so the two share checks below apply to every page of the dialog alike.
    // The empty share is refused first, before the total is worked out from the database.
    const bool rateioManual = n->FieldByName(QStringLiteral("RATEIO_MANUAL"))->AsInteger() == 1;
    // 6
    if (rateioManual && campo("VALOR_RATEIO")->AsFloat() == 0)
        Recusa(QString::fromUtf8("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é "
                                 "obrigatório preencher o Valor de Rateio!"),
               mtError);
    // 7
    if (rateioManual) validaValorRateioDocRel();
    // 8
    if (TipoDocumentosRelacionados() != QLatin1String("NP")) {
        // Property and model belong to a typed producer note; for the other types they are
        // emptied, so that nothing left from the dialog stays in the row.
        campo("NP_ID_PROPRIEDADE_RURAL")->Clear();
        campo("NP_MODELO_DOCUMENTO_FISCAL")->Clear();
        return;
    }
    // Only type 'NP' gets here, after the common checks have passed.
    VerificaNotaProdutor(DataSet);
}

// The checks of a typed producer note: the property must belong to the producer, the required
// fields must be filled, and for an electronic note the access key must agree with the producer
// and the typed data. It returns normally only when the row may be stored.
void TF_Nota_Entrada_Detalhe_Novo::VerificaNotaProdutor(TDataSet* DataSet) {
    auto campo = [DataSet](const char* nome) { return DataSet->FieldByName(QString::fromLatin1(nome)); };
    // A field holding only blanks counts as empty, just like a null one.
    auto vazio = [&](const char* nome) { return campo(nome)->IsNull() || campo(nome)->AsString().trimmed().isEmpty(); };
    // 1: first, so an empty producer or property ends here.
    {
        // The block ends this query's life before the later checks begin.
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(kPropriedadeDoPecuarista));
        // Both values are bound as text, so an empty one goes as NULL and matches no row, instead
        // of being turned into 0.
        q.ParamByName(QStringLiteral("codigo_entidade")).SetAsString(campo("CODIGO_ENTIDADE")->AsString().trimmed());
        q.ParamByName(QStringLiteral("np_id_propriedade_rural")).SetAsString(campo("NP_ID_PROPRIEDADE_RURAL")->AsString().trimmed());
        q.Open();
        if (q.IsEmpty()) {
            // The post is refused but the row stays in editing, so the wrong property is removed
            // and has to be chosen again.
            campo("NP_ID_PROPRIEDADE_RURAL")->Clear();
            Recusa(QString::fromUtf8("Propriedade Rural inválida para o Pecuarista informado ! "));
        }
    }
    // 2 to 8
    const struct {
        const char* campo;
        const char* mensagem;
    } obrigatorios[] = {
        {"NP_MODELO_DOCUMENTO_FISCAL", "O modelo do documento fiscal deve ser informado ! "},
        {"ESPECIE", "A Espécie deve ser informada ! "},
        {"NUMERO_DOCUMENTO", "O número do documento fiscal deve ser informado ! "},
        {"SERIE", "A Série deve ser informada ! "},
        {"CODIGO_ENTIDADE", "O Pecuarista deve ser informado ! "},
        {"NP_ID_PROPRIEDADE_RURAL", "A Propriedade Rural deve ser informada ! "},
        {"DATA_EMISSAO", "A Data de Emissão deve ser informada ! "},
    };
    // Stops at the first empty field, as Recusa does not return; the user sees one message for
    // each attempt.
    for (const auto& o : obrigatorios)
        if (vazio(o.campo)) Recusa(QString::fromUtf8(o.mensagem));
    // 9
    if (campo("ESPECIE")->AsString() != QLatin1String("NFe")) return;
    // Reached only when the species is exactly "NFe", with this capitalisation. The "NFP" proposed
    // by AfterInsert ends the method on the line before, without an access key.
    if (vazio("CHAVE_ACESSO")) Recusa(QString::fromUtf8("A chave de acesso deve ser informada quando espécie for NFe! "));
    TQuery d;
    d.SetDatabaseName(QStringLiteral("Data_Base"));
    d.SQL().SetText(QString::fromUtf8(kDocumentoProdutor));
    d.ParamByName(QStringLiteral("np_id_propriedade_rural")).SetAsFloat(campo("NP_ID_PROPRIEDADE_RURAL")->AsFloat());
    d.ParamByName(QStringLiteral("codigo_entidade")).SetAsFloat(campo("CODIGO_ENTIDADE")->AsFloat());
    d.Open();
    // Without a row, the state code is 0 and the document empty, so a key that does contain an
    // issuer is refused by the comparison below.
    const int uf = d.IsEmpty() ? 0 : d.FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ"))->AsInteger();
    const QString documento = d.IsEmpty() ? QString() : d.FieldByName(QStringLiteral("DOCUMENTO"))->AsString();
    const QString chave = campo("CHAVE_ACESSO")->AsString();
    // The issuer's document fills 14 digits after the state (2) and the year and month (4), so it
    // starts at position 6 counting from 0. In a key starting with 35 2401 11222333000181, the cut
    // gives 11222333000181. Separators inside the key would shift this, hence the mask that does
    // not store them.
    const QString emitente = chave.mid(6, 14);
    // Compared as text, so punctuation or a different number of digits in the registered document
    // counts as a difference.
    if (emitente != documento)
        Recusa(QStringLiteral("O CNPJ ") + emitente +
                   QString::fromUtf8(" informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou Entidade ") +
                   documento + QStringLiteral(" !"),
               mtError);
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* dlg = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    // With the dialog open, the date is read from the field bound to its date control; without it,
    // from the row.
    const TDateTime emissao = dlg ? dlg->AdrockDBDateTimeEdit2->Field()->AsDateTime() : campo("DATA_EMISSAO")->AsDateTime();
    QString mensagens;
    // The key is compared with the state, the issuer's document, the number, the series and the
    // emission date of the row, and the findings come back in mensagens. A series that is not a
    // number, such as "1A", is passed as 0, because toInt gives 0 when it cannot convert.
    ValidaChaveAcesso(chave, uf, documento, mensagens, QString(), campo("NUMERO_DOCUMENTO")->AsInteger(),
                      campo("SERIE")->AsString().trimmed().toInt(), 55, emissao);
    // An empty text means that nothing was found; otherwise the findings are shown together and
    // the post is stopped.
    if (!mensagens.trimmed().isEmpty()) Recusa(mensagens, mtError);
}

} // namespace kaldo
