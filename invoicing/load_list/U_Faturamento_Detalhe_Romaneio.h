// TF_Faturamento_Detalhe_Romaneio (unit U_Faturamento_Detalhe_Romaneio): the
// detail screen of one load list. It edits in place the current row of
// F_Faturamento.Q_Romaneio (transport, seal, weighing and product data) and
// around it the items of the load list's orders with the client's credit.
// F_Faturamento.frete chooses freight mode (the "Frete" tab) or load-list mode.
#pragma once

#include "forms/base/C_DetailGrid2.h"

#include <QStringList>

#include <memory>

namespace vcl {
// Forward declarations are enough here because the form holds these classes through pointers. Code
// that calls a member of one, or deletes one, needs the full definition first. Types used below
// but not named here, such as TQuery, TPanel and TSpeedButton, arrive through C_DetailGrid2.h.
class TCheckBox;
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBText;
class TField;
class TGroupBox;
class TLabel;
class TPageControl;
class TStoredProc;
class TTabSheet;
class TUpdateSQL;
class TcxGrid;
class TcxGridColumn;
class TcxGridDBTableView;
}

namespace kaldo {

// The ICMS retained on the freight of one order of the load list.
class TPedidoFrete {
public:
    // Keys are held as double, which is exact for whole numbers up to 2^53. 0 is the starting
    // value, so the key has to be set before the calculation is asked for.
    double FSeqPedido = 0;   // KALDO_VEN.PEDIDO key
    double FBase = 0;        // the order's freight
    // A percentage, not a fraction: 12 means 12 %, so a base of 1000.00 stands against 120.00 and
    // not against 12000.00.
    double FAliquota = 0;    // ICMS rate in percent
    double FCFOP = 0;        // KALDO_MAT.NATUREZA_OPERACAO key

    // The retained value, in cents rounded half to even; with pGravar the
    // order takes the retention (in the caller's transaction).
    vcl::Variant CalcularManualRetencaoICMSFrete(bool pGravar);
};

// The controls and datasets are raw pointers that start out null, so a handler can touch one only
// after the Cria... method that fills it has run. The row being edited belongs to another form's
// dataset, so closing this screen must leave that dataset alive.
class TF_Faturamento_Detalhe_Romaneio : public TF_DetailGrid2 {
    VCL_CLASS(TF_Faturamento_Detalhe_Romaneio, TF_DetailGrid2)
public:
    // The owner is a VCL component, and owners free the components they own. Code that deletes the
    // form itself must not leave another pointer to it in use, the global
    // F_Faturamento_Detalhe_Romaneio included.
    explicit TF_Faturamento_Detalhe_Romaneio(vcl::TComponent* owner);
    ~TF_Faturamento_Detalhe_Romaneio() override;

    // Toolbar
    vcl::TCheckBox* cbImportarPesos = nullptr;
    vcl::TSpeedButton *B_ImportarPesos = nullptr, *b_CalcularFrete = nullptr, *b_FecharFrete = nullptr,
                      *btnEncerrar = nullptr;

    vcl::TPageControl* pgc_dados_gerais = nullptr;
    vcl::TTabSheet *TBS_dados_gerais = nullptr, *TBS_frete = nullptr;

    // Header
    vcl::TPanel *pnlPainelDados = nullptr, *PanelNumeroRomaneio = nullptr, *Panel1 = nullptr,
                *pnlDadosEsquerda = nullptr, *pnlPlacaVeiculo = nullptr, *Panel2 = nullptr, *Panel5 = nullptr,
                *pnlSetorEntrega = nullptr;
    vcl::TDBText *DBTextRomaneio = nullptr, *DBTextTransportadora = nullptr, *DBTextVeiculo = nullptr,
                 *DBTextMotorista = nullptr, *DBTextEntregador = nullptr, *DBTextEntregador2 = nullptr,
                 *DBTextSetorEntrega = nullptr, *DBT_CapacidadeCarga = nullptr, *DBT_CapacidadeKg = nullptr;
    // The numbers in these names tie an edit to its handler: DBEdit7 goes with DBEdit7Exit and
    // DBEdit15 with DBEdit15Exit. Rename the two together. DBEdit101 belongs to the freight group
    // and is declared there.
    vcl::TDBEdit *DBEdit2 = nullptr, *DBEditCarregamento = nullptr, *edtPedidoCTe = nullptr, *DBEdit6 = nullptr,
                 *cxDBTimeEdit1 = nullptr, *DBEdit3 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr,
                 *DBEdit9 = nullptr, *DBE_Entregador2 = nullptr, *DBEdit15 = nullptr, *DBEdit1 = nullptr,
                 *DBEdit17 = nullptr, *DBEdit18 = nullptr, *DBEdit13 = nullptr, *DBEdit16 = nullptr,
                 *DBEdit19 = nullptr, *DBEdit20 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr,
                 *DBEditContainer = nullptr, *DBEditLacreAgencia = nullptr, *DBEditLacreNavio = nullptr,
                 *DBEditLacreInspecao = nullptr;
    vcl::TLabel *lblCarregamento = nullptr, *lblPedidoCTe = nullptr, *lblTipoOperacao = nullptr,
                *lblSeloFiscal = nullptr, *lblSerie = nullptr, *lblCertificado = nullptr;
    vcl::TDBLookupComboBox *dblkModalidadeFrete = nullptr, *cmbTipoOperacaoTransportadora = nullptr,
                           *cmbUF = nullptr;
    vcl::TSpeedButton *b_transportadora = nullptr, *btnPesquisaPedidoCTe = nullptr, *b_veiculo = nullptr,
                      *b_motorista = nullptr, *b_entregador = nullptr, *b_entregador2 = nullptr,
                      *b_setor_entrega = nullptr, *btn_pesagem = nullptr;

    // Lower pages
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet *TabPedidoSemLeitor = nullptr, *TabPedidoSemLeitorVordaline = nullptr, *TabSheet2 = nullptr,
                   *TabSheet3 = nullptr, *TabFreteAutomatico = nullptr, *TabExpedicaoArmazem = nullptr,
                   *tbsTransporte = nullptr, *tabRemessaFormacaoLote = nullptr;
    vcl::TTabSheet *tbsPedidosArmazem = nullptr, *tbsInconsistencias = nullptr;
    vcl::TSpeedButton *B_importar = nullptr, *B_Detalhes = nullptr;
    vcl::TcxGrid* grdFamiliaGrupo = nullptr;
    vcl::TcxGridDBTableView* grdFamiliaGrupoDBTableView1 = nullptr;
    vcl::TcxGridColumn *colPedido = nullptr, *colProduto = nullptr, *colDescricao = nullptr, *colEmFalta = nullptr,
                       *colNrLote = nullptr, *colQuantidade = nullptr, *colPeso = nullptr, *colUnd = nullptr,
                       *colPesoBruto = nullptr;
    vcl::TLabel* lblValorTotal = nullptr;
    vcl::TDBText* DBTextValorTotal = nullptr;

    // " Transporte "
    vcl::TPageControl* PageControl3 = nullptr;
    vcl::TTabSheet *tbsProdutoPredominante = nullptr, *tbsValePedagio = nullptr, *tbsPagamentoFrete = nullptr;
    vcl::TDBEdit *DBEProdPredominante = nullptr, *DBE_CEPInicial = nullptr, *DBE_CEPFinal = nullptr;
    vcl::TDBText* DBTextProduto = nullptr;
    vcl::TSpeedButton *B_ProdPredominante = nullptr, *B_CEPInicial = nullptr, *B_CEPFinal = nullptr;
    vcl::TLabel *LBL_NCM = nullptr, *LBL_GTIN = nullptr;
    vcl::TDBLookupComboBox* dblkTipoCarga = nullptr;

    // "Situação do Cliente "
    vcl::TGroupBox* GroupBox4 = nullptr;
    vcl::TLabel* Label20 = nullptr;
    // Network ("R") and client ("C") figures: limit per order, credit,
    // tolerance, debit, balance, pending orders.
    vcl::TDBText *DBTextLimiteR = nullptr, *DBTextCreditoR = nullptr, *DBTextToleranciaR = nullptr,
                 *DBTextDebitoR = nullptr, *DBTextSaldoR = nullptr, *DBTextPendentesR = nullptr;
    // Mirrors the network set name for name, with C in place of R. A figure added to one set needs
    // its partner in the other for the two columns to stay comparable.
    vcl::TDBText *DBTextLimiteC = nullptr, *DBTextCreditoC = nullptr, *DBTextToleranciaC = nullptr,
                 *DBTextDebitoC = nullptr, *DBTextSaldoC = nullptr, *DBTextPendentesC = nullptr;
    vcl::TDBText *DBTextSituacao = nullptr, *DBTextAtualizacao = nullptr;

    // "Frete"
    vcl::TPanel *pFrete = nullptr, *Panel9 = nullptr;
    // Toll, insurance, unloading and additional expense each have a vPermiteAlterar... flag below.
    // DBEdit101 and DBEditCapacidade have none, so their editing has to be ruled by something
    // else.
    vcl::TDBEdit *DBEdit101 = nullptr, *DBEditDescarga = nullptr, *DBEditPedagio = nullptr, *DBEditSeguro = nullptr,
                 *DBEditCapacidade = nullptr, *DBEditDespesaAdicional = nullptr;
    vcl::TDBCheckBox* DBCheckPagarEntrega = nullptr;
    vcl::TSpeedButton* b_AlterarFrete = nullptr;

    // Datasets
    vcl::TQuery *Q_Parametros = nullptr, *Q_ParametrosExportacao = nullptr, *Q_Funcionario = nullptr,
                *Q_PermissaoFuncionario = nullptr, *Q_Cliente = nullptr, *Q_Item_Pedido = nullptr,
                *Q_TotalItem = nullptr, *Q_Credito_Cliente = nullptr, *Q_CreditoCliente = nullptr,
                *Q_CreditoClienteRPL = nullptr, *Q_Categoria = nullptr, *Q_Pedidos_Dia = nullptr,
                *Q_ImportaItensPedido = nullptr, *Q_UF = nullptr, *Q_ModalidadePadrao = nullptr,
                *Q_TipoCarga = nullptr, *Q_TIpoOperacaoTransportadora = nullptr, *Q_Pesagem = nullptr,
                *Q_Container = nullptr;
    // In VCL a TUpdateSQL carries the insert, modify and delete statements for a query with cached
    // updates. Posting a row then changes the cache alone, and the database sees it when the
    // updates are applied.
    vcl::TUpdateSQL* Upd_Item_Pedido = nullptr;
    vcl::TStoredProc* prcAtualizaHistCreditoCliente = nullptr;
    // A data source joins a dataset to the data-aware controls. The same dataset may be reopened
    // under it without rebinding the controls, but a replaced dataset object must be assigned
    // again.
    vcl::TDataSource *DS_Item_Pedido = nullptr, *DS_TotalItem = nullptr, *DS_Credito_Cliente = nullptr,
                     *DS_UF = nullptr, *DS_ModalidadePadrao = nullptr, *DS_TipoCarga = nullptr,
                     *DS_TipoOperacaoTransportadora = nullptr;

    // Screen state read by the dialogs of the screen.
    bool v_pedido_exportacao = false;
    int vCodigoModalidadeFrete = 0;
    double vCodigoVeiculoOld = 0;
    QString MASK_CNPJ;
    // These settings are text, while vUtilizaLimiteCreditoRpl next to them is a number, so a test
    // written for one does not carry over to the other. Until they are loaded the strings are
    // null, which isEmpty() reports as true.
    QString vRamoAtividade, vMetodoExpedicao, vUtilizaReplicacaoDados;
    int vUtilizaLimiteCreditoRpl = 0;
    // PermiteFechamentoFrete has a parameter of the same name but is static, so it cannot read
    // this member: the caller must pass the user it means.
    QString usuario;
    bool vExecutouAtualizacaoLimiteCredCliente = false;
    bool vReterICMSFrete = false;
    // Owned by the form and freed with it. It is null until assigned, so test it before use, and
    // do not keep a raw pointer from get() beyond a reset or the end of the form.
    std::unique_ptr<TPedidoFrete> cPedidoFrete;
    // The flags start as false, so changing these amounts stays refused until a permission is
    // actually found. Keep that direction when adding another one.
    bool vPermiteAlterarPedagio = false, vPermiteAlterarSeguro = false, vPermiteAlterarDescarga = false,
         vPermiteAlterarDespAdic = false;

    // Opening, saving, closing
    void FormShow(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    // Action is passed by reference: what the handler leaves in it decides whether the form is
    // hidden, freed or kept open. Code that holds the form pointer has to allow for the outcome.
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    // The row is the invoicing screen's, whose cache also holds the list's
    // ticks: only a change of this row other than its tick asks on closing.
    bool DadosAlterados() override;
    // The list knows positions and not field names, so it can be compared only with values
    // gathered from the same fields in the same order. Defaults filled in while opening belong in
    // it; if it were taken earlier, an untouched row would count as changed.
    QStringList valoresAbertura_;   // the row's values when the opening was done
    // Key is a reference, and in VCL setting it to 0 swallows the keystroke before the focused
    // control receives it.
    void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    // The seal lock and the freight buttons both decide on "Fechar Frete". Lifting the lock must
    // restore what fecharFreteLiberado_ holds and not simply enable the button, or a closing that
    // the buttons' rule refused would become possible.
    void TravaRomaneioPorLacre(const QString& lacre);
    QString BuscaNcmProduto(const QString& codigoProduto);
    // Unlike the NCM search, this one needs the company as well as the product. The product code
    // is text, so leading zeros count: "0012" and "12" are different codes.
    QString BuscaGtinProduto(const QString& codigoProduto, double codigoEmpresa);
    // Closes the load list ("&Fechar Romaneio") or reopens it ("&Reabrir Romaneio").
    void btnEncerrarClick(vcl::TObject* Sender);

    // Items and credit
    void AtualizaTotalItens();
    void CalculaPesoBrutoItem();
    // The number of decimals comes first. Swapped arguments still compile through implicit
    // conversion: ArredondaValor(12.345, 2) would ask for 12 decimals of the value 2.0.
    static double ArredondaValor(int decimais, double valor);
    void AtualizaCreditoCliente();
    // This test and the per-order and per-day ones below take the pending amount as an argument,
    // so the caller decides what it covers. An amount already included in the client's debit must
    // not be passed again, or it would weigh twice against the limit.
    bool LimiteCreditoUltrapassado(double valorPendente);
    bool UltrapassouLimitePedido(double valorPendente);
    bool UltrapassouLimiteDia(double valorPendente);
    void AtualizaTotalPedido();
    void ExibeLimitesCliente();
    void Q_Item_PedidoAfterOpen(vcl::TDataSet* DataSet);
    void Q_Item_PedidoAfterInsert(vcl::TDataSet* DataSet);
    // BeforePost is the last point at which the row can still be changed or refused. In VCL an
    // exception or Abort here stops the post and leaves the row in edit, so derived values such as
    // the weight must be settled by now.
    void Q_Item_PedidoBeforePost(vcl::TDataSet* DataSet);
    // The row has left edit mode by this point. Posting the same dataset again from here would
    // fire this event again, so such a step needs a guard against endless recursion.
    void Q_Item_PedidoAfterPost(vcl::TDataSet* DataSet);
    // In VCL this fires on cursor movement made by code as well as by the user. A loop over the
    // items runs it for each row unless the loop suspends the event.
    void Q_Item_PedidoAfterScroll(vcl::TDataSet* DataSet);
    void Q_Credito_ClienteAfterOpen(vcl::TDataSet* DataSet);
    void EmFaltaChanged();

    // Transport look-ups
    void b_transportadoraClick(vcl::TObject* Sender);
    void b_veiculoClick(vcl::TObject* Sender);
    void b_motoristaClick(vcl::TObject* Sender);
    void b_entregadorClick(vcl::TObject* Sender);
    void b_setor_entregaClick(vcl::TObject* Sender);
    void B_ProdPredominanteClick(vcl::TObject* Sender);
    // In VCL an exit event fires when focus leaves the field, whether or not its text changed, so
    // the handler has to accept an unchanged or blank code. A speed button takes no focus, so
    // clicking one does not by itself trigger the exit.
    void DBEdit2Exit(vcl::TObject* Sender);
    void DBEdit7Exit(vcl::TObject* Sender);
    void DBEdit8Exit(vcl::TObject* Sender);
    void DBEdit9Exit(vcl::TObject* Sender);
    void DBEdit15Exit(vcl::TObject* Sender);

    // Transport document data
    void btn_pesagemClick(vcl::TObject* Sender);
    void DBEdit13Exit(vcl::TObject* Sender);
    void cmbUFExit(vcl::TObject* Sender);
    void btnPesquisaPedidoCTeClick(vcl::TObject* Sender);
    void edtPedidoCTeExit(vcl::TObject* Sender);
    void b_entregador2Click(vcl::TObject* Sender);
    void DBE_Entregador2Exit(vcl::TObject* Sender);
    void DBEProdPredominanteExit(vcl::TObject* Sender);
    void B_CEPInicialClick(vcl::TObject* Sender);
    void B_CEPFinalClick(vcl::TObject* Sender);
    void DBE_CEPInicialExit(vcl::TObject* Sender);
    void DBE_CEPFinalExit(vcl::TObject* Sender);
    void PageControl1Change(vcl::TObject* Sender);
    // Static because the mask depends on the state code alone, so it can be asked for before the
    // form's controls exist. When the state changes, the mask has to be fetched again for the
    // plate.
    static QString MascaraPlacaPorUF(const QString& uf);
    void ExibePedidoCTe(bool exibe);
    void ConfiguraTipoOperacaoTransportadora();
    bool TransportadoraGeraMDFeAutomatico(double codigoEmpresa, double sequencialTransportadora);
    void PreencheDadosTransportePadrao();
    void BloqueiaCamposRomaneioFaturado();
    void AjustaAlturaTela();

    // Freight per order
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    // The last four columns follow the members of TPedidoFrete: base to FBase, rate to FAliquota,
    // retained value to CalcularManualRetencaoICMSFrete and operation to FCFOP. A change to the
    // calculation has to be matched here.
    vcl::TcxGridColumn *colFretePedido = nullptr, *colFreteCategoria = nullptr, *colFreteCliente = nullptr,
                       *colFreteCidade = nullptr, *colFreteDespesas = nullptr, *colFretePesoBruto = nullptr,
                       *colFreteReceber = nullptr, *colFretePagar = nullptr, *colRateioFrete = nullptr,
                       *colBaseRetencao = nullptr, *colAliquotaRetencao = nullptr, *colValorRetido = nullptr,
                       *colNatOperacao = nullptr;
    vcl::TQuery *Q_PedidoFrete = nullptr, *Q_Distancia_km = nullptr, *Q_PesoBruto = nullptr, *Q_ValorFrete = nullptr;
    vcl::TUpdateSQL* Upd_PedidoFrete = nullptr;
    vcl::TDataSource *DS_PedidoFrete = nullptr, *DS_Distancia_km = nullptr, *DS_PesoBruto = nullptr,
                     *DS_Pesagem = nullptr;
    // A Variant, so an apportionment that was Null can be told apart from one that was 0.
    // Comparing after conversion to a number would lose that difference.
    vcl::Variant oldRateioFreteManual;
    void AtualizaFretePedidos();
    void validarFreteContainer(bool recalcularTotal);
    void DBEdit101Exit(vcl::TObject* Sender);
    void Q_PedidoFreteAfterOpen(vcl::TDataSet* DataSet);
    // Changing one order's freight can alter totals taken over all the orders. Any refresh from
    // here that posts rows of this same dataset comes back into this handler.
    void Q_PedidoFreteAfterPost(vcl::TDataSet* DataSet);
    void cxGrid1Enter(vcl::TObject* Sender);
    void cxGrid1Exit(vcl::TObject* Sender);

    // Freight closing (U_Faturamento_Detalhe_Romaneio_FechamentoFrete.cpp):
    // the buttons' state, the price table, the carrier setup's amounts, the
    // automatic calculation, closing, reopening and altering the freight.
    vcl::TPanel *pTop = nullptr, *pnBonusKm = nullptr, *PNL_botao = nullptr;
    vcl::TGroupBox* gbTabelaFrete = nullptr;
    vcl::TLabel *LbValorFrete = nullptr, *L_PorKm = nullptr;
    vcl::TDBText *DBT_descricao = nullptr, *DBText26 = nullptr, *DBTextTabela = nullptr, *DBTextFrota = nullptr,
                 *DBTextBonusValor = nullptr, *DBTextBonusKm = nullptr, *DBTextBonusPeso = nullptr,
                 *DBTextBonusTotal = nullptr, *DBTextPesoAcima = nullptr, *DBTextDistancia = nullptr,
                 *DBTextPesoBruto = nullptr, *DBTextPesoLiquido = nullptr, *DBTextValorFrete = nullptr,
                 *DBTextPesagem = nullptr;
    vcl::TcxGrid* cxGridFreteAutomatico = nullptr;
    // The automatic grid has its own dataset and TUpdateSQL, apart from the manual one. It adds a
    // UF column and has no expense or retention columns. Edits cached in one dataset do not show
    // in the other until they are applied and the other is reopened.
    vcl::TcxGridDBTableView* cxGridFreteAutomaticoDBTableView1 = nullptr;
    vcl::TcxGridColumn *colAutoPedido = nullptr, *colAutoCategoria = nullptr, *colAutoCliente = nullptr,
                       *colAutoCidade = nullptr, *colAutoUF = nullptr, *colAutoPesoBruto = nullptr,
                       *colAutoFreteReceber = nullptr, *colAutoFretePagar = nullptr, *colAutoRateioFrete = nullptr;
    vcl::TQuery *Q_TabelaPreco = nullptr, *Q_FretePedidoAutomatico = nullptr, *Q_ValoresTelaAutomatico = nullptr,
                *Q_VerificaTipoTabelaFrete = nullptr;
    vcl::TUpdateSQL* UPD_FretePedidoAutomatico = nullptr;
    // DS_ValorFrete serves Q_ValorFrete, which is declared with the manual freight queries above.
    // Q_ValoresTelaAutomatico has no data source among these members, so its values reach the
    // screen through code, with Q_ValoresTelaAutomaticoAfterOpen as the place that sees them
    // arrive.
    vcl::TDataSource *DS_TabelaPreco = nullptr, *DS_FretePedidoAutomatico = nullptr, *DS_ValorFrete = nullptr;
    // The outcome for "Fechar Frete" is remembered in fecharFreteLiberado_ for the seal lock. Code
    // that changes the freight state should run this again, or both the buttons and the lock go on
    // with the old answer.
    void HabilitaBotoesFrete();
    void AtualizaValoresTela();
    void b_CalcularFreteClick(vcl::TObject* Sender);
    void b_FecharFreteClick(vcl::TObject* Sender);
    void b_AlterarFreteClick(vcl::TObject* Sender);
    void pgc_dados_geraisChange(vcl::TObject* Sender);
    void Q_FretePedidoAutomaticoAfterOpen(vcl::TDataSet* DataSet);
    void Q_FretePedidoAutomaticoAfterPost(vcl::TDataSet* DataSet);
    void Q_FretePedidoAutomaticoAfterScroll(vcl::TDataSet* DataSet);
    void Q_PedidoFreteBeforePost(vcl::TDataSet* DataSet);
    void Q_PedidoFreteAfterScroll(vcl::TDataSet* DataSet);
    // BeforeOpen fires on every opening, reopenings included, and is the last moment to set
    // parameters that the query will use. Values set after the opening have no effect on the rows
    // already fetched.
    void Q_TabelaPrecoBeforeOpen(vcl::TDataSet* DataSet);
    void Q_TabelaPrecoAfterOpen(vcl::TDataSet* DataSet);
    void Q_ValorFreteBeforeOpen(vcl::TDataSet* DataSet);
    void Q_ValorFreteAfterOpen(vcl::TDataSet* DataSet);
    void Q_ValoresTelaAutomaticoAfterOpen(vcl::TDataSet* DataSet);
    // Forwards to CheckBox1Click so that the toolbar box and that handler keep a single behaviour.
    // Change the logic there and not here.
    void cbImportarPesosClick(vcl::TObject* Sender) { CheckBox1Click(Sender); }

    // Sub-records and files of the load list (U_Faturamento_Detalhe_Romaneio_Arquivos.cpp):
    // weight files, freight payments, toll vouchers, certificates, lot
    // formation and the warehouse return file.
    vcl::TLabel* Label3 = nullptr;
    vcl::TQuery *Q_PagamentoFrete = nullptr, *Q_CteValePedagio = nullptr, *Q_Certificado = nullptr,
                *Q_ItemPedidoExportacao = nullptr, *Q_Inconsistencias = nullptr;
    // Payments, toll vouchers, certificates and export items each have their own TUpdateSQL, so
    // each needs its own apply step when saving. Q_Inconsistencias has none: it feeds a grid and
    // writes nothing back through this route.
    vcl::TUpdateSQL *UPD_PagamentoFrete = nullptr, *UPD_CteValePedagio = nullptr, *UpdateSQLCertificado = nullptr,
                    *UPD_ItemPedidoExportacao = nullptr;
    vcl::TDataSource *DS_PagamentoFrete = nullptr, *DS_CteValePedagio = nullptr, *DS_Certificado = nullptr,
                     *DS_ItemPedidoExportacao = nullptr, *DS_Inconsistencias = nullptr;
    vcl::TDBGrid *DBGrid2 = nullptr, *grdInconsistencias = nullptr;
    vcl::TcxGrid *CXG_PagamentoFrete = nullptr, *grdValePedagio = nullptr, *grdRemessaFormacao = nullptr;
    vcl::TcxGridDBTableView* grdRemessaFormacaoDBTableView1 = nullptr;
    vcl::TSpeedButton *B_AddPagFrete = nullptr, *B_ModPagFrete = nullptr, *B_ExcluiPagFrete = nullptr,
                      *btnInserirValePedagio = nullptr, *btnAlterarValePedagio = nullptr,
                      *btnExcluirValePedagio = nullptr, *btnInserirRemessaFormacaoLote = nullptr,
                      *btnExcluirRemessaFormacaoLote = nullptr, *btn_Adiciona = nullptr, *btn_excluir = nullptr;
    void CheckBox1Click(vcl::TObject* Sender);
    void b_ImportaPesosClick(vcl::TObject* Sender);
    void B_AddPagFreteClick(vcl::TObject* Sender);
    void B_ModPagFreteClick(vcl::TObject* Sender);
    void B_ExcluiPagFreteClick(vcl::TObject* Sender);
    // Works from the payment's key and not from the current row. Read the key before deleting the
    // payment, because afterwards the cursor stands on another row, whose details would be removed
    // instead.
    void ExcluiDetalhesPagamentoFrete(double idRomaneioPagamentoFrete);
    void btnInserirValePedagioClick(vcl::TObject* Sender);
    void btnAlterarValePedagioClick(vcl::TObject* Sender);
    void btnExcluirValePedagioClick(vcl::TObject* Sender);
    void btn_AdicionaClick(vcl::TObject* Sender);
    void btn_excluirClick(vcl::TObject* Sender);
    void CarregaRemessaFormacaoLote();
    void btnInserirRemessaFormacaoLoteClick(vcl::TObject* Sender);
    void btnExcluirRemessaFormacaoLoteClick(vcl::TObject* Sender);
    void CarregaExpedicaoArmazem();
    void B_importarClick(vcl::TObject* Sender);
    void B_DetalhesClick(vcl::TObject* Sender);
    void GravaCertificado();
    // The warehouse tab's return note and its orders
    // (U_Faturamento_Detalhe_Romaneio_Armazem.cpp), the certificate grid.
    vcl::TDBEdit* DBEditNotaRetorno = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TDBText *DBTextArmazem = nullptr, *DBTextNotaEntrada = nullptr, *DBTextDataEmissao = nullptr;
    vcl::TcxGrid* cxGrid2 = nullptr;
    vcl::TcxGridDBTableView* cxGridDBTableView2 = nullptr;
    vcl::TcxGridDBTableView *grdValePedagioDBTV = nullptr, *CXG_PagamentoFreteDBTV = nullptr;
    void SpeedButton1Click(vcl::TObject* Sender);
    void DBEditNotaRetornoExit(vcl::TObject* Sender);
    // Key is passed by reference, as it is to FormKeyF3, so a key that has been handled can be set
    // to 0 and goes no further.
    void DBEditNotaRetornoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBGrid2ColExit(vcl::TObject* Sender);
    void Q_TotalItemAfterOpen(vcl::TDataSet* DataSet);

    // Items without reader and the weight from the scale
    // (U_Faturamento_Detalhe_Romaneio_SemLeitor.cpp).
    vcl::TQuery *Q_ItensSemLeitorVordaline = nullptr, *Q_TotalItensVordaline = nullptr,
                *Q_VerificaItensSemLeitorVordaline = nullptr, *Q_Pedido = nullptr;
    vcl::TUpdateSQL* Upd_Pedido = nullptr;
    vcl::TDataSource *DS_ItensSemLeitorVordaline = nullptr, *DS_TotalItensVordaline = nullptr;
    vcl::TDBGrid* dbgItensSemLeitorVordaline = nullptr;
    vcl::TSpeedButton* btnObterPeso = nullptr;
    void CarregaItensSemLeitorVordaline();
    void AtualizaItensSemLeitorVordaline();
    void Q_ItensSemLeitorVordalineAfterOpen(vcl::TDataSet* DataSet);
    // In VCL, pressing the down arrow on the last row of a TDBGrid starts a new row by itself.
    // This event comes before that row exists, so an Abort here refuses it without leaving
    // anything to cancel.
    void Q_ItensSemLeitorVordalineBeforeInsert(vcl::TDataSet* DataSet);
    void Q_ItensSemLeitorVordalineBeforePost(vcl::TDataSet* DataSet);
    void Q_ItensSemLeitorVordalineAfterPost(vcl::TDataSet* DataSet);
    void Q_TotalItensVordalineAfterOpen(vcl::TDataSet* DataSet);
    // Once a field has this event, the text comes from the handler alone, and a Text left unset
    // gives a blank cell. DisplayText is true for text being shown and false for text being
    // edited, which must stay convertible back to the number.
    void QuantidadePedidoGetText(vcl::TField* Sender, QString& Text, bool DisplayText);
    void ObtemPesoPesagem();
    void btnObterPesoClick(vcl::TObject* Sender);

private:
    // Order matters among the Cria... methods: a control or data source can be linked to a dataset
    // only once that dataset exists, since the pointers are null before then.
    void CriaConsultas();
    void CriaControles();
    void CriaGradeItens();
    void CriaSituacaoCliente();
    void CriaTransporte();
    void CriaFrete();
    void CriaFretePedidos();
    // New parameter values take effect only when a query is closed and opened again. Reopening
    // drops unposted edits and the cursor position, so post first and find the row again if it
    // matters.
    void ReabreFretePedidos();
    void CriaFechamentoFrete();
    void ReabreFretePedidoAutomatico();
    void ReabreTabelaPreco();
    // The price-table box; entering the tab arranges it slightly otherwise.
    void ArranjaTabelaPreco(bool entrandoAba);
    bool FreteAutomatico() const;
    // PERMITE_FECHAMENTO_FRETE_VENDA = 1 of the database user `usuario`.
    static bool PermiteFechamentoFrete(const QString& usuario);
    // What the buttons' rule last allowed "Fechar Frete"; the seal lock keeps to it.
    bool fecharFreteLiberado_ = true;
    // Gives access to a dataset this form does not own. Closing, refreshing or moving it here
    // would also affect the invoicing screen, which uses the same cursor.
    vcl::TDataSet* Romaneio() const;
    vcl::TField* Campo(const char* nome) const;
    bool RomaneioEditando() const;
    // A VCL field can be assigned only while its dataset is in edit or insert mode and raises an
    // exception otherwise, so this comes before any write through Campo().
    void EditaRomaneio();
    void ImportaPesosPedido();
    void AtualizaEdicaoColunas();
    void PlacasSemMascara();
    // The exit handler is passed as a member pointer so that a person chosen in the search can go
    // through the same check as a typed code. It must be a member of this form taking one
    // TObject*.
    void SelecionaEmpregado(vcl::TDBEdit* edit, const char* campo, void (TF_Faturamento_Detalhe_Romaneio::*saida)(vcl::TObject*));
    // Shared by the employee fields: the caller names the code field, the field for the person's
    // name and the message to show. Keep the two field names paired, or one person's name lands
    // beside another's code.
    void SaidaEmpregado(const char* campoCodigo, const char* campoNome, const QString& mensagem);
    void ValidaCep(vcl::TDBEdit* edit, const char* campo);
    void PesquisaCep(vcl::TDBEdit* edit, const char* campo, void (TF_Faturamento_Detalhe_Romaneio::*saida)(vcl::TObject*));
    double EmpresaRomaneio() const;
    // Not const, unlike EmpresaRomaneio, so it cannot be called from a const method such as
    // FreteAutomatico.
    double LimiteCliente();
    bool FormKeyF3(vcl::TDBEdit* edit, vcl::TSpeedButton* botao, vcl::Word& Key);
    void CriaSubRegistros();
    void CriaItensSemLeitor();
    // Needs the queries from CriaSubRegistros. It belongs after the load list row is in place,
    // because the sub-records are selected by that row.
    void AbreSubRegistros();
    void SituacaoArquivoArmazem(bool importado);
    void CriaArmazem();
    void HabilitaNotaRetorno(bool habilita);

    // 0 until a height has been stored. Take it before the page control is resized: measuring
    // again after an adjustment would add each change on top of the last.
    int alturaPageControl1_ = 0;
};

// One global pointer, so it can name a single open instance of the screen at a time. Test it for
// null before using it from another form.
extern TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio;

} // namespace kaldo
