// TF_Preview: the window in which the system's designed reports are
// previewed and printed, on the report engine's viewer: paging buttons, the
// page typed in its field, zoom choices, printing through the print dialog,
// and the keys of the page field.
//
//   F_Preview = CreateForm<TF_Preview>(this);
//   try { F_Preview->Execute(relatorio); } catch (...) { F_Preview->Free(); throw; }
//   F_Preview->Free();
#pragma once

#include "platform/ui/Forms.h"

namespace vcl {
class TComboBox;
class TLabel;
class TMenuItem;
class TNumEdit;
class TPanel;
class TPopupMenu;
class TReport;
class TReportViewer;
class TSpeedButton;
class TToolBar;
class TToolButton;
}

namespace kaldo {

class TF_Preview : public vcl::TForm {
    VCL_CLASS(TF_Preview, vcl::TForm)
public:
    explicit TF_Preview(vcl::TComponent* owner);
    ~TF_Preview() override;

    vcl::TReportViewer* ppViewer1 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* L_Status = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TSpeedButton* B_Sair = nullptr;
    vcl::TSpeedButton* B_Imprime = nullptr;
    vcl::TToolButton* ToolButton1 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TSpeedButton* SpeedButton3 = nullptr;   // first page
    vcl::TSpeedButton* SpeedButton4 = nullptr;   // previous page
    vcl::TSpeedButton* SpeedButton5 = nullptr;   // next page
    vcl::TSpeedButton* SpeedButton6 = nullptr;   // last page
    vcl::TNumEdit* NumEdit1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TComboBox* AdrockComboBox1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Imprime1 = nullptr;
    vcl::TMenuItem* Irparapgina1 = nullptr;
    vcl::TMenuItem* Zoom1 = nullptr;
    vcl::TMenuItem* Sair1 = nullptr;

    // Shows the report modally; it is laid out when the page field first
    // takes the focus, as the window opens.
    void Execute(vcl::TReport* Report);

    void FormShow(vcl::TObject* Sender);
    void B_ImprimeClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void SpeedButton4Click(vcl::TObject* Sender);
    void SpeedButton5Click(vcl::TObject* Sender);
    void SpeedButton6Click(vcl::TObject* Sender);
    void NumEdit1Enter(vcl::TObject* Sender);
    void NumEdit1Exit(vcl::TObject* Sender);
    void NumEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void AdrockComboBox1Change(vcl::TObject* Sender);
    void ppViewer1StatusChange(vcl::TObject* Sender);
    void ppViewer1PageChange(vcl::TObject* Sender);
    void Imprime1Click(vcl::TObject* Sender);
    void Irparapgina1Click(vcl::TObject* Sender);
    void Zoom1Click(vcl::TObject* Sender);
    void Sair1Click(vcl::TObject* Sender);

private:
    bool Executed = false;
};

extern TF_Preview* F_Preview;

} // namespace kaldo
