/*
 * Builds a report form's toolbar, print dialog and language component in the constructor and
 * connects the events last. On creation, the form hands its view and print buttons to a click
 * guard, so both must exist before that event runs. The view, print and show handlers are empty at
 * this level; leaving the form is the one button action carried out here.
 */
#include "forms/base/C_Print_Form5.h"

#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "platform/lang/siLang.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Print_Form5::TF_Print_Form5(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_Print_Form5"));
    AparenciaFormImpressao(this);

    PrintDialog1 = Make<TPrintDialog>(this, u"PrintDialog1"_s);
    // ToolBar1 is null until this call, and every button below is created on it, so the frame has
    // to come first.
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    B_Visualiza = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                    QStringLiteral("Exibir o relatório em vídeo"), 70);
    B_Visualiza->OnClick = Method(this, &TF_Print_Form5::B_VisualizaClick);
    B_Imprime = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                  QStringLiteral("Imprimir o relatório"), 70);
    B_Imprime->OnClick = Method(this, &TF_Print_Form5::B_ImprimeClick);
    B_Exportar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"),
                                   QStringLiteral("Exportar"), 70);
    // Hidden and without a click handler, like B_Envia below: a form that shows either of them
    // must connect OnClick as well.
    B_Exportar->SetVisible(false);
    B_Envia = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Envia"), QStringLiteral("&Envia"),
                                QStringLiteral("Enviar E-mail"), 70);
    B_Envia->SetVisible(false);
    B_Sair = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                               QStringLiteral("Fechar a janela"), 70);
    B_Sair->OnClick = Method(this, &TF_Print_Form5::B_SairClick);
    ToolButton1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton1"));
    siLang_F_Print_Form5 = Make<TsiLang>(this, u"siLang_F_Print_Form5"_s);

    OnCreate = Method(this, &TF_Print_Form5::FormCreate);
    OnKeyPress = Method(this, &TF_Print_Form5::FormKeyPress);
    OnShow = Method(this, &TF_Print_Form5::FormShow);
}

void TF_Print_Form5::FormCreate(TObject*) {
    // Pending messages are dispatched here, so other handlers may run before the two buttons come
    // under the guard.
    Application->ProcessMessages();
    GuardaCliques.ProtegeBotoes(this, {B_Visualiza, B_Imprime});
}

// Newer family: memos keep Enter.
void TF_Print_Form5::FormKeyPress(TObject*, Char& Key) { TeclaEnterFormulario(this, Key, true); }

void TF_Print_Form5::FormShow(TObject*) {}

void TF_Print_Form5::B_SairClick(TObject*) { Close(); }

// The constructor binds OnClick to this method, which is not virtual. A descendant with a method
// of the same name must assign OnClick again for its own to run; the same holds for
// B_ImprimeClick.
void TF_Print_Form5::B_VisualizaClick(TObject*) {}

void TF_Print_Form5::B_ImprimeClick(TObject*) {}

} // namespace kaldo
