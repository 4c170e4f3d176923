#include "tests/support/FakeRestPeer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kaldo::test {

// Header names compare without regard to case. A missing header and an empty one both give an
// empty result.
QByteArray FakeRestRequest::Header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return QByteArray();
}

// Splits at the first colon, so a password may contain more of them: "ana:x:y" gives "ana" and
// "x:y". On false, user and password are left untouched.
bool FakeRestRequest::BasicCredentials(QString& user, QString& password) const {
    const QByteArray a = Header("Authorization");
    if (!a.startsWith("Basic ")) return false;
    const QString par = QString::fromUtf8(QByteArray::fromBase64(a.mid(6)));
    const int p = par.indexOf(QLatin1Char(':'));
    if (p < 0) return false;
    user = par.left(p);
    password = par.mid(p + 1);
    return true;
}

QString FakeRestRequest::Bearer() const {
    const QByteArray a = Header("Authorization");
    return a.startsWith("Bearer ") ? QString::fromUtf8(a.mid(7)) : QString();
}

// mutex guards rotas, requests, liberacoes and parando, which the server's threads and the
// caller's threads both use; cv signals changes to the last two.
struct FakeRestPeer::Impl {
    struct Rota {
        QString method, path;
        FakeRestHandler handler;
    };
    std::unique_ptr<httplib::Server> server;
    bool tls = false;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    QList<Rota> rotas;
    QList<FakeRestRequest> requests;
    std::condition_variable cv;
    long long liberacoes = 0;
    bool parando = false;

    // Runs on the server's worker threads, possibly several at a time.
    void Handle(const httplib::Request& req, httplib::Response& res) {
        FakeRestRequest r;
        r.method = QString::fromStdString(req.method);
        r.path = QString::fromStdString(req.path);
        r.target = QString::fromStdString(req.target);
        const size_t q = req.target.find('?');
        if (q != std::string::npos) r.query = QString::fromStdString(req.target.substr(q + 1));
        for (const auto& h : req.headers)
            r.headers.append({QByteArray::fromStdString(h.first), QByteArray::fromStdString(h.second)});
        r.body = QByteArray::fromStdString(req.body);
        FakeRestHandler h;
        {
            // Recording and choosing happen under one lock, but the handler is copied out and
            // called after it is released. It can then call the peer's own methods without
            // deadlock, and a slow handler does not block other requests.
            std::lock_guard<std::mutex> l(mutex);
            requests.append(r);
            for (const Rota& rota : rotas) {
                const bool prefixo = rota.path.endsWith(QLatin1Char('*'));
                const bool casa = prefixo ? r.path.startsWith(rota.path.chopped(1)) : r.path == rota.path;
                if (rota.method.compare(r.method, Qt::CaseInsensitive) == 0 && casa) h = rota.handler;
            }
        }
        FakeRestReply resposta;
        resposta.status = 404;
        resposta.contentType.clear();
        if (h) resposta = h(r);
        if (resposta.hold) {
            std::unique_lock<std::mutex> l(mutex);
            // Waits for the counter to change from its present value, so a Release made earlier
            // does not count and a later one frees every reply held at that moment. A flag would
            // have to be reset between holds.
            const long long agora = liberacoes;
            cv.wait(l, [&] { return parando || liberacoes != agora; });
        }
        res.status = resposta.status;
        for (const auto& h : resposta.headers) res.set_header(h.first.toStdString(), h.second.toStdString());
        if (resposta.trickleMs > 0) {
            const QByteArray corpo = resposta.body;
            const int passo = resposta.trickleMs;
            // The provider runs after Handle has returned, so it owns copies of the body and the
            // step. Each call waits, then sends one byte: 3 bytes at 100 ms take about 300 ms. An
            // empty body waits once and ends.
            res.set_chunked_content_provider(
                resposta.contentType.isEmpty() ? "text/plain" : resposta.contentType.constData(),
                [this, corpo, passo, enviados = qsizetype(0)](size_t, httplib::DataSink& sink) mutable {
                    {
                        // A stopping peer ends the trickle at once.
                        std::unique_lock<std::mutex> l(mutex);
                        if (cv.wait_for(l, std::chrono::milliseconds(passo), [this] { return parando; })) return false;
                    }
                    if (enviados < corpo.size() && !sink.write(corpo.constData() + enviados, 1)) return false;
                    if (++enviados >= corpo.size()) sink.done();
                    return true;
                });
            return;
        }
        // The explicit size keeps zero bytes inside a binary body.
        res.set_content(std::string(resposta.body.constData(), static_cast<size_t>(resposta.body.size())),
                        resposta.contentType.isEmpty() ? "text/plain" : resposta.contentType.constData());
    }
};

FakeRestPeer::FakeRestPeer(const QString& certFile, const QString& keyFile) : d(std::make_unique<Impl>()) {
    d->tls = !certFile.isEmpty();
    if (d->tls)
        d->server = std::make_unique<httplib::SSLServer>(certFile.toLocal8Bit().constData(),
                                                         keyFile.toLocal8Bit().constData());
    else
        d->server = std::make_unique<httplib::Server>();
    // Closes the connection after one request, so a client has to reconnect for the next one.
    d->server->set_keep_alive_max_count(1);
    auto h = [this](const httplib::Request& req, httplib::Response& res) { d->Handle(req, res); };
    // The server library sees one catch-all per method; choosing by path is left to Handle, which
    // is why routes can be added after Start.
    d->server->Get(".*", h);
    d->server->Post(".*", h);
    d->server->Put(".*", h);
    d->server->Patch(".*", h);
    d->server->Delete(".*", h);
}

FakeRestPeer::~FakeRestPeer() { Stop(); }

// Binds before the thread starts, so the port is known and a bind failure is reported to the
// caller. On failure the port stays at -1 and no thread exists.
bool FakeRestPeer::Start(int port) {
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

// Held replies must wake before the join, which waits for running handlers to finish. Setting
// parando under the mutex keeps a thread that is just about to wait from missing the signal. A
// second call, such as the destructor's, finds nothing to join; parando stays set.
void FakeRestPeer::Stop() {
    {
        std::lock_guard<std::mutex> l(d->mutex);
        d->parando = true;
    }
    d->cv.notify_all();
    d->server->stop();
    if (d->thread.joinable()) d->thread.join();
}

int FakeRestPeer::Port() const { return d->port; }

QString FakeRestPeer::BaseUrl() const {
    return (d->tls ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:")) + QString::number(d->port);
}

void FakeRestPeer::Route(const QString& method, const QString& path, FakeRestHandler handler) {
    std::lock_guard<std::mutex> l(d->mutex);
    // A repeated method and path swaps the handler in place, so the route keeps its position and
    // does not move ahead of routes added after it.
    for (auto& r : d->rotas)
        if (r.method == method && r.path == path) {
            r.handler = std::move(handler);
            return;
        }
    d->rotas.append({method, path, std::move(handler)});
}

void FakeRestPeer::Reply(const QString& method, const QString& path, const FakeRestReply& reply) {
    Route(method, path, [reply](const FakeRestRequest&) { return reply; });
}

void FakeRestPeer::Script(const QString& method, const QString& path, const QList<FakeRestReply>& replies) {
    // Handle copies the handler for each request, so the queue is shared by pointer; otherwise
    // every copy would start again at the first reply. It has its own mutex because handlers run
    // outside the peer's.
    auto fila = std::make_shared<QList<FakeRestReply>>(replies);
    auto m = std::make_shared<std::mutex>();
    Route(method, path, [fila, m](const FakeRestRequest&) {
        std::lock_guard<std::mutex> l(*m);
        // The last reply is kept and repeats: a script of 503 and 200 answers 503, 200, 200 and so
        // on. An empty script answers 404.
        if (fila->size() > 1) return fila->takeFirst();
        return fila->isEmpty() ? FakeRestReply(404, QByteArray(), QByteArray()) : fila->first();
    });
}

void FakeRestPeer::Release() {
    {
        std::lock_guard<std::mutex> l(d->mutex);
        ++d->liberacoes;
    }
    d->cv.notify_all();
}

QList<FakeRestRequest> FakeRestPeer::Requests() const {
    std::lock_guard<std::mutex> l(d->mutex);
    return d->requests;
}

int FakeRestPeer::RequestCount() const {
    std::lock_guard<std::mutex> l(d->mutex);
    return static_cast<int>(d->requests.size());
}

// Gives an empty request when nothing has been recorded, so a caller that must tell the difference
// should check RequestCount.
FakeRestRequest FakeRestPeer::LastRequest() const {
    std::lock_guard<std::mutex> l(d->mutex);
    return d->requests.isEmpty() ? FakeRestRequest() : d->requests.last();
}

void FakeRestPeer::ClearRequests() {
    std::lock_guard<std::mutex> l(d->mutex);
    d->requests.clear();
}

// Lets the system pick a free loopback port, reads its number and closes the socket without ever
// listening. The number is not reserved afterwards, so it is best used right away.
int FakeRestPeer::ClosedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

} // namespace kaldo::test
