// A fake SMTP peer on loopback: greeting, EHLO, STARTTLS or TLS from the
// first byte, AUTH PLAIN and LOGIN against one account, the envelope and the
// message, recorded per session; scripted faults (a silent server, refused
// recipients, refused AUTH). It serves one session at a time on its own thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace kaldo::test {

struct FakeSmtpSessao {
    QStringList comandos;   // as received, AUTH lines shown as "AUTH <mechanism>"
    bool tls = false;       // the session ended encrypted
    bool startTls = false;  // STARTTLS was used
    QString authUsuario, authSenha;
    QString de;
    QStringList para;
    QByteArray dados;       // DATA as received, without the final dot
    // The decoded Subject header and text body of `dados`.
    QString Assunto() const;
    QString Corpo() const;
};

class FakeSmtpServer {
public:
    enum class Modo { Simples, StartTls, TlsImplicito };
    // LinhaLonga: a 1 MiB greeting line; MuitasLinhas: a greeting of 100000
    // lines; Gotejando: a greeting of 100 bytes, one each 50 ms.
    enum class Falha { Nenhuma, Mudo, RecusaDestinatario, RecusaAuth, LinhaLonga, MuitasLinhas, Gotejando };

    FakeSmtpServer(Modo modo, const QString& certFile = QString(), const QString& keyFile = QString());
    ~FakeSmtpServer();
    FakeSmtpServer(const FakeSmtpServer&) = delete;
    FakeSmtpServer& operator=(const FakeSmtpServer&) = delete;

    bool Start();
    int Port() const;
    void SetConta(const QString& usuario, const QString& senha);
    void SetFalha(Falha f);
    // Sessions that reached their end (QUIT or a hang-up).
    QList<FakeSmtpSessao> Sessoes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kaldo::test
