// The CT-e send at volume, on the centre's test fixtures: a batch of 50 CT-e
// of layout 3.00 (one post with every text, one consultation by batch, each
// answer written back) and the same 50 one per post under layout 4.00.
// Prints wall times, database round trips and server requests. Environment
// as for the test suites.
#include "bench/BenchSupport.h"
#include "tests/edoc/CTeFixture.h"

#include <cstdio>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class BenchCTe : public CTeTest {
protected:
    static constexpr int kCTe = 50;
    void Envia(const char* versao, const char* rotulo) {
        Exec(std::string("UPDATE kaldo_nfe.parametros SET versao_cte_modal = '") + versao + "'");
        FakeEdocEmpresa e = fake.Empresa(EdocTest::Empresa().cnpj);
        for (int i = 0; i < kCTe; ++i) {
            const int id = 38500 + i;
            CTe(id, versao, 0);
            Grupos(id);
            Lista(15, id);
            e.desfechosCTe[QString::fromStdString(ChaveCTe(id))].tipo = FakeNFeDesfecho::Autorizada;
        }
        fake.SetEmpresa(e);
        Exec("ANALYZE");
        TF_eDoc* f = Form();
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            f->PageControl1->Pages(i)->SetTabVisible(f->PageControl1->Pages(i) == f->TabSheetCTe);
        f->PageControl1->SetActivePage(f->TabSheetCTe);
        f->Q_Cte->Open();
        f->configurarParametrosEDoc(f->Q_Cte->FieldByName("cnpj")->Value());
        ASSERT_FALSE(f->ServerURL.isEmpty());
        f->carregarModosEmissaoCTe();
        f->comboModo->SetItemIndex(0);
        fake.ClearRequests();
        const long long idas0 = DatabaseRoundTrips();
        const auto t0 = bench::Clock::now();
        f->transmitirCTe(f->selecionarCTe());
        const double ms = bench::Ms(t0, bench::Clock::now());
        const long long idas = DatabaseRoundTrips() - idas0;
        ASSERT_EQ(Sql1("SELECT count(*) FROM kaldo_fis.cte WHERE situacao = 'A'"), std::to_string(kCTe))
            << f->RichProgresso->Lines()->ToStringList().join('\n').toStdString();
        std::printf("%s: %.0f ms (%.1f ms per CT-e), %lld round trips (%.1f per CT-e), %d server requests\n", rotulo, ms,
                    ms / kCTe, idas, idas / double(kCTe), fake.RequestCount());
    }
};

TEST_F(BenchCTe, BatchOf50CTeBeforeLayout400) { Envia("3.00", "50-CT-e batch (3.00, one post)"); }
TEST_F(BenchCTe, FiftyCTeOnePerPostInLayout400) { Envia("4.00", "50 CT-e one per post (4.00)"); }

} // namespace
