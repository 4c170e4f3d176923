// The Quenida form over 200 FRIG invoices of 8 items each (company 60001, one
// load list, mode 0: every invoice numbered under the sequence lock and
// written back): the wall time and the database round trips of the run to
// the printer's ESC/P bytes, and the time of turning the same job into PDF.
// Runs headless with the scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "bench/NotasEmpresa60001.h"
#include "bench/NotasFaturadasBench.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Quenida.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/ReportOutput.h"
#include "platform/sys/Settings.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// The SQL below repeats 200 and 8 as literals, and its invoice totals follow from the 8 items, so
// a new size has to be entered there too.
constexpr int kNotas = 200;
constexpr int kItens = 8;
constexpr int kRounds = 3;

// Seeds a whole company under keys from 60001 up, with parents ahead of the rows that refer to
// them: company, customer and load list, then orders, invoices, items and taxes.
void Linhas(PGconn* c) {
    // config_kaldo is emptied first, so the row with controla_formulario 0 is the one in force. An
    // invoice has 8 items of weight 10 at price 10, hence 800 in total and 80 net, and 12 percent
    // of 800 gives the tax of 96. Item keys are 600000 + k * 10 + g: invoice 1 has 600011 to
    // 600018. With more than 10 items the keys of neighbouring invoices would collide, as k = 1, g
    // = 11 equals k = 2, g = 1.
    Exec(c, "DELETE FROM kaldo.config_kaldo;"
            "INSERT INTO kaldo.config_kaldo (calculo_faturamento, controla_formulario) VALUES ('METODO_C', 0);"
            "INSERT INTO kaldo_fis.pais (codigo_pais, nome) VALUES (55, 'Brasil') ON CONFLICT DO NOTHING;"
            "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, uf)"
            " VALUES (60001, 'Bancada', 'FRIG', 55, 'MT');"
            "INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_selo_fiscal, percentual_base, imprime_frete_nota)"
            " VALUES (60001, 0, 0, 0);"
            "INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (60001, 1000);"
            "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie)"
            " VALUES (60001, 'Venda', '1', 'NF');"
            "INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade)"
            " VALUES (60001, 1, 'Cliente da bancada', 'C'), (60002, 1, 'Representante da bancada', 'R');"
            "INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_cliente, tipo_pessoa, cgc, uf)"
            " VALUES (60001, 60001, 'Cliente da bancada', 'Cliente da bancada', 'J', '60001000000101', 'MT');"
            "INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, nome_fantasia)"
            " VALUES (60001, 60002, 1, 'Rep. bancada');"
            "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, distribuir)"
            " VALUES (60001, 60001, 'F', 'N');"
            KALDO_BENCH_GRUPO_ICMS_60001
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
            " codigo_unidade_medida, sequencial_grupo_icms)"
            " SELECT 60000 + g, (60000 + g)::text, concat('Corte ', g), 'KG', 60001"
            " FROM generate_series(1, 10) g;"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa,"
            " codigo_cliente, codigo_representante, sequencial_categoria_pedido)"
            " SELECT 60000 + k, 60000 + k, 60001, 60001, 60001, 60001, 60001"
            " FROM generate_series(1, 200) k;"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido,"
            " sequencial_romaneio, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,"
            " serie, especie, data_emissao, data_saida, frete, valor_total, total_produtos, peso_liquido, peso_bruto)"
            " SELECT 60000 + k, k, 60000 + k, 60001, 60001, 60001, 60001, 'R', 'G', '1', 'NF',"
            " timestamp '2026-03-05', timestamp '2026-03-05', 0, 800, 800, 80, 84 FROM generate_series(1, 200) k;"
            "INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
            " sequencial_produto, quantidade, peso, valor_unitario)"
            " SELECT 600000 + k * 10 + g, 60000 + k, 60001 + g % 10, 1, 10, 10"
            " FROM generate_series(1, 200) k, generate_series(1, 8) g;"
            "INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
            " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)"
            " SELECT 60000 + k, 60000 + k, 1, 1, 5101, 800, 12, 96, 'Integral' FROM generate_series(1, 200) k;");
}

} // namespace

int main(int argc, char** argv) {
    // Keeps a platform given in the environment, and has to run before QApplication is
    // constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    // Gives the port LPT1 a destination in this run's own settings file, which lies in the
    // temporary directory.
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:bancada"));
    qsizetype bytes = 0;
    // Assigns the size instead of adding it, so bytes holds the latest job and needs no reset
    // between rounds.
    SetPrinterByteSink([&](const TPrinterTarget&, const QByteArray& b, const QString&, int) { bytes = b.size(); });

    PGconn* raw = kaldo::test::Connect();
    // The rows are in place before the library's connection is opened and the form is shown on
    // them.
    Linhas(raw);
    PGconn* conn = bench::LigaBibliotecaEmpresa60001();
    vcl::test::ScriptedUi ui;
    bool falhou = false;
    // A failure noted in falhou stops the rounds at the next test, and main then returns 1 without
    // printing.
    bench::AnotaFalhas(ui, "bench_quenida", falhou);
    const auto [f, n] = bench::MostraNotasFaturadasRomaneio60001();

    std::vector<double> escp, pdf;
    long long viagens = 0;
    for (int r = 0; r < kRounds && !falhou; ++r) {
        // Puts back what the run changes: state 'G', the numbers 1 to 200 and the sequence at
        // 1000. Without it a later round would start from the numbers the one before had written,
        // and the rounds would not be alike.
        Exec(conn, "update kaldo_mat.nota_saida set situacao = 'G', nota_saida = sequencial_nota_saida - 60000"
                   " where codigo_empresa = 60001;"
                   "update kaldo_mat.nota_saida_sequencia set sequencia_nota = 1000 where codigo_empresa = 60001");
        // Empties list 0 before refilling it with the keys 60001 to 60200, so the entries of the
        // round before do not pile up.
        LimpaClausulaIn(0);
        for (int k = 1; k <= kNotas; ++k) InsereClausulaIn(0, static_cast<double>(60000 + k));
        // Queued before the call, because the dialog opens inside it. One answer is enough for the
        // run, as all invoices go into one job.
        ui.ExpectPrinterSetup(true);
        // Taken after the reset, so its statements count neither as round trips nor as time.
        const long long antes = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        Impressao_Nota_Saida_Quenida(&F_Nota_Faturada);
        escp.push_back(Ms(t0, Clock::now()));
        // Read before the PDF is written, so the trips belong to the form's run alone. The value
        // of the last round is the one printed.
        viagens = DatabaseRoundTrips() - antes;
        const auto t1 = Clock::now();
        // Uses the document the run has just left in RDprint, so this time holds no database work
        // of the form, just the conversion. Each round writes over the same file.
        WriteReportPdf(n->RDprint->Documento(), dir.filePath(QStringLiteral("quenida.pdf")));
        pdf.push_back(Ms(t1, Clock::now()));
    }
    if (falhou) return 1;
    std::printf("Quenida run over %d invoices of %d items, %d rounds\n", kNotas, kItens, kRounds);
    // The times are medians over the rounds, with 3 rounds the middle one; trips, bytes and pages
    // come from the last. The pages are read from RDprint before f->Free() below.
    std::printf("  to ESC/P: median %.1f ms, %lld round trips (%.1f per invoice), %lld bytes, %zu pages\n",
                bench::Median(escp), viagens, double(viagens) / kNotas, static_cast<long long>(bytes),
                n->RDprint->Trabalho().Paginas.size());
    std::printf("  to PDF:   median %.1f ms\n", bench::Median(pdf));
    f->Free();
    // The sink writes to bytes, a local of main, so it is taken out before main returns.
    SetPrinterByteSink({});
    // The library's database gives up the handle first; after that conn can be closed without
    // Database1 still pointing to it.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
