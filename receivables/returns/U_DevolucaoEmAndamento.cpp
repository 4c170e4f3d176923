/*
 * Defines the shared pointer to the open return, null at start.
 */
#include "receivables/returns/U_DevolucaoEmAndamento.h"

namespace kaldo {

TDevolucaoEmAndamento* F_DevolucaoMercadoria = nullptr;

} // namespace kaldo
