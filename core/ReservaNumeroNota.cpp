#include "core/ReservaNumeroNota.h"

#include "platform/db/db.h"
#include "platform/ui/Dialogs.h"

#include <memory>

namespace kaldo {

namespace {
const QByteArray kSavepoint = "kaldo_reserva_nota";
}

TReservaNumeroNota::TReservaNumeroNota(vcl::TDatabase& db, long long codigoEmpresa) : db_(db), empresa_(codigoEmpresa) {}

TReservaNumeroNota::~TReservaNumeroNota() {
    if (!ativa_) return;
    try {
        Desfaz();
    } catch (...) {
        // The connection is gone or broken: the server ends the transaction itself.
    }
}

long long TReservaNumeroNota::SaltaZeros(long long numero) {
    return numero >= 1000000 && numero % 1000000 == 0 ? numero + 1 : numero;
}

long long TReservaNumeroNota::Reserva(bool saltaZeros) {
    if (ativa_) return numero_;
    savepoint_ = db_.InTransaction();
    if (savepoint_) db_.ExecDirect("SAVEPOINT " + kSavepoint);
    else db_.StartTransaction();
    ativa_ = true;
    long long proxima = 0;
    bool temSequencia = false;
    try {
        db_.LockTable(QStringLiteral("lock table kaldo_mat.nota_saida_sequencia in exclusive mode"));
        auto q = std::make_unique<vcl::TQuery>();
        q->SetDatabaseName(db_.DatabaseName());
        q->SQL().Add(QStringLiteral("select max(sequencia_nota) + 1 proxima_nota"));
        q->SQL().Add(QStringLiteral("  from kaldo_mat.nota_saida_sequencia"));
        q->SQL().Add(QStringLiteral(" where codigo_empresa = :Codigo_Empresa"));
        q->ParamByName(QStringLiteral("Codigo_Empresa")).SetAsInteger(empresa_);
        q->Open();
        temSequencia = !q->FieldByName(QStringLiteral("PROXIMA_NOTA"))->IsNull();
        if (temSequencia) proxima = q->FieldByName(QStringLiteral("PROXIMA_NOTA"))->AsInteger();
    } catch (...) {
        Desfaz();
        throw;
    }
    if (!temSequencia) {
        Desfaz();
        vcl::MessageDlg(QStringLiteral("Não há sequência de notas fiscais cadastrada para a empresa %1").arg(empresa_),
                        vcl::mtError, vcl::mbOKOnly);
        vcl::Abort();
    }
    numero_ = saltaZeros ? SaltaZeros(proxima) : proxima;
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
    ativa_ = false;
    if (savepoint_) db_.ExecDirect("ROLLBACK TO SAVEPOINT " + kSavepoint + "; RELEASE SAVEPOINT " + kSavepoint);
    else db_.Rollback();
}

} // namespace kaldo
