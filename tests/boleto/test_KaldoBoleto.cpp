#include "cli/kaldo-boleto/KaldoBoleto.h"
#include "tests/boleto/BoletoFixtures.h"

#include <gtest/gtest.h>

#include <string>

using namespace kaldo;

namespace {

struct CasoComando {
    const char* nota;
    std::vector<const char*> argumentos;
    int saida;
    const char* texto;   // expected in stdout (exit 0) or as the whole stderr line (otherwise)
};

// The worked slip of bank 341, every case changing one thing.
#define ITAU "--banco", "341", "--agencia", "0057", "--conta", "12345", "--carteira", "109"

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
        SCOPED_TRACE(c.nota);
        QStringList argumentos;
        for (const char* a : c.argumentos)
            argumentos << QString::fromUtf8(a);
        QString saida, erros;
        QTextStream out(&saida), err(&erros);
        EXPECT_EQ(ExecutarKaldoBoleto(argumentos, out, err), c.saida);
        out.flush();
        err.flush();
        const QString esperado = QString::fromUtf8(c.texto);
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
    for (const char* ingles : {"Usage", "Options", "Displays", "bank", "agency", "account", "due date", "amount"})
        EXPECT_FALSE(saida.contains(QString::fromLatin1(ingles), Qt::CaseInsensitive)) << ingles;
    for (const char* opcao : {"--banco", "--nosso-numero", "--valor", "--nao-registrada", "--cedente-7-posicoes"})
        EXPECT_TRUE(saida.contains(QString::fromLatin1(opcao))) << opcao;
}

} // namespace
