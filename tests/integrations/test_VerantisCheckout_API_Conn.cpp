// The checkout's connection: authentication modes, the resource path, the
// expired-link rule, the log by resource name, and its failures as error
// documents, against the fake REST peer.
#include "integrations/VerantisCheckout.API.Conn.h"
#include "integrations/U_TokenIntegracao.h"
#include "core/U_SegredosInstalacao.h"

#include "integrations/Webhooks.API.Conn.h"
#include "platform/db/db.h"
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

class Checkout : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_TRUE(peer.Start());
        Run("DELETE FROM kaldo_mat.integracao_log");
        Run("DELETE FROM kaldo_mat.integracao_recurso");
        Run("DELETE FROM kaldo_mat.integracao_api");
        Insert("kaldo_mat.integracao_api", {{"id_integracao_api", 2}, {"nome", "Cielo Checkout"},
                                            {"url", peer.BaseUrl() + "/api/public/v1/"}, {"usuario", " cliente-id "}});
        // The fetched token lives on the workstation.
        kaldo::EsqueceTokens();
        kaldo::GuardaToken(2, QStringLiteral(" tok-9 "));
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api2"), QStringLiteral(" segredo "));
        for (const char* r : {"ConsultarPagamentoIDLink", "Token"})
            Insert("kaldo_mat.integracao_recurso", {{"id_integracao_api", 2}, {"nome_recurso", r},
                                                    {"stored_procedure", QString::fromLatin1(r) == "Token" ? "token" : "products"}});
        SetClockSource([] { return EncodeDate(2026, 12, 17) + EncodeTime(10, 0, 0, 0); });
    }
    void TearDown() override {
        SetClockSource(nullptr);
        peer.Stop();
        DbTest::TearDown();
    }
    QString Chama(const QString& letra, const QString& servico, const QString& recurso, const QString& parametro,
                  TAutenticacao aut, bool verifica = false, bool vigente = true) {
        TVerantisCheckoutConn c;
        return c.RequestJson("2", letra, servico, recurso, "55", TJson::object(), parametro, status, retorno, letra,
                             aut, verifica, vigente);
    }
    QStringList Log(const QString& colunas) {
        auto q = Query({"SELECT " + colunas + " FROM kaldo_mat.integracao_log ORDER BY id_integracao_log"});
        q->Open();
        QStringList linhas;
        for (; !q->Eof(); q->Next()) {
            QStringList c;
            for (int i = 0; i < q->FieldCount(); ++i) c << q->Fields()[i]->AsString();
            linhas << c.join('|');
        }
        return linhas;
    }
    FakeRestPeer peer;
    int status = 0;
    QString retorno;
};

} // namespace

TEST_F(Checkout, ABearerGetCarriesAnEmptyObjectToTheLinksPaymentsAndIsLogged) {
    peer.Reply("GET", "/api/public/v1/products/abc/payments", {200, R"({"orders":[]})"});
    EXPECT_EQ(Chama("G", "products", "ConsultarPagamentoIDLink", "abc/payments", TAutenticacao::OAUTH2), "OK");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(retorno, R"({"orders":[]})");
    const auto r = peer.LastRequest();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.Bearer(), "tok-9");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    EXPECT_EQ(r.Header("Content-Length"), "2");
    EXPECT_EQ(Log("identificador, chave, situacao, resolve_integracao, json_envio, json_retorno, mensagem_retorno"),
              QStringList{R"(CONSULTA|55|Integração Concluida|0|{}|{"orders":[]}|{"orders":[]})"});
    auto q = Query({"SELECT ultima_mensagem FROM kaldo_mat.integracao_recurso WHERE nome_recurso = "
                    "'ConsultarPagamentoIDLink' AND ponteiro_integracao = '2026-12-17 10:00:00'"});
    q->Open();
    EXPECT_EQ(q->Fields()[0]->AsString(), "Integração OK");
}

TEST_F(Checkout, ATokenRequestGoesWithBasicCredentialsAndIsNeverLogged) {
    peer.Reply("POST", "/api/public/v1/token", {201, R"({"access_token":"novo","expires_in":1200})"});
    EXPECT_EQ(Chama("I", "token", "", "", TAutenticacao::BASIC), "OK");
    EXPECT_EQ(status, 201);
    QString u, s;
    ASSERT_TRUE(peer.LastRequest().BasicCredentials(u, s));
    EXPECT_EQ(u, "cliente-id");
    EXPECT_EQ(s, "segredo");
    EXPECT_EQ(peer.LastRequest().Text(), "{}");
    // Nor is a call whose resource is not registered for the API.
    peer.Reply("PUT", "/api/public/v1/products/1", {200, "{}"});
    EXPECT_EQ(Chama("U", "products", "AtualizarLinkPagamento", "1", TAutenticacao::OAUTH2), "OK");
    EXPECT_TRUE(Log("chave").isEmpty());
}

TEST_F(Checkout, ANotFoundLinkIsExpiredOnlyWithAnEmptyBodyAndAPassedValidity) {
    struct Caso {
        bool verifica, vigente;
        QByteArray corpo;
        bool expirado;
    } casos[] = {{true, false, "", true}, {true, false, "não encontrado", false}, {true, true, "", false},
                 {false, false, "", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.corpo.toStdString() + (c.verifica ? " verifica" : "") + (c.vigente ? " vigente" : ""));
        peer.Reply("GET", "/api/public/v1/products/L1/payments", {404, c.corpo, "text/plain"});
        const QString r = Chama("G", "products", "ConsultarPagamentoIDLink", "L1/payments", TAutenticacao::OAUTH2,
                                c.verifica, c.vigente);
        EXPECT_EQ(status, 404);
        if (c.expirado) {
            EXPECT_EQ(r, "OK");
            EXPECT_EQ(retorno, TVerantisCheckoutConn::RetornaJsonExpirado());
        } else {
            EXPECT_EQ(r, TConexao::RetornaJsonErro("Erro ao executar " + QString::fromUtf8(c.corpo)));
            EXPECT_EQ(retorno, QString::fromUtf8(c.corpo));
        }
    }
    EXPECT_EQ(TVerantisCheckoutConn::RetornaJsonExpirado(),
              R"({"$id":"1","productId":"","createdDate":"2026-12-17T10:00:00.000Z","orders":[{"$id":"2",)"
              R"("orderNumber":"","createdDate":"2026-12-17T10:00:00.000Z","payment":{"$id":"3","price":"0",)"
              R"("numberOfPayments":"1","createdDate":"2026-12-17T10:00:00.000Z","status":"EXPIRED"}}]})");
    EXPECT_EQ(Log("situacao"), (QStringList{"Integração Pendente (Cliente)", "Integração Pendente (Cliente)",
                                            "Integração Pendente (Cliente)", "Integração Pendente (Cliente)"}));
}

TEST_F(Checkout, FailuresEndAsErrorDocuments) {
    // A server error the REST client raises: the reply read so far.
    peer.Reply("GET", "/api/public/v1/products/L2/payments", {503, "manutenção", "text/plain"});
    EXPECT_EQ(Chama("G", "products", "ConsultarPagamentoIDLink", "L2/payments", TAutenticacao::OAUTH2),
              TConexao::RetornaJsonErro("Erro ao executar manutenção"));
    EXPECT_EQ(status, 503);
    // No reply at all: the caller's status stays.
    Run("UPDATE kaldo_mat.integracao_api SET url = 'http://127.0.0.1:" + QString::number(FakeRestPeer::ClosedPort()) +
        "'");
    status = 0;
    EXPECT_EQ(Chama("G", "products", "ConsultarPagamentoIDLink", "L2/payments", TAutenticacao::OAUTH2),
              TConexao::RetornaJsonErro("Erro ao executar "));
    EXPECT_EQ(status, 0);
    // No address: 500, logged as the server's.
    Run("UPDATE kaldo_mat.integracao_api SET url = NULL");
    const int antes = peer.RequestCount();
    EXPECT_EQ(Chama("G", "products", "ConsultarPagamentoIDLink", "L2/payments", TAutenticacao::OAUTH2),
              TConexao::RetornaJsonErro("URL API não informado."));
    EXPECT_EQ(status, 500);
    EXPECT_EQ(retorno, TConexao::RetornaJsonErro("URL API não informado."));
    EXPECT_EQ(peer.RequestCount(), antes);
    EXPECT_EQ(Log("situacao"), (QStringList{"Integração Pendente (Servidor)", "ERRO DESCONHECIDO",
                                            "Integração Pendente (Servidor)"}));
    // No connection to take credentials from.
    db->Close();
    EXPECT_EQ(Chama("G", "products", "ConsultarPagamentoIDLink", "L2/payments", TAutenticacao::OAUTH2),
              TConexao::RetornaJsonErro("Não foi possível conectar ao banco de dados."));
    Attach(kaldo::test::Connect());
}
