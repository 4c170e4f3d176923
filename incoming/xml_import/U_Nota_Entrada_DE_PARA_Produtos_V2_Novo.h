// TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo: the mapping screen "Importação de
// XML CTe 2.00 e NFe 3.10" of a received NF-e 3.10 or CT-e 2.00. Its creator
// sets the company, its state, the access key and the kind, hands it the XML
// and calls ExecutaWS; showing the screen (or a caller that drives it) loads
// the header, the issuer, the transport, the titles and, for a CT-e, the
// documents it carries. The lines are built when the entry category is first
// confirmed. Refusals show a box whose text begins with nNF and then stop
// silently (vcl::EAbort).
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "incoming/xml_import/XMLDocument.h"
#include "platform/db/MemTable.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QDomElement;

namespace vcl {
class TBitBtn;
class TDataSource;
class TDateEdit;
class TEdit;
class TGroupBox;
class TLabel;
class TMemo;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TQuery;
class TSpeedButton;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
class TcxGridColumn;
class TReport;
class TReportImage;
class TReportLabel;
class TReportBody;
} // namespace vcl

namespace kaldo {

// The kind of the document the last version-2 screen loaded: "NFe" or "CTe".
extern QString TipoDocumentoXMLV2;

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public TF_DetailGrid5 {
    VCL_CLASS(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo, TF_DetailGrid5)
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(vcl::TComponent* owner);
    ~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() override;

    // Stored only: nothing reads them. The invoice password is dropped.
    const QString& UrlWebService() const { return FUrlWebService; }
    void SetUrlWebService(const QString& v) { FUrlWebService = v; }
    const QString& UsuarioInvoice() const { return FUsuarioInvoice; }
    void SetUsuarioInvoice(const QString& v) { FUsuarioInvoice = v; }
    void SetSenhaInvoice(const QString&) {}
    const QString& ChaveNFe() const { return FChaveNFe; }
    void SetChaveNFe(const QString& v) { FChaveNFe = v; }
    const vcl::Variant& SeqCategoriaEntrada() const { return FSeqCategoriaEntrada; }
    void SetSeqCategoriaEntrada(const vcl::Variant& v) { FSeqCategoriaEntrada = v; }

    // Set by the creator.
    double CodigoEmpresa = 0;
    QString UfEmpresa, nEspecie, nChaveAcesso, nNF;
    double codigo_fornecedor = 0;
    // Set by ExecutaWS.
    QString CNPJEmitente, CNPJDestinatario;

    TXMLDocument* XMLDocument1 = nullptr;

    // Header panel.
    vcl::TPanel* Panel_Dados = nullptr;
    vcl::TLabel *Label1 = nullptr, *L_Documento = nullptr, *Label3 = nullptr, *L_Remetente = nullptr,
                *Label4 = nullptr, *L_Valor = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
                *lblCategoria = nullptr, *Label2 = nullptr, *Label8 = nullptr, *lbPreenchimento = nullptr;
    vcl::TDateEdit *edt_Data = nullptr, *edt_DataEmi = nullptr;
    vcl::TEdit* edt_CategoriaEntrada = nullptr;
    vcl::TSpeedButton *b_Pesquisa = nullptr, *B_OrdemCompra = nullptr, *B_LimpaOC = nullptr;
    vcl::TMemo* Memo_OrdemCompra = nullptr;
    vcl::TBitBtn *btnPreview = nullptr, *btnVisualizaRegrasImpostos = nullptr;
    vcl::TPanel* pnlGerandoNota = nullptr;
    // Item grid.
    vcl::TcxGrid* cxGrid1 = nullptr;
    vcl::TcxGridDBBandedTableView* cxGrid1DBBandedTableView1 = nullptr;
    vcl::TcxGridColumn *cxGrid1DBBandedTableView1CfopPara = nullptr, *cxGrid1DBBandedTableView1IcmsPara = nullptr,
                       *cxGrid1DBBandedTableView1IpiPara = nullptr, *cxGrid1DBBandedTableView1CofinsPara = nullptr,
                       *cxGrid1DBBandedTableViewAliqICMS = nullptr, *cxGrid1DBBandedTableViewALIQIPI = nullptr,
                       *cxGrid1DBBandedTableViewAliqPIS = nullptr, *cxGrid1DBBandedTableView1ColumnALQCOFINS = nullptr,
                       *cxGrid1DBBandedTableView1CfopDe = nullptr, *cxGrid1DBBandedTableView1IcmsDe = nullptr,
                       *cxGrid1DBBandedTableView1IpiDe = nullptr, *cxGrid1DBBandedTableView1CofinsDe = nullptr;
    // Lower area.
    vcl::TPanel* pnlInferior = nullptr;
    vcl::TGroupBox *grpTitulos = nullptr, *grpDocReferenciados = nullptr, *GBDistribuicao = nullptr;
    vcl::TPanel* pTituloPagar = nullptr;
    vcl::TSpeedButton *sbInserirTitulo = nullptr, *sbExcluirTitulo = nullptr, *sbIncluiDistribuicao = nullptr,
                      *sbExcluiDistribuicao = nullptr;
    vcl::TcxGrid *cxGrid2 = nullptr, *cxGrid3 = nullptr, *cxGrid5 = nullptr;
    vcl::TcxGridDBTableView *cxGrid2DBTableView1 = nullptr, *cxGrid3DBTableView1 = nullptr,
                            *cxGrid5DBTableView1 = nullptr;
    vcl::TPopupMenu* PopupMenu4 = nullptr;
    vcl::TMenuItem *Adiciona2 = nullptr, *Modifica2 = nullptr, *Exclui2 = nullptr;

    // Memory datasets.
    vcl::TRxMemoryData *RxMemoryData = nullptr, *RxMemoryDataAux = nullptr, *RxMTitulos = nullptr,
                       *RxMemoryDocRelacionados = nullptr, *RxMDistribuicaoCusto = nullptr,
                       *RxMDistribuicaoCustoAux = nullptr, *RxMemoryOrdemCompra = nullptr;
    vcl::TDataSource *DS_RxMemoryData = nullptr, *DS_RxMTitulos = nullptr, *DS_RxMemoryDocRelacionados = nullptr,
                     *DS_RxMDistribuicaoCusto = nullptr, *DS_RxMemoryOrdemCompra = nullptr;

    // Queries the load and the searches run; the others are filled by the
    // routines that use them (lines, save, orders, distribution).
    vcl::TQuery *q_CategoriaEntrada = nullptr, *Q_Almoxarifado = nullptr, *Q_ParametrosMateriais = nullptr,
                *Q_VerificaTransportadora = nullptr, *Q_BuscaNfe = nullptr, *Q_ContaContabil = nullptr,
                *Q_Divergencia = nullptr;
    vcl::TQuery *Q_MaterialFornecedor = nullptr, *Q_NatOperacao = nullptr, *Q_STIcmsPara = nullptr,
                *Q_IPIPara = nullptr, *Q_PISCofinsPara = nullptr, *Q_BuscaParametroImport = nullptr,
                *Q_parametros_cte = nullptr, *Q_BuscaNFP = nullptr, *Q_ModeloDocumento = nullptr,
                *Q_ParametroCobranca = nullptr, *q_buscaMaterialFornecedor = nullptr, *Q_RateioCusto = nullptr,
                *Q_InsereNotaEntrada = nullptr, *Q_InsereItemNota = nullptr, *Q_TituloPagar = nullptr,
                *Q_InsereMatFornec = nullptr, *Q_AlteraMatFornec = nullptr, *Q_InsereDistribuicaoCusto = nullptr,
                *Q_InsereOrdemCompra = nullptr, *Q_InsereConversao = nullptr, *Q_AtualizaConversao = nullptr,
                *Q_insereDocReferenciado = nullptr, *Q_GravaXML = nullptr;

    // The divergence report.
    vcl::TReport* ppRDivergencia = nullptr;
    vcl::TReportImage* ppImageLogo = nullptr;
    vcl::TReportLabel* ppLabelUsuario = nullptr;

    // Read from the XML (numbers as the XML writes them).
    QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, ValorTotal, TotalProdutos, Descontos,
        DespesasAcessorias, ValorFrete, ValorIPINota, SubstituicaoICMS, valorServico, ValorIPI;
    QString PesoBruto, PesoLiquido, EspVol, PlacaTransporte, UFTransportadora;
    QString CstICMS, CstIPI, CstCOFINS, CstPIS, ValorICMS, ValorICMSST, ValorCOFINS, ValorPIS, AliquotaICMS,
        AliquotaICMSST, AliquotaIPI, AliquotaCOFINS, AliquotaPIS, BaseICMS, BaseICMSST, BaseIPI, BaseCOFINS, BasePIS;
    QString cMunicipioOrigem, cMunicipioDestino;
    // The issuer.
    double codFornec = 0, IdEntidade = 0;
    QString UF, NomeEmitente;
    int NaturezaEstabelecimento = 0, EnquadramentoCliente = 0, EnquadramentoFornecedor = 0;
    QString NaturezaEstabelecimentoDescricao, EnquadramentoClienteDescricao, EnquadramentoFornecedorDescricao;
    double old_Categoria = 0;
    bool vImpostoEntradaAutomatico = false;
    vcl::Variant vDataImpostoEntradaAutomatico;
    int IdClassificacaoFiscal = 0;
    bool Confere = false;
    bool ExisteRegraCTE = false, ExisteRegraNFE = false;
    QString SQLRegraCFOPCTE, SQLRegraCFOPNFE;
    double calcula_qtd = 0, CodigoProdutoAux = 0;
    bool geraCustoMedio = false;
    int ordemCompraDireta = 0;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    // Parses the XML the creator put into XMLDocument1 and reads the issuer
    // and recipient: "NFE" an nfeProc, anything else a cteProc.
    void ExecutaWS(const QString& sEspecie);
    void CarregaDadosNotaFiscal();

    // Header and searches.
    void edt_CategoriaEntradaChange(vcl::TObject* Sender);
    void edt_CategoriaEntradaExit(vcl::TObject* Sender);
    void edt_CategoriaEntradaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void b_PesquisaClick(vcl::TObject* Sender);
    void edt_DataPropertiesChange(vcl::TObject* Sender);
    void edt_DataPropertiesEditValueChanged(vcl::TObject* Sender);
    // Kinds 0-9; the chosen code as text, empty when nothing was chosen.
    QString abrePesquisa(int tipo);
    QString executaPesquisa(const QString& sql, const std::vector<std::pair<QString, vcl::Variant>>& valores = {});
    void cxGrid1DBBandedTableView1EditKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(vcl::TObject* Sender, vcl::Variant& DisplayValue,
                                                               QString& ErrorText, bool& Error);
    void cxGrid1DBBandedTableView1Column2PropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1Column8PropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1Column10PropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1Column12PropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1Column14PropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void btnPreviewClick(vcl::TObject* Sender);
    void btnVisualizaRegrasImpostosClick(vcl::TObject* Sender);
    // "&Imprimir Divergencias": today's divergences of the company.
    void B_NovoClick(vcl::TObject* Sender);
    void ppRDivergenciaBeforePrint(vcl::TReportBody* Sender);
    void RxMTitulosfornecedorChange(vcl::TField* Sender);

    // Filled by the line mapping, the automatic titles and the orders.
    void buscaDeParaCategoria();
    void defineRegraCFOP();
    void geraTitulosAutomaticos();
    void atualizaOrdensCompraXml();
    void rateiaCustoOrdemCompra(const QString& material);
    void reprocessaItensOrdemCompra();

    void HabilitaDesabilitaImpostoEntradaAutomatico();
    void HabilitaDesabilitaColunasImpostoAuto();

    // The tax groups of the current item into the working strings.
    void retornaIcmsNFe(const QDomElement& ICMS);
    void retornaIcmsCTe(const QDomElement& imp);
    void retornaIpi(const QDomElement& IPI);
    void retornaCofins(const QDomElement& COFINS);
    void retornaPis(const QDomElement& PIS);

    // ---- product, unit and tax fields of the grid
    void AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE);
    void RxMemoryDataFatorConversaoChange(vcl::TField* Sender);
    void rxmDataProdutoChange();
    void RxMemoryDataProdutoParaChange(vcl::TField* Sender);
    void verificaOrdemCompraDireta();
    void cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    // The CFOP scope of the current line: an entry CFOP of the same reach as the document's.
    void validaCfopEntrada();
    void RxMemoryDataCfopParaValidate(vcl::TField* Sender);
    void RxMemoryDataIcmsParaValidate(vcl::TField* Sender);
    void RxMemoryDataIpiParaValidate(vcl::TField* Sender);
    void RxMemoryDataCofinsParaValidate(vcl::TField* Sender);
    void RxMemoryDataIcmsParaChange(vcl::TField* Sender);
    void RxMemoryDataIpiParaChange(vcl::TField* Sender);
    void RxMemoryDataCofinsParaChange(vcl::TField* Sender);
    void RxMemoryDataNewRecord(vcl::TDataSet* DataSet);
    void RxMemoryDataAfterOpen(vcl::TDataSet* DataSet);
    // ---- payable titles of a CT-e
    void sbInserirTituloClick(vcl::TObject* Sender);
    void sbExcluirTituloClick(vcl::TObject* Sender);
    void Adiciona1Click(vcl::TObject* Sender);
    void Exclui1Click(vcl::TObject* Sender);
    void cxGrid2DBTableView1FornedeorPropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    // ---- purchase orders
    void B_OrdemCompraClick(vcl::TObject* Sender);
    void B_LimpaOCClick(vcl::TObject* Sender);
    // The NUMERO_ORDEM of the order a reference "yyyy/n" names, empty when there is none.
    QString buscaNumeroOrdemCompra(const QString& referencia);
    // ---- cost distribution
    void RxMemoryDataAfterScroll(vcl::TDataSet* DataSet);
    void BIncluirDistribuicaoClick(vcl::TObject* Sender);
    void BExcluirDistribuicaoClick(vcl::TObject* Sender);
    void cxGrid5DBCodigoContaContabilPropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void cxGrid5DBCodObjetoCustoPropertiesButtonClick(vcl::TObject* Sender, int AButtonIndex);
    void RxMDistribuicaoCustoCodigoContaContabilChange(vcl::TField* Sender);
    void RxMDistribuicaoCustoCodigoObjetoCustoChange(vcl::TField* Sender);
    void RxMDistribuicaoCustoBeforePost(vcl::TDataSet* DataSet);
    void RxMDistribuicaoCustoAfterOpen(vcl::TDataSet* DataSet);
    void RxMDistribuicaoCustoFilterRecord(vcl::TDataSet* DataSet, bool& Accept);
    void RxMDistribuicaoCustoAuxFilterRecord(vcl::TDataSet* DataSet, bool& Accept);

    // ---- the save
    // "&Importar": the checks, then the note, its items, titles and memories in one transaction.
    void B_GravaClick(vcl::TObject* Sender);
    bool validaAlmoxarifadoMaterial(double almoxarifado, double material);
    void validaUnidadeMedida(const QString& unidade);
    double retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida, const QString& unidade);
    void gravaXmlNota(double nota);
    void atualizaDadosCustoMedioUnitario(double nota);
    void atualizaTelaNotaEntrada(double nota);
    // A CT-e's hand mapping remembered for its category, once per process.
    void gravaParametrosCte();
    // Before the distribution check: an empty distribution proposed from the listed purchase orders' splits.
    void geraDistribuicaoOrdemCompra();
    double SequencialNotaEntrada = 0, CodigoClienteDevolucao = 0, UltimoAlmoxarifado = 0;

private:
    void ConfereLinhasGravacao();
    void ConfereDistribuicaoETitulos();
    void ConfereParteNota(bool devolucao);
    double gravaCabecalhoNota(bool devolucao);
    void gravaMemoriasFornecedor();
    void agrupaItensNota(bool complemento);
    void gravaConversoesEMemorias();
    void gravaItensNota(double nota);
    void gravaDistribuicaoCusto(double nota);
    void gravaTitulosPagar(double nota);
    void atualizaQuantidadeCaixas(double nota);
    void EntregaNotaGravada(double nota);

private:
    void LigaEventosGrade();
    // Steps 2-9 of a material's resolution; false when it does not exist or is blocked.
    bool ResolveMaterial(bool reprocesso);
    void AlmoxarifadoMaterial(const QString& material, bool reprocesso);
    // An NF-e keeps its rates read-only; a CT-e opens them for a taxed situation (type 1) only.
    void ColunasAliquota(const char* tabela, const QString& codigo, std::initializer_list<const char*> campos,
                         std::initializer_list<vcl::TcxGridColumn*> colunas);
    QString Traducao(vcl::TQuery* q, const char* sql, const char* parametro, const QString& de);
    void DescartaLinhas();
    void LigaTitulosCTe();
    void LigaOrdensCompra();
    void LigaDistribuicao();
    // The lines of one material: by the filter text and the record filter at once.
    void FiltraDistribuicao(const QString& material);

    void MontaLinhasNFe();
    void MontaLinhasCTe();
    void PassoIcms(const QDomElement& ICMS);
    void PassoIpi(const QDomElement& IPI);
    void PassoPisCofins();
    void CopiaValoresDocumento();
    void PassoRegra(const char* imposto, const std::function<void()>& passo);
    [[noreturn]] void RegraAusente(const char* imposto);
    QString TextoRegraAusente(const char* imposto) const;
    bool Devolucao() const;
    int Enquadramento() const;
    QString DescricaoEnquadramento() const;
    void CriaDatasets();
    void CriaTela();
    void CriaRelatorio();
    void AtualizaDicaPreenchimento();
    // A refusal: the box titled `titulo` with nNF + " - " + the text, then a silent stop.
    [[noreturn]] void Recusa(const QString& texto, const QString& titulo);
    void BotaoPara(const char* campo, int tipo, vcl::TObject* Sender);
    QString FUrlWebService, FUsuarioInvoice, FChaveNFe;
    vcl::Variant FSeqCategoriaEntrada;
    std::unique_ptr<TXMLDocument> xml_;
    int sequenciaTitulos_ = 1;
};

extern TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

} // namespace kaldo
