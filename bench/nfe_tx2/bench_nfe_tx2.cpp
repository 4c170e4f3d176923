// The NF-e tx2 text at volume, on the centre's test fixtures: the text of
// one note of 500 items (median of 5), and a batch of 50 notes of 10 items
// each sent to the fake document server through the send button. Prints wall
// times and database round trips. Environment as for the test suites.
#include "bench/BenchSupport.h"
#include "tests/edoc/NFeFixture.h"

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class BenchTx2 : public NFeTest {
protected:
    // `itens` items on note `id`, copies of item `modelo` numbered from 1,
    // every fourth of the fuel product (two fuel origins each).
    void Itens(int id, int modelo, int itens) {
        Item(modelo, id, 1, 31001, "000", "perc_icms = 18, base_icms = 100, valor_icms = 18");
        Exec("INSERT INTO kaldo_nfe.item_nota SELECT (jsonb_populate_record(NULL::kaldo_nfe.item_nota, to_jsonb(t) || "
             "jsonb_build_object('id_item_nota', t.id_item_nota + g, 'numero_item', g + 1, 'sequencial_produto', "
             "CASE WHEN g % 4 = 3 THEN 31003 ELSE 31001 END))).* FROM kaldo_nfe.item_nota t CROSS JOIN generate_series(1, " +
             std::to_string(itens - 1) + ") g WHERE t.id_item_nota = " + std::to_string(modelo));
    }
};

TEST_F(BenchTx2, NoteOf500Items) {
    Nota(31001, 31001);
    Itens(31001, 400000, 500);
    Exec("ANALYZE");
    Configura();
    const long long idas0 = DatabaseRoundTrips();
    const QStringList tx2 = Tx2(31001);
    const long long idas = DatabaseRoundTrips() - idas0;
    ASSERT_EQ(tx2.count(QStringLiteral("INCLUIRITEM")), 500);
    const double ms = bench::Time([&] { Tx2(31001); }, 5);
    std::printf("500-item note tx2: %.1f ms (median of 5), %lld round trips, %d lines\n", ms, idas,
                static_cast<int>(tx2.size()));
}

TEST_F(BenchTx2, BatchOf50Notes) {
    constexpr int kNotas = 50;
    for (int i = 1; i <= kNotas; ++i) {
        Nota(31100 + i, 31100 + i);
        Exec("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, codigo_empresa, "
             "sequencial_pedido, tipo_cobranca) VALUES (" + std::to_string(31100 + i) + ", " + std::to_string(31100 + i) +
             ", 31001, 1, " + std::to_string(31100 + i) + ", 'CA')");
        Itens(31100 + i, 500000 + i * 100, 10);
    }
    Exec("ANALYZE");
    Lista(14, 31001);
    TF_eDoc* f = Form();
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetRomaneio);
    f->PageControl1->SetActivePage(f->TabSheetRomaneio);
    f->Q_Romaneio->Open();
    f->configurarParametrosEDoc(Variant());
    ASSERT_FALSE(f->ServerURL.isEmpty());
    f->carregarModosEmissaoNFe();
    f->lblAmbiente->SetCaption(QStringLiteral("Produção"));
    const long long idas0 = DatabaseRoundTrips();
    const auto t0 = bench::Clock::now();
    f->btnEnviaClick(nullptr);
    const double ms = bench::Ms(t0, bench::Clock::now());
    const long long idas = DatabaseRoundTrips() - idas0;
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    ASSERT_EQ(Sql1("SELECT count(*) FROM kaldo_nfe.nota_fiscal WHERE situacao = 'A'"), std::to_string(kNotas));
    std::printf("50-note batch (10 items each) sent: %.0f ms, %lld round trips (%.1f per note), %d server requests\n", ms, idas,
                idas / double(kNotas), fake.RequestCount());
}

} // namespace
