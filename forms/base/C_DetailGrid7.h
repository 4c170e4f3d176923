// TCF_DetailGrid7 (unit C_DetailGrid7): the third family's detail window:
// "&Novo", "&Grava" and "&Sair" on the tool bar with their menu, and the
// child-list menu its descendants may bind. "&Novo" reloads the window
// through its show handler; "&Sair" closes it.
#pragma once

#include "forms/base/C_Global_Form7.h"

namespace vcl {
class TMenuItem;
class TPopupMenu;
class TSpeedButton;
class TToolButton;
}

namespace kaldo {

class TCF_DetailGrid7 : public TCF_Global_Form7 {
    VCL_CLASS(TCF_DetailGrid7, TCF_Global_Form7)
public:
    explicit TCF_DetailGrid7(vcl::TComponent* owner);

    vcl::TSpeedButton* B_Novo = nullptr;
    vcl::TSpeedButton* B_Grava = nullptr;
    vcl::TToolButton* ToolButton1 = nullptr;
    vcl::TSpeedButton* B_Sair = nullptr;
    vcl::TPopupMenu* Detail_PopupMenu = nullptr;
    vcl::TMenuItem* Novo1 = nullptr;
    vcl::TMenuItem* Grava1 = nullptr;
    vcl::TMenuItem* Sair1 = nullptr;
    vcl::TPopupMenu* Child_PopupMenu = nullptr;
    vcl::TMenuItem* Adiciona1 = nullptr;
    vcl::TMenuItem* Modifica1 = nullptr;
    vcl::TMenuItem* Exclui1 = nullptr;

    void B_NovoClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void B_Novo2Click(vcl::TObject* Sender);
    void B_Grava2Click(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
};

} // namespace kaldo
