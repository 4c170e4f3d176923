// The Supplier Pay steps around a send, a resolve and a cancel: the centre
// picks the selected notes of customers whose credit the service analyses
// and calls the database package, its only door to the service, per note.
#include "edoc/U_eDoc.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// `rotina` becomes part of the SQL text, so it must be a fixed routine name. The blocks share the
// parameter name p_id_nota_fiscal, which lets passoSupplierPay bind whichever one it is given.
QString Bloco(const char* rotina) {
    return QStringLiteral("SELECT KALDO_VEN_PKG_SUPPLIER_PAY.") + QLatin1String(rotina) +
           QStringLiteral("(CAST(:p_id_nota_fiscal AS NUMERIC))");
}

} // namespace

// Must run before the other Supplier Pay methods, which use these query members. The list reads
// the selected notes from CLAUSULA_IN under key 1, so that table has to be filled before a step
// opens it. The LEFT JOIN keeps customers without an analysis type, and COALESCE then treats their
// choice as 0: an FS-DA note (form 5) in situation 'P' is listed only if SUPPLIER_ENVIO_NFE_FSDA
// is 1.
void TF_eDoc::montarSupplierPay() {
    // 1 in :filtrarAutorizada: authorised notes; FS-DA notes by the analysis
    // type's choice (authorised only, or also in processing).
    Q_SupplierPayClientes = Consulta(this, QStringLiteral("Q_SupplierPayClientes"), QStringLiteral(R"(SELECT NF.ID_NOTA_FISCAL, CONCAT(NF.ESPECIE, ' ', NF.NUMERO_DOCUMENTO) documento
  FROM KALDO_NFE.NOTA_FISCAL NF
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN KALDO_FIN.TIPO_ANALISE_CREDITO TA ON TA.ID_TIPO_ANALISE_CREDITO = C.ID_TIPO_ANALISE_CREDITO
 WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 1)
   AND C.FORMA_ANALISE_CREDITO = 2
   AND (CAST(:filtrarAutorizada AS INTEGER) = 0
        OR (NF.SITUACAO = 'A' AND COALESCE(NF.FORMA_EMISSAO, 0) <> 5)
        OR (NF.FORMA_EMISSAO = 5 AND COALESCE(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0 AND NF.SITUACAO = 'A')
        OR (NF.FORMA_EMISSAO = 5 AND TA.SUPPLIER_ENVIO_NFE_FSDA = 1 AND NF.SITUACAO IN ('P', 'A')))
 ORDER BY NF.ID_NOTA_FISCAL)"));
    Q_SupplierPayPreAutorizacao = Consulta(this, QStringLiteral("Q_SupplierPayPreAutorizacao"), Bloco("REVALIDARPREAUTORIZACAO"));
    Q_SupplierPayFaturamento = Consulta(this, QStringLiteral("Q_SupplierPayFaturamento"), Bloco("ENVIARFATURAMENTO"));
    Q_SupplierPayBoletos = Consulta(this, QStringLiteral("Q_SupplierPayBoletos"), Bloco("SOLICITARBOLETOS"));
    Q_SupplierPayCancelamento = Consulta(this, QStringLiteral("Q_SupplierPayCancelamento"), Bloco("CANCELARFATURAMENTO"));
    // Gives a row only for a cancelled note whose order has a Supplier transaction code and whose
    // SUPPLIER_PAY_DATA_CANCELADA is still null, so a note with that date filled is not cancelled
    // again.
    Q_SupplierNotaCancelamento = Consulta(this, QStringLiteral("Q_SupplierNotaCancelamento"), QStringLiteral(R"(SELECT NF.ID_NOTA_FISCAL
  FROM KALDO_NFE.NOTA_FISCAL NF
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN KALDO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
 WHERE NF.ID_NOTA_FISCAL = CAST(:id_nota_fiscal AS NUMERIC)
   AND P.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL
   AND NF.DATA_CANCELAMENTO IS NOT NULL
   AND NF.SUPPLIER_PAY_DATA_CANCELADA IS NULL
   AND C.FORMA_ANALISE_CREDITO = 2)"));
}

// One list step: `ok` the closing lines; `falha` handles an error of a note.
void TF_eDoc::passoSupplierPay(int filtrarAutorizada, const QString& abertura, TQuery* bloco,
                               const std::function<void()>& ok,
                               const std::function<void(double, const QString&)>& falha) {
    TQuery* q = Q_SupplierPayClientes;
    // The steps share this one query, so it is closed and reopened to run with the new filter
    // value. The callbacks must not reopen or move it while the loop is on.
    q->Close();
    q->ParamByName(QStringLiteral("filtrarAutorizada")).SetAsInteger(filtrarAutorizada);
    q->Open();
    q->First();
    for (; !q->Eof(); q->Next()) {
        const double id = q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
        exibirLog(abertura + q->FieldByName(QStringLiteral("documento"))->AsString(), clBlack);
        try {
            bloco->Close();
            bloco->ParamByName(QStringLiteral("p_id_nota_fiscal")).SetAsFloat(id);
            // The SELECT is run for what the package routine does; its result is not read.
            bloco->ExecSQL();
            // Stands inside the try, so an Exception raised by the closing lines also ends up in
            // `falha`.
            ok();
        } catch (const EAbort&) {
            // EAbort is itself an Exception in the Delphi library, so it has to be caught first.
            // It ends the whole step without calling `falha`.
            throw;
        } catch (const Exception& e) {
            // `falha` decides how the step goes on: if it returns, the loop takes the next note;
            // if it throws, the remaining notes are skipped.
            falha(id, TraduzMensagemErro(e.Message()));
        }
    }
}

// Takes the selected notes whatever their situation (filter 0). The first failure is thrown on
// with its translated text, so later notes are not validated and the caller sees the error.
void TF_eDoc::revalidarPreAutorizacoesSupplierPay() {
    passoSupplierPay(
        0, QStringLiteral("Supplier Pay - Validando Pré-Autorizações..."), Q_SupplierPayPreAutorizacao,
        [this] {
            exibirLog(QString(), clGreen);
            exibirLog(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), clGreen);
        },
        [](double, const QString& texto) { throw Exception(texto); });
}

void TF_eDoc::enviarFaturamentoSupplierPay() {
    passoSupplierPay(
        1, QStringLiteral("Supplier Pay - Enviando Faturamento ..."), Q_SupplierPayFaturamento,
        [this] { exibirLog(QStringLiteral("Supplier Pay - Faturamento OK"), clGreen); },
        [this](double id, const QString& texto) {
            // The failing note goes back to processing and the loop continues: if the second of
            // three fails, the third is still sent.
            setarSituacaoNFeProcessamento(id);
            exibirLog(texto, clRed);
        });
}

// A failure is only logged; the note keeps its situation and the next one is tried.
void TF_eDoc::solicitarBoletosSupplierPay() {
    passoSupplierPay(
        1, QStringLiteral("Supplier Pay - Solicitando Boletos ..."), Q_SupplierPayBoletos,
        [this] { exibirLog(QStringLiteral("Supplier Pay - Boletos Ok"), clGreen); },
        [this](double, const QString& texto) { exibirLog(texto, clRed); });
}

void TF_eDoc::cancelarFaturamentoSupplierPay(double nota) {
    TQuery* q = Q_SupplierNotaCancelamento;
    q->Close();
    q->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(nota);
    q->Open();
    // No row means there is nothing to cancel at the service, which is a normal end: no log line
    // and no error.
    if (q->IsEmpty()) return;
    exibirLog(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), clBlack);
    TDatabase* banco = q->Database();
    // Has to be read before StartTransaction, since it records whether the transaction is this
    // call's own and may be rolled back on failure.
    const bool propria = !banco->InTransaction();
    try {
        if (propria) banco->StartTransaction();
        Q_SupplierPayCancelamento->Close();
        Q_SupplierPayCancelamento->ParamByName(QStringLiteral("p_id_nota_fiscal")).SetAsFloat(nota);
        Q_SupplierPayCancelamento->ExecSQL();
        banco->Commit();
        q->Close();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The transaction this step started ends here, before the note is
        // set back to processing.
        if (propria && banco->InTransaction()) banco->Rollback();
        setarSituacaoNFeProcessamento(nota);
        // Thrown again so that the caller learns of the failure and the "Ok" line below is not
        // logged.
        throw Exception(TraduzMensagemErro(e.Message()));
    }
    exibirLog(QStringLiteral("Supplier Pay - Cancelamento Ok"), clGreen);
}

} // namespace kaldo
