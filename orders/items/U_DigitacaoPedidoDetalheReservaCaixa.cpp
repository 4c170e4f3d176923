/*
 * Lets the user tick boxes and stores one reservation row per ticked box for the editor's order
 * item. The constructor assembles the query, grid and buttons with the reserva_estoque helpers and
 * keeps the query text as the base for searches. The editor then binds the product, opens
 * Q_Selecao and shows the form modally. Searching works on that same query, the two mark buttons
 * set or clear the ticks, and saving walks the rows, has the editor reload its figures and closes
 * the form.
 */
#include "orders/items/U_DigitacaoPedidoDetalheReservaCaixa.h"

#include "core/U_KALDO_Consultas.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheReserva_Selecao.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

// Set by the code that opens the dialog, not by the constructor, and null while no dialog is open.
TF_DigitacaoPedidoDetalheReservaCaixa* F_DigitacaoPedidoDetalheReservaCaixa = nullptr;

namespace {

// The captions hold accented letters, which take two bytes in UTF-8. Reading them as Latin-1 would
// turn each into two wrong characters.
QString S(const char* t) { return QString::fromUtf8(t); }

// The time comes from the database, without fractions of a second. The row's own key is not among
// the columns, so it is left to the database.
constexpr const char* kReservaCaixa = R"(INSERT INTO KALDO_VEN.ITEM_RESERVA_CAIXA
       (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, DATA_RESERVA, USUARIO_RESERVA)
VALUES (:SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE_ENTRADA, LOCALTIMESTAMP(0), :USUARIO_RESERVA))";

} // namespace

using reserva_estoque::Coluna;
using reserva_estoque::N;

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoDetalheReservaCaixa"));
    SetCaption(S("Detalhe - Seleção de Caixas"));
    SetClientWidth(640);
    SetClientHeight(400);
    SetPosition(poScreenCenter);
    // The helper returns its pieces in a struct. They are copied to members because the handlers
    // and the opening editor reach them there.
    reserva_estoque::Selecao s = reserva_estoque::MontaSelecao(this, reserva_estoque::SqlCaixas(), "&Pesquisar Caixa");
    Q_Selecao = s.Q_Selecao;
    Upd_Selecao = s.Upd_Selecao;
    DS_Selecao = s.DS_Selecao;
    Word_Search = s.Word_Search;
    B_Pesquisa = s.B_Pesquisa;
    b_SelecionarTodos = s.b_SelecionarTodos;
    b_DesmarcarTodos = s.b_DesmarcarTodos;
    cxGrid1 = s.cxGrid1;
    cxGrid1DBTableView1 = s.cxGrid1DBTableView1;
    Coluna(cxGrid1DBTableView1, "NUMERO_CAIXA", "Caixa", 90);
    Coluna(cxGrid1DBTableView1, "ID_PALLET", "Pallet", 70);
    Coluna(cxGrid1DBTableView1, "CAMARA", "Câmara", 120);
    Coluna(cxGrid1DBTableView1, "ENDERECO", "Endereço", 110);
    Coluna(cxGrid1DBTableView1, "DATA_PRODUCAO", "Data Produção", 100);
    Coluna(cxGrid1DBTableView1, "DATA_VALIDADE", " Data Validade", 100);
    // The user knows a box by NUMERO_CAIXA, but the reservation is stored by this key.
    Coluna(cxGrid1DBTableView1, "ID_LOTE_ENTRADA", "", 0)->SetVisible(false);
    // Must be taken after MontaSelecao has filled the query and before the first search.
    SQL_Original = Q_Selecao->SQL().Text();
    FirstTabField = Word_Search;

    // Has to be attached before the editor opens the query, or the first listing would miss the
    // date format.
    Q_Selecao->AfterOpen = Method(this, &TF_DigitacaoPedidoDetalheReservaCaixa::Q_SelecaoAfterOpen);
    B_Grava->OnClick = Method(this, &TF_DigitacaoPedidoDetalheReservaCaixa::B_GravaClick);
    B_Pesquisa->OnClick = Method(this, &TF_DigitacaoPedidoDetalheReservaCaixa::B_PesquisaClick);
    b_SelecionarTodos->OnClick = Method(this, &TF_DigitacaoPedidoDetalheReservaCaixa::b_SelecionarTodosClick);
    b_DesmarcarTodos->OnClick = Method(this, &TF_DigitacaoPedidoDetalheReservaCaixa::b_DesmarcarTodosClick);
    Word_Search->OnKeyPress = [this](TObject* o, Char& k) { Word_SearchKeyPress(o, k); };
}

TF_DigitacaoPedidoDetalheReservaCaixa::~TF_DigitacaoPedidoDetalheReservaCaixa() {
    // The check keeps one instance from clearing a pointer that refers to another.
    if (F_DigitacaoPedidoDetalheReservaCaixa == this) F_DigitacaoPedidoDetalheReservaCaixa = nullptr;
}

// Runs after every open, searches included, since reopening can create the fields anew.
void TF_DigitacaoPedidoDetalheReservaCaixa::Q_SelecaoAfterOpen(TDataSet*) {
    for (const char* c : {"DATA_PRODUCAO", "DATA_VALIDADE"})
        if (auto* f = dynamic_cast<TDateTimeField*>(Q_Selecao->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

void TF_DigitacaoPedidoDetalheReservaCaixa::B_PesquisaClick(TObject*) {
    TF_DigitacaoPedidoDetalheProduto* editor = reserva_estoque::Editor(this);
    // The product is read again from the editor at each search, and becomes 0 when there is no
    // editor or no item table.
    const double produto = editor && editor->MainTable ? N(editor->MainTable, "SEQUENCIAL_PRODUTO") : 0;
    reserva_estoque::Pesquisa(Q_Selecao, SQL_Original, Word_Search->Text(), "L.NUMERO_CAIXA", produto);
}

void TF_DigitacaoPedidoDetalheReservaCaixa::Word_SearchKeyPress(TObject*, Char& Key) {
    if (Key != VK_RETURN) return;
    // Zeroing the key marks it as handled, so the edit box does not process Enter itself.
    Key = 0;
    B_Pesquisa->Click();
}

// Writes the same 1 that B_GravaClick looks for when it picks the rows to reserve.
void TF_DigitacaoPedidoDetalheReservaCaixa::b_SelecionarTodosClick(TObject*) {
    reserva_estoque::Marca(cxGrid1DBTableView1, Q_Selecao, 1);
}

void TF_DigitacaoPedidoDetalheReservaCaixa::b_DesmarcarTodosClick(TObject*) {
    reserva_estoque::Marca(cxGrid1DBTableView1, Q_Selecao, 0);
}

void TF_DigitacaoPedidoDetalheReservaCaixa::B_GravaClick(TObject*) {
    if (MessageDlg(S("Deseja incluir as Caixas selecionados na reserva?"), mtConfirmation, mbYesNo) != mrYes) return;
    TF_DigitacaoPedidoDetalheProduto* editor = reserva_estoque::Editor(this);
    // Leaves the dialog open with nothing written when the item or the list is not available.
    if (!editor || !editor->MainTable || !Q_Selecao->Active()) return;
    // A tick just made may still sit in the row's edit buffer; posting puts it in the dataset
    // before the scan.
    if (Q_Selecao->State() == dsEdit) Q_Selecao->Post();
    TDataSet* item = editor->MainTable;
    try {
        TQuery insere(nullptr);
        insere.SetDatabaseName(QStringLiteral("Data_Base"));
        insere.SQL().SetText(S(kReservaCaixa));
        // Goes through the whole dataset from its first row, wherever the cursor stood, and reuses
        // one statement with new values for each ticked box.
        for (Q_Selecao->First(); !Q_Selecao->Eof(); Q_Selecao->Next()) {
            if (N(Q_Selecao, "SELECIONADO") != 1) continue;
            insere.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(item, "SEQUENCIAL_ITEM_PEDIDO"));
            insere.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")).SetAsFloat(N(Q_Selecao, "ID_LOTE_ENTRADA"));
            insere.ParamByName(QStringLiteral("USUARIO_RESERVA")).SetAsString(UsuarioAtual());
            insere.ExecSQL();
        }
    } catch (...) {
        // The boxes reserved before the failure stay.
        editor->AtualizaDadosReserva();
        // Closing ends the modal loop, while the rethrow keeps the error from being swallowed. If
        // the third of three inserts fails, the editor already shows the first two.
        Close();
        throw;
    }
    // Reloads before closing, so the editor's figures are current when the user returns: three new
    // boxes take a missing figure of 4 down to 1.
    editor->AtualizaDadosReserva();
    Close();
}

} // namespace kaldo
