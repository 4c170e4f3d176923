/*
 * Converts between Windows-1252 bytes and QString in both directions, first byte by byte over the
 * whole range, then with chosen characters, including those the code page cannot hold.
 */
#include "platform/sys/Codec1252.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vcl;

TEST(Codec1252, EveryDefinedByteRoundTrips) {
    // The code page assigns no character to these five.
    const int undefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int b = 0; b <= 0xFF; ++b) {
        if (std::find(std::begin(undefined), std::end(undefined), b) != std::end(undefined)) continue;
        QByteArray one(1, static_cast<char>(b));
        QString text = FromWindows1252(one);
        ASSERT_EQ(text.size(), 1) << b;
        EXPECT_EQ(ToWindows1252(text), one) << b;
        // Decoding as Latin-1 would also round-trip, but would turn 0x80 into the control U+0080
        // instead of the euro sign, U+20AC.
        if (b >= 0x80 && b < 0xA0) {
            EXPECT_GT(text[0].unicode(), 0xFF) << "C1 byte " << b << " decoded as control";
        }
    }
}

TEST(Codec1252, KnownCharactersAndUnmappable) {
    EXPECT_EQ(ToWindows1252(QStringLiteral("€")), QByteArray("\x80"));
    EXPECT_EQ(ToWindows1252(QStringLiteral("ç")), QByteArray("\xE7"));
    // The literal is split after \x93 because A is a hex digit and would be read as part of the
    // escape.
    EXPECT_EQ(ToWindows1252(QStringLiteral("“Ação”")), QByteArray("\x93" "A\xE7\xE3o\x94"));
    EXPECT_EQ(FromWindows1252(QByteArray("\x93" "A\xE7\xE3o\x94")), QStringLiteral("“Ação”"));
    EXPECT_EQ(ToWindows1252(QStringLiteral("Ω")), QByteArray("?"));
    EXPECT_EQ(ToWindows1252(QStringLiteral("a😀b")), QByteArray("a?b"));  // one '?' per character
    EXPECT_EQ(ToWindows1252(QString(QChar(0x0080))), QByteArray("?"));
    EXPECT_EQ(FromWindows1252(QByteArray("\x81")), QString(QChar(0x81)));
}
