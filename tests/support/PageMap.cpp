/*
 * Loads a tab-separated description of a printed form and compares a parsed ESC/P job with it,
 * giving one message per difference and an empty list when they agree. Loading stops at the first
 * error and keeps it in the map, where CheckPageMap reports it instead of comparing. The
 * comparison lays the printed characters out by page and line, lets each field mark those it
 * accounts for, and finally reports what no field claimed. Positions are in 1/60 inch throughout.
 */
#include "tests/support/PageMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <map>
#include <utility>

namespace kaldo::test {

namespace {

// A Unicode noncharacter, so it does not clash with real text; it stands for "any printed
// character" in an expanded text.
constexpr char16_t kAny = 0xFFFF;

// Calls itself for includes, adding to the same map. On failure, what was read before the error
// stays in the map, so Error has to be checked first.
bool LoadInto(PageMap& map, const QString& path, int depth) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        map.Error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (int k = 0; k < lines.size(); ++k) {
        QString row = lines.at(k);
        if (row.endsWith(u'\r')) row.chop(1);
        // Only the test is trimmed; the row keeps its spaces, which count in the source, expected
        // and value texts.
        if (row.trimmed().isEmpty() || row.startsWith(u'#')) continue;
        const QString where = QStringLiteral("%1:%2").arg(name).arg(k + 1);
        const QStringList c = row.split(u'\t');
        if (row.startsWith(u'@')) {
            const QString key = c.at(0);
            const QString value = c.value(1).trimmed();
            if (key == QLatin1String("@value")) {
                if (c.size() != 3 || c.at(1).isEmpty()) {
                    map.Error = where + QStringLiteral(": @value takes a name and a text");
                    return false;
                }
                // A later value of the same name replaces the earlier one, also across included
                // files.
                map.Values.insert(c.at(1), c.at(2));
                continue;
            }
            if (key == QLatin1String("@include")) {
                // The path is relative to the including file. The top map has depth 0, so files
                // load down to depth 5 and a file that includes itself ends in an error. An error
                // set by the inner file is kept, as it names the real place.
                if (depth > 4 || !LoadInto(map, QFileInfo(path).dir().filePath(value), depth + 1)) {
                    if (map.Error.isEmpty()) map.Error = where + QStringLiteral(": includes too deep");
                    return false;
                }
                continue;
            }
            bool ok = false;
            const int v = value.toInt(&ok);
            if (ok && key == QLatin1String("@grid")) map.Grid = v;
            else if (ok && key == QLatin1String("@lines")) map.Lines = v;
            else if (ok && key == QLatin1String("@lpi")) map.Lpi = v;
            else {
                map.Error = where + QStringLiteral(": unknown setting");
                return false;
            }
            continue;
        }
        // The eighth column is optional; any text in it makes CheckPageMap skip the comparison of
        // that field.
        if (c.size() < 7 || c.size() > 8) {
            map.Error = where + QStringLiteral(": %1 columns").arg(c.size());
            return false;
        }
        PageMapField fld;
        bool a = false, b = false, d = false;
        fld.Page = c.at(0).toInt(&a);
        fld.Line = c.at(1).toInt(&b);
        fld.Column = c.at(2).toInt(&d);
        fld.Width = c.at(3).trimmed();
        fld.Style = c.at(4).trimmed();
        fld.Source = c.at(5);
        fld.Expected = c.at(6);
        fld.Skip = c.value(7);
        fld.Where = where;
        bool w = true;
        // The width may be empty, a number, or a number after R for right alignment: "R12" is
        // checked as 12.
        if (!fld.Width.isEmpty()) (fld.Width.startsWith(u'R') ? fld.Width.mid(1) : fld.Width).toInt(&w);
        if (!a || !b || !d || !w || fld.Style.isEmpty() || fld.Source.isEmpty()) {
            map.Error = where + QStringLiteral(": malformed row");
            return false;
        }
        map.Fields.push_back(fld);
    }
    return true;
}

// Characters per inch and double width of a style text.
std::pair<int, bool> Pitch(const QString& style) {
    // "10x" gives 10 and true. A style without leading digits gives 0, which CheckPageMap refuses.
    int i = 0;
    while (i < style.size() && style.at(i).isDigit()) ++i;
    return {style.left(i).toInt(), style.contains(u'x')};
}

// Replaces the names in braces, and the names inside their values in turn. The depth limit ends
// values that refer to each other in a circle. A missing value sets error but does not stop the
// expansion, so the result counts only while error is empty.
QString Expand(const QString& text, const QMap<QString, QString>& values, QString& error, int depth = 0) {
    if (depth > 8) {
        error = QStringLiteral("values nest too deep");
        return text;
    }
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'{') {
            out += text.at(i);
            continue;
        }
        const qsizetype end = text.indexOf(u'}', i);
        if (end < 0) {
            error = QStringLiteral("unclosed { in \"%1\"").arg(text);
            return out;
        }
        // {NAME}, {NAME:n} its first n characters, {NAME:s:n} n from character s (from 0).
        const QStringList parts = text.mid(i + 1, end - i - 1).split(u':');
        const QString key = parts.at(0);
        if (key == QLatin1String("?")) {
            out += QChar(kAny);
        } else if (!values.contains(key)) {
            error = QStringLiteral("no value for {%1}").arg(key);
        } else {
            // Expanded before it is cut, so the counts apply to the final text: with MARIA as
            // NOME, {NOME:3} gives MAR and {NOME:1:2} gives AR.
            QString v = Expand(values.value(key), values, error, depth + 1);
            if (parts.size() == 2) v = v.left(parts.at(1).toInt());
            else if (parts.size() == 3) v = v.mid(parts.at(1).toInt(), parts.at(2).toInt());
            out += v;
        }
        i = end;
    }
    return out;
}

QString Shown(QString s) {
    s.replace(QChar(kAny), u'?');
    return u'"' + s + u'"';
}

// One printed character with its left edge and width; covered is set once a field has claimed it.
struct Char {
    double x = 0, w = 0;
    QChar c;
    QString style;
    bool covered = false;
};

} // namespace

PageMap LoadPageMap(const QString& path) {
    PageMap map;
    map.Name = QFileInfo(path).completeBaseName();
    LoadInto(map, path, 0);
    return map;
}

QStringList CheckPageMap(const PageMap& map, const EscPJob& job, const QMap<QString, QString>& given) {
    QStringList out;
    QMap<QString, QString> values = map.Values;
    // The caller's values replace the map's own of the same name.
    values.insert(given);
    const QString form = map.Name;
    if (!map.Error.isEmpty()) return {form + QStringLiteral(": map: ") + map.Error};
    if (!job.Ok()) return {form + QStringLiteral(": printer bytes: ") + job.Error};

    int pages = 0;
    // The highest page any field names, so a trailing page without fields is not expected.
    for (const PageMapField& f : map.Fields) pages = std::max(pages, f.Page);
    if (static_cast<int>(job.Pages.size()) != pages)
        out << QStringLiteral("%1: %2 pages printed, the map has %3").arg(form).arg(job.Pages.size()).arg(pages);
    for (const EscPPageSetting& p : job.Pages) {
        if (p.Length != map.Lines)
            out << QStringLiteral("%1: page %2 is %3 lines long, the map says %4").arg(form).arg(p.Page).arg(p.Length).arg(map.Lines);
        if (p.LinesPerInch != map.Lpi)
            out << QStringLiteral("%1: page %2 at %3 lines per inch, the map says %4").arg(form).arg(p.Page).arg(p.LinesPerInch).arg(map.Lpi);
    }

    // The printed characters by page and line.
    std::map<std::pair<int, int>, std::vector<Char>> lines;
    // Spaces are dropped, so a blank place is simply one without a character. The characters of a
    // line keep the order of the job's cells.
    for (const EscPCell& cell : job.Cells)
        for (qsizetype k = 0; k < cell.Text.size(); ++k)
            if (cell.Text.at(k) != u' ')
                lines[{cell.Page, cell.Line}].push_back(
                    Char{cell.Position + k * cell.CharWidth(), cell.CharWidth(), cell.Text.at(k), cell.Style()});

    for (const PageMapField& f : map.Fields) {
        const QString field = QStringLiteral("%1: field %2 (page %3 line %4 column %5, %6)")
                                  .arg(form, f.Source).arg(f.Page).arg(f.Line).arg(f.Column).arg(f.Where);
        QString error;
        QString expected = Expand(f.Expected, values, error);
        // A field given up here or below claims nothing, so its printed text is also reported at
        // the end as text without a field.
        if (!error.isEmpty()) {
            out << field + QStringLiteral(": ") + error;
            continue;
        }
        const auto [cpi, wide] = Pitch(f.Style);
        if (cpi <= 0) {
            out << field + QStringLiteral(": style \"%1\"").arg(f.Style);
            continue;
        }
        // At 10 characters per inch a place is 6 units wide, or 12 in double width.
        const double cw = 60.0 / cpi * (wide ? 2 : 1);
        // Columns count from 1 on the map's own grid, whatever the field's pitch: with a grid of
        // 10, column 11 starts at 60, one inch in.
        double x0 = (f.Column - 1) * 60.0 / map.Grid;
        // A four-character text in "R10" at 10 characters per inch moves its start right by 6
        // places, 36 units.
        if (!f.Width.isEmpty()) {
            const bool right = f.Width.startsWith(u'R');
            const int w = (right ? f.Width.mid(1) : f.Width).toInt();
            // A right-aligned text longer than its width prints whole from the column.
            if (!right && expected.size() > w) {
                out << field + QStringLiteral(": expected %1 is wider than %2").arg(Shown(expected)).arg(w);
                continue;
            }
            // A left-aligned field spans its text: what follows a cut text is the next
            // field's. A right-aligned one ends at its last column; its padding prints
            // nothing, so what a neighbour prints there is the neighbour's.
            if (right && expected.size() < w) x0 += (w - expected.size()) * cw;
        }
        const double x1 = x0 + expected.size() * cw;
        // Starts blank, so a character that was not printed compares as a space.
        QString got(expected.size(), u' ');
        QStringList styles;
        auto it = lines.find({f.Page, f.Line});
        if (it != lines.end()) {
            for (Char& c : it->second) {
                if (c.x < x0 - 1 || c.x >= x1) continue;
                // A character belongs to the field only at one of its places (within 1/60 inch).
                const auto k = static_cast<qsizetype>(std::floor((c.x - x0) / cw + 0.5));
                // With x0 at 60 and places of 6, a character at 72.5 falls in place 2, half a unit
                // off. One at 75 is nearest to place 3, at 78, and is left out, being 3 units
                // away.
                if (k < 0 || k >= got.size() || std::abs(c.x - (x0 + k * cw)) >= 1.0) continue;
                // Claimed even if it is the wrong character, so a mismatch is reported once and
                // not again as stray text.
                c.covered = true;
                if (c.style != f.Style && !styles.contains(c.style)) styles << c.style;
                // When two characters land on one place, the later one is compared, though the
                // styles of both are noted.
                got[k] = c.c;
            }
        }
        if (!f.Skip.isEmpty()) {
            // What prints there today may run on past the span: the rest of that text is the field's too.
            if (it != lines.end()) {
                double end = x1;
                for (Char& c : it->second) {
                    if (c.x < x1 || c.covered) continue;
                    // Allows a gap of one blank: with characters 6 wide and the text ending at
                    // 120, one at 126 is still taken and one at 132 stops the search.
                    if (c.x > end + c.w * 1.5) break;
                    c.covered = true;
                    end = c.x + c.w;
                }
            }
            continue;
        }
        bool same = true;
        // The any-character mark needs something printed there; a blank does not satisfy it.
        for (qsizetype k = 0; k < got.size() && same; ++k)
            same = expected.at(k) == QChar(kAny) ? got.at(k) != u' ' : expected.at(k) == got.at(k);
        if (!same) {
            out << field + QStringLiteral(": expected %1, printed %2").arg(Shown(expected), Shown(got));
        } else if (!styles.isEmpty()) {
            out << field + QStringLiteral(": printed in %1, the map says %2").arg(styles.join(u','), f.Style);
        }
    }

    // Has to follow the loop over all fields, since any of them may claim characters of a line.
    for (auto& [where, chars] : lines) {
        // Runs of uncovered characters, joined while they follow each other.
        QString run;
        double start = 0, next = -1;
        auto flush = [&] {
            if (run.isEmpty()) return;
            // The reverse of the column computation above, with one decimal because stray text may
            // start between columns: 63 units on a grid of 10 is column 11.5.
            out << QStringLiteral("%1: text without a field at page %2 line %3 column %4: \"%5\"")
                       .arg(form)
                       .arg(where.first)
                       .arg(where.second)
                       .arg(start * map.Grid / 60.0 + 1, 0, 'f', 1)
                       .arg(run);
            run.clear();
        };
        for (const Char& c : chars) {
            if (c.covered) {
                flush();
                continue;
            }
            // A gap of more than one and a half characters, or a jump back to the left, starts a
            // new run; a smaller gap of over half a character becomes one space in it.
            if (!run.isEmpty() && std::abs(c.x - next) > c.w * 1.5) flush();
            if (run.isEmpty()) start = c.x;
            else if (c.x > next + c.w / 2) run += u' ';
            run += c.c;
            next = c.x + c.w;
        }
        // Reports the run that reaches the end of the line.
        flush();
    }
    return out;
}

} // namespace kaldo::test
