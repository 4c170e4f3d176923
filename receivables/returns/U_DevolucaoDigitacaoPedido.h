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
class TCheckBox;
class TColumn;
class TDataSource;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBText;
class TGroupBox;
class TLabel;
class TMemo;
class TPageControl;
class TPanel;
class TQuery;
class TSpeedButton;
class TTabSheet;
class TUpdateSQL;
class TWinControl;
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
    vcl::TDBEdit* DBEdit_Emissao = nullptr;
    vcl::TCheckBox* CheckBox_Entrega = nullptr;
    vcl::TDBEdit* DBEdit_Entrega = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;    // company
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TPanel* Panel_RegiaoVenda = nullptr;
    vcl::TDBEdit* DBEdit7 = nullptr;    // region
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TPanel* Panel_EquipeVenda = nullptr;
    vcl::TDBEdit* dbEquipeVenda = nullptr;
    vcl::TSpeedButton* b_EquipeVenda = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;    // agent
    vcl::TSpeedButton* b_representante = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr;    // customer
    vcl::TSpeedButton* b_Cliente = nullptr;
    vcl::TPanel* Panel_Secao = nullptr;
    vcl::TDBEdit* DBEdit9 = nullptr;    // commercial section
    vcl::TSpeedButton* b_secao = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr;    // category
    vcl::TSpeedButton* B_Categoria = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;    // price table
    vcl::TSpeedButton* B_TabelaPreco = nullptr;
    vcl::TDBEdit* DBEdit6 = nullptr;    // payment condition
    vcl::TSpeedButton* B_CondicaoPagamento = nullptr;
    vcl::TDBEdit* DBEdit11 = nullptr;   // species
    vcl::TSpeedButton* B_EspeciePagamento = nullptr;
    vcl::TGroupBox* GroupBox_Situacao = nullptr;   // "Situação do Cliente"
    vcl::TDBMemo* DBMemo_Observacao = nullptr;      // "Obs. Expedição"
    vcl::TDBMemo* DBMemo_ObservacaoNota = nullptr;  // "Obs. Faturamento"
    vcl::TMemo* Memo_ObsRomaneio = nullptr;
    vcl::TButton* b_adiciona = nullptr;
    vcl::TButton* b_composicao = nullptr;
    vcl::TSpeedButton* SpeedButton4 = nullptr;   // deletes the current item
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* Tab_Produtos = nullptr;
    vcl::TTabSheet* Tab_Descontos = nullptr;
    vcl::TLabel* Lb_DescontoPromocional = nullptr;
    vcl::TDBEdit* DBEdit_DescontoPromocional = nullptr;
    vcl::TLabel* Lb_PercentualPromocional = nullptr;
    vcl::TLabel* Lb_DescontoEspecial = nullptr;
    vcl::TDBEdit* DBEdit_DescontoEspecial = nullptr;
    vcl::TLabel* Lb_PercentualEspecial = nullptr;
    vcl::TLabel* Lb_DescontoFinanceiro = nullptr;
    vcl::TDBEdit* DBEdit_DescontoFinanceiro = nullptr;
    vcl::TLabel* Lb_PercentualFinanceiro = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TLabel* Lb_Peso = nullptr;
    vcl::TDBText* DBText_ValorTotalPedido = nullptr;

    vcl::TQuery* Q_Item_Pedido = nullptr;
    vcl::TUpdateSQL* UpdQ_Item_Pedido = nullptr;
    vcl::TDataSource* DS_Item_Pedido = nullptr;
    vcl::TQuery* Q_Peso = nullptr;
    vcl::TQuery* Q_Composicao = nullptr;
    vcl::TQuery* Q_Credito_Cliente = nullptr;
    vcl::TDataSource* DS_Credito_Cliente = nullptr;
    vcl::TQuery* Q_Cliente = nullptr;
    vcl::TQuery* Q_Entidade = nullptr;
    vcl::TQuery* Q_VerificaPermissao = nullptr;
    vcl::TQuery* Q_TipoComissao = nullptr;

    // Screen state.
    int vFiltroCategoriaVenda = 0;
    QString vFiltro_digitacao_pedido = QStringLiteral("R");
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    int especie_pagamento_cliente = 0;
    bool vRepresentanteDigitando = false;
    double vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    bool efetivado = false;
    // Shown for the payables approval: nothing of the order is deleted.
    bool somente_leitura = false;
    // The receivable title of the return, handed over by the caller; null:
    // "&Devolução" stays off.
    vcl::Variant sequencial_titulo_receber;
    vcl::TSpeedButton* b_Devolucao = nullptr;   // "&Devolução"


    // What the order rules read.
    QString FiltroDigitacaoPedido() const override { return vFiltro_digitacao_pedido; }
    bool TabelaPrecoHabilitada() const override;
    bool EspeciePagamentoCliente() const override { return especie_pagamento_cliente == 1; }
    int VisualizarPedidos() const override;
    void FocaEquipeVenda() override;

    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void b_adicionaClick(vcl::TObject* Sender);
    void b_composicaoClick(vcl::TObject* Sender);
    void SpeedButton4Click(vcl::TObject* Sender);
    // The return details of the order and of its receivable title.
    void b_DevolucaoClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void Q_Item_PedidoBeforePost(vcl::TDataSet* DataSet);
    void Q_Item_PedidoAfterPost(vcl::TDataSet* DataSet);
    // Reopens the items and the weight of the order.
    void ReabreItens();

    // The header: searches, F3/Enter/Esc keys and exits.
    void SpeedButton1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    void b_EquipeVendaClick(vcl::TObject* Sender);
    void b_representanteClick(vcl::TObject* Sender);
    void b_ClienteClick(vcl::TObject* Sender);
    void b_secaoClick(vcl::TObject* Sender);
    void B_CategoriaClick(vcl::TObject* Sender);
    void B_TabelaPrecoClick(vcl::TObject* Sender);
    void B_CondicaoPagamentoClick(vcl::TObject* Sender);
    void B_EspeciePagamentoClick(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void DBEdit7Exit(vcl::TObject* Sender);
    void dbEquipeVendaExit(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void DBEdit9Exit(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    void DBEdit5Exit(vcl::TObject* Sender);
    void DBEdit6Exit(vcl::TObject* Sender);
    void DBEdit11Exit(vcl::TObject* Sender);
    void CheckBox_EntregaClick(vcl::TObject* Sender);
    void Q_ClienteAfterOpen(vcl::TDataSet* DataSet);
    void Visualiza_Descontos();
    // The items grid: edit on entering a column, totals on leaving one, the
    // unit letters, the title sort.
    void DBGrid1ColEnter(vcl::TObject* Sender);
    void DBGrid1ColExit(vcl::TObject* Sender);
    void DBGrid1KeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void DBGrid1TitleClick(vcl::TColumn* Column);

private:
    // The field whose exit is running: a focus move from inside it leaves
    // that field again, which must not run the exit twice.
    vcl::TObject* saindo_ = nullptr;
    void CriaCabecalho();
    void AbreCreditoCliente();
    void AbreCliente();
    void HabilitaCampo(vcl::TDBEdit* campo, vcl::TSpeedButton* botao, bool habilita);
    // The search's choice written into the field and its exit run.
    void Pesquisa(vcl::TDBEdit* campo, const QString& sql);
    QString SqlPesquisaRepresentante() const;
    QString SqlPesquisaCliente() const;
    QString SqlPesquisaCategoria() const;
    void GravaCabecalho();
    double Pedido() const;
};

// The payables approval's view of a return order: the wizard hidden, the
// entry on that order with only "&Sair" and "&Devolução" working, the
// latter on receivable title `tituloReceber` of the return.
void VisualizaPedidoDevolucao(vcl::TComponent* owner, double sequencialPedido, const vcl::Variant& tituloReceber);

extern TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido;

} // namespace kaldo
