// The dot-matrix component without a database: the page model and its
// rendering, the ESC/P bytes read back by a decoder of our own, the graphic
// pages, the set-up and preview windows through the scripted UI, the targets.
#include "platform/print/print.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/TestUi.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vcl;
using vcl::test::TestUi;

namespace {

// ------------------------------------------------------------ ESC/P reader

struct EscRun {
    // Both count from 1, as the page model does.
    int page = 0, line = 0;
    // Fractional, since a character of 17 cpi is 60 / 17 = 3.53 steps wide and the error would add
    // up over a run.
    double pos = 0;   // 1/60 inch
    // The pitch before doubling: an expanded 10 cpi run has 10 here and wide set, not 5.
    int cpp = 10;
    bool wide = false, bold = false, italic = false, underline = false;
    QByteArray text;
};
// Zeros remain for a page that was passed over without a spacing or length command.
struct PageSetup {
    int lpi = 0, length = 0;
};
struct Decoded {
    std::vector<EscRun> runs;
    std::vector<PageSetup> pages;
    QStringList errors;
    // Matches a whole run, not a part of one, and answers the first if several are equal. The
    // pointer goes into runs, so it holds as long as the Decoded lives and runs is not changed.
    const EscRun* Find(const QByteArray& text) const {
        for (const EscRun& r : runs)
            if (r.text == text) return &r;
        return nullptr;
    }
};

// Reads what a 9-pin Epson does with the bytes: where each run of printed
// characters lands, in which pitch and styles.
Decoded DecodeEscP(const QByteArray& b) {
    Decoded d;
    // Holds the letter of the last pitch command. Condensed is kept apart, because it combines
    // with the base pitch and survives a change of it.
    char base = 'P';
    bool cond = false, wide = false, bold = false, italic = false, underline = false;
    int page = 1, line = 1, lpi = 6, length = 66;
    double pos = 0;
    // Set by the first printed character, so that a reset in mid-job can be told from the one at
    // its start.
    bool started = false;
    // The run that takes the next character; null means that character opens a new one. It points
    // into d.runs, which may move when it grows, so it is set again right after each push_back.
    EscRun* cur = nullptr;
    // Works out the pitch from base and condensed: 10 becomes 17, 12 becomes 20. Condensed 15 cpi
    // has no pitch here and answers -1, which is reported when a character is printed in it.
    auto cpp = [&] {
        if (base == 'g') return cond ? -1 : 15;
        if (base == 'M') return cond ? 20 : 12;
        return cond ? 17 : 10;
    };
    // Runs on each spacing or length command and overwrites what the page had, so the last command
    // before the form feed counts. A page without such a command gets no entry of its own.
    auto pageSetup = [&] {
        if (static_cast<int>(d.pages.size()) < page) d.pages.resize(page);
        d.pages[page - 1] = PageSetup{lpi, length};
    };
    for (qsizetype i = 0; i < b.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        // Moves i onto the argument, so the loop goes on behind it and an argument byte such as
        // 0x0A is not read as a line feed. At the end of the bytes it notes an error and answers
        // 0.
        auto arg = [&]() -> int {
            if (i + 1 >= b.size()) {
                d.errors << "truncated command";
                return 0;
            }
            return static_cast<unsigned char>(b[++i]);
        };
        if (c == 0x1B) {
            const char cmd = static_cast<char>(arg());
            // Any command ends the run, even one that changes nothing. A text sent in two pieces
            // with a command between them is therefore two runs, and Find does not see it as one.
            cur = nullptr;
            switch (cmd) {
            case '@':
                if (started) d.errors << "ESC @ after output";
                base = 'P';
                cond = wide = bold = italic = underline = false;
                break;
            case '2': lpi = 6; pageSetup(); break;
            case '0': lpi = 8; pageSetup(); break;
            case 'C': length = arg(); pageSetup(); break;
            case '$': {
                // Declarators are evaluated from left to right, so the low byte is read first: 44
                // and 1 give 300.
                const int lo = arg(), hi = arg();
                pos = lo + 256 * hi;
                break;
            }
            case 'P': case 'M': case 'g': base = cmd; break;
            case 'W': wide = arg() != 0; break;
            case 'E': bold = true; break;
            case 'F': bold = false; break;
            case '4': italic = true; break;
            case '5': italic = false; break;
            case '-': underline = arg() != 0; break;
            default: d.errors << QStringLiteral("unknown ESC %1").arg(QChar(cmd));
            }
            continue;
        }
        switch (c) {
        case 0x0F: cond = true; cur = nullptr; continue;
        case 0x12: cond = false; cur = nullptr; continue;
        // Carriage return alone goes back to the margin; a line feed alone moves down and keeps
        // the position.
        case '\r': pos = 0; cur = nullptr; continue;
        case '\n': ++line; cur = nullptr; continue;
        case '\f': ++page; line = 1; pos = 0; cur = nullptr; continue;
        default: break;
        }
        // The control bytes the decoder knows have been dealt with above; any other is an error
        // and does not reach a run.
        if (c < 0x20) {
            d.errors << QStringLiteral("control byte %1").arg(c);
            continue;
        }
        started = true;
        if (cpp() < 0) d.errors << "condensed 15 cpi";
        if (!cur) {
            // The run copies pitch and styles at its first character. They cannot change within
            // it, because each command that sets them clears cur.
            d.runs.push_back(EscRun{page, line, pos, cpp(), wide, bold, italic, underline, {}});
            cur = &d.runs.back();
        }
        cur->text += static_cast<char>(c);
        // Advances by the width of one character: 6 steps at 10 cpi, 12 when wide.
        pos += 60.0 / cur->cpp * (wide ? 2 : 1);
    }
    return d;
}

// Settings in a file of the test's own, bytes captured instead of sent.
struct Fixture : ::testing::Test {
    // The folder and all the files in it go when the fixture is destroyed, which is after
    // TearDown.
    QTemporaryDir dir;
    // One delivery as the sink received it: where to, the bytes, the title and the copies.
    struct Sent {
        TPrinterTarget target;
        QByteArray bytes;
        QString title;
        int copies;
    };
    std::vector<Sent> sent;
    void SetUp() override {
        // Must come before the first WriteSetting, so that the destinations go into the test's own
        // file.
        SetSettingsFileName(dir.filePath("kaldo.ini"));
        // LPT1 has both a raw queue and a device, so one entry serves the tests of either choice.
        WriteSetting(kRDprintDestinos, "LPT1", "fila:epson_raw;dispositivo:/dev/null");
        // The sink keeps a pointer to this fixture and stands in for the real delivery. Tests that
        // want the real path take it away again with an empty one.
        SetPrinterByteSink([this](const TPrinterTarget& t, const QByteArray& b, const QString& title, int copies) {
            sent.push_back(Sent{t, b, title, copies});
        });
    }
    void TearDown() override {
        // The hooks outlive a test and some hold references to its locals or to the fixture, so
        // they are cleared before those are gone for the next test.
        SetPrinterByteSink({});
        SetPrintCommandRunner({});
        SetReportPrinterFactory({});
        SetSettingsFileName({});
    }
};

using RDprintModel = Fixture;

// ------------------------------------------------------------ pitch x lpi x style

struct PitchCase {
    // padrao, lpp and fonte go into the component; the remaining fields are what the item in that
    // font must read back as.
    TFonteTamanho padrao;
    TTamanhoLPP lpp;
    TFonte fonte;
    int cpp;
    bool wide, bold, italic, underline;
};

// Prints one item in the style under test and one in the default after it, and checks both in the
// decoded bytes. The second shows that nothing leaks from the first.
TEST_F(RDprintModel, PitchLineSpacingAndStylesReadBackFromTheBytes) {
    // A font of 0 takes the pitch of the page, while normal forces 10 cpi even on a 20 cpi page.
    // S05cpp has no pitch of its own on the printer: it is 10 cpi expanded.
    const PitchCase cases[] = {
        {S10cpp, Seis, 0, 10, false, false, false, false},
        {S12cpp, Oito, 0, 12, false, false, false, false},
        {S15cpp, Seis, negrito, 15, false, true, false, false},
        {S17cpp, Oito, italico, 17, false, false, true, false},
        {S20cpp, Seis, sublinhado, 20, false, false, false, true},
        {S05cpp, Oito, 0, 10, true, false, false, false},
        {S20cpp, Seis, normal, 10, false, false, false, false},
        {S10cpp, Oito, comp12 | negrito | italico, 12, false, true, true, false},
        {S10cpp, Seis, comp12 | comp17, 17, false, false, false, false},   // the narrowest wins
        {S12cpp, Oito, comp15 | comp20 | expandido, 20, true, false, false, false},
        {S17cpp, Seis, expandido | sublinhado, 17, true, false, false, true},
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << CppDe(c.padrao) << " lpp " << c.lpp << " font " << c.fonte);
        TRDprint rd;
        rd.SetFonteTamanhoPadrao(c.padrao);
        rd.SetTamanhoQteLPP(c.lpp);
        rd.SetTamanhoQteLinhas(30);
        rd.Abrir();
        rd.ImpF(3, 11, "ABC", c.fonte);
        rd.Imp(4, 1, "base");
        // The bytes are taken while the job is still open; nothing is delivered for it.
        const Decoded d = DecodeEscP(rd.EscP());
        EXPECT_TRUE(d.errors.isEmpty()) << d.errors.join("; ").toStdString();
        ASSERT_EQ(d.pages.size(), 1u);
        EXPECT_EQ(d.pages[0].lpi, c.lpp == Seis ? 6 : 8);
        EXPECT_EQ(d.pages[0].length, 30);
        const EscRun* r = d.Find("ABC");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->line, 3);
        // Column 11 is placed on the grid of the page's default pitch, not the item's: 10 * 60 /
        // 17 = 35.3 for S17cpp and 120 for S05cpp. The tolerance of half a step allows for the
        // whole steps of ESC $.
        EXPECT_NEAR(r->pos, 10 * 60.0 / CppDe(c.padrao), 0.5);
        EXPECT_EQ(r->cpp, c.cpp);
        EXPECT_EQ(r->wide, c.wide);
        EXPECT_EQ(r->bold, c.bold);
        EXPECT_EQ(r->italic, c.italic);
        EXPECT_EQ(r->underline, c.underline);
        // The next item in the default style cancels everything again.
        const EscRun* b = d.Find("base");
        ASSERT_TRUE(b);
        // CppDe answers 5 for S05cpp, which the decoder sees as 10 with wide set.
        EXPECT_EQ(b->cpp, CppDe(c.padrao) == 5 ? 10 : CppDe(c.padrao));
        EXPECT_EQ(b->wide, c.padrao == S05cpp);
        EXPECT_FALSE(b->bold || b->italic || b->underline);
    }
}

// ------------------------------------------------------------ one form of everything

// A note-like page: mixed pitches and styles on one line, an expanded number,
// items past the columns and lines, an overlap, accents, a control byte and a
// line break; then a second page after the line spacing changed.
void Compose(TRDprint& rd) {
    // Size, spacing and pitch are set before Abrir, so they hold for page 1 from its first item.
    // The later changes depend on their place in the order of calls.
    rd.SetTamanhoQteLinhas(20);
    rd.SetTamanhoQteColunas(40);
    rd.SetTamanhoQteLPP(Seis);
    rd.SetFonteTamanhoPadrao(S10cpp);
    rd.Abrir();
    // Six letters of two columns each fill columns 30 to 41, one past the 40.
    rd.ImpF(1, 30, "000123", expandido);
    rd.Imp(2, 1, "Natureza:");
    // Seventeen characters of 17 cpi take one inch, or ten columns of the grid, and so end well
    // before the next item at column 25.
    rd.ImpF(2, 11, "VENDA DE PRODUCAO", comp17);
    rd.ImpF(2, 25, "ABC1234", comp12 | negrito);
    rd.Imp(3, 1, "Ação Açúcar nº 5 ª ß");
    // The literal is split because the B would otherwise be read as a further hex digit of \x01.
    rd.Imp(4, 1, QString("A\x01" "B"));
    rd.Imp(5, 5, "linha um\r\nlinha dois");
    rd.Imp(7, 1, "XXXXXXXXXX");
    rd.Imp(7, 4, "yy");            // overlap: the later wins columns 4-5
    rd.Imp(8, 36, "ABCDEFGHIJ");   // past the 40 columns: kept and sent
    rd.Imp(25, 1, "rodape");       // past the 20 lines: drawn, not sent
    rd.Imp(0, 1, "zero");          // refused
    rd.Imp(1, 1000, "mil");        // refused
    rd.Imp(9, 3, "");              // prints nothing
    rd.SetTamanhoQteLPP(Oito);     // the page has items: from the next page
    rd.SetFonteTamanhoPadrao(S12cpp);   // pitch: from the next item
    // Placed on the 12 cpi grid now in force: column 11 is 10 * 5 = 50 steps, where the 10 cpi
    // grid would give 60.
    rd.Imp(10, 11, "doze");
    rd.Novapagina();
    rd.Imp(1, 1, "segunda");
}

TEST_F(RDprintModel, GoldenRenderingListsSettingsItemsAndAnomalies) {
    TRDprint rd;
    Compose(rd);
    // Items are listed by line and column, not in the order of the calls: "rodape" was printed
    // before "doze" and comes after it. "grade 12" appears on the item whose grid differs from its
    // page's. Refused texts are found among the anomalies alone, behind those of items that were
    // kept.
    const QString expected = QString::fromUtf8(
        "Página 1: 20 linhas x 40 colunas, 6 lpp, S10cpp\n"
        "L001 C030 10cpp exp [expandido] \"000123\"\n"
        "L002 C001 10cpp [] \"Natureza:\"\n"
        "L002 C011 17cpp [comp17] \"VENDA DE PRODUCAO\"\n"
        "L002 C025 12cpp [negrito,comp12] \"ABC1234\"\n"
        "L003 C001 10cpp [] \"Ação Açúcar nº 5 ª ß\"\n"
        "L004 C001 10cpp [] \"A B\"\n"
        "L005 C005 10cpp [] \"linha um\"\n"
        "L006 C005 10cpp [] \"linha dois\"\n"
        "L007 C001 10cpp [] \"XXXXXXXXXX\"\n"
        "L007 C004 10cpp [] \"yy\"\n"
        "L008 C036 10cpp [] \"ABCDEFGHIJ\"\n"
        "L010 C011 12cpp grade 12 [] \"doze\"\n"
        "L025 C001 10cpp [] \"rodape\"\n"
        "Página 2: 20 linhas x 40 colunas, 8 lpp, S12cpp\n"
        "L001 C001 12cpp [] \"segunda\"\n"
        "Anomalias:\n"
        "p1 L001 C030 além das colunas (40): \"000123\"\n"
        "p1 L007 C004 sobreposição sobre L007 C001 \"XXXXXXXXXX\": \"yy\"\n"
        "p1 L008 C036 além das colunas (40): \"ABCDEFGHIJ\"\n"
        "p1 L025 C001 além das linhas (20): \"rodape\"\n"
        "p1 L000 C001 recusado fora de 1 a 999: \"zero\"\n"
        "p1 L001 C1000 recusado fora de 1 a 999: \"mil\"\n");
    EXPECT_EQ(rd.Trabalho().Renderizacao().toStdString(), expected.toStdString());
}

// Reads the bytes of the same two pages and compares each run, in print order, with the place
// worked out from the model.
TEST_F(RDprintModel, TheBytesPlaceEveryRunWhereThePageModelHasIt) {
    TRDprint rd;
    Compose(rd);
    const Decoded d = DecodeEscP(rd.EscP());
    EXPECT_TRUE(d.errors.isEmpty()) << d.errors.join("; ").toStdString();
    ASSERT_GE(d.pages.size(), 2u);
    EXPECT_EQ(d.pages[0].lpi, 6);
    EXPECT_EQ(d.pages[1].lpi, 8);
    struct Want {
        QByteArray text;
        int page, line;
        double pos;
        int cpp;
        bool wide, bold;
    };
    // Positions are (column - 1) * 60 / grid pitch: column 30 gives 29 * 6 = 174. "yy" splits the
    // line of X into three runs: "XXX" up to 18, "yy" up to 30 and the other five from there.
    const Want want[] = {
        {"000123", 1, 1, 174, 10, true, false},
        {"Natureza:", 1, 2, 0, 10, false, false},
        {"VENDA DE PRODUCAO", 1, 2, 60, 17, false, false},
        {"ABC1234", 1, 2, 144, 12, false, true},
        {"Acao Acucar no 5 a  ", 1, 3, 0, 10, false, false},   // transliterated, ß a blank
        {"A B", 1, 4, 0, 10, false, false},
        {"linha um", 1, 5, 24, 10, false, false},
        {"linha dois", 1, 6, 24, 10, false, false},
        {"XXX", 1, 7, 0, 10, false, false},
        {"yy", 1, 7, 18, 10, false, false},
        {"XXXXX", 1, 7, 30, 10, false, false},
        {"ABCDEFGHIJ", 1, 8, 210, 10, false, false},
        {"doze", 1, 10, 50, 12, false, false},
        {"segunda", 2, 1, 0, 12, false, false},
    };
    // An equal count proves that no further run was sent, and keeps the loop inside d.runs.
    ASSERT_EQ(d.runs.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(want[i].text.toStdString());
        const EscRun& r = d.runs[i];
        EXPECT_EQ(r.text, want[i].text);
        EXPECT_EQ(r.page, want[i].page);
        EXPECT_EQ(r.line, want[i].line);
        EXPECT_NEAR(r.pos, want[i].pos, 0.5);
        EXPECT_EQ(r.cpp, want[i].cpp);
        EXPECT_EQ(r.wide, want[i].wide);
        EXPECT_EQ(r.bold, want[i].bold);
    }
    EXPECT_FALSE(d.Find("rodape"));   // past the last line: left out
    // The reset at the start clears what an earlier job left set in the printer, and the form feed
    // at the end brings the paper to the next form.
    EXPECT_TRUE(rd.EscP().startsWith("\x1B@"));
    EXPECT_TRUE(rd.EscP().endsWith("\r\n\f"));
}

// Positions go to the printer in whole 1/60 inch steps: a condensed text whose last
// character ends a fifth of a step past where the next text starts keeps it; one
// that runs a character and more under the next text loses what lies beneath.
TEST_F(RDprintModel, ATextKeepsACharacterReachingLessThanHalfAStepUnderTheNext) {
    // The grid is 20 cpi, 3 steps a column, while the long texts print at 17 cpi, 3.53 steps a
    // character.
    TRDprint rd;
    rd.SetTamanhoQteLinhas(10);
    rd.SetTamanhoQteColunas(80);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.Abrir();
    // 40 characters of 17 cpi from column 2 of a 20 cpi grid end at 144.2; column 49 starts at 144.
    rd.ImpF(1, 2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd", comp17);
    rd.Imp(1, 49, "5.101");
    // From column 5 they end at 153.2: the last two lie under the text at column 50 (147).
    rd.ImpF(2, 5, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd", comp17);
    rd.Imp(2, 50, "5.101");
    const Decoded d = DecodeEscP(rd.EscP());
    EXPECT_TRUE(d.errors.isEmpty()) << d.errors.join("; ").toStdString();
    // Find wants the whole text, so a run shortened by even one character would not be found.
    const EscRun* whole = d.Find("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->line, 1);
    // 38 characters end at 12 + 38 * 60 / 17 = 146.1, just short of 147; the 39th would reach
    // 149.6.
    const EscRun* cut = d.Find("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ab");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->line, 2);
}

// Without transliteration the bytes carry the accented letters themselves. The table check after
// it shows each character replaced by exactly one, with a blank for those that have no plain
// letter, so columns do not shift.
TEST_F(RDprintModel, AccentsPassAsWindows1252WhenNotTransliterated) {
    TRDprint rd;
    rd.SetAcentuacao(SemTransliteracao);
    rd.Abrir();
    rd.Imp(1, 1, "Ação");
    const Decoded d = DecodeEscP(rd.EscP());
    ASSERT_EQ(d.runs.size(), 1u);
    EXPECT_EQ(d.runs[0].text, QByteArray("A\xE7\xE3o"));
    EXPECT_EQ(TransliteraRDprint(QString::fromUtf8("ÁÉÍÓÚ àèìòù ÂÊÔ ãõ ç Ñ ü º ª € ß")),
              QString::fromUtf8("AEIOU aeiou AEO ao c N u o a    "));
}

TEST_F(RDprintModel, GraphicPagesHaveTheFormsSizeAndShrinkWhatRunsPast) {
    TRDprint rd;
    Compose(rd);
    const TReportDocument doc = rd.Documento();
    ASSERT_EQ(doc.PageCount(), 2);
    // 40 columns of 10 cpi and 20 lines of 6 lpi, margins of 10 mm.
    EXPECT_NEAR(doc.Page(1).Size.width(), 20 + 40 * 2.54, 0.01);
    EXPECT_NEAR(doc.Page(1).Size.height(), 20 + 20 * 25.4 / 6, 0.01);
    // Page 2 was opened after the change to 8 lpi, so its 20 lines take 63.5 mm instead of 84.7.
    EXPECT_NEAR(doc.Page(2).Size.height(), 20 + 20 * 25.4 / 8, 0.01);
    // Line 25 of 20 and column 45 of 40: shrunk by 20/25 to take them in.
    const double k = 20.0 / 25.0;
    ASSERT_TRUE(doc.Page(1).HasText("rodape"));
    ASSERT_TRUE(doc.Page(1).HasText("yy"));
    for (const TDisplayItem& it : doc.Page(1).Items) {
        EXPECT_LE(it.Rect.right(), doc.Page(1).Size.width() - 10 + 0.01) << it.Text.toStdString();
        EXPECT_LE(it.Rect.bottom(), doc.Page(1).Size.height() - 10 + 0.01) << it.Text.toStdString();
        if (it.Text == "yy") {
            // The factor scales the distance from the margin, not the margin itself: column 4 is
            // 10 + 3 * 2.54 * 0.8 = 16.1 mm.
            EXPECT_NEAR(it.Rect.left(), 10 + 3 * 2.54 * k, 0.01);
            EXPECT_NEAR(it.Rect.top(), 10 + 6 * 25.4 / 6 * k, 0.01);
            EXPECT_EQ(it.Font.Name, "Courier New");
            EXPECT_NEAR(it.Font.Size, 12 * k, 0.01);
        }
    }
    // The overlap: the later text wins its span here too.
    EXPECT_TRUE(doc.Page(1).HasText("XXX"));
    EXPECT_TRUE(doc.Page(1).HasText("XXXXX"));
    EXPECT_FALSE(doc.Page(1).HasText("XXXXXXXXXX"));
    // The expanded number goes letter by letter, two columns a letter.
    std::vector<const TDisplayItem*> digits;
    for (const TDisplayItem& it : doc.Page(1).Items)
        if (it.Text.size() == 1 && it.Text.at(0).isDigit() && it.Rect.top() < 11) digits.push_back(&it);
    ASSERT_EQ(digits.size(), 6u);
    EXPECT_NEAR(digits[1]->Rect.left() - digits[0]->Rect.left(), 2 * 2.54 * k, 0.01);

    rd.SetReduzParaCaber(false);
    const TReportDocument whole = rd.Documento();
    for (const TDisplayItem& it : whole.Page(1).Items)
        if (it.Text == "rodape") {
            EXPECT_GT(it.Rect.top(), whole.Page(1).Size.height());
        }

    // The page as a picture (tools/shot rdprint-pagina).
    const QImage img = RenderReportPage(doc.Page(1), 96);
    EXPECT_EQ(img.width(), qRound(doc.Page(1).Size.width() / 25.4 * 96));
    // The picture and the PDF are written just when the variable names a folder; an ordinary run
    // leaves no files.
    const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        RenderReportPage(doc.Page(1), 150).save(QDir(shots).filePath("rdprint-pagina.png"));
        WriteReportPdf(doc, QDir(shots).filePath("rdprint-pagina.pdf"));
    }
}

// ------------------------------------------------------------ jobs

using RDprintJobs = Fixture;

// The second Abrir starts afresh without delivering the first job, so one Fechar gives one
// delivery with the new text alone. As LPT1 has two destinations, this also shows that the queue
// is the default choice.
TEST_F(RDprintJobs, AbrirOnAnOpenJobDiscardsIt) {
    TRDprint rd;
    rd.Abrir();
    rd.Imp(1, 1, "nota anterior");
    rd.Abrir();
    rd.Imp(2, 1, "nova");
    rd.Fechar();
    ASSERT_EQ(sent.size(), 1u);
    const Decoded d = DecodeEscP(sent[0].bytes);
    ASSERT_EQ(d.runs.size(), 1u);
    EXPECT_EQ(d.runs[0].text, "nova");
    EXPECT_EQ(sent[0].title, "Gerado por RDprint");
    EXPECT_EQ(sent[0].target.Kind, TPrinterTarget::RawQueue);
    EXPECT_EQ(sent[0].target.Name, "epson_raw");
}

TEST_F(RDprintJobs, DiscardSinceMarkDropsOnlyTheUnfinishedNote) {
    TRDprint rd;
    rd.Abrir();
    rd.Imp(1, 1, "nota 1");
    rd.Novapagina();
    rd.Imp(1, 1, "nota 1 folha 2");
    // The mark stands after two finished pages. Everything from the next page break on belongs to
    // the note that is thrown away.
    rd.MarcaTrabalho();
    rd.Novapagina();
    rd.Imp(1, 1, "nota 2");
    // Leaves an anomaly, which must be dropped together with the pages behind the mark.
    rd.Imp(0, 0, "recusado");
    rd.Novapagina();
    rd.Imp(1, 1, "nota 2 folha 2");
    rd.DescartaDesdeMarca();
    EXPECT_EQ(rd.Trabalho().Paginas.size(), 2u);
    EXPECT_TRUE(rd.Trabalho().Anomalias.empty());
    rd.Fechar();
    ASSERT_EQ(sent.size(), 1u);
    const Decoded d = DecodeEscP(sent[0].bytes);
    ASSERT_EQ(d.runs.size(), 2u);
    EXPECT_EQ(d.runs[1].text, "nota 1 folha 2");
    // One form feed for each page kept: a leftover empty page would push a blank form through the
    // printer.
    EXPECT_EQ(sent[0].bytes.count('\f'), 2);

    // A mark before the note's first page break: its empty page goes too.
    rd.Abrir();
    rd.Imp(1, 1, "unica");
    rd.MarcaTrabalho();
    rd.Novapagina();
    rd.Imp(1, 1, "perdida");
    rd.DescartaDesdeMarca();
    rd.Fechar();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].bytes.count('\f'), 1);
}

// Neither an empty text nor a page break counts as an item, so Fechar opens no preview and sends
// no bytes. The second job had an item, but Descarta took it away.
TEST_F(RDprintJobs, AJobWithoutItemsSendsAndShowsNothing) {
    TestUi ui;   // any window would fail the test
    TRDprint rd;
    rd.OpcoesPreview.Preview = true;
    rd.Abrir();
    rd.Imp(1, 1, "");
    rd.Novapagina();
    rd.Fechar();
    rd.OpcoesPreview.Preview = false;
    rd.Abrir();
    rd.Imp(1, 1, "x");
    rd.Descarta();
    rd.Fechar();
    EXPECT_TRUE(sent.empty());
    // With no job open, printing is an error rather than an implicit Abrir.
    EXPECT_THROW(rd.Imp(1, 1, "sem Abrir"), EInvalidOperation);
}

// Spacing and length set after Abrir still change page 1 as long as nothing is on it. Once it has
// an item they wait for the next page: page 1 keeps 44 lines and page 2 has 50.
TEST_F(RDprintJobs, LineSpacingAndLengthReachTheCurrentPageWhileItIsEmpty) {
    TRDprint rd;
    rd.Abrir();
    rd.SetTamanhoQteLPP(Oito);
    rd.SetTamanhoQteLinhas(44);
    rd.Imp(1, 1, "a");
    rd.SetTamanhoQteLinhas(50);   // from the next page
    rd.Novapagina();
    rd.Imp(1, 1, "b");
    const Decoded d = DecodeEscP(rd.EscP());
    ASSERT_GE(d.pages.size(), 2u);
    EXPECT_EQ(d.pages[0].lpi, 8);
    EXPECT_EQ(d.pages[0].length, 44);
    EXPECT_EQ(d.pages[1].length, 50);
}

// ------------------------------------------------------------ windows

using RDprintWindows = Fixture;

TEST_F(RDprintWindows, SetupConfirmedChangesPrinterCopiesAndPreview) {
    // A second destination, so that the list has something else to select.
    WriteSetting(kRDprintDestinos, "EPSON_FX", "fila:fx_raw");
    TestUi ui;
    TRDprint rd;
    // The script is registered first and runs when Setup opens the window, so the message expected
    // further down is also in place by then.
    ui.ExpectModal<TRDprintSetup>([&](TRDprintSetup& f) {
        EXPECT_EQ(f.Caption(), "Configuração da Impressora");
        EXPECT_EQ(f.CB_Impressora->Text(), "LPT1");
        EXPECT_EQ(f.CB_Impressora->Items()->Count(), 2);
        ui.robot.Select(f.CB_Impressora, "EPSON_FX");
        ui.robot.TypeOver(f.E_Copias, "0");
        // Zero copies brings up the warning and the window stays, which lets the same script
        // correct the number and confirm again.
        ui.robot.Click(f.B_OK);   // refused: stays open
        ui.robot.TypeOver(f.E_Copias, "2");
        ui.robot.Check(f.CK_Preview, true);
        ui.robot.Click(f.B_OK);
    });
    ui.ExpectMessage(mtWarning, "Número de cópias inválido");
    EXPECT_TRUE(rd.Setup());
    EXPECT_EQ(rd.PortaComunicacao(), "EPSON_FX");
    EXPECT_EQ(rd.Copias(), 2);
    EXPECT_TRUE(rd.OpcoesPreview.Preview);
}

TEST_F(RDprintWindows, SetupCancelledAnswersFalseAndChangesNothing) {
    TestUi ui;
    TRDprint rd;
    // Changes both fields before cancelling, so that values written too early would show up in the
    // component.
    ui.ExpectModal<TRDprintSetup>([&](TRDprintSetup& f) {
        ui.robot.TypeOver(f.E_Copias, "3");
        ui.robot.Check(f.CK_Preview, true);
        ui.robot.Click(f.B_Cancelar);
    });
    EXPECT_FALSE(rd.Setup());
    EXPECT_EQ(rd.Copias(), 1);
    EXPECT_FALSE(rd.OpcoesPreview.Preview);
    EXPECT_EQ(rd.PortaComunicacao(), "LPT1");
}

// Goes through the three states of the print button. With the preview on, Fechar opens the window,
// and the job is sent when its button is pressed, not when it is closed.
TEST_F(RDprintWindows, PreviewPrintButtonFollowsItsState) {
    struct Case {
        TBotaoImprimir botao;
        bool enabled, visible;
    } cases[] = {{Ativo, true, true}, {Inativo, false, true}, {Invisivel, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.botao);
        // The cases share one fixture, so the deliveries of the round before must go first.
        sent.clear();
        TestUi ui;
        TRDprint rd;
        rd.OpcoesPreview.Preview = true;
        rd.OpcoesPreview.BotaoImprimir = c.botao;
        rd.Abrir();
        rd.Imp(1, 1, "previa");
        rd.Novapagina();
        rd.Imp(1, 1, "folha 2");
        ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& f) {
            EXPECT_EQ(f.Caption(), "Rdprint Preview");
            EXPECT_EQ(f.Viewer->PageCount(), 2);
            ui.robot.Click(f.B_Proxima);
            EXPECT_EQ(f.Viewer->AbsolutePageNo(), 2);
            EXPECT_EQ(f.B_Imprimir->Enabled(), c.enabled);
            EXPECT_EQ(f.B_Imprimir->Visible(), c.visible);
            if (c.botao == Ativo) {
                ui.robot.Click(f.B_Imprimir);
            } else {
                // The robot reports a click on a disabled or hidden button as impossible, so the
                // window has to be closed by the other button.
                EXPECT_TRUE(ui.robot.Click(f.B_Imprimir).Impossible());
                ui.robot.Click(f.B_Fechar);
            }
        });
        rd.Fechar();
        EXPECT_EQ(sent.size(), c.botao == Ativo ? 1u : 0u);
    }
}

// A wide form is seen whole: the preview opens at the page's width and
// offers the whole page and 100 % as the report preview does.
TEST_F(RDprintWindows, PreviewOpensAtPageWidthAndZooms) {
    TestUi ui;
    TRDprint rd;
    rd.OpcoesPreview.Preview = true;
    rd.Abrir();
    rd.Imp(1, 1, "previa");
    ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& f) {
        EXPECT_EQ(f.Viewer->ZoomSetting(), zsPageWidth);
        EXPECT_EQ(f.CB_Zoom->Text(), "Largura da Página");
        // The fitted zooms have a percentage that depends on the window, so 0 marks them and their
        // figure is not compared.
        const struct {
            const char* item;
            TViewerZoom zoom;
            int percent;   // 0: fitted to the window
        } escolhas[] = {{"Página Inteira", zsWholePage, 0}, {"Tamanho Normal", zs100Percent, 100},
                        {"50%", zsPercentage, 50}, {"Largura da Página", zsPageWidth, 0}};
        for (const auto& e : escolhas) {
            SCOPED_TRACE(e.item);
            EXPECT_TRUE(ui.robot.Select(f.CB_Zoom, QString::fromUtf8(e.item)).Ok());
            EXPECT_EQ(f.Viewer->ZoomSetting(), e.zoom);
            if (e.percent) {
                EXPECT_EQ(f.Viewer->ZoomPercentage(), e.percent);
            }
        }
        ui.robot.Click(f.B_Fechar);
    });
    rd.Fechar();

    // A layout that names its zoom opens at it.
    rd.OpcoesPreview.Zoom = 75;
    rd.Abrir();
    rd.Imp(1, 1, "previa");
    ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& f) {
        EXPECT_EQ(f.Viewer->ZoomSetting(), zsPercentage);
        EXPECT_EQ(f.Viewer->ZoomPercentage(), 75);
        EXPECT_EQ(f.CB_Zoom->Text(), "75%");
        ui.robot.Click(f.B_Fechar);
    });
    rd.Fechar();
}

// ------------------------------------------------------------ targets

using RDprintTargets = Fixture;

TEST_F(RDprintTargets, AnUnmappedPortFailsAndSendsNothing) {
    TRDprint rd;
    rd.SetPortaComunicacao("LPT9");
    rd.Abrir();
    rd.Imp(1, 1, "x");
    // Caught by hand rather than with EXPECT_THROW, because the message shown to the user is
    // checked as well.
    try {
        rd.Fechar();
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "A porta de impressão \"LPT9\" não está configurada nesta instalação");
    }
    EXPECT_TRUE(sent.empty());
    // The failed Fechar still closes the job, so the caller can start anew with Abrir.
    EXPECT_FALSE(rd.Aberto());
}

TEST_F(RDprintTargets, SpoolerChoosesTheQueueAndOtherwiseTheDevice) {
    // The port name is found whatever its case: the setting is written as LPT1.
    EXPECT_EQ(ResolvePrinterTarget("lpt1", true).Kind, TPrinterTarget::RawQueue);
    const TPrinterTarget dev = ResolvePrinterTarget("LPT1", false);
    EXPECT_EQ(dev.Kind, TPrinterTarget::Device);
    EXPECT_EQ(dev.Name, "/dev/null");
    WriteSetting(kRDprintDestinos, "Rima", "impressora:Rima_XT");
    EXPECT_EQ(ResolvePrinterTarget("Rima", true).Kind, TPrinterTarget::GraphicPrinter);
    // A file name that climbs out of the folder is refused when the target is resolved, before
    // there is anything to write.
    WriteSetting(kRDprintDestinos, "Fuga", "arquivo:../fora.prn");
    EXPECT_THROW(ResolvePrinterTarget("Fuga", true), EInOutError);
    // An unknown kind of destination is an error too, not a fallback to another kind.
    WriteSetting(kRDprintDestinos, "Torto", "telepatia:x");
    EXPECT_THROW(ResolvePrinterTarget("Torto", true), EInOutError);
}

TEST_F(RDprintTargets, LpGetsAnArgumentVectorAndItsStatusIsChecked) {
    // Takes away the fixture's sink, so that delivery goes on to the command runner set below.
    SetPrinterByteSink({});
    struct Call {
        QString program;
        QStringList args;
        QByteArray input;
    };
    std::vector<Call> calls;
    // The runner reads lpStatus and listed by reference, so the test changes its answers between
    // jobs without setting it again.
    int lpStatus = 0;
    QString listed = "epson_raw\nlaser\n";
    // Plays both programs: lpstat answers the list of queues, and anything else gets the error
    // text and the status of the moment.
    SetPrintCommandRunner([&](const QString& program, const QStringList& args, const QByteArray& input,
                              QByteArray& output, QByteArray& errors) {
        calls.push_back(Call{program, args, input});
        if (program == "lpstat") {
            output = listed.toUtf8();
            return 0;
        }
        errors = "lp: Unable to print";
        return lpStatus;
    });
    TRDprint rd;
    rd.SetCopias(2);
    rd.Abrir();
    rd.Imp(1, 1, "nota");
    const QByteArray bytes = rd.EscP();
    rd.Fechar();
    // The queue is looked up first and printed to second, hence lp at index 1. The arguments
    // arrive as a list, so the title with its blanks stays one argument, and the bytes go in as
    // input.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].program, "lp");
    EXPECT_EQ(calls[1].args,
              (QStringList{"-d", "epson_raw", "-o", "raw", "-n", "2", "-t", "Gerado por RDprint"}));
    EXPECT_EQ(calls[1].input, bytes);

    // The queue is listed again, but lp fails: a nonzero status must reach the caller as an error.
    lpStatus = 1;
    rd.Abrir();
    rd.Imp(1, 1, "nota");
    EXPECT_THROW(rd.Fechar(), EInOutError);

    lpStatus = 0;
    listed = "laser\n";   // a queue CUPS does not list
    calls.clear();
    rd.Abrir();
    rd.Imp(1, 1, "nota");
    EXPECT_THROW(rd.Fechar(), EInOutError);
    // The one call is the lookup; lp was not started for a queue that is not in the list.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(RDprintTargets, DeviceAndFileTargetsGetTheBytes) {
    SetPrinterByteSink({});
    // An ordinary file in the test's folder takes the place of the device node.
    const QString device = dir.filePath("lp0");
    WriteSetting(kRDprintDestinos, "LPT2", "dispositivo:" + device);
    WriteSetting(kRDprintChave, "PastaArquivos", dir.path());
    WriteSetting(kRDprintDestinos, "ARQ", "arquivo:nota.prn");
    WriteSetting(kRDprintDestinos, "PDF", "arquivo:nota.pdf");
    TRDprint rd;
    // With the spooler off, a port is resolved to its device entry.
    rd.SetUsaGerenciadorImpr(false);
    rd.SetPortaComunicacao("LPT2");
    rd.Abrir();
    rd.Imp(1, 1, "nota");
    const QByteArray bytes = rd.EscP();
    rd.Fechar();
    QFile f(device);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);

    rd.SetPortaComunicacao("ARQ");
    // The same file name twice: the second job gets the suffix -2 instead of overwriting the
    // first.
    for (int i = 0; i < 2; ++i) {
        rd.Abrir();
        rd.Imp(1, 1, "nota");
        rd.Fechar();
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("nota.prn")));
    EXPECT_TRUE(QFile::exists(dir.filePath("nota-2.prn")));   // the first is kept

    // The ending .pdf makes the target write a PDF document rather than the printer bytes, so the
    // check is on the file's signature.
    rd.SetPortaComunicacao("PDF");
    rd.Abrir();
    rd.Imp(1, 1, "nota");
    rd.Fechar();
    QFile pdf(dir.filePath("nota.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

// The host learns where each delivered job went and how many pages it had;
// a raw text job is reported with a page model of its own lines.
TEST_F(RDprintTargets, EachDeliveredJobIsReportedWithItsFileAndPages) {
    SetPrinterByteSink({});
    WriteSetting(kRDprintChave, "PastaArquivos", dir.path());
    WriteSetting(kRDprintDestinos, "ARQ", "arquivo:lpt1.txt");
    std::vector<TPrintJobReport> jobs;
    // The observer holds a reference to the local list, so it has to be removed before the test
    // ends.
    SetPrintJobObserver([&](const TPrintJobReport& r) { jobs.push_back(r); });
    TRDprint rd;
    rd.SetPortaComunicacao("ARQ");
    // A job of two pages, then one of one page. Abrir already provides the first page, so
    // Novapagina is called from the second on.
    for (int n : {2, 1}) {
        rd.Abrir();
        for (int p = 0; p < n; ++p) {
            if (p) rd.Novapagina();
            rd.Imp(3, 5, QStringLiteral("FOLHA %1").arg(p + 1));
        }
        rd.Fechar();
    }
    // A refused target reports nothing.
    rd.SetPortaComunicacao("NENHUMA");
    rd.Abrir();
    rd.Imp(1, 1, "x");
    EXPECT_THROW(rd.Fechar(), EInOutError);
    // Raw text sent by a form itself: two forms split by a form feed.
    const TPrinterTarget alvo = ResolvePrinterTarget("ARQ", false);
    // Gives back the path actually written, which may carry a suffix: it is the third job for
    // lpt1.txt and lands in lpt1-3.txt.
    const QString enviado = SendPrinterBytes(alvo, QByteArray("\x1b@PRIMEIRA\r\n\r\n  SEGUNDA LINHA\r\n\fOUTRO FORMULARIO\r\n"),
                                             "Nota.txt", 1);
    // Removed ahead of the assertions, since a failing ASSERT leaves the test at once.
    SetPrintJobObserver({});
    // Two jobs of the component and one raw text; the refused one would make it four.
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].Destino, dir.filePath("lpt1.txt"));
    EXPECT_EQ(jobs[0].Paginas, 2);
    EXPECT_EQ(jobs[0].Documento.PageCount(), 2);
    EXPECT_EQ(jobs[1].Destino, dir.filePath("lpt1-2.txt"));
    EXPECT_EQ(jobs[1].Paginas, 1);
    EXPECT_EQ(jobs[2].Destino, dir.filePath("lpt1-3.txt"));
    EXPECT_EQ(enviado, jobs[2].Destino);
    EXPECT_EQ(jobs[2].Paginas, 2);
    // Each line of text becomes an item and the form feed starts a new page.
    const TRDTrabalho texto = RDprintDeTexto(QByteArray("\x1b@PRIMEIRA\r\n\r\n  SEGUNDA LINHA\r\n\fOUTRO\r\n"));
    ASSERT_EQ(texto.Paginas.size(), 2u);
    ASSERT_EQ(texto.Paginas[0].Itens.size(), 2u);
    EXPECT_EQ(texto.Paginas[0].Itens[0].Texto, "PRIMEIRA");   // the escape sequence dropped
    EXPECT_EQ(texto.Paginas[0].Itens[1].Linha, 3);
    EXPECT_EQ(texto.Paginas[0].Itens[1].Texto, "  SEGUNDA LINHA");
    EXPECT_EQ(texto.Paginas[1].Itens[0].Texto, "OUTRO");
    EXPECT_EQ(texto.Paginas[1].Itens[0].Linha, 1);
}

// No factory is set here, so the name is looked up among the printers of the system and must fail
// there without bytes going out by another way.
TEST_F(RDprintTargets, AGraphicPrinterThatIsNotThereFails) {
    WriteSetting(kRDprintDestinos, "Fantasma", "impressora:Kaldo_Impressora_Inexistente");
    TRDprint rd;
    rd.SetPortaComunicacao("Fantasma");
    rd.Abrir();
    rd.Imp(1, 1, "nota");
    EXPECT_THROW(rd.Fechar(), EInOutError);
    EXPECT_TRUE(sent.empty());
}

TEST_F(RDprintTargets, AGraphicPrinterGetsTheFormOnItsPaper) {
    WriteSetting(kRDprintDestinos, "Rima", "impressora:Rima_XT");
    const QString out = dir.filePath("rima.pdf");
    QString asked;
    // Hands out a printer that writes a PDF of A4 size in place of the named one, and notes the
    // name it was asked for.
    SetReportPrinterFactory([&](const QString& name) {
        asked = name;
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(out);
        p->setPageSize(QPageSize(QPageSize::A4));
        return p;
    });
    TRDprint rd;
    rd.SetPortaComunicacao("Rima");
    // 170 columns of 2.54 mm are 431.8 mm, about twice the 210 mm of A4.
    rd.SetTamanhoQteColunas(170);   // wider than A4: shrunk onto it
    rd.SetFonteTamanhoPadrao(S10cpp);
    rd.Abrir();
    rd.Imp(1, 1, "nota grafica");
    rd.Fechar();
    EXPECT_EQ(asked, "Rima_XT");
    EXPECT_TRUE(sent.empty());
    QProcess p;
    // Needs the pdfinfo program on the path; without it the output is empty and the checks below
    // fail.
    p.start("pdfinfo", {out});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    // One page of A4 shows that the wide form was neither split over several sheets nor given a
    // paper size of its own.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();   // A4
}

} // namespace
