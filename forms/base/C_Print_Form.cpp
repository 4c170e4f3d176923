/*
 * Builds the base dialog for printed reports in its constructor: a pop-up menu, a tool bar with
 * preview, print and close buttons, and the form's events. The two action handlers here are empty,
 * so the real work comes from the handlers a descendant puts on the buttons. Those must be in
 * place before FormCreate runs, because it hands both buttons to the click guard. Each time the
 * form is shown, a permission check decides whether they are enabled.
 */
#include "forms/base/C_Print_Form.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Print_Form::TF_Print_Form(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_Print_Form"));
    AparenciaFormImpressao(this);

    PrintDialog1 = Make<TPrintDialog>(this, u"PrintDialog1"_s);
    // The items carry the short-cuts only; the base binds no handler to them.
    PopupMenu1 = Make<TPopupMenu>(this, u"PopupMenu1"_s);
    Visualiza1 =
        NovoItemMenu(this, PopupMenu1, QStringLiteral("Visualiza1"), QStringLiteral("&Visualiza"), scCtrl | 'L');
    Imprime1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), scCtrl | 'P');
    N1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("N1"), QStringLiteral("-"), 0);
    Sair1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), VK_ESCAPE);
    SetPopupMenu(PopupMenu1);

    // Sets ToolBar1, which is null until here, so this has to come before the width and the
    // buttons that use it.
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    ToolBar1->SetButtonWidth(87);
    B_Visualiza = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                   QStringLiteral("Exibe o relatório no vídeo"), 87);
    B_Visualiza->OnClick = Method(this, &TF_Print_Form::B_VisualizaClick);
    B_Imprime = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprime o relatório"), 87);
    B_Imprime->OnClick = Method(this, &TF_Print_Form::B_ImprimeClick);
    ToolButton7 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton7"));
    B_Sair = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                              QStringLiteral("Fecha a tela"), 87);
    B_Sair->OnClick = Method(this, &TF_Print_Form::B_SairClick);

    // Hooked up last: FormCreate and FormShow use the buttons created above.
    OnCreate = Method(this, &TF_Print_Form::FormCreate);
    OnKeyPress = Method(this, &TF_Print_Form::FormKeyPress);
    OnShow = Method(this, &TF_Print_Form::FormShow);
}

void TF_Print_Form::FormCreate(TObject*) {
    Application->ProcessMessages();
    // B_Sair stays out of the guard, as its handler only closes the form.
    GuardaCliques.ProtegeBotoes(this, {B_Visualiza, B_Imprime});
}

// Older family: memos do not keep Enter.
void TF_Print_Form::FormKeyPress(TObject*, Char& Key) { TeclaEnterFormulario(this, Key, false); }

// Preview and print share the one "print" right, looked up under the form's current Name(); a
// descendant that renames itself is therefore checked under its own name, not "F_Print_Form".
void TF_Print_Form::FormShow(TObject*) {
    B_Imprime->SetEnabled(PermiteAcao(QStringLiteral("print"), Name()));
    B_Visualiza->SetEnabled(PermiteAcao(QStringLiteral("print"), Name()));
}

void TF_Print_Form::B_SairClick(TObject*) { Close(); }

void TF_Print_Form::B_VisualizaClick(TObject*) {}

void TF_Print_Form::B_ImprimeClick(TObject*) {}

} // namespace kaldo
