// The cut list over an order detail (as the invoicing screen opens it): 200
// pending cuts of the client, all marked and recovered into the order, half
// onto items of the order and half as new items. Median wall time and round
// trips of the recovery click, the list's reopening included. Runs headless.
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
#include "orders/cuts/U_DigitacaoPedidoListaCortesProdutos.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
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

// Measures one click that recovers cut items from one order into another. Two connections work on
// the same database: raw seeds and resets the rows, while the screens run on the one from
// LigaBiblioteca. Each round resets the items, opens the order list, the detail and the cut list
// on top of each other, marks everything, times the click and checks that no cut is left pending.
// There is no warm-up round, so the first click counts towards the median.
constexpr int kCortes = 200;
constexpr int kRounds = 3;

// Creates what stays the same across rounds: the user's permissions, company, client, 200
// products, their stock and two orders, 8300001 to receive the cuts and 8300002 to supply them.
// The 2000 lots spread evenly by g % 200, so each product gets ten lots of weight 2, or 20 in
// total; g = 200 falls on product 8300001 and g = 199 on 8300200. Both orders carry the server's
// current day at midnight, which the date filter in main relies on.
void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo_rh.funcionario (username, visualizar_pedidos, visualiza_pedidos_usuario)"
            " VALUES (upper(session_user), 1, 0) ON CONFLICT (username) DO UPDATE SET visualizar_pedidos = 1,"
            " visualiza_pedidos_usuario = 0;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (83001, 'Bancada');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido) VALUES (83001, 'R');"
            "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (83001, 83001, 'Cliente');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (83001, 83001, 'Cliente');"
            "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (83001, 'Boleto');"
            "INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (83001, 83001);"
            "INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (83001, 83001);"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material,"
            " codigo_unidade_medida, peso_liquido) SELECT 8300000 + g, (8300000 + g)::text, 'Produto ' || g, 830,"
            " 'CX', 2 FROM generate_series(1, 200) g;"
            "INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado,"
            " data_producao) SELECT 83000000 + g, 8300000 + (g % 200) + 1, 2, 83001, LOCALTIMESTAMP(0) - interval '1 day'"
            " FROM generate_series(1, 2000) g;"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            " id_especie_cobranca, data_emissao, situacao, fechado, valor_total) VALUES (8300001, 1, 83001, 83001, 83001,"
            " date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, 0), (8300002, 2, 83001, 83001, 83001,"
            " date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, 0);");
    // Gives the planner statistics for the freshly filled tables, so the plans do not depend on
    // when autovacuum gets to them.
    Exec(c, "ANALYZE kaldo_ven.produto; ANALYZE kaldo_pcp.lote_entrada");
}

// The order's items (the first 100 products) and the 200 cuts of the other order.
void Cortes(PGconn* c) {
    // Puts both orders back to their starting state, since a recovery changes them and the fixed
    // item keys would collide on a second insert. Products 1 to 100 exist in both orders and so
    // land on existing items; 101 to 200 exist only among the cuts and become new ones. Each cut
    // has quantity 0 with 3 original and 3 cut.
    Exec(c, "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido IN (8300001, 8300002);"
            "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
            " tipo_unidade_medida, quantidade, valor_unitario) SELECT 83000000 + g, 8300001, 8300000 + g, 'U', 1, 5"
            " FROM generate_series(1, 100) g;"
            "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
            " tipo_unidade_medida, quantidade, quantidade_original, quantidade_corte, peso_medio_estoque, valor_unitario,"
            " modo_embarque, data_corte, usuario_corte, justificativa_corte) SELECT 83100000 + g, 8300002, 8300000 + g,"
            " 'U', 0, 3, 3, 2, 5, 'L', LOCALTIMESTAMP(0), 'BANCADA', 'Falta' FROM generate_series(1, 200) g;"
            "ANALYZE kaldo_ven.item_pedido");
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
    bench::AnotaFalhas(ui, "bench_cortes_pedido", falhou);

    std::vector<double> tempos;
    long long viagens = 0;
    int marcados = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // Runs on the other connection and outside any transaction, so the rows are committed
        // before the screens query them.
        Cortes(raw);
        auto* lista = CreateForm<TF_DigitacaoPedido>(Application);
        F_DigitacaoPedido = lista;
        lista->origem = QStringLiteral("CA");
        TQuery* m = lista->MainTable;
        // The query is closed while its text changes. The inserted filters name :DATA and
        // :SEQUENCIAL_PEDIDO, so the parameters are filled after the replacement.
        m->Close();
        SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
        SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
        for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
            m->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
        m->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(83001);
        m->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(8300001);
        // Dropping the fraction leaves midnight, as 46000.73 becomes 46000, to equal the truncated
        // date_trunc value in DATA_EMISSAO. The day comes from the server because the seed rows
        // used its clock too.
        const TDateTime hoje = std::floor(DataHoraServidor());
        m->ParamByName(QStringLiteral("DATA")).SetAsDateTime(hoje);
        m->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(hoje);
        m->Open();
        auto* d = CreateForm<TF_DigitacaoPedidoDetalhe>(Application);
        F_DigitacaoPedidoDetalhe = d;
        // The detail screen works on the list's own query instead of one of its own, which is why
        // the list must outlive it.
        d->MainTable = m;
        m->Edit();
        d->Show();
        auto* cortes = CreateForm<TF_DigitacaoPedidoListaCortesProdutos>(Application);
        cortes->Show();
        // Counted before the click, because recovering empties the list.
        marcados = cortes->Q_Pendentes->RecordCount();
        ui.robot.Click(cortes->btnSelecionarTodos);
        // Read after the select-all click, so marking the rows is in neither the time nor the
        // round trips.
        const long long a = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        ui.robot.Click(cortes->btnRecuperar);
        tempos.push_back(Ms(t0, Clock::now()));
        viagens = DatabaseRoundTrips() - a;
        // A list left closed by the click yields -1, which fails the test below just as leftover
        // cuts do.
        const int restantes = cortes->Q_Pendentes->Active() ? cortes->Q_Pendentes->RecordCount() : -1;
        // Freed in the reverse order of creation: the detail still points at the query owned by
        // the list.
        cortes->Free();
        d->Free();
        lista->Free();
        if (restantes != 0) {
            std::fprintf(stderr, "bench_cortes_pedido: %d cuts still pending\n", restantes);
            return 1;
        }
    }
    // Fewer than 200 listed cuts would make the click cheaper and the figure meaningless. The
    // value is from the last round, or 0 if none ran.
    if (falhou || marcados < kCortes) {
        std::fprintf(stderr, "bench_cortes_pedido: %d cuts listed\n", marcados);
        return 1;
    }
    std::printf("recovering %d marked cuts (100 onto items, 100 new items), %d rounds\n", marcados, kRounds);
    // The time is the median of all rounds, the round trips those of the last.
    std::printf("  recovery click: median %.1f ms, %lld round trips\n", bench::Median(tempos), viagens);
    // The library lets go of the connection before it is closed; raw was never handed to it and is
    // just finished.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
