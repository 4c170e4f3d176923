/*
 * Asks which of two receipts to produce and whether to preview or print them, but prints nothing
 * itself. Both buttons go through escolhe, which requires at least one ticked box, stores the mode
 * in vVisualiza and ends the dialog with mrOk. The answer is left in vVisualiza and the two check
 * boxes.
 */
#include "edoc/dialogs/U_eDoc_Impressao_Comprovantes.h"

#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(TComponent* owner) : TF_Print_Form5(owner) {
    SetName(QStringLiteral("F_eDoc_Impressao_Comprovantes"));
    SetCaption(QStringLiteral("Impressão Comprovantes"));
    SetPosition(poScreenCenter);
    SetClientWidth(300);
    SetClientHeight(110);
    B_Imprime->SetCaption(QStringLiteral("Im&prime"));
    auto caixa = [this](TCheckBox*& c, const QString& nome, const QString& caption, int top) {
        c = new TCheckBox(this);
        c->SetName(nome);
        c->SetParent(this);
        c->SetCaption(caption);
        c->SetBounds(16, top, 250, 17);
        // Ticked only at construction. FormShow does not touch the boxes, so a form shown again
        // keeps the user's last choice.
        c->SetChecked(true);
    };
    caixa(cbxComprovanteEntrega, QStringLiteral("cbxComprovanteEntrega"), QStringLiteral("Comprovante de Entrega"), 50);
    caixa(cbxRelacaoCanhotos, QStringLiteral("cbxRelacaoCanhotos"), QStringLiteral("Relação de Canhotos"), 76);
    B_Visualiza->OnClick = Method(this, &TF_eDoc_Impressao_Comprovantes::B_VisualizaClick);
    B_Imprime->OnClick = Method(this, &TF_eDoc_Impressao_Comprovantes::B_ImprimeClick);
    B_Sair->OnClick = Method(this, &TF_eDoc_Impressao_Comprovantes::B_SairClick);
    OnShow = Method(this, &TF_eDoc_Impressao_Comprovantes::FormShow);
}

void TF_eDoc_Impressao_Comprovantes::FormShow(TObject* Sender) {
    TF_Print_Form5::FormShow(Sender);
    SetModalResult(mrCancel);
    // Clears the mode left from an earlier showing of the same form.
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::escolhe(bool visualiza) {
    if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked()) {
        MessageDlg(QStringLiteral("Não foi selecionado uma opção para impressão!"), mtWarning, mbOKOnly);
        // Abort leaves through a silent exception, so vVisualiza and the modal result stay as they
        // were and the dialog remains open.
        Abort();
    }
    vVisualiza = visualiza;
    SetModalResult(mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(TObject*) { escolhe(true); }
void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(TObject*) { escolhe(false); }
void TF_eDoc_Impressao_Comprovantes::B_SairClick(TObject*) { SetModalResult(mrCancel); }

} // namespace kaldo
