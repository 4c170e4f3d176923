// The invoicing screen on company 28's demo rows (database/demo/empresa_28_distribuicao_marchant.sql): the
// carcass-buyer agent's load lists and the authorised ones to group, put
// back before each test and after it.
#pragma once

#include "tests/invoicing/FaturarFixture.h"

namespace kaldo::test {

class Distribuicao : public Faturar {
protected:
    void SetUp() override;
    void TearDown() override;
    // Company 28's demo rows as at the start of a test.
    static void Reinicia28();
    // The screen on company 28, every class of the day listed.
    void AbreEmpresa28();
};

} // namespace kaldo::test
