// TF_Nota_Faturada_CTRC ("Opções"): the invoiced-notes screen's choice between
// editing the freight bills of a load list and generating new ones.
#pragma once

#include "forms/base/C_Filter5.h"

namespace vcl {
class TcxRadioGroup;
class TQuery;
}

namespace kaldo {

class TF_Nota_Faturada_CTRC : public TFilter5 {
    VCL_CLASS(TF_Nota_Faturada_CTRC, TFilter5)
public:
    explicit TF_Nota_Faturada_CTRC(vcl::TComponent* owner);

    vcl::TcxRadioGroup* cxRadioGroup1 = nullptr;   // 0 "Editar CTRC", 1 "Gerar CTRC"
    vcl::TQuery* Q_FreteCTRC = nullptr;
    // The invoicing screen's current load list, set by the opener.
    double sequencial_romaneio = 0;

    void SpeedButton2Click(vcl::TObject* Sender);
    // "Editar CTRC": the register on the load list's bills.
    void EditarCTRC();
};

} // namespace kaldo
