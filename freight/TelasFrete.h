// How the invoiced-notes screen reaches the freight screens without linking
// them: factories this subsystem registers (InstalaTelasFrete). An empty
// factory means the screen is not in this version; the caller raises
// "<recurso> não disponível nesta versão". Tests register fakes.
#pragma once

#include <functional>

namespace vcl {
class TComponent;
}

namespace kaldo {

// TF_GerarFrete shown modally, owned by the application, then released.
using TExibeGerarFrete = std::function<void()>;
inline TExibeGerarFrete& ExibeGerarFrete() {
    static TExibeGerarFrete exibe;
    return exibe;
}

// TF_Nota_Faturada_CTRC shown modally for a load list, owned by `dono`, then
// released.
using TExibeNotaFaturadaCTRC = std::function<void(vcl::TComponent* dono, double sequencial_romaneio)>;
inline TExibeNotaFaturadaCTRC& ExibeNotaFaturadaCTRC() {
    static TExibeNotaFaturadaCTRC exibe;
    return exibe;
}

// TF_MultiCTe shown modally for one load list, owned by `dono`, then released.
using TExibeMultiCTe = std::function<void(vcl::TComponent* dono, double sequencial_romaneio)>;
inline TExibeMultiCTe& ExibeMultiCTe() {
    static TExibeMultiCTe exibe;
    return exibe;
}

// Registers the freight screens built in this version where nothing was
// registered. The library's start calls it.
void InstalaTelasFrete();

} // namespace kaldo
