// The delivery order of the invoiced-notes screen: one "AGRI" load list with
// one note of 500 items, previewed from "&Ordem Entrega": the wall time and
// the database round trips from the click to the preview closed, its pages
// rendered. Runs headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "forms/base/U_Preview.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoicing/screen/U_Faturamento.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "bench/NotasFaturadasBench.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// Fixes the number of generated items and appears in the report. The only result checked is that
// the preview has pages.
constexpr int kItens = 500;
constexpr int kRounds = 5;

// Seeds the load list, order and note under the same key 60001 that the shared helper's name
// carries, so the screen it shows finds them. Products 60001 to 60010 must exist before the items
// that refer to them.
void Linhas(PGconn* c) {
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (ativa_log_auditoria, faturamento_manual) VALUES (0, 0);"
            "INSERT INTO kaldo_rh.funcionario (username) VALUES (upper(session_user)) ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.pais (codigo_pais, nome) VALUES (55, 'Brasil') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cidade)"
            " VALUES (60001, 'Bancada Agro', 'AGRI', 55, 'Sinop');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_selo_fiscal, utiliza_nfe) VALUES (60001, 0, 0);"
            "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao)"
            " VALUES (60001, 'Venda', 'V');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (60001, 'Produtor da bancada', 'MT');"
            "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, distribuir, data_saida)"
            " VALUES (60001, 60001, 'F', 'N', timestamp '2026-03-05');"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa,"
            " codigo_cliente, sequencial_categoria_pedido) VALUES (60001, 60001, 60001, 60001, 60001, 60001);"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido,"
            " sequencial_romaneio, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,"
            " serie, especie, data_emissao, data_saida) VALUES (60001, 1, 60001, 60001, 60001, 60001, 60001, 'R', 'I',"
            " '1', 'NF', timestamp '2026-03-05', timestamp '2026-03-05');"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade)"
            " SELECT 60000 + g, (60000 + g)::text, concat('Produto ', g), 'SC' FROM generate_series(1, 10) g;");
    char sql[400];
    // %% reaches SQL as a plain modulo. Item g = 13 refers to product 60001 + 3 = 60004 with
    // quantity 1 + 6 = 7; quantities run from 1 to 7.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                  " sequencial_produto, quantidade) SELECT 600000 + g, 60001, 60001 + g %% 10, 1 + g %% 7"
                  " FROM generate_series(1, %d) g",
                  kItens);
    Exec(c, sql);
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since the platform is chosen then; 0 leaves an
    // existing setting alone.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBibliotecaEmpresa60001();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_ordem_entrega", falhou);

    const auto [f, n] = bench::MostraNotasFaturadasRomaneio60001();

    std::vector<double> tempos;
    long long viagens = 0;
    // Starts at 0 and is set only inside the preview handler, so a run in which no preview
    // appeared is caught by the check after the loop.
    int paginas = 0;
    // Six passes: the first warms up and the other five are timed.
    for (int i = 0; i < kRounds + 1 && !falhou; ++i) {
        // A new expectation is registered in each pass, before the click that opens the preview.
        // The handler runs inside that click, so preparing the pages is part of the measured time.
        ui.ExpectModal<TF_Preview>([&](TF_Preview& pv) {
            // The pages, as the viewer prepares them when it is shown.
            paginas = n->RP_Ordem_Carregamento->Prepare().PageCount();
            // Closes the modal preview; until then the click on b_ordem_entrega can't return and
            // the clock keeps running.
            ui.robot.Click(pv.B_Sair);
        });
        // The counter is read before the clock starts and again after it stops, so reading it adds
        // nothing to the time.
        const long long antes = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        ui.robot.Click(n->b_ordem_entrega);
        if (i > 0) tempos.push_back(Ms(t0, Clock::now()));   // the first round warms up
        // Written in the warm-up pass too, but each pass overwrites it, so the report shows the
        // last one.
        viagens = DatabaseRoundTrips() - antes;
    }
    if (falhou || paginas == 0) {
        std::fprintf(stderr, "bench_ordem_entrega: %d pages\n", paginas);
        return 1;
    }
    std::printf("delivery order of a load list of %d items (%d pages), %d rounds\n", kItens, paginas, kRounds);
    std::printf("  preview: median %.1f ms, %lld round trips\n", bench::Median(tempos), viagens);
    // Frees the form while the connection is still open, then takes the handle away from the
    // library, and only then closes it. raw is a separate connection with its own PQfinish.
    f->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
