/*
 * Lets the user edit one criterion row of an order item, either by date range or by batch number.
 * The constructor builds the controls and takes the choice as porData; afterwards the visibility
 * of pnlData is the sole record of that choice, and B_GravaClick reads it back to decide which
 * check applies. FormShow fills the two date edits from MainTable, and the batch and quantity
 * edits are bound to the data source passed in. Saving validates first and then hands over to the
 * base form; a failed check raises through Abort, so the base save isn't reached.
 */
#include "orders/items/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"

#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = nullptr;

namespace {

// The literals are UTF-8, so accented captions such as "Número" have to be decoded as such; read
// as Latin-1, the "ú" would come out as two characters.
QString S(const char* t) { return QString::fromUtf8(t); }

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* texto, const TBounds& r) {
    auto* l = Make<TLabel>(dono, pai, QString(), r);
    l->SetCaption(S(texto));
    return l;
}

// Callers put no return after this: Abort leaves by a silent exception, so nothing that follows
// the call runs. The message comes first and the focus then lands on the field to correct, if it
// can take focus.
void Informa(const char* texto, TWinControl* foco) {
    MessageDlg(S(texto), mtInformation, TMsgDlgButtons() << mbOK);
    if (foco && foco->CanFocus()) foco->SetFocus();
    Abort();
}

} // namespace

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TComponent* owner,
                                                                                                       TDataSource* ds,
                                                                                                       bool porData)
    : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"));
    SetCaption(S("Detalhes Critério Expedição"));
    SetClientWidth(360);
    SetClientHeight(170);
    // Child positions are relative to the panel, so the two panels stack by their own tops: 41 +
    // 40 = 81, where pnlNumeroLote starts. Moving one means moving the other.
    pnlData = Make<TPanel>(this, this, QStringLiteral("pnlData"), {0, 41, 360, 40});
    pnlData->SetBevelOuter(bvNone);
    pnlData->SetCaption(QString());
    Rotulo(this, pnlData, "Data Inicial", {12, 12, 70, 13});
    edtDataInicial = Make<TDateEdit>(this, pnlData, QStringLiteral("edtDataInicial"), {90, 8, 90, 21});
    Rotulo(this, pnlData, "Data Final", {192, 12, 60, 13});
    edtDataFinal = Make<TDateEdit>(this, pnlData, QStringLiteral("edtDataFinal"), {256, 8, 90, 21});
    pnlNumeroLote = Make<TPanel>(this, this, QStringLiteral("pnlNumeroLote"), {0, 81, 360, 40});
    pnlNumeroLote->SetBevelOuter(bvNone);
    pnlNumeroLote->SetCaption(QString());
    Rotulo(this, pnlNumeroLote, "Número Lote", {12, 12, 70, 13});
    edtNumeroLote = Make<TDBEdit>(this, pnlNumeroLote, QStringLiteral("edtNumeroLote"), {90, 8, 140, 21});
    edtNumeroLote->SetDataSource(ds);
    edtNumeroLote->SetDataField(QStringLiteral("NUMERO_LOTE"));
    Rotulo(this, this, "Quantidade", {12, 133, 70, 13});
    edtQuantidade = Make<TDBEdit>(this, this, QStringLiteral("edtQuantidade"), {90, 129, 90, 21});
    edtQuantidade->SetDataSource(ds);
    edtQuantidade->SetDataField(QStringLiteral("QUANTIDADE"));
    pnlData->SetVisible(porData);
    // The two edits are of different classes, so one arm is cast to the common base that the
    // conditional operator needs.
    FirstTabField = porData ? static_cast<TWinControl*>(edtDataInicial) : edtNumeroLote;
    // These assignments put the form's own handlers on the events; each handler therefore calls
    // the base version itself.
    OnShow = Method(this, &TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow);
    B_Grava->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick);
}

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::~TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao() {
    // The global is cleared just when it points at this instance, so destroying a second form
    // leaves the pointer to the first intact.
    if (F_DigitacaoPedidoDetalheProdutoCriterioExpedicao == this) F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = nullptr;
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    if (!MainTable) return;
    if (MainTable->State() == dsInsert) {
        // The whole part of a date value is the day and the fraction is the time: 45000.75 becomes
        // 45000, midnight of the same day.
        const TDateTime hoje = std::floor(Now());
        edtDataInicial->SetDate(hoje);
        edtDataFinal->SetDate(hoje);
        MainTable->FieldByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(hoje);
        MainTable->FieldByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(hoje);
    } else {
        TField* i = MainTable->FieldByName(QStringLiteral("DATA_INICIAL"));
        TField* f = MainTable->FieldByName(QStringLiteral("DATA_FINAL"));
        // The date edits have no data source, so an existing row is loaded by hand; a null field
        // is passed on as kNoDate and not read as a date.
        edtDataInicial->SetDate(i->IsNull() ? kNoDate : i->AsDateTime());
        edtDataFinal->SetDate(f->IsNull() ? kNoDate : f->AsDateTime());
    }
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick(TObject* Sender) {
    if (pnlData->Visible()) {
        if (edtDataInicial->IsEmpty()) Informa("Data Inicial Deve Ser Preenchida.", edtDataInicial);
        if (edtDataFinal->IsEmpty()) Informa("Data Final Deve Ser Preenchida.", edtDataFinal);
        // Equal dates pass, so a range of a single day is accepted.
        if (edtDataFinal->Date() < edtDataInicial->Date()) Informa("Data Inicial Deve Ser Menor Que a Data Final", edtDataInicial);
    } else if (edtNumeroLote->Text().trimmed().isEmpty()) {
        // The text is trimmed before the test, so a batch made of spaces counts as empty.
        Informa("Número do Lote dev ser Preenchido.", edtNumeroLote);
    }
    TF_DetailGrid5::B_GravaClick(Sender);
}

} // namespace kaldo
