// Times opening the fifth search dialog over a 10,000-row select: Open wraps
// and opens the select, fills the field list, shows the dialog and its grid
// paints its first screen; the user then cancels. Against the same select
// opened by a bare query, and the dialog's own statement likewise. A search that narrows to two rows is timed too.
// Runs headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <libpq-fe.h>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Median;
using bench::Ms;

namespace {

constexpr int kRows = 10000;
constexpr int kRounds = 11;

double Time(const std::function<void()>& f) { return bench::Time(f, kRounds); }

const char* kSql = "select codigo, nome, cidade, valor, cadastro from bench_pesquisa";

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Exec(raw, "create table bench_pesquisa (codigo numeric, nome varchar(60), cidade varchar(40), "
              "valor numeric(15,2), cadastro timestamp(0))");
    Exec(raw, "insert into bench_pesquisa select g, 'Cliente número ' || g, "
              "(array['CURITIBA','LONDRINA','MARINGA','CASCAVEL'])[1 + g % 4], g * 1.25, "
              "timestamp '2024-01-01' + g * interval '1 hour' from generate_series(1, 10000) g");
    Exec(raw, "analyze bench_pesquisa");
    PQfinish(raw);

    PGconn* conn = kaldo::test::Connect();
    TDatabase db;
    db.SetDatabaseName(QStringLiteral("Data_Base"));
    db.SetHandle(conn);

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_forms", falhou);

    TQuery plain;
    plain.SetDatabaseName(QStringLiteral("Data_Base"));
    plain.SQL().Add(QString::fromLatin1(kSql));
    const double bare = Time([&] {
        plain.Close();
        plain.Open();
    });
    // The statement the dialog sends: wrapped, with the markers and the order.
    TQuery wrapped;
    wrapped.SetDatabaseName(QStringLiteral("Data_Base"));
    wrapped.SQL().SetLines({QStringLiteral("SELECT * FROM ("), QString::fromLatin1(kSql), QStringLiteral(") ") + kAliasPesquisa,
                            QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                            QStringLiteral("ORDER BY \"codigo\"")});
    const double same = Time([&] {
        wrapped.Close();
        wrapped.Open();
    });

    auto* d = CreateForm<TF_PesquisaGlobal5>(Application);
    int rows = 0;
    Clock::time_point shown;
    auto abre = [&](const std::function<void(TF_PesquisaGlobal5&)>& depois) {
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
            f.DBGrid1->Widget()->grab();
            shown = Clock::now();
            rows = f.Query->RecordCount();
            if (depois) depois(f);
            ui.robot.Click(f.B_Cancela);
        });
        d->Open(QString::fromLatin1(kSql), 1, 2, 3, pgWordSearch, QStringLiteral("CODIGO"));
    };
    std::vector<double> opens;
    abre(nullptr);
    for (int i = 0; i < kRounds; ++i) {
        const auto t0 = Clock::now();
        abre(nullptr);
        opens.push_back(Ms(t0, shown));
    }

    // A search on the city that leaves a quarter of the rows, then paints.
    std::vector<double> searches;
    int found = 0;
    for (int i = 0; i <= kRounds; ++i) {
        abre([&](TF_PesquisaGlobal5& f) {
            ui.robot.Select(f.ComboBox1, QStringLiteral("CIDADE"));
            ui.robot.TypeOver(f.Word_Search, QStringLiteral("curitiba"));
            const auto t0 = Clock::now();
            ui.robot.Click(f.B_Localiza);
            f.DBGrid1->Widget()->grab();
            if (i > 0) searches.push_back(Ms(t0, Clock::now()));
            found = f.Query->RecordCount();
        });
    }
    d->Free();

    std::printf("fifth search dialog over %d rows (median of %d runs)\n", rows, kRounds);
    std::printf("  the caller's select, bare       %8.1f ms\n", bare);
    std::printf("  the dialog's statement, bare    %8.1f ms\n", same);
    std::printf("  Open until the grid has painted %8.1f ms\n", Median(opens));
    std::printf("  search to %d rows and paint   %8.1f ms\n", found, Median(searches));
    return falhou || rows != kRows ? 1 : 0;
}
