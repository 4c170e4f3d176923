// kaldo-gera-boletos: a boleto run over outgoing notes (as the invoice run and
// the document centre start it) or over receivable titles (as the title
// screens do), on a database given by a libpq connection string. Nothing is
// asked: a message of the run is written to the error output and ends it; the
// joined file is named instead of opened.
//   kaldo-gera-boletos --db CONNINFO (--notas N,N... | --titulos T,T...) [--imprimir] [--enviar]
//   kaldo-gera-boletos --db CONNINFO --laser --notas N,N... [--visualizar]
// --enviar queues each boleto's e-mail; over titles it also runs the
// homologation control, as the title screens do. --laser prints the open
// titles of the notes one slip each on the default printer, nothing stored but
// the our-numbers; with --visualizar each slip opens in a preview window
// instead (on the session's display). Titles of a kit account print through
// the boleto kit.
#include "core/U_KALDO_SQL.h"
#include "edoc/U_CobreBemX.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "platform/db/db.h"
#include "platform/sys/AmbienteDasFerramentas.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <libpq-fe.h>
#include <memory>

using namespace vcl;
using namespace kaldo;

namespace {

int Uso() {
    std::fprintf(stderr,
                 "uso: kaldo-gera-boletos --db CONNINFO (--notas N,N... | --titulos T,T...) [--imprimir] [--enviar]\n"
                 "     kaldo-gera-boletos --db CONNINFO --laser --notas N,N... [--visualizar]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QString conninfo, notas, titulos;
    bool imprimir = false, enviar = false, laser = false, visualizar = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const bool temValor = i + 1 < argc;
        if (a == QLatin1String("--db") && temValor) conninfo = QString::fromLocal8Bit(argv[++i]);
        else if (a == QLatin1String("--notas") && temValor) notas = QString::fromLocal8Bit(argv[++i]);
        else if (a == QLatin1String("--titulos") && temValor) titulos = QString::fromLocal8Bit(argv[++i]);
        else if (a == QLatin1String("--imprimir")) imprimir = true;
        else if (a == QLatin1String("--enviar")) enviar = true;
        else if (a == QLatin1String("--laser")) laser = true;
        else if (a == QLatin1String("--visualizar")) visualizar = true;
        else return Uso();
    }
    if (conninfo.isEmpty() || notas.isEmpty() == titulos.isEmpty()) return Uso();
    if (laser && (notas.isEmpty() || imprimir || enviar)) return Uso();
    if (visualizar && !laser) return Uso();
    // A preview needs the session's display; everything else runs without one.
    const bool janela = laser && visualizar;
    if (!janela && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    UsaFusoDeSaoPaulo();
    SilenciaAvisosDaPlataforma();
    QApplication app(argc, argv);

    PGconn* conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "kaldo-gera-boletos: %s", PQerrorMessage(conn));
        // The demo's server stops with `tools/run stop` and starts with tools/run.
        std::fputs("kaldo-gera-boletos: is the demo's database server running? tools/run starts it and "
                   "leaves it running (`tools/run --offscreen --snapshot /tmp/x.png` starts it without a display)\n",
                   stderr);
        PQfinish(conn);
        return 1;
    }
    int status = 1;
    {
        TDatabase banco;
        banco.SetDatabaseName(QStringLiteral("Data_Base"));
        banco.SetHandle(conn);
        if (!FabricaCobreBemXInstalada()) DefinirFabricaCobreBemX(FabricaCobreBemXProducao());
        // No dialogs are asked: a message ends the run on the error output.
        // The previews of --visualizar are the one window shown.
        std::unique_ptr<test::ScriptedUi> ui;
        if (!janela) {
            ui = std::make_unique<test::ScriptedUi>();
            ui->OnFailure = [](const QString& m) {
                std::fprintf(stderr, "kaldo-gera-boletos: %s\n", m.toUtf8().constData());
            };
        }
        try {
            banco.Execute(QStringLiteral("SELECT kaldo.set_nls_parameters()"));
            const int chave = notas.isEmpty() ? 10 : 9;
            LimpaClausulaIn(chave);
            for (const QString& n : (notas.isEmpty() ? titulos : notas).split(u',', Qt::SkipEmptyParts))
                InsereClausulaIn(chave, n.trimmed().toDouble());
            auto* f = new TF_eDocImpressaoBoleto(nullptr);
            F_eDocImpressaoBoleto = f;
            f->Imprimir = imprimir || (laser && !visualizar) ? 1 : 0;
            f->ImpressaoBoletoPelaTelaTituloReceber = enviar && !titulos.isEmpty();
            bool ok = false;
            try {
                if (laser) {
                    try {
                        f->B_ImpressaoLaserClick(nullptr);
                    } catch (const EAbort&) {
                        // A kit title ends the click silently, as does a refusal already shown.
                    }
                    ok = true;
                } else {
                    ok = notas.isEmpty() ? f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, Date(), QString(),
                                                          false, enviar, false)
                                         : f->GerenciarGeracaoBoleto(opVisualizar, enviar, false);
                }
            } catch (...) {
                delete f;
                throw;
            }
            delete f;
            QTextStream out(stdout);
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QStringLiteral(
                "SELECT B.SEQUENCIAL_TITULO_RECEBER, B.NOME_ARQUIVO, T.LINHA_DIGITAVEL_BOLETO "
                "FROM KALDO_FIN.TITULO_RECEBER_BOLETO B JOIN KALDO_FIN.TITULO_RECEBER T "
                "ON T.SEQUENCIAL_TITULO_RECEBER = B.SEQUENCIAL_TITULO_RECEBER "
                "WHERE B.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 10) "
                "OR B.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER "
                "FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA IN "
                "(SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 9)) ORDER BY B.ID_TITULO_RECEBER_BOLETO"));
            q.Open();
            for (; !q.Eof(); q.Next())
                out << "título " << q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString() << ": "
                    << q.FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString() << "  "
                    << q.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO"))->AsString() << "\n";
            if (laser) {
                TQuery t;
                t.SetDatabaseName(QStringLiteral("Data_Base"));
                t.SQL().SetText(QStringLiteral(
                    "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO_BANCO FROM KALDO_FIN.TITULO_RECEBER T "
                    "WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER "
                    "FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA IN "
                    "(SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 9)) AND T.NUMERO_TITULO_BANCO IS NOT NULL "
                    "ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
                t.Open();
                for (; !t.Eof(); t.Next())
                    out << "título " << t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString()
                        << ": nosso número " << t.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"))->AsString() << "\n";
                if (ui) out << "impressões: " << ui->printJobs.size() << "\n";
                out.flush();
                status = 0;
            } else {
                if (ui)
                    for (const auto& c : ui->shellCalls) out << c.operation << ": " << c.file << "\n";
                TQuery fila;
                fila.SetDatabaseName(QStringLiteral("Data_Base"));
                fila.SQL().SetText(QStringLiteral("SELECT count(*) N FROM KALDO.NOTIFICACAO WHERE ENVIADO = 0"));
                fila.Open();
                out << "e-mails na fila: " << fila.FieldByName(QStringLiteral("N"))->AsString() << "\n";
                out.flush();
                status = ok ? 0 : 1;
            }
        } catch (const EAbort&) {
            status = 1;
        } catch (const Exception& e) {
            std::fprintf(stderr, "kaldo-gera-boletos: %s\n", e.Message().toUtf8().constData());
        }
    }
    PQfinish(conn);
    return status;
}
