// The blocking HTTP client against the fake document server: what goes on the
// wire, transport failures, time-outs while timers run, TLS and redirects.
#include "platform/net/net.h"
#include "tests/support/FakeEdocServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

using namespace vcl;
using kaldo::test::FakeEdocEmpresa;
using kaldo::test::FakeEdocServer;

namespace {

// The password holds &, ; and = and a letter outside ASCII, so escaping or splitting it on the way
// would change the bytes the server compares.
const QString kCookie = QStringLiteral("Cookie: DorivezOZUZud=cnpj=11222333000181&grupo=G1&usuario=ana&senha=p&s;w=ç;");

// These values must agree with kCookie, as the fake checks the cookie against the companies it was
// given.
FakeEdocEmpresa Empresa() {
    FakeEdocEmpresa e;
    e.cnpj = "11222333000181";
    e.grupo = "G1";
    e.usuario = "ana";
    e.senha = "p&s;w=ç";
    return e;
}

void Configura(TIdHTTP& h) {
    h.Request.ContentType = "text/html";
    h.Request.ContentLanguage = "pt-br";
    // Keep this spelling: the fake answers "UTF-8" with an exception reply, as the credentials
    // test shows.
    h.Request.ContentEncoding = "UFT-8";
    h.Request.Accept = "*/*";
    h.CustomHeaders = {kCookie};
}

class IdHTTPTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.AddEmpresa(Empresa());
        ASSERT_TRUE(fake.Start());
        Configura(http);
        // The port is read only after Start has succeeded.
        base = "http://127.0.0.1:" + QString::number(fake.Port());
    }
    FakeEdocServer fake;
    TIdHTTP http;
    QString base;
};

} // namespace

TEST_F(IdHTTPTest, GetSendsTheFixedHeadersAndTheCookieBytesAsStored) {
    const QString r = http.Get(base + "/DorivezOZUZud/nfe/status");
    EXPECT_EQ(r, FakeEdocServer::StatusReply("Homologação", "Normal"));
    EXPECT_EQ(http.ResponseCode(), 200);
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.method, "GET");
    // The value goes out as UTF-8, so ç takes two bytes, with nothing quoted or escaped.
    EXPECT_EQ(req.Header("Cookie"), QStringLiteral("DorivezOZUZud=cnpj=11222333000181&grupo=G1&usuario=ana&senha=p&s;w=ç;").toUtf8());
    EXPECT_EQ(req.Header("Content-Type"), "text/html");
    EXPECT_EQ(req.Header("Content-Language"), "pt-br");
    EXPECT_EQ(req.Header("Content-Encoding"), "UFT-8");
    EXPECT_EQ(req.Header("Accept"), "*/*");
}

TEST_F(IdHTTPTest, PostShapesGoRawAndTheQueryStaysAsGiven) {
    // The fake answers 404 to operations it does not serve; it records them all.
    EXPECT_THROW(http.Post(base + "/DorivezOZUZud/nfe/naoservida",
                           {{"ChaveNota", "3524"}, {"Justificativa", "erro de digitação"}, {"CNPJ", "11222333000181"}}),
                 EIdHTTPProtocolException);
    auto req = fake.LastRequest();
    // The pairs are joined with & as they stand: spaces and accents are not percent-encoded as a
    // usual form post would do.
    EXPECT_EQ(req.body, QStringLiteral("ChaveNota=3524&Justificativa=erro de digitação&CNPJ=11222333000181").toUtf8());
    EXPECT_EQ(req.Field("Justificativa"), "erro de digitação");

    // 100 bytes give 136 base64 characters ending in "==". The line break after character 76 and
    // the equals signs must reach the server unchanged.
    const QString b64 = QString::fromLatin1(QByteArray(100, 'x').toBase64()).insert(76, "\r\n");
    // The send is served: a text that is no tx2 gets an error reply naming its line.
    const QString envio = http.Post(base + "/DorivezOZUZud/nfe/envia", {{"arquivo", b64}});
    EXPECT_TRUE(envio.startsWith("EXCEPTION|EspdManTx2Exception|Linha 1: ")) << envio.toStdString();
    req = fake.LastRequest();
    EXPECT_TRUE(req.body.contains("\r\n"));
    EXPECT_EQ(req.Base64Field("arquivo"), QString(100, 'x'));

    // PostBody sends the text alone, with no field name before it.
    EXPECT_THROW(http.PostBody(base + "/DorivezOZUZud/nfse/naoservida", b64), EIdHTTPProtocolException);
    EXPECT_EQ(fake.LastRequest().body, b64.toLatin1());

    http.Get(base + "/DorivezOZUZud/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=A%26B&CNPJ=1");
    // Encoding the query again would turn %26 into %2526, and decoding it would split the group at
    // the &.
    EXPECT_EQ(fake.LastRequest().query, "GETVENCIMENTOCERTIFICADO&Grupo=A%26B&CNPJ=1");
}

TEST_F(IdHTTPTest, TransportFailuresRaiseTheirOwnClasses) {
    fake.SetFault(FakeEdocServer::Fault::Http500);
    try {
        http.Get(base + "/DorivezOZUZud/nfe/status");
        FAIL() << "no exception";
    } catch (const EIdHTTPProtocolException& e) {
        EXPECT_EQ(e.ErrorCode(), 500);
    }
    fake.SetFault(FakeEdocServer::Fault::Redirect);
    try {
        http.Get(base + "/DorivezOZUZud/nfe/status");
        FAIL() << "no exception";
    } catch (const EIdHTTPProtocolException& e) {
        // A redirect is raised as a protocol error with its own status and not followed, which the
        // zero hits on the target confirm.
        EXPECT_EQ(e.ErrorCode(), 302);
    }
    EXPECT_EQ(fake.RedirectTargetHits(), 0);
    fake.SetFault(FakeEdocServer::Fault::None);

    const QString fechado = "http://127.0.0.1:" + QString::number(FakeEdocServer::ClosedPort());
    // A refused connection and an unsupported scheme share a class, distinct from the one for HTTP
    // status errors.
    EXPECT_THROW(http.Get(fechado + "/DorivezOZUZud/nfe/status"), EIdSocketError);
    EXPECT_THROW(http.Get("ftp://127.0.0.1/x"), EIdSocketError);
}

TEST_F(IdHTTPTest, ASilentServerTimesOutWhileTimersStillFire) {
    fake.SetFault(FakeEdocServer::Fault::Hold);
    // Long enough that a loaded machine still fires a 50 ms timer a few times.
    http.ReadTimeout = 1000;
    int ticks = 0;
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] { ++ticks; });
    t.start();
    // A second request from a timer while the first waits is refused.
    bool recusada = false;
    // At 100 ms the outer request is still inside its 1000 ms wait. The exception is caught within
    // the lambda because Qt does not support exceptions leaving an event handler.
    QTimer::singleShot(100, [&] {
        try {
            http.Get(base + "/DorivezOZUZud/nfe/status");
        } catch (const EIdAlreadyBusy&) {
            recusada = true;
        }
    });
    EXPECT_THROW(http.Get(base + "/DorivezOZUZud/nfe/status"), EIdReadTimeout);
    // A 50 ms timer could fire about 20 times in the 1000 ms wait; asking for 3 leaves room for a
    // slow machine.
    EXPECT_GE(ticks, 3);
    EXPECT_TRUE(recusada);
    // The busy mark must be cleared when a request ends in an exception too, or the client would
    // refuse further requests.
    EXPECT_FALSE(http.Busy());
    fake.Release();
}

TEST_F(IdHTTPTest, AReplyPastTheSizeCapIsRefusedAndOneWithinItIsTaken) {
    fake.SetFault(FakeEdocServer::Fault::Huge);
    http.MaxResponseSize = 1024 * 1024;
    EXPECT_THROW(http.Get(base + "/DorivezOZUZud/nfe/status"), EIdReplyTooLarge);
    EXPECT_FALSE(http.Busy());
    // With room for it the same reply, past the first cap, is taken.
    http.MaxResponseSize = 2 * FakeEdocServer::kHugeBytes;
    // The cap is checked against the setting of the moment, so the same client takes the reply
    // once the limit is raised.
    EXPECT_GT(http.Get(base + "/DorivezOZUZud/nfe/status").size(), 1024 * 1024);
}

TEST_F(IdHTTPTest, ATricklingReplyEndsAtTheRequestsTotalDeadline) {
    // A byte each 50 ms never lets the read time-out fire; the whole takes 5 s.
    fake.SetFault(FakeEdocServer::Fault::Trickle);
    http.ReadTimeout = 400;
    // ReadTimeout starts again with each byte, so 50 ms gaps stay well under its 400 ms. Only this
    // limit of 800 ms on the whole request can end the trickle.
    http.RequestTimeout = 800;
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(http.Get(base + "/DorivezOZUZud/nfe/status"), EIdReadTimeout);
    // Below the 5 s of the full reply, so the deadline ended the request and not the end of the
    // data.
    EXPECT_LT(t.elapsed(), 4000);
}

TEST_F(IdHTTPTest, AHeaderWithAControlCharacterIsRefusedWithoutShowingIt) {
    // The line break would end the cookie header and start a second one, "X: y;".
    http.CustomHeaders = {"Cookie: DorivezOZUZud=senha=segr\r\nX: y;"};
    try {
        http.Get(base + "/DorivezOZUZud/nfe/status");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // The header carries a password, so the error must not quote it.
        EXPECT_FALSE(e.Message().contains("segr"));
    }
    // The refusal comes before anything is sent.
    EXPECT_EQ(fake.RequestCount(), 0);
}

TEST(IdHTTPDecode, CharsetThenUtf8ThenWindows1252) {
    const QByteArray utf8 = QStringLiteral("Homologação").toUtf8();
    const QByteArray cp1252("Homologa\xe7\xe3o");
    struct {
        QByteArray body, type;
    } casos[] = {
        {utf8, "text/html; charset=UTF-8"},
        {cp1252, "text/html; charset=windows-1252"},
        {cp1252, "text/html; charset=ISO-8859-1"},
        {utf8, "text/html"},
        {cp1252, "text/html"},
        {cp1252, ""},
    };
    // A named charset decides. Without one UTF-8 is tried first: the cp1252 bytes E7 E3 are not
    // valid there, as E7 needs a continuation byte after it, so the text falls to Windows-1252.
    for (const auto& c : casos) EXPECT_EQ(TIdHTTP::DecodeBody(c.body, c.type), "Homologação") << c.type.constData();
}

TEST(IdHTTPTls, TheTestCaIsTrustedAnUnknownCertificateIsRefusedAndHttpIsNoFallback) {
    FakeEdocServer tls(KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
    tls.AddEmpresa(Empresa());
    ASSERT_TRUE(tls.Start());
    TIdHTTP http;
    Configura(http);
    const QString url = "https://127.0.0.1:" + QString::number(tls.Port()) + "/DorivezOZUZud/nfe/status";

    http.CAFile = KALDO_TLS_DIR "/ca.pem";
    EXPECT_EQ(http.Get(url), FakeEdocServer::StatusReply("Homologação", "Normal"));

    http.CAFile.clear();   // the system's store does not know the test CA
    EXPECT_THROW(http.Get(url), EIdTLSError);
    // Still the one request from the first Get: the refused certificate stops the second in the
    // handshake, before its headers and cookie go out.
    EXPECT_EQ(tls.RequestCount(), 1);

    FakeEdocServer plano;
    plano.AddEmpresa(Empresa());
    ASSERT_TRUE(plano.Start());
    http.CAFile = KALDO_TLS_DIR "/ca.pem";
    // The server speaks plain HTTP, so the handshake fails. The client must not retry without TLS,
    // which would send the cookie in clear.
    EXPECT_THROW(http.Get("https://127.0.0.1:" + QString::number(plano.Port()) + "/DorivezOZUZud/nfe/status"),
                 EIdSocketError);
    EXPECT_EQ(plano.RequestCount(), 0);
}

TEST_F(IdHTTPTest, TheFakeAnswersWrongCredentialsOrHeadersWithAnExceptionReply) {
    const QString ok = http.Get(base + "/DorivezOZUZud/nfe/status");
    EXPECT_FALSE(ok.toUpper().contains("EXCEPTION"));
    const QStringList errados[] = {
        {"Cookie: DorivezOZUZud=cnpj=11222333000181&grupo=G1&usuario=ana&senha=outra;"},
        {"Cookie: DorivezOZUZud=cnpj=99999999000199&grupo=G1&usuario=ana&senha=p&s;w=ç;"},
        {},
    };
    for (const QStringList& h : errados) {
        http.CustomHeaders = h;
        // Get returns normally here: a refusal arrives as reply text and not as an HTTP error, so
        // callers have to look at the start of the text.
        EXPECT_TRUE(http.Get(base + "/DorivezOZUZud/nfe/status").startsWith("EXCEPTION|EspdManAutenticacaoException|"));
    }
    http.CustomHeaders = {kCookie};
    http.Request.ContentEncoding = "UTF-8";   // the peer's header is "UFT-8"
    EXPECT_TRUE(http.Get(base + "/DorivezOZUZud/nfe/status").startsWith("EXCEPTION|"));
}

#include "tests/support/FakeRestPeer.h"

TEST(IdHTTPBytes, APostOfBytesAGetOfBytesAndAnErrorsBodyKeptAsTextAndBytes) {
    kaldo::test::FakeRestPeer peer;
    ASSERT_TRUE(peer.Start());
    // The length is given because the data holds a zero byte; without it the array would end after
    // "%PDF-".
    const QByteArray binario("%PDF-\x00\xFF\xE7", 8);
    peer.Reply("GET", "/arquivo", kaldo::test::FakeRestReply(200, binario, "application/pdf"));
    peer.Reply("POST", "/lote", kaldo::test::FakeRestReply(400, "{\"erro\":\"a\xE7\xE3o\"}", "application/json; charset=windows-1252"));
    TIdHTTP http;
    EXPECT_EQ(http.GetBytes(peer.BaseUrl() + "/arquivo"), binario);
    // Bytes E7, E3 and 92 are Windows-1252 and not valid UTF-8 here, so a trip through a text
    // conversion could alter them.
    const QByteArray corpo("[{\"nome\":\"Concei\xE7\xE3o\x92s\"}]");
    try {
        http.PostBytes(peer.BaseUrl() + "/lote", corpo);
        // ADD_FAILURE lets the test go on, where FAIL would return and skip the body check and
        // Stop.
        ADD_FAILURE() << "no error";
    } catch (const EIdHTTPProtocolException& e) {
        EXPECT_EQ(e.ErrorCode(), 400);
        // The text is decoded by the charset the reply names, while ErrorBytes below keeps the
        // body as it came.
        EXPECT_EQ(e.ErrorMessage(), QString::fromUtf8("{\"erro\":\"ação\"}"));
        EXPECT_EQ(e.ErrorBytes(), QByteArray("{\"erro\":\"a\xE7\xE3o\"}"));
    }
    EXPECT_EQ(peer.LastRequest().body, corpo);
    peer.Stop();
}
