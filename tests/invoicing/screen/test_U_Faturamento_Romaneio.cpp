// The expedition tab, the load-list editor (adding, removing, loading order,
// release), the save rules of the load-list list and the transport look-ups,
// on the demo rows of the expedition range.
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/U_Login_Confirmacao.h"
#include "invoicing/expedition/U_ConsultaClienteSefaz.h"
#include "invoicing/expedition/U_ExpedicaoLogin.h"
#include "integrations/U_SEFAZ.h"
#include "invoicing/shared/U_ValidacoesRomaneio.h"
#include "platform/db/MemTable.h"
#include "platform/sys/Settings.h"
#include "tests/invoicing/RegistroFake.h"

#include <map>
#include "platform/ui/cxEditors.h"
#include "tests/invoicing/RomaneioFixture.h"

#include <QRegularExpression>
#include <QWidget>

#include <set>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Executa;
using kaldo::test::SalvaImagem;
using kaldo::test::Valor;

namespace {

using Romaneio = kaldo::test::Romaneio;

// %1 takes the numbers of the orders left out, joined by a comma and a space in the order of the
// grid, newest key first. Two such orders therefore read "23005, 23003", whatever order the test
// ticks them in.
const QString kMarchant = QStringLiteral(
    "É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant. Ao continuar, os pedidos %1 "
    "não serão incluidos no romaneio. Deseja Continuar?");
const QString kLiberar = QStringLiteral("Deseja liberar o Romaneio para o Faturamento?");
const QString kAviso = QStringLiteral(".:Aviso:.");

// Builds the question for the overdue demo customer afresh on every call. The date comes from the
// database clock, twelve days before today, so the text agrees with the server even when the test
// machine's clock differs. On 20/03 it would read 08/03. The parts outside the date must match the
// screen letter by letter.
QString Inadimplente() {
    return QStringLiteral("O cliente \"23001 - Mercearia Devedora Ltda\" possui título vencido desde ") +
           Valor(QStringLiteral("SELECT to_char(date_trunc('day', LOCALTIMESTAMP(0)) - interval '12 days', "
                                "'DD/MM/YYYY')")) +
           QStringLiteral(". Confirma a inclusão deste pedido no Romaneio?");
}

using Registro = kaldo::test::RegistroFake;

} // namespace

// ------------------------------------------------------------------ expedition

TEST_F(Romaneio, ExpeditionLookUpRefusesAsksAndOpens) {
    Parametro(1, QStringLiteral("expedicao_manual_simplificada"), QStringLiteral("1"));
    Abre();
    // The rest of the test relies on this: no step selects the expedition tab, so a different
    // starting page would make the later key presses meaningless.
    ASSERT_EQ(f->pgcPrincipal->ActivePage(), f->tbsExpedicao);
    // Three shapes of row share this table. A message with answer 0 is a plain warning, a message
    // with mrNo or mrYes is a question, and a null message means that no dialog may appear. The
    // empty answer works as a marker because both modal results are non-zero.
    const struct {
        const char* chave;
        const char* mensagem;   // refusal, or the question when `resposta` is set
        int resposta;
        // True when the order ends up open on the screen. It is compared with the outcome of the
        // key press and with the state of the order query, so a refusal that still opened the
        // query would be caught.
        bool abre;
    } casos[] = {
        {"  ", "Informe o número do pedido!", 0, false},
        {"23012", "Pedido não encontrado!", 0, false},   // company 2's order
        {"23009", "Pedido já faturado. Nenhuma alteração será permitida.", 0, false},
        {"23010", "Pedido deve estar com situação \"Aprovado\".", 0, false},
        {"23002", "Pedido já foi expedido. Deseja alterar os dados de expedição?", mrNo, false},
        {"23002", "Pedido já foi expedido. Deseja alterar os dados de expedição?", mrYes, true},
        {"23011", nullptr, 0, true},   // one item still open: no question
    };
    // The queries are not reset between rows, so the order of the table matters. The refusals come
    // first and the first opening row is the one answered Yes. The last row then replaces an open
    // order by another one.
    for (const auto& c : casos) {
        ASSERT_TRUE(ui.robot.TypeOver(f->edtPedidoExpedicao, QString::fromLatin1(c.chave)).Ok());
        // The expected dialog has to be queued before the key is pressed, because it appears and
        // is answered while the key press is still running. Messages hold accents and are decoded
        // as UTF-8; the keys are plain digits or blanks.
        if (c.resposta) ui.ExpectConfirm(QString::fromUtf8(c.mensagem), c.resposta);
        else if (c.mensagem) ui.ExpectMessage(mtWarning, QString::fromUtf8(c.mensagem));
        const auto r = ui.robot.PressKey(f->edtPedidoExpedicao, VK_RETURN);
        // Answering No to the question counts as a refusal too: 23002 with mrNo gives a result
        // that is not Ok and leaves the order closed, just like an order that was not found.
        EXPECT_EQ(r.Ok(), c.abre) << c.chave;
        EXPECT_EQ(f->Q_Pedido->Active(), c.abre) << c.chave;
        if (!c.abre) {
            // After a refusal the cursor has to stay in the number field, so that the next number
            // can be typed without touching the mouse.
            EXPECT_EQ(f->ActiveControl(), f->edtPedidoExpedicao) << c.chave;
        }
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // The items shown are the bulk ones; the header texts follow the order.
    ASSERT_TRUE(ui.robot.TypeOver(f->edtPedidoExpedicao, QStringLiteral("23001")).Ok());
    // The button runs the same look-up as Enter. Order 23001 has not been expedited yet, so no
    // question is queued here and one that appeared would be unexpected.
    ASSERT_TRUE(ui.robot.Click(f->btnLocalizaPedidos).Ok());
    // The order has three items in the database, as the conclusion test counts. The grid leaves
    // out the one of another shipping mode.
    EXPECT_EQ(f->Q_Item_Pedido->RecordCount(), 2);
    EXPECT_EQ(f->DBTextCliente->Caption(), QStringLiteral("Supermercado Bom Preço Ltda"));
    EXPECT_EQ(f->DBTextCategoria->Caption(), QStringLiteral("Venda Mercado Interno"));
    // Opening an order puts the cursor straight on the expedited quantity, the first value the
    // operator has to type.
    EXPECT_EQ(f->viewPedidoExpedicao->Controller()->FocusedColumn(),
              f->viewPedidoExpedicao->GetColumnByFieldName(QStringLiteral("QUANTIDADE_EXPEDIDO")));
    // A band header row stands over the sold and the expedited columns.
    {
        TcxGridDBBandedTableView* v = f->viewPedidoExpedicao;
        EXPECT_TRUE(v->OptionsView()->BandHeaders());
        QStringList bandas, colunas;
        // The first band has no caption and covers the product code and description; the two named
        // ones group the weights and units.
        for (int b = 0; b < v->Bands()->Count(); ++b) bandas << v->Bands()->Items(b)->Caption();
        EXPECT_EQ(bandas, (QStringList{QString(), QStringLiteral("Vendido"), QStringLiteral("Expedido")}));
        // Each visible column is written as its band index and field name, for example "1
        // QUANTIDADE_PESO_PEDIDO". One list comparison then checks the order of the columns and
        // the band they stand under, and a hidden column that became visible would show up as an
        // extra entry.
        for (int c = 0; c < v->VisibleColumnCount(); ++c) {
            auto* coluna = static_cast<TcxGridBandedColumn*>(v->VisibleColumns(c));
            colunas << QStringLiteral("%1 %2").arg(coluna->Position()->BandIndex())
                           .arg(coluna->DataBinding()->FieldName());
        }
        EXPECT_EQ(colunas, (QStringList{QStringLiteral("0 SEQUENCIAL_PRODUTO"), QStringLiteral("0 DESCRICAO"),
                                        QStringLiteral("1 QUANTIDADE_PESO_PEDIDO"),
                                        QStringLiteral("1 QUANTIDADE_UND_PEDIDO"),
                                        QStringLiteral("2 QUANTIDADE_EXPEDIDO"), QStringLiteral("2 QUANTIDADE_PESO")}));
    }
    // "Expedido" cells yellow, paler on the plain rows; the rest as drawn.
    EXPECT_EQ(f->CorCelulaExpedicao(true, true), RGBColor(255, 255, 179));
    // The first argument tells whether the cell belongs to the expedited columns, the second
    // separates the two row shades: blue goes from 179 up to 213 when it is false, which gives the
    // paler yellow. With the first argument false the colour is clNone, so the cell keeps what the
    // grid chose.
    EXPECT_EQ(f->CorCelulaExpedicao(true, false), RGBColor(255, 255, 213));
    EXPECT_EQ(f->CorCelulaExpedicao(false, true), clNone);
    SalvaImagem(f->Widget()->grab().toImage(), QStringLiteral("faturamento_expedicao_pedido.png"));

    // A negative weight keeps the item in edit; a right one is written at once.
    TQuery* itens = f->Q_Item_Pedido;
    // The item is changed through the query instead of the grid, so the rule under test is the one
    // that runs when the record is posted and not an editor's own validation.
    itens->Edit();
    itens->FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->SetAsFloat(1190);
    itens->FieldByName(QStringLiteral("QUANTIDADE_PESO"))->SetAsFloat(-1);
    ui.ExpectMessage(mtWarning, QStringLiteral("O \"peso\" não pode ser menor zero!"));
    // Running the post through the robot turns the abort into a result that can be checked; called
    // directly, the exception would leave the test body.
    EXPECT_TRUE(ui.robot.Run(f, [&] { itens->Post(); }).Aborted());
    // The refused post must leave the record in edit, so that the operator can correct the weight
    // without typing the rest again. The next lines depend on it: they assign the fields with no
    // second Edit().
    EXPECT_EQ(itens->State(), dsEdit);
    itens->FieldByName(QStringLiteral("QUANTIDADE_PESO"))->SetAsFloat(1195.5);
    itens->FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->SetAsFloat(1190);
    EXPECT_TRUE(ui.robot.Run(f, [&] { itens->Post(); }).Ok());
    // Reading the weight back with a separate query proves that posting wrote it to the table and
    // did not just keep it in the grid's cache. Values come back with a decimal comma, so 1195.5
    // reads "1195,5".
    EXPECT_EQ(Valor(QStringLiteral("SELECT quantidade_peso FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = "
                                   "230011")),
              QStringLiteral("1195,5"));
}

TEST_F(Romaneio, ConclusionMarksEveryItemAndTheOrderOrRollsBack) {
    Parametro(1, QStringLiteral("expedicao_manual_simplificada"), QStringLiteral("1"));
    Abre();
    ASSERT_TRUE(ui.robot.TypeOver(f->edtPedidoExpedicao, QStringLiteral("23001")).Ok());
    ASSERT_TRUE(ui.robot.Click(f->btnLocalizaPedidos).Ok());
    ui.ExpectConfirm(QStringLiteral("Deseja concluir a expedição do pedido?"), mrNo);
    // F5 in the grid asks the same question as the button. Answering No is still an Ok outcome,
    // not an abort, and the order's flag must stay 0.
    ASSERT_TRUE(ui.robot.PressKey(f->grdPedidoExpedicao, VK_F5).Ok());
    EXPECT_EQ(Valor(QStringLiteral("SELECT expedido FROM kaldo_ven.pedido WHERE sequencial_pedido = 23001")), QStringLiteral("0"));
    ui.ExpectConfirm(QStringLiteral("Deseja concluir a expedição do pedido?"), mrYes);
    ASSERT_TRUE(ui.robot.Click(f->b_ConcluirExpedicao).Ok());
    // Every item, the one of another shipping mode too, and the order.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 23001 "
                                   "AND expedido = 1")),
              QStringLiteral("3"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT expedido FROM kaldo_ven.pedido WHERE sequencial_pedido = 23001")), QStringLiteral("1"));
    // A finished order clears the screen: the query closes, the number field is emptied and takes
    // the focus, ready for the next order.
    EXPECT_FALSE(f->Q_Pedido->Active());
    EXPECT_TRUE(f->edtPedidoExpedicao->Text().isEmpty());
    EXPECT_EQ(f->ActiveControl(), f->edtPedidoExpedicao);

    // A failing conclusion rolls back what the open transaction held.
    Executa(QStringLiteral("CREATE FUNCTION pg_temp_falha() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$ BEGIN RAISE EXCEPTION 'expedição recusada'; END $$"));
    // This order is opened before the transaction starts and before the trigger exists, so the
    // look-up itself is not disturbed and just the conclusion meets the failure.
    ASSERT_TRUE(ui.robot.TypeOver(f->edtPedidoExpedicao, QStringLiteral("23011")).Ok());
    ASSERT_TRUE(ui.robot.Click(f->btnLocalizaPedidos).Ok());
    // The test opens the transaction itself and puts a change to the order's total in it. If the
    // failing conclusion rolls back the whole transaction, that total must return as well, which
    // is how the later checks can tell a full rollback from an undo of the item updates alone.
    db->StartTransaction();
    db->Execute(QStringLiteral("UPDATE kaldo_ven.pedido SET valor_total = 1 WHERE sequencial_pedido = 23011"));
    // The trigger is created inside the open transaction. PostgreSQL rolls back table definitions
    // too, so it disappears with the rest, and the count in pg_trigger later serves as a second
    // proof of the rollback. Its WHEN clause limits it to the items of order 23011.
    Run(QStringLiteral("CREATE TRIGGER falha BEFORE UPDATE OF expedido ON kaldo_ven.item_pedido FOR EACH ROW "
                       "WHEN (NEW.sequencial_pedido = 23011) EXECUTE FUNCTION pg_temp_falha()"));
    ui.ExpectConfirm(QStringLiteral("Deseja concluir a expedição do pedido?"), mrYes);
    ui.ExpectMessageBox(QStringLiteral("expedição recusada."), QString());
    const auto r = ui.robot.Click(f->b_ConcluirExpedicao);
    // The outcome is a failure, not a quiet abort: the error is shown to the user and still
    // reaches the caller with the server's text in it.
    EXPECT_TRUE(r.Failed());
    EXPECT_TRUE(r.message.contains(QStringLiteral("expedição recusada"))) << r.message.toStdString();
    // The transaction opened by the test is gone, so the conclusion does not leave a half-finished
    // one behind for the next action on the same connection.
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor_total FROM kaldo_ven.pedido WHERE sequencial_pedido = 23011")),
              QStringLiteral("9850,75"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM pg_trigger WHERE tgname = 'falha'")), QStringLiteral("0"));
    // The function was created before the transaction started and so survives the rollback. It has
    // to be dropped by hand, while the trigger that used it is already gone.
    Executa(QStringLiteral("DROP FUNCTION pg_temp_falha()"));
}

// ------------------------------------------------------------------ adding

TEST_F(Romaneio, ExpeditedListAndCarcassBuyerOrders) {
    AbreRomaneio();
    std::set<int> listados;
    // The rows are gathered in a set, so this check covers which orders are listed and leaves
    // their order in the grid to the loading-order test.
    for (f->Q_PedidosExpedidos->First(); !f->Q_PedidosExpedidos->Eof(); f->Q_PedidosExpedidos->Next())
        listados.insert(static_cast<int>(f->Q_PedidosExpedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger()));
    // Order 23001 is missing because its expedition has not been concluded. The buyer's order
    // 23005 is listed like the others; its special treatment begins when it is added.
    EXPECT_EQ(listados, (std::set<int>{23002, 23003, 23004, 23005, 23006, 23007, 23008}));
    // Saving becomes possible with the first order that enters the list, so the button has to
    // start disabled.
    EXPECT_FALSE(f->btnGravaRomaneio->Enabled());

    // Nothing ticked.
    ui.ExpectMessage(mtWarning, QStringLiteral("Não foi selecionado nenhum pedido para adicionar o Romaneio."));
    EXPECT_TRUE(ui.robot.Click(f->btnAdicionar).Aborted());
    // With others: one question, the others added, the buyer's order left.
    ui.ExpectConfirm(kMarchant.arg(QStringLiteral("23005")), mrYes);
    // Ticking both orders leads to the question. Yes means "go on without the buyer's order":
    // 23002 moves from the expedited grid to the list with loading order 1, and 23005 stays in the
    // grid for a list of its own.
    ASSERT_TRUE(Adiciona({23005, 23002}).Ok());
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23002, 1}}));
    EXPECT_TRUE(f->Q_PedidosExpedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 23005));
    EXPECT_FALSE(f->Q_PedidosExpedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 23002));
    EXPECT_TRUE(f->btnGravaRomaneio->Enabled());
    // The new list has its number from the moment the first order is added, before anything is
    // saved. The other tests read it here too, because the buffer is closed once the release
    // succeeds.
    const double novo = f->Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
    EXPECT_GT(novo, 23500);
    // QString::number on a double keeps six significant digits, which is enough for numbers such
    // as 23501. A seven-digit number like 1000000 would come out as 1e+06 and no longer match the
    // caption.
    EXPECT_EQ(f->lblNumeroRomaneio->Caption(), QStringLiteral("&Romaneio  - ") + QString::number(novo));
    // The header starts with defaults that the user did not type: the cost object, freight "0" and
    // the company chosen on the screen.
    EXPECT_EQ(f->Q_RomaneioTMP->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsFloat(), 23100);
    EXPECT_EQ(f->Q_RomaneioTMP->FieldByName(QStringLiteral("FRETE"))->AsString(), QStringLiteral("0"));
    EXPECT_EQ(f->Q_RomaneioTMP->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(), 1);
    // A buyer's order alone never joins a list that has orders.
    ui.ExpectMessage(mtWarning,
                     QStringLiteral("É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant."));
    // Without another order to go on with there is nothing to ask, so the screen warns and aborts
    // instead of showing the question. The buffer keeps its single order.
    EXPECT_TRUE(Adiciona({23005}).Aborted());
    EXPECT_EQ(Buffer().size(), 1u);
    // The footers: weight in kilos and the number of orders.
    TcxDataSummary* s = f->viewRomaneio->DataController()->Summary();
    // The footer texts use a dot for thousands, a comma for decimals and three decimal places. The
    // second one counts the orders and has no singular form, hence "1 Pedidos".
    EXPECT_EQ(s->FooterSummaryTexts(0), QStringLiteral("1.240,000 KG"));
    EXPECT_EQ(s->FooterSummaryTexts(1), QStringLiteral("1 Pedidos"));

    ui.ExpectConfirm(QStringLiteral("Deseja cancelar a liberação do Romaneio?"), mrYes);
    // Cancelling drops the unsaved list: the buffer closes, the caption returns to "Novo" and the
    // order goes back to the expedited grid, where it can be ticked again.
    ASSERT_TRUE(ui.robot.Click(f->btnCancelaRomaneio).Ok());
    EXPECT_FALSE(f->Q_Pedido_RomaneioTMP->Active());
    EXPECT_EQ(f->edtRomaneio->Text(), QStringLiteral("Novo"));
    EXPECT_FALSE(f->btnGravaRomaneio->Enabled());
    EXPECT_TRUE(f->Q_PedidosExpedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 23002));
    EXPECT_EQ(s->FooterSummaryTexts(1), QString());

    // Two buyers' orders alone: one question, none added.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET codigo_representante = 1, codigo_cliente = 2 "
                           "WHERE sequencial_pedido = 23003"));
    // The grid was loaded before the update above, so it has to be read again or 23003 would still
    // be treated as an ordinary order.
    f->AtualizaPedidosExpedidos();
    ui.ExpectConfirm(kMarchant.arg(QStringLiteral("23005, 23003")), mrYes);
    // Here Yes leaves no order to add, yet the action ends normally and does not abort. The list
    // stays empty and so the save button stays disabled.
    ASSERT_TRUE(Adiciona({23005, 23003}).Ok());
    EXPECT_TRUE(Buffer().empty());
    EXPECT_FALSE(f->btnGravaRomaneio->Enabled());
    // One alone: no question, the only order of the list.
    f->Q_RomaneioTMP->Close();
    // With the header closed the next addition starts a new list, and the refresh brings the grid
    // back to the stored state before 23005 is ticked alone.
    f->AtualizaPedidosExpedidos();
    // The rule is one list for each buyer's order, so the first order of an empty list may be such
    // an order. It goes in as the sole entry, with no dialog queued.
    ASSERT_TRUE(Adiciona({23005}).Ok());
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23005, 1}}));
    EXPECT_TRUE(ui.Done());
}

TEST_F(Romaneio, LoadingOrderMovesOnlyInsideTheList) {
    AbreRomaneio();
    ASSERT_TRUE(Adiciona({23002}).Ok());
    TMemTable* t = f->Q_Pedido_RomaneioTMP;
    // One order: neither button acts.
    ASSERT_TRUE(ui.robot.Click(f->btnOrdemDown).Ok());
    ASSERT_TRUE(ui.robot.Click(f->btnOrdemUp).Ok());
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23002, 1}}));
    // Orders are added in grid order and not in the order given here, and they continue the
    // numbering after those already in the list: 23004 gets 2 and 23003 gets 3.
    ASSERT_TRUE(Adiciona({23003, 23004}).Ok());
    // Grid order is newest key first: 23004 then 23003 follow 23002.
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23002, 1}, {23004, 2}, {23003, 3}}));
    // The buttons act on the current record, so each move is preceded by a Locate on the order to
    // be moved.
    ASSERT_TRUE(t->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 23002));
    ASSERT_TRUE(ui.robot.Click(f->btnOrdemUp).Ok());   // the first does not go up
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23002, 1}, {23004, 2}, {23003, 3}}));
    ASSERT_TRUE(ui.robot.Click(f->btnOrdemDown).Ok());
    // A move swaps the loading numbers of two neighbours and leaves the rows where they are. 23002
    // goes from 1 to 2 and 23004 from 2 to 1, while the buffer still lists 23002 first.
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23002, 2}, {23004, 1}, {23003, 3}}));
    EXPECT_EQ(t->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger(), 23002);   // stays current
    ASSERT_TRUE(t->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 23003));
    ASSERT_TRUE(ui.robot.Click(f->btnOrdemDown).Ok());   // the last does not go down
    ASSERT_TRUE(ui.robot.Click(f->btnOrdemUp).Ok());
    // 23003 held the last number, so Down did nothing; Up swaps its 3 with the 2 of 23002. The
    // resulting loading sequence is 23004, 23003, 23002.
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23002, 3}, {23004, 1}, {23003, 2}}));
    // This text follows the rows of the buffer, not the loading numbers. At this point the two
    // differ: rows 23002, 23004, 23003 against loading sequence 23004, 23003, 23002.
    EXPECT_EQ(f->ListaPedidosRomaneio(), QStringLiteral("23002,23004,23003"));
    // Removing the ticked ones renumbers the rest.
    ui.ExpectMessage(mtWarning, QStringLiteral("Não foi selecionado um pedido para remover do Romaneio."));
    EXPECT_TRUE(ui.robot.Click(f->btnRemover).Aborted());
    Marca(t, 23004);
    ASSERT_TRUE(ui.robot.Click(f->btnRemover).Ok());
    // The remaining orders are numbered again from 1 in row order. 23002 held 3 and becomes 1, and
    // 23003 keeps 2, so earlier moves do not survive a removal.
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23002, 1}, {23003, 2}}));
    EXPECT_TRUE(f->Q_PedidosExpedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 23004));
    SalvaImagem(f->Widget()->grab().toImage(), QStringLiteral("faturamento_romaneio_editor.png"));
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsTransporte).Ok());
    SalvaImagem(f->Widget()->grab().toImage(), QStringLiteral("faturamento_romaneio_transporte.png"));
}

// A disabled header shows nothing, whether its last order left or the tab
// changed; its buffer keeps the values and shows them again when enabled.
TEST_F(Romaneio, TheDisabledHeaderIsClearedAfterTheLastOrderLeavesOrTheTabChanges) {
    AbreRomaneio();
    ASSERT_TRUE(Adiciona({23002}).Ok());
    // The values are written to the header buffer and not typed, since the test is about what the
    // bound controls show of the buffer.
    TMemTable* h = f->Q_RomaneioTMP;
    h->Edit();
    h->FieldByName(QStringLiteral("NUMERO_LACRE"))->SetAsString(QStringLiteral("L-23"));
    h->FieldByName(QStringLiteral("OBSERVACOES"))->SetAsString(QStringLiteral("Doca 4"));
    h->FieldByName(QStringLiteral("PLACA_VEICULO"))->SetAsString(QStringLiteral("QBA1D23"));
    h->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(QStringLiteral("Transportes Chapada Frios Ltda"));
    h->FieldByName(QStringLiteral("MOTORISTA_NOME"))->SetAsString(QStringLiteral("João Batista da Silva"));
    h->Post();
    EXPECT_EQ(f->dbeLacre->Text(), QStringLiteral("L-23"));
    EXPECT_EQ(f->DBText5->Caption(), QStringLiteral("Transportes Chapada Frios Ltda"));
    // Checks the disabled state together with the empty controls, because the same controls must
    // show the buffer's values while enabled. The label says in a failure message which of the two
    // paths led there.
    const auto vazio = [&](const char* quando) {
        EXPECT_FALSE(f->dbeLacre->Enabled()) << quando;
        // The element type is spelled out so that different kinds of control can be walked through
        // their common base class; a plain braced list would need all pointers to have the same
        // type.
        for (TWinControl* c : std::initializer_list<TWinControl*>{f->dbeLacre, f->DBEdit1, f->mmObservacoes})
            EXPECT_EQ(c->Text(), QString()) << quando << " " << c->Name().toStdString();
        for (TDBText* t : {f->DBText5, f->DBText6}) EXPECT_EQ(t->Caption(), QString()) << quando;
    };
    Marca(f->Q_Pedido_RomaneioTMP, 23002);
    ASSERT_TRUE(ui.robot.Click(f->btnRemover).Ok());
    // The order buffer has no rows but is still open. That is a different state from a cancelled
    // or released list, where it is closed.
    ASSERT_TRUE(f->Q_Pedido_RomaneioTMP->IsEmpty());
    vazio("last order removed");
    // Disabling clears the controls and not the data: the seal number is still in the header
    // buffer, so that another order can bring the typed header back.
    EXPECT_EQ(h->FieldByName(QStringLiteral("NUMERO_LACRE"))->AsString(), QStringLiteral("L-23"));
    // Enabled again by the next order: the buffer's values are shown.
    ASSERT_TRUE(Adiciona({23003}).Ok());
    // Adding an order enables the header again and the controls must be filled from the buffer
    // without the user typing anything.
    EXPECT_EQ(f->dbeLacre->Text(), QStringLiteral("L-23"));
    EXPECT_EQ(f->DBText5->Caption(), QStringLiteral("Transportes Chapada Frios Ltda"));
    // Another tab and back: a new list, nothing shown.
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsExpedicao).Ok());
    // Coming back to the tab begins a new list, so order 23003 from before the change no longer
    // keeps the header enabled.
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsRomaneio).Ok());
    vazio("tab changed");
}

TEST_F(Romaneio, EnteringTheLoadListComboDropsItsListDown) {
    AbreRomaneio();
    int abertas = 0;
    // The event is counted as well as the state, so that a list that opened, closed and opened
    // again on one focus change would be noticed.
    f->ComboRomaneio->OnDropDown = [&](TObject*) { ++abertas; };
    EXPECT_FALSE(f->ComboRomaneio->DroppedDown());
    ASSERT_TRUE(ui.robot.Focus(f->ComboRomaneio).Ok());
    EXPECT_TRUE(f->ComboRomaneio->DroppedDown());
    EXPECT_EQ(abertas, 1);
    f->ComboRomaneio->SetDroppedDown(false);
    EXPECT_FALSE(f->ComboRomaneio->DroppedDown());
}

TEST_F(Romaneio, AddingToAnExistingListLinksAtOnceOnlyFreeOrders) {
    AbreRomaneio();
    ASSERT_TRUE(f->Q_RomaneiosNaoFaturados->Locate(QStringLiteral("NUMERO"), QStringLiteral("23001")));
    // The combo selects by row position and not by list number, so the dataset is first placed on
    // the wanted list and its row is passed on. The position holds only until the list is loaded
    // again.
    const int linha = f->Q_RomaneiosNaoFaturados->CurrentRow();
    ASSERT_TRUE(ui.robot.Run(f->ComboRomaneio, [&] { f->ComboRomaneio->UserSelect(linha); }).Ok());
    EXPECT_EQ(f->edtRomaneio->Text(), QStringLiteral("23001"));
    // Choosing a stored list shows its loading numbers as saved, here 0 and 1. Nothing is
    // renumbered until an order is added or removed.
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23020, 0}, {23021, 1}}));
    EXPECT_EQ(f->Q_RomaneioTMP->FieldByName(QStringLiteral("OBSERVACOES"))->AsString(),
              QStringLiteral("Rota Baixada Cuiabana"));
    EXPECT_TRUE(f->btnGravaRomaneio->Enabled());

    // 23002 is taken by another workstation meanwhile, 23003's link fails,
    // 23004 goes in: the first two leave the buffer again.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET sequencial_romaneio = 1001 WHERE sequencial_pedido = 23002"));
    // Unlike the trigger of the conclusion test, this one is created outside a transaction and
    // stays in force until it is dropped at the end. It rejects any update of order 23003 and
    // leaves the other orders alone.
    Executa(QStringLiteral("CREATE FUNCTION pg_temp_recusa() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$ BEGIN RAISE EXCEPTION 'pedido travado'; END $$;"
                           "CREATE TRIGGER recusa BEFORE UPDATE ON kaldo_ven.pedido FOR EACH ROW "
                           "WHEN (NEW.sequencial_pedido = 23003) EXECUTE FUNCTION pg_temp_recusa()"));
    QString erro;
    // The screen shows the database error as it arrives, with details that depend on the driver
    // and the server. Provoking the same error first gives the exact text to expect. The statement
    // fails, so it changes nothing in the order.
    try {
        db->Execute(QStringLiteral("UPDATE kaldo_ven.pedido SET expedido = 1 WHERE sequencial_pedido = 23003"));
    } catch (const Exception& e) {
        erro = e.Message();
    }
    // Without this check an update that went through would leave the text empty and the expected
    // warning would have no meaning.
    ASSERT_TRUE(erro.contains(QStringLiteral("pedido travado"))) << erro.toStdString();
    // The warnings follow the grid, newest key first: 23004 goes in silently, then 23003 fails,
    // then 23002 turns out to be taken. The failure of one order does not stop the ones after it.
    ui.ExpectMessage(mtWarning, erro);
    ui.ExpectMessage(mtWarning, QStringLiteral("O pedido 23002 já foi incluído em outro romaneio e não será adicionado."));
    ASSERT_TRUE(Adiciona({23002, 23003, 23004}).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // The whole buffer is renumbered from 1 after the addition, so the stored 0 and 1 are shown as
    // 1 and 2 and the new order follows with 3.
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23020, 1}, {23021, 2}, {23004, 3}}));
    // The link reads as list number, slash, loading order. The stored number of the new order is
    // 2, the one after the 1 of 23021 in the table, although the buffer shows 3: the renumbering
    // of the buffer has not been written.
    EXPECT_EQ(Ligacao(23004), QStringLiteral("23001/2"));
    // The other workstation's link must survive untouched. Overwriting it would move the order out
    // of list 1001 without anyone there noticing.
    EXPECT_EQ(Ligacao(23002), QStringLiteral("1001/0"));
    // An order without a list reads 0 here, also when the column is null.
    EXPECT_EQ(Ligacao(23003), QStringLiteral("0/0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT usuario_inclusao_romaneio FROM kaldo_ven.pedido WHERE sequencial_pedido = 23004")),
              Valor(QStringLiteral("SELECT upper(session_user)")));
    // Removing from an existing list unlinks at once.
    Marca(f->Q_Pedido_RomaneioTMP, 23021);
    ASSERT_TRUE(ui.robot.Click(f->btnRemover).Ok());
    // Removing clears the list number and leaves the loading order as it was, so 23021 reads
    // "0/1". It needs no save afterwards, since the list already exists in the database.
    EXPECT_EQ(Ligacao(23021), QStringLiteral("0/1"));
    EXPECT_EQ(Buffer(), (std::vector<std::pair<int, int>>{{23020, 1}, {23004, 2}}));
    Executa(QStringLiteral("DROP TRIGGER recusa ON kaldo_ven.pedido; DROP FUNCTION pg_temp_recusa()"));
}

// ------------------------------------------------------------------ release

TEST_F(Romaneio, ReleaseWritesTheListAndLinksItsOrdersReversedForDelivery) {
    // With this parameter on, the numbers stored for the orders run against the loading sequence:
    // what is loaded last is delivered first.
    Parametro(1, QStringLiteral("utiliza_ordem_entrega"), QStringLiteral("1"));
    // Orders of different freight modalities may not share a list, and 23002 together with 23004
    // is refused for that reason in the next test. Giving 23004 another modality here lets the
    // release go through.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET codigo_modalidade_frete = 0 WHERE sequencial_pedido = 23004"));
    AbreRomaneio();
    ASSERT_TRUE(Adiciona({23002, 23003, 23004}).Ok());   // grid order: 23004, 23003, 23002
    // The number has to be read now, because the header buffer is no longer available after a
    // successful release.
    const QString numero = f->Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
    f->Q_RomaneioTMP->Edit();
    f->Q_RomaneioTMP->FieldByName(QStringLiteral("NUMERO_LACRE"))->SetAsString(QStringLiteral("L-230"));
    f->Q_RomaneioTMP->FieldByName(QStringLiteral("PLACA_VEICULO"))->SetAsString(QStringLiteral("QBA1D23"));
    f->Q_RomaneioTMP->Post();
    // The empty editor refuses; No leaves everything.
    ui.ExpectConfirm(kLiberar, mrNo);
    ASSERT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Ok());
    // The list has had a number since the first order was added, but no row may exist in the table
    // before the release is confirmed.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = ") + numero),
              QStringLiteral("0"));
    ui.ExpectConfirm(kLiberar, mrYes);
    ASSERT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // One text carries the whole header, so a single comparison covers the flag, the company, the
    // typed seal and plate and the default cost object. The last part is a comparison made by the
    // server, "t" when the releasing user was recorded.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat(expedido, '/', codigo_empresa, '/', numero_lacre, '/', placa_veiculo, "
                                   "'/', codigo_objeto_custo, '/', usuario_visto = upper(session_user)) "
                                   "FROM kaldo_ven.romaneio WHERE sequencial_romaneio = ") +
                  numero),
              QStringLiteral("1/1/L-230/QBA1D23/23100/t"));
    // Loaded 23004, 23003, 23002: delivered the other way round.
    EXPECT_EQ(Ligacao(23004), numero + QStringLiteral("/3"));
    // With three orders, loading position p is stored as 4 - p: 23004 goes from 1 to 3, 23003
    // stays at 2 and 23002 goes from 3 to 1.
    EXPECT_EQ(Ligacao(23003), numero + QStringLiteral("/2"));
    EXPECT_EQ(Ligacao(23002), numero + QStringLiteral("/1"));
    EXPECT_FALSE(f->Q_Pedido_RomaneioTMP->Active());
    EXPECT_EQ(f->edtRomaneio->Text(), QStringLiteral("Novo"));
    EXPECT_FALSE(f->btnGravaRomaneio->Enabled());
    // The released list is not invoiced yet, so it must now be offered in the combo, from where it
    // can be opened again.
    EXPECT_TRUE(f->Q_RomaneiosNaoFaturados->Locate(QStringLiteral("NUMERO"), numero));
    ui.ExpectMessage(mtWarning, QStringLiteral("Não há pedidos selecionados."));
    // The handler is called directly because the button is disabled in this state and a click
    // would not reach it. The handler has its own guard for an empty list.
    EXPECT_TRUE(ui.robot.Run(f, [&] { f->btnGravaRomaneioClick(f); }).Aborted());
}

TEST_F(Romaneio, ReleaseRefusalsRollEverythingBack) {
    AbreRomaneio();
    // States what a refused release must leave: no list row, no order pointing to the number, no
    // open transaction and an enabled save button, so that the user can correct the list and try
    // again.
    auto semRomaneio = [&](const QString& numero) {
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = ") + numero),
                  QStringLiteral("0"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_romaneio = ") + numero),
                  QStringLiteral("0"));
        EXPECT_FALSE(db->InTransaction());
        EXPECT_TRUE(f->btnGravaRomaneio->Enabled());
    };
    // Mixed freight modalities, also under "<Todas>" (the list's company decides).
    for (int empresa : {1, 0}) {
        EscolheEmpresa(empresa);
        // Leaving the tab and returning starts a new list under the company just chosen; without
        // it the second pass would still hold the refused orders of the first.
        ASSERT_TRUE(ui.robot.SelectTab(f->tbsFaturamento).Ok());
        ASSERT_TRUE(ui.robot.SelectTab(f->tbsRomaneio).Ok());
        f->Q_RomaneioTMP->Close();
        ASSERT_TRUE(Adiciona({23002, 23004}).Ok());
        // Every pass gets a number of its own, so the checks of the second pass cannot be
        // satisfied by the first one's result.
        const QString numero = f->Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
        ui.ExpectConfirm(kLiberar, mrYes);
        ui.ExpectMessageBox(QStringLiteral("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com "
                                           "Modalidades de Frete diferentes. Verifique!"),
                            QStringLiteral("Atenção"));
        EXPECT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Aborted()) << empresa;
        semRomaneio(numero);
    }
    // "<Todas>" releases by the list's own company's parameters.
    f->Q_RomaneioTMP->Close();
    // Closing and opening the buffer empties it after the refused release, and the refresh then
    // offers those orders in the grid again. Both steps are needed before 23002 can be added a
    // second time.
    f->Q_Pedido_RomaneioTMP->Close();
    f->Q_Pedido_RomaneioTMP->Open();
    f->AtualizaPedidosExpedidos();
    ASSERT_TRUE(Adiciona({23002, 23003}).Ok());
    ui.ExpectConfirm(kLiberar, mrYes);
    EXPECT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Ok());
    // Just the part before the slash is compared, the list number. Any value other than 0 means
    // that the order was linked.
    EXPECT_NE(Ligacao(23002).section(u'/', 0, 0), QStringLiteral("0"));

    // A company without sales parameters has no delivery-order rule.
    Executa(QStringLiteral("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais) "
                           "VALUES (23, 'Empresa Sem Parâmetros', 'FRIG', 55);"
                           "UPDATE kaldo_ven.pedido SET codigo_empresa = 23 WHERE sequencial_pedido = 23004"));
    // The company row outlives this test's own steps, so the statement that removes it is handed
    // to the fixture's restore list right after the insert.
    restaura_.push_back(QStringLiteral("DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 23"));
    f->AtualizaPedidosExpedidos();
    // The order now belongs to company 23, so the list takes that company from its order. The
    // release then finds no parameter row to read the delivery rule from and has to stop, with no
    // default assumed.
    ASSERT_TRUE(Adiciona({23004}).Ok());
    const QString numero = f->Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
    ui.ExpectConfirm(kLiberar, mrYes);
    ui.ExpectMessage(mtWarning, QStringLiteral("É necessário configurar o tipo da ordem do romaneio \rno programa de "
                                               "parâmetros de vendas. "));
    EXPECT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Aborted());
    semRomaneio(numero);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Romaneio, OverdueCustomerAtTheRelease) {
    // Employee names are stored in capitals, while the database role may be written in small
    // letters. The insert and the comparisons below need the stored form; the login dialog
    // receives the role as it is.
    const QString papel = Papel().toUpper();
    Executa(QStringLiteral("INSERT INTO kaldo_rh.funcionario (username, permite_cliente_dev_romaneio) VALUES ('%1', 1)")
                .arg(papel));
    AbreRomaneio();
    // What the user does when the overdue customer is reported. Nao declines at the question; the
    // other four answer Yes and differ in how the login that follows ends.
    enum Acao { Nao, SupervisorCerto, SemDireito, Cancela, SenhaErrada };
    const struct {
        const char* nome;
        bool valida;
        Acao acao;
        // Whether the overdue order 23006 ends up linked. Order 23002 of the same list is linked
        // in each of the cases.
        bool liga;
        const char* usuario;   // who included 23006; empty for the session's user
    } casos[] = {
        {"parameter 0", false, Nao, true, ""},
        {"No", true, Nao, false, nullptr},
        {"Yes, the supervisor", true, SupervisorCerto, true, "supervisor"},
        {"Yes, a user without the right", true, SemDireito, false, nullptr},
        {"Yes, login cancelled", true, Cancela, false, nullptr},
        {"Yes, wrong password", true, SenhaErrada, false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts each case back to the same start: both orders free, the check switched on or off,
        // and the employee's right taken away in the one case that needs it. Without this, an
        // order linked in one case would be missing from the grid in the next.
        Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET sequencial_romaneio = NULL, usuario_inclusao_romaneio = NULL "
                               "WHERE sequencial_pedido IN (23002, 23006);"
                               "UPDATE kaldo_ven.parametros SET valida_cliente_dev_romaneio = %1 WHERE codigo_empresa = 1;"
                               "UPDATE kaldo_rh.funcionario SET permite_cliente_dev_romaneio = %2 WHERE username = '%3'")
                    .arg(c.valida ? 1 : 0)
                    .arg(c.acao == SemDireito ? 0 : 1)
                    .arg(papel));
        f->Q_RomaneioTMP->Close();
        f->Q_Pedido_RomaneioTMP->Close();
        f->Q_Pedido_RomaneioTMP->Open();
        f->AtualizaPedidosExpedidos();
        ASSERT_TRUE(Adiciona({23002, 23006}).Ok());
        ui.ExpectConfirm(kLiberar, mrYes);
        if (c.valida) {
            ui.ExpectMessageBox(Inadimplente(), kAviso, c.acao == Nao ? IDNO : IDYES);
            // The login dialog belongs to the Yes branch alone. With No there is none to queue,
            // and a queued one that did not appear would fail the check on Done().
            if (c.acao != Nao)
                ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& d) {
                    if (c.acao == Cancela) {
                        ui.robot.Click(d.B_Cancela);
                        return;
                    }
                    ui.robot.TypeOver(d.Usuario, Papel());
                    // A wrong password leaves the dialog open, so it has to be closed with Cancel
                    // for the release to go on. Seen from the release, this case ends like a
                    // cancelled login.
                    if (c.acao == SenhaErrada) {
                        ui.robot.Type(d.Senha, QStringLiteral("errada"));
                        ui.ExpectMessage(mtError, QStringLiteral("Senha e usuário não combinam !"));
                        ui.robot.Click(d.B_OK);
                        ui.robot.Click(d.B_Cancela);
                        return;
                    }
                    ui.robot.Type(d.Senha, Senha());
                    ui.robot.Click(d.B_OK);
                });
            // This box appears after the dialog has closed with a correct password: the login
            // proves who the user is, and the right to include an overdue customer is looked up
            // afterwards.
            if (c.acao == SemDireito)
                ui.ExpectMessageBox(QStringLiteral("O usuário informado não possue permissão para incluir Cliente "
                                                   "Inadimplente na Montagem de Romaneio!"),
                                    kAviso);
        }
        const QString numero = f->Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
        // The release succeeds in all six cases. Refusing the overdue customer takes one order out
        // and lets the others leave.
        ASSERT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Ok());
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        EXPECT_EQ(Ligacao(23002).section(u'/', 0, 0), numero);
        EXPECT_EQ(Ligacao(23006).section(u'/', 0, 0), c.liga ? numero : QStringLiteral("0"));
        if (c.usuario) {
            // With a supervisor's approval the order records the supervisor's name, not that of
            // the person at the screen. With the check switched off it records the session user,
            // which the empty text in the table stands for.
            EXPECT_EQ(Valor(QStringLiteral("SELECT usuario_inclusao_romaneio FROM kaldo_ven.pedido WHERE "
                                           "sequencial_pedido = 23006")),
                      *c.usuario ? papel : Valor(QStringLiteral("SELECT upper(session_user)")));
        }
    }
    // The dialog's global pointer must be cleared when the dialog goes, or later code could reach
    // a form that was already destroyed.
    EXPECT_EQ(F_Login_Confirmacao, nullptr);

    // Every order refused: the load list is still released, expedited and
    // without orders.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_pedido = 23006"));
    f->Q_RomaneioTMP->Close();
    f->Q_Pedido_RomaneioTMP->Close();
    f->Q_Pedido_RomaneioTMP->Open();
    f->AtualizaPedidosExpedidos();
    ASSERT_TRUE(Adiciona({23006}).Ok());
    const QString numero = f->Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
    ui.ExpectConfirm(kLiberar, mrYes);
    ui.ExpectMessageBox(Inadimplente(), kAviso, IDNO);
    // The list is written before its orders are asked about and is not taken back when all of them
    // are refused, so the click still ends normally.
    EXPECT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT expedido FROM kaldo_ven.romaneio WHERE sequencial_romaneio = ") + numero),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_romaneio = ") + numero),
              QStringLiteral("0"));
    EXPECT_EQ(Ligacao(23006).section(u'/', 0, 0), QStringLiteral("0"));
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(Romaneio, OverdueCustomerOfAnExistingListIsAskedOnceAndLeavesWhenRefused) {
    AbreRomaneio();
    // Linked earlier: a refusal at the release takes it out of the list.
    Executa(QStringLiteral("UPDATE kaldo_ven.pedido SET sequencial_romaneio = 23001, ordem_carregamento = 3 "
                           "WHERE sequencial_pedido = 23006"));
    ASSERT_TRUE(f->Q_RomaneiosNaoFaturados->Locate(QStringLiteral("NUMERO"), QStringLiteral("23001")));
    const int linha = f->Q_RomaneiosNaoFaturados->CurrentRow();
    ASSERT_TRUE(ui.robot.Run(f->ComboRomaneio, [&] { f->ComboRomaneio->UserSelect(linha); }).Ok());
    // The two loaded orders 23020 and 23021 plus 23006, which was linked by the statement above
    // and not by the screen.
    ASSERT_EQ(Buffer().size(), 3u);
    ui.ExpectConfirm(kLiberar, mrYes);
    ui.ExpectMessageBox(Inadimplente(), kAviso, IDNO);
    ASSERT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Ok());
    // A refusal here has to undo an existing link and not merely skip a new one, because the order
    // already pointed to the list when the release began.
    EXPECT_EQ(Ligacao(23006).section(u'/', 0, 0), QStringLiteral("0"));
    EXPECT_EQ(Ligacao(23020), QStringLiteral("23001/0"));   // the loaded order, as it was
    EXPECT_EQ(Valor(QStringLiteral("SELECT expedido FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 23001")),
              QStringLiteral("1"));
    // Added to the existing list: asked before the link, not again at the release.
    ASSERT_TRUE(f->Q_RomaneiosNaoFaturados->Locate(QStringLiteral("NUMERO"), QStringLiteral("23001")));
    // The release loaded the combo's list again, so the row found earlier may no longer be the
    // right one and is looked up anew.
    const int outra = f->Q_RomaneiosNaoFaturados->CurrentRow();
    ASSERT_TRUE(ui.robot.Run(f->ComboRomaneio, [&] { f->ComboRomaneio->UserSelect(outra); }).Ok());
    ui.ExpectMessageBox(Inadimplente(), kAviso, IDNO);
    // Adding to a stored list links at once, so the question comes now, without the release
    // question in front of it. The addition itself ends normally even though its one order is
    // refused.
    ASSERT_TRUE(Adiciona({23006}).Ok());
    EXPECT_EQ(Buffer().size(), 2u);   // refused: not linked, not in the buffer
    EXPECT_EQ(Ligacao(23006).section(u'/', 0, 0), QStringLiteral("0"));
    // Switching the check off lets the order in without a question; switching it on again before
    // the release makes the next step meaningful. No overdue question is queued there, so being
    // asked about an order added in this session would fail the test.
    Parametro(1, QStringLiteral("valida_cliente_dev_romaneio"), QStringLiteral("0"));
    ASSERT_TRUE(Adiciona({23006}).Ok());
    Parametro(1, QStringLiteral("valida_cliente_dev_romaneio"), QStringLiteral("1"));
    ui.ExpectConfirm(kLiberar, mrYes);
    ASSERT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Ligacao(23006).section(u'/', 0, 0), QStringLiteral("23001"));
}

// ------------------------------------------------------- taxpayer gate at release

TEST_F(Romaneio, ReleaseGateBlockedAndUnconsultedCustomers) {
    AbreRomaneio();
    // Starts a list from nothing, adds the orders and returns its number. Both buffers are closed
    // because a refused release leaves its orders in them, and they would otherwise join the next
    // list.
    auto novaLista = [&](std::initializer_list<double> pedidos) {
        f->Q_RomaneioTMP->Close();
        f->Q_Pedido_RomaneioTMP->Close();
        f->Q_Pedido_RomaneioTMP->Open();
        f->AtualizaPedidosExpedidos();
        // An EXPECT is used because the lambda returns a value: the ASSERT macros leave with a
        // bare return and do not compile in such a function.
        EXPECT_TRUE(Adiciona(pedidos).Ok());
        return f->Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
    };
    // Queues the closing of the status dialog, with an optional look at it beforehand. The
    // callback is captured by value because it runs later, during the release, when this lambda
    // has long returned.
    auto fechaGate = [&](std::function<void(TF_ExpedicaoNovoConsultaClienteSefaz&)> olha = {}) {
        ui.ExpectModal<TF_ExpedicaoNovoConsultaClienteSefaz>([olha](TF_ExpedicaoNovoConsultaClienteSefaz& d) {
            if (olha) olha(d);
            d.Close();
        });
    };
    // A blocked customer: refused with its code, nothing kept.
    QString numero = novaLista({23007});
    ui.ExpectConfirm(kLiberar, mrYes);
    fechaGate();
    // The blocked customers are listed by code, each followed by a carriage return, so a single
    // one still ends the text with "\r".
    ui.ExpectMessage(mtError, QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + numero +
                                  QStringLiteral(") possui Cliente(s) Bloqueado(s). \r23002\r"));
    // The blocked customer stops the whole release with an abort and without a question; no user
    // right is asked for on this path.
    EXPECT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Aborted());
    EXPECT_EQ(Ligacao(23007).section(u'/', 0, 0), QStringLiteral("0"));

    // The delivery customer cannot be consulted (no registry: -1): No, then
    // Yes without the right, then Yes with it but no password proves it here.
    numero = novaLista({23008});
    const QString pergunta = QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o "
                                            "Romaneio para Expedição?");
    ui.ExpectConfirm(kLiberar, mrYes);
    // The count is read while the dialog is still open. It is what leads to the question that
    // follows: one customer without an answer is enough.
    fechaGate([](TF_ExpedicaoNovoConsultaClienteSefaz& d) { EXPECT_EQ(d.qtdeNaoConsultado, 1); });
    ui.ExpectConfirm(pergunta, mrNo);
    EXPECT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Aborted());
    ui.ExpectConfirm(kLiberar, mrYes);
    fechaGate();
    ui.ExpectConfirm(pergunta, mrYes);
    // The right is looked up after the user says Yes and before a password is asked for, so
    // without it no login dialog appears.
    ui.ExpectMessage(mtWarning, QStringLiteral("Usuário sem permissão para Liberar Romaneio"));
    EXPECT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Aborted());
    // The right belongs to the session user's own employee row. From here on the same list gets
    // one step further, to the login.
    Executa(QStringLiteral("INSERT INTO kaldo_rh.funcionario (username, libera_pedido_sem_sintegra) "
                           "VALUES (upper(session_user), 1)"));
    ui.ExpectConfirm(kLiberar, mrYes);
    fechaGate();
    ui.ExpectConfirm(pergunta, mrYes);
    ui.ExpectModal<TF_ExpedicaoLogin>([&](TF_ExpedicaoLogin& d) {
        // The login opens with the current user filled in and the cursor in the password field:
        // the person at the screen confirms with their own password.
        EXPECT_EQ(d.Usuario->Text(), Valor(QStringLiteral("SELECT upper(session_user)")));
        EXPECT_EQ(d.ActiveControl(), d.Senha);
        ui.robot.Type(d.Senha, QStringLiteral("qualquer"));
        ui.ExpectMessage(mtError, QStringLiteral("Senha e usuário não combinam !"));
        ui.robot.Click(d.B_OK);
    });
    EXPECT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Aborted());
    EXPECT_EQ(Ligacao(23008).section(u'/', 0, 0), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = ") + numero),
              QStringLiteral("0"));
    // Status columns went back with the release; the occurrences stay.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COALESCE(situacao_sefaz_remessa, '-') FROM kaldo_ven.pedido "
                                   "WHERE sequencial_pedido = 23008")),
              QStringLiteral("-"));
    // One occurrence for each of the three releases tried so far. They remain although each of
    // those releases was rolled back, so the record of the consultations does not depend on the
    // release's transaction.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fin.ocorrencia_cliente WHERE codigo_cliente = 3")),
              QStringLiteral("3"));

    // The registry finds the delivery customer disabled: its block is kept
    // although the release is refused.
    Registro reg;
    // From here the consultation of this registration number is answered by the fake registry,
    // which reports it as not enabled. The list from the refused attempts is still in the editor,
    // so the message carries the same number as before.
    reg.Responde(QStringLiteral("77888999000130"), 1);
    ui.ExpectConfirm(kLiberar, mrYes);
    fechaGate();
    ui.ExpectMessage(mtError, QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + numero +
                                  QStringLiteral(") possui Cliente(s) Bloqueado(s). \r3\r"));
    EXPECT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Aborted());
    // Exactly one block of type B was written, with its reason. The count and both texts are
    // compared as one value.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat(count(*), '/', min(tipo), '/', min(motivo)) FROM "
                                   "kaldo_fin.historico_bloqueio_cliente WHERE codigo_cliente = 3")),
              QStringLiteral("1/B/NEGATIVADO - INATIVO NA SEFAZ"));
    // The block stays while the status column of the order is rolled back, so the two are written
    // under different transactions.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COALESCE(situacao_sefaz_remessa, '-') FROM kaldo_ven.pedido "
                                   "WHERE sequencial_pedido = 23008")),
              QStringLiteral("-"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The login can succeed only with a role whose password is known, so the screen is run on a
// connection of that role instead of the fixture's own.
TEST_F(Romaneio, ReleaseWithTheUsersOwnPasswordWhenCustomersWereNotConsulted) {
    // The screen works as a role that logs in with a password.
    const std::string conninfo = kaldo::test::DatabaseConninfoAs(Papel().toStdString(), Senha().toStdString());
    PGconn* proprio = PQconnectdb(conninfo.c_str());
    ASSERT_EQ(PQstatus(proprio), CONNECTION_OK) << PQerrorMessage(proprio);
    // libpq takes the password from this variable when a connection is opened without one.
    qputenv("PGPASSWORD", Senha().toUtf8());   // the library's second connection as the same role
    // The handle is exchanged before the screen opens, so its queries run as the new role and the
    // session user is the one whose right is inserted below.
    db->SetHandle(proprio);
    Executa(QStringLiteral("INSERT INTO kaldo_rh.funcionario (username, libera_pedido_sem_sintegra) VALUES ('%1', 1)")
                .arg(Papel().toUpper()));
    AbreRomaneio();
    ASSERT_TRUE(Adiciona({23008}).Ok());
    const QString numero = f->Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
    ui.ExpectConfirm(kLiberar, mrYes);
    ui.ExpectModal<TF_ExpedicaoNovoConsultaClienteSefaz>([](TF_ExpedicaoNovoConsultaClienteSefaz& d) {
        SalvaImagem(d.Widget()->grab().toImage(), QStringLiteral("consulta_cliente_sefaz_liberacao.png"));
        d.Close();
    });
    ui.ExpectConfirm(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o "
                                    "Romaneio para Expedição?"),
                     mrYes);
    ui.ExpectModal<TF_ExpedicaoLogin>([&](TF_ExpedicaoLogin& d) {
        EXPECT_EQ(d.Usuario->Text(), Papel().toUpper());
        ui.robot.Type(d.Senha, Senha());
        ui.robot.Click(d.B_OK);
        // A correct password sets the flag that the release reads, and the typed password is wiped
        // from the field, since the dialog object can outlive the login.
        EXPECT_TRUE(d.Conectou);
        EXPECT_TRUE(d.Senha->Text().isEmpty());
    });
    EXPECT_TRUE(ui.robot.Click(f->btnGravaRomaneio).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Ligacao(23008).section(u'/', 0, 0), numero);
    // H stands in the column of the order's customer and N in that of the delivery customer. With
    // the release accepted the two are kept, unlike in the refused attempts of the test above.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat(situacao_sefaz_expedicao, '/', situacao_sefaz_remessa) FROM "
                                   "kaldo_ven.pedido WHERE sequencial_pedido = 23008")),
              QStringLiteral("H/N"));
    // The order of the clean-up matters. The form goes first with its queries, then the remaining
    // datasets are closed, then the fixture's connection is put back, and the role's connection is
    // closed last, when nothing uses it any more. Clearing f tells the fixture that the form no
    // longer exists.
    f->Free();
    f = nullptr;
    db->CloseDataSets();
    db->SetHandle(conn);
    PQfinish(proprio);
    qunsetenv("PGPASSWORD");
}

// ------------------------------------------------------ taxpayer-status dialogs

namespace {

// Runs one set of customers through either of the two status dialogs. They differ in the status
// column they write and in the spelling for natural persons; the rest of the table is expected to
// be the same for both.
template <class D>
void ConsultaTabelaDeRespostas(vcl::test::TestUi& ui, bool faturamento, const char* coluna) {
    // Creates six companies, 23010 to 23015, with registration numbers that differ in one digit,
    // and eight orders in list 23900. Order 23901 also names its customer as delivery customer,
    // which gives the table nine lines for eight orders. Customers 23002 and 23003 are the demo
    // rows for a blocked customer and a natural person.
    Executa(QStringLiteral(
        "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, tipo_pessoa, uf) "
        "SELECT 23010 + i, 'Cliente ' || i, 'Fantasia ' || i, '10.000.00' || i || '/0001-00', 'J', 'MT' "
        "FROM generate_series(0, 5) i;"
        "INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) "
        "VALUES (23900, 1, LOCALTIMESTAMP(0), 'A');"
        "INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_cliente_remessa, "
        "  sequencial_romaneio, sequencial_categoria_pedido, situacao) "
        "VALUES (23901, 1, 23010, 23010, 23900, 23001, 'A'), (23902, 1, 23011, NULL, 23900, 23001, 'A'),"
        "       (23903, 1, 23012, NULL, 23900, 23001, 'A'), (23904, 1, 23013, NULL, 23900, 23001, 'A'),"
        "       (23905, 1, 23014, NULL, 23900, 23001, 'A'), (23906, 1, 23015, NULL, 23900, 23001, 'A'),"
        "       (23907, 1, 23002, NULL, 23900, 23001, 'A'), (23908, 1, 23003, NULL, 23900, 23001, 'A')"));
    Registro reg;
    // Enabled, not enabled, another status, the server's exception twice, and
    // several registrations of which the second is enabled.
    auto cnpj = [](int i) { return QStringLiteral("1000000") + QString::number(i) + QStringLiteral("000100"); };
    reg.Responde(cnpj(0), 0);
    reg.Responde(cnpj(1), 1);
    reg.Responde(cnpj(2), kaldo::test::FakeRetConsCad(QStringLiteral("259"), QStringLiteral("nao cadastrado")));
    reg.Responde(cnpj(3), -1);
    reg.Responde(cnpj(4), -1);
    reg.Responde(cnpj(5),
                 kaldo::test::FakeRetConsCad(
                     QStringLiteral("112"), QStringLiteral("varias"),
                     {kaldo::test::FakeInfCad(cnpj(5), QStringLiteral("7"), QStringLiteral("MT"), QStringLiteral("0"),
                                              QStringLiteral("A")),
                      kaldo::test::FakeInfCad(cnpj(5), QStringLiteral("8"), QStringLiteral("MT"), QStringLiteral("1"),
                                              QStringLiteral("B"))}));
    // The two dialogs spell the word differently for a natural person, with and without the tilde,
    // and the comparison below is exact.
    const QString fisica = faturamento ? QStringLiteral(" HABILITADO      |     NAO    |")
                                       : QStringLiteral(" HABILITADO      |     NÃO    |");
    // The lines in the order of the dialog: the eight orders by number, followed by the delivery
    // customers. The colour follows the result, and a customer who is already blocked is red even
    // though nobody was consulted about him.
    const struct {
        int pedido, cliente;
        const char* nome;
        QString fim;
        TColor cor;
    } linhas[] = {
        {23901, 23010, "Fantasia 0", QStringLiteral(" HABILITADO      |     NÃO    |"), clGreen},
        {23902, 23011, "Fantasia 1", QStringLiteral(" BLOQUEADO       |     SIM    |"), clRed},
        {23903, 23012, "Fantasia 2", QStringLiteral(" NAO CONSULTADO  |     NÃO    |"), clBlack},
        {23904, 23013, "Fantasia 3", QStringLiteral(" NAO CONSULTADO  |     NÃO    |"), clBlack},
        {23905, 23014, "Fantasia 4", QStringLiteral(" NAO CONSULTADO  |     NÃO    |"), clBlack},
        {23906, 23015, "Fantasia 5", QStringLiteral(" HABILITADO      |     NÃO    |"), clGreen},
        {23907, 23002, "Bloqueado", QStringLiteral(" NAO CONSULTADO  |     SIM    |"), clRed},
        {23908, 23003, "Dona Maria", fisica, clGreen},
        {23901, 23010, "Fantasia 0", QStringLiteral(" HABILITADO      |     NÃO    |"), clGreen},   // as delivery customer
    };
    std::unique_ptr<D, TFormFree> d(CreateForm<D>(Application));
    EXPECT_NE(F_SEFAZ, nullptr);
    // The dialog is shown inside the call further down, so everything that has to be checked while
    // it is open is queued here first.
    ui.ExpectModal<D>([&](D& dlg) {
        // Three heading lines, nine results and one closing line make thirteen. Empty parts are
        // skipped, and the index of a part is used below as the line number in the control.
        const QStringList l = dlg.redtResultado->Lines()->Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(l.size(), 3 + 9 + 1);
        EXPECT_EQ(l[1], QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |"));
        for (int i = 0; i < 9; ++i) {
            const auto& e = linhas[i];
            // Numbers are right-aligned in eight places and the name is filled with blanks up to
            // 22, so "Fantasia 0" is followed by twelve blanks. The status part is fixed text
            // taken from the table.
            const QString inicio = QStringLiteral("|") + QString::asprintf("%8d", e.pedido) + QStringLiteral("|") +
                                   QString::asprintf("%8d", e.cliente) + QStringLiteral("-") +
                                   QString::fromUtf8(e.nome).leftJustified(22, u' ') + QStringLiteral("|");
            EXPECT_EQ(l[3 + i], inicio + e.fim) << i;
            EXPECT_EQ(dlg.redtResultado->LineAttributes(3 + i).Color(), e.cor) << i;
        }
        EXPECT_EQ(dlg.lblConsultandoRomaneio->Caption(), QStringLiteral("Consultando o Romaneio... 23900"));
        // The bar counts consulted lines and not orders, so the delivery customer moves it too.
        EXPECT_EQ(dlg.barraProgressoConsulta->Position(), 9);
        SalvaImagem(dlg.Widget()->grab().toImage(),
                    QStringLiteral("consulta_cliente_sefaz_%1.png").arg(faturamento ? QStringLiteral("faturamento")
                                                                                   : QStringLiteral("expedicao")));
        // Switching back to the dialog checks again and appends a table.
        dlg.OnActivate(&dlg);
        EXPECT_EQ(dlg.redtResultado->Lines()->Count(), 2 * 13);
        dlg.Close();
    });
    d->gerenciaConsultaClienteSefaz(23900);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_TRUE(d->bloqueado);
    // Customer 23011 is blocked by the answer and 23002 was blocked before. Each code appears
    // once, although the list was checked twice by now.
    EXPECT_EQ(d->sMsg, QStringLiteral("23011\r23002\r"));
    // Customers 23012, 23013 and 23014 had no usable answer. Customer 23002 shows as not consulted
    // as well but is not counted here, because he is already reported as blocked.
    EXPECT_EQ(d->qtdeNaoConsultado, 3);
    // Six sent the first time (blocked and natural persons never asked, the
    // delivery customer's answer from the day's cache), two the second: the
    // customer found disabled is blocked by then and only the server's
    // exceptions were not kept.
    EXPECT_EQ(reg.Chamadas(), 8);
    // One text for the whole list, each order with its own status and that of its delivery
    // customer, "-" where nothing was written. The blocked customer's order 23907 has neither,
    // while the natural person's gets H without a consultation.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat(sequencial_pedido, ':', COALESCE(%1, '-'), ':', "
                                   "COALESCE(situacao_sefaz_remessa, '-')), ' ' ORDER BY sequencial_pedido) "
                                   "FROM kaldo_ven.pedido WHERE sequencial_romaneio = 23900")
                        .arg(QString::fromLatin1(coluna))),
              QStringLiteral("23901:H:H 23902:B:- 23903:N:- 23904:N:- 23905:N:- 23906:H:- 23907:-:- 23908:H:-"));
    // Each answer an occurrence with the server's text; one block.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat(count(*) FILTER (WHERE arquivo LIKE '%<retConsCad%'), '/', "
                                   "count(*) FILTER (WHERE arquivo LIKE 'EXCEPTION%')) FROM kaldo_fin.ocorrencia_cliente "
                                   "WHERE tipo_consulta = 'Z' AND codigo_cliente BETWEEN 23010 AND 23015")),
              QStringLiteral("9/4"));
    // The file name is the registration number as stored, punctuation included, followed by the
    // server's date. min() picks one of the two occurrences that the two checks left.
    EXPECT_EQ(Valor(QStringLiteral("SELECT min(nome_arquivo) FROM kaldo_fin.ocorrencia_cliente WHERE codigo_cliente = "
                                   "23012")),
              QStringLiteral("10.000.002/0001-00") + Valor(QStringLiteral("SELECT to_char(LOCALTIMESTAMP(0), 'DDMMYYYY')")) +
                  QStringLiteral(".xml"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fin.ocorrencia_cliente WHERE historico LIKE 'Não foi "
                                   "possível%'")),
              QStringLiteral("0"));
    // The second check found the customer blocked already and must not add another entry to his
    // history.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fin.historico_bloqueio_cliente WHERE codigo_cliente = "
                                   "23011")),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_fin.ocorrencia_cliente WHERE codigo_cliente IN (23002, "
                                   "23003)")),
              QStringLiteral("0"));
    d.reset();
    // Destroying the status dialog also releases the registry module that came with it, and its
    // global pointer is null again.
    EXPECT_EQ(F_SEFAZ, nullptr);
    // The orders refer to the customers and are deleted first.
    Executa(QStringLiteral("DELETE FROM kaldo_ven.pedido WHERE sequencial_romaneio = 23900;"
                           "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 23010 AND 23015"));
}

} // namespace

TEST_F(Romaneio, ExpeditionStatusDialogAnswersTable) {
    ConsultaTabelaDeRespostas<TF_ExpedicaoNovoConsultaClienteSefaz>(ui, false, "situacao_sefaz_expedicao");
}

TEST_F(Romaneio, InvoicingStatusDialogAnswersTable) {
    ConsultaTabelaDeRespostas<TF_FaturamentoConsultaClienteSefaz>(ui, true, "situacao_sefaz_faturamento");
}

TEST_F(Romaneio, StatusDialogIsNotShownWhenNoCategoryAsksAndSaysWhenNothingToCheck) {
    std::unique_ptr<TF_ExpedicaoNovoConsultaClienteSefaz, TFormFree> d(
        CreateForm<TF_ExpedicaoNovoConsultaClienteSefaz>(Application));
    // Both results are set to wrong values on purpose. A call that returned early without
    // resetting them would let a release be refused because of an earlier list.
    d->bloqueado = true;
    d->qtdeNaoConsultado = 5;
    d->gerenciaConsultaClienteSefaz(23001);   // categories of the main path ask nothing
    EXPECT_FALSE(d->bloqueado);
    EXPECT_EQ(d->qtdeNaoConsultado, 0);
    // An empty transcript shows that no dialog of any kind appeared, not just that the status
    // dialog was skipped.
    EXPECT_TRUE(ui.Transcript().empty());
    // Asked, but its only order's customers are on another loading place.
    Executa(QStringLiteral("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, local_expedicao) "
                           "VALUES (23901, 1, 'M');"
                           "UPDATE kaldo_ven.pedido SET sequencial_romaneio = 23901, local_expedicao = 'A' "
                           "WHERE sequencial_pedido = 23007"));
    ui.ExpectModal<TF_ExpedicaoNovoConsultaClienteSefaz>([](TF_ExpedicaoNovoConsultaClienteSefaz& dlg) {
        // The list is for place M and its order for place A, so the order is passed over. The
        // dialog does open this time, because the order's category asks for the check, and it says
        // that there was nothing to do.
        EXPECT_EQ(dlg.redtResultado->Lines()->Text().trimmed(), QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
        dlg.Close();
    });
    d->gerenciaConsultaClienteSefaz(23901);
    // Nothing to check is not a block, even though the customer of order 23007 is the blocked one
    // from the release test.
    EXPECT_FALSE(d->bloqueado);
    EXPECT_TRUE(ui.Done());
}

// ------------------------------------------------------- load-list save rules

TEST_F(Romaneio, SaveRulesOfTheLoadListList) {
    Abre();
    PesquisaTudo();
    TQuery* r = f->Q_Romaneio;
    ASSERT_TRUE(r->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 1002));
    // Changes one field of the current list and posts it. After a refusal the record is still in
    // edit with the rejected value, so the caller has to cancel before going on.
    auto grava = [&](const char* campo, const Variant& valor) {
        r->Edit();
        r->FieldByName(QString::fromLatin1(campo))->SetValue(valor);
        return ui.robot.Run(f, [&] { r->Post(); });
    };
    // Ticking the document selection runs no rule, even while freight is saved.
    f->GravandoFreteRomaneio = true;
    EXPECT_TRUE(grava("SELECAO_EDOC", 1).Ok());
    // A list saved as part of a freight change needs a reason of more than 15 characters. "frete
    // menor" has 11, or 15 with the blanks around it, so it is refused either way; "Tabela nova do
    // contrato" has 23 and passes.
    ui.ExpectMessage(mtWarning, QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"));
    EXPECT_TRUE(grava("JUSTIFICATIVA_ALTERACAO_FRETE", QStringLiteral("  frete menor  ")).Aborted());
    EXPECT_EQ(r->State(), dsEdit);
    r->Cancel();
    EXPECT_TRUE(grava("JUSTIFICATIVA_ALTERACAO_FRETE", QStringLiteral("Tabela nova do contrato")).Ok());
    // The flag is switched off before the next cases, which would otherwise be measured against
    // the justification rule too.
    f->GravandoFreteRomaneio = false;
    // Each row sets one code that must stop the save. Carrier 23003, employee 23004 and vehicle
    // 23004 exist but are inactive, while vehicle 99999 does not exist, which has a message of its
    // own.
    const struct {
        const char* campo;
        Variant valor;
        const char* mensagem;
    } casos[] = {
        {"SEQUENCIAL_TRANSPORTADORA", 23003.0,
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_MOTORISTA", 23004.0,
         "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_ENTREGADOR", 23004.0,
         "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_ENTREGADOR2", 23004.0,
         "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_VEICULO", 99999.0, "Atenção! Veículo não localizado. Verifique!"},
        {"CODIGO_VEICULO", 23004.0, "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"},
    };
    // The people are checked when the list shows their names too.
    const std::map<QString, QString> nomes{{QStringLiteral("CODIGO_ENTREGADOR"), QStringLiteral("ENTREGADOR_NOME")},
                                           {QStringLiteral("CODIGO_ENTREGADOR2"), QStringLiteral("ENTREGADOR_NOME2")}};
    for (const auto& c : casos) {
        ui.ExpectMessage(mtWarning, QString::fromUtf8(c.mensagem));
        const auto nome = nomes.find(QString::fromLatin1(c.campo));
        if (nome != nomes.end()) {
            // The record is put in edit here to enter the name. The Edit() inside grava does
            // nothing on a record already in edit, so the name and the code are posted together.
            r->Edit();
            r->FieldByName(nome->second)->SetAsString(QStringLiteral("Entregador inativo"));
        }
        EXPECT_TRUE(grava(c.campo, c.valor).Aborted()) << c.mensagem;
        // Throws the refused value away, so the next case changes just its own field on the stored
        // record.
        r->Cancel();
    }
    // Without transport (modality 9) the people are not checked; the vehicle still is.
    r->Edit();
    r->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->SetAsFloat(9);
    r->FieldByName(QStringLiteral("CODIGO_MOTORISTA"))->SetAsFloat(23004);
    // The inactive driver 23004, refused a moment ago, is accepted once the modality is 9. The
    // save goes through, so the record keeps that modality for the vehicle check that follows.
    EXPECT_TRUE(ui.robot.Run(f, [&] { r->Post(); }).Ok());
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
    EXPECT_TRUE(grava("CODIGO_VEICULO", 23004.0).Aborted());
    r->Cancel();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// ------------------------------------------------------------ transport look-ups

TEST_F(Romaneio, TransportLookUpsCompleteTheHeader) {
    AbreRomaneio();
    ASSERT_TRUE(Adiciona({23002}).Ok());
    ASSERT_TRUE(ui.robot.SelectTab(f->tbsTransporte).Ok());
    TMemTable* h = f->Q_RomaneioTMP;
    auto valor = [&](const char* campo) { return h->FieldByName(QString::fromLatin1(campo))->AsString(); };
    // Types into a field and then leaves it by moving to DBEdit1. The look-ups run on leaving, so
    // the returned outcome is that of the exit and not of the typing.
    auto sai = [&](TDBEdit* e, const QString& texto) {
        EXPECT_TRUE(ui.robot.TypeOver(e, texto).Ok());
        return ui.robot.Focus(f->DBEdit1);
    };
    // Full crew, plate and state of the vehicle; the focus goes to the driver.
    ASSERT_TRUE(ui.robot.TypeOver(f->DBEdit7, QStringLiteral("23001")).Ok());
    // A vehicle that passed sends the focus to the driver, not where the user went.
    EXPECT_FALSE(ui.robot.Focus(f->DBE_Entregador2).Failed());
    // The driver's field gets the focus although the robot asked for another one. This is why the
    // step above checks that nothing failed and does not ask for Ok().
    EXPECT_EQ(f->ActiveControl(), f->DBEdit8);
    EXPECT_EQ(valor("CODIGO_MOTORISTA"), QStringLiteral("10"));
    EXPECT_EQ(valor("MOTORISTA_NOME"), QStringLiteral("João Batista da Silva"));
    EXPECT_EQ(valor("CODIGO_ENTREGADOR"), QStringLiteral("23001"));
    EXPECT_EQ(valor("ENTREGADOR_NOME"), QStringLiteral("Pedro Henrique Alves"));
    EXPECT_EQ(valor("PLACA_VEICULO"), QStringLiteral("QBA-1D23"));
    EXPECT_EQ(valor("UF_PLACA"), QStringLiteral("MT"));
    EXPECT_EQ(valor("VEICULO_DESCRICAO"), QStringLiteral("Scania R440 baú frigorífico"));
    EXPECT_EQ(h->FieldByName(QStringLiteral("CAPACIDADE_CARGA"))->AsFloat(), 28000);
    EXPECT_EQ(f->DBText6->Caption(), QStringLiteral("João Batista da Silva"));
    // Driver only: the typed plate stays, the deliverer is cleared.
    for (const char* c : {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME"})
        h->FieldByName(QString::fromLatin1(c))->Clear();
    // A typed plate has priority over the vehicle's own. The crew fields were cleared first, so
    // what they hold afterwards can only come from the look-up of vehicle 23002.
    h->FieldByName(QStringLiteral("PLACA_VEICULO"))->SetAsString(QStringLiteral("ABC1234"));
    EXPECT_FALSE(sai(f->DBEdit7, QStringLiteral("23002")).Failed());
    EXPECT_EQ(valor("CODIGO_MOTORISTA"), QStringLiteral("23002"));
    EXPECT_EQ(valor("CODIGO_ENTREGADOR"), QString());
    EXPECT_EQ(valor("PLACA_VEICULO"), QStringLiteral("ABC1234"));
    // No crew: codes cleared, the vehicle's plate when none was typed.
    for (const char* c : {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "PLACA_VEICULO"}) h->FieldByName(QString::fromLatin1(c))->Clear();
    // The plate is empty this time and is therefore taken from the vehicle, together with its
    // state.
    EXPECT_FALSE(sai(f->DBEdit7, QStringLiteral("23003")).Failed());
    EXPECT_EQ(valor("CODIGO_MOTORISTA"), QString());
    EXPECT_EQ(valor("PLACA_VEICULO"), QStringLiteral("MNO-7P89"));
    EXPECT_EQ(valor("UF_PLACA"), QStringLiteral("MS"));
    // A refused vehicle keeps the focus and is checked again on the next exit.
    for (int vez = 0; vez < 2; ++vez) {
        // The same code is typed twice on purpose: a check that ran only when the value differs
        // from the last one would let the second exit pass.
        ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Veículo não localizado. Verifique!"));
        EXPECT_TRUE(sai(f->DBEdit7, QStringLiteral("99999")).Aborted()) << vez;
        EXPECT_EQ(f->ActiveControl(), f->DBEdit7);
    }
    ui.ExpectMessage(mtWarning, QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
    EXPECT_TRUE(sai(f->DBEdit7, QStringLiteral("23004")).Aborted());
    // A valid vehicle releases the field again, which the rest of the test needs in order to leave
    // it.
    EXPECT_FALSE(sai(f->DBEdit7, QStringLiteral("23003")).Failed());

    // Carriers: an inactive one aborts with its name shown, an unknown code clears.
    ui.ExpectMessage(mtError, QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                                             "Cadastro de Entidades! "));
    EXPECT_TRUE(sai(f->DBEdit2, QStringLiteral("23003")).Aborted());
    EXPECT_EQ(f->ActiveControl(), f->DBEdit2);
    // The name is filled in before the refusal, so that the user can see which carrier the message
    // speaks of.
    EXPECT_EQ(valor("RAZAO_SOCIAL"), QStringLiteral("Transportes Pantaneira Ltda"));
    // A value is planted in this field to show that an unknown carrier code clears the data tied
    // to the previous carrier, and not just its name.
    h->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->SetAsFloat(5);
    // An unknown carrier is no error here: the exit succeeds and the name is left blank. An
    // inactive one, in contrast, holds the user in the field.
    ASSERT_TRUE(sai(f->DBEdit2, QStringLiteral("88888")).Ok());
    EXPECT_EQ(valor("RAZAO_SOCIAL"), QString());
    EXPECT_TRUE(h->FieldByName(QStringLiteral("ID_CTE_PEDIDO"))->IsNull());
    ASSERT_TRUE(sai(f->DBEdit2, QStringLiteral("23002")).Ok());
    EXPECT_EQ(f->DBText5->Caption(), QStringLiteral("Transportes Chapada Frios Ltda"));
    // Employees: an inactive one aborts, an unknown code has no name.
    ui.ExpectMessage(mtError, QStringLiteral("Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o "
                                             "Cadastro de Entidades! "));
    EXPECT_TRUE(sai(f->DBE_Entregador2, QStringLiteral("23004")).Aborted());
    // Employees follow the same pattern as carriers: inactive stops the exit, unknown passes
    // without a name.
    ASSERT_TRUE(sai(f->DBE_Entregador2, QStringLiteral("777")).Ok());
    EXPECT_EQ(valor("ENTREGADOR_NOME2"), QString());
    // A look-up given up leaves the field as it was.
    ui.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) { ui.robot.Click(d.B_Cancela); });
    ASSERT_TRUE(ui.robot.PressKey(f->DBEdit2, VK_F3).Ok());
    EXPECT_EQ(valor("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("23002"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    SalvaImagem(f->Widget()->grab().toImage(), QStringLiteral("faturamento_romaneio_transporte_preenchido.png"));
}

// ------------------------------------------------------------ shared checks

TEST_F(Romaneio, PlateMaskCarrierOfACompanyAndRightsOfOneUser) {
    // In these masks l accepts a letter, 9 a digit and a either of them, so old and new plate
    // formats fit the same mask. The listed states put a blank after the letters; an unknown or
    // empty state falls back to the form without it.
    EXPECT_EQ(MascaraPlaca(QStringLiteral("MT")), QStringLiteral("lll 9a99"));
    EXPECT_EQ(MascaraPlaca(QStringLiteral("TO")), QStringLiteral("lll 9a99"));
    EXPECT_EQ(MascaraPlaca(QStringLiteral("XX")), QStringLiteral("lll9a99"));
    EXPECT_EQ(MascaraPlaca(QString()), QStringLiteral("lll9a99"));
    // Starts at -1 so that a call that left the output untouched would be seen.
    double gera = -1;
    // The return value and the output say different things. The company's own carrier returns
    // false and still sets 1, a third party returns true with 1, and an unknown carrier returns
    // false and resets the output to 0, so that no earlier value is left in it.
    EXPECT_FALSE(TransportadoraTerceira(23001, gera));   // the company's own CNPJ, other punctuation
    EXPECT_EQ(gera, 1);
    EXPECT_TRUE(TransportadoraTerceira(23002, gera));
    EXPECT_EQ(gera, 1);
    EXPECT_FALSE(TransportadoraTerceira(99999, gera));
    EXPECT_EQ(gera, 0);
    EXPECT_TRUE(ValidaModalidadeFreteRomaneio(99999));   // no orders

    // Outside Brazil the plate is free; in Brazil it takes the state's mask.
    Executa(QStringLiteral("UPDATE kaldo_fis.empresa SET codigo_pais = 1058 WHERE codigo_empresa = 2"));
    // The country is put back through the restore list, so the company is as before for the other
    // tests even if a check below stops this one.
    restaura_.push_back(QStringLiteral("UPDATE kaldo_fis.empresa SET codigo_pais = 55 WHERE codigo_empresa = 2"));
    AbreRomaneio();
    f->AplicaMascaraPlaca();
    // The new list has no order and no plate state yet, so the mask without the blank applies.
    EXPECT_EQ(f->DBEdit1->EditMask(), QStringLiteral("lll9a99"));
    // A stored load list brings its plate state into the order buffer: its mask.
    restaura_.push_back(QStringLiteral("UPDATE kaldo_ven.romaneio SET uf_placa = ") +
                        Valor(QStringLiteral("SELECT COALESCE(quote_literal(uf_placa), 'NULL') FROM kaldo_ven.romaneio "
                                             "WHERE sequencial_romaneio = 23001")) +
                        QStringLiteral(" WHERE sequencial_romaneio = 23001"));
    // The statement that restores the old state was built just above from the stored value, quoted
    // or NULL, and had to be read before this update replaces it.
    Executa(QStringLiteral("UPDATE kaldo_ven.romaneio SET uf_placa = 'MT' WHERE sequencial_romaneio = 23001"));
    // The open query still holds the old state. It is closed and opened again so that selecting
    // the list brings the new one into the buffer.
    f->Q_RomaneiosNaoFaturados->Close();
    f->Q_RomaneiosNaoFaturados->Open();
    ASSERT_TRUE(f->Q_RomaneiosNaoFaturados->Locate(QStringLiteral("NUMERO"), QStringLiteral("23001")));
    const int linha = f->Q_RomaneiosNaoFaturados->CurrentRow();
    ASSERT_TRUE(ui.robot.Run(f->ComboRomaneio, [&] { f->ComboRomaneio->UserSelect(linha); }).Ok());
    ASSERT_FALSE(f->Q_Pedido_RomaneioTMP->IsEmpty());
    EXPECT_EQ(f->Q_Pedido_RomaneioTMP->FieldByName(QStringLiteral("UF_PLACA"))->AsString(), QStringLiteral("MT"));
    f->AplicaMascaraPlaca();
    EXPECT_EQ(f->DBEdit1->EditMask(), QStringLiteral("lll 9a99"));
    // For a company outside Brazil there is no mask at all, whatever state the list just loaded
    // had.
    EscolheEmpresa(2);
    f->AplicaMascaraPlaca();
    EXPECT_EQ(f->DBEdit1->EditMask(), QString());
    EXPECT_TRUE(f->TransportadoraTerceira(2));
    EXPECT_EQ(f->transp_conhecimento_tr, 0);

    // A "_" in a user name is a letter, not a wildcard.
    Executa(QStringLiteral("INSERT INTO kaldo_rh.funcionario (username, alterar_pedidos) VALUES ('KTXA', 1)"));
    TQuery* q = f->Q_VerificaPermissao;
    q->Close();
    // Under a LIKE comparison "KT_A" would also match "KTXA", the one employee present at this
    // point, and his right would go to someone else. The empty result proves an exact comparison.
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(QStringLiteral("KT_A"));
    q->Open();
    EXPECT_TRUE(q->IsEmpty());
    Executa(QStringLiteral("INSERT INTO kaldo_rh.funcionario (username, alterar_pedidos) VALUES ('KT_A', 0)"));
    q->Close();
    // The parameter keeps its value while the query is closed, so opening it again runs the same
    // search against the new row.
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    // The value 0 is the one of KT_A himself; KTXA was inserted with 1, so reading the wrong row
    // would show here.
    EXPECT_EQ(q->FieldByName(QStringLiteral("ALTERAR_PEDIDOS"))->AsInteger(), 0);
    Executa(QStringLiteral("DELETE FROM kaldo_rh.funcionario WHERE username IN ('KTXA', 'KT_A')"));

    // The slaughter transfer closes its load list; freight charged to the customer.
    Executa(QStringLiteral("INSERT INTO kaldo_pcp.ordem_transferencia (id_ordem_transferencia, transf_romaneio) "
                           "VALUES (23001, 23001);"
                           "UPDATE kaldo_ven.pedido SET cobrar_frete_venda = 1 WHERE sequencial_pedido = 23021"));
    restaura_.push_back(QStringLiteral("DELETE FROM kaldo_pcp.ordem_transferencia WHERE id_ordem_transferencia = 23001"));
    ui.ExpectMessage(mtInformation, QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do "
                                                   "processo Ordem de Transferência Abate"));
    // Returns true and tells the user why the list is closed. For list 1002, which has no
    // transfer, it returns false and stays silent, as no second message is queued.
    EXPECT_TRUE(f->RomaneioOrdemTransferenciaAbate(23001));
    EXPECT_FALSE(f->RomaneioOrdemTransferenciaAbate(1002));
    // The update above marks one order of the list, 23021, and that is enough for the whole list
    // to count as charged to the customer.
    EXPECT_TRUE(f->cobrarFreteCliente(23001));
    EXPECT_FALSE(f->cobrarFreteCliente(1002));
    EXPECT_TRUE(ui.Done());
}
