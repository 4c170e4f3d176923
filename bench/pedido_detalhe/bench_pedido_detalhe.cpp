// Opening the order detail (the list hidden and filtered to one order, the
// detail shown in edit over its row, as the invoicing screen does) for an
// order of 200 items: median wall time and database round trips of the
// opening, list included. Runs headless.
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

// This is both the number of items seeded for the order and the lowest count accepted at the end,
// so a detail that loads only part of them fails the run.
constexpr int kItens = 200;
constexpr int kRounds = 5;

// Seeds one order, 7700001, with everything it points to under key 77001, parents before the rows
// that refer to them. The employee row of the session user may already exist, so it is upserted;
// the other rows are plain inserts and expect a database without these keys. The issue date is the
// server's midnight, which is what lets the equality filter on DATA in main find the order.
void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo_rh.funcionario (username, visualizar_pedidos, visualiza_pedidos_usuario)"
            " VALUES (upper(session_user), 1, 0) ON CONFLICT (username) DO UPDATE SET visualizar_pedidos = 1,"
            " visualiza_pedidos_usuario = 0;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (77001, 'Bancada');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido) VALUES (77001, 'R');"
            "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (77001, 77001, 'Cliente');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (77001, 77001, 'Cliente');"
            "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, descricao, variacao_unidade_vendida)"
            " VALUES (77001, 'Tabela', 0);"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, peso_liquido) VALUES (77001, 'Produto', 2);"
            "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (77001, 'Boleto');"
            "INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (77001, 77001);"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            " sequencial_tabela_preco, id_especie_cobranca, data_emissao, situacao, fechado) VALUES (7700001, 1, 77001,"
            " 77001, 77001, 77001, date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0);");
    char sql[600];
    // The item keys run from 77000001 (g = 1) to 77000200 (g = 200), all on order 7700001.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                  " tipo_unidade_medida, quantidade, valor_unitario) SELECT 77000000 + g, 7700001, 77001, 'U', 10, 5"
                  " FROM generate_series(1, %d) g",
                  kItens);
    Exec(c, sql);
    // Gives the planner statistics that count the rows just inserted, before anything is timed.
    Exec(c, "ANALYZE kaldo_ven.pedido; ANALYZE kaldo_ven.item_pedido");
}

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. Qt reads the variable
    // when the application object is built, so this has to come first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    // Nothing else in main sets falhou: the loop condition and the final check learn of a reported
    // failure through this hook.
    bench::AnotaFalhas(ui, "bench_pedido_detalhe", falhou);

    std::vector<double> tempos;
    long long viagens = 0;
    int itens = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // The counter and the clock start before either form exists, so creating both of them is
        // part of the measured opening.
        const long long a = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        auto* lista = CreateForm<TF_DigitacaoPedido>(Application);
        F_DigitacaoPedido = lista;
        lista->origem = QStringLiteral("CA");
        TQuery* m = lista->MainTable;
        m->Close();
        // Each round makes a new list, so its query text still holds both marks. The text is
        // replaced while the query is closed and before the values are set, because the name
        // SEQUENCIAL_PEDIDO arrives with the second replacement.
        SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
        SubstituiNoSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
        for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
            m->ParamByName(QString::fromLatin1(p)).SetAsInteger(0);
        m->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(77001);
        m->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(7700001);
        // A TDateTime counts days and keeps the time in its fraction, so floor turns 45000.75 into
        // 45000, midnight of the same day. With the time left in, the filter would not equal the
        // seeded date.
        const TDateTime hoje = std::floor(DataHoraServidor());
        m->ParamByName(QStringLiteral("DATA")).SetAsDateTime(hoje);
        m->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(hoje);
        m->Open();
        auto* d = CreateForm<TF_DigitacaoPedidoDetalhe>(Application);
        F_DigitacaoPedidoDetalhe = d;
        // The detail works on the list's own query, not on a copy. The query is put in edit on the
        // order's row before the form is shown.
        d->MainTable = m;
        m->Edit();
        d->Show();
        tempos.push_back(Ms(t0, Clock::now()));
        // Overwritten in each round, so the figure printed is that of the last one, while the time
        // is a median over the rounds.
        viagens = DatabaseRoundTrips() - a;
        itens = d->Q_Item_Pedido->RecordCount();
        // The detail goes first because its MainTable belongs to the list. Both are freed outside
        // the timed span.
        d->Free();
        lista->Free();
    }
    if (falhou || itens < kItens) {
        std::fprintf(stderr, "bench_pedido_detalhe: %d items read\n", itens);
        return 1;
    }
    std::printf("order detail of one order with %d items, %d rounds\n", itens, kRounds);
    std::printf("  opening (list, detail, show): median %.1f ms, %lld round trips\n", bench::Median(tempos), viagens);
    // The library lets go of the connection before PQfinish frees it.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
