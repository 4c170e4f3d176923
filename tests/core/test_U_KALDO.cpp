#include "core/U_KALDO.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace kaldo;

TEST(FormataDocumentos, CnpjAndCpfMasks) {
    const struct { const char* in; const char* cnpj; } cnpjs[] = {
        {"12345678000195", "12.345.678/0001-95"},
        {"12.345.678/0001-95", "12.345.678/0001-95"},
        {"195", "00.000.000/0001-95"},
        {"00012345678000195", "12.345.678/0001-95"},   // leading zeros are not digits of the number
        {"123456780001950", "12.345.678/0001-95"},     // more digits: the mask takes the first 14
    };
    for (const auto& c : cnpjs) {
        QString texto = QString::fromUtf8(c.in), resultado;
        FormataCNPJ(texto, resultado);
        EXPECT_EQ(resultado, c.cnpj) << c.in;
        EXPECT_EQ(texto, c.cnpj);
    }
    const struct { const char* in; const char* cpf; } cpfs[] = {
        {"12345678909", "123.456.789-09"},
        {"2345678909", "023.456.789-09"},
        {"123.456.789-09", "123.456.789-09"},
    };
    for (const auto& c : cpfs) {
        QString texto = QString::fromUtf8(c.in), resultado;
        FormataCPF(texto, resultado);
        EXPECT_EQ(resultado, c.cpf) << c.in;
        EXPECT_EQ(texto, c.cpf);
    }
    QString vazio = "./-", r = "antes";
    EXPECT_THROW(FormataCNPJ(vazio, r), vcl::EConvertError);
    EXPECT_THROW(FormataCPF(vazio, r), vcl::EConvertError);
}

namespace {

const QString kChave = "35240312345678000195550010000123451123456780";  // SP, 03/2024, model 55, series 1, number 12345
const QString kCnpj = "12345678000195";

QString Valida(const QString& chave, int uf, const QString& cnpj, const QString& outro, int numero, int serie,
               int modelo, vcl::TDateTime data) {
    QString msg = "lixo anterior";
    ValidaChaveAcesso(chave, uf, cnpj, msg, outro, numero, serie, modelo, data);
    return msg;
}

const QString kCabecalho = QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n");
const QString kRodape = QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");

} // namespace

TEST(ValidaChaveAcesso, AcceptsAndReportsEachDivergence) {
    const vcl::TDateTime marco = vcl::EncodeDate(2024, 3, 10);
    const vcl::TDateTime abril = vcl::EncodeDate(2024, 4, 10);
    const struct {
        const char* caso;
        QString chave;
        int uf;
        QString cnpj, outro;
        int numero, serie, modelo;
        vcl::TDateTime data;
        QString esperado;
    } cases[] = {
        {"accepted", kChave, 35, kCnpj, "", 12345, 1, 55, marco, ""},
        {"43 digits", kChave.left(43), 35, kCnpj, "", 12345, 1, 55, marco,
         QStringLiteral("Chave de Acesso deve possuir 44 dígitos\r\n")},
        {"check digit", kChave.left(43) + "1", 35, kCnpj, "", 12345, 1, 55, marco,
         QStringLiteral("Chave de Acesso Inválida!\r\n")},
        {"no cnpj: nothing more checked", kChave, 41, "", "", 1, 2, 65, abril, ""},
        {"state", kChave, 41, kCnpj, "", 12345, 1, 55, marco, kCabecalho + "   Estado inválido\r\n" + kRodape},
        {"month", kChave, 35, kCnpj, "", 12345, 1, 55, abril, kCabecalho + QStringLiteral("   Mês Inválido\r\n") + kRodape},
        {"year", kChave, 35, kCnpj, "", 12345, 1, 55, vcl::EncodeDate(2023, 3, 1),
         kCabecalho + "   Ano Inválido\r\n" + kRodape},
        {"cnpj differs from both", kChave, 35, "11111111000111", "22222222000122", 12345, 1, 55, marco,
         kCabecalho + QStringLiteral("   CNPJ/CPF inválido\r\n") + kRodape},
        {"cnpj differs, second matches", kChave, 35, "11111111000111", kCnpj, 12345, 1, 55, marco, ""},
        {"cnpj differs, no second", kChave, 35, "11111111000111", "", 12345, 1, 55, marco, ""},
        {"cnpj padded to 14", "35240300012345678909550010000123451123456782", 35, "12345678909", "x", 12345, 1, 55,
         marco, ""},
        {"series 890 skips the cnpj", "35240312345678000195558900000123451123456789", 35, "11111111000111",
         "22222222000122", 12345, 890, 55, marco, ""},
        {"model", kChave, 35, kCnpj, "", 12345, 1, 65, marco, kCabecalho + QStringLiteral("   Modelo inválido\r\n") + kRodape},
        {"series", kChave, 35, kCnpj, "", 12345, 2, 55, marco, kCabecalho + QStringLiteral("   Série inválida\r\n") + kRodape},
        {"number", kChave, 35, kCnpj, "", 12346, 1, 55, marco, kCabecalho + QStringLiteral("   Número inválido\r\n") + kRodape},
        {"all in order", kChave, 41, "11111111000111", "22222222000122", 1, 2, 65, vcl::EncodeDate(2023, 4, 1),
         kCabecalho +
             QStringLiteral("   Estado inválido\r\n   Mês Inválido\r\n   Ano Inválido\r\n   CNPJ/CPF inválido\r\n"
                            "   Modelo inválido\r\n   Série inválida\r\n   Número inválido\r\n") +
             kRodape},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Valida(c.chave, c.uf, c.cnpj, c.outro, c.numero, c.serie, c.modelo, c.data), c.esperado) << c.caso;
}

TEST(ValidaChaveAcesso, NonDigitRaisesConversionError) {
    QString msg;
    EXPECT_THROW(ValidaChaveAcesso("352403123X5678000195550010000123451123456780", 35, kCnpj, msg, "", 12345, 1, 55,
                                   vcl::EncodeDate(2024, 3, 1)),
                 vcl::EConvertError);
    // A non-digit check digit is just a wrong one.
    ValidaChaveAcesso("3524031234567800019555001000012345112345678X", 35, kCnpj, msg, "", 12345, 1, 55,
                      vcl::EncodeDate(2024, 3, 1));
    EXPECT_EQ(msg, QStringLiteral("Chave de Acesso Inválida!\r\n"));
}

TEST(TextosDerivados, CheckReaderLineFileNamesMonths) {
    EXPECT_EQ(RetiraSeparadoresCMC7(QStringLiteral("<23790123<0180000045>123456789012:Çç?!")), "237901230180000045123456789012");
    EXPECT_EQ(NomeArquivoValido(QStringLiteral("Nota 1/2: *final*.pdf")), "Nota 1-2- -final-.pdf");
    EXPECT_EQ(NomeArquivoValido(QStringLiteral("a\"b\\c|d<e>f?g")), "a-b-c-d-e-f-g");
    EXPECT_EQ(NomeArquivoValido(QStringLiteral("São Paulo  ok")), QStringLiteral("São Paulo  ok"));
    const char* meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                           "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(NomeMes(m), QString::fromUtf8(meses[m - 1]));
}

TEST(ArredondaInteiro, HalfUpForPositiveTruncatedForNegative) {
    const struct { double v; long long r; } cases[] = {
        {2.5, 3}, {2.4999, 2}, {-2.5, -2}, {-2.7, -2}, {0, 0}, {0.5, 1}, {7, 7}, {1234.56785, 1235},
        {2.49995, 3},  // held at four decimals: 2.5000
        {-0.4, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ArredondaInteiro(c.v), c.r) << c.v;
}

namespace {

class Cifra : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        vcl::SetSettingsFileName(dir.filePath("kaldo.ini"));
    }
    void TearDown() override {
        vcl::SetRandomSource({});
        vcl::SetSettingsFileName(QString());
    }
    QTemporaryDir dir;
};

bool SoHexMaiusculo(const QString& s) {
    for (QChar c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return false;
    return true;
}

} // namespace

TEST_F(Cifra, EveryCodeFrom1To255RoundTripsUnderEverySeed) {
    QString todos;
    for (int c = 1; c <= 255; ++c) todos += QChar(static_cast<char16_t>(c));
    for (int seed : {0, 1, 127, 254, 255}) {
        vcl::SetRandomSource([seed](int range) {
            EXPECT_EQ(range, 256);
            return seed;
        });
        const QString cifrado = CifraTexto("E", todos, "");
        EXPECT_EQ(cifrado.size(), 2 + 2 * todos.size());
        EXPECT_TRUE(SoHexMaiusculo(cifrado)) << cifrado.toStdString();
        EXPECT_EQ(cifrado.left(2), QString::number(seed, 16).toUpper().rightJustified(2, u'0'));
        EXPECT_EQ(CifraTexto("D", cifrado, ""), todos) << "seed " << seed;
        EXPECT_EQ(CifraTexto("D", CifraTexto("E", todos, "outra"), "outra"), todos);
    }
    vcl::SetRandomSource([](int) { return 77; });
    EXPECT_EQ(CifraTexto("D", CifraTexto("E", QString(QChar(0)), ""), ""), QString(QChar(255)));  // code 0 comes back as 255
}

TEST_F(Cifra, SeedComesFromTheRandomSourceSoOutputsDiffer) {
    int next = 10;
    vcl::SetRandomSource([&](int) { return next++; });
    const QString a = CifraTexto("E", "Conta 1234-5", "");
    const QString b = CifraTexto("E", "Conta 1234-5", "");
    EXPECT_NE(a, b);
    EXPECT_EQ(CifraTexto("D", a, ""), "Conta 1234-5");
    EXPECT_EQ(CifraTexto("D", b, ""), "Conta 1234-5");
    EXPECT_EQ(CifraTexto("E", "", ""), "0C");  // the seed only
    vcl::SetRandomSource({});
    // The real source: a seed in range and a readable result.
    const QString c = CifraTexto("E", "x", "");
    EXPECT_EQ(CifraTexto("D", c, ""), "x");
}

TEST_F(Cifra, KeyIsTheInstallationSettingWithBuiltInDefault) {
    vcl::SetRandomSource([](int) { return 5; });
    const QString padrao = CifraTexto("E", "segredo", "");
    EXPECT_EQ(ChaveFixaCifra().size(), 47);
    vcl::WriteSetting(kChaveCifraChave, kChaveCifraNome, "outra chave da instalacao");
    EXPECT_EQ(ChaveFixaCifra(), "outra chave da instalacao");
    const QString instalacao = CifraTexto("E", "segredo", "");
    EXPECT_NE(instalacao, padrao);
    EXPECT_EQ(CifraTexto("D", instalacao, ""), "segredo");
    EXPECT_NE(CifraTexto("D", padrao, ""), "segredo");  // another key reads something else
    vcl::WriteSetting(kChaveCifraChave, kChaveCifraNome, "");
    EXPECT_EQ(CifraTexto("E", "segredo", ""), padrao);  // an empty setting falls back to the default
}

TEST_F(Cifra, ModeMustBeUpperCaseEOrD) {
    EXPECT_EQ(CifraTexto("e", "abc", ""), "");
    EXPECT_EQ(CifraTexto("d", "0A0B", ""), "");
    EXPECT_EQ(CifraTexto("X", "abc", ""), "");
    EXPECT_EQ(CifraTexto("", "abc", ""), "");
}

TEST_F(Cifra, BadCipherTextRaisesConversionError) {
    for (const char* bad : {"0A", "", "0AZZ", "ZZ0A", "0A0G"}) EXPECT_THROW(CifraTexto("D", bad, ""), vcl::EConvertError) << bad;
}

TEST(CodificaURL, StandardPercentEncoding) {
    const struct { QString in; const char* out; } cases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b", "a%20b"},  // a blank is "%20", never "+"
        {"1+1=2&x/y?z#", "1%2B1%3D2%26x%2Fy%3Fz%23"},
        {QStringLiteral("São Paulo"), "S%C3%A3o%20Paulo"},
        {"%", "%25"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CodificaURL(c.in), c.out) << c.in.toStdString();
}

TEST(HostValido, NamesAndAddressesOnlyNothingThatChangesTheUrl) {
    const struct { QString host; bool valido; } cases[] = {
        {"127.0.0.1", true}, {"edoc-servidor.interno", true}, {"localhost", true}, {"::1", true},
        {"servidor.exemplo.com.br", true}, {QString(63, u'a') + ".com", true},
        {"", false}, {"evil.com/x", false}, {"ana@evil.com", false}, {"127.0.0.1:9999", false},
        {"host name", false}, {"host#x", false}, {"host?x", false}, {"-host", false}, {"host-", false},
        {"a..b", false}, {"10.1", false}, {QString(64, u'a') + ".com", false}, {"fe80::1%eth0", false},
        {"host\r\nX: 1", false}, {QStringLiteral("servi\u00e7o"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(HostValido(c.host), c.valido) << c.host.toStdString();
}
