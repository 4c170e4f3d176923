// The blocking SMTP client against the fake peer: plain, STARTTLS and TLS
// from the first byte, AUTH, every recipient, the UTF-8 subject and body, a
// refused recipient, a wrong password (never in the error text), a silent
// server and a password that would have gone out in clear.
#include "platform/net/net.h"
#include "tests/support/FakeSmtpServer.h"

#include <gtest/gtest.h>

using namespace vcl;
using kaldo::test::FakeSmtpServer;

namespace {

TIdMessage Mensagem() {
    TIdMessage m;
    m.From = QStringLiteral("aviso@frig.demo");
    m.Recipients = {QStringLiteral("gerente@frig.demo"), QStringLiteral("diretor@frig.demo"),
                    QStringLiteral("supervisor@frig.demo")};
    m.Subject = QStringLiteral("Liberação Romaneio 24001 com divergência de peso");
    m.Body = QStringLiteral("Linha um\r\rJustificativa: balança à direita\rFim");
    return m;
}

void Configura(TIdSMTP& c, const FakeSmtpServer& s, TIdSMTPTLS tls, bool auth) {
    c.Host = QStringLiteral("127.0.0.1");
    c.Port = s.Port();
    c.UseTLS = tls;
    c.UseAuth = auth;
    c.Username = QStringLiteral("aviso@frig.demo");
    c.Password = QStringLiteral("segredo");
    c.CAFile = QStringLiteral(KALDO_TLS_DIR "/ca.pem");
    c.Timeout = 3000;
}

FakeSmtpServer::Modo ModoDe(TIdSMTPTLS t) {
    switch (t) {
    case TIdSMTPTLS::Implicito: return FakeSmtpServer::Modo::TlsImplicito;
    case TIdSMTPTLS::Explicito: return FakeSmtpServer::Modo::StartTls;
    default: return FakeSmtpServer::Modo::Simples;
    }
}

} // namespace

TEST(IdSMTP, DeliversToEveryRecipientOverEachTransport) {
    const struct {
        TIdSMTPTLS tls;
        bool auth;
        bool startTls;
    } casos[] = {{TIdSMTPTLS::Nenhum, false, false},
                 {TIdSMTPTLS::Explicito, true, true},
                 {TIdSMTPTLS::Implicito, true, false}};
    for (const auto& c : casos) {
        FakeSmtpServer peer(ModoDe(c.tls), KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
        ASSERT_TRUE(peer.Start());
        TIdSMTP smtp;
        Configura(smtp, peer, c.tls, c.auth);
        smtp.Send(Mensagem());
        ASSERT_EQ(peer.Sessoes().size(), 1);
        const auto s = peer.Sessoes().first();
        EXPECT_EQ(s.tls, c.tls != TIdSMTPTLS::Nenhum);
        EXPECT_EQ(s.startTls, c.startTls);
        EXPECT_EQ(s.de, QStringLiteral("aviso@frig.demo"));
        EXPECT_EQ(s.para, Mensagem().Recipients);
        EXPECT_EQ(s.Assunto(), Mensagem().Subject);
        EXPECT_EQ(s.Corpo(), QStringLiteral("Linha um\r\n\r\nJustificativa: balança à direita\r\nFim"));
        EXPECT_TRUE(s.dados.contains("Content-Type: text/plain; charset=UTF-8"));
        if (c.auth) {
            EXPECT_TRUE(s.comandos.contains(QStringLiteral("AUTH PLAIN")));
            EXPECT_EQ(s.authUsuario, QStringLiteral("aviso@frig.demo"));
            EXPECT_EQ(s.authSenha, QStringLiteral("segredo"));
        } else {
            EXPECT_TRUE(s.authUsuario.isEmpty());
        }
        // STARTTLS comes before AUTH, and EHLO is sent again after it.
        if (c.startTls) {
            const int tls = static_cast<int>(s.comandos.indexOf(QStringLiteral("STARTTLS")));
            EXPECT_LT(tls, static_cast<int>(s.comandos.indexOf(QStringLiteral("AUTH PLAIN"))));
            EXPECT_EQ(s.comandos.value(tls + 1).left(4), QStringLiteral("EHLO"));
        }
    }
}

TEST(IdSMTP, AuthOverAPlainServerUpgradesOrRefusesToSendThePassword) {
    // The server offers STARTTLS: the password goes only after it.
    {
        FakeSmtpServer peer(FakeSmtpServer::Modo::StartTls, KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
        ASSERT_TRUE(peer.Start());
        TIdSMTP smtp;
        Configura(smtp, peer, TIdSMTPTLS::Nenhum, true);
        smtp.Send(Mensagem());
        ASSERT_EQ(peer.Sessoes().size(), 1);
        EXPECT_TRUE(peer.Sessoes().first().startTls);
    }
    // It does not: nothing is sent.
    FakeSmtpServer peer(FakeSmtpServer::Modo::Simples);
    ASSERT_TRUE(peer.Start());
    TIdSMTP smtp;
        Configura(smtp, peer, TIdSMTPTLS::Nenhum, true);
    EXPECT_THROW(smtp.Send(Mensagem()), EIdTLSError);
}

TEST(IdSMTP, RefusalsAndTimeoutsAreErrorsWithoutThePassword) {
    const struct {
        FakeSmtpServer::Falha falha;
        const char* classe;
    } casos[] = {{FakeSmtpServer::Falha::RecusaAuth, "EIdSMTPReplyError"},
                 {FakeSmtpServer::Falha::RecusaDestinatario, "EIdSMTPReplyError"},
                 {FakeSmtpServer::Falha::Mudo, "EIdReadTimeout"}};
    for (const auto& c : casos) {
        FakeSmtpServer peer(FakeSmtpServer::Modo::StartTls, KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
        ASSERT_TRUE(peer.Start());
        peer.SetFalha(c.falha);
        TIdSMTP smtp;
        Configura(smtp, peer, TIdSMTPTLS::Explicito, true);
        smtp.Timeout = 500;
        try {
            smtp.Send(Mensagem());
            ADD_FAILURE() << "sent despite " << c.classe;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.ClassName(), c.classe);
            EXPECT_FALSE(e.Message().contains(QStringLiteral("segredo")));
        }
    }
}

TEST(IdSMTP, AnUntrustedCertificateIsRefused) {
    FakeSmtpServer peer(FakeSmtpServer::Modo::TlsImplicito, KALDO_TLS_DIR "/server.pem", KALDO_TLS_DIR "/server.key");
    ASSERT_TRUE(peer.Start());
    TIdSMTP smtp;
        Configura(smtp, peer, TIdSMTPTLS::Implicito, true);
    smtp.CAFile.clear();   // the system's store does not know the test authority
    EXPECT_THROW(smtp.Send(Mensagem()), EIdTLSError);
}

// A peer that floods or trickles is dropped: a reply line and a reply's line
// count are capped, and a reply must come whole within Timeout.
TEST(IdSMTP, AFloodingOrTricklingPeerIsDroppedWithinTheStep) {
    const struct {
        FakeSmtpServer::Falha falha;
        const char* mensagem;
    } casos[] = {
        {FakeSmtpServer::Falha::LinhaLonga, "Resposta do servidor de e-mail longa demais"},
        {FakeSmtpServer::Falha::MuitasLinhas, "Resposta do servidor de e-mail longa demais"},
        {FakeSmtpServer::Falha::Gotejando, "Tempo esgotado aguardando o servidor de e-mail"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        FakeSmtpServer peer(FakeSmtpServer::Modo::Simples);
        ASSERT_TRUE(peer.Start());
        peer.SetFalha(c.falha);
        TIdSMTP smtp;
        Configura(smtp, peer, TIdSMTPTLS::Nenhum, false);
        smtp.Timeout = 1000;   // the trickle takes 5 s in all, each byte within 50 ms
        try {
            smtp.Send(Mensagem());
            ADD_FAILURE() << "sent";
        } catch (const EIdSocketError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}
