/*
 * Lists the manifest events of one access key in a read-only grid, newest first, with the web
 * service's answer to the focused event in a memo below. Grid and memo share DS_Historico, so
 * moving to another row in the grid changes the memo without further code. The constructor
 * prepares Q_Historico but neither fills its chave parameter nor opens it; whoever shows the form
 * has to do both. The button then runs the same query again for the key already in that parameter.
 */
#include "incoming/invoices/list/U_HistoricoManifesto.h"

#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Points to the form built last; the constructor sets it, and the destructor clears it only while
// it still points to the form being destroyed.
TF_HistoricoManifesto* F_HistoricoManifesto = nullptr;

namespace {

// EVENTO is stored in two codings, a digit or two letters, and both lead to one label: '2' and
// 'CC' each give 'Ciência da Operação'. A code outside the list gives a NULL DESCR_EVENTO, as the
// CASE has no ELSE. Events with the same date are ordered by descending ID, so the later record
// comes first.
const char* const kSqlHistorico = R"(SELECT H.*,
       CASE H.EVENTO WHEN '1' THEN 'Confirmação da Operação' WHEN 'CO' THEN 'Confirmação da Operação'
                     WHEN '2' THEN 'Ciência da Operação' WHEN 'CC' THEN 'Ciência da Operação'
                     WHEN '3' THEN 'Desconhecimento' WHEN 'DO' THEN 'Desconhecimento'
                     WHEN '4' THEN 'Operação não Realizada' WHEN 'OR' THEN 'Operação não Realizada'
                     WHEN 'X' THEN 'Desacordo' END AS DESCR_EVENTO
  FROM KALDO_NFE.HISTORICO_MANIFESTO H
 WHERE H.CHAVE_ACESSO = :chave
 ORDER BY H.DATA_EVENTO DESC, H.ID_HISTORICO_MANIFESTO DESC)";

} // namespace

TF_HistoricoManifesto::TF_HistoricoManifesto(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_HistoricoManifesto"));
    F_HistoricoManifesto = this;
    SetCaption(QStringLiteral("Histórico de Manifestação do Destinatário"));
    SetPosition(poScreenCenter);
    SetClientWidth(900);
    SetClientHeight(460);
    Q_Historico = Make<TQuery>(this, QStringLiteral("Q_Historico"));
    Q_Historico->SetDatabaseName(QStringLiteral("data_base"));
    Q_Historico->SQL().SetText(QString::fromUtf8(kSqlHistorico));
    Q_Historico->SetCachedUpdates(true);
    Upd_Historico = Make<TUpdateSQL>(this, QStringLiteral("Upd_Historico"));
    Q_Historico->SetUpdateObject(Upd_Historico);
    DS_Historico = Make<TDataSource>(this, QStringLiteral("DS_Historico"));
    DS_Historico->SetDataSet(Q_Historico);

    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Sincronizar"));
    B_Grava->SetHint(QStringLiteral("Envia Ciencia da Operação para verificar situação da nota"));
    B_Grava->OnClick = Method(this, &TF_HistoricoManifesto::B_GravaClick);

    // The bottom panel keeps its 150 pixels and the alClient grid takes the rest; inside the
    // panel, the memo fills what the 20 pixel title leaves.
    auto* retorno = Make<TPanel>(this, this, QStringLiteral("pnlRetorno"), {0, 0, 900, 150});
    retorno->SetAlign(alBottom);
    retorno->SetCaption(QString());
    auto* titulo = Make<TPanel>(this, retorno, QStringLiteral("pnlTituloRetorno"), {0, 0, 900, 20});
    titulo->SetAlign(alTop);
    titulo->SetCaption(QStringLiteral("   Retorno Web Service"));
    titulo->SetAlignment(taLeftJustify);
    DBMemo1 = Make<TDBMemo>(this, retorno, QStringLiteral("DBMemo1"), {0, 20, 900, 130});
    DBMemo1->SetAlign(alClient);
    DBMemo1->SetDataSource(DS_Historico);
    DBMemo1->SetDataField(QStringLiteral("webservice_retorno"));
    DBMemo1->SetMaxLength(512);
    DBMemo1->SetReadOnly(true);

    cxGrid1 = Make<TcxGrid>(this, this, QStringLiteral("cxGrid1"));
    cxGrid1->SetAlign(alClient);
    cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    TcxGridDBTableView* v = cxGrid1DBTableView1;
    v->DataController()->SetDataSource(DS_Historico);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    v->OptionsData()->SetEditing(false);
    v->OptionsView()->SetGroupByBox(false);
    // Titles carry accents and are therefore read as UTF-8 below, while the field names are plain
    // ASCII. The ID and the raw EVENTO code exist as columns but stay hidden.
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
        bool visivel;
    } colunas[] = {{"CHAVE_ACESSO", "Chave", 300, true},     {"DESCR_EVENTO", "Evento", 170, true},
                   {"DATA_EVENTO", "Data Evento", 130, true}, {"USUARIO", "Usuário", 100, true},
                   {"JUSTIFICATIVA", "Justificativa", 190, true}, {"ID_HISTORICO_MANIFESTO", "ID", 40, false},
                   {"EVENTO", "EVENTO", 40, false}};
    for (const Coluna& c : colunas) {
        TcxGridColumn* col = v->CreateColumn(QStringLiteral("cxGrid1DBTableView1") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        col->SetVisible(c.visivel);
        // Comparing through QLatin1String compares the text; a bare == on the two char pointers
        // would compare addresses.
        if (QLatin1String(c.campo) == QLatin1String("JUSTIFICATIVA")) col->SetPropertiesClass<TcxMemoProperties>();
    }
}

TF_HistoricoManifesto::~TF_HistoricoManifesto() {
    if (F_HistoricoManifesto == this) F_HistoricoManifesto = nullptr;
}

void TF_HistoricoManifesto::B_GravaClick(TObject*) {
    // The key is taken before the query is closed and put back before it opens, so the refresh
    // lists the same key whatever Close does to the parameter.
    const QString atual = Q_Historico->ParamByName(QStringLiteral("chave")).AsString();
    Q_Historico->Close();
    Q_Historico->ParamByName(QStringLiteral("chave")).SetAsString(atual);
    Q_Historico->Open();
}

} // namespace kaldo
