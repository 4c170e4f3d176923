// The "Invoices" tab of the detail screen: an import note's expenses charged
// to sales-order invoices, each row written as soon as it is posted.
#include "incoming/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// Both joins are LEFT joins, so a charge whose ID_INVOICE is null or has no sales order still
// appears, with the joined columns empty. Just the first four columns belong to the charge table;
// the other four are there for display and are absent from the write statements below.
constexpr const char* kNotaEntradaInvoice = R"(SELECT * FROM (SELECT /*PRG #1754*/ NI.ID_NOTA_ENTRADA_INVOICE, NI.SEQUENCIAL_NOTA_ENTRADA, NI.ID_INVOICE, NI.VALOR,
       I.NUMERO_INVOICE, OV.ID_ORDEM_VENDA, OV.DESCRICAO, OV.CODIGO_EMPRESA
  FROM KALDO_MAT.NOTA_ENTRADA_INVOICE NI
  LEFT JOIN KALDO_VEN.INVOICE I ON I.ID_INVOICE = NI.ID_INVOICE
  LEFT JOIN KALDO_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA) X
 WHERE X.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
 ORDER BY X.ID_NOTA_ENTRADA_INVOICE)";

// Writes the row's own four columns. The two keys must already be in the record at that point;
// Q_NotaEntradaInvoiceAfterInsert puts them there.
constexpr const char* kInsereInvoice = R"(INSERT INTO /*PRG #1754*/ KALDO_MAT.NOTA_ENTRADA_INVOICE
  (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR)
VALUES (:ID_NOTA_ENTRADA_INVOICE, :SEQUENCIAL_NOTA_ENTRADA, :ID_INVOICE, :VALOR))";
// The OLD_ prefix makes TUpdateSQL bind the value the field had before the edit, so the row is
// found by its stored key. The note number is not in the SET list: an edit can change the invoice
// and the value but cannot move a charge to another note.
constexpr const char* kAlteraInvoice = R"(UPDATE /*PRG #1754*/ KALDO_MAT.NOTA_ENTRADA_INVOICE SET ID_INVOICE = :ID_INVOICE, VALOR = :VALOR
 WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE)";
constexpr const char* kExcluiInvoice = R"(DELETE /*PRG #1754*/ FROM KALDO_MAT.NOTA_ENTRADA_INVOICE
 WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE)";

constexpr const char* kInvoice = R"(SELECT /*PRG #1754*/ I.ID_INVOICE, I.NUMERO_INVOICE, OV.ID_ORDEM_VENDA, OV.DESCRICAO, OV.CODIGO_EMPRESA
  FROM KALDO_VEN.INVOICE I
  LEFT JOIN KALDO_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
 WHERE I.ID_INVOICE = :id_invoice)";

// The inner join means that an invoice without a sales order is not offered in the search, while
// the two queries above would still show one already charged.
constexpr const char* kPesquisaInvoices = R"(SELECT /*PRG #1754*/ OV.CODIGO_EMPRESA "Empresa", I.ID_INVOICE "Código", I.NUMERO_INVOICE "Número Invoice",
       OV.ID_ORDEM_VENDA "Ordem de Venda", OV.DESCRICAO "Descrição"
  FROM KALDO_VEN.INVOICE I
  JOIN KALDO_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
 ORDER BY I.ID_INVOICE)";

// Looks for the same invoice on another row of the note. Excluding the row's own id lets a stored
// row be posted again with its invoice unchanged. Say row 10 holds invoice 7: posting row 10 finds
// nothing, but setting row 11 to invoice 7 finds row 10.
constexpr const char* kOutraLinha = R"(SELECT /*PRG #1754*/ 1 FROM KALDO_MAT.NOTA_ENTRADA_INVOICE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :nota AND ID_INVOICE = :id_invoice AND ID_NOTA_ENTRADA_INVOICE <> :id LIMIT 1)";

constexpr const char* kSomaInvoices = R"(SELECT /*PRG #1754*/ SUM(VALOR) TOTAL, COUNT(*) LINHAS FROM KALDO_MAT.NOTA_ENTRADA_INVOICE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :nota)";

// An inserted row counts as being edited, so callers do not call Edit() on a row that is still
// new.
bool EmEdicao(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

} // namespace

// Builds the tab's queries, grid and handlers without opening any query; ReabreInvoices loads the
// rows. The dataset events carry the work: insert fills the keys, the check before post refuses
// duplicates, and post or delete writes to the database and refreshes the total.
void TF_Nota_Entrada_Detalhe_Novo::CriaInvoices() {
    Q_NotaEntradaInvoice = Make<TQuery>(this, QStringLiteral("Q_NotaEntradaInvoice"));
    Q_NotaEntradaInvoice->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_NotaEntradaInvoice->SQL().SetText(QString::fromUtf8(kNotaEntradaInvoice));
    // With cached updates, Post and Delete change just the local cache, and the SQL of the update
    // object runs when ApplyUpdates is called. The AfterPost and AfterDelete handlers make that
    // call, so without them a row would look saved in the grid but never reach the table.
    Q_NotaEntradaInvoice->SetCachedUpdates(true);
    Upd_NotaEntradaInvoice = Make<TUpdateSQL>(this, QStringLiteral("Upd_NotaEntradaInvoice"));
    Upd_NotaEntradaInvoice->InsertSQL().SetText(QString::fromUtf8(kInsereInvoice));
    Upd_NotaEntradaInvoice->ModifySQL().SetText(QString::fromUtf8(kAlteraInvoice));
    Upd_NotaEntradaInvoice->DeleteSQL().SetText(QString::fromUtf8(kExcluiInvoice));
    Q_NotaEntradaInvoice->SetUpdateObject(Upd_NotaEntradaInvoice);
    Q_NotaEntradaInvoice->AfterOpen = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterOpen);
    Q_NotaEntradaInvoice->AfterInsert = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterInsert);
    Q_NotaEntradaInvoice->BeforePost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost);
    Q_NotaEntradaInvoice->AfterPost = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterPost);
    Q_NotaEntradaInvoice->AfterDelete = Method(this, &TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterDelete);
    DS_NotaEntradaInvoice = Make<TDataSource>(this, QStringLiteral("DS_NotaEntradaInvoice"));
    DS_NotaEntradaInvoice->SetDataSet(Q_NotaEntradaInvoice);
    Q_Invoice = Make<TQuery>(this, QStringLiteral("Q_Invoice"));
    Q_Invoice->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Invoice->SQL().SetText(QString::fromUtf8(kInvoice));

    auto* topo = Make<TPanel>(this, TabInvoice, QStringLiteral("pnInvoiceTopo"), {0, 0, 1176, 32});
    topo->SetAlign(alTop);
    topo->SetCaption(QString());
    SpeedButton4 = Make<TSpeedButton>(this, topo, QStringLiteral("SpeedButton4"), {4, 4, 80, 24});
    SpeedButton4->SetCaption(QStringLiteral("Adiciona"));
    SpeedButton4->SetHint(QStringLiteral("Adiciona registro "));
    SpeedButton4->SetShowHint(true);
    SpeedButton6 = Make<TSpeedButton>(this, topo, QStringLiteral("SpeedButton6"), {86, 4, 80, 24});
    SpeedButton6->SetCaption(QStringLiteral("Exclui"));
    SpeedButton6->SetHint(QStringLiteral("Exclui registro "));
    SpeedButton6->SetShowHint(true);
    PopupInvoice = Make<TPopupMenu>(this, QStringLiteral("PopupInvoice"));
    auto* adiciona = NovoItemMenu(this, PopupInvoice, QStringLiteral("MenuItemAdicionaInvoice"), QStringLiteral("Adiciona"), VK_INSERT);
    auto* exclui = NovoItemMenu(this, PopupInvoice, QStringLiteral("MenuItemExcluiInvoice"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);
    cxGrid1 = Make<TcxGrid>(this, TabInvoice, QStringLiteral("cxGrid1"), {0, 32, 1176, 240});
    cxGrid1->SetAlign(alClient);
    cxGrid1->SetPopupMenu(PopupInvoice);
    TcxGridDBTableView* v = cxGrid1DBTableView1 = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    v->DataController()->SetDataSource(DS_NotaEntradaInvoice);
    v->DataController()->SetKeyFieldNames(QStringLiteral("ID_NOTA_ENTRADA_INVOICE"));
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetFooter(true);
    v->OptionsBehavior()->SetGoToNextCellOnEnter(true);
    v->OptionsBehavior()->SetFocusFirstCellOnNewRecord(true);
    v->OptionsBehavior()->SetFocusCellOnTab(true);
    v->OptionsBehavior()->SetFocusCellOnCycle(true);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"CODIGO_EMPRESA", "Empresa", 70},
                   {"NUMERO_INVOICE", "Número Invoice", 140},
                   {"ID_ORDEM_VENDA", "Ordem de Venda", 100},
                   {"DESCRICAO", "Descrição", 300},
                   {"VALOR", "Valor Despesa", 110}};
    for (const auto& c : colunas) {
        TcxGridColumn* col = v->CreateColumn(QStringLiteral("cxGrid1DBTableView1") + QString::fromLatin1(c.campo));
        col->DataBinding()->SetFieldName(QString::fromLatin1(c.campo));
        // Captions hold accented letters and need UTF-8 decoding; the field names are plain ASCII,
        // so Latin-1 is enough for them.
        col->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        const QByteArray campo(c.campo);
        if (campo != "CODIGO_EMPRESA") col->Options()->SetFiltering(false);
        // These cells come from the chosen invoice. As they take no focus, Enter moves from
        // NUMERO_INVOICE straight to VALOR.
        if (campo == "ID_ORDEM_VENDA" || campo == "DESCRICAO") {
            col->Options()->SetEditing(false);
            col->Options()->SetFocusing(false);
        }
        if (campo == "NUMERO_INVOICE") {
            cxGrid1DBTableView1NUMERO_INVOICE = col;
            auto* botao = col->SetPropertiesClass<TcxButtonEditProperties>();
            botao->SetHideCursor(true);
            botao->OnButtonClick = [this](TObject* s, int i) { cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(s, i); };
        }
        // This sum is worked out by the grid for its footer; valor_total_invoice is read
        // separately from the database by SomaInvoices.
        if (campo == "VALOR") v->DataController()->Summary()->FooterSummaryItems()->Add(col, skSum, QStringLiteral("0.00"));
    }
    // F3 acts as the cell's search button, but only while the invoice number column has the focus.
    v->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3 && cxGrid1DBTableView1->Controller()->FocusedColumn() == cxGrid1DBTableView1NUMERO_INVOICE)
            cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(cxGrid1DBTableView1, 0);
    };
    SpeedButton4->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click);
    SpeedButton6->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click);
    // The menu items share the buttons' handlers, so a rule placed in a handler covers both ways
    // in.
    adiciona->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click);
    exclui->OnClick = Method(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click);
}

// The query is closed first so that the new parameter takes effect on Open. Opening also fires the
// AfterOpen handler, which recalculates the total.
void TF_Nota_Entrada_Detalhe_Novo::ReabreInvoices(double nota) {
    Q_NotaEntradaInvoice->Close();
    Q_NotaEntradaInvoice->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(nota);
    Q_NotaEntradaInvoice->Open();
}

// Reads the total from the table, not from the grid, so it sees only rows already written. Rows of
// 100.00 and 50.50 give 150.50. The row count decides between null and a number, because SUM is
// null both with no rows and with rows whose VALOR is null in each.
void TF_Nota_Entrada_Detalhe_Novo::SomaInvoices() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kSomaInvoices));
    q.ParamByName(QStringLiteral("nota")).SetAsFloat(ChaveNota());
    q.Open();
    // Null without any row: the close then asks nothing.
    valor_total_invoice = q.FieldByName(QStringLiteral("LINHAS"))->AsInteger() == 0
                              ? Variant()
                              : Variant(q.FieldByName(QStringLiteral("TOTAL"))->AsFloat());
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click(TObject*) {
    // Disabling the button does not disable the menu item that shares this handler, so the state
    // is tested here too.
    if (!SpeedButton4->Enabled()) return;
    // Runs before ChaveNota() is read, both by the reopening below and by the handler that
    // Insert() fires.
    GravaCabecalho();
    if (!Q_NotaEntradaInvoice->Active()) ReabreInvoices(ChaveNota());
    if (cxGrid1->CanFocus()) {
        // Focus is a convenience: if the grid refuses it, the exception is swallowed and the row
        // is still inserted.
        try {
            cxGrid1->SetFocus();
        } catch (const EInvalidOperation&) {
        }
    }
    Q_NotaEntradaInvoice->Insert();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click(TObject*) {
    if (!SpeedButton6->Enabled() || !Q_NotaEntradaInvoice->Active() || Q_NotaEntradaInvoice->IsEmpty()) return;
    GravaCabecalho();
    // Any answer but Yes, including closing the dialog, keeps the row. After Yes, Delete() fires
    // the AfterDelete handler, which writes the removal at once.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, TMsgDlgButtons() << mbYes << mbNo) != mrYes) return;
    Q_NotaEntradaInvoice->Delete();
}

// Serves the cell button and F3. The value returned by the search is stored as ID_INVOICE, so the
// search must return the invoice's id, not its number. A null result leaves the row untouched.
void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(TObject*, int) {
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(Application);
    const Variant v = F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaInvoices), 2, 3, 3, pgWordSearch);
    if (VarIsNull(v)) return;
    TQuery* q = Q_NotaEntradaInvoice;
    // A row just inserted stays in insert state; a stored one must enter edit state before its
    // fields can be set.
    if (!EmEdicao(q)) q->Edit();
    q->FieldByName(QStringLiteral("ID_INVOICE"))->SetValue(v);
    Q_Invoice->Close();
    Q_Invoice->ParamByName(QStringLiteral("id_invoice")).SetValue(v);
    Q_Invoice->Open();
    // The joined columns were filled when the grid's query ran and do not follow a changed
    // ID_INVOICE. Copying them shows the new invoice immediately, though only the id is saved.
    for (const char* c : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO", "CODIGO_EMPRESA"})
        q->FieldByName(QString::fromLatin1(c))->SetValue(Q_Invoice->FieldByName(QString::fromLatin1(c))->Value());
}

// The format is skipped if VALOR is missing or not numeric. It shows two decimals and groups
// thousands, and zero appears as 0.00.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterOpen(TDataSet* ds) {
    if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QStringLiteral("VALOR")))) f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    SomaInvoices();
}

// The id is assigned here, not at post time, because the duplicate check compares against it. With
// a null id, the comparison in kOutraLinha would never be true and a repeated invoice would pass.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterInsert(TDataSet* ds) {
    ds->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsFloat(ChaveNota());
    ds->FieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_NOTA_ENTRADA_INVOICE")));
}

// Refuses a second charge to the same invoice within one note. It queries the table, which works
// because earlier rows are written as soon as they are posted. The check is skipped while the tab
// is hidden, and a row without an invoice has nothing to compare, so it is accepted.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost(TDataSet* ds) {
    if (!TabInvoice->TabVisible()) return;
    TField* invoice = ds->FieldByName(QStringLiteral("ID_INVOICE"));
    if (invoice->IsNull()) return;
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kOutraLinha));
    q.ParamByName(QStringLiteral("nota")).SetAsFloat(ChaveNota());
    q.ParamByName(QStringLiteral("id_invoice")).SetValue(invoice->Value());
    q.ParamByName(QStringLiteral("id")).SetValue(ds->FieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE"))->Value());
    q.Open();
    if (q.IsEmpty()) return;
    MessageDlg(QStringLiteral("Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !"),
               mtWarning, TMsgDlgButtons() << mbOK);
    // A new row goes; a stored one gets its stored values back.
    ds->Cancel();
    // Abort raises the silent exception that stops Post, so AfterPost does not run and nothing is
    // written. Cancel alone would discard the edit but let Post carry on.
    Abort();
}

// The order matters: ApplyUpdates runs the SQL, CommitUpdates then empties the cache of changes
// already sent, and the total comes last because it is read back from the table.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterPost(TDataSet*) {
    Q_NotaEntradaInvoice->ApplyUpdates();
    Q_NotaEntradaInvoice->CommitUpdates();
    SomaInvoices();
}

// A deletion waits in the cache just as a post does, so it takes the same steps. Removing the last
// row leaves valor_total_invoice null, not zero.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterDelete(TDataSet*) {
    Q_NotaEntradaInvoice->ApplyUpdates();
    Q_NotaEntradaInvoice->CommitUpdates();
    SomaInvoices();
}

} // namespace kaldo
