// TF_DigitacaoPedidoDetalheProduto: the order item editor "Detalhe Itens"
// over the order detail's Q_Item_Pedido: product entry (table, line and block
// checks), quantity, unit type, unit price, the billing unit, the auxiliary
// quantity and the client's purchase-order data, the average units or weight,
// the locks by the order's state, the commercial stock of the product and the
// save flow ("&Grava" once, "&Novo" going on with a fresh item). Posting the
// item runs the detail's item validation.
#pragma once

#include "forms/base/C_DetailGrid5.h"

namespace vcl {
class TPageControl;
class TTabSheet;
class TDBComboBox;
class TDBCheckBox;
class TDBLookupComboBox;
class TDBMemo;
class TGroupBox;
class TDataSource;
class TDBEdit;
class TDBRadioGroup;
class TDBText;
class TLabel;
}
namespace vcl {
class TDataSource;
class TDBGrid;
class TGroupBox;
}

// Shipping criteria and export data.
namespace vcl {
class TButton;
class TDataSet;
class TDataSource;
class TDBGrid;
class TGroupBox;
class TRadioButton;
class TUpdateSQL;
class TcxGrid;
class TcxGridDBTableView;
}

namespace kaldo {

class TF_DigitacaoPedidoDetalheProdutoExportacao;

class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
    VCL_CLASS(TF_DigitacaoPedidoDetalheProduto, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalheProduto(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoDetalheProduto() override;

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;       // "Geral"
    vcl::TTabSheet* TabSheet2 = nullptr;       // "Critério Expedição"
    vcl::TTabSheet* TabSheet3 = nullptr;       // "Critério Faturamento"
    vcl::TTabSheet* tabObs = nullptr;          // "Observação"
    vcl::TTabSheet* TabSheetExport = nullptr;  // "Exportação"
    vcl::TPanel* pnlGeral = nullptr;
    vcl::TDBEdit* Codigo_Produto = nullptr;
    vcl::TSpeedButton* B_Produto = nullptr;
    vcl::TDBRadioGroup* AdrockDBRadioGroup2 = nullptr;  // shipping mode
    vcl::TPanel* pnlRefaturamento = nullptr;
    vcl::TDBEdit* edtQtdeExpedido = nullptr;
    vcl::TDBText* DBTextNome = nullptr;
    vcl::TDBRadioGroup* dbRgTipoUnidadeMedida = nullptr;  // "Unidade" U, "Quilos" P
    vcl::TDBEdit* DBEdit2 = nullptr;    // quantity
    vcl::TDBEdit* DBEdit3 = nullptr;    // unit price
    vcl::TDBEdit* DBEdit6 = nullptr;    // billing unit
    vcl::TDBEdit* DBEdit10 = nullptr;   // auxiliary quantity
    vcl::TDBEdit* edtItemPedidoCliente = nullptr;
    vcl::TDBEdit* edtCodigoProdutoCliente = nullptr;
    vcl::TPanel* PnlItemPedidoCampanhaFIFO = nullptr;
    vcl::TDBEdit* edtI_CamanhaFIFO = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;   // commission
    vcl::TLabel* lbComissao = nullptr;
    vcl::TQuery* Q_Comissao = nullptr;
    vcl::TQuery* Q_Parametro_Funcionario = nullptr;
    vcl::TLabel* lbMedia = nullptr;
    vcl::TLabel* lb_descricao_preco = nullptr;
    vcl::TLabel* lbEstoqueCaixa = nullptr;
    vcl::TLabel* lbEstoquePeso = nullptr;
    vcl::TQuery* Q_Estoque_venda = nullptr;

    double MediaQuantidade = 0;
    double MediaPeso = 0;
    double xPeso = 0;
    // The item's quantity when the editor opened.
    double Quantidade = 0;
    // The unit type chosen on the general tab ("UN" or "KG").
    QString vUnidadeMedida;
    int vVisualizaCriterioFat = 0;
    double OldComissao = 0;
    double Codigo_Almoxarifado = 0;
    double sequencial_produto = 0;
    double vSequencialTabelaPreco = 0;
    QString Old_produto;
    QString New_produto;
    double Old_quantidade = 0;
    double New_quantidade = 0;
    // The table allows typing the item's price.
    bool AlteraPreco = true;
    // The reference table price of the last PrecoItem: minimum, else table price.
    double v_preco_tabela = 0;
    // Set once this screen saved the item: a second save click does nothing.
    bool Gravou = false;

    void FormShow(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void AvancaItem();
    void Codigo_ProdutoEnter(vcl::TObject* Sender);
    void Codigo_ProdutoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit2Enter(vcl::TObject* Sender);
    void dbRgTipoUnidadeMedidaClick(vcl::TObject* Sender);
    // The item value: quantity times unit price, by the unit weight for an
    // item sold per unit of a product weighed in kilos, less the discount.
    void Valor_Total();
    // The unit price from the table function: released, agreement,
    // promotion, minimum, table price.
    double PrecoItem();
    static double ArredondaValor(int casas, double valor);
    bool PermiteAlterarPreco(double tabela);
    // AlteraPreco, unless the order's discount condition sets the price.
    bool PrecoEditavel();
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void Codigo_ProdutoExit(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    void dbRgTipoUnidadeMedidaExit(vcl::TObject* Sender);

    void FocaEditAposMensagem();
    void validaTabelaPrecoItem(vcl::TObject* Sender);
    void VerificaExpedicao();
    bool ValidaPermissaoUsuario(double comissao);
    // Shows the commission edit by the company's and the user's rights and,
    // once a product is chosen, proposes the line's commission.
    void Comissao(bool proposta);
    // Offers the company's FIFO campaign in force for the agent, the order's
    // table and the product; clears the item's campaign without one.
    void OfereceCampanha();
    // The average units and weight of the quantity by the product's net weight.
    void CalculaMedia();
    // Reopens the commercial stock of the item's product for the order's shipping date.
    void Estoque_Vendas();

    // Reservations of pallets and boxes for the item (group " Reservas " of TabSheet2).
    vcl::TGroupBox* gbReservas = nullptr;
    vcl::TQuery* Q_ReservaPallet = nullptr;
    vcl::TQuery* Q_ReservaCaixa = nullptr;
    vcl::TQuery* Q_Reserva = nullptr;
    vcl::TDataSource* DS_ReservaPallet = nullptr;
    vcl::TDataSource* DS_ReservaCaixa = nullptr;
    vcl::TDBGrid* DBGridResrvaPallet = nullptr;
    vcl::TDBGrid* DBGridReservaCaixas = nullptr;
    vcl::TSpeedButton* btnReservaPallet = nullptr;
    vcl::TSpeedButton* btnExcluiReservaPallet = nullptr;
    vcl::TSpeedButton* btnReservaCaixa = nullptr;
    vcl::TSpeedButton* btnExcluiReservaCaixa = nullptr;
    vcl::TLabel* lblTotalDoITem = nullptr;
    vcl::TLabel* lblTotalDoITemValor = nullptr;
    vcl::TLabel* lblFaltam = nullptr;
    vcl::TLabel* lblFaltamValor = nullptr;
    void CriaReservas();
    void AtualizaDadosReserva();
    void btnReservaPalletClick(vcl::TObject* Sender);
    void btnReservaCaixaClick(vcl::TObject* Sender);
    void btnExcluiReservaPalletClick(vcl::TObject* Sender);
    void btnExcluiReservaCaixaClick(vcl::TObject* Sender);
    // Shipping criteria and export data of the item (U_DigitacaoPedidoDetalheProduto_Criterios/_Exportacao).
    vcl::TGroupBox* gbFIFOFEFO = nullptr;                // " FIFO / FEFO "
    vcl::TPanel* pnlCriterio = nullptr;                  // "Critério"
    vcl::TRadioButton* RBDataProducao = nullptr;
    vcl::TRadioButton* RbDataValidade = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TButton* B_Adiciona = nullptr;
    vcl::TButton* B_Altera = nullptr;
    vcl::TButton* B_Exclui = nullptr;
    vcl::TQuery* Q_CriterioExpedicao = nullptr;
    vcl::TUpdateSQL* Upd_CriterioExpedicao = nullptr;
    vcl::TDataSource* DS_CriterioExpedicao = nullptr;
    vcl::TQuery* Q_Peso = nullptr;
    vcl::TDBEdit* dbedtNumeroDrawnback = nullptr;
    vcl::TLabel* lbTipoQuantidadeExportacao = nullptr;   // "Quilos" or "Unidade"
    vcl::TLabel* lbQuantidadeExportacao = nullptr;
    vcl::TGroupBox* gbExportacaoIndireta = nullptr;      // "Nota Entrada Referenciada (Exportação Indireta)"
    vcl::TPanel* pnlBotoesExportacao = nullptr;
    vcl::TButton* btnincluiNEEXP = nullptr;
    vcl::TButton* btnAlteraItemExp = nullptr;
    vcl::TButton* btnexcluiItemExp = nullptr;
    vcl::TcxGrid* cxGridExportacao = nullptr;
    vcl::TcxGridDBTableView* cxGridExportacaoView = nullptr;
    vcl::TQuery* Q_ItemPedidoExportacao = nullptr;
    vcl::TUpdateSQL* Upd_ItemPedidoExportacao = nullptr;
    vcl::TDataSource* DS_ItemPedidoExportacao = nullptr;
    // Units of the item counted through the product's composition.
    double quantidade_pedido = 0;
    // 0 while a criterion row is added, 1 while one is changed.
    int situacao_alteracao = 0;
    // The quantity of the criterion row being changed.
    int peso_anterior = 0;
    void MontaCriteriosExportacao();
    void MontaCriterios();
    void MontaExportacao();
    void AbreCriteriosExportacao();
    void CriaDialogoExportacao();
    void LiberaDialogoExportacao();
    void AbreCriterios();
    void AjustaCriterioFIFO();
    void AjustaColunasCriterio();
    double QuantidadePedidoComposicao();
    void B_AdicionaClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void Q_CriterioExpedicaoBeforePost(vcl::TDataSet* DataSet);
    void Q_CriterioExpedicaoNewRecord(vcl::TDataSet* DataSet);
    void GravaItemEmEdicao();
    void AjustaExportacao();
    void AbreExportacao();
    void AtualizaQuantidadeExportacao();
    // The item's quantity in kilos, the units by the average weight.
    double QuantidadeExportavel();
    void validaQuantidadeExpIndireta();
    void btnincluiNEEXPClick(vcl::TObject* Sender);
    void btnAlteraItemExpClick(vcl::TObject* Sender);
    void btnexcluiItemExpClick(vcl::TObject* Sender);
    void Q_ItemPedidoExportacaoNewRecord(vcl::TDataSet* DataSet);
    void Q_ItemPedidoExportacaoBeforePost(vcl::TDataSet* DataSet);
    // The rest of the general tab, the billing, remark and sales-order
    // controls, the stock panels, the shipping mode and the campaign search.
    vcl::TDBText* DBTextDescUnidade = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;   // discount (kept hidden)
    vcl::TDBCheckBox* DBCheckBox1 = nullptr;   // "Permite Carregar Produção Dia"
    vcl::TSpeedButton* B_Campanha = nullptr;
    vcl::TDBText* DBTextCampanha = nullptr;
    vcl::TPanel* pnlProdutoCliente = nullptr;
    vcl::TPanel* pnlItemPedidoQtdeAuxiliar = nullptr;
    vcl::TPanel* pnlTabelaPreco = nullptr;
    vcl::TDBLookupComboBox* cmbTabelaPreco = nullptr;
    vcl::TQuery* Q_TabelaPreco = nullptr;
    vcl::TDataSource* DS_TabelaPreco = nullptr;
    vcl::TGroupBox* pnlEstoqueComercial = nullptr;
    vcl::TSpeedButton* btnAtualizaEstoque = nullptr;
    vcl::TGroupBox* pnlEstoqueCota = nullptr;
    vcl::TLabel* lbCotaDisponivel = nullptr;
    vcl::TLabel* lbCotaPeso = nullptr;
    vcl::TSpeedButton* btnAtualizaCota = nullptr;
    vcl::TQuery* Q_Disponibilidade = nullptr;
    // Sales order and slaughter destination (the top strip of the shipping tab).
    vcl::TLabel* LabelOrdemVenda = nullptr;
    vcl::TDBEdit* DBEdit9 = nullptr;
    vcl::TSpeedButton* b_OrdemVenda = nullptr;
    vcl::TDBText* DBTextOrdemVenda = nullptr;
    vcl::TPanel* pnlDesativarValidacaoOrdemVenda = nullptr;
    vcl::TDBCheckBox* DBCheckBox2 = nullptr;
    vcl::TLabel* Label28 = nullptr;
    vcl::TDBEdit* dbedtDestinoAbate = nullptr;
    vcl::TSpeedButton* btnDestinoAbate = nullptr;
    vcl::TDBText* DBText15 = nullptr;
    // Billing criterion.
    vcl::TDBEdit* DBEdit4 = nullptr;
    vcl::TSpeedButton* b_DescFaturamento = nullptr;
    vcl::TDBText* DBTextProdutoFaturamento = nullptr;
    vcl::TSpeedButton* btnUnidade = nullptr;
    vcl::TDBText* DBTextUnidadeFaturamento = nullptr;
    vcl::TDBEdit* DBEdit7 = nullptr;   // billing quantity
    vcl::TDBEdit* DBEdit8 = nullptr;   // billing unit price
    vcl::TDBText* DBTextTotalFaturamento = nullptr;
    vcl::TDBMemo* DBMemoObservacao = nullptr;

    bool vMultiTabelaAppPedido = false;
    // The shipping-mode control whose enabled state a chosen product takes.
    vcl::TWinControl* ChkFormaExpedicaoOLD = nullptr;

    void Estoque_Vendas(double codigoProduto);
    // Reopens the sales quota of the product for the order and the item's campaign.
    void AbreDisponibilidade();
    void AjustaFormaExpedicao();
    bool PermiteAlterarFormaExpedicao();
    int BloqueiaFormaExpedicao(double empresa);
    bool CampanhaVigente(const QString& codigoProduto);
    void CalculaValorFaturamento();
    void AplicaPermissaoAlteracao();
    void MontaTabelaPreco(bool novo);
    void TrocaTabelaPreco(bool fechouLista);
    void FormActivate(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void B_ProdutoClick(vcl::TObject* Sender);
    void B_CampanhaClick(vcl::TObject* Sender);
    void edtI_CamanhaFIFOExit(vcl::TObject* Sender);
    void b_OrdemVendaClick(vcl::TObject* Sender);
    void DBEdit9Exit(vcl::TObject* Sender);
    void DBCheckBox2Click(vcl::TObject* Sender);
    void btnDestinoAbateClick(vcl::TObject* Sender);
    void dbedtDestinoAbateExit(vcl::TObject* Sender);
    void b_DescFaturamentoClick(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void btnUnidadeClick(vcl::TObject* Sender);
    void DBEdit6Exit(vcl::TObject* Sender);
    void AdrockDBRadioGroup2Click(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    void DBEdit5Exit(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    // F3 on a field with a search clicks its button.
    void TeclaPesquisa(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

private:
    void CriaComplemento(vcl::TDataSource* ds);
    // The product, unit and mode steps of leaving a new item's product.
    void DadosDoProduto(const QString& codigo);
    // The day's production, the slaughter destination and the line's discount.
    void DadosDaLinha(const QString& codigo);
    double AlmoxarifadoPadrao();
    void AbaMostradas();
    void MostraPaineis(bool novo);
    void MostraDestinoAbate(bool mostra);
    void TravaCampanha();
    void TravaExpedido();
    bool ExportacaoIndiretaVisivel();
    // Steps 1 to 10 of leaving a typed product; false when it was refused
    // without an abort (the line not released).
    bool ProdutoEscolhido(const QString& codigo);
    // The client's code of the product on an earlier order.
    void CodigoProdutoCliente();
    // The product whose unit conversions the billing unit takes.
    QString ProdutoDaUnidade();
    // The order's state locked the shipping mode at opening.
    bool modoTravado_ = false;
    // A save is running ("&Grava" or "&Novo").
    bool salvando_ = false;

private:
    bool saindoProduto_ = false;
};

extern TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto;

} // namespace kaldo
