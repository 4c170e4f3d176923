/*
 * Binds the client and company once, then runs the procedure up to three times, stopping at the
 * first attempt that reports success.
 */
#include "core/U_HistoricoCredito.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"

namespace kaldo {

using namespace vcl;

bool AtualizaHistoricoCreditoCliente(TStoredProc& proc, TDatabase& db, const Variant& cliente, const Variant& empresa) {
    if (!proc.Prepared()) proc.Prepare();
    proc.ParamByName(QStringLiteral("P_CODIGO_CLIENTE")).SetValue(cliente);
    proc.ParamByName(QStringLiteral("P_EMPRESA_LOCAL")).SetValue(empresa);
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        bool atualizou = false;
        // Asked anew on each attempt, because a transaction opened here is ended before the next
        // one.
        const bool propria = !db.InTransaction();
        try {
            if (propria) db.StartTransaction();
            // Reset so that a value from an earlier run cannot pass for this attempt's answer.
            proc.ParamByName(QStringLiteral("P_ATUALIZOU")).SetAsFloat(0);
            proc.ExecProc();
            atualizou = proc.ParamByName(QStringLiteral("P_ATUALIZOU")).AsFloat() == 1;
        } catch (const EAbort&) {
            if (propria && db.InTransaction()) db.Rollback();
            throw;
        } catch (const Exception&) {
            Sleep(1000);
        }
        if (propria && db.InTransaction()) db.Commit();
        if (atualizou) return true;
    }
    return false;
}

} // namespace kaldo
