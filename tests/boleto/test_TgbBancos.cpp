/*
 * Checks the bank rules on one standard title, changed slightly per case, against results written
 * out in tables. The first table follows a title from our-number digit to free field, barcode and
 * digitable line; the second covers the five texts printed on the slip. Order matters in both: the
 * clock is fixed first, the standard title filled next, and the case's change applied last, so
 * that it overrides the standard values. Single tests add worked slips, digit edge cases, the
 * clock year, and the names and order of the registered banks.
 */
#include "boleto/TgbCobCodBar.h"
#include "boleto/TgbRegraBanco.h"
#include "boleto/TgbTitulo.h"
#include "tests/boleto/BoletoFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kaldo;

namespace {

struct CasoBanco {
    // The code set in the title, which need not be the one in the barcode: 229 is served by the
    // rules of 237, and its expected codes start with 237.
    const char* banco;
    // Goes into the failure trace beside the bank code, to tell apart several cases of one bank.
    const char* nota;
    // Changes the title after it has been filled with the standard values. An empty lambda tests
    // the standard title as it is.
    std::function<void(TgbTitulo&)> ajuste;
    // Text and not a number, because a digit can be X, as for bank 001, or two characters long, as
    // the 90 of bank 021.
    const char* digito;
    // The 25 positions each bank arranges in its own way. For 237 without correspondent,
    // 1234090001234567867890120 splits into agency 1234, portfolio 09, our-number 00012345678
    // filled to eleven digits, account 6789012 and a closing 0.
    const char* campoLivre;
    // 44 digits. The first case reads 707 (bank), 9, 7 (check digit over the whole code), 9712
    // (days to the due date), 0000123456 (1234.56 in cents), then the 25 digits of the free field.
    const char* codigo;
    // The same digits in another order, with three more check digits, 47 in all. In the first case
    // bank, 9 and 12341 become 70791.23415, where the last 5 is a check digit. The general digit 7
    // stands alone before the due-date factor and the value.
    const char* linha;
};

// Expected values worked out from the rule tables by a separate calculation,
// on the standard title of BoletoFixtures.h (clock year 2026 for bank 237).
const CasoBanco kCasos[] = {
    {"707", "carteira 109", [](TgbTitulo&) {},
     "7", "1234109765432100123456787",
     "70797971200001234561234109765432100123456787", "70791.23415 09765.432100 01234.567871 7 97120000123456"},
    {"237", "no correspondent", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("09")); },
     "8", "1234090001234567867890120",
     "23798971200001234561234090001234567867890120", "23791.23405 90001.234567 78678.901204 8 97120000123456"},
    {"237", "correspondent 229 puts the beneficiary code in place of the account", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("09")); t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("229")); },
     "8", "1234090001234567812345670",
     "23791971200001234561234090001234567812345670", "23791.23405 90001.234567 78123.456705 1 97120000123456"},
    {"237", "correspondent 320 takes the correspondent agency", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("09")); t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("320")); t.Cedente().ContaBancaria().SetCodigoAgenciaCorrespondente(QStringLiteral("4567")); },
     "3", "1234090001234567867890120",
     "23798971200001234561234090001234567867890120", "23791.23405 90001.234567 78678.901204 8 97120000123456"},
    {"237", "correspondent 422 with the clock year", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("09")); t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("422")); },
     "7", "1234092612345678967890120",
     "23792971200001234561234092612345678967890120", "23791.23405 92612.345675 89678.901201 2 97120000123456"},
    {"229", "229 is served by 237", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("09")); },
     "8", "1234090001234567867890120",
     "23798971200001234561234090001234567867890120", "23791.23405 90001.234567 78678.901204 8 97120000123456"},
    {"001", "seven-character agreement", [](TgbTitulo&) {},
     "9", "0000000000000001234567809",
     "00191971200001234560000000000000001234567809", "00190.00009 00000.000000 12345.678093 1 97120000123456"},
    {"001", "other agreement length", [](TgbTitulo& t) { t.Cedente().SetCodigoConvenio(QStringLiteral("123456")); },
     "9", "0001234567812340123456709",
     "00199971200001234560001234567812340123456709", "00190.00124 34567.812341 01234.567095 9 97120000123456"},
    // The bank writes X where its remainder is 10 (a remainder of 1 on weights 2 to 9), 0 where it is 0.
    {"001", "six-digit agreement, digit X",
     [](TgbTitulo& t) { t.Cedente().SetCodigoConvenio(QStringLiteral("123456")); t.SetNossoNumero(QStringLiteral("6")); },
     "X", "0000000000612340123456709",
     "00191971200001234560000000000612340123456709", "00190.00009 00000.612341 01234.567095 1 97120000123456"},
    {"001", "six-digit agreement, digit 0",
     [](TgbTitulo& t) { t.Cedente().SetCodigoConvenio(QStringLiteral("123456")); t.SetNossoNumero(QStringLiteral("14")); },
     "0", "0000000001412340123456709",
     "00197971200001234560000000001412340123456709", "00190.00009 00001.412345 01234.567095 7 97120000123456"},
    {"004", "", [](TgbTitulo&) {},
     "7", "1234678901232345678709000",
     "00496971200001234561234678901232345678709000", "00491.23466 78901.232344 56787.090002 6 97120000123456"},
    {"275", "", [](TgbTitulo&) {},
     "1", "1234678901230000012345678",
     "27591971200001234561234678901230000012345678", "27591.23462 78901.230009 00123.456782 1 97120000123456"},
    {"356", "", [](TgbTitulo&) {},
     "1", "1234678901210000012345678",
     "35693971200001234561234678901210000012345678", "35691.23460 78901.210001 00123.456782 3 97120000123456"},
    {"033", "eight-character our-number: 12-digit form", [](TgbTitulo&) {},
     "9", "9123456700001234567890109",
     "03391971200001234569123456700001234567890109", "03399.12347 56700.001235 45678.901096 1 97120000123456"},
    {"033", "seven-character our-number", [](TgbTitulo& t) { t.SetNossoNumero(QStringLiteral("1234567")); },
     "9", "9123456700000123456790109",
     "03391971200001234569123456700000123456790109", "03399.12347 56700.000120 34567.901094 1 97120000123456"},
    {"341", "", [](TgbTitulo&) {},
     "4", "1091234567841234890125000",
     "34197971200001234561091234567841234890125000", "34191.09123 34567.841233 48901.250000 7 97120000123456"},
    // Portfolios whose our-number digit the bank takes over portfolio and our-number only.
    {"341", "carteira 126", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("126")); },
     "5", "1261234567851234890125000",
     "34196971200001234561261234567851234890125000", "34191.26127 34567.851232 48901.250000 6 97120000123456"},
    {"341", "carteira 131", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("131")); },
     "5", "1311234567851234890125000",
     "34194971200001234561311234567851234890125000", "34191.31127 34567.851232 48901.250000 4 97120000123456"},
    {"341", "carteira 146", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("146")); },
     "3", "1461234567831234890125000",
     "34192971200001234561461234567831234890125000", "34191.46125 34567.831234 48901.250000 2 97120000123456"},
    {"341", "carteira 150", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("150")); },
     "5", "1501234567851234890125000",
     "34195971200001234561501234567851234890125000", "34191.50127 34567.851232 48901.250000 5 97120000123456"},
    {"341", "carteira 168", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("168")); },
     "7", "1681234567871234890125000",
     "34196971200001234561681234567871234890125000", "34191.68129 34567.871230 48901.250000 6 97120000123456"},
    {"453", "", [](TgbTitulo&) {},
     "3", "0234123456789023456783000",
     "45391971200001234560234123456789023456783000", "45390.23418 23456.789025 34567.830004 1 97120000123456"},
    {"422", "", [](TgbTitulo&) {},
     "9", "7012340678901281234567892",
     "42295971200001234567012340678901281234567892", "42297.01232 40678.901287 12345.678929 5 97120000123456"},
    {"399", "registered", [](TgbTitulo&) {},
     "5", "0012345678512348901203001",
     "39999971200001234560012345678512348901203001", "39990.01237 45678.512349 89012.030014 9 97120000123456"},
    {"399", "registered, correspondent 637 with one-character digit", [](TgbTitulo& t) { t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("637")); t.Cedente().ContaBancaria().SetDigitoConta(QStringLiteral("3")); },
     "5", "0012345678512347890123001",
     "39992971200001234560012345678512347890123001", "39990.01237 45678.512349 78901.230017 2 97120000123456"},
    {"399", "not registered", [](TgbTitulo& t) { t.SetCobrancaRegistrada(0); t.SetNossoNumero(QStringLiteral("1234567890123")); },
     "0", "1234567000123456789001232",
     "39991971200001234561234567000123456789001232", "39991.23452 67000.123454 67890.012320 1 97120000123456"},
    {"479", "", [](TgbTitulo&) {},
     "9", "0012345670000001234567898",
     "47997971200001234560012345670000001234567898", "47990.01237 45670.000004 12345.678986 7 97120000123456"},
    {"409", "due date yymmdd in the free field", [](TgbTitulo&) {},
     "9", "0424051012345001234567892",
     "40997971200001234560424051012345001234567892", "40990.42402 51012.345008 12345.678929 7 97120000123456"},
    {"347", "", [](TgbTitulo&) {},
     "6", "1234123456760000012345678",
     "34798971200001234561234123456760000012345678", "34791.23410 23456.760000 00123.456782 8 97120000123456"},
    {"653", "", [](TgbTitulo&) {},
     "2", "3000012345678876543210000",
     "65397971200001234563000012345678876543210000", "65393.00001 12345.678879 65432.100009 7 97120000123456"},
    {"745", "", [](TgbTitulo&) {},
     "9", "3109007654321000123456789",
     "74591971200001234563109007654321000123456789", "74593.10905 07654.321004 01234.567897 1 97120000123456"},
    {"748", "registered", [](TgbTitulo&) {},
     "5", "1912345678512340734567106",
     "74891971200001234561912345678512340734567106", "74891.91234 45678.512349 07345.671064 1 97120000123456"},
    {"748", "not registered, code zero takes the account", [](TgbTitulo& t) { t.SetCobrancaRegistrada(0); t.Cedente().SetCodigoCedente(QStringLiteral("00000")); },
     "6", "3912345678612340789012103",
     "74891971200001234563912345678612340789012103", "74893.91230 45678.612347 07890.121036 1 97120000123456"},
    {"756", "", [](TgbTitulo&) {},
     "1", "9123409234567823456781100",
     "75694971200001234569123409234567823456781100", "75699.12343 09234.567825 34567.811004 4 97120000123456"},
    {"104", "six positions plus digit", [](TgbTitulo& t) { t.SetNossoNumero(QStringLiteral("14000000000000123")); },
     "1", "2345678000100040000001233",
     "10492971200001234562345678000100040000001233", "10492.34568 78000.100046 00000.012336 2 97120000123456"},
    {"104", "seven positions", [](TgbTitulo& t) { t.SetNossoNumero(QStringLiteral("14000000000000123")); t.Cedente().SetCedente7posicoes(true); },
     "1", "1234567000100040000001231",
     "10493971200001234561234567000100040000001231", "10491.23456 67000.100049 00000.012310 3 97120000123456"},
    {"246", "", [](TgbTitulo&) {},
     "7", "1234109765432100123456787",
     "24696971200001234561234109765432100123456787", "24691.23414 09765.432100 01234.567871 6 97120000123456"},
    {"212", "", [](TgbTitulo&) {},
     "7", "1234109765432100123456787",
     "21291971200001234561234109765432100123456787", "21291.23416 09765.432100 01234.567871 1 97120000123456"},
    {"643", "", [](TgbTitulo&) {},
     "7", "1234109765432100123456787",
     "64397971200001234561234109765432100123456787", "64391.23412 09765.432100 01234.567871 7 97120000123456"},
    {"224", "", [](TgbTitulo&) {},
     "7", "1234109765432100123456787",
     "22495971200001234561234109765432100123456787", "22491.23411 09765.432100 01234.567871 5 97120000123456"},
    {"021", "", [](TgbTitulo&) {},
     "90", "1234567800067890123402105",
     "02196971200001234561234567800067890123402105", "02191.23452 67800.067893 01234.021051 6 97120000123456"},
    {"604", "", [](TgbTitulo&) {},
     "7", "1234109765432100123456787",
     "60496971200001234561234109765432100123456787", "60491.23414 09765.432100 01234.567871 6 97120000123456"},
    {"329", "", [](TgbTitulo&) {},
     "8", "1234090001234567867890120",
     "32993971200001234561234090001234567867890120", "32991.23400 90001.234567 78678.901204 3 97120000123456"},
    {"457", "", [](TgbTitulo&) {},
     "8", "1234090001234567867890120",
     "45795971200001234561234090001234567867890120", "45791.23409 90001.234567 78678.901204 5 97120000123456"},
    {"094", "", [](TgbTitulo&) {},
     "6", "0000012345670012345678093",
     "09499971200001234560000012345670012345678093", "09490.00004 12345.670017 23456.780933 9 97120000123456"},
};

class RegraBanco : public ::testing::TestWithParam<CasoBanco> {};

TEST_P(RegraBanco, DigitoCampoLivreCodigoELinha) {
    const CasoBanco& caso = GetParam();
    // Noon on 15 March 2026, as half a day is added to the date. The 237 case with correspondent
    // 422 writes the year into the free field, so the clock must stay fixed until the last check.
    test::RelogioFixo relogio(vcl::EncodeDate(2026, 3, 15) + 0.5);
    TgbTitulo t;
    test::PreencherTituloPadrao(t, QString::fromLatin1(caso.banco));
    // After the standard values, or they would overwrite the change.
    caso.ajuste(t);
    SCOPED_TRACE(std::string(caso.banco) + " " + caso.nota);

    EXPECT_EQ(t.CalcularDigitoNossoNumero().toStdString(), caso.digito);
    const TgbClasseBanco classe = ClasseDoBanco(QString::fromLatin1(caso.banco));
    // ASSERT, because the next line calls the factory: a bank without one has to end the test
    // here.
    ASSERT_TRUE(classe.Fabrica);
    // Asks the rules for the free field directly, apart from the whole barcode. When the barcode
    // check fails too, this tells whether the bank's rule or the assembly around it went wrong.
    EXPECT_EQ(classe.Fabrica()->GetCampoLivreCodigoBarra(t).toStdString(), caso.campoLivre);
    const auto barras = t.CodigoBarra();
    EXPECT_EQ(barras->Codigo().toStdString(), caso.codigo);
    EXPECT_EQ(barras->LinhaDigitavel().toStdString(), caso.linha);
}

// No name function is given, so the tests are numbered by their place in the table. Inserting a
// row shifts the numbers after it; the trace with bank and note is what identifies a case.
INSTANTIATE_TEST_SUITE_P(TodosOsBancos, RegraBanco, ::testing::ValuesIn(kCasos));

TEST(RegraBanco, ExemplosTrabalhados) {
    {   // bank 341: the full worked slip
        // Filled by hand and not from the standard title, so these few fields are enough to build
        // a bank 341 barcode.
        TgbTitulo t;
        t.Cedente().ContaBancaria().Banco().SetCodigo(QStringLiteral("341"));
        t.Cedente().ContaBancaria().SetCodigoAgencia(QStringLiteral("0057"));
        t.Cedente().ContaBancaria().SetNumeroConta(QStringLiteral("12345"));
        t.SetCarteira(QStringLiteral("109"));
        t.SetNossoNumero(QStringLiteral("12345678"));
        // The due-date factor counts days from 7 October 1997, which makes this date exactly 1000.
        t.SetDataVencimento(vcl::EncodeDate(2000, 7, 3));
        t.SetValorDocumento(123.45);
        const auto b = t.CodigoBarra();
        // Reads 341, 9, check digit 2, factor 1000, value 0000012345, then the free field:
        // portfolio 109, our-number 12345678 with digit 0, agency 0057, account 12345 with digit
        // 7, and 000. The title sets no account digit, so the 7 has to be calculated.
        EXPECT_EQ(b->Codigo(), QStringLiteral("34192100000000123451091234567800057123457000"));
        EXPECT_EQ(b->LinhaDigitavel(), QStringLiteral("34191.09123 34567.800056 71234.570001 2 10000000012345"));
    }
    {   // bank 104: beneficiary 123456-7, our-number 14000000000000123
        TgbTitulo t;
        test::PreencherTituloPadrao(t, QStringLiteral("104"));
        t.Cedente().SetCodigoCedente(QStringLiteral("123456"));
        t.Cedente().SetDigitoCodigoCedente(QStringLiteral("7"));
        t.SetNossoNumero(QStringLiteral("14000000000000123"));
        // The our-number is taken apart: 1234567, then 000 from its middle, its first digit 1, the
        // next 000, its second digit 4, the remaining 000000123, and a check digit 1. The table's
        // seven-position case reaches the same field by another setting.
        EXPECT_EQ(ClasseDoBanco(QStringLiteral("104")).Fabrica()->GetCampoLivreCodigoBarra(t),
                  QStringLiteral("1234567000100040000001231"));
    }
    {   // bank 399 without registration
        TgbTitulo t;
        test::PreencherTituloPadrao(t, QStringLiteral("399"));
        // Without registration bank 399 uses another free field, which starts with the beneficiary
        // code 1234567. The registered form starts with the our-number and its digit.
        t.SetCobrancaRegistrada(0);
        t.SetNossoNumero(QStringLiteral("1234567890123"));
        EXPECT_EQ(ClasseDoBanco(QStringLiteral("399")).Fabrica()->GetCampoLivreCodigoBarra(t),
                  QStringLiteral("1234567000123456789001232"));
    }
    {   // bank 021: ASBACE key, copied into the title by the barcode
        TgbTitulo t;
        test::PreencherTituloPadrao(t, QStringLiteral("021"));
        t.Cedente().ContaBancaria().SetNumeroConta(QStringLiteral("1234567890"));
        t.Cedente().ContaBancaria().SetDigitoConta(QStringLiteral("1"));
        // This bank's digit is a pair, so code that stores or prints it cannot count on one
        // character.
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), QStringLiteral("90"));
        // Called for its side effect: building the barcode is what fills ChaveASBACE.
        t.CodigoBarra();
        // Our-number 12345678, account and digit as 12345678901, a 4, bank 021, and the two check
        // digits 31. The account part has eleven places: the standard account 6789012-3 appears in
        // the table as 00067890123.
        EXPECT_EQ(t.ChaveASBACE(), QStringLiteral("1234567812345678901402131"));
        t.Cedente().ContaBancaria().Banco().SetCodigo(QStringLiteral("341"));
        // The barcode has to be built again after the bank changes. For a bank without this key,
        // that empties the text left by 021.
        t.CodigoBarra();
        EXPECT_TRUE(t.ChaveASBACE().isEmpty());
    }
    {   // bank 453: remainder 8 gives the digit 2
        TgbTitulo t;
        test::PreencherTituloPadrao(t, QStringLiteral("453"));
        t.SetNossoNumero(QStringLiteral("1234567"));
        // The 21 digits are 1234, 1234567890 and the our-number 1234567. Weighted 2 and 1 in turn,
        // with 2 at both ends and the products added whole, they give 128, so the remainder is 8.
        // Adding the digits of each product instead would give 83 and a remainder of 3.
        EXPECT_EQ(RestoModulo10Pesos(QStringLiteral("123412345678901234567")), QStringLiteral("8"));
        // 10 less the remainder 8.
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), QStringLiteral("2"));
    }
}

TEST(RegraBanco, Digito237DeCarteira09) {
    const struct { const char* nn; const char* dv; } casos[] = {
        {"00000000002", "P"}, {"00000000001", "1"}, {"12345678901", "0"}};
    for (const auto& c : casos) {
        TgbTitulo t;
        test::PreencherTituloPadrao(t, QStringLiteral("237"));
        t.SetCarteira(QStringLiteral("09"));
        t.SetNossoNumero(QString::fromLatin1(c.nn));
        EXPECT_EQ(t.CalcularDigitoNossoNumero().toStdString(), c.dv) << c.nn;
    }
}

TEST(RegraBanco, Correspondente422LeOAnoDoRelogio) {
    TgbTitulo t;
    test::PreencherTituloPadrao(t, QStringLiteral("237"));
    t.SetCarteira(QStringLiteral("09"));
    t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("422"));
    // Makes new bank rules and a new free field on each call, so the clock is read again although
    // the title stays the same.
    const auto campo = [&] { return ClasseDoBanco(QStringLiteral("237")).Fabrica()->GetCampoLivreCodigoBarra(t); };
    {
        test::RelogioFixo relogio(vcl::EncodeDate(2026, 12, 31));
        // Positions 6 and 7 follow the agency 1234 and the portfolio 09. The standard title falls
        // due in 2024, so 26 can come from the clock but not from the due date.
        EXPECT_EQ(campo().mid(6, 2), QStringLiteral("26"));
    }
    {
        // In a block of its own, so that the first fixed clock has ended before this one begins.
        // One day later than the first date, the two digits change.
        test::RelogioFixo relogio(vcl::EncodeDate(2031, 1, 1));
        EXPECT_EQ(campo().mid(6, 2), QStringLiteral("31"));
    }
}

TEST(RegraBanco, NomesERegistroNaOrdemDoMotor) {
    const QStringList ordem = QStringLiteral(
        "707 237 001 004 275 356 033 341 453 422 399 479 409 347 653 745 748 756 104 246 212 643 224 021 604 329 457 094")
                                  .split(u' ');
    const QStringList registradas = ClassesRegistradas();
    // More classes may be registered after these, but not fewer: the loop below indexes the list
    // up to the length of the expected order.
    ASSERT_GE(registradas.size(), ordem.size());
    for (int i = 0; i < ordem.size(); ++i)
        EXPECT_EQ(registradas[i], QStringLiteral("TgbBanco") + ordem[i]);

    const struct { const char* codigo; const char* nome; } nomes[] = {
        {"707", "DAYCOVAL"}, {"237", "BRADESCO S.A."}, {"001", "Banco do Brasil SA"},
        {"004", "BANCO DO NORDESTE"}, {"275", "Banco Real S.A."}, {"356", "Banco Real ABN AMRO"},
        {"033", "Santander"}, {"341", "Banco Itaú S.A."}, {"453", "BANCO RURAL"}, {"422", "Banco Safra"},
        {"399", "HSBC"}, {"479", "Bank Boston"}, {"409", "UNIBANCO"}, {"347", "SUDAMERIS"},
        {"653", "Banco Indusval S. A. - Voiter"}, {"745", "CITIBANK"}, {"748", "SICREDI"},
        {"756", "SICOOB"}, {"104", "Caixa Econ. Federal"}, {"246", "ABC do Brasil"},
        {"212", " Banco Original S/A"}, {"643", "Banco Pine S/A"}, {"224", "BANCO FIBRA"},
        {"021", "BANESTES"}, {"604", "BANCO INDUSTRIAL DO BRASIL"}, {"329", "QI SCD"}, {"457", "UY3"},
        {"094", "Banco FINAXIS"}};
    // Setting the code is enough to obtain the name. Names are read as UTF-8 because of the accent
    // in Itaú, and spaces count: the name of bank 212 begins with one.
    for (const auto& n : nomes) {
        TgbBanco b;
        b.SetCodigo(QString::fromLatin1(n.codigo));
        EXPECT_EQ(b.Nome(), QString::fromUtf8(n.nome)) << n.codigo;
    }
}

// One row holds the five texts FormatarBoleto writes for a title. An expected value of kAntes
// means that the rule set must leave the caller's text as it was.
struct CasoTextos {
    const char* banco;
    const char* nota;
    // Runs after the bank-use text has been set to "  uso ", so a case can blank that text or
    // replace it.
    std::function<void(TgbTitulo&)> ajuste;
    const char* agencia;
    const char* nossoNumero;
    const char* carteira;
    // Not always the species code: 399 empties it, 104 gives RC, 347 gives 05, and 745 does not
    // touch it.
    const char* especie;
    // The spaces around "  uso " show what a rule does with the text: 707 copies it whole, 341
    // trims it to "uso", and 748 trims it, makes it upper case and fills it with zeros to seven
    // places, 0000USO.
    const char* usoBanco;
};

// Texts the caller passes in, to see which ones a rule set leaves alone.
constexpr const char* kAntes = "antes";

// For 399 without registration the species is emptied and the other four texts stay untouched.
// Blank bank use is left alone by 748, 329 and 094, while 237 with correspondent 422 writes CIP130
// in its place.
const CasoTextos kTextos[] = {
    {"707", "", [](TgbTitulo&) {}, "1234-5/1234567-8", "12345/109/0012345678-7", "109", "DM", "  uso "},
    {"341", "", [](TgbTitulo&) {}, "1234/34567-8", "109/12345678-4", "109", "DM", "uso"},
    {"399", "registered", [](TgbTitulo&) {}, "1234/89012-03", "0012345678-5", kAntes, "", "uso"},
    {"399", "not registered: only the species is emptied",
     [](TgbTitulo& t) { t.SetCobrancaRegistrada(0); }, kAntes, kAntes, kAntes, "", kAntes},
    {"756", "digit not printed", [](TgbTitulo&) {}, "1234/2345678", "2345678", "9", "DM", "uso"},
    {"756", "digit printed",
     [](TgbTitulo& t) { t.Cedente().ContaBancaria().SetImprimirDigitoBoleto(1); }, "1234/2345678",
     "2345678-1", "9", "DM", "uso"},
    {"001", "digit not printed", [](TgbTitulo&) {}, "1234-5/01234567-8", "00000000012345678", "09", "DM", "uso"},
    {"001", "seven-digit agreement: no digit even when printing is asked",
     [](TgbTitulo& t) { t.Cedente().ContaBancaria().SetImprimirDigitoBoleto(1); }, "1234-5/01234567-8",
     "00000000012345678", "09", "DM", "uso"},
    {"001", "six-digit agreement, digit printed",
     [](TgbTitulo& t) {
         // Six digits select the eleven-place our-number, 00012345678, which can carry its digit.
         // The seven-digit agreement prints seventeen places and no digit, even when printing is
         // asked for.
         t.Cedente().SetCodigoConvenio(QStringLiteral("123456"));
         t.Cedente().ContaBancaria().SetImprimirDigitoBoleto(1);
     },
     "1234-5/01234567-8", "00012345678-9", "09", "DM", "uso"},
    {"001", "six-digit agreement, digit X printed",
     [](TgbTitulo& t) {
         t.Cedente().SetCodigoConvenio(QStringLiteral("123456"));
         // Our-number 6 leads to X: with weight 9 on the last place the sum is 54, and the
         // remainder on division by 11 is 10.
         t.SetNossoNumero(QStringLiteral("6"));
         t.Cedente().ContaBancaria().SetImprimirDigitoBoleto(1);
     },
     "1234-5/01234567-8", "00000000006-X", "09", "DM", "uso"},
    {"748", "bank use box filled", [](TgbTitulo&) {}, "1234.07.34567", "12/345678-5", "109", "DM", "0000USO"},
    {"748", "blank bank use left alone",
     [](TgbTitulo& t) { t.Cedente().ContaBancaria().SetUsoBanco(QStringLiteral("  ")); }, "1234.07.34567",
     "12/345678-5", "109", "DM", kAntes},
    {"329", "blank bank use left alone",
     [](TgbTitulo& t) { t.Cedente().ContaBancaria().SetUsoBanco(QString()); }, "1234/1234567-8",
     "00012345678-8", "109", "DM", kAntes},
    {"094", "blank bank use left alone",
     [](TgbTitulo& t) { t.Cedente().ContaBancaria().SetUsoBanco(QString()); }, "1234-5/1234567-8",
     "0012345678-6", "09", "DM", kAntes},
    {"237", "correspondent 422 writes CIP130 for a blank bank use",
     [](TgbTitulo& t) {
         t.SetCarteira(QStringLiteral("09"));
         // The printed our-number gets the clock year in front, 09/26123456789-7, just as the free
         // field does.
         t.Cedente().ContaBancaria().SetBancoCorrespondente(QStringLiteral("422"));
         // Must replace the "  uso " set for the other cases, since CIP130 appears for a blank
         // text.
         t.Cedente().ContaBancaria().SetUsoBanco(QString());
     },
     "1234-5/1234567-8", "09/26123456789-7", "09", "DM", "CIP130"},
    {"237", "default our-number form",
     [](TgbTitulo& t) {
         t.SetCarteira(QStringLiteral("09"));
         // Switches to a form of three parts: portfolio filled to 009, agency 1234, and the last
         // seven digits of 12345678 with digit 8.
         t.Cedente().ContaBancaria().SetNossoNumeroRegraPadrao(1);
     },
     "1234-5/1234567-8", "009/1234/2345678-8", "009", "DM", "0000USO"},
    {"229", "served by 237", [](TgbTitulo& t) { t.SetCarteira(QStringLiteral("09")); }, "1234-5/1234567-8",
     "09/00012345678-8", "09", "DM", "  uso "},
    {"104", "six positions", [](TgbTitulo&) {}, "1234/234567-8", "00000000012345678-9", "10", "RC", "uso"},
    {"409", "", [](TgbTitulo&) {}, "1234-5/234567-8", "1/00123456789/2", "109", "DM", "uso"},
    {"347", "species of a receipt", [](TgbTitulo&) {}, "1234.1234567.6", "0000012345678", "10", "05", "uso"},
    {"745", "species left alone for a receipt", [](TgbTitulo&) {}, "1234/007654321", "0012345678-9", kAntes,
     kAntes, "uso"},
    {"643", "no dash before the digit", [](TgbTitulo&) {}, "1234/1234567", "1234/109/00123456787", "109", "DM",
     "  uso "},
};

TEST(RegraBanco, TextosDoBoleto) {
    // The year 2026 is part of an expected text, the 26 in the our-number of 237 with
    // correspondent 422.
    test::RelogioFixo relogio(vcl::EncodeDate(2026, 3, 15));
    for (const CasoTextos& c : kTextos) {
        // One test runs through the whole table, so the trace is what names the row in a failure
        // message. It ends with each pass of the loop.
        SCOPED_TRACE(std::string(c.banco) + " " + c.nota);
        TgbTitulo t;
        test::PreencherTituloPadrao(t, QString::fromLatin1(c.banco));
        // Between the standard values and the case's change: it overrides the first and can be
        // overridden by the second.
        t.Cedente().ContaBancaria().SetUsoBanco(QStringLiteral("  uso "));
        c.ajuste(t);
        // Set again for each row, so that a text left untouched reads "antes" and not the result
        // of the row before.
        QString ag = kAntes, nn = kAntes, cart = kAntes, esp = kAntes, uso = kAntes;
        // The five arguments are both input and output, and they are all of the same type.
        // Swapping two would still compile; the checks below, in the same order, are what would
        // notice.
        t.FormatarBoleto(ag, nn, cart, esp, uso);
        EXPECT_EQ(ag.toStdString(), c.agencia);
        EXPECT_EQ(nn.toStdString(), c.nossoNumero);
        EXPECT_EQ(cart.toStdString(), c.carteira);
        EXPECT_EQ(esp.toStdString(), c.especie);
        EXPECT_EQ(uso.toStdString(), c.usoBanco);
    }
}

} // namespace
