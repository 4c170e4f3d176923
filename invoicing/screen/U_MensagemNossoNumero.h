// TF_MensagemNossoNumero: the warning that a bank account's our-number range
// has run out or is about to.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TLabel;
}

namespace kaldo {

class TF_MensagemNossoNumero : public TF_Single_Form5 {
    VCL_CLASS(TF_MensagemNossoNumero, TF_Single_Form5)
public:
    explicit TF_MensagemNossoNumero(vcl::TComponent* owner);
    ~TF_MensagemNossoNumero() override;

    vcl::TLabel* lblMensagem = nullptr;
    vcl::TLabel* lblObservacao = nullptr;
    vcl::Variant SeqNumeroConta;
};

extern TF_MensagemNossoNumero* F_MensagemNossoNumero;

} // namespace kaldo
