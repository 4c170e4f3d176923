// The chain-store distribution of the order detail: the store dialog's
// ticks, refusals, drawing and writes, the distribution grid's columns and
// captions, and the quantity checks of its cells.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/detail/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "platform/db/db.h"
#include "platform/ui/cxGridRobot.h"
#include "platform/ui/ui.h"
#include "tests/support/PedidoAberto.h"
#include "tests/support/ScreenFixture.h"

#include <QHeaderView>
#include <QTableView>

#include <cmath>
#include <functional>

#include <QDir>
#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;
using vcl::test::ActionResult;

namespace {

// The literals hold accented Portuguese text, so they are decoded as UTF-8 whatever the local
// 8-bit encoding is.
QString Q(const char* t) { return QString::fromUtf8(t); }

using Lojas = TF_DigitacaoPedidoDetalhesRedeLojas;

// These three texts are compared whole with what the screens show, accents and punctuation
// included, so a change of wording in the screens must be repeated here.
const QString kBloqueado = Q("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
const QString kCinquenta = Q("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
const QString kExcesso = Q("Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. "
                           "Por favor verifique.");

// Does nothing when KALDO_SCREENSHOT_DIR is unset or empty, so a test that calls it still runs all
// its other checks. With the variable set, the directory is created if needed and a failed save
// fails the test.
void Imagem(QWidget* w, const QString& nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(w->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

// A chain of 52 stores (clients 84101 to 84152, "LOJA 01" to "LOJA 52"
// sharing one head office) whose first store places the orders; 84152 is
// blocked now, 84151 was blocked and then released; 84102 has a short trade name.
class DistribuicaoRede : public kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe> {
protected:
    // Clears first, so rows left behind by an interrupted run cannot collide with the fixed 841xx
    // keys. Only the shared master data goes in here; each test adds its own orders, items and
    // distribution rows before it opens the screen.
    void InsertRows() override {
        Limpa();
        const QString usuario = UsuarioAtual().toUpper();
        // Limpa does not cover the employee table: its row is found by the current user's name, in
        // upper case on both sides, and replaced here on each set-up.
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, visualiza_pedidos_usuario, "
              "visualiza_pedido_equipe) VALUES ('%1', 84101, 1, 0, 1)")
                .arg(usuario));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (841, 'Empresa Rede')"));
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, versao_xml_nfe) "
              "VALUES (841, 'R', 1, '4.00')"));
        // Entity 84101 stands behind all 52 stores, while 84102 belongs to the representative
        // inserted further down.
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (84101, 84101, 'Rede'), "
              "(84102, 84102, 'Agente')"));
        // For g = 2 this gives client 84102, 'LOJA 02', trade name 'BEM' and cgc 84000000000200.
        // All stores share the cgc_matriz 84000000000191, which none of them has as its own cgc,
        // since those end in 00.
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz, uf) "
              "SELECT 84100 + g, 84101, 'LOJA ' || lpad(g::text, 2, '0'), CASE WHEN g = 2 THEN 'BEM' ELSE 'FANTASIA LOJA ' || "
              "lpad(g::text, 2, '0') END, lpad((84000000000000 + g * 100)::text, 14, '0'), '84000000000191', 'SC' "
              "FROM generate_series(1, 52) g"));
        // The state of a store is that of its last entry. 84152 goes from 'D' in January to 'B' in
        // February and ends blocked. 84151 has 'B' and 'D' on the same date, so only the higher
        // id, 84104, tells that the release came last.
        Run(Q("INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES "
              "(84101, 84152, '2026-01-01', 'D'), (84102, 84152, '2026-02-01', 'B'), "
              "(84103, 84151, '2026-03-01', 'B'), (84104, 84151, '2026-03-01', 'D')"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia) "
              "VALUES (84101, 84102, 'Agente', 'Agente')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (84101, 'Boleto')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) "
              "VALUES (84101, 84101, 0)"));
        Run(Q("INSERT INTO kaldo_mat.material (codigo_material, tipo_material) VALUES (84101, 'P')"));
        // Product 84102 has no net weight on purpose: the grid test uses it to show that an item
        // sold by weight gets its weight without one.
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
              "peso_liquido, codigo_unidade_medida, quantidade_embalagem) VALUES "
              "(84101, '84101', 'Caixa de frango', 84101, 2, 'KG', 1), (84102, '84102', 'Sem peso', 84101, NULL, 'KG', 1)"));
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
              "variacao_unidade_vendida) VALUES (84101, 84101, 'Tabela', 'UN', 0)"));
        Configuracao();
    }
    // The screens are closed before their rows are deleted. The configuration table is emptied
    // only if this fixture filled it, because that DELETE has no condition and would also remove a
    // row that was there before.
    void TearDown() override {
        Fecha();
        Limpa();
        if (criouConfiguracao) Run(Q("DELETE FROM kaldo.config_kaldo"));
        kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe>::TearDown();
    }
    // Rows that refer to others go before the rows they refer to: distribution, items, orders,
    // then the master data. Test data must stay inside these keys, 84100 to 84199 and company 841,
    // or it outlives the test.
    void Limpa() {
        for (const char* s :
             {"DELETE FROM kaldo_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido BETWEEN 84100 AND 84199",
              "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 84100 AND 84199",
              "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 841",
              "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco = 84101",
              "DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 84100 AND 84199",
              "DELETE FROM kaldo_mat.material WHERE codigo_material = 84101",
              "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 84101",
              "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 84101",
              "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 84101",
              "DELETE FROM kaldo_fin.historico_bloqueio_cliente WHERE id_historico_bloqueio BETWEEN 84100 AND 84199",
              "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 84100 AND 84199",
              "DELETE FROM kaldo_ven.entidade WHERE id_entidade IN (84101, 84102)",
              "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 841",
              "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 841"})
            Run(QString::fromLatin1(s));
    }
    // A configuration row that already exists is left as it is. Otherwise one is inserted and
    // remembered in criouConfiguracao for TearDown.
    void Configuracao() {
        if (Numero(Q("SELECT count(*) FROM kaldo.config_kaldo")) > 0) return;
        Run(Q("INSERT INTO kaldo.config_kaldo (calculo_faturamento) VALUES (NULL)"));
        criouConfiguracao = true;
    }
    // No screen is made up front, because the detail opens from the order list and needs the
    // order's rows to exist. Each test inserts them and then calls Abre.
    TF_DigitacaoPedidoDetalhe* CreateScreen() override { return nullptr; }

    // An approved open order of store 84101, distributed; `extra` sets more columns.
    void Pedido(int seq, const char* extra = "") {
        // The sequence number also serves as the order number, and the issue date is today at
        // midnight. The defaults give an order that is approved ('A'), not closed and flagged for
        // distribution.
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, sequencial_tabela_preco, data_emissao, situacao, fechado, pedido_cliente, "
              "codigo_modalidade_frete, valor_frete, cobrar_frete_venda, id_especie_cobranca, distribuicao_rede) VALUES "
              "(%1, %1, 841, 84101, 84101, 84101, date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, 'S/N', 1, 0, 0, 84101, 1)")
                .arg(seq));
        // `extra` is the text after SET, such as "situacao = 'C'", and runs as a second statement
        // so that it overrides the defaults above. It must not hold a percent sign followed by a
        // digit, which the second arg would take for a place marker.
        if (*extra) Run(Q("UPDATE kaldo_ven.pedido SET %1 WHERE sequencial_pedido = %2").arg(Q(extra)).arg(seq));
    }
    // The quantity fills both quantidade and quantidade_original. QString::arg writes the double
    // with a decimal point in any locale, so 7.5 reaches the SQL as 7.5 and not as 7,5.
    void Item(int item, int pedido, double quantidade, const char* extra = "") {
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "tipo_unidade_medida, quantidade, quantidade_original, valor_unitario, expedido, modo_embarque) "
              "VALUES (%1, %2, 84101, 'U', %3, %3, 10, 0, 'L')")
                .arg(item)
                .arg(pedido)
                .arg(quantidade));
        if (*extra) Run(Q("UPDATE kaldo_ven.item_pedido SET %1 WHERE sequencial_item_pedido = %2").arg(Q(extra)).arg(item));
    }
    // The distribution row of `item` with `sets` ("codigo_cliente_1 = 84101, quantidade_1 = 2").
    void Linha(int item, const char* sets = "") {
        // The row takes the item's number as its own id. A row the application creates later gets
        // another id, which is how a test can tell a rebuilt row from the one inserted here.
        Run(Q("INSERT INTO kaldo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido) "
              "VALUES (%1, %1)")
                .arg(item));
        if (*sets)
            Run(Q("UPDATE kaldo_ven.pedido_distribuicao_rede SET %1 WHERE sequencial_item_pedido = %2").arg(Q(sets)).arg(item));
    }
    // The detail works on the list's current record, so the list must hold the wanted order and
    // nothing else before the detail is opened from it.
    void Abre(int pedido) {
        lista = kaldo::test::AbreListaPedido(841, pedido);
        ASSERT_EQ(lista->MainTable->RecordCount(), 1) << pedido;
        form = kaldo::test::AbreDetalhePedido(lista);
    }
    // The detail goes before the list it was opened from. Both pointers are set to null, so a
    // second call does nothing: a test may close the screens itself and TearDown still calls this
    // again.
    void Fecha() {
        if (form) form->Free();
        form = nullptr;
        if (lista) lista->Free();
        lista = nullptr;
    }
    // Returns the first field of the first row, or -1 when there is no row or the field is NULL,
    // so a missing value differs from a real 0.
    double Numero(const QString& sql) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() || q.Fields()[0]->IsNull() ? -1 : q.Fields()[0]->AsFloat();
    }
    // Turns a whole result into one comparable string: fields parted by a space, rows by '|', NULL
    // as '-'. Two rows of two fields read "84101 1|84102 0", and an empty result gives an empty
    // string.
    QString Texto(const QString& sql) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i) campos << (q.Fields()[i]->IsNull() ? Q("-") : q.Fields()[i]->AsString());
            linhas << campos.join(u' ');
        }
        return linhas.join(u'|');
    }
    // The store columns in use on each distribution row of order `pedido`,
    // as "n:store" pairs, one text per row.
    QString Colunas(int pedido) {
        // The row is turned into JSON so that its 50 codigo_cliente_n columns can be read by a
        // computed name. NULL columns are filtered out before grouping, so a row without any store
        // is missing from the text altogether. Stores in columns 1 and 3 of two rows give "1:84101
        // 3:84103|1:84101 3:84103".
        return Texto(Q("SELECT string_agg(x.n || ':' || x.c, ' ' ORDER BY x.n) FROM kaldo_ven.pedido_distribuicao_rede d "
                       "JOIN kaldo_ven.item_pedido i ON i.sequencial_item_pedido = d.sequencial_item_pedido "
                       "CROSS JOIN LATERAL (SELECT n, (to_jsonb(d) ->> ('codigo_cliente_' || n)) c FROM generate_series(1, 50) n) x "
                       "WHERE i.sequencial_pedido = %1 AND x.c IS NOT NULL GROUP BY d.id_pedido_distribuicao_rede "
                       "ORDER BY d.id_pedido_distribuicao_rede")
                         .arg(pedido));
    }
    // The dialog's row of `loja` (-1 when it is not listed).
    static int LinhaLoja(Lojas& d, int loja) {
        // The index is the position in the view as sorted, so tests also use it to check the order
        // in which the stores are listed.
        TcxGridViewData* dados = d.cxGridRedesLojasDBTV->ViewData();
        for (int i = 0; i < dados->RowCount(); ++i)
            if (dados->Rows(i).Values(d.cxGridRedesLojasDBTVCODIGO_CLIENTE->Index()).toInt() == loja) return i;
        return -1;
    }
    // Acts as a toggle: the same call ticks a free store and unticks a chosen one. A refusal by
    // the dialog comes back as an aborted result. The row is looked up anew on each call, so
    // callers need not know its position.
    ActionResult Marca(Lojas& d, int loja) {
        return vcl::test::TickRow(ui.robot, d.cxGridRedesLojasDBTV, LinhaLoja(d, loja), d.cxGridRedesLojasDBTVSELECIONADO);
    }
    // Opens the store dialog with "Destinos" and runs `passo` in it.
    void Destinos(const std::function<void(Lojas&)>& passo) {
        // The expectation must stand before the click, because the dialog is modal and the click
        // returns only once it has closed. `passo` therefore has to end with B_Adicionar or
        // B_Sair.
        ui.ExpectModal<Lojas>([&](Lojas& d) { passo(d); });
        ui.robot.SelectTab(form->tabDistribuicaoRede);
        const ActionResult r = ui.robot.Click(form->btnDestinos);
        EXPECT_TRUE(r.Ok()) << r.Describe().toStdString();
    }

    TF_DigitacaoPedido* lista = nullptr;
    // True only when Configuracao inserted the row, which gives TearDown the right to delete it.
    bool criouConfiguracao = false;
};

} // namespace

namespace {

// Writes one row in the same "n:store" form as Colunas, so the two strings can be compared
// directly.
QString Esperadas(const std::vector<std::pair<int, int>>& pares) {
    QStringList l;
    for (const auto& [n, loja] : pares) l << Q("%1:%2").arg(n).arg(loja);
    return l.join(u' ');
}

// Fifty ticks fill the list; the 51st and a blocked store are refused with
// their messages and stay unticked; an untick frees one tick. The blocked
// store is drawn red, the one released after its block black.
TEST_F(DistribuicaoRede, TheDialogCountsTicksAndRefusesTheFiftyFirstAndBlockedStores) {
    // Two items, so that the choice of stores has to reach more than one row. No distribution row
    // is inserted, hence the count starts at 0.
    Pedido(84101);
    Item(84101, 84101, 10);
    Item(84102, 84101, 4);
    Abre(84101);
    Destinos([&](Lojas& d) {
        EXPECT_EQ(d.Caption(), Q("Redes Lojas"));
        EXPECT_EQ(d.cxGridRedesLojasDBTV->ViewData()->RowCount(), 52);
        EXPECT_EQ(d.qtdeAdicionada, 0);
        // The field follows the dataset's current record, so after each refused tick it is read
        // for the store that was just clicked.
        TField* selecionado = d.Q_RedesLojas->FieldByName(Q("SELECIONADO"));
        // The expected message is announced before the tick that raises it. The blocked store is
        // tried while the list is still empty, so the limit of fifty cannot be the cause of the
        // refusal.
        ui.ExpectMessage(mtError, kBloqueado);
        EXPECT_TRUE(Marca(d, 84152).Aborted());
        EXPECT_EQ(selecionado->AsInteger(), 0);
        EXPECT_EQ(d.qtdeAdicionada, 0);
        // 84101 to 84150 are exactly fifty stores, none of them blocked.
        for (int loja = 84101; loja <= 84150; ++loja) ASSERT_TRUE(Marca(d, loja).Ok()) << loja;
        EXPECT_EQ(d.qtdeAdicionada, 50);
        // 84151 was released, so the only thing that can stop it here is the limit. The same store
        // is accepted below, once a place is free.
        ui.ExpectMessage(mtError, kCinquenta);
        EXPECT_TRUE(Marca(d, 84151).Aborted());
        EXPECT_EQ(selecionado->AsInteger(), 0);
        EXPECT_EQ(d.qtdeAdicionada, 50);
        // This second click on 84110 unticks it and takes the count from 50 to 49; 84151 then
        // brings it back to 50.
        ASSERT_TRUE(Marca(d, 84110).Ok());
        EXPECT_EQ(d.qtdeAdicionada, 49);
        ASSERT_TRUE(Marca(d, 84151).Ok());
        EXPECT_EQ(d.qtdeAdicionada, 50);

        // Puts the focus on the first row, that of 84101. The table below expects a white font for
        // it, and a background of its own, while the other stores keep the colours of their state.
        ASSERT_TRUE(vcl::test::ClickCell(ui.robot, d.cxGridRedesLojasDBTV, 0, d.cxGridRedesLojasDBTVRAZAO_SOCIAL).Ok());
        const struct {
            int loja;
            TColor fonte;
        } cores[] = {{84152, clRed}, {84151, clBlack}, {84120, clBlack}, {84101, clWhite}};
        for (const auto& c : cores) {
            const TGridCellStyle s = d.cxGridRedesLojasDBTV->CellStyle(LinhaLoja(d, c.loja), d.cxGridRedesLojasDBTVRAZAO_SOCIAL);
            EXPECT_EQ(s.FontColor, c.fonte) << c.loja;
            if (c.loja == 84101) {
                EXPECT_EQ(s.BrushColor, 6956042);
            }
        }
        EXPECT_EQ(d.cxGridRedesLojasDBTV->ViewData()->Rows(LinhaLoja(d, 84152)).DisplayTexts(
                      d.cxGridRedesLojasDBTVDESCRICAO_SIT_CLIENTE->Index()),
                  Q("Bloqueado"));
        ASSERT_TRUE(ui.robot.Click(d.B_Adicionar).Ok());
    });
    std::vector<std::pair<int, int>> pares;
    // Store 84110 was unticked, so the columns close up over it: columns 1 to 9 hold 84101 to
    // 84109, column 10 holds 84111 and column 50 holds 84151.
    for (int n = 1; n <= 50; ++n) pares.emplace_back(n, n <= 9 ? 84100 + n : 84101 + n);
    const QString todas = Esperadas(pares);
    EXPECT_EQ(Colunas(84101), todas + u'|' + todas);
    int visiveis = 0;
    for (TcxGridColumn* c : form->cxGridDistribuicaoRedeDBBTVQUANTIDADE) visiveis += c->Visible() ? 1 : 0;
    EXPECT_EQ(visiveis, 50);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// An untick clears the store's column on every row and keeps its
// quantities; new stores take the first free columns, in list order; the
// writes are one transaction, so a failing one leaves every row as it was.
TEST_F(DistribuicaoRede, UntickedStoresFreeTheirColumnAndNewStoresTakeTheFirstFreeOnes) {
    // Column 2 is left empty between two used ones, so the test can tell filling the first gap
    // from appending after the last store.
    Pedido(84101);
    Item(84101, 84101, 10);
    Item(84102, 84101, 6);
    Linha(84101, "codigo_cliente_1 = 84101, codigo_cliente_3 = 84103, quantidade_3 = 4");
    Linha(84102, "codigo_cliente_1 = 84101, codigo_cliente_3 = 84103, quantidade_3 = 2");
    Abre(84101);
    // Used for both the failed and the successful attempt. Its opening checks thus also prove that
    // the failed one left two stores chosen. The chosen stores are listed first, so 84103 stands
    // before 84102.
    const auto escolhe = [&](Lojas& d) {
        EXPECT_EQ(d.qtdeAdicionada, 2);
        EXPECT_EQ(LinhaLoja(d, 84101), 0);
        EXPECT_EQ(LinhaLoja(d, 84103), 1);
        EXPECT_EQ(LinhaLoja(d, 84102), 2);
        ASSERT_TRUE(Marca(d, 84103).Ok());
        // 84105 is ticked before 84104 on purpose. The result must be 84104 in column 2 and 84105
        // in column 3, which follows the list and not the clicks. One store dropped and two added
        // take the count from 2 to 3.
        ASSERT_TRUE(Marca(d, 84105).Ok());
        ASSERT_TRUE(Marca(d, 84104).Ok());
        EXPECT_EQ(d.qtdeAdicionada, 3);
    };
    // A refusal of the database on the last write.
    Run(Q("CREATE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS "
          "$$ BEGIN RAISE EXCEPTION 'coluna recusada'; END $$"));
    // Only an update that puts 84105 into column 3 is refused. Clearing that column passes,
    // because a comparison with NULL is not true, and so does an update that leaves 84103 there.
    // Earlier changes can thus succeed first and have to be undone.
    Run(Q("CREATE TRIGGER recusa BEFORE UPDATE ON kaldo_ven.pedido_distribuicao_rede FOR EACH ROW "
          "WHEN (NEW.codigo_cliente_3 = 84105) EXECUTE FUNCTION pg_temp.recusa()"));
    Destinos([&](Lojas& d) {
        escolhe(d);
        ui.ExpectMessageBox(Q("coluna recusada."), QString(), IDOK);
        // A database error makes the click fail, unlike the refusals of a tick, which abort. The
        // dialog stays open afterwards and has to be left with B_Sair.
        const ActionResult r = ui.robot.Click(d.B_Adicionar);
        EXPECT_TRUE(r.Failed());
        EXPECT_TRUE(r.message.contains(Q("coluna recusada"))) << r.message.toStdString();
        ASSERT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    const QString antes = Q("1:84101 3:84103|1:84101 3:84103");
    EXPECT_EQ(Colunas(84101), antes);
    // The trigger has to go before the next attempt, which makes the very same write.
    Run(Q("DROP TRIGGER recusa ON kaldo_ven.pedido_distribuicao_rede"));

    Destinos([&](Lojas& d) {
        escolhe(d);
        ASSERT_TRUE(ui.robot.Click(d.B_Adicionar).Ok());
    });
    EXPECT_EQ(Colunas(84101), Q("1:84101 2:84104 3:84105|1:84101 2:84104 3:84105"));
    // Sorted by the quantity itself, so the 2 of item 84102 comes before the 4 of item 84101. Both
    // were entered for 84103 and now stand in the column taken by 84105.
    EXPECT_EQ(Texto(Q("SELECT quantidade_3 FROM kaldo_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido IN (84101, 84102) "
                      "ORDER BY 1")),
              Q("2|4"));
    // Leaving with "&Sair" writes nothing.
    Destinos([&](Lojas& d) {
        // Unticks 84101, a change that would show in Colunas if it were written.
        ASSERT_TRUE(Marca(d, 84101).Ok());
        ASSERT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
    EXPECT_EQ(Colunas(84101), Q("1:84101 2:84104 3:84105|1:84101 2:84104 3:84105"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Confirming with every store unticked deletes the rows with their
// quantities; the rebuild after the dialog makes empty rows again.
TEST_F(DistribuicaoRede, ConfirmingNoStoreDeletesEveryRowOfTheOrder) {
    Pedido(84101);
    Item(84101, 84101, 10);
    Item(84102, 84101, 6);
    Linha(84101, "codigo_cliente_1 = 84101, quantidade_1 = 3");
    Linha(84102, "codigo_cliente_1 = 84101, quantidade_1 = 1");
    Abre(84101);
    Destinos([&](Lojas& d) {
        // The only chosen store is unticked, so the dialog is confirmed with nothing selected.
        ASSERT_TRUE(Marca(d, 84101).Ok());
        EXPECT_EQ(d.qtdeAdicionada, 0);
        ASSERT_TRUE(ui.robot.Click(d.B_Adicionar).Ok());
    });
    // Linha made each id equal to its item, so "False" shows that the old row is gone and a new
    // one stands in its place. The 0 shows that neither the store nor the quantity came back.
    EXPECT_EQ(Texto(Q("SELECT id_pedido_distribuicao_rede = sequencial_item_pedido, num_nonnulls(quantidade_1, codigo_cliente_1) "
                      "FROM kaldo_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido IN (84101, 84102) ORDER BY 1")),
              Q("False 0|False 0"));
    // Band 1 holds the quantity columns; with no store in use it is hidden as a whole.
    EXPECT_FALSE(form->cxGridDistribuicaoRedeDBBTV->Bands()->Items(1)->Visible());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The row total of the cells may reach the item's quantity but not pass
// it: the editor refuses the typed value, the post refuses a row over it;
// an emptied cell counts 0; a posted row is written at once.
TEST_F(DistribuicaoRede, TheCellsMayDistributeTheItemsQuantityAndNoMore) {
    Pedido(84101);
    Item(84101, 84101, 10);
    Linha(84101, "codigo_cliente_1 = 84101, codigo_cliente_2 = 84102, quantidade_1 = 4");
    Abre(84101);
    ASSERT_TRUE(ui.robot.SelectTab(form->tabDistribuicaoRede).Ok());
    TcxGridDBBandedTableView* v = form->cxGridDistribuicaoRedeDBBTV;
    TcxGridColumn* const* q = form->cxGridDistribuicaoRedeDBBTVQUANTIDADE;
    // The cases build on each other, with 10 to distribute and 4 already in column 1: 4 + 6 = 10
    // passes, 4 + 6,001 does not, 4 + 5,5 = 9,5 passes. Column 1 is then emptied, so 0 + 10
    // passes, 0,001 + 10 does not, and 0 + 10 passes. Changing their order changes the expected
    // answers.
    const struct {
        int coluna;
        const char* texto;
        bool aceito;
    } casos[] = {{2, "6", true}, {2, "6,001", false}, {2, "5,5", true}, {1, "", true}, {2, "10", true}, {1, "0,001", false}, {1, "0", true}};
    for (const auto& c : casos) {
        // The editor's refusal arrives as a message box with an OK button, while the refusal at
        // the post further down is a message of type mtError, so the two need different
        // expectations.
        if (!c.aceito) ui.ExpectMessageBox(kExcesso, QString(), IDOK);
        const ActionResult r = vcl::test::EditCell(ui.robot, v, 0, q[c.coluna - 1], Q(c.texto));
        EXPECT_EQ(r.Ok(), c.aceito) << c.coluna << " " << c.texto << " " << r.Describe().toStdString();
        if (!c.aceito) {
            EXPECT_EQ(r.message, kExcesso);
        }
    }
    // The grid's exit handler is called directly, through the robot, so that an abort inside it
    // becomes a result to check and does not end the test.
    ASSERT_TRUE(ui.robot.Run(form->cxGridDistribuicaoRede, [&] { form->cxGridDistribuicaoRedeExit(nullptr); }).Ok());
    EXPECT_EQ(form->Q_ItemDistribuicaoRede->State(), dsBrowse);
    // NULL is shown as '-', so the expected "0 10" also tells that the last typed 0 was stored as
    // a zero and not as an empty cell.
    const QString linha = Q("SELECT coalesce(quantidade_1::text, '-') || ' ' || coalesce(quantidade_2::text, '-') "
                            "FROM kaldo_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = 84101");
    EXPECT_EQ(Texto(linha), Q("0 10"));
    EXPECT_DOUBLE_EQ(form->Q_ItemDistribuicaoRede->FieldByName(Q("TOTAL_DISTRIBUIDO"))->AsFloat(), 10);

    // A row over the quantity that reaches the post.
    form->Q_ItemDistribuicaoRede->Edit();
    // Setting the field in the dataset passes by the cell editor, so only the check at the post
    // can stop it: 0 + 10 + 0.5 = 10.5 against 10. Column 3 has no store, yet its quantity counts.
    form->Q_ItemDistribuicaoRede->FieldByName(Q("QUANTIDADE_3"))->SetAsFloat(0.5);
    ui.ExpectMessage(mtError, kExcesso);
    EXPECT_TRUE(ui.robot.Run(form->cxGridDistribuicaoRede, [&] { form->cxGridDistribuicaoRedeExit(nullptr); }).Aborted());
    // The refused post leaves the row in edit, so it is cancelled here; the stored row still has
    // its earlier values.
    EXPECT_EQ(form->Q_ItemDistribuicaoRede->State(), dsEdit);
    form->Q_ItemDistribuicaoRede->Cancel();
    EXPECT_EQ(Texto(linha), Q("0 10"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The distribution grid posts each typed quantity at once, moves to the next
// store on Enter (and back on Shift+Enter) and has a header of two lines' height.
TEST_F(DistribuicaoRede, EachQuantityPostsAtOnceAndEnterMovesToTheNextStore) {
    Pedido(84101);
    Item(84101, 84101, 10);
    Linha(84101, "codigo_cliente_1 = 84101, codigo_cliente_2 = 84102");
    Abre(84101);
    ASSERT_TRUE(ui.robot.SelectTab(form->tabDistribuicaoRede).Ok());
    TcxGridDBBandedTableView* v = form->cxGridDistribuicaoRedeDBBTV;
    TcxGridColumn* const* q = form->cxGridDistribuicaoRedeDBBTVQUANTIDADE;
    ASSERT_TRUE(vcl::test::EditCell(ui.robot, v, 0, q[0], Q("3")).Ok());
    // The dataset is already back in browse although the focus has not left the row, which shows
    // that the edit of the cell itself made the post.
    EXPECT_EQ(form->Q_ItemDistribuicaoRede->State(), dsBrowse);
    EXPECT_DOUBLE_EQ(form->Q_ItemDistribuicaoRede->FieldByName(Q("QUANTIDADE_1"))->AsFloat(), 3);
    EXPECT_EQ(v->Controller()->FocusedColumn(), q[0]);
    // EditCell leaves the focus on the edited cell, so the move is caused by this key alone.
    ASSERT_TRUE(ui.robot.PressKey(form->cxGridDistribuicaoRede, VK_RETURN).Ok());
    EXPECT_EQ(v->Controller()->FocusedColumn(), q[1]);
    ASSERT_TRUE(ui.robot.PressKey(form->cxGridDistribuicaoRede, VK_RETURN, TShiftState(ssShift)).Ok());
    EXPECT_EQ(v->Controller()->FocusedColumn(), q[0]);
    // The header height is read from the Qt widget behind the grid, as a limit on the header and
    // not as its current size.
    auto* tree = static_cast<QTableView*>(form->cxGridDistribuicaoRede->TreeWidget());
    EXPECT_EQ(tree->horizontalHeader()->maximumHeight(), 32);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The grid shows one quantity column per store column in use, captioned
// with the store's code, a carriage return and up to 11 characters of its
// trade name; an item added later gets the stores of the others; the item
// columns as the query derives them.
TEST_F(DistribuicaoRede, TheGridShowsTheStoreColumnsInUseWithTheirCaptions) {
    // Three items but only two distribution rows: the third item's row must come from the
    // application, with the stores of the other two. The used columns 1, 2 and 7 leave a gap, so
    // the visible columns cannot simply be the first three.
    Pedido(84101);
    Item(84101, 84101, 10, "peso_medio_estoque = 2.5");
    Item(84102, 84101, 7.5, "sequencial_produto = 84102, tipo_unidade_medida = 'P'");
    Item(84103, 84101, 1, "expedido = 1, quantidade_expedido = 3.5, quantidade_peso = 3.25");
    Linha(84101, "codigo_cliente_1 = 84101, codigo_cliente_2 = 84102, codigo_cliente_7 = 84107");
    Linha(84102, "codigo_cliente_1 = 84101, codigo_cliente_2 = 84102, codigo_cliente_7 = 84107");
    Abre(84101);
    EXPECT_TRUE(form->tabDistribuicaoRede->TabVisible());
    ASSERT_TRUE(ui.robot.SelectTab(form->tabDistribuicaoRede).Ok());
    const QString colunas = Q("1:84101 2:84102 7:84107");
    EXPECT_EQ(Colunas(84101), colunas + u'|' + colunas + u'|' + colunas);
    TcxGridDBBandedTableView* v = form->cxGridDistribuicaoRedeDBBTV;
    for (int n = 1; n <= 50; ++n) {
        TcxGridColumn* c = form->cxGridDistribuicaoRedeDBBTVQUANTIDADE[n - 1];
        // "FANTASIA LO" is the first 11 characters of "FANTASIA LOJA 01", the space included;
        // "BEM" is shorter and is shown whole. Every other column expects an empty string, which
        // here means hidden.
        const QString esperado = n == 1 ? Q("84101\rFANTASIA LO") : n == 2 ? Q("84102\rBEM") : n == 7 ? Q("84107\rFANTASIA LO") : QString();
        EXPECT_EQ(c->Visible(), !esperado.isEmpty()) << n;
        if (!esperado.isEmpty()) {
            EXPECT_EQ(c->Caption(), esperado) << n;
        }
    }
    EXPECT_TRUE(v->Bands()->Items(1)->Visible());
    EXPECT_EQ(v->Bands()->Items(1)->Width(), 240);
    EXPECT_EQ(v->Bands()->Items(0)->Width(), 531);
    // Without automatic width the columns are not squeezed or stretched to fit the view, so the
    // band widths checked above are those set by the screen.
    EXPECT_FALSE(v->OptionsView()->ColumnAutoWidth());
    // Row 0 weighs 10 x 2.5 = 25, from the item's average stock weight and not from the product's
    // net weight of 2, which would give 20. Row 1, sold by weight, shows its 7.5 as weight with a
    // quantity of 1. Row 2 is shipped, so its shipped 3.5 and 3.25 replace the ordered 1.
    const struct {
        int linha;
        const char *quantidade, *peso, *unidade;
    } itens[] = {{0, "10", "25,000", "UN"}, {1, "1", "7,500", "KG"}, {2, "3,5", "3,250", "UN"}};
    const auto texto = [&](int linha, const char* campo) {
        return v->ViewData()->Rows(linha).DisplayTexts(v->GetColumnByFieldName(QString::fromLatin1(campo))->Index());
    };
    for (const auto& i : itens) {
        EXPECT_EQ(texto(i.linha, "QUANTIDADE_ITEM"), Q(i.quantidade)) << i.linha;
        EXPECT_EQ(texto(i.linha, "PESO_ITEM"), Q(i.peso)) << i.linha;
        EXPECT_EQ(texto(i.linha, "TIPO_UNIDADE_MEDIDA"), Q(i.unidade)) << i.linha;
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// A cancelled order's rebuild inserts the missing rows but copies no stores.
TEST_F(DistribuicaoRede, ACancelledOrderCopiesNoStoresIntoNewRows) {
    // Item 84102 has no row yet. On an open order the rebuild would give it store 84101; here the
    // expected "84102 0" means that the row exists and its first store column is empty.
    Pedido(84101, "situacao = 'C'");
    Item(84101, 84101, 10);
    Item(84102, 84101, 5);
    Linha(84101, "codigo_cliente_1 = 84101");
    Abre(84101);
    form->MontaGridDistribuicaoRede();
    EXPECT_EQ(Texto(Q("SELECT sequencial_item_pedido, num_nonnulls(codigo_cliente_1) FROM kaldo_ven.pedido_distribuicao_rede "
                      "WHERE sequencial_item_pedido IN (84101, 84102) ORDER BY 1")),
              Q("84101 1|84102 0"));
}

// The quantity columns take typing only while the order is open.
TEST_F(DistribuicaoRede, TheQuantityColumnsAreEditableOnlyOnAnOpenOrder) {
    const struct {
        const char* estado;
        bool editavel;
    } casos[] = {{"fechado = 0", true}, {"fechado = 1", false}};
    // Each case has an order number of its own, used for the item and the distribution row as
    // well, so the first order's rows can stay while the second is tested.
    int pedido = 84101;
    for (const auto& c : casos) {
        Pedido(pedido, c.estado);
        Item(pedido, pedido, 10);
        Linha(pedido, "codigo_cliente_1 = 84101");
        Abre(pedido);
        // Checks all fifty columns, including the hidden ones, since any of them can come into use
        // when stores are chosen.
        for (TcxGridColumn* q : form->cxGridDistribuicaoRedeDBBTVQUANTIDADE)
            ASSERT_EQ(q->Options()->Editing(), c.editavel) << c.estado << " " << q->Name().toStdString();
        // Closes this case's screens before Abre overwrites the two pointers in the next round.
        Fecha();
        ++pedido;
    }
}

// The check box writes the flag and shows or hides the tab; the rows stay.
TEST_F(DistribuicaoRede, TheCheckBoxSwitchesTheFlagAndTheTab) {
    // Overrides the flag that Pedido sets, so the screen opens with the tab hidden although a
    // distribution row already exists.
    Pedido(84101, "distribuicao_rede = 0");
    Item(84101, 84101, 10);
    Linha(84101, "codigo_cliente_1 = 84101");
    Abre(84101);
    // The flag is read from the list's table, since the detail edits that same record. The field
    // stays usable for as long as the list is open.
    TField* flag = lista->MainTable->FieldByName(Q("DISTRIBUICAO_REDE"));
    EXPECT_FALSE(form->tabDistribuicaoRede->TabVisible());
    ASSERT_TRUE(form->ckbDistribuicaoRede->Enabled());
    ASSERT_TRUE(ui.robot.Click(form->ckbDistribuicaoRede).Ok());
    EXPECT_EQ(flag->AsInteger(), 1);
    EXPECT_TRUE(form->tabDistribuicaoRede->TabVisible());
    // The dataset of the grid opens and closes together with the tab, so it holds no data while
    // the flag is off.
    EXPECT_TRUE(form->Q_ItemDistribuicaoRede->Active());
    ASSERT_TRUE(ui.robot.Click(form->ckbDistribuicaoRede).Ok());
    EXPECT_EQ(flag->AsInteger(), 0);
    EXPECT_FALSE(form->tabDistribuicaoRede->TabVisible());
    EXPECT_FALSE(form->Q_ItemDistribuicaoRede->Active());
    EXPECT_EQ(Colunas(84101), Q("1:84101"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The pictures: the distribution tab of fifty stores and the store dialog.
TEST_F(DistribuicaoRede, ScreenshotsOfTheDistributionAndTheStores) {
    Pedido(84101);
    // Builds one SET list for all fifty columns, "codigo_cliente_1 = 84101, codigo_cliente_2 =
    // 84102, ...", which is then given to the row of each item.
    QString sets;
    // Store 84152, blocked after it was chosen, holds column 3.
    for (int n = 1; n <= 50; ++n) sets += Q("%1codigo_cliente_%2 = %3").arg(n == 1 ? "" : ", ").arg(n).arg(n == 3 ? 84152 : 84100 + n);
    for (int i = 0; i < 4; ++i) {
        Item(84101 + i, 84101, 120 + 10 * i);
        Linha(84101 + i, sets.toUtf8().constData());
        // Written by SQL, so the screen's check of the total does not apply. The values vary in
        // length and decimals to show how the narrow cells display them; together they make
        // 1246.875.
        Run(Q("UPDATE kaldo_ven.pedido_distribuicao_rede SET quantidade_1 = 12.5, quantidade_2 = 1234.25, quantidade_3 = 0.125 "
              "WHERE sequencial_item_pedido = %1")
                .arg(84101 + i));
    }
    // Raises the first item from 120 to 1500, above the 1246.875 distributed in its row.
    Run(Q("UPDATE kaldo_ven.item_pedido SET quantidade = 1500 WHERE sequencial_item_pedido = 84101"));
    Abre(84101);
    // A fixed width keeps the picture independent of the size in which the form opens.
    form->SetClientWidth(1180);
    ASSERT_TRUE(ui.robot.SelectTab(form->tabDistribuicaoRede).Ok());
    // Array index 1 is column 2. Its 1234.25 is shown with a point for the thousands, a comma and
    // three decimals.
    EXPECT_EQ(form->cxGridDistribuicaoRedeDBBTV->ViewData()->Rows(0).DisplayTexts(
                  form->cxGridDistribuicaoRedeDBBTVQUANTIDADE[1]->Index()),
              Q("1.234,250"));
    Imagem(form->Widget(), Q("pedido_distribuicao.png"));
    Destinos([&](Lojas& d) {
        // Row 2 follows from column 3, so the chosen stores are listed in the order of their
        // columns; sorted by code, 84152 would come last among them.
        EXPECT_EQ(LinhaLoja(d, 84152), 2);
        EXPECT_EQ(d.cxGridRedesLojasDBTV->CellStyle(2, d.cxGridRedesLojasDBTVNOME_FANTAZIA).FontColor, clRed);
        // The blocked store still counts as chosen: the refusal applies to ticking it, not to
        // loading a choice made earlier.
        EXPECT_EQ(d.qtdeAdicionada, 50);
        // Moves the focus to row 5, because the focused row has colours of its own and would hide
        // the red of row 2 in the picture.
        ASSERT_TRUE(vcl::test::ClickCell(ui.robot, d.cxGridRedesLojasDBTV, 5, d.cxGridRedesLojasDBTVRAZAO_SOCIAL).Ok());
        Imagem(d.Widget(), Q("redes_lojas.png"));
        ASSERT_TRUE(ui.robot.Click(d.B_Sair).Ok());
    });
}

} // namespace
