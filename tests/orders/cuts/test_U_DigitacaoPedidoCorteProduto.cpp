// The item cut dialog on the order detail's current item: its refusals, the
// cut written, the quantity formats by unit, Enter releasing the cut.
#include "orders/cuts/U_DigitacaoPedidoCorteProduto.h"

#include "CortesFixture.h"

#include "platform/db/MemTable.h"

using namespace cortes_teste;

namespace {

// Checks the cut dialog from the typed quantity and justification to the row stored in
// item_pedido. Every test inserts item 8311 first, then calls Dialogo, which opens the detail,
// moves it to that item and shows the dialog over it. The robot types and clicks, and the
// one-argument Item reads the stored row back as a single string to compare. The tests that repeat
// this for several cases free the dialog, call Fecha and replace the item between them.
class CorteProduto : public CortesTest {
protected:
    // Opens the detail on order 8301 with its item positioned, and the dialog.
    TF_DigitacaoPedidoCorteProduto* Dialogo(int item) {
        Abre(8301);
        // The dialog is given no item of its own; it works on the row where the detail's item
        // query stands, so this has to come before it is created.
        EXPECT_TRUE(form->Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item));
        auto* d = CreateForm<TF_DigitacaoPedidoCorteProduto>(Application);
        d->Show();
        return d;
    }
    // Gives quantity, cut, recovered, expedido, justification, cut by this user and cut today, as
    // in "14|6|0|0|Outra|t|t". concat_ws leaves nulls out, which would shift the later fields,
    // hence the coalesce on the nullable ones. This overload would hide the inserting Item of the
    // base class without the using declaration below it.
    QString Item(int item) {
        return Valor(Q("SELECT concat_ws('|', quantidade, quantidade_corte, coalesce(quantidade_resgatada, -1), expedido, "
                       "coalesce(justificativa_corte, '-'), coalesce(usuario_corte = upper(session_user), false), "
                       "coalesce(date_trunc('day', data_corte) = current_date, false)) FROM kaldo_ven.item_pedido "
                       "WHERE sequencial_item_pedido = %1")
                         .arg(item));
    }
    using CortesTest::Item;
};

// The limit is the original less what is already cut: with 20 and 5, typing 16 exceeds 15 and is
// refused. Within the limit a cut may exceed the present quantity, which then stops at zero: 5
// less 8 gives 0, the cut grows from 10 to 18 and expedido becomes 1. A later cut sets the
// recovered quantity back to 0.
TEST_F(CorteProduto, RefusalsAndCutsAsOneTable) {
    struct Caso {
        const char* nome;
        double quantidade, original;
        const char* corteAntes;   // quantidade_corte, quantidade_resgatada
        const char* digitado;
        const char* justificativa;
        TMsgDlgType tipo;
        const char* mensagem;     // null: the cut goes through
        const char* depois;
    } casos[] = {
        {"zero", 20, 20, "0, 0", "0", "Falta", mtInformation, "A quantidade à cortar deve ser maior que zero!",
         "20|0|0|0|-|f|f"},
        {"negative", 20, 20, "0, 0", "-3", "Falta", mtInformation, "A quantidade à cortar deve ser maior que zero!",
         "20|0|0|0|-|f|f"},
        {"no justification", 20, 20, "0, 0", "5", "  ", mtInformation, "A Justificativa deve ser preenchida!",
         "20|0|0|0|-|f|f"},
        {"above original less cut", 15, 20, "5, 0", "16", "Falta", mtWarning,
         "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!",
         "15|5|0|0|-|f|f"},
        {"equal to the quantity", 20, 20, "0, 0", "20", "Sem estoque", mtInformation, nullptr,
         "0|20|0|1|Sem estoque|t|t"},
        {"larger within the original", 5, 20, "10, 0", "8", "Avaria", mtInformation, nullptr, "0|18|0|1|Avaria|t|t"},
        {"second cut resets the recovered", 16, 20, "4, 3", "2", "Outra", mtInformation, nullptr,
         "14|6|0|0|Outra|t|t"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case inserts item 8311 again, so the previous one has to go first.
        Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 8300 AND 8399"));
        Item(8311, 8301, 8302, "U", c.quantidade, c.original, "quantidade_corte, quantidade_resgatada", c.corteAntes);
        auto* d = Dialogo(8311);
        ui.robot.Type(d->nedtQtdeCortar, Q(c.digitado));
        ui.robot.Type(d->mmJustificativa, Q(c.justificativa));
        // Announced before the click, because the message comes up while the click is still being
        // handled.
        if (c.mensagem) ui.ExpectMessage(c.tipo, Q(c.mensagem));
        EXPECT_TRUE(ui.robot.Click(d->btnCortarProduto).Ok());
        // A refusal leaves the dialog open for correction; a cut that goes through closes it.
        EXPECT_EQ(d->Visible(), c.mensagem != nullptr);
        EXPECT_EQ(Item(8311), Q(c.depois));
        EXPECT_TRUE(ui.Failures().isEmpty()) << ui.Failures().join(u'\n').toStdString();
        d->Free();
        Fecha();
    }
    EXPECT_EQ(Valor(Q("SELECT kaldo_pkg_rpl.replication_mode()")), Q("0"));
}

// 1234.4 has a fraction so that the two units differ: "P" shows three decimals, "U" none.
TEST_F(CorteProduto, QuantitiesShowByTheItemsUnit) {
    struct Caso {
        const char* tipo;
        const char* quantidade;
        int decimais;
    } casos[] = {{"P", "1.234,400", 3}, {"U", "1.234", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 8300 AND 8399"));
        Item(8311, 8301, 8301, c.tipo, 1234.4, 1300);
        auto* d = Dialogo(8311);
        EXPECT_EQ(d->dbtQuantidade->Caption(), Q(c.quantidade));
        EXPECT_EQ(d->nedtQtdeCortar->Decimals(), c.decimais);
        EXPECT_TRUE(d->nedtQtdeCortar->Text().isEmpty());
        EXPECT_EQ(d->dbtNome->Caption(), Q("PICANHA"));
        d->Free();
        Fecha();
    }
}

TEST_F(CorteProduto, EnterCutsOnlyOnceBothAreFilledAndTheMemoTakesAHundred) {
    Item(8311, 8301, 8302, "U", 20, 20, "quantidade_corte, quantidade_resgatada", "0, 0");
    auto* d = Dialogo(8311);
    EXPECT_EQ(d->mmJustificativa->MaxLength(), 100);
    ui.robot.Type(d->nedtQtdeCortar, Q("3"));
    // The justification is still empty here, so Enter must neither write nor close. Once it is
    // filled, leaving the memo with Tab makes the cut, and 20 less 3 leaves 17.
    EXPECT_TRUE(ui.robot.PressKey(d->nedtQtdeCortar, VK_RETURN).Ok());
    EXPECT_EQ(Item(8311), Q("20|0|0|0|-|f|f"));
    EXPECT_TRUE(d->Visible());
    ui.robot.Type(d->mmJustificativa, Q("Falta"));
    EXPECT_TRUE(ui.robot.PressKey(d->mmJustificativa, VK_TAB).Ok());
    EXPECT_FALSE(d->Visible());
    EXPECT_EQ(Item(8311), Q("17|3|0|0|Falta|t|t"));
    d->Free();
}

TEST_F(CorteProduto, ScreenshotOfTheDialog) {
    // The quantity and the earlier cut add up to the original: 1234,4 and 65,6 make 1300.
    Item(8311, 8301, 8301, "P", 1234.4, 1300, "quantidade_corte", "65.6");
    auto* d = Dialogo(8311);
    ui.robot.Type(d->nedtQtdeCortar, Q("12,5"));
    ui.robot.Type(d->mmJustificativa, Q("Produção do dia não atendeu o pedido"));
    Foto(d, "corte_produto.png");
    d->Free();
}

} // namespace
