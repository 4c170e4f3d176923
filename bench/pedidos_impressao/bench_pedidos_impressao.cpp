// The order print dialog over 500 orders of 5 items each: the dot-matrix
// layout into its page model (two orders to a page) and the sales report to
// PDF (one order to a page); pages per second and database round trips.
// Runs headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "core/U_KALDO_SQL.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "orders/list/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/print/Report.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// Sets the number of orders seeded and selected for printing, and from it the lowest page counts
// accepted.
constexpr int kPedidos = 500;

// Seeds orders 7700001 to 7700500 for one client, all of the same day, with a freight value on
// each. The keys have no gaps, which main relies on when it rebuilds them by counting.
void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo_rh.funcionario (username, visualizar_pedidos, visualiza_pedidos_usuario)"
            " VALUES (upper(session_user), 1, 0) ON CONFLICT (username) DO UPDATE SET visualizar_pedidos = 1,"
            " visualiza_pedidos_usuario = 0;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (77001, 'Bancada');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido) VALUES (77001, 'R');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (77001, 'Cliente da bancada');"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido)"
            " VALUES (77001, 'B1', 'Produto da bancada', 2);");
    char sql[900];
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                  " data_emissao, situacao, fechado, tipo_frete, valor_frete) SELECT 7700000 + g, g, 77001, 77001,"
                  " date_trunc('day', LOCALTIMESTAMP(0)), 'A', 1, 'C', 10 FROM generate_series(1, %d) g",
                  kPedidos);
    Exec(c, sql);
    // Five items to an order by integer division: g = 5 still gives 7700001, g = 6 gives 7700002
    // and g = 2500 gives 7700500.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                  " tipo_unidade_medida, quantidade, valor_unitario) SELECT 77000000 + g, 7700000 + (g - 1) / 5 + 1,"
                  " 77001, 'U', 10, 5.25 FROM generate_series(1, %d) g",
                  kPedidos * 5);
    Exec(c, sql);
    Exec(c, "ANALYZE kaldo_ven.pedido; ANALYZE kaldo_ven.item_pedido");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_pedidos_impressao", falhou);

    // List 2 is emptied and then filled with every seeded order key, 7700000 + 1 up to 7700000 +
    // 500. The number 2 must be the same here and in the CHAVE = 2 of the filter below, or no
    // order is selected. The inserts come before the counters start, so they are in neither
    // result.
    LimpaClausulaIn(2);
    for (int i = 1; i <= kPedidos; ++i) InsereClausulaIn(2, Variant(7700000.0 + i));
    auto* d = CreateForm<TF_DigitacaoPedidoParametroRelatorio>(Application);
    // Replaced once, before the query is first used; both the matrix and the sales report then
    // print the same 500 orders.
    SubstituiNoSQL(*d->Q_Pedidos, QStringLiteral("/*FILTRO*/"),
                   QStringLiteral(" AND EXISTS (SELECT 1 FROM KALDO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) "));

    // The matrix into its page model, through the preview.
    d->RadioGroup1->SetItemIndex(1);
    int paginasMatriz = 0;
    // The expectation has to be in place before the click that brings up the modal preview. The
    // handler takes the page count while the preview is open and then closes it, which lets the
    // click return. If no preview appears, the count stays 0 and the final check fails.
    ui.ExpectModal<TRDprintPreview>([&](TRDprintPreview& p) {
        paginasMatriz = static_cast<int>(d->RDprint1->Trabalho().Paginas.size());
        p.Close();
    });
    long long a = DatabaseRoundTrips();
    auto t0 = Clock::now();
    // The preview button is passed as the sender of the print handler. The time runs until the
    // handler returns, so showing and closing the preview is included.
    d->B_ImprimeClick(d->B_Visualiza);
    const double msMatriz = Ms(t0, Clock::now());
    const long long viagensMatriz = DatabaseRoundTrips() - a;

    // The sales report, one order to a page, to PDF.
    QTemporaryDir dir;
    d->RadioGroup1->SetItemIndex(0);
    d->RadioGroup2->SetItemIndex(1);
    a = DatabaseRoundTrips();
    t0 = Clock::now();
    // Closing and reopening makes the query run again inside the timed span, so the report does
    // not profit from rows read for the matrix.
    d->Q_Pedidos->Close();
    d->Q_Pedidos->Open();
    d->Report1->ExportToPdf(dir.filePath(QStringLiteral("pedidos.pdf")));
    const double msPdf = Ms(t0, Clock::now());
    const long long viagensPdf = DatabaseRoundTrips() - a;
    const int paginasPdf = d->Report1->Document().PageCount();

    // With two orders to a page the matrix needs at least 500 / 2 = 250 pages, and the report at
    // least 500. More pages are accepted; fewer mean that orders are missing.
    if (falhou || paginasMatriz < kPedidos / 2 || paginasPdf < kPedidos) {
        std::fprintf(stderr, "bench_pedidos_impressao: %d matrix pages, %d PDF pages\n", paginasMatriz, paginasPdf);
        return 1;
    }
    std::printf("order print dialog over %d orders of 5 items\n", kPedidos);
    // Pages times 1000 over milliseconds gives pages per second: 250 pages in 500 ms are 500
    // pages/s. The 1000.0 also keeps the division out of integers.
    std::printf("  matrix page model: %d pages in %.1f ms (%.1f pages/s), %lld round trips\n", paginasMatriz, msMatriz,
                paginasMatriz * 1000.0 / msMatriz, viagensMatriz);
    std::printf("  sales report to PDF: %d pages in %.1f ms (%.1f pages/s), %lld round trips\n", paginasPdf, msPdf,
                paginasPdf * 1000.0 / msPdf, viagensPdf);
    // The dialog is freed while its connection is still open; then the handle is cleared and the
    // connection closed.
    d->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
