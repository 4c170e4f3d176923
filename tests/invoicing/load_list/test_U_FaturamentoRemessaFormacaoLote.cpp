// The lot-formation dialog and the lot-items dialog of a load list.
#include "invoicing/load_list/U_FaturamentoRemessaFormacaoLote.h"
#include "invoicing/load_list/U_Faturamento_Detalhe_Romaneio_Remessa.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QWidget>

using namespace vcl;
using namespace kaldo;
using namespace Qt::StringLiterals;

namespace {

using Dialogo = TF_FaturamentoRemessaFormacaoLote;

// Load list 27301 with its one export order 27301 (10 of product "301"),
// an authorised lot-formation NF-e 27301 of 100 of that material, of which
// order 27302 (another load list) already exported 5.
class FormacaoLote : public kaldo::test::ScreenTest<Dialogo> {
protected:
    // The key range is cleared before anything is inserted, so rows left by an interrupted run
    // cannot collide with these keys. Parents go in before the rows that refer to them. The same
    // number 27301 is reused across the tables, so an expected "27301" does not say by itself
    // which table it came from.
    void InsertRows() override {
        Limpa(*db);
        Insert(u"kaldo_ven.romaneio"_s, {{u"sequencial_romaneio"_s, 27301}});
        Insert(u"kaldo_ven.romaneio"_s, {{u"sequencial_romaneio"_s, 27302}});
        Insert(u"kaldo_fin.cliente"_s, {{u"codigo_cliente"_s, 27301}, {u"nome_fantazia"_s, u"Exportadora Sul"_s}});
        Insert(u"kaldo_ven.categoria_pedido"_s,
               {{u"sequencial_categoria_pedido"_s, 27301}, {u"ativa"_s, 1}, {u"venda_exportacao_lote"_s, 1}});
        for (int p : {27301, 27302})
            Insert(u"kaldo_ven.pedido"_s, {{u"sequencial_pedido"_s, p}, {u"sequencial_romaneio"_s, p},
                                           {u"sequencial_categoria_pedido"_s, 27301}, {u"codigo_cliente"_s, 27301},
                                           {u"situacao"_s, u"A"_s}});
        Insert(u"kaldo_mat.material"_s, {{u"codigo_material"_s, 27301}});
        Insert(u"kaldo_ven.produto"_s, {{u"sequencial_produto"_s, 27301}, {u"codigo_material"_s, 27301},
                                        {u"codigo_produto"_s, u"301"_s}, {u"descricao"_s, u"Carne bovina"_s}});
        Insert(u"kaldo_ven.item_pedido"_s, {{u"sequencial_item_pedido"_s, 27301}, {u"sequencial_pedido"_s, 27301},
                                            {u"sequencial_produto"_s, 27301}, {u"quantidade"_s, 10}});
        Insert(u"kaldo_ven.item_pedido"_s, {{u"sequencial_item_pedido"_s, 27302}, {u"sequencial_pedido"_s, 27302},
                                            {u"sequencial_produto"_s, 27301}, {u"quantidade"_s, 5}});
        Insert(u"kaldo_mat.natureza_operacao"_s, {{u"codigo_natureza_operacao"_s, 27301}, {u"remessa_formacao_lote"_s, 1}});
        Insert(u"kaldo_nfe.nota_fiscal"_s, {{u"id_nota_fiscal"_s, 27301}, {u"situacao"_s, u"A"_s},
                                            {u"numero_documento"_s, 27301}, {u"nome_dest"_s, u"Armazém Exportador"_s},
                                            {u"data_emissao"_s, QDateTime(QDate(2026, 12, 1), QTime(0, 0))}});
        Insert(u"kaldo_nfe.item_nota"_s, {{u"id_item_nota"_s, 27301}, {u"id_nota_fiscal"_s, 27301},
                                          {u"codigo_material"_s, 27301}, {u"cfop"_s, 27301}, {u"quantidade"_s, 100},
                                          {u"unidade_medida"_s, u"KG"_s}});
        Insert(u"kaldo_mat.nota_saida"_s, {{u"sequencial_nota_saida"_s, 27301}, {u"id_nota_fiscal"_s, 27301}});
        // The 5 taken here leave a balance of 100 - 5 = 95 on the note. The RE-OUTRO row belongs
        // to the other order and must come through each confirmation untouched.
        Insert(u"kaldo_ven.item_pedido_exportacao"_s,
               {{u"id_item_pedido_exportacao"_s, 27302}, {u"sequencial_item_pedido"_s, 27302},
                {u"codigo_material"_s, 27301}, {u"quantidade_exportada"_s, 5}, {u"numero_re"_s, u"RE-OUTRO"_s},
                {u"sequencial_nota_saida"_s, 27301}});
    }
    Dialogo* CreateScreen() override {
        auto* f = CreateForm<Dialogo>(Application);
        // The load list is handed over before the dialog is shown, because the script already
        // finds order 27301 and its client filled in when it starts.
        f->FSequencialRomaneio = 27301;
        return f;
    }
    // The screen goes down first. The rows are then deleted through a session opened for the
    // purpose, not through the one the test worked with.
    void TearDown() override {
        ScreenTest<Dialogo>::TearDown();
        kaldo::test::Session s;
        Limpa(*s.db);
    }
    // Deletes the range 27000-27999 from the referring tables first and from the referred ones
    // last; another order would run into rows still in use. It runs before the inserts and again
    // after the test, and it includes item_pedido_lote, which just one test fills. A new table
    // used here needs its own line in the right place.
    static void Limpa(TDatabase& d) {
        kaldo::test::ComoConstrutor construtor(d);
        for (const char* sql :
             {"delete from kaldo_ven.item_pedido_exportacao where sequencial_item_pedido between 27000 and 27999",
              "delete from kaldo_mat.nota_saida where sequencial_nota_saida between 27000 and 27999",
              "delete from kaldo_nfe.item_nota where id_item_nota between 27000 and 27999",
              "delete from kaldo_nfe.nota_fiscal where id_nota_fiscal between 27000 and 27999",
              "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao between 27000 and 27999",
              "delete from kaldo_ven.item_pedido_lote where sequencial_item_pedido between 27000 and 27999",
              "delete from kaldo_ven.item_pedido where sequencial_item_pedido between 27000 and 27999",
              "delete from kaldo_ven.produto where sequencial_produto between 27000 and 27999",
              "delete from kaldo_mat.material where codigo_material between 27000 and 27999",
              "delete from kaldo_ven.pedido where sequencial_pedido between 27000 and 27999",
              "delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido between 27000 and 27999",
              "delete from kaldo_fin.cliente where codigo_cliente between 27000 and 27999",
              "delete from kaldo_ven.romaneio where sequencial_romaneio between 27000 and 27999"})
            d.Execute(QString::fromLatin1(sql));
    }
    // Gives the first column of the first row as text. A query without rows gives a null QString,
    // which compares equal to an empty one, so a caller cannot tell a missing row from an empty
    // value.
    QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(u"Data_Base"_s);
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    }
    // Flattens the exports of the note into one string ordered by item, such as
    // "27301:8:RE-2026,27302:5:RE-OUTRO", so that a single comparison catches a lost, doubled or
    // changed row.
    QString Exportacoes() {
        return Valor(u"select string_agg(concat(sequencial_item_pedido, ':', quantidade_exportada, ':', numero_re), ','"
                     " order by sequencial_item_pedido) from kaldo_ven.item_pedido_exportacao"
                     " where sequencial_nota_saida = 27301"_s);
    }
    TField* Item(const char* n) { return form->Q_Itens->FieldByName(QString::fromLatin1(n)); }
};

} // namespace

// The same form is shown twice, exporting 8 and then 6. In the second round the balance is 100 - 5
// - 8 = 87, and the order must end with 6, not with 14 or with two rows.
TEST_F(FormacaoLote, ByNumberWithBlankREsConfirmingTwiceReplacesOnlyThisOrdersRows) {
    for (double exportada : {8.0, 6.0}) {
        // The script is registered before ShowModal, since that call does not return until the
        // dialog has closed.
        ui.ExpectModal<Dialogo>([&](Dialogo& f) {
            EXPECT_EQ(f.edtPedido->Text(), u"27301"_s);
            EXPECT_EQ(f.txtPedido->Caption(), u"Exportadora Sul"_s);
            EXPECT_FALSE(f.edtNumeroRE->Enabled());
            EXPECT_TRUE(ui.robot.TypeOver(f.edtNFeLote, u"27301"_s).Ok());
            // Leaving the edit is what looks the note up; until the focus moves, the items are not
            // read and the RE edit stays disabled.
            EXPECT_TRUE(ui.robot.Focus(f.grdItens).Ok());
            ASSERT_EQ(f.Q_Itens->RecordCount(), 1);
            EXPECT_EQ(f.txtNFeLote->Caption(), u"Armazém Exportador"_s);
            EXPECT_EQ(f.edtNFeLote->Text(), u"27301"_s);
            EXPECT_TRUE(f.edtNumeroRE->Enabled());
            // 100 less everything the note exported, this order's first confirmation included.
            EXPECT_EQ(Item("SALDO_REMESSA")->AsFloat(), exportada == 8 ? 95 : 87);
            EXPECT_EQ(Item("QTDE_EXPORTADA")->AsFloat(), 10);   // the item's quantity
            EXPECT_EQ(Item("NUMERO_RE")->AsString(), QString(30, u' '));
            // Thirty blanks count as an RE.
            f.Q_Itens->Edit();
            Item("QTDE_EXPORTADA")->SetAsFloat(exportada);
            EXPECT_NO_THROW(f.Q_Itens->Post());
            f.Q_Itens->Edit();
            // One more than the balance: 96 in the first round, 88 in the second.
            Item("QTDE_EXPORTADA")->SetAsFloat(Item("SALDO_REMESSA")->AsFloat() + 1);
            ui.ExpectMessage(mtError, u"Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! "_s);
            EXPECT_THROW(f.Q_Itens->Post(), EAbort);
            // The refused Post also puts the row back to its last posted amount; there is no
            // Cancel in this script.
            EXPECT_EQ(Item("QTDE_EXPORTADA")->AsFloat(), exportada);

            // The blanks that were good enough for posting the row are not enough for confirming:
            // B_Confirmar wants a number typed in the edit.
            ui.ExpectMessage(mtWarning, u"É obrigatório informar o Número RE."_s);
            EXPECT_TRUE(ui.robot.Click(f.B_Confirmar).Aborted());
            EXPECT_TRUE(ui.robot.Type(f.edtNumeroRE, u"RE-2026"_s).Ok());
            // The typed RE reaches the item row when the edit loses the focus, so the move to the
            // grid has to come before the field is read.
            EXPECT_TRUE(ui.robot.Focus(f.grdItens).Ok());
            EXPECT_EQ(Item("NUMERO_RE")->AsString(), u"RE-2026"_s);
            if (exportada == 8) kaldo::test::SalvaImagem(f.Widget()->grab().toImage(), u"remessa_formacao_lote.png"_s);
            EXPECT_TRUE(ui.robot.Click(f.B_Confirmar).Ok());
        });
        EXPECT_EQ(form->ShowModal(), mrOk);
        // The amount is a double, but arg() writes 8.0 as "8", which is the form the database text
        // has.
        EXPECT_EQ(Exportacoes(), u"27301:%1:RE-2026,27302:5:RE-OUTRO"_s.arg(exportada));
    }
}

// Covers the other way to a note, the search window, then the reset caused by a changed order, and
// at last that cancelling stores nothing.
TEST_F(FormacaoLote, ANoteChosenInTheSearchIsReadByItsKey) {
    ui.ExpectModal<Dialogo>([&](Dialogo& f) {
        // The search opens from inside the lot dialog, so its script is registered within the
        // outer one, before the click that opens it.
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            EXPECT_EQ(p.Query->RecordCount(), 1);
            EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(f.btnNFeLote).Ok());
        ASSERT_EQ(f.Q_Itens->RecordCount(), 1);
        EXPECT_EQ(f.edtNFeLote->Text(), u"27301"_s);
        EXPECT_EQ(Item("SALDO_REMESSA")->AsFloat(), 95);
        // Through the search the proposed quantity is the whole balance of 95, whereas typing the
        // number proposes the 10 of the order's item.
        EXPECT_EQ(Item("QTDE_EXPORTADA")->AsFloat(), 95);
        // Another order clears the note and its items.
        ui.ExpectMessage(mtError, u"Atenção! Pedido não localizado. Por favor verifique! "_s);
        // Order 27302 exists but belongs to the other load list, so it counts as not found here.
        // Typing succeeds; it is the exit that is refused.
        EXPECT_TRUE(ui.robot.TypeOver(f.edtPedido, u"27302"_s).Ok());
        EXPECT_FALSE(ui.robot.Focus(f.edtNumeroRE).Ok());
        EXPECT_EQ(f.edtNFeLote->Text(), u"0"_s);
        EXPECT_FALSE(f.Q_Itens->Active());
        // The refused order is replaced by 0 before Cancel is clicked, and the dialog then closes
        // without another message.
        f.edtPedido->SetText(u"0"_s);
        EXPECT_TRUE(ui.robot.Click(f.B_Cancelar).Ok());
    });
    form->ShowModal();
    EXPECT_EQ(Exportacoes(), u"27302:5:RE-OUTRO"_s);
}

// Box B1 of 99 kg belongs to the other load list. If the query ignored its parameter, the count
// and both totals below would come out wrong.
TEST_F(FormacaoLote, TheLotItemsDialogListsTheLoadListsBoxesWithTheirTotals) {
    // Boxes A1 and A2 weigh 10.5 + 9.5 = 20 kg and hold 2 + 3 = 5 units, which gives the expected
    // average of 4 kg per unit.
    Run(u"insert into kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, quantidade)"
        " values (27301, 27301, 'A1', 10.5, 2), (27302, 27301, 'A2', 9.5, 3), (27303, 27302, 'B1', 99, 1)"_s);
    auto* d = CreateForm<TF_Faturamento_Detalhe_Romaneio_Remessa>(Application);
    // The test sets the parameter and opens the query itself before the dialog is shown.
    d->Q_Item_Pedido_Lote->ParamByName(u"SEQUENCIAL_ROMANEIO"_s).SetAsFloat(27301);
    d->Q_Item_Pedido_Lote->Open();
    ui.ExpectModal<TF_Faturamento_Detalhe_Romaneio_Remessa>([&](TF_Faturamento_Detalhe_Romaneio_Remessa& f) {
        TQuery* q = f.Q_Item_Pedido_Lote;
        EXPECT_EQ(q->RecordCount(), 2);
        EXPECT_EQ(q->FieldByName(u"ID_LOTE"_s)->AsString(), u"A2"_s);   // newest first
        EXPECT_EQ(q->FieldByName(u"PESO_TOTAL"_s)->DisplayText(), u"20,000"_s);
        EXPECT_EQ(q->FieldByName(u"MEDIA_PESO_UNIDADE"_s)->DisplayText(), u"4,000"_s);
        EXPECT_EQ(q->FieldByName(u"DESC_PRODUTO"_s)->AsString(), u"301 - Carne bovina"_s);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    d->ShowModal();
    // This dialog was created here, outside CreateScreen, so the test frees it once ShowModal has
    // returned.
    d->Free();
}
