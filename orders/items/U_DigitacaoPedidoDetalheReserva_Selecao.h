// What the pallet and the box selection dialogs share: the stock offered for
// an item's product, the search over it, the marks and the dialog's frame.
#pragma once

#include "orders/items/U_DigitacaoPedidoDetalheProduto_Campos.h"

#include <QString>

namespace vcl {
class TButton;
class TcxGrid;
class TcxGridColumn;
class TcxGridDBTableView;
class TDataSource;
class TEdit;
class TQuery;
class TUpdateSQL;
class TWinControl;
}

namespace kaldo {

class TF_DetailGrid5;
class TF_DigitacaoPedidoDetalheProduto;

namespace reserva_estoque {

// The free boxes of the product, oldest production first; "/*PESQUISA*/"
// takes the search condition.
QString SqlCaixas();
// The same boxes per pallet, chamber and address.
QString SqlPallets();

// The controls of a selection dialog, made by MontaSelecao.
struct Selecao {
    vcl::TQuery* Q_Selecao = nullptr;
    vcl::TUpdateSQL* Upd_Selecao = nullptr;
    vcl::TDataSource* DS_Selecao = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TButton* B_Pesquisa = nullptr;
    vcl::TButton* b_SelecionarTodos = nullptr;
    vcl::TButton* b_DesmarcarTodos = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
};

// Builds the search bar, the grid with its tick column and the cached query
// on `sql`; "&Grava" becomes "&Reservar" and "&Novo" is hidden.
Selecao MontaSelecao(TF_DetailGrid5* dialogo, const QString& sql, const char* pesquisa);

// The editor that opened the dialog.
TF_DigitacaoPedidoDetalheProduto* Editor(TF_DetailGrid5* dialogo);

// Reopens the selection from `original` for the product; a non-blank text
// keeps the rows whose `coluna` contains it.
void Pesquisa(vcl::TQuery* q, const QString& original, const QString& texto, const char* coluna, double produto);

// Ticks (1) or clears (0) every row the grid shows, posting each one.
void Marca(vcl::TcxGridDBTableView* v, vcl::TQuery* q, int valor);

// A read-only grid column over `campo`.
vcl::TcxGridColumn* Coluna(vcl::TcxGridDBTableView* v, const char* campo, const char* titulo, int largura);

using campos_item::N;

} // namespace reserva_estoque
} // namespace kaldo
