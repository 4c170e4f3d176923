#include "platform/sys/Clock.h"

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
    EXPECT_EQ(Random(0), 0);
    SetRandomSource([](int range) { return range - 1; });
    EXPECT_EQ(Random(10), 9);
    SetRandomSource({});
    SetMachineNameSource([] { return QStringLiteral("CAIXA01"); });
    EXPECT_EQ(MachineName(), "CAIXA01");
    SetMachineNameSource({});
    EXPECT_FALSE(MachineName().isEmpty());
}
