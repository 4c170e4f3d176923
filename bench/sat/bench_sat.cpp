// The CF-e SAT send at volume, on the centre's test fixtures: 100 coupons
// sent one by one (EnviarCFeSAT: the tx2 text, the send, the consultation and
// the print at the SAT of terminal 901). Prints wall time, database round
// trips and SAT requests. Environment as for the test suites.
#include "bench/BenchSupport.h"
#include "tests/edoc/SatFixture.h"

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class BenchSat : public SatTest {};

TEST_F(BenchSat, HundredCouponsOneByOne) {
    constexpr int kCupons = 100;
    for (int i = 0; i < kCupons; ++i) CupomSat(8101 + i);
    Exec("ANALYZE");
    TF_eDoc* f = Centro();
    sat.ClearRequests();
    const long long idas0 = DatabaseRoundTrips();
    const auto t0 = bench::Clock::now();
    int autorizados = 0;
    for (int i = 0; i < kCupons; ++i) {
        Memo()->Lines()->Clear();
        if (f->EnviarCFeSAT(8101 + i, Memo(), TFormaEmissao(), TeCFE).situacao == QLatin1String("A")) ++autorizados;
    }
    const double ms = bench::Ms(t0, bench::Clock::now());
    const long long idas = DatabaseRoundTrips() - idas0;
    ASSERT_EQ(autorizados, kCupons);
    ASSERT_EQ(Sql1("SELECT count(*) FROM kaldo_pdv.cupom WHERE situacao = 'A'"), std::to_string(kCupons));
    std::printf("100 CF-e sent one by one: %.0f ms (%.1f ms per coupon), %lld database round trips (%.1f per coupon), "
                "%d SAT requests (%.1f per coupon)\n",
                ms, ms / kCupons, idas, idas / double(kCupons), sat.RequestCount(), sat.RequestCount() / double(kCupons));
}

} // namespace
