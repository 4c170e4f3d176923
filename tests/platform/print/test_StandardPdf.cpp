// The volume PDF writer against Qt's writer on the same display list:
// a listing of several pages and a page with every kind of item read back
// with the same text, rendered within anti-aliasing of each other, nothing
// embedded, and sound for qpdf; texts it cannot show go
// through Qt's writer.
#include "platform/print/print.h"
#include "tests/platform/print/ReportTestRows.h"
#include "tests/support/PdfSameness.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vcl;
using namespace kaldo::test;

namespace {

// Fills in what layout normally leaves in a text item: the wrapped lines, their paragraph ends and
// the font metrics. They are computed once, so changing Text, Font or the width afterwards does
// not update Lines.
TDisplayItem Texto(const QRectF& r, const QString& t, const TReportFont& f, TTextAlign a = TTextAlign::Left) {
    TDisplayItem it;
    it.Kind = TDisplayKind::Text;
    it.Rect = r;
    it.Text = t;
    it.Font = f;
    it.Alignment = a;
    std::vector<bool> ends;
    it.Lines = WrapReportText(t, f, r.width(), true, &ends);
    it.ParagraphEnds = ends;
    const TTextMetrics m = ReportFontMetrics(f);
    it.LineHeight = m.LineHeight;
    it.Ascent = m.Ascent;
    return it;
}

TReportFont Fonte(const char* nome, double tamanho, bool negrito = false, bool italico = false) {
    TReportFont f;
    f.Name = QString::fromLatin1(nome);
    f.Size = tamanho;
    f.Bold = negrito;
    f.Italic = italico;
    return f;
}

// One A4 page with every item kind the display list has.
TReportDocument TodosOsItens() {
    TReportDocument doc;
    doc.Title = QStringLiteral("Conferência");
    TDisplayPage p;
    p.Number = 1;
    // A4 in millimetres; the rectangles below use the same unit.
    p.Size = QSizeF(210, 297);
    // The long dash lies outside Latin-1, yet the standard writer has to serve it: a later test
    // asserts that this whole page is accepted.
    p.Items.push_back(Texto({10, 10, 190, 8}, QStringLiteral("Relação de Títulos — Conferência"), Fonte("Arial", 14, true)));
    p.Items.push_back(Texto({10, 20, 60, 5}, QStringLiteral("Vencimento 10/05/2024"), Fonte("Arial", 9)));
    p.Items.push_back(Texto({130, 20, 70, 5}, QStringLiteral("R$ 1.234,56"), Fonte("Arial", 9, true), TTextAlign::Right));
    p.Items.push_back(Texto({70, 27, 70, 5}, QStringLiteral("Ação Ágil Çedilha Ñ"), Fonte("Times New Roman", 10, false, true),
                            TTextAlign::Center));
    // The third family on the page. With Arial regular, Arial bold and Times italic this makes
    // four faces, a number the join test checks, so a new face here changes it.
    p.Items.push_back(Texto({10, 34, 90, 5}, QStringLiteral("0123456789 Courier"), Fonte("Courier New", 10)));
    TDisplayItem justificado =
        Texto({10, 42, 80, 30},
              QStringLiteral("Não receber após 30 dias do vencimento. Após o vencimento cobrar multa de 2% e juros "
                             "de mora de R$ 0,41 ao dia, até a data do efetivo pagamento."),
              Fonte("Arial", 8));
    // Set after wrapping, which is fine because the line breaks depend only on text, font and
    // width.
    justificado.Alignment = TTextAlign::Justify;
    p.Items.push_back(justificado);
    TReportFont sublinhada = Fonte("Arial", 10);
    sublinhada.Underline = true;
    p.Items.push_back(Texto({110, 42, 60, 6}, QStringLiteral("Sublinhado"), sublinhada));
    TReportFont riscada = Fonte("Arial", 10);
    riscada.StrikeOut = true;
    riscada.Color = QColor(200, 0, 0);
    p.Items.push_back(Texto({110, 50, 60, 6}, QStringLiteral("Riscado"), riscada));
    TDisplayItem cortado = Texto({110, 58, 20, 5}, QStringLiteral("Texto que não cabe"), Fonte("Arial", 10));
    // Undoes the wrapping: the whole text becomes one line, too long for the 20 mm box, so that
    // clipping has something to cut. ParagraphEnds holds one entry per line and has to shrink with
    // it.
    cortado.Lines = QStringList{cortado.Text};
    cortado.ParagraphEnds = {true};
    cortado.Clip = true;
    p.Items.push_back(cortado);
    TDisplayItem fundo = Texto({150, 58, 40, 6}, QStringLiteral("Com fundo"), Fonte("Arial", 10));
    fundo.BrushColor = QColor(220, 230, 250);
    p.Items.push_back(fundo);

    // The rectangle of a line holds its two end points, so a horizontal line has height 0 and a
    // vertical one width 0. Each call appends to p.
    auto linha = [&](double x1, double y1, double x2, double y2, TPenStyle s, double w) {
        TDisplayItem it;
        it.Kind = TDisplayKind::Line;
        it.Rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
        it.PenStyle = s;
        it.PenWidth = w;
        p.Items.push_back(it);
    };
    linha(10, 80, 200, 80, TPenStyle::Solid, 0.5);
    linha(10, 84, 200, 84, TPenStyle::Dash, 0.3);
    linha(10, 88, 200, 88, TPenStyle::Dot, 0.3);
    linha(105, 92, 105, 130, TPenStyle::Solid, 0.2645833);
    TDisplayItem caixa;
    caixa.Kind = TDisplayKind::Rectangle;
    caixa.Rect = QRectF(10, 92, 80, 20);
    caixa.PenWidth = 0.4;
    p.Items.push_back(caixa);
    // The same item is reused, so whatever is not set again carries over. This one is filled black
    // with no border; the next must give the pen a width again.
    caixa.Rect = QRectF(10, 115, 80, 15);
    caixa.BrushColor = QColor(0, 0, 0);
    caixa.PenWidth = 0;
    p.Items.push_back(caixa);
    caixa.Rect = QRectF(120, 92, 60, 20);
    caixa.BrushColor = QColor(250, 240, 200);
    caixa.PenColor = QColor(0, 0, 160);
    caixa.PenWidth = 0.6;
    p.Items.push_back(caixa);
    // An empty box at 120 and a ticked one at 140.
    for (bool marcado : {false, true}) {
        TDisplayItem c;
        c.Kind = TDisplayKind::CheckBox;
        c.Rect = QRectF(marcado ? 140 : 120, 120, 6, 6);
        c.Checked = marcado;
        p.Items.push_back(c);
    }
    QImage rgb(120, 40, QImage::Format_RGB32);
    rgb.fill(QColor(20, 60, 160));
    // One-pixel columns at 0, 10, up to 110: twelve sharp edges that make a shifted or wrongly
    // scaled picture visible.
    for (int x = 0; x < 120; x += 10)
        for (int y = 0; y < 40; ++y) rgb.setPixelColor(x, y, QColor(250, 200, 0));
    // A half-transparent square from 10 to 49 inside a fully transparent border, so the picture
    // needs a soft mask in the PDF.
    QImage alfa(60, 60, QImage::Format_ARGB32);
    alfa.fill(Qt::transparent);
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 50; ++x) alfa.setPixelColor(x, y, QColor(0, 120, 0, 160));
    // One bit per pixel, with every fourth column set to 0.
    QImage mono = QImage(64, 16, QImage::Format_Mono);
    mono.fill(1);
    for (int x = 0; x < 64; x += 4)
        for (int y = 0; y < 16; ++y) mono.setPixel(x, y, 0);
    int n = 0;
    for (const QImage& img : {rgb, alfa, mono}) {
        TDisplayItem it;
        it.Kind = TDisplayKind::Image;
        // The counter puts the pictures side by side at 10, 70 and 130. Each goes into a 50 x 20
        // box whatever its own proportions; the second is square.
        it.Rect = QRectF(10 + 60 * n++, 140, 50, 20);
        it.Image = img;
        p.Items.push_back(it);
    }
    TDisplayItem natural;
    natural.Kind = TDisplayKind::Image;
    natural.Rect = QRectF(10, 170, 20, 8);
    // The same picture as the first one, so the page draws four images from three; the join test
    // counts on the file holding three.
    natural.Image = rgb;
    natural.Stretch = false;
    p.Items.push_back(natural);
    // The page is copied here, so anything added to p later would not reach the document.
    doc.Pages.push_back(p);
    return doc;
}

void EsperarIguais(const TReportDocument& doc) {
    // Both writers' files live in this directory, which is deleted with everything in it when the
    // function returns.
    QTemporaryDir dir;
    ExpectPdfWritersAgree(doc, dir.path());
}

TEST(StandardPdf, EveryItemKindReadsAndLooksAsQtsWriter) {
    EsperarIguais(TodosOsItens());
}

TEST(StandardPdf, AListingOfSeveralPagesReadsAndLooksAsQtsWriter) {
    RowsPipeline rows;
    std::vector<QVariantMap> data;
    // Enough rows for several pages. The day, 1 + i % 28, stays between 01 and 28: row 27 gives
    // 28/05 and row 28 starts again at 01/05.
    for (int i = 1; i <= 130; ++i)
        data.push_back({{"CODIGO", i}, {"NOME", QStringLiteral("Açougue São João %1 Ltda").arg(i)},
                        {"VALOR", i * 1234.56}, {"DATA", QStringLiteral("%1/05/2024").arg(1 + i % 28, 2, 10, QChar(u'0'))}});
    rows.SetRows(data);
    TReport report;
    // The report keeps a pointer to rows, which therefore has to outlive it.
    report.SetPipeline(&rows);
    report.SetMargins(10, 10, 10, 10);
    auto* header = new TReportBand(&report, TBandKind::PageHeader);
    header->SetHeight(14);
    auto* title = new TReportLabel(header);
    title->SetBounds(0, 0, 190, 8);
    title->SetCaption(QStringLiteral("Relação de Clientes"));
    title->Font().Size = 14;
    title->Font().Bold = true;
    auto* rule = new TReportShape(header);
    rule->SetShape(TShapeKind::HorLine);
    rule->SetBounds(0, 10, 190, 2);
    auto* detail = new TReportBand(&report, TBandKind::Detail);
    detail->SetHeight(6);
    const struct {
        const char* field;
        double x, w;
        // The columns do not overlap: 0 to 15, 20 to 120, 122 to 147 and 150 to 190, the last
        // ending where the title and the rule end.
        TTextAlign align;
    } cols[] = {{"CODIGO", 0, 15, TTextAlign::Right}, {"NOME", 20, 100, TTextAlign::Left},
                {"DATA", 122, 25, TTextAlign::Center}, {"VALOR", 150, 40, TTextAlign::Right}};
    for (const auto& c : cols) {
        auto* t = new TReportDBText(detail);
        t->SetBounds(c.x, 0, c.w, 5);
        t->SetDataField(QString::fromLatin1(c.field));
        t->SetAlignment(c.align);
        // Only the amount has a mask. Row 1 is 1 x 1234.56 and must print as "1.234,56", which is
        // checked on page 1 below.
        if (QLatin1String(c.field) == QLatin1String("VALOR")) t->SetDisplayFormat("#,0.00");
    }
    auto* footer = new TReportBand(&report, TBandKind::PageFooter);
    footer->SetHeight(8);
    auto* page = new TReportSystemData(footer);
    page->SetBounds(150, 2, 40, 5);
    page->SetData(TSystemDataKind::PageNumber);
    page->SetText("Página ");
    // A reference into the report, valid only while the report exists.
    const TReportDocument& doc = report.Prepare();
    ASSERT_GE(doc.PageCount(), 3);
    EXPECT_TRUE(doc.Page(1).HasText(QStringLiteral("1.234,56")));
    EsperarIguais(doc);
}

TEST(StandardPdf, TextOutsideTheStandardFontsGoesThroughQtsWriter) {
    TReportDocument doc = TodosOsItens();
    // The base page must be accepted first; each copy below adds a single item, so a refusal can
    // only come from that item.
    ASSERT_TRUE(StandardPdfServes(doc));
    TReportDocument grego = doc;
    // The font is a standard one here; it is the characters that it cannot show.
    grego.Pages[0].Items.push_back(Texto({10, 200, 100, 6}, QStringLiteral("Δ ≥ 5"), Fonte("Arial", 10)));
    EXPECT_FALSE(StandardPdfServes(grego));
    TReportDocument outra = doc;
    // The reverse case: plain letters, but in a family the standard writer does not serve.
    outra.Pages[0].Items.push_back(Texto({10, 200, 100, 6}, QStringLiteral("Estreita"), Fonte("Arial Narrow", 10)));
    EXPECT_FALSE(StandardPdfServes(outra));
    // A document without pages is not served either.
    EXPECT_FALSE(StandardPdfServes(TReportDocument{}));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("grego.pdf"));
    // The caller does not choose: WriteReportPdf falls back to Qt's writer by itself for such a
    // document.
    WriteReportPdf(grego, pdf);
    const QString texto = PdfLayoutText(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Δ")) && texto.contains(QStringLiteral("≥"))) << texto.toStdString();
    const QString fonts = RunPdfTool(QStringLiteral("pdffonts"), {pdf}).Out;
    // Qt embeds its fonts as CID TrueType, so this type together with the embedding below shows
    // which writer made the file.
    EXPECT_TRUE(fonts.contains(QStringLiteral("CID TrueType"))) << fonts.toStdString();
    for (const PdfFont& f : PdfFonts(pdf)) EXPECT_EQ(f.Embedded, QStringLiteral("yes")) << f.Name.toStdString();
}

} // namespace

namespace {

// Reads the number after "Pages:", six characters into the line. Without such a line the result is
// -1, which matches no expected count.
int Paginas(const QString& pdf) {
    for (const QString& l : RunPdfTool(QStringLiteral("pdfinfo"), {pdf}).Out.split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// Pages count from one; first and last page are the same, so only that page is read. The final "-"
// sends the text to standard output.
QString TextoDaPagina(const QString& pdf, int pagina) {
    return RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(pagina),
                                                    QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")})
        .Out;
}

TEST(StandardPdf, OurFilesJoinPageAfterPageWithTheirFontsAndImagesOnce) {
    QTemporaryDir dir;
    const TReportDocument todos = TodosOsItens();
    // Landscape between two portrait pages, so the join has to keep a size for each page.
    TReportDocument paisagem = todos;
    paisagem.Pages[0].Size = QSizeF(297, 210);
    QStringList arquivos;
    // The first document comes again as the third, which would bring every font and image in
    // twice. The cast gives the list a single pointer type, without which its type could not be
    // deduced.
    for (const TReportDocument* d : {&todos, static_cast<const TReportDocument*>(&paisagem), &todos}) {
        arquivos << dir.filePath(QStringLiteral("%1.pdf").arg(arquivos.size()));
        WriteReportPdf(*d, arquivos.back());
        // If one file were not recognised, the join would go through qpdf and the checks below
        // would no longer test our own.
        ASSERT_TRUE(IsStandardPdf([&] {
            QFile f(arquivos.back());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }()));
    }
    const QString junto = dir.filePath(QStringLiteral("Merge.pdf"));
    MergePdfFiles(arquivos, junto);
    ASSERT_EQ(Paginas(junto), 3);
    // Page i + 1 of the joined file against the only page of file i.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TextoDaPagina(junto, i + 1), TextoDaPagina(arquivos[i], 1)) << "page " << i + 1;
    // Asked for page 2, because pdfinfo alone gives the size of the first page. 297 x 210 mm is
    // 841.9 x 595.3 points, shown rounded.
    EXPECT_TRUE(RunPdfTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                       QStringLiteral("2"), junto})
                    .Out.contains(QStringLiteral("842 x 595")));
    // Each font once, each of the three images once (the RGB one is drawn twice).
    const QStringList fontes = RunPdfTool(QStringLiteral("pdffonts"), {junto}).Out.split(u'\n', Qt::SkipEmptyParts).mid(2);
    // The two heading lines are already dropped and the name is the first column; a font present
    // twice would make the list longer than the set.
    QSet<QString> nomes;
    for (const QString& f : fontes) nomes << f.section(u' ', 0, 0);
    EXPECT_EQ(fontes.size(), nomes.size()) << fontes.join(u'\n').toStdString();
    EXPECT_EQ(nomes.size(), 4);   // Arial, Arial bold, Times italic, Courier
    const QStringList imagens = RunPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), junto})
                                    .Out.split(u'\n', Qt::SkipEmptyParts)
                                    .mid(2);
    QSet<QString> objetos;
    // Columns 10 and 11 of the list are the object number and its generation, so repeated uses of
    // one stored image count once. The soft mask of the transparent picture has a row of its own
    // and is left out.
    for (const QString& l : imagens)
        if (!l.contains(QLatin1String(" smask "))) objetos << l.simplified().section(u' ', 10, 11);
    EXPECT_EQ(objetos.size(), 3) << imagens.join(u'\n').toStdString();
    const ToolRun check = RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), junto});
    // qpdf exits with 0 only if it finds neither errors nor warnings.
    EXPECT_EQ(check.Exit, 0) << check.Out.toStdString() << check.Err.toStdString();
    // Joined again with itself: still ours, six pages.
    QFile j(junto);
    ASSERT_TRUE(j.open(QIODevice::ReadOnly));
    EXPECT_TRUE(IsStandardPdf(j.readAll()));
    const QString duas = dir.filePath(QStringLiteral("duas.pdf"));
    MergePdfFiles({junto, junto}, duas);
    EXPECT_EQ(Paginas(duas), 6);
}

TEST(StandardPdf, AnyOtherFileSendsTheJoinThroughQpdf) {
    QTemporaryDir dir;
    const TReportDocument todos = TodosOsItens();
    const QString nosso = dir.filePath(QStringLiteral("nosso.pdf"));
    const QString qt = dir.filePath(QStringLiteral("qt.pdf"));
    WriteReportPdf(todos, nosso);
    WriteReportPdfQt(todos, qt);
    const QString junto = dir.filePath(QStringLiteral("junto.pdf"));
    // A single file from Qt's writer, here between two of ours, is enough to change the way the
    // whole set is joined.
    MergePdfFiles({nosso, qt, nosso}, junto);
    ASSERT_EQ(Paginas(junto), 3);
    // Page 2 is the one from Qt; its text and, below, its embedded fonts must come through the
    // join.
    EXPECT_EQ(TextoDaPagina(junto, 2), TextoDaPagina(qt, 1));
    EXPECT_TRUE(RunPdfTool(QStringLiteral("pdffonts"), {junto}).Out.contains(QStringLiteral("CID TrueType")));

    // One of ours cut short is not ours any more: qpdf reads what it can or
    // the merge refuses, and the output is never half written.
    QFile f(nosso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inteiro = f.readAll();
    f.close();
    // Thirty bytes less at the end must be noticed, so looking at the beginning of the file is not
    // enough.
    EXPECT_FALSE(IsStandardPdf(inteiro.left(inteiro.size() - 30)));
    // A header and the producer text alone do not make a file ours.
    EXPECT_FALSE(IsStandardPdf(QByteArray("%PDF-1.4\n/Producer(Kaldo standard PDF 1)")));
    const QString cortado = dir.filePath(QStringLiteral("cortado.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QFile c(cortado);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.write(inteiro.left(inteiro.size() / 2));
    // Closing writes out what is still buffered; the merge then sees exactly half of the file.
    c.close();
    const QString saida = dir.filePath(QStringLiteral("saida.pdf"));
    // Both outcomes are accepted, as they depend on what qpdf can recover: a file with at least
    // one page, or EPdfMergeError and no output at all. Any other exception fails the test.
    try {
        MergePdfFiles({nosso, cortado}, saida);
        EXPECT_GE(Paginas(saida), 1);
    } catch (const EPdfMergeError&) {
        EXPECT_FALSE(QFileInfo::exists(saida));
    }
}

} // namespace
