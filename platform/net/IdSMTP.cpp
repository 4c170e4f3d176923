#include "platform/net/IdSMTP.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QLocale>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>

#include <atomic>

namespace vcl {

namespace {

std::atomic<long long> g_sessoes{0};

struct Resposta {
    int codigo = 0;
    QStringList linhas;   // text after the code and separator
    QString Texto() const { return linhas.join(QLatin1Char(' ')); }
    bool Oferece(const QString& extensao) const {
        for (const QString& l : linhas)
            if (l.section(QLatin1Char(' '), 0, 0).compare(extensao, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    bool OfereceAuth(const QString& mecanismo) const {
        for (const QString& l : linhas) {
            const QStringList p = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!p.isEmpty() && p.first().compare(QLatin1String("AUTH"), Qt::CaseInsensitive) == 0)
                for (const QString& m : p)
                    if (m.compare(mecanismo, Qt::CaseInsensitive) == 0) return true;
        }
        return false;
    }
};

// RFC 2047 encoded word for a header holding non-ASCII text.
QByteArray Cabecalho(const QString& texto) {
    bool ascii = true;
    for (QChar c : texto)
        if (c.unicode() > 126 || c.unicode() < 32) ascii = false;
    if (ascii) return texto.toLatin1();
    return "=?UTF-8?B?" + texto.toUtf8().toBase64() + "?=";
}

QByteArray Base64EmLinhas(const QByteArray& dados) {
    const QByteArray b = dados.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + "\r\n";
    return out;
}

QString SemQuebras(QString s) {
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

class Sessao {
public:
    Sessao(TIdSMTP& c) : c_(c) {}

    void Conecta() {
        if (c_.UseTLS != TIdSMTPTLS::Nenhum) ConfiguraTLS();
        if (c_.UseTLS == TIdSMTPTLS::Implicito) {
            s_.connectToHostEncrypted(c_.Host, static_cast<quint16>(c_.Port));
            if (!s_.waitForEncrypted(c_.Timeout)) FalhaConexao();
        } else {
            s_.connectToHost(c_.Host, static_cast<quint16>(c_.Port));
            if (!s_.waitForConnected(c_.Timeout)) FalhaConexao();
        }
        Espera(LeResposta(), 220);
    }

    Resposta Ehlo() {
        Resposta r = Comando("EHLO " + SemQuebras(c_.HeloName).toUtf8());
        Espera(r, 250);
        return r;
    }

    void StartTls() {
        Espera(Comando("STARTTLS"), 220);
        ConfiguraTLS();
        s_.startClientEncryption();
        if (!s_.waitForEncrypted(c_.Timeout)) FalhaConexao();
    }

    bool Cifrado() const { return s_.isEncrypted(); }

    void Autentica(const Resposta& ehlo) {
        const QByteArray usuario = c_.Username.toUtf8();
        QByteArray senha = c_.Password.toUtf8();
        if (ehlo.OfereceAuth(QStringLiteral("PLAIN")) || !ehlo.OfereceAuth(QStringLiteral("LOGIN"))) {
            QByteArray credenciais = QByteArray(1, '\0') + usuario + QByteArray(1, '\0') + senha;
            const Resposta r = Comando("AUTH PLAIN " + credenciais.toBase64());
            credenciais.fill('\0');
            senha.fill('\0');
            Espera(r, 235);
            return;
        }
        Espera(Comando("AUTH LOGIN"), 334);
        Espera(Comando(usuario.toBase64()), 334);
        const Resposta r = Comando(senha.toBase64());
        senha.fill('\0');
        Espera(r, 235);
    }

    void Envia(const TIdMessage& m) {
        Espera(Comando("MAIL FROM:<" + SemQuebras(m.From).toUtf8() + ">"), 250);
        for (const QString& d : m.Recipients) {
            const Resposta r = Comando("RCPT TO:<" + SemQuebras(d).toUtf8() + ">");
            if (r.codigo != 250 && r.codigo != 251) Falha(r);
        }
        Espera(Comando("DATA"), 354);
        QString corpo = m.Body;
        corpo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        corpo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        corpo.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QByteArray msg;
        msg += "From: <" + SemQuebras(m.From).toUtf8() + ">\r\n";
        QStringList para;
        for (const QString& d : m.Recipients) para << QLatin1Char('<') + SemQuebras(d) + QLatin1Char('>');
        msg += "To: " + para.join(QStringLiteral(", ")).toUtf8() + "\r\n";
        msg += "Subject: " + Cabecalho(SemQuebras(m.Subject)) + "\r\n";
        msg += "Date: " + QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss t")).toLatin1() + "\r\n";
        msg += "MIME-Version: 1.0\r\n";
        msg += "Content-Type: text/plain; charset=UTF-8\r\n";
        msg += "Content-Transfer-Encoding: base64\r\n\r\n";
        msg += Base64EmLinhas(corpo.toUtf8());
        msg += ".";
        Espera(Comando(msg), 250);
    }

    void Sai() {
        try {
            Comando("QUIT");
        } catch (const Exception&) {
            // The message went; a server that hangs up first changes nothing.
        }
        s_.disconnectFromHost();
    }

private:
    void ConfiguraTLS() {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!c_.CAFile.isEmpty()) {
            const QList<QSslCertificate> cas = QSslCertificate::fromPath(c_.CAFile, QSsl::Pem);
            if (cas.isEmpty()) throw EIdTLSError(QStringLiteral("Certificados de autoridade não encontrados: ") + c_.CAFile);
            conf.setCaCertificates(cas);
        }
        s_.setSslConfiguration(conf);
        s_.setPeerVerifyName(c_.Host);
    }

    [[noreturn]] void FalhaConexao() {
        const QString erro = s_.errorString();
        if (!s_.sslHandshakeErrors().isEmpty() || s_.error() == QAbstractSocket::SslHandshakeFailedError)
            throw EIdTLSError(QStringLiteral("Falha na conexão segura com ") + c_.Host + QStringLiteral(": ") + erro);
        if (s_.error() == QAbstractSocket::SocketTimeoutError)
            throw EIdConnectTimeout(QStringLiteral("Tempo esgotado ao conectar em ") + c_.Host);
        throw EIdSocketError(QStringLiteral("Não foi possível conectar em ") + c_.Host + QStringLiteral(": ") + erro);
    }

    // A reply line is at most 512 bytes by the standard; a reply of many
    // lines (EHLO) some dozens. Far past that the peer is not a mail server.
    static constexpr qint64 kMaxLinha = 4096;
    static constexpr int kMaxLinhas = 200;

    [[noreturn]] static void Excesso() {
        throw EIdSocketError(QStringLiteral("Resposta do servidor de e-mail longa demais"));
    }

    // One line, within what is left of the reply's time.
    QByteArray LeLinha(const QDeadlineTimer& prazo) {
        while (!s_.canReadLine()) {
            if (s_.bytesAvailable() > kMaxLinha) Excesso();
            if (s_.state() != QAbstractSocket::ConnectedState && s_.bytesAvailable() == 0)
                throw EIdSocketError(QStringLiteral("O servidor de e-mail encerrou a conexão"));
            const qint64 resta = prazo.remainingTime();
            if (resta == 0 || !s_.waitForReadyRead(static_cast<int>(resta))) {
                if (s_.canReadLine()) break;
                if (resta == 0 || s_.error() == QAbstractSocket::SocketTimeoutError)
                    throw EIdReadTimeout(QStringLiteral("Tempo esgotado aguardando o servidor de e-mail"));
                throw EIdSocketError(QStringLiteral("O servidor de e-mail encerrou a conexão"));
            }
        }
        QByteArray l = s_.readLine(kMaxLinha + 1);
        if (!l.endsWith('\n')) Excesso();   // cut at the cap: the line goes on
        while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
        return l;
    }

    // The whole reply within Timeout, however slowly its bytes come.
    Resposta LeResposta() {
        const QDeadlineTimer prazo(c_.Timeout > 0 ? c_.Timeout : -1);
        Resposta r;
        for (;;) {
            const QByteArray l = LeLinha(prazo);
            if (l.size() < 3) throw EIdSocketError(QStringLiteral("Resposta inválida do servidor de e-mail"));
            r.codigo = l.left(3).toInt();
            r.linhas << QString::fromUtf8(l.mid(4));
            if (l.size() == 3 || l.at(3) != '-') break;
            if (r.linhas.size() >= kMaxLinhas) Excesso();
        }
        return r;
    }

    // Errors carry the server's reply, never the line sent (it may hold a password).
    Resposta Comando(const QByteArray& linha) {
        s_.write(linha + "\r\n");
        while (s_.bytesToWrite() > 0)
            if (!s_.waitForBytesWritten(c_.Timeout))
                throw EIdSocketError(QStringLiteral("Falha ao enviar ao servidor de e-mail"));
        return LeResposta();
    }

    [[noreturn]] void Falha(const Resposta& r) {
        throw EIdSMTPReplyError(QString::number(r.codigo) + QLatin1Char(' ') + r.Texto(), r.codigo);
    }
    void Espera(const Resposta& r, int codigo) {
        if (r.codigo != codigo) Falha(r);
    }

    TIdSMTP& c_;
    QSslSocket s_;
};

} // namespace

long long TIdSMTP::SessionsStarted() { return g_sessoes.load(); }

void TIdSMTP::Send(const TIdMessage& mensagem) {
    if (Host.trimmed().isEmpty()) throw EIdSocketError(QStringLiteral("Servidor de e-mail não informado"));
    if (mensagem.Recipients.isEmpty()) throw EIdSMTPReplyError(QStringLiteral("Nenhum destinatário"), 0);
    ++g_sessoes;
    Sessao s(*this);
    s.Conecta();
    Resposta ehlo = s.Ehlo();
    const bool querTls = UseTLS == TIdSMTPTLS::Explicito || (UseAuth && UseTLS == TIdSMTPTLS::Nenhum);
    if (querTls && !s.Cifrado()) {
        if (!ehlo.Oferece(QStringLiteral("STARTTLS")))
            throw EIdTLSError(QStringLiteral("O servidor de e-mail ") + Host +
                              QStringLiteral(" não oferece conexão segura (STARTTLS)"));
        s.StartTls();
        ehlo = s.Ehlo();
    }
    if (UseAuth) s.Autentica(ehlo);
    s.Envia(mensagem);
    s.Sai();
}

} // namespace vcl
