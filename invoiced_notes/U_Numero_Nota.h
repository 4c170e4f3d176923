// TF_Numero_Nota (unit U_Numero_Nota): "Formulário Inicial", the first form
// number of a controlled-forms print run. It shows the invoiced-notes
// screen's proposal and hands back the typed number as text.
#pragma once

#include "forms/base/C_Filter.h"

namespace vcl {
class TCurrencyEdit;
class TLabel;
}

namespace kaldo {

class TF_Numero_Nota : public TFilter {
    VCL_CLASS(TF_Numero_Nota, TFilter)
public:
    explicit TF_Numero_Nota(vcl::TComponent* owner);
    ~TF_Numero_Nota() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TCurrencyEdit* CurrencyEdit1 = nullptr;
    bool ok = false;

    void FormShow(vcl::TObject* Sender);
    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
};

extern TF_Numero_Nota* F_Numero_Nota;

} // namespace kaldo
