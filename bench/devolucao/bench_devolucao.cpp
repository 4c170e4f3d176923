// A return of a note of 200 items: "&Atualiza Pedido Devolvido" (the return
// and its 200 item rows in one transaction) and "&Adiciona Itens" of the
// return order entry (200 new items), each clicked through the scripted UI.
// Wall time and database round trips of each click, median of the rounds.
//
// Environment as for the test suites (KALDO_PG_HOST, KALDO_PG_PORT,
// KALDO_PG_ADMIN, KALDO_PG_TEMPLATE); a private database is cloned for the run.
#include "bench/BenchScreen.h"
#include "bench/BenchSupport.h"
#include "library/KitDevolucao.h"
#include "platform/db/db.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/StdCtrls.h"
#include "receivables/returns/U_DevolucaoDigitacaoPedido.h"
#include "receivables/returns/U_DevolucaoMercadoriaAssistente.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <memory>
#include <vector>

using namespace vcl;
using namespace kaldo;
using bench::Exec;
using bench::Medida;
using bench::Mede;

namespace {

constexpr int kItens = 200;
constexpr int kRounds = 3;

void Linhas(PGconn* c) {
    Exec(c, "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (7590, 'Bench');"
            "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7590);"
            "INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (7590, 'Avaria');"
            "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido)"
            " SELECT 759000 + g, (759000 + g)::text, 'Produto ' || g, 1 FROM generate_series(1, 200) g;"
            "INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (7590001, 7590, 7590);"
            "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, desconto,"
            " tipo_unidade_medida, valor_unitario) SELECT 75900000 + g, 7590001, 759000 + g, 10, 1, 'P', 9.5 FROM generate_series(1, 200) g;"
            "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente)"
            " VALUES (7590001, 7590001, 7590, 7590);"
            "ANALYZE");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    PGconn* raw = kaldo::test::Connect();
    Linhas(raw);
    PGconn* conn = bench::LigaBiblioteca();

    vcl::test::ScriptedUi ui;
    bool falhou = false;
    bench::AnotaFalhas(ui, "bench_devolucao", falhou);

    Medida atualiza, adiciona;
    int itensGravados = 0;
    for (int i = 0; i < kRounds && !falhou; ++i) {
        auto holder = std::make_unique<TDevolucaoHospedeiro>(nullptr, 7590001, 1, 0, false);
        F_DevolucaoMercadoria = holder.get();
        if (holder->Q_WorkItemPedido()->RecordCount() != kItens) falhou = true;
        std::unique_ptr<TF_DevolucaoMercadoriaAssistente, TFormFree> w(CreateForm<TF_DevolucaoMercadoriaAssistente>(Application));
        w->CurrencyEdit1->SetValue(7590);
        w->Show();
        ui.ExpectConfirm(QStringLiteral("Confirma atualização do pedido? "), mrYes);
        ui.ExpectMessage(mtInformation, QStringLiteral("Processamento Concluído!"));
        w->MostraPagina(0);
        Mede(atualiza, [&] {
            const auto r = ui.robot.Click(w->B_GerarPedido);
            if (!r.Ok() || !w->atualiza_item) falhou = true;
        });
        // The entry on a new order, its header stored by the click.
        TQuery* p = w->Q_Pedido;
        p->Close();
        p->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(7590001);
        p->Open();
        std::unique_ptr<TF_DevolucaoDigitacaoPedido, TFormFree> e(CreateForm<TF_DevolucaoDigitacaoPedido>(Application, w.get()));
        p->Append();
        e->FormShow(e.get());
        e->Show();
        // The header carries only the new-order defaults: the order rules are measured by the tests.
        p->BeforePost = nullptr;
        Mede(adiciona, [&] {
            const auto r = ui.robot.Click(e->b_adiciona);
            if (!r.Ok()) falhou = true;
        });
        itensGravados = e->Q_Item_Pedido->RecordCount();
        if (itensGravados != kItens) falhou = true;
        e.reset();
        w.reset();
        F_DevolucaoMercadoria = nullptr;
    }
    if (falhou || !ui.Done()) {
        std::fprintf(stderr, "bench_devolucao: %d items added\n", itensGravados);
        for (const QString& p : ui.Pending()) std::fprintf(stderr, "  pending: %s\n", p.toUtf8().constData());
        return 1;
    }
    std::printf("merchandise return of %d items, %d rounds\n", kItens, kRounds);
    std::printf("  \"&Atualiza Pedido Devolvido\": median %.1f ms, %lld round trips\n", bench::Median(atualiza.ms), atualiza.viagens);
    std::printf("  \"&Adiciona Itens\":            median %.1f ms, %lld round trips\n", bench::Median(adiciona.ms), adiciona.viagens);
    PQfinish(raw);
    (void)conn;
    return 0;
}
