/*
 * Runs a small SMTP server on a background thread and keeps what each client said for a test to
 * read. Start() prepares TLS when the mode needs it, opens a loopback socket and starts the
 * thread, which serves one connection at a time from greeting to close. A connection becomes one
 * session record, published when the client quits or the connection ends. The account, the failure
 * to play and the sessions are shared with the test under a mutex; the mode, socket and TLS
 * context are set before the thread starts.
 */
#include "tests/support/FakeSmtpServer.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kaldo::test {

namespace {

// Decodes a single UTF-8 Base64 encoded word and returns other text as it is. The prefix is 10
// characters and the suffix 2, hence the 12.
QString DecodificaCabecalho(const QByteArray& v) {
    QByteArray t = v.trimmed();
    if (t.startsWith("=?UTF-8?B?") && t.endsWith("?=")) return QString::fromUtf8(QByteArray::fromBase64(t.mid(10, t.size() - 12)));
    return QString::fromUtf8(t);
}

} // namespace

// Stops at the first blank line, so a "Subject: " inside the body is not taken. One line is read;
// a folded continuation is not joined.
QString FakeSmtpSessao::Assunto() const {
    for (const QByteArray& l : dados.split('\n')) {
        if (l.trimmed().isEmpty()) break;
        if (l.startsWith("Subject: ")) return DecodificaCabecalho(l.mid(9));
    }
    return QString();
}

// Expects a single Base64 body after the first blank line and joins its lines before decoding.
// Empty when no blank line was received.
QString FakeSmtpSessao::Corpo() const {
    const qsizetype i = dados.indexOf("\r\n\r\n");
    if (i < 0) return QString();
    QByteArray b = dados.mid(i + 4);
    b.replace("\r\n", "");
    return QString::fromUtf8(QByteArray::fromBase64(b));
}

struct FakeSmtpServer::Impl {
    Modo modo;
    QString cert, key;
    int fd = -1;
    int port = 0;
    std::thread thread;
    // Atomic because the destructor sets it while the server thread reads it.
    std::atomic<bool> parar{false};
    mutable QMutex mutex;
    QString usuario = QStringLiteral("aviso@frig.demo"), senha = QStringLiteral("segredo");
    Falha falha = Falha::Nenhuma;
    QList<FakeSmtpSessao> sessoes;
    SSL_CTX* ctx = nullptr;

    // One connection: a plain socket that may turn into TLS.
    struct Canal {
        int fd;
        SSL* ssl = nullptr;
        // Bytes received past the end of a line wait here for the next Linha call.
        QByteArray buffer;
        bool Escreve(const QByteArray& b) {
            if (ssl) return SSL_write(ssl, b.constData(), static_cast<int>(b.size())) > 0;
            // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE
            // could end the test process.
            return ::send(fd, b.constData(), static_cast<size_t>(b.size()), MSG_NOSIGNAL) == b.size();
        }
        // Gives the next line without its CRLF, or false on a hang-up, an error or two seconds
        // with nothing to read. The limit is for each wait, not for the whole line.
        bool Linha(QByteArray& out) {
            for (;;) {
                const qsizetype i = buffer.indexOf("\r\n");
                if (i >= 0) {
                    out = buffer.left(i);
                    buffer.remove(0, i + 2);
                    return true;
                }
                char tmp[4096];
                pollfd p{fd, POLLIN, 0};
                // Bytes OpenSSL has already decrypted are invisible to poll, which would wait for
                // new traffic while a line is ready; so poll is skipped when some are pending.
                if (!ssl || SSL_pending(ssl) == 0)
                    if (::poll(&p, 1, 2000) <= 0) return false;
                const int n = ssl ? SSL_read(ssl, tmp, sizeof tmp) : static_cast<int>(::recv(fd, tmp, sizeof tmp, 0));
                if (n <= 0) return false;
                buffer.append(tmp, n);
            }
        }
        bool Tls(SSL_CTX* ctx) {
            // `ssl` is set before the handshake, so that `fim` frees it even when the handshake
            // fails.
            ssl = SSL_new(ctx);
            SSL_set_fd(ssl, fd);
            return SSL_accept(ssl) == 1;
        }
    };

    void Atende(int cliente) {
        Canal c{cliente, nullptr, {}};
        FakeSmtpSessao s;
        bool registrada = false;
        // Runs once per connection: QUIT calls it early and `fim` calls it again. The session is
        // copied here, so later changes to `s` would not reach the test.
        auto registra = [&] {
            if (registrada) return;
            registrada = true;
            QMutexLocker l(&mutex);
            sessoes << s;
        };
        // Each way out of Atende goes through here, so a failed or cut-off connection leaves a
        // session too. The TLS close is sent before the socket closes.
        auto fim = [&] {
            registra();
            if (c.ssl) {
                SSL_shutdown(c.ssl);
                SSL_free(c.ssl);
            }
            ::close(cliente);
        };
        Falha f;
        QString usuarioOk, senhaOk;
        {
            // Copied once per connection; SetConta and SetFalha during a session take effect on
            // the next one.
            QMutexLocker l(&mutex);
            f = falha;
            usuarioOk = usuario;
            senhaOk = senha;
        }
        if (modo == Modo::TlsImplicito && !c.Tls(ctx)) return fim();
        s.tls = c.ssl != nullptr;
        // Sends no greeting. The wait ends at a hang-up, a received line or two seconds of
        // silence.
        if (f == Falha::Mudo) {
            QByteArray nada;
            c.Linha(nada);   // holds until the client gives up
            return fim();
        }
        if (f == Falha::LinhaLonga) {
            // A single greeting line with 1,048,576 filler characters.
            c.Escreve("220 " + QByteArray(1024 * 1024, 'x') + "\r\n");
            return fim();
        }
        if (f == Falha::MuitasLinhas) {
            QByteArray r;
            // "220-" marks a line that others follow, so the client has to read 100,000 of them
            // (1.5 MB) before the closing "220 ".
            for (int i = 0; i < 100000; ++i) r += "220-fake.smtp\r\n";
            c.Escreve(r + "220 pronto\r\n");
            return fim();
        }
        if (f == Falha::Gotejando) {
            // 4 + 94 + 2 = 100 bytes at 50 ms each, so the greeting takes about five seconds. The
            // dialogue then goes on as usual.
            const QByteArray r = "220 " + QByteArray(94, 'x') + "\r\n";
            for (char b : r) {
                // The pace; a client that hangs up ends it.
                pollfd p{cliente, POLLIN, 0};
                // 0 means the 50 ms passed quietly. Anything else is a hang-up, an error or a
                // client that spoke before the greeting ended, and closes the connection.
                if (::poll(&p, 1, 50) != 0 || !c.Escreve(QByteArray(1, b))) return fim();
            }
        } else {
            c.Escreve("220 fake.smtp ESMTP pronto\r\n");
        }
        QByteArray linha;
        while (c.Linha(linha)) {
            const QByteArray cmd = linha.left(4).toUpper();
            // Keeps the ten characters of "AUTH PLAIN" or "AUTH LOGIN", so the credentials that
            // may follow stay out of the command list.
            if (linha.toUpper().startsWith("AUTH")) s.comandos << QString::fromLatin1(linha.left(10).trimmed());
            else s.comandos << QString::fromUtf8(linha);
            if (cmd == "EHLO" || cmd == "HELO") {
                QByteArray r = "250-fake.smtp\r\n250-AUTH PLAIN LOGIN\r\n";
                // Offered until the channel is encrypted; the EHLO repeated after the handshake no
                // longer lists it.
                if (modo == Modo::StartTls && !c.ssl) r += "250-STARTTLS\r\n";
                r += "250 8BITMIME\r\n";
                c.Escreve(r);
            } else if (linha.toUpper() == "STARTTLS") {
                // Must go out in clear text, since the client starts its handshake after reading
                // it.
                c.Escreve("220 pronto para TLS\r\n");
                if (!c.Tls(ctx)) return fim();
                s.tls = s.startTls = true;
            } else if (linha.toUpper().startsWith("AUTH PLAIN ")) {
                // The decoded text is identity, NUL, user, NUL, password, so the parts wanted are
                // 1 and 2. value() gives an empty part when one is missing.
                const QList<QByteArray> p = QByteArray::fromBase64(linha.mid(11)).split('\0');
                s.authUsuario = p.value(1);
                s.authSenha = p.value(2);
                // A refusal changes the reply alone; the session goes on and later commands are
                // still answered.
                const bool ok = f != Falha::RecusaAuth && s.authUsuario == usuarioOk && s.authSenha == senhaOk;
                c.Escreve(ok ? "235 autenticado\r\n" : "535 credenciais invalidas\r\n");
            } else if (linha.toUpper() == "AUTH LOGIN") {
                QByteArray u, p;
                c.Escreve("334 VXNlcm5hbWU6\r\n");
                // The user comes first and the password second. Both lines are read here and not
                // by the main loop, so they do not appear in s.comandos.
                if (!c.Linha(u)) return fim();
                c.Escreve("334 UGFzc3dvcmQ6\r\n");
                if (!c.Linha(p)) return fim();
                s.authUsuario = QString::fromUtf8(QByteArray::fromBase64(u));
                s.authSenha = QString::fromUtf8(QByteArray::fromBase64(p));
                const bool ok = f != Falha::RecusaAuth && s.authUsuario == usuarioOk && s.authSenha == senhaOk;
                c.Escreve(ok ? "235 autenticado\r\n" : "535 credenciais invalidas\r\n");
            } else if (linha.toUpper().startsWith("MAIL FROM:")) {
                // Skips the 10 characters of "MAIL FROM:" and drops the angle brackets: "MAIL
                // FROM:<a@b>" gives "a@b".
                s.de = QString::fromUtf8(linha.mid(10)).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
                c.Escreve("250 ok\r\n");
            } else if (linha.toUpper().startsWith("RCPT TO:")) {
                // A refused recipient is not added to s.para, though its command is in s.comandos.
                if (f == Falha::RecusaDestinatario) {
                    c.Escreve("550 destinatario desconhecido\r\n");
                } else {
                    s.para << QString::fromUtf8(linha.mid(8)).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
                    c.Escreve("250 ok\r\n");
                }
            } else if (linha.toUpper() == "DATA") {
                c.Escreve("354 termine com um ponto\r\n");
                // Linha strips each CRLF and the loop puts it back, because Corpo looks for the
                // blank line as "\r\n\r\n". The final "." is not stored, and a dot doubled by the
                // client stays doubled.
                QByteArray l;
                while (c.Linha(l) && l != ".") s.dados += l + "\r\n";
                c.Escreve("250 aceita\r\n");
            } else if (linha.toUpper() == "QUIT") {
                // Recorded before the reply: the client's Send has returned once it reads it.
                registra();
                c.Escreve("221 ate logo\r\n");
                return fim();
            } else {
                // The session stays open after an unknown command, so a client may try another.
                c.Escreve("502 comando desconhecido\r\n");
            }
        }
        // Reached when the client hangs up or falls silent without QUIT.
        fim();
    }

    // Wakes every 100 ms to look at `parar`. Atende runs on this same thread, so a second client
    // waits in the listen queue until the first is done.
    void Laco() {
        while (!parar) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            const int cliente = ::accept(fd, nullptr, nullptr);
            if (cliente >= 0) Atende(cliente);
        }
    }
};

FakeSmtpServer::FakeSmtpServer(Modo modo, const QString& certFile, const QString& keyFile) : d(new Impl) {
    d->modo = modo;
    d->cert = certFile;
    d->key = keyFile;
}

// The thread uses the socket and the TLS context, so it is joined before either is released. A
// session in progress is finished first, as Atende does not look at `parar`.
FakeSmtpServer::~FakeSmtpServer() {
    d->parar = true;
    if (d->thread.joinable()) d->thread.join();
    if (d->fd >= 0) ::close(d->fd);
    if (d->ctx) SSL_CTX_free(d->ctx);
}

// Call it once per object: assigning to a thread that is still running ends the process. After a
// failure the destructor releases what was already opened.
bool FakeSmtpServer::Start() {
    if (d->modo != Modo::Simples) {
        d->ctx = SSL_CTX_new(TLS_server_method());
        if (!d->ctx || SSL_CTX_use_certificate_chain_file(d->ctx, d->cert.toLocal8Bit().constData()) != 1 ||
            SSL_CTX_use_PrivateKey_file(d->ctx, d->key.toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1)
            return false;
    }
    d->fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (d->fd < 0) return false;
    int um = 1;
    ::setsockopt(d->fd, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then tells which, in network byte order.
    a.sin_port = 0;
    if (::bind(d->fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(d->fd, 4) != 0) return false;
    socklen_t n = sizeof a;
    ::getsockname(d->fd, reinterpret_cast<sockaddr*>(&a), &n);
    d->port = ntohs(a.sin_port);
    // Last, so the thread finds the socket, port and TLS context already set and needs no lock for
    // them.
    d->thread = std::thread([this] { d->Laco(); });
    return true;
}

int FakeSmtpServer::Port() const { return d->port; }

void FakeSmtpServer::SetConta(const QString& usuario, const QString& senha) {
    QMutexLocker l(&d->mutex);
    d->usuario = usuario;
    d->senha = senha;
}

void FakeSmtpServer::SetFalha(Falha f) {
    QMutexLocker l(&d->mutex);
    d->falha = f;
}

// Returns a copy taken under the lock. A session still in progress is not in it.
QList<FakeSmtpSessao> FakeSmtpServer::Sessoes() const {
    QMutexLocker l(&d->mutex);
    return d->sessoes;
}

} // namespace kaldo::test
