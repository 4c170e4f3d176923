// Times the dataset layer against raw libpq on the same server in one run:
// opening and scanning 100,000 rows, and 1,000 parameterised inserts inside
// one transaction (with the statement savepoints). Prints the ratios and the
// memory a query keeps per row.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "platform/db/db.h"
#include "bench/BenchSupport.h"
#include "tests/support/TestDatabase.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <malloc.h>
#include <vector>

using namespace vcl;
using bench::Clock;
using bench::Exec;
using bench::Median;
using bench::Ms;

namespace {

// Runs the same scan and the same inserts once through plain libpq and once through TQuery, then
// prints times and ratios. Each side has its own connection to one database, and the raw side
// converts every value as well, so the ratio compares equal work. TimePair interleaves the two
// sides; the scan by field name is timed afterwards on its own and set against the earlier raw
// time. The scan totals end in Sink, and the memory part compares heap use before and after each
// result is loaded.
constexpr int kRows = 100000;
// Also the divisor of nothing but the loops: each insert run, raw or through TQuery, sends this
// many statements and rolls them back.
constexpr int kInserts = 1000;
constexpr int kRounds = 7;

double Time(const std::function<void()>& f, int rounds = kRounds) { return bench::Time(f, rounds); }

// Expects the fixed layout YYYY-MM-DD HH:MM:SS, as fields are cut by position. Returns days since
// 1899-12-30 with the time as a fraction. For 2024-01-01 00:01:00 the year becomes 2023, era 5,
// yoe 23, doy 306 and doe 8706; 730485 + 8706 - 719468 + 25569 gives 45292, plus 60 / 86400.
double ParseTimestamp(const char* s) {
    // The same work the layer does: civil date to days plus the time.
    int y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0;
    std::from_chars(s, s + 4, y);
    std::from_chars(s + 5, s + 7, m);
    std::from_chars(s + 8, s + 10, d);
    std::from_chars(s + 11, s + 13, hh);
    std::from_chars(s + 14, s + 16, mi);
    std::from_chars(s + 17, s + 19, ss);
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula free of leap cases.
    y -= m <= 2;
    // Integer division truncates towards zero, so negative years are shifted by 399 first to round
    // down.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 25569 + (hh * 3600 + mi * 60 + ss) / 86400.0;
}

// Every scan adds its sum here, and main tests it at the end, so the reads have a visible result.
double Sink = 0;

// Meant for differences: the growth between two calls is what the step in between still holds, as
// freed chunks no longer count.
size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;   // small chunks and mmapped blocks
}

// Runs a and b alternately so that both see the same machine load; returns
// the median milliseconds of each.
std::pair<double, double> TimePair(const std::function<void()>& a, const std::function<void()>& b) {
    // One untimed run of each fills caches first. Both functions therefore run kRounds + 1 = 8
    // times, which the savepoint figure in main has to allow for.
    a();
    b();
    std::vector<double> ta, tb;
    for (int i = 0; i < kRounds; ++i) {
        auto t0 = Clock::now();
        a();
        auto t1 = Clock::now();
        b();
        auto t2 = Clock::now();
        ta.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        tb.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    return {Median(ta), Median(tb)};
}

} // namespace

int main() {
    PGconn* raw = kaldo::test::Connect();
    Exec(raw, "create table bench_scan (codigo numeric, nome varchar(60), valor numeric(15,2), "
              "data timestamp(0), qtd integer)");
    // The count in generate_series must equal kRows, which divides the memory figures and labels
    // the scan.
    Exec(raw, "insert into bench_scan select g, 'Cliente número ' || g, g * 1.25, "
              "timestamp '2024-01-01' + g * interval '1 minute', g % 1000 from generate_series(1, 100000) g");
    Exec(raw, "create table bench_ins (codigo numeric, nome varchar(60), valor numeric(15,2))");
    Exec(raw, "analyze bench_scan");

    PGconn* conn = kaldo::test::Connect();
    TDatabase db;
    db.SetDatabaseName(QStringLiteral("Data_Base"));
    db.SetHandle(conn);

    // ---- scan
    const char* scanSql = "select codigo, nome, valor, data, qtd from bench_scan";
    // Turns each text value into the type the layer would deliver, numbers to double or integer
    // and the name to a QString; leaving them as raw text would flatter libpq.
    auto rawScanRun = [&] {
        PGresult* r = PQexec(raw, scanSql);
        const int n = PQntuples(r);
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            double v;
            const char* s = PQgetvalue(r, i, 0);
            std::from_chars(s, s + PQgetlength(r, i, 0), v);
            sum += v;
            sum += QString::fromUtf8(PQgetvalue(r, i, 1), PQgetlength(r, i, 1)).size();
            s = PQgetvalue(r, i, 2);
            std::from_chars(s, s + PQgetlength(r, i, 2), v);
            sum += v;
            sum += ParseTimestamp(PQgetvalue(r, i, 3));
            long long k = 0;
            s = PQgetvalue(r, i, 4);
            std::from_chars(s, s + PQgetlength(r, i, 4), k);
            sum += static_cast<double>(k);
        }
        PQclear(r);
        Sink += sum;
    };

    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().Add(QString::fromLatin1(scanSql));
    auto ourScanRun = [&] {
        // Closing first makes Open run the query again. The field pointers are fetched once per
        // opening and reused for all rows, unlike the by-name scan below, which looks up five
        // names per row.
        q.Close();
        q.Open();
        TField* codigo = q.FieldByName(QStringLiteral("CODIGO"));
        TField* nome = q.FieldByName(QStringLiteral("NOME"));
        TField* valor = q.FieldByName(QStringLiteral("VALOR"));
        TField* data = q.FieldByName(QStringLiteral("DATA"));
        TField* qtd = q.FieldByName(QStringLiteral("QTD"));
        double sum = 0;
        while (!q.Eof()) {
            sum += codigo->AsFloat() + nome->AsString().size() + valor->AsFloat() + data->AsDateTime() +
                   static_cast<double>(qtd->AsInteger());
            q.Next();
        }
        Sink += sum;
    };
    const auto [rawScan, ourScan] = TimePair(rawScanRun, ourScanRun);
    const double ourScanByName = Time([&] {
        q.Close();
        q.Open();
        double sum = 0;
        while (!q.Eof()) {
            sum += q.FieldByName(QStringLiteral("CODIGO"))->AsFloat() + q.FieldByName(QStringLiteral("NOME"))->AsString().size() +
                   q.FieldByName(QStringLiteral("VALOR"))->AsFloat() + q.FieldByName(QStringLiteral("DATA"))->AsDateTime() +
                   static_cast<double>(q.FieldByName(QStringLiteral("QTD"))->AsInteger());
            q.Next();
        }
        Sink += sum;
    });

    // ---- memory per row
    q.Close();
    // The baseline is taken with q closed; otherwise the rows of the last scan would already be in
    // it.
    size_t before = HeapInUse();
    PGresult* r = PQexec(raw, scanSql);
    const size_t rawBytes = HeapInUse() - before;
    PQclear(r);
    // Taken anew after PQclear, so the raw result does not weigh on the TQuery figure.
    before = HeapInUse();
    q.Open();
    const size_t ourBytes = HeapInUse() - before;
    q.Close();

    // ---- inserts in one transaction
    auto rawInsRun = [&] {
        // Begin and rollback keep the table empty for every run, so later rounds do not insert
        // into a growing table.
        Exec(raw, "begin");
        const char* sql = "insert into bench_ins values ($1, $2, $3)";
        for (int i = 0; i < kInserts; ++i) {
            // The strings must live until PQexecParams returns, as vals holds only pointers into
            // them. For i = 3 they are 3, Nome 3 and 4.500000.
            const std::string a = std::to_string(i), b = "Nome " + a, c = std::to_string(i * 1.5);
            const char* vals[3] = {a.c_str(), b.c_str(), c.c_str()};
            // 1700 is the type number of numeric; 0 leaves the type of the name to the server.
            const Oid types[3] = {1700, 0, 1700};
            PGresult* x = PQexecParams(raw, sql, 3, types, vals, nullptr, nullptr, 0);
            PQclear(x);
        }
        Exec(raw, "rollback");
    };
    TQuery ins;
    ins.SetDatabaseName(QStringLiteral("Data_Base"));
    ins.SQL().Add(QStringLiteral("insert into bench_ins values (:CODIGO, :NOME, :VALOR)"));
    // Read before TimePair, so the difference also covers the untimed first run.
    const long long sp0 = db.SavepointCount();
    auto ourInsRun = [&] {
        db.StartTransaction();
        for (int i = 0; i < kInserts; ++i) {
            ins.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(i);
            ins.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Nome %1").arg(i));
            ins.ParamByName(QStringLiteral("VALOR")).SetAsFloat(i * 1.5);
            ins.ExecSQL();
        }
        db.Rollback();
    };
    const auto [rawIns, ourIns] = TimePair(rawInsRun, ourInsRun);
    const long long savepoints = db.SavepointCount() - sp0;

    std::printf("database layer against raw libpq (median of %d runs)\n", kRounds);
    std::printf("  open + scan %d rows, 5 columns\n", kRows);
    std::printf("    raw libpq             %8.1f ms\n", rawScan);
    std::printf("    TQuery (field ptrs)   %8.1f ms   ratio %.2f (target <= 1.5)\n", ourScan, ourScan / rawScan);
    std::printf("    TQuery (FieldByName)  %8.1f ms   ratio %.2f\n", ourScanByName, ourScanByName / rawScan);
    std::printf("  %d parameterised inserts in one transaction\n", kInserts);
    std::printf("    raw libpq             %8.1f ms\n", rawIns);
    // The savepoints of all 8 runs are divided by kRounds + 1 to give those of one: a total of
    // 8000 prints as 1000.
    std::printf("    TQuery + savepoints   %8.1f ms   ratio %.2f (target <= 2.0), %lld savepoints\n", ourIns,
                ourIns / rawIns, savepoints / (kRounds + 1));
    std::printf("  memory per row of the 100,000-row result\n");
    std::printf("    libpq result          %8.1f bytes\n", static_cast<double>(rawBytes) / kRows);
    std::printf("    TQuery total          %8.1f bytes (%.1f over the result)\n", static_cast<double>(ourBytes) / kRows,
                (static_cast<double>(ourBytes) - static_cast<double>(rawBytes)) / kRows);
    if (Sink < 0) std::printf("%g\n", Sink);   // keeps the work from being optimised away
    // The handle is taken from db before the connection closes, since db itself lives until main
    // returns.
    db.SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
