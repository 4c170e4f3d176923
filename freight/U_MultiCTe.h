// TF_MultiCTe: hands one load list and its invoiced notes to the freight
// platform and brings its answers back: the load's situation there, the
// orders' CT-e and the load's MDF-e with their PDFs, and the load's
// cancellation. The invoicing screen shows it modally for one authorised
// load list (through the factory in TelasFrete.h).
#pragma once

#include "forms/base/C_Form5.h"
#include "freight/MultiCTe_Servicos.h"
#include "platform/net/SOAP.h"
#include "platform/ui/Controls.h"

#include <QByteArray>

namespace vcl {
class TButton;
class TDataSource;
class TDBText;
class TGroupBox;
class TLabel;
class TPanel;
class TQuery;
class TRichEdit;
class TSpeedButton;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridColumn;
} // namespace vcl

namespace kaldo {

class TF_MultiCTe : public TF_Single_Form5 {
    VCL_CLASS(TF_MultiCTe, TF_Single_Form5)
public:
    explicit TF_MultiCTe(vcl::TComponent* owner);
    ~TF_MultiCTe() override;

    // Set by the opener before the screen shows.
    double SequencialRomaneio = 0;
    // The last adjusted request and the last reply of a platform call.
    QByteArray FXMLRequest, FXMLResponse;
    double id_categoria_MultiCTe = 0;

    vcl::TSpeedButton* B_Localiza = nullptr;
    vcl::TPanel* pnlCabecalho = nullptr;
    vcl::TDBText *dbRomaneio = nullptr, *dbTransportador = nullptr, *dbPlaca = nullptr, *dbSituacaoCarga = nullptr;
    vcl::TGroupBox* pnlStatusMDF = nullptr;
    vcl::TDBText *dbMDFeNumero = nullptr, *dbMDFeSituacao = nullptr;
    vcl::TcxGrid* cxGridNotasFiscais = nullptr;
    vcl::TcxGridDBBandedTableView* cxGridNotasFiscaisView = nullptr;
    vcl::TcxGridColumn *colSEL = nullptr, *colID_NOTA_FISCAL = nullptr;
    vcl::TSpeedButton *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr, *b_InverterSelecao = nullptr;
    vcl::TGroupBox *gbOperacoes = nullptr, *gbCTe = nullptr, *gbMDFe = nullptr, *gbProgresso = nullptr;
    vcl::TButton *btnEnviarNFe = nullptr, *btnResolveNFe = nullptr, *btnCancelaNFe = nullptr;
    vcl::TButton *btnVisualizaCTe = nullptr, *btnImprimeCTe = nullptr, *btnVisualizaMDFe = nullptr,
                 *btnImprimeMDFe = nullptr;
    vcl::TRichEdit* RichProgresso = nullptr;

    vcl::TQuery *Q_Romaneio = nullptr, *Q_NotasFiscais = nullptr, *Q_ItensNotaFiscal = nullptr, *Q_DadosAPI = nullptr,
                *Q_Remetente = nullptr, *Q_Transportadora = nullptr, *Q_Veiculo = nullptr, *Q_ItemMultiCTe = nullptr,
                *Q_RomaneioMultiCTe = nullptr, *Q_ParametroMultiCte = nullptr, *Q_ParametrosEDoc = nullptr;
    vcl::TDataSource *DS_Romaneio = nullptr, *DS_NotasFiscais = nullptr;

    void FormCreate(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void FormDestroy(vcl::TObject* Sender);
    void B_LocalizaClick(vcl::TObject* Sender);
    void b_SelecionarTodosClick(vcl::TObject* Sender);
    void b_DesmarcarTodosClick(vcl::TObject* Sender);
    void b_InverterSelecaoClick(vcl::TObject* Sender);
    void MarcaTodos(int valor);
    void InverteSelecao();
    int QuantidadeSelecionada();
    void exibirLog(const QString& texto, vcl::TColor cor);
    void GravaLogIntegracao(const QString& recurso, const QString& chave, int situacao, const QString& mensagem,
                            const QString& identificador);
    void GravaLogErroMultiCTE(double protocolo, const QString& mensagem);
    void NotificarErroMultiCTE(vcl::TObject* Sender, const vcl::Exception& E);
    void AtualizaSituacaoCarga(double protocolo);

    // The client of one call: SOAP 1.2, the token header, the adjustment.
    std::unique_ptr<vcl::TSOAPClient> CriaClienteSOAP(int servico);
    QString URLServico(int servico);
    void httpRioBeforeExecute(const QString& operacao, QByteArray& requisicao);
    // One call: the client, the reply kept, the result envelope.
    multicte::TRetorno Chama(int servico, const QString& operacao, const QList<vcl::TSOAPNode>& partes);

    // Sending.
    void btnEnviarNFeClick(vcl::TObject* Sender);
    void ValidaConfiguracaoAPI();
    void ValidaSituacaoNotas();
    vcl::TSOAPNode GeraDestinatario();
    vcl::TSOAPNode GeraRemetente();
    vcl::TSOAPNode GeraTransportadora();
    // The tractor (with its trailers) when the load has one; false without.
    bool GeraVeiculo(vcl::TSOAPNode& veiculo, vcl::TSOAPNode& modelo);
    vcl::TSOAPNode CargaIntegracao(bool fechar);

    // Resolving and the documents.
    void btnResolveNFeClick(vcl::TObject* Sender);
    QString EnviaXMLNFe(double pedido, double idNotaFiscal);
    void IntegraNotasFiscais(int protocoloCarga, int protocoloPedido, const QString& token, double pedido);
    void BuscaCTesPorCarga();
    void BuscaMDFesPorCarga();
    void ExibeDocumentos(int acao, int tipo);
    QString GravaPDFDocumento(double id, int tipo);
    void btnVisualizaCTeClick(vcl::TObject* Sender);
    void btnImprimeCTeClick(vcl::TObject* Sender);
    void btnVisualizaMDFeClick(vcl::TObject* Sender);
    void btnImprimeMDFeClick(vcl::TObject* Sender);

    // Entering the authorised CT-e as incoming invoices (the last stage of resolving).
    void EntraCTesNotaEntrada();
    bool ImportaXmlMultiCTE(double CodigoEmpresa, const QString& ChaveAcesso, double nNF);
    // The read check of a CT-e text: its version, read by its mapping screen.
    void CarregaXML(const QString& texto, const QString& tipo);
    QString VersaoXML(const QString& texto, const QString& tipo);

    // Cancelling.
    void btnCancelaNFeClick(vcl::TObject* Sender);
    void SolicitaCancelamentoCarga(double protocolo, const QString& motivo, const QString& usuario);
    void ConsultaCancelamentoCarga(double protocolo);

private:
    QString Romaneio() const;
    double ProtocoloCarga();
    void ReabreNotas();
    void ReabreItem(double pedido);
    void ReabreRomaneioMultiCTe();
    // Writes the order's platform row (a new one with a new key when missing).
    void GravaItem(double pedido, int protocoloPedido, int protocoloCarga);
    void GravaRomaneioProtocolo(int protocoloCarga);
    [[noreturn]] void FalhaRetorno(int codigo, const QString& mensagem);
};

extern TF_MultiCTe* F_MultiCTe;

} // namespace kaldo
