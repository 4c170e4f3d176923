/*
 * Edits one freight component directly in the dataset behind the data source passed in, with no
 * copy of the row. The constructor binds the controls, and each showing reloads the list of types.
 * One handler, run on showing, on closing the list and on leaving the combo, keeps the description
 * open only for type 99.
 */
#include "invoicing/freight/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"

#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;
using namespace Qt::StringLiterals;

TF_Faturamento_Detalhe_RomaneioCompPagFrete::TF_Faturamento_Detalhe_RomaneioCompPagFrete(TComponent* owner,
                                                                                         TDataSource* componentes)
    : TF_DetailGrid5(owner), componentes_(componentes) {
    SetName(u"F_Faturamento_Detalhe_RomaneioCompPagFrete"_s);
    SetCaption(u"Detalhes Componentes do Pagamento do Frete"_s);
    SetClientWidth(430);
    SetClientHeight(190);
    SetPosition(poScreenCenter);

    Q_TipoComponente = Make<TQuery>(this, u"Q_TipoComponente"_s);
    Q_TipoComponente->SetDatabaseName(u"Data_Base"_s);
    Q_TipoComponente->SQL().SetText(uR"(SELECT CODIGO, CONCAT(CODIGO, ' - ', DESCRICAO) DESCRICAO
  FROM KALDO_FIS.V_TIPO_COMPONENTE_FRETE
 ORDER BY CODIGO)"_s);
    DS_TipoComponente = Make<TDataSource>(this, u"DS_TipoComponente"_s);
    DS_TipoComponente->SetDataSet(Q_TipoComponente);

    auto rotulo = [this](const QString& texto, int t) {
        auto* r = Make<TLabel>(this, this, QString(), {12, t, 120, 16});
        r->SetCaption(texto);
    };
    rotulo(u"Tipo"_s, 56);
    DBLK_TipoComponente = Make<TDBLookupComboBox>(this, this, u"DBLK_TipoComponente"_s, {12, 72, 400, 21});
    DBLK_TipoComponente->SetDataSource(componentes_);
    DBLK_TipoComponente->SetDataField(u"TIPO_COMPONENTE"_s);
    // The combo uses two sources: the choices come from Q_TipoComponente, while the chosen CODIGO
    // is written to TIPO_COMPONENTE of the caller's row.
    DBLK_TipoComponente->SetListSource(DS_TipoComponente);
    DBLK_TipoComponente->SetKeyField(u"CODIGO"_s);
    DBLK_TipoComponente->SetListField(u"DESCRICAO"_s);
    rotulo(u"Valor"_s, 100);
    DBEValorComponente = Make<TDBEdit>(this, this, u"DBEValorComponente"_s, {12, 116, 120, 21});
    DBEValorComponente->SetDataSource(componentes_);
    DBEValorComponente->SetDataField(u"VALOR_COMPONENTE"_s);
    rotulo(u"Descrição"_s, 140);
    DBEDescricao = Make<TDBEdit>(this, this, u"DBEDescricao"_s, {12, 156, 400, 21});
    DBEDescricao->SetDataSource(componentes_);
    DBEDescricao->SetDataField(u"DESCRICAO"_s);
    FirstTabField = DBLK_TipoComponente;

    // Both events are bound because the type can be changed from the keyboard without opening the
    // list.
    DBLK_TipoComponente->OnCloseUp = Method(this, &TF_Faturamento_Detalhe_RomaneioCompPagFrete::DBLK_TipoComponenteCloseUp);
    DBLK_TipoComponente->OnExit = Method(this, &TF_Faturamento_Detalhe_RomaneioCompPagFrete::DBLK_TipoComponenteCloseUp);
    OnShow = Method(this, &TF_Faturamento_Detalhe_RomaneioCompPagFrete::FormShow);
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::FormShow(TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    Q_TipoComponente->Close();
    Q_TipoComponente->Open();
    // Showing a row raises neither combo event, so the handler is called by hand to match the
    // description to the type already stored.
    DBLK_TipoComponenteCloseUp(DBLK_TipoComponente);
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::DBLK_TipoComponenteCloseUp(TObject*) {
    TDataSet* ds = componentes_->DataSet();
    // Trimmed before the comparison, so a code padded with blanks still counts as 99.
    const bool outros = ds->FieldByName(u"TIPO_COMPONENTE"_s)->AsString().trimmed() == u"99"_s;
    DBEDescricao->SetEnabled(outros);
    DBEDescricao->SetColor(outros ? clWindow : clMenu);
    TField* descricao = ds->FieldByName(u"DESCRICAO"_s);
    // A description typed for type 99 is dropped when another type is chosen. The state test is
    // needed because a field can only be written in edit or insert state, and the null test spares
    // an empty field a needless change.
    if (!outros && (ds->State() == dsEdit || ds->State() == dsInsert) && !descricao->IsNull()) descricao->Clear();
}

} // namespace kaldo
