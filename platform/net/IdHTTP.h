// TIdHTTP: the blocking HTTP client of the original's document-server calls.
// A request waits in a local event loop that repaints and runs timers but
// takes no user input; one request at a time per client.
#pragma once

#include "platform/sys/Classes.h"
#include "platform/sys/SysUtils.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vcl {

// Transport failures: no connection, time-out, TLS refusal. A refused
// connection reads "Socket Error # 10061", a line break and a text.
VCL_EXCEPTION_CLASS(EIdSocketError, Exception)
VCL_EXCEPTION_CLASS(EIdConnectTimeout, EIdSocketError)
VCL_EXCEPTION_CLASS(EIdReadTimeout, EIdSocketError)
VCL_EXCEPTION_CLASS(EIdTLSError, EIdSocketError)
VCL_EXCEPTION_CLASS(EIdReplyTooLarge, EIdSocketError)
// A second request while one is running on the same client.
VCL_EXCEPTION_CLASS(EIdAlreadyBusy, Exception)

// A reply with a status other than 2xx (redirects included: none is followed).
class EIdHTTPProtocolException : public Exception {
public:
    EIdHTTPProtocolException(QString m, int code, QString body = QString(), QByteArray bytes = QByteArray())
        : Exception(std::move(m)), code_(code), body_(std::move(body)), bytes_(std::move(bytes)) {}
    const char* ClassName() const override { return "EIdHTTPProtocolException"; }
    int ErrorCode() const { return code_; }
    // The reply body as it came (Indy's ErrorMessage).
    const QString& ErrorMessage() const { return body_; }
    // The same body as the bytes received.
    const QByteArray& ErrorBytes() const { return bytes_; }

private:
    int code_;
    QString body_;
    QByteArray bytes_;
};

// The fixed request headers (Indy's Request object).
struct TIdHTTPRequest {
    QString ContentType;
    QString ContentLanguage;
    QString ContentEncoding;
    QString Accept;
    QString UserAgent;
    // Preemptive basic authentication: the credentials go with the first
    // request. Never logged or put in a message.
    bool BasicAuthentication = false;
    QString Username;
    QString Password;
};

class TIdHTTP : public TComponent {
    VCL_CLASS(TIdHTTP, TComponent)
public:
    explicit TIdHTTP(TComponent* owner = nullptr);
    ~TIdHTTP() override;

    TIdHTTPRequest Request;
    // Extra header lines "Name: value", sent as they stand.
    QStringList CustomHeaders;
    // Milliseconds; 0 waits for ever. ReadTimeout is the longest silence;
    // RequestTimeout bounds the whole request, however the bytes trickle in.
    int ConnectTimeout = 15000;
    int ReadTimeout = 180000;
    int RequestTimeout = 180000;
    // The largest reply body taken, in bytes; a longer one is refused
    // (EIdReplyTooLarge) before it is all held. 0: no limit.
    qint64 MaxResponseSize = 64LL * 1024 * 1024;
    // PEM file with the certificate authorities trusted for https; empty:
    // the system's store.
    QString CAFile;

    // GET; the reply body as text.
    QString Get(const QString& url);
    // A form post of name=value pairs joined by "&", values as they stand.
    QString Post(const QString& url, const QList<QPair<QString, QString>>& fields);
    // A post whose whole body is `body`.
    QString PostBody(const QString& url, const QString& body);
    // A post of these bytes as they stand (a body already encoded).
    QString PostBytes(const QString& url, const QByteArray& body);
    // GET; the reply body as the bytes received (a file's content).
    QByteArray GetBytes(const QString& url);
    // Requests whose whole body is `body` in UTF-8.
    QString Put(const QString& url, const QString& body);
    QString Patch(const QString& url, const QString& body);
    QString Delete(const QString& url, const QString& body);

    int ResponseCode() const { return responseCode_; }
    // The last reply's body as the bytes received (files written as sent).
    const QByteArray& LastResponseBody() const { return lastBody_; }
    bool Busy() const { return busy_; }

    // Requests sent since the process started, every client (measurements).
    static long long RequestsSent();

    // Reply bytes as text: the Content-Type charset, else UTF-8 when valid,
    // else Windows-1252.
    static QString DecodeBody(const QByteArray& body, const QByteArray& contentType);

private:
    QString Execute(const QByteArray& verb, const QString& url, const QByteArray* body);

    int responseCode_ = 0;
    bool busy_ = false;
    QByteArray lastBody_;
};

} // namespace vcl
