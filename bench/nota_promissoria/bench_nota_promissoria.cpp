// The promissory note report on 200 notes of 200 conversions (three origin
// titles each): the report opened over list 0 and written to PDF. Median
// wall time of the export, pages per second, and the round trips of one
// export (the note list and one origin list per note). Runs headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// Must agree with the 200 written in the SQL of Linhas and in the filling of list 0; the closing
// check compares the report's record count with it.
constexpr int kNotas = 200;
constexpr int kRounds = 3;

// Notes 760001 to 760200, origin titles 770001 to 770600, conversions 760001 to 760200.
void Linhas(PGconn* c) {
    // Each conversion has one destination title, with its own number, and three origin titles
    // through (g + 2) / 3: g = 1 to 3 give 760001, g = 4 gives 760002 and g = 600 gives 760200.
    // The receipts use the same formula and the same amount, 400 + g, as the origin titles they
    // settle. ON CONFLICT lets the run go on when the database already has currency index 1. The
    // closing ANALYZE gives the planner figures for the new rows.
    Exec(c, "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7600);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice, cidade, uf, cgc)"
            " VALUES (7600, 'Bancada das Promissórias Ltda.', 1, 'Chapecó', 'SC', '12.345.678/0001-90');"
            "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
            " (7600, 'DM', 'Duplicata'), (7601, 'NPR', 'Nota Promissória');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf)"
            " VALUES (7601, 'Armazém da Bancada', '98.765.432/0001-10', '254123', 'Rua das Palmeiras', '12', 'Centro', 'Xanxerê', 'SC');"
            "INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (76, 'Conversão', 'V', 1);"
            "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,"
            " sequencial_especie_titulo, codigo_cliente, valor, origem, codigo_indice, data_emissao, data_vencimento)"
            " SELECT 760000 + g, 'NP' || g, 7600, 7600, 7601, 7601, 1234.56 + g, 'D', 1, date_trunc('day', LOCALTIMESTAMP(0)),"
            " date_trunc('day', LOCALTIMESTAMP(0)) + g * interval '1 day' FROM generate_series(1, 200) g;"
            "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,"
            " sequencial_especie_titulo, codigo_cliente, valor, origem, codigo_indice, data_emissao, data_vencimento)"
            " SELECT 770000 + g, 'DM' || g, 7600, 7600, 7600, 7601, 400 + g, 'D', 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '30 days',"
            " date_trunc('day', LOCALTIMESTAMP(0)) FROM generate_series(1, 600) g;"
            "INSERT INTO kaldo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)"
            " SELECT 760000 + g, date_trunc('day', LOCALTIMESTAMP(0)), 7601 FROM generate_series(1, 200) g;"
            "INSERT INTO kaldo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_destino)"
            " SELECT 760000 + g, 760000 + g, 760000 + g FROM generate_series(1, 200) g;"
            "INSERT INTO kaldo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem)"
            " SELECT 770000 + g, 760000 + (g + 2) / 3, 770000 + g FROM generate_series(1, 600) g;"
            "INSERT INTO kaldo_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, valor_liquido,"
            " sequencial_conversao) SELECT 770000 + g, 76, date_trunc('day', LOCALTIMESTAMP(0)), 400 + g, 400 + g,"
            " 760000 + (g + 2) / 3 FROM generate_series(1, 600) g;"
            "ANALYZE");
}

} // namespace

// Two connections are at work: raw only inserts the shared rows, while conn is the library's,
// whose session holds the company and list 0 that the report reads.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    // Runs before the library is connected and the list filled, since the list names the titles
    // 760001 to 760200 inserted here.
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    // List 0 is the session's: filled on the library's connection.
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(7600);"
               "INSERT INTO kaldo.clausula_in (chave, numero) SELECT 0, 760000 + g FROM generate_series(1, 200) g");

    QTemporaryDir pasta;
    // Every round writes to this same path, so the size checked at the end is that of the last
    // export.
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("notas.pdf"));
    std::vector<double> tempos;
    long long viagens = 0;
    int paginas = 0;
    int notas = 0;
    for (int i = 0; i < kRounds; ++i) {
        // A new report for each round, so that none starts with a query already open. It is built
        // before the clock starts and destroyed after the figures are taken, which leaves both
        // steps out of the time.
        TF_RRelatorioNotaPromissoria r(nullptr);
        const long long antes = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        // Opening the note list is part of the measured time and round trips, together with the
        // export.
        r.Q_Relatorio->Open();
        r.ExportToPdf(arquivo);
        tempos.push_back(Ms(t0, Clock::now()));
        // Round trips, pages and notes are overwritten in each round, so the last one is printed.
        // The pages are read here because the document goes away with the report at the end of the
        // round.
        viagens = DatabaseRoundTrips() - antes;
        paginas = r.Document().PageCount();
        notas = r.Q_Relatorio->RecordCount();
    }
    const qint64 bytes = QFileInfo(arquivo).size();
    // Each note needs at least one page, so fewer pages than notes means an incomplete export;
    // more are accepted, as a note may run on to another page.
    if (notas != kNotas || paginas < kNotas || bytes <= 0) {
        std::fprintf(stderr, "bench_nota_promissoria: %d notes, %d pages, %lld bytes\n", notas, paginas,
                     static_cast<long long>(bytes));
        return 1;
    }
    const double ms = bench::Median(tempos);
    std::printf("promissory notes to PDF: %d notes with 3 origin titles each, %d rounds\n", kNotas, kRounds);
    // 200 pages in a median of 400 ms print as 500.0 pages per second. The size is divided as an
    // integer, so 2047 bytes show as 1 KiB.
    std::printf("  export: median %.1f ms, %d pages, %.1f pages per second, %lld round trips, %lld KiB\n", ms, paginas,
                paginas * 1000.0 / ms, viagens, static_cast<long long>(bytes / 1024));
    // Takes the connection away from the library's database object before it is closed, so that
    // the object does not keep a pointer to a finished connection.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
