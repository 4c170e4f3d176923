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

QString FontKey(const TReportFont& f) {
    return f.Name.toLower() + u'|' + QString::number(f.Size, 'g', 10) + u'|' +
           QChar(u'0' + (f.Bold ? 1 : 0) + (f.Italic ? 2 : 0) + (f.Underline ? 4 : 0) + (f.StrikeOut ? 8 : 0));
}

const QFontMetricsF& Metrics(const TReportFont& font) {
    static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    const QString key = FontKey(font);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, std::make_shared<QFontMetricsF>(ReportQFont(font), ReferenceDevice()));
    return *it.value();
}

// Splits a paragraph into lines no wider than `widthPx`: greedy, a word at a
// time; blanks at a break are dropped, blanks inside a line are kept.
void WrapParagraph(const QString& para, const QFontMetricsF& fm, double widthPx, QStringList& out,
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
            if (!line.isEmpty() && fm.horizontalAdvance(line + blanks) <= widthPx) line += blanks;
            pos = wordEnd;
            continue;
        }
        const QString candidate = line.isEmpty() && emitted == 0 ? blanks + word
                                  : line.isEmpty()                ? word
                                                                  : line + blanks + word;
        if (fm.horizontalAdvance(candidate) <= widthPx) {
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
        while (take < w.size() && fm.horizontalAdvance(w.left(take + 1)) <= widthPx) ++take;
        pushLine(w.left(take));
        pos = wordEnd - (w.size() - take);
    }
    if (!line.isEmpty() || emitted == 0) pushLine(line);
}

} // namespace

TTextMetrics ReportFontMetrics(const TReportFont& font) {
    const QFontMetricsF& fm = Metrics(font);
    TTextMetrics m;
    m.Ascent = fm.ascent() * kMmPerRefPx;
    m.Descent = fm.descent() * kMmPerRefPx;
    m.LineHeight = fm.lineSpacing() * kMmPerRefPx;
    return m;
}

double ReportTextWidth(const QString& text, const TReportFont& font) {
    return Metrics(font).horizontalAdvance(text) * kMmPerRefPx;
}

QStringList WrapReportText(const QString& text, const TReportFont& font, double width, bool wordWrap,
                           std::vector<bool>* paragraphEnds) {
    QStringList lines;
    if (paragraphEnds) paragraphEnds->clear();
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(u'\r', u'\n');
    const QStringList paras = normalised.split(u'\n');
    const QFontMetricsF& fm = Metrics(font);
    const double widthPx = width / kMmPerRefPx;
    for (const QString& para : paras) {
        if (!wordWrap || para.isEmpty() || fm.horizontalAdvance(para) <= widthPx) {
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
