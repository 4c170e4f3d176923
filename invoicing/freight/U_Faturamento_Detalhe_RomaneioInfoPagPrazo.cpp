/*
 * Edits the due date and value of one instalment directly in the dataset behind the data source
 * passed in. It makes no checks of its own: the payment editor does that in the BeforePost handler
 * of its instalment query.
 */
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"

#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(TComponent* owner,
                                                                                         TDataSource* parcelas)
    : TF_DetailGrid5(owner) {
    SetName(u"F_Faturamento_Detalhe_RomaneioInfoPagPrazo"_s);
    SetCaption(u"Detalhes Informações do Pagamento a Prazo"_s);
    SetClientWidth(330);
    SetClientHeight(150);
    SetPosition(poScreenCenter);
    auto rotulo = [this](const QString& texto, int l) {
        auto* r = Make<TLabel>(this, this, QString(), {l, 56, 120, 16});
        r->SetCaption(texto);
    };
    rotulo(u"Data Vencimento"_s, 12);
    DBDE_Vencimento = Make<TcxDBDateEdit>(this, this, u"DBDE_Vencimento"_s, {12, 72, 120, 21});
    // The data source is needed only to bind the two controls, so unlike the component dialog this
    // form keeps no pointer to it; it must still outlive the form.
    DBDE_Vencimento->SetDataSource(parcelas);
    DBDE_Vencimento->SetDataField(u"DATA_VENCIMENTO"_s);
    rotulo(u"Valor Parcela"_s, 150);
    DBEValorContrato = Make<TDBEdit>(this, this, u"DBEValorContrato"_s, {150, 72, 120, 21});
    DBEValorContrato->SetDataSource(parcelas);
    DBEValorContrato->SetDataField(u"VALOR_PARCELA"_s);
    FirstTabField = DBDE_Vencimento;
}

} // namespace kaldo
