/*
 * Extends the base form's tool bar with a divider and four consult buttons, and adds a print
 * dialog. All the work happens in the constructor, which connects no click handlers, so a derived
 * screen assigns them after this constructor has run.
 */
#include "forms/base/C_Consult_Form.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Consult_Form::TF_Consult_Form(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Consult_Form"));
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);

    PrintDialog1 = Make<TPrintDialog>(this, u"PrintDialog1"_s);

    // On the tool bar: B_Sair, the divider, then the consult buttons.
    ToolButton1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton1"));
    // The width is read from ToolBar1, so the new buttons keep the size the base form gave its
    // bar.
    b_grafico = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                 QStringLiteral("Exibe gráfico"), ToolBar1->ButtonWidth());
    // Created but hidden, so a derived screen can show it without building it; b_legenda works the
    // same way.
    b_grafico->SetVisible(false);
    b_imprime = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprime os dados"), ToolBar1->ButtonWidth());
    b_detalhe = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                 QStringLiteral("Exibe detalhes"), ToolBar1->ButtonWidth());
    b_legenda = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_legenda"), QStringLiteral("&Legenda"),
                                 QString(), ToolBar1->ButtonWidth());
    b_legenda->SetVisible(false);
}

} // namespace kaldo
