// kaldo-gera-boletos: a boleto run over outgoing notes (as the invoice run and
// the document centre start it) or over receivable titles (as the title
// screens do), on a database given by a libpq connection string. Nothing is
// asked: a message of the run is written to the error output and ends it; the
// joined file is named instead of opened.
//   kaldo-gera-boletos --db CONNINFO (--notas N,N... | --titulos T,T...) [--imprimir]
#include "core/U_KALDO_SQL.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;

namespace {

int Uso() {
    std::fprintf(stderr, "uso: kaldo-gera-boletos --db CONNINFO (--notas N,N... | --titulos T,T...) [--imprimir]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QString conninfo, notas, titulos;
    bool imprimir = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const bool temValor = i + 1 < argc;
        if (a == QLatin1String("--db") && temValor) conninfo = QString::fromLocal8Bit(argv[++i]);
        else if (a == QLatin1String("--notas") && temValor) notas = QString::fromLocal8Bit(argv[++i]);
        else if (a == QLatin1String("--titulos") && temValor) titulos = QString::fromLocal8Bit(argv[++i]);
        else if (a == QLatin1String("--imprimir")) imprimir = true;
        else return Uso();
    }
    if (conninfo.isEmpty() || notas.isEmpty() == titulos.isEmpty()) return Uso();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    PGconn* conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "kaldo-gera-boletos: %s", PQerrorMessage(conn));
        PQfinish(conn);
        return 1;
    }
    int status = 1;
    {
        TDatabase banco;
        banco.SetDatabaseName(QStringLiteral("Data_Base"));
        banco.SetHandle(conn);
        test::ScriptedUi ui;
        ui.OnFailure = [](const QString& m) { std::fprintf(stderr, "kaldo-gera-boletos: %s\n", m.toUtf8().constData()); };
        try {
            banco.Execute(QStringLiteral("SELECT kaldo.set_nls_parameters()"));
            const int chave = notas.isEmpty() ? 10 : 9;
            LimpaClausulaIn(chave);
            for (const QString& n : (notas.isEmpty() ? titulos : notas).split(u',', Qt::SkipEmptyParts))
                InsereClausulaIn(chave, n.trimmed().toDouble());
            auto* f = new TF_eDocImpressaoBoleto(nullptr);
            F_eDocImpressaoBoleto = f;
            f->Imprimir = imprimir ? 1 : 0;
            bool ok = false;
            try {
                ok = notas.isEmpty()
                         ? f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, Date(), QString(), false, false,
                                          false)
                         : f->GerenciarGeracaoBoleto(opVisualizar, false, false);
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
            for (const auto& c : ui.shellCalls) out << c.operation << ": " << c.file << "\n";
            out.flush();
            status = ok ? 0 : 1;
        } catch (const EAbort&) {
            status = 1;
        } catch (const Exception& e) {
            std::fprintf(stderr, "kaldo-gera-boletos: %s\n", e.Message().toUtf8().constData());
        }
    }
    PQfinish(conn);
    return status;
}
