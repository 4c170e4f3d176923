#include "forms/base/C_Consult_Form5.h"

#include "forms/base/C_Global_Form.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"

namespace kaldo {

using namespace vcl;

namespace {
TSpeedButton* BotaoConsulta(TF_Consult_Form5* f, const QString& nome, const QString& caption, const QString& hint) {
    TSpeedButton* b = NovoBotaoToolBar(f, f->ToolBar1, nome, caption, hint, 65);
    b->SetLayout(blGlyphTop);
    return b;
}
} // namespace

TF_Consult_Form5::TF_Consult_Form5(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_Consult_Form5"));
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));

    ToolButton1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton1"));
    b_detalhe = BotaoConsulta(this, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                              QStringLiteral("Exibir detalhes do item selecionado"));
    b_grafico = BotaoConsulta(this, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                              QStringLiteral("Exibir o gráfico da consulta"));
    b_grafico->SetVisible(false);
    b_imprime = BotaoConsulta(this, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir os dados da consulta"));
    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->SetName(QStringLiteral("PrintDialog1"));
    B_Localiza = BotaoConsulta(this, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                               QStringLiteral("Localiza um registro"));
    B_Localiza->OnClick = Method(this, &TF_Consult_Form5::B_LocalizaClick);
}

void TF_Consult_Form5::B_LocalizaClick(TObject*) { EncerraEdicaoAtiva(this); }

} // namespace kaldo
