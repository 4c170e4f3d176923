// The outgoing note editor on a note of 500 items (a company of its own,
// one load list, one order): the wall time and the database round trips of
// opening the editor (from the call to the moment it is shown) and of adding
// one item through the item editor (from "&Adiciona" to its return). Runs
// headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "invoiced_notes/U_Faturamento_Nota_Saida.h"
#include "invoiced_notes/U_Faturamento_Nota_Saida_Item.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoicing/screen/U_Faturamento.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "bench/NotasFaturadasBench.h"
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

// Sets both how many items Linhas generates and the fewest the editor must list, so the two can't
// drift apart. The ten products and the keys around 60001 are separate literals.
constexpr int kItens = 500;
constexpr int kRounds = 5;

// Seeds one company with one load list, order and note, all keyed 60001, so a single key leads
// from the item to the note, the client and the tax group. It has to run before the library
// connects and the screen opens, because the screen lists what is stored here.
void Linhas(PGconn* c) {
    // The configuration is deleted first so that the inserted row is the one left to read. The
    // employee row may already exist, so its insert tolerates a conflict and the update after it
    // sets the permission in either case.
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (ativa_log_auditoria, calculo_faturamento, faturamento_manual) VALUES (1, 'METODO_A', 1);"
            "INSERT INTO kaldo_rh.funcionario (username) VALUES (upper(session_user)) ON CONFLICT DO NOTHING;"
            "UPDATE kaldo_rh.funcionario SET alterar_nota_saida = 1 WHERE username = upper(session_user);"
            "INSERT INTO kaldo_fis.pais (codigo_pais, nome) VALUES (55, 'Brasil') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais)"
            " VALUES (60001, 'Bancada', 'OUTR', 55);"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_selo_fiscal) VALUES (60001, 0);"
            "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (60001, 'Venda');"
            "INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('YY', 60) ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (60001, 'Cliente da bancada', 'YY');"
            "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, distribuir) VALUES (60001, 60001, 'F', 'N');"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,"
            " sequencial_categoria_pedido) VALUES (60001, 60001, 60001, 60001, 60001, 60001);"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,"
            " codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao, serie, especie, data_emissao,"
            " data_saida, frete) VALUES (60001, 1, 60001, 60001, 60001, 60001, 60001, 'R', 'G', '1', 'NF',"
            " timestamp '2026-03-05', timestamp '2026-03-05', 0);"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,"
            " sequencial_grupo_icms) SELECT 60000 + g, (60000 + g)::text, concat('Produto ', g), 'UN', 60001"
            " FROM generate_series(1, 10) g;"
            "INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
            " sequencial_categoria_pedido, destino, codigo_natureza_operacao, aliquota, reducao)"
            " VALUES (60001, 60001, 60001, 60, 5102, 12, 0);");
    char sql[600];
    // snprintf turns each %% into the single % that SQL reads as modulo. Item g = 500 gets id
    // 600500, product 60001 + 0 = 60001 and quantity 1 + 3 = 4; g = 9 gets product 60010, the last
    // of the ten created above. A longer statement needs a larger buffer, since snprintf cuts the
    // text at its size.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                  " sequencial_produto, quantidade, peso, valor_unitario, desconto, tipo_unidade_medida,"
                  " codigo_natureza_operacao, aliquota_icms, aliquota_reducao)"
                  " SELECT 600000 + g, 60001, 60001 + g %% 10, 1 + g %% 7, 2, 3.5, 0, 'U', 5102, 12, 0"
                  " FROM generate_series(1, %d) g",
                  kItens);
    Exec(c, sql);
}

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. The call must come
    // before QApplication, which picks its platform plugin when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBibliotecaEmpresa60001();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    // falhou is handed over once and tested before each round, so a failure noted there ends the
    // loop and leads to exit code 1.
    bench::AnotaFalhas(ui, "bench_nota_saida", falhou);

    const auto [f, n] = bench::MostraNotasFaturadasRomaneio60001();

    std::vector<double> abrir, adicionar;
    // Round trips are overwritten each round, so the last round's count is printed, while the
    // times are collected for a median.
    long long viagensAbrir = 0, viagensAdicionar = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        // antes and t0 live outside the handler because it captures them by reference. They get
        // their real values just before AlteraRegistro, and the handler reads them while that call
        // is running.
        long long antes = 0;
        Clock::time_point t0;
        // The expectation must be registered before AlteraRegistro, which opens the editor. The
        // clock is read first in the handler, so nothing done inside the editor counts as opening
        // time.
        ui.ExpectModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& ed) {
            abrir.push_back(Ms(t0, Clock::now()));
            viagensAbrir = DatabaseRoundTrips() - antes;
            // A lower bound, not an equality: every round adds an item to the same note, so later
            // rounds can list more than 500.
            if (ed.Q_Item_Saida->RecordCount() < kItens) {
                std::fprintf(stderr, "bench_nota_saida: %d items listed\n", ed.Q_Item_Saida->RecordCount());
                falhou = true;
            }
            // Registered before the add click because the item editor opens within it. Product
            // 60001 is one that Linhas created; saving through B_Grava lets the click return.
            ui.ExpectModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& it) {
                TDataSet* item = it.MainTable;
                item->FieldByName(QStringLiteral("codigo_produto"))->SetAsString(QStringLiteral("60001"));
                item->FieldByName(QStringLiteral("quantidade"))->SetAsFloat(2);
                item->FieldByName(QStringLiteral("valor_unitario"))->SetAsFloat(4);
                ui.robot.Click(it.B_Grava);
            });
            const long long a = DatabaseRoundTrips();
            const auto t1 = Clock::now();
            // Filling the three fields and saving happen inside this call, so they are part of the
            // time for adding an item.
            ui.robot.Run(ed.DBGrid1, [&] { ed.B_AdicionaClick(ed.B_Adiciona); });
            adicionar.push_back(Ms(t1, Clock::now()));
            viagensAdicionar = DatabaseRoundTrips() - a;
            // The question comes up on leaving the editor, after the figures are taken, so the
            // final save is not counted in either measure.
            ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
            ui.robot.Click(ed.B_Sair);
        });
        // Puts the list on note 60001, the row AlteraRegistro is then given to edit.
        if (!n->Q_Nota_Fiscal->Locate(QStringLiteral("sequencial_nota_saida"), 60001)) {
            std::fprintf(stderr, "bench_nota_saida: the note is not listed\n");
            return 1;
        }
        antes = DatabaseRoundTrips();
        t0 = Clock::now();
        F_Faturamento_Nota_Saida->AlteraRegistro(n->Q_Nota_Fiscal);
    }
    // No figures are printed for a failed run, so a median can't come from a partial set of
    // rounds.
    if (falhou) return 1;
    std::printf("outgoing note editor on a note of %d items, %d rounds\n", kItens, kRounds);
    std::printf("  open:     median %.1f ms, %lld round trips\n", bench::Median(abrir), viagensAbrir);
    std::printf("  add item: median %.1f ms, %lld round trips\n", bench::Median(adicionar), viagensAdicionar);
    // The form goes first, while its queries still have a connection. The library then lets go of
    // the handle before PQfinish frees it; in another order it would hold a pointer to a closed
    // connection.
    f->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
