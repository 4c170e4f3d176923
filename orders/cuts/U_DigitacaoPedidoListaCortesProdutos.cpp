/*
 * Shows the cut items of the order's client, pending and discarded, and lets the user discard
 * marked pending ones or recover them into the open order. AbreListas fills both lists with keys
 * taken from the order detail's main table, so the detail must be open. Marks live only in the
 * cached FLAG column of the pending query. Both actions walk that query, collect the marked item
 * keys in the numbered list kListaCortes and then run statements on that selection. Recovering
 * also checks the client's limits first and closes the dialog when it succeeds, while discarding
 * reloads the lists and stays open.
 */
#include "orders/cuts/U_DigitacaoPedidoListaCortesProdutos.h"

#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_Global_Form5.h"
#include "orders/cuts/U_DigitacaoPedidoCortes.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "orders/cuts/U_DigitacaoPedidoListaCortesProdutos_SQL.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <vector>

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoListaCortesProdutos* F_DigitacaoPedidoListaCortesProdutos = nullptr;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }
QString L(const char* t) { return QString::fromLatin1(t); }

// Number of the key list that discard and recover share. Each handler empties it before filling
// it, otherwise keys from an earlier or cancelled run would be selected too.
constexpr int kListaCortes = 19;

// A null dataset, a missing field and a null value all read as 0.
double Numero(TDataSet* d, const char* campo) {
    TField* f = d ? d->FindField(L(campo)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Does nothing when the field is absent or not numeric, so a changed query costs the format but
// raises no error here.
void Formato(TDataSet* d, const char* campo, const char* formato) {
    if (auto* f = dynamic_cast<TNumericField*>(d->FindField(L(campo)))) f->SetDisplayFormat(L(formato));
}

// The query is created closed and belongs to the given owner, unlike the short-lived ones from
// Comando.
TQuery* Consulta(TComponent* dono, const char* nome, const char* sql) {
    auto* q = Make<TQuery>(dono, L(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(S(sql));
    return q;
}

// The statement has no owner component; the unique_ptr frees it when the caller's scope ends.
std::unique_ptr<TQuery> Comando(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("data_base"));
    q->SQL().SetText(S(sql));
    return q;
}

// Pass a band number only for a banded view, since the cast below is unchecked; -1 marks a plain
// table view. The column name joins view and field, as in cxGridPendentesViewFLAG, so use a field
// once per view. Columns start out read-only.
TcxGridColumn* Coluna(TcxCustomGridTableView* v, int banda, const char* campo, const char* caption, int largura) {
    TcxGridColumn* c = v->CreateColumn(v->Name() + L(campo));
    c->DataBinding()->SetFieldName(L(campo));
    c->SetCaption(S(caption));
    c->SetWidth(largura);
    c->Options()->SetEditing(false);
    if (banda >= 0) static_cast<TcxGridBandedColumn*>(c)->Position()->SetBandIndex(banda);
    return c;
}

// Adds a column total to the footer, which shows only because the views switch their footer on.
void Soma(TcxCustomGridTableView* v, TcxGridColumn* c, const char* formato) {
    v->DataController()->Summary()->FooterSummaryItems()->Add(c, skSum, L(formato));
}

// The grid fills its parent and is freed by its owner, not by the caller.
TcxGrid* Grade(TComponent* dono, TWinControl* pai, const char* nome) {
    auto* g = new TcxGrid(dono);
    g->SetName(L(nome));
    g->SetParent(pai);
    g->SetAlign(alClient);
    return g;
}

// What a recovered cut counts: its own unit, limited by the stock.
struct Resgate {
    // item is the cut row to be marked as recovered, while produto is the key looked up in the
    // open order. pesoCorte and qtdeCorte feed the update of an existing order line,
    // quantidadeCorte feeds a new one, and recuperado goes back to the cut row.
    double item = 0, produto = 0, quantidadeCorte = 0, pesoCorte = 0, qtdeCorte = 0, recuperado = 0;
    // Kept as variants so that a null price stays distinct from a price of zero until the insert.
    Variant valorUnitario, modoEmbarque, valorTabela, tipoUnidade;
};

} // namespace

// Builds the controls and leaves both queries closed; they are first opened when the form is
// shown.
TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(TComponent* owner)
    : TF_Single_Form5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoListaCortesProdutos"));
    SetCaption(QStringLiteral("Lista de Cortes de Produtos"));
    SetClientWidth(1000);
    SetClientHeight(520);
    SetPosition(poScreenCenter);
    btnRecuperar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("btnRecuperar"), QStringLiteral("&Recuperar"),
                                     QStringLiteral("Recuperar"), 75);
    btnDescartar = NovoBotaoToolBar5(this, ToolBar1, QStringLiteral("btnDescartar"), QStringLiteral("&Descartar"),
                                     QStringLiteral("Descartar"), 75);
    Recuperar1 = NovoItemMenu(this, PopupMenu3, QStringLiteral("Recuperar1"), QStringLiteral("Recuperar "), 0);
    Descartar1 = NovoItemMenu(this, PopupMenu3, QStringLiteral("Descartar1"), QStringLiteral("Descartar"), 0);

    Q_Pendentes = Consulta(this, "Q_Pendentes", sql_cortes_pedido::kPendentes);
    // With cached updates a posted mark stays in the dataset. Nothing in this form applies the
    // cache, so closing the query drops the marks.
    Q_Pendentes->SetCachedUpdates(true);
    // Marks are the user's only: nothing is written back.
    UpdQ_Pendentes = Make<TUpdateSQL>(this, QStringLiteral("UpdQ_Pendentes"));
    // The attached update object lets a result that is not editable by itself accept edits under
    // cached updates.
    Q_Pendentes->SetUpdateObject(UpdQ_Pendentes);
    DS_Pendentes = Make<TDataSource>(this, QStringLiteral("DS_Pendentes"));
    DS_Pendentes->SetDataSet(Q_Pendentes);
    Q_Descartados = Consulta(this, "Q_Descartados", sql_cortes_pedido::kDescartados);
    DS_Descartados = Make<TDataSource>(this, QStringLiteral("DS_Descartados"));
    DS_Descartados->SetDataSet(Q_Descartados);

    auto* topo = Make<TPanel>(this, this, QStringLiteral("pnlFiltro"));
    topo->SetAlign(alTop);
    topo->SetHeight(46);
    topo->SetCaption(QString());
    rdgTipoFiltro = Make<TRadioGroup>(this, topo, QStringLiteral("rdgTipoFiltro"), TBounds{8, 2, 240, 40});
    rdgTipoFiltro->SetCaption(QStringLiteral(" Filtro "));
    rdgTipoFiltro->SetColumns(2);
    rdgTipoFiltro->Items()->Add(QStringLiteral("Todos"));
    rdgTipoFiltro->Items()->Add(QStringLiteral("Meu Pedido"));
    rdgTipoFiltro->SetItemIndex(0);

    pgcCortes = Make<TPageControl>(this, this, QStringLiteral("pgcCortes"));
    pgcCortes->SetAlign(alClient);
    tabPendentes = Make<TTabSheet>(this, pgcCortes, QStringLiteral("tabPendentes"));
    tabPendentes->SetPageControl(pgcCortes);
    tabPendentes->SetCaption(QStringLiteral("Pendentes"));
    tabDescartados = Make<TTabSheet>(this, pgcCortes, QStringLiteral("tabDescartados"));
    tabDescartados->SetPageControl(pgcCortes);
    tabDescartados->SetCaption(QStringLiteral("Descartados"));

    auto* lado = Make<TPanel>(this, tabPendentes, QStringLiteral("pnlSelecao"));
    lado->SetAlign(alRight);
    lado->SetWidth(120);
    lado->SetCaption(QString());
    btnSelecionarTodos = Make<TButton>(this, lado, QStringLiteral("btnSelecionarTodos"), TBounds{6, 8, 108, 25});
    btnSelecionarTodos->SetCaption(QStringLiteral("Selecionar Todos"));
    btnDesmarcarTodos = Make<TButton>(this, lado, QStringLiteral("btnDesmarcarTodos"), TBounds{6, 38, 108, 25});
    btnDesmarcarTodos->SetCaption(QStringLiteral("Desmarcar Todos"));
    btnInverterSelecao = Make<TButton>(this, lado, QStringLiteral("btnInverterSelecao"), TBounds{6, 68, 108, 25});
    btnInverterSelecao->SetCaption(S("Inverter Seleção"));

    cxGridPendentes = Grade(this, tabPendentes, "cxGridPendentes");
    cxGridPendentesView = cxGridPendentes->CreateView<TcxGridDBBandedTableView>(QStringLiteral("cxGridPendentesView"));
    auto* p = cxGridPendentesView;
    p->DataController()->SetDataSource(DS_Pendentes);
    p->OptionsView()->SetGroupByBox(false);
    p->OptionsView()->SetFooter(true);
    // The numbers given to Coluna below are positions in this creation order: 0 product, 1 cut, 2
    // stock, 3 the band without a caption.
    p->Bands()->Add()->SetCaption(QStringLiteral("Produto"));
    p->Bands()->Add()->SetCaption(QStringLiteral("Corte"));
    p->Bands()->Add()->SetCaption(S("Estoque Diponível"));
    p->Bands()->Add()->SetCaption(QString());
    auto* flag = Coluna(p, 0, "FLAG", "", 24);
    // The mark is the one column the user can edit in this grid.
    flag->Options()->SetEditing(true);
    auto* marca = flag->SetPropertiesClass<TcxCheckBoxProperties>();
    // The checked value must stay 1, because both handlers count a row as marked only when FLAG
    // equals 1.
    marca->SetValueChecked(1);
    marca->SetValueUnchecked(0);
    Coluna(p, 0, "CODIGO_PRODUTO", "Código", 60);
    Coluna(p, 0, "DESCRICAO_PRODUTO", "Descrição", 220);
    Coluna(p, 0, "NUMERO_PEDIDO", "Pedido", 60);
    Soma(p, Coluna(p, 1, "QTDE_CORTE", "Qtde.", 60), ",0");
    Soma(p, Coluna(p, 1, "PESO_CORTE", "Peso", 80), "###,##0.000");
    Coluna(p, 1, "CODIGO_UNIDADE_MEDIDO", "Un.", 30);
    Coluna(p, 1, "VALOR_UNITARIO", "Vlr. Unitário", 80);
    Coluna(p, 1, "VALOR_TOTAL_ITEM", "Vlr. Total", 80);
    Soma(p, Coluna(p, 2, "DISPONIVEL_CAIXA", "Caixas", 60), ",0");
    Soma(p, Coluna(p, 2, "DISPONIVEL_PESO", "Peso", 80), "###,##0.000");
    Coluna(p, 3, "DATA_CORTE", "Data Corte", 110);
    Coluna(p, 3, "USUARIO_CORTE", "Usuário", 80);
    Coluna(p, 3, "JUSTIFICATIVA_CORTE", "Justificativa", 200);
    // Hidden but required: Marca reads the row keys through this column.
    Coluna(p, 3, "SEQUENCIAL_ITEM_PEDIDO", "Item", 60)->SetVisible(false);

    cxGridDescartados = Grade(this, tabDescartados, "cxGridDescartados");
    cxGridDescartadosView = cxGridDescartados->CreateView<TcxGridDBTableView>(QStringLiteral("cxGridDescartadosView"));
    auto* d = cxGridDescartadosView;
    d->DataController()->SetDataSource(DS_Descartados);
    d->OptionsView()->SetGroupByBox(false);
    d->OptionsView()->SetFooter(true);
    // This view has no bands, hence -1 throughout.
    Coluna(d, -1, "CODIGO_PRODUTO", "Código", 60);
    Coluna(d, -1, "DESCRICAO_PRODUTO", "Descrição", 240);
    Coluna(d, -1, "NUMERO_PEDIDO", "Pedido", 60);
    Soma(d, Coluna(d, -1, "QTDE_CORTE", "Qtde. Corte", 70), ",0");
    Soma(d, Coluna(d, -1, "PESO_CORTE", "Peso Corte", 90), "###,##0.000");
    Coluna(d, -1, "CODIGO_UNIDADE_MEDIDO", "Un.", 30);
    Coluna(d, -1, "VALOR_UNITARIO", "Vlr. Unitário", 90);
    Coluna(d, -1, "DATA_DESCARTE", "Data Descarte", 120);
    Coluna(d, -1, "USUARIO_DESCARTE", "Usuário Descarte", 110);

    // Attached before the first opening, so button states and formats follow every reload of the
    // pending list.
    Q_Pendentes->AfterOpen = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen);
    Q_Descartados->AfterOpen = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosAfterOpen);
    rdgTipoFiltro->OnClick = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::rdgTipoFiltroClick);
    btnSelecionarTodos->OnClick = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick);
    btnDesmarcarTodos->OnClick = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick);
    btnInverterSelecao->OnClick = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick);
    btnDescartar->OnClick = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick);
    Descartar1->OnClick = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick);
    btnRecuperar->OnClick = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick);
    Recuperar1->OnClick = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick);
    OnShow = Method(this, &TF_DigitacaoPedidoListaCortesProdutos::FormShow);
}

// Clears the global pointer only if it refers to this instance, so destroying another one leaves
// it valid.
TF_DigitacaoPedidoListaCortesProdutos::~TF_DigitacaoPedidoListaCortesProdutos() {
    if (F_DigitacaoPedidoListaCortesProdutos == this) F_DigitacaoPedidoListaCortesProdutos = nullptr;
}

void TF_DigitacaoPedidoListaCortesProdutos::FormShow(TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    pgcCortes->SetActivePage(tabPendentes);
    AbreListas();
}

// Reloads both lists for the order shown in the detail. Closing the pending query discards its
// cached marks, so changing the filter also loses the selection.
void TF_DigitacaoPedidoListaCortesProdutos::AbreListas() {
    TDataSet* m = cortes::Detalhe().MainTable;
    for (TQuery* q : {Q_Pendentes, Q_Descartados}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(Numero(m, "CODIGO_CLIENTE"));
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Numero(m, "SEQUENCIAL_PEDIDO"));
        q->ParamByName(QStringLiteral("LISTA_PEDIDOS")).SetAsInteger(rdgTipoFiltro->ItemIndex());
        // Only the pending query is given the company. ParamByName raises an error for a name its
        // SQL does not contain, so a parameter must exist before it is set here.
        if (q == Q_Pendentes) q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(m, "CODIGO_EMPRESA"));
        q->Open();
    }
}

void TF_DigitacaoPedidoListaCortesProdutos::rdgTipoFiltroClick(TObject*) { AbreListas(); }

// With no pending rows the buttons and the menu items go grey together. Formats are set again here
// because the fields may be created anew on each opening.
void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen(TDataSet*) {
    const bool linhas = !Q_Pendentes->IsEmpty();
    for (TControl* c : std::initializer_list<TControl*>{btnRecuperar, btnDescartar, btnSelecionarTodos, btnDesmarcarTodos,
                                                        btnInverterSelecao})
        c->SetEnabled(linhas);
    Recuperar1->SetEnabled(linhas);
    Descartar1->SetEnabled(linhas);
    Formato(Q_Pendentes, "VALOR_UNITARIO", "###,##0.0000");
    Formato(Q_Pendentes, "VALOR_TOTAL_ITEM", "###,##0.00");
    Formato(Q_Pendentes, "PESO_CORTE", "###,##0.000");
    Formato(Q_Pendentes, "DISPONIVEL_PESO", "###,##0.000");
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosAfterOpen(TDataSet*) {
    Formato(Q_Descartados, "VALOR_UNITARIO", "###,##0.0000");
    Formato(Q_Descartados, "PESO_CORTE", "###,##0.000");
}

// Sets FLAG to 1 or 0, or inverts it for a negative value: -1 turns 1 into 0, and 0 or null into
// 1. It works on the rows the grid presents, so rows hidden by a grid filter keep their marks.
void TF_DigitacaoPedidoListaCortesProdutos::Marca(int valor) {
    TcxGridDBBandedTableView* v = cxGridPendentesView;
    // Rows inside a collapsed group are not in the view's row list, so the groups are opened
    // first.
    v->ViewData()->Expand(true);
    const int chave = v->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->Index();
    // Keys are gathered before any edit, because Locate and Post move the cursor and can rearrange
    // the rows being counted.
    std::vector<Variant> itens;
    for (int i = 0; i < v->ViewData()->RowCount(); ++i) {
        TcxGridRow row = v->ViewData()->Rows(i);
        if (row->IsData()) itens.push_back(row->Values(chave));
    }
    for (const Variant& item : itens) {
        // A key that is no longer in the dataset is skipped. The cursor stays on the last row
        // found.
        if (!Q_Pendentes->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item)) continue;
        TField* f = Q_Pendentes->FieldByName(QStringLiteral("FLAG"));
        const int novo = valor >= 0 ? valor : (f->AsInteger() == 1 ? 0 : 1);
        Q_Pendentes->Edit();
        f->SetAsInteger(novo);
        Q_Pendentes->Post();
    }
}

void TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick(TObject*) { Marca(1); }
void TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick(TObject*) { Marca(0); }
void TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick(TObject*) { Marca(-1); }

void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick(TObject*) {
    if (!btnDescartar->Enabled()) return;
    // A checkbox just clicked may still be an open edit; posting it makes that mark count.
    if (Q_Pendentes->State() == dsEdit) Q_Pendentes->Post();
    LimpaClausulaIn(kListaCortes);
    int marcados = 0;
    {
        // The loop below moves the cursor through the whole dataset, so the user's row is
        // remembered and restored afterwards.
        const TBookmark atual = Q_Pendentes->GetBookmark();
        for (Q_Pendentes->First(); !Q_Pendentes->Eof(); Q_Pendentes->Next()) {
            if (Numero(Q_Pendentes, "FLAG") != 1) continue;
            ++marcados;
            InsereClausulaIn(kListaCortes, Numero(Q_Pendentes, "SEQUENCIAL_ITEM_PEDIDO"));
        }
        if (Q_Pendentes->BookmarkValid(atual)) Q_Pendentes->GotoBookmark(atual);
    }
    if (marcados == 0) {
        MessageDlg(S("Não há itens selecionados para realizar o descarte!"), mtWarning, mbOKOnly);
        return;
    }
    // Answering no leaves the keys in the list, which is harmless to the next run because it
    // empties the list first.
    if (MessageDlg(S("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. "
                     "Confirma Operação?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    TDatabase& db = *DatabaseByName(QStringLiteral("data_base"));
    {
        TTransaction t(db);
        // The statement takes no parameters here; the selection was placed in the key list above.
        Comando(sql_cortes_pedido::kDescarte)->ExecSQL();
        t.Commit();
    }
    // Runs after the transaction's scope has ended, so both lists are read again with the discard
    // already committed.
    AbreListas();
}

// Works in two stages: first it gathers the marked items and tests the client's limits without
// changing order data, then it writes in one transaction. Any refusal returns before the first
// write and leaves the marks in place.
void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick(TObject*) {
    if (!btnRecuperar->Enabled()) return;
    if (Q_Pendentes->State() == dsEdit) Q_Pendentes->Post();
    TF_DigitacaoPedidoDetalhe& detalhe = cortes::Detalhe();
    TDataSet* m = detalhe.MainTable;
    LimpaClausulaIn(kListaCortes);
    int marcados = 0;
    double valorPendente = 0;
    {
        const TBookmark atual = Q_Pendentes->GetBookmark();
        for (Q_Pendentes->First(); !Q_Pendentes->Eof(); Q_Pendentes->Next()) {
            if (Numero(Q_Pendentes, "FLAG") != 1) continue;
            ++marcados;
            // An item needs both weight and boxes in stock to be recovered. With marked items
            // worth 100 and 50, the second out of stock, two are counted as marked but only the
            // first is listed, and the value tested is 100.
            if (Numero(Q_Pendentes, "DISPONIVEL_PESO") > 0 && Numero(Q_Pendentes, "DISPONIVEL_CAIXA") > 0) {
                InsereClausulaIn(kListaCortes, Numero(Q_Pendentes, "SEQUENCIAL_ITEM_PEDIDO"));
                valorPendente += Numero(Q_Pendentes, "VALOR_TOTAL_ITEM");
            }
        }
        if (Q_Pendentes->BookmarkValid(atual)) Q_Pendentes->GotoBookmark(atual);
    }
    TQuery* cliente = detalhe.Q_Cliente;
    // Reopened so that the limits are tested against the client's current data and not against
    // what the detail loaded earlier. This is the detail's own query, which stays open on the
    // order's client.
    cliente->Close();
    cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(Numero(m, "CODIGO_ENTIDADE_CLIENTE"));
    // FindParam returns null for an absent parameter where ParamByName would raise, so the company
    // is optional in the client's SQL.
    if (TParam* empresa = cliente->Params().FindParam(QStringLiteral("CODIGO_EMPRESA")))
        empresa->SetAsFloat(Numero(m, "CODIGO_EMPRESA"));
    cliente->Open();
    const QString aviso = S(".:: Advertência ::.");
    if (detalhe.UltrapassouLimiteCredito(valorPendente, true)) {
        MessageDlgCaption(aviso, S("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"), mtWarning, mbOKOnly);
        return;
    }
    // "D" selects the limit per day; any other value, an empty one included, selects the limit per
    // order. The credit limit above applies in both cases.
    const bool porDia = cliente->FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO"))->AsString() == QStringLiteral("D");
    if (!porDia && detalhe.UltrapassouLimitePedido(valorPendente)) {
        MessageDlgCaption(aviso, S("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"), mtWarning, mbOKOnly);
        return;
    }
    if (porDia && detalhe.UltrapassouLimiteDia(valorPendente)) {
        MessageDlgCaption(aviso, S("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"), mtWarning, mbOKOnly);
        return;
    }
    if (marcados == 0) {
        MessageDlg(S("Não há itens selecionados para recuperar!"), mtWarning, mbOKOnly);
        return;
    }
    const double pedido = Numero(m, "SEQUENCIAL_PEDIDO");
    TDatabase& db = *DatabaseByName(QStringLiteral("data_base"));
    try {
        TTransaction t(db);
        // The cuts are read completely before anything is written, since they are needed twice:
        // for the order lines and then for marking the cut rows.
        std::vector<Resgate> resgates;
        {
            // Reads the listed cuts afresh inside the transaction, so the stock figures used below
            // are not the ones the grid loaded earlier.
            auto q = Comando(sql_cortes_pedido::kCortesResgate);
            q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(Numero(m, "CODIGO_EMPRESA"));
            q->Open();
            for (; !q->Eof(); q->Next()) {
                Resgate r;
                r.item = Numero(q.get(), "SEQUENCIAL_ITEM_PEDIDO");
                r.produto = Numero(q.get(), "SEQUENCIAL_PRODUTO");
                r.quantidadeCorte = Numero(q.get(), "QUANTIDADE_CORTE");
                r.pesoCorte = Numero(q.get(), "PESO_CORTE");
                r.qtdeCorte = Numero(q.get(), "QTDE_CORTE");
                // The recovered amount is the smaller of cut and stock. For a product sold by
                // weight, a cut of 12.5 with 8 in stock records 8, while with 20 in stock it
                // records 12.5; other units compare boxes in the same way.
                const double caixas = Numero(q.get(), "DISPONIVEL_CAIXA");
                const double peso = Numero(q.get(), "DISPONIVEL_PESO");
                // Recorded in the cut's own unit so the pending test compares like with like.
                if (q->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->AsString() == QStringLiteral("P"))
                    r.recuperado = peso >= r.pesoCorte ? r.pesoCorte : peso;
                else
                    r.recuperado = caixas >= r.qtdeCorte ? r.qtdeCorte : caixas;
                r.valorUnitario = q->FieldByName(QStringLiteral("VALOR_UNITARIO"))->Value();
                r.modoEmbarque = q->FieldByName(QStringLiteral("MODO_EMBARQUE"))->Value();
                r.valorTabela = q->FieldByName(QStringLiteral("VALOR_UNITARIO_TABELA"))->Value();
                r.tipoUnidade = q->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->Value();
                resgates.push_back(r);
            }
        }
        // Both statements are created once and reused, so each pass must set every parameter or it
        // would carry over the previous row's value.
        auto soma = Comando(sql_cortes_pedido::kSomaItem);
        auto novo = Comando(sql_cortes_pedido::kNovoItem);
        for (const Resgate& r : resgates) {
            soma->ParamByName(QStringLiteral("PESO_CORTE")).SetAsFloat(r.pesoCorte);
            soma->ParamByName(QStringLiteral("QTDE_CORTE")).SetAsFloat(r.qtdeCorte);
            soma->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
            soma->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(r.produto);
            soma->ExecSQL();
            // An affected row means the order already has a line for this product, so no new one
            // is inserted. If two marked cuts share a product, the first can create the line and
            // the second then adds to it.
            if (soma->RowsAffected() > 0) continue;
            novo->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(r.produto);
            novo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
            novo->ParamByName(QStringLiteral("QUANTIDADE")).SetAsFloat(r.quantidadeCorte);
            // A null price is sent as null, not as 0. The type is set before Clear so that the
            // empty parameter still has one.
            for (auto [nome, valor] : {std::pair{"VALOR_UNITARIO", r.valorUnitario}, std::pair{"VALOR_UNITARIO_TABELA", r.valorTabela}}) {
                TParam& par = novo->ParamByName(L(nome));
                if (VarIsNull(valor)) {
                    par.SetDataType(ftFloat);
                    par.Clear();
                } else {
                    par.SetAsFloat(valor.toDouble());
                }
            }
            novo->ParamByName(QStringLiteral("MODO_EMBARQUE")).SetAsString(VarIsNull(r.modoEmbarque) ? QString() : r.modoEmbarque.toString());
            novo->ParamByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).SetAsString(VarIsNull(r.tipoUnidade) ? QString() : r.tipoUnidade.toString());
            novo->ExecSQL();
        }
        // With no cuts to recover the replication mode is not touched.
        if (!resgates.empty()) {
            // The order lines above are written in normal mode; only the recovered quantities on
            // the cut rows are written in replication mode. The helper switches it off before the
            // commit below.
            cortes::EmModoReplicacao([&] {
                auto resgatada = Comando(sql_cortes_pedido::kResgatada);
                for (const Resgate& r : resgates) {
                    resgatada->ParamByName(QStringLiteral("QUANTIDADE_RESGATADA")).SetAsFloat(r.recuperado);
                    resgatada->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(r.item);
                    resgatada->ExecSQL();
                }
            });
        }
        t.Commit();
    } catch (...) {
        // Runs after the transaction object is gone, in addition to the switch-off the helper
        // attempts inside the transaction. Failures before the mode was switched on pass here too.
        cortes::DesativaReplicacao();
        throw;
    }
    // Reopened with the parameters it already has, which refreshes stock and pending rows and
    // drops the old marks.
    Q_Pendentes->Close();
    Q_Pendentes->Open();
    // Set only after the commit, so a caller that shows the form modally can tell a recovery from
    // a plain close.
    SetModalResult(mrOk);
    Close();
}

} // namespace kaldo
