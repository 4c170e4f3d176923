// The REST client stand-in, the new verbs of the HTTP client and the ordered
// JSON helpers, against the fake REST peer.
#include "platform/net/net.h"
#include "tests/support/FakeRestPeer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace vcl;
using kaldo::test::FakeRestPeer;
using kaldo::test::FakeRestReply;
using kaldo::test::FakeRestRequest;

namespace {

// gtest builds a new fixture object for each test, so the replies scripted and the requests
// recorded by one test can't show up in another. The request counts checked below therefore start
// at zero.
class Peer : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so nothing runs against a peer that
    // isn't listening.
    void SetUp() override { ASSERT_TRUE(peer.Start()); }
    FakeRestPeer peer;
};

// Gives a loopback address on a port that ClosedPort() reports as closed, so the connection is
// refused and the tests can look at the error for that instead of an HTTP status.
QString Fechado() { return "http://127.0.0.1:" + QString::number(FakeRestPeer::ClosedPort()); }

} // namespace

// Runs the same checks over four verbs by way of a table of lambdas with one signature. DELETE is
// held to the same rule as the others: its body has to arrive too.
TEST_F(Peer, IdHttpVerbsCarryTheirBodiesAndPreemptiveBasicCredentials) {
    struct Caso {
        const char* verbo;
        std::function<QString(TIdHTTP&, const QString&, const QString&)> chama;
    } casos[] = {
        {"POST", [](TIdHTTP& h, const QString& u, const QString& b) { return h.PostBody(u, b); }},
        {"PUT", [](TIdHTTP& h, const QString& u, const QString& b) { return h.Put(u, b); }},
        {"PATCH", [](TIdHTTP& h, const QString& u, const QString& b) { return h.Patch(u, b); }},
        {"DELETE", [](TIdHTTP& h, const QString& u, const QString& b) { return h.Delete(u, b); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.verbo);
        // The reply names the verb, for instance "ok PUT", so an answer meant for another pass of
        // the loop could not satisfy the check on the returned text.
        peer.Reply(c.verbo, "/r", {200, QByteArray("ok ") + c.verbo, "text/plain", false});
        TIdHTTP h;
        h.Request.BasicAuthentication = true;
        // The user name has a non-ASCII letter and the password a colon. Basic credentials travel
        // as user, colon, password and are split at the first colon, so a colon survives in the
        // password but could not in the user name.
        h.Request.Username = QStringLiteral("usuário");
        h.Request.Password = QStringLiteral("s:nh@");
        EXPECT_EQ(c.chama(h, peer.BaseUrl() + "/r", QStringLiteral("{\"ação\":1}")), QStringLiteral("ok ") + c.verbo);
        const FakeRestRequest r = peer.LastRequest();
        EXPECT_EQ(r.method, c.verbo);
        EXPECT_EQ(r.Text(), QStringLiteral("{\"ação\":1}"));
        QString u, s;
        // Fatal because u and s mean nothing if the header doesn't decode. It leaves the whole
        // test, so the remaining verbs are not tried.
        ASSERT_TRUE(r.BasicCredentials(u, s));
        EXPECT_EQ(u, QStringLiteral("usuário"));
        EXPECT_EQ(s, QStringLiteral("s:nh@"));
    }
    // Without the flag no credentials go out.
    peer.Reply("GET", "/r", {200, "ok", "text/plain"});
    // A new client rather than the one in the loop, whose Request had the flag and the credentials
    // set.
    TIdHTTP h;
    h.Get(peer.BaseUrl() + "/r");
    EXPECT_TRUE(peer.LastRequest().Header("Authorization").isEmpty());
}

// Two kinds of failure have two exception types: a server that answered with an error status, and
// a server that could not be reached. FAIL() returns from the test, so a call that doesn't throw
// can't slip past the catch.
TEST_F(Peer, IdHttpErrorsCarryStatusAndBodyAndARefusalReadsAsWinsock) {
    peer.Reply("PUT", "/e", {422, R"({"status":"Erro","message":"inválido"})", "application/json", false});
    TIdHTTP h;
    try {
        h.Put(peer.BaseUrl() + "/e", "{}");
        FAIL() << "no exception";
    } catch (const EIdHTTPProtocolException& e) {
        EXPECT_EQ(e.ErrorCode(), 422);
        // The status can be read both from the exception and from the client after the throw, and
        // the two have to agree.
        EXPECT_EQ(h.ResponseCode(), 422);
        EXPECT_EQ(e.ErrorMessage(), QStringLiteral(R"({"status":"Erro","message":"inválido"})"));
    }
    try {
        h.PostBody(Fechado() + "/e", "{}");
        FAIL() << "no exception";
    } catch (const EIdSocketError& e) {
        // The prefix "Socket Error # " is 15 characters long, so mid(15, 5) is the five-digit
        // code. With the line break that makes 21 characters, and a size above 21 shows that some
        // text follows. Trimming first keeps trailing blanks from counting as that text. 10061 is
        // the Winsock code for a refused connection.
        const QString m = e.Message().trimmed();
        EXPECT_TRUE(m.startsWith("Socket Error # 10061\n")) << m.toStdString();
        EXPECT_EQ(m.mid(15, 5), "10061");
        EXPECT_GT(m.size(), 21);
    }
}

// The fields are first moved off the values expected later, so the checks pass only if the reset
// really writes them.
TEST(RESTClient, ResetToDefaultsGivesWhatCallersRelyOn) {
    TRESTClient c;
    THTTPBasicAuthenticator a;
    c.BaseURL = "http://x";
    c.ContentType = "text/plain";
    c.HandleRedirects = false;
    c.RaiseExceptionOn500 = false;
    c.ConnectTimeout = c.ReadTimeout = 1;
    c.Authenticator = &a;
    c.ResetToDefaults();
    EXPECT_TRUE(c.BaseURL.isEmpty());
    EXPECT_EQ(c.ContentType, "application/x-www-form-urlencoded");
    EXPECT_TRUE(c.HandleRedirects);
    EXPECT_TRUE(c.RaiseExceptionOn500);
    EXPECT_EQ(c.ConnectTimeout, 30000);
    EXPECT_EQ(c.ReadTimeout, 30000);
    EXPECT_EQ(c.Authenticator, nullptr);

    TRESTRequest r;
    r.Client = &c;
    r.Method = TRESTRequestMethod::rmPUT;
    r.Resource = "a/b";
    r.AddBody("{}", "application/json");
    r.ResetToDefaults();
    EXPECT_EQ(r.Method, TRESTRequestMethod::rmGET);
    EXPECT_TRUE(r.Resource.isEmpty());
    // The base ends in a slash and the resource doesn't start with one, so they join with a single
    // slash. The escaped slash has to stay as given: decoded, x%2Fy would become two path
    // segments, and escaped again it would read x%252Fy.
    c.BaseURL = "http://h/base/";
    r.Resource = "links/x%2Fy/payments";
    EXPECT_EQ(r.FullRequestURL(), "http://h/base/links/x%2Fy/payments");
}

// One client, request and response serve the whole sequence. Client and Response are set once and
// not again after r.ResetToDefaults(), so the test relies on that reset leaving both links in
// place.
TEST_F(Peer, RestBodiesAuthenticatorsAndStatuses) {
    TRESTClient c;
    TRESTRequest r;
    TRESTResponse resp;
    r.Client = &c;
    r.Response = &resp;
    c.BaseURL = peer.BaseUrl() + "/api/";

    // A JSON body with a GET (the peer reads no GET body: its headers show it).
    peer.Reply("GET", "/api/links/1", {200, R"({"id":"1"})", "application/json", false});
    TOAuth2Authenticator oauth;
    oauth.AccessToken = "tok-1";
    c.Authenticator = &oauth;
    r.Resource = "links/1";
    r.AddBody("{}", "application/json");
    r.Execute();
    EXPECT_EQ(resp.StatusCode(), 200);
    EXPECT_EQ(resp.Content(), R"({"id":"1"})");
    FakeRestRequest q = peer.LastRequest();
    EXPECT_EQ(q.method, "GET");
    EXPECT_EQ(q.Header("Content-Type"), "application/json");
    // The two bytes are the body "{}", which shows that the GET announced its body.
    EXPECT_EQ(q.Header("Content-Length"), "2");
    EXPECT_EQ(q.Bearer(), "tok-1");

    // A form body takes the client's content type; values percent-encoded.
    peer.Reply("POST", "/api/token", {200, "{}", "application/json", false});
    THTTPBasicAuthenticator basic;
    basic.Username = "cliente";
    basic.Password = "p&ss=1";
    c.Authenticator = &basic;
    // Without this reset the JSON body and its content type from the GET would still be on the
    // request, and the form parameters would not decide what is sent.
    r.ResetToDefaults();
    r.Method = TRESTRequestMethod::rmPOST;
    r.Resource = "token";
    r.AddParameter("grant_type", "client credentials");
    // The ampersand must become %26, or the value would end at "a" and a parameter "b" would
    // begin. The space in the value above is expected as %20, not as a plus sign.
    r.AddParameter("x", "a&b");
    r.Execute();
    q = peer.LastRequest();
    EXPECT_EQ(q.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(q.Text(), "grant_type=client%20credentials&x=a%26b");
    QString u, s;
    ASSERT_TRUE(q.BasicCredentials(u, s));
    EXPECT_EQ(s, "p&ss=1");

    // A request header goes as given, is cleared by the reset, and one with
    // a line break is refused before anything is sent.
    r.ResetToDefaults();
    // The method is GET again after the reset. The reply to it isn't checked, only the request the
    // peer recorded.
    r.Resource = "token";
    r.AddHeader("X-App-Teste", "123");
    r.Execute();
    EXPECT_EQ(peer.LastRequest().Header("X-App-Teste"), "123");
    r.ResetToDefaults();
    r.Resource = "token";
    r.Execute();
    // The four are the GET with a JSON body, the form POST, and the two GETs with and without the
    // extra header.
    EXPECT_EQ(peer.RequestCount(), 4);
    EXPECT_TRUE(peer.LastRequest().Header("X-App-Teste").isEmpty());
    // The count is taken before the refused call, so finding it unchanged shows that nothing went
    // out. Sent as given, the line break would end the first header and start a second one,
    // X-Outro.
    const int pedidos = peer.RequestCount();
    r.AddHeader("X-App-Teste", "1\r\nX-Outro: 2");
    EXPECT_ANY_THROW(r.Execute());
    EXPECT_EQ(peer.RequestCount(), pedidos);

    // A 404 is the caller's to read; a 500 raises with the response filled.
    r.ResetToDefaults();
    // No reply is scripted for this path, and the peer answers 404. Execute returns normally, so
    // callers have to look at the status themselves.
    r.Resource = "nada";
    EXPECT_NO_THROW(r.Execute());
    EXPECT_EQ(resp.StatusCode(), 404);
    peer.Reply("DELETE", "/api/falha", {503, "fora do ar", "text/plain", false});
    // The request isn't reset here. Only the verb and the resource change, and the same response
    // object is filled again.
    r.Method = TRESTRequestMethod::rmDELETE;
    r.Resource = "falha";
    EXPECT_THROW(r.Execute(), ERESTException);
    EXPECT_EQ(resp.StatusCode(), 503);
    EXPECT_EQ(resp.Content(), "fora do ar");
    // The flag covers 503 as well as 500. With it off, the same reply comes back as an ordinary
    // response.
    c.RaiseExceptionOn500 = false;
    EXPECT_NO_THROW(r.Execute());
}

// First a followed redirect, then a refused connection on the same objects, so that the second
// call starts with a response already filled by the first.
TEST_F(Peer, RestFollowsRedirectsAndReportsARefusedConnection) {
    // The Location is only a path, so the client has to resolve it against the address it has just
    // asked.
    FakeRestReply mudou{302, "", "text/plain", false, {{"Location", "/novo"}}};
    peer.Reply("GET", "/velho", mudou);
    peer.Reply("GET", "/novo", {200, "aqui", "text/plain", false});
    TRESTClient c;
    TRESTRequest r;
    TRESTResponse resp;
    r.Client = &c;
    r.Response = &resp;
    c.BaseURL = peer.BaseUrl();
    r.Resource = "velho";
    r.Execute();
    EXPECT_EQ(resp.StatusCode(), 200);
    EXPECT_EQ(resp.Content(), "aqui");
    EXPECT_EQ(peer.LastRequest().path, "/novo");

    c.BaseURL = Fechado();
    try {
        r.Execute();
        FAIL() << "no exception";
    } catch (const ERESTException& e) {
        EXPECT_EQ(e.Message().mid(15, 5), "10061");
    }
    // The call before left 200 here. A failed connection must clear it, or the caller would take
    // the old status for the new one.
    EXPECT_EQ(resp.StatusCode(), 0);
}

// Eight redirects are tried with two authenticators, sixteen runs in all. The credentials and the
// request's own header go along only when scheme, host and port all stay the same.
TEST_F(Peer, CredentialsGoOnlyToTheOriginTheyWereSetFor) {
    // The origin answers each path with a redirect to the case's target; the
    // targets record what reached them.
    FakeRestPeer outro;
    // Started with a certificate and key, this peer speaks TLS. KALDO_TLS_DIR has to be a string
    // literal, since the file names are joined to it by the preprocessor's literal concatenation.
    FakeRestPeer seguro(KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
    ASSERT_TRUE(outro.Start());
    ASSERT_TRUE(seguro.Start());
    // The same peer on the same port under another host name, so the request does arrive but
    // counts as going to another origin.
    const QString outroHost = "http://localhost:" + QString::number(peer.Port());
    struct Caso {
        const char* nome;
        TRESTRequestMethod metodo;
        int status;
        QString destino;        // the Location
        FakeRestPeer* alvo;     // who answers the target path
        bool seguido;           // the target was reached
        bool credenciais;       // with the Authorization and the request's own header
        const char* verboAlvo;  // the method the target saw
    };
    // A 303 turns the POST into a GET without a body, so it may be followed elsewhere. 307 and 308
    // keep both method and body, and following them would hand the body to another origin, so the
    // client is expected to stop there.
    const Caso casos[] = {
        {"same origin", TRESTRequestMethod::rmGET, 302, "/alvo", &peer, true, true, "GET"},
        {"same origin keeps a POST on 307", TRESTRequestMethod::rmPOST, 307, "/alvo", &peer, true, true, "POST"},
        {"another port", TRESTRequestMethod::rmGET, 302, outro.BaseUrl() + "/alvo", &outro, true, false, "GET"},
        {"another host", TRESTRequestMethod::rmGET, 301, outroHost + "/alvo", &peer, true, false, "GET"},
        {"another scheme", TRESTRequestMethod::rmGET, 302, seguro.BaseUrl() + "/alvo", &seguro, true, false, "GET"},
        {"a POST turned GET elsewhere", TRESTRequestMethod::rmPOST, 303, outro.BaseUrl() + "/alvo", &outro, true,
         false, "GET"},
        {"a body resent elsewhere", TRESTRequestMethod::rmPOST, 307, outro.BaseUrl() + "/alvo", &outro, false, false,
         ""},
        {"a PUT resent elsewhere", TRESTRequestMethod::rmPUT, 308, outro.BaseUrl() + "/alvo", &outro, false, false, ""},
    };
    TOAuth2Authenticator oauth;
    oauth.AccessToken = "tok-secreto";
    THTTPBasicAuthenticator basic;
    basic.Username = "cliente";
    basic.Password = "segredo";
    TCustomAuthenticator* autenticadores[] = {&oauth, &basic};
    for (const Caso& c : casos)
        for (TCustomAuthenticator* a : autenticadores) {
            SCOPED_TRACE(std::string(c.nome) + (a == &oauth ? " / Bearer" : " / Basic"));
            for (FakeRestPeer* p : {&peer, &outro, &seguro}) {
                // The peers live through all sixteen runs. Without clearing, a target request left
                // from an earlier run would break the check for exactly one.
                p->ClearRequests();
                p->Route("GET", "/alvo", [](const FakeRestRequest&) { return FakeRestReply(200, "chegou", "text/plain"); });
                p->Route("POST", "/alvo", [](const FakeRestRequest&) { return FakeRestReply(200, "chegou", "text/plain"); });
            }
            // Only the three methods used in the table are told apart. A case with another method
            // would be scripted as PUT and needs its own branch here.
            const QString verbo = c.metodo == TRESTRequestMethod::rmGET ? "GET" : c.metodo == TRESTRequestMethod::rmPOST ? "POST" : "PUT";
            peer.Reply(verbo, "/origem", {c.status, "", "text/plain", false, {{"Location", c.destino.toUtf8()}}});
            TRESTClient cli;
            TRESTRequest r;
            TRESTResponse resp;
            r.Client = &cli;
            r.Response = &resp;
            cli.BaseURL = peer.BaseUrl();
            // The client needs this authority to accept the certificate of the TLS peer. Without
            // it the redirect to another scheme would fail in the handshake.
            cli.CAFile = KALDO_TLS_DIR "/ca.pem";
            cli.Authenticator = a;
            r.Method = c.metodo;
            r.Resource = "origem";
            r.AddHeader("X-App-Chave", "chave-1");
            if (c.metodo != TRESTRequestMethod::rmGET) r.AddBody(R"({"senha":"x"})", "application/json");
            r.Execute();

            // The origin itself always had them.
            const FakeRestRequest primeiro = peer.Requests().first();
            EXPECT_FALSE(primeiro.Header("Authorization").isEmpty());
            EXPECT_EQ(primeiro.Header("X-App-Chave"), "chave-1");

            // When the target is the origin peer itself, its log also holds the request to
            // /origem, so the entries are picked by path.
            QList<FakeRestRequest> noAlvo;
            for (const FakeRestRequest& q : c.alvo->Requests())
                if (q.path == "/alvo") noAlvo.append(q);
            // A redirect that isn't followed is no error: the caller gets the 3xx status. The loop
            // moves on here because the checks below index an entry that doesn't exist in this
            // case.
            if (!c.seguido) {
                EXPECT_TRUE(noAlvo.isEmpty());
                EXPECT_EQ(resp.StatusCode(), c.status);
                continue;
            }
            ASSERT_EQ(noAlvo.size(), 1);
            EXPECT_EQ(resp.StatusCode(), 200);
            EXPECT_EQ(resp.Content(), "chegou");
            EXPECT_EQ(noAlvo[0].method, c.verboAlvo);
            // Comparing emptiness with the negated flag checks both ways: the header must be there
            // when expected and absent otherwise.
            EXPECT_EQ(noAlvo[0].Header("Authorization").isEmpty(), !c.credenciais);
            EXPECT_EQ(noAlvo[0].Header("X-App-Chave").isEmpty(), !c.credenciais);
            if (QString(c.verboAlvo) == "POST") {
                EXPECT_EQ(noAlvo[0].Text(), R"({"senha":"x"})");
            }
        }
}

// Here the step is from TLS down to plain HTTP. Unlike the change from http to https above, which
// is followed without credentials, this one isn't followed at all.
TEST_F(Peer, AnHttpsRequestIsNotRedirectedToPlainHttp) {
    FakeRestPeer seguro(KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
    ASSERT_TRUE(seguro.Start());
    seguro.Reply("GET", "/origem", {302, "", "text/plain", false, {{"Location", (peer.BaseUrl() + "/alvo").toUtf8()}}});
    // The target is scripted to answer 200, so a client that did follow would succeed and be
    // noticed by both checks at the end.
    peer.Reply("GET", "/alvo", {200, "chegou", "text/plain"});
    TRESTClient c;
    TRESTRequest r;
    TRESTResponse resp;
    r.Client = &c;
    r.Response = &resp;
    c.BaseURL = seguro.BaseUrl();
    c.CAFile = KALDO_TLS_DIR "/ca.pem";
    r.Resource = "origem";
    r.Execute();
    EXPECT_EQ(resp.StatusCode(), 302);
    EXPECT_EQ(peer.RequestCount(), 0);
}

TEST_F(Peer, ATricklingReplyEndsAtTheRequestsTotalDeadline) {
    // A byte each 50 ms never lets the 1 s read time-out fire; the whole
    // reply would take 10 s. The total deadline, not the read one, ends it.
    FakeRestReply lento{200, QByteArray(200, 'x'), "text/plain"};
    lento.trickleMs = 50;
    peer.Reply("GET", "/lento", lento);
    TRESTClient c;
    TRESTRequest r;
    TRESTResponse resp;
    r.Client = &c;
    r.Response = &resp;
    c.BaseURL = peer.BaseUrl();
    c.ReadTimeout = 1000;
    r.Resource = "lento";
    try {
        r.Execute();
        FAIL() << "no exception";
    } catch (const ERESTException& e) {
        // The text tells the total deadline apart from a read time-out, which would raise the same
        // exception type.
        EXPECT_TRUE(e.Message().startsWith("Tempo total da requisição esgotado")) << e.Message().toStdString();
    }
    EXPECT_EQ(resp.StatusCode(), 0);
    // The same trickle within the deadline is read whole.
    lento.body = "abc";
    // Three bytes at 50 ms each take about 150 ms, far below the deadline, so trickling alone is
    // not what fails a request.
    peer.Reply("GET", "/lento", lento);
    r.Execute();
    EXPECT_EQ(resp.Content(), "abc");
}

TEST(Json, DocumentOrderCompactOrIndentedByTwo) {
    TJson j;
    j["zeta"] = "ç";
    j["alfa"] = 1;
    // nlohmann reads a list of pairs whose first items are strings as an object, so this is an
    // object with keys b and a, not an array of arrays.
    j["meio"] = {{"b", nullptr}, {"a", 2.5}};
    EXPECT_EQ(JsonTexto(j), QStringLiteral(R"({"zeta":"ç","alfa":1,"meio":{"b":null,"a":2.5}})"));
    EXPECT_EQ(JsonTexto(j, true),
              QStringLiteral("{\n  \"zeta\": \"ç\",\n  \"alfa\": 1,\n  \"meio\": {\n    \"b\": null,\n    \"a\": 2.5\n  }\n}"));
    const TJson lido = LeJson(JsonTexto(j));
    // The order survives the round trip too. A map sorted by key would begin with "alfa".
    EXPECT_EQ(lido.begin().key(), "zeta");
    EXPECT_EQ(JsonString(lido["zeta"]), QStringLiteral("ç"));
    // JsonString gives a number as its text, and an object as an empty string instead of raising.
    EXPECT_EQ(JsonString(lido["alfa"]), "1");
    EXPECT_EQ(JsonString(lido["meio"]), "");
}

// Truncated, empty and too deeply nested texts all surface as EJSONException, so callers need only
// that type and not the parser library's own.
TEST(Json, ABadOrTooDeepTextIsRefusedWithItsOwnException) {
    EXPECT_THROW(LeJson("{\"a\":"), EJSONException);
    EXPECT_THROW(LeJson(""), EJSONException);
    EXPECT_THROW(LeJson(QString(600, '[')), EJSONException);
    // Brackets inside strings do not count as depth.
    EXPECT_NO_THROW(LeJson("\"" + QString(600, '[') + "\""));
}
