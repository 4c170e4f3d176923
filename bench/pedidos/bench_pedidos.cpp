// The sales-order list's search (B_LocalizaClick) over 5,000 orders of one
// company with 10 items each, all in the period: median wall time and
// database round trips of the search with its item load. Runs headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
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

// Orders seeded, and the least number of rows the search must return for the run to count.
constexpr int kPedidos = 5000;
constexpr int kRounds = 5;

// Seeds the company, client and product under key 76001, then generates orders and items on the
// server with one statement each. All orders have today's midnight as issue date.
void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo_rh.funcionario (username, visualizar_pedidos, visualiza_pedidos_usuario)"
            " VALUES (upper(session_user), 1, 0) ON CONFLICT (username) DO UPDATE SET visualizar_pedidos = 1,"
            " visualiza_pedidos_usuario = 0;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (76001, 'Bancada');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido) VALUES (76001, 'R');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (76001, 'Cliente da bancada');"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, peso_liquido) VALUES (76001, 'Produto', 2);");
    char sql[900];
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                  " data_emissao, situacao, fechado) SELECT 7600000 + g, g, 76001, 76001,"
                  " date_trunc('day', LOCALTIMESTAMP(0)), 'A', 1 FROM generate_series(1, %d) g",
                  kPedidos);
    Exec(c, sql);
    // The integer division hands out ten items to each order: g = 1 to 10 give order 7600001, g =
    // 11 gives 7600002 and g = 50000 gives 7605000, the last order seeded.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                  " tipo_unidade_medida, quantidade, valor_unitario) SELECT 76000000 + g, 7600000 + (g - 1) / 10 + 1,"
                  " 76001, 'U', 10, 5 FROM generate_series(1, %d) g",
                  kPedidos * 10);
    Exec(c, sql);
    Exec(c, "ANALYZE kaldo_ven.pedido; ANALYZE kaldo_ven.item_pedido");
}

} // namespace

int main(int argc, char** argv) {
    // Takes effect only if set before the QApplication is built, and does not replace a platform
    // chosen from outside.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_pedidos", falhou);

    // One form serves all the rounds, so its creation stays out of the times and each round
    // repeats the search on the same form.
    auto* f = CreateForm<TF_DigitacaoPedido>(Application);
    F_DigitacaoPedido = f;
    // The company must be chosen before the first search; the seeded orders all belong to 76001.
    f->ComboEmpresa->SetKeyValue(Variant(76001));
    std::vector<double> tempos;
    long long viagens = 0;
    int linhas = 0, itens = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        const long long a = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        f->B_LocalizaClick(nullptr);
        // Going to the last order belongs to the timed span, so whatever reading it takes to get
        // there is counted with the search. It also makes the last order the focused one for the
        // item count below.
        f->MainTable->Last();
        tempos.push_back(Ms(t0, Clock::now()));
        viagens = DatabaseRoundTrips() - a;
        linhas = f->MainTable->RecordCount();
        // A closed item query counts as zero items. The number is only printed; the check after
        // the loop looks at the orders alone.
        itens = f->Q_ItemPedido->Active() ? f->Q_ItemPedido->RecordCount() : 0;
    }
    // Judged on the last round: a search that returned fewer than 5000 orders gives no figures,
    // only an error and exit code 1.
    if (falhou || linhas < kPedidos) {
        std::fprintf(stderr, "bench_pedidos: %d orders read\n", linhas);
        return 1;
    }
    std::printf("order list over %d orders (%d items of the focused order), %d rounds\n", linhas, itens, kRounds);
    std::printf("  search with its item load: median %.1f ms, %lld round trips\n", bench::Median(tempos), viagens);
    f->Free();
    // The form and its queries are gone by now; the library drops its handle before the connection
    // is closed.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
