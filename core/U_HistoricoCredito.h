// The refresh of a client's replicated credit history, shared by the order
// detail and the load-list detail screens.
#pragma once

#include "platform/sys/SysUtils.h"

namespace vcl {
class TDatabase;
class TStoredProc;
}

namespace kaldo {

// Runs KALDO_VEN.ATUALIZA_HIST_CREDITO_CLIENTE (prepared on `proc`) up to
// three times until P_ATUALIZOU comes back 1; a failed run is swallowed and
// followed by a pause of 1000 ms (the platform's replaceable sleep). A
// transaction the caller has open is left to the caller: the run goes under
// a savepoint of it; otherwise each attempt commits its own transaction.
// True when an attempt refreshed the history.
bool AtualizaHistoricoCreditoCliente(vcl::TStoredProc& proc, vcl::TDatabase& db, const vcl::Variant& cliente,
                                     const vcl::Variant& empresa);

} // namespace kaldo
