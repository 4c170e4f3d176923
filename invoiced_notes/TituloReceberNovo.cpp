#include "invoiced_notes/TituloReceberNovo.h"

namespace kaldo {

TTituloReceberNovo* F_Titulo_Receber_Novo = nullptr;
TTituloReceberNovoDetalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {
TFabricaTituloReceberNovo& Fabrica() {
    static TFabricaTituloReceberNovo f;
    return f;
}
} // namespace

void RegistraTituloReceberNovo(TFabricaTituloReceberNovo fabrica) { Fabrica() = std::move(fabrica); }

const TFabricaTituloReceberNovo& FabricaTituloReceberNovo() { return Fabrica(); }

} // namespace kaldo
