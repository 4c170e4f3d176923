// The instalment run of a payable title split over 10 distribution lines:
// 24 instalments, each a title copy and a copy of its lines, each committed;
// median wall time and database round trips of the run. Runs headless with
// the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/db.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;
using bench::Exec;

namespace {

// Typed into the dialog as the number of instalments to create. They come on top of the source
// title, hence the + 1 in the expected count.
constexpr int kParcelas = 24;
// Can't be raised alone: Linhas creates ten empenho codes, 61491 to 61500, and Fonte splits 2400
// into lines of 240, which add up only with ten of them.
constexpr int kLinhas = 10;
constexpr int kRounds = 5;

// Rows shared by all rounds: the company, its currency with a rate, the title kind, the supplier
// and the user's permissions. The titles are left to Fonte, because each round needs its own.
void Linhas(PGconn* c) {
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (moeda_nacional, aprovacao_pagamento) VALUES (1, 0);"
            "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_pagar) VALUES (upper(session_user), 1)"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 61491);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (61491, 'Bancada', 1);"
            "INSERT INTO kaldo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (61491, 1);"
            "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (1, '2000-01-01', 1);"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (61491, 'DUP', 'Duplicata');"
            "INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (61491, upper(session_user));"
            "INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao) VALUES"
            " (61491, 'Fornecedor da bancada', 'Bancada', 'A');"
            "INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (61491, 'Despesas', 'D');"
            "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho)"
            " SELECT 61490 + g, 'Empenho ' || g, 61491 FROM generate_series(1, 10) g");
}

// Title 6149000 + round, numbered "B<round>-1", of 2.400,00 over 10 lines.
void Fonte(PGconn* c, int rodada) {
    char sql[1400];
    // The arguments fill the key, the number, the key again and the line count. Round 2 stores
    // title 6149002 as "B2-1" with ten lines of 240, together its value of 2400.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,"
                  " sequencial_especie_titulo, codigo_fornecedor, origem, valor, codigo_indice, data_emissao,"
                  " data_vencimento_original, data_vencimento, valor_pago, situacao_aprovacao, usuario_criacao)"
                  " VALUES (%d, 'B%d-1', 61491, 61491, 61491, 61491, 'D', 2400, 1, CURRENT_DATE, CURRENT_DATE + 30, CURRENT_DATE + 30,"
                  " 0, 'N', upper(session_user));"
                  "INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, valor)"
                  " SELECT %d, 61490 + g, 240 FROM generate_series(1, %d) g",
                  6149000 + rodada, rodada, 6149000 + rodada, kLinhas);
    Exec(c, sql);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    // Chooses the seeded company on the library's connection; raw, which only writes and counts
    // rows, doesn't get this setting.
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(61491)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_parcelas_pagar", falhou);

    TF_Titulo_Pagar* f = CreateForm<TF_Titulo_Pagar>(Application);
    bench::Medida gerar;
    // There is no warm-up here: all five rounds go into the median.
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // The title is written through raw before the query opens on the other connection, so it
        // is there to be read.
        Fonte(raw, i);
        TQuery* q = f->Q_TituloPagar;
        // The query is closed before its parameters change and opened again afterwards, so that it
        // runs with the new key. "Chave" picks this round's title, for example 6149003 when i is
        // 3.
        q->Close();
        q->ParamByName(QStringLiteral("empresa")).SetAsFloat(0);
        q->ParamByName(QStringLiteral("Chave")).SetAsFloat(6149000 + i);
        for (const char* p : {"aberto", "liquidado", "vencido"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        q->Open();
        // Registered before b_parcelaClick, which opens the dialog. The confirmation and the final
        // message are in turn registered before B_OKClick, which brings them up.
        ui.ExpectModal<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar& g) {
            g.Edit1->SetText(QString::number(kParcelas));
            ui.ExpectConfirm(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
            ui.ExpectMessage(mtInformation, QStringLiteral("Parcelas geradas com sucesso !"));
            g.B_OKClick(nullptr);
            // Ends the modal dialog, so that b_parcelaClick can return and the measurement stops.
            g.Close();
        });
        // Only the click is measured; creating the source title and opening the query stay
        // outside.
        bench::Mede(gerar, [&] { F_Titulo_Pagar_Detalhe->b_parcelaClick(nullptr); });
    }
    char conta[300];
    std::snprintf(conta, sizeof conta,
                  "SELECT count(*) FROM kaldo_fin.custo_titulo_pagar c JOIN kaldo_fin.titulo_pagar t"
                  " ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar WHERE t.codigo_empresa = 61491");
    PGresult* r = PQexec(raw, conta);
    // A failed query gives -1, which can never equal the expected count. The value is converted
    // before PQclear, which frees the text it is read from.
    const int linhas = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    // Each round: the source's lines plus a copy for every new instalment.
    const int esperadas = kRounds * kLinhas * (kParcelas + 1);
    if (falhou || linhas != esperadas) {
        std::fprintf(stderr, "bench_parcelas_pagar: %d distribution lines, %d expected\n", linhas, esperadas);
        return 1;
    }
    std::printf("payable title instalments: %d instalments of a title with %d distribution lines, %d rounds\n", kParcelas, kLinhas,
                kRounds);
    std::printf("  run: median %.1f ms, %lld round trips\n", gerar.Mediana(), gerar.viagens);
    // The form and its queries go before the connection they use, and the library drops the handle
    // before it is closed.
    f->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
