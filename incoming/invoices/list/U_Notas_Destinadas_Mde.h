// TF_Notas_Destinadas_Mde: "Manifestação do Destinatário", the event dialog
// of the incoming list: the keys to manifest, the event and its
// justification. The event date and time zone are shown only.
#pragma once

#include "forms/base/C_Filter5.h"

namespace vcl {
class TComboBox;
class TcxDateEdit;
class TEdit;
class TMemo;
} // namespace vcl

namespace kaldo {

class TF_Notas_Destinadas_Mde : public TFilter5 {
    VCL_CLASS(TF_Notas_Destinadas_Mde, TFilter5)
public:
    explicit TF_Notas_Destinadas_Mde(vcl::TComponent* owner);
    ~TF_Notas_Destinadas_Mde() override;

    vcl::TMemo* Memo1 = nullptr;   // one key a line
    vcl::TcxDateEdit* cxDataEvento = nullptr;
    vcl::TEdit* edFuso = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TMemo* Memo2 = nullptr;   // the justification

    void FormCreate(vcl::TObject* Sender);
};

extern TF_Notas_Destinadas_Mde* F_Notas_Destinadas_Mde;

} // namespace kaldo
