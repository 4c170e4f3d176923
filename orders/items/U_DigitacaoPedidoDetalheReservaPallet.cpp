/*
 * Runs the dialog that reserves pallets for one order item. The constructor takes the shared
 * controls from MontaSelecao and hooks them to this form; a search reopens Q_Selecao from
 * SQL_Original for the product held by the owning editor. The user ticks rows, and the save
 * handler walks them, inserting one reservation per ticked pallet until the item's missing
 * quantity is covered. It then has the editor refresh its reservation data and closes, so the form
 * works only with that editor as its owner.
 */
#include "orders/items/U_DigitacaoPedidoDetalheReservaPallet.h"

#include "core/U_KALDO_Consultas.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheReserva_Selecao.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"

#include <cmath>

namespace kaldo {

using namespace vcl;

TF_DigitacaoPedidoDetalheReservaPallet* F_DigitacaoPedidoDetalheReservaPallet = nullptr;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// LOCALTIMESTAMP(0) stamps the reservation with the database server's clock in whole seconds; the
// other four values are bound anew for each pallet.
constexpr const char* kReservaPallet = R"(INSERT INTO KALDO_VEN.ITEM_RESERVA_PALLET
       (SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, DATA_RESERVA, USUARIO_RESERVA, QUANTIDADE_RESERVADA)
VALUES (:SEQUENCIAL_ITEM_PEDIDO, :ID_PALLET, LOCALTIMESTAMP(0), :USUARIO_RESERVA, :QUANTIDADE_RESERVADA))";

} // namespace

using reserva_estoque::Coluna;
using reserva_estoque::N;

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(TComponent* owner) : TF_DetailGrid5(owner) {
    SetName(QStringLiteral("F_DigitacaoPedidoDetalheReservaPallet"));
    SetCaption(S("Detalhe - Seleção de Pallet"));
    SetClientWidth(640);
    SetClientHeight(400);
    SetPosition(poScreenCenter);
    // The controls are created with this form as owner, so the members below are plain copies of
    // pointers that need no deletion here.
    reserva_estoque::Selecao s = reserva_estoque::MontaSelecao(this, reserva_estoque::SqlPallets(), "&Pesquisar Pallet");
    Q_Selecao = s.Q_Selecao;
    Upd_Selecao = s.Upd_Selecao;
    DS_Selecao = s.DS_Selecao;
    Word_Search = s.Word_Search;
    B_Pesquisa = s.B_Pesquisa;
    b_SelecionarTodos = s.b_SelecionarTodos;
    b_DesmarcarTodos = s.b_DesmarcarTodos;
    cxGrid1 = s.cxGrid1;
    cxGrid1DBTableView1 = s.cxGrid1DBTableView1;
    Coluna(cxGrid1DBTableView1, "ID_PALLET", "Pallet", 70);
    Coluna(cxGrid1DBTableView1, "CAMARA", "Câmara", 120);
    Coluna(cxGrid1DBTableView1, "ENDERECO", "Endereço", 110);
    Coluna(cxGrid1DBTableView1, "MENOR_DATA_PRODUCAO", "Menor Data Produção", 120);
    Coluna(cxGrid1DBTableView1, "MENOR_DATA_VALIDADE", "Menor Data Validade", 120);
    Coluna(cxGrid1DBTableView1, "DISPONIVEL", "Disponível", 70);
    SQL_Original = Q_Selecao->SQL().Text();
    FirstTabField = Word_Search;

    Q_Selecao->AfterOpen = Method(this, &TF_DigitacaoPedidoDetalheReservaPallet::Q_SelecaoAfterOpen);
    B_Grava->OnClick = Method(this, &TF_DigitacaoPedidoDetalheReservaPallet::B_GravaClick);
    B_Pesquisa->OnClick = Method(this, &TF_DigitacaoPedidoDetalheReservaPallet::B_PesquisaClick);
    b_SelecionarTodos->OnClick = Method(this, &TF_DigitacaoPedidoDetalheReservaPallet::b_SelecionarTodosClick);
    b_DesmarcarTodos->OnClick = Method(this, &TF_DigitacaoPedidoDetalheReservaPallet::b_DesmarcarTodosClick);
    Word_Search->OnKeyPress = [this](TObject* o, Char& k) { Word_SearchKeyPress(o, k); };
}

TF_DigitacaoPedidoDetalheReservaPallet::~TF_DigitacaoPedidoDetalheReservaPallet() {
    // Clears the global only when it points at this instance, so a pointer to another dialog
    // survives.
    if (F_DigitacaoPedidoDetalheReservaPallet == this) F_DigitacaoPedidoDetalheReservaPallet = nullptr;
}

void TF_DigitacaoPedidoDetalheReservaPallet::Q_SelecaoAfterOpen(TDataSet*) {
    for (const char* c : {"MENOR_DATA_PRODUCAO", "MENOR_DATA_VALIDADE"})
        if (auto* f = dynamic_cast<TDateTimeField*>(Q_Selecao->FindField(QString::fromLatin1(c))))
            f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    if (auto* f = dynamic_cast<TNumericField*>(Q_Selecao->FindField(QStringLiteral("DISPONIVEL"))))
        f->SetDisplayFormat(QStringLiteral(",0"));
}

void TF_DigitacaoPedidoDetalheReservaPallet::B_PesquisaClick(TObject*) {
    TF_DigitacaoPedidoDetalheProduto* editor = reserva_estoque::Editor(this);
    // Without an editor or its table the product falls to 0, and the search still runs with that
    // value bound.
    const double produto = editor && editor->MainTable ? N(editor->MainTable, "SEQUENCIAL_PRODUTO") : 0;
    reserva_estoque::Pesquisa(Q_Selecao, SQL_Original, Word_Search->Text(), "CAST(L.ID_PALLET AS varchar)", produto);
}

void TF_DigitacaoPedidoDetalheReservaPallet::Word_SearchKeyPress(TObject*, Char& Key) {
    if (Key != VK_RETURN) return;
    // Zeroing the key consumes Enter, so the edit box does not handle it again after the search.
    Key = 0;
    B_Pesquisa->Click();
}

void TF_DigitacaoPedidoDetalheReservaPallet::b_SelecionarTodosClick(TObject*) {
    reserva_estoque::Marca(cxGrid1DBTableView1, Q_Selecao, 1);
}

void TF_DigitacaoPedidoDetalheReservaPallet::b_DesmarcarTodosClick(TObject*) {
    reserva_estoque::Marca(cxGrid1DBTableView1, Q_Selecao, 0);
}

void TF_DigitacaoPedidoDetalheReservaPallet::B_GravaClick(TObject*) {
    if (MessageDlg(S("Deseja incluir os Pallet's selecionados na reserva?"), mtConfirmation, mbYesNo) != mrYes) return;
    TF_DigitacaoPedidoDetalheProduto* editor = reserva_estoque::Editor(this);
    // Until a search has opened the selection there is nothing to reserve, and the dialog stays
    // open.
    if (!editor || !editor->MainTable || !Q_Selecao->Active()) return;
    // A row still in edit is posted before the walk below moves the cursor.
    if (Q_Selecao->State() == dsEdit) Q_Selecao->Post();
    TDataSet* item = editor->MainTable;
    // What the item still misses, in whole units; the walk follows the
    // selection's order, oldest production first.
    double restante = std::trunc(N(item, "QUANTIDADE")) - std::trunc(N(editor->Q_Reserva, "TOTAL_RESERVA"));
    try {
        TQuery insere(nullptr);
        insere.SetDatabaseName(QStringLiteral("Data_Base"));
        insere.SQL().SetText(S(kReservaPallet));
        // The walk ends as soon as nothing is missing, so ticked pallets further down can be left
        // out, and an item already fully reserved gets no insert.
        for (Q_Selecao->First(); !Q_Selecao->Eof() && restante > 0; Q_Selecao->Next()) {
            if (N(Q_Selecao, "SELECIONADO") != 1) continue;
            const double disponivel = N(Q_Selecao, "DISPONIVEL");
            insere.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(N(item, "SEQUENCIAL_ITEM_PEDIDO"));
            insere.ParamByName(QStringLiteral("ID_PALLET")).SetAsFloat(N(Q_Selecao, "ID_PALLET"));
            insere.ParamByName(QStringLiteral("USUARIO_RESERVA")).SetAsString(UsuarioAtual());
            // The last pallet can be taken in part: with 100 missing and ticked pallets of 60 and
            // 70, the first insert stores 60 and leaves 40, the second stores 40, and restante
            // falls to -30, which ends the loop.
            insere.ParamByName(QStringLiteral("QUANTIDADE_RESERVADA")).SetAsFloat(disponivel <= restante ? disponivel : restante);
            insere.ExecSQL();
            restante -= std::trunc(disponivel);
        }
    } catch (...) {
        // The pallets reserved before the failure stay.
        editor->AtualizaDadosReserva();
        Close();
        throw;
    }
    editor->AtualizaDadosReserva();
    Close();
}

} // namespace kaldo
