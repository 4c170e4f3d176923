// TF_Print_Form5: the report parameter dialog of the newer family, with the
// same guard of "&Visualiza" and "&Imprime" as TF_Print_Form.
#pragma once

#include "forms/base/C_Global_Form.h"

namespace vcl {
class TBevel;
class TPanel;
class TPrintDialog;
class TQuery;
class TReport;
class TsiLang;
class TSpeedButton;
class TToolBar;
class TToolButton;
}

namespace kaldo {

class TF_Print_Form5 : public vcl::TForm {
    VCL_CLASS(TF_Print_Form5, vcl::TForm)
public:
    explicit TF_Print_Form5(vcl::TComponent* owner);

    vcl::TPrintDialog* PrintDialog1 = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* B_Visualiza = nullptr;
    vcl::TSpeedButton* B_Imprime = nullptr;
    vcl::TSpeedButton* B_Exportar = nullptr;
    vcl::TSpeedButton* B_Envia = nullptr;
    vcl::TSpeedButton* B_Sair = nullptr;
    vcl::TToolButton* ToolButton1 = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;
    vcl::TsiLang* siLang_F_Print_Form5 = nullptr;

    // Filled and used by the descendants; the base does not read them.
    vcl::TQuery* MainTable = nullptr;
    vcl::TReport* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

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
