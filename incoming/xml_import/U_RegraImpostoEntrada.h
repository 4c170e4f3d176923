// Whether automatic incoming taxes are in use and from which day: the
// configuration column inicio_imposto_entrada_auto of KALDO.CONFIG_KALDO.
// Database errors propagate.
#pragma once

#include "platform/sys/SysUtils.h"

namespace kaldo {

// True when the start date is set; false when it is empty or there is no row.
bool impostoEntradaAutomatico();
// The start date; Null when the configuration table has no row.
vcl::Variant inicioImpostoEntradaAutomatico();

} // namespace kaldo
