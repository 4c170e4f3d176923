// Pages per second of a 200-page listing: laid out, and laid out and written
// to PDF. Run: bench_print (offscreen; the fonts are the bundled Liberation
// ones, so the figures compare across machines of the same speed).
#include "platform/print/print.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

using namespace vcl;

namespace {

// A data source without storage: it keeps just a position and computes the values of a record from
// it, so the benchmark measures the report and not a database. eof_ starts true, so there is no
// current record until First() is called.
class RowsPipeline : public TReportPipeline {
public:
    explicit RowsPipeline(int n) : n_(n) {}
    // With n_ = 0 the source is at its end at once.
    void First() override { pos_ = 0; eof_ = n_ == 0; }
    // On the last record the position stays and eof_ is set, so pos_ does not run past n_ - 1.
    // With three records the third Next() leaves pos_ at 2 and Value() still answers for that
    // record.
    void Next() override {
        if (pos_ + 1 < n_) ++pos_;
        else eof_ = true;
    }
    void Prior() override { eof_ = false; if (pos_ > 0) --pos_; }
    bool Eof() const override { return eof_; }
    // Field names are compared exactly, and a name not listed gets the customer text. Record 0
    // gives 1, 123.45 and 1 January 2024; the dates start over after 365 records.
    Variant Value(const QString& field) const override {
        if (field == QLatin1String("CODIGO")) return pos_ + 1;
        if (field == QLatin1String("VALOR")) return (pos_ + 1) * 123.45;
        if (field == QLatin1String("DATA")) return QDateTime(QDate(2024, 1, 1).addDays(pos_ % 365), QTime(0, 0));
        return QStringLiteral("Cliente %1 de um nome comprido").arg(pos_ + 1);
    }

private:
    int n_;
    int pos_ = 0;
    bool eof_ = true;
};

// A4, header, column header, one 6 mm row per record, page n of m.
struct Listing {
    static constexpr int kRowsPerPage = 40;
    // 200 * 40 = 8000 records. Declared before r, so it is destroyed after the report that points
    // to it.
    RowsPipeline rows{200 * kRowsPerPage};
    TReport r;
    Listing() {
        r.SetPipeline(&rows);
        r.SetMargins(10, 10, 10, 10);
        // Bands are created with r as owner and controls with their band, which is why nothing
        // here deletes them.
        auto* header = new TReportBand(&r, TBandKind::PageHeader);
        header->SetHeight(14);
        auto* title = new TReportLabel(header);
        title->SetBounds(0, 0, 190, 8);
        title->SetCaption("Relação de Clientes");
        title->Font().Size = 14;
        title->Font().Bold = true;
        auto* line = new TReportShape(header);
        line->SetShape(TShapeKind::HorLine);
        line->SetBounds(0, 10, 190, 2);
        auto* cols = new TReportBand(&r, TBandKind::ColumnHeader);
        // 255 mm of body (297 less margins, header, footer): 40 rows after this band.
        cols->SetHeight(255 - 6.0 * kRowsPerPage);
        cols->SetColor(QColor(192, 192, 192));
        const char* captions[] = {"Código", "Nome", "Data", "Valor"};
        // The four arrays run in parallel, one index per column. The last column ends at 140 + 50
        // = 190 mm, the A4 width less both margins.
        const double lefts[] = {0, 25, 110, 140};
        const double widths[] = {20, 80, 25, 50};
        const char* fields[] = {"CODIGO", "NOME", "DATA", "VALOR"};
        auto* detail = new TReportBand(&r, TBandKind::Detail);
        detail->SetHeight(6);
        for (int i = 0; i < 4; ++i) {
            auto* c = new TReportLabel(cols);
            c->SetBounds(lefts[i], 1, widths[i], 5);
            c->SetCaption(QString::fromUtf8(captions[i]));
            c->Font().Bold = true;
            auto* f = new TReportDBText(detail);
            f->SetBounds(lefts[i], 0.5, widths[i], 5);
            f->SetDataField(fields[i]);
            // Formats and alignment go by index: 2 is the date, 3 the amount, and 0 and 3 are set
            // to the right, caption excepted.
            if (i == 2) f->SetDisplayFormat("dd/mm/yyyy");
            if (i == 3) f->SetDisplayFormat("#,0.00");
            if (i == 0 || i == 3) f->SetAlignment(TTextAlign::Right);
        }
        auto* footer = new TReportBand(&r, TBandKind::PageFooter);
        footer->SetHeight(8);
        auto* page = new TReportSystemData(footer);
        page->SetBounds(140, 2, 25, 5);
        page->SetData(TSystemDataKind::PageNumber);
        page->SetText("Página ");
        auto* count = new TReportSystemData(footer);
        // Starts at 165 mm, where the page number's box ends, so the two read as one text.
        count->SetBounds(165, 2, 25, 5);
        count->SetData(TSystemDataKind::PageCount);
        count->SetText("de ");
    }
};

// The listing is built before the loop, so just Prepare() is timed. The check afterwards rejects a
// layout that no longer gives 200 pages, whose rate could not be compared.
void BM_ListingLayout(benchmark::State& state) {
    Listing l;
    int pages = 0;
    for (auto _ : state) pages += l.r.Prepare().PageCount();
    if (l.r.PageCount() != 200) state.SkipWithError("the listing is not 200 pages");
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListingLayout)->Unit(benchmark::kMillisecond);

void BM_ListingToPdf(benchmark::State& state) {
    Listing l;
    QTemporaryDir dir;
    const QString file = dir.filePath("listagem.pdf");
    int pages = 0;
    for (auto _ : state) {
        // Writes to the same path in each pass, so one file remains, and it goes with dir.
        l.r.ExportToPdf(file);
        pages += l.r.PageCount();
    }
    if (l.r.PageCount() != 200) state.SkipWithError("the listing is not 200 pages");
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListingToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Takes the benchmark's own flags out of argv, after QApplication has taken Qt's.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
