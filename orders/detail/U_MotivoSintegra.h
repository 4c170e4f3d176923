// TF_MotivoSintegra: the reason an authorised user gives for releasing an
// order whose client failed the taxpayer-registry check.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TMemo;
}

namespace kaldo {

class TF_MotivoSintegra : public TF_Single_Form5 {
    VCL_CLASS(TF_MotivoSintegra, TF_Single_Form5)
public:
    explicit TF_MotivoSintegra(vcl::TComponent* owner);
    ~TF_MotivoSintegra() override;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    // The user confirmed with a reason.
    bool ok = false;

    void FormShow(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);
};

extern TF_MotivoSintegra* F_MotivoSintegra;

} // namespace kaldo
