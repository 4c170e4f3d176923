// The point of sale's send at volume, on the centre's test fixtures: 100
// coupons sent one by one (EnviarNFCe, each authorised by the fake document
// server, printed by the server on terminal 901). Prints wall time, database
// round trips and server requests. Environment as for the test suites.
#include "bench/BenchSupport.h"
#include "tests/edoc/NFCeFixture.h"

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class BenchNFCe : public NFCeTest {};

TEST_F(BenchNFCe, HundredCouponsOneByOne) {
    constexpr int kCupons = 100;
    for (int i = 0; i < kCupons; ++i) {
        Cupom(8001 + i);
        Recebimento(8001 + i, 8001 + i, 1, "255");
    }
    Exec("ANALYZE");
    TF_eDoc* f = Centro();
    fake.ClearRequests();
    const long long idas0 = DatabaseRoundTrips();
    const auto t0 = bench::Clock::now();
    int autorizados = 0;
    for (int i = 0; i < kCupons; ++i) {
        Memo()->Lines()->Clear();
        if (f->EnviarNFCe(8001 + i, Memo(), TFormaEmissao(), teNFCE)) ++autorizados;
    }
    const double ms = bench::Ms(t0, bench::Clock::now());
    const long long idas = DatabaseRoundTrips() - idas0;
    ASSERT_EQ(autorizados, kCupons);
    ASSERT_EQ(Sql1("SELECT count(*) FROM kaldo_pdv.cupom WHERE situacao = 'A'"), std::to_string(kCupons));
    std::printf("100 coupons sent one by one: %.0f ms (%.1f ms per coupon), %lld database round trips (%.1f per coupon), "
                "%d server requests (%.1f per coupon)\n",
                ms, ms / kCupons, idas, idas / double(kCupons), fake.RequestCount(), fake.RequestCount() / double(kCupons));
}

} // namespace
