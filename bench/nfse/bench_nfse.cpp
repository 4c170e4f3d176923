// A batch of 50 RPS sent from the NFSe tab to the fake document server: each
// reply line shows the key dialog (closed without a key), is resolved and
// consulted. Prints the wall time and the database and server round trips.
// Environment as for the test suites.
#include "bench/BenchSupport.h"
#include "tests/edoc/NFSeFixture.h"

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class BenchNFSe : public NFSeTest {};

TEST_F(BenchNFSe, BatchOf50Rps) {
    constexpr int kRps = 50;
    for (int i = 1; i <= kRps; ++i) {
        Servico(42000 + i, 2, 0);
        Lista(50, 42000 + i);
    }
    Exec("ANALYZE");
    AbreNFSe({});
    // The dialog shows the selection's current row: the batch's last RPS.
    for (int i = 1; i <= kRps; ++i) EsperaChave(QString::number(42000 + kRps));
    ui.ExpectMessage(mtError, QStringLiteral("Não há boletos a serem impressos!"));
    fake.ClearRequests();
    const long long idas0 = DatabaseRoundTrips();
    const auto t0 = bench::Clock::now();
    Form()->transmitirNFSe(Form()->selecionarNFSe());
    const double ms = bench::Ms(t0, bench::Clock::now());
    const long long idas = DatabaseRoundTrips() - idas0;
    EXPECT_TRUE(ui.Done()) << ui.Failures().join('\n').toStdString();
    ASSERT_EQ(Sql1("SELECT count(*) FROM kaldo_nfe.nota_fiscal WHERE situacao = 'A'"), std::to_string(kRps));
    std::printf("50-RPS NFS-e batch sent and resolved: %.0f ms, %lld database round trips (%.1f per RPS), %d server requests\n",
                ms, idas, idas / double(kRps), fake.RequestCount());
}

} // namespace
