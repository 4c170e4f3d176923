#include "forms/base/C_Print_Form5.h"

#include "forms/base/C_Global_Form.h"
#include "platform/lang/siLang.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"

namespace kaldo {

using namespace vcl;

namespace {
TSpeedButton* Botao(TF_Print_Form5* f, const QString& nome, const QString& caption, const QString& hint) {
    TSpeedButton* b = NovoBotaoToolBar(f, f->ToolBar1, nome, caption, hint, 70);
    b->SetLayout(blGlyphTop);
    return b;
}
} // namespace

TF_Print_Form5::TF_Print_Form5(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_Print_Form5"));
    SetCaption(QStringLiteral("Relatorio"));
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);

    PrintDialog1 = new TPrintDialog(this);
    PrintDialog1->SetName(QStringLiteral("PrintDialog1"));
    MontaMolduraToolBar(this, Panel_ToolBar, Bevel_Panel, Panel_TopToolBar, ToolBar1);
    B_Visualiza = Botao(this, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                        QStringLiteral("Exibir o relatório em vídeo"));
    B_Visualiza->OnClick = Method(this, &TF_Print_Form5::B_VisualizaClick);
    B_Imprime = Botao(this, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    B_Imprime->OnClick = Method(this, &TF_Print_Form5::B_ImprimeClick);
    B_Exportar = Botao(this, QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"), QStringLiteral("Exportar"));
    B_Exportar->SetVisible(false);
    B_Envia = Botao(this, QStringLiteral("B_Envia"), QStringLiteral("&Envia"), QStringLiteral("Enviar E-mail"));
    B_Envia->SetVisible(false);
    B_Sair = Botao(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Sair->OnClick = Method(this, &TF_Print_Form5::B_SairClick);
    ToolButton1 = NovoDivisorToolBar(this, ToolBar1, QStringLiteral("ToolButton1"));
    siLang_F_Print_Form5 = new TsiLang(this);
    siLang_F_Print_Form5->SetName(QStringLiteral("siLang_F_Print_Form5"));

    OnCreate = Method(this, &TF_Print_Form5::FormCreate);
    OnKeyPress = Method(this, &TF_Print_Form5::FormKeyPress);
    OnShow = Method(this, &TF_Print_Form5::FormShow);
}

void TF_Print_Form5::FormCreate(TObject*) {
    Application->ProcessMessages();
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](TObject* Sender) { ExecutaProtegido(Sender, EventoVisualizaFilho); };
    B_Imprime->OnClick = [this](TObject* Sender) { ExecutaProtegido(Sender, EventoImprimeFilho); };
    BotaoClicado = false;
}

void TF_Print_Form5::ExecutaProtegido(TObject* Sender, const TNotifyEvent& evento) {
    EncerraEdicaoAtiva(this);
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

// Newer family: memos keep Enter.
void TF_Print_Form5::FormKeyPress(TObject*, Char& Key) { TeclaEnterFormulario(this, Key, true); }

void TF_Print_Form5::FormShow(TObject*) {}

void TF_Print_Form5::B_SairClick(TObject*) { Close(); }

void TF_Print_Form5::B_VisualizaClick(TObject*) {}

void TF_Print_Form5::B_ImprimeClick(TObject*) {}

} // namespace kaldo
