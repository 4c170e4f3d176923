// The item editor's reservations: the stock the pallet and box dialogs offer,
// the pallet walk with what is missing, box reservations, search and marks,
// deleting, and a pallet taken meanwhile by another session.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/items/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/items/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/support/PedidoAberto.h"
#include "tests/support/ScreenFixture.h"

#include <cmath>
#include <functional>
#include <ostream>

#include <QDir>
#include <QRegularExpression>
#include <QImage>
#include <QWidget>

// gtest finds this printer by argument-dependent lookup, so it has to stand in the global
// namespace, where QString lives. Inside the unnamed namespace below it would not be picked up,
// and a failed comparison would not show the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vcl;
using namespace kaldo;

namespace {

// Literals with accents, such as "Câmara 1", are UTF-8 in this source. Reading them as Latin-1
// would break the comparisons with database text, so the fromLatin1 calls in this file are kept
// for plain ASCII names and statements.
QString Q(const char* t) { return QString::fromUtf8(t); }

using Editor = TF_DigitacaoPedidoDetalheProduto;
using Pallets = TF_DigitacaoPedidoDetalheReservaPallet;
using Caixas = TF_DigitacaoPedidoDetalheReservaCaixa;

// Company 882 with warehouse 882: chamber 88201 for sale (addresses 88201
// "A-01" and 88202 "A-02"), chamber 88202 not for sale (address 88203) and
// the separation chamber 88203 (address 88204). Product 88201 is a main
// product; order 88201 holds item 88201 of it.
class Reservas : public kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe> {
protected:
    // Starts with Limpa, so rows left by an aborted run cannot collide with the fixed keys. The
    // rows then go in from the general to the particular: company, customer and agent, product and
    // price, warehouse, order. The order item comes last, through Item, so that a test can replace
    // it with another quantity without touching the rest.
    void InsertRows() override {
        Limpa();
        // The employee row is tied to the database user the tests are connected as, not to a fixed
        // name, so the suite works under whatever login runs it.
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, visualiza_pedidos_usuario, "
              "visualiza_pedido_equipe, visualiza_criterio_expedicao) VALUES (upper(session_user), 88201, 1, 0, 1, 1)"));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (882, 'Empresa Reservas')"));
        // Here chamber 88203 becomes the company's separation chamber. Nothing in the chamber's
        // own row tells it apart from 88201: both have nao_disponivel_venda 0.
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, versao_xml_nfe, "
              "id_camara_separacao) VALUES (882, 'R', 1, '4.00', 88203)"));
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (88201, 88201, 'Cliente'), "
              "(88202, 88202, 'Agente')"));
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (88201, 88201, 'Cliente', 'SC')"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia) "
              "VALUES (88201, 88202, 'Agente', 'Agente')"));
        Run(Q("INSERT INTO kaldo_ven.linha_representante (codigo_representante, sequencial_linha) VALUES (88201, 88201)"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (88201, 'Boleto')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) "
              "VALUES (88201, 88201, 0)"));
        Run(Q("INSERT INTO kaldo_mat.material (codigo_material, tipo_material) VALUES (88201, 'P')"));
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha, "
              "peso_liquido, codigo_unidade_medida, quantidade_embalagem, principal) VALUES "
              "(88201, '88201', 'Lombo', 88201, 88201, 2, 'KG', 1, 1)"));
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
              "variacao_unidade_vendida) VALUES (88201, 88201, 'Tabela', 'UN', 0)"));
        Run(Q("INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, "
              "preco_minimo_tabela, preco_tabela) VALUES (88201, 88201, 10, 9.5, 9.4, 10)"));
        Run(Q("INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (882, 882)"));
        Run(Q("INSERT INTO kaldo_mat.camara (id_camara, codigo_almoxarifado, descricao, nao_disponivel_venda) VALUES "
              "(88201, 882, 'Câmara 1', 0), (88202, 882, 'Câmara Bloqueio', 1), (88203, 882, 'Separação', 0)"));
        Run(Q("INSERT INTO kaldo_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara, descricao) VALUES "
              "(88201, 88201, 'A-01'), (88202, 88201, 'A-02'), (88203, 88202, 'B-01'), (88204, 88203, 'S-01')"));
        Configuracao();
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, sequencial_tabela_preco, data_emissao, situacao, fechado, pedido_cliente, "
              "codigo_modalidade_frete, valor_frete, cobrar_frete_venda, id_especie_cobranca) VALUES (88201, 88201, 882, 88201, "
              "88201, 88201, date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, 'S/N', 1, 0, 0, 88201)"));
        Item(30);
    }
    // The screens are closed before their rows go, and the base fixture is torn down last. Limpa
    // runs here as well as in InsertRows, so a finished test leaves none of the fixture's keys
    // behind.
    void TearDown() override {
        Fecha();
        Limpa();
        // This delete has no WHERE clause. The flag guards it: it is set only when the table was
        // found empty, so an existing configuration is never wiped.
        if (criouConfiguracao) Run(Q("DELETE FROM kaldo.config_kaldo"));
        kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe>::TearDown();
    }
    // Clears what a single case creates, from the dependent rows down to the pallets, and keeps
    // the order, item and product. The table tests call it at the start of each case. Its range
    // also covers items 88298 and 88299, which stand for other orders' reservations; a test that
    // uses keys outside 88200 to 88299 would leave rows behind.
    void Estoque() {
        for (const char* s : {"DELETE FROM kaldo_ven.item_reserva_pallet WHERE sequencial_item_pedido BETWEEN 88200 AND 88299",
                              "DELETE FROM kaldo_ven.item_reserva_caixa WHERE sequencial_item_pedido BETWEEN 88200 AND 88299",
                              "DELETE FROM kaldo_ven.criterio_expedicao WHERE sequencial_item_pedido BETWEEN 88200 AND 88299",
                              "DELETE FROM kaldo_ven.lote_separacao_ocorrencia WHERE id_pallet BETWEEN 88200 AND 88299",
                              "DELETE FROM kaldo_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 88200 AND 88299",
                              "DELETE FROM kaldo_pcp.pallet WHERE id_pallet BETWEEN 88200 AND 88299"})
            Run(QString::fromLatin1(s));
    }
    // Removes the stock first, then the order and the master data, children before parents. The
    // employee row is matched by database user and not by key, so any row of that user goes,
    // whatever its codigo_funcionario.
    void Limpa() {
        Estoque();
        for (const char* s : {"DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88201",
                              "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 88201",
                              "DELETE FROM kaldo_mat.endereco_almoxarifado WHERE id_endereco_almoxarifado BETWEEN 88200 AND 88299",
                              "DELETE FROM kaldo_mat.camara WHERE id_camara BETWEEN 88200 AND 88299",
                              "DELETE FROM kaldo_mat.almoxarifado WHERE codigo_almoxarifado = 882",
                              "DELETE FROM kaldo_ven.item_preco WHERE sequencial_tabela_preco = 88201",
                              "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco = 88201",
                              "DELETE FROM kaldo_ven.produto WHERE sequencial_produto = 88201",
                              "DELETE FROM kaldo_mat.material WHERE codigo_material = 88201",
                              "DELETE FROM kaldo_ven.linha_representante WHERE codigo_representante = 88201",
                              "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 88201",
                              "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 88201",
                              "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 88201",
                              "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 88201",
                              "DELETE FROM kaldo_ven.entidade WHERE id_entidade IN (88201, 88202)",
                              "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 882",
                              "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 882",
                              "DELETE FROM kaldo_rh.funcionario WHERE upper(username) = upper(session_user)"})
            Run(QString::fromLatin1(s));
    }
    // Makes sure there is a configuration row without adding a second one. A row that already
    // exists is used as it is; otherwise one is inserted and criouConfiguracao tells TearDown to
    // take it out again.
    void Configuracao() {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(Q("SELECT count(*) N FROM kaldo.config_kaldo"));
        q.Open();
        if (q.FieldByName(QStringLiteral("N"))->AsInteger() > 0) return;
        Run(Q("INSERT INTO kaldo.config_kaldo (calculo_faturamento) VALUES (NULL)"));
        criouConfiguracao = true;
    }
    // No screen is built at this point. Each test puts in its stock and reservations first and
    // then opens the detail screen through the order list, by Abre or by the first call of Edita.
    TF_DigitacaoPedidoDetalhe* CreateScreen() override { return nullptr; }

    // Replaces the order's only item under the same key 88201, so reservations keep pointing at
    // it. Both quantities get the same value because arg replaces every %1 in the text. Call it
    // while the screens are closed, or they go on showing the old item.
    void Item(double quantidade) {
        Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88201"));
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "tipo_unidade_medida, quantidade, quantidade_original, valor_unitario, expedido, modo_embarque) "
              "VALUES (88201, 88201, 88201, 'U', %1, %1, 10, 0, 'B')")
                .arg(quantidade));
    }
    // A pallet at `endereco` with `caixas` boxes of the product made
    // `dias` days ago; box keys follow from `primeira`.
    void Pallet(int pallet, int endereco, int caixas, int dias, int primeira) {
        // The pallet gets an address but its boxes get none of their own, so by default a box's
        // place is its pallet's.
        Run(Q("INSERT INTO kaldo_pcp.pallet (id_pallet, id_endereco_almoxarifado, situacao) VALUES (%1, %2, 'C')")
                .arg(pallet)
                .arg(endereco));
        // Each box holds 5 and takes the next key, and its number is built from the same key:
        // 'CX-88201' for 88201. Pallets in one test need separate key ranges; 15 boxes from 88201
        // end at 88215, so the next pallet starts at 88216 and with 12 boxes ends at 88227.
        for (int i = 0; i < caixas; ++i)
            Run(Q("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet, "
                  "data_producao, data_validade, quantidade, expedido, cancelado) VALUES (%1, 'CX-%1', 88201, %2, "
                  "date_trunc('day', LOCALTIMESTAMP(0)) - %3 * interval '1 day', date_trunc('day', LOCALTIMESTAMP(0)) + "
                  "interval '90 day', 5, 0, 0)")
                    .arg(primeira + i)
                    .arg(pallet)
                    .arg(dias));
    }
    // The list must show just order 88201 before the detail is opened from it, so a wrong filter
    // is reported here and not later as a strange item. Both pointers are overwritten, so a case
    // that opened the screens has to call Fecha before it opens them again.
    void Abre() {
        lista = kaldo::test::AbreListaPedido(882, 88201);
        ASSERT_EQ(lista->MainTable->RecordCount(), 1);
        form = kaldo::test::AbreDetalhePedido(lista);
    }
    // The detail goes before the list it was opened from. Setting both pointers to null makes a
    // second call harmless, which matters because TearDown calls this after tests that have
    // already closed their screens.
    void Fecha() {
        if (form) form->Free();
        form = nullptr;
        if (lista) lista->Free();
        lista = nullptr;
    }
    // Opens the editor on the stored item, runs `passo` and leaves it.
    void Edita(const std::function<void(Editor&)>& passo) {
        // Opens the screens on first use and reuses them afterwards. A test that changes the item
        // between cases must therefore close them itself.
        if (!form) Abre();
        // The global is set before the editor is shown because Dialogo reads it to find the tab
        // sheet. It is cleared again before Free, so nothing is left pointing at a deleted editor.
        F_DigitacaoPedidoDetalheProduto = new Editor(form);
        Editor* e = F_DigitacaoPedidoDetalheProduto;
        // Registered ahead of AlteraRegistro, since the editor is modal and the steps have to run
        // while it is open. Cancel drops a pending edit of the item before leaving, so what a test
        // finds stored afterwards came from the reservation dialogs and delete buttons, not from
        // saving the item.
        ui.ExpectModal<Editor>([&](Editor& ed) {
            passo(ed);
            ed.MainTable->Cancel();
            ui.robot.Click(ed.B_Sair);
        });
        e->AlteraRegistro(form->Q_Item_Pedido);
        F_DigitacaoPedidoDetalheProduto = nullptr;
        e->Free();
    }
    // The keys of a dialog's rows in its order.
    static QString Linhas(TDataSet* d, const char* chave) {
        // Walks the whole dataset and so moves its cursor, which ends behind the last row.
        // Duplicates are kept, giving "88220 88220" for two rows of one pallet, and an empty
        // dataset gives an empty text. Callers that read a field afterwards do so where a single
        // row is expected.
        QStringList r;
        for (d->First(); !d->Eof(); d->Next()) r << d->FieldByName(QString::fromLatin1(chave))->AsString();
        return r.join(u' ');
    }
    // Sets the mark through the dataset, row by row, as a user's tick in the grid would end up. A
    // key that is not offered fails the test and leaves this function only; the caller's remaining
    // steps still run.
    static void Marca(TDataSet* d, const char* chave, std::initializer_list<int> linhas) {
        for (int k : linhas) {
            ASSERT_TRUE(d->Locate(QString::fromLatin1(chave), k)) << k;
            d->Edit();
            d->FieldByName(QStringLiteral("SELECIONADO"))->SetAsInteger(1);
            d->Post();
        }
    }
    // The item's reservations: pallet:reserved ... | boxes.
    QString Reservado() {
        // Reads the stored rows with a query of its own, independent of what the editor shows.
        // string_agg over no rows is NULL and concat_ws skips NULLs, so the bar appears only with
        // both kinds: "88209:10 | 88201 88202", but "88201 88202" for boxes alone. Sorting by the
        // reservation's key shows the order in which the rows were written.
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(Q("SELECT concat_ws(' | ', (SELECT string_agg(id_pallet || ':' || round(quantidade_reservada), ' ' "
                          "ORDER BY id_item_reserva_pallet) FROM kaldo_ven.item_reserva_pallet WHERE sequencial_item_pedido = 88201), "
                          "(SELECT string_agg(id_lote_entrada::text, ' ' ORDER BY id_item_reserva_caixa) "
                          "FROM kaldo_ven.item_reserva_caixa WHERE sequencial_item_pedido = 88201)) R"));
        q.Open();
        return q.FieldByName(QStringLiteral("R"))->AsString();
    }
    // Opens a selection dialog from the editor and runs `passo` on it.
    template <class D>
    void Dialogo(TControl* botao, const std::function<void(D&)>& passo) {
        // The expectation has to exist before the click that opens the dialog. A step that saves
        // closes the dialog itself through ModalResult; the exit button is clicked only when the
        // result is still mrNone, as otherwise the robot would press a button on a dialog already
        // closing.
        ui.ExpectModal<D>([&](D& d) {
            passo(d);
            if (d.ModalResult() == mrNone) ui.robot.Click(d.B_Sair);
        });
        // The reservation buttons are reached through this tab, so it is brought to the front
        // before the robot clicks.
        if (F_DigitacaoPedidoDetalheProduto) ui.robot.SelectTab(F_DigitacaoPedidoDetalheProduto->TabSheet2);
        const vcl::test::ActionResult r = ui.robot.Click(botao);
        EXPECT_TRUE(r.Ok()) << r.Describe().toStdString();
    }

    // Owned by the fixture and freed in Fecha, after the detail screen opened from it.
    TF_DigitacaoPedido* lista = nullptr;
    // True only when Configuracao inserted the row, which is what allows TearDown to delete it.
    bool criouConfiguracao = false;
};

// The seven stock rules as one table over one box on one pallet: each case
// changes one thing and says whether the box (and so its pallet) is offered.
TEST_F(Reservas, TheDialogsOfferOnlyTheFreeStockForSale) {
    // The statements in sql are separated by semicolons and split on them, so no literal inside
    // may contain one. The one flag serves both dialogs, because the pallet holds a single box.
    struct Caso {
        const char* nome;
        const char* sql;
        bool oferecida;
    };
    // The box is dated midnight two days ago, so it is 48 to 72 hours old: 24 hours of incubation
    // have passed, 72 have not. A printed date of one hour ago refuses it despite a label date
    // five days old, and a recent label date overrules production. The two address cases show that
    // the box's own address counts only when its pallet has none.
    const Caso casos[] = {
        {"livre", "", true},
        {"incubando", "UPDATE kaldo_ven.produto SET tempo_incubacao = 72 WHERE sequencial_produto = 88201", false},
        {"incubada", "UPDATE kaldo_ven.produto SET tempo_incubacao = 24 WHERE sequencial_produto = 88201", true},
        {"data impressa recente", "UPDATE kaldo_ven.produto SET tempo_incubacao = 24 WHERE sequencial_produto = 88201;"
                                  "UPDATE kaldo_pcp.lote_entrada SET data_impressa = LOCALTIMESTAMP(0) - interval '1 hour', "
                                  "data_etiqueta = LOCALTIMESTAMP(0) - interval '5 day' WHERE id_lote_entrada = 88251", false},
        {"data etiqueta recente", "UPDATE kaldo_ven.produto SET tempo_incubacao = 24 WHERE sequencial_produto = 88201;"
                                  "UPDATE kaldo_pcp.lote_entrada SET data_etiqueta = LOCALTIMESTAMP(0) - interval '1 hour' "
                                  "WHERE id_lote_entrada = 88251", false},
        {"produto não principal", "UPDATE kaldo_ven.produto SET principal = 0 WHERE sequencial_produto = 88201", false},
        {"pallet em inventário", "UPDATE kaldo_pcp.pallet SET situacao = 'I' WHERE id_pallet = 88251", true},
        {"pallet expedido", "UPDATE kaldo_pcp.pallet SET situacao = 'E' WHERE id_pallet = 88251", false},
        {"caixa fora de pallet", "UPDATE kaldo_pcp.lote_entrada SET id_pallet = NULL, id_endereco_almoxarifado = 88201 "
                                 "WHERE id_lote_entrada = 88251", false},
        {"pallet sem endereço, caixa no seu", "UPDATE kaldo_pcp.pallet SET id_endereco_almoxarifado = NULL WHERE id_pallet = 88251;"
                                              "UPDATE kaldo_pcp.lote_entrada SET id_endereco_almoxarifado = 88201 "
                                              "WHERE id_lote_entrada = 88251", true},
        {"endereço do pallet vale", "UPDATE kaldo_pcp.lote_entrada SET id_endereco_almoxarifado = 88203 "
                                    "WHERE id_lote_entrada = 88251", true},
        {"câmara fora de venda", "UPDATE kaldo_pcp.pallet SET id_endereco_almoxarifado = 88203 WHERE id_pallet = 88251", false},
        {"câmara de separação", "UPDATE kaldo_pcp.pallet SET id_endereco_almoxarifado = 88204 WHERE id_pallet = 88251", false},
        {"empresa sem parâmetros", "UPDATE kaldo_mat.almoxarifado SET codigo_empresa = 883 WHERE codigo_almoxarifado = 882", false},
        {"expedida", "UPDATE kaldo_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 88251", false},
        {"cancelada", "UPDATE kaldo_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 88251", false},
        {"ocorrência de separação aberta", "INSERT INTO kaldo_ven.lote_separacao_ocorrencia (id_lote_separacao_ocorrencia, "
                                           "id_pallet, data_ocorrencia) VALUES (88251, 88251, LOCALTIMESTAMP(0))", false},
        {"ocorrência estornada", "INSERT INTO kaldo_ven.lote_separacao_ocorrencia (id_lote_separacao_ocorrencia, id_pallet, "
                                 "data_ocorrencia, data_estorno) VALUES (88251, 88251, LOCALTIMESTAMP(0), LOCALTIMESTAMP(0))", true},
        {"pallet reservado", "INSERT INTO kaldo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, quantidade_reservada) "
                             "VALUES (88299, 88251, 1)", false},
        {"caixa reservada", "INSERT INTO kaldo_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada) "
                            "VALUES (88299, 88251)", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Estoque removes the stock of the case before, but not its changes to the product and the
        // warehouse. The next two updates put those back; without them one case's incubation time
        // or company would decide the following ones.
        Estoque();
        Run(Q("UPDATE kaldo_ven.produto SET tempo_incubacao = NULL, principal = 1 WHERE sequencial_produto = 88201"));
        Run(Q("UPDATE kaldo_mat.almoxarifado SET codigo_empresa = 882 WHERE codigo_almoxarifado = 882"));
        // Pallet and box share the key 88251, so the same expected text fits both dialogs.
        Pallet(88251, 88201, 1, 2, 88251);
        for (const QString& s : Q(c.sql).split(u';', Qt::SkipEmptyParts)) Run(s);
        // The screens stay open from case to case. This works only because the selection dialogs
        // read the stock each time they open; a list cached in the editor would show the previous
        // case's box.
        Edita([&](Editor& e) {
            Dialogo<Caixas>(e.btnReservaCaixa, [&](Caixas& d) {
                EXPECT_EQ(Linhas(d.Q_Selecao, "ID_LOTE_ENTRADA"), c.oferecida ? Q("88251") : QString());
            });
            Dialogo<Pallets>(e.btnReservaPallet, [&](Pallets& d) {
                EXPECT_EQ(Linhas(d.Q_Selecao, "ID_PALLET"), c.oferecida ? Q("88251") : QString());
            });
        });
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// The pallet walk in the selection's order (oldest production first, not
// the key): what is missing is filled pallet by pallet, the last one only in
// part, and nothing is written once nothing is missing or on No.
TEST_F(Reservas, ReservingPalletsFillsWhatIsMissingOldestFirst) {
    struct Caso {
        const char* nome;
        double quantidade;
        bool antes;            // pallet 88209 already reserved with 10
        bool todos;            // "Selecionar Todos", else pallet 88201 only
        // The answer given to the question before saving.
        int resposta;
        const char* total;
        const char* faltamAntes;
        // In the form Reservado returns, with the rows in the order they were written. Without the
        // quantities it is also the list expected in the editor.
        const char* reservado;
        const char* faltam;
    };
    // In the first case 30 less 10 leaves 20: pallet 88202 gives all its 12, 88201 gives 8 of its
    // 15, and 88203 is marked but not written. With 10 of 10 reserved, Yes writes nothing. Marking
    // only 88201 takes its 15 and leaves 15, although the older 88202 is free.
    const Caso casos[] = {
        {"30 com 10 reservados", 30, true, true, mrYes, "30", "20", "88209:10 88202:12 88201:8", "0"},
        {"nada falta", 10, true, true, mrYes, "10", "0", "88209:10", "0"},
        {"resposta não", 30, true, true, mrNo, "30", "20", "88209:10", "20"},
        {"só o marcado", 30, false, false, mrYes, "30", "30", "88201:15", "15"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Estoque();
        // The item is replaced before Abre, so the editor opens on this case's quantity.
        Item(c.quantidade);
        // 88202 (12 boxes) is older than 88201 (15), 88203 (5) the newest.
        Pallet(88201, 88201, 15, 2, 88201);
        Pallet(88202, 88202, 12, 3, 88216);
        Pallet(88203, 88201, 5, 1, 88228);
        // Pallet 88209 has no row in the pallet table. It counts towards the reserved quantity and
        // is listed in the editor, but the dialog cannot offer it.
        if (c.antes)
            Run(Q("INSERT INTO kaldo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, quantidade_reservada) "
                  "VALUES (88201, 88209, 10)"));
        Abre();
        Edita([&](Editor& e) {
            EXPECT_EQ(e.lblTotalDoITemValor->Caption(), Q(c.total));
            EXPECT_EQ(e.lblFaltamValor->Caption(), Q(c.faltamAntes));
            Dialogo<Pallets>(e.btnReservaPallet, [&](Pallets& d) {
                EXPECT_EQ(Linhas(d.Q_Selecao, "ID_PALLET"), Q("88202 88201 88203"));
                if (c.todos) EXPECT_TRUE(ui.robot.Click(d.b_SelecionarTodos).Ok());
                else Marca(d.Q_Selecao, "ID_PALLET", {88201});
                // The confirmation is queued before B_Grava is clicked, because the question is
                // asked during that click.
                ui.ExpectConfirm(Q("Deseja incluir os Pallet's selecionados na reserva?"), c.resposta);
                EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
            });
            // Read after the dialog has closed and without reopening the editor, so it checks that
            // the editor refreshes its labels by itself.
            EXPECT_EQ(e.lblFaltamValor->Caption(), Q(c.faltam));
            // Strips the quantities from the expected text: "88209:10 88202:12 88201:8" becomes
            // "88209 88202 88201".
            EXPECT_EQ(Linhas(e.Q_ReservaPallet, "ID_PALLET"), Q(c.reservado).replace(QRegularExpression(Q(":\\d+")), QString()));
        });
        // Closing comes before the check, so the result is what outlasts the screens. The item
        // edit was cancelled on the way out, which shows that the reservations are stored by the
        // dialog and do not wait for the item to be saved.
        Fecha();
        EXPECT_EQ(Reservado(), Q(c.reservado));
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// A reserved box counts one whatever it holds; a pallet counts its boxes'
// quantities ("L") or its boxes; a pallet with a box reserved apart offers
// only its free boxes.
TEST_F(Reservas, BoxesCountOneAndAPalletOffersItsFreeBoxes) {
    struct Caso {
        const char* forma;
        const char* disponivel;   // the pallet of 3 boxes of 5, one reserved apart
        const char* qtde;         // the reserved pallet's quantity in the editor
    };
    // Three boxes of 5 make 15 by quantity or 3 by count. With one box reserved apart, 10 or 2
    // remain on offer.
    const Caso casos[] = {{"L", "10", "15"}, {"", "2", "3"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        Estoque();
        Run(Q("UPDATE kaldo_ven.produto SET forma_movimentacao = NULLIF('%1', '') WHERE sequencial_produto = 88201").arg(Q(c.forma)));
        Pallet(88201, 88201, 3, 2, 88201);
        Abre();
        Edita([&](Editor& e) {
            Dialogo<Caixas>(e.btnReservaCaixa, [&](Caixas& d) {
                EXPECT_EQ(Linhas(d.Q_Selecao, "ID_LOTE_ENTRADA"), Q("88201 88202 88203"));
                Marca(d.Q_Selecao, "ID_LOTE_ENTRADA", {88202});
                ui.ExpectConfirm(Q("Deseja incluir as Caixas selecionados na reserva?"), mrYes);
                EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
            });
            // 30 less one box gives 29 in both cases, even when pallets are counted by quantity
            // and the box holds 5.
            EXPECT_EQ(e.lblFaltamValor->Caption(), Q("29"));
            EXPECT_EQ(Linhas(e.Q_ReservaCaixa, "ID_LOTE_ENTRADA"), Q("88202"));
            // The box has no address of its own, so chamber and address shown here come from its
            // pallet.
            EXPECT_EQ(e.Q_ReservaCaixa->FieldByName(QStringLiteral("CAMARA"))->AsString(), Q("Câmara 1"));
            EXPECT_EQ(e.Q_ReservaCaixa->FieldByName(QStringLiteral("ENDERECO"))->AsString(), Q("A-01"));
            Dialogo<Pallets>(e.btnReservaPallet, [&](Pallets& d) {
                // A failed ASSERT leaves only this step; Dialogo then still closes the dialog.
                ASSERT_EQ(Linhas(d.Q_Selecao, "ID_PALLET"), Q("88201"));
                EXPECT_EQ(d.Q_Selecao->FieldByName(QStringLiteral("DISPONIVEL"))->DisplayText(), Q(c.disponivel));
                Marca(d.Q_Selecao, "ID_PALLET", {88201});
                ui.ExpectConfirm(Q("Deseja incluir os Pallet's selecionados na reserva?"), mrYes);
                EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok());
            });
            // QUANTIDADE is the whole pallet, including the box reserved apart, while
            // QUANTIDADE_RESERVADA is just the free part taken now. With 29 still missing, neither
            // 10 nor 2 is cut short.
            EXPECT_EQ(e.Q_ReservaPallet->FieldByName(QStringLiteral("QUANTIDADE"))->DisplayText(), Q(c.qtde));
            EXPECT_EQ(e.Q_ReservaPallet->FieldByName(QStringLiteral("QUANTIDADE_RESERVADA"))->DisplayText(), Q(c.disponivel));
        });
        Fecha();
        EXPECT_EQ(Reservado(), Q("88201:%1 | 88202").arg(Q(c.disponivel)));
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// "Faltam:" shows 0 once the reservations reach or pass the item.
TEST_F(Reservas, NothingMissingShowsZero) {
    // Reserving 31 of 30 shows 0 and not -1. Other values below ten get a leading zero, so 30 less
    // 29 shows "01", but nothing missing is a plain "0". A fraction is cut off, not rounded: 12.8
    // shows "12".
    struct Caso {
        double quantidade, reservado;
        const char* total;
        const char* faltam;
    } casos[] = {{30, 30, "30", "0"}, {30, 31, "30", "0"}, {30, 29, "30", "01"}, {5, 0, "05", "05"}, {12.8, 0, "12", "12"}};
    for (const Caso& c : casos) {
        // The sum is merely a label for failures; it works because it differs in each case: 60,
        // 61, 59, 5 and 12.8.
        SCOPED_TRACE(c.quantidade + c.reservado);
        Estoque();
        Item(c.quantidade);
        // A case without reservations gets no row at all, rather than one with quantity zero.
        if (c.reservado > 0)
            Run(Q("INSERT INTO kaldo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, quantidade_reservada) "
                  "VALUES (88201, 88209, %1)")
                    .arg(c.reservado));
        Abre();
        Edita([&](Editor& e) {
            EXPECT_EQ(e.lblTotalDoITemValor->Caption(), Q(c.total));
            EXPECT_EQ(e.lblFaltamValor->Caption(), Q(c.faltam));
        });
        Fecha();
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// A pallet another session reserved after the dialog opened is refused by
// the database; the pallet reserved before the refusal stays, the dialog
// closes and the editor shows what is stored.
TEST_F(Reservas, APalletReservedMeanwhileIsRefused) {
    // The older pallet, 88202, is walked first and succeeds; the conflict is placed on 88201, the
    // second one. With the ages swapped the refusal would come first and the test would no longer
    // show that earlier reservations stay.
    Pallet(88201, 88201, 15, 2, 88201);
    Pallet(88202, 88202, 12, 3, 88216);
    Abre();
    Edita([&](Editor& e) {
        Dialogo<Pallets>(e.btnReservaPallet, [&](Pallets& d) {
            // Both pallets are marked while both are still free. The other session's row follows,
            // so the dialog saves from a list that is out of date.
            EXPECT_TRUE(ui.robot.Click(d.b_SelecionarTodos).Ok());
            {
                kaldo::test::Session outra;
                outra.db->Execute(Q("INSERT INTO kaldo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, "
                                    "quantidade_reservada) VALUES (88298, 88201, 15)"));
            }
            // On Yes the walk stores 12 from 88202, leaving 18 to fill, and then fails on 88201.
            // The message is recognised by the constraint's name alone, so its wording and
            // language may change, but renaming the constraint breaks this test.
            ui.ExpectConfirm(Q("Deseja incluir os Pallet's selecionados na reserva?"), mrYes);
            ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) {
                return t.contains(Q("item_reserva_pallet_unica"));
            });
            // The click counts as failed because of the refusal, yet the dialog must have a result
            // set. If it stayed at mrNone, Dialogo would go on to click its exit button.
            EXPECT_TRUE(ui.robot.Click(d.B_Grava).Failed());
            EXPECT_NE(d.ModalResult(), mrNone);
        });
        // The editor lists the one pallet that was stored, and 30 less 12 gives the 18 still
        // missing.
        EXPECT_EQ(Linhas(e.Q_ReservaPallet, "ID_PALLET"), Q("88202"));
        EXPECT_EQ(e.lblFaltamValor->Caption(), Q("18"));
    });
    Fecha();
    // Reservado looks at item 88201 only, so the other session's reservation for 88298 does not
    // appear here.
    EXPECT_EQ(Reservado(), Q("88202:12"));
    Run(Q("DELETE FROM kaldo_ven.item_reserva_pallet WHERE sequencial_item_pedido = 88298"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The search keeps the box or pallet numbers holding the text (Enter runs
// it, a blank one shows all again); the marks touch the rows shown.
TEST_F(Reservas, SearchAndMarksOverTheRowsShown) {
    // Boxes 88201 and 88202 lie on the first pallet and box 88210 on the second. The searches
    // below rely on these digits: "8820" is found in two box numbers and "8821" in one.
    Pallet(88201, 88201, 2, 3, 88201);
    Pallet(88210, 88202, 1, 2, 88210);
    Abre();
    Edita([&](Editor& e) {
        Dialogo<Caixas>(e.btnReservaCaixa, [&](Caixas& d) {
            // Each search starts from the full stock and not from the previous result, since
            // "8821" finds a box that "CX-8820" had excluded. The blanks around "8821" are
            // ignored, and a text found nowhere leaves the list empty.
            struct Passo {
                const char* texto;
                const char* linhas;
            } passos[] = {{"CX-8820", "88201 88202"}, {"  8821 ", "88210"}, {"XYZ", ""}, {" ", "88201 88202 88210"}};
            for (const Passo& p : passos) {
                ui.robot.TypeOver(d.Word_Search, Q(p.texto));
                EXPECT_TRUE(ui.robot.PressKey(d.Word_Search, VK_RETURN).Ok());
                EXPECT_EQ(Linhas(d.Q_Selecao, "ID_LOTE_ENTRADA"), Q(p.linhas)) << p.texto;
            }
            // Marks touch only the rows the grid shows.
            d.cxGrid1DBTableView1->DataController()->Filter()->Root()->AddItem(
                d.cxGrid1DBTableView1->GetColumnByFieldName(QStringLiteral("ID_PALLET")), foEqual, 88201, Q("88201"));
            // The grid's filter hides rows without removing them from the dataset. Linhas still
            // walks all three, so "1 1 0" shows that the hidden box of pallet 88210 was left
            // unmarked.
            d.cxGrid1DBTableView1->DataController()->Filter()->SetActive(true);
            EXPECT_TRUE(ui.robot.Click(d.b_SelecionarTodos).Ok());
            EXPECT_EQ(Linhas(d.Q_Selecao, "SELECIONADO"), Q("1 1 0"));
            // With the filter off the same button reaches the third row too, and the rows already
            // marked stay marked.
            d.cxGrid1DBTableView1->DataController()->Filter()->SetActive(false);
            EXPECT_TRUE(ui.robot.Click(d.b_SelecionarTodos).Ok());
            EXPECT_EQ(Linhas(d.Q_Selecao, "SELECIONADO"), Q("1 1 1"));
            EXPECT_TRUE(ui.robot.Click(d.b_DesmarcarTodos).Ok());
            EXPECT_EQ(Linhas(d.Q_Selecao, "SELECIONADO"), Q("0 0 0"));
        });
        // A pallet without an address of its own whose boxes lie at two
        // addresses: two pallet rows with one pallet number.
        Run(Q("INSERT INTO kaldo_pcp.pallet (id_pallet, id_endereco_almoxarifado, situacao) VALUES (88220, NULL, 'C')"));
        // The helper Pallet always gives the pallet an address, so these rows are written by hand.
        // Made one day ago, they sort behind the pallets of three and two days.
        Run(Q("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet, "
              "id_endereco_almoxarifado, data_producao, data_validade, quantidade, expedido, cancelado) VALUES "
              "(88220, 'CX-88220', 88201, 88220, 88201, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', "
              "date_trunc('day', LOCALTIMESTAMP(0)) + interval '90 day', 5, 0, 0), "
              "(88221, 'CX-88221', 88201, 88220, 88202, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', "
              "date_trunc('day', LOCALTIMESTAMP(0)) + interval '90 day', 5, 0, 0)"));
        // Four rows for three pallets: 88220 appears once for each address of its boxes. The box
        // dialog above was left without saving, so every pallet is still free here.
        Dialogo<Pallets>(e.btnReservaPallet, [&](Pallets& d) {
            EXPECT_EQ(Linhas(d.Q_Selecao, "ID_PALLET"), Q("88201 88210 88220 88220"));
            // Every row shown is marked, both rows of the pallet at two addresses too.
            ui.robot.TypeOver(d.Word_Search, Q("8822"));
            // This dialog is searched with the button, the box dialog with Enter; both ways have
            // to filter the rows.
            EXPECT_TRUE(ui.robot.Click(d.B_Pesquisa).Ok());
            EXPECT_EQ(Linhas(d.Q_Selecao, "ID_PALLET"), Q("88220 88220"));
            EXPECT_TRUE(ui.robot.Click(d.b_SelecionarTodos).Ok());
            EXPECT_EQ(Linhas(d.Q_Selecao, "SELECIONADO"), Q("1 1"));
            EXPECT_TRUE(ui.robot.Click(d.b_DesmarcarTodos).Ok());
            EXPECT_EQ(Linhas(d.Q_Selecao, "SELECIONADO"), Q("0 0"));
            ui.robot.TypeOver(d.Word_Search, Q("8821"));
            EXPECT_TRUE(ui.robot.Click(d.B_Pesquisa).Ok());
            EXPECT_EQ(Linhas(d.Q_Selecao, "ID_PALLET"), Q("88210"));
            // The expected date is built from the server's clock because the boxes were dated with
            // the server's LOCALTIMESTAMP; a client with another date would fail otherwise. floor
            // drops the time of day, and 2 is the age in days given to pallet 88210.
            EXPECT_EQ(d.Q_Selecao->FieldByName(QStringLiteral("MENOR_DATA_PRODUCAO"))->DisplayText(),
                      FormatDateTime(QStringLiteral("dd/mm/yyyy"), std::floor(DataHoraServidor()) - 2));
        });
    });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Deleting asks first; No keeps the row, Yes deletes it and the labels follow.
TEST_F(Reservas, DeletingAReservationAsksFirst) {
    // The item starts with 10 from a pallet and two single boxes, so 30 less 12 leaves the 18
    // checked first.
    Pallet(88201, 88201, 3, 2, 88201);
    Run(Q("INSERT INTO kaldo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, quantidade_reservada) "
          "VALUES (88201, 88209, 10)"));
    Run(Q("INSERT INTO kaldo_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada) VALUES (88201, 88201), (88201, 88202)"));
    Abre();
    Edita([&](Editor& e) {
        // The delete buttons are clicked directly and not through Dialogo, so the tab has to be
        // selected here.
        ui.robot.SelectTab(e.TabSheet2);
        EXPECT_EQ(e.lblFaltamValor->Caption(), Q("18"));
        // The steps build on each other. No leaves everything at 18, removing the pallet gives
        // back 10 for 28, and removing one box gives back 1 for 29. The first box goes because the
        // cursor stands on it.
        struct Passo {
            TControl* botao;
            const char* pergunta;
            int resposta;
            const char* reservado;
            const char* faltam;
        } passos[] = {
            {e.btnExcluiReservaPallet, "Deseja excluir o Pallet da reserva?", mrNo, "88209:10 | 88201 88202", "18"},
            {e.btnExcluiReservaPallet, "Deseja excluir o Pallet da reserva?", mrYes, "88201 88202", "28"},
            {e.btnExcluiReservaCaixa, "Deseja excluir a Caixa da reserva?", mrYes, "88202", "29"},
        };
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.reservado);
            ui.ExpectConfirm(Q(p.pergunta), p.resposta);
            const vcl::test::ActionResult r = ui.robot.Click(p.botao);
            EXPECT_TRUE(r.Ok()) << r.Describe().toStdString();
            // Checked while the editor is still open: a confirmed deletion is stored at once and
            // does not wait for the item to be saved.
            EXPECT_EQ(Reservado(), Q(p.reservado));
            EXPECT_EQ(e.lblFaltamValor->Caption(), Q(p.faltam));
        }
        // Nothing under the cursor: nothing asked.
        EXPECT_TRUE(ui.robot.Click(e.btnExcluiReservaPallet).Ok());
    });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Without KALDO_SCREENSHOT_DIR this does nothing, so the screenshot tests still run their steps
// and checks in an ordinary run. The folder is created when needed, and the image format follows
// from the file name's ending.
void Foto(TForm* f, const char* nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(f->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + u'/' + QString::fromLatin1(nome))) << nome;
}

TEST_F(Reservas, ScreenshotOfThePalletDialog) {
    Pallet(88201, 88201, 15, 2, 88201);
    Pallet(88202, 88202, 12, 3, 88216);
    Pallet(88203, 88201, 5, 1, 88228);
    Abre();
    Edita([&](Editor& e) {
        Dialogo<Pallets>(e.btnReservaPallet, [&](Pallets& d) {
            // One marked row among three lets the picture show both states. Nothing is saved, and
            // the dialog is left by its exit button.
            Marca(d.Q_Selecao, "ID_PALLET", {88202});
            Foto(&d, "reserva_pallet.png");
        });
    });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(Reservas, ScreenshotOfTheShippingCriteriaTab) {
    // The two single boxes reserved below lie on pallet 88201, not on the reserved 88202, so no
    // box is counted twice.
    Pallet(88201, 88201, 15, 2, 88201);
    Pallet(88202, 88202, 12, 3, 88216);
    Run(Q("INSERT INTO kaldo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, quantidade_reservada) "
          "VALUES (88201, 88202, 12)"));
    Run(Q("INSERT INTO kaldo_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada) VALUES (88201, 88201), (88201, 88202)"));
    // The shipping criteria of the same tab, so the picture shows both groups.
    Run(Q("INSERT INTO kaldo_ven.criterio_expedicao (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final, "
          "quantidade, automatico, numero_lote, criterio) VALUES "
          "(88201, 88201, date '2026-02-01', date '2026-02-10', 20, 0, NULL, 'P'), "
          "(88202, 88201, date '2026-02-11', date '2026-02-20', 10, 1, NULL, 'P')"));
    Abre();
    Edita([&](Editor& e) {
        EXPECT_TRUE(ui.robot.SelectTab(e.TabSheet2).Ok());
        EXPECT_EQ(e.Q_CriterioExpedicao->RecordCount(), 2);
        // 30 less the pallet's 12 and two boxes gives 16. The criteria's quantities of 20 and 10
        // do not reduce what is missing; only reservations do.
        EXPECT_EQ(e.lblFaltamValor->Caption(), Q("16"));
        Foto(&e, "item_editor_criterios.png");
    });
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

} // namespace
