// The ICMS, IPI and PIS/COFINS rule look-ups for the 500 lines of a note
// (each line its own fiscal classification), over rule tables of 3,000 rows
// per tax at every priority: median wall time of the 1,500 look-ups and their
// database round trips, 5 rounds after a warm-up, headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "incoming/xml_import/U_RegraImpostoEntrada.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace vcl;
using namespace kaldo;

namespace {

constexpr int kLinhas = 500;
constexpr int kRounds = 5;

void Regras(PGconn* c) {
    // Classifications 1-1000; per tax 3,000 rules of categories 1-3 at several priorities.
    bench::Exec(c,
        "INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
        "uf_origem, uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, "
        "codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) SELECT g, g % 3 + 1, 'SP', 'MT', "
        "CASE WHEN g % 4 = 0 THEN 2 END, CASE WHEN g % 5 = 0 THEN 2 END, CASE WHEN g % 2 = 0 THEN g % 1000 + 1 END, "
        "2102, '000', 12 FROM generate_series(1, 3000) g;"
        "INSERT INTO kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
        "id_entidade, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota) SELECT g, g % 3 + 1, "
        "CASE WHEN g % 3 = 0 THEN g % 50 END, CASE WHEN g % 7 <> 0 THEN g % 1000 + 1 END, '50', 5 "
        "FROM generate_series(1, 3000) g;"
        "INSERT INTO kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, "
        "enquadramento_estabelecimento, id_entidade, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota_pis, "
        "aliquota_cofins) SELECT g, g % 3 + 1, CASE WHEN g % 2 = 0 THEN g % 3 END, CASE WHEN g % 3 = 0 THEN g % 50 END, "
        "CASE WHEN g % 7 <> 0 THEN g % 1000 + 1 END, '50', 1.65, 7.6 FROM generate_series(1, 3000) g;"
        "ANALYZE;");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PGconn* raw = kaldo::test::Connect();
    Regras(raw);
    bench::LigaBiblioteca();
    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_regras_imposto", falhou);

    const TDateTime hoje = Date();
    bench::Medida m;
    int achadas = 0;
    for (int i = 0; i <= kRounds && !falhou; ++i) {
        achadas = 0;
        bench::Mede(m, [&] {
            for (int l = 1; l <= kLinhas; ++l) {
                const int ncm = l * 2;
                achadas += IdRegra(buscaRegraImpostoEntradaIcms(1, QStringLiteral("SP"), QStringLiteral("MT"), 2, 2, ncm, hoje)) > 0;
                achadas += IdRegra(buscaRegraImpostoEntradaIpi(1, ncm, 15, hoje)) > 0;
                achadas += IdRegra(buscaRegraImpostoEntradaPisCofins(1, ncm, 2, 15, hoje)) > 0;
            }
        });
        if (i == 0) m.ms.clear();   // the warm-up
    }
    if (falhou || achadas != 3 * kLinhas) {
        std::fprintf(stderr, "bench_regras_imposto: %d of %d look-ups found a rule\n", achadas, 3 * kLinhas);
        return 1;
    }
    std::printf("incoming tax-rule look-ups (ICMS, IPI, PIS/COFINS) for %d lines over 3,000 rules per tax, %d rounds\n",
                kLinhas, kRounds);
    std::printf("  %d look-ups: median %.1f ms, %lld database round trips\n", 3 * kLinhas, m.Mediana(), m.viagens);
    return 0;
}
