// The instalment generator on one title (120 instalments, one committed insert
// each) and the title editor's show followed by a visit of every visible tab,
// on a title with settlements, instructions, comments and a conversion: median
// wall time and database round trips. Runs headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ui.h"
#include "receivables/U_GerarParcelasContasReceber.h"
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

constexpr int kParcelas = 120;
constexpr int kRounds = 3;
// A double because it is passed to SetAsFloat. The seed and the clean-up statement spell out the
// same 690001, so they change together.
constexpr double kTitulo = 690001;

// Seeds company 69001 and the one title that is measured, with enough rows behind it for the
// editor's tabs to have something to load.
void Linhas(PGconn* c) {
    // The settlements come in three tables: 20 of 10, 10 of 5 and 10 of 4, or 290 in all against
    // the title's 1200. The 20 instructions are an hour apart and the 20 comments a day apart, so
    // each has its own time. The conversion names the title as both origin and destination, which
    // spares a second title that the count of instalments would have to leave out. The closing
    // ANALYZE covers the whole database, as many small tables were filled.
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (moeda_nacional, moeda_estrangeira1, plano_contas_unificado, utiliza_empresa_local,"
            " utiliza_academico, conta_corrente_titulo_receber, aprovacao_pagamento) VALUES (1, 2, 0, 0, 0, 0, 0);"
            "INSERT INTO kaldo_rh.funcionario (username, visualizar_titulo_receber, alterar_titulo, permite_excluir_instrucoes)"
            " VALUES (upper(session_user), 1, '1', 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 69001);"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (69001, 'Bancada', 1);"
            "INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_especie_cobranca, obrigatorio_objeto_custo,"
            " obrig_aprov_receber_manuais, separador_sufixo_parcela) VALUES (69001, 1, 0, 0, '-');"
            "INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$')"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (69001, 'DM', 'Duplicata');"
            "INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (69001, 'Receitas', 'R');"
            "INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (6901, 'Vendas', 69001);"
            "INSERT INTO kaldo_ven.entidade (id_entidade, nome, ativa) VALUES (69001, 'Cliente', 1);"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (69001, 69001, 'Cliente da bancada');"
            "INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,"
            " complemento, visivel_titulo_receber, necessita_aprovacao, atualiza_titulo) VALUES (3, 'Mensagem', 'N', 'C', 1, 1, 0, 0);"
            // The benchmarked title: value 1.200, with three settlement kinds, instructions, comments and a conversion.
            "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,"
            " sequencial_especie_titulo, codigo_empenho, codigo_cliente, valor, origem, manual, data_emissao,"
            " data_vencimento_original, data_vencimento, codigo_indice, data_criacao, usuario_criacao) VALUES"
            " (690001, '12345-1', 69001, 69001, 69001, 6901, 69001, 1200, 'D', 1, '2025-01-02', '2025-01-10', '2025-01-10', 1,"
            " '2025-01-02 09:30:00', 'MARIA');"
            "INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, data, valor_bruto,"
            " valor_liquido, moeda_recebimento) SELECT 690000 + g, 690001, timestamp '2025-01-05' + g * interval '1 day', 10, 10, 1"
            " FROM generate_series(1, 20) g;"
            "INSERT INTO kaldo_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, data,"
            " valor_bruto, valor_liquido, moeda_recebimento) SELECT 690000 + g, 690001, '2025-02-01', 5, 5, 1 FROM generate_series(1, 10) g;"
            "INSERT INTO kaldo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, valor_bruto,"
            " valor_liquido) SELECT 690000 + g, 690001, '2025-03-01', 4, 4 FROM generate_series(1, 10) g;"
            "INSERT INTO kaldo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
            " codigo_instrucao_cobranca, complemento, data, data_criacao) SELECT 690000 + g, 690001, 3, 'Texto ' || g,"
            " timestamp '2025-01-03' + g * interval '1 hour', timestamp '2025-01-03' + g * interval '1 hour'"
            " FROM generate_series(1, 20) g;"
            "INSERT INTO kaldo_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber,"
            " data_ocorrencia, comentario, usuario) SELECT 690000 + g, 690001, timestamp '2025-01-04' + g * interval '1 day',"
            " 'Contato ' || g, 'MARIA' FROM generate_series(1, 20) g;"
            "INSERT INTO kaldo_fin.conversao_titulo_receber (sequencial_conversao) VALUES (690001);"
            "INSERT INTO kaldo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao,"
            " sequencial_titulo_origem, sequencial_titulo_destino) VALUES (690001, 690001, 690001, 690001);"
            "ANALYZE");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();
    Exec(conn, "select kaldo_pkg_kaldo.set_empresa(69001)");

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_titulo_receber_abas", falhou);

    TF_Titulo_Receber_Novo* f = CreateForm<TF_Titulo_Receber_Novo>(Application);
    TQuery* q = f->Q_Titulo_Receber;
    // Opens the query on the single title: the key is kTitulo and the three state flags are "S",
    // so its state doesn't shut it out. The parameters are set while the query is closed and take
    // effect at Open.
    auto abre = [&] {
        q->Close();
        q->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(kTitulo);
        q->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(0);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        q->Open();
    };

    std::vector<double> mostrar, abas, parcelas;
    long long viagensMostrar = 0, viagensAbas = 0, viagensParcelas = 0;
    int visitadas = 0, criadas = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // Reads the title anew, outside the timing, after the previous round's instalments were
        // deleted.
        abre();
        long long antes = 0;
        Clock::time_point t0;
        // Everything up to the click on B_Sair runs inside B_AlteraClick, while the editor is
        // shown. The show is measured first, before the tabs are touched, from the t0 and antes
        // set just before the click.
        ui.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            mostrar.push_back(Ms(t0, Clock::now()));
            viagensMostrar = DatabaseRoundTrips() - antes;
            const long long a = DatabaseRoundTrips();
            const auto t1 = Clock::now();
            // Reset in each round, so the number printed is the tabs of one visit and not the sum
            // of three.
            visitadas = 0;
            for (int p = 0; p < d.PageControl1->PageCount(); ++p) {
                TTabSheet* aba = d.PageControl1->Pages(p);
                // Hidden tabs are passed over and not counted: they can't be reached by a user of
                // the form.
                if (!aba->TabVisible()) continue;
                ui.robot.SelectTab(aba);
                ++visitadas;
            }
            // One time for the whole visit; divide by visitadas for the mean per tab.
            abas.push_back(Ms(t1, Clock::now()));
            viagensAbas = DatabaseRoundTrips() - a;
            // Comes after the tab figures are taken, so the way back is in neither the time nor
            // the round trips.
            ui.robot.SelectTab(d.tsDocumento);

            // The generator: 120 instalments of the title, each committed alone.
            ui.ExpectModal<TF_GerarParcelasContasReceber>([&](TF_GerarParcelasContasReceber& g) {
                ui.robot.TypeOver(g.Edit1, QString::number(kParcelas));
                // Both messages come up during the click on B_OK, so they are announced before it:
                // first the question, answered with yes, then the notice of success. Handling them
                // is part of the measured time.
                ui.ExpectMessage(mtInformation, QStringLiteral("Confirma a criação das parcelas?")).Answer(mrYes);
                ui.ExpectMessage(mtWarning, QStringLiteral("Parcelas geradas com sucesso !"));
                const long long b = DatabaseRoundTrips();
                const auto t2 = Clock::now();
                ui.robot.Click(g.B_OK);
                // The click returns when the generator is done, so this is the time of all 120
                // instalments together. An example: 600 ms would be 5 ms for each.
                parcelas.push_back(Ms(t2, Clock::now()));
                viagensParcelas = DatabaseRoundTrips() - b;
                // Ends the generator's dialog, which returns control to the editor's handler after
                // its click on b_parcela.
                ui.robot.Click(g.B_Sair);
            });
            // Enabled by hand, whatever state the editor left it in, so the generator can be
            // opened in each round.
            d.b_parcela->SetEnabled(true);
            ui.robot.Click(d.b_parcela);
            // The generator may have left the query in browse state or still editing; Cancel is
            // called just in the second case, so no half-made change is kept.
            if (q->State() != dsBrowse) q->Cancel();
            // B_Sair runs with this at 0, whatever value the generation left in it.
            d.gerou_parcela = 0;
            ui.robot.Click(d.B_Sair);
        });
        // Set after the handler is registered and right before the click, so that preparing the
        // script isn't measured.
        antes = DatabaseRoundTrips();
        t0 = Clock::now();
        f->B_AlteraClick(nullptr);
        // Counted on raw, a separate session, which sees an instalment once it is committed. The
        // title itself is left out of the count.
        PGresult* r = PQexec(raw, "SELECT count(1) FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 69001"
                                  " AND sequencial_titulo_receber <> 690001");
        // A failed query gives -1, which can't equal kParcelas, so the run ends with an error
        // instead of printing times.
        criadas = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
        PQclear(r);
        // Removes the instalments and keeps the title. Without this the second round would count
        // 240 and the editor would work on a larger table each time.
        Exec(raw, "DELETE FROM kaldo_fin.titulo_receber WHERE codigo_empresa = 69001 AND sequencial_titulo_receber <> 690001");
    }
    // The times are printed if no failure was noted and the last count is exactly 120; fewer or
    // more instalments both end the run with exit code 1.
    if (falhou || criadas != kParcelas) {
        std::fprintf(stderr, "bench_titulo_receber_abas: %d instalments created\n", criadas);
        return 1;
    }
    std::printf("title editor with settlements, instructions, comments and a conversion, %d rounds\n", kRounds);
    std::printf("  editor show:                      median %.1f ms, %lld round trips\n", bench::Median(mostrar), viagensMostrar);
    std::printf("  visit of all %2d visible tabs:     median %.1f ms, %lld round trips\n", visitadas, bench::Median(abas), viagensAbas);
    std::printf("  %d instalments (\"&OK\"):          median %.1f ms, %lld round trips\n", kParcelas, bench::Median(parcelas),
                viagensParcelas);
    // The form is freed before Database1 gives up the connection, and conn is finished last, when
    // nothing here uses it any more.
    f->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
