// The invoice command on a load list of 100 orders (company 24 of the demo
// rows, one item each, weighed inside the band, with the company's own
// carrier issuing the manifest): the database round trips the dataset layer
// sends for the whole command and for the run inside it, and the wall time.
// Each round puts the load list back first. Runs headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "invoicing/screen/U_Faturamento.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ui.h"
#include "platform/ui/StdCtrls.h"
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <string>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

constexpr int kPedidos = 100;
constexpr int kRounds = 5;
constexpr int kRomaneio = 24900;

void Arquivo(PGconn* c, const QString& nome) {
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_faturamento: %s missing\n", nome.toUtf8().constData());
        std::exit(1);
    }
    Exec(c, f.readAll().constData());
}

// The load list with its orders as before any invoice.
void PreparaRomaneio(PGconn* c) {
    Exec(c, "DELETE FROM kaldo_fis.mdfe WHERE sequencial_romaneio = 24900;"
            "DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida IN "
            "  (SELECT sequencial_nota_saida FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = 24900);"
            "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_pedido BETWEEN 24800 AND 24899;"
            "DELETE FROM kaldo_ven.item_saida_produto WHERE sequencial_item_pedido BETWEEN 24800 AND 24899;"
            "DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal IN "
            "  (SELECT id_nota_fiscal FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = 24900);"
            "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = 24900;"
            "UPDATE kaldo_ven.pedido SET situacao = 'A' WHERE sequencial_romaneio = 24900");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    for (const std::string& nome : kaldo::test::DemoFiles()) Arquivo(raw, QString::fromStdString(nome));
    // One weighing of the whole load: 100 orders of 200 kg, 50 kg of tolerance.
    Exec(raw, "INSERT INTO kaldo_pec.pesagem (id_pesagem, codigo_empresa, placa, tara, peso_bruto, data_criacao) "
              "VALUES (24900, 24, 'BNC2A00', 10000, 30000, LOCALTIMESTAMP(0));"
              "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, "
              "uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, id_pesagem, "
              "frete, valor_frete) VALUES (24900, 24, date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours', 'A', "
              "'BNC2A00', 'MT', 'L24900', 0, 24001, 24002, 24900, 'C', 2.5);"
              "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, "
              "codigo_cliente, situacao, tipo_cobranca, sequencial_categoria_pedido, codigo_representante, "
              "id_especie_cobranca) SELECT g, 70000 + g, 24900, 24, 24001 + g % 2, 'A', 'CO', 1, 2, 24001 "
              "FROM generate_series(24800, 24899) g;"
              "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "quantidade_faturar, quantidade, quantidade_peso, peso_bruto, valor_unitario, modo_embarque) "
              "SELECT g, g, 24001, 195, 195, 195, 200, 21.9, 'B' FROM generate_series(24800, 24899) g");

    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_faturamento", falhou);

    // The screen's first paint on the demo data.
    const auto p0 = Clock::now();
    TF_Faturamento* f = CreateForm<TF_Faturamento>(Application);
    f->Show();
    const bool pintada = !f->Widget()->grab().toImage().isNull();
    const double primeiraPintura = Ms(p0, Clock::now());
    f->combo_empresas->SetKeyValue(24);
    f->combo_empresasCloseUp(f);
    f->ComboPeriodo->SetItemIndex(6);
    f->cbAptosFaturar->SetChecked(true);

    std::vector<double> ms;
    std::vector<long long> comando, execucao;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        PreparaRomaneio(raw);
        f->b_executaClick(f);
        TQuery* q = f->Q_Romaneio;
        if (!q->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), kRomaneio)) {
            std::fprintf(stderr, "bench_faturamento: load list not listed\n");
            return 1;
        }
        q->Edit();
        q->FieldByName(QStringLiteral("SELECAO_EDOC"))->SetAsInteger(1);
        q->Post();
        long long antesRun = 0, depoisRun = 0;
        ui.ExpectConfirm(QStringLiteral("Confirma a geração do Faturamento ?"), mrYes).Then([&] {
            antesRun = DatabaseRoundTrips();
        });
        ui.ExpectMessage(mtInformation, QStringLiteral("Processamento Concluído!")).Then([&] {
            depoisRun = DatabaseRoundTrips();
        });
        const long long antes = DatabaseRoundTrips();
        const auto t0 = Clock::now();
        f->b_faturarClick(f);
        ms.push_back(Ms(t0, Clock::now()));
        comando.push_back(DatabaseRoundTrips() - antes);
        execucao.push_back(depoisRun - antesRun);
    }
    if (falhou) return 1;
    PGresult* r = PQexec(raw, "SELECT count(*) FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = 24900");
    const int notas = std::atoi(PQgetvalue(r, 0, 0));
    PQclear(r);
    std::printf("first paint of the invoicing screen on the demo data: %.1f ms%s\n", primeiraPintura,
                pintada ? "" : " (nothing painted)");
    std::printf("invoice command on a load list of %d orders (%d notes made), %d rounds\n", kPedidos, notas, kRounds);
    std::printf("  round trips, whole command:             %lld\n", comando.back());
    std::printf("  round trips, from the confirmation to the commit: %lld\n", execucao.back());
    std::printf("  wall time, median:                      %.1f ms\n", bench::Median(ms));
    f->Free();
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    FinalizaBiblioteca();
    return notas == kPedidos ? 0 : 1;
}
