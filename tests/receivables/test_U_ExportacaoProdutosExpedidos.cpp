// The shipped-box transfer on the stand-in database with the master's shadow
// schemas: the label-move records of a chain of moves, products without a
// target item, the moves across the two databases with their copy rules, a
// failure rolling the click back, the NF-e cancellation's path through the
// seam with its undo, and the refusals.
#include "receivables/returns/U_ExportacaoProdutosExpedidos.h"

#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal2.h"

#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QImage>
#include <QWidget>

#include <libpq-fe.h>

using namespace vcl;
using namespace kaldo;
using Tela = kaldo::devolucao::TF_ExportacaoProdutosExpedidos;

namespace {

// The source's literals are UTF-8, so texts with accents, such as "Confirmação", must be decoded
// as UTF-8 to equal the screen's captions and messages.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Runs the SQL on a fresh connection, so it sees just what the screen's session has committed;
// comparing against it proves a commit, not merely a change inside an open transaction. Returns
// the first column of the first row as text. A failure, an empty result or a command without rows,
// such as DELETE, gives "<error>", and a null cell gives an empty string.
std::string OutraSessao(const QString& sql) {
    PGconn* c = kaldo::test::Connect();
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    // The value is copied into a std::string here because PQclear frees the memory PQgetvalue
    // points into.
    const std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "<error>";
    PQclear(r);
    PQfinish(c);
    return v;
}

// Removes whatever the tests leave, found by their reserved key ranges and the box prefix T73-.
// The order matters: the trigger goes before the function it depends on, and boxes, items and
// orders go before the rows they refer to. A new test row must use a key inside these ranges, or
// it outlives the run.
const char* const kLimpa[] = {
    "DROP TRIGGER IF EXISTS falha_teste ON master_kaldo_ven.item_pedido_lote",
    "DROP FUNCTION IF EXISTS master_kaldo_ven.falha_teste()",
    "DELETE FROM kaldo_ven.controle_etiqueta WHERE numero_caixa LIKE 'T73-%'",
    "DELETE FROM kaldo_ven.consistencia_item_recepcao WHERE numero_caixa LIKE 'T73-%'",
    "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido BETWEEN 7300 AND 7399",
    "DELETE FROM kaldo_ven.item_pedido_lote WHERE numero_caixa LIKE 'T73-%'",
    "DELETE FROM master_kaldo_ven.item_pedido_lote WHERE numero_caixa LIKE 'T73-%'",
    "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido BETWEEN 730000 AND 730999",
    "DELETE FROM master_kaldo_ven.item_pedido WHERE sequencial_item_pedido BETWEEN 730000 AND 730999",
    "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 73000 AND 73099",
    "DELETE FROM master_kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 73000 AND 73099",
    "DELETE FROM kaldo_ven.grupo_produto WHERE sequencial_produto BETWEEN 7300 AND 7399",
    "DELETE FROM kaldo_ven.composicao WHERE sequencial_produto BETWEEN 7300 AND 7399",
    "DELETE FROM master_kaldo_ven.composicao WHERE sequencial_produto BETWEEN 7300 AND 7399",
    "DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 7300 AND 7399",
    "DELETE FROM master_kaldo_ven.produto WHERE sequencial_produto BETWEEN 7300 AND 7399",
    "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 7300 AND 7399",
    "DELETE FROM master_kaldo_fin.cliente WHERE codigo_cliente BETWEEN 7300 AND 7399",
};

// Each test starts from the same committed rows and an unopened screen in `form`. The helpers
// queue the expected dialogs and read the result back, mostly through OutraSessao.
class TransferenciaTest : public kaldo::test::ScreenTest<Tela> {
protected:
    // Cleans first, so rows left by an interrupted run can't collide with the keys inserted here.
    void InsertRows() override {
        for (const char* s : kLimpa) Run(Q(s));
        // Order 73001 holds six boxes: T73-1, T73-2 and T73-5 of product 7301 on item 730011, and
        // T73-3, T73-4 and T73-6 of product 7302 on item 730012. The two products alternate on
        // purpose, and T73-1 has its optional columns filled so that the copy rules can be told
        // apart. Changing these rows changes the counts, weights and messages expected below.
        for (const char* s : {
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7301, 'Frigorífico Origem'),"
                 " (7302, 'Mercado Destino')",
                 "INSERT INTO master_kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7303, 'Atacado Matriz')",
                 // 7304 is made of 7301; 7305 of 7304 (two levels).
                 "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao) VALUES"
                 " (7301, '7301', 'Coxa', 0), (7302, '7302', 'Asa', 0), (7304, '7304', 'Kit Coxa', 1), (7305, '7305', 'Caixa Kit', 0),"
                 " (7306, '7306', 'Peito', 0)",
                 "INSERT INTO master_kaldo_ven.produto SELECT * FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 7300 AND 7399",
                 "INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES"
                 " (7304, 7301, 1), (7305, 7304, 1)",
                 "INSERT INTO kaldo_ven.grupo_produto (sequencial_produto, produto_substituido) VALUES (7306, 7399)",
                 // A: the origin; B, C: local destinations; E: composed; G: similar; M: only on the master.
                 "INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, situacao) VALUES"
                 " (73001, 1, 7301, 'A'), (73002, 2, 7302, 'A'), (73003, 3, 7302, 'A'), (73005, 5, 7301, 'A'),"
                 " (73006, 6, 7301, 'A'), (73007, 7, 7302, 'F')",
                 "INSERT INTO master_kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, situacao) VALUES"
                 " (73004, 4, 7303, 'A')",
                 "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES"
                 " (730011, 73001, 7301), (730012, 73001, 7302), (730021, 73002, 7301), (730022, 73002, 7301),"
                 " (730031, 73003, 7305), (730051, 73005, 7304), (730061, 73006, 7306)",
                 "INSERT INTO master_kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES"
                 " (730041, 73004, 7301), (730042, 73004, 7302)",
                 "INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,"
                 " numero_caixa, peso, quantidade, id_lote, data_producao, data_movimentacao, peso_embalagem, distribuido,"
                 " id_lote_validade, id_item_prateleira, codigo_almoxarifado, sequencial_conta_corrente, data_devolucao,"
                 " id_item_recepcao_produto, id_item_saida_produto, conta_corrente_cancelada, liberado, usuario_criacao) VALUES"
                 " (7300101, 730011, 7301, 'T73-1', 10.5, 1, 'L1', '2026-12-01', '2026-12-02', 0.5, 0, 71, 72, 3, 74, '2026-12-03', 75, 76, 1, 0, 'X'),"
                 " (7300102, 730011, 7301, 'T73-2', 11, 1, 'L1', '2026-12-01', NULL, 0.5, 0, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, 0, 'X'),"
                 " (7300103, 730012, 7302, 'T73-3', 5, 1, 'L2', '2026-12-01', NULL, 0.2, 0, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, 0, 'X'),"
                 " (7300104, 730012, 7302, 'T73-4', 5, 1, 'L2', '2026-12-01', NULL, 0.2, 0, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, 0, 'X'),"
                 " (7300105, 730011, 7301, 'T73-5', 12, 1, 'L1', '2026-12-01', NULL, 0.5, 0, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, 0, 'X'),"
                 " (7300106, 730012, 7302, 'T73-6', 5, 1, 'L2', '2026-12-01', NULL, 0.2, 0, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, 0, 'X'),"
                 " (7300151, 730051, 7304, 'T73-51', 9, 1, 'L5', '2026-12-01', NULL, 0, 0, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, 0, 'X'),"
                 " (7300161, 730061, 7306, 'T73-61', 9, 1, 'L6', '2026-12-01', NULL, 0, 0, NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, 0, 'X')",
             })
            Run(Q(s));
    }
    // The cleanup comes after the base class has finished and uses connections of its own, so it
    // needs neither the form nor the fixture's session. The returned text is ignored, as these
    // statements yield "<error>" even when they succeed.
    void TearDown() override {
        kaldo::test::ScreenTest<Tela>::TearDown();
        for (const char* s : kLimpa) OutraSessao(Q(s));
    }

    // The two orders typed and left, all products on both sides.
    void Abre(double origem, double destino) {
        // Abre may be called again on a screen already open, as the consistency test does in its
        // loop, so Show is skipped the second time.
        if (!form->Visible()) form->Show();
        // The exit handlers are called by hand because setting the text does not move the focus.
        // The origin goes first, since the destination's handler compares itself with it.
        form->nedtPedOrigem->SetText(QString::number(origem, 'f', 0));
        form->nedtPedOrigemExit(nullptr);
        form->nedtPedDestino->SetText(QString::number(destino, 'f', 0));
        form->nedtPedDestinoExit(nullptr);
        // A zero in an item field selects all products of that order; the handler refuses it for
        // an origin with composed or similar products, so Abre suits orders without them.
        form->Edt_ItemOrigem->SetText(Q("0"));
        form->Edt_ItemOrigemExit(nullptr);
        form->Edt_ItemDestino->SetText(Q("0"));
        form->Edt_ItemDestinoExit(nullptr);
    }
    // Moves the grid's dataset to the box and marks that row, as a CTRL click would. A failed
    // ASSERT leaves just this helper: the row stays unmarked and the test runs on with the failure
    // recorded.
    void Marca(TDBGrid* g, const char* caixa) {
        TDataSet* d = g->DataSource()->DataSet();
        ASSERT_TRUE(d->Locate(Q("NUMERO_CAIXA"), Variant(Q(caixa))));
        g->SelectedRows()->SetCurrentRowSelected(true);
    }
    // Queues the answer to the question asked by the ">>" and "<<" buttons. It must be called
    // before the click, because the dialog opens while the click is being handled.
    void ConfirmaTodas() {
        ui.ExpectMessageBox(Q("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"),
                            Q(".:: Confirmação ::."), IDYES);
    }
    // The same for the ">" and "<" buttons, whose question speaks of the selected boxes. The two
    // texts differ, so the wrong helper does not match the dialog.
    void ConfirmaSelecionadas() {
        ui.ExpectMessageBox(
            Q("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?"),
            Q(".:: Confirmação ::."), IDYES);
    }
    // Replication mode, local and master, of this session.
    QString Modos() {
        // Asked through the application's database rather than OutraSessao, whose new connection
        // would report its own mode. "0/0" means that both sides are off again.
        TQuery q;
        q.SetDatabaseName(Q("Data_Base"));
        q.SQL().SetText(Q("SELECT kaldo_pkg_rpl.replication_mode() || '/' || master_kaldo_pkg_rpl.replication_mode()"));
        q.Open();
        return q.Fields()[0]->AsString();
    }
    // Tells where a box is: "730021" for a local item, "master 730041" for one on the master. The
    // local table wins if both hold the box. A box found nowhere gives an empty string, since
    // joining text to null yields null, and a box number doubled within one table gives "<error>".
    std::string Item(const char* caixa) {
        return OutraSessao(Q("SELECT COALESCE((SELECT sequencial_item_pedido::text FROM kaldo_ven.item_pedido_lote WHERE numero_caixa = '") +
                           Q(caixa) + Q("'), 'master ' || (SELECT sequencial_item_pedido::text FROM master_kaldo_ven.item_pedido_lote"
                                        " WHERE numero_caixa = '") + Q(caixa) + Q("'))"));
    }
    // Lists the label-move records as "box:origin>destination", by box and then by record key, so
    // a chain reads in the order it was made. No records give "-". The local table holds them even
    // for moves to the master.
    std::string Registros() {
        return OutraSessao(Q("SELECT COALESCE(string_agg(numero_caixa || ':' || sequencial_pedido_origem || '>' || sequencial_pedido_destino,"
                             " ' ' ORDER BY numero_caixa, id_controle_etiqueta), '-') FROM kaldo_ven.controle_etiqueta"
                             " WHERE numero_caixa LIKE 'T73-%'"));
    }
};

// Follows boxes through A to B, B back to A, then A to B to C. A move that reverses an earlier one
// erases its record, while a move onward adds a second one.
TEST_F(TransferenciaTest, ThereAndBackLeavesNoRecordAndOnwardKeepsBoth) {
    Abre(73001, 73002);
    EXPECT_EQ(form->link_PedidoOrigem, Q("LOCAL"));
    EXPECT_EQ(form->lblClienteDestino->Caption(), Q("Mercado Destino"));
    // All six boxes of the origin are loaded, including those of product 7302, which B cannot
    // take.
    EXPECT_EQ(form->Q_Origem->RecordCount(), 6);
    ConfirmaTodas();
    // The product without an item on B is listed once per run of its boxes
    // (T73-3, T73-4 | T73-5 moves | T73-6), and the boxes that moved are
    // recorded all the same.
    ui.ExpectMessage(mtInformation, Q("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
                                      "transferidos.\r00007302 - Asa\r00007302 - Asa"));
    EXPECT_TRUE(form->btnOrigemDestinoTodos->Enabled());
    EXPECT_TRUE(ui.robot.Click(form->btnOrigemDestinoTodos).Ok());
    // Within one database the box keeps its key; the first target item by key.
    EXPECT_EQ(OutraSessao(Q("SELECT string_agg(id_item_pedido_lote || '@' || sequencial_item_pedido, ' ' ORDER BY id_item_pedido_lote)"
                            " FROM kaldo_ven.item_pedido_lote WHERE numero_caixa IN ('T73-1', 'T73-2', 'T73-5')")),
              "7300101@730021 7300102@730021 7300105@730021");
    // A box whose product has no item on the target stays on its own item, without stopping the
    // others.
    EXPECT_EQ(Item("T73-3"), "730012");
    EXPECT_EQ(Registros(), "T73-1:73001>73002 T73-2:73001>73002 T73-5:73001>73002");
    // The target item's totals follow the boxes: three boxes, 10.5 + 11 + 12 = 33.5 in weight, and
    // the shipped flag set to 1.
    EXPECT_EQ(OutraSessao(Q("SELECT quantidade_expedido || '/' || quantidade_peso || '/' || expedido FROM kaldo_ven.item_pedido"
                            " WHERE sequencial_item_pedido = 730021")),
              "3/33.5/1");
    // The origin item is recounted as well; with its three boxes gone it falls to 0.
    EXPECT_EQ(OutraSessao(Q("SELECT quantidade_expedido FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = 730011")), "0");
    EXPECT_EQ(form->Q_Destino->RecordCount(), 3);

    // Back from B to A: the records go.
    ConfirmaTodas();
    // No message about missing products is queued this time: B holds boxes of product 7301 alone,
    // and A has an item for it.
    EXPECT_TRUE(ui.robot.Click(form->btnDestinoOrigemTodos).Ok());
    EXPECT_EQ(Item("T73-1"), "730011");
    EXPECT_EQ(Registros(), "-");

    // A to B (one selected box), then B to C: both records.
    Marca(form->grdOrigem, "T73-2");
    ConfirmaSelecionadas();
    EXPECT_TRUE(ui.robot.Click(form->btnOrigemDestino).Ok());
    EXPECT_EQ(Item("T73-2"), "730021");
    // Boxes that were not marked stay on the origin.
    EXPECT_EQ(Item("T73-1"), "730011");
    // A new screen starts the next leg, so nothing selected or loaded for the first pair of orders
    // carries over.
    form->Free();
    form = CreateForm<Tela>(Application);
    Abre(73002, 73003);
    ConfirmaTodas();
    EXPECT_TRUE(ui.robot.Click(form->btnOrigemDestinoTodos).Ok());
    // C's item is a two-level composition of the box's product.
    EXPECT_EQ(Item("T73-2"), "730031");
    // The second leg starts where the first ended and does not reverse it, so both records stand.
    EXPECT_EQ(Registros(), "T73-2:73001>73002 T73-2:73002>73003");
}

// A box moved away takes with it the source order's reception-consistency
// row only when the order's category keeps such rows; the rows of the boxes
// that stay and of other orders remain.
TEST_F(TransferenciaTest, AMovedBoxDropsItsConsistencyRowOnlyWhenTheCategoryKeepsThem) {
    // The two categories differ in gera_consistencia_entrada, the flag that decides whether the
    // row is dropped.
    Run(Q("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_consistencia_entrada)"
          " VALUES (7301, 'Com consistência', 1), (7302, 'Sem consistência', 0)"));
    // `ficam` is the list of rows expected to remain, written as "order:box" and sorted by order
    // and then by box.
    struct Caso {
        int categoria;
        const char* caixa;
        const char* ficam;
    };
    // With category 7301 the row 73001:T73-1 goes with its box, while T73-2 of the same order and
    // T73-1 of order 73099 remain. With category 7302 all three remain, though T73-2 has moved.
    // The second case needs another box because the first has already taken T73-1 to the master.
    for (const Caso& c : std::initializer_list<Caso>{{7301, "T73-1", "73001:T73-2 73099:T73-1"},
                                                     {7302, "T73-2", "73001:T73-1 73001:T73-2 73099:T73-1"}}) {
        SCOPED_TRACE(c.caixa);
        // Three statements in one call run as a single transaction, and they are committed before
        // Abre loads the order. The rows are written anew in each pass, so the first case's
        // deletion does not affect the second.
        OutraSessao(Q("DELETE FROM kaldo_ven.consistencia_item_recepcao WHERE numero_caixa LIKE 'T73-%';"
                      " INSERT INTO kaldo_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido,"
                      " numero_caixa) VALUES (7301, 73001, 'T73-1'), (7302, 73001, 'T73-2'), (7303, 73099, 'T73-1');"
                      " UPDATE kaldo_ven.pedido SET sequencial_categoria_pedido = ") +
                    QString::number(c.categoria) + Q(" WHERE sequencial_pedido = 73001"));
        Abre(73001, 73004);
        Marca(form->grdOrigem, c.caixa);
        ConfirmaSelecionadas();
        EXPECT_TRUE(ui.robot.Click(form->btnOrigemDestino).Ok());
        EXPECT_EQ(Item(c.caixa), "master 730041");
        EXPECT_EQ(OutraSessao(Q("SELECT string_agg(sequencial_pedido || ':' || numero_caixa, ' ' ORDER BY sequencial_pedido,"
                                " numero_caixa) FROM kaldo_ven.consistencia_item_recepcao WHERE numero_caixa LIKE 'T73-%'")),
                  c.ficam);
    }
}

// Moves T73-1 to the master and back, checking that the row is removed on one side, inserted on
// the other under a new key, and copied column by column according to fixed rules.
TEST_F(TransferenciaTest, AcrossTheDatabasesTheBoxGetsTheOtherSidesKeyAndTheCopyRules) {
    // Order 73004 exists on the master alone, which is why the screen reports its link as REMOTO
    // and finds the customer in the master's table.
    Abre(73001, 73004);
    EXPECT_EQ(form->link_PedidoDestino, Q("REMOTO"));
    EXPECT_EQ(form->lblClienteDestino->Caption(), Q("Atacado Matriz"));
    Marca(form->grdOrigem, "T73-1");
    ConfirmaSelecionadas();
    EXPECT_TRUE(ui.robot.Click(form->btnOrigemDestino).Ok());
    // A move between databases is an insert on one side and a delete on the other, so no copy may
    // remain behind.
    EXPECT_EQ(OutraSessao(Q("SELECT count(*) FROM kaldo_ven.item_pedido_lote WHERE numero_caixa = 'T73-1'")), "0");
    EXPECT_EQ(Item("T73-1"), "master 730041");
    EXPECT_GE(std::stod(OutraSessao(Q("SELECT id_item_pedido_lote FROM master_kaldo_ven.item_pedido_lote"
                                      " WHERE numero_caixa = 'T73-1'"))),
              900000);
    struct Regra {
        const char* coluna;
        const char* valor;
    };
    // Kept in a named string because the table below stores its c_str() pointer, which must stay
    // valid throughout the loop.
    const std::string usuario = OutraSessao(Q("SELECT upper(session_user)"));
    // The box's origin row has a value in every column listed, so a "null" here shows that the
    // column was left out of the copy: the account, return, reception and shipment links do not
    // cross over. Two more columns change: liberado goes from 0 to 1, and usuario_criacao from "X"
    // to the session's user in capitals.
    for (const Regra& r : std::initializer_list<Regra>{
             {"id_lote", "L1"}, {"peso", "10.5"}, {"data_producao", "2026-12-01 00:00:00"}, {"sequencial_produto", "7301"},
             {"quantidade", "1"}, {"data_movimentacao", "2026-12-02 00:00:00"}, {"peso_embalagem", "0.5"}, {"distribuido", "0"},
             {"id_lote_validade", "71"}, {"id_item_prateleira", "72"}, {"codigo_almoxarifado", "3"},
             {"sequencial_conta_corrente", "null"}, {"data_devolucao", "null"}, {"id_item_recepcao_produto", "null"},
             {"id_item_saida_produto", "null"}, {"conta_corrente_cancelada", "null"}, {"liberado", "1"},
             {"usuario_criacao", usuario.c_str()}}) {
        SCOPED_TRACE(r.coluna);
        EXPECT_EQ(OutraSessao(Q("SELECT COALESCE(") + Q(r.coluna) +
                              Q("::text, 'null') FROM master_kaldo_ven.item_pedido_lote WHERE numero_caixa = 'T73-1'")),
                  r.valor);
    }
    // The totals are updated in the database that holds the item, here the master.
    EXPECT_EQ(OutraSessao(Q("SELECT quantidade_expedido || '/' || expedido FROM master_kaldo_ven.item_pedido"
                            " WHERE sequencial_item_pedido = 730041")),
              "1/1");
    EXPECT_EQ(Registros(), "T73-1:73001>73004");
    // And back: a new local key.
    Marca(form->grdDestino, "T73-1");
    ConfirmaSelecionadas();
    EXPECT_TRUE(ui.robot.Click(form->btnDestinoOrigem).Ok());
    EXPECT_EQ(Item("T73-1"), "730011");
    // Key values of this size are exact in a double. If the box were missing, std::stod would
    // throw on "<error>" and fail the test.
    const double chave = std::stod(OutraSessao(Q("SELECT id_item_pedido_lote FROM kaldo_ven.item_pedido_lote"
                                                 " WHERE numero_caixa = 'T73-1'")));
    // The return trip inserts the row again, so it does not get back the 7300101 it had before
    // leaving.
    EXPECT_NE(chave, 7300101);
    EXPECT_EQ(OutraSessao(Q("SELECT count(*) FROM master_kaldo_ven.item_pedido_lote WHERE numero_caixa = 'T73-1'")), "0");
    // The reversal rule for the records holds across the databases too.
    EXPECT_EQ(Registros(), "-");
    // Both crossings must leave replication mode off, since the session goes on to serve other
    // work.
    EXPECT_EQ(Modos(), Q("0/0"));
}

// A box refused by the master must undo the whole click, including boxes already moved by it,
// their records and the replication mode.
TEST_F(TransferenciaTest, AFailureMidTransferRollsTheClickBackWithReplicationModeOff) {
    // The trigger refuses T73-5 alone and lets other boxes through, so the failure can come after
    // some inserts have succeeded.
    Run(Q("CREATE FUNCTION master_kaldo_ven.falha_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
          " IF new.numero_caixa = 'T73-5' THEN RAISE EXCEPTION 'caixa recusada'; END IF; RETURN new; END $$"));
    Run(Q("CREATE TRIGGER falha_teste BEFORE INSERT ON master_kaldo_ven.item_pedido_lote FOR EACH ROW"
          " EXECUTE FUNCTION master_kaldo_ven.falha_teste()"));
    Abre(73001, 73004);
    // Inside a caller's transaction too.
    db->StartTransaction();
    ConfirmaTodas();
    // The matcher looks for the trigger's text anywhere in the message, because the database layer
    // may put its own words around it.
    ui.ExpectMessageBox(Q("caixa recusada."), QString(), IDOK).TextMatching([](const QString& t) {
        return t.contains(Q("caixa recusada"));
    });
    // The error must also reach the caller of the click, not just the dialog, hence the check on
    // the result's message.
    const vcl::test::ActionResult r = ui.robot.Click(form->btnOrigemDestinoTodos);
    EXPECT_TRUE(r.Failed());
    EXPECT_TRUE(r.message.contains(Q("caixa recusada"))) << r.message.toStdString();
    // The rollback ends the transaction the caller had opened; work the caller did in it
    // beforehand would be lost as well.
    EXPECT_FALSE(db->InTransaction());
    // Local item keys start with "7300", whereas a box on the master would give "mast", so four
    // characters are enough to tell the two apart.
    for (const char* c : {"T73-1", "T73-2", "T73-3", "T73-5"}) EXPECT_EQ(Item(c).substr(0, 4), "7300") << c;
    EXPECT_EQ(OutraSessao(Q("SELECT count(*) FROM master_kaldo_ven.item_pedido_lote WHERE numero_caixa LIKE 'T73-%'")), "0");
    EXPECT_EQ(Registros(), "-");
    EXPECT_EQ(Modos(), Q("0/0"));
    // The origin's grid must still show six boxes after the failure, in step with the database.
    EXPECT_EQ(form->Q_Origem->RecordCount(), 6);
}

// The transfer ends the caller's transaction by committing it. Item reads from another session, so
// the new item key there proves the commit, and InTransaction shows that nothing is left open. A
// caller can't roll a finished transfer back.
TEST_F(TransferenciaTest, ATransferCommitsEvenInsideACallersTransaction) {
    Abre(73001, 73002);
    Marca(form->grdOrigem, "T73-1");
    db->StartTransaction();
    ConfirmaSelecionadas();
    EXPECT_TRUE(ui.robot.Click(form->btnOrigemDestino).Ok());
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Item("T73-1"), "730021");
}

// Each order search offers its own columns and searches "Cliente" first; the
// chosen key goes into its field.
TEST_F(TransferenciaTest, EachOrderSearchOffersItsColumnsWithTheCustomerFirst) {
    // Pointers to members let one loop drive both searches: `botao` opens the search and `campo`
    // receives the chosen key.
    struct Caso {
        const char* nome;
        TButton* Tela::*botao;
        TEdit* Tela::*campo;
        const char* colunas;
        double escolha;
    };
    form->Show();
    // The origin's search has the extra column "Nr. Pedido". The list also fixes the order of the
    // columns, as the names are joined in field order.
    for (const Caso& c : {Caso{"origem", &Tela::btnPsqPedOrigem, &Tela::nedtPedOrigem, "Pedido,Nr. Pedido,Data Emissão,Cliente", 73001},
                          Caso{"destino", &Tela::btnPsqPedDestino, &Tela::nedtPedDestino, "Pedido,Data Emissão,Cliente", 73002}}) {
        SCOPED_TRACE(c.nome);
        // The handler is queued first and runs while the search window is open, which is why it
        // must press OK itself for the click below to return.
        ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& s) {
            QStringList nomes;
            for (int i = 0; i < s.Query->FieldCount(); ++i) nomes << s.Query->Fields()[i]->FieldName();
            EXPECT_EQ(nomes.join(u',').toStdString(), c.colunas);
            EXPECT_EQ(s.ComboBox1->Text().toStdString(), "Cliente");
            // The key is located as a number in the "Pedido" column; if it is missing, the ASSERT
            // leaves the handler before OK is pressed.
            ASSERT_TRUE(s.Query->Locate(Q("Pedido"), Variant(c.escolha), TLocateOptions()));
            EXPECT_TRUE(ui.robot.Click(s.B_OK).Ok());
        });
        EXPECT_TRUE(ui.robot.Click(form->*(c.botao)).Ok());
        EXPECT_EQ((form->*(c.campo))->Text(), QString::number(c.escolha, 'f', 0));
    }
}

TEST_F(TransferenciaTest, Refusals) {
    // Expects one error message and then EAbort. The handlers are called directly here, so the
    // exception reaches the test; when a click goes through the robot, the same abort shows up as
    // Aborted().
    auto recusa = [&](const char* texto, const std::function<void()>& f) {
        SCOPED_TRACE(texto);
        ui.ExpectMessage(mtError, Q(texto));
        EXPECT_THROW(f(), EAbort);
    };
    // Order 73007 exists but has situacao 'F', so it is refused on both sides, each with its own
    // wording.
    recusa("Pedido Inexistente ou já Faturado!", [&] {
        form->nedtPedOrigem->SetText(Q("73007"));
        form->nedtPedOrigemExit(nullptr);
    });
    recusa("Pedido Inexistente, Cancelado ou já Faturado!", [&] {
        form->nedtPedDestino->SetText(Q("73007"));
        form->nedtPedDestinoExit(nullptr);
    });
    // An order that loads well as an origin is needed first, so that the next refusal comes from
    // the comparison and not from the order itself.
    form->nedtPedOrigem->SetText(Q("73005"));
    form->nedtPedOrigemExit(nullptr);
    recusa("Pedido de Origem e Destino iguais, verifique!", [&] {
        form->nedtPedDestino->SetText(Q("73005"));
        form->nedtPedDestinoExit(nullptr);
    });
    // The item of order 73005 is product 7304, which has a composition and romaneio_composicao
    // set, so "all products" is refused for it.
    form->Edt_ItemOrigem->SetText(Q("0"));
    recusa("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!",
           [&] { form->Edt_ItemOrigemExit(nullptr); });
    // The refusal must leave no product description beside the field.
    EXPECT_EQ(form->lb_ItemOrigem->Caption(), QString());
    // The item of order 73006 is product 7306, listed in grupo_produto, which brings up the
    // refusal for similar products.
    form->nedtPedOrigem->SetText(Q("73006"));
    form->nedtPedOrigemExit(nullptr);
    recusa("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!",
           [&] { form->Edt_ItemOrigemExit(nullptr); });
    // Product 7302 exists, but order 73006 has no item for it; the search is limited to the
    // order's own items.
    recusa("Item Pedido inexistente!", [&] {
        form->Edt_ItemOrigem->SetText(Q("7302"));
        form->Edt_ItemOrigemExit(nullptr);
    });
    // An origin invoiced after it was loaded, in plain use.
    form->Free();
    form = CreateForm<Tela>(Application);
    Abre(73001, 73002);
    // The order is invoiced behind the screen's back, after Abre has accepted it, so the transfer
    // has to read its state again at the click.
    Run(Q("UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 73001"));
    // No box is marked. The question comes first and the missing selection is reported after the
    // answer, so both dialogs are queued in that order.
    ConfirmaSelecionadas();
    ui.ExpectMessage(mtError, Q("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"));
    EXPECT_TRUE(ui.robot.Click(form->btnOrigemDestino).Aborted());
    // With all boxes there is no selection to check, so this click gets as far as the order's
    // state and is refused there.
    ConfirmaTodas();
    ui.ExpectMessage(mtError, Q("Não é permitido exportar caixas de Pedidos já Faturados!"));
    EXPECT_TRUE(ui.robot.Click(form->btnOrigemDestinoTodos).Aborted());
    EXPECT_EQ(Item("T73-1"), "730011");
}

// The NF-e cancellation through its seam: everything moves when the screen
// opens, and the undo moves it back.
TEST_F(TransferenciaTest, TheCancellationsPathMovesEverythingAndItsUndoMovesItBack) {
    // Links the seam's kaldo:: type, which the callbacks receive, to the screen of
    // kaldo::devolucao that ExpectModal waits for.
    RegistraExportacaoProdutosExpedidos();
    // Order 73002 has no item for product 7302, so its boxes would stay behind and the
    // cancellation could not finish. Without them the three boxes of product 7301 remain, and all
    // of them can move.
    Run(Q("DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido = 730012"));
    bool finalizada = false;
    // By the time the handler runs, the transfer on show is done: the origin is empty and the
    // destination has the three boxes. No confirmation is queued, as this path asks for none. The
    // handler must close the window, or the call that opened it would not return.
    ui.ExpectModal<Tela>([&](Tela& t) {
        EXPECT_EQ(t.Q_Origem->RecordCount(), 0);
        EXPECT_EQ(t.Q_Destino->RecordCount(), 3);
        EXPECT_FALSE(t.btnPsqPedOrigem->Enabled());
        t.Close();
    });
    UsarExportacaoProdutosExpedidos(Application, [&](kaldo::TF_ExportacaoProdutosExpedidos& t) {
        // This call shows the screen and returns once it is closed, so the flag has its final
        // value when it is read on the next line.
        t.SetarPedidoOrigemDestino(73001, 73002);
        finalizada = t.vFinalizadaTransferencia;
    });
    EXPECT_TRUE(finalizada);
    EXPECT_EQ(Item("T73-5"), "730021");
    // The global pointer must be null again after use, so that nobody reaches a screen that has
    // been freed.
    EXPECT_EQ(F_ExportacaoProdutosExpedidos, nullptr);
    bool desfeito = false;
    UsarExportacaoProdutosExpedidos(Application, [&](kaldo::TF_ExportacaoProdutosExpedidos& t) {
        // The undo takes the orders in the same sequence as the transfer, origin first, and moves
        // the boxes from the second back to the first.
        desfeito = t.DesfazerTransferenciaPedidoOrigemDestino(73001, 73002);
    });
    EXPECT_TRUE(desfeito);
    EXPECT_EQ(Item("T73-5"), "730011");
    EXPECT_EQ(Registros(), "-");
    // With zeros for both orders there is nothing to undo, and that counts as success.
    UsarExportacaoProdutosExpedidos(Application, [&](kaldo::TF_ExportacaoProdutosExpedidos& t) {
        EXPECT_TRUE(t.DesfazerTransferenciaPedidoOrigemDestino(0, 0));
    });
}

TEST_F(TransferenciaTest, AnUndoWithSimilarProductsAndBoxesLeftSaysSoAndFails) {
    // Puts a box of the similar product 7306 on the destination, as though it had been transferred
    // there by hand, so that the undo finds a box it does not move back by itself.
    Run(Q("UPDATE kaldo_ven.item_pedido_lote SET sequencial_item_pedido = 730021 WHERE numero_caixa = 'T73-61'"));
    ui.ExpectMessage(mtError, Q("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                                "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                                "Expedição\" de todos os Pedidos de Destino"));
    // Called on the fixture's own form without showing it: the undo does not need the window.
    // False tells the caller that the cancellation may not go on, and the box stays where it was.
    EXPECT_FALSE(form->DesfazerTransferenciaPedidoOrigemDestino(73006, 73002));
    EXPECT_EQ(Item("T73-61"), "730021");
}

// A cancellation whose origin has composed or similar products moves nothing
// on show and leaves the order, item, panel, "<<", "<", ">>" and item search
// controls to the user; the order searches stay off.
TEST_F(TransferenciaTest, WithComposedOrSimilarProductsTheShowMovesNothingAndHandsTheControlsOver) {
    RegistraExportacaoProdutosExpedidos();
    // The first pair has the composed product 7304 in its origin, the second the similar product
    // 7306; `item` is where the box must still be afterwards.
    const struct {
        double origem, destino;
        const char* caixa;
        const char* item;
    } casos[] = {{73005, 73003, "T73-51", "730051"}, {73006, 73002, "T73-61", "730061"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        // Starts as true, so that the false checked at the end must have come from the screen.
        bool finalizada = true;
        ui.ExpectModal<Tela>([&](Tela& t) {
            for (TControl* e : std::initializer_list<TControl*>{t.nedtPedOrigem, t.nedtPedDestino, t.Edt_ItemOrigem,
                                                                 t.Edt_ItemDestino, t.pnlPedidos, t.pnlOrigem, t.pnlDestino,
                                                                 t.btnDestinoOrigemTodos, t.btnDestinoOrigem,
                                                                 t.btnOrigemDestinoTodos, t.b_item_origem, t.b_item_destino})
                EXPECT_TRUE(e->Enabled()) << e->Name().toStdString();
            EXPECT_FALSE(t.btnPsqPedOrigem->Enabled());
            EXPECT_FALSE(t.btnPsqPedDestino->Enabled());
            // Checked while the window is open and again after it closes, so neither showing nor
            // closing may move the box.
            EXPECT_EQ(Item(c.caixa), c.item);
            t.Close();
        });
        UsarExportacaoProdutosExpedidos(Application, [&](kaldo::TF_ExportacaoProdutosExpedidos& t) {
            t.SetarPedidoOrigemDestino(c.origem, c.destino);
            finalizada = t.vFinalizadaTransferencia;
        });
        EXPECT_FALSE(finalizada);
        EXPECT_EQ(Item(c.caixa), c.item);
        EXPECT_EQ(Registros(), "-");
    }
}

// Transferred item by item, the cancellation is finished only when no product
// of the origin has a box left, whichever product comes first or last.
TEST_F(TransferenciaTest, ClosingAfterAnItemByItemTransferChecksEveryProductOfTheOrigin) {
    RegistraExportacaoProdutosExpedidos();
    // Order 73005 gets a second item beside product 7304. With 7302 the leftover box belongs to a
    // product that sorts before 7304, with 7306 to one that sorts after it, and both must prevent
    // the finish. In the last case the second item has no box, so nothing is left and the transfer
    // counts as finished.
    const struct {
        int produto;
        bool comCaixa, finalizada;
    } casos[] = {{7302, true, false}, {7306, true, false}, {7302, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.produto);
        // Returns to the starting point, because the previous pass moved T73-51 to item 730031.
        // The box of item 730052 goes before the item itself, and the old move record goes too, so
        // the next transfer starts without a history.
        Run(Q("DELETE FROM kaldo_ven.controle_etiqueta WHERE numero_caixa LIKE 'T73-%'"));
        Run(Q("DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido = 730052"));
        Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = 730052"));
        Run(Q("UPDATE kaldo_ven.item_pedido_lote SET sequencial_item_pedido = 730051 WHERE numero_caixa = 'T73-51'"));
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES"
              " (730052, 73005, %1)").arg(c.produto));
        if (c.comCaixa)
            Run(Q("INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,"
                  " numero_caixa, peso, quantidade, data_producao) VALUES (7300152, 730052, %1, 'T73-52', 3, 1, '2026-12-01')")
                    .arg(c.produto));
        // Starts as the opposite of the expected value, so the check can't pass unless the
        // screen's flag was read.
        bool finalizada = !c.finalizada;
        // The user moves the composed product only (to its composition on C).
        ui.ExpectModal<Tela>([&](Tela& t) {
            // Naming one product on each side is the way around the refusal of "all": boxes of
            // 7304 go to the item of 7305, which is composed of it.
            t.Edt_ItemOrigem->SetText(Q("7304"));
            t.Edt_ItemOrigemExit(nullptr);
            t.Edt_ItemDestino->SetText(Q("7305"));
            t.Edt_ItemDestinoExit(nullptr);
            // In contrast to the screen opened by hand, no confirmation is queued before this
            // click. ">>" moves the boxes of the chosen product, not those of the whole order.
            EXPECT_TRUE(ui.robot.Click(t.btnOrigemDestinoTodos).Ok());
            EXPECT_EQ(Item("T73-51"), "730031");
            // Closing is the moment that counts here: what is left in the origin then decides the
            // flag read after SetarPedidoOrigemDestino.
            t.Close();
        });
        UsarExportacaoProdutosExpedidos(Application, [&](kaldo::TF_ExportacaoProdutosExpedidos& t) {
            t.SetarPedidoOrigemDestino(73005, 73003);
            finalizada = t.vFinalizadaTransferencia;
        });
        EXPECT_EQ(finalizada, c.finalizada);
        if (c.comCaixa) {
            // The other product's box was not part of the chosen item and must still be on the
            // origin.
            EXPECT_EQ(Item("T73-52"), "730052");
        }
    }
}

TEST_F(TransferenciaTest, Screenshot) {
    // Gives the master's order a box before the screen loads, so both grids have rows in the
    // picture.
    Run(Q("INSERT INTO master_kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,"
          " numero_caixa, peso, quantidade, data_producao) VALUES (900001, 730041, 7301, 'T73-90', 1234.5, 1, '2026-11-30')"));
    Abre(73001, 73004);
    Marca(form->grdOrigem, "T73-2");
    kaldo::test::SalvaImagem(form->Widget()->grab().toImage(), Q("exportacao_produtos.png"));
}

} // namespace

namespace {

using Manual = kaldo::devolucao::TF_DevolucaoExportacaoProdutosManual;

// Tests the manual screen, where shipped quantities are typed into the order's items instead of
// moving boxes. It shares the key ranges and the cleanup list with the tests above.
class ManualTest : public kaldo::test::ScreenTest<Manual> {
protected:
    void InsertRows() override {
        for (const char* s : kLimpa) Run(Q(s));
        // Item keys and product codes run in opposite directions: 730011 has product 7302 and
        // 730012 has product 7301. That shows which of the two the grid is sorted by.
        for (const char* s : {
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social) VALUES (7301, 'Frigorífico Origem')",
                 "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (7301, '7301', 'Coxa'),"
                 " (7302, '7302', 'Asa')",
                 "INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_cliente, situacao) VALUES (73001, 7301, 'A'),"
                 " (73002, 7301, 'A')",
                 "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                 " quantidade_expedido, quantidade_peso, quantidade_faturar) VALUES (730011, 73001, 7302, 1, 10, 1),"
                 " (730012, 73001, 7301, 2, 20, 2), (730021, 73002, 7301, 5, 50, 5)",
             })
            Run(Q(s));
        // The list of orders is kept outside the form, so it is emptied first in case an earlier
        // test left entries. 73002 goes in before 73001, so a screen that opens on 73001 has
        // sorted the orders and not just taken the first one inserted.
        kaldo::LimpaClausulaIn(0);
        kaldo::InsereClausulaIn(0, Variant(73002));
        kaldo::InsereClausulaIn(0, Variant(73001));
    }
    // The base class finishes first, and the rows are then deleted through separate connections.
    void TearDown() override {
        kaldo::test::ScreenTest<Manual>::TearDown();
        for (const char* s : kLimpa) OutraSessao(Q(s));
    }
};

TEST_F(ManualTest, APostedRowIsWrittenAtOnceAndAnInsertedOneGoes) {
    // The expectations after this line rely on Show having picked the order and loaded its items.
    form->Show();
    // The first order of the return's list, its items by product code.
    EXPECT_EQ(form->EditPedido->Text(), Q("73001"));
    EXPECT_EQ(form->Label4->Caption(), Q("Frigorífico Origem"));
    TDataSet* d = form->Q_Item_Pedido;
    // An ASSERT, since the edits below need the rows to be there.
    ASSERT_EQ(d->RecordCount(), 2);
    EXPECT_EQ(d->FieldByName(Q("Código"))->AsString(), Q("7301"));
    d->Edit();
    d->FieldByName(Q("QUANTIDADE_EXPEDIDO"))->SetAsFloat(3);
    d->FieldByName(Q("QUANTIDADE_PESO"))->SetAsFloat(31.5);
    d->Post();
    // quantidade_faturar was not typed, yet it becomes 3: posting copies the shipped quantity into
    // it. Reading from another session shows that the row was committed at Post, without a save
    // button.
    EXPECT_EQ(OutraSessao(Q("SELECT quantidade_expedido || '/' || quantidade_peso || '/' || quantidade_faturar"
                            " FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = 730012")),
              "3/31.5/3");
    // The order's other item keeps its values, so the update is limited to the posted row.
    EXPECT_EQ(OutraSessao(Q("SELECT quantidade_expedido || '/' || quantidade_faturar FROM kaldo_ven.item_pedido"
                            " WHERE sequencial_item_pedido = 730011")),
              "1/1");
    // The screen does not let the user add items: the new row is dropped at once, leaving two
    // records and a dataset no longer in insert mode.
    d->Append();
    EXPECT_EQ(d->RecordCount(), 2);
    EXPECT_NE(d->State(), dsInsert);
    // A pending row is posted when another order is chosen.
    d->First();
    // The row is left in edit mode without Post, so the 7 can reach the database only if changing
    // the order posts it.
    d->Edit();
    d->FieldByName(Q("QUANTIDADE_EXPEDIDO"))->SetAsFloat(7);
    form->EditPedido->SetText(Q("73002"));
    form->EditPedidoExit(nullptr);
    // The 7 was written to the item of the order being left, again into quantidade_faturar, before
    // the dataset was loaded with 73002 and its single item.
    EXPECT_EQ(OutraSessao(Q("SELECT quantidade_faturar FROM kaldo_ven.item_pedido WHERE sequencial_item_pedido = 730012")), "7");
    EXPECT_EQ(d->RecordCount(), 1);
}

} // namespace
