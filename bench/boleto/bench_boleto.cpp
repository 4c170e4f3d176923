// Barcodes plus digitable lines per second, and slips written as PDF files
// per second, on one core.
#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbTituloSaida.h"
#include "platform/print/PdfMerge.h"
#include "platform/print/ReportOutput.h"
#include "boleto/TgbTitulo.h"
#include "platform/sys/SysUtils.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QGuiApplication>

#include <cstdlib>
#include <vector>

using namespace kaldo;

namespace {

void Preencher(TgbTitulo& t, const char* banco) {
    TgbContaBancaria& c = t.Cedente().ContaBancaria();
    c.Banco().SetCodigo(QString::fromLatin1(banco));
    c.SetCodigoAgencia(QStringLiteral("1234"));
    c.SetDigitoAgencia(QStringLiteral("5"));
    c.SetNumeroConta(QStringLiteral("6789012"));
    c.SetDigitoConta(QStringLiteral("3"));
    t.Cedente().SetCodigoCedente(QStringLiteral("1234567"));
    t.Cedente().SetDigitoCodigoCedente(QStringLiteral("8"));
    t.Cedente().SetCodigoConvenio(QStringLiteral("7654321"));
    t.SetCarteira(QStringLiteral("109"));
    t.SetDataVencimento(vcl::EncodeDate(2026, 5, 10));
    t.SetValorDocumento(vcl::Currency::FromCents(123456));
}

void BarrasELinha(benchmark::State& state, const char* banco) {
    TgbTitulo t;
    Preencher(t, banco);
    long long n = 0;
    for (auto _ : state) {
        // A different our-number each time, as a boleto run numbers its titles.
        t.SetNossoNumero(QString::number(10000000 + (n++ % 80000000)));
        const auto barras = t.CodigoBarra();
        QString linha = barras->LinhaDigitavel();
        benchmark::DoNotOptimize(linha);
    }
    state.SetItemsProcessed(state.iterations());
}

// 1,000 titles of the reference layout, each to its own PDF in the
// temporary folder, as a boleto run writes them.
std::vector<std::unique_ptr<TgbTitulo>> Titulos() {
    std::vector<std::unique_ptr<TgbTitulo>> titulos;
    for (int i = 0; i < 1000; ++i) {
        auto t = std::make_unique<TgbTitulo>();
        Preencher(*t, i % 2 ? "341" : "237");
        t->SetNossoNumero(QString::number(10000000 + i));
        t->SetNumeroDocumento(QString::number(4000 + i));
        t->SetDataDocumento(vcl::EncodeDate(2026, 5, 1));
        t->Cedente().SetNome(QStringLiteral("Indústria Kaldo Ltda"));
        t->Sacado().SetNome(QStringLiteral("José da Conceição"));
        t->Sacado().SetNumeroCPFCGC(QStringLiteral("12345678909"));
        t->Instrucoes() = QStringList{QStringLiteral("Não receber após 30 dias do vencimento")};
        titulos.push_back(std::move(t));
    }
    return titulos;
}

void SlipsEmPDF(benchmark::State& state) {
    const auto titulos = Titulos();
    size_t i = 0;
    QStringList mensagens;
    for (auto _ : state) {
        const QString pdf = titulos[i++ % titulos.size()]->GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagens);
        state.PauseTiming();
        QFile::remove(pdf);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// One file per title as the run writes them: the layout made and filled,
// laid out and written, by Qt's writer (arg 0: the report fonts embedded in
// each file) or by the volume writer (arg 1). Bytes per file in KB.
void SlipsUmArquivoPorTitulo(benchmark::State& state) {
    const auto titulos = Titulos();
    const bool qt = state.range(0) == 0;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("slip.pdf"));
    size_t i = 0;
    for (auto _ : state) {
        auto layout = TgbTituloSaida::Layout(*titulos[i++ % titulos.size()]);
        const vcl::TReportDocument& doc = layout->Prepare();
        if (qt) vcl::WriteReportPdfQt(doc, arquivo);
        else vcl::WriteReportPdf(doc, arquivo);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["KB"] = static_cast<double>(QFileInfo(arquivo).size()) / 1024;
}

// A run's slips in one file, two ways, per slip: painted by one writer (the
// fonts embedded once), and, as the run's "Merge.pdf" is made, each slip's
// own file joined after the files exist (the join alone timed).
void SlipsNumArquivo(benchmark::State& state) {
    const auto titulos = Titulos();
    const bool juntando = state.range(0) == 1;
    constexpr int kSlips = 200;
    QTemporaryDir pasta;
    QStringList arquivos;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<TBoleto>> layouts;
        vcl::TReportDocument doc;
        arquivos.clear();
        for (int i = 0; i < kSlips; ++i) {
            layouts.push_back(TgbTituloSaida::Layout(*titulos[static_cast<size_t>(i)]));
            if (juntando) {
                arquivos << pasta.filePath(QStringLiteral("%1.pdf").arg(i));
                vcl::WriteReportPdf(layouts.back()->Prepare(), arquivos.back());
            }
        }
        state.ResumeTiming();
        if (juntando) {
            vcl::MergePdfFiles(arquivos, pasta.filePath(QStringLiteral("Merge.pdf")));
        } else {
            for (auto& l : layouts)
                for (const auto& page : l->Prepare().Pages) doc.Pages.push_back(page);
            vcl::WriteReportPdf(doc, pasta.filePath(QStringLiteral("Merge.pdf")));
        }
    }
    state.SetItemsProcessed(state.iterations() * kSlips);
    state.counters["KB"] = static_cast<double>(QFileInfo(pasta.filePath(QStringLiteral("Merge.pdf"))).size()) / 1024;
}

// The steps of one slip: layout made and filled, laid out, written.
void SlipEtapas(benchmark::State& state) {
    TgbTitulo t;
    Preencher(t, "341");
    t.SetNossoNumero(QStringLiteral("12345678"));
    const int etapa = static_cast<int>(state.range(0));
    auto layout = TgbTituloSaida::Layout(t);
    layout->Prepare();
    for (auto _ : state) {
        if (etapa == 0) {
            auto l = TgbTituloSaida::Layout(t);
            benchmark::DoNotOptimize(l);
        } else if (etapa == 1) {
            layout->Prepare();
        } else {
            vcl::WriteReportPdf(layout->Document(), QStringLiteral("/tmp/bench_boleto.pdf"));
        }
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(SlipEtapas)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(SlipsEmPDF)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(SlipsUmArquivoPorTitulo)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(SlipsNumArquivo)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BarrasELinha, banco341, "341");
BENCHMARK_CAPTURE(BarrasELinha, banco237, "237");
BENCHMARK_CAPTURE(BarrasELinha, banco104, "104");
BENCHMARK_CAPTURE(BarrasELinha, banco001, "001");

int main(int argc, char** argv) {
    // The slips are drawn without a screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
