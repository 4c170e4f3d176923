/*
 * Checks the conversions between numbers, dates and text, the edit masks and the word wrapping,
 * mainly with tables of input and expected text. The expected results use Brazilian conventions:
 * decimal comma, dot between thousands, day before month, Portuguese names. Parsers are tested
 * both for what they accept and for the exact message of the EConvertError they throw. Tests that
 * depend on the current year run under a fixture that fixes the clock.
 */
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/WrapText.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <limits>

using namespace vcl;

namespace {

struct FloatCase {
    const char* mask;
    double value;
    const char* expected;
};

// Today is 15 June 2025 in these tests, so a missing or two-digit year resolves the same way
// whenever they run. TearDown gives the clock back even when an assertion has failed.
class FixedClock : public ::testing::Test {
protected:
    void SetUp() override {
        SetClockSource([] { return EncodeDate(2025, 6, 15) + EncodeTime(10, 0, 0, 0); });
    }
    void TearDown() override { SetClockSource({}); }
};

} // namespace

TEST(FormatFloat, MasksWithBrazilianSeparators) {
    // In a mask the dot marks the decimals and a comma turns grouping on; the output swaps the two
    // signs. `0` forces a digit and `#` shows one only if needed, so zero under `#` is empty text.
    // Digits beyond the mask's integer places are kept (123 under `00`), the percent sign does not
    // multiply, and the minus goes before a literal prefix.
    const FloatCase cases[] = {
        {"###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"###,###,##0.00", 0, "0,00"},
        {"###,###,##0.00", 12, "12,00"},
        {"###,###,##0.00", -1234.5, "-1.234,50"},
        {",0.00", 1234.5, "1.234,50"},
        {",0.00", 0.5, "0,50"},
        {",0", 1234567, "1.234.567"},
        {"#,##0.00####", 12.5, "12,50"},
        {"#,##0.00####", 1234.123456, "1.234,123456"},
        {"##,###,##0.00#", 1234567.5, "1.234.567,50"},
        {"##,###,##0.00#", 1.234, "1,234"},
        {"0%", 12, "12%"},
        {"0%", 0, "0%"},
        {"##%", 0, "%"},
        {"##%", 7, "7%"},
        {"#,##0.00", 1e9, "1.000.000.000,00"},
        {"#,##0.00", 999.5, "999,50"},
        {"0", 7, "7"},
        {"00", 5, "05"},
        {"00", 123, "123"},
        {"000000", 123, "000123"},
        {"0.000", 3.14159, "3,142"},
        {"#.##", 0.5, ",5"},
        {"#", 0, ""},
        {"0.##", 1, "1"},
        {"0.0#", 1.2, "1,2"},
        {"0.0#", 1.25, "1,25"},
        {"00-00", 1234, "12-34"},
        {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
        {"'R$ '#,##0.00", -1234.5, "-R$ 1.234,50"},
        {"\"Total: \"0", 7, "Total: 7"},
        {"0 'kg'", 3, "3 kg"},
        {"0", 123456789012345678.0, "123456789012346000"},
        {"0.00", 1e-20, "0,00"},
    };
    // Masks and expected texts are UTF-8 in the source, hence fromUtf8 on both sides.
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
}

TEST(FormatFloat, RoundsHalvesAwayFromZeroOnFifteenDigitText) {
    // The value is first taken as 15 significant digits, then rounded. 2.675 is stored slightly
    // below the half, but reads 2.67500000000000 at 15 digits and so gives 2,68; rounding the
    // binary value directly would give 2,67.
    const FloatCase cases[] = {
        {"0", 0.5, "1"},
        {"0", 1.5, "2"},
        {"0", 2.5, "3"},
        {"0", -0.5, "-1"},
        {"0", -2.5, "-3"},
        {"0.00", 0.125, "0,13"},
        {"0.00", 0.375, "0,38"},
        // Binary values just below the half still round up at 15 digits.
        {"0.00", 2.675, "2,68"},
        {"0.00", 1.005, "1,01"},
        {"0.00", -2.675, "-2,68"},
        {",0.00", 129809.495, "129.809,50"},
        {"#,##0.00", 999.995, "1.000,00"},
        {"0.00", 9.999, "10,00"},
        {"0", 0.4, "0"},
        {"0.0", 0.04, "0,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
}

TEST(FormatFloat, SectionsForNegativeAndZero) {
    // Sections are positive, negative and zero, in that order. The negative one receives the
    // magnitude and supplies its own sign, which is how -5 becomes (5,00). Zero is judged after
    // rounding: 0.001 under `0.00` has no digits left, so it takes the third section.
    const FloatCase cases[] = {
        {"#,0.000;-#,0.000", 1234.5678, "1.234,568"},
        {"#,0.000;-#,0.000", -1234.5678, "-1.234,568"},
        {"0.00;(0.00)", -5, "(5,00)"},
        {"0.00;(0.00)", 5, "5,00"},
        {"0.00;;'zero'", -5, "-5,00"},   // empty negative section: the first, signed
        {"0.00;-0.00;'zero'", 0, "zero"},
        {"0.00;-0.00;'zero'", 0.001, "zero"},  // rounds to zero
        {"0.00;-0.00;'zero'", -0.001, "zero"},
        {"0.00;-0.00;", 0, "0,00"},       // empty zero section: the first
        {"0.00", -0.001, "0,00"},         // no "-0,00"
        {"0", -0.4, "0"},
        {"'a;b' 0", 3, "a;b 3"},          // ';' inside quotes is no section break
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
}

TEST(FormatFloat, ScientificNotation) {
    // The integer places of the mask set the size of the mantissa: 12345 under `00.0E+00` is
    // 12,3E+03, not 1,2E+04. `E+` writes the sign of the exponent in both directions, `E-` only
    // when it is negative.
    const FloatCase cases[] = {
        {"0.00E+00", 12345.6789, "1,23E+04"},
        {"0.00E+00", 0.000123, "1,23E-04"},
        {"0.00E+00", 0, "0,00E+00"},
        {"0.00E+00", -12345.6789, "-1,23E+04"},
        {"0.0E-0", 12345, "1,2E4"},
        {"0.0E-0", 0.00012, "1,2E-4"},
        {"00.0E+00", 12345, "12,3E+03"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
}

TEST(FloatToStr, FifteenSignificantDigitsWithDecimalComma) {
    // Plain notation holds up to 15 integer digits, so 123456789012345 is written out and 1e15
    // becomes 1E15. On the small side 0.0001 is still plain and 0.00001 is not. Cutting at 15
    // digits also hides binary noise: 0.1 + 0.2 shows as 0,3.
    const struct { double v; const char* s; } cases[] = {
        {0, "0"},
        {1.5, "1,5"},
        {-0.1, "-0,1"},
        {100, "100"},
        {1.0 / 3, "0,333333333333333"},
        {0.1 + 0.2, "0,3"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {1.5e16, "1,5E16"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {-1.5e-7, "-1,5E-7"},
        {2.675, "2,675"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.v), QString::fromUtf8(c.s)) << c.v;
}

TEST(FloatToStrFixed, FixedDecimalsWithoutGrouping) {
    EXPECT_EQ(FloatToStrFixed(1234.5, 2), "1234,50");
    EXPECT_EQ(FloatToStrFixed(1.005, 2), "1,01");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FloatToStrFixed(-0.001, 2), "0,00");
    EXPECT_EQ(FloatToStrFixed(-2.5, 0), "-3");
    EXPECT_EQ(FloatToStrFixed(0.5, 3), "0,500");
}

TEST(StrToFloat, AcceptsDelphiFloatText) {
    // Blanks around the number are ignored, and digits may be missing on one side of the comma. An
    // exponent too small for a double gives 0 rather than an error.
    const struct { const char* s; double v; } cases[] = {
        {"1,5", 1.5}, {" 2,5 ", 2.5}, {"-3", -3}, {"+4", 4}, {"1,5E3", 1500},
        {"2e-2", 0.02}, {",5", 0.5}, {"5,", 5}, {"0", 0}, {"1e-999", 0}, {"0,001e-400", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToFloat(QString::fromUtf8(c.s)), c.v) << c.s;
}

TEST(StrToFloat, RejectsBadTextWithDelphiMessage) {
    // The dot is refused both as decimal sign and between thousands. Overflow (1e999) is an error
    // although underflow is not, and the last text shows that an underflowing number still has to
    // end where the text ends.
    for (const char* s : {"abc", "1.5", "1.234,5", "", "1,5x", "E5", "1,5E", "--1", "inf", "nan", "1e999", "-0,001e-400x"}) {
        try {
            StrToFloat(QString::fromUtf8(s));
            // ADD_FAILURE records the failure without leaving the loop, so the remaining texts are
            // still tried.
            ADD_FAILURE() << "accepted " << s;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid floating point value").arg(s));
        }
    }
    EXPECT_DOUBLE_EQ(StrToFloatDef("x", 7.5), 7.5);
    double out = 1;
    EXPECT_FALSE(TryStrToFloat("1.5", out));
    // A failed try leaves the caller's variable as it was.
    EXPECT_EQ(out, 1);
}

TEST(StrToInt, AcceptsDecimalAndHex) {
    // Both `$` and `0x` introduce hexadecimal. The last two rows are the ends of the 64-bit range.
    const struct { const char* s; long long v; } cases[] = {
        {"42", 42}, {" 42", 42}, {"-7", -7}, {"+7", 7}, {"$FF", 255}, {"0x10", 16},
        {"9223372036854775807", std::numeric_limits<long long>::max()},
        {"-9223372036854775808", std::numeric_limits<long long>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt(QString::fromUtf8(c.s)), c.v) << c.s;
}

TEST(StrToInt, RejectsBadTextWithDelphiMessage) {
    // A trailing blank is refused, unlike a leading one and unlike in StrToFloat.
    // 9223372036854775808 is one above the maximum, though the same digits with a minus are valid.
    for (const char* s : {"x", "42 ", "", "1,5", "1.0", "-", "9223372036854775808", "$"}) {
        try {
            StrToInt(QString::fromUtf8(s));
            ADD_FAILURE() << "accepted " << s;
        } catch (const EConvertError& e) {
            // The message quotes the text as given, so for "42 " the blank is inside the quotes.
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(s));
        }
    }
    EXPECT_EQ(StrToIntDef("abc", -1), -1);
}

TEST_F(FixedClock, StrToDateReadsDayMonthYear) {
    // With the clock in 2025 the two-digit window starts at 1975: 75 is its first year and stays
    // 1975, 80 is 1980, and 30 would fall before the window as 1930, so it becomes 2030.
    const struct { const char* s; int y, m, d; } cases[] = {
        {"25/12/2024", 2024, 12, 25},
        {"1/2/2024", 2024, 2, 1},
        {" 29/02/2024 ", 2024, 2, 29},
        {"25/12/30", 2030, 12, 25},   // two-digit years: within 50 years before now
        {"25/12/80", 1980, 12, 25},
        {"25/12/75", 1975, 12, 25},
        {"25/12", 2025, 12, 25},      // no year: this year
        {"01/01/0024", 24, 1, 1},     // four digits are taken as written
    };
    for (const auto& c : cases) EXPECT_EQ(StrToDate(QString::fromUtf8(c.s)), EncodeDate(c.y, c.m, c.d)) << c.s;
}

TEST_F(FixedClock, StrToDateRejectsBadDates) {
    // Day and month are checked against the calendar, so 31 February fails instead of rolling into
    // March. A valid time after the date is an error here; StrToDateTime takes it.
    for (const char* s : {"31/02/2024", "x", "25-12-2024", "25/12/2024 10:00", "", "32/01/2024", "00/01/2024", "25/13/2024"}) {
        try {
            StrToDate(QString::fromUtf8(s));
            ADD_FAILURE() << "accepted " << s;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid date").arg(s));
        }
    }
}

TEST_F(FixedClock, StrToDateTimeTakesAnOptionalTime) {
    EXPECT_DOUBLE_EQ(StrToDateTime("25/12/2024 10:30"), EncodeDate(2024, 12, 25) + EncodeTime(10, 30, 0, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime("25/12/2024 10:30:15"), EncodeDate(2024, 12, 25) + EncodeTime(10, 30, 15, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime("25/12/2024"), EncodeDate(2024, 12, 25));
    // A time alone has no day part, so the result is just the fraction of a day.
    EXPECT_DOUBLE_EQ(StrToDateTime("08:15"), EncodeTime(8, 15, 0, 0));
    // A bad time fails the whole text even when the date before it is valid, and the message
    // quotes all of it.
    for (const char* s : {"25/12/2024 25:00", "25/12/2024 x", "x"}) {
        try {
            StrToDateTime(QString::fromUtf8(s));
            ADD_FAILURE() << "accepted " << s;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid date and time").arg(s));
        }
    }
}

TEST(FormatDateTime, DelphiSpecifiers) {
    // One-digit day, month, minute and second, and 45 milliseconds, make the padded and unpadded
    // specifiers give different text.
    const TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);  // a Tuesday
    // `m` means month unless an hour came before it: in `hh:mm dd/mm` the first pair is minutes,
    // 07, and the second, after a day, is the month, 03. `n` is minutes in each place. An am/pm
    // marker switches the hour to twelve, so 14 becomes 02, and the marker's case follows the
    // mask. Quoted text is copied, even when it looks like a specifier.
    const struct { const char* f; const char* s; } cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"d/m/yy", "5/3/24"},
        {"hh:mm", "14:07"},            // m after h: minutes
        {"h:m", "14:7"},
        {"hhmmss", "140709"},
        {"hh:nn:ss", "14:07:09"},
        {"dd/mm/yyyy hh:mm:ss", "05/03/2024 14:07:09"},
        {"hh:mm dd/mm", "14:07 05/03"}, // m after d: month again
        {"yyyymmdd", "20240305"},
        {"yyyymmddhhnnss", "20240305140709"},
        {"mmm", "mar"},
        {"mmmm", "Março"},
        {"ddd", "ter"},
        {"dddd", "terça-feira"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "terça-feira, 5 de Março de 2024"},
        {"c", "05/03/2024 14:07:09"},
        {"t", "14:07"},
        {"tt", "14:07:09"},
        {"zzz", "045"},
        {"hh:nn am/pm", "02:07 pm"},
        {"h AM/PM", "2 PM"},
        {"h a/p", "2 p"},
        {"'Data: 'dd", "Data: 05"},
        {"\"mm\" mm", "mm 03"},
        {"yyyy-mm-dd\"T\"hh:nn:ss", "2024-03-05T14:07:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.f), t), QString::fromUtf8(c.s)) << c.f;
}

TEST(FormatDateTime, LongMonthNamesAreCapitalised) {
    const char* meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                           "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(FormatDateTime("mmmm", EncodeDate(2026, m, 17)), QString::fromUtf8(meses[m - 1])) << m;
    // The quotes around `de` are needed: a bare d would be read as the day.
    EXPECT_EQ(FormatDateTime("d 'de' mmmm 'de' yyyy", EncodeDate(2026, 12, 17)), "17 de Dezembro de 2026");
    // Short month and day names stay as they were.
    EXPECT_EQ(FormatDateTime("mmm dddd", EncodeDate(2026, 12, 17)), "dez quinta-feira");
}

TEST(FormatDateTime, DateOnlyAndTextForms) {
    const TDateTime d = EncodeDate(2024, 3, 5);
    // `c` leaves the time out at midnight, while the same specifier above printed 14:07:09.
    EXPECT_EQ(FormatDateTime("c", d), "05/03/2024");
    EXPECT_EQ(DateTimeToStr(d), "05/03/2024");
    EXPECT_EQ(DateToStr(d + 0.5), "05/03/2024");
    EXPECT_EQ(TimeToStr(d + 0.5), "12:00:00");
    // Midnight is hour 0 and shows as 12 in the twelve-hour form.
    EXPECT_EQ(FormatDateTime("hh:nn am/pm", d), "12:00 am");
    // Day 0 of TDateTime is 30/12/1899; negative whole numbers count back from there.
    EXPECT_EQ(DateToStr(0), "30/12/1899");
    EXPECT_EQ(DateToStr(-1), "29/12/1899");
    // A fraction that rounds to the next day at the millisecond.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", d + 0.9999999999), "06/03/2024 00:00:00");
}

TEST(EditMask, AppliesMaskToRawText) {
    // The part after the first semicolon says whether the stored value includes the literals, the
    // last is the blank character. FormatMaskText shows unfilled places as spaces, not as that
    // character. `!` fills from the right, so 12 under `!999` becomes a space and 12. `>` and `<`
    // force upper and lower case for what follows, and a backslash makes the next character a
    // literal.
    const struct { const char* mask; const char* value; const char* shown; } cases[] = {
        {"99.999.999/9999-99;0;_", "12345678000190", "12.345.678/0001-90"},
        {"000.000.000-00;0;_", "12345678909", "123.456.789-09"},
        {"000.000.000-00;0;_", "123", "123.   .   -  "},
        {"!99/99/9999;1;_", "25/12/2024", "25/12/2024"},
        {"!999;0;_", "12", " 12"},
        {">LLL-0000;0;_", "abc1234", "ABC-1234"},
        {"<LL>LL;0;_", "ABcd", "abCD"},
        {"\\(00\\) 0000-0000;0;_", "1133334444", "(11) 3333-4444"},
        {"00:00;0;_", "1230", "12:30"},
        {"00\\.00;0;_", "1234", "12.34"},
        {"", "abc", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMaskText(QString::fromUtf8(c.mask), QString::fromUtf8(c.value)), QString::fromUtf8(c.shown))
            << c.mask << " " << c.value;
}

TEST(EditMask, StoredValueDropsLiteralsWhenSaveFlagIsZero) {
    // With flag 0 both literals and blanks drop out, so an untouched field stores empty text. With
    // flag 1 the literals stay and each blank becomes a space, which keeps the later characters in
    // their columns.
    const struct { const char* mask; const char* typed; const char* stored; } cases[] = {
        {"99.999.999/9999-99;0;_", "12.345.678/0001-90", "12345678000190"},
        {"000.000.000-00;0;_", "123.456.789-09", "12345678909"},
        {"000.000.000-00;0;_", "123.456.___-__", "123456"},
        {"000.000.000-00;0;_", "___.___.___-__", ""},
        {"!99/99/9999;1;_", "25/12/2024", "25/12/2024"},
        {"00/00/0000;1;_", "25/12/____", "25/12/    "},
        {"!999;0;_", "__5", "5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskedTextToValue(QString::fromUtf8(c.mask), QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored))
            << c.mask << " " << c.typed;
    // Unlike FormatMaskText, this shows the places still to fill with the mask's blank character,
    // as an edit field does.
    EXPECT_EQ(ValueToMaskedText("000.000.000-00;0;_", "123"), "123.___.___-__");
    EXPECT_EQ(ValueToMaskedText("00/00/0000;1;*", "25/12"), "25/12/****");
}

TEST(EditMask, ParsesFlagsAndBlank) {
    EditMask a = ParseEditMask("99.999.999/9999-99;0;_");
    EXPECT_EQ(a.mask, "99.999.999/9999-99");
    EXPECT_FALSE(a.saveLiterals);
    EXPECT_EQ(a.blank, u'_');
    EditMask b = ParseEditMask("!99/99/9999;1;*");
    // The `!` stays in the parsed mask, where it still has to direct the filling.
    EXPECT_EQ(b.mask, "!99/99/9999");
    EXPECT_TRUE(b.saveLiterals);
    EXPECT_EQ(b.blank, u'*');
    // A mask without the two extra parts saves its literals and uses an underscore as blank.
    EditMask c = ParseEditMask("000");
    EXPECT_TRUE(c.saveLiterals);
    EXPECT_EQ(c.blank, u'_');
    // An escaped semicolon does not end the mask, and its backslash is kept so that the character
    // can still be told from a separator later.
    EXPECT_EQ(ParseEditMask("00\\;00;0;_").mask, "00\\;00");
}

TEST(WrapText, BreaksAtTheLastBlankOrTabKeepingQuotesAndLongWordsWhole) {
    struct Caso {
        const char* texto;
        int largura;
        const char* esperado;
    };
    // `|` stands for CR LF in both columns. The blank at which a line breaks stays at its end and
    // may go past the width: `aaa bbb ` is eight characters at width 7. A word or quoted text
    // longer than the width runs over uncut, breaks already in the text remain, and a blank at the
    // very end starts no empty line.
    const Caso casos[] = {
        {"", 10, ""},
        {"curto", 10, "curto"},
        {"aaa bbb ccc", 7, "aaa bbb |ccc"},
        {"aaa bbb ccc", 8, "aaa bbb |ccc"},
        {"aaa\tbbb ccc", 4, "aaa\t|bbb |ccc"},
        {"aaa   bbb", 4, "aaa  |bbb"},
        {"abcdefghij kl", 5, "abcdefghij |kl"},
        {"ab \"cd ef gh\" ij", 5, "ab |\"cd ef gh\" |ij"},
        {"ab 'cd ef' gh", 4, "ab |'cd ef' |gh"},
        {"um|dois tres", 20, "um|dois tres"},
        {"fim ", 3, "fim "},
    };
    for (const Caso& c : casos) {
        QString esperado = QString::fromUtf8(c.esperado);
        esperado.replace(u'|', QStringLiteral("\r\n"));
        QString texto = QString::fromUtf8(c.texto);
        // The input is expanded too, since one case already contains a line break.
        texto.replace(u'|', QStringLiteral("\r\n"));
        // Compared as std::string so that a failure prints readable text with its CR LF escapes.
        EXPECT_EQ(WrapText(texto, QStringLiteral("\r\n"), QStringLiteral(" \t"), c.largura).toStdString(),
                  esperado.toStdString())
            << c.texto << " / " << c.largura;
    }
    // Delphi's defaults break at hyphens too.
    EXPECT_EQ(WrapText(QStringLiteral("bem-vindo ao sul"), 5), QStringLiteral("bem-\r\nvindo \r\nao \r\nsul"));
}
