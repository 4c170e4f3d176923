#include "core/Rotinas.h"

#include "platform/sys/Formats.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QDate>

using namespace kaldo;

TEST(Rotinas, TextShaping) {
    EXPECT_EQ(SoNumeros("12.345.678/0001-90 a٣"), "12345678000190");
    EXPECT_EQ(TiraEspacos("   abc  "), "abc");
    EXPECT_EQ(TiraEspacos("\tabc\t "), "\tabc\t");  // only the blank counts
    EXPECT_EQ(TiraEspacosDireita("  a b  "), "  a b");
    EXPECT_EQ(TiraEspacosEsquerda("  a b  "), "a b  ");
    EXPECT_EQ(AlinhaDireita("12", 5), "   12");
    EXPECT_EQ(AlinhaDireita("123456", 5), "123456");
    EXPECT_EQ(AlinhaDireita(" 12", 5), "  12");  // padding counts the untrimmed text
    EXPECT_EQ(AlinhaEsquerda("12", 5), "12   ");
    EXPECT_EQ(AlinhaEsquerda("123456", 5), "123456");
    EXPECT_EQ(ZerosEsquerda("7", 7), "0000007");
    EXPECT_EQ(ZerosEsquerda("12345678", 7), "12345678");
    EXPECT_EQ(ReplicaCaracter(u'-', 3), "---");
    EXPECT_EQ(ReplicaCaracter(u'-', 0), "");
    EXPECT_EQ(ReplicaCaracter(u'-', -2), "");
    EXPECT_EQ(ReplicaTexto("ab", 3), "ababab");
    EXPECT_EQ(ReplicaTexto("ab", -1), "");
    EXPECT_EQ(Espacos(2), "  ");
    EXPECT_EQ(Espacos(-1), "");
    EXPECT_EQ(TrocaCaracter("1.234.5", u'.', u','), "1,234,5");
    EXPECT_EQ(ApagaTrecho("abcdef", 2, 3), "aef");
    EXPECT_EQ(ApagaTrecho("abcdef", 5, 10), "abcd");
    EXPECT_EQ(ApagaTrecho("abcdef", 0, 2), "abcdef");
    EXPECT_EQ(ApagaTrecho("abcdef", 7, 1), "abcdef");
}

TEST(Rotinas, MonthsDatesAndVariants) {
    const char* meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                           "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(MesPorExtenso(static_cast<std::uint8_t>(m)), QString::fromUtf8(meses[m - 1]));
    TDataHoraDecomposta r;
    DecompoeDataHora(r, vcl::EncodeDate(2024, 3, 5) + vcl::EncodeTime(14, 7, 9, 45));
    EXPECT_EQ(r.Ano, 2024);
    EXPECT_EQ(r.Mes, 3);
    EXPECT_EQ(r.Dia, 5);
    EXPECT_EQ(r.Hora, 14);
    EXPECT_EQ(r.Minuto, 7);
    EXPECT_EQ(r.Segundo, 9);
    EXPECT_EQ(r.Milissegundo, 45);
    EXPECT_EQ(PrimeiroDiaMes(vcl::EncodeDate(2024, 2, 29) + 0.75), vcl::EncodeDate(2024, 2, 1));
    EXPECT_EQ(NvlVariant(vcl::Null(), 5).toInt(), 5);
    EXPECT_EQ(NvlVariant(QStringLiteral(""), 5).toString(), "");  // an empty text is not Null
    EXPECT_EQ(NvlVariant(3, 5).toInt(), 3);
}

TEST(Rotinas, NumbersFromTextAndRounding) {
    EXPECT_DOUBLE_EQ(TextoParaValor("1.234,56", 0), 1234.56);
    EXPECT_DOUBLE_EQ(TextoParaValor("12", 0), 12);
    EXPECT_DOUBLE_EQ(TextoParaValor("abc", 0), 0);
    EXPECT_DOUBLE_EQ(TextoParaValor("", -1), -1);
    EXPECT_DOUBLE_EQ(TextoParaValor("1,2,3", 9), 9);
    // Halves to even; every value here is exact in binary.
    const struct { int casas; double v, r; } cases[] = {
        {0, 2.5, 2}, {0, 3.5, 4}, {0, -2.5, -2}, {0, -3.5, -4}, {0, 0.5, 0}, {0, 1.5, 2},
        {2, 0.125, 0.12}, {2, 0.375, 0.38}, {1, 0.25, 0.2}, {1, 0.75, 0.8}, {2, 1.2, 1.2},
        {2, 10.0 / 3, 3.33}, {0, 2.4999, 2}, {3, 1.0625, 1.062},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Arredonda(static_cast<std::uint8_t>(c.casas), c.v), c.r) << c.v;
    EXPECT_EQ(InscricaoQuinzeDigitos("12.345.678/0001-90"), "012345678000190");
    EXPECT_EQ(InscricaoQuinzeDigitos("123.456.789-09"), "000012345678909");
    EXPECT_EQ(InscricaoQuinzeDigitos("sem"), "000000000000000");
    EXPECT_EQ(InscricaoQuinzeDigitos("1234567890123456"), "1234567890123456");
}

TEST(Rotinas, ModulePathIsThisBinary) {
    QFileInfo fi(CaminhoModulo());
    EXPECT_TRUE(fi.isAbsolute());
    EXPECT_TRUE(fi.exists());
    EXPECT_TRUE(fi.fileName().startsWith("test_core")) << fi.filePath().toStdString();
}

TEST(RemoveAcentos, BaseLettersOfTheListedAccents) {
    EXPECT_EQ(RemoveAcentos(QStringLiteral("ÀÁÂÃÄ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ")), "AAAAA C EEEE IIII N OOOOO UUUU");
    EXPECT_EQ(RemoveAcentos(QStringLiteral("àáâãä ç èéêë ìíîï ñ òóôõö ùúûü")), "aaaaa c eeee iiii n ooooo uuuu");
    EXPECT_EQ(RemoveAcentos(QStringLiteral("Åå Øø ß Ý ÿ º ª")), QStringLiteral("Åå Øø ß Ý ÿ º ª"));
}

TEST(RemoveAcentosImpressao, WholeTable) {
    struct Range { int from, to; char16_t to_; };
    const Range table[] = {
        {34, 34, u' '}, {39, 39, u' '}, {163, 163, u' '}, {164, 164, u' '}, {169, 169, u' '},
        {172, 172, u' '}, {177, 177, u' '}, {182, 182, u' '}, {188, 191, u' '}, {222, 222, u' '},
        {247, 247, u' '}, {254, 254, u' '}, {8221, 8221, u' '}, {8224, 8225, u' '},
        {161, 161, u'I'}, {162, 162, u'c'}, {231, 231, u'c'}, {165, 165, u'y'}, {253, 253, u'y'},
        {255, 255, u'y'}, {166, 166, u'a'}, {170, 170, u'a'}, {224, 230, u'a'}, {167, 167, u'o'},
        {176, 176, u'o'}, {186, 186, u'o'}, {242, 246, u'o'}, {248, 248, u'o'}, {178, 178, u'2'},
        {179, 179, u'3'}, {181, 181, u'u'}, {249, 252, u'u'}, {192, 198, u'A'}, {199, 199, u'C'},
        {200, 203, u'E'}, {204, 207, u'I'}, {208, 208, u'D'}, {209, 209, u'N'}, {210, 214, u'O'},
        {216, 216, u'O'}, {217, 220, u'U'}, {221, 221, u'Y'}, {376, 376, u'Y'}, {223, 223, u'b'},
        {232, 235, u'e'}, {236, 239, u'i'}, {241, 241, u'n'}, {338, 338, u'R'}, {339, 339, u'S'},
        {352, 352, u'S'}, {381, 381, u'Z'}, {382, 382, u'z'}, {402, 402, u'f'},
    };
    auto expected = [&](int code) -> char16_t {
        for (const Range& r : table)
            if (code >= r.from && code <= r.to) return r.to_;
        return static_cast<char16_t>(code);  // not listed: kept
    };
    for (int code = 1; code <= 0x2FFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        const QString in(QChar(static_cast<char16_t>(code)));
        ASSERT_EQ(RemoveAcentosImpressao(in), QString(QChar(expected(code)))) << "code " << code;
    }
    EXPECT_EQ(RemoveAcentosImpressao(QString()), QString());
    EXPECT_EQ(RemoveAcentosImpressao(QStringLiteral("São \"Paulo\" nº 1 Über")), "Sao  Paulo  no 1 Uber");
}

TEST(CheckDigits, Modulo10ou11) {
    const struct { const char* n; int mod, dv; } cases[] = {
        {"261533", 10, 4}, {"261533", 11, 9},
        {"2615-33", 10, 4}, {"2.6.1.5.3.3", 11, 9},  // non-digits skipped without a weight
        {"", 10, 0}, {"0000", 11, 0},                // sum below 1
        {"1", 10, 8}, {"5", 10, 9},                  // 5 x 2 = 10 adds 1 + 0
        {"001905009", 10, 5}, {"4014481606", 10, 9}, {"0680935031", 10, 4},  // fields of a real line
        {"261533", 9, 0},                            // other modulo
    };
    for (const auto& c : cases) EXPECT_EQ(DigitoModulo10ou11(c.n, c.mod), c.dv) << c.n << " mod " << c.mod;
}

TEST(CheckDigits, Modulo11WithMaximumWeight) {
    const struct { const char* n; int peso; bool resto; const char* dv; } cases[] = {
        {"261533", 9, false, "9"}, {"261533", 9, true, "2"},
        {"12345678", 9, false, "9"}, {"12345678", 7, true, "6"},  // weights 2..7 restart sooner
        {"0", 9, false, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(DigitoModulo11(c.n, c.peso, c.resto), c.dv) << c.n;
    EXPECT_THROW(DigitoModulo11("12a4", 9, false), vcl::EConvertError);
    EXPECT_EQ(DigitoAgenciaConta("1234"), "3");
    EXPECT_EQ(DigitoAgenciaConta("0"), "0");
    EXPECT_THROW(DigitoAgenciaConta("12x"), vcl::EConvertError);
}

TEST(CheckDigits, BoletoBarcodesAndDigitableLines) {
    // A published Banco do Brasil slip: its barcode and its digitable line.
    const QString barra = "00193373700000001000500940144816060680935031";
    const QString linha = "00190500954014481606906809350314337370000000100";
    EXPECT_TRUE(ValidaCodigoBarras(barra));
    EXPECT_TRUE(ValidaLinhaDigitavel(linha));
    for (int pos : {0, 4, 10, 43}) {
        QString b = barra;
        b[pos] = QChar(u'0' + (b[pos].unicode() - u'0' + 1) % 10);
        EXPECT_FALSE(ValidaCodigoBarras(b)) << "changed digit " << pos;
    }
    for (int pos : {0, 9, 15, 20, 25, 31}) {
        QString l = linha;
        l[pos] = QChar(u'0' + (l[pos].unicode() - u'0' + 1) % 10);
        EXPECT_FALSE(ValidaLinhaDigitavel(l)) << "changed digit " << pos;
    }
    // Digits outside the three fields carry no field check digit.
    QString l = linha;
    l[40] = u'9';
    EXPECT_TRUE(ValidaLinhaDigitavel(l));
    // Remainders 0, 1 and 10 give the digit 1.
    QString semDv = "0019X373700000001000500940144816060680935031";
    int achados = 0;
    for (int last = 0; last <= 9; ++last) {
        QString b = semDv;
        b[43] = QChar(u'0' + last);
        for (int dv = 0; dv <= 9; ++dv) {
            b[4] = QChar(u'0' + dv);
            if (ValidaCodigoBarras(b)) {
                ++achados;
                EXPECT_NE(dv, 0) << "no barcode has the general digit 0";
            }
        }
    }
    EXPECT_EQ(achados, 10);  // exactly one general digit per barcode
    EXPECT_FALSE(ValidaCodigoBarras(barra.left(43)));
    EXPECT_FALSE(ValidaLinhaDigitavel(linha + "0"));
    EXPECT_THROW(ValidaCodigoBarras("0019337370000000100050094014481606068093503X"), vcl::EConvertError);
    EXPECT_THROW(ValidaLinhaDigitavel("0019050095401448160690680935031433737000000010X"), vcl::EConvertError);
}

TEST(Digests, Sha1TestVectors) {
    const struct { QString in; const char* hex; } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        // 56 characters: the padding spills into a second block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {QString(1000000, u'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        // One byte per character: "é" is the byte 0xE9, not its UTF-8 form.
        {QStringLiteral("é"), "1599e9fa41ec68c80230491902786bee889f5bcb"},
    };
    for (const auto& c : cases) {
        TDigestSHA1 d{};
        HashSHA1(c.in, d);
        EXPECT_EQ(DigestHex(d), c.hex) << c.in.left(20).toStdString();
    }
}

TEST(Digests, OwnBase64Alphabet) {
    const struct { const char* in; const char* out; } cases[] = {
        {"", ""},
        {"M", "JG"},         // 010011 -> 19 'J', 01 0000 -> 16 'G'
        {"Ma", "JM4"},
        {"Man", "JM5k"},
        {"\xff", "/m"},
    };
    for (const auto& c : cases) EXPECT_EQ(CodificaBase64Propria(QString::fromLatin1(c.in)), c.out) << c.in;
    EXPECT_EQ(CodificaBase64Propria(QString(20, u'x')).size(), 27);
}
