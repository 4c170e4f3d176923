/*
 * Accepts the dialog only when the typed number equals v_numero_nota, which must be set before the
 * user confirms. SpeedButton2Click checks first and hands over to the base form's handler only on
 * a match.
 */
#include "edoc/dialogs/U_eDocValidaNumeroNota.h"

#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent* owner) : TFilter5(owner) {
    SetName(QStringLiteral("F_eDocValidaNumeroNota"));
    SetCaption(QStringLiteral("Formulário de Confirmação"));
    SetPosition(poScreenCenter);
    SetClientWidth(300);
    SetClientHeight(110);
    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetName(QStringLiteral("GroupBox1"));
    GroupBox1->SetParent(this);
    GroupBox1->SetBounds(8, 40, 284, 62);
    GroupBox1->SetCaption(QStringLiteral("Informe o Número da Nota"));
    Label1 = new TLabel(this);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetParent(GroupBox1);
    Label1->SetCaption(QStringLiteral("Número"));
    Label1->SetLeft(12);
    Label1->SetTop(26);
    Edit1 = new TEdit(this);
    Edit1->SetName(QStringLiteral("Edit1"));
    Edit1->SetParent(GroupBox1);
    Edit1->SetBounds(64, 22, 120, 21);
    SpeedButton2->OnClick = Method(this, &TF_eDocValidaNumeroNota::SpeedButton2Click);
}

// The comparison is between numbers, not texts: for 123 both "123" and "00123" match. Empty text
// is caught first because StrToFloat would raise an error on it.
void TF_eDocValidaNumeroNota::SpeedButton2Click(TObject* Sender) {
    const QString texto = Edit1->Text();
    if (texto.isEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar o número da Nota!"), mtError, mbOKOnly);
        // Focus can only go to a control that is able to take it, hence the two checks before
        // SetFocus.
        if (Showing() && Edit1->CanFocus()) Edit1->SetFocus();
        return;
    }
    // Not a number: the conversion's error reaches the error window.
    if (StrToFloat(texto) != v_numero_nota) {
        // Returning without the base handler leaves the dialog open with the typed text, ready to
        // be corrected.
        MessageDlg(QStringLiteral("O Número de Documento informado (") + texto +
                       QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (") +
                       FloatToStr(v_numero_nota) + QStringLiteral("). Por favor, verifique!"),
                   mtError, mbOKOnly);
        return;
    }
    TFilter5::SpeedButton2Click(Sender);
}

} // namespace kaldo
