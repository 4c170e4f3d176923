// Building load lists from sales orders: the order list's "&Gerar Romaneio",
// both order-adding screens, the load-list choice and sending to expedition,
// on rows of their own (company 29, keys 29xxx) removed after each test.
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio.h"
#include "invoicing/load_list_building/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "invoicing/expedition/U_ConsultaClienteSefaz.h"
#include "invoicing/load_list_building/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "orders/list/U_DigitacaoPedido.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QWidget>

#include <functional>

using namespace vcl;
using namespace kaldo;
using kaldo::test::SalvaImagem;
using kaldo::test::Valor;

namespace {

// Expected when an add is clicked with no row marked in the upper grid. The click then ends
// aborted, before a load list is created.
const QString kSelecione =
    QStringLiteral("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
// Expected when the marked rows are marchant orders alone and more than one. The spaces at both
// ends belong to the expected text.
const QString kMarchantUm =
    QStringLiteral(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ");

// Decodes a literal as UTF-8, which the accented captions and messages need in order to compare
// equal with the text on the screens.
QString Q(const char* s) { return QString::fromUtf8(s); }

} // namespace

// GoogleTest finds this printer by argument-dependent lookup, which searches the global namespace
// where QString lives. That is why the unnamed namespace is closed around it: inside, the lookup
// would miss it and a failed comparison would not show the text. The static keyword keeps it local
// to this source.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Fixture on the order list. Gera opens an adding screen from it and runs a script there,
// Seleciona marks rows, Lista reads a grid's dataset, and Ordens reads what reached the database.
// Romaneio, Liga, Parametro and Direitos prepare states directly by SQL, so that a test starts
// from a known list, parameter or right.
class MontaRomaneio : public kaldo::test::ScreenTest<TF_DigitacaoPedido> {
protected:
    // Limpa goes first because the rows below have fixed keys, and a run that ended before
    // TearDown may have left some behind. What is shared with others, the employee row and the
    // configuration, is read before it is changed so that TearDown can undo it.
    void InsertRows() override {
        Limpa();
        // The queries compare this value with upper(username), so it has to be in upper case for
        // the user's rows to be found.
        usuario = UsuarioAtual();
        // The user's own employee row is shared: its rights are put back afterwards.
        restaura = Valor(QStringLiteral(
            "SELECT concat('UPDATE kaldo_rh.funcionario SET permite_gerar_rom_tela_pedido = ', "
            "coalesce(permite_gerar_rom_tela_pedido::text, 'NULL'), ', alterar_pedidos = ', "
            "coalesce(alterar_pedidos::text, 'NULL'), ', visualiza_pedidos_usuario = ', "
            "coalesce(visualiza_pedidos_usuario::text, 'NULL'), ', permite_alterar_rom_integrado = ', "
            "coalesce(permite_alterar_rom_integrado::text, 'NULL'), ' WHERE upper(username) = ', "
            "quote_literal(upper(username))) FROM kaldo_rh.funcionario WHERE upper(username) = '%1'")
                             .arg(usuario));
        // An empty restaura means that the user has no employee row. One is then inserted under
        // code 29001, which TearDown deletes by that code. Without a row the updates in Direitos
        // would change nothing and no right would be granted.
        if (restaura.isEmpty())
            Insert(Q("kaldo_rh.funcionario"), {{Q("username"), usuario}, {Q("codigo_funcionario"), 29001}});
        // Starting point for the tests: load lists may be generated, ALTERAR_PEDIDOS is off, so an
        // add creates its list without a question, and orders typed by others are shown.
        Direitos(0, 0);
        // "&Gerar Romaneio" is shown only when the configuration asks for it.
        gerarRomaneio = Valor(Q("SELECT COALESCE(gerar_romaneio_pedido::text, 'NULL') FROM kaldo.config_kaldo LIMIT 1"));
        // Three cases are told apart: an empty string means no configuration row, the text NULL a
        // row with a null value, and a number the stored value. The COALESCE keeps the first two
        // from looking alike.
        Run(gerarRomaneio.isEmpty() ? Q("INSERT INTO kaldo.config_kaldo (gerar_romaneio_pedido) VALUES (1)")
                                    : Q("UPDATE kaldo.config_kaldo SET gerar_romaneio_pedido = 1"));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (29, 'Empresa Montagem')"));
        // With utiliza_ordem_carregamento at 0 the list opens the plain adding screen; tests of
        // the other screen set it to 1. The freight default '9' differs from the '1' that Pedido
        // writes, so a test can tell which of the two a new load list took.
        Insert(Q("kaldo_ven.parametros"), {{Q("codigo_empresa"), 29}, {Q("utiliza_ordem_carregamento"), 0},
                                           {Q("filtro_digitacao_pedido"), Q("E")}, {Q("utiliza_ordem_entrega"), 1},
                                           {Q("valida_cliente_dev_romaneio"), 0}, {Q("frete_padrao"), Q("9")}});
        // The current user is joined to team 29001, the one Pedido writes into the orders.
        Run(Q("INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (29001, 291, 'Equipe Norte'), (29002, 292, 'Equipe Sul')"));
        Insert(Q("kaldo_ven.equipe_venda_usuario"), {{Q("id_equipe_venda"), 29001}, {Q("username"), usuario}});
        Run(Q("INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (29001, 'Região Norte')"));
        Insert(Q("kaldo_fin.regiao_usuario"), {{Q("sequencial_regiao_venda"), 29001}, {Q("usuario"), usuario}});
        // Entities 29001 to 29009, numbered like the customers inserted below. Customer 29008 is
        // therefore entity 29008, which is what lets a representative with that entity be the
        // customer itself.
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, nome, fantasia, endereco, numero, cidade, bairro) "
              "SELECT 29000 + g, 'Cliente ' || g, 'Fantasia ' || g, 'Rua ' || g, g::text, 'Cuiabá', 'Centro' "
              "FROM generate_series(1, 9) g"));
        Run(Q("INSERT INTO kaldo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (29001, 'Ativo')"));
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, sequencial_situacao_cliente) "
              "SELECT 29000 + g, 29000 + g, 'Cliente ' || g, 29001 FROM generate_series(1, 9) g"));
        // Composition "R" is one half of what makes an order a marchant one. The other half is
        // that representative and customer share an entity.
        Run(Q("INSERT INTO kaldo_fin.tipo_comissao (id_tipo_comissao, composicao) VALUES (29001, 'S'), (29002, 'R')"));
        // 29002 is a marchant: a "R" commission, and the entity of customers 29008 and 29009.
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, id_entidade, id_tipo_comissao) "
              "VALUES (29001, 'Representante Padrão', 29100, 29001), (29002, 'Marchant', 29008, 29002), "
              "(29003, 'Marchant Dois', 29009, 29002)"));
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao) VALUES (29001, 1, 'Tabela')"));
        Run(Q("INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao) VALUES (29001, 'A vista')"));
        // Category 29001 has no cost object and 29002 has 77, so orders of both cannot share a
        // load list. The consultation flag is 0 in both, which lets a list be sent without the
        // customer consultation dialog until a test turns it on.
        Run(Q("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, codigo_objeto_custo, "
              "consulta_sit_cliente_sefaz) VALUES (29001, 'Venda', NULL, 0), (29002, 'Venda Custo', 77, 0)"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (29001, 'Boleto', 'BO')"));
        // Gross weight 2 and the quantity of 10 in Pedido give 20 per order, which agrees with the
        // "60,000 KG" expected for three orders.
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, peso_bruto) VALUES (29001, 'Produto', 2)"));
        // Seven orders, one customer for each, under the ordinary representative 29001. Tests that
        // need a marchant, an invoiced or an already assigned order change one of these.
        for (int p = 29001; p <= 29007; ++p) Pedido(p, p, 29001);
    }

    // The screen is freed before its rows are deleted, and both pointers are cleared so that
    // nothing run later, the base TearDown included, finds the freed form through them.
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        F_DigitacaoPedido = nullptr;
        Limpa();
        // A saved text NULL is appended as it is and gives "= NULL", so a null setting comes back
        // as null. With no row at the start, the inserted one is deleted.
        Run(gerarRomaneio.isEmpty() ? Q("DELETE FROM kaldo.config_kaldo")
                                    : Q("UPDATE kaldo.config_kaldo SET gerar_romaneio_pedido = ") + gerarRomaneio);
        // restaura is a complete UPDATE statement built by InsertRows. It is empty if the employee
        // row was created by the fixture, and then that row goes instead.
        Run(restaura.isEmpty() ? QStringLiteral("DELETE FROM kaldo_rh.funcionario WHERE codigo_funcionario = 29001")
                               : restaura);
        kaldo::test::ScreenTest<TF_DigitacaoPedido>::TearDown();
    }

    // alterarPedidos decides whether an add first asks about a new load list, and somenteMeus
    // whether the grid is held to the user's own orders. Every call also sets
    // permite_alterar_rom_integrado back to 0, so a test that wants that right must grant it
    // afterwards.
    void Direitos(int alterarPedidos, int somenteMeus) {
        // The list shows the team's orders typed by others only with visualiza_pedido_equipe.
        Run(QStringLiteral("UPDATE kaldo_rh.funcionario SET permite_gerar_rom_tela_pedido = 1, alterar_pedidos = %2, "
                           "visualiza_pedidos_usuario = %3, permite_alterar_rom_integrado = 0, "
                           "visualiza_pedido_equipe = 1 WHERE upper(username) = '%1'")
                .arg(usuario)
                .arg(alterarPedidos)
                .arg(somenteMeus));
        // The list reads the rights again when its query is next opened.
        if (form) form->Q_VerificaPermissao->Close();
    }

    // Company 29 is chosen before the screen is shown. Setting the key in code does not stand for
    // a user closing the drop-down, so the close-up handler is called by hand.
    TF_DigitacaoPedido* CreateScreen() override {
        auto* f = CreateForm<TF_DigitacaoPedido>(Application);
        F_DigitacaoPedido = f;
        f->ComboEmpresa->SetKeyValue(Variant(29));
        f->ComboEmpresaCloseUp(f);
        f->Show();
        return f;
    }

    // Deletes by key range, with dependent rows first: lots before items, items and integration
    // rows before orders, orders before load lists. Load lists are found by company instead,
    // because the adding screens choose the keys of the lists they create.
    void Limpa() {
        for (const char* s : {
                 "DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.pedido_integracao WHERE sequencial_pedido BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.item_romaneio WHERE sequencial_romaneio IN (SELECT sequencial_romaneio FROM kaldo_ven.romaneio WHERE codigo_empresa = 29)",
                 "DELETE FROM kaldo_ven.romaneio WHERE codigo_empresa = 29",
                 "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 29",
                 "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 29",
                 "DELETE FROM kaldo_ven.equipe_venda_usuario WHERE id_equipe_venda BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.equipe_venda WHERE id_equipe_venda BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_fin.regiao_usuario WHERE sequencial_regiao_venda BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_fin.regiao_venda WHERE sequencial_regiao_venda BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_fin.situacao_cliente WHERE sequencial_situacao_cliente BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_fin.tipo_comissao WHERE id_tipo_comissao BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_fin.representante WHERE codigo_representante BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.condicao_pagamento WHERE sequencial_condicao_pagamento BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 29000 AND 29999",
                 "DELETE FROM kaldo.clausula_in WHERE chave IN (0, 2)"})
            Run(QString::fromLatin1(s));
    }

    // A closed order of team 291 in region 29001, dated `dias` before today, with one item.
    void Pedido(int pedido, int cliente, int representante, int dias = 0) {
        // The order takes its number from its key, so 29003 becomes number 3. It is typed by
        // 'OUTRO', which hides it under the own-orders right until a test changes that, and it is
        // delivered two days from today, which a filter on today's date leaves out.
        Run(QStringLiteral("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                           "codigo_representante, data_emissao, data_entrega, situacao, fechado, id_equipe_venda, "
                           "sequencial_regiao_venda, sequencial_tabela_preco, sequencial_condicao_pagamento, "
                           "sequencial_categoria_pedido, id_especie_cobranca, codigo_modalidade_frete, tipo_frete, "
                           "usuario_digitacao, ordem_carregamento) "
                           "VALUES (%1, %1 - 29000, 29, %2, %3, date_trunc('day', LOCALTIMESTAMP(0)) - %4 * interval '1 day', "
                           "date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days', 'A', 1, 29001, 29001, 29001, 29001, "
                           "29001, 29001, '1', 'C', 'OUTRO', 0)")
                .arg(pedido)
                .arg(cliente)
                .arg(representante)
                .arg(dias));
        // The item has the same key as its order. The lot test relies on this when it inserts a
        // lot for item 29002 to hold back order 29002.
        Run(QStringLiteral("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                           "quantidade, valor_unitario, tipo_unidade_medida, quantidade_und_pedido) VALUES (%1, %1, 29001, 10, 5, 'P', 20)")
                .arg(pedido));
    }

    // Searches the list and opens the adding screen of the company's kind, the script acting on it.
    template <class F>
    void Gera(std::function<void(F&)> script) {
        {
            // An ASSERT returns from the function it stands in. A failure here leaves Gera and is
            // recorded, but the calling test goes on with its next statement.
            const auto r = ui.robot.Click(form->B_Localiza);
            ASSERT_TRUE(r.Ok()) << r.Describe().toStdString();
        }
        // The expectation is registered before the click below, because that click does not return
        // until the modal screen is closed. F has to be the kind of screen that
        // utiliza_ordem_carregamento selects at that moment.
        ui.ExpectModal<F>([&, script](F& f) {
            script(f);
            // A script that closed the screen itself leaves a modal result, and nothing more is
            // done. Otherwise Gera closes it, and if orders are still on the load list it also
            // expects the question about sending and answers No.
            if (f.ModalResult() == mrNone) {
                if (f.Q_Pedido_Romaneio->Active() && !f.Q_Pedido_Romaneio->IsEmpty()) {
                    ui.ExpectConfirm(QStringLiteral("Deseja enviar o romaneio gerado para expedição ?"), mrNo);
                }
                ui.robot.CloseWindow(&f);
            }
        });
        const auto r = ui.robot.Click(form->B_Carregamento);
        EXPECT_TRUE(r.Ok()) << r.Describe().toStdString();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }

    // Ctrl+click on the rows of these orders.
    void Seleciona(TDBGrid* grid, std::initializer_list<int> pedidos) {
        // Marks add up: Ctrl+click keeps rows marked earlier, so tests clear SelectedRows before a
        // new choice. An order missing from the grid fails the assertion, which ends this helper
        // but not the test.
        TDataSet* ds = grid->DataSet();
        for (int p : pedidos) {
            int linha = -1;
            // The whole dataset is walked to turn an order key into a grid row. RecNo counts from
            // 1 and grid rows from 0, so the third record is row 2.
            for (ds->First(); !ds->Eof(); ds->Next())
                if (ds->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger() == p) linha = ds->RecNo() - 1;
            ASSERT_GE(linha, 0) << p;
            ASSERT_TRUE(ui.robot.Run(grid, [&] { grid->UserClickCell(linha, 1, TShiftState() << ssCtrl); }).Ok());
        }
    }

    // Gives the keys in display order, separated by spaces, and leaves the dataset at its end. A
    // closed dataset and an empty one both give an empty string, so tests check Active where the
    // difference matters.
    static QString Lista(TDataSet* ds) {
        QStringList s;
        if (!ds->Active()) return QString();
        for (ds->First(); !ds->Eof(); ds->Next()) s << ds->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsString();
        return s.join(QLatin1Char(' '));
    }

    // Order:loading order of the load list, by order.
    static QString Ordens(const QString& romaneio) {
        // Reads the database, not the grid, so it proves what was stored. Sorting by order key
        // makes the text independent of the loading order: 29003 in second place and 29002 in
        // third read "29002:3 29003:2".
        return Valor(QStringLiteral("SELECT string_agg(concat(sequencial_pedido, ':', ordem_carregamento), ' ' "
                                    "ORDER BY sequencial_pedido) FROM kaldo_ven.pedido WHERE sequencial_romaneio = %1")
                         .arg(romaneio));
    }

    // Writes an unsent load list. The date is 01:00 on the day diasAtras days ago, so 90 and 91
    // fall on two neighbouring days. An empty lacre becomes an unquoted NULL, anything else a
    // quoted seal number. The last two values are passed in one arg call, so text in the first is
    // not searched for placeholders.
    void Romaneio(int chave, const QString& usuarioVisto, int diasAtras = 0, const QString& lacre = QString()) {
        Run(QStringLiteral("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, usuario_visto, "
                           "expedido, numero_lacre, sequencial_regiao_venda) VALUES (%1, 29, "
                           "date_trunc('day', LOCALTIMESTAMP(0)) - %2 * interval '1 day' + interval '1 hour', '%3', 0, %4, 29001)")
                .arg(chave)
                .arg(diasAtras)
                .arg(usuarioVisto, lacre.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(lacre)));
    }

    // Puts an order on a load list without passing through a screen, so none of the screen's
    // checks or numbering apply and ordem is stored as given.
    void Liga(int pedido, int romaneio, int ordem) {
        Run(QStringLiteral("UPDATE kaldo_ven.pedido SET sequencial_romaneio = %2, ordem_carregamento = %3 WHERE sequencial_pedido = %1")
                .arg(pedido)
                .arg(romaneio)
                .arg(ordem));
    }

    // valor goes into the statement as written, so a text value must bring its own quotes. The
    // order list has to exist already, because its company handler is run again after the change.
    void Parametro(const QString& coluna, const QString& valor) {
        Run(QStringLiteral("UPDATE kaldo_ven.parametros SET %1 = %2 WHERE codigo_empresa = 29").arg(coluna, valor));
        form->ComboEmpresaCloseUp(form);
    }
    void Direito(const QString& coluna, int valor) {
        Run(QStringLiteral("UPDATE kaldo_rh.funcionario SET %1 = %2 WHERE upper(username) = '%3'").arg(coluna).arg(valor).arg(usuario));
    }

    // Name of the connected user, set by InsertRows and used in the rights, the team and the
    // ownership of load lists.
    QString usuario;
    // Statement that puts the employee's rights back, or empty if there was no such row. Null
    // rights were written into it as the word NULL, since PostgreSQL's concat drops null arguments
    // and would leave an assignment without a value.
    QString restaura;
    // Earlier value of the configuration flag as text: empty for no row, NULL for a null value.
    QString gerarRomaneio;
};

} // namespace

// The order grid: what the opener hands over, the own-orders right, ordering by a title.
TEST_F(MontaRomaneio, OrderGridFollowsTheHandOverTheRightsAndTheTitleClicked) {
    // Ten days back puts 29007 outside the list's period. It can then appear only if the period is
    // ignored, which is how the two cases below differ.
    Run(Q("UPDATE kaldo_ven.pedido SET data_emissao = data_emissao - interval '10 days' WHERE sequencial_pedido = 29007"));
    {
            const auto r = ui.robot.Click(form->B_Localiza);
            ASSERT_TRUE(r.Ok()) << r.Describe().toStdString();
        }
    // Handed over, the grid ignores the period; without, it keeps to it.
    const struct {
        // The keys are handed over as 29007, 29002 and expected as 29002, 29007: the query decides
        // the order of the rows, not the hand-over.
        std::vector<int> entregues;
        const char* listados;
    } casos[] = {{{29007, 29002}, "29002 29007"}, {{}, "29001 29002 29003 29004 29005 29006"}};
    for (const auto& c : casos) {
        // Rows under key 2 from the previous case are removed first, otherwise the case without a
        // hand-over would start with the other's orders still stored.
        LimpaClausulaIn(2);
        for (int p : c.entregues) InsereClausulaIn(2, Variant(static_cast<double>(p)));
        auto* f = CreateForm<TF_AdicionaPedidoRomaneio>(form);
        F_AdicionaPedidoRomaneio = f;
        f->vFiltro_digitacao_pedido = QStringLiteral("E");
        // The marker is an SQL comment, so left alone it has no effect. Replacing it with the
        // EXISTS condition limits the grid to the keys stored under 2, and this is done before the
        // screen is shown.
        if (!c.entregues.empty())
            SubstituiNoSQL(*f->Q_PedidosEquipe, QStringLiteral("/*FILTRO_PEDIDOS*/"),
                           QStringLiteral(" AND EXISTS (SELECT 1 FROM KALDO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = "
                                          "PEDIDO.SEQUENCIAL_PEDIDO) "));
        ui.ExpectModal<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
            EXPECT_EQ(Lista(t.Q_Pedidos), Q(c.listados));
            EXPECT_TRUE(t.b_Adiciona->Enabled());
            EXPECT_FALSE(t.b_Remove->Enabled());
            ui.robot.CloseWindow(&t);
        });
        // Returns when the script registered above has closed the window. The form can be freed
        // after that, since this test created it itself and not through the order list.
        f->ShowModal();
        f->Free();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    LimpaClausulaIn(2);

    // Only own orders: the box ticked and disabled.
    Direitos(0, 1);
    // The other orders stay under 'OUTRO', so 29003 is the one row left when the right limits the
    // grid to own orders.
    Run(QStringLiteral("UPDATE kaldo_ven.pedido SET usuario_digitacao = '%1' WHERE sequencial_pedido = 29003").arg(usuario));
    Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
        EXPECT_TRUE(t.chkMeusPedidos->Checked());
        EXPECT_FALSE(t.chkMeusPedidos->Enabled());
        EXPECT_EQ(Lista(t.Q_Pedidos), Q("29003"));
    });
    Direitos(0, 0);

    // A second title click replaces the first; a name outside the grid is refused.
    Run(Q("UPDATE kaldo_ven.item_pedido SET quantidade = 100 - sequencial_pedido + 29000 WHERE sequencial_pedido BETWEEN 29001 AND 29006"));
    Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
        ASSERT_TRUE(ui.robot.Run(t.DBGrid1, [&] { t.DBGrid1->UserClickTitle(3); }).Ok());   // Valor
        // The quantities were set to 100 minus the order number: at a price of 5, order 29001 is
        // worth 99 x 5 = 495 and 29006 is worth 94 x 5 = 470. Ascending value is therefore the
        // reverse of the keys, which shows that the sort is by value. 29007 is still outside the
        // period.
        EXPECT_EQ(Lista(t.Q_Pedidos), Q("29006 29005 29004 29003 29002 29001"));
        ASSERT_TRUE(ui.robot.Run(t.DBGrid1, [&] { t.DBGrid1->UserClickTitle(0); }).Ok());   // Pedido
        EXPECT_EQ(Lista(t.Q_Pedidos), Q("29001 29002 29003 29004 29005 29006"));
        const QString texto = t.Q_Pedidos->SQL().Text();
        // One marker after two title clicks proves that the second ORDER BY took the place of the
        // first instead of being added behind it.
        EXPECT_EQ(texto.count(QStringLiteral("/* Clausula ORDER BY */")), 1);
        EXPECT_TRUE(texto.trimmed().endsWith(QStringLiteral("\nORDER BY \"numero_pedido\""))) << texto.right(60).toStdString();
        TColumn* alheia = t.DBGrid2->Columns()->Items(0);   // "Ord.", a column of the other grid
        ui.ExpectMessageBox(QStringLiteral("Coluna inválida para ordenação: ORDEM_CARREGAMENTO."), QString());
        EXPECT_TRUE(ui.robot.Run(t.DBGrid1, [&] { t.CliqueTitulo(alheia); }).Failed());
        // The refusal must come before the query text is touched, so the sort chosen last is still
        // in force.
        EXPECT_EQ(t.Q_Pedidos->SQL().Text(), texto);
        // Choosing "Razão Social" shows it in the sixth column of both grids.
        ASSERT_TRUE(ui.robot.Select(t.rdgNomeSocialRazaoSocial, 1).Ok());
        EXPECT_EQ(t.DBGrid1->Columns()->Items(5)->FieldName(), Q("RAZAO_SOCIAL_CLIENTE"));
        EXPECT_EQ(t.DBGrid2->Columns()->Items(5)->Title()->Caption(), Q("Razão Social"));
    });
}

// Adding, removing, numbering and closing on the screen without loading order.
TEST_F(MontaRomaneio, AddsRemovesAndNumbersOrdersOfANewLoadList) {
    // A load list of another user, without orders for now. It is used at the end to show that
    // emptying a list deletes it or not depending on whose it is.
    Run(QStringLiteral("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, usuario_visto, expedido) "
                       "VALUES (29990, 29, 'OUTRO', 0)"));
    Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
        ui.ExpectMessage(mtError, kSelecione);
        EXPECT_TRUE(ui.robot.Click(t.b_Adiciona).Aborted());
        // Clicked as 3, 1, 2 but numbered 1, 2, 3 below: the loading order follows the rows of the
        // grid, not the order of the clicks.
        Seleciona(t.DBGrid1, {29003, 29001, 29002});
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        const QString r = t.sequencial_romaneio;
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(t.GroupBox2->Caption(), QStringLiteral(" Romaneio Número - ") + r);
        EXPECT_EQ(Ordens(r), Q("29001:1 29002:2 29003:3"));
        EXPECT_EQ(t.Label4->Caption(), Q("3"));
        EXPECT_EQ(t.Label5->Caption(), Q("60,000 KG"));
        // While the load list holds orders the exit button is off and sending is on. Emptying the
        // list turns the exit button on again, as the last part of this test shows.
        EXPECT_FALSE(t.B_Sair->Enabled());
        EXPECT_TRUE(t.b_enviar->Enabled());
        // Modality 1 comes from the orders. The company's default '9' is not used as long as the
        // orders have a modality of their own.
        EXPECT_EQ(Valor(QStringLiteral("SELECT concat(usuario_visto, ' ', codigo_modalidade_frete, ' ', expedido) FROM "
                                       "kaldo_ven.romaneio WHERE sequencial_romaneio = %1").arg(r)),
                  usuario + Q(" 1 0"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT usuario_inclusao_romaneio FROM kaldo_ven.pedido WHERE sequencial_pedido = 29002")),
                  usuario);
        // Up is disabled on the first, down on the last; a move swaps with the neighbour.
        t.Q_Pedido_Romaneio->First();
        EXPECT_FALSE(t.b_Sobe->Enabled());
        EXPECT_TRUE(t.b_Desce->Enabled());
        t.Q_Pedido_Romaneio->Last();
        EXPECT_TRUE(t.b_Sobe->Enabled());
        EXPECT_FALSE(t.b_Desce->Enabled());
        // The cursor stands on the last row, 29003 with place 3. Moving it up exchanges the places
        // with 29002, and the cursor stays with the moved order, so a further click would go on
        // moving the same one.
        ASSERT_TRUE(ui.robot.Click(t.b_Sobe).Ok());
        EXPECT_EQ(Ordens(r), Q("29001:1 29002:3 29003:2"));
        EXPECT_EQ(t.Q_Pedido_Romaneio->FieldByName(Q("SEQUENCIAL_PEDIDO"))->AsInteger(), 29003);
        // ">>" onto the list on screen adds the rest after the highest loading
        // order and leaves the orders already there as they are, a gap included.
        Run(QStringLiteral("UPDATE kaldo_ven.pedido SET ordem_carregamento = 7 WHERE sequencial_pedido = 29002"));
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona_Todos).Ok());
        // 29002 was just set to 7, so the four new orders get 8, 9, 10 and 11, while 3 to 6 stay
        // unused. Counting the rows instead would have started at 4.
        EXPECT_EQ(Ordens(r), Q("29001:1 29002:7 29003:2 29004:8 29005:9 29006:10 29007:11"));
        EXPECT_TRUE(t.Q_Pedidos->IsEmpty());
        EXPECT_FALSE(t.b_Adiciona->Enabled());
        // Removing an invoiced order is refused as a whole.
        Run(Q("UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 29005"));
        // The status was changed by SQL behind the screen. Reopening the query loads it into the
        // lower grid's rows.
        t.Q_Pedido_Romaneio->Close();
        t.Q_Pedido_Romaneio->Open();
        Seleciona(t.DBGrid2, {29004, 29005});
        ui.ExpectMessage(mtError, Q("Operação não Permitida! O Pedido (29005), está Faturado!"));
        EXPECT_TRUE(ui.robot.Click(t.b_Remove).Aborted());
        // Still seven: 29004 could have been removed by itself, but one invoiced order among the
        // marked ones stops the removal before anything is written.
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_romaneio = %1").arg(r)), Q("7"));
        Run(Q("UPDATE kaldo_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 29005"));
        t.Q_Pedido_Romaneio->Close();
        t.Q_Pedido_Romaneio->Open();
        // The marks of the refused removal are dropped first, so that the next one concerns 29004
        // and 29001 alone.
        t.DBGrid2->SelectedRows()->Clear();
        Seleciona(t.DBGrid2, {29004, 29001});
        ASSERT_TRUE(ui.robot.Click(t.b_Remove).Ok());
        // Unlike an add, a removal renumbers what is left. The places were 29003:2, 29002:7,
        // 29005:9, 29006:10 and 29007:11; they become 1 to 5 in that same sequence, and the gap
        // closes.
        EXPECT_EQ(Ordens(r), Q("29002:2 29003:1 29005:3 29006:4 29007:5"));
        // The removed order has no load list and place 0. concat turns the null key into nothing,
        // hence the text ":0".
        EXPECT_EQ(Valor(Q("SELECT concat(sequencial_romaneio, ':', ordem_carregamento) FROM kaldo_ven.pedido WHERE sequencial_pedido = 29004")),
                  Q(":0"));
        // Closing with orders asks; No empties the list, which goes as the user's own.
        ui.ExpectConfirm(QStringLiteral("Deseja enviar o romaneio gerado para expedição ?"), mrNo);
        ASSERT_TRUE(ui.robot.CloseWindow(&t).Ok());
        // With a modal result set, Gera does not try to close the screen a second time.
        EXPECT_NE(t.ModalResult(), mrNone);
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_romaneio = %1").arg(r)), Q("0"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = %1").arg(r)), Q("0"));
    });
    // Another user's load list, emptied on screen, stays.
    Liga(29001, 29990, 1);
    Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
        // The load list is put on screen by hand: its key goes into the form, company and key into
        // the query, and then the query is opened. All of them are needed, as the screen's buttons
        // work with the form's key and the grid with the query.
        t.sequencial_romaneio = Q("29990");
        t.Q_Pedido_Romaneio->ParamByName(Q("CODIGO_EMPRESA")).SetAsInteger(29);
        t.Q_Pedido_Romaneio->ParamByName(Q("ROMANEIO")).SetAsInteger(29990);
        t.Q_Pedido_Romaneio->Open();
        ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
        EXPECT_FALSE(t.Q_Pedido_Romaneio->Active());
        EXPECT_EQ(t.GroupBox2->Caption(), Q("Romaneio"));
        EXPECT_TRUE(t.B_Sair->Enabled());
        // Compare with the user's own list above, which was deleted once it was empty. This one
        // belongs to 'OUTRO' and keeps its row.
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 29990")), Q("1"));
    });
}

// Marchant orders (representative of composition "R" that is the customer's own entity).
TEST_F(MontaRomaneio, MarchantOrdersGoAloneIntoALoadList) {
    // Customer 29008 and representative 29002 share entity 29008, and the representative's
    // commission has composition "R", so the order counts as marchant. The next update does the
    // same for 29006 with 29003 and 29009.
    Run(Q("UPDATE kaldo_ven.pedido SET codigo_representante = 29002, codigo_cliente = 29008 WHERE sequencial_pedido = 29005"));
    Run(Q("UPDATE kaldo_ven.pedido SET codigo_representante = 29003, codigo_cliente = 29009 WHERE sequencial_pedido = 29006"));
    // The message names the orders left out. The normal orders marked together with them are still
    // added.
    const QString info = Q(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: "
                           "29005, não serão incluidos no romaneio!");
    Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
        // Two alone: refused.
        Seleciona(t.DBGrid1, {29005, 29006});
        ui.ExpectMessage(mtError, kMarchantUm);
        EXPECT_TRUE(ui.robot.Click(t.b_Adiciona).Aborted());
        EXPECT_FALSE(t.Q_Pedido_Romaneio->Active());
        // Mixed: the normal ones after the message.
        t.DBGrid1->SelectedRows()->Clear();
        Seleciona(t.DBGrid1, {29001, 29005});
        ui.ExpectMessage(mtInformation, info);
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        EXPECT_EQ(Lista(t.Q_Pedido_Romaneio), Q("29001"));
        // Emptying the load list takes it off the screen, so the next add starts a new one instead
        // of joining this one.
        ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
        // One alone makes a list, and that list takes no more.
        t.DBGrid1->SelectedRows()->Clear();
        Seleciona(t.DBGrid1, {29005});
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        EXPECT_EQ(Lista(t.Q_Pedido_Romaneio), Q("29005"));
        t.DBGrid1->SelectedRows()->Clear();
        // 29002 is an ordinary order. A load list that holds a marchant order refuses it too, not
        // just a second marchant.
        Seleciona(t.DBGrid1, {29002});
        ui.ExpectMessage(mtInformation, Q("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! "));
        EXPECT_TRUE(ui.robot.Click(t.b_Adiciona).Aborted());
        EXPECT_EQ(Lista(t.Q_Pedido_Romaneio), Q("29005"));
        ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
    });
}

// The screen with loading order: batch numbering, the cost object, "<<" and closing.
TEST_F(MontaRomaneio, LoadingOrderScreenNumbersBatchesAndKeepsLotOrders) {
    // Makes the order list open the loading-order screen. This must come before Gera, which
    // expects exactly that kind of window.
    Parametro(Q("utiliza_ordem_carregamento"), Q("1"));
    // With ALTERAR_PEDIDOS the user is asked whether to create a new load list. Answering No leads
    // to the dialog for choosing an existing one.
    Direitos(1, 0);
    Romaneio(29901, usuario);
    // One order already stands on the list at place 4, so its highest loading order differs from
    // its number of orders and the two ways of numbering cannot be confused.
    Run(QStringLiteral("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio, "
                       "ordem_carregamento, id_equipe_venda, codigo_cliente, codigo_representante, sequencial_tabela_preco, "
                       "sequencial_condicao_pagamento, sequencial_categoria_pedido, id_especie_cobranca, situacao) "
                       "VALUES (29100, 100, 29, 29901, 4, 29001, 29001, 29001, 29001, 29001, 29001, 29001, 'A')"));
    Gera<TF_AdicionaPedidoRomaneioCarregamento>([&](TF_AdicionaPedidoRomaneioCarregamento& t) {
        EXPECT_EQ(t.Caption(), Q("-"));
        // Three orders into a chosen list whose highest loading order is 4: all 7.
        Seleciona(t.DBGrid1, {29001, 29002, 29003});
        ui.ExpectConfirm(Q("Deseja gerar um novo romaneio? "), mrNo);
        ui.ExpectModal<TF_DigitacaoPedidoSelecionaRomaneio>([&](TF_DigitacaoPedidoSelecionaRomaneio& d) {
            d.NumEdit1->SetValue(29901);
            ASSERT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        // Set when the load list was chosen, and false when the screen created it. Here it goes
        // together with the batch numbering checked next.
        EXPECT_TRUE(t.existe_romaneio);
        // The highest place, 4, plus the batch size, 3, gives 7, and the whole batch shares it.
        // The plain screen would have given 5, 6 and 7.
        EXPECT_EQ(Ordens(Q("29901")), Q("29001:7 29002:7 29003:7 29100:4"));
        // Closing is refused while rows remain.
        ASSERT_TRUE(ui.robot.CloseWindow(&t).Ok());
        // This screen does not offer to send when closed with orders on the list: it simply stays
        // open. The scripts for it therefore have to empty or send the list before they end.
        EXPECT_EQ(t.ModalResult(), mrNone);
        // "<<" keeps an order with lot rows.
        Run(Q("INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) VALUES (29002, 29002)"));
        t.Q_Pedido_Romaneio->Close();
        t.Q_Pedido_Romaneio->Open();
        // The handler is run directly rather than through a click on its button, with the lower
        // grid as the control the robot acts on.
        ASSERT_TRUE(ui.robot.Run(t.DBGrid2, [&] { t.b_Remove_TodosClick(&t); }).Ok());
        // The lot belongs to item 29002, whose order keeps its place 7 while 29001, 29003 and
        // 29100 are taken off. The load list survives because it still has an order, although the
        // lower grid is closed.
        EXPECT_EQ(Ordens(Q("29901")), Q("29002:7"));
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 29901")), Q("1"));
        EXPECT_FALSE(t.Q_Pedido_Romaneio->Active());
        // A cost-object mismatch assigns nothing; the list the step created stays, without orders.
        Run(Q("UPDATE kaldo_ven.pedido SET sequencial_categoria_pedido = 29002 WHERE sequencial_pedido = 29005"));
        // The upper grid was loaded before the category changed, so it is reopened for the check
        // to meet the new cost object.
        ASSERT_TRUE(ui.robot.Run(&t, [&] { t.Q_Pedidos->Close(); t.Q_Pedidos->Open(); }).Ok());
        t.DBGrid1->SelectedRows()->Clear();
        // 29004 is in a category without a cost object and 29005 in one with 77, so no load list
        // fits both.
        Seleciona(t.DBGrid1, {29004, 29005});
        const QString antes = Valor(Q("SELECT count(*) FROM kaldo_ven.romaneio WHERE codigo_empresa = 29"));
        ui.ExpectConfirm(Q("Deseja gerar um novo romaneio? "), mrYes);
        ui.ExpectMessage(mtError, Q("A categoria do pedido (29004) não possui o mesmo objeto de custo do romaneio!"));
        EXPECT_TRUE(ui.robot.Click(t.b_Adiciona).Aborted());
        // The load list is created before the orders are compared with it, and the refusal does
        // not take it back: one more than before.
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.romaneio WHERE codigo_empresa = 29")),
                  QString::number(antes.toInt() + 1));
        // The list without orders is the new one, as 29901 still holds 29002.
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.romaneio r WHERE codigo_empresa = 29 AND NOT EXISTS "
                          "(SELECT 1 FROM kaldo_ven.pedido p WHERE p.sequencial_romaneio = r.sequencial_romaneio)")),
                  Q("1"));
        // 29005 must be untouched as well. The comparison covers the whole batch before the first
        // order is assigned.
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido IN (29004, 29005) "
                          "AND (sequencial_romaneio IS NOT NULL OR ordem_carregamento <> 0)")),
                  Q("0"));
    });
}

// A list created on the loading-order screen: its first batch is numbered by
// place, a later batch takes the number of orders the list then holds.
TEST_F(MontaRomaneio, LoadingOrderScreenGivesALaterBatchOfItsNewListTheCountOfOrders) {
    Parametro(Q("utiliza_ordem_carregamento"), Q("1"));
    Direitos(1, 0);
    Gera<TF_AdicionaPedidoRomaneioCarregamento>([&](TF_AdicionaPedidoRomaneioCarregamento& t) {
        Seleciona(t.DBGrid1, {29001, 29002, 29003});
        ui.ExpectConfirm(Q("Deseja gerar um novo romaneio? "), mrYes);
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        const QString r = t.sequencial_romaneio;
        EXPECT_FALSE(t.existe_romaneio);
        // On a new load list the first batch is numbered one by one, unlike the shared number a
        // batch gets on a chosen list.
        EXPECT_EQ(Ordens(r), Q("29001:1 29002:2 29003:3"));
        t.DBGrid1->SelectedRows()->Clear();
        Seleciona(t.DBGrid1, {29004, 29005});
        // No question is expected this time: the load list is already on screen, and the batch
        // joins it.
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        // Three orders plus two make five, and both new ones get 5. Place 4 is not given out.
        EXPECT_EQ(Ordens(r), Q("29001:1 29002:2 29003:3 29004:5 29005:5"));
        // The list has to be emptied here, because this screen refuses to close while it has rows.
        ASSERT_TRUE(ui.robot.Run(t.DBGrid2, [&] { t.b_Remove_TodosClick(&t); }).Ok());
    });
}

// Checks the columns at the right end of the lower grid, and then where the cursor stands after
// adding to a list already on screen. The list starts with one order at place 4, so the shared
// batch numbers can be followed as well.
TEST_F(MontaRomaneio, LoadingOrderListShowsThePlaceBeforeTheForecastAndStandsOnTheLastRowAfterAnAdd) {
    Parametro(Q("utiliza_ordem_carregamento"), Q("1"));
    Direitos(1, 0);
    Romaneio(29901, usuario);
    Run(QStringLiteral("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio, "
                       "ordem_carregamento, id_equipe_venda, codigo_cliente, codigo_representante, sequencial_tabela_preco, "
                       "sequencial_condicao_pagamento, sequencial_categoria_pedido, id_especie_cobranca, situacao) "
                       "VALUES (29100, 100, 29, 29901, 4, 29001, 29001, 29001, 29001, 29001, 29001, 29001, 'A')"));
    Gera<TF_AdicionaPedidoRomaneioCarregamento>([&](TF_AdicionaPedidoRomaneioCarregamento& t) {
        QStringList titulos;
        for (int i = 0; i < t.DBGrid2->Columns()->Count(); ++i) titulos << t.DBGrid2->Columns()->Items(i)->Title()->Caption();
        // Guards the slice below, which counts back six columns from the end and would start
        // before the first one if there were fewer.
        ASSERT_GE(titulos.size(), 6);
        EXPECT_EQ(titulos.mid(titulos.size() - 6),
                  (QStringList{"Frete", "Cidade", "UF", "Bairro", "Previsão Embarque", "Peso Pedido"}));
        Seleciona(t.DBGrid1, {29001, 29002});
        ui.ExpectConfirm(Q("Deseja gerar um novo romaneio? "), mrNo);
        ui.ExpectModal<TF_DigitacaoPedidoSelecionaRomaneio>([&](TF_DigitacaoPedidoSelecionaRomaneio& d) {
            d.NumEdit1->SetValue(29901);
            ASSERT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        ASSERT_TRUE(t.Q_Pedido_Romaneio->Active());
        // The list is on screen now: the next add ends on the list's last row.
        t.Q_Pedido_Romaneio->First();
        t.DBGrid1->SelectedRows()->Clear();
        Seleciona(t.DBGrid1, {29003});
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        // Two into the chosen list (highest 4): both 6; then one more: 7.
        EXPECT_EQ(Ordens(Q("29901")), Q("29001:6 29002:6 29003:7 29100:4"));
        EXPECT_EQ(t.Q_Pedido_Romaneio->RecordCount(), 4);
        // The cursor had been put on the first row before this add, so standing on row 4 of 4 is
        // the result of the add itself.
        EXPECT_EQ(t.Q_Pedido_Romaneio->RecNo(), t.Q_Pedido_Romaneio->RecordCount());
        // "<<" empties the list again, so the screen may close.
        ASSERT_TRUE(ui.robot.Run(t.DBGrid2, [&] { t.b_Remove_TodosClick(&t); }).Ok());
    });
}

// The load list of a first step: question, choice dialog, freight and routing.
TEST_F(MontaRomaneio, FirstStepCreatesOrChoosesTheLoadList) {
    Direitos(1, 0);
    // Three own lists that differ in one point each: 90 days old, 91 days old, and dated today but
    // sealed. Trying them in turn shows both sides of the age limit and that a seal alone is
    // enough for a refusal.
    Romaneio(29990, usuario, 90);
    Romaneio(29991, usuario, 91);
    Romaneio(29992, usuario, 0, Q("LACRE"));
    for (const auto& [p, r] : {std::pair{29006, 29990}, {29007, 29991}})
        Liga(p, r, 1);
    Run(Q("UPDATE kaldo_ven.pedido SET sequencial_romaneio = 29992, ordem_carregamento = 1 WHERE sequencial_pedido = 29005"));
    Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
        Seleciona(t.DBGrid1, {29001});
        // 91 days and a sealed list are refused, 90 days accepted; the close box cancels.
        ui.ExpectConfirm(Q("Deseja gerar um novo romaneio? "), mrNo);
        ui.ExpectModal<TF_DigitacaoPedidoSelecionaRomaneio>([&](TF_DigitacaoPedidoSelecionaRomaneio& d) {
            // A refused number leaves the dialog open, so both are tried in the same dialog and no
            // second question is expected.
            for (int recusado : {29991, 29992}) {
                d.NumEdit1->SetValue(recusado);
                ui.ExpectMessage(mtInformation, Q("Atenção! Romaneio não encontrado."));
                ASSERT_TRUE(ui.robot.Click(d.B_Sair).Ok());
                EXPECT_TRUE(d.Visible()) << recusado;
            }
            ASSERT_TRUE(ui.robot.CloseWindow(&d).Ok());
        });
        // Closing the dialog cancels the whole add: no load list is created and no key is kept on
        // the form. 29001 stays marked, and the next two attempts use that mark.
        EXPECT_TRUE(ui.robot.Click(t.b_Adiciona).Aborted());
        EXPECT_FALSE(t.Q_Pedido_Romaneio->Active());
        EXPECT_TRUE(t.sequencial_romaneio.isEmpty());

        // An integrated list of a layout outside 1-3: the message names no system.
        Run(Q("INSERT INTO kaldo_ven.pedido_integracao (sequencial_pedido, situacao_integracao) VALUES (29006, 'E')"));
        Run(Q("UPDATE kaldo_ven.parametros SET layout_exportacao_dados = 7 WHERE codigo_empresa = 29"));
        ui.ExpectConfirm(Q("Deseja gerar um novo romaneio? "), mrNo);
        ui.ExpectModal<TF_DigitacaoPedidoSelecionaRomaneio>([&](TF_DigitacaoPedidoSelecionaRomaneio& d) {
            d.NumEdit1->SetValue(29990);
            ASSERT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        });
        // The gap after "no" is where the system's name would stand. Layout 7 has none, while the
        // last test sees the same message with a name for layout 3.
        ui.ExpectMessage(mtWarning, Q("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi "
                                      "integrado no ! Verifique!"));
        EXPECT_TRUE(ui.robot.Click(t.b_Adiciona).Aborted());
        // Without the integration row, list 29990 can be chosen again further down.
        Run(Q("DELETE FROM kaldo_ven.pedido_integracao WHERE sequencial_pedido = 29006"));

        // Another user's list of the same team is offered and accepted.
        Romaneio(29993, Q("COLEGA_29"));
        Liga(29004, 29993, 1);
        // The colleague joins team 29001, to which the current user also belongs. That is what
        // makes the colleague's load list available to this user.
        Run(Q("INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (29001, 'COLEGA_29')"));
        ui.ExpectConfirm(Q("Deseja gerar um novo romaneio? "), mrNo);
        ui.ExpectModal<TF_DigitacaoPedidoSelecionaRomaneio>([&](TF_DigitacaoPedidoSelecionaRomaneio& d) {
            d.NumEdit1->SetValue(29993);
            ASSERT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        // Joins after the highest place, 1, so it gets 2. The plain screen counts on by one even
        // on a chosen list.
        EXPECT_EQ(Ordens(Q("29993")), Q("29001:2 29004:1"));
        ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
        // Emptied, the colleague's list keeps both its row and its owner.
        EXPECT_EQ(Valor(Q("SELECT usuario_visto FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 29993")), Q("COLEGA_29"));
        // The order has to be marked again, since it left the upper grid with the add and came
        // back with the removal.
        Seleciona(t.DBGrid1, {29001});

        // 90 days: accepted (Enter confirms), the order joins it.
        ui.ExpectConfirm(Q("Deseja gerar um novo romaneio? "), mrNo);
        ui.ExpectModal<TF_DigitacaoPedidoSelecionaRomaneio>([&](TF_DigitacaoPedidoSelecionaRomaneio& d) {
            ASSERT_TRUE(ui.robot.TypeOver(d.NumEdit1, Q("29990")).Ok());
            // Enter in the number field confirms just as the button does. cancela stays false,
            // which is what separates it from the close box.
            ASSERT_TRUE(ui.robot.PressKey(d.NumEdit1, VK_RETURN).Ok());
            EXPECT_FALSE(d.cancela);
        });
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        EXPECT_EQ(t.sequencial_romaneio, Q("29990"));
        EXPECT_EQ(Ordens(Q("29990")), Q("29001:2 29006:1"));
        ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
    });

    // Without ALTERAR_PEDIDOS a new list without question; freight FRETE_PADRAO, else "0".
    Direitos(0, 0);
    // With a modality of their own the orders would pass it on to the load list, and the company's
    // default would never be asked for.
    Run(Q("UPDATE kaldo_ven.pedido SET codigo_modalidade_frete = NULL WHERE sequencial_pedido IN (29002, 29003)"));
    // Each case has the statement that prepares the parameters, the order to add and the modality
    // expected on the new list. The sequence matters: the second statement deletes the row that
    // the first one updates.
    const struct {
        const char* parametros;
        int pedido;
        const char* frete;
    } casos[] = {{"UPDATE kaldo_ven.parametros SET frete_padrao = '9' WHERE codigo_empresa = 29", 29002, "9"},
                 {"DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 29", 29003, "0"}};
    for (const auto& c : casos) {
        Run(Q(c.parametros));
        Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
            Seleciona(t.DBGrid1, {c.pedido});
            ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
            // Nothing is expected after the bar, because the category of these orders has no cost
            // object.
            EXPECT_EQ(Valor(QStringLiteral("SELECT concat(codigo_modalidade_frete, '|', codigo_objeto_custo) FROM "
                                           "kaldo_ven.romaneio WHERE sequencial_romaneio = %1").arg(t.sequencial_romaneio)),
                      Q(c.frete) + Q("|"));
            ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
        });
    }
}

// Sending: the loading order reversed, and nothing written without parameters.
TEST_F(MontaRomaneio, SendingReversesTheLoadingOrderOrWritesNothing) {
    Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
        Seleciona(t.DBGrid1, {29001, 29002, 29003});
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        const QString r = t.sequencial_romaneio;
        EXPECT_EQ(Ordens(r), Q("29001:1 29002:2 29003:3"));
        ASSERT_TRUE(ui.robot.TypeOver(t.Edit1, Q("Carga da manhã")).Ok());
        // No parameter row: warned, nothing written.
        Run(Q("DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 29"));
        ui.ExpectMessage(mtWarning, Q("É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. "));
        // The missing parameter stops the sending before the first write: the list stays unsent,
        // the typed remark is not stored, and no transaction is left open.
        EXPECT_TRUE(ui.robot.Click(t.b_enviar).Aborted());
        EXPECT_EQ(Valor(QStringLiteral("SELECT concat(expedido, '|', observacoes) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = %1").arg(r)),
                  Q("0|"));
        EXPECT_FALSE(db->InTransaction());
        // A, B, C sent as C=1, B=2, A=3.
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_ordem_entrega, valida_cliente_dev_romaneio) VALUES (29, 1, 0)"));
        // The remark is still in the field from the refused attempt, so it is sent now without
        // being typed again.
        ASSERT_TRUE(ui.robot.Click(t.b_enviar).Ok());
        // With utiliza_ordem_entrega at 1 each place becomes the count plus one minus the old
        // place: for three orders 1 becomes 3, 2 stays 2 and 3 becomes 1. What is loaded last is
        // delivered first.
        EXPECT_EQ(Ordens(r), Q("29001:3 29002:2 29003:1"));
        EXPECT_EQ(Valor(QStringLiteral("SELECT concat(expedido, '|', observacoes) FROM kaldo_ven.romaneio WHERE sequencial_romaneio = %1").arg(r)),
                  Q("1|Carga da manhã"));
        // After sending, the screen is back in its starting state: no list, no remark, exit
        // allowed. The button for reopening stays hidden, as the user has no unsent list left.
        EXPECT_FALSE(t.Q_Pedido_Romaneio->Active());
        EXPECT_TRUE(t.Edit1->Text().isEmpty());
        EXPECT_TRUE(t.B_Sair->Enabled());
        EXPECT_FALSE(t.b_Romaneio->Visible());
    });
}

// Two connections assign the same free order: only the first to commit gets it.
TEST_F(MontaRomaneio, AnOrderTakenMeanwhileIsLeftOutAndTheEmptyNewListRemoved) {
    // The load list that the second connection will use. It belongs to 'OUTRO' and is there before
    // the lists are counted.
    Romaneio(29995, Q("OUTRO"));
    Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
        Seleciona(t.DBGrid1, {29004});
        // The other workstation takes the order after this grid opened.
        auto outra = db->ConnectAsSame();
        // Takes the order only while it is free. The grid of the screen still shows it as free and
        // has it marked.
        outra->Execute(Q("UPDATE kaldo_ven.pedido SET sequencial_romaneio = 29995, ordem_carregamento = 8, "
                         "usuario_inclusao_romaneio = 'OUTRO' WHERE sequencial_pedido = 29004 AND sequencial_romaneio IS NULL"));
        const QString antes = Valor(Q("SELECT count(*) FROM kaldo_ven.romaneio WHERE codigo_empresa = 29"));
        // The click succeeds although nothing could be assigned: an order lost to someone else is
        // passed over without a message.
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        // List, place 8 and user are those written by the other connection, so the add did not
        // overwrite any of them.
        EXPECT_EQ(Valor(Q("SELECT concat(sequencial_romaneio, ':', ordem_carregamento, ':', usuario_inclusao_romaneio) "
                          "FROM kaldo_ven.pedido WHERE sequencial_pedido = 29004")),
                  Q("29995:8:OUTRO"));
        // The add needed a new load list, found no order left for it and removed it again, which
        // brings the count back to where it was.
        EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.romaneio WHERE codigo_empresa = 29")), antes);
        EXPECT_FALSE(t.Q_Pedido_Romaneio->Active());
        EXPECT_TRUE(t.B_Sair->Enabled());
    });
}

// Pictures of both adding screens with orders on both grids and of the choice dialog.
TEST_F(MontaRomaneio, ScreenshotsOfBothAddingScreensAndTheChoiceDialog) {
    Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
        t.SetWindowState(wsNormal);
        // A fixed size keeps the pictures comparable from one run to the next.
        t.SetBounds(0, 0, 1280, 640);
        Seleciona(t.DBGrid1, {29001, 29002});
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        // Two orders below and five above account for the seven of the fixture, so the picture
        // shows rows in both grids.
        EXPECT_EQ(t.Q_Pedido_Romaneio->RecordCount(), 2);
        EXPECT_EQ(t.Q_Pedidos->RecordCount(), 5);
        SalvaImagem(t.Widget()->grab().toImage(), Q("montagem_romaneio.png"));
        ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
    });
    Parametro(Q("utiliza_ordem_carregamento"), Q("1"));
    Direitos(1, 0);
    Romaneio(29990, usuario);
    Liga(29007, 29990, 1);
    Gera<TF_AdicionaPedidoRomaneioCarregamento>([&](TF_AdicionaPedidoRomaneioCarregamento& t) {
        t.SetWindowState(wsNormal);
        t.SetBounds(0, 0, 1280, 640);
        Seleciona(t.DBGrid1, {29003, 29004});
        ui.ExpectConfirm(Q("Deseja gerar um novo romaneio? "), mrNo);
        ui.ExpectModal<TF_DigitacaoPedidoSelecionaRomaneio>([&](TF_DigitacaoPedidoSelecionaRomaneio& d) {
            d.NumEdit1->SetValue(29990);
            // The picture is taken inside the dialog's script, while it is open and shows the
            // number, and before the click that closes it.
            SalvaImagem(d.Widget()->grab().toImage(), Q("seleciona_romaneio.png"));
            ASSERT_TRUE(ui.robot.Click(d.B_Sair).Ok());
        });
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        EXPECT_EQ(Ordens(Q("29990")), Q("29003:3 29004:3 29007:1"));   // the highest, 1, plus the two
        SalvaImagem(t.Widget()->grab().toImage(), Q("montagem_romaneio_carregamento.png"));
        ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
    });
}

// The customer check on ">>" onto a list on screen, the delivery-date filter,
// mixed freight and the unconsulted question on sending.
TEST_F(MontaRomaneio, ChecksOnAddingAllFilteringAndSending) {
    // Turns on the customer check at company level. It is off in the fixture, so the other tests
    // meet no question about overdue titles.
    Parametro(Q("valida_cliente_dev_romaneio"), Q("1"));
    Run(Q("UPDATE kaldo_fin.especie_cobranca SET tipo = 'CO' WHERE id_especie_cobranca = 29001"));
    // A title three days overdue for customer 29004. The other customers have none, so just one
    // question is expected when all orders are added.
    Run(Q("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, codigo_cliente, "
          "codigo_empresa_local, numero_titulo, data_vencimento, valor) VALUES (29001, 29001, 29004, 29, '29001', "
          "date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 10)"));
    // The date comes from the database clock, like the one stored in the title, and is formatted
    // the way the question shows it.
    const QString vencido = Valor(Q("SELECT to_char(date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 'DD/MM/YYYY')"));
    Gera<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& t) {
        // Clearing "Data Entrega" puts the base query back at once.
        ASSERT_TRUE(ui.robot.Check(t.CHK_FiltroData, true).Ok());
        EXPECT_TRUE(t.B_Filtrar->Enabled());
        ASSERT_TRUE(ui.robot.Click(t.B_Filtrar).Ok());
        EXPECT_TRUE(t.Q_Pedidos->IsEmpty());   // delivered the day after tomorrow, not today
        ASSERT_TRUE(ui.robot.Check(t.CHK_FiltroData, false).Ok());
        EXPECT_FALSE(t.B_Filtrar->Enabled());
        // All seven are back without a click on the filter button, which is already disabled at
        // this point.
        EXPECT_EQ(t.Q_Pedidos->RecordCount(), 7);

        Seleciona(t.DBGrid1, {29001});
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        const QString r = t.sequencial_romaneio;
        // No leaves out this one order and the others are still added.
        ui.ExpectMessageBox(Q("O cliente \"29004 - Cliente 4\" possui título vencido desde ") + vencido +
                                Q(". Confirma a inclusão deste pedido no Romaneio?"),
                            Q(".:Aviso:."), IDNO);
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona_Todos).Ok());
        // The skipped order uses up no number: 29005 follows 29003 directly with place 4.
        EXPECT_EQ(Ordens(r), Q("29001:1 29002:2 29003:3 29005:4 29006:5 29007:6"));
        EXPECT_EQ(Lista(t.Q_Pedidos), Q("29004"));

        // Mixed freight modalities, where the company refuses them: not sent.
        Parametro(Q("validar_tipo_frete_romaneio"), Q("1"));
        // The other orders have modality 1, so a single 2 is enough to stop the sending.
        Run(Q("UPDATE kaldo_ven.pedido SET codigo_modalidade_frete = 2 WHERE sequencial_pedido = 29002"));
        ui.ExpectMessageBox(Q("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de "
                              "Frete diferentes. Verifique!"),
                            Q("Atenção"));
        EXPECT_TRUE(ui.robot.Click(t.b_enviar).Aborted());
        // The modalities agree again, otherwise the next attempt would stop at the same message
        // and never reach the consultation.
        Run(Q("UPDATE kaldo_ven.pedido SET codigo_modalidade_frete = 1 WHERE sequencial_pedido = 29002"));

        // No to the unconsulted question: unsent, the remark still typed.
        Run(Q("UPDATE kaldo_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 WHERE sequencial_categoria_pedido = 29001"));
        ASSERT_TRUE(ui.robot.TypeOver(t.Edit1, Q("Conferir")).Ok());
        ui.ExpectModal<TF_ExpedicaoNovoConsultaClienteSefaz>([](TF_ExpedicaoNovoConsultaClienteSefaz& d) {
            // The script writes the outcome into the dialog itself: nothing blocked, one customer
            // not consulted. That combination leads to the question expected next, and no real
            // consultation result is needed.
            d.bloqueado = false;
            d.qtdeNaoConsultado = 1;
            d.Close();
        });
        ui.ExpectConfirm(Q("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para "
                           "Expedição?"),
                         mrNo);
        EXPECT_TRUE(ui.robot.Click(t.b_enviar).Aborted());
        EXPECT_EQ(Valor(QStringLiteral("SELECT expedido FROM kaldo_ven.romaneio WHERE sequencial_romaneio = %1").arg(r)), Q("0"));
        // The refusal keeps the typed remark and the open list, so the user can try again from the
        // same state.
        EXPECT_EQ(t.Edit1->Text(), Q("Conferir"));
        EXPECT_TRUE(t.Q_Pedido_Romaneio->Active());
        Run(Q("UPDATE kaldo_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0 WHERE sequencial_categoria_pedido = 29001"));
        ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
    });

    // ">>" on the loading-order screen into a list holding a marchant order is not
    // stopped by a first row of composition "R" (that check is the selected add's).
    Parametro(Q("valida_cliente_dev_romaneio"), Q("0"));
    Parametro(Q("utiliza_ordem_carregamento"), Q("1"));
    Run(Q("UPDATE kaldo_ven.pedido SET codigo_representante = 29002, codigo_cliente = 29008 WHERE sequencial_pedido = 29005"));
    // This order has the "R" representative but customer 29001, whose entity is another one, so it
    // is not a marchant order. It separates the check on the composition alone from the full
    // marchant rule.
    Run(Q("UPDATE kaldo_ven.pedido SET codigo_representante = 29002 WHERE sequencial_pedido = 29001"));
    Gera<TF_AdicionaPedidoRomaneioCarregamento>([&](TF_AdicionaPedidoRomaneioCarregamento& t) {
        Seleciona(t.DBGrid1, {29005});
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona).Ok());
        const QString r = t.sequencial_romaneio;
        ASSERT_EQ(Ordens(r), Q("29005:1"));
        // A precondition of the test: if the first row were not of composition "R", the add below
        // would succeed without proving anything.
        ASSERT_EQ(t.Q_Pedidos->FieldByName(Q("COMPOSICAO"))->AsString(), Q("R"));
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona_Todos).Ok());
        // 29005 keeps place 1 and the rest count on from 2 to 7. Adding everything numbers one by
        // one on this screen too, and does not give the batch a shared number.
        EXPECT_EQ(Ordens(r), Q("29001:2 29002:3 29003:4 29004:5 29005:1 29006:6 29007:7"));
        ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
    });
}

// The "Romaneio" button reopens an own unsent list; a routed one locks the moves without the right.
TEST_F(MontaRomaneio, RomaneioButtonReopensAnOwnUnsentList) {
    Parametro(Q("utiliza_ordem_carregamento"), Q("1"));
    Gera<TF_AdicionaPedidoRomaneioCarregamento>([&](TF_AdicionaPedidoRomaneioCarregamento& t) {
        EXPECT_FALSE(t.b_Romaneio->Visible());   // no own list not yet sent
        // ">>" with no list on screen: a new list of every order, numbered in display order.
        ASSERT_TRUE(ui.robot.Click(t.b_Adiciona_Todos).Ok());
        const QString r = t.sequencial_romaneio;
        EXPECT_EQ(Ordens(r), Q("29001:1 29002:2 29003:3 29004:4 29005:5 29006:6 29007:7"));
        EXPECT_FALSE(t.B_Sair->Enabled());
        ASSERT_TRUE(ui.robot.Click(t.b_Remove_Todos).Ok());
        // With the own list emptied and deleted there is nothing to reopen, so the button stays
        // hidden.
        EXPECT_FALSE(t.b_Romaneio->Visible());   // emptied and deleted
    });
    Romaneio(29990, usuario);
    Liga(29007, 29990, 1);
    Run(Q("INSERT INTO kaldo_ven.pedido_integracao (sequencial_pedido, situacao_integracao) VALUES (29007, 'R')"));
    Run(Q("UPDATE kaldo_ven.parametros SET layout_exportacao_dados = 3 WHERE codigo_empresa = 29"));
    // The refused pass has to come first. It leaves the load list unsent, and the second pass
    // needs it that way, since it ends by sending it.
    for (const int direito : {0, 1}) {
        // Written directly because Direitos sets this right to 0 on each call.
        Run(QStringLiteral("UPDATE kaldo_rh.funcionario SET permite_alterar_rom_integrado = %1 WHERE upper(username) = '%2'")
                .arg(direito)
                .arg(usuario));
        Gera<TF_AdicionaPedidoRomaneioCarregamento>([&](TF_AdicionaPedidoRomaneioCarregamento& t) {
            ASSERT_TRUE(t.b_Romaneio->Visible());
            ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                // One row: the user's single unsent list is the only choice offered.
                EXPECT_EQ(p.Query->RecordCount(), 1);
                EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
            });
            if (direito == 0) {
                ui.ExpectMessage(mtWarning, Q("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já "
                                              "foi integrado no Pathfind! Verifique!"));
                EXPECT_TRUE(ui.robot.Click(t.b_Romaneio).Aborted());
                EXPECT_FALSE(t.Q_Pedido_Romaneio->Active());
                // Ends the script of this pass only. Nothing is on the load list grid, so Gera
                // closes the screen without a question, and the loop goes on with the right
                // granted.
                return;
            }
            ASSERT_TRUE(ui.robot.Click(t.b_Romaneio).Ok());
            EXPECT_EQ(t.sequencial_romaneio, Q("29990"));
            // A reopened list counts as an existing one, just like one picked in the choice
            // dialog.
            EXPECT_TRUE(t.existe_romaneio);
            EXPECT_EQ(t.GroupBox2->Caption(), Q(" Romaneio Número - 29990"));
            EXPECT_EQ(t.Label4->Caption(), Q("1"));
            EXPECT_FALSE(t.B_Sair->Enabled());
            EXPECT_TRUE(t.b_Enviar->Enabled());
            EXPECT_TRUE(t.b_Adiciona->Enabled());
            // Sent from here: no reversal on this screen, and the button goes.
            ASSERT_TRUE(ui.robot.Click(t.b_Enviar).Ok());
            EXPECT_EQ(Valor(Q("SELECT expedido FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 29990")), Q("1"));
            // The list is sent and no other unsent one belongs to the user, so the button
            // disappears.
            EXPECT_FALSE(t.b_Romaneio->Visible());
        });
    }
}
