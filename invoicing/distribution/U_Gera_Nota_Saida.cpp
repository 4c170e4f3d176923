/*
 * Turns the orders of one load list into outgoing notes, one header at a time, and puts items on
 * each. The dialog checks the client, takes a number and inserts the header in a transaction, then
 * opens the item editor, which is bound to the dialog's own item query. When an item is posted,
 * the dialog's dataset events choose its lot pieces, weigh and price it; the editor's commit hook
 * then ties those pieces to the item. nota_saida (0 while there is no header), pecas and the two
 * running weights carry the state between these steps. On closing, empty notes are removed and
 * invoicing is undone if none is left.
 */
#include "invoicing/distribution/U_Gera_Nota_Saida.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoicing/screen/U_Faturamento.h"
#include "invoicing/distribution/U_Gera_Nota_Saida_SQL.h"
#include "invoicing/distribution/U_Marchant_Ajudas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <QStringList>

#include <cmath>

namespace kaldo {

using namespace vcl;
using namespace marchant;
namespace sql = gera_nota_sql;

namespace {

// Shown by b_executaClick when the database reports that the numbering lock could not be had; the
// header is not stored then and the user may try again.
const QString kNumeracaoEmUso =
    QStringLiteral("A numeração de notas da empresa está em uso por outra estação. Tente novamente.");

// For configuration values, which may be missing: null counts as 0, so the tests for "not
// configured" can compare with 0.
double ComoNumero(const Variant& v) { return VarIsNull(v) ? 0.0 : v.toDouble(); }

// To 2 decimals, halves to even.
double Arredonda2(double v) { return std::nearbyint(v * 100.0) / 100.0; }

} // namespace

// Set by the dialog's constructor and cleared by its destructor. Inside the item editor the same
// name means the editor's member, which hides this global.
TF_Gera_Nota_Saida* F_Gera_Nota_Saida = nullptr;

// ================================================================ item editor

TF_Gera_Nota_Saida_Produto::TF_Gera_Nota_Saida_Produto(TComponent* owner, TF_Gera_Nota_Saida* nota)
    : TF_DetailGrid2(owner), F_Gera_Nota_Saida(nota) {
    SetName(QStringLiteral("F_Gera_Nota_Saida_Produto"));
    SetCaption(QStringLiteral("Detalhes do Produto"));
    SetClientWidth(470);
    SetClientHeight(190);
    // The edits are bound to the dialog's data source, so typing here changes the current row of
    // its Q_Item_Saida directly. The dialog must therefore be non-null and outlive the editor.
    TDataSource* ds = nota->DS_Item_Saida;
    auto campo = [&](const char* nome, const char* dado, int top, int width) {
        return CampoEditor(this, ds, nome, dado, top, width);
    };
    Rotulo(this, QStringLiteral("Produto"), 12, 53);
    DBEdit1 = campo("DBEdit1", "CODIGO_PRODUTO", 50, 80);
    b_cliente = Botao(this, "b_cliente", QStringLiteral("..."), 194, 49, 24);
    Label_Descricao = Rotulo(this, QString(), 224, 53);
    Rotulo(this, QStringLiteral("Quantidade"), 12, 81);
    DBEdit2 = campo("DBEdit2", "QUANTIDADE", 78, 80);
    Rotulo(this, QStringLiteral("Valor Unitário"), 12, 109);
    DBEdit3 = campo("DBEdit3", "VALOR_UNITARIO", 106, 100);
    Rotulo(this, QStringLiteral("Desconto %"), 12, 137);
    DBEdit4 = campo("DBEdit4", "DESCONTO", 134, 80);
    FirstTabField = DBEdit1;

    // This text is a starting value: DBEdit1Exit sets the SQL again before each opening, according
    // to Distribuir().
    Q_Produto = Consulta(this, "Q_Produto", sql::Produto);
    Q_Produto_Nota = Consulta(this, "Q_Produto_Nota", sql::ProdutoNota);
    Q_ValorPauta = Consulta(this, "Q_ValorPauta", sql::ValorPauta);

    DBEdit1->OnExit = Method(this, &TF_Gera_Nota_Saida_Produto::DBEdit1Exit);
    DBEdit1->OnKeyDown = Method(this, &TF_Gera_Nota_Saida_Produto::DBEdit1KeyDown);
    DBEdit3->OnExit = Method(this, &TF_Gera_Nota_Saida_Produto::DBEdit3Exit);
    b_cliente->OnClick = Method(this, &TF_Gera_Nota_Saida_Produto::b_clienteClick);
    B_Sair->OnClick = Method(this, &TF_Gera_Nota_Saida_Produto::B_SairProdutoClick);
    OnShow = Method(this, &TF_Gera_Nota_Saida_Produto::FormShowProduto);
}

// Runs the base FormShow first and then installs the commit hook, so the hook set here is the one
// in force. After a save it ties the pieces collected in BeforePost to the item; after a deletion
// it releases the pieces of the item remembered in item_saida.
void TF_Gera_Nota_Saida_Produto::FormShowProduto(TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    // The hook is the form's own from here on (the base installs an empty one on creation).
    OnCommit = [this](bool excluindo) {
        if (excluindo)
            F_Gera_Nota_Saida->LiberaPecas(F_Gera_Nota_Saida->item_saida);
        else
            F_Gera_Nota_Saida->MarcaPecas();
    };
    // Focus is moved under a CanFocus test because the VCL raises an exception when a control that
    // is hidden or disabled is made active.
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
    // Lets DBEdit1Exit work again after an earlier exit through B_Sair had switched it off.
    sair = false;
}

// Raises the sair flag after the base handler, so that a later exit event of the product field
// returns at once and does not look up a product or complain while the user is leaving.
void TF_Gera_Nota_Saida_Produto::B_SairProdutoClick(TObject* Sender) {
    TF_DetailGrid2::B_SairClick(Sender);
    sair = true;
}

void TF_Gera_Nota_Saida_Produto::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_cliente->Click();
}

void TF_Gera_Nota_Saida_Produto::DBEdit3Exit(TObject*) {}

// Searches among the products of this load list, whose number is placed in the query text. A null
// result means nothing was chosen and leaves the row as it was.
void TF_Gera_Nota_Saida_Produto::b_clienteClick(TObject*) {
    if (!F_PesquisaGlobal2) return;
    const Variant v = F_PesquisaGlobal2->Open(
        QString::fromUtf8(sql::PesquisaProduto).arg(Inteiro(F_Gera_Nota_Saida->Romaneio())), 1, 1, 0, pgSingle);   // "Código"
    if (VarIsNull(v)) return;
    TQuery* q = F_Gera_Nota_Saida->Q_Item_Saida;
    // A dataset field accepts a value in edit or insert state, so the row is prepared before the
    // code is written.
    Edita(q);
    q->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetValue(v);
    // Writing the field from code does not fire the control's exit event, so it is called by hand
    // to fill in the rest of the row.
    DBEdit1Exit(DBEdit1);
}

// Loads the quantity of the product that the load list's notes already hold. DBEdit1Exit subtracts
// it to propose a quantity, and the dialog's BeforePost opens it again to check the limit with
// current figures.
void TF_Gera_Nota_Saida_Produto::AbreProduto(double produto) {
    Q_Produto_Nota->Close();
    P(Q_Produto_Nota, "SEQUENCIAL_ROMANEIO", F_Gera_Nota_Saida->Romaneio());
    P(Q_Produto_Nota, "SEQUENCIAL_PRODUTO", produto);
    Q_Produto_Nota->Open();
}

// Fills the item from the typed product code: description, unit kind, remaining quantity, price
// and discount. The product has to belong to the load list; if not, the row is left untouched and
// the focus goes back to the code.
void TF_Gera_Nota_Saida_Produto::DBEdit1Exit(TObject*) {
    TQuery* item = F_Gera_Nota_Saida->Q_Item_Saida;
    TField* codigo = item->FieldByName(QStringLiteral("CODIGO_PRODUTO"));
    // Nothing to look up for an empty or zero code, nor once the user has pressed the exit button.
    if (codigo->IsNull() || codigo->AsFloat() == 0 || sair) return;
    // A quantity other than 0 means the row has already been filled, so passing through the field
    // again does not overwrite what the user changed. New rows arrive with 0 from
    // Q_Item_SaidaAfterInsert.
    if (item->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat() != 0) return;
    const QString tabela = VarToStr(BuscaConfiguracao(QStringLiteral("tabela_pauta")));
    Q_Produto->Close();
    // The SQL is replaced while the query is closed, and the parameters are bound after that
    // because they belong to the new text.
    Q_Produto->SQL().SetText(
        QString::fromUtf8(F_Gera_Nota_Saida->Distribuir() ? sql::ProdutoDistribuir : sql::Produto));
    P(Q_Produto, "SEQUENCIAL_ROMANEIO", F_Gera_Nota_Saida->Romaneio());
    P(Q_Produto, "CODIGO_PRODUTO", codigo->AsString().trimmed());
    Q_Produto->Open();
    if (Q_Produto->IsEmpty()) {
        MessageDlg(QStringLiteral("Este produto não pertence a este pedido! "), mtError, mbOKOnly);
        if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
        return;
    }
    const double produto = Num(Q_Produto, "SEQUENCIAL_PRODUTO");
    Q_ValorPauta->Close();
    P(Q_ValorPauta, "SEQUENCIAL_PRODUTO", produto);
    P(Q_ValorPauta, "TABELA_PAUTA", NumeroTexto(tabela));
    Q_ValorPauta->Open();
    AbreProduto(produto);
    Edita(item);
    item->FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(Txt(Q_Produto, "DESCRICAO"));
    Label_Descricao->SetCaption(Txt(Q_Produto, "DESCRICAO"));
    item->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(produto);
    // "P" makes Valor_Total multiply the price by the weight, "U" by the quantity. A product in KG
    // is charged by weight, whatever other unit by count.
    item->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))
        ->SetAsString(Txt(Q_Produto, "CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG") ? QStringLiteral("P")
                                                                                    : QStringLiteral("U"));
    // Proposes what is still to be invoiced. With 10 in the order and 4 already on notes, the
    // field receives 6.
    item->FieldByName(QStringLiteral("QUANTIDADE"))
        ->SetAsFloat(Num(Q_Produto, "QUANTIDADE") - Num(Q_Produto_Nota, "QUANTIDADE"));
    // The table price needs all three: the box ticked, a table configured (not 0) and a price row
    // for the product. If one is missing, the price of the order is used.
    const bool pauta = F_Gera_Nota_Saida->CheckBox1->Checked() && NumeroTexto(tabela) != 0 && !Q_ValorPauta->IsEmpty();
    item->FieldByName(QStringLiteral("VALOR_UNITARIO"))
        ->SetAsFloat(pauta ? Num(Q_ValorPauta, "PRECO") : Num(Q_Produto, "VALOR"));
    item->FieldByName(QStringLiteral("DESCONTO"))->SetAsFloat(Num(Q_Produto, "DESCONTO"));
    // For an item charged by weight this is a provisional total, since PESO is worked out in the
    // dialog's BeforePost, which calls Valor_Total again.
    Valor_Total();
}

// Recalculates VALOR_TOTAL from the fields of the current row, which must be in edit or insert
// state. It has to run after whichever of price, quantity or weight was changed.
void TF_Gera_Nota_Saida_Produto::Valor_Total() {
    TQuery* item = F_Gera_Nota_Saida->Q_Item_Saida;
    const double base = item->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->AsString() == QLatin1String("P")
                            ? Num(item, "PESO")
                            : Num(item, "QUANTIDADE");
    // Rounding happens once, on the product. A price of 2.50 and a weight of 10.25 give 25.625,
    // which lies exactly halfway and is stored as 25.62, the even neighbour.
    item->FieldByName(QStringLiteral("VALOR_TOTAL"))->SetAsFloat(Arredonda2(Num(item, "VALOR_UNITARIO") * base));
}

// ================================================================ dialog

TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(TComponent* owner) : TF_Single_Form(owner) {
    SetName(QStringLiteral("F_Gera_Nota_Saida"));
    SetCaption(QStringLiteral("Gera Nota Fiscal"));
    SetClientWidth(900);
    SetClientHeight(560);
    SetPosition(poScreenCenter);
    // The owner must be the invoicing form: the cast gives null for other owners, and Romaneio(),
    // Distribuir() and DataFaturamento() use the pointer without testing it.
    F_Faturamento = dynamic_cast<TF_Faturamento*>(owner);
    F_Gera_Nota_Saida = this;

    b_executa = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_executa"), QStringLiteral("&Gerar Nota"), QString(), 90);
    SpeedButton1 = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Adiciona"), QString(), 80);
    SpeedButton2 = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("SpeedButton2"), QStringLiteral("&Remove"), QString(), 80);
    SpeedButton3 = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("SpeedButton3"), QStringLiteral("&Nova Nota"), QString(), 90);
    b_Detalhe = NovoBotaoToolBar(this, ToolBar1, QStringLiteral("b_Detalhe"), QStringLiteral("&Detalhes"), QString(), 80);
    b_executa->SetTag(0);
    SpeedButton1->SetTag(1);
    SpeedButton2->SetTag(2);
    SpeedButton3->SetTag(3);
    b_Detalhe->SetTag(4);
    B_Sair->SetTag(5);
    OrganizaToolBar(ToolBar1);
    // The menu entry goes through the button's Click, so F9 and the button share one handler and
    // its checks.
    auto* gerar = NovoItemMenu(this, PopupMenu3, QStringLiteral("GerarNota1"), QStringLiteral("Gerar Nota"), VK_F9);
    gerar->OnClick = [this](TObject*) { b_executa->Click(); };

    Rotulo(this, QStringLiteral("Cliente"), 12, 50);
    Edit2 = Make<TEdit>(this, this, QStringLiteral("Edit2"), {80, 46, 80, 21});
    b_cliente = Botao(this, "b_cliente", QStringLiteral("..."), 162, 45, 24);
    Label4 = Rotulo(this, QString(), 192, 50);
    Label4->SetName(QStringLiteral("Label4"));
    Rotulo(this, QStringLiteral("Categoria"), 12, 78);
    Edit3 = Make<TEdit>(this, this, QStringLiteral("Edit3"), {80, 74, 80, 21});
    b_categoria = Botao(this, "b_categoria", QStringLiteral("..."), 162, 73, 24);
    Label7 = Rotulo(this, QString(), 192, 78);
    Label7->SetName(QStringLiteral("Label7"));
    Rotulo(this, QStringLiteral("Saída"), 470, 50);
    AdrockDateTimeEdit1 = Make<TDateEdit>(this, this, QStringLiteral("AdrockDateTimeEdit1"), {520, 46, 100, 21});
    Rotulo(this, QStringLiteral("Emissão"), 470, 78);
    AdrockDateTimeEdit2 = Make<TDateEdit>(this, this, QStringLiteral("AdrockDateTimeEdit2"), {520, 74, 100, 21});
    CheckBox1 = Make<TCheckBox>(this, this, QStringLiteral("CheckBox1"), {640, 48, 110, 17});
    CheckBox1->SetCaption(QStringLiteral("Utiliza Pauta"));
    CheckBox1->SetChecked(true);
    Rotulo(this, QStringLiteral("Nota"), 640, 78);
    Label8 = Rotulo(this, QString(), 680, 78);
    Label8->SetName(QStringLiteral("Label8"));
    Rotulo(this, QStringLiteral("Peso Total Distribuído"), 12, 534);
    Label_Peso = Rotulo(this, QString(), 140, 534);

    Q_Pedido = Consulta(this, "Q_Pedido", sql::Pedido);
    Q_Item_Pedido = Consulta(this, "Q_Item_Pedido", sql::ItemPedido);
    Q_Item_Saida = Consulta(this, "Q_Item_Saida", sql::ItemSaida);
    // Item changes are held in the dataset's cache and reach the database through the three
    // statements of Upd_Item_Saida, which is why the query needs an update object.
    Q_Item_Saida->SetCachedUpdates(true);
    Upd_Item_Saida = Make<TUpdateSQL>(this, QStringLiteral("Upd_Item_Saida"));
    Upd_Item_Saida->InsertSQL().SetText(QString::fromUtf8(sql::InsereItemSaida));
    Upd_Item_Saida->ModifySQL().SetText(QString::fromUtf8(sql::AlteraItemSaida));
    Upd_Item_Saida->DeleteSQL().SetText(QString::fromUtf8(sql::ExcluiItemSaida));
    Q_Item_Saida->SetUpdateObject(Upd_Item_Saida);
    Q_Peso_Romaneio = Consulta(this, "Q_Peso_Romaneio", sql::PesoRomaneio);
    Q_Parametros = Consulta(this, "Q_Parametros", sql::Parametros);
    Q_CategoriaPedido = Consulta(this, "Q_CategoriaPedido", sql::CategoriaPedido);
    Q_NumeroNFe = Consulta(this, "Q_NumeroNFe", sql::NumeroNFe);
    Q_BkpItemPedidoLote = Consulta(this, "Q_BkpItemPedidoLote", sql::BkpItemPedidoLote);
    Q_ItemLoteDistribuir = Consulta(this, "Q_ItemLoteDistribuir", sql::ItemLoteDistribuir);
    Q_Composicao = Consulta(this, "Q_Composicao", sql::Composicao);
    // The initial text does not matter for the result: LotePecas copies the SQL and parameters of
    // the query it is given into this one before opening it.
    Q_Item_Pedido_Lote = Consulta(this, "Q_Item_Pedido_Lote", sql::BkpItemPedidoLote);
    Q_ExisteComposicao = Consulta(this, "Q_ExisteComposicao", sql::ExisteComposicao);
    Q_ExisteSimilar = Consulta(this, "Q_ExisteSimilar", sql::ExisteSimilar);
    Q_GrupoIcms = Consulta(this, "Q_GrupoIcms", sql::GrupoIcms);
    Q_Totais = Consulta(this, "Q_Totais", sql::Totais);
    Q_Representante = Consulta(this, "Q_Representante",
                               "SELECT /*PRG# 4405*/ CODIGO_REPRESENTANTE, RAZAO_SOCIAL FROM KALDO_FIN.REPRESENTANTE "
                               "ORDER BY CODIGO_REPRESENTANTE");
    DS_Item_Pedido = Fonte(this, "DS_Item_Pedido", Q_Item_Pedido);
    DS_Item_Saida = Fonte(this, "DS_Item_Saida", Q_Item_Saida);

    viewItemPedido = Grade(this, "DBGrid1", QStringLiteral("viewItemPedido"), QStringLiteral("viewItemPedido"),
                           DS_Item_Pedido, {8, 104, 884, 200},
                           {{"CODIGO_PRODUTO", "Código", 60},
                            {"DESCRICAO", "Produto", 260},
                            {"UNIDADE", "Unid.", 50},
                            {"QUANTIDADE", "Quantidade", 80},
                            {"PESO", "Peso", 90},
                            {"VALOR", "Valor", 80},
                            {"DESCONTO", "Desconto", 70},
                            {"TOTAL_PECAS", "Peças", 70}},
                           DBGrid1);
    viewItemSaida = Grade(this, "DBGrid2", QStringLiteral("viewItemSaida"), QStringLiteral("viewItemSaida"),
                          DS_Item_Saida, {8, 312, 884, 214},
                          {{"CODIGO_PRODUTO", "Código", 60},
                           {"DESCRICAO", "Produto", 260},
                           {"QUANTIDADE", "Quantidade", 80},
                           {"PESO", "Peso", 90},
                           {"VALOR_UNITARIO", "Vlr Unit", 80},
                           {"DESCONTO", "Desconto", 70},
                           {"VALOR_TOTAL", "Valor Total", 90},
                           {"TOTAL_PECAS", "Peças", 60}},
                          DBGrid2);

    // Display formats are put on again after each opening, because AtivaQuery closes the query and
    // may change its SQL.
    Q_Item_Pedido->AfterOpen = [this](TDataSet* d) {
        Formata(d, {"PESO"}, ",0.00");
        Formata(d, {"TOTAL_PECAS"}, ",0.000");
        Formata(d, {"QUANTIDADE"}, "0");
    };
    Q_Item_Saida->AfterOpen = [this](TDataSet* d) {
        Formata(d, {"QUANTIDADE", "TOTAL_PECAS"}, "0");
        Formata(d, {"VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "PESO_TOTAL_GERAL"}, ",0.00");
        Formata(d, {"DESCONTO"}, ",0.000");
    };
    // The label is written when the query opens, so closing and reopening Q_Peso_Romaneio is all
    // that other methods do to refresh the distributed weight.
    Q_Peso_Romaneio->AfterOpen = [this](TDataSet* d) {
        Label_Peso->SetCaption(FormatFloat(QStringLiteral(",0.00"), Num(d, "PESO")));
    };
    // The three events form the life of an item: AfterInsert gives it an id and zeros, BeforePost
    // selects pieces and may refuse the row, AfterPost moves the order list on.
    Q_Item_Saida->AfterInsert = Method(this, &TF_Gera_Nota_Saida::Q_Item_SaidaAfterInsert);
    Q_Item_Saida->BeforePost = Method(this, &TF_Gera_Nota_Saida::Q_Item_SaidaBeforePost);
    Q_Item_Saida->AfterPost = Method(this, &TF_Gera_Nota_Saida::Q_Item_SaidaAfterPost);

    b_executa->OnClick = Method(this, &TF_Gera_Nota_Saida::b_executaClick);
    SpeedButton1->OnClick = Method(this, &TF_Gera_Nota_Saida::SpeedButton1Click);
    SpeedButton2->OnClick = Method(this, &TF_Gera_Nota_Saida::SpeedButton2Click);
    SpeedButton3->OnClick = Method(this, &TF_Gera_Nota_Saida::SpeedButton3Click);
    b_Detalhe->OnClick = Method(this, &TF_Gera_Nota_Saida::b_DetalheClick);
    b_cliente->OnClick = Method(this, &TF_Gera_Nota_Saida::b_clienteClick);
    b_categoria->OnClick = Method(this, &TF_Gera_Nota_Saida::b_categoriaClick);
    Edit2->OnExit = Method(this, &TF_Gera_Nota_Saida::Edit2Exit);
    Edit3->OnExit = Method(this, &TF_Gera_Nota_Saida::Edit3Exit);
    Edit2->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3) b_cliente->Click();
    };
    Edit3->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == VK_F3) b_categoria->Click();
    };
    OnShow = Method(this, &TF_Gera_Nota_Saida::FormShow);
    OnClose = Method(this, &TF_Gera_Nota_Saida::FormClose);
}

// The global is cleared only while it still refers to this instance, so destroying an older dialog
// does not wipe the pointer to a newer one.
TF_Gera_Nota_Saida::~TF_Gera_Nota_Saida() {
    if (F_Gera_Nota_Saida == this) F_Gera_Nota_Saida = nullptr;
}

// Read from the invoicing form's current row on each call and not stored here. That row must stay
// put while the dialog is open, or later steps would work on another load list.
double TF_Gera_Nota_Saida::Romaneio() const { return Num(F_Faturamento->Q_Romaneio, "SEQUENCIAL_ROMANEIO"); }

// "C" marks a load list handled by distribution. It selects other SQL for products, pending items,
// client search and lot pieces, and fixes the table-price box as ticked.
bool TF_Gera_Nota_Saida::Distribuir() const {
    return Txt(F_Faturamento->Q_Romaneio, "DISTRIBUIR") == QLatin1String("C");
}

// A TDateTime holds the day in its whole part and the time in its fraction, so floor leaves
// midnight: 45000.75 becomes 45000.
TDateTime TF_Gera_Nota_Saida::DataFaturamento() const {
    // Under invoicing-date control the date is the controlled one; the other
    // field is the one the refresh timer keeps overwriting.
    return std::floor(F_Faturamento->parametroControleDataFaturamento() == 1
                          ? F_Faturamento->AdrockDateTimeEdit3_new->Date()
                          : F_Faturamento->AdrockDateTimeEdit3->Date());
}

// Puts the dialog into its starting state: orders loaded, no current note, item buttons off.
// Q_Pedido must be opened early, as the button state, the client and the category are taken from
// it, and nota_saida must be 0 before AtivaQuery binds it.
void TF_Gera_Nota_Saida::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    const Variant empresa = EmpresaAtual();
    auto par = Comando(sql::Parametros);
    par->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    par->Open();
    // Kept for b_executaClick, where the two values together decide how the note is numbered.
    utiliza_nfe = Num(par.get(), "UTILIZA_NFE");
    tipo_ambiente = Num(par.get(), "IDENTIFICACAO_AMBIENTE_NFE");

    Q_Pedido->Close();
    P(Q_Pedido, "SEQUENCIAL_ROMANEIO", Romaneio());
    Q_Pedido->Open();
    b_executa->SetEnabled(!Q_Pedido->IsEmpty());
    // In distribution the table price is compulsory, so the box is ticked and locked. Clause list
    // 0 is emptied before the representatives are added, so none stays from an earlier showing.
    if (Distribuir()) {
        CheckBox1->SetChecked(true);
        CheckBox1->SetEnabled(false);
        LimpaClausulaIn(0);
        for (Q_Pedido->First(); !Q_Pedido->Eof(); Q_Pedido->Next())
            InsereClausulaIn(0, Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value());
        // Leaves the cursor on the last order. The client and category proposed below, and the
        // SEQUENCIAL_PEDIDO stored in the header, come from that row.
        Q_Pedido->Last();
    }
    nota_saida = 0;
    peso_liquido = 0;
    peso_bruto = 0;
    AdrockDateTimeEdit1->SetDate(DataFaturamento());
    AdrockDateTimeEdit2->SetDate(DataFaturamento());
    // Items need a header to belong to, so these buttons stay off until b_executaClick has stored
    // one.
    SpeedButton1->SetEnabled(false);
    SpeedButton2->SetEnabled(false);
    SpeedButton3->SetEnabled(false);
    Edit2->SetText(Q_Pedido->IsEmpty() ? QString() : Txt(Q_Pedido, "CODIGO_CLIENTE"));
    // SetText does not fire the exit event; the direct call loads the client's name beside the
    // code.
    Edit2Exit(Edit2);
    Edit3->SetText(Q_Pedido->IsEmpty() ? QString() : Txt(Q_Pedido, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    Edit3Exit(Edit3);
    Q_Representante->Close();
    Q_Representante->Open();
    if (Edit2->CanFocus()) SetActiveControl(Edit2);
    // On the first showing Q_Peso_Romaneio is not active yet, so AtivaQuery leaves it alone. It is
    // opened below, once its load list number is bound.
    AtivaQuery();
    Q_Peso_Romaneio->Close();
    P(Q_Peso_Romaneio, "SEQUENCIAL_ROMANEIO", Romaneio());
    Q_Peso_Romaneio->Open();
}

// Shows the FANTASIA of the typed client. A blank code or "0" clears the label without a database
// query.
void TF_Gera_Nota_Saida::Edit2Exit(TObject*) {
    const QString t = Edit2->Text().trimmed();
    Label4->SetCaption(t.isEmpty() || t == QLatin1String("0")
                           ? QString()
                           : VarToStr(BuscaValorCampo(QStringLiteral("KALDO_VEN.ENTIDADE"), QStringLiteral("FANTASIA"),
                                                      QStringLiteral("CODIGO_ENTIDADE"), NumeroTexto(t))));
}

void TF_Gera_Nota_Saida::Edit3Exit(TObject*) {
    const QString t = Edit3->Text().trimmed();
    Label7->SetCaption(t.isEmpty() ? QString()
                                   : VarToStr(BuscaValorCampo(QStringLiteral("KALDO_VEN.CATEGORIA_PEDIDO"),
                                                              QStringLiteral("DESCRICAO"),
                                                              QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                                                              NumeroTexto(t))));
}

// In distribution the search text is used as it is; otherwise the representative of the current
// order is placed in it, or 0 when there is no order.
void TF_Gera_Nota_Saida::b_clienteClick(TObject*) {
    const QString texto =
        Distribuir() ? QString::fromUtf8(sql::PesquisaClienteDistribuir)
                     : QString::fromUtf8(sql::PesquisaCliente)
                           .arg(Inteiro(Q_Pedido->IsEmpty() ? 0 : Num(Q_Pedido, "CODIGO_REPRESENTANTE")));
    // Without the shared search form the button does nothing, and the client code can still be
    // typed.
    if (!F_PesquisaGlobal2) return;
    const Variant v = F_PesquisaGlobal2->Open(texto, 1, 1, 0, pgSingle);   // "Código"
    if (VarIsNull(v)) return;
    Edit2->SetText(VarToStr(v));
    Edit2Exit(Edit2);
}

void TF_Gera_Nota_Saida::b_categoriaClick(TObject*) {
    if (!F_PesquisaGlobal2) return;
    const Variant v = F_PesquisaGlobal2->Open(QString::fromUtf8(sql::PesquisaCategoria), 2, 0, 0, pgSingle);   // "Código"
    if (VarIsNull(v)) return;
    Edit3->SetText(VarToStr(v));
    Edit3Exit(Edit3);
}

// Reloads pending items, the note's items and the distributed weight after a change. With
// nota_saida at 0 the item query is bound to note 0.
void TF_Gera_Nota_Saida::AtivaQuery() {
    // Remembers the selected product before the query is closed, so that Locate can put the cursor
    // back on it after reopening instead of leaving the user on the first row.
    const Variant produto = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()
                                ? Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->Value()
                                : Variant();
    Q_Item_Pedido->Close();
    Q_Item_Pedido->SQL().SetText(QString::fromUtf8(Distribuir() ? sql::ItemPedidoDistribuir : sql::ItemPedido));
    P(Q_Item_Pedido, "SEQUENCIAL_ROMANEIO", Romaneio());
    Q_Item_Pedido->Open();
    if (!VarIsNull(produto)) Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto);
    Q_Item_Saida->Close();
    P(Q_Item_Saida, "SEQUENCIAL_NOTA_SAIDA", nota_saida);
    Q_Item_Saida->Open();
    // A new note can be started once the current one has at least one item.
    SpeedButton3->SetEnabled(!Q_Item_Saida->IsEmpty());
    // The distributed weight as stored once the editor has committed.
    if (Q_Peso_Romaneio->Active()) {
        Q_Peso_Romaneio->Close();
        Q_Peso_Romaneio->Open();
    }
}

// Creates the header of a note. The checks on the client come first and end in Abort, before a
// transaction is opened here, so a refusal leaves nothing to undo. Then the number is taken, the
// header inserted and the item editor opened.
void TF_Gera_Nota_Saida::b_executaClick(TObject*) {
    if (!b_executa->Enabled()) return;
    if (Edit2->Text().trimmed().isEmpty() || Edit3->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário digitar os parâmetros corretamente! "), mtError, mbOKOnly);
        if (Edit2->CanFocus()) SetActiveControl(Edit2);
        Abort();
    }
    const double cliente = NumeroTexto(Edit2->Text());
    const double categoria = NumeroTexto(Edit3->Text());
    {
        auto q = Comando(sql::BloqueioCliente);
        P(q.get(), "CODIGO_CLIENTE", cliente);
        q->Open();
        // A client for whom the query finds no row counts as not blocked; TIPO "B" stops the
        // operation.
        if (!q->IsEmpty() && Txt(q.get(), "TIPO") == QLatin1String("B")) {
            MessageDlg(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), mtError,
                       mbOKOnly);
            Abort();
        }
    }
    // The numbering and the header use the company of the load list, while the parameters, among
    // them ESPECIE and SERIE, are read for the company of the invoicing form's Q_Empresa.
    const double empresa = Num(F_Faturamento->Q_Romaneio, "CODIGO_EMPRESA");
    Q_Parametros->Close();
    P(Q_Parametros, "CODIGO_EMPRESA", Num(F_Faturamento->Q_Empresa, "CODIGO_EMPRESA"));
    Q_Parametros->Open();
    // With the parameter at 1, a Sintegra record must exist for this client together with the
    // current order; with another value the step is skipped.
    if (Num(Q_Parametros, "CONSULTA_SINTEGRA_MARCHANT") == 1) {
        auto q = Comando(sql::AnexoSintegra);
        P(q.get(), "CODIGO_CLIENTE", cliente);
        P(q.get(), "SEQUENCIAL_PEDIDO", Num(Q_Pedido, "SEQUENCIAL_PEDIDO"));
        q->Open();
        if (q->IsEmpty()) {
            MessageDlg(QStringLiteral("Cliente sem consulta no Sintegra para este Pedido!"), mtError, mbOKOnly);
            Abort();
        }
    }
    {
        auto q = Comando(sql::NotaNaData);
        P(q.get(), "CODIGO_CLIENTE", cliente);
        q->ParamByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(std::floor(AdrockDateTimeEdit2->Date()));
        q->Open();
        // A note of the same day is a warning and not a bar: Yes goes on, while No or closing the
        // message aborts.
        if (!q->IsEmpty() &&
            MessageDlg(QStringLiteral("Já existe Nota para o cliente nesta data! Deseja continuar?"), mtConfirmation,
                       mbYesNo) != mrYes)
            Abort();
    }

    Label8->SetCaption(QString());
    // The number is taken and the header inserted under the company's
    // numbering lock, so two workstations never share a number.
    TDatabase* db = Q_Pedido->Database();
    // Starts a transaction only if none is open. This also decides the ending: Commit for an own
    // transaction, CommitPoint within one started elsewhere.
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        Comando(sql::TempoTrava)->Open();
        {
            // The counter statement runs before the locking query, and both run before the highest
            // number is read. Reading first would let two stations see the same highest number.
            auto c = Comando(sql::CriaContador);
            P(c.get(), "CODIGO_EMPRESA", empresa);
            c->ExecSQL();
            auto t = Comando(sql::TravaNumeracao);
            P(t.get(), "CODIGO_EMPRESA", empresa);
            t->Open();
        }
        auto maior = Comando(sql::MaiorNF);
        P(maior.get(), "CODIGO_EMPRESA", empresa);
        maior->Open();
        // The highest number found plus 200: 1500 gives 1700. It stands for the plain "NF" case
        // and is replaced below when both electronic note settings are 1.
        double numero = Num(maior.get(), "NOTA") + 200;
        Label8->SetCaption(Inteiro(numero));
        // The id is kept in the member because the new items, the totals and the tax step refer to
        // it. Both handlers below set it back to 0 if the header is not stored.
        nota_saida = ProximoSequencial(QStringLiteral("kaldo_mat.sq_nota_saida"));
        QString especie = QStringLiteral("NF");
        QString serie;
        if (utiliza_nfe == 1 && tipo_ambiente == 1) {
            Q_CategoriaPedido->Close();
            P(Q_CategoriaPedido, "SEQUENCIAL_ROMANEIO", Romaneio());
            Q_CategoriaPedido->Open();
            // Ordinary electronic notes take the number as Q_NumeroNFe returns it, with nothing
            // added, and species and series from the company parameters.
            if (Num(Q_CategoriaPedido, "GERA_DOC_SEM_VALIDADE_FISCAL") != 1) {
                Q_NumeroNFe->Close();
                P(Q_NumeroNFe, "CODIGO_EMPRESA", empresa);
                Q_NumeroNFe->Open();
                numero = Num(Q_NumeroNFe, "NUMERO_NOTA");
                especie = Txt(Q_Parametros, "ESPECIE");
                serie = Txt(Q_Parametros, "SERIE");
            } else {
                // A category that issues documents without fiscal validity brings its own species
                // and series, and counts within them: if the highest number there is 41, the note
                // gets 42.
                especie = Txt(Q_CategoriaPedido, "ESPECIE");
                serie = Txt(Q_CategoriaPedido, "SERIE");
                auto q = Comando(sql::MaiorNumeroSerie);
                P(q.get(), "CODIGO_EMPRESA", empresa);
                P(q.get(), "ESPECIE", especie);
                P(q.get(), "SERIE", serie);
                q->Open();
                numero = Num(q.get(), "NOTA") + 1;
            }
            Label8->SetCaption(Inteiro(numero));
        } else {
            // Outside electronic invoicing the series depends on controla_formulario: "-" when it
            // is set, "U" when it is 0 or missing.
            serie = ComoNumero(BuscaConfiguracao(QStringLiteral("controla_formulario"))) != 0 ? QStringLiteral("-")
                                                                                               : QStringLiteral("U");
        }
        auto ins = Comando(sql::InsereNota);
        P(ins.get(), "SEQUENCIAL_NOTA_SAIDA", nota_saida);
        P(ins.get(), "NOTA_SAIDA", numero);
        P(ins.get(), "SEQUENCIAL_PEDIDO", Num(Q_Pedido, "SEQUENCIAL_PEDIDO"));
        P(ins.get(), "CODIGO_EMPRESA", empresa);
        P(ins.get(), "ESPECIE", especie);
        P(ins.get(), "SERIE", serie);
        ins->ParamByName(QStringLiteral("DATA_SAIDA")).SetAsDateTime(std::floor(AdrockDateTimeEdit1->Date()));
        ins->ParamByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(std::floor(AdrockDateTimeEdit2->Date()));
        // Volume species and brand come from the current pending item; when nothing is pending
        // they are stored empty.
        const bool pendente = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
        P(ins.get(), "ESPECIE_VOLUMES", pendente ? Txt(Q_Item_Pedido, "ESPECIE_VOLUME") : QString());
        P(ins.get(), "MARCA", pendente ? Txt(Q_Item_Pedido, "MARCA") : QString());
        P(ins.get(), "SEQUENCIAL_ROMANEIO", Romaneio());
        P(ins.get(), "CODIGO_CLIENTE", cliente);
        P(ins.get(), "SEQUENCIAL_TRANSPORTADORA", Num(F_Faturamento->Q_Romaneio, "SEQUENCIAL_TRANSPORTADORA"));
        P(ins.get(), "SEQUENCIAL_CATEGORIA_PEDIDO", categoria);
        ins->ExecSQL();
        if (propria) db->Commit();
        else db->CommitPoint();
        // Recorded once the header is stored, so the list holds no id of a failed attempt.
        // FormClose passes it to the statement that deletes empty notes.
        notasGeradas.push_back(nota_saida);
    } catch (const EDBEngineError& e) {
        if (db->InTransaction()) db->Rollback();
        nota_saida = 0;
        Label8->SetCaption(QString());
        // 55P03 is PostgreSQL's code for a lock that is not available, here the numbering held by
        // another station. It becomes a readable message and a silent Abort; other database errors
        // are passed on.
        if (e.SqlState() == QLatin1String("55P03")) {
            MessageDlg(kNumeracaoEmUso, mtError, mbOKOnly);
            Abort();
        }
        throw;
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        nota_saida = 0;
        throw;
    }
    // Starts at the first pending item; Q_Item_SaidaAfterPost then moves one further with each
    // item posted.
    Q_Item_Pedido->First();
    SpeedButton1->SetEnabled(true);
    SpeedButton2->SetEnabled(true);
    b_executa->SetEnabled(false);
    // Opens the item editor at once. The button must be enabled beforehand, because
    // SpeedButton1Click returns when it is not.
    SpeedButton1->Click();
}

// Gives a new item its id already on insertion and not on saving, so BeforePost can keep it for
// MarcaPecas. The quantity of 0 is also what tells DBEdit1Exit that the row may be filled.
void TF_Gera_Nota_Saida::Q_Item_SaidaAfterInsert(TDataSet* DataSet) {
    DataSet->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("kaldo_ven.sq_item_saida_produto")));
    DataSet->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsFloat(nota_saida);
    DataSet->FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(0);
    DataSet->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(0);
    DataSet->FieldByName(QStringLiteral("DESCONTO"))->SetAsFloat(0);
}

// The pieces of one lot query: their ids kept for marking, the weights summed.
double TF_Gera_Nota_Saida::LotePecas(TQuery* q, double& embalagem) {
    // Works on a copy of the given query: the text is taken first, since that defines the
    // parameters, and then each value by name. The source query needs its parameters bound but is
    // not opened.
    Q_Item_Pedido_Lote->Close();
    Q_Item_Pedido_Lote->SQL().SetText(q->SQL().Text());
    for (int i = 0; i < q->Params().Count(); ++i)
        Q_Item_Pedido_Lote->ParamByName(q->Params().Items(i).Name()).SetValue(q->Params().Items(i).Value());
    Q_Item_Pedido_Lote->Open();
    double peso = 0;
    for (Q_Item_Pedido_Lote->First(); !Q_Item_Pedido_Lote->Eof(); Q_Item_Pedido_Lote->Next()) {
        pecas.push_back(Num(Q_Item_Pedido_Lote, "ID_ITEM_PEDIDO_LOTE"));
        peso += Num(Q_Item_Pedido_Lote, "PESO");
        // Packaging is added to the caller's variable without resetting it, so calls for several
        // components build up one sum. The returned weight is gross and covers this call alone.
        embalagem += Num(Q_Item_Pedido_Lote, "PESO_EMBALAGEM");
    }
    return peso;
}

// Completes and checks an item before it is stored: collects its pieces and weight, refuses more
// than the order holds, and fills in table price and tax codes. Abort in here cancels the post.
void TF_Gera_Nota_Saida::Q_Item_SaidaBeforePost(TDataSet* DataSet) {
    TF_Gera_Nota_Saida_Produto* prod = F_Gera_Nota_Saida_Produto;
    // The member is set while SpeedButton1Click runs the editor; without it there is no product
    // query to check against, and the row passes unchanged.
    if (!prod) return;
    const double quantidade = Num(DataSet, "QUANTIDADE");
    const double produto = Num(DataSet, "SEQUENCIAL_PRODUTO");
    item_saida_produto = Num(DataSet, "ID_ITEM_SAIDA_PRODUTO");
    // A post that was refused and is tried again starts from an empty list, otherwise its pieces
    // would be collected twice.
    pecas.clear();
    double w = 0, e = 0;
    Q_ExisteComposicao->Close();
    P(Q_ExisteComposicao, "SEQUENCIAL_PRODUTO", produto);
    Q_ExisteComposicao->Open();
    // Adds the pieces of one other product to the same totals, for the quantity on the item. It
    // serves both the components of a composed product and the products tried as substitutes.
    auto componente = [&](double filho, double qtdComposicao) {
        Q_Composicao->Close();
        P(Q_Composicao, "SEQUENCIAL_ROMANEIO", Romaneio());
        P(Q_Composicao, "SEQUENCIAL_PRODUTO", filho);
        P(Q_Composicao, "QUANTIDADE_PESOS", quantidade);
        P(Q_Composicao, "QUANTIDADE_COMPOSICAO", qtdComposicao);
        w += LotePecas(Q_Composicao, e);
    };
    // Three sources in order: a composed product is weighed through its components; another
    // through its own pieces; and if those weigh 0, through the products listed as similar, each
    // with a composition quantity of 1.
    if (!Q_ExisteComposicao->IsEmpty()) {
        for (Q_ExisteComposicao->First(); !Q_ExisteComposicao->Eof(); Q_ExisteComposicao->Next())
            componente(Num(Q_ExisteComposicao, "SEQUENCIAL_PRODUTO_FILHO"), Num(Q_ExisteComposicao, "QUANTIDADE"));
    } else {
        TQuery* q = Distribuir() ? Q_ItemLoteDistribuir : Q_BkpItemPedidoLote;
        q->Close();
        if (Distribuir()) {
            P(q, "SEQUENCIAL_ROMANEIO", Romaneio());
            P(q, "SEQUENCIAL_PRODUTO", produto);
        } else {
            // Outside distribution the pieces belong to one order item, known from the product
            // query that DBEdit1Exit opened; if it is closed, 0 is passed.
            P(q, "SEQUENCIAL_ITEM_PEDIDO", prod->Q_Produto->Active() ? Num(prod->Q_Produto, "SEQUENCIAL_ITEM_PEDIDO") : 0);
        }
        P(q, "QUANTIDADE_PESOS", quantidade);
        w = LotePecas(q, e);
        if (w == 0) {
            Q_ExisteSimilar->Close();
            P(Q_ExisteSimilar, "SEQUENCIAL_PRODUTO", produto);
            Q_ExisteSimilar->Open();
            for (Q_ExisteSimilar->First(); !Q_ExisteSimilar->Eof(); Q_ExisteSimilar->Next())
                componente(Num(Q_ExisteSimilar, "PRODUTO_SUBSTITUIDO"), 1);
        }
    }
    // PESO is net: pieces of 120.5 with 2.5 of packaging give 118. The total is recalculated
    // afterwards because items of kind "P" are priced on this field.
    DataSet->FieldByName(QStringLiteral("PESO"))->SetAsFloat(w - e);
    prod->Valor_Total();

    // The quantity already on notes is read anew, since it may have changed after the product was
    // typed.
    prod->AbreProduto(produto);
    const double disponivel = prod->Q_Produto->Active() ? Num(prod->Q_Produto, "QUANTIDADE") : 0;
    // With 10 in the order and 7 on notes, asking for 4 gives 11 > 10 and is refused, with a
    // balance of 3 in the message. The collected pieces are dropped before Abort so that they
    // cannot be marked later.
    if (Num(prod->Q_Produto_Nota, "QUANTIDADE") + quantidade > disponivel) {
        pecas.clear();
        MessageDlg(QStringLiteral("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é ") +
                       FloatToStr(disponivel - Num(prod->Q_Produto_Nota, "QUANTIDADE")),
                   mtInformation, mbOKOnly);
        Abort();
    }
    {
        auto q = Comando(sql::ValorPauta);
        P(q.get(), "SEQUENCIAL_PRODUTO", produto);
        P(q.get(), "TABELA_PAUTA", ComoNumero(BuscaConfiguracao(QStringLiteral("tabela_pauta"))));
        q->Open();
        TField* pauta = DataSet->FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA"));
        if (!q->IsEmpty() && Num(q.get(), "PRECO") > 0) {
            // A table price already in the row is kept; it is filled in only while null. Without a
            // positive price for the product the field is set to 0. This does not depend on the
            // box that governs VALOR_UNITARIO.
            if (pauta->IsNull()) pauta->SetAsFloat(Num(q.get(), "PRECO"));
        } else {
            pauta->SetAsFloat(0);
        }
    }
    Q_GrupoIcms->Close();
    P(Q_GrupoIcms, "SEQUENCIAL_PRODUTO", produto);
    P(Q_GrupoIcms, "SEQUENCIAL_CATEGORIA_PEDIDO", NumeroTexto(Edit3->Text()));
    P(Q_GrupoIcms, "CODIGO_CLIENTE", NumeroTexto(Edit2->Text()));
    Q_GrupoIcms->Open();
    // Tax codes depend on product, category and client together, the last two taken from the
    // dialog's fields. An item without such a record is refused, since the two codes copied below
    // would be missing.
    if (Q_GrupoIcms->IsEmpty()) {
        pecas.clear();
        MessageDlg(QStringLiteral("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! "),
                   mtError, mbOKOnly);
        Abort();
    }
    DataSet->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))
        ->SetAsString(Txt(Q_GrupoIcms, "CODIGO_SITUACAO_TRIBUTARIA"));
    DataSet->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))
        ->SetValue(Q_GrupoIcms->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->Value());
    // Added after the last check, so a refused item leaves the note's weights as they were.
    // Atualiza_Pesos writes these sums to the header later.
    peso_liquido += w - e;
    peso_bruto += w;
}

// Ties each collected piece to the item kept in item_saida_produto. Called from the editor's
// commit hook; the list is emptied at the end, so a further call without a new post changes
// nothing.
void TF_Gera_Nota_Saida::MarcaPecas() {
    auto q = Comando(sql::MarcaPeca);
    for (double peca : pecas) {
        P(q.get(), "ID_ITEM_SAIDA_PRODUTO", item_saida_produto);
        P(q.get(), "ID_ITEM_PEDIDO_LOTE", peca);
        q->ExecSQL();
    }
    pecas.clear();
}

// Reverse of MarcaPecas: releases the pieces tied to the given item, in one statement.
void TF_Gera_Nota_Saida::LiberaPecas(double item) {
    auto q = Comando(sql::LiberaPecas);
    P(q.get(), "ID_ITEM_SAIDA_PRODUTO", item);
    q->ExecSQL();
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterPost(TDataSet*) {
    // RecNo counts from 1, so on the last of 3 items 3 < 3 fails and the cursor stays there
    // instead of running past the end.
    if (Q_Item_Pedido->RecNo() < Q_Item_Pedido->RecordCount()) Q_Item_Pedido->Next();
    Q_Peso_Romaneio->Close();
    Q_Peso_Romaneio->Open();
}

// Adds items to the current note through an editor created for this call. Afterwards the header's
// totals and weights are written and the lists reloaded, whether the editor ended normally or with
// an exception.
void TF_Gera_Nota_Saida::SpeedButton1Click(TObject*) {
    if (!SpeedButton1->Enabled()) return;
    Q_Item_Saida->Close();
    P(Q_Item_Saida, "SEQUENCIAL_NOTA_SAIDA", nota_saida);
    Q_Item_Saida->Open();
    std::unique_ptr<TF_Gera_Nota_Saida_Produto, TFormFree> prod(CreateForm<TF_Gera_Nota_Saida_Produto>(this, this));
    F_Gera_Nota_Saida_Produto = prod.get();
    // Clears the member on each way out of the method, exceptions included, so that a later
    // BeforePost does not reach an editor that has been freed.
    struct Fim {
        TF_Gera_Nota_Saida* f;
        ~Fim() { f->F_Gera_Nota_Saida_Produto = nullptr; }
    } fim{this};
    try {
        prod->NovoRegistro(Q_Item_Saida);
    } catch (...) {
        // Items stored before the exception still count, so the header is brought up to date
        // before it is passed on. The editor is freed first, because AtivaQuery closes the query
        // its controls are bound to.
        prod.reset();
        Atualiza_Totais();
        Atualiza_Pesos();
        AtivaQuery();
        throw;
    }
    prod.reset();
    Atualiza_Totais();
    Atualiza_Pesos();
    AtivaQuery();
}

void TF_Gera_Nota_Saida::SpeedButton2Click(TObject*) {
    if (!SpeedButton2->Enabled() || !Q_Item_Saida->Active() || Q_Item_Saida->IsEmpty()) return;
    // The id is taken before the deletion, since the commit hook needs it when the row is already
    // gone.
    item_saida = Num(Q_Item_Saida, "ID_ITEM_SAIDA_PRODUTO");
    {
        std::unique_ptr<TF_Gera_Nota_Saida_Produto, TFormFree> prod(
            CreateForm<TF_Gera_Nota_Saida_Produto>(this, this));
        // Set directly here because FormShowProduto installs its hook only when the form is shown.
        // If it is shown, that hook does the same for a deletion.
        prod->OnCommit = [this](bool excluindo) {
            if (excluindo) LiberaPecas(item_saida);
        };
        prod->ExcluiRegistro(Q_Item_Saida);
    }
    // The header follows what is stored: the remaining items and their pieces.
    auto q = Comando(sql::PesosGravados);
    P(q.get(), "SEQUENCIAL_NOTA_SAIDA", nota_saida);
    q->Open();
    // Replaces the running sums instead of subtracting the deleted item, so later additions
    // continue from the stored weights.
    peso_liquido = Num(q.get(), "PESO_LIQUIDO");
    peso_bruto = Num(q.get(), "PESO_BRUTO");
    Atualiza_Totais();
    Atualiza_Pesos();
    AtivaQuery();
}

// Adds up the note's stored items, with the order's freight as a parameter (null without an
// order), and writes both totals to the header. Does nothing while there is no note.
void TF_Gera_Nota_Saida::Atualiza_Totais() {
    if (nota_saida == 0) return;
    Q_Totais->Close();
    P(Q_Totais, "SEQUENCIAL_NOTA_SAIDA", nota_saida);
    Q_Totais->ParamByName(QStringLiteral("VALOR_FRETE"))
        .SetValue(Q_Pedido->IsEmpty() ? Variant() : Q_Pedido->FieldByName(QStringLiteral("VALOR_FRETE"))->Value());
    Q_Totais->Open();
    auto u = Comando(sql::AtualizaTotais);
    P(u.get(), "VALOR_TOTAL", Num(Q_Totais, "TOTAL_NOTA"));
    P(u.get(), "TOTAL_PRODUTOS", Num(Q_Totais, "TOTAL_PRODUTOS"));
    P(u.get(), "SEQUENCIAL_NOTA_SAIDA", nota_saida);
    u->ExecSQL();
    TDatabase* db = u->Database();
    // CommitPoint is called only inside an open transaction; outside one there is nothing to
    // confirm here.
    if (db->InTransaction()) db->CommitPoint();
}

// Writes the running sums as absolute values, so repeating the call does no harm. They have to
// match the stored items beforehand, which is why SpeedButton2Click reloads them first.
void TF_Gera_Nota_Saida::Atualiza_Pesos() {
    if (nota_saida == 0) return;
    auto u = Comando(sql::AtualizaPesos);
    P(u.get(), "PESO_LIQUIDO", peso_liquido);
    P(u.get(), "PESO_BRUTO", peso_bruto);
    P(u.get(), "SEQUENCIAL_NOTA_SAIDA", nota_saida);
    u->ExecSQL();
    TDatabase* db = u->Database();
    if (db->InTransaction()) db->CommitPoint();
}

// Runs the tax calculation for a note and ignores 0. The statement is opened as a query although
// its result is not read: it is run for its effect.
void TF_Gera_Nota_Saida::Tributa(double nota) {
    if (nota == 0) return;
    auto q = Comando(sql::Tributacao);
    P(q.get(), "sequencial_nota_saida", nota);
    q->Open();
}

// Finishes the current note and prepares the form for the next one. Tax is calculated first, while
// the items are complete; the client is cleared and the category proposed again from the order.
void TF_Gera_Nota_Saida::SpeedButton3Click(TObject*) {
    if (!SpeedButton3->Enabled()) return;
    Tributa(nota_saida);
    peso_liquido = 0;
    peso_bruto = 0;
    AdrockDateTimeEdit1->SetDate(DataFaturamento());
    AdrockDateTimeEdit2->SetDate(DataFaturamento());
    Edit2->SetText(QString());
    Label4->SetCaption(QString());
    Edit3->SetText(Q_Pedido->IsEmpty() ? QString() : Txt(Q_Pedido, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    Edit3Exit(Edit3);
    // nota_saida keeps the id of the finished note until b_executaClick takes a new one; with the
    // item query closed and the item buttons off, nothing can be added to it meanwhile.
    Q_Item_Saida->Close();
    SpeedButton1->SetEnabled(false);
    SpeedButton2->SetEnabled(false);
    SpeedButton3->SetEnabled(false);
    if (Edit2->CanFocus()) SetActiveControl(Edit2);
    b_executa->SetEnabled(!Q_Pedido->IsEmpty());
}

// Calculates the tax before the invoiced notes are shown, so they appear with current values, and
// reloads the lists afterwards because the notes may have been changed there.
void TF_Gera_Nota_Saida::b_DetalheClick(TObject*) {
    F_Faturamento->distribuido = true;
    Tributa(nota_saida);
    if (b_Detalhe->Enabled() && F_Nota_Faturada) F_Nota_Faturada->ShowModal();
    AtivaQuery();
}

void TF_Gera_Nota_Saida::FormClose(TObject*, TCloseAction& Action) {
    // "No" is the default button, so pressing Enter by accident keeps the form open; caNone
    // cancels the closing.
    if (Application->MessageBox(QStringLiteral("Deseja Sair?"), QStringLiteral("Confirmação"),
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        Action = caNone;
        return;
    }
    Tributa(nota_saida);
    // The empty notes go and, with no note left, the invoicing is undone in
    // the same transaction: the load list is never left invoiced without notes.
    TDatabase* db = Q_Pedido->Database();
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    double notas = 0, pedidos = 0;
    try {
        QStringList geradas;
        // Format 'f' with 0 decimals writes the id in full. The default format keeps 6 significant
        // digits and would turn 1234567 into 1.23457e+06.
        for (double n : notasGeradas) geradas << QString::number(n, 'f', 0);
        auto del = Comando(sql::ExcluiNotasVazias);
        P(del.get(), "SEQUENCIAL_ROMANEIO", Romaneio());
        del->ParamByName(QStringLiteral("NOTAS_GERADAS")).SetAsString(geradas.join(QLatin1Char(',')));
        del->ExecSQL();
        // Counted after the deletion and in the same transaction, so notes without items no longer
        // enter the figures.
        auto q = Comando(sql::Quantidades);
        P(q.get(), "SEQUENCIAL_ROMANEIO", Romaneio());
        q->Open();
        notas = Num(q.get(), "NOTAS");
        pedidos = Num(q.get(), "PEDIDOS");
        if (notas == 0) {
            auto d = Comando(sql::DesfazerFaturamento);
            P(d.get(), "SEQUENCIAL_ROMANEIO", Romaneio());
            d->Open();
        }
        if (propria) db->Commit();
        else db->CommitPoint();
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        throw;
    }
    // Some notes but fewer than orders, such as 2 for 3, keeps the form open so the rest can be
    // made. With 0 notes it may close, as the invoicing has just been undone.
    if (notas != 0 && notas < pedidos) {
        MessageDlg(QStringLiteral("Quantidade de Notas inferior à Quantidade de Pedidos! "), mtError, mbOKOnly);
        Action = caNone;
    }
}

} // namespace kaldo
