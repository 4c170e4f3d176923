/*
 * Asks a yes-or-no question in a borderless box and leaves the answer in confirma. The labels are
 * made without text, for the caller to fill, and the caller reads confirma once the box has
 * closed.
 */
#include "invoiced_notes/U_Faturamento_Mensagem.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

TF_Faturamento_Mensagem* F_Faturamento_Mensagem = nullptr;

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("F_Faturamento_Mensagem"));
    SetBorderStyle(bsNone);
    SetPosition(poScreenCenter);
    // With the key preview the form sees Enter before the focused button does, which FormKeyDown
    // relies on.
    SetKeyPreview(true);
    SetClientWidth(560);
    SetClientHeight(96);
    Label1 = Make<TLabel>(this, this, QStringLiteral("Label1"));
    // Without auto-size the label keeps its 544 pixels, so that centring has a width to work in.
    Label1->SetAutoSize(false);
    Label1->SetBounds(8, 12, 544, 16);
    Label1->SetAlignment(taCenter);
    Label2 = Make<TLabel>(this, this, QStringLiteral("Label2"));
    Label2->SetAutoSize(false);
    Label2->SetBounds(8, 32, 544, 16);
    Label2->SetAlignment(taCenter);
    BitBtn3 = Make<TBitBtn>(this, this, QStringLiteral("BitBtn3"), {160, 60, 75, 25});
    BitBtn3->SetCaption(QStringLiteral("&Sim"));
    BitBtn3->OnClick = Method(this, &TF_Faturamento_Mensagem::BitBtn3Click);
    BitBtn2 = Make<TBitBtn>(this, this, QStringLiteral("BitBtn2"), {320, 60, 75, 25});
    BitBtn2->SetCaption(QStringLiteral("&Não"));
    BitBtn2->OnClick = Method(this, &TF_Faturamento_Mensagem::BitBtn2Click);
    OnKeyDown = Method(this, &TF_Faturamento_Mensagem::FormKeyDown);
}

TF_Faturamento_Mensagem::~TF_Faturamento_Mensagem() {
    if (F_Faturamento_Mensagem == this) F_Faturamento_Mensagem = nullptr;
}

void TF_Faturamento_Mensagem::BitBtn3Click(TObject*) {
    confirma = true;
    Close();
}

void TF_Faturamento_Mensagem::BitBtn2Click(TObject*) {
    confirma = false;
    Close();
}

// With only the information button, Enter closes the box as "&Sair" does.
void TF_Faturamento_Mensagem::FormKeyDown(TObject*, Word& Key, TShiftState) {
    // While "&Sim" is visible, Enter is left to the focused button, so it is not taken for a no
    // here.
    if (Key == VK_RETURN && !BitBtn3->Visible()) {
        confirma = false;
        Close();
    }
}

} // namespace kaldo
