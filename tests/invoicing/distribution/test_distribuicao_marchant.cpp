// The carcass distribution among the agent's buyers ("Dis&tribuir" with
// DISTRIBUICAO_MARCHANT 'A'): buyers, conditions, the quantity left to
// distribute and the line editor's allowance.
#include "forms/base/C_PesquisaGlobal2.h"
#include "invoicing/distribution/U_DistribuicaoMarchant.h"
#include "invoicing/distribution/U_DistribuicaoMarchantPeso.h"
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
    // Rows keep the order in which Q_Produto returns them, so the expected strings fix both
    // content and order, as in "2801:14,2802:5,2804:2". A product with nothing left shows up as a
    // missing entry.
    QStringList r;
    // The walk moves the screen's own Q_Produto and leaves it past its last row. A test that reads
    // a field of one product afterwards has to Locate that product first.
    for (t.Q_Produto->First(); !t.Q_Produto->Eof(); t.Q_Produto->Next())
        r << t.Q_Produto->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString() + QLatin1Char(':') +
                 t.Q_Produto->FieldByName(QStringLiteral("QUANTIDADE"))->AsString();
    return r.join(QLatin1Char(','));
}

} // namespace

// Fixture for the screens behind b_distribuir. NaTela opens the version by quantity and runs a
// script inside it. The tests by weight do their own opening, because NaTela writes 'A' to the
// parameter and expects a TF_DistribuicaoMarchant.
class DistribuicaoMarchant : public Distribuicao {
protected:
    // The script runs while the dialog is open, inside the click on b_distribuir, so the
    // expectation has to be registered before that click. The script must also leave the screen
    // itself. Whatever a test checks after NaTela returns is checked with the dialog closed.
    void NaTela(const std::function<void(Tela&)>& script) {
        // The parameter is written before AbreEmpresa28, so that the company is opened with 'A'
        // already in place.
        Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'A' WHERE codigo_empresa = 28"));
        AbreEmpresa28();
        // A failed ASSERT returns from NaTela only. The script is then skipped, but the test goes
        // on with the lines after the call.
        ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 28001));
        // Locate moves the row from code, so the buttons are refreshed by hand for load list 28001
        // before b_distribuir is clicked.
        f->AtualizaBotoesRomaneio();
        ui.ExpectModal<Tela>([&](Tela& t) { script(t); });
        EXPECT_TRUE(ui.robot.Click(f->b_distribuir).Ok());
    }
    // The checks of buyer and condition run when their field is left, so each typing is followed
    // by a focus change. No message is expected here, so the pair must be an allowed one, such as
    // 28011 with 30. Focus ends in Edit_Distribuicao, with both fields already left.
    void Comprador(Tela& t, const QString& cliente, const QString& condicao) {
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Cliente, cliente).Ok());
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Condicao).Ok());
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Condicao, condicao).Ok());
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Distribuicao).Ok());
    }
};

// Follows one line through its life: refused inputs, a stored line of 4, a change of product,
// deletion, and the removal of the empty header on leaving. "A Distribuir" is compared after each
// stored step, so every expected string depends on the quantities before it.
TEST_F(DistribuicaoMarchant, BuyersConditionsAndTheAllowanceOfAModifiedLine) {
    // 14 of the hind quarter in all: 9 plain, 2 + 3 from two items of the composite carcass.
    Executa(QStringLiteral("UPDATE kaldo_ven.item_pedido SET quantidade = 9, quantidade_faturar = 9 WHERE "
                           "sequencial_item_pedido = 28101;"
                           "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                           "sequencial_produto, quantidade_faturar, quantidade, valor_unitario) VALUES "
                           "(28104, 28101, 28003, 3, 3, 16.5)"));
    NaTela([&](Tela& t) {
        EXPECT_EQ(t.Caption(), QStringLiteral("Distribuição"));
        // 2801 comes to 9 + 2 + 3 = 14, and 2802 shows the 2 + 3 = 5 of the composite carcass. The
        // composite itself, 2803, has no entry because it is listed by its parts.
        EXPECT_EQ(ADistribuir(t), QStringLiteral("2801:14,2802:5,2804:2"));
        // The blocked buyer (latest row, highest key on its day) is refused.
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Cliente, QStringLiteral("28013")).Ok());
        // The message is announced before the focus change that raises it. The refusal does not
        // abort the action, so Focus still reports Ok.
        ui.ExpectMessage(mtError, QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"));
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Condicao).Ok());
        // 60 days is not for the buyer's situation; 30 days is.
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Cliente, QStringLiteral("28011")).Ok());
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Condicao).Ok());
        EXPECT_EQ(t.Label_Cliente->Caption(), QStringLiteral("São Benedito"));
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Condicao, QStringLiteral("60")).Ok());
        ui.ExpectMessage(mtWarning, QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "));
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Distribuicao).Ok());
        // The buyer is typed again together with a permitted condition, which clears the way after
        // the refused 60 and leaves the screen ready for b_adiciona.
        Comprador(t, QStringLiteral("28011"), QStringLiteral("30"));
        EXPECT_EQ(t.Label_Condicao->Caption(), QStringLiteral("30 dias"));

        // A line of 0 is refused; one of 4 is stored at the order's highest price of the product.
        ui.ExpectModal<Linha>([&](Linha& l) {
            // The product has to be typed and left before the quantity: the allowance that the
            // quantity is held to belongs to the product of the line.
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit1, QStringLiteral("2801")).Ok());
            EXPECT_TRUE(ui.robot.Focus(l.DBEdit2).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit2, QStringLiteral("0")).Ok());
            ui.ExpectMessage(mtWarning, QStringLiteral("Quantidade Informada deve ser maior que zero!"));
            // The refused save aborts and leaves the editor open, so the same line can be
            // corrected to 4 and saved by the next click.
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Aborted());
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit2, QStringLiteral("4")).Ok());
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(t.b_adiciona).Ok());
        // The number is read from the screen because it exists only after the first line has been
        // saved. The queries and the message about the empty header below are built with it.
        const QString numero = t.Edit_Distribuicao->Text();
        // The header holds the key of the condition, 28001, and not the code 30 that was typed.
        // The check reads the tables by SQL, so it does not depend on what the screen's datasets
        // show.
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT concat(d.codigo_cliente, '|', d.sequencial_condicao_pagamento, '|', "
                                             "i.quantidade, '|', i.valor_unitario) FROM kaldo_ven.distribuicao_marchant d "
                                             "JOIN kaldo_ven.distribuicao_marchant_item i USING (id_distribuicao_marchant) "
                                             "WHERE d.id_distribuicao_marchant = %1").arg(numero)),
                  QStringLiteral("28011|28001|4|17.9"));
        // Only the product of the line goes down: 14 - 4 = 10. The other two keep their 5 and 2.
        EXPECT_EQ(ADistribuir(t), QStringLiteral("2801:10,2802:5,2804:2"));

        // Modifying it: its own 4 stay available (up to 14); another product drops them (5).
        ui.ExpectModal<Linha>([&](Linha& l) {
            // 10 are still free and the line itself holds 4, so 14 is the most it may take and 15
            // is the first quantity refused.
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit2, QStringLiteral("15")).Ok());
            ui.ExpectMessage(mtWarning, QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: 14"));
            EXPECT_TRUE(ui.robot.Focus(l.DBEdit1).Ok());
            // After the warning the quantity is not left at 15 but lowered to the allowance, 14.
            // The next step relies on this value being in the line.
            EXPECT_EQ(t.Q_ItemDistribuicao->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger(), 14);
            // The line now carries 14 over to 2802, of which 5 are free. Its former 4 were of 2801
            // and add nothing here, so leaving the product field warns and lowers the quantity to
            // 5.
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit1, QStringLiteral("2802")).Ok());
            ui.ExpectMessage(mtWarning, QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: 5"));
            EXPECT_TRUE(ui.robot.Focus(l.DBEdit2).Ok());
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(t.b_modifica).Ok());
        // The 4 of 2801 have returned, giving 14 again. 2802 is fully distributed, 5 of 5, and so
        // drops out of the list instead of showing 0.
        EXPECT_EQ(ADistribuir(t), QStringLiteral("2801:14,2804:2"));
        SalvaImagem(t.Widget()->grab().toImage(), QStringLiteral("distribuicao_marchant.png"));

        // Deleting the last line leaves an empty header until leaving.
        ui.ExpectConfirm(QStringLiteral("Deseja excluir registro?"), mrYes);
        // Confirmation and message are registered in the order in which the one click on b_exclui
        // brings them up.
        ui.ExpectMessage(mtInformation,
                         QStringLiteral("A distribuição de código ") + numero + QStringLiteral(" não possue itens. Verifique."));
        // The click ends aborted after the message about the missing items, yet the screen stays
        // open and the header is still stored, as the count of 1 shows.
        EXPECT_TRUE(ui.robot.Click(t.b_exclui).Aborted());
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT count(*) FROM kaldo_ven.distribuicao_marchant WHERE "
                                             "sequencial_pedido = 28101")),
                  QStringLiteral("1"));
        // With the line deleted the whole order is open again, so leaving first asks about the
        // undistributed items. Only after the Yes comes the notice that distributions without
        // items will be deleted.
        ui.ExpectConfirm(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mrYes);
        ui.ExpectMessage(mtInformation, QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem "
                                                       "itens serão excluídas."));
        EXPECT_TRUE(ui.robot.Click(t.B_Sair).Ok());
    });
    // This has to be counted after the dialog has closed, because the empty header is removed on
    // leaving; inside the script the same count was still 1.
    EXPECT_EQ(OutraSessao(QStringLiteral("SELECT count(*) FROM kaldo_ven.distribuicao_marchant WHERE sequencial_pedido = 28101")),
              QStringLiteral("0"));
}

// Covers the ways of filling the screen other than typing: F3 for buyer and product, and the
// search for an existing distribution when the number is 0.
TEST_F(DistribuicaoMarchant, TheAgentsNameTheProductLookUpAndTheStoredConditionOfAFoundBuyer) {
    // The name is changed before the screen opens, so that the order's row is read with it. The
    // expected text joins the agent's code and this name.
    Executa(QStringLiteral("UPDATE kaldo_fin.representante SET nome_fantasia = 'Pantanal' WHERE codigo_representante = 28001"));
    NaTela([&](Tela& t) {
        EXPECT_EQ(t.Q_Pedido->FieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE"))->AsString(),
                  QStringLiteral("28001 - Pantanal"));
        // F3 in the buyer offers the agent's buyers but the blocked one, and the chosen one is checked.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            // The row to choose is located last, because B_OK takes the current row of the query.
            // A search placed between it and the click could change the choice.
            EXPECT_FALSE(p.Query->Locate(QStringLiteral("Código"), 28013));
            ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 28011));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.PressKey(t.Edit_Cliente, VK_F3).Ok());
        EXPECT_EQ(t.Edit_Cliente->Text(), QStringLiteral("28011"));
        EXPECT_EQ(t.Label_Cliente->Caption(), QStringLiteral("São Benedito"));
        Comprador(t, QStringLiteral("28011"), QStringLiteral("30"));
        // F3 in the product offers what is left by the ordered quantities; the composite parent is not offered.
        ui.ExpectModal<Linha>([&](Linha& l) {
            // The search opens from within the line editor, so its expectation is registered
            // inside the editor's script, just before F3. As in the buyer's search, 2801 is
            // located last so that B_OK returns it.
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                EXPECT_TRUE(p.Query->Locate(QStringLiteral("Código"), 2802));
                EXPECT_TRUE(p.Query->Locate(QStringLiteral("Código"), 2804));
                EXPECT_FALSE(p.Query->Locate(QStringLiteral("Código"), 2803));
                ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 2801));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.PressKey(l.DBEdit1, VK_F3).Ok());
            // The choice fills both the visible code and the product's key. The number 28001 is
            // also the key of the load list, of the payment condition and the code of the agent in
            // this data; here it is the product.
            EXPECT_EQ(t.Q_ItemDistribuicao->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString(), QStringLiteral("2801"));
            EXPECT_EQ(t.Q_ItemDistribuicao->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsInteger(), 28001);
            EXPECT_TRUE(ui.robot.Focus(l.DBEdit2).Ok());
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit2, QStringLiteral("1")).Ok());
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(t.b_adiciona).Ok());
        const QString numero = t.Edit_Distribuicao->Text();
        // With no number typed, saving finds the buyer's distribution and shows its stored condition.
        t.Edit_Distribuicao->SetText(QStringLiteral("0"));
        // 60 is refused for this buyer when the field is left, as the first test shows. Set from
        // code, without leaving the field, it stands as a wrong value that the stored condition
        // must replace.
        t.Edit_Condicao->SetText(QStringLiteral("60"));
        t.Label_Condicao->SetCaption(QString());
        ui.ExpectModal<Linha>([&](Linha& l) {
            // The second line is given up with No. Its purpose is only to make b_adiciona look up
            // the distribution; the header keeps its first line, so no message about missing items
            // follows.
            ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            EXPECT_TRUE(ui.robot.Click(l.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(t.b_adiciona).Ok());
        // Number, code, caption and the key in sequencial_condicao must all come back from the
        // stored distribution. Checking only the visible texts would miss a stale key, which is
        // the value that the header stores.
        EXPECT_EQ(t.Edit_Distribuicao->Text(), numero);
        EXPECT_EQ(t.Edit_Condicao->Text(), QStringLiteral("30"));
        EXPECT_EQ(t.Label_Condicao->Caption(), QStringLiteral("30 dias"));
        EXPECT_EQ(t.sequencial_condicao, 28001);
        // The stored condition is still 28001, so the 60 standing in the field did not overwrite
        // it.
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT sequencial_condicao_pagamento FROM kaldo_ven.distribuicao_marchant "
                                             "WHERE sequencial_pedido = 28101")),
                  QStringLiteral("28001"));
        // One piece of 2801 was distributed and the rest is open, hence the question. The header
        // has an item, so the notice about empty distributions is not expected here.
        ui.ExpectConfirm(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mrYes);
        EXPECT_TRUE(ui.robot.Click(t.B_Sair).Ok());
    });
}

// With 'M' the same button opens TF_DistribuicaoMarchantPeso. The two headers inserted below have
// no items and belong to different buyers of the same order, which lets the search show that it
// filters by buyer.
TEST_F(DistribuicaoMarchant, ByWeightLookUpsOfBuyersKindsAndTheBuyersOwnDistributions) {
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'M' WHERE codigo_empresa = 28;"
                           "INSERT INTO kaldo_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, "
                           "sequencial_pedido, sequencial_condicao_pagamento) VALUES (28901, 28011, 28101, 28001), "
                           "(28902, 28012, 28101, 28001)"));
    AbreEmpresa28();
    ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 28001));
    f->AtualizaBotoesRomaneio();
    ui.ExpectModal<TF_DistribuicaoMarchantPeso>([&](TF_DistribuicaoMarchantPeso& t) {
        // Buyers of the agents of the order's customer, the blocked one left out.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            EXPECT_FALSE(p.Query->Locate(QStringLiteral("Código"), 28013));
            ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 28011));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.PressKey(t.Edit_Cliente, VK_F3).Ok());
        EXPECT_EQ(t.Edit_Cliente->Text(), QStringLiteral("28011"));
        EXPECT_TRUE(t.Edit_Distribuicao->Visible());
        EXPECT_TRUE(t.Label_Distribuicao->Visible());
        EXPECT_TRUE(t.b_distribuicao->Visible());
        // Choosing the buyer also finds the distribution already stored for it, 28901, and brings
        // up the number field with its label and button.
        EXPECT_EQ(t.Edit_Distribuicao->Text(), QStringLiteral("28901"));
        // Only the buyer's own distributions are offered.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            // The order has two distributions, 28901 and 28902. The second is of buyer 28012, so
            // one row remains for 28011.
            EXPECT_EQ(p.Query->RecordCount(), 1);
            // FindField returns null for a missing column, whereas FieldByName would raise an
            // exception, so it is the call that can prove an absence.
            EXPECT_EQ(p.Query->FindField(QStringLiteral("Cond. Pagamento")), nullptr);
            EXPECT_NE(p.Query->FindField(QStringLiteral("Razão Social")), nullptr);
            ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código Distribuição"), 28901));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.PressKey(t.Edit_Distribuicao, VK_F3).Ok());
        EXPECT_EQ(t.Edit_Distribuicao->Text(), QStringLiteral("28901"));
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 28001));
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.PressKey(t.Edit_Especie, VK_F3).Ok());
        EXPECT_EQ(t.Edit_Especie->Text(), QStringLiteral("28001"));
        EXPECT_EQ(t.Label_Especie->Caption(), QStringLiteral("Carteira sem conta"));
        // Kind 28001 has no account and stops the save, as the next test shows. It is reset to 0
        // here, otherwise b_adiciona would not reach the line editor.
        t.Edit_Especie->SetText(QStringLiteral("0"));
        // F3 in the line's product: a composite product counts as itself here.
        ui.ExpectModal<TF_DistribuicaoMarchantDetalhePeso>([&](TF_DistribuicaoMarchantDetalhePeso& l) {
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
                // The reverse of the search by quantity: there the parts 2801, 2802 and 2804 are
                // offered and 2803 is not, here 2803 is offered and its part 2802 is not.
                EXPECT_FALSE(p.Query->Locate(QStringLiteral("Código"), 2802));
                ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 2803));
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.PressKey(l.DBEdit1, VK_F3).Ok());
            EXPECT_EQ(t.Q_ItemDistribuicao->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsInteger(), 28003);
            ui.ExpectConfirm(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            // The line is given up and 28901 has no other, so the message names it. Leaving the
            // editor reports Ok; the abort shows in the click on b_adiciona that opened it.
            ui.ExpectMessage(mtInformation, QStringLiteral("A distribuição de código 28901 não possue itens. Verifique."));
            EXPECT_TRUE(ui.robot.Click(l.B_Sair).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(t.b_adiciona).Aborted());
        ui.ExpectConfirm(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mrYes);
        ui.ExpectMessage(mtInformation, QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem "
                                                       "itens serão excluídas."));
        EXPECT_TRUE(ui.robot.Click(t.B_Sair).Ok());
    });
    // The whole script registered above runs inside this click, after the parameter, the company
    // and the current load list have been prepared.
    EXPECT_TRUE(ui.robot.Click(f->b_distribuir).Ok());
}

// Follows product 2801 with 4 pieces and 406 kg: a first line of 2 pieces with 210 kg, then one of
// 1.5 with the proposed 150 kg. The averages are checked after each line, so the later numbers
// depend on the earlier ones.
TEST_F(DistribuicaoMarchant, ByWeightCollectionKindAndTheProposedWeights) {
    using Peso = TF_DistribuicaoMarchantPeso;
    using LinhaPeso = TF_DistribuicaoMarchantDetalhePeso;
    Executa(QStringLiteral("UPDATE kaldo_ven.parametros SET distribuicao_marchant = 'M' WHERE codigo_empresa = 28"));
    AbreEmpresa28();
    ASSERT_TRUE(f->Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 28001));
    f->AtualizaBotoesRomaneio();
    // Builds the script for one line. The inner lambda captures by copy because it runs after this
    // call has returned. A negative weight means that none is set.
    auto linha = [&](const char* codigo, double quantidade, double peso) {
        return [=, this](LinhaPeso& l) {
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit1, QString::fromLatin1(codigo)).Ok());
            EXPECT_TRUE(ui.robot.Focus(l.DBEdit2).Ok());
            TQuery* item = l.F_DistribuicaoMarchantPeso->Q_ItemDistribuicao;
            item->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(quantidade);
            // Writing to the field from code does not leave the edit, so its exit handler is
            // called by hand with the new quantity.
            l.DBEdit2Exit(l.DBEdit2);
            // Setting the weight after the exit works for the first line of a product, which gets
            // no proposal. On a later line the save proposes again and would replace it.
            if (peso >= 0) item->FieldByName(QStringLiteral("PESO_MARCHANT"))->SetAsFloat(peso);
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Ok());
        };
    };
    ui.ExpectModal<Peso>([&](Peso& t) {
        // The number field, its label and its button wait for the buyer's distribution.
        for (TControl* c : std::initializer_list<TControl*>{t.Edit_Distribuicao, t.Label_Distribuicao, t.b_distribuicao})
            EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
        EXPECT_EQ(t.cxRadioGroup1->ItemIndex(), 0);
        // "A Distribuir": the three averages under the band "Média Peso".
        auto* bandas = dynamic_cast<TcxGridBandedTableView*>(t.grdProduto->ActiveView());
        // The pointer is used right below, so a view of another type has to end the script here
        // rather than be dereferenced.
        ASSERT_NE(bandas, nullptr);
        EXPECT_EQ(static_cast<TcxCustomGridTableView*>(t.viewProduto), bandas);
        ASSERT_EQ(bandas->Bands()->Count(), 2);
        EXPECT_EQ(bandas->Bands()->Items(1)->Caption(), QStringLiteral("Média Peso"));
        QStringList colunas;
        // Hidden columns are skipped, and each caption carries the index of its band. This tells
        // the two columns called "Produto" apart: "0:Produto" is the name, "1:Produto" one of the
        // averages.
        for (int i = 0; i < bandas->ColumnCount(); ++i) {
            auto* c = static_cast<TcxGridBandedColumn*>(bandas->Columns(i));
            if (c->Visible()) colunas << QStringLiteral("%1:%2").arg(c->Position()->BandIndex()).arg(c->Caption());
        }
        EXPECT_EQ(colunas, (QStringList{QStringLiteral("0:Código"), QStringLiteral("0:Produto"), QStringLiteral("0:Unidade"),
                                        QStringLiteral("0:Quantidade"), QStringLiteral("0:Vlr Unit"),
                                        QStringLiteral("0:Peso a Distribuir"), QStringLiteral("1:Produto"),
                                        QStringLiteral("1:Embarcado"), QStringLiteral("1:Distribuído")}));
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Cliente, QStringLiteral("28011")).Ok());
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Condicao).Ok());
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Condicao, QStringLiteral("30")).Ok());
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Especie).Ok());
        // A portfolio kind without its account stops the save; nothing is stored.
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Especie, QStringLiteral("28001")).Ok());
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Cliente).Ok());
        EXPECT_EQ(t.Label_Especie->Caption(), QStringLiteral("Carteira sem conta"));
        ui.ExpectShowMessage(QStringLiteral("Espécie de Cobrança não configurada no Cadastro de Conta Corrente por "
                                            "Espécie de Cobrança! Verifique! "));
        EXPECT_TRUE(ui.robot.Click(t.b_adiciona).Aborted());
        // The kind is checked before anything remains stored: not even an empty header is left
        // behind by the aborted save.
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT count(*) FROM kaldo_ven.distribuicao_marchant WHERE "
                                             "sequencial_pedido = 28101")),
                  QStringLiteral("0"));
        // Another kind is accepted. The first line of a product gets no proposal: its typed weight stays.
        EXPECT_TRUE(ui.robot.TypeOver(t.Edit_Especie, QStringLiteral("28002")).Ok());
        EXPECT_TRUE(ui.robot.Focus(t.Edit_Cliente).Ok());
        ui.ExpectModal<LinhaPeso>(linha("2801", 2, 210));
        EXPECT_TRUE(ui.robot.Click(t.b_adiciona).Ok());
        // The first saved line has created the distribution, so the three controls that were
        // hidden at the start now have a number to show.
        for (TControl* c : std::initializer_list<TControl*>{t.Edit_Distribuicao, t.Label_Distribuicao, t.b_distribuicao})
            EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
        ASSERT_TRUE(t.Q_Produto->Locate(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("2801")));
        // 4 pieces of 100 to 103 kg: 406 shipped, 210 of it distributed over 2.
        EXPECT_EQ(t.Q_Produto->FieldByName(QStringLiteral("PESO_A_DISTRIBUIR"))->AsFloat(), 196);
        // 406 - 210 leaves 196 kg for the 2 pieces still open, 98 each. The shipped average below
        // stays at 406 / 4 = 101.5, whatever has been distributed.
        EXPECT_EQ(t.Q_Produto->FieldByName(QStringLiteral("PESO_MEDIO_DISTRIBUIR"))->AsFloat(), 98);
        EXPECT_EQ(t.Q_Produto->FieldByName(QStringLiteral("PESO_MEDIO_EMBARCADO"))->AsFloat(), 101.5);

        // Later lines: the weight of the chosen average.
        ui.ExpectModal<LinhaPeso>([&](LinhaPeso& l) {
            EXPECT_TRUE(ui.robot.TypeOver(l.DBEdit1, QStringLiteral("2801")).Ok());
            EXPECT_TRUE(ui.robot.Focus(l.DBEdit2).Ok());
            TQuery* item = t.Q_ItemDistribuicao;
            // Index 0 is the product's own average, 1 the shipped one and 2 that of the weight
            // still to distribute. With half a piece the shipped average is halved, 101.5 to
            // 50.75, while the third one still proposes its full 98.
            const struct {
                int media;
                double quantidade, peso;
            } casos[] = {{0, 1, 100}, {1, 1, 101.5}, {2, 1, 98}, {2, 0.5, 98}, {1, 0.5, 50.75}};
            for (const auto& c : casos) {
                // Average and quantity are packed into one number for the failure text: 20.5 is
                // average 2 with a quantity of 0.5.
                SCOPED_TRACE(c.media * 10 + c.quantidade);
                t.cxRadioGroup1->SetItemIndex(c.media);
                item->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(c.quantidade);
                l.DBEdit2Exit(l.DBEdit2);
                EXPECT_DOUBLE_EQ(item->FieldByName(QStringLiteral("PESO_MARCHANT"))->AsFloat(), c.peso);
            }
            // A quantity of 0 is refused.
            item->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(0);
            ui.ExpectMessage(mtWarning, QStringLiteral("Quantidade Informada deve ser maior que zero!"));
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Aborted());
            // Leaving the quantity on save proposes again: 1.5 x the product's average.
            t.cxRadioGroup1->SetItemIndex(0);
            // No exit is called by hand this time, because the save does it. The radio group had
            // to go back to 0 first: the loop ended on the shipped average, and 150 is 1.5 x 100.
            item->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(1.5);
            EXPECT_TRUE(ui.robot.Click(l.B_Grava).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(t.b_adiciona).Ok());
        // Half a piece left: its remaining weight is divided by 1.
        ASSERT_TRUE(t.Q_Produto->Locate(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("2801")));
        // 4 - 2 - 1.5 leaves 0.5 piece, and 406 - 210 - 150 leaves 46 kg. Dividing by 0.5 would
        // give an average of 92; the expected 46 shows the divisor held at 1.
        EXPECT_DOUBLE_EQ(t.Q_Produto->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat(), 0.5);
        EXPECT_DOUBLE_EQ(t.Q_Produto->FieldByName(QStringLiteral("PESO_MEDIO_DISTRIBUIR"))->AsFloat(), 46);
        // The lines are joined in the order of their keys, so the text is stable. It shows the
        // accepted kind 28002 on the header, the typed 210 and the proposed 150.
        EXPECT_EQ(OutraSessao(QStringLiteral("SELECT concat(d.id_especie_cobranca, '|', string_agg(concat(i.quantidade, "
                                             "':', i.peso_marchant), ',' ORDER BY i.id_distribuicao_marchant_item)) "
                                             "FROM kaldo_ven.distribuicao_marchant d JOIN "
                                             "kaldo_ven.distribuicao_marchant_item i USING (id_distribuicao_marchant) "
                                             "WHERE d.sequencial_pedido = 28101 GROUP BY d.id_especie_cobranca")),
                  QStringLiteral("28002|2:210,1.5:150"));
        SalvaImagem(t.Widget()->grab().toImage(), QStringLiteral("distribuicao_marchant_peso.png"));
        ui.ExpectConfirm(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mrYes);
        EXPECT_TRUE(ui.robot.Click(t.B_Sair).Ok());
    });
    EXPECT_TRUE(ui.robot.Click(f->b_distribuir).Ok());
}

} // namespace kaldo::test
