// The MDF-e send at volume, on the centre's test fixtures: the tx2 text of
// one manifest (median of 5) and a batch of 20 manifests sent to the fake
// document server. Prints wall times, database round trips and server
// requests. Environment as for the test suites.
#include "bench/BenchSupport.h"
#include "tests/edoc/MDFeFixture.h"

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class BenchMDFe : public MDFeTest {};

TEST_F(BenchMDFe, TextOfOneManifest) {
    Manifesto(7601, 601, "D", "total_quantidade_nfe = 1");
    Exec("ANALYZE");
    TF_eDoc* f = Form();
    auto texto = [&] {
        TMDFe m;
        m.id_mdfe = 7601;
        f->gerarTx2MDFe(m, 1);
        return m.MDFe;
    };
    const long long idas0 = DatabaseRoundTrips();
    const QStringList tx2 = texto();
    const long long idas = DatabaseRoundTrips() - idas0;
    const double ms = bench::Time([&] { texto(); }, 5);
    std::printf("one manifest's tx2: %.1f ms (median of 5), %lld round trips, %d lines\n", ms, idas,
                static_cast<int>(tx2.size()));
}

TEST_F(BenchMDFe, BatchOf20Manifests) {
    constexpr int kManifestos = 20;
    for (int i = 0; i < kManifestos; ++i) {
        Manifesto(7701 + i, 701 + i);
        Lista(16, 7701 + i);
    }
    Exec("ANALYZE");
    TF_eDoc* f = Form();
    for (int i = 0; i < f->PageControl1->PageCount(); ++i)
        f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetMDFe);
    f->PageControl1->SetActivePage(f->TabSheetMDFe);
    f->Q_MDFe->Open();
    f->configurarParametrosEDoc(Variant(QStringLiteral("11222333000181")));
    ASSERT_FALSE(f->ServerURL.isEmpty());
    f->carregarModosEmissaoMDFe();
    fake.ClearRequests();
    const long long idas0 = DatabaseRoundTrips();
    const auto t0 = bench::Clock::now();
    f->btnEnviaClick(nullptr);
    const double ms = bench::Ms(t0, bench::Clock::now());
    const long long idas = DatabaseRoundTrips() - idas0;
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    ASSERT_EQ(Sql1("SELECT count(*) FROM kaldo_fis.mdfe WHERE situacao_mdfe = 'A'"), std::to_string(kManifestos));
    std::printf("20-manifest batch sent: %.0f ms, %lld round trips (%.1f per manifest), %d server requests\n", ms, idas,
                idas / double(kManifestos), fake.RequestCount());
}

} // namespace
