/*
 * Settles open receivable titles. The user builds a list of open titles by key, number, client,
 * representative, period or bar code, enters a settlement type and posts. b_baixarClick checks the
 * type, the titles and the parameters, then copies the titles into work rows behind
 * Q_Recebimento_Titulo. Types N, D and F go through one dialog and a direct insert; C, B and V
 * open their own screens over the work rows. After each screen the work query gets its base text
 * back and the open list is read again. The handlers share the criterion index, clausula_in_titulo
 * and v_tipo_baixa.
 */
#include "receivables/settlement/U_Recebimento_Titulo.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEditors.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/returns/U_DevolucaoEmAndamento.h"
#include "receivables/settlement/ControlesLiquidacao.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/settlement/U_Recebimento_Titulo_SQL.inc"

#include <algorithm>
#include <memory>

namespace kaldo {

using namespace vcl;
using namespace recebimento_titulo_sql;

TF_Recebimento_Titulo* F_Recebimento_Titulo = nullptr;

using namespace controles_liquidacao;

namespace {

// Returns a closed query without an owner. The caller sets its parameters, opens or executes it,
// and the pointer frees it at the end of the scope.
std::unique_ptr<TQuery> Consulta(const char* texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

double N(TDataSet* d, const char* c) { return F(d, c)->AsFloat(); }

// A key list bound as one array parameter in place of the spliced "IN (...)".
QString Arranjo(const QString& chaves) { return u'{' + chaves + u'}'; }

QString RotuloTipo(const QString& tipo) {
    if (tipo == u"C") return QStringLiteral("Cheque Pré-Datado");
    if (tipo == u"B") return QStringLiteral("Banco");
    if (tipo == u"V") return QStringLiteral("Conversão");
    return QString();
}

// Gives the money columns two decimals. A name the dataset lacks, or a field that is not numeric,
// is skipped, because the cast then gives null; lists with different columns can therefore share
// one call.
void Formata(TDataSet* d, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
}

} // namespace

// Builds the datasets first, then the controls bound to them, then the handlers, and at the end
// saves the query texts that the handlers extend.
TF_Recebimento_Titulo::TF_Recebimento_Titulo(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Recebimento_Titulo"));
    SetCaption(QStringLiteral("Liquidação de Títulos"));
    SetClientWidth(790);
    SetClientHeight(560);

    Q_Local = Make<TQuery>(this, QStringLiteral("Q_Local"));
    Q_Local->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Local->SQL().SetText(QString::fromUtf8(kLocal));
    DS_Local = Make<TDataSource>(this, QStringLiteral("DS_Local"));
    DS_Local->SetDataSet(Q_Local);
    Q_Empresa = Make<TQuery>(this, QStringLiteral("Q_Empresa"));
    Q_Empresa->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Empresa->SQL().SetText(QString::fromUtf8(kEmpresa));
    DS_Empresa = Make<TDataSource>(this, QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);

    Q_Titulo_Aberto = Make<TQuery>(this, QStringLiteral("Q_Titulo_Aberto"));
    Q_Titulo_Aberto->SetDatabaseName(QStringLiteral("Data_Base"));
    // The order clause is kept apart from the base text because the filters are inserted between
    // the two.
    Q_Titulo_Aberto->SQL().SetText(QString::fromUtf8(kTituloAberto) + QString::fromLatin1(kOrdemTituloAberto));
    Q_Titulo_Aberto->AfterOpen = Method(this, &TF_Recebimento_Titulo::Q_Titulo_AbertoAfterOpen);
    DS_Titulo_Aberto = Make<TDataSource>(this, QStringLiteral("DS_Titulo_Aberto"));
    DS_Titulo_Aberto->SetDataSet(Q_Titulo_Aberto);

    Q_Recebimento_Titulo = Make<TQuery>(this, QStringLiteral("Q_Recebimento_Titulo"));
    Q_Recebimento_Titulo->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Recebimento_Titulo->SQL().SetText(QString::fromUtf8(kRecebimentoTitulo));
    // Posts stay in the cache until ApplyUpdates, which InsereLinhaTrabalho calls for each row it
    // adds.
    Q_Recebimento_Titulo->SetCachedUpdates(true);
    Q_Recebimento_Titulo->SetRequestLive(true);
    Upd_Recebimento_Titulo = Make<TUpdateSQL>(this, QStringLiteral("Upd_Recebimento_Titulo"));
    Upd_Recebimento_Titulo->InsertSQL().SetText(QString::fromUtf8(kUpdInsert));
    Upd_Recebimento_Titulo->ModifySQL().SetText(QString::fromUtf8(kUpdModify));
    Upd_Recebimento_Titulo->DeleteSQL().SetText(QString::fromUtf8(kUpdDelete));
    Q_Recebimento_Titulo->SetUpdateObject(Upd_Recebimento_Titulo);
    Q_Recebimento_Titulo->BeforePost = Method(this, &TF_Recebimento_Titulo::Q_Recebimento_TituloBeforePost);
    // The formats are set after each open, when the fields exist.
    Q_Recebimento_Titulo->AfterOpen = [](TDataSet* d) {
        Formata(d, {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR",
                    "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"});
    };
    DS_Recebimento_Titulo = Make<TDataSource>(this, QStringLiteral("DS_Recebimento_Titulo"));
    DS_Recebimento_Titulo->SetDataSet(Q_Recebimento_Titulo);

    Q_Cheque_Pre = Make<TQuery>(this, QStringLiteral("Q_Cheque_Pre"));
    Q_Cheque_Pre->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Cheque_Pre->SQL().SetText(QString::fromUtf8(kChequePre));
    Q_Cheque_Pre->SetCachedUpdates(true);
    Q_Cheque_Pre->SetRequestLive(true);
    UpdateSQL3 = Make<TUpdateSQL>(this, QStringLiteral("UpdateSQL3"));
    UpdateSQL3->InsertSQL().SetText(QString::fromUtf8(kChequeInsert));
    UpdateSQL3->ModifySQL().SetText(QString::fromUtf8(kChequeModify));
    UpdateSQL3->DeleteSQL().SetText(QString::fromUtf8(kChequeDelete));
    Q_Cheque_Pre->SetUpdateObject(UpdateSQL3);
    // These three handlers complete a new cheque: the count before it, its defaults after it is
    // started, and its internal keys before it is posted.
    Q_Cheque_Pre->BeforeInsert = Method(this, &TF_Recebimento_Titulo::Q_Cheque_PreBeforeInsert);
    Q_Cheque_Pre->AfterInsert = Method(this, &TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert);
    Q_Cheque_Pre->BeforePost = Method(this, &TF_Recebimento_Titulo::Q_Cheque_PreBeforePost);
    Q_Cheque_Pre->AfterOpen = [](TDataSet* d) { Formata(d, {"VALOR_BAIXADO", "ACRESCIMO", "DESCONTO", "VALOR"}); };
    DS_Cheque_Pre = Make<TDataSource>(this, QStringLiteral("DS_Cheque_Pre"));
    DS_Cheque_Pre->SetDataSet(Q_Cheque_Pre);

    Q_Movimento = Make<TQuery>(this, QStringLiteral("Q_Movimento"));
    Q_Movimento->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Movimento->SQL().SetText(QString::fromUtf8(kMovimento));
    Q_Movimento->SetCachedUpdates(true);
    Q_Movimento->SetRequestLive(true);
    Upd_Movimento = Make<TUpdateSQL>(this, QStringLiteral("Upd_Movimento"));
    Upd_Movimento->InsertSQL().SetText(QString::fromUtf8(kMovimentoInsert));
    Upd_Movimento->ModifySQL().SetText(QString::fromUtf8(kMovimentoModify));
    Upd_Movimento->DeleteSQL().SetText(QString::fromUtf8(kMovimentoDelete));
    Q_Movimento->SetUpdateObject(Upd_Movimento);
    // A new movement takes the company of the current work row. Without work rows the field stays
    // as it is.
    Q_Movimento->AfterInsert = [this](TDataSet* d) {
        TQuery* w = Q_Recebimento_Titulo;
        if (w->Active() && !w->IsEmpty()) F(d, "CODIGO_EMPRESA")->SetValue(F(w, "CODIGO_EMPRESA")->Value());
    };
    DS_Movimento = Make<TDataSource>(this, QStringLiteral("DS_Movimento"));
    DS_Movimento->SetDataSet(Q_Movimento);

    PageControl1 = Make<TPageControl>(this, this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    TabSheet1 = Make<TTabSheet>(this, PageControl1, QStringLiteral("TabSheet1"));
    TabSheet1->SetCaption(QStringLiteral("Títulos Pendentes"));
    TabSheet2 = Make<TTabSheet>(this, PageControl1, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("Títulos Liquidados"));
    Panel1 = Make<TPanel>(this, TabSheet1, QStringLiteral("Panel1"));
    Panel1->SetAlign(alClient);
    Panel1->SetCaption(QString());

    Label1 = Rotulo(this, Panel1, "Label1", "&Local", {8, 6, 60, 13});
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, Panel1, QStringLiteral("DBLookupComboBox1"), {8, 22, 230, 21});
    DBLookupComboBox1->SetListSource(DS_Local);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    Label7 = Rotulo(this, Panel1, "Label7", "&Empresa", {250, 6, 60, 13});
    DBLookupComboBox3 = Make<TDBLookupComboBox>(this, Panel1, QStringLiteral("DBLookupComboBox3"), {250, 22, 230, 21});
    DBLookupComboBox3->SetListSource(DS_Empresa);
    DBLookupComboBox3->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox3->SetListField(QStringLiteral("DESCRICAO"));
    Label8 = Rotulo(this, Panel1, "Label8", "Data &Base", {492, 6, 70, 13});
    DataBase = Make<TDateEdit>(this, Panel1, QStringLiteral("DataBase"), {492, 22, 100, 21});
    Label3 = Rotulo(this, Panel1, "Label3", "&Critério", {8, 52, 60, 13});
    ComboBox1 = Make<TComboBox>(this, Panel1, QStringLiteral("ComboBox1"), {8, 73, 140, 21});
    // The handlers test these items by index: 0 key, 1 number, 2 client, 3 period, 4 bar code, 5
    // representative. A new item belongs at the end, or each of those tests changes its meaning.
    for (const char* c : {"Chave", "Número Título", "Cliente", "Período", "Código Barras", "Representante"})
        ComboBox1->Items()->Add(QString::fromUtf8(c));
    ComboBox1->SetItemIndex(0);
    // Edit1, Edit4, Edit2 and DateEdit1 share one position; ComboBox1Change shows the one that
    // belongs to the criterion.
    Edit1 = Make<TEdit>(this, Panel1, QStringLiteral("Edit1"), {156, 73, 120, 21});
    Edit4 = Make<TEdit>(this, Panel1, QStringLiteral("Edit4"), {156, 73, 160, 21});
    Edit2 = Make<TEdit>(this, Panel1, QStringLiteral("Edit2"), {156, 73, 70, 21});
    b_cliente = Make<TButton>(this, Panel1, QStringLiteral("b_cliente"), {228, 73, 21, 21});
    b_cliente->SetCaption(QStringLiteral("..."));
    Label2 = Rotulo(this, Panel1, "Label2", "", {256, 76, 300, 13});
    Label6 = Rotulo(this, Panel1, "Label6", "Mês &Vencimento", {156, 101, 90, 13});
    Edit_Mes = Make<TEdit>(this, Panel1, QStringLiteral("Edit_Mes"), {156 + 92, 97, 30, 21});
    DateEdit1 = Make<TDateEdit>(this, Panel1, QStringLiteral("DateEdit1"), {156, 73, 100, 21});
    DateEdit2 = Make<TDateEdit>(this, Panel1, QStringLiteral("DateEdit2"), {264, 73, 100, 21});
    b_executa = Make<TButton>(this, Panel1, QStringLiteral("b_executa"), {461, 73, 90, 23});
    b_executa->SetCaption(QStringLiteral("E&xecuta"));
    DBGrid3 = Make<TDBGrid>(this, Panel1, QStringLiteral("DBGrid3"), {8, 126, 774, 300});
    DBGrid3->SetDataSource(DS_Titulo_Aberto);
    DBGrid3->SetReadOnly(true);
    // Marking several rows is off at first. Edit3Exit adds dgMultiSelect for the types that accept
    // more than one title.
    DBGrid3->SetOptions(TDBGridOptions() << dgTitles << dgIndicator << dgColumnResize << dgColLines << dgRowLines
                                         << dgTabs << dgRowSelect << dgConfirmDelete << dgCancelOnExit);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    for (const Coluna& c : {Coluna{"CODIGO_EMPRESA", "Empresa", 50}, Coluna{"SEQUENCIAL_TITULO_RECEBER", "Chave", 60},
                            Coluna{"CODIGO_ESPECIE", "Espécie", 50}, Coluna{"NUMERO_TITULO", "Número", 80},
                            Coluna{"DESCRICAO", "Favorecido", 180}, Coluna{"DATA_VENCIMENTO", "Vencimento", 75},
                            Coluna{"VALOR", "Valor", 80}, Coluna{"VALOR_ABERTO", "Valor Aberto", 80},
                            Coluna{"VALOR_ATUALIZADO", "Valor Atualizado", 95}}) {
        TColumn* col = DBGrid3->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    Label5 = Rotulo(this, Panel1, "Label5", "T&ipo Baixa", {8, 440, 70, 13});
    Edit3 = Make<TEdit>(this, Panel1, QStringLiteral("Edit3"), {8, 456, 60, 21});
    b_tipobaixa = Make<TButton>(this, Panel1, QStringLiteral("b_tipobaixa"), {70, 456, 21, 21});
    b_tipobaixa->SetCaption(QStringLiteral("..."));
    Label4 = Rotulo(this, Panel1, "Label4", "", {98, 460, 260, 13});
    b_baixar = Make<TButton>(this, Panel1, QStringLiteral("b_baixar"), {500, 454, 90, 25});
    b_baixar->SetCaption(QStringLiteral("&Baixar"));
    b_detalhes = Make<TButton>(this, Panel1, QStringLiteral("b_detalhes"), {596, 454, 90, 25});
    b_detalhes->SetCaption(QStringLiteral("&Detalhes"));

    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    InsereTitulos1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("InsereTitulos1"), QStringLiteral("Insere Títulos"), VK_INSERT);
    ExecutaConsulta1 = NovoItemMenu(this, PopupMenu1, QStringLiteral("ExecutaConsulta1"), QStringLiteral("Executa Consulta"), VK_F9);
    // The menu carries the Insert and F9 shortcuts, so they work from these four edits.
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->SetPopupMenu(PopupMenu1);
    InsereTitulos1->OnClick = Method(this, &TF_Recebimento_Titulo::InsereTitulos1Click);
    ExecutaConsulta1->OnClick = Method(this, &TF_Recebimento_Titulo::ExecutaConsulta1Click);

    ComboBox1->OnChange = Method(this, &TF_Recebimento_Titulo::ComboBox1Change);
    Edit1->OnExit = Method(this, &TF_Recebimento_Titulo::Edit1Exit);
    Edit4->OnExit = Method(this, &TF_Recebimento_Titulo::Edit4Exit);
    Edit2->OnExit = Method(this, &TF_Recebimento_Titulo::Edit2Exit);
    Edit_Mes->OnExit = Method(this, &TF_Recebimento_Titulo::Edit_MesExit);
    Edit3->OnExit = Method(this, &TF_Recebimento_Titulo::Edit3Exit);
    DataBase->OnEnter = Method(this, &TF_Recebimento_Titulo::DataBaseEnter);
    DataBase->OnExit = Method(this, &TF_Recebimento_Titulo::DataBaseExit);
    DBLookupComboBox1->OnExit = Method(this, &TF_Recebimento_Titulo::DBLookupComboBox1Exit);
    // The exit handler also runs when the list closes, so the second combo follows the choice
    // without waiting for the focus to move.
    DBLookupComboBox1->OnCloseUp = Method(this, &TF_Recebimento_Titulo::DBLookupComboBox1Exit);
    b_cliente->OnClick = Method(this, &TF_Recebimento_Titulo::b_clienteClick);
    b_tipobaixa->OnClick = Method(this, &TF_Recebimento_Titulo::b_tipobaixaClick);
    b_executa->OnClick = Method(this, &TF_Recebimento_Titulo::b_executaClick);
    b_baixar->OnClick = Method(this, &TF_Recebimento_Titulo::b_baixarClick);
    b_detalhes->OnClick = Method(this, &TF_Recebimento_Titulo::b_detalhesClick);
    // A double click respects the state of the button, which is off while the list is empty.
    DBGrid3->OnDblClick = [this](TObject* s) {
        if (b_detalhes->Enabled()) b_detalhesClick(s);
    };
    Edit2->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3) b_cliente->Click();
    };
    Edit3->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3) b_tipobaixa->Click();
    };
    // The font colour has to be set before DefaultDrawColumnCell, which paints the text with it.
    DBGrid3->OnDrawColumnCell = [this](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState s) {
        // Marked rows and the focused selection come with gdSelected.
        if (s.Contains(gdSelected))
            DBGrid3->Canvas()->Font()->SetColor(clWhite);
        DBGrid3->DefaultDrawColumnCell(r, col, c, s);
    };
    // DBGrid1 and DBGrid2 have not been created before this call, and the loop below assigns
    // handlers to them, so the order matters.
    CriaAbaLiquidados();
    // DBGrid2 sorts whichever line list it shows.
    for (TDBGrid* g : {DBGrid1, DBGrid2, DBGrid3})
        g->OnTitleClick = [g](TColumn* c) { OrdenaGridPorColuna(*g, c); };
    OnShow = Method(this, &TF_Recebimento_Titulo::FormShow);

    // A. The design texts, and this session's work rows emptied (the
    // original dropped and created a table shared by every session of the
    // database user).
    sql_anterior_titulo = QString::fromUtf8(kTituloAberto);
    sql_anterior_cheque = Q_Cheque_Pre->SQL().Text();
    sql_anterior = Q_Recebimento_Titulo->SQL().Text();
    Consulta(kLimpaTrabalho)->ExecSQL();
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo() {
    // Another instance's pointer is left alone.
    if (F_Recebimento_Titulo == this) F_Recebimento_Titulo = nullptr;
}

// The row of Q_Local decides while that query is open and has rows; the key of the combo is only
// the fallback. Code that presets the combo must therefore move the query as well.
double TF_Recebimento_Titulo::EmpresaLocal() {
    return Q_Local->Active() && !Q_Local->IsEmpty() ? N(Q_Local, "CODIGO_EMPRESA") : DBLookupComboBox1->KeyValue().toDouble();
}

// In return mode the company comes from the current title of the open list, so the result follows
// the grid's cursor and is 0 while the list is closed or empty. Read it before closing the list if
// the value is needed afterwards.
double TF_Recebimento_Titulo::EmpresaConsulta() {
    if (!devolucao) return EmpresaLocal();
    return Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty() ? N(Q_Titulo_Aberto, "CODIGO_EMPRESA_LOCAL") : 0;
}

// Switches the form to settling a customer's return. It must run before the form is shown, because
// FormShow tests the devolucao flag and then runs the query for the client set here.
void TF_Recebimento_Titulo::PreparaDevolucao(const TDevolucaoEmAndamento& d) {
    devolucao = true;
    // Kept for InsereLinhaTrabalho, which writes zero amounts for a full return settled directly.
    devolucao_integral = DevolucaoIntegral(d);
    Q_Local->Close();
    // Q_Local takes the text of Q_Empresa, so both combos offer the same rows.
    Q_Local->SQL().SetText(Q_Empresa->SQL().Text());
    Q_Local->Open();
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(Variant(0));
    DBLookupComboBox3->SetKeyValue(Variant(0));
    DataBase->SetDate(Date());
    ComboBox1->SetItemIndex(2);
    // Setting ItemIndex does not fire OnChange, so the handler is called directly. It also clears
    // Edit2 and Label2, which is why the client is filled in only afterwards.
    ComboBox1Change(ComboBox1);
    Edit2->SetText(QString::number(d.Cliente(), 'f', 0));
    Label2->SetCaption(BuscaValorCampo(QStringLiteral("KALDO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                       QStringLiteral("CODIGO_CLIENTE"), Variant(d.Cliente()))
                           .toString());
    // The return fixes the client, the companies and the date, so the user cannot change the
    // search.
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBLookupComboBox1, DBLookupComboBox3, DataBase, ComboBox1,
                                                              Edit2, Edit_Mes, b_cliente})
        c->SetEnabled(false);
}

void TF_Recebimento_Titulo::FormShow(TObject* Sender) {
    // B.1
    TF_Single_Form::FormShow(Sender);
    PageControl1->SetActivePage(TabSheet1);
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    // B.2
    if (devolucao) {
        // The criterion is already set in return mode, so the list is read at once.
        b_executaClick(b_executa);
    } else {
        Q_Local->Open();
        DBLookupComboBox1->SetKeyValue(EmpresaAtual());
        // EmpresaLocal reads the current row of Q_Local and not the combo, so the query is moved
        // to the current company as well.
        if (!VarIsNull(EmpresaAtual())) Q_Local->Locate(QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual());
        DBLookupComboBox3->SetKeyValue(Variant(0));
        DataBase->SetDate(Date());
        ComboBox1->SetItemIndex(0);
        // Criterion 0 uses only Edit1, which is shown again below.
        for (TControl* c : std::initializer_list<TControl*>{DateEdit1, DateEdit2, b_executa, Label2, Edit2, Edit_Mes, Label6,
                                                            Edit4, b_cliente})
            c->SetVisible(false);
        Edit1->SetVisible(true);
        // Details wait for a list with rows, and settling waits for a valid type in Edit3.
        b_detalhes->SetEnabled(false);
        b_baixar->SetEnabled(false);
    }
    // B.3
    auto q = Consulta(kPermiteCancelar);
    q->Open();
    // The first column of the first row decides; no row counts as 0.
    permite_cancelar = q->IsEmpty() ? 0 : q->Fields()[0]->AsInteger();
    // B.4
    if (!devolucao && DataBase->CanFocus()) SetActiveControl(DataBase);
    B_Imprime->SetVisible(false);
}

// Changing the criterion discards the collected keys and closes the list, so titles found under
// two criteria never mix. All search controls are hidden and then only those of the new criterion
// are shown.
void TF_Recebimento_Titulo::ComboBox1Change(TObject*) {
    clausula_in_titulo.clear();
    Q_Titulo_Aberto->Close();
    b_detalhes->SetEnabled(false);
    const int c = ComboBox1->ItemIndex();
    const std::initializer_list<TControl*> todos{Edit1,  Edit4,   DateEdit1, DateEdit2, b_executa,
                                                 Label2, Edit2,   b_cliente, Label6,    Edit_Mes};
    for (TControl* x : todos) x->SetVisible(false);
    if (c == 0) {
        Edit1->SetText(QString());
        Edit1->SetVisible(true);
    } else if (c == 1 || c == 4) {
        Edit4->SetText(QString());
        Edit4->SetVisible(true);
    } else if (c == 3) {
        DateEdit1->Clear();
        DateEdit2->Clear();
        DateEdit1->SetVisible(true);
        DateEdit2->SetVisible(true);
        // The button stands beside the two dates for a period, and is moved to the row of the
        // month field for a client or a representative.
        b_executa->SetLeft(461);
        b_executa->SetTop(73);
        b_executa->SetVisible(true);
    } else if (c == 2 || c == 5) {
        b_executa->SetLeft(238);
        b_executa->SetTop(97);
        Label2->SetTop(76);
        Label2->SetCaption(QString());
        Edit2->SetTop(73);
        // The code and the name are cleared because client and representative share these
        // controls, and a code of one means nothing for the other.
        Edit2->SetText(QString());
        b_cliente->SetTop(73);
        Label6->SetCaption(QStringLiteral("Mês &Vencimento"));
        for (TControl* x : std::initializer_list<TControl*>{b_executa, Label2, Edit2, b_cliente, Label6, Edit_Mes})
            x->SetVisible(true);
    }
}

// Reads the list again for the collected keys. The keys "10,25" are bound as the array "{10,25}"
// and compared with = ANY. Both callers add a key first, so the array is not empty here. The text
// is built from the saved base each time, so earlier filters do not pile up.
void TF_Recebimento_Titulo::ReconstroiLista(double empresaConsulta) {
    Q_Titulo_Aberto->Close();
    Q_Titulo_Aberto->SQL().SetText(sql_anterior_titulo + QStringLiteral("AND SEQUENCIAL_TITULO_RECEBER = ANY(:chaves)\n") +
                                   QString::fromLatin1(kOrdemTituloAberto));
    Q_Titulo_Aberto->ParamByName(QStringLiteral("chaves")).SetAsString(Arranjo(clausula_in_titulo));
    // The values are set after the text, since the parameters belong to the text in use.
    Q_Titulo_Aberto->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
    Q_Titulo_Aberto->ParamByName(QStringLiteral("LOCAL")).SetAsFloat(empresaConsulta);
    Q_Titulo_Aberto->ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataBase->Date());
    Q_Titulo_Aberto->Open();
}

// Adds the title with the typed key to the list. Text that is empty, not a number or 0 returns
// without a message, so passing through the field does nothing.
void TF_Recebimento_Titulo::Edit1Exit(TObject*) {
    const QString texto = Edit1->Text().trimmed();
    bool ok = false;
    const double chave = texto.toDouble(&ok);
    if (!ok || chave == 0) return;
    // Taken before the list is rebuilt, because in return mode it is read from the open list and
    // would be 0 once that is closed.
    const double local = EmpresaConsulta();
    auto q = Consulta(kPorChave);
    q->ParamByName(QStringLiteral("chave")).SetAsFloat(chave);
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
    q->ParamByName(QStringLiteral("local")).SetAsFloat(local);
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !"), mtError, TMsgDlgButtons() << mbOK);
        if (Edit1->CanFocus()) SetActiveControl(Edit1);
        // Abort ends the handler by a silent exception, so the collected keys and the list stay as
        // they were.
        Abort();
    }
    // Keys are joined by commas: "10" followed by 25 gives "10,25". A key entered twice does no
    // harm, since = ANY matches the title once.
    if (!clausula_in_titulo.isEmpty()) clausula_in_titulo += u',';
    clausula_in_titulo += QString::number(q->Fields()[0]->AsFloat(), 'f', 0);
    ReconstroiLista(local);
    // An empty field lets the next key be typed, and leaving it now returns at the first check
    // without adding the title again.
    Edit1->SetText(QString());
    if (Edit1->CanFocus()) SetActiveControl(Edit1);
}

// Does for the text criteria what Edit1Exit does for the key: finds one title, adds its key and
// rebuilds the list. The text is not converted to a number, so letters and leading zeros count.
void TF_Recebimento_Titulo::Edit4Exit(TObject*) {
    const QString texto = Edit4->Text().trimmed();
    if (texto.isEmpty()) return;
    // Item 4 searches with kPorNumeroBanco and item 1 with kPorNumero; the message differs
    // accordingly.
    const bool banco = ComboBox1->ItemIndex() == 4;
    const double local = EmpresaConsulta();
    auto q = Consulta(banco ? kPorNumeroBanco : kPorNumero);
    q->ParamByName(QStringLiteral("numero")).SetAsString(texto);
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
    q->ParamByName(QStringLiteral("local")).SetAsFloat(local);
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(banco ? QStringLiteral("Título receber inexistente nesta empresa!")
                         : QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!"),
                   mtError, TMsgDlgButtons() << mbOK);
        if (Edit4->CanFocus()) SetActiveControl(Edit4);
        Abort();
    }
    if (!clausula_in_titulo.isEmpty()) clausula_in_titulo += u',';
    clausula_in_titulo += QString::number(q->Fields()[0]->AsFloat(), 'f', 0);
    ReconstroiLista(local);
    Edit4->SetText(QString());
    if (Edit4->CanFocus()) SetActiveControl(Edit4);
}

// Shows the name for the typed code, from the clients for item 2 and otherwise from the
// representatives. A code that is not a number or is not found leaves the name empty and gives no
// message.
void TF_Recebimento_Titulo::Edit2Exit(TObject*) {
    const bool cliente = ComboBox1->ItemIndex() == 2;
    bool ok = false;
    const double codigo = Edit2->Text().trimmed().toDouble(&ok);
    const Variant v = ok ? BuscaValorCampo(cliente ? QStringLiteral("KALDO_FIN.CLIENTE") : QStringLiteral("KALDO_FIN.REPRESENTANTE"),
                                           QStringLiteral("RAZAO_SOCIAL"),
                                           cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE"),
                                           Variant(codigo))
                         : Null();
    Label2->SetCaption(VarIsNull(v) ? QString() : v.toString());
}

// The month is the last field of its group, so leaving it runs the search.
void TF_Recebimento_Titulo::Edit_MesExit(TObject*) { b_executa->Click(); }

void TF_Recebimento_Titulo::b_clienteClick(TObject*) {
    if (Edit2->CanFocus()) SetActiveControl(Edit2);
    if (!F_PesquisaGlobal2) return;
    const QString sql = QString::fromUtf8(ComboBox1->ItemIndex() == 5 ? kPesquisaRepresentante : kPesquisaCliente);
    TQuery* q = F_PesquisaGlobal2->Query;
    q->Close();
    q->SQL().SetText(sql);
    const Variant v = F_PesquisaGlobal2->Open(sql, 2, 1, 3, pgWordSearch);
    // A cancelled search returns null and leaves the typed code as it was.
    if (VarIsNull(v)) return;
    Edit2->SetText(QString::number(v.toDouble(), 'f', 0));
    // Setting the text does not fire OnExit, so the name is looked up by a direct call.
    Edit2Exit(Edit2);
}

// Builds and opens the list for a period, a client or a representative. Posting refreshes go
// through Reativa_Sql instead, which reuses what is set here.
void TF_Recebimento_Titulo::b_executaClick(TObject*) {
    // D.1
    Q_Titulo_Aberto->Close();
    // In return mode, while F_DevolucaoMercadoria exists, it supplies the base text. The filters
    // added below must therefore suit either text.
    QString texto = devolucao && F_DevolucaoMercadoria ? F_DevolucaoMercadoria->SqlTitulosAbertosLiquidacao()
                                                        : sql_anterior_titulo;
    // The clauses are appended directly, so without a line break the first one could run into the
    // last word of the base text.
    if (!texto.endsWith(u'\n')) texto += u'\n';
    const int c = ComboBox1->ItemIndex();
    if (c != 2 && c != 5) {
        // D.2 Only an end before the start is refused: an empty edit reads 0, so
        // the refresh after a posting under another criterion still runs.
        if (DateEdit2->Date() < DateEdit1->Date()) {
            MessageDlg(QStringLiteral("Data Inicial não pode ser maior que Data Final !"), mtError, TMsgDlgButtons() << mbOK);
            DateEdit1->Clear();
            if (DateEdit1->CanFocus()) SetActiveControl(DateEdit1);
            Abort();
        }
        // BETWEEN includes both ends, so titles due on the first or the last day are listed.
        Q_Titulo_Aberto->SQL().SetText(texto + QStringLiteral(" AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) \n") +
                                       QString::fromLatin1(kOrdemTituloAberto));
        Q_Titulo_Aberto->ParamByName(QStringLiteral("INICIAL")).SetAsDateTime(DateEdit1->Date());
        Q_Titulo_Aberto->ParamByName(QStringLiteral("FINAL")).SetAsDateTime(DateEdit2->Date());
        Q_Titulo_Aberto->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
        Q_Titulo_Aberto->ParamByName(QStringLiteral("LOCAL")).SetAsFloat(EmpresaLocal());
        Q_Titulo_Aberto->ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataBase->Date());
        Q_Titulo_Aberto->Open();
    } else {
        // D.3
        bool ok = false;
        const double codigo = Edit2->Text().trimmed().toDouble(&ok);
        // Without a valid code the query stays closed and no message appears, as it was closed at
        // the top.
        if (ok && codigo != 0) {
            texto += c == 2 ? QStringLiteral("AND CODIGO_CLIENTE = :codigo \n") : QStringLiteral("AND CODIGO_REPRESENTANTE = :codigo \n");
            // The month is compared across all years. "3" is padded to "03" and lists the titles
            // due in March; an empty field gives "00", which compares the column with itself and
            // so keeps all months.
            texto += QStringLiteral("AND TO_CHAR(Data_Vencimento, 'MM') = CASE WHEN :MES = '00' THEN TO_CHAR(Data_Vencimento, 'MM') "
                                    "ELSE :MES END \n");
            Q_Titulo_Aberto->SQL().SetText(texto + QString::fromLatin1(kOrdemTituloAberto));
            Q_Titulo_Aberto->ParamByName(QStringLiteral("codigo")).SetAsFloat(codigo);
            Q_Titulo_Aberto->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
            // EmpresaLocal is used because the list has just been closed: in return mode
            // EmpresaConsulta would find no title and give 0.
            Q_Titulo_Aberto->ParamByName(QStringLiteral("LOCAL")).SetAsFloat(EmpresaLocal());
            Q_Titulo_Aberto->ParamByName(QStringLiteral("MES"))
                .SetAsString(FormatFloat(QStringLiteral("00"), Edit_Mes->Text().trimmed().toDouble()));
            Q_Titulo_Aberto->ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataBase->Date());
            Q_Titulo_Aberto->Open();
        }
    }
    // D.4
    PageControl1->SetActivePage(TabSheet1);
}

void TF_Recebimento_Titulo::ExecutaConsulta1Click(TObject*) {
    // The button is visible only for a period, a client or a representative, so the shortcut has
    // no effect under the other criteria.
    if (b_executa->Visible() && b_executa->Enabled()) b_executa->Click();
}

// Adds the typed title while the focus stays in the field, by running the same handler that
// leaving it would. Items 1 and 4 use Edit4; the rest go to Edit1.
void TF_Recebimento_Titulo::InsereTitulos1Click(TObject*) {
    if (ComboBox1->ItemIndex() == 1 || ComboBox1->ItemIndex() == 4) {
        Edit4Exit(Edit4);
        return;
    }
    Edit1Exit(Edit1);
    if (Edit1->CanFocus()) SetActiveControl(Edit1);
}

void TF_Recebimento_Titulo::AjustaDetalhes() {
    b_detalhes->SetEnabled(Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty());
}

// Each open of the list passes through here, whichever handler started it, so formats and the
// details button need no care elsewhere.
void TF_Recebimento_Titulo::Q_Titulo_AbertoAfterOpen(TDataSet* d) {
    Formata(d, {"VALOR", "VALOR_RECEBIDO", "VALOR_ABERTO", "VALOR_ATUALIZADO", "ACRESCIMO1", "DESCONTO1"});
    AjustaDetalhes();
}

// Reads the open list again, after a settlement or a change of date. Except for a period, the
// query keeps its text and parameters and is opened only if it was open before or if keys were
// collected, so an untouched screen stays empty.
void TF_Recebimento_Titulo::Reativa_Sql() {
    if (ComboBox1->ItemIndex() != 3) {
        if (Q_Titulo_Aberto->SQL().Text().trimmed().isEmpty()) return;
        const bool estava = Q_Titulo_Aberto->Active();
        Q_Titulo_Aberto->Close();
        if (estava || !clausula_in_titulo.isEmpty()) Q_Titulo_Aberto->Open();
        return;
    }
    Q_Titulo_Aberto->Close();
    // For a period the text is rebuilt from the base and the dates are read again from the edits.
    Q_Titulo_Aberto->SQL().SetText(sql_anterior_titulo + QStringLiteral(" AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) \n") +
                                   QString::fromLatin1(kOrdemTituloAberto));
    Q_Titulo_Aberto->ParamByName(QStringLiteral("INICIAL")).SetAsDateTime(DateEdit1->Date());
    Q_Titulo_Aberto->ParamByName(QStringLiteral("FINAL")).SetAsDateTime(DateEdit2->Date());
    Q_Titulo_Aberto->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
    Q_Titulo_Aberto->ParamByName(QStringLiteral("LOCAL")).SetAsFloat(EmpresaConsulta());
    Q_Titulo_Aberto->ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataBase->Date());
    Q_Titulo_Aberto->Open();
    // AfterOpen has already set the button by the content of the list; here the first tab must
    // also be the active one.
    b_detalhes->SetEnabled(PageControl1->ActivePage() == TabSheet1 && !Q_Titulo_Aberto->IsEmpty());
}

// Remembers the date on entry, 0 for an empty edit, so that the exit can tell whether it changed.
void TF_Recebimento_Titulo::DataBaseEnter(TObject*) { v_data_base = DataBase->IsEmpty() ? 0 : DataBase->Date(); }

void TF_Recebimento_Titulo::DataBaseExit(TObject*) {
    // An empty or unchanged date costs no new query.
    if (DataBase->IsEmpty() || DataBase->Date() == v_data_base) return;
    // The parameter may be missing from the current text. Where it exists it must be set here,
    // because Reativa_Sql reuses the old parameters except for a period.
    if (Q_Titulo_Aberto->Params().FindParam(QStringLiteral("DATA_BASE")))
        Q_Titulo_Aberto->ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataBase->Date());
    Reativa_Sql();
}

// Copies the chosen company to the second combo, unless the focus has gone to one of the date
// fields. The current row of Q_Local supplies the value.
void TF_Recebimento_Titulo::DBLookupComboBox1Exit(TObject*) {
    TWinControl* a = ActiveControl();
    if (a == AdrockDateTimeEdit1 || a == AdrockDateTimeEdit2 || a == DateEdit1 || a == DateEdit2 || a == DataBase) return;
    DBLookupComboBox3->SetKeyValue(Variant(EmpresaLocal()));
}

// Checks the typed settlement type, shows its description, keeps its kind in v_tipo_baixa and sets
// whether the grid can mark several titles. b_baixarClick calls it again before posting, so its
// Abort also stops a posting.
void TF_Recebimento_Titulo::Edit3Exit(TObject*) {
    // F.
    bool ok = false;
    const double codigo = Edit3->Text().trimmed().toDouble(&ok);
    if (!ok || codigo == 0) {
        b_baixar->SetEnabled(false);
        return;
    }
    auto q = Consulta(kTipoBaixa);
    q->ParamByName(QStringLiteral("codigo")).SetAsFloat(codigo);
    q->Open();
    if (q->IsEmpty()) {
        Label4->SetCaption(QString());
        // The kind is emptied together with the label, so an unknown code does not leave the
        // previous kind in force.
        v_tipo_baixa.clear();
        b_baixar->SetEnabled(false);
        Abort();
    }
    Label4->SetCaption(q->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    v_tipo_baixa = q->FieldByName(QStringLiteral("TIPO"))->AsString();
    TDBGridOptions o = DBGrid3->Options();
    // These kinds settle one title at a time, the current one, so marking is switched off.
    if (v_tipo_baixa == u"N" || v_tipo_baixa == u"D" || v_tipo_baixa == u"F") {
        DBGrid3->SetOptions(o >> dgMultiSelect);
        b_baixar->SetEnabled(true);
    } else if (v_tipo_baixa == u"B" || v_tipo_baixa == u"C" || v_tipo_baixa == u"V") {
        // These kinds gather several titles into one bank movement, cheque screen or conversion,
        // so marking is switched on.
        DBGrid3->SetOptions(o << dgMultiSelect);
        b_baixar->SetEnabled(true);
    } else {
        MessageDlg(QStringLiteral("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                                  "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'."),
                   mtInformation, TMsgDlgButtons() << mbOK);
        b_baixar->SetEnabled(false);
        if (Edit3->CanFocus()) SetActiveControl(Edit3);
        Abort();
    }
}

void TF_Recebimento_Titulo::b_tipobaixaClick(TObject*) {
    if (Edit3->CanFocus()) SetActiveControl(Edit3);
    if (!F_PesquisaGlobal) return;
    TQuery* q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL().SetText(QString::fromUtf8(kPesquisaTipoBaixa));
    // The search returns the column chosen here, and the code below reads it as the settlement
    // type's number.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    if (VarIsNull(v)) return;
    Edit3->SetText(QString::number(v.toDouble(), 'f', 0));
    // Validates the chosen code at once, since setting the text does not fire OnExit.
    Edit3Exit(Edit3);
}

// Fills the internal code of each of the four accounts from its typed number before the row is
// posted. An empty number, "0" or one not found for the company stores null, so a code left from
// an earlier number does not survive.
void TF_Recebimento_Titulo::Q_Recebimento_TituloBeforePost(TDataSet* d) {
    // K.
    const double empresa = EmpresaConsulta();
    // Each pair gives the field with the number first and the field that receives the code second.
    const std::pair<const char*, const char*> pares[] = {{"CONTA_CA1", "CONTA_ACRESCIMO1"},
                                                         {"CONTA_CA2", "CONTA_ACRESCIMO2"},
                                                         {"CONTA_CD1", "CONTA_DESCONTO1"},
                                                         {"CONTA_CD2", "CONTA_DESCONTO2"}};
    for (const auto& [numero, codigo] : pares) {
        const QString conta = F(d, numero)->AsString().trimmed();
        Variant v = Null();
        if (!conta.isEmpty() && conta != u"0") {
            auto q = Consulta(kCodigoConta);
            q->ParamByName(QStringLiteral("conta")).SetAsString(conta);
            q->ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
            q->Open();
            if (!q->IsEmpty()) v = q->Fields()[0]->Value();
        }
        F(d, codigo)->SetValue(v);
    }
}

// Adds one work row for the current title of Q_Titulo_Aberto, so the caller must have moved to it.
// contas holds four numbers in the order of numeros, and p is the row of financial parameters.
// direta marks the settlement of a single title through the dialog.
void TF_Recebimento_Titulo::InsereLinhaTrabalho(const QStringList& contas, TDataSet* p, bool direta) {
    // H.
    TDataSet* t = Q_Titulo_Aberto;
    TQuery* w = Q_Recebimento_Titulo;
    w->Append();
    F(w, "SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(N(t, "SEQUENCIAL_TITULO_RECEBER"));
    // BaixaVarios reopens the work rows with SEQUENCIAL_MOVIMENTO_BANCARIO = 1, so a row without
    // this value would be missing from the screens.
    F(w, "SEQUENCIAL_MOVIMENTO_BANCARIO")->SetAsFloat(1);
    F(w, "SEQUENCIAL_CHEQUE_PRE")->SetAsFloat(1);
    const char* numeros[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    // A full return settled directly starts with zero amounts and no accounts; a partial one takes
    // the usual branch.
    if (direta && devolucao_integral) {
        F(w, "VALOR_LIQUIDO")->SetAsFloat(0);
        F(w, "VALOR_BRUTO")->SetAsFloat(0);
        for (const char* c : numeros) F(w, c)->Clear();
        for (const char* c : {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"}) F(w, c)->SetAsFloat(0);
    } else {
        // The net value starts as the updated value of the title and the gross as its open value.
        F(w, "VALOR_LIQUIDO")->SetAsFloat(N(t, "VALOR_ATUALIZADO"));
        F(w, "VALOR_BRUTO")->SetAsFloat(N(t, "VALOR_ABERTO"));
        for (int i = 0; i < 4; ++i) {
            // A missing account is stored as null and not as an empty string.
            if (contas[i].isEmpty()) F(w, numeros[i])->Clear();
            else F(w, numeros[i])->SetAsString(contas[i]);
        }
        double a1 = 0, a2 = 0, d1 = 0, d2 = 0;
        // Fine and interest count only for an overdue title, and the parameters send each to
        // addition 1 or 2. With a fine of 2.00 and interest of 0.50, both flagged for addition 1,
        // a1 is 2.50 and a2 stays 0.
        if (N(t, "DIAS_ATRASO") > 0) {
            if (N(p, "REC_ACRESCIMO1_MULTA") == 1) a1 += N(t, "VALOR_MULTA");
            if (N(p, "REC_ACRESCIMO1_MORA") == 1) a1 += N(t, "VALOR_MORA");
            if (N(p, "REC_ACRESCIMO2_MULTA") == 1) a2 += N(t, "VALOR_MULTA");
            if (N(p, "REC_ACRESCIMO2_MORA") == 1) a2 += N(t, "VALOR_MORA");
        }
        TField* dataDesconto = F(t, "DATA_DESCONTO");
        // The discount holds up to and including its limit date, measured against the base date of
        // the screen and not against today. A title without a limit date gets none.
        if (!dataDesconto->IsNull() && static_cast<double>(DataBase->Date()) <= static_cast<double>(dataDesconto->AsDateTime())) {
            // DESCONTO is a percentage of the gross value: 5 on 200.00 gives 10.00.
            const double desconto = N(w, "VALOR_BRUTO") * N(t, "DESCONTO") / 100;
            if (N(p, "REC_DESCONTO1_DESCONTO_ATE") == 1) d1 += desconto;
            if (N(p, "REC_DESCONTO2_DESCONTO_ATE") == 1) d2 += desconto;
        }
        // The rebate is an amount and does not depend on a date, so it is added to whatever
        // discount was found above.
        if (N(p, "REC_DESCONTO1_ABATIMENTO") == 1) d1 += N(t, "ABATIMENTO");
        if (N(p, "REC_DESCONTO2_ABATIMENTO") == 1) d2 += N(t, "ABATIMENTO");
        F(w, "ACRESCIMO1")->SetAsFloat(a1);
        F(w, "ACRESCIMO2")->SetAsFloat(a2);
        F(w, "DESCONTO1")->SetAsFloat(d1);
        F(w, "DESCONTO2")->SetAsFloat(d2);
    }
    // H.7
    F(w, "CODIGO_TIPO_BAIXA")->SetAsFloat(Edit3->Text().trimmed().toDouble());
    F(w, "DATA")->SetAsDateTime(DataBase->Date());
    // Post fires Q_Recebimento_TituloBeforePost, which turns the account numbers set above into
    // codes, so these must be complete by now.
    w->Post();
    // The applied rows leave the cache in both modes: a second apply would
    // write them again.
    w->ApplyUpdates();
    w->CommitUpdates();
}

// Opens the work rows of the given titles only. condicao is appended to the saved text, so it
// starts with AND and must contain :chaves. An empty list binds "{}", which matches no row.
void TF_Recebimento_Titulo::AbreTrabalho(const QString& condicao, const QStringList& chaves) {
    TQuery* w = Q_Recebimento_Titulo;
    w->Close();
    w->SQL().SetText(sql_anterior + condicao);
    w->ParamByName(QStringLiteral("chaves")).SetAsString(Arranjo(chaves.join(u',')));
    w->Open();
}

// Restores the work query and the open list when its scope ends, by return or by exception. Errors
// are swallowed because an exception leaving a destructor, above all while another one is passing,
// would end the program.
TF_Recebimento_Titulo::VoltaTrabalho::~VoltaTrabalho() {
    try {
        f->VoltaTextoTrabalho();
        f->Reativa_Sql();
    } catch (...) {
    }
}

// Removes the filter that AbreTrabalho added and leaves the query closed; the next posting opens
// it again.
void TF_Recebimento_Titulo::VoltaTextoTrabalho() {
    Q_Recebimento_Titulo->Close();
    Q_Recebimento_Titulo->SQL().Clear();
    Q_Recebimento_Titulo->SQL().SetText(sql_anterior);
}

// Runs the checks of a posting in order and then hands over to BaixaDireta or BaixaVarios. Each
// refusal shows a message and aborts before a work row is written.
void TF_Recebimento_Titulo::b_baixarClick(TObject*) {
    // G.1
    if (Edit3->Text().trimmed().toDouble() == 0) {
        MessageDlg(QStringLiteral("Tipo de baixa inválida !"), mtInformation, TMsgDlgButtons() << mbOK);
        b_baixar->SetEnabled(false);
        if (Edit3->CanFocus()) SetActiveControl(Edit3);
        Abort();
    }
    // G.2
    Edit3Exit(Edit3);
    if (!Q_Titulo_Aberto->Active() || Q_Titulo_Aberto->IsEmpty()) return;
    // G.3 This session's rows only.
    Consulta(kLimpaTrabalho)->ExecSQL();
    // G.4 Only marked rows go in: kinds of one title turn marking off, so
    // their collection-species check sees no title.
    const bool direta = v_tipo_baixa == u"N" || v_tipo_baixa == u"F" || v_tipo_baixa == u"D";
    // List 1 is emptied for all kinds, so the check below never sees titles from an earlier
    // attempt.
    LimpaClausulaIn(1);
    if (!direta) {
        TBookmarkList* marcas = DBGrid3->SelectedRows();
        // The cursor is put back on this row after the loop, because a posting without marked rows
        // settles the current title.
        const TBookmark atual = Q_Titulo_Aberto->GetBookmark();
        for (int i = 0; i < marcas->Count(); ++i) {
            TPeekScope p(*Q_Titulo_Aberto, Q_Titulo_Aberto->BookmarkRow(marcas->Items(i)));
            InsereClausulaIn(1, Variant(N(Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER")));
        }
        Q_Titulo_Aberto->GotoBookmark(atual);
    }
    // G.5
    {
        auto q = Consulta(kEspecieBarrada);
        q->ParamByName(QStringLiteral("codigo")).SetAsFloat(Edit3->Text().trimmed().toDouble());
        q->Open();
        // One row is enough to refuse the whole posting. The message names all the titles
        // returned, so the user can unmark them in one go.
        if (!q->IsEmpty()) {
            QStringList numeros;
            for (q->First(); !q->Eof(); q->Next()) numeros << q->Fields()[0]->AsString();
            MessageDlg(QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ") +
                           numeros.join(QStringLiteral(", ")) + u'!',
                       mtInformation, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
    // G.6
    auto p = Consulta(kParametros);
    // The parameters belong to the company and supply the accounts and the flags that divide fine,
    // interest and discounts.
    p->ParamByName(QStringLiteral("empresa")).SetAsFloat(EmpresaConsulta());
    p->Open();
    if (p->IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"), mtWarning,
                   TMsgDlgButtons() << mbOK);
        Abort();
    }
    // G.7
    const int c = ComboBox1->ItemIndex();
    // In lists built title by title the current row counts as marked. With two other rows marked,
    // three titles are settled; with none, one.
    if ((c == 0 || c == 1 || c == 4) && !direta && DBGrid3->Options().Contains(dgMultiSelect))
        DBGrid3->SelectedRows()->SetCurrentRowSelected(true);
    // G.8
    if (direta) BaixaDireta(p.get());
    else BaixaVarios(p.get());
}

// Settles the current title through the detail dialog. The work row is written first so that the
// dialog can edit it; the settlement itself is inserted only after the dialog confirms.
void TF_Recebimento_Titulo::BaixaDireta(TDataSet* p) {
    // The order CA1, CA2, CD1, CD2 is the one InsereLinhaTrabalho expects.
    const QStringList contas{F(p, "CONTA_CA1")->AsString(), F(p, "CONTA_CA2")->AsString(), F(p, "CONTA_CD1")->AsString(),
                             F(p, "CONTA_CD2")->AsString()};
    const QString chave = QString::number(N(Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER"), 'f', 0);
    // I.1
    Q_Recebimento_Titulo->Close();
    Q_Recebimento_Titulo->SQL().SetText(sql_anterior);
    Q_Recebimento_Titulo->SetUpdateObject(Upd_Recebimento_Titulo);
    Q_Recebimento_Titulo->Open();
    // Must run while the query still has its unfiltered text; only afterwards is it reopened for
    // this title alone.
    InsereLinhaTrabalho(contas, p, true);
    AbreTrabalho(QStringLiteral("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = ANY(:chaves)\n"), {chave});
    // I.4
    const VoltaTrabalho volta{this};
    // I.2
    long long tag = 0;
    {
        // The inner block frees the dialog before the insert below, so its result is copied out
        // through tag.
        std::unique_ptr<TF_Recebimento_Titulo_Banco_Detalhe, TFormFree> d(CreateForm<TF_Recebimento_Titulo_Banco_Detalhe>(this));
        F_Recebimento_Titulo_Banco_Detalhe = d.get();
        // The tag is cleared first, so that a 1 found later was set while the dialog ran.
        d->SetTag(0);
        d->AdrockDBDateTimeEdit1->SetEnabled(true);
        d->AdrockDBDateTimeEdit1->SetColor(clWindow);
        d->AlteraRegistro(Q_Recebimento_Titulo);
        tag = d->Tag();
    }
    // I.3 From the work row as the dialog left it (in return mode its cached values).
    if (tag != 1) return;
    TQuery* w = Q_Recebimento_Titulo;
    auto ins = Consulta(kInsereFatura);
    // Parameters and work fields have the same names, so one loop copies them. A parameter added
    // to kInsereFatura needs its name here too. The values pass as variants, so a null account
    // stays null.
    for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO",
                          "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                          "CONTA_DESCONTO2", "OBSERVACAO"})
        ins->ParamByName(QString::fromLatin1(c)).SetValue(F(w, c)->Value());
    ins->ExecSQL();
}

// Prepares the work rows for several titles and opens the screen for the kind: C cheques, B bank,
// V conversion.
void TF_Recebimento_Titulo::BaixaVarios(TDataSet* p) {
    const QStringList contas{F(p, "CONTA_CA1")->AsString(), F(p, "CONTA_CA2")->AsString(), F(p, "CONTA_CD1")->AsString(),
                             F(p, "CONTA_CD2")->AsString()};
    // J.1
    Q_Cheque_Pre->SQL().SetText(sql_anterior_cheque);
    Q_Recebimento_Titulo->Close();
    Q_Recebimento_Titulo->SQL().SetText(sql_anterior);
    Q_Recebimento_Titulo->SetUpdateObject(Upd_Recebimento_Titulo);
    Q_Recebimento_Titulo->Open();
    // J.2 The marked rows in list order, or the current one.
    QStringList chaves;
    double liquido = 0;
    TBookmarkList* marcas = DBGrid3->SelectedRows();
    std::vector<int> linhas;
    // Bookmarks are turned into row numbers, because they come in the order of the list of marks.
    // Rows 7, 2 and 5 become 2, 5 and 7 after sorting.
    for (int i = 0; i < marcas->Count(); ++i) linhas.push_back(Q_Titulo_Aberto->BookmarkRow(marcas->Items(i)));
    std::sort(linhas.begin(), linhas.end());
    // Handles one title and keeps three results in step: its work row, its key in chaves and its
    // share of the net total. Titles of 100.00 and 50.50 leave two keys and a total of 150.50.
    auto uma = [&] {
        InsereLinhaTrabalho(contas, p, false);
        chaves << QString::number(N(Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER"), 'f', 0);
        liquido += N(Q_Titulo_Aberto, "VALOR_ATUALIZADO");
    };
    // With nothing marked, the current title is settled.
    if (linhas.empty()) {
        uma();
    } else {
        const TBookmark atual = Q_Titulo_Aberto->GetBookmark();
        for (int linha : linhas) {
            TPeekScope peek(*Q_Titulo_Aberto, linha);
            uma();
        }
        Q_Titulo_Aberto->GotoBookmark(atual);
    }
    // J.3
    marcas->Clear();
    // Only the titles of this posting are shown to the screens. The condition repeats the value 1
    // that InsereLinhaTrabalho wrote.
    AbreTrabalho(QStringLiteral("AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) AND "
                                "WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = ANY(:chaves)\n"),
                 chaves);
    // J.6 (its check before the screen)
    if (v_tipo_baixa == u"V") {
        // The clients are counted from the work rows, so this can run only after they are written.
        // More than one client refuses the conversion.
        auto q = Consulta(kClientesTrabalho);
        q->Open();
        if (q->Fields()[0]->AsFloat() > 1) {
            MessageDlg(QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"), mtError, TMsgDlgButtons() << mbOK);
            Abort();
        }
    }
    if (v_tipo_baixa == u"C") {
        // J.7 however the screen ends
        const VoltaTrabalho volta{this};
        // J.5 The list starts empty: only cheques added from now on.
        const double sequencia = ProximoSequencial(QStringLiteral("kaldo_fin.sq_cheque_pre"));
        Q_Cheque_Pre->Close();
        // Cheques added in the screen draw their keys from the same sequence later on, which is
        // how the query can tell them from older ones.
        Q_Cheque_Pre->ParamByName(QStringLiteral("ultima_sequence")).SetAsFloat(sequencia);
        Q_Cheque_Pre->ParamByName(QStringLiteral("DATA")).SetAsDateTime(DataBase->Date());
        Q_Cheque_Pre->Open();
        std::unique_ptr<TF_Recebimento_Titulo_Cheque, TFormFree> c(CreateForm<TF_Recebimento_Titulo_Cheque>(Application));
        F_Recebimento_Titulo_Cheque = c.get();
        c->operacao_cheque = QStringLiteral("N");
        // Locals are destroyed in reverse order: the screen is freed first, while the work rows it
        // shows are still open, and then volta restores the query.
        c->ShowModal();
        return;
    }
    if (v_tipo_baixa == u"B") {
        // J.7 however the screen ends
        const VoltaTrabalho volta{this};
        // J.4
        std::unique_ptr<TF_Recebimento_Titulo_Banco, TFormFree> b(CreateForm<TF_Recebimento_Titulo_Banco>(Application));
        F_Recebimento_Titulo_Banco = b.get();
        b->DateEdit1->SetDate(DataBase->Date());
        // The total is the sum of the updated values, gathered while the rows were written.
        b->Label9->SetCaption(FormatFloat(QStringLiteral("#,###,###,##0.00"), liquido));
        // A single title gives its number as the document; several are called "DIVERSOS".
        b->Edit7->SetText(chaves.size() == 1 ? F(Q_Recebimento_Titulo, "NUMERO_TITULO")->AsString() : QStringLiteral("DIVERSOS"));
        auto e = Consulta(kHistoricoEmpresa);
        e->ParamByName(QStringLiteral("empresa")).SetAsFloat(EmpresaConsulta());
        e->Open();
        const bool temEmpresa = !e->IsEmpty();
        // A company row may exist without a default history, so null is tested as well and leaves
        // the field empty.
        b->Edit5->SetText(temEmpresa && !e->Fields()[0]->IsNull() ? QString::number(e->Fields()[0]->AsFloat(), 'f', 0) : QString());
        // Called directly because setting the text does not fire OnExit.
        b->Edit5Exit(b->Edit5);
        b->Label14->SetCaption(temEmpresa ? e->Fields()[1]->AsString() : QString());
        Q_Movimento->Close();
        Q_Movimento->ParamByName(QStringLiteral("sequencial_movimento_bancario")).SetAsFloat(0);
        // The movement query is open before the screen appears, so the screen can add its row to
        // it.
        Q_Movimento->Open();
        b->operacao = QStringLiteral("N");
        b->ShowModal();
        return;
    }
    if (v_tipo_baixa == u"V") {
        // J.7 however the screen ends
        const VoltaTrabalho volta{this};
        // J.6
        std::unique_ptr<TF_Recebimento_Titulo_Conversao, TFormFree> c(CreateForm<TF_Recebimento_Titulo_Conversao>(Application));
        F_Recebimento_Titulo_Conversao = c.get();
        // Reopened so that the screen starts from what the database holds now.
        c->Q_Titulo_Destino->Close();
        c->Q_Titulo_Destino->Open();
        c->ShowModal();
        return;
    }
    // Another kind has no screen: the prepared rows go, and J.7 runs
    // before the refusal.
    Consulta(kLimpaTrabalho)->ExecSQL();
    // Called directly and not through VoltaTrabalho, so an error here is not swallowed. This point
    // is reached only if Edit3Exit accepts a further kind that has no branch above.
    VoltaTextoTrabalho();
    Reativa_Sql();
    throw Exception(RotuloTipo(v_tipo_baixa) + QStringLiteral(" não disponível nesta versão"));
}

// Shows the current title in the receivables editor for reading only.
void TF_Recebimento_Titulo::b_detalhesClick(TObject*) {
    // L.
    if (!Q_Titulo_Aberto->Active() || Q_Titulo_Aberto->IsEmpty()) return;
    std::unique_ptr<TF_Titulo_Receber_Novo, TFormFree> browse(CreateForm<TF_Titulo_Receber_Novo>(Application));
    TQuery* q = browse->Q_Titulo_Receber;
    q->Close();
    // The title is found by company and key.
    q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(N(Q_Titulo_Aberto, "CODIGO_EMPRESA"));
    q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(N(Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER"));
    // The three status parameters are all switched on, whatever the state of the title.
    for (const char* n : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q->ParamByName(QString::fromLatin1(n)).SetAsString(QStringLiteral("S"));
    q->Open();
    // Read only after the browse has been created. When there is no editor, the method ends and
    // the browse is freed.
    TF_Titulo_Receber_Novo_Detalhe* editor = F_Titulo_Receber_Novo_Detalhe;
    if (!editor) return;
    editor->MainTable = q;
    // The whole form is disabled first and the exit button enabled afterwards; in the other order
    // the button would be disabled too.
    HabilitaControles(editor, false);
    editor->B_Sair->SetEnabled(true);
    editor->ShowModal();
}

// Counts the cheques before the new one joins them, which is why it runs before the insertion and
// not after.
void TF_Recebimento_Titulo::Q_Cheque_PreBeforeInsert(TDataSet* d) {
    v_total_cheques_inserido = d->IsEmpty() ? 0 : d->RecordCount();
}

// Fills the defaults of a new cheque: company, base date, key, the representative of the current
// work row, account and species. An invalid account ends the insertion.
void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert(TDataSet* d) {
    // M.
    const double empresa = EmpresaConsulta();
    F(d, "TIPO_PESSOA")->SetAsString(QStringLiteral("F"));
    F(d, "CODIGO_EMPRESA")->SetAsFloat(empresa);
    F(d, "CODIGO_EMPRESA_LOCAL")->SetAsFloat(empresa);
    F(d, "NUMERO_COBRANCA")->SetAsFloat(0);
    F(d, "DATA")->SetAsDateTime(DataBase->Date());
    F(d, "SEQUENCIAL_CHEQUE_PRE")->SetAsFloat(ProximoSequencial(QStringLiteral("kaldo_fin.sq_cheque_pre")));
    if (Q_Recebimento_Titulo->Active() && !Q_Recebimento_Titulo->IsEmpty())
        F(d, "CODIGO_REPRESENTANTE")->SetValue(F(Q_Recebimento_Titulo, "CODIGO_REPRESENTANTE")->Value());
    if (F_Recebimento_Titulo_Cheque) {
        // The screen holds the account number as typed, and the cheque needs the key of that
        // account.
        const Variant conta = BuscaValorCampo(QStringLiteral("KALDO_FIN.CONTA_CORRENTE"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                                              QStringLiteral("NUMERO_CONTA"), Variant(F_Recebimento_Titulo_Cheque->Edit3->Text().trimmed()));
        if (VarIsNull(conta)) {
            MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), mtError, TMsgDlgButtons() << mbOK);
            if (F_Recebimento_Titulo_Cheque->Edit3->CanFocus()) F_Recebimento_Titulo_Cheque->Edit3->SetFocus();
            // The unfinished row is cancelled before the cached updates are dropped, and Abort
            // then stops the code that asked for the insertion.
            d->Cancel();
            Q_Cheque_Pre->CancelUpdates();
            Abort();
        }
        F(d, "SEQUENCIAL_CONTA_CORRENTE")->SetValue(conta);
    }
    const Variant especie = BuscaValorCampo(QStringLiteral("KALDO_FIN.PARAMETROS"), QStringLiteral("SEQUENCIAL_ESPECIE_CHEQUE"),
                                            QStringLiteral("CODIGO_EMPRESA"), Variant(empresa));
    // Without a cheque species in the parameters of the company, both fields stay empty for the
    // user to fill.
    if (!VarIsNull(especie)) {
        F(d, "CODIGO_ESPECIE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                                         QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), especie));
        F(d, "DESCRICAO_ESPECIE")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                                            QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), especie));
    }
}

// Turns the codes in the cheque into internal keys before it is posted. A code that is not found
// stores null, so a key from an earlier code does not remain.
void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost(TDataSet* d) {
    auto a = std::make_unique<TQuery>();
    a->SetDatabaseName(QStringLiteral("Data_Base"));
    // The branch is looked up by its own code together with the bank's, since different banks can
    // use the same branch code.
    a->SQL().SetText(QStringLiteral("SELECT SEQUENCIAL_AGENCIA FROM KALDO_FIN.AGENCIA WHERE CODIGO_AGENCIA = :CODIGO_AGENCIA "
                                    "AND CODIGO_BANCO = CAST(:CODIGO_BANCO AS numeric)"));
    a->ParamByName(QStringLiteral("CODIGO_AGENCIA")).SetAsString(F(d, "CODIGO_AGENCIA")->AsString());
    a->ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(N(d, "CODIGO_BANCO"));
    a->Open();
    F(d, "SEQUENCIAL_AGENCIA")->SetValue(a->IsEmpty() ? Null() : a->Fields()[0]->Value());
    auto e = std::make_unique<TQuery>();
    e->SetDatabaseName(QStringLiteral("Data_Base"));
    // The species is looked up again because its code may have changed since the default was
    // filled in.
    e->SQL().SetText(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM KALDO_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO_ESPECIE"));
    e->ParamByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(F(d, "CODIGO_ESPECIE")->AsString());
    e->Open();
    F(d, "SEQUENCIAL_ESPECIE_TITULO")->SetValue(e->IsEmpty() ? Null() : e->Fields()[0]->Value());
}

} // namespace kaldo
