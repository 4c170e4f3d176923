/*
 * Keeps the one factory for the receivable-title browse in a function-local static, built at its
 * first use.
 */
#include "invoiced_notes/TituloReceberNovo.h"

namespace kaldo {

namespace {
TFabricaTituloReceberNovo& Fabrica() {
    static TFabricaTituloReceberNovo f;
    return f;
}
} // namespace

void RegistraTituloReceberNovo(TFabricaTituloReceberNovo fabrica) { Fabrica() = std::move(fabrica); }

const TFabricaTituloReceberNovo& FabricaTituloReceberNovo() { return Fabrica(); }

} // namespace kaldo
