// TF_eDoc: the electronic-document centre. The document-server client, the
// frame of the NF-e side (load lists, one note, a cattle purchase order), the
// server state strip, emission modes and the EPEC watch. The code is split by
// concern: U_eDoc_Cliente (server client), U_eDoc_Frame (entry points,
// selection, log, buttons), U_eDoc_Modos (status, modes, failure panel, tabs),
// U_eDoc_Consultas (look-ups and printer preference).
#pragma once

#include "edoc/U_eDoc_Retornos.h"
#include "edoc/cte/U_AverbacaoSeguro.h"
#include "edoc/nfce/U_eDoc_NFCeTipos.h"
#include "forms/base/C_Form5.h"
#include "platform/sys/SysUtils.h"

#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace vcl {
// Declarations are enough because the header uses these classes only through pointers and
// references. A source that calls their methods has to include the platform's ui or db headers, as
// U_eDoc.cpp does.
class TBitBtn;
class TCheckBox;
class TComboBox;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBColumn;
class TDataSource;
class TGroupBox;
class TIdHTTP;
class TLabel;
class TMemo;
class TPageControl;
class TPanel;
class TQuery;
class TReport;
class TRichEdit;
class TSpeedButton;
class TTabSheet;
class TTimer;
class TUpdateSQL;
class TDataSet;
class TcxCustomGridTableView;
class TCustomRichEdit;
class TSaveDialog;
class TReport;
class TReportBand;
class TReportBody;
class TReportImage;
class TReportLabel;
class TReportMemo;
class TReportElement;
class TReportShape;
class TPopupMenu;
class TMenuItem;
class TDBText;
}

namespace kaldo {

// Needed only for the pointer that imprimirDocumentosNotas passes along, which keeps the boleto
// screen's header out of everything that includes the centre.
class TF_eDocImpressaoBoleto;

namespace nfe {
// Both stay incomplete here. LinhasDosItens passes through as a const reference, and LoteNFe sits
// behind a shared_ptr, which may be held and destroyed without the full type.
struct LinhasDosItens;
struct LoteNFe;
}

// An emission mode with its reason. A new object already means normal emission, code 1, so a
// reader that finds nothing can leave it as it is. The lerFormaEmissao methods fill it by
// reference, and the send and indicator methods then take it as const.
struct TFormaEmissao {
    short codigo = 1;
    QString descricao = QStringLiteral("Normal");
    QString MotivoContingencia;
};

// One "key=value" line of a tx2 text from a value that may come from stored
// data: its line breaks (CR, LF, CR LF) are joined with a blank and any other
// control character or line or paragraph separator becomes a blank, so no
// value opens a line of its own; the value is trimmed.
QString LinhaTx2(const QString& chave, const QString& valor);

// One NF-e through the send: its tx2 lines and key; what gerenciarNFe hands
// back (the note as stored when the centre closed).
struct TNFe {
    // A double, as most ids are in this class; it holds whole numbers exactly up to
    // 9007199254740992. Zero means that no note has been set.
    double id_nota = 0;
    QStringList NFe;
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
};

// A consultation reply line of an MDF-e put into the field order of the
// consultation by key (`camposPedidos`: the fields its request asked for).
QString LinhaMDFeNaOrdemDaConsulta(const QString& linha, const QString& delimitador, const QString& camposPedidos);

// One MDF-e through the send: its tx2 lines and key.
struct TMDFe {
    // An int here, while the MDF-e status methods take their id as double. Going from double to
    // int is exact only for whole numbers up to 2147483647.
    int id_mdfe = 0;
    QStringList MDFe;
    // Unlike the NF-e and CT-e carriers, this one also has room for a complete reply.
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao, retorno_completo;
};

// One CT-e through the send: its tx2 lines and key.
struct TCTe {
    // Zero until a CT-e is assigned. As in the other carriers, the lines and the key belong to one
    // document, so use a fresh object for the next one rather than adding to this one.
    int id_cte = 0;
    QStringList CTe;
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
};

// One form for all document kinds: the tabs share one HTTP client, one mode list, one log and one
// set of action buttons. The component pointers are null until the constructor's builder for them
// has run, and they do not own what they point to: components created with the form as owner go
// with it, so never delete them here. Dataset and button handlers are ordinary public methods,
// which lets other code call them directly.
class TF_eDoc : public TF_Single_Form5 {
    VCL_CLASS(TF_eDoc, TF_Single_Form5)
public:
    // Returns with all components built but nothing loaded for a document; the gerenciar methods
    // are the entry points that choose what to show.
    explicit TF_eDoc(vcl::TComponent* owner);
    ~TF_eDoc() override;

    // ---- components
    vcl::TPanel* Panel1 = nullptr;            // server panel: strip and action buttons
    // Holds the environment, mode and server state strip. FormShow hides it for an imported
    // document.
    vcl::TGroupBox* GroupBoxEdoc = nullptr;
    vcl::TLabel* lblAmbienteCaption = nullptr;
    vcl::TLabel* lblAmbiente = nullptr;
    vcl::TLabel* lblScan = nullptr;
    vcl::TLabel* lblSefaz = nullptr;
    // Its entries run parallel to comboModoObjetos, so add, remove or reorder both together.
    // Position 1 is taken to be the FS-DA entry by the colour rule in FormShow.
    vcl::TComboBox* comboModo = nullptr;
    // Hidden at first. mostrarMotivoContingencia switches it, and Panel1 must be tall enough to
    // hold it.
    vcl::TGroupBox* GroupBoxMotivoContingencia = nullptr;
    vcl::TComboBox* ComboBoxMotivoContingencia = nullptr;
    // Together with ComboBoxImpressoras this is the user's printer preference: FormShow loads the
    // pair and FormClose saves it.
    vcl::TCheckBox* CheckUtilizaImpressaoEdoc = nullptr;
    vcl::TComboBox* ComboBoxImpressoras = nullptr;
    vcl::TBitBtn* btnEnvia = nullptr;
    vcl::TBitBtn* btnResolve = nullptr;
    vcl::TBitBtn* btnCancela = nullptr;
    vcl::TBitBtn* btnImprime = nullptr;
    vcl::TBitBtn* btnPreview = nullptr;
    vcl::TBitBtn* btnReenvia = nullptr;
    vcl::TBitBtn* btnExporta = nullptr;
    vcl::TBitBtn* btnInutiliza = nullptr;
    vcl::TBitBtn* btnEncerra = nullptr;
    vcl::TBitBtn* btnAtualizaStatus = nullptr;
    vcl::TBitBtn* btnObservacoesRomaneio = nullptr;
    vcl::TBitBtn* btnDocumentos = nullptr;
    // Stands in the very same place as btnDocumentos and runs the same handler; show one or the
    // other.
    vcl::TBitBtn* btnDocumentosPy = nullptr;
    vcl::TBitBtn* btnTermoCompromisso = nullptr;
    // Occupies the place of btnObservacoesRomaneio but has its own click handler, so the visible
    // one decides which remarks routine runs.
    vcl::TBitBtn* btnObservacoesCompraGado = nullptr;
    vcl::TBitBtn* btnComprovante = nullptr;
    vcl::TBitBtn* BtnCertificados = nullptr;
    vcl::TBitBtn* BtnMonitoramento = nullptr;
    vcl::TBitBtn* btnExportaRomaneioExcel = nullptr;
    vcl::TBitBtn* btnDesfazer = nullptr;
    vcl::TBitBtn* btnInserirCondutor = nullptr;
    vcl::TLabel* LblDanfeDacte = nullptr;
    // A red, centred notice about the certificate, hidden until there is something to say. It is a
    // panel of its own under the top edge, so showing it shifts the tabs down instead of covering
    // them.
    vcl::TPanel* pnlVerificaCertificado = nullptr;
    vcl::TLabel* lblInfoCertificado = nullptr;
    // The EPEC notice. FormShow hides and disables it first and only then switches the EPEC watch
    // on.
    vcl::TPanel* pnlAlerta = nullptr;
    vcl::TLabel* lblTextoDocumentosPendentes = nullptr;
    vcl::TSpeedButton* btnContingencia = nullptr;
    // A change of page runs atualizarAbaAtiva. Which tabs are offered is a matter of TabVisible,
    // separate from ActivePage, the one in front; FormShow uses both.
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheetNFe = nullptr;
    vcl::TTabSheet* TabSheetCTe = nullptr;
    vcl::TTabSheet* TabSheetNFSe = nullptr;
    vcl::TTabSheet* TabSheetRomaneio = nullptr;
    vcl::TTabSheet* TabSheetOrdemCompra = nullptr;
    vcl::TTabSheet* TabSheetViagem = nullptr;
    vcl::TTabSheet* TabSheetMDFe = nullptr;
    vcl::TTabSheet* TabSheetDFe = nullptr;
    vcl::TcxGrid* cxGridNFe = nullptr;
    // Created together with cxGridNFe by the Grade helper; its rows come from DS_NFe and its tick
    // column is the SEL field.
    vcl::TcxGridDBTableView* DBTVNFe = nullptr;
    vcl::TGroupBox* GroupCancelamento = nullptr;
    vcl::TLabel* lblProtocoloCancelamento = nullptr;
    vcl::TcxGrid* cxGridRomaneio = nullptr;
    vcl::TcxGridDBTableView* DBTVRomaneio = nullptr;
    vcl::TcxGrid* cxGridOrdemCompra = nullptr;
    vcl::TcxGridDBTableView* DBTVOrdemCompra = nullptr;
    vcl::TPanel* pnlSelecao = nullptr;
    vcl::TSpeedButton* b_SelecionarTodos = nullptr;
    vcl::TSpeedButton* b_DesmarcarTodos = nullptr;
    vcl::TSpeedButton* b_InverterSelecao = nullptr;
    vcl::TGroupBox* GroupBoxProgresso = nullptr;
    // Emptied by FormClose, so its lines last for one showing of the centre.
    vcl::TRichEdit* RichProgresso = nullptr;
    // Red panel with the failure text, taking as much height at the bottom as the progress box.
    // exibirFalhaComunicacao is the method meant to switch it and set its text.
    vcl::TPanel* pnlStatusComunicacaoManager = nullptr;
    vcl::TMemo* MemoMensagemFalhaComunicacao = nullptr;
    vcl::TPanel* Pnl_Impressao = nullptr;
    vcl::TLabel* lblDataCertificado = nullptr;
    vcl::TLabel* lblInfoDataCertificado = nullptr;
    // Not created by montarTela itself but expected after it: FormShow enables it without a null
    // test, so the print panel has to be built even where it is never shown.
    vcl::TBitBtn* btnImprimeNota = nullptr;
    vcl::TBitBtn* BtnCancelaFormulario = nullptr;
    // Runs from construction on, every three minutes, unlike TimerStandBy, which waits to be
    // enabled.
    vcl::TTimer* TimerAtualizaStatus = nullptr;
    vcl::TTimer* TimerStandBy = nullptr;
    // The single client for the server's requests, with time-outs and size limit from the
    // installation settings. Go through the requisitar methods rather than calling it directly,
    // since they refuse a request while the settings are not loaded.
    vcl::TIdHTTP* IdHTTP1 = nullptr;

    // Queries made with Consulta belong to the form and run on "Data_Base"; they are created
    // closed. Methods that return one of them lend it: the caller reads it but does not free it.
    vcl::TQuery* Q_Parametros = nullptr;
    vcl::TQuery* Q_ParametrosVendas = nullptr;
    // FormShow reads `origem` and `situacao` from it, after testing that it is active and not
    // empty, because asking a closed dataset for a field raises an error. Keep that order of tests
    // wherever fields are read.
    vcl::TQuery* Q_NFe = nullptr;
    vcl::TQuery* Q_Romaneio = nullptr;
    vcl::TQuery* Q_OrdemCompra = nullptr;
    vcl::TQuery* Q_NFeSelecionada = nullptr;
    vcl::TQuery* Q_UsuarioPreferencias = nullptr;
    // NF-e tag queries (edoc/nfe): header, references, charges, export,
    // additional information, items and their parts, payments.
    vcl::TQuery* Q_TagsNFe = nullptr;
    vcl::TQuery* Q_TagsNFeRefComplementoEntrada = nullptr;
    vcl::TQuery* Q_nfRef_Exportacao_indireta = nullptr;
    vcl::TQuery* Q_TagsNFeRefDevolucao = nullptr;
    vcl::TQuery* Q_TagsNFeRefEntradaDocumentos = nullptr;
    vcl::TQuery* Q_TagsNFeRefSaidaDocumentos = nullptr;
    vcl::TQuery* Q_TagsNFeRefECF = nullptr;
    vcl::TQuery* Q_TagsNFeRefCupom = nullptr;
    vcl::TQuery* Q_TagsNFeRefNotasProdutor = nullptr;
    vcl::TQuery* Q_TagsNFeRefDevolucaoExportIndireta = nullptr;
    vcl::TQuery* Q_TagsNFeFatura = nullptr;
    vcl::TQuery* Q_TagsNFeDuplicatas = nullptr;
    vcl::TQuery* Q_TagsNFeExportacao = nullptr;
    vcl::TQuery* Q_ObsCont = nullptr;
    vcl::TQuery* Q_TagsNFeItem = nullptr;
    vcl::TQuery* Q_TagsNFeItemDI = nullptr;
    vcl::TQuery* Q_TagsNFeItemDIAdicoes = nullptr;
    vcl::TQuery* Q_TagsNFeItemExportacao = nullptr;
    vcl::TQuery* Q_DetExportIndireta = nullptr;
    vcl::TQuery* Q_buscaDrawBack = nullptr;
    vcl::TQuery* Q_TagsNFeItemIndicadorOrigemCombustivel = nullptr;
    vcl::TQuery* Q_TagsNFeAutorizaXML = nullptr;
    vcl::TQuery* Q_TagsNFePagamentoCartao = nullptr;
    vcl::TQuery* Q_ParteNFe = nullptr;
    vcl::TQuery* Q_Parte_YB = nullptr;
    vcl::TQuery* Q_cancelamento = nullptr;
    vcl::TQuery* Q_email = nullptr;
    vcl::TQuery* Q_Observacoes = nullptr;
    vcl::TDataSource* DS_Observacoes = nullptr;
    vcl::TQuery* Q_MDFeDocumentos = nullptr;
    // Holds the write statements for Q_UsuarioPreferencias: a TUpdateSQL supplies the insert,
    // update and delete of a query whose own result cannot be written directly.
    vcl::TUpdateSQL* UPD_UsuarioPreferencias = nullptr;
    // Links the query to its grid. It has to exist before montarGrids, which copies the pointer
    // into the view.
    vcl::TDataSource* DS_NFe = nullptr;
    vcl::TDataSource* DS_Romaneio = nullptr;
    vcl::TDataSource* DS_OrdemCompra = nullptr;

    // ---- fields
    QString ServerURL;
    // Empty until the settings are read, so no reply can be split into fields before that.
    QString delimitador;
    // FormCreate sets it to false again, so a value left by other code does not outlive a new
    // creation.
    bool FSemControle = false;
    QString vIdentificador;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    // FormShow reads the permission before the mode list is rebuilt. When false, entry 1 of the
    // list is drawn grey and the list becomes owner-drawn; when true, the plain list style
    // returns.
    bool vPermiteContigenciaFSDA = true;
    int V_QtdeReentradaSelecionado = 0;
    // This and V_ExistGuiaRecolhimento are int flags rather than bool, both set to 0 in
    // FormCreate.
    int V_ValidaSigSifApuracaoFechamentoAbate = 0;
    int V_ExistGuiaRecolhimento = 0;
    // The load list in hand, as a number; 0 means none. The trip has its own field next to it, so
    // set the one that matches the tab.
    double v_sequencial_romaneio_selecionado = 0;
    double v_sequencial_romaneio_viagem = 0;
    // The statement of Q_ParametrosPlugBoleto as built, copied in FormCreate. It gives code that
    // alters the query's SQL the original text to start from.
    QString FSQLPlugBoleto;
    int vParametroDataFaturamento = 0;
    // Kept as text, as validarDataFaturamento takes its dates. FormCreate empties it and sets
    // vParametroDataFaturamento to 0 at the same time; the two belong together.
    QString vDataFaturamento;
    double vCodigoEmpresa = 0;
    // Object values of comboModo's entries (1 = disabled).
    std::vector<int> comboModoObjetos;

    // ---- cancellation data handed over by the cancellation dialog
    QString vJustificativa;
    QString vMotivoCancelamento;
    // False until the dialog hands over its data, so a cancellation that never got an answer
    // counts as not confirmed.
    bool vConfirmaCancelamento = false;
    int vReimprimeNota = 0;
    int vIdRecepcaoProduto = 0;
    int vSequencialPedidoDestino = 0;
    // Starts as the text "0" and not empty, so converting it gives the number 0 instead of a
    // failure.
    QString vNotaSaidaSelecionada = QStringLiteral("0");
    QString vMensagemCancelamento;
    // One call passes on the dialog's answers. The last three arguments are all int and come in
    // the order destination order, reception, reprint, the reverse of the fields above, so the
    // compiler would not notice two of them swapped.
    void dadosCancelamento(const QString& justificativa, const QString& motivo, bool cancelamento_nota,
                           int sequencial_pedido_destino, int id_recepcao_produto, int reimprime);
    // Something was cancelled in the last cancellation run.
    bool vCancelouDocumento = false;

    // ---- NF-e cancellation, e-mail, XML export (edoc/nfe/U_eDoc_NFeCancelamento.cpp)
    void btnCancelaClick(vcl::TObject* Sender);
    void btnReenviaClick(vcl::TObject* Sender);
    void btnExportaClick(vcl::TObject* Sender);
    void btnInutilizaClick(vcl::TObject* Sender);
    // The facade methods take no sender, so they can run without a button behind them; the
    // matching click handlers carry the event signature.
    void cancelarFacade();
    void inutilizarFacade();
    void reenviarEmailFacade();
    void exportarXmlFacade();
    // Returns nothing, so a refused selection cannot be read from a result. Do not go on as if a
    // bool had been tested: only an exception stops the caller. The other verificaSelecao methods
    // that return void work under the same limit.
    void verificaSelecaoCancelamento(vcl::TQuery* query);
    // Confirms the selected notes' cancellation and runs `corpo` with the cancellation form alive.
    void cancelarNotasSelecionadas(const QString& pergunta, const std::function<void(vcl::TQuery*)>& corpo,
                                   bool linhaAntesDoErro);
    // Works through the rows of the query it is given, whereas cancelarNFe takes a single key and
    // id.
    void gerenciaCancelamento(vcl::TQuery* query);
    void cancelarNFe(const QString& chave, double id_nota_fiscal);
    void validaRetornoCancelamento(const QString& resposta, const QString& chave_acesso, TRetornoManager& retorno,
                                   double id_nota);
    // The database side of a cancellation. setarSituacaoNFeCancelada can run it too, unless told
    // not to through its last argument; a caller that has already cancelled in its own transaction
    // must pass false there, or the invoice is cancelled twice.
    void cancelarNFeBanco(double id_nota_fiscal, const QString& data);
    void cancelarNotaImpressa(double id_nota_fiscal);
    void verificaSelecaoReenviarEmail(vcl::TQuery* query);
    void gerenciaReenvioemails(vcl::TQuery* query);
    void enviarEmailNFe(const QString& chave, const QString& nome_dest, const QString& numero, double id_entidade_dest);
    void verificaSelecaoExportaXml(vcl::TQuery* query);
    void gerenciaExportacao(vcl::TQuery* query, const QString& caminho);
    void exportarXMLNFe(const QString& chave, const QString& caminho, double id);
    bool VerificaBO(int AID_NFe);
    // ---- remarks of the selected notes (TF_eDocObservacao)
    void btnObservacoesRomaneioClick(vcl::TObject* Sender);
    void btnObservacoesCompraGadoClick(vcl::TObject* Sender);
    void observacoesNotasSelecionadas();
    // Two ids of the same type side by side: first the CT-e, then the note. A swap compiles and
    // would search for the wrong document.
    bool documentoEmMDFeAtivo(double id_cte, double id_nota_fiscal);

    // ---- creation, show, close
    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    // The action arrives by reference, so a change made here would reach the form. The current
    // body leaves it alone.
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);

    // ---- document-server client
    void configurarParametrosEDoc(const vcl::Variant& cnpj);
    // Judges a raw server reply and returns nothing, so a bad reply can only be reported by an
    // exception. validaExceptionSemRetornarExcecao takes the same text and answers with a bool for
    // callers that must continue, such as a loop over several documents.
    void validaException(const QString& retorno);
    bool validaExceptionSemRetornarExcecao(const QString& retorno);
    // Turns one reply line into the caller's TRetornoManager. Use a fresh object for each
    // document, so no value of the previous line is left where this one has none.
    void lerRetornoConsulta(const QString& linha, TRetornoManager& retorno, double id_documento);
    void lerRetornoDocumento(int id_documento, const QString& chave, TRetornoManager& retorno, bool consultar,
                             const QString& modo, const QString& linha);
    // The description comes back through the second argument; the code passed first is not
    // changed.
    void buscarDescricaoSituacao(const QString& situacao, QString& descricao);
    // Writes into the list it is given and not a new one, so the place of a record in the text
    // depends on when this is called. adicionarTagsConsulta is a plain forward to it.
    void gerarTagsRegistro(QStringList& linhas, vcl::TQuery* consulta);
    // A GET of ServerURL + path, refused while the settings are not loaded.
    QString requisitarGet(const QString& caminho);
    // A form post to ServerURL + path, refused the same way.
    QString requisitarPost(const QString& caminho, const QList<QPair<QString, QString>>& campos);
    // A post whose whole body is `corpo` (a field list encoded at once), refused the same way.
    QString requisitarPostTexto(const QString& caminho, const QString& corpo);

    // ---- entry points and frame
    void gerenciarRomaneio();
    // Takes an int while TNFe and most methods keep the id as double. The result is a copy that
    // stays valid after the centre is closed.
    TNFe gerenciarNFe(int id_nota_fiscal);
    void gerenciarOrdemCompra(int id_ordem_compra);
    void gerenciarMDFe();
    // Also the target of the log callback registered in the constructor, so lines may come from
    // the trip-monitoring screen as well as from the centre.
    void exibirLog(const QString& texto, vcl::TColor cor);
    // Returns a query pointer that the form owns. The selecionar methods for the other kinds
    // follow the same pattern, so code that handles several tabs can treat the results alike.
    vcl::TQuery* selecionarNFe();
    vcl::TQuery* queryAbaAtiva();
    // The received document of an incoming note whose XML was imported: view only.
    bool documentoImportado() const;
    void abrirNFeGerenciada(int id_nota_fiscal);
    // Two bools in a row, first whether to enable and then whether to keep the extras.
    // habilitaBotoesAcao has the same pair, so check the order when moving a call from one to the
    // other.
    void habilitarBotoes(bool Habilitar, bool ManterExtras);
    // Takes the general TDataSet, so any query with the needed fields can supply the documents
    // whose ticks are to be set again.
    void reselecionarDocumentos(vcl::TDataSet* dataset);
    vcl::TcxGridDBTableView* gridAtiva(vcl::TcxGridDBTableView* view);
    // The three selection buttons stand for the three cases of marcarSelecao: 1, 0 and -1.
    void b_SelecionarTodosClick(vcl::TObject* Sender);
    void b_DesmarcarTodosClick(vcl::TObject* Sender);
    void b_InverterSelecaoClick(vcl::TObject* Sender);
    void btnAtualizaStatusClick(vcl::TObject* Sender);
    // Called every three minutes from the main loop, whatever the user is doing at the time, so it
    // must not assume that a certain tab is in front.
    void TimerAtualizaStatusTimer(vcl::TObject* Sender);
    void TimerStandByTimer(vcl::TObject* Sender);
    // Runs at every opening of Q_Romaneio, including a reopening after a send, so what it sets up
    // must bear being done again.
    void Q_RomaneioAfterOpen(vcl::TDataSet* DataSet);
    bool abaMostrando(vcl::TTabSheet* aba) const;
    bool tipoCTeAtivo() const;

    // ---- state, modes, EPEC
    void lerFormaEmissao(TFormaEmissao& forma);
    // Returns its text through the argument, in the way lerFormaEmissao fills the mode.
    void lerMotivoContingencia(QString& motivo);
    void mostrarMotivoContingencia(bool mostrar);
    void carregarMotivosContingencia(const QString& motivos);
    // Asks for the status, while validarStatus is given the reply text and returns a text. Keeping
    // them apart lets a reply from elsewhere be judged without another request.
    void consultarStatusNFe();
    QString validarStatus(const QString& retorno);
    // Sets the mode by its code; validarModo is the matching reader of the reply. Status and mode
    // therefore form two pairs of one request and one check.
    void alterarModoNFe(const QString& modo);
    void validarModo(const QString& retorno);
    // Needs the mode already read: FormShow calls lerFormaEmissao just before and hands over the
    // same object.
    void TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao);
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    // Answers for one company without touching the form, while lerPermiteContingenciaFSDA is the
    // step FormShow uses to bring vPermiteContigenciaFSDA up to date.
    bool permiteContingenciaFSDA(double empresa);
    // The index counts from 0, so FS-DA, the second entry, is 1. comboModoObjetos keeps the mark,
    // with 1 for disabled, because the list itself holds only texts.
    void desabilitarItemModoEmissao(vcl::TComboBox* combo, int indice, bool desabilitar);
    // Each document kind fills the same comboModo, so the entries change with the tab. Filling it
    // again rebuilds the entries, which is why the permission has to be known first.
    void carregarModosEmissaoNFe();
    void carregarModosEmissaoCTe();
    void lerStatusServicoCTe(const QString& retorno);
    void comboModoSelect(vcl::TObject* Sender);
    void alterarModoFacade();
    void consultarStatusServicoFacade();
    // FormShow calls it after the FS-DA permission has been read; moving it earlier would build
    // the list with the old permission.
    void verificarModoServidor();
    bool verificarCertificadoVencido(const QString& retorno);
    void exibirFalhaComunicacao(bool exibir, const QString& texto);
    // The handler of PageControl1's change event. It has the event's signature, so code that
    // switches the page itself can call it with any sender.
    void atualizarAbaAtiva(vcl::TObject* Sender);
    void btnContingenciaClick(vcl::TObject* Sender);
    void AlterarModoNFeParametros(const QString& modo);
    // Gives two texts back, one as the result and one through `resultado`; a caller that ignores
    // either loses part of the answer.
    QString ConsultarStatusNFeParametros(QString& resultado);
    // The status goes in by value and comes out as the result, so the object passed is not
    // updated. Use the returned one.
    TStatusNFCe ValidarStatusNFeParametros(const QString& retorno, TStatusNFCe status = TStatusNFCe());
    QString retornaModoCTe();
    void numeracaoAutomaticaServidor(const QString& tipo, QString& valor);
    void consultarStatusServicoCTe();
    void alterarModoCTe(const QString& modo);
    void VerificaVencimentoCertificado(const QString& tipo);

    // ---- boletos of the authorised notes (U_eDoc_Boletos)
    void gerarBoletosAposAutorizacao(vcl::TQuery* selecao);
    // Wider than gerarBoletosAposAutorizacao, which takes only the selection: here the caller also
    // says which operation is wanted.
    void gerarEnviarBoletos(vcl::TQuery* selecao, unsigned char operacao);
    bool verificarHomologacaoBoletos();
    // ---- NF-e text (edoc/nfe/U_eDoc_NFeTx2.cpp, U_eDoc_NFePartes.cpp)
    void gerarTx2NFe(TNFe& nfe);
    // Takes the note as const, so the lines and the key must already be complete: gerarTx2NFe,
    // which can change the object, comes first.
    void gravarTx2NFe(const TNFe& nfe);
    // A look-up for one note that returns text, next to tipoDocumentoNota, which returns a number.
    // They answer different questions and cannot replace each other.
    QString modeloDocumentoNota(double id_nota);
    double tipoDocumentoNota(double id_nota);
    void gerarLinhasEmailNFe(QStringList& texto, double id_nota);
    void gerarPartesPagamentoNFe(QStringList& texto, double nota);
    // Looks a validity date up by document model, company, version and environment.
    // dataVigenciaNotaTecnica starts from an MDF-e id instead, so its caller need not know those
    // values.
    vcl::TDateTime consultarVigenciaNotaTecnica(const QString& notaTecnica, const QString& modelo, double empresa,
                                                double versao, const QString& ambiente);
    vcl::TDateTime dataVigenciaNotaTecnica(const QString& notaTecnica, double versao, double id_mdfe);
    // Adds the lines for one item. `itens` is const and passed from part to part, so all the parts
    // work on the same lines and none can change them for the next.
    void gerarParteExportacaoIndireta(QStringList& texto, double id_item_nota, const nfe::LinhasDosItens& itens);
    void gerarParteOrigemCombustivel(QStringList& texto, double id_item_nota, const nfe::LinhasDosItens& itens);
    void validarSerieEmitentePessoaFisica(int serie, bool pessoaFisica);
    void adicionarTagsExportacaoItem(QStringList& lista, double id_item_nota, const nfe::LinhasDosItens& itens);
    void adicionarPartesAutorizacaoXml(QStringList& lista, double id_nota);
    // Forwards to gerarTagsRegistro unchanged, so a change there alters the lines of callers of
    // both names.
    void adicionarTagsConsulta(QStringList& lista, vcl::TQuery* consulta) { gerarTagsRegistro(lista, consulta); }
    // One of two look-ups about the intermediary of a note, for its CNPJ and its profile; the
    // coupon side has a matching pair that starts from the category.
    QString retornaCNPJIntermediadorNFe(double id_nota);
    QString retornaPerfilIntermediadorNFe(double id_nota);
    // The technical responsible's hash of one key; empty when not sent.
    QString hashCSRTNFe(double codigo_empresa, const QString& chave_acesso);
    QString ambienteNFe();

    // ---- NF-e send and resolve (edoc/nfe/U_eDoc_NFeEnvio.cpp)
    void btnEnviaClick(vcl::TObject* Sender);
    void btnResolveClick(vcl::TObject* Sender);
    // Has to be asked before the send or resolve starts; `operacao` tells which of the two the
    // check is for. A bool result means the caller must stop by itself on a refusal.
    bool verificarSelecaoEnvio(const QString& operacao);
    // Takes a TQuery, whereas resolverNFeFacade accepts any TDataSet, so a resolve can run on rows
    // that do not come from a query.
    void enviarNFeFacade(vcl::TQuery* notas);
    void resolverNFeFacade(vcl::TDataSet* Q_Notas);
    // The batch way: many notes and one reply object. enviarNFeIndividual sends a single key, with
    // its id as text.
    void enviarLoteNFe(vcl::TQuery* notas, TRetornoManager& retorno);
    void enviarNFeIndividual(const QString& id, const QString& chave, TRetornoManager& retorno);
    void resolverNFe(int id, const QString& chave, TRetornoManager& retorno);
    void descartarNFe(const QString& chave);
    // The reply object stands between key and id here, while resolverNFe has it last. The types
    // differ, so the compiler catches a mix-up.
    void consultarNFePorChave(const QString& chave, TRetornoManager& retorno, double id);
    // Acts on the situation in `retorno` and may change the object, as the reference is not const.
    // Read from it afterwards and not from a copy made before. The setarSituacao methods below
    // each record a single outcome.
    void tratarSituacaoNFe(TRetornoManager& retorno, bool reenviarEPEC);
    void exibirRetornoDocumento(const TRetornoManager& retorno, const QString& tipo);
    void setarSituacaoNFeProcessamento(double id);
    // Takes the whole reply and not only an id, since an authorisation has more to record than a
    // change of status; the processing and typing states need the id alone.
    void setarSituacaoNFeAutorizada(const TRetornoManager& retorno);
    void setarSituacaoNFeDigitacao(double id);
    void denegarNFe(double id);
    void validarRegraTransportadora(double id);
    // Records the mode used for one note. The MDF-e and CT-e versions take their carrier object
    // instead of an id, so the three are not interchangeable.
    void setarFormaEmissao(double id, const TFormaEmissao& forma);
    void gravarXMLNFe(const TRetornoManager& retorno);
    // `cancelarNaBase`: run the database cancellation of the invoice too (a
    // resolve does; a confirmed cancel already ran it in its transaction).
    void setarSituacaoNFeCancelada(const QString& chave_acesso, const QString& numero_protocolo_cancelamento,
                                   const QString& data_cancelamento, double id_nota_fiscal, bool cancelarNaBase = true);
    void atualizarNumeracaoNota(vcl::TDataSet* dataset);
    QString consultarNumeroAutomatico(const QString& tipo);
    // All three values come from the caller, so the check can be used for dates not yet stored.
    // validarDataFaturamentoRomaneio takes none and relies on the form's own state.
    void validarDataFaturamento(const QString& data_faturamento, const QString& data_saida, double codigo_empresa);
    void validarDataFaturamentoRomaneio();
    // Where authorised notes are handed over after a send (slips come here).
    void processarNotasAutorizadas(vcl::TQuery* notas);

    // ---- look-ups and printer preference
    bool possuiGuiaRecolhimentoICMS(double id_ordem_compra_gado, double codigo_empresa);
    double empresaNotaFiscal(double id_nota_fiscal);
    // The purchase order is an int here and a double in possuiGuiaRecolhimentoICMS, although both
    // speak of a purchase order; mind the conversion when passing one id to both.
    bool possuiApuracaoSIGSIFFechada(int ordem_compra);
    // The first half of a pair with gravarPreferenciasImpressao. Loading must come first, or the
    // closing save would write the controls' initial state over the stored choice.
    void carregarPreferenciasImpressao();
    void CheckUtilizaImpressaoEdocClick(vcl::TObject* Sender);
    void ComboBoxImpressorasCloseUp(vcl::TObject* Sender);
    void gravarPreferenciasImpressao();
    // Runs when a new preference record is started, before it is posted, which is the moment to
    // give its fields their first values.
    void Q_UsuarioPreferenciasAfterInsert(vcl::TDataSet* DataSet);
    void Q_UsuarioPreferenciasAfterPost(vcl::TDataSet* DataSet);
    // Fills whichever list it is given and receives the saved printer separately, so the stored
    // name can be looked for among the entries.
    void carregarImpressorasEdoc(vcl::TComboBox* lista, const QString& salva);
    QString impressoraEscolhida();

    // ---- CT-e tabs, selection and the trip of a load list (edoc/cte/U_eDoc_CTe.cpp)
    vcl::TcxGrid* cxGridCTeAvulso = nullptr;
    vcl::TcxGridDBTableView* cxGridDBTCTeAvulso = nullptr;
    vcl::TcxGrid* cxGridViagem = nullptr;
    vcl::TcxGridDBTableView* cxGridDBTViagem = nullptr;
    vcl::TQuery* Q_Cte = nullptr;
    vcl::TQuery* Q_Viagem = nullptr;
    vcl::TQuery* Q_ViagemCteNfe = nullptr;
    vcl::TQuery* Q_CTeSelecionado = nullptr;
    vcl::TQuery* Q_VerificaFat_NFe_CTe = nullptr;
    vcl::TDataSource* DS_Cte = nullptr;
    vcl::TDataSource* DS_Viagem = nullptr;
    double v_id_viagem_romaneio = 0;
    // Unlike gerenciarNFe it takes no id: the CT-e to show have to be settled in the form or its
    // queries beforehand. gerenciarViagem and gerenciarMDFe follow the same way.
    void gerenciarCTe();
    void gerenciarViagem();
    bool abaCTeAtiva() const;
    vcl::TQuery* selecionarCTe();
    // Select all (1), none (0) or invert (-1) on the CTe or Viagem tab.
    void marcarSelecaoCTe(int modo);
    // Raised when a tick changes on the Viagem tab; the CTe tab has its own. Both sit on a tick
    // column, so they run once for each box the user clicks.
    void cxGridDBTViagemSelPropertiesEditValueChanged(vcl::TObject* Sender);
    void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(vcl::TObject* Sender);
    void habilitaBotoesAcao(bool Habilitar, bool ManterExtras);
    // A number and not a bool, so compare it with 0 instead of storing it as a truth value.
    double cteEmitidoForaSistema(double id_cte);
    QString extrairEventoCancelamentoCTe(const QString& retorno);
    // Runs at each move to another row of Q_Romaneio and, in the VCL, also after opening. A loop
    // over the query therefore runs it once per row, so costly work here multiplies.
    void Q_RomaneioAfterScroll(vcl::TDataSet* DataSet);
    void verificarViagemRomaneio(double sequencial_romaneio);
    void habilitaEdoc_Nfe_Cte(double sequencial_romaneio);
    // The tab change's Viagem row.
    void atualizarAbaViagem();
    // The load list's and the trip's action buttons, each in a place of its own.
    void posicionarBotoesRomaneio();

    // ---- NF-e and NFS-e range invalidation (edoc/nfse/U_eDoc_NFSeInutilizacao.cpp)
    void inutilizarNFeNFSe();

    // ---- NFS-e tab (edoc/nfse/U_eDoc_NFSe.cpp, U_eDoc_NFSeEnvio.cpp)
    vcl::TcxGrid* cxGridNFSe = nullptr;
    vcl::TcxGridDBTableView* cxGridNFSeDBTb = nullptr;
    vcl::TQuery* Q_NFSe = nullptr;
    vcl::TDataSource* DS_NFSe = nullptr;
    vcl::TQuery* Q_DadosImpressaoNFSe = nullptr;
    vcl::TQuery* Q_TagsNFSe = nullptr;
    vcl::TQuery* Q_TagsNFSeTormali = nullptr;
    vcl::TQuery* Q_FaturaNFSe = nullptr;
    vcl::TQuery* Q_ItensNFSeTormali = nullptr;
    // Opens the NFS-e side for one note by its int id. The NFS-e routines below keep to the same
    // carrier type, TNFe, and need no structure of their own.
    void gerenciarNFSe(int id_nota_fiscal);
    bool abaNFSeAtiva() const;
    vcl::TQuery* selecionarNFSe();
    void Q_NFSeAfterOpen(vcl::TDataSet* DataSet);
    // Sends the selection and resolverNFSe settles it; enviarLoteNFSe and resolverLoteNFSe take
    // the same argument, so the type does not tell these two levels apart.
    void transmitirNFSe(vcl::TQuery* selecao);
    void resolverNFSe(vcl::TQuery* selecao);
    void atualizarStatusNFSe();
    void gerarNFSe(TNFe& rNFe);
    // The NFS-e e-mail lines: addresses joined by ";", no PDF line.
    void gerarLinhasEmailNFSe(QStringList& texto, double id_nota);
    void enviarLoteNFSe(vcl::TQuery* selecao);
    void resolverLoteNFSe(vcl::TQuery* selecao);
    // Needs no id argument, unlike lerRetornoConsulta, so the document has to be found from the
    // line or from what `retorno` already holds.
    void lerRetornoNFSe(const QString& linha, TRetornoManager& retorno);
    void tratarSituacaoNFSe(TRetornoManager& retorno);
    QString buscarHandleNFSe(double id_nota);
    void descartarNFSe(double id_nota);
    // One of three ways to ask for the same kind of document: by handle, by integration id, or by
    // CNPJ, number and series of the RPS. All return the raw reply, which NFSeEncontrada can then
    // judge.
    QString consultarNFSePorHandle(const QString& handle);
    QString consultarNFSePorIntegracao(const QString& id);
    QString consultarNFSePorRps(const QString& cnpj, const QString& numero, const QString& serie);
    QString consultarNFSeExistente(const QString& linha);
    bool NFSeEncontrada(const QString& retorno);
    // The note id is an int and the entity id a double, at opposite ends of the list. The two
    // numbers convert silently, so keep the order.
    void enviarEmailNFSe(int id_nota, const QString& nome_dest, const QString& numero_documento, double id_entidade);
    void gerenciaReenvioemailsNFSe(vcl::TQuery* query);
    void verificaSelecaoReenviarEmailNFSe(vcl::TQuery* query);
    void reiniciarModosNFSe();
    // The centre's e-mail run after an authorisation.
    void gerenciaEnvioemailsNFSe(vcl::TQuery* query);
    // The NFS-e lines of the cancel and export buttons.
    // The server side of one NFS-e cancellation: the return forced to C.
    void cancelarNFSeServidor(double id_nota_fiscal, TRetornoManager& retorno);
    void exportarXMLNFSe(double id_nota_fiscal, const QString& caminho);
    // The company town of the loaded settings, and whether it is Tormali.
    QString cidadeNFSe();
    // A yes or no on the town of the loaded settings, so it says nothing useful before the
    // settings of the company in question are loaded.
    bool tormaliNFSe();

    // ---- MDF-e tab, selection and text (edoc/mdfe/U_eDoc_MDFe.cpp, U_eDoc_MDFeTx2.cpp)
    vcl::TcxGrid* cxGridMDFe = nullptr;
    vcl::TcxGridDBTableView* cxGridDBTVMDFe = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TBitBtn* btnObservacaoMDFe = nullptr;
    vcl::TQuery* Q_MDFe = nullptr;
    vcl::TQuery* Q_MDFeSelecionado = nullptr;
    vcl::TDataSource* DS_MDFe = nullptr;
    vcl::TQuery* Q_TagsMDFe = nullptr;
    vcl::TQuery* Q_TagsMDFeMunicipioCarregamento = nullptr;
    vcl::TQuery* Q_TagsMDFePercurso = nullptr;
    vcl::TQuery* Q_TagsMunicipioDescarga = nullptr;
    vcl::TQuery* Q_TagsMDFeCTe = nullptr;
    vcl::TQuery* Q_TagsMDFeCT = nullptr;
    vcl::TQuery* Q_TagsMDFeNFe = nullptr;
    vcl::TQuery* Q_TagsMDFeNF = nullptr;
    vcl::TQuery* Q_TagsMDFeLacre = nullptr;
    vcl::TQuery* Q_TagsMDFeModalRodoviario = nullptr;
    vcl::TQuery* Q_TagsMDFeCiotRodoviario = nullptr;
    vcl::TQuery* Q_TagsMDFeCondutor = nullptr;
    vcl::TQuery* Q_TagsMDFeReboque = nullptr;
    vcl::TQuery* Q_TagsMDFeValePedagio = nullptr;
    vcl::TQuery* Q_TagsMDFeContratante = nullptr;
    vcl::TQuery* Q_TagsMDFeSeguro = nullptr;
    vcl::TQuery* Q_TagsMDFeAverbacao = nullptr;
    vcl::TQuery* Q_TagsMDFeInfPag = nullptr;
    vcl::TQuery* Q_TagsMDFeComp = nullptr;
    vcl::TQuery* Q_TagsMDFeInfPrazo = nullptr;
    bool abaMDFeAtiva() const;
    void carregarModosEmissaoMDFe();
    // The MDF-e counterpart of lerFormaEmissao. The kinds have separate readers because one of
    // them may be in contingency while another is not.
    void lerFormaEmissaoMDFe(TFormaEmissao& forma);
    vcl::TQuery* selecionarMDFe();
    // Takes the value to put in each row, 1 or 0. Inverting is a method of its own here, whereas
    // marcarSelecaoCTe uses -1 for it, so do not pass -1.
    void marcarSelecaoMDFe(int valor);
    void inverterSelecaoMDFe();
    // Gives the batch number that gerarTx2MDFe expects as its second argument, so it is called
    // before the texts, and one number can serve all the manifests of a send.
    double gerarLoteMDFe();
    void gerarTx2MDFe(TMDFe& mdfe, double lote);
    // The manifest is const here, so it must be complete: generate first, then store.
    void gravarTx2MDFe(const TMDFe& mdfe);
    void Q_MDFeAfterOpen(vcl::TDataSet* DataSet);
    // Adds one section to the manifest being built. The sections share the object, so the order of
    // the calls fixes the order of the lines in the text.
    void gerarParteCIOT(TMDFe& mdfe);
    void gerarParteContratante(TMDFe& mdfe);
    void gerarParteSeguro(TMDFe& mdfe);
    // Returns an int rather than a bool; notaTecnica2021001Vigente has the same form with note and
    // version already fixed.
    int notaTecnicaVigente(const QString& nota, double versao, double id_mdfe);
    int notaTecnica2021001Vigente(double id_mdfe);
    // ---- MDF-e send, resolve, status and mode (edoc/mdfe/U_eDoc_MDFeEnvio.cpp)
    void transmitirMDFe(vcl::TQuery* selecao);
    bool verificarSelecaoMDFe(const QString& operacao);
    // One reply object for a whole selection, filled by reference. tratarSituacaoMDFe then acts on
    // it for a document, and the setters above it in level record the result.
    void enviarMDFe(vcl::TQuery* selecao, TRetornoManager& retorno);
    void setarFormaEmissaoMDFe(TMDFe& mdfe);
    void setarSituacaoMDFeProcessamento(double id);
    void setarSituacaoMDFeAutorizada(const TRetornoManager& retorno);
    void setarSituacaoMDFeDenegado(double id);
    void setarSituacaoMDFeDigitacao(double id);
    // Closing a manifest is a state of its own beside authorised and cancelled. Like the
    // authorisation it takes the full reply, not just the id.
    void setarSituacaoMDFeEncerrado(const TRetornoManager& retorno);
    void consultarMDFe(const QString& chave, TRetornoManager& retorno, double id);
    // The bool says whether a document may be discarded at the server. Pass it deliberately: a
    // mere consultation has no reason to discard.
    void tratarSituacaoMDFe(TRetornoManager& retorno, bool descartar);
    // Takes the reply as const, so storing the XML leaves it usable for the display that follows.
    void gravarXMLMDFe(const TRetornoManager& retorno);
    void exibirRetornoMDFe(const TRetornoManager& retorno);
    void reselecionarMDFe(vcl::TDataSet* selecao);
    void descartarMDFe(const QString& chave);
    void resolverMDFe(vcl::TQuery* selecao);
    void resolverMDFeDocumento(int id, const QString& chave, TRetornoManager& retorno);
    void consultarStatusServicoMDFe();
    void lerStatusServicoMDFe(const QString& resposta);
    // Changes the mode for manifests only; alterarModoNFe and alterarModoCTe do the same for their
    // kinds. alterarModoFacade, without arguments, is the common entry.
    void alterarModoMDFe(const QString& modo);
    // The tab change's MDF-e row.
    void atualizarAbaMDFe();
    // ---- MDF-e events (edoc/mdfe/U_eDoc_MDFeEventos.cpp)
    vcl::TQuery* Q_EncerramentoMDFe = nullptr;
    vcl::TQuery* Q_DadosCondutorMDFe = nullptr;
    vcl::TQuery* Q_MDFeEmail = nullptr;
    void verificarSelecaoCancelamentoMDFe(vcl::TQuery* selecao);
    void cancelarMDFe(vcl::TQuery* selecao);
    void cancelarMDFeDocumento(double id);
    // The code comes back through `codigo`, while the NF-e version fills a full TRetornoManager.
    // Pass an empty text, so an old code is not taken for a new answer.
    void validaRetornoCancelamentoMDFe(const QString& retorno, QString& codigo, double id);
    void btnEncerraClick(vcl::TObject* Sender);
    void encerrarFacade();
    void encerrarMDFe(vcl::TQuery* selecao);
    void encerrarMDFeDocumento(double id);
    void btnInserirCondutorClick(vcl::TObject* Sender);
    void incluirCondutorMDFe();
    // Hands the chosen driver back through the argument. A Variant can also hold nothing, so test
    // it before turning it into a number.
    void pesquisarCondutor(vcl::Variant& codigo);
    void gravarCondutorMDFe(vcl::TQuery* condutor, double id);
    void verificaSelecaoReenviarEmailMDFe(vcl::TQuery* selecao);
    void gerenciaReenvioEmailsMDFe(vcl::TQuery* selecao);
    void enviarEmailMDFe(const QString& chave, int id, const QString& numero);
    void verificaSelecaoExportaXMLMDFe(vcl::TQuery* selecao);
    void exportarXMLMDFe(const QString& chave, const QString& pasta);
    void btnObservacaoMDFeClick(vcl::TObject* Sender);
    void verificarSelecaoObservacaoMDFe(vcl::TQuery* selecao);
    // The MDF-e branches of the cancel, e-mail and export buttons.
    void cancelarFacadeMDFe();
    void reenviarEmailFacadeMDFe();
    void exportarXmlFacadeMDFe();
    // ---- trip-monitoring hand-off, manifests of a load list or trip (edoc/mdfe/U_eDoc_MDFeViagem.cpp)
    vcl::TQuery* Q_RomaneioEnvioMonitoramentoViagem = nullptr;
    vcl::TQuery* Q_VerificaFatVia_MDFe = nullptr;
    vcl::TQuery* Q_MDFeRomaneioViagem = nullptr;
    // Zero while no trip is selected. It belongs to the Viagem tab and is separate from the load
    // list fields.
    double v_sequencial_viagem_selecionada = 0;
    void enviarIntegracaoMonitoramentoViagem();
    void verificarMDFeViagem(double sequencial_romaneio, double id_cte_viagem);
    void habilitaEdocViagem(double sequencial_romaneio, double id_cte_viagem);
    // Runs at every change of row in Q_Viagem, so the buttons can follow the current trip; the
    // same care with loops applies as for Q_RomaneioAfterScroll.
    void Q_ViagemAfterScroll(vcl::TDataSet* DataSet);
    void setarSituacaoMDFeCancelado(const QString& chave, double id);
    // Returns the XML through the second argument, while buscarXMLCancelamentoCTe returns it as
    // the result.
    void buscarXMLCancelamentoMDFe(const QString& chave, QString& xml);
    // ---- CT-e text and its checks (edoc/cte/U_eDoc_CTeTags.cpp, U_eDoc_CTeTx2.cpp)
    vcl::TQuery* Q_TagsCTe = nullptr;
    vcl::TQuery* Q_TagsCTeInfNFe = nullptr;
    vcl::TQuery* Q_TagsCTeInfOutros = nullptr;
    vcl::TQuery* Q_TagsCTeCompPrest = nullptr;
    vcl::TQuery* Q_TagsCTeCarga = nullptr;
    vcl::TQuery* Q_TagsCTeSeguro = nullptr;
    vcl::TQuery* Q_CTeDocAnteeriorEmissor = nullptr;
    vcl::TQuery* Q_CteDocAnterior = nullptr;
    vcl::TQuery* Q_TagsCTeDocMultimodal = nullptr;
    vcl::TQuery* Q_TagsCTeComplemento = nullptr;
    vcl::TQuery* Q_TagsCTeComplementoCompPrest = nullptr;
    vcl::TQuery* Q_TagsCTeValePedagio = nullptr;
    vcl::TQuery* Q_TagsCTeVeiculos = nullptr;
    vcl::TQuery* Q_TagsCTeMotoristas = nullptr;
    vcl::TQuery* Q_EnvEmail = nullptr;
    void gerarTx2CTe(TCTe& cte);
    // Returns the number and also writes lines into `lote`, unlike gerarLoteMDFe, which only
    // returns. The list therefore has to exist before the documents' texts are added to it.
    double gerarLoteCTe(QStringList& lote);
    void gravarTx2CTe(const TCTe& cte);
    // Returns a bool, so a faulty CT-e can be left out while the others go on; the caller has to
    // test it before sending.
    bool validarTagsCTe(const QString& identificacao, double id_cte);
    // Static, so it depends on nothing but the text passed and can be used without a centre.
    static bool ufValida(const QString& uf);
    void adicionarEmailsDestinatarioCTe(TCTe& cte);

    // ---- CT-e send and resolve (edoc/cte/U_eDoc_CTeEnvio.cpp)
    void transmitirCTe(vcl::TQuery* selecao);
    void enviarCTe(vcl::TQuery* selecao, TRetornoManager& retorno);
    bool verificarSelecaoCTe(const QString& operacao);
    void resolverCTe(vcl::TQuery* selecao);
    void resolverCTeDocumento(int id, const QString& chave, TRetornoManager& retorno);
    void consultarCTe(const QString& chave, TRetornoManager& retorno, double id);
    void lerFormaEmissaoCTe(TFormaEmissao& forma);
    bool validarCTe(vcl::TQuery* selecao);
    bool verificarSefazParalisada(const QString& retorno);
    // May change the reply, so the order against exibirRetornoCTe matters: displayed afterwards,
    // it shows the state after the treatment.
    void tratarSituacaoCTe(TRetornoManager& retorno, bool descartar);
    void setarSituacaoCTeAutorizada(const TRetornoManager& retorno);
    void setarSituacaoCTeProcessamento(double id);
    void setarSituacaoCTeDigitacao(double id);
    void setarSituacaoCTeDenegado(double id);
    void setarFormaEmissaoCTe(TCTe& cte, const TFormaEmissao& forma);
    void descartarCTe(const QString& chave);
    // Takes the reply without const, unlike the NF-e and MDF-e versions. The object may come back
    // changed, so do not rely on values read before the call.
    void gravarXMLCTe(TRetornoManager& retorno);
    void exibirRetornoCTe(const TRetornoManager& retorno);
    void reselecionarCTe(vcl::TDataSet* selecao);
    // The send and resolve buttons on a CT-e tab.
    void enviarCTeBotao();
    void resolverCTeBotao();

    // ---- CT-e cancellation, e-mail and XML export (edoc/cte/U_eDoc_CTeCancelamento.cpp)
    vcl::TQuery* Q_CancelamentoCTe = nullptr;
    // Kept apart from vMensagemCancelamento, so a CT-e cancellation does not overwrite the text of
    // a note's cancellation.
    QString vMensagemCancelamentoCTe;
    void cancelarFacadeCTe();
    void reenviarEmailFacadeCTe();
    void exportarXmlFacadeCTe();
    void verificaSelecaoCancelamentoCTe(vcl::TQuery* selecao);
    void gerenciaCancelamentoCTe(vcl::TQuery* selecao);
    // Cancels one document by key and id, while cancelarCTeBanco covers the database side. Keep
    // both in mind on a change: the server and the base must end in the same state.
    void cancelarCTe(const QString& chave, double id_cte);
    bool cteComTituloRecebido(double id_cte);
    void cancelarCTeBanco(double id_cte, const QString& data);
    void validaRetornoCancelamentoCTe(const QString& resposta, QString& codigo, double id_cte);
    void setarSituacaoCTeCancelado(const QString& chave, const QString& tipo, double id_cte);
    QString buscarXMLCancelamentoCTe(const QString& chave);
    void verificaSelecaoExportaXMLCTe(vcl::TQuery* selecao);
    void exportarXMLCTe(const QString& chave, const QString& pasta);
    void verificaSelecaoReenviarEmailCTe(vcl::TQuery* selecao);
    void gerenciaReenvioEmailsCte(vcl::TQuery* selecao);
    void enviarEmailCTe(const QString& chave, const QString& parte, const QString& numero, double id_entidade);
    // The CT-e invalidation screen (TF_Inutilizacao_CTe), with FEmitente_CTe as its starting issuer.
    void inutilizarCTe();
    double FEmitente_CTe = 0;
    // The follow-up after a send, resolve or cancellation: status, insurance
    // registration of these CT-e and of pending ones, the selection back.
    void atualizarAposEnvioCTe(vcl::TQuery* selecao);

    // ---- CT-e cargo-insurance registration (edoc/cte/U_eDoc_CTeAverbacao.cpp)
    vcl::TBitBtn* btnAverbarSeguro = nullptr;         // Viagem tab
    // A button of its own for the CTe tab, since btnAverbarSeguro sits on the Viagem tab and is
    // out of sight when the other is in front.
    vcl::TBitBtn* btnAverbarSeguroManual = nullptr;   // CTe tab
    vcl::TQuery* Q_CtePendenteAverbacaoSeguro = nullptr;
    vcl::TQuery* Q_insereAverbacao = nullptr;
    vcl::TQuery* Q_ExcluiAverbacao = nullptr;
    void btnAverbarSeguroClick(vcl::TObject* Sender);
    void averbarSeguroCTes(vcl::TQuery* selecao);
    void processarAverbacaoCTes(vcl::TQuery* selecao);
    // One method for registration and its cancellation, told apart by `cancelamento`; a wrong flag
    // would file the reply as the opposite event.
    void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double id_cte);
    vcl::TQuery* selecionarCTeAverbacaoPendente();
    // ---- point of sale: NFC-e and its NF-e (edoc/nfce): settings, status and log
    TTipoConexao FtipoConexao = tcBDE;
    // Starts as the point of sale. setarParametrosEDocNFCe receives origin and connection
    // together, so the two fields should be changed through it and not one by one.
    TOrigemEnvio_Log fOrigemEnvioNota = oePDV;
    bool exceptionStandBy = false;
    vcl::TQuery* Q_Parametros_NFCe_DBE = nullptr;
    vcl::TQuery* Q_NFCe = nullptr;
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    // The NFC-e methods write to the rich edit they are given, so a terminal sees the messages in
    // its own window and the centre need not be visible.
    TStatusNFCe ConsultarStatusNFCe(vcl::TCustomRichEdit* mmFita);
    TStatusNFCe ConsultarStatusNFe(vcl::TCustomRichEdit* mmFita);
    // Judges a reply without a request or a log control, so it can be used on a text already
    // received.
    TStatusNFCe ValidarStatusNFCe(const QString& retorno);
    void RegistrarLogNFCe(const QString& Ocorrencia, vcl::TCustomRichEdit* mmFita, double idCupom);
    void CarregarMotivosContingenciaNFCe(vcl::TComboBox* Combo);
    // ---- the coupon's text (edoc/nfce/U_eDoc_NFCeTx2.cpp)
    vcl::TQuery* Q_TagsNFCe = nullptr;
    vcl::TQuery* Q_TagsNFCe_Soma_Totais = nullptr;
    vcl::TQuery* Q_TagsNFCeItem = nullptr;
    vcl::TQuery* Q_ParteNFCe = nullptr;
    vcl::TQuery* Q_TagsNFCeExtra = nullptr;
    vcl::TQuery* Q_existeCST900_NFCe = nullptr;
    void gerarTx2NFCe(TNFCe& rNFCe, vcl::TCustomRichEdit* mmFita);
    void gerarItensNFCe(QStringList& linhas, vcl::TCustomRichEdit* mmFita, double id_cupom);
    void gerarPagamentosNFCe(QStringList& linhas, double id_cupom);
    void adicionarEmailNFCe(QStringList& linhas, vcl::TCustomRichEdit* mmFita, bool NFe, double id_cupom);
    // Has the signature of gerarTagsRegistro but is a routine of its own for the coupon side; the
    // compiler accepts either, so choose by the query's origin.
    void gerarTagsRegistroFD(QStringList& linhas, vcl::TQuery* consulta);
    double empresaCupom(double idCupom);
    QString modeloDocumentoCupom(double idCupom);
    QString ambienteNFCe();
    // ---- send, resolve, consult, discard (edoc/nfce/U_eDoc_NFCeEnvio.cpp)
    bool EnviarNFCe(double idCupom, vcl::TCustomRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio);
    // Returns text, while EnviarNFCe returns a bool and ConsultarNFCe a full reply object; callers
    // cannot treat the three results alike.
    QString ResolverNFCe(double idCupom, const QString& chave_Acesso, vcl::TCustomRichEdit* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    // Returns the reply by value, unlike the NF-e consultation, which fills an argument. Each call
    // thus starts from a new object.
    TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, vcl::TCustomRichEdit* mmFita,
                                  TTipoEnvioNFCe TipoEnvio);
    void DescartarNFCe(double idCupom, const QString& chave_Acesso, vcl::TCustomRichEdit* mmFita,
                       TTipoEnvioNFCe TipoEnvio);
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    // Sends an NFC-e, and enviarNFePDV an NF-e from the point of sale, with identical parameters.
    // Only the name tells them apart, so a wrong choice compiles.
    void transmitirNFCe(vcl::TCustomRichEdit* mmFita, const TFormaEmissao& forma, TRetornoManager& retorno,
                        TTipoEnvioNFCe TipoEnvio, double idCupom);
    void enviarNFePDV(vcl::TCustomRichEdit* mmFita, const TFormaEmissao& forma, TRetornoManager& retorno,
                      TTipoEnvioNFCe TipoEnvio, double idCupom);
    void consultarNFCePorChave(const QString& chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager& retorno, double idCupom);
    void lerRetornoNFCe(const QString& linha, TRetornoManager& retorno, double idCupom);
    void tratarSituacaoNFCe(TRetornoManager& retorno, vcl::TCustomRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    // A bool check of the coupon for one operation and mode, to be asked before anything goes to
    // the server.
    bool validarSituacaoCupom(vcl::TQuery* cupom, const QString& operacao, const TFormaEmissao& forma);
    QString descartarNoManager(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    QString solicitarResolucaoNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    void gravarTx2Cupom(const TNFCe& rNFCe);
    void setarCupomProcessamento(double idCupom);
    void setarCupomDigitacao(double idCupom);
    void setarCupomDenegado(double idCupom);
    // Needs the full reply, whereas the processing, typing and denied states take just the coupon
    // id.
    void setarCupomAutorizado(const TRetornoManager& retorno);
    void buscarDescricaoSituacaoNFCe(const QString& situacao, QString& descricao);
    void lerRetornoDocumentoPDV(const QString& chave, const QString& linha, TRetornoManager& retorno,
                                const QString& modo, TTipoEnvioNFCe tipo, double idCupom);
    QString ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString& TipoImpressao);
    // ---- coupon records and look-ups (edoc/nfce/U_eDoc_NFCeRegistros.cpp)
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                               TTipoConexao TipoConexao);
    void atualizarDataEmissaoCupom(double id_cupom);
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom);
    double retornaCategoriaCupom(double id_cupom);
    QString retornaCNPJIntermediadorCupom(double categoria);
    QString retornaPerfilIntermediadorCupom(double categoria);
    QString GetNomeDiretorioTemp();
    // The coupon version of consultarVigenciaNotaTecnica with the same parameters. Use it on the
    // point-of-sale side, where the statements may run on another database.
    vcl::TDateTime consultarVigenciaNotaTecnicaNFCe(const QString& notaTecnica, const QString& modelo, double empresa,
                                                    double versao, const QString& ambiente);
    // Pre-printed forms: the print panel of companies without NF-e, its
    // note and item data and the layout of the printed note.
    vcl::TGroupBox* GroupOperacoesPy = nullptr;
    vcl::TGroupBox* GroupCancelamentoPy = nullptr;
    vcl::TGroupBox* GroupExtrasPy = nullptr;
    vcl::TBitBtn* BtnCancelaIntegral = nullptr;
    vcl::TBitBtn* btnComprovantePy = nullptr;
    vcl::TQuery* Q_NotaFiscal = nullptr;
    vcl::TQuery* Q_ItemNota = nullptr;
    vcl::TQuery* ppQ_Reports = nullptr;
    // Points to the report in use and does not say who owns it, so clear it when that report goes.
    vcl::TReport* CurrentReport = nullptr;
    // Called from montarTela once Pnl_Impressao exists, because the controls it creates need that
    // panel.
    void criarPainelImpressao();
    void btnImprimeNotaClick(vcl::TObject* Sender);
    void imprimirNotasFormulario(vcl::TQuery* query);
    // Gives a bool, so imprimirNotasFormulario or its caller must stop on false by itself.
    bool validarSelecaoImpressao(vcl::TQuery* query);
    void AtribuiPropriedadesImpressora();
    void CriaNovoReport();
    // Belongs with criarPipelinesNota: take the old note's data links away before making the new
    // note's, so that the report does not keep both.
    void removerPipelinesNota();
    void criarPipelinesNota(double id_nota_fiscal);
    // Follows the current note row by row, so the item data can match the note being printed.
    void Q_NotaFiscalAfterScroll(vcl::TDataSet* DataSet);
    void setarSituacaoNotaImpressa(double id_nota_fiscal);
    void BtnCancelaIntegralClick(vcl::TObject* Sender);
    void BtnCancelaFormularioClick(vcl::TObject* Sender);
    void cancelarImpressao(int pImprime);
    // The second bool covers the way out after an exception, when the buttons must not stay as
    // they were during the print.
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    void btnTermoCompromissoClick(vcl::TObject* Sender);

    // ---- print and preview through the document server (edoc/U_eDoc_Impressao.cpp)
    vcl::TQuery* Q_NotasDestinadas = nullptr;
    vcl::TQuery* Q_XMLMDeExportados = nullptr;
    vcl::TSaveDialog* SalvarXMLDFe = nullptr;
    QString vTipo;   // "Imprimir", "Visualizar", "Exportar" for an imported document
    void btnImprimeClick(vcl::TObject* Sender);
    void btnPreviewClick(vcl::TObject* Sender);
    // Decides by the tab in front what printing means, as previewFacade does for the preview; the
    // visualizar and preview methods below it serve single kinds.
    void imprimeFacade();
    void previewFacade();
    void visualizarDANFE();
    void visualizarDANFENFSe();
    void previewCTe();
    void previewMDFe();
    void gerenciarDocumentoDestinado();
    // Print, preview and export of an imported document, by `vTipo`; false when the row is no such document.
    bool tratouImportado(const QString& tipo);
    void configurarImpressaoUnidadeTributada();
    // The server's PDF of one document downloaded into the temporary folder
    // as `arquivo`: the request's reply is the address, checked first.
    QString baixarPDF(const QString& caminho, const QString& arquivo);

    // ---- conference reports and their handlers (edoc/U_eDoc_Relatorios.cpp)
    vcl::TQuery* Q_DanfeConferencia = nullptr;
    vcl::TQuery* Q_DanfeConferenciaItem = nullptr;
    vcl::TQuery* Q_DanfeConferenciaFatura = nullptr;
    vcl::TQuery* Q_DanfeConferenciaNFSe = nullptr;
    vcl::TQuery* Q_DacteConferencia = nullptr;
    vcl::TQuery* Q_DocDacte = nullptr;
    vcl::TQuery* Q_ServicoDacte = nullptr;
    vcl::TQuery* Q_DacteTransportador = nullptr;
    vcl::TReport* Relatorio = nullptr;
    vcl::TReport* RelatorioNFSe = nullptr;
    vcl::TReport* DacteConferencia = nullptr;
    vcl::TReport* ppRCT = nullptr;
    vcl::TReportImage* ppImage1 = nullptr;       // logo of Relatorio
    vcl::TReportImage* ppImage5 = nullptr;       // logo of RelatorioNFSe
    vcl::TReportImage* ppImageDacte = nullptr;   // logo of DacteConferencia
    vcl::TReportImage* ppImage4 = nullptr;       // logo of ppRCT
    // The captions of the NF-e and NFS-e conference layouts.
    vcl::TReportLabel* ppLabel75 = nullptr;
    vcl::TReportLabel* ppLabel76 = nullptr;
    vcl::TReportLabel* ppLabel77 = nullptr;
    vcl::TReportLabel* ppLabel75NFSe = nullptr;
    vcl::TReportLabel* ppLabel76NFSe = nullptr;
    vcl::TReportLabel* ppLabel77NFSe = nullptr;
    vcl::TReportLabel* ppLabelPagina = nullptr;   // DacteConferencia
    vcl::TReportLabel* ppLabelPaginaRCT = nullptr;
    int paginaDacte = 0;   // the DACTE page counter, reset by each preview
    vcl::TPopupMenu* ppChaveAcesso = nullptr;
    vcl::TMenuItem* CopiarChaveAcesso1 = nullptr;
    // Together with DBText18 it shows an access key from one of two queries, one for issued and
    // one for received notes.
    vcl::TDBText* DBText4 = nullptr;    // CHAVE_ACESSO of Q_NFe
    vcl::TDBText* DBText18 = nullptr;   // chave_acesso_nfe of Q_NotasDestinadas
    vcl::TDataSource* DS_NotasDestinadas = nullptr;
    // Sets the conference captions: "Documento", "para", "Conferência", or
    // for a cancelled note "Documento", a blank, "Cancelado".
    void legendasConferencia(bool cancelado);
    void RelatorioBeforePrint(vcl::TReportBody* Sender);
    void RelatorioNFSeBeforePrint(vcl::TReportBody* Sender);
    void ppRCTBeforePrint(vcl::TReportBody* Sender);
    // `printBand` comes in by reference, so a handler leaves its band out by setting it to false.
    // The other band handlers with this argument work in the same way.
    void ppHeaderBand1BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    void ppDetailBand4BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    void ppGroupHeaderBand9BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    void ppDetailBand19BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    void DBText4Click(vcl::TObject* Sender);
    void CopiarChaveAcesso1Click(vcl::TObject* Sender);
    // The conference report on screen in the preview form, buttons off meanwhile.
    void visualizarRelatorio(vcl::TReport* relatorio);

    // ---- documents of invoiced notes and undo of invoicing (edoc/U_eDoc_Documentos.cpp)
    vcl::TQuery* Q_Documentos_Financeiros = nullptr;
    vcl::TQuery* Q_Impressao_Duplicata = nullptr;
    vcl::TQuery* Q_Impressao_Duplicata_MetodoC = nullptr;
    vcl::TQuery* Q_DuplicataSemTitulo = nullptr;
    vcl::TQuery* Q_Duplicata_Marchant = nullptr;
    vcl::TQuery* Q_VerificaMarchant = nullptr;
    vcl::TQuery* QVoucher = nullptr;
    vcl::TQuery* Q_Relatorio = nullptr;
    vcl::TReport* ppVoucher = nullptr;
    vcl::TReport* ppRelatorio = nullptr;
    vcl::TReportImage* ppImage7 = nullptr;   // logo of ppVoucher
    vcl::TReportImage* ppImage3 = nullptr;   // logo of ppRelatorio
    // The SQL text of the chosen duplicata source, read by the duplicata print routines.
    QString sql_impressao_duplicata;
    // The library's duplicata exports that take the centre's address, by
    // name: false when the export cannot be called. Unset: none can.
    static std::function<bool(const QString& nome, TF_eDoc** centro)> DespachoDuplicata;
    void btnDocumentosClick(vcl::TObject* Sender);
    // One certificate and guide screen per selected note, modally, in order.
    void BtnCertificadosClick(vcl::TObject* Sender);
    // `boletos` is a reference to the caller's pointer, so a screen created inside can be handed
    // back and used again for the next call. Start it at null.
    void imprimirDocumentosNotas(vcl::TQuery* selecao, TF_eDocImpressaoBoleto*& boletos);
    void verificaSelecaoAutorizada(vcl::TQuery* query);
    void btnDesfazerClick(vcl::TObject* Sender);
    void verificaSelecaoFaturamento(vcl::TQuery* query);
    bool titulosNotasQuitados();
    bool romaneioComItensLote(double sequencial_romaneio);
    void EnviaWebhookReclassificacao(const QString& romaneio, const QString& operacao);
    // Takes the invoice as text, while excluirControleICMSSTRetido takes a number, so one id needs
    // two forms when both are called.
    void liberarUnidadesICMSSTRetido(const QString& sequencial_nota_saida);
    void excluirControleICMSSTRetido(double nota_saida);
    // ---- follow-ups of a load list's send (edoc/U_eDoc_Expedicao.cpp, U_eDoc_Transportadora.cpp,
    //      U_eDoc_Cartao.cpp): expedition files, carrier notices, card-payment checks
    vcl::TQuery* Q_PreferenciasClienteExp = nullptr;
    vcl::TQuery* Q_VerificaLayoutExp = nullptr;
    vcl::TQuery* Q_LayoutArquivoCampos = nullptr;
    vcl::TQuery* Q_AutoTextoExpedicao = nullptr;
    vcl::TQuery* Q_Transportadora = nullptr;
    vcl::TQuery* qryAutoTexto = nullptr;
    vcl::TQuery* Q_DadosEmailTransp = nullptr;
    vcl::TQuery* Q_VendasCartao = nullptr;
    vcl::TQuery* Q_HistoricoTransacaoCartao = nullptr;
    int FcontrolaExibicaoMSGExpedicao = 0;
    // False at the start of the form's life; as a member it keeps its value between runs, so a new
    // run has to set it again.
    bool vExisteAutoTexto = false;
    void enviarArquivoExpedicao(vcl::TQuery* selecao);
    void gerarArquivoLayoutExpedicao(vcl::TDataSet* campos, const QString& numero_documento, double codigo_empresa,
                                     const QString& nome_dest, double id_layout, double id_nota_fiscal,
                                     double id_entidade_dest);
    void registrarNotificacaoExpedicao(const QString& arquivo, const QString& email, double codigo_empresa,
                                       const QString& numero_documento, const QString& id_nota_fiscal);
    QString retornaFormatoLayoutExpedicao(double id_layout);
    void EnviarEmailTransportadora(vcl::TQuery* notas);
    void verificarPagamentosCartao();
    void capturarTransacoesCartao();
    // The Romaneio tab's follow-ups of "Envia" and "Reenvia Email".
    void aposEnvioRomaneio();
    // ---- cancellation, invalidation and XML recovery (edoc/nfce/U_eDoc_NFCeCancelamento.cpp)
    vcl::TQuery* Q_Cancelamento_NFCe = nullptr;
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa,
                      vcl::TCustomRichEdit* mmFita, const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                   const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    void RecuperarXMLNFCe(const QString& chave_acesso, vcl::TCustomRichEdit* mmFita, double id_Cupom,
                          TTipoEnvioNFCe TipoEnvio);
    void solicitarCancelamentoNFCe(const QString& chave, const QString& justificativa, TRetornoManager& retorno,
                                   TTipoEnvioNFCe TipoEnvio, double idCupom);
    bool caixaFechado(double idCupom);
    void gravarProtocoloCancelamentoCupom(const QString& chave, const QString& protocolo, double idCupom);
    // The order differs from InutilizarNFCe: here the reason comes before the last number, and the
    // reply stands in the middle. Reason and number are both texts, so a swap compiles and would
    // send the reason as the end of the range.
    void solicitarInutilizacaoNFCe(const QString& serie, const QString& notaIni, QString& resposta,
                                   TTipoEnvioNFCe TipoEnvio, const QString& motivo, const QString& notaFin);
    QString consultarXMLDestinatario(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    void setarCupomCancelado(const QString& dataCancelamento, const QString& motivo, const QString& usuario,
                             double idCupom);
    // Fills a reply object, as lerRetornoInutilizacaoNFCe does; validarRetornoInutilizacaoNFCe has
    // no result and can only object by an exception.
    void lerRetornoCancelamentoNFCe(const QString& resposta, TRetornoManager& retorno);
    void lerRetornoInutilizacaoNFCe(const QString& resposta, TRetornoManager& retorno);
    void validarRetornoInutilizacaoNFCe(const QString& resposta);
    vcl::TDateTime fDataServidor();
    vcl::TDateTime ServerDate();
    // ---- resend, emission modes, terminals' emission type (edoc/nfce/U_eDoc_NFCeReenvio.cpp)
    bool ReenviarNFCe(vcl::TCustomRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, int docPendente,
                      TTipoEnvioNFCe TipoEnvio, const QString& UserName, double idCupom);
    bool verificarManagerAtivoNFCe();
    // The NFC-e and NF-e modes are asked for separately, each through its own argument, since the
    // two kinds can be in different modes at the same time.
    void ConsultaFormaEmissaoNFCE(QString& resposta);
    void ConsultaFormaEmissaoNFE(QString& resposta);
    void SetarModoManagerNFCe(const QString& modo);
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, vcl::TDateTime Data_Contingencia,
                                  const QString& Motivo_Contingencia, double Codigo_Empresa);
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);
    void setarCupomNaoTransmitido(double idCupom);
    // ---- reprint, preview and e-mail of a coupon (edoc/nfce/U_eDoc_NFCeImpressao.cpp)
    void ImprimirNFCe(const QString& chave_acesso, vcl::TCustomRichEdit* mmFita);
    void PreviewNFCe(const QString& chave_acesso, vcl::TCustomRichEdit* mmFita);
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, vcl::TCustomRichEdit* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    QString enviarEmailManager(const QString& emails, const QString& chave, TTipoEnvioNFCe TipoEnvio);
    // ---- CF-e SAT: send, resend and cancellation (edoc/sat/U_eDoc_CFe.cpp)
    TRetornoManager EnviarCFeSAT(double id_Cupom, vcl::TCustomRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);
    // The coupon id comes first and the log control second, the reverse of ReenviarNFCe, where the
    // log control opens the list and the id closes it.
    bool ReenviarCFe(double idCupom, vcl::TCustomRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, vcl::TCustomRichEdit* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);

    // ---- after a send: boleto registration with the registration service (edoc/U_eDoc_PlugBoleto.cpp),
    // ---- trips and traceability (edoc/U_eDoc_MonitoramentoEnvio.cpp), Supplier Pay (edoc/U_eDoc_SupplierPay.cpp)
    vcl::TQuery* Q_NotasPlugBoleto = nullptr;
    vcl::TQuery* Q_NotaSaidaPlugBoleto = nullptr;
    vcl::TQuery* Q_ParametrosPlugBoleto = nullptr;
    vcl::TQuery* Q_Obs_Bancos = nullptr;
    vcl::TQuery* Q_SolicitaPlugBoleto = nullptr;
    // The remittance type of the first title's default account ("SM" when empty).
    QString TipoRemessaContaCorrente();
    void IncluirBoletosPlugBoleto();
    void AbrirNotasPlugBoleto();
    void AbrirParametrosPlugBoleto();
    // Works on a single title by an int number; the other steps around it take no argument and
    // rely on the queries already opened.
    void GerarNossoNumeroTitulo(int sequencialTitulo);
    void SolicitarBoletosPlugBoleto();
    // The last step after AbrirNotasPlugBoleto and AbrirParametrosPlugBoleto. Call it on the
    // failure path too, or the next run finds the queries still open with old parameters.
    void FecharConsultasPlugBoleto();
    // Runs just before the query opens, which is the last moment to set its parameters. Open the
    // query and the handler does its part; setting the same parameters beforehand may be undone by
    // it.
    void Q_NotasPlugBoletoBeforeOpen(vcl::TDataSet* DataSet);
    void Q_NotaSaidaPlugBoletoBeforeOpen(vcl::TDataSet* DataSet);
    void Visi(vcl::TDataSet* DataSet);
    void Q_Obs_BancosBeforeOpen(vcl::TDataSet* DataSet);
    void Q_SolicitaPlugBoletoBeforeOpen(vcl::TDataSet* DataSet);
    vcl::TQuery* Q_RomaneioEnvioXMLMonitoramento = nullptr;
    vcl::TQuery* Q_RomaneioXMLSafeTrace = nullptr;
    void BtnMonitoramentoClick(vcl::TObject* Sender);
    void enviarXMLViagemMonitoramento();
    void cancelarIntegracaoViagemMonitoramento();
    void enviarXMLSafeTrace();
    vcl::TQuery* Q_SupplierPayClientes = nullptr;
    vcl::TQuery* Q_SupplierPayPreAutorizacao = nullptr;
    vcl::TQuery* Q_SupplierPayFaturamento = nullptr;
    vcl::TQuery* Q_SupplierPayBoletos = nullptr;
    vcl::TQuery* Q_SupplierPayCancelamento = nullptr;
    vcl::TQuery* Q_SupplierNotaCancelamento = nullptr;
    void revalidarPreAutorizacoesSupplierPay();
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void cancelarFaturamentoSupplierPay(double nota);
    void montarPlugBoleto();
    void montarMonitoramentoEnvio();
    void montarSupplierPay();
    // The common frame of the Supplier Pay steps: the caller supplies the query block and two
    // actions, `ok` for success and `falha` for failure, the latter with a number and a text.
    // Whatever the lambdas capture by reference must live until the call returns.
    void passoSupplierPay(int filtrarAutorizada, const QString& abertura, vcl::TQuery* bloco, const std::function<void()>& ok,
                          const std::function<void(double, const QString&)>& falha);

    // ---- freight letters, CT-e undo and remarks of the Viagem tab
    //      (edoc/cte/U_eDoc_CTeCartaFrete.cpp, U_eDoc_CTeViagem.cpp)
    vcl::TBitBtn* btnDesfazerFaturamentoCTe = nullptr;
    vcl::TBitBtn* btnObservacoesViagem = nullptr;
    vcl::TQuery* Q_CartaFrete = nullptr;
    vcl::TQuery* Q_CartaFreteImpressa = nullptr;
    vcl::TDataSource* DS_CartaFrete = nullptr;
    vcl::TDataSource* DS_CartaFreteImpressa = nullptr;
    vcl::TQuery* qryImpressaocartaFrete = nullptr;
    // Supplies the write statements for qryImpressaocartaFrete, whose insert and post events are
    // handled below.
    vcl::TUpdateSQL* updImpressaoCartaFrete = nullptr;
    vcl::TReport* ppCartaFrete = nullptr;
    vcl::TReportMemo* ppMemo1 = nullptr;
    vcl::TReportMemo* ppMemo2 = nullptr;
    vcl::TReportMemo* ppMemo3 = nullptr;
    vcl::TReportLabel* pplblcontrato = nullptr;
    vcl::TReportLabel* ppLabel278 = nullptr;
    vcl::TReportLabel* pplblSemValor1 = nullptr;
    vcl::TReportLabel* pplblSemValor2 = nullptr;
    vcl::TReportLabel* pplblSemValor3 = nullptr;
    vcl::TReportImage* ppLogoEmpresa = nullptr;
    vcl::TReportImage* ppLogoEmpresa1 = nullptr;
    vcl::TReportImage* ppLogoEmpresa2 = nullptr;
    // `p_imprimir` separates printing from preview, so one routine serves both and a change of
    // layout reaches both.
    void imprimeCartaFrete(bool p_imprimir);
    void imprimirCartaFreteImpressa(bool p_imprimir);
    void registrarEmissaoCartaFrete(double sequencial_carta_frete);
    void geraNotaEntradaCartaFrete();
    void ppCartaFreteBeforePrint(vcl::TReportBody* Sender);
    void ppDetailBand7BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    void qryImpressaocartaFreteAfterInsert(vcl::TDataSet* DataSet);
    void qryImpressaocartaFreteAfterPost(vcl::TDataSet* DataSet);
    void btnDesfazerFaturamentoCTeClick(vcl::TObject* Sender);
    // Two ids of the same type, the trip's CT-e link first and the CT-e second; a swap would undo
    // the wrong document.
    void desfaturarCTe(double id_cte_viagem, double id_cte);
    void btnObservacoesViagemClick(vcl::TObject* Sender);
    void btnExportaRomaneioExcelClick(vcl::TObject* Sender);
    void formatosCTeAfterOpen(vcl::TDataSet* DataSet);
    // ---- delivery receipts and the stub list (edoc/U_eDoc_Comprovantes.cpp)
    vcl::TQuery* Q_ComprovanteQuebra = nullptr;
    vcl::TQuery* Q_Comprovante = nullptr;
    vcl::TQuery* Q_ComprovanteTitulos = nullptr;
    vcl::TQuery* Q_ComprovanteTotal = nullptr;
    vcl::TQuery* Q_ComprovanteRastreabilidade = nullptr;
    vcl::TQuery* Q_Canhotos = nullptr;
    vcl::TReport* ppComprovante = nullptr;
    vcl::TReport* ppCanhotos = nullptr;
    vcl::TReportBand* ppDetailBand8 = nullptr;
    vcl::TReportBand* ppDetailBand10 = nullptr;
    vcl::TReportBand* ppGroupHeaderBand7 = nullptr;
    vcl::TReportBand* ppGroupFooterBand4 = nullptr;
    vcl::TReportBand* ppSummaryBand5 = nullptr;
    vcl::TReportBand* ppFooterBand4 = nullptr;
    vcl::TReportLabel* ppLabel366 = nullptr;
    vcl::TReportLabel* ppLabel368 = nullptr;
    vcl::TReportLabel* ppLabel369 = nullptr;
    vcl::TReportLabel* ppLabel387 = nullptr;
    vcl::TReportLabel* ppLabel415 = nullptr;
    vcl::TReportImage* ppImage1SbrCompRast = nullptr;
    void btnComprovanteClick(vcl::TObject* Sender);
    // Here the flag is `preview`, the opposite sense of the `p_imprimir` used by the freight
    // letters and fuel orders. Invert it when passing a flag from one to the other.
    void imprimeComprovante(int linhas, bool preview);
    void imprimeRelacaoCanhotos(bool preview);
    double documentoSemValidadeFiscal(double id_nota_fiscal);
    // The receipt's band handlers share state across bands, so they depend on the report's
    // printing order: before-print prepares a band and after-print moves on.
    void ppDetailBand8BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    void ppDetailBand10AfterPrint(vcl::TReportBand* Sender, bool printed);
    void ppGroupFooterBand4BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    void ppGroupHeaderBand7BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    void ppSummaryBand5BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    void ppSummaryBand5AfterPrint(vcl::TReportBand* Sender, bool printed);
    // ---- fuel orders of the trips of the selected CT-e (edoc/cte/U_eDoc_CTeAbastecimento.cpp)
    vcl::TQuery* Q_CTE_Viagem_Abastecimento = nullptr;
    vcl::TReport* ppRViagemAbastecimento = nullptr;
    vcl::TReportImage* ppImageAbastecimento = nullptr;   // the report's logo (ppImage1 of its design)
    vcl::TReportShape* ppLinhaDivisoria = nullptr;
    // Despite its name it can also print, depending on `p_imprimir`.
    void previewAbastecimentoViagem(bool p_imprimir);
    void ppRViagemAbastecimentoBeforePrint(vcl::TReportBody* Sender);
    void ppDetailBand12BeforePrint(vcl::TReportBand* Sender, bool& printBand);
    // The documents of the selected CT-e: the trip-documents dialog, then the
    // incoming notes of the freight letters.
    void imprimirDocumentosTransporte();
    // ---- NF-e batch reads (edoc/nfe/U_eDoc_NFeLote.cpp)
    // The reads of the send batch being built, done once for its notes; null
    // outside a batch, so every other caller reads note by note.
    std::shared_ptr<nfe::LoteNFe> loteNFe_;
    // Fills loteNFe_ for the listed notes. Reset that pointer when the batch is done, or later
    // single reads would get values from before the send.
    void lerLoteNFe(const QList<double>& notas);
    // Borrowed from loteNFe_, so do not keep the pointer beyond the batch. Test it for null: that
    // is the normal case outside a batch and means reading from the database.
    const nfe::LoteNFe* loteDaNota(double id_nota) const;
    // The tag lines of each row of a per-note tag query: the batch's read, or
    // the query opened for the note.
    QList<QStringList> registrosTagsNFe(vcl::TQuery* q, const QString& param, double id_nota);

private:
    // Declared here and defined with the freight-letter code, so the layout of one copy can change
    // without rebuilding everything that includes the centre.
    struct CartaFreteVia;
    struct CartaFreteVias {
        std::vector<CartaFreteVia> vias;
        // Declared only, because the vector's destructor needs the complete CartaFreteVia. Its
        // definition must stay where that type is defined; writing "= default" here would not
        // compile.
        ~CartaFreteVias();
    };
    // Null until the freight letters are built. The unique_ptr can be destroyed from U_eDoc.cpp
    // because CartaFreteVias is complete here and its destructor is defined elsewhere.
    std::unique_ptr<CartaFreteVias> vias_;
    void montarViagemDocumentos();
    void montarCartaFrete();
    void verificarCabecalhoTransportadora(bool ciot);
    void ajustarCabecalhoCartaFrete(bool ciot);
    void registrarImpressaoCartaFrete(double sequencial_carta_frete);
    void reimprimirCartaFrete(bool p_imprimir);
    void imprimirOuVisualizarCartaFrete(bool p_imprimir);
    void imprimirRelatorioCartaFrete(bool p_imprimir);
    void montarComprovantes();
    void montarAbastecimento();
    void abrirParametrosVendasComprovante();
    // Elements of the receipt report, borrowed and not owned, so totals can be shown or hidden as
    // a group.
    std::vector<vcl::TReportElement*> totaisComprovante_;
    int viasComprovante_ = 0;
    bool imprimeReciboPagamentoEntrega_ = false;
    void montarNFCe();
    // The database name the coupon statements run on (DBXConnection when attached).
    QString bancoNFCe() const;
    // Lends a query that the form manages; the caller reads the coupon from it and does not free
    // it.
    vcl::TQuery* abrirCupomCancelamento(double id_Cupom);
    void montarDocumentos();
    void montarAposEnvio();
    void montarRelatorios();
    void montarNFSe();
    void montarMDFe();
    // Not among the constructor's direct calls, like montarViagemMDFe and montarQueriesMDFe; a new
    // part of the MDF-e side belongs with the step that calls them.
    void montarEventosMDFe();
    void montarViagemMDFe();
    void montarQueriesMDFe();
    void montarTela();
    void montarGrids();
    // First of the builders, ahead of the frame and the grids, which depend on what it creates.
    void montarQueries();
    void montarQueriesNFe();
    void montarCTe();
    void montarCTeTags();
    void montarCTeCancelamento();
    void montarCTeAverbacao();
    void selecaoCTeAlterada(vcl::TcxGridDBTableView* view);
    // Loads the settings for a company passed as a Variant, so a value read from a field can be
    // handed on without conversion, even when it is empty.
    void abrirParametros(const vcl::Variant& codigo_empresa);
    void abrirParametrosVendas(const vcl::Variant& codigo_empresa);
    vcl::Variant empresaAbaAtiva();
    void lerPermiteContingenciaFSDA();
    // Run it before the form is shown: FormShow derives the certificate, document and term buttons
    // from the tabs that are visible by then.
    void mostrarSomenteAba(vcl::TTabSheet* aba);
    void telaSomenteImpressao();
    // The height is a parameter because the top panel needs different room: 124 holds the two
    // button rows, but the reason box below them ends at 157.
    void telaServidor(int altura);
    void marcarSelecao(int modo);   // 1 all, 0 none, -1 invert
    void naoDisponivel(const QString& tipo);

    // False until the company's settings have been read; requests are refused until then.
    // falhaParametros_ holds the text that goes with a failure.
    bool parametrosCarregados_ = false;
    QString falhaParametros_;
    double entidadePreferencia_ = 0;
    // Tells a loaded preference from the controls' initial state, which matters because FormClose
    // saves every time.
    bool preferenciaCarregada_ = false;
};

// The running centre, or null. Test it before use, as the visibility callback in the constructor
// does.
extern TF_eDoc* F_eDoc;

// A query of the centre's own on the host's session, owned by the centre and
// named as its designed components are.
vcl::TQuery* Consulta(TF_eDoc* f, const QString& nome, const QString& sql);
// For statements kept as separate lines. Give the type explicitly when passing an empty value: a
// bare {} fits both overloads and is ambiguous.
vcl::TQuery* Consulta(TF_eDoc* f, const QString& nome, const QStringList& sql);

} // namespace kaldo
