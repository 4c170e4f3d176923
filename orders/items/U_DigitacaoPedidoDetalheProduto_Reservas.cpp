// The item editor's reservations: the pallets and boxes held for the item,
// the total and what is missing, and the dialogs that reserve more.
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto_Campos.h"

#include "orders/items/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/items/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

#include <cmath>
#include <tuple>

namespace kaldo {

using namespace vcl;

namespace {

using campos_item::S;
using campos_item::N;



// The pallet's quantity counts every box of the item's product on it.
constexpr const char* kReservaPallet = R"(SELECT R.ID_ITEM_RESERVA_PALLET, R.ID_PALLET, C.DESCRICAO CAMARA, E.DESCRICAO ENDERECO,
       (SELECT sum(CASE WHEN P.FORMA_MOVIMENTACAO = 'L' THEN COALESCE(L.QUANTIDADE, 0) ELSE 1 END)
          FROM KALDO_PCP.LOTE_ENTRADA L
          JOIN KALDO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
         WHERE L.ID_PALLET = R.ID_PALLET AND L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) QUANTIDADE,
       R.QUANTIDADE_RESERVADA
  FROM KALDO_VEN.ITEM_RESERVA_PALLET R
  LEFT JOIN KALDO_PCP.PALLET PA ON PA.ID_PALLET = R.ID_PALLET
  LEFT JOIN KALDO_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = PA.ID_ENDERECO_ALMOXARIFADO
  LEFT JOIN KALDO_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
 WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY R.ID_ITEM_RESERVA_PALLET)";

// A box lies at its pallet's address, else at its own.
constexpr const char* kReservaCaixa = R"(SELECT R.ID_ITEM_RESERVA_CAIXA, R.ID_LOTE_ENTRADA, L.ID_PALLET, C.DESCRICAO CAMARA,
       E.DESCRICAO ENDERECO
  FROM KALDO_VEN.ITEM_RESERVA_CAIXA R
  LEFT JOIN KALDO_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA
  LEFT JOIN KALDO_PCP.PALLET PA ON PA.ID_PALLET = L.ID_PALLET
  LEFT JOIN KALDO_MAT.ENDERECO_ALMOXARIFADO E
    ON E.ID_ENDERECO_ALMOXARIFADO = COALESCE(PA.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)
  LEFT JOIN KALDO_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
 WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY R.ID_ITEM_RESERVA_CAIXA)";

// A reserved box counts one, whatever it holds.
constexpr const char* kReserva = R"(SELECT COALESCE((SELECT sum(P.QUANTIDADE_RESERVADA) FROM KALDO_VEN.ITEM_RESERVA_PALLET P
                  WHERE P.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO), 0)
     + (SELECT count(*) FROM KALDO_VEN.ITEM_RESERVA_CAIXA C
         WHERE C.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO) TOTAL_RESERVA)";

// Both deletes go by the reservation row's own key, not by the pallet or the box, so the stock
// records stay as they are.
constexpr const char* kExcluiPallet = "DELETE FROM KALDO_VEN.ITEM_RESERVA_PALLET WHERE ID_ITEM_RESERVA_PALLET = :ID_ITEM_RESERVA_PALLET";
constexpr const char* kExcluiCaixa = "DELETE FROM KALDO_VEN.ITEM_RESERVA_CAIXA WHERE ID_ITEM_RESERVA_CAIXA = :ID_ITEM_RESERVA_CAIXA";

// The query comes back closed and without parameter values. AtualizaDadosReserva binds the values
// and opens it.
TQuery* Consulta(TComponent* dono, const char* nome, const char* sql) {
    auto* q = Make<TQuery>(dono, QString::fromLatin1(nome));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(S(sql));
    return q;
}

// Each tuple in colunas holds the field name, the caption and the width. The field name must match
// a column or alias in the query's SELECT, such as CAMARA for C.DESCRICAO. Fields not listed, like
// the reservation key, stay readable in the dataset without showing in the grid.
TDBGrid* Grade(TComponent* dono, TWinControl* pai, const char* nome, TDataSource* ds, TBounds b,
               std::initializer_list<std::tuple<const char*, const char*, int>> colunas) {
    auto* g = Make<TDBGrid>(dono, pai, QString::fromLatin1(nome), b);
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    // This replaces the whole option set, so the options left out are off. Highlighting the full
    // row fits the delete buttons, which act on the row under the cursor.
    g->SetOptions(TDBGridOptions() << dgTitles << dgIndicator << dgColLines << dgRowLines << dgRowSelect);
    for (const auto& [campo, titulo, largura] : colunas) {
        TColumn* c = g->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(S(titulo));
        c->SetWidth(largura);
    }
    return g;
}

TSpeedButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, const char* dica, TBounds b) {
    auto* s = Make<TSpeedButton>(dono, pai, QString::fromLatin1(nome), b);
    s->SetCaption(S(texto));
    s->SetHint(S(dica));
    s->SetShowHint(true);
    return s;
}

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const char* nome, const char* texto, TBounds b) {
    auto* l = Make<TLabel>(dono, pai, QString::fromLatin1(nome), b);
    l->SetCaption(S(texto));
    return l;
}

// Runs a delete of the row under a grid's cursor by its key.
void Exclui(const char* sql, const char* chave, TDataSet* linha) {
    // The query has no owner and lives on the stack, so it is destroyed when the function returns
    // and also when ExecSQL throws.
    TQuery q(nullptr);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(S(sql));
    // The key comes from the current row of linha, so the caller must first make sure that the
    // dataset is open and has a row. It travels as a double, which is exact for whole numbers up
    // to 2^53.
    q.ParamByName(QString::fromLatin1(chave)).SetAsFloat(N(linha, chave));
    q.ExecSQL();
}

} // namespace

// Builds the controls and queries but loads no data. It has to run before AtualizaDadosReserva,
// which uses the queries and the value labels without checking them for null, and TabSheet2 must
// already exist as the parent.
void TF_DigitacaoPedidoDetalheProduto::CriaReservas() {
    gbReservas = Make<TGroupBox>(this, TabSheet2, QStringLiteral("gbReservas"), TBounds{6, 262, 738, 230});
    gbReservas->SetCaption(QStringLiteral(" Reservas "));
    Q_ReservaPallet = Consulta(this, "Q_ReservaPallet", kReservaPallet);
    Q_ReservaCaixa = Consulta(this, "Q_ReservaCaixa", kReservaCaixa);
    Q_Reserva = Consulta(this, "Q_Reserva", kReserva);
    DS_ReservaPallet = Make<TDataSource>(this, QStringLiteral("DS_ReservaPallet"));
    DS_ReservaPallet->SetDataSet(Q_ReservaPallet);
    DS_ReservaCaixa = Make<TDataSource>(this, QStringLiteral("DS_ReservaCaixa"));
    DS_ReservaCaixa->SetDataSet(Q_ReservaCaixa);
    // The group is 738 wide and is filled from left to right: this grid ends at 400, its buttons
    // at 427, the box grid at 704 and its buttons at 731. Widening one part means moving those
    // after it.
    DBGridResrvaPallet = Grade(this, gbReservas, "DBGridResrvaPallet", DS_ReservaPallet, TBounds{8, 18, 392, 180},
                               {{"ID_PALLET", "Pallet", 60}, {"CAMARA", "Câmara", 90}, {"ENDERECO", "Endereço", 90},
                                {"QUANTIDADE", "Qtde.", 56}, {"QUANTIDADE_RESERVADA", "Reserva", 56}});
    btnReservaPallet = Botao(this, gbReservas, "btnReservaPallet", "+", "Inclui Itens Pedido", TBounds{404, 18, 23, 23});
    btnExcluiReservaPallet = Botao(this, gbReservas, "btnExcluiReservaPallet", "-", "Exclui Itens Pedido", TBounds{404, 44, 23, 23});
    DBGridReservaCaixas = Grade(this, gbReservas, "DBGridReservaCaixas", DS_ReservaCaixa, TBounds{434, 18, 270, 180},
                                {{"ID_LOTE_ENTRADA", "Número Caixa", 76}, {"ID_PALLET", "Pallet", 50}, {"CAMARA", "Câmara", 66},
                                 {"ENDERECO", "Endereço", 56}});
    btnReservaCaixa = Botao(this, gbReservas, "btnReservaCaixa", "+", "Inclui Itens Pedido", TBounds{708, 18, 23, 23});
    btnExcluiReservaCaixa = Botao(this, gbReservas, "btnExcluiReservaCaixa", "-", "Exclui Itens Pedido", TBounds{708, 44, 23, 23});
    lblTotalDoITem = Rotulo(this, gbReservas, "lblTotalDoITem", "Total do Ítem:", TBounds{8, 206, 80, 13});
    lblTotalDoITemValor = Rotulo(this, gbReservas, "lblTotalDoITemValor", "", TBounds{90, 206, 60, 13});
    lblFaltam = Rotulo(this, gbReservas, "lblFaltam", "Faltam:", TBounds{170, 206, 46, 13});
    lblFaltamValor = Rotulo(this, gbReservas, "lblFaltamValor", "", TBounds{218, 206, 60, 13});
    for (TLabel* l : {lblTotalDoITemValor, lblFaltamValor}) l->Font()->SetStyle(TFontStyles() << fsBold);
    btnReservaPallet->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::btnReservaPalletClick);
    btnReservaCaixa->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::btnReservaCaixaClick);
    btnExcluiReservaPallet->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaPalletClick);
    btnExcluiReservaCaixa->OnClick = Method(this, &TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaCaixaClick);
}

// Reloads both grids and the two figures from the database for the item MainTable stands on. The
// delete handlers here and the box dialog's save call it, because they write through separate
// queries that the open ones do not notice.
void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva() {
    TDataSet* item = MainTable;
    const double chave = N(item, "SEQUENCIAL_ITEM_PEDIDO");
    for (TQuery* q : {Q_ReservaPallet, Q_ReservaCaixa, Q_Reserva}) {
        // An open query keeps the rows it has already fetched, and opening it again does nothing.
        // It must be closed before the new values can take effect.
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(chave);
        // Only the pallet query has a product parameter. FindParam gives null where the name is
        // absent, while ParamByName would raise an error, so one loop can serve all three queries.
        if (TParam* p = q->Params().FindParam(QStringLiteral("SEQUENCIAL_PRODUTO"))) p->SetAsFloat(N(item, "SEQUENCIAL_PRODUTO"));
        q->Open();
    }
    // The formats are set after Open because fields created by opening a query are lost when it
    // closes. A field that is missing or not numeric makes the cast null and is skipped. The
    // format groups thousands and drops decimals.
    if (auto* f = dynamic_cast<TNumericField*>(Q_ReservaPallet->FindField(QStringLiteral("QUANTIDADE"))))
        f->SetDisplayFormat(QStringLiteral(",0"));
    if (auto* f = dynamic_cast<TNumericField*>(Q_ReservaPallet->FindField(QStringLiteral("QUANTIDADE_RESERVADA"))))
        f->SetDisplayFormat(QStringLiteral(",0"));
    // Both figures in whole units.
    const double total = std::trunc(N(item, "QUANTIDADE"));
    // With a quantity of 12.7, 5 units reserved from pallets and 3 boxes, this is 12 - 8 = 4. The
    // totals query yields one row even without reservations, with a total of 0, so the whole
    // quantity is then missing.
    const double faltam = total - std::trunc(N(Q_Reserva, "TOTAL_RESERVA"));
    // The mask pads to two digits: 4 shows as 04, and 120 stays 120.
    lblTotalDoITemValor->SetCaption(FormatFloat(QStringLiteral("00"), total));
    // Reserving more than the item needs gives a negative figure, such as 12 - 15 = -3, which is
    // shown as 0.
    lblFaltamValor->SetCaption(faltam >= 1 ? FormatFloat(QStringLiteral("00"), faltam) : QStringLiteral("0"));
}

// Sets the product and opens the dialog's list before showing it, so the user finds the pallets
// already loaded. ShowModal returns only once the dialog is closed.
void TF_DigitacaoPedidoDetalheProduto::btnReservaPalletClick(TObject*) {
    F_DigitacaoPedidoDetalheReservaPallet = new TF_DigitacaoPedidoDetalheReservaPallet(this);
    TF_DigitacaoPedidoDetalheReservaPallet* d = F_DigitacaoPedidoDetalheReservaPallet;
    // The destructor frees the dialog on a normal return and also when Open or ShowModal throws.
    // It clears the global first, so that the pointer never refers to a freed form.
    struct Libera {
        TF_DigitacaoPedidoDetalheReservaPallet* d;
        ~Libera() {
            F_DigitacaoPedidoDetalheReservaPallet = nullptr;
            d->Free();
        }
    } libera{d};
    d->Q_Selecao->Close();
    d->Q_Selecao->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(N(MainTable, "SEQUENCIAL_PRODUTO"));
    d->Q_Selecao->Open();
    d->ShowModal();
}

// Opening the query here also fires the AfterOpen handler set by the dialog's constructor, which
// formats the dates of the first listing.
void TF_DigitacaoPedidoDetalheProduto::btnReservaCaixaClick(TObject*) {
    F_DigitacaoPedidoDetalheReservaCaixa = new TF_DigitacaoPedidoDetalheReservaCaixa(this);
    TF_DigitacaoPedidoDetalheReservaCaixa* d = F_DigitacaoPedidoDetalheReservaCaixa;
    // Declared before the query is touched, so an error while opening it still frees the dialog.
    // The dialog's own destructor then finds the global already null.
    struct Libera {
        TF_DigitacaoPedidoDetalheReservaCaixa* d;
        ~Libera() {
            F_DigitacaoPedidoDetalheReservaCaixa = nullptr;
            d->Free();
        }
    } libera{d};
    d->Q_Selecao->Close();
    d->Q_Selecao->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(N(MainTable, "SEQUENCIAL_PRODUTO"));
    d->Q_Selecao->Open();
    d->ShowModal();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaPalletClick(TObject*) {
    // An empty or closed dataset has no current row to take the key from, so the click does
    // nothing.
    if (!Q_ReservaPallet->Active() || Q_ReservaPallet->IsEmpty()) return;
    // Any answer other than Yes, including closing the message, leaves the reservation in place.
    if (MessageDlg(S("Deseja excluir o Pallet da reserva?"), mtConfirmation, mbYesNo) != mrYes) return;
    Exclui(kExcluiPallet, "ID_ITEM_RESERVA_PALLET", Q_ReservaPallet);
    // The deleted row carried its whole QUANTIDADE_RESERVADA, so the reload can raise the missing
    // figure by many units at once.
    AtualizaDadosReserva();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaCaixaClick(TObject*) {
    if (!Q_ReservaCaixa->Active() || Q_ReservaCaixa->IsEmpty()) return;
    if (MessageDlg(S("Deseja excluir a Caixa da reserva?"), mtConfirmation, mbYesNo) != mrYes) return;
    Exclui(kExcluiCaixa, "ID_ITEM_RESERVA_CAIXA", Q_ReservaCaixa);
    // A box counts as one: with 12 ordered and 8 reserved, removing a box moves the missing figure
    // from 4 to 5.
    AtualizaDadosReserva();
}

} // namespace kaldo
