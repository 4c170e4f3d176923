#include "integrations/U_IntegracaoMonitoramentoViagens.h"

#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens = nullptr;

namespace {

TLabel* Linha(TForm* f, const char* nome, int top) {
    auto* l = new TLabel(f);
    l->SetName(QString::fromLatin1(nome));
    l->SetParent(f);
    l->SetLeft(16);
    l->SetTop(top);
    return l;
}

const char* kNaoDisponivel = "Monitoramento de viagens não disponível nesta versão";

} // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    SetCaption(QStringLiteral("Monitoramento de Viagens"));
    SetClientWidth(420);
    SetClientHeight(150);
    SetPosition(poScreenCenter);
    lblRomaneio = Linha(this, "lblRomaneio", 52);
    lblServico = Linha(this, "lblServico", 76);
    lblServico->SetCaption(QString::fromUtf8(kNaoDisponivel));
    btnCorrige = Make<TButton>(this, this, QStringLiteral("btnCorrige"), {8, 110, 75, 25});
    btnCorrige->SetCaption(QStringLiteral("Corrige"));
    btnCorrige->SetEnabled(false);
    btnCancela = Make<TButton>(this, this, QStringLiteral("btnCancela"), {162, 110, 75, 25});
    btnCancela->SetCaption(QStringLiteral("Cancela"));
    btnCancela->SetEnabled(false);
    btn_Envia = Make<TButton>(this, this, QStringLiteral("btn_Envia"), {85, 110, 75, 25});
    btn_Envia->SetCaption(QStringLiteral("Envia"));
    btn_Envia->SetEnabled(false);
    // The service's answer; the centre reads it after a send it ran unseen.
    memoRetorno = Make<TMemo>(this, this, QStringLiteral("memoRetorno"), {240, 8, 170, 90});
    memoRetorno->SetVisible(false);
    OnShow = Method(this, &TF_IntegracaoMonitoramentoViagens::FormShow);
    btn_Envia->OnClick = Method(this, &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick);
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() {
    if (F_IntegracaoMonitoramentoViagens == this) F_IntegracaoMonitoramentoViagens = nullptr;
}

void TF_IntegracaoMonitoramentoViagens::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    lblRomaneio->SetCaption(QStringLiteral("Romaneio: ") + QString::number(vSequencialRomaneio, 'f', 0));
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TObject*) {
    vViagemFaturada = 0;
    memoRetorno->Lines()->Clear();
    memoRetorno->Lines()->Add(QString::fromUtf8(kNaoDisponivel));
}

} // namespace kaldo
