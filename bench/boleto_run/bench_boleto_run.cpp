// A boleto run over 1,000 open titles of 100 notes (list 9, as the invoice
// run and the document centre start it): each title numbered, its slip
// written as a PDF and stored, then all joined into "Merge.pdf". Prints the
// wall time and the database round trips, in total and per title.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BoletoBenchData.h"
#include "core/U_KALDO_SQL.h"
#include "edoc/U_EdocImpressaoBoleto.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <cstdio>
#include <ctime>
#include <string>

using namespace vcl;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {
constexpr int kNotas = 100;
constexpr int kTitulos = 1000;
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PGconn* conn = kaldo::test::Connect();
    bench::InsereTitulosBoleto(conn, kNotas, kTitulos);
    {
        TDatabase banco;
        banco.SetDatabaseName(QStringLiteral("Data_Base"));
        banco.SetHandle(conn);
        vcl::test::ScriptedUi ui;
        ui.OnFailure = [](const QString& m) { std::fprintf(stderr, "%s\n", m.toUtf8().constData()); };
        for (int i = 1; i <= kNotas; ++i) kaldo::InsereClausulaIn(9, 35000 + i);
        auto* f = new kaldo::TF_eDocImpressaoBoleto(nullptr);
        f->Imprimir = 0;
        const long long idas0 = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        const std::clock_t cpu0 = std::clock();
        const bool ok = f->GerenciarGeracaoBoleto(kaldo::opVisualizar, false, false);
        const double ms = Ms(t0, Clock::now());
        const double cpu = 1000.0 * double(std::clock() - cpu0) / CLOCKS_PER_SEC;
        const long long idas = DatabaseRoundTrips() - idas0;
        delete f;
        std::printf("boleto run of %d titles (%d notes): %s\n", kTitulos, kNotas, ok ? "ok" : "FAILED");
        std::printf("  wall time        %9.0f ms   %7.2f ms per title\n", ms, ms / kTitulos);
        std::printf("  round trips      %9lld      %7.2f per title\n", idas, double(idas) / kTitulos);
        // The rest of the wall time is spent waiting on the database server.
        std::printf("  library CPU      %9.0f ms   %7.2f ms per title\n", cpu, cpu / kTitulos);
        std::printf("  joined file      %s\n", ui.shellCalls.empty() ? "-" : ui.shellCalls.back().file.toUtf8().constData());
    }
    PQfinish(conn);
    return 0;
}
