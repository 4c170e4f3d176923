/*
 * Sends JSON documents to a registered API over HTTP and records the calls in
 * KALDO_MAT.INTEGRACAO_LOG. RequestJson reads the API's address and user, picks the HTTP verb from
 * a letter, checks the reply and passes the outcome to GravaLogIntegracao, which closes older
 * pending rows, inserts the new one and may move the resource's pointer. Two connections are at
 * work: register look-ups and the sequence use the session named Data_Base, while the prepared
 * queries and the log writes use a private connection. RequestJson relies on the queries and the
 * connection that the constructor sets up, and the destructor takes them down in the reverse
 * direction.
 */
#include "integrations/Webhooks.API.Conn.h"
#include "core/U_SegredosInstalacao.h"

#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/sys/Clock.h"

#include <nlohmann/json.hpp>

namespace kaldo {

// Inside TConexao's own methods the name Conexao means the member that owns the private
// connection, which hides this pointer. The pointer owns nothing: Post_Reclassificacao aims it at
// its local object and sets it back to null on the way out.
TConexao* Conexao = nullptr;

namespace {

const char* kDataBase = "Data_Base";

// The query has no owner component and lives in the caller's unique_ptr, so it is freed on return
// and also when Open throws. It runs on the Data_Base session, so the role set in
// ConexaoAfterConnect on the private connection does not apply to it.
std::unique_ptr<vcl::TQuery> ConsultaSessao(const QStringList& sql) {
    auto q = std::make_unique<vcl::TQuery>();
    q->SetDatabaseName(QString::fromLatin1(kDataBase));
    q->SQL().SetLines(sql);
    return q;
}

// The query is bound to its connection by name, so base has to be the name under which that
// connection was opened.
vcl::TQuery* NovaConsulta(vcl::TComponent* dono, const QString& base, const QStringList& sql) {
    auto* q = new vcl::TQuery(dono);
    q->SetDatabaseName(base);
    q->SQL().SetLines(sql);
    return q;
}

QString Texto(vcl::TQuery* q, const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); }

} // namespace

// The resolve flag is 1 while a row still waits for a later call to settle it and 0 when nothing
// is left to do: 201 gives 0, 404 and 503 give 1. GravaLogIntegracao searches the log for that 1,
// so a new case has to keep to these two values.
TSituacaoIntegracao SituacaoIntegracao(int status) {
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), 0, QStringLiteral("Integração OK")};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), 1, QStringLiteral("Integração com pendências")};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), 1, QStringLiteral("Integração com pendências")};
    // 10061 is the Windows sockets code for a refused connection and not an HTTP status.
    // RequestJson passes it when there was no reply at all, and it cannot collide with the ranges
    // above.
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), 1,
                QStringLiteral("Não Houve Integração")};
    // Codes outside the ranges end here, 422 or 0 for instance, and stay pending.
    return {QStringLiteral("ERRO DESCONHECIDO"), 1, QStringLiteral("Integração com pendências")};
}

// The case of the letter does not matter here, unlike in RetornaOperacao and RetornaMetodo. The
// word becomes part of IDENTIFICADOR, by which later calls find earlier pending rows; with a
// changed word, new calls would no longer close the rows written under the old one.
QString PalavraOperacao(const QString& letra) {
    const QString l = letra.left(1).toUpper();
    if (l == QLatin1String("I")) return QStringLiteral("INCLUSÃO");
    if (l == QLatin1String("U")) return QStringLiteral("ALTERAÇÃO");
    if (l == QLatin1String("G")) return QStringLiteral("CONSULTA");
    if (l == QLatin1String("D")) return QStringLiteral("EXCLUSÃO");
    return QStringLiteral("PATCH");
}

TConexao::TConexao(vcl::TComponent* owner) : vcl::TComponent(owner) {
    idHTTP = new vcl::TIdHTTP(this);
    DataModuleCreate(this);
}

// The queries have this object as owner, but owned components are freed in the base destructor,
// which runs after the members are gone. Without the explicit deletes they would outlive the
// connection they are bound to.
TConexao::~TConexao() {
    // The datasets go before their connection.
    delete TDadosAPI;
    delete TIntegracaoRecurso;
    delete TIntegracaoLog;
    TDadosAPI = TIntegracaoRecurso = TIntegracaoLog = nullptr;
    Conexao.reset();
}

void TConexao::DataModuleCreate(vcl::TComponent*) {
    vcl::TDatabase* sessao = vcl::DatabaseByName(QString::fromLatin1(kDataBase));
    // The object's address keeps the name unique among live instances: an object at 0x7f10 gets
    // Conexao_7f10. Two instances alive together would otherwise share one name, and the queries
    // below find their connection by it.
    const QString nome = QStringLiteral("Conexao_") + QString::number(reinterpret_cast<quintptr>(this), 16);
    // The host's own login (ConnectAsSame): nothing is read from the session
    // rows, and no password goes through this unit.
    Conexao = sessao->ConnectAsSame(false, nome);
    // The hook is assigned after ConnectAsSame has returned, so it cannot serve that first
    // connection; the direct call below sets the role there, and the hook covers a later connect.
    Conexao->AfterConnect = [this](vcl::TComponent* s) { ConexaoAfterConnect(s); };
    ConexaoAfterConnect(Conexao.get());

    // The name is compared whole with an upper-cased column, so the parameter must arrive in upper
    // case, as RequestJson sends it. RecursoHabilitado and the two name look-ups accept a part of
    // the name instead.
    TDadosAPI = NovaConsulta(this, nome,
                             {QStringLiteral("SELECT ID_INTEGRACAO_API, NOME, URL, USUARIO"),
                              QStringLiteral("  FROM KALDO_MAT.INTEGRACAO_API"),
                              QStringLiteral(" WHERE UPPER(NOME) = :nome_api"),
                              // Two APIs of one name: the first by key, always the same.
                              QStringLiteral(" ORDER BY ID_INTEGRACAO_API")});
    // The service only has to occur within STORED_PROCEDURE, so several rows can match: for the
    // service ABC both ABC and ABC_V2 fit. The order by key with LIMIT 1 makes the log settle on
    // the lowest key each time.
    TIntegracaoRecurso = NovaConsulta(
        this, nome,
        {QStringLiteral("SELECT ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, FREQUENCIA,"),
         QStringLiteral("       ID_JOB, RESOLVE_AUTOMATICO, PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM"),
         QStringLiteral("  FROM KALDO_MAT.INTEGRACAO_RECURSO"),
         QStringLiteral(" WHERE UPPER(NOME_RECURSO) = UPPER(:nome_recurso)"),
         QStringLiteral("   AND UPPER(STORED_PROCEDURE) LIKE CONCAT('%', UPPER(:stored_procedure), '%') ESCAPE ''"),
         QStringLiteral(" ORDER BY ID_INTEGRACAO_RECURSO"), QStringLiteral(" LIMIT 1")});
    TIntegracaoLog = NovaConsulta(this, nome,
                                  {QStringLiteral("SELECT ID_INTEGRACAO_LOG"),
                                   QStringLiteral("  FROM KALDO_MAT.INTEGRACAO_LOG"),
                                   QStringLiteral(" WHERE ID_INTEGRACAO_RECURSO = :id_integracao_recurso"),
                                   QStringLiteral("   AND ID_INTEGRACAO_LOG < :id_integracao_log"),
                                   QStringLiteral("   AND IDENTIFICADOR = :identificador"),
                                   QStringLiteral("   AND CHAVE = :chave"),
                                   QStringLiteral("   AND RESOLVE_INTEGRACAO = 1"),
                                   QStringLiteral(" ORDER BY ID_INTEGRACAO_LOG")});
}

void TConexao::ConexaoAfterConnect(vcl::TComponent* Sender) {
    auto* db = dynamic_cast<vcl::TDatabase*>(Sender);
    // A null Sender, or one that is no TDatabase, fails the cast and the member is used.
    // DataModuleCreate therefore has to assign the member before it calls this.
    if (!db) db = Conexao.get();
    // PostgreSQL enables a granted role without a password.
    db->Execute(QStringLiteral("SET ROLE kaldo_user"));
}

// A resource is enabled when it is registered under an API whose name contains ANomeApi and whose
// URL is not null. Setting the URL to null thus switches off the resources of that API without
// deleting them.
bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    auto q = ConsultaSessao({QStringLiteral("SELECT 1"),
                             QStringLiteral("  FROM KALDO_MAT.INTEGRACAO_API IA, KALDO_MAT.INTEGRACAO_RECURSO IR"),
                             QStringLiteral(" WHERE UPPER(IR.NOME_RECURSO) = UPPER(:nome_recurso)"),
                             QStringLiteral("   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API"),
                             QStringLiteral("   AND UPPER(IA.NOME) LIKE CONCAT('%', UPPER(:nome_api), '%') ESCAPE ''"),
                             QStringLiteral("   AND IA.URL IS NOT NULL")});
    q->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ANomeRecurso);
    q->ParamByName(QStringLiteral("nome_api")).SetAsString(ANomeApi);
    q->Open();
    return !q->IsEmpty();
}

// Uses the conditions of RecursoHabilitado to get from a resource to its service. Among several
// rows the lowest ID_INTEGRACAO_RECURSO wins, and without a row the resource name itself serves as
// the service name.
QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
    auto q = ConsultaSessao({QStringLiteral("SELECT IR.STORED_PROCEDURE"),
                             QStringLiteral("  FROM KALDO_MAT.INTEGRACAO_API IA, KALDO_MAT.INTEGRACAO_RECURSO IR"),
                             QStringLiteral(" WHERE UPPER(IR.NOME_RECURSO) = UPPER(:nome_recurso)"),
                             QStringLiteral("   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API"),
                             QStringLiteral("   AND UPPER(IA.NOME) LIKE CONCAT('%', UPPER(:nome_api), '%') ESCAPE ''"),
                             QStringLiteral("   AND IA.URL IS NOT NULL"),
                             QStringLiteral(" ORDER BY IR.ID_INTEGRACAO_RECURSO")});
    q->ParamByName(QStringLiteral("nome_recurso")).SetAsString(ANomeRecurso);
    q->ParamByName(QStringLiteral("nome_api")).SetAsString(ANomeApi);
    q->Open();
    return q->IsEmpty() ? ANomeRecurso : Texto(q.get(), "STORED_PROCEDURE");
}

// The way back from service to resource, which the log needs because it is only given the service.
// The service must equal STORED_PROCEDURE apart from case, and without a match it comes back
// unchanged.
QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico) {
    auto q = ConsultaSessao({QStringLiteral("SELECT IR.NOME_RECURSO"),
                             QStringLiteral("  FROM KALDO_MAT.INTEGRACAO_API IA, KALDO_MAT.INTEGRACAO_RECURSO IR"),
                             QStringLiteral(" WHERE UPPER(IR.STORED_PROCEDURE) = UPPER(:servico)"),
                             QStringLiteral("   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API"),
                             QStringLiteral("   AND UPPER(IA.NOME) LIKE CONCAT('%', UPPER(:nome_api), '%') ESCAPE ''"),
                             QStringLiteral("   AND IA.URL IS NOT NULL"),
                             QStringLiteral(" ORDER BY IR.ID_INTEGRACAO_RECURSO")});
    q->ParamByName(QStringLiteral("servico")).SetAsString(AServico);
    q->ParamByName(QStringLiteral("nome_api")).SetAsString(ANomeApi);
    q->Open();
    return q->IsEmpty() ? AServico : Texto(q.get(), "NOME_RECURSO");
}

QString TConexao::RetornaOperacao(const QString& AOperacao) {
    const QString l = AOperacao.left(1);
    if (l == QLatin1String("D")) return QStringLiteral("delete");
    if (l == QLatin1String("I")) return QStringLiteral("insert");
    return QStringLiteral("update");
}

vcl::TJson TConexao::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao,
                                     const QString& Aid_integracao) {
    vcl::TJson j = vcl::TJson::object();
    j["documento"] = ADocumento.toStdString();
    j["operacao"] = AOperacao.toStdString();
    // A JSON number written from the text as given.
    vcl::TJson numero;
    // A text that does not parse leaves numero as JSON null, which the number test below turns
    // into 0. A quoted number is a JSON string and ends as 0 too, while " 123 " is trimmed and
    // goes out as 123.
    try {
        numero = vcl::LeJson(Aid_integracao.trimmed());
    } catch (const vcl::Exception&) {
    }
    j["id_integracao"] = numero.is_number() ? numero : vcl::TJson(0);
    return j;
}

// Follows the same capitals and the same PATCH default as the dispatch in RequestJson; a letter
// added to one has to be added to the other to keep them in step.
QByteArray TConexao::RetornaMetodo(const QString& letra) {
    const QString l = letra.left(1);
    if (l == QLatin1String("I")) return "POST";
    if (l == QLatin1String("U")) return "PUT";
    if (l == QLatin1String("G")) return "GET";
    if (l == QLatin1String("D")) return "DELETE";
    return "PATCH";
}

// The document carries status and message, the two fields RequestJson demands of a reply, so a
// local failure can be read like a remote one. errorCode is the text "404" for whatever failure is
// reported.
QString TConexao::RetornaJsonErro(const QString& texto) {
    vcl::TJson j = vcl::TJson::object();
    j["errorCode"] = "404";
    j["status"] = "Erro";
    j["message"] = texto.toStdString();
    return vcl::JsonTexto(j);
}

// nextval is not undone by a rollback, so numbers drawn for rows that were never stored leave
// gaps. The double holds whole numbers exactly up to 2^53.
double TConexao::Sequence(const QString& name) {
    const QString nome = name.trimmed();
    try {
        // The name is bound, never pasted into the statement.
        auto q = ConsultaSessao({QStringLiteral("SELECT nextval(CAST(:nome AS regclass)) SEQUENCIAL")});
        q->ParamByName(QStringLiteral("nome")).SetAsString(nome);
        q->Open();
        return q->FieldByName(QStringLiteral("SEQUENCIAL"))->AsFloat();
    } catch (const vcl::Exception&) {
        throw vcl::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

// Returns the reply, the text OK or an error text; connection failures, replies without the
// expected fields and, with AJsonRetorno "N", a status other than OK leave as vcl::Exception.
// AStatusCode is written once the server has answered, so after a missing URL or a failed
// connection it still holds the caller's value. AOperacao picks the verb, AMetodoLog only the word
// in the log.
QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const vcl::TJson& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno) {
    const QString envio = vcl::JsonTexto(AJson);
    // The query is reused between calls and has to be closed first, because Open on an open
    // dataset would keep the rows of the previous API.
    TDadosAPI->Close();
    TDadosAPI->ParamByName(QStringLiteral("nome_api")).SetAsString(ANomeApi.toUpper());
    TDadosAPI->Open();
    // Without an address nothing is sent and no log row is written; the error document is an
    // ordinary return value here.
    if (TDadosAPI->IsEmpty() || TDadosAPI->FieldByName(QStringLiteral("URL"))->IsNull())
        return RetornaJsonErro(QStringLiteral("URL API não informado."));
    QString url = Texto(TDadosAPI, "URL");
    // One trailing slash is cut so that the join below does not double it: host/api/ and host/api
    // both give host/api/ABC for the service ABC.
    if (url.endsWith(QLatin1Char('/'))) url.chop(1);

    idHTTP->Request.ContentType = QStringLiteral("application/json");
    idHTTP->Request.Accept = QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    idHTTP->Request.UserAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    idHTTP->Request.BasicAuthentication = true;
    idHTTP->Request.Username = Texto(TDadosAPI, "USUARIO").trimmed();
    // The query reads no password; it is looked up by the key of the API row just opened.
    idHTTP->Request.Password =
        SenhaIntegracao(TDadosAPI->FieldByName(QStringLiteral("ID_INTEGRACAO_API"))->AsFloat()).trimmed();
    const QString endereco = url + QLatin1Char('/') + AServico;

    QString retornoBruto;
    // The flag is needed beside the text because the raw reply may be empty: an empty body fails
    // the field check and must still be logged as it was received.
    bool temBruto = false;
    try {
        QString retorno;
        const QString l = AOperacao.left(1);
        // GET sends no body, yet envio is still written to the log as the document of the call.
        if (l == QLatin1String("I")) retorno = idHTTP->PostBody(endereco, envio);
        else if (l == QLatin1String("U")) retorno = idHTTP->Put(endereco, envio);
        else if (l == QLatin1String("D")) retorno = idHTTP->Delete(endereco, envio);
        else if (l == QLatin1String("G")) retorno = idHTTP->Get(endereco);
        else retorno = idHTTP->Patch(endereco, envio);
        AStatusCode = idHTTP->ResponseCode();

        // Only the first "mensagem" is renamed, 10 characters with its quotes:
        // {"status":"OK","mensagem":"x"} becomes {"status":"OK","message":"x"}. It has to happen
        // before the check below, which would otherwise turn such a reply down.
        const qsizetype p = retorno.indexOf(QStringLiteral("\"mensagem\""));
        if (p >= 0) retorno.replace(p, 10, QStringLiteral("\"message\""));
        // The two words are searched for anywhere in the text without parsing, so text that is not
        // JSON can pass; the parsing further down has its own way out for that.
        if (!retorno.contains(QStringLiteral("status")) || !retorno.contains(QStringLiteral("message"))) {
            retornoBruto = retorno;
            temBruto = true;
            throw vcl::Exception(QStringLiteral("Atenção Json fora do padrão esperado pelo Verantis ERP! Campos "
                                                "esperados: status e message, por favor verifique!"));
        }
        GravaLogIntegracao(AServico, AMetodoLog, QString(), ANomeApi, QString(), retorno, envio, Aid_integracao,
                           AStatusCode);
        // With "N" the caller gets a verdict instead of the document. A reply that does not parse,
        // is no object or has no top-level status is still handed over as it came.
        if (AJsonRetorno != QLatin1String("N")) return retorno;
        vcl::TJson lido;
        try {
            lido = vcl::LeJson(retorno);
        } catch (const vcl::EJSONException&) {
            return retorno;
        }
        if (!lido.is_object() || !lido.contains("status")) return retorno;
        // The general handler below catches this exception, so such a call leaves two log rows:
        // the first with the HTTP status, say 200 and settled, the second with 404 and pending.
        if (vcl::JsonString(lido["status"]) != QLatin1String("OK"))
            throw vcl::Exception(lido.contains("message") ? vcl::JsonString(lido["message"]) : QString());
        return QStringLiteral("OK");
    } catch (const vcl::EIdHTTPProtocolException& e) {
        // An HTTP error status counts as an answer: the server's text is logged and returned, and
        // nothing is thrown. A 403 with a blank text gets a document built here, so that the
        // caller has something to show.
        AStatusCode = e.ErrorCode();
        const QString resultado = e.ErrorCode() == 403 && e.ErrorMessage().trimmed().isEmpty()
                                      ? RetornaJsonErro(QStringLiteral("403 : Permissão negada"))
                                      : e.ErrorMessage();
        GravaLogIntegracao(AServico, AMetodoLog, QString(), ANomeApi, resultado, resultado, envio, Aid_integracao,
                           AStatusCode);
        return resultado;
    } catch (const vcl::Exception& e) {
        const QString mensagem = e.Message();
        const QString resultado = temBruto ? retornoBruto : RetornaJsonErro(mensagem);
        // "Socket Error # " is 15 characters long, so in "Socket Error # 10061" the five
        // characters from index 15 are the code. Any other failure is logged as 404; this status
        // goes to the log only and not to AStatusCode.
        const int status = mensagem.trimmed().mid(15, 5) == QLatin1String("10061") ? 10061 : 404;
        GravaLogIntegracao(AServico, AMetodoLog, QString(), ANomeApi, temBruto ? mensagem : QString(), resultado,
                           envio, Aid_integracao, status);
        throw vcl::Exception(mensagem);
    }
}

void TConexao::GravaLogIntegracao(const QString& AServico, const QString& AMetodo, const QString& AIdentificador,
                                  const QString& ANomeApi, const QString& AMensagem, const QString& AJsonRetorno,
                                  const QString& AJsonEnvio, const QString& AChave, int AStatus) {
    const QString palavra = PalavraOperacao(AMetodo);
    const QString identificador = AIdentificador.isEmpty() ? palavra : AIdentificador + QLatin1Char(' ') + palavra;
    const TSituacaoIntegracao s = SituacaoIntegracao(AStatus);
    const QString mensagem = AMensagem.isEmpty() ? AJsonRetorno : AMensagem;

    const QString recurso = RetornaNomeRecurso(ANomeApi, AServico);
    TIntegracaoRecurso->Close();
    TIntegracaoRecurso->ParamByName(QStringLiteral("nome_recurso")).SetAsString(recurso);
    TIntegracaoRecurso->ParamByName(QStringLiteral("stored_procedure")).SetAsString(AServico.toUpper());
    TIntegracaoRecurso->Open();
    // A service without a register row is not logged at all, and the caller is not told.
    if (TIntegracaoRecurso->IsEmpty()) return;
    const double idRecurso = TIntegracaoRecurso->FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO"))->AsFloat();

    // The number is drawn on the Data_Base session and used on the private connection, which works
    // because sequences stand outside transactions. The update below relies on later calls getting
    // higher numbers.
    const double novo = Sequence(QStringLiteral("KALDO_MAT.SQ_INTEGRACAO_LOG"));
    const vcl::TDateTime agora = vcl::Now();

    // The earlier pending rows of the same resource, identifier and key.
    int resolvidos = 0;
    {
        vcl::TParams p;
        p.CreateParam(vcl::ftFloat, QStringLiteral("novo"), vcl::ptInput).SetAsFloat(novo);
        p.CreateParam(vcl::ftFloat, QStringLiteral("recurso"), vcl::ptInput).SetAsFloat(idRecurso);
        p.CreateParam(vcl::ftString, QStringLiteral("identificador"), vcl::ptInput).SetAsString(identificador);
        p.CreateParam(vcl::ftString, QStringLiteral("chave"), vcl::ptInput).SetAsString(AChave);
        // Older rows are closed whatever the result of the new call, which then carries the
        // pending flag itself if it failed. Say key 77 fails as rows 10 and 12 and succeeds as row
        // 15: row 12 closes row 10, row 15 closes row 12, and row 15 starts with flag 0.
        resolvidos = Conexao->Execute(QStringLiteral("UPDATE KALDO_MAT.INTEGRACAO_LOG\n"
                                                     "   SET ID_RESOLVE_INTEGRACAO = :novo, RESOLVE_INTEGRACAO = 0\n"
                                                     " WHERE ID_INTEGRACAO_RECURSO = :recurso\n"
                                                     "   AND ID_INTEGRACAO_LOG < :novo\n"
                                                     "   AND IDENTIFICADOR = :identificador\n"
                                                     "   AND CHAVE = :chave\n"
                                                     "   AND RESOLVE_INTEGRACAO = 1"),
                                      &p);
    }
    {
        vcl::TParams p;
        p.CreateParam(vcl::ftFloat, QStringLiteral("id"), vcl::ptInput).SetAsFloat(novo);
        p.CreateParam(vcl::ftFloat, QStringLiteral("recurso"), vcl::ptInput).SetAsFloat(idRecurso);
        p.CreateParam(vcl::ftDateTime, QStringLiteral("agora"), vcl::ptInput).SetAsDateTime(agora);
        p.CreateParam(vcl::ftString, QStringLiteral("identificador"), vcl::ptInput).SetAsString(identificador);
        p.CreateParam(vcl::ftString, QStringLiteral("chave"), vcl::ptInput).SetAsString(AChave);
        p.CreateParam(vcl::ftString, QStringLiteral("situacao"), vcl::ptInput).SetAsString(s.situacao);
        p.CreateParam(vcl::ftMemo, QStringLiteral("envio"), vcl::ptInput).SetAsString(AJsonEnvio);
        p.CreateParam(vcl::ftMemo, QStringLiteral("retorno"), vcl::ptInput).SetAsString(AJsonRetorno);
        p.CreateParam(vcl::ftMemo, QStringLiteral("mensagem"), vcl::ptInput).SetAsString(mensagem);
        p.CreateParam(vcl::ftInteger, QStringLiteral("resolve"), vcl::ptInput).SetAsInteger(s.resolve);
        Conexao->Execute(QStringLiteral("INSERT INTO KALDO_MAT.INTEGRACAO_LOG\n"
                                        "  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE,\n"
                                        "   SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)\n"
                                        "VALUES (:id, :recurso, :agora, :identificador, :chave,\n"
                                        "   :situacao, :envio, :retorno, :mensagem, :resolve)"),
                         &p);
    }
    // The pointer and last message move only when no earlier row was closed. In the example above
    // rows 10 and 12 differ here: 10 moves the pointer, while 12 and 15 leave it alone.
    if (resolvidos == 0) {
        vcl::TParams p;
        p.CreateParam(vcl::ftDateTime, QStringLiteral("agora"), vcl::ptInput).SetAsDateTime(agora);
        p.CreateParam(vcl::ftString, QStringLiteral("ultima"), vcl::ptInput).SetAsString(s.ultimaMensagem);
        p.CreateParam(vcl::ftFloat, QStringLiteral("recurso"), vcl::ptInput).SetAsFloat(idRecurso);
        Conexao->Execute(QStringLiteral("UPDATE KALDO_MAT.INTEGRACAO_RECURSO\n"
                                        "   SET PONTEIRO_INTEGRACAO = :agora, ULTIMA_MENSAGEM = :ultima\n"
                                        " WHERE ID_INTEGRACAO_RECURSO = :recurso"),
                         &p);
    }
}

} // namespace kaldo
