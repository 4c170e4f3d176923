// TF_Faturamento (unit U_Faturamento): the outgoing invoicing and shipping
// screen the host opens. Other screens and the layouts read its datasets and
// public fields through F_Faturamento.
#pragma once

#include "forms/base/C_Form.h"
#include "invoicing/shared/U_ValidacoesRomaneio.h"

#include <exception>
#include <map>
#include <vector>

namespace vcl {
// Incomplete types are enough for the pointers and parameters below. A source file that calls
// through one of them has to include the UI or database header itself, as this one brings no
// members along.
class TMemTable;
class TBevel;
class TCheckBox;
class TComboBox;
class TDataSet;
class TDataSource;
class TDateEdit;
class TDBComboBox;
class TDBDateEdit;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TMemTable;
class TDBText;
class TEdit;
class TGroupBox;
class TLabel;
class TPageControl;
class TPanel;
class TQuery;
class TRDprint;
class TReport;
class TReportImage;
class TTabSheet;
class TTimer;
class TUpdateSQL;
class TcxGrid;
class TcxGridColumn;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
}

namespace kaldo {

class TF_Faturamento_Impressao_Parametros;

// The period of a search for one of the period combo's items (0 "Hoje" ...
// 5 "Mês Passado") and the day it is asked on; false for any other item.
bool PeriodoDaPesquisa(int indice, vcl::TDateTime hoje, vcl::TDateTime& inicial, vcl::TDateTime& final);

// The delivery order's date in words: "Cuiabá, 05 de Março de 2026".
QString DataPorExtenso(const QString& cidade, vcl::TDateTime data);

// One object carries the expedition, load-list, invoicing and manifest tabs, and its methods are
// spread over several source files that share the private fields below. A change to the meaning of
// a field therefore has to be followed through all of these units. The controls are plain pointers
// that start null, so the form cannot be used before its creation steps have run.
class TF_Faturamento : public TF_Single_Form {
    // Takes the class and its direct base; both names must stay in step with the declaration
    // above.
    VCL_CLASS(TF_Faturamento, TF_Single_Form)
public:
    // Explicit, so that a bare component pointer never turns into a new screen by implicit
    // conversion.
    explicit TF_Faturamento(vcl::TComponent* owner);
    ~TF_Faturamento() override;

    // Frame
    vcl::TPanel* pnlTopoPrincipalFaturamento = nullptr;
    vcl::TDBLookupComboBox* combo_empresas = nullptr;
    vcl::TPanel* pnl_dataFaturamentoOriginal = nullptr;
    vcl::TDateEdit* AdrockDateTimeEdit3 = nullptr;
    vcl::TPanel* pnl_DataFaturamento = nullptr;
    vcl::TDateEdit* AdrockDateTimeEdit3_new = nullptr;
    vcl::TSpeedButton* btn_abrir = nullptr;
    vcl::TSpeedButton* btn_Fechar = nullptr;
    vcl::TSpeedButton* btnAtualizar = nullptr;
    vcl::TPanel* pnl_EtiquetaSituacaoFat = nullptr;
    vcl::TPanel *pnl_faturados = nullptr, *pnl_autorizadas = nullptr, *pnl_digitacao = nullptr,
                *pnl_processamento = nullptr, *pnl_contingencia = nullptr, *pnl_anteriores = nullptr,
                *pnl_Denegadas = nullptr, *pnl_Canceladas = nullptr;
    // Same eight situations, in the same order, as the panels above. A new situation needs an
    // entry in both lists.
    vcl::TDBText *DBTXT_Faturadas = nullptr, *DBTXT_Autorizadas = nullptr, *DBTXT_Digitacao = nullptr,
                 *DBTXT_Processamento = nullptr, *DBTXT_Contingencia = nullptr, *DBTXT_Anteriores = nullptr,
                 *DBTXT_Denegadas = nullptr, *DBTXT_Canceladas = nullptr;

    vcl::TPageControl* pgcPrincipal = nullptr;
    vcl::TTabSheet *tbsExpedicao = nullptr, *tbsRomaneio = nullptr, *tbsFaturamento = nullptr, *tbsMDFe = nullptr;

    // " Expedição " (its look-up and conclusion come with the expedition tab)
    vcl::TEdit* edtPedidoExpedicao = nullptr;
    vcl::TSpeedButton* b_ConcluirExpedicao = nullptr;
    vcl::TcxGrid* grdPedidoExpedicao = nullptr;
    vcl::TcxGridDBBandedTableView* viewPedidoExpedicao = nullptr;

    // " Romaneio " (the load-list editor comes with its own Part)
    vcl::TPageControl* pgcRomaneio = nullptr;
    vcl::TTabSheet* tbsRomaneioPedidos = nullptr;
    vcl::TPanel* pnlBackgroudPedidoRomaneio = nullptr;
    vcl::TPanel* pnlRomaneioPedidosExpedido = nullptr;
    vcl::TPanel* pnlEdicaoRomaneio = nullptr;
    vcl::TEdit* edtRomaneio = nullptr;
    vcl::TcxGrid *grdPedidosExpedidos = nullptr, *grdRomaneio = nullptr;
    vcl::TcxGridDBTableView *viewPedidosExpedidos = nullptr, *viewRomaneio = nullptr;
    // The numbers in these default names do not tell the tab: 3 to 8 belong here, 2 to the
    // invoicing tab and 9 to 11 to the manifest tab. They share one class scope, so a number
    // cannot be used twice.
    vcl::TSpeedButton *SpeedButton3 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr,
                      *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;

    // " Faturamento "
    vcl::TComboBox* ComboPeriodo = nullptr;
    vcl::TPanel* pnData = nullptr;
    vcl::TPanel* pnDataMDFe = nullptr;
    // The manifest tab has its own pair of dates. PreparaPeriodo receives the combo, both dates
    // and the query as arguments, so one routine can serve either tab.
    vcl::TDateEdit* DataInicial = nullptr;
    vcl::TDateEdit* DataFinal = nullptr;
    // These are the four classes a notes drill-down asks for together through ExibeNotasPainel.
    vcl::TCheckBox *cbPendentes = nullptr, *cbAptosFaturar = nullptr, *cbFaturados = nullptr,
                   *cbAutorizados = nullptr;
    vcl::TSpeedButton* b_executa = nullptr;
    vcl::TPanel* pnlBotoesFuncoes = nullptr;
    vcl::TSpeedButton *b_faturar = nullptr, *b_fechamento = nullptr, *b_frete = nullptr, *b_eDoc = nullptr,
                      *b_distribuir = nullptr, *b_Pedidos = nullptr, *b_MultiCTe = nullptr,
                      *b_Monitoramento = nullptr, *b_ordem_entrega = nullptr, *SpeedButton2 = nullptr,
                      *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr, *b_InverterSelecao = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    // Kept as fields because code needs these columns after the grid is built, for example to show
    // or hide them. The remaining columns can be reached through the view.
    vcl::TcxGridColumn *Romaneio = nullptr, *cxGrid1DBTableView1SELECAO_EDOC = nullptr,
                       *cxGrid1DBTVMultiCTe = nullptr, *Monitoramento = nullptr;
    vcl::TGroupBox* gpbObservacoesFaturamento = nullptr;
    vcl::TcxGrid* grdObservacoes = nullptr;
    vcl::TcxGridDBTableView* viewObservacoes = nullptr;

    // " MDFe "
    vcl::TComboBox* comboPeriodoMDfe = nullptr;
    vcl::TDateEdit* DataIniMDFe = nullptr;
    vcl::TDateEdit* DataFimMDFe = nullptr;
    vcl::TCheckBox *cbSemMDFe = nullptr, *cbMDFeAbertos = nullptr, *cbMDFeEmitidos = nullptr,
                   *cbMDFeDenegados = nullptr, *cbMDFeCancelados = nullptr, *cbMDFeEncerrados = nullptr;
    vcl::TSpeedButton *b_eDocMDFe = nullptr, *b_GerarMDFe = nullptr, *SpeedButton9 = nullptr,
                      *SpeedButton10 = nullptr, *SpeedButton11 = nullptr;
    vcl::TcxGrid* grdMDFe = nullptr;
    vcl::TcxGridDBTableView* grdMDFeDBTableView1 = nullptr;
    // Situation and key are also the two inputs of CorMDFe, which gives the colour of a manifest
    // row.
    vcl::TcxGridColumn *DBTVSequencialRomaneio = nullptr, *DBTVSituacao_MDFE = nullptr, *DBTVChave = nullptr,
                       *DBTVSelecao = nullptr;

    // Menus and timers
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem *Faturar1 = nullptr, *Pedido1 = nullptr, *eDoc1 = nullptr, *Fechamento1 = nullptr,
                   *Frete1 = nullptr, *ExecutaConsulta1 = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TMenuItem *Imprime1 = nullptr, *Detalhes1 = nullptr, *SelecionarTodos1 = nullptr,
                   *Distribuir = nullptr;
    vcl::TTimer* Timer1 = nullptr;
    vcl::TTimer* TMR_Painel = nullptr;

    // Datasets
    vcl::TQuery *Q_Empresa = nullptr, *Q_Parametros = nullptr, *Q_Romaneio = nullptr, *Q_MDFe = nullptr,
                *Q_Painel = nullptr, *Q_ControleDataFaturamento = nullptr, *Q_ObservacaoFaturamento = nullptr,
                *Q_Pedido = nullptr, *Q_Item_Pedido = nullptr, *Q_Pesagem = nullptr, *Q_PesoRomaneios = nullptr,
                *Q_PesoTipoFrota = nullptr, *Q_Documentos_Financeiros = nullptr, *Q_PedidosExpedidos = nullptr,
                *Q_RomaneiosNaoFaturados = nullptr, *Q_BuscaRomaneio = nullptr,
                *Q_BuscaPedidosRomaneio = nullptr, *Q_ModalidadePadrao = nullptr, *Q_UF = nullptr,
                *Q_Ordem_Carregamento = nullptr;
    // A TUpdateSQL holds the statements that write a query's changed rows back.
    // PreparaGravacaoRomaneio sets the text of Upd_Romaneio, so a new editable column of the
    // load-list grid has to be considered there too.
    vcl::TUpdateSQL *Upd_Romaneio = nullptr, *UPD_MDFe = nullptr;
    // Data-aware controls reach a dataset through its data source, so swapping the dataset behind
    // one of these changes what the bound controls show without touching them.
    vcl::TDataSource *DS_Empresa = nullptr, *DS_Romaneio = nullptr, *DS_MDFe = nullptr, *DS_Painel = nullptr,
                     *DS_ObservacaoFaturamento = nullptr, *DS_Item_Pedido = nullptr,
                     *DS_PedidosExpedidos = nullptr, *DS_Pedido_RomaneioTMP = nullptr;
    vcl::TReport* RP_Ordem_Carregamento = nullptr;
    vcl::TReportImage* imgLogotipo = nullptr;

    // ---- expedition, load-list editor and transport look-ups
    vcl::TSpeedButton *btnLocalizaPedidos = nullptr, *btnEditarPedido = nullptr;
    vcl::TDBText *DBTextCategoria = nullptr, *DBTextCliente = nullptr, *DBTextAgenteVendas = nullptr;
    vcl::TDataSource* DS_Pedido = nullptr;
    vcl::TUpdateSQL* Upd_Item_Pedido = nullptr;
    // The load list being built: its header (one row) and its orders.
    vcl::TMemTable *Q_RomaneioTMP = nullptr, *Q_Pedido_RomaneioTMP = nullptr;
    // DS_RomaneioTMP serves the in-memory header above. What is typed through it stays in that
    // buffer until code writes it to the database.
    vcl::TDataSource *DS_RomaneioTMP = nullptr, *DS_RomaneiosNaoFaturados = nullptr, *DS_ModalidadePadrao = nullptr,
                     *DS_UF = nullptr;
    vcl::TQuery *Q_VerificaPermissao = nullptr, *Q_Inverte_Ordem = nullptr, *Q_AtualizaRomaneio = nullptr;
    vcl::TDBLookupComboBox* ComboRomaneio = nullptr;
    vcl::TLabel* lblNumeroRomaneio = nullptr;
    vcl::TSpeedButton *btnAdicionar = nullptr, *btnRemover = nullptr, *btnOrdemUp = nullptr, *btnOrdemDown = nullptr,
                      *btnCancelaRomaneio = nullptr, *btnGravaRomaneio = nullptr;
    vcl::TTabSheet* tbsTransporte = nullptr;
    vcl::TDBDateEdit *deDataRomaneio = nullptr, *deDataSaida = nullptr;
    vcl::TDBLookupComboBox* dblkModalidadeFrete = nullptr;
    vcl::TDBEdit *dbeLacre = nullptr, *teHorarioLacre = nullptr;
    vcl::TDBMemo* mmObservacoes = nullptr;
    vcl::TDBComboBox* cmbUF = nullptr;
    // DBEdit2, DBEdit7, DBEdit8, DBEdit9 and DBE_Entregador2 have both a KeyDown and an Exit
    // handler further down; DBEdit1 has neither.
    vcl::TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr, *DBEdit9 = nullptr,
                 *DBE_Entregador2 = nullptr;
    // Five look-ups, with one Click handler for each button. A sixth would need its button, edit,
    // text and the three handlers of its kind.
    vcl::TSpeedButton *b_transportadora = nullptr, *b_veiculo = nullptr, *b_motorista = nullptr,
                      *b_entregador = nullptr, *b_entregador2 = nullptr;
    vcl::TDBText *DBText5 = nullptr, *DBText4 = nullptr, *DBText6 = nullptr, *DBText10 = nullptr, *DBText13 = nullptr;

    // Public state read by the other screens of invoicing and by the layouts.
    QString calculo_faturamento;
    // These initialisers run once, when the form is constructed. A flag set by one run is still
    // set at the next unless code resets it, and other screens can change it in between.
    bool distribuido = false;
    bool frete = false;
    bool grava_romaneio = false;
    bool GravandoFreteRomaneio = false;
    // A number and not a flag, although it starts at 0; compare it with the expected value instead
    // of relying on its conversion to bool.
    double Utiliza_Liberacao_Romaneio = 0;
    double transp_conhecimento_tr = 0;
    // Record keys travel as double throughout this class. Whole numbers are exact in a double up
    // to 2^53, so equal keys compare equal as long as no arithmetic leaves a fraction in them.
    double sequencial_pedido = 0;
    QString pedidoMarchant;
    QString clausula_in;
    QString sequencial_romaneio;
    int qtde_marchant = 0;
    // Inside the methods these names win over outer ones: a bare count is this integer, so the
    // standard algorithm has to be written std::count. The same goes for ordem, and for the flag
    // frete above.
    int codigo_empresa = 0, ordem = 0, ordem_carregamento = 0, count = 0;
    // Public and held by value. Adding an element may move the storage, so a reference or iterator
    // taken before a push_back must not be used after it.
    std::vector<double> IdentMarchant;
    std::vector<double> IdentPedido;
    std::vector<double> sequencialPedidosIncluir;
    QString usuarioInclusaoRomaneio;
    // Zero stands for no date. As a TDateTime it is 30 December 1899, and 1.5 would be noon on 31
    // December 1899, so test for 0 before formatting it.
    vcl::TDateTime dataInclusaoRomaneio = 0;
    double vCodigoVeiculoOld = 0;

    // The mode is an integer behind a setter. Other screens can change it through this call alone,
    // since the field itself is private.
    void SetexibindoNotasPaineis(int valor);
    int exibindoNotasPaineis() const { return FexibindoNotasPaineis; }
    // Same arrangement for the date-control parameter: the setter is the way in from outside, and
    // the getter below merely reads the stored value.
    void SetparametroControleDataFaturamento(int valor);
    int parametroControleDataFaturamento() const { return FparametroControleDataFaturamento; }
    // Returns the private field empresa, not the public codigo_empresa. The two are separate
    // values of different types, and assigning one leaves the other as it was.
    double Empresa() const { return empresa; }
    // Hands out a reference to the form's own text. It follows later changes and dies with the
    // form, so copy it if the value has to outlast either.
    const QString& RamoAtividade() const { return vRamoAtividade; }
    bool ProcessoSimplificado() const { return ProcessoSimplificadoExpedicaoManual; }

    // Frame handlers
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    // Key comes by reference: a handler that sets it to 0 consumes the keystroke, and the focused
    // control no longer receives it.
    void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void FormResize(vcl::TObject* Sender);
    void pgcPrincipalChange(vcl::TObject* Sender);
    void Faturar1Click(vcl::TObject* Sender);
    void Imprime1Click(vcl::TObject* Sender);
    void Pedido1Click(vcl::TObject* Sender);
    void eDoc1Click(vcl::TObject* Sender);
    void Fechamento1Click(vcl::TObject* Sender);
    void Frete1Click(vcl::TObject* Sender);
    void ExecutaConsulta1Click(vcl::TObject* Sender);
    void SpeedButton2Click(vcl::TObject* Sender);
    // Timer events come from the message loop, which also turns while a modal dialog is open. This
    // handler may therefore run in the middle of a command that is waiting for an answer, and must
    // not assume that the datasets are idle.
    void Timer1Timer(vcl::TObject* Sender);
    void TMR_PainelTimer(vcl::TObject* Sender);

    // Searches and panels
    void b_executaClick(vcl::TObject* Sender);
    void ComboPeriodoCloseUp(vcl::TObject* Sender);
    // AfterScroll also fires when the dataset opens, not just when the user picks another row, so
    // work placed here runs during the loading of the companies as well.
    void Q_EmpresaAfterScroll(vcl::TDataSet* DataSet);
    // Field objects that a query builds for itself are new after each opening. Formats, labels or
    // events set on them have to be set again here, or they are lost at the next search.
    void Q_RomaneioAfterOpen(vcl::TDataSet* DataSet);
    void Q_RomaneioAfterPost(vcl::TDataSet* DataSet);
    void Q_Item_PedidoAfterOpen(vcl::TDataSet* DataSet);
    // Last point at which the row's values can still be changed or refused: an exception raised
    // here stops the post and leaves the row in edit.
    void Q_Item_PedidoBeforePost(vcl::TDataSet* DataSet);
    // Runs once the row has been posted, so raising here no longer keeps the change out of the
    // dataset.
    void Q_Item_PedidoAfterPost(vcl::TDataSet* DataSet);
    void Q_PesagemAfterOpen(vcl::TDataSet* DataSet);
    void Q_PesoRomaneiosAfterOpen(vcl::TDataSet* DataSet);
    void Q_PesoTipoFrotaAfterOpen(vcl::TDataSet* DataSet);
    void Q_ObservacaoFaturamentoAfterOpen(vcl::TDataSet* DataSet);
    void AtualizaBotoesRomaneio();
    // The text colour a load-list row is drawn in, and a manifest row.
    vcl::TColor CorRomaneio(const QString& tipoRomaneio) const;
    // Needs the key as well as the situation, so both columns must be present in the manifest
    // query for a row to be coloured. Being const, it may be called while painting without
    // altering the form.
    vcl::TColor CorMDFe(const QString& situacao, const QString& chave) const;

    // Grid selection routines
    void MarcaTodosRomaneios(int valor);
    // The selection routines come in four pairs, one for each grid. The Marca half receives the
    // value to write; the Inverte half takes none, because the new value depends on the old one of
    // the row.
    void InverteSelecaoRomaneios();
    void MarcaTodosMDFe(int valor);
    void InverteSelecaoMDFe();
    void MarcaPedidosRomaneio(int valor);
    void InverteSelecaoPedidosRomaneio();
    void MarcaPedidosExpedidos(int valor);
    void InverteSelecaoPedidosExpedidos();

    // Invoicing date control and company switch
    void combo_empresasCloseUp(vcl::TObject* Sender);
    void AdrockDateTimeEdit2Exit(vcl::TObject* Sender);
    void AdrockDateTimeEdit3_newExit(vcl::TObject* Sender);
    void btn_abrirClick(vcl::TObject* Sender);
    void btn_FecharClick(vcl::TObject* Sender);
    void btnAtualizarClick(vcl::TObject* Sender);
    void AtualizaSituacaoDataFaturamento();
    void AtualizaPainel();

    // Drill-down and query routines
    // "Exibir Notas" of the documents list: all four classes over the listed
    // load lists' period, searched with the notes mode set.
    void ExibeNotasPainel(vcl::TDateTime menorData, vcl::TDateTime maiorData);
    // The code is text here, whereas the load-list and order keys elsewhere in the class are
    // numbers.
    void ExibeDocumentosPainel(const QString& codigo);
    double RetornaMaterial(double sequencialProduto);
    bool PossuiItensLote(double sequencialRomaneio);

    // Closing and freight buttons: the load-list detail screen on the chosen row.
    void b_fechamentoClick(vcl::TObject* Sender);
    void b_freteClick(vcl::TObject* Sender);
    void cxRomaneioPropertiesEditValueChanged(vcl::TObject* Sender);

    // ---- expedition tab
    void btnLocalizaPedidosClick(vcl::TObject* Sender);
    void btnConcluirExpedicaoClick(vcl::TObject* Sender);
    void btnEditarPedidoClick(vcl::TObject* Sender);
    void edtPedidoExpedicaoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void FechaPedidoExpedicao();
    // The background of an items-grid cell ("Expedido" columns yellow).
    vcl::TColor CorCelulaExpedicao(bool colunaExpedido, bool linhaAlternada) const;

    // ---- load-list editor
    void ComboRomaneioPropertiesCloseUp(vcl::TObject* Sender);
    void ComboRomaneioEnter(vcl::TObject* Sender);
    void btnAdicionarClick(vcl::TObject* Sender);
    void btnRemoverClick(vcl::TObject* Sender);
    void btnOrdemUpClick(vcl::TObject* Sender);
    void btnOrdemDownClick(vcl::TObject* Sender);
    void btnCancelaRomaneioClick(vcl::TObject* Sender);
    void btnGravaRomaneioClick(vcl::TObject* Sender);
    // Fires for a row just inserted, before the user edits it, which makes it the place for
    // starting values. Values set here do not count as a modification by the user.
    void Q_RomaneioTMPNewRecord(vcl::TDataSet* DataSet);
    void Q_RomaneioTMPAfterEdit(vcl::TDataSet* DataSet);
    // BeforeOpen is the last moment to fill the parameters, as the statement goes to the database
    // right after it. Any code that opens this dataset passes through here.
    void Q_RomaneiosNaoFaturadosBeforeOpen(vcl::TDataSet* DataSet);
    void Q_RomaneioBeforePost(vcl::TDataSet* DataSet);
    void AtualizaPedidosExpedidos();
    void RemovePedidosSemChave();
    // Freight modalities and plate states of the editor, and the plate mask.
    void ReabreListasRomaneio();
    void AplicaMascaraPlaca();

    // ---- load-list tab routines
    void AbrePermissoesUsuario();
    // Returns a Variant, so that an order without a cost object can be told from one whose object
    // is 0. Test it with VarIsNull before converting it, since a null converts to 0.
    vcl::Variant ObjetoCustoPedido(double sequencialPedido);
    int ColetaPedidosSelecionados();
    int ContaPedidosRomaneioSelecionados();
    int ContaMDFeSelecionados();
    // Company first, customer second. Both are double, so swapped arguments compile and merely ask
    // about another pair.
    bool ValidaClienteInadimplente(double codigoEmpresa, double codigoCliente);
    QString ListaPedidosRomaneio();
    QString MascaraPlaca(const QString& uf);
    void HabilitaEdicaoRomaneio(bool habilita);
    // Takes the load list's key instead of reading the selected row, so it can be asked about a
    // list that is not the current one. The other tests below follow the same pattern,
    // TransportadoraTerceira with a carrier's key.
    bool ValidaModalidadeFreteRomaneio(double sequencialRomaneio);
    bool TransportadoraTerceira(double sequencialTransportadora);
    bool RomaneioOrdemTransferenciaAbate(double sequencialRomaneio);
    bool cobrarFreteCliente(double sequencialRomaneio);
    void RecarregaRomaneioTemporario();
    void RenumeraOrdemCarregamento();

    // ---- transport look-ups
    void b_transportadoraClick(vcl::TObject* Sender);
    void b_veiculoClick(vcl::TObject* Sender);
    void b_motoristaClick(vcl::TObject* Sender);
    void b_entregadorClick(vcl::TObject* Sender);
    void b_entregador2Click(vcl::TObject* Sender);
    // The five KeyDown handlers share one signature; each belongs to the edit in its name, so a
    // shortcut added to one look-up does not reach the others.
    void DBEdit2KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit7KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit8KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit9KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBE_Entregador2KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    // Exit runs whenever focus leaves the edit, whether or not the text has changed. A check
    // placed here must cope with an empty field, or the user could not pass through it.
    void DBEdit2Exit(vcl::TObject* Sender);
    void DBEdit7Exit(vcl::TObject* Sender);
    void DBEdit8Exit(vcl::TObject* Sender);
    void DBEdit9Exit(vcl::TObject* Sender);
    void DBE_Entregador2Exit(vcl::TObject* Sender);

    // Delivery order
    void b_ordem_entregaClick(vcl::TObject* Sender);
    // Takes no Sender, unlike the control events, so it has to be attached to the report's own
    // event and cannot be shared with a button.
    void RP_Ordem_CarregamentoBeforePrint();
    // Shows a prepared report; the one place that picks the preview window.
    static void MostraRelatorio(vcl::TReport* report);

    // Invoice command and run, billing files and document hand-overs
    // (U_Faturamento_Faturar.cpp).
    vcl::TLabel* LblMensagem = nullptr;
    vcl::TQuery *Q_ItemPedidoExportacao = nullptr, *Q_ValidaPedidoSemLeitor = nullptr, *Q_Distribuicao = nullptr,
                *Q_ContaTipoParametroCR = nullptr, *Q_ValidaRomaneio = nullptr, *Q_Atualiza_Nr_Titulo = nullptr,
                *Q_Atualiza_Nr_Titulo_Marchant = nullptr, *Q_RomaneioMestre = nullptr, *Q_Log_Kaldo = nullptr;
    void b_faturarClick(vcl::TObject* Sender);
    int ContaRomaneiosSelecionados();
    void AtualizaRomaneios(double sequencialRomaneio);
    void faturamentoAntecipado();
    void LimpaEnvioArquivoFaturamento(double sequencialRomaneio);
    void faturar();
    // Difference first, weighing key second: both are double, and the compiler does not notice an
    // exchange.
    void GravaDiferencaPeso(double diferenca, double idPesagem);
    // The flag comes before the key, and C++ converts both silently. A call with (15.0, true)
    // compiles as flag true and load list 1 instead of load list 15.
    void GeraBoletosRomaneio(bool somenteLinhaDigitavel, double sequencialRomaneio);
    bool BoletosHomologados();
    bool GeraMDFeAutomatico(double codigoEmpresa);
    void EnviaWebhookReclassificacao(const QString& romaneio, const QString& operacao);
    // Returns an int, unlike the bool of VerificaICMSRetido below, so callers should compare the
    // value and not take it as a plain yes or no.
    int UtilizaICMSSTRet(double ARomaneio);
    bool VerificaICMSRetido(double ASequencial);
    // Order of the three numbers: quantity, material, company. They share one type, so the order
    // is the sole protection against a wrong question.
    bool ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa);
    bool GeraLogKaldo(double sequencialRomaneio);
    // Uses no field of the form: the boleto run calls it with no instance.
    static bool AcabouFaixaNN(const vcl::Variant& CodigoBanco, const vcl::Variant& SeqContaCorrente);
    // Static as well, so it cannot read the form's datasets or fields; the message and the account
    // key must both be passed in.
    static void ExibeMensagemNossoNumero(const QString& mensagem, const vcl::Variant& seqNumeroConta);
    void GeraArquivosFaturamentoCliente(double sequencialRomaneio);
    static QString DiretorioTemporario();
    void b_eDocClick(vcl::TObject* Sender);
    void b_eDocMDFeClick(vcl::TObject* Sender);
    // The prefix differs from that of the button field b_GerarMDFe, so a text search for the
    // field's name does not lead here.
    void btnGerarMDFeClick(vcl::TObject* Sender);
    void comboPeriodoMDfeCloseUp(vcl::TObject* Sender);
    // Load-list actions (U_Faturamento_Acoes.cpp).
    void b_PedidosClick(vcl::TObject* Sender);
    void b_distribuirClick(vcl::TObject* Sender);
    // Distribuir is also the name of a menu item of the form, while b_distribuir is the button;
    // the two have handlers of their own, and a change to one entry should be checked against the
    // other.
    void DistribuirClick(vcl::TObject* Sender);
    void b_AgruparClick(vcl::TObject* Sender);
    void b_MonitoramentoClick(vcl::TObject* Sender);
    void b_MultiCTeClick(vcl::TObject* Sender);
    // "&Agrupar" and the buffer of the load lists the grouping dialog
    // merges (a copy of their rows), found by name.
    vcl::TSpeedButton* b_Agrupar() const;
    // A method and not a field: the table is looked up at the call, so renaming the component
    // breaks the link without any compile error.
    vcl::TMemTable* Q_AgruparRomaneios() const;
    vcl::TDataSource* DS_AgruparRomaneios() const;

    // Duplicatas and dot-matrix boletos of a range of load lists
    // (U_Faturamento_Impressao.cpp); no button shows them. FaixaImpressao
    // stands for the range dialog: the load lists, the first boleto number,
    // the bank (0: any) and the base date of the index conversion.
    struct TFaixaImpressao {
        // The values live as long as the form. A caller that sets just the load lists prints with
        // the boleto number, bank and base date left by the previous run.
        double romaneioInicial = 0, romaneioFinal = 0;
        double primeiroBoleto = 0;
        double banco = 0;
        vcl::TDateTime dataBase = 0;
    } FaixaImpressao;
    // Created on first use: the boleto dataset and its print component.
    vcl::TQuery* Q_Impressao_Boleto = nullptr;
    // Null until the first print, so other code must not use it before that.
    vcl::TRDprint* RDprint = nullptr;
    QString sql_impressao_boleto;
    void b_imprime_duplicataClick(vcl::TObject* Sender);
    void b_imprime_boletoClick(vcl::TObject* Sender);

private:
    void LigaFaturamento();
    void LigaAcoes();
    double ComandoFaturar();
    void VoltaParametros(double codigoEmpresa);
    void EtapasManifestoWebhook(double romaneio, double empresaRomaneio, bool frig);
    // After the distribution dialog (steps 11-13 committed): undoes the
    // invoice and reports the failure, or says that it stays and with which notes.
    [[noreturn]] void FalhaAposDistribuicao(double romaneio, const QString& etapa, std::exception_ptr erro,
                                            QString notas);
    QString NotasRomaneio(double romaneio);

    // The creation steps fill pointers that start as nullptr. A step that uses an object made by
    // another has to run after it: a data source tied to a query, for instance, needs the query to
    // exist.
    void CriaControles();
    void CriaConsultas();
    void CriaRelatorio();
    // Accepts a Variant, the type ChaveCombo returns, so an empty choice can be passed on as null.
    // Converted to a number first, it would be taken for company 0.
    void ReabreParametros(const vcl::Variant& codigoEmpresa);
    void AplicaParametrosEmpresa();
    void AplicaControleData();
    // The Variant result leaves room for a company with no stored date, which a plain TDateTime
    // could express just as 0.
    vcl::Variant LeDataFaturamento(const vcl::Variant& codigoEmpresa);
    vcl::Variant ChaveCombo() const;
    double EmpresaEmUso() const;
    void PesquisaFaturamento();
    void PesquisaMDFe();
    void PreparaPeriodo(vcl::TComboBox* periodo, vcl::TDateEdit* inicio, vcl::TDateEdit* fim, vcl::TQuery* q);
    void ReabreObservacoes();
    void VisibilidadeMultiCTe();
    void VisibilidadeMonitoramento();
    void ReativaTimer();
    // Closing and freight buttons (U_Faturamento_Fechamento.cpp).
    void AbreDetalheRomaneio();
    bool RomaneioFaturavel(double sequencialRomaneio);
    // Upd_Romaneio's statement; a row whose only change is its tick is never written.
    void PreparaGravacaoRomaneio();
    // Chooses between writing the given value and flipping what a row already has, so a single
    // routine can stand behind both halves of each selection pair.
    enum class Marca { Valor, Inverte };
    // colunaChave is the key on the grid side and campoChave the same key in the dataset; they
    // must name the same value for a visible row to find its record. comparaTexto matters for keys
    // such as 07 and 7, which differ as text but are equal as numbers.
    void MarcaLinhas(vcl::TcxGridDBTableView* view, vcl::TDataSet* ds, const QString& campoMarca,
                     vcl::TcxGridColumn* colunaChave, const QString& campoChave, Marca modo, int valor,
                     bool comparaTexto);

    QString PedidosExpedidosSQL;
    QString Calculo_Mora;
    QString Metodo_Faturamento;
    QString forma_faturamento;
    QString vRamoAtividade;
    // Holds 0 until a company has been applied, and Empresa() passes that 0 on unchanged.
    double empresa = 0;
    double utiliza_pedido_balcao = 0;
    // Backing fields of the two setters above. Assigning them directly inside the class bypasses
    // whatever the setter does besides storing the value.
    int FparametroControleDataFaturamento = 0;
    int FexibindoNotasPaineis = 0;
    bool ProcessoSimplificadoExpedicaoManual = false;
    QString marcaAntes_;
    bool marcaInalterada_ = false;

    // ---- load-list editor
    void CriaBuffersRomaneio();
    void CriaExpedicao();
    void CriaEditorRomaneio();
    void CriaTransporte();
    // The load-list detail screen while it exists (its own unit holds it).
    vcl::TForm* DetalheRomaneio() const;
    // The control is given by its name as text, so a renamed control on the detail screen is not
    // caught by the compiler.
    void FocaNoDetalhe(const QString& controle) const;
    bool RomaneioNovo() const;
    // A dataset's fields accept values just while it is editing or inserting; an assignment in
    // browse state raises an error. Put the buffer into edit before writing its header.
    void EmEdicaoRomaneioTMP();
    // The signed step allows one routine to serve both order buttons. The first row has no
    // neighbour above and the last none below, so both ends need care.
    void MoveOrdem(int passo);
    // The common Exit work for the employee edits: the caller supplies the fields for code and
    // name, the text that shows the name and the message. A new employee field should pass its own
    // set instead of copying the routine.
    void SaiFuncionario(vcl::TDBEdit* edit, const QString& campoCodigo, const QString& campoNome,
                        vcl::TDBText* texto, const QString& mensagem);
    void PesquisaFuncionario(vcl::TDBEdit* edit, const QString& campo);
    // Orders checked for overdue customers while this load list is edited:
    // key -> who allowed it and when (one question per order).
    std::map<double, InclusaoRomaneio> inclusoesVerificadas_;
};

// Starting point for other screens, which must test it for null before reading through it and then
// check that a dataset is open and has a row, as the early invoicing dialog does.
extern TF_Faturamento* F_Faturamento;

} // namespace kaldo
