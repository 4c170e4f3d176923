// The invoicing screen's " Expedição " tab: one order called up by its key,
// its items' shipped quantities and weights, and the conclusion of its
// expedition.
#include "invoicing/screen/U_Faturamento.h"

#include "invoicing/shared/U_Faturamento_Romaneio_SQL.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;
namespace sql = faturamento_sql;

namespace {

// Builds a read-only column for a number. The format goes into the currency editor's properties,
// so it changes the display and not the value: with "###,###,##0.000" a weight of 1234.5 shows
// three decimals and a thousands separator.
TcxGridColumn* ColunaNumero(TcxGridTableView* v, const QString& nome, const char* campo, const QString& caption,
                            const char* formato, int largura) {
    TcxGridColumn* c = v->CreateColumn(nome);
    c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
    c->SetCaption(caption);
    c->SetWidth(largura);
    c->Options()->SetEditing(false);
    c->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QString::fromLatin1(formato));
    return c;
}

// Places a caption at the top and the bound text just below it, both starting at the same left
// position. The text is tied to f->DS_Pedido at once, so CriaExpedicao has to create that data
// source before calling this. The label is reachable afterwards by its component name, as only the
// text is returned.
TDBText* TextoCabecalho(TF_Faturamento* f, TWinControl* pai, const char* nomeRotulo, const QString& rotulo,
                        const char* nome, const char* campo, int l) {
    auto* r = Make<TLabel>(f, pai, QString::fromLatin1(nomeRotulo));
    r->SetCaption(rotulo);
    r->SetLeft(l);
    r->SetTop(8);
    auto* t = Make<TDBText>(f, pai, QString::fromLatin1(nome), {l, 24, 260, 17});
    t->SetDataSource(f->DS_Pedido);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

} // namespace

// Completes the expedition tab. The key edit, the conclude button, the banded view and its
// QUANTIDADE_EXPEDIDO and QUANTIDADE_PESO columns must exist already, since they are used here
// without a null test. It is meant to run once per form: a second call would create the named
// components, columns and bands again.
void TF_Faturamento::CriaExpedicao() {
    Q_Pedido->SQL().SetText(QString::fromUtf8(sql::PedidoExpedicao));
    DS_Pedido = Make<TDataSource>(this, QStringLiteral("DS_Pedido"));
    DS_Pedido->SetDataSet(Q_Pedido);
    Q_Item_Pedido->SQL().SetText(QString::fromUtf8(sql::ItemPedidoExpedicao));
    // The update object receives a modify statement and no insert or delete statement, so what it
    // writes back for the items is changes to existing rows.
    Upd_Item_Pedido = new TUpdateSQL(this);
    Upd_Item_Pedido->SetName(QStringLiteral("Upd_Item_Pedido"));
    Upd_Item_Pedido->ModifySQL().SetText(QString::fromUtf8(sql::ItemPedidoExpedicaoModifica));
    Q_Item_Pedido->SetUpdateObject(Upd_Item_Pedido);

    edtPedidoExpedicao->OnKeyDown = Method(this, &TF_Faturamento::edtPedidoExpedicaoKeyDown);
    btnLocalizaPedidos = Make<TSpeedButton>(this, tbsExpedicao, QStringLiteral("btnLocalizaPedidos"), {130, 22, 24, 24});
    btnLocalizaPedidos->SetCaption(QStringLiteral("..."));
    btnLocalizaPedidos->SetFlat(true);
    btnLocalizaPedidos->OnClick = Method(this, &TF_Faturamento::btnLocalizaPedidosClick);
    b_ConcluirExpedicao->SetLeft(162);
    b_ConcluirExpedicao->SetWidth(140);
    b_ConcluirExpedicao->SetHint(QStringLiteral("Concluir Expedição do Pedido"));
    b_ConcluirExpedicao->SetShowHint(true);
    b_ConcluirExpedicao->SetVisible(true);
    b_ConcluirExpedicao->OnClick = Method(this, &TF_Faturamento::btnConcluirExpedicaoClick);
    btnEditarPedido = Make<TSpeedButton>(this, tbsExpedicao, QStringLiteral("btnEditarPedido"), {306, 21, 110, 26});
    btnEditarPedido->SetCaption(QStringLiteral("&Editar Pedido"));
    btnEditarPedido->SetHint(QStringLiteral("Realizar alterações no pedido selecionado"));
    btnEditarPedido->SetFlat(true);
    btnEditarPedido->OnClick = Method(this, &TF_Faturamento::btnEditarPedidoClick);

    auto* cabecalho = Make<TPanel>(this, tbsExpedicao, QStringLiteral("pnlCabecalhoExpedicao"), {430, 4, 820, 48});
    cabecalho->SetBevelOuter(bvNone);
    cabecalho->SetCaption(QString());
    DBTextCategoria = TextoCabecalho(this, cabecalho, "lblCategoriaExpedicao", QStringLiteral("Categoria"),
                                     "DBTextCategoria", "DESCRICAO_CATEGORIA", 0);
    DBTextCliente = TextoCabecalho(this, cabecalho, "lblClienteExpedicao", QStringLiteral("Cliente"), "DBTextCliente",
                                   "NOME_CLIENTE", 270);
    DBTextAgenteVendas = TextoCabecalho(this, cabecalho, "lblAgenteVendasExpedicao", QStringLiteral("Agente Vendas"),
                                        "DBTextAgenteVendas", "RAZAO_SOCIAL_REPRESENTANTE", 540);

    // The panel is looked up by name, and the cast yields null when there is no such component or
    // it is of another type; the resizing is then skipped.
    if (auto* p = dynamic_cast<TPanel*>(FindComponent(QStringLiteral("pnlItensExpedicao")))) {
        p->SetVisible(true);
        p->SetWidth(1160);
    }
    TcxGridDBBandedTableView* v = viewPedidoExpedicao;
    auto* produto = v->CreateColumn(QStringLiteral("viewPedidoExpedicaoSEQUENCIAL_PRODUTO"));
    produto->DataBinding()->SetFieldName(QStringLiteral("SEQUENCIAL_PRODUTO"));
    produto->SetCaption(QStringLiteral("Produto"));
    produto->SetWidth(70);
    produto->Options()->SetEditing(false);
    auto* descricao = v->CreateColumn(QStringLiteral("viewPedidoExpedicaoDESCRICAO"));
    descricao->DataBinding()->SetFieldName(QStringLiteral("DESCRICAO"));
    descricao->SetCaption(QStringLiteral("Descrição"));
    descricao->SetWidth(300);
    descricao->Options()->SetEditing(false);
    TcxGridColumn* pesoVendido = ColunaNumero(v, QStringLiteral("viewPedidoExpedicaoQUANTIDADE_PESO_PEDIDO"),
                                              "QUANTIDADE_PESO_PEDIDO", QStringLiteral("Peso"), "###,###,##0.000", 100);
    TcxGridColumn* qtdeVendida = ColunaNumero(v, QStringLiteral("viewPedidoExpedicaoQUANTIDADE_UND_PEDIDO"),
                                              "QUANTIDADE_UND_PEDIDO", QStringLiteral("Quantidade"), "###,###,##0", 100);
    // The four columns created above were appended after the existing ones. Giving them the
    // indexes 0 to 3 in this order moves them to the front, with the shipped columns following.
    int i = 0;
    for (TcxGridColumn* c : {static_cast<TcxGridColumn*>(produto), static_cast<TcxGridColumn*>(descricao), pesoVendido,
                             qtdeVendida})
        c->SetIndex(i++);
    TcxGridColumn* qtde = v->GetColumnByFieldName(QStringLiteral("QUANTIDADE_EXPEDIDO"));
    // The band header row: the product's own band, then "Vendido" and "Expedido".
    for (const QString& titulo : {QString(), QStringLiteral("Vendido"), QStringLiteral("Expedido")})
        v->Bands()->Add()->SetCaption(titulo);
    // Each entry names a column, its band and its place inside the band. The band numbers follow
    // the order in which the bands were added: 0 has no caption, 1 is "Vendido" and 2 is
    // "Expedido". Changing that order means changing this table too, or the sold and shipped
    // figures change headings.
    const struct {
        TcxGridColumn* coluna;
        int banda, posicao;
    } lugares[] = {{produto, 0, 0}, {descricao, 0, 1}, {pesoVendido, 1, 0}, {qtdeVendida, 1, 1},
                   {qtde, 2, 0},    {v->GetColumnByFieldName(QStringLiteral("QUANTIDADE_PESO")), 2, 1}};
    for (const auto& l : lugares) {
        // The cast is unchecked and holds because columns of a banded view are banded columns.
        auto* c = static_cast<TcxGridBandedColumn*>(l.coluna);
        c->Position()->SetBandIndex(l.banda);
        c->Position()->SetColIndex(l.posicao);
    }
    // The shipped columns get the same captions as the sold ones, "Quantidade" and "Peso"; the
    // band header above is what tells the two pairs apart.
    qtde->SetCaption(QStringLiteral("Quantidade"));
    qtde->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QStringLiteral("###,###,##0"));
    TcxGridColumn* peso = v->GetColumnByFieldName(QStringLiteral("QUANTIDADE_PESO"));
    peso->SetCaption(QStringLiteral("Peso"));
    peso->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QStringLiteral("###,###,##0.000"));
    // The cell is recoloured before the grid paints it: the last argument is left untouched, so
    // the default drawing goes on with the new brush. An alternate row is recognised by the brush
    // colour it arrives with, RGB 244, 244, 244, so a change of that row style must be made here
    // as well. The lambda keeps the two column pointers, which therefore have to live as long as
    // the view.
    v->OnCustomDrawCell = [this, qtde, peso](TcxCustomGridTableView*, TcxCanvas* canvas,
                                             TcxGridTableDataCellViewInfo* info, bool&) {
        const bool expedido = info->Item() == qtde || info->Item() == peso;
        const TColor fundo = CorCelulaExpedicao(expedido, canvas->Brush()->Color() == RGBColor(244, 244, 244));
        if (fundo != clNone) canvas->Brush()->SetColor(fundo);
        canvas->Font()->SetColor(clWindowText);
    };
}

// clNone means "leave the brush alone" and is what the caller tests for. The shipped columns get a
// yellow in two tones, the stronger one on alternate rows, so the striping stays visible under the
// highlight.
TColor TF_Faturamento::CorCelulaExpedicao(bool colunaExpedido, bool linhaAlternada) const {
    if (!colunaExpedido) return clNone;
    return linhaAlternada ? RGBColor(255, 255, 179) : RGBColor(255, 255, 213);
}

// Enter in the key edit does the same as the search button, including its refusals.
void TF_Faturamento::edtPedidoExpedicaoKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) btnLocalizaPedidosClick(this);
}

// Shared by a new search, a refused one and a concluded expedition, so the tab does not go on
// showing an order that is no longer the current one.
void TF_Faturamento::FechaPedidoExpedicao() {
    Q_Pedido->Close();
    Q_Item_Pedido->Close();
}

// Searches the typed order, checks that it may be shipped and puts the focus on the quantity to
// fill in. Each refusal leaves through recusa, so the statements after a check can count on its
// condition.
void TF_Faturamento::btnLocalizaPedidosClick(TObject*) {
    // Ends in Abort(), so it does not return to the caller and no return is needed after it. An
    // empty text closes the order without a message, which is the way out when the user has just
    // answered no to a question.
    auto recusa = [this](const QString& texto) {
        if (!texto.isEmpty()) MessageDlg(texto, mtWarning, mbOKOnly);
        FechaPedidoExpedicao();
        if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
        Abort();
    };
    const QString chave = edtPedidoExpedicao->Text().trimmed();
    if (chave.isEmpty()) recusa(QStringLiteral("Informe o número do pedido!"));
    bool numero = false;
    // A key that is not a number is searched as -1: "4711" binds 4711, while "47x" binds -1 and is
    // expected to end in the "not found" message. A company combo without a value binds 0.
    const double pedido = chave.toDouble(&numero);
    FechaPedidoExpedicao();
    const Variant empresa = combo_empresas->KeyValue();
    Q_Pedido->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(VarIsNull(empresa) ? 0 : empresa.toDouble());
    Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(numero ? pedido : -1);
    Q_Pedido->Open();
    if (Q_Pedido->IsEmpty()) recusa(QStringLiteral("Pedido não encontrado!"));
    const QString aprovado = QStringLiteral("Pedido deve estar com situação \"Aprovado\".");
    const QString situacao = Q_Pedido->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    // The checks depend on the expedited mark. A marked order is refused when invoiced ("F") or in
    // any situation other than "A"; otherwise the user is asked only if all its items are shipped.
    // With 5 items and 3 shipped the order opens without a question, with 5 and 5 it asks first.
    // An unmarked order needs just the situation "A".
    if (Q_Pedido->FieldByName(QStringLiteral("EXPEDIDO"))->AsInteger() == 1) {
        if (situacao == QLatin1String("F")) recusa(QStringLiteral("Pedido já faturado. Nenhuma alteração será permitida."));
        if (situacao != QLatin1String("A")) recusa(aprovado);
        if (Q_Pedido->FieldByName(QStringLiteral("QUANTIA_ITENS"))->AsInteger() ==
                Q_Pedido->FieldByName(QStringLiteral("COUNT_EXPEDIDO"))->AsInteger() &&
            MessageDlg(QStringLiteral("Pedido já foi expedido. Deseja alterar os dados de expedição?"), mtConfirmation,
                       mbYesNo) != mrYes)
            recusa(QString());
    } else if (situacao != QLatin1String("A")) {
        recusa(aprovado);
    }
    if (grdPedidoExpedicao->CanFocus()) grdPedidoExpedicao->SetFocus();
    viewPedidoExpedicao->Controller()->SetFocusedColumn(
        viewPedidoExpedicao->GetColumnByFieldName(QStringLiteral("QUANTIDADE_EXPEDIDO")));
}

// Confirms, runs the concluding statement and commits, then empties the tab for the next order. An
// error is rolled back and thrown again, so the refreshes below are skipped and the order stays on
// screen.
void TF_Faturamento::btnConcluirExpedicaoClick(TObject*) {
    // F5 reaches the button from any tab: without an order there is nothing to conclude.
    if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja concluir a expedição do pedido?"), mtConfirmation, mbYesNo) != mrYes) return;
    TDatabase* db = DatabaseByName(QStringLiteral("Data_Base"));
    try {
        TParams p;
        p.CreateParam(ftFloat, QStringLiteral("SEQUENCIAL_PEDIDO"), ptInput)
            .SetAsFloat(Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
        db->Execute(QString::fromLatin1(sql::ConcluiExpedicao), &p);
        // No transaction is started here, hence the InTransaction() tests before commit and
        // rollback. Either call ends the whole open transaction, including other pending work of
        // the same connection.
        if (db->InTransaction()) db->Commit();
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        throw;
    }
    // Both calls come after the commit, so whatever they read already includes the concluded
    // expedition.
    AtualizaSituacaoDataFaturamento();
    AtualizaPainel();
    FechaPedidoExpedicao();
    edtPedidoExpedicao->Clear();
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
}

// The order of the expedition tab in the order detail, over the order list
// kept hidden and filtered to that order; both go on every path.
void TF_Faturamento::btnEditarPedidoClick(TObject*) {
    // The company, the order and the issue date are taken from the item rows, so an order without
    // items cannot be opened this way.
    if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
    const double empresa = Q_Item_Pedido->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    const double pedido = Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
    // A TDateTime keeps the time of day as its fraction: 45000.75 becomes 45000, midnight of the
    // same day. The value is used both for the equality filter and as the end date.
    const TDateTime emissao = std::floor(Q_Item_Pedido->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime());
    {
        // Declared before either form is created, so it also cleans up when the second creation or
        // the opening of the query fails. The detail goes first because its MainTable is the
        // list's query. Each global is set to null before Free(), so code running during the
        // destruction does not find a form that is going away.
        struct Libera {
            ~Libera() {
                if (F_DigitacaoPedidoDetalhe) {
                    TF_DigitacaoPedidoDetalhe* d = F_DigitacaoPedidoDetalhe;
                    F_DigitacaoPedidoDetalhe = nullptr;
                    d->Free();
                }
                if (F_DigitacaoPedido) {
                    TF_DigitacaoPedido* l = F_DigitacaoPedido;
                    F_DigitacaoPedido = nullptr;
                    l->Free();
                }
            }
        } libera;
        F_DigitacaoPedido = CreateForm<TF_DigitacaoPedido>(Application);
        TF_DigitacaoPedido* lista = F_DigitacaoPedido;
        lista->origem = QStringLiteral("CA");
        TQuery* m = lista->MainTable;
        m->Close();
        // The markers in the SQL are replaced while the query is closed and before the parameters
        // are bound, because :DATA and :SEQUENCIAL_PEDIDO come in with the replaced text.
        SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
        SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
        for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
            m->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
        m->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        m->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
        m->ParamByName(QStringLiteral("DATA")).SetAsDateTime(emissao);
        m->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(emissao);
        m->Open();
        F_DigitacaoPedidoDetalhe = CreateForm<TF_DigitacaoPedidoDetalhe>(Application);
        TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
        // The detail works on the list's own query and does not get a copy. Open() on a dataset
        // that is already open does nothing, and Edit() puts the order in edit state before the
        // dialog appears.
        detalhe->MainTable = m;
        detalhe->MainTable->Open();
        detalhe->MainTable->Edit();
        detalhe->FEdicaoDoRomaneio = true;
        detalhe->ShowModal();
    }
    // Searches again by the key still in the edit, so the tab shows what the dialog saved. The
    // search applies its usual checks: if the order is no longer "A", or the user answers no, it
    // aborts and the focus lines below are not reached.
    btnLocalizaPedidosClick(this);
    if (grdPedidoExpedicao->CanFocus()) grdPedidoExpedicao->SetFocus();
    if (TcxGridColumn* c = viewPedidoExpedicao->GetColumnByFieldName(QStringLiteral("QUANTIDADE_EXPEDIDO")))
        viewPedidoExpedicao->Controller()->SetFocusedColumn(c);
}

} // namespace kaldo
