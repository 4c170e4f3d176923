// TF_Consult_Form5: the consult screen of the newer family.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TColumn;
class TPrintDialog;
class TToolButton;
}

namespace kaldo {

class TF_Consult_Form5 : public TF_Single_Form5 {
    VCL_CLASS(TF_Consult_Form5, TF_Single_Form5)
public:
    explicit TF_Consult_Form5(vcl::TComponent* owner);

    vcl::TToolButton* ToolButton1 = nullptr;
    vcl::TSpeedButton* b_detalhe = nullptr;
    vcl::TSpeedButton* b_grafico = nullptr;
    vcl::TSpeedButton* b_imprime = nullptr;
    vcl::TPrintDialog* PrintDialog1 = nullptr;
    vcl::TSpeedButton* B_Localiza = nullptr;

    // Ends the edit of the focused control, so its pending value reaches the
    // dataset before a descendant's search runs.
    void B_LocalizaClick(vcl::TObject* Sender);
    // The browse forms' title-click ordering behind "/* Clausula ORDER BY */",
    // for the consult screens' grids.
    void CliqueTitulo(vcl::TColumn* Column);
};

} // namespace kaldo
