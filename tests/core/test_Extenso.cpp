// Amounts in words: the joining rules, pinned by a table of cases.
#include "core/Extenso.h"
#include "tests/core/ExtensoCasos.h"
#include "platform/sys/SysUtils.h"

#include <gtest/gtest.h>

using kaldo::TExtenso;

namespace {

TEST(TExtenso, CaseTable) {
    for (const auto& c : kaldo::test::kCasosExtenso) {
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
