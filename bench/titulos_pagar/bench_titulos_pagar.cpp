// The payable titles browse over 10,000 titles of one company: the search
// with every state box checked (every title, all rows fetched) and the show
// as the host's menu opens it ("Abertos" only); and the title detail shown
// for change on a title with 30 payments: median wall time and database
// round trips. Runs headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "payables/titles/U_Titulo_Pagar.h"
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

constexpr int kTitulos = 10000;
constexpr int kRounds = 5;

// Seeds company 61481 with its user rights, supplier and 10,000 payable titles, then approvals,
// electronic payment items and the payments of one title.
void Linhas(PGconn* c) {
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (moeda_nacional, aprovacao_pagamento) VALUES (1, 1);"
            "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_pagar) VALUES (upper(session_user), 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 61481);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (61481, 'Bancada', 1);"
            "INSERT INTO kaldo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (61481, 1);"
            "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (1, '2000-01-01', 1);"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (61481, 'DUP', 'Duplicata');"
            "INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (61481, upper(session_user));"
            "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao) VALUES"
            " (61481, 'Fornecedor da bancada', 'Bancada', 'A');");
    char sql[1200];
    // Dates count from the current day, so the split into open, overdue and settled titles is the
    // same whenever the benchmark runs. Title g = 150 has value 100, falls due today and was
    // settled ten days ago for 100; g = 151 has value 101, falls due tomorrow and is unpaid. By
    // this rule 3300 unsettled titles fall due after today.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,"
                  " sequencial_especie_titulo, codigo_fornecedor, origem, valor, codigo_indice, data_emissao,"
                  " data_vencimento_original, data_vencimento, data_baixa, valor_pago, situacao_aprovacao, usuario_criacao)"
                  " SELECT 6148000 + g, g::text, 61481, 61481, 61481, 61481, 'D', 100 + g %% 50, 1,"
                  " CURRENT_DATE - 200 + g %% 300, CURRENT_DATE - 150 + g %% 300, CURRENT_DATE - 150 + g %% 300,"
                  " CASE WHEN g %% 3 = 0 THEN CURRENT_DATE - 10 END, CASE WHEN g %% 3 = 0 THEN 100 + g %% 50 ELSE 0 END,"
                  " 'N', upper(session_user) FROM generate_series(1, %d) g",
                  kTitulos);
    Exec(c, sql);
    // Every seventh title gets an approval (1429 rows, g = 1, 8, up to 9997) and every eleventh an
    // electronic payment item (910 rows, g = 1, 12, up to 10000). The 10000 is written out here,
    // so it has to follow kTitulos when that changes.
    Exec(c, "INSERT INTO kaldo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)"
            " SELECT 6148000 + g, 'V', 'BANCADA', LOCALTIMESTAMP(0) FROM generate_series(1, 10000, 7) g;"
            "INSERT INTO kaldo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar)"
            " SELECT g, 6148000 + g FROM generate_series(1, 10000, 11) g;"
            "ANALYZE kaldo_fin.titulo_pagar; ANALYZE kaldo_fin.titulo_pagar_aprovacao; ANALYZE kaldo_fin.item_pagamento_eletronico");
    // Thirty payments of 1 each, from 39 to 10 days ago, for title 6148001. That is g = 1, which
    // has no settlement date. The detail check further down expects exactly this number.
    Exec(c, "INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data, valor, juros, desconto)"
            " SELECT 6148000 + g, 6148001, CURRENT_DATE - 40 + g, 1, 0, 0 FROM generate_series(1, 30) g;"
            "ANALYZE kaldo_fin.pagamento_titulo");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(61481)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_titulos_pagar", falhou);

    TF_Titulo_Pagar* f = CreateForm<TF_Titulo_Pagar>(Application);
    bench::Medida todos, abrir;
    int linhas = 0, abertos = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // Hidden outside the timing, so that each Show is a real one and not a call on a visible
        // form.
        f->Hide();
        bench::Mede(abrir, [&] {
            f->Show();
            // Moving to the last row makes the fetch of the whole result part of the measured
            // time, here and in the search below.
            f->Q_TituloPagar->Last();
        });
        abertos = f->Q_TituloPagar->RecordCount();
        // The boxes are checked between the two measurements, so the search time holds the click
        // and the fetch alone.
        f->CheckBox1->SetChecked(true);
        f->CheckBox2->SetChecked(true);
        f->CheckBox3->SetChecked(true);
        bench::Mede(todos, [&] {
            f->B_PesquisaClick(nullptr);
            f->Q_TituloPagar->Last();
        });
        linhas = f->Q_TituloPagar->RecordCount();
    }
    // The detail of a title with payments, opened for change from the browse.
    bench::Medida detalhe;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        TQuery* q = f->Q_TituloPagar;
        q->Close();
        // Narrows the browse to the title with the payments; reopening it is left out of the
        // detail's time.
        q->ParamByName(QStringLiteral("Chave")).SetAsFloat(6148001);
        q->Open();
        // Registered before the click that opens the dialog. A count other than 30 sets falhou,
        // which ends the loop and the run with exit code 1. Cancel drops the edit begun by the
        // change button, and Close ends the dialog so that the click can return.
        ui.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
            if (d.Q_Baixa->RecordCount() != 30) falhou = true;
            q->Cancel();
            d.Close();
        });
        // The whole click is measured, so the time includes the handler's check and the closing of
        // the dialog as well as the show.
        bench::Mede(detalhe, [&] { f->B_AlteraClick(nullptr); });
    }
    // With fewer rows than were seeded the times would be those of a smaller search, so none are
    // printed.
    if (falhou || linhas < kTitulos) {
        std::fprintf(stderr, "bench_titulos_pagar: %d titles read\n", linhas);
        return 1;
    }
    std::printf("payable titles browse over %d titles, %d rounds\n", linhas, kRounds);
    std::printf("  show (open titles not yet due, %d rows): median %.1f ms, %lld round trips\n", abertos, abrir.Mediana(),
                abrir.viagens);
    std::printf("  search, every state (all rows fetched):   median %.1f ms, %lld round trips\n", todos.Mediana(), todos.viagens);
    std::printf("  detail of a title with 30 payments, shown for change: median %.1f ms, %lld round trips\n", detalhe.Mediana(),
                detalhe.viagens);
    // The form is freed while its connection still works; Database1 then lets go of conn before
    // PQfinish frees it.
    f->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
