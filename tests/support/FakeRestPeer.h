// A fake REST peer on loopback (cpp-httplib): routes by method and path (a
// path ending in "*" matches by prefix), scripted replies, a held reply,
// every request recorded. The REST fakes of outside services build on it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

namespace kaldo::test {

struct FakeRestRequest {
    QString method, path, query;   // path decoded; query: the raw text after '?'
    QString target;                // the request target as sent (percent-encoding kept)
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;   // a GET's body is not read (cpp-httplib); its headers are kept
    QByteArray Header(const QByteArray& name) const;
    QString Text() const { return QString::fromUtf8(body); }
    // The user and password of a "Basic" Authorization header; false without one.
    bool BasicCredentials(QString& user, QString& password) const;
    // The token of a "Bearer" Authorization header; empty without one.
    QString Bearer() const;
};

struct FakeRestReply {
    FakeRestReply(int s = 200, QByteArray b = QByteArray(), QByteArray type = "application/json", bool h = false,
                  QList<QPair<QByteArray, QByteArray>> extra = {})
        : status(s), body(std::move(b)), contentType(std::move(type)), hold(h), headers(std::move(extra)) {}
    int status;
    QByteArray body;
    QByteArray contentType;
    // Answered only after Release() (or Stop()).
    bool hold;
    QList<QPair<QByteArray, QByteArray>> headers;   // extra reply headers (Location, ...)
    // Above 0: the body goes chunked, one byte each `trickleMs` milliseconds.
    int trickleMs = 0;
};

using FakeRestHandler = std::function<FakeRestReply(const FakeRestRequest&)>;

class FakeRestPeer {
public:
    // certFile/keyFile given: https with that certificate.
    explicit FakeRestPeer(const QString& certFile = QString(), const QString& keyFile = QString());
    ~FakeRestPeer();
    FakeRestPeer(const FakeRestPeer&) = delete;
    FakeRestPeer& operator=(const FakeRestPeer&) = delete;

    // Listens on 127.0.0.1 and a free port (or `port`); false when it cannot.
    bool Start(int port = 0);
    void Stop();
    int Port() const;
    QString BaseUrl() const;   // "http://127.0.0.1:PORT" (https with a certificate)

    // The handler of `method` and `path`; a later route of the same pair
    // replaces it. Unrouted requests get 404 with an empty body.
    void Route(const QString& method, const QString& path, FakeRestHandler handler);
    // A fixed reply, or a queue of replies (the last one repeats).
    void Reply(const QString& method, const QString& path, const FakeRestReply& reply);
    void Script(const QString& method, const QString& path, const QList<FakeRestReply>& replies);
    void Release();

    QList<FakeRestRequest> Requests() const;
    int RequestCount() const;
    FakeRestRequest LastRequest() const;
    void ClearRequests();

    // A port on loopback where nothing listens.
    static int ClosedPort();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kaldo::test
