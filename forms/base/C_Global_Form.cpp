#include "forms/base/C_Global_Form.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

QString NomeFormAtual;

void MontaMolduraToolBar(TForm* form, TPanel*& Panel_ToolBar, TBevel*& Bevel_Panel, TPanel*& Panel_TopToolBar,
                         TToolBar*& ToolBar1) {
    Panel_ToolBar = Make<TPanel>(form, form, u"Panel_ToolBar"_s);
    Panel_ToolBar->SetAlign(alTop);
    Panel_ToolBar->SetHeight(37);
    Panel_ToolBar->SetBevelOuter(bvNone);
    Panel_ToolBar->SetParentColor(false);
    Panel_ToolBar->SetColor(clWhite);

    Bevel_Panel = Make<TBevel>(form, Panel_ToolBar, u"Bevel_Panel"_s);
    Bevel_Panel->SetAlign(alBottom);
    Bevel_Panel->SetHeight(3);
    Bevel_Panel->SetShape(bsBottomLine);

    Panel_TopToolBar = Make<TPanel>(form, Panel_ToolBar, u"Panel_TopToolBar"_s);
    Panel_TopToolBar->SetAlign(alTop);
    Panel_TopToolBar->SetHeight(5);
    Panel_TopToolBar->SetBevelOuter(bvNone);
    Panel_TopToolBar->SetParentColor(false);
    Panel_TopToolBar->SetColor(clWhite);

    ToolBar1 = Make<TToolBar>(form, Panel_ToolBar, u"ToolBar1"_s);
    ToolBar1->SetTop(5);
    ToolBar1->SetAlign(alTop);
    ToolBar1->SetHeight(30);
    ToolBar1->SetButtonHeight(26);
    ToolBar1->SetButtonWidth(70);
    ToolBar1->SetParentColor(false);
    ToolBar1->SetColor(clWhite);
    ToolBar1->SetFlat(false);
}

TSpeedButton* NovoBotaoToolBar(TForm* form, TToolBar* toolBar, const QString& nome, const QString& caption,
                               const QString& hint, int largura) {
    auto* b = Make<TSpeedButton>(form, toolBar, nome);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->SetFlat(true);
    b->SetParentFont(false);
    b->Font()->SetColor(clNavy);
    b->Font()->SetStyle(TFontStyles() << fsBold);
    b->SetBounds(b->Left(), 0, largura, toolBar->ButtonHeight());
    return b;
}

TToolButton* NovoDivisorToolBar(TForm* form, TToolBar* toolBar, const QString& nome) {
    auto* d = Make<TToolButton>(form, toolBar, nome);
    d->SetStyle(tbsDivider);
    d->SetWidth(8);
    return d;
}

TMenuItem* NovoItemMenu(TForm* form, TPopupMenu* menu, const QString& nome, const QString& caption, TShortCut atalho) {
    auto* i = Make<TMenuItem>(form, nome);
    i->SetCaption(caption);
    i->SetShortCut(atalho);
    menu->Items()->Add(i);
    return i;
}

void AparenciaFormGlobal(TForm* form) {
    form->SetCaption(u"<Inserir um Título>"_s);
    form->SetBorderStyle(bsSingle);
    form->SetPosition(poScreenCenter);
    form->Font()->SetName(u"MS Sans Serif"_s);
    form->Font()->SetSize(8);
}

void AparenciaFormImpressao(TForm* form) {
    form->SetCaption(u"Relatorio"_s);
    form->SetBorderStyle(bsSingle);
    form->SetPosition(poScreenCenter);
    form->SetKeyPreview(true);
}

void EncerraEdicaoAtiva(TForm* form) {
    form->SetActiveControl(nullptr);
    if (form->ActiveControl()) Abort();
}

bool EnterNaGrade(TWinControl* ativo) {
    auto* grade = dynamic_cast<TDBGrid*>(ativo);
    if (!grade) return false;
    const int ultima = grade->Columns()->Count() - 1;
    if (grade->SelectedIndex() >= ultima) grade->SetSelectedIndex(0);
    else grade->SetSelectedIndex(grade->SelectedIndex() + 1);
    return true;
}

void TeclaEnterFormulario(TForm* form, Char& Key, bool memoFicaComEnter) {
    if (Key != VK_RETURN) return;
    TWinControl* ativo = form->ActiveControl();
    if (EnterNaGrade(ativo)) return;
    if (memoFicaComEnter && dynamic_cast<TCustomMemo*>(ativo)) return;
    Key = 0;
    form->SelectNext(ativo, true, true);
}

void TGuardaCliques::ProtegeBotoes(TForm* form, std::initializer_list<TSpeedButton*> botoes) {
    for (TSpeedButton* botao : botoes) {
        TNotifyEvent eventoFilho = botao->OnClick;
        botao->OnClick = [this, form, eventoFilho](TObject* Sender) { Executa(form, Sender, eventoFilho); };
    }
    BotaoClicado = false;
}

void TGuardaCliques::Executa(TForm* form, TObject* Sender, const TNotifyEvent& evento) {
    EncerraEdicaoAtiva(form);
    if (BotaoClicado) Abort();
    BotaoClicado = true;
    try {
        if (evento) evento(Sender);
    } catch (...) {
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

TF_Global_Form::TF_Global_Form(TComponent* owner) : TForm(owner) {
    SetName(u"F_Global_Form"_s);
    AparenciaFormGlobal(this);
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
}

void TF_Global_Form::B_SairClick(TObject*) { Close(); }

} // namespace kaldo
