// The items of the order detail screen over the hidden order list: the
// enabling by the order's state, the item buttons with the item editor, the
// new-item defaults and refusals, the cut warning, deleting, the chain-store
// rows, and the item save gate with its price rules and refusals.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/items/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/support/PedidoAberto.h"
#include "tests/support/ScreenFixture.h"

#include <cmath>
#include <functional>

#include <QDir>
#include <QRegularExpression>
#include <QImage>
#include <QWidget>

using namespace vcl;
using namespace kaldo;

namespace {

// Turns a UTF-8 literal into a QString. Captions, messages and SQL here carry accented letters,
// which a Latin-1 conversion would split into two characters each, so comparisons with the
// screen's texts would fail.
QString Q(const char* t) { return QString::fromUtf8(t); }

using Editor = TF_DigitacaoPedidoDetalheProduto;

// Fixture for the order detail over the hidden order list. A test adds orders and items straight
// to the database with Pedido and Item, opens both screens with Abre, drives the editor through
// Salva and closes with Fecha. Its own rows use company 881 and keys between 88100 and 88199, the
// range Limpa deletes, so a new row in these tables must stay inside it to be removed again.
class ItensPedido : public kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe> {
protected:
    // Builds the master data that an order needs: user, company, client, agent, tables and
    // products. It clears its own rows first, so table-driven tests can call it again for each
    // case without key conflicts.
    void InsertRows() override {
        Limpa();
        // The employee row belongs to whoever runs the tests, compared in upper case so a row
        // stored in another case is replaced too. Limpa does not touch this row, so it outlives a
        // test; later updates of user rights reach it by codigo_funcionario 88101.
        const QString usuario = UsuarioAtual().toUpper();
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, visualiza_pedidos_usuario, "
              "visualiza_pedido_equipe) VALUES ('%1', 88101, 1, 0, 1)")
                .arg(usuario));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (881, 'Empresa Itens')"));
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, versao_xml_nfe) "
              "VALUES (881, 'R', 1, '4.00')"));
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (88101, 88101, 'Cliente'), "
              "(88102, 88102, 'Agente')"));
        // Client 88101 hangs on entity 88101, while the agent below hangs on entity 88102.
        // Campaign rows name the agent by entity, so 88102 there means this agent and 88101 would
        // mean somebody else.
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (88101, 88101, 'Cliente', 'SC')"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia) "
              "VALUES (88101, 88102, 'Agente', 'Agente')"));
        Run(Q("INSERT INTO kaldo_ven.linha_representante (codigo_representante, sequencial_linha) VALUES (88101, 88101)"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (88101, 'Boleto')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) "
              "VALUES (88101, 88101, 0)"));
        // Products 88101 and 88102 share material 88101, so a unit conversion or a block history
        // stored for that material concerns both. Material 88103 is of type 'S', the service that
        // may lack a weight.
        Run(Q("INSERT INTO kaldo_mat.material (codigo_material, tipo_material) VALUES (88101, 'P'), (88103, 'S'), (88104, 'P')"));
        // 88101 a box of 2 kg; 88102 off the agent's lines; 88103 a service
        // without weight; 88104 without weight.
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha, "
              "peso_liquido, codigo_unidade_medida, quantidade_embalagem, forma_expedicao_padrao) VALUES "
              "(88101, '88101', 'Caixa', 88101, 88101, 2, 'KG', 1, 'L'), (88102, '88102', 'Fora', 88101, 88102, 2, 'KG', 1, 'L'), "
              "(88103, '88103', 'Servico', 88103, 88101, 0, 'UN', 1, 'L'), (88104, '88104', 'Sem peso', 88104, 88101, 0, 'KG', 1, 'L')"));
        // Table 88101 is the order's table. Table 88109 gets no prices here, so a case that names
        // it as base table starts without the product and must add the price itself if it wants
        // one.
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
              "variacao_unidade_vendida) VALUES (88101, 88101, 'Tabela', 'UN', 0), (88109, 88109, 'Base', 'UN', 0)"));
        // The prices differ on purpose: 10 as price and table price, 9.5 as minimum and 9.4 as
        // table minimum. A stored or reported number then tells which column was read, for example
        // 9.4 in valor_unitario_tabela after a save.
        Run(Q("INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, "
              "preco_minimo_tabela, preco_tabela) VALUES (88101, 88101, 10, 9.5, 9.4, 10), (88101, 88102, 10, 9.5, 9.4, 10), "
              "(88101, 88103, 10, 9.5, 9.4, 10), (88101, 88104, 10, 9.5, 9.4, 10)"));
        Configuracao();
    }
    // Closes the screens before their rows go, then resets the shared configuration and lets the
    // base class finish last.
    void TearDown() override {
        Fecha();
        Limpa();
        // The configuration row is shared and survives Limpa, so the columns the tests set are put
        // back to NULL here. A test that sets another column has to reset it itself, as the
        // rounding test does with moeda_estrangeira1.
        Run(Q("UPDATE kaldo.config_kaldo SET limite_itens_pedido = NULL, utiliza_tabela_preco = NULL, calculo_faturamento = NULL, "
              "forma_faturamento = NULL, codigo_pais_empresa = NULL, total_itens_nota = NULL, utiliza_pedido_plataforma = NULL"));
        Run(Q("UPDATE kaldo.config_kaldo SET versao_estoque_comercial = NULL, multi_tabela_app_pedido = NULL"));
        // The delete has no condition, so it may run just when this fixture inserted the row.
        // Without the flag it would remove a configuration that was there before the test.
        if (criouConfiguracao) Run(Q("DELETE FROM kaldo.config_kaldo"));
        kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe>::TearDown();
    }
    // Removes what the tests leave behind, whether a previous run ended normally or not. Tests
    // call it between cases, so order key 88101 can be used again and again.
    void Limpa() {
        // The statements run from dependent rows to the rows they depend on. The distribution rows
        // come first because their subquery finds the items through the order: items saved by the
        // editor take their key from a sequence and can lie outside 88100 to 88199. Once
        // item_pedido is emptied, that way to them is lost.
        for (const char* s :
             {"DELETE FROM kaldo_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido IN (SELECT sequencial_item_pedido "
              "FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 88100 AND 88199) OR sequencial_item_pedido BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.item_pedido_exportacao WHERE sequencial_item_pedido BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido_refaturado BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.devolucao_pedido WHERE id_devolucao_pedido BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.item_distribuicao_pedido WHERE sequencial_pedido BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.distribuicao_pedido WHERE id_distribuicao_pedido BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 881",
              "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido = 88101",
              "DELETE FROM kaldo_ven.liberacao_preco WHERE id_liberacao_preco BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.campanha_fifo_item WHERE id_campanha_fifo BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.campanha_fifo_representante WHERE id_campanha_fifo BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.campanha_fifo_tabela_preco WHERE id_campanha_fifo BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.campanha_fifo WHERE id_campanha_fifo BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_mat.conversao_unidade WHERE codigo_material BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_mat.almoxarifado WHERE codigo_almoxarifado = 881",
              "DELETE FROM kaldo_ven.item_preco WHERE sequencial_tabela_preco BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_mat.material WHERE codigo_material BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.linha_representante WHERE codigo_representante = 88101",
              "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 88101",
              "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca = 88101",
              "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 88101",
              "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 88101",
              "DELETE FROM kaldo_ven.entidade WHERE id_entidade IN (88101, 88102)",
              "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 881",
              "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 881"})
            Run(QString::fromLatin1(s));
    }
    // Makes sure a configuration row exists, because the tests change settings with UPDATE, which
    // would quietly change nothing in an empty table. On repeated calls the row is found and the
    // method returns early, leaving criouConfiguracao as the first call set it.
    void Configuracao() {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(Q("SELECT count(*) N FROM kaldo.config_kaldo"));
        q.Open();
        if (q.FieldByName(QStringLiteral("N"))->AsInteger() > 0) return;
        Run(Q("INSERT INTO kaldo.config_kaldo (calculo_faturamento) VALUES (NULL)"));
        criouConfiguracao = true;
    }
    // The detail cannot be built alone, since it works over the order list. Returning null leaves
    // the creation to Abre, which runs after the test has written its order.
    TF_DigitacaoPedidoDetalhe* CreateScreen() override { return nullptr; }

    // An approved open order of company 881 on table 88101; `extra` sets
    // further columns.
    void Pedido(int seq, const char* extra = "") {
        // The key also serves as order number, because arg replaces both %1. The issue date is
        // today at midnight, so a campaign from yesterday until now covers it, while one that
        // ended a day ago does not.
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, sequencial_tabela_preco, data_emissao, situacao, fechado, pedido_cliente, "
              "codigo_modalidade_frete, valor_frete, cobrar_frete_venda, id_especie_cobranca) VALUES (%1, %1, 881, 88101, 88101, 88101, "
              "date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, 'S/N', 1, 0, 0, 88101)")
                .arg(seq));
        // The text goes into SET as written. An empty text is skipped, as SET without a column
        // would be a syntax error, so callers pass "" and not null for no change. It must not hold
        // a marker such as %2, which the second arg would replace.
        if (*extra) Run(Q("UPDATE kaldo_ven.pedido SET %1 WHERE sequencial_pedido = %2").arg(Q(extra)).arg(seq));
    }
    // Adds an item of product 88101 by unit, with the quantity also stored as the original
    // quantity. Another product, the kilo type or a cut comes in through `extra`, applied
    // afterwards as an update. Nothing is checked or derived here, unlike a save through the
    // editor.
    void Item(int item, int pedido, double quantidade = 5, double unitario = 10, const char* extra = "") {
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "tipo_unidade_medida, quantidade, quantidade_original, valor_unitario, expedido, modo_embarque) "
              "VALUES (%1, %2, 88101, 'U', %3, %3, %4, 0, 'L')")
                .arg(item)
                .arg(pedido)
                .arg(quantidade)
                .arg(unitario));
        if (*extra) Run(Q("UPDATE kaldo_ven.item_pedido SET %1 WHERE sequencial_item_pedido = %2").arg(Q(extra)).arg(item));
    }
    // Opens the hidden list filtered to this one order, then the detail over it. `origem` is "CA"
    // or "BO" and changes what the detail and the editor leave open. Call Fecha before opening
    // again, because both pointers are overwritten.
    void Abre(int pedido, const char* origem = "CA") {
        lista = kaldo::test::AbreListaPedido(881, pedido, QString::fromLatin1(origem));
        ASSERT_EQ(lista->MainTable->RecordCount(), 1) << pedido;
        form = kaldo::test::AbreDetalhePedido(lista);
    }
    // Frees the detail before the list it works over. Nulling both pointers lets a test close
    // early and TearDown call this again without freeing twice.
    void Fecha() {
        if (form) form->Free();
        form = nullptr;
        if (lista) lista->Free();
        lista = nullptr;
    }
    // Reads the first column of the first row as a number and gives -1 for no row or NULL, so a
    // missing value cannot pass for a stored 0.
    double Numero(const QString& sql) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() || q.Fields()[0]->IsNull() ? -1 : q.Fields()[0]->AsFloat();
    }
    // Like Numero, but for text. The "<null>" marker keeps a NULL column apart from an empty
    // string, which AsString alone would not show.
    QString Texto(const QString& sql) {
        TQuery q(nullptr);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() || q.Fields()[0]->IsNull() ? QStringLiteral("<null>") : q.Fields()[0]->AsString();
    }

    // What the user types into the item editor.
    struct Entrada {
        // The defaults form an entry that saves: 5 units at 10, above the minimum of 9.5. A null
        // text leaves its field as it is, which is how a change of one value on a stored item is
        // written.
        const char* produto = "88101";
        const char* quantidade = "5";
        const char* unitario = "10";
        // Runs after the fields are typed and just before the save click, so it can overwrite what
        // the product entry filled in.
        std::function<void(Editor&)> extra = {};
        // Run before typing: messages shown on leaving the product code.
        std::function<void()> antes = {};
    };
    // Opens the editor with `botao`, types the entry and saves. A refused
    // save leaves the editor open: the entry is dropped and the editor left.
    void Salva(const Entrada& x, TButton* botao = nullptr) {
        // The steps are registered before the click at the end of the method, because that click
        // runs the editor modally and returns when the editor has closed.
        ui.ExpectModal<Editor>([&](Editor& e) {
            if (x.antes) x.antes();
            if (x.produto) {
                // Typing the code is followed by a move to the quantity, since leaving the code
                // runs the product check and fills unit, mode and price. Those must be in place
                // before quantity and price are typed over them.
                ui.robot.TypeOver(e.Codigo_Produto, Q(x.produto));
                ui.robot.Focus(e.DBEdit2);
            }
            if (x.quantidade) ui.robot.TypeOver(e.DBEdit2, Q(x.quantidade));
            if (x.unitario) ui.robot.TypeOver(e.DBEdit3, Q(x.unitario));
            if (x.extra) x.extra(e);
            // The save's message is announced here and not at the start, so it stands behind those
            // shown on leaving the product. Clearing the function makes it count for one save; the
            // next Salva expects silence unless Espera is called again.
            if (espera) espera();
            espera = nullptr;
            resultado = ui.robot.Click(e.B_Grava).Describe();
            // A modal result still at mrNone means the editor stayed open, so the save was
            // refused. The pending row is cancelled before leaving, and no question about unsaved
            // data is expected on this path.
            if (e.ModalResult() == mrNone) {
                gravou = false;
                e.MainTable->Cancel();
                ui.robot.Click(e.B_Sair);
            } else {
                gravou = true;
            }
        });
        // Opens the editor, by default through the add button; a caller that changes an item
        // passes B_Altera after moving to the right row.
        ui.robot.Click(botao ? botao : form->B_Adiciona);
    }
    // Counts in the database and not in the open dataset, so a row that is still being edited does
    // not count as saved.
    int Itens(int pedido) {
        return static_cast<int>(Numero(Q("SELECT count(*) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = %1").arg(pedido)));
    }

    TF_DigitacaoPedido* lista = nullptr;
    bool criouConfiguracao = false;
    // Holds the outcome of the latest Salva, so read it before the next call.
    bool gravou = false;
    QString resultado;   // how the last save click ended
    // The message the next save shows (inside the editor's modal run).
    std::function<void()> espera;
    // Type and text are captured by value because the function runs later, inside the editor's
    // modal run, when the arguments of this call are gone.
    void Espera(TMsgDlgType tipo, const QString& texto) {
        espera = [this, tipo, texto] { ui.ExpectMessage(tipo, texto); };
    }
};

// The item controls follow the order's state as one table: a closed or a
// derived order, "METODO_C", invoicing per load list ("R") and the other forms
// by origin, seal and batches.
TEST_F(ItensPedido, ScrollingEnablesTheItemControlsByTheOrderState) {
    // One row per order state with the expected state of the three item buttons. `calculo` and
    // `forma` are pasted into SQL as they stand, so a text value brings its own quotes and NULL
    // has none.
    struct Caso {
        const char* nome;
        const char* pedido;       // order columns
        const char* origem;
        const char* calculo;      // CALCULO_FATURAMENTO
        const char* forma;        // FORMA_FATURAMENTO
        // True adds a batch row to the item, the sign that boxes were already read for it.
        bool lotes;
        bool adiciona, altera, exclui;
    };
    // Compare the rows in pairs. With batches, form 'R' still allows adding but not deleting,
    // while the other forms allow neither. Origin "BO" blocks adding under both forms yet leaves
    // change and delete open. Changing stays possible in each row except "metodo C", even on a
    // closed order, where the editor itself then locks the fields.
    const Caso casos[] = {
        {"fechado", "fechado = 1", "CA", "NULL", "NULL", false, false, true, false},
        {"derivado", "sequencial_pedido_origem = 88199", "CA", "NULL", "NULL", false, false, true, false},
        {"metodo C", "", "CA", "'METODO_C'", "NULL", false, false, false, false},
        {"R sem lacre", "", "CA", "NULL", "'R'", false, true, true, true},
        {"R com lotes", "", "CA", "NULL", "'R'", true, true, true, false},
        {"R boletim", "", "BO", "NULL", "'R'", false, false, true, true},
        {"outra forma", "", "CA", "NULL", "NULL", false, true, true, true},
        {"outra forma com lotes", "", "CA", "NULL", "NULL", true, false, true, false},
        {"outra forma boletim", "", "BO", "NULL", "NULL", false, false, true, true},
    };
    // The full reset at the start of a case removes the previous order and its batch, otherwise
    // key 88101 would clash and an old batch row would disable buttons.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Run(Q("UPDATE kaldo.config_kaldo SET calculo_faturamento = %1, forma_faturamento = %2").arg(Q(c.calculo), Q(c.forma)));
        Pedido(88101, c.pedido);
        Item(88101, 88101);
        if (c.lotes)
            Run(Q("INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, sequencial_produto, peso) VALUES (88101, 88101, 2)"));
        Abre(88101, c.origem);
        // The buttons are switched off by hand first, so an expected true can come from the
        // handler alone and not from what opening the screen left behind.
        for (TControl* b : {static_cast<TControl*>(form->B_Adiciona), static_cast<TControl*>(form->B_Altera),
                            static_cast<TControl*>(form->B_Exclui)})
            b->SetEnabled(false);
        // Called directly instead of moving the cursor: with a single item there is no other row
        // to scroll to.
        form->Q_Item_PedidoAfterScroll(form->Q_Item_Pedido);
        EXPECT_EQ(form->B_Adiciona->Enabled(), c.adiciona);
        EXPECT_EQ(form->B_Altera->Enabled(), c.altera);
        EXPECT_EQ(form->B_Exclui->Enabled(), c.exclui);
        Fecha();
    }
}

// The first saved item locks the client and the representative; once the
// order has no item they are free again, the representative of a team-entered
// order only for a supervisor. A second click while the editor is open opens
// no second editor.
TEST_F(ItensPedido, TheFirstItemLocksTheClientAndTheLastFreesIt) {
    Pedido(88101);
    Abre(88101);
    ASSERT_TRUE(form->B_Adiciona->Enabled());
    // The second click while the first editor is open.
    Salva({.extra = [&](Editor&) { form->B_Adiciona->Click(); }});
    // The extra click on the add button came while the first editor was open. A single announced
    // modal and a count of one show that it opened nothing.
    EXPECT_TRUE(gravou) << resultado.toStdString();
    EXPECT_EQ(Itens(88101), 1);
    // After the save the lock covers the edits and also their search buttons, which would
    // otherwise be a second way to change the party.
    EXPECT_FALSE(form->DBEdit4->Enabled());
    EXPECT_FALSE(form->DBEdit1->Enabled());
    EXPECT_FALSE(form->B_Cliente->Enabled());
    EXPECT_FALSE(form->b_representante->Enabled());
    EXPECT_EQ(F_DigitacaoPedidoDetalheProduto, nullptr);
    // The detail notes here that an item editor was closed; the opening test below sets the mark
    // to 0 first and checks it the same way.
    EXPECT_EQ(form->inseriu, 1);

    // The answer must be announced before the click, because the question appears while the click
    // is being handled.
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    ui.robot.Click(form->B_Exclui);
    EXPECT_EQ(Itens(88101), 0);
    // Type "S" is the supervisor and "V" is not. The three fields are set on the form directly,
    // standing in for an order entered by a team, and the add button is used to make the detail
    // work out the locks again.
    for (const char* tipo : {"S", "V"}) {
        form->vFiltro_digitacao_pedido = QStringLiteral("E");
        form->vRepresentanteDigitando = true;
        form->vTipoRepresentante = QString::fromLatin1(tipo);
        // The editor is left without saving, so the order still has no item when the detail
        // decides about the locks. The untouched new row already carries defaults, hence the
        // question about changed data, answered with no.
        ui.ExpectModal<Editor>([&](Editor& e) {
            ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
            ui.robot.Click(e.B_Sair);
        });
        ui.robot.Click(form->B_Adiciona);
        EXPECT_TRUE(form->DBEdit4->Enabled()) << tipo;
        EXPECT_TRUE(form->B_Cliente->Enabled()) << tipo;
        EXPECT_EQ(form->b_representante->Enabled(), QString::fromLatin1(tipo) == QStringLiteral("S")) << tipo;
    }
    // Done confirms that the announced messages and modal runs took place. The transcript is
    // printed on failure, showing what the screen displayed instead.
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// A new item is refused for a client blocked at SEFAZ and, under a mix table,
// without a forecast quantity; its defaults follow the expedition process,
// the return note and "METODO_J".
TEST_F(ItensPedido, ANewItemHasItsRefusalsAndDefaults) {
    // Each refusal needs one cause: the first comes from an order column, the second from the
    // forecast quantity of 0 together with the list's mix switch.
    const struct {
        const char* nome;
        const char* pedido;
        bool mix;
        const char* erro;
    } recusas[] = {
        {"sefaz", "situacao_sintegra = 'B'", false, "Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"},
        {"mix", "quantidade_prevista = 0", true,
         "Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido (Mix de Produtos) e "
         "não foi informado a Quantidade Prevista!"},
    };
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.nome);
        // Both cases use the same order key, so the order of the case before has to go first. No
        // item was stored, so deleting the order is enough.
        Run(Q("DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 881"));
        Pedido(88101, c.pedido);
        Abre(88101);
        // Set on the list after opening and before the insert, as the refusal is decided while the
        // new row is being started.
        lista->vExibirQtdeNegociadaMixProduto = c.mix;
        ui.ExpectMessage(mtError, Q(c.erro));
        // The robot runs the insert and reports that it was aborted instead of letting the
        // exception end the test. The check after it makes sure no half-started row stays in the
        // dataset.
        EXPECT_TRUE(ui.robot.Run(form, [&] { form->Q_Item_Pedido->Insert(); }).Aborted());
        EXPECT_NE(form->Q_Item_Pedido->State(), dsInsert);
        Fecha();
    }
    // Simplified expedition and return note each suffice for mode "B" and leave the day flag at 0.
    // The "METODO_J" row has neither and gives "L" with the flag at 1.
    const struct {
        bool simplificado, devolucao;
        const char* calculo;
        const char* modo;
        int producaoDia;
    } padroes[] = {{false, false, "'METODO_J'", "L", 1}, {true, false, "NULL", "B", 0}, {false, true, "NULL", "B", 0}};
    Run(Q("DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 881"));
    Pedido(88101);
    for (const auto& c : padroes) {
        Run(Q("UPDATE kaldo.config_kaldo SET calculo_faturamento = %1").arg(Q(c.calculo)));
        Abre(88101);
        // These switches are set between opening and Insert, because the defaults are written when
        // the new row is started; a change after that would come too late.
        lista->ProcessoSimplificadoExpedicaoManual = c.simplificado;
        form->pnlNotaDevolucao->SetVisible(c.devolucao);
        // The sequence is read before the insert so the new key can be shown to lie beyond it. No
        // fixed number is possible, since other saves move the sequence on.
        const double antes = Numero(Q("SELECT last_value FROM kaldo_ven.sq_item_pedido"));
        form->Q_Item_Pedido->Insert();
        TDataSet* i = form->Q_Item_Pedido;
        EXPECT_EQ(i->FieldByName(Q("MODO_EMBARQUE"))->AsString(), Q(c.modo)) << c.calculo;
        EXPECT_EQ(i->FieldByName(Q("PERMITE_CARREGAR_PRODUCAO_DIA"))->AsInteger(), c.producaoDia) << c.calculo;
        EXPECT_EQ(i->FieldByName(Q("TIPO_UNIDADE_MEDIDA"))->AsString(), Q("U"));
        EXPECT_EQ(i->FieldByName(Q("SEQUENCIAL_PEDIDO"))->AsInteger(), 88101);
        EXPECT_GT(i->FieldByName(Q("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat(), antes);
        for (const char* z : {"DESCONTO", "PRECO_CUSTO", "DESATIVAR_CONTRATO"}) EXPECT_EQ(i->FieldByName(Q(z))->AsFloat(), 0) << z;
        // The row is dropped and not posted, so the order stays empty for the next set of
        // defaults.
        i->Cancel();
        Fecha();
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// With the automatic cut on, a loose item above the commercial stock is
// saved with a warning; a change counts its old quantity as available.
TEST_F(ItensPedido, TheCutWarningComparesTheQuantityWithTheStock) {
    // The warning needs both the version of the commercial stock and the company's automatic cut
    // below; other tests leave them unset and save the same quantities silently.
    Run(Q("UPDATE kaldo.config_kaldo SET versao_estoque_comercial = 1"));
    Run(Q("UPDATE kaldo_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 881"));
    Run(Q("INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (881, 881)"));
    // Three boxes in stock, one of them already in a batch, one cancelled, one produced tomorrow.
    Run(Q("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado, data_producao, "
          "id_item_pedido_lote, cancelado) VALUES (88101, 88101, 2, 881, LOCALTIMESTAMP(0), NULL, 0), "
          "(88102, 88101, 2, 881, LOCALTIMESTAMP(0), NULL, 0), (88103, 88101, 2, 881, LOCALTIMESTAMP(0), NULL, NULL), "
          "(88104, 88101, 2, 881, LOCALTIMESTAMP(0), 5, 0), (88105, 88101, 2, 881, LOCALTIMESTAMP(0), NULL, 1), "
          "(88106, 88101, 2, 881, LOCALTIMESTAMP(0) + interval '1 day', NULL, 0)"));
    // Of the six boxes three count: 88101, 88102 and 88103, where a NULL in cancelado reads as not
    // cancelled. 88104 is in a batch, 88105 is cancelled and 88106 is produced tomorrow.
    Pedido(88101);
    Abre(88101);
    const QString aviso = Q("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!");
    // Three against a stock of three is exactly covered, so no message is announced and one
    // appearing would fail the test. The 4 that follows is one too many and warns, but is saved
    // all the same.
    Salva({.quantidade = "3"});
    EXPECT_TRUE(gravou);
    Espera(mtInformation, aviso);
    Salva({.quantidade = "4"});
    EXPECT_TRUE(gravou);
    EXPECT_EQ(Itens(88101), 2);
    // The change of the 4 to 6: 3 in stock and its 4 back make 7; then 6 to
    // 10 is over the 3 and its 6 back.
    form->Q_Item_Pedido->Last();
    // The 3 of the first item are not taken off the stock. If they were, 0 in stock plus the 4
    // given back would not cover 6 and a warning would appear here.
    Salva({.produto = nullptr, .quantidade = "6", .unitario = nullptr}, form->B_Altera);
    EXPECT_TRUE(gravou);
    EXPECT_EQ(Numero(Q("SELECT max(quantidade) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88101")), 6);
    // Closing the editor opens the items again, so the cursor is put back on the last row before
    // the next change.
    form->Q_Item_Pedido->Last();
    Espera(mtInformation, aviso);
    Salva({.produto = nullptr, .quantidade = "10", .unitario = nullptr}, form->B_Altera);
    EXPECT_TRUE(gravou);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Deleting an item lowers the header's total by its value and removes its
// export and distribution rows, also on an order that is not distributed.
// On a distributed order the first item gets a row of empty stores and the
// next one copies the stores of the row of the lowest key.
TEST_F(ItensPedido, DeletingAndDistributingKeepTheOrderRows) {
    // Two items, worth 5 times 10 and 2 times 10, so the header's total stays above zero after one
    // is deleted and the subtraction can be seen.
    Pedido(88101);
    Item(88101, 88101, 5, 10);
    Item(88102, 88101, 2, 10);
    Run(Q("INSERT INTO kaldo_ven.item_pedido_exportacao (sequencial_item_pedido, quantidade_exportada) VALUES (88101, 5)"));
    Run(Q("INSERT INTO kaldo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido) VALUES (88101, 88101)"));
    Abre(88101);
    // Both values are read before the delete: the total from the list's open row, the item's value
    // from the item dataset.
    const double total = lista->MainTable->FieldByName(Q("VALOR_TOTAL"))->AsFloat();
    form->Q_Item_Pedido->First();
    const double valor = form->Q_Item_Pedido->FieldByName(Q("VALOR_TOTAL"))->AsFloat();
    // A value of 0 would make the later comparison of totals true without any subtraction, so the
    // test stops here in that case.
    ASSERT_GT(valor, 0);
    ui.ExpectConfirm(Q("Deseja excluir registro?"), mrYes);
    ui.robot.Click(form->B_Exclui);
    EXPECT_EQ(Itens(88101), 1);
    // The list's row in memory must already show the lower total, without the list being opened
    // again.
    EXPECT_DOUBLE_EQ(lista->MainTable->FieldByName(Q("VALOR_TOTAL"))->AsFloat(), total - valor);
    EXPECT_EQ(Numero(Q("SELECT count(*) FROM kaldo_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 88101")), 0);
    EXPECT_EQ(Numero(Q("SELECT count(*) FROM kaldo_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = 88101")), 0);
    Fecha();

    // Removes the remaining item, so the next save is the first item of a distributed order and
    // has no earlier row to copy stores from.
    Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88101"));
    Run(Q("UPDATE kaldo_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 88101"));
    // A chain head office's order.
    Run(Q("UPDATE kaldo_fin.cliente SET cgc_matriz = '11222333000181' WHERE codigo_cliente = 88101"));
    Abre(88101);
    // The flag is checked before and after the save: it must be read when the order opens, and
    // saving an item must not reset it, or the second item below would get no distribution row.
    ASSERT_EQ(lista->MainTable->FieldByName(Q("DISTRIBUICAO_REDE"))->AsInteger(), 1);
    Salva({});
    ASSERT_TRUE(gravou);
    ASSERT_EQ(lista->MainTable->FieldByName(Q("DISTRIBUICAO_REDE"))->AsInteger(), 1);
    // One query for several readings: arg puts the wanted expression in place of %1. It goes
    // through the order, because the key of an item saved by the editor is not known here.
    const QString primeiro = Q("SELECT %1 FROM kaldo_ven.pedido_distribuicao_rede d JOIN kaldo_ven.item_pedido i "
                               "ON i.sequencial_item_pedido = d.sequencial_item_pedido WHERE i.sequencial_pedido = 88101");
    EXPECT_EQ(Numero(primeiro.arg(Q("count(*)"))), 1);
    // Counts rows with a store in column 1, 25 or 50. These three samples take the start, the
    // middle and the end of the store columns, and 0 means the row was created empty.
    EXPECT_EQ(Numero(primeiro.arg(Q("count(*) FILTER (WHERE num_nonnulls(d.codigo_cliente_1, d.codigo_cliente_25, "
                                    "d.codigo_cliente_50) > 0)"))),
              0);
    // Two stores on the first row; a later row of another item with other stores.
    Run(Q("UPDATE kaldo_ven.pedido_distribuicao_rede SET codigo_cliente_1 = 501, codigo_cliente_50 = 550 "
          "WHERE sequencial_item_pedido IN (SELECT sequencial_item_pedido FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88101)"));
    // This item's distribution row gets a key far above the sequence and store 999. Copying from
    // the newest row would bring 999, copying from the lowest key brings 501.
    Item(88150, 88101);
    Run(Q("INSERT INTO kaldo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente_1) "
          "VALUES (nextval('kaldo_ven.sq_pedido_distribuicao_rede') + 1000000, 88150, 999)"));
    Salva({});
    ASSERT_TRUE(gravou);
    // Item 88150 is left out because its row has the highest key of all. The highest key among the
    // rest then belongs to the item just saved.
    const QString ultimo = Q("SELECT d.%1 FROM kaldo_ven.pedido_distribuicao_rede d JOIN kaldo_ven.item_pedido i "
                             "ON i.sequencial_item_pedido = d.sequencial_item_pedido WHERE i.sequencial_pedido = 88101 "
                             "AND i.sequencial_item_pedido <> 88150 ORDER BY d.id_pedido_distribuicao_rede DESC LIMIT 1");
    // 501 and 550 are the first and last store of the copied row, so the copy covers the whole
    // range of columns and not just the start.
    EXPECT_EQ(Numero(ultimo.arg(Q("codigo_cliente_1"))), 501);
    EXPECT_EQ(Numero(ultimo.arg(Q("codigo_cliente_50"))), 550);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The price rules of the item save as one table: the minimum compared after
// four-place rounding, the company's below-table switch, the agreement and
// the released price of an order with discount conditions, a base table
// without the product, the FIFO campaign price, the maximum and a product
// not released on the table.
TEST_F(ItensPedido, TheItemSaveChecksThePricesOfTheTable) {
    // One price rule per row. A row with a message expects a refusal and needs no stored price; a
    // row without one is checked against `gravado` and, where given, `tabela`.
    struct Caso {
        const char* nome;
        const char* sql;         // set-up, ';'-separated
        const char* unitario;
        const char* mensagem;    // null: saved
        double gravado = 0;      // the stored unit price
        double tabela = -2;      // the stored table value (-2: not checked)
        const char* saida = nullptr;  // shown on leaving the product
        // Typed on a stored item: a price the discount condition sets is
        // computed again on a new item's product entry.
        bool alterado = false;
    };
    // The agreement of 8 replaces the minimum of 9.5, so 7.99 is refused at 8, and a released
    // price of 7 in turn replaces the 8. With a base table that holds the product at 12, the limit
    // is the order table's 10: 9.99 is refused, but 11 is saved though it is under 12. In a
    // campaign the limit is 6, so 6 passes although the minimum is 9.5.
    const Caso casos[] = {
        {"no mínimo", "", "9,5", nullptr, 9.5, 9.4},
        {"mínimo arredondado", "UPDATE kaldo_ven.item_preco SET preco_minimo = 9.50004 WHERE sequencial_produto = 88101",
         "9,5", nullptr, 9.5},
        {"abaixo do mínimo", "", "9,4999", "Valor unitário não pode ser menor que 9,5000 !"},
        {"abaixo da tabela permitido", "UPDATE kaldo_ven.parametros SET item_pedido_abaixo_tabela = 1 WHERE codigo_empresa = 881",
         "5", nullptr, 5, 9.4},
        {"acordo", "UPDATE kaldo_ven.pedido SET condicao_desconto_acrescer = 1;"
                   "UPDATE kaldo_ven.item_preco SET preco_acordo = 8 WHERE sequencial_produto = 88101",
         "7,99", "Valor unitário não pode ser menor que 8,0000 !", 0, -2, nullptr, true},
        {"liberado no lugar do acordo",
         "UPDATE kaldo_ven.pedido SET condicao_desconto_acrescer = 1;"
         "UPDATE kaldo_ven.item_preco SET preco_acordo = 8 WHERE sequencial_produto = 88101;"
         "INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, sequencial_tabela_preco, sequencial_produto, "
         "preco_liberado, data_vencimento) VALUES (88101, 88101, 88101, 88101, 7, date_trunc('day', LOCALTIMESTAMP(0)))",
         "7", nullptr, 7, -2, nullptr, true},
        {"base sem o produto", "UPDATE kaldo_ven.tabela_preco SET sequencial_tabela_base = 88109 WHERE sequencial_tabela_preco = 88101",
         "10", "O Produto 88101 não está informado na Tabela Base 88109 .Verifique!"},
        {"abaixo da base", "UPDATE kaldo_ven.tabela_preco SET sequencial_tabela_base = 88109 WHERE sequencial_tabela_preco = 88101;"
                           "INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (88109, 88101, 12)",
         "9,99", "Valor unitário não pode ser menor que 10,0000 !"},
        {"abaixo da base acima da tabela",
         "UPDATE kaldo_ven.tabela_preco SET sequencial_tabela_base = 88109 WHERE sequencial_tabela_preco = 88101;"
         "INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (88109, 88101, 12)",
         "11", nullptr, 11, 9.4},
        {"campanha", "INSERT INTO kaldo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, "
                     "data_vigencia_final) VALUES (88101, 881, 'C', LOCALTIMESTAMP(0) - interval '1 day', LOCALTIMESTAMP(0));"
                     "INSERT INTO kaldo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (88101, 88101, 6);"
                     "INSERT INTO kaldo_ven.campanha_fifo_representante (id_campanha_fifo, id_entidade) VALUES (88101, 88102);"
                     "INSERT INTO kaldo_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) VALUES (88101, 88101)",
         "5,99", "Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 6,0000 ) !"},
        {"campanha livre do mínimo",
         "INSERT INTO kaldo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, "
         "data_vigencia_final) VALUES (88101, 881, 'C', LOCALTIMESTAMP(0) - interval '1 day', LOCALTIMESTAMP(0));"
         "INSERT INTO kaldo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (88101, 88101, 6);"
         "INSERT INTO kaldo_ven.campanha_fifo_representante (id_campanha_fifo, id_entidade) VALUES (88101, 88102);"
         "INSERT INTO kaldo_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) VALUES (88101, 88101)",
         "6", nullptr, 6},
        {"acima do máximo", "UPDATE kaldo_ven.item_preco SET preco_maximo = 12 WHERE sequencial_produto = 88101", "12,5",
         "O valor máximo permitido é de R$ 12,0000"},
        // The product entry refuses it before the save's own check.
        {"não liberado", "DELETE FROM kaldo_ven.item_preco WHERE sequencial_produto = 88101", "10",
         "Informe os dados antes de gravar !", 0, -2, "Este produto não pertence à tabela de preço selecionada ! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        // Switches the price table on after InsertRows, which guarantees the configuration row
        // this update needs.
        Run(Q("UPDATE kaldo.config_kaldo SET utiliza_tabela_preco = 1"));
        Pedido(88101);
        // The statements run after the order is inserted because some of them update it. The text
        // is cut at every semicolon, so none may stand inside a value; empty pieces are skipped,
        // which makes "" mean no set-up.
        for (const QString& s : Q(c.sql).split(u';', Qt::SkipEmptyParts)) Run(s);
        // The flow of a case depends on its name: one starting with "campanha" accepts the
        // campaign before the price is typed. Renaming such a case changes what it tests.
        const bool campanha = QByteArray(c.nome).startsWith("campanha");
        // Stored at 10 before opening, so the change case has a row to open and just the price is
        // typed over.
        if (c.alterado) Item(88101, 88101, 5, 10);
        Abre(88101);
        if (c.mensagem) Espera(mtWarning, Q(c.mensagem));
        if (c.alterado) {
            Salva({.produto = nullptr, .quantidade = nullptr, .unitario = c.unitario}, form->B_Altera);
        } else {
            // Leaving a filled price moves on to a new item: a campaign case
            // types its price only once the campaign is accepted.
            Salva({.unitario = campanha ? nullptr : c.unitario,
                   .extra = [&](Editor& e) {
                       // The accepted campaign sets its price; the user then types over it.
                       if (campanha) {
                           // The campaign number is written to the row, and passing through its
                           // edit runs the exit check. That check sets a price, so the tested
                           // price has to be typed after it.
                           e.MainTable->FieldByName(Q("ID_CAMPANHA_FIFO"))->SetAsInteger(88101);
                           ui.robot.Focus(e.edtI_CamanhaFIFO);
                           ui.robot.TypeOver(e.DBEdit3, Q(c.unitario));
                       }
                   },
                   .antes = [&] {
                       // Used by the product without a price: the warning comes on leaving the
                       // code and clears it, so the save then stops at missing data and not at a
                       // price rule.
                       if (c.saida) ui.ExpectMessage(mtWarning, Q(c.saida));
                   }});
        }
        EXPECT_EQ(gravou, c.mensagem == nullptr);
        if (!c.mensagem) {
            // The order holds a single item here, so the query without a key reads the right row.
            EXPECT_DOUBLE_EQ(Numero(Q("SELECT valor_unitario FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88101")), c.gravado);
            // -2 means nothing to compare. It is lower than the -1 Numero gives for NULL, so a row
            // could still ask for a missing table value with -1.
            if (c.tabela > -2) {
                EXPECT_DOUBLE_EQ(Numero(Q("SELECT valor_unitario_tabela FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88101")),
                                 c.tabela);
            }
        }
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// The other refusals of the item save as one table.
TEST_F(ItensPedido, TheItemSaveRefusesWhatBreaksTheSalesRules) {
    // One refusal per row: `sql` prepares the database, `tela` changes something once the screen
    // is open, and `entrada` is what the user types. A null message expects the item to be saved.
    struct Caso {
        const char* nome;
        const char* sql;
        Entrada entrada;
        const char* mensagem;     // null: saved
        TMsgDlgType tipo = mtWarning;
        // Runs between opening and typing, so it can play another user's change, such as the order
        // being invoiced while this screen still shows it open.
        std::function<void(TF_DigitacaoPedidoDetalhe&)> tela = {};
    };
    // Switches the billing criterion on in the open editor, with the same value the company's
    // setting gives in the billing test, but without changing that setting.
    const auto ativaCriterio = [](Editor& e) { e.vVisualizaCriterioFat = 1; };
    // The units are added with ON CONFLICT DO NOTHING because they may exist already and this
    // fixture does not remove them. Where a later rule is tested, the earlier ones are satisfied:
    // the case of equal units has its conversion row, so the conversion check passes and the
    // criterion check is the one to speak.
    const Caso casos[] = {
        {"quantidade zero", "", {.quantidade = "0"}, "Valor inválido para o campo quantidade.\rValor informado: 0"},
        {"fora da linha", "",
         {.produto = "88102", .antes = [this] {
              // The line warning belongs to leaving the code, not to the save, so it is announced
              // before typing. It clears the code, which is why the save then reports missing
              // data.
              ui.ExpectMessage(mtWarning, Q("Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as "
                                            "preferências do cadastro do agente."));
          }},
         "Informe os dados antes de gravar !"},
        {"sem peso líquido", "", {.produto = "88104"}, "Produto sem Peso Líquido Cadastrado!"},
        {"serviço sem peso passa", "", {.produto = "88103"}, nullptr},
        {"unidade de faturamento", "", {.extra = [](Editor& e) {
             // Material 88101 has no conversion to this unit, since Limpa removed them. The next
             // row differs by having one and is saved.
             e.MainTable->FieldByName(Q("UNIDADE_MEDIDA_FATURAMENTO"))->SetAsString(Q("CX"));
         }},
         "Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do cadastro de produto."},
        {"unidade convertida", "INSERT INTO kaldo_mat.unidade_medida VALUES ('CX', 'Caixa') ON CONFLICT DO NOTHING;"
                               "INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida) VALUES (88101, 'CX')",
         {.extra = [](Editor& e) { e.MainTable->FieldByName(Q("UNIDADE_MEDIDA_FATURAMENTO"))->SetAsString(Q("CX")); }}, nullptr},
        {"critério igual", "INSERT INTO kaldo_mat.unidade_medida VALUES ('UN', 'Unidade') ON CONFLICT DO NOTHING;"
                           "INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida) VALUES (88101, 'UN')",
         {.extra = [&](Editor& e) {
             ativaCriterio(e);
             // The item's unit is set to match the billing unit written next, which is the
             // equality the save refuses.
             e.vUnidadeMedida = Q("UN");
             e.MainTable->FieldByName(Q("UNIDADE_MEDIDA_FATURAMENTO"))->SetAsString(Q("UN"));
         }},
         "A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada no folder geral "
         "opção \"Tipo de Medida\".",
         mtError},
        {"faturado depois de aberto", "", {}, "Alteração não permitida! O Pedido já foi faturado!", mtError,
         [this](TF_DigitacaoPedidoDetalhe&) { Run(Q("UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 88101")); }},
        {"pedido de compra sem item", "UPDATE kaldo_fin.cliente SET exige_inf_pedido_compra_xml = 1 WHERE codigo_cliente = 88101", {},
         "ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!"},
        {"pedido de compra sem produto", "UPDATE kaldo_fin.cliente SET exige_inf_pedido_compra_xml = 1 WHERE codigo_cliente = 88101",
         {.extra = [](Editor& e) {
             // With the item number filled, the first purchase-order check passes and the second
             // one, for the client's product code, answers.
             e.MainTable->FieldByName(Q("CODIGO_ITEM_PEDIDO_CLIENTE"))->SetAsInteger(3);
         }},
         "ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!"},
        {"pedido de compra informado", "UPDATE kaldo_fin.cliente SET exige_inf_pedido_compra_xml = 1 WHERE codigo_cliente = 88101",
         {.extra = [](Editor& e) {
             // Both values that the client requires are given, so this is the passing counterpart
             // of the two refusals before it.
             e.MainTable->FieldByName(Q("CODIGO_ITEM_PEDIDO_CLIENTE"))->SetAsInteger(3);
             e.MainTable->FieldByName(Q("CODIGO_PRODUTO_CLIENTE"))->SetAsString(Q("ABC-1"));
         }},
         nullptr},
        {"quantidade auxiliar",
         "UPDATE kaldo.config_kaldo SET calculo_faturamento = 'METODO_M';"
         "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, informar_qtde_aux_mov_estoque) "
         "VALUES (88101, 'Auxiliar', 1);"
         "UPDATE kaldo_ven.pedido SET sequencial_categoria_pedido = 88101 WHERE sequencial_pedido = 88101",
         {.extra = [this](Editor& e) {
             // The method and the demand for the auxiliary quantity are set on the open list and
             // detail, and mode "B" on the item, so the three conditions hold together when the
             // save is clicked.
             lista->vCalculoFaturamento = Q("METODO_M");
             form->vExigeInfQtdeAuxiliar = 1;
             e.MainTable->FieldByName(Q("MODO_EMBARQUE"))->SetAsString(Q("B"));
         }},
         "ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Pedido(88101);
        // Runs after the order insert, as the category case updates the order itself.
        for (const QString& s : Q(c.sql).split(u';', Qt::SkipEmptyParts)) Run(s);
        Abre(88101);
        if (c.tela) c.tela(*form);
        if (c.mensagem) Espera(c.tipo, Q(c.mensagem));
        Salva(c.entrada);
        EXPECT_EQ(gravou, c.mensagem == nullptr);
        // The count in the database backs up the editor's result: a refused save must leave no row
        // behind.
        EXPECT_EQ(Itens(88101), c.mensagem ? 0 : 1);
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// The item count limits: ten items at most with limite_itens_pedido 10 (a
// change of one of them is not counted), thirty per invoice in country 5860.
TEST_F(ItensPedido, TheItemCountLimitsRefuseTheItemOverThem) {
    // `itens` is the allowed number in both rows, and `config` names every column involved, so
    // neither limit is active while the other is tested.
    const struct {
        const char* nome;
        const char* config;
        int itens;
        const char* mensagem;
        TMsgDlgType tipo;
    } casos[] = {
        {"limite de itens", "limite_itens_pedido = 10, codigo_pais_empresa = NULL, total_itens_nota = NULL", 10, "Quantidade de itens maior que a quantidade permitida.", mtWarning},
        {"itens por nota", "limite_itens_pedido = NULL, codigo_pais_empresa = 5860, total_itens_nota = 30", 30,
         "Este pedido excedeu o total de 30 itens! Por favor, gere um novo pedido! ", mtError},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Run(Q("UPDATE kaldo.config_kaldo SET %1").arg(Q(c.config)));
        Pedido(88101);
        // Inserts one item fewer than allowed, for example nine of ten. The first save then fills
        // the order up to its limit and the second one goes over it. The keys stay at or below
        // 88129, inside the range that Limpa clears.
        for (int i = 1; i < c.itens; ++i) Item(88100 + i, 88101);
        Abre(88101);
        Salva({});
        EXPECT_TRUE(gravou);
        Espera(c.tipo, Q(c.mensagem));
        Salva({});
        EXPECT_FALSE(gravou);
        EXPECT_EQ(Itens(88101), c.itens);
        // Changing an item of a full order must still pass: the limit would block any correction
        // if the row were counted again as a new one.
        form->Q_Item_Pedido->First();
        Salva({.produto = nullptr, .quantidade = "7", .unitario = nullptr}, form->B_Altera);
        EXPECT_TRUE(gravou);
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// What the save derives: an item table equal to the order's is not kept,
// "UN" is stored as "U", the unit price truncated to four places, and on a
// re-invoicing order the quantity by weight gives its units rounded half to even.
TEST_F(ItensPedido, TheItemSaveStoresTheDerivedFields) {
    Pedido(88101);
    Abre(88101);
    // The row's table is set to 88101, the order's own, and the price has five decimals. Cut off
    // it becomes 10.1234, while rounding half up would give 10.1235, so the result tells the two
    // apart.
    Salva({.quantidade = "4", .unitario = "10,12345", .extra = [](Editor& e) {
               e.MainTable->FieldByName(Q("SEQUENCIAL_TABELA_PRECO"))->SetAsInteger(88101);
               e.MainTable->FieldByName(Q("TIPO_UNIDADE_MEDIDA"))->SetAsString(Q("UN"));
           }});
    ASSERT_TRUE(gravou);
    const QString item = Q("SELECT %1 FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88101");
    // NULL and not 88101: the item then follows the order's table, and a number in this column
    // marks an item with a table of its own.
    EXPECT_EQ(Texto(item.arg(Q("sequencial_tabela_preco"))), Q("<null>"));
    EXPECT_EQ(Texto(item.arg(Q("tipo_unidade_medida"))), Q("U"));
    EXPECT_DOUBLE_EQ(Numero(item.arg(Q("valor_unitario"))), 10.1234);
    Fecha();

    // Re-invoicing: 5 kg of a 2 kg box are 2 boxes (2.5 to even), 7 kg are 4 (3.5 to even).
    for (const auto& [kg, caixas] : {std::pair{"5", 2}, std::pair{"7", 4}}) {
        // The item is written again for each weight, so the second run does not start from the
        // units the first one stored.
        Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88101"));
        Item(88101, 88101, 1, 10, "tipo_unidade_medida = 'P'");
        // Origin "BO" opens the order for re-invoicing, where the item is changed and not added.
        Abre(88101, "BO");
        form->Q_Item_Pedido->First();
        Salva({.produto = nullptr, .quantidade = kg, .unitario = nullptr}, form->B_Altera);
        EXPECT_TRUE(gravou) << kg;
        // The two results separate the rounding rules: half up would give 3 boxes for 2.5, and
        // cutting off would give 3 for 3.5.
        EXPECT_EQ(Numero(item.arg(Q("quantidade_expedido"))), caixas) << kg;
        // The typed kilos are kept as they are, next to the units worked out from them.
        EXPECT_EQ(Numero(item.arg(Q("quantidade_peso"))), Q(kg).toDouble()) << kg;
        Fecha();
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The cells: a cancelled item red, a wholly cut one green, a selected row
// white on dark blue; a unit price under the minimum shows the panel.
TEST_F(ItensPedido, TheGridDrawsCancelledAndCutItems) {
    // Three rows for three styles: the first is marked cancelled, the second has quantity 0 with 5
    // cut, and the third is ordinary and will be the selected one.
    Pedido(88101);
    Item(88101, 88101, 5, 10, "rotulo = 'CANCELADO'");
    Item(88102, 88101, 0, 10, "quantidade_corte = 5");
    Item(88103, 88101, 5, 10);
    Abre(88101);
    TcxGridDBTableView* v = form->cxGridItensView;
    TcxGridColumn* produto = v->GetColumnByFieldName(Q("CODIGO_PRODUTO"));
    // The last row is selected so that rows 0 and 1 show their own colours; the selection's white
    // would cover them.
    form->Q_Item_Pedido->Last();
    EXPECT_EQ(v->CellStyle(0, produto).FontColor, clRed);
    EXPECT_EQ(v->CellStyle(1, produto).FontColor, clGreen);
    EXPECT_EQ(v->CellStyle(2, produto).FontColor, clWhite);
    // The three items cost 10, above the minimum, so drawing the cells must not bring up the
    // panel.
    EXPECT_FALSE(form->pnlMensagemGrid->Visible());
    // The hint over the sold-units cells, forgotten elsewhere and on leaving.
    form->cxGridItensDBTVMouseMove(nullptr, TShiftState(), 1, form->cxGridItensQUANTIDADE_ITEM_FATOR);
    // The third argument is the row under the mouse. The handler keeps it in linhaHintItens, and
    // -1 stands for no row with a hint.
    EXPECT_TRUE(form->cxGridItens->ShowHint());
    EXPECT_EQ(form->cxGridItens->Hint(), Q("Base de calculo para variação de preços por unidade vendida"));
    EXPECT_EQ(form->linhaHintItens, 1);
    // The same row but another column: the hint depends on the column too, and moving off it must
    // forget the row.
    form->cxGridItensDBTVMouseMove(nullptr, TShiftState(), 1, produto);
    EXPECT_FALSE(form->cxGridItens->ShowHint());
    EXPECT_EQ(form->linhaHintItens, -1);
    // Brings the hint back on another row first, so the leave handler has something to clear.
    form->cxGridItensDBTVMouseMove(nullptr, TShiftState(), 2, form->cxGridItensQUANTIDADE_ITEM_FATOR);
    form->cxGridItensDBTVMouseLeave(nullptr);
    EXPECT_FALSE(form->cxGridItens->ShowHint());
    // Despite its name the function rounds to two places: 2.345 goes up to 2.35, while 2.344 goes
    // down to 2.34.
    EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::Truncar(2.345), 2.35);
    EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::Truncar(2.344), 2.34);
}

} // namespace

namespace {

// Saves a picture of the screen into the folder named by KALDO_SCREENSHOT_DIR, creating the folder
// if needed.
void Imagem(TF_DigitacaoPedidoDetalhe* f, const QString& nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    // Without the variable no picture is written and the test still passes on its other checks, so
    // a normal run leaves no files.
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(f->Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

// The picture of the items tab: a cancelled row red, a wholly cut one green,
// and a row under its minimum with the panel below the grid (the minimum as
// the minimum prices of the grid fill it).
TEST_F(ItensPedido, ScreenshotOfTheItems) {
    Pedido(88101);
    Item(88101, 88101, 12, 10.5);
    Item(88102, 88101, 4, 9.9, "rotulo = 'CANCELADO'");
    Item(88103, 88101, 0, 11, "quantidade_corte = 6, quantidade_original = 6");
    // At 9.1 this row lies under the 9.5 written below, while the other prices are above it.
    Item(88104, 88101, 8, 9.1);
    Abre(88101);
    form->vPERMITE_LIBERAR_PRECO_VENDA = true;
    form->cxGridItensPRECO_MINIMO->SetVisible(true);
    TQuery* i = form->Q_Item_Pedido;
    // The handlers are taken off so that posting the display value runs neither the save rules nor
    // the work after a save; just the minimum in the open row is wanted.
    i->BeforePost = nullptr;
    i->AfterPost = nullptr;
    i->Last();
    i->Edit();
    // Written as text with a decimal comma, the form the grid shows.
    i->FieldByName(Q("PRECO_MINIMO"))->SetAsString(Q("9,5000"));   // as the minimum prices fill it
    i->Post();
    // The cursor leaves the changed row, because as the selected row it would be drawn in the
    // selection's colours and not in red.
    i->First();
    form->cxGridItensView->Refresh();
    const TGridCellStyle abaixo = form->cxGridItensView->CellStyle(3, form->cxGridItensVALOR_UNITARIO);
    EXPECT_EQ(abaixo.FontColor, clRed);
    // The panel becomes visible through the drawing of the cell, so the view has to be refreshed
    // and the style read before this check.
    EXPECT_TRUE(form->pnlMensagemGrid->Visible());
    Imagem(form, Q("pedido_itens.png"));
}

} // namespace

// The editor opened on the order's item row without the detail's buttons
// (closed orders have them disabled): new or changed.
class EditorItem : public ItensPedido {
protected:
    // Creates the editor itself, puts it in the global pointer as a button click would, and runs
    // `passo` inside the modal run. Afterwards the row is cancelled and the editor left, so
    // nothing is saved and a later Edita finds the items unchanged. Checks on the editor belong
    // inside `passo`, as it is freed on return.
    void Edita(bool novo, const std::function<void(Editor&)>& passo) {
        F_DigitacaoPedidoDetalheProduto = new Editor(form);
        Editor* e = F_DigitacaoPedidoDetalheProduto;
        // Announced before the editor is shown, because NovoRegistro and AlteraRegistro return
        // once it has closed.
        ui.ExpectModal<Editor>([&](Editor& ed) {
            passo(ed);
            ed.MainTable->Cancel();
            ui.robot.Click(ed.B_Sair);
        });
        if (novo) e->NovoRegistro(form->Q_Item_Pedido);
        else e->AlteraRegistro(form->Q_Item_Pedido);
        // The global pointer is cleared before the editor is freed, so no code finds a pointer to
        // a dead screen in between.
        F_DigitacaoPedidoDetalheProduto = nullptr;
        e->Free();
    }
};

// The average units or weight per unit as one table: by the net weight, by
// a finished expedition, by the boxes in stock and its fallback.
TEST_F(EditorItem, TheAverageFollowsTheQuantityTheExpeditionAndTheStock) {
    // `sql` sets up product and stock, `item` the stored row. The caption shows units for an item
    // by kilo and a weight for one by unit, while `mediaPeso` is the number kept in the editor.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* item;
        const char* rotulo;
        double mediaPeso;
    };
    // 25 kg of 10 kg are 2.5 and show 3, so halves go up here, unlike the save's half to even. 0.4
    // kg would round to 0 and is raised to 1. A finished expedition gives 9 / 4 = 2.250 per unit.
    // Reserved stock averages (4 + 6) / 2 = 5, so 12 kg are 2.4 and show 2; the box of 50 is dated
    // in two days and left out. With no stock the net weight of 2 serves: 7 / 2 = 3.5 shows 4.
    const Caso casos[] = {
        {"25 kg de 10 kg", "UPDATE kaldo_ven.produto SET peso_liquido = 10 WHERE sequencial_produto = 88101",
         "tipo_unidade_medida = 'P', quantidade = 25", "Unidade Média : 3", 10},
        {"0,4 kg nunca 0", "UPDATE kaldo_ven.produto SET peso_liquido = 10 WHERE sequencial_produto = 88101",
         "tipo_unidade_medida = 'P', quantidade = 0.4", "Unidade Média : 1", 10},
        {"unidade de produto sem KG", "", "sequencial_produto = 88103", "Peso Médio : 0,000", 0},
        {"unidade pelo peso líquido", "", "quantidade = 3", "Peso Médio : 2,000", 2},
        {"expedição encerrada por unidade", "", "expedido = 1, quantidade_peso = 9, quantidade_expedido = 4",
         "Peso Médio : 2,250", 9},
        {"expedição encerrada por quilo", "",
         "tipo_unidade_medida = 'P', quantidade = 10, expedido = 1, quantidade_peso = 9, quantidade_expedido = 4",
         "Unidade Média : 4", 9},
        {"expedição em aberto", "", "tipo_unidade_medida = 'P', quantidade = 10, expedido = 0, quantidade_peso = 9, "
                                    "quantidade_expedido = 4",
         "Unidade Média : 5", 2},
        {"média do estoque reservado",
         "UPDATE kaldo_ven.parametros SET utiliza_estoque_reservado = 1 WHERE codigo_empresa = 881;"
         "INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (881, 881);"
         "INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado, data_producao) "
         "VALUES (88101, 88101, 4, 881, LOCALTIMESTAMP(0)), (88102, 88101, 6, 881, LOCALTIMESTAMP(0)), "
         "(88103, 88101, 50, 881, LOCALTIMESTAMP(0) + interval '2 day')",
         "tipo_unidade_medida = 'P', quantidade = 12", "Unidade Média : 2", 5},
        {"estoque reservado vazio", "UPDATE kaldo_ven.parametros SET utiliza_estoque_reservado = 1 WHERE codigo_empresa = 881",
         "tipo_unidade_medida = 'P', quantidade = 7", "Unidade Média : 4", 14},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        for (const QString& s : Q(c.sql).split(u';', Qt::SkipEmptyParts)) Run(s);
        Pedido(88101);
        Item(88101, 88101, 5, 10, c.item);
        Abre(88101);
        // Opening alone must compute the average; the step types nothing and just reads the
        // result.
        Edita(false, [&](Editor& e) {
            EXPECT_EQ(e.lbMedia->Caption(), Q(c.rotulo));
            EXPECT_DOUBLE_EQ(e.MediaPeso, c.mediaPeso);
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// What the order's state leaves open: closed and derived orders lock the
// entry, re-invoiced ones the product (and the quantity under the lock),
// "BO" the product only.
TEST_F(EditorItem, OpeningLocksTheEntryByTheOrderState) {
    // `produto`, `quantidade` and `unitario` say which entries stay open, `refaturamento` whether
    // the re-invoicing panel shows.
    struct Caso {
        const char* nome;
        const char* pedido;
        const char* item;
        const char* origem;
        bool novo;
        bool produto, quantidade, unitario, refaturamento, expedidoAberto;
    };
    // Order 88101 counts as re-invoiced through two rows: a return of order 88100, and the link
    // from that return to 88101.
    const char* refaturado = "INSERT INTO kaldo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido) VALUES (88101, 88100);"
                             "INSERT INTO kaldo_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, "
                             "id_devolucao_pedido, sequencial_pedido) VALUES (88101, 88101, 88101)";
    // A stored item keeps its product locked even on an open order, as the second row shows. The
    // re-invoicing panel needs an item by kilo; by unit it stays hidden. The lock of the last kilo
    // row closes the quantity and the expedited units but leaves the price open.
    const Caso casos[] = {
        {"aberto, novo", "", "", "CA", true, true, true, true, false, false},
        {"aberto, alterado", "", "", "CA", false, false, true, true, false, false},
        {"fechado", "fechado = 1", "", "CA", true, false, false, false, false, false},
        {"derivado", "sequencial_pedido_origem = 88100", "", "CA", true, false, false, false, false, false},
        {"refaturado por quilo", refaturado, "tipo_unidade_medida = 'P'", "CA", false, false, true, true, true, true},
        {"refaturado travado", refaturado, "tipo_unidade_medida = 'P', trava_qtde_item_refaturado = 1", "CA", false, false, false,
         true, true, false},
        {"refaturado por unidade", refaturado, "", "CA", false, false, true, true, false, true},
        {"BO", "", "", "BO", true, false, true, true, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido_refaturado = 88101"));
        Run(Q("DELETE FROM kaldo_ven.devolucao_pedido WHERE id_devolucao_pedido = 88101"));
        InsertRows();
        Pedido(88101);
        const QString sql = Q(c.pedido);
        // The same column carries either a list of order columns or whole INSERT statements, told
        // apart by the first word. A new case must start its statements with INSERT to be run as
        // such.
        if (sql.startsWith(Q("INSERT"))) {
            for (const QString& s : sql.split(u';', Qt::SkipEmptyParts)) Run(s);
        } else if (!sql.isEmpty()) {
            Run(Q("UPDATE kaldo_ven.pedido SET %1 WHERE sequencial_pedido = 88101").arg(sql));
        }
        Item(88101, 88101, 5, 10, c.item);
        Abre(88101, c.origem);
        Edita(c.novo, [&](Editor& e) {
            EXPECT_EQ(e.Codigo_Produto->Enabled(), c.produto);
            // The product lock takes in the code, its search button and the unit type together,
            // since changing any of them would make it a different item.
            EXPECT_EQ(e.B_Produto->Enabled(), c.produto);
            EXPECT_EQ(e.dbRgTipoUnidadeMedida->Enabled(), c.produto);
            EXPECT_EQ(e.DBEdit2->Enabled(), c.quantidade);
            EXPECT_EQ(e.DBEdit3->Enabled(), c.unitario);
            EXPECT_EQ(e.pnlRefaturamento->Visible(), c.refaturamento);
            // The expedited units are checked where their panel shows. In the other rows the last
            // flag is not read.
            if (c.refaturamento) {
                EXPECT_EQ(e.edtQtdeExpedido->Enabled(), c.expedidoAberto);
            }
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    Run(Q("DELETE FROM kaldo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido_refaturado = 88101"));
    Run(Q("DELETE FROM kaldo_ven.devolucao_pedido WHERE id_devolucao_pedido = 88101"));
}

// Leaving the product: not priced on the table clears and stays, off the
// agent's lines clears without stopping, the latest block row decides.
TEST_F(EditorItem, LeavingTheProductChecksTableLineAndBlock) {
    // `caixa` marks the block, which answers with a message box and leaves the code in place,
    // unlike the two warnings that clear it.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* produto;
        const char* mensagem;   // null: accepted
        bool caixa = false;     // the message is the block's box
    };
    // The last two rows hold the same two entries with types swapped, two days and one day old.
    // Just the order in time differs, so a check that looked for any 'B' would fail the released
    // case.
    const Caso casos[] = {
        {"aceito", "", "88101", nullptr},
        {"fora da tabela", "DELETE FROM kaldo_ven.item_preco WHERE sequencial_produto = 88101", "88101",
         "Este produto não pertence à tabela de preço selecionada ! "},
        {"linha não liberada", "", "88102",
         "Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do cadastro do agente."},
        {"bloqueado pela última linha",
         "INSERT INTO kaldo_mat.historico_bloqueio_material (codigo_material, data, tipo) VALUES "
         "(88101, LOCALTIMESTAMP(0) - interval '2 day', 'L'), (88101, LOCALTIMESTAMP(0) - interval '1 day', 'B')",
         "88101", "Não é possível realizar esta operação com um material bloqueado", true},
        {"liberado pela última linha",
         "INSERT INTO kaldo_mat.historico_bloqueio_material (codigo_material, data, tipo) VALUES "
         "(88101, LOCALTIMESTAMP(0) - interval '2 day', 'B'), (88101, LOCALTIMESTAMP(0) - interval '1 day', 'L')",
         "88101", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        // The block history is outside Limpa's tables, so it is removed before each case and once
        // more at the end; a leftover 'B' would block material 88101 in later tests.
        Run(Q("DELETE FROM kaldo_mat.historico_bloqueio_material WHERE codigo_material = 88101"));
        InsertRows();
        for (const QString& s : Q(c.sql).split(u';', Qt::SkipEmptyParts)) Run(s);
        Pedido(88101);
        Abre(88101);
        Edita(true, [&](Editor& e) {
            if (c.mensagem && c.caixa) ui.ExpectMessageBox(Q(c.mensagem), Q("Material bloqueado"));
            else if (c.mensagem) ui.ExpectMessage(mtWarning, Q(c.mensagem));
            ui.robot.TypeOver(e.Codigo_Produto, Q(c.produto));
            const auto r = ui.robot.Focus(e.DBEdit2);
            // True for a warning and false for the block box or an accepted product.
            const bool limpo = !c.mensagem || c.caixa ? false : true;
            EXPECT_EQ(e.MainTable->FieldByName(Q("CODIGO_PRODUTO"))->AsString().isEmpty(), limpo) << r.Describe().toStdString();
            // The refusals keep the focus on the code; an accepted product moves on.
            EXPECT_EQ(e.ActiveControl() == e.Codigo_Produto, c.mensagem != nullptr);
            // The product's unit and mode are taken before the line check, which
            // then clears only the code.
            if (c.produto == std::string("88102")) {
                // The leftover unit and mode show that the row was already filled when the line
                // check refused the code. Code that relies on them must look at the code first.
                EXPECT_EQ(e.MainTable->FieldByName(Q("CODIGO_UNIDADE_MEDIDA"))->AsString(), Q("KG"));
                EXPECT_EQ(e.MainTable->FieldByName(Q("MODO_EMBARQUE"))->AsString(), Q("L"));
            }
            if (!c.mensagem) {
                EXPECT_EQ(e.MainTable->FieldByName(Q("NOME"))->AsString(), Q("Caixa"));
                // The accepted product also hands its line to the detail, besides the key the
                // editor keeps for itself.
                EXPECT_EQ(form->sequencial_linha, 88101);
                EXPECT_DOUBLE_EQ(e.sequencial_produto, 88101);
            }
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    Run(Q("DELETE FROM kaldo_mat.historico_bloqueio_material WHERE codigo_material = 88101"));
}

// The save flow: the unit-type click clears the quantity, a second "&Grava"
// does nothing, Enter on an empty code leaves unsaved, and a failing "&Novo"
// keeps the editor on its item with the error shown.
TEST_F(EditorItem, SavingOnceLeavingOnEnterAndGoingOn) {
    // Runs three editors on one order, so the item count grows from 1 to 2 and every check builds
    // on the one before.
    Pedido(88101);
    Abre(88101);
    ui.ExpectModal<Editor>([&](Editor& e) {
        ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
        ui.robot.Focus(e.DBEdit2);
        ui.robot.TypeOver(e.DBEdit2, Q("5"));
        // Index 1 is the kilo type. The 5 typed before meant units, so the quantity is emptied and
        // not reinterpreted as kilos.
        ui.robot.Select(e.dbRgTipoUnidadeMedida, 1);
        EXPECT_TRUE(e.MainTable->FieldByName(Q("QUANTIDADE"))->IsNull());
        ui.robot.Focus(e.DBEdit2);
        EXPECT_EQ(e.MainTable->FieldByName(Q("DESC_UNIDADE"))->AsString(), Q("QUILOS"));
        // An empty quantity shows an average of 0; the minimum of 1 applies to a small quantity,
        // not to a missing one.
        EXPECT_EQ(e.lbMedia->Caption(), Q("Unidade Média : 0"));
        ui.robot.TypeOver(e.DBEdit2, Q("5"));
        ui.robot.TypeOver(e.DBEdit3, Q("10"));
        // Puts the editor into the state after a save. The click must then do nothing, neither
        // store a row nor close, and once the flag is reset the same click saves.
        e.Gravou = true;
        ui.robot.Click(e.B_Grava);
        EXPECT_EQ(e.ModalResult(), mrNone);
        EXPECT_EQ(Itens(88101), 0);
        e.Gravou = false;
        ui.robot.Click(e.B_Grava);
        // A second click directly after the successful one; the count of 1 below shows that it
        // stored no double.
        ui.robot.Click(e.B_Grava);
    });
    ui.robot.Click(form->B_Adiciona);
    EXPECT_EQ(Itens(88101), 1);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();

    ui.ExpectModal<Editor>([&](Editor& e) {
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        // Enter on an empty code is the keyboard's way out of the editor. The question appears
        // because the new row holds defaults, and any result other than mrNone means the editor is
        // closing.
        ui.robot.PressKey(e.Codigo_Produto, VK_RETURN);
        EXPECT_NE(e.ModalResult(), mrNone);
    });
    ui.robot.Click(form->B_Adiciona);
    EXPECT_EQ(Itens(88101), 1);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();

    // "&Novo" saves and goes on with a fresh row; a database failure is shown
    // and leaves the item in the editor.
    ui.ExpectModal<Editor>([&](Editor& e) {
        ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
        ui.robot.Focus(e.DBEdit2);
        ui.robot.TypeOver(e.DBEdit2, Q("2"));
        ui.robot.TypeOver(e.DBEdit3, Q("10"));
        // Saves the item but keeps the editor open, so the count rises while the modal run goes on
        // with an empty code in a new row.
        ui.robot.Click(e.B_Novo);
        EXPECT_EQ(Itens(88101), 2);
        EXPECT_EQ(e.MainTable->State(), dsInsert);
        EXPECT_TRUE(e.Codigo_Produto->Text().isEmpty());
        ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
        ui.robot.Focus(e.DBEdit2);
        ui.robot.TypeOver(e.DBEdit2, Q("3"));
        ui.robot.TypeOver(e.DBEdit3, Q("10"));
        // A temporary constraint makes the next save fail inside the database. It can be added
        // because the stored quantities are 5 and 2; an existing 3 would make the ALTER itself
        // fail.
        Run(Q("ALTER TABLE kaldo_ven.item_pedido ADD CONSTRAINT teste_item_novo CHECK (quantidade <> 3)"));
        // The full database text is not fixed here, so the message is recognised by the
        // constraint's name within it.
        ui.ExpectMessageBox(QString(), QString()).TextMatching([](const QString& t) { return t.contains(Q("teste_item_novo")); });
        const auto r = ui.robot.Click(e.B_Novo);
        // Dropped directly after the click and ahead of the checks, so the table accepts a
        // quantity of 3 again whatever they find.
        Run(Q("ALTER TABLE kaldo_ven.item_pedido DROP CONSTRAINT teste_item_novo"));
        EXPECT_TRUE(r.Failed()) << r.Describe().toStdString();
        // The flag has to be false after a failure. Left true it would make the next save click do
        // nothing, as shown above, and the user could not try again.
        EXPECT_FALSE(e.Gravou);
        EXPECT_EQ(e.MainTable->FieldByName(Q("QUANTIDADE"))->AsFloat(), 3);
        EXPECT_EQ(Itens(88101), 2);
        e.MainTable->Cancel();
        // On this path the question is expected even after the row was cancelled, unlike in the
        // helper methods.
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        ui.robot.Click(e.B_Sair);
    });
    ui.robot.Click(form->B_Adiciona);
    EXPECT_EQ(Itens(88101), 2);
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Leaving the unit type sets the quantity's display format and leaves the
// unit of measure ("UN"/"KG", set by the quantity edits) alone.
TEST_F(EditorItem, LeavingTheUnitTypeFormatsTheQuantityAndKeepsTheUnitOfMeasure) {
    Pedido(88101);
    Abre(88101);
    Edita(true, [&](Editor& e) {
        ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
        ui.robot.Focus(e.DBEdit2);
        // Remembers the unit set on entering the quantity. Either value is fine, as the test
        // compares before and after.
        const QString unidade = e.vUnidadeMedida;
        EXPECT_TRUE(unidade == Q("UN") || unidade == Q("KG")) << unidade.toStdString();
        auto* quantidade = dynamic_cast<TNumericField*>(e.MainTable->FieldByName(Q("QUANTIDADE")));
        ASSERT_NE(quantidade, nullptr);
        // A foreign format is set on purpose, so the expected one at the end can come from leaving
        // the unit type and not from the opening.
        quantidade->SetDisplayFormat(Q(",0"));
        ui.robot.Focus(e.dbRgTipoUnidadeMedida);
        // Chooses whichever type is not selected, so the value changes whatever the product entry
        // has set.
        ui.robot.Select(e.dbRgTipoUnidadeMedida, e.dbRgTipoUnidadeMedida->ItemIndex() == 0 ? 1 : 0);
        // Moving to the price leaves the radio group without entering the quantity, whose own
        // handler would set the unit of measure and hide what is tested.
        ui.robot.Focus(e.DBEdit3);
        EXPECT_EQ(e.vUnidadeMedida, unidade);
        EXPECT_EQ(quantidade->DisplayFormat(), Q("###,###,##0.000"));
    });
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The expedited units and the auxiliary quantity behave as the quantity: on
// entering, an empty code takes the focus back; leaving with another quantity
// computes the item again.
TEST_F(EditorItem, TheExpeditedAndAuxiliaryQuantitiesEnterAndLeaveAsTheQuantity) {
    Pedido(88101);
    Abre(88101);
    Edita(true, [&](Editor& e) {
        // Both panels and the edit are opened by hand, because a hidden or disabled control cannot
        // take the focus.
        e.pnlItemPedidoQtdeAuxiliar->SetVisible(true);
        e.pnlRefaturamento->SetVisible(true);
        e.edtQtdeExpedido->SetEnabled(true);
        // With no product code, entering either field must send the focus back to the code.
        for (TDBEdit* q : {e.DBEdit10, e.edtQtdeExpedido}) {
            SCOPED_TRACE(q->Name().toStdString());
            ui.robot.Focus(q);
            EXPECT_EQ(e.ActiveControl(), e.Codigo_Produto);
        }
        ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
        for (TDBEdit* q : {e.DBEdit10, e.edtQtdeExpedido}) {
            SCOPED_TRACE(q->Name().toStdString());
            // Emptied first, so a filled unit afterwards proves that entering this field did the
            // work.
            e.vUnidadeMedida.clear();
            ui.robot.Focus(q);
            EXPECT_EQ(e.ActiveControl(), q);
            EXPECT_FALSE(e.vUnidadeMedida.isEmpty());
            TDataSet* item = e.MainTable;
            item->FieldByName(Q("VALOR_UNITARIO"))->SetAsFloat(10);
            // Three more than the remembered quantity makes it count as changed, whatever value
            // was remembered.
            item->FieldByName(Q("QUANTIDADE"))->SetAsFloat(e.Old_quantidade + 3);
            // The total is cleared so that a value above 0 can come from the new calculation
            // alone. With a price of 10 and a positive quantity it cannot be 0.
            item->FieldByName(Q("VALOR_TOTAL"))->Clear();
            ui.robot.Focus(e.dbRgTipoUnidadeMedida);
            EXPECT_GT(item->FieldByName(Q("VALOR_TOTAL"))->AsFloat(), 0);
        }
    });
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// After the last value field the editor goes on to a new item unless the
// price is empty: a price of 0 goes on (the save's price checks judge it).
TEST_F(EditorItem, GoingOnStopsOnlyAtAnEmptyPrice) {
    Pedido(88101);
    Abre(88101);
    Edita(true, [&](Editor& e) {
        int novos = 0;
        // The button's handler is replaced by a counter, so going on is counted but nothing is
        // saved and the same row serves the three cases.
        e.B_Novo->OnClick = [&](TObject*) { ++novos; };
        ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
        ui.robot.Focus(e.DBEdit2);
        struct Caso {
            const char* nome;
            bool vazio;
            double preco;
            int cliques;
        };
        // An empty price gives no click, 0 gives one and 10 gives one. The pair of empty and 0 is
        // the point: reading the field as a number would treat both alike.
        for (const Caso& c : {Caso{"vazio", true, 0, 0}, Caso{"zero", false, 0, 1}, Caso{"dez", false, 10, 1}}) {
            SCOPED_TRACE(c.nome);
            novos = 0;
            TField* preco = e.MainTable->FieldByName(Q("VALOR_UNITARIO"));
            if (c.vazio) preco->Clear();
            else preco->SetAsFloat(c.preco);
            // Called directly, without moving through the fields, so no other exit handler changes
            // the price in between.
            e.AvancaItem();
            EXPECT_EQ(novos, c.cliques);
        }
    });
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// "&Novo" hides the campaign panel of an item saved without a campaign, so
// the next item does not show the last one's offer.
TEST_F(EditorItem, NovoHidesTheCampaignPanelOfAnItemWithoutCampaign) {
    Pedido(88101);
    Abre(88101);
    ui.ExpectModal<Editor>([&](Editor& e) {
        ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
        ui.robot.Focus(e.DBEdit2);
        ui.robot.TypeOver(e.DBEdit2, Q("2"));
        ui.robot.TypeOver(e.DBEdit3, Q("10"));
        // Shown by hand, standing in for an offer the user did not take; the check after it makes
        // sure the item really has no campaign.
        e.PnlItemPedidoCampanhaFIFO->SetVisible(true);
        ASSERT_TRUE(e.MainTable->FieldByName(Q("ID_CAMPANHA_FIFO"))->IsNull());
        ui.robot.Click(e.B_Novo);
        EXPECT_EQ(Itens(88101), 1);
        EXPECT_EQ(e.MainTable->State(), dsInsert);
        EXPECT_FALSE(e.PnlItemPedidoCampanhaFIFO->Visible());
        // The fresh row that followed the save is dropped, so the count stays at one item.
        e.MainTable->Cancel();
        ui.robot.Click(e.B_Sair);
    });
    ui.robot.Click(form->B_Adiciona);
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The unit price chosen on leaving the product, as one table: released over
// agreement over promotion over minimum over table price, prices read at four
// decimals, a table that lets the user type the price keeps the typed one.
TEST_F(EditorItem, TheProductPriceFollowsTheTableFunction) {
    // `editavel` is the table type that lets the user type the price; `rotulo` is the label beside
    // the price, empty when no special price applies.
    struct Caso {
        const char* nome;
        const char* sql;
        bool editavel;
        double preco;
        const char* rotulo;
    };
    // Each source has its own number: table 13, minimum 9, promotion 10 and agreement 11. The
    // chosen price then shows its source, and the agreement wins over the promotion although it is
    // dearer.
    const char* todos = "UPDATE kaldo_ven.item_preco SET preco_tabela = 13, preco = 13, preco_minimo = 9, preco_promocao = 10, "
                        "preco_acordo = 11 WHERE sequencial_produto = 88101";
    const char* liberado = "INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, sequencial_tabela_preco, "
                           "sequencial_produto, preco_liberado, data_vencimento) VALUES (88101, 88101, 88101, 88101, %1, "
                           "date_trunc('day', LOCALTIMESTAMP(0)))";
    // The release is added on top of all the other prices, so 12.5 can win by rank alone: it is
    // neither the lowest nor the highest.
    const QString sqlLiberado = Q(todos) + u';' + Q(liberado).arg(Q("12.5"));
    // A release of 0.00004 is 0 at four decimals and counts as absent. With promotion and
    // agreement at 0 the choice falls to the minimum of 9.
    const QString sqlQuaseZero =
        Q("UPDATE kaldo_ven.item_preco SET preco_tabela = 13, preco = 13, preco_minimo = 9, preco_promocao = 0, preco_acordo = 0 "
          "WHERE sequencial_produto = 88101;") + Q(liberado).arg(Q("0.00004"));
    // The case table stores plain pointers into these two buffers, so they must live as long as
    // the table does.
    const QByteArray l = sqlLiberado.toUtf8(), z = sqlQuaseZero.toUtf8();
    // The table value in the label is the minimum when there is one, 9,0000, and the table price
    // of 13,0000 when the minimum is 0. The typed price of 7 stays untouched and gets no label.
    const Caso casos[] = {
        {"liberado", l.constData(), false, 12.5, "(*Preço Liberado*) - Valor Tabela: 9,0000"},
        {"acordo sobre promoção", todos, false, 11, "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 9,0000"},
        {"promoção", "UPDATE kaldo_ven.item_preco SET preco_tabela = 13, preco = 13, preco_minimo = 0, preco_promocao = 10, "
                     "preco_acordo = 0 WHERE sequencial_produto = 88101",
         false, 10, "(*Preço Promocional*) - Valor Tabela: 13,0000"},
        {"só tabela", "UPDATE kaldo_ven.item_preco SET preco_tabela = 13, preco = 13, preco_minimo = 0, preco_promocao = 0, "
                      "preco_acordo = 0 WHERE sequencial_produto = 88101",
         false, 13, ""},
        {"liberado de 0,00004 ausente", z.constData(), false, 9, ""},
        {"preço digitado mantido", todos, true, 7, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        // The table type is not among Limpa's rows, so it is removed here before being inserted
        // again with the case's setting.
        Run(Q("DELETE FROM kaldo_ven.tipo_tabela WHERE id_tipo_tabela = 88101"));
        InsertRows();
        // NULL in permitir_alterar_preco lets the user type the price, and 0 forbids it.
        Run(Q("INSERT INTO kaldo_ven.tipo_tabela (id_tipo_tabela, descricao, permitir_alterar_preco) VALUES (88101, 'T', %1)")
                .arg(c.editavel ? Q("NULL") : Q("0")));
        Run(Q("UPDATE kaldo_ven.tabela_preco SET id_tipo_tabela = 88101 WHERE sequencial_tabela_preco = 88101"));
        for (const QString& s : Q(c.sql).split(u';', Qt::SkipEmptyParts)) Run(s);
        Pedido(88101);
        Abre(88101);
        Edita(true, [&](Editor& e) {
            EXPECT_EQ(e.AlteraPreco, c.editavel);
            // 7 matches none of the table's prices, so finding it after the product entry means it
            // was kept, and any other number means it was replaced.
            e.MainTable->FieldByName(Q("VALOR_UNITARIO"))->SetAsFloat(7);
            ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
            ui.robot.Focus(e.DBEdit2);
            EXPECT_DOUBLE_EQ(e.MainTable->FieldByName(Q("VALOR_UNITARIO"))->AsFloat(), c.preco);
            EXPECT_EQ(e.lb_descricao_preco->Caption(), Q(c.rotulo));
            if (!c.editavel) {
                // A product the function has no row for prices 0.
                e.sequencial_produto = 88199;
                // The price is asked for the key held in the editor, which now names a product
                // without a row; the result must be 0 and not the price found before.
                EXPECT_DOUBLE_EQ(e.PrecoItem(), 0);
            }
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    // The table lets go of its type before the type is deleted, so no price table points to a
    // missing one.
    Run(Q("UPDATE kaldo_ven.tabela_preco SET id_tipo_tabela = NULL WHERE sequencial_tabela_preco = 88101"));
    Run(Q("DELETE FROM kaldo_ven.tipo_tabela WHERE id_tipo_tabela = 88101"));
}

// The item total: units of a kilo product by the unit weight, the discount,
// cents rounded half to even, kept whole for a foreign-currency table of a
// 5860 company.
TEST_F(EditorItem, TheItemTotalRoundsHalfToEvenCents) {
    // `tipo` is "U" or "P" for the stored item; quantity, price and discount are then written over
    // it inside the editor.
    struct Caso {
        const char* nome;
        const char* tipo;
        double quantidade, unitario, desconto;
        bool moeda;
        double total;
    };
    // By unit the weight takes part: 10 x 18.5 x 20 = 3700, and less 2% that is 3626. By kilo it
    // does not. 0.125 and 0.375 are exact in binary, so they are true ties: the first goes down to
    // 0.12 and the second up to 0.38, where half up would give 0.13. The foreign-currency row
    // keeps 0.125.
    const Caso casos[] = {
        {"10 unidades de 18,5 kg", "U", 10, 20, 0, false, 3700},
        {"com 2% de desconto", "U", 10, 20, 2, false, 3626},
        {"0,125", "P", 1, 0.125, 0, false, 0.12},
        {"0,375", "P", 1, 0.375, 0, false, 0.38},
        {"5860 em moeda estrangeira", "P", 1, 0.125, 0, true, 0.125},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Run(Q("UPDATE kaldo_ven.produto SET peso_liquido = 18.5 WHERE sequencial_produto = 88101"));
        Run(Q("UPDATE kaldo.config_kaldo SET codigo_pais_empresa = %1, moeda_estrangeira1 = 8810")
                .arg(c.moeda ? Q("5860") : Q("NULL")));
        Pedido(88101);
        Item(88101, 88101, 5, 10, c.tipo == std::string("P") ? "tipo_unidade_medida = 'P'" : "");
        Abre(88101);
        // This index is a global value shared by the whole program, so it is remembered here and
        // put back after the case.
        const double indice = CodigoIndiceDolar;
        CodigoIndiceDolar = c.moeda ? 8810 : 0;
        Edita(false, [&](Editor& e) {
            e.MainTable->FieldByName(Q("QUANTIDADE"))->SetAsFloat(c.quantidade);
            e.MainTable->FieldByName(Q("VALOR_UNITARIO"))->SetAsFloat(c.unitario);
            e.MainTable->FieldByName(Q("DESCONTO"))->SetAsFloat(c.desconto);
            // The calculation is called directly after the fields are set, as writing to the row
            // does not pass through the edits whose exits would start it.
            e.Valor_Total();
            EXPECT_DOUBLE_EQ(e.MainTable->FieldByName(Q("VALOR_TOTAL"))->AsFloat(), c.total);
        });
        CodigoIndiceDolar = indice;
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    // TearDown does not reset this column, so the test does.
    Run(Q("UPDATE kaldo.config_kaldo SET moeda_estrangeira1 = NULL"));
}

// The commission: proposed from the agent's line when company and user allow
// it, refused for a commission type that is not set up, and the user's right
// to lower or raise it as one table.
TEST_F(EditorItem, TheCommissionIsProposedAndGuardedByTheUserRights) {
    // `sql` gives the rights and the agent's commission set-up, and `visivel` says whether the
    // commission edit shows once the product has been entered.
    struct Proposta {
        const char* nome;
        const char* sql;
        bool visivel;
        double comissao;          // -1: empty
        const char* mensagem;     // the product entry refused with it
    };
    // Two permissions are needed, the company's and the user's. The second case gives the
    // company's alone, and the field stays hidden without a proposal.
    const char* direitos = "UPDATE kaldo_ven.parametros SET altera_comissao_item_pedido = 1 WHERE codigo_empresa = 881;"
                           "UPDATE kaldo_rh.funcionario SET permite_visualizar_comissao = 1 WHERE codigo_funcionario = 88101";
    const QString comLinha = Q(direitos) + Q(";UPDATE kaldo_ven.linha_representante SET comissao = 3.5 WHERE codigo_representante = 88101");
    // A commission type of composition 'P' with nothing else set up is the faulty configuration
    // the product entry refuses. Type 'R' in the same position is accepted and leaves the
    // commission empty.
    const QString tipoP = Q(direitos) + Q(";INSERT INTO kaldo_fin.tipo_comissao (id_tipo_comissao, composicao) VALUES (88101, 'P');"
                                          "UPDATE kaldo_fin.representante SET id_tipo_comissao = 88101 WHERE codigo_representante = 88101");
    const QString tipoR = Q(direitos) + Q(";INSERT INTO kaldo_fin.tipo_comissao (id_tipo_comissao, composicao) VALUES (88101, 'R');"
                                          "UPDATE kaldo_fin.representante SET id_tipo_comissao = 88101 WHERE codigo_representante = 88101");
    // These buffers back the pointers in the table below and have to outlive it.
    const QByteArray a = comLinha.toUtf8(), b = tipoP.toUtf8(), r = tipoR.toUtf8();
    const Proposta propostas[] = {
        {"proposta da linha", a.constData(), true, 3.5, nullptr},
        {"sem o direito do usuário",
         "UPDATE kaldo_ven.parametros SET altera_comissao_item_pedido = 1 WHERE codigo_empresa = 881;"
         "UPDATE kaldo_ven.linha_representante SET comissao = 3.5 WHERE codigo_representante = 88101",
         false, -1, nullptr},
        {"tipo mal configurado", b.constData(), true, -1, "Verifique a configuração do Tipo de Comissão do Agente: !"},
        {"tipo R sem comissão", r.constData(), true, -1, nullptr},
    };
    for (const Proposta& c : propostas) {
        SCOPED_TRACE(c.nome);
        Limpa();
        // Deleted after Limpa has removed the agent that may still point to this commission type.
        Run(Q("DELETE FROM kaldo_fin.tipo_comissao WHERE id_tipo_comissao = 88101"));
        InsertRows();
        for (const QString& s : Q(c.sql).split(u';', Qt::SkipEmptyParts)) Run(s);
        Pedido(88101);
        Abre(88101);
        Edita(true, [&](Editor& e) {
            // The field is hidden when the editor opens and appears with the product entry, which
            // is why the expected visibility is checked after that.
            EXPECT_FALSE(e.DBEdit1->Visible());
            if (c.mensagem) ui.ExpectMessage(mtWarning, Q(c.mensagem));
            ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
            const auto saida = ui.robot.Focus(e.DBEdit2);
            // The misconfigured type aborts the move to the quantity, yet the commission edit is
            // already visible by then, so its visibility does not mean the product was accepted.
            EXPECT_EQ(saida.Aborted(), c.mensagem != nullptr) << saida.Describe().toStdString();
            EXPECT_EQ(e.DBEdit1->Visible(), c.visivel);
            TField* f = e.MainTable->FieldByName(Q("COMISSAO"));
            // An empty commission is written as -1, which keeps it apart from a proposed 0.
            EXPECT_EQ(f->IsNull() ? -1 : f->AsFloat(), c.comissao);
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    Run(Q("DELETE FROM kaldo_fin.tipo_comissao WHERE id_tipo_comissao = 88101"));

    // `visualiza` and `modo` are the user's two settings, and `novo` is the commission tried
    // against the stored 5.
    struct Direito {
        const char* visualiza;
        int modo;
        double novo;
        bool aceito;
        const char* mensagem;
    };
    // With the view right at 1, mode 0 forbids going below 5, mode 1 forbids going above it and
    // mode 2 allows both. Without that right the mode is not applied: 0 and NULL accept the
    // changes that 1 refuses.
    const Direito direitosTabela[] = {
        {"0", 0, 4, true, nullptr},
        {"NULL", 1, 6, true, nullptr},
        {"1", 0, 4, false, "Usuário não possui permissão para reduzir o percentual de comissão!"},
        {"1", 0, 6, true, nullptr},
        {"1", 1, 6, false, "Usuário não possui permissão para aumentar o percentual de comissão!"},
        {"1", 1, 4, true, nullptr},
        {"1", 2, 4, true, nullptr},
        {"1", 2, 6, true, nullptr},
    };
    Limpa();
    InsertRows();
    Pedido(88101);
    Item(88101, 88101, 5, 10, "comissao = 5");
    Abre(88101);
    Edita(false, [&](Editor& e) {
        // The stored commission is remembered on opening and is the value each try is compared
        // with.
        EXPECT_DOUBLE_EQ(e.OldComissao, 5);
        for (const Direito& d : direitosTabela) {
            SCOPED_TRACE(std::string(d.visualiza) + "/" + std::to_string(d.modo) + "/" + std::to_string(d.novo));
            // The rights change while the editor is open and the next call must follow them, so
            // the check reads them at the moment it is used.
            Run(Q("UPDATE kaldo_rh.funcionario SET permite_visualizar_comissao = %1, modo_alteracao_comissao = %2 "
                  "WHERE codigo_funcionario = 88101")
                    .arg(Q(d.visualiza))
                    .arg(d.modo));
            if (d.mensagem) ui.ExpectMessage(mtInformation, Q(d.mensagem));
            EXPECT_EQ(e.ValidaPermissaoUsuario(d.novo), d.aceito);
        }
    });
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Leaving the product offers the FIFO campaign in force for the agent, the
// order's table and the product, and clears the item's campaign otherwise;
// with purchase-order data required it proposes the client's last code.
TEST_F(EditorItem, LeavingTheProductOffersTheCampaignAndTheClientsCode) {
    // Each row takes the complete campaign and breaks one of its conditions through `sql`, apart
    // from the first, which leaves it whole.
    struct Caso {
        const char* nome;
        const char* sql;
        bool oferecida;
    };
    // A campaign that fits in every respect: company 881, in force since yesterday, with the
    // product, the agent's entity 88102 and the order's table 88101.
    const char* campanha =
        "INSERT INTO kaldo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, "
        "data_vigencia_final) VALUES (88101, 881, 'C', LOCALTIMESTAMP(0) - interval '1 day', LOCALTIMESTAMP(0));"
        "INSERT INTO kaldo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (88101, 88101, 6);"
        "INSERT INTO kaldo_ven.campanha_fifo_representante (id_campanha_fifo, id_entidade) VALUES (88101, 88102);"
        "INSERT INTO kaldo_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) VALUES (88101, 88101)";
    const Caso casos[] = {
        {"em vigor", "", true},
        {"fora do período", "UPDATE kaldo_ven.campanha_fifo SET data_vigencia_inicial = LOCALTIMESTAMP(0) + interval '1 day', "
                            "data_vigencia_final = LOCALTIMESTAMP(0) + interval '5 day' WHERE id_campanha_fifo = 88101",
         false},
        {"sem o produto", "DELETE FROM kaldo_ven.campanha_fifo_item WHERE id_campanha_fifo = 88101", false},
        {"outro agente", "UPDATE kaldo_ven.campanha_fifo_representante SET id_entidade = 88101 WHERE id_campanha_fifo = 88101", false},
        {"outra tabela", "UPDATE kaldo_ven.campanha_fifo_tabela_preco SET sequencial_tabela_preco = 88109 WHERE id_campanha_fifo = 88101",
         false},
        {"outra empresa", "UPDATE kaldo_ven.campanha_fifo SET codigo_empresa = 1 WHERE id_campanha_fifo = 88101", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        // The campaign's statements come first, so that the case's own statement finds the rows it
        // changes or deletes.
        for (const QString& s : (Q(campanha) + u';' + Q(c.sql)).split(u';', Qt::SkipEmptyParts)) Run(s);
        Pedido(88101);
        Abre(88101);
        Edita(true, [&](Editor& e) {
            EXPECT_FALSE(e.PnlItemPedidoCampanhaFIFO->Visible());
            // A campaign number is placed in the row before the product is entered. It must
            // survive an offer and be cleared without one, so an old campaign cannot stay on an
            // item it no longer fits.
            e.MainTable->FieldByName(Q("ID_CAMPANHA_FIFO"))->SetAsInteger(88101);
            ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
            ui.robot.Focus(e.DBEdit2);
            EXPECT_EQ(e.PnlItemPedidoCampanhaFIFO->Visible(), c.oferecida);
            // An offer also pulls the focus to the campaign edit, though the user was moving to
            // the quantity.
            EXPECT_EQ(e.ActiveControl() == e.edtI_CamanhaFIFO, c.oferecida);
            EXPECT_EQ(e.MainTable->FieldByName(Q("ID_CAMPANHA_FIFO"))->IsNull(), !c.oferecida);
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }

    // The client's code of the product on its newest other order.
    Limpa();
    InsertRows();
    // The order being edited gets no item, so the code has to come from the other two orders of
    // the same client.
    Pedido(88101);
    Pedido(88102);
    Pedido(88103);
    Item(88102, 88102, 1, 10, "codigo_produto_cliente = 'ANTIGO'");
    Item(88103, 88103, 1, 10, "codigo_produto_cliente = 'NOVO'");
    // This item is on the newest order and has the highest key, but its code is empty. It must be
    // passed over in favour of 'NOVO', or the proposal would be blank.
    Item(88104, 88103, 1, 10, "codigo_produto_cliente = ''");
    Abre(88101);
    // The same data is read with the demand off and on; with 0 nothing is proposed.
    for (int exige : {0, 1}) {
        SCOPED_TRACE(exige);
        form->vExigeInfPedidoCompraXML = exige;
        Edita(true, [&](Editor& e) {
            ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
            ui.robot.Focus(e.DBEdit2);
            EXPECT_EQ(e.MainTable->FieldByName(Q("CODIGO_PRODUTO_CLIENTE"))->AsString(), exige ? Q("NOVO") : QString());
        });
    }
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The picture of the editor on a new item: the product priced by its
// promotion with the label, the commission proposed, the average shown.
TEST_F(EditorItem, ScreenshotOfTheItemEditor) {
    // The insert tolerates an existing row, since the type is outside Limpa's tables. The 0
    // forbids typing the price, so the promotion sets it and its label appears in the picture.
    Run(Q("INSERT INTO kaldo_ven.tipo_tabela (id_tipo_tabela, descricao, permitir_alterar_preco) VALUES (88101, 'T', 0) "
          "ON CONFLICT DO NOTHING"));
    Run(Q("UPDATE kaldo_ven.tabela_preco SET id_tipo_tabela = 88101 WHERE sequencial_tabela_preco = 88101"));
    Run(Q("UPDATE kaldo_ven.item_preco SET preco_tabela = 13, preco = 13, preco_minimo = 9, preco_promocao = 10.5 "
          "WHERE sequencial_produto = 88101"));
    Run(Q("UPDATE kaldo_ven.parametros SET altera_comissao_item_pedido = 1 WHERE codigo_empresa = 881"));
    Run(Q("UPDATE kaldo_rh.funcionario SET permite_visualizar_comissao = 1 WHERE codigo_funcionario = 88101"));
    Run(Q("UPDATE kaldo_ven.linha_representante SET comissao = 2.5 WHERE codigo_representante = 88101"));
    // Filled as a user sees it: the stock of three boxes, the campaign offered,
    // the item's table, the client's purchase-order panel and every tab.
    Run(Q("UPDATE kaldo.config_kaldo SET versao_estoque_comercial = 1, multi_tabela_app_pedido = 1"));
    Run(Q("INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (88101, 88101)"));
    Run(Q("INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (881, 881)"));
    // Three boxes of 2, 2.25 and 1.75 kg, 6 kg together, fill the stock panel.
    Run(Q("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado, data_producao) VALUES "
          "(88101, 88101, 2, 881, LOCALTIMESTAMP(0)), (88102, 88101, 2.25, 881, LOCALTIMESTAMP(0)), "
          "(88103, 88101, 1.75, 881, LOCALTIMESTAMP(0))"));
    Run(Q("INSERT INTO kaldo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, "
          "data_vigencia_final) VALUES (88101, 881, 'Queima de estoque', LOCALTIMESTAMP(0) - interval '1 day', LOCALTIMESTAMP(0))"));
    Run(Q("INSERT INTO kaldo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (88101, 88101, 9)"));
    Run(Q("INSERT INTO kaldo_ven.campanha_fifo_representante (id_campanha_fifo, id_entidade) VALUES (88101, 88102)"));
    Run(Q("INSERT INTO kaldo_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) VALUES (88101, 88101)"));
    Run(Q("UPDATE kaldo_rh.funcionario SET visualiza_criterio_expedicao = 1 WHERE codigo_funcionario = 88101"));
    Run(Q("UPDATE kaldo_ven.parametros SET habilita_criterio_faturamento = 1 WHERE codigo_empresa = 881"));
    Pedido(88101);
    Abre(88101);
    form->vExigeInfPedidoCompraXML = 1;
    Edita(true, [&](Editor& e) {
        ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
        ui.robot.Focus(e.DBEdit2);
        // A quantity with thousands and a decimal part shows both separators in the picture.
        ui.robot.TypeOver(e.DBEdit2, Q("1234,5"));
        ui.robot.Focus(e.DBEdit3);
        EXPECT_EQ(e.lb_descricao_preco->Caption(), Q("(*Preço Promocional*) - Valor Tabela: 9,0000"));
        EXPECT_TRUE(e.DBEdit1->Visible());
        EXPECT_EQ(e.DBEdit1->Text(), Q("2,5"));
        // As in Imagem, no folder means no picture, while the checks around it still run.
        const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            EXPECT_TRUE(e.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/item_editor.png")));
        }
        // The billing tab: another product, its unit, quantity and price.
        ui.robot.SelectTab(e.TabSheet3);
        TDataSet* item = e.MainTable;
        item->FieldByName(Q("CODIGO_PRODUTO_FATURAMENTO"))->SetAsString(Q("88104"));
        // The exit is called directly because the code was written to the row and not typed, so no
        // focus change would resolve the product.
        e.DBEdit4Exit(e.DBEdit4);
        item->FieldByName(Q("QUANTIDADE_FATURAMENTO"))->SetAsFloat(1234.5);
        item->FieldByName(Q("VALOR_UNITARIO_FATURAMENTO"))->SetAsFloat(10.25);
        // 1234.5 x 10.25 is 12653.625, shown as 12.653,63: the half goes up in this caption,
        // unlike the item total's half to even.
        e.CalculaValorFaturamento();
        EXPECT_EQ(e.DBTextTotalFaturamento->Caption(), Q("12.653,63"));
        if (!dir.isEmpty()) {
            EXPECT_TRUE(e.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + Q("/item_editor_faturamento.png")));
        }
    });
    Fecha();
    // The link to the type is cut before the type is removed; both it and the agent's table row
    // are outside Limpa's list.
    Run(Q("UPDATE kaldo_ven.tabela_preco SET id_tipo_tabela = NULL WHERE sequencial_tabela_preco = 88101"));
    Run(Q("DELETE FROM kaldo_ven.tipo_tabela WHERE id_tipo_tabela = 88101"));
    Run(Q("DELETE FROM kaldo_ven.tabela_preco_representante WHERE sequencial_tabela_preco = 88101"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The item's own table: the order's condition on it, not blocked by its
// latest occurrence, and the client's own or (for a client without any) the
// agent's.
TEST_F(EditorItem, TheItemsOwnTableMustFitConditionStateAndParties) {
    // `sql` decides who owns table 88102, its condition and its state; the item always asks for
    // that table.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* mensagem;   // null: accepted
    };
    // Gives the table to the agent. It counts as long as the client has no table of its own: in
    // the third case the client owns 88101, and the agent's 88102 is refused.
    const char* doAgente = "INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) "
                           "VALUES (88102, 88101)";
    // Type 'CA' asks for the order's condition to be listed for the table, while 'UN' passes
    // without. Table 88103 carries the same number as 88102, so a condition listed for 88103
    // satisfies 88102. In the same way its later 'B' outweighs the older 'L' of 88102.
    const Caso casos[] = {
        {"do agente", doAgente, nullptr},
        {"de ninguém", "", "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"},
        {"do agente com cliente de tabela própria",
         "INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (88102, 88101);"
         "INSERT INTO kaldo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco) VALUES (88101, 88101)",
         "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"},
        {"do cliente", "INSERT INTO kaldo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco) VALUES (88101, 88102)",
         nullptr},
        {"condição fora da tabela", "UPDATE kaldo_ven.tabela_preco SET tipo_preco = 'CA' WHERE sequencial_tabela_preco = 88102",
         "Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"},
        {"bloqueada pela última ocorrência",
         "INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (88102, 88101);"
         "INSERT INTO kaldo_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao) "
         "VALUES (88101, 88102, LOCALTIMESTAMP(0) - interval '2 day', 'L'), (88102, 88102, LOCALTIMESTAMP(0) - interval '1 day', 'B')",
         "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        // The condition and the state are those of the table's number, whichever table of it holds them.
        {"condição noutra tabela do mesmo número",
         "INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (88102, 88101);"
         "UPDATE kaldo_ven.tabela_preco SET tipo_preco = 'CA' WHERE sequencial_tabela_preco = 88102;"
         "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
         "variacao_unidade_vendida, codigo_empresa) VALUES (88103, 88102, 'Própria anterior', 'CA', 0, 881);"
         "INSERT INTO kaldo_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento) VALUES (88103, 88101)",
         nullptr},
        {"bloqueada noutra tabela do mesmo número",
         "INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (88102, 88101);"
         "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
         "variacao_unidade_vendida, codigo_empresa) VALUES (88103, 88102, 'Própria anterior', 'UN', 0, 881);"
         "INSERT INTO kaldo_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao) "
         "VALUES (88101, 88102, LOCALTIMESTAMP(0) - interval '2 day', 'L'), (88102, 88103, LOCALTIMESTAMP(0) - interval '1 day', 'B')",
         "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
    };
    // These four tables are not covered by Limpa in this fixture, so they are cleared before each
    // case and once after the last one.
    const auto limpaTabelas = [this] {
        Run(Q("DELETE FROM kaldo_ven.tabela_preco_condicao WHERE sequencial_tabela_preco BETWEEN 88100 AND 88199"));
        Run(Q("DELETE FROM kaldo_ven.tabela_preco_representante WHERE sequencial_tabela_preco BETWEEN 88100 AND 88199"));
        Run(Q("DELETE FROM kaldo_fin.cliente_tabela_preco WHERE codigo_cliente = 88101"));
        Run(Q("DELETE FROM kaldo_ven.ocorrencia_tabela_preco WHERE id_ocorrencia_tabela_preco BETWEEN 88100 AND 88199"));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        limpaTabelas();
        InsertRows();
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
              "variacao_unidade_vendida, codigo_empresa) VALUES (88102, 88102, 'Própria', 'UN', 0, 881)"));
        for (const QString& s : Q(c.sql).split(u';', Qt::SkipEmptyParts)) Run(s);
        // The order gets payment condition 88101, the one the 'CA' cases look for.
        Pedido(88101, "sequencial_condicao_pagamento = 88101");
        Item(88101, 88101, 5, 10, "sequencial_tabela_preco = 88102");
        Abre(88101);
        Edita(false, [&](Editor& e) {
            e.MainTable->FieldByName(Q("SEQUENCIAL_TABELA_PRECO"))->SetAsInteger(88102);
            if (c.mensagem) ui.ExpectMessage(mtWarning, Q(c.mensagem));
            bool aceita = true;
            // A refusal arrives as EAbort, since the check is called directly and no screen
            // handles it. Catching it here turns it into a flag; any other exception still fails
            // the test.
            try {
                e.validaTabelaPrecoItem(&e);
            } catch (const EAbort&) {
                aceita = false;
            }
            EXPECT_EQ(aceita, c.mensagem == nullptr);
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    limpaTabelas();
}

// The stock, shipping-mode, campaign, sales-order, slaughter-destination,
// billing and opening rules of the item editor's side controls.
class EditorItemComplemento : public EditorItem {
protected:
    // The complementary rows go first, as they hang on products, orders and tables that the base
    // method deletes and inserts again.
    void InsertRows() override {
        LimpaComplemento();
        EditorItem::InsertRows();
    }
    // The screens are closed before the first delete. The base TearDown calls Fecha again, which
    // finds null pointers and does nothing.
    void TearDown() override {
        Fecha();
        LimpaComplemento();
        EditorItem::TearDown();
    }
    // Clears the extra tables used by these tests, dependent rows first, and puts the two stock
    // and table settings back to NULL. InsertRows runs it too, so a setting made before InsertRows
    // is lost.
    void LimpaComplemento() {
        for (const char* s :
             {"DELETE FROM kaldo_ven.disponibilidade_regiao WHERE id_disponibilidade_produto BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.disponibilidade_produto WHERE id_disponibilidade_produto BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.disponibilidade_venda WHERE id_disponibilidade_venda BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.usuario_forma_expedicao WHERE codigo_empresa = 881",
              "DELETE FROM kaldo_ven.ordem_venda_item WHERE id_ordem_venda BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.ordem_venda WHERE id_ordem_venda BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_pec.destino_abate WHERE id_destino_abate BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_mat.conversao_unidade WHERE codigo_material BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_mat.unidade_medida WHERE codigo_unidade_medida IN ('CX881', 'PC881')",
              "DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.tabela_preco_representante WHERE sequencial_tabela_preco BETWEEN 88100 AND 88199",
              "DELETE FROM kaldo_ven.ocorrencia_tabela_preco WHERE id_ocorrencia_tabela_preco BETWEEN 88100 AND 88199",
              "UPDATE kaldo.config_kaldo SET versao_estoque_comercial = NULL, multi_tabela_app_pedido = NULL"})
            Run(QString::fromLatin1(s));
    }
    // Collects one column from top to bottom in the order shown, so a comparison also tests the
    // sorting. It returns to the first row, leaving the dataset where a search dialog would start.
    QStringList Linhas(TDataSet* d, const char* campo) {
        QStringList l;
        for (d->First(); !d->Eof(); d->Next()) l << d->FieldByName(Q(campo))->AsString();
        d->First();
        return l;
    }
};

// The commercial stock by its version, the weight with the stock's unit (the
// server's day for an order without dates, a box of tomorrow left out;
// version 2 less another open order of the day; any other version reads
// nothing) and the quota of the order's region, each read again by its
// refresh button.
TEST_F(EditorItemComplemento, TheStockPanelsFollowTheVersionAndTheQuota) {
    Run(Q("INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (881, 881)"));
    Run(Q("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado, data_producao) VALUES "
          "(88101, 88101, 2, 881, LOCALTIMESTAMP(0)), (88102, 88101, 2.5, 881, LOCALTIMESTAMP(0)), "
          "(88103, 88101, 3, 881, LOCALTIMESTAMP(0) + interval '1 day')"));
    // No shipping date on this order, so the stock has to fall back on the server's day.
    Pedido(88101, "sequencial_regiao_venda = 88101");
    Item(88101, 88101, 5, 10);
    // The other order ships today with one unit, the amount that version 2 takes off.
    Pedido(88102, "data_embarque = date_trunc('day', LOCALTIMESTAMP(0))");
    Item(88102, 88102, 1, 10);
    struct Caso {
        const char* nome;
        int versao;
        const char* volumes;
        const char* peso;
    };
    // Version 1 counts two boxes of 2 and 2.5 kg; the 3 kg box of tomorrow is left out. Version 2
    // takes off the other order's unit: 2 - 1 = 1 box and 4.5 - 2 = 2.5 kg, using the net weight
    // of 2. The 5 units of the edited order itself are not deducted.
    const Caso casos[] = {
        {"disponível", 1, "Volumes: 2,000", "Peso: 4,500 KG"},
        {"menos os pedidos do dia", 2, "Volumes: 1,000", "Peso: 2,500 KG"},
        {"outra versão", 3, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(Q("UPDATE kaldo.config_kaldo SET versao_estoque_comercial = %1").arg(c.versao));
        Abre(88101);
        Edita(false, [&](Editor& e) {
            // The panel shows for each version, also for the one that reads nothing; there just
            // the captions are empty.
            EXPECT_TRUE(e.pnlEstoqueComercial->Visible());
            EXPECT_FALSE(e.pnlEstoqueCota->Visible());
            EXPECT_EQ(e.lbEstoqueCaixa->Caption(), Q(c.volumes));
            EXPECT_EQ(e.lbEstoquePeso->Caption(), Q(c.peso));
            EXPECT_EQ(e.Q_Estoque_venda->Active() && !e.Q_Estoque_venda->IsEmpty(), c.versao != 3);
            // A box more: the panel shows it after the refresh.
            Run(Q("INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado, "
                  "data_producao) VALUES (88104, 88101, 1, 881, LOCALTIMESTAMP(0))"));
            // The box was added behind the open editor's back, so the caption can change through
            // the button's new query alone.
            ui.robot.Click(e.btnAtualizaEstoque);
            if (c.versao != 3) {
                EXPECT_NE(e.lbEstoqueCaixa->Caption(), Q(c.volumes));
            }
            // Takes the extra box out again, so the next version starts from the same stock.
            Run(Q("DELETE FROM kaldo_pcp.lote_entrada WHERE id_lote_entrada = 88104"));
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    // The quota: initial plus reallocated less sold of the region's row of the day.
    Run(Q("INSERT INTO kaldo_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data) VALUES "
          "(88101, 881, date_trunc('day', LOCALTIMESTAMP(0))), (88102, 881, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day')"));
    Run(Q("INSERT INTO kaldo_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto) "
          "VALUES (88101, 88101, 88101), (88102, 88102, 88101)"));
    // Three rows, of which one fits: 10 + 2 - 5 = 7 for region 88101 today. The 50 belongs to
    // another region and the 90 to yesterday, so a missing filter would show in the number.
    Run(Q("INSERT INTO kaldo_ven.disponibilidade_regiao (id_disponibilidade_produto, sequencial_regiao_venda, quantidade_inicial, "
          "quantidade_realocada, vendido) VALUES (88101, 88101, 10, 2, 5), (88101, 88102, 50, 0, 0), (88102, 88101, 90, 0, 0)"));
    Abre(88101);
    // Set on the detail before the editor opens; it swaps the stock panel for the quota panel.
    form->vValidarCotaEstoqueComercial = true;
    Edita(false, [&](Editor& e) {
        EXPECT_FALSE(e.pnlEstoqueComercial->Visible());
        EXPECT_TRUE(e.pnlEstoqueCota->Visible());
        EXPECT_EQ(e.lbCotaDisponivel->Caption(), Q("Disponível: 7,000"));
        // The weight is the quota times the net weight: 7 x 2 = 14.
        EXPECT_EQ(e.lbCotaPeso->Caption(), Q("Peso: 14,000"));
        Run(Q("UPDATE kaldo_ven.disponibilidade_regiao SET vendido = 6 WHERE id_disponibilidade_produto = 88101 "
              "AND sequencial_regiao_venda = 88101"));
        // With 6 sold the quota is 10 + 2 - 6 = 6, and it shows after this click.
        ui.robot.Click(e.btnAtualizaCota);
        EXPECT_EQ(e.lbCotaDisponivel->Caption(), Q("Disponível: 6,000"));
    });
    // Without a row of the day the quota is 0; a manual item shows no panel.
    Run(Q("UPDATE kaldo_ven.item_pedido SET modo_embarque = 'B' WHERE sequencial_item_pedido = 88101"));
    Run(Q("DELETE FROM kaldo_ven.disponibilidade_regiao WHERE id_disponibilidade_produto = 88101"));
    // The item was changed directly in the database, so the dataset is opened again to see mode
    // 'B'.
    form->Q_Item_Pedido->Close();
    form->Q_Item_Pedido->Open();
    Edita(false, [&](Editor& e) {
        EXPECT_FALSE(e.pnlEstoqueComercial->Visible());
        EXPECT_FALSE(e.pnlEstoqueCota->Visible());
        EXPECT_EQ(e.lbCotaDisponivel->Caption(), Q("Disponível: 0,000"));
    });
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Leaving the campaign: in force and holding the product is accepted and
// prices the item; out of period or without the product is refused with the
// period message; an unknown one with its own. The search lists the
// company's campaigns in force holding the product, newest first.
TEST_F(EditorItemComplemento, TheCampaignMustBeInForceAndHoldTheProduct) {
    // `digitada` is the campaign number typed into the editor, which need not be the one `sql`
    // creates.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* produto;
        const char* digitada;
        const char* mensagem;   // null: accepted
    };
    // A template: %1 takes the start and end of the period, %2 the product. It has no agent and no
    // table rows, so this campaign can be typed or searched but is not what makes the panel
    // appear.
    const char* campanha = "INSERT INTO kaldo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, "
                           "data_vigencia_final) VALUES (88101, 881, 'Queima', %1);"
                           "INSERT INTO kaldo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (88101, %2, 6)";
    const QByteArray vigente = Q(campanha).arg(Q("LOCALTIMESTAMP(0) - interval '3 day', LOCALTIMESTAMP(0)"), Q("88101")).toUtf8();
    // Ended a day ago, before the order's issue date of today, so the period check refuses it.
    const QByteArray vencida =
        Q(campanha).arg(Q("LOCALTIMESTAMP(0) - interval '9 day', LOCALTIMESTAMP(0) - interval '1 day'"), Q("88101")).toUtf8();
    // In force, but holding product 88104. It gets the same message as an expired one, so that
    // text does not by itself point to the dates.
    const QByteArray semProduto = Q(campanha).arg(Q("LOCALTIMESTAMP(0) - interval '3 day', LOCALTIMESTAMP(0)"), Q("88104")).toUtf8();
    // A product code is text: its leading zero is part of it.
    const QByteArray zeroAEsquerda = vigente + ";UPDATE kaldo_ven.produto SET codigo_produto = '088101' WHERE sequencial_produto = 88101";
    const Caso casos[] = {
        {"vigente", vigente.constData(), "88101", "88101", nullptr},
        {"fora do período", vencida.constData(), "88101", "88101",
         "Data de vigência da campanha 88101 está fora da data de emissão deste pedido!"},
        {"sem o produto", semProduto.constData(), "88101", "88101",
         "Data de vigência da campanha 88101 está fora da data de emissão deste pedido!"},
        {"inexistente", vigente.constData(), "88101", "88199", "Não foi localizado Campanha. Por favor verifique."},
        {"código com zero à esquerda", zeroAEsquerda.constData(), "088101", "88101", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        // The campaign offered for the agent and the table.
        Run(Q("INSERT INTO kaldo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, "
              "data_vigencia_final) VALUES (88102, 881, 'Oferta', LOCALTIMESTAMP(0) - interval '5 day', LOCALTIMESTAMP(0))"));
        // Campaign 88102 holds the product and, with the two rows below, the agent and the table.
        // It is the one offered in each case and so opens the panel in which the tested number is
        // typed.
        Run(Q("INSERT INTO kaldo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (88102, 88101, 7)"));
        Run(Q("INSERT INTO kaldo_ven.campanha_fifo_representante (id_campanha_fifo, id_entidade) VALUES (88102, 88102)"));
        Run(Q("INSERT INTO kaldo_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) VALUES (88102, 88101)"));
        for (const QString& s : Q(c.sql).split(u';', Qt::SkipEmptyParts)) Run(s);
        Pedido(88101);
        Abre(88101);
        Edita(true, [&](Editor& e) {
            ui.robot.TypeOver(e.Codigo_Produto, Q(c.produto));
            ui.robot.Focus(e.DBEdit2);
            // Stops here if the panel is hidden, since the following steps type into an edit
            // inside it.
            ASSERT_TRUE(e.PnlItemPedidoCampanhaFIFO->Visible());
            EXPECT_EQ(e.ActiveControl(), e.edtI_CamanhaFIFO);
            ui.robot.TypeOver(e.edtI_CamanhaFIFO, Q(c.digitada));
            if (c.mensagem) ui.ExpectMessage(mtWarning, Q(c.mensagem));
            ui.robot.Focus(e.DBEdit2);
            TDataSet* item = e.MainTable;
            if (c.mensagem) {
                // A refused campaign keeps the focus on its edit and writes no description.
                EXPECT_EQ(e.ActiveControl(), e.edtI_CamanhaFIFO);
                EXPECT_TRUE(item->FieldByName(Q("DESCRICAO_CAMPANHA"))->AsString().isEmpty());
            } else {
                EXPECT_EQ(item->FieldByName(Q("DESCRICAO_CAMPANHA"))->AsString(), Q("Queima"));
                // The price expected after accepting is 9.5, the table's minimum in this set-up,
                // and not the campaign's 6.
                EXPECT_DOUBLE_EQ(item->FieldByName(Q("VALOR_UNITARIO"))->AsFloat(), 9.5);
                // The search: both campaigns, the newest first; the choice runs the exit.
                ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                    EXPECT_EQ(p.Caption(), Q("Pesquisa Campanha FIFO"));
                    // 88101 began three days ago and 88102 five days ago, so newest first puts
                    // 88101 ahead. 88101 is listed though it has no agent or table rows.
                    EXPECT_EQ(Linhas(p.Query, "Código").join(u' '), Q("88101 88102"));
                    ASSERT_TRUE(p.Query->Locate(Q("Código"), 88102));
                    ui.robot.Click(p.B_OK);
                });
                ui.robot.Click(e.B_Campanha);
                // The chosen campaign's name is filled in by the edit's exit, so it shows that the
                // search ran the same check as typing.
                EXPECT_EQ(item->FieldByName(Q("DESCRICAO_CAMPANHA"))->AsString(), Q("Oferta"));
                // The shared dialog gives its caption back once the campaign search closes.
                EXPECT_EQ(F_PesquisaGlobal5->Caption(), Q("Pesquisa"));
            }
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// The shipping mode as one table: the company's lock 1 lets only the listed
// users (any case) change it; otherwise the order row's flag (the company's
// parameter as the order list reads it) must be 0; the simplified manual
// expedition always locks it.
TEST_F(EditorItemComplemento, TheShippingModeFollowsTheCompanyTheUserListAndTheProduct) {
    const QString usuario = UsuarioAtual();
    // `bloqueia` is the company's setting, `listado` adds the user to the company's list, and
    // `livre` is whether the mode can be changed.
    struct Caso {
        const char* nome;
        int bloqueia;
        bool listado;
        bool simplificado;
        bool livre;
    };
    // 0 leaves the mode free and 2 locks it. 1 locks it too, except for a user on the list. The
    // simplified expedition locks it although the company's setting is 0.
    const Caso casos[] = {
        {"livre", 0, false, false, true},
        {"travado sem lista", 2, false, false, false},
        {"empresa travada, usuário listado", 1, true, false, true},
        {"empresa travada, usuário fora", 1, false, false, false},
        {"expedição simplificada", 0, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Run(Q("UPDATE kaldo_ven.parametros SET bloqueia_forma_expedicao = %1 WHERE codigo_empresa = 881").arg(c.bloqueia));
        // The name is stored in lower case while the employee row above has it in upper case, so
        // the lookup has to ignore the case.
        if (c.listado)
            Run(Q("INSERT INTO kaldo_ven.usuario_forma_expedicao (codigo_empresa, usuario) VALUES (881, '%1')").arg(usuario.toLower()));
        Pedido(88101);
        Abre(88101);
        // Set on the list before the editor opens, because the lock and the item's default mode
        // are both decided from it.
        lista->ProcessoSimplificadoExpedicaoManual = c.simplificado;
        Edita(true, [&](Editor& e) {
            EXPECT_EQ(e.AdrockDBRadioGroup2->Enabled(), c.livre);
            ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
            ui.robot.Focus(e.DBEdit2);
            // Checked a second time since entering the product writes the mode, and that must
            // neither open nor close the choice.
            EXPECT_EQ(e.AdrockDBRadioGroup2->Enabled(), c.livre);
            EXPECT_EQ(e.MainTable->FieldByName(Q("MODO_EMBARQUE"))->AsString(), c.simplificado ? Q("B") : Q("L"));
        });
        Fecha();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
    // A product without a default mode ships manually, and so does a service
    // material. "Manual" shows the auxiliary quantity the order
    // detail asks for, "Leitor" hides it.
    Limpa();
    InsertRows();
    Run(Q("UPDATE kaldo_ven.produto SET forma_expedicao_padrao = NULL WHERE sequencial_produto = 88104"));
    Pedido(88101);
    Abre(88101);
    // The detail's demand has to be on; it is what lets the manual mode show the auxiliary
    // quantity.
    form->vExigeInfQtdeAuxiliar = 1;
    Edita(true, [&](Editor& e) {
        ui.robot.TypeOver(e.Codigo_Produto, Q("88104"));
        ui.robot.Focus(e.DBEdit2);
        EXPECT_EQ(e.MainTable->FieldByName(Q("MODO_EMBARQUE"))->AsString(), Q("B"));
        EXPECT_TRUE(e.AdrockDBRadioGroup2->Enabled());
        // Index 0 is "Leitor" and index 1 "Manual"; switching through both shows the panel follows
        // the choice in either direction.
        ui.robot.Select(e.AdrockDBRadioGroup2, 0);
        EXPECT_FALSE(e.pnlItemPedidoQtdeAuxiliar->Visible());
        ui.robot.Select(e.AdrockDBRadioGroup2, 1);
        EXPECT_TRUE(e.pnlItemPedidoQtdeAuxiliar->Visible());
        // The service product has default mode 'L', yet the result is "B": the type of its
        // material outranks the product's own default.
        ui.robot.TypeOver(e.Codigo_Produto, Q("88103"));
        ui.robot.Focus(e.DBEdit2);
        EXPECT_EQ(e.MainTable->FieldByName(Q("MODO_EMBARQUE"))->AsString(), Q("B"));
    });
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The shipping tab's top strip: the sales-order search lists the orders
// holding the product and its exit names it; switching its check off clears
// and locks it, on an item without boxes read only; the slaughter destination
// shows for "CCO" products and takes only an active destination.
TEST_F(EditorItemComplemento, TheSalesOrderAndTheSlaughterDestination) {
    Run(Q("UPDATE kaldo_rh.funcionario SET visualiza_criterio_expedicao = 1, permite_desativar_validacao = 1 "
          "WHERE codigo_funcionario = 88101"));
    Run(Q("UPDATE kaldo_ven.produto SET tipo_classificacao = 'CCO' WHERE sequencial_produto = 88101"));
    Run(Q("INSERT INTO kaldo_ven.ordem_venda (id_ordem_venda, descricao) VALUES (88101, 'Contrato A'), (88102, 'Contrato B'), "
          "(88103, 'Outro produto')"));
    // Order 88103 holds another product and must be missing from the search.
    Run(Q("INSERT INTO kaldo_ven.ordem_venda_item (id_ordem_venda, sequencial_produto) VALUES (88101, 88101), (88102, 88101), "
          "(88103, 88104)"));
    // The three states of `ativo`: 1 and NULL count as active, and 0 does not. Rows without a
    // value must stay usable.
    Run(Q("INSERT INTO kaldo_pec.destino_abate (id_destino_abate, descricao, sigla, ativo) VALUES (88101, 'China', 'CN', 1), "
          "(88102, 'Chile', 'CL', 0), (88103, 'Europa', 'UE', NULL)"));
    Pedido(88101);
    Item(88101, 88101, 5, 10);
    Abre(88101);
    Edita(false, [&](Editor& e) {
        TDataSet* item = e.MainTable;
        EXPECT_TRUE(e.TabSheet2->TabVisible());
        EXPECT_TRUE(e.pnlDesativarValidacaoOrdemVenda->Visible());
        EXPECT_TRUE(e.dbedtDestinoAbate->Visible());
        ui.robot.SelectTab(e.TabSheet2);
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            EXPECT_EQ(Linhas(p.Query, "Código").join(u' '), Q("88101 88102"));
            ASSERT_TRUE(p.Query->Locate(Q("Código"), 88102));
            ui.robot.Click(p.B_OK);
        });
        // F3 in the edit opens the same search as its button; the modal steps are announced above
        // because the key press returns after the dialog closes.
        ui.robot.PressKey(e.DBEdit9, VK_F3);
        EXPECT_EQ(item->FieldByName(Q("DESC_ORDEM_VENDA"))->AsString(), Q("Contrato B"));
        // Switching the check off makes a sales order meaningless, so the number is cleared
        // together with the lock.
        ui.robot.Check(e.DBCheckBox2, true);
        EXPECT_FALSE(e.DBEdit9->Enabled());
        EXPECT_FALSE(e.b_OrdemVenda->Enabled());
        EXPECT_TRUE(item->FieldByName(Q("ID_ORDEM_VENDA"))->IsNull());
        // The edit opens again, but the number cleared before is not brought back.
        ui.robot.Check(e.DBCheckBox2, false);
        EXPECT_TRUE(e.DBEdit9->Enabled());
        struct Destino {
            const char* digitado;
            const char* descricao;   // null: refused
        };
        // An inactive and an unknown destination get the same message. A valid one comes last,
        // showing that a refusal does not keep the field from working again.
        for (const Destino& d : {Destino{"88101", "China"}, Destino{"88102", nullptr}, Destino{"88199", nullptr},
                                 Destino{"88103", "Europa"}}) {
            SCOPED_TRACE(d.digitado);
            ui.robot.TypeOver(e.dbedtDestinoAbate, Q(d.digitado));
            if (!d.descricao) ui.ExpectMessage(mtWarning, Q("Destino Abate não cadastrado ou inativo!"));
            ui.robot.Focus(e.DBEdit9);
            if (d.descricao) {
                EXPECT_EQ(item->FieldByName(Q("DESCRICAO_DESTINO_ABATE"))->AsString(), Q(d.descricao));
            } else {
                // Number and description are both emptied, so the row cannot keep the description
                // of the destination entered before.
                EXPECT_TRUE(item->FieldByName(Q("ID_DESTINO_ABATE"))->IsNull());
                EXPECT_TRUE(item->FieldByName(Q("DESCRICAO_DESTINO_ABATE"))->AsString().isEmpty());
            }
        }
        // An empty destination clears the description without a check.
        item->FieldByName(Q("ID_DESTINO_ABATE"))->Clear();
        e.dbedtDestinoAbateExit(e.dbedtDestinoAbate);
        EXPECT_TRUE(item->FieldByName(Q("DESCRICAO_DESTINO_ABATE"))->AsString().isEmpty());
    });
    // An item with boxes read keeps the strip locked; the check changes the flag only.
    Run(Q("INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) VALUES (88101, 88101)"));
    Run(Q("UPDATE kaldo_ven.item_pedido SET id_ordem_venda = 88101 WHERE sequencial_item_pedido = 88101"));
    // Without the 'CCO' class the destination must disappear, which the second opening checks.
    Run(Q("UPDATE kaldo_ven.produto SET tipo_classificacao = NULL WHERE sequencial_produto = 88101"));
    // Item and order were changed directly in the database, so the items are read again before the
    // editor opens.
    form->Q_Item_Pedido->Close();
    form->Q_Item_Pedido->Open();
    Edita(false, [&](Editor& e) {
        EXPECT_FALSE(e.DBEdit9->Enabled());
        EXPECT_FALSE(e.btnDestinoAbate->Enabled());
        EXPECT_FALSE(e.dbedtDestinoAbate->Visible());
        e.MainTable->FieldByName(Q("DESATIVAR_CONTRATO"))->SetAsInteger(1);
        e.DBCheckBox2Click(e.DBCheckBox2);
        // The number stays, unlike in the first part where the same check cleared it: with boxes
        // read, the sales order is already tied to them.
        EXPECT_EQ(e.MainTable->FieldByName(Q("ID_ORDEM_VENDA"))->AsInteger(), 88101);
    });
    Fecha();
    // The employee row is kept between tests by Limpa, so the rights given here are taken back.
    Run(Q("UPDATE kaldo_rh.funcionario SET visualiza_criterio_expedicao = NULL, permite_desativar_validacao = NULL "
          "WHERE codigo_funcionario = 88101"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The billing criterion: the billing product named by its code, the unit
// only among the conversions of the billing product (else the item's), an
// empty unit without a check, and the billing total.
TEST_F(EditorItemComplemento, TheBillingUnitNeedsAConversion) {
    Run(Q("UPDATE kaldo_ven.parametros SET habilita_criterio_faturamento = 1 WHERE codigo_empresa = 881"));
    Run(Q("INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX881', 'Caixa 881'), "
          "('PC881', 'Peça 881')"));
    // Each unit converts for one material: CX881 for the item's product and PC881 for 88104. Every
    // pairing of product and unit therefore has one clear answer.
    Run(Q("INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (88101, 'CX881', 12), "
          "(88104, 'PC881', 4)"));
    Pedido(88101);
    Item(88101, 88101, 5, 10);
    Abre(88101);
    Edita(false, [&](Editor& e) {
        TDataSet* item = e.MainTable;
        EXPECT_TRUE(e.TabSheet3->TabVisible());
        EXPECT_EQ(e.vVisualizaCriterioFat, 1);
        ui.robot.SelectTab(e.TabSheet3);
        struct Unidade {
            const char* produto;
            const char* unidade;
            const char* descricao;   // null: refused
        };
        // Without a billing product the item's own material decides: CX881 passes and PC881 is
        // refused. With 88104 it is the other way round. An empty unit passes with an empty
        // description.
        for (const Unidade& u : {Unidade{"", "CX881", "Caixa 881"}, Unidade{"", "PC881", nullptr}, Unidade{"", "", ""},
                                 Unidade{"88104", "PC881", "Peça 881"}, Unidade{"88104", "CX881", nullptr}}) {
            SCOPED_TRACE(std::string(u.produto) + "/" + u.unidade);
            // A refused unit stays in its edit: each case sets the fields and leaves them.
            item->FieldByName(Q("CODIGO_PRODUTO_FATURAMENTO"))->SetAsString(Q(u.produto));
            // Resolves the billing product first, because the unit check that follows depends on
            // it.
            e.DBEdit4Exit(e.DBEdit4);
            item->FieldByName(Q("UNIDADE_MEDIDA_FATURAMENTO"))->SetAsString(Q(u.unidade));
            if (!u.descricao) {
                ui.ExpectMessage(mtWarning, Q("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões "
                                              "de unidade do cadastro de produto."));
                // Called directly, the refusal comes out as EAbort. The row keeps the refused
                // unit, while its description must be empty.
                EXPECT_THROW(e.DBEdit6Exit(e.DBEdit6), EAbort);
            } else {
                e.DBEdit6Exit(e.DBEdit6);
            }
            EXPECT_EQ(item->FieldByName(Q("DESC_UNIDADE_MEDIDA_FAT"))->AsString(), Q(u.descricao ? u.descricao : ""));
        }
        // The last pair left billing product 88104 in the row, with its name and key filled from
        // the code.
        EXPECT_EQ(item->FieldByName(Q("NOME_PRODUTO_FATURAMENTO"))->AsString(), Q("Sem peso"));
        EXPECT_EQ(item->FieldByName(Q("SEQUENCIAL_PRODUTO_FATURAMENTO"))->AsInteger(), 88104);
        // Replaces the unit refused last by a valid one before the total is tested.
        item->FieldByName(Q("UNIDADE_MEDIDA_FATURAMENTO"))->SetAsString(Q("PC881"));
        ui.robot.TypeOver(e.DBEdit7, Q("3"));
        ui.robot.TypeOver(e.DBEdit8, Q("2,5"));
        // Going back to the quantity leaves the price edit, and that exit computes 3 x 2.5 = 7.5.
        ui.robot.Focus(e.DBEdit7);
        EXPECT_DOUBLE_EQ(item->FieldByName(Q("VALOR_TOTAL_FATURAMENTO"))->AsFloat(), 7.5);
    });
    Fecha();
    Run(Q("UPDATE kaldo_ven.parametros SET habilita_criterio_faturamento = NULL WHERE codigo_empresa = 881"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// What the opening sets up, case by case: the caption, the unit type shown as
// "U"/"P", the tabs by the user's and the company's settings, the client's
// purchase-order panel, the lock of a campaign item, the order's changeability
// on the toolbar; and closing marks the detail and reopens its items.
TEST_F(EditorItemComplemento, OpeningSetsUnitTabsPanelsAndLocks) {
    // `item` null means no item is stored and "" a plain one. `antes` runs between opening the
    // order and the editor, `confere` inside the editor.
    struct Caso {
        const char* nome;
        const char* pedido;
        const char* item;
        bool novo;
        std::function<void()> antes;
        std::function<void(Editor&)> confere;
    };
    const Caso casos[] = {
        {"novo", "", nullptr, true, nullptr,
         [&](Editor& e) {
             // The plain opening: first tab active, the other tabs and the optional panels hidden
             // because no setting asks for them, and saving possible.
             EXPECT_EQ(e.Caption(), Q("Detalhe Itens"));
             EXPECT_EQ(e.dbRgTipoUnidadeMedida->ItemIndex(), 0);
             EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet1);
             EXPECT_FALSE(e.TabSheet2->TabVisible());
             EXPECT_FALSE(e.TabSheet3->TabVisible());
             EXPECT_FALSE(e.pnlProdutoCliente->Visible());
             EXPECT_FALSE(e.pnlDesativarValidacaoOrdemVenda->Visible());
             EXPECT_TRUE(e.B_Grava->Enabled());
         }},
        {"alterado por unidade", "", "", false, nullptr,
         [&](Editor& e) {
             // Radio index 0 goes with "U" in the row and "UN" as unit of measure; the next case
             // is the kilo pair, index 1 with "P" and "KG".
             EXPECT_EQ(e.MainTable->FieldByName(Q("TIPO_UNIDADE_MEDIDA"))->AsString(), Q("U"));
             EXPECT_EQ(e.dbRgTipoUnidadeMedida->ItemIndex(), 0);
             EXPECT_EQ(e.vUnidadeMedida, Q("UN"));
         }},
        {"alterado por quilo", "", "tipo_unidade_medida = 'P'", false, nullptr,
         [&](Editor& e) {
             EXPECT_EQ(e.MainTable->FieldByName(Q("TIPO_UNIDADE_MEDIDA"))->AsString(), Q("P"));
             EXPECT_EQ(e.dbRgTipoUnidadeMedida->ItemIndex(), 1);
             EXPECT_EQ(e.vUnidadeMedida, Q("KG"));
         }},
        {"abas pelo usuário e pela empresa", "", nullptr, true,
         [&] {
             // The settings change after the order is open and before the editor is, so the editor
             // must read the two rights from the database when it opens.
             Run(Q("UPDATE kaldo_rh.funcionario SET visualiza_criterio_expedicao = 1 WHERE codigo_funcionario = 88101"));
             Run(Q("UPDATE kaldo_ven.parametros SET habilita_criterio_faturamento = 1 WHERE codigo_empresa = 881"));
             form->vExigeInfPedidoCompraXML = 1;
         },
         [&](Editor& e) {
             EXPECT_TRUE(e.TabSheet2->TabVisible());
             EXPECT_TRUE(e.TabSheet3->TabVisible());
             EXPECT_TRUE(e.pnlProdutoCliente->Visible());
         }},
        {"item de campanha", "", "id_campanha_fifo = 88101", false, nullptr,
         [&](Editor& e) {
             // A stored campaign fixes the price, so number, search and unit price are locked
             // while the quantity stays open.
             EXPECT_TRUE(e.PnlItemPedidoCampanhaFIFO->Visible());
             EXPECT_FALSE(e.edtI_CamanhaFIFO->Enabled());
             EXPECT_FALSE(e.B_Campanha->Enabled());
             EXPECT_FALSE(e.DBEdit3->Enabled());
             EXPECT_TRUE(e.DBEdit2->Enabled());
         }},
        {"item de campanha de pedido fechado", "fechado = 1", "id_campanha_fifo = 88101", false, nullptr,
         [&](Editor& e) {
             // The closed order outranks the campaign's rules: the quantity is locked as well, and
             // leaving is the one toolbar action that remains.
             EXPECT_FALSE(e.DBEdit2->Enabled());
             EXPECT_FALSE(e.B_Grava->Enabled());
             EXPECT_FALSE(e.B_Novo->Enabled());
             EXPECT_TRUE(e.B_Sair->Enabled());
             EXPECT_FALSE(e.AdrockDBRadioGroup2->Enabled());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Limpa();
        InsertRows();
        Pedido(88101, c.pedido);
        if (c.item) Item(88101, 88101, 5, 10, c.item);
        Abre(88101);
        if (c.antes) c.antes();
        // Set to 0 so that the 1 found afterwards comes from closing this editor, even though it
        // was left without saving.
        form->inseriu = 0;
        Edita(c.novo, [&](Editor& e) { c.confere(e); });
        EXPECT_EQ(form->inseriu, 1);
        EXPECT_TRUE(form->Q_Item_Pedido->Active());
        Fecha();
        // Takes back the user's right, which would otherwise show the shipping tab in the cases
        // that expect it hidden.
        Run(Q("UPDATE kaldo_rh.funcionario SET visualiza_criterio_expedicao = NULL WHERE codigo_funcionario = 88101"));
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// Multi-table mode: a new item offers the agent's tables of the order's kind
// on the order's own, changing it clears the product and checks the new
// table (the list's current row); a changed item keeps its table.
TEST_F(EditorItemComplemento, EachItemMayTakeItsOwnPriceTable) {
    Run(Q("UPDATE kaldo.config_kaldo SET multi_tabela_app_pedido = 1"));
    // Table 88102 is of the same kind as the order's table. 88103 has variacao_unidade_vendida 1
    // where the order's has 0, so it is not offered although the agent has it.
    Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, "
          "variacao_unidade_vendida) VALUES (88102, 88102, 'Bloqueada', 'UN', 0), (88103, 88103, 'Variável', 'UN', 1)"));
    Run(Q("INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (88101, 88101), "
          "(88102, 88101), (88103, 88101)"));
    Run(Q("INSERT INTO kaldo_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao) "
          "VALUES (88101, 88102, LOCALTIMESTAMP(0) - interval '1 day', 'B')"));
    Pedido(88101);
    Item(88101, 88101, 5, 10);
    Abre(88101);
    Edita(true, [&](Editor& e) {
        EXPECT_TRUE(e.pnlTabelaPreco->Visible());
        EXPECT_TRUE(e.cmbTabelaPreco->Enabled());
        // The blocked table is in the list: it is refused when chosen, not hidden beforehand.
        EXPECT_EQ(Linhas(e.Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO").join(u' '), Q("88101 88102"));
        EXPECT_DOUBLE_EQ(e.vSequencialTabelaPreco, 88101);
        EXPECT_EQ(e.MainTable->FieldByName(Q("SEQUENCIAL_TABELA_PRECO"))->AsInteger(), 88101);
        // A product is entered first, so there is something for the change of table to clear.
        ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
        ui.robot.Focus(e.DBEdit2);
        ui.ExpectMessage(mtWarning, Q("Não é possível realizar esta operação com uma Tabela Bloqueada!"));
        // Index 1 is the second entry, table 88102. The robot runs the choice and reports the
        // abort raised by the block.
        const auto r = ui.robot.Run(e.cmbTabelaPreco, [&] { e.cmbTabelaPreco->UserSelect(1); });
        EXPECT_TRUE(r.Aborted()) << r.Describe().toStdString();
        // The refusal comes after the switch: editor and list already stand on 88102 and the
        // product is gone. A save after this must not rely on the earlier table.
        EXPECT_DOUBLE_EQ(e.vSequencialTabelaPreco, 88102);
        EXPECT_EQ(e.Q_TabelaPreco->FieldByName(Q("SEQUENCIAL_TABELA_PRECO"))->AsInteger(), 88102);
        EXPECT_TRUE(e.MainTable->FieldByName(Q("CODIGO_PRODUTO"))->AsString().isEmpty());
    });
    Edita(false, [&](Editor& e) {
        EXPECT_FALSE(e.cmbTabelaPreco->Enabled());
        // The stored item has no table of its own, so the order's table 88101 is the one shown.
        EXPECT_DOUBLE_EQ(e.vSequencialTabelaPreco, 88101);
    });
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// F3 on the code opens the product search (the agent's lines, priced on the
// table); the choice is written and the product entry runs.
TEST_F(EditorItemComplemento, TheProductSearchOffersTheAgentsPricedProducts) {
    Pedido(88101);
    Abre(88101);
    Edita(true, [&](Editor& e) {
        ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
            // 88102 is missing because its line is not the agent's. The rest follow their
            // descriptions: Caixa, Sem peso, Servico.
            EXPECT_EQ(Linhas(p.Query, "Código").join(u' '), Q("88101 88104 88103"));
            ASSERT_TRUE(p.Query->Locate(Q("Código"), Q("88104")));
            ui.robot.Click(p.B_OK);
        });
        ui.robot.PressKey(e.Codigo_Produto, VK_F3);
        EXPECT_EQ(e.MainTable->FieldByName(Q("CODIGO_PRODUTO"))->AsString(), Q("88104"));
        EXPECT_EQ(e.MainTable->FieldByName(Q("NOME"))->AsString(), Q("Sem peso"));
        // The key is filled by the product entry, so the search did more than write the code into
        // the field.
        EXPECT_DOUBLE_EQ(e.sequencial_produto, 88104);
    });
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Moving on after the value fields: leaving the commission of a new priced
// item saves it and goes on with a fresh one; leaving the unit price of a
// changed item (no discount or commission shown, no export tab) saves and
// closes.
TEST_F(EditorItemComplemento, LeavingTheValueFieldsSavesAndGoesOn) {
    // Commission shown and proposed, which makes it the last value field of the first editor.
    Run(Q("UPDATE kaldo_ven.parametros SET altera_comissao_item_pedido = 1 WHERE codigo_empresa = 881"));
    Run(Q("UPDATE kaldo_rh.funcionario SET permite_visualizar_comissao = 1 WHERE codigo_funcionario = 88101"));
    Run(Q("UPDATE kaldo_ven.linha_representante SET comissao = 2.5 WHERE codigo_representante = 88101"));
    Pedido(88101);
    Abre(88101);
    ui.ExpectModal<Editor>([&](Editor& e) {
        ui.robot.TypeOver(e.Codigo_Produto, Q("88101"));
        ui.robot.Focus(e.DBEdit2);
        ui.robot.TypeOver(e.DBEdit2, Q("5"));
        ui.robot.TypeOver(e.DBEdit3, Q("10"));
        ASSERT_TRUE(e.DBEdit1->Visible());
        ui.robot.Focus(e.DBEdit1);
        // Arriving at the commission must not save yet; just leaving it does.
        EXPECT_EQ(Itens(88101), 0);
        ui.robot.Focus(e.DBEdit2);
        EXPECT_EQ(Itens(88101), 1);
        EXPECT_EQ(e.MainTable->State(), dsInsert);
        // The saved item gave way to a new row, ready for the next code.
        EXPECT_TRUE(e.Codigo_Produto->Text().isEmpty());
        e.MainTable->Cancel();
        ui.robot.Click(e.B_Sair);
    });
    ui.robot.Click(form->B_Adiciona);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // With the commission hidden again, the unit price becomes the last value field, which is what
    // the second editor needs.
    Run(Q("UPDATE kaldo_rh.funcionario SET permite_visualizar_comissao = 0 WHERE codigo_funcionario = 88101"));
    form->Q_Item_Pedido->First();
    ui.ExpectModal<Editor>([&](Editor& e) {
        // The export data hide their tab when the company does not export.
        e.TabSheetExport->SetTabVisible(false);
        ui.robot.TypeOver(e.DBEdit3, Q("11"));
        ui.robot.Focus(e.DBEdit2);
        // A changed item closes the editor on leaving the price, where a new item went on with a
        // fresh row. The stored 11 checked below shows that it was saved and not just left.
        EXPECT_NE(e.ModalResult(), mrNone);
    });
    ui.robot.Click(form->B_Altera);
    EXPECT_DOUBLE_EQ(Numero(Q("SELECT valor_unitario FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 88101")), 11);
    Fecha();
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The searches of the destination, the billing product and the billing unit
// as one table: what each lists, and that the choice is written and checked
// by the field's exit.
TEST_F(EditorItemComplemento, TheSearchesListTheirRowsAndRunTheFieldsExit) {
    Run(Q("UPDATE kaldo_rh.funcionario SET visualiza_criterio_expedicao = 1 WHERE codigo_funcionario = 88101"));
    Run(Q("UPDATE kaldo_ven.parametros SET habilita_criterio_faturamento = 1 WHERE codigo_empresa = 881"));
    Run(Q("UPDATE kaldo_ven.produto SET tipo_classificacao = 'CCO' WHERE sequencial_produto = 88101"));
    Run(Q("INSERT INTO kaldo_pec.destino_abate (id_destino_abate, descricao, sigla, ativo) VALUES (88101, 'China', 'CN', 1), "
          "(88102, 'Chile', 'CL', 0), (88103, 'Europa', 'UE', NULL)"));
    Run(Q("INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX881', 'Caixa 881'), "
          "('PC881', 'Peça 881')"));
    Run(Q("INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (88101, 'CX881', 12), "
          "(88101, 'PC881', 4)"));
    Pedido(88101);
    Item(88101, 88101, 5, 10);
    Abre(88101);
    // `botao` picks the search button of an editor not yet open, `coluna` is the code column of
    // the search, and `campo` is filled by the exit after the choice.
    struct Caso {
        const char* nome;
        std::function<TSpeedButton*(Editor&)> botao;
        const char* coluna;
        const char* linhas;    // the codes listed, in order
        const char* escolha;
        const char* campo;     // written by the exit
        const char* valor;
    };
    // The destinations leave out the inactive 88102 and keep 88103 with its NULL. The billing
    // product may be any product, so 88102 is offered here although the item search hides it.
    const Caso casos[] = {
        {"destino", [](Editor& e) { return e.btnDestinoAbate; }, "Código", "88101 88103", "88103", "DESCRICAO_DESTINO_ABATE",
         "Europa"},
        {"produto de faturamento", [](Editor& e) { return e.b_DescFaturamento; }, "Cod. Produto", "88101 88102 88103 88104",
         "88102", "NOME_PRODUTO_FATURAMENTO", "Fora"},
        {"unidade", [](Editor& e) { return e.btnUnidade; }, "Unidade", "CX881 PC881", "PC881", "DESC_UNIDADE_MEDIDA_FAT",
         "Peça 881"},
    };
    Edita(false, [&](Editor& e) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                // The rows are sorted because their order is not tested here, and filtered because
                // the database may hold other products and units. The pattern keeps codes that
                // start like the test's own.
                QStringList l = Linhas(p.Query, c.coluna);
                l.sort();
                EXPECT_EQ(l.filter(QRegularExpression(Q("^(88|CX|PC)"))).join(u' '), Q(c.linhas));
                ASSERT_TRUE(p.Query->Locate(Q(c.coluna), Q(c.escolha)));
                ui.robot.Click(p.B_OK);
            });
            TSpeedButton* b = c.botao(e);
            // The button can be clicked on its own tab alone, so the tab is chosen by the button's
            // parent.
            ui.robot.SelectTab(b->Parent() == e.TabSheet2 ? e.TabSheet2 : e.TabSheet3);
            ui.robot.Click(b);
            // The description is compared and not the code: the code is written by the search, the
            // description by the field's exit that has to follow.
            EXPECT_EQ(e.MainTable->FieldByName(Q(c.campo))->AsString(), Q(c.valor));
        }
    });
    Fecha();
    Run(Q("UPDATE kaldo_rh.funcionario SET visualiza_criterio_expedicao = NULL WHERE codigo_funcionario = 88101"));
    Run(Q("UPDATE kaldo_ven.parametros SET habilita_criterio_faturamento = NULL WHERE codigo_empresa = 881"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}
