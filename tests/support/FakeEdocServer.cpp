#include "tests/support/FakeEdocServer.h"

#include <httplib.h>

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QUrl>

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

QString Corpo(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Cookie "DorivezOZUZud=cnpj=..&grupo=..&usuario=..&senha=..;" cut at the
// fixed keys, so values may hold '&', '=' or ';'.
bool LerCookie(const QByteArray& cookie, QString& cnpj, QString& grupo, QString& usuario, QString& senha) {
    const QString c = QString::fromUtf8(cookie);
    const QString prefixo = QStringLiteral("DorivezOZUZud=cnpj=");
    if (!c.startsWith(prefixo) || !c.endsWith(QLatin1Char(';'))) return false;
    const QString resto = c.mid(prefixo.size(), c.size() - prefixo.size() - 1);
    const int g = resto.indexOf(QStringLiteral("&grupo="));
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

QByteArray FakeEdocRequest::Header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return QByteArray();
}

QString FakeEdocRequest::Field(const QString& name) const {
    for (const auto& f : fields)
        if (f.first == name) return f.second;
    return QString();
}

QString FakeEdocRequest::Base64Field(const QString& name) const {
    QByteArray b64;
    for (QChar c : Field(name))
        if (!c.isSpace()) b64.append(static_cast<char>(c.unicode()));
    return QString::fromUtf8(QByteArray::fromBase64(b64));
}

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

    void Handle(const httplib::Request& req, httplib::Response& res);
    QString Responder(const FakeEdocRequest& r, FakeEdocEmpresa& e, int& status);
};

FakeEdocServer::FakeEdocServer(const QString& certFile, const QString& keyFile) : d(std::make_unique<Impl>()) {
    if (certFile.isEmpty())
        d->server = std::make_unique<httplib::Server>();
    else
        d->server = std::make_unique<httplib::SSLServer>(certFile.toLocal8Bit().constData(),
                                                         keyFile.toLocal8Bit().constData());
    d->server->set_keep_alive_max_count(1);
    auto h = [this](const httplib::Request& req, httplib::Response& res) { d->Handle(req, res); };
    d->server->Get(".*", h);
    d->server->Post(".*", h);
}

FakeEdocServer::~FakeEdocServer() { Stop(); }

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

void FakeEdocServer::AddEmpresa(const FakeEdocEmpresa& e) {
    QMutexLocker l(&d->mutex);
    d->empresas[e.cnpj] = e;
}

FakeEdocEmpresa FakeEdocServer::Empresa(const QString& cnpj) const {
    QMutexLocker l(&d->mutex);
    return d->empresas.value(cnpj);
}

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

FakeEdocRequest FakeEdocServer::LastRequest() const {
    QMutexLocker l(&d->mutex);
    return d->requests.isEmpty() ? FakeEdocRequest() : d->requests.last();
}

void FakeEdocServer::ClearRequests() {
    QMutexLocker l(&d->mutex);
    d->requests.clear();
}

int FakeEdocServer::RedirectTargetHits() const {
    QMutexLocker l(&d->mutex);
    return d->redirectHits;
}

QString FakeEdocServer::StatusReply(const QString& ambiente, const QString& modo) {
    const QString situacao = QStringLiteral("107") + QString(9, QLatin1Char(' ')) + QStringLiteral("|Serviço em Operação");
    return QStringList{QStringLiteral("[Status]"), QStringLiteral("AMBIENTE=") + ambiente,
                       QStringLiteral("MODOATUAL=") + modo, QStringLiteral("SCAN=") + situacao,
                       QStringLiteral("NORMAL=") + situacao, QStringLiteral("[Estatística]")}
        .join(QStringLiteral("\r\n"));
}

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
    return ntohs(a.sin_port);
}

void FakeEdocServer::Impl::Handle(const httplib::Request& req, httplib::Response& res) {
    FakeEdocRequest r;
    r.method = QString::fromStdString(req.method);
    r.path = QString::fromStdString(req.path);
    const size_t q = req.target.find('?');
    if (q != std::string::npos) r.query = QString::fromStdString(req.target.substr(q + 1));
    for (const auto& h : req.headers)
        r.headers.append({QByteArray::fromStdString(h.first), QByteArray::fromStdString(h.second)});
    r.body = QByteArray::fromStdString(req.body);
    if (!r.body.isEmpty())
        for (const QString& par : Corpo(req.body).split(QLatin1Char('&'))) {
            const int i = par.indexOf(QLatin1Char('='));
            r.fields.append(i < 0 ? qMakePair(par, QString()) : qMakePair(par.left(i), par.mid(i + 1)));
        }
    Fault f;
    {
        QMutexLocker l(&mutex);
        requests.append(r);
        f = fault;
        if (r.path == QLatin1String(kDestinoRedirect)) ++redirectHits;
    }
    if (f == Fault::Hold) {
        std::unique_lock<std::mutex> l(holdMutex);
        holdCv.wait(l, [this] { return released || stopping; });
        if (stopping) return;
    }
    switch (f) {
    case Fault::Http500:
        res.status = 500;
        res.set_content("erro interno", "text/html; charset=utf-8");
        return;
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
    default:
        break;
    }

    QString cnpj, grupo, usuario, senha;
    FakeEdocEmpresa e;
    bool ok = r.Header("Content-Type") == "text/html" && r.Header("Content-Language") == "pt-br" &&
              r.Header("Content-Encoding") == "UFT-8" && r.Header("Accept") == "*/*" &&
              LerCookie(r.Header("Cookie"), cnpj, grupo, usuario, senha);
    {
        QMutexLocker l(&mutex);
        ok = ok && empresas.contains(cnpj);
        if (ok) e = empresas[cnpj];
    }
    ok = ok && e.grupo == grupo && e.usuario == usuario && e.senha == senha;
    QString d = ok ? e.delimitador : QStringLiteral("|");
    QString corpo;
    int status = 200;
    if (!ok) {
        corpo = QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManAutenticacaoException") + d +
                QStringLiteral("Credenciais ou cabeçalhos inválidos");
    } else {
        corpo = Responder(r, e, status);
        QMutexLocker l(&mutex);
        empresas[e.cnpj] = e;
    }
    if (f == Fault::LowerException)
        corpo = QStringLiteral("exception") + d + QStringLiteral("EspdManFalhaException") + d +
                QStringLiteral("falha simulada");
    res.status = status;
    res.set_content(corpo.toStdString(), "text/html; charset=utf-8");
}

QString FakeEdocServer::Impl::Responder(const FakeEdocRequest& r, FakeEdocEmpresa& e, int& status) {
    const QString d = e.delimitador;
    auto excecao = [&](const QString& classe, const QString& texto) {
        return QStringLiteral("EXCEPTION") + d + classe + d + texto;
    };
    QString tipo;
    for (const char* k : {"nfe", "cte", "nfce", "mdfe"})
        if (r.path.startsWith(QLatin1String(kRaiz) + QLatin1String(k) + QLatin1Char('/'))) tipo = QLatin1String(k);
    if (tipo.isEmpty()) {
        status = 404;
        return QStringLiteral("não encontrado");
    }
    const QString op = r.path.mid(static_cast<int>(strlen(kRaiz)) + tipo.size() + 1);
    QString& modo = tipo == QLatin1String("nfe") ? e.modoNFe : e.modoCTe;
    // NFC-e and MDF-e: only the configuration that tells the numbering.
    if ((tipo == QLatin1String("nfce") || tipo == QLatin1String("mdfe")) &&
        !(op == QLatin1String("modo") && r.method == QLatin1String("GET") &&
          r.query.compare(QLatin1String("GetConfig=1"), Qt::CaseInsensitive) == 0)) {
        status = 404;
        return QStringLiteral("operação não disponível no servidor de testes");
    }
    if (op == QLatin1String("status") && r.method == QLatin1String("GET")) {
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
            if (grupo != e.grupo || cnpj != e.cnpj)
                return excecao(QStringLiteral("EspdManCertificadoException"),
                               QStringLiteral("Grupo ou CNPJ sem certificado"));
            return e.vencimentoCertificado;
        }
        if (q.compare(QLatin1String("GetConfig=1"), Qt::CaseInsensitive) == 0 ||
            q.compare(QLatin1String("getconfig"), Qt::CaseInsensitive) == 0 || q.isEmpty()) {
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

} // namespace kaldo::test
