// TF_Nota_Entrada_Detalhe_Item_Novo: "Detalhes Item Entrada", the item
// editor of an incoming note, opened from the detail screen's items tab on
// the note's Q_Item_Entrada. Its areas live in files of their own:
//   U_Nota_Entrada_Detalhe_Item_Novo.cpp    layout, queries, unit cost
//   U_Nota_Entrada_Detalhe_Item_Gravacao.cpp save, new, leave, close, lower tabs, size
//   U_Nota_Entrada_Detalhe_Item_Exibicao.cpp the configuration on show
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "platform/db/DB.h"

#include <array>
#include <functional>

#include <QSize>

namespace vcl {
class TButton;
class TDataSet;
class TDBCheckBox;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TGroupBox;
class TMenuItem;
class TPanel;
class TUpdateSQL;
class TDBRadioGroup;
class TCheckBox;
class TDataSource;
class TDBText;
class TEdit;
class TLabel;
class TQuery;
class TRadioGroup;
class TSpeedButton;
class TStoredProc;
class TWinControl;
struct TBounds;
class TPageControl;
class TTabSheet;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridColumn;
class TDBComboBox;
class TcxDataSummaryItem;
} // namespace vcl

namespace kaldo {

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Novo(vcl::TComponent* owner);

    // Set when the editor was opened by "Adiciona" of the items tab.
    bool ClickAdiciona = false;
    // The material's fixed-asset control and the operation it asks for.
    int controle_patrimonial = 0;
    QString vOperacaoControlePatrimonial;

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheetItem = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;    // CODIGO_MATERIAL
    vcl::TDBEdit* DBEdit12 = nullptr;   // the item's discount
    vcl::TDBEdit* DBEdit17 = nullptr;   // the item's discount in percent

    // The header's discount edit by the items' discounts (write flag "S"/"N",
    // item discount, item key): enabled only while no item has a discount;
    // with "S" the note's DESCONTOS becomes the items' discounts.
    void configurarCampoDesconto(const QString& gravarValor, double descontoItem, double sequencialItemEntrada);

    // ---- the item as the detail screen's items tab edits it
    // The note header row (the list's Q_Nota_Entrada) and its discount edit,
    // which the detail screen hands over when it opens its items.
    vcl::TDataSet* Cabecalho = nullptr;
    vcl::TWinControl* EdicaoDescontoNota = nullptr;
    vcl::TSpeedButton* b_fornecedor = nullptr;     // material search
    vcl::TDBEdit* DBEdit11 = nullptr;              // CODIGO_ALMOXARIFADO
    vcl::TSpeedButton* b_almoxarifado = nullptr;
    vcl::TDBEdit* DBEdit13 = nullptr;              // QUANTIDADE_CONVERSAO
    vcl::TDBEdit* DBEdit18 = nullptr;              // CODIGO_NATUREZA_OPERACAO
    vcl::TEdit* Edit1 = nullptr;                   // the supplier's product code
    vcl::TDBRadioGroup* cxDBRadioGroup2 = nullptr; // TIPO_DI
    vcl::TRadioGroup* rgTipoIntermediador = nullptr;
    vcl::TLabel* lbIntermediador = nullptr;
    vcl::TDBEdit* DBIntermediador = nullptr;       // IMPORT_ID_ENTIDADE_INTER
    vcl::TSpeedButton* b_Intermediador = nullptr;
    vcl::TDBText* DBTxtIntermediador = nullptr;
    // The complement chain of the unit cost, and the item's asset units.
    vcl::TQuery *Q_NF_Complementar = nullptr, *Q_NF_Origem = nullptr, *Q_NF_Item = nullptr;
    vcl::TQuery* Q_SeriePlaca = nullptr;
    double Custo_medio_unit_old = 0, Custo_medio_unit_new = 0;

    // The unit cost VALOR_UNITARIO of the current item, over the chain of
    // complementary notes of the same party and material.
    void Valor_Unitario(vcl::TObject* Sender);
    // The value an item row adds to the cost (sets the divisor to its stock quantity).
    double CalculaValorItemNota(vcl::TDataSet* item);
    // The cost of an item row on its gross goods value (goods plus item discount).
    double CalculaValorItemNotaBruto(vcl::TDataSet* item);
    // The unit cost over the complement chain, valued net or gross.
    void CustoUnitario(bool bruto);
    // The server's rounding (halves away from zero).
    double Redonda(int casasDecimais, double VR);
    // Deletes the item's CIAP instalments and commits.
    void excluirCiapItem(double sequencialItemEntrada);

    // ---- what the item checks of the detail screen read and focus
    // The editor's controls show the item row (its MainTable).
    vcl::TDataSource* DS_Item = nullptr;
    // The note's entry category: its behaviour flags (parameter sequencial_categoria_entrada).
    vcl::TQuery* Q_Categoria = nullptr;
    // The item's validity batches: QUANTIDADE, their total (parameter SEQUENCIAL_ITEM_ENTRADA).
    vcl::TQuery* Q_TotalLote = nullptr;
    vcl::TQuery* Q_Bem = nullptr;                   // an asset by CODIGO_BEM
    vcl::TQuery* Q_Objeto_Custo_Empenho = nullptr;  // the item's cost objects
    vcl::TQuery* Q_CiapBem = nullptr;               // the item's CIAP instalments
    vcl::TDBEdit* DBEdit29 = nullptr;               // CODIGO_BEM
    vcl::TSpeedButton* b_bem = nullptr;
    vcl::TDBText *DBText14 = nullptr, *DBText15 = nullptr;   // credit base and type descriptions
    vcl::TDBEdit *edtICMS = nullptr, *edtVALOR_ICMS_NFE = nullptr, *edtIPI = nullptr, *edtVALOR_IPI_NFE = nullptr,
                 *edtALIQUOTA_PERCENTUAL_PIS = nullptr, *edtVALOR_PIS_NFE = nullptr, *edtALIQUOTA_PERCENTUAL_COFINS = nullptr,
                 *edtVALOR_COFINS_NFE = nullptr, *edtREDUCAO_ICMS = nullptr, *edtALIQUOTA_ICMS_INTERNO = nullptr,
                 *edtNOTA_REMESSA = nullptr;
    vcl::TTabSheet* TabSheetImpostosItem = nullptr;
    vcl::TPageControl* PageControl2 = nullptr;      // of the import tab
    vcl::TTabSheet *TS_Importacao = nullptr, *TabSheet3 = nullptr, *TabSheet11 = nullptr, *TSICMSST = nullptr;
    vcl::TDBEdit *edtTIPO_DI = nullptr, *edtNUMERO_DI = nullptr, *edtDATA_REGISTRO_DI = nullptr,
                 *edtCODIGO_FORNECEDOR_EXPORTADOR = nullptr, *edtUF_DESEMBARACO = nullptr, *edtLOCAL_DESEMBARACO = nullptr,
                 *edtDATA_DESEMBARACO = nullptr, *edtBASE_CALCULO_IMPORTACAO = nullptr, *edtDESPESAS_ADUANEIRAS = nullptr,
                 *edtIOF = nullptr;
    vcl::TDBEdit *edtBASE_CALCULO_ICMS_ST = nullptr, *edtALIQUOTA_ICMS_ST = nullptr, *edtVALOR_ICMS_ST = nullptr,
                 *edtFORMATO_ICMS_ST_RETIDO = nullptr, *edtBASE_CALCULO_ICMS_ST_RETIDO = nullptr,
                 *edtALIQUOTA_ICMS_ST_RETIDO = nullptr, *edtVALOR_ICMS_ST_RETIDO = nullptr;
    // Reopens Q_Categoria for the category.
    void AbreCategoria(double sequencialCategoriaEntrada);
    // A CIAP item's instalments exist, are as many as given and sum to its credit.
    bool validaSomaParcelaCIAPBem();
    // ---- taxes: the three CSTs turned into the tax tabs and recomputed amounts
    // The update flags of verifica_situacao, in their order.
    enum TAtualiza {
        atualiza_base, atualiza_valor_imposto, atualiza_base_ipi, atualiza_valor_ipi, atualiza_base_pis_cofins, atualiza_base_iss,
        atualiza_valor_pis, atualiza_valor_cofins, atualiza_valor_iss, atualiza_valor_desoneracao, kAtualizaCount
    };
    // Recomputes what the flags allow from the three CSTs (`pergunta` has no
    // effect); with every flag false only the tabs follow the CSTs.
    void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis_cofins,
                           bool pergunta, const std::array<bool, kAtualizaCount>& atualiza);
    // False for a note of an import or complementary category, or one not stored.
    bool BuscaBaseICMS();
    // The stock-credit boxes by the situations' types (not under automatic taxes).
    void atualizaCreditosEstoque(int tipoIcms, int substituicao, int incideCustoMedio, int tipoPisCofins, int tipoIpi);
    void RecalculaDifalItem();
    void calculaBasePisCofinsExcecao(double valorMercadoria, double despesas, double desconto, double frete);
    // ---- taxes: the CFOP and the three situation codes
    vcl::TDBEdit *DBEdit20 = nullptr, *DBEdit38 = nullptr, *DBEdit51 = nullptr;
    vcl::TSpeedButton *b_STributaria = nullptr, *SpeedButton11 = nullptr, *b_sit_pis_cofins = nullptr;
    // The default PIS/COFINS credit base and type of a CFOP.
    vcl::TQuery* Q_BaseCreditoCFOP = nullptr;
    void DBEdit18Enter(vcl::TObject* Sender);
    // The CFOP must be an entry CFOP of the note's states, with its credit base and type.
    void DBEdit18Exit(vcl::TObject* Sender);
    void DBEdit18KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit20Enter(vcl::TObject* Sender);
    void DBEdit20Exit(vcl::TObject* Sender);
    // Only digits and backspace.
    void DBEdit20KeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void DBEdit38Enter(vcl::TObject* Sender);
    void DBEdit38Exit(vcl::TObject* Sender);
    void DBEdit51Enter(vcl::TObject* Sender);
    void DBEdit51Exit(vcl::TObject* Sender);
    void DBEdit20KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit38KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit51KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    // The searches write the chosen code and run the field's exit.
    void b_cfopClick(vcl::TObject* Sender);
    void b_STributariaClick(vcl::TObject* Sender);
    void SpeedButton11Click(vcl::TObject* Sender);
    // Writes the chosen code into both the PIS and the COFINS CST.
    void b_sit_pis_cofinsClick(vcl::TObject* Sender);
    void btnVisualizaRegrasImpostosClick(vcl::TObject* Sender);
    // The DIFAL tab only for CFOPs from another state or abroad (2..., 3...).
    void configuraAbaDifal();
    void CalculaDifalItem();
    void Base_Depreciacao_Bem();
    void CalculaDesoneracaoICMS();
    int possuiLiminarExcluirIcmsBasePis();
    // ---- taxes: the IVA of a company of country 5860 (on the ICMS columns)
    vcl::TDBEdit *DBEditRubro = nullptr, *DBEditAliquotaIVA = nullptr, *DBEditBaseIVA = nullptr, *DBEditImpostoIVA = nullptr,
                 *DBEditInciso = nullptr, *DBEditCasilla = nullptr;
    vcl::TSpeedButton* B_Rubro = nullptr;
    vcl::TDBText* DBText20 = nullptr;
    void B_RubroClick(vcl::TObject* Sender);
    void DBEditRubroEnter(vcl::TObject* Sender);
    void DBEditRubroExit(vcl::TObject* Sender);
    void DBEditRubroKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEditBaseIVAEnter(vcl::TObject* Sender);
    void DBEditBaseIVAExit(vcl::TObject* Sender);
    void DBEditAliquotaIVAEnter(vcl::TObject* Sender);
    void DBEditAliquotaIVAExit(vcl::TObject* Sender);
    void DBEditImpostoIVAEnter(vcl::TObject* Sender);
    void DBEditImpostoIVAExit(vcl::TObject* Sender);
    void cbIcmsClick(vcl::TObject* Sender);
    void CBICMSSTClick(vcl::TObject* Sender);
    void cbIpiClick(vcl::TObject* Sender);
    void cbPisClick(vcl::TObject* Sender);
    void cbCofinsClick(vcl::TObject* Sender);
    // The asset records of a new item, and the asset row of an edited one.
    bool GerarBem();
    void atualizaDadosBemPatrimonio();

    // ---- frame: what the editor reads of the invoice screen and list
    // The detail screen hands these over each time it opens the editor.
    struct TContextoNota {
        vcl::TQuery* Q_Total_Custo = nullptr;
        vcl::TQuery* Q_Ordem_Compra_Entregue = nullptr;
        const int* Estoque = nullptr;
        const int* solicita_boletim_ocorrencia = nullptr;
        const int* vInformarQtdeAuxMovEstoque = nullptr;
        const int* vRealizaApontamentoRetornoNotaRemessa = nullptr;
        std::function<int()> PaisEmpresa;          // CODIGO_PAIS_EMPRESA
        std::function<bool()> Verifica_RateioItem;
        vcl::TQuery* Q_BO = nullptr;                        // the note's occurrence reports
        const double* FsolicitarBoletimOcorrencia = nullptr;
        // The warehouse's name, or empty after the screen's own message.
        std::function<QString(double almoxarifado, double empresa, double material)> ValidaAlmoxarifado;
    } Contexto;
    int PaisEmpresa() const;
    int FlagNota(const int* f) const { return f ? *f : 0; }

    // ---- frame: layout
    vcl::TPanel *Panel1 = nullptr, *pnlCodigo = nullptr, *pnlCodigoProduto = nullptr, *pnlNotaSaida = nullptr,
                *pnlFabricante = nullptr, *pnlAplicacaoDireta = nullptr, *pnlValores = nullptr;
    vcl::TDBEdit* edtNotaRemessa = nullptr;
    vcl::TSpeedButton* btnNotaRemessa = nullptr;
    vcl::TDBCheckBox* cbTipoAplicacao = nullptr;
    vcl::TDBText *DBText1 = nullptr, *DBText3 = nullptr, *DBText5 = nullptr, *txtCodigoNCM = nullptr, *DBText18 = nullptr,
                 *txtDescontoNota = nullptr, *DBTxtDescUnidadeEntrada = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;
    vcl::TLabel *Label23 = nullptr, *Label10 = nullptr;
    vcl::TDBEdit *DBEdit19 = nullptr, *DBTxtQdtEstoque = nullptr, *DBEdit3 = nullptr, *DBEdit14 = nullptr, *DBEdit15 = nullptr,
                 *DBEdit46 = nullptr, *DBEdit10 = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    vcl::TGroupBox *GroupBox2 = nullptr, *GroupBox1 = nullptr;
    vcl::TDBCheckBox *cbIcms = nullptr, *cbIpi = nullptr, *cbPis = nullptr, *cbCofins = nullptr, *CBICMSST = nullptr,
                     *cbxDifAliquota = nullptr, *cbNaoConsideraDesconto = nullptr;
    vcl::TSpeedButton* b_cfop = nullptr;
    vcl::TButton* btnVisualizaRegrasImpostos = nullptr;
    vcl::TPageControl* PageControl4 = nullptr;   // the tax tabs
    vcl::TTabSheet *TabSheet10 = nullptr, *TabSheet12 = nullptr, *TabSheet13 = nullptr, *TabSheet14 = nullptr, *TabIVA = nullptr,
                   *tbDifal = nullptr, *tbPrevidencia = nullptr, *tbPrincipal = nullptr, *tbAdicional = nullptr;
    vcl::TPageControl* PageControl5 = nullptr;   // the retention tabs
    // Release boxes of the tax values (the manual values).
    vcl::TDBCheckBox *chkLiberadaBaseICMS = nullptr, *chkLiberadoICMS = nullptr, *chkLiberadoIPI = nullptr, *chkLiberadoPIS = nullptr,
                     *chkLiberadoCOFINS = nullptr, *chkLiberadoISS = nullptr, *CKLIBERABASEDIF = nullptr,
                     *chkLiberadaValorDesoneracao = nullptr, *dbCheckImprimeObsLivros = nullptr, *chkPossuiContribuicao = nullptr,
                     *chkLiberaRetencaoPrincipal = nullptr, *chkLiberaRetencaoAdicional = nullptr, *cbGerarCIAP = nullptr;
    vcl::TDBEdit *Edt_AliquotaDesoneracao = nullptr, *Edt_ValorDesoneracao = nullptr, *Edt_ValorDiferencialAliquota = nullptr,
                 *edtBASE_CALCULO_ISS = nullptr, *edtALIQUOTA_ISS = nullptr, *edtVALOR_ISS = nullptr;
    vcl::TLabel *lblPrevProcessoPrincipal = nullptr, *lblPrevProcessoAdicional = nullptr;
    // The tax edits by their own names (the edt... members above are the same controls).
    vcl::TDBEdit *DBEdit4 = nullptr, *DBEdit16 = nullptr, *DBEdit43 = nullptr, *DBEdit44 = nullptr, *edtIcmsDiferido = nullptr,
                 *DBEdit5 = nullptr, *DBEdit47 = nullptr, *DBEdit52 = nullptr, *Edt_BaseCalculoCofins = nullptr, *DBEdit37 = nullptr,
                 *Edt_AliquotaEstadoOrigem = nullptr, *DBEdit45 = nullptr, *DBEditBASEDIFERENCIAL = nullptr,
                 *DbEdtAliquotaRedAproveitamentoICMSST = nullptr, *DbEdtAliquotaRedSAproveitamentoICMSST = nullptr;
    vcl::TGroupBox *gbAproveitamentoICMSST = nullptr, *gbSAproveitamentoICMSST = nullptr;
    vcl::TDBLookupComboBox* DBLCBFormatoICMSST = nullptr;
    // Lower tabs.
    vcl::TTabSheet *TabSheet2 = nullptr, *TabLoteValidade = nullptr, *TabSheet1 = nullptr, *tsSeriePlaca = nullptr,
                   *TabSheet4 = nullptr, *TabSheet5 = nullptr, *TabSheet9 = nullptr, *TabSheet8 = nullptr, *tsCiap = nullptr,
                   *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TS_Geral = nullptr, *TS_Adicao = nullptr;
    vcl::TPageControl *pcPatrimonio = nullptr, *PageControl3 = nullptr;
    vcl::TPanel *Panel5 = nullptr, *PnlPatrimonioGeral = nullptr, *PnlPatrimonioDepreciacao = nullptr,
                *PnlLocalizacaoObjetoGeral = nullptr, *PnlPatrimonioCiap = nullptr;
    vcl::TcxGrid* cxGridDistribuicao = nullptr;
    vcl::TcxGridDBTableView* cxGridDistribuicaoDBTableView1 = nullptr;
    vcl::TcxGridColumn* cxGridDistribuicaoDBTableView1CODIGO_EMPENHO = nullptr;
    vcl::TSpeedButton *btnDespesa = nullptr, *b_exc_obj_custo_empenho = nullptr;
    vcl::TDBGrid* DBGrid2 = nullptr;   // the batches
    vcl::TDataSource* DS_LoteValidade = nullptr;
    vcl::TSpeedButton *b_AdicionaLote = nullptr, *b_ModificaLote = nullptr, *b_ExcluiLote = nullptr;
    vcl::TDBEdit *DBEdit34 = nullptr, *DBEdit21 = nullptr, *DBEdit32 = nullptr, *DBEdit23 = nullptr, *DBEdit27 = nullptr,
                 *DBEdit31 = nullptr;
    vcl::TLabel* Label43 = nullptr;
    vcl::TSpeedButton *SpeedButton7 = nullptr, *SpeedButton8 = nullptr;   // SpeedButton8 is b_bem
    vcl::TPopupMenu* PopupMenu4 = nullptr;   // the location grid's
    vcl::TMenuItem *MenuItem1 = nullptr, *MenuItem2 = nullptr;
    vcl::TRadioGroup* rgViaTransporteIntermediador = nullptr;
    vcl::TLabel* lblValorAdicionalRenovacao = nullptr;
    vcl::TDBEdit* DBEValorAdicionalRenovacao = nullptr;
    // Queries the frame and the show reopen.
    vcl::TQuery *Q_FormatoICMSSTRetido = nullptr, *Q_LoteValidade = nullptr, *Q_Localizacao_Bem = nullptr, *Q_Bens = nullptr;
    vcl::TDataSource* DS_FormatoICMSSTRetido = nullptr;
    vcl::TUpdateSQL* Upd_LoteValidade = nullptr;
    // The dialogs the editor owns (the rule viewer is shared with the import).
    vcl::TForm *F_Objeto_Custo_Detalhe = nullptr, *F_Adicao = nullptr;

    // ---- frame: state between events
    double valor_total_Old = 0, valor_total_New = 0, valor_frete_Old = 0, valor_frete_New = 0, quantidade_Old = 0,
           quantidade_new = 0, valor_unitario_Old = 0, valor_unitario_new = 0, valor_ipi_Old = 0, valor_ipi_New = 0,
           desconto_Old = 0, desconto_New = 0, valorDescontoOld = 0, valorDescontoNew = 0, qtde_caixas_Old = 0,
           qtde_caixas_New = 0, qtd_compra_old = 0, qtd_compra_new = 0, qtd_estoque_old = 0, qtd_estoque_new = 0, Qtde_Conv = 0,
           Qtde_Old = 0;
    QString UNIDADE_MEDIDA_OLD;
    double base_Old = 0, base_New = 0, aliq_Old = 0, aliq_New = 0, aliq_red_Old = 0, aliq_red_New = 0, base_pis_cofins_old = 0,
           base_pis_cofins_new = 0, base_iss_old = 0, base_iss_new = 0, aliq_iss_old = 0, aliq_iss_new = 0, aliq_pis_old = 0,
           aliq_pis_new = 0, aliq_cofins_old = 0, aliq_cofins_new = 0, aliq_IPI_Old = 0, aliq_IPI_New = 0, base_ipi_old = 0,
           base_ipi_New = 0, valor_icms_old = 0, valor_icms_new = 0, aliq_Desoneracao_Old = 0, aliq_Desoneracao_New = 0,
           Base_Calculo_Cofins_old = 0, Base_Calculo_Cofins_new = 0, Valor_Icms_Destacado_Nfe_Old = 0,
           Valor_Icms_Destacado_Nfe_New = 0, aliq_estado_origem_old = 0, aliq_estado_origem_new = 0, aliq_icms_interno_old = 0,
           aliq_icms_interno_new = 0;
    QString sit_trib_Old, sit_trib_New, sitTribIPIOld, sitTribIPINew, sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
    double Cfop_Old = 0, CFOP_new = 0, ValorUnitarioAntigo = 0;
    double valorBaseCiapOld = 0, valorBaseCiapNew = 0;
    QString codBemOld, codBemNew;
    double old_total_item = 0, new_total_item = 0, ValorAntigo = 0;
    vcl::TDataSetNotifyEvent eventoBefore, eventoAfter;
    int V_CodigoTipoTributacao = 0, V_Diferimento = 0, V_CodigoTipoReducao = 0;
    QString V_Codigo_TipoTributacao, V_CodigoSituacaoTributaria;
    double V_Valor_ICMS = 0, V_Valor_Desonerado = 0;
    bool executaVerificaSituacao = false, vCalculaQtdeEstoque = true, validaBaseCiap = false, vHabilitaCheck = false;
    double qtde_objeto = 0;
    bool Novo = false;
    int plano_contas_unificado = 0;
    bool vImpostoEntradaAutomatico = false;
    bool EmExibicao = false;   // while FormShow runs
    double vDataImpostoEntradaAutomatico = 0;

    // ---- frame: handlers
    void FormCreate(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_SairClick(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void PageControl1Change(vcl::TObject* Sender);
    // Height by the visible lower tabs, then back onto the screen.
    void AjustaForm();
    void WMMove();
    // The screen size the window keeps to (the desktop unless set).
    std::function<QSize()> TamanhoTela;
    void FormShow(vcl::TObject* Sender);
    void posicionaPaineisCodigo();
    void travaColunasLoteValidade(bool trava);
    // The "Patrimônio" tab by the category's asset operation (A, T, R).
    void ConfiguraPatrimonio();
    // Upd_LoteValidade's modify: every column, or the validity date alone.
    void MontaAlteracaoLoteValidade(bool soValidade);
    // Reopens a query by one parameter.
    static void Reabre(vcl::TQuery* q, const QString& parametro, double valor);

    // ---- values and totals
    // VALOR_UNITARIO_ITEM from the goods value while it is still empty.
    void Valor_Unitario_Item(vcl::TObject* Sender);
    // VALOR_MERCADORIA from quantity, unit value and discount.
    void Valor_Total_Item(vcl::TObject* Sender);
    // VALOR_TOTAL and the item's total history.
    void Valor_Total(vcl::TObject* Sender);
    // Even rounding (halves to the even integer); every caller passes 2.
    static double RedondaValores(int Casas, double Vr);
    bool MaterialFamiliaCombustivel();

    // ---- routines of the tax, cost and lower-tab areas the frame and show call
    // (each changes nothing until its area is built)
    void configuraIcmsDestacadoNfe(int tipoTributacao);
    void dbCheckImprimeObsLivrosClick(vcl::TObject* Sender);
    void habilitaObsLivros(bool habilita);
    void TabSheet2Show(vcl::TObject* Sender);
    void verificaAplicacaoDireta();
    void cbGerarCIAPClick(vcl::TObject* Sender);
    void chkLiberadoICMSClick(vcl::TObject* Sender);
    void CKLIBERABASEDIFClick(vcl::TObject* Sender);
    void TotalizaRetencaoPrevidencia();
    void verificaImpostoEntradaAutomatico();
    void atualizaIcmsDestacadoNfe();
    void chkPossuiContribuicaoClick(vcl::TObject* Sender);
    void HabilitaCamposDesoneracao(vcl::TDBEdit* aliquota, vcl::TDBEdit* valor, vcl::TDBCheckBox* libera, double regimeEspecial);
    void AtualizaDiferencialAliquota();
    void MarcaCreditoDifal();

    // ---- financial distribution
    // What the distribution reads of the detail screen, handed over with Contexto.
    struct TNotaDistribuicao {
        std::function<void()> BeforePostItemEntrada;
        std::function<QString(double almoxarifado, double empresa, double material)> ValidaAlmoxarifado;
        std::function<int()> Referenciada;
    } Distribuicao;
    vcl::TUpdateSQL* UPD_Objeto_Custo_Empenho = nullptr;
    vcl::TDataSource *DS_Objeto_Custo_Empenho = nullptr, *DS_Total_Custo = nullptr;
    // The item's distributed and pending values (parameters valor_desconto, MATERIAL, NOTA_ENTRADA).
    vcl::TQuery* Q_Total_Custo = nullptr;
    // The trip expenses of the current line; the service orders the note's purchase orders name.
    vcl::TQuery *Q_Viagem_Despesa = nullptr, *Q_VerificaOrdemServicoIndustrial = nullptr;
    vcl::TSpeedButton *b_add_obj_custo_empenho = nullptr, *b_modify_obj_custo_empenho = nullptr;
    vcl::TMenuItem* Despesa1 = nullptr;
    vcl::TEdit* Edit2 = nullptr;   // the prorating table
    vcl::TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
    vcl::TLabel* Label29 = nullptr;
    // Builds the tab's controls and datasets (once, from the constructor).
    void CriaDistribuicao();
    // Posts the item with its own before-post handler parked, after the
    // detail screen's item checks; the handler and edit mode come back on every path.
    void GravaIntermediaria(bool editaAntes);
    void Q_Objeto_Custo_EmpenhoBeforeOpen(vcl::TDataSet* DataSet);
    void Q_Objeto_Custo_EmpenhoAfterOpen(vcl::TDataSet* DataSet);
    void Q_Objeto_Custo_EmpenhoAfterScroll(vcl::TDataSet* DataSet);
    void Q_Objeto_Custo_EmpenhoAfterInsert(vcl::TDataSet* DataSet);
    void Q_Objeto_Custo_EmpenhoBeforePost(vcl::TDataSet* DataSet);
    void Q_Objeto_Custo_EmpenhoBeforeDelete(vcl::TDataSet* DataSet);
    void Q_Total_CustoBeforeOpen(vcl::TDataSet* DataSet);
    void Q_Total_CustoAfterOpen(vcl::TDataSet* DataSet);
    void ReabreTotalCusto();
    void b_add_obj_custo_empenhoClick(vcl::TObject* Sender);
    void b_modify_obj_custo_empenhoClick(vcl::TObject* Sender);
    void b_exc_obj_custo_empenhoClick(vcl::TObject* Sender);
    void cxGridDistribuicaoDBTableView1DblClick(vcl::TObject* Sender);
    void Despesa1Click(vcl::TObject* Sender);
    void SpeedButton1Click(vcl::TObject* Sender);
    void Edit2Exit(vcl::TObject* Sender);
    void Edit2KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void SpeedButton2Click(vcl::TObject* Sender);
    // Saves the item and lets the database rebuild its distribution.
    void AtualizarDistribuicaoFinanceira();
    // ---- material and supplier code, quantities, discounts and freight
    // The units the material converts into (parameter material), the purchase unit combo's list.
    vcl::TQuery* Q_Unidade = nullptr;
    vcl::TDataSource* DS_Unidade = nullptr;
    // The entity of the note's party, for the incoming-tax rules.
    double vIdEntidadeParte = 0;
    void CriaMaterialQuantidades();
    void AbreUnidades();
    void DBEdit1Exit(vcl::TObject* Sender);
    void DBEdit1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_fornecedorClick(vcl::TObject* Sender);
    void Edit1Exit(vcl::TObject* Sender);
    // SITUACAO of the material ("B" blocked, "D" not), empty when it does not exist.
    QString buscaSituacaoMaterial(double codigoMaterial);
    void DBEdit19Enter(vcl::TObject* Sender);
    void DBEdit19Exit(vcl::TObject* Sender);
    void DBEdit13Enter(vcl::TObject* Sender);
    void DBEdit13Exit(vcl::TObject* Sender);
    void DBLookupComboBox1KeyUp(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit3Enter(vcl::TObject* Sender);
    void DBEdit3Exit(vcl::TObject* Sender);
    void DBEdit14Enter(vcl::TObject* Sender);
    void DBEdit14Exit(vcl::TObject* Sender);
    void DBEdit12Enter(vcl::TObject* Sender);
    void DBEdit12Exit(vcl::TObject* Sender);
    void DBEdit17Enter(vcl::TObject* Sender);
    void DBEdit17Exit(vcl::TObject* Sender);
    void DBEdit46Enter(vcl::TObject* Sender);
    void DBEdit46Exit(vcl::TObject* Sender);
    void cbNaoConsideraDescontoClick(vcl::TObject* Sender);
    // The report lock of the purchase quantity, unit value and goods value.
    void verificaBoletimNotaEntrada();
    // Unticks (or, unticked, re-runs) the six tax release boxes, and the relief box too when asked.
    void LiberaCaixasImpostos(bool desoneracao);
    // The recomputation every value exit ends with; `mudou` frees the bases.
    void RecalculaPorValor(bool mudou);
    bool EditavelValor(vcl::TDBEdit* e) const;

    // ---- direct application and warehouse
    // The note's physical receptions by the warehouse of its stored items.
    vcl::TQuery* Q_ValidaNotaAlmoxarifado = nullptr;
    void CriaAplicacaoAlmoxarifado();
    // An approved order item of the material delivered on the note.
    bool existeOrdemCompraEntregue(double codigoMaterial, double sequencialNotaEntrada);
    void cbTipoAplicacaoClick(vcl::TObject* Sender);
    void b_almoxarifadoClick(vcl::TObject* Sender);
    void DBEdit11KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit11Exit(vcl::TObject* Sender);
    // The item's warehouse must be the physical reception's; else an error and an abort.
    bool ValidaNotaAlmoxarifado();

    // ---- ICMS, ICMS-ST, IPI, PIS/COFINS and ISS fields
    vcl::TDBEdit* Edt_ValorIcmsDestacadoNfe = nullptr;   // VALOR_ICMS_DESTACADO_NFE
    // The supplier note's own ICMS printed in the remarks of the fiscal books.
    vcl::TDBEdit *DBEditCSTOBS = nullptr, *DBEditObsAliq = nullptr, *DBEditObsAliqRed = nullptr, *DBEditObsBase = nullptr,
                 *DBEditObsValor = nullptr;
    vcl::TSpeedButton* b_cst_obsicms = nullptr;
    vcl::TLabel* lblDescCstObsIcms = nullptr;   // DESC_CST_OBS_ICMS
    vcl::TDBEdit *DBEdit48 = nullptr, *DBEdit49 = nullptr, *DBEdit50 = nullptr, *DBEdit53 = nullptr, *DBEdit54 = nullptr,
                 *DBEdit58 = nullptr, *DBEdit59 = nullptr;
    vcl::TSpeedButton *b_base_credito = nullptr, *b_tipo_credito = nullptr;
    void CriaCamposImpostos();
    void DBEdit4Enter(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void DBEdit16Enter(vcl::TObject* Sender);
    void DBEdit16Exit(vcl::TObject* Sender);
    void DBEdit43Enter(vcl::TObject* Sender);
    void DBEdit43Exit(vcl::TObject* Sender);
    void DBEdit44Enter(vcl::TObject* Sender);
    void DBEdit44Exit(vcl::TObject* Sender);
    void DBEdit44Change(vcl::TObject* Sender);
    void Edt_ValorIcmsDestacadoNfeEnter(vcl::TObject* Sender);
    void Edt_ValorIcmsDestacadoNfeExit(vcl::TObject* Sender);
    void DBEdit5Enter(vcl::TObject* Sender);
    void DBEdit5Exit(vcl::TObject* Sender);
    void DBEdit47Enter(vcl::TObject* Sender);
    void DBEdit47Exit(vcl::TObject* Sender);
    void DBEdit15Enter(vcl::TObject* Sender);
    void DBEdit15Exit(vcl::TObject* Sender);
    void b_cst_obsicmsClick(vcl::TObject* Sender);
    void DBEditCSTOBSExit(vcl::TObject* Sender);
    void DBEditCSTOBSKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    // The exit of both ST value edits: formats 1 and 2 copy the retained value.
    void DbEdtValorSAproveitamentoICMSSTExit(vcl::TObject* Sender);
    void DBLCBFormatoICMSSTCloseUp(vcl::TObject* Sender);
    void b_base_creditoClick(vcl::TObject* Sender);
    void DBEdit49Exit(vcl::TObject* Sender);
    void DBEdit49KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_tipo_creditoClick(vcl::TObject* Sender);
    void DBEdit50Exit(vcl::TObject* Sender);
    void DBEdit50KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit52Enter(vcl::TObject* Sender);
    void DBEdit52Exit(vcl::TObject* Sender);
    void Edt_BaseCalculoCofinsEnter(vcl::TObject* Sender);
    void Edt_BaseCalculoCofinsExit(vcl::TObject* Sender);
    void DBEdit53Enter(vcl::TObject* Sender);
    void DBEdit53Exit(vcl::TObject* Sender);
    void DBEdit54Enter(vcl::TObject* Sender);
    void DBEdit54Exit(vcl::TObject* Sender);
    void DBEdit58Enter(vcl::TObject* Sender);
    void DBEdit58Exit(vcl::TObject* Sender);
    void DBEdit59Enter(vcl::TObject* Sender);
    void DBEdit59Exit(vcl::TObject* Sender);
    // The PIS (3) or COFINS (4) stock-credit rate of the item as a fraction,
    // the presumed credit applied; a failed read counts as 0.
    double BuscaAliquotaPisCofins(vcl::TDataSet* QueryItem, int Imposto);
    double BuscaAliquotaObservacaoImposto(int imposto, double cfop, double empresa);
    // Withdraws the releases (unticks a ticked box, re-runs an unticked one).
    void RetiraLiberacoes(std::initializer_list<vcl::TDBCheckBox*> caixas);
    // verifica_situacao with the item's three CSTs and only the given flags.
    void RecalculaImpostos(std::initializer_list<std::pair<TAtualiza, bool>> flags);
    bool atualizandoIcmsDestacado = false;   // the recomputation changing the ICMS value again
    int nivelVerificaSituacao = 0;           // verifica_situacao at work (nested calls counted)
    bool pisCofinsPendente = false;          // it moved the ICMS value: PIS/COFINS to recompute after it

    // ---- automatic incoming-tax rules
    void bloqueiaCamposImpostoEntrada();
    void limpaCamposImpostoEntrada();
    void corCamposImpostoEntrada(vcl::TColor cor);
    // The rules of the material's exit; false when one was missing (the exit stops there).
    bool AplicaRegrasImpostoEntrada();

    // ---- ICMS relief and DIFAL
    // The relief look-ups: a benefit row of the company for the CST, the
    // category's adjustment code for the state (empty when none), the
    // company's demand of the fiscal benefit (0 without a row).
    bool PossuiBeneficioIcms(const QString& cst, double empresa);
    QString BuscaCodigoAjusteDesoneracao(const QString& uf, double categoria, QString& codigo);
    int ExigeBeneficioFiscalIcms(double empresa);
    void Edt_AliquotaDesoneracaoEnter(vcl::TObject* Sender);
    void Edt_AliquotaDesoneracaoExit(vcl::TObject* Sender);
    // The group "Diferencial de Alíquota" (the purchase DIFAL) and the split
    // between the states on the tab "DIFAL".
    vcl::TGroupBox* gbDiferencialAliquota = nullptr;
    vcl::TDBEdit *edtDifaBaseIcmsDestino = nullptr, *edtDifaAliquotaIcmsDestino = nullptr, *edtDifaPercentualPartilha = nullptr,
                 *edtDifaAliquotaReducaoDestino = nullptr, *edtDifaAliquotaInterestadual = nullptr, *edtDifaValorIcmsInicio = nullptr,
                 *edtDifaValorIcmsDestino = nullptr, *edtDifaPercentualPobreza = nullptr, *edtDifaValorCombatePobreza = nullptr;
    vcl::TButton* btnCalculoDifal = nullptr;
    void CriaDifal();
    // The purchase DIFAL; with `manterForma` the form stored on the item is used as it is.
    void CalculaDifalItemForma(bool manterForma);
    // The DIFAL form of the item: the stored one, or the rules' (written back unless `grava` is false).
    QString FormaDifalItem(bool manterForma, bool grava);
    // True while the note is closed or the item row is not being edited.
    bool DifalBloqueado();
    bool MarcaAutoNotaEntradaDifal(double empresa);
    void CalculaDifalPartilha();
    void Edt_AliquotaEstadoOrigemEnter(vcl::TObject* Sender);
    void Edt_AliquotaEstadoOrigemExit(vcl::TObject* Sender);
    void DBEdit37Enter(vcl::TObject* Sender);
    void DBEdit37Exit(vcl::TObject* Sender);
    void DBEditBASEDIFERENCIALExit(vcl::TObject* Sender);
    void DBEdit45Exit(vcl::TObject* Sender);
    void cbxDifAliquotaClick(vcl::TObject* Sender);
    void edtIcmsDiferidoExit(vcl::TObject* Sender);
    void tbDifalShow(vcl::TObject* Sender);
    void btnCalculoDifalClick(vcl::TObject* Sender);
    void edtDifaValorCombatePobrezaExit(vcl::TObject* Sender);
    // ---- fixed assets, CIAP instalments and validity batches
    // The "Patrimônio" tab's data edits, their searches and descriptions.
    vcl::TDBEdit* DBEdit22 = nullptr;   // ID_CATEGORIA_BEM
    vcl::TDBEdit* DBEdit25 = nullptr;   // CODIGO_MARCA_BEM
    vcl::TDBEdit* DBEdit24 = nullptr;   // CODIGO_MODELO_BEM
    vcl::TDBEdit* DBEdit30 = nullptr;   // VALOR_BASE_DEPRECIACAO_BEM
    vcl::TDBEdit* DBEdit28 = nullptr;   // ID_LOCAL_BEM
    vcl::TDBEdit* DBEdit33 = nullptr;   // RESPONSAVEL_BEM
    vcl::TDBEdit* DBEdit35 = nullptr;   // CODIGO_AGREGADO
    vcl::TSpeedButton *SpeedButton3 = nullptr, *B_Marca = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr,
                      *SpeedButton6 = nullptr, *SpeedButton9 = nullptr;
    vcl::TDBText* DBText19 = nullptr;   // VALOR_BASE_DEPRECIACAO_BEM
    vcl::TDBText *txtCategoriaBem = nullptr, *txtMarcaBem = nullptr, *txtModeloBem = nullptr, *txtObjetoCustoBem = nullptr,
                 *txtLocalBem = nullptr, *txtAgregado = nullptr;
    vcl::TDBMemo* DBMemo2 = nullptr;   // COMPLEMENTO_BEM
    vcl::TDBMemo* DBMemo3 = nullptr;   // OBSERVACAO_LOCAL_BEM
    // Serial and plate numbers of the item's units.
    vcl::TDBGrid* dbgSeriePlaca = nullptr;
    vcl::TDataSource* DS_SeriePlaca = nullptr;
    vcl::TUpdateSQL* UPD_SeriePlaca = nullptr;
    // The location history: cost objects and how many units stand at each.
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    vcl::TcxGridColumn *cxGrid1DBTableView1CODIGO_OBJETO_CUSTO = nullptr, *cxGrid1DBTableView1DESCRICAO = nullptr,
                       *cxGrid1DBTableView1QUANTIDADE = nullptr;
    vcl::TDataSource* DS_Localizacao_Bem = nullptr;
    vcl::TUpdateSQL* Upd_Localizacao_Bem = nullptr;
    vcl::TSpeedButton *b_AdicionaHistorico = nullptr, *b_ExcluiHistorico = nullptr;
    // CIAP: the credit per unit, the instalments and their grid.
    vcl::TDBEdit* DBValorCredito = nullptr;         // VALOR_BASE_CIAP_BEM
    vcl::TDBComboBox* cbNumeroParcela = nullptr;    // NUMERO_PARCELA_CIAP_BEM
    vcl::TDBEdit* dbeValorOriginalCiap = nullptr;   // VALOR_ORIGINAL_CIAP_BEM
    vcl::TEdit* edtValorParcela = nullptr;          // the value of one instalment (not bound)
    vcl::TLabel *lblValorCredito = nullptr, *lblNumeroParcela = nullptr, *lblValorOriginalCiap = nullptr, *lblValorParcela = nullptr;
    vcl::TButton* bGerarParcelas = nullptr;
    vcl::TcxGrid* cxgCiap = nullptr;
    vcl::TcxGridDBTableView* cxgCiapDBTv1 = nullptr;
    vcl::TcxGridColumn* cxgCiapDBTv1VALOR = nullptr;
    vcl::TDataSource* DS_CiapBem = nullptr;
    vcl::TUpdateSQL* upd_CiapBem = nullptr;
    // The batches' popup and total.
    vcl::TPopupMenu* PopupMenu3 = nullptr;
    vcl::TMenuItem *Adiciona2 = nullptr, *Exclui2 = nullptr;
    vcl::TDataSource* DS_TotalLote = nullptr;
    vcl::TDBText *DBTextTotalLote = nullptr, *DBTextUnidadeLote = nullptr;
    // Builds the three areas' controls and datasets (once, from the constructor).
    void CriaPatrimonioLote();
    void CriaLoteValidade();
    // The ID_BEM of the company's asset of that code, 0 when there is none.
    double buscaIdBem(double codigoBem, double codigoEmpresa);
    // Stores the item with its post events parked (after the CIAP unit-value check).
    void gravaItemPatrimonio();
    void DBEdit34Enter(vcl::TObject* Sender);
    void DBEdit34Exit(vcl::TObject* Sender);
    void SpeedButton8Click(vcl::TObject* Sender);
    void DBEdit29Exit(vcl::TObject* Sender);
    void SpeedButton7Click(vcl::TObject* Sender);
    void DBEdit23Exit(vcl::TObject* Sender);
    void SpeedButton5Click(vcl::TObject* Sender);
    void DBEdit28Exit(vcl::TObject* Sender);
    void SpeedButton6Click(vcl::TObject* Sender);
    void SpeedButton3Click(vcl::TObject* Sender);
    void DBEdit22Exit(vcl::TObject* Sender);
    void B_MarcaClick(vcl::TObject* Sender);
    void DBEdit25Exit(vcl::TObject* Sender);
    void SpeedButton4Click(vcl::TObject* Sender);
    void DBEdit24Exit(vcl::TObject* Sender);
    void SpeedButton9Click(vcl::TObject* Sender);
    void DBEdit35Exit(vcl::TObject* Sender);
    // F3 in a code edit of the tab clicks its search button.
    void PatrimonioKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBEdit31Exit(vcl::TObject* Sender);
    void TabSheet1Enter(vcl::TObject* Sender);
    void pcPatrimonioChange(vcl::TObject* Sender);
    void Q_SeriePlacaBeforeInsert(vcl::TDataSet* DataSet);
    void Q_SeriePlacaBeforeDelete(vcl::TDataSet* DataSet);
    void Q_SeriePlacaBeforePost(vcl::TDataSet* DataSet);
    void Q_SeriePlacaAfterPost(vcl::TDataSet* DataSet);
    void b_AdicionaHistoricoClick(vcl::TObject* Sender);
    void b_ExcluiHistoricoClick(vcl::TObject* Sender);
    void Q_Localizacao_BemAfterInsert(vcl::TDataSet* DataSet);
    void Q_Localizacao_BemAfterPost(vcl::TDataSet* DataSet);
    void Q_Localizacao_BemAfterDelete(vcl::TDataSet* DataSet);
    void cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesValidate(vcl::TObject* Sender, vcl::Variant& DisplayValue,
                                                                  QString& ErrorText, bool& Error);
    // The location total's footer: kept in qtde_objeto, checked against the purchase quantity.
    void cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(vcl::TcxDataSummaryItem* Sender,
                                                                                            const vcl::Variant& AValue,
                                                                                            bool AIsFooter, QString& AText);
    void DBValorCreditoEnter(vcl::TObject* Sender);
    void DBValorCreditoExit(vcl::TObject* Sender);
    void cbNumeroParcelaChange(vcl::TObject* Sender);
    void cbNumeroParcelaExit(vcl::TObject* Sender);
    void bGerarParcelasClick(vcl::TObject* Sender);
    void Q_CiapBemBeforeOpen(vcl::TDataSet* DataSet);
    void Q_CiapBemAfterPost(vcl::TDataSet* DataSet);
    // The instalment value the edit holds (shown with 3 decimals).
    double ValorParcela() const { return valorParcela_; }
    void SetValorParcela(double v);
    void edtValorParcelaExit(vcl::TObject* Sender);
    void b_AdicionaLoteClick(vcl::TObject* Sender);
    void b_ModificaLoteClick(vcl::TObject* Sender);
    void b_ExcluiLoteClick(vcl::TObject* Sender);
    void Adiciona2Click(vcl::TObject* Sender);
    void Exclui2Click(vcl::TObject* Sender);
    void Q_LoteValidadeBeforeInsert(vcl::TDataSet* DataSet);
    void Q_LoteValidadeBeforePost(vcl::TDataSet* DataSet);
    void Q_LoteValidadeAfterPost(vcl::TDataSet* DataSet);
    void Q_LoteValidadeAfterDelete(vcl::TDataSet* DataSet);
    void Q_LoteValidadeAfterOpen(vcl::TDataSet* DataSet);
    void Q_TotalLoteAfterOpen(vcl::TDataSet* DataSet);
    void DBGrid2ColExit(vcl::TObject* Sender);
    // The pairs of the material's products with any product in its own unit of one per box.
    double contaProdutosUnidadeMaterial();
    // ---- social-security withholding, import data, trip expenses, processes and the remittance note
    // The withholding tab: the codes' panel, the totals' panel and the two pages' edits.
    vcl::TPanel *pnlPrevidencia = nullptr, *pnlTotalPrevidencia = nullptr;
    vcl::TDBEdit *edtTipoImposto = nullptr, *edtTipoServico = nullptr;   // CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_SERVICO
    vcl::TSpeedButton *btnTipoImposto = nullptr, *btnTipoServico = nullptr;
    vcl::TDBText *txtTipoImposto = nullptr, *txtTipoServico = nullptr;
    vcl::TDBEdit *edtPrevBaseCalculo = nullptr, *edtPrincipalAliq = nullptr, *edtPrincipalRetApurada = nullptr, *edtPrincipalSub = nullptr,
                 *edtPrincipalRetido = nullptr, *edtPrincipalTotal = nullptr, *edt15Anos = nullptr, *edt20anos = nullptr,
                 *edt25Anos = nullptr, *edtAliq15Anos = nullptr, *edtAliq20Anos = nullptr, *edtAliq25Anos = nullptr,
                 *edtAdicionalApurada = nullptr, *edtValorProcessoAdicional = nullptr, *edtAdicionalTotal = nullptr,
                 *edtTotalGeralPrevidencia = nullptr;
    // KALDO_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA.
    vcl::TStoredProc* strprcdCalculaPrevidencia = nullptr;
    // Builds the withholding and import tabs' controls and the additions (once, from the constructor).
    void CriaPrevidenciaImportacao();
    void CriaImportacao();
    void HabilitaPrevidencia(bool habilita);
    void CalculaRetencaoPrevidencia();
    // Saves the item, opens the processes of the withholding (0 principal,
    // 1 additional) and writes their total into the field.
    void AbreProcessosRetencao(int tipo, const QString& campo, double empresa, double item);
    void btnTipoImpostoClick(vcl::TObject* Sender);
    void edtTipoImpostoExit(vcl::TObject* Sender);
    void edtTipoImpostoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void btnTipoServicoClick(vcl::TObject* Sender);
    void edtTipoServicoExit(vcl::TObject* Sender);
    void edtTipoServicoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void edtPrevBaseCalculoExit(vcl::TObject* Sender);
    void edtPrincipalAliqExit(vcl::TObject* Sender);
    void edtPrincipalRetApuradaExit(vcl::TObject* Sender);
    void edtAdicionalApuradaExit(vcl::TObject* Sender);
    void chkLiberaRetencaoPrincipalClick(vcl::TObject* Sender);
    void chkLiberaRetencaoAdicionalClick(vcl::TObject* Sender);
    void lblPrevProcessoPrincipalClick(vcl::TObject* Sender);
    void lblPrevProcessoAdicionalClick(vcl::TObject* Sender);
    void tbPrevidenciaShow(vcl::TObject* Sender);
    // The import tab (DBEdit66 and DBEdtExportador are edtUF_DESEMBARACO and
    // edtCODIGO_FORNECEDOR_EXPORTADOR).
    vcl::TDBEdit *DBEdit66 = nullptr, *DBEdtExportador = nullptr, *edtNUMERO_ACDRAW = nullptr, *edtVALOR_IMPOSTO_IMPORTACAO = nullptr;
    vcl::TSpeedButton *B_UF_Desembaracao = nullptr, *B_exportador = nullptr;
    vcl::TDBText *DBTxtUFDesembaraco = nullptr, *DBTxtEsportador = nullptr;   // UF_DESEMBARACO_DESCRICAO, RAZAO_FORNECEDOR_EXPORTADOR
    // The item's additions (parameter sequencial_item_entrada), written by the addition dialog.
    vcl::TQuery* Q_Adicao = nullptr;
    vcl::TUpdateSQL* Upd_Adiciao = nullptr;
    vcl::TDataSource* DS_Adicao = nullptr;
    vcl::TcxGrid* cxGrid2 = nullptr;
    vcl::TcxGridDBTableView* cxGrid2DBTableView1 = nullptr;
    vcl::TSpeedButton *SpeedButton12 = nullptr, *SpeedButton13 = nullptr, *SpeedButton14 = nullptr;
    vcl::TPopupMenu* PopupMenuAdicao = nullptr;
    vcl::TMenuItem *Adiciona4 = nullptr, *Modifica4 = nullptr, *Exclui4 = nullptr;
    void B_UF_DesembaracaoClick(vcl::TObject* Sender);
    void DBEdit66Exit(vcl::TObject* Sender);
    void DBEdit66KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void B_exportadorClick(vcl::TObject* Sender);
    void DBEdtExportadorExit(vcl::TObject* Sender);
    void DBEdtExportadorKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_IntermediadorClick(vcl::TObject* Sender);
    void DBIntermediadorExit(vcl::TObject* Sender);
    void DBIntermediadorKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void rgTipoIntermediadorClick(vcl::TObject* Sender);
    void rgViaTransporteIntermediadorClick(vcl::TObject* Sender);
    // The two radio groups from the item's fields (their indices are the values less 1).
    void SincronizaRadiosImportacao();
    bool sincronizandoRadios = false;
    void SpeedButton12Click(vcl::TObject* Sender);
    void SpeedButton13Click(vcl::TObject* Sender);
    void SpeedButton14Click(vcl::TObject* Sender);
    void Adiciona4Click(vcl::TObject* Sender);
    void Modifica4Click(vcl::TObject* Sender);
    void Exclui4Click(vcl::TObject* Sender);
    void cxGrid2DBTableView1DblClick(vcl::TObject* Sender);
    void Q_AdicaoAfterOpen(vcl::TDataSet* DataSet);
    void Q_AdicaoAfterInsert(vcl::TDataSet* DataSet);
    void Q_AdicaoBeforePost(vcl::TDataSet* DataSet);
    void AbreAdicoes();
    // "Despesa", the remittance note and the tax tabs' focus.
    void btnDespesaClick(vcl::TObject* Sender);
    void btnNotaRemessaClick(vcl::TObject* Sender);
    void edtNotaRemessaExit(vcl::TObject* Sender);
    void edtNotaRemessaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void PageControl4Change(vcl::TObject* Sender);

    // ---- second reading
    vcl::TDBEdit* DBEdit55 = nullptr;   // CREDITO_PRESUMIDO_PIS_COFINS, the presumed credit % of the PIS/COFINS tab

    // ---- control factories of the editor's areas: on the item's data source
    vcl::TLabel* NovoRotulo(vcl::TWinControl* pai, const char* texto, int x, int y);
    vcl::TDBEdit* NovaEdicao(vcl::TWinControl* pai, const char* nome, const char* campo, const vcl::TBounds& r);
    vcl::TDBText* NovoTexto(vcl::TWinControl* pai, const char* nome, const char* campo, const vcl::TBounds& r);
    vcl::TSpeedButton* NovaBusca(vcl::TWinControl* pai, const char* nome, int x, int y);
    // The global search over `sql` (word search, result column `resultado`) from the edit `foco`: the choice
    // written into the item's `campo` (the item put in edit) and true; false when nothing was chosen.
    bool EscolheNaPesquisa(vcl::TWinControl* foco, const char* sql, int resultado, const char* campo);

private:
    double valorParcela_ = 0;
    bool marcandoColunaLote_ = false;   // a refused batch post selecting its column
    double quantidadeCusto_ = 0;
    QObject* vigiaMovimento_ = nullptr;
    // The last screen size WMMove and AjustaForm kept to.
    QSize Tela() const;
    // Runs the step and swallows a refused focus (a hidden or disabled control).
    static void Foca(vcl::TWinControl* c);
};

extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

// The type of a withholding's processes: "P" for 0 (principal), "A" for 1 (additional).
QString TipoRetencaoProcesso(int tipo);

// The first-version XML import's unit cost of the editor's item: the chain
// valued on gross goods values, then its asset's depreciation base.
void AtualizaCustoUnitarioItem(TF_Nota_Entrada_Detalhe_Item_Novo* editor);
// x cut (not rounded) to 2 decimals.
double TruncaDuasCasas(double x);
// The asset's depreciation base: the unit cost less the CIAP base, when it is
// empty or a value it depends on changed (asset control only).
void AtualizaBaseDepreciacaoItem(TF_Nota_Entrada_Detalhe_Item_Novo* editor);
// The first-version import's DIFAL refresh of the editor's item: the form is
// looked up for each item, never kept from the row.
void CalculaDifalItemAnterior(TF_Nota_Entrada_Detalhe_Item_Novo* editor);

} // namespace kaldo
