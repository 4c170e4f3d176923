// The Halvestrominades and Vaskomerlin forms over 200 invoices of 14 items and
// two titles each (company 60001, one load list), each in one job: every
// invoice numbered from the sequence under the lock and written back
// (Vaskomerlin's before it prints, then its lots' documents), Halvestrominades'
// remarks wrapped and its ICMS summary, Vaskomerlin's instalments converted by
// the index and its pages of 15 counted lines. The wall time and the database
// round trips of each run to the printer's ESC/P bytes. Runs headless with the
// scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "bench/NotasEmpresa60001.h"
#include "bench/NotasFaturadasBench.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Halvestrominades.h"
#include "layouts/outgoing/U_Vaskomerlin.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

constexpr int kNotas = 200;
constexpr int kItens = 14;
constexpr int kRounds = 3;

// The load list's items, orders' items and lots the Vaskomerlin form reads.
void Linhas(PGconn* c) {
    bench::NotasEmpresa60001(c);
    Exec(c, "INSERT INTO kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, tipo_item)"
            " SELECT 60001, 60000 + k, 60000 + k, 'GE' FROM generate_series(1, 200) k;"
            "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido)"
            " SELECT 60000 + k, 60000 + k FROM generate_series(1, 200) k;"
            "INSERT INTO kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, documento)"
            " SELECT 60000 + k, 0 FROM generate_series(1, 200) k;"
            "INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
            " sequencial_conta_corrente) SELECT 60000 + k, 60000 + k, 60000 + k FROM generate_series(1, 200) k;");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    SetSettingsFileName(dir.filePath(QStringLiteral("kaldo.ini")));
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:bancada"));
    qsizetype bytes = 0;
    int trabalhos = 0;
    SetPrinterByteSink([&](const TPrinterTarget&, const QByteArray& b, const QString&, int) {
        bytes += b.size();
        ++trabalhos;
    });

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBibliotecaEmpresa60001();
    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_halvestrominades_vaskomerlin", falhou);
    const auto [f, n] = bench::MostraNotasFaturadasRomaneio60001();
    QStringList lista;
    for (int k = 1; k <= kNotas; ++k) lista << QString::number(60000 + k);

    struct Forma {
        const char* nome;
        TRDprint* rd;
        std::function<void()> prepara, imprime;
    };
    const Forma formas[] = {
        {"Halvestrominades", n->RDprint,
         [&] {
             LimpaClausulaIn(0);
             for (int k = 1; k <= kNotas; ++k) InsereClausulaIn(0, static_cast<double>(60000 + k));
             ui.ExpectPrinterSetup(true);
         },
         [] { Impressao_Nota_Saida_Halvestrominades(&F_Nota_Faturada); }},
        {"Vaskomerlin", n->RDprint3,
         [&] {
             n->clausula_in = lista.join(u',');
             ui.ExpectModal<TRDprintSetup>([&](TRDprintSetup& s) { ui.robot.Click(s.B_OK); });
         },
         [] { Impressao_Nota_Saida_Vaskomerlin(&F_Nota_Faturada); }},
    };
    for (const Forma& forma : formas) {
        std::vector<double> escp;
        long long viagens = 0;
        for (int r = 0; r < kRounds && !falhou; ++r) {
            Exec(conn, "update kaldo_mat.nota_saida set situacao = 'G', nota_saida = sequencial_nota_saida - 60000"
                       " where codigo_empresa = 60001;"
                       "update kaldo_mat.nota_saida_sequencia set sequencia_nota = 1000 where codigo_empresa = 60001");
            n->controla_formulario = 0;
            forma.prepara();
            bytes = 0;
            trabalhos = 0;
            const long long antes = DatabaseRoundTrips();
            const auto t0 = Clock::now();
            forma.imprime();
            escp.push_back(Ms(t0, Clock::now()));
            viagens = DatabaseRoundTrips() - antes;
        }
        if (falhou) return 1;
        std::printf("%s run over %d invoices of %d items in one job, %d rounds\n", forma.nome, kNotas, kItens, kRounds);
        std::printf("  to ESC/P: median %.1f ms, %lld round trips (%.1f per invoice), %d job(s), %lld bytes, %zu pages\n",
                    bench::Median(escp), viagens, double(viagens) / kNotas, trabalhos, static_cast<long long>(bytes),
                    forma.rd->Trabalho().Paginas.size());
    }
    f->Free();
    SetPrinterByteSink({});
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
