// The shipped-box transfer screen on an order of 2,000 boxes: ">>" (all boxes)
// to another local order and to an order of the master (the shadow schemas),
// and back each time so every round starts from the same rows. Median wall
// time and database round trips of each click. Runs headless with the
// scripted UI.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ui.h"
#include "receivables/returns/U_ExportacaoProdutosExpedidos.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <string>
#include <vector>

using namespace vcl;
using namespace kaldo;
using Tela = kaldo::devolucao::TF_ExportacaoProdutosExpedidos;
using bench::Clock;
using bench::Exec;
using bench::Ms;

namespace {

// The seed in Linhas writes this count as a literal in its generate_series, so the two have to
// change together; the checks in main compare against this constant.
constexpr int kCaixas = 2000;
constexpr int kRounds = 3;

// Both products are copied to the master schema under the same numbers, so a box finds an item of
// its product in either target order. Item and product of a box follow the same parity: box 1 gets
// item 740012 with product 7402, box 2 gets item 740011 with product 7401, which agrees with the
// item rows above them.
void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7401, 'Origem'), (7402, 'Destino');"
            "INSERT INTO master_kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7403, 'Matriz');"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao) VALUES"
            " (7401, '7401', 'Coxa', 0), (7402, '7402', 'Asa', 0);"
            "INSERT INTO master_kaldo_ven.produto SELECT * FROM kaldo_ven.produto WHERE sequencial_produto IN (7401, 7402);"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, situacao) VALUES"
            " (74001, 1, 7401, 'A'), (74002, 2, 7402, 'A');"
            "INSERT INTO master_kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, situacao) VALUES"
            " (74003, 3, 7403, 'A');"
            "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES"
            " (740011, 74001, 7401), (740012, 74001, 7402), (740021, 74002, 7401), (740022, 74002, 7402);"
            "INSERT INTO master_kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES"
            " (740031, 74003, 7401), (740032, 74003, 7402);"
            // Two products, 1,000 boxes each.
            "INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,"
            " numero_caixa, peso, quantidade, id_lote, data_producao, peso_embalagem, distribuido, codigo_almoxarifado, liberado,"
            " usuario_criacao)"
            " SELECT 7400000 + g, 740011 + g % 2, 7401 + g % 2, 'B' || g, 10 + g % 7, 1, 'L' || g % 5, DATE '2026-12-01', 0.5, 0,"
            " 3, 0, 'BENCH' FROM generate_series(1, 2000) g;"
            "ANALYZE");
}

// Gives -1 when the query fails or returns no row. That can never equal kCaixas, so a failed count
// ends the run as a wrong count does.
int Contagem(PGconn* c, const char* sql) {
    PGresult* r = PQexec(c, sql);
    const int v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return v;
}

// The two orders typed and left, every product on both sides.
void Abre(Tela* f, const char* origem, const char* destino) {
    // Setting the text from code does not leave the field, so the exit handlers are called by
    // hand. Both orders are entered before the product filters that apply to them.
    f->nedtPedOrigem->SetText(QString::fromLatin1(origem));
    f->nedtPedOrigemExit(nullptr);
    f->nedtPedDestino->SetText(QString::fromLatin1(destino));
    f->nedtPedDestinoExit(nullptr);
    f->Edt_ItemOrigem->SetText(QStringLiteral("0"));
    f->Edt_ItemOrigemExit(nullptr);
    f->Edt_ItemDestino->SetText(QStringLiteral("0"));
    f->Edt_ItemDestinoExit(nullptr);
}

// The times pile up, one per round, while the round trips are overwritten and so belong to the
// last round.
struct Medida {
    std::vector<double> ms;
    long long viagens = 0;
};

// One ">>" or "<<" of all boxes, confirmed: its time and round trips.
void Clica(vcl::test::ScriptedUi& ui, TButton* b, Medida& m) {
    // The answer is queued before the click because the box opens while Click is still running.
    ui.ExpectMessageBox(
        QString::fromUtf8("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"),
        QString::fromUtf8(".:: Confirmação ::."), IDYES);
    const long long antes = DatabaseRoundTrips();
    const auto t0 = Clock::now();
    const auto r = ui.robot.Click(b);
    // The clock stops before the round trips are read and the result is examined, so neither is
    // part of the measured time.
    m.ms.push_back(Ms(t0, Clock::now()));
    m.viagens = DatabaseRoundTrips() - antes;
    if (!r.Ok()) ui.Fail(r.message);
}

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. It has to come before
    // QApplication, which picks the platform when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    // This connection seeds and counts; the screen works through the other one, opened below. The
    // counts therefore see only what the screen has committed.
    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_exportacao_produtos", falhou);

    Medida localIda, localVolta, masterIda, masterVolta;
    int noDestino = 0, noMaster = 0, deVolta = 0;
    for (const char* destino : {"74002", "74003"}) {
        // The fifth character tells the targets apart: "74003" is the master's order, "74002" the
        // local one.
        const bool master = destino[4] == '3';
        Tela* f = CreateForm<Tela>(Application);
        f->Show();
        Abre(f, "74001", destino);
        // An order that does not list all 2,000 boxes sets the flag, which skips the rounds but
        // still lets the form be freed.
        if (f->Q_Origem->RecordCount() != kCaixas) falhou = true;
        for (int i = 0; i < kRounds && !falhou; ++i) {
            Clica(ui, f->btnOrigemDestinoTodos, master ? masterIda : localIda);
            // The arrivals are counted in the schema of the target, by the order that now owns the
            // boxes.
            if (master)
                noMaster = Contagem(raw, "SELECT count(*) FROM master_kaldo_ven.item_pedido_lote il JOIN"
                                         " master_kaldo_ven.item_pedido i USING (sequencial_item_pedido) WHERE i.sequencial_pedido = 74003");
            else
                noDestino = Contagem(raw, "SELECT count(*) FROM kaldo_ven.item_pedido_lote il JOIN kaldo_ven.item_pedido i"
                                          " USING (sequencial_item_pedido) WHERE i.sequencial_pedido = 74002");
            Clica(ui, f->btnDestinoOrigemTodos, master ? masterVolta : localVolta);
            deVolta = Contagem(raw, "SELECT count(*) FROM kaldo_ven.item_pedido_lote il JOIN kaldo_ven.item_pedido i"
                                    " USING (sequencial_item_pedido) WHERE i.sequencial_pedido = 74001");
            // Both directions are checked because the count at the source proves nothing alone:
            // had the first click moved no box, all 2,000 would still be there and deVolta would
            // look right.
            if (deVolta != kCaixas || (master ? noMaster : noDestino) != kCaixas) falhou = true;
        }
        f->Free();
    }
    // Asking Done() as well catches a confirmation that was queued but never appeared, and
    // Pending() names it.
    if (falhou || !ui.Done()) {
        std::fprintf(stderr, "bench_exportacao_produtos: %d on the local target, %d on the master, %d back\n", noDestino,
                     noMaster, deVolta);
        for (const QString& p : ui.Pending()) std::fprintf(stderr, "  pending: %s\n", p.toUtf8().constData());
        return 1;
    }
    std::printf("shipped-box transfer of %d boxes (two products), %d rounds\n", kCaixas, kRounds);
    std::printf("  \">>\" local to local:    median %.1f ms, %lld round trips\n", bench::Median(localIda.ms), localIda.viagens);
    std::printf("  \"<<\" back, local:       median %.1f ms, %lld round trips\n", bench::Median(localVolta.ms),
                localVolta.viagens);
    std::printf("  \">>\" local to master:   median %.1f ms, %lld round trips\n", bench::Median(masterIda.ms),
                masterIda.viagens);
    std::printf("  \"<<\" back from master:  median %.1f ms, %lld round trips\n", bench::Median(masterVolta.ms),
                masterVolta.viagens);
    // The library's database lets go of the handle before the connection is closed, so it is not
    // left holding a freed pointer.
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
