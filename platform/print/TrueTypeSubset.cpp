/*
 * Builds a new TrueType file from the tables of an existing one. TrueTypeSubset loads them through
 * Reader, follows composite glyphs until no part is missing, numbers the glyphs found from 0 and
 * writes glyf, loca and hmtx in one pass over that numbering. The other tables are patched copies
 * or come from Cmap, Post and Names; the directory and checksums are written last because they
 * depend on final sizes and contents. Numbers are big-endian, and a failed check on the glyphs or
 * their metrics gives an empty result, not a partial font.
 */
#include "platform/print/TrueTypeSubset.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <set>

namespace vcl {

namespace {

// Does no bounds check: callers must know that at + 1 is inside the array. The quint8 casts stop a
// byte such as 0xE9 from being sign-extended, so E9 01 reads as 0xE901.
quint16 U16(const QByteArray& t, qsizetype at) {
    return quint16((quint16(quint8(t[at])) << 8) | quint8(t[at + 1]));
}

quint32 U32(const QByteArray& t, qsizetype at) {
    return (quint32(U16(t, at)) << 16) | U16(t, at + 2);
}

void Put16(QByteArray& t, qsizetype at, quint32 v) {
    t[at] = char((v >> 8) & 0xFF);
    t[at + 1] = char(v & 0xFF);
}

void Put32(QByteArray& t, qsizetype at, quint32 v) {
    Put16(t, at, v >> 16);
    Put16(t, at + 2, v & 0xFFFF);
}

void Add16(QByteArray& t, quint32 v) {
    t.append(char((v >> 8) & 0xFF));
    t.append(char(v & 0xFF));
}

void Add32(QByteArray& t, quint32 v) {
    Add16(t, v >> 16);
    Add16(t, v & 0xFFFF);
}

// Bytes past the end count as zero, so a table has the same sum with or without its padding: 01 02
// 03 is added as 0x01020300.
quint32 CheckSum(const QByteArray& t) {
    quint32 sum = 0;
    for (qsizetype i = 0; i < t.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k) word = (word << 8) | (i + k < t.size() ? quint8(t[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

// Composite glyph component flags.
constexpr quint16 kArgsAreWords = 0x0001;
constexpr quint16 kHaveScale = 0x0008;
constexpr quint16 kMoreComponents = 0x0020;
constexpr quint16 kHaveXYScale = 0x0040;
constexpr quint16 kHaveTwoByTwo = 0x0080;
constexpr quint16 kHaveInstructions = 0x0100;

struct Component {
    qsizetype IndexAt;   // where the component's glyph index is
    quint16 Glyph;
};

// The components of a composite glyph and where its instructions start;
// false when the glyph runs past its bytes.
bool Components(const QByteArray& g, std::vector<Component>& parts, qsizetype& end, qsizetype& lastFlagsAt) {
    // Skips the contour count and bounding box; Reader::Glyph refuses a non-empty glyph shorter
    // than these 10 bytes.
    qsizetype at = 10;
    quint16 flags = 0;
    do {
        if (at + 4 > g.size()) return false;
        flags = U16(g, at);
        lastFlagsAt = at;
        parts.push_back({at + 2, U16(g, at + 2)});
        // The flags decide a component's length: word arguments and a single scale take 4 + 4 + 2
        // = 10 bytes, byte arguments without a scale 6.
        at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
        if (flags & kHaveScale) at += 2;
        else if (flags & kHaveXYScale) at += 4;
        else if (flags & kHaveTwoByTwo) at += 8;
        if (at > g.size()) return false;
    } while (flags & kMoreComponents);
    end = at;
    return true;
}

// Glyph and Metric index loca and hmtx by sizes that Open has checked, so they need a successful
// Open and, for Glyph, a number below glyphs. The table getter is held by reference and must
// outlive the reader.
class Reader {
public:
    explicit Reader(const TTrueTypeTables& tables) : tables_(tables) {}

    bool Open() {
        head = tables_("head");
        maxp = tables_("maxp");
        hhea = tables_("hhea");
        hmtx = tables_("hmtx");
        loca = tables_("loca");
        glyf = tables_("glyf");
        if (head.size() < 54 || U32(head, 12) != 0x5F0F3CF5u || maxp.size() < 6 || hhea.size() < 36) return false;
        glyphs = U16(maxp, 4);
        metrics = U16(hhea, 34);
        longLoca = U16(head, 50) == 1;
        if (!longLoca && U16(head, 50) != 0) return false;
        if (glyphs == 0 || metrics == 0 || metrics > glyphs) return false;
        // loca has one entry more than there are glyphs, so Glyph can read entry n + 1 for the
        // last one: 100 glyphs need 404 bytes in the long form and 202 in the short.
        if (loca.size() < qsizetype(glyphs + 1) * (longLoca ? 4 : 2)) return false;
        if (hmtx.size() < qsizetype(metrics) * 4) return false;
        return true;
    }

    // Glyph `n`'s bytes, or false when loca points outside glyf.
    bool Glyph(quint32 n, QByteArray& out) const {
        const qsizetype a = Offset(n), b = Offset(n + 1);
        if (a < 0 || b < a || b > glyf.size()) return false;
        out = glyf.mid(a, b - a);
        // Two equal offsets mean a glyph without an outline, such as a space, and are valid.
        return out.isEmpty() || out.size() >= 10;
    }

    // Advance and left side bearing; false past the table.
    bool Metric(quint32 n, quint16& advance, quint16& lsb) const {
        if (n < metrics) {
            advance = U16(hmtx, qsizetype(n) * 4);
            lsb = U16(hmtx, qsizetype(n) * 4 + 2);
            return true;
        }
        // Glyphs past the full entries share the last advance and store only a bearing: with 3
        // full entries, glyph 5 has its bearing at 3 * 4 + 2 * 2 = 16.
        advance = U16(hmtx, qsizetype(metrics - 1) * 4);
        const qsizetype at = qsizetype(metrics) * 4 + qsizetype(n - metrics) * 2;
        if (at + 2 > hmtx.size()) return false;
        lsb = U16(hmtx, at);
        return true;
    }

    QByteArray head, maxp, hhea, hmtx, loca, glyf;
    quint32 glyphs = 0, metrics = 0;
    bool longLoca = false;

private:
    const TTrueTypeTables& tables_;

    qsizetype Offset(quint32 n) const {
        // Short entries hold half the offset: 50 stands for byte 100.
        return longLoca ? qsizetype(U32(loca, qsizetype(n) * 4)) : qsizetype(U16(loca, qsizetype(n) * 2)) * 2;
    }
};

// A glyph's bytes for the new font: composite parts renumbered and, unless
// kept, its instructions left out.
bool Rewrite(QByteArray g, const std::map<quint32, quint32>& renumber, bool hinting, QByteArray& out) {
    if (g.isEmpty()) {
        out.clear();
        return true;
    }
    // A negative contour count marks a composite glyph.
    const qint16 contours = qint16(U16(g, 0));
    if (contours < 0) {
        std::vector<Component> parts;
        qsizetype end = 0, lastFlagsAt = 0;
        if (!Components(g, parts, end, lastFlagsAt)) return false;
        // at() finds each part because TrueTypeSubset collects the parts before it numbers the
        // glyphs.
        for (const Component& c : parts) Put16(g, c.IndexAt, renumber.at(c.Glyph));
        if (!hinting) {
            // The flag must go together with the bytes after the last component, or a reader would
            // look for instructions that are no longer there.
            Put16(g, lastFlagsAt, U16(g, lastFlagsAt) & ~kHaveInstructions);
            g.truncate(end);
        }
        out = g;
        return true;
    }
    // The instruction length follows the contour end points: with 2 contours it is at 14 and the
    // instructions start at 16.
    const qsizetype lengthAt = 10 + qsizetype(contours) * 2;
    if (lengthAt + 2 > g.size()) return false;
    const qsizetype instructions = U16(g, lengthAt);
    if (lengthAt + 2 + instructions > g.size()) return false;
    if (hinting) {
        out = g;
        return true;
    }
    out = g.left(lengthAt);
    Add16(out, 0);
    out.append(g.mid(lengthAt + 2 + instructions));
    return true;
}

// A Windows Unicode (3, 1) cmap, format 4, one segment per run of
// consecutive characters on consecutive glyphs.
QByteArray Cmap(std::vector<std::pair<char16_t, quint32>> map) {
    // Pairs sort by character, then glyph, so a character given twice keeps its lowest glyph.
    // 0xFFFF is dropped because the closing segment uses it.
    std::sort(map.begin(), map.end());
    map.erase(std::unique(map.begin(), map.end(), [](auto& a, auto& b) { return a.first == b.first; }), map.end());
    map.erase(std::remove_if(map.begin(), map.end(), [](auto& m) { return m.first == 0xFFFF; }), map.end());
    struct Segment {
        quint32 Start, End, Delta;
    };
    std::vector<Segment> segments;
    for (const auto& [u, g] : map) {
        // A reader adds the delta to the character, modulo 65536, to get the glyph. 'A' (65) on
        // glyph 3 and 'B' (66) on glyph 4 both give 0xFFC2 and share a segment; 'C' on glyph 9
        // starts another.
        const quint32 delta = (g - u) & 0xFFFF;
        if (!segments.empty() && segments.back().End + 1 == u && segments.back().Delta == delta) segments.back().End = u;
        else segments.push_back({u, u, delta});
    }
    // Format 4 must end with a segment at 0xFFFF; delta 1 wraps it to glyph 0, .notdef.
    segments.push_back({0xFFFF, 0xFFFF, 1});
    const quint32 count = quint32(segments.size());
    // Binary search hints, from the largest power of two not above count: 5 segments give range 4
    // and selector 2, written as 8, 2 and 10 - 8 = 2.
    quint32 range = 1, selector = 0;
    while (range * 2 <= count) {
        range *= 2;
        ++selector;
    }
    QByteArray sub;
    Add16(sub, 4);
    Add16(sub, 16 + count * 8);
    Add16(sub, 0);
    Add16(sub, count * 2);
    Add16(sub, range * 2);
    Add16(sub, selector);
    Add16(sub, count * 2 - range * 2);
    for (const Segment& s : segments) Add16(sub, s.End);
    Add16(sub, 0);
    for (const Segment& s : segments) Add16(sub, s.Start);
    for (const Segment& s : segments) Add16(sub, s.Delta);
    // Zero range offsets make readers use the delta alone, so no glyph array follows.
    for (size_t i = 0; i < segments.size(); ++i) Add16(sub, 0);
    QByteArray cmap;
    Add16(cmap, 0);
    Add16(cmap, 1);
    Add16(cmap, 3);
    Add16(cmap, 1);
    Add32(cmap, 12);
    cmap.append(sub);
    return cmap;
}

// post as format 3 (no glyph names): the font's angle, underline and pitch.
QByteArray Post(const QByteArray& source) {
    QByteArray post(32, '\0');
    // A source shorter than 16 bytes leaves these fields zero.
    if (source.size() >= 16) post.replace(4, 12, source.mid(4, 12));
    Put32(post, 0, 0x00030000);
    return post;
}

// The name table's family, style and full names (ids 0 to 6: copyright to
// PostScript name), the rest (licence texts, descriptions) left out.
QByteArray Names(const QByteArray& source) {
    if (source.size() < 6 || U16(source, 0) != 0) return {};
    const quint32 count = U16(source, 2);
    const qsizetype strings = U16(source, 4);
    if (qsizetype(6) + qsizetype(count) * 12 > source.size()) return {};
    QByteArray records, data;
    quint32 kept = 0;
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype r = 6 + qsizetype(i) * 12;
        if (U16(source, r + 6) > 6) continue;
        const qsizetype length = U16(source, r + 8);
        const qsizetype at = strings + U16(source, r + 10);
        // One kept name outside the table drops them all, and the caller then writes the font
        // without a name table.
        if (at + length > source.size()) return {};
        records.append(source.mid(r, 8));
        Add16(records, quint32(length));
        // Strings are packed anew, so each offset is the amount of data kept so far.
        Add16(records, quint32(data.size()));
        data.append(source.mid(at, length));
        ++kept;
    }
    if (!kept) return {};
    QByteArray name;
    Add16(name, 0);
    Add16(name, kept);
    Add16(name, 6 + kept * 12);
    name.append(records);
    name.append(data);
    return name;
}

} // namespace

TTrueTypeTables TrueTypeFileTables(const QByteArray& file) {
    QHash<QByteArray, QByteArray> tables;
    if (file.size() >= 12 && (U32(file, 0) == 0x00010000u || file.startsWith("true"))) {
        const quint32 count = U16(file, 4);
        if (12 + qsizetype(count) * 16 <= file.size()) {
            for (quint32 i = 0; i < count; ++i) {
                const qsizetype r = 12 + qsizetype(i) * 16;
                const qsizetype at = U32(file, r + 8), length = U32(file, r + 12);
                // Comparing with the bytes left after `at` avoids a sum that could overflow. One
                // bad entry discards the tables already read.
                if (at > file.size() || length > file.size() - at) {
                    tables.clear();
                    break;
                }
                tables.insert(file.mid(r, 4), file.mid(at, length));
            }
        }
    }
    // The getter holds its own copy of the tables, so it stays usable after this call. Tags need
    // four characters, spaces included, as in "cvt ".
    return [tables](const char* tag) { return tables.value(QByteArray(tag, 4)); };
}

QByteArray TrueTypeSubset(const TTrueTypeTables& tables, const std::vector<std::pair<char16_t, quint32>>& map,
                          const TTrueTypeSubsetOptions& options) {
    Reader font(tables);
    if (!font.Open()) return {};

    // .notdef, the glyphs asked for and, through composites, their parts.
    std::set<quint32> used{0};
    std::vector<quint32> pending{0};
    for (const auto& m : map) {
        if (m.second >= font.glyphs) return {};
        // insert tells whether the glyph is new, so each is queued once; this also ends the walk
        // when composites refer to each other in a circle.
        if (used.insert(m.second).second) pending.push_back(m.second);
    }
    std::map<quint32, QByteArray> source;
    while (!pending.empty()) {
        const quint32 n = pending.back();
        pending.pop_back();
        QByteArray g;
        if (!font.Glyph(n, g)) return {};
        if (!g.isEmpty() && qint16(U16(g, 0)) < 0) {
            std::vector<Component> parts;
            qsizetype end = 0, lastFlagsAt = 0;
            if (!Components(g, parts, end, lastFlagsAt)) return {};
            for (const Component& c : parts) {
                if (c.Glyph >= font.glyphs) return {};
                if (used.insert(c.Glyph).second) pending.push_back(c.Glyph);
            }
        }
        source.emplace(n, g);
    }
    std::map<quint32, quint32> renumber;
    // The set is walked in ascending order: glyphs {0, 72, 120, 200} become 0, 1, 2, 3, which
    // keeps .notdef at 0.
    for (quint32 old : used) renumber.emplace(old, quint32(renumber.size()));
    const quint32 count = quint32(renumber.size());

    QByteArray glyf, loca, hmtx;
    for (const auto& [old, now] : renumber) {
        Add32(loca, quint32(glyf.size()));
        QByteArray g;
        if (!Rewrite(source.at(old), renumber, options.KeepHinting, g)) return {};
        glyf.append(g);
        while (glyf.size() % 4) glyf.append('\0');
        quint16 advance = 0, lsb = 0;
        if (!font.Metric(old, advance, lsb)) return {};
        // Each glyph gets a full advance and bearing pair, which is why hhea's metric count is set
        // to the glyph count below.
        Add16(hmtx, advance);
        Add16(hmtx, lsb);
    }
    // The extra entry marks where the last glyph ends.
    Add32(loca, quint32(glyf.size()));

    QByteArray head = font.head.left(54);
    // The checksum adjustment must be zero while sums are taken. Offset 50 then selects the 4-byte
    // loca entries written above.
    Put32(head, 8, 0);
    Put16(head, 50, 1);
    QByteArray maxp = font.maxp;
    Put16(maxp, 4, count);
    QByteArray hhea = font.hhea.left(36);
    Put16(hhea, 34, count);

    std::vector<std::pair<char16_t, quint32>> cmap;
    for (const auto& [u, g] : map) cmap.emplace_back(u, renumber.at(g));

    std::map<QByteArray, QByteArray> out{
        {"cmap", Cmap(cmap)}, {"glyf", glyf}, {"head", head}, {"hhea", hhea},
        {"hmtx", hmtx},       {"loca", loca}, {"maxp", maxp}, {"post", Post(tables("post"))},
    };
    const QByteArray os2 = tables("OS/2");
    if (!os2.isEmpty()) out.emplace("OS/2", os2);
    const QByteArray name = Names(tables("name"));
    if (!name.isEmpty()) out.emplace("name", name);
    if (options.KeepHinting)
        for (const char* tag : {"cvt ", "fpgm", "prep"}) {
            const QByteArray t = tables(tag);
            if (!t.isEmpty()) out.emplace(QByteArray(tag, 4), t);
        }

    const quint32 tablesCount = quint32(out.size());
    quint32 range = 1, selector = 0;
    while (range * 2 <= tablesCount) {
        range *= 2;
        ++selector;
    }
    QByteArray file;
    Add32(file, 0x00010000);
    Add16(file, tablesCount);
    Add16(file, range * 16);
    Add16(file, selector);
    Add16(file, tablesCount * 16 - range * 16);
    qsizetype at = 12 + qsizetype(tablesCount) * 16;
    qsizetype headAt = 0;
    for (const auto& [tag, t] : out) {   // std::map: tags in ascending order
        file.append(tag);
        Add32(file, CheckSum(t));
        Add32(file, quint32(at));
        Add32(file, quint32(t.size()));
        if (tag == "head") headAt = at;
        // Offsets advance by the padded size, 54 becoming 56, and the next loop must pad the same
        // way for them to hold.
        at += (t.size() + 3) / 4 * 4;
    }
    for (const auto& [tag, t] : out) {
        file.append(t);
        while (file.size() % 4) file.append('\0');
    }
    // Makes the whole file sum to 0xB1B0AFBA, as the format asks; any byte changed after this
    // would break it.
    Put32(file, headAt + 8, 0xB1B0AFBAu - CheckSum(file));
    return file;
}

} // namespace vcl
