// kaldo-servicos-fake: the tests' fake webhooks API as a program, for the demo.
//
//   kaldo-servicos-fake --credentials FILE [--port N] [--port-file FILE]
//
// FILE (kept private by the caller) holds the lines usuario=... and
// senha=...; the credentials never come on the command line. Listens on
// 127.0.0.1 only, writes the port to --port-file (or stdout) and runs until
// SIGTERM/SIGINT.
#include "tests/support/FakeWebhooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#include <pthread.h>

namespace {

int Uso(const char* m) {
    std::fprintf(stderr,
                 "kaldo-servicos-fake: %s\nuso: kaldo-servicos-fake --credentials ARQUIVO [--port N] [--port-file "
                 "ARQUIVO]\n",
                 m);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Every thread inherits the blocked signals; only sigwait takes them.
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    QCoreApplication app(argc, argv);
    QString credenciais, arquivoPorta;
    int porta = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        if ((a == QLatin1String("--credentials") || a == QLatin1String("--port") || a == QLatin1String("--port-file")) &&
            i + 1 >= args.size())
            return Uso("falta o valor de uma opção");
        if (a == QLatin1String("--credentials")) credenciais = args[++i];
        else if (a == QLatin1String("--port-file")) arquivoPorta = args[++i];
        else if (a == QLatin1String("--port")) {
            bool ok = false;
            porta = args[++i].toInt(&ok);
            if (!ok || porta < 0 || porta > 65535) return Uso("porta inválida");
        } else
            return Uso("opção desconhecida");
    }
    if (credenciais.isEmpty()) return Uso("--credentials é obrigatório");
    QFile f(credenciais);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return Uso("arquivo de credenciais não lido");
    QString usuario, senha;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString linha = in.readLine();
        const int p = linha.indexOf(QLatin1Char('='));
        if (p <= 0) continue;
        const QString k = linha.left(p).trimmed(), v = linha.mid(p + 1);
        if (k == QLatin1String("usuario")) usuario = v;
        else if (k == QLatin1String("senha")) senha = v;
    }
    if (usuario.isEmpty() || senha.isEmpty()) return Uso("credenciais incompletas");

    kaldo::test::FakeWebhooks servidor(usuario, senha);
    if (!servidor.Start(porta)) return Uso("não foi possível escutar em 127.0.0.1");
    const QByteArray p = QByteArray::number(servidor.peer.Port()) + '\n';
    if (arquivoPorta.isEmpty()) {
        std::fwrite(p.constData(), 1, static_cast<size_t>(p.size()), stdout);
        std::fflush(stdout);
    } else {
        QSaveFile out(arquivoPorta);
        if (!out.open(QIODevice::WriteOnly) || out.write(p) != p.size() || !out.commit())
            return Uso("arquivo da porta não gravado");
    }
    int sinal = 0;
    sigwait(&sinais, &sinal);
    servidor.Stop();
    return 0;
}
