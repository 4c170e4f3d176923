// Times appending rows one by one (Append, set the fields, Post) to a memory
// table and to a cached-update query, for 10,000, 100,000 and 1,000,000 rows,
// and prints the time per row of each: it stays flat when appends are O(1).
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "tests/support/TestDatabase.h"

#include <chrono>
#include <cstdio>
#include <libpq-fe.h>

using namespace vcl;
using Clock = std::chrono::steady_clock;

namespace {

// Seconds to append `rows` rows to an open, empty dataset with CODIGO, NOME and VALOR.
double Fill(TDataSet& ds, int rows) {
    TField* codigo = ds.FieldByName(QStringLiteral("CODIGO"));
    TField* nome = ds.FieldByName(QStringLiteral("NOME"));
    TField* valor = ds.FieldByName(QStringLiteral("VALOR"));
    const QString texto = QStringLiteral("Cliente");
    const auto t0 = Clock::now();
    for (int i = 0; i < rows; ++i) {
        ds.Append();
        codigo->SetAsInteger(i);
        nome->SetAsString(texto);
        valor->SetAsFloat(i * 1.25);
        ds.Post();
    }
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (ds.RecordCount() != rows) {
        std::fprintf(stderr, "expected %d rows, got %d\n", rows, ds.RecordCount());
        std::exit(1);
    }
    return s;
}

} // namespace

int main() {
    PGconn* conn = kaldo::test::Connect();
    PQclear(PQexec(conn, "create table bench_append (codigo numeric, nome varchar(60), valor numeric(15,2))"));
    TDatabase db;
    db.SetDatabaseName(QStringLiteral("Data_Base"));
    db.SetHandle(conn);

    {   // warm-up: the allocator's first growth is not the dataset's
        TMemTable w;
        w.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
        w.FieldDefs().Add(QStringLiteral("NOME"), ftString, 60);
        w.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        w.CreateDataSet();
        Fill(w, 100000);
    }
    std::printf("appending rows one by one (Append, three fields, Post)\n");
    std::printf("  %-22s %10s %12s %14s\n", "dataset", "rows", "total ms", "us per row");
    for (int rows : {10000, 100000, 1000000}) {
        TMemTable t;
        t.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
        t.FieldDefs().Add(QStringLiteral("NOME"), ftString, 60);
        t.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        t.CreateDataSet();
        const double s = Fill(t, rows);
        std::printf("  %-22s %10d %12.1f %14.3f\n", "memory table", rows, s * 1e3, s * 1e6 / rows);
    }
    for (int rows : {10000, 100000, 1000000}) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("select codigo, nome, valor from bench_append"));
        q.SetCachedUpdates(true);
        q.Open();
        const double s = Fill(q, rows);
        std::printf("  %-22s %10d %12.1f %14.3f\n", "cached-update query", rows, s * 1e3, s * 1e6 / rows);
        q.CancelUpdates();
        q.Close();
    }
    db.SetHandle(nullptr);
    PQfinish(conn);
    return 0;
}
