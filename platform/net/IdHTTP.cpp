#include "platform/net/IdHTTP.h"
#include "platform/net/HttpTransfer.h"

#include "platform/sys/Codec1252.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <atomic>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

namespace vcl {

namespace {

bool TemControle(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

QString HostPorta(const QUrl& u) {
    return u.host() + QLatin1Char(':') + QString::number(u.port(u.scheme() == QLatin1String("https") ? 443 : 80));
}

class BusyGuard {
public:
    explicit BusyGuard(bool& b) : b_(b) { b_ = true; }
    ~BusyGuard() { b_ = false; }

private:
    bool& b_;
};

std::atomic<long long> g_requests{0};

} // namespace

long long TIdHTTP::RequestsSent() { return g_requests.load(); }

TIdHTTP::TIdHTTP(TComponent* owner) : TComponent(owner) {}

TIdHTTP::~TIdHTTP() = default;

QString TIdHTTP::Get(const QString& url) { return Execute("GET", url, nullptr); }

QString TIdHTTP::Post(const QString& url, const QList<QPair<QString, QString>>& fields) {
    QStringList pares;
    for (const auto& f : fields) pares << f.first + QLatin1Char('=') + f.second;
    const QByteArray body = pares.join(QLatin1Char('&')).toUtf8();
    return Execute("POST", url, &body);
}

QString TIdHTTP::PostBody(const QString& url, const QString& body) {
    const QByteArray b = body.toUtf8();
    return Execute("POST", url, &b);
}

QString TIdHTTP::PostBytes(const QString& url, const QByteArray& body) { return Execute("POST", url, &body); }

QByteArray TIdHTTP::GetBytes(const QString& url) {
    Execute("GET", url, nullptr);
    return lastBody_;
}

QString TIdHTTP::Put(const QString& url, const QString& body) {
    const QByteArray b = body.toUtf8();
    return Execute("PUT", url, &b);
}

QString TIdHTTP::Patch(const QString& url, const QString& body) {
    const QByteArray b = body.toUtf8();
    return Execute("PATCH", url, &b);
}

QString TIdHTTP::Delete(const QString& url, const QString& body) {
    const QByteArray b = body.toUtf8();
    return Execute("DELETE", url, &b);
}

QString TIdHTTP::DecodeBody(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray ct = contentType.toLower();
    const int i = ct.indexOf("charset=");
    if (i >= 0) {
        QByteArray cs = ct.mid(i + 8);
        const int fim = cs.indexOf(';');
        if (fim >= 0) cs = cs.left(fim);
        cs = cs.trimmed();
        if (cs.startsWith('"') && cs.endsWith('"') && cs.size() >= 2) cs = cs.mid(1, cs.size() - 2);
        if (cs == "utf-8" || cs == "utf8") return QString::fromUtf8(body);
        if (cs == "iso-8859-1" || cs == "latin1" || cs == "us-ascii") return QString::fromLatin1(body);
        if (cs == "windows-1252" || cs == "cp1252") return FromWindows1252(body);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(body);
    if (!utf8.hasError()) return s;
    return FromWindows1252(body);
}

QString TIdHTTP::Execute(const QByteArray& verb, const QString& url, const QByteArray* body) {
    if (busy_) throw EIdAlreadyBusy(QStringLiteral("Já existe uma requisição em andamento."));
    BusyGuard guard(busy_);
    responseCode_ = 0;
    lastBody_.clear();

    net::HttpPedido p;
    p.verb = verb;
    p.url = url;
    p.body = body;
    auto fixo = [&](const char* nome, const QString& v) {
        if (!v.isEmpty()) p.headers.append({nome, v.toUtf8()});
    };
    fixo("Content-Type", Request.ContentType);
    fixo("Content-Language", Request.ContentLanguage);
    fixo("Content-Encoding", Request.ContentEncoding);
    fixo("Accept", Request.Accept);
    fixo("User-Agent", Request.UserAgent);
    if (Request.BasicAuthentication) {
        // Sent with the first request, without waiting for a challenge.
        const QByteArray par = (Request.Username + QLatin1Char(':') + Request.Password).toUtf8();
        p.headers.append({"Authorization", "Basic " + par.toBase64()});
    }
    for (const QString& linha : CustomHeaders) {
        const int i = linha.indexOf(QLatin1Char(':'));
        const QString nome = i > 0 ? linha.left(i).trimmed() : QString();
        QString valor = i > 0 ? linha.mid(i + 1) : QString();
        if (valor.startsWith(QLatin1Char(' '))) valor.remove(0, 1);
        net::ConfereCabecalho(nome, valor);
        p.headers.append({nome.toLatin1(), valor.toUtf8()});
    }
    p.connectTimeout = ConnectTimeout;
    p.readTimeout = ReadTimeout;
    p.requestTimeout = RequestTimeout;
    p.maxResponseSize = MaxResponseSize;
    p.caFile = CAFile;
    ++g_requests;
    const net::HttpResposta r = net::Transfere(p);
    responseCode_ = r.status;
    if (r.status != 0 && (r.status < 200 || r.status > 299)) {
        QString m = QStringLiteral("HTTP/1.1 ") + QString::number(r.status) + QLatin1Char(' ') + r.reason;
        if (r.status >= 300 && r.status < 400) m += QStringLiteral(" (redirecionamento não seguido)");
        throw EIdHTTPProtocolException(m.trimmed(), r.status, DecodeBody(r.body, r.contentType), r.body);
    }
    lastBody_ = r.body;
    return DecodeBody(r.body, r.contentType);
}

namespace net {

void ConfereCabecalho(const QString& nome, const QString& valor) {
    // Never the value in the message: it may hold credentials.
    if (nome.isEmpty() || TemControle(nome) || TemControle(valor))
        throw EIdSocketError(QStringLiteral("Cabeçalho inválido na requisição HTTP."));
}

namespace {

bool Valido(const QUrl& u) {
    const QString scheme = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

int Porta(const QUrl& u) { return u.port(u.scheme().toLower() == QLatin1String("https") ? 443 : 80); }

bool MesmaOrigem(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && Porta(a) == Porta(b);
}

struct Salto {
    QUrl url;
    QByteArray verb;
    const QByteArray* body;
    bool origem;          // still the origin of the request: originHeaders go
    bool corpoDeixado;    // a redirect turned it into a GET: no Content-Type
};

// One exchange, no redirect followed; `prazo` is what is left of the total.
HttpResposta Troca(const HttpPedido& p, const Salto& s, const QDeadlineTimer& prazo) {
    const QUrl& u = s.url;
    QNetworkRequest req(u);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The credentials go in our own header line only; nothing is stored.
    req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    req.setTransferTimeout(0);
    for (const auto& h : p.headers)
        if (!s.corpoDeixado || h.first.compare("Content-Type", Qt::CaseInsensitive) != 0)
            req.setRawHeader(h.first, h.second);
    if (s.origem)
        for (const auto& h : p.originHeaders) req.setRawHeader(h.first, h.second);
    if (u.scheme().toLower() == QLatin1String("https")) {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!p.caFile.isEmpty()) {
            const QList<QSslCertificate> cas = QSslCertificate::fromPath(p.caFile, QSsl::Pem);
            if (cas.isEmpty())
                throw EIdTLSError(QStringLiteral("Arquivo de autoridades certificadoras não lido: ") + p.caFile);
            conf.setCaCertificates(cas);
        }
        req.setSslConfiguration(conf);
    }

    if (!QCoreApplication::instance())
        throw EIdSocketError(QStringLiteral("Requisição HTTP sem aplicação ativa."));
    const auto totalEsgotado = [&] {
        return EIdReadTimeout(QStringLiteral("Tempo total da requisição esgotado com ") + HostPorta(u) + QLatin1Char('.'));
    };
    if (!prazo.isForever() && prazo.hasExpired()) throw totalEsgotado();
    QNetworkAccessManager nam;
    nam.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    nam.setCookieJar(nullptr);
    QNetworkReply* reply = s.body ? nam.sendCustomRequest(req, s.verb, *s.body)
                                  : (s.verb == "GET" ? nam.get(req) : nam.sendCustomRequest(req, s.verb));

    QEventLoop loop;
    QTimer conexao, resposta, total;
    conexao.setSingleShot(true);
    resposta.setSingleShot(true);
    total.setSingleShot(true);
    enum { Nenhum, Conexao, Resposta, Total, Grande } esgotado = Nenhum;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&conexao, &QTimer::timeout, &loop, [&] {
        esgotado = Conexao;
        reply->abort();
    });
    QObject::connect(&resposta, &QTimer::timeout, &loop, [&] {
        esgotado = Resposta;
        reply->abort();
    });
    QObject::connect(&total, &QTimer::timeout, &loop, [&] {
        if (esgotado == Nenhum) esgotado = Total;
        reply->abort();
    });
    auto armaResposta = [&] {
        conexao.stop();
        if (p.readTimeout > 0) resposta.start(p.readTimeout);
    };
    QObject::connect(reply, &QNetworkReply::requestSent, &loop, armaResposta);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 recebidos, qint64 anunciados) {
        // Refused as soon as the length announced or the bytes held pass the cap.
        if (p.maxResponseSize > 0 && (recebidos > p.maxResponseSize || anunciados > p.maxResponseSize)) {
            if (esgotado == Nenhum) esgotado = Grande;
            reply->abort();
            return;
        }
        armaResposta();
    });
    if (p.connectTimeout > 0) conexao.start(p.connectTimeout);
    if (!prazo.isForever()) total.start(std::max<qint64>(1, prazo.remainingTime()));
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    conexao.stop();
    resposta.stop();
    total.stop();

    HttpResposta r;
    r.body = esgotado == Nenhum ? reply->readAll() : QByteArray();
    const QNetworkReply::NetworkError erro = reply->error();
    const QString erroTexto = reply->errorString();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    r.contentType = reply->rawHeader("Content-Type");
    r.location = reply->rawHeader("Location");
    delete reply;

    if (esgotado == Conexao)
        throw EIdConnectTimeout(QStringLiteral("Tempo de conexão esgotado com ") + HostPorta(u) + QLatin1Char('.'));
    if (esgotado == Resposta)
        throw EIdReadTimeout(QStringLiteral("Tempo de resposta esgotado de ") + HostPorta(u) + QLatin1Char('.'));
    if (esgotado == Total) throw totalEsgotado();
    if (esgotado == Grande)
        throw EIdReplyTooLarge(QStringLiteral("Resposta maior que o limite de ") + QString::number(p.maxResponseSize) +
                               QStringLiteral(" bytes de ") + HostPorta(u) + QLatin1Char('.'));
    // An HTTP error status is the caller's to read; a 2xx cut short is not.
    if (r.status != 0 && (erro == QNetworkReply::NoError || r.status < 200 || r.status > 299)) return r;
    if (erro == QNetworkReply::SslHandshakeFailedError)
        throw EIdTLSError(QStringLiteral("Falha na verificação TLS de ") + HostPorta(u) + QStringLiteral(": ") +
                          erroTexto);
    // Winsock's code and text, as callers read the number from the message.
    if (erro == QNetworkReply::ConnectionRefusedError)
        throw EIdSocketError(QStringLiteral("Socket Error # 10061\nConnection refused."));
    if (erro != QNetworkReply::NoError)
        throw EIdSocketError(QStringLiteral("Falha de comunicação com ") + HostPorta(u) + QStringLiteral(": ") +
                             erroTexto);
    return r;
}

bool Redirecionamento(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

} // namespace

HttpResposta Transfere(const HttpPedido& p) {
    const QUrl origem(p.url, QUrl::TolerantMode);
    if (!Valido(origem)) throw EIdSocketError(QStringLiteral("Endereço inválido para a requisição HTTP."));
    const QDeadlineTimer prazo =
        p.requestTimeout > 0 ? QDeadlineTimer(p.requestTimeout) : QDeadlineTimer(QDeadlineTimer::Forever);
    Salto s{origem, p.verb, p.body, true, false};
    for (int saltos = 0;; ++saltos) {
        HttpResposta r = Troca(p, s, prazo);
        if (!p.followRedirects || saltos == 10 || !Redirecionamento(r.status) || r.location.isEmpty()) return r;
        const QUrl destino = s.url.resolved(QUrl::fromEncoded(r.location, QUrl::TolerantMode));
        // Not followed: the 3xx is the caller's to read.
        if (!Valido(destino)) return r;
        if (s.url.scheme().toLower() == QLatin1String("https") && destino.scheme().toLower() != QLatin1String("https"))
            return r;
        // 303, and 301/302 after a POST, continue as a GET without the body.
        const bool paraGet = (r.status == 303 && s.verb != "HEAD") || ((r.status == 301 || r.status == 302) && s.verb == "POST");
        Salto proximo{destino, paraGet ? QByteArray("GET") : s.verb, paraGet ? nullptr : s.body,
                      s.origem && MesmaOrigem(destino, origem), s.corpoDeixado || paraGet};
        if (!proximo.origem && proximo.body) return r;
        s = proximo;
    }
}

} // namespace net

} // namespace vcl
