// TF_DevolucaoDigitacaoPedido: "Digitação Pedido", the order that takes back
// or re-invoices the goods of a return, edited on the return wizard's
// Q_Pedido: the returned items added to it, split into their components,
// adjusted in the grid, and on leaving the order discarded (no items, or a
// zero-valued item accepted for deletion) or put on a released load list.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "receivables/returns/U_DevolucaoMercadoriaAssistente.h"

namespace vcl {
class TButton;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TLabel;
class TMemo;
class TPanel;
class TQuery;
class TSpeedButton;
class TUpdateSQL;
}

namespace kaldo {

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2, public TEntradaPedidoDevolucao {
    VCL_CLASS(TF_DevolucaoDigitacaoPedido, TF_DetailGrid2)
public:
    TF_DevolucaoDigitacaoPedido(vcl::TComponent* owner, TF_DevolucaoMercadoriaAssistente* assistente);
    ~TF_DevolucaoDigitacaoPedido() override;

    TF_DevolucaoMercadoriaAssistente* Assistente;

    vcl::TPanel* Panel_Cabecalho = nullptr;
    vcl::TLabel* Lb_NumeroPedido = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;    // company
    vcl::TDBEdit* DBEdit1 = nullptr;    // agent
    vcl::TDBEdit* DBEdit4 = nullptr;    // customer
    vcl::TDBEdit* DBEdit_Categoria = nullptr;
    vcl::TDBEdit* DBEdit_Tabela = nullptr;
    vcl::TDBEdit* DBEdit_Condicao = nullptr;
    vcl::TDBEdit* DBEdit11 = nullptr;   // species
    vcl::TDBEdit* dbEquipeVenda = nullptr;
    vcl::TButton* B_TabelaPreco = nullptr;
    vcl::TMemo* Memo_ObsRomaneio = nullptr;
    vcl::TButton* b_adiciona = nullptr;
    vcl::TButton* b_composicao = nullptr;
    vcl::TSpeedButton* SpeedButton4 = nullptr;   // deletes the current item
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TLabel* Lb_Peso = nullptr;

    vcl::TQuery* Q_Item_Pedido = nullptr;
    vcl::TUpdateSQL* UpdQ_Item_Pedido = nullptr;
    vcl::TDataSource* DS_Item_Pedido = nullptr;
    vcl::TQuery* Q_Peso = nullptr;
    vcl::TQuery* Q_Composicao = nullptr;

    // Screen state.
    int vFiltroCategoriaVenda = 0;
    QString vFiltro_digitacao_pedido = QStringLiteral("R");
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    int especie_pagamento_cliente = 0;
    int visualizar_pedidos = 0;
    bool efetivado = false;
    // Shown for the payables approval: nothing of the order is deleted.
    bool somente_leitura = false;

    // What the order rules read.
    QString FiltroDigitacaoPedido() const override { return vFiltro_digitacao_pedido; }
    bool TabelaPrecoHabilitada() const override;
    bool EspeciePagamentoCliente() const override { return especie_pagamento_cliente == 1; }
    int VisualizarPedidos() const override { return visualizar_pedidos; }
    void FocaEquipeVenda() override;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void b_adicionaClick(vcl::TObject* Sender);
    void b_composicaoClick(vcl::TObject* Sender);
    void SpeedButton4Click(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void Q_Item_PedidoBeforePost(vcl::TDataSet* DataSet);
    void Q_Item_PedidoAfterPost(vcl::TDataSet* DataSet);
    // Reopens the items and the weight of the order.
    void ReabreItens();

private:
    void GravaCabecalho();
    double Pedido() const;
};

// The payables approval's view of a return order: the wizard hidden, the
// entry on that order with only "&Sair" working.
void VisualizaPedidoDevolucao(vcl::TComponent* owner, double sequencialPedido);

extern TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido;

} // namespace kaldo
