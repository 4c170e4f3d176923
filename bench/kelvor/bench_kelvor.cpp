// The Kelvor form over 200 invoices of 14 items each (company 60001, one load
// list): a job per invoice on its billing type's port, each with the stored
// number, the NCM line and grid, the summary with a fiscal list price above
// the invoiced one, and the own block written back. The wall time and the
// database round trips of the run to the printer's ESC/P bytes. Runs headless
// with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchMatricial.h"
#include "bench/NotasEmpresa60001.h"
#include "bench/NotasFaturadasBench.h"
#include "layouts/outgoing/U_Kelvor.h"

#include <QApplication>

using namespace vcl;
using namespace kaldo;
using bench::Exec;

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
    bench::BancadaMatricial b("bench_kelvor", QStringLiteral("BANCADA"), Linhas, &bench::LigaBibliotecaEmpresa60001);
    const auto [f, n] = bench::MostraNotasFaturadasRomaneio60001();

    bench::Medida escp;
    for (int r = 0; r < kRounds && !b.falhou; ++r) {
        Exec(b.conn, "update kaldo_mat.nota_saida set situacao = 'G', nota_saida = sequencial_nota_saida - 60000"
                     " where codigo_empresa = 60001;"
                     "update kaldo_mat.nota_saida_sequencia set sequencia_nota = 1000 where codigo_empresa = 60001");
        bench::Chaves(60000, kNotas);
        b.bytes = 0;
        b.trabalhos = 0;
        bench::Mede(escp, [] { Impressao_Nota_Saida_Kelvor(&F_Nota_Faturada); });
    }
    if (b.falhou) return 1;
    std::printf("Kelvor run over %d invoices of %d items, %d rounds\n", kNotas, kItens, kRounds);
    std::printf("  to ESC/P: median %.1f ms, %lld round trips (%.1f per invoice), %d jobs, %lld bytes, %zu page(s) in the last job\n",
                escp.Mediana(), escp.viagens, double(escp.viagens) / kNotas, b.trabalhos, static_cast<long long>(b.bytes),
                n->RDprint->Trabalho().Paginas.size());
    f->Free();
    return 0;
}
