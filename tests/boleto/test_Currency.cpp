/*
 * Pins down the fixed-point Currency type, whose raw value counts ten-thousandths: 123.45 is
 * 1234500. Conversion, products and quotients round to the nearest raw unit, with exact ties going
 * to even, while Cents() rounds ties away from zero.
 */
#include "platform/sys/Currency.h"
#include "platform/sys/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vcl::Currency;

TEST(Currency, ConversaoDeDoubleArredondaPeloValorBinario) {
    // 0.03125 is exactly 312.5 raw units and gives the even 312; 0.09375 is 937.5 and gives 938.
    const struct { double v; long long raw; } casos[] = {
        {123.45, 1234500}, {0.1, 1000}, {-0.1, -1000},
        {1.00005, 10001},      // the double is 1.0000500000000001
        {0.00035, 3},          // the double is a little below 3.5 ten-thousandths
        {0.03125, 312},        // exact ties (k/32) go to even
        {0.09375, 938}, {-0.03125, -312},
        {922337203685477.0, 9223372036854770000LL}};
    for (const auto& c : casos)
        EXPECT_EQ(Currency(c.v).Raw(), c.raw) << c.v;
    // 1e16 would need a raw value of 1e20, beyond the 64-bit limit of about 9.22e18.
    EXPECT_THROW(Currency(1e16), vcl::EConvertError);
    EXPECT_THROW(Currency(std::numeric_limits<double>::quiet_NaN()), vcl::EConvertError);
    EXPECT_DOUBLE_EQ(Currency::FromRaw(1234500).ToDouble(), 123.45);
}

TEST(Currency, AritmeticaExata) {
    // Each 0.1 becomes exactly 1000 raw units before it is added; ten doubles of 0.1 would not sum
    // to 1.
    Currency soma;
    for (int i = 0; i < 10; ++i)
        soma += 0.1;
    EXPECT_EQ(soma, Currency(1));
    EXPECT_EQ(Currency(10) - Currency(0.01), Currency::FromCents(999));
    EXPECT_EQ(Currency(1.5) * Currency(2.25), Currency(3.375));
    EXPECT_EQ(Currency::FromRaw(1) * Currency::FromRaw(5000), Currency::FromRaw(0));     // 0.5 to even
    EXPECT_EQ(Currency::FromRaw(3) * Currency::FromRaw(5000), Currency::FromRaw(2));     // 1.5 to even
    EXPECT_EQ(Currency(10) / Currency(3), Currency::FromRaw(33333));
    EXPECT_EQ(Currency(-10) / Currency(3), Currency::FromRaw(-33333));
    // The quotient is -6.66666..., so -66667 shows rounding where truncation would give -66666.
    EXPECT_EQ(Currency(20) / Currency(-3), Currency::FromRaw(-66667));
    EXPECT_THROW(Currency(1) / Currency(0), vcl::EConvertError);
    EXPECT_THROW(Currency(922337203685477LL) * Currency(10), vcl::EConvertError);
    EXPECT_TRUE(Currency(0.01) > 0);
    EXPECT_TRUE(Currency(-0.01) < Currency());
    EXPECT_EQ(-Currency(2), Currency(-2));
}

TEST(Currency, CentavosArredondamMeioParaLongeDoZero) {
    // 100 raw units make a cent: 1234550 is 12345.5 cents and gives 12346, and -50 is half a cent
    // and gives -1.
    const struct { long long raw; long long cents; } casos[] = {
        {1234550, 12346}, {1234549, 12345}, {-50, -1}, {-49, 0}, {50, 1}, {0, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(Currency::FromRaw(c.raw).Cents(), c.cents) << c.raw;
    EXPECT_EQ(Currency::FromRaw(123456789).Trunc(), 12345);
}

TEST(Currency, FormatacaoPelasMascarasDoDelphi) {
    // The mask is written with comma for thousands and point for decimals; the result has them the
    // Brazilian way round.
    EXPECT_EQ(vcl::FormatCurr(QStringLiteral("#,##0.00"), Currency::FromCents(123456789)),
              QStringLiteral("1.234.567,89"));
    EXPECT_EQ(vcl::FormatCurr(QStringLiteral("#,##0.00"), Currency()), QStringLiteral("0,00"));
    EXPECT_EQ(vcl::CurrToStr(Currency(12.5)), QStringLiteral("12,5"));
}
