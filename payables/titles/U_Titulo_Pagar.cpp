/*
 * Builds and drives the browse of payable titles: the constructor creates the datasets, the search
 * panel, the grid and the two helper forms in code. A search reopens Q_TituloPagar with the values
 * of the panel, and the grid shows its rows. New, change and delete set up the shared detail form
 * and hand it the same query, so browse and detail work on one cursor. Receipts collect the keys
 * of the marked rows, open the queries of the payment-date form and send its report to a preview.
 * The code relies on the current row of Q_TituloPagar throughout, so whatever moves the cursor
 * must put it back before the next read.
 */
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_SQL.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/U_Preview.h"
#include "forms/base/C_Global_Form.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <QPainter>
#include <QPixmap>

namespace kaldo {

using namespace vcl;
namespace sql = titulo_pagar_sql;

TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

namespace {

// Field names are read as Latin-1 while captions elsewhere in the constructor are read as UTF-8. A
// column name passed here must therefore stay plain ASCII, or its accented letters would be
// misread.
TField* F(TDataSet* d, const char* c) { return d->FieldByName(QString::fromLatin1(c)); }
double N(TDataSet* d, const char* c) { return F(d, c)->AsFloat(); }

// The two PagFor marks: a hollow and a filled circle, 17 x 16.
QPixmap Marca(bool cheia) {
    // A new QPixmap holds undefined pixels, so it is filled white before the circle is drawn. The
    // 11-pixel circle at (3, 2) with its 1.5 pen spans about 2.25 to 14.75 across, which stays
    // inside the 17-pixel width.
    QPixmap p(17, 16);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 128), 1.5));
    g.setBrush(cheia ? QBrush(QColor(0, 128, 0)) : QBrush(Qt::NoBrush));
    g.drawEllipse(QRectF(3, 2, 11, 11));
    return p;
}

// The grid draws the marks as text: the filled and the hollow circle.
const QString kMarcaRetorno = QStringLiteral("●");
const QString kMarcaSemRetorno = QStringLiteral("○");

// One grid column. The field name is decoded as Latin-1 and the title as UTF-8, so only the title
// may carry accents.
struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;   // 0: the grid's default
};
// The order here is the order of the columns from left to right. The RETORNO entry is also looked
// up by name in the constructor, in the mouse handler and in the cell painter, and its width of 40
// is repeated in the mouse handler, so change these together.
const Coluna kColunas[] = {
    {"CODIGO_EMPRESA", "Empresa", 46},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave", 59},
    {"CODIGO_ESPECIE", "Espécie", 0},
    {"NUMERO_TITULO", "Número", 93},
    {"CODIGO_FORNECEDOR", "Fornecedor", 70},
    {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido", 280},
    {"DATA_VENCIMENTO", "Vencimento", 63},
    {"CIFRA", "Moeda", 40},
    {"VALOR", "Valor", 68},
    {"SITUACAO", "Situação", 67},
    {"RETORNO", "PagFor", 40},
    {"VALOR_ATUALIZADO", "Valor Atualizado", 89},
    {"VALOR_PAGO", "Valor Pago", 81},
    {"NUMERO_TITULO_BANCO", "Nº Título Banco", 93},
    {"DATA_VENCIMENTO_ORIGINAL", "Vencto Original", 82},
    {"DATA_BAIXA", "Liquidação", 0},
    {"CODIGO_TIPO_BAIXA", "Tipo Baixa", 0},
    {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento", 199},
    {"CODIGO_BANCO_PAGAMENTO", "Banco Pagamento", 98},
    {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento", 107},
    {"NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento", 140},
    {"DOCUMENTO_PAGAMENTO", "Documento Pagamento", 139},
};

// The new query belongs to the owner and stays closed. The caller fills in its parameters and
// opens it when they are known.
TQuery* NovaQuery(TComponent* owner, const char* nome, const char* texto) {
    auto* q = Make<TQuery>(owner, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(texto));
    return q;
}

// The rectangle is used as left, top, width and height, not as four edges: {266, 4, 60, 13} is a
// label 60 wide and 13 high that starts at x 266.
TLabel* Rotulo(TComponent* owner, TWinControl* pai, const char* nome, const char* texto, TRect r) {
    auto* l = Make<TLabel>(owner, pai, QString::fromLatin1(nome), {r.Left, r.Top, r.Right, r.Bottom});
    l->SetCaption(QString::fromUtf8(texto));
    return l;
}

} // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(TComponent* owner) : TF_EntryGrid2(owner) {
    SetName(QStringLiteral("F_Titulo_Pagar"));
    SetCaption(QStringLiteral("Título a Pagar"));
    SetClientWidth(1000);
    SetClientHeight(520);

    // ---- datasets
    Q_Empresa = NovaQuery(this, "Q_Empresa", sql::kEmpresa);
    DSEmpresa = Make<TDataSource>(this, QStringLiteral("DSEmpresa"));
    DSEmpresa->SetDataSet(Q_Empresa);
    Q_TituloPagar = NovaQuery(this, "Q_TituloPagar", sql::kTituloPagar);
    // With cached updates a Post stays in memory until the updates are applied, and the three
    // statements of UpdateSQL1 then write the row. A column that must be saved therefore has to
    // appear in those statements, not just in the select.
    Q_TituloPagar->SetCachedUpdates(true);
    Q_TituloPagar->SetRequestLive(true);
    UpdateSQL1 = Make<TUpdateSQL>(this, QStringLiteral("UpdateSQL1"));
    UpdateSQL1->InsertSQL().SetText(QString::fromUtf8(sql::kInsert));
    UpdateSQL1->ModifySQL().SetText(QString::fromUtf8(sql::kModify));
    UpdateSQL1->DeleteSQL().SetText(QString::fromUtf8(sql::kDelete));
    Q_TituloPagar->SetUpdateObject(UpdateSQL1);
    // The record's rules are attached before the query is first opened, so they also run for
    // screens that use this query without showing the form.
    Q_TituloPagar->BeforeOpen = Method(this, &TF_Titulo_Pagar::Q_TituloPagarBeforeOpen);
    Q_TituloPagar->AfterOpen = Method(this, &TF_Titulo_Pagar::Q_TituloPagarAfterOpen);
    Q_TituloPagar->AfterInsert = Method(this, &TF_Titulo_Pagar::Q_TituloPagarAfterInsert);
    Q_TituloPagar->BeforePost = Method(this, &TF_Titulo_Pagar::Q_TituloPagarBeforePost);
    Q_TituloPagar->AfterPost = Method(this, &TF_Titulo_Pagar::Q_TituloPagarAfterPost);
    Q_TituloPagar->AfterEdit = Method(this, &TF_Titulo_Pagar::Q_TituloPagarAfterEdit);
    Q_TituloPagar->BeforeDelete = Method(this, &TF_Titulo_Pagar::Q_TituloPagarBeforeDelete);
    DS_TituloPagar = Make<TDataSource>(this, QStringLiteral("DS_TituloPagar"));
    DS_TituloPagar->SetDataSet(Q_TituloPagar);
    Q_BloqueiaAlteracaoTitulo = NovaQuery(this, "Q_BloqueiaAlteracaoTitulo", sql::kBloqueiaAlteracao);
    Q_Ocorrencias = NovaQuery(this, "Q_Ocorrencias", sql::kOcorrencias);
    Q_ValidaEmpresa = NovaQuery(this, "Q_ValidaEmpresa", sql::kValidaEmpresa);

    // ---- the search panel
    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 1000, 64});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    Label1 = Rotulo(this, Panel1, "Label1", "E&mpresa", {8, 4, 60, 13});
    Combo_Empresa = Make<TDBLookupComboBox>(this, Panel1, QStringLiteral("Combo_Empresa"), {8, 19, 250, 21});
    Combo_Empresa->SetListSource(DSEmpresa);
    Combo_Empresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    Combo_Empresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    Label1->SetFocusControl(Combo_Empresa);
    Label2 = Rotulo(this, Panel1, "Label2", "&Campo", {266, 4, 60, 13});
    ComboBox1 = Make<TComboBox>(this, Panel1, QStringLiteral("ComboBox1"), {266, 19, 170, 21});
    ComboBox1->SetStyle(csDropDownList);
    for (const char* c : {"Numero_Titulo", "Sequencial_Titulo_Pagar", "Codigo_Especie", "Numero_Titulo_Banco", "Favorecido",
                          "Nome_Fantasia_Fornecedor", "Data_Emissao", "Data_Vencimento", "Data_Baixa", "Valor", "Código Fornecedor"})
        ComboBox1->Items()->Add(QString::fromUtf8(c));
    Label2->SetFocusControl(ComboBox1);
    Label3 = Rotulo(this, Panel1, "Label3", "&Operador", {442, 4, 60, 13});
    ComboBox2 = Make<TComboBox>(this, Panel1, QStringLiteral("ComboBox2"), {442, 19, 90, 21});
    ComboBox2->SetStyle(csDropDownList);
    Label3->SetFocusControl(ComboBox2);
    Label4 = Rotulo(this, Panel1, "Label4", "Co&nteúdo", {538, 4, 60, 13});
    Word_Search = Make<TEdit>(this, Panel1, QStringLiteral("Word_Search"), {538, 19, 180, 21});
    Label4->SetFocusControl(Word_Search);
    B_Pesquisa = Make<TSpeedButton>(this, Panel1, QStringLiteral("B_Pesquisa"), {722, 17, 25, 25});
    B_Pesquisa->SetHint(QStringLiteral("Pesquisa (F9)"));
    B_Pesquisa->SetShowHint(true);
    B_Pesquisa->Glyph()->LoadFromTheme(QStringLiteral("system-search"));
    RadioMaiuscula = Make<TRadioButton>(this, Panel1, QStringLiteral("RadioMaiuscula"), {266, 44, 85, 17});
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = Make<TRadioButton>(this, Panel1, QStringLiteral("RadioMinuscula"), {356, 44, 85, 17});
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioIdentico = Make<TRadioButton>(this, Panel1, QStringLiteral("RadioIdentico"), {446, 44, 75, 17});
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    CheckBox1 = Make<TCheckBox>(this, Panel1, QStringLiteral("CheckBox1"), {760, 6, 75, 17});
    CheckBox1->SetCaption(QStringLiteral("Abertos"));
    CheckBox1->Font()->SetColor(clNavy);
    CheckBox1->SetChecked(true);
    CheckBox2 = Make<TCheckBox>(this, Panel1, QStringLiteral("CheckBox2"), {760, 24, 80, 17});
    CheckBox2->SetCaption(QStringLiteral("Liquidados"));
    CheckBox3 = Make<TCheckBox>(this, Panel1, QStringLiteral("CheckBox3"), {850, 6, 75, 17});
    CheckBox3->SetCaption(QStringLiteral("Vencidos"));
    CheckBox3->Font()->SetColor(clRed);
    CheckBox4 = Make<TCheckBox>(this, Panel1, QStringLiteral("CheckBox4"), {850, 24, 75, 17});
    CheckBox4->SetCaption(QStringLiteral("PagFor"));
    Image1 = Make<TImage>(this, Panel1, QStringLiteral("Image1"), {930, 6, 17, 16});
    Image1->SetPixmap(Marca(false));
    Image1->SetVisible(false);
    Image2 = Make<TImage>(this, Panel1, QStringLiteral("Image2"), {950, 6, 17, 16});
    Image2->SetPixmap(Marca(true));
    Image2->SetVisible(false);

    // ---- the toolbar's own buttons
    B_Print->SetEnabled(true);
    B_Recibo = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_Recibo"), QStringLiteral("&Recibo"),
                                QStringLiteral("Imprime o recibo de pagamento"), 65);
    B_Recibo->Font()->SetColor(clNavy);
    B_Recibo->Font()->SetStyle(TFontStyles() << fsBold);
    // Hidden at design time with nothing making it visible; it has no action.
    B_SolicitacaoCheque = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("B_SolicitacaoCheque"),
                                           QStringLiteral("Solicitação de C&heque"), QString(), 120);
    B_SolicitacaoCheque->SetVisible(false);
    // ToolButton6's position is read again for each button, because moving the first one in can
    // shift it. B_Recibo goes first, then B_SolicitacaoCheque.
    for (TControl* c : {static_cast<TControl*>(B_Recibo), static_cast<TControl*>(B_SolicitacaoCheque)})
        ToolBar1->MoveControl(c, ToolButton6->Left());

    // ---- the grid
    DBGrid1 = Make<TDBGrid>(this, this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_TituloPagar);
    DBGrid1->SetReadOnly(true);
    // Multiple selection is what lets B_ReciboClick print several titles at once, since it reads
    // the marked rows from SelectedRows. The grid itself is read-only, and changes go through the
    // detail form.
    DBGrid1->SetOptions(DBGrid1->Options() << dgMultiSelect << dgRowSelect);
    for (const Coluna& c : kColunas) {
        TColumn* col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->Title()->SetAlignment(taCenter);
        if (c.largura) col->SetWidth(c.largura);
        if (QLatin1String(c.campo) == QLatin1String("RETORNO")) col->SetAlignment(taCenter);
    }
    DBGrid1->OnTitleClick = Method(static_cast<TF_EntryGrid2*>(this), &TF_EntryGrid2::OnCliqueTitulo);
    DBGrid1->OnDrawColumnCell = Method(this, &TF_Titulo_Pagar::DBGrid1DrawColumnCell);
    // A double click calls the change handler directly, without looking at whether B_Altera is
    // enabled. The handler's own tests for an empty list and for approval are what guard this
    // path.
    DBGrid1->OnDblClick = Method(this, &TF_Titulo_Pagar::B_AlteraClick);
    // Undoes a resize of the PagFor column when the mouse is released. The mark takes 17 pixels
    // starting 14 into the cell, so it ends at 31 and fits in 40, but a narrower column would cut
    // it. The column is found by field name, which still works after the columns have been
    // reordered.
    DBGrid1->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
        for (int i = 0; i < DBGrid1->Columns()->Count(); ++i)
            if (DBGrid1->Columns()->Items(i)->FieldName() == QLatin1String("RETORNO")) DBGrid1->Columns()->Items(i)->SetWidth(40);
    };

    // ---- events
    MainTable = Q_TituloPagar;
    Grid = DBGrid1;
    B_Novo->OnClick = Method(this, &TF_Titulo_Pagar::B_NovoClick);
    B_Altera->OnClick = Method(this, &TF_Titulo_Pagar::B_AlteraClick);
    B_Exclui->OnClick = Method(this, &TF_Titulo_Pagar::B_ExcluiClick);
    B_Print->OnClick = Method(this, &TF_Titulo_Pagar::B_PrintClick);
    Imprime1->OnClick = Method(this, &TF_Titulo_Pagar::B_PrintClick);
    // A menu item stays clickable while its toolbar button is disabled, so each of these three
    // checks the button first and does nothing when it is off.
    Novo1->OnClick = [this](TObject* s) { if (B_Novo->Enabled()) B_NovoClick(s); };
    Altera1->OnClick = [this](TObject* s) { if (B_Altera->Enabled()) B_AlteraClick(s); };
    Exclui1->OnClick = [this](TObject* s) { if (B_Exclui->Enabled()) B_ExcluiClick(s); };
    B_Recibo->OnClick = Method(this, &TF_Titulo_Pagar::B_ReciboClick);
    B_Pesquisa->OnClick = Method(this, &TF_Titulo_Pagar::B_PesquisaClick);
    Combo_Empresa->OnCloseUp = Method(this, &TF_Titulo_Pagar::Combo_EmpresaCloseUp);
    ComboBox1->OnChange = Method(this, &TF_Titulo_Pagar::ComboBox1Change);
    CheckBox2->OnClick = Method(this, &TF_Titulo_Pagar::CheckBox2Click);
    CheckBox4->OnClick = Method(this, &TF_Titulo_Pagar::CheckBox4Click);
    // Key preview gives the form the key before the focused control gets it, so F9 searches from
    // any field of the panel.
    SetKeyPreview(true);
    OnShow = Method(this, &TF_Titulo_Pagar::FormShow);
    OnKeyDown = Method(this, &TF_Titulo_Pagar::FormKeyDown);
    ComboBox1->SetItemIndex(0);
    // Fills the operator list for the first search field by a direct call, so that it does not
    // depend on a change event being raised by the line above.
    ComboBox1Change(nullptr);

    // ---- creation
    F_Titulo_Pagar_Detalhe = new TF_Titulo_Pagar_Detalhe(this, this);
    F_Titulo_Pagar_Detalhe->MainTable = Q_TituloPagar;
    F_Titulo_Pagar_DataPagamento = new TF_Titulo_Pagar_DataPagamento(this);
    // "O" is the origin for screens that hold this form without showing it. FormShow changes it to
    // "T", so the value tells the two uses apart.
    v_origem = QStringLiteral("O");
    vCapitalGiro = false;
    // Keeps the untouched text of the listing query. B_PesquisaClick puts it back before each
    // search, so this copy must be taken before anything alters the query's SQL.
    sql_titulo_pagar = Q_TituloPagar->SQL().Text();
    // Opened here for the user's current company; B_AlteraClick reopens it for the company of the
    // title at hand when the answer matters.
    Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo->Open();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() {
    // The helper forms are reached through shared pointers that a later browse may have
    // overwritten. The owner test keeps this instance from freeing forms that belong to another
    // one, and clearing the pointer afterwards keeps others from using a freed form.
    // F_Titulo_Pagar is cleared under the same kind of test.
    if (F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->Owner() == this) {
        F_Titulo_Pagar_Detalhe->Free();
        F_Titulo_Pagar_Detalhe = nullptr;
    }
    if (F_Titulo_Pagar_DataPagamento && F_Titulo_Pagar_DataPagamento->Owner() == this) {
        F_Titulo_Pagar_DataPagamento->Free();
        F_Titulo_Pagar_DataPagamento = nullptr;
    }
    if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
}

// ===================================================================== show and search

void TF_Titulo_Pagar::FormShow(TObject* Sender) {
    // Closing and reopening rereads the companies each time the form is shown. It has to come
    // before the search below, which takes its company from this query's current row.
    Q_Empresa->Close();
    Q_Empresa->Open();
    Combo_Empresa->SetKeyValue(0);
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(nullptr);
    // The boxes are reset before the search because B_PesquisaClick reads them: the form opens on
    // "Abertos" alone, with aberto "S", the other two states "N" and RETORNO_PAGFOR 0.
    CheckBox1->SetChecked(true);
    CheckBox2->SetChecked(false);
    CheckBox3->SetChecked(false);
    CheckBox4->SetChecked(false);
    B_PesquisaClick(B_Pesquisa);
    const Variant recibo = BuscaConfiguracao(QStringLiteral("Recibo_Titulo_Pagar"));
    // The receipt button appears only when the setting exists and equals 1; a null setting or a 0
    // hides it.
    B_Recibo->SetVisible(!VarIsNull(recibo) && recibo.toDouble() == 1);
    // These flags are set by other screens to steer the record's handlers. Clearing them on show
    // stops a value left by an earlier use from affecting titles entered by hand.
    titulo = false;
    utiliza_devolucao = false;
    v_CadastroContrato = false;
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_F9) return;
    // Zeroing the key marks it as handled, so the focused control does not act on F9 as well.
    Key = 0;
    B_PesquisaClick(B_Pesquisa);
}

void TF_Titulo_Pagar::B_PesquisaClick(TObject*) {
    Screen->SetCursor(crHourGlass);
    // The destructor restores the cursor on every way out, including an exception from Open, so
    // the hourglass cannot stay on after a failed search.
    struct Volta {
        ~Volta() { Screen->SetCursor(crDefault); }
    } volta;
    TQuery* q = Q_TituloPagar;
    q->Close();
    // Restoring the text drops whatever was changed in the query since the last search. The
    // parameters are filled after it, since replacing the SQL can rebuild the parameter list and
    // lose their values.
    q->SQL().SetText(sql_titulo_pagar);
    // The company comes from the current row of Q_Empresa, not from the combo's key value, and is
    // 0 when that query is closed or empty.
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? N(Q_Empresa, "CODIGO_EMPRESA") : 0);
    q->ParamByName(QStringLiteral("Usuario")).SetAsString(UsuarioAtual());
    // No single title is asked for in a listing, so the key is 0; other screens put a title's key
    // here to fetch just that row.
    q->ParamByName(QStringLiteral("Chave")).SetAsFloat(0);
    auto sn = [](TCheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
    q->ParamByName(QStringLiteral("aberto")).SetAsString(sn(CheckBox1));
    q->ParamByName(QStringLiteral("liquidado")).SetAsString(sn(CheckBox2));
    q->ParamByName(QStringLiteral("vencido")).SetAsString(sn(CheckBox3));
    q->ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsFloat(CheckBox4->Checked() ? 1 : 0);
    q->Open();
}

// Reruns the list as soon as the company drop-down closes, without waiting for the search button.
// The query is closed before its parameters change, so that reopening fetches rows for the new
// company.
void TF_Titulo_Pagar::Combo_EmpresaCloseUp(TObject*) {
    TQuery* q = Q_TituloPagar;
    q->Close();
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? N(Q_Empresa, "CODIGO_EMPRESA") : 0);
    q->ParamByName(QStringLiteral("Usuario")).SetAsString(UsuarioAtual());
    q->ParamByName(QStringLiteral("Chave")).SetAsFloat(0);
    auto sn = [](TCheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
    q->ParamByName(QStringLiteral("aberto")).SetAsString(sn(CheckBox1));
    q->ParamByName(QStringLiteral("liquidado")).SetAsString(sn(CheckBox2));
    q->ParamByName(QStringLiteral("vencido")).SetAsString(sn(CheckBox3));
    q->Open();
}

void TF_Titulo_Pagar::ComboBox1Change(TObject*) {
    // These are positions in ComboBox1, counted from 0: the title key, the three dates and the
    // value. They get comparison operators only, while the other fields also get the text
    // operators. Inserting or reordering items in ComboBox1 means renumbering this list.
    static const QList<int> comparaveis = {1, 6, 7, 8, 9};
    ComboBox2->Items()->Clear();
    const QString lista = comparaveis.contains(ComboBox1->ItemIndex()) ? QStringLiteral("=,<,<=,>,>=,<>")
                                                                        : QStringLiteral("Contendo,Iniciado,Finalizado,=,<,<=,>,>=,<>");
    for (const QString& o : lista.split(QLatin1Char(','))) ComboBox2->Items()->Add(o);
    // The old choice is lost with the old list, so the first entry is taken: "=" for a comparable
    // field, "Contendo" for the others.
    ComboBox2->SetItemIndex(0);
}

// "Liquidados" and "PagFor" exclude each other. Each handler clears the other box but does nothing
// when its own box is off, so if clearing a box raises its click event, the calls stop after one
// step.
void TF_Titulo_Pagar::CheckBox2Click(TObject*) {
    if (CheckBox2->Checked()) CheckBox4->SetChecked(false);
}

void TF_Titulo_Pagar::CheckBox4Click(TObject*) {
    if (!CheckBox4->Checked()) return;
    // PagFor needs the unpaid titles, due or overdue, so a search that follows sends aberto "S",
    // vencido "S", liquidado "N" and RETORNO_PAGFOR 1.
    CheckBox1->SetChecked(true);
    CheckBox3->SetChecked(true);
    CheckBox2->SetChecked(false);
}

// ===================================================================== grid

void TF_Titulo_Pagar::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State) {
    TDataSet* t = Q_TituloPagar;
    TGridCanvas* c = DBGrid1->Canvas();
    // The colour must be set before the default drawing, which uses it. White applies only while
    // the grid has the focus; a selected row in an unfocused grid keeps its due-date colour. A
    // settled title keeps the grid's own font colour.
    if (State.Contains(gdSelected) && DBGrid1->Focused()) {
        c->Font()->SetColor(clWhite);
    } else if (F(t, "DATA_BAIXA")->IsNull()) {
        // Whole days are compared, so an unpaid title due today is still blue and turns red
        // tomorrow. A title without a due date counts as not overdue.
        const bool vencido = !F(t, "DATA_VENCIMENTO")->IsNull() && DateOf(F(t, "DATA_VENCIMENTO")->AsDateTime()) < Date();
        c->Font()->SetColor(vencido ? clRed : clBlue);
    }
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
    if (Column->FieldName() != QLatin1String("RETORNO")) return;
    // The mark covers the cell's text, as the pictures of the form did.
    const int x = Rect.Left + 14, y = Rect.Top + 2;
    // The filled rectangle has the size of the mark, 17 by 16, and wipes the number that the
    // default drawing has just put there. Drawing the circle before that call would let the number
    // cover it.
    c->FillRect(vcl::Rect(x, y, x + 17, y + 16));
    c->TextOut(x + 3, y, N(t, "RETORNO") != 0 ? kMarcaRetorno : kMarcaSemRetorno);
}

// ===================================================================== new, change, delete

void TF_Titulo_Pagar::B_NovoClick(TObject*) {
    // An earlier read-only view leaves this flag off on the shared detail form, so it is switched
    // on again before a new title. The instalment button is enabled for new titles and disabled by
    // B_AlteraClick for existing ones.
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick(TObject*) {
    TQuery* t = Q_TituloPagar;
    if (!t->Active() || t->IsEmpty()) return;
    TF_Titulo_Pagar_Detalhe* d = F_Titulo_Pagar_Detalhe;
    // A title with neither approval nor visto can be changed. Otherwise the company's setting
    // decides, and a non-zero first field permits the change. With EXISTE_APROVACAO 1 and a
    // setting of 1 the title opens for editing; with a setting of 0, or no row at all, it opens
    // for viewing only.
    bool altera = N(t, "EXISTE_APROVACAO") <= 0 && N(t, "EXISTE_VISTO") <= 0;
    if (!altera) {
        Q_BloqueiaAlteracaoTitulo->Close();
        Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(N(t, "CODIGO_EMPRESA"));
        Q_BloqueiaAlteracaoTitulo->Open();
        altera = !Q_BloqueiaAlteracaoTitulo->IsEmpty() && Q_BloqueiaAlteracaoTitulo->Fields()[0]->AsFloat() != 0;
    }
    const double chave = N(t, "SEQUENCIAL_TITULO_PAGAR");
    // Reopens the detail's totals for this title when the method ends, after a view as well as
    // after a change. The key is copied beforehand because the cursor may have moved by then.
    // Errors are swallowed since an exception leaving a destructor would end the program.
    struct Totais {
        TF_Titulo_Pagar_Detalhe* d;
        double chave;
        ~Totais() {
            try {
                d->Q_Total->Close();
                d->Q_Total->ParamByName(QStringLiteral("Chave")).SetAsFloat(chave);
                d->Q_Total->Open();
            } catch (...) {
            }
        }
    } totais{d, chave};
    if (!altera) {
        d->AtivaOuDesativa = false;
        d->MainTable = t;
        d->ShowModal();
        return;
    }
    d->AtivaOuDesativa = true;
    const QString dinheiro = QStringLiteral("###,###,##0.00");
    // Taken before the detail opens, so the text holds the values as they were before the change.
    Log = QStringLiteral("Chave: ") + F(t, "SEQUENCIAL_TITULO_PAGAR")->DisplayText() + QStringLiteral("; Emissao: ") +
          F(t, "DATA_EMISSAO")->DisplayText() + QStringLiteral("; Vencimento: ") + F(t, "DATA_VENCIMENTO")->DisplayText() +
          QStringLiteral("; Valor: ") + FormatFloat(dinheiro, N(t, "VALOR")) + QStringLiteral("; Baixa: ") +
          F(t, "DATA_BAIXA")->DisplayText() + QStringLiteral("; Valor Pago: ") + FormatFloat(dinheiro, N(t, "VALOR_PAGO")) +
          QStringLiteral("; Local de cobrança: ") + F(t, "CODIGO_EMPRESA_LOCAL")->DisplayText();
    d->b_parcela->SetEnabled(false);
    d->AlteraRegistro(t);
}

void TF_Titulo_Pagar::B_ExcluiClick(TObject*) {
    TQuery* t = Q_TituloPagar;
    if (!t->Active() || t->IsEmpty()) return;
    // Switches the shared detail form back from any earlier read-only view before it is asked to
    // delete.
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    const QString dinheiro = QStringLiteral("###,###,##0.00");
    // The title is described while its row still exists; after the deletion these fields would
    // belong to another row or to none.
    Log = QStringLiteral("Número: ") + F(t, "NUMERO_TITULO")->DisplayText() + QStringLiteral("; Emissao: ") +
          F(t, "DATA_EMISSAO")->DisplayText() + QStringLiteral("; Vencimento: ") + F(t, "DATA_VENCIMENTO")->DisplayText() +
          QStringLiteral("; Valor: ") + FormatFloat(dinheiro, N(t, "VALOR")) + QStringLiteral("; Baixa: ") +
          F(t, "DATA_BAIXA")->DisplayText() + QStringLiteral("; Valor Pago: ") + FormatFloat(dinheiro, N(t, "VALOR_PAGO"));
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(t);
}

// The receipts of the titles selected in the grid, in the configured layout.
void TF_Titulo_Pagar::B_ReciboClick(TObject*) {
    TQuery* t = Q_TituloPagar;
    // 1.
    if (!t->Active() || t->IsEmpty()) Abort();
    // 2.
    TBookmarkList* marcados = DBGrid1->SelectedRows();
    // Having marks is not enough: the current row must be one of them, because the company, the
    // proposed date and the warning below are taken from that row.
    if (marcados->Count() == 0 || !marcados->CurrentRowSelected()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), mtInformation, TMsgDlgButtons() << mbOK);
        if (Showing() && DBGrid1->CanFocus()) DBGrid1->SetFocus();
        return;
    }
    // 3.
    const TBookmark atual = t->GetBookmark();
    QList<Variant> chaves;
    for (int i = 0; i < marcados->Count(); ++i) {
        // Reading a marked row's key means moving the cursor to it. The bookmark taken before the
        // loop brings the cursor back, and the steps below depend on that return.
        t->GotoBookmark(marcados->Items(i));
        chaves << F(t, "SEQUENCIAL_TITULO_PAGAR")->Value();
    }
    t->GotoBookmark(atual);
    // List 0 is emptied before the new keys go in, so titles from an earlier receipt cannot be
    // printed with this selection.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, chaves);
    TF_Titulo_Pagar_DataPagamento* d = F_Titulo_Pagar_DataPagamento;
    // 4.
    for (TQuery* q : {d->Q_Empresa_Report, d->Q_Firma}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(F(t, "CODIGO_EMPRESA")->Value());
        q->Open();
    }
    // 5.
    const QString layout = VarToStr(BuscaConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")));
    TReport* relatorio = d->Relatorio(layout);
    // 6.
    if (TF_Titulo_Pagar_DataPagamento::PedeData(layout)) {
        d->Q_DataProposta->Close();
        d->Q_DataProposta->ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(F(t, "SEQUENCIAL_TITULO_PAGAR")->Value());
        d->Q_DataProposta->Open();
        TField* data = d->Q_DataProposta->FieldByName(QStringLiteral("DATA"));
        // Without a proposed date there is nothing to print and the receipt ends here. Otherwise
        // the date is offered in the dialog without its time part, and leaving the dialog with
        // anything but OK also cancels the print.
        if (data->IsNull()) {
            MessageDlg(QStringLiteral("Não existe Pagamento nesta data!"), mtWarning, TMsgDlgButtons() << mbOK);
            return;
        }
        d->data_pagamento->SetDate(DateOf(data->AsDateTime()));
        if (d->ShowModal() != mrOk) return;
    }
    if (TF_Titulo_Pagar_DataPagamento::PorFavorecido(layout)) {
        // 7.
        d->Q_Recibo->Close();
        d->Q_Recibo->Open();
        // The supplier comes from the first receipt row, so Q_Recibo has to be open before this
        // call; with no rows a null supplier is passed. Q_Pagamento is read right after it.
        d->AbrePagamento(d->Q_Recibo->IsEmpty() ? Variant() : d->Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value());
        TField* pago = d->Q_Pagamento->FieldByName(QStringLiteral("VALOR_PAGO"));
        // A null, zero or negative amount paid stops the receipt: 0.00 brings the warning, while
        // 150.00 goes on to the preview.
        if (pago->IsNull() || pago->AsFloat() <= 0) {
            MessageDlg(QStringLiteral("Não existe pagamento para o título ") + F(t, "NUMERO_TITULO")->AsString() + QStringLiteral("!"),
                       mtWarning, TMsgDlgButtons() << mbOK);
            return;
        }
    } else {
        // 8.
        d->Q_Recibo_layoutA->Close();
        d->Q_Recibo_layoutA->Open();
    }
    // 9.
    relatorio->SetAllowPrintToFile(true);
    relatorio->SetDeviceType(TReportDevice::Screen);
    // The smart pointer releases the preview form when the method ends, even if Execute raises an
    // exception.
    std::unique_ptr<TF_Preview, TFormFree> preview(CreateForm<TF_Preview>(this));
    preview->Execute(relatorio);
}

} // namespace kaldo
