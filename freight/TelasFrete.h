// How the invoiced-notes screen reaches the freight screens without linking
// them: factories this subsystem registers (InstalaTelasFrete). An empty
// factory means the screen is not in this version; the caller raises
// "<recurso> não disponível nesta versão". Tests register fakes.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vcl {
class TComponent;
}

namespace kaldo {

// What the generation reads of the invoicing and invoiced-notes screens, at
// the moment it asks: the load list under the invoicing screen's cursor with
// its freight mode, the company of the current note and the selected notes
// in selection order. The invoiced-notes screen installs the reader while it
// hands over to the freight screens.
struct TNotaGeracaoFrete {
    double sequencial_nota_saida = 0;
    double sequencial_pedido = 0;
};
struct TOrigemGeracaoFrete {
    double sequencial_romaneio = 0;
    QString frete;
    double codigo_empresa = 0;
    std::vector<TNotaGeracaoFrete> notas;
};
using TLeOrigemGeracaoFrete = std::function<TOrigemGeracaoFrete()>;
inline TLeOrigemGeracaoFrete& OrigemGeracaoFrete() {
    static TLeOrigemGeracaoFrete le;
    return le;
}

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
