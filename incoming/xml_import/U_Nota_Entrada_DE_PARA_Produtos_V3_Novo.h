// TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo: the mapping screen "Importação de
// XML CTe 3.00 e NFe 4.00" of a received NF-e 4.00 or CT-e 3.00. Its creator
// sets the company, its state, the access key, the kind and the issuer's
// supplier, loads the XML text and calls ExecutaWS; showing the screen (or an
// unattended importer) then loads the note: header, issuer, transport,
// instalments with the supplier's open advances and, for a CT-e, the documents
// it refers to. The lines are built once the entry date and category are given;
// "&Importar" writes the note with its items, taxes, distribution and payable
// titles in one transaction.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/db/MemTable.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vcl {
class TBitBtn;
class TButton;
class TDataSource;
class TDateEdit;
class TEdit;
class TGroupBox;
class TLabel;
class TMemo;
class TPanel;
class TQuery;
class TRadioGroup;
class TSpeedButton;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
class TcxGridColumn;
class TReport;
class TGridCanvas;
class TcxCustomGridTableView;
class TcxGridTableDataCellViewInfo;
class TReportImage;
class TReportLabel;
} // namespace vcl

namespace kaldo {

// Raised while a mapping screen is driven by code (freight platform, the
// incoming list's CT-e tab): the save shows nothing and its distribution
// takes the platform's account. Creating a mapping screen lowers it.
extern bool ImportacaoAutomatica;

// Raised by a mapping screen that hands the note it generated to the
// incoming-invoice detail screen; the list's "&Altera" lowers it, and while
// it is up the header's party check is skipped.
extern bool NotaGeradaPorXml;

// The kind of the document the last mapping screen loaded: "NFe" or "CTe".
extern QString TipoDocumentoXML;

// Raised by the save when the note it committed could not be closed.
extern bool NotaImportadaComInconsistencia;

// The incoming-invoice screens a committed import is handed to. The detail
// screen fills it while it exists (it lives as long as the list); with it
// empty the save only commits and tells the outcome.
struct TEntregaNotaImportada {
    // The key of the note just imported, kept by the detail screen.
    std::function<void(double nota)> ChaveImportada;
    // Whether the incoming-invoice list is open.
    std::function<bool()> ListaAberta;
    // The list narrowed to the note and the detail's main table set on it.
    std::function<void(double nota, double empresa)> MostraNaLista;
    // The detail's close of the note, raised as an import's; raises when it cannot close.
    std::function<void(vcl::TObject* sender)> FechaNota;
    // The note opened for editing in the detail screen.
    std::function<void()> AbreDetalhe;
    // The list's own opening of its current note for editing (company and date locked, the
    // generated-note flag cleared), with the given sender.
    std::function<void(vcl::TObject* sender)> AlteraNaLista;
    // The first-version save's refresh: the unit cost of each of the note's items again, through
    // the list narrowed to the note and the item editor; nothing without the list or the editor.
    std::function<void(double nota, double empresa)> AtualizaCustoItens;
    // The detail's party fields as a customer's or a supplier's, as the list's note is a return or not.
    std::function<void()> MostraParteDaNota;
    // The version-2 save's list: shown again (its boxes at their defaults), then reopened on the
    // note under the company its company box holds; the detail's items reopened on the note.
    std::function<void(double nota, vcl::TObject* sender)> MostraNaListaDaEmpresa;
    // The version-2 save's unit costs: the company box narrowed to the current company when the
    // list started the import, the list on the note, and the item editor's Valor_Unitario on each
    // of its items; nothing without the list or the editor.
    std::function<void(double nota, vcl::TObject* sender)> AtualizaValorUnitarioItens;
};
TEntregaNotaImportada& EntregaNotaImportada();

// Raises ImportacaoAutomatica for a scope and lowers it on every way out.
class TImportacaoAutomaticaGuard {
public:
    TImportacaoAutomaticaGuard() { ImportacaoAutomatica = true; }
    ~TImportacaoAutomaticaGuard() { ImportacaoAutomatica = false; }
    TImportacaoAutomaticaGuard(const TImportacaoAutomaticaGuard&) = delete;
    TImportacaoAutomaticaGuard& operator=(const TImportacaoAutomaticaGuard&) = delete;
};

// Unattended nobody answers a box: raises the text it would show while
// ImportacaoAutomatica is set, and returns otherwise so the box is shown.
void RecusaSemUsuario(const QString& texto);

// The layout version of a CT-e or NF-e text ("CTE" / "NFE"): the versao of
// its process element, else of its inner document. vcl::Exception when the
// text is no XML or has no version.
QString VersaoXMLDocumento(const QString& texto, const QString& tipo);

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_DetailGrid5 {
    VCL_CLASS(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, TF_DetailGrid5)
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(vcl::TComponent* owner);
    ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;

    // Properties: plain field writes.
    const QString& ChaveNFe() const { return FChaveNFe; }
    void SetChaveNFe(const QString& v) { FChaveNFe = v; }
    const QString& UrlWebService() const { return FUrlWebService; }
    void SetUrlWebService(const QString& v) { FUrlWebService = v; }
    const QString& UsuarioInvoice() const { return FUsuarioInvoice; }
    void SetUsuarioInvoice(const QString& v) { FUsuarioInvoice = v; }
    // The invoice password is accepted and dropped: nothing here uses it, and
    // it is never kept, logged or shown.
    void SetSenhaInvoice(const QString&) {}
    const vcl::Variant& SeqCategoriaEntrada() const { return FSeqCategoriaEntrada; }
    void SetSeqCategoriaEntrada(const vcl::Variant& v) { FSeqCategoriaEntrada = v; }

    // Set by the creator before loading.
    double CodigoEmpresa = 0;
    QString UfEmpresa, nChaveAcesso, nEspecie;
    double codigo_fornecedor = 0;
    QString CNPJEmitente, UfDestinatario;
    double MultiCte_CONTA = 0, MultiCte_OBJETO_CUSTO = 0;
    QString MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC;

    TXMLDocument* XMLDocument1 = nullptr;

    // Toolbar (B_Novo "&Imprimir Divergencias" hidden, B_Grava "&Importar", B_Sair).
    // Header area.
    vcl::TPanel* pnlCabecalho = nullptr;
    vcl::TLabel *lblDocumento = nullptr, *L_Documento = nullptr, *lblRemetente = nullptr, *L_Remetente = nullptr,
                *lblValor = nullptr, *L_Valor = nullptr, *lblData = nullptr, *lblCategoriaEntrada = nullptr,
                *lblCategoria = nullptr, *lblDataEmi = nullptr, *lbPreenchimento = nullptr, *lblAgrupar = nullptr;
    vcl::TDateEdit *edt_DataEmi = nullptr, *edt_Data = nullptr;
    vcl::TEdit* edt_CategoriaEntrada = nullptr;
    vcl::TSpeedButton* b_Pesquisa = nullptr;
    vcl::TBitBtn *btnPreview = nullptr, *btnVisualizaRegrasImpostos = nullptr;
    vcl::TPanel *pnlDocRefNaoEncontrado = nullptr, *pnlGerandoNota = nullptr;
    // Item grid.
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBBandedTableView* cxGrid1DBBandedTableView1 = nullptr;
    vcl::TcxGridColumn *cxGrid1DBBandedTableView1CfopPara = nullptr, *cxGrid1DBBandedTableView1IcmsPara = nullptr,
                       *cxGrid1DBBandedTableViewAliqICMS = nullptr, *cxGrid1DBBandedTableView1IpiPara = nullptr,
                       *cxGrid1DBBandedTableViewALIQIPI = nullptr, *cxGrid1DBBandedTableView1CofinsPara = nullptr,
                       *cxGrid1DBBandedTableViewAliqPIS = nullptr, *cxGrid1DBBandedTableView1ColumnALQCOFINS = nullptr,
                       *cxGrid1DBBandedTableView1CfopDe = nullptr, *cxGrid1DBBandedTableView1IcmsDe = nullptr,
                       *cxGrid1DBBandedTableView1IpiDe = nullptr, *cxGrid1DBBandedTableView1CofinsDe = nullptr;
    // Lower area: titles, referenced documents, distribution, orders, bulletins, cattle orders.
    vcl::TPanel* pnlInferior = nullptr;
    vcl::TGroupBox *grpTitulos = nullptr, *grpDocReferenciados = nullptr, *grpDistribuicao = nullptr,
                   *gbOrdemCompra = nullptr, *gbBoletimOcorrencia = nullptr, *gbOrdemCompraAnimais = nullptr;
    vcl::TPanel* pTituloPagar = nullptr;
    vcl::TSpeedButton *sbInserirTitulo = nullptr, *sbExcluirTitulo = nullptr;
    vcl::TcxGrid *cxGrid2 = nullptr, *cxGrid3 = nullptr, *cxGrid5 = nullptr, *grd_OC = nullptr,
                 *grd_BoletimOcorrencia = nullptr, *grd_OrdCompAnimais = nullptr;
    vcl::TcxGridDBTableView *cxGrid2DBTableView1 = nullptr, *cxGrid3DBTableView1 = nullptr,
                            *cxGrid5DBTableView1 = nullptr, *grd_OCDBTableView1 = nullptr,
                            *grd_BoletimOcorrenciaDBTableView1 = nullptr, *grd_OrdCompAnimaisDBTableView1 = nullptr;
    vcl::TMemo* Memo_OrdemCompra = nullptr;
    vcl::TRadioGroup* GRB_RegraFinanceira = nullptr;
    vcl::TGroupBox* gbContratoDespesas = nullptr;
    vcl::TEdit *edtContrato = nullptr, *edtParcela = nullptr;
    vcl::TLabel *txtContrato = nullptr, *txtValor = nullptr, *lblContrato = nullptr, *lblParcela = nullptr,
                *lblDataVencimento = nullptr;
    vcl::TSpeedButton *btnContrato = nullptr, *btnParcela = nullptr;
    vcl::TDateEdit* edtDataVencimento = nullptr;
    vcl::TSpeedButton *btnExcluiBO = nullptr, *btnExcluiOcAnimais = nullptr;

    // The in-memory datasets.
    vcl::TRxMemoryData *RxMemoryData = nullptr, *RxMemoryDataAux = nullptr, *RxMTitulos = nullptr,
                       *RxMemoryDocRelacionados = nullptr, *RxMDistribuicaoCusto = nullptr,
                       *RxMDistribuicaoCustoAux = nullptr, *RxMemoryOrdemCompra = nullptr, *RxMemoryBO = nullptr,
                       *RxMemoryOcAnimais = nullptr;
    vcl::TDataSource *DS_RxMemoryData = nullptr, *DS_RxMTitulos = nullptr, *DS_RxMemoryDocRelacionados = nullptr,
                     *DS_RxMDistribuicaoCusto = nullptr, *DS_RxMemoryOrdemCompra = nullptr, *DS_RxMemoryBO = nullptr,
                     *DS_RxMemoryOcAnimais = nullptr, *DS_Titulo_Adiantamento = nullptr, *DS_FormatoST = nullptr;

    // Queries.
    vcl::TQuery *Q_FormatoST = nullptr, *Q_ParametrosMateriais = nullptr, *Q_Titulo_Adiantamento = nullptr,
                *Q_VerificaTransportadora = nullptr, *Q_BuscaNotaEntrada = nullptr, *q_CategoriaEntrada = nullptr,
                *Q_Almoxarifado = nullptr;

    // Header read from the XML (numbers as texts, as the XML writes them).
    QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos,
        TotalProdutos, valorServico, ValorIPINota, ValorFrete, SubstituicaoICMS, PesoBruto, PesoLiquido, EspVol,
        PlacaTransporte, UFTransportadora, cMunicipioOrigem, cMunicipioDestino, UFIni, UFFim, CNPJDestinatario;
    double nValotTotalNF = 0;
    // The issuer.
    double codFornec = 0, codFornecNf = 0, IdEntidade = 0;
    QString UF, NomeEmitente;
    int NaturezaEstabelecimento = 0, EnquadramentoFornecedor = 0, EnquadramentoCliente = 0, IdClassificacaoFiscal = 0;
    QString NaturezaEstabelecimentoDescricao, EnquadramentoFornecedorDescricao, EnquadramentoClienteDescricao;
    // Automatic taxes.
    bool vImpostoEntradaAutomatico = false;
    vcl::Variant vDataImpostoEntradaAutomatico;
    // Category flags.
    double old_Categoria = 0;
    int vRealizaApontamentoRetornoNotaRemessa = 0, vCategoriaServico = 0, vIdModalidadeTransporte = 0,
        vPermiteTrasporteInterestadual = 0, vDevolucao = 0;
    int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, ordem_compra_animais = 0, ordemCompraDireta = 0;
    // Set while reprocessaItensOrdemCompra resolves the lines: its store-room look-up reads the view.
    bool reprocessando_ = false;
    bool permiteAlterarAliqPISCOFINS = false;
    vcl::Variant FormatoIcmsStRetido;
    // Contract and bulletin.
    QString NumeroTitulo, ClienteBOCnpj;
    double SeqTituloPagar = 0, ClienteBOCodigo = 0;
    // CFOP rule.
    bool ExisteRegraNFE = false, ExisteRegraCTE = false;
    QString SQLRegraCFOPNFE, SQLRegraCFOPCTE;
    bool Confere = false;
    double CodigoProdutoAux = 0;
    // The note the last successful save wrote.
    double SequencialNotaEntrada = 0;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);

    // Activates the XML document and reads the issuer and recipient of an
    // NF-e ("NFE", root nfeProc) or else a CT-e (root cteProc); vcl::Exception
    // on a text that is not such a document.
    void ExecutaWS(const QString& sEspecie);
    void HabilitaDesabilitaImpostoEntradaAutomatico();
    void HabilitaDesabilitaColunasImpostoAuto();
    // The header, issuer, transport, instalments and referenced documents
    // from the bound XML; "Entidade não cadastrada" when the issuer is no entity.
    void CarregaDadosNotaFiscal();
    double somaTitulosAdiantamento();
    void atualizaDadosMaterialLinhas();
    void verificaOrdemCompraDireta();
    void AtualizaFatorConversao(const QString& material, const QString& unidade);
    void geraRateioCustoMaterial(double material);
    void atualizaMemoOrdemCompra();
    QString retornaNumeroOrdem(const QString& texto);

    // The tax readers of an item's groups (Part of the line building).
    void lerIcmsNFe(const QDomElement& ICMS, TIcmsXML& r) const { kaldo::lerIcmsNFe(ICMS, r); }
    void lerIcmsCTe(const QDomElement& imp, TIcmsXML& r) const { kaldo::lerIcmsCTe(imp, r); }
    void lerIpiNFe(const QDomElement& IPI, TTributoXML& r) const { kaldo::lerIpiNFe(IPI, r); }
    void lerCofinsNFe(const QDomElement& COFINS, TTributoXML& r) const { kaldo::lerCofinsNFe(COFINS, r); }
    void lerPisNFe(const QDomElement& PIS, TTributoXML& r) const { kaldo::lerPisNFe(PIS, r); }

    // The CFOP direction check of the current line: an entry CFOP for use
    // within the state, outside it or in export, as the XML CFOP (NF-e) or the
    // states of the carriage (CT-e) demand; raises the refusal.
    void validaCFOPEntrada();
    bool categoriaExigeOrdemCompra(double categoria);
    void HabilitaColunaNotaRemessa();
    // The line's factor changed: purchase and converted stock quantities.
    void RxMemoryDataFatorConversaoChange(vcl::TField* Sender);

    // The category: applies it (flags, columns, instalments, the documents it
    // asks for); the lines are built for the first category only.
    void edt_CategoriaEntradaExit(vcl::TObject* Sender);
    void edt_CategoriaEntradaChange(vcl::TObject* Sender);
    void edt_DataPropertiesChange(vcl::TObject* Sender);
    void edt_DataPropertiesEditValueChanged(vcl::TObject* Sender);
    void edtDataVencimentoExit(vcl::TObject* Sender);
    // The expense contract and its open instalment (titles not settled that no
    // other note took).
    void edtContratoExit(vcl::TObject* Sender);
    // Confirmed, the current bulletin / cattle order leaves its list.
    void btnExcluiBOClick(vcl::TObject* Sender);
    void btnExcluiOcAnimaisClick(vcl::TObject* Sender);
    void edtParcelaExit(vcl::TObject* Sender);
    void limpaDadosCategoria();
    void exibeGruposCategoria();
    bool usaRegraFinanceira();
    void buscaDeParaCategoria();
    void geraTitulosAutomaticos();
    void geraDistribuicaoMultiCte();
    void btnVisualizaRegrasImpostosClick(vcl::TObject* Sender);
    // Refuses, then writes the note in one transaction; every failure is a
    // vcl::Exception (from the transaction on "Erro ao importar nota N - ...").
    void B_GravaClick(vcl::TObject* Sender);

    // ---- look-ups and line checks
    // The search dialog on the statement (word search, result column 1,
    // operator 3) with its bound values; the chosen value, empty if cancelled.
    QString abrePesquisa(const QString& sql, int colunaPadrao,
                         const std::vector<std::pair<QString, vcl::Variant>>& valores = {});
    // The look-up of a PARA column or of the instalment supplier (kinds 0-7, 10).
    QString pesquisaPara(int tipo);
    // The entry natures the current line's XML CFOP (NF-e) or the carriage's
    // states (CT-e) allow.
    void defineRegraCFOP();
    // The button of a grid column: the look-up, its choice into the line.
    void cxGrid1ColunaButtonClick(const QString& campo);
    void cxGrid1DBBandedTableView1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    bool validaAlmoxarifadoMaterial(const QString& almoxarifado, const QString& material);
    void RxMemoryDataNewRecord(vcl::TDataSet* DataSet);
    void RxMemoryDataCfopParaValidate(vcl::TField* Sender);
    void RxMemoryDataIcmsParaValidate(vcl::TField* Sender);
    void RxMemoryDataIpiParaValidate(vcl::TField* Sender);
    void RxMemoryDataIpiParaChange(vcl::TField* Sender);
    void RxMemoryDataIcmsParaChange(vcl::TField* Sender);
    void RxMemoryDataCofinsParaChange(vcl::TField* Sender);
    void ColunasAliquotaSituacao(const QString& sql, const QString& codigo, std::initializer_list<const char*> aliquotas,
                                 std::initializer_list<vcl::TcxGridColumn*> colunas);
    void RxMemoryDataCofinsParaValidate(vcl::TField* Sender);
    void RxMemoryDataNotaRemessaValidate(vcl::TField* Sender);
    void ReducaoIcmsValidate(vcl::TObject* Sender, vcl::Variant& DisplayValue, QString& ErrorText, bool& Error);
    // The category search; a choice is applied as leaving the field does.
    void b_PesquisaClick(vcl::TObject* Sender);
    void edt_CategoriaEntradaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    // "&DANFE": the note's PDF through the incoming-invoice list's document server.
    void btnPreviewClick(vcl::TObject* Sender);
    // Keeps the whole XML text on the note and commits.
    void gravaArquivoXML(double sequencialNotaEntrada);
    vcl::TQuery* Q_GravaXML = nullptr;

    // ---- the refusals of "&Importar"
    // Refusals before the transaction (dates, category, documents, the title's
    // supplier, a CT-e's referenced notes).
    void RecusasAntesDaGravacao();
    // Inside the transaction: the mapped fields, the distribution per direct
    // product, the titles against the total and the note's entity.
    void ConfereLinhasEValores();
    // The distribution from the listed orders, when there is none yet.
    void geraDistribuicaoOrdemCompra();
    // A freight category's distribution of the whole net value.
    void geraDistribuicaoFrete();
    // The customer of a return, found by the refusals.
    double CodigoClienteDevolucao = 0;

    // ---- lines of the grid
    // The category's stock-quantity flag (INFORMAR_QTDE_AUX_MOV_ESTOQUE).
    double calcula_qtd = 0;
    // The tax groups of the last item read (the XML's texts).
    TIcmsXML Icms_;
    TTributoXML Ipi_, Cofins_, Pis_;
    // Builds the lines once (old_Categoria takes the category); a failure leaves
    // the lines to the caller.
    void ConstroiLinhas();
    void LinhaNFe(const QDomElement& det);
    void LinhaFreteCTe();
    int EnquadramentoRegra(QString* descricao) const;
    QString CabecalhoRegra() const;
    void PassoRegraIcms(bool comRetidoST);
    void PassoRegraIpi();
    void PassoRegraPisCofins();
    // The material of the current line: name, units, factor, warehouse and direct application.
    void rxmDataProdutoChange();
    void RxMemoryDataProdutoParaChange(vcl::TField* Sender);
    void RxMemoryDataUnidadeMaterialValidate(vcl::TField* Sender);
    // A material given: its direct application, and the distribution group shown for it.
    void RxMemoryDataProdutoParaValidate(vcl::TField* Sender);
    // The stock quantity: the purchase factor's, or the converted one when the category keeps it.
    double retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida, const QString& unidade);

    // ---- documents of the category and the divergence report
    vcl::TSpeedButton *btnAdicionaBO = nullptr, *btnAdicionaOcAnimais = nullptr;
    vcl::TQuery* Q_Divergencia = nullptr;
    vcl::TReport* ppRDivergencia = nullptr;
    vcl::TReportImage* ppImageDivergencia = nullptr;
    vcl::TReportLabel* ppLabelUsuarioDivergencia = nullptr;
    void CriaBotoesDocumentos();
    // The search dialog on a statement with bound values (result column 1, operator 1).
    QString PesquisaDocumento(const QString& sql, int colunaPadrao,
                              const std::vector<std::pair<QString, vcl::Variant>>& valores);
    void btnAdicionaBOClick(vcl::TObject* Sender);
    void btnAdicionaOcAnimaisClick(vcl::TObject* Sender);
    void btnContratoClick(vcl::TObject* Sender);
    void edtContratoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void btnParcelaClick(vcl::TObject* Sender);
    void edtParcelaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    // "&Imprimir Divergencias": today's divergences of the company in the preview.
    void B_NovoClick(vcl::TObject* Sender);
    void MontaRelatorioDivergencia();
    void ppRDivergenciaBeforePrint(vcl::TObject* Sender);

    // ---- titles and cost distribution grids
    vcl::TSpeedButton *BIncluirDistribuicao = nullptr, *BExcluirDistribuicao = nullptr;
    void LigaGrades();
    void sbInserirTituloClick(vcl::TObject* Sender);
    void sbExcluirTituloClick(vcl::TObject* Sender);
    void RxMTitulosfornecedorChange(vcl::TField* Sender);
    void RxMTitulosNewRecord(vcl::TDataSet* DataSet);
    // The supplier search of a title (kind 6).
    void cxGrid2DBTableView1FornedeorPropertiesButtonClick(vcl::TObject* Sender);
    // Leaving the category with lines: the reduction column by the current line's ICMS situation.
    void AplicaSituacaoIcmsReducao();
    void RxMTitulosCalcFields(vcl::TDataSet* DataSet);
    void cxGrid2DBTableView1CustomDrawCell(vcl::TcxCustomGridTableView* Sender, vcl::TGridCanvas* ACanvas,
                                           vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
    // A referenced document not found among closed notes: red, and the warning panel shown.
    void cxGridDBTableView1CustomDrawCell(vcl::TcxCustomGridTableView* Sender, vcl::TGridCanvas* ACanvas,
                                          vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
    // Advance rows are read-only in the grid.
    void cxGrid2DBTableView1InitEdit(vcl::TObject* Sender);
    void RxMemoryDataAfterScroll(vcl::TDataSet* DataSet);
    void BIncluirDistribuicaoClick(vcl::TObject* Sender);
    void BExcluirDistribuicaoClick(vcl::TObject* Sender);
    void RxMDistribuicaoCustoCodigoContaContabilChange(vcl::TField* Sender);
    void RxMDistribuicaoCustoCodigoObjetoCustoChange(vcl::TField* Sender);
    void RxMDistribuicaoCustoBeforePost(vcl::TDataSet* DataSet);
    void cxGrid5DBCodigoContaContabilPropertiesButtonClick(vcl::TObject* Sender);
    void cxGrid5DBCodObjetoCustoPropertiesButtonClick(vcl::TObject* Sender);

    // ---- writing the imported note
    // The new note's key and header row, then its cattle orders and return
    // bulletins; the key (also SequencialNotaEntrada).
    double gravaCabecalhoNotaImportada();
    void gravaOrdensCompraAnimais(double nota);
    void gravaBoletinsOcorrencia(double nota);
    // A return bulletin of the note belongs to a sales order paid by card.
    bool possuiBoletimPedidoCartao(double nota);
    // The supplier's code of each mapped product (one per product and supplier, the last imported).
    void gravaMaterialFornecedor();
    // The factor of each line's supplier unit (a unit without conversion stops the save) and the
    // category's CFOP and situation memories of the lines not grouped.
    void gravaConversoesEMemorias();
    // One item per run of lines of a product and remittance note, into RxMemoryDataAux.
    void geraItensNota();
    // The last warehouse the gathering set: the default of distribution rows without one.
    double UltimoAlmoxarifado = 0;
    // One item row per gathered item, its taxes by the mapped situations.
    void gravaItensNota(double nota);
    // Refuses a unit that is no unit of measure.
    void validaUnidadeMedida(const QString& unidade);
    // A CT-e's freight mapping remembered for its category, once a run, when none was found.
    void gravaParametrosCte();
    // Whether the freight line found its category's parameter.
    bool parametroCteEncontrado_ = false;
    // The distribution as the items' cost objects (the last gathered warehouse by default).
    void gravaDistribuicaoCusto(double nota);
    // The titles by due date, numbered note-position; advances tied to the note and their paid
    // amount checked; each new title's costs and, when marked, its approval.
    void gravaTitulosPagar(double nota);
    // The memo's orders delivered by the note, settled at entry unless the configuration defers it.
    void gravaOrdensCompraEntregues(double nota);

    // ---- finishing the import
    // The category's related documents of the note, each resolved against the company's notes.
    void gravaDocumentosRelacionados(double nota);
    // The box quantities of the note's items, by the database.
    void atualizaQuantidadeCaixasNota(double nota);
    // After the commit: the list narrowed to the note, its XML kept, its close, the outcome and
    // the detail screen; a failure here names its step and says the note was saved.
    void EntregaNotaGravada(double nota, vcl::TObject* Sender);

    // ---- purchase orders grid
    vcl::TSpeedButton *b_add_ordem = nullptr, *b_exclui_ordem = nullptr;
    void LigaOrdens();
    // The issuer's open orders in a search; the chosen one joins the grid.
    void b_add_ordemClick(vcl::TObject* Sender);
    void b_exclui_ordemClick(vcl::TObject* Sender);
    void RxMemoryOrdemCompraAfterPost(vcl::TDataSet* DataSet);
    void RxMemoryOrdemCompraAfterDelete(vcl::TDataSet* DataSet);
    // The memo: one "year/number" line per order of the grid.
    void preencheMemoOrdemCompra();
    // Every line with a material resolved again after the orders changed.
    void reprocessaItensOrdemCompra();

private:
    // The statement of a look-up kind with its bound values.
    QString SqlPesquisaPara(int tipo, std::vector<std::pair<QString, vcl::Variant>>& valores);
    void LigaPesquisas();
    QString FChaveNFe, FUrlWebService, FUsuarioInvoice;
    vcl::Variant FSeqCategoriaEntrada;
    std::unique_ptr<TXMLDocument> xml_;
    TDocumentoXML dados_;
    int contadorTitulos_ = 1;
    void CriaDatasets();
    void CriaTela();
    void AdicionaAdiantamentos();
    void GeraParcelas();
    void LeDocumentosReferenciados();
    void AtualizaDicaPreenchimento();
};

extern TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

} // namespace kaldo
