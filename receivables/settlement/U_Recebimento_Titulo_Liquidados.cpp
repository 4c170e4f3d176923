// The settlement screen's second tab "Títulos Liquidados": the settled
// movements of a period (direct settlements, bank movements, post-dated
// cheques, conversions), the title lines of the current one, the
// cancellation of a whole settlement or of one bank line, and the change of
// a settled line's ledger accounts through the settlement line dialog.
#include "receivables/settlement/U_Recebimento_Titulo.h"

#include "core/U_KALDO_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/settlement/ControlesLiquidacao.h"
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Liquidados_SQL.inc"

#include <memory>

namespace kaldo {

using namespace vcl;
using namespace recebimento_liquidados_sql;

using namespace controles_liquidacao;

namespace {

// The query comes back closed and without parameter values. Callers hook its events or fill its
// parameters first and open it later. The text is read as UTF-8, the component name as Latin-1.
TQuery* NovaConsulta(TComponent* dono, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

TDataSource* NovaFonte(TComponent* dono, const char* nome, TDataSet* d) {
    auto* s = Make<TDataSource>(dono, QString::fromLatin1(nome));
    s->SetDataSet(d);
    return s;
}

double N(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c))->AsFloat(); }

// Columns that are absent or not numeric are skipped without an error, so one list of names can
// serve several queries.
void Formata(TDataSet* d, const char* formato, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QString::fromLatin1(formato));
}

// Captions and widths are matched by position, and the width iterator is not checked against its
// end. `larguras` therefore needs at least as many entries as `colunas`, so a column added to one
// list needs its width in the other.
void Colunas(TDBGrid* g, std::initializer_list<std::pair<const char*, const char*>> colunas, std::initializer_list<int> larguras) {
    auto l = larguras.begin();
    for (const auto& [campo, titulo] : colunas) {
        TColumn* col = g->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(campo));
        col->Title()->SetCaption(QString::fromUtf8(titulo));
        col->SetWidth(*l++);
    }
}

// Nenhum means that there is no current row. The other four each have their own detail query in
// Q_BaixaAfterScroll.
enum class Movimento { Nenhum, Direta, Banco, Cheque, Conversao };

// The first key that is not 0 decides, so the order of the tests matters: a row with both TITULO
// and MOVIMENTO_BANCARIO filled counts as Direta. With TITULO 0 and MOVIMENTO_BANCARIO 812 it is
// Banco. With all three keys at 0 it falls through to Conversao, which has no key column of its
// own to test.
Movimento TipoMovimento(TDataSet* b) {
    if (!b->Active() || b->IsEmpty()) return Movimento::Nenhum;
    if (N(b, "TITULO") != 0) return Movimento::Direta;
    if (N(b, "MOVIMENTO_BANCARIO") != 0) return Movimento::Banco;
    if (N(b, "CHEQUE_PRE") != 0) return Movimento::Cheque;
    return Movimento::Conversao;
}

// The statement runs in the open transaction; the screen starts one unless
// one is open, and a failure rolls it back before the error goes on.
template <typename Corpo>
void EmTransacao(TDatabase* db, bool devolucao, Corpo corpo) {
    if (!db->InTransaction()) db->StartTransaction();
    try {
        corpo();
    } catch (...) {
        // The body may already have ended the transaction, hence the second check. If the
        // transaction was open before the call, the rollback also discards what was done in it
        // earlier.
        if (db->InTransaction()) db->Rollback();
        throw;
    }
    // With `devolucao` set nothing is committed, not even a transaction started above: it stays
    // open for whoever ends it later. Otherwise the commit also covers earlier work in a
    // transaction that was already open.
    if (!devolucao && db->InTransaction()) db->Commit();
}

} // namespace

// Builds the tab once: data sets first, since the combo and the grid bind to their sources, then
// the controls, the menu and last the click handlers. No query is opened here; that waits until
// the tab is shown. TabSheet1, TabSheet2 and the first tab's controls must exist before the
// handlers can run.
void TF_Recebimento_Titulo::CriaAbaLiquidados() {
    Q_Tipo_Baixa = NovaConsulta(this, "Q_Tipo_Baixa", kTipoBaixaLiquidados);
    DS_Tipo_Baixa = NovaFonte(this, "DS_Tipo_Baixa", Q_Tipo_Baixa);
    Q_Baixa = NovaConsulta(this, "Q_Baixa", kBaixa);
    // These two events drive the tab: opening the list fills the totals and the buttons, and each
    // move to another row reloads the detail lines.
    Q_Baixa->AfterOpen = Method(this, &TF_Recebimento_Titulo::Q_BaixaAfterOpen);
    Q_Baixa->AfterScroll = Method(this, &TF_Recebimento_Titulo::Q_BaixaAfterScroll);
    DS_Baixa = NovaFonte(this, "DS_Baixa", Q_Baixa);
    // Shared by the four detail queries, whose amount columns have the same names. It runs after
    // each open, when the fields can be looked up.
    const auto linhas = [](TDataSet* d) { Formata(d, ",0.00", {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"}); };
    Q_Recebimento = NovaConsulta(this, "Q_Recebimento", kRecebimento);
    Q_Recebimento->AfterOpen = linhas;
    DS_Recebimento = NovaFonte(this, "DS_Recebimento", Q_Recebimento);
    Q_Recebimento_Titulo_Cheque = NovaConsulta(this, "Q_Recebimento_Titulo_Cheque", kRecebimentoTituloCheque);
    Q_Recebimento_Titulo_Cheque->AfterOpen = linhas;
    DS_Recebimento_Titulo_Cheque = NovaFonte(this, "DS_Recebimento_Titulo_Cheque", Q_Recebimento_Titulo_Cheque);
    Q_Recebimento_Fatura = NovaConsulta(this, "Q_Recebimento_Fatura", kRecebimentoFatura);
    Q_Recebimento_Fatura->AfterOpen = linhas;
    DS_Recebimento_Fatura = NovaFonte(this, "DS_Recebimento_Fatura", Q_Recebimento_Fatura);
    Q_Recebimento_Conversao = NovaConsulta(this, "Q_Recebimento_Conversao", kRecebimentoConversao);
    Q_Recebimento_Conversao->AfterOpen = linhas;
    DS_Recebimento_Conversao = NovaFonte(this, "DS_Recebimento_Conversao", Q_Recebimento_Conversao);
    Q_Soma_Liquido = NovaConsulta(this, "Q_Soma_Liquido", kSomaLiquido);
    // One update object for each kind of line whose accounts can be changed. b_modificaClick hooks
    // the right one to Q_Recebimento_Titulo. Conversions have none, because that handler turns
    // them away.
    Upd_Recebimento_Titulo2 = Make<TUpdateSQL>(this, QStringLiteral("Upd_Recebimento_Titulo2"));
    Upd_Recebimento_Titulo2->ModifySQL().SetText(QString::fromUtf8(kContasRecebimentoTitulo));
    Upd_Recebimento_Titulo3 = Make<TUpdateSQL>(this, QStringLiteral("Upd_Recebimento_Titulo3"));
    Upd_Recebimento_Titulo3->ModifySQL().SetText(QString::fromUtf8(kContasRecebimentoTituloCheque));
    Upd_Recebimento_Titulo4 = Make<TUpdateSQL>(this, QStringLiteral("Upd_Recebimento_Titulo4"));
    Upd_Recebimento_Titulo4->ModifySQL().SetText(QString::fromUtf8(kContasRecebimentoFatura));

    Panel2 = Make<TPanel>(this, TabSheet2, QStringLiteral("Panel2"));
    Panel2->SetAlign(alClient);
    Panel2->SetCaption(QString());
    Label9 = Rotulo(this, Panel2, "Label9", "Período", {8, 6, 60, 13});
    AdrockDateTimeEdit1 = Make<TDateEdit>(this, Panel2, QStringLiteral("AdrockDateTimeEdit1"), {8, 22, 100, 21});
    AdrockDateTimeEdit2 = Make<TDateEdit>(this, Panel2, QStringLiteral("AdrockDateTimeEdit2"), {116, 22, 100, 21});
    Label10 = Rotulo(this, Panel2, "Label10", "Tipo Baixa", {228, 6, 70, 13});
    DBLookupComboBox2 = Make<TDBLookupComboBox>(this, Panel2, QStringLiteral("DBLookupComboBox2"), {228, 22, 250, 21});
    DBLookupComboBox2->SetListSource(DS_Tipo_Baixa);
    // AbreBaixa passes this key as TIPO_BAIXA. The list shows the description first and the code
    // after it.
    DBLookupComboBox2->SetKeyField(QStringLiteral("CODIGO_TIPO_BAIXA"));
    DBLookupComboBox2->SetListField(QStringLiteral("DESCRICAO;CODIGO_TIPO_BAIXA"));
    SpeedButton1 = Make<TSpeedButton>(this, Panel2, QStringLiteral("SpeedButton1"), {486, 20, 90, 25});
    SpeedButton1->SetCaption(QStringLiteral("E&xecuta"));
    Label11 = Rotulo(this, Panel2, "Label11", "Movimento", {8, 52, 80, 13});
    DBGrid1 = Make<TDBGrid>(this, Panel2, QStringLiteral("DBGrid1"), {8, 68, 680, 170});
    DBGrid1->SetDataSource(DS_Baixa);
    DBGrid1->SetReadOnly(true);
    // dgEditing is left out and dgRowSelect set, so a click picks a whole movement. DBGrid2 copies
    // this set further down, so a change here reaches both grids.
    DBGrid1->SetOptions(TDBGridOptions() << dgTitles << dgIndicator << dgColumnResize << dgColLines << dgRowLines << dgTabs
                                         << dgRowSelect << dgConfirmDelete << dgCancelOnExit);
    Colunas(DBGrid1,
            {{"DATA", "Data"}, {"CODIGO_TIPO_BAIXA", "Tipo"}, {"ESPECIE", "Esp."}, {"DOCUMENTO", "Documento"},
             {"DESCRICAO_HISTORICO", "Histórico"}, {"VALOR", "Valor"}},
            {75, 40, 50, 110, 260, 100});
    b_cancelar = Make<TButton>(this, Panel2, QStringLiteral("b_cancelar"), {696, 68, 86, 25});
    b_cancelar->SetCaption(QStringLiteral("C&ancelar"));
    B_Imprime = Make<TButton>(this, Panel2, QStringLiteral("B_Imprime"), {696, 98, 86, 25});
    B_Imprime->SetCaption(QStringLiteral("Im&prime"));
    B_Imprime->SetHint(QStringLiteral("Imprime os titulos"));
    B_Imprime->SetShowHint(true);
    Label12 = Rotulo(this, Panel2, "Label12", "Quantidade", {8, 246, 70, 13});
    Label13 = Rotulo(this, Panel2, "Label13", "", {80, 246, 60, 13});
    Label14 = Rotulo(this, Panel2, "Label14", "Valor Total", {480, 246, 70, 13});
    Label15 = Rotulo(this, Panel2, "Label15", "", {556, 246, 130, 13});
    Label15->SetAlignment(taRightJustify);
    Label16 = Rotulo(this, Panel2, "Label16", "Detalhes do Movimento", {8, 268, 150, 13});
    // No data source is set here: Q_BaixaAfterScroll attaches the one that fits the current
    // movement. The columns below are fixed, so each of the four detail queries has to return
    // these field names to fill them.
    DBGrid2 = Make<TDBGrid>(this, Panel2, QStringLiteral("DBGrid2"), {8, 284, 680, 160});
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetOptions(DBGrid1->Options());
    Colunas(DBGrid2,
            {{"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Título"}, {"CODIGO_CLIENTE", "Cliente"}, {"DESCRICAO", "Sacado"},
             {"VALOR_BRUTO", "Bruto"}, {"ACRESCIMOS", "Acrésc."}, {"DESCONTOS", "Desc."}, {"VALOR_LIQUIDO", "Líquido"}},
            {50, 80, 50, 200, 70, 65, 65, 70});
    SpeedButton2 = Make<TSpeedButton>(this, Panel2, QStringLiteral("SpeedButton2"), {696, 284, 86, 25});
    SpeedButton2->SetCaption(QStringLiteral("Ca&ncelar"));
    b_modifica = Make<TButton>(this, Panel2, QStringLiteral("b_modifica"), {696, 314, 86, 25});
    b_modifica->SetCaption(QStringLiteral("&Modifica"));
    // They stay off until a movement is loaded. The query events then turn them on according to
    // the row and the right to cancel.
    for (TControl* c : std::initializer_list<TControl*>{b_cancelar, SpeedButton2, b_modifica}) c->SetEnabled(false);

    PopupMenu2 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu2"));
    Sair1 = NovoItemMenu(this, PopupMenu2, QStringLiteral("Sair1"), QStringLiteral("&Sair"), VK_ESCAPE);
    ExecutaConsulta2 = NovoItemMenu(this, PopupMenu2, QStringLiteral("ExecutaConsulta2"), QStringLiteral("Executa Consulta"), VK_F9);
    Panel2->SetPopupMenu(PopupMenu2);
    // The menu is set on each input control as well as on the panel, so that its shortcuts belong
    // to the control that has the focus.
    for (TWinControl* c : std::initializer_list<TWinControl*>{AdrockDateTimeEdit1, AdrockDateTimeEdit2, DBLookupComboBox2, DBGrid1,
                                                              DBGrid2})
        c->SetPopupMenu(PopupMenu2);
    Sair1->OnClick = [this](TObject*) { Close(); };
    // Goes through the button instead of calling AbreBaixa, so F9 does nothing while the button is
    // hidden or disabled.
    ExecutaConsulta2->OnClick = [this](TObject*) {
        if (SpeedButton1->Visible() && SpeedButton1->Enabled()) SpeedButton1->Click();
    };

    TabSheet1->OnShow = Method(this, &TF_Recebimento_Titulo::TabSheet1Show);
    TabSheet2->OnShow = Method(this, &TF_Recebimento_Titulo::TabSheet2Show);
    SpeedButton1->OnClick = Method(this, &TF_Recebimento_Titulo::SpeedButton1Click);
    b_cancelar->OnClick = Method(this, &TF_Recebimento_Titulo::b_cancelarClick);
    SpeedButton2->OnClick = Method(this, &TF_Recebimento_Titulo::SpeedButton2Click);
    b_modifica->OnClick = Method(this, &TF_Recebimento_Titulo::b_modificaClick);
    B_Imprime->OnClick = Method(this, &TF_Recebimento_Titulo::B_ImprimeClick);
    // The double click follows the state of the button, so it cannot open the dialog for a
    // conversion or an empty list.
    DBGrid2->OnDblClick = [this](TObject* s) {
        if (b_modifica->Enabled()) b_modificaClick(s);
    };
}

// Undoes what TabSheet2Show does to b_detalhes: the button belongs to the open titles and needs a
// current one.
void TF_Recebimento_Titulo::TabSheet1Show(TObject*) {
    b_detalhes->SetEnabled(Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty());
}

// Prepares the period and the type filter, then runs the first search by itself if it can. Later
// visits leave the filters and an open list as they were.
void TF_Recebimento_Titulo::TabSheet2Show(TObject*) {
    // A.
    b_detalhes->SetEnabled(false);
    // The first tab's dates are taken over only for the combo's fourth entry (index 3, counted
    // from 0), and only while both dates here are empty, so a period typed on this tab is never
    // overwritten.
    if (ComboBox1->ItemIndex() == 3 && AdrockDateTimeEdit1->IsEmpty() && AdrockDateTimeEdit2->IsEmpty()) {
        if (!DateEdit1->IsEmpty()) AdrockDateTimeEdit1->SetDate(DateEdit1->Date());
        if (!DateEdit2->IsEmpty()) AdrockDateTimeEdit2->SetDate(DateEdit2->Date());
    }
    // Done on the first visit only. Setting key 0 again on each visit would throw away the type
    // chosen by the user.
    if (!tipo_baixa_aberto) {
        Q_Tipo_Baixa->Open();
        DBLookupComboBox2->SetKeyValue(Variant(0));
        tipo_baixa_aberto = true;
    }
    // An active list is not reloaded, which keeps the current row when the user switches between
    // tabs. Both dates are required, since AbreBaixa reads them without a check.
    if (!Q_Baixa->Active() && !AdrockDateTimeEdit1->IsEmpty() && !AdrockDateTimeEdit2->IsEmpty()) SpeedButton1Click(SpeedButton1);
}

// The one place that loads the movement list. It serves the search button, the first visit and the
// reload after a cancellation. The filters are read at the time of the call, so a reload uses the
// period now on screen even if it was changed after the last search. Company and location come
// from outside this tab.
void TF_Recebimento_Titulo::AbreBaixa() {
    Q_Baixa->Close();
    Q_Baixa->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(AdrockDateTimeEdit1->Date());
    Q_Baixa->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(AdrockDateTimeEdit2->Date());
    Q_Baixa->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
    Q_Baixa->ParamByName(QStringLiteral("LOCAL")).SetAsFloat(EmpresaConsulta());
    Q_Baixa->ParamByName(QStringLiteral("TIPO_BAIXA")).SetAsFloat(DBLookupComboBox2->KeyValue().toDouble());
    Q_Baixa->Open();
}

void TF_Recebimento_Titulo::SpeedButton1Click(TObject*) { AbreBaixa(); }

// Sets the totals and buttons for the list as a whole, then hands over to Q_BaixaAfterScroll for
// the current row.
void TF_Recebimento_Titulo::Q_BaixaAfterOpen(TDataSet* d) {
    // Must come before the captions below: DisplayText gives the text in the format set here.
    Formata(d, "##,###,##0.00", {"VALOR", "VALOR_TOTAL"});
    const bool linhas = !d->IsEmpty();
    // The totals of the whole list are read as columns of the current row, so an empty result has
    // nowhere to read them from and the labels are blanked.
    Label13->SetCaption(linhas ? d->FieldByName(QStringLiteral("QUANTIDADE_TOTAL"))->DisplayText() : QString());
    Label15->SetCaption(linhas ? d->FieldByName(QStringLiteral("VALOR_TOTAL"))->DisplayText() : QString());
    b_cancelar->SetEnabled(linhas && permite_cancelar == 1);
    b_modifica->SetEnabled(linhas);
    // Called last on purpose: it switches b_modifica off again for a conversion, and on an empty
    // list it closes the old details and clears the grid.
    Q_BaixaAfterScroll(d);
}

// Rebuilds the lower half for the current movement: everything is closed and switched off first,
// then the branch for its kind picks query, key and data source and turns on what that kind
// allows.
void TF_Recebimento_Titulo::Q_BaixaAfterScroll(TDataSet* d) {
    const Movimento m = TipoMovimento(d);
    // All four are closed, not just the one last used, so no handler can find lines of the
    // previous movement still active.
    for (TQuery* q : {Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Fatura, Q_Recebimento_Conversao}) q->Close();
    SpeedButton2->SetEnabled(false);
    B_Imprime->SetVisible(false);
    if (m == Movimento::Nenhum) {
        b_cancelar->SetEnabled(false);
        b_modifica->SetEnabled(false);
        DBGrid2->SetDataSource(nullptr);
        return;
    }
    TQuery* q = nullptr;
    switch (m) {
    case Movimento::Direta:
        q = Q_Recebimento_Fatura;
        q->ParamByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).SetAsFloat(N(d, "SEQUENCIAL_RECEBIMENTO_FATURA"));
        DBGrid2->SetDataSource(DS_Recebimento_Fatura);
        break;
    case Movimento::Banco:
        q = Q_Recebimento;
        q->ParamByName(QStringLiteral("MOVIMENTO_BANCARIO")).SetAsFloat(N(d, "MOVIMENTO_BANCARIO"));
        DBGrid2->SetDataSource(DS_Recebimento);
        // Only bank movements can be cancelled line by line; the other kinds leave this button
        // off.
        SpeedButton2->SetEnabled(permite_cancelar == 1);
        break;
    case Movimento::Cheque:
        q = Q_Recebimento_Titulo_Cheque;
        q->ParamByName(QStringLiteral("CHEQUE_PRE")).SetAsFloat(N(d, "CHEQUE_PRE"));
        DBGrid2->SetDataSource(DS_Recebimento_Titulo_Cheque);
        break;
    default:
        q = Q_Recebimento_Conversao;
        // A conversion carries its own number in SEQUENCIAL_RECEBIMENTO_FATURA, the same column a
        // direct settlement uses. Only the kind of the row tells the two apart.
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).SetAsFloat(N(d, "SEQUENCIAL_RECEBIMENTO_FATURA"));
        DBGrid2->SetDataSource(DS_Recebimento_Conversao);
        B_Imprime->SetVisible(true);
        break;
    }
    // Set for each row, since moving from a conversion to another kind has to turn the button on
    // again.
    b_modifica->SetEnabled(m != Movimento::Conversao);
    q->Open();
}

// Cancels the whole current settlement after a confirmation and then reloads the list, whose rows
// and totals no longer hold.
void TF_Recebimento_Titulo::b_cancelarClick(TObject*) {
    // B.
    if (TipoMovimento(Q_Baixa) == Movimento::Nenhum) return;
    // Checked here too: the right only greyed the button.
    if (permite_cancelar != 1) return;
    if (MessageDlg(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes)
        return;
    const Movimento m = TipoMovimento(Q_Baixa);
    // The kind goes to the statement as a letter. A row with TITULO 0 and MOVIMENTO_BANCARIO 812
    // gives "B"; a row with all three keys at 0 gives "V".
    const char* tipo = m == Movimento::Direta ? "D" : m == Movimento::Banco ? "B" : m == Movimento::Cheque ? "C" : "V";
    EmTransacao(Q_Baixa->Database(), devolucao, [&] {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(kCancelaBaixa));
        q->ParamByName(QStringLiteral("tipo")).SetAsString(QString::fromLatin1(tipo));
        // All three keys are passed for each kind, also those that read 0; `tipo` says which kind
        // is meant.
        q->ParamByName(QStringLiteral("sequencial_recebimento_fatura")).SetAsFloat(N(Q_Baixa, "SEQUENCIAL_RECEBIMENTO_FATURA"));
        q->ParamByName(QStringLiteral("sequencial_movimento_bancario")).SetAsFloat(N(Q_Baixa, "MOVIMENTO_BANCARIO"));
        q->ParamByName(QStringLiteral("sequencial_cheque_pre")).SetAsFloat(N(Q_Baixa, "CHEQUE_PRE"));
        q->ExecSQL();
    });
    Reativa_Sql();
    AbreBaixa();
}

// Cancels one title line of a bank movement, without asking first. What is reloaded afterwards
// depends on the count the statement returns.
void TF_Recebimento_Titulo::SpeedButton2Click(TObject*) {
    // C.
    if (!Q_Recebimento->Active() || Q_Recebimento->IsEmpty()) return;
    if (permite_cancelar != 1) return;
    // The keys are copied before the transaction starts, so the statement does not depend on the
    // grid's query while it runs.
    const double movimento = N(Q_Recebimento, "SEQUENCIAL_MOVIMENTO_BANCARIO");
    const double titulo = N(Q_Recebimento, "SEQUENCIAL_TITULO_RECEBER");
    bool vazio = false;
    EmTransacao(Q_Baixa->Database(), devolucao, [&] {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(kCancelaLinha));
        q->ParamByName(QStringLiteral("movimento_bancario")).SetAsFloat(movimento);
        q->ParamByName(QStringLiteral("titulo")).SetAsFloat(titulo);
        // Opened, not executed, because the statement returns a row. CONTADOR has to be read
        // before the query is closed.
        q->Open();
        vazio = N(q.get(), "CONTADOR") == 0;
        q->Close();
    });
    // A count of 0 is taken as a movement left without lines, so the whole list is loaded again.
    // With 2 lines left, only the details are reopened, with the movement key they already have,
    // and the user keeps the place in the list.
    if (vazio) {
        AbreBaixa();
    } else {
        Q_Recebimento->Close();
        Q_Recebimento->Open();
    }
    Reativa_Sql();
}

// Loads the current detail line into Q_Recebimento_Titulo and edits it in the dialog. The first
// switch checks for a line and picks text and update object; the second fills the parameters.
void TF_Recebimento_Titulo::b_modificaClick(TObject*) {
    // D.
    const Movimento m = TipoMovimento(Q_Baixa);
    TQuery* w = Q_Recebimento_Titulo;
    QString texto;
    TUpdateSQL* upd = nullptr;
    switch (m) {
    case Movimento::Direta:
        if (!Q_Recebimento_Fatura->Active() || Q_Recebimento_Fatura->IsEmpty()) return;
        texto = QString::fromUtf8(kLinhaFatura);
        upd = Upd_Recebimento_Titulo4;
        break;
    case Movimento::Banco:
        if (!Q_Recebimento->Active() || Q_Recebimento->IsEmpty()) return;
        texto = QString::fromUtf8(kLinhaRecebimentoTitulo);
        upd = Upd_Recebimento_Titulo2;
        break;
    case Movimento::Cheque:
        if (!Q_Recebimento_Titulo_Cheque->Active() || Q_Recebimento_Titulo_Cheque->IsEmpty()) return;
        texto = QString::fromUtf8(kLinhaRecebimentoTituloCheque);
        upd = Upd_Recebimento_Titulo3;
        break;
    default:
        // Nenhum and Conversao leave here, so the default branch of the second switch is reached
        // by Cheque alone.
        return;
    }
    // One query serves three kinds of line, so it is closed before its text changes. The
    // parameters belong to the new text and can only be filled after it, which is why there are
    // two switches.
    w->Close();
    w->SetUpdateObject(upd);
    w->SQL().SetText(texto);
    switch (m) {
    case Movimento::Direta:
        w->ParamByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"))
            .SetAsFloat(N(Q_Recebimento_Fatura, "SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    case Movimento::Banco:
        w->ParamByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))
            .SetAsFloat(N(Q_Recebimento, "SEQUENCIAL_MOVIMENTO_BANCARIO"));
        w->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(N(Q_Recebimento, "SEQUENCIAL_TITULO_RECEBER"));
        break;
    default:
        w->ParamByName(QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE"))
            .SetAsFloat(N(Q_Recebimento_Titulo_Cheque, "ID_RECEBIMENTO_TITULO_CHEQUE"));
        break;
    }
    w->Open();
    // The line may have been removed since the grid was loaded; there is then nothing to edit.
    if (w->IsEmpty()) return;
    {
        // The block limits the life of the dialog: TFormFree releases it at the closing brace, and
        // the global pointer is cleared right after so that it does not point to a freed form.
        std::unique_ptr<TF_Recebimento_Titulo_Banco_Detalhe, TFormFree> d(CreateForm<TF_Recebimento_Titulo_Banco_Detalhe>(this));
        F_Recebimento_Titulo_Banco_Detalhe = d.get();
        // These edits are locked before the record is shown, as the dialog is used here only to
        // change the line's accounts.
        for (TDBEdit* e : {d->DBEdit1, d->DBEdit6, d->DBEdit7, d->DBEdit8, d->DBEdit9, d->DBEdit10}) e->SetReadOnly(true);
        d->AlteraRegistro(w);
    }
    F_Recebimento_Titulo_Banco_Detalhe = nullptr;
}

void TF_Recebimento_Titulo::B_ImprimeClick(TObject*) {
    // E. The destination titles go to key 0, which the note report reads.
    if (TipoMovimento(Q_Baixa) != Movimento::Conversao) return;
    // Without this the titles of an earlier print would still be under key 0 and would be printed
    // again.
    LimpaClausulaIn(0);
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(kTitulosDestino));
    q->ParamByName(QStringLiteral("sequencial_conversao")).SetAsFloat(N(Q_Baixa, "SEQUENCIAL_RECEBIMENTO_FATURA"));
    q->Open();
    // The origin items have no destination: only the notes go in.
    for (q->First(); !q->Eof(); q->Next())
        if (!q->Fields()[0]->IsNull()) InsereClausulaIn(0, Variant(q->Fields()[0]->AsFloat()));
    // Runs after the list under key 0 is complete. A conversion whose query returns 5 rows, 2 of
    // them with a null first column, leaves 3 titles for the report.
    ImprimeNotasPromissorias(this);
}

} // namespace kaldo
