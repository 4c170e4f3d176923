/*
 * Runs the CPF and CNPJ checkers over valid numbers, with and without punctuation, and over
 * numbers with a wrong digit, a missing digit or no digits.
 */
#include "core/CheckDocumentos.h"

#include "tests/support/DbFixture.h"

#include <gtest/gtest.h>

namespace {

// The CNPJ checker asks the database; the CPF one does not.
class CheckDocumentos : public kaldo::test::DbTest {};

struct Caso {
    const char* numero;
    bool valido;
};

// For 111444777 the weighted sums are 162 and 204, remainders 8 and 6, hence 35. Eleven equal
// digits pass that arithmetic and need a separate refusal.
TEST_F(CheckDocumentos, CpfByItsTwoCheckDigits) {
    for (const Caso& c : {Caso{"11144477735", true}, Caso{"111.444.777-35", true}, Caso{"11144477736", false},
                          Caso{"11144477745", false}, Caso{"52998224725", true}, Caso{"11111111111", false},
                          Caso{"1114447773", false}, Caso{"", false}}) {
        kaldo::TCheckCPF cpf;
        cpf.SetCPF(QString::fromLatin1(c.numero));
        EXPECT_EQ(cpf.Valid(), c.valido) << c.numero;
    }
}

// Fourteen zeros also satisfy the sums, yet must be refused.
TEST_F(CheckDocumentos, CnpjByItsTwoCheckDigits) {
    for (const Caso& c : {Caso{"12345678000195", true}, Caso{"12.345.678/0001-95", true}, Caso{"12345678000196", false},
                          Caso{"12345678000185", false}, Caso{"11222333000181", true}, Caso{"00000000000000", false},
                          Caso{"1234567800019", false}, Caso{"", false}}) {
        kaldo::TCheckCGC cgc;
        cgc.SetCGC(QString::fromLatin1(c.numero));
        EXPECT_EQ(cgc.Valid(), c.valido) << c.numero;
    }
}

} // namespace
