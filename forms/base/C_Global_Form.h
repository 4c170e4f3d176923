// TF_Global_Form: the white tool-bar frame every screen of the older family
// stands on, and the pieces of that frame the other base forms share.
#pragma once

#include "platform/ui/Forms.h"

#include <initializer_list>

namespace vcl {
class TBevel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSpeedButton;
class TToolBar;
class TToolButton;
}

namespace kaldo {

// The name of the screen shown last: the single forms store their Name when
// they show and clear it when they go.
extern QString NomeFormAtual;

// A control of a form: named, on its parent, at its place.
template <class C>
C* CriaControle(vcl::TComponent* owner, vcl::TWinControl* parent, const QString& nome, int left, int top, int width,
                int height) {
    auto* c = new C(owner);
    c->SetName(nome);
    c->SetParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
}

// The tool-bar frame: Panel_ToolBar (white strip of 37 at the top) with the
// bottom line Bevel_Panel, the 5-pixel strip Panel_TopToolBar and ToolBar1.
void MontaMolduraToolBar(vcl::TForm* form, vcl::TPanel*& Panel_ToolBar, vcl::TBevel*& Bevel_Panel,
                         vcl::TPanel*& Panel_TopToolBar, vcl::TToolBar*& ToolBar1);
// A flat speed button of the tool bar with a bold navy caption.
vcl::TSpeedButton* NovoBotaoToolBar(vcl::TForm* form, vcl::TToolBar* toolBar, const QString& nome,
                                    const QString& caption, const QString& hint, int largura);
// A divider of the tool bar.
vcl::TToolButton* NovoDivisorToolBar(vcl::TForm* form, vcl::TToolBar* toolBar, const QString& nome);
// An item added to the end of a popup menu, with its short-cut (a TShortCut);
// no handler is bound.
vcl::TMenuItem* NovoItemMenu(vcl::TForm* form, vcl::TPopupMenu* menu, const QString& nome, const QString& caption,
                             vcl::Word atalho);
// What the tool-bar frames of both families look like before their frame is
// built: the placeholder title, fixed border, centred, "MS Sans Serif" 8.
void AparenciaFormGlobal(vcl::TForm* form);
// The window of the report dialogs of both families: "Relatorio", fixed
// border, centred, keys seen by the form first.
void AparenciaFormImpressao(vcl::TForm* form);

// Takes the focus away from the focused control, so its pending value
// reaches the dataset before an action runs. When its exit check refuses,
// the action stops silently (the check has already told the user why).
void EncerraEdicaoAtiva(vcl::TForm* form);

// Enter of the base forms' key-press handlers (key 13 only). A data grid moves
// to its next column, back to the first after the last, and keeps the key;
// any other control (a memo too unless memoFicaComEnter) swallows the key and
// passes the focus to the next control in tab order.
void TeclaEnterFormulario(vcl::TForm* form, vcl::Char& Key, bool memoFicaComEnter);
// The data grid's half of that rule: true when the active control is a data
// grid (its column was moved).
bool EnterNaGrade(vcl::TWinControl* ativo);

// The guard of a report dialog's action buttons. ProtegeBotoes takes over the
// click handlers already bound to the buttons: each click first ends the edit
// of the focused field, and a click that arrives while one of the guarded
// handlers still runs aborts. The guard is cleared on every way out.
class TGuardaCliques {
public:
    void ProtegeBotoes(vcl::TForm* form, std::initializer_list<vcl::TSpeedButton*> botoes);

private:
    void Executa(vcl::TForm* form, vcl::TObject* Sender, const vcl::TNotifyEvent& evento);
    bool BotaoClicado = false;
};

class TF_Global_Form : public vcl::TForm {
    VCL_CLASS(TF_Global_Form, vcl::TForm)
public:
    explicit TF_Global_Form(vcl::TComponent* owner);

    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TBevel* Bevel_Panel = nullptr;
    vcl::TPanel* Panel_TopToolBar = nullptr;
    vcl::TToolBar* ToolBar1 = nullptr;

    void B_SairClick(vcl::TObject* Sender);
};

} // namespace kaldo
