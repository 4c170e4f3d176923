// Reading the server's decimal text as Currency.
#include "platform/sys/Currency.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vcl;

TEST(DecimalTextToCurrency, ReadsTheDigitsExactlyAndRoundsTiesToEven) {
    // `raw` counts ten-thousandths. 0.00005 is half a unit and goes to the even 0, 0.00015 is one
    // and a half and goes to 2; a single digit beyond the tie, however far out, rounds up to 1.
    const struct { const char* text; std::int64_t raw; } good[] = {
        {"0", 0}, {"12", 120000}, {"-12.5", -125000}, {"+0.01", 100}, {"1234.5678", 12345678},
        {"12345678901234.5678", 123456789012345678LL}, {"0.00005", 0}, {"0.00015", 2}, {"0.000050000000000000000001", 1},
        {"-0.00025", -2}, {"922337203685477.5807", 9223372036854775807LL}, {".5", 5000}, {"7.", 70000},
    };
    for (const auto& c : good) {
        Currency v;
        ASSERT_TRUE(DecimalTextToCurrency(c.text, static_cast<int>(std::strlen(c.text)), v)) << c.text;
        EXPECT_EQ(v.Raw(), c.raw) << c.text;
    }
    // 922337203685477.5808 is one unit more than a signed 64-bit integer holds.
    const char* bad[] = {"", "-", ".", "1e5", "1,5", "12a", "NaN", "922337203685477.5808", "99999999999999999999"};
    for (const char* b : bad) {
        Currency v;
        EXPECT_FALSE(DecimalTextToCurrency(b, static_cast<int>(std::strlen(b)), v)) << b;
    }
}
