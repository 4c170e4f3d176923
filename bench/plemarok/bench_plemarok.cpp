// The Plemarok and Pelgravon forms over 200 invoices of 14 items each
// (company 60001, one load list): Plemarok a previewed job per invoice with
// the stored number, pages of 11 rows and the own block written back;
// Pelgravon the whole comma list in one job on RDprint2, each invoice marked
// printed. The wall time and the database round trips of each run. Runs
// headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "bench/NotasEmpresa60001.h"
#include "bench/NotasFaturadasBench.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Pelgravon.h"
#include "layouts/outgoing/U_Plemarok.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// The loops and the per-invoice averages use kNotas, but the SQL that fills item_romaneio writes
// 200 as a literal, so the two have to change together. kItens feeds just the printed heading.
constexpr int kNotas = 200;
constexpr int kItens = 14;
constexpr int kRounds = 3;

// Empties tipo_faturamento first, so that row 3 with the port BANCADA is the one billing type
// left. main maps that port name to a destination in the settings file.
void Linhas(PGconn* c) {
    Exec(c, "DELETE FROM kaldo_ven.tipo_faturamento;"
            "INSERT INTO kaldo_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (3, 'BANCADA');");
    bench::NotasEmpresa60001SemTitulos(c);
}

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. This has to come before
    // QApplication, which picks its platform plugin while it is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    // BANCADA and LPT1 get the same destination, so a job for either port name ends in the same
    // queue.
    WriteSetting(kRDprintDestinos, QStringLiteral("BANCADA"), QStringLiteral("fila:bancada"));
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:bancada"));
    qsizetype bytes = 0;
    int trabalhos = 0;
    SetPrinterByteSink([&](const TPrinterTarget&, const QByteArray& b, const QString&, int) {
        bytes += b.size();
        ++trabalhos;
    });

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    // Puts invoice and order 60000 + k on load list 60001: k = 1 gives 60001, k = 200 gives 60200.
    Exec(raw, "INSERT INTO kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, tipo_item)"
              " SELECT 60001, 60000 + k, 60000 + k, 'GE' FROM generate_series(1, 200) k;");
    PGconn* conn = bench::LigaBibliotecaEmpresa60001();
    vcl::test::ScriptedUi ui;
    bool falhou = false;
    // falhou is tested before each round and again after the loop, where a failed run leaves with
    // 1 and prints no figures.
    bench::AnotaFalhas(ui, "bench_plemarok", falhou);
    const auto [f, n] = bench::MostraNotasFaturadasRomaneio60001();

    std::vector<double> previas, umTrabalho;
    long long viagensPrevias = 0, viagensUm = 0;
    int paginasPrevia = 0;
    for (int r = 0; r < kRounds && !falhou; ++r) {
        // Each round starts from the same state: situacao back to 'G' and the stored number back
        // to key less 60000, so invoice 60001 has number 1 and 60200 has 200.
        Exec(conn, "update kaldo_mat.nota_saida set situacao = 'G', nota_saida = sequencial_nota_saida - 60000"
                   " where codigo_empresa = 60001");
        LimpaClausulaIn(0);
        for (int k = 1; k <= kNotas; ++k) InsereClausulaIn(0, static_cast<double>(60000 + k));
        for (int k = 1; k <= kNotas; ++k) {
            // The run is modal, so its answers are queued beforehand in the order they are needed:
            // setup, then preview, for each invoice, 400 dialogs in a round.
            ui.ExpectModal<TRDprintSetup>([&](TRDprintSetup& s) { ui.robot.Click(s.B_OK); });
            ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
                // Read while the preview is open and overwritten by the next one, so the last
                // invoice's page count is what remains.
                paginasPrevia = static_cast<int>(n->RDprint->Trabalho().Paginas.size());
                ui.robot.Click(p.B_Fechar);
            });
        }
        // Counter and clock are read after the reset and the queued dialogs, which keeps both out
        // of the figures.
        long long antes = DatabaseRoundTrips();
        auto t0 = Clock::now();
        Impressao_Nota_Saida_Plemarok(&F_Nota_Faturada);
        previas.push_back(Ms(t0, Clock::now()));
        // Assigned, not summed: the report shows the last round's trips beside a median time over
        // all rounds.
        viagensPrevias = DatabaseRoundTrips() - antes;

        Exec(conn, "update kaldo_mat.nota_saida set situacao = 'G' where codigo_empresa = 60001");
        QStringList lista;
        // Builds "60001,60002,...,60200", the text that goes into clausula_in.
        for (int k = 1; k <= kNotas; ++k) lista << QString::number(60000 + k);
        n->clausula_in = lista.join(u',');
        n->controla_formulario = 0;
        // One setup and no preview, since the whole list goes out as a single job.
        ui.ExpectModal<TRDprintSetup>([&](TRDprintSetup& s) { ui.robot.Click(s.B_OK); });
        // Zeroed here so that the totals printed at the end cover just the last Pelgravon run and
        // nothing sent before it.
        bytes = 0;
        trabalhos = 0;
        antes = DatabaseRoundTrips();
        t0 = Clock::now();
        Impressao_Nota_Saida_Pelgravon(&F_Nota_Faturada);
        umTrabalho.push_back(Ms(t0, Clock::now()));
        viagensUm = DatabaseRoundTrips() - antes;
    }
    if (falhou) return 1;
    std::printf("Plemarok and Pelgravon runs over %d invoices of %d items, %d rounds\n", kNotas, kItens, kRounds);
    std::printf("  Plemarok, a previewed job per invoice: median %.1f ms, %lld round trips (%.1f per invoice),"
                " %d page(s) in the last preview\n",
                bench::Median(previas), viagensPrevias, double(viagensPrevias) / kNotas, paginasPrevia);
    std::printf("  Pelgravon, one job to ESC/P: median %.1f ms, %lld round trips (%.1f per invoice), %d job(s),"
                " %lld bytes, %zu pages\n",
                bench::Median(umTrabalho), viagensUm, double(viagensUm) / kNotas, trabalhos,
                static_cast<long long>(bytes), n->RDprint2->Trabalho().Paginas.size());
    f->Free();
    // The sink refers to bytes and trabalhos, locals of main, so it is replaced before they go out
    // of scope.
    SetPrinterByteSink({});
    // Database1 lets go of its handle before conn is closed, so it is not left holding a finished
    // connection.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
