/*
 * Replays a print job's bytes as an ESC/P printer would, and returns the text as cells with a
 * position and style, plus one settings entry per page. A single loop walks the bytes with an
 * index: commands change the running printer state, and printable characters are added to the last
 * cell or open a new one that copies that state. The first byte or command it can't interpret
 * records an error with its offset and ends the reading, so the cells gathered before it stay in
 * the job.
 */
#include "tests/support/EscPReader.h"

namespace kaldo::test {

namespace {

constexpr unsigned char ESC = 0x1B;

// 0x80 to 0x9F of Windows-1252 (0 where the code page has no character).
constexpr char16_t kCp1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

struct State {
    char base = 'P';
    bool condensed = false, wide = false, bold = false, italic = false, underline = false;
    bool doubleStrike = false;
    int lpi = 6, length = 66;
    double x = 0;   // 1/60 inch
    int line = 1, page = 1;

    // Condensed changes the pitch of 'P' (10 to 17) and 'M' (12 to 20) but not of 'g', which stays
    // at 15. Double width isn't counted here; the cell carries it as a flag of its own.
    int Pitch() const {
        if (base == 'M') return condensed ? 20 : 12;
        if (base == 'g') return 15;
        return condensed ? 17 : 10;
    }
};

} // namespace

// The pitch comes first, then the letters in a fixed order, so equal styles give equal strings:
// pitch 17, double width and bold give "17xb".
QString EscPCell::Style() const {
    QString s = QString::number(Pitch);
    if (DoubleWidth) s += u'x';
    if (Bold) s += u'b';
    if (Underline) s += u'u';
    if (Italic) s += u'i';
    if (DoubleStrike) s += u'd';
    return s;
}

EscPJob ReadEscP(const QByteArray& bytes) {
    EscPJob job;
    State st;
    bool inRun = false;   // the last cell takes the next character
    const qsizetype n = bytes.size();
    auto fail = [&](qsizetype at, const QString& what) {
        job.Error = QStringLiteral("offset %1: %2").arg(at).arg(what);
    };
    // Takes the settings in force when the page ends, so a change halfway down counts for the
    // whole page.
    auto endPage = [&] {
        job.Pages.push_back(EscPPageSetting{st.page, st.lpi, st.length});
    };
    qsizetype i = 0;
    while (i < n && job.Ok()) {
        const unsigned char b = static_cast<unsigned char>(bytes.at(i));
        if (b == ESC) {
            if (i + 1 >= n) {
                fail(i, QStringLiteral("ESC at the end of the job"));
                break;
            }
            const char c = bytes.at(i + 1);
            // Does no bounds check itself: need(k) must have succeeded first.
            auto arg = [&](int k) { return static_cast<unsigned char>(bytes.at(i + 1 + k)); };
            auto need = [&](int k) {
                if (i + 1 + k < n) return true;
                fail(i, QStringLiteral("ESC %1 without its argument").arg(QChar::fromLatin1(c)));
                return false;
            };
            auto onOff = [&](bool& flag) {
                if (!need(1)) return;
                const unsigned char v = arg(1);
                if (v == 0 || v == '0') flag = false;
                else if (v == 1 || v == '1') flag = true;
                else fail(i, QStringLiteral("ESC %1 with argument %2").arg(QChar::fromLatin1(c)).arg(v));
                i += 3;
            };
            // Any command ends the run, even one that changes nothing, so the next character opens
            // a new cell.
            inRun = false;
            switch (c) {
            // Resets modes, spacing, page length and x, but keeps line and page, since the paper
            // hasn't moved.
            case '@': {
                const int line = st.line, page = st.page;
                st = State();
                st.line = line;
                st.page = page;
                i += 2;
                break;
            }
            case '2': st.lpi = 6; i += 2; break;
            case '0': st.lpi = 8; i += 2; break;
            case 'C':
                if (!need(1)) break;
                if (arg(1) == 0) {
                    fail(i, QStringLiteral("ESC C 0 (page length in inches)"));
                    break;
                }
                st.length = arg(1);
                i += 3;
                break;
            case '$':
                if (!need(2)) break;
                // Low byte first: arguments 44 and 1 give 44 + 256 = 300, five inches from the
                // margin.
                st.x = arg(1) + 256 * arg(2);
                i += 4;
                break;
            case '\\': {
                if (!need(2)) break;
                // Draft mode: 1/120 inch, two's complement.
                int d = arg(1) + 256 * arg(2);
                if (d >= 32768) d -= 65536;
                // Halved because x counts 1/60 inch: bytes 0xF6 0xFF are 65526, so d is -10 and x
                // moves back by 5.
                st.x += d / 2.0;
                if (st.x < 0) {
                    fail(i, QStringLiteral("ESC \\ left of the margin"));
                    break;
                }
                i += 4;
                break;
            }
            case 'P': case 'M': case 'g': st.base = c; i += 2; break;
            case 'W': onOff(st.wide); break;
            case '-': onOff(st.underline); break;
            case 'E': st.bold = true; i += 2; break;
            case 'F': st.bold = false; i += 2; break;
            case '4': st.italic = true; i += 2; break;
            case '5': st.italic = false; i += 2; break;
            case 'G': st.doubleStrike = true; i += 2; break;
            case 'H': st.doubleStrike = false; i += 2; break;
            case 0x0F: st.condensed = true; i += 2; break;   // ESC SI
            case 0x12: st.condensed = false; i += 2; break;  // ESC DC2: cancels condensed, as DC2 does
            // The argument count of an unknown command isn't known, so it can't be skipped.
            default:
                fail(i, QStringLiteral("unknown command ESC 0x%1").arg(static_cast<unsigned char>(c), 2, 16, QChar(u'0')));
            }
            continue;
        }
        switch (b) {
        case 0x0F: st.condensed = true; inRun = false; ++i; continue;    // SI
        case 0x12: st.condensed = false; inRun = false; ++i; continue;   // DC2
        // The line stays the same, so text that follows overprints it as a separate cell.
        case '\r': st.x = 0; inRun = false; ++i; continue;
        case '\n': ++st.line; st.x = 0; inRun = false; ++i; continue;
        case '\f':
            endPage();
            ++job.PagesFed;
            ++st.page;
            st.line = 1;
            st.x = 0;
            inRun = false;
            ++i;
            continue;
        default: break;
        }
        if (b < 0x20 || b == 0x7F || (b >= 0x80 && b < 0xA0 && kCp1252[b - 0x80] == 0)) {
            fail(i, QStringLiteral("byte 0x%1 is no printer command of the forms").arg(b, 2, 16, QChar(u'0')));
            break;
        }
        // Checked only when text arrives: line feeds may run past the end, and only a form feed
        // starts a new page.
        if (st.line > st.length) {
            fail(i, QStringLiteral("text on line %1 past the page length %2").arg(st.line).arg(st.length));
            break;
        }
        const QChar ch = b >= 0x80 && b < 0xA0 ? QChar(kCp1252[b - 0x80]) : QChar(static_cast<char16_t>(b));
        if (!inRun) {
            EscPCell cell;
            cell.Page = st.page;
            cell.Line = st.line;
            // Only the cell's position is rounded; x keeps its fraction, so rounding errors don't
            // add up along the line.
            cell.Position = static_cast<int>(st.x + 0.5);
            cell.Pitch = st.Pitch();
            cell.DoubleWidth = st.wide;
            cell.Bold = st.bold;
            cell.Italic = st.italic;
            cell.Underline = st.underline;
            cell.DoubleStrike = st.doubleStrike;
            job.Cells.push_back(cell);
            inRun = true;
        }
        EscPCell& cell = job.Cells.back();
        cell.Text += ch;
        st.x += cell.CharWidth();
        ++i;
    }
    // Closes a last page that had no form feed: text on page 3 after two feeds still gets its
    // entry. A job with no pages gets one, but a job ending in a form feed gets no extra blank
    // page.
    if (job.Ok() && (job.Pages.empty() || (!job.Cells.empty() && job.Cells.back().Page > job.PagesFed))) endPage();
    return job;
}

} // namespace kaldo::test
