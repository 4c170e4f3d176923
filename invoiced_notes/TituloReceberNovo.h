// What the outgoing note editor uses of the receivable-title browse
// (TF_Titulo_Receber_Novo) and its detail editor (F_Titulo_Receber_Novo_Detalhe),
// made through a factory that the receivable-title screens register. Without
// one, adding or changing a title by hand is not available.
#pragma once

#include <functional>
#include <memory>

namespace vcl {
class TComponent;
class TControl;
class TMenuItem;
class TQuery;
}

namespace kaldo {

// The detail editor over the browse's current Q_Titulo_Receber row; it posts
// or cancels the row itself.
class TTituloReceberNovoDetalhe {
public:
    virtual ~TTituloReceberNovoDetalhe() = default;
    vcl::TControl* AdrockDBRadioGroup1 = nullptr;
    vcl::TControl* B_Novo = nullptr;
    vcl::TMenuItem* Novo1 = nullptr;
    virtual int ShowModal() = 0;
};

// The browse; its creation creates the detail editor. The browse and its
// editor keep the form globals of their own screens while they live.
class TTituloReceberNovo {
public:
    virtual ~TTituloReceberNovo() = default;
    virtual void SetAvulsa(bool v) { avulsa = v; }
    bool avulsa = true;
    vcl::TQuery* Q_Empresa = nullptr;
    // Parameters empresa, chave, aberto, liquidado, vencido.
    vcl::TQuery* Q_Titulo_Receber = nullptr;
    TTituloReceberNovoDetalhe* Detalhe = nullptr;
};

using TFabricaTituloReceberNovo = std::function<std::unique_ptr<TTituloReceberNovo>(vcl::TComponent* owner)>;

// Registers (or, with an empty function, removes) the factory.
void RegistraTituloReceberNovo(TFabricaTituloReceberNovo fabrica);
// The registered factory; empty when none.
const TFabricaTituloReceberNovo& FabricaTituloReceberNovo();

} // namespace kaldo
