// TConexao: the JSON-over-HTTP client of the integration register with its
// call log. One instance per post: it opens a second connection to the
// library's database (log rows commit there at once, whatever the caller's
// transaction does) and frees it when it goes.
#pragma once

#include "platform/net/Json.h"
#include "platform/sys/Classes.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace vcl {
class TDatabase;
class TIdHTTP;
class TQuery;
} // namespace vcl

namespace kaldo {

// What the HTTP status (or the refused-connection code 10061) of a call
// means in the register.
struct TSituacaoIntegracao {
    QString situacao;
    int resolve;
    QString ultimaMensagem;
};
TSituacaoIntegracao SituacaoIntegracao(int status);
// The operation word of a letter ("INCLUSÃO", "ALTERAÇÃO", ...).
QString PalavraOperacao(const QString& letra);

class TConexao : public vcl::TComponent {
    VCL_CLASS(TConexao, vcl::TComponent)
public:
    // Opens the connection (DataModuleCreate); a failure is an exception.
    explicit TConexao(vcl::TComponent* owner = nullptr);
    ~TConexao() override;

    std::unique_ptr<vcl::TDatabase> Conexao;
    vcl::TIdHTTP* idHTTP = nullptr;
    vcl::TQuery* TDadosAPI = nullptr;
    vcl::TQuery* TIntegracaoRecurso = nullptr;
    vcl::TQuery* TIntegracaoLog = nullptr;

    void DataModuleCreate(vcl::TComponent* Sender);
    void ConexaoAfterConnect(vcl::TComponent* Sender);

    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);
    static QString RetornaOperacao(const QString& AOperacao);
    static vcl::TJson RetornaHeadJson(const QString& ADocumento, const QString& AOperacao,
                                      const QString& Aid_integracao);
    static QByteArray RetornaMetodo(const QString& letra);
    static QString RetornaJsonErro(const QString& texto);
    double Sequence(const QString& name);

    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const vcl::TJson& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);
    void GravaLogIntegracao(const QString& AServico, const QString& AMetodo, const QString& AIdentificador,
                            const QString& ANomeApi, const QString& AMensagem, const QString& AJsonRetorno,
                            const QString& AJsonEnvio, const QString& AChave, int AStatus);
};

// The unit's instance variable, set while a post runs.
extern TConexao* Conexao;

} // namespace kaldo
