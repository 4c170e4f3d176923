// TF_Nota_Entrada_Detalhe_Novo: the incoming-invoice detail screen. It has no
// header dataset of its own: its header controls are bound to the list's
// DS_Nota_Entrada, and the list hands it Q_Nota_Entrada through the record
// editor protocol. One instance serves every note the list opens: each show
// sets every flag again. Steps that belong to a tab's own work call that
// tab's member at their place; those members are empty until the tab is built.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "payables/titles/U_Titulo_Pagar_NotaEntrada.h"

#include <functional>

namespace vcl {
class TComboBox;
class TcxGrid;
class TcxGridColumn;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
class TcxGridLevel;
class TUpdateSQL;
class TDataSource;
class TDataSet;
class TDBDateEdit;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDBText;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TQuery;
class TSpeedButton;
class TStoredProc;
class TTabSheet;
class TTimer;
class TWinControl;
class TIdHTTP;
} // namespace vcl
// The taxes' members.
namespace vcl {
class TcxCustomGridTableView;
class TcxGridTableDataCellViewInfo;
class TcxGridRow;
class TGridCanvas;
class TReport;
class TReportBand;
class TReportBody;
class TReportDBText;
class TReportLabel;
class TReportPipeline;
class TReportRegion;
class TReportShape;
class TField;
class TUpdateSQL;
} // namespace vcl
// The related documents' members.
namespace vcl {
class TDBCheckBox;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Novo, TF_DetailGrid2)
public:
    // `fonte`: the list's DS_Nota_Entrada, which every header control reads.
    TF_Nota_Entrada_Detalhe_Novo(vcl::TComponent* owner, vcl::TDataSource* fonte);
    ~TF_Nota_Entrada_Detalhe_Novo() override;

    // ---- tool bar
    vcl::TSpeedButton* b_conferir_nota = nullptr;   // "&Fechar Nota"
    vcl::TSpeedButton* btnProtocolo = nullptr;      // "Protocolo"
    vcl::TSpeedButton *b_baixar = nullptr, *b_reabrir = nullptr;
    vcl::TPopupMenu* PopupMenuNota = nullptr;
    vcl::TMenuItem *FecharNota1 = nullptr, *Protocolo1 = nullptr, *BaixarDivergncias1 = nullptr,
                   *ReabrirDivergncias1 = nullptr;

    // ---- upper left
    vcl::TPanel* Panel1 = nullptr;               // the header, above the page controls
    vcl::TPanel* pnTopoEsquerdo = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;             // CODIGO_EMPRESA
    vcl::TSpeedButton* b_empresa = nullptr;
    vcl::TDBText* DBText5 = nullptr;             // RAZAO_SOCIAL_EMPRESA
    vcl::TDBDateEdit* DBDateEdit1 = nullptr;     // DATA_ENTRADA
    vcl::TLabel* Label1 = nullptr;               // "Fornecedor" or "Cliente"
    vcl::TDBEdit* DBEdtCNPJPessoa = nullptr;     // CGC_FORNECEDOR or CGC_CLIENTE
    vcl::TDBEdit* DBEdit1 = nullptr;             // CODIGO_FORNECEDOR or CODIGO_CLIENTE
    vcl::TSpeedButton* b_fornecedor = nullptr;
    vcl::TEdit *edtCNPJTransparente = nullptr, *edtCodTransparente = nullptr;
    vcl::TDBText* DBText1 = nullptr;             // RAZAO_SOCIAL_FORNECEDOR or _CLIENTE
    vcl::TDBEdit* DBEdit28 = nullptr;            // SEQUENCIAL_CATEGORIA_ENTRADA
    vcl::TSpeedButton* b_categoria = nullptr;
    vcl::TDBText* DBText28 = nullptr;            // NOME_CATEGORIA
    vcl::TDBEdit* DBEdit_ChaveAcessoNFe = nullptr;
    vcl::TImage* imgChaveValidaSefaz = nullptr;
    vcl::TPanel* PnConsultaChaveAcesso = nullptr;
    vcl::TLabel* LblResultadoSefaz = nullptr;
    vcl::TSpeedButton *SBResultadoSefazErro = nullptr, *SBResultadoSefazOk = nullptr, *SBSinconizaSEFAZ = nullptr,
                      *SBConsultaSEFAZ = nullptr;
    vcl::TTimer* TimerSefaz = nullptr;
    vcl::TDBEdit* DBEdit31 = nullptr;            // CODIGO_INDICE
    vcl::TSpeedButton* b_moeda = nullptr;
    vcl::TDBText* DBText31 = nullptr;            // DESCRICAO_INDICE
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;   // UF_DESTINO
    vcl::TDBEdit* DBEdit2 = nullptr;             // ESPECIE
    vcl::TDBEdit* DBEdit3 = nullptr;             // SERIE
    vcl::TDBEdit* DBEdtModeloDocumento = nullptr;
    vcl::TDBDateEdit* dbDataEmissao = nullptr;   // DATA_EMISSAO
    vcl::TPanel* panel_propriedade = nullptr;
    vcl::TDBEdit* DBEdit32 = nullptr;            // ID_PROPRIEDADE_RURAL
    vcl::TDBEdit* DBEdit4 = nullptr;             // NOTA_ENTRADA
    vcl::TDBEdit* DBEdit25 = nullptr;            // DOCUMENTO
    vcl::TDBEdit* DBEdit30 = nullptr;            // NUMERO_COMPLEMENTO
    vcl::TDBEdit* dbNFOrigem = nullptr;          // NOTA_COMPLEMENTO
    vcl::TSpeedButton* b_NF_Origem = nullptr;
    vcl::TDBEdit* dbSerieOrigem = nullptr;       // SERIE_COMPLEMENTO

    // ---- upper right
    vcl::TPanel* pnTopoDireito = nullptr;
    vcl::TGroupBox* GroupBoxSituacao = nullptr;  // "Situação"
    vcl::TDBText* DBTextSituacao = nullptr;      // DESCRICAO_SITUACAO
    vcl::TDBText* DBTextSenha = nullptr;         // SEQUENCIAL_NOTA_ENTRADA under "Senha"
    vcl::TPanel* PnRecepcao = nullptr;
    vcl::TGroupBox* grbContratoDespesas = nullptr;
    vcl::TPanel *PnlContaCorrente = nullptr, *Pnl_FechamentoComissaEntidade = nullptr;
    vcl::TGroupBox* gbCartaFrete = nullptr;
    vcl::TGroupBox* GroupBox6 = nullptr;         // occurrence reports
    vcl::TSpeedButton *SpeedButton8 = nullptr, *SpeedButton9 = nullptr;
    vcl::TGroupBox* GRB_RegraFinanceira = nullptr;
    vcl::TDBLookupComboBox* cxDB_RegraFinanceira = nullptr;
    vcl::TGroupBox* groupOrdemCompraAnimais = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;         // purchase orders
    vcl::TPanel* panel_Solicitante = nullptr;
    vcl::TDBEdit* DBEdit11 = nullptr;            // CODIGO_FUNCIONARIO, the requester
    vcl::TSpeedButton* b_Historico_OC = nullptr;
    vcl::TGroupBox* gbOrdemAbastecimento = nullptr;

    // ---- lower page control
    vcl::TPanel* pnlPageControl2 = nullptr;
    vcl::TPageControl* PageControl2 = nullptr;
    vcl::TTabSheet* tbsTransporte = nullptr;     // "Transporte"
    vcl::TDBLookupComboBox* DBLookupComboBox2 = nullptr;   // TIPO_FRETE
    vcl::TTabSheet* tbsContabil = nullptr;       // "Contábil"
    vcl::TDBEdit* DBEdit24 = nullptr;            // CODIGO_OBJETO_CUSTO
    vcl::TSpeedButton* b_objeto_custo = nullptr;
    vcl::TTabSheet* tbsEnergia = nullptr;        // "Energia"

    // ---- main page control
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheetItens = nullptr;        // "I&tens"
    vcl::TPanel* pnItensTopo = nullptr;
    vcl::TComboBox* cbCampoPesq = nullptr;
    vcl::TEdit* edtPesq = nullptr;
    vcl::TSpeedButton *b_add_item = nullptr, *b_exclui_item = nullptr;
    vcl::TcxGrid* grd_ItensEntrada = nullptr;
    vcl::TcxGridDBBandedTableView* view_ItensEntrada = nullptr;
    vcl::TcxGridColumn *view_ItensEntradaVALOR_TOTAL = nullptr, *view_ItensEntradaNOTA_REMESSA = nullptr;
    vcl::TTabSheet* TabSheetImpostos = nullptr;     // "Imp&ostos"
    vcl::TGroupBox* GrIcmsIpi = nullptr;
    vcl::TComboBox* Edit1 = nullptr;                // the note's operation natures
    vcl::TLabel* Label32 = nullptr;
    vcl::TSpeedButton *b_adiciona_tributacao = nullptr, *b_exclui_tributacao = nullptr;
    vcl::TPopupMenu* PopupTributacao = nullptr;
    vcl::TMenuItem *MenuItem1 = nullptr, *MenuItem3 = nullptr;   // "Adiciona", "Exclui"
    vcl::TPanel* Panel13 = nullptr;
    vcl::TGroupBox* GrOutrosImpostos = nullptr;
    vcl::TTabSheet* TabSheetFrete = nullptr;        // "Rateio de Frete"
    vcl::TTabSheet* TabSheetCusto = nullptr;        // "Fin&anceiro"
    vcl::TGroupBox* GrCusto = nullptr;
    vcl::TPanel* pnDistribuicaoFinanceiraTopo = nullptr;
    vcl::TLabel* L_Empenho = nullptr;
    vcl::TSpeedButton* b_ExcluiCusto = nullptr;
    vcl::TPopupMenu* PopupCusto = nullptr;
    vcl::TMenuItem* MenuItem5 = nullptr;
    vcl::TGroupBox* GrTitulo = nullptr;
    vcl::TcxGrid* grd_Titulo_Pagar = nullptr;
    vcl::TSpeedButton *b_add_vencimento = nullptr, *b_modifica_vencimento = nullptr, *b_exclui_vencimento = nullptr;
    vcl::TPopupMenu* PopupTitulo = nullptr;
    vcl::TMenuItem *Adiciona2 = nullptr, *Modifica2 = nullptr, *Exclui2 = nullptr;
    vcl::TTabSheet* TabSheetEquipamento = nullptr;  // "Histórico do Bem"
    vcl::TTabSheet* TabInvoice = nullptr;           // "Invoices"
    vcl::TTabSheet* tsDocumentosRelacionados = nullptr;
    vcl::TTabSheet* tabAnexos = nullptr;            // "Anexos"
    vcl::TTabSheet* TabSheetConferencia = nullptr;  // "Conferência"
    vcl::TPageControl* pgcConferencia = nullptr;

    // ---- bottom
    vcl::TPanel* pnBottom = nullptr;
    vcl::TDBEdit *DBEdit7 = nullptr, *DBEdit6 = nullptr, *DBEdit27 = nullptr, *DBEdit29 = nullptr,
                 *DBEdit8 = nullptr, *DBEdit9 = nullptr, *DBEdit26 = nullptr, *DBEdit10 = nullptr;
    vcl::TDBEdit *DBEditPesoBruto = nullptr, *DBEditPesoLiquido = nullptr;
    vcl::TDBMemo* DBMemoObservacoes = nullptr;

    // ---- screen state, set again on every show
    vcl::TWinControl* ctrl = nullptr;
    bool vSelecao = false;
    bool encontrouDivergencia = false;
    int v_larguracoluna = 193;
    int v_credito_icms_ativo_permanente = 0;
    double new_total_produtos = 0, old_total_produtos = 0, new_descontos = 0, old_descontos = 0,
           new_despesas_acessorias = 0, old_despesas_acessorias = 0;
    QString vCGCFornecedorold;
    double codigo_fornecedor_pesquisa_lupa = 0;
    bool v_nf_importacao_cat108 = false;
    QString v_codigo_modelo_documento_old;
    double v_sequencial_categoria_entrada_old = 0;
    double v_codigo_cliente_old = 0, v_codigo_fornecedor_old = 0;
    bool V_Carrega_CPF_CNPJ = false;
    int GERAR_ITEM_ENTRADA = 0;
    int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, obriga_ordem_compra = 0, vObrigatorioTituloPagar = 0,
        vRealizaApontamentoRetornoNotaRemessa = 0, utilizaQuantidadeCaixa = 0, vInformarQtdeAuxMovEstoque = 0,
        vNFE_Produtor_Rural = 0, vNF_Frete = 0, Estoque = 0;
    bool valida_comissao = false, valida_comissao_compra = false, valida_fechamento_frete_compra = false;
    bool valida_ordem_compra_animais = true;
    int quebraPeso = 0;
    bool nao_gravou_detalhe = false;
    bool v_atualiza_boletim = false;
    vcl::Variant valor_total_invoice;   // the import invoices' sum, null without any
    double numero_antigo = 0;
    QString Log_Kaldo, Usuario;
    int plano_contas_unificado = 0, utiliza_workflow = 0;
    int auxT = 0;
    double NFE_transferenciaICMS = 0, NFeEstorno = 0;
    double FsolicitarBoletimOcorrencia = 0;
    double solicitarBoletimOcorrencia() const { return FsolicitarBoletimOcorrencia; }
    void SetsolicitarBoletimOcorrencia(double v) { FsolicitarBoletimOcorrencia = v; }
    // Access-key check.
    QString ErroChaveAcessoSefaz = QStringLiteral("N");   // the tax authority's situation of the key
    QString v_ChaveAcessoNfe;
    int SincronizacaoSefaz = 0;
    QString ServerURL;
    // Shared with the XML import screens: a close started by an import, and
    // the note key the import reserved.
    bool fechamentoPelaImportacao = false;
    double SequenceNotaEntradaImportacao = 0;
    QString Tipo_Operacao;
    bool EnviaWebHooks = false;
    int itemRecepcaoSelect = 0;
    QString flag;   // the payable-title action in progress ("Adiciona", "Modifica")
    QString titulo;
    QString InsereDataVencimentoTitulo;   // empty: a new title's due dates are cleared at its show

    // ---- datasets opened with the note key
    vcl::TQuery* Q_Parametros = nullptr;
    vcl::TQuery* Q_VerificaNotasReferenciadas = nullptr;
    vcl::TQuery* Q_Item_Entrada = nullptr;
    vcl::TDataSource* DS_Item_Entrada = nullptr;
    vcl::TQuery* Q_Titulo_Pagar = nullptr;
    vcl::TQuery* Q_Grid_Tributacao = nullptr;
    vcl::TQuery* Q_Ordem_Compra_Entregue = nullptr;
    vcl::TQuery* Q_Frete_Nota = nullptr;
    vcl::TQuery* Q_DistribuicaoCusto = nullptr;
    vcl::TQuery* Q_Total_Custo = nullptr;

    // The account of a commitment (at most one per account, of the company or
    // of its head office), with its cost-object settings.
    vcl::TQuery* Q_ContaContabil = nullptr;
    // The next number of a note the company numbers itself.
    vcl::TQuery* Q_NumeroNFe = nullptr;
    // The note's cattle-order links.
    vcl::TQuery* qryOrdCompAnimais = nullptr;

    // The situation of the note's own electronic document, "D" without one.
    QString retornaSituacaoNfe(double sequencialNotaEntrada);
    // The note's entry category checks the orders' emission dates.
    bool validar_emissao_compra();
    // The unified chart's account rule of the header: the account reopened, the
    // cost object filled from a single configured one, enabled, or cleared.
    void verifica_conta_contabil(const vcl::Variant& codigoEmpenho);

    // ---- the screen's operations
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormDestroy(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void PageControl1Change(vcl::TObject* Sender);
    // Locks the note's identity fields once it has items or payable titles.
    void habilitaDesabilitaCampos();
    // The lower page control shows when any of its three tabs does.
    void exibePageControlInferior();
    void MenuItem1Click(vcl::TObject* Sender);
    void MenuItem3Click(vcl::TObject* Sender);
    // Items whose selection column reads "True".
    int ContaItensSelecionados();

    // ---- the tabs' members this screen calls at their place; each tab's
    // work fills its own (empty until then)
    void PostaReclassificacaoWebhook(bool excluindo);            // post-save webhook
    void habilitaDadosEnergia();                                 // energy data
    void ReabreDatasetsDasAbas(double nota);                     // the other tabs' datasets
    void AplicaRegrasDocumentosRelacionados();                   // related-documents controls
    void Edit1Exit(vcl::TObject* Sender);                        // operation nature
    void atualizaTributacao();                                   // tax grids
    void LayoutNumeroDocumento();                                // document-number edits
    void DBEdit28Exit(vcl::TObject* Sender);                     // category rules
    void LeFlagsCategoria();                                     // first category query
    void AplicaPaineisComissao();                                // commission panels
    void exibePlacaVeiculo();                                    // transport plate
    void AlternaCamposTransparentes();                           // party placeholders
    void verificaWorkflow();                                     // divergence workflow
    void ativaDesativaTela(bool ativa);                          // situation lock
    void habilitaTelaAnalise(bool habilita);                     // analysis lock
    void ReabreEspecieSerie();                                   // species and series
    bool possuiVendaCartao(double nota);                         // card sale of a report
    void AtualizaConsultaChaveAcesso();                          // key-check panel
    void AtualizaVisibilidadeHistoricoOC();                      // order history button
    void AtualizaPropriedadeRural();                             // rural property panel
    void edtParcelaExit(vcl::TObject* Sender);                   // expense contract
    void AjustaGradeRecepcao();                                  // reception grid layout
    void ReabreConferencia(double nota);                         // conference tab
    void ReabreHistoricoEquipamento(double nota);                // equipment tab
    void controlaBotoesTitulosPagar();                           // title buttons
    void ControlaAnexos();                                       // attachment buttons
    void Verifica_Divergencia();                                 // divergences before a save
    void b_conferir_notaClick(vcl::TObject* Sender);             // close of the note

    // Devolucao 1 makes the party a client (a customer return), anything else
    // a supplier: the label and the three party controls follow.
    void HabilitaFornecedorOuCliente(int Devolucao);

    // ---- entry category
    vcl::TLabel* Label63 = nullptr;                 // "UF Destino"
    vcl::TLabel *LblNFOrigem = nullptr, *LblSerieComplemento = nullptr;
    vcl::TLabel* Lb_ComissaoEntidade = nullptr;     // caption of the purchase closing panel
    vcl::TPanel* PnlQuantVol = nullptr;             // volumes on the transport tab
    vcl::TGroupBox* grpRecepcaoFisica = nullptr;    // physical reception, on the conference tab
    vcl::TQuery* Q_UF = nullptr;                    // the states and an empty entry
    vcl::TDataSource* DS_UF = nullptr;
    vcl::TQuery* Q_EspecieSerie = nullptr;          // the model's default species and series
    vcl::TQuery* Q_ModalidadeFrete = nullptr;       // the freight modalities of the layout version
    vcl::TDataSource* DS_ModalidadeFrete = nullptr;
    void b_categoriaClick(vcl::TObject* Sender);
    void DBEdit28KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void Q_EspecieSerieBeforeOpen(vcl::TDataSet* DataSet);
    void Q_ModalidadeFreteBeforeOpen(vcl::TDataSet* DataSet);
    // The note's model is "55" and its company checks typed keys.
    bool UtilizaConsultaChaveSefaz();
    // The key field is open only for an electronic model issued by another party.
    void ExibeChaveAcesso();
    // Returns entered on or after the configured start take a financial rule.
    bool novaDevolucaoFinanceira();
    void habilitaTransporte();                                   // transport enabling and defaults
    void CriaCategoria();
    // Set while the category exit runs: the focus it moves on leaves the edit again.
    bool saindoCategoria = false;

    // ---- header: party, company, rural property, document, dates, currency and totals
    vcl::TSpeedButton* b_propriedade = nullptr;
    vcl::TDBText* DBText32 = nullptr;               // DESC_PROPRIEDADE_RURAL
    vcl::TLabel* Label29 = nullptr;                 // "a", between the document and complement numbers
    void DBEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit1Enter(vcl::TObject* Sender);
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdtCNPJPessoaExit(vcl::TObject* Sender);
    void DBEdit1Change(vcl::TObject* Sender);
    void edtCodTransparenteEnter(vcl::TObject* Sender);
    void edtCNPJTransparenteEnter(vcl::TObject* Sender);
    void edtCodTransparenteExit(vcl::TObject* Sender);
    void b_fornecedorClick(vcl::TObject* Sender);
    void b_empresaClick(vcl::TObject* Sender);
    void DBEdit5KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit5Exit(vcl::TObject* Sender);
    void b_propriedadeClick(vcl::TObject* Sender);
    void DBEdit32KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit32Exit(vcl::TObject* Sender);
    void BuscaFornecedor();
    void BuscaCliente();
    // The supplier chosen among those of one CNPJ: code, state and name, all
    // null when the choice is cancelled.
    void EscolheFornecedorPorCNPJ(const QString& cnpj, vcl::Variant& codigo, vcl::Variant& uf, vcl::Variant& nome);
    void VerificaPropriedadeFornecedor();
    void VerificaPropriedadeCliente();
    void HabilitaPropriedadeRural(bool habilita);
    void DBEdtModeloDocumentoExit(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    void DBDateEdit1Enter(vcl::TObject* Sender);
    void dbDataEmissaoEnter(vcl::TObject* Sender);
    void DBDateEdit1Exit(vcl::TObject* Sender);
    void DBDateEdit1PropertiesCloseUp(vcl::TObject* Sender);
    void b_moedaClick(vcl::TObject* Sender);
    void DBEdit31Exit(vcl::TObject* Sender);
    void DBEdit31KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit7Enter(vcl::TObject* Sender);
    void DBEdit7Exit(vcl::TObject* Sender);
    void DBEdit6Exit(vcl::TObject* Sender);
    void DBEdit27Exit(vcl::TObject* Sender);
    void DBEdit29Exit(vcl::TObject* Sender);
    void DBEdit8Exit(vcl::TObject* Sender);
    void DBEdit9Enter(vcl::TObject* Sender);
    void DBEdit9Exit(vcl::TObject* Sender);
    void DBEdit26Exit(vcl::TObject* Sender);
    void DBEdit10Enter(vcl::TObject* Sender);
    // VALOR_TOTAL from the header's values (kept under CAT 108).
    void Valor_Total(vcl::TObject* Sender = nullptr);
    // The item sums into the header, which is saved.
    void AtualizaValorNota();
    // The checks before the note's discount and expenses are shared again
    // over the items; RecalculaRateioItens does the sharing.
    void RecalculaImpostoItens();
    void CriaCabecalhoNota();
    // The later tabs' work these exits call at their place (empty until then).
    void buscaTransportadoraFornecedor();                        // carrier of a CT-e from its party
    bool TemBoletimOcorrencia();                                 // occurrence reports linked to the note
    void RecalculaRateioItens();                                 // discount and expenses over the items
    // The party edit whose exit runs: it gives the focus away.
    vcl::TWinControl* saindoParte = nullptr;

    // ---- items tab
    vcl::TGroupBox* gbPesquisa = nullptr;   // " Pesquisa "
    vcl::TSpeedButton* b_modifica_item = nullptr;
    vcl::TSpeedButton *b_MarcarTodos = nullptr, *b_DesmarcarTodos = nullptr;
    vcl::TPopupMenu* PopupMenu4 = nullptr;
    vcl::TMenuItem *Adiciona3 = nullptr, *Modifica3 = nullptr, *Exclui3 = nullptr, *N4 = nullptr, *Seleciona1 = nullptr;
    vcl::TcxGridColumn* view_ItensEntradaSELECIONADO = nullptr;
    // The purchase-order items under each item (filled by the order links).
    vcl::TcxGridLevel* lvl_ItensOrdemCompra = nullptr;
    vcl::TcxGridDBTableView* view_ItensOrdemCompra = nullptr;
    vcl::TUpdateSQL* Upd_Item_Entrada = nullptr;
    vcl::TQuery* Q_VerificaLoteValidade = nullptr;   // the item's printed batch labels

    void b_add_itemClick(vcl::TObject* Sender);
    void b_modifica_itemClick(vcl::TObject* Sender);
    void b_exclui_itemClick(vcl::TObject* Sender);
    void b_MarcarTodosClick(vcl::TObject* Sender);
    void b_DesmarcarTodosClick(vcl::TObject* Sender);
    void edtPesqChange(vcl::TObject* Sender);
    void cbCampoPesqChange(vcl::TObject* Sender);
    void Q_Item_EntradaAfterOpen(vcl::TDataSet* DataSet);
    void Q_Item_EntradaBeforeInsert(vcl::TDataSet* DataSet);
    void Q_Item_EntradaAfterInsert(vcl::TDataSet* DataSet);
    void Q_Item_EntradaBeforeEdit(vcl::TDataSet* DataSet);
    void Q_Item_EntradaAfterEdit(vcl::TDataSet* DataSet);
    void Q_Item_EntradaAfterPost(vcl::TDataSet* DataSet);
    void Q_Item_EntradaBeforeDelete(vcl::TDataSet* DataSet);
    void Q_Item_EntradaAfterDelete(vcl::TDataSet* DataSet);
    void Q_Item_EntradaBeforeScroll(vcl::TDataSet* DataSet);
    void view_ItensEntradaCollapsed(vcl::TcxCustomGridTableView* Sender, const vcl::TcxGridRow& ARecord);
    void Q_Item_EntradaAfterScroll(vcl::TDataSet* DataSet);
    void DS_Item_EntradaStateChange(vcl::TObject* Sender);
    // Recomputes the unit cost of every item of the note (the close uses it).
    void atualizaDadosCustoMedioUnitario();
    // Gross and net weight of the note's items into the header.
    void PesoNota();
    bool existemItensCompostos();
    // The payable titles of the note's DIFAL lines (the taxes tab's own).
    void excluiTitulosDifal(double codigoEmpresa, double sequencialNotaEntrada);
    // The note has composed-item stock entries (the post-save webhook's test).
    bool ExistemEntradasCompostas(double nota);
    void MarcaTodosItens(int valor);
    void CriaAbaItens();
    void CriaDatasetItens();

    // ---- item checks
    // The chain every item passes before it is posted into Q_Item_Entrada.
    void Q_Item_EntradaBeforePost(vcl::TDataSet* DataSet);
    // Derives the stock quantity, asset keys and ST fields of the current item and checks them.
    void BeforePostItemEntrada();
    // The warehouse's name when it is the company's and active for the material; else "" after a message.
    QString ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material);
    // False keeps the item in edit: its cost distribution does not match the item.
    bool Verifica_RateioItem();
    // The import-declaration data of the current item.
    void validaDadosImportacao();
    // ---- access-key check at the tax authority
    // The document server's parameters of the note's company.
    vcl::TQuery* Q_ParametrosEDoc = nullptr;
    vcl::TIdHTTP* IdHTTP1 = nullptr;
    void CriaConsultaChaveSefaz();
    // Reopens the parameters and prepares IdHTTP1's cookie; raises when one is missing.
    void ConectaGerenciadorEDoc();
    // Asks the server to fetch the company's received documents from the authority.
    void SincronizaDocumentosSefaz();
    // Asks the XML-document service for the note's key and keeps its situation.
    void ConsultaChaveAcessoSefaz();
    void DBEdit_ChaveAcessoNFeExit(vcl::TObject* Sender);
    void SBConsultaSEFAZClick(vcl::TObject* Sender);
    void SBSinconizaSEFAZClick(vcl::TObject* Sender);
    void TimerSefazTimer(vcl::TObject* Sender);
    // ---- payable titles
    // While this screen exists the payable-title screens read its MainTable,
    // flag and InsereDataVencimentoTitulo through this registration.
    struct RegistroTitulosPagar {
        explicit RegistroTitulosPagar(TF_Nota_Entrada_Detalhe_Novo* tela);
        ~RegistroTitulosPagar();
        RegistroTitulosPagar(const RegistroTitulosPagar&) = delete;
        RegistroTitulosPagar& operator=(const RegistroTitulosPagar&) = delete;
        TNotaEntradaHospede hospede;
    };
    RegistroTitulosPagar registroTitulosPagar{this};

    // ---- taxes: the tax lines, the other taxes and the apportionment of the
    // note's discount and expenses over its items
    vcl::TSpeedButton* SpeedButton1 = nullptr;        // operation nature search
    vcl::TSpeedButton* b_gera_tributacao = nullptr;   // "Processar"
    vcl::TPanel* Panel8 = nullptr;
    vcl::TcxGrid* grd_Tributacao = nullptr;
    vcl::TcxGridDBTableView* view_Tributacao = nullptr;
    vcl::TDataSource* ds_grid_tributacao = nullptr;
    vcl::TUpdateSQL* Upd_Tributacao = nullptr;
    void CriaImpostos();
    void b_gera_tributacaoClick(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void Edit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void view_TributacaoCellClick(vcl::TcxCustomGridTableView* Sender, vcl::TcxGridTableDataCellViewInfo* ACellViewInfo,
                                  vcl::TMouseButton AButton, vcl::TShiftState AShift, bool& AHandled);
    void b_adiciona_tributacaoClick(vcl::TObject* Sender);
    void b_exclui_tributacaoClick(vcl::TObject* Sender);
    void ds_grid_tributacaoDataChange(vcl::TComponent* Sender, vcl::TField* Field);
    void Q_Grid_TributacaoBeforeOpen(vcl::TDataSet* DataSet);
    void Q_Grid_TributacaoAfterOpen(vcl::TDataSet* DataSet);
    void Q_Grid_TributacaoAfterInsert(vcl::TDataSet* DataSet);
    void Q_Grid_TributacaoBeforePost(vcl::TDataSet* DataSet);
    // The default observation of a tax line: the company's row before the general one.
    vcl::Variant Observacao_Imposto(const vcl::Variant& cfop, const vcl::Variant& tipoImposto,
                                    const vcl::Variant& tipoTributacao, const vcl::Variant& empresa);
    void AjustaDiferencaRateio(double descontos, double despesas, double nota);
    vcl::TQuery* Q_ItemNota = nullptr;
    // Aborts with the items whose cost distribution differs from their net value.
    void verificaDivergenciaRateioItem();
    // The other taxes and withholdings.
    vcl::TPanel* Panel12 = nullptr;
    vcl::TSpeedButton *b_add_tributacao = nullptr, *b_modifica_tributacao = nullptr, *b_del_tributacao = nullptr;
    vcl::TcxGrid* grd_OutrosImpostos = nullptr;
    vcl::TcxGridDBTableView* view_OutrosImpostos = nullptr;
    vcl::TPopupMenu* PopupOutrosImpostos = nullptr;
    vcl::TMenuItem *Adiciona5 = nullptr, *Modifica5 = nullptr, *Exclui5 = nullptr;
    vcl::TQuery* Q_Outra_Tributacao = nullptr;
    vcl::TDataSource* DS_Outra_Tributacao = nullptr;
    vcl::TUpdateSQL* Upd_Outra_Tributacao = nullptr;
    void b_add_tributacaoClick(vcl::TObject* Sender);
    void b_modifica_tributacaoClick(vcl::TObject* Sender);
    void b_del_tributacaoClick(vcl::TObject* Sender);
    void view_OutrosImpostosDblClick(vcl::TObject* Sender);
    void Adiciona5Click(vcl::TObject* Sender);
    void Modifica5Click(vcl::TObject* Sender);
    void Exclui5Click(vcl::TObject* Sender);
    void Q_Outra_TributacaoBeforeOpen(vcl::TDataSet* DataSet);
    void Q_Outra_TributacaoAfterOpen(vcl::TDataSet* DataSet);
    void Q_Outra_TributacaoAfterInsert(vcl::TDataSet* DataSet);
    void Q_Outra_TributacaoBeforePost(vcl::TDataSet* DataSet);
    void Q_Outra_TributacaoAfterPost(vcl::TDataSet* DataSet);
    void Q_Outra_TributacaoAfterScroll(vcl::TDataSet* DataSet);
    // False, after naming them, while a withheld type of the note has no title settings.
    bool Valida_GeracaoTitPagar_ImpostosRetidos(double nota);
    // The tax types an other-tax line may take: valid in the company's country,
    // for entries, allowed for the note's category, without the types the
    // search leaves out (`paraGravar`: those the save refuses); the category
    // rule only `comCategoria`.
    QString CondicaoTiposImposto(bool paraGravar, bool comCategoria = true);
    double CodigoPaisEmpresa();
    // ---- transport, energy and freight
    vcl::TPanel *PnlTransporte = nullptr, *Panel4 = nullptr;          // the transport panel and its left column
    vcl::TPanel *PnlModalidadeFrete = nullptr, *PnlModalidadeTransporte = nullptr;
    vcl::TLabel *lblModalidadeFrete = nullptr, *Label20 = nullptr, *Label16 = nullptr, *Label18 = nullptr,
                *lblCidadeOrigem = nullptr, *lblCidadeDestino = nullptr;
    vcl::TDBEdit* DBEdit17 = nullptr;               // CODIGO_MODALIDADE_TRANSPORTE
    vcl::TSpeedButton* b_modalidade = nullptr;
    vcl::TDBText* DBText18 = nullptr;               // DESCRICAO_MODALIDADE_TRANSP
    vcl::TDBEdit* DBEdit13 = nullptr;               // SEQUENCIAL_TRANSPORTADORA
    vcl::TSpeedButton* b_transportadora = nullptr;
    vcl::TDBText* DBText19 = nullptr;               // RAZAO_SOCIAL, the carrier
    vcl::TDBEdit *DBEdit14 = nullptr, *DBEdit15 = nullptr;   // PLACA_VEICULO, UF_PLACA
    vcl::TDBEdit *DBEdit19 = nullptr, *DBEdit22 = nullptr;   // ORIGEM_FRETE, DESTINO_FRETE
    vcl::TSpeedButton *btnCidadeOrigem = nullptr, *btnCidadeDestino = nullptr;
    vcl::TDBText *DBText20 = nullptr, *DBText21 = nullptr;   // CID_ORIG_DESC, CID_DEST_DESC
    vcl::TDBLookupComboBox *cbGrupoTensao = nullptr, *cbTipoLigacao = nullptr;
    vcl::TQuery *qryGrupoTensao = nullptr, *qryTipoLigacao = nullptr;
    vcl::TDataSource *DS_GrupoTensao = nullptr, *DS_TipoLigacao = nullptr;
    vcl::TQuery* Q_ModalidadeTransporte = nullptr;  // the category's freight type and modality
    vcl::TQuery* Q_CartaFrete = nullptr;            // the CT-e freight letter of the header
    vcl::TDataSource* DS_CartaFrete = nullptr;
    vcl::TDataSource* DS_Frete_Nota = nullptr;
    vcl::TcxGrid* grd_Frete = nullptr;
    vcl::TcxGridDBTableView* view_Frete = nullptr;
    vcl::TSpeedButton *B_Adiciona_Nota = nullptr, *B_Exclui_Nota = nullptr;
    vcl::TPopupMenu* PopupFrete = nullptr;
    vcl::TMenuItem *Adiciona4 = nullptr, *Exclui4 = nullptr;
    void CriaTransporte();
    void AbreListasEnergia();                                    // the show's energy lists
    void MostraCartaFrete();                                     // the show's freight-letter group
    void desabilitaCamposTransporte();
    void habilitaCamposTransporte();
    void Q_ModalidadeTransporteBeforeOpen(vcl::TDataSet* DataSet);
    void DBEdit17Exit(vcl::TObject* Sender);
    void b_modalidadeClick(vcl::TObject* Sender);
    void DBEdit13Exit(vcl::TObject* Sender);
    void b_transportadoraClick(vcl::TObject* Sender);
    void DBEdit19Exit(vcl::TObject* Sender);
    void DBEdit22Exit(vcl::TObject* Sender);
    void btnCidadeOrigemClick(vcl::TObject* Sender);
    void btnCidadeDestinoClick(vcl::TObject* Sender);
    void DBEdit13KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit17KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit19KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit22KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void Q_CartaFreteAfterOpen(vcl::TDataSet* DataSet);
    void B_Adiciona_NotaClick(vcl::TObject* Sender);
    void B_Exclui_NotaClick(vcl::TObject* Sender);
    void Adiciona4Click(vcl::TObject* Sender);
    void Exclui4Click(vcl::TObject* Sender);
    void Q_Frete_NotaAfterOpen(vcl::TDataSet* DataSet);
    void Q_Frete_NotaAfterInsert(vcl::TDataSet* DataSet);
    void Q_Frete_NotaBeforePost(vcl::TDataSet* DataSet);

    // ---- documents the note answers
    vcl::TDBEdit *edtContrato = nullptr, *edtParcela = nullptr, *edtDataVencimento = nullptr;
    void CriaDocumentos();
    // The contract's description while it has a free open instalment.
    void edtContratoExit(vcl::TObject* Sender);
    // Set while the contract exit runs: the focus it moves on leaves the edit again.
    bool saindoContrato = false;
    vcl::TDBEdit* DBContaCorrente = nullptr;   // ID_CONTA_CORRENTE_AGENTE
    // The agent's commission closing the note settles: its agent must be the note's supplier.
    void DBContaCorrenteExit(vcl::TObject* Sender);
    vcl::TDBEdit* DBE_ComissaoEntidade = nullptr;   // ID_CONTA_CORRENTE_ENTIDADE
    // The purchase commission or freight closing the note settles, of the supplier's entity.
    void DBE_ComissaoEntidadeExit(vcl::TObject* Sender);
    vcl::TDBEdit* DBEdit16 = nullptr;   // ID_RECEPCAO_PRODUTO
    // The physical reception of the supplier's goods, tied to no other note.
    void DBEdit16Exit(vcl::TObject* Sender);
    // Refuses an instalment due before the note's entry.
    void edtDataVencimentoExit(vcl::TObject* Sender);
    // The purchase orders the note delivers (GroupBox1) and its requester.
    friend class TF_Nota_Entrada_Detalhe_Ordem_Novo;
    vcl::TUpdateSQL* Upd_Ordem_Compra_Entregue = nullptr;
    vcl::TDataSource* DS_Ordem_Compra_Entregue = nullptr;
    vcl::TcxGrid* grd_OC = nullptr;
    vcl::TcxGridDBTableView* view_OC = nullptr;
    vcl::TSpeedButton *b_add_ordem = nullptr, *b_exclui_ordem = nullptr;
    vcl::TSpeedButton* b_solicitante = nullptr;
    vcl::TDBText* DBText16 = nullptr;   // NOME, the requester's
    // The order items of the linked orders with the current item's material.
    vcl::TQuery* Q_ItensOrdemCompra = nullptr;
    vcl::TDataSource* DS_ItensOrdemCompra = nullptr;
    void CriaOrdensCompra();
    // The company's note parameters allow more than one order per note.
    bool PermiteVariasOrdensCompra();
    void b_add_ordemClick(vcl::TObject* Sender);
    void b_exclui_ordemClick(vcl::TObject* Sender);
    void Q_Ordem_Compra_EntregueAfterInsert(vcl::TDataSet* DataSet);
    void Q_Ordem_Compra_EntregueBeforePost(vcl::TDataSet* DataSet);
    void Q_Ordem_Compra_EntregueAfterPost(vcl::TDataSet* DataSet);
    void Q_Ordem_Compra_EntregueAfterDelete(vcl::TDataSet* DataSet);
    void b_solicitanteClick(vcl::TObject* Sender);
    void DBEdit11Exit(vcl::TObject* Sender);
    void DBEdit11KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_Historico_OCClick(vcl::TObject* Sender);
    void Q_ItensOrdemCompraAfterScroll(vcl::TDataSet* DataSet);
    // The occurrence reports of a return (GroupBox6), the origin note and the reception.
    vcl::TQuery* Q_BO = nullptr;
    vcl::TDataSource* DS_BO = nullptr;
    vcl::TcxGrid* grd_BoletimOcorrencia = nullptr;
    vcl::TcxGridDBTableView* view_BoletimOcorrencia = nullptr;
    vcl::TPopupMenu* PopupBO = nullptr;
    vcl::TMenuItem *MenuItem9 = nullptr, *MenuItem11 = nullptr;
    vcl::TSpeedButton *SpeedButton7 = nullptr, *SpeedButton5 = nullptr;   // reception searches
    void CriaVinculosNota();
    // The show's reopening of the note's reports and fuel orders.
    void ReabreVinculosNota(double nota);
    void SpeedButton8Click(vcl::TObject* Sender);
    void SpeedButton9Click(vcl::TObject* Sender);
    // Adds (or takes away) report BO's value on the note; the first fills its customer and date.
    void PreencherDados(bool Adiciona, double BO);
    void b_NF_OrigemClick(vcl::TObject* Sender);
    void dbNFOrigemKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void SpeedButton7Click(vcl::TObject* Sender);
    // The financial rule group after a report is linked or unlinked.
    void AplicaRegraFinanceiraBO();
    // The cattle orders, fuel orders and the searches of contracts and closings.
    vcl::TUpdateSQL* updOrdCompAnimais = nullptr;
    vcl::TDataSource* DS_OrdCompAnimais = nullptr;
    vcl::TcxGrid* grdOrdCompAnimais = nullptr;
    vcl::TcxGridDBTableView* viewOrdCompAnimais = nullptr;
    vcl::TSpeedButton *btnAdicionaOc = nullptr, *btnExcluiOc = nullptr;
    vcl::TPopupMenu* PopupOrdCompAnimais = nullptr;
    vcl::TMenuItem *MenuItem21 = nullptr, *MenuItem23 = nullptr;
    vcl::TQuery* Q_OrdemAbastecimento = nullptr;
    vcl::TDataSource* DS_OrdemAbastecimento = nullptr;
    vcl::TcxGrid* grdOrdemAbastecimento = nullptr;
    vcl::TcxGridDBTableView* viewOrdemAbastecimento = nullptr;
    vcl::TSpeedButton *btnAdicionaOrdemAbastecimento = nullptr, *btnExcluiOrdemAbastecimento = nullptr;
    vcl::TPopupMenu* PopupOrdemAbastecimento = nullptr;
    vcl::TMenuItem *MenuItem13 = nullptr, *MenuItem15 = nullptr;
    vcl::TSpeedButton *btnContrato = nullptr, *btnParcela = nullptr;
    vcl::TSpeedButton *SbtContaCorrente = nullptr, *b_comissaoentidade = nullptr;
    void btnAdicionaOcClick(vcl::TObject* Sender);
    void btnExcluiOcClick(vcl::TObject* Sender);
    void qryOrdCompAnimaisAfterInsert(vcl::TDataSet* DataSet);
    void qryOrdCompAnimaisAfterOpen(vcl::TDataSet* DataSet);
    void btnAdicionaOrdemAbastecimentoClick(vcl::TObject* Sender);
    void btnExcluiOrdemAbastecimentoClick(vcl::TObject* Sender);
    void MenuItem15Click(vcl::TObject* Sender);
    void Q_OrdemAbastecimentoAfterOpen(vcl::TDataSet* DataSet);
    void btnContratoClick(vcl::TObject* Sender);
    void edtContratoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void btnParcelaClick(vcl::TObject* Sender);
    void edtParcelaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void SbtContaCorrenteClick(vcl::TObject* Sender);
    void DBContaCorrenteKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_comissaoentidadeClick(vcl::TObject* Sender);
    void DBE_ComissaoEntidadeKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    // The close's enabling of these groups: the contract by situation, the
    // order and cattle-order buttons of an imported note.
    void HabilitaVinculosPorSituacao();
    // ---- close and reopen
    // The note the close works on: the one an import just created, else the shown one.
    double ChaveFechamento() const;
    // An occurrence report without a chosen financial rule stops the close.
    void verificaRegraFinanceira();
    // ---- equipment history
    vcl::TQuery* Q_HistoricoEquip = nullptr;
    vcl::TUpdateSQL* Upd_HistoricoEquip = nullptr;
    vcl::TDataSource* DS_HistoricoEquip = nullptr;
    vcl::TcxGrid* grd_HistoricoEquip = nullptr;
    vcl::TcxGridDBTableView* view_HistoricoEquip = nullptr;
    vcl::TSpeedButton *b_AdicionaHistorico = nullptr, *b_ModificaHist = nullptr, *b_ExcluiHistorico = nullptr;
    vcl::TPopupMenu* PopupHistoricoEquip = nullptr;
    vcl::TMenuItem *MenuItem6 = nullptr, *MenuItem7 = nullptr, *MenuItem8 = nullptr;
    void CriaHistoricoEquipamento();
    void b_AdicionaHistoricoClick(vcl::TObject* Sender);
    void b_ModificaHistClick(vcl::TObject* Sender);
    void b_ExcluiHistoricoClick(vcl::TObject* Sender);
    void view_HistoricoEquipDblClick(vcl::TObject* Sender);
    void MenuItem6Click(vcl::TObject* Sender);
    void MenuItem7Click(vcl::TObject* Sender);
    void MenuItem8Click(vcl::TObject* Sender);
    void Q_HistoricoEquipAfterInsert(vcl::TDataSet* DataSet);
    void Q_HistoricoEquipBeforePost(vcl::TDataSet* DataSet);
    // ---- import invoices
    vcl::TQuery *Q_NotaEntradaInvoice = nullptr, *Q_Invoice = nullptr;
    vcl::TUpdateSQL* Upd_NotaEntradaInvoice = nullptr;
    vcl::TDataSource* DS_NotaEntradaInvoice = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    vcl::TcxGridColumn* cxGrid1DBTableView1NUMERO_INVOICE = nullptr;
    vcl::TSpeedButton *SpeedButton4 = nullptr, *SpeedButton6 = nullptr;
    vcl::TPopupMenu* PopupInvoice = nullptr;
    void CriaInvoices();
    // The show's opening of the note's invoice rows.
    void ReabreInvoices(double nota);
    // valor_total_invoice from the stored rows.
    void SomaInvoices();
    void SpeedButton4Click(vcl::TObject* Sender);
    void SpeedButton6Click(vcl::TObject* Sender);
    void cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void Q_NotaEntradaInvoiceAfterOpen(vcl::TDataSet* DataSet);
    void Q_NotaEntradaInvoiceAfterInsert(vcl::TDataSet* DataSet);
    void Q_NotaEntradaInvoiceBeforePost(vcl::TDataSet* DataSet);
    void Q_NotaEntradaInvoiceAfterPost(vcl::TDataSet* DataSet);
    void Q_NotaEntradaInvoiceAfterDelete(vcl::TDataSet* DataSet);

    // ---- related documents
    vcl::TPanel* pnDocRelacionadosTopo = nullptr;
    vcl::TDBLookupComboBox* dbcomboTipo = nullptr;      // TIPO_DOCUMENTOS_RELACIONADOS
    vcl::TDBCheckBox* checkRateioManual = nullptr;      // RATEIO_MANUAL
    vcl::TPanel* Panel22 = nullptr;                     // the tab's buttons
    vcl::TSpeedButton *b_addDocumentosRelacionados = nullptr, *B_modificaRef = nullptr,
                      *b_delDocumentosRelacionados = nullptr;
    vcl::TPopupMenu* PopupMenu13 = nullptr;
    vcl::TMenuItem *B_InsereDocRef = nullptr, *B_ModificaDocRef = nullptr, *B_ExcluiDocRef = nullptr;
    vcl::TcxGrid* grd_DocRelacionados = nullptr;
    vcl::TcxGridDBTableView* view_DocRelacionados = nullptr;
    vcl::TcxGridColumn *view_DocRelacionadosVALOR_RATEIO = nullptr, *view_DocRelacionadosDataEntrada = nullptr,
                       *view_DocRelacionadosDataEmissao = nullptr, *view_DocRelacionadosVALOR_FRETE = nullptr;
    vcl::TQuery* q_DocumentosRelacionados = nullptr;
    vcl::TUpdateSQL* UPD_DocumentosRelacionados = nullptr;
    vcl::TDataSource* ds_DocumentosRelacionados = nullptr;
    vcl::TQuery* Q_TipoDocRelacionados = nullptr;       // the five document types
    vcl::TDataSource* DS_TipoDocRelacionados = nullptr;
    vcl::TQuery* Q_InsereNotasRomaneioRef = nullptr;    // one outgoing note of a load list
    enum TTipo_Nota { tn_Entrada, tn_Saida };
    void CriaDocumentosRelacionados();
    void b_addDocumentosRelacionadosClick(vcl::TObject* Sender);
    void B_modificaRefClick(vcl::TObject* Sender);
    void b_delDocumentosRelacionadosClick(vcl::TObject* Sender);
    void dbcomboTipoCloseUp(vcl::TObject* Sender);
    void checkRateioManualClick(vcl::TObject* Sender);
    void q_DocumentosRelacionadosAfterOpen(vcl::TDataSet* DataSet);
    void q_DocumentosRelacionadosAfterInsert(vcl::TDataSet* DataSet);
    void q_DocumentosRelacionadosBeforePost(vcl::TDataSet* DataSet);
    // The note's value not yet apportioned to its stored relations, never below 0.
    double retornaValorPendenteRel();
    // The key of the note the row names, or -1 after saying why it cannot be related.
    double sequencial_nota(TTipo_Nota tipo);
    // False after "Documento já relacionado!" when the note already relates that document.
    bool verificaNotaRelacionada(const vcl::Variant& nota_relacionada);
    // Aborts when the apportioned values pass the note's value.
    void validaValorRateioDocRel();
    // The checks of a producer's note typed by hand, in their order.
    void VerificaNotaProdutor(vcl::TDataSet* DataSet);
    // The code of the note's document type ("NE", "NS", "RG", "NP", "CT").
    QString TipoDocumentosRelacionados() const;
    // Reopens the relations and locks the type while there are any; without
    // any the type is free again and, with `regra`, the type rule runs.
    void AplicaTravaTipoDocumentos(bool regra);
    // Tab selected: the type lock without enabling anything.
    void TravaTipoAoSelecionarAba();
    // The situation and the category let the related documents be typed.
    bool documentosLivres = false;
    // What the type shows: the apportionment box and the freight, date and
    // apportionment columns.
    void AplicaVisibilidadeDocumentos();
    // The cost-line dialog's test: the tab is shown and lists documents.
    bool PossuiDocumentosRelacionados();
    // A finished inventory of the note's products dated after its entry stops "Fechar" or "Reabrir".
    bool verificaInventario(const QString& acao);
    // A closed ICMS/IPI or PIS/COFINS assessment of the entry's period stops the reopen.
    bool verificaApuracaoFechada(double nota);
    // The return lots, receptions and remarks a close or reopen writes once its
    // checks have passed; run by the save inside its transaction, then cleared.
    std::function<void()> escritasFechamento;
    // The company's financial parameters the reopen's title check reads.
    vcl::TQuery* Q_ParametrosFinanceiro = nullptr;
    void CriaFechamento();
    // ---- conference tab
    vcl::TTabSheet *tbsDivergenciaNota = nullptr, *tbsDivergenciaCompra = nullptr, *tbsDivergenciaResolvida = nullptr;
    vcl::TPanel* pnlConferenciaBotoes = nullptr;   // b_baixar and b_reabrir above the divergences
    vcl::TPanel *Panel36 = nullptr, *pnlWorkflow = nullptr;
    vcl::TDBEdit *DBEditDataBaixa = nullptr, *DBEditUsuarioBaixa = nullptr;   // DATA_BAIXA_DIVERGENCIA, USUARIO_BAIXA_DIVERGENCIA
    vcl::TDBMemo* DBMemoJustificativaBaixa = nullptr;                         // JUSTIFICATIVA_BAIXA_DIVERGEN
    vcl::TQuery* Q_Compra = nullptr;
    vcl::TDataSource* DS_Compra = nullptr;
    vcl::TcxGrid* grd_Conferencia = nullptr;
    vcl::TcxGridDBTableView* view_Conferencia = nullptr;
    vcl::TcxGrid* grd_RecepcaoFisica = nullptr;
    vcl::TcxGridDBBandedTableView *view_RecepcaoFisica = nullptr, *view_RecepcaoFisicaDet = nullptr;
    vcl::TcxGridLevel *lvl_RecepcaoFisica = nullptr, *lvl_RecepcaoFisica2 = nullptr;
    vcl::TcxGridColumn *RecepcaoFisicaDBProduto = nullptr, *RecepcaoFisicaDBTolerancia = nullptr, *RecepcaoFisicaDBQtdeSaida = nullptr,
                       *RecepcaoFisicaDBPesoSaida = nullptr, *RecepcaoFisicaDBQtdeCompl = nullptr, *RecepcaoFisicaDBPesoCompl = nullptr,
                       *RecepcaoFisicaDBQtdeDev = nullptr, *RecepcaoFisicaDBPesoDev = nullptr, *RecepcaoFisicaDBDifPeso = nullptr;
    vcl::TGroupBox* grpResolucaoDivergencia = nullptr;   // " Resolução da Divergência "
    vcl::TDBMemo* mmResolucaoDivergecia = nullptr;       // COMO_RESOLVER
    vcl::TQuery *Q_DivergenciaRecepcaoFisica = nullptr, *Q_DivergenciaRecepcaoFisicaDet = nullptr;
    vcl::TDataSource *DS_DivergenciaRecepcaoFisica = nullptr, *DS_DivergenciaRecepcaoFisicaDet = nullptr;
    vcl::TSpeedButton* b_EnviarAnalise = nullptr;
    vcl::TDBText *DBTextIdOcorrencia = nullptr, *DBTextSituacaoOcorrencia = nullptr;   // ID_NOTA_ENTRADA_OCORRENCIA, SITUACAO_OCORRENCIA
    vcl::TQuery* Q_DivergenciaCompra = nullptr;
    vcl::TDataSource* DS_DivergenciaCompra = nullptr;
    vcl::TcxGrid* grd_DivergenciaCompra = nullptr;
    vcl::TcxGridDBTableView* view_DivergenciaCompra = nullptr;
    vcl::TQuery* Q_ItensOcorencias = nullptr;
    vcl::TDataSource* DS_ItensOcorencias = nullptr;
    vcl::TcxGrid* grd_ItensOcorrencias = nullptr;
    vcl::TcxGridDBBandedTableView* view_ItensOcorencias = nullptr;
    void CriaConferencia();
    // With a material reception the quantity columns go and the weights read "Quantidade".
    void AlternaColunasRecepcaoMaterial(bool material);
    // The list screen's utiliza_console_divergencia (0 without the list).
    int UtilizaConsoleDivergencia() const;
    void TabSheetConferenciaShow(vcl::TObject* Sender);
    void pgcConferenciaChange(vcl::TObject* Sender);
    void tbsDivergenciaNotaShow(vcl::TObject* Sender);
    void tbsDivergenciaCompraShow(vcl::TObject* Sender);
    void Q_CompraBeforeOpen(vcl::TDataSet* DataSet);
    void Q_DivergenciaRecepcaoFisicaAfterOpen(vcl::TDataSet* DataSet);
    void Q_DivergenciaRecepcaoFisicaDetAfterOpen(vcl::TDataSet* DataSet);
    void view_ConferenciaCustomDrawCell(vcl::TcxCustomGridTableView* Sender, vcl::TGridCanvas* ACanvas,
                                        vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
    // A weight difference drawn as a shortfall: below 0 once converted to an integer.
    static bool DiferencaPesoNegativa(const vcl::Variant& v);
    void RecepcaoFisicaDBDifPesoCustomDrawCell(vcl::TcxCustomGridTableView* Sender, vcl::TGridCanvas* ACanvas,
                                               vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
    // ---- divergence write-off, approval workflow and analysis
    vcl::TQuery* Q_Divergencias = nullptr;                  // the note's physical-reception divergences
    vcl::TQuery* Q_PermissaoBaixarDivergencias = nullptr;   // the typed user on the company's write-off list
    vcl::TQuery* qryWorkflow = nullptr;                     // the note's workflow submissions, newest first
    vcl::TDataSource* dsWorkflow = nullptr;
    vcl::TDBEdit *DBEditDataWorkflow = nullptr, *DBEditUsuarioWorkflow = nullptr, *DBEditSituacaoWorkflow = nullptr;
    vcl::TDBMemo* DBMemoJustificativaWorkflow = nullptr;
    void CriaBaixaDivergencias();
    void b_baixarClick(vcl::TObject* Sender);
    void b_reabrirClick(vcl::TObject* Sender);
    void b_EnviarAnaliseClick(vcl::TObject* Sender);
    void Q_DivergenciasBeforeOpen(vcl::TDataSet* DataSet);
    // The workflow write-off's checks: no obligatory divergence; warnings go to the workflow.
    void verificaAdvertencia();
    // The justification write-off's check: no obligatory divergence, resolved or not.
    void verificaAdvertenciaObrigatoria();
    // The company's FORMA_BAIXAR_DIVERGENCIA (0 without parameters).
    int FormaBaixarDivergencia();
    // ---- payment protocol
    vcl::TQuery* Q_Protocolo = nullptr;
    vcl::TReport* ppProtocolo = nullptr;
    vcl::TReportPipeline* ppBDEProtocolo = nullptr;
    vcl::TReportBand* ppDetailBand1 = nullptr;
    vcl::TReportShape* ppLinhaCorte = nullptr;                 // the dashed cut line
    vcl::TReportLabel* ppLabelVendedor = nullptr;              // "Vendedor:"
    vcl::TReportDBText *ppDBTextVendedor = nullptr, *ppDBTextTitulo = nullptr, *ppDBTextNota = nullptr;
    vcl::TReportRegion* ppRegionBanco = nullptr;               // the payee's bank data
    void CriaProtocolo();
    void btnProtocoloClick(vcl::TObject* Sender);
    void ppProtocoloBeforePrint(vcl::TReportBody* Sender);
    void ppDetailBand1BeforePrint(vcl::TReportBand* Sender, bool& PrintBand);

    // ---- payable titles of the note: the list, add (carrier plan or prepared
    // title with advances and withholdings), modify and delete
    vcl::TcxGridDBTableView* view_Titulo_Pagar = nullptr;
    vcl::TDataSource* DS_Titulo_Pagar = nullptr;
    vcl::TUpdateSQL* Upd_Titulo_Pagar = nullptr;
    vcl::TPopupMenu* PopupMenu3 = nullptr;   // the group's pop-up (PopupTitulo)
    vcl::TQuery *Q_Empenho = nullptr, *Q_VerificaTransportadora = nullptr, *Q_GeraTituloPagar = nullptr,
               *Q_TaxaDescontoContratual = nullptr, *Q_ExcluirTitulos = nullptr;
    // KALDO_FIN.COMPLEMENTO_TITULO: the number of the note's next title.
    vcl::TStoredProc* SP_ComplementoTitulo = nullptr;
    void CriaTitulosPagar();
    void b_add_vencimentoClick(vcl::TObject* Sender);
    void b_modifica_vencimentoClick(vcl::TObject* Sender);
    void b_exclui_vencimentoClick(vcl::TObject* Sender);
    void Adiciona2Click(vcl::TObject* Sender);
    void Modifica2Click(vcl::TObject* Sender);
    void Exclui2Click(vcl::TObject* Sender);
    void view_Titulo_PagarDblClick(vcl::TObject* Sender);
    void Q_Titulo_PagarAfterOpen(vcl::TDataSet* DataSet);
    void Q_Titulo_PagarAfterScroll(vcl::TDataSet* DataSet);
    // The first due date of the payment terms (0 the sales orders under key
    // 70, 1 the delivered purchase orders), as text; empty without terms.
    void BuscaVencimentoCondicao(int origem, QString& vencimento);
    // The title number of the note's next title.
    QString NumeroTituloNota();
    // The paying company of the note's titles.
    vcl::Variant EmpresaLocalTitulo();
    bool EspeciePermitida(const vcl::Variant& especie);
    // The carrier's plan: one title per row in one transaction.
    void GeraTitulosTransportadora(double restante, double retido, const vcl::Variant& fornecedor, const vcl::Variant& empresaLocal);
    // The prepared title completed in the payables editor.
    void PreparaTituloPagar(double restante, double retido, const vcl::Variant& fornecedor, const vcl::Variant& empresaLocal);
    void ReabreTitulosPagar();
    // The carrier-plan flag of the note's first plan row.
    int GeraTituloFreteAuto();

    // ---- cost distribution: the note's total over commitments (accounts in
    // the unified chart), cost objects and accounts, typed in the line dialog
    // or copied from an apportionment table
    vcl::TcxGrid* grd_DistribuicaoCusto = nullptr;
    vcl::TcxGridDBTableView* view_DistribuicaoCusto = nullptr;
    vcl::TDataSource *DS_DistribuicaoCusto = nullptr, *DS_Total_Custo = nullptr;
    vcl::TUpdateSQL* Upd_DistribuicaoCusto = nullptr;
    vcl::TPanel* pnDistribuicaoBotoes = nullptr;
    vcl::TPanel* pnDistribuicaoRodape = nullptr;   // "Valor Nota", "Distribuído", "A Distribuir"
    vcl::TDBText *DBTextValorNota = nullptr, *DBTextDistribuido = nullptr, *DBTextADistribuir = nullptr;
    vcl::TEdit* Edit2 = nullptr;                    // the apportionment table
    vcl::TSpeedButton *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;   // its search and apply
    vcl::TLabel* Label39 = nullptr;                 // its description
    vcl::TSpeedButton *b_AdicionaCusto = nullptr, *b_ModificaCusto = nullptr;
    vcl::TPopupMenu* PopupMenu8 = nullptr;          // the lines' pop-up (PopupCusto)
    vcl::TMenuItem *MenuItem2 = nullptr, *MenuItem4 = nullptr;
    vcl::TQuery* Q_validaAlteracaoDistribuicao = nullptr;
    void CriaDistribuicaoCusto();
    // The unified chart names the commitment column "Conta Contábil" and hides the account's.
    void AjustaColunasDistribuicao();
    // The cost system applies to the note: configured, with an entry date not before it.
    bool CustoAplicavel();
    // Refuses a note entered before the cost system.
    void VerificaDataSistemaCusto();
    void ReabreTotalCusto();
    void b_AdicionaCustoClick(vcl::TObject* Sender);
    void b_ModificaCustoClick(vcl::TObject* Sender);
    void b_ExcluiCustoClick(vcl::TObject* Sender);
    void MenuItem2Click(vcl::TObject* Sender);
    void MenuItem4Click(vcl::TObject* Sender);
    void MenuItem5Click(vcl::TObject* Sender);
    void view_DistribuicaoCustoDblClick(vcl::TObject* Sender);
    void Q_DistribuicaoCustoAfterOpen(vcl::TDataSet* DataSet);
    void Q_DistribuicaoCustoAfterInsert(vcl::TDataSet* DataSet);
    void Q_DistribuicaoCustoAfterScroll(vcl::TDataSet* DataSet);
    void Q_DistribuicaoCustoBeforePost(vcl::TDataSet* DataSet);
    void Q_Total_CustoAfterOpen(vcl::TDataSet* DataSet);
    void SpeedButton2Click(vcl::TObject* Sender);
    void Edit2Exit(vcl::TObject* Sender);
    void Edit2KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void SpeedButton3Click(vcl::TObject* Sender);
    // The account condition of the note's referenced-invoice filter ("" without one).
    QString FiltroNotasReferenciadas(const QString& conta);
    // The header's own destination on the lower tab "Contábil".
    vcl::TDBEdit* DBEdit23 = nullptr;               // CODIGO_EMPENHO
    vcl::TSpeedButton* b_empenho = nullptr;
    vcl::TDBText *DBText23 = nullptr, *DBText24 = nullptr;   // DESCRICAO_EMPENHO, DESCRICAO_OBJETO_CUSTO
    void CriaContabil(vcl::TDataSource* fonte);
    void DBEdit23Exit(vcl::TObject* Sender);
    void DBEdit24Exit(vcl::TObject* Sender);
    void b_empenhoClick(vcl::TObject* Sender);
    void b_objeto_custoClick(vcl::TObject* Sender);
    void DBEdit23KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit24KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

    // ---- hand-over of an XML import
    // The XML import's save finds this screen through its hand-over hooks while it exists.
    void RegistraEntregaImportacao();
    void RetiraEntregaImportacao();

    // ---- attachments: the note's own files, and read only those of its
    // payable titles; any of them opened through a private copy
    vcl::TQuery* Q_NotaEntradaAnexos = nullptr;
    vcl::TUpdateSQL* UPD_NotaEntradaAnexos = nullptr;
    vcl::TDataSource* DS_NotaEntradaAnexos = nullptr;
    vcl::TcxGrid* cxGridAnexos = nullptr;
    vcl::TcxGridDBTableView* view_Anexos = nullptr;
    vcl::TcxGridColumn *cxGridAnexosDBTVORIGEM = nullptr, *cxGridAnexosDBTVDESCRICAO = nullptr,
                       *cxGridAnexosDBTVNOME_ARQUIVO = nullptr;
    vcl::TPanel* Panel26 = nullptr;
    vcl::TSpeedButton *B_AdicionaAnexos = nullptr, *B_ModificaAnexos = nullptr, *B_ExcluiAnexos = nullptr;
    vcl::TPopupMenu* PopupMenu14 = nullptr;
    vcl::TMenuItem *AdicionaAnexo1 = nullptr, *ModificaAnexo1 = nullptr, *ExcluiAnexo1 = nullptr;
    void CriaAnexos();
    // The show's opening of the list.
    void ReabreAnexos(double nota);
    void B_AdicionaAnexosClick(vcl::TObject* Sender);
    void B_ModificaAnexosClick(vcl::TObject* Sender);
    void B_ExcluiAnexosClick(vcl::TObject* Sender);
    void view_AnexosDblClick(vcl::TObject* Sender);
    void Q_NotaEntradaAnexosAfterInsert(vcl::TDataSet* DataSet);
    void Q_NotaEntradaAnexosBeforePost(vcl::TDataSet* DataSet);
    void Q_NotaEntradaAnexosAfterPost(vcl::TDataSet* DataSet);
    void Q_NotaEntradaAnexosAfterScroll(vcl::TDataSet* DataSet);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(vcl::TObject* Sender);

private:
    vcl::TDataSet* Nota() const;
    double ChaveNota() const;
    QString Situacao() const;
    // Puts the row in edit (unless it is in edit or insert), saves it with
    // Grava and puts it back in edit.
    void GravaCabecalho();
    void FormataItens();
    // Runs one database routine of the note, then the commit point its block ends with.
    void ExecutaRotinaNota(const QString& chamada, double nota);
    bool TemTributacao(double nota);
    void CriaCabecalho(vcl::TDataSource* fonte);
    void CriaAbas(vcl::TDataSource* fonte);
    void CriaConsultas();
    vcl::TDataSource* fonte_ = nullptr;
};

extern TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo;

} // namespace kaldo
