// TF_Nota_Fiscal_Cancela (unit U_Nota_Fiscal_Cancela): "Cancelamento de Nota
// Fiscal de Saída", the cancellation of the invoiced-notes screen's current
// note, optionally with a new note generated for reprinting.
#pragma once

#include "forms/base/C_Filter.h"

namespace vcl {
class TCheckBox;
class TEdit;
class TLabel;
class TQuery;
}

namespace kaldo {

class TF_Nota_Fiscal_Cancela : public TFilter {
    VCL_CLASS(TF_Nota_Fiscal_Cancela, TFilter)
public:
    explicit TF_Nota_Fiscal_Cancela(vcl::TComponent* owner);
    ~TF_Nota_Fiscal_Cancela() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TQuery* Q_Nota = nullptr;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void B_OKClick(vcl::TObject* Sender);
};

extern TF_Nota_Fiscal_Cancela* F_Nota_Fiscal_Cancela;

} // namespace kaldo
