/*
 * Builds and runs the editor of one note item, working on three datasets at once: the item, its
 * weighings and the note. Leaving the quantity, price or discount edit, or clicking the unit
 * choice, recomputes the item's VALOR_TOTAL. A weighing is written to the database as soon as it
 * is posted or deleted, and the same change moves the note's Peso_Liquido, which stays unposted
 * here. Before the form closes or starts another item, a pending weighing is posted first and the
 * stored weighings are then compared with the item's quantity. That order matters because the
 * comparison reads the database, and a mismatch aborts the step.
 */
#include "invoiced_notes/U_Faturamento_Nota_Saida_Item.h"

#include "core/U_KALDO.h"
#include "core/U_KALDO_Consultas.h"
#include "forms/base/C_Global_Form.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

// The constructor does not set this pointer, but the destructor clears it when it still points at
// the form being destroyed.
TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item = nullptr;

namespace {

// The fields of this result feed the parameters of the three statements below: TUpdateSQL fills
// :PESO from the field PESO, and so on. A column missing here would leave its parameter without a
// value.
constexpr const char* kItemLote = "SELECT i.*\n"
                                  "  FROM KALDO_VEN.Item_Saida_Produto_Lote i\n"
                                  " WHERE i.id_item_saida_produto = :id_item_saida_produto";

// The key is not generated by the statement: Q_Item_LoteAfterInsert has already put it, with the
// item's id, in the record. The grid offers only ID_LOTE and PESO, so the box number and
// production date go in empty for rows typed in this form.
constexpr const char* kItemLoteInsert = R"(INSERT INTO KALDO_VEN.ITEM_SAIDA_PRODUTO_LOTE
  (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO)
VALUES
  (:ID_ITEM_SAIDA_PRODUTO_LOTE, :ID_ITEM_SAIDA_PRODUTO, :ID_LOTE, :PESO, :NUMERO_CAIXA, :DATA_PRODUCAO))";

// The OLD_ prefix makes TUpdateSQL bind the value the field had before the edit, so the row is
// still found if the key itself were changed. Columns the grid does not show are written back as
// they were read.
constexpr const char* kItemLoteModify = R"(UPDATE KALDO_VEN.ITEM_SAIDA_PRODUTO_LOTE
   SET ID_ITEM_SAIDA_PRODUTO_LOTE = :ID_ITEM_SAIDA_PRODUTO_LOTE,
       ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO,
       ID_LOTE = :ID_LOTE,
       PESO = :PESO,
       NUMERO_CAIXA = :NUMERO_CAIXA,
       DATA_PRODUCAO = :DATA_PRODUCAO
 WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE)";

constexpr const char* kItemLoteDelete = R"(DELETE FROM KALDO_VEN.ITEM_SAIDA_PRODUTO_LOTE
 WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE)";

// The table has no alias because kProdutosDoPedido, when appended, refers to it as "produto". The
// text must also end inside its WHERE clause, since the appended part starts with AND.
constexpr const char* kPesquisaProduto = "SELECT descricao \"Descrição\", Codigo_Produto \"Código\"\n"
                                         "  FROM KALDO_VEN.Produto\n"
                                         " WHERE descricao like :wordsearch ESCAPE '' ";

constexpr const char* kProdutosDoPedido = " AND EXISTS (select 1 from kaldo_ven.item_pedido i \n"
                                          "              where i.sequencial_produto = produto.sequencial_produto \n"
                                          "                and i.sequencial_pedido = :sequencial_pedido )";

// The width is passed as 0 because the label sizes itself to its caption once auto size is on.
TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const QString& texto, int left, int top) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), {left, top, 0, 13});
    l->SetAutoSize(true);
    l->SetCaption(texto);
    return l;
}

// Field writes and Post are legal only in these two states; elsewhere the VCL raises an error.
// Callers use this either to skip the work or to call Edit first.
bool Editando(const TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

} // namespace

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(TComponent* owner) : TF_DetailGrid2(owner) {
    SetName(QStringLiteral("F_Faturamento_Nota_Saida_Item"));
    SetCaption(QStringLiteral("Detalhes Item"));
    SetClientWidth(470);
    SetClientHeight(400);
    SetPosition(poScreenCenter);
    TDataSource* ds = F_Faturamento_Nota_Saida ? F_Faturamento_Nota_Saida->DS_Item_Saida : nullptr;
    // An owner that is itself a note editor wins over the global one, so the edits bind to the
    // items of the editor that opened this form. With neither, ds stays null and the controls are
    // bound to nothing.
    auto* nota = dynamic_cast<TF_Faturamento_Nota_Saida*>(owner);
    if (nota) ds = nota->DS_Item_Saida;

    Panel1 = Make<TPanel>(this, this, QStringLiteral("Panel1"), {0, 0, 470, 150});
    Panel1->SetAlign(alTop);
    Panel1->SetCaption(QString());
    auto edit = [&](const char* nome, const char* campo, TBounds b) {
        auto* e = Make<TDBEdit>(this, Panel1, QString::fromLatin1(nome), b);
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetTabStop(true);
        return e;
    };
    auto texto = [&](const char* nome, const char* campo, TBounds b) {
        auto* t = Make<TDBText>(this, Panel1, QString::fromLatin1(nome), b);
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        return t;
    };
    Label1 = Rotulo(this, Panel1, "Label1", QStringLiteral("Produto"), 8, 12);
    DBEdit1 = edit("DBEdit1", "CODIGO_PRODUTO", {96, 8, 80, 21});
    b_produto = Make<TSpeedButton>(this, Panel1, QStringLiteral("b_produto"), {178, 8, 23, 21});
    b_produto->SetCaption(QStringLiteral("..."));
    b_produto->SetFlat(true);
    DBText2 = texto("DBText2", "DESCRICAO_PRODUTO", {206, 12, 256, 13});
    Label3 = Rotulo(this, Panel1, "Label3", QStringLiteral("Quantidade"), 8, 40);
    DBEdit3 = edit("DBEdit3", "QUANTIDADE", {96, 36, 90, 21});
    AdrockDBRadioGroup1 = Make<TDBRadioGroup>(this, Panel1, QStringLiteral("AdrockDBRadioGroup1"), {200, 30, 160, 34});
    AdrockDBRadioGroup1->SetColumns(2);
    // The order is relied on elsewhere: index 0 is weight and index 1 is unit in Valor_Total and
    // Verifica_Pesagens. Items and Values run in parallel, so "Peso" stores P and "Unidade" stores
    // U.
    AdrockDBRadioGroup1->Items()->Add(QStringLiteral("Peso"));
    AdrockDBRadioGroup1->Items()->Add(QStringLiteral("Unidade"));
    AdrockDBRadioGroup1->Values()->Add(QStringLiteral("P"));
    AdrockDBRadioGroup1->Values()->Add(QStringLiteral("U"));
    AdrockDBRadioGroup1->SetDataSource(ds);
    AdrockDBRadioGroup1->SetDataField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    AdrockDBRadioGroup1->SetTabStop(false);
    Label2 = Rotulo(this, Panel1, "Label2", QStringLiteral("Peso"), 8, 68);
    DBEdit2 = edit("DBEdit2", "PESO", {96, 64, 90, 21});
    DBEdit2->SetColor(clSilver);
    Label4 = Rotulo(this, Panel1, "Label4", QStringLiteral("Valor Unitário"), 8, 96);
    DBEdit4 = edit("DBEdit4", "VALOR_UNITARIO", {96, 92, 90, 21});
    // FormShow hides the discount label, edit and percent sign. The DESCONTO field still takes
    // part in the total, so an item that already has a discount keeps it.
    Label5 = Rotulo(this, Panel1, "Label5", QStringLiteral("Desconto"), 200, 96);
    DBEdit5 = edit("DBEdit5", "DESCONTO", {256, 92, 50, 21});
    Label6 = Rotulo(this, Panel1, "Label6", QStringLiteral("%"), 310, 96);
    Label7 = Rotulo(this, Panel1, "Label7", QStringLiteral("Valor Unit. Pauta"), 200, 72);
    DBText3 = texto("DBText3", "VALOR_UNITARIO_PAUTA", {300, 72, 80, 13});
    Label8 = Rotulo(this, Panel1, "Label8", QStringLiteral("Valor Total"), 8, 124);
    DBText1 = texto("DBText1", "VALOR_TOTAL", {96, 124, 90, 13});

    GroupBox1 = Make<TGroupBox>(this, this, QStringLiteral("GroupBox1"));
    GroupBox1->SetAlign(alClient);
    GroupBox1->SetCaption(QStringLiteral("Pesagens"));
    auto botao = [&](const char* nome, const QString& caption, int top) {
        auto* b = Make<TSpeedButton>(this, GroupBox1, QString::fromLatin1(nome), {380, top, 80, 25});
        b->SetCaption(caption);
        b->SetFlat(true);
        return b;
    };
    B_Adiciona = botao("B_Adiciona", QStringLiteral("Adiciona"), 18);
    B_Modifica = botao("B_Modifica", QStringLiteral("Modifica"), 45);
    B_Exclui = botao("B_Exclui", QStringLiteral("Exclui"), 72);
    Q_Item_Lote = Make<TQuery>(this, QStringLiteral("Q_Item_Lote"));
    Q_Item_Lote->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Item_Lote->SQL().SetText(QString::fromLatin1(kItemLote));
    // With cached updates, Post and Delete change only the local copy. ApplyUpdates sends the
    // change through Upd_Item_Lote, and CommitUpdates then empties the cache; the handlers below
    // call both after each change.
    Q_Item_Lote->SetCachedUpdates(true);
    Q_Item_Lote->SetRequestLive(true);
    Upd_Item_Lote = Make<TUpdateSQL>(this, QStringLiteral("Upd_Item_Lote"));
    Upd_Item_Lote->InsertSQL().SetText(QString::fromLatin1(kItemLoteInsert));
    Upd_Item_Lote->ModifySQL().SetText(QString::fromLatin1(kItemLoteModify));
    Upd_Item_Lote->DeleteSQL().SetText(QString::fromLatin1(kItemLoteDelete));
    Q_Item_Lote->SetUpdateObject(Upd_Item_Lote);
    DS_Item_Lote = Make<TDataSource>(this, QStringLiteral("DS_Item_Lote"));
    DS_Item_Lote->SetDataSet(Q_Item_Lote);
    // Typing in the grid does not start an edit by itself; a weighing is changed through
    // B_Modifica, which calls Edit explicitly.
    DS_Item_Lote->SetAutoEdit(false);
    DBGrid1 = Make<TDBGrid>(this, GroupBox1, QStringLiteral("DBGrid1"), {8, 18, 364, 190});
    DBGrid1->SetDataSource(DS_Item_Lote);
    TColumn* c = DBGrid1->Columns()->Add();
    c->SetFieldName(QStringLiteral("ID_LOTE"));
    c->Title()->SetCaption(QStringLiteral("Lote"));
    c->SetWidth(150);
    c = DBGrid1->Columns()->Add();
    c->SetFieldName(QStringLiteral("PESO"));
    c->Title()->SetCaption(QStringLiteral("Peso"));
    c->SetWidth(100);
    // The menu and its entries are inherited. Only adding and deleting are wired below, and the
    // modify entry is hidden and disabled.
    DBGrid1->SetPopupMenu(PopupMenu2);
    Modifica1->SetVisible(false);
    Modifica1->SetEnabled(false);

    b_produto->OnClick = Method(this, &TF_Faturamento_Nota_Saida_Item::b_produtoClick);
    DBEdit1->OnExit = Method(this, &TF_Faturamento_Nota_Saida_Item::DBEdit1Exit);
    DBEdit1->OnKeyDown = Method(this, &TF_Faturamento_Nota_Saida_Item::DBEdit1KeyDown);
    DBEdit3->OnExit = Method(this, &TF_Faturamento_Nota_Saida_Item::DBEdit3Exit);
    DBEdit4->OnExit = Method(this, &TF_Faturamento_Nota_Saida_Item::DBEdit4Exit);
    DBEdit5->OnExit = Method(this, &TF_Faturamento_Nota_Saida_Item::DBEdit5Exit);
    AdrockDBRadioGroup1->OnClick = Method(this, &TF_Faturamento_Nota_Saida_Item::AdrockDBRadioGroup1Click);
    B_Adiciona->OnClick = Method(this, &TF_Faturamento_Nota_Saida_Item::B_AdicionaClick);
    B_Modifica->OnClick = Method(this, &TF_Faturamento_Nota_Saida_Item::B_ModificaClick);
    B_Exclui->OnClick = Method(this, &TF_Faturamento_Nota_Saida_Item::B_ExcluiClick);
    Adiciona1->OnClick = Method(this, &TF_Faturamento_Nota_Saida_Item::Adiciona1Click);
    Exclui1->OnClick = Method(this, &TF_Faturamento_Nota_Saida_Item::Exclui1Click);
    Q_Item_Lote->AfterOpen = Method(this, &TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterOpen);
    Q_Item_Lote->AfterInsert = Method(this, &TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterInsert);
    Q_Item_Lote->BeforePost = Method(this, &TF_Faturamento_Nota_Saida_Item::Q_Item_LoteBeforePost);
    Q_Item_Lote->AfterPost = Method(this, &TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterPost);
    // Assigning these events replaces any handler the base constructor set. That is why
    // B_NovoClick, FormShow and FormClose each call the TF_DetailGrid2 version themselves.
    B_Novo->OnClick = Method(this, &TF_Faturamento_Nota_Saida_Item::B_NovoClick);
    OnShow = Method(this, &TF_Faturamento_Nota_Saida_Item::FormShow);
    OnClose = Method(this, &TF_Faturamento_Nota_Saida_Item::FormClose);
}

// Child components belong to the form as their owner and are freed with it, so only the global
// pointer needs care. The test keeps it intact when another instance is destroyed.
TF_Faturamento_Nota_Saida_Item::~TF_Faturamento_Nota_Saida_Item() {
    if (F_Faturamento_Nota_Saida_Item == this) F_Faturamento_Nota_Saida_Item = nullptr;
}

TDataSet* TF_Faturamento_Nota_Saida_Item::Item() const { return MainTable; }
// The note comes from the global F_Nota_Faturada, not from this form's owner, so that form must
// exist for as long as this one is in use.
TDataSet* TF_Faturamento_Nota_Saida_Item::Nota() const { return F_Nota_Faturada->Q_Nota_Fiscal; }

// Looks up the line of business of the note's company on each call, so the answer follows the note
// that is current at that moment. It decides between weight and quantity pricing in TotalItem and
// the layout in FormShow.
bool TF_Faturamento_Nota_Saida_Item::Frigorifico() const {
    return RamoAtividadeEmpresa(Nota()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()) ==
           QLatin1String("FRIG");
}

// ====================================================================== show and close

void TF_Faturamento_Nota_Saida_Item::FormShow(TObject* Sender) {
    // 1.
    if (Frigorifico()) {
        // Panel1 takes 150 of these 218 pixels, which leaves at most 68 for the weighings group
        // below it.
        SetHeight(218);
        DBEdit2->SetEnabled(true);
        DBEdit2->SetColor(clWindow);
    }
    // 2.
    const bool existente = Item()->State() == dsEdit;
    // The product can be chosen only while the item is new. For a stored item the code edit and
    // the search button are locked, and the quantity becomes the first field instead.
    DBEdit1->SetEnabled(!existente);
    DBEdit1->SetColor(existente ? clMenu : clWindow);
    FirstTabField = existente ? DBEdit3 : DBEdit1;
    b_produto->SetEnabled(!existente);
    // 3.
    TF_DetailGrid2::FormShow(Sender);
    // 4.
    Q_Item_Lote->Close();
    // The parameter must be set between Close and Open, as the query reads it when it opens. The
    // list then holds only the weighings of the current item.
    Q_Item_Lote->ParamByName(QStringLiteral("id_item_saida_produto"))
        .SetAsFloat(Item()->FieldByName(QStringLiteral("id_item_saida_produto"))->AsFloat());
    Q_Item_Lote->Open();
    // 5.
    for (TControl* c : std::initializer_list<TControl*>{Label5, Label6, DBEdit5}) c->SetVisible(false);
}

void TF_Faturamento_Nota_Saida_Item::FormClose(TObject* Sender, TCloseAction& Action) {
    // 1.
    TF_DetailGrid2::FormClose(Sender, Action);
    // Cancel keeps the editor open: nothing more.
    if (Action == caNone) return;
    // 2.
    if (Editando(Q_Item_Lote)) Q_Item_Lote->Post();
    // 3.
    if (VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))) != QLatin1String("METODO_C"))
        Verifica_Pesagens();
    // 4.
    TQuery* itens = MainTable;
    // Opening again reruns the item query, so values it computes from the stored weighings are
    // read afresh. This is not reached when the base cancels the close or Verifica_Pesagens
    // aborts.
    itens->Close();
    itens->Open();
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(TObject* Sender) {
    // A weighing still being typed has to reach the database before the check counts or sums the
    // stored rows. If the check aborts, the base handler does not run and no new item is started.
    // Unlike in FormClose, the check here does not depend on calculo_faturamento.
    if (Editando(Q_Item_Lote)) Q_Item_Lote->Post();
    Verifica_Pesagens();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// ====================================================================== product

void TF_Faturamento_Nota_Saida_Item::b_produtoClick(TObject*) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query->Close();
    // Read as UTF-8 because the column headings contain accented letters; the appended clause is
    // plain ASCII.
    QString texto = QString::fromUtf8(kPesquisaProduto);
    const Variant pedido = Nota()->FieldByName(QStringLiteral("sequencial_pedido"))->Value();
    const bool doPedido = VarToStr(BuscaConfiguracao(QStringLiteral("calculo_faturamento"))) !=
                              QLatin1String("METODO_C") &&
                          !VarIsNull(pedido);
    // The search is narrowed to products of the note's order only when the note has one and the
    // configured method is not METODO_C. The parameter is set under the same condition, since it
    // exists only in the appended clause.
    if (doPedido) texto += QString::fromLatin1(kProdutosDoPedido);
    p->Query->SQL().SetText(texto);
    if (doPedido) p->Query->ParamByName(QStringLiteral("sequencial_pedido")).SetValue(pedido);
    // The second column, the product code, is the value handed back; the first is the description
    // shown to the user.
    p->ResultField = 2;
    p->WordSearch = true;
    const Variant v = p->Open();
    // A null result means nothing was chosen, and the item is left as it was.
    if (VarIsNull(v)) return;
    if (!Editando(Item())) Item()->Edit();
    Item()->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(VarToStr(v));
    // Setting the field from code does not fire the edit's exit event, so the handler is called
    // directly to bring the description in line with the new code.
    DBEdit1Exit(DBEdit1);
}

// Copies the product's description into the item record for display next to the code. Nothing is
// looked up when the item is not being edited, as the field could not be written.
void TF_Faturamento_Nota_Saida_Item::DBEdit1Exit(TObject*) {
    if (!Editando(Item())) return;
    Item()->FieldByName(QStringLiteral("descricao_produto"))
        ->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.Produto"), QStringLiteral("Descricao"),
                                   QStringLiteral("Codigo_Produto"),
                                   Item()->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->Value()));
}

void TF_Faturamento_Nota_Saida_Item::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    // Gives the code edit a keyboard way to the same search as the button.
    if (Key == 114) b_produto->Click();
}

void TF_Faturamento_Nota_Saida_Item::DBEdit3Exit(TObject*) { Valor_Total(); }
void TF_Faturamento_Nota_Saida_Item::DBEdit4Exit(TObject*) { Valor_Total(); }
void TF_Faturamento_Nota_Saida_Item::DBEdit5Exit(TObject*) { Valor_Total(); }
void TF_Faturamento_Nota_Saida_Item::AdrockDBRadioGroup1Click(TObject*) { Valor_Total(); }

// ====================================================================== total

double TF_Faturamento_Nota_Saida_Item::TotalItem(bool frig, const QString& tipoUnidade, bool unidadeSelecionada,
                                                 double quantidade, double peso, double valorUnitario,
                                                 double desconto) {
    double valor;
    // Only a FRIG company can be charged by weight, and only if the stored type is P or the radio
    // group is on weight. With quantity 3, weight 25.5 and price 4, such an item comes to 102,
    // while in any other company it comes to 12.
    if (!frig || (tipoUnidade != QLatin1String("P") && unidadeSelecionada)) valor = quantidade * valorUnitario;
    else valor = peso * valorUnitario;
    // The discount is a percentage: 102 less 10 percent gives 91.80. For a half cent, 0.125
    // becomes 12.5 and rounds to 0.12, while 0.375 becomes 37.5 and rounds to 0.38.
    const double total = valor - valor * desconto / 100;
    // The default rounding mode sends an exact half to the even number.
    return std::nearbyint(total * 100) / 100;
}

// Gathers the inputs from the item record, not from the text in the edits, and stores the result
// in VALOR_TOTAL. Outside an edit it does nothing, so passing through the fields of an item that
// is only being viewed changes nothing.
void TF_Faturamento_Nota_Saida_Item::Valor_Total() {
    TDataSet* i = Item();
    if (!Editando(i)) return;
    auto n = [i](const char* c) { return i->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    i->FieldByName(QStringLiteral("VALOR_TOTAL"))
        ->SetAsFloat(TotalItem(Frigorifico(), i->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->AsString(),
                               AdrockDBRadioGroup1->ItemIndex() != 0, n("QUANTIDADE"), n("PESO"), n("VALOR_UNITARIO"),
                               n("DESCONTO")));
}

// ====================================================================== weighings

QString TF_Faturamento_Nota_Saida_Item::ConfereItem(bool porUnidade, int pesagens, double somaPesos,
                                                    double quantidade) {
    if (porUnidade) {
        // Both sides are compared as formatted text without decimals, and the quantity is cut, not
        // rounded: 3 weighings agree with a quantity of 3.7 but not with 4.
        if (FormatFloat(QStringLiteral(",0"), pesagens) == FormatFloat(QStringLiteral(",0"), std::trunc(quantidade)))
            return QString();
        return QStringLiteral("O total de pesagens ( ") + FloatToStr(pesagens) +
               QStringLiteral(" ), não confere com a quantidade do item ( ") + FloatToStr(quantidade) +
               QStringLiteral(" ) !");
    }
    // Comparing text with three decimals absorbs tiny floating-point differences in the sum. For
    // example, 12.3451 and 12.3449 both read as 12.345 and agree.
    if (FormatFloat(QStringLiteral(",0.000"), somaPesos) == FormatFloat(QStringLiteral(",0.000"), quantidade))
        return QString();
    return QStringLiteral("O total de pesagens ( ") + FormatFloat(QStringLiteral(",0.000"), somaPesos) +
           QStringLiteral(" ), não confere com a quantidade do item ( ") +
           FormatFloat(QStringLiteral(",0.000"), quantidade) + QStringLiteral(" ) !");
}

void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens() {
    // 1.
    if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // 2.
    if (Q_Item_Lote->IsEmpty()) return;
    const Variant item = Item()->FieldByName(QStringLiteral("id_item_saida_produto"))->Value();
    const double quantidade = Item()->FieldByName(QStringLiteral("quantidade"))->AsFloat();
    QString erro;
    // 3., 4.
    if (AdrockDBRadioGroup1->ItemIndex() == 1) {
        // Counts the rows in the database, not those in Q_Item_Lote, so callers must post a
        // pending weighing first.
        const Variant n = BuscaValorCampo(QStringLiteral("KALDO_VEN.Item_Saida_Produto_Lote"), QStringLiteral("COUNT(1)"),
                                          QStringLiteral("id_item_saida_produto"), item);
        erro = ConfereItem(true, VarIsNull(n) ? 0 : n.toInt(), 0, quantidade);
    } else {
        const Variant w = BuscaValorCampo(QStringLiteral("KALDO_VEN.Item_Saida_Produto_Lote"), QStringLiteral("SUM(Peso)"),
                                          QStringLiteral("id_item_saida_produto"), item);
        // SUM gives null when no stored row has a weight, and that counts as zero.
        erro = ConfereItem(false, 0, VarIsNull(w) ? 0.0 : w.toDouble(), quantidade);
    }
    if (erro.isEmpty()) return;
    // 5.
    MessageDlg(erro, mtError, mbOKOnly);
    // The item is put back in edit before the abort, so the quantity can be corrected straight
    // away.
    if (!Editando(Item())) Item()->Edit();
    // Raises EAbort, which the VCL handles without a second message, and so stops the calling
    // close or new-item step.
    Abort();
}

void TF_Faturamento_Nota_Saida_Item::B_AdicionaClick(TObject*) {
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    // The item is stored before its weighings.
    if (Editando(Item())) {
        Grava();
        Altera();
    }
    // Append fires Q_Item_LoteAfterInsert, which copies the item's id into the new weighing; that
    // is why the item is dealt with first.
    Q_Item_Lote->Append();
}

void TF_Faturamento_Nota_Saida_Item::B_ModificaClick(TObject*) {
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    Q_Item_Lote->Edit();
}

void TF_Faturamento_Nota_Saida_Item::B_ExcluiClick(TObject*) {
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Read before the deletion, because afterwards the current record is a different one or none.
    const double peso = Q_Item_Lote->FieldByName(QStringLiteral("peso"))->AsFloat();
    try {
        Q_Item_Lote->Delete();
        Q_Item_Lote->ApplyUpdates();
        Q_Item_Lote->CommitUpdates();
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        // Not reported: the weighing stays in the list.
        Q_Item_Lote->CancelUpdates();
        // Returning here keeps the note's net weight unchanged, in step with the weighing that was
        // not deleted.
        return;
    }
    // A deleted weighing takes its weight off the note's net weight.
    TDataSet* nota = Nota();
    if (!Editando(nota)) nota->Edit();
    TField* liquido = nota->FieldByName(QStringLiteral("Peso_Liquido"));
    liquido->SetAsFloat(liquido->AsFloat() - peso);
}

void TF_Faturamento_Nota_Saida_Item::Adiciona1Click(TObject*) {
    // Going through the button keeps one code path and makes the menu respect the button's enabled
    // state.
    if (B_Adiciona->Enabled()) B_Adiciona->Click();
}

void TF_Faturamento_Nota_Saida_Item::Exclui1Click(TObject*) {
    if (B_Exclui->Enabled()) B_Exclui->Click();
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterOpen(TDataSet* d) {
    // A missing field or one that is not numeric gives a null cast, and the format is then
    // skipped.
    if (auto* f = dynamic_cast<TNumericField*>(d->FindField(QStringLiteral("peso"))))
        f->SetDisplayFormat(QStringLiteral(",0.000"));
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterInsert(TDataSet* d) {
    // Fills both keys as soon as the row is created, so the user only has to supply the batch and
    // the weight.
    d->FieldByName(QStringLiteral("id_item_saida_produto_lote"))
        ->SetAsFloat(ProximoSequencial(QStringLiteral("kaldo_ven.sq_item_saida_produto_lote")));
    d->FieldByName(QStringLiteral("id_item_saida_produto"))
        ->SetValue(Item()->FieldByName(QStringLiteral("id_item_saida_produto"))->Value());
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteBeforePost(TDataSet* d) {
    // The note's net weight moves by what the weighing changes.
    TField* peso = d->FieldByName(QStringLiteral("peso"));
    // A new weighing has no earlier weight and counts in full, while an edited one counts by its
    // difference. Inserting 12.500 adds 12.500 to Peso_Liquido; changing 10.000 to 12.500 adds
    // 2.500.
    double antes = 0;
    if (d->State() == dsEdit) {
        const Variant v = peso->OldValue();
        antes = VarIsNull(v) ? 0.0 : v.toDouble();
    }
    TDataSet* nota = Nota();
    // The note is left in edit with its new weight; no handler here posts it.
    if (!Editando(nota)) nota->Edit();
    TField* liquido = nota->FieldByName(QStringLiteral("Peso_Liquido"));
    liquido->SetAsFloat(liquido->AsFloat() + peso->AsFloat() - antes);
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterPost(TDataSet*) {
    // Writes the posted weighing at once, so Verifica_Pesagens finds it in the database. Emptying
    // the cache afterwards makes the next edit's OldValue start from the weight just stored.
    Q_Item_Lote->ApplyUpdates();
    Q_Item_Lote->CommitUpdates();
}

} // namespace kaldo
