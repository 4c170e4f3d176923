/*
 * Reads the next note number under an exclusive table lock and keeps the transaction open until
 * the caller ends it. Both ways of reserving go through Le, which opens the transaction or
 * savepoint, locks and reads; Confirma and Desfaz close whichever one it opened. While ativa_ is
 * set, a further reservation returns the number already held, and ending a reservation that is not
 * active does nothing.
 */
#include "core/ReservaNumeroNota.h"

#include "platform/db/db.h"
#include "platform/ui/Dialogs.h"

#include <memory>

namespace kaldo {

namespace {
const QByteArray kSavepoint = "kaldo_reserva_nota";

// The next number; a layout's program comment goes after the SELECT.
QString SqlProximaNota(const QString& marcador) {
    return QStringLiteral("Select ") + (marcador.isEmpty() ? QString() : marcador + u' ') +
           QStringLiteral("Max(sequencia_nota) + 1 proxima_nota\n"
                          "  from kaldo_mat.nota_saida_sequencia\n"
                          " where codigo_empresa = :empresa");
}
} // namespace

TReservaNumeroNota::TReservaNumeroNota(vcl::TDatabase& db, long long codigoEmpresa) : db_(db), empresa_(codigoEmpresa) {}

TReservaNumeroNota::~TReservaNumeroNota() {
    if (!ativa_) return;
    try {
        Desfaz();
    } catch (...) {
        // The connection is gone or broken: the server ends the transaction itself.
    }
}

// 1000000 becomes 1000001 and 2000000 becomes 2000001, while 1000002 and anything below 1000000
// stay as they are.
long long TReservaNumeroNota::SaltaZeros(long long numero) {
    return numero >= 1000000 && numero % 1000000 == 0 ? numero + 1 : numero;
}

bool TReservaNumeroNota::Le(const QString& sql, const QString& parametro, long long& proxima) {
    savepoint_ = db_.InTransaction();
    if (savepoint_) db_.ExecDirect("SAVEPOINT " + kSavepoint);
    else db_.StartTransaction();
    // Set only once the transaction or savepoint exists, so that Desfaz in the handler below has
    // something to undo.
    ativa_ = true;
    bool tem = false;
    try {
        // The lock comes before the read; the other way round, two sessions could read the same
        // maximum.
        db_.LockTable(QStringLiteral("lock table kaldo_mat.nota_saida_sequencia in exclusive mode"));
        auto q = std::make_unique<vcl::TQuery>();
        q->SetDatabaseName(db_.DatabaseName());
        q->SQL().SetText(sql);
        q->ParamByName(parametro).SetAsInteger(empresa_);
        q->Open();
        // Max without grouping returns one row even when nothing matches, so a missing sequence
        // shows up as a null and not as an empty result.
        tem = !q->Fields()[0]->IsNull();
        if (tem) proxima = q->Fields()[0]->AsInteger();
    } catch (...) {
        Desfaz();
        throw;
    }
    if (!tem) Desfaz();
    return tem;
}

long long TReservaNumeroNota::Reserva(bool saltaZeros, const QString& marcador) {
    if (ativa_) return numero_;
    long long proxima = 0;
    if (!Le(SqlProximaNota(marcador), QStringLiteral("empresa"), proxima)) {
        vcl::MessageDlg(QStringLiteral("Não há sequência de notas fiscais cadastrada para a empresa %1").arg(empresa_),
                        vcl::mtError, vcl::mbOKOnly);
        vcl::Abort();
    }
    numero_ = saltaZeros ? SaltaZeros(proxima) : proxima;
    return numero_;
}

long long TReservaNumeroNota::ReservaPela(const QString& sqlProxima) {
    if (ativa_) return numero_;
    long long proxima = 0;
    numero_ = Le(sqlProxima, QStringLiteral("codigo_empresa"), proxima) ? proxima : 0;
    return numero_;
}

void TReservaNumeroNota::Confirma() {
    if (!ativa_) return;
    ativa_ = false;
    if (savepoint_) db_.CommitPoint();
    else db_.Commit();
}

void TReservaNumeroNota::Desfaz() {
    if (!ativa_) return;
    // Cleared before the statement runs, so if the rollback throws, the destructor does not try it
    // again.
    ativa_ = false;
    if (savepoint_) db_.ExecDirect("ROLLBACK TO SAVEPOINT " + kSavepoint + "; RELEASE SAVEPOINT " + kSavepoint);
    else db_.Rollback();
}

} // namespace kaldo
