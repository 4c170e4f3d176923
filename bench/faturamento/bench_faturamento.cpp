// The invoice command on a load list of 5 and one of 100 orders (company 24
// of the demo rows, one expedited item each, weighed as loaded, with the
// company's own carrier issuing the manifest), locally and through the
// latency proxy: the wall time and database round trips of the whole command
// and of the run inside it (from the confirmation to the closing message).
// Each round puts the load list back first. Runs headless.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchNet.h"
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

using namespace vcl;
using namespace kaldo;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

constexpr int kRodadasLocais = 3;
constexpr int kRodadasProxy = 2;

// A load list of the benchmark: its own weighing, its orders from `primeiro`.
struct Romaneio {
    int sequencial;
    int primeiro;
    int pedidos;
};
// A small and a large one.
constexpr Romaneio kRomaneios[] = {{24901, 24950, 5}, {24900, 24800, 100}};

void Arquivo(PGconn* c, const QString& nome) {
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_faturamento: %s missing\n", nome.toUtf8().constData());
        std::exit(1);
    }
    Exec(c, f.readAll().constData());
}

// The load list, its weighing and its orders of one item of 200 kg gross,
// expedited, as loaded on the truck: the weighing's net weight is the load's,
// so the run finds no difference to release.
void CriaRomaneio(PGconn* c, const Romaneio& r) {
    const int ultimo = r.primeiro + r.pedidos - 1;
    const QString sql = QStringLiteral(
        "INSERT INTO kaldo_pec.pesagem (id_pesagem, codigo_empresa, placa, tara, peso_bruto, data_criacao) "
        "VALUES (%1, 24, 'BNC2A00', 10000, %4, LOCALTIMESTAMP(0));"
        "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, "
        "uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, id_pesagem, "
        "frete, valor_frete, expedido) VALUES (%1, 24, date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours', 'A', "
        "'BNC2A00', 'MT', 'L%1', 0, 24001, 24002, %1, 'C', 2.5, 1);"
        "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, "
        "codigo_cliente, situacao, tipo_cobranca, sequencial_categoria_pedido, codigo_representante, "
        "id_especie_cobranca) SELECT g, 70000 + g, %1, 24, 24001 + g % 2, 'A', 'CO', 1, 2, 24001 "
        "FROM generate_series(%2, %3) g;"
        "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
        "quantidade_faturar, quantidade, quantidade_peso, quantidade_expedido, peso_bruto, valor_unitario, "
        "modo_embarque, expedido) SELECT g, g, 24001, 195, 195, 195, 0, 200, 21.9, 'B', 1 FROM generate_series(%2, %3) g")
                            .arg(r.sequencial)
                            .arg(r.primeiro)
                            .arg(ultimo)
                            .arg(10000 + 200 * r.pedidos);
    Exec(c, sql.toUtf8().constData());
}

// The load list with its orders as before any invoice.
void PreparaRomaneio(PGconn* c, const Romaneio& r) {
    const QString sql = QStringLiteral(
        "DELETE FROM kaldo_fis.mdfe WHERE sequencial_romaneio = %1;"
        "DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida IN "
        "  (SELECT sequencial_nota_saida FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = %1);"
        "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_pedido BETWEEN %2 AND %3;"
        "DELETE FROM kaldo_ven.item_saida_produto WHERE sequencial_item_pedido BETWEEN %2 AND %3;"
        "DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal IN "
        "  (SELECT id_nota_fiscal FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = %1);"
        "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = %1;"
        "UPDATE kaldo_ven.pedido SET situacao = 'A' WHERE sequencial_romaneio = %1")
                            .arg(r.sequencial)
                            .arg(r.primeiro)
                            .arg(r.primeiro + r.pedidos - 1);
    Exec(c, sql.toUtf8().constData());
}

int Notas(PGconn* c, const Romaneio& r) {
    const std::string sql =
        "SELECT count(*) FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = " + std::to_string(r.sequencial);
    PGresult* res = PQexec(c, sql.c_str());
    const int n = PQresultStatus(res) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(res, 0, 0)) : -1;
    PQclear(res);
    return n;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    for (const std::string& nome : kaldo::test::DemoFiles()) Arquivo(raw, QString::fromStdString(nome));
    for (const Romaneio& r : kRomaneios) CriaRomaneio(raw, r);

    PGconn* conn = bench::LigaBiblioteca();
    TDatabase& banco = *DataModule_Library->Database1;

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_faturamento", falhou);

    // The screen's first paint on the demo data.
    double primeiraPintura = 0;
    bool pintada = false;
    bool notasCertas = true;
    for (const bench::Rede& rede : bench::kRedes)
        for (const Romaneio& r : kRomaneios) {
            bench::Medida comando, execucao;
            bench::NaRede(banco, rede, false, [&] {
                const auto p0 = Clock::now();
                TF_Faturamento* f = CreateForm<TF_Faturamento>(Application);
                f->Show();
                if (primeiraPintura == 0) {
                    pintada = !f->Widget()->grab().toImage().isNull();
                    primeiraPintura = Ms(p0, Clock::now());
                }
                f->combo_empresas->SetKeyValue(24);
                f->combo_empresasCloseUp(f);
                f->ComboPeriodo->SetItemIndex(6);
                f->cbAptosFaturar->SetChecked(true);
                for (int i = 0; i < (rede.proxy ? kRodadasProxy : kRodadasLocais) && !falhou; ++i) {
                    PreparaRomaneio(raw, r);
                    f->b_executaClick(f);
                    TQuery* q = f->Q_Romaneio;
                    if (!q->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r.sequencial)) {
                        std::fprintf(stderr, "bench_faturamento: load list %d not listed\n", r.sequencial);
                        falhou = true;
                        break;
                    }
                    q->Edit();
                    q->FieldByName(QStringLiteral("SELECAO_EDOC"))->SetAsInteger(1);
                    q->Post();
                    long long antesRun = 0;
                    Clock::time_point t0;
                    ui.ExpectConfirm(QStringLiteral("Confirma a geração do Faturamento ?"), mrYes).Then([&] {
                        antesRun = DatabaseRoundTrips();
                        t0 = Clock::now();
                    });
                    ui.ExpectMessage(mtInformation, QStringLiteral("Processamento Concluído!")).Then([&] {
                        execucao.ms.push_back(Ms(t0, Clock::now()));
                        execucao.viagens = DatabaseRoundTrips() - antesRun;
                    });
                    bench::Mede(comando, [&] { f->b_faturarClick(f); });
                    if (!ui.Done()) falhou = true;
                    if (Notas(raw, r) != r.pedidos) notasCertas = false;
                }
                f->Free();
            });
            if (falhou) break;
            bench::Relata("invoice command", r.pedidos, rede, comando.Mediana(), comando.viagens);
            bench::Relata("  its run (confirmation to commit)", r.pedidos, rede, execucao.Mediana(), execucao.viagens);
        }
    std::printf("first paint of the invoicing screen on the demo data: %.1f ms%s\n", primeiraPintura,
                pintada ? "" : " (nothing painted)");
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    FinalizaBiblioteca();
    if (!notasCertas) std::fprintf(stderr, "bench_faturamento: a run did not make one note per order\n");
    return falhou || !notasCertas ? 1 : 0;
}
