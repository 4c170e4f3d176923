/*
 * Adapts the titles form and the editor that form creates to the interface the note editor works
 * with. RegistraTitulosReceber hands over a factory; each call of it builds a TTitulosNota, which
 * creates the form, copies its query and control pointers and sends ShowModal on to the real
 * editor.
 */
#include "receivables/TitulosReceber.h"

#include "invoiced_notes/TituloReceberNovo.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <memory>

namespace kaldo {

namespace {

// The note editor's view of the real pair: the titles form it creates and
// frees, and the editor that form made.
class TTitulosNota : public TTituloReceberNovo {
public:
    // The form has to exist before the body runs, because creating it is what sets the global
    // F_Titulo_Receber_Novo_Detalhe read here.
    explicit TTitulosNota(vcl::TComponent* owner) : form_(vcl::CreateForm<TF_Titulo_Receber_Novo>(owner)) {
        TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
        detalhe_.editor = d;
        detalhe_.AdrockDBRadioGroup1 = d->AdrockDBRadioGroup1;
        detalhe_.B_Novo = d->B_Novo;
        detalhe_.Novo1 = d->Novo1;
        avulsa = form_->avulsa;
        Q_Empresa = form_->Q_Empresa;
        Q_Titulo_Receber = form_->Q_Titulo_Receber;
        Detalhe = &detalhe_;
    }
    // The flag lives in both objects, so both copies change together.
    void SetAvulsa(bool v) override {
        avulsa = v;
        form_->avulsa = v;
    }

private:
    struct Editor : TTituloReceberNovoDetalhe {
        TF_Titulo_Receber_Novo_Detalhe* editor = nullptr;
        int ShowModal() override { return editor->ShowModal(); }
    };
    // Owns the form; the copied pointers are valid only as long as it lives.
    std::unique_ptr<TF_Titulo_Receber_Novo, vcl::TFormFree> form_;
    Editor detalhe_;
};

} // namespace

void RegistraTitulosReceber() {
    RegistraTituloReceberNovo([](vcl::TComponent* owner) { return std::unique_ptr<TTituloReceberNovo>(new TTitulosNota(owner)); });
}

} // namespace kaldo
