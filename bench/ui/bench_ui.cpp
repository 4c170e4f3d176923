// Times a grid view and a data grid over a 100,000-row query against the
// query's own open: the grid must add under 20% to it. Open means the query
// opens with the grid attached and the grid paints its first screen; scroll
// means paging down and painting each page. Runs headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "platform/db/db.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "bench/BenchSupport.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QAbstractScrollArea>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <libpq-fe.h>
#include <vector>

using namespace vcl;
using bench::Clock;
using bench::Exec;
using bench::Median;
using bench::Ms;

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 11;

// Runs the plain open and the open with a grid alternately, so both see the
// same machine load. The overhead is the median of the rounds' own ratios,
// which a busy machine disturbs less than a ratio of two medians.
struct Pair {
    double plain = 0, grid = 0, overhead = 0;   // ms, ms, fraction
};
Pair TimePair(const std::function<void()>& a, const std::function<void()>& b) {
    a();
    b();
    std::vector<double> ta, tb, ratio;
    for (int i = 0; i < kRounds; ++i) {
        auto t0 = Clock::now();
        a();
        auto t1 = Clock::now();
        b();
        auto t2 = Clock::now();
        ta.push_back(Ms(t0, t1));
        tb.push_back(Ms(t1, t2));
        ratio.push_back(Ms(t1, t2) / Ms(t0, t1) - 1.0);
    }
    return {Median(ta), Median(tb), Median(ratio)};
}

double Time(const std::function<void()>& f) { return bench::Time(f, kRounds); }

const char* kSql = "select codigo, nome, valor, data, qtd from bench_grid order by codigo";

void AddColumns(TcxGridDBTableView* v) {
    const char* fields[] = {"CODIGO", "NOME", "VALOR", "DATA", "QTD"};
    for (const char* f : fields) {
        TcxGridDBColumn* c = v->CreateColumn();
        c->SetCaption(QString::fromLatin1(f));
        c->DataBinding()->SetFieldName(QString::fromLatin1(f));
        c->SetWidth(f[0] == 'N' ? 220 : 100);
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Exec(raw, "create table bench_grid (codigo numeric, nome varchar(60), valor numeric(15,2), "
              "data timestamp(0), qtd integer)");
    Exec(raw, "insert into bench_grid select g, 'Cliente número ' || g, g * 1.25, "
              "timestamp '2024-01-01' + g * interval '1 minute', g % 1000 from generate_series(1, 100000) g");
    Exec(raw, "analyze bench_grid");
    PQfinish(raw);

    PGconn* conn = kaldo::test::Connect();
    TDatabase db;
    db.SetDatabaseName(QStringLiteral("Data_Base"));
    db.SetHandle(conn);

    TForm* form = CreateForm<TForm>(Application);
    form->SetBounds(0, 0, 1000, 700);
    TQuery& plain = *new TQuery(form);
    plain.SetDatabaseName(QStringLiteral("Data_Base"));
    plain.SQL().Add(QString::fromLatin1(kSql));

    // ---- grid view
    TQuery& q = *new TQuery(form);
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QString::fromLatin1(kSql));
    TDataSource& ds = *new TDataSource(form);
    ds.SetDataSet(&q);
    auto* grid = new TcxGrid(form);
    grid->SetParent(form);
    grid->SetAlign(alClient);
    auto* tv = grid->CreateView<TcxGridDBTableView>();
    tv->OptionsView()->SetGroupByBox(false);
    AddColumns(tv);
    tv->DataController()->SetDataSource(&ds);
    form->Show();

    auto openPlain = [&] {
        plain.Close();
        plain.Open();
    };
    auto openGrid = [&] {
        q.Close();
        q.Open();
        grid->Widget()->grab();
    };
    const Pair view = TimePair(openPlain, openGrid);

    // With a footer sum, which reads the whole column.
    tv->OptionsView()->SetFooter(true);
    tv->DataController()->Summary()->FooterSummaryItems()->Add(tv->Columns(2), skSum, QStringLiteral(",0.00"));
    const Pair footer = TimePair(openPlain, openGrid);
    const QString footerText = tv->FooterText(tv->Columns(2));
    tv->OptionsView()->SetFooter(false);
    tv->DataController()->Summary()->FooterSummaryItems()->Clear();

    // Scrolling: page down through the first 200 pages, painting each.
    auto* tree = static_cast<QAbstractScrollArea*>(grid->TreeWidget());
    const double scroll = Time([&] {
        QScrollBar* sb = tree->verticalScrollBar();
        sb->setValue(0);
        const int step = std::max(1, sb->pageStep());
        for (int i = 0; i < 200; ++i) {
            sb->setValue(sb->value() + step);
            grid->Widget()->grab();
        }
    });
    const double last = Time([&] {
        q.First();
        q.Last();
        grid->Widget()->grab();
    });
    const auto widgets = grid->Widget()->findChildren<QWidget*>().size();
    const int rowsShown = tv->ViewData()->RowCount();
    grid->SetVisible(false);

    // ---- data grid
    TQuery& q2 = *new TQuery(form);
    q2.SetDatabaseName(QStringLiteral("Data_Base"));
    q2.SQL().Add(QString::fromLatin1(kSql));
    TDataSource& ds2 = *new TDataSource(form);
    ds2.SetDataSet(&q2);
    auto* dbgrid = new TDBGrid(form);
    dbgrid->SetParent(form);
    dbgrid->SetAlign(alClient);
    dbgrid->SetDataSource(&ds2);
    auto openDBGrid = [&] {
        q2.Close();
        q2.Open();
        dbgrid->Widget()->grab();
    };
    const Pair dbview = TimePair(openPlain, openDBGrid);
    const auto dbWidgets = dbgrid->Widget()->findChildren<QWidget*>().size();

    std::printf("grids over %d rows against the query's own open (median of %d alternating runs)\n", kRows, kRounds);
    std::printf("  TcxGridDBTableView, 5 columns\n");
    std::printf("    query open            %8.1f ms\n", view.plain);
    std::printf("    open + first paint    %8.1f ms   grid adds %+.1f%% (target < 20%%)\n", view.grid, 100.0 * view.overhead);
    std::printf("    with a footer sum     %8.1f ms   grid adds %+.1f%% (query %.1f ms), footer \"%s\"\n", footer.grid,
                100.0 * footer.overhead, footer.plain, footerText.toUtf8().constData());
    std::printf("    200 pages down        %8.1f ms   (%.2f ms a page)\n", scroll, scroll / 200);
    std::printf("    Last() and paint      %8.1f ms\n", last);
    std::printf("    rows %d, widgets inside the grid %lld\n", rowsShown, static_cast<long long>(widgets));
    std::printf("  TDBGrid, every field\n");
    std::printf("    query open            %8.1f ms\n", dbview.plain);
    std::printf("    open + first paint    %8.1f ms   grid adds %+.1f%% (target < 20%%)\n", dbview.grid, 100.0 * dbview.overhead);
    std::printf("    widgets inside the grid %lld\n", static_cast<long long>(dbWidgets));
    delete form;
    return 0;
}
