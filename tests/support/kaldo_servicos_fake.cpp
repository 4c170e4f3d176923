// kaldo-servicos-fake: the tests' fake webhooks API, postal-code service,
// SOAP trip-monitoring service, cargo insurer, Pathfind trip release, Trafegus,
// Ravex, the freight platform (its token: the password) and the card
// checkout (under /cielo) as a program, for the demo
// (all on one port; the trip service and the insurer, code ATM "DEMO", take
// the same login).
//
//   kaldo-servicos-fake --credentials FILE [--port N] [--port-file FILE]
//
// FILE (kept private by the caller) holds the lines usuario=... and
// senha=...; the credentials never come on the command line. Listens on
// 127.0.0.1 only, writes the port to --port-file (or stdout) and runs until
// SIGTERM/SIGINT.
#include "tests/support/FakeCepServer.h"
#include "tests/support/FakeCieloCheckout.h"
#include "tests/support/FakeMonitoramentoServer.h"
#include "tests/support/FakeMultiCTe.h"
#include "tests/support/FakePathfind.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/FakeRavex.h"
#include "tests/support/FakeSeguradora.h"
#include "tests/support/FakeTrafegus.h"
#include "tests/support/FakeWebhooks.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    kaldo::test::FakeProgram programa("kaldo-servicos-fake");
    QCoreApplication app(argc, argv);
    if (int r = programa.LeArgumentos(app.arguments())) return r;
    QString usuario, senha;
    for (const auto& [k, v] : programa.valores) {
        if (k == QLatin1String("usuario")) usuario = v;
        else if (k == QLatin1String("senha")) senha = v;
    }
    if (usuario.isEmpty() || senha.isEmpty()) return programa.Uso("credenciais incompletas");

    kaldo::test::FakeWebhooks servidor(usuario, senha);
    // The demo's addresses: the registry's CEP of its customers and a few more.
    kaldo::test::FakeCepServer cep(servidor.peer);
    cep.Adiciona({"5103403", "78005000", "Avenida Getúlio Vargas", "MT", "Cuiabá", "Centro"});
    cep.Adiciona({"5103403", "78020000", "Rua Barão de Melgaço", "MT", "Cuiabá", "Centro Norte"});
    cep.Adiciona({"5103403", "78048000", "Avenida Historiador Rubens de Mendonça", "MT", "Cuiabá", "Bosque da Saúde"});
    cep.Adiciona({"5108402", "78110200", "Rua Treze de Junho", "MT", "Várzea Grande", "Centro"});
    cep.Adiciona({"5103007", "78195000", "Rua Quinco Caldas", "MT", "Chapada dos Guimarães", "Centro"});
    kaldo::test::FakeMonitoramentoServer viagens(servidor.peer, usuario, senha);
    kaldo::test::FakeSeguradora seguradora(servidor.peer, usuario, senha, QStringLiteral("DEMO"));
    // The Pathfind trip release: operation code "DEMO", the same login.
    kaldo::test::FakePathfind pathfind(servidor.peer, QStringLiteral("DEMO"), usuario, senha);
    // Trafegus: application code 101 (tools/run writes it as the setting), the same login.
    kaldo::test::FakeTrafegus trafegus(servidor.peer, QStringLiteral("101"), usuario, senha);
    // Ravex (layout "X", company 88): the same login; the demo's state, city and carrier.
    kaldo::test::FakeRavex ravex(servidor.peer, usuario, senha);
    ravex.PoeEstado(QStringLiteral("MT"), 51);
    ravex.PoeCidade(51, QStringLiteral("Cuiabá"), 5103403);
    ravex.PoeTransportadora(QStringLiteral("88111222000133"), 8801);
    // The freight platform of company 1 (load list 31501): the token is the password.
    kaldo::test::FakeMultiCTe multicte(servidor.peer, senha);
    // Its CT-e are issued by load list 1004's carrier (a supplier in the demo).
    multicte.cnpjEmitenteCTe = QStringLiteral("22333444000105");
    multicte.nomeEmitenteCTe = QStringLiteral("Transportes Rápido Sul Ltda");
    // The card checkout (integration 56001), the same login as client id and
    // secret: the demo's card order 29323 has an authorised payment on its
    // link, so its cancellation voids it before the link is deleted; any
    // other link has no payment.
    kaldo::test::FakeCieloCheckout cielo(servidor.peer, usuario, senha);
    cielo.Token(1200);
    cielo.PagamentosDoLink(QStringLiteral("lnk-29323"),
                           R"({"$id":"1","productId":"lnk-29323","orders":[{"$id":"2","orderNumber":"ord-29323",)"
                           R"("payment":{"$id":"3","price":174600,"numberOfPayments":"1",)"
                           R"("createdDate":"2026-12-16T08:30:00","status":"AUTHORIZED"}}]})");
    cielo.Cancelamento(R"({"status":5})");
    if (!servidor.Start(programa.porta)) return programa.Uso("não foi possível escutar em 127.0.0.1");
    if (int r = programa.PublicaPortaEEspera(servidor.peer.Port())) return r;
    servidor.Stop();
    return 0;
}
