// The load-list actions beside the list: grouping authorised load lists,
// trip monitoring, the multi CT-e platform and the distribution mark.
#include "invoicing/screen/U_Faturamento_Agrupar_Romaneios.h"
#include "core/U_SegredosInstalacao.h"
#include "freight/U_MultiCTe.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/MemTable.h"
#include "platform/ui/ComCtrls.h"
#include "tests/invoicing/DistribuicaoFixture.h"
#include "tests/support/FakePathfind.h"
#include "platform/sys/Settings.h"

#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Executa;
using kaldo::test::OutraSessao;
using kaldo::test::Valor;
using vcl::test::ActionResult;

namespace {

// Expected twice on the way to a grouping: by the button of the list and again by B_Grava inside
// the dialog. The click with nothing ticked expects no question at all, only the warning.
const QString kAgrupar = QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.");

// Gives one "order:loading order:previous load list" per order, by company and then by loading
// order. PostgreSQL's concat prints NULL as nothing, so an order that was never moved ends in a
// bare colon, as in "28222:1:". Without rows string_agg gives NULL, which the caller compares with
// an empty QString.
QString Pedidos(int romaneio) {
    return OutraSessao(QStringLiteral("SELECT string_agg(concat(sequencial_pedido, ':', ordem_carregamento, ':', "
                                      "sequencial_romaneio_anterior), ',' ORDER BY codigo_empresa, ordem_carregamento) "
                                      "FROM kaldo_ven.pedido WHERE sequencial_romaneio = %1")
                           .arg(romaneio));
}

} // namespace

namespace kaldo::test {

using Acoes = Distribuicao;

// Pairs load list 28118 with a second one that differs from it in one respect, and expects the
// warning of exactly that check. The last part ticks nothing, which is refused, and then one load
// list, which is accepted.
TEST_F(Acoes, GroupingChecksEachTickedLoadListInOrder) {
    AbreEmpresa28();
    struct Caso {
        // The number arrays behind these lists live as long as casos, because the braces
        // initialise the members directly. Assigning a braced list to this member later would
        // leave it pointing at an array that is already gone.
        std::initializer_list<int> romaneios;
        // SQL that makes the pair fail one check; an empty string means the fixture's rows already
        // differ in the right way.
        const char* prepara;
        QString mensagem;
    } casos[] = {
        // Same plate, another vehicle: past the plate test, stopped at the vehicle's.
        {{28118, 28130}, "", QStringLiteral("Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\".")},
        {{28118, 28120},
         "UPDATE kaldo_ven.romaneio SET placa_veiculo = 'CBA9Z99' WHERE sequencial_romaneio = 28120",
         QStringLiteral("Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\".")},
        {{28118, 28120},
         "UPDATE kaldo_ven.romaneio SET codigo_motorista = 11 WHERE sequencial_romaneio = 28120",
         QStringLiteral("Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\".")},
        {{28118, 28001}, "",
         QStringLiteral("Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\".")},
        {{28118, 28125},
         "UPDATE kaldo_ven.romaneio SET sequencial_romaneio_mestre = 28125 WHERE sequencial_romaneio = 28130",
         QStringLiteral("Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\".")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // Each case starts from restored rows. Without this the plate given to 28120 in the second
        // case would still be there in the third, and the run would stop at the plate instead of
        // the driver.
        Reinicia28();
        if (*c.prepara) Executa(QString::fromUtf8(c.prepara));
        // The search follows the update, so that the list is loaded from the changed rows and the
        // ticks are set on the fresh list.
        PesquisaTudo();
        Marca(c.romaneios);
        // The question is answered Yes and the click still ends in the warning: agreeing to the
        // grouping does not skip the checks on the ticked load lists.
        ui.ExpectConfirm(kAgrupar, mrYes);
        ui.ExpectMessage(mtWarning, c.mensagem);
        EXPECT_TRUE(ui.robot.Click(f->b_Agrupar()).Aborted());
    }
    Reinicia28();
    PesquisaTudo();
    Marca({});
    ui.ExpectMessage(mtWarning, QStringLiteral("Selecione um romaneio para continuar."));
    EXPECT_TRUE(ui.robot.Click(f->b_Agrupar()).Aborted());
    // A single load list passes and is listed alone; "No" leaves everything.
    Marca({28125});
    ui.ExpectConfirm(kAgrupar, mrYes);
    ui.ExpectModal<TF_Faturamento_Agrupar_Romaneios>([&](TF_Faturamento_Agrupar_Romaneios& g) {
        EXPECT_EQ(g.Caption(), QStringLiteral("Agrupar Romaneios"));
        EXPECT_FALSE(g.B_Novo->Visible());
        EXPECT_EQ(f->Q_AgruparRomaneios()->RecordCount(), 1);
        // The ticked numbers stand in kaldo.clausula_in under key 14 while the dialog is open. The
        // aggregate covers all rows of that key, so a number left over from an earlier selection
        // would show up beside 28125.
        EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(numero::text, ',') FROM kaldo.clausula_in WHERE chave = 14")),
                  QStringLiteral("28125"));
        // Answering No does not make the save abort and does not close the dialog, which is why
        // the script still has to leave through B_Sair.
        ui.ExpectConfirm(kAgrupar, mrNo);
        EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
        EXPECT_TRUE(ui.robot.Click(g.B_Sair).Ok());
    });
    // The dialog script registered above runs inside this click, so its expectations must be in
    // place before the button is pressed.
    EXPECT_TRUE(ui.robot.Click(f->b_Agrupar()).Ok());
}

// Saves twice in the same dialog: the first save is made to fail halfway and must leave no trace,
// the second must move the orders and notes of 28120 and 28125 to 28118.
TEST_F(Acoes, GroupingMovesOrdersAndNotesToTheLowestLoadList) {
    AbreEmpresa28();
    // 28120 is ticked first on purpose: the target is the lowest number, not the first tick, and
    // the dialog lists 28118 first.
    Marca({28120, 28118, 28125});
    ui.ExpectConfirm(kAgrupar, mrYes);
    ui.ExpectModal<TF_Faturamento_Agrupar_Romaneios>([&](TF_Faturamento_Agrupar_Romaneios& g) {
        TDataSet* m = f->Q_AgruparRomaneios();
        m->First();
        EXPECT_EQ(m->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger(), 28118);
        EXPECT_EQ(g.cxGrid1DBTableView1->DataController()->Summary()->FooterSummaryTexts(0), QStringLiteral("06"));
        SalvaImagem(g.Widget()->grab().toImage(), QStringLiteral("agrupar_romaneios.png"));
        // A failing note update undoes the order moves of the same click.
        Executa(QStringLiteral("ALTER TABLE kaldo_mat.nota_saida ADD CONSTRAINT nota_saida_agrupar_teste "
                               "CHECK (sequencial_romaneio IS DISTINCT FROM 28118 OR sequencial_nota_saida <> 28251) NOT VALID"));
        // The constraint refuses load list 28118 for note 28251 alone. NOT VALID spares the rows
        // already stored, but PostgreSQL still checks each row written from then on, so the save
        // fails when it reaches that note.
        ui.ExpectConfirm(kAgrupar, mrYes);
        EsperaErro(QStringLiteral("new row for relation \"nota_saida\" violates check constraint "
                                  "\"nota_saida_agrupar_teste\""));
        const ActionResult falha = ui.robot.Click(g.B_Grava);
        // Dropped before the second save, which has to move the same note 28251 and would fail
        // again.
        Executa(QStringLiteral("ALTER TABLE kaldo_mat.nota_saida DROP CONSTRAINT nota_saida_agrupar_teste"));
        EXPECT_EQ(falha.outcome, ActionResult::ExceptionHandled);
        // Both orders are still in 28120 at places 1 and 2 with no previous load list, so the
        // moves made before the failing note were rolled back.
        EXPECT_EQ(Pedidos(28120), QStringLiteral("28222:1:,28221:2:"));
        // The failed save must also close its transaction; one left open would still be pending
        // when B_Grava is clicked again.
        EXPECT_FALSE(f->Q_Romaneio->Database()->InTransaction());
        // Now it goes through: the orders of 120 before those of 125, each company numbered apart.
        ui.ExpectConfirm(kAgrupar, mrYes);
        EXPECT_TRUE(ui.robot.Click(g.B_Grava).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_Agrupar()).Ok());
    // Sorted by company first: 28252 is alone in its company and gets 1. In the other company
    // 28181 and 28182 keep 1 and 2, the two orders of 28120 follow as 3 and 4 in their old
    // sequence, and 28251 from 28125 gets 5. Only moved orders carry a previous load list.
    EXPECT_EQ(Pedidos(28118), QStringLiteral("28252:1:28125,28181:1:,28182:2:,28222:3:28120,28221:4:28120,28251:5:28125"));
    EXPECT_EQ(Pedidos(28120), QString());
    EXPECT_EQ(OutraSessao(QStringLiteral("SELECT count(*) FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = 28118")),
              QStringLiteral("6"));
}

// Builds a complete Pathfind integration against a local peer, sends one load list from the dialog
// and then checks what the peer received as well as the status left in the database.
TEST_F(Acoes, MonitoringOfAPathfindLoadListConfirmsTheLoadingAndRequestsTheRelease) {
    FakeRestPeer peer;
    ASSERT_TRUE(peer.Start());
    FakePathfind pathfind(peer, QStringLiteral("OP28"), QStringLiteral("u28"), QStringLiteral("uuid-28"));
    // Clears rows of an earlier run. The log rows are found through the resource rows, so they
    // must be deleted while those still exist; the API row goes last.
    Executa(QStringLiteral("DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN (SELECT id_integracao_recurso "
                           "FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 28901)"));
    Executa(QStringLiteral("DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 28901"));
    Executa(QStringLiteral("DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 28901"));
    Executa(QStringLiteral("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario, dominio) "
                           "VALUES (28901, 'Pathfind', '%1', 'u28', 'OP28')")
                .arg(peer.BaseUrl()));
    // The password is not part of the API row but a setting named "Api" plus the row's id. It has
    // to equal the value given to FakePathfind above.
    vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api28901"), QStringLiteral("uuid-28"));
    // The part ":idRoute" is a placeholder filled per request: with route 77 the release goes to
    // /pathfind/rotas/77/liberacao, as checked at the end.
    Executa(QStringLiteral("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES "
                           "(28901, 'Authenticate', '/pathfind/login'), (28901, 'confirmarCarregamento', "
                           "'/pathfind/carregamentos'), (28901, 'consultarliberacaoViagem', "
                           "'/pathfind/rotas/:idRoute/liberacao')"));
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'P', "
                           "id_api_carga_pathfind = 28901 WHERE codigo_empresa = 28"));
    // Gives the two orders one common route and a point each, named after the loading order. The
    // confirmation therefore holds a single object for route 77 with POI-1 and POI-2, not one
    // object per order.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET rota_monitoramento_id = 77, rota_monitoramento_poi = "
                           "concat('POI-', ordem_carregamento) WHERE sequencial_romaneio = 28118"));
    AbreEmpresa28();
    ASSERT_TRUE(f->b_Monitoramento->Visible());
    Marca({28118});
    ui.ExpectModal<TF_IntegracaoMonitoramentoViagens>([&](TF_IntegracaoMonitoramentoViagens& m) {
        EXPECT_EQ(m.vIdApi, 28901);
        EXPECT_TRUE(ui.robot.Click(m.btn_Envia).Ok());
        // value(4) reads the fifth line and gives an empty string if the memo is shorter, so a
        // missing answer fails the comparison instead of stopping the program.
        EXPECT_EQ(m.memoRetorno->Lines()->ToStringList().value(4),
                  QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                                 "Liberada pelo sistema de monitoramento"));
        EXPECT_TRUE(ui.robot.Click(m.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_Monitoramento).Ok());
    // An ASSERT, because the next check calls front() on this list, which needs at least one
    // request.
    ASSERT_EQ(pathfind.Pedidos(FakePathfind::Confirmacao).size(), 1);
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Confirmacao).front().Text(),
              QStringLiteral(R"([{"idRoute":"77","pois":["POI-1","POI-2"]}])"));
    EXPECT_EQ(pathfind.Pedidos(FakePathfind::Liberacao).front().path, QStringLiteral("/pathfind/rotas/77/liberacao"));
    EXPECT_EQ(OutraSessao(QStringLiteral("SELECT status_monitoramento FROM kaldo_ven.romaneio WHERE sequencial_romaneio = "
                                         "28118")),
              QStringLiteral("2"));
}

// Contrasts two actions on the same kind of selection: monitoring accepts several ticks but sends
// one load list, while Multi CT-e refuses more than one.
TEST_F(Acoes, MonitoringSendsTheLastTickedLoadListAndMultiCTeItsOne) {
    // Both start at 'P', so the change of one and the unchanged state of the other can be told
    // apart afterwards.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET status_monitoramento = 'P' WHERE sequencial_romaneio IN "
                           "(28118, 28120)"));
    AbreEmpresa28();
    ASSERT_TRUE(f->b_Monitoramento->Visible());
    // With 28001 among the ticks the whole selection is refused; without it the same two load
    // lists pass below.
    Marca({28120, 28118, 28001});
    ui.ExpectMessage(mtWarning, QStringLiteral("Para continuar todas as NFes devem estar na situação \"Autorizado\"."));
    EXPECT_TRUE(ui.robot.Click(f->b_Monitoramento).Aborted());
    Marca({28120, 28118});
    // Layout "T": the load list sent leaves 'P' for 0 before the dialog.
    ui.ExpectModal<TF_IntegracaoMonitoramentoViagens>([&](TF_IntegracaoMonitoramentoViagens& m) {
        EXPECT_EQ(m.vSequencialRomaneio, 28118);
        EXPECT_EQ(m.vCodigoEmpresa, 28);
        EXPECT_EQ(m.Caption(), QStringLiteral("Integração Monitoramento de Viagens"));
        // Read while the dialog is still open: 28118 is at 0 before anything is sent from it, and
        // 28120, though ticked too, stays at 'P'.
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT string_agg(concat(sequencial_romaneio, ':', status_monitoramento), "
                                             "',' ORDER BY sequencial_romaneio) FROM kaldo_ven.romaneio WHERE sequencial_romaneio IN "
                                             "(28118, 28120)")),
                  QStringLiteral("28118:0,28120:P"));
        EXPECT_TRUE(ui.robot.Click(m.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_Monitoramento).Ok());

    ASSERT_TRUE(f->b_MultiCTe->Visible());
    Marca({28120, 28118});
    ui.ExpectMessage(mtWarning,
                     QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe."));
    EXPECT_TRUE(ui.robot.Click(f->b_MultiCTe).Aborted());
    Marca({28125});
    ui.ExpectModal<TF_MultiCTe>([&](TF_MultiCTe& m) {
        EXPECT_EQ(m.SequencialRomaneio, 28125);
        EXPECT_EQ(m.Caption(), QStringLiteral("Multi CTe"));
        EXPECT_TRUE(ui.robot.Click(m.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_MultiCTe).Ok());
}

TEST_F(Acoes, TheFreightPlatformsRowsGiveTheCTeCountsAndTheIntegratedMark) {
    AbreEmpresa28();
    // Two of the three items have an access key and one of those is authorised: this gives 2
    // CT-es, 1 authorised and the mark "Pendente", as not every item is integrated.
    Executa(QStringLiteral("INSERT INTO kaldo_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, "
                           "integrado, cte_chave_acesso, cte_situacao) VALUES (2812501, 28125, 281251, 1, 'CHAVE-A', 'A'), "
                           "(2812502, 28125, 281252, 0, 'CHAVE-P', 'P'), (2812503, 28125, 281253, 0, NULL, NULL)"));
    struct Caso {
        const char* ajuste;
        int cte, autorizados;
        const char* marca;
    };
    // The cases build on each other without a reset, so their order matters. The second authorises
    // all three items, yet the counts stop at 2, because item 2812503 still has no access key.
    const Caso casos[] = {
        {"", 2, 1, "Pendente"},
        {"UPDATE kaldo_ven.item_multicte SET integrado = 1, cte_situacao = 'A' WHERE id_item_multicte BETWEEN 2812501 AND "
         "2812503",
         2, 2, "Integrado"},
        // Nothing left to integrate: every item (of none) is integrated.
        {"DELETE FROM kaldo_ven.item_multicte WHERE id_item_multicte BETWEEN 2812501 AND 2812503", 0, 0, "Integrado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.marca);
        if (*c.ajuste) Executa(QString::fromLatin1(c.ajuste));
        // The counts come with the rows of the query, so it is closed and opened again after each
        // change; the cursor must then be put back on 28125.
        f->Q_Romaneio->Close();
        f->Q_Romaneio->Open();
        ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 28125));
        EXPECT_EQ(f->Q_Romaneio->FieldByName(QStringLiteral("QTD_CTE"))->AsInteger(), c.cte);
        EXPECT_EQ(f->Q_Romaneio->FieldByName(QStringLiteral("QTD_CTE_AUTORIZADOS"))->AsInteger(), c.autorizados);
        EXPECT_EQ(f->Q_Romaneio->FieldByName(QStringLiteral("SITUACAO_MULTI_CTE"))->AsString(), QString::fromLatin1(c.marca));
    }
    Executa(QStringLiteral("DELETE FROM kaldo_ven.item_multicte WHERE id_item_multicte BETWEEN 2812501 AND 2812503"));
}

// Follows load list 28002 through two states: unmarked but open to distribution, where the item
// writes 'C', and unmarked with another customer, where the button is hidden and the item
// disabled.
TEST_F(Acoes, DistributionMarkAndButtonFollowTheLoadList) {
    // The agent's pending load list not marked yet: the pop-up item marks it.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET distribuir = NULL WHERE sequencial_romaneio = 28002"));
    AbreEmpresa28();
    ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 28002));
    // Called by hand after Locate, so that button and pop-up item reflect the row just reached
    // before they are checked.
    f->AtualizaBotoesRomaneio();
    EXPECT_TRUE(f->b_distribuir->Visible());
    ASSERT_TRUE(f->Distribuir->Enabled());
    EXPECT_TRUE(ui.robot.Click(f->Distribuir).Ok());
    EXPECT_EQ(OutraSessao(QStringLiteral("SELECT distribuir FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 28002")),
              QStringLiteral("C"));
    ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 28002));
    EXPECT_EQ(f->Q_Romaneio->FieldByName(QStringLiteral("DISTRIBUIR"))->AsString(), QStringLiteral("C"));
    // Another customer's load list, not marked: neither the button nor the item.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET distribuir = NULL WHERE sequencial_romaneio = 28002;"
                           "UPDATE kaldo_ven.pedido SET codigo_cliente = 28021 WHERE sequencial_romaneio = 28002"));
    // Both updates went directly to the database, so the list is searched again before the row is
    // located and judged.
    PesquisaTudo();
    ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 28002));
    f->AtualizaBotoesRomaneio();
    EXPECT_FALSE(f->b_distribuir->Visible());
    EXPECT_FALSE(f->Distribuir->Enabled());
}

} // namespace kaldo::test
