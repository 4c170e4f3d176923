// TF_DigitacaoPedidoDetalheReservaCaixa: "Detalhe - Seleção de Caixas",
// the single boxes of the item's product in stock, to reserve for the order item of the editor that opens it.
#pragma once

#include "forms/base/C_DetailGrid5.h"

#include <QString>

namespace vcl {
class TcxGrid;
class TcxGridDBTableView;
class TEdit;
class TButton;
class TUpdateSQL;
class TDataSource;
class TDataSet;
}

namespace kaldo {

class TF_DigitacaoPedidoDetalheReservaCaixa : public TF_DetailGrid5 {
    VCL_CLASS(TF_DigitacaoPedidoDetalheReservaCaixa, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalheReservaCaixa(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoDetalheReservaCaixa() override;

    vcl::TQuery* Q_Selecao = nullptr;
    vcl::TUpdateSQL* Upd_Selecao = nullptr;
    vcl::TDataSource* DS_Selecao = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TButton* B_Pesquisa = nullptr;
    vcl::TButton* b_SelecionarTodos = nullptr;
    vcl::TButton* b_DesmarcarTodos = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    // The selection's text as built, restored before each search.
    QString SQL_Original;

    void B_GravaClick(vcl::TObject* Sender);
    void B_PesquisaClick(vcl::TObject* Sender);
    void b_SelecionarTodosClick(vcl::TObject* Sender);
    void b_DesmarcarTodosClick(vcl::TObject* Sender);
    void Word_SearchKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void Q_SelecaoAfterOpen(vcl::TDataSet* DataSet);
};

extern TF_DigitacaoPedidoDetalheReservaCaixa* F_DigitacaoPedidoDetalheReservaCaixa;

} // namespace kaldo
