// Outputs of a prepared report: PDF read back with poppler, page images,
// printing onto a (PDF) printer, and the PDF merge.
#include "platform/print/print.h"
#include "tests/platform/print/ReportTestRows.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vcl;
using kaldo::test::RowsPipeline;

namespace {

// Runs a poppler command and returns its standard output as text. A program that cannot start,
// runs longer than 30 seconds or exits with a non-zero code is recorded as a non-fatal failure
// with its error output. The test then goes on with an empty string, so callers must cope with
// empty text.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString PdfPageText(const QString& file, int page) {
    // The same number as first and last page limits the text to one page, counted from 1. -layout
    // keeps the cells of a row on one line, padded with spaces, and the final "-" sends the text
    // to standard output.
    return RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", file, "-"});
}

int PdfPageCount(const QString& file) {
    const QString info = RunTool("pdfinfo", {file});
    for (const QString& line : info.split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    // No "Pages:" line, as after a failed run, gives -1, which matches no expected count.
    return -1;
}

// A listing: a header on every page, one row per line, "Página n de m" below.
struct Listing {
    // The report is given the address of these rows, so they are declared first: members are
    // destroyed in reverse order and the report goes before its data.
    RowsPipeline rows;
    TReport report;
    // The prefix serves as title, heading and row name, so a test can tell one listing's pages
    // from another's. Rows count from 1, and the value is the number times 1000.5: row 1 holds
    // 1000.5 and row 70 holds 70035.
    explicit Listing(int count, const QString& prefix = "Item") {
        std::vector<QVariantMap> data;
        for (int i = 1; i <= count; ++i)
            data.push_back({{"CODIGO", i}, {"NOME", QStringLiteral("%1 %2").arg(prefix).arg(i)}, {"VALOR", i * 1000.5}});
        rows.SetRows(data);
        report.SetPipeline(&rows);
        // Measures are millimetres. A4 less these margins leaves 190 x 277; header (14) and footer
        // (8) take 22 of the height, and the remaining 255 holds 42 rows of 6. So 40 rows fit one
        // page, 70 need two and 120 need three. Changing a band height or margin moves the page
        // counts the tests expect.
        report.SetMargins(10, 10, 10, 10);
        report.SetTitle(prefix);
        auto* header = new TReportBand(&report, TBandKind::PageHeader);
        header->SetHeight(14);
        auto* title = new TReportLabel(header);
        title->SetBounds(0, 0, 190, 8);
        title->SetCaption(QStringLiteral("Relação de %1").arg(prefix));
        title->Font().Size = 14;
        title->Font().Bold = true;
        auto* line = new TReportShape(header);
        line->SetShape(TShapeKind::HorLine);
        line->SetBounds(0, 10, 190, 2);
        auto* detail = new TReportBand(&report, TBandKind::Detail);
        detail->SetHeight(6);
        auto* code = new TReportDBText(detail);
        code->SetBounds(0, 0, 20, 5);
        code->SetDataField("CODIGO");
        code->SetAlignment(TTextAlign::Right);
        auto* name = new TReportDBText(detail);
        name->SetBounds(25, 0, 100, 5);
        name->SetDataField("NOME");
        auto* value = new TReportDBText(detail);
        value->SetBounds(130, 0, 60, 5);
        value->SetDataField("VALOR");
        // The mask is written with a comma for groups and a point for decimals, but the output is
        // Brazilian: 1000.5 comes out as "1.000,50".
        value->SetDisplayFormat("#,0.00");
        value->SetAlignment(TTextAlign::Right);
        auto* footer = new TReportBand(&report, TBandKind::PageFooter);
        footer->SetHeight(8);
        auto* page = new TReportSystemData(footer);
        page->SetBounds(150, 2, 20, 5);
        page->SetData(TSystemDataKind::PageNumber);
        page->SetText("Página ");
        auto* count2 = new TReportSystemData(footer);
        count2->SetBounds(170, 2, 20, 5);
        // The total is known only once the last row has been laid out, yet it is printed in the
        // footer of earlier pages as well.
        count2->SetData(TSystemDataKind::PageCount);
        count2->SetText("de ");
    }
};

} // namespace

TEST(ReportOutput, TwoPageReportWrittenToPdfReadsBackWithItsTextsOnTheRightPages) {
    QTemporaryDir dir;
    Listing listing(70);
    const QString pdf = dir.filePath("relacao.pdf");
    listing.report.ExportToPdf(pdf);
    // Fatal on purpose: the checks below read page 2 and mean nothing without it.
    ASSERT_EQ(listing.report.PageCount(), 2);
    ASSERT_EQ(PdfPageCount(pdf), 2);
    const QString p1 = PdfPageText(pdf, 1);
    const QString p2 = PdfPageText(pdf, 2);
    EXPECT_TRUE(p1.contains("Relação de Item")) << p1.toStdString();
    // The trailing space keeps "Item 10" to "Item 19" from passing for row 1. It is there because
    // the layout pads the name up to the value column.
    EXPECT_TRUE(p1.contains("Item 1 ")) << p1.toStdString();
    EXPECT_TRUE(p1.contains("1.000,50"));
    EXPECT_TRUE(p1.contains("Página 1"));
    EXPECT_FALSE(p1.contains("Item 70"));
    EXPECT_TRUE(p2.contains("Relação de Item"));
    EXPECT_TRUE(p2.contains("Item 70"));
    EXPECT_TRUE(p2.contains("70.035,00"));
    EXPECT_TRUE(p2.contains("Página 2"));
    EXPECT_TRUE(p2.contains("de 2"));
    // The last row of page 1 is not repeated on page 2.
    const QStringList page1Rows = [&] {
        // The rows of page 1 come from the prepared document, not from the PDF, so the check does
        // not hard-code where the page breaks. The heading is left out because it starts with
        // "Relação".
        QStringList out;
        for (const TDisplayItem& it : listing.report.Document().Page(1).Items)
            if (it.Text.startsWith("Item ")) out << it.Text;
        return out;
    }();
    EXPECT_FALSE(p2.contains(page1Rows.last() + " "));
    // Every page is A4 portrait (595 x 842 points, as Qt rounds them).
    const QString info = RunTool("pdfinfo", {"-f", "1", "-l", "2", pdf});
    EXPECT_TRUE(info.contains("size:  595 x 842 pts (A4)")) << info.toStdString();
}

TEST(ReportOutput, LandscapePagesKeepTheirOrientationInThePdf) {
    QTemporaryDir dir;
    Listing listing(3);
    // Set before the export, which lays the pages out. The bands keep their portrait widths; only
    // the page is turned.
    listing.report.SetOrientation(TPageOrientation::Landscape);
    const QString pdf = dir.filePath("paisagem.pdf");
    listing.report.ExportToPdf(pdf);
    const QString info = RunTool("pdfinfo", {pdf});
    // Without a page range pdfinfo prints one "Page size:" line with wider padding than its
    // per-page lines, so the spaces in this text matter.
    EXPECT_TRUE(info.contains("size:       842 x 595 pts (A4)")) << info.toStdString();
}

TEST(ReportOutput, PdfToAnUnwritablePlaceRaises) {
    Listing listing(2);
    // The folder does not exist, so the file cannot be created, and the caller must learn of it by
    // an exception.
    EXPECT_THROW(listing.report.ExportToPdf("/nonexistent-folder/x.pdf"), EInOutError);
}

TEST(ReportOutput, ALogoRepeatedOnEveryPageIsStoredOnceInThePdf) {
    QTemporaryDir dir;
    Listing listing(120);
    QImage logo(64, 16, QImage::Format_RGB32);
    logo.fill(QColor(20, 60, 160));
    const QString logoFile = dir.filePath("logo.png");
    ASSERT_TRUE(logo.save(logoFile));
    // Listing makes exactly one page header. An image added to that band is drawn again on each
    // page, which is the case under test.
    auto* header = listing.report.BandsOf(TBandKind::PageHeader).front();
    auto* image = new TReportImage(header);
    image->SetBounds(150, 0, 40, 10);
    // The picture is 64 x 16 and its box 40 x 10, both 4 to 1, so stretching does not distort it.
    image->SetStretch(true);
    ASSERT_TRUE(image->LoadFromFile(logoFile));
    // A missing file is reported by the return value, not by an exception.
    EXPECT_FALSE(TReportImage(nullptr).LoadFromFile(dir.filePath("missing.png")));
    const QString pdf = dir.filePath("logo.pdf");
    listing.report.ExportToPdf(pdf);
    ASSERT_GE(listing.report.PageCount(), 3);
    // Empty parts are dropped because the output ends in a line break, which would otherwise add
    // one to the line count below.
    const QStringList list = RunTool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    // Two heading lines, then one line per image drawn: the same object each time.
    ASSERT_EQ(list.size() - 2, listing.report.PageCount());
    QSet<QString> objects;
    // Once runs of spaces are collapsed, fields 10 and 11 (counted from 0) are the object number
    // and generation. Equal pairs on all lines mean that the pages share one stored image.
    for (int i = 2; i < list.size(); ++i) objects << list[i].simplified().section(' ', 10, 11);
    EXPECT_EQ(objects.size(), 1) << list.join('\n').toStdString();
}

TEST(ReportOutput, PageImagesHaveThePaperSizeAtTheirResolution) {
    auto r = std::make_unique<TReport>();
    // With no margins, band positions equal paper positions, so the pixel checks below can convert
    // millimetres directly.
    r->SetMargins(0, 0, 0, 0);
    auto* band = new TReportBand(r.get(), TBandKind::Detail);
    band->SetHeight(50);
    auto* box = new TReportShape(band);
    box->SetBounds(20, 20, 50, 10);
    box->SetBrushColor(Qt::black);
    auto* text = new TReportLabel(band);
    text->SetBounds(100, 20, 80, 10);
    text->SetCaption("Kaldo");
    text->Font().Size = 20;

    const struct {
        double dpi;
        QSize size;
    } cases[] = {{96, {794, 1123}}, {200, {1654, 2339}}};
    // The sizes are A4 in pixels, rounded: 210 / 25.4 * 96 = 793.7 gives 794, and 297 / 25.4 * 200
    // = 2338.6 gives 2339.
    for (const auto& c : cases) {
        const QImage img = r->PageImage(1, c.dpi);
        EXPECT_EQ(img.size(), c.size);
        // Pixels per millimetre, about 3.78 at 96 dpi. The box spans 20 to 70 across and 20 to 30
        // down, so (45, 25) is its centre, pixel (170, 94) at 96 dpi.
        const double k = c.dpi / 25.4;
        EXPECT_EQ(img.pixelColor(qRound(45 * k), qRound(25 * k)), QColor(Qt::black));   // inside the box
        EXPECT_EQ(img.pixelColor(qRound(45 * k), qRound(40 * k)), QColor(Qt::white));   // below it
        // The label left ink in its box and none far right of it.
        int ink = 0;
        // Counts pixels that are not pure white, so the check does not depend on the font or its
        // smoothing.
        for (int x = qRound(100 * k); x < qRound(180 * k); ++x)
            for (int y = qRound(20 * k); y < qRound(30 * k); ++y) ink += img.pixelColor(x, y) != Qt::white;
        EXPECT_GT(ink, 0);
    }
    const QImage mono = r->PageImage(1, 96, true);
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    EXPECT_EQ(mono.size(), QSize(794, 1123));
    // A mono image stores indexes, and its colour table says which one is black. The expected
    // index is therefore looked up, not assumed.
    EXPECT_EQ(mono.pixelIndex(qRound(45 * 96 / 25.4), qRound(25 * 96 / 25.4)),
              mono.color(0) == qRgb(0, 0, 0) ? 0 : 1);
    // The report has a single page, and asking for one past the end raises instead of giving an
    // empty image.
    EXPECT_THROW(r->PageImage(2), EListError);
}

TEST(ReportOutput, PrintingGoesToThePrinterAndFiresThePrintedHook) {
    QTemporaryDir dir;
    Listing listing(40, "Impresso");
    int printed = 0;
    listing.report.OnPrinted = [&](TReport*) { ++printed; };
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = dir.filePath("impressora.pdf");
    printer.setOutputFileName(out);
    // The file is read back while the printer object still exists, so PrintTo must have finished
    // the document when it returns.
    listing.report.PrintTo(printer);
    EXPECT_EQ(printed, 1);
    ASSERT_EQ(PdfPageCount(out), 1);
    EXPECT_TRUE(PdfPageText(out, 1).contains("Impresso 40"));
}

TEST(ReportOutput, ThreePdfsMergeInListOrder) {
    QTemporaryDir dir;
    const struct {
        const char* file;
        const char* prefix;
        int rows;
    } parts[] = {{"a.pdf", "Primeiro", 5}, {"b.pdf", "Segundo", 70}, {"c.pdf", "Terceiro", 5}};
    QStringList files;
    for (const auto& p : parts) {
        Listing l(p.rows, p.prefix);
        files << dir.filePath(p.file);
        l.report.ExportToPdf(files.last());
    }
    // Listed out of name order: the list decides.
    const QStringList order{files[2], files[0], files[1]};
    const QString merged = dir.filePath("juntos.pdf");
    MergePdfFiles(order, merged);
    // The parts have 1, 2 and 1 pages. In list order the third file gives page 1, the first page 2
    // and the second pages 3 and 4.
    ASSERT_EQ(PdfPageCount(merged), 4);
    EXPECT_TRUE(PdfPageText(merged, 1).contains("Terceiro 1"));
    EXPECT_TRUE(PdfPageText(merged, 2).contains("Primeiro 1"));
    EXPECT_TRUE(PdfPageText(merged, 3).contains("Segundo 1"));
    EXPECT_TRUE(PdfPageText(merged, 4).contains("Segundo 70"));

    // The output may be one of the inputs.
    MergePdfFiles({files[0], files[0]}, files[0]);
    // The one-page file is merged with itself and over itself, giving 2 pages. This works only if
    // the inputs are read before the output is replaced.
    EXPECT_EQ(PdfPageCount(files[0]), 2);
}

TEST(ReportOutput, MergeErrorsRaiseAndLeaveTheOutputAlone) {
    QTemporaryDir dir;
    Listing l(2);
    const QString good = dir.filePath("bom.pdf");
    l.report.ExportToPdf(good);
    const QString notPdf = dir.filePath("texto.pdf");
    {
        // The inner block closes the file, so its bytes are on disk before the merge reads it.
        QFile f(notPdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto não é um PDF");
    }
    const QString out = dir.filePath("saida.pdf");
    {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    // No input at all, a missing file, and a file that is a PDF only by name. The last two come
    // after a good file, so the error arises when part of the merge could already be done.
    const QStringList bad[] = {{}, {good, dir.filePath("falta.pdf")}, {good, notPdf}};
    for (const QStringList& inputs : bad) {
        EXPECT_THROW(MergePdfFiles(inputs, out), EPdfMergeError) << inputs.join(',').toStdString();
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The earlier content must survive each failed merge, so the output may not be opened for
        // writing until the inputs have proved readable.
        EXPECT_EQ(f.readAll(), "anterior");
    }
    // Failed merges must not leave working files beside the output. Names starting with a dot
    // count as hidden, so without the Hidden filter the list would be empty whatever was left.
    EXPECT_EQ(QDir(dir.path()).entryList({".merge-*"}, QDir::Files | QDir::Hidden).size(), 0);
    EXPECT_THROW(MergePdfFiles({good}, "/nonexistent-folder/saida.pdf"), EPdfMergeError);
}
