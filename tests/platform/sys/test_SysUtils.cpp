/*
 * Checks date and time values held as a double: whole days counted from 30 December 1899, with the
 * time of day as the fraction. The tests encode and decode such values, carry them to Qt's date
 * types and back, and turn variants into display text. Bad parts must raise EConvertError, and
 * Abort must throw an exception that a handler for Exception also catches.
 */
#include "platform/sys/SysUtils.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

using namespace vcl;

TEST(EncodeDate, DaysSinceDelphiEpoch) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
    EXPECT_EQ(EncodeDate(2024, 2, 29), 45351);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
    int y, m, d;
    // The fraction .75 is 18:00 and must not push the date on to the next day, as rounding to
    // 45352 would.
    DecodeDate(45351.75, y, m, d);
    EXPECT_EQ(QDate(y, m, d), QDate(2024, 2, 29));
}

TEST(EncodeDate, InvalidDatesRaiseConvertError) {
    // Covers a leap day in a common year, month and day numbers on either side of their range, a
    // year too low and a year too high.
    const int bad[][3] = {{2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {0, 1, 1}, {2024, 4, 31}, {2024, 1, 0}, {10000, 1, 1}};
    for (const auto& b : bad) EXPECT_THROW(EncodeDate(b[0], b[1], b[2]), EConvertError) << b[0] << "-" << b[1] << "-" << b[2];
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
}

TEST(DateTime, TimePartsAndQtConversions) {
    TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);
    int h, n, s, z;
    DecodeTime(t, h, n, s, z);
    EXPECT_EQ(h, 14);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(s, 9);
    EXPECT_EQ(z, 45);
    EXPECT_EQ(DateOf(t), EncodeDate(2024, 3, 5));
    EXPECT_NEAR(TimeOf(t), EncodeTime(14, 7, 9, 45), 1e-12);
    QDateTime q = DateTimeToQDateTime(t);
    EXPECT_EQ(q, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45), Qt::UTC));
    EXPECT_NEAR(QDateTimeToDateTime(q), t, 1e-9);
    EXPECT_EQ(QDateToDateTime(QDate(2024, 3, 5)), EncodeDate(2024, 3, 5));
    EXPECT_EQ(DateTimeToQDate(-1.25), QDate(1899, 12, 29));
    // Before the epoch the time is still the absolute fraction.
    EXPECT_EQ(DateTimeToQDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC));
}

// Sao Paulo skipped these local midnights (daylight saving began at 00:00);
// the suite also runs under TZ=America/Sao_Paulo.
TEST(DateTime, DaysWhoseLocalMidnightDoesNotExistConvertBothWays) {
    // The last row differs: the clocks there went back at the midnight ending 17 February 2018, so
    // 23:30 occurred twice that night.
    const struct { int y, m, d, h, n; } days[] = {
        {2018, 11, 4, 0, 0}, {2018, 11, 4, 0, 30}, {2017, 10, 15, 0, 0}, {1985, 11, 2, 0, 59}, {2018, 2, 17, 23, 30}};
    for (const auto& c : days) {
        const TDateTime t = EncodeDate(c.y, c.m, c.d) + EncodeTime(c.h, c.n, 0, 0);
        const QDateTime q = DateTimeToQDateTime(t);
        ASSERT_TRUE(q.isValid()) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(q.date(), QDate(c.y, c.m, c.d));
        EXPECT_EQ(q.time(), QTime(c.h, c.n));
        EXPECT_EQ(QDateTimeToDateTime(q), t);
        EXPECT_EQ(DateTimeToQDate(t), QDate(c.y, c.m, c.d));
        EXPECT_TRUE(VarToStr(q).startsWith(QDate(c.y, c.m, c.d).toString(QStringLiteral("dd/MM/yyyy"))));
    }
}

TEST(VarToStr, DelphiTextForms) {
    EXPECT_EQ(VarToStr(Null()), "");
    EXPECT_EQ(VarToStr(QVariant(QMetaType(QMetaType::QString))), "");
    EXPECT_EQ(VarToStr(1.5), "1,5");
    EXPECT_EQ(VarToStr(42), "42");
    EXPECT_EQ(VarToStr(QVariant(-7LL)), "-7");
    EXPECT_EQ(VarToStr(QStringLiteral("abc")), "abc");
    EXPECT_EQ(VarToStr(true), "True");
    EXPECT_EQ(VarToStr(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), "05/03/2024 14:07:09");
    // A time of midnight is left out of the text, so this reads the same as the plain date below.
    EXPECT_EQ(VarToStr(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05/03/2024");
    EXPECT_EQ(VarToStr(QDate(2024, 3, 5)), "05/03/2024");
}

TEST(Abort, ThrowsTheSilentException) {
    EXPECT_THROW(Abort(), EAbort);
    try {
        // Catching by the base reference shows that EAbort derives from Exception and that
        // ClassName reports the thrown type.
        Abort();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), "EAbort");
    }
}
