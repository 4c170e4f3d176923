// TF_Nota_Entrada_DE_PARA_Produtos: "Importação de XML", the first-version
// mapping screen of a received NF-e 2.00 or CT-e 1.04. The XML source dialog
// F_Dados_XML_Novo creates it, loads the document's text and calls ExecutaWS;
// showing it reads the header, the issuer, the transport data and, for a
// CT-e, the documents it refers to. The lines are loaded when the first entry
// category is given, each mapped by the category's DE-PARA memories, the
// supplier's product codes (NF-e) or the saved freight parameters (CT-e); the
// user then completes the PARA side and, for an NF-e, lists purchase orders.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/db/MemTable.h"

#include <memory>
#include <utility>
#include <vector>

namespace vcl {
class TBitBtn;
class TDataSource;
class TDateEdit;
class TEdit;
class TGroupBox;
class TLabel;
class TMemo;
class TPageControl;
class TPanel;
class TQuery;
class TReport;
class TReportImage;
class TReportLabel;
class TSpeedButton;
class TTabSheet;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
} // namespace vcl

namespace kaldo {

// This unit's own globals (the other mapping screens keep theirs).
namespace U_Nota_Entrada_DE_PARA_Produtos {
// "NFe" or "CTe": the kind of the document this screen last showed.
extern QString TipoDocumentoXML;
// Whether this program run already saved a CT-e parameter row.
extern bool ParametroCteGravado;
} // namespace U_Nota_Entrada_DE_PARA_Produtos

class TF_Nota_Entrada_DE_PARA_Produtos : public TF_DetailGrid5 {
    VCL_CLASS(TF_Nota_Entrada_DE_PARA_Produtos, TF_DetailGrid5)
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos(vcl::TComponent* owner);
    ~TF_Nota_Entrada_DE_PARA_Produtos() override;

    // Stored only: nothing here reads them (the key in use is the source
    // dialog's edt_ChaveAcesso).
    void SetChaveNFe(const QString& v) { FChaveNFe = v; }
    void SetUrlWebService(const QString& v) { FUrlWebService = v; }
    void SetUsuarioInvoice(const QString& v) { FUsuarioInvoice = v; }
    // Accepted and dropped: a password is never kept.
    void SetSenhaInvoice(const QString&) {}
    const vcl::Variant& SeqCategoriaEntrada() const { return FSeqCategoriaEntrada; }
    void SetSeqCategoriaEntrada(const vcl::Variant& v) { FSeqCategoriaEntrada = v; }

    TXMLDocument* XMLDocument1 = nullptr;

    // Header panel.
    vcl::TPanel* Panel_Dados = nullptr;
    vcl::TLabel *Label1 = nullptr, *L_Documento = nullptr, *Label3 = nullptr, *L_Remetente = nullptr,
                *Label5 = nullptr, *L_Valor = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label6 = nullptr,
                *Label7 = nullptr, *lblCategoria = nullptr;
    vcl::TMemo* Memo_OrdemCompra = nullptr;
    vcl::TSpeedButton *B_OrdemCompra = nullptr, *B_LimpaOC = nullptr, *b_Pesquisa = nullptr;
    vcl::TDateEdit *edt_Data = nullptr, *edt_DataEmi = nullptr;
    vcl::TEdit* edt_CategoriaEntrada = nullptr;
    vcl::TBitBtn* btnPreview = nullptr;
    // The lines and the purchase-order items.
    vcl::TPageControl* pgcItens = nullptr;
    vcl::TTabSheet *tsItensNota = nullptr, *tsItensCompra = nullptr;
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBBandedTableView* cxGrid1DBBandedTableView1 = nullptr;
    vcl::TcxGrid* grdItensCompra = nullptr;
    vcl::TcxGridDBTableView* grdItensCompraDBTableView1 = nullptr;
    // Titles and referenced documents.
    vcl::TPanel* pnlInferior = nullptr;
    vcl::TGroupBox *grpTitulos = nullptr, *grpDocReferenciados = nullptr;
    vcl::TPanel* pTituloPagar = nullptr;
    vcl::TSpeedButton *sbInserirTitulo = nullptr, *sbExcluirTitulo = nullptr;
    vcl::TcxGrid *cxGrid2 = nullptr, *cxGrid3 = nullptr;
    vcl::TcxGridDBTableView *cxGrid2DBTableView1 = nullptr, *cxGrid3DBTableView1 = nullptr;

    vcl::TRxMemoryData *RxMemoryData = nullptr, *RxMemoryDataAux = nullptr, *RxMTitulos = nullptr,
                       *RxMemoryDocRelacionados = nullptr;
    vcl::TDataSource *DS_RxMemoryData = nullptr, *DS_RxMTitulos = nullptr, *DS_RxMemoryDocRelacionados = nullptr,
                     *DS_qryItensCompra = nullptr;

    vcl::TQuery *Q_ParametrosMateriais = nullptr, *Q_BuscaNfe = nullptr, *Q_Divergencia = nullptr,
                *q_CategoriaEntrada = nullptr, *Q_Almoxarifado = nullptr, *Q_NatOperacao = nullptr,
                *Q_STIcmsPara = nullptr, *Q_IPIPara = nullptr, *Q_PISCofinsPara = nullptr,
                *Q_MaterialFornecedor = nullptr, *Q_BuscaParametroImport = nullptr, *Q_parametros_cte = nullptr,
                *qryItensCompra = nullptr;

    // The divergence report.
    vcl::TReport* ppRDivergencia = nullptr;
    vcl::TReportImage* ppImage1 = nullptr;
    vcl::TReportLabel* ppLabelUsuario = nullptr;

    // Screen state.
    QString CNPJEmitente;
    bool Confere = false;
    double codFornec = 0, codigo_fornecedor = 0, old_Categoria = 0;
    QString UF, NomeEmitente;
    QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos,
        TotalProdutos, valorServico, ValorIPINota, ValorFrete, SubstituicaoICMS;
    QString PesoBruto, PesoLiquido, EspVol, PlacaTransporte, UFTransportadora;
    bool ordemCompraDireta = false, geraCustoMedio = false;
    // Per-line scratch values read from the XML.
    QString CstICMS, CstIPI, CstCOFINS, CstPIS, AliquotaICMS, AliquotaICMSST, AliquotaIPI, AliquotaCOFINS,
        AliquotaPIS, BaseICMS, BaseICMSST, BaseIPI, BaseCOFINS, BasePIS, ValorICMS, ValorICMSST, ValorIPI,
        ValorCOFINS, ValorPIS;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    // Activates the XML and reads its issuer and recipient by the source
    // dialog's kind; the recipient goes back to the dialog.
    void ExecutaWS();
    // The divergence report of today's imports of the source dialog's company.
    void B_NovoClick(vcl::TObject* Sender);
    void ppRDivergenciaBeforePrint(vcl::TObject* Sender);
    // "&DANFE" of the source dialog's key, only when it is 44 digits.
    void btnPreviewClick(vcl::TObject* Sender);

    // The entry category and the lines it maps.
    void edt_CategoriaEntradaExit(vcl::TObject* Sender);
    void b_PesquisaClick(vcl::TObject* Sender);
    void edt_CategoriaEntradaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void buscaDeParaCategoria();
    // The XML tax readers of a line; each empties its outputs first.
    void lerIcmsNFe(const QDomElement& ICMS);
    void lerIcmsCTe(const QDomElement& imp);
    void lerIpiNFe(const QDomElement& IPI);
    void lerPisNFe(const QDomElement& PIS);
    void lerCofinsNFe(const QDomElement& COFINS);

    // Searches and checks of the PARA columns.
    QString pesquisaPara(int tipo);
    vcl::Variant abrePesquisa(const QString& sql, const std::vector<std::pair<QString, vcl::Variant>>& valores = {});
    void cxGrid1ColunaButtonClick(const QString& campo);
    void cxGrid1DBBandedTableView1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void RxMemoryDataCfopParaValidate(vcl::TField* Sender);
    void RxMemoryDataIcmsParaValidate(vcl::TField* Sender);
    void RxMemoryDataIpiParaValidate(vcl::TField* Sender);
    void RxMemoryDataIpiParaChange(vcl::TField* Sender);
    void RxMemoryDataCofinsParaValidate(vcl::TField* Sender);
    void RxMemoryDataProdutoParaChange(vcl::TField* Sender);
    void RxMemoryDataFatorConversaoChange(vcl::TField* Sender);
    void carregaDadosProdutoPara();
    void AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE);

    // Purchase orders of an NF-e.
    void B_OrdemCompraClick(vcl::TObject* Sender);
    void B_LimpaOCClick(vcl::TObject* Sender);
    void carregaItensCompra();
    void verificaOrdemCompraDireta();

    // ---- payable titles
    vcl::TQuery* Q_VerificaTransportadora = nullptr;
    // The titles of an NF-e's bill, or of a CT-e's invoice or its carrier's plan.
    void CarregaTitulosIniciais();
    // CT-e only: the titles again from the category in the edit.
    void geraTitulosAutomaticos();
    void sbInserirTituloClick(vcl::TObject* Sender);
    void sbExcluirTituloClick(vcl::TObject* Sender);
    void Adiciona1Click(vcl::TObject* Sender);
    void Exclui1Click(vcl::TObject* Sender);
    void cxGrid2FornecedorButtonClick();
    // Supplier of the current title (RxMTitulos.Fornecedor, RxMemoryDocRelacionados.Nota).
    void RxMTitulosfornecedorChange(vcl::TField* Sender);

    // ---- records written beside the note by the save
    vcl::TQuery *Q_insereDocReferenciado = nullptr, *Q_BuscaNFP = nullptr, *Q_GravaXML = nullptr;
    // When the category relates documents: one row per related document.
    void gravaDocumentosRelacionados(double SequencialNotaEntrada);
    // The whole XML text on the note, committed.
    void gravaArquivoXML(double SequencialNotaEntrada);
    // True when the material is kept in the warehouse; otherwise the dialog and False.
    bool validaAlmoxarifadoMaterial(const QString& almoxarifado, const QString& material);
    // Refuses a unit that does not exist.
    void validaUnidadeMedida(const QString& unidade_medida);
    // "&Grava": the refusals before anything is written, then the note with
    // its items, memories, costs, orders, titles and related documents in one
    // transaction; a failure rolls it back and is raised again as it was.
    void B_GravaClick(vcl::TObject* Sender);
    // The supplier (or, for a return, the customer) of the note the save found.
    double CodigoFornecedorNota = 0, CodigoClienteNota = 0;

    // ---- writing the note
    vcl::TQuery *Q_InsereItemNota = nullptr, *Q_InsereConversao = nullptr, *Q_AtualizaConversao = nullptr,
                *Q_GeraTributacaoItem = nullptr;
    // Steps inside the transaction; the note key is the header's.
    double gravaCabecalhoNota();
    void gravaMaterialFornecedor();
    // One item per run of lines of a product (sorted on the code's text) into RxMemoryDataAux.
    void geraItensNota();
    void gravaConversoesEMemorias();
    void gravaItensNota(double nota);
    // A direct-application item's cost split by the listed orders.
    void gravaRateioCusto(double nota);
    // After a CT-e item: its mapping kept as the category's parameter, once a library load.
    void gravaParametrosCte();
    void gravaTitulosPagar(double nota);
    // After the save, when it credited a tax: the unit cost of the note's items again.
    void atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada);
    // Whether the note written has a direct-application item.
    bool ItensAplicacaoDireta = false;

private:
    void LigaGravacao();
    void LigaEscrita();
    void GravaNota();
    void LigaTitulos();
    void TitulosFatura(const QString& razaoSocial, int primeiro);
    void TitulosPlano(bool criterio, int primeiro);
    void CriaDatasets();
    void CriaTela();
    void LeDocumentosRelacionados();
    bool NFe() const;
    QString SqlPesquisaPara(int tipo, std::vector<std::pair<QString, vcl::Variant>>& valores);
    // The nature type ("DE" same state, "FE" otherwise) of the issuer's supplier.
    QString TipoNaturezaFornecedor();
    QStringList OrdensMemo() const;
    QString FChaveNFe, FUrlWebService, FUsuarioInvoice;
    vcl::Variant FSeqCategoriaEntrada;
    std::unique_ptr<TXMLDocument> xml_;
};

// Null unless a first-version import created the screen; cleared by FormDestroy.
extern TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos;

} // namespace kaldo
