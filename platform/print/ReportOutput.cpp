/*
 * Paints laid-out report pages and delivers them as an image, a PDF file or a print job. Page
 * items are in millimetres, and PaintReportPage scales them by dpi / kMmPerInch, so the image, Qt
 * PDF and printer routes share one drawing routine. Documents that StandardPdfServes accepts get
 * their PDF bytes from StandardPdfBytes instead. PrintPreparedReport picks the route from the
 * dialog's answer and the printer mappings. Page numbers count from 1, and 0 as a range end means
 * the first or last page.
 */
#include "platform/print/ReportOutput.h"

#include "platform/print/PrinterSink.h"
#include "platform/print/Report.h"
#include "platform/print/ReportFonts.h"
#include "platform/print/ReportText.h"
#include "platform/print/Spooler.h"
#include "platform/print/StandardPdf.h"
#include "platform/ui/UiSeam.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace vcl {

namespace {

Qt::PenStyle QtPenStyle(TPenStyle s) {
    switch (s) {
    case TPenStyle::Dot: return Qt::DotLine;
    case TPenStyle::Dash: return Qt::DashLine;
    case TPenStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// Qt wants the sheet size upright with the orientation apart, so 297 x 210 mm becomes 210 x 297
// plus Landscape. ExactMatch keeps an unusual size from being swapped for a nearby standard one,
// and the zero margins leave the whole sheet to the page's own coordinates.
QPageLayout LayoutFor(const QSizeF& mm) {
    const bool landscape = mm.width() > mm.height();
    const QSizeF portrait = landscape ? mm.transposed() : mm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void PaintText(QPainter& p, const TDisplayItem& it, double s) {
    // The width lambda below has a parameter named s that hides the factor, so it reaches the
    // factor through this copy.
    const double scale = s;
    const QRectF box(it.Rect.left() * s, it.Rect.top() * s, it.Rect.width() * s, it.Rect.height() * s);
    // The background comes before the test for lines, so a text item without text still shows its
    // fill.
    if (it.BrushColor.isValid()) p.fillRect(box, it.BrushColor);
    if (it.Lines.isEmpty()) return;
    const QFont font = ReportQFont(it.Font);
    p.setFont(font);
    p.setPen(it.Font.Color);
    // Widths come from the layout's measure, so a line sits where the layout
    // put it on every device.
    auto width = [&](const QString& s) { return ReportTextWidth(s, it.Font) * scale; };
    // The clip is half a device unit wider than the box on each side, which spares smoothed glyph
    // edges on the border. It intersects a clip already in force, and the restore after the loop
    // brings that one back.
    if (it.Clip) {
        p.save();
        p.setClipRect(box.adjusted(-0.5, -0.5, 0.5, 0.5), Qt::IntersectClip);
    }
    for (int i = 0; i < it.Lines.size(); ++i) {
        const QString& line = it.Lines.at(i);
        if (line.isEmpty()) continue;
        // Line positions come from the layout's line height and ascent, not from the QFont. With
        // top 10 mm, LineHeight 4 and Ascent 3, the third line (i = 2) has its baseline at 21 mm,
        // about 248 pixels at 300 dpi. Empty lines are skipped but still take up their height,
        // because i counts them.
        const double baseline = (it.Rect.top() + i * it.LineHeight + it.Ascent) * s;
        // A line with no entry in ParagraphEnds counts as a paragraph end, so it is not stretched.
        const bool paragraphEnd = i >= static_cast<int>(it.ParagraphEnds.size()) || it.ParagraphEnds[i];
        if (it.Alignment == TTextAlign::Justify && !paragraphEnd) {
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            if (words.size() > 1) {
                double used = 0;
                for (const QString& w : words) used += width(w);
                // The spaces of the text are dropped and the free width is shared out between the
                // words. In a box 100 wide, words of 30, 20 and 20 leave 30, so the gap is 15 and
                // they start at 0, 45 and 80, the last one ending on the right edge. A single word
                // has no gap to divide by and is drawn at the left edge below.
                const double gap = (box.width() - used) / (words.size() - 1);
                double x = box.left();
                for (const QString& w : words) {
                    p.drawText(QPointF(x, baseline), w);
                    x += width(w) + gap;
                }
                continue;
            }
        }
        double x = box.left();
        if (it.Alignment == TTextAlign::Right || it.Alignment == TTextAlign::Center) {
            const double w = width(line);
            x = it.Alignment == TTextAlign::Right ? box.right() - w : box.left() + (box.width() - w) / 2;
        }
        p.drawText(QPointF(x, baseline), line);
    }
    if (it.Clip) p.restore();
}

} // namespace

void PaintReportPage(QPainter& p, const TDisplayPage& page, double dpi) {
    const double s = dpi / kMmPerInch;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const TDisplayItem& it : page.Items) {
        const QRectF r(it.Rect.left() * s, it.Rect.top() * s, it.Rect.width() * s, it.Rect.height() * s);
        switch (it.Kind) {
        case TDisplayKind::Text:
            PaintText(p, it, s);
            break;
        case TDisplayKind::Line: {
            // The pen is at least half a device unit wide, so a line of width 0 is still drawn.
            // The rectangle below differs: there a width of 0 means no outline.
            QPen pen(it.PenColor, std::max(it.PenWidth * s, 0.5), QtPenStyle(it.PenStyle), Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case TDisplayKind::Rectangle: {
            if (it.PenWidth > 0)
                p.setPen(QPen(it.PenColor, std::max(it.PenWidth * s, 0.5), QtPenStyle(it.PenStyle), Qt::SquareCap,
                              Qt::MiterJoin));
            else
                p.setPen(Qt::NoPen);
            p.setBrush(it.BrushColor.isValid() ? QBrush(it.BrushColor) : QBrush(Qt::NoBrush));
            p.drawRect(r);
            // The painter is shared by all items of the page, so the fill is taken off again after
            // use.
            p.setBrush(Qt::NoBrush);
            break;
        }
        case TDisplayKind::Image:
            if (it.Stretch) {
                p.drawImage(r, it.Image);
            } else {
                p.save();
                p.setClipRect(r, Qt::IntersectClip);
                // An unstretched image counts as 96 pixels per inch whatever the device: 96 pixels
                // cover 300 device units at 300 dpi. What exceeds the item's rectangle is clipped.
                const double k = dpi / 96.0;
                p.drawImage(QRectF(r.topLeft(), QSizeF(it.Image.width() * k, it.Image.height() * k)), it.Image);
                p.restore();
            }
            break;
        case TDisplayKind::CheckBox: {
            // The box is the largest square that fits, at the left edge and centred vertically: an
            // area 10 wide and 20 high gives a side of 10 that starts 5 below the top. The cross
            // keeps 20% clear on each side, so it runs from 2 to 8.
            const double side = std::min(r.width(), r.height());
            const QRectF box(r.left(), r.top() + (r.height() - side) / 2, side, side);
            p.setPen(QPen(it.PenColor, std::max(it.PenWidth * s, 0.5)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
            if (it.Checked) {
                const QRectF in = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
                p.drawLine(in.topLeft(), in.bottomRight());
                p.drawLine(in.topRight(), in.bottomLeft());
            }
            break;
        }
        }
    }
}

QImage RenderReportPage(const TDisplayPage& page, double dpi, bool monochrome) {
    // 210 mm at 300 dpi gives 2480 pixels. The minimum of 1 avoids a null image, on which a
    // painter cannot start.
    const QSize size(qMax(1, qRound(page.Size.width() / kMmPerInch * dpi)),
                     qMax(1, qRound(page.Size.height() / kMmPerInch * dpi)));
    QImage img(size, QImage::Format_RGB32);
    // ReportQFont sizes fonts in points, which Qt converts with the image's own resolution. It
    // must therefore match dpi before painting starts, or text would not fit the scaled boxes; 300
    // dpi is 11811 dots per metre.
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    // A new QImage holds uninitialised pixels, so the paper has to be filled in first.
    img.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is converted or returned.
        QPainter p(&img);
        PaintReportPage(p, page, dpi);
    }
    // Smoothed greys are cut to black or white by a threshold instead of being spread as a dot
    // pattern.
    if (monochrome) return img.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    return img;
}

void WriteReportPdf(const TReportDocument& doc, const QString& fileName) {
    if (!StandardPdfServes(doc)) return WriteReportPdfQt(doc, fileName);
    const QByteArray pdf = StandardPdfBytes(doc);
    QFile file(fileName);
    // A short write counts as a failure, and the flush brings out errors that QFile's buffer would
    // otherwise hold back until closing. The old content is already gone by then, since opening
    // truncates the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(pdf) != pdf.size() || !file.flush())
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(fileName));
}

void WriteReportPdfQt(const TReportDocument& doc, const QString& fileName) {
    QPdfWriter writer(fileName);
    constexpr int kDpi = 1200;
    writer.setResolution(kDpi);
    writer.setTitle(doc.Title);
    writer.setCreator(QStringLiteral("Kaldo"));
    // A document without pages still needs a sheet, so it gets A4.
    const QSizeF firstSize = doc.Pages.empty() ? QSizeF(210, 297) : doc.Pages.front().Size;
    writer.setPageLayout(LayoutFor(firstSize));
    QPainter p;
    if (!p.begin(&writer))
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(fileName));
    for (size_t i = 0; i < doc.Pages.size(); ++i) {
        const TDisplayPage& page = doc.Pages[i];
        if (i > 0) {
            // A new layout applies from the next page on, so it has to be set before newPage; the
            // first page got its layout before the painter began.
            writer.setPageLayout(LayoutFor(page.Size));
            writer.newPage();
        }
        PaintReportPage(p, page, kDpi);
    }
    // Ending the painter finishes the file, so a failure at this point is reported like one at the
    // start.
    if (!p.end())
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(fileName));
}

QSizeF PrintedPageSize(const TReportDocument& doc, int page) {
    // A form selected on the printer object is the paper of every job, as a
    // form set in the printer's device mode was.
    if (const auto form = SelectedPaperForm()) return QSizeF(form->Width / 1000.0, form->Height / 1000.0);
    return page >= 1 && page <= doc.PageCount() ? doc.Page(page).Size : QSizeF();
}

void PrintReportDocument(const TReportDocument& doc, QPrinter& printer, int fromPage, int toPage) {
    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 ? std::min(toPage, doc.PageCount()) : doc.PageCount();
    // An empty range returns before the painter begins, so no print job is started.
    if (first > last) return;
    // With full page the origin is the corner of the paper rather than of the printable area, as
    // the page coordinates expect.
    printer.setFullPage(true);
    if (!doc.Pages.empty()) printer.setPageLayout(LayoutFor(PrintedPageSize(doc, first)));
    if (printer.docName().isEmpty()) printer.setDocName(doc.Title);
    QPainter p;
    if (!p.begin(&printer))
        throw EInOutError(QStringLiteral("Não foi possível abrir a impressora %1").arg(printer.printerName()));
    const double dpi = printer.resolution();
    // Printers that cannot make copies themselves get the pages again.
    const int passes = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    // Beginning the painter already opens a page, so newPage goes before every page but the very
    // first, also across passes. Two passes over pages 1 to 3 give 1, 2, 3, 1, 2, 3 with no blank
    // sheet at the end.
    bool firstPage = true;
    for (int pass = 0; pass < passes; ++pass)
        for (int n = first; n <= last; ++n) {
            if (!firstPage) {
                printer.setPageLayout(LayoutFor(PrintedPageSize(doc, n)));
                printer.newPage();
            }
            firstPage = false;
            PaintReportPage(p, doc.Page(n), dpi);
        }
    p.end();
}

} // namespace vcl

namespace vcl {

namespace {
TReportPrinterFactory& PrinterFactory() {
    // The function-local static is built on first use, so a factory can be set at any point of
    // start-up. Setting an empty function brings back the QPrinter default.
    static TReportPrinterFactory factory;
    return factory;
}
} // namespace

void SetReportPrinterFactory(TReportPrinterFactory factory) {
    PrinterFactory() = std::move(factory);
}

namespace {
std::function<QStringList()>& PrinterListSource() {
    static std::function<QStringList()> source;
    return source;
}
} // namespace

void SetInstalledPrintersSource(std::function<QStringList()> source) {
    PrinterListSource() = std::move(source);
}

QStringList InstalledPrinters() {
    if (PrinterListSource()) return PrinterListSource()();
    return QPrinterInfo::availablePrinterNames();
}

std::unique_ptr<QPrinter> NewReportPrinter(const QString& printerName) {
    if (PrinterFactory()) return PrinterFactory()(printerName);
    if (printerName.isEmpty()) return std::make_unique<QPrinter>(QPrinter::HighResolution);
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
}

namespace {
// Pages `fromPage` to `toPage` (0: the first / the last) into a PDF file.
void WriteReportPages(const TReportDocument& doc, const QString& fileName, int fromPage, int toPage) {
    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 ? std::min(toPage, doc.PageCount()) : doc.PageCount();
    // The full range, including that of a document without pages, goes out as it stands. Any other
    // range is copied into a temporary document with the same title: 3 to 0 out of 10 pages copies
    // pages 3 to 10.
    if (first == 1 && last == doc.PageCount()) return WriteReportPdf(doc, fileName);
    TReportDocument parte;
    parte.Title = doc.Title;
    for (int n = first; n <= last; ++n) parte.Pages.push_back(doc.Page(n));
    WriteReportPdf(parte, fileName);
}
} // namespace

// Works on the document the report already holds, without calling Prepare. It returns false only
// when the dialog is declined; failures come as exceptions, and in that case OnPrinted is not
// called.
bool PrintPreparedReport(TReport& report, bool showDialog) {
    const TReportDocument& doc = report.Document();
    PrintRequest request;
    request.printerName = report.PrinterName();
    request.copies = report.Copies();
    request.minPage = doc.PageCount() > 0 ? 1 : 0;
    request.maxPage = doc.PageCount();
    request.fromPage = request.minPage;
    request.toPage = request.maxPage;
    request.allowPrintToFile = showDialog && report.AllowPrintToFile();
    if (showDialog) {
        if (!Ui().PrinterSetup(request)) return false;
        if (!request.fileName.isEmpty()) {
            // The dialog's page numbers count only when pageRange is set; otherwise zeros ask for
            // the whole document.
            WriteReportPages(doc, request.fileName, request.pageRange ? request.fromPage : 0,
                             request.pageRange ? request.toPage : 0);
            if (report.OnPrinted) report.OnPrinted(&report);
            return true;
        }
        // The dialog's choice is stored in the report, so the next print starts from it.
        report.SetPrinterName(request.printerName);
        report.SetCopies(request.copies);
    }
    // Captures the locals by reference, so it may run only while this function is still active.
    auto send = [&] {
        QString printerName = request.printerName;
        // A printer name mapped on this installation (the default printer under
        // kImpressoraPadrao) prints where its mapping says: a PDF file or a
        // named page printer.
        const QString mapped = printerName.trimmed().isEmpty() ? kImpressoraPadrao : printerName.trimmed();
        for (const QString& name : MappedPrinterNames()) {
            if (name.compare(mapped, Qt::CaseInsensitive) != 0) continue;
            const TPrinterTarget target = ResolvePrinterTarget(name, false);
            if (target.Kind == TPrinterTarget::File && target.Graphic()) {
                WriteReportPages(doc, FreeTargetFile(target), request.pageRange ? request.fromPage : 0,
                                 request.pageRange ? request.toPage : 0);
                return;
            }
            // What remains after the PDF case must be a page printer; then its name replaces the
            // requested one and the normal route goes on.
            if (target.Kind != TPrinterTarget::GraphicPrinter)
                throw EInOutError(QStringLiteral("A impressora \"%1\" não imprime páginas nesta instalação").arg(mapped));
            printerName = target.Name;
            break;
        }
        std::unique_ptr<QPrinter> printer = NewReportPrinter(printerName);
        printer->setCopyCount(std::max(1, request.copies));
        if (printer->docName().isEmpty()) printer->setDocName(report.Title());
        PrintReportDocument(doc, *printer, request.pageRange ? request.fromPage : 0,
                            request.pageRange ? request.toPage : 0);
    };
    if (showDialog) {
        send();
    } else {
        PrintJobRequest job;
        job.printerName = request.printerName;
        job.title = report.Title();
        job.copies = request.copies;
        job.pages = doc.PageCount();
        job.pageSize = PrintedPageSize(doc, request.pageRange && request.fromPage > 0 ? request.fromPage : 1);
        Ui().PrintJob(job, send);
    }
    if (report.OnPrinted) report.OnPrinted(&report);
    return true;
}

void TReport::ExportToPdf(const QString& fileName) {
    WriteReportPdf(Prepare(), fileName);
}

// Prepares the report first, since the page number can only be checked against the finished page
// count.
QImage TReport::PageImage(int page, double dpi, bool monochrome) {
    const TReportDocument& doc = Prepare();
    if (page < 1 || page > doc.PageCount())
        throw EListError(QStringLiteral("Página %1 fora do relatório (%2 páginas)").arg(page).arg(doc.PageCount()));
    return RenderReportPage(doc.Page(page), dpi, monochrome);
}

void TReport::PrintToFile(const QString& fileName, int fromPage, int toPage) {
    WriteReportPages(Prepare(), fileName, fromPage, toPage);
    if (OnPrinted) OnPrinted(this);
}

void TReport::PrintTo(QPrinter& printer) {
    // Copies and document name must be on the printer before PrintReportDocument, which reads
    // both; a name the caller has set is kept.
    printer.setCopyCount(copies_);
    if (printer.docName().isEmpty()) printer.setDocName(title_);
    PrintReportDocument(Prepare(), printer);
    if (OnPrinted) OnPrinted(this);
}

} // namespace vcl
