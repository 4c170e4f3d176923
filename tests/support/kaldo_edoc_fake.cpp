// kaldo-edoc-fake: the tests' fake document server as a program, for the demo.
//
//   kaldo-edoc-fake --credentials FILE [--port N] [--port-file FILE]
//
// FILE (kept private by the caller) holds name=value lines: cnpj, grupo,
// usuario, senha, delimitador, ambiente, modo, dias_certificado, rejeitar
// (NF-e keys the authority rejects); the
// credentials never come on the command line. Listens on 127.0.0.1 only,
// writes the port to --port-file (or stdout) and runs until SIGTERM/SIGINT.
#include "tests/support/FakeEdocServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#include <pthread.h>

namespace {

int Uso(const char* m) {
    std::fprintf(stderr, "kaldo-edoc-fake: %s\nuso: kaldo-edoc-fake --credentials ARQUIVO [--port N] [--port-file ARQUIVO]\n", m);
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
    kaldo::test::FakeEdocEmpresa e;
    int dias = 30;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString linha = in.readLine();
        const int p = linha.indexOf(QLatin1Char('='));
        if (p <= 0) continue;
        const QString k = linha.left(p).trimmed(), v = linha.mid(p + 1);
        if (k == QLatin1String("cnpj")) e.cnpj = v;
        else if (k == QLatin1String("grupo")) e.grupo = v;
        else if (k == QLatin1String("usuario")) e.usuario = v;
        else if (k == QLatin1String("senha")) e.senha = v;
        else if (k == QLatin1String("delimitador")) e.delimitador = v;
        else if (k == QLatin1String("ambiente")) e.ambiente = v;
        else if (k == QLatin1String("modo")) e.modoNFe = v;
        else if (k == QLatin1String("dias_certificado")) dias = v.toInt();
        else if (k == QLatin1String("rejeitar"))
            // NF-e keys the authority rejects (comma-separated).
            for (const QString& chave : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                kaldo::test::FakeNFeDesfecho d;
                d.tipo = kaldo::test::FakeNFeDesfecho::Rejeitada;
                e.desfechosNFe[chave.trimmed()] = d;
            }
    }
    if (e.cnpj.isEmpty() || e.senha.isEmpty()) return Uso("credenciais incompletas");
    e.vencimentoCertificado =
        QDateTime(QDate::currentDate().addDays(dias), QTime(23, 59, 59)).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));

    // The registry of the demo's customers: one enabled, one not (cSit 0),
    // one with two registrations of which the second carries its IE.
    using kaldo::test::FakeInfCad;
    using kaldo::test::FakeRetConsCad;
    const QString um = QStringLiteral("Consulta cadastro com uma ocorrencia");
    e.cadastro[QStringLiteral("55.666.777/0001-10/MT")] = FakeRetConsCad(
        QStringLiteral("111"), um,
        {FakeInfCad(QStringLiteral("55666777000110"), QStringLiteral("131313131"), QStringLiteral("MT"),
                    QStringLiteral("1"), QStringLiteral("Supermercado+Bom+Pre%C3%A7o+Ltda"))});
    e.cadastro[QStringLiteral("12.121.212/0001-12/MT")] = FakeRetConsCad(
        QStringLiteral("111"), um,
        {FakeInfCad(QStringLiteral("12121212000112"), QStringLiteral("171717171"), QStringLiteral("MT"),
                    QStringLiteral("0"), QStringLiteral("Mercearia+Devedora+Ltda"))});
    e.cadastro[QStringLiteral("77.888.999/0001-30/MT")] = FakeRetConsCad(
        QStringLiteral("112"), QStringLiteral("Consulta cadastro com mais de uma ocorrencia"),
        {FakeInfCad(QStringLiteral("77888999000130"), QStringLiteral("151515150"), QStringLiteral("MT"),
                    QStringLiteral("0"), QStringLiteral("Casa+de+Carnes+Pantanal+Ltda")),
         FakeInfCad(QStringLiteral("77888999000130"), QStringLiteral("151515151"), QStringLiteral("MT"),
                    QStringLiteral("1"), QStringLiteral("Casa+de+Carnes+Pantanal+Ltda"))});

    kaldo::test::FakeEdocServer servidor;
    servidor.AddEmpresa(e);
    if (!servidor.Start(porta)) return Uso("não foi possível escutar em 127.0.0.1");
    const QByteArray p = QByteArray::number(servidor.Port()) + '\n';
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
