/*
 * Asks for a starting form number, with the invoiced-notes screen carrying the value both ways:
 * FormShow loads v_numero_aux, and either button writes the field to v_aux. The caller has to test
 * ok, since v_aux alone does not tell confirmation from cancellation.
 */
#include "invoiced_notes/U_Numero_Nota.h"

#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

TF_Numero_Nota* F_Numero_Nota = nullptr;

TF_Numero_Nota::TF_Numero_Nota(TComponent* owner) : TFilter(owner) {
    SetName(QStringLiteral("F_Numero_Nota"));
    SetCaption(QStringLiteral("Formulário Inicial"));
    SetClientWidth(260);
    SetClientHeight(100);
    Label1 = Make<TLabel>(this, this, QStringLiteral("Label1"), {16, 52, 140, 13});
    Label1->SetCaption(QStringLiteral("Número do formulário Inicial:"));
    CurrencyEdit1 = Make<TCurrencyEdit>(this, this, QStringLiteral("CurrencyEdit1"), {164, 48, 81, 21});
    CurrencyEdit1->SetDecimalPlaces(0);
    CurrencyEdit1->SetDisplayFormat(QStringLiteral("0"));
    B_OK->OnClick = Method(this, &TF_Numero_Nota::B_OKClick);
    B_Cancela->OnClick = Method(this, &TF_Numero_Nota::B_CancelaClick);
    OnShow = Method(this, &TF_Numero_Nota::FormShow);
}

TF_Numero_Nota::~TF_Numero_Nota() {
    if (F_Numero_Nota == this) F_Numero_Nota = nullptr;
}

void TF_Numero_Nota::FormShow(TObject*) {
    if (F_Nota_Faturada) CurrencyEdit1->SetValue(F_Nota_Faturada->v_numero_aux);
    // Reset at each show, so closing the window without a button does not leave the previous
    // answer behind.
    ok = false;
}

void TF_Numero_Nota::B_OKClick(TObject* Sender) {
    TFilter::B_OKClick(Sender);
    if (F_Nota_Faturada) F_Nota_Faturada->v_aux = FloatToStr(CurrencyEdit1->Value());
    ok = true;
}

void TF_Numero_Nota::B_CancelaClick(TObject* Sender) {
    TFilter::B_CancelaClick(Sender);
    // Cancelling also overwrites v_aux: with 15 in the field it becomes the text 15, exactly as
    // with OK.
    if (F_Nota_Faturada) F_Nota_Faturada->v_aux = FloatToStr(CurrencyEdit1->Value());
    ok = false;
}

} // namespace kaldo
