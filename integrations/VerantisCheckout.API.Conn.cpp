/*
 * Sends JSON requests to an integration's REST service, whose URL and user come from
 * KALDO_MAT.INTEGRACAO_API, and logs the outcome for registered resources. RequestJson drives a
 * call: it opens the private connection, loads the API row, picks the authenticator, executes, and
 * hands the texts and status to GravaLog. The queries, REST components and connection are shared
 * by the calls on one object, so those calls must not overlap. The queries find their database by
 * the name in nome_, so FDConnection() has to run before one is opened.
 */
#include "integrations/VerantisCheckout.API.Conn.h"
#include "integrations/U_TokenIntegracao.h"
#include "core/U_SegredosInstalacao.h"

#include "integrations/Webhooks.API.Conn.h"
#include "platform/db/db.h"
#include "platform/net/REST.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"

#include <nlohmann/json.hpp>

namespace kaldo {

// Second choice of FDConnectionBeforeConnect, considered only while it is connected; null until
// assigned.
vcl::TDatabase* ConexaoNFCeSAT = nullptr;

namespace {

// The query is tied to its database by name only, so it can be built before that connection
// exists. With a null dono the caller has to delete it, which the methods below leave to
// unique_ptr.
vcl::TQuery* NovaConsulta(vcl::TComponent* dono, const QString& base, const QStringList& sql) {
    auto* q = new vcl::TQuery(dono);
    q->SetDatabaseName(base);
    q->SQL().SetLines(sql);
    return q;
}

QString Agora() {
    // nn stands for the minutes, since mm is the month; the quoted characters are copied as they
    // are.
    return vcl::FormatDateTime(QStringLiteral("yyyy'-'mm'-'dd'T'hh':'nn':'ss'.'zzz'Z'"), vcl::Now());
}

} // namespace

TVerantisCheckoutConn::TVerantisCheckoutConn(vcl::TComponent* owner) : vcl::TComponent(owner) {
    // The object's address in hexadecimal keeps the connection name distinct among live instances;
    // with a shared name the queries could reach another object's connection.
    nome_ = QStringLiteral("VerantisCheckoutConn_") + QString::number(reinterpret_cast<quintptr>(this), 16);
    RESTClient = new vcl::TRESTClient(this);
    RESTRequest = new vcl::TRESTRequest(this);
    RESTResponse = new vcl::TRESTResponse(this);
    HTTPBasicAuthenticator = new vcl::THTTPBasicAuthenticator(this);
    OAuth2Authenticator = new vcl::TOAuth2Authenticator(this);
    RESTRequest->Client = RESTClient;
    RESTRequest->Response = RESTResponse;
    RESTClient->HandleRedirects = true;
    OAuth2Authenticator->TokenType = vcl::TOAuth2TokenType::ttBEARER;
    TDadosAPI = NovaConsulta(this, nome_,
                             {QStringLiteral("SELECT ID_INTEGRACAO_API, NOME, URL, TRIM(USUARIO) USUARIO"),
                              QStringLiteral("  FROM KALDO_MAT.INTEGRACAO_API"),
                              QStringLiteral(" WHERE ID_INTEGRACAO_API = :id_integracao_api")});
    // UPPER on both sides ignores letter case; when several rows match, the lowest id wins.
    TIntegracaoRecurso = NovaConsulta(
        this, nome_,
        {QStringLiteral("SELECT ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, FREQUENCIA,"),
         QStringLiteral("       ID_JOB, RESOLVE_AUTOMATICO, PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM"),
         QStringLiteral("  FROM KALDO_MAT.INTEGRACAO_RECURSO"),
         QStringLiteral(" WHERE UPPER(NOME_RECURSO) = UPPER(:nome_recurso)"),
         QStringLiteral("   AND ID_INTEGRACAO_API = :id_integracao_api"),
         QStringLiteral(" ORDER BY ID_INTEGRACAO_RECURSO"), QStringLiteral(" LIMIT 1")});
}

TVerantisCheckoutConn::~TVerantisCheckoutConn() {
    // The queries work on the private connection, so they go before it. Left to their owner, they
    // would be freed only by the base destructor, after conexao_ is gone.
    delete TDadosAPI;
    delete TIntegracaoRecurso;
    TDadosAPI = TIntegracaoRecurso = nullptr;
    conexao_.reset();
}

vcl::TDatabase* TVerantisCheckoutConn::FDConnectionBeforeConnect() {
    // The application-server session (the first source of the original)
    // does not exist here; then the library's session, then the document
    // centre's NFC-e connection.
    vcl::TDatabase* sessao = vcl::FindDatabase(QStringLiteral("Data_Base"));
    // A session that is registered but closed does not count: the search moves on to the next
    // source, and raises when neither is open.
    if (sessao && sessao->Connected()) return sessao;
    if (ConexaoNFCeSAT && ConexaoNFCeSAT->Connected()) return ConexaoNFCeSAT;
    throw vcl::Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
}

// Returns the private connection, opening it on first use or again after it was lost. A reopening
// replaces conexao_ and destroys the old object, so callers should ask again rather than keep the
// pointer.
vcl::TDatabase* TVerantisCheckoutConn::FDConnection() {
    if (conexao_ && conexao_->Connected()) return conexao_.get();
    vcl::TDatabase* origem = FDConnectionBeforeConnect();
    conexao_ = origem->ConnectAsSame(false, nome_);
    // The connection is already open at this point, so the handler serves later reconnections only
    // and the first setup has to be run by hand.
    conexao_->AfterConnect = [this](vcl::TComponent* s) { FDConnectionAfterConnect(s); };
    FDConnectionAfterConnect(conexao_.get());
    return conexao_.get();
}

// SET ROLE lasts only as long as the database session, so this must run after each connect. A
// Sender that is not a TDatabase, null included, falls back to conexao_.
void TVerantisCheckoutConn::FDConnectionAfterConnect(vcl::TComponent* Sender) {
    auto* db = dynamic_cast<vcl::TDatabase*>(Sender);
    if (!db) db = conexao_.get();
    // PostgreSQL enables a granted role without a password.
    db->Execute(QStringLiteral("SET ROLE kaldo_user"));
    db->Execute(QStringLiteral("SELECT KALDO.SET_NLS_PARAMETERS()"));
}

// True when the API has a URL and a resource of that name, letter case ignored. An id that is not
// a number is looked up as 0.
bool TVerantisCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso) {
    FDConnection();
    auto q = std::unique_ptr<vcl::TQuery>(NovaConsulta(
        nullptr, nome_,
        {QStringLiteral("SELECT 1"),
         QStringLiteral("  FROM KALDO_MAT.INTEGRACAO_API IA, KALDO_MAT.INTEGRACAO_RECURSO IR"),
         QStringLiteral(" WHERE UPPER(IR.NOME_RECURSO) = UPPER(:nome_recurso)"),
         QStringLiteral("   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API"),
         QStringLiteral("   AND IA.ID_INTEGRACAO_API = :id_integracao_api"),
         QStringLiteral("   AND IA.URL IS NOT NULL")}));
    q->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ANomeRecurso);
    q->ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(vcl::StrToFloatDef(AIdAPI, 0));
    q->Open();
    return !q->IsEmpty();
}

// Gives the STORED_PROCEDURE of the matching resource with the lowest id. With no row, because the
// resource is not registered or its API has no URL, the name asked for comes back unchanged.
QString TVerantisCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso) {
    FDConnection();
    auto q = std::unique_ptr<vcl::TQuery>(NovaConsulta(
        nullptr, nome_,
        {QStringLiteral("SELECT IR.STORED_PROCEDURE"),
         QStringLiteral("  FROM KALDO_MAT.INTEGRACAO_API IA, KALDO_MAT.INTEGRACAO_RECURSO IR"),
         QStringLiteral(" WHERE UPPER(IR.NOME_RECURSO) = UPPER(:nome_recurso)"),
         QStringLiteral("   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API"),
         QStringLiteral("   AND IA.ID_INTEGRACAO_API = :id_integracao_api"),
         QStringLiteral("   AND IA.URL IS NOT NULL"), QStringLiteral(" ORDER BY IR.ID_INTEGRACAO_RECURSO")}));
    q->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ANomeRecurso);
    q->ParamByName(QStringLiteral("id_integracao_api")).SetAsInteger(vcl::StrToIntDef(AIdAPI, 0));
    q->Open();
    return q->IsEmpty() ? ANomeRecurso : q->FieldByName(QStringLiteral("STORED_PROCEDURE"))->AsString();
}

// The reply RequestJson substitutes for an empty 404 when the validity date has passed: one order
// whose payment has status EXPIRED and price 0. The numbers are sent as strings.
QString TVerantisCheckoutConn::RetornaJsonExpirado() {
    // Read once, so that the three createdDate values agree.
    const std::string agora = Agora().toStdString();
    vcl::TJson pagamento = vcl::TJson::object();
    pagamento["$id"] = "3";
    pagamento["price"] = "0";
    pagamento["numberOfPayments"] = "1";
    pagamento["createdDate"] = agora;
    pagamento["status"] = "EXPIRED";
    vcl::TJson pedido = vcl::TJson::object();
    pedido["$id"] = "2";
    pedido["orderNumber"] = "";
    pedido["createdDate"] = agora;
    // Built from the inside out: each object is moved into its parent and must not be used
    // afterwards.
    pedido["payment"] = std::move(pagamento);
    vcl::TJson j = vcl::TJson::object();
    j["$id"] = "1";
    j["productId"] = "";
    j["createdDate"] = agora;
    j["orders"] = vcl::TJson::array({std::move(pedido)});
    return vcl::JsonTexto(j);
}

// Draws the next number of a sequence whose name, schema included, travels as a parameter and is
// resolved by regclass. A number drawn is not given back if the later insert fails. The private
// connection must already be open, which GravaLog ensures by calling FDConnection() first.
double TVerantisCheckoutConn::Sequence(const QString& name) {
    const QString nome = name.trimmed();
    try {
        auto q = std::unique_ptr<vcl::TQuery>(
            NovaConsulta(nullptr, nome_, {QStringLiteral("SELECT nextval(CAST(:nome AS regclass)) SEQUENCIAL")}));
        q->ParamByName(QStringLiteral("nome")).SetAsString(nome);
        q->Open();
        return q->FieldByName(QStringLiteral("SEQUENCIAL"))->AsFloat();
    } catch (const vcl::Exception&) {
        throw vcl::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

// Returns "OK" or, after a failure, an error JSON made from the message. A vcl::Exception raised
// by the connection, the lookup or the request does not reach the caller, who therefore has to
// test the return value. When a reply arrived, AStatusCode and AJsonRetorno carry its status and
// body even on failure.
QString TVerantisCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                                           const QString& ARecurso, const QString& Aid_integracao,
                                           const vcl::TJson& AJson, const QString& AParametro, int& AStatusCode,
                                           QString& AJsonRetorno, const QString& AMetodoLog,
                                           TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente) {
    AJsonRetorno.clear();
    QString resultado = QStringLiteral("OK");
    // Serialised once, so the body sent and the JSON_ENVIO logged are the same text.
    const QString envio = vcl::JsonTexto(AJson);
    QString falha;
    bool falhou = false;
    try {
        FDConnection();
        // The previous call leaves this query open on its own API row, so it is closed before the
        // new id is bound.
        TDadosAPI->Close();
        TDadosAPI->ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(vcl::StrToFloatDef(AIdAPI, 0));
        TDadosAPI->Open();
        if (TDadosAPI->IsEmpty() || TDadosAPI->FieldByName(QStringLiteral("URL"))->IsNull()) {
            // This 500 is set locally: without a URL no request is sent.
            AStatusCode = 500;
            AJsonRetorno = TConexao::RetornaJsonErro(QStringLiteral("URL API não informado."));
            throw vcl::Exception(QStringLiteral("URL API não informado."));
        }
        QString url = TDadosAPI->FieldByName(QStringLiteral("URL"))->AsString();
        // One trailing slash is cut so that joining Resource does not double it: a URL ending in
        // "/v1/" now ends in "/v1".
        if (url.endsWith(QLatin1Char('/'))) url.chop(1);

        // The components are reused between calls. The reset clears what the last request left and
        // must precede the settings below, or it would wipe them.
        RESTClient->ResetToDefaults();
        RESTRequest->ResetToDefaults();
        RESTResponse->ResetToDefaults();
        RESTClient->BaseURL = url;
        RESTClient->ContentType = QStringLiteral("application/x-www-form-urlencoded");
        if (AAutenticacao == TAutenticacao::BASIC) {
            HTTPBasicAuthenticator->Username = TDadosAPI->FieldByName(QStringLiteral("USUARIO"))->AsString();
            // The password is obtained separately, since the TDadosAPI row supplies only the user.
            HTTPBasicAuthenticator->Password = SenhaIntegracao(vcl::StrToFloatDef(AIdAPI, 0)).trimmed();
            RESTClient->Authenticator = HTTPBasicAuthenticator;
        } else {
            OAuth2Authenticator->TokenType = vcl::TOAuth2TokenType::ttBEARER;
            // No token is fetched here: GuardaToken must have stored one for this id beforehand.
            // Without it the request still goes out, with an empty token.
            TTokenIntegracao guardado;
            OAuth2Authenticator->AccessToken =
                TokenGuardado(vcl::StrToFloatDef(AIdAPI, 0), guardado) ? guardado.Token : QString();
            RESTClient->Authenticator = OAuth2Authenticator;
        }
        // Only the first letter counts, in upper case: "INSERT" gives POST and "GET" gives GET.
        // Anything else, an empty text or "get" included, is sent as PATCH.
        const QString l = AOperacao.left(1);
        RESTRequest->Method = l == QLatin1String("I")   ? vcl::TRESTRequestMethod::rmPOST
                              : l == QLatin1String("G") ? vcl::TRESTRequestMethod::rmGET
                              : l == QLatin1String("U") ? vcl::TRESTRequestMethod::rmPUT
                              : l == QLatin1String("D") ? vcl::TRESTRequestMethod::rmDELETE
                                                        : vcl::TRESTRequestMethod::rmPATCH;
        RESTRequest->AddBody(envio, QStringLiteral("application/json"));
        // Service "orders" with parameter "15" gives "orders/15"; without a parameter no slash is
        // added.
        RESTRequest->Resource = AParametro.isEmpty() ? AServico : AServico + QLatin1Char('/') + AParametro;
        try {
            RESTRequest->Execute();
            AJsonRetorno = RESTResponse->Content();
            AStatusCode = RESTResponse->StatusCode();
            // Codes from 300 up are failures, with one exception: an empty 404, when the caller
            // asked for the validity check and the date is no longer valid, becomes the EXPIRED
            // reply. The method then returns "OK" while AStatusCode stays 404.
            if (AStatusCode > 299) {
                if (AVerificaVigencia && !ADataVigente && AStatusCode == 404 && AJsonRetorno.isEmpty())
                    AJsonRetorno = RetornaJsonExpirado();
                else
                    throw vcl::Exception(AJsonRetorno);
            }
        } catch (const vcl::Exception&) {
            // The REST client's own errors and the status above: what was read so far.
            if (RESTResponse->StatusCode() != 0) {
                // Status 0 is taken as no reply at all, and the out parameters then keep what they
                // held.
                AStatusCode = RESTResponse->StatusCode();
                AJsonRetorno = RESTResponse->Content();
            }
            // Replaces the message of the exception caught: a 400 with body "x" ends as "Erro ao
            // executar x".
            throw vcl::Exception(QStringLiteral("Erro ao executar ") + RESTResponse->Content());
        }
    } catch (const vcl::Exception& e) {
        falhou = true;
        falha = e.Message();
    }
    // After a failure the log gets the error JSON, while AJsonRetorno still gives the caller the
    // text received.
    QString retornoLog = AJsonRetorno;
    if (falhou) {
        resultado = TConexao::RetornaJsonErro(falha);
        retornoLog = resultado;
    }
    try {
        GravaLog(AIdAPI, ARecurso, AMetodoLog, Aid_integracao, AStatusCode, envio, retornoLog);
    } catch (const vcl::Exception&) {
        // A failing log never fails the call.
    }
    // GravaLog leaves this query open once it has found the resource.
    TIntegracaoRecurso->Close();
    return resultado;
}

// Writes one log row, then marks the resource with the time and last message. Nothing is written
// when ARecurso is empty or not registered for this API. Database errors are passed on, and
// RequestJson discards them.
void TVerantisCheckoutConn::GravaLog(const QString& AIdAPI, const QString& ARecurso, const QString& AMetodoLog,
                                     const QString& AChave, int AStatus, const QString& AJsonEnvio,
                                     const QString& AJsonRetorno) {
    if (ARecurso.isEmpty()) return;
    vcl::TDatabase* db = FDConnection();
    TIntegracaoRecurso->Close();
    TIntegracaoRecurso->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ARecurso);
    TIntegracaoRecurso->ParamByName(QStringLiteral("id_integracao_api")).SetAsFloat(vcl::StrToFloatDef(AIdAPI, 0));
    TIntegracaoRecurso->Open();
    if (TIntegracaoRecurso->IsEmpty()) return;
    const double idRecurso = TIntegracaoRecurso->FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO"))->AsFloat();
    const TSituacaoIntegracao s = SituacaoIntegracao(AStatus);
    // The id is drawn before the insert because the update that adds the texts needs it to find
    // the row.
    const double novo = Sequence(QStringLiteral("KALDO_MAT.SQ_INTEGRACAO_LOG"));
    // One instant serves both the log row and PONTEIRO_INTEGRACAO, so the two match exactly.
    const vcl::TDateTime agora = vcl::Now();
    {
        vcl::TParams p;
        p.CreateParam(vcl::ftFloat, QStringLiteral("id"), vcl::ptInput).SetAsFloat(novo);
        p.CreateParam(vcl::ftFloat, QStringLiteral("recurso"), vcl::ptInput).SetAsFloat(idRecurso);
        p.CreateParam(vcl::ftDateTime, QStringLiteral("agora"), vcl::ptInput).SetAsDateTime(agora);
        p.CreateParam(vcl::ftString, QStringLiteral("identificador"), vcl::ptInput)
            .SetAsString(PalavraOperacao(AMetodoLog));
        p.CreateParam(vcl::ftString, QStringLiteral("chave"), vcl::ptInput).SetAsString(AChave);
        p.CreateParam(vcl::ftString, QStringLiteral("situacao"), vcl::ptInput).SetAsString(s.situacao);
        p.CreateParam(vcl::ftInteger, QStringLiteral("resolve"), vcl::ptInput).SetAsInteger(s.resolve);
        db->Execute(QStringLiteral("INSERT INTO KALDO_MAT.INTEGRACAO_LOG\n"
                                   "  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE,\n"
                                   "   SITUACAO, RESOLVE_INTEGRACAO)\n"
                                   "VALUES (:id, :recurso, :agora, :identificador, :chave, :situacao, :resolve)"),
                    &p);
    }
    {
        // The long texts follow in a second statement, as memo parameters. :retorno is bound once
        // and fills both JSON_RETORNO and MENSAGEM_RETORNO.
        vcl::TParams p;
        p.CreateParam(vcl::ftMemo, QStringLiteral("envio"), vcl::ptInput).SetAsString(AJsonEnvio);
        p.CreateParam(vcl::ftMemo, QStringLiteral("retorno"), vcl::ptInput).SetAsString(AJsonRetorno);
        p.CreateParam(vcl::ftFloat, QStringLiteral("id"), vcl::ptInput).SetAsFloat(novo);
        db->Execute(QStringLiteral("UPDATE KALDO_MAT.INTEGRACAO_LOG\n"
                                   "   SET JSON_ENVIO = :envio, JSON_RETORNO = :retorno, MENSAGEM_RETORNO = :retorno\n"
                                   " WHERE ID_INTEGRACAO_LOG = :id"),
                    &p);
    }
    {
        // Runs whatever the status was, so the pointer tells when the resource was last logged,
        // not when it last succeeded.
        vcl::TParams p;
        p.CreateParam(vcl::ftDateTime, QStringLiteral("agora"), vcl::ptInput).SetAsDateTime(agora);
        p.CreateParam(vcl::ftString, QStringLiteral("ultima"), vcl::ptInput).SetAsString(s.ultimaMensagem);
        p.CreateParam(vcl::ftFloat, QStringLiteral("recurso"), vcl::ptInput).SetAsFloat(idRecurso);
        db->Execute(QStringLiteral("UPDATE KALDO_MAT.INTEGRACAO_RECURSO\n"
                                   "   SET PONTEIRO_INTEGRACAO = :agora, ULTIMA_MENSAGEM = :ultima\n"
                                   " WHERE ID_INTEGRACAO_RECURSO = :recurso"),
                    &p);
    }
}

} // namespace kaldo
