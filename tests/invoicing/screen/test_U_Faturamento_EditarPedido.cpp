// "&Editar Pedido" of the expedition tab: the order opens in the detail
// screen over the hidden order list, a changed remark and delivery date are
// saved in one transaction, both forms go and the order is found again.
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "tests/invoicing/FaturamentoFixture.h"

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;

namespace {

// Gives the database session user an employee row before the screen is used, and afterwards takes
// it away and puts the remark and delivery date of order 23011 back. Valor reads the outcome from
// the database, apart from the datasets of the forms under test.
class EditarPedido : public kaldo::test::Faturamento {
protected:
    void InsertRows() override {
        // Deleting first lets the insert go through when a row for this user is already there;
        // upper() on both sides finds it in whatever case it was stored.
        Run(QStringLiteral("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = upper(session_user)"));
        Run(QStringLiteral("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, "
                           "visualiza_pedidos_usuario) VALUES (upper(session_user), 7790, 1, 0)"));
    }
    void TearDown() override {
        Run(QStringLiteral("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = upper(session_user)"));
        // Puts back the two columns the save test changes. The date is relative: midnight two days
        // from today, so the four days set by the test are a real change.
        Run(QStringLiteral("UPDATE kaldo_ven.pedido SET observacao = 'Entregar pela doca 2', data_entrega = "
                           "date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days' WHERE sequencial_pedido = 23011"));
        kaldo::test::Faturamento::TearDown();
    }
    static QString Valor(const QString& sql) {
        PGconn* c = kaldo::test::Connect();
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        // PQntuples is tested before PQgetisnull so that row 0 is looked at only if it exists. The
        // text is copied into the QString before PQclear frees the buffer PQgetvalue points to.
        const QString out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                                ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                : QStringLiteral("<none>");
        PQclear(r);
        PQfinish(c);
        return out;
    }
};

} // namespace

TEST_F(EditarPedido, TheOrderIsEditedSavedAndFoundAgain) {
    Parametro(1, QStringLiteral("expedicao_manual_simplificada"), QStringLiteral("1"));
    Abre();
    ASSERT_TRUE(f->btnEditarPedido->Visible());
    ASSERT_TRUE(ui.robot.TypeOver(f->edtPedidoExpedicao, QStringLiteral("23011")).Ok());
    ASSERT_TRUE(ui.robot.PressKey(f->edtPedidoExpedicao, VK_RETURN).Ok());
    ui.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
        ASSERT_NE(F_DigitacaoPedido, nullptr);
        // The hand-over and its one transaction, not the list's header checks
        // (the order suite has those): the demo order lacks the client's data.
        F_DigitacaoPedido->validarGravacaoPedido = false;
        EXPECT_FALSE(F_DigitacaoPedido->Visible());
        EXPECT_EQ(F_DigitacaoPedido->origem, QStringLiteral("CA"));
        // List and detail work on one dataset, so the date set below through d.MainTable also
        // changes the hidden list's order.
        EXPECT_EQ(d.MainTable, F_DigitacaoPedido->MainTable);
        EXPECT_TRUE(d.FEdicaoDoRomaneio);
        EXPECT_EQ(d.MainTable->State(), dsEdit);
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger(), 23011);
        // The remark is held in the list's Q_Observacoes and the date in MainTable, so the single
        // click on B_Grava has to store changes from two datasets.
        F_DigitacaoPedido->Q_Observacoes->FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(QStringLiteral("Doca 5"));
        d.MainTable->FieldByName(QStringLiteral("DATA_ENTREGA"))->SetAsDateTime(kaldo::test::HojeServidor() + 4);
        ui.ExpectConfirm(QString::fromUtf8("Fechar o pedido?"), mrNo);
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
    });
    ASSERT_TRUE(ui.robot.Click(f->btnEditarPedido).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(F_DigitacaoPedido, nullptr);
    EXPECT_EQ(F_DigitacaoPedidoDetalhe, nullptr);
    EXPECT_EQ(Valor(QStringLiteral("SELECT observacao || '/' || (data_entrega = date_trunc('day', LOCALTIMESTAMP(0)) + "
                                   "interval '4 days') FROM kaldo_ven.pedido WHERE sequencial_pedido = 23011")),
              QStringLiteral("Doca 5/true"));
    EXPECT_TRUE(f->Q_Pedido->Active());   // located again
    EXPECT_EQ(f->Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger(), 23011);
}

// Leaving without saving: both forms still go.
TEST_F(EditarPedido, BothFormsGoWhenTheDetailIsLeft) {
    Parametro(1, QStringLiteral("expedicao_manual_simplificada"), QStringLiteral("1"));
    Abre();
    ASSERT_TRUE(ui.robot.TypeOver(f->edtPedidoExpedicao, QStringLiteral("23011")).Ok());
    ASSERT_TRUE(ui.robot.PressKey(f->edtPedidoExpedicao, VK_RETURN).Ok());
    // No field is touched before B_Sair and no question is registered, so leaving is expected to
    // go through without a prompt.
    ui.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) { EXPECT_TRUE(ui.robot.Click(d.B_Sair).Ok()); });
    ASSERT_TRUE(ui.robot.Click(f->btnEditarPedido).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(F_DigitacaoPedido, nullptr);
    EXPECT_EQ(F_DigitacaoPedidoDetalhe, nullptr);
}
