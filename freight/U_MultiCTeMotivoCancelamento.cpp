/*
 * Builds the reason dialog in code, empties its memo each time it shows, and lets the confirm
 * button close it with mrOk only once the text is long enough. The length check and whoever opens
 * the dialog read the text through the same method, so what was measured is what is handed over.
 */
#include "freight/U_MultiCTeMotivoCancelamento.h"

#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_MultiCTeMotivoCancelamento* F_MultiCTeMotivoCancelamento = nullptr;

TF_MultiCTeMotivoCancelamento::TF_MultiCTeMotivoCancelamento(TComponent* owner) : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_MultiCTeMotivoCancelamento"));
    F_MultiCTeMotivoCancelamento = this;
    SetCaption(QStringLiteral("Motivo Cancelamento Carga MultiCTe"));
    SetClientWidth(460);
    SetClientHeight(220);
    SetPosition(poScreenCenter);
    OnShow = Method(this, &TF_MultiCTeMotivoCancelamento::FormShow);
    B_Confirmar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"),
                                    QStringLiteral("Fechar a tela"), 70);
    B_Confirmar->OnClick = Method(this, &TF_MultiCTeMotivoCancelamento::B_ConfirmarClick);
    auto* painel = Make<TPanel>(this, this, QStringLiteral("pnlMotivo"));
    painel->SetAlign(alClient);
    painel->SetCaption(QString());
    lblMotivo = Make<TLabel>(this, painel, QStringLiteral("lblMotivo"), {8, 8, 200, 13});
    lblMotivo->SetCaption(QStringLiteral("Motivo Cancelamento"));
    edtMotivo = Make<TMemo>(this, painel, QStringLiteral("edtMotivo"), {8, 26, 444, 130});
    edtMotivo->SetScrollBars(ssVertical);
}

TF_MultiCTeMotivoCancelamento::~TF_MultiCTeMotivoCancelamento() {
    // The global is reset only while it still points here, so destroying an older instance leaves
    // a newer one reachable.
    if (F_MultiCTeMotivoCancelamento == this) F_MultiCTeMotivoCancelamento = nullptr;
}

void TF_MultiCTeMotivoCancelamento::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    edtMotivo->Lines()->Clear();
}

// Folds CR LF and lone CR to LF before expanding, so that an existing CR LF does not become CR CR
// LF. No break follows the last line: "abc" and "de" give 3 + 2 + 2 = 7 characters.
QString TF_MultiCTeMotivoCancelamento::Motivo() const {
    QStringList linhas;
    for (int i = 0; i < edtMotivo->Lines()->Count(); ++i) linhas << edtMotivo->Lines()->Strings(i);
    QString t = linhas.join(QLatin1Char('\n'));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void TF_MultiCTeMotivoCancelamento::B_ConfirmarClick(TObject*) {
    if (Motivo().size() < 20) {
        MessageDlg(QStringLiteral("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres."), mtError,
                   mbOKOnly);
        // Leaves the modal result unset, so the dialog stays open with the typed text; 19
        // characters stop here, 20 pass.
        return;
    }
    SetModalResult(mrOk);
}

} // namespace kaldo
