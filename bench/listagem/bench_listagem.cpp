// Pages per second of a grid listing of 5,000 rows: TF_Listagem built from a
// grid of four columns over a memory table, laid out, and laid out and
// written to PDF. Run: bench_listagem (offscreen; the bundled Liberation fonts
// make the figures compare across machines of the same speed).
#include "forms/base/U_Listagem.h"
#include "platform/db/MemTable.h"
#include "platform/print/print.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace vcl;
using namespace kaldo;

namespace {

constexpr int kRows = 5000;

// The source grid for both benchmarks. The form is declared first because the members below take
// it as owner while they are initialised, and members are initialised in order of declaration.
struct Grade {
    TForm* tela = CreateForm<TForm>(Application);
    TMemTable* dados = new TMemTable(tela);
    TDataSource* fonte = new TDataSource(tela);
    TDBGrid* grade = new TDBGrid(tela);
    Grade() {
        // The field definitions have to be complete before CreateDataSet builds the table from
        // them. Their order also matters: AppendRecord fills the fields by position.
        dados->FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
        dados->FieldDefs().Add(QStringLiteral("NOME"), ftString, 60);
        dados->FieldDefs().Add(QStringLiteral("CADASTRO"), ftDateTime);
        dados->FieldDefs().Add(QStringLiteral("LIMITE"), ftFloat);
        dados->CreateDataSet();
        // Row 1 is dated 2 January 2024 with a limit of 1530.25. The day offset is i modulo 365,
        // so row 365 falls back to 1 January and the dates repeat from there, while names and
        // limits stay distinct.
        for (int i = 1; i <= kRows; ++i)
            dados->AppendRecord({i, QStringLiteral("Cliente %1 Comércio de Alimentos Ltda").arg(i),
                                 QDateTime(QDate(2024, 1, 1).addDays(i % 365), QTime(0, 0)), i * 1530.25});
        fonte->SetDataSet(dados);
        grade->SetParent(tela);
        grade->SetDataSource(fonte);
        // The names link each column to a field defined above, and the captions go through
        // fromUtf8 because they hold accented letters. The widths add up to 610.
        const struct {
            const char* campo;
            const char* titulo;
            int largura;
        } colunas[] = {{"CODIGO", "Código", 60}, {"NOME", "Nome", 330}, {"CADASTRO", "Cadastro", 110},
                       {"LIMITE", "Limite", 110}};
        for (const auto& c : colunas) {
            TColumn* col = grade->Columns()->Add();
            col->SetFieldName(QString::fromUtf8(c.campo));
            col->Title()->SetCaption(QString::fromUtf8(c.titulo));
            col->SetWidth(c.largura);
        }
    }
    // Freeing the form is enough: as owner it frees the table, the data source and the grid with
    // it.
    ~Grade() { tela->Free(); }
};

// Grid and report are built once, outside the timed loop, so only the layout is measured.
void BM_Listagem5000Layout(benchmark::State& state) {
    Grade g;
    TF_Listagem listagem(nullptr);
    listagem.CriaRelatorio(g.grade);
    listagem.QRLabel1->SetCaption(QStringLiteral("Listagem Clientes"));
    int pages = 0;
    // Sums the pages over all iterations, as the rate counter divides that total by the measured
    // time. Three iterations of 100 pages count as 300, while the plain "pages" counter stays at
    // 100.
    for (auto _ : state) pages += listagem.Prepare().PageCount();
    state.counters["pages"] = listagem.PageCount();
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Listagem5000Layout)->Unit(benchmark::kMillisecond);

void BM_Listagem5000ToPdf(benchmark::State& state) {
    Grade g;
    TF_Listagem listagem(nullptr);
    listagem.CriaRelatorio(g.grade);
    listagem.QRLabel1->SetCaption(QStringLiteral("Listagem Clientes"));
    // The directory is removed with its contents when this object goes out of scope, so the file
    // size must be read before the function ends.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("listagem.pdf"));
    // Laid out and written: by Qt's writer (arg 0, today's fallback) or as
    // ExportToPdf writes it (arg 1, the volume writer).
    const bool qt = state.range(0) == 0;
    int pages = 0;
    for (auto _ : state) {
        // The Qt writer takes a finished layout, so Prepare is called for it here; ExportToPdf is
        // called on the report itself. Both branches thus time layout and writing together.
        if (qt) WriteReportPdfQt(listagem.Prepare(), file);
        else listagem.ExportToPdf(file);
        pages += listagem.PageCount();
    }
    state.counters["pages"] = listagem.PageCount();
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
    // Each iteration writes to the same path, so this is the size of one PDF, the last one, and
    // not a sum.
    state.counters["KB"] = static_cast<double>(QFileInfo(file).size()) / 1024;
}
BENCHMARK(BM_Listagem5000ToPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Has to come before the benchmarks run, since the page breaks and so the page counts depend
    // on the fonts. It follows QApplication because Qt's font database needs the application
    // object.
    LoadReportFonts();
    // Takes the library's own flags, such as --benchmark_filter, out of argv, so a single
    // benchmark can be run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
