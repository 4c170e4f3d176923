// The boleto generation form's laser print of 200 open titles of 20 notes
// (list 9): each title numbered and committed, its slip filled and handed to
// the printer (the scripted UI takes the jobs without sending them). Prints
// the wall time and the database round trips, in total and per title.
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
#include <string>

using namespace vcl;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {
constexpr int kNotas = 20;
constexpr int kTitulos = 200;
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
        ui.sendPrintJobs = false;
        auto* f = new kaldo::TF_eDocImpressaoBoleto(nullptr);
        kaldo::F_eDocImpressaoBoleto = f;
        f->Imprimir = 1;
        const long long idas0 = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        bool ok = true;
        try {
            f->B_ImpressaoLaserClick(nullptr);
        } catch (const Exception& e) {
            ok = false;
            std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
        }
        const double ms = Ms(t0, Clock::now());
        const long long idas = DatabaseRoundTrips() - idas0;
        delete f;
        std::printf("laser print of %d titles (%d notes): %s, %zu print jobs\n", kTitulos, kNotas, ok ? "ok" : "FAILED",
                    ui.printJobs.size());
        std::printf("  wall time        %9.0f ms   %7.2f ms per title\n", ms, ms / kTitulos);
        std::printf("  round trips      %9lld      %7.2f per title\n", idas, double(idas) / kTitulos);
    }
    PQfinish(conn);
    return 0;
}
