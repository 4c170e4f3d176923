/*
 * Answers questions about load lists from the database: may a customer's order go in, may the
 * orders of a list stay together, is a carrier an outside one, which plate mask fits a state. Each
 * function gets its query from one helper, binds the parameters, opens it and decides from the
 * rows found. The two order checks show their own messages and return a bool. Nothing is kept
 * between calls; the global login dialog pointer is set just for the length of one supervisor
 * login.
 */
#include "invoicing/shared/U_ValidacoesRomaneio.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Login_Confirmacao.h"
#include "invoicing/shared/U_Faturamento_Romaneio_SQL.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

const QString kAviso = QStringLiteral(".:Aviso:.");

// Hands back a query that is still closed: the caller binds its parameters before Open. The
// unique_ptr frees it on every return path and when an exception passes.
std::unique_ptr<TQuery> Consulta(const QString& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    return q;
}

// Both halves join PARAMETROS, so a company whose flag is not 1, or that has no row there, gets an
// empty result, which the caller reads as nothing owed. A title counts from the day after it falls
// due: on the 10th, one due on the 9th is listed and one due on the 10th is not. A cheque is
// picked by its movement of TIPO 2, whatever its due date.
const char* kDebitos = R"(SELECT /*PRG# 0231*/ X.CODIGO, X.NOME, X.NUMERO, X.DATA_VENCIMENTO, X.VALOR FROM (
SELECT C.CODIGO_CLIENTE CODIGO, C.RAZAO_SOCIAL NOME, T.NUMERO_TITULO NUMERO, T.DATA_VENCIMENTO, T.VALOR
  FROM KALDO_FIN.TITULO_RECEBER T
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  JOIN KALDO_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
  JOIN KALDO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE PA.VALIDA_CLIENTE_DEV_ROMANEIO = 1
   AND T.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA
   AND T.DATA_BAIXA IS NULL
   AND E.TIPO IN ('CO', 'CA')
   AND T.DATA_VENCIMENTO < date_trunc('day', LOCALTIMESTAMP(0))
UNION ALL
SELECT C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CH.NUMERO_CHEQUE, CH.DATA_VENCIMENTO, CH.VALOR
  FROM KALDO_FIN.CHEQUE_PRE CH
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE
  JOIN KALDO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE PA.VALIDA_CLIENTE_DEV_ROMANEIO = 1
   AND CH.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CH.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CH.DATA_BAIXA IS NULL
   AND EXISTS (SELECT 1 FROM KALDO_FIN.MOVIMENTO_CHEQUE_PRE MC
                 JOIN KALDO_FIN.MOTIVO_DEVOLUCAO MD ON MD.ID_MOTIVO_DEVOLUCAO = MC.ID_MOTIVO_DEVOLUCAO
                WHERE MC.SEQUENCIAL_CHEQUE_PRE = CH.SEQUENCIAL_CHEQUE_PRE
                  AND MC.TIPO = 2)) X
 ORDER BY X.DATA_VENCIMENTO)";

} // namespace

// Fills `inclusao` just before returning true; a refusal leaves it as the caller passed it.
bool ValidaClienteInadimplenteRomaneio(TComponent* dono, double codigoEmpresa, double codigoCliente,
                                       InclusaoRomaneio& inclusao) {
    auto q = Consulta(QString::fromLatin1(kDebitos));
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    q->Open();
    if (q->IsEmpty()) {
        inclusao.usuario = UsuarioAtual();
        inclusao.data = DataHoraServidor();
        return true;
    }
    // The query sorts by due date, so the first row holds the oldest debt and its date is the one
    // shown.
    const QString texto = QStringLiteral("O cliente \"") + q->FieldByName(QStringLiteral("CODIGO"))->AsString() +
                          QStringLiteral(" - ") + q->FieldByName(QStringLiteral("NOME"))->AsString() +
                          QStringLiteral("\" possui título vencido desde ") +
                          FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                                         q->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime()) +
                          QStringLiteral(". Confirma a inclusão deste pedido no Romaneio?");
    if (Application->MessageBox(texto, kAviso, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;

    // The dialog goes on every path; the global is the one its rights check reads.
    struct Libera {
        // Clears the global before freeing the dialog, so it never points at a freed form, and
        // leaves it alone if it has come to point at another one.
        TF_Login_Confirmacao* d;
        ~Libera() {
            if (F_Login_Confirmacao == d) F_Login_Confirmacao = nullptr;
            d->Free();
        }
    } login{CreateForm<TF_Login_Confirmacao>(dono)};
    F_Login_Confirmacao = login.d;
    try {
        login.d->ShowModal();
        // Closing the login without connecting refuses the order with no further message.
        if (!login.d->conectou) return false;
        if (!login.d->permiteClienteDevRomaneio()) {
            Application->MessageBox(QStringLiteral("O usuário informado não possue permissão para incluir Cliente "
                                                   "Inadimplente na Montagem de Romaneio!"),
                                    kAviso, MB_OK | MB_ICONERROR);
            return false;
        }
        // The user who logged in here is recorded, not the one running the program, and is read
        // while the dialog still exists.
        inclusao.usuario = login.d->current_user;
        inclusao.data = DataHoraServidor();
        return true;
    } catch (const EAbort&) {
        // EAbort is itself an Exception, so it has to be caught first to pass through unchanged;
        // any other exception is turned into an abort below.
        throw;
    } catch (const Exception&) {
        Abort();
    }
    return false;
}

bool ValidaModalidadeFreteRomaneio(double sequencialRomaneio) {
    // The load list's own company decides (under "<Todas>" the combo has none).
    auto p = Consulta(QStringLiteral("SELECT /*PRG# 0231*/ COALESCE(PA.VALIDAR_TIPO_FRETE_ROMANEIO, 0) VALIDAR\n"
                                     "  FROM KALDO_VEN.ROMANEIO R\n"
                                     "  JOIN KALDO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
                                     " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    p->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    p->Open();
    // No row (unknown load list, or a company without parameters) and a flag of 0 both mean there
    // is nothing to check.
    if (p->IsEmpty() || p->Fields()[0]->AsFloat() == 0) return true;
    auto q = Consulta(QStringLiteral("SELECT /*PRG# 0231*/ P.CODIGO_MODALIDADE_FRETE FROM KALDO_VEN.PEDIDO P\n"
                                     " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                     " GROUP BY P.CODIGO_MODALIDADE_FRETE"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    q->Open();
    // One row comes back per distinct modality. GROUP BY puts orders without a modality in a group
    // of their own, so one such order beside one of modality 1 makes two rows and is refused.
    if (q->RecordCount() > 1) {
        Application->MessageBox(QStringLiteral("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com "
                                               "Modalidades de Frete diferentes. Verifique!"),
                                QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

bool TransportadoraTerceira(double sequencialTransportadora, double& gerarConhecimento) {
    // The count is a subquery, so a carrier that exists always yields one row, even when no
    // company matches; an empty result means the carrier itself was not found.
    auto q = Consulta(QStringLiteral(
        "SELECT /*PRG# 0231*/ T.GERAR_CONHECIMENTO_TRANSPORTE,\n"
        "       (SELECT COUNT(*) FROM KALDO_FIS.EMPRESA E\n"
        "         WHERE KALDO.SO_NUMERO(E.CGC) = KALDO.SO_NUMERO(T.CGC)) EMPRESAS\n"
        "  FROM KALDO_VEN.TRANSPORTADORA T\n"
        " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsFloat(sequencialTransportadora);
    q->Open();
    if (q->IsEmpty()) {
        gerarConhecimento = 0;
        return false;
    }
    gerarConhecimento = q->FieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE"))->AsFloat();
    // False therefore has two sources: an unknown carrier, or one that shares its CGC with at
    // least one company. In the second case `gerarConhecimento` still holds the carrier's own
    // value.
    return q->FieldByName(QStringLiteral("EMPRESAS"))->AsFloat() == 0;
}

QString MascaraPlaca(const QString& uf) {
    auto q = Consulta(QString::fromLatin1(faturamento_sql::UFBrasileira));
    q->ParamByName(QStringLiteral("UF")).SetAsString(uf);
    q->Open();
    // The masks differ just in the space. In both, the fifth plate character may be a letter or a
    // digit, so ABC 1234 and ABC 1D23 each fit. An empty code takes the mask without the space
    // whatever the query found.
    return !uf.isEmpty() && !q->IsEmpty() ? QStringLiteral("lll 9a99") : QStringLiteral("lll9a99");
}

} // namespace kaldo
