// The invoicing screen with the expedition and load-list tabs shown, on the
// demo rows; the demo's orders and load lists of the expedition range are
// rebuilt before each test, and a role with a password for second logins.
#pragma once

#include "tests/invoicing/FaturamentoFixture.h"

namespace kaldo::test {

class Romaneio : public Faturamento {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The screen open on the " Romaneio " tab (expedition layout on).
    void AbreRomaneio();
    // Ticks an order in one of the editor's grids (as the tick column does).
    void Marca(vcl::TDataSet* ds, double pedido);
    // Ticks the orders among the expedited ones and clicks the add button.
    vcl::test::ActionResult Adiciona(std::initializer_list<double> pedidos);
    // The orders of the buffer in table order, with their loading order.
    std::vector<std::pair<int, int>> Buffer() const;
    // The rows of a database order: its load list (0 none) and loading order.
    QString Ligacao(double pedido) const;

    // The supervisor role of these tests and its password (lower case).
    static QString Papel();
    static QString Senha();
};

} // namespace kaldo::test
