#include "platform/print/ReportText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <memory>

namespace vcl {

namespace {

// 1200 dpi: fine enough that rounding of glyph advances is far below what
// any printer shows.
constexpr double kRefDpi = 1200.0;
constexpr double kMmPerRefPx = 25.4 / kRefDpi;

QPaintDevice* ReferenceDevice() {
    static QImage* image = [] {
        auto* img = new QImage(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(kRefDpi / 0.0254);
        img->setDotsPerMeterX(dpm);
        img->setDotsPerMeterY(dpm);
        return img;
    }();
    return image;
}

// Fonts in use and the widths already measured with each: reports print the
// same captions and many equal values on every page.
struct FontEntry {
    TReportFont font;
    std::unique_ptr<QFontMetricsF> metrics;
    QHash<QString, double> widths;   // reference pixels

    double Width(const QString& text) {
        auto it = widths.constFind(text);
        if (it != widths.constEnd()) return it.value();
        const double w = metrics->horizontalAdvance(text);
        if (widths.size() > 65536) widths.clear();
        widths.insert(text, w);
        return w;
    }
};

FontEntry& Entry(const TReportFont& font) {
    static std::vector<std::unique_ptr<FontEntry>> fonts;
    static FontEntry* last = nullptr;
    if (last && last->font == font) return *last;
    for (auto& e : fonts)
        if (e->font == font) return *(last = e.get());
    auto e = std::make_unique<FontEntry>();
    e->font = font;
    e->metrics = std::make_unique<QFontMetricsF>(ReportQFont(font), ReferenceDevice());
    fonts.push_back(std::move(e));
    return *(last = fonts.back().get());
}

// Splits a paragraph into lines no wider than `widthPx`: greedy, a word at a
// time; blanks at a break are dropped, blanks inside a line are kept.
void WrapParagraph(const QString& para, FontEntry& fm, double widthPx, QStringList& out,
                   std::vector<bool>* ends) {
    int emitted = 0;
    auto pushLine = [&](const QString& line) {
        out << line;
        if (ends) ends->push_back(false);
        ++emitted;
    };
    const int n = para.size();
    int pos = 0;
    QString line;
    while (pos < n) {
        // Next token: the blanks before a word, then the word.
        int wsEnd = pos;
        while (wsEnd < n && para.at(wsEnd) == u' ') ++wsEnd;
        int wordEnd = wsEnd;
        while (wordEnd < n && para.at(wordEnd) != u' ') ++wordEnd;
        const QString blanks = para.mid(pos, wsEnd - pos);
        const QString word = para.mid(wsEnd, wordEnd - wsEnd);
        if (word.isEmpty()) {   // trailing blanks: they never print at a break
            if (!line.isEmpty() && fm.Width(line + blanks) <= widthPx) line += blanks;
            pos = wordEnd;
            continue;
        }
        const QString candidate = line.isEmpty() && emitted == 0 ? blanks + word
                                  : line.isEmpty()                ? word
                                                                  : line + blanks + word;
        if (fm.Width(candidate) <= widthPx) {
            line = candidate;
            pos = wordEnd;
            continue;
        }
        if (!line.isEmpty()) {   // the word goes to the next line
            pushLine(line);
            line.clear();
            pos = wsEnd;
            continue;
        }
        // A word wider than the box: as many characters as fit, at least one.
        const QString& w = candidate;
        int take = 1;
        while (take < w.size() && fm.Width(w.left(take + 1)) <= widthPx) ++take;
        pushLine(w.left(take));
        pos = wordEnd - (w.size() - take);
    }
    if (!line.isEmpty() || emitted == 0) pushLine(line);
}

} // namespace

TTextMetrics ReportFontMetrics(const TReportFont& font) {
    const QFontMetricsF& fm = *Entry(font).metrics;
    TTextMetrics m;
    m.Ascent = fm.ascent() * kMmPerRefPx;
    m.Descent = fm.descent() * kMmPerRefPx;
    m.LineHeight = fm.lineSpacing() * kMmPerRefPx;
    return m;
}

double ReportTextWidth(const QString& text, const TReportFont& font) {
    return Entry(font).Width(text) * kMmPerRefPx;
}

QStringList WrapReportText(const QString& text, const TReportFont& font, double width, bool wordWrap,
                           std::vector<bool>* paragraphEnds) {
    QStringList lines;
    if (paragraphEnds) paragraphEnds->clear();
    QStringList paras;
    if (text.contains(u'\n') || text.contains(u'\r')) {
        QString normalised = text;
        normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        normalised.replace(u'\r', u'\n');
        paras = normalised.split(u'\n');
    } else {
        paras << text;
    }
    FontEntry& fm = Entry(font);
    const double widthPx = width / kMmPerRefPx;
    for (const QString& para : paras) {
        if (!wordWrap || para.isEmpty() || fm.Width(para) <= widthPx) {
            lines << para;
            if (paragraphEnds) paragraphEnds->push_back(false);
        } else {
            WrapParagraph(para, fm, widthPx, lines, paragraphEnds);
        }
        if (paragraphEnds && !paragraphEnds->empty()) paragraphEnds->back() = true;
    }
    return lines;
}

} // namespace vcl
