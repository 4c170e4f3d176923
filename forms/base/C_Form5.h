// TF_Single_Form5 (unit C_Form5): the plain screen of the newer family.
#pragma once

#include "forms/base/C_Global_Form5.h"

namespace vcl {
class TMenuItem;
class TPopupMenu;
class TSpeedButton;
}

namespace kaldo {

class TF_Single_Form5 : public TF_Global_Form5 {
    VCL_CLASS(TF_Single_Form5, TF_Global_Form5)
public:
    explicit TF_Single_Form5(vcl::TComponent* owner);

    vcl::TSpeedButton* B_Sair = nullptr;
    vcl::TPopupMenu* PopupMenu3 = nullptr;
    vcl::TMenuItem* Sair1 = nullptr;
    // Set by FormCreate: the screen went through its creation handler.
    bool Criado = false;

    void B_SairClick(vcl::TObject* Sender);
    void Sair1Click(vcl::TObject* Sender);
    void FormCreate(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void FormShow(vcl::TObject* Sender);
};

} // namespace kaldo
