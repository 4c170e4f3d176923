// The item's export data ("Exportação"): the drawback number, the incoming
// notes an indirect export ships with their R.E. and quantity, and the check
// that those quantities make up the item.
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto_Campos.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxGrid.h"

namespace kaldo {

using namespace vcl;

namespace {

using campos_item::S;
using campos_item::F;
using campos_item::N;
using campos_item::T;
using campos_item::Editando;


// Only the columns of alias E belong to the edited table; the note, supplier and purchased
// quantity are looked up for display. The left joins keep a row visible even when its note or
// supplier is not found. QUANTIDADE is what the note brought in of that material, summed over its
// lines, and QUANTIDADE_EXPORTADA is the part shipped for this item.
constexpr const char* kItemPedidoExportacao = R"(SELECT E.ID_ITEM_PEDIDO_EXPORTACAO, E.SEQUENCIAL_ITEM_PEDIDO, E.SEQUENCIAL_NOTA_ENTRADA,
       E.CODIGO_MATERIAL, E.QUANTIDADE_EXPORTADA, E.NUMERO_RE, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,
       CAST(CASE WHEN F.CODIGO_FORNECEDOR IS NULL THEN NULL
                 ELSE F.CODIGO_FORNECEDOR || ' - ' || COALESCE(F.RAZAO_SOCIAL, '') END AS varchar(140)) FORNECEDOR,
       (SELECT sum(I.QUANTIDADE) FROM KALDO_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = E.CODIGO_MATERIAL) QUANTIDADE
  FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO E
  LEFT JOIN KALDO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KALDO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE E.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY E.ID_ITEM_PEDIDO_EXPORTACAO)";

// Lists just the table's own columns. The joined note data comes back when AbreExportacao runs the
// select again.
constexpr const char* kInsereExportacao = R"(INSERT INTO KALDO_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,
  SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE)
VALUES (:ID_ITEM_PEDIDO_EXPORTACAO, :SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL,
  :QUANTIDADE_EXPORTADA, :NUMERO_RE))";

// The OLD_ parameter carries the key as read, so the WHERE finds the row independently of what the
// edited record now holds.
constexpr const char* kAlteraExportacao = R"(UPDATE KALDO_VEN.ITEM_PEDIDO_EXPORTACAO
   SET ID_ITEM_PEDIDO_EXPORTACAO = :ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO,
       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL,
       QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE
 WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO)";

constexpr const char* kExcluiExportacao = R"(DELETE FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO
 WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO)";

// A null indirect-export flag reads as 0, which AjustaExportacao treats as a direct export.
constexpr const char* kCategoriaPedido = R"(SELECT C.SUB_OPERACAO, COALESCE(C.VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA
  FROM KALDO_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// The stored item's stock average, else the product's net weight.
constexpr const char* kPesoMedioItem = R"(SELECT COALESCE(NULLIF((SELECT I.PESO_MEDIO_ESTOQUE FROM KALDO_VEN.ITEM_PEDIDO I
                                      WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO), 0),
                       P.PESO_LIQUIDO, 0) PESO
  FROM KALDO_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";

// Always returns one row, 0 when the item has no notes, rounded to the three decimals that
// validaQuantidadeExpIndireta compares.
constexpr const char* kSomaExportada = R"(SELECT round(COALESCE(sum(E.QUANTIDADE_EXPORTADA), 0), 3) QUANTIDADE
  FROM KALDO_VEN.ITEM_PEDIDO_EXPORTACAO E
 WHERE E.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)";

// Accepts both spellings of the unit type; every other value, an empty one included, is handled as
// weight by the methods below.
bool PorUnidade(TDataSet* item) {
    const QString tipo = T(item, "TIPO_UNIDADE_MEDIDA");
    return tipo == QStringLiteral("U") || tipo == QStringLiteral("UN");
}

TButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, const TBounds& r) {
    auto* b = Make<TButton>(dono, pai, QString::fromLatin1(nome), r);
    b->SetCaption(S(texto));
    return b;
}

// The component name is built from the field name, so a field can have only one column in this
// grid. Without a format the column keeps its default properties; with one it gets a currency
// editor just for the display mask.
TcxGridColumn* Coluna(TcxGridTableView* v, const char* campo, const char* texto, int largura, const char* formato = nullptr) {
    TcxGridColumn* c = v->CreateColumn(QStringLiteral("cxGridExportacaoDBTV") + QString::fromLatin1(campo));
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(S(texto));
    c->SetWidth(largura);
    c->Options()->SetEditing(false);
    if (formato) c->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QString::fromLatin1(formato));
    return c;
}

} // namespace

// Creates the query, the export tab's controls and the grid, and ends with the tab hidden. It
// needs TabSheetExport and Codigo_Produto to exist already, and it has to run before
// CriaDialogoExportacao.
void TF_DigitacaoPedidoDetalheProduto::MontaExportacao() {
    Q_ItemPedidoExportacao = Make<TQuery>(this, QStringLiteral("Q_ItemPedidoExportacao"));
    Q_ItemPedidoExportacao->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_ItemPedidoExportacao->SQL().SetText(S(kItemPedidoExportacao));
    // Posted notes stay in memory until the updates are applied, so the SQL sum in
    // validaQuantidadeExpIndireta does not see them before that.
    Q_ItemPedidoExportacao->SetCachedUpdates(true);
    Upd_ItemPedidoExportacao = Make<TUpdateSQL>(this, QStringLiteral("Upd_ItemPedidoExportacao"));
    Upd_ItemPedidoExportacao->InsertSQL().SetText(S(kInsereExportacao));
    Upd_ItemPedidoExportacao->ModifySQL().SetText(S(kAlteraExportacao));
    Upd_ItemPedidoExportacao->DeleteSQL().SetText(S(kExcluiExportacao));
    Q_ItemPedidoExportacao->SetUpdateObject(Upd_ItemPedidoExportacao);
    Q_ItemPedidoExportacao->OnNewRecord = Method(this, &TF_DigitacaoPedidoDetalheProduto::Q_ItemPedidoExportacaoNewRecord);
    Q_ItemPedidoExportacao->BeforePost = Method(this, &TF_DigitacaoPedidoDetalheProduto::Q_ItemPedidoExportacaoBeforePost);
    DS_ItemPedidoExportacao = Make<TDataSource>(this, QStringLiteral("DS_ItemPedidoExportacao"));
    DS_ItemPedidoExportacao->SetDataSet(Q_ItemPedidoExportacao);

    auto* ld = Make<TLabel>(this, TabSheetExport, QString(), {12, 16, 110, 13});
    ld->SetCaption(QStringLiteral("Número Drawback"));
    dbedtNumeroDrawnback = Make<TDBEdit>(this, TabSheetExport, QStringLiteral("dbedtNumeroDrawnback"), {126, 12, 150, 21});
    // The drawback number is a field of the item itself, so it shares the data source of the
    // product code edit and is saved with the item, not with the notes.
    dbedtNumeroDrawnback->SetDataSource(Codigo_Produto->DataSource());
    dbedtNumeroDrawnback->SetDataField(QStringLiteral("NUMERO_DRAWNBACK"));
    lbTipoQuantidadeExportacao = Make<TLabel>(this, TabSheetExport, QStringLiteral("lbTipoQuantidadeExportacao"), {300, 16, 60, 13});
    lbTipoQuantidadeExportacao->SetCaption(QString());
    lbQuantidadeExportacao = Make<TLabel>(this, TabSheetExport, QStringLiteral("lbQuantidadeExportacao"), {364, 16, 140, 13});
    lbQuantidadeExportacao->SetCaption(QString());
    gbExportacaoIndireta = Make<TGroupBox>(this, TabSheetExport, QStringLiteral("gbExportacaoIndireta"), {8, 44, 736, 440});
    gbExportacaoIndireta->SetCaption(S("Nota Entrada Referenciada (Exportação Indireta)"));
    // The three buttons sit on their own panel so that AbreCriteriosExportacao can switch them
    // together according to the order's state.
    pnlBotoesExportacao = Make<TPanel>(this, gbExportacaoIndireta, QStringLiteral("pnlBotoesExportacao"));
    pnlBotoesExportacao->SetAlign(alTop);
    pnlBotoesExportacao->SetHeight(34);
    pnlBotoesExportacao->SetBevelOuter(bvNone);
    pnlBotoesExportacao->SetCaption(QString());
    btnincluiNEEXP = Botao(this, pnlBotoesExportacao, "btnincluiNEEXP", "Inclui Nota Referenciada", {4, 4, 170, 25});
    btnAlteraItemExp = Botao(this, pnlBotoesExportacao, "btnAlteraItemExp", "Altera Nota Relacionada de exportação", {180, 4, 250, 25});
    btnexcluiItemExp = Botao(this, pnlBotoesExportacao, "btnexcluiItemExp", "Exclui Nota Relacionada de Exportação", {436, 4, 250, 25});
    btnincluiNEEXP->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::btnincluiNEEXPClick);
    btnAlteraItemExp->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::btnAlteraItemExpClick);
    btnexcluiItemExp->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::btnexcluiItemExpClick);
    cxGridExportacao = new TcxGrid(this);
    cxGridExportacao->SetName(QStringLiteral("cxGridExportacao"));
    cxGridExportacao->SetParent(gbExportacaoIndireta);
    cxGridExportacao->SetAlign(alClient);
    cxGridExportacaoView = cxGridExportacao->CreateView<TcxGridDBTableView>(QStringLiteral("cxGridExportacaoDBTV"));
    TcxGridDBTableView* v = cxGridExportacaoView;
    v->DataController()->SetDataSource(DS_ItemPedidoExportacao);
    v->OptionsView()->SetGroupByBox(false);
    v->OptionsView()->SetFooter(true);
    // The grid is for viewing only. Changes go through the dialog, so they take the same route as
    // the three buttons.
    v->OptionsData()->SetEditing(false);
    v->OptionsData()->SetInserting(false);
    v->OptionsData()->SetDeleting(false);
    Coluna(v, "ESPECIE", "Espécie", 56);
    Coluna(v, "SERIE", "Série", 44);
    Coluna(v, "NOTA_ENTRADA", "Documento", 76);
    Coluna(v, "FORNECEDOR", "Fornecedor", 190);
    Coluna(v, "DATA_ENTRADA", "Emissão", 76);
    Coluna(v, "QUANTIDADE", "Qtd. Compra", 88, "###,###0.000");
    TcxGridColumn* exportada = Coluna(v, "QUANTIDADE_EXPORTADA", "Qtd. Exportada", 92, "###,###0.000");
    Coluna(v, "NUMERO_RE", "Nro. RE", 100);
    // The footer adds up the rows loaded in the grid, which lets the user compare the exported
    // total with the item's quantity shown above it before the check does so on the stored rows.
    auto* soma = v->DataController()->Summary()->FooterSummaryItems()->Add();
    soma->SetFieldName(QStringLiteral("QUANTIDADE_EXPORTADA"));
    soma->SetColumn(exportada);
    soma->SetKind(skSum);
    soma->SetFormat(QStringLiteral(" ,0.000;- ,0.000"));
    // Both start hidden; AjustaExportacao decides for each item whether they appear.
    TabSheetExport->SetTabVisible(false);
    gbExportacaoIndireta->SetVisible(false);
}

// Unlike the criterion dialog, which is made for each action, this one is created once and reused
// by the three button handlers. The form is its owner.
void TF_DigitacaoPedidoDetalheProduto::CriaDialogoExportacao() {
    F_DigitacaoPedidoDetalheProdutoExportacao = new TF_DigitacaoPedidoDetalheProdutoExportacao(this, DS_ItemPedidoExportacao);
}

// The global may point at a dialog created by another instance of the form, so only the instance
// that owns it frees it. Clearing the pointer afterwards keeps Q_ItemPedidoExportacaoBeforePost
// from using a freed dialog and makes a second call harmless.
void TF_DigitacaoPedidoDetalheProduto::LiberaDialogoExportacao() {
    if (!F_DigitacaoPedidoDetalheProdutoExportacao || F_DigitacaoPedidoDetalheProdutoExportacao->Owner() != this) return;
    F_DigitacaoPedidoDetalheProdutoExportacao->Free();
    F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;
}

// Starts by hiding everything, so each early return leaves the right state for an item that does
// not qualify. The tab needs the setting at 0 and a category whose SUB_OPERACAO is "EXP"; the
// notes group also needs the indirect-export flag at 1.
void TF_DigitacaoPedidoDetalheProduto::AjustaExportacao() {
    TabSheetExport->SetTabVisible(false);
    gbExportacaoIndireta->SetVisible(false);
    // Only an installation that keeps export data per item (0) shows the tab.
    const Variant usa = BuscaConfiguracao(QStringLiteral("UTILIZA_EXPORTACAO"));
    // A missing setting hides the tab just as a nonzero one does; null must not be mistaken for 0
    // here.
    if (VarIsNull(usa) || usa.toDouble() != 0) return;
    TDataSet* pedido = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->MainTable : nullptr;
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kCategoriaPedido));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsFloat(N(pedido, "SEQUENCIAL_CATEGORIA_PEDIDO"));
    q.Open();
    if (q.IsEmpty() || T(&q, "SUB_OPERACAO") != QStringLiteral("EXP")) return;
    TabSheetExport->SetTabVisible(true);
    // A direct export stops here: the tab is shown for the drawback number, but the notes are
    // neither displayed nor loaded, and validaQuantidadeExpIndireta skips the item because the
    // group is hidden.
    if (N(&q, "VENDA_EXPORTACAO_INDIRETA") != 1) return;
    gbExportacaoIndireta->SetVisible(true);
    AbreExportacao();
    // An indirect export is forced to "B". The field can be written only while the item is in
    // editing, and an equal value is not written again, so merely opening the item does not mark
    // it as changed.
    if (Editando(MainTable) && F(MainTable, "MODO_EMBARQUE") && T(MainTable, "MODO_EMBARQUE") != QStringLiteral("B"))
        F(MainTable, "MODO_EMBARQUE")->SetAsString(QStringLiteral("B"));
    AdrockDBRadioGroup2->SetEnabled(false);
}

// Loads the notes of the current item, and is also how the joined columns are refreshed after the
// dialog has changed a row. Closing discards posted rows that were not applied.
void TF_DigitacaoPedidoDetalheProduto::AbreExportacao() {
    Q_ItemPedidoExportacao->Close();
    Q_ItemPedidoExportacao->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(MainTable, "SEQUENCIAL_ITEM_PEDIDO"));
    Q_ItemPedidoExportacao->Open();
}

// Gives the quantity that the exported notes must add up to. An item by weight returns QUANTIDADE
// as it is; an item by unit returns units times average weight, so both are comparable with
// QUANTIDADE_EXPORTADA.
double TF_DigitacaoPedidoDetalheProduto::QuantidadeExportavel() {
    TDataSet* item = MainTable;
    if (!PorUnidade(item)) return N(item, "QUANTIDADE");
    // The stored units are stale while the quantity is being changed.
    TField* quantidade = F(item, "QUANTIDADE");
    // OldValue is the value before the current edit, so the comparison is meaningful only in an
    // editing state and is skipped otherwise.
    const bool mudou = Editando(item) && quantidade && quantidade->OldValue() != quantidade->Value();
    // With QUANTIDADE changed from 10 to 12 and QUANTIDADE_ITEM still 10, the result uses 12. With
    // no pending change it uses QUANTIDADE_ITEM, falling back to QUANTIDADE when that field is
    // absent or null.
    const double unidades = mudou || !F(item, "QUANTIDADE_ITEM") || F(item, "QUANTIDADE_ITEM")->IsNull() ? N(item, "QUANTIDADE")
                                                                                                         : N(item, "QUANTIDADE_ITEM");
    double peso = N(item, "PESO_MEDIO");
    // A zero weight counts as unknown and is looked up. The query also treats a stored average of
    // 0 as missing: with average 0 and a net weight of 2.5, 12 units give 12 * 2.5 = 30. If the
    // product is not found, the weight and so the result are 0.
    if (peso == 0) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(S(kPesoMedioItem));
        q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(item, "SEQUENCIAL_ITEM_PEDIDO"));
        q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(N(item, "SEQUENCIAL_PRODUTO"));
        q.Open();
        peso = q.IsEmpty() ? 0 : N(&q, "PESO");
    }
    return unidades * peso;
}

// Runs on every page change through the handler set in MontaCriterios, so it must cope with a form
// that has no item data set yet. For an item by unit it may also save the item, which makes it
// more than a display refresh.
void TF_DigitacaoPedidoDetalheProduto::AtualizaQuantidadeExportacao() {
    TDataSet* item = MainTable;
    if (!item) return;
    if (!PorUnidade(item)) {
        lbTipoQuantidadeExportacao->SetCaption(QStringLiteral("Quilos"));
        lbQuantidadeExportacao->SetCaption(FormatFloat(QStringLiteral("###,###,##0.000"), N(item, "QUANTIDADE")));
        return;
    }
    // The save happens only when the weight is unknown and the item is being edited; an item that
    // already has its weight, or is just being viewed, is left alone.
    if (N(item, "PESO_MEDIO") == 0 && Editando(item)) {
        // The stored item's stock average is read: the item is saved first.
        GravaItemEmEdicao();
        // Writing the field needs the editing state that GravaItemEmEdicao restores. An item
        // stored as "UN" carries "U" from here on.
        F(item, "TIPO_UNIDADE_MEDIDA")->SetAsString(QStringLiteral("U"));
    }
    lbTipoQuantidadeExportacao->SetCaption(QStringLiteral("Unidade"));
    lbQuantidadeExportacao->SetCaption(FormatFloat(QStringLiteral("###,###,##0.000"), QuantidadeExportavel()));
}

// Stops the caller with Abort when the notes do not add up to the item. It applies only while the
// notes group is showing and the order's FECHADO is 0, so AjustaExportacao must have run for the
// current item beforehand.
void TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta() {
    if (!TabSheetExport->TabVisible() || !gbExportacaoIndireta->Visible()) return;
    TDataSet* pedido = F_DigitacaoPedidoDetalhe ? F_DigitacaoPedidoDetalhe->MainTable : nullptr;
    if (N(pedido, "FECHADO") != 0) return;
    // Both sides at three decimals, so float noise in units times weight never decides.
    const double referencia = Arredonda(3, QuantidadeExportavel());
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(kSomaExportada));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(MainTable, "SEQUENCIAL_ITEM_PEDIDO"));
    q.Open();
    // The sum comes from the stored rows. For a reference of 12 * 2.5 = 30, notes of 10.5 and 19.5
    // pass; a total of 29.999 is refused as smaller and 30.001 as greater. An indirect export
    // without notes sums to 0 and is refused too, unless the reference is 0.
    const double exportada = Arredonda(3, N(&q, "QUANTIDADE"));
    if (exportada == referencia) return;
    MessageDlg(S("Atenção! Na aba exportação, a quantidade informada que será exportada ") +
                   S(exportada > referencia ? "está maior que" : "está menor que") +
                   S(" a quantidade do item do Pedido! Quantidade exportada:") + FloatToStr(exportada) +
                   S(", Quantidade do pedido:") + FloatToStr(referencia) + S(".  Por Favor verifique!"),
               mtError, TMsgDlgButtons() << mbOK);
    // Has to be called before Abort, which raises an exception and ends the method.
    FocaEditAposMensagem();
    Abort();
}

// The item is saved first so that the new note can refer to its stored key, and the query is
// reopened with that key before the dialog inserts into it. The second reload fetches the supplier
// and purchased quantity of the new row.
void TF_DigitacaoPedidoDetalheProduto::btnincluiNEEXPClick(TObject*) {
    GravaItemEmEdicao();
    AbreExportacao();
    F_DigitacaoPedidoDetalheProdutoExportacao->NovoRegistro(Q_ItemPedidoExportacao);
    AbreExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::btnAlteraItemExpClick(TObject*) {
    GravaItemEmEdicao();
    // Checked after the save, since saving the item can change the state of the notes query. With
    // no rows there is nothing to edit and the click ends quietly.
    if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
    F_DigitacaoPedidoDetalheProdutoExportacao->AlteraRegistro(Q_ItemPedidoExportacao);
    AbreExportacao();
}

// Follows the same steps as the change: save the item, leave if no note is loaded, let the dialog
// act on the current row, then reload so that the grid and its footer show what is stored.
void TF_DigitacaoPedidoDetalheProduto::btnexcluiItemExpClick(TObject*) {
    GravaItemEmEdicao();
    if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
    F_DigitacaoPedidoDetalheProdutoExportacao->ExcluiRegistro(Q_ItemPedidoExportacao, true, 0);
    AbreExportacao();
}

// Sets the key from the sequence and ties the note to the current item before the user types
// anything.
void TF_DigitacaoPedidoDetalheProduto::Q_ItemPedidoExportacaoNewRecord(TDataSet* DataSet) {
    F(DataSet, "ID_ITEM_PEDIDO_EXPORTACAO")->SetAsFloat(ProximoSequencial(QStringLiteral("KALDO_VEN.SQ_ITEM_PEDIDO_EXPORTACAO")));
    F(DataSet, "SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(N(MainTable, "SEQUENCIAL_ITEM_PEDIDO"));
    // The material comes from the item's product rather than from the user. The purchased quantity
    // in kItemPedidoExportacao is summed for this code, so a note without that material shows no
    // quantity.
    F(DataSet, "CODIGO_MATERIAL")->SetValue(BuscaValorCampo(QStringLiteral("KALDO_VEN.PRODUTO"), QStringLiteral("CODIGO_MATERIAL"),
                                                            QStringLiteral("SEQUENCIAL_PRODUTO"),
                                                            Variant(N(MainTable, "SEQUENCIAL_PRODUTO"))));
}

// Refuses a note without an R.E. number or with no quantity. The checks run in order and the first
// failure ends the post, so the user sees one message at a time.
void TF_DigitacaoPedidoDetalheProduto::Q_ItemPedidoExportacaoBeforePost(TDataSet* DataSet) {
    TF_DigitacaoPedidoDetalheProdutoExportacao* d = F_DigitacaoPedidoDetalheProdutoExportacao;
    // Shows the message, moves the focus to the edit at fault and aborts; since Abort raises, the
    // calls below need no return after them. CanFocus is asked first because SetFocus on a hidden
    // or disabled control raises an error of its own.
    const auto recusa = [](const char* texto, TWinControl* foco) {
        MessageDlg(S(texto), mtError, TMsgDlgButtons() << mbOK);
        if (foco && foco->CanFocus()) foco->SetFocus();
        Abort();
    };
    // The text is trimmed for the test, so a number made only of spaces counts as missing. Without
    // a dialog the row is still refused, just with no control to focus.
    if (T(DataSet, "NUMERO_RE").trimmed().isEmpty())
        recusa("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!",
               d ? d->edtNumeroRE : nullptr);
    // Zero and negative quantities are both refused: 0.001 passes, 0 does not. Whether the notes
    // together match the item is left to validaQuantidadeExpIndireta.
    if (N(DataSet, "QUANTIDADE_EXPORTADA") <= 0)
        recusa("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!", d ? d->edtQuantidadeExportada : nullptr);
}

} // namespace kaldo
