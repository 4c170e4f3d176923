// TVerantisCheckoutConn: the REST client with integration-register look-ups
// and call log of the card checkout. One instance per checkout operation; its
// second connection to the library's database opens on the first query and
// commits every write at once.
#pragma once

#include "platform/net/Json.h"
#include "platform/sys/Classes.h"

#include <QString>

#include <memory>

namespace vcl {
class TDatabase;
class TQuery;
class TRESTClient;
class TRESTRequest;
class TRESTResponse;
class THTTPBasicAuthenticator;
class TOAuth2Authenticator;
} // namespace vcl

namespace kaldo {

// The document centre's NFC-e and SAT connection: read here when it exists;
// no routine of this version creates it.
extern vcl::TDatabase* ConexaoNFCeSAT;

enum class TAutenticacao { BASIC, OAUTH2 };

class TVerantisCheckoutConn : public vcl::TComponent {
    VCL_CLASS(TVerantisCheckoutConn, vcl::TComponent)
public:
    explicit TVerantisCheckoutConn(vcl::TComponent* owner = nullptr);
    ~TVerantisCheckoutConn() override;

    // The DatabaseName the module's queries (and the checkout's) run on.
    QString NomeConexao() const { return nome_; }
    // Connects when not connected: credentials, connection, after-connect.
    // "Não foi possível conectar ao banco de dados." without a source.
    vcl::TDatabase* FDConnection();
    // The credential source: the library's session, else ConexaoNFCeSAT.
    vcl::TDatabase* FDConnectionBeforeConnect();
    void FDConnectionAfterConnect(vcl::TComponent* Sender);

    vcl::TQuery* TDadosAPI = nullptr;
    vcl::TQuery* TIntegracaoRecurso = nullptr;
    vcl::TRESTClient* RESTClient = nullptr;
    vcl::TRESTRequest* RESTRequest = nullptr;
    vcl::TRESTResponse* RESTResponse = nullptr;
    vcl::THTTPBasicAuthenticator* HTTPBasicAuthenticator = nullptr;
    vcl::TOAuth2Authenticator* OAuth2Authenticator = nullptr;

    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);
    // The reply of a link the service no longer knows (status "EXPIRED").
    static QString RetornaJsonExpirado();
    double Sequence(const QString& name);

    // "OK" or the error document; AJsonRetorno gets the reply, AStatusCode
    // its status. No exception leaves it.
    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                        const QString& ARecurso, const QString& Aid_integracao, const vcl::TJson& AJson,
                        const QString& AParametro, int& AStatusCode, QString& AJsonRetorno,
                        const QString& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                        bool ADataVigente);

private:
    void GravaLog(const QString& AIdAPI, const QString& ARecurso, const QString& AMetodoLog, const QString& AChave,
                  int AStatus, const QString& AJsonEnvio, const QString& AJsonRetorno);

    QString nome_;
    std::unique_ptr<vcl::TDatabase> conexao_;
};

} // namespace kaldo
