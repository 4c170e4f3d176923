// The release sheet ("Planilha de Liberação") over 2,000 default products of
// one choice, half of them with a release of the period (the other half
// priced by the table price function), and the save of 100 rows with a
// released price (each row checked, written and committed on its own):
// median wall time and database round trips. Runs headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "orders/price_release/U_LiberacaoPrecoProduto.h"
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

// Feeds the four generate_series of Linhas and is also the least number of rows main accepts from
// the sheet, so fixture and check move together.
constexpr int kProdutos = 2000;
// Must not exceed the rows of the sheet: the save loop stops at Eof, yet the per-row figure is
// still divided by this constant.
constexpr int kGravadas = 100;
constexpr int kRounds = 5;

// Seeds one company, client, agent, price table and payment condition, then the bulk rows. The
// keys tie the fixture to main, which hands the same 62001 and 62002 to the form, so a key changed
// here has to change there too. It runs on the raw connection before the library is connected.
void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 62001);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (62001, 'Bancada', 1);"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, liberar_preco_acordo_qtde_neg) VALUES (62001, 0);"
            "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES"
            " (62001, 62001, 'Cliente', 'CLIENTE', 1), (62002, 62002, 'Agente', 'AGENTE', 1);"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, sequencial_situacao_cliente) VALUES (62001, 62001, 62001);"
            "INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade) VALUES (62002, 62002);"
            "INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (62001, 62002);"
            "INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)"
            " VALUES (62001, '30', '30 DIAS');"
            "INSERT INTO kaldo_fin.condicao_situacao VALUES (62001, 62001, 1);"
            "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco,"
            " variacao_unidade_vendida, cancelado, codigo_empresa) VALUES (62001, 621, 'TABELA', 'CA', 0, 0, 62001);"
            "INSERT INTO kaldo_ven.tabela_preco_condicao VALUES (62001, 62001, 1, 0, 2);"
            "INSERT INTO kaldo_ven.faixa_liberacao_preco VALUES (62001, 0, 50, 'P');"
            "INSERT INTO kaldo_ven.faixa_liberacao_preco_user VALUES (62001, upper(session_user));");
    // snprintf cuts a text that is too long without raising an error, so the buffer has to grow
    // with the SQL. The text is a little under 1,000 characters with the four counts filled in.
    char sql[1200];
    // Product g gets the key 620000 + g and a list price of 10 + g modulo 40: product 620001 costs
    // 11, 620039 costs 49 and 620040 is back at 10. The doubled percent sign is how snprintf
    // writes a single one. The last series steps by 2, so only odd g get a release: 1, 3, up to
    // 1999, which is 1,000 rows.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao)"
                  " SELECT 620000 + g, (620000 + g)::text, 'PRODUTO ' || g FROM generate_series(1, %d) g;"
                  "INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_custo)"
                  " SELECT 62001, 620000 + g, 10 + g %% 40, 5 FROM generate_series(1, %d) g;"
                  "INSERT INTO kaldo_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto)"
                  " SELECT 620000 + g, 620000 + g FROM generate_series(1, %d) g;"
                  "INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_representante,"
                  " codigo_cliente, sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_produto, preco_anterior,"
                  " preco_liberado, data_vencimento, data_vencimento_final, comissao, altera_comissao, venda_liberada)"
                  " SELECT 620000 + g, 62001, 62002, 62001, 62001, 62001, 620000 + g, 10, 9.5, timestamp '2026-12-01',"
                  " timestamp '2026-12-31', 0, 0, 0 FROM generate_series(1, %d, 2) g;",
                  kProdutos, kProdutos, kProdutos, kProdutos);
    Exec(c, sql);
    // Rows just loaded in bulk have no planner statistics yet. Gathering them here keeps the timed
    // plans from resting on default guesses, or on whether autovacuum happened to pass in time.
    Exec(c, "ANALYZE kaldo_ven.liberacao_preco; ANALYZE kaldo_ven.produto; ANALYZE kaldo_ven.item_preco");
}

} // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform already set in the environment. The call has to precede
    // QApplication, which picks its platform plugin while it is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    // The false makes the setting last for the whole session. With true it would end with the
    // statement's own transaction and be gone before the form runs its first query.
    Exec(conn, "select set_config('kaldo.empresa', '62001', false)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    // Nothing in main sets falhou after this; the hook does it through the reference. That is why
    // the loop condition and the final check both read it.
    bench::AnotaFalhas(ui, "bench_liberacao_preco", falhou);

    auto* f = CreateForm<TF_LiberacaoPrecoProduto>(Application);
    F_LiberacaoPrecoProduto = f;
    f->FormShow(nullptr);
    // The period asked for, 10 to 12 December 2026, lies inside the 1 to 31 December of the seeded
    // releases, so the odd products have a release in force. Dates moved outside that month would
    // leave every product to the table price.
    f->AdrockDateTimeEdit1->SetDate(EncodeDate(2026, 12, 10));
    f->AdrockDateTimeEdit2->SetDate(EncodeDate(2026, 12, 12));
    // These four keys are set after FormShow and before the first Open, and must name rows that
    // Linhas inserted.
    f->v_codigo_cliente = 62001;
    f->v_codigo_representante = 62002;
    f->v_sequencial_tabela_preco = 62001;
    f->v_sequencial_condicao_pagamento = 62001;
    TQuery* q = f->Q_Produtos;
    std::vector<double> abrir, gravar;
    long long viagensAbrir = 0, viagensGravar = 0;
    int linhas = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        q->Close();
        const long long a = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        q->Open();
        // Going to the last row makes the timing cover the fetch of the whole sheet and not just
        // its first rows. RecordCount is read after it for the same reason.
        q->Last();
        abrir.push_back(Ms(t0, Clock::now()));
        // Overwritten in each round, so the trips printed are those of the last round, while the
        // times are kept for all rounds and reduced to a median.
        viagensAbrir = DatabaseRoundTrips() - a;
        linhas = q->RecordCount();
        // Returns to the top between the two measurements, so the move counts in neither of them.
        q->First();
        const long long g = DatabaseRoundTrips();
        const auto t1 = Clock::now();
        for (int r = 0; r < kGravadas && !q->Eof(); ++r, q->Next()) {
            q->Edit();
            q->FieldByName(QStringLiteral("PRECO_ANTERIOR"))->SetAsFloat(10);
            // The price depends on the round, 9.00 in the first and 9.04 in the fifth, and never
            // equals the seeded 9.5. A row saved again in a later round therefore carries a real
            // change.
            q->FieldByName(QStringLiteral("PRECO_LIBERADO"))->SetAsFloat(9 + i * 0.01);
            q->Post();
        }
        gravar.push_back(Ms(t1, Clock::now()));
        viagensGravar = DatabaseRoundTrips() - g;
    }
    // Too few rows would give flattering times, so a short sheet or a noted failure ends with exit
    // code 1 and prints no figures.
    if (falhou || linhas < kProdutos) {
        std::fprintf(stderr, "bench_liberacao_preco: %d rows read\n", linhas);
        return 1;
    }
    std::printf("release sheet over %d products, %d rounds\n", linhas, kRounds);
    std::printf("  open Q_Produtos (all rows fetched): median %.1f ms, %lld round trips\n", bench::Median(abrir), viagensAbrir);
    std::printf("  save of %d rows:                    median %.1f ms, %lld round trips (%.1f a row)\n", kGravadas,
                bench::Median(gravar), viagensGravar, static_cast<double>(viagensGravar) / kGravadas);
    f->Free();
    // The form goes first, while its connection still works. The library's database then lets go
    // of the handle before PQfinish closes the connection, so it is not left pointing at a closed
    // one.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
