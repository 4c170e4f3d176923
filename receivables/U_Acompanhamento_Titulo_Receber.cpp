/*
 * Edits one follow-up comment of a title and, optionally, the date of the next follow-up. The memo
 * and the date are bound to the data source passed to the constructor, so what the user types goes
 * to that dataset, and this form neither opens nor posts it. The check box is not stored: FormShow
 * derives it from the date, and its click handler turns the date field on or off.
 */
#include "receivables/U_Acompanhamento_Titulo_Receber.h"

#include "platform/db/db.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

namespace kaldo {

using namespace vcl;

TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber = nullptr;

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(TComponent* owner, TDataSource* ds) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_Acompanhamento_Titulo_Receber"));
    SetCaption(QStringLiteral("Acompanhamento de Cobrança"));
    SetClientWidth(520);
    SetClientHeight(300);
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"));
    Panel1->SetAlign(alClient);
    Panel1->SetCaption(QString());
    Label1 = Make<TLabel>(this, Panel1, QStringLiteral("Label1"), {8, 8, 80, 13});
    Label1->SetCaption(QStringLiteral("Comentários"));
    DBRichEdit1 = Make<TDBMemo>(this, Panel1, QStringLiteral("DBRichEdit1"), {8, 24, 504, 180});
    DBRichEdit1->SetDataSource(ds);
    DBRichEdit1->SetDataField(QStringLiteral("COMENTARIO"));
    cbProxAcompanhamento = Make<TCheckBox>(this, Panel1, QStringLiteral("cbProxAcompanhamento"), {8, 216, 180, 17});
    cbProxAcompanhamento->SetCaption(QStringLiteral("Próximo Acompanhamento em"));
    DBEDATA_PROX_OCORRENCIA = Make<TDBDateEdit>(this, Panel1, QStringLiteral("DBEDATA_PROX_OCORRENCIA"), {196, 214, 110, 21});
    DBEDATA_PROX_OCORRENCIA->SetDataSource(ds);
    DBEDATA_PROX_OCORRENCIA->SetDataField(QStringLiteral("DATA_PROX_OCORRENCIA"));
    FirstTabField = DBRichEdit1;
    cbProxAcompanhamento->OnClick = Method(this, &TF_Acompanhamento_Titulo_Receber::cbProxAcompanhamentoClick);
    OnShow = Method(this, &TF_Acompanhamento_Titulo_Receber::FormShow);
}

TF_Acompanhamento_Titulo_Receber::~TF_Acompanhamento_Titulo_Receber() {
    // Clears the global only if it still points at this instance, so a newer form keeps its
    // registration.
    if (F_Acompanhamento_Titulo_Receber == this) F_Acompanhamento_Titulo_Receber = nullptr;
}

void TF_Acompanhamento_Titulo_Receber::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    TDataSource* ds = DBEDATA_PROX_OCORRENCIA->DataSource();
    // A missing source or dataset counts as no date, so the box starts unticked.
    const bool data = ds && ds->DataSet() && !ds->DataSet()->FieldByName(QStringLiteral("DATA_PROX_OCORRENCIA"))->IsNull();
    cbProxAcompanhamento->SetChecked(data);   // its click handler sets the date's state
    // The direct call sets the date field's state even when the tick did not change.
    cbProxAcompanhamentoClick(cbProxAcompanhamento);
}

// Unticking only disables and greys the date field; a date already in the record stays there.
void TF_Acompanhamento_Titulo_Receber::cbProxAcompanhamentoClick(TObject*) {
    const bool ligado = cbProxAcompanhamento->Checked();
    DBEDATA_PROX_OCORRENCIA->SetEnabled(ligado);
    DBEDATA_PROX_OCORRENCIA->SetColor(ligado ? clWindow : clBtnFace);
}

} // namespace kaldo
