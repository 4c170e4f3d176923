/*
 * Builds a read-only dialog with one grid that lists the messages stored for a single receivable
 * title. The constructor chains query, data source and grid and sets the show handler, but does
 * not open the query. Each time the form is shown, FormShow takes the key of the current row from
 * the titles browse, binds it and reopens the query, so the list follows whichever title is
 * selected at that moment.
 */
#include "receivables/U_Titulo_Receber_Inconsistencias.h"

#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "receivables/U_Titulo_Receber_Novo.h"

namespace kaldo {

using namespace vcl;

// Filled when the titles browse creates its child forms, and null again once the dialog is
// destroyed.
TF_Titulo_Receber_Inconsistencias* F_Titulo_Receber_Inconsistencias = nullptr;

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(TComponent* owner) : TCF_DetailGrid7(owner) {
    SetName(QStringLiteral("F_Titulo_Receber_Inconsistencias"));
    SetCaption(QStringLiteral("Detalhes Inconsistência"));
    SetClientWidth(640);
    SetClientHeight(320);
    B_Novo->SetVisible(false);
    B_Grava->SetVisible(false);

    Q_Inconsistencias = Make<TQuery>(this, QStringLiteral("Q_Inconsistencias"));
    Q_Inconsistencias->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Inconsistencias->SetCachedUpdates(true);
    Q_Inconsistencias->SQL().SetText(QStringLiteral(R"(SELECT /*PRG #4049*/ I.ID_TITULO_RECEB_INCONSISTENCIA, I.SEQUENCIAL_TITULO_RECEBER, I.MENSAGEM
  FROM KALDO_FIN.TITULO_RECEB_INCONSISTENCIA I
 WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY I.ID_TITULO_RECEB_INCONSISTENCIA)"));
    DS_Inconsistencias = Make<TDataSource>(this, QStringLiteral("DS_Inconsistencias"));
    DS_Inconsistencias->SetDataSet(Q_Inconsistencias);

    grd_Inconsistencias = new TcxGrid(this);
    grd_Inconsistencias->SetName(QStringLiteral("grd_Inconsistencias"));
    grd_Inconsistencias->SetParent(this);
    grd_Inconsistencias->SetAlign(alClient);
    view_Inconsistencias = grd_Inconsistencias->CreateView<TcxGridDBBandedTableView>(QStringLiteral("view_Inconsistencias"));
    view_Inconsistencias->DataController()->SetDataSource(DS_Inconsistencias);
    view_Inconsistencias->OptionsView()->SetBandHeaders(false);
    view_Inconsistencias->OptionsView()->SetGroupByBox(false);
    view_Inconsistencias->OptionsView()->SetColumnAutoWidth(true);
    view_Inconsistencias->OptionsView()->SetCellAutoHeight(true);
    view_Inconsistencias->OptionsData()->SetInserting(false);
    view_Inconsistencias->OptionsData()->SetDeleting(false);
    view_Inconsistencias->Bands()->Add();
    // Builds one column bound to campo and names it after the view plus the field, for example
    // view_InconsistenciasMENSAGEM. Editing is blocked on the column and on its editor alike.
    auto coluna = [this](const char* campo, const QString& titulo, bool visivel) {
        TcxGridColumn* c = view_Inconsistencias->CreateColumn(QStringLiteral("view_Inconsistencias") + QString::fromLatin1(campo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetCaption(titulo);
        c->SetVisible(visivel);
        c->Options()->SetEditing(false);
        c->Properties()->SetReadOnly(true);
        return c;
    };
    view_InconsistenciasMENSAGEM = coluna("MENSAGEM", QStringLiteral("Inconsistência"), true);
    // Picking the memo class replaces the column's editor properties, so read-only has to be set
    // again on the new ones.
    view_InconsistenciasMENSAGEM->SetPropertiesClass<TcxMemoProperties>()->SetReadOnly(true);
    view_InconsistenciasMENSAGEM->SetWidth(600);
    view_InconsistenciasID_TITULO_RECEB_INCONSISTENCIA = coluna("ID_TITULO_RECEB_INCONSISTENCIA", QStringLiteral("ID"), false);
    view_InconsistenciasSEQUENCIAL_TITULO_RECEBER = coluna("SEQUENCIAL_TITULO_RECEBER", QStringLiteral("Título"), false);

    OnShow = Method(this, &TF_Titulo_Receber_Inconsistencias::FormShow);
}

TF_Titulo_Receber_Inconsistencias::~TF_Titulo_Receber_Inconsistencias() {
    if (F_Titulo_Receber_Inconsistencias == this) F_Titulo_Receber_Inconsistencias = nullptr;
}

void TF_Titulo_Receber_Inconsistencias::FormShow(TObject*) {
    // The query is closed before the key is bound, or the grid would keep the rows of the title
    // shown last time.
    Q_Inconsistencias->Close();
    // Stays 0 when the browse is missing, closed or empty; the query then asks for title 0 instead
    // of reading a row that is not there.
    double chave = 0;
    if (F_Titulo_Receber_Novo && F_Titulo_Receber_Novo->Q_Titulo_Receber->Active() &&
        !F_Titulo_Receber_Novo->Q_Titulo_Receber->IsEmpty())
        chave = F_Titulo_Receber_Novo->Q_Titulo_Receber->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat();
    Q_Inconsistencias->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(chave);
    Q_Inconsistencias->Open();
}

} // namespace kaldo
