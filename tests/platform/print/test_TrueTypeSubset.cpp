// The TrueType subsets the volume PDF writer embeds: read back by the font
// engine, each glyph asked for draws and advances as in the whole font, the
// others are gone; and a font whose tables do not hold together is refused.
#include "platform/print/TrueTypeSubset.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPainterPath>
#include <QRawFont>

#include <functional>

using namespace vcl;

namespace {

// The pixel size has to match the 1000 that the tests give the subset's QRawFont: outlines and
// advances scale with it and are compared for equality.
QRawFont Sans(bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(bold);
    QRawFont raw = QRawFont::fromFont(f);
    raw.setPixelSize(1000);
    return raw;
}

// The lambda holds its own QRawFont by value, so the table source stays usable after the argument
// goes out of scope; the copy is cheap because QRawFont shares its data.
TTrueTypeTables TablesOf(const QRawFont& raw) {
    return [raw](const char* tag) { return raw.fontTable(tag); };
}

// Pairs come in text order, one for each UTF-16 unit, and a repeated character gives a repeated
// pair. A character the font lacks (no index, or glyph 0) is left out, so the map can be shorter
// than the text.
std::vector<std::pair<char16_t, quint32>> MapOf(const QRawFont& raw, const QString& chars) {
    std::vector<std::pair<char16_t, quint32>> map;
    for (QChar c : chars) {
        const QList<quint32> g = raw.glyphIndexesForString(QString(c));
        if (!g.isEmpty() && g.first()) map.emplace_back(c.unicode(), g.first());
    }
    return map;
}

// Font tables are big-endian. Going through quint8 keeps a byte of 0x80 or more from being
// sign-extended: 0x01 0xF4 gives 500. Both `at` and `at + 1` must lie inside the table.
quint16 U16(const QByteArray& t, qsizetype at) {
    return quint16((quint16(quint8(t[at])) << 8) | quint8(t[at + 1]));
}

// Adds the file as big-endian 32-bit words, wrapping modulo 2^32 as font checksums do. One to
// three bytes left at the end would not be counted.
quint32 FileSum(const QByteArray& file) {
    quint32 sum = 0;
    for (qsizetype i = 0; i + 3 < file.size(); i += 4)
        sum += (quint32(U16(file, i)) << 16) | U16(file, i + 2);
    return sum;
}

TEST(TrueTypeSubset, EachGlyphAskedForDrawsAndAdvancesAsInTheWholeFont) {
    const struct Caso {
        const char* name;
        const char* chars;   // UTF-8
        bool bold, hinting;
    } casos[] = {
        {"one letter", "A", false, false},
        {"accented letters, made of parts", "ÁÉÍÓÚÇãõâêüçº", false, false},
        {"bold, with hinting", "Boleto nº 1.234,56 — €", true, true},
        {"digits and punctuation", "0123456789.,-/:()", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        const QRawFont whole = Sans(c.bold);
        ASSERT_TRUE(whole.isValid());
        const QString chars = QString::fromUtf8(c.chars);
        const QByteArray file = TrueTypeSubset(TablesOf(whole), MapOf(whole, chars), {c.hinting});
        ASSERT_FALSE(file.isEmpty());
        EXPECT_LT(file.size(), whole.fontTable("glyf").size() / 10);
        EXPECT_EQ(FileSum(file), 0xB1B0AFBAu);   // the whole file sums as the head table says
        const QRawFont sub(file, 1000);
        ASSERT_TRUE(sub.isValid());
        for (QChar ch : chars) {
            // A space has no outline, so the check below for a non-empty path would fail on it.
            if (ch == u' ') continue;
            SCOPED_TRACE(QString(ch).toStdString());
            const QList<quint32> a = whole.glyphIndexesForString(QString(ch));
            // The subset may number its glyphs differently, so each font looks the character up
            // for itself and the indexes are not compared with each other.
            const QList<quint32> b = sub.glyphIndexesForString(QString(ch));
            ASSERT_EQ(b.size(), 1);
            ASSERT_NE(b.first(), 0u);
            EXPECT_EQ(sub.advancesForGlyphIndexes(b).first(), whole.advancesForGlyphIndexes(a).first());
            const QPainterPath pa = whole.pathForGlyph(a.first());
            const QPainterPath pb = sub.pathForGlyph(b.first());
            EXPECT_FALSE(pb.isEmpty());
            // Element count and bounds together stand for the outline: an accent lost from a
            // composite letter would change the count, one put in the wrong place would usually
            // move the bounds.
            EXPECT_EQ(pb.elementCount(), pa.elementCount());
            EXPECT_EQ(pb.boundingRect(), pa.boundingRect());
        }
        // What was not asked for is not there.
        const QList<quint32> z = sub.glyphIndexesForString(QStringLiteral("Z"));
        // The font engine may report a missing character as no index or as glyph 0, so either
        // passes. None of the cases asks for a Z.
        EXPECT_TRUE(z.isEmpty() || z.first() == 0u);
    }
}

TEST(TrueTypeSubset, AFileReadsBackByItsTableDirectory) {
    const QRawFont whole = Sans();
    const QByteArray file = TrueTypeSubset(TablesOf(whole), MapOf(whole, QStringLiteral("Ação")));
    ASSERT_FALSE(file.isEmpty());
    const TTrueTypeTables tables = TrueTypeFileTables(file);
    EXPECT_FALSE(tables("glyf").isEmpty());
    EXPECT_EQ(tables("head").size(), 54);
    // Subset again from its own tables: the same file.
    const QRawFont sub(file, 1000);
    // The map is rebuilt from `sub`, because the indexes have to be those of the font whose tables
    // are read. Equal bytes also mean that numbering and table order depend on nothing but the
    // input.
    EXPECT_EQ(TrueTypeSubset(tables, MapOf(sub, QStringLiteral("Ação"))), file);
    // A directory whose table runs past the file gives no table at all.
    QByteArray cut = file.left(file.size() / 2);
    // The directory is at the front and survives the cut. Asking for head as well as glyf shows
    // that one entry out of range voids the whole directory, not just its own table.
    EXPECT_TRUE(TrueTypeFileTables(cut)("glyf").isEmpty());
    EXPECT_TRUE(TrueTypeFileTables(cut)("head").isEmpty());
    EXPECT_TRUE(TrueTypeFileTables(QByteArrayLiteral("OTTO\0\0\0\0"))("head").isEmpty());
}

// The glyph of `c` in the font's own tables: its offset in glyf.
qsizetype GlyphOffset(const QRawFont& raw, char16_t c) {
    const quint32 g = raw.glyphIndexesForString(QString(QChar(c))).first();
    const QByteArray loca = raw.fontTable("loca");
    // The 16-bit field at byte 50 of head gives the loca format: 1 means 32-bit byte offsets, 0
    // means 16-bit entries holding half the offset.
    const bool longLoca = U16(raw.fontTable("head"), 50) == 1;
    // With short entries, glyph 10 is read at loca byte 20, and a stored 300 means offset 600.
    // With long entries it is read as two halves at bytes 40 and 42.
    return longLoca ? (qsizetype(U16(loca, g * 4)) << 16 | U16(loca, g * 4 + 2)) : qsizetype(U16(loca, g * 2)) * 2;
}

TEST(TrueTypeSubset, TablesThatDoNotHoldTogetherRefuseTheFont) {
    const QRawFont whole = Sans();
    const QString chars = QStringLiteral("AÁ");
    const auto map = MapOf(whole, chars);
    ASSERT_EQ(map.size(), 2u);
    const qsizetype composite = GlyphOffset(whole, u'Á');
    // A negative contour count marks a composite glyph. The cases that write at `composite + 12`
    // rely on this, since a simple glyph has other data there.
    ASSERT_LT(qint16(U16(whole.fontTable("glyf"), composite)), 0) << "Á is made of parts";
    using Change = std::function<void(const char* tag, QByteArray& table)>;
    // Each change is called for whatever table the subsetter asks for, so it checks the tag before
    // touching anything. The bytes edited are single header fields, such as the glyph count at 4
    // and 5 of maxp or the metric count at 34 and 35 of hhea.
    const struct Caso {
        const char* name;
        Change change;
    } casos[] = {
        {"no head", [](const char* tag, QByteArray& t) { if (!qstrncmp(tag, "head", 4)) t.clear(); }},
        {"head's magic number wrong", [](const char* tag, QByteArray& t) { if (!qstrncmp(tag, "head", 4)) t[12] = 0; }},
        {"another loca format", [](const char* tag, QByteArray& t) { if (!qstrncmp(tag, "head", 4)) t[51] = 7; }},
        {"no glyphs", [](const char* tag, QByteArray& t) { if (!qstrncmp(tag, "maxp", 4)) t[4] = t[5] = 0; }},
        {"more metrics than glyphs", [](const char* tag, QByteArray& t) { if (!qstrncmp(tag, "hhea", 4)) t[34] = t[35] = char(0xFF); }},
        {"loca shorter than the glyphs", [](const char* tag, QByteArray& t) { if (!qstrncmp(tag, "loca", 4)) t.truncate(t.size() / 2); }},
        {"glyf shorter than loca says", [](const char* tag, QByteArray& t) { if (!qstrncmp(tag, "glyf", 4)) t.truncate(64); }},
        {"hmtx cut short", [](const char* tag, QByteArray& t) { if (!qstrncmp(tag, "hmtx", 4)) t.truncate(8); }},
        {"a part past the last glyph",
         [composite](const char* tag, QByteArray& t) {
             // Ten bytes of glyph header and two of flags come before the first part's glyph
             // index, so these two bytes make that index 0xFFFF.
             if (!qstrncmp(tag, "glyf", 4)) t[composite + 12] = t[composite + 13] = char(0xFF);
         }},
        {"a composite cut inside its parts",
         [&](const char* tag, QByteArray& t) {
             // The glyph after Á starts 12 bytes into it: its first part's index is cut.
             if (qstrncmp(tag, "loca", 4)) return;
             // A glyph ends where the next loca entry begins, so moving the entry after Á shortens
             // Á and leaves its start alone.
             const quint32 next = whole.glyphIndexesForString(QStringLiteral("Á")).first() + 1;
             const qsizetype at = composite + 12;
             if (U16(whole.fontTable("head"), 50) == 1) {
                 t[next * 4] = char(at >> 24);
                 t[next * 4 + 1] = char(at >> 16);
                 t[next * 4 + 2] = char(at >> 8);
                 t[next * 4 + 3] = char(at);
             } else {
                 // Short entries store half the offset, which loses nothing here: `composite` is
                 // twice an entry and 12 is even. An offset of 5012 is written as 2506.
                 t[next * 2] = char((at / 2) >> 8);
                 t[next * 2 + 1] = char(at / 2);
             }
         }},
    };
    // The unchanged font must succeed with the same map, otherwise the empty results below would
    // prove nothing about the changes.
    EXPECT_FALSE(TrueTypeSubset(TablesOf(whole), map).isEmpty());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        const TTrueTypeTables changed = [&whole, &c](const char* tag) {
            // The change works on a local copy of the table, so `whole` stays intact for the next
            // case.
            QByteArray t = whole.fontTable(tag);
            c.change(tag, t);
            return t;
        };
        EXPECT_TRUE(TrueTypeSubset(changed, map).isEmpty());
    }
    // A glyph index the font does not have.
    EXPECT_TRUE(TrueTypeSubset(TablesOf(whole), {{u'A', 0xFFFF}}).isEmpty());
}

} // namespace
