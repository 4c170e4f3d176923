// TIdSMTP: a small blocking SMTP client for plain-text notices. The session
// runs on the calling thread, each step bounded by Timeout: the greeting,
// EHLO, TLS (implicit, or STARTTLS), AUTH (PLAIN, else LOGIN), the envelope
// and one UTF-8 text/plain message.
#pragma once

#include "platform/net/IdHTTP.h"

#include <QString>
#include <QStringList>

namespace vcl {

// The server refused a step: its reply code and text (never a password).
class EIdSMTPReplyError : public Exception {
public:
    EIdSMTPReplyError(QString m, int code) : Exception(std::move(m)), code_(code) {}
    const char* ClassName() const override { return "EIdSMTPReplyError"; }
    int ErrorCode() const { return code_; }

private:
    int code_;
};

struct TIdMessage {
    QString From;
    QStringList Recipients;
    QString Subject;
    // Lines may end with CR, LF or CRLF; they go out as CRLF.
    QString Body;
};

enum class TIdSMTPTLS {
    Nenhum,      // no encryption
    Implicito,   // TLS from the first byte (port 465)
    Explicito,   // STARTTLS after the greeting; refused when the server does not offer it
};

class TIdSMTP : public TComponent {
    VCL_CLASS(TIdSMTP, TComponent)
public:
    explicit TIdSMTP(TComponent* owner = nullptr) : TComponent(owner) {}

    QString Host;
    int Port = 25;
    QString Username;
    QString Password;
    TIdSMTPTLS UseTLS = TIdSMTPTLS::Nenhum;
    bool UseAuth = false;
    // Milliseconds for each step.
    int Timeout = 30000;
    // PEM file of trusted authorities; empty: the system's store.
    QString CAFile;
    // The name sent with EHLO.
    QString HeloName = QStringLiteral("localhost");

    // One message to every recipient. A password is never sent over a
    // connection that is not encrypted: without TLS the session upgrades
    // with STARTTLS before AUTH, and fails when the server cannot.
    void Send(const TIdMessage& mensagem);

    // Sessions started since the process started (measurements).
    static long long SessionsStarted();
};

} // namespace vcl
