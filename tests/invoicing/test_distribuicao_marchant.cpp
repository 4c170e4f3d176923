// The carcass distribution among the agent's buyers ("Dis&tribuir" with
// DISTRIBUICAO_MARCHANT 'A'): buyers, conditions, the quantity left to
// distribute and the line editor's allowance.
#include "invoicing/U_DistribuicaoMarchant.h"
#include "tests/invoicing/DistribuicaoFixture.h"

#include <QWidget>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Executa;
using kaldo::test::OutraSessao;
using kaldo::test::Valor;
using vcl::test::ActionResult;

namespace kaldo::test {

namespace {

using Tela = TF_DistribuicaoMarchant;
using Linha = TF_DistribuicaoMarchantDetalhe;

// "A Distribuir" as code:quantity.
QString ADistribuir(Tela& t) {
    // Moves the cursor of the screen's own dataset and leaves it at the end. Products appear in
    // the dataset's order, and one with nothing left is missing altogether instead of showing 0:
    // once all 5 of 2802 are used, the result is "2801:14,2804:2".
    QStringList r;
    for (t.Q_Produto->First(); !t.Q_Produto->Eof(); t.Q_Produto->Next())
        r << t.Q_Produto->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString() + QLatin1Char(':') +
                 t.Q_Produto->FieldByName(QStringLiteral("QUANTIDADE"))->AsString();
    return r.join(QLatin1Char(','));
}

} // namespace

// Opens the distribution screen for load list 28001 and hands it to the test as a script, so that
// the test body runs while the screen is modal.
class DistribuicaoMarchant : public Distribuicao {
protected:
    // The parameter is written before the company is opened, and the modal script is registered
    // before the click that runs it. The ASSERT leaves only this helper: if the load list is not
    // found, the script does not run and the caller goes on.
    void NaTela(const std::function<void(Tela&)>& script) {
        Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'A' WHERE codigo_empresa = 28"));
        AbreEmpresa28();
        ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 28001));
        f->AtualizaBotoesRomaneio();
        ui.ExpectModal<Tela>([&](Tela& t) { script(t); });
        EXPECT_TRUE(ui.robot.Click(f->b_distribuir).Ok());
    }
    // Moving the focus is part of the work: the buyer is checked on leaving Edit_Cliente and the
    // condition on leaving Edit_Condicao. The buyer has to come first, because which conditions
    // are allowed depends on it.
    void Comprador(Tela& t, const QString& cliente, const QString& condicao) {
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Cliente, cliente).Ok());
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Condicao).Ok());
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Condicao, condicao).Ok());
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Distribuicao).Ok());
    }
};

TEST_F(DistribuicaoMarchant, BuyersConditionsAndTheAllowanceOfAModifiedLine) {
    // 14 of the hind quarter in all: 9 plain, 2 + 3 from two items of the composite carcass.
    Executa(QStringLiteral("UPDATE kaldo_ven.item_pedido SET quantidade = 9, quantidade_faturar = 9 WHERE "
                           "sequencial_item_pedido = 28101;"
                           "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                           "sequencial_produto, quantidade_faturar, quantidade, valor_unitario) VALUES "
                           "(28104, 28101, 28003, 3, 3, 16.5)"));
    NaTela([&](Tela& t) {
        EXPECT_EQ(t.Caption(), QStringLiteral("Distribuição"));
        EXPECT_EQ(ADistribuir(t), QStringLiteral("2801:14,2802:5,2804:2"));
        // The blocked buyer (latest row, highest key on its day) is refused.
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Cliente, QStringLiteral("28013")).Ok());
        // Registered after typing and before the focus moves, since the refusal appears on leaving
        // the field and not while the code is typed.
        ui.ExpectMessage(mtError, QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"));
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Condicao).Ok());
        // 60 days is not for the buyer's situation; 30 days is.
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Cliente, QStringLiteral("28011")).Ok());
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Condicao).Ok());
        EXPECT_EQ(t.Label_Cliente->Caption(), QStringLiteral("São Benedito"));
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Condicao, QStringLiteral("60")).Ok());
        ui.ExpectMessage(mtWarning, QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "));
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Distribuicao).Ok());
        // Enters both fields again after the refused 60, this time with a condition the buyer may
        // use.
        Comprador(t, QStringLiteral("28011"), QStringLiteral("30"));
        EXPECT_EQ(t.Label_Condicao->Caption(), QStringLiteral("30 dias"));

        // A line of 0 is refused; one of 4 is stored at the order's highest price of the product.
        ui.ExpectModal<Linha>([&](Linha& l) {
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit1, QStringLiteral("2801")).Ok());
            EXPECT_TRUE(ui.robot.Focus(l.DBEdit2).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit2, QStringLiteral("0")).Ok());
            ui.ExpectMessage(mtWarning, QStringLiteral("Quantidade Informada deve ser maior que zero!"));
            // The refusal of 0 keeps the editor open with the line unsaved, so the same script can
            // type 4 over it and save again.
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Aborted());
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit2, QStringLiteral("4")).Ok());
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(t.b_adiciona).Ok());
        // Kept because the number is needed after the line is gone: for the query below and for
        // the text of the message about the empty distribution.
        const QString numero = t.Edit_Distribuicao->Text();
        // The second value is the key of the payment condition, 28001, not the code 30 typed on
        // the screen.
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT concat(d.codigo_cliente, '|', d.sequencial_condicao_pagamento, '|', "
                                             "i.quantidade, '|', i.valor_unitario) FROM kaldo_ven.distribuicao_marchant d "
                                             "JOIN kaldo_ven.distribuicao_marchant_item i USING (id_distribuicao_marchant) "
                                             "WHERE d.id_distribuicao_marchant = %1").arg(numero)),
                  QStringLiteral("28011|28001|4|17.9"));
        // 14 less the stored 4 leaves 10 of product 2801; the other products are untouched.
        EXPECT_EQ(ADistribuir(t), QStringLiteral("2801:10,2802:5,2804:2"));

        // Modifying it: its own 4 stay available (up to 14); another product drops them (5).
        ui.ExpectModal<Linha>([&](Linha& l) {
            // One more than allowed: 10 still free plus the line's own 4 make 14. The excess is
            // not just reported, the field is set to 14 as well.
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit2, QStringLiteral("15")).Ok());
            ui.ExpectMessage(mtWarning, QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: 14"));
            EXPECT_TRUE(ui.robot.Focus(l.DBEdit1).Ok());
            EXPECT_EQ(t.Q_ItemDistribuicao->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger(), 14);
            // The 14 now in the line is measured against the new product, of which only 5 are
            // left, and is cut to 5 in turn. The save that follows stores this reduced quantity.
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit1, QStringLiteral("2802")).Ok());
            ui.ExpectMessage(mtWarning, QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: 5"));
            EXPECT_TRUE(ui.robot.Focus(l.DBEdit2).Ok());
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(t.b_modifica).Ok());
        // The line moved from 2801 to 2802: the 4 went back, giving 14 again, and all 5 of 2802
        // are taken.
        EXPECT_EQ(ADistribuir(t), QStringLiteral("2801:14,2804:2"));
        SalvaImagem(t.Widget()->grab().toImage(), QStringLiteral("distribuicao_marchant.png"));

        // Deleting the last line leaves an empty header until leaving.
        ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
        ui.ExpectMessage(mtInformation,
                         QStringLiteral("A distribuição de código ") + numero + QStringLiteral(" não possue itens. Verifique."));
        // The click ends aborted although the line was deleted: the message about the empty
        // distribution stops it afterwards. The header is still counted as 1 below.
        EXPECT_TRUE(ui.robot.Click(t.b_exclui).Aborted());
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT count(*) FROM kaldo_ven.distribuicao_marchant WHERE "
                                             "sequencial_pedido = 28101")),
                  QStringLiteral("1"));
        // Two prompts on leaving, for two conditions: products remain to be distributed, and a
        // distribution has no items. After them the empty header is gone, as the count of 0 at the
        // end shows.
        ui.ExpectConfirm(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mrYes);
        ui.ExpectMessage(mtInformation, QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem "
                                                       "itens serão excluídas."));
        EXPECT_TRUE(ui.robot.Click(t.B_Sair).Ok());
    });
    EXPECT_EQ(OutraSessao(QStringLiteral("SELECT count(*) FROM kaldo_ven.distribuicao_marchant WHERE sequencial_pedido = 28101")),
              QStringLiteral("0"));
}

} // namespace kaldo::test
