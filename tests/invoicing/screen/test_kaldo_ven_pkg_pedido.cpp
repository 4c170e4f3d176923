// The loading-order moves of KALDO_VEN.PKG_PEDIDO: an order swaps places with
// its neighbour in its own load list; nothing happens at the ends.
#include "tests/support/DbFixture.h"

#include "platform/db/db.h"

using namespace vcl;

namespace {

class OrdemCarregamento : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Run(QStringLiteral("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 29900 AND 29999"));
        // Load list 29900: orders at 1, 2, 4 (a gap); 29999 of another list at 3.
        for (const auto& [pedido, romaneio, ordem] :
             std::initializer_list<std::tuple<int, int, int>>{{29901, 29900, 1}, {29902, 29900, 2}, {29903, 29900, 4},
                                                              {29999, 29901, 3}})
            Insert(QStringLiteral("kaldo_ven.pedido"), {{QStringLiteral("sequencial_pedido"), pedido},
                                                        {QStringLiteral("sequencial_romaneio"), romaneio},
                                                        {QStringLiteral("ordem_carregamento"), ordem}});
    }
    void TearDown() override {
        Run(QStringLiteral("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 29900 AND 29999"));
        DbTest::TearDown();
    }
    void Move(const char* rotina, int pedido) {
        Run(QStringLiteral("SELECT kaldo_ven_pkg_pedido.%1(29900, %2)").arg(QString::fromLatin1(rotina)).arg(pedido));
    }
    QString Ordens() {
        auto q = Query({QStringLiteral("SELECT string_agg(concat(sequencial_pedido, ':', ordem_carregamento), ' ' "
                                       "ORDER BY sequencial_pedido) FROM kaldo_ven.pedido "
                                       "WHERE sequencial_pedido BETWEEN 29900 AND 29999")});
        q->Open();
        return q->Fields()[0]->AsString();
    }
};

} // namespace

TEST_F(OrdemCarregamento, SwapsWithTheNeighbourAndStopsAtTheEnds) {
    const struct {
        const char* rotina;
        int pedido;
        const char* depois;
    } passos[] = {
        {"adianta_ordem_carregamento", 29901, "29901:1 29902:2 29903:4 29999:3"},   // the first does not go up
        {"retarda_ordem_carregamento", 29903, "29901:1 29902:2 29903:4 29999:3"},   // the last does not go down
        {"retarda_ordem_carregamento", 29902, "29901:1 29902:4 29903:2 29999:3"},   // over the gap, not onto 3
        {"adianta_ordem_carregamento", 29902, "29901:1 29902:2 29903:4 29999:3"},
        {"adianta_ordem_carregamento", 29902, "29901:2 29902:1 29903:4 29999:3"},
        {"retarda_ordem_carregamento", 29999, "29901:2 29902:1 29903:4 29999:3"},   // not of this list
    };
    for (const auto& p : passos) {
        Move(p.rotina, p.pedido);
        EXPECT_EQ(Ordens(), QString::fromLatin1(p.depois)) << p.rotina << " " << p.pedido;
    }
}
