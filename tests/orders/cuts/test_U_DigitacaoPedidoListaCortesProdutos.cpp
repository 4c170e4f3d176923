// The cut list of the order detail's client: the filter on both tabs, the
// selection buttons, discard, and the recovery into the current order with
// its stock limit, limit checks, a second session and a failure.
#include "orders/cuts/U_DigitacaoPedidoListaCortesProdutos.h"

#include "CortesFixture.h"

#include "platform/ui/cxGrid.h"

#include "orders/cuts/U_DigitacaoPedidoCorteProduto.h"

using namespace cortes_teste;

// Drives the cut list from its filter and selection to discard and recovery, and checks both the
// datasets on screen and the rows in the database. Most tests call Cenario, then Lista, which
// opens order 8301 and shows the dialog, and then tick rows through Marca. Itens and Marcas read
// the screen's side, Pedido and Resgatadas the committed side, so a refusal or an error can be
// shown to have changed neither the order nor the cuts. The last test goes through kaldo_kit_tela,
// declared here, which opens the dialogs by name.
extern "C" int kaldo_kit_tela(const char* nome, const char* arg);

namespace {

class ListaCortes : public CortesTest {
protected:
    // Order 8301 holds a weight item of 8301 and a unit item of 8302. Pending
    // cuts of the client: 8321 (8301, 6 kg), 8322 (8302 by weight, 7,5 kg =
    // 3 boxes), 8323 (8304 per box, 5, not in the order), 8324 (8303, no
    // stock, of the current order); discarded 8325 (order 8302), 8327 (order
    // 8301); 8326 belongs to another client. Stock: 10 boxes of 8301 (25 kg),
    // 2 of 8302 (10 kg), 3 of 8304 (12 kg).
    void Cenario() {
        Item(8311, 8301, 8301, "P", 10, 10);
        Item(8312, 8301, 8302, "U", 4, 4);
        Corte(8321, 8302, 8301, "P", 6, 3);
        Corte(8322, 8302, 8302, "P", 7.5, 2);
        Corte(8323, 8302, 8304, "U", 5, 1);
        Corte(8324, 8301, 8303, "P", 3, 1);
        Corte(8325, 8302, 8301, "P", 2, 5);
        Corte(8327, 8301, 8302, "U", 1, 4);
        // The offset comes from the key: 8325 less 8320 puts that discard five days back. The user
        // 'OUTRO' keeps these two apart from the rows a test discards itself, which carry the
        // session user.
        Run(Q("UPDATE kaldo_ven.item_pedido SET data_descarte = LOCALTIMESTAMP(0) - interval '1 day' * "
              "(sequencial_item_pedido - 8320), usuario_descarte = 'OUTRO' WHERE sequencial_item_pedido IN (8325, 8327)"));
        Corte(8326, 8303, 8302, "U", 2, 1);
        Estoque(8301, 10, 2.5);
        Estoque(8302, 2, 5);
        Estoque(8304, 3, 4);
    }
    // The rows must exist before this call, since Abre and the dialog read them on opening.
    TF_DigitacaoPedidoListaCortesProdutos* Lista() {
        Abre(8301);
        auto* l = CreateForm<TF_DigitacaoPedidoListaCortesProdutos>(Application);
        l->Show();
        return l;
    }
    // Walks the dataset to its end, so a test that needs a certain row afterwards has to Locate it
    // again. The keys come in the dataset's order, which the expected strings check as well.
    static QString Itens(TDataSet* d) {
        QStringList r;
        for (d->First(); !d->Eof(); d->Next()) r << d->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsString();
        return r.join(u' ');
    }
    // One flag per row in dataset order; with the rows of Cenario the four positions stand for
    // 8321, 8322, 8324 and 8323.
    static QString Marcas(TDataSet* d) {
        QStringList r;
        for (d->First(); !d->Eof(); d->Next()) r << d->FieldByName(QStringLiteral("FLAG"))->AsString();
        return r.join(u' ');
    }
    // Sets FLAG through the dataset instead of clicking in the grid. A key that isn't in the list
    // ends the marking there with a failure.
    void Marca(TDataSet* d, std::initializer_list<int> itens) {
        for (int i : itens) {
            ASSERT_TRUE(d->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), i)) << i;
            d->Edit();
            d->FieldByName(QStringLiteral("FLAG"))->SetAsInteger(1);
            d->Post();
        }
    }
    // The current order's items: product:quantity:unit, by product.
    static QString Pedido() {
        return Valor(Q("SELECT string_agg(concat_ws(':', sequencial_produto, round(quantidade, 3), tipo_unidade_medida, "
                       "expedido), ' ' ORDER BY sequencial_produto) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 8301 "
                       "AND quantidade_corte IS NULL"));
    }
    // Shows -1 where nothing was ever recovered, which keeps null apart from a recovered 0 and
    // stops concat_ws from dropping the field.
    static QString Resgatadas() {
        return Valor(Q("SELECT string_agg(concat_ws(':', sequencial_item_pedido, coalesce(round(quantidade_resgatada, 3), -1)), "
                       "' ' ORDER BY sequencial_item_pedido) FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido "
                       "BETWEEN 8321 AND 8324"));
    }
};

TEST_F(ListaCortes, TheFilterOnBothTabs) {
    Cenario();
    auto* l = Lista();
    EXPECT_EQ(l->pgcCortes->ActivePage(), l->tabPendentes);
    // Filter 0 takes all cuts of the client, filter 1 only those of the current order. Rows follow
    // the product, not the item key, so 8324 (product 8303) comes before 8323 (product 8304). Item
    // 8326 must not appear under either, being another client's.
    struct Caso {
        int filtro;
        const char* pendentes;
        const char* descartados;
    } casos[] = {{0, "8321 8322 8324 8323", "8325 8327"}, {1, "8324", "8327"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        EXPECT_TRUE(ui.robot.Click(l->rdgTipoFiltro->Buttons(c.filtro)).Ok());
        EXPECT_EQ(Itens(l->Q_Pendentes), Q(c.pendentes));
        EXPECT_EQ(Itens(l->Q_Descartados), Q(c.descartados));
    }
    EXPECT_TRUE(ui.robot.Click(l->rdgTipoFiltro->Buttons(0)).Ok());
    // The conversions and the value: by weight for a kilo product, by boxes otherwise.
    ASSERT_TRUE(l->Q_Pendentes->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 8322));
    // Compares the displayed text, so the field's format is tested together with its value. For
    // 8322, a product sold by the box, 3 boxes at 12,50 make 37,50; for 8321, a kilo product, 6 kg
    // make 75,00.
    auto campo = [&](const char* c) { return l->Q_Pendentes->FieldByName(QString::fromLatin1(c))->DisplayText(); };
    EXPECT_EQ(campo("PESO_CORTE"), Q("7,500"));
    EXPECT_EQ(campo("QTDE_CORTE"), Q("3"));
    EXPECT_EQ(campo("CODIGO_UNIDADE_MEDIDO"), Q("KG"));
    EXPECT_EQ(campo("VALOR_UNITARIO"), Q("12,5000"));
    EXPECT_EQ(campo("VALOR_TOTAL_ITEM"), Q("37,50"));
    EXPECT_EQ(campo("DISPONIVEL_CAIXA"), Q("2"));
    EXPECT_EQ(campo("DISPONIVEL_PESO"), Q("10,000"));
    ASSERT_TRUE(l->Q_Pendentes->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 8321));
    EXPECT_EQ(campo("VALOR_TOTAL_ITEM"), Q("75,00"));
    EXPECT_TRUE(l->btnRecuperar->Enabled());
    l->Free();
}

TEST_F(ListaCortes, NoPendingCutLeavesTheActionsOff) {
    // An item without any cut, so the pending list is empty and there is nothing for the buttons
    // to act on.
    Item(8311, 8301, 8301, "P", 10, 10);
    auto* l = Lista();
    for (TControl* c : std::initializer_list<TControl*>{l->btnRecuperar, l->btnDescartar, l->btnSelecionarTodos,
                                                        l->btnDesmarcarTodos, l->btnInverterSelecao})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
    l->Free();
}

TEST_F(ListaCortes, SelectionButtonsOverTheShownRows) {
    Cenario();
    auto* l = Lista();
    // Only the second row starts marked, 0 1 0 0, so the first inversion gives 1 0 1 1. The cases
    // share one dialog and each starts from the marks the previous one left; reordering them
    // changes the expected values.
    Marca(l->Q_Pendentes, {8322});
    struct Caso {
        TButton* botao;
        const char* marcas;
    } casos[] = {{l->btnInverterSelecao, "1 0 1 1"}, {l->btnSelecionarTodos, "1 1 1 1"}, {l->btnDesmarcarTodos, "0 0 0 0"},
                 {l->btnInverterSelecao, "1 1 1 1"}};
    for (const Caso& c : casos) {
        EXPECT_TRUE(ui.robot.Click(c.botao).Ok());
        EXPECT_EQ(Marcas(l->Q_Pendentes), Q(c.marcas)) << c.botao->Name().toStdString();
    }
    l->Free();
}

TEST_F(ListaCortes, SelectionReachesRowsOfCollapsedGroups) {
    Cenario();
    auto* l = Lista();
    // Grouping by unit and collapsing hides the rows in the grid, yet all four must be marked: the
    // selection may not depend on which rows are expanded.
    l->cxGridPendentesView->GetColumnByFieldName(QStringLiteral("CODIGO_UNIDADE_MEDIDO"))->SetGroupIndex(0);
    l->cxGridPendentesView->DataController()->Groups()->FullCollapse();
    EXPECT_TRUE(ui.robot.Click(l->btnSelecionarTodos).Ok());
    EXPECT_EQ(Marcas(l->Q_Pendentes), Q("1 1 1 1"));
    l->Free();
}

TEST_F(ListaCortes, DiscardNoneThenNoThenYes) {
    Cenario();
    auto* l = Lista();
    ui.ExpectMessage(mtWarning, Q("Não há itens selecionados para realizar o descarte!"));
    EXPECT_TRUE(ui.robot.Click(l->btnDescartar).Ok());
    Marca(l->Q_Pendentes, {8321, 8323});
    const QString pergunta = Q("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. "
                               "Confirma Operação?");
    ui.ExpectConfirm(pergunta, mrNo);
    EXPECT_TRUE(ui.robot.Click(l->btnDescartar).Ok());
    // Still the two discards made by Cenario, so answering no has written nothing.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.item_pedido WHERE data_descarte IS NOT NULL AND sequencial_pedido "
                      "BETWEEN 8300 AND 8399")), Q("2"));
    ui.ExpectConfirm(pergunta, mrYes);
    // The yes goes through Descartar1 and not the button, so both ways into the discard are
    // exercised.
    EXPECT_TRUE(ui.robot.Click(l->Descartar1).Ok());
    EXPECT_EQ(Valor(Q("SELECT string_agg(sequencial_item_pedido::text, ' ' ORDER BY sequencial_item_pedido) FROM kaldo_ven.item_pedido WHERE "
                      "usuario_descarte = upper(session_user) AND date_trunc('day', data_descarte) = current_date AND "
                      "sequencial_pedido BETWEEN 8300 AND 8399")),
              Q("8321 8323"));
    EXPECT_EQ(Itens(l->Q_Pendentes), Q("8322 8324"));
    // The newly discarded rows join the old ones in product order: 8321 and 8325 are product 8301,
    // 8327 is 8302 and 8323 is 8304.
    EXPECT_EQ(Itens(l->Q_Descartados), Q("8321 8325 8327 8323"));
    EXPECT_TRUE(ui.Failures().isEmpty()) << ui.Failures().join(u'\n').toStdString();
    l->Free();
}

TEST_F(ListaCortes, RecoveryAddsByTheOrderItemsUnitAndRecordsWhatTheStockCovers) {
    Cenario();
    auto* l = Lista();
    // All four are marked, including 8324 without stock, which must be passed over without
    // stopping the others.
    Marca(l->Q_Pendentes, {8321, 8322, 8323, 8324});
    EXPECT_TRUE(ui.robot.Click(l->btnRecuperar).Ok());
    EXPECT_EQ(l->ModalResult(), mrOk);
    // 8301 weight item +6 kg; 8302 unit item +3 boxes of the 7,5 kg cut;
    // 8304 a new unit item of the raw cut; 8303 without stock untouched.
    EXPECT_EQ(Pedido(), Q("8301:16.000:P:0 8302:7.000:U:0 8304:5.000:U:0"));
    EXPECT_EQ(Valor(Q("SELECT concat_ws('|', valor_unitario, modo_embarque, valor_unitario_tabela) FROM kaldo_ven.item_pedido "
                      "WHERE sequencial_pedido = 8301 AND sequencial_produto = 8304")),
              Q("12.5|L|13"));
    // The order receives the whole cut of 8323, 5 boxes, but only the 3 in stock count as
    // recovered. That is why 8323 stays in the pending list beside 8324, while 8321 and 8322,
    // fully covered, leave it.
    EXPECT_EQ(Resgatadas(), Q("8321:6.000 8322:7.500 8323:3.000 8324:-1"));
    EXPECT_EQ(Itens(l->Q_Pendentes), Q("8324 8323"));
    EXPECT_EQ(Valor(Q("SELECT kaldo_pkg_rpl.replication_mode()")), Q("0"));
    l->Free();
}

TEST_F(ListaCortes, OnlyRowsWithoutStockMarkedRunEmpty) {
    Cenario();
    auto* l = Lista();
    // No message is announced: rows are marked, so this isn't the empty selection warning, and the
    // recovery simply finds nothing it can take.
    Marca(l->Q_Pendentes, {8324});
    EXPECT_TRUE(ui.robot.Click(l->btnRecuperar).Ok());
    EXPECT_EQ(Pedido(), Q("8301:10.000:P:0 8302:4.000:U:0"));
    EXPECT_EQ(Resgatadas(), Q("8321:-1 8322:-1 8323:-1 8324:-1"));
    l->Free();
}

TEST_F(ListaCortes, NothingMarkedWarnsAndStays) {
    Cenario();
    auto* l = Lista();
    ui.ExpectMessage(mtWarning, Q("Não há itens selecionados para recuperar!"));
    EXPECT_TRUE(ui.robot.Click(l->btnRecuperar).Ok());
    EXPECT_TRUE(l->Visible());
    EXPECT_TRUE(ui.Failures().isEmpty()) << ui.Failures().join(u'\n').toStdString();
    l->Free();
}

TEST_F(ListaCortes, ALimitRefusalWritesNothingAndKeepsTheMarks) {
    Cenario();
    // Set before the list opens; the client has tipo_limite_pedido 'P' from the fixture, and the
    // warning expected below is the one for the limit per order.
    Run(Q("UPDATE kaldo_fin.cliente SET limite_pedido = 50 WHERE codigo_cliente = 8301"));
    auto* l = Lista();
    Marca(l->Q_Pendentes, {8321, 8322});   // 75,00 + 37,50 above 50
    ui.ExpectMessage(mtWarning, Q("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"))
        .WithCaption(Q(".:: Advertência ::."));
    EXPECT_TRUE(ui.robot.Click(l->btnRecuperar).Ok());
    EXPECT_EQ(Pedido(), Q("8301:10.000:P:0 8302:4.000:U:0"));
    EXPECT_EQ(Resgatadas(), Q("8321:-1 8322:-1 8323:-1 8324:-1"));
    // The marks survive the refusal, so the user can drop a row and try again without selecting
    // everything anew.
    EXPECT_EQ(Marcas(l->Q_Pendentes), Q("1 1 0 0"));
    EXPECT_TRUE(l->Visible());
    EXPECT_TRUE(ui.Failures().isEmpty()) << ui.Failures().join(u'\n').toStdString();
    l->Free();
}

TEST_F(ListaCortes, ACutRecoveredMeanwhileElsewhereIsSkipped) {
    Cenario();
    auto* l = Lista();
    Marca(l->Q_Pendentes, {8321, 8323});
    // Another screen recovered 8321 after this list was read.
    Valor(Q("UPDATE kaldo_ven.item_pedido SET quantidade_resgatada = 6 WHERE sequencial_item_pedido = 8321 RETURNING 1"));
    EXPECT_TRUE(ui.robot.Click(l->btnRecuperar).Ok());
    EXPECT_EQ(Pedido(), Q("8301:10.000:P:0 8302:4.000:U:0 8304:5.000:U:0"));
    EXPECT_EQ(Resgatadas(), Q("8321:6.000 8322:-1 8323:3.000 8324:-1"));
    l->Free();
}

TEST_F(ListaCortes, AnErrorLeavesNothingAndReplicationOff) {
    Cenario();
    // The new item's key is taken: the insert fails after the additions.
    Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) SELECT CASE WHEN is_called THEN "
          "last_value + 1 ELSE last_value END, 8303 FROM kaldo_ven.sq_item_pedido"));
    auto* l = Lista();
    // 8321 adds to an existing item and 8323 needs a new one, so the failing insert meets an
    // addition already made. The 10.000 expected below shows that the addition was undone with it.
    Marca(l->Q_Pendentes, {8321, 8323});
    // Matches on the constraint name alone, as the wording around it depends on the server's
    // language.
    ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) { return t.contains(Q("item_pedido_pkey")); });
    EXPECT_TRUE(ui.robot.Click(l->btnRecuperar).Failed());
    EXPECT_EQ(Pedido(), Q("8301:10.000:P:0 8302:4.000:U:0"));
    EXPECT_EQ(Resgatadas(), Q("8321:-1 8322:-1 8323:-1 8324:-1"));
    // Asks over the Data_Base alias, whereas Valor would ask a connection newly opened for the
    // question.
    TQuery modo;
    modo.SetDatabaseName(QStringLiteral("Data_Base"));
    modo.SQL().SetText(Q("SELECT kaldo_pkg_rpl.replication_mode() M"));
    modo.Open();
    EXPECT_EQ(modo.FieldByName(QStringLiteral("M"))->AsFloat(), 0);
    EXPECT_TRUE(l->Visible());
    l->Free();
}

TEST_F(ListaCortes, ScreenshotsOfPendingAndDiscarded) {
    Cenario();
    auto* l = Lista();
    Marca(l->Q_Pendentes, {8321, 8323});
    Foto(l, "cortes_pedido_pendentes.png");
    // The second picture needs the other tab in front, since grab() renders the form as it stands.
    l->pgcCortes->SetActivePage(l->tabDescartados);
    Foto(l, "cortes_pedido_descartados.png");
    l->Free();
}

TEST_F(ListaCortes, TheHostOpensBothDialogsOverTheOrderDetail) {
    Cenario();
    // The handler is registered before the call because a modal dialog holds kaldo_kit_tela until
    // it is closed; the click on B_Sair lets it return.
    ui.ExpectModal<TF_DigitacaoPedidoListaCortesProdutos>([&](TF_DigitacaoPedidoListaCortesProdutos& l) {
        EXPECT_EQ(Itens(l.Q_Pendentes), Q("8321 8322 8324 8323"));
        ui.robot.Click(l.B_Sair);
    });
    EXPECT_EQ(kaldo_kit_tela("cortes-pedido", "8301"), 0);
    // Item 8312 is the unit item of product 8302, so the name LINGUICA shows that the host moved
    // the detail to the item asked for and not just to the first one.
    ui.ExpectModal<TF_DigitacaoPedidoCorteProduto>([&](TF_DigitacaoPedidoCorteProduto& d) {
        EXPECT_EQ(d.dbtNome->Caption(), Q("LINGUICA"));
        ui.robot.Click(d.B_Sair);
    });
    EXPECT_EQ(kaldo_kit_tela("corte-produto", "8312"), 0);
    // Both globals must be null after the calls, or later code would find a pointer to a form
    // already gone.
    EXPECT_EQ(F_DigitacaoPedidoDetalhe, nullptr);
    EXPECT_EQ(F_DigitacaoPedido, nullptr);
    // An empty or non-numeric key returns 2, and no dialog is announced for either call.
    EXPECT_EQ(kaldo_kit_tela("cortes-pedido", ""), 2);
    EXPECT_EQ(kaldo_kit_tela("corte-produto", "x"), 2);
    EXPECT_TRUE(ui.Done());
}

} // namespace
