/*
 * Runs an HTTP or HTTPS server on the loopback address that plays a fiscal document manager for
 * tests. Handle receives each GET and POST, records it, applies the scripted fault, tries the
 * services with their own credentials, and then checks the cookie and hands a copy of the company
 * to Responder, which picks the answer by document type and operation. Sent documents are checked
 * by the two ValidarTx2 functions, and the outcomes scripted per key decide what later
 * consultations say. The state sits in Impl under mutex, while held and slow replies wait on
 * holdMutex.
 */
#include "tests/support/FakeEdocServer.h"
#include "tests/support/FakeEdocServerNFSe.h"
#include "tests/support/FakeXmlDbServer.h"

#include <httplib.h>

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kaldo::test {

namespace {

const char* kRaiz = "/DorivezOZUZud/";
const char* kDestinoRedirect = "/DorivezOZUZud/redirecionado";

// The size is passed along, so a zero byte in the body does not cut the text short.
QString Corpo(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Cookie "DorivezOZUZud=cnpj=..&grupo=..&usuario=..&senha=..;" cut at the
// fixed keys, so values may hold '&', '=' or ';'.
bool LerCookie(const QByteArray& cookie, QString& cnpj, QString& grupo, QString& usuario, QString& senha) {
    // With cnpj 123, grupo G, usuario u and senha "a&b", resto is
    // "123&grupo=G&usuario=u&senha=a&b": g is 3, u is 11 and s is 21, and everything from 28 on is
    // the password. The outputs are written only on success.
    const QString c = QString::fromUtf8(cookie);
    const QString prefixo = QStringLiteral("DorivezOZUZud=cnpj=");
    if (!c.startsWith(prefixo) || !c.endsWith(QLatin1Char(';'))) return false;
    // Only the closing ';' is dropped, so a password that itself ends in ';' keeps it.
    const QString resto = c.mid(prefixo.size(), c.size() - prefixo.size() - 1);
    const int g = resto.indexOf(QStringLiteral("&grupo="));
    // Each search starts behind the key found before, and a miss passes on as -1, so the one test
    // of s covers all three keys.
    const int u = g < 0 ? -1 : resto.indexOf(QStringLiteral("&usuario="), g + 7);
    const int s = u < 0 ? -1 : resto.indexOf(QStringLiteral("&senha="), u + 9);
    if (s < 0) return false;
    cnpj = resto.left(g);
    grupo = resto.mid(g + 7, u - g - 7);
    usuario = resto.mid(u + 9, s - u - 9);
    senha = resto.mid(s + 7);
    return true;
}

} // namespace

// The first header of that name wins. An absent header and an empty one both come back empty.
QByteArray FakeEdocRequest::Header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return QByteArray();
}

// Names are matched with their case, and values are as the body carried them, with no
// percent-decoding.
QString FakeEdocRequest::Field(const QString& name) const {
    for (const auto& f : fields)
        if (f.first == name) return f.second;
    return QString();
}

// Whitespace is dropped first because the sender may break the text into lines. A '+' in the
// Base64 arrives intact, as Handle does not turn it into a space. The decoded bytes are read as
// UTF-8.
QString FakeEdocRequest::Base64Field(const QString& name) const {
    QByteArray b64;
    for (QChar c : Field(name))
        if (!c.isSpace()) b64.append(static_cast<char>(c.unicode()));
    return QString::fromUtf8(QByteArray::fromBase64(b64));
}

// Handle runs on the server's own threads while the test calls the setters, hence two locks. mutex
// guards the data and is not recursive, so code that holds it must not call a method that takes
// it; holdMutex goes with holdCv and guards only released and stopping. The two are taken one
// after the other, never nested.
struct FakeEdocServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    mutable QMutex mutex;
    QMap<QString, FakeEdocEmpresa> empresas;
    QList<FakeEdocRequest> requests;
    Fault fault = Fault::None;
    int redirectHits = 0;
    std::mutex holdMutex;
    std::condition_variable holdCv;
    bool released = false;
    bool stopping = false;
    bool sat = false;
    // Replies for the synchronisation request, used from the front; the last one stays.
    QStringList respostasDfe;
    QList<FakeEdocRequest> pedidosDfe;
    // Borrowed, not owned: the service must live while requests for its path can arrive. Null
    // leaves that path to the normal handling.
    FakeXmlDbServer* servicoXml = nullptr;

    void Handle(const httplib::Request& req, httplib::Response& res);
    QString Cadastro(const FakeEdocRequest& r);
    QString XmlNFe(const FakeEdocRequest& r);
    QString Responder(const FakeEdocRequest& r, FakeEdocEmpresa& e, int& status);
    // Null when the operation is not one of the NF-e document operations.
    QString ResponderNFe(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& op, int& status);
    // Requests of the invalidation screen and the XML download: their own
    // headers; true when answered.
    bool ResponderForaDoCentro(const FakeEdocRequest& r, httplib::Response& res);
    QString ResponderCTe(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& op);
    // The synchronisation request; false when `r` is none.
    bool ResponderDfe(const FakeEdocRequest& r, httplib::Response& res);
};

// Without a certificate the server speaks plain HTTP; with one, the same handler serves HTTPS.
FakeEdocServer::FakeEdocServer(const QString& certFile, const QString& keyFile) : d(std::make_unique<Impl>()) {
    if (certFile.isEmpty())
        d->server = std::make_unique<httplib::Server>();
    else
        d->server = std::make_unique<httplib::SSLServer>(certFile.toLocal8Bit().constData(),
                                                         keyFile.toLocal8Bit().constData());
    // One request per connection, so the client has to connect afresh each time and no idle
    // connection is left to hold up Stop.
    d->server->set_keep_alive_max_count(1);
    // A single handler takes all paths of GET and POST; telling the services apart is left to
    // Handle, so that recording and faults apply to each of them.
    auto h = [this](const httplib::Request& req, httplib::Response& res) { d->Handle(req, res); };
    d->server->Get(".*", h);
    d->server->Post(".*", h);
}

FakeEdocServer::~FakeEdocServer() { Stop(); }

void FakeEdocServer::SetModoSat(bool sat) {
    QMutexLocker l(&d->mutex);
    d->sat = sat;
}

// The port is bound before the thread starts, so Port is valid as soon as this returns true. Port
// 0 lets the system choose a free one; a fixed port already in use gives false, with no thread
// started and nothing for Stop to join.
bool FakeEdocServer::Start(int port) {
    if (port == 0)
        d->port = d->server->bind_to_any_port("127.0.0.1");
    else
        d->port = d->server->bind_to_port("127.0.0.1", port) ? port : -1;
    if (d->port <= 0) return false;
    d->thread = std::thread([this] { d->server->listen_after_bind(); });
    // stop() is lost on a server that has not entered its loop yet.
    while (!d->server->is_running()) std::this_thread::yield();
    return true;
}

// stopping is set and announced before the server is stopped: a handler waiting in Hold or Trickle
// would otherwise keep its thread busy and the join would not end. A second call, as when the
// destructor follows an explicit Stop, finds no joinable thread and does nothing more.
void FakeEdocServer::Stop() {
    {
        std::lock_guard<std::mutex> l(d->holdMutex);
        d->stopping = true;
    }
    d->holdCv.notify_all();
    if (d->server) d->server->stop();
    if (d->thread.joinable()) d->thread.join();
}

int FakeEdocServer::Port() const { return d->port; }

// Counts requests, not files delivered: one that met a fault is included, and ClearRequests sets
// the count back.
int FakeEdocServer::PdfDownloads() const {
    QMutexLocker l(&d->mutex);
    return static_cast<int>(std::count_if(d->requests.begin(), d->requests.end(), [](const FakeEdocRequest& r) {
        return r.path.startsWith(QLatin1String("/DorivezOZUZud/pdf/"));
    }));
}

// Adding a cnpj again replaces the whole record, together with all it had collected from earlier
// requests.
void FakeEdocServer::AddEmpresa(const FakeEdocEmpresa& e) {
    QMutexLocker l(&d->mutex);
    d->empresas[e.cnpj] = e;
}

// A copy, or a default one when the cnpj is unknown. What a request changed shows up here only
// after Handle has stored the company back, so a test must ask again after each request.
FakeEdocEmpresa FakeEdocServer::Empresa(const QString& cnpj) const {
    QMutexLocker l(&d->mutex);
    return d->empresas.value(cnpj);
}

// Any fault other than Hold lets the waiting requests go. Setting Hold clears released, or
// requests would run straight through after an earlier Release.
void FakeEdocServer::SetFault(Fault f) {
    {
        QMutexLocker l(&d->mutex);
        d->fault = f;
    }
    if (f != Fault::Hold) Release();
    else {
        std::lock_guard<std::mutex> l(d->holdMutex);
        d->released = false;
    }
}

// released stays true, so while the fault is still Hold, later requests pass too, until
// SetFault(Hold) is called again.
void FakeEdocServer::Release() {
    {
        std::lock_guard<std::mutex> l(d->holdMutex);
        d->released = true;
    }
    d->holdCv.notify_all();
}

QList<FakeEdocRequest> FakeEdocServer::Requests() const {
    QMutexLocker l(&d->mutex);
    return d->requests;
}

int FakeEdocServer::RequestCount() const {
    QMutexLocker l(&d->mutex);
    return static_cast<int>(d->requests.size());
}

// Before the first request, or after ClearRequests, this is an empty request.
FakeEdocRequest FakeEdocServer::LastRequest() const {
    QMutexLocker l(&d->mutex);
    return d->requests.isEmpty() ? FakeEdocRequest() : d->requests.last();
}

// Leaves the redirect count and the list of synchronisation requests as they are.
void FakeEdocServer::ClearRequests() {
    QMutexLocker l(&d->mutex);
    d->requests.clear();
}

// Shows whether a client followed the redirect, since only a request for the target path raises
// it.
int FakeEdocServer::RedirectTargetHits() const {
    QMutexLocker l(&d->mutex);
    return d->redirectHits;
}

QString FakeEdocServer::StatusReply(const QString& ambiente, const QString& modo) {
    // The code is padded with nine spaces to twelve characters before the '|', and both the SCAN
    // and the NORMAL line carry this same text.
    const QString situacao = QStringLiteral("107") + QString(9, QLatin1Char(' ')) + QStringLiteral("|Serviço em Operação");
    return QStringList{QStringLiteral("[Status]"), QStringLiteral("AMBIENTE=") + ambiente,
                       QStringLiteral("MODOATUAL=") + modo, QStringLiteral("SCAN=") + situacao,
                       QStringLiteral("NORMAL=") + situacao, QStringLiteral("[Estatística]")}
        .join(QStringLiteral("\r\n"));
}

// Gives a port on which a connection is refused: the system picks a free one for the bind to port
// 0, getsockname reads it, and the socket is closed without ever listening. The port is not
// reserved, so it is best used at once.
int FakeEdocServer::ClosedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    // sin_port is in network byte order; without ntohs, port 8080 would read as 36895 on a
    // little-endian machine.
    return ntohs(a.sin_port);
}

void FakeEdocServer::Impl::Handle(const httplib::Request& req, httplib::Response& res) {
    FakeEdocRequest r;
    r.method = QString::fromStdString(req.method);
    r.path = QString::fromStdString(req.path);
    // The query is cut from the raw target, so its percent-encoding survives and the operations
    // decode it themselves.
    const size_t q = req.target.find('?');
    if (q != std::string::npos) r.query = QString::fromStdString(req.target.substr(q + 1));
    for (const auto& h : req.headers)
        r.headers.append({QByteArray::fromStdString(h.first), QByteArray::fromStdString(h.second)});
    r.body = QByteArray::fromStdString(req.body);
    // The body is split at '&' and at the first '=' of each piece, so "a=b=c" gives the name "a"
    // and the value "b=c". A piece without '=' becomes a name with an empty value. Bodies that are
    // no form pass through this too; their operations read body instead.
    if (!r.body.isEmpty())
        for (const QString& par : Corpo(req.body).split(QLatin1Char('&'))) {
            const int i = par.indexOf(QLatin1Char('='));
            r.fields.append(i < 0 ? qMakePair(par, QString()) : qMakePair(par.left(i), par.mid(i + 1)));
        }
    Fault f;
    {
        QMutexLocker l(&mutex);
        // Recorded before any fault acts, so a test can see a request that is still held or was
        // answered with an error. The fault is copied under the same lock, and a later SetFault
        // does not change the course of this request, except that it can release it from Hold.
        requests.append(r);
        f = fault;
        if (r.path == QLatin1String(kDestinoRedirect)) ++redirectHits;
    }
    if (f == Fault::Hold) {
        // Blocks this server thread until Release or Stop. A released request goes on through the
        // switch to its normal answer; on Stop the reply is left unfilled.
        std::unique_lock<std::mutex> l(holdMutex);
        holdCv.wait(l, [this] { return released || stopping; });
        if (stopping) return;
    }
    switch (f) {
    case Fault::Http500:
        res.status = 500;
        res.set_content("erro interno", "text/html; charset=utf-8");
        return;
    // While this fault is set, the target answers 302 as well; redirectHits has already counted
    // the visit above.
    case Fault::Redirect:
        res.status = 302;
        res.set_header("Location", kDestinoRedirect);
        return;
    case Fault::EmptyBody:
        res.status = 200;
        res.set_content("", "text/html; charset=utf-8");
        return;
    case Fault::NoMarker:
        res.status = 200;
        res.set_content("Manager eDoc", "text/html; charset=utf-8");
        return;
    case Fault::Huge:
        // Sends 64 KiB blocks until at least kHugeBytes are out, with no length announced, so a
        // client can notice the size only while reading. A failed write, as when the client gives
        // up, ends it through the false result.
        res.status = 200;
        // Bytes counted here: the offset httplib hands a chunked provider is not the bytes sent.
        res.set_chunked_content_provider("text/html; charset=utf-8", [enviados = qint64(0)](size_t, httplib::DataSink& sink) mutable {
            static const std::string bloco(64 * 1024, 'x');
            if (enviados >= kHugeBytes) {
                sink.done();
                return true;
            }
            enviados += static_cast<qint64>(bloco.size());
            return sink.write(bloco.data(), bloco.size());
        });
        return;
    case Fault::Trickle:
        res.status = 200;
        // One byte about every 50 ms and 100 bytes in all, so the reply takes some five seconds
        // while no single pause is long. This tells a limit on the whole transfer from a limit on
        // silence.
        res.set_chunked_content_provider("text/html; charset=utf-8", [this, enviados = 0](size_t, httplib::DataSink& sink) mutable {
            {
                // The pace of the trickle; a stopping server ends it at once.
                std::unique_lock<std::mutex> l(holdMutex);
                // wait_for returns true only when stopping was set; a plain timeout returns false
                // and lets the next byte go.
                if (holdCv.wait_for(l, std::chrono::milliseconds(50), [this] { return stopping; })) return false;
            }
            if (!sink.write("x", 1)) return false;
            if (++enviados >= 100) sink.done();
            return true;
        });
        return;
    // LowerException also passes here, as it changes the body only after the normal handling at
    // the end.
    default:
        break;
    }

    // This service does its own checking, so it is served ahead of the cookie test, but still
    // after recording and faults.
    if (servicoXml && r.path == QLatin1String(FakeXmlDbServer::kCaminho)) {
        FakeRestRequest x;
        x.method = r.method;
        x.path = r.path;
        x.query = r.query;
        x.headers = r.headers;
        x.body = r.body;
        const FakeRestReply resposta = servicoXml->Responde(x);
        res.status = resposta.status;
        res.set_content(resposta.body.toStdString(), resposta.contentType.toStdString());
        return;
    }
    // Must come before the NF-e operations: it shares the path nfe/envia with the sending of notes
    // and returns false for those.
    if (ResponderDfe(r, res)) return;
    // The PDFs whose addresses the print requests answer: one per document.
    if (r.path.startsWith(QLatin1String("/DorivezOZUZud/pdf/")) && r.path.endsWith(QLatin1String(".pdf"))) {
        res.status = 200;
        // The prefix has 19 characters and ".pdf" has 4, so ".../pdf/abc.pdf", 26 characters long,
        // gives mid(19, 3), which is "abc".
        const QByteArray pdf = FakePdf(r.path.mid(19, r.path.size() - 23));
        res.set_content(pdf.constData(), static_cast<size_t>(pdf.size()), "application/pdf");
        return;
    }
    // A 200 with a web page where a PDF is expected: the client has to look at the content, not
    // the status.
    if (r.path.startsWith(QLatin1String("/DorivezOZUZud/html/"))) {
        res.status = 200;
        res.set_content("<html><body>Sessão expirada</body></html>", "text/html");
        return;
    }
    if (r.path == QLatin1String("/DorivezOZUZud/nfe/conscad")) {
        res.status = 200;
        res.set_content(Cadastro(r).toStdString(), "text/xml; charset=utf-8");
        return;
    }
    // The path nfe/xml has two uses. With an Authorization header it is the download answered
    // here; without one it goes on to the cookie check and ResponderNFe.
    if (r.path == QLatin1String("/DorivezOZUZud/nfe/xml") && !r.Header("Authorization").isEmpty()) {
        res.status = 200;
        res.set_content(XmlNFe(r).toStdString(), "text/html; charset=utf-8");
        return;
    }
    if (ResponderForaDoCentro(r, res)) return;
    QString cnpj, grupo, usuario, senha;
    FakeEdocEmpresa e;
    // The header values are compared exactly, "UFT-8" included; a request that says "UTF-8" is
    // answered with the authentication exception.
    bool ok = r.Header("Content-Type") == "text/html" && r.Header("Content-Language") == "pt-br" &&
              r.Header("Content-Encoding") == "UFT-8" && r.Header("Accept") == "*/*" &&
              LerCookie(r.Header("Cookie"), cnpj, grupo, usuario, senha);
    {
        QMutexLocker l(&mutex);
        ok = ok && empresas.contains(cnpj);
        if (ok) e = empresas[cnpj];
    }
    ok = ok && e.grupo == grupo && e.usuario == usuario && e.senha == senha;
    // The delimiter belongs to the company, so a refused request, which has none, is answered with
    // '|'.
    QString d = ok ? e.delimitador : QStringLiteral("|");
    QString corpo;
    int status = 200;
    if (!ok) {
        corpo = QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManAutenticacaoException") + d +
                QStringLiteral("Credenciais ou cabeçalhos inválidos");
    } else {
        // Responder works on the copy outside the lock, because it may take long or reach code
        // that locks. Storing the copy back is what keeps the recorded documents, keys and mode;
        // the whole record is written, so the last request to finish wins.
        corpo = Responder(r, e, status);
        QMutexLocker l(&mutex);
        empresas[e.cnpj] = e;
    }
    // Replaces the body after the operation has run: what the request changed stays changed
    // although the client reads an exception. The keyword is in lower case, to show whether the
    // client ignores case.
    if (f == Fault::LowerException)
        corpo = QStringLiteral("exception") + d + QStringLiteral("EspdManFalhaException") + d +
                QStringLiteral("falha simulada");
    res.status = status;
    res.set_content(corpo.toStdString(), "text/html; charset=utf-8");
}

void FakeEdocServer::SetRespostasDfe(const QStringList& respostas) {
    QMutexLocker l(&d->mutex);
    d->respostasDfe = respostas;
}

QList<FakeEdocRequest> FakeEdocServer::PedidosDfe() const {
    QMutexLocker l(&d->mutex);
    return d->pedidosDfe;
}

void FakeEdocServer::ServeServicoXml(FakeXmlDbServer* servico) {
    QMutexLocker l(&d->mutex);
    d->servicoXml = servico;
}

// False means the request is something else and neither res nor the state was touched. It has to
// be a POST to nfe/envia with the single field "arquivo".
bool FakeEdocServer::Impl::ResponderDfe(const FakeEdocRequest& r, httplib::Response& res) {
    if (r.path != QLatin1String("/DorivezOZUZud/nfe/envia") || r.method != QLatin1String("POST") || r.fields.size() != 1 ||
        r.fields.first().first != QLatin1String("arquivo"))
        return false;
    auto decodifica = [](const QString& v) {
        QByteArray b = v.toUtf8();
        b.replace('+', ' ');
        return QUrl::fromPercentEncoding(b);
    };
    const QString uma = decodifica(r.fields.first().second);
    const QString alvo = QStringLiteral("Documento=dfe");
    // Accepts the value encoded once or twice: "Documento%3Ddfe" matches after the first decoding,
    // "Documento%253Ddfe" after the second. The Base64 text of a note matches neither.
    if (uma != alvo && decodifica(uma) != alvo) return false;
    QString cnpj, grupo, usuario, senha;
    QString corpo;
    {
        QMutexLocker l(&mutex);
        pedidosDfe.append(r);
        // The contains test must come first: empresas[cnpj] would otherwise insert an empty
        // company. The request is recorded above even when this check fails.
        const bool ok = LerCookie(r.Header("Cookie"), cnpj, grupo, usuario, senha) && empresas.contains(cnpj) &&
                        empresas[cnpj].grupo == grupo && empresas[cnpj].usuario == usuario && empresas[cnpj].senha == senha;
        if (!ok) {
            // This refusal is separated by commas, not by the company's delimiter.
            corpo = QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,Usuário ou senha inválidos");
        } else {
            const QString d = empresas[cnpj].delimitador;
            // With the replies A and B, the calls get A, B, B and so on: takeFirst runs only while
            // more than one is left. With none scripted, the answer is 137, no document found.
            corpo = respostasDfe.isEmpty() ? QStringLiteral("137") + d + QStringLiteral("Nenhum documento localizado")
                    : respostasDfe.size() == 1 ? respostasDfe.first()
                                               : respostasDfe.takeFirst();
        }
    }
    if (corpo == QLatin1String(FakeEdocServer::kDerrubaConexao)) {
        // Headers announce a body the connection ends before.
        res.status = 200;
        // 4096 bytes are promised but only two are sent before false ends the connection, so the
        // client meets a body cut short after a good status line.
        res.set_content_provider(4096, "text/html; charset=utf-8", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("13", 2);
            return false;
        });
        return true;
    }
    res.status = 200;
    res.set_content(corpo.toStdString(), "text/html; charset=utf-8");
    return true;
}

bool FakeEdocServer::Impl::ResponderForaDoCentro(const FakeEdocRequest& r, httplib::Response& res) {
    int status = 200;
    QByteArray tipo = "text/html; charset=utf-8";
    bool tratado = false;
    QString corpo;
    {
        QMutexLocker l(&mutex);
        // The lock covers the whole call because it works on the map of companies. LerCookie is
        // local to this source, so it is handed over as a callback; it takes no lock, which it
        // must not do here.
        corpo = FakeResponderForaDoCentro(r, empresas, status, tipo, tratado, [](const QByteArray& c, QString& cnpj, QString& g,
                                                                                  QString& u, QString& s) {
            return LerCookie(c, cnpj, g, u, s);
        });
    }
    // Nothing has been written to res yet, so Handle can go on with the cookie check.
    if (!tratado) return false;
    res.status = status;
    res.set_content(corpo.toStdString(), tipo.toStdString());
    return true;
}

// Picks the answer by path, from the special cases to the general ones. The helpers asked along
// the way return a null string for "not mine" and any other string, even an empty one, as the
// answer; that is why isNull is tested and not isEmpty. Changes to `e` last because Handle stores
// it afterwards.
QString FakeEdocServer::Impl::Responder(const FakeEdocRequest& r, FakeEdocEmpresa& e, int& status) {
    const QString d = e.delimitador;
    auto excecao = [&](const QString& classe, const QString& texto) {
        return QStringLiteral("EXCEPTION") + d + classe + d + texto;
    };
    // In this mode only the nfce paths exist. The root has 15 characters and "nfce/" has 5, so
    // ".../nfce/status" passes "status" on.
    if (sat) {
        if (!r.path.startsWith(QLatin1String(kRaiz) + QLatin1String("nfce/"))) {
            status = 404;
            return QStringLiteral("não encontrado");
        }
        return FakeResponderSAT(r, e.sat, r.path.mid(static_cast<int>(strlen(kRaiz)) + 5), status, port);
    }
    // The point of sale's print manager.
    if (r.path == QLatin1String(kRaiz) + QLatin1String("printmanager") && r.method == QLatin1String("POST")) {
        e.nfce.printmanager << QString::fromUtf8(r.body);
        return QStringLiteral("OK") + d + QStringLiteral("Impressão agendada no gerenciador");
    }
    QString tipo;
    // The slash after the name is part of the match, which keeps a name from matching one that
    // merely begins with it.
    for (const char* k : {"nfe", "cte", "nfce", "mdfe", "nfse"})
        if (r.path.startsWith(QLatin1String(kRaiz) + QLatin1String(k) + QLatin1Char('/'))) tipo = QLatin1String(k);
    if (tipo.isEmpty()) {
        status = 404;
        return QStringLiteral("não encontrado");
    }
    // For "/DorivezOZUZud/nfe/envia" the cut is at 15 + 3 + 1 = 19, which leaves "envia".
    const QString op = r.path.mid(static_cast<int>(strlen(kRaiz)) + tipo.size() + 1);
    if (const QString impressao = FakeResponderImpressao(r, e, tipo, op, port); !impressao.isNull()) return impressao;
    if (tipo == QLatin1String("nfse")) return FakeResponderNFSe(r, e, op, status, port);
    // A reference, so a mode change below writes into the company. The NF-e has its own mode; the
    // other types that get here share modoCTe.
    QString& modo = tipo == QLatin1String("nfe") ? e.modoNFe : e.modoCTe;
    if (tipo == QLatin1String("nfce") || tipo == QLatin1String("nfe")) {
        const QString pdv = FakeResponderNFCe(r, e, tipo, op, status, port);
        if (!pdv.isNull()) return pdv;
    }
    // The status of this type does not follow a contingency mode; it says Normal whatever modoCTe
    // holds.
    if (tipo == QLatin1String("nfce") && op == QLatin1String("status") && r.method == QLatin1String("GET"))
        return FakeEdocServer::StatusReply(e.ambiente, QStringLiteral("Normal"));
    if (tipo == QLatin1String("nfe")) {
        const QString nfe = ResponderNFe(r, e, op, status);
        if (!nfe.isNull()) return nfe;
    }
    if (tipo == QLatin1String("mdfe")) {
        const QString mdfe = FakeResponderMDFe(r, e, op, status);
        if (!mdfe.isNull()) return mdfe;
    }
    if (tipo == QLatin1String("cte")) {
        const QString cte = ResponderCTe(r, e, op);
        if (!cte.isNull()) return cte;
    }
    // NFC-e and MDF-e: only the configuration that tells the numbering (MDF-e: and the certificate).
    if ((tipo == QLatin1String("nfce") || tipo == QLatin1String("mdfe")) &&
        !(op == QLatin1String("modo") && r.method == QLatin1String("GET") &&
          (r.query.compare(QLatin1String("GetConfig=1"), Qt::CaseInsensitive) == 0 ||
           (tipo == QLatin1String("mdfe") && r.query.startsWith(QLatin1String("GETVENCIMENTOCERTIFICADO")))))) {
        status = 404;
        return QStringLiteral("operação não disponível no servidor de testes");
    }
    if (op == QLatin1String("status") && r.method == QLatin1String("GET")) {
        // A certificate past its date turns the status into a warning sentence without the usual
        // sections. An empty date, or one not in the form dd/MM/yyyy HH:mm:ss, is passed over and
        // the normal status follows.
        if (!e.vencimentoCertificado.isEmpty()) {
            const QDateTime v = QDateTime::fromString(e.vencimentoCertificado, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            if (v.isValid() && v < QDateTime::currentDateTime())
                return QStringLiteral("Atenção: Certificado vencido em ") + e.vencimentoCertificado +
                       QStringLiteral(". Renove o certificado digital da empresa.");
        }
        return FakeEdocServer::StatusReply(e.ambiente, modo);
    }
    if (op == QLatin1String("modo") && r.method == QLatin1String("GET")) {
        const QString q = r.query;
        if (q.startsWith(QLatin1String("Modo="))) {
            const QString novo = QUrl::fromPercentEncoding(q.mid(5).toUtf8());
            // The mode names are matched with their case, and the two lists differ: SVCAN and EPEC
            // are for the NF-e only, SVCSP for the CT-e only.
            const QStringList validos = tipo == QLatin1String("nfe")
                                            ? QStringList{"Normal", "FSDA", "SVCAN", "SVCRS", "EPEC"}
                                            : QStringList{"Normal", "FSDA", "SVCRS", "SVCSP"};
            if (!validos.contains(novo))
                return excecao(QStringLiteral("EspdManModoInvalidoException"),
                               QStringLiteral("Modo de emissão inválido: ") + novo);
            modo = novo;
            return QStringLiteral("OK") + d + QStringLiteral("Modo de emissão alterado para ") + novo;
        }
        if (q.startsWith(QLatin1String("GETVENCIMENTOCERTIFICADO"))) {
            QString grupo, cnpj;
            for (const QString& p : q.split(QLatin1Char('&'))) {
                if (p.startsWith(QLatin1String("Grupo="))) grupo = QUrl::fromPercentEncoding(p.mid(6).toUtf8());
                if (p.startsWith(QLatin1String("CNPJ="))) cnpj = QUrl::fromPercentEncoding(p.mid(5).toUtf8());
            }
            // The query must name the company the cookie belongs to, in both values; a missing one
            // counts as different.
            if (grupo != e.grupo || cnpj != e.cnpj)
                return excecao(QStringLiteral("EspdManCertificadoException"),
                               QStringLiteral("Grupo ou CNPJ sem certificado"));
            return e.vencimentoCertificado;
        }
        // An empty query, "getconfig" and "GetConfig=1" all read the configuration, in any case of
        // letters.
        if (q.compare(QLatin1String("GetConfig=1"), Qt::CaseInsensitive) == 0 ||
            q.compare(QLatin1String("getconfig"), Qt::CaseInsensitive) == 0 || q.isEmpty()) {
            // Any text beginning with "Homolog" gives "2"; everything else, an empty text
            // included, gives "1".
            const QString ambiente = e.ambiente.startsWith(QStringLiteral("Homolog")) ? QStringLiteral("2")
                                                                                      : QStringLiteral("1");
            return QStringList{QStringLiteral("[Config]"),
                               QStringLiteral("MODOOPERACAO=") + modo.toUpper(),
                               QStringLiteral("AMBIENTE=") + ambiente,
                               QStringLiteral("NumeroAutomatico=") + e.numeroAutomatico}
                .join(QStringLiteral("\r\n"));
        }
        return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Consulta de modo desconhecida"));
    }
    status = 404;
    return QStringLiteral("operação não disponível no servidor de testes");
}

// ---------------------------------------------------------------- NF-e documents
QString FakeEdocServer::ValidarTx2(const QString& texto, QStringList* chaves, bool* ignorarModo,
                                   QMap<QString, QPair<QString, QString>>* numeros) {
    // Walks the text line by line and returns the first error with its line number counted from 1,
    // or an empty string when it is valid. Lines end in CR LF, so a line end after the last line
    // makes an empty line and is refused. The outputs are filled as documents close, so after an
    // error they may hold the ones before it.
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    auto falha = [](int n, const QString& m) { return QStringLiteral("Linha %1: %2").arg(n).arg(m); };
    // The lot number needs at least one character after "NumLote=", and digits only; ResponderNFe
    // relies on this when it converts the same text.
    if (linhas.size() < 2 || !linhas[0].startsWith(QLatin1String("NumLote=")) || linhas[0].mid(8).isEmpty() ||
        !std::all_of(linhas[0].begin() + 8, linhas[0].end(), [](QChar c) { return c.isDigit(); }))
        return falha(1, QStringLiteral("esperado NumLote=<número>"));
    if (linhas[1] != QLatin1String("Formato=tx2")) return falha(2, QStringLiteral("esperado Formato=tx2"));
    QStringList pilha;   // open groups: "", "ITEM", "COBRANCA", "PARTE=<nome>"
    // opcoes turns true at the first option line, after which no further document may start; algum
    // turns true once a document has closed, and no option may come before that.
    bool opcoes = false, algum = false;
    QString chave, numero, serie;
    if (ignorarModo) *ignorarModo = false;
    for (int i = 2; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        const int n = i + 1;
        if (l.isEmpty()) return falha(n, QStringLiteral("linha vazia"));
        // Catches a tab, and also a lone CR or LF, which the split at CR LF leaves inside the
        // line.
        for (QChar c : l)
            if (c.category() == QChar::Other_Control) return falha(n, QStringLiteral("caractere de controle"));
        if (l == QLatin1String("INCLUIR")) {
            if (!pilha.isEmpty()) return falha(n, QStringLiteral("INCLUIR dentro de outro documento"));
            if (opcoes) return falha(n, QStringLiteral("documento depois das opções"));
            // The document itself is the empty entry at the bottom of the stack: size 0 means
            // outside, size 1 directly in the document, more than that inside a group.
            pilha << QString();
            chave.clear();
            numero.clear();
            serie.clear();
            continue;
        }
        if (l == QLatin1String("SALVAR")) {
            if (pilha.size() != 1) return falha(n, QStringLiteral("SALVAR com grupo aberto ou sem INCLUIR"));
            // The key was stored without its three-letter prefix, so exactly 44 characters must
            // remain. A document without ID_A03 fails here too, as chave was cleared at INCLUIR.
            if (chave.size() != 44) return falha(n, QStringLiteral("documento sem ID_A03 válido"));
            pilha.clear();
            algum = true;
            if (chaves) *chaves << chave;
            if (numeros) (*numeros)[chave] = qMakePair(numero, serie);
            continue;
        }
        if (pilha.isEmpty()) {
            // Outside a document: options, after the last one.
            const int p = l.indexOf(QLatin1Char('='));
            if (p <= 0 || !algum) return falha(n, QStringLiteral("linha fora de documento"));
            opcoes = true;
            if (ignorarModo && l.compare(QLatin1String("ignorarmodo=true"), Qt::CaseInsensitive) == 0) *ignorarModo = true;
            continue;
        }
        auto abre = [&](const QString& g) { pilha << g; };
        auto fecha = [&](const QString& g) {
            // The size test keeps the document's own entry on the stack; only SALVAR removes that
            // one.
            if (pilha.size() < 2 || pilha.last() != g) return false;
            pilha.removeLast();
            return true;
        };
        if (l == QLatin1String("INCLUIRITEM")) {
            if (pilha.size() != 1) return falha(n, QStringLiteral("item dentro de grupo"));
            abre(QStringLiteral("ITEM"));
        } else if (l == QLatin1String("SALVARITEM")) {
            if (!fecha(QStringLiteral("ITEM"))) return falha(n, QStringLiteral("SALVARITEM sem INCLUIRITEM"));
        } else if (l == QLatin1String("INCLUIRCOBRANCA")) {
            if (pilha.size() != 1) return falha(n, QStringLiteral("cobrança dentro de grupo"));
            abre(QStringLiteral("COBRANCA"));
        } else if (l == QLatin1String("SALVARCOBRANCA")) {
            if (!fecha(QStringLiteral("COBRANCA"))) return falha(n, QStringLiteral("SALVARCOBRANCA sem INCLUIRCOBRANCA"));
        } else if (l.startsWith(QLatin1String("INCLUIRPARTE="))) {
            // "INCLUIRPARTE=" has 13 characters and "SALVARPARTE=" has 12. Parts may nest and may
            // stand within items, but must close in reverse order, since only the innermost entry
            // is compared; items and charges are allowed only directly in the document.
            if (l.size() == 13) return falha(n, QStringLiteral("parte sem nome"));
            abre(QStringLiteral("PARTE=") + l.mid(13));
        } else if (l.startsWith(QLatin1String("SALVARPARTE="))) {
            if (!fecha(QStringLiteral("PARTE=") + l.mid(12))) return falha(n, QStringLiteral("parte fechada fora de ordem"));
        } else {
            const int p = l.indexOf(QLatin1Char('='));
            // Refuses a line without '=' and one with nothing before it. Later '=' signs belong to
            // the value.
            if (p <= 0) return falha(n, QStringLiteral("esperado nome=valor"));
            const QString nome = l.left(p);
            if (nome.contains(QLatin1Char(' '))) return falha(n, QStringLiteral("nome de campo com espaço"));
            // Only fields at document level count, so one of the same name inside an item or part
            // does not overwrite them. mid(3) drops the prefix before the 44 characters.
            if (pilha.size() == 1 && nome == QLatin1String("ID_A03")) chave = l.mid(p + 1).mid(3);
            if (pilha.size() == 1 && nome == QLatin1String("nNF_B08")) numero = l.mid(p + 1);
            if (pilha.size() == 1 && nome == QLatin1String("serie_B07")) serie = l.mid(p + 1);
        }
    }
    // Reached with an open document or group, so the text ended too early; the last line is
    // reported.
    if (!pilha.isEmpty()) return falha(static_cast<int>(linhas.size()), QStringLiteral("documento sem SALVAR"));
    if (!algum) return falha(3, QStringLiteral("nenhum documento"));
    return QString();
}

namespace {

// The value of each consultation field for one note.
QString CampoNFe(const QString& campo, const QString& chave, const FakeNFeDesfecho& x, const QString& modo,
                 const QPair<QString, QString>& ns) {
    using T = FakeNFeDesfecho;
    // Field names are taken in any case of letters. The order of the tests matters: key, number,
    // series and mail fields are the same for each note, then a contingency mode overrides the
    // outcome, and only then does the scripted outcome decide.
    const QString c = campo.toLower();
    const bool epec = modo == QLatin1String("EPEC"), fsda = modo == QLatin1String("FSDA");
    if (c == QLatin1String("chave")) return chave;
    if (c == QLatin1String("nnf") || c == QLatin1String("nct") || c == QLatin1String("numero")) return ns.first;
    if (c == QLatin1String("serie")) return ns.second;
    if (c == QLatin1String("envemail")) return QStringLiteral("N");
    if (c == QLatin1String("email") || c == QLatin1String("emailtomador")) return QString();
    // A note sent in one of these modes ignores its scripted outcome: EPEC reports 124 and
    // RECEBIDA, FSDA 999 and REGISTRADA. Protocols, dates and XML stay empty.
    if (epec || fsda) {
        if (c == QLatin1String("cstat")) return epec ? QStringLiteral("124") : QStringLiteral("999");
        if (c == QLatin1String("xmotivo") || c == QLatin1String("motivo"))
            return epec ? QStringLiteral("Registro de Evento EPEC RECEBIDO pelo Sistema de Registro de Eventos")
                        : QStringLiteral("Documento emitido em FS-DA");
        if (c == QLatin1String("situacao")) return epec ? QStringLiteral("RECEBIDA") : QStringLiteral("REGISTRADA");
        return QString();
    }
    const bool a = x.tipo == T::Autorizada, can = x.tipo == T::Cancelada;
    // A denied note has a protocol too, but no authorisation date.
    if (c == QLatin1String("nprotenvio")) return a || can || x.tipo == T::Denegada ? QStringLiteral("135260000012345") : QString();
    if (c == QLatin1String("dtautorizacao")) return a || can ? QStringLiteral("17/12/2026 10:15:30") : QString();
    if (c == QLatin1String("dtcancelamento")) return can ? QStringLiteral("17/12/2026 11:20:00") : QString();
    if (c == QLatin1String("nprotcanc")) return can ? QStringLiteral("135260000099999") : QString();
    // The XML follows the nine characters "XML_DEST=", and is given only for an authorised
    // document whose script asks for it.
    if (c == QLatin1String("xmlcteautorizado"))
        return a && x.xmlNaConsulta ? QStringLiteral("XML_DEST=<cteProc><CTe Id=\"CTe") + chave +
                                          QStringLiteral("\"/></cteProc>")
                                    : QString();
    if (c == QLatin1String("xmldestinatario"))
        return a && x.xmlNaConsulta ? QStringLiteral("XML_DEST=<nfeProc><NFe Id=\"NFe") + chave +
                                          QStringLiteral("\"/></nfeProc>")
                                    : QString();
    // The outcomes with a fixed code, text and situation. Rejeitada is not among them because its
    // code and reason come from the script.
    struct { T::Tipo t; const char* cstat; const char* motivo; const char* situacao; } const tabela[] = {
        {T::Autorizada, "100", "Autorizado o uso da NF-e", "AUTORIZADA"},
        {T::Denegada, "302", "Uso Denegado: Irregularidade fiscal do destinatário", "DENEGADA"},
        {T::Recebida, "103", "Lote recebido com sucesso", "RECEBIDA"},
        {T::EmProcessamento, "105", "Lote em processamento", "RECEBIDA"},
        {T::Duplicidade, "204", "Rejeição: Duplicidade de NF-e", "REJEITADA"},
        {T::Cancelada, "101", "Cancelamento de NF-e homologado", "CANCELADA"},
    };
    for (const auto& t : tabela) {
        if (t.t != x.tipo) continue;
        if (c == QLatin1String("cstat")) return QLatin1String(t.cstat);
        if (c == QLatin1String("xmotivo") || c == QLatin1String("motivo")) return QString::fromUtf8(t.motivo);
        if (c == QLatin1String("situacao")) return QLatin1String(t.situacao);
    }
    if (x.tipo == T::Rejeitada) {
        if (c == QLatin1String("cstat")) return x.codigo;
        if (c == QLatin1String("xmotivo") || c == QLatin1String("motivo")) return x.motivo;
        if (c == QLatin1String("situacao")) return QStringLiteral("REJEITADA");
    }
    // An unknown field gives an empty value, so the joined line keeps a column for each field
    // asked.
    return QString();
}

// The first parameter of that exact name, percent-decoded; a '+' stays a '+'. A missing parameter
// and an empty one look alike to the caller.
QString ParametroConsulta(const QString& query, const QString& nome) {
    for (const QString& p : query.split(QLatin1Char('&')))
        if (p.startsWith(nome + QLatin1Char('='))) return QUrl::fromPercentEncoding(p.mid(nome.size() + 1).toUtf8());
    return QString();
}

} // namespace

QString FakeEdocServer::Impl::ResponderNFe(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& op, int&) {
    const QString d = e.delimitador;
    auto excecao = [&](const QString& classe, const QString& texto) {
        return QStringLiteral("EXCEPTION") + d + classe + d + texto;
    };
    // A key without a script gets the default outcome. Only the two pending outcomes change when
    // the note is resolved; a rejected or denied one stays what it was.
    auto desfecho = [&](const QString& chave) {
        FakeNFeDesfecho x = e.desfechosNFe.value(chave);
        // A note the server resolved has its final answer.
        if (e.resolvidasPeloServidor.contains(chave) &&
            (x.tipo == FakeNFeDesfecho::Recebida || x.tipo == FakeNFeDesfecho::EmProcessamento))
            x.tipo = FakeNFeDesfecho::Autorizada;
        return x;
    };
    auto linha = [&](const QStringList& campos, const QString& chave, const QString& modo) {
        QStringList v;
        for (const QString& c : campos) v << CampoNFe(c, chave, desfecho(chave), modo, e.numeroSerieNFe.value(chave));
        return v.join(d);
    };
    if (op == QLatin1String("envia") && r.method == QLatin1String("POST")) {
        const QString texto = r.Base64Field(QStringLiteral("arquivo"));
        // Kept before the check, so a test can read a text that was refused.
        e.tx2Recebidos << texto;
        QStringList chaves;
        bool ignorar = false;
        const QString falha = FakeEdocServer::ValidarTx2(texto, &chaves, &ignorar, &e.numeroSerieNFe);
        if (!falha.isEmpty()) return excecao(QStringLiteral("EspdManTx2Exception"), falha);
        const long long lote = texto.section(QStringLiteral("\r\n"), 0, 0).mid(8).toLongLong();
        // Sending the same lot number again replaces its keys.
        e.lotesNFe[lote] = chaves;
        // The mode goes into numeroSerieNFe itself, under the key with "#modo" added, so that a
        // later change of the company's mode does not alter notes already sent. With
        // ignorarmodo=true, or in another mode, the mark is removed, so a note first sent under
        // EPEC and sent again normally shows its scripted outcome.
        for (const QString& c : chaves) {
            e.chavesNFe.insert(c);
            // The mode the note was sent in stays with it.
            if (!ignorar && (e.modoNFe == QLatin1String("EPEC") || e.modoNFe == QLatin1String("FSDA")))
                e.numeroSerieNFe[c + QStringLiteral("#modo")] = qMakePair(e.modoNFe, QString());
            else
                e.numeroSerieNFe.remove(c + QStringLiteral("#modo"));
        }
        return QStringLiteral("OK") + d + QStringLiteral("Lote ") + QString::number(lote) + QStringLiteral(" recebido");
    }
    if (op == QLatin1String("consulta") && r.method == QLatin1String("GET")) {
        const QStringList campos = ParametroConsulta(r.query, QStringLiteral("Campos")).split(QLatin1Char(','));
        const QString filtro = ParametroConsulta(r.query, QStringLiteral("Filtro"));
        auto modoDe = [&](const QString& c) { return e.numeroSerieNFe.value(c + QStringLiteral("#modo")).first; };
        if (filtro.startsWith(QLatin1String("lote="))) {
            const long long lote = filtro.mid(5).toLongLong();
            if (!e.lotesNFe.contains(lote)) return excecao(QStringLiteral("EspdManLoteNotFoundException"), QStringLiteral("Lote não encontrado"));
            // Empty but not null: a null string would tell Responder that the operation was not
            // handled and lead to other answers.
            if (e.loteNFeSemResposta) return QString(QLatin1String(""));
            QStringList out;
            // Two junk lines ahead of the real ones, one without a delimiter and one with nothing
            // else, for a client that must skip what it cannot read. The foreign keys that follow
            // are well formed but do not belong to the lot.
            if (e.linhasLixoConsulta) out << QStringLiteral("linha sem campos") << QString(d);
            for (const QString& c : e.chavesEstranhasConsulta) out << linha(campos, c, QString());
            for (const QString& c : e.lotesNFe.value(lote)) out << linha(campos, c, modoDe(c));
            return out.join(QStringLiteral("\r\n"));
        }
        if (filtro.startsWith(QLatin1String("chave="))) {
            const QString chave = filtro.mid(6);
            if (!e.chavesNFe.contains(chave))
                return excecao(QStringLiteral("EspdManNFeHandleNotFoundException"), QStringLiteral("NFe não encontrada: ") + chave);
            // Applies only when this is the one field asked; in a list with others it comes out as
            // an empty column.
            if (campos == QStringList{QStringLiteral("xmlcancdestinatario")}) {
                if (desfecho(chave).tipo != FakeNFeDesfecho::Cancelada)
                    return excecao(QStringLiteral("EspdManNFeException"), QStringLiteral("NFe não cancelada"));
                // Nine characters before the XML, a trailer after it.
                return QStringLiteral("XML_CANC=<procCancNFe><chNFe>") + chave + QStringLiteral("</chNFe></procCancNFe>") + d +
                       QStringLiteral("FIM");
            }
            return linha(campos, chave, modoDe(chave));
        }
        return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Filtro desconhecido"));
    }
    if ((op == QLatin1String("resolve") || op == QLatin1String("descarta")) && r.method == QLatin1String("POST")) {
        const QString chave = r.Base64Field(QStringLiteral("chaveNota"));
        if (op == QLatin1String("resolve")) {
            // Recorded first, so the attempt shows even if it fails. The failures come in a fixed
            // order: expired certificate, scripted exception, unknown key.
            e.resolvidasNFe << chave;
            if (e.certificadoVencidoResolve)
                return excecao(QStringLiteral("EspdManCertificadoException"), QStringLiteral("Certificado vencido em 01/12/2026"));
            if (!e.falhaResolve.isEmpty()) return excecao(e.falhaResolve, QStringLiteral("Falha ao resolver a NFe"));
            if (!e.chavesNFe.contains(chave))
                return excecao(QStringLiteral("EspdManNFeHandleNotFoundException"), QStringLiteral("NFe não encontrada: ") + chave);
            // Remembered apart from the script: desfecho reads this set and from now on reports a
            // pending note as authorised.
            e.resolvidasPeloServidor.insert(chave);
            return QStringLiteral("OK") + d + QStringLiteral("NFe resolvida");
        }
        e.descartadasNFe << chave;
        // remove tells whether the key was there, so discarding twice gives the exception the
        // second time. The lot still lists the key; only queries by key stop finding it.
        if (!e.chavesNFe.remove(chave))
            return excecao(QStringLiteral("EspdManNFeHandleNotFoundException"), QStringLiteral("NFe não encontrada: ") + chave);
        return QStringLiteral("OK") + d + QStringLiteral("NFe descartada");
    }
    if (op == QLatin1String("cancela") && r.method == QLatin1String("POST")) {
        // Plain pairs: the key and the justification as the first line carried them.
        const QString chave = r.Field(QStringLiteral("ChaveNota"));
        e.cancelamentosNFe << chave + QLatin1Char('|') + r.Field(QStringLiteral("Justificativa"));
        if (!e.chavesNFe.contains(chave))
            return excecao(QStringLiteral("EspdManNFeHandleNotFoundException"), QStringLiteral("NFe não encontrada: ") + chave);
        if (e.cancelaNFe == FakeEdocEmpresa::CancelaNFe::Excecao)
            return excecao(QStringLiteral("EspdManCancelamentoException"),
                           QStringLiteral("Rejeição: Prazo de Cancelamento superior ao previsto na Legislação"));
        // A refusal that is no exception: the protocol before the first delimiter is empty, and
        // the code and reason follow.
        if (e.cancelaNFe == FakeEdocEmpresa::CancelaNFe::SemCancelar)
            return QString() + d + QStringLiteral("220") + d + QStringLiteral("Rejeição: NF-e já está inutilizada");
        // operator[] creates the entry for a note without a script, so later consultations report
        // any cancelled note as CANCELADA.
        e.desfechosNFe[chave].tipo = FakeNFeDesfecho::Cancelada;
        return QStringLiteral("135260000099999") + d + QStringLiteral("135") + d +
               QStringLiteral("Evento registrado e vinculado a NF-e");
    }
    if (op == QLatin1String("email") && r.method == QLatin1String("POST")) {
        // The whole field list arrives encoded at once.
        QByteArray b64;
        // Here the body is one Base64 text and no form, so it is read raw; the split at '=' in
        // Handle would have taken its padding apart.
        for (char c : r.body)
            if (!QChar::fromLatin1(c).isSpace()) b64.append(c);
        const QString texto = QString::fromUtf8(QByteArray::fromBase64(b64));
        e.emailsNFe << texto;
        QString chave;
        for (const QString& l : texto.split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String("ChaveNota="))) chave = l.mid(10);
        if (!e.chavesNFe.contains(chave))
            return excecao(QStringLiteral("EspdManNFeHandleNotFoundException"), QStringLiteral("NFe não encontrada: ") + chave);
        return QStringLiteral("Email enviado com sucesso");
    }
    if (op == QLatin1String("xml") && r.method == QLatin1String("GET")) {
        const QString chave = ParametroConsulta(r.query, QStringLiteral("ChaveNota"));
        // An unknown key and a scripted XML error give the same exception.
        if (!e.chavesNFe.contains(chave) || desfecho(chave).xmlErro)
            return excecao(QStringLiteral("EspdManNFeException"), QStringLiteral("XML não disponível"));
        return QStringLiteral("<nfeProc><NFe Id=\"NFe") + chave + QStringLiteral("\"/></nfeProc>");
    }
    return QString();
}


// ---------------------------------------------------------------- CT-e documents
QString FakeEdocServer::ValidarTx2CTe(const QString& texto, QStringList* chaves, long long* lote, QMap<QString, QString>* numeros) {
    // Same idea as ValidarTx2 with another grammar: keywords in any case of letters, groups of any
    // name, and a lot header that may be missing. The result is again the first error or an empty
    // string, and the outputs may be partly filled when it is an error.
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    auto falha = [](int n, const QString& m) { return QStringLiteral("Linha %1: %2").arg(n).arg(m); };
    auto igual = [](const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; };
    int i = 0;
    long long numeroLote = 0;
    if (lote) *lote = 0;
    if (!linhas.isEmpty() && igual(linhas[0], "incluirenviCTe")) {
        // The header is exactly four lines, and i = 4 then points at the Formato line. Without it,
        // i stays 0 and *lote stays 0, which tells the caller that no lot was given.
        if (linhas.size() < 4 || !linhas[1].startsWith(QLatin1String("idLote="), Qt::CaseInsensitive) ||
            !linhas[2].startsWith(QLatin1String("versao="), Qt::CaseInsensitive) || !igual(linhas[3], "salvarenviCTe"))
            return falha(1, QStringLiteral("cabeçalho enviCTe incompleto"));
        bool ok = false;
        const long long n = linhas[1].mid(7).toLongLong(&ok);
        if (!ok || n <= 0) return falha(2, QStringLiteral("idLote sem número"));
        numeroLote = n;
        if (lote) *lote = n;
        i = 4;
    }
    if (i >= linhas.size() || linhas[i] != QLatin1String("Formato=tx2")) return falha(i + 1, QStringLiteral("esperado Formato=tx2"));
    QStringList pilha;
    QString chave, numero;
    int documentos = 0;
    // Starts behind the Formato line, wherever the header left it; n is the same position counted
    // from 1.
    for (++i; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        const int n = i + 1;
        if (l.isEmpty()) return falha(n, QStringLiteral("linha vazia"));
        for (QChar c : l)
            if (c.category() == QChar::Other_Control) return falha(n, QStringLiteral("caractere de controle"));
        if (l.startsWith(QLatin1String("incluir"), Qt::CaseInsensitive)) {
            // The group name is lowered, so "incluirIde" is closed by "SALVARIDE". Any line
            // beginning with the keyword opens a group, even one with '=' in it.
            const QString g = l.mid(7).toLower();
            if (g.isEmpty()) return falha(n, QStringLiteral("grupo sem nome"));
            if (g == QLatin1String("cte")) {
                if (!pilha.isEmpty()) return falha(n, QStringLiteral("CTe dentro de grupo"));
                // Cleared for each CT-e, or one without ID_3 would pass with the key of the one
                // before.
                chave.clear();
                numero.clear();
            }
            pilha << g;
            continue;
        }
        if (l.startsWith(QLatin1String("salvar"), Qt::CaseInsensitive)) {
            const QString g = l.mid(6).toLower();
            // Only the innermost group may close, so a missing close is reported at the next one
            // that does not fit.
            if (pilha.isEmpty() || pilha.last() != g) return falha(n, QStringLiteral("grupo fechado fora de ordem"));
            pilha.removeLast();
            if (g == QLatin1String("cte")) {
                if (chave.size() != 44) return falha(n, QStringLiteral("CTe sem ID_3 válido"));
                ++documentos;
                if (chaves) *chaves << chave;
                if (numeros) (*numeros)[chave] = numero;
            }
            continue;
        }
        const int p = l.indexOf(QLatin1Char('='));
        if (p <= 0) return falha(n, QStringLiteral("esperado nome=valor"));
        const QString nome = l.left(p);
        if (nome.contains(QLatin1Char(' '))) return falha(n, QStringLiteral("nome de campo com espaço"));
        if (pilha.isEmpty()) {
            // Outside a group only the recipients of the CT-e just closed.
            if (documentos == 0 || !igual(nome, "emaildestinatario")) return falha(n, QStringLiteral("linha fora de grupo"));
            continue;
        }
        // Takes the key and the number only directly in the cte group; deeper fields of the same
        // name are left alone. As in the NF-e, three letters stand before the key's 44 characters.
        if (pilha.size() == 1 && pilha.first() == QLatin1String("cte")) {
            if (igual(nome, "ID_3")) chave = l.mid(p + 1).mid(3);
            if (igual(nome, "nCT_12")) numero = l.mid(p + 1);
        }
    }
    if (!pilha.isEmpty()) return falha(static_cast<int>(linhas.size()), QStringLiteral("grupo sem salvar"));
    if (documentos == 0) return falha(static_cast<int>(linhas.size()), QStringLiteral("nenhum CTe"));
    // Several CT-e need a lot, as without one the only way to ask for them later is key by key.
    if (numeroLote == 0 && documentos != 1) return falha(static_cast<int>(linhas.size()), QStringLiteral("um CTe por envio sem lote"));
    return QString();
}

// Follows ResponderNFe but keeps its own lists in the company, so a key sent as NF-e is unknown
// here. A null result means the operation or its method did not fit, and Responder goes on.
QString FakeEdocServer::Impl::ResponderCTe(const FakeEdocRequest& r, FakeEdocEmpresa& e, const QString& op) {
    const QString d = e.delimitador;
    auto excecao = [&](const QString& classe, const QString& texto) { return QStringLiteral("EXCEPTION") + d + classe + d + texto; };
    auto desfecho = [&](const QString& chave) {
        FakeNFeDesfecho x = e.desfechosCTe.value(chave);
        if (e.resolvidasPeloServidorCTe.contains(chave) &&
            (x.tipo == FakeNFeDesfecho::Recebida || x.tipo == FakeNFeDesfecho::EmProcessamento))
            x.tipo = FakeNFeDesfecho::Autorizada;
        return x;
    };
    auto linha = [&](const QStringList& campos, const QString& chave) {
        QStringList v;
        // No contingency mode and no series are passed, so a consultation always reports the
        // scripted outcome, and the series comes out empty.
        for (const QString& c : campos) v << CampoNFe(c, chave, desfecho(chave), QString(), qMakePair(e.numeroCTe.value(chave), QString()));
        return v.join(d);
    };
    auto naoEncontrado = [&](const QString& chave) {
        return excecao(QStringLiteral("EspdManCTeHandleNotFoundException"), QStringLiteral("CTe não encontrado: ") + chave);
    };
    if (op == QLatin1String("envia") && r.method == QLatin1String("POST")) {
        const QString texto = r.Base64Field(QStringLiteral("arquivo"));
        e.tx2RecebidosCTe << texto;
        QStringList chaves;
        long long lote = 0;
        const QString falha = FakeEdocServer::ValidarTx2CTe(texto, &chaves, &lote, &e.numeroCTe);
        if (!falha.isEmpty()) return excecao(QStringLiteral("EspdManTx2Exception"), falha);
        // A document sent without a lot is found only by its key.
        if (lote > 0) e.lotesCTe[lote] = chaves;
        for (const QString& c : chaves) e.chavesCTe.insert(c);
        return QStringLiteral("OK") + d + QStringLiteral("CTe recebido");
    }
    if (op == QLatin1String("consulta") && r.method == QLatin1String("GET")) {
        const QStringList campos = ParametroConsulta(r.query, QStringLiteral("Campos")).split(QLatin1Char(','));
        const QString filtro = ParametroConsulta(r.query, QStringLiteral("Filtro"));
        if (filtro.startsWith(QLatin1String("lote="))) {
            const long long lote = filtro.mid(5).toLongLong();
            if (!e.lotesCTe.contains(lote)) return excecao(QStringLiteral("EspdManLoteNotFoundException"), QStringLiteral("Lote não encontrado"));
            QStringList out;
            for (const QString& c : e.lotesCTe.value(lote)) out << linha(campos, c);
            return out.join(QStringLiteral("\r\n"));
        }
        if (filtro.startsWith(QLatin1String("chave="))) {
            const QString chave = filtro.mid(6);
            if (!e.chavesCTe.contains(chave)) return naoEncontrado(chave);
            if (campos == QStringList{QStringLiteral("xmlctecancelamento")}) {
                if (desfecho(chave).tipo != FakeNFeDesfecho::Cancelada)
                    return excecao(QStringLiteral("EspdManCTeException"), QStringLiteral("CTe não cancelado"));
                // Nine characters before the event, a trailer after it.
                return QStringLiteral("XML_CANC=<procEventoCTe><chCTe>") + chave + QStringLiteral("</chCTe></procEventoCTe>") + d +
                       QStringLiteral("FIM");
            }
            return linha(campos, chave);
        }
        return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Filtro desconhecido"));
    }
    if (op == QLatin1String("xml") && r.method == QLatin1String("GET")) {
        // Two forms: ChaveNota alone, or Grupo, CNPJ and chavenota (the export's), which must be the company's.
        QString chave = ParametroConsulta(r.query, QStringLiteral("ChaveNota"));
        // An empty ChaveNota selects the second form; only then are group and CNPJ checked, since
        // the first form does not carry them.
        if (chave.isEmpty()) {
            chave = ParametroConsulta(r.query, QStringLiteral("chavenota"));
            if (ParametroConsulta(r.query, QStringLiteral("Grupo")) != e.grupo || ParametroConsulta(r.query, QStringLiteral("CNPJ")) != e.cnpj)
                return excecao(QStringLiteral("EspdManParametroException"), QStringLiteral("Grupo ou CNPJ inválido"));
        }
        if (!e.chavesCTe.contains(chave) || desfecho(chave).xmlErro)
            return excecao(QStringLiteral("EspdManCTeException"), QStringLiteral("XML não disponível"));
        return QStringLiteral("<cteProc><CTe Id=\"CTe") + chave + QStringLiteral("\"/></cteProc>");
    }
    if ((op == QLatin1String("resolve") || op == QLatin1String("descarta")) && r.method == QLatin1String("POST")) {
        const QString chave = r.Base64Field(QStringLiteral("chaveNota"));
        if (op == QLatin1String("resolve")) {
            e.resolvidasCTe << chave;
            // A scripted reply goes out as it stands, before any check, and leaves the document
            // unresolved.
            if (!e.respostaResolveCTe.isEmpty()) return e.respostaResolveCTe;
            if (!e.falhaResolveCTe.isEmpty()) return excecao(e.falhaResolveCTe, QStringLiteral("Falha ao resolver o CTe"));
            if (!e.chavesCTe.contains(chave)) return naoEncontrado(chave);
            e.resolvidasPeloServidorCTe.insert(chave);
            return QStringLiteral("OK") + d + QStringLiteral("CTe resolvido");
        }
        e.descartadasCTe << chave;
        // The flag is tested first and skips remove, so the key stays known although the client is
        // told it was not found.
        if (e.descartaCTeNaoEncontrada || !e.chavesCTe.remove(chave))
            return excecao(QStringLiteral("EspdManCTeException"), QStringLiteral("O CTe não foi encontrado: ") + chave);
        return QStringLiteral("OK") + d + QStringLiteral("CTe descartado");
    }
    if (op == QLatin1String("cancela") && r.method == QLatin1String("POST")) {
        // Plain pairs: key, justification and zone as the first line carried them.
        const QString chave = r.Field(QStringLiteral("ChaveNota"));
        // Five values joined by '|': key, justification, zone, CNPJ and group. A field the request
        // lacks leaves its place empty, so the positions do not shift.
        e.cancelamentosCTe << QStringList{chave, r.Field(QStringLiteral("Justificativa")), r.Field(QStringLiteral("fuso")),
                                          r.Field(QStringLiteral("CNPJ")), r.Field(QStringLiteral("Grupo"))}
                                  .join(QLatin1Char('|'));
        if (!e.chavesCTe.contains(chave)) return naoEncontrado(chave);
        // The company's scripted code decides: 101 and 135 cancel the CT-e and give a protocol,
        // any other is sent back as a refusal with an empty protocol and changes nothing.
        const QString& c = e.cancelaCTeCodigo;
        if (c != QLatin1String("101") && c != QLatin1String("135"))
            return QString() + d + c + d + QStringLiteral("Rejeição: Prazo de Cancelamento superior ao previsto na Legislação");
        e.desfechosCTe[chave].tipo = FakeNFeDesfecho::Cancelada;
        return QStringLiteral("135260000099999") + d + c + d +
               (c == QLatin1String("101") ? QStringLiteral("Cancelamento de CT-e homologado")
                                          : QStringLiteral("Evento registrado e vinculado a CT-e"));
    }
    if (op == QLatin1String("email") && r.method == QLatin1String("POST")) {
        QByteArray b64;
        for (char ch : r.body)
            if (!QChar::fromLatin1(ch).isSpace()) b64.append(ch);
        const QString texto = QString::fromUtf8(QByteArray::fromBase64(b64));
        e.emailsCTe << texto;
        QString chave;
        // If the text names the key more than once, the last line wins; without one the key is
        // empty and the reply is "not found".
        for (const QString& l : texto.split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String("ChaveNota="))) chave = l.mid(10);
        if (!e.chavesCTe.contains(chave)) return naoEncontrado(chave);
        return QStringLiteral("Email enviado com sucesso");
    }
    return QString();
}

} // namespace kaldo::test

namespace kaldo::test {

// The values go in as given, with no XML escaping. They are replaced in one pass, so a "%1" inside
// a value is not filled in again. An empty infCad list leaves the reply without any taxpayer.
QString FakeRetConsCad(const QString& cStat, const QString& xMotivo, const QStringList& infCad) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\"><infCons>"
                          "<verAplic>SVRS</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo>%3</infCons></retConsCad>")
        .arg(cStat, xMotivo, infCad.join(QString()));
}

QString FakeInfCad(const QString& cnpj, const QString& ie, const QString& uf, const QString& cSit, const QString& nome,
                   const QString& municipio, const QString& cep, const QString& cMun) {
    QString s = QStringLiteral("<infCad><IE>%1</IE><CNPJ>%2</CNPJ><UF>%3</UF><cSit>%4</cSit><xNome>%5</xNome>"
                               "<xFant>%5</xFant><xRegApur>NORMAL</xRegApur><CNAE>4711302</CNAE>")
                    .arg(ie, cnpj, uf, cSit, nome);
    // A null cep leaves out the whole address, while an empty one writes it with an empty CEP. The
    // street and the complement are already encoded, with '+' for spaces, so a client has to
    // decode them.
    if (!cep.isNull())
        s += QStringLiteral("<ender><xLgr>Avenida+Get%C3%BAlio+Vargas</xLgr><nro>1200</nro><xCpl>Sala+2</xCpl>"
                            "<xBairro>Centro</xBairro><cMun>%1</cMun><xMun>%2</xMun><CEP>%3</CEP></ender>")
                 .arg(cMun, municipio, cep);
    return s + QStringLiteral("</infCad>");
}

// The registry consultation: basic credentials and the "encode", "cnpj" and
// "grupo" headers of a known company, the query's grupo and cnpj the same.
QString FakeEdocServer::Impl::Cadastro(const FakeEdocRequest& r) {
    // Pairs are cut at the first '=', decoded, and kept by exact name; when a name repeats, the
    // last value wins.
    QMap<QString, QString> q;
    for (const QString& par : r.query.split(QLatin1Char('&'))) {
        const int i = par.indexOf(QLatin1Char('='));
        if (i > 0) q[par.left(i)] = QUrl::fromPercentEncoding(par.mid(i + 1).toUtf8());
    }
    const QString cnpj = QString::fromUtf8(r.Header("cnpj"));
    FakeEdocEmpresa e;
    {
        // The company is copied so the checks can run without the lock. For an unknown cnpj `e`
        // stays empty, which the test of e.cnpj below turns into the refusal.
        QMutexLocker l(&mutex);
        if (empresas.contains(cnpj)) e = empresas[cnpj];
    }
    const QByteArray esperado =
        "Basic " + (e.usuario + QLatin1Char(':') + e.senha).toUtf8().toBase64();
    if (e.cnpj.isEmpty() || r.Header("Authorization") != esperado || r.Header("encode") != "true" ||
        QString::fromUtf8(r.Header("grupo")) != e.grupo || q.value(QStringLiteral("grupo")) != e.grupo ||
        q.value(QStringLiteral("cnpj")) != e.cnpj)
        return QStringLiteral("EXCEPTION|EspdManAutenticacaoException|Credenciais ou cabeçalhos inválidos");
    // Scripted replies are stored by the consulted CNPJ and the state, as in "123/RS". That CNPJ
    // is not the company's own, which travels in "cnpj". After the exact pair comes the company's
    // default reply, then code 259.
    const QString chave = q.value(QStringLiteral("CNPJConsCad")) + QLatin1Char('/') + q.value(QStringLiteral("UF"));
    if (e.cadastro.contains(chave)) return e.cadastro.value(chave);
    if (!e.cadastroPadrao.isEmpty()) return e.cadastroPadrao;
    return FakeRetConsCad(QStringLiteral("259"), QStringLiteral("Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF"));
}

// The received NF-e by key: the credentials and headers checked as the
// registry consultation checks them, the query's grupo and cnpj the same.
QString FakeEdocServer::Impl::XmlNFe(const FakeEdocRequest& r) {
    QMap<QString, QString> q;
    for (const QString& par : r.query.split(QLatin1Char('&'))) {
        const int i = par.indexOf(QLatin1Char('='));
        if (i > 0) q[par.left(i)] = QUrl::fromPercentEncoding(par.mid(i + 1).toUtf8());
    }
    const QString cnpj = QString::fromUtf8(r.Header("cnpj"));
    // Held to the end, because `e` is a reference into the map and the request is recorded in it;
    // no copy is stored back as in Handle.
    QMutexLocker l(&mutex);
    if (!empresas.contains(cnpj)) return QStringLiteral("EXCEPTION|EspdManAutenticacaoException|Credenciais ou cabeçalhos inválidos");
    FakeEdocEmpresa& e = empresas[cnpj];
    // Recorded once the company is known, so a request with a wrong password shows up here as
    // well.
    e.pedidosXmlNFe << r.query;
    const QString d = e.delimitador;
    const QByteArray esperado = "Basic " + (e.usuario + QLatin1Char(':') + e.senha).toUtf8().toBase64();
    if (r.Header("Authorization") != esperado || r.Header("encode") != "true" ||
        QString::fromUtf8(r.Header("grupo")) != e.grupo || q.value(QStringLiteral("grupo")) != e.grupo ||
        q.value(QStringLiteral("cnpj")) != e.cnpj || q.value(QStringLiteral("encode")) != QLatin1String("true"))
        return QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManAutenticacaoException") + d +
               QStringLiteral("Credenciais ou cabeçalhos inválidos");
    const QString chave = q.value(QStringLiteral("ChaveNota"));
    // A scripted XML wins over a scripted exception for the same key; a key with neither is
    // reported as not found.
    if (e.xmlNFe.contains(chave)) return e.xmlNFe.value(chave);
    if (e.xmlNFeExcecao.contains(chave))
        return QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManNFeException") + d + e.xmlNFeExcecao.value(chave);
    return QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManNFeHandleNotFoundException") + d +
           QStringLiteral("NFe não encontrada: ") + chave;
}

} // namespace kaldo::test
