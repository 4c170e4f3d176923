// TF_DigitacaoPedido: the sales-order list of one company. It owns the order
// header dataset (MainTable with its cached updates) that every order screen
// edits, the remarks of the current order and the items of the listed
// orders; the load-list screens read its company, period, rights and
// parameters.
#pragma once

#include "forms/base/C_EntryGrid5.h"
#include "invoicing/shared/U_ValidacoesRomaneio.h"

#include <array>

namespace vcl {
class TCheckBox;
class TComboBox;
class TcxGrid;
class TcxCustomGridTableView;
class TcxGridTableDataCellViewInfo;
class TGridCanvas;
class TcxGridColumn;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
class TcxGridLevel;
class TDataSource;
class TDateEdit;
class TDBLookupComboBox;
class TEdit;
class TGroupBox;
class TQuery;
class TUpdateSQL;
}

namespace kaldo {

// DATA and DATA_FINAL of a period of ComboPeriodo (index) for the day given,
// weeks from Monday; the custom period (6) gives the two edits' dates.
struct PeriodoPedido {
    vcl::TDateTime inicio = 0;
    vcl::TDateTime fim = 0;
};
PeriodoPedido CalculaPeriodoPedido(int periodo, vcl::TDateTime hoje, vcl::TDateTime data, vcl::TDateTime dataFinal);

// The order's route-planner row; both 0 when it has none.
struct TRetornoPedido {
    int idRoteirizador = 0;
    int idRoteirizadorPedido = 0;
};

class TF_DigitacaoPedido : public TF_EntryGrid5 {
    VCL_CLASS(TF_DigitacaoPedido, TF_EntryGrid5)
public:
    explicit TF_DigitacaoPedido(vcl::TComponent* owner);
    ~TF_DigitacaoPedido() override;

    // Filter panel.
    vcl::TPanel* pnFiltros = nullptr;
    vcl::TDBLookupComboBox* ComboEmpresa = nullptr;
    vcl::TComboBox* ComboTipoData = nullptr;
    vcl::TComboBox* ComboPeriodo = nullptr;
    vcl::TPanel* pnData = nullptr;
    vcl::TDateEdit* Data = nullptr;
    vcl::TDateEdit* DataFinal = nullptr;
    vcl::TComboBox* ComboCampo = nullptr;
    vcl::TComboBox* ComboOperador = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TPanel* pnPesqCliente = nullptr;
    vcl::TSpeedButton* btnPesqCliente = nullptr;
    vcl::TLabel* lbCliente = nullptr;
    vcl::TPanel* pnPesqEquipeVendas = nullptr;
    vcl::TSpeedButton* btnPesqEquipeVendas = nullptr;
    vcl::TLabel* lbEquipeVendas = nullptr;
    vcl::TPanel* pnPesqRegiaoVenda = nullptr;
    vcl::TSpeedButton* btnPesqRegiaoVenda = nullptr;
    vcl::TLabel* lbRegiaoVenda = nullptr;
    vcl::TPanel* pnl_aguardando_liberacao_preco = nullptr;
    vcl::TCheckBox* cb_somente_aguardando_liberacao = nullptr;
    vcl::TGroupBox* gbSituacoes = nullptr;
    vcl::TCheckBox* cbIncompletos = nullptr;
    vcl::TCheckBox* cbPendentes = nullptr;
    vcl::TCheckBox* cbExpedidos = nullptr;
    vcl::TCheckBox* cbEmExpedicao = nullptr;
    vcl::TCheckBox* cbAprovados = nullptr;
    vcl::TCheckBox* cbCancelados = nullptr;
    vcl::TCheckBox* cbFaturados = nullptr;
    vcl::TCheckBox* cbReprovados = nullptr;
    vcl::TCheckBox* cbSituacoes = nullptr;
    vcl::TButton* cxButton1 = nullptr;   // stores the filter preferences; hidden as designed

    // Second bar and bottom bar.
    vcl::TPanel* pnBarra2 = nullptr;
    vcl::TSpeedButton* B_Carregamento = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TSpeedButton* B_Mover = nullptr;
    vcl::TPanel* pnRodape = nullptr;
    vcl::TButton* btnSelecionarTodos = nullptr;
    vcl::TButton* btnDesmarcarTodos = nullptr;
    vcl::TButton* btnInverterSelecao = nullptr;
    vcl::TButton* btnExportarExcel = nullptr;
    vcl::TButton* btnExpandir = nullptr;
    vcl::TButton* btnRetrair = nullptr;
    vcl::TMenuItem* Localiza1 = nullptr;
    vcl::TMenuItem* Estoque1 = nullptr;

    // The grid: orders with their items below.
    vcl::TcxGrid* grd_Pedido = nullptr;
    vcl::TcxGridLevel* lvl_Pedido = nullptr;
    vcl::TcxGridDBBandedTableView* view_Pedido = nullptr;
    vcl::TcxGridColumn* view_PedidoSELECIONA = nullptr;
    vcl::TcxGridColumn* view_PedidoNOME_CLIENTE = nullptr;
    vcl::TcxGridColumn* view_PedidoNUMERO_PEDIDO = nullptr;
    vcl::TcxGridLevel* lvl_ItemPedido = nullptr;
    vcl::TcxGridDBTableView* view_ItemPedido = nullptr;

    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DsQ_Empresa = nullptr;
    vcl::TQuery* Q_VerificaPermissao = nullptr;
    vcl::TQuery* Q_Parametros = nullptr;
    vcl::TQuery* Q_Funcionario = nullptr;
    vcl::TQuery* Q_Nota_Saida = nullptr;
    vcl::TQuery* Q_VerificaBoletimOcorrencia = nullptr;
    vcl::TQuery* Q_Observacoes = nullptr;
    vcl::TDataSource* DS_Observacoes = nullptr;
    vcl::TUpdateSQL* UPD_Observacoes = nullptr;
    vcl::TQuery* Q_ItemPedido = nullptr;
    vcl::TDataSource* DS_ItemPedido = nullptr;
    // The region's billing species (species 0: any of them).
    vcl::TQuery* Q_EspecieCobranca = nullptr;
    // The discount condition of the order's parties, best match first.
    vcl::TQuery* Q_AcordoComercial = nullptr;

    // Public state other screens read.
    bool novo = false;
    bool altera = false;
    double codigo_agente = 0;
    int vGerarRomaneioPedido = 0;
    QString origem;
    QString MainTableOriginal;
    QString usuarioInclusaoRomaneio;
    vcl::TDateTime dataInclusaoRomaneio = 0;
    bool validarGravacaoPedido = false;
    QString vCalculoFaturamento;
    bool vExibirQtdeNegociadaMixProduto = false;
    bool vQtdeNegociadaPorItem = false;
    bool ProcessoSimplificadoExpedicaoManual = false;
    bool ChamadaTelaDetalhe = false;
    // The detail screen's view-only mode; the list never asks for it.
    bool SomenteVisualizacao = false;
    // "R": orders by sales region; anything else by sales team.
    QString vFiltro_digitacao_pedido;

    QString EqpVenda();
    QString RegVenda();
    bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio);
    bool validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa);
    // SITUACAO_SEFAZ_REMESSA of the current order from the registry, and the
    // detail screen's blocked-remittance panel.
    void ConsultaClienteNotaRemessaSituacaoSEFAZ();
    // Reserves the order's typed invoice number and series; aborts when another
    // order holds them.
    void geraRegistroNumeroReservado();
    // The registry letter of a client: "H" enabled, "B" not enabled, "N" not known.
    QString consultaSituacaoSefazCliente(double codigoCliente, double codigoEmpresa);
    void BuscaPermissaoUsuario();
    void setFiltroDigitacaoPedido(const QString& tipo);
    void visualizaPedido(bool ativa);
    void Registra_Log_Kaldo(QString& log, const QString& action, const QString& form);
    void excluiPedido(int codigoEmpresa, int sequencialPedido);
    void excluiIntegracao(int codigoEmpresa, int sequencialPedido);
    void excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido);

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void B_LocalizaClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_CancelaClick(vcl::TObject* Sender);
    void Cancela_Pedido(double pedido);
    void B_MoverPedidoClick(vcl::TObject* Sender);
    void btnExportaExcelClick(vcl::TObject* Sender);
    void B_Pesquisa_PrincipalClick(vcl::TObject* Sender);
    void MainTableAfterInsert(vcl::TDataSet* DataSet);
    void verificaPedidoPedentes();
    void verificaPedidoEntregaFutura();
    TRetornoPedido verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido);
    // Searches again and returns to the order that was focused.
    void AtualizaListaMantendoPosicao();
    // The alteration audit text composed by the last "&Altera".
    const QString& LogAlteracao() const { return Log; }
    void B_CarregamentoClick(vcl::TObject* Sender);
    // "&Imprime": the marked orders (else the focused one) through the print dialog.
    void B_PrintClick(vcl::TObject* Sender);
    // Rows the grid shows with their print mark on.
    int ContaPedidosMarcados();
    void ComboEmpresaCloseUp(vcl::TObject* Sender);
    void ComboPeriodoChange(vcl::TObject* Sender);
    void ComboCampoCloseUp(vcl::TObject* Sender);
    void Word_SearchChange(vcl::TObject* Sender);
    void Word_SearchEnter(vcl::TObject* Sender);
    void Word_SearchExit(vcl::TObject* Sender);
    void Word_SearchKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void btnPesqClienteClick(vcl::TObject* Sender);
    void btnPesqEquipeVendasClick(vcl::TObject* Sender);
    void btnPesqRegiaoVendaClick(vcl::TObject* Sender);
    void cb_somente_aguardando_liberacaoClick(vcl::TObject* Sender);
    void cbSituacoesClick(vcl::TObject* Sender);
    void cbSituacaoClick(vcl::TObject* Sender);
    void cxButton1Click(vcl::TObject* Sender);
    void HabilitaFiltrosPeriodoSituacao();
    void CarregaItensPedidosListados();
    void MarcaPedidos(int valor);
    void InverteSelecaoPedidos();
    void ExpandirItens(vcl::TObject* Sender);
    void RetrairItens(vcl::TObject* Sender);
    void view_PedidoFocusedRecordChanged();
    void MainTableAfterOpen(vcl::TDataSet* DataSet);
    void MainTableBeforeEdit(vcl::TDataSet* DataSet);
    void Q_EmpresaAfterScroll(vcl::TDataSet* DataSet);
    void MainTableBeforePost(vcl::TDataSet* DataSet);
    void MainTableAfterPost(vcl::TDataSet* DataSet);
    void MainTableNewRecord(vcl::TDataSet* DataSet);
    void MainTableAfterCancel(vcl::TDataSet* DataSet);
    void MainTableBeforeDelete(vcl::TDataSet* DataSet);
    void Q_ObservacoesAfterPost(vcl::TDataSet* DataSet);
    // Opens the remarks of the current order (one blank row for a new one).
    void AbreObservacoes();
    // The status texts of the checked boxes, in the filter's order.
    QStringList SituacoesMarcadas() const;
    // The colour a row of this status is written in (clWindowText when none).
    vcl::TColor CorSituacao(const QString& situacao) const;

private:
    void AbreParametros();
    void AbrePermissao();
    void DesenhaCelula(vcl::TcxCustomGridTableView* Sender, vcl::TGridCanvas* ACanvas,
                       vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
    std::array<vcl::TCheckBox*, 8> CaixasSituacao() const;
    void GravaOcorrenciaConsultaSefaz(double codigoCliente, const QString& cgc, const QString& xml);
    void GravaBloqueioInativoSefaz(double codigoCliente);
    // The last day a delivery may take: the emission plus the days, business
    // days moved past weekends by the financial package.
    vcl::TDateTime AdicionaDiasUteis(vcl::TDateTime emissao, int dias, double empresa);
    void GravaMarca(int valor, bool inverte);
    // The search after the detail screen closed, back on the given order.
    void PesquisaAposDetalhe(const vcl::Variant& pedido);
    // The user's entity as agent: the employee's ID_ENTIDADE (0 when none).
    double EntidadeUsuario();

    QString SqlItemPedido;
    QString Log;
    int v_controla_numeracao_pedido = 0;
    bool vSelecao = false;
    bool ajustandoSituacoes = false;
};

extern TF_DigitacaoPedido* F_DigitacaoPedido;

} // namespace kaldo
