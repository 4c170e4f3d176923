// The orders of a load list from the invoicing screen ("Pe&didos") and the
// return of an expedited order to expedition.
#include "invoicing/screen/U_Faturamento_Detalhe.h"
#include "tests/invoicing/FaturarFixture.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::Executa;
using kaldo::test::Valor;

namespace {

using Faturar = kaldo::test::Faturar;

} // namespace

// The dialog is opened twice for load list 24002: first under the billing form already in force,
// where it just lists orders, then under 'P', where the current order decides whether
// b_volta_expedicao can be used. Each message or dialog is registered before the click that raises
// it, because the callback has to run while that click is still in progress.
TEST_F(Faturar, OrdersOfALoadListWithItsChildrenAndTheirReturnToExpedition) {
    Parametro(24, QStringLiteral("pesquisa_automatica_romaneio"), QStringLiteral("1"));
    AbreEmpresa24();
    Marca({});
    ui.ExpectMessage(mtWarning, QStringLiteral("Não foi selecionado um romaneio para exibir os pedidos."));
    EXPECT_TRUE(ui.robot.Click(f->b_Pedidos).Aborted());
    Marca({24001, 24002});
    ui.ExpectMessage(mtWarning, QStringLiteral("É permitido selecionar apenas 1 romaneio para exibir os pedidos ."));
    // Pedido1 leads to the same check as b_Pedidos, so two ticked lists are refused here too. The
    // blank before the full stop belongs to the expected text.
    EXPECT_TRUE(ui.robot.Click(f->Pedido1).Aborted());

    // Another billing form: a read-only list of the master's and the child's orders.
    Marca({24002});
    // Switched off by hand so that the Enabled check after the dialog shows that the click itself
    // turns the timer on again.
    f->Timer1->SetEnabled(false);
    ui.ExpectModal<TF_Faturamento_Detalhe>([&](TF_Faturamento_Detalhe& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Detalhe do Romaneio"));
        EXPECT_FALSE(d.b_volta_expedicao->Visible());
        // Ticking 24002 alone gives two rows: its own order 24201 and order 24301 of the child
        // list.
        EXPECT_EQ(d.Q_Pedido->RecordCount(), 2);
        EXPECT_TRUE(d.Q_Pedido->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 24301));
        EXPECT_EQ(d.Q_Pedido->FieldByName(QStringLiteral("SITUACAO_PEDIDO"))->AsString(), QStringLiteral("ABERTO"));
        EXPECT_EQ(d.Q_Pedido->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))->AsString(),
                  QStringLiteral("Casa de Carnes Celeste ME"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_Pedidos).Ok());
    EXPECT_TRUE(f->Timer1->Enabled());

    // Order selection ("P"): expedited orders may go back, invoiced and cancelled ones not.
    Guarda(QStringLiteral("kaldo.config_kaldo"), QStringLiteral("forma_faturamento"), QStringLiteral("TRUE"));
    // Sets up three cases for the button: 24301 is expedited but cancelled, 24202 is expedited but
    // invoiced, and 24201 is expedited with its situation left as it was.
    Executa(QStringLiteral("UPDATE kaldo.config_kaldo SET forma_faturamento = 'P';"
                           "UPDATE kaldo_ven.pedido SET expedido = 1 WHERE sequencial_pedido IN (24201, 24301);"
                           "UPDATE kaldo_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 24301;"
                           "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, "
                           "codigo_empresa, codigo_cliente, situacao, expedido, ordem_carregamento) VALUES "
                           "(24202, 94202, 24002, 24, 24001, 'F', 1, 9)"));
    ui.ExpectModal<TF_Faturamento_Detalhe>([&](TF_Faturamento_Detalhe& d) {
        ASSERT_TRUE(d.b_volta_expedicao->Visible());
        ASSERT_TRUE(d.Q_Pedido->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 24301));
        EXPECT_EQ(d.Q_Pedido->FieldByName(QStringLiteral("SITUACAO_PEDIDO"))->AsString(), QStringLiteral("CANCELADO"));
        EXPECT_FALSE(d.b_volta_expedicao->Enabled());
        ASSERT_TRUE(d.Q_Pedido->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 24202));
        // The cancelled order disables the button, while the invoiced one leaves it enabled and is
        // refused on the click, with a message that the invoicing must be undone first.
        EXPECT_TRUE(d.b_volta_expedicao->Enabled());
        ui.ExpectMessage(mtInformation, QStringLiteral("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes "
                                                       "de voltar para expedição.!"));
        EXPECT_TRUE(ui.robot.Click(d.b_volta_expedicao).Aborted());
        ASSERT_TRUE(d.Q_Pedido->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 24201));
        EXPECT_TRUE(d.b_volta_expedicao->Enabled());
        EXPECT_TRUE(ui.robot.Click(d.b_volta_expedicao).Ok());
        // Back on the same order, no longer expedited.
        EXPECT_EQ(d.Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger(), 24201);
        EXPECT_FALSE(d.b_volta_expedicao->Enabled());
        // Asks the table rather than the open Q_Pedido, so the check covers the stored value and
        // not just what the dialog shows.
        EXPECT_EQ(kaldo::test::OutraSessao(QStringLiteral("SELECT expedido FROM kaldo_ven.pedido WHERE "
                                                          "sequencial_pedido = 24201")),
                  QStringLiteral("0"));
        EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_Pedidos).Ok());
    // Order 24202 serves this test alone; left behind, it would add a third row to the dialog for
    // 24002, where the first half expects two.
    Executa(QStringLiteral("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 24202"));
}
