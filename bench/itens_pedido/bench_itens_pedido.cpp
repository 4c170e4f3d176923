// Saving one item of an order of 200 items: the order detail opened on the
// hidden order list as the invoicing screen opens it, then "Altera Itens
// Pedido" on one item, its quantity changed in the item editor and saved
// (the item validation, the cached update applied, the items and the weight
// reopened): median wall time and database round trips of the whole
// operation. Runs headless with the scripted UI.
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

// Order 63001 is seeded, its list and detail forms are opened once, and the same middle item is
// then edited and saved in each round. The editor runs inside the click on B_Altera, so the clock
// around that click covers opening, typing, saving and what the detail does afterwards. A round
// that cannot save sets falhou, which ends the loop and makes the run return 1. Forms, library
// handle and connections are released in that order at the end.
constexpr int kItens = 200;
// There is no warm-up here: all seven times go into the median.
constexpr int kRounds = 7;

void Linhas(PGconn* c) {
    // The insert covers an empty configuration table and the update a row that is already there,
    // so the price table is switched on in both cases. Items are sold at 10, equal to the list
    // price and above the minimum of 9.
    Exec(c, "INSERT INTO kaldo.config_kaldo (utiliza_tabela_preco) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM kaldo.config_kaldo);"
            "UPDATE kaldo.config_kaldo SET utiliza_tabela_preco = 1;"
            "INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos) VALUES (upper(session_user), 63001, 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (63001, 'Bancada');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, versao_xml_nfe)"
            " VALUES (63001, 'R', 1, '4.00');"
            "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (63001, 63001, 'Cliente'), (63002, 63002, 'Agente');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (63001, 63001, 'Cliente', 'SC');"
            "INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social) VALUES (63002, 63002, 'Agente');"
            "INSERT INTO kaldo_ven.linha_representante VALUES (63002, 63001);"
            "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (63001, 'Boleto');"
            "INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)"
            " VALUES (63002, 63001, 0);"
            "INSERT INTO kaldo_mat.material (codigo_material, tipo_material) VALUES (63001, 'P');"
            "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, variacao_unidade_vendida)"
            " VALUES (63001, 631, 'Tabela', 'UN', 0);");
    // The text has to fit in 1599 characters plus the terminator; snprintf would cut a longer one
    // and leave incomplete SQL, so enlarge the buffer when adding columns. The three %d all take
    // kItens, which gives every order item its own product and price.
    char sql[1600];
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha,"
                  " peso_liquido, codigo_unidade_medida, quantidade_embalagem)"
                  " SELECT 630000 + g, (630000 + g)::text, 'PRODUTO ' || g, 63001, 63001, 2, 'KG', 1 FROM generate_series(1, %d) g;"
                  "INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo)"
                  " SELECT 63001, 630000 + g, 10, 9 FROM generate_series(1, %d) g;"
                  "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
                  " sequencial_tabela_preco, data_emissao, situacao, fechado, pedido_cliente, codigo_modalidade_frete,"
                  " id_especie_cobranca) VALUES (63001, 63001, 63001, 63001, 63002, 63001, date_trunc('day', LOCALTIMESTAMP(0)),"
                  " 'A', 0, 'S/N', 1, 63001);"
                  "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
                  " quantidade, quantidade_original, valor_unitario, expedido, modo_embarque)"
                  " SELECT 630000 + g, 63001, 630000 + g, 'U', 5, 5, 10, 0, 'L' FROM generate_series(1, %d) g;",
                  kItens, kItens, kItens);
    Exec(c, sql);
    // These are the three tables that grow with kItens; fresh statistics let the planner see their
    // real size.
    Exec(c, "ANALYZE kaldo_ven.item_pedido; ANALYZE kaldo_ven.produto; ANALYZE kaldo_ven.item_preco");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    // Opened after the rows are in place. The library works on this connection, while raw only
    // seeds.
    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_itens_pedido", falhou);

    auto* lista = kaldo::test::AbreListaPedido(63001, 63001);
    auto* f = kaldo::test::AbreDetalhePedido(lista);

    std::vector<double> tempos;
    long long viagens = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // Positioned again in each round, because saving reopens the items. From the first row,
        // moving by 100 lands on the 101st of 200.
        f->Q_Item_Pedido->First();
        f->Q_Item_Pedido->MoveBy(kItens / 2);
        // The items start at 5, so the rounds type 6, 7 and so on up to 12. The value always
        // differs from the one saved before, which gives every round a real change to write.
        const QString quantidade = QString::number(6 + i);
        ui.ExpectModal<TF_DigitacaoPedidoDetalheProduto>([&](TF_DigitacaoPedidoDetalheProduto& e) {
            ui.robot.TypeOver(e.DBEdit2, quantidade);
            ui.robot.Click(e.B_Grava);
            // Still mrNone after the save button means that the editor did not close. The edit is
            // then cancelled and the editor left, so that the modal call can end and the click on
            // B_Altera return; cancelling comes first so that no change is pending on the way out.
            if (e.ModalResult() == mrNone) {
                falhou = true;
                e.MainTable->Cancel();
                ui.robot.Click(e.B_Sair);
            }
        });
        const long long a = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        ui.robot.Click(f->B_Altera);
        tempos.push_back(Ms(t0, Clock::now()));
        // Holds the last round's count only, whereas the times of all rounds are kept.
        viagens = DatabaseRoundTrips() - a;
    }
    // The count is taken from the items as reopened by the last save, so a row lost or doubled on
    // the way fails the run as well.
    if (falhou || f->Q_Item_Pedido->RecordCount() != kItens) {
        std::fprintf(stderr, "bench_itens_pedido: the save failed (%d items)\n", f->Q_Item_Pedido->RecordCount());
        return 1;
    }
    std::printf("order of %d items, one item changed and saved, %d rounds\n", kItens, kRounds);
    std::printf("  Altera Itens Pedido + Grava: median %.1f ms, %lld round trips\n", bench::Median(tempos), viagens);
    // The detail was opened on the list, so it goes first. Both forms are freed while the
    // connection is still open.
    f->Free();
    lista->Free();
    // Detaches the library from the connection before PQfinish closes it, so that the database
    // object is not left holding a freed handle.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
