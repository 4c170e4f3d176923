#include "core/U_Base64.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace kaldo;

TEST(CodificaBase64, StandardAlphabetPaddingAndLineBreaks) {
    EXPECT_EQ(CodificaBase64(""), "");
    EXPECT_EQ(CodificaBase64("f"), "Zg==");
    EXPECT_EQ(CodificaBase64("fo"), "Zm8=");
    EXPECT_EQ(CodificaBase64("foobar"), "Zm9vYmFy");
    EXPECT_EQ(CodificaBase64(QStringLiteral("ação")), "YcOnw6Nv");  // UTF-8 bytes

    // 57 bytes fill exactly one 76-character line: no break after it.
    const QString linha = CodificaBase64(QString(57, u'a'));
    EXPECT_EQ(linha.size(), 76);
    EXPECT_FALSE(linha.contains(u'\r'));
    // One byte more starts a second line after CR LF.
    const QString duas = CodificaBase64(QString(58, u'a'));
    EXPECT_EQ(duas.left(76), linha);
    EXPECT_EQ(duas.mid(76, 2), "\r\n");
    EXPECT_EQ(duas.mid(78), "YQ==");
    const QString longa = CodificaBase64(QString(200, u'a'));
    const QStringList linhas = longa.split("\r\n");
    ASSERT_EQ(linhas.size(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(linhas[i].size(), 76);
    EXPECT_EQ(QString(linhas.join("")), QString::fromLatin1(QByteArray(200, 'a').toBase64()));
}
