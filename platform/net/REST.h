// The REST client stand-in (client, request, response, authenticators) over
// the blocking HTTP exchange. ResetToDefaults gives what callers rely on:
// 30 s time-outs, redirects followed, a status of 500 or above raised (after
// the response is filled), content type "application/x-www-form-urlencoded".
// ReadTimeout bounds each wait for bytes and the whole request. The
// authenticator's credentials and AddHeader's headers go only to the origin
// of the request: a redirect to another scheme, host or port is followed
// without them, and not at all when it would resend the body.
#pragma once

#include "platform/sys/Classes.h"
#include "platform/sys/SysUtils.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace vcl {

// Transport failures and, when RaiseExceptionOn500, server errors.
VCL_EXCEPTION_CLASS(ERESTException, Exception)

enum class TRESTRequestMethod { rmPOST, rmPUT, rmGET, rmDELETE, rmPATCH };

class TCustomAuthenticator : public TComponent {
    VCL_CLASS(TCustomAuthenticator, TComponent)
public:
    using TComponent::TComponent;
    // The "Authorization" header value; empty: none.
    virtual QByteArray Authorization() const = 0;
};

class THTTPBasicAuthenticator : public TCustomAuthenticator {
    VCL_CLASS(THTTPBasicAuthenticator, TCustomAuthenticator)
public:
    using TCustomAuthenticator::TCustomAuthenticator;
    QString Username, Password;
    QByteArray Authorization() const override;
};

enum class TOAuth2TokenType { ttNONE, ttBEARER };

class TOAuth2Authenticator : public TCustomAuthenticator {
    VCL_CLASS(TOAuth2Authenticator, TCustomAuthenticator)
public:
    using TCustomAuthenticator::TCustomAuthenticator;
    QString AccessToken;
    TOAuth2TokenType TokenType = TOAuth2TokenType::ttBEARER;
    QByteArray Authorization() const override;
};

class TRESTClient : public TComponent {
    VCL_CLASS(TRESTClient, TComponent)
public:
    explicit TRESTClient(TComponent* owner = nullptr);
    void ResetToDefaults();

    QString BaseURL;
    QString ContentType;   // of a form body
    QString Accept;
    QString UserAgent;
    bool HandleRedirects = true;
    bool RaiseExceptionOn500 = true;
    int ConnectTimeout = 30000;
    int ReadTimeout = 30000;
    QString CAFile;   // empty: the system's store
    TCustomAuthenticator* Authenticator = nullptr;   // not owned
};

class TRESTResponse : public TComponent {
    VCL_CLASS(TRESTResponse, TComponent)
public:
    using TComponent::TComponent;
    void ResetToDefaults();
    int StatusCode() const { return statusCode_; }
    const QString& StatusText() const { return statusText_; }
    const QString& Content() const { return content_; }
    const QByteArray& ContentType() const { return contentType_; }

    // internal
    void Fill(int status, QString text, QString content, QByteArray type);

private:
    int statusCode_ = 0;
    QString statusText_, content_;
    QByteArray contentType_;
};

class TRESTRequest : public TComponent {
    VCL_CLASS(TRESTRequest, TComponent)
public:
    explicit TRESTRequest(TComponent* owner = nullptr);
    void ResetToDefaults();

    TRESTClient* Client = nullptr;       // not owned
    TRESTResponse* Response = nullptr;   // not owned
    TRESTRequestMethod Method = TRESTRequestMethod::rmGET;
    // Below the client's BaseURL, joined with one "/".
    QString Resource;

    // The whole body with its content type, sent with any method.
    void AddBody(const QString& body, const QString& contentType);
    // A form pair of the body (sent with the client's ContentType) when no
    // whole body was given; values percent-encoded.
    void AddParameter(const QString& name, const QString& value);
    void ClearBody();
    // An HTTP header of the request (sent as given; cleared by ResetToDefaults).
    void AddHeader(const QString& name, const QString& value);

    // Runs the request; the response holds status and text whatever the
    // status. ERESTException: transport failure, or a status of 500 and
    // above under RaiseExceptionOn500.
    void Execute();
    // The full address of the next Execute.
    QString FullRequestURL() const;

private:
    bool temCorpo_ = false;
    QByteArray corpo_;
    QString tipoCorpo_;
    QList<QPair<QString, QString>> campos_;
    QList<QPair<QString, QString>> cabecalhos_;
};

} // namespace vcl
