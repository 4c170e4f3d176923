// TF_Consult_Form: the consult screen of the older family, with its row of
// consult buttons after the exit button; each consult screen binds them.
#pragma once

#include "forms/base/C_Form.h"

namespace vcl {
class TPrintDialog;
class TToolButton;
}

namespace kaldo {

class TF_Consult_Form : public TF_Single_Form {
    VCL_CLASS(TF_Consult_Form, TF_Single_Form)
public:
    explicit TF_Consult_Form(vcl::TComponent* owner);

    vcl::TPrintDialog* PrintDialog1 = nullptr;
    vcl::TSpeedButton* b_grafico = nullptr;
    vcl::TSpeedButton* b_imprime = nullptr;
    vcl::TSpeedButton* b_detalhe = nullptr;
    vcl::TSpeedButton* b_legenda = nullptr;
    vcl::TToolButton* ToolButton1 = nullptr;
};

} // namespace kaldo
