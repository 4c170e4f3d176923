// The title editor's information tabs (settlements, conversions, remarks,
// comments, commissions, cancelled settlements, profit and loss) and its
// tab-change handler.
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_EntryGrid2.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "receivables/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <functional>
#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// A link that calls back whenever its source's record may have changed.
class RegistroLink : public TDataLink {
public:
    // The callback is stored at construction, before the caller attaches a data source, so a
    // notification raised while the source is being attached already finds it. It receives no
    // arguments and must read the dataset's state itself.
    explicit RegistroLink(std::function<void()> f) : f_(std::move(f)) {}

protected:
    // Opening or closing the source and any record change lead to the same call, and the changed
    // field passed to RecordChanged is dropped. A callback can therefore run many times for one
    // record, for example while its fields are edited, and has to work out for itself whether
    // anything it depends on has moved.
    void ActiveChanged() override { f_(); }
    void RecordChanged(TField*) override { f_(); }

private:
    // The callbacks kept here capture the editor and the browse form as raw pointers, so the link
    // must not outlive either. The editor holds its links in unique_ptr members for that reason.
    std::function<void()> f_;
};

// The aliases DIA, N_NOTA, SERIE and VALOR are the field names the rest of the remarks code works
// with: the grid columns, the parameters of the insert and update texts, and the check after each
// post. Renaming one here means renaming it in all of those places.
constexpr const char* kObservacoes = R"(SELECT /*PRG #4050*/ O.ID_TITULO_RECEBER_OBSERVACAO, O.SEQUENCIAL_TITULO_RECEBER,
       O.OBSERVACAO1 DIA, O.OBSERVACAO2 N_NOTA, O.OBSERVACAO3 SERIE, O.OBSERVACAO4 VALOR
  FROM KALDO_FIN.TITULO_RECEBER_OBSERVACAO O
 WHERE O.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY O.ID_TITULO_RECEBER_OBSERVACAO)";
// TUpdateSQL fills each parameter from the dataset field of the same name. The key is sent as a
// value, so it must already be in the row when the cached insert is applied; the query's
// AfterInsert puts it there.
constexpr const char* kInsereObservacao = R"(INSERT INTO KALDO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO,
  SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4)
VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA, :SERIE, :VALOR))";
// The OLD_ prefix makes TUpdateSQL bind the value the row had when it was read. The title's key is
// not among the updated columns, so editing a remark cannot move it to another title.
constexpr const char* kAlteraObservacao = R"(UPDATE KALDO_FIN.TITULO_RECEBER_OBSERVACAO SET OBSERVACAO1 = :DIA, OBSERVACAO2 = :N_NOTA,
       OBSERVACAO3 = :SERIE, OBSERVACAO4 = :VALOR
 WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO)";
constexpr const char* kExcluiObservacao = R"(DELETE FROM KALDO_FIN.TITULO_RECEBER_OBSERVACAO
 WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO)";
// Newest first; the key breaks ties.
constexpr const char* kComentarios = R"(SELECT /*PRG #4050*/ C.DATA_OCORRENCIA, C.COMENTARIO, substr(C.COMENTARIO, 1, 200) COMENTARIO_RESUMO,
       C.DATA_PROX_OCORRENCIA, C.USUARIO, C.ID_COMENTARIO_TITULO_RECEBER, C.SEQUENCIAL_TITULO_RECEBER,
       C.ID_OCORRENCIA_TITULO_RECEBER, C.SEQUENCIAL_CHEQUE_PRE
  FROM KALDO_FIN.COMENTARIO_TITULO_RECEBER C
 WHERE C.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY C.DATA_OCORRENCIA DESC, C.ID_COMENTARIO_TITULO_RECEBER DESC)";
// COMENTARIO_RESUMO, the 200-character cut shown in the grid, is a computed column and has no
// place here; the full COMENTARIO is what gets stored.
constexpr const char* kInsereComentario = R"(INSERT INTO KALDO_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER,
  SEQUENCIAL_TITULO_RECEBER, DATA_OCORRENCIA, COMENTARIO, DATA_PROX_OCORRENCIA, USUARIO, ID_OCORRENCIA_TITULO_RECEBER,
  SEQUENCIAL_CHEQUE_PRE)
VALUES (:ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :DATA_OCORRENCIA, :COMENTARIO, :DATA_PROX_OCORRENCIA,
  :USUARIO, :ID_OCORRENCIA_TITULO_RECEBER, :SEQUENCIAL_CHEQUE_PRE))";
// Only the text and the next follow-up date can change. The author and the occurrence date stay as
// first stored, and b_mod_comentarioClick relies on that when it compares USUARIO with the current
// user.
constexpr const char* kAlteraComentario = R"(UPDATE KALDO_FIN.COMENTARIO_TITULO_RECEBER SET COMENTARIO = :COMENTARIO,
       DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA
 WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER)";
constexpr const char* kExcluiComentario = R"(DELETE FROM KALDO_FIN.COMENTARIO_TITULO_RECEBER
 WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER)";
// The user is matched in the join's ON clause and not in WHERE, so the company's row comes back
// even for a user who is not listed, with U.USUARIO null. b_del_comentarioClick reads that null as
// "not listed"; moved to WHERE, the condition would drop the whole row and with it the permission
// to delete one's own comments.
constexpr const char* kParametroVenda = R"(SELECT /*PRG #4050*/ P.BO_PERMITE_USUARIO_EXCLUIR, P.BO_PERMITE_OUTROS_EXCLUIR, U.USUARIO
  FROM KALDO_VEN.PARAMETROS P
  LEFT JOIN KALDO_VEN.PARAMETROS_USUARIO_COBRANCA U ON U.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND U.USUARIO = :USUARIO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The five sources of the settlement history; VALOR_RECEBIDO, on every row,
// is the title's total received.
#define KALDO_RECEBIDO                                                                                                   \
    "(SELECT COALESCE(sum(R.VALOR_LIQUIDO), 0) FROM KALDO_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)\n" \
    "  + COALESCE((SELECT NULLIF(sum(R.VALOR_LIQUIDO), 0) FROM KALDO_FIN.RECEBIMENTO_FATURA R\n"                         \
    "               LEFT JOIN KALDO_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"                      \
    "              WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"                                     \
    "                AND (COALESCE(CFG.CONTROLA_LUCRO_PERDA, 0) <> 0 OR B.TIPO IN ('D', 'F'))), 0)\n"                   \
    "  + (SELECT COALESCE(sum(R.VALOR_LIQUIDO), 0) FROM KALDO_FIN.RECEBIMENTO_TITULO_CHEQUE R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)"
// The branches are bank receipts, cheques, invoice receipts, invoice receipts still in the
// workflow table with SITUACAO 'P', and the title's own settlement date, used when none of the
// three receipt tables has a row for it. UNION ALL matches columns by position and takes their
// names from the first branch, which is why that one casts its NULLs to a type. A new column must
// be added to every branch at the same position.
constexpr const char* kBaixas = "SELECT /*PRG #4050*/ X.*, " KALDO_RECEBIDO R"( VALOR_RECEBIDO
  FROM (
SELECT RT.SEQUENCIAL_TITULO_RECEBER, RT.DATA, RT.USUARIO, RT.DATA_CRIACAO, TB.TIPO TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA,
       MB.CODIGO_ESPECIE_MOVIMENTO ESPECIE, COALESCE(MB.DOCUMENTO, '0') DOCUMENTO, COALESCE(MB.DATA, RT.DATA) DATA_LIQUIDACAO,
       CC.CODIGO_BANCO BANCO, CC.CODIGO_AGENCIA AGENCIA, COALESCE(CC.NUMERO_CONTA, '0') CONTA,
       RT.VALOR_BRUTO VALOR, COALESCE(RT.ACRESCIMO1, 0) + COALESCE(RT.ACRESCIMO2, 0) ACRESCIMOS,
       COALESCE(RT.DESCONTO1, 0) + COALESCE(RT.DESCONTO2, 0) DESCONTOS, RT.VALOR_LIQUIDO,
       KALDO_FIN_PKG_TITULO_RECEBER.CODIGO_TRANSACAO(RT.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO, IM.CIFRA,
       RT.VALOR_COTACAO, CAST(NULL AS varchar) NUMERO_COMPROVANTE_RETENCAO, CAST(NULL AS timestamp) DATA_PAGAMENTO,
       CAST(NULL AS varchar) NUMERO_FATURA, CAST(NULL AS varchar) OBSERVACAO, 'Aprovação' SITUACAO
  FROM KALDO_FIN.RECEBIMENTO_TITULO RT
  LEFT JOIN KALDO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RT.CODIGO_TIPO_BAIXA
  LEFT JOIN KALDO_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = RT.SEQUENCIAL_MOVIMENTO_BANCARIO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KALDO_FIN.INDICE IM ON IM.CODIGO_INDICE = RT.MOEDA_RECEBIMENTO
 WHERE RT.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT RC.SEQUENCIAL_TITULO_RECEBER, RC.DATA, RC.USUARIO, RC.DATA_CRIACAO, TB.TIPO, TB.DESCRICAO, 'PRE', CP.NUMERO_CHEQUE, NULL,
       CP.CODIGO_BANCO, CP.CODIGO_AGENCIA, CP.NUMERO_CONTA, RC.VALOR_BRUTO, COALESCE(RC.ACRESCIMO1, 0) + COALESCE(RC.ACRESCIMO2, 0),
       COALESCE(RC.DESCONTO1, 0) + COALESCE(RC.DESCONTO2, 0), RC.VALOR_LIQUIDO,
       (SELECT TT.ID_TRANSACAO_LIQUIDACAO FROM KALDO_FIN.TRANSACAO_BAIXAS_EFETUADAS TE
          JOIN KALDO_FIN.TRANSACAO_TIPO_BAIXA TT ON TT.ID_TRANSACAO_TIPO_BAIXA = TE.ID_TRANSACAO_TIPO_BAIXA
         WHERE TE.SEQUENCIAL_CHEQUE_PRE = CP.SEQUENCIAL_CHEQUE_PRE ORDER BY TT.ID_TRANSACAO_TIPO_BAIXA LIMIT 1),
       IM.CIFRA, RC.VALOR_COTACAO, NULL, NULL, NULL, NULL, 'Aprovação'
  FROM KALDO_FIN.RECEBIMENTO_TITULO_CHEQUE RC
  JOIN KALDO_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = RC.ID_RECEBIMENTO_TITULO_CHEQUE
  JOIN KALDO_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE
  LEFT JOIN KALDO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RC.CODIGO_TIPO_BAIXA
  LEFT JOIN KALDO_FIN.INDICE IM ON IM.CODIGO_INDICE = RC.MOEDA_RECEBIMENTO
 WHERE RC.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT RF.SEQUENCIAL_TITULO_RECEBER, RF.DATA, RF.USUARIO, RF.DATA_CRIACAO, TB.TIPO, TB.DESCRICAO, 'FAT', T.NUMERO_TITULO, NULL, 0, NULL, '0',
       RF.VALOR_BRUTO, COALESCE(RF.ACRESCIMO1, 0) + COALESCE(RF.ACRESCIMO2, 0), COALESCE(RF.DESCONTO1, 0) + COALESCE(RF.DESCONTO2, 0),
       RF.VALOR_LIQUIDO, KALDO_FIN_PKG_TITULO_RECEBER.CODIGO_TRANSACAO(RF.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),
       (SELECT I.CIFRA FROM KALDO_FIN.INDICE I
         WHERE I.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2 THEN CFG.MOEDA_ESTRANGEIRA2
                                      WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN CFG.MOEDA_ESTRANGEIRA1
                                      ELSE CFG.MOEDA_NACIONAL END),
       RF.VALOR_COTACAO, RF.NUMERO_COMPROVANTE_RETENCAO, RF.DATA_PAGAMENTO, RF.NUMERO_FATURA, substr(RF.OBSERVACAO, 1, 240), 'Aprovação'
  FROM KALDO_FIN.RECEBIMENTO_FATURA RF
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KALDO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA
  LEFT JOIN (SELECT MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1, MOEDA_ESTRANGEIRA2 FROM KALDO.CONFIG_KALDO LIMIT 1) CFG ON TRUE
 WHERE RF.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT RF.SEQUENCIAL_TITULO_RECEBER, RF.DATA, RF.USUARIO, RF.DATA_CRIACAO, TB.TIPO, TB.DESCRICAO, 'FAT', T.NUMERO_TITULO, NULL, 0, NULL, '0',
       RF.VALOR_BRUTO, COALESCE(RF.ACRESCIMO1, 0) + COALESCE(RF.ACRESCIMO2, 0), COALESCE(RF.DESCONTO1, 0) + COALESCE(RF.DESCONTO2, 0),
       RF.VALOR_LIQUIDO, KALDO_FIN_PKG_TITULO_RECEBER.CODIGO_TRANSACAO(RF.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),
       (SELECT I.CIFRA FROM KALDO_FIN.INDICE I
         WHERE I.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2 THEN CFG.MOEDA_ESTRANGEIRA2
                                      WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN CFG.MOEDA_ESTRANGEIRA1
                                      ELSE CFG.MOEDA_NACIONAL END),
       RF.VALOR_COTACAO, RF.NUMERO_COMPROVANTE_RETENCAO, RF.DATA_PAGAMENTO, RF.NUMERO_FATURA, substr(RF.OBSERVACAO, 1, 240),
       'Aguardando Aprovação'
  FROM KALDO_GER.RECEBIMENTO_FATURA_WF RF
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KALDO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA
  LEFT JOIN (SELECT MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1, MOEDA_ESTRANGEIRA2 FROM KALDO.CONFIG_KALDO LIMIT 1) CFG ON TRUE
 WHERE RF.SEQUENCIAL_TITULO_RECEBER = :sequencial AND RF.SITUACAO = 'P'
UNION ALL
SELECT T.SEQUENCIAL_TITULO_RECEBER, T.DATA_BAIXA, T.USUARIO_BAIXA, NULL, 'BAI', NULL, 'BAI', T.NUMERO_TITULO, NULL, 0, NULL, '0',
       T.VALOR, 0, 0, T.VALOR_RECEBIDO, KALDO_FIN_PKG_TITULO_RECEBER.CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, 'BAI'),
       (SELECT I.CIFRA FROM KALDO_FIN.INDICE I WHERE I.CODIGO_INDICE = T.CODIGO_INDICE), 0, NULL, NULL, NULL, NULL, 'Aprovação'
  FROM KALDO_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial AND T.DATA_BAIXA IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM KALDO_FIN.RECEBIMENTO_FATURA R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM KALDO_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM KALDO_FIN.RECEBIMENTO_TITULO_CHEQUE R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
       ) X
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = X.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN (SELECT CONTROLA_LUCRO_PERDA FROM KALDO.CONFIG_KALDO LIMIT 1) CFG ON TRUE
 ORDER BY X.DATA, X.BANCO)";
#undef KALDO_RECEBIDO

// Its CHAVE is set by the record link built in CriaAbasInformacao, not by the editor's show, so
// the rows follow the browse's current title.
constexpr const char* kHistCancelamento = R"(SELECT /*PRG #4050*/ V.SEQUENCIAL_TITULO_RECEBER, V.DATA_CANCELAMENTO, V.USUARIO, V.DATA_BAIXA, V.VALOR
  FROM KALDO_FIN.V_CANCELAMENTO_TIT_RECEBER V
 WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY V.DATA_CANCELAMENTO)";
// The receipt currencies: the configuration's switch and the currencies of the
// first and second bank settlements not in the national currency.
constexpr const char* kConfigKaldo = R"(SELECT /*PRG #4050*/ COALESCE(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,
       (SELECT R.MOEDA_RECEBIMENTO FROM KALDO_FIN.RECEBIMENTO_TITULO R
         WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND R.MOEDA_RECEBIMENTO IS DISTINCT FROM C.MOEDA_NACIONAL
         ORDER BY R.SEQUENCIAL_MOVIMENTO_BANCARIO LIMIT 1) MOEDA_INTERNACIONAL1,
       (SELECT R.MOEDA_RECEBIMENTO FROM KALDO_FIN.RECEBIMENTO_TITULO R
         WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND R.MOEDA_RECEBIMENTO IS DISTINCT FROM C.MOEDA_NACIONAL
         ORDER BY R.SEQUENCIAL_MOVIMENTO_BANCARIO OFFSET 1 LIMIT 1) MOEDA_INTERNACIONAL2
  FROM KALDO.CONFIG_KALDO C LIMIT 1)";
// The receipt summary: four parts (bank, cheque, invoices with and without an
// exchange movement), grouped by the configuration's switch.
constexpr const char* kResumo = R"(WITH /*PRG #4050*/ CFG AS (
  SELECT C.MOEDA_NACIONAL MN, C.MOEDA_ESTRANGEIRA1 ME1, C.MOEDA_ESTRANGEIRA2 ME2,
         COALESCE(C.CONTA_MOEDA_INTERNACIONAL, 0) CMI FROM KALDO.CONFIG_KALDO C LIMIT 1),
 P AS (
  SELECT CASE WHEN R.MOEDA_RECEBIMENTO = CFG.MN THEN R.VALOR_LIQUIDO END N,
         CASE WHEN R.MOEDA_RECEBIMENTO = CFG.ME1 THEN R.VALOR_LIQUIDO END E1,
         CASE WHEN R.MOEDA_RECEBIMENTO = CFG.ME2 THEN R.VALOR_LIQUIDO END E2,
         CASE WHEN R.MOEDA_RECEBIMENTO = CAST(:MOEDA1 AS numeric) THEN R.VALOR_LIQUIDO END I1,
         CASE WHEN R.MOEDA_RECEBIMENTO = CAST(:MOEDA2 AS numeric) THEN R.VALOR_LIQUIDO END I2,
         CASE WHEN R.MOEDA_RECEBIMENTO = CFG.MN THEN R.VALOR_LIQUIDO END D
    FROM KALDO_FIN.RECEBIMENTO_TITULO R, CFG WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE
  UNION ALL
  SELECT CASE WHEN R.MOEDA_RECEBIMENTO IS DISTINCT FROM CFG.ME1 AND R.MOEDA_RECEBIMENTO IS DISTINCT FROM CFG.ME2 THEN R.VALOR_LIQUIDO END,
         CASE WHEN R.MOEDA_RECEBIMENTO = CFG.ME1 THEN R.VALOR_LIQUIDO END,
         CASE WHEN R.MOEDA_RECEBIMENTO = CFG.ME2 THEN R.VALOR_LIQUIDO END, 0, 0,
         CASE WHEN R.MOEDA_RECEBIMENTO IS DISTINCT FROM CFG.ME1 AND R.MOEDA_RECEBIMENTO IS DISTINCT FROM CFG.ME2 THEN R.VALOR_LIQUIDO END
    FROM KALDO_FIN.RECEBIMENTO_TITULO_CHEQUE R, CFG WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE
  UNION ALL
  SELECT CASE WHEN T.CODIGO_INDICE IS DISTINCT FROM CFG.MN THEN M.CONVERTIDO
              WHEN T.CODIGO_INDICE IS DISTINCT FROM CFG.ME1 AND T.CODIGO_INDICE IS DISTINCT FROM CFG.ME2 THEN F.VALOR_LIQUIDO END,
         CASE WHEN T.CODIGO_INDICE = CFG.ME1 THEN F.VALOR_LIQUIDO END,
         CASE WHEN T.CODIGO_INDICE = CFG.ME2 THEN F.VALOR_LIQUIDO END, 0, 0,
         CASE WHEN T.CODIGO_INDICE IN (CFG.ME1, CFG.ME2) THEN NULL
              WHEN COALESCE(T.CODIGO_INDICE, 1) = 1 THEN F.VALOR_LIQUIDO ELSE M.VALOR END
    FROM KALDO_FIN.RECEBIMENTO_FATURA F
    JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER
    JOIN (SELECT MC.ID_RECEBIMENTO_FATURA, sum(MC.VALOR) VALOR, sum(round(MC.VALOR * MC.TAXA_CONVERSAO, 2)) CONVERTIDO
            FROM KALDO_FIN.MOVIMENTO_CONTRATO_CAMBIO MC GROUP BY MC.ID_RECEBIMENTO_FATURA) M
      ON M.ID_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA, CFG
   WHERE F.SEQUENCIAL_TITULO_RECEBER = :CHAVE
  UNION ALL
  SELECT CASE WHEN T.CODIGO_INDICE IS DISTINCT FROM CFG.ME1 AND T.CODIGO_INDICE IS DISTINCT FROM CFG.ME2 THEN F.VALOR_LIQUIDO END,
         CASE WHEN T.CODIGO_INDICE = CFG.ME1 THEN F.VALOR_LIQUIDO END,
         CASE WHEN T.CODIGO_INDICE = CFG.ME2 THEN F.VALOR_LIQUIDO END, 0, 0,
         CASE WHEN COALESCE(T.CODIGO_INDICE, 1) = 1 THEN F.VALOR_LIQUIDO ELSE F.VALOR_LIQUIDO / NULLIF(F.VALOR_COTACAO, 0) END
    FROM KALDO_FIN.RECEBIMENTO_FATURA F
    JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER, CFG
   WHERE F.SEQUENCIAL_TITULO_RECEBER = :CHAVE
     AND NOT EXISTS (SELECT 1 FROM KALDO_FIN.MOVIMENTO_CONTRATO_CAMBIO MC WHERE MC.ID_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA))
SELECT CFG.CMI CONTA_MOEDA_INTERNACIONAL, COALESCE(sum(P.N), 0) VALOR_LIQUIDO_N,
       CASE WHEN CFG.CMI = 0 THEN COALESCE(NULLIF(COALESCE(sum(P.E1), 0), 0), sum(P.I1), 0) ELSE COALESCE(sum(P.I1), 0) END VALOR_LIQUIDO_E1,
       CASE WHEN CFG.CMI = 0 THEN COALESCE(NULLIF(COALESCE(sum(P.E2), 0), 0), sum(P.I2), 0) ELSE COALESCE(sum(P.I2), 0) END VALOR_LIQUIDO_E2,
       COALESCE(sum(P.D), 0) VALOR_LIQUIDO_DOLAR
  FROM CFG LEFT JOIN P ON TRUE
 GROUP BY CFG.CMI)";
// The profit-and-loss index look-up lists the indices.
constexpr const char* kIndices = "SELECT /*PRG #4050*/ I.CODIGO_INDICE, I.DESCRICAO FROM KALDO_FIN.INDICE I ORDER BY I.CODIGO_INDICE";

// The conversions the title took part in, as an origin or a destination; the
// list ends on the latest conversion.
constexpr const char* kConversoes = R"(SELECT /*PRG #4050*/ X.SEQUENCIAL_CONVERSAO
  FROM (SELECT I.SEQUENCIAL_CONVERSAO FROM KALDO_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_TITULO_ORIGEM = :CHAVE
        UNION
        SELECT I.SEQUENCIAL_CONVERSAO FROM KALDO_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_TITULO_DESTINO = :CHAVE) X
 ORDER BY X.SEQUENCIAL_CONVERSAO)";
// The conversions come from the rows stored under key 50, not from a parameter, so AbreConversoes
// must refill that key before opening this query; otherwise it lists the origins of whichever
// title filled it last. One row comes back per conversion item, ordered by conversion and then by
// item.
constexpr const char* kOrigens = R"(SELECT /*PRG #4050*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, IX.DESCRICAO DESCRICAO_INDICE,
       E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM KALDO_FIN.ITEM_CONVERSAO_RECEBER I
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM
  LEFT JOIN KALDO_FIN.INDICE IX ON IX.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN KALDO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE I.SEQUENCIAL_CONVERSAO IN (SELECT C.NUMERO FROM KALDO.CLAUSULA_IN C WHERE C.CHAVE = 50)
 ORDER BY I.SEQUENCIAL_CONVERSAO, I.SEQUENCIAL_ITEM_CONVERSAO)";
// Only one conversion is listed, the one passed as parameter. A null parameter matches nothing,
// which AbreConversoes uses to empty the list for a title without conversions.
constexpr const char* kDestinos = R"(SELECT /*PRG #4050*/ T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER,
       T.DESCRICAO_INDICE, T.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM KALDO_FIN.ITEM_CONVERSAO_RECEBER I
  JOIN KALDO_FIN.V_TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO
 WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO
 ORDER BY I.SEQUENCIAL_ITEM_CONVERSAO)";
// The agent is left-joined, so an entry whose agent has no row in REPRESENTANTE still appears,
// with an empty name. The entry's id ends the ordering so that entries created at the same moment
// keep a fixed order.
constexpr const char* kComissoes = R"(SELECT /*PRG #4050*/ V.ID_CONTA_CORRENTE_AGENTE, V.CODIGO_EMPRESA, V.DATA_CRIACAO, V.DATA_LIBERACAO,
       V.STATUS, V.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL, V.SEQUENCIAL_ESPECIE_COMISSAO, V.DESCRICAO_ESPECIE_COMISSAO,
       V.DOCUMENTO, V.VALOR_BASE, V.ALIQUOTA_COMISSAO, V.VALOR_COMISSAO, V.ID_TIPO_COMISSAO, V.DESCRICAO_TIPO_COMISSAO,
       V.OPERACAO, V.SEQUENCIAL_PEDIDO, V.CODIGO_INSTRUCAO_COBRANCA, V.DESCRICAO_INSTRUCAO, V.SEQUENCIAL_TITULO_PAGAR,
       V.DATA_EMISSAO_TITULO_PAGAR, V.DATA_VENCIMENTO_TITULO_PAGAR
  FROM KALDO_FIN.V_TITULO_CONTA_CORRENTE_AGENTE V
  LEFT JOIN KALDO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = V.CODIGO_REPRESENTANTE
 WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY V.DATA_CRIACAO, V.ID_CONTA_CORRENTE_AGENTE)";
// The other destination titles of the conversions this title is an origin of,
// when the conversion's settlement kind moves the commission.
constexpr const char* kComissaoTransferida = R"(SELECT /*PRG #4050*/ DISTINCT T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER
  FROM KALDO_FIN.ITEM_CONVERSAO_RECEBER O
  JOIN KALDO_FIN.CONVERSAO_TITULO_RECEBER C ON C.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO
  JOIN KALDO_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = C.CODIGO_TIPO_BAIXA AND B.GERAR_ESTORNO_COMISSAO = 2
  JOIN KALDO_FIN.ITEM_CONVERSAO_RECEBER D ON D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO
 WHERE O.SEQUENCIAL_TITULO_ORIGEM = :CHAVE
   AND D.SEQUENCIAL_TITULO_DESTINO <> :CHAVE
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER)";

// The title's bordero, only while its current portfolio exists; texts built
// with concat so a missing part reads as empty.
constexpr const char* kBordero = R"(SELECT /*PRG #4050*/ B.SEQUENCIAL_BORDERO, B.DATA, concat(CA.CARTEIRA, ' ', C.DESCRICAO) CARTEIRA,
       (SELECT count(*) FROM KALDO_FIN.TITULO_RECEBER X WHERE X.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) QTD_TITULOS,
       B.TAXA, B.CUSTO_REGISTRO, concat(B.CODIGO_FACTORING, ' ', F.RAZAO_SOCIAL) FACTORING,
       concat(B.CODIGO_BANCO, ' ', BC.NOME) NOME_BANCO,
       CASE WHEN CC.CODIGO_AGENCIA IS NULL THEN '' ELSE concat('Agência: ', CC.CODIGO_AGENCIA, ' ', CC.NOME) END CONTA_CORRENTE,
       CASE WHEN P.ID_PRODUTO_FINANCEIRO IS NULL THEN '' ELSE concat(P.ID_PRODUTO_FINANCEIRO, ' - ', P.DESCRICAO) END PRODUTO_FINANCEIRO,
       0 VALOR_TAXA_BANCO, COALESCE(B.VALOR_BRUTO, 0) VALOR_BRUTO, COALESCE(B.VALOR_JUROS, 0) VALOR_JUROS,
       COALESCE(B.VALOR_TARIFA, 0) VALOR_TARIFA, COALESCE(B.RECOMPRA, 0) RECOMPRA, COALESCE(B.OUTRAS_TAXAS, 0) OUTRAS_TAXAS,
       COALESCE(B.VALOR_LIQUIDO, 0) VALOR_LIQUIDO, B.CODIGO_BANCO, B.CODIGO_FACTORING, B.CODIGO_EMPRESA_COLIGADA,
       B.CODIGO_EMPRESA, B.CODIGO_REPRESENTANTE, B.SEQUENCIAL_AGENCIA
  FROM KALDO_FIN.BORDERO B
  JOIN KALDO_FIN.CARTEIRA_ATUAL CA ON CA.SEQUENCIAL_TITULO_RECEBER = :CHAVE
  JOIN KALDO_FIN.CARTEIRA C ON C.CODIGO_BANCO = CA.CODIGO_BANCO AND C.CARTEIRA = CA.CARTEIRA
  LEFT JOIN KALDO_FIN.FACTORING F ON F.CODIGO_FACTORING = B.CODIGO_FACTORING
  LEFT JOIN KALDO_FIN.BANCO BC ON BC.CODIGO_BANCO = B.CODIGO_BANCO
  LEFT JOIN KALDO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_AGENCIA
  LEFT JOIN KALDO_FIN.PRODUTO_FINANCEIRO P ON P.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO
 WHERE B.SEQUENCIAL_BORDERO = :SEQUENCIAL_BORDERO)";

// The inner query finds the notice items of kind 'B' that cover the title, and the outer one lists
// every title of those items, including the one being edited. If item 7 covers titles 10, 11 and
// 12, opening title 11 lists all three. Items of another kind contribute nothing.
constexpr const char* kOrigemSerasa = R"(SELECT /*PRG #4050*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, IX.DESCRICAO DESCRICAO_INDICE,
       E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM KALDO_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D
  JOIN KALDO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KALDO_FIN.INDICE IX ON IX.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN KALDO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE D.ID_SERASA_PEFIN_ITEM IN (SELECT D2.ID_SERASA_PEFIN_ITEM
                                    FROM KALDO_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D2
                                    JOIN KALDO_FIN.SERASA_PEFIN_ITEM I ON I.ID_SERASA_PEFIN_ITEM = D2.ID_SERASA_PEFIN_ITEM
                                   WHERE D2.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND I.INDICADOR_TIPO_COMUNICADO = 'B')
 ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER)";

// Joins a query to the three statements that store its changes. The update object is created under
// the same owner as the query, and the caller keeps the returned pointer in a member.
TUpdateSQL* Atualizacao(TComponent* dono, const char* nome, TQuery* q, const char* ins, const char* mod, const char* del) {
    auto* u = Make<TUpdateSQL>(dono, QString::fromLatin1(nome));
    u->InsertSQL().SetText(QString::fromUtf8(ins));
    u->ModifySQL().SetText(QString::fromUtf8(mod));
    u->DeleteSQL().SetText(QString::fromUtf8(del));
    // With cached updates, Post and Delete change only the local rows. The statements run at
    // ApplyUpdates, and CommitUpdates then clears the record of pending changes, so each place
    // that stores remarks calls the two in that order. Without the second call the same changes
    // would still count as pending.
    q->SetCachedUpdates(true);
    q->SetUpdateObject(u);
    return u;
}

// One summary row: a caption and its value, right-aligned.
struct LinhaResumo {
    TLabel* rotulo;
    TDBText* valor;
};
// The control names are "lb" and "db" followed by nome, so nome must be unique among the editor's
// components. The value is 100 wide and starts at largura - 106, which leaves a 6-pixel margin: in
// a 300-pixel panel it runs from 194 to 294. LayoutResumo repeats the 106 when it widens the
// panel, so the two must change together.
LinhaResumo Linha(TComponent* dono, TWinControl* pai, const QString& nome, const char* rotulo, TDataSource* ds, const char* campo,
                  int top, int largura) {
    TLabel* l = Make<TLabel>(dono, pai, QStringLiteral("lb") + nome, {6, top, 110, 13});
    l->SetCaption(QString::fromUtf8(rotulo));
    TDBText* v = Make<TDBText>(dono, pai, QStringLiteral("db") + nome, {largura - 106, top, 100, 13});
    v->SetDataSource(ds);
    v->SetDataField(QString::fromLatin1(campo));
    v->SetAlignment(taRightJustify);
    return {l, v};
}

// Builds a grid that fills what the other aligned controls of its parent leave free. Each tuple is
// field name, caption and width, and the columns appear in the order given. The grid is left
// editable; callers that only display data call SetReadOnly themselves.
TDBGrid* Grade(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds,
               std::initializer_list<std::tuple<const char*, const char*, int>> colunas) {
    auto* g = Make<TDBGrid>(dono, pai, QString::fromLatin1(nome));
    g->SetAlign(alClient);
    g->SetDataSource(ds);
    for (const auto& [campo, titulo, largura] : colunas) {
        TColumn* c = g->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }
    return g;
}

// The three buttons are handed back through the reference parameters, so the caller's members
// point at them when this returns. Click handlers are not attached here.
TPanel* Barra(TComponent* dono, TWinControl* pai, const char* nome, TSpeedButton*& add, TSpeedButton*& mod,
              TSpeedButton*& del, const char* prefixo) {
    auto* barra = Make<TPanel>(dono, pai, QString::fromLatin1(nome), {0, 0, 772, 31});
    barra->SetAlign(alTop);
    barra->SetCaption(QString());
    int left = 4;
    // The tuples hold the addresses of the reference parameters, so the assignment through b
    // writes into the caller's members and not into a copy. The name puts the action first and the
    // list second, as in b_add_observacao, although the list part arrives in the parameter called
    // prefixo.
    for (auto [b, texto, sufixo] : {std::tuple{&add, "Adiciona", "add"}, std::tuple{&mod, "Modifica", "mod"},
                                    std::tuple{&del, "Exclui", "del"}}) {
        *b = Make<TSpeedButton>(dono, barra, QStringLiteral("b_%1_%2").arg(QString::fromLatin1(sufixo), QString::fromLatin1(prefixo)),
                                {left, 3, 80, 25});
        (*b)->SetCaption(QString::fromUtf8(texto));
        (*b)->SetFlat(true);
        // The buttons are 80 wide with a gap of 2, so they start at 4, 86 and 168.
        left += 82;
    }
    return barra;
}

// Accepts a null dataset and answers false for it. It is used to decide whether a Post is due,
// since posting a dataset that is not in edit or insert state raises an error.
bool Editando(TDataSet* t) { return t && (t->State() == dsEdit || t->State() == dsInsert); }
// FieldByName raises when the column does not exist, so a misspelled name shows at once. Where a
// missing column should just be passed over, as when display formats are set, the code uses
// FindField, which returns null.
TField* F(TDataSet* t, const char* c) { return t->FieldByName(QString::fromLatin1(c)); }

} // namespace

// Fills the pages held in AbasFuturas, wires their queries and installs the hooks that the show
// and the tab change call. Pages are taken by fixed index, 2 to 10, and at() throws if the list is
// shorter, so the indices must follow the order in which the pages were created. PageControl1 and
// DSQ_Titulo_Receber must exist beforehand, and a hook already placed in AbreListasInformacao has
// to be set before this runs, because it is wrapped at the end.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbasInformacao() {
    // ---- remarks
    tsObservacoes = AbasFuturas.at(7);
    // This page is not made visible here, unlike the comments page. The list step of the show
    // decides it from the cooperative code in the configuration.
    tsObservacoes->SetName(QStringLiteral("tsObservacoes"));
    Q_Observacao = ConsultaNomeada(this, "Q_Observacao", kObservacoes);
    Upd_Observacao = Atualizacao(this, "Upd_Observacao", Q_Observacao, kInsereObservacao, kAlteraObservacao, kExcluiObservacao);
    Ds_Observacao = Make<TDataSource>(this, QStringLiteral("Ds_Observacao"));
    Ds_Observacao->SetDataSet(Q_Observacao);
    Barra(this, tsObservacoes, "Panel_Observacao", b_add_observacao, b_mod_observacao, b_del_observacao, "observacao");
    // This grid is not set read-only, because remarks are typed straight into it; the buttons only
    // insert a row or start an edit and then move the focus here.
    DBGridObservacao = Grade(this, tsObservacoes, "DBGridObservacao", Ds_Observacao,
                             {{"DIA", "Dia", 80}, {"N_NOTA", "Nota Nº", 100}, {"SERIE", "Série", 60}, {"VALOR", "Valor", 100}});
    DBGridObservacao->OnTitleClick = [](TColumn* c) { OrdenaConsultaPorColuna(c->Grid(), c); };
    Q_Observacao->AfterInsert = [this](TDataSet* ds) {
        // The row needs its own key and the title's key before it is applied, since the insert
        // statement sends both. The title's key is read from the row being edited at this moment,
        // so that row must already carry its final key when a remark is added.
        F(ds, "ID_TITULO_RECEBER_OBSERVACAO")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_TITULO_RECEBER_OBSERVACAO")));
        F(ds, "SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat());
    };
    // A row without day or value is never kept.
    Q_Observacao->AfterPost = [](TDataSet* ds) {
        // Note number and series alone do not keep a row: a remark with note 123 and no value
        // disappears as soon as it is posted. Clearing the day of a remark that is already stored
        // has the same effect, and the next ApplyUpdates then deletes it from the table. The
        // dataset is back in browse state in AfterPost, so the deletion can be made here.
        if (F(ds, "DIA")->IsNull() || F(ds, "VALOR")->IsNull()) ds->Delete();
    };
    b_add_observacao->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_add_observacaoClick);
    b_mod_observacao->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_mod_observacaoClick);
    b_del_observacao->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_del_observacaoClick);
    // Called by the editor's save through the hook. It sends the cached remarks to the database
    // but does not commit the transaction, unlike the delete button, which does so outside a
    // return.
    GravaObservacoes = [this] {
        // The list is opened by the show's list step. Before that there is nothing to store, and
        // the calls below need an open query.
        if (!Q_Observacao->Active()) return;
        // A row still being typed in the grid is not yet among the cached changes, so without this
        // Post its text would be left out of ApplyUpdates. The Post also runs the check that drops
        // rows without day or value.
        if (Editando(Q_Observacao)) Q_Observacao->Post();
        Q_Observacao->ApplyUpdates();
        Q_Observacao->CommitUpdates();
    };

    // ---- comments
    tsComentarios = AbasFuturas.at(8);
    tsComentarios->SetName(QStringLiteral("tsComentarios"));
    tsComentarios->SetTabVisible(true);
    Q_Comentario = ConsultaNomeada(this, "Q_Comentario", kComentarios);
    Upd_Comentario = Atualizacao(this, "Upd_Comentario", Q_Comentario, kInsereComentario, kAlteraComentario, kExcluiComentario);
    Ds_Comentario = Make<TDataSource>(this, QStringLiteral("Ds_Comentario"));
    Ds_Comentario->SetDataSet(Q_Comentario);
    Barra(this, tsComentarios, "Panel_Comentario", b_add_comentario, b_mod_comentario, b_del_comentario, "comentario");
    DBGridComentario = Grade(this, tsComentarios, "DBGridComentario", Ds_Comentario,
                             {{"DATA_OCORRENCIA", "Data", 110}, {"COMENTARIO_RESUMO", "Comentário", 380},
                              {"DATA_PROX_OCORRENCIA", "Próx. Acompanhamento", 130}, {"USUARIO", "Usuário", 100}});
    DBGridComentario->SetReadOnly(true);
    // A double click takes the same path as "Modifica", including the check that the current user
    // wrote the comment.
    DBGridComentario->OnDblClick = [this](TObject* s) {
        if (!Q_Comentario->IsEmpty()) b_mod_comentarioClick(s);
    };
    Q_Comentario->AfterInsert = [this](TDataSet* ds) {
        F(ds, "ID_COMENTARIO_TITULO_RECEBER")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
        // The occurrence date and the author are stamped at insertion, along with the keys. The
        // author stamp is what the modify and delete buttons later compare with the current user,
        // so it must come from UsuarioAtual in the same form.
        F(ds, "DATA_OCORRENCIA")->SetAsDateTime(Now());
        F(ds, "USUARIO")->SetAsString(UsuarioAtual());
        F(ds, "SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat());
    };
    // Opened only when a comment is about to be deleted, with the title's company and the current
    // user as parameters.
    QParametroVenda = ConsultaNomeada(this, "QParametroVenda", kParametroVenda);
    b_add_comentario->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_add_comentarioClick);
    b_mod_comentario->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_mod_comentarioClick);
    b_del_comentario->OnClick = Method(this, &TF_Titulo_Receber_Novo_Detalhe::b_del_comentarioClick);

    // ---- settlement history
    tsHistorico = AbasFuturas.at(3);
    tsHistorico->SetName(QStringLiteral("tsHistorico"));
    tsHistorico->SetTabVisible(true);
    // The receipt currencies and the receipt summary (reopened at every show; Q_Cotacao reads the summary).
    Q_ConfigKaldo = ConsultaNomeada(this, "Q_ConfigKaldo", kConfigKaldo);
    Q_Resumo = ConsultaNomeada(this, "Q_Resumo", kResumo);
    Q_Resumo->AfterOpen = [](TDataSet* ds) {
        // FindField gives null for a column that is not in the result, and dynamic_cast of a null
        // pointer, or of a field that is not numeric, is null too. A name in the list that does
        // not fit is skipped without an error.
        for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
            if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    DSQ_Resumo = Make<TDataSource>(this, QStringLiteral("DSQ_Resumo"));
    DSQ_Resumo->SetDataSet(Q_Resumo);
    // VALOR_RECEBIDO repeats one total on each row, so it must not be summed over the list. With
    // 100 received by bank, 25 by cheque and 50 on an invoice, each row shows 175. The invoice
    // part counts when CONTROLA_LUCRO_PERDA is not zero or the settlement kind is 'D' or 'F';
    // otherwise the same title shows 125. Receipts still awaiting approval are listed but are not
    // part of the total.
    Q_Baixa = ConsultaNomeada(this, "Q_Baixa", kBaixas);
    Q_Baixa->BeforeOpen = [this](TDataSet*) {
        // The key is bound when the query opens, so a caller only has to close and reopen it to
        // get the current title. The other title queries built here leave their CHAVE parameter to
        // the code that opens them.
        Q_Baixa->ParamByName(QStringLiteral("sequencial")).SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat());
    };
    Q_Baixa->AfterOpen = [](TDataSet* ds) {
        for (const char* c : {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_COTACAO", "VALOR_RECEBIDO"})
            if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(c))))
                f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    DSQ_Baixa = Make<TDataSource>(this, QStringLiteral("DSQ_Baixa"));
    DSQ_Baixa->SetDataSet(Q_Baixa);
    DBGrid1 = Grade(this, tsHistorico, "DBGrid1", DSQ_Baixa,
                    {{"DATA", "Recebimento", 80}, {"DATA_LIQUIDACAO", "Crédito Conta", 80}, {"TIPO_BAIXA", "Tipo Baixa", 60},
                     {"DESCRICAO_BAIXA", "Descrição", 120}, {"ESPECIE", "Espécie", 50}, {"DOCUMENTO", "Documento", 80},
                     {"BANCO", "Banco", 45}, {"AGENCIA", "Agência", 50}, {"CONTA", "Conta", 60}, {"SITUACAO", "Situação", 120},
                     {"ID_TRANSACAO_LIQUIDACAO", "Código Transação", 100}, {"CIFRA", "Moeda", 45}, {"VALOR", "Valor", 80},
                     {"ACRESCIMOS", "Acréscimos", 70}, {"DESCONTOS", "Descontos", 70}, {"VALOR_LIQUIDO", "Valor Líquido", 80},
                     {"VALOR_COTACAO", "Cotação", 60}, {"USUARIO", "Usuário", 80}, {"DATA_CRIACAO", "Data Criação", 110},
                     {"NUMERO_COMPROVANTE_RETENCAO", "Comprov. Retenção", 110}, {"DATA_PAGAMENTO", "Data Pagto", 80},
                     {"NUMERO_FATURA", "Fatura", 70}, {"OBSERVACAO", "Observação", 200}});
    DBGrid1->SetReadOnly(true);
    // The currency summary under the list (algorithm 2 lays it out at every show).
    pnlResumo = Make<TPanel>(this, tsHistorico, QStringLiteral("pnlResumo"), {0, 0, 760, 112});
    pnlResumo->SetAlign(alBottom);
    pnlResumo->SetCaption(QString());
    pnlResumoNacional = Make<TPanel>(this, pnlResumo, QStringLiteral("pnlResumoNacional"), {4, 4, 300, 104});
    pnlResumoNacional->SetCaption(QString());
    lbMoedaNacional = Make<TLabel>(this, pnlResumoNacional, QStringLiteral("lbMoedaNacional"), {6, 2, 200, 13});
    lbMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional"));
    {
        // The six rows are 14 pixels apart, from 17 to 87, which is also where LayoutResumo puts
        // them when all are visible. Original, updated and open amounts come from the title's row;
        // the three settled amounts come from Q_Resumo, so they are filled only after AbreResumo
        // has run.
        TDataSource* ds = DSQ_Titulo_Receber;
        const int w = 300;
        LinhaResumo r = Linha(this, pnlResumoNacional, QStringLiteral("Original"), "Original", ds, "VALOR_CONVERTIDO", 17, w);
        LinhaResumo a = Linha(this, pnlResumoNacional, QStringLiteral("Atualizado"), "Atualizado", ds, "VALOR_ATUALIZADO", 31, w);
        LinhaResumo n = Linha(this, pnlResumoNacional, QStringLiteral("LiquidadoN"), "Liquidado", DSQ_Resumo, "VALOR_LIQUIDO_N", 45, w);
        LinhaResumo e1 = Linha(this, pnlResumoNacional, QStringLiteral("LiquidadoE1"), "Liquidado", DSQ_Resumo, "VALOR_LIQUIDO_E1", 59, w);
        LinhaResumo e2 = Linha(this, pnlResumoNacional, QStringLiteral("LiquidadoE2"), "Liquidado", DSQ_Resumo, "VALOR_LIQUIDO_E2", 73, w);
        LinhaResumo ab = Linha(this, pnlResumoNacional, QStringLiteral("EmAberto"), "Em Aberto", ds, "VALOR_ABERTO", 87, w);
        // The struct is filled by position, so this list must follow the declaration: label and
        // then value, for original, updated, the three settled rows and open amount. Two swapped
        // pointers of the same type would compile and put an amount beside the wrong caption.
        ResumoNacional = {r.rotulo, r.valor, a.rotulo, a.valor, n.rotulo, n.valor, e1.rotulo, e1.valor, e2.rotulo, e2.valor, ab.rotulo, ab.valor};
    }
    // The three panels stand side by side with gaps of 4: 4 to 304, 308 to 508 and 512 to 756.
    // This one and the next fit only while the national panel is 300 wide; LayoutResumo hides both
    // when it widens that panel to 752, which ends at the same 756.
    pnlResumoCotacao = Make<TPanel>(this, pnlResumo, QStringLiteral("pnlResumoCotacao"), {308, 4, 200, 104});
    pnlResumoCotacao->SetCaption(QString());
    Make<TLabel>(this, pnlResumoCotacao, QStringLiteral("lbCotacaoResumo"), {6, 2, 150, 13})->SetCaption(QStringLiteral("Cotação"));
    Linha(this, pnlResumoCotacao, QStringLiteral("CotacaoHoje"), "Cotação Hoje", DSQ_Titulo_Receber, "COTACAO_HOJE", 17, 200);
    Linha(this, pnlResumoCotacao, QStringLiteral("ValorCambio"), "Câmbio", DSQ_Titulo_Receber, "VALOR_CAMBIO", 31, 200);
    pnlResumoEstrangeiro = Make<TPanel>(this, pnlResumo, QStringLiteral("pnlResumoEstrangeiro"), {512, 4, 244, 104});
    pnlResumoEstrangeiro->SetCaption(QString());
    lbMoedaEstrangeira = Make<TLabel>(this, pnlResumoEstrangeiro, QStringLiteral("lbMoedaEstrangeira"), {6, 2, 150, 13});
    Linha(this, pnlResumoEstrangeiro, QStringLiteral("OriginalDolar"), "Original", DSQ_Titulo_Receber, "VALOR_TOTAL_CONVERTIDO", 17, 244);
    Linha(this, pnlResumoEstrangeiro, QStringLiteral("AtualizadoDolar"), "Atualizado", DSQ_Titulo_Receber, "VALOR_ATUALIZADO_DOLAR", 31, 244);
    Linha(this, pnlResumoEstrangeiro, QStringLiteral("LiquidadoDolar"), "Liquidado", DSQ_Resumo, "VALOR_LIQUIDO_DOLAR", 45, 244);
    Linha(this, pnlResumoEstrangeiro, QStringLiteral("EmAbertoDolar"), "Em Aberto", DSQ_Titulo_Receber, "VALOR_ABERTO_DOLAR", 59, 244);
    // Laying out is kept apart from opening the data because the show calls the two at different
    // steps. LayoutResumo reads Q_ConfigKaldo, which AbreResumo opens, so the list step must come
    // first.
    AjustaResumoMoedas = [this] { LayoutResumo(); };
    DBGrid1->OnTitleClick = [](TColumn* c) { OrdenaConsultaPorColuna(c->Grid(), c); };
    // Receipts awaiting approval are rows of Q_Baixa too, so a title with nothing but those
    // already answers true. A closed query answers false.
    PossuiRecebimentos = [this] { return Q_Baixa->Active() && !Q_Baixa->IsEmpty(); };

    // ---- cancelled settlements: opened with the record (the browse's AfterOpen), not by the editor
    tsHistCancelamento = AbasFuturas.at(10);
    tsHistCancelamento->SetName(QStringLiteral("tsHistCancelamento"));
    tsHistCancelamento->SetTabVisible(true);
    Q_HistCancelamentoBaixa = ConsultaNomeada(this, "Q_HistCancelamentoBaixa", kHistCancelamento);
    Q_HistCancelamentoBaixa->AfterOpen = [](TDataSet* ds) {
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QStringLiteral("VALOR")))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    DSQ_HistCancelamentoBaixa = Make<TDataSource>(this, QStringLiteral("DSQ_HistCancelamentoBaixa"));
    DSQ_HistCancelamentoBaixa->SetDataSet(Q_HistCancelamentoBaixa);
    DBGridHistCancelamento = Grade(this, tsHistCancelamento, "DBGridHistCancelamento", DSQ_HistCancelamentoBaixa,
                                   {{"SEQUENCIAL_TITULO_RECEBER", "Título", 60}, {"DATA_CANCELAMENTO", "Cancelamento", 120},
                                    {"USUARIO", "Usuário", 100}, {"DATA_BAIXA", "Baixa", 100}, {"VALOR", "Valor", 100}});
    // The index refers to the first entry of the column list just above, the title's key. Putting
    // another column in front of it would hide that one instead.
    DBGridHistCancelamento->Columns()->Items(0)->SetVisible(false);
    DBGridHistCancelamento->SetReadOnly(true);
    // Opened with the record: a master link on the browse's source reopens it when the
    // record's key changes (a scroll, a reopen), as a detail query would; the editor
    // does not open it again.
    if (TF_Titulo_Receber_Novo* browse = Browse()) {
        auto link = std::make_unique<RegistroLink>([this, browse] {
            TDataSet* t = browse->Q_Titulo_Receber;
            // A closed or empty browse has no key to read. The key is then taken as 0 and the list
            // is only closed, not reopened.
            const bool vazio = !t->Active() || t->IsEmpty();
            const double chave = vazio ? 0 : F(t, "CHAVE")->AsFloat();
            // Skips the notifications that change nothing. While a field of title 120 is edited,
            // the list is open, a row exists and the key is still 120, so it returns; moving to
            // title 121 reloads. The first half of the test covers a list whose open state no
            // longer matches the browse, and the initial key of -1 makes the first notification go
            // through.
            if (Q_HistCancelamentoBaixa->Active() == !vazio && chave == chaveCancelamentos) return;
            // The key is remembered before the reload. If Open fails, the list stays closed, the
            // state test above no longer matches for a browse with a row, and the next
            // notification tries again.
            chaveCancelamentos = chave;
            Q_HistCancelamentoBaixa->Close();
            if (vazio) return;
            Q_HistCancelamentoBaixa->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
            Q_HistCancelamentoBaixa->Open();
        });
        // Attached last, when the callback, the query and its data source all exist, since
        // attaching may already notify.
        link->SetDataSource(browse->DSQ_Titulo_Receber);
        // The member keeps the link alive after this block. Destroyed here with the local
        // variable, it would stop following the browse.
        LinkCancelamentos = std::move(link);
    }

    // ---- profit and loss
    tsLucroPerda = AbasFuturas.at(6);
    // Visibility is left to the list step of the show, which shows the page when
    // CONTROLA_LUCRO_PERDA is 1 and only then opens the index list used below.
    tsLucroPerda->SetName(QStringLiteral("tsLucroPerda"));
    Make<TLabel>(this, tsLucroPerda, QStringLiteral("LabelValorLucroPerda"), {8, 12, 100, 13})->SetCaption(QStringLiteral("Valor"));
    DBEditValorLucroPerda = Make<TDBEdit>(this, tsLucroPerda, QStringLiteral("DBEditValorLucroPerda"), {116, 8, 100, 21});
    DBEditValorLucroPerda->SetDataSource(DSQ_Titulo_Receber);
    DBEditValorLucroPerda->SetDataField(QStringLiteral("VALOR_LUCRO_PERDA"));
    Make<TLabel>(this, tsLucroPerda, QStringLiteral("LabelIndiceLucroPerda"), {8, 37, 100, 13})->SetCaption(QStringLiteral("Moeda"));
    Q_IndiceLucroPerda = ConsultaNomeada(this, "Q_IndiceLucroPerda", kIndices);
    DSQ_IndiceLucroPerda = Make<TDataSource>(this, QStringLiteral("DSQ_IndiceLucroPerda"));
    DSQ_IndiceLucroPerda->SetDataSet(Q_IndiceLucroPerda);
    DBLookupIndiceLucroPerda = Make<TDBLookupComboBox>(this, tsLucroPerda, QStringLiteral("DBLookupIndiceLucroPerda"), {116, 33, 180, 21});
    DBLookupIndiceLucroPerda->SetDataSource(DSQ_Titulo_Receber);
    DBLookupIndiceLucroPerda->SetDataField(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"));
    // The title's row stores the index code in CODIGO_INDICE_LUCRO_PERDA, while the box shows
    // DESCRICAO. The key field matches one to the other, so Q_IndiceLucroPerda must be open for a
    // description to appear.
    DBLookupIndiceLucroPerda->SetListSource(DSQ_IndiceLucroPerda);
    DBLookupIndiceLucroPerda->SetKeyField(QStringLiteral("CODIGO_INDICE"));
    DBLookupIndiceLucroPerda->SetListField(QStringLiteral("DESCRICAO"));
    Make<TLabel>(this, tsLucroPerda, QStringLiteral("LabelDataLucroPerda"), {8, 62, 100, 13})->SetCaption(QStringLiteral("Data"));
    DBDateLucroPerda = Make<TDBDateEdit>(this, tsLucroPerda, QStringLiteral("DBDateLucroPerda"), {116, 58, 100, 21});
    DBDateLucroPerda->SetDataSource(DSQ_Titulo_Receber);
    DBDateLucroPerda->SetDataField(QStringLiteral("DATA_LUCRO_PERDA"));

    // ---- bordero: display only; the tab shows only when the row exists
    tsNegociacao = AbasFuturas.at(2);
    tsNegociacao->SetName(QStringLiteral("tsNegociacao"));
    Q_Bordero = ConsultaNomeada(this, "Q_Bordero", kBordero);
    DSQ_Bordero = Make<TDataSource>(this, QStringLiteral("DSQ_Bordero"));
    DSQ_Bordero->SetDataSet(Q_Bordero);
    {
        // coluna and linha are cells of a two-column layout and not pixels: column 0 holds the
        // identifying texts, column 1 the amounts.
        struct Campo { const char* campo; const char* rotulo; int coluna, linha; };
        const Campo campos[] = {
            {"SEQUENCIAL_BORDERO", "Borderô", 0, 0}, {"DATA", "Data", 0, 1}, {"CARTEIRA", "Carteira", 0, 2},
            {"QTD_TITULOS", "Qtd. Títulos", 0, 3}, {"NOME_BANCO", "Banco", 0, 4}, {"CONTA_CORRENTE", "Conta Corrente", 0, 5},
            {"FACTORING", "Factoring", 0, 6}, {"PRODUTO_FINANCEIRO", "Produto Financeiro", 0, 7},
            {"TAXA", "Taxa", 1, 0}, {"CUSTO_REGISTRO", "Custo Registro", 1, 1}, {"VALOR_TAXA_BANCO", "Taxa Banco", 1, 2},
            {"VALOR_BRUTO", "Valor Bruto", 1, 3}, {"VALOR_JUROS", "Juros", 1, 4}, {"VALOR_TARIFA", "Tarifa", 1, 5},
            {"RECOMPRA", "Recompra", 1, 6}, {"OUTRAS_TAXAS", "Outras Taxas", 1, 7}, {"VALOR_LIQUIDO", "Valor Líquido", 1, 8}};
        for (const Campo& c : campos) {
            // Columns start at 8 and 428 and rows are 22 apart from 34. VALOR_LIQUIDO, at column 1
            // and row 8, gets its label at (428, 210) and its value at 543. That is the lowest
            // row, which is why the check box further down can stand at 234; a ninth row index
            // would run into it.
            const int x = 8 + c.coluna * 420, y = 34 + c.linha * 22;
            Make<TLabel>(this, tsNegociacao, QStringLiteral("lbBordero_") + QString::fromLatin1(c.campo), {x, y, 110, 13})
                ->SetCaption(QString::fromUtf8(c.rotulo));
            auto* v = Make<TDBText>(this, tsNegociacao, QStringLiteral("dbBordero_") + QString::fromLatin1(c.campo),
                                    {x + 115, y, c.coluna ? 120 : 290, 13});
            v->SetDataSource(DSQ_Bordero);
            v->SetDataField(QString::fromLatin1(c.campo));
            // Amounts are right-aligned in a width of 120. Column 0 texts get 290 and end at 413,
            // just before the second column begins.
            if (c.coluna) v->SetAlignment(taRightJustify);
        }
    }
    rbBanco = Make<TRadioButton>(this, tsNegociacao, QStringLiteral("rbBanco"), {8, 8, 80, 17});
    rbBanco->SetCaption(QStringLiteral("Banco"));
    // Both radio buttons and the check box only display state, so they are disabled. AbreBordero
    // sets the radio buttons at each show, and TrocaAba sets the check box when the page is
    // activated.
    rbBanco->SetEnabled(false);
    rbFactoring = Make<TRadioButton>(this, tsNegociacao, QStringLiteral("rbFactoring"), {96, 8, 90, 17});
    rbFactoring->SetCaption(QStringLiteral("Factoring"));
    rbFactoring->SetEnabled(false);
    cbRetornadoCarteira = Make<TCheckBox>(this, tsNegociacao, QStringLiteral("cbRetornadoCarteira"), {8, 234, 320, 17});
    cbRetornadoCarteira->SetCaption(QStringLiteral("Título retornado para a Carteira de Cobrança"));
    cbRetornadoCarteira->SetEnabled(false);

    // ---- PEFIN origin list: reopened at every activation of the tab
    tsSerasa = AbasFuturas.at(5);
    tsSerasa->SetName(QStringLiteral("tsSerasa"));
    tsSerasa->SetTabVisible(true);
    Q_OrigemSerasa = ConsultaNomeada(this, "Q_OrigemSerasa", kOrigemSerasa);
    Q_OrigemSerasa->AfterOpen = [](TDataSet* ds) {
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QStringLiteral("VALOR")))) f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    DSQ_OrigemSerasa = Make<TDataSource>(this, QStringLiteral("DSQ_OrigemSerasa"));
    DSQ_OrigemSerasa->SetDataSet(Q_OrigemSerasa);
    lbTotalOrigemSerasa = Make<TLabel>(this, tsSerasa, QStringLiteral("lbTotalOrigemSerasa"), {4, 300, 764, 13});
    lbTotalOrigemSerasa->SetAlign(alBottom);
    lbTotalOrigemSerasa->SetAlignment(taRightJustify);
    DBGridOrigemSerasa = Grade(this, tsSerasa, "DBGridOrigemSerasa", DSQ_OrigemSerasa,
                               {{"CODIGO_EMPRESA", "Empresa", 55}, {"SEQUENCIAL_TITULO_RECEBER", "Chave", 70},
                                {"DESCRICAO_INDICE", "Índice", 100}, {"CODIGO_ESPECIE", "Espécie", 55},
                                {"NUMERO_TITULO", "Número Título", 110}, {"DATA_VENCIMENTO", "Vencimento", 80}, {"VALOR", "Valor", 100}});
    DBGridOrigemSerasa->SetReadOnly(true);

    // ---- conversions: reopened at every activation of the tab
    tsConversao = AbasFuturas.at(4);
    tsConversao->SetName(QStringLiteral("tsConversao"));
    tsConversao->SetTabVisible(true);
    Q_Conversao = ConsultaNomeada(this, "Q_Conversao", kConversoes);
    // The three lists depend on each other: Q_Conversao gives the conversions, Q_Origem reads them
    // back from the rows stored under key 50, and Q_Destino takes the last one as parameter.
    // AbreConversoes opens them in that order.
    Q_Origem = ConsultaNomeada(this, "Q_Origem", kOrigens);
    Q_Destino = ConsultaNomeada(this, "Q_Destino", kDestinos);
    for (TQuery* q : {Q_Origem, Q_Destino})
        q->AfterOpen = [](TDataSet* ds) {
            if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QStringLiteral("VALOR"))))
                f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
        };
    DSQ_Origem = Make<TDataSource>(this, QStringLiteral("DSQ_Origem"));
    DSQ_Origem->SetDataSet(Q_Origem);
    DSQ_Destino = Make<TDataSource>(this, QStringLiteral("DSQ_Destino"));
    DSQ_Destino->SetDataSet(Q_Destino);
    {
        auto* pnlOrigem = Make<TPanel>(this, tsConversao, QStringLiteral("pnlOrigem"), {0, 0, 772, 150});
        pnlOrigem->SetAlign(alTop);
        pnlOrigem->SetCaption(QString());
        auto* cab = Make<TLabel>(this, pnlOrigem, QStringLiteral("lbOrigem"), {4, 2, 200, 13});
        cab->SetCaption(QStringLiteral("Títulos de Origem"));
        cab->SetAlign(alTop);
        lbTotalOrigem = Make<TLabel>(this, pnlOrigem, QStringLiteral("lbTotalOrigem"), {4, 134, 764, 13});
        lbTotalOrigem->SetAlign(alBottom);
        lbTotalOrigem->SetAlignment(taRightJustify);
        DBGridOrigem = Grade(this, pnlOrigem, "DBGridOrigem", DSQ_Origem,
                             {{"CODIGO_EMPRESA", "Empresa", 55}, {"SEQUENCIAL_TITULO_RECEBER", "Chave", 70},
                              {"DESCRICAO_INDICE", "Índice", 100}, {"CODIGO_ESPECIE", "Espécie", 55},
                              {"NUMERO_TITULO", "Número Título", 110}, {"DATA_VENCIMENTO", "Vencimento", 80}, {"VALOR", "Valor", 100}});
        DBGridOrigem->SetReadOnly(true);
        auto* cabDestino = Make<TLabel>(this, tsConversao, QStringLiteral("lbDestino"), {4, 152, 200, 13});
        cabDestino->SetCaption(QStringLiteral("Títulos de Destino"));
        cabDestino->SetAlign(alTop);
        lbTotalDestino = Make<TLabel>(this, tsConversao, QStringLiteral("lbTotalDestino"), {4, 300, 764, 13});
        lbTotalDestino->SetAlign(alBottom);
        lbTotalDestino->SetAlignment(taRightJustify);
        DBGridDestino = Grade(this, tsConversao, "DBGridDestino", DSQ_Destino,
                              {{"CODIGO_EMPRESA_LOCAL", "Local", 45}, {"CODIGO_EMPRESA", "Empresa", 55},
                               {"SEQUENCIAL_TITULO_RECEBER", "Chave", 70}, {"DESCRICAO_INDICE", "Índice", 100},
                               {"CODIGO_ESPECIE", "Espécie", 55}, {"NUMERO_TITULO", "Número Título", 110},
                               {"DATA_VENCIMENTO", "Vencimento", 80}, {"VALOR", "Valor", 100}});
        DBGridDestino->SetReadOnly(true);
    }

    // ---- commissions: the entries open with the record (as the cancelled settlements);
    // the transfer list is reopened at every activation of the tab.
    tsComissao = AbasFuturas.at(9);
    tsComissao->SetName(QStringLiteral("tsComissao"));
    tsComissao->SetTabVisible(true);
    Q_Comissao = ConsultaNomeada(this, "Q_Comissao", kComissoes);
    Q_Comissao->AfterOpen = [](TDataSet* ds) {
        for (const char* c : {"VALOR_BASE", "VALOR_COMISSAO"})
            if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(c)))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    DSQ_Comissao = Make<TDataSource>(this, QStringLiteral("DSQ_Comissao"));
    DSQ_Comissao->SetDataSet(Q_Comissao);
    Q_Comissao_Transferida = ConsultaNomeada(this, "Q_Comissao_Transferida", kComissaoTransferida);
    // Created with no height and hidden, so the commission grid takes the whole page.
    // AbreComissaoTransferida lays the panel over the grid when there are titles to name.
    Pnl_ComissaoConversao = Make<TPanel>(this, tsComissao, QStringLiteral("Pnl_ComissaoConversao"), {0, 0, 772, 0});
    Pnl_ComissaoConversao->SetCaption(QString());
    Pnl_ComissaoConversao->SetVisible(false);
    lbComissaoTransferida = Make<TLabel>(this, Pnl_ComissaoConversao, QStringLiteral("lbComissaoTransferida"), {8, 8, 400, 13});
    lbComissaoTransferida->SetCaption(QStringLiteral("Comissão transferida para o(s) Título(s)"));
    lbTitulosComissao = Make<TLabel>(this, Pnl_ComissaoConversao, QStringLiteral("lbTitulosComissao"), {8, 28, 600, 200});
    lbTitulosComissao->SetWordWrap(true);
    DBGridComissao = Grade(this, tsComissao, "DBGridComissao", DSQ_Comissao,
                           {{"ID_CONTA_CORRENTE_AGENTE", "Conta Corrente Agente", 120}, {"CODIGO_EMPRESA", "Empresa", 55},
                            {"DATA_CRIACAO", "Criação", 110}, {"DATA_LIBERACAO", "Liberação", 80}, {"STATUS", "Status", 45},
                            {"CODIGO_REPRESENTANTE", "Agente", 55}, {"RAZAO_SOCIAL", "Razão Social", 180},
                            {"SEQUENCIAL_ESPECIE_COMISSAO", "Cód. Especie Comissão", 120},
                            {"DESCRICAO_ESPECIE_COMISSAO", "Descrição Espec. Comissão", 150}, {"DOCUMENTO", "Documento", 80},
                            {"VALOR_BASE", "Valor Base", 90}, {"ALIQUOTA_COMISSAO", "Aliquota", 55},
                            {"VALOR_COMISSAO", "Comissão", 90}, {"ID_TIPO_COMISSAO", "Tipo Comissão", 80},
                            {"DESCRICAO_TIPO_COMISSAO", "Descrição Tipo Comissão", 150}, {"OPERACAO", "Operação", 55},
                            {"SEQUENCIAL_PEDIDO", "Pedido", 70}, {"CODIGO_INSTRUCAO_COBRANCA", "Cód. Instrução", 80},
                            {"DESCRICAO_INSTRUCAO", "Descrição Instrução", 150}, {"SEQUENCIAL_TITULO_PAGAR", "Titulo Pagar", 80},
                            {"DATA_EMISSAO_TITULO_PAGAR", "Emissão Titulo Pagar", 120},
                            {"DATA_VENCIMENTO_TITULO_PAGAR", "Vencimento Titulo Pagar", 130}});
    DBGridComissao->SetReadOnly(true);
    // Collapsed, the panel is also hidden so that its labels do not lie outside it.
    RecolhePainelComissao = [this] {
        // The alignment is dropped first. While the panel is aligned to fill its page, the page
        // sets its size and a height of 0 would not hold.
        Pnl_ComissaoConversao->SetAlign(alNone);
        Pnl_ComissaoConversao->SetHeight(0);
        Pnl_ComissaoConversao->SetVisible(false);
    };
    if (TF_Titulo_Receber_Novo* browse = Browse()) {
        auto link = std::make_unique<RegistroLink>([this, browse] {
            TDataSet* t = browse->Q_Titulo_Receber;
            const bool vazio = !t->Active() || t->IsEmpty();
            const double chave = vazio ? 0 : F(t, "CHAVE")->AsFloat();
            // Follows the same rule as the cancelled-settlements link, but with a key of its own,
            // so that each list decides separately whether it has to reload.
            if (Q_Comissao->Active() == !vazio && chave == chaveComissao) return;
            chaveComissao = chave;
            Q_Comissao->Close();
            if (vazio) return;
            Q_Comissao->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
            Q_Comissao->Open();
        });
        link->SetDataSource(browse->DSQ_Titulo_Receber);
        LinkComissao = std::move(link);
    }

    // The show's list step also opens the remarks and makes the follow-up dialog.
    auto instrucoes = AbreListasInformacao;
    // The hook set earlier is kept by value in instrucoes and called first. Captured by reference,
    // the member would by then hold this new function, which would end up calling itself.
    AbreListasInformacao = [this, instrucoes] {
        // Calling an empty std::function throws, so the earlier step runs only if one was
        // installed.
        if (instrucoes) instrucoes();
        Q_Baixa->Close();
        Q_Baixa->Open();
        AbreBordero();
        // Also leaves Q_ConfigKaldo open, which the layout of the currency summary reads later in
        // the show.
        AbreResumo();
        Q_Observacao->Close();
        Q_Observacao->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat());
        Q_Observacao->Open();
        const Variant lucro = BuscaConfiguracao(QStringLiteral("CONTROLA_LUCRO_PERDA"));
        // A missing setting hides the page just as any value other than 1 does. The null test
        // comes first so that a null is not converted to a number.
        tsLucroPerda->SetTabVisible(!VarIsNull(lucro) && lucro.toDouble() == 1);
        if (tsLucroPerda->TabVisible()) {
            Q_IndiceLucroPerda->Close();
            Q_IndiceLucroPerda->Open();
        }
        const Variant cooperativa = BuscaConfiguracao(QStringLiteral("CODIGO_COOPERATIVA"));
        // Only the visibility depends on the cooperative code. The remarks query has been opened
        // above in either case, so the save hook finds it active.
        tsObservacoes->SetTabVisible(!VarIsNull(cooperativa) && cooperativa.toDouble() > 0);
        // The follow-up dialog is rebuilt each time the lists are opened. The old one is freed
        // first, and both the member and the global pointer are then set to the new one, so
        // neither keeps the address of the freed form.
        if (Acompanhamento) Acompanhamento->Free();
        Acompanhamento = CreateForm<TF_Acompanhamento_Titulo_Receber>(this, Ds_Comentario);
        F_Acompanhamento_Titulo_Receber = Acompanhamento;
    };
    PageControl1->OnChange = [this](TObject*) { TrocaAba(); };
    // The same handler also serves the code that changes the tab itself and calls the hook, so
    // both routes load the same data and apply the same rules.
    PageControl1Change = [this] { TrocaAba(); };
}

namespace {
// The footer sum of a title list's VALOR.
QString Soma(TDataSet* ds) {
    // The sum is made by walking the dataset, which moves the row of any grid bound to it. An
    // empty list gives a total of zero. The dataset must be open.
    double total = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) total += F(ds, "VALOR")->AsFloat();
    // Leaves the list on its first row and not past the end, where the walk stopped.
    ds->First();
    return FormatFloat(QStringLiteral("##,###,##0.00"), total);
}
} // namespace

// Reads the active page, loads what that page shows and then applies the rules meant for all
// pages. Conversions, transferred commission, notices and comments are queried anew at each
// activation, so changes made elsewhere in the meantime are seen.
void TF_Titulo_Receber_Novo_Detalhe::TrocaAba() {
    TTabSheet* aba = PageControl1->ActivePage();
    // Done before anything else, because AbreComissaoTransferida only ever shows the panel.
    // Without this, the titles named for an earlier record would go on covering the commission
    // grid of a title that has none.
    RecolhePainelComissao();
    if (aba == tsConversao) AbreConversoes();
    if (aba == tsComissao) AbreComissaoTransferida();
    // The total must be taken after the reopening, since Soma walks the rows just read.
    if (aba == tsSerasa) {
        Q_OrigemSerasa->Close();
        Q_OrigemSerasa->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat());
        Q_OrigemSerasa->Open();
        lbTotalOrigemSerasa->SetCaption(Soma(Q_OrigemSerasa));
    }
    if (aba == tsNegociacao)
        cbRetornadoCarteira->SetChecked(F(DSQ_Titulo_Receber->DataSet(), "RETORNADO_CARTEIRA_COBRANCA")->AsFloat() == 1);
    // The three comment buttons are on this page and work on Q_Comentario, so opening it at
    // activation means they find the current title's comments loaded.
    if (aba == tsComentarios) {
        Q_Comentario->Close();
        Q_Comentario->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat());
        Q_Comentario->Open();
    }
    // 7. For every tab.
    RegraDesconto();
    // These rules run on each tab change, after the page's own data has been loaded, whatever page
    // was chosen.
    RegraEmpresaLocal();
    RegraCartaoBoleto();
    // Today's quotation is set to zero for a title that is fully settled: nothing open and some
    // amount received. A title with nothing open and nothing received keeps its quotation. The
    // edit state is tested because assigning a field while browsing raises an error, and the open
    // and empty tests stand first so that the fields are read only when a row exists.
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    if (Q_Resumo->Active() && !Q_Resumo->IsEmpty() && t->Active() && (t->State() == dsEdit || t->State() == dsInsert) &&
        F(t, "VALOR_ABERTO")->AsFloat() == 0 &&
        (F(Q_Resumo, "VALOR_LIQUIDO_N")->AsFloat() > 0 || F(Q_Resumo, "VALOR_LIQUIDO_E2")->AsFloat() > 0 ||
         F(Q_Resumo, "VALOR_LIQUIDO_E1")->AsFloat() > 0))
        F(t, "COTACAO_HOJE")->SetAsFloat(0);
}

// Key 50 holds the conversions of the last title whose tab was opened.
void TF_Titulo_Receber_Novo_Detalhe::AbreConversoes() {
    // A title in conversions 31 and 40 lists the origin titles of both but the destinations of 40
    // only. The steps depend on their order: list the conversions, store them under key 50, open
    // the origins, then move to the last conversion and open the destinations.
    Q_Conversao->Close();
    Q_Conversao->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat());
    Q_Conversao->Open();
    // Cleared before filling, so that the conversions of the previous title do not stay in the
    // list. For a title without conversions the key is left empty and the origin list comes out
    // empty.
    LimpaClausulaIn(50);
    for (Q_Conversao->First(); !Q_Conversao->Eof(); Q_Conversao->Next())
        InsereClausulaIn(50, F(Q_Conversao, "SEQUENCIAL_CONVERSAO")->Value());
    // Closed and reopened because its text has no parameter: what changes its result is the
    // content stored under the key just above.
    Q_Origem->Close();
    Q_Origem->Open();
    lbTotalOrigem->SetCaption(Soma(Q_Origem));
    // The list is sorted by conversion number in ascending order, so its last row is the latest
    // conversion. The loop above has run to the end, and Last sets the position explicitly.
    Q_Conversao->Last();
    Q_Destino->Close();
    // An empty list passes null, which matches no conversion. Leaving the parameter alone would
    // show the destinations of the title seen before.
    Q_Destino->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO"))
        .SetValue(Q_Conversao->IsEmpty() ? Variant() : F(Q_Conversao, "SEQUENCIAL_CONVERSAO")->Value());
    Q_Destino->Open();
    lbTotalDestino->SetCaption(Soma(Q_Destino));
}

// Names the titles that received this title's commission in a panel that covers the commission
// grid. It relies on the caller having collapsed the panel first, as it never hides it.
void TF_Titulo_Receber_Novo_Detalhe::AbreComissaoTransferida() {
    Q_Comissao_Transferida->Close();
    Q_Comissao_Transferida->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat());
    Q_Comissao_Transferida->Open();
    // No transfer: the panel stays collapsed and the grid of commission entries remains in view.
    if (Q_Comissao_Transferida->IsEmpty()) return;
    QStringList linhas;
    for (Q_Comissao_Transferida->First(); !Q_Comissao_Transferida->Eof(); Q_Comissao_Transferida->Next())
        linhas << F(Q_Comissao_Transferida, "NUMERO_TITULO")->AsString() + QStringLiteral(", chave ") +
                      F(Q_Comissao_Transferida, "SEQUENCIAL_TITULO_RECEBER")->AsString();
    // Each title takes one line, its number and its key. Number 1234 with key 98 reads "1234,
    // chave 98".
    lbTitulosComissao->SetCaption(linhas.join(QLatin1Char('\n')));
    Pnl_ComissaoConversao->SetVisible(true);
    Pnl_ComissaoConversao->SetAlign(alClient);
    // The grid also fills the page, so the panel has to be raised above it to be seen.
    Pnl_ComissaoConversao->BringToFront();
}

void TF_Titulo_Receber_Novo_Detalhe::AbreBordero() {
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    Q_Bordero->Close();
    Q_Bordero->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(F(t, "CHAVE")->AsFloat());
    // The value is passed on as it is, so a title without a bordero sends null and finds no row.
    // Read with AsFloat, the null would turn into 0 and be searched for as a number.
    Q_Bordero->ParamByName(QStringLiteral("SEQUENCIAL_BORDERO")).SetValue(F(t, "SEQUENCIAL_BORDERO")->Value());
    Q_Bordero->Open();
    for (const char* c : {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA",
                          "OUTRAS_TAXAS", "VALOR_LIQUIDO"})
        if (auto* f = dynamic_cast<TNumericField*>(Q_Bordero->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    // Both are cleared first, because the tests below may mark neither and the choice made for the
    // previous title would then stay on screen.
    rbBanco->SetChecked(false);
    rbFactoring->SetChecked(false);
    // A bordero with an affiliated company marks neither button. Otherwise the bank is tested
    // before the factoring company, so one that has both codes shows as a bank bordero.
    if (!Q_Bordero->IsEmpty() && F(Q_Bordero, "CODIGO_EMPRESA_COLIGADA")->IsNull()) {
        if (!F(Q_Bordero, "CODIGO_BANCO")->IsNull())
            rbBanco->SetChecked(true);
        else if (!F(Q_Bordero, "CODIGO_FACTORING")->IsNull())
            rbFactoring->SetChecked(true);
    }
    // The page appears only when a bordero was found. This runs for every show, so a page hidden
    // for one title comes back for the next.
    tsNegociacao->SetTabVisible(!Q_Bordero->IsEmpty());
}

void TF_Titulo_Receber_Novo_Detalhe::AbreResumo() {
    // Two steps in a fixed order: Q_ConfigKaldo finds the foreign currencies of the title's bank
    // receipts, and Q_Resumo takes them as parameters. Opened the other way round, the summary
    // would use the currencies of the title before.
    const double chave = F(DSQ_Titulo_Receber->DataSet(), "CHAVE")->AsFloat();
    Q_ConfigKaldo->Close();
    Q_ConfigKaldo->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    Q_ConfigKaldo->Open();
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    // With bank receipts in currencies 1 (national), 3 and 5, in the order of their bank
    // movements, MOEDA1 is 3 and MOEDA2 is 5. If there is no such receipt the parameter is null;
    // the comparison in the summary then matches nothing and that part adds up to 0.
    Q_Resumo->ParamByName(QStringLiteral("MOEDA1")).SetValue(Q_ConfigKaldo->IsEmpty() ? Variant() : F(Q_ConfigKaldo, "MOEDA_INTERNACIONAL1")->Value());
    Q_Resumo->ParamByName(QStringLiteral("MOEDA2")).SetValue(Q_ConfigKaldo->IsEmpty() ? Variant() : F(Q_ConfigKaldo, "MOEDA_INTERNACIONAL2")->Value());
    Q_Resumo->Open();
}

// Algorithm 2: the currency summary of "Histórico Recebimento".
void TF_Titulo_Receber_Novo_Detalhe::LayoutResumo() {
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    // Gives the currency symbol for an index code. A null code gives an empty text without a
    // search, so below an empty symbol stands for "no such currency".
    auto cifra = [](const Variant& indice) {
        if (VarIsNull(indice)) return QString();
        return BuscaValorCampo(QStringLiteral("KALDO_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), indice).toString();
    };
    const Variant nacional = BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    const QString cifraNacional = cifra(nacional);
    const QString cifraE1 = cifra(BuscaConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")));
    const QString cifraE2 = cifra(BuscaConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA2")));
    // Without a configuration row the switch is taken as 0 and the receipt symbols as empty, so
    // the steps below need not test for it each time.
    const bool temConfig = Q_ConfigKaldo->Active() && !Q_ConfigKaldo->IsEmpty();
    const double conta = temConfig ? F(Q_ConfigKaldo, "CONTA_MOEDA_INTERNACIONAL")->AsFloat() : 0;
    const QString cifraI1 = temConfig ? cifra(F(Q_ConfigKaldo, "MOEDA_INTERNACIONAL1")->Value()) : QString();
    const QString cifraI2 = temConfig ? cifra(F(Q_ConfigKaldo, "MOEDA_INTERNACIONAL2")->Value()) : QString();
    // 1. (The editor's close gives the captions their design text back.)
    lbMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional (%1) ").arg(cifraNacional));
    // The foreign panel is titled with the title's own currency; for a title in national currency
    // the panel is hidden a few lines below.
    lbMoedaEstrangeira->SetCaption(cifra(F(t, "CODIGO_INDICE")->Value()));
    // 2.
    const bool estrangeira = F(t, "CODIGO_INDICE")->IsNull() || VarIsNull(nacional) ||
                             F(t, "CODIGO_INDICE")->AsFloat() != nacional.toDouble();
    // A title counts as foreign when its currency differs from the national one, and also when
    // either of the two is not set.
    pnlResumoCotacao->SetVisible(estrangeira);
    pnlResumoEstrangeiro->SetVisible(estrangeira);
    // 752 is the room of all three panels with their gaps, so in national currency the one
    // remaining panel covers the full row.
    const int largura = estrangeira ? 300 : 752;
    pnlResumoNacional->SetWidth(largura);
    TLabel* const rotulos[] = {ResumoNacional.lbOriginal, ResumoNacional.lbAtualizado, ResumoNacional.lbLiquidadoN,
                               ResumoNacional.lbLiquidadoE1, ResumoNacional.lbLiquidadoE2, ResumoNacional.lbEmAberto};
    TDBText* const valores[] = {ResumoNacional.dbOriginal, ResumoNacional.dbAtualizado, ResumoNacional.dbLiquidadoN,
                                ResumoNacional.dbLiquidadoE1, ResumoNacional.dbLiquidadoE2, ResumoNacional.dbEmAberto};
    // The values follow the right edge of the panel: they start at 194 when it is 300 wide and at
    // 646 when it is 752. The labels stay at the left.
    for (TDBText* v : valores) v->SetLeft(largura - 106);
    // 3.
    bool ve1 = false, ve2 = false;
    QString c1, c2;
    // Decides whether the two foreign "Liquidado" rows appear. With nothing to name, neither does.
    // With the switch not at 1 and no foreign bank receipts, both appear with the configured
    // symbols. In the remaining cases each row appears only if its receipt currency has a symbol:
    // with the switch at 1 and a single foreign receipt, the first row shows and the second does
    // not.
    if (!temConfig || (cifraE1.isEmpty() && conta == 0 && cifraI1.isEmpty() && cifraI2.isEmpty())) {
    } else if (conta != 1 && cifraI1.isEmpty() && cifraI2.isEmpty()) {
        ve1 = ve2 = true;
        c1 = cifraE1;
        c2 = cifraE2;
    } else {
        ve1 = !cifraI1.isEmpty();
        ve2 = !cifraI2.isEmpty();
        c1 = cifraI1;
        c2 = cifraI2;
    }
    ResumoNacional.lbLiquidadoE1->SetCaption(QStringLiteral("Liquidado (%1) ").arg(c1));
    ResumoNacional.lbLiquidadoE2->SetCaption(QStringLiteral("Liquidado (%1) ").arg(c2));
    // These flags share their index with rotulos and valores: original, updated, the three settled
    // rows and open amount. A row added to one array must be added to all three and to the loop's
    // count of 6.
    const bool visivel[] = {true, true, true, ve1, ve2, true};
    int top = 17;
    for (int i = 0; i < 6; ++i) {
        rotulos[i]->SetVisible(visivel[i]);
        valores[i]->SetVisible(visivel[i]);
        // A hidden row does not advance top, so the rows below move up and leave no gap. With the
        // first foreign row hidden and the second shown, the tops are 17, 31, 45, 59 for the
        // second foreign row, and 73 for the open amount.
        if (!visivel[i]) continue;
        rotulos[i]->SetTop(top);
        valores[i]->SetTop(top);
        top += 14;
    }
}

// ===================================================================== remarks

void TF_Titulo_Receber_Novo_Detalhe::b_add_observacaoClick(TObject*) {
    // A remark refers to its title by key, so a title still being inserted is saved first and then
    // put back into edit mode, letting the user carry on. During a return the title is not saved
    // from here.
    TDataSet* t = DSQ_Titulo_Receber->DataSet();
    if (t->State() == dsInsert && !ModoDevolucao()) {
        Grava();
        // Edit is called only if the save left the dataset browsing. If the title is still in
        // insert state, it is left as it is.
        if (t->State() == dsBrowse) t->Edit();
    }
    // Runs the AfterInsert handler, which gives the row its key and the key of the title.
    Q_Observacao->Insert();
    // The grid can take the focus only when it is visible and enabled; making a control active
    // when it cannot be focused raises an error.
    if (DBGridObservacao->CanFocus()) SetActiveControl(DBGridObservacao);
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_observacaoClick(TObject*) {
    // In the VCL, Edit on an empty dataset starts an insert, so without this test "Modifica" would
    // create a remark.
    if (Q_Observacao->IsEmpty()) return;
    Q_Observacao->Edit();
    if (DBGridObservacao->CanFocus()) SetActiveControl(DBGridObservacao);
}

// Unlike additions and edits, which wait for the editor's save, a deletion is written at once.
void TF_Titulo_Receber_Novo_Detalhe::b_del_observacaoClick(TObject*) {
    if (Q_Observacao->IsEmpty()) return;
    Q_Observacao->Delete();
    // ApplyUpdates works on the whole cache and not on one row, so remarks added or changed
    // earlier and still pending are written together with this deletion.
    Q_Observacao->ApplyUpdates();
    Q_Observacao->CommitUpdates();
    // During a return the transaction is left open, and the deletion is settled together with the
    // rest of that work. Otherwise it is committed here, which also commits whatever else is
    // pending in the same transaction.
    if (!ModoDevolucao()) {
        TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
        if (db->InTransaction()) db->Commit();
    }
}

// ===================================================================== comments

void TF_Titulo_Receber_Novo_Detalhe::b_add_comentarioClick(TObject*) {
    // The dialog exists only after the show's list step has created it; until then the button does
    // nothing. The dialog is given the query and does the insertion on it.
    if (Acompanhamento) Acompanhamento->NovoRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_comentarioClick(TObject*) {
    if (Q_Comentario->IsEmpty() || !Acompanhamento) return;
    // Only the author may edit a comment, whatever the sales parameters say; those apply to
    // deletion. The names are compared as exact text.
    if (F(Q_Comentario, "USUARIO")->AsString() != UsuarioAtual()) {
        MessageBox(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"),
                   QStringLiteral("Mensagem do Sistema"), MB_ICONINFORMATION);
        return;
    }
    Acompanhamento->AlteraRegistro(Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_comentarioClick(TObject*) {
    if (Q_Comentario->IsEmpty() || !Acompanhamento) return;
    // Reopened at each deletion, so a change to the permissions takes effect without reopening the
    // editor.
    QParametroVenda->Close();
    QParametroVenda->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(F(DSQ_Titulo_Receber->DataSet(), "CODIGO_EMPRESA")->AsFloat());
    QParametroVenda->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioAtual());
    QParametroVenda->Open();
    // Deleting one's own comment needs the company's switch for it and the same author name. A
    // company without a parameter row allows neither this nor the case below.
    const bool proprio = !QParametroVenda->IsEmpty() && F(QParametroVenda, "BO_PERMITE_USUARIO_EXCLUIR")->AsFloat() == 1 &&
                         F(Q_Comentario, "USUARIO")->AsString() == UsuarioAtual();
    // The second permission needs its own switch and the current user on the company's collection
    // list; it does not look at the author. With the first switch at 0, the second at 1 and the
    // user listed, that user may delete any comment, including their own; a user who is not listed
    // may delete none.
    const bool outros = !QParametroVenda->IsEmpty() && F(QParametroVenda, "BO_PERMITE_OUTROS_EXCLUIR")->AsFloat() == 1 &&
                        !F(QParametroVenda, "USUARIO")->IsNull();
    if (!proprio && !outros) {
        MessageBox(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e "
                                  "Cobrança\" nos Parâmetros de Vendas!"),
                   QStringLiteral("Mensagem do Sistema"), MB_ICONINFORMATION);
        return;
    }
    Acompanhamento->ExcluiRegistro(Q_Comentario, true, 0);
}

} // namespace kaldo
