/*
 * Runs the kaldo-boleto command in process through ExecutarKaldoBoleto, with its arguments as a
 * list and both outputs caught in strings, so exit code and text can be checked without starting a
 * program. A table of cases covers input rules and refusals, and further tests cover the help, the
 * time zone, the dates on the PDF slip and the filter for platform messages. Time zone and clock
 * belong to the whole process, so the tests that change them use guard objects that undo the
 * change when they go out of scope.
 */
#include "cli/kaldo-boleto/KaldoBoleto.h"
#include "platform/sys/AmbienteDasFerramentas.h"
#include "tests/boleto/BoletoFixtures.h"
#include "tests/support/PdfSameness.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <string>

using namespace kaldo;

namespace {

// In the table, exit code 0 goes with a result, 2 with arguments refused before a slip is
// computed, and 1 with a refusal by the engine itself.
struct CasoComando {
    const char* nota;
    std::vector<const char*> argumentos;
    int saida;
    const char* texto;   // expected in stdout (exit 0) or as the whole stderr line (otherwise)
};

// The worked slip of bank 341, every case changing one thing.
#define ITAU "--banco", "341", "--agencia", "0057", "--conta", "12345", "--carteira", "109"

// The first barcode reads 341 bank, 9 currency, 2 check digit, 1000 due-date factor (03/07/2000),
// 0000012345 amount, then 109, 12345678 with check digit 0, 0057, 12345 with check digit 7, and
// 000. Cases without --vencimento have factor 0000. In the cases for a missing value, "--agencia"
// is not accepted as the value of --banco, while "-1,00" is accepted as an amount and only the
// engine turns it down.
const CasoComando kCasos[] = {
    {"the worked example", {ITAU, "--nosso-numero", "12345678", "--vencimento", "03/07/2000", "--valor", "123,45"}, 0,
     "Código de barras: 34192100000000123451091234567800057123457000"},
    {"leading zeros are not digits too many",
     {"--banco", "341", "--agencia", "00057", "--conta", "0012345", "--carteira", "109", "--nosso-numero",
      "0012345678", "--vencimento", "2000-07-03", "--valor", "123.45"},
     0, "Linha digitável:  34191.09123 34567.800056 71234.570001 2 10000000012345"},
    {"amount with thousands point", {ITAU, "--nosso-numero", "1", "--valor", "1.234,56"}, 0,
     "Código de barras: 34191000000001234561090000000160057123457000"},
    {"amount with decimal comma", {ITAU, "--nosso-numero", "1", "--valor", "1234,56"}, 0,
     "Código de barras: 34191000000001234561090000000160057123457000"},
    {"amount with decimal point", {ITAU, "--nosso-numero", "1", "--valor", "1234.56"}, 0,
     "Código de barras: 34191000000001234561090000000160057123457000"},
    {"a field the bank does not read is not asked for",
     {"--banco", "001", "--agencia", "1234", "--convenio", "1234567", "--carteira", "18", "--nosso-numero", "1"}, 0,
     "DV nosso número:  9"},

    {"our-number longer than the bank's field", {ITAU, "--nosso-numero", "123456789"}, 2,
     "kaldo-boleto: --nosso-numero \"123456789\" tem 9 dígitos e o banco 341 usa 8 (nosso número); o valor seria "
     "cortado"},
    {"agency longer than the bank's field",
     {"--banco", "341", "--agencia", "10057", "--conta", "12345", "--nosso-numero", "1"}, 2,
     "kaldo-boleto: --agencia \"10057\" tem 5 dígitos e o banco 341 usa 4 (agência); o valor seria cortado"},
    {"account longer than the bank's field",
     {"--banco", "341", "--agencia", "0057", "--conta", "912345", "--nosso-numero", "1"}, 2,
     "kaldo-boleto: --conta \"912345\" tem 6 dígitos e o banco 341 usa 5 (conta); o valor seria cortado"},
    {"missing agency", {"--banco", "341", "--conta", "12345", "--nosso-numero", "1"}, 2,
     "kaldo-boleto: falta --agencia (agência) para o banco 341"},
    {"missing account", {"--banco", "341", "--agencia", "0057", "--nosso-numero", "1"}, 2,
     "kaldo-boleto: falta --conta (conta) para o banco 341"},
    {"missing our-number", {ITAU}, 2, "kaldo-boleto: falta --nosso-numero (nosso número) para o banco 341"},
    {"missing bank", {"--agencia", "0057"}, 2, "kaldo-boleto: falta --banco (veja --help)"},
    {"three decimals", {ITAU, "--nosso-numero", "1", "--valor", "1234,567"}, 2,
     "kaldo-boleto: --valor \"1234,567\" tem mais de duas casas decimais"},
    {"three decimals after a point", {ITAU, "--nosso-numero", "1", "--valor", "1234.567"}, 2,
     "kaldo-boleto: --valor \"1234.567\" tem mais de duas casas decimais"},
    {"an amount read two ways", {ITAU, "--nosso-numero", "1", "--valor", "1.234"}, 2,
     "kaldo-boleto: --valor \"1.234\" pode ser lido como 1.234,00 (ponto de milhar) ou como 1,234 (ponto decimal); "
     "escreva-o com vírgula decimal"},
    {"not an amount", {ITAU, "--nosso-numero", "1", "--valor", "12a"}, 2,
     "kaldo-boleto: --valor \"12a\" não é um valor (use 1.234,56, 1234,56 ou 1234.56)"},
    {"a letter in a number field", {ITAU, "--nosso-numero", "12O45"}, 2,
     "kaldo-boleto: --nosso-numero \"12O45\": o campo nosso número aceita só dígitos"},
    {"a letter in the agency", {"--banco", "341", "--agencia", "OO57"}, 2,
     "kaldo-boleto: --agencia \"OO57\": o campo agência aceita só dígitos"},
    {"not a date", {ITAU, "--nosso-numero", "1", "--vencimento", "31/02/2024"}, 2,
     "kaldo-boleto: --vencimento \"31/02/2024\" não é uma data (use dd/mm/aaaa ou aaaa-mm-dd)"},
    {"unknown option", {ITAU, "--nosso-numero", "1", "--moeda", "9"}, 2, "kaldo-boleto: opção desconhecida: --moeda"},
    {"missing value at the end", {ITAU, "--nosso-numero"}, 2, "kaldo-boleto: falta o valor de --nosso-numero"},
    {"missing value before another option", {"--banco", "--agencia", "0057"}, 2,
     "kaldo-boleto: falta o valor de --banco"},
    {"extra arguments", {ITAU, "--nosso-numero", "1", "12345678"}, 2, "kaldo-boleto: argumentos a mais: 12345678"},
    {"the engine's refusal", {ITAU, "--nosso-numero", "1", "--valor", "-1,00"}, 1,
     "kaldo-boleto: Valor do documento fora do limite do código de barras do banco 341 (de 0,00 a 99.999.999,99)"},
    {"help", {"--help"}, 0, "Uso: kaldo-boleto --banco CÓDIGO [opções]"},
};

TEST(KaldoBoleto, RegrasDaEntrada) {
    for (const CasoComando& c : kCasos) {
        // Adds the case's note to any failure message, since all cases share the same assertions.
        SCOPED_TRACE(c.nota);
        QStringList argumentos;
        for (const char* a : c.argumentos)
            argumentos << QString::fromUtf8(a);
        QString saida, erros;
        QTextStream out(&saida), err(&erros);
        EXPECT_EQ(ExecutarKaldoBoleto(argumentos, out, err), c.saida);
        // The streams buffer their text; without the flush the strings could still be empty or cut
        // short when they are compared.
        out.flush();
        err.flush();
        const QString esperado = QString::fromUtf8(c.texto);
        // A success may print more than the expected text but nothing to the error stream. A
        // refusal must match in full, newline included, so a second error line would fail the
        // case.
        if (c.saida == 0) {
            EXPECT_TRUE(saida.contains(esperado)) << saida.toStdString();
            EXPECT_TRUE(erros.isEmpty()) << erros.toStdString();
        } else {
            EXPECT_EQ(erros, esperado + u'\n');
            EXPECT_FALSE(saida.contains(QStringLiteral("Código de barras"))) << "no barcode out of wrong input";
        }
    }
}

TEST(KaldoBoleto, AjudaSoEmPortugues) {
    QString saida, erros;
    QTextStream out(&saida), err(&erros);
    ASSERT_EQ(ExecutarKaldoBoleto({QStringLiteral("-h")}, out, err), 0);
    out.flush();
    // The search ignores case and looks inside words, so the Portuguese help must not contain
    // these letters anywhere, not even as part of a longer word.
    for (const char* ingles : {"Usage", "Options", "Displays", "bank", "agency", "account", "due date", "amount"})
        EXPECT_FALSE(saida.contains(QString::fromLatin1(ingles), Qt::CaseInsensitive)) << ingles;
    for (const char* opcao : {"--banco", "--nosso-numero", "--valor", "--nao-registrada", "--cedente-7-posicoes"})
        EXPECT_TRUE(saida.contains(QString::fromLatin1(opcao))) << opcao;
}

} // namespace

namespace {

// TZ for one test, restored after it (unset: the machine's zone).
class FusoDoTeste {
public:
    // Takes nullptr to unset TZ, which is not the same as "", a variable that is set but empty;
    // the test below needs both.
    explicit FusoDoTeste(const char* tz) {
        // The value is copied before the change because setenv and unsetenv may invalidate the
        // pointer that getenv returned.
        if (const char* v = std::getenv("TZ")) antes_ = v, tinha_ = true;
        if (tz) setenv("TZ", tz, 1);
        else unsetenv("TZ");
        // Makes the C library read TZ again; a changed variable alone need not take effect.
        tzset();
    }
    ~FusoDoTeste() {
        if (tinha_) setenv("TZ", antes_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::string antes_;
    // Tells an unset TZ from an empty one, which `antes_` alone could not, so the destructor
    // restores the exact earlier state.
    bool tinha_ = false;
};

} // namespace

// 23:30 in São Paulo is 02:30 of the next day in UTC: the tools keep São
// Paulo's day whatever zone the machine is on, and a zone TZ names wins.
TEST(KaldoBoleto, OsProgramasContamOsDiasDeSaoPaulo) {
    // A fixed instant given in UTC: 02:30 on the 31st is 23:30 on the 30th at three hours behind,
    // and 11:30 on the 31st in Tokyo, nine hours ahead. Only the zone can change the expected
    // text.
    const QDateTime instante = QDateTime::fromString(QStringLiteral("2026-12-31T02:30:00Z"), Qt::ISODate);
    ASSERT_TRUE(instante.isValid());
    const struct {
        const char* tz;   // nullptr: TZ unset
        const char* esperado;
    } casos[] = {{nullptr, "30/12/2026 23:30"}, {"", "30/12/2026 23:30"}, {"UTC", "31/12/2026 02:30"},
                 {"Asia/Tokyo", "31/12/2026 11:30"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tz ? c.tz : "(unset)");
        // Must come before UsaFusoDeSaoPaulo, which decides by the TZ it finds. Being inside the
        // loop, it restores the environment after each case, so no case inherits the zone of the
        // one before.
        FusoDoTeste fuso(c.tz);
        UsaFusoDeSaoPaulo();
        EXPECT_EQ(instante.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")), QString::fromLatin1(c.esperado));
    }
}

// Without --emissao the slip's document date is the processing day.
TEST(KaldoBoleto, SemEmissaoOBoletoTrazODiaDoProcessamento) {
    // Half an hour before midnight, so a day counted in a zone ahead of São Paulo would show up as
    // 31/12/2026.
    kaldo::test::RelogioFixo relogio(vcl::EncodeDate(2026, 12, 30) + vcl::EncodeTime(23, 30, 0, 0));
    QTemporaryDir dir;
    // Both runs write to this path, and each reads the text back before the next one starts. The
    // directory is removed with `dir`.
    const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
    for (const bool comEmissao : {false, true}) {
        SCOPED_TRACE(comEmissao ? "with --emissao" : "without");
        QStringList argumentos{QStringLiteral("--banco"), QStringLiteral("341"), QStringLiteral("--agencia"),
                               QStringLiteral("0057"), QStringLiteral("--conta"), QStringLiteral("12345"),
                               QStringLiteral("--carteira"), QStringLiteral("109"), QStringLiteral("--nosso-numero"),
                               QStringLiteral("12345678"), QStringLiteral("--vencimento"), QStringLiteral("10/01/2027"),
                               QStringLiteral("--valor"), QStringLiteral("123,45"), QStringLiteral("--pdf"), pdf};
        if (comEmissao) argumentos << QStringLiteral("--emissao") << QStringLiteral("15/12/2026");
        QString saida, erros;
        QTextStream out(&saida), err(&erros);
        ASSERT_EQ(ExecutarKaldoBoleto(argumentos, out, err), 0) << erros.toStdString();
        const QString texto = kaldo::test::PdfLayoutText(pdf);
        // Day zero of a TDateTime is 30/12/1899, so a document date left unset would print that
        // year.
        EXPECT_FALSE(texto.contains(QStringLiteral("1899"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("30/12/2026"))) << texto.toStdString();
        // The processing day is expected in both runs, the given issue date only in the run that
        // passes --emissao.
        EXPECT_EQ(texto.contains(QStringLiteral("15/12/2026")), comEmissao) << texto.toStdString();
    }
}

// The platform notices are dropped, every other message is kept.
TEST(KaldoBoleto, AvisosDaPlataformaSaemDaSaidaDeErros) {
    // Type and text both count: the propagateSizeHints text is dropped as a warning but kept as a
    // critical message, and an unrelated warning is kept as well.
    const struct {
        QtMsgType tipo;
        const char* texto;
        bool calado;
    } casos[] = {
        {QtWarningMsg, "This plugin does not support propagateSizeHints()", true},
        {QtWarningMsg, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", true},
        {QtWarningMsg, "QPainter::begin: Paint device returned engine == 0", false},
        {QtCriticalMsg, "This plugin does not support propagateSizeHints()", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(AvisoDaPlataforma(c.tipo, QString::fromLatin1(c.texto)), c.calado);
    }
}
