// Two PDF files of one document compared as a reader and a machine see them:
// the text poppler extracts, the barcode zbar decodes, the pages rendered at
// 150 dpi pixel by pixel, and qpdf's structural check.
#pragma once

#include "platform/print/ReportOutput.h"
#include "platform/print/StandardPdf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kaldo::test {

struct ToolRun {
    int Exit = -1;
    QString Out;   // standard output
    QString Err;
};

inline ToolRun RunPdfTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return {-1, {}, QStringLiteral("<did not finish>")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

inline QString PdfLayoutText(const QString& pdf) {
    return RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).Out;
}

// The interleaved 2 of 5 code of the first page at 300 dpi, black and white.
inline QString PdfBarcode(const QString& pdf, const QString& folder) {
    const QString base = QDir(folder).filePath(QFileInfo(pdf).completeBaseName() + QStringLiteral("-300"));
    RunPdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-mono"),
                                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                            pdf, base});
    return RunPdfTool(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                                  QStringLiteral("-Sdisable"), QStringLiteral("-Si25.enable"),
                                                  base + QStringLiteral(".pbm")})
        .Out.trimmed();
}

// Pages rendered in grey at `dpi` into `folder` (prefix-1.pgm, ...).
inline QStringList PdfPageImages(const QString& pdf, const QString& folder, const QString& prefix, int dpi = 150) {
    const QString base = QDir(folder).filePath(prefix);
    RunPdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf, base});
    QStringList out;
    for (const QString& f : QDir(folder).entryList({prefix + QStringLiteral("-*.pgm")}, QDir::Files, QDir::Name))
        out << QDir(folder).filePath(f);
    return out;
}

struct PixelDifference {
    bool SameSize = false;
    long long Pixels = 0;     // pixels of the page
    long long Differ = 0;     // pixels of either page without a match in the other
    int Worst = 0;            // the largest unmatched grey difference
    double Share() const { return Pixels ? static_cast<double>(Differ) / static_cast<double>(Pixels) : 1.0; }
};

// Pixels of either page that no pixel of the other within one pixel matches
// to within `threshold` grey levels: glyph edges that hinting or
// anti-aliasing place a fraction of a pixel apart still find their match, a
// missing or moved mark (more than a pixel, 0.17 mm at 150 dpi) does not.
inline PixelDifference ComparePages(const QString& a, const QString& b, int threshold = 64) {
    QImageReader::setAllocationLimit(1024);
    const QImage x = QImage(a).convertToFormat(QImage::Format_Grayscale8);
    const QImage y = QImage(b).convertToFormat(QImage::Format_Grayscale8);
    PixelDifference d;
    d.SameSize = !x.isNull() && x.size() == y.size();
    if (!d.SameSize) return d;
    d.Pixels = static_cast<long long>(x.width()) * x.height();
    const int w = x.width(), h = x.height();
    auto unmatched = [&](const QImage& p, const QImage& q) {
        for (int r = 0; r < h; ++r) {
            const uchar* pr = p.constScanLine(r);
            for (int c = 0; c < w; ++c) {
                int best = 255;
                for (int rr = std::max(0, r - 1); rr <= std::min(h - 1, r + 1) && best > threshold; ++rr) {
                    const uchar* qr = q.constScanLine(rr);
                    for (int cc = std::max(0, c - 1); cc <= std::min(w - 1, c + 1); ++cc)
                        best = std::min(best, std::abs(int(pr[c]) - int(qr[cc])));
                }
                if (best > d.Worst) d.Worst = best;
                if (best > threshold) ++d.Differ;
            }
        }
    };
    unmatched(x, y);
    unmatched(y, x);
    return d;
}

// pdffonts' rows: one a font, its name (a subset's with its tag), whether
// the file carries it ("emb", the fifth column from the end) and whether it
// has a ToUnicode map ("uni", the third).
struct PdfFont {
    QString Name;
    QString Embedded;
    QString ToUnicode;
};

inline std::vector<PdfFont> PdfFonts(const QString& pdf) {
    std::vector<PdfFont> fonts;
    for (const QString& row : RunPdfTool(QStringLiteral("pdffonts"), {pdf}).Out.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
        const QStringList columns = row.simplified().split(u' ');
        if (columns.size() < 6) {
            fonts.push_back({row, {}, {}});
            continue;
        }
        fonts.push_back({columns.at(0), columns.at(columns.size() - 5), columns.at(columns.size() - 3)});
    }
    return fonts;
}

// Every font of `pdf` embedded with its ToUnicode map, and each only once
// (a join keeps one copy).
inline void ExpectFontsEmbeddedOnce(const QString& pdf) {
    const std::vector<PdfFont> fonts = PdfFonts(pdf);
    EXPECT_FALSE(fonts.empty()) << pdf.toStdString();
    QStringList names;
    for (const PdfFont& f : fonts) {
        EXPECT_EQ(f.Embedded, QStringLiteral("yes")) << f.Name.toStdString();
        EXPECT_EQ(f.ToUnicode, QStringLiteral("yes")) << f.Name.toStdString();
        EXPECT_FALSE(names.contains(f.Name)) << f.Name.toStdString() << " twice";
        names << f.Name;
    }
}

// Writes `doc` as folder/qt.pdf by Qt's writer and as folder/ours.pdf by
// WriteReportPdf, and expects them alike: the volume writer serves it, the
// same `pdftotext -layout` text, pages at 150 dpi without unmatched pixels
// beyond 0.02 %, every font embedded, and qpdf --check content.
inline void ExpectPdfWritersAgree(const vcl::TReportDocument& doc, const QString& folder) {
    ASSERT_TRUE(vcl::StandardPdfServes(doc));
    const QString qt = QDir(folder).filePath(QStringLiteral("qt.pdf"));
    const QString ours = QDir(folder).filePath(QStringLiteral("ours.pdf"));
    vcl::WriteReportPdfQt(doc, qt);
    vcl::WriteReportPdf(doc, ours);
    EXPECT_EQ(PdfLayoutText(ours), PdfLayoutText(qt));
    const QStringList a = PdfPageImages(qt, folder, QStringLiteral("qt"));
    const QStringList b = PdfPageImages(ours, folder, QStringLiteral("ours"));
    ASSERT_EQ(a.size(), doc.PageCount());
    ASSERT_EQ(b.size(), a.size());
    for (int i = 0; i < a.size(); ++i) {
        const PixelDifference d = ComparePages(a[i], b[i]);
        ASSERT_TRUE(d.SameSize) << "page " << i + 1;
        EXPECT_LT(d.Share(), 0.0002) << "page " << i + 1 << ": " << d.Differ << " pixels, worst " << d.Worst;
    }
    ExpectFontsEmbeddedOnce(ours);
    const ToolRun check = RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), ours});
    EXPECT_EQ(check.Exit, 0) << check.Out.toStdString() << check.Err.toStdString();
}

} // namespace kaldo::test
