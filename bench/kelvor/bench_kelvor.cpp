// The Kelvor form over 200 invoices of 14 items each (company 60001, one load
// list): a job per invoice on its billing type's port, each with the stored
// number, the NCM line and grid, the summary with a fiscal list price above
// the invoiced one, and the own block written back. The wall time and the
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
#include "layouts/outgoing/U_Kelvor.h"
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

void Linhas(PGconn* c) {
    Exec(c, "DELETE FROM kaldo_ven.tipo_faturamento;"
            "INSERT INTO kaldo_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (3, 'BANCADA');");
    bench::NotasEmpresa60001SemTitulos(c);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    WriteSetting(kRDprintDestinos, QStringLiteral("BANCADA"), QStringLiteral("fila:bancada"));
    qsizetype bytes = 0;
    int trabalhos = 0;
    SetPrinterByteSink([&](const TPrinterTarget&, const QByteArray& b, const QString&, int) {
        bytes += b.size();
        ++trabalhos;
    });

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBibliotecaEmpresa60001();
    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_kelvor", falhou);
    const auto [f, n] = bench::MostraNotasFaturadasRomaneio60001();

    std::vector<double> escp;
    long long viagens = 0;
    for (int r = 0; r < kRounds && !falhou; ++r) {
        Exec(conn, "update kaldo_mat.nota_saida set situacao = 'G', nota_saida = sequencial_nota_saida - 60000"
                   " where codigo_empresa = 60001;"
                   "update kaldo_mat.nota_saida_sequencia set sequencia_nota = 1000 where codigo_empresa = 60001");
        LimpaClausulaIn(0);
        for (int k = 1; k <= kNotas; ++k) InsereClausulaIn(0, static_cast<double>(60000 + k));
        bytes = 0;
        trabalhos = 0;
        const long long antes = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        Impressao_Nota_Saida_Kelvor(&F_Nota_Faturada);
        escp.push_back(Ms(t0, Clock::now()));
        viagens = DatabaseRoundTrips() - antes;
    }
    if (falhou) return 1;
    std::printf("Kelvor run over %d invoices of %d items, %d rounds\n", kNotas, kItens, kRounds);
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
