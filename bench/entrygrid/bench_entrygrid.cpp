// Times opening a browse form (TF_EntryGrid2) over a 100,000-row select: the
// show handler reads the rights, opens the main query and the grid paints its
// first screen. Against the same select opened by a bare query; a title click
// (the select wrapped and ordered on the server, then painted) and opening
// the record editor on the current row are timed too. Runs headless.
//
//   cmake -B build -DKALDO_BENCHMARKS=ON && ninja -C build bench_entrygrid
//   (environment as for the test suites: KALDO_PG_HOST, KALDO_PG_PORT,
//   KALDO_PG_ADMIN, KALDO_PG_TEMPLATE; a private database is cloned for the run)
#include "bench/BenchScreen.h"
#include "forms/base/C_DetailGrid2.h"
#include "forms/base/C_EntryGrid2.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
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
#include <memory>
#include <vector>

using namespace vcl;
using namespace kaldo;
using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 11;

void Exec(PGconn* c, const char* sql) {
    PGresult* r = PQexec(c, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const char* kSql = "select codigo, nome, cidade, valor, cadastro from bench_browse";

class TF_Editor : public TF_DetailGrid2 {
public:
    TF_Editor(TComponent* owner, TDataSource* ds) : TF_DetailGrid2(owner) {
        edtNome = Make<TDBEdit>(this, this, u"edtNome"_s, {100, 50, 300, 21});
        edtNome->SetDataSource(ds);
        edtNome->SetDataField(u"NOME"_s);
        edtNome->SetTabStop(true);
        FirstTabField = edtNome;
    }
    TDBEdit* edtNome;
};

class TF_Browse : public TF_EntryGrid2 {
public:
    explicit TF_Browse(TComponent* owner) : TF_EntryGrid2(owner) {
        SetClientWidth(800);
        SetClientHeight(500);
        Q_Browse = Make<TQuery>(this, u"Q_Browse"_s);
        Q_Browse->SetDatabaseName(u"Data_Base"_s);
        Q_Browse->SQL().SetText(QString::fromLatin1(kSql));
        Q_Browse->SetCachedUpdates(true);
        DS_Browse = Make<TDataSource>(this, u"DS_Browse"_s);
        DS_Browse->SetDataSet(Q_Browse);
        DBGrid1 = Make<TDBGrid>(this, this, u"DBGrid1"_s);
        DBGrid1->SetAlign(alClient);
        DBGrid1->SetDataSource(DS_Browse);
        DBGrid1->OnTitleClick = Method(static_cast<TF_EntryGrid2*>(this), &TF_EntryGrid2::OnCliqueTitulo);
        MainTable = Q_Browse;
        Grid = DBGrid1;
        Editor = CreateForm<TF_Editor>(this, DS_Browse);
        B_Altera->OnClick = [this](TObject*) { Editor->AlteraRegistro(Q_Browse); };
    }
    TQuery* Q_Browse;
    TDataSource* DS_Browse;
    TDBGrid* DBGrid1;
    TF_Editor* Editor;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Exec(raw, "create table bench_browse (codigo numeric primary key, nome varchar(60), cidade varchar(40), "
              "valor numeric(15,2), cadastro timestamp(0))");
    Exec(raw, "insert into bench_browse select g, 'Cliente número ' || g, "
              "(array['CURITIBA','LONDRINA','MARINGA','CASCAVEL'])[1 + g % 4], g * 1.25, "
              "timestamp '2024-01-01' + g * interval '1 minute' from generate_series(1, 100000) g");
    Exec(raw, "analyze bench_browse");
    PQfinish(raw);

    PGconn* conn = kaldo::test::Connect();
    TDatabase db;
    db.SetDatabaseName(u"Data_Base"_s);
    db.SetHandle(conn);

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_entrygrid", falhou);

    // A fresh query each time; freeing the rows is left out of the time, as below.
    std::vector<double> bares;
    for (int i = 0; i <= kRounds; ++i) {
        auto plain = std::make_unique<TQuery>();
        plain->SetDatabaseName(u"Data_Base"_s);
        plain->SQL().Add(QString::fromLatin1(kSql));
        const auto t0 = Clock::now();
        plain->Open();
        if (i > 0) bares.push_back(Ms(t0, Clock::now()));
    }
    const double bare = Median(bares);

    int rows = 0;
    std::vector<double> opens, clicks, editors;
    for (int i = 0; i <= kRounds; ++i) {
        const auto t0 = Clock::now();
        auto* b = CreateForm<TF_Browse>(Application);
        b->Show();
        b->DBGrid1->Widget()->grab();
        const auto t1 = Clock::now();
        rows = b->Q_Browse->RecordCount();

        b->DBGrid1->UserClickTitle(1);
        b->DBGrid1->Widget()->grab();
        const auto t2 = Clock::now();

        ui.ExpectModal<TF_Editor>([&](TF_Editor& f) {
            f.Widget()->grab();
            editors.push_back(Ms(t2, Clock::now()));
            ui.robot.Click(f.B_Sair);
        });
        b->B_Altera->Click();
        b->Free();
        if (i == 0) {
            editors.clear();   // the first round warms the caches
            continue;
        }
        opens.push_back(Ms(t0, t1));
        clicks.push_back(Ms(t1, t2));
    }

    std::printf("browse form over %d rows (median of %d runs)\n", rows, kRounds);
    std::printf("  the select, bare query                   %8.1f ms\n", bare);
    std::printf("  create and show until the grid painted   %8.1f ms\n", Median(opens));
    std::printf("  title click, reopen ordered and paint    %8.1f ms\n", Median(clicks));
    std::printf("  record editor on the current row, shown  %8.1f ms\n", Median(editors));
    return falhou || rows != kRows ? 1 : 0;
}
