// The agronomic prescriptions of the invoiced-notes screen: 50 prescriptions
// (50 notes of one "AGRI" load list, one prescribed item each, already
// emitted) printed from the prescriptions dialog: the wall time and the
// database round trips from "&Imprimir" to the job handed to the printer
// (bytes captured, no device). Runs headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "invoiced_notes/U_Nota_Faturada.h"
#include "invoiced_notes/U_Receituarios.h"
#include "invoicing/screen/U_Faturamento.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "bench/NotasFaturadasBench.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QTemporaryDir>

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

// Builds a chain of orders, notes, items and emitted prescriptions, opens the notes screen on them
// and prints the whole set again and again through scripted dialogs. Control is nested: the click
// on the notes screen opens the prescriptions dialog, whose handler clicks print, which in turn
// opens the printer setup answered by a second handler. Pages are read from the print component
// and bytes from a sink put in the printer's place. Both must be present before the timings are
// reported.
constexpr int kReceitas = 50;
// Counts the measured rounds; the loop makes one pass more, so six prints give five times.
constexpr int kRounds = 5;

// Runs in two batches: first the fixed records that the notes share, nearly all under the key
// 60001, then the rows that grow with kReceitas and point back to them. The configuration table is
// emptied first so that the row inserted here is its only one. ON CONFLICT DO NOTHING lets the
// employee, country and units stand where the database already has them.
void Linhas(PGconn* c) {
    // The handling and recommendation texts are built as 15 lines each, joined by line feeds, so
    // the printed prescription has multi-line text to lay out. Much longer texts could run to a
    // second page and break the page count checked in main.
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (ativa_log_auditoria, faturamento_manual) VALUES (0, 0);"
            "INSERT INTO kaldo_rh.funcionario (username) VALUES (upper(session_user)) ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.pais (codigo_pais, nome) VALUES (55, 'Brasil') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais)"
            " VALUES (60001, 'Bancada Agro', 'AGRI', 55);"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_selo_fiscal, utiliza_nfe) VALUES (60001, 0, 0);"
            "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao)"
            " VALUES (60001, 'Venda', 'V');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (60001, 'Produtor da bancada', 'MT');"
            "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, distribuir)"
            " VALUES (60001, 60001, 'F', 'N');"
            "INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('LT', 'Litro'),"
            " ('HA', 'Hectare') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (60001, 'Herbicida', 'LT');"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material,"
            " quantidade_caixa, metodo_conversao, codigo_unidade_medida)"
            " VALUES (60001, '60001', 'Herbicida litro', 60001, 1, 'M', 'LT');"
            "INSERT INTO kaldo_agr.cultura (id_cultura, descricao) VALUES (60001, 'Soja');"
            "INSERT INTO kaldo_agr.praga (id_praga, nome_comum) VALUES (60001, 'Buva');"
            "INSERT INTO kaldo_agr.forma_aplicacao (id_forma_aplicacao, descricao) VALUES (60001, 'Terrestre');"
            "INSERT INTO kaldo_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga,"
            " id_forma_aplicacao, nome_comercial, dosagem, unidade_medida_dosagem, unidade_medida_area,"
            " numero_aplicacao, formulacao, concentracao, epoca_aplicacao, intervalo_seguranca, manejo, recomendacao)"
            " SELECT 60001, 60001, 60001, 60001, 60001, 'Glifosato 480', 2.5, 'LT', 'HA', 1, 'SL', '480 g/L',"
            " 'Pré-plantio', '30 dias', string_agg(concat('Manejo ', g), chr(10)),"
            " string_agg(concat('Recomendação ', g), chr(10)) FROM generate_series(1, 15) g;"
            "INSERT INTO kaldo_agr.agronomo (id_agronomo, nome, cpf, endereco, bairro, cidade, uf, crea, visto)"
            " VALUES (60001, 'Agrônomo da bancada', '111.222.333-44', 'Rua A', 'Centro', 'Sinop', 'MT', 'CREA 1', 'MT-1');"
            "INSERT INTO kaldo_agr.agronomo_art (id_agronomo_art, id_agronomo, numero_art, encerrado)"
            " VALUES (60001, 60001, 9001, 0);");
    // The statements have to fit in here with their numbers filled in: snprintf cuts longer text
    // off at the buffer's end, which would leave the last statement incomplete.
    char sql[3000];
    // The numbered conversion %1$d lets the single argument kReceitas serve all five statements,
    // so the row counts cannot drift apart. One g runs through the chain: for g = 7, order, note,
    // order item, note item and emission all get the key 600007, and the prescription number is 7.
    // A literal percent sign added to this text would have to be doubled.
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa,"
                  " codigo_cliente, sequencial_categoria_pedido) SELECT 600000 + g, g, 60001, 60001, 60001, 60001"
                  " FROM generate_series(1, %1$d) g;"
                  "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido,"
                  " sequencial_romaneio, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,"
                  " serie, especie, data_emissao, data_saida) SELECT 600000 + g, g, 600000 + g, 60001, 60001, 60001,"
                  " 60001, 'R', 'I', '1', 'NF', timestamp '2026-03-05', timestamp '2026-03-05'"
                  " FROM generate_series(1, %1$d) g;"
                  "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                  " id_cultura) SELECT 600000 + g, 600000 + g, 60001, 60001 FROM generate_series(1, %1$d) g;"
                  "INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                  " sequencial_produto, quantidade, sequencial_item_pedido)"
                  " SELECT 600000 + g, 600000 + g, 60001, 10, 600000 + g FROM generate_series(1, %1$d) g;"
                  "INSERT INTO kaldo_agr.emissao_receituario (id_emissao_receituario, id_item_saida_produto,"
                  " id_receituario, numero_receita, id_agronomo_art)"
                  " SELECT 600000 + g, 600000 + g, 60001, g, 60001 FROM generate_series(1, %1$d) g;",
                  kReceitas);
    Exec(c, sql);
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, because the platform is chosen there; a value
    // already in the environment wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Holds the run's settings file and is removed with it when main returns. The file name has to
    // be set before WriteSetting, so that the printer destination lands in this file and not in
    // the user's own settings.
    QTemporaryDir dir;
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
    long long bytes = 0;
    // Takes the printer's place and keeps just the size of what it is handed. The size is
    // assigned, not added, so it stands for the latest delivery rather than a total over the
    // rounds. The lambda refers to the local variable bytes, which is why the sink is taken out
    // again before main ends.
    SetPrinterByteSink([&](const TPrinterTarget&, const QByteArray& b, const QString&, int) { bytes = b.size(); });

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBibliotecaEmpresa60001();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_receituario", falhou);

    const auto [f, n] = bench::MostraNotasFaturadasRomaneio60001();
    // Called directly, without a sender, and once only: the rounds do not repeat it and all start
    // from the selection it leaves.
    n->b_SelecionarClick(nullptr);

    std::vector<double> tempos;
    long long viagens = 0;
    size_t paginas = 0;
    // A failure noted in falhou ends the loop early, so tempos may then hold fewer than kRounds
    // times; the check below stops such a run before any median is taken.
    for (int i = 0; i < kRounds + 1 && !falhou; ++i) {
        // The expectation is set up anew in each round and before the click at the loop's end,
        // which blocks until the dialog closes. If the dialog did not appear, paginas would stay 0
        // and the run would fail.
        ui.ExpectModal<TF_Receituarios>([&](TF_Receituarios& d) {
            ui.robot.Click(d.btSelecionaTodos);
            // Has to be in place before print is clicked, as the setup dialog opens during that
            // click. Its opening and its OK are thus part of the measured time, whereas marking
            // the prescriptions is not.
            ui.ExpectModal<TRDprintSetup>([&](TRDprintSetup& s) { ui.robot.Click(s.B_OK); });
            const long long antes = DatabaseRoundTrips();
            const auto t0 = Clock::now();
            ui.robot.Click(d.b_imprimir);
            if (i > 0) tempos.push_back(Ms(t0, Clock::now()));   // the first round warms up
            // Replaced in each round, the warm-up included, so the number printed belongs to the
            // last print.
            viagens = DatabaseRoundTrips() - antes;
            // Read while the dialog is still open, straight after the print, so it describes the
            // job just timed.
            paginas = n->RDReceituario->Trabalho().Paginas.size();
            // Closes the dialog, which lets the click that opened it return and the next round
            // begin.
            ui.robot.Click(d.B_Sair);
        });
        ui.robot.Click(n->b_receituario);
    }
    // Exactly one page per prescription is expected, 50 for 50; more would mean that a text
    // spilled over, fewer that some were not printed. The byte test adds that the job really
    // reached the sink, since pages are counted before that stage.
    if (falhou || paginas != static_cast<size_t>(kReceitas) || bytes == 0) {
        std::fprintf(stderr, "bench_receituario: %zu pages, %lld bytes\n", paginas, bytes);
        return 1;
    }
    std::printf("printing %d prescriptions (%zu pages, %lld bytes of ESC/P), %d rounds\n", kReceitas, paginas, bytes,
                kRounds);
    std::printf("  print: median %.1f ms, %lld round trips\n", bench::Median(tempos), viagens);
    // Teardown runs from the user of the connection down to the connection: the form is freed
    // while it can still reach the database, the library's handle is cleared, and then both
    // connections are closed.
    f->Free();
    SetPrinterByteSink({});
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
