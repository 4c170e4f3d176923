// TF_Consulta_Divergencia_Baixar: the justification typed when an incoming
// note's divergences are written off. OK closes only with a text; the caller
// reads Memo1 after an OK result.
#pragma once

#include "forms/base/C_Filter.h"

namespace vcl {
class TMemo;
class TMenuItem;
class TPopupMenu;
}

namespace kaldo {

class TF_Consulta_Divergencia_Baixar : public TFilter {
    VCL_CLASS(TF_Consulta_Divergencia_Baixar, TFilter)
public:
    explicit TF_Consulta_Divergencia_Baixar(vcl::TComponent* owner);
    ~TF_Consulta_Divergencia_Baixar() override;

    vcl::TMemo* Memo1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Cancela1 = nullptr;

    void B_OKClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
};

extern TF_Consulta_Divergencia_Baixar* F_Consulta_Divergencia_Baixar;

} // namespace kaldo
