// Pages per second of a 200-page dot-matrix job shaped like an outgoing note
// (the Zaferu form: 96 lines of 150 columns at 20 cpi and 8 lpi, about 135 texts a
// page in mixed pitches):
// composed and turned into ESC/P bytes, and composed and written to PDF.
// Run: bench_rdprint (offscreen).
#include "platform/print/print.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace vcl;

namespace {

constexpr int kPages = 200;

// Page size, line spacing and default pitch are set before Abrir() starts the job. 96 lines at 8
// per inch make a page 12 inches long.
void Compose(TRDprint& rd) {
    rd.SetTamanhoQteLinhas(96);
    rd.SetTamanhoQteColunas(150);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.Abrir();
    for (int p = 1; p <= kPages; ++p) {
        // Abrir() already gives the first page, so a new one is asked for from p = 2 on; otherwise
        // the job would have a page too many.
        if (p > 1) rd.Novapagina();
        rd.ImpF(2, 110, QString::number(100000 + p), expandido);
        rd.ImpF(6, 3, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17);
        rd.Imp(6, 60, "5.101");
        rd.Imp(9, 3, QString::fromUtf8("Frigorífico Exemplo Comércio de Carnes Ltda"));
        rd.Imp(9, 90, "12.345.678/0001-90");
        rd.Imp(11, 3, QString::fromUtf8("Rua das Acácias, 1234 - Distrito Industrial"));
        rd.Imp(13, 3, QString::fromUtf8("Chapecó"));
        rd.Imp(13, 60, "SC");
        for (int i = 0; i < 25; ++i) {
            const int l = 20 + i;
            rd.Imp(l, 3, QString::number(1000 + i));
            rd.Imp(l, 10, QString::fromUtf8("CORTE BOVINO RESFRIADO EMBALADO A VÁCUO %1").arg(i));
            rd.Imp(l, 70, "KG");
            rd.Imp(l, 80, QStringLiteral("%1,000").arg(10 + i));
            rd.Imp(l, 95, QStringLiteral("%1,50").arg(20 + i));
        }
        rd.Imp(50, 100, "12.345,67");
        rd.ImpF(60, 3, "ABC1234", comp12);
    }
}

void BM_EscP(benchmark::State& state) {
    for (auto _ : state) {
        // A new object in each pass, so composing is part of the time. DoNotOptimize keeps the
        // unused bytes from being optimised away.
        TRDprint rd;
        Compose(rd);
        benchmark::DoNotOptimize(rd.EscP());
    }
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EscP)->Unit(benchmark::kMillisecond);

void BM_Pdf(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        TRDprint rd;
        Compose(rd);
        WriteReportPdf(rd.Documento(), dir.filePath("nota.pdf"));
    }
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * state.iterations(), benchmark::Counter::kIsRate);
}
// Fixed at three passes instead of letting the library choose the number by running time.
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Runs once QApplication exists and before the benchmarks, so loading fonts is not timed.
    LoadReportFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
