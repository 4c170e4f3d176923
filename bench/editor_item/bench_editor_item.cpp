// Opening the order item editor ("Altera Itens Pedido") on an item whose
// product has 10,000 boxes in stock, and leaving the product code of a new
// item (table, line and block checks, price, commission, stock, campaign):
// median wall time and database round trips of each. Runs headless with the
// scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
#include "tests/support/PedidoAberto.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cmath>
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

// Drives the order item editor through two paths per round: altering the stored item, then adding
// a new one and leaving its product code. The measuring happens inside modal handlers, registered
// just before the click that opens the editor and run within that click. Both handlers cancel the
// edit before closing, so each round meets the same single-item order. The stock caption and the
// product name serve as proof that the editor really did its work.
constexpr int kRounds = 7;

// The order 64001 of one item of product 640001, which has 10,000 boxes in
// stock in two warehouses; version 2 of the commercial stock (less the open
// orders of the day) and the reserved-stock average.
void Linhas(PGconn* c) {
    // The configuration row is inserted if there is none and then updated, so both cases end with
    // the same settings. Box g goes to warehouse 64001 + g % 2, which gives 5,000 boxes to each,
    // and weighs 17 + (g % 9) * 0.25: box 8 weighs 19 kg and box 9 is back at 17. The boxes are
    // dated yesterday and the order today.
    Exec(c, "INSERT INTO kaldo.config_kaldo (utiliza_tabela_preco) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM kaldo.config_kaldo);"
            "UPDATE kaldo.config_kaldo SET utiliza_tabela_preco = 1, versao_estoque_comercial = 2;"
            "INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos) VALUES (upper(session_user), 64001, 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (64001, 'Bancada');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, versao_xml_nfe,"
            " utiliza_estoque_reservado) VALUES (64001, 'R', 1, '4.00', 1);"
            "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (64001, 64001, 'Cliente'), (64002, 64002, 'Agente');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (64001, 64001, 'Cliente', 'SC');"
            "INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social) VALUES (64002, 64002, 'Agente');"
            "INSERT INTO kaldo_ven.linha_representante (codigo_representante, sequencial_linha) VALUES (64002, 64001);"
            "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (64001, 'Boleto');"
            "INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)"
            " VALUES (64002, 64001, 0);"
            "INSERT INTO kaldo_mat.material (codigo_material, tipo_material) VALUES (640001, 'P');"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha,"
            " peso_liquido, codigo_unidade_medida, quantidade_embalagem, forma_expedicao_padrao, tipo_unidade_expedicao)"
            " VALUES (640001, '640001', 'Frango inteiro cx 18 kg', 640001, 64001, 18, 'KG', 1, 'L', 'U');"
            "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, variacao_unidade_vendida)"
            " VALUES (64001, 641, 'Tabela', 'UN', 0);"
            "INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo)"
            " VALUES (64001, 640001, 12.9, 11.5);"
            "INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (64001, 64001), (64002, 64001);"
            "INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado, data_producao)"
            " SELECT 6400000 + g, 640001, 17 + (g % 9) * 0.25, 64001 + g % 2, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day'"
            " FROM generate_series(1, 10000) g;"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
            " sequencial_tabela_preco, data_emissao, situacao, fechado, pedido_cliente, codigo_modalidade_frete,"
            " id_especie_cobranca) VALUES (64001, 64001, 64001, 64001, 64002, 64001, date_trunc('day', LOCALTIMESTAMP(0)),"
            " 'A', 0, 'S/N', 1, 64001);"
            "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, quantidade_original, valor_unitario, expedido, modo_embarque)"
            " VALUES (640001, 64001, 640001, 'U', 5, 5, 12.9, 0, 'L');");
    // Fresh statistics after the bulk insert let the planner see the 10,000 boxes; otherwise
    // plans, and with them the timings, could depend on when autovacuum gets to the tables.
    Exec(c, "ANALYZE kaldo_pcp.lote_entrada; ANALYZE kaldo_ven.item_pedido; ANALYZE kaldo_ven.produto");
}

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform when constructed; a value already in the
    // environment wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    // The rows are written over a separate connection before the library gets its own, so the
    // forms opened below find the order.
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_editor_item", falhou);

    // The detail form is opened from the list, so the list has to stay alive until the detail is
    // freed.
    auto* lista = kaldo::test::AbreListaPedido(64001, 64001);
    auto* f = kaldo::test::AbreDetalhePedido(lista);

    std::vector<double> abrir, sair;
    long long viagensAbrir = 0, viagensSair = 0;
    // Stays empty unless the first handler runs and reads a caption, which the check after the
    // loop relies on.
    QString estoque;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // Opening the editor on the stored item (its stock read on the way).
        long long a = DatabaseRoundTrips();
        // The clock starts before the handler is registered and stops as its first action, so the
        // figure covers moving to the item, the click and the editor coming up, but not its
        // closing.
        auto t0 = Clock::now();
        // The handler captures a and t0 by reference. They live in the loop body and so outlast
        // the click that runs it.
        ui.ExpectModal<TF_DigitacaoPedidoDetalheProduto>([&](TF_DigitacaoPedidoDetalheProduto& e) {
            abrir.push_back(Ms(t0, Clock::now()));
            viagensAbrir = DatabaseRoundTrips() - a;
            estoque = e.lbEstoqueCaixa->Caption();
            // Cancelling before the exit button drops the edit, so the stored item is unchanged
            // for the next round.
            e.MainTable->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        // Puts the cursor on the order's item, since the alter button works on the current row.
        f->Q_Item_Pedido->First();
        ui.robot.Click(f->B_Altera);
        // Leaving the product of a new item.
        ui.ExpectModal<TF_DigitacaoPedidoDetalheProduto>([&](TF_DigitacaoPedidoDetalheProduto& e) {
            // The code is typed before the counter and clock are restarted, so the second figure
            // covers leaving the field and not the typing.
            ui.robot.TypeOver(e.Codigo_Produto, QStringLiteral("640001"));
            a = DatabaseRoundTrips();
            t0 = Clock::now();
            // Moving the focus to another field is what makes the product code run its exit
            // checks. If the focus cannot move, the run is marked as failed.
            if (!ui.robot.Focus(e.DBEdit2).Ok()) falhou = true;
            sair.push_back(Ms(t0, Clock::now()));
            viagensSair = DatabaseRoundTrips() - a;
            // The product name is filled in on leaving the code; an empty one means the checks did
            // not get through, and the time would measure a shortcut.
            if (e.MainTable->FieldByName(QStringLiteral("NOME"))->AsString().isEmpty()) falhou = true;
            // Drops the new item, so the order keeps its one row and the next round alters the
            // same item.
            e.MainTable->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        // This click opens the editor and runs the handler above before it returns.
        ui.robot.Click(f->B_Adiciona);
    }
    // An empty stock text also catches a handler that did not run at all. Either way the program
    // leaves with 1 before any median is printed.
    if (falhou || estoque.isEmpty()) {
        std::fprintf(stderr, "bench_editor_item: the editor did not run through (stock \"%s\")\n", qPrintable(estoque));
        return 1;
    }
    // Prints the stock text as the editor showed it in the last round, so a reader can see which
    // stock the times belong to.
    std::printf("item of a product with 10,000 boxes in stock (%s), %d rounds\n", qPrintable(estoque), kRounds);
    std::printf("  opening the editor (Altera Itens Pedido): median %.1f ms, %lld round trips\n", bench::Median(abrir), viagensAbrir);
    std::printf("  leaving the product of a new item:        median %.1f ms, %lld round trips\n", bench::Median(sair), viagensSair);
    // Detail first, then the list it came from. The library's handle is cleared before the
    // connection is closed, so it does not keep a pointer to a freed connection.
    f->Free();
    lista->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
