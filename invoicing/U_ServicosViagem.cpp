/*
 * Builds a window that shows a load list number above a fixed notice that Multi CTe is
 * unavailable. SetSequencialRomaneio must be called before the window is shown, because FormShow
 * writes the number into the label.
 */
#include "invoicing/U_ServicosViagem.h"

#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

TLabel* Linha(TForm* f, const char* nome, int top) {
    auto* l = new TLabel(f);
    l->SetName(QString::fromLatin1(nome));
    l->SetParent(f);
    l->SetLeft(16);
    l->SetTop(top);
    return l;
}

// Format 'f' without decimals prints 1234567 in full; Qt's default format would give 1.23457e+06.
QString Romaneio(double r) { return QStringLiteral("Romaneio: ") + QString::number(r, 'f', 0); }

} // namespace

TF_MultiCTe::TF_MultiCTe(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_MultiCTe"));
    SetCaption(QStringLiteral("Gerenciador Multi CTe"));
    SetClientWidth(420);
    SetClientHeight(120);
    SetPosition(poScreenCenter);
    lblRomaneio = Linha(this, "lblRomaneio", 52);
    lblServico = Linha(this, "lblServico", 76);
    lblServico->SetCaption(QStringLiteral("Multi CTe não disponível nesta versão"));
    OnShow = Method(this, &TF_MultiCTe::FormShow);
}

void TF_MultiCTe::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    lblRomaneio->SetCaption(Romaneio(FSequencialRomaneio));
}

} // namespace kaldo
