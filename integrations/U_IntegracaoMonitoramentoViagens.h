// The trip-monitoring screen (TF_IntegracaoMonitoramentoViagens): hands one
// load list of one company to the company's trip-monitoring service (layout
// "P" Pathfind, "T" Trafegus, "X" Ravex): validation of parameters and trip
// status, authentication with token reuse, the request pattern, the dispatch
// of each button, the progress log and the trip log in the integration
// register's call log. The invoicing screen shows it; the document centre
// drives "Envia" without showing it.
#pragma once

#include "forms/base/C_Form.h"
#include "platform/ui/Controls.h"

#include <functional>

namespace vcl {
class TButton;
class TDataSource;
class TDBText;
class TGroupBox;
class THTTPBasicAuthenticator;
class TOAuth2Authenticator;
class TPanel;
class TQuery;
class TRESTClient;
class TRESTRequest;
class TRESTResponse;
class TRichEdit;
}

namespace kaldo {

class TMonitoramentoRavex;

// The document centre's progress log, which this library cannot reach
// itself (the centre sits above it): the centre registers it when created.
struct TLogCentroDocumentos {
    std::function<bool()> Visivel;   // the centre's screen exists and is visible
    std::function<void(const QString&, vcl::TColor)> Exibe;
};
void RegistraLogCentroDocumentos(TLogCentroDocumentos log);

class TF_IntegracaoMonitoramentoViagens : public TF_Single_Form {
    VCL_CLASS(TF_IntegracaoMonitoramentoViagens, TF_Single_Form)
public:
    explicit TF_IntegracaoMonitoramentoViagens(vcl::TComponent* owner);
    ~TF_IntegracaoMonitoramentoViagens() override;

    // Set by the opener.
    double vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    QString vForm;
    // Set by FormShow and the operations.
    int vIdApi = 0;
    QString actionButton;
    QString accessToken;
    int vStatusCode = 0;
    QString vRecurso, vJsonEnvio, vJsonRetorno, vIdentificador, vMsgRetorno;
    bool vErro = false;
    // Set when a Trafegus trip was inserted; the document centre reads it.
    bool vViagemFaturada = false;
    bool vExisteTransportadora = false;
    double vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialPedido = 0, vSequencialProduto = 0,
           vSequencialItemPedido = 0, vSequencialNota = 0, vSequencialItemNota = 0;
    double vidRetornoRoteirizador = 0;
    QString vIdRota;
    // The REST client's request time-out (its default); tests shorten it.
    int TempoLimite = 30000;

    vcl::TPanel* pnlRomaneio = nullptr;
    vcl::TDBText *dbRomaneio = nullptr, *dbCodTransportador = nullptr, *dbTransportador = nullptr,
                 *dbPlaca = nullptr;
    vcl::TGroupBox* gbProgresso = nullptr;
    vcl::TRichEdit* memoRetorno = nullptr;
    vcl::TGroupBox* pnlOperacoes = nullptr;
    vcl::TButton *btn_Envia = nullptr, *btnCorrige = nullptr, *btnCancela = nullptr, *btnEnviaCarga = nullptr,
                 *btnEnviaPedidos = nullptr, *btnProcessaRetorno = nullptr, *btnCancelaRota = nullptr;

    vcl::TRESTClient* restClient = nullptr;
    vcl::TRESTRequest* restRequest = nullptr;
    vcl::TRESTResponse* restResponse = nullptr;
    vcl::THTTPBasicAuthenticator* HTTPBasicAuthenticator = nullptr;
    vcl::TOAuth2Authenticator* OAuth2Authenticator = nullptr;

    vcl::TQuery *Q_Parametros = nullptr, *Q_ParametrosIntegracao = nullptr, *Q_ValidaToken = nullptr,
                *Q_Romaneio = nullptr, *Q_ValidaStatusRomaneio = nullptr, *Q_ValidaRotaIdRomaneio = nullptr,
                *Q_ValidaRotaMonitoramentoPOI = nullptr;
    vcl::TDataSource* DS_Romaneio = nullptr;

    void FormShow(vcl::TObject* Sender);
    void CarregaDadosRomaneio(double CodigoEmpresa, double SequencialRomaneio);
    bool ValidaParametrizacao(const QString& AIntegracao, double AIdAPI);
    bool Autenticacao(const QString& ARecurso, double AIdAPI);

    void btn_EnviaClick(vcl::TObject* Sender);
    void btnCorrigeClick(vcl::TObject* Sender);
    void btnCancelaClick(vcl::TObject* Sender);
    void btnEnviaCargaClick(vcl::TObject* Sender);
    void btnEnviaPedidosClick(vcl::TObject* Sender);
    void btnProcessaRetornoClick(vcl::TObject* Sender);
    void btnCancelaRotaClick(vcl::TObject* Sender);

    QString OperacaoEnvia(const QString& AIntegracao, double AIdAPI);
    QString OperacaoResolve(const QString& AIntegracao, double AIdAPI);
    QString OperacaoCancela(const QString& AIntegracao, double AIdAPI);
    QString OperacaoEnviaCarga(const QString& AIntegracao, double AIdAPI);
    QString OperacaoEnviaPedido(const QString& AIntegracao, double AIdAPI);
    QString OperacaoRoteirizadorRetorno(const QString& AIntegracao, double AIdAPI);
    QString OperacaoRoteirizadorCancelaRotas(const QString& AIntegracao, double AIdAPI);

    // Pathfind trip release.
    bool ConfirmarCarregamento(const QString& ARecurso, double AIdAPI);
    bool LiberarViagem(const QString& ARecurso, double AIdAPI);
    bool ConsultarLiberacaoViagem(const QString& ARecurso, double AIdAPI);
    bool ReverterLiberacaoViagem(const QString& ARecurso, double AIdAPI);

    // Trafegus master data and trip (U_IntegracaoMonitoramentoTrafegus.cpp).
    vcl::TQuery *Q_BuscaAjudanteRomaneio = nullptr, *Q_InserirViagemTrafegus = nullptr, *Q_VeiculoTrafegus = nullptr,
                *Q_MotoristaTrafegus = nullptr, *Q_OrigemEmpresaTrafegus = nullptr, *Q_LocalEntregaTrafegus = nullptr,
                *Q_ConhecimentosTrafegus = nullptr, *Q_NFeConhecimentosTrafegus = nullptr,
                *Q_ClienteUltimaEntregaTrafegus = nullptr, *Q_ConhecimentoUltimaEntregaTrafegus = nullptr;
    bool BuscarVeiculoTrafegus(const QString& ARecurso, double AIdAPI);
    bool EnviarVeiculoTrafegus(const QString& ARecurso, double AIdAPI);
    bool BuscarMotorista(const QString& ARecurso, double AIdAPI);
    bool EnviarMotorista(const QString& ARecurso, double AIdAPI);
    bool BuscarAjudante(const QString& ARecurso, double AIdAPI);
    bool EnviarAjudante(const QString& ARecurso, double AIdAPI);
    bool BuscarTransportador(const QString& ARecurso, double AIdAPI);
    bool EnviarTransportador(const QString& ARecurso, double AIdAPI);
    bool InserirViagem(const QString& ARecurso, double AIdAPI);
    bool AtualizarViagem(const QString& ARecurso, double AIdAPI);
    bool CancelarViagem(const QString& ARecurso, double AIdAPI);
    // The trip document of the load list (the body InserirViagem sends).
    QString DocumentoViagemTrafegus();
    struct CadastroTrafegus;

    void exibirLog(const QString& texto, vcl::TColor cor);
    void GravaLogIntegracao(const QString& ARecurso, int AOperacao, const QString& AIdentificador,
                            const QString& AJsonRetorno, const QString& AJsonEnvio, const QString& AChave,
                            int AStatusCode, double AIdAPI);
    static QString getCamposJsonString(const QString& json, const QString& value);
    static void MensagemFalhaComunicacao(int AStatusCode);
    static QString SituacaoLog(int AStatusCode);
    double Sequence(const QString& ANome_Sequence);

    // Layout "X" (Ravex): master data, load send, invoiced trip.
    TMonitoramentoRavex* Ravex = nullptr;

private:
    friend class TMonitoramentoRavex;
    using Operacao = QString (TF_IntegracaoMonitoramentoViagens::*)(const QString&, double);
    void ExecutaBotao(const QString& acao, Operacao operacao);
    QString Layout() const;
    QString Romaneio() const;
    QString StatusValidado() const;
    // Step 4.1: the routine's progress line and its resource look-up; a
    // failure shows its line and aborts.
    void BuscaRecurso(const QString& progresso, const QString& ARecurso, double AIdAPI, const QString& nomeFalha);
    QString Endereco() const;
    // Runs the prepared request; false (status 0) when it raised.
    bool Executa(const QString& metodo, const QString& endereco, const QString& corpo, const QString& tipo,
                 int& status, QString& texto);
    // Runs a bodiless JSON request and reads the answer's "status"; false when
    // the call raised or the answer has none.
    bool LeSituacao(const QString& metodo, const QString& endereco, int& status, QString& retorno, QString& situacao);
    void AtualizaStatus(int status);
    // Trafegus.
    void CriaConsultasTrafegus();
    void AbreConsultasTrafegus();
    bool OperacaoEnviaTrafegus(double AIdAPI);
    bool BuscaCadastro(const CadastroTrafegus& c, const QString& ARecurso, double AIdAPI);
    bool EnviaCadastro(const CadastroTrafegus& c, const QString& ARecurso, double AIdAPI);
    void ExecutaTrafegus(const QString& metodo, const QString& endereco, const QString& corpo, int& status,
                         QString& texto);
};

extern TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens;

} // namespace kaldo
