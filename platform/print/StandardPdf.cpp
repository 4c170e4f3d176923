/*
 * Turns a laid-out report directly into PDF bytes and joins several such files into one.
 * StandardPdfServes has to accept a document first, because the drawing code skips fonts and
 * characters it cannot encode. StandardPdfBytes then draws each page through PageContent, which
 * notes the fonts and images it meets, and writes those objects afterwards from caches kept for
 * the process. Joining runs the other way: Cut splits a file into its objects and Joiner copies
 * them under new numbers. Both recognise objects by the exact text StandardPdfBytes writes, so the
 * two sides must change together.
 */
#include "platform/print/StandardPdf.h"

#include "platform/print/ReportFonts.h"
#include "platform/print/ReportText.h"
#include "platform/print/TrueTypeSubset.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QRawFont>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace vcl {

namespace {

constexpr double kWriterDpi = 1200.0;   // Qt's writer as ReportOutput sets it up

// ---- fonts and text encoding

// 0: Sans (Arial, Helvetica), 1: Mono (Courier), 2: Serif (Times); -1: none.
int StandardFamily(const TReportFont& font) {
    // The name is resolved first, so aliases of one family compare equal. An answer of -1 makes
    // StandardPdfServes refuse the document.
    const QString family = ReportFontFamily(font.Name);
    if (family == QLatin1String("Liberation Sans")) return 0;
    if (family == QLatin1String("Liberation Mono")) return 1;
    if (family == QLatin1String("Liberation Serif")) return 2;
    return -1;
}

int FontIndex(const TReportFont& font) {
    // A slot from 0 to 11, shared by kBaseFonts, the font caches and the /F names: serif bold
    // italic is 2 * 4 + 1 + 2 = 11. An unknown family gives -4 to -1, so the result stays negative
    // whatever the style.
    return StandardFamily(font) * 4 + (font.Bold ? 1 : 0) + (font.Italic ? 2 : 0);
}

// The report fonts' own PostScript names, which their subsets carry behind
// their tags. Helvetica's name would make poppler take its built-in box and
// extract the text with other line breaks.
const char* const kBaseFonts[12] = {
    "LiberationSans",  "LiberationSans-Bold",  "LiberationSans-Italic",  "LiberationSans-BoldItalic",
    "LiberationMono",  "LiberationMono-Bold",  "LiberationMono-Italic",  "LiberationMono-BoldItalic",
    "LiberationSerif", "LiberationSerif-Bold", "LiberationSerif-Italic", "LiberationSerif-BoldItalic",
};

// WinAnsi's code for a character, 0 when it has none.
unsigned char WinAnsi(char16_t c) {
    if (c >= 0x20 && c <= 0x7E) return static_cast<unsigned char>(c);
    // Printable ASCII and this range keep their own value, so U+00E7 becomes 0xE7. Control
    // characters, U+007F and U+0080 to U+009F fall through to 0.
    if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
    switch (c) {
    case 0x20AC: return 0x80;
    case 0x201A: return 0x82;
    case 0x0192: return 0x83;
    case 0x201E: return 0x84;
    case 0x2026: return 0x85;
    case 0x2020: return 0x86;
    case 0x2021: return 0x87;
    case 0x02C6: return 0x88;
    case 0x2030: return 0x89;
    case 0x0160: return 0x8A;
    case 0x2039: return 0x8B;
    case 0x0152: return 0x8C;
    case 0x017D: return 0x8E;
    case 0x2018: return 0x91;
    case 0x2019: return 0x92;
    case 0x201C: return 0x93;
    case 0x201D: return 0x94;
    case 0x2022: return 0x95;
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    case 0x02DC: return 0x98;
    case 0x2122: return 0x99;
    case 0x0161: return 0x9A;
    case 0x203A: return 0x9B;
    case 0x0153: return 0x9C;
    case 0x017E: return 0x9E;
    case 0x0178: return 0x9F;
    default: return 0;
    }
}

// One character without a code refuses the whole line, since KernedString would leave it out.
// Characters above U+FFFF arrive as two surrogates, and neither has a code.
bool Encodable(const QString& s) {
    for (QChar c : s)
        if (!WinAnsi(c.unicode())) return false;
    return true;
}

// Declared ahead because MakeFontObjects needs them before their definitions.
void Num(QByteArray& out, double v);
void Int(QByteArray& out, long long v);
QByteArray Deflate(const QByteArray& raw, int level);

// Kerning as Qt's shaping applies it: a pair's advance less its two
// glyphs' own, measured once per style and pair at 100 pt and kept (in
// thousandths of an em, as TJ takes them).
QPaintDevice* PointDevice() {
    // At 72 dots an inch one pixel is one point, so metrics taken on this device read directly as
    // points. The image is never drawn on; it only carries the resolution.
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(72.0 / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &device;
}

// `index` must be FontIndex(font). Metrics are kept by index, so the first font to ask stands for
// its whole style, and the caller's size and underline play no part.
double Kerning(const TReportFont& font, int index, char16_t a, char16_t b) {
    static std::mutex lock;
    static QHash<quint64, double> pairs;
    static std::vector<std::unique_ptr<QFontMetricsF>> metrics(12);
    // The style sits above bit 32, the first character in bits 16 to 31 and the second below, so
    // AV and VA are separate entries.
    const quint64 key = (quint64(index) << 32) | (quint64(a) << 16) | b;
    const std::lock_guard<std::mutex> hold(lock);
    auto it = pairs.constFind(key);
    if (it != pairs.constEnd()) return it.value();
    auto& m = metrics[static_cast<size_t>(index)];
    if (!m) {
        TReportFont reference = font;
        reference.Size = 100;
        reference.Underline = reference.StrikeOut = false;
        m = std::make_unique<QFontMetricsF>(ReportQFont(reference), PointDevice());
    }
    const QChar pa(a), pb(b);
    // The em is 100 pixels here, so a pair that closes up by 7.4 pixels gives -74 thousandths.
    const double k = (m->horizontalAdvance(QString(pa) + pb) - m->horizontalAdvance(QString(pa)) -
                      m->horizontalAdvance(QString(pb))) * 10.0;
    // Differences this small are treated as measuring noise; otherwise KernedString would cut the
    // string for them.
    const double kept = std::abs(k) < 0.05 ? 0.0 : k;
    pairs.insert(key, kept);
    return kept;
}

// Searches WinAnsi backwards, and the bound lies above U+2122, its highest character. Codes with
// no character, such as 0x81, give 0. The scan is slow, but its results are kept by both callers.
char16_t WinAnsiToUnicode(int code) {
    for (char16_t u = 0x20; u < 0x2200; ++u)
        if (WinAnsi(u) == code) return u;
    return 0;
}

struct FontObjects {
    bool Embeddable = false;  // the font's glyphs could be cut from its tables
    QByteArray BaseFont;      // the subset's tag and the font's PostScript name
    QByteArray Descriptor;    // the descriptor's dictionary entries, but the font file
    QByteArray Widths;        // FirstChar, LastChar and Widths
    QByteArray FontFileDict;  // the font file's dictionary entries, but its length
    QByteArray FontFile;      // the subset, Flate-compressed
};

// The subset's tag: six capitals from its bytes, so that the same subset has
// the same name in every file and another subset another name.
QByteArray SubsetTag(const QByteArray& font) {
    // FNV-1a over the bytes; the 32-bit product is meant to wrap. The hash is then read off as six
    // base-26 digits.
    quint32 h = 2166136261u;
    for (char b : font) h = (h ^ quint8(b)) * 16777619u;
    // The seventh character stays '+', which gives names of the form ABCDEF+LiberationSans.
    QByteArray tag(7, '+');
    for (int i = 0; i < 6; ++i) {
        tag[i] = char('A' + h % 26);
        h /= 26;
    }
    return tag;
}

// The font's widths, vertical metrics and box as Qt's writer gives them
// (from the report font's own tables), so text extraction groups lines and
// words as before; and its subset of the WinAnsi characters, embedded in
// every file as it stands (its hinting left out: a quarter of the size, and
// readers of PDF scale outlines without it). Made once per style and
// process.
FontObjects MakeFontObjects(int index) {
    TReportFont font;
    font.Name = index < 4 ? QStringLiteral("Arial") : index < 8 ? QStringLiteral("Courier New") : QStringLiteral("Times New Roman");
    // Undoes FontIndex: 6 is Courier New with 6 % 4 = 2, so italic and not bold.
    font.Bold = index % 4 == 1 || index % 4 == 3;
    font.Italic = index % 4 >= 2;
    QRawFont raw = QRawFont::fromFont(ReportQFont(font));
    // With an em of 1000 pixels the advances come out in thousandths of an em, the unit of PDF
    // glyph widths.
    raw.setPixelSize(1000);
    const QByteArray head = raw.fontTable("head");
    const QByteArray hhea = raw.fontTable("hhea");
    // Font tables are big-endian. The quint8 casts keep bytes above 0x7F from being sign-extended.
    auto u16 = [](const QByteArray& t, int at) { return quint16((quint16(quint8(t[at])) << 8) | quint8(t[at + 1])); };
    // These values stand when the "head" table is too short to read.
    double box[4] = {-600, -300, 1400, 1100};
    double em = 2048;
    // The four box values fill bytes 36 to 43, hence the 44. They are signed font units: with an
    // em of 2048, -1024 becomes -500.
    if (head.size() >= 44) {
        if (u16(head, 18)) em = u16(head, 18);
        for (int i = 0; i < 4; ++i) box[i] = qint16(u16(head, 36 + 2 * i)) * 1000.0 / em;
    }
    double ascent = raw.ascent(), descent = raw.descent();
    if (hhea.size() >= 8) {
        ascent = qint16(u16(hhea, 4)) * 1000.0 / em;
        // "hhea" holds a negative number for depth below the baseline. It is turned positive to
        // match raw.descent(), and written negative again in the descriptor.
        descent = -qint16(u16(hhea, 6)) * 1000.0 / em;
    }
    FontObjects objects;
    std::vector<std::pair<char16_t, quint32>> glyphs;
    QByteArray w("/FirstChar 32/LastChar 255/Widths[");
    // Readers index this array by code minus 32, so all 224 codes need an entry in order,
    // including those without a character, which get 0.
    for (int code = 32; code <= 255; ++code) {
        const char16_t u = WinAnsiToUnicode(code);
        double adv = 0;
        if (u) {
            const QList<quint32> g = raw.glyphIndexesForString(QString(QChar(u)));
            if (!g.isEmpty()) {
                const QList<QPointF> a = raw.advancesForGlyphIndexes(g);
                if (!a.isEmpty()) adv = a.first().x();
                // Glyph 0 is the font's missing-glyph shape. Its advance is kept as the width, but
                // the character is not asked for in the subset.
                if (g.first()) glyphs.emplace_back(u, g.first());
            }
        }
        Num(w, adv);
    }
    w.append(']');
    objects.Widths = w;
    const QByteArray subset = TrueTypeSubset([&raw](const char* tag) { return raw.fontTable(tag); }, glyphs);
    // An empty subset means the font cannot be embedded. The rest is still filled in, and
    // StandardPdfServes refuses documents that use the font.
    objects.Embeddable = !subset.isEmpty();
    objects.BaseFont = SubsetTag(subset) + kBaseFonts[index];
    objects.FontFile = Deflate(subset, 9);
    objects.FontFileDict = "/Length1 ";
    // The size before compression. PdfFile::Stream adds the compressed size as /Length.
    Int(objects.FontFileDict, subset.size());
    objects.FontFileDict.append("/Filter/FlateDecode");

    QByteArray d("/Type/FontDescriptor/FontName/");
    d.append(objects.BaseFont);
    d.append("/Flags ");
    // 32 marks a nonsymbolic font, 64 italic, 1 fixed pitch and 2 serif, so index 10, serif
    // italic, gives 32 + 64 + 2 = 98.
    Int(d, 32 + (font.Italic ? 64 : 0) + (index / 4 == 1 ? 1 : 0) + (index / 4 == 2 ? 2 : 0));
    d.append("/FontBBox[");
    for (double v : box) Num(d, v);
    d.append("]/ItalicAngle ");
    Int(d, font.Italic ? -12 : 0);
    d.append("/Ascent ");
    Num(d, ascent);
    d.append("/Descent ");
    Num(d, -descent);
    d.append("/CapHeight ");
    Num(d, ascent);
    d.append("/StemV ");
    Int(d, font.Bold ? 120 : 80);
    objects.Descriptor = d;
    return objects;
}

// `index` must be 0 to 11, so callers rule out an unknown family first. The vector does not grow
// and a filled slot is not replaced, so the reference lasts for the process.
const FontObjects& FontObjectsOf(int index) {
    static std::mutex lock;
    static std::vector<std::unique_ptr<FontObjects>> made(12);
    const std::lock_guard<std::mutex> hold(lock);
    auto& f = made[static_cast<size_t>(index)];
    if (!f) f = std::make_unique<FontObjects>(MakeFontObjects(index));
    return *f;
}

// The ToUnicode map of the WinAnsi codes, the same for every font: readers
// that prefer it to the encoding extract the same text.
const QByteArray& WinAnsiToUnicodeMap() {
    static const QByteArray map = [] {
        QByteArray chars;
        int count = 0;
        // Only this block needs single entries; the two ranges in the map's header cover the codes
        // that equal their characters. 0x80 gives the line <80> <20AC>.
        for (int code = 0x80; code <= 0x9F; ++code) {
            const char16_t u = WinAnsiToUnicode(code);
            if (!u) continue;
            chars.append(QByteArray::number(code, 16).rightJustified(2, '0').toUpper().prepend('<'));
            chars.append("> <");
            chars.append(QByteArray::number(int(u), 16).rightJustified(4, '0').toUpper());
            chars.append(">\n");
            ++count;
        }
        QByteArray m("/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                     "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
                     "2 beginbfrange\n<20> <7E> <0020>\n<A0> <FF> <00A0>\nendbfrange\n");
        // Must match the number of lines in `chars`, so it is counted as they are made: 27,
        // because five of the 32 codes have no character.
        m.append(QByteArray::number(count));
        m.append(" beginbfchar\n");
        m.append(chars);
        m.append("endbfchar\nendcmap\nCMapName currentdict/CMap defineresource pop\nend\nend");
        return m;
    }();
    return map;
}

// ---- numbers and strings into the content

// Nine significant digits, cut rather than rounded, as Qt's writer prints
// its numbers: the same positions give the same digits.
void Num(QByteArray& out, double v) {
    char buf[48];
    char* p = buf;
    if (v < 0) {
        *p++ = '-';
        v = -v;
    }
    // Caps the whole part at ten digits.
    if (v >= 4e9) v = 4e9;
    unsigned long long whole = static_cast<unsigned long long>(v);
    long long frac = static_cast<long long>((v - static_cast<double>(whole)) * 1000000000.0);
    // Guards against a fraction that comes out as a full unit, which would not fit in nine digits.
    if (frac >= 1000000000) {
        ++whole;
        frac = 0;
    }
    char digits[24];
    int n = 0;
    for (unsigned long long t = whole; t; t /= 10) digits[n++] = static_cast<char>('0' + t % 10);
    long long fact = 100000000;
    if (n == 0) {
        *p++ = '0';
    } else {
        // Each whole digit takes one place from the fraction, which keeps the total at nine. For
        // 12.5, frac goes from 500000000 to 5000000 and fact to 1000000, so seven decimals follow:
        // 12.5000000.
        while (n) {
            *p++ = digits[--n];
            fact /= 10;
            frac /= 10;
        }
    }
    // A whole number gets no point, so 74 prints as 74. The blank added at the end lets the next
    // number or operator follow directly.
    if (frac) {
        *p++ = '.';
        for (; fact; fact /= 10) *p++ = static_cast<char>('0' + (frac / fact) % 10);
    }
    *p++ = ' ';
    out.append(buf, p - buf);
}

// Unlike Num it adds no blank, so callers write their own separator.
void Int(QByteArray& out, long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr - buf);
}

// The text as a TJ array, kerned pairs moved as Qt's shaping moves them.
void KernedString(QByteArray& out, const QString& s, const TReportFont& font, int index) {
    out.append("[(");
    char16_t prev = 0;
    for (QChar c : s) {
        const unsigned char b = WinAnsi(c.unicode());
        // A character without a code is left out and `prev` stays as it was.
        if (!b) continue;
        if (prev) {
            const double k = Kerning(font, index, prev, c.unicode());
            if (k != 0) {
                out.append(")");
                // TJ subtracts its numbers, so the sign is turned: a pair AV kerned by -74 is
                // written [(A)74 (V)] and the V moves left.
                Num(out, -k);
                out.append("(");
            }
        }
        prev = c.unicode();
        // Parentheses and backslashes would otherwise end or alter the PDF string.
        if (b == '(' || b == ')' || b == '\\') out.append('\\');
        out.append(static_cast<char>(b));
    }
    out.append(")]");
}

void Color(QByteArray& out, const QColor& c, const char* op) {
    // Components run from 0 to 1. `op` chooses the use: "rg" sets the fill colour and "RG" the
    // stroke colour.
    Num(out, c.redF());
    Num(out, c.greenF());
    Num(out, c.blueF());
    out.append(op);
    out.append('\n');
}

// ---- images, encoded once per process

struct EncodedImage {
    int Width = 0;
    int Height = 0;
    bool Gray = false;
    int Bits = 8;
    QByteArray Data;    // Flate-compressed samples
    QByteArray Alpha;   // Flate-compressed alpha samples, empty when opaque
};

// zlib data as FlateDecode reads it (qCompress prefixes the length).
QByteArray Deflate(const QByteArray& raw, int level) {
    return qCompress(raw, level).mid(4);
}

EncodedImage Encode(const QImage& source) {
    EncodedImage e;
    e.Width = source.width();
    e.Height = source.height();
    const bool alpha = source.hasAlphaChannel();
    // An image with alpha is not marked gray here, so unless it is one-bit it takes the RGB
    // branch, where its mask is made.
    e.Gray = !alpha && source.isGrayscale();
    QByteArray raw, mask;
    if (source.format() == QImage::Format_Mono || source.format() == QImage::Format_MonoLSB) {
        // One bit a sample, 1 white: the bank logos and slip images are
        // black and white.
        const QImage m = source.convertToFormat(QImage::Format_Mono);
        // An image's colour table may hold black and white in either order, while DeviceGray reads
        // 1 as white, so the bits are inverted when 0 is the lighter entry.
        const bool zeroIsWhite = qGray(m.color(0)) > qGray(m.color(1));
        // PDF rows end on a whole byte, so 10 pixels take 2 bytes. QImage pads its rows further,
        // which is why the branches copy row by row.
        const int bytes = (e.Width + 7) / 8;
        raw.reserve(bytes * e.Height);
        for (int y = 0; y < e.Height; ++y) {
            const char* line = reinterpret_cast<const char*>(m.constScanLine(y));
            for (int x = 0; x < bytes; ++x) raw.append(zeroIsWhite ? char(~line[x]) : line[x]);
        }
        e.Gray = true;
        e.Bits = 1;
    } else if (e.Gray) {
        const QImage g = source.convertToFormat(QImage::Format_Grayscale8);
        raw.reserve(e.Width * e.Height);
        for (int y = 0; y < e.Height; ++y) raw.append(reinterpret_cast<const char*>(g.constScanLine(y)), e.Width);
    } else {
        const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
        raw.reserve(e.Width * e.Height * 3);
        for (int y = 0; y < e.Height; ++y)
            raw.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), e.Width * 3);
        if (alpha) {
            // PDF keeps transparency in a second, gray image, so the alpha samples are collected
            // apart from the colours.
            const QImage a = source.convertToFormat(QImage::Format_Alpha8);
            mask.reserve(e.Width * e.Height);
            for (int y = 0; y < e.Height; ++y)
                mask.append(reinterpret_cast<const char*>(a.constScanLine(y)), e.Width);
        }
    }
    e.Data = Deflate(raw, 6);
    if (alpha) e.Alpha = Deflate(mask, 6);
    return e;
}

// A run draws the same bank logo on every slip: the image is the same
// object (same cache key), so its samples are compressed once.
const EncodedImage& EncodedFor(const QImage& image) {
    static std::mutex lock;
    static QHash<qint64, EncodedImage> cache;
    const std::lock_guard<std::mutex> hold(lock);
    auto it = cache.constFind(image.cacheKey());
    if (it != cache.constEnd()) return it.value();
    // A full cache is emptied as a whole; images still in use are simply encoded again when next
    // asked for.
    if (cache.size() >= 64) cache.clear();
    return *cache.insert(image.cacheKey(), Encode(image));
}

// ---- the file

// Marks a file of this writer, whose few object shapes JoinStandardPdfs
// knows.
constexpr char kProducer[] = "/Producer(Kaldo standard PDF 1)";

// Collects numbered objects and writes their offset table. Reserve gives out a number early so
// that other objects can refer to one not yet written. Each reserved number must be written
// through Begin or Stream before Finish, and `out` may only grow, since the offsets are positions
// in it.
class PdfFile {
public:
    QByteArray out;

    int Reserve() {
        // -1 stands until Begin records the real position.
        offsets_.push_back(-1);
        return static_cast<int>(offsets_.size()) - 1;
    }
    void Begin(int n) {
        offsets_[static_cast<size_t>(n)] = out.size();
        Int(out, n);
        out.append(" 0 obj\n");
    }
    void End() { out.append("endobj\n"); }
    void Stream(int n, const QByteArray& dict, const QByteArray& data) {
        Begin(n);
        out.append("<<");
        out.append(dict);
        out.append("/Length ");
        // Counts the data alone; the newline before "endstream" is not part of the stream.
        Int(out, data.size());
        out.append(">>\nstream\n");
        out.append(data);
        out.append("\nendstream\n");
        End();
    }
    void Finish(int catalog, int info) {
        const qsizetype xref = out.size();
        out.append("xref\n0 ");
        Int(out, static_cast<long long>(offsets_.size()));
        out.append("\n0000000000 65535 f \n");
        char line[24];
        for (size_t i = 1; i < offsets_.size(); ++i) {
            // An entry is exactly 20 bytes: ten digits, a blank, five digits, a blank, the letter,
            // a blank and a newline. Readers, and Cut below, find entry i by multiplying.
            std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(offsets_[i]));
            out.append(line, 20);
        }
        out.append("trailer\n<</Size ");
        Int(out, static_cast<long long>(offsets_.size()));
        out.append("/Root ");
        Int(out, catalog);
        out.append(" 0 R/Info ");
        Int(out, info);
        out.append(" 0 R>>\nstartxref\n");
        Int(out, xref);
        out.append("\n%%EOF\n");
    }

private:
    std::vector<qsizetype> offsets_{0};   // object 0 is the free list's head
};

QByteArray Utf16Hex(const QString& s) {
    // The FEFF mark announces UTF-16, so "A" becomes <FEFF0041>. Hex digits need no escaping,
    // whatever the text holds.
    QByteArray h("<FEFF");
    for (QChar c : s) {
        char buf[5];
        std::snprintf(buf, sizeof buf, "%04X", c.unicode());
        h.append(buf, 4);
    }
    h.append('>');
    return h;
}

// The paper in points as Qt's writer gives it (whole points), so every page
// lies where the Qt path put it.
QSizeF PaperPoints(const QSizeF& mm) {
    // The size is looked up upright and turned back afterwards, so both orientations round alike:
    // A4 gives 595 by 842, and landscape 842 by 595.
    const bool landscape = mm.width() > mm.height();
    const QSizeF portrait = landscape ? mm.transposed() : mm;
    const QSizeF pt = QSizeF(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch).sizePoints());
    return landscape ? pt.transposed() : pt;
}

struct Decoration {
    double UnderlinePos = 0;   // pt below the baseline
    double StrikeOutPos = 0;   // pt above it
    double Thickness = 0;      // pt
};

Decoration DecorationOf(const TReportFont& font) {
    const QFontMetricsF m(ReportQFont(font), PointDevice());
    return {m.underlinePos(), m.strikeOutPos(), m.lineWidth()};
}

// A page's drawing in the units and order of Qt's writer: the page at 1200
// device pixels an inch under one flipping matrix, each position computed
// as ReportOutput's painter computes it, fonts at whole pixels. Readers
// then find every text where they found it in Qt's file, to the digit.
class PageContent {
public:
    PageContent(double heightPt, std::vector<int>& fontsUsed, std::vector<const QImage*>& images)
        : fontsUsed_(fontsUsed), images_(images) {
        // 0.06 is 72 / 1200. With the negative y scale and the page height as offset, the origin
        // is the top left corner and y grows downwards: y = 1200 on a page 842 points high lands
        // at 842 - 72 = 770.
        c.append("0.06 0 0 -0.06 0 ");
        Num(c, heightPt);
        c.append("cm\n");
    }

    QByteArray c;

    void Item(const TDisplayItem& it) {
        switch (it.Kind) {
        case TDisplayKind::Text: Text(it); break;
        case TDisplayKind::Line: Line(it); break;
        case TDisplayKind::Rectangle: Rectangle(it); break;
        case TDisplayKind::Image: Image(it); break;
        case TDisplayKind::CheckBox: CheckBox(it); break;
        }
    }

private:
    static constexpr double kS = kWriterDpi / kMmPerInch;   // device pixels per mm
    std::vector<int>& fontsUsed_;
    std::vector<const QImage*>& images_;

    static QRectF Px(const QRectF& mm) {
        return QRectF(mm.left() * kS, mm.top() * kS, mm.width() * kS, mm.height() * kS);
    }

    void Rect(const QRectF& px) {
        Num(c, px.left());
        Num(c, px.top());
        Num(c, px.width());
        Num(c, px.height());
        c.append("re ");
    }

    void Point(const QPointF& px, const char* op) {
        Num(c, px.x());
        Num(c, px.y());
        c.append(op);
    }

    // Line width and dashes as Qt's pens draw them (dash lengths in widths).
    void Pen(const TDisplayItem& it, int cap) {
        // The floor of half a device pixel keeps a line or check box with zero pen width visible.
        const double w = std::max(it.PenWidth * kS, 0.5);
        Num(c, w);
        c.append("w ");
        Int(c, cap);
        c.append(" J 0 j ");
        switch (it.PenStyle) {
        case TPenStyle::Dot:
            c.append('[');
            Num(c, w);
            Num(c, 2 * w);
            c.append("] 0 d ");
            break;
        case TPenStyle::Dash:
            c.append('[');
            Num(c, 4 * w);
            Num(c, 2 * w);
            c.append("] 0 d ");
            break;
        case TPenStyle::Solid: c.append("[] 0 d "); break;
        }
        Color(c, it.PenColor, "RG");
    }

    void Run(const TReportFont& rf, int font, int pixels, double x, double baseline, const QString& s) {
        c.append("BT /F");
        Int(c, font);
        c.append(' ');
        Int(c, pixels);
        // This matrix flips the glyphs upright again under the page's flipped axes, so the
        // baseline is passed negated. The font size is in device pixels too, and the page matrix
        // scales it down.
        c.append(" Tf 1 0 0 -1 0 0 Tm ");
        Num(c, x);
        Num(c, -baseline);
        c.append("Td ");
        KernedString(c, s, rf, font);
        c.append(" TJ ET\n");
    }

    void Decorate(const TDisplayItem& it, double x, double baseline, double width) {
        if (!it.Font.Underline && !it.Font.StrikeOut) return;
        const Decoration d = DecorationOf(it.Font);   // points
        // Converts points to device pixels, 16.67 to the point. The thickness is then kept to at
        // least one pixel.
        const double k = kWriterDpi / 72.0;
        const double t = std::max(d.Thickness * k, 1.0);
        auto bar = [&](double below) {   // the bar's centre, device pixels below the baseline
            Rect(QRectF(x, baseline + below - t / 2, width, t));
            c.append("f\n");
        };
        if (it.Font.Underline) bar(d.UnderlinePos * k);
        if (it.Font.StrikeOut) bar(-d.StrikeOutPos * k);
    }

    void Text(const TDisplayItem& it) {
        const double s = kS;
        const QRectF box = Px(it.Rect);
        // The background comes before the checks below, so a text item without lines still paints
        // its box.
        if (it.BrushColor.isValid()) {
            Color(c, it.BrushColor, "rg");
            Rect(box);
            c.append("f\n");
        }
        if (it.Lines.isEmpty()) return;
        const int font = FontIndex(it.Font);
        if (font < 0) return;
        // Only fonts marked here are written as objects, so each font named by Run has to pass
        // this line.
        fontsUsed_[static_cast<size_t>(font)] = 1;
        // Qt draws a font at whole device pixels (8 pt: 133 px), and the
        // layout measured it so.
        const int pixels = std::max(1, qRound((it.Font.Size > 0 ? it.Font.Size : 1.0) * kWriterDpi / 72.0));
        // The early returns all come before this "q", so its "Q" at the end is reached whenever it
        // was written. The extra half pixel spares glyph edges that touch the box.
        if (it.Clip) {
            c.append("q ");
            Rect(box.adjusted(-0.5, -0.5, 0.5, 0.5));
            c.append("W n\n");
        }
        Color(c, it.Font.Color, "rg");
        auto width = [&](const QString& t) { return ReportTextWidth(t, it.Font) * s; };
        for (int i = 0; i < it.Lines.size(); ++i) {
            const QString& line = it.Lines.at(i);
            if (line.isEmpty()) continue;
            const double baseline = (it.Rect.top() + i * it.LineHeight + it.Ascent) * s;
            // A line beyond the end of ParagraphEnds counts as a paragraph's last and is not
            // stretched.
            const bool paragraphEnd = i >= static_cast<int>(it.ParagraphEnds.size()) || it.ParagraphEnds[i];
            if (it.Alignment == TTextAlign::Justify && !paragraphEnd) {
                const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
                if (words.size() > 1) {
                    double used = 0;
                    for (const QString& w : words) used += width(w);
                    // The words share the leftover width: in a box of 1000, three words that use
                    // 700 leave 300 for two gaps, 150 each. A line of one word has no gap and is
                    // drawn from the left below.
                    const double gap = (box.width() - used) / (words.size() - 1);
                    double x = box.left();
                    for (const QString& w : words) {
                        const double ww = width(w);
                        Run(it.Font, font, pixels, x, baseline, w);
                        // Each word gets its own bar, so the stretched gaps are not underlined.
                        Decorate(it, x, baseline, ww);
                        x += ww + gap;
                    }
                    continue;
                }
            }
            double x = box.left();
            // Plain left-aligned lines skip the measuring. Their zero width does no harm, because
            // Decorate returns at once without an underline or strike-out.
            const bool measured = it.Alignment == TTextAlign::Right || it.Alignment == TTextAlign::Center ||
                                  it.Font.Underline || it.Font.StrikeOut;
            const double w = measured ? width(line) : 0;
            if (it.Alignment == TTextAlign::Right) x = box.right() - w;
            else if (it.Alignment == TTextAlign::Center) x = box.left() + (box.width() - w) / 2;
            Run(it.Font, font, pixels, x, baseline, line);
            Decorate(it, x, baseline, w);
        }
        if (it.Clip) c.append("Q\n");
    }

    void Line(const TDisplayItem& it) {
        const QRectF r = Px(it.Rect);
        // Cap 0 ends the line exactly at its points. Boxes use 2, which extends the ends by half
        // the pen width.
        Pen(it, 0);
        Point(r.topLeft(), "m ");
        Point(r.bottomRight(), "l S\n");
    }

    void Rectangle(const TDisplayItem& it) {
        // Here a zero pen width means no border, so it is tested before Pen can raise it to the
        // minimum.
        const bool stroke = it.PenWidth > 0;
        const bool fill = it.BrushColor.isValid();
        if (!stroke && !fill) return;
        if (stroke) Pen(it, 2);
        if (fill) Color(c, it.BrushColor, "rg");
        Rect(Px(it.Rect));
        c.append(stroke && fill ? "B\n" : stroke ? "S\n" : "f\n");
    }

    void CheckBox(const TDisplayItem& it) {
        const QRectF r = Px(it.Rect);
        const double side = std::min(r.width(), r.height());
        // The square takes the shorter side, keeps to the left and is centred in height: in a box
        // 300 by 100 it covers the first 100 across.
        const QRectF box(r.left(), r.top() + (r.height() - side) / 2, side, side);
        // A copy, so that the outline and cross are solid whatever style the item carries.
        TDisplayItem pen = it;
        pen.PenStyle = TPenStyle::Solid;
        Pen(pen, 2);
        Rect(box);
        c.append("S\n");
        if (it.Checked) {
            // The cross is inset by a fifth on every side: in a square of 100 it runs from 20 to
            // 80.
            const QRectF in = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
            Point(in.topLeft(), "m ");
            Point(in.bottomRight(), "l ");
            Point(in.topRight(), "m ");
            Point(in.bottomLeft(), "l S\n");
        }
    }

    // Gives each distinct image one number, the one in its /Im name. The pointers lead into the
    // document being written, which must stay unchanged until the images are encoded after the
    // last page.
    int ImageIndex(const QImage& image) {
        for (size_t i = 0; i < images_.size(); ++i)
            if (images_[i]->cacheKey() == image.cacheKey()) return static_cast<int>(i);
        images_.push_back(&image);
        return static_cast<int>(images_.size()) - 1;
    }

    void Image(const TDisplayItem& it) {
        if (it.Image.isNull()) return;
        const int n = ImageIndex(it.Image);
        const QRectF r = Px(it.Rect);
        QRectF at = r;
        c.append("q ");
        // An image that is not stretched keeps its own size at 96 dots an inch, 12.5 device pixels
        // for each of its own, and is cut at the item's box.
        if (!it.Stretch) {
            Rect(r);
            c.append("W n ");
            const double k = kWriterDpi / 96.0;
            at = QRectF(r.topLeft(), QSizeF(it.Image.width() * k, it.Image.height() * k));
        }
        // The image's unit square, top row first, onto its box.
        Num(c, at.width());
        c.append("0 0 ");
        // The negative height puts the first row at the top, as y grows downwards here.
        Num(c, -at.height());
        Num(c, at.left());
        Num(c, at.bottom());
        c.append("cm /Im");
        Int(c, n);
        c.append(" Do Q\n");
    }
};

} // namespace

bool StandardPdfServes(const TReportDocument& doc) {
    if (doc.Pages.empty()) return false;   // Qt's writer gives such a file its one blank page
    for (const TDisplayPage& page : doc.Pages)
        for (const TDisplayItem& it : page.Items) {
            if (it.Kind != TDisplayKind::Text || it.Lines.isEmpty()) continue;
            // The family is checked first because FontObjectsOf cannot take a negative index. Text
            // items without lines were skipped above, so their font does not matter.
            if (StandardFamily(it.Font) < 0 || !FontObjectsOf(FontIndex(it.Font)).Embeddable) return false;
            for (const QString& line : it.Lines)
                if (!Encodable(line)) return false;
        }
    return true;
}

QByteArray StandardPdfBytes(const TReportDocument& doc) {
    PdfFile f;
    f.out.reserve(8192 + static_cast<qsizetype>(doc.Pages.size()) * 6144);
    f.out.append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // The order fixes the numbers: the catalog is 1 and the page tree 2, which is where Cut looks
    // for them.
    const int catalog = f.Reserve();
    const int pages = f.Reserve();
    const int resources = f.Reserve();
    const int info = f.Reserve();

    std::vector<int> fontsUsed(12, 0);
    std::vector<const QImage*> images;
    std::vector<int> kids;
    const QSizeF a4(210, 297);
    for (const TDisplayPage& page : doc.Pages) {
        // A page without a valid size is written as A4.
        const QSizeF paper = PaperPoints(page.Size.isValid() ? page.Size : a4);
        // `fontsUsed` and `images` gather entries across all pages, so fonts, images and the
        // resource dictionary can only be written after this loop.
        PageContent content(paper.height(), fontsUsed, images);
        content.c.reserve(4096);
        for (const TDisplayItem& it : page.Items) content.Item(it);
        const int stream = f.Reserve();
        const int pageObj = f.Reserve();
        // Page streams of text and rules compress about fivefold at zlib's
        // fastest level, for a tenth of the page's time.
        f.Stream(stream, QByteArrayLiteral("/Filter/FlateDecode"), Deflate(content.c, 1));
        f.Begin(pageObj);
        f.out.append("<</Type/Page/Parent ");
        Int(f.out, pages);
        f.out.append(" 0 R/MediaBox[0 0 ");
        Num(f.out, paper.width());
        Num(f.out, paper.height());
        f.out.append("]/Resources ");
        Int(f.out, resources);
        f.out.append(" 0 R/Contents ");
        Int(f.out, stream);
        f.out.append(" 0 R>>\n");
        f.End();
        kids.push_back(pageObj);
    }

    QByteArray fontDict, imageDict;
    // 0 serves as "not written yet", since object 0 is never handed out. The map is written once,
    // with the first font, and shared by the others.
    int toUnicode = 0;
    for (int i = 0; i < 12; ++i) {
        if (!fontsUsed[static_cast<size_t>(i)]) continue;
        const FontObjects& objects = FontObjectsOf(i);
        if (!toUnicode) {
            toUnicode = f.Reserve();
            f.Stream(toUnicode, {}, WinAnsiToUnicodeMap());
        }
        const int fontFile = f.Reserve();
        f.Stream(fontFile, objects.FontFileDict, objects.FontFile);
        const int descriptor = f.Reserve();
        f.Begin(descriptor);
        f.out.append("<<");
        f.out.append(objects.Descriptor);
        f.out.append("/FontFile2 ");
        Int(f.out, fontFile);
        f.out.append(" 0 R>>\n");
        f.End();
        const int n = f.Reserve();
        f.Begin(n);
        f.out.append("<</Type/Font/Subtype/TrueType/BaseFont/");
        f.out.append(objects.BaseFont);
        f.out.append(objects.Widths);
        f.out.append("/Encoding/WinAnsiEncoding/FontDescriptor ");
        Int(f.out, descriptor);
        f.out.append(" 0 R/ToUnicode ");
        Int(f.out, toUnicode);
        f.out.append(" 0 R>>\n");
        f.End();
        // The name carries the style's index, which is the number Run writes, so gaps are normal:
        // /F0 and /F5 may stand alone.
        fontDict.append("/F");
        Int(fontDict, i);
        fontDict.append(' ');
        Int(fontDict, n);
        fontDict.append(" 0 R");
    }
    for (size_t i = 0; i < images.size(); ++i) {
        const EncodedImage& e = EncodedFor(*images[i]);
        // 0 means no mask. A mask is written before its image, which then refers to it by number.
        int mask = 0;
        if (!e.Alpha.isEmpty()) {
            mask = f.Reserve();
            QByteArray d("/Type/XObject/Subtype/Image/ColorSpace/DeviceGray/BitsPerComponent 8/Filter/FlateDecode/Width ");
            Int(d, e.Width);
            d.append("/Height ");
            Int(d, e.Height);
            f.Stream(mask, d, e.Alpha);
        }
        const int n = f.Reserve();
        // Smoothed when scaled, as Qt's writer marks them, except black and
        // white images, which it leaves sharp.
        QByteArray d(e.Bits == 1 ? "/Type/XObject/Subtype/Image/Filter/FlateDecode/BitsPerComponent 1"
                                 : "/Type/XObject/Subtype/Image/Interpolate true/Filter/FlateDecode/BitsPerComponent 8");
        d.append("/ColorSpace");
        d.append(e.Gray ? "/DeviceGray" : "/DeviceRGB");
        d.append("/Width ");
        Int(d, e.Width);
        d.append("/Height ");
        Int(d, e.Height);
        if (mask) {
            d.append("/SMask ");
            Int(d, mask);
            d.append(" 0 R");
        }
        f.Stream(n, d, e.Data);
        imageDict.append("/Im");
        Int(imageDict, static_cast<long long>(i));
        imageDict.append(' ');
        Int(imageDict, n);
        imageDict.append(" 0 R");
    }

    // One dictionary serves all pages. They already refer to its number, which was reserved at the
    // start.
    f.Begin(resources);
    f.out.append("<</ProcSet[/PDF/Text/ImageB/ImageC]/Font<<");
    f.out.append(fontDict);
    f.out.append(">>/XObject<<");
    f.out.append(imageDict);
    f.out.append(">>>>\n");
    f.End();

    f.Begin(pages);
    f.out.append("<</Type/Pages/Count ");
    Int(f.out, static_cast<long long>(kids.size()));
    f.out.append("/Kids[");
    for (int k : kids) {
        Int(f.out, k);
        f.out.append(" 0 R ");
    }
    f.out.append("]>>\n");
    f.End();

    f.Begin(catalog);
    f.out.append("<</Type/Catalog/Pages ");
    Int(f.out, pages);
    f.out.append(" 0 R>>\n");
    f.End();

    f.Begin(info);
    f.out.append("<</Title ");
    f.out.append(Utf16Hex(doc.Title));
    f.out.append("/Creator ");
    f.out.append(Utf16Hex(QStringLiteral("Kaldo")));
    f.out.append(kProducer);
    f.out.append(">>\n");
    f.End();

    f.Finish(catalog, info);
    return f.out;
}

namespace {

// One of our files cut into its objects (numbers as written, 1-based).
struct OurFile {
    std::vector<QByteArrayView> Objects;   // "n 0 obj\n" ... "endobj\n", by number; empty when free
};

// Accepts only the layout written above and answers false at the first difference. The pieces are
// views into `bytes`, so `bytes` must outlive `f`.
bool Cut(const QByteArray& bytes, OurFile& f) {
    if (!bytes.startsWith("%PDF-1.4\n") || !bytes.contains(kProducer)) return false;
    const qsizetype sx = bytes.lastIndexOf("startxref\n");
    if (sx < 0) return false;
    bool ok = false;
    const qsizetype xref = bytes.mid(sx + 10, 20).split('\n').value(0).toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= sx || !bytes.mid(xref, 7).startsWith("xref\n0 ")) return false;
    const qsizetype countEnd = bytes.indexOf('\n', xref + 7);
    const int count = bytes.mid(xref + 7, countEnd - xref - 7).toInt(&ok);
    // Checks that the whole table, at 20 bytes an entry, fits before "startxref", so the entries
    // below can be read by position.
    if (!ok || count < 5 || countEnd + 1 + qsizetype(count) * 20 > sx) return false;
    std::vector<qsizetype> at(static_cast<size_t>(count), -1);
    for (int i = 1; i < count; ++i) {
        const QByteArray e = bytes.mid(countEnd + 1 + qsizetype(i) * 20, 20);
        // Character 17 is the entry's letter. Objects from 1 up must all be in use.
        if (e.size() != 20 || e.at(17) != 'n') return false;
        at[static_cast<size_t>(i)] = e.left(10).toLongLong(&ok);
        if (!ok || at[static_cast<size_t>(i)] <= 0 || at[static_cast<size_t>(i)] >= xref) return false;
    }
    // The table gives starts but no lengths. An object therefore ends at the next higher start, or
    // at the table for the last one: with starts 15, 80 and 200, the object at 80 ends at 200.
    std::vector<qsizetype> sorted(at.begin() + 1, at.end());
    std::sort(sorted.begin(), sorted.end());
    f.Objects.assign(static_cast<size_t>(count), {});
    for (int i = 1; i < count; ++i) {
        const qsizetype start = at[static_cast<size_t>(i)];
        const auto next = std::upper_bound(sorted.begin(), sorted.end(), start);
        const qsizetype end = next == sorted.end() ? xref : *next;
        const QByteArrayView obj(bytes.constData() + start, end - start);
        QByteArray head = QByteArray::number(i) + " 0 obj\n";
        // Checking the number and the closing word proves that the offset led to the right object.
        // Both are then cut off, leaving only the body.
        if (!obj.startsWith(head) || !obj.endsWith("endobj\n")) return false;
        f.Objects[static_cast<size_t>(i)] = obj.sliced(head.size(), obj.size() - head.size() - 7);
    }
    return f.Objects[1].startsWith("<</Type/Catalog") && f.Objects[2].startsWith("<</Type/Pages");
}

// Builds one file from the pages of several. Add copies pages and whatever they refer to; Finish
// writes the page tree, catalog and information, whose numbers are reserved at the start.
class Joiner {
public:
    PdfFile out;
    int pages = 0;
    std::vector<int> kids;

    Joiner() {
        out.out.append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        // Catalog 1 and page tree 2 again, so that Cut can also read a joined file.
        catalog_ = out.Reserve();
        pages = out.Reserve();
        info_ = out.Reserve();
    }

    bool Add(const OurFile& f) {
        file_ = &f;
        // Old numbers mean something only within their own file, so this map starts afresh, while
        // `shared_` carries over from file to file.
        done_.assign(f.Objects.size(), 0);
        const QByteArrayView tree = f.Objects[2];
        const qsizetype k = tree.indexOf("/Kids[");
        if (k < 0) return false;
        const qsizetype e = tree.indexOf(']', k);
        // Splitting "7 0 R 9 0 R " at blanks gives 7, 0, R, 9, 0, R and an empty piece; only 7 and
        // 9 pass the test below.
        for (const QByteArray& ref : tree.sliced(k + 6, e - k - 6).toByteArray().split(' ')) {
            bool ok = false;
            const int n = ref.toInt(&ok);
            if (!ok || n == 0) continue;   // the "0" and "R" of each reference
            const int page = Emit(n, true);
            if (page <= 0) return false;
            kids.push_back(page);
        }
        return true;
    }

    QByteArray Finish() {
        // The tree comes last because its count and list are complete only once every file has
        // been added.
        out.Begin(pages);
        out.out.append("<</Type/Pages/Count ");
        Int(out.out, static_cast<long long>(kids.size()));
        out.out.append("/Kids[");
        for (int k : kids) {
            Int(out.out, k);
            out.out.append(" 0 R ");
        }
        out.out.append("]>>\n");
        out.End();
        out.Begin(catalog_);
        out.out.append("<</Type/Catalog/Pages ");
        Int(out.out, pages);
        out.out.append(" 0 R>>\n");
        out.End();
        out.Begin(info_);
        out.out.append("<</Creator ");
        out.out.append(Utf16Hex(QStringLiteral("Kaldo")));
        out.out.append(kProducer);
        out.out.append(">>\n");
        out.End();
        out.Finish(catalog_, info_);
        return out.out;
    }

private:
    int catalog_ = 0;
    int info_ = 0;
    const OurFile* file_ = nullptr;
    std::vector<int> done_;                 // old number -> new number
    QHash<QByteArray, int> shared_;         // fonts, descriptors, images, resources by their bytes

    // Copies object `n` of the current file and what it refers to, with its
    // references renumbered; a font, image or resource dictionary already
    // copied from another file is shared. -1 when the object is not ours.
    int Emit(int n, bool page) {
        if (n <= 0 || n >= static_cast<int>(file_->Objects.size()) || file_->Objects[static_cast<size_t>(n)].isEmpty())
            return -1;
        // An object reached twice within a file, such as the resources of all its pages, is copied
        // once.
        if (done_[static_cast<size_t>(n)]) return done_[static_cast<size_t>(n)];
        const QByteArrayView obj = file_->Objects[static_cast<size_t>(n)];
        const qsizetype streamAt = obj.indexOf(">>\nstream\n");
        // Only the dictionary is searched for references. Compressed data may hold the same bytes
        // by chance and must be copied untouched.
        const QByteArrayView dict = streamAt >= 0 ? obj.first(streamAt + 2) : obj;
        QByteArray renumbered;
        renumbered.reserve(dict.size() + 16);
        qsizetype pos = 0;
        while (true) {
            const qsizetype r = dict.indexOf(" 0 R", pos);
            if (r < 0) break;
            // Walks back over the digits before " 0 R", so that "/Contents 9 0 R" yields 9; with
            // object 9 copied as 21 it becomes "/Contents 21 0 R".
            qsizetype d = r;
            while (d > 0 && dict.at(d - 1) >= '0' && dict.at(d - 1) <= '9') --d;
            if (d == r) return -1;
            const int old = dict.sliced(d, r - d).toInt();
            renumbered.append(dict.sliced(pos, d - pos).toByteArray());
            const bool parent = dict.sliced(0, d).endsWith("/Parent ");
            // A page's parent is the new page tree. Following the old one would lead through its
            // list back to the same page, without end.
            const int now = parent ? pages : Emit(old, false);
            if (now <= 0) return -1;
            Int(renumbered, now);
            renumbered.append(" 0 R");
            pos = r + 4;
        }
        renumbered.append(dict.sliced(pos).toByteArray());
        // The slash after "Page" keeps the page tree, "/Type/Pages", from matching.
        const bool isPage = renumbered.startsWith("<</Type/Page/");
        if (isPage != page) return -1;
        QByteArray whole = renumbered;
        if (streamAt >= 0) whole.append(obj.sliced(streamAt + 2).toByteArray());
        // Page contents are recognised by how their dictionary begins and are not looked up. A
        // font file begins with /Length1 instead, so it can be shared.
        const bool shareable = !isPage && !renumbered.startsWith("<</Filter/FlateDecode/Length");
        if (shareable) {
            // References were renumbered first, so equal fonts from two files already name the
            // same font file here and compare equal as well.
            auto it = shared_.constFind(whole);
            if (it != shared_.constEnd()) return done_[static_cast<size_t>(n)] = it.value();
        }
        // Reserved only after everything it refers to was copied, so one object's text is never
        // begun inside another's.
        const int now = out.Reserve();
        out.Begin(now);
        out.out.append(whole);
        out.End();
        if (shareable) shared_.insert(whole, now);
        return done_[static_cast<size_t>(n)] = now;
    }
};

} // namespace

// Gives Joiner, which is local to this file, a name in vcl that `joiner_` can hold.
struct TStandardPdfJoinState : Joiner {};

bool IsStandardPdf(const QByteArray& bytes) {
    OurFile f;
    // Runs the full cut, so a file that carries the producer mark but is damaged in its table or
    // objects answers false.
    return Cut(bytes, f);
}

TStandardPdfJoin::TStandardPdfJoin() : joiner_(std::make_unique<TStandardPdfJoinState>()) {}
TStandardPdfJoin::~TStandardPdfJoin() = default;

bool TStandardPdfJoin::Add(const QByteArray& file) {
    OurFile f;
    // The views in `f` end with this call; Emit has by then copied what it needs into the output.
    return Cut(file, f) && joiner_->Add(f);
}

QByteArray TStandardPdfJoin::Finish() {
    // Without a page the result is empty bytes, not a PDF with an empty page tree.
    if (joiner_->kids.empty()) return {};
    return joiner_->Finish();
}

} // namespace vcl
