// Amounts in words: the joining rules, pinned by a table of cases.
#include "core/Extenso.h"
#include "platform/sys/SysUtils.h"

#include <gtest/gtest.h>

using kaldo::TExtenso;

namespace {

struct Case {
    double valor;
    const char* texto;
};

TEST(TExtenso, CaseTable) {
    const Case cases[] = {
        {1, "um real"},
        {0.01, "um centavo"},
        {1.01, "um real e um centavo"},
        {21, "vinte e um reais"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {1000, "mil reais"},
        {1001, "mil e um reais"},
        {1100, "mil e cem reais"},
        {1101, "mil cento e um reais"},
        {2300, "dois mil e trezentos reais"},
        {15015, "quinze mil e quinze reais"},
        {1000000, "um milhão de reais"},
        {1000001, "um milhão e um reais"},
        {2000000000, "dois bilhões de reais"},
        {2500000.75, "dois milhões e quinhentos mil reais e setenta e cinco centavos"},
        {1234567.89, "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove centavos"},
        {3000000.10, "três milhões de reais e dez centavos"},
        {0.999, "um real"},           // rounded to cents
        {-12.5, "doze reais e cinquenta centavos"},
        {0, "zero reais"},
        {999999999999999, "novecentos e noventa e nove trilhões novecentos e noventa e nove bilhões novecentos e noventa e "
                          "nove milhões novecentos e noventa e nove mil novecentos e noventa e nove reais"},
    };
    for (const Case& c : cases) {
        TExtenso e;
        e.SetValue(c.valor);
        EXPECT_EQ(e.Text().toStdString(), c.texto) << c.valor;
    }
    TExtenso e;
    e.SetValue(1e15);
    EXPECT_THROW(e.Text(), vcl::EConvertError);
}

TEST(TExtenso, CurrencyWordsAreTheComponents) {
    TExtenso e;
    e.MoedaSingular = e.MoedaPlural = e.CentavoSingular = e.CentavoPlural = QString();
    e.SetValue(21);
    EXPECT_EQ(e.Text(), "vinte e um");
    e.SetValue(1000000);
    EXPECT_EQ(e.Text(), "um milhão");   // no "de" before a missing currency
    e.MoedaSingular = "dólar";
    e.MoedaPlural = "dólares";
    e.CentavoSingular = "cent";
    e.CentavoPlural = "cents";
    e.SetValue(1.02);
    EXPECT_EQ(e.Text(), "um dólar e dois cents");
}

} // namespace
