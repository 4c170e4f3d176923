/*
 * Adds the consult buttons, a search button and a print dialog to the newer base form, whose tool
 * bar and exit button must already exist when this constructor runs. Only the search button gets a
 * handler here; the other buttons and the title-click ordering are left for descendants to
 * connect.
 */
#include "forms/base/C_Consult_Form5.h"

#include "forms/base/C_EntryGrid5.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Consult_Form5::TF_Consult_Form5(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_Consult_Form5"));
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));

    // The buttons use a fixed width of 65 instead of reading the bar's own.
    ToolButton1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton1"));
    b_detalhe = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                  QStringLiteral("Exibir detalhes do item selecionado"), 65);
    b_grafico = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                  QStringLiteral("Exibir o gráfico da consulta"), 65);
    b_grafico->SetVisible(false);
    b_imprime = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                  QStringLiteral("Imprimir os dados da consulta"), 65);
    PrintDialog1 = Make<TPrintDialog>(this, u"PrintDialog1"_s);
    B_Localiza = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                   QStringLiteral("Localiza um registro"), 65);
    // An event holds one handler: a descendant that assigns its own OnClick replaces this one and
    // must call B_LocalizaClick itself before searching.
    B_Localiza->OnClick = Method(this, &TF_Consult_Form5::B_LocalizaClick);
}

void TF_Consult_Form5::B_LocalizaClick(TObject*) { EncerraEdicaoAtiva(this); }

// Not bound to a grid by the constructor; a descendant connects it to its grid's title click.
void TF_Consult_Form5::CliqueTitulo(TColumn* Column) { OrdenaPorTituloMarcador(Column); }

} // namespace kaldo
