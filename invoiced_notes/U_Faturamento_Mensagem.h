// TF_Faturamento_Mensagem (unit U_Faturamento_Mensagem): the borderless box
// that tells an order's value from its titles' and asks whether to go on.
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {
class TBitBtn;
class TLabel;
}

namespace kaldo {

class TF_Faturamento_Mensagem : public vcl::TForm {
    VCL_CLASS(TF_Faturamento_Mensagem, vcl::TForm)
public:
    explicit TF_Faturamento_Mensagem(vcl::TComponent* owner);
    ~TF_Faturamento_Mensagem() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TBitBtn* BitBtn3 = nullptr;   // "&Sim"
    vcl::TBitBtn* BitBtn2 = nullptr;   // "&Não" (or "&Sair")
    bool confirma = false;

    void BitBtn3Click(vcl::TObject* Sender);
    void BitBtn2Click(vcl::TObject* Sender);
    void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
};

extern TF_Faturamento_Mensagem* F_Faturamento_Mensagem;

} // namespace kaldo
