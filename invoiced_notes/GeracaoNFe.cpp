#include "invoiced_notes/GeracaoNFe.h"

#include "invoiced_notes/nfe_text/U_NFe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace kaldo {

namespace {

// The NF-e text form, owned by the calling screen and kept in F_NFe.
class TGeradorNFeForm : public TGeradorNFe {
public:
    explicit TGeradorNFeForm(vcl::TComponent* owner) : form_(vcl::CreateForm<TF_NFe>(owner)) { F_NFe = form_; }
    ~TGeradorNFeForm() override { delete form_; }
    void Show() override { form_->Show(); }
    void gerarNFe(const TNronf& notas, int quantidade, const QString& tipo, double numeroInicial, int funcao) override {
        form_->gerarNFe(notas, quantidade, tipo, numeroInicial, funcao);
    }

private:
    TF_NFe* form_;
};

TFabricaGeradorNFe& Fabrica() {
    static TFabricaGeradorNFe f;
    return f;
}

} // namespace

std::unique_ptr<TGeradorNFe> CriaGeradorNFe(vcl::TComponent* owner) {
    if (Fabrica()) return Fabrica()(owner);
    return std::make_unique<TGeradorNFeForm>(owner);
}

TFabricaGeradorNFe DefineFabricaGeradorNFe(TFabricaGeradorNFe fabrica) {
    TFabricaGeradorNFe anterior = std::move(Fabrica());
    Fabrica() = std::move(fabrica);
    return anterior;
}

} // namespace kaldo
