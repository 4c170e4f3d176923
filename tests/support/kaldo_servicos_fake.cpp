// kaldo-servicos-fake: the tests' fake webhooks API as a program, for the demo.
//
//   kaldo-servicos-fake --credentials FILE [--port N] [--port-file FILE]
//
// FILE (kept private by the caller) holds the lines usuario=... and
// senha=...; the credentials never come on the command line. Listens on
// 127.0.0.1 only, writes the port to --port-file (or stdout) and runs until
// SIGTERM/SIGINT.
#include "tests/support/FakeProgram.h"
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
    if (!servidor.Start(programa.porta)) return programa.Uso("não foi possível escutar em 127.0.0.1");
    if (int r = programa.PublicaPortaEEspera(servidor.peer.Port())) return r;
    servidor.Stop();
    return 0;
}
