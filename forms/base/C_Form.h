// TF_Single_Form (unit C_Form): the plain screen of the older family: an exit
// button, Esc to close and Enter to move to the next field.
#pragma once

#include "forms/base/C_Global_Form.h"

namespace vcl {
class TMenuItem;
class TPopupMenu;
class TSpeedButton;
}

namespace kaldo {

class TF_Single_Form : public TF_Global_Form {
    VCL_CLASS(TF_Single_Form, TF_Global_Form)
public:
    explicit TF_Single_Form(vcl::TComponent* owner);

    vcl::TPopupMenu* PopupMenu3 = nullptr;
    vcl::TMenuItem* Sair1 = nullptr;
    vcl::TSpeedButton* B_Sair = nullptr;

    void B_SairClick(vcl::TObject* Sender);
    void Sair1Click(vcl::TObject* Sender);
    void FormCreate(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void FormShow(vcl::TObject* Sender);
};

} // namespace kaldo
