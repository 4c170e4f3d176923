// One blocking HTTP exchange on Qt Network, shared by TIdHTTP and the REST
// client: it reports every status with its body and raises only transport
// failures (the EIdSocketError family). Internal to platform/net.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace vcl::net {

struct HttpPedido {
    QByteArray verb;
    QString url;
    const QByteArray* body = nullptr;   // null: no body
    QList<QPair<QByteArray, QByteArray>> headers;
    // Credentials and the caller's own headers: sent only to the origin (scheme,
    // host, port) of `url`, never along a redirect to another one.
    QList<QPair<QByteArray, QByteArray>> originHeaders;
    // ms; 0: none. requestTimeout bounds the whole exchange, redirects included.
    int connectTimeout = 15000, readTimeout = 180000, requestTimeout = 180000;
    qint64 maxResponseSize = 64LL * 1024 * 1024;
    QString caFile;
    // Up to 10 redirects, never from https to http. One to another origin goes
    // without originHeaders, and is not followed when it would resend the body.
    bool followRedirects = false;
};

struct HttpResposta {
    int status = 0;
    QString reason;
    QByteArray body;
    QByteArray contentType;
    QByteArray location;   // of a redirect
};

// Header names and values checked for control characters (never quoted).
void ConfereCabecalho(const QString& nome, const QString& valor);
HttpResposta Transfere(const HttpPedido& p);

} // namespace vcl::net
