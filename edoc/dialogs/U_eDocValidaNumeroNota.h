// TF_eDocValidaNumeroNota ("Formulário de Confirmação"): before printing on
// pre-printed forms the user types the number printed on the first blank
// form; the dialog ends with OK only when it is the number to be printed.
#pragma once

#include "forms/base/C_Filter5.h"

namespace vcl {
class TEdit;
class TGroupBox;
class TLabel;
}

namespace kaldo {

class TF_eDocValidaNumeroNota : public TFilter5 {
    VCL_CLASS(TF_eDocValidaNumeroNota, TFilter5)
public:
    explicit TF_eDocValidaNumeroNota(vcl::TComponent* owner);

    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    // The number the system will print; set by the opener.
    double v_numero_nota = 0;

    void SpeedButton2Click(vcl::TObject* Sender);
};


} // namespace kaldo
