// TF_MultiCTeMotivoCancelamento: the reason of a load's cancellation at the
// freight platform, at least 20 characters, a line break counting as two.
#pragma once

#include "forms/base/C_Form5.h"

namespace vcl {
class TLabel;
class TMemo;
class TSpeedButton;
} // namespace vcl

namespace kaldo {

class TF_MultiCTeMotivoCancelamento : public TF_Single_Form5 {
    VCL_CLASS(TF_MultiCTeMotivoCancelamento, TF_Single_Form5)
public:
    explicit TF_MultiCTeMotivoCancelamento(vcl::TComponent* owner);
    ~TF_MultiCTeMotivoCancelamento() override;

    vcl::TLabel* lblMotivo = nullptr;
    vcl::TMemo* edtMotivo = nullptr;
    vcl::TSpeedButton* B_Confirmar = nullptr;

    void FormShow(vcl::TObject* Sender);
    void B_ConfirmarClick(vcl::TObject* Sender);
    // The reason as the workstation holds it: lines ended by CR LF.
    QString Motivo() const;
};

extern TF_MultiCTeMotivoCancelamento* F_MultiCTeMotivoCancelamento;

} // namespace kaldo
