// TF_AtualizaObservacaoNota (unit U_AtualizaObservacaoNota): "Atualizar
// Observação das Notas ", the body remarks of the invoiced-notes screen's
// selected generated notes replaced or extended.
#pragma once

#include "forms/base/C_Filter.h"

namespace vcl {
class TGroupBox;
class TMemo;
class TRadioButton;
}

namespace kaldo {

class TF_AtualizaObservacaoNota : public TFilter {
    VCL_CLASS(TF_AtualizaObservacaoNota, TFilter)
public:
    explicit TF_AtualizaObservacaoNota(vcl::TComponent* owner);
    ~TF_AtualizaObservacaoNota() override;

    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TGroupBox* GroupBox2 = nullptr;
    vcl::TRadioButton* AdrockRadioButton1 = nullptr;   // "Sobrepor"
    vcl::TRadioButton* AdrockRadioButton2 = nullptr;   // "Acrescentar"

    void FormShow(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
};

extern TF_AtualizaObservacaoNota* F_AtualizaObservacaoNota;

} // namespace kaldo
