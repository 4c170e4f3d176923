#include "forms/base/C_DetailGrid5.h"

#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "platform/db/db.h"
#include "platform/lang/siLang.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

namespace kaldo {

using namespace vcl;

namespace {

bool Editando(const TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

} // namespace

TF_DetailGrid5::TF_DetailGrid5(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_DetailGrid5"));
    AparenciaFormGlobal(this);
    SetKeyPreview(true);
    SetClientWidth(520);
    SetClientHeight(300);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Novo1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), VK_INSERT);
    Novo1->OnClick = Method(this, &TF_DetailGrid5::Novo1Click);
    Grava1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Grava1"), QStringLiteral("&Grava"), scCtrl | 'S');
    Grava1->OnClick = Method(this, &TF_DetailGrid5::Grava1Click);
    N1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("N1"), QStringLiteral("-"), 0);
    Sair1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), VK_ESCAPE);
    Sair1->OnClick = Method(this, &TF_DetailGrid5::Sair1Click);
    SetPopupMenu(PopupMenu1);

    PopupMenu2 = new TPopupMenu(this);
    PopupMenu2->SetName(QStringLiteral("PopupMenu2"));
    Adiciona1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), VK_INSERT);
    Modifica1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), VK_RETURN);
    Exclui1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), scCtrl | VK_DELETE);

    siLang_F_DetailGrid5 = new TsiLang(this);
    siLang_F_DetailGrid5->SetName(QStringLiteral("siLang_F_DetailGrid5"));
    siLang_F_DetailGrid5->AddString(QStringLiteral("IDS_0"),
                                    {QStringLiteral("Deseja excluir registro?"), QStringLiteral("Desea borrar el registro?"),
                                     QStringLiteral("Do you delete record?")});
    siLang_F_DetailGrid5->AddString(QStringLiteral("IDS_1"),
                                    {QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                     QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?")});
    siLang_F_DetailGrid5->SetDispatcher(DispatcherDaBiblioteca());

    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    ToolBar1->SetButtonWidth(67);
    Template_Separator1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("Template_Separator1"));
    B_Novo = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                               QStringLiteral("Gravar e inserir um registro"), 67);
    B_Novo->OnClick = Method(this, &TF_DetailGrid5::B_NovoClick);
    B_Grava = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                QStringLiteral("Gravar e fechar a tela"), 67);
    B_Grava->OnClick = Method(this, &TF_DetailGrid5::B_GravaClick);
    Template_Separator2 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("Template_Separator2"));
    B_Sair = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                               QStringLiteral("Fechar a janela"), 67);
    B_Sair->OnClick = Method(this, &TF_DetailGrid5::B_SairClick);

    OnActivate = Method(this, &TF_DetailGrid5::FormActivate);
    OnClose = Method(this, &TF_DetailGrid5::FormClose);
    OnCreate = Method(this, &TF_DetailGrid5::FormCreate);
    OnKeyPress = Method(this, &TF_DetailGrid5::FormKeyPress);
    OnShow = Method(this, &TF_DetailGrid5::FormShow);
}

void TF_DetailGrid5::NovoRegistro(TQuery* MTable) {
    MainTable = MTable;
    LeDireitos(NO_Insert, NO_Update, NO_Delete);
    estados_.Restaura(this);
    SaveObjectsNow = false;
    Novo();
    ShowModal();
    if (Editando(MainTable)) MainTable->Cancel();
}

void TF_DetailGrid5::AlteraRegistro(TQuery* MTable) {
    MainTable = MTable;
    LeDireitos(NO_Insert, NO_Update, NO_Delete);
    estados_.RestauraOnShow(this);
    SaveObjectsNow = NO_Update;
    Altera();
    ShowModal();
    if (Editando(MainTable)) MainTable->Cancel();
}

void TF_DetailGrid5::ConsultaRegistro(TQuery* MTable) {
    MainTable = MTable;
    struct Devolve {
        TF_DetailGrid5* f;
        bool grava, novo, grava1, novo1;
        ~Devolve() {
            f->B_Grava->SetEnabled(grava);
            f->B_Novo->SetEnabled(novo);
            f->Grava1->SetEnabled(grava1);
            f->Novo1->SetEnabled(novo1);
        }
    } devolve{this, B_Grava->Enabled(), B_Novo->Enabled(), Grava1->Enabled(), Novo1->Enabled()};
    B_Grava->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Grava1->SetEnabled(false);
    Novo1->SetEnabled(false);
    ShowModal();
    // A consultation leaves the caller's row as it found it.
    if (Editando(MainTable)) MainTable->Cancel();
}

void TF_DetailGrid5::ExcluiRegistro(TQuery* MTable, bool Pergunta, int Retorno) {
    // Without the question only a delete that goes ahead is refused.
    if (!Pergunta && Retorno != mrYes) return;
    LeDireitos(NO_Insert, NO_Update, NO_Delete);
    if (NO_Delete) RecusaPorDireito(QStringLiteral("excluir"));
    if (Pergunta && MessageDlg(siLang_F_DetailGrid5->GetText(QStringLiteral("IDS_0")), mtConfirmation, mbYesNo) != mrYes)
        return;
    MainTable = MTable;
    GravaRegistroEditor(MainTable, OnCommit, true, [this] { Cancela(); });
}

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

void TF_DetailGrid5::Altera() { MainTable->Edit(); }

void TF_DetailGrid5::Cancela() { MainTable->CancelUpdates(); }

void TF_DetailGrid5::Grava() {
    LeDireitos(NO_Insert, NO_Update, NO_Delete);
    ConfereDireitoGravacao(MainTable, NO_Insert, NO_Update);
    GravaRegistroEditor(MainTable, OnCommit, false, [this] { Altera(); });
}

void TF_DetailGrid5::ExecutaOnExit() {
    TWinControl* ativo = ActiveControl();
    TWinControl* edit = ativo && ativo->InheritsFrom("TDBEdit") ? ativo : nullptr;
    TNotifyEvent saida;
    if (edit) {
        saida = edit->OnExit;
        edit->OnExit = nullptr;
    }
    struct Devolve {
        TF_DetailGrid5* f;
        TWinControl* ativo;
        TWinControl* edit;
        TNotifyEvent& e;
        ~Devolve() {
            if (edit) edit->OnExit = e;
            if (ativo && ativo->CanFocus() && f->ActiveControl() != ativo) {
                try {
                    f->SetActiveControl(ativo);
                } catch (...) {
                }
            }
        }
    } devolve{this, ativo, edit, saida};
    SetActiveControl(nullptr);
    if (saida) saida(edit);
}

void TF_DetailGrid5::B_NovoClick(TObject* Sender) {
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(TObject*) {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick(TObject*) { Close(); }

void TF_DetailGrid5::Sair1Click(TObject*) { B_Sair->Click(); }

// Insert and Ctrl+S act only while their buttons are usable: a screen that
// disables "&Novo" or "&Grava" is not bypassed by the shortcut.
void TF_DetailGrid5::Grava1Click(TObject*) {
    if (B_Grava->Visible() && B_Grava->Enabled()) B_Grava->Click();
}

void TF_DetailGrid5::Novo1Click(TObject*) {
    if (B_Novo->Visible() && B_Novo->Enabled()) B_Novo->Click();
}

void TF_DetailGrid5::FormCreate(TObject*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    if (ActiveControl()) FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(TObject*) {
    if (FirstTabField && FirstTabField->CanFocus()) SetActiveControl(FirstTabField);
}

void TF_DetailGrid5::FormActivate(TObject*) {
    if (!SaveObjectsNow) return;
    estados_.Salva(this, B_Sair, Sair1);
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormClose(TObject*, TCloseAction& Action) {
    if (!MainTable || NO_Update) return;
    if (Editando(MainTable)) ExecutaOnExit();
    if (!MainTable->CachedUpdates() || (!MainTable->UpdatesPending() && !RegistroAlterado(MainTable))) return;
    switch (MessageDlg(siLang_F_DetailGrid5->GetText(QStringLiteral("IDS_1")), mtConfirmation, mbYesNoCancel)) {
    case mrYes: Grava(); break;
    case mrNo: Cancela(); break;
    default: Action = caNone; break;
    }
}

void TF_DetailGrid5::FormKeyPress(TObject*, Char& Key) { TeclaEnterFormulario(this, Key, true); }

} // namespace kaldo
