/*
 * Edits one invoice of the invoiced-notes list: header, items, transport, discounts, taxes and
 * receivable titles. The header is the current row of the list screen's own query, reached through
 * Tela() and Nota(), so moving that query changes the note being edited. FormShow locks the
 * controls, picks the SQL texts by the company's branch of business and opens the detail queries
 * by the note's key. Changes to items, discounts or freight end in Atualiza_Totais, which leaves
 * new totals pending in the header row. FormClose saves that row and refreshes the list's total.
 */
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida_Item.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida_SQL.h"
#include "invoiced_notes/TituloReceberNovo.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoicing/screen/U_Faturamento.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"

#include <cmath>
#include <memory>

namespace kaldo {

using namespace vcl;
namespace sql = faturamento_nota_saida_sql;

TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida = nullptr;

namespace {

// Makes a short-lived query on the Data_Base alias. The caller sets the parameters and opens or
// executes it; the unique_ptr frees it when the handler ends, also when Abort or a database error
// leaves the handler by an exception.
std::unique_ptr<TQuery> Le(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// The width of 0 is only a start value, as auto-size fits the label to its caption.
TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const QString& texto, int left, int top) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), {left, top, 0, 13});
    l->SetAutoSize(true);
    l->SetCaption(texto);
    return l;
}

// Binds an edit to one field of ds. The creation methods pass a null ds when there is no list
// screen, and the edit is then bound to nothing.
TDBEdit* Edit(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo,
              TBounds b) {
    auto* e = Make<TDBEdit>(dono, pai, QString::fromLatin1(nome), b);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

TDBText* Texto(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, const char* campo,
               TBounds b) {
    auto* t = Make<TDBText>(dono, pai, QString::fromLatin1(nome), b);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

TSpeedButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, const QString& caption, TBounds b) {
    auto* s = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    s->SetCaption(caption);
    s->SetFlat(true);
    return s;
}

// The hint promises F3, but the key works only for an edit that was also passed to F3Clica. A new
// search button needs both calls.
TSpeedButton* BotaoPesquisa(TComponent* dono, TWinControl* pai, const char* nome, TBounds b) {
    auto* s = Botao(dono, pai, nome, QStringLiteral("..."), b);
    s->SetHint(QStringLiteral("Pesquisar (F3)"));
    return s;
}

TColumn* Coluna(TDBGrid* grid, const char* campo, const QString& titulo, int largura) {
    TColumn* c = grid->Columns()->Add();
    c->SetFieldName(QString::fromLatin1(campo));
    c->Title()->SetCaption(titulo);
    c->SetWidth(largura);
    return c;
}

// SetPageControl adds the sheet to the pages, so the order of the calls in the constructor is the
// order of the tabs.
TTabSheet* Pagina(TComponent* dono, TPageControl* pc, const char* nome, const QString& caption) {
    auto* t = Make<TTabSheet>(dono, pc, QString::fromLatin1(nome));
    t->SetPageControl(pc);
    t->SetCaption(caption);
    return t;
}

// In the VCL, SetFocus raises an exception on a control that is disabled or hidden. The test turns
// focusing into a request that is dropped when it cannot be met, for instance while the form is
// locked or another tab is in front.
void Foca(TWinControl* c) {
    if (c->CanFocus()) c->SetFocus();
}

// Does nothing when the field is absent or not numeric, so one list of formats can serve both SQL
// texts of a query even if their columns differ.
void Formato(TDataSet* ds, const char* campo, const QString& formato) {
    if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(QString::fromLatin1(campo))))
        f->SetDisplayFormat(formato);
}

// The query is closed first because a new parameter value takes effect only at the next Open.
// Calling this with an unchanged key is therefore also the way to read the rows again after a
// write.
void Reabre(TQuery* q, const char* parametro, const Variant& valor) {
    q->Close();
    q->ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    q->Open();
}

// F3 in an edit clicks its search button.
void F3Clica(TWinControl* edit, TSpeedButton* botao) {
    // The lambda keeps a copy of the button's pointer, not a reference to the argument. It also
    // takes the edit's single OnKeyDown slot, so a second handler set on the same edit would
    // replace the F3 search.
    edit->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3) botao->Click();
    };
}

// A null setting or column counts as 0, so tests such as "== 1" treat a missing value as switched
// off.
double ComoNumero(const Variant& v) { return VarIsNull(v) ? 0.0 : v.toDouble(); }

} // namespace

// The owner is preferred when it is a list screen; with another owner the global is used. The
// result is null when neither exists, which the creation methods allow for, while the event
// handlers need a screen.
TF_Nota_Faturada* TF_Faturamento_Nota_Saida::Tela() const { return tela_ ? tela_ : F_Nota_Faturada; }

// ====================================================================== creation

TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TComponent* owner)
    : TF_DetailGrid2(owner), tela_(dynamic_cast<TF_Nota_Faturada*>(owner)) {
    SetName(QStringLiteral("F_Faturamento_Nota_Saida"));
    SetCaption(QStringLiteral("Detalhes Nota Fiscal"));
    SetClientWidth(760);
    SetClientHeight(500);
    SetPosition(poScreenCenter);
    // tela_ is already set by the initialiser list. It has to be, since this and the later
    // creation methods ask Tela() for the note's data source.
    CriaCabecalho();
    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    TabSheet1 = Pagina(this, PageControl1, "TabSheet1", QStringLiteral("&Itens"));
    TabSheet2 = Pagina(this, PageControl1, "TabSheet2", QStringLiteral("Trans&porte"));
    TabSheet3 = Pagina(this, PageControl1, "TabSheet3", QStringLiteral("&Valores"));
    TabSheet4 = Pagina(this, PageControl1, "TabSheet4", QStringLiteral("Tít&ulos"));
    PageControl1->SetActivePage(TabSheet1);
    PageControl1->OnChange = Method(this, &TF_Faturamento_Nota_Saida::PageControl1Change);
    CriaItens();
    CriaTransporte();
    CriaValores();
    CriaTitulos();

    // The tab switches sit hidden in the tool-bar menu.
    auto item = [this](const char* nome, const QString& caption, Word atalho) {
        TMenuItem* m = NovoItemMenu(this, PopupMenu1, QString::fromLatin1(nome), caption, atalho);
        m->SetVisible(false);
        return m;
    };
    // The letters repeat the ones marked with "&" in the tab captions: I, P, V and U. A change to
    // a caption's mark needs the same change here.
    Itens1 = item("Itens1", QStringLiteral("&Itens"), scAlt | 'I');
    Transporte1 = item("Transporte1", QStringLiteral("Trans&porte"), scAlt | 'P');
    Valores1 = item("Valores1", QStringLiteral("&Valores"), scAlt | 'V');
    Ttulos1 = item("Ttulos1", QStringLiteral("Tít&ulos"), scAlt | 'U');
    Itens1->OnClick = Method(this, &TF_Faturamento_Nota_Saida::Itens1Click);
    Transporte1->OnClick = Method(this, &TF_Faturamento_Nota_Saida::Transporte1Click);
    Valores1->OnClick = Method(this, &TF_Faturamento_Nota_Saida::Valores1Click);
    Ttulos1->OnClick = Method(this, &TF_Faturamento_Nota_Saida::Ttulos1Click);

    // The events lead to this class's handlers, so FormCreate, FormShow and FormClose call the
    // TF_DetailGrid2 versions themselves. Dropping one of those calls would drop the base form's
    // part of the work.
    OnCreate = Method(this, &TF_Faturamento_Nota_Saida::FormCreate);
    OnDestroy = Method(this, &TF_Faturamento_Nota_Saida::FormDestroy);
    OnShow = Method(this, &TF_Faturamento_Nota_Saida::FormShow);
    OnClose = Method(this, &TF_Faturamento_Nota_Saida::FormClose);
}

TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida() {
    // The global is cleared only while it still points to this instance, so destroying an older
    // form does not lose a newer one.
    if (F_Faturamento_Nota_Saida == this) F_Faturamento_Nota_Saida = nullptr;
}

void TF_Faturamento_Nota_Saida::CriaCabecalho() {
    // The edits made here are bound to the list screen's data source. Typing in them changes the
    // list's current row directly, and there is no separate copy of the header to bring back.
    TDataSource* ds = Tela() ? Tela()->DS_Nota_Fiscal : nullptr;
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 760, 112});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    Label1 = Rotulo(this, Panel1, "Label1", QStringLiteral("Número"), 8, 8);
    DBEdit1 = Edit(this, Panel1, "DBEdit1", ds, "NOTA_SAIDA", {8, 24, 80, 21});
    Label2 = Rotulo(this, Panel1, "Label2", QStringLiteral("Espécie"), 96, 8);
    DBEdit2 = Edit(this, Panel1, "DBEdit2", ds, "ESPECIE", {96, 24, 50, 21});
    Label3 = Rotulo(this, Panel1, "Label3", QStringLiteral("Série"), 154, 8);
    DBEdit3 = Edit(this, Panel1, "DBEdit3", ds, "SERIE", {154, 24, 40, 21});
    Label4 = Rotulo(this, Panel1, "Label4", QStringLiteral("Pedido"), 202, 8);
    DBEdit4 = Edit(this, Panel1, "DBEdit4", ds, "NUMERO_PEDIDO", {202, 24, 80, 21});
    b_pedido = BotaoPesquisa(this, Panel1, "b_pedido", {284, 24, 23, 21});
    Label6 = Rotulo(this, Panel1, "Label6", QStringLiteral("Emissão"), 320, 8);
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, Panel1, QStringLiteral("AdrockDBDateTimeEdit1"), {320, 24, 100, 21});
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA_EMISSAO"));
    Label7 = Rotulo(this, Panel1, "Label7", QStringLiteral("Saída"), 428, 8);
    AdrockDBDateTimeEdit2 = Make<TDBDateEdit>(this, Panel1, QStringLiteral("AdrockDBDateTimeEdit2"), {428, 24, 100, 21});
    AdrockDBDateTimeEdit2->SetDataSource(ds);
    AdrockDBDateTimeEdit2->SetDataField(QStringLiteral("DATA_SAIDA"));
    Label15 = Rotulo(this, Panel1, "Label15", QStringLiteral("Selo Fiscal"), 540, 8);
    DBEdit15 = Edit(this, Panel1, "DBEdit15", ds, "SELO_FISCAL_NUMERO", {540, 24, 80, 21});
    DBEdit16 = Edit(this, Panel1, "DBEdit16", ds, "SELO_FISCAL_DIGITO", {624, 24, 24, 21});
    Label17 = Rotulo(this, Panel1, "Label17", QStringLiteral("Série"), 656, 8);
    DBEdit17 = Edit(this, Panel1, "DBEdit17", ds, "SELO_FISCAL_SERIE", {656, 24, 50, 21});
    DBEdit17->SetCharCase(ecUpperCase);
    Label5 = Rotulo(this, Panel1, "Label5", QStringLiteral("Cliente"), 8, 52);
    DBEdit5 = Edit(this, Panel1, "DBEdit5", ds, "CODIGO_CLIENTE", {8, 68, 80, 21});
    b_cliente = BotaoPesquisa(this, Panel1, "b_cliente", {90, 68, 23, 21});
    DBText2 = Texto(this, Panel1, "DBText2", ds, "RAZAO_SOCIAL", {118, 72, 300, 13});
    Label11 = Rotulo(this, Panel1, "Label11", QStringLiteral("Categoria Nota"), 428, 52);
    DBEdit11 = Edit(this, Panel1, "DBEdit11", ds, "SEQUENCIAL_CATEGORIA_PEDIDO", {428, 68, 60, 21});
    b_categoria = BotaoPesquisa(this, Panel1, "b_categoria", {490, 68, 23, 21});
    DBText9 = Texto(this, Panel1, "DBText9", ds, "DESCRICAO_CATEGORIA", {518, 72, 230, 13});

    // F3Clica uses the button only when the key is pressed, so it may run before the OnClick
    // handlers are set below.
    F3Clica(DBEdit4, b_pedido);
    F3Clica(DBEdit5, b_cliente);
    F3Clica(DBEdit11, b_categoria);
    b_pedido->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_pedidoClick);
    b_cliente->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_clienteClick);
    b_categoria->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_categoriaClick);
    // The exit handlers complete the row from a typed code. The search buttons call the same
    // handlers after a choice, so typing and searching leave the note in the same state.
    DBEdit4->OnExit = Method(this, &TF_Faturamento_Nota_Saida::DBEdit4Exit);
    DBEdit5->OnExit = Method(this, &TF_Faturamento_Nota_Saida::DBEdit5Exit);
    DBEdit11->OnExit = Method(this, &TF_Faturamento_Nota_Saida::DBEdit11Exit);
}

void TF_Faturamento_Nota_Saida::CriaItens() {
    Q_Item_Saida = ConsultaNomeada(this, "Q_Item_Saida", sql::Item_Saida);
    // The default text is kept because FormShow replaces the query's SQL by the company's branch
    // at each showing and must be able to go back to it.
    textoItens_ = Q_Item_Saida->SQL().Text();
    Q_Item_Saida_MetodoC = QString::fromUtf8(sql::Item_Saida_MetodoC);
    // With cached updates a posted row stays in memory until ApplyUpdates sends it through the
    // three statements of Upd_Item_Saida. For the items that step belongs to the item editor, in
    // its own transaction, and not to this form.
    Q_Item_Saida->SetCachedUpdates(true);
    Q_Item_Saida->SetRequestLive(true);
    Upd_Item_Saida = Make<TUpdateSQL>(this, QStringLiteral("Upd_Item_Saida"));
    Upd_Item_Saida->InsertSQL().SetText(QString::fromUtf8(sql::Upd_Item_Insert));
    Upd_Item_Saida->ModifySQL().SetText(QString::fromUtf8(sql::Upd_Item_Modify));
    Upd_Item_Saida->DeleteSQL().SetText(QString::fromUtf8(sql::Upd_Item_Delete));
    Q_Item_Saida->SetUpdateObject(Upd_Item_Saida);
    // These handlers hang on the dataset and not on the buttons, so the rows that the item editor
    // inserts, posts or deletes get the same defaults, checks, log lines and clean-up.
    Q_Item_Saida->AfterOpen = Method(this, &TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterOpen);
    Q_Item_Saida->AfterInsert = Method(this, &TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterInsert);
    Q_Item_Saida->BeforePost = Method(this, &TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost);
    Q_Item_Saida->AfterPost = Method(this, &TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterPost);
    Q_Item_Saida->AfterDelete = Method(this, &TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterDelete);
    DS_Item_Saida = Make<TDataSource>(this, QStringLiteral("DS_Item_Saida"));
    DS_Item_Saida->SetDataSet(Q_Item_Saida);
    Q_Totais = ConsultaNomeada(this, "Q_Totais", sql::Totais);
    // Atualiza_Totais puts either this text or the MetodoC one into the query before each run. The
    // two are not interchangeable: the second is also given an ICMS_Substituicao parameter.
    textoTotais_ = Q_Totais->SQL().Text();
    Q_Totais_MetodoC = QString::fromUtf8(sql::Totais_MetodoC);
    DS_Totais = Make<TDataSource>(this, QStringLiteral("DS_Totais"));
    DS_Totais->SetDataSet(Q_Totais);

    Panel4 = Make<TPanel>(this, TabSheet1, QStringLiteral("Panel4"), {0, 0, 93, 300});
    Panel4->SetAlign(alRight);
    Panel4->SetCaption(QString());
    B_Adiciona = Botao(this, Panel4, "B_Adiciona", QStringLiteral("&Adiciona"), {4, 4, 85, 25});
    B_Modifica = Botao(this, Panel4, "B_Modifica", QStringLiteral("&Modifica"), {4, 31, 85, 25});
    B_Exclui = Botao(this, Panel4, "B_Exclui", QStringLiteral("&Exclui"), {4, 58, 85, 25});
    DBGrid1 = Make<TDBGrid>(this, TabSheet1, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Item_Saida);
    // The grid only displays. Items are changed through the editor behind the three buttons, which
    // keeps the log entry, the weight recalculation and the new totals from being passed by.
    DBGrid1->SetReadOnly(true);
    Coluna(DBGrid1, "CODIGO_PRODUTO", QStringLiteral("Produto"), 60);
    Coluna(DBGrid1, "DESCRICAO_PRODUTO", QStringLiteral("Descrição"), 170);
    Coluna(DBGrid1, "QUANTIDADE", QStringLiteral("Qtde"), 60);
    Coluna(DBGrid1, "PESO", QStringLiteral("Peso"), 60);
    Coluna(DBGrid1, "CODIGO_UNIDADE_MEDIDA", QStringLiteral("Unidade"), 46);
    Coluna(DBGrid1, "VALOR_UNITARIO", QStringLiteral("Valor Unitário"), 76);
    Coluna(DBGrid1, "VALOR_UNITARIO_PAUTA", QStringLiteral("Valor Unit. Pauta"), 92);
    Coluna(DBGrid1, "DESCONTO", QStringLiteral("Desc. (%)"), 56);
    Coluna(DBGrid1, "VALOR_TOTAL", QStringLiteral("Valor Total"), 76);
    DBGrid1->OnTitleClick = [this](TColumn* c) { OrdenaGridPorColuna(*DBGrid1, c); };

    DBGrid1->SetPopupMenu(PopupMenu2);
    // Ties a menu item to its button, lock included: the item itself stays enabled, so without the
    // test it would still add, change or delete while DesabilitaAlteracoes keeps the button
    // disabled. The button's state is read at the click, not here.
    auto gemeo = [](TMenuItem* m, TSpeedButton* b) {
        m->OnClick = [b](TObject*) {
            if (b->Enabled()) b->Click();
        };
    };
    gemeo(Adiciona1, B_Adiciona);
    gemeo(Modifica1, B_Modifica);
    gemeo(Exclui1, B_Exclui);
    B_Adiciona->OnClick = Method(this, &TF_Faturamento_Nota_Saida::B_AdicionaClick);
    B_Modifica->OnClick = Method(this, &TF_Faturamento_Nota_Saida::B_ModificaClick);
    B_Exclui->OnClick = Method(this, &TF_Faturamento_Nota_Saida::B_ExcluiClick);
}

void TF_Faturamento_Nota_Saida::CriaTransporte() {
    TDataSource* ds = Tela() ? Tela()->DS_Nota_Fiscal : nullptr;
    Label12 = Rotulo(this, TabSheet2, "Label12", QStringLiteral("Transportadora"), 8, 8);
    DBEdit12 = Edit(this, TabSheet2, "DBEdit12", ds, "SEQUENCIAL_TRANSPORTADORA", {8, 24, 70, 21});
    b_transportadora = BotaoPesquisa(this, TabSheet2, "b_transportadora", {80, 24, 23, 21});
    DBText4 = Texto(this, TabSheet2, "DBText4", ds, "RAZAO_SOCIAL_TRANSPORTADORA", {108, 28, 360, 13});
    Label13 = Rotulo(this, TabSheet2, "Label13", QStringLiteral("Valor Frete"), 8, 56);
    DBEdit13 = Edit(this, TabSheet2, "DBEdit13", ds, "FRETE", {8, 72, 90, 21});
    Label14 = Rotulo(this, TabSheet2, "Label14", QStringLiteral("Alíquota Frete"), 110, 56);
    DBEdit14 = Edit(this, TabSheet2, "DBEdit14", ds, "ALIQUOTA_FRETE", {110, 72, 70, 21});
    Label16 = Rotulo(this, TabSheet2, "Label16", QStringLiteral("%"), 184, 76);
    AdrockDBRadioGroup1 = Make<TDBRadioGroup>(this, TabSheet2, QStringLiteral("AdrockDBRadioGroup1"), {220, 56, 150, 40});
    AdrockDBRadioGroup1->SetCaption(QStringLiteral("Tipo Frete"));
    AdrockDBRadioGroup1->SetColumns(2);
    // Items holds the texts shown and Values the texts stored, matched by position: choosing "CIF"
    // stores "C" and "FOB" stores "F". Both lists must keep the same order and length.
    AdrockDBRadioGroup1->Items()->Add(QStringLiteral("CIF"));
    AdrockDBRadioGroup1->Items()->Add(QStringLiteral("FOB"));
    AdrockDBRadioGroup1->Values()->Add(QStringLiteral("C"));
    AdrockDBRadioGroup1->Values()->Add(QStringLiteral("F"));
    AdrockDBRadioGroup1->SetDataSource(ds);
    AdrockDBRadioGroup1->SetDataField(QStringLiteral("TIPO_FRETE"));
    F3Clica(DBEdit12, b_transportadora);
    b_transportadora->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_transportadoraClick);
    DBEdit12->OnExit = Method(this, &TF_Faturamento_Nota_Saida::DBEdit12Exit);
    DBEdit13->OnExit = Method(this, &TF_Faturamento_Nota_Saida::DBEdit13Exit);
    // The rate shares the freight's handler, since leaving either edit calls for the same thing, a
    // new run of the totals.
    DBEdit14->OnExit = Method(this, &TF_Faturamento_Nota_Saida::DBEdit13Exit);
}

void TF_Faturamento_Nota_Saida::CriaValores() {
    TDataSource* ds = Tela() ? Tela()->DS_Nota_Fiscal : nullptr;
    Q_Tributacao_Saida = ConsultaNomeada(this, "Q_Tributacao_Saida", sql::Tributacao_Saida);
    Q_Tributacao_Saida->AfterOpen = Method(this, &TF_Faturamento_Nota_Saida::Q_Tributacao_SaidaAfterOpen);
    DS_Tributacao_Saida = Make<TDataSource>(this, QStringLiteral("DS_Tributacao_Saida"));
    DS_Tributacao_Saida->SetDataSet(Q_Tributacao_Saida);
    // This query shows nothing on the tab. DBEdit4Exit opens it to check that a typed order
    // belongs to the load list.
    Q_ValidaPedido = ConsultaNomeada(this, "Q_ValidaPedido", sql::ValidaPedido);
    Q_Desconto_Nota = ConsultaNomeada(this, "Q_Desconto_Nota", sql::Desconto_Nota);
    // Unlike the items, the discounts are applied by this form itself: in Q_Desconto_NotaAfterPost
    // for added and changed rows and in b_exclui_descontoClick for deleted ones.
    Q_Desconto_Nota->SetCachedUpdates(true);
    Q_Desconto_Nota->SetRequestLive(true);
    Upd_Desconto_Nota = Make<TUpdateSQL>(this, QStringLiteral("Upd_Desconto_Nota"));
    Upd_Desconto_Nota->InsertSQL().SetText(QString::fromUtf8(sql::Upd_Desconto_Insert));
    Upd_Desconto_Nota->ModifySQL().SetText(QString::fromUtf8(sql::Upd_Desconto_Modify));
    Upd_Desconto_Nota->DeleteSQL().SetText(QString::fromUtf8(sql::Upd_Desconto_Delete));
    Q_Desconto_Nota->SetUpdateObject(Upd_Desconto_Nota);
    // The display formats belong to the field objects, which may be made anew when the query
    // opens, so they are set after each open. The leading comma in ",0.00" asks for a thousands
    // separator; a percentage does without it.
    Q_Desconto_Nota->AfterOpen = [this](TDataSet* d) {
        Formato(d, "VALOR", QStringLiteral(",0.00"));
        Formato(d, "VALOR_TOTAL", QStringLiteral(",0.00"));
        Formato(d, "PERCENTUAL", QStringLiteral("0.00"));
    };
    DS_Desconto_Nota = Make<TDataSource>(this, QStringLiteral("DS_Desconto_Nota"));
    DS_Desconto_Nota->SetDataSet(Q_Desconto_Nota);
    Q_Total_Desconto = ConsultaNomeada(this, "Q_Total_Desconto", sql::Total_Desconto);
    Q_Total_Desconto->AfterOpen = [](TDataSet* d) { Formato(d, "TOTAL_DESCONTO", QStringLiteral(",0.00")); };
    DS_Total_Desconto = Make<TDataSource>(this, QStringLiteral("DS_Total_Desconto"));
    DS_Total_Desconto->SetDataSet(Q_Total_Desconto);

    GroupBox1 = Make<TGroupBox>(this, TabSheet3, QStringLiteral("GroupBox1"), {4, 4, 200, 96});
    GroupBox1->SetCaption(QStringLiteral("Totais Nota"));
    Label18 = Rotulo(this, GroupBox1, "Label18", QStringLiteral("Produtos"), 8, 20);
    DBText5 = Texto(this, GroupBox1, "DBText5", ds, "TOTAL_PRODUTOS", {90, 20, 100, 13});
    Label19 = Rotulo(this, GroupBox1, "Label19", QStringLiteral("Descontos"), 8, 44);
    // This total comes from a query of its own, while the two others are fields of the note's row.
    // It changes only when Q_Total_Desconto is read again, on a tab change or in Atualiza_Totais.
    DBText6 = Texto(this, GroupBox1, "DBText6", DS_Total_Desconto, "TOTAL_DESCONTO", {90, 44, 100, 13});
    Label20 = Rotulo(this, GroupBox1, "Label20", QStringLiteral("Total"), 8, 68);
    DBText7 = Texto(this, GroupBox1, "DBText7", ds, "VALOR_TOTAL", {90, 68, 100, 13});
    for (TDBText* t : {DBText5, DBText6, DBText7}) t->SetAlignment(taRightJustify);

    GroupBox2 = Make<TGroupBox>(this, TabSheet3, QStringLiteral("GroupBox2"), {4, 104, 200, 180});
    GroupBox2->SetCaption(QStringLiteral("&Descontos"));
    Panel5 = Make<TPanel>(this, GroupBox2, QStringLiteral("Panel5"), {118, 18, 78, 90});
    Panel5->SetCaption(QString());
    b_adiciona_desconto = Botao(this, Panel5, "b_adiciona_desconto", QStringLiteral("A&diciona"), {2, 2, 74, 25});
    b_modifica_desconto = Botao(this, Panel5, "b_modifica_desconto", QStringLiteral("Modi&fica"), {2, 30, 74, 25});
    b_exclui_desconto = Botao(this, Panel5, "b_exclui_desconto", QStringLiteral("E&xclui"), {2, 58, 74, 25});
    Q_Desconto_Nota->AfterInsert = Method(this, &TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterInsert);
    Q_Desconto_Nota->BeforePost = Method(this, &TF_Faturamento_Nota_Saida::Q_Desconto_NotaBeforePost);
    Q_Desconto_Nota->AfterPost = Method(this, &TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterPost);
    b_adiciona_desconto->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_adiciona_descontoClick);
    b_modifica_desconto->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_modifica_descontoClick);
    b_exclui_desconto->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_exclui_descontoClick);
    DBGrid3 = Make<TDBGrid>(this, GroupBox2, QStringLiteral("DBGrid3"), {6, 18, 110, 156});
    DBGrid3->SetDataSource(DS_Desconto_Nota);
    DBGrid3->SetEnabled(false);
    Coluna(DBGrid3, "DESCRICAO_TIPO", QStringLiteral("Tipo"), 52);
    Coluna(DBGrid3, "VALOR", QStringLiteral("Valor"), 52);
    PopupMenu3 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu3"));
    Adiciona3 = NovoItemMenu(this, PopupMenu3, QStringLiteral("Adiciona3"), QStringLiteral("Adiciona"), VK_INSERT);
    Modifica3 = NovoItemMenu(this, PopupMenu3, QStringLiteral("Modifica3"), QStringLiteral("Modifica"), VK_RETURN);
    Exclui3 = NovoItemMenu(this, PopupMenu3, QStringLiteral("Exclui3"), QStringLiteral("Exclui"), scCtrl | VK_DELETE);
    Adiciona3->OnClick = [this](TObject*) {
        if (b_adiciona_desconto->Enabled()) b_adiciona_desconto->Click();
    };
    Modifica3->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_modifica_descontoClick);
    Exclui3->OnClick = [this](TObject*) {
        if (b_exclui_desconto->Enabled()) b_exclui_desconto->Click();
    };
    DBGrid3->SetPopupMenu(PopupMenu3);

    GroupBox3 = Make<TGroupBox>(this, TabSheet3, QStringLiteral("GroupBox3"), {210, 4, 536, 200});
    GroupBox3->SetCaption(QStringLiteral("&Tributação de Impostos"));
    Label21 = Rotulo(this, GroupBox3, "Label21", QStringLiteral("Natureza Operação"), 8, 22);
    DBEdit18 = Edit(this, GroupBox3, "DBEdit18", ds, "CODIGO_NATUREZA_OPERACAO", {110, 18, 60, 21});
    // The operation code is not typed here: b_gerarClick fills it, with its description, after the
    // taxes were generated.
    DBEdit18->SetReadOnly(true);
    DBText8 = Texto(this, GroupBox3, "DBText8", ds, "DESCRICAO_NATUREZA_OPERACAO", {176, 22, 270, 13});
    b_gerar = Botao(this, GroupBox3, "b_gerar", QStringLiteral("Gerar"), {456, 18, 72, 25});
    DBGrid2 = Make<TDBGrid>(this, GroupBox3, QStringLiteral("DBGrid2"), {6, 46, 524, 148});
    DBGrid2->SetDataSource(DS_Tributacao_Saida);
    DBGrid2->SetReadOnly(true);
    Coluna(DBGrid2, "TIPO_IMPOSTO", QStringLiteral("Imposto"), 80);
    Coluna(DBGrid2, "TIPO_TRIBUTACAO", QStringLiteral("Tributação"), 80);
    Coluna(DBGrid2, "CODIGO_NATUREZA_OPERACAO", QStringLiteral("Natureza Operação"), 104);
    Coluna(DBGrid2, "BASE_CALCULO", QStringLiteral("Base Cálculo"), 80);
    Coluna(DBGrid2, "ALIQUOTA", QStringLiteral("Alíquota"), 60);
    Coluna(DBGrid2, "IMPOSTO_DEBITADO", QStringLiteral("Valor"), 80);
    b_gerar->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_gerarClick);

    GroupBox4 = Make<TGroupBox>(this, TabSheet3, QStringLiteral("GroupBox4"), {210, 208, 536, 76});
    GroupBox4->SetCaption(QStringLiteral("&Observações"));
    DBMemo1 = Make<TDBMemo>(this, GroupBox4, QStringLiteral("DBMemo1"), {6, 18, 524, 52});
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACOES"));
}

void TF_Faturamento_Nota_Saida::CriaTitulos() {
    Panel8 = Make<TPanel>(this, TabSheet4, QStringLiteral("Panel8"), {0, 0, 760, 50});
    Panel8->SetAlign(alTop);
    Panel8->SetCaption(QString());
    Label22 = Rotulo(this, Panel8, "Label22", QStringLiteral("Espécie Cobrança"), 8, 4);
    Edit1 = Make<TNumEdit>(this, Panel8, QStringLiteral("Edit1"), {8, 20, 50, 21});
    b_especie_cobranca = BotaoPesquisa(this, Panel8, "b_especie_cobranca", {60, 20, 23, 21});
    Label24 = Make<TLabel>(this, Panel8, QStringLiteral("Label24"), {88, 24, 140, 13});
    Label23 = Rotulo(this, Panel8, "Label23", QStringLiteral("Agente Venda"), 236, 4);
    Edit2 = Make<TNumEdit>(this, Panel8, QStringLiteral("Edit2"), {236, 20, 50, 21});
    b_agente = BotaoPesquisa(this, Panel8, "b_agente", {288, 20, 23, 21});
    Label25 = Make<TLabel>(this, Panel8, QStringLiteral("Label25"), {316, 24, 160, 13});
    Label26 = Rotulo(this, Panel8, "Label26", QStringLiteral("Condição Pagamento"), 484, 4);
    // A plain text edit, unlike Edit1 and Edit2: the condition's code is compared and looked up as
    // text, while the other two are read as integers.
    Edit3 = Make<TEdit>(this, Panel8, QStringLiteral("Edit3"), {484, 20, 50, 21});
    // "0" means "not chosen" in all three edits. Their exit handlers skip the lookup for it and
    // b_GerarTituloClick refuses it, so an edit should go back to "0" and not to an empty text.
    Edit3->SetText(QStringLiteral("0"));
    b_condicao = BotaoPesquisa(this, Panel8, "b_condicao", {536, 20, 23, 21});
    Label27 = Make<TLabel>(this, Panel8, QStringLiteral("Label27"), {564, 24, 180, 13});
    for (TLabel* l : {Label24, Label25, Label27}) l->SetCaption(QString());
    Edit1->SetText(QStringLiteral("0"));
    Edit2->SetText(QStringLiteral("0"));
    Edit3->OnExit = Method(this, &TF_Faturamento_Nota_Saida::Edit3Exit);

    Panel9 = Make<TPanel>(this, TabSheet4, QStringLiteral("Panel9"), {0, 0, 120, 250});
    Panel9->SetAlign(alRight);
    Panel9->SetCaption(QString());
    b_GerarTitulo = Botao(this, Panel9, "b_GerarTitulo", QStringLiteral("G&erar Títulos "), {4, 4, 112, 25});
    b_adicionartitulo = Botao(this, Panel9, "b_adicionartitulo", QStringLiteral("Adiciona&r Títulos"), {4, 31, 112, 25});
    b_modificartitulo = Botao(this, Panel9, "b_modificartitulo", QStringLiteral("&Modificar Títu&los"), {4, 58, 112, 25});
    Q_Titulos = ConsultaNomeada(this, "Q_Titulos", sql::Titulos);
    // Kept for the same swap as the items' text, which FormShow makes by the company's branch.
    textoTitulos_ = Q_Titulos->SQL().Text();
    Q_Titulos_MetodoC = QString::fromUtf8(sql::Titulos_MetodoC);
    Q_Titulos->AfterOpen = Method(this, &TF_Faturamento_Nota_Saida::Q_TitulosAfterOpen);
    DS_Titulos = Make<TDataSource>(this, QStringLiteral("DS_Titulos"));
    DS_Titulos->SetDataSet(Q_Titulos);
    DBGrid4 = Make<TDBGrid>(this, TabSheet4, QStringLiteral("DBGrid4"));
    DBGrid4->SetAlign(alClient);
    DBGrid4->SetDataSource(DS_Titulos);
    DBGrid4->SetReadOnly(true);
    Coluna(DBGrid4, "CODIGO_BANCO", QStringLiteral("Banco"), 40);
    Coluna(DBGrid4, "DATA_EMISSAO", QStringLiteral("Data Emissão"), 72);
    Coluna(DBGrid4, "DATA_VENCIMENTO", QStringLiteral("Vencimento"), 72);
    Coluna(DBGrid4, "NUMERO_TITULO", QStringLiteral("Número Título"), 80);
    Coluna(DBGrid4, "VALOR", QStringLiteral("Valor"), 70);
    Coluna(DBGrid4, "CODIGO_EMPENHO", QStringLiteral("Empenho"), 80);
    Coluna(DBGrid4, "DATA_BAIXA", QStringLiteral("Data Baixa"), 72);
    Coluna(DBGrid4, "VALOR_RECEBIDO", QStringLiteral("Valor Recebido"), 80);
    PopupMenu4 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu4"));
    GerarTitulos1 = NovoItemMenu(this, PopupMenu4, QStringLiteral("GerarTitulos1"), QStringLiteral("Gerar Títulos"), scCtrl | 'G');
    AdicionarTitulos1 = NovoItemMenu(this, PopupMenu4, QStringLiteral("AdicionarTitulos1"), QStringLiteral("Adicionar Títulos"), VK_INSERT);
    ModificarTitulos1 = NovoItemMenu(this, PopupMenu4, QStringLiteral("ModificarTitulos1"), QStringLiteral("Modificar Títulos"), VK_RETURN);
    DBGrid4->SetPopupMenu(PopupMenu4);
    GerarTitulos1->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_GerarTituloClick);
    AdicionarTitulos1->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_adicionartituloClick);
    ModificarTitulos1->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_modificartituloClick);
    // A double click changes the title under the cursor, through the same handler as the button
    // and the menu item.
    DBGrid4->OnDblClick = Method(this, &TF_Faturamento_Nota_Saida::b_modificartituloClick);
    b_GerarTitulo->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_GerarTituloClick);
    b_adicionartitulo->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_adicionartituloClick);
    b_modificartitulo->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_modificartituloClick);
    b_especie_cobranca->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_especie_cobrancaClick);
    b_agente->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_agenteClick);
    b_condicao->OnClick = Method(this, &TF_Faturamento_Nota_Saida::b_condicaoClick);
    Edit1->OnExit = Method(this, &TF_Faturamento_Nota_Saida::Edit1Exit);
    Edit2->OnExit = Method(this, &TF_Faturamento_Nota_Saida::Edit2Exit);
    F3Clica(Edit1, b_especie_cobranca);
    F3Clica(Edit2, b_agente);
    F3Clica(Edit3, b_condicao);
}

// ====================================================================== lifecycle

void TF_Faturamento_Nota_Saida::FormCreate(TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    // The item editor is made once, lives as long as this form and is reused for each item. Its
    // unit's global holds it, which is how the item buttons below reach it.
    F_Faturamento_Nota_Saida_Item = CreateForm<TF_Faturamento_Nota_Saida_Item>(this);
    // The weight recalculation runs once the item's write is applied, in the
    // item editor's transaction.
    F_Faturamento_Nota_Saida_Item->OnCommit = [this](bool) { CalculaPesoB(); };
}

void TF_Faturamento_Nota_Saida::FormDestroy(TObject*) {
    // The editor has this form as its owner. It is freed here, in OnDestroy, before the form's
    // remaining components go, and the global is cleared at once so that nothing finds a dead
    // editor.
    if (F_Faturamento_Nota_Saida_Item) F_Faturamento_Nota_Saida_Item->Free();
    F_Faturamento_Nota_Saida_Item = nullptr;
}

// The dataset belongs to the list screen and the note is simply its current row. Handlers ask for
// it anew, because the list can be read again between two events.
TDataSet* TF_Faturamento_Nota_Saida::Nota() const { return Tela()->Q_Nota_Fiscal; }

void TF_Faturamento_Nota_Saida::EditaNota() {
    // Writing to a field in browse state raises an exception, so the handlers call this before
    // they set header fields. A row already being edited or inserted is left alone and keeps its
    // pending values.
    if (Nota()->State() != dsEdit && Nota()->State() != dsInsert) Nota()->Edit();
}

bool TF_Faturamento_Nota_Saida::Frigorifico() const {
    // The company is taken from the note, so the answer can differ from one note to the next. The
    // result selects the MetodoC SQL texts and the stricter rules that go with them: the check of
    // the order against the load list, the release of lots and the extra taxes in the totals.
    const QString ramo = RamoAtividadeEmpresa(Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP");
}

QString TF_Faturamento_Nota_Saida::Usuario() const {
    // The closing part shared by the log texts of the item buttons and of Q_Item_SaidaAfterPost.
    return QStringLiteral(" - Usuário: ") + UsuarioAtual() + QStringLiteral(" - Data: ") +
           FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor());
}

void TF_Faturamento_Nota_Saida::GravaLog(const QString& acao) {
    // The message itself is taken from the shared variable Log_Kaldo, not from a parameter. The
    // caller must fill it right before this call, or the text of an earlier action is logged; acao
    // carries only the kind of change, such as "insert".
    GravaLogAuditoria(Log_Kaldo, acao, QStringLiteral("F_Faturamento_Nota_Saida"));
}

void TF_Faturamento_Nota_Saida::GravaNotaSeEditando() {
    // Writes a pending header, so that detail rows and database statements that go by the note's
    // key find it stored, then calls Altera so that editing can go on. A row that is only being
    // browsed has nothing to store and is skipped.
    const TDataSetState s = Nota()->State();
    if (s != dsEdit && s != dsInsert) return;
    Grava();
    Altera();
}

std::vector<TControl*> TF_Faturamento_Nota_Saida::ControlesTravados() const {
    // One list serves both locking and unlocking: DesabilitaAlteracoes disables it and FormShow
    // enables it again. A control that must follow the lock is added here and nowhere else. The
    // panels are listed beside their buttons because each control has an enabled state of its own.
    return {DBEdit13, DBEdit14, Panel4, B_Adiciona, B_Modifica, B_Exclui, DBEdit1, AdrockDBDateTimeEdit1,
            AdrockDBDateTimeEdit2, DBEdit4, b_pedido, DBEdit5, b_cliente, DBEdit11, b_categoria, Panel5,
            b_adiciona_desconto, b_modifica_desconto, b_exclui_desconto};
}

void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes() {
    for (TControl* c : ControlesTravados()) c->SetEnabled(false);
}

void TF_Faturamento_Nota_Saida::FormShow(TObject* Sender) {
    TDataSet* nota = Nota();
    const Variant chave = nota->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value();
    // FormClose compares this key with the list's current row, to find out whether the list still
    // stands on the note that was opened.
    chaveAberta_ = chave;
    // 1., 2.
    FirstTabField = DBEdit1;
    DesabilitaAlteracoes();
    TF_DetailGrid2::FormShow(Sender);
    // 3.
    plano_contas_unificado = static_cast<int>(ComoNumero(BuscaConfiguracao(QStringLiteral("plano_contas_unificado"))));
    // Columns count from 0, so 5 is the sixth one made in CriaTitulos, CODIGO_EMPENHO, after bank,
    // issue date, due date, title number and value. A column put in before it there would shift
    // this index.
    DBGrid4->Columns()->Items(5)->Title()->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                                                  : QStringLiteral("Empenho"));
    // 4.
    const bool frig = Frigorifico();
    // Each query is closed before its SQL changes, and the new text must be in place before
    // Reabre, which sets the key as a parameter of that text. The text is set at each showing,
    // since the note shown before may belong to a company of the other kind.
    Q_Item_Saida->Close();
    Q_Item_Saida->SQL().SetText(frig ? Q_Item_Saida_MetodoC : textoItens_);
    Q_Titulos->Close();
    Q_Titulos->SQL().SetText(frig ? Q_Titulos_MetodoC : textoTitulos_);
    // 5.
    Reabre(Q_Item_Saida, "sequencial_nota_saida", chave);
    // A key without rows just opens the queries empty, and their AfterOpen handlers still run. For
    // the titles that matters: Q_TitulosAfterOpen then puts the edits back to "0" and enables the
    // generation of titles.
    Reabre(Q_Tributacao_Saida, "sequencial_nota_saida", chave);
    Reabre(Q_Desconto_Nota, "sequencial_nota_saida", chave);
    Reabre(Q_Titulos, "sequencial_nota_saida", chave);
    // 6.
    DBEdit2->SetEnabled(!frig);
    // The series follows the same rule as the species above: it is open to typing only outside the
    // Frigorifico companies.
    DBEdit3->SetEnabled(!frig);
    // 7.
    const Variant condicao = nota->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->Value();
    if (VarIsNull(condicao)) {
        Edit3->SetText(QStringLiteral("0"));
        Label27->SetCaption(QString());
    } else {
        // The header stores the condition's sequence key, but Edit3 works with the code that users
        // type. This query translates the first into the second.
        auto q = Le(sql::CondicaoPagamento);
        q->ParamByName(QStringLiteral("sequencial_condicao_pagamento")).SetValue(condicao);
        q->Open();
        Edit3->SetText(q->Fields()[0]->AsString());
        // Setting the text from code does not raise OnExit, so the handler is called to show the
        // description.
        Edit3Exit(Edit3);
    }
    // 8.
    numero_pedido = nota->FieldByName(QStringLiteral("Numero_Pedido"))->AsString();
    PageControl1->SetActivePage(TabSheet1);
    // 9.
    if (Tela()->RomaneioComDistribuicao()) {
        TQuery* d = Tela()->Q_Distribuido;
        // The query belongs to the list screen. If it is already open, its rows are used as they
        // are; only a closed one is opened here for the current load list.
        if (!d->Active()) {
            d->ParamByName(QStringLiteral("sequencial_romaneio"))
                .SetValue(F_Faturamento->Q_Romaneio->FieldByName(QStringLiteral("sequencial_romaneio"))->Value());
            d->Open();
        }
        // With nothing distributed, and a null or missing quantity reads as 0, the note may still
        // be changed and the lock is lifted. With a quantity above 0 the lock stays, and only the
        // exit button is made sure to work.
        if (d->FieldByName(QStringLiteral("quantidade"))->AsFloat() <= 0) {
            HabilitaControles(this, true);
            // The shared routine only frees the edits' read-only state: what
            // the lock-down disabled is enabled again.
            for (TControl* c : ControlesTravados()) c->SetEnabled(true);
        } else {
            B_Sair->SetEnabled(true);
        }
    }
    // 10.
    const Variant selo = BuscaValorCampo(QStringLiteral("KALDO_VEN.PARAMETROS"), QStringLiteral("UTILIZA_SELO_FISCAL"),
                                         QStringLiteral("CODIGO_EMPRESA"),
                                         nota->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    // Only the value 1 shows the fiscal seal controls; a null parameter counts as 0 and hides
    // them.
    const bool mostraSelo = ComoNumero(selo) == 1;
    // The state before the change tells whether the panel's height has already been adapted. The
    // first note without seal takes the panel from 112 to 90; a second one finds the edit hidden
    // and leaves 90; a later note with seal brings it back to 112. Without this test the panel
    // would shrink at each showing.
    const bool visivel = DBEdit15->Visible();
    for (TControl* c : std::initializer_list<TControl*>{DBEdit15, DBEdit16, DBEdit17, Label15, Label17})
        c->SetVisible(mostraSelo);
    if (visivel && !mostraSelo) Panel1->SetHeight(Panel1->Height() - 22);
    else if (!visivel && mostraSelo) Panel1->SetHeight(Panel1->Height() + 22);
}

void TF_Faturamento_Nota_Saida::FormClose(TObject* Sender, TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    // caNone is a refusal by the base form: the window stays open, so nothing below may save the
    // note or refresh the list.
    if (Action == caNone) return;
    // A discount still being typed is posted here and not lost. Its AfterPost handler writes it
    // and runs Atualiza_Totais, so this must come before the note itself is saved below.
    if (Q_Desconto_Nota->Active() &&
        (Q_Desconto_Nota->State() == dsEdit || Q_Desconto_Nota->State() == dsInsert))
        Q_Desconto_Nota->Post();
    // A note added and left without number was discarded: the current row is another one then.
    if (Nota()->Active() && !Nota()->IsEmpty() &&
        Nota()->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value() == chaveAberta_) {
        // Even an untouched note is put into edit state, so that Grava has a row to write. Totals
        // left pending by Atualiza_Totais are stored with it.
        EditaNota();
        Grava();
    }
    TF_Nota_Faturada* tela = Tela();
    tela->novo_registro = 0;
    const Variant romaneio = F_Faturamento->Q_Romaneio->FieldByName(QStringLiteral("sequencial_romaneio"))->Value();
    // The sum is read after the note was saved; before that it would still hold the note's old
    // value.
    Reabre(tela->Q_Total, "romaneio", romaneio);
    tela->Label4->SetCaption(
        FormatFloat(QStringLiteral("###,###,##0.00"), tela->Q_Total->FieldByName(QStringLiteral("valor_total"))->AsFloat()));
}

// ====================================================================== header handlers

void TF_Faturamento_Nota_Saida::b_pedidoClick(TObject*) {
    // Moving the focus makes the control being left run its OnExit before the search opens. The
    // edit is also where the user continues if the search is cancelled.
    Foca(DBEdit4);
    TF_PesquisaGlobal2* p = F_PesquisaGlobal2;
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(sql::PesquisaPedido));
    p->Query->ParamByName(QStringLiteral("sequencial_romaneio"))
        .SetValue(F_Faturamento->Q_Romaneio->FieldByName(QStringLiteral("sequencial_romaneio"))->Value());
    const Variant v = p->Open(QString::fromUtf8(sql::PesquisaPedido), 1, 1, 1, pgWordSearch);
    // Null means that nothing was chosen. The handler leaves before EditaNota, so a cancelled
    // search does not even put the note into edit state.
    if (VarIsNull(v)) return;
    EditaNota();
    Nota()->FieldByName(QStringLiteral("numero_pedido"))->SetValue(v);
    // A value set from code raises no OnExit, so the handler is called here to check the order and
    // to fetch its category.
    DBEdit4Exit(DBEdit4);
}

// Ties the typed order number to the note. An empty number clears the category; for a Frigorifico
// company the order must be on the load list; a number that differs from the one at opening is
// then looked up, and brings the order's key and category. While an order supplies the category,
// its edit and button are disabled; without one they are enabled, so that the user can choose it.
void TF_Faturamento_Nota_Saida::DBEdit4Exit(TObject*) {
    TDataSet* nota = Nota();
    const QString numero = nota->FieldByName(QStringLiteral("numero_pedido"))->AsString().trimmed();
    auto semPedido = [&](bool zeraPedido) {
        EditaNota();
        if (zeraPedido) nota->FieldByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(0);
        nota->FieldByName(QStringLiteral("sequencial_categoria_pedido"))->SetAsFloat(0);
        nota->FieldByName(QStringLiteral("descricao_categoria"))->SetAsString(QString());
        DBEdit11->SetEnabled(true);
        b_categoria->SetEnabled(true);
    };
    // 1.
    if (numero.isEmpty()) {
        semPedido(false);
        return;
    }
    const Variant romaneio = F_Faturamento->Q_Romaneio->FieldByName(QStringLiteral("sequencial_romaneio"))->Value();
    // 2.
    if (Frigorifico()) {
        // The check runs before the comparison with numero_pedido, so even an unchanged number is
        // tested against the load list each time the edit is left.
        Q_ValidaPedido->Close();
        Q_ValidaPedido->ParamByName(QStringLiteral("ROMANEIO")).SetValue(romaneio);
        Q_ValidaPedido->ParamByName(QStringLiteral("PEDIDO")).SetAsString(numero);
        Q_ValidaPedido->Open();
        if (Q_ValidaPedido->IsEmpty()) {
            ShowMessage(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"));
            Foca(DBEdit4);
            // Abort raises a silent exception. It ends this handler and also its caller,
            // b_pedidoClick, so the order's key and category are not copied for a refused number.
            Abort();
        }
    }
    // 3.
    if (numero == numero_pedido) return;
    // The order number is passed together with the load list's company, so the number alone does
    // not decide which order is meant.
    auto q = Le(sql::Pedido);
    q->ParamByName(QStringLiteral("numero_pedido")).SetAsString(numero);
    q->ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(F_Faturamento->Q_Romaneio->FieldByName(QStringLiteral("codigo_empresa"))->Value());
    q->Open();
    if (q->IsEmpty()) {
        // A number was typed but no order matches it: the order key goes to 0 and the category is
        // opened for choosing by hand. The typed number itself stays in the note.
        semPedido(true);
        return;
    }
    EditaNota();
    // The columns are read by position: 0 is the order's key, 1 the category's key and 2 its
    // description. The order of columns in the SQL text has to stay the same.
    nota->FieldByName(QStringLiteral("sequencial_pedido"))->SetValue(q->Fields()[0]->Value());
    nota->FieldByName(QStringLiteral("sequencial_categoria_pedido"))->SetValue(q->Fields()[1]->Value());
    nota->FieldByName(QStringLiteral("descricao_categoria"))->SetValue(q->Fields()[2]->Value());
    DBEdit11->SetEnabled(false);
    b_categoria->SetEnabled(false);
}

bool TF_Faturamento_Nota_Saida::ClienteBloqueado(const Variant& codigoCliente) {
    // A note without client is not a blocked one. The same goes for a code that the query does not
    // find: only a row whose first field is "B" blocks.
    if (VarIsNull(codigoCliente)) return false;
    auto q = Le(sql::ClienteBloqueado);
    q->ParamByName(QStringLiteral("codigo_cliente")).SetValue(codigoCliente);
    q->Open();
    return !q->IsEmpty() && q->Fields()[0]->AsString() == QLatin1String("B");
}

void TF_Faturamento_Nota_Saida::b_clienteClick(TObject*) {
    Foca(DBEdit5);
    QString texto = QString::fromUtf8(sql::PesquisaCliente);
    const Variant pedido = Nota()->FieldByName(QStringLiteral("sequencial_pedido"))->Value();
    // The search is narrowed only when both conditions hold: the calculation method is not
    // METODO_C and the note has an order. With METODO_C, or with a null order key, the plain
    // client search is used.
    const bool porRepresentante = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))) !=
                                      QLatin1String("METODO_C") &&
                                  !VarIsNull(pedido);
    if (porRepresentante) texto += QString::fromUtf8(sql::PesquisaClienteRepresentante);
    TF_PesquisaGlobal2* p = F_PesquisaGlobal2;
    p->Query->Close();
    p->Query->SQL().SetText(texto);
    // Must go by the same flag as the text above, because only the longer text is meant to take
    // the order's key. It also has to come after SetText, which defines the parameters.
    if (porRepresentante) p->Query->ParamByName(QStringLiteral("sequencial_pedido")).SetValue(pedido);
    const Variant v = p->Open(texto, 3, 2, 1, pgWordSearch);
    if (VarIsNull(v)) return;
    EditaNota();
    Nota()->FieldByName(QStringLiteral("codigo_cliente"))->SetValue(v);
    // Called by hand as in b_pedidoClick, so that a client picked from the search passes the same
    // test for blocking as a typed one.
    DBEdit5Exit(DBEdit5);
}

void TF_Faturamento_Nota_Saida::DBEdit5Exit(TObject*) {
    const Variant cliente = Nota()->FieldByName(QStringLiteral("codigo_cliente"))->Value();
    if (ClienteBloqueado(cliente)) {
        MessageDlg(QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"), mtError,
                   mbOKOnly);
        // The handler ends here, with the focus back on the code, and the name is not looked up
        // for a blocked client.
        Foca(DBEdit5);
        return;
    }
    EditaNota();
    // The note's row carries the name only to show it beside the code, so it has to be fetched
    // whenever the code may have changed.
    Nota()->FieldByName(QStringLiteral("razao_social"))
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.Cliente"), QStringLiteral("Razao_Social"),
                                   QStringLiteral("Codigo_Cliente"), cliente));
}

void TF_Faturamento_Nota_Saida::b_categoriaClick(TObject*) {
    Foca(DBEdit11);
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(sql::PesquisaCategoria));
    // The search form is shared by many callers and keeps its settings. Each caller sets the
    // result column and the word search before Open, or those of the previous search would apply.
    p->ResultField = 2;
    p->WordSearch = true;
    const Variant v = p->Open();
    if (VarIsNull(v)) return;
    EditaNota();
    Nota()->FieldByName(QStringLiteral("sequencial_categoria_pedido"))->SetValue(v);
    DBEdit11Exit(DBEdit11);
    // Choosing the category from the search leads straight on to the first item. The click runs
    // B_AdicionaClick, which also saves the pending note, so the category must already be in the
    // row at this point.
    B_Adiciona->Click();
}

void TF_Faturamento_Nota_Saida::DBEdit11Exit(TObject*) {
    EditaNota();
    // The description is looked up from the key now in the row, so it follows a typed key as well
    // as one from the search.
    Nota()->FieldByName(QStringLiteral("descricao_categoria"))
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.Categoria_Pedido"), QStringLiteral("Descricao"),
                                   QStringLiteral("Sequencial_Categoria_Pedido"),
                                   Nota()->FieldByName(QStringLiteral("sequencial_categoria_pedido"))->Value()));
}

void TF_Faturamento_Nota_Saida::b_transportadoraClick(TObject*) {
    Foca(DBEdit12);
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(sql::PesquisaTransportadora));
    p->ResultField = 2;
    p->WordSearch = true;
    const Variant v = p->Open();
    if (VarIsNull(v)) return;
    EditaNota();
    Nota()->FieldByName(QStringLiteral("sequencial_transportadora"))->SetValue(v);
    // Fetches the carrier's name for the chosen key, as no OnExit is raised here.
    DBEdit12Exit(DBEdit12);
}

void TF_Faturamento_Nota_Saida::DBEdit12Exit(TObject*) {
    EditaNota();
    Nota()->FieldByName(QStringLiteral("razao_social_transportadora"))
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.Transportadora"), QStringLiteral("Razao_Social"),
                                   QStringLiteral("Sequencial_Transportadora"),
                                   Nota()->FieldByName(QStringLiteral("sequencial_transportadora"))->Value()));
}

// Freight can be part of the note's total, so the totals are worked out again on leaving the edit.
// This happens even if the value did not change, and it puts the note into edit state.
void TF_Faturamento_Nota_Saida::DBEdit13Exit(TObject*) { Atualiza_Totais(); }

// Has the database generate the note's taxes and brings the result back in two parts: the tax rows
// into the grid, then the nature of operation into the header. The reads come after the
// generation, or they would show the state before it.
void TF_Faturamento_Nota_Saida::b_gerarClick(TObject*) {
    // 1. The note is saved first.
    Foca(DBGrid2);
    // The tax statement works on what is stored, so a header still being edited is written first.
    // Moving the focus to the grid above makes the edit being left hand over its text before that.
    GravaNotaSeEditando();
    const Variant chave = Nota()->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value();
    // 2.
    auto t = Le(sql::Tributacao);
    t->ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(chave);
    // The statement is opened for its effect in the database. No field of it is read; the outcome
    // is seen by opening the tax query again below.
    t->Open();
    // 3.
    Reabre(Q_Tributacao_Saida, "sequencial_nota_saida", chave);
    // 4.
    auto n = Le(sql::Natureza);
    n->ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(chave);
    n->Open();
    EditaNota();
    // Field 0 is the code and field 1 the description. Both stay pending in the note's row until a
    // later Grava.
    Nota()->FieldByName(QStringLiteral("codigo_natureza_operacao"))->SetValue(n->Fields()[0]->Value());
    Nota()->FieldByName(QStringLiteral("descricao_natureza_operacao"))->SetValue(n->Fields()[1]->Value());
}

void TF_Faturamento_Nota_Saida::Q_Tributacao_SaidaAfterOpen(TDataSet* d) {
    Formato(d, "BASE_CALCULO", QStringLiteral("0.00"));
    Formato(d, "IMPOSTO_DEBITADO", QStringLiteral("0.00"));
    // Rates show four decimals and amounts two: 17.5 appears as 17.5000 with this format.
    Formato(d, "ALIQUOTA", QStringLiteral("0.0000"));
}

void TF_Faturamento_Nota_Saida::PageControl1Change(TObject*) {
    // The sum of the discounts is not tied to the discount rows, so it is read again when the user
    // changes tabs and is up to date when the values tab comes to the front.
    Reabre(Q_Total_Desconto, "sequencial_nota_saida",
           Nota()->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value());
}

void TF_Faturamento_Nota_Saida::Itens1Click(TObject*) { PageControl1->SetActivePage(TabSheet1); }
void TF_Faturamento_Nota_Saida::Transporte1Click(TObject*) { PageControl1->SetActivePage(TabSheet2); }
void TF_Faturamento_Nota_Saida::Valores1Click(TObject*) { PageControl1->SetActivePage(TabSheet3); }
void TF_Faturamento_Nota_Saida::Ttulos1Click(TObject*) { PageControl1->SetActivePage(TabSheet4); }

// ====================================================================== discounts

void TF_Faturamento_Nota_Saida::b_adiciona_descontoClick(TObject*) {
    Foca(DBGrid3);
    // The new row will carry the note's key, so a note that is still being added has to be stored
    // before its first discount.
    GravaNotaSeEditando();
    // Append raises AfterInsert, which fills in the row's key, the note and the default type.
    Q_Desconto_Nota->Append();
}

void TF_Faturamento_Nota_Saida::b_modifica_descontoClick(TObject*) {
    Foca(DBGrid3);
    Q_Desconto_Nota->Edit();
}

void TF_Faturamento_Nota_Saida::b_exclui_descontoClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) == mrYes) {
        try {
            // With cached updates Delete only takes the row out of the local set. ApplyUpdates
            // sends the statement and CommitUpdates then clears the cache; in the other order
            // there would be nothing left to send.
            Q_Desconto_Nota->Delete();
            Q_Desconto_Nota->ApplyUpdates();
            Q_Desconto_Nota->CommitUpdates();
        } catch (...) {
            // If the database refuses the deletion, the cache is undone so that the row shows
            // again. The exception then goes on, which gives the user the error and skips the
            // totals.
            Q_Desconto_Nota->CancelUpdates();
            throw;
        }
    }
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterInsert(TDataSet* d) {
    // The key is drawn when the row is inserted, not when it is posted, so a row that is cancelled
    // leaves a gap in the sequence.
    d->FieldByName(QStringLiteral("id_nota_saida_desconto"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("kaldo_mat.sq_nota_saida_desconto")));
    d->FieldByName(QStringLiteral("sequencial_nota_saida"))
        ->SetValue(Nota()->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value());
    // The code and its description must be set as a pair, since the grid shows the description
    // while the code says which type it is.
    d->FieldByName(QStringLiteral("tipo"))->SetAsString(QStringLiteral("PR"));
    d->FieldByName(QStringLiteral("descricao_tipo"))->SetAsString(QStringLiteral("Promocional"));
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaBeforePost(TDataSet* d) {
    // Only the pick list's descriptions map; "SF" and "IC" keep their type.
    static const std::pair<const char*, const char*> tipos[] = {
        {"Promocional", "PR"}, {"Especial", "ES"}, {"Concedido", "CO"}, {"Troca", "TR"}};
    // The user chooses a description, but the type is held as a code, so it is derived just before
    // posting: "Troca" gives "TR". The comparison is exact, including upper and lower case, so a
    // text that matches no entry leaves the type unchanged.
    const QString descricao = d->FieldByName(QStringLiteral("descricao_tipo"))->AsString();
    for (const auto& [texto, tipo] : tipos)
        if (descricao == QString::fromUtf8(texto)) d->FieldByName(QStringLiteral("tipo"))->SetAsString(QString::fromLatin1(tipo));
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterPost(TDataSet*) {
    // Runs for each posted discount, also for the one that FormClose posts. The row has to be
    // written before Atualiza_Totais, because that method closes and opens this same query, and a
    // row still in the cache would not be read back.
    Q_Desconto_Nota->ApplyUpdates();
    Q_Desconto_Nota->CommitUpdates();
    Atualiza_Totais();
}

// ====================================================================== titles

void TF_Faturamento_Nota_Saida::Q_TitulosAfterOpen(TDataSet* d) {
    // The format of the value column comes from the data: the mask of the current row, the first
    // one after opening, is used for the whole column. Without the MASCARA column, without rows or
    // with a null mask, the field keeps its default format.
    if (TField* mascara = d->FindField(QStringLiteral("MASCARA")); mascara && !d->IsEmpty() && !mascara->IsNull())
        if (auto* valor = dynamic_cast<TNumericField*>(d->FindField(QStringLiteral("VALOR"))))
            valor->SetDisplayFormat(mascara->AsString());
    Formato(d, "VALOR_RECEBIDO", QStringLiteral("0.00"));
    // A single title is enough to close the generation. With rows, the edits show the current
    // title's charge kind and agent and the seven controls below are disabled; with none, the
    // edits return to "0" and the controls are enabled. Titles are thus generated once per note
    // and afterwards only added or changed one by one.
    const bool tem = !d->IsEmpty();
    auto texto = [d, tem](const char* c) {
        // FindField gives null for an absent column where FieldByName would raise an exception, so
        // a title query without one of these columns just shows an empty text.
        TField* f = d->FindField(QString::fromLatin1(c));
        return tem && f ? f->AsString() : QString();
    };
    Edit1->SetText(tem ? texto("Id_especie_cobranca") : QStringLiteral("0"));
    Edit2->SetText(tem ? texto("Codigo_Representante") : QStringLiteral("0"));
    // A null column gives an empty text. It is replaced by "0", the value for "not chosen" in the
    // other handlers.
    if (Edit1->Text().isEmpty()) Edit1->SetText(QStringLiteral("0"));
    if (Edit2->Text().isEmpty()) Edit2->SetText(QStringLiteral("0"));
    Label24->SetCaption(texto("Descricao_Especie_Cobranca"));
    Label25->SetCaption(texto("Razao_Social_Representante"));
    for (TControl* c : std::initializer_list<TControl*>{b_GerarTitulo, Edit1, Edit2, Edit3, b_especie_cobranca,
                                                        b_agente, b_condicao})
        c->SetEnabled(!tem);
}

void TF_Faturamento_Nota_Saida::Edit1Exit(TObject*) {
    // Nothing was chosen, so there is nothing to look up and the description beside the edit stays
    // as it is.
    if (Edit1->AsInteger() == 0) return;
    Label24->SetCaption(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.Especie_Cobranca"), QStringLiteral("Descricao"),
                                                 QStringLiteral("Id_Especie_Cobranca"),
                                                 Variant(static_cast<double>(Edit1->AsInteger())))));
}

void TF_Faturamento_Nota_Saida::Edit2Exit(TObject*) {
    if (Edit2->AsInteger() == 0) return;
    Label25->SetCaption(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_FIN.Representante"), QStringLiteral("Razao_Social"),
                                                 QStringLiteral("Codigo_Representante"),
                                                 Variant(static_cast<double>(Edit2->AsInteger())))));
}

namespace {
// Runs the shared search form for the three edits of the titles tab and returns the chosen code,
// or null when nothing was chosen. Parameters come through a callback because they exist only
// after SetText has put the new SQL in place; a search without parameters passes no callback.
Variant PesquisaEdit(const char* texto, const std::function<void(TQuery*)>& parametros = {}) {
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    p->Query->SQL().SetText(QString::fromUtf8(texto));
    if (parametros) parametros(p->Query);
    p->ResultField = 2;
    p->WordSearch = true;
    return p->Open();
}
} // namespace

void TF_Faturamento_Nota_Saida::b_especie_cobrancaClick(TObject*) {
    Foca(Edit1);
    const Variant v = PesquisaEdit(sql::PesquisaEspecieCobranca);
    if (VarIsNull(v)) return;
    Edit1->SetText(VarToStr(v));
    // Shows the description, since setting the edit's text from code raises no OnExit.
    Edit1Exit(Edit1);
}

void TF_Faturamento_Nota_Saida::b_agenteClick(TObject*) {
    Foca(Edit2);
    const Variant v = PesquisaEdit(sql::PesquisaAgente);
    if (VarIsNull(v)) return;
    Edit2->SetText(VarToStr(v));
    Edit2Exit(Edit2);
}

void TF_Faturamento_Nota_Saida::b_condicaoClick(TObject*) {
    Foca(Edit3);
    const Variant cliente = Nota()->FieldByName(QStringLiteral("Codigo_Cliente"))->Value();
    // The lambda holds cliente by reference. That works because PesquisaEdit calls it before it
    // returns and does not keep it. The conditions offered depend on the note's client.
    const Variant v = PesquisaEdit(sql::PesquisaCondicao,
                                   [&](TQuery* q) { q->ParamByName(QStringLiteral("cliente")).SetValue(cliente); });
    if (VarIsNull(v)) return;
    Edit3->SetText(VarToStr(v));
    Edit3Exit(Edit3);
}

namespace {
// The codes are entered as integers but passed on with SetAsFloat; a double holds a 32-bit integer
// exactly, so nothing is lost.
double Inteiro(TNumEdit* e) { return static_cast<double>(e->AsInteger()); }
} // namespace

// Generates the note's titles from the agent, the charge kind and the payment condition. The three
// are checked in that order and the first one missing stops the run with the focus on its edit.
// The condition's code is then translated into its key, the database block makes the titles and
// the grid is read again.
void TF_Faturamento_Nota_Saida::b_GerarTituloClick(TObject*) {
    // 1.
    auto recusa = [](TWinControl* e, const QString& m) {
        // recusa does not come back: Abort raises an exception after the message. The lines after
        // a refusal can therefore count on the value being present.
        MessageDlg(m, mtWarning, mbOKOnly);
        Foca(e);
        Abort();
    };
    if (Inteiro(Edit2) == 0) recusa(Edit2, QStringLiteral("Agente de Vendas deve ser informado!"));
    if (Inteiro(Edit1) == 0) recusa(Edit1, QStringLiteral("Espécie de cobrança deve ser informada!"));
    if (Edit3->Text().trimmed() == QLatin1String("0")) recusa(Edit3, QStringLiteral("Condição de Pagamento deve ser informada!"));
    // 2.
    auto c = Le(sql::CondicaoPorCodigo);
    c->ParamByName(QStringLiteral("condicao")).SetAsString(Edit3->Text().trimmed());
    c->Open();
    // A code typed by hand may not exist. Leaving the edit only looks for a description and
    // refuses nothing, so this is where an unknown code is stopped.
    if (c->IsEmpty()) recusa(Edit3, QStringLiteral("Condição de Pagamento não cadastrada!"));
    // 3. The block commits.
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    auto g = Le(sql::GeraTitulo);
    g->ParamByName(QStringLiteral("sequencial_nota_saida"))
        .SetValue(Nota()->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value());
    g->ParamByName(QStringLiteral("agente")).SetAsFloat(Inteiro(Edit2));
    g->ParamByName(QStringLiteral("especie")).SetAsFloat(Inteiro(Edit1));
    // The block receives the key found above and not the code in Edit3.
    g->ParamByName(QStringLiteral("condicao")).SetValue(c->Fields()[0]->Value());
    // Opened to run the block; no field is read from it, and the new titles are seen through
    // Q_Titulos below.
    g->Open();
    // As the block commits, changes made earlier in a transaction that was open on this connection
    // become permanent with it. CommitPoint is called only if the connection still counts such a
    // transaction as open.
    if (db->InTransaction()) db->CommitPoint();
    // 4.
    Reabre(Q_Titulos, "sequencial_nota_saida", Nota()->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value());
}

// Adds a title (novo) or changes the selected one, through the browse and detail editor that the
// registered factory makes. This method only prepares the row and hides what does not belong to a
// single title; posting or cancelling is up to the editor. The browse lives for this one call.
void TF_Faturamento_Nota_Saida::EditaTitulo(bool novo) {
    const TFabricaTituloReceberNovo& fabrica = FabricaTituloReceberNovo();
    // Tested before anything is opened, so without a registered factory the user gets this message
    // and no title is started.
    if (!fabrica) throw Exception(QStringLiteral("Títulos a receber não disponível nesta versão"));
    TDataSet* nota = Nota();
    std::unique_ptr<TTituloReceberNovo> browse = fabrica(this);
    browse->SetAvulsa(false);
    browse->Q_Empresa->Open();
    TQuery* t = browse->Q_Titulo_Receber;
    if (novo) {
        // The query must be open to take an inserted row. It is not positioned on a title here, as
        // the other branch does, because only the new row matters.
        t->Open();
        t->Insert();
        auto f = [t](const char* c) { return t->FieldByName(QString::fromLatin1(c)); };
        f("codigo_cliente")->SetValue(nota->FieldByName(QStringLiteral("codigo_cliente"))->Value());
        f("origem")->SetAsString(QStringLiteral("F"));
        auto e = Le(sql::EspecieCobranca);
        e->ParamByName(QStringLiteral("id_especie_cobranca")).SetAsFloat(Inteiro(Edit1));
        e->Open();
        // The charge kind in Edit1 supplies three values of the title, read by position: 0 the key
        // of the title's kind, 1 the code of that kind and 2 the code stored in codigo_empenho.
        f("sequencial_especie_titulo")->SetValue(e->Fields()[0]->Value());
        f("codigo_especie")->SetValue(e->Fields()[1]->Value());
        f("codigo_empresa")->SetValue(nota->FieldByName(QStringLiteral("codigo_empresa"))->Value());
        f("codigo_representante")->SetAsFloat(Inteiro(Edit2));
        f("codigo_empenho")->SetValue(e->Fields()[2]->Value());
        f("id_especie_cobranca")->SetAsFloat(Inteiro(Edit1));
        f("data_emissao")->SetValue(nota->FieldByName(QStringLiteral("Data_Emissao"))->Value());
        // 4.
        if (Frigorifico()) {
            f("VALOR")->SetValue(nota->FieldByName(QStringLiteral("VALOR_TOTAL"))->Value());
            TField* contador = Q_Titulos->FindField(QStringLiteral("contador"));
            // The number comes from the contador column of the note's titles, or is 1 when there
            // are no titles or no such column. For note 1234 with a contador of 3, the title is
            // offered as "1234-3".
            const double proximo = Q_Titulos->IsEmpty() || !contador ? 1.0 : contador->AsFloat();
            f("numero_titulo")->SetAsString(nota->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() +
                                            QStringLiteral("-") + FloatToStr(proximo));
        }
        // The editor's control pointers start as null and a factory may leave them so. Each is
        // tested before use, here and below.
        if (browse->Detalhe->AdrockDBRadioGroup1) browse->Detalhe->AdrockDBRadioGroup1->SetEnabled(false);
    } else {
        t->Close();
        // The title is found by company and key together, both from the grid's current row.
        t->ParamByName(QStringLiteral("empresa")).SetValue(Q_Titulos->FieldByName(QStringLiteral("codigo_empresa"))->Value());
        t->ParamByName(QStringLiteral("chave"))
            .SetValue(Q_Titulos->FieldByName(QStringLiteral("Sequencial_Titulo_Receber"))->Value());
        // All three states are asked for, so that the title is not left out because it is settled
        // or overdue.
        for (const char* p : {"aberto", "liquidado", "vencido"}) t->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        t->Open();
        // The editor works on the current row, so the row is already in edit state when the window
        // opens.
        t->Edit();
    }
    // 5.
    if (browse->Detalhe->B_Novo) {
        // The editor was opened for one title, so its ways to start another are taken away. They
        // are disabled as well as hidden, which also covers a shortcut.
        browse->Detalhe->B_Novo->SetVisible(false);
        browse->Detalhe->B_Novo->SetEnabled(false);
    }
    if (browse->Detalhe->Novo1) {
        browse->Detalhe->Novo1->SetVisible(false);
        browse->Detalhe->Novo1->SetEnabled(false);
    }
    browse->Detalhe->ShowModal();
    // The browse and its editor keep globals of their own screens while they live, so they are
    // destroyed before this form takes up its work again, not at the end of the method.
    browse.reset();
    // 6.
    MainTable = Tela()->Q_Nota_Fiscal;
    // The titles are read again after a cancelled edit too, since the result of ShowModal is not
    // looked at.
    Reabre(Q_Titulos, "sequencial_nota_saida", nota->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value());
}

// Adds one title by hand. Only a note that is still being inserted is saved first; one being
// edited is already stored and can be referred to. Unlike in b_GerarTituloClick, the payment
// condition is not asked for, because EditaTitulo does not use it.
void TF_Faturamento_Nota_Saida::b_adicionartituloClick(TObject*) {
    // 1.
    if (Nota()->State() == dsInsert) {
        Grava();
        Altera();
    }
    // 2.
    auto recusa = [](TWinControl* e, const QString& m) {
        MessageDlg(m, mtWarning, mbOKOnly);
        Foca(e);
        Abort();
    };
    if (Inteiro(Edit2) == 0) recusa(Edit2, QStringLiteral("Agente de Vendas deve ser informado!"));
    if (Inteiro(Edit1) == 0) recusa(Edit1, QStringLiteral("Espécie de cobrança deve ser informada!"));
    EditaTitulo(true);
}

// Works on the current row of Q_Titulos, whose company and key choose the title to open.
void TF_Faturamento_Nota_Saida::b_modificartituloClick(TObject*) { EditaTitulo(false); }

void TF_Faturamento_Nota_Saida::Edit3Exit(TObject*) {
    // "0" is the value for "not chosen", so no lookup is made and the label keeps its text.
    if (Edit3->Text() == QLatin1String("0")) return;
    Label27->SetCaption(VarToStr(BuscaValorCampo(QStringLiteral("KALDO_VEN.Condicao_Pagamento"),
                                                 QStringLiteral("Descricao"),
                                                 QStringLiteral("codigo_condicao_pagamento"), Edit3->Text())));
}

// ====================================================================== items and totals

void TF_Faturamento_Nota_Saida::CalculaPesoB() {
    // The item editor's commit calls this for each company, but only METODO_B has weights to
    // recalculate. A null setting becomes an empty text, which is not METODO_B either.
    if (VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))) != QLatin1String("METODO_B")) return;
    auto q = Le(sql::CalculaPesoB);
    q->ParamByName(QStringLiteral("SEQUENCIAL"))
        .SetValue(Nota()->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value());
    // The recalculation happens in the database when the query is opened. Nothing is read from it;
    // ReabreNotasMetodoB later reads the notes again to show the new weights.
    q->Open();
}

// Adds an item in a fixed order. The note is saved first, because the item will carry its key; the
// editor then adds and commits the item; the list is read again under METODO_B; the totals come
// last, since that reading drops pending header values.
void TF_Faturamento_Nota_Saida::B_AdicionaClick(TObject*) {
    TDataSet* nota = Nota();
    // The text is put together before anything changes, so it records the note's total as it was
    // without the new item.
    Log_Kaldo = QStringLiteral("(Inclusão - Itens NF) - Nota Saída: ") +
                nota->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() + QStringLiteral(" - Valor Total: ") +
                nota->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsString() + Usuario();
    GravaLog(QStringLiteral("insert"));
    GravaNotaSeEditando();
    F_Faturamento_Nota_Saida_Item->NovoRegistro(Q_Item_Saida);
    ReabreNotasMetodoB();
    Atualiza_Totais();
}

// Under METODO_B the item editor's commit recalculated the note's weights:
// the list is read again (the note was saved before its items changed).
void TF_Faturamento_Nota_Saida::ReabreNotasMetodoB() {
    if (VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))) != QLatin1String("METODO_B")) return;
    const TDataSetState s = Nota()->State();
    // Pending header values are given up here, or the row could not be replaced by the freshly
    // read one. Atualiza_Totais therefore has to run after this method; totals set before it would
    // be lost.
    if (s == dsEdit || s == dsInsert) Nota()->Cancel();
    Tela()->Ativa_Query(F_Faturamento->Q_Romaneio->FieldByName(QStringLiteral("sequencial_romaneio"))->AsFloat());
}

void TF_Faturamento_Nota_Saida::B_ModificaClick(TObject*) {
    auto campo = [this](const char* c) { return Q_Item_Saida->FieldByName(QString::fromLatin1(c))->AsString(); };
    // The item's values are logged before the editor opens, so this line holds the old ones. The
    // values as posted follow in the line that Q_Item_SaidaAfterPost writes, and the two together
    // show the change.
    Log_Kaldo = QStringLiteral("(Alteração - Itens NF) - ID Item Saida Produto: ") + campo("id_item_saida_produto") +
                QStringLiteral(" - Quantidade: ") + campo("quantidade") + QStringLiteral(" - Peso: ") + campo("peso") +
                QStringLiteral(" - Total: ") + campo("VALOR_TOTAL") + Usuario();
    GravaLog(QStringLiteral("update"));
    F_Faturamento_Nota_Saida_Item->AlteraRegistro(Q_Item_Saida);
    ReabreNotasMetodoB();
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::B_ExcluiClick(TObject*) {
    auto campo = [this](const char* c) { return Q_Item_Saida->FieldByName(QString::fromLatin1(c))->AsString(); };
    // The item's data can only be read before the deletion, which is why the line is marked as
    // "[Antes]" and written even if the user then gives up in the editor.
    Log_Kaldo = QStringLiteral("(Exclusão - Itens NF [Antes]) - ID Item Saida Produto: ") +
                campo("id_item_saida_produto") + QStringLiteral(" - Quantidade: ") + campo("quantidade") +
                QStringLiteral(" - Peso: ") + campo("peso") + QStringLiteral(" - Total: ") + campo("VALOR_TOTAL") +
                Usuario();
    GravaLog(QStringLiteral("delete"));
    // The key is set aside because AfterDelete runs when the row is already gone; reading the
    // field there would give the key of the row that took its place.
    item_saida = Q_Item_Saida->FieldByName(QStringLiteral("id_item_saida_produto"))->AsFloat();
    F_Faturamento_Nota_Saida_Item->ExcluiRegistro(Q_Item_Saida);
    ReabreNotasMetodoB();
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterOpen(TDataSet* d) {
    // Quantities and unit prices show three decimals, totals and discounts two. The leading comma
    // adds a thousands separator.
    Formato(d, "VALOR_UNITARIO", QStringLiteral(",0.000"));
    Formato(d, "QUANTIDADE", QStringLiteral(",0.000"));
    Formato(d, "VALOR_TOTAL", QStringLiteral(",0.00"));
    Formato(d, "DESCONTO", QStringLiteral("0.00"));
    Formato(d, "VALOR_UNITARIO_PAUTA", QStringLiteral("0.000"));
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterInsert(TDataSet* d) {
    auto f = [d](const char* c) { return d->FieldByName(QString::fromLatin1(c)); };
    // The key is drawn on insert, so the row has its identity before the editor shows it; a
    // cancelled item leaves a gap in the sequence.
    f("id_item_saida_produto")->SetAsFloat(ProximoSequencial(QStringLiteral("kaldo_ven.sq_item_saida_produto")));
    f("sequencial_nota_saida")->SetValue(Nota()->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value());
    // The amounts start at 0 and not at null, so that the editor has numbers to begin with.
    f("valor_unitario")->SetAsFloat(0);
    f("quantidade")->SetAsFloat(0);
    f("desconto")->SetAsFloat(0);
    // Under METODO_B an item starts as counted by unit, "U", with a weight of 0. Under the other
    // methods it starts as sold by weight, "P", and peso stays null until it is entered.
    if (VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))) == QLatin1String("METODO_B")) {
        f("peso")->SetAsFloat(0);
        f("tipo_unidade_medida")->SetAsString(QStringLiteral("U"));
        f("descricao_tipo_unidade")->SetAsString(QStringLiteral("Unidade"));
    } else {
        f("tipo_unidade_medida")->SetAsString(QStringLiteral("P"));
        f("descricao_tipo_unidade")->SetAsString(QStringLiteral("Peso"));
    }
}

// Completes an item before it is posted: the product's key from the typed code, the text of the
// unit type, the reference price if it is missing, and the tax data if any of it is missing. The
// first step has to stay first, because the price and tax queries go by the product's key.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost(TDataSet* d) {
    auto f = [d](const char* c) { return d->FieldByName(QString::fromLatin1(c)); };
    // 1.
    f("sequencial_produto")
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.Produto"), QStringLiteral("Sequencial_Produto"),
                                   QStringLiteral("Codigo_Produto"), f("codigo_produto")->Value()));
    // 2.
    f("descricao_tipo_unidade")
        ->SetAsString(f("tipo_unidade_medida")->AsString() == QLatin1String("U") ? QStringLiteral("Unidade")
                                                                                   : QStringLiteral("Peso"));
    // 3.
    if (f("valor_unitario_pauta")->IsNull()) {
        // The price is taken from the table named in the tabela_pauta setting. If there is none, 0
        // is stored; as 0 is not null, the next post keeps it and does not search again.
        auto q = Le(sql::PrecoPauta);
        q->ParamByName(QStringLiteral("sequencial_produto")).SetValue(f("sequencial_produto")->Value());
        q->ParamByName(QStringLiteral("tabela_pauta")).SetValue(BuscaConfiguracao(QStringLiteral("tabela_pauta")));
        q->Open();
        f("valor_unitario_pauta")->SetAsFloat(q->IsEmpty() ? 0.0 : q->Fields()[0]->AsFloat());
    }
    // 4.
    if (!f("codigo_natureza_operacao")->IsNull() && !f("aliquota_icms")->IsNull() && !f("aliquota_reducao")->IsNull())
        return;
    // Reached when at least one of the three tax values is null. All three are then taken from the
    // group together, so that the nature of operation and the rates come from the same source.
    auto g = Le(sql::GrupoIcms);
    g->ParamByName(QStringLiteral("sequencial_produto")).SetValue(f("sequencial_produto")->Value());
    g->ParamByName(QStringLiteral("sequencial_nota_saida"))
        .SetValue(Nota()->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value());
    g->Open();
    if (g->IsEmpty()) {
        MessageDlg(QStringLiteral("Grupo Icms não encontrado para o produto!"), mtInformation, mbOKOnly);
        // Abort in BeforePost stops the post. The row stays in edit state, and the user can choose
        // another product or cancel.
        Abort();
    }
    f("codigo_natureza_operacao")->SetValue(g->Fields()[0]->Value());
    // A null rate is stored as 0. Left null, it would send each later post of the item back
    // through this search.
    f("aliquota_icms")->SetAsFloat(g->Fields()[1]->IsNull() ? 0.0 : g->Fields()[1]->AsFloat());
    f("aliquota_reducao")->SetAsFloat(g->Fields()[2]->IsNull() ? 0.0 : g->Fields()[2]->AsFloat());
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterPost(TDataSet* d) {
    auto campo = [d](const char* c) { return d->FieldByName(QString::fromLatin1(c))->AsString(); };
    // Runs after each post, so a new item gets this line as well, after the "Inclusão" line
    // written by B_AdicionaClick. The fields are read from the row just posted.
    Log_Kaldo = QStringLiteral("(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: ") +
                campo("id_item_saida_produto") + QStringLiteral(" - Quantidade: ") + campo("quantidade") +
                QStringLiteral(" - Peso: ") + campo("peso") + QStringLiteral(" - Total: ") + campo("VALOR_TOTAL") +
                Usuario();
    GravaLog(QStringLiteral("update"));
    // The weight recalculation runs in the item editor's transaction, once
    // the item's write is applied (its OnCommit).
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterDelete(TDataSet*) {
    // Only Frigorifico companies on a load list with distribution have lots to release; in the
    // other cases the deletion needs nothing more.
    if (!Frigorifico() || !Tela()->RomaneioComDistribuicao()) return;
    auto q = Le(sql::LiberaLotes);
    // Uses the key that B_ExcluiClick set aside before deleting. A deletion started in another way
    // would have to fill item_saida first.
    q->ParamByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).SetAsFloat(item_saida);
    q->ExecSQL();
}

// Works out the note's totals from the stored items, taxes and discounts and puts them into the
// header row. The row is left in edit state, so the new values are pending until a later Grava.
// The two MetodoC cases differ in which taxes and freight they add.
void TF_Faturamento_Nota_Saida::Atualiza_Totais() {
    TDataSet* nota = Nota();
    const Variant chave = nota->FieldByName(QStringLiteral("sequencial_nota_saida"))->Value();
    auto imposto = [&](int tipo, const Variant& tributacao) {
        auto q = Le(sql::ImpostoDebitado);
        q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(chave);
        q->ParamByName(QStringLiteral("codigo_tipo_imposto")).SetAsInteger(tipo);
        q->ParamByName(QStringLiteral("codigo_tipo_tributacao")).SetValue(tributacao);
        q->Open();
        // A tax that the note does not have gives no row and counts as 0.
        return q->IsEmpty() ? 0.0 : q->Fields()[0]->AsFloat();
    };
    // 1., 2.
    Q_Totais->Close();
    // Both start at 0 and are filled only where they count. Outside Frigorifico, METODO_D adds the
    // IPI and no freight, and the other methods add the freight and no IPI. With a freight of 100
    // and an IPI of 30, the query receives 0 and 30 under METODO_D, and 100 and 0 under METODO_B.
    double frete = 0, ipi = 0;
    if (!Frigorifico()) {
        Q_Totais->SQL().SetText(textoTotais_);
        if (VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))) == QLatin1String("METODO_D")) {
            ipi = imposto(2, Null());
        } else {
            frete = nota->FieldByName(QStringLiteral("frete"))->AsFloat();
        }
    } else {
        // The text is set before the parameters because ICMS_Substituicao is given only to this
        // one.
        Q_Totais->SQL().SetText(Q_Totais_MetodoC);
        ipi = imposto(2, Null());
        Q_Totais->ParamByName(QStringLiteral("ICMS_Substituicao")).SetAsFloat(imposto(1, 5));
        const Variant fixo = BuscaValorCampo(QStringLiteral("KALDO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("frete_valor_fixo"),
                                             QStringLiteral("sequencial_categoria_pedido"),
                                             nota->FieldByName(QStringLiteral("sequencial_categoria_pedido"))->Value());
        // For a Frigorifico company the freight counts only if the note's category is marked with
        // a fixed freight value; a null mark counts as 0 and leaves it out.
        if (ComoNumero(fixo) == 1) frete = nota->FieldByName(QStringLiteral("frete"))->AsFloat();
    }
    // Set in each case, also at 0, because an earlier run may have left another value and both
    // texts take the freight and the IPI.
    Q_Totais->ParamByName(QStringLiteral("valor_frete")).SetAsFloat(frete);
    Q_Totais->ParamByName(QStringLiteral("Valor_IPI")).SetAsFloat(ipi);
    Q_Totais->ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(chave);
    // 3.
    Q_Totais->Open();
    double volumes = 0;
    {
        // The quantities are added by walking the same query that the grid shows. The bookmark
        // remembers the user's item and DisableControls keeps the grid from scrolling along. Items
        // of 10 and 2.5 give 12.5 volumes; without items the loop does not run and the result is
        // 0.
        TBookmark marca = Q_Item_Saida->GetBookmark();
        Q_Item_Saida->DisableControls();
        for (Q_Item_Saida->First(); !Q_Item_Saida->Eof(); Q_Item_Saida->Next())
            volumes += Q_Item_Saida->FieldByName(QStringLiteral("quantidade"))->AsFloat();
        // The bookmark is tested first, since an empty query has no row to return to.
        if (Q_Item_Saida->BookmarkValid(marca)) Q_Item_Saida->GotoBookmark(marca);
        Q_Item_Saida->EnableControls();
    }
    // 4.
    Reabre(Q_Desconto_Nota, "sequencial_nota_saida", chave);
    // Read together with the discount rows above, so that the grid and the sum on the values tab
    // show the same state.
    Reabre(Q_Total_Desconto, "sequencial_nota_saida", chave);
    // 5.
    EditaNota();
    // The amounts come from the totals query and the volumes from the loop above. They are written
    // last, after all reads have succeeded, so an error on the way leaves the header's old totals
    // in place.
    nota->FieldByName(QStringLiteral("valor_total"))->SetValue(Q_Totais->FieldByName(QStringLiteral("total_nota"))->Value());
    nota->FieldByName(QStringLiteral("total_produtos"))
        ->SetValue(Q_Totais->FieldByName(QStringLiteral("total_produtos"))->Value());
    nota->FieldByName(QStringLiteral("quantidade_volumes"))->SetAsFloat(volumes);
}

} // namespace kaldo
