// TF_Titulo_Pagar_Detalhe_Modalidade: one payment of a payable title
// ("Modalidade de Pagamento"), edited on the page of its paying bank. It edits
// the title's payment query (Q_Titulo_Modalidade of the title's payments,
// payables/modality) as its MainTable and never opens a row of its own; every
// data control but two is bound to that query's DS_Titulo_Modalidade, the
// Santander remark and the Pagfor DOC purpose to the browse's DS_TituloPagar.
//
// One page per paying bank (1, 33, 41, 237 in two layouts, 341, 356, 399,
// 409, 422, 637, 745, 756); only the row's bank's page is visible. Each page
// has its form-of-posting selector and its sub-pages (credit, settlement,
// tax, vehicle tax, bills with barcode, PIX); the set-up per bank and form of
// posting is redone on every show, page change and selector change.
#pragma once

#include "forms/base/C_DetailGrid2.h"
#include "payables/banks/U_CodigoBarraFEBRABAN.h"

#include <map>
#include <vector>

namespace vcl {
class TComDataPacket;
class TComLed;
class TComPort;
class TCustomEdit;
class TDataSet;
class TDataSource;
class TDBCheckBox;
class TDBComboBox;
class TDBCtrlGrid;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
class TEdit;
class TLabel;
class TMemTable;
class TPageControl;
class TPanel;
class TQuery;
class TRadioGroup;
class TSpeedButton;
class TTabSheet;
class TUpdateSQL;
class TcxDBCheckBox;
class TcxDBRadioGroup;
class TWinControl;
}

namespace kaldo {

class TF_Titulo_Pagar_Detalhe;

// The tax-page panel families, one set per page that has them (suffixes BB,
// Santander, Itau, Real, Unb, Bradesco); a family a page lacks stays null.
struct TPaineisTributo {
    vcl::TPanel* pnlDataExercicio = nullptr;
    vcl::TLabel* lblExercicio = nullptr;
    vcl::TPanel* pnlParcelaTributo = nullptr;
    vcl::TPanel* pnlReceitaTributo = nullptr;
    vcl::TPanel* pnlValorOutrasEntidades = nullptr;
    vcl::TPanel* pnlIeTributo = nullptr;
    vcl::TPanel* pnlDividaAtivaTributo = nullptr;
    vcl::TPanel* pnlTipoServicoTributo = nullptr;
    vcl::TPanel* pnlFGTS = nullptr;
    vcl::TPanel* pnlHonorario = nullptr;
    vcl::TPanel* pnlCodigoPagamento = nullptr;
    vcl::TPanel* pnlNumReferencia = nullptr;
    vcl::TLabel* lblReferenciaTributo = nullptr;
    vcl::TDBEdit* dbeReferenciaTributo = nullptr;
};

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    VCL_CLASS(TF_Titulo_Pagar_Detalhe_Modalidade, TF_DetailGrid2)
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(vcl::TComponent* owner);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    // ---- toolbar and the paying bank
    vcl::TSpeedButton* B_AtualizaCadForn = nullptr;
    vcl::TSpeedButton* B_Leitor = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;
    vcl::TDBText* DBText2 = nullptr;
    vcl::TSpeedButton* SpeedButton6 = nullptr;
    vcl::TSpeedButton* SpeedButton7 = nullptr;

    // ---- the bank pages
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabBrasil = nullptr;
    vcl::TTabSheet* TabSantander = nullptr;
    vcl::TTabSheet* tabBanrisul = nullptr;
    vcl::TTabSheet* TabBradesco = nullptr;
    vcl::TTabSheet* TabBradescoCNAB240 = nullptr;
    vcl::TTabSheet* TabItau = nullptr;
    vcl::TTabSheet* TabReal = nullptr;
    vcl::TTabSheet* TabHSBC = nullptr;
    vcl::TTabSheet* TabUnibanco = nullptr;
    vcl::TTabSheet* tabSafra = nullptr;
    vcl::TTabSheet* tabSofisa = nullptr;
    vcl::TTabSheet* TabCitibank = nullptr;
    vcl::TTabSheet* TbSSicoob = nullptr;

    // ---- Banco do Brasil
    vcl::TDBComboBox* dbFormaLancamento = nullptr;
    vcl::TPageControl* pgFormaLancBB = nullptr;
    vcl::TTabSheet* TabCreditoCCBB = nullptr;
    vcl::TTabSheet* TabDupBancariaBB = nullptr;
    vcl::TTabSheet* TabTributoBB = nullptr;
    vcl::TPanel* pnlFavorecidoBB = nullptr;
    vcl::TPanel* pnlDadosFavorecidoBB = nullptr;
    vcl::TcxDBRadioGroup* rgTipoPessoaBB = nullptr;
    vcl::TDBEdit* dbeCodBancoForn = nullptr;
    vcl::TSpeedButton* psqBancoBB1 = nullptr;
    vcl::TDBEdit* dbAgFornBB = nullptr;
    vcl::TDBEdit* dbDigAgFornBB = nullptr;
    vcl::TDBEdit* dbCcFornBB = nullptr;
    vcl::TDBEdit* dbDigCcFornBB = nullptr;
    vcl::TPanel* pnlTipoServPagBB = nullptr;
    vcl::TcxDBRadioGroup* rgTipoServicoBB = nullptr;
    vcl::TcxDBRadioGroup* rgCamaraCompensacaoBB = nullptr;
    vcl::TcxDBRadioGroup* rgTipoServicoDupBB = nullptr;
    vcl::TcxDBCheckBox* ckPagFGTSBB = nullptr;
    vcl::TEdit* edtCodBarBB = nullptr;
    vcl::TRadioGroup* rgTipoLayoutBB = nullptr;
    TPaineisTributo TributoBB;

    // ---- Santander
    vcl::TDBComboBox* dbFormaLancamentoSantander = nullptr;
    vcl::TPageControl* pgFormaLancSantander = nullptr;
    vcl::TTabSheet* TabCreditoCCSantander = nullptr;
    vcl::TTabSheet* TabDupBancariaSantander = nullptr;
    vcl::TTabSheet* TabTributoSantander = nullptr;
    vcl::TTabSheet* TabIpvaSantander = nullptr;
    vcl::TTabSheet* TabContasTributosComCodigoBarrasSantander = nullptr;
    vcl::TPanel* pnlFavorecidoSantander = nullptr;
    vcl::TPanel* pnlDadosFavorecidoSantander = nullptr;
    vcl::TDBEdit* dbeCodBancoFornSantander = nullptr;
    vcl::TSpeedButton* psqBancoSantander1 = nullptr;
    vcl::TPanel* pnlTipoContaSantander = nullptr;
    vcl::TPanel* pnlCamaraCompensacaoSantander = nullptr;
    vcl::TPanel* pnlTipoServicoSantander = nullptr;
    vcl::TPanel* pnlObservacao = nullptr;
    vcl::TDBEdit* edtObservacaoPagFor = nullptr;
    vcl::TEdit* edtCodBarSantander = nullptr;
    vcl::TRadioGroup* rgTipoLayoutSantander = nullptr;
    vcl::TRadioGroup* rgTipoLayoutSantanderCtaTriComCodigoBarra = nullptr;
    TPaineisTributo TributoSantander;

    // ---- Banrisul
    vcl::TDBLookupComboBox* cmbBanrisulModalidade = nullptr;
    vcl::TPageControl* pgcBanrisulTipoDocumentos = nullptr;
    vcl::TTabSheet* tabBanrisulContaCorrente = nullptr;
    vcl::TTabSheet* tabBanrisulTT = nullptr;
    vcl::TTabSheet* tabBanrisulContasTributosComCodigoBarras = nullptr;
    vcl::TTabSheet* tabBanrisulTributo = nullptr;
    vcl::TPanel* PnlBanrisulFavorecido = nullptr;
    vcl::TcxDBRadioGroup* rgpBanrisulCamaraCompensacao = nullptr;
    vcl::TPanel* pnlBanrisulPix = nullptr;   // key type, key and account type
    vcl::TcxDBRadioGroup* ckb_Banrisul_tipo_chave_pix = nullptr;
    vcl::TDBMemo* edt_Banrisul_chave_pix = nullptr;
    vcl::TcxDBCheckBox* cxDBCheckBox2 = nullptr;

    // ---- Bradesco, the Pagfor layout
    vcl::TDBComboBox* DBComboBox1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;
    vcl::TPageControl* PageControl2 = nullptr;
    vcl::TTabSheet* TabSheet_cc = nullptr;
    vcl::TTabSheet* TabSheet_doc = nullptr;
    vcl::TTabSheet* TabSheet_terceiro = nullptr;
    vcl::TTabSheet* TabSheet_ChequeOp = nullptr;
    vcl::TTabSheet* TabDDA = nullptr;
    vcl::TDBEdit* DBEdit19 = nullptr;
    vcl::TSpeedButton* SpeedButton29 = nullptr;
    vcl::TLabel* Label45 = nullptr;
    vcl::TDBRadioGroup* AdrockRadioGroup5 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TDBEdit* AdrockDBDateTimeEdit1 = nullptr;
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TDBRadioGroup* AdrockRadioGroup2 = nullptr;
    vcl::TDBRadioGroup* AdrockRadioGroup3 = nullptr;
    vcl::TDBRadioGroup* AdrockRadioGroup4 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TDBEdit* AdrockDBDateTimeEdit4 = nullptr;
    vcl::TDBEdit* edBanco = nullptr;
    vcl::TEdit* ed_Codigo_Barra = nullptr;
    vcl::TRadioGroup* rg_Linha_Barra = nullptr;
    vcl::TDBEdit* Edit1 = nullptr;
    vcl::TPanel* Panel14 = nullptr;

    // ---- Bradesco, the CNAB 240 layout
    vcl::TDBComboBox* DBCBFormaLancamentoBradesco = nullptr;
    vcl::TPageControl* pgFormaLancBradesco = nullptr;
    vcl::TTabSheet* TabCreditoCCBradesco = nullptr;
    vcl::TTabSheet* TabDupBancariaBradesco = nullptr;
    vcl::TTabSheet* TabTributoBradesco = nullptr;
    vcl::TTabSheet* TabIpvaBradeco = nullptr;
    vcl::TTabSheet* TabContasTributosComCodigoBarras = nullptr;
    vcl::TTabSheet* TabPix = nullptr;
    vcl::TPanel* pnlFavorecidoBradesco = nullptr;
    vcl::TPanel* pnlDadosFavorecidoBradesco = nullptr;
    vcl::TSpeedButton* psqBancoBradesco = nullptr;
    vcl::TcxDBRadioGroup* rgTipoServicoBradesco = nullptr;
    vcl::TcxDBRadioGroup* rgTipoServicoDupBradesco = nullptr;
    vcl::TcxDBRadioGroup* cxDBRG_tipo_chave_pix = nullptr;
    vcl::TDBMemo* DBM_chave_pix = nullptr;
    vcl::TDBMemo* DBM_pix_qrcode = nullptr;
    vcl::TcxDBRadioGroup* cxDBRG_tipo_do_pagamento = nullptr;
    vcl::TEdit* edtCodBarBradesco = nullptr;
    vcl::TRadioGroup* rgTipoLayoutBradesco = nullptr;
    vcl::TRadioGroup* rgTipoLayoutBradescoCtaTriComCodigoBarra = nullptr;
    TPaineisTributo TributoBradesco;

    // ---- Itaú
    vcl::TDBComboBox* dbFormaLancamentoItau = nullptr;
    vcl::TPageControl* pgFormaLancItau = nullptr;
    vcl::TTabSheet* TabCreditoCCItau = nullptr;
    vcl::TTabSheet* TabDupBancariaItau = nullptr;
    vcl::TTabSheet* TabTributoItau = nullptr;
    vcl::TTabSheet* TabIpvaItau = nullptr;
    vcl::TTabSheet* tbPIX = nullptr;
    vcl::TPanel* pnlFavorecidoItau = nullptr;
    vcl::TPanel* pnlDadosFavorecidoItau = nullptr;
    vcl::TPanel* pnlPagadorItau = nullptr;
    vcl::TSpeedButton* psqBancoItau1 = nullptr;
    vcl::TcxDBRadioGroup* rgTipoServicoItau = nullptr;
    vcl::TcxDBRadioGroup* rgTipoServicoDupItau = nullptr;
    vcl::TcxDBRadioGroup* cxTipoChave = nullptr;
    vcl::TDBMemo* memoChave = nullptr;
    vcl::TDBMemo* memoQRCode = nullptr;
    vcl::TcxDBRadioGroup* cxDBRG_itau_pix = nullptr;
    vcl::TEdit* edtCodBarItau = nullptr;
    vcl::TRadioGroup* rgTipoLayoutItau = nullptr;
    TPaineisTributo TributoItau;

    // ---- Banco Real
    vcl::TDBComboBox* dbFormaLancamentoReal = nullptr;
    vcl::TPageControl* pgFormaLancReal = nullptr;
    vcl::TTabSheet* TabCreditoCCReal = nullptr;
    vcl::TTabSheet* TabDupBancariaReal = nullptr;
    vcl::TTabSheet* TabTributoReal = nullptr;
    vcl::TTabSheet* TabIpvaReal = nullptr;
    vcl::TPanel* pnlFavorecidoReal = nullptr;
    vcl::TPanel* pnlDadosFavorecidoReal = nullptr;
    vcl::TcxDBRadioGroup* rgTipoPessoaReal = nullptr;
    vcl::TDBEdit* dbeCodBancoFornReal = nullptr;
    vcl::TSpeedButton* psqBancoReal1 = nullptr;
    vcl::TDBEdit* dbCcFornReal = nullptr;
    vcl::TDBEdit* dbDigCcFornReal = nullptr;
    vcl::TcxDBRadioGroup* rgTipoServicoReal = nullptr;
    vcl::TcxDBRadioGroup* rgCamaraCompensacaoReal = nullptr;
    vcl::TcxDBRadioGroup* rgTipoServicoDupReal = nullptr;
    vcl::TcxDBCheckBox* ckPagFGTSReal = nullptr;
    vcl::TPanel* pnlParcelaIpvaReal = nullptr;
    vcl::TEdit* edtCodBarReal = nullptr;
    vcl::TRadioGroup* rgTipoLayoutReal = nullptr;
    TPaineisTributo TributoReal;

    // ---- HSBC
    vcl::TDBComboBox* DBComboBox2 = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr;
    vcl::TPageControl* PageControl3 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;
    vcl::TTabSheet* TabSheet2 = nullptr;
    vcl::TcxDBRadioGroup* AdrockDBRadioGroup12 = nullptr;
    vcl::TDBEdit* DBEdit7 = nullptr;
    vcl::TDBEdit* DBEdit9 = nullptr;
    vcl::TDBEdit* DBEdit8 = nullptr;
    vcl::TDBEdit* DBEdit10 = nullptr;
    vcl::TSpeedButton* SpeedButton8 = nullptr;
    vcl::TLabel* Label17 = nullptr;
    vcl::TDBEdit* DBEdit11 = nullptr;
    vcl::TDBText* DBText4 = nullptr;
    vcl::TSpeedButton* SpeedButton9 = nullptr;
    vcl::TDBEdit* DBEdit13 = nullptr;
    vcl::TEdit* edtCodBarHSBC = nullptr;
    vcl::TRadioGroup* rgTipoLayoutHSBC = nullptr;

    // ---- Unibanco
    vcl::TDBComboBox* dbFormaLancamentoUnb = nullptr;
    vcl::TPageControl* pgFormaLancUnb = nullptr;
    vcl::TTabSheet* TabCreditoCCUnb = nullptr;
    vcl::TTabSheet* TabDupBancariaUnb = nullptr;
    vcl::TTabSheet* TabTributoUnb = nullptr;
    vcl::TPanel* pnlFavorecidoUnb = nullptr;
    vcl::TPanel* pnlDadosFavorecidoUnb = nullptr;
    vcl::TSpeedButton* psqBancoUnb1 = nullptr;
    vcl::TcxDBRadioGroup* rgCamaraCompensacaoUnb = nullptr;
    vcl::TcxDBRadioGroup* rgTipoServicoUnb = nullptr;
    vcl::TPanel* pnlTipoDocumentoTribUnb = nullptr;
    vcl::TSpeedButton* psqCodPagGPSUnb = nullptr;
    vcl::TEdit* edtCodBarUnb = nullptr;
    vcl::TRadioGroup* rgTipoLayoutUnb = nullptr;
    TPaineisTributo TributoUnb;

    // ---- Safra
    vcl::TDBLookupComboBox* cmbSafraModalidade = nullptr;
    vcl::TPageControl* pgcSafraTipoDocumentos = nullptr;
    vcl::TTabSheet* tabSafraContaCorrente = nullptr;
    vcl::TTabSheet* tabSafraTitulo = nullptr;
    vcl::TPanel* PnlSafraFavorecido = nullptr;

    // ---- Sofisa
    vcl::TDBLookupComboBox* cmbSofisaModalidade = nullptr;
    vcl::TPageControl* pgcSofisaTipoDocumentos = nullptr;
    vcl::TTabSheet* tabSofisaContaCorrente = nullptr;
    vcl::TTabSheet* tabSofisaTT = nullptr;
    vcl::TTabSheet* tabSofisaContasTributosComCodigoBarras = nullptr;
    vcl::TTabSheet* tabSofisaTributo = nullptr;
    vcl::TTabSheet* tabSofisaPIX = nullptr;
    vcl::TPanel* pnlSofisaFavorecido = nullptr;
    vcl::TcxDBCheckBox* cxDBCheckBox1 = nullptr;

    // ---- Citibank
    vcl::TDBComboBox* dbFormaLancamentoCtb = nullptr;
    vcl::TPageControl* pgFormaLancCtb = nullptr;
    vcl::TTabSheet* TabCreditoCCCtb = nullptr;
    vcl::TTabSheet* TabDupBancariaCtb = nullptr;
    vcl::TPanel* pnlFavorecidoCtb = nullptr;
    vcl::TPanel* pnlDadosFavorecidoCtb = nullptr;
    vcl::TSpeedButton* psqBancoCtb1 = nullptr;
    vcl::TPanel* pnlFilialCCCtb = nullptr;
    vcl::TDBEdit* dbeFilialCitiBank = nullptr;
    vcl::TLabel* lblFilialCitiBank = nullptr;
    vcl::TEdit* edtCodBarCtb = nullptr;
    vcl::TRadioGroup* rgTipoLayoutCtb = nullptr;

    // ---- Sicoob
    vcl::TDBLookupComboBox* DBLkC_ModalidadeSicoob = nullptr;
    vcl::TPageControl* PgCSicoob = nullptr;
    vcl::TTabSheet* TbSCreditoCCSicoob = nullptr;
    vcl::TTabSheet* TbSDupBancariaSicoob = nullptr;
    vcl::TTabSheet* TbSContasTributosComCodigoBarrasSicoob = nullptr;
    vcl::TTabSheet* TbSTributoSicoob = nullptr;
    vcl::TPanel* PnlFavorecidoSicoob = nullptr;
    vcl::TPanel* PnlFavorecidoCPF_CNPJSicoob = nullptr;
    vcl::TcxDBCheckBox* CkBPgtoFGTSSicoob = nullptr;
    vcl::TRadioGroup* RdGTipoLayoutSicoob = nullptr;
    vcl::TRadioGroup* RdGTipoLayoutTributosSicoob = nullptr;

    // The field grids of the settlement sub-pages, one per bank page.
    std::vector<vcl::TDBCtrlGrid*> GradesCamposBoleto;

    // ---- datasets
    vcl::TMemTable* Q_Grid = nullptr;
    vcl::TUpdateSQL* Upd_Grid = nullptr;
    vcl::TDataSource* DS_Grid = nullptr;
    vcl::TQuery* Q_ParametroPerifericos = nullptr;
    vcl::TQuery* Q_EmpresaLocal = nullptr;
    vcl::TQuery* Q_ModalidadePagFor = nullptr;
    vcl::TDataSource* DS_ModalidadePagFor = nullptr;
    vcl::TQuery* Q_FinalidadeDocPagto = nullptr;
    vcl::TDataSource* DS_FinalidadeDocPagto = nullptr;
    vcl::TQuery* Q_CompTipoServicoPagto = nullptr;
    vcl::TDataSource* DS_CompTipoServicoPagto = nullptr;
    vcl::TQuery* Q_FinalidadeTedPagto = nullptr;
    vcl::TDataSource* DS_FinalidadeTedPagto = nullptr;

    // ---- public state
    // Layout text of the paying bank; "CNAB 240" picks the CNAB 240 page of 237.
    QString leiaute_pagfor;
    // The favoured party's bank for which the barcode type was last derived.
    double NovoCodBanco = 0;

    // ---- handlers
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void B_GravaClick(vcl::TObject* Sender);
    void Grava() override;
    void MostraTabBanco();
    void PageControl1Change(vcl::TObject* Sender);
    void dbFormaLancamentoChange(vcl::TObject* Sender);
    void TabBrasilShow(vcl::TObject* Sender);
    void TabRealShow(vcl::TObject* Sender);
    void TabCreditoCCBBShow(vcl::TObject* Sender);
    void Q_GridBeforeInsert(vcl::TDataSet* DataSet);
    void Q_GridBeforeScroll(vcl::TDataSet* DataSet);
    void Q_GridAfterScroll(vcl::TDataSet* DataSet);
    void DBComboBox1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBComboBox1KeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void DBComboBox2KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void DBComboBox2KeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void AdrockRadioGroup2Click(vcl::TObject* Sender);

    // Writes the field grid back into the payment row: every row, or only the
    // grid's current one.
    void SetaValorCampoBoleto(bool todosCampos);
    // Rebuilds the field grid for the row's barcode type (filled by the
    // barcode-field set-up).
    void MontaGridCamposBoleto();

    // ---- filled by the page issues that follow; called from here
    void DBEdit19Exit(vcl::TObject* Sender);
    void edBancoExit(vcl::TObject* Sender);
    void DBEdit13Exit(vcl::TObject* Sender);
    void AbreLeitorCodBar();
    void DBM_chave_pixExit(vcl::TObject* Sender);

    // The look-up texts built at creation.
    const QString& SQLTipoDocUnb() const { return SQL_TipoDocUnb; }
    const QString& SQLFilialCitiBank() const { return SQL_FilialCitiBank; }
    const QString& SQLBoleto() const { return SQL_Boleto; }

    // ---- forms of posting per bank
    // The supplier's default bank: the stored payment's, else the supplier's.
    vcl::TQuery* Q_BancoFornecedor = nullptr;
    vcl::TDBEdit* DBEdit6 = nullptr;
    void DBComboBox1Change(vcl::TObject* Sender);
    void DBComboBox2Change(vcl::TObject* Sender);
    void dbFormaLancamentoRealChange(vcl::TObject* Sender);
    void dbFormaLancamentoUnbChange(vcl::TObject* Sender);
    void dbFormaLancamentoCtbChange(vcl::TObject* Sender);
    void dbFormaLancamentoItauChange(vcl::TObject* Sender);
    void dbFormaLancamentoSantanderChange(vcl::TObject* Sender);
    void DBCBFormaLancamentoBradescoChange(vcl::TObject* Sender);
    void DBLkC_ModalidadeSicoobChange(vcl::TObject* Sender);
    void cmbSofisaModalidadeChange(vcl::TObject* Sender);
    void cmbBanrisulModalidadeChange(vcl::TObject* Sender);
    void cmbSafraModalidadeChange(vcl::TObject* Sender);
    // The FGTS boxes redo the page set-up (their defaults come with the tax pages).
    void CheckBoxFGTSChange(vcl::TObject* Sender);
    // Filled by the page issues that follow; called from the set-up.
    void ConfiguraPaginaBanrisul();
    void LimpaCamposBanrisul();
    void ConfiguraPaginaSafra();
    void LimpaCamposSafra();
    void ConfiguraPaginaSofisa();
    void LimpaCamposSofisa();
    void ConfiguraPaginaSicoob();
    void LimpaCamposSicoob();
    void HabilitaCodigoBarraOuLinha(const QString& tipo);
    void dbeFilialCitiBankExit(vcl::TObject* Sender);
    void DBEdit6Exit(vcl::TObject* Sender);

    // The payment row and the browse's current title (tests read them too).
    vcl::TDataSet* Linha() const;
    vcl::TDataSet* Titulo() const;
    // The form-of-posting code of the row.
    QString Modalidade() const;
    // The paying bank of the row (0 without one).
    int BancoModalidade() const;

    // ---- barcode fields, supplier banks and payee fields
    vcl::TDBEdit* DBEdit115 = nullptr;        // the DDA tab's supplier bank
    vcl::TSpeedButton* SpeedButton4 = nullptr;
    // Names the bank; the DDA fields only for a bank other than 237.
    void DBEdit115Exit(vcl::TObject* Sender);
    // Cuts the current page's boleto code into the payment's columns.
    void SetarCodBarraBoleto();
    // Leaving a settlement page's barcode-type edit (every page).
    void TipoCodBarExit(vcl::TObject* Sender);
    // The supplier bank of a settlement page: name, default barcode type.
    void BancoFornecedorLiquidacaoExit(vcl::TObject* Sender);
    void DBEdit2Exit(vcl::TObject* Sender);
    // The supplier bank of a credit page: its name into BANCO_CREDITO, or
    // cleared; the strict pages refuse an unknown bank.
    void BancoCreditoExit(vcl::TObject* Sender);
    void BancoCreditoEstritoExit(vcl::TObject* Sender);
    void SpeedButton7Click(vcl::TObject* Sender);
    void B_AtualizaCadFornClick(vcl::TObject* Sender);
    void DBEdit32Exit(vcl::TObject* Sender);
    void DBEdit4Exit(vcl::TObject* Sender);
    void AdrockRadioGroup2Exit(vcl::TObject* Sender);
    void AdrockRadioGroup3Exit(vcl::TObject* Sender);
    void AdrockDBDateTimeEdit4Exit(vcl::TObject* Sender);
    void DBEdit5Exit(vcl::TObject* Sender);
    void AdrockDBRadioGroup6Exit(vcl::TObject* Sender);
    void DBEdit11Exit(vcl::TObject* Sender);
    // The controls of the barcode cut of the paying bank's page (null fields
    // when the bank has no page).
    struct PaginaBoleto {
        vcl::TEdit* boleto = nullptr;
        vcl::TRadioGroup* layout = nullptr;
        vcl::TDBEdit* tipo = nullptr;
        vcl::TLabel* descricaoTipo = nullptr;
        vcl::TDBEdit* banco = nullptr;
        vcl::TLabel* nomeBanco = nullptr;
        vcl::TLabel* rotuloCodigo = nullptr;
    };
    PaginaBoleto PaginaAtualBoleto() const;

    // ---- searches
    // The global search dialog over banks or barcode types; a chosen row is
    // stored and the edit's exit runs.
    void LigaPesquisas();
    void PesquisaBancoFornecedor(vcl::TDBEdit* edit);
    void PesquisaTipoCodBar(vcl::TDBEdit* tipo);
    void SpeedButton6Click(vcl::TObject* Sender);
    void SpeedButton9Click(vcl::TObject* Sender);
    void DBEdit11KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

    // ---- barcodes, digitable lines, PIX keys and the barcode reader
    vcl::TEdit* edtBanrisulCodBarraTT = nullptr;
    vcl::TEdit* edtSafraCodBarraTT = nullptr;
    vcl::TEdit* edtSofisaCodBarraTT = nullptr;
    vcl::TEdit* EdtCodBarraSicoob = nullptr;
    vcl::TcxDBRadioGroup* ckb_Sofisa_tipo_chave_pix = nullptr;
    vcl::TDBMemo* edt_Sofisa_chave_pix = nullptr;
    vcl::TComPort* ComPortLeitor = nullptr;
    vcl::TComDataPacket* ComDataPacketLeitor = nullptr;
    // A boleto edit (family A) and a tab of bills with barcode (families B
    // and C) with their controls.
    struct EntradaBoleto {
        int banco = 0;
        bool cnab240 = false;
        vcl::TEdit* edit = nullptr;
        vcl::TRadioGroup* layout = nullptr;
        QStringList codigos;
        vcl::TDBEdit* bancoForn = nullptr;   // required first (null: not on this page)
    };
    struct AbaArrecadacao {
        int banco = 0;
        vcl::TDBEdit* codigo = nullptr;
        vcl::TDBEdit* blocos[4] = {};
        vcl::TRadioGroup* layout = nullptr;
        vcl::TDBEdit* vencimento = nullptr;
        vcl::TDBEdit* valor = nullptr;
        bool focoNoCodigo = false;
        bool focoNoBloco1 = false;
        bool valorDocumento = false;
    };
    std::vector<EntradaBoleto> EntradasBoleto;
    std::vector<AbaArrecadacao> AbasArrecadacao;
    // The reader's lamps and the labels beside them.
    std::vector<std::pair<vcl::TComLed*, vcl::TLabel*>> LampadasLeitor;

    void CodBarBoletoExit(vcl::TObject* Sender);
    void CodBarBoletoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void CodBarArrecadacaoExit(vcl::TObject* Sender);
    void LinhaDigitavelArrecadacaoExit(vcl::TObject* Sender);
    void LimpaCodBarBoletoClick(vcl::TObject* Sender);
    void LimpaCodBarArrecadacaoClick(vcl::TObject* Sender);
    void LimpaLinhaArrecadacaoClick(vcl::TObject* Sender);
    void LinhaDigitavelParaCodigoBarras(const QString& linha, QString& codigoBarras);
    void DecompoeCodigoBarraArrecadacao(const QString& codigo, TCodBarFEBRABAN& registro);
    bool VencimentoNoCodigoBarra(const QString& codigo);
    double BuscaTipoCodBarPadrao(double codigoBanco);

    void cxTipoChavePropertiesChange(vcl::TObject* Sender);
    void cxDBRG_tipo_chave_pixPropertiesChange(vcl::TObject* Sender);
    void ckb_Sofisa_tipo_chave_pixPropertiesChange(vcl::TObject* Sender);
    void ckb_Barisul_tipo_chave_pixPropertiesChange(vcl::TObject* Sender);
    void memoChaveExit(vcl::TObject* Sender);
    void edt_Sofisa_chave_pixExit(vcl::TObject* Sender);
    void edt_Banrisul_chave_pixExit(vcl::TObject* Sender);
    void memoChaveKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void DBM_chave_pixKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void edt_Sofisa_chave_pixKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void edt_Banrisul_chave_pixKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void DBM_pix_qrcode_Exit(vcl::TObject* Sender);
    void ckb_Banrisul_tipo_chave_pixClick(vcl::TObject* Sender);

    void ComDataPacketLeitorPacket(vcl::TObject* Sender, const QString& Str);
    void B_LeitorClick(vcl::TObject* Sender);
    void ComLedLeitorChange(vcl::TObject* Sender, bool lit);

    // Tax payments, the database-list bank pages, the Citibank branch, the
    // clearing houses and the DDA tab's account kind.
    vcl::TSpeedButton* psqFilialCitiBank = nullptr;
    vcl::TcxDBRadioGroup* rgpSafraCamaraCompensacao = nullptr;
    void CodigoPagamentoINSSExit(vcl::TObject* Sender);
    void PesquisaCodigoPagamentoINSS(vcl::TDBEdit* edit);
    void psqCodPagGPSUnbClick(vcl::TObject* Sender);
    void psqTipoDocUnbClick(vcl::TObject* Sender);
    void psqFilialCitiBankClick(vcl::TObject* Sender);
    void rgpBanrisulCamaraCompensacaoClick(vcl::TObject* Sender);
    void rgCamaraCompensacaoSantanderPropertiesChange(vcl::TObject* Sender);
    void cxDBRadioGroup10Exit(vcl::TObject* Sender);

private:
    void LigaCodigosBarra();
    void LigaPixELeitor();
    void LigaBancosLista();
    // A page's controls of the credit and tax clearing: boleto edit, bank and
    // type labels, clearing-house choice, the credit forms after which the
    // barcode type stays, the forms whose clearing house is fixed.
    struct PaginaLista {
        vcl::TEdit* boleto = nullptr;
        vcl::TLabel* nomeBanco = nullptr;
        vcl::TLabel* tipo = nullptr;
        vcl::TControl* camara = nullptr;
        QStringList anteriores;
        QStringList camaraFixa;
    };
    PaginaLista Lista(int banco) const;
    vcl::TControl* Controle(const char* nome) const;
    void SaiDe(const char* edit);
    void ConfiguraTributoLista(const QString& m, std::initializer_list<const char*> soDe16, vcl::TControl* favorecido,
                               const char* rotuloPeriodo, const char* periodo);
    void LimpaInicio(bool safra);
    void LimpaCredito(const PaginaLista& p, const QString& m, bool padroesSempre);
    void LimpaTributo(const PaginaLista& p, const QString& m);
    void LimpaTitulos();
    void ArrecadacaoDoCodigo(const AbaArrecadacao& aba);
    void TipoChaveMudou(vcl::TcxDBRadioGroup* grupo, vcl::TDBMemo* chave, bool limpa);
    void TeclaChavePix(vcl::TcxDBRadioGroup* grupo, vcl::TDBMemo* chave, vcl::Char& Key);
    friend struct ConstrutorPaginas;
    void CriaPaginas();
    void LigaCamposBoleto();
    void AtualizaContaCorrenteFornecedor();
    void CortaCodigo(const PaginaBoleto& p, const QString& codigo);
    std::vector<PaginaBoleto> paginasBoleto_;
    void ConfiguraModalidadeBanco();
    void AplicaFormaLancamentoBB();
    void AbreListasModalidadeBanco();
    void ConfiguraPaginaPagfor();
    void ConfiguraPaginaHSBC();
    void AplicaFavorecido();
    void ConfiguraBB();
    void ConfiguraSantander();
    void ConfiguraItau();
    void ConfiguraReal();
    void ConfiguraUnibanco();
    void ConfiguraPagfor();
    void ConfiguraCnab240();
    void ConfiguraCitibank();
    // Writes a column of the row while it is edited or inserted.
    void Poe(const char* campo, const QString& valor);
    void Limpa(std::initializer_list<const char*> campos);
    void LimpaINSS();
    // The supplier's PIX key into an empty key (and then an empty key type).
    void ChavePixDoFornecedor();
    TF_Titulo_Pagar_Detalhe* Modalidades() const;

    QString SQL_TipoDocUnb;
    QString SQL_FilialCitiBank;
    QString SQL_Boleto;
    QString V_ModalidadePagamento;
    // The page of each paying bank (237: the Pagfor page; CNAB 240 apart).
    std::map<int, vcl::TTabSheet*> paginas_;
};

extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;

} // namespace kaldo
