/*
 * Hands out an NF-e generator through a replaceable factory kept in one function-local static.
 * While that factory is empty, the caller gets a generator whose run shows a message and makes no
 * document.
 */
#include "invoiced_notes/GeracaoNFe.h"

#include "platform/ui/Dialogs.h"

namespace kaldo {

namespace {

// Until the NF-e text form is in the library, a run only says so.
class TGeradorNFeIndisponivel : public TGeradorNFe {
public:
    void Show() override {}
    void gerarNFe(const TNronf&, int, const QString&, double, int) override {
        vcl::MessageDlg(QStringLiteral("geração da NF-e não disponível nesta versão"), vcl::mtInformation,
                        vcl::mbOKOnly);
    }
};

TFabricaGeradorNFe& Fabrica() {
    static TFabricaGeradorNFe f;
    return f;
}

} // namespace

std::unique_ptr<TGeradorNFe> CriaGeradorNFe(vcl::TComponent* owner) {
    if (Fabrica()) return Fabrica()(owner);
    return std::make_unique<TGeradorNFeIndisponivel>();
}

TFabricaGeradorNFe DefineFabricaGeradorNFe(TFabricaGeradorNFe fabrica) {
    TFabricaGeradorNFe anterior = std::move(Fabrica());
    // The move above leaves the stored function in an unspecified state, so this assignment must
    // follow it.
    Fabrica() = std::move(fabrica);
    return anterior;
}

} // namespace kaldo
