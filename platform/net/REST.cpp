/*
 * Builds one HTTP exchange from three cooperating objects: the client supplies address, defaults
 * and limits, the request supplies method, headers and body, and the response receives the
 * outcome. Execute gathers them into a single transfer description, keeps credentials and custom
 * headers in a separate list meant for the origin, runs the blocking transfer and decodes the body
 * to text. Client must be set before Execute; Response and Authenticator may stay null.
 */
#include "platform/net/REST.h"

#include "platform/net/HttpTransfer.h"
#include "platform/net/IdHTTP.h"

#include <QUrl>

namespace vcl {

QByteArray THTTPBasicAuthenticator::Authorization() const {
    // User "a" with password "b" gives "Basic YTpi".
    return "Basic " + (Username + QLatin1Char(':') + Password).toUtf8().toBase64();
}

QByteArray TOAuth2Authenticator::Authorization() const {
    // An empty token yields an empty value, so Execute adds no header instead of a bare "Bearer ".
    // With ttNONE the token goes out without a prefix.
    if (AccessToken.isEmpty()) return QByteArray();
    return (TokenType == TOAuth2TokenType::ttBEARER ? QByteArray("Bearer ") : QByteArray()) + AccessToken.toUtf8();
}

TRESTClient::TRESTClient(TComponent* owner) : TComponent(owner) { ResetToDefaults(); }

// The constructor runs this too. CAFile keeps its value, and Authenticator is only detached, not
// deleted.
void TRESTClient::ResetToDefaults() {
    BaseURL.clear();
    ContentType = QStringLiteral("application/x-www-form-urlencoded");
    Accept = QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,");
    UserAgent = QStringLiteral("Embarcadero RESTClient/1.0");
    HandleRedirects = true;
    RaiseExceptionOn500 = true;
    ConnectTimeout = 30000;
    ReadTimeout = 30000;
    Authenticator = nullptr;
}

void TRESTResponse::ResetToDefaults() { Fill(0, QString(), QString(), QByteArray()); }

void TRESTResponse::Fill(int status, QString text, QString content, QByteArray type) {
    statusCode_ = status;
    statusText_ = std::move(text);
    content_ = std::move(content);
    contentType_ = std::move(type);
}

TRESTRequest::TRESTRequest(TComponent* owner) : TComponent(owner) {}

// Client and Response stay attached; ClearBody also drops the form pairs.
void TRESTRequest::ResetToDefaults() {
    Method = TRESTRequestMethod::rmGET;
    Resource.clear();
    ClearBody();
    cabecalhos_.clear();
}

void TRESTRequest::AddHeader(const QString& name, const QString& value) { cabecalhos_.append({name, value}); }

void TRESTRequest::AddBody(const QString& body, const QString& contentType) {
    temCorpo_ = true;
    corpo_ = body.toUtf8();
    tipoCorpo_ = contentType;
}

void TRESTRequest::AddParameter(const QString& name, const QString& value) { campos_.append({name, value}); }

void TRESTRequest::ClearBody() {
    temCorpo_ = false;
    corpo_.clear();
    tipoCorpo_.clear();
    campos_.clear();
}

QString TRESTRequest::FullRequestURL() const {
    QString base = Client ? Client->BaseURL : QString();
    if (Resource.isEmpty()) return base;
    // "api/" with "/itens" and "api" with "itens" both give "api/itens". An empty Resource has
    // already returned the base with its final slash intact.
    if (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return Resource.startsWith(QLatin1Char('/')) ? base + Resource : base + QLatin1Char('/') + Resource;
}

void TRESTRequest::Execute() {
    if (!Client) throw ERESTException(QStringLiteral("Requisição REST sem cliente."));
    // Cleared first, so a failed transfer leaves status 0 rather than the previous reply.
    if (Response) Response->ResetToDefaults();
    net::HttpPedido p;
    switch (Method) {
    case TRESTRequestMethod::rmPOST: p.verb = "POST"; break;
    case TRESTRequestMethod::rmPUT: p.verb = "PUT"; break;
    case TRESTRequestMethod::rmGET: p.verb = "GET"; break;
    case TRESTRequestMethod::rmDELETE: p.verb = "DELETE"; break;
    case TRESTRequestMethod::rmPATCH: p.verb = "PATCH"; break;
    }
    p.url = FullRequestURL();
    QByteArray corpo;
    QString tipo;
    if (temCorpo_) {
        corpo = corpo_;
        tipo = tipoCorpo_;
    } else if (!campos_.isEmpty()) {
        QStringList pares;
        // Encoding both halves keeps "&" and "=" in the data from splitting pairs: "a b" with
        // "c=d" becomes "a%20b=c%3Dd".
        for (const auto& c : campos_)
            pares << QString::fromLatin1(QUrl::toPercentEncoding(c.first)) + QLatin1Char('=') +
                         QString::fromLatin1(QUrl::toPercentEncoding(c.second));
        corpo = pares.join(QLatin1Char('&')).toUtf8();
        tipo = Client->ContentType;
    }
    // The description holds a pointer to the local corpo, which must outlive Transfere. An empty
    // whole body still sets the pointer, unlike no body.
    if (temCorpo_ || !campos_.isEmpty()) p.body = &corpo;
    if (!tipo.isEmpty()) p.headers.append({"Content-Type", tipo.toUtf8()});
    if (!Client->Accept.isEmpty()) p.headers.append({"Accept", Client->Accept.toUtf8()});
    if (!Client->UserAgent.isEmpty()) p.headers.append({"User-Agent", Client->UserAgent.toUtf8()});
    // The request's own headers may carry keys, as the authenticator does.
    for (const auto& c : cabecalhos_) {
        net::ConfereCabecalho(c.first, c.second);
        p.originHeaders.append({c.first.toUtf8(), c.second.toUtf8()});
    }
    if (Client->Authenticator) {
        const QByteArray a = Client->Authenticator->Authorization();
        net::ConfereCabecalho(QStringLiteral("Authorization"), QString::fromUtf8(a));
        if (!a.isEmpty()) p.originHeaders.append({"Authorization", a});
    }
    p.connectTimeout = Client->ConnectTimeout;
    p.readTimeout = Client->ReadTimeout;
    // As the SOAP client: the read time-out also bounds the whole request.
    p.requestTimeout = Client->ReadTimeout;
    p.caFile = Client->CAFile;
    p.followRedirects = Client->HandleRedirects;
    net::HttpResposta r;
    try {
        r = net::Transfere(p);
    } catch (const Exception& e) {
        throw ERESTException(e.Message());
    }
    const QString texto = TIdHTTP::DecodeBody(r.body, r.contentType);
    // Filled before the status check, so a caller that catches the exception can still read the
    // server's status and text.
    if (Response) Response->Fill(r.status, r.reason, texto, r.contentType);
    if (Client->RaiseExceptionOn500 && r.status >= 500)
        throw ERESTException(QString::number(r.status) + QLatin1Char(' ') + r.reason);
}

} // namespace vcl
