// The Desquallin form over 200 invoices of 14 items and two titles each
// (company 60001, one load list): a job per invoice after its set-up, each
// numbered from the sequence under the lock, the titles renumbered, the
// instalments, the summary and a fiscal list price above the invoiced one, the
// classification pairs, and the guarded write-back. The wall time and the
// database round trips of the run to the printer's ESC/P bytes. Runs headless
// with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "bench/NotasEmpresa60001.h"
#include "bench/NotasFaturadasBench.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Desquallin.h"
#include "platform/print/RDprintForms.h"
#include "platform/ui/Buttons.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

constexpr int kNotas = 200;
constexpr int kItens = 14;
constexpr int kRounds = 3;

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:bancada"));
    qsizetype bytes = 0;
    int trabalhos = 0;
    SetPrinterByteSink([&](const TPrinterTarget&, const QByteArray& b, const QString&, int) {
        bytes += b.size();
        ++trabalhos;
    });

    PGconn* raw = kaldo::test::Connect();
    bench::NotasEmpresa60001(raw);
    PGconn* conn = bench::LigaBibliotecaEmpresa60001();
    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_desquallin", falhou);
    const auto [f, n] = bench::MostraNotasFaturadasRomaneio60001();

    std::vector<double> escp;
    long long viagens = 0;
    for (int r = 0; r < kRounds && !falhou; ++r) {
        Exec(conn, "update kaldo_mat.nota_saida set situacao = 'G', nota_saida = sequencial_nota_saida - 60000"
                   " where codigo_empresa = 60001;"
                   "update kaldo_mat.nota_saida_sequencia set sequencia_nota = 1000 where codigo_empresa = 60001");
        n->controla_formulario = 0;
        LimpaClausulaIn(0);
        for (int k = 1; k <= kNotas; ++k) InsereClausulaIn(0, static_cast<double>(60000 + k));
        // Each invoice's set-up, answered OK.
        for (int k = 1; k <= kNotas; ++k) ui.ExpectModal<TRDprintSetup>([&](TRDprintSetup& s) { ui.robot.Click(s.B_OK); });
        bytes = 0;
        trabalhos = 0;
        const long long antes = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        Impressao_Nota_Saida_Desquallin(&F_Nota_Faturada);
        escp.push_back(Ms(t0, Clock::now()));
        viagens = DatabaseRoundTrips() - antes;
    }
    if (falhou) return 1;
    std::printf("Desquallin run over %d invoices of %d items, %d rounds\n", kNotas, kItens, kRounds);
    std::printf("  to ESC/P: median %.1f ms, %lld round trips (%.1f per invoice), %d jobs, %lld bytes, %zu page(s) in the last job\n",
                bench::Median(escp), viagens, double(viagens) / kNotas, trabalhos, static_cast<long long>(bytes),
                n->RDprint->Trabalho().Paginas.size());
    f->Free();
    SetPrinterByteSink({});
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
