/*
 * Puts lambdas in place of the clock, sleep, random, machine name and time zone sources and checks
 * what the functions reading them return. A source stays set after the test that installed it, and
 * several capture locals by reference, so each test ends its use by passing an empty source, which
 * brings the default behaviour back.
 */
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/TimeZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace vcl;

TEST(Clock, SourceFixesNowAndDate) {
    const TDateTime fixed = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0, 0);
    SetClockSource([&] { return fixed; });
    EXPECT_EQ(Now(), fixed);
    EXPECT_EQ(Date(), EncodeDate(2024, 3, 5));
    SetClockSource({});
    EXPECT_GT(Now(), EncodeDate(2024, 1, 1));  // the real clock again
}

TEST(Clock, SleepHandlerRunsInsteadOfSleeping) {
    std::vector<int> slept;
    SetSleepHandler([&](int ms) { slept.push_back(ms); });
    auto start = std::chrono::steady_clock::now();
    Sleep(60000);
    Sleep(5);
    // A real sleep would take over a minute, so a bound of five seconds tells the two apart even
    // on a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(slept, (std::vector<int>{60000, 5}));
    SetSleepHandler({});
}

TEST(Clock, RandomAndMachineNameSources) {
    for (int i = 0; i < 200; ++i) {
        int r = Random(7);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 7);
    }
    // A range of zero has no valid result below it, and gives 0.
    EXPECT_EQ(Random(0), 0);
    SetRandomSource([](int range) { return range - 1; });
    EXPECT_EQ(Random(10), 9);
    SetRandomSource({});
    SetMachineNameSource([] { return QStringLiteral("CAIXA01"); });
    EXPECT_EQ(MachineName(), "CAIXA01");
    SetMachineNameSource({});
    EXPECT_FALSE(MachineName().isEmpty());
}

TEST(Clock, TimeZoneSourceGivesTheOffsetOfEachInstantAndLocalTime) {
    // A zone with a summer hour from 2026-11-01 (as Brazil's once was).
    const TDateTime verao = EncodeDate(2026, 11, 1);
    // Offsets are seconds to add to UTC: -10800 is three hours behind, -7200 two.
    SetTimeZoneSource([&](TDateTime utc) { return utc >= verao ? -7200 : -10800; });
    EXPECT_EQ(UtcOffsetAt(EncodeDate(2026, 10, 31)), -10800);
    const struct {
        TDateTime utc, local;
    } casos[] = {
        {EncodeDate(2026, 10, 20) + EncodeTime(1, 30, 0, 0), EncodeDate(2026, 10, 19) + EncodeTime(22, 30, 0, 0)},
        {EncodeDate(2026, 12, 17) + EncodeTime(13, 0, 0, 0), EncodeDate(2026, 12, 17) + EncodeTime(11, 0, 0, 0)},
    };
    // Compared as text to the second, because adding a fraction of a day can change a double's
    // last bits. 01:30 UTC less three hours falls on the day before, at 22:30.
    for (const auto& c : casos) EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", UtcToLocal(c.utc)),
                                          FormatDateTime("yyyy-mm-dd hh:nn:ss", c.local));
    SetTimeZoneSource({});
}
