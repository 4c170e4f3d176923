// TF_DetailGrid5 (unit C_DetailGrid5): the newer record editor. The same
// protocol as TF_DetailGrid2 with static Novo and Grava, the pending exit
// handler run by the buttons and the close handler, a delete that may skip
// its question, and translated questions.
#pragma once

#include "forms/base/C_DetailGrid2.h"

namespace kaldo {

class TF_DetailGrid5 : public vcl::TForm {
    VCL_CLASS(TF_DetailGrid5, vcl::TForm)
public:
    explicit TF_DetailGrid5(vcl::TComponent* owner);

    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Novo1 = nullptr;
    vcl::TMenuItem* Grava1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;
    vcl::TMenuItem* Sair1 = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TMenuItem* Adiciona1 = nullptr;
    vcl::TMenuItem* Modifica1 = nullptr;
    vcl::TMenuItem* Exclui1 = nullptr;
    vcl::TsiLang* siLang_F_DetailGrid5 = nullptr;
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;
    vcl::TToolButton* Template_Separator1 = nullptr;
    vcl::TSpeedButton* B_Novo = nullptr;
    vcl::TSpeedButton* B_Grava = nullptr;
    vcl::TToolButton* Template_Separator2 = nullptr;
    vcl::TSpeedButton* B_Sair = nullptr;

    vcl::TQuery* MainTable = nullptr;
    vcl::TModalResult ButtonResult = vcl::mrNone;
    // Set by the descendant's constructor; FormCreate takes the form's active
    // control instead when one was set.
    vcl::TWinControl* FirstTabField = nullptr;
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    void NovoRegistro(vcl::TQuery* MTable);
    void AlteraRegistro(vcl::TQuery* MTable);
    // Shows the row with "&Novo" and "&Grava" disabled; their states come back after.
    void ConsultaRegistro(vcl::TQuery* MTable);
    // Asks IDS_0 only when Pergunta; otherwise Retorno is the answer (6 is Yes).
    void ExcluiRegistro(vcl::TQuery* MTable, bool Pergunta, int Retorno);

    void Novo();
    void Grava();
    void Altera();
    void Cancela();
    void ExecutaOnExit();

    void B_NovoClick(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void Sair1Click(vcl::TObject* Sender);
    void Grava1Click(vcl::TObject* Sender);
    void Novo1Click(vcl::TObject* Sender);
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormActivate(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);

    int SavedObjectsCount() const { return estados_.Count(); }

private:
    TEstadosSomenteLeitura estados_;
    bool SaveObjectsNow = false;
};

} // namespace kaldo
