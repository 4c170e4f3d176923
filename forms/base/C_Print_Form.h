// TF_Print_Form: the parameter dialog of a printed report, with "&Visualiza",
// "&Imprime" and "&Sair". Its creation takes over the descendant's click
// handlers of the two action buttons and guards them against a second click
// that arrives while the first is still running.
#pragma once

#include "forms/base/C_Global_Form.h"

namespace vcl {
class TBevel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TPrintDialog;
class TSpeedButton;
class TToolBar;
class TToolButton;
}

namespace kaldo {

class TF_Print_Form : public vcl::TForm {
    VCL_CLASS(TF_Print_Form, vcl::TForm)
public:
    explicit TF_Print_Form(vcl::TComponent* owner);

    vcl::TPrintDialog* PrintDialog1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Visualiza1 = nullptr;
    vcl::TMenuItem* Imprime1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;
    vcl::TMenuItem* Sair1 = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* B_Visualiza = nullptr;
    vcl::TSpeedButton* B_Imprime = nullptr;
    vcl::TToolButton* ToolButton7 = nullptr;
    vcl::TSpeedButton* B_Sair = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;

    void FormCreate(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void FormShow(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void B_VisualizaClick(vcl::TObject* Sender);
    void B_ImprimeClick(vcl::TObject* Sender);

private:
    TGuardaCliques GuardaCliques;
};

} // namespace kaldo
