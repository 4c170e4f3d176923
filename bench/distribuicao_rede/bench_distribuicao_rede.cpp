// The chain-store distribution of an order of 200 items among the 50 stores
// of a chain: the order detail opened on the hidden order list as the
// invoicing screen opens it, then (1) the "Distribuição Rede" tab rebuilt
// (missing rows, the store columns copied, the grid's query of 200 rows of
// fifty stores and its captions), (2) one quantity typed and posted, and
// (3) the store dialog confirmed after swapping one store (the writes in one
// transaction, then the rebuild): median wall time and database round trips
// of each. Runs headless with the scripted UI.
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
#include "orders/detail/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/cxGridRobot.h"
#include "platform/ui/ui.h"
#include "tests/support/PedidoAberto.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <string>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// Builds one order with its chain, opens it through the same list and detail forms the user has,
// and times three actions on the distribution tab. Linhas loads the data over a raw connection,
// while the forms work over the library's own. Each round runs the three steps in a fixed order on
// the same open form, so a step starts from what the one before left behind. Mede collects the
// times and round trips, and the final check compares the grid with the expected rows and store
// columns before anything is reported.
constexpr int kItens = 200;
// The swap in main names stores 64050 and 64051, the last one in the distribution and the first
// one outside it, so those numbers depend on this count.
constexpr int kLojas = 50;
constexpr int kRounds = 7;

// Loads 51 stores but distributes to 50, which leaves store 64051 free for the swap. All of them
// share one entity and one cgc_matriz.
void Linhas(PGconn* c) {
    // The configuration row is added only to an empty table, and an employee already stored for
    // the session user is kept.
    Exec(c, "INSERT INTO kaldo.config_kaldo (utiliza_tabela_preco) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM kaldo.config_kaldo);"
            "INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos) VALUES (upper(session_user), 64001, 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (64001, 'Bancada');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, versao_xml_nfe)"
            " VALUES (64001, 'R', 1, '4.00');"
            "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (64001, 64001, 'Rede'), (64002, 64002, 'Agente');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz, uf)"
            " SELECT 64000 + g, 64001, 'LOJA ' || lpad(g::text, 2, '0'), 'FANTASIA ' || g, lpad((64000000000000 + g)::text, 14, '0'),"
            " '64000000000191', 'SC' FROM generate_series(1, 51) g;"
            "INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social) VALUES (64002, 64002, 'Agente');"
            "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (64001, 'Boleto');"
            "INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)"
            " VALUES (64002, 64001, 0);"
            "INSERT INTO kaldo_mat.material (codigo_material, tipo_material) VALUES (64001, 'P');"
            "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, variacao_unidade_vendida)"
            " VALUES (64001, 641, 'Tabela', 'UN', 0);");
    // Two parallel lists, column names and store codes: n = 1 gives codigo_cliente_1 and 64001, n
    // = 50 gives codigo_cliente_50 and 64050. The leading comma lets them follow the first column
    // of the insert.
    std::string colunas, lojas;
    for (int n = 1; n <= kLojas; ++n) {
        colunas += ", codigo_cliente_" + std::to_string(n);
        lojas += ", " + std::to_string(64000 + n);
    }
    // The lists take 941 and 350 characters, and the whole text has to fit here, because snprintf
    // cuts off what goes beyond the buffer. More stores or statements need a larger one.
    char sql[4000];
    // The arguments follow the placeholders in order: products, items, column list, store list,
    // distribution rows. A literal percent sign in this SQL would have to be doubled.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material,"
                  " peso_liquido, codigo_unidade_medida, quantidade_embalagem)"
                  " SELECT 640000 + g, (640000 + g)::text, 'PRODUTO ' || g, 64001, 2, 'KG', 1 FROM generate_series(1, %d) g;"
                  "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
                  " sequencial_tabela_preco, data_emissao, situacao, fechado, pedido_cliente, codigo_modalidade_frete,"
                  " id_especie_cobranca, distribuicao_rede) VALUES (64001, 64001, 64001, 64001, 64002, 64001,"
                  " date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, 'S/N', 1, 64001, 1);"
                  "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
                  " quantidade, quantidade_original, valor_unitario, expedido, modo_embarque)"
                  " SELECT 640000 + g, 64001, 640000 + g, 'U', 500, 500, 10, 0, 'L' FROM generate_series(1, %d) g;"
                  "INSERT INTO kaldo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido%s)"
                  " SELECT 640000 + g, 640000 + g%s FROM generate_series(1, %d) g;",
                  kItens, kItens, colunas.c_str(), lojas.c_str(), kItens);
    Exec(c, sql);
    // The tables were just filled in bulk; fresh statistics let the planner see their real sizes
    // during the timed queries.
    Exec(c, "ANALYZE kaldo_ven.item_pedido; ANALYZE kaldo_ven.pedido_distribuicao_rede; ANALYZE kaldo_fin.cliente");
}

// Times are kept for every round, to take the median, but viagens holds only the count of the
// latest round.
struct Medida {
    std::vector<double> tempos;
    long long viagens = 0;
};

// The counter is read outside the timed span, and the end time is taken before the vector can
// grow, so neither adds to the measurement.
template <class F>
void Mede(Medida& m, F&& f) {
    const long long a = DatabaseRoundTrips();
    const auto t0 = Clock::now();
    f();
    m.tempos.push_back(Ms(t0, Clock::now()));
    m.viagens = DatabaseRoundTrips() - a;
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads this when QApplication is constructed, so it goes first; the 0 respects a platform
    // set by the caller.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_distribuicao_rede", falhou);

    auto* lista = kaldo::test::AbreListaPedido(64001, 64001);
    auto* f = kaldo::test::AbreDetalhePedido(lista);
    // Selected before the timing, so the first display of the tab is not part of any figure.
    ui.robot.SelectTab(f->tabDistribuicaoRede);

    Medida grade, celula, destinos;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // Calls the rebuild directly, without a click, so the figure covers the rebuild alone.
        Mede(grade, [&] { f->MontaGridDistribuicaoRede(); });
        Mede(celula, [&] {
            // The text goes from 1 to 7 over the rounds, so the cell is given a new value each
            // time; typing the same one again could leave nothing to post.
            const QString texto = QString::number(1 + i);
            if (!vcl::test::EditCell(ui.robot, f->cxGridDistribuicaoRedeDBBTV, kItens / 2, f->cxGridDistribuicaoRedeDBBTVQUANTIDADE[4],
                                     texto)
                     .Ok())
                falhou = true;
            // Leaving the grid is done by hand here, inside the timed step, so that its work
            // counts with the typing.
            f->cxGridDistribuicaoRedeExit(nullptr);
        });
        // Store 64050 out, 64051 in, then back.
        const int sai = i % 2 == 0 ? 64050 : 64051, entra = i % 2 == 0 ? 64051 : 64050;
        // Registered before the click on btnDestinos, because the modal dialog holds that click
        // until it closes and the script has to be waiting. The references to sai and entra stay
        // valid, as the script runs within the same round.
        ui.ExpectModal<TF_DigitacaoPedidoDetalhesRedeLojas>([&](TF_DigitacaoPedidoDetalhesRedeLojas& d) {
            TcxGridViewData* dados = d.cxGridRedesLojasDBTV->ViewData();
            // The same tick gesture clears a selected store and selects a cleared one. The leaving
            // store goes first, so the selection runs 50, 49, 50 and never reaches 51.
            for (int loja : {sai, entra})
                for (int r = 0; r < dados->RowCount(); ++r)
                    if (dados->Rows(r).Values(d.cxGridRedesLojasDBTVCODIGO_CLIENTE->Index()).toInt() == loja &&
                        !vcl::test::TickRow(ui.robot, d.cxGridRedesLojasDBTV, r, d.cxGridRedesLojasDBTVSELECIONADO).Ok())
                        falhou = true;
            if (!ui.robot.Click(d.B_Adicionar).Ok()) falhou = true;
        });
        // The time includes the script's search and ticks in the dialog, as they run while the
        // click is pending.
        Mede(destinos, [&] { ui.robot.Click(f->btnDestinos); });
    }
    // The grid has a fixed set of quantity columns, and the visible ones tell how many stores are
    // shown. A swap removes one store and adds one, so 50 are expected after any number of rounds.
    int visiveis = 0;
    for (TcxGridColumn* c : f->cxGridDistribuicaoRedeDBBTVQUANTIDADE) visiveis += c->Visible() ? 1 : 0;
    if (falhou || f->Q_ItemDistribuicaoRede->RecordCount() != kItens || visiveis != kLojas) {
        std::fprintf(stderr, "bench_distribuicao_rede: the run failed (%d rows, %d store columns)\n",
                     f->Q_ItemDistribuicaoRede->RecordCount(), visiveis);
        return 1;
    }
    std::printf("order of %d items among %d stores, %d rounds\n", kItens, kLojas, kRounds);
    std::printf("  distribution tab rebuilt:        median %.1f ms, %lld round trips\n", bench::Median(grade.tempos), grade.viagens);
    std::printf("  one quantity typed and posted:   median %.1f ms, %lld round trips\n", bench::Median(celula.tempos),
                celula.viagens);
    std::printf("  Destinos, one store swapped:     median %.1f ms, %lld round trips\n", bench::Median(destinos.tempos),
                destinos.viagens);
    // The detail was opened on the list, so it is freed first.
    f->Free();
    lista->Free();
    // The library has to let go of the connection before PQfinish frees it, or Database1 would
    // keep a dangling handle.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
