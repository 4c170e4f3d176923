// The integration register's client: the situation table over the HTTP
// status, resolving earlier pending rows, the "N" reading of the reply, the
// reply's form, the address and credentials, and a log that survives the
// caller's rollback.
#include "integrations/Webhooks.API.Conn.h"
#include "core/U_SegredosInstalacao.h"

#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/sys/Clock.h"
#include "tests/support/DbFixture.h"
#include "tests/support/FakeRestPeer.h"
#include "platform/sys/Settings.h"

#include <nlohmann/json.hpp>

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakeRestPeer;
using kaldo::test::FakeRestReply;

namespace {

const char* kServico = "webhooks/reclassificacao";
const char* kCaminho = "/webhooks/reclassificacao";

class Conn : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_TRUE(peer.Start());
        Run("DELETE FROM kaldo_mat.integracao_log");
        Run("DELETE FROM kaldo_mat.integracao_recurso");
        Run("DELETE FROM kaldo_mat.integracao_api");
        Api(QStringLiteral("VerantisWebhooks"), peer.BaseUrl() + "/");
        relogio = EncodeDate(2026, 12, 17) + EncodeTime(10, 0, 0, 0);
        SetClockSource([this] { return relogio; });
    }
    void TearDown() override {
        SetClockSource(nullptr);
        peer.Stop();
        DbTest::TearDown();
    }
    void Api(const QString& nome, const QString& url) {
        Insert("kaldo_mat.integracao_api", {{"id_integracao_api", 1}, {"nome", nome}, {"url", url},
                                            {"usuario", " integrador "}});
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api1"), QStringLiteral(" s3nh@:x "));
        Insert("kaldo_mat.integracao_recurso", {{"id_integracao_api", 1}, {"id_integracao_recurso", 10},
                                                {"nome_recurso", "Reclassificacao"}, {"stored_procedure", kServico}});
    }
    QString Post(const QString& chave, const QString& metodoLog = "I", const QString& retorno = "S",
                 int* status = nullptr) {
        TConexao c;
        c.idHTTP->ReadTimeout = leitura;
        int s = 0;
        TJson doc = TConexao::RetornaHeadJson("Reclassificacao", "insert", "7");
        const QString r = c.RequestJson("VerantisWebhooks", "I", kServico, chave, doc, s, metodoLog, retorno);
        if (status) *status = s;
        return r;
    }
    // The log rows of a key, oldest first: "situacao|resolve|id_resolve|identificador".
    QStringList Log(const QString& chave, const QString& colunas =
                                              "situacao, resolve_integracao, id_resolve_integracao, identificador") {
        auto q = Query({"SELECT " + colunas + " FROM kaldo_mat.integracao_log WHERE chave = :chave",
                        "ORDER BY id_integracao_log"});
        q->ParamByName("chave").SetAsString(chave);
        q->Open();
        QStringList linhas;
        for (; !q->Eof(); q->Next()) {
            QStringList c;
            for (int i = 0; i < q->FieldCount(); ++i) c << q->Fields()[i]->AsString();
            linhas << c.join('|');
        }
        return linhas;
    }
    QString Recurso(const QString& coluna) {
        auto q = Query({"SELECT " + coluna + " FROM kaldo_mat.integracao_recurso WHERE id_integracao_recurso = 10"});
        q->Open();
        return q->Fields()[0]->AsString();
    }
    int LogCount() {
        auto q = Query({"SELECT count(*) FROM kaldo_mat.integracao_log"});
        q->Open();
        return static_cast<int>(q->Fields()[0]->AsInteger());
    }
    void Responde(int status, const QByteArray& corpo) { peer.Reply("POST", kCaminho, {status, corpo}); }

    FakeRestPeer peer;
    TDateTime relogio;
    int leitura = 180000;
};

const QByteArray kOk = R"({"status":"OK","message":"recebido"})";

} // namespace

TEST_F(Conn, TheSituationFollowsTheStatusOfTheCall) {
    struct Caso {
        int status;   // 10061: refused; 0: the reply is held past a shortened time-out
        const char* situacao;
        const char* resolve;
        const char* ultima;
    } casos[] = {
        {200, "Integração Concluida", "0", "Integração OK"},
        {299, "Integração Concluida", "0", "Integração OK"},
        {300, "Integração Pendente (Cliente)", "1", "Integração com pendências"},
        {414, "Integração Pendente (Cliente)", "1", "Integração com pendências"},
        {415, "ERRO DESCONHECIDO", "1", "Integração com pendências"},
        {500, "Integração Pendente (Servidor)", "1", "Integração com pendências"},
        {511, "Integração Pendente (Servidor)", "1", "Integração com pendências"},
        {512, "ERRO DESCONHECIDO", "1", "Integração com pendências"},
        {10061, "Conexão Recusada (Servidor não está online)", "1", "Não Houve Integração"},
        {0, "Integração Pendente (Cliente)", "1", "Integração com pendências"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        const QString chave = "S" + QString::number(c.status);
        leitura = 180000;
        if (c.status == 10061) {
            Run("UPDATE kaldo_mat.integracao_api SET url = 'http://127.0.0.1:" +
                QString::number(FakeRestPeer::ClosedPort()) + "'");
            EXPECT_THROW(Post(chave), Exception);
            Run("UPDATE kaldo_mat.integracao_api SET url = '" + peer.BaseUrl() + "'");
        } else if (c.status == 0) {
            peer.Reply("POST", kCaminho, {200, kOk, "application/json", true});
            leitura = 150;
            // Raised again as a plain exception with the same message.
            EXPECT_THROW(Post(chave), Exception);
            peer.Release();
        } else {
            const QByteArray corpo = R"({"status":")" + QByteArray::number(c.status) + R"(","message":"m"})";
            Responde(c.status, corpo);
            int status = 0;
            // An error body comes back as it came, without an exception.
            EXPECT_EQ(Post(chave, "I", "S", &status), QString::fromUtf8(corpo));
            EXPECT_EQ(status, c.status);
        }
        const QStringList log = Log(chave, "situacao, resolve_integracao");
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0], QString::fromUtf8(c.situacao) + "|" + c.resolve);
        EXPECT_EQ(Recurso("ultima_mensagem"), QString::fromUtf8(c.ultima));
    }
}

TEST_F(Conn, ALaterCallOfTheSameIdentifierAndKeyResolvesThePendingRows) {
    Responde(500, R"({"status":"Erro","message":"indisponível"})");
    Post("K1", "I");   // A: pending
    relogio += 1.0 / 24;
    Responde(200, kOk);
    Post("K1", "D");   // B: another identifier, A stays pending; the pointer moves
    const QString ponteiro = Recurso("ponteiro_integracao");
    QStringList log = Log("K1");
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].startsWith("Integração Pendente (Servidor)|1||INCLUSÃO")) << log[0].toStdString();
    EXPECT_EQ(log[1], "Integração Concluida|0||EXCLUSÃO");

    relogio += 1.0 / 24;
    Responde(500, R"({"status":"Erro","message":"indisponível"})");
    Post("K1", "I");   // C resolves A
    relogio += 1.0 / 24;
    Responde(200, kOk);
    Post("K1", "I");   // D resolves C
    const QStringList ids = Log("K1", "id_integracao_log");
    log = Log("K1");
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0], "Integração Pendente (Servidor)|0|" + ids[2] + "|INCLUSÃO");
    EXPECT_EQ(log[2], "Integração Pendente (Servidor)|0|" + ids[3] + "|INCLUSÃO");
    EXPECT_EQ(log[3], "Integração Concluida|0||INCLUSÃO");
    // A resolving call leaves the pointer where the last non-resolving call put it.
    EXPECT_EQ(Recurso("ponteiro_integracao"), ponteiro);
    // Another key is never resolved by these.
    Responde(500, "{\"status\":\"Erro\",\"message\":\"x\"}");
    Post("K2", "I");
    Responde(200, kOk);
    Post("K1", "I");
    EXPECT_EQ(Log("K2", "resolve_integracao"), QStringList{"1"});
}

TEST_F(Conn, TheNReadingOfTheReply) {
    Responde(200, R"({"status":"OK","mensagem":"recebido"})");
    EXPECT_EQ(Post("N1", "I", "N"), "OK");

    Responde(200, R"({"status":"Erro","message":"produto sem cadastro"})");
    try {
        Post("N2", "I", "N");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "produto sem cadastro");
    }
    EXPECT_EQ(Log("N2", "situacao, resolve_integracao, json_retorno"),
              (QStringList{R"(Integração Concluida|0|{"status":"Erro","message":"produto sem cadastro"})",
                           "Integração Pendente (Cliente)|1|" + TConexao::RetornaJsonErro("produto sem cadastro")}));

    // No "status" pair (the words appear elsewhere), or no JSON at all: the reply.
    Responde(200, R"({"resultado":"status e message"})");
    EXPECT_EQ(Post("N3", "I", "N"), R"({"resultado":"status e message"})");
    Responde(200, "status: message");
    EXPECT_EQ(Post("N4", "I", "N"), "status: message");
}

TEST_F(Conn, AReplyOutOfFormIsLoggedRawAndRaised) {
    Responde(200, R"({"resultado":"ok"})");
    try {
        Post("F1");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Atenção Json fora do padrão esperado pelo Verantis ERP! Campos esperados: status e "
                               "message, por favor verifique!");
    }
    EXPECT_EQ(Log("F1", "situacao, json_retorno, mensagem_retorno"),
              QStringList{R"(Integração Pendente (Cliente)|{"resultado":"ok"}|Atenção Json fora do padrão esperado )"
                          "pelo Verantis ERP! Campos esperados: status e message, por favor verifique!"});
}

TEST_F(Conn, WhatGoesOnTheWireAndTheBlank403) {
    // A later API row of the same name does not hide the first one.
    Insert("kaldo_mat.integracao_api", {{"id_integracao_api", 9}, {"nome", "VERANTISWEBHOOKS"}});
    Responde(200, kOk);
    Post("W1", "I");
    const auto r = peer.LastRequest();
    // One "/" after the address's trailing "/".
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, kCaminho);
    EXPECT_EQ(r.Text(), R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":7})");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    EXPECT_EQ(r.Header("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(r.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    QString u, s;
    ASSERT_TRUE(r.BasicCredentials(u, s));
    EXPECT_EQ(u, "integrador");
    EXPECT_EQ(s, "s3nh@:x");
    EXPECT_EQ(Log("W1", "json_envio"), QStringList{r.Text()});

    Responde(403, "  ");
    int status = 0;
    EXPECT_EQ(Post("W2", "I", "N", &status), TConexao::RetornaJsonErro("403 : Permissão negada"));
    EXPECT_EQ(status, 403);
    EXPECT_EQ(Log("W2", "situacao, mensagem_retorno"),
              QStringList{"Integração Pendente (Cliente)|" + TConexao::RetornaJsonErro("403 : Permissão negada")});
    // The password never reaches the log.
    auto q = Query({"SELECT count(*) FROM kaldo_mat.integracao_log WHERE concat(json_envio, json_retorno, "
                    "mensagem_retorno) LIKE '%s3nh@%'"});
    q->Open();
    EXPECT_EQ(q->Fields()[0]->AsInteger(), 0);
}

TEST_F(Conn, ALongerApiNameIsEnabledButHasNoAddress) {
    Run("UPDATE kaldo_mat.integracao_api SET nome = 'VerantisWebhooks Produção'");
    TConexao c;
    EXPECT_TRUE(c.RecursoHabilitado("verantiswebhooks", "RECLASSIFICACAO"));
    EXPECT_EQ(c.RetornaNomeServico("VerantisWebhooks", "Reclassificacao"), kServico);
    EXPECT_EQ(c.RetornaNomeServico("VerantisWebhooks", "Outro"), "Outro");
    EXPECT_EQ(Post("L1"), TConexao::RetornaJsonErro("URL API não informado."));
    EXPECT_EQ(peer.RequestCount(), 0);
    EXPECT_EQ(LogCount(), 0);
    // Without an address the resource is not enabled at all.
    Run("UPDATE kaldo_mat.integracao_api SET url = NULL");
    EXPECT_FALSE(c.RecursoHabilitado("VerantisWebhooks", "Reclassificacao"));
}

TEST_F(Conn, LogRowsSurviveTheCallersRollback) {
    Responde(200, kOk);
    db->StartTransaction();
    Post("R1");
    db->Rollback();
    EXPECT_EQ(LogCount(), 1);
    EXPECT_EQ(OtherSessionValue("SELECT situacao FROM kaldo_mat.integracao_log WHERE chave = 'R1'"),
              "Integração Concluida");
}

TEST_F(Conn, SequenceBindsTheName) {
    TConexao c;
    const double a = c.Sequence(" kaldo_mat.sq_integracao_log ");
    EXPECT_EQ(c.Sequence("KALDO_MAT.SQ_INTEGRACAO_LOG"), a + 1);
    for (const char* nome : {"kaldo_mat.nao_existe", "kaldo_mat.sq_integracao_log; DROP TABLE kaldo_mat.integracao_log"}) {
        try {
            c.Sequence(nome);
            FAIL() << nome;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Sequence ") + nome + " não existe!");
        }
    }
    EXPECT_EQ(LogCount(), 0);
}

TEST(ConnCodes, LettersWordsMethodsAndTheErrorDocument) {
    struct Caso {
        const char *letra, *palavra, *operacao, *metodo;
    } casos[] = {{"I", "INCLUSÃO", "insert", "POST"},
                 {"U", "ALTERAÇÃO", "update", "PUT"},
                 {"G", "CONSULTA", "update", "GET"},
                 {"D", "EXCLUSÃO", "delete", "DELETE"},
                 {"X", "PATCH", "update", "PATCH"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(PalavraOperacao(c.letra), QString::fromUtf8(c.palavra));
        EXPECT_EQ(TConexao::RetornaOperacao(c.letra), c.operacao);
        EXPECT_EQ(TConexao::RetornaMetodo(c.letra), QByteArray(c.metodo));
    }
    EXPECT_EQ(TConexao::RetornaJsonErro("Falhou \"x\""),
              R"({"errorCode":"404","status":"Erro","message":"Falhou \"x\""})");
}
