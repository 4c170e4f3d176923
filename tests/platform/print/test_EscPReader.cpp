// The tests' ESC/P reader and page-map check: bytes written by hand read back
// onto pages, lines, places and styles; anything else refused at its offset;
// a map's fields found, missing, misplaced and text outside them.
#include "platform/print/RDprint.h"
#include "tests/support/EscPReader.h"
#include "tests/support/PageMap.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kaldo::test;

namespace {

// Takes int rather than char so that values above 0x7F can stand in the braces without a narrowing
// error. Bytes are appended one at a time, so a zero argument such as the one in ESC $ 12 0 does
// not end the array.
QByteArray B(std::initializer_list<int> bytes) {
    QByteArray out;
    for (int b : bytes) out += static_cast<char>(b);
    return out;
}

// Flattens a job to one line of text per cell, so that a single comparison checks page, line,
// position, style and text and also shows any cell too many or too few. Style and text go in
// through one arg call, so a percent sign in the text is not taken for a placeholder.
QString Cells(const EscPJob& job) {
    QStringList out;
    for (const EscPCell& c : job.Cells)
        out << QStringLiteral("p%1 L%2 @%3 %4 \"%5\"").arg(c.Page).arg(c.Line).arg(c.Position).arg(c.Style(), c.Text);
    return out.join(u'\n');
}

} // namespace

// The duplicata text files: ESC SI opens condensed pitch, ESC DC2 ends it.
TEST(EscPReader, EscapeSiAndEscapeDc2SwitchCondensedPitch) {
    const EscPJob job = ReadEscP(B({0x1B, 0x0F}) + "\r\n" + "  ab\r\n" + B({0x1B, 0x12}) + "cd\r\n");
    ASSERT_TRUE(job.Ok()) << job.Error.toStdString();
    EXPECT_EQ(Cells(job).toStdString(), "p1 L2 @0 17 \"  ab\"\n"
                                        "p1 L3 @0 10 \"cd\"");
}

// The plain-text invoice file: ESC G and ESC H switch double-strike on a line
// of their own, which puts no text on it; the style lasts across lines.
TEST(EscPReader, EscapeGAndEscapeHSwitchDoubleStrike) {
    // The last line sets double-strike and resets at once with ESC @, which also ends the 12 cpi
    // left over from ESC M: "e" comes out as plain 10.
    const EscPJob job = ReadEscP(B({0x1B, 'G'}) + "\r\n" + B({0x1B, 0x12}) + " 12\r\n" + B({0x1B, 'M'}) + "b\r\n" +
                                 B({0x1B, 'H'}) + "\r\n" + "cd\r\n" + B({0x1B, 'G', 0x1B, '@'}) + "e\r\n");
    ASSERT_TRUE(job.Ok()) << job.Error.toStdString();
    EXPECT_EQ(Cells(job).toStdString(), "p1 L2 @0 10d \" 12\"\n"
                                        "p1 L3 @0 12d \"b\"\n"
                                        "p1 L5 @0 12 \"cd\"\n"
                                        "p1 L6 @0 10 \"e\"");
}

// Positions are in 1/60 inch and shown rounded, so every expected figure follows from the widths
// of the characters before it.
TEST(EscPReader, EveryCommandOfTheFormsLandsWhereAPrinterPutsIt) {
    QByteArray b = B({0x1B, '@', 0x1B, '0', 0x1B, 'C', 96});
    b += "AB\r\n";                                                // line 1 at the margin
    // The low byte comes first: 0x2C + 256 * 1 = 300.
    b += B({0x1B, '$', 0x2C, 0x01}) + "x";                       // 300/60 inch
    // "x" at 10 cpi moves the head 6 steps to 306; 10/120 inch is 5 steps more, hence 311.
    b += B({0x1B, '\\', 0x0A, 0x00}) + "y";                      // 10/120 inch further
    // "y" ends at 317. Three characters of 20 cpi take 3 steps each, so "m12" starts at 326.
    b += B({0x1B, 'M', 0x0F}) + "c20" + B({0x12}) + "m12";        // 20, then 12 cpi
    b += "\n";
    // A wide 15 cpi letter takes 2 * 4 = 8 steps. The switch arguments come both as the byte 1 and
    // as the digit '0', and condensed both as a bare SI and as ESC SI.
    b += B({0x1B, 'g', 0x1B, 'W', 1}) + "w" + B({0x1B, 'W', '0', 0x1B, 'P', 0x1B, 0x0F}) + "s";
    // "s" at 17 cpi ends at 8 + 3.53 = 11.53, shown as 12, and the three styled letters end at
    // 22.1, shown as 22.
    b += B({0x1B, 'E', 0x1B, '-', 1, 0x1B, '4'}) + "bui" + B({0x1B, 'F', 0x1B, '-', '0', 0x1B, '5', 0x12});
    b += B({0xC9, 0x80}) + "\r\n\f";                              // É and the euro sign
    b += B({0x1B, '2', 0x1B, 'C', 66}) + "\n\nP2\f";
    const EscPJob job = ReadEscP(b);
    ASSERT_TRUE(job.Ok()) << job.Error.toStdString();
    EXPECT_EQ(Cells(job).toStdString(),
              "p1 L1 @0 10 \"AB\"\n"
              "p1 L2 @300 10 \"x\"\n"
              "p1 L2 @311 10 \"y\"\n"
              "p1 L2 @317 20 \"c20\"\n"
              "p1 L2 @326 12 \"m12\"\n"
              "p1 L3 @0 15x \"w\"\n"
              "p1 L3 @8 17 \"s\"\n"
              "p1 L3 @12 17bui \"bui\"\n"
              "p1 L3 @22 10 \"\u00C9\u20AC\"\n"
              "p2 L3 @0 10 \"P2\"");
    // The job ends with a form feed, which counts as a page fed but opens no third page.
    ASSERT_EQ(job.Pages.size(), 2u);
    EXPECT_EQ(job.Pages[0].LinesPerInch, 8);
    EXPECT_EQ(job.Pages[0].Length, 96);
    EXPECT_EQ(job.Pages[1].LinesPerInch, 6);
    EXPECT_EQ(job.Pages[1].Length, 66);
    EXPECT_EQ(job.PagesFed, 2);
}

TEST(EscPReader, AnyOtherSequenceFailsAtItsOffset) {
    const struct {
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {B({'a', 0x1B, 'x', 1}), "offset 1: unknown command ESC 0x78"},
        {B({0x1B, 'W', 2}), "offset 0: ESC W with argument 2"},
        {B({'a', 'b', 0x0E}), "offset 2: byte 0x0e is no printer command of the forms"},
        {B({0x81}), "offset 0: byte 0x81 is no printer command of the forms"},
        {B({0x1B, '$', 1}), "offset 0: ESC $ without its argument"},
        {B({0x1B, 'C', 0, 11}), "offset 0: ESC C 0 (page length in inches)"},
        {B({0x1B, 'C', 1, '\n', 'z'}), "offset 4: text on line 2 past the page length 1"},
        {B({0x1B, '\\', 0xFF, 0xFF}), "offset 0: ESC \\ left of the margin"},
        {B({0x1B}), "offset 0: ESC at the end of the job"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadEscP(c.bytes).Error.toStdString(), c.error);
}

TEST(EscPReader, TheComponentsBytesReadBackOntoItsGrid) {
    vcl::TRDTrabalho job;
    vcl::TRDPagina p;
    p.Linhas = 72;
    p.LPP = vcl::Oito;
    p.Padrao = vcl::S17cpp;
    // The grid stays at 17 cpi whatever pitch an item prints in, so the column alone fixes the
    // place: column 35 starts at 34 * 60 / 17 = 120 even for the 10 cpi text.
    auto item = [&p](int l, int c, const char* t, int cpp, bool wide, unsigned f) {
        vcl::TRDItem it;
        it.Linha = l;
        it.Coluna = c;
        it.Texto = QString::fromUtf8(t);
        it.CppGrade = 17;
        it.Cpp = cpp;
        it.Expandido = wide;
        it.Fonte = f;
        p.Itens.push_back(it);
    };
    item(3, 18, "NOTA", 17, false, 0);
    item(3, 120, "000042", 17, true, 0);
    item(9, 35, "Ação", 10, false, vcl::negrito);
    job.Paginas.push_back(p);
    const EscPJob r = ReadEscP(vcl::RDprintEscP(job, vcl::Transliterate));
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    EXPECT_EQ(Cells(r).toStdString(),
              "p1 L3 @60 17 \"NOTA\"\n"       // (18 - 1) * 60 / 17
              "p1 L3 @420 17x \"000042\"\n"
              "p1 L9 @120 10b \"Acao\"");
}

TEST(PageMap, FieldsFoundMissingMovedAndTextWithoutAField) {
    QTemporaryDir dir;
    // ASSERT_TRUE returns from the lambda only, not from the test. The file is closed when f goes
    // out of scope, so its text is on disk before the map is loaded.
    auto write = [&dir](const char* name, const char* text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("frame.tsv", "1\t1\t1\t\t10\tmark\tXX\n");
    // The last row expects "WRONG" where the page prints "right", but carries a note in an eighth
    // column; the good page below must still pass without a message.
    write("form.tsv",
          "# a test form\n@grid\t10\n@lines\t66\n@lpi\t6\n@include\tframe.tsv\n"
          "1\t1\t5\tR6\t10\tamount\t1,50\n"
          "1\t2\t3\t4\t10\tname\tAna\n"
          "1\t2\t20\t\t17\tcode\t{n}-{?}\n"
          "1\t3\t1\t\t10\tnot yet\tWRONG\twaits on the header query\n");
    const PageMap map = LoadPageMap(dir.filePath(QStringLiteral("form.tsv")));
    ASSERT_TRUE(map.Error.isEmpty()) << map.Error.toStdString();
    // Four rows of the form and one from the included frame.
    ASSERT_EQ(map.Fields.size(), 5u);

    auto bytes = [](const QByteArray& line2) {
        return B({0x1B, '@', 0x1B, '2', 0x1B, 'C', 66}) + "XX" + B({0x1B, '$', 0x18, 0}) + "  1,50\r\n" + line2 +
               "\r\nright\r\n\f";
    };
    // Column 20 of the 10 cpi grid is 114/60 inch.
    const QByteArray good = B({0x1B, '$', 12, 0}) + "Ana" + B({0x1B, '$', 114, 0, 0x0F}) + "7-Z" + B({0x12});
    // {n} is filled from the values given, while {?} takes whatever character is printed there,
    // here the Z.
    EXPECT_EQ(CheckPageMap(map, ReadEscP(bytes(good)), {{QStringLiteral("n"), QStringLiteral("7")}}).join(u'\n').toStdString(), "");

    // One column off, the wrong pitch, a stray text and a missing value.
    const QByteArray bad = B({0x1B, '$', 18, 0}) + "Ana" + B({0x1B, '$', 114, 0}) + "7-Z" + B({0x1B, '$', 0xF0, 0}) + "?";
    const QStringList e = CheckPageMap(map, ReadEscP(bytes(bad)), {{QStringLiteral("n"), QStringLiteral("7")}});
    // Stops before the indexing below if the count differs. Messages about fields come ahead of
    // those about stray text.
    ASSERT_EQ(e.size(), 5) << e.join(u'\n').toStdString();
    EXPECT_EQ(e[0].toStdString(), "form: field name (page 1 line 2 column 3, form.tsv:7): expected \"Ana\", printed \" An\"");
    EXPECT_EQ(e[1].toStdString(), "form: field code (page 1 line 2 column 20, form.tsv:8): expected \"7-?\", printed \"7  \"");
    EXPECT_EQ(e[2].toStdString(), "form: text without a field at page 1 line 2 column 6.0: \"a\"");
    EXPECT_EQ(e[3].toStdString(), "form: text without a field at page 1 line 2 column 21.0: \"-Z\"");
    EXPECT_EQ(e[4].toStdString(), "form: text without a field at page 1 line 2 column 41.0: \"?\"");
    // The same good page without values: the missing {n} is itself an error, not a blank to match.
    EXPECT_EQ(CheckPageMap(map, ReadEscP(bytes(good))).value(0).toStdString(),
              "form: field code (page 1 line 2 column 20, form.tsv:8): no value for {n}");
}
