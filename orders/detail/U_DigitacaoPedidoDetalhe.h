// TF_DigitacaoPedidoDetalhe: the editor of one sales order. It owns no
// header dataset: MainTable is the order list's, every header control is
// bound to the list's data sources, and a save posts the list's row and its
// remarks in one transaction. The handler groups live in files of their own:
// the frame (this unit), the state rules and status, and delivery/freight.
#pragma once

#include "forms/base/C_DetailGrid5.h"

#include <map>

namespace vcl {
class TCheckBox;
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDBText;
class TGroupBox;
class TImage;
class TStoredProc;
class TLabel;
class TPageControl;
class TTabSheet;
class TUpdateSQL;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
class TcxGridColumn;
class TcxStyle;
class TcxCustomGridTableView;
class TGridCanvas;
class TcxGridTableDataCellViewInfo;
}

namespace kaldo {

class TF_DigitacaoPedido;
class TContextoRefaturamento;

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
    VCL_CLASS(TF_DigitacaoPedidoDetalhe, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalhe(vcl::TComponent* owner);
    ~TF_DigitacaoPedidoDetalhe() override;

    // 1. Tool bar.
    vcl::TSpeedButton* B_FecharPedido = nullptr;
    // 2. Header.
    vcl::TPanel* Panel_Abaixo_DbEdits = nullptr;
    vcl::TPanel* Panel7 = nullptr;
    vcl::TDBText* DBTextNumeroPedido = nullptr;
    vcl::TDBText* txtSituacaoPedido = nullptr;
    vcl::TPanel* Panel_Agente_Cliente = nullptr;
    vcl::TDBText* DBTextEmpresa = nullptr;
    vcl::TDBEdit* DBEditDataEmissao = nullptr;
    vcl::TDBText* DBTextRegiaoVenda = nullptr;
    vcl::TDBText* DBTextCriacao = nullptr;
    vcl::TPanel* Panel_Secao = nullptr;
    vcl::TDBEdit* DBEdit9 = nullptr;
    vcl::TSpeedButton* b_secao = nullptr;
    vcl::TPanel* Panel_Categoria_Tabela_Condi_Esp = nullptr;
    vcl::TPanel* pnlNotaDevolucao = nullptr;
    vcl::TSpeedButton* b_nota_dev = nullptr;
    vcl::TDBEdit* DBNotaDevolucao = nullptr;
    vcl::TDBText* DBtDev = nullptr;
    vcl::TPanel* pnlDataEntrega = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;
    vcl::TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr;
    vcl::TSpeedButton* B_Categoria = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;
    vcl::TSpeedButton* B_TabelaPreco = nullptr;
    vcl::TDBEdit* DBEdit6 = nullptr;
    vcl::TSpeedButton* B_CondicaoPagamento = nullptr;
    vcl::TDBEdit* DBEdit11 = nullptr;
    vcl::TSpeedButton* B_EspeciePagamento = nullptr;
    vcl::TPanel* Panel_AgenteCliente = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr;
    vcl::TSpeedButton* B_Cliente = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;
    vcl::TSpeedButton* b_representante = nullptr;
    vcl::TPanel* Panel_EquipeVenda = nullptr;
    vcl::TDBEdit* dbEquipeVenda = nullptr;
    vcl::TSpeedButton* b_EquipeVenda = nullptr;
    // 3. Tabs.
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* Tab_Produto = nullptr;
    vcl::TDBEdit* DBEditDataEmbarque = nullptr;
    vcl::TGroupBox* gbQtdeNegociadaMixProduto = nullptr;
    vcl::TDBEdit* edtQuantidadePrevista = nullptr;
    vcl::TDBText* DBTextRestanteMix = nullptr;
    vcl::TButton* btnCalcular = nullptr;
    vcl::TDBCheckBox* ckbDistribuicaoRede = nullptr;
    vcl::TcxGrid* cxGridItens = nullptr;
    vcl::TcxGridDBTableView* cxGridItensView = nullptr;
    vcl::TcxGridColumn* cxGridItensNUMERO_TABELA = nullptr;
    vcl::TcxGridColumn* cxGridItensDESCRICAO_TABELA = nullptr;
    vcl::TcxGridColumn* cxGridItensQUANTIDADE_EXPEDIDO = nullptr;
    vcl::TcxGridColumn* cxGridItensQUANTIDADE_ITEM_FATOR = nullptr;
    vcl::TcxGridColumn* cxGridItensPRECO_MINIMO = nullptr;
    vcl::TcxGridColumn* cxGridItensVALOR_UNITARIO = nullptr;
    vcl::TDBText* DBTextPeso = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TButton* B_Adiciona = nullptr;
    vcl::TButton* B_Altera = nullptr;
    vcl::TButton* B_Exclui = nullptr;
    vcl::TButton* btnListaCortesProdutos = nullptr;
    vcl::TButton* btnCortarProdutoPedido = nullptr;
    vcl::TButton* btnLiberarPrecoVenda = nullptr;
    vcl::TGroupBox* gbAdicionaItensBO = nullptr;
    vcl::TButton* b_Composicao = nullptr;
    vcl::TButton* B_AdicionaItens = nullptr;
    vcl::TPanel* pnlMensagemGrid = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;
    vcl::TLabel* Label14 = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;
    vcl::TLabel* Label19 = nullptr;
    vcl::TLabel* Label34 = nullptr;
    vcl::TLabel* Label15 = nullptr;
    vcl::TDBEdit* DBEdit7 = nullptr;
    vcl::TLabel* Label21 = nullptr;
    vcl::TLabel* Label16 = nullptr;
    vcl::TDBEdit* DBEdit8 = nullptr;
    vcl::TLabel* Label22 = nullptr;
    vcl::TTabSheet* Tab_LocalEntrega = nullptr;
    vcl::TPanel* pnlOrdem = nullptr;
    vcl::TPanel* panelPedidoCliente = nullptr;
    vcl::TDBEdit* DBEdit12 = nullptr;
    vcl::TDBEdit* DBEditObsCont = nullptr;
    vcl::TPanel* pnlNumeroReservado = nullptr;
    vcl::TPageControl* PgC_LocalEntrega = nullptr;
    vcl::TTabSheet* TbS_Local = nullptr;
    vcl::TGroupBox* GroupBox6 = nullptr;
    vcl::TDBText* lb_endereco_cliente = nullptr;
    vcl::TDBText* lb_bairro_cliente = nullptr;
    vcl::TDBText* lb_cidade_cliente = nullptr;
    vcl::TDBText* lb_cep_cliente = nullptr;
    vcl::TDBText* lb_uf_cliente = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TSpeedButton* B_Local_Entrega = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox2 = nullptr;
    vcl::TLabel* lb_bairro_local_entrega = nullptr;
    vcl::TLabel* lb_cidade_local_entrega = nullptr;
    vcl::TLabel* lb_cep_local_entrega = nullptr;
    vcl::TLabel* lb_uf_local_entrega = nullptr;
    vcl::TCheckBox* check_enderecoprincipal = nullptr;
    vcl::TCheckBox* check_outro = nullptr;
    vcl::TTabSheet* TbS_HistoricoReentrega = nullptr;
    vcl::TcxGrid* cxGrid_HistoricoReentrega = nullptr;
    vcl::TcxGridDBTableView* View_HistoricoReentrega = nullptr;
    vcl::TTabSheet* TabFretes = nullptr;
    vcl::TLabel* lblValorFrete = nullptr;
    vcl::TDBEdit* edtValorFrete = nullptr;
    vcl::TDBLookupComboBox* dblkModalidadeFrete = nullptr;
    vcl::TDBCheckBox* chkCobrarFrete = nullptr;
    vcl::TTabSheet* Tab_Exp = nullptr;
    vcl::TTabSheet* tabRemessaContaOrdem = nullptr;
    vcl::TPanel* tabRemessaContaOrdemPanelSituacaoSEFAZ = nullptr;
    vcl::TTabSheet* tabDistribuicaoRede = nullptr;
    vcl::TButton* btnDestinos = nullptr;
    vcl::TTabSheet* tabComissao = nullptr;
    vcl::TcxGrid* cxGridComissao = nullptr;
    vcl::TcxGridDBTableView* cxGridComissaoView = nullptr;
    // 4. and 5. Client situation and SEFAZ.
    vcl::TGroupBox* gbSituacaoCliente = nullptr;
    vcl::TLabel* Label20 = nullptr;
    vcl::TButton* B_SolicitaCredito = nullptr;
    vcl::TPanel* pnlSituacaoPagamento = nullptr;
    vcl::TButton* btnSituacaoPagamento = nullptr;
    vcl::TButton* btnAtualizaLimiteCredito = nullptr;
    vcl::TPanel* pnlSituacaoDireita = nullptr;
    vcl::TPanel* pnlSituacao = nullptr;
    vcl::TPanel* pnlVencimentos = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TPanel* pnlLogoAnaliseCredito = nullptr;
    vcl::TImage* imgFoto = nullptr;
    vcl::TDBMemo* dbObsAtualizacaoLimiteCredito = nullptr;
    vcl::TLabel* lblColunaCliente = nullptr;
    vcl::TLabel* lblColunaRede = nullptr;
    vcl::TDBText *dbLimitePedidoC = nullptr, *dbLimitePedidoR = nullptr;
    vcl::TDBText *dbLimiteCreditoC = nullptr, *dbLimiteCreditoR = nullptr;
    vcl::TDBText *dbTolLimiteCreditoC = nullptr, *dbTolLimiteCreditoR = nullptr;
    vcl::TDBText *dbDebitoC = nullptr, *dbDebitoR = nullptr;
    vcl::TDBText *dbPedPendenteC = nullptr, *dbPedPendenteR = nullptr;
    vcl::TDBText *dbSaldoC = nullptr, *dbSaldoR = nullptr;
    vcl::TDBText* dbSituacaoCliente = nullptr;
    vcl::TDBText* dbVencimentos = nullptr;
    vcl::TDBText* dbMinimoParcela = nullptr;
    vcl::TDBText* DBText10 = nullptr;
    vcl::TGroupBox* gbConsultaSefaz = nullptr;
    vcl::TDBText* txtSituacaoConsultaSefaz = nullptr;
    vcl::TButton* btnHabilitaPedido = nullptr;
    // 1 when the list opened the screen from "&Novo" or "&Altera".
    int realiza_consulta = 0;
    // 6. Remarks.
    vcl::TPanel* pnObervacao = nullptr;
    vcl::TGroupBox* gbObservacaoPedido = nullptr;
    vcl::TDBMemo* DBMemoObservacaoPedido = nullptr;
    vcl::TGroupBox* gbObservacaoCorpoNota = nullptr;
    vcl::TDBMemo* DBMemoObservacaoCorpoNota = nullptr;
    vcl::TGroupBox* gbObservacaoExpedicao = nullptr;
    vcl::TDBMemo* DBMemoObservacaoExpedicao = nullptr;
    vcl::TGroupBox* gbObservacaoFaturamento = nullptr;
    vcl::TDBMemo* DBMemoObservacaoFaturamento = nullptr;
    // 7. Item grid pop-up.
    vcl::TPopupMenu* PopupMenu5 = nullptr;
    vcl::TMenuItem* Adiciona2 = nullptr;
    vcl::TMenuItem* Modifica2 = nullptr;
    vcl::TMenuItem* Exclui2 = nullptr;
    vcl::TMenuItem* N2 = nullptr;
    vcl::TMenuItem* ListadeCortesdeProdutos1 = nullptr;
    vcl::TMenuItem* CortarProduto1 = nullptr;
    vcl::TMenuItem* N3 = nullptr;
    vcl::TMenuItem* IncluirProdutodoBoletimOcorrncia1 = nullptr;
    vcl::TMenuItem* IncluirProdutoComposio1 = nullptr;

    // Datasets.
    vcl::TQuery* Q_Item_Pedido = nullptr;
    vcl::TDataSource* DS_Item_Pedido = nullptr;
    vcl::TUpdateSQL* UpdQ_Item_Pedido = nullptr;
    vcl::TQuery* Q_UpdateItemPedido = nullptr;
    vcl::TQuery* Q_Peso = nullptr;
    vcl::TQuery* Q_CALCULA_FATOR = nullptr;
    vcl::TQuery* Q_PPL_TABELA_PRECO = nullptr;
    vcl::TQuery* Q_Valor = nullptr;
    vcl::TDataSource* DSQ_Peso = nullptr;
    vcl::TQuery* Q_LiberacaoPreco = nullptr;
    vcl::TQuery* Q_boletim_ocorrencia_dev_item = nullptr;
    vcl::TQuery* spQuantidadeRefaturar = nullptr;
    vcl::TQuery* Q_IncluirItemRefaturamento = nullptr;
    vcl::TUpdateSQL* UpdQ_Item_Refaturado = nullptr;
    vcl::TQuery* Q_Composicao = nullptr;
    vcl::TQuery* Q_Credito_Cliente = nullptr;
    vcl::TDataSource* DsQ_Credito_Cliente = nullptr;
    vcl::TQuery* Q_CreditoCliente = nullptr;
    vcl::TQuery* Q_CreditoClienteRPL = nullptr;
    vcl::TQuery* Q_Pedidos_Dia = nullptr;
    vcl::TStoredProc* prcAtualizaHistCreditoCliente = nullptr;
    vcl::TQuery* Q_ValidaBotaoSolicitaCredito = nullptr;
    vcl::TQuery* Q_LogoAnaliseCredito = nullptr;
    vcl::TQuery* Q_PercentualAgente = nullptr;
    vcl::TQuery* Q_TipoComissao = nullptr;
    vcl::TQuery* Q_Cliente = nullptr;
    vcl::TQuery* Q_Entidade = nullptr;
    vcl::TQuery* Q_Categoria = nullptr;
    vcl::TQuery* Q_VerificaTabelaPrecoCliente = nullptr;
    vcl::TQuery* Q_EspecieCobranca = nullptr;
    vcl::TQuery* Q_CondicaoDesconto = nullptr;
    vcl::TQuery* Q_LocalEntrega = nullptr;
    vcl::TDataSource* DS_LocalEntrega = nullptr;
    vcl::TQuery* Q_ModalidadePadrao = nullptr;
    vcl::TDataSource* DS_ModalidadePadrao = nullptr;
    vcl::TQuery* Q_HistoricoReentrega = nullptr;
    vcl::TDataSource* DS_HistoricoReentrega = nullptr;
    vcl::TQuery* Q_ItemDistribuicaoRede = nullptr;
    vcl::TUpdateSQL* UPD_ItemDistribuicaoRede = nullptr;
    vcl::TQuery* Q_LocalizaColuna = nullptr;
    vcl::TQuery* Q_VerificaExpedicao = nullptr;
    vcl::TQuery* Q_BuscaSituacao = nullptr;
    vcl::TQuery* Q_ExcluirPedido = nullptr;
    vcl::TQuery* Q_ItemComissao = nullptr;
    vcl::TDataSource* DS_ItemComissao = nullptr;

    // Form fields.
    bool sair = false;
    bool GravandoPedido = false;
    bool FechandoPedido = false;
    bool permiteFechar = true;
    bool exibeMensagem = true;
    bool Agente_OK = false, Cliente_OK = false, Categoria_OK = false, TabelaPreco_OK = false,
         CondicaoPagamento_OK = false, EspeciePagamento_OK = false, Secao_OK = false;
    bool NotaDevolucao_Ok = true, QuantidadePrevista_OK = true, DataEntrega_OK = true;
    QString vFiltro_digitacao_pedido;
    int vFiltroCategoriaVenda = 0;
    int limite_itens_pedido = 0;
    double v_codigo_pais_empresa = 0, v_total_itens_nota = 0;
    vcl::Variant vUtilizaLimiteCreditoRpl;
    bool vRepresentanteDigitando = false;
    QString vTipoRepresentante;
    QString vUf_Cliente, v_UF_Cliente;
    double vcodClienteAntigo = 0, vcodClienteNovo = 0;
    int especie_pagamento_cliente = 0;
    int especie_pagamento_cliente_padrao = 0;
    int qtd_item_expedido = 0;
    double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0;
    int sequencial_linha = 0;
    double old_sequencial_produto = 0;
    int inseriu = 0;
    int necessitaAprovacao = 0;
    int vExigeInfPedidoCompraXML = 0, vExigeInfQtdeAuxiliar = 0;
    bool vPERMITE_LIBERAR_PRECO_VENDA = false;
    bool vValidarCotaEstoqueComercial = false;
    bool v_gerado_automatico_ordem_transferencia = false;
    bool vExecutouAtualizacaoLimiteCredCliente = false;
    bool modifica_item = false;
    bool FEdicaoDoRomaneio = false;
    // The row of the sold-units column last hinted (-1: none).
    int linhaHintItens = -1;

    // Frame (7.205).
    void FormCreate(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormActivate(vcl::TObject* Sender);
    void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void B_GravaClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void CheckBox1Click(vcl::TObject* Sender);
    void PageControl1Change(vcl::TObject* Sender);
    bool alterarPedido();
    void atualizaSituacao();
    void atualizaCorSituacaoPedido();
    void HabilitaTelaPorSituacao();
    void AtualizaPainelMix();
    void ValidaPedidoCliente();
    void VerificaOrdemTransferencia(double SEQUENCIAL_PEDIDO);
    void BloqueiaPedidoTransferencia();
    bool PossuiDistribuicaoGerada();
    void AjustaAlturaPaineis();
    bool PermiteEditarPedidoCliente();
    static double ArredondaCasas(int casas, double valor);
    static double TruncaCasas(int casas, double valor);
    void GravaObservacoesPedido(bool Excluindo);
    // The colour of the status label for a status (clNone: unchanged).
    static vcl::TColor CorSituacao(const QString& situacao);

    // Delivery and freight (7.217).
    void HabilitaDataEntrega();
    void AdrockDBDateTimeEdit1Enter(vcl::TObject* Sender);
    void AdrockDBDateTimeEdit1Exit(vcl::TObject* Sender);
    void AdrockDBDateTimeEdit1PropertiesChange(vcl::TObject* Sender);
    void check_enderecoprincipalClick(vcl::TObject* Sender);
    void check_outroClick(vcl::TObject* Sender);
    void DBLookupComboBox2CloseUp(vcl::TObject* Sender);
    void DBLookupComboBox2Exit(vcl::TObject* Sender);
    void B_Local_EntregaClick(vcl::TObject* Sender);
    void b_nota_devClick(vcl::TObject* Sender);
    void DBNotaDevolucaoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBNotaDevolucaoExit(vcl::TObject* Sender);
    void DBEdit12Exit(vcl::TObject* Sender);
    void Q_HistoricoReentregaBeforeOpen(vcl::TDataSet* DataSet);
    void CarregaModalidadeFretePadrao();
    void dblkModalidadeFreteCloseUp(vcl::TObject* Sender);
    void cxDBCheckBox1PropertiesChange(vcl::TObject* Sender);
    void Q_ItemComissaoAfterOpen(vcl::TDataSet* DataSet);
    // The header-complete step: opens the item entry on a new order once
    // every header flag is set.
    void CabecalhoCompleto();
    // Opens Q_LocalEntrega for the order's client, the place and LOCAL_ENTREGA.
    void AbreLocalEntrega(const vcl::Variant& local, int localEntrega);

    // Payment condition, billing species and discounts (7.216).
    void HabilitaCondicaoPagamento();
    void B_CondicaoPagamentoClick(vcl::TObject* Sender);
    void DBEdit6KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit6Exit(vcl::TObject* Sender);
    void B_EspeciePagamentoClick(vcl::TObject* Sender);
    void DBEdit11KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit11Exit(vcl::TObject* Sender);
    double buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente, double codigoCategoria,
                                      double sequencialCondicaoPagamento);
    void ValidaPedidoMinimoEspecie();
    void Visualiza_Descontos();
    void Q_CondicaoDescontoBeforeOpen(vcl::TDataSet* DataSet);

    // Credit and order limits (7.210).
    void AtualizaCreditoCliente();
    void Q_Credito_ClienteAfterOpen(vcl::TDataSet* DataSet);
    void ConfiguraPainelCreditoRede();
    void AjustaAlturaSituacaoCliente();
    bool UltrapassouLimiteCredito(double valorPendente, bool atualizaItem);
    bool UltrapassouLimitePedido(double valorPendente);
    bool UltrapassouLimiteDia(double valorPendente);
    void btnAtualizaLimiteCreditoClick(vcl::TObject* Sender);
    void B_SolicitaCreditoClick(vcl::TObject* Sender);
    void Q_Credito_RedeAfterOpen(vcl::TDataSet* DataSet);

    // Card payment link and client SEFAZ release (7.211).
    bool GeraSuperLinkCartao();
    bool ExcluiSuperLinkCartao();
    void btnSituacaoPagamentoClick(vcl::TObject* Sender);
    bool ativaConsultaSEFAZ(const vcl::Variant& categoriaPedido);
    void btnHabilitaPedidoClick(vcl::TObject* Sender);
    // `usuario`: the user the occurrence names (empty: the session user).
    void GravaOcorrenciaCliente(const QString& historico, double codigo_cliente, const QString& usuario = QString());

    // Parties of the header: client, representative, team, section, port,
    // remittance client.
    void B_ClienteClick(vcl::TObject* Sender);
    void DBEdit4Enter(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void DBEdit4KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_representanteClick(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_EquipeVendaClick(vcl::TObject* Sender);
    void dbEquipeVendaExit(vcl::TObject* Sender);
    void dbEquipeVendaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_secaoClick(vcl::TObject* Sender);
    void DBEdit9Exit(vcl::TObject* Sender);
    void DBEdit9KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void Q_ClienteAfterOpen(vcl::TDataSet* DataSet);
    void b_portoClick(vcl::TObject* Sender);
    void DBEdit14Exit(vcl::TObject* Sender);
    void DBEdit14KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void SpeedButton4Click(vcl::TObject* Sender);
    void DBEdit15Exit(vcl::TObject* Sender);
    void DBEdit15KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void CarregaDadosCliente();
    // The team code of the user's single team the representative is a member of; Null otherwise.
    vcl::Variant BuscaEquipeVendaRepresentante(const vcl::Variant& codigo_representante);
    void ConfiguraAbasCategoria();
    // The client data and the header defaults of the client exit.
    void DadosCliente();
    // The next-field rule: focus to the control of the first header flag
    // still False, or the item entry once all are set.
    void ProximoCampo();
    // The client searches' statement for the order's mode and parties.
    QString SqlPesquisaCliente();

    // Category and price table.
    void B_CategoriaClick(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    void DBEdit3KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void Q_CategoriaAfterOpen(vcl::TDataSet* DataSet);
    void ConfiguraNumeracaoReservada();
    QString alimentaSqlTabelaPreco(const QString& pTipo);
    void B_TabelaPrecoClick(vcl::TObject* Sender);
    void DBEdit5Exit(vcl::TObject* Sender);
    void DBEdit5KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void ValidaIndiceDolar();
    void Q_Item_PedidoBeforeOpen(vcl::TDataSet* DataSet);
    bool ValidaTabelaPreco();
    void ValidaPrecoMaximo(double valorUnitario, double precoTabela, double precoLiberado, double precoMaximo);
    // The categories of the order's source (`permitidas`: active and of the
    // company, as the search offers them; `contagem`: with "QTDE").
    QString SqlCategorias(bool permitidas, bool contagem);
    void CategoriaPadraoCliente();
    void TabelaPrecoPadraoCliente();
    // The selected company of the list (the order's when the list has none).
    double EmpresaSelecionada() const;

    vcl::TDBEdit* DBEdit14 = nullptr;
    vcl::TSpeedButton* b_porto = nullptr;
    vcl::TDBEdit* DBEdit15 = nullptr;
    vcl::TSpeedButton* SpeedButton4 = nullptr;
    vcl::TLabel* lblSituacaoSefazRemessa = nullptr;

    // Closing and reopening.
    void B_FecharPedidoClick(vcl::TObject* Sender);
    void FechaPedido();
    void ReabrePedido();
    void ValidaFecharAutomatico();
    // The save buttons' offer to close an order in no load list.
    void PerguntaFecharPedido();

    // Items: the dataset's events, the item buttons and the grid.
    void Q_Item_PedidoAfterOpen(vcl::TDataSet* DataSet);
    void Q_Item_PedidoBeforeInsert(vcl::TDataSet* DataSet);
    void Q_Item_PedidoAfterInsert(vcl::TDataSet* DataSet);
    void Q_Item_PedidoBeforePost(vcl::TDataSet* DataSet);
    void Q_Item_PedidoAfterPost(vcl::TDataSet* DataSet);
    void Q_Item_PedidoBeforeDelete(vcl::TDataSet* DataSet);
    void Q_Item_PedidoAfterDelete(vcl::TDataSet* DataSet);
    void Q_Item_PedidoAfterScroll(vcl::TDataSet* DataSet);
    void Q_PesoAfterOpen(vcl::TDataSet* DataSet);
    void B_AdicionaClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void cxGridItensDBTVDblClick(vcl::TObject* Sender);
    void cxGridItensDBTVCustomDrawCell(vcl::TcxCustomGridTableView* Sender, vcl::TGridCanvas* ACanvas,
                                       vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
    // The mouse over the grid: the row and column under it (-1 and null
    // when it is over no data cell), as the grid's hit test gives them.
    void cxGridItensDBTVMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int linha, vcl::TcxGridColumn* coluna);
    void cxGridItensDBTVMouseLeave(vcl::TObject* Sender);
    double QuantidadeItensPedido(double sequencialPedido);
    static double Truncar(double valor);
    void ConsultaPrecoTabela(const vcl::Variant& tabela, const vcl::Variant& produto, const vcl::Variant& empresa,
                             const vcl::Variant& cliente, const vcl::Variant& condicao, const vcl::Variant& linha,
                             const vcl::Variant& regiao, const vcl::Variant& representante, const vcl::Variant& especie,
                             const vcl::Variant& secao, double peso, double quantidade, const vcl::Variant& item,
                             const vcl::Variant& campanha, const vcl::Variant& data);
    // Negotiated mix, minimum prices and price release from the order.
    void AtualizaPrecoMinimoItens();
    void edtQuantidadePrevistaExit(vcl::TObject* Sender);
    void btnCalcularClick(vcl::TObject* Sender);
    void btnLiberarPrecoVendaClick(vcl::TObject* Sender);
    // The mix remainder: the forecast less the sold units rounded half to
    // even, never below 0.
    static double RestanteMix(double prevista, double vendidas);
    // Writes the remainder of the open items into the order row.
    void AtualizaRestanteMix();
    // The minimum price shown on an item's row; false before it is looked up.
    bool PrecoMinimoExibido(double sequencialItemPedido, double& valor) const;
    // Re-invoicing items of a return bulletin, composition and cuts.
    void B_AdicionaItensClick(vcl::TObject* Sender);
    void Q_IncluirItemRefaturamentoBeforePost(vcl::TDataSet* DataSet);
    void Q_IncluirItemRefaturamentoAfterPost(vcl::TDataSet* DataSet);
    void b_ComposicaoClick(vcl::TObject* Sender);
    bool PermiteCortarItem(double sequencialItemPedido);
    void btnCortarProdutoPedidoClick(vcl::TObject* Sender);
    void btnListaCortesProdutosClick(vcl::TObject* Sender);
    // The bulletin an order of origin "BO" re-invoices, lent by the bulletin
    // screen (not owned); null clears it.
    void DefineBoletimRefaturamento(const TContextoRefaturamento* contexto, double idBoletim);

    TF_DigitacaoPedido& Lista() const;

    // Chain-store distribution: the tab's grid over Q_ItemDistribuicaoRede,
    // one editable quantity column per store column of the order.
    static constexpr int kColunasDistribuicao = 50;
    vcl::TPanel* pnlTopDistribuicaoRede = nullptr;
    vcl::TcxGrid* cxGridDistribuicaoRede = nullptr;
    vcl::TcxGridDBBandedTableView* cxGridDistribuicaoRedeDBBTV = nullptr;
    vcl::TcxGridColumn* cxGridDistribuicaoRedeDBBTVID_PEDIDO_DISTRIBUICAO_REDE = nullptr;
    // Column n of the store band is element n - 1.
    vcl::TcxGridColumn* cxGridDistribuicaoRedeDBBTVQUANTIDADE[kColunasDistribuicao] = {};
    vcl::TDataSource* DS_ItemDistribuicaoRede = nullptr;
    vcl::TcxStyle* cxStyle1 = nullptr;
    void ckbDistribuicaoRedeClick(vcl::TObject* Sender);
    void btnDestinosClick(vcl::TObject* Sender);
    void CompletaLinhasDistribuicaoRede();
    void MontaGridDistribuicaoRede();
    double calculaTotalDistribuido(const vcl::Variant& novoValor, int coluna);
    // The validation of quantity cell `coluna` (1 to 50), shared by the fifty columns.
    void cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(int coluna, vcl::TObject* Sender,
                                                                vcl::Variant& DisplayValue, QString& ErrorText, bool& Error);
    void Q_ItemDistribuicaoRedeAfterOpen(vcl::TDataSet* DataSet);
    void Q_ItemDistribuicaoRedeBeforePost(vcl::TDataSet* DataSet);
    void Q_ItemDistribuicaoRedeAfterPost(vcl::TDataSet* DataSet);
    void cxGridDistribuicaoRedeExit(vcl::TObject* Sender);
    // Reopens Q_ItemDistribuicaoRede for the order of MainTable.
    void AbreItemDistribuicaoRede();
    // The check box and the tab as the order's flag sets them, on show.
    void MostraDistribuicaoRede();
    // Whether the quantity columns take typing (by the order's state).
    void HabilitaColunasDistribuicao(bool editaveis);

private:
    void CriaDistribuicaoRede();
    void CriaCabecalho();
    void CriaAbas();
    void CriaRodape();
    void CriaConsultas();
    void CriaEntrega();
    void CriaCondicao();
    void CriaCredito();
    void CriaPartes();
    void CriaItens();
    vcl::Variant ParametroVenda(const char* nome) const;
    void RotulosLocal(bool limpa);
    QString Origem() const;
    vcl::TDataSet* Pedido() const;
    bool PedidoEditando() const;
    double NumeroPedido(const char* campo) const;
    bool ajustandoLocal_ = false;
    // The species exit moves the focus on, which leaves the species edit again.
    bool saindoEspecie_ = false;
    // The header exits that are running: the next-field rule moves the focus
    // from inside them, which leaves their edit again.
    unsigned saindo_ = 0;
    static constexpr unsigned kCarregandoCliente = 16;
    // Writes a price table row's values and the list flags and columns.
    void AplicaTabela(vcl::TDataSet* tabela, bool comNumero);
    // Mix and re-invoicing: wiring, the minimum prices shown per item key,
    // the lent bulletin.
    void CriaMixRefaturamento();
    std::map<double, double> precoMinimoItens_;
    const TContextoRefaturamento* contextoRefaturamento_ = nullptr;
    double idBoletimRefaturamento_ = 0;
};

extern TF_DigitacaoPedidoDetalhe* F_DigitacaoPedidoDetalhe;
// The currency index of the order's price table (country 5860); 0 at load.
extern double CodigoIndiceDolar;

} // namespace kaldo
