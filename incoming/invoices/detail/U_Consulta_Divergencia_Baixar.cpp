/*
 * A small modal dialog that collects a justification text. The constructor lays out the memo and
 * wires the buttons and the popup item to two handlers, which answer through the modal result.
 */
#include "incoming/invoices/detail/U_Consulta_Divergencia_Baixar.h"

#include "forms/base/C_Global_Form.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

TF_Consulta_Divergencia_Baixar* F_Consulta_Divergencia_Baixar = nullptr;

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Consulta_Divergencia_Baixar"));
    SetCaption(QStringLiteral("Informe uma Justificativa..."));
    SetClientWidth(420);
    SetClientHeight(170);
    Memo1 = Make<TMemo>(this, this, QStringLiteral("Memo1"), {6, 40, 408, 124});
    // Limits the typed justification to 250 characters.
    Memo1->SetMaxLength(250);
    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    Cancela1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("&Cancela"), 0);
    SetPopupMenu(PopupMenu1);
    B_OK->OnClick = Method(this, &TF_Consulta_Divergencia_Baixar::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_Consulta_Divergencia_Baixar::B_CancelaClick);
    Cancela1->OnClick = Method(this, &TF_Consulta_Divergencia_Baixar::B_CancelaClick);
}

TF_Consulta_Divergencia_Baixar::~TF_Consulta_Divergencia_Baixar() {
    // Clears the global only when it still points at this form, so another instance registered
    // meanwhile keeps its place.
    if (F_Consulta_Divergencia_Baixar == this) F_Consulta_Divergencia_Baixar = nullptr;
}

void TF_Consulta_Divergencia_Baixar::B_OKClick(TObject*) {
    // Trimming serves the test alone: "   " is refused, while an accepted text keeps its outer
    // blanks in Memo1. Returning without a modal result keeps the dialog open.
    if (Memo1->Text().trimmed().isEmpty()) {
        MessageDlg(QString::fromUtf8("Justificativa inválida !"), mtError, TMsgDlgButtons() << mbOK);
        if (Memo1->CanFocus()) Memo1->SetFocus();
        return;
    }
    SetModalResult(mrOk);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

} // namespace kaldo
