// TF_Nota_Entrada_Novo: the incoming-invoice list "Notas Entrada". It lists
// the notes of a company, period, situation and search field in their
// situation colours, owns the header dataset Q_Nota_Entrada (whose current
// row is the note the detail screen and the mapping screens work on) and
// opens the detail screen to create, alter or delete a note. It also keeps
// the unattended CT-e import the freight platform drives: the platform's
// parameters of the company and the import through the mapping screen.
#pragma once

#include "forms/base/C_EntryGrid2.h"
#include "incoming/xml_import/XMLDocument.h"

#include <memory>

namespace vcl {
class TCheckBox;
class TComboBox;
class TcxCustomEditProperties;
class TcxButtonEditProperties;
class TcxDateEdit;
class TcxGrid;
class TcxGridColumn;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
class TcxCustomGridTableView;
class TGridCanvas;
using TcxCanvas = TGridCanvas;
class TcxGridTableDataCellViewInfo;
class TDataSource;
class TDBLookupComboBox;
class TEdit;
class TLabel;
class TProgressBar;
class TPageControl;
class TRichEdit;
class TStoredProc;
class TTabSheet;
class TUpdateSQL;
class TIdHTTP;
} // namespace vcl

namespace kaldo {

// Where a platform CT-e lives: a load's CT-e or a complementary one.
enum class TTabelaMultiCTe { Item, Complementar };

// One CT-e to import, as the caller knows it (the list's focused row, or the
// freight platform screen's note).
struct TImportacaoMultiCTe {
    double Empresa = 0;
    QString Chave;
    QString Xml;                 // the CT-e text
    bool TemXml = false;         // false: the row's CTE_XML is null
    vcl::TDateTime DataEmissao = 0, DataEntrada = 0;
    double Categoria = 0;
    double Conta = 0, ObjetoCusto = 0;
    QString DescricaoConta, DescricaoObjetoCusto;
    double Protocolo = 0;        // PROTOCOLO_INTEGRACAO of the row its errors go to
    TTabelaMultiCTe Tabela = TTabelaMultiCTe::Item;
};

// A note through the search for the original note of a chain of complements.
struct TRetornoNFOrigem {
    double codigo_empresa = 0;
    double sequencial_nota_entrada = 0;
    double cod_cli_for = 0;   // the supplier, or the client of a return
    int devolucao = 0;        // the category's return mark
    double Nota_Entrada = 0;
    QString Serie;
    double Nota_Complemento = 0;
    QString Serie_Complemento;
};

// The original note of the chain the record starts: the last note found
// walking the complements, or the record itself when the first search finds
// none. A note met twice ends the walk (a stored cycle).
TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& registro);

// Writes (an empty text clears) CTE_LOG_ERROS of the CT-e of the protocol.
void GravaLogErroMultiCTE(double protocolo, const QString& mensagem, TTabelaMultiCTe tabela);

class TF_Nota_Entrada_Novo : public TF_EntryGrid2 {
    VCL_CLASS(TF_Nota_Entrada_Novo, TF_EntryGrid2)
public:
    explicit TF_Nota_Entrada_Novo(vcl::TComponent* owner);
    ~TF_Nota_Entrada_Novo() override;

    // ---- public state read by the detail screen, the header record and the mapping screens
    bool vAtivaCadNotaEntrada = false;
    // Set when this list started the XML import; cleared when the list is created.
    bool telaChamadaNotaEntrada = false;
    QString SQLOriginalNotaEntrada, SQLOriginalImportaXML, SQLOriginalMultiCTE;
    QString vCalculoFaturamento;
    QString vFluxoEntrada;
    int utiliza_nfe = 0, tipo_ambiente = 0, tipo_emissor = 0;
    bool vAtivaModoDesenvolvedor = false;
    QString v_numero_titulo;

    // ---- datasets
    vcl::TQuery* Q_Nota_Entrada = nullptr;
    vcl::TDataSource* DS_Nota_Entrada = nullptr;
    vcl::TUpdateSQL* Upd_Nota_Entrada = nullptr;
    vcl::TQuery* Q_Empresa = nullptr;
    vcl::TDataSource* DSEmpresa = nullptr;
    vcl::TQuery* Q_NotaEntradaParametro = nullptr;
    vcl::TQuery* Q_ConfigKaldo = nullptr;
    vcl::TQuery* qryFluxoEntrada = nullptr;
    vcl::TStoredProc* SP_DESCRICAO_SITUACAO_TELAS = nullptr;
    vcl::TQuery* Q_ImportaXML = nullptr;
    vcl::TQuery* Q_MultiCTE = nullptr;

    // ---- controls
    vcl::TSpeedButton* btnLocaliza = nullptr;
    vcl::TSpeedButton* BtneDoc = nullptr;
    vcl::TMenuItem* ImportaXML1 = nullptr;     // "Importa XML"
    vcl::TMenuItem* eDoc1 = nullptr;           // "eDoc"
    vcl::TPanel* pnlPesquisa = nullptr;
    vcl::TDBLookupComboBox* Combo_Empresa = nullptr;
    vcl::TComboBox* ComboCampo = nullptr;
    vcl::TComboBox* ComboOperador = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TLabel* lbEmitente = nullptr;
    vcl::TSpeedButton* btnPesquisaEmitente = nullptr;
    vcl::TPageControl* pgPrincipal = nullptr;
    vcl::TTabSheet* tsNotasEntrada = nullptr;
    vcl::TTabSheet* tsImportacaoXML = nullptr;
    vcl::TTabSheet* tsMultiCte = nullptr;
    // Notes tab.
    vcl::TPanel* pnlFiltroNotas = nullptr;
    vcl::TLabel* lblSituacao = nullptr;          // "Situação"
    vcl::TLabel* lblPeriodoEntrada = nullptr;    // "Período Entrada"
    vcl::TCheckBox *CkbAbertas = nullptr, *CkbAdvertencia = nullptr, *CkbDivergentes = nullptr,
                   *CkbCanceladas = nullptr, *CkbDenegadas = nullptr, *CkbFechadas = nullptr,
                   *ChkAgAnalise = nullptr, *ChkAnalisado = nullptr;
    vcl::TcxDateEdit *DataInicialEd = nullptr, *DataFinalEd = nullptr;
    vcl::TcxGrid* grd_NotasEntrada = nullptr;
    vcl::TcxGridDBTableView* view_NotasEntrada = nullptr;
    vcl::TcxGridColumn* view_NotasEntradaULTIMO_EVENTO = nullptr;
    vcl::TSpeedButton* btn_ExportaExcelNotaEntrada = nullptr;
    // The "MDe" cell's ellipsis button (hint "Histórico de Manifesto").
    std::unique_ptr<vcl::TcxButtonEditProperties> cxEditRepository1ButtonItem1;
    // XML tab.
    vcl::TLabel* lblPeriodoEmissaoXML = nullptr;
    vcl::TcxDateEdit *cxDataInicial = nullptr, *cxDataFinal = nullptr;
    vcl::TCheckBox* cbExibiDocumentosImportacaoXmllgnorada = nullptr;
    vcl::TSpeedButton* btnIgnorarImportacao = nullptr;
    vcl::TSpeedButton* btnDesfazerIgnorarImportacao = nullptr;
    vcl::TcxGrid* grd_ImportacaoXml = nullptr;
    vcl::TcxGridDBBandedTableView* view_ImportacaoXml = nullptr;
    vcl::TDataSource* DS_ImportaXML = nullptr;
    vcl::TSpeedButton* btnExportaExcel = nullptr;
    vcl::TSpeedButton* cxButton2 = nullptr;
    vcl::TRichEdit* redtResultado = nullptr;
    // Multi CT-e tab.
    vcl::TLabel* lblPeriodoEmissaoMultiCTE = nullptr;
    vcl::TcxDateEdit *cxDataInicialMultiCTE = nullptr, *cxDataFinalMultiCTE = nullptr;
    vcl::TcxGrid* grd_MultiCTE = nullptr;
    vcl::TcxGridDBBandedTableView* view_MultiCTE = nullptr;
    vcl::TDataSource* DS_MultiCTE = nullptr;

    // ---- the screen's operations
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void btnLocalizaClick(vcl::TObject* Sender);
    void Combo_EmpresaCloseUp(vcl::TObject* Sender);
    void ComboCampoCloseUp(vcl::TObject* Sender);
    void ComboOperadorCloseUp(vcl::TObject* Sender);
    void Word_SearchChange(vcl::TObject* Sender);
    void Word_SearchExit(vcl::TObject* Sender);
    void Word_SearchKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void btnPesquisaEmitenteClick(vcl::TObject* Sender);
    void B_NovoClick(vcl::TObject* Sender);
    void B_AlteraClick(vcl::TObject* Sender);
    void B_ExcluiClick(vcl::TObject* Sender);
    void view_NotasEntradaDblClick(vcl::TObject* Sender);
    // The properties the "MDe" cell of a row gets: the ellipsis button for an
    // imported note or a confirmed manifest, else its plain text (nullptr).
    vcl::TcxCustomEditProperties* view_NotasEntradaULTIMO_EVENTOGetProperties(int recordIndex);
    void BtneDocClick(vcl::TObject* Sender);
    void pgPrincipalChange(vcl::TObject* Sender);
    void btn_ExportaExcelNotaEntradaClick(vcl::TObject* Sender);
    void btnExportaExcelClick(vcl::TObject* Sender);
    void cxButton2Click(vcl::TObject* Sender);
    // "Operação não permitida, a Nota está Cancelada." for "CANCELADA" (any case), else empty.
    QString MensagemNotaCancelada(const QString& situacao) const;

    // ---- the header dataset's events
    void Q_Nota_EntradaBeforeOpen(vcl::TDataSet* DataSet);
    void Q_Nota_EntradaAfterOpen(vcl::TDataSet* DataSet);
    void Q_Nota_EntradaAfterInsert(vcl::TDataSet* DataSet);
    void Q_Nota_EntradaAfterScroll(vcl::TDataSet* DataSet);
    // The checks before every save of the header, whoever posts it.
    void Q_Nota_EntradaBeforePost(vcl::TDataSet* DataSet);
    void Q_Nota_EntradaAfterPost(vcl::TDataSet* DataSet);
    void Q_Nota_EntradaBeforeDelete(vcl::TDataSet* DataSet);
    // The detail's key field is enabled and the note's model is electronic.
    bool ChaveAcessoEletronicaHabilitada();

    // The font colour of a situation code's box (clBlack for other codes).
    vcl::TColor CorSituacao(const QString& situacao) const;
    // The company of the company box (0 for "<Todas>").
    double EmpresaSelecionada() const;

    // ---- the unattended CT-e import
    double codEmpresa = 0;   // 0 until shown: the session's company
    double id_categoria_MultiCTe = 0;
    vcl::TQuery *Q_ParametroMultiCte = nullptr, *Q_ParametrosEDoc = nullptr;
    TXMLDocument* XMLDocument1 = nullptr;
    void AbreParametroMultiCte(double empresa);
    void AbreParametrosEDoc(double empresa);
    void GravaLogErroMultiCTE(double protocolo, const QString& mensagem, TTabelaMultiCTe tabela);
    // The application's error handler while an import runs: the CT-e being
    // imported gets the message.
    void NotificarErroMultiCTE(vcl::TObject* Sender, vcl::Exception& E);
    // Imports one CT-e through the mapping screen in automatic mode. False
    // when its XML is missing or unreadable (the reason is on its row);
    // failures of the mapping screen propagate with their message.
    bool ImportaMultiCTe(const TImportacaoMultiCTe& cte);
    // ---- item checks: the CT-e whose import is running, for its error log
    double ProtocoloEmImportacao() const { return protocoloEmImportacao_; }
    TTabelaMultiCTe TabelaEmImportacao() const { return tabelaEmImportacao_; }

    // ---- document-server connection
    vcl::TIdHTTP* IdHTTP1 = nullptr;
    QString ServerURL;       // the server's base address
    QString e_delimitador;   // the answers' delimiter, "|" when not configured
    // :codigo_empresa := the company box's company (0: the session's).
    void Q_ParametrosEDocBeforeOpen(vcl::TDataSet* DataSet);
    // Checks the parameters of the company box's company, naming each missing
    // one in the log, and prepares IdHTTP1 (headers and basic authentication).
    void ConectaGerenciadorEDoc();
    // One line of the XML tab's log, shown at once.
    void ExibeLog(const QString& texto, vcl::TColor cor);
    bool parametrosEDocDaEmpresa_ = false;   // AbreParametrosEDoc names the company itself
    void CriaConexaoEDoc();

    // ---- XML import and Multi CT-e tabs, recipient manifest and XML export
    vcl::TUpdateSQL *UpImportaXML = nullptr, *UpMultiCTE = nullptr;   // never applied
    vcl::TQuery* Q_ConsultaNota = nullptr;
    vcl::TSpeedButton *b_importa_nota = nullptr, *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr,
                      *b_InverterSelecao = nullptr, *b_mde = nullptr, *btnForcarDownloadXml = nullptr,
                      *btnCargaXmlManual = nullptr;
    vcl::TProgressBar* ProgressBar1 = nullptr;
    vcl::TLabel *lblPendente = nullptr, *lblManifestado = nullptr, *lblManifestadoConfirmado = nullptr,
                *lblManifestadoDesconhecimento = nullptr, *lblXmlBaixado = nullptr;
    vcl::TcxGridColumn *view_ImportacaoXmlCheck = nullptr, *view_ImportacaoXmlMdeDescricao = nullptr;
    vcl::TSpeedButton *btnPosicinarInconcistencia = nullptr, *btnImportarMultiCTE = nullptr;
    vcl::TPanel* pnlGerandoNota = nullptr;
    TXMLDocument* DocXMLCTe = nullptr;   // the CT-e VersaoXml last bound
    void b_importa_notaClick(vcl::TObject* Sender);
    void view_ImportacaoXmlCheckPropertiesEditValueChanged(vcl::TObject* Sender);
    void b_SelecionarTodosClick(vcl::TObject* Sender);
    void b_DesmarcarTodosClick(vcl::TObject* Sender);
    void b_InverterSelecaoClick(vcl::TObject* Sender);
    void view_ImportacaoXmlCustomDrawCell(vcl::TcxCustomGridTableView* Sender, vcl::TcxCanvas* ACanvas,
                                          vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
    // The ellipsis button for a manifested row, else its plain text (nullptr).
    vcl::TcxCustomEditProperties* view_ImportacaoXmlMdeDescricaoGetProperties(int recordIndex);
    QString view_ImportacaoXmlMdeDescricaoGetCellHint() const;
    void btnIgnorarImportacaoClick(vcl::TObject* Sender);
    void btnDesfazerIgnorarImportacaoClick(vcl::TObject* Sender);
    void cbExibiDocumentosImportacaoXmllgnoradaClick(vcl::TObject* Sender);
    void Q_ImportaXMLBeforeOpen(vcl::TDataSet* DataSet);
    // One received document into the mapping screen; false when refused
    // (the reason is in the log and the run ends).
    bool ImportaXmlChaveAcesso(double empresa, const QString& chave, const QString& especie);
    // The layout version of an XML text; `versao` is only overwritten.
    void VersaoXml(const QString& xml, const QString& especie, QString& versao);
    // The CT-e version check and the mapping screen loaded with the text;
    // false when refused (its text in the log).
    bool PreparaImportacaoCTe(const QString& xml, const QString& especie);
    void btnImportarMultiCTEClick(vcl::TObject* Sender);
    void btnPosicinarInconcistenciaClick(vcl::TObject* Sender);
    void view_MultiCTEDblClick(vcl::TObject* Sender);
    // The focused Multi CT-e row's table by its TIPO.
    void GravaLogErroMultiCTE(double FProtocoloIntegracao, const QString& FMessage);
    void b_mdeClick(vcl::TObject* Sender);
    // Sends the event of the manifest dialog's keys, one committed call each.
    void EnviaManifestacao(const QString& especie);
    // The manifest history of the notes tab's note or the XML tab's row.
    void cxEditRepository1ButtonItem1PropertiesButtonClick(vcl::TObject* Sender);

private:
    void CriaAbaImportacaoXml();
    void CriaAbaMultiCTe();
    void MarcaIgnorarImportacao(int valor);
    void MarcaTodos(int modo);   // 1 all, 0 none, -1 invert
    std::unique_ptr<TXMLDocument> docXmlCte_;

    void CriaJanela();
    void SelecionaEmpresa(double codigo);
    [[noreturn]] void RecusaTodas();
    std::unique_ptr<TXMLDocument> xml_;
    double protocoloEmImportacao_ = 0;
    TTabelaMultiCTe tabelaEmImportacao_ = TTabelaMultiCTe::Item;
};

extern TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo;

} // namespace kaldo
