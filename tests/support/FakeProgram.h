// What the fake servers run as programs for the demo share: the options
// (--credentials FILE [--port N] [--port-file FILE]), the private key=value
// file the credentials come in (never the command line), publishing the port
// and running until SIGTERM/SIGINT.
#pragma once

#include <QFile>
#include <QList>
#include <QPair>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#include <pthread.h>

namespace kaldo::test {

class FakeProgram {
public:
    // Blocks the stop signals before any thread starts, so every thread
    // inherits the mask and only sigwait takes them.
    explicit FakeProgram(const char* nome) : nome_(nome) {
        sigemptyset(&sinais_);
        sigaddset(&sinais_, SIGTERM);
        sigaddset(&sinais_, SIGINT);
        pthread_sigmask(SIG_BLOCK, &sinais_, nullptr);
    }

    int Uso(const char* m) const {
        std::fprintf(stderr, "%s: %s\nuso: %s --credentials ARQUIVO [--port N] [--port-file ARQUIVO]\n", nome_, m, nome_);
        return 2;
    }

    // Reads the options and the credentials file; 0, or the exit code.
    int LeArgumentos(const QStringList& args) {
        QString credenciais;
        for (int i = 1; i < args.size(); ++i) {
            const QString a = args[i];
            if ((a == QLatin1String("--credentials") || a == QLatin1String("--port") ||
                 a == QLatin1String("--port-file")) &&
                i + 1 >= args.size())
                return Uso("falta o valor de uma opção");
            if (a == QLatin1String("--credentials")) credenciais = args[++i];
            else if (a == QLatin1String("--port-file")) arquivoPorta_ = args[++i];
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
        QTextStream in(&f);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) {
            const QString linha = in.readLine();
            const int p = linha.indexOf(QLatin1Char('='));
            if (p > 0) valores.append({linha.left(p).trimmed(), linha.mid(p + 1)});
        }
        return 0;
    }

    // Writes the port to --port-file (or stdout), then waits for a stop
    // signal; 0, or the exit code when the port could not be written.
    int PublicaPortaEEspera(int portaAberta) {
        const QByteArray p = QByteArray::number(portaAberta) + '\n';
        if (arquivoPorta_.isEmpty()) {
            std::fwrite(p.constData(), 1, static_cast<size_t>(p.size()), stdout);
            std::fflush(stdout);
        } else {
            QSaveFile out(arquivoPorta_);
            if (!out.open(QIODevice::WriteOnly) || out.write(p) != p.size() || !out.commit())
                return Uso("arquivo da porta não gravado");
        }
        int sinal = 0;
        sigwait(&sinais_, &sinal);
        return 0;
    }

    int porta = 0;                               // --port; 0: any free port
    QList<QPair<QString, QString>> valores;      // the credentials file's lines, in order

private:
    const char* nome_;
    sigset_t sinais_;
    QString arquivoPorta_;
};

} // namespace kaldo::test
