// Q_Titulo_Receber of the titles form over 10,000 titles of one company (all
// flags "S", no key: every title), and the title editor's show on one of
// them (from "&Altera" to the moment it is shown): median wall time and
// database round trips. Runs headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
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

// Used both for the number of rows seeded and for the least number the query must return for the
// run to count.
constexpr int kTitulos = 10000;
constexpr int kRounds = 5;

// Seeds one company, 61001, with the user rights, currency, kind, client and bank that its titles
// refer to, then the titles. The user rows are written for upper(session_user), the login of the
// connection passed in.
void Linhas(PGconn* c) {
    // The configuration is emptied first so that a single row remains. ON CONFLICT DO NOTHING
    // keeps rows the cloned database may already hold.
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (moeda_nacional, conta_corrente_titulo_receber) VALUES (1, 1);"
            "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_receber, alterar_titulo)"
            " VALUES (upper(session_user), 1, '1') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 61001);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (61001, 'Bancada', 1);"
            "INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_especie_cobranca) VALUES (61001, 1);"
            "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (61001, 'DM', 'Duplicata');"
            "INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (61001, 'Receitas', 'R');"
            "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (61001, 'Vendas', 61001);"
            "INSERT INTO kaldo_ven.entidade (id_entidade, nome, ativa) VALUES (61001, 'Cliente', 1);"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (61001, 61001, 'Cliente da bancada');"
            "INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (61341, 'Banco') ON CONFLICT DO NOTHING;");
    char sql[900];
    // The %% become single % signs, the SQL remainder. Title g = 150 gets number 610150, value
    // 100, issue 2026-05-31, due date 2026-07-01 and, as 150 divides by 3, a settlement on
    // 2026-06-01; g = 151 has value 101 and none. snprintf cuts a text longer than the buffer, so
    // a longer statement needs a larger sql.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,"
                  " codigo_empresa_local, sequencial_especie_titulo, codigo_empenho, codigo_cliente, origem, manual, valor,"
                  " codigo_indice, codigo_banco, data_emissao, data_vencimento, data_baixa)"
                  " SELECT 610000 + g, g::text, 61001, 61001, 61001, 61001, 61001, 'D', 1, 100 + g %% 50, 1, 61341,"
                  " timestamp '2026-01-01' + (g %% 300) * interval '1 day', timestamp '2026-02-01' + (g %% 300) * interval '1 day',"
                  " CASE WHEN g %% 3 = 0 THEN timestamp '2026-06-01' END FROM generate_series(1, %d) g",
                  kTitulos);
    Exec(c, sql);
    // Gives the planner statistics on the rows just loaded, so the timings don't depend on when
    // autovacuum gets to them.
    Exec(c, "ANALYZE kaldo_fin.titulo_receber");
}

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin when constructed. The final 0
    // keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(61001)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    // Registered before the form is created. Nothing else in main sets falhou, which stops the
    // rounds and makes the exit code 1.
    bench::AnotaFalhas(ui, "bench_titulo_receber", falhou);

    TF_Titulo_Receber_Novo* f = CreateForm<TF_Titulo_Receber_Novo>(Application);
    TQuery* q = f->Q_Titulo_Receber;
    std::vector<double> abrir, mostrar;
    long long viagensAbrir = 0, viagensMostrar = 0;
    int linhas = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // Closed outside the timing, so that each round measures a full open.
        q->Close();
        const long long a = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        q->Open();
        // Going to the last row brings in the whole result, which is then part of the time and
        // makes the record count below complete.
        q->Last();
        abrir.push_back(Ms(t0, Clock::now()));
        viagensAbrir = DatabaseRoundTrips() - a;
        linhas = q->RecordCount();
        q->First();
        long long antes = 0;
        Clock::time_point t1;
        // The handler is registered first because the dialog runs inside B_AlteraClick. It
        // captures t1 and antes by reference, so it sees the values set just before the click and
        // not those at registration.
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            mostrar.push_back(Ms(t1, Clock::now()));
            viagensMostrar = DatabaseRoundTrips() - antes;
            // Drops the edit that "&Altera" began, so the title stays the same for the next round.
            // The click on B_Sair then ends the dialog and lets B_AlteraClick return.
            q->Cancel();
            ui.robot.Click(d.B_Sair);
        });
        antes = DatabaseRoundTrips();
        t1 = Clock::now();
        f->B_AlteraClick(nullptr);
    }
    if (falhou || linhas < kTitulos) {
        std::fprintf(stderr, "bench_titulo_receber: %d titles read\n", linhas);
        return 1;
    }
    std::printf("titles form over %d titles, %d rounds\n", linhas, kRounds);
    std::printf("  open Q_Titulo_Receber (all rows fetched): median %.1f ms, %lld round trips\n", bench::Median(abrir), viagensAbrir);
    std::printf("  editor show:                               median %.1f ms, %lld round trips\n", bench::Median(mostrar), viagensMostrar);
    // The order matters: the form goes while its connection is alive, Database1 lets go of conn,
    // and then conn is finished.
    f->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
