// The order detail screen over the hidden order list, as the invoicing
// screen opens it: state rules by origin and order state, the recomputed
// status and its colours, the remarks, the client order number, the
// activation check, leaving a re-invoicing order, delivery and freight, save.
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "core/U_SegredosInstalacao.h"

#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_SQL.h"
#include "orders/list/U_DigitacaoPedido.h"
#include "forms/base/U_Login_Confirmacao.h"
#include "orders/detail/U_MotivoSintegra.h"
#include "orders/credit/U_Solicita_Alteracao_Limite_Credito.h"
#include "tests/support/FakeCieloCheckout.h"
#include "tests/support/PedidoAberto.h"
#include "platform/sys/Clock.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "orders/price_release/U_LiberacaoPreco.h"
#include "platform/db/db.h"
#include "platform/ui/ui.h"
#include "tests/support/ScreenFixture.h"
#include "platform/sys/Settings.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <cmath>

#include <unistd.h>

using namespace vcl;
using namespace kaldo;

namespace {

// Reads the literal as UTF-8. Expected texts with accents have to pass through here or
// QStringLiteral: QString::fromLatin1 would turn each two-byte letter into two characters, and a
// comparison with a caption such as "Endereço: Rua A 10" would fail. fromLatin1 is kept below for
// plain ASCII field names, origins and codes.
QString Q(const char* t) { return QString::fromUtf8(t); }

// Fixture of the order detail tests. The baseline rows belong to company 77 and use keys from 7700
// to 7799, so that Limpa can find them again. A test adds its own orders and items, opens the
// screens with Abre, acts on form and lista, and closes them with Fecha before it opens another
// order. Direct assertions look at the open screen; Valor looks at what has reached the database.
class DetalhePedido : public kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe> {
protected:
    // Builds the baseline that the tests then vary: one company, two clients, one agent, one price
    // table, one product. It begins with Limpa because the keys are fixed, so rows left by an
    // interrupted run would collide with the inserts. A test may call it again to start over. The
    // entity rows go in before the clients and agent that carry their keys, and the clients before
    // their delivery places.
    void InsertRows() override {
        Limpa();
        // Kept in upper case because the statements of this fixture compare it with
        // upper(username), and because the staff and permission rows are stored with the name in
        // this form.
        usuario = UsuarioAtual().toUpper();
        // Limpa has no statement for the staff table, so the session user's row is replaced here.
        // Tests that need another right, such as the release without the registry or the freight
        // tab, update this row after the baseline is in.
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, "
              "visualiza_pedidos_usuario, visualiza_pedido_equipe) VALUES ('%1', 7701, 1, 0, 1)")
                .arg(usuario));
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (77, 'Empresa Detalhe')"));
        // Default freight modality 1 and NF-e version 4.00 are the starting point of the freight
        // test: the modality marks one of the offered rows as a default, and the version decides
        // whether codes 3 and 4 are offered.
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, versao_xml_nfe) "
              "VALUES (77, 'R', 1, '4.00')"));
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (7701, 77001, 'Cliente'), "
              "(7702, 77002, 'Agente'), (7703, 77003, 'Outro')"));
        // Client 7701 has a complete address and freight modality 0 with the charge on. Client
        // 7703 has neither; it serves as the second client, for a return note of somebody else or,
        // once a test gives it a matching CGC, as the head office of 7701.
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, cidade, "
              "uf, cep, codigo_modalidade_frete, cobrar_frete_venda) VALUES (7701, 7701, 'Cliente Um', 'Rua A', '10', "
              "'Centro', 'Lages', 'SC', '88500-000', 0, 1), (7703, 7703, 'Cliente Dois', NULL, NULL, NULL, NULL, NULL, "
              "NULL, NULL, NULL)"));
        // Place 7702 is inserted before 7701 on purpose of the check made later: the screen has to
        // show the lowest key first, and with rows inserted in ascending order a query without any
        // ordering could pass by luck.
        Run(Q("INSERT INTO kaldo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, "
              "cidade, uf, cep) VALUES (7702, 7701, 'Rua C', '3', 'Bairro C', 'Curitibanos', 'SC', '89520-000'), "
              "(7701, 7701, 'Rua B', '2', 'Bairro B', 'Lages', 'SC', '88501-000')"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia) "
              "VALUES (7701, 7702, 'Agente', 'Agente')"));
        // Two species, of which the agent gets 7701 alone. 7702 exists but belongs to nobody, so a
        // test can tell a species that is not authorised from one that does not exist.
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (7701, 'Boleto'), (7702, 'Cheque')"));
        // The minimum of 100 equals an order of 20 pieces at 5, the value the minimum test starts
        // from before it moves the limit by one cent.
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) "
              "VALUES (7701, 7701, 100)"));
        // With the variation flag at 0 the negotiated-mix group stays hidden and
        // QuantidadePrevista_OK is true, so tests that are not about the mix are not held up by
        // it.
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, descricao, variacao_unidade_vendida) "
              "VALUES (7701, 'Tabela', 0)"));
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, peso_liquido, codigo_unidade_medida) "
              "VALUES (7701, 'Caixa', 3, 'CX')"));
        Run(Q("INSERT INTO kaldo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (77, 'x') "
              "ON CONFLICT DO NOTHING"));
        // Empties the whole table, whatever keys it held, because the freight test compares the
        // complete list of offered modalities. One additional row would change that list.
        Run(Q("DELETE FROM kaldo_fis.modalidade_frete_nfe"));
        Run(Q("INSERT INTO kaldo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES "
              "(0, 'Emitente'), (1, 'Destinatário'), (2, 'Terceiros'), (3, 'Próprio Remetente'), (4, 'Próprio Destinatário'), "
              "(9, 'Sem Frete')"));
        // Category 7701 asks for an occurrence report and 7702 does not. The return-note test
        // needs both, since a note is accepted for the first kind of category and refused for the
        // second.
        Run(Q("INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
              "solicitar_boletim_ocorrencia) VALUES (7701, 'Devolução', 1), (7702, 'Compra', 0)"));
    }
    // The detail was opened over the row of the list, so it is freed first and the list after it.
    // The rows are deleted once no screen is in edit over them, and the base class finishes last,
    // because Limpa still has to run its statements. Both pointers are cleared, so a test that has
    // already called Fecha passes through without a second Free.
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        if (lista) lista->Free();
        lista = nullptr;
        Limpa();
        kaldo::test::ScreenTest<TF_DigitacaoPedidoDetalhe>::TearDown();
    }
    // Deletes in dependency order: notes, items and links before the orders, orders before
    // products, species, agents and clients, the company last. The log rows of the integration are
    // found through its resources, so they go before those. A test that inserts into a further
    // table, or outside these key ranges, needs its own statement here or has to clean up itself,
    // as the tests do for roles and the second staff row.
    void Limpa() {
        for (const char* s : {"DELETE FROM kaldo_nfe.nota_fiscal WHERE sequencial_nota BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_situacao_cliente = 7701",
                              "DELETE FROM kaldo_fin.ocorrencia_cliente WHERE codigo_cliente IN (7701, 7703)",
                              "DELETE FROM kaldo_ven.historico_transacao_cartao WHERE sequencial_pedido BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN (SELECT id_integracao_recurso "
                              "FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 78)",
                              "DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 78",
                              "DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 78",
                              "DELETE FROM kaldo_ven.historico_limite_credito_rpl WHERE codigo_cliente IN (7701, 7703)",
                              "DELETE FROM kaldo_ven.replicacao_credito_cliente WHERE codigo_cliente IN (7701, 7703)",
                              "DELETE FROM kaldo_fin.saldo_devedor_cliente WHERE codigo_cliente IN (7701, 7703)",
                              "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido = 7701",
                              "DELETE FROM kaldo_ven.permissao_analise_credito WHERE codigo_empresa = 77",
                              "DELETE FROM kaldo_fin.limite_solicitacao WHERE codigo_cliente IN (7701, 7703)",
                              "DELETE FROM kaldo_fin.tipo_analise_credito WHERE id_tipo_analise_credito = 7701",
                              "DELETE FROM kaldo_fin.situacao_cliente WHERE sequencial_situacao_cliente = 7701",
                              "DELETE FROM kaldo_ven.parcela_condicao WHERE sequencial_condicao_pagamento BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_ven.tabela_preco_condicao WHERE sequencial_tabela_preco = 7701",
                              "DELETE FROM kaldo_ven.item_preco WHERE sequencial_tabela_preco = 7701",
                              "DELETE FROM kaldo_ven.condicao_pagamento WHERE sequencial_condicao_pagamento BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_fin.especie_cobranca_condicao WHERE id_especie_cobranca BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_ven.condicao_desconto WHERE id_condicao_desconto BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_ven.item_grupo_icms WHERE sequencial_item_grupo_icms BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_pedido BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_ven.boletim_pedido_refaturado WHERE sequencial_pedido BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_pcp.ordem_transferencia WHERE id_ordem_transferencia = 7701",
                              "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 77",
                              "DELETE FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada IN (7701, 7702)",
                              "DELETE FROM kaldo_ven.produto WHERE sequencial_produto = 7701",
                              "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco = 7701",
                              "DELETE FROM kaldo_fin.especie_cobranca_cliente WHERE codigo_cliente IN (7701, 7703)",
                              "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 7701",
                              "DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca BETWEEN 7700 AND 7799",
                              "DELETE FROM kaldo_fin.representante WHERE codigo_representante = 7701",
                              "DELETE FROM kaldo_fin.local_entrega WHERE codigo_cliente = 7701",
                              "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente IN (7701, 7703)",
                              "DELETE FROM kaldo_ven.entidade WHERE id_entidade IN (7701, 7702, 7703)",
                              "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 77",
                              "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 77"})
            Run(QString::fromLatin1(s));
    }
    // Gives the base class no screen. The tests have to write their orders first and then choose
    // order and origin, so the detail is created later, by Abre.
    TF_DigitacaoPedidoDetalhe* CreateScreen() override { return nullptr; }

    // An approved open order of company 77; `extra` sets further columns.
    void Pedido(int seq, const char* extra = "") {
        // The first marker stands in the statement twice, and QString::arg replaces every
        // occurrence, so key and order number are equal. The issue date is midnight of the
        // server's current day, which lets tests place SUFRAMA validity and same-day orders
        // against it. Remark 'velha' and client order number 'S/N' are the old values that later
        // assertions compare with.
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, id_especie_cobranca, sequencial_tabela_preco, data_emissao, situacao, fechado, "
              "pedido_cliente, observacao, codigo_modalidade_frete, valor_frete, cobrar_frete_venda) VALUES (%1, %1, 77, "
              "7701, 7701, 7701, 7701, date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, 'S/N', 'velha', 1, 0, 0)")
                .arg(seq));
        // An empty `extra` skips the update, because "SET" without a column is a syntax error. The
        // text goes in through arg before the key does, so it must not contain a percent sign
        // followed by a digit: the second arg would take that for its own marker.
        if (*extra) Run(Q("UPDATE kaldo_ven.pedido SET %1 WHERE sequencial_pedido = %2").arg(Q(extra)).arg(seq));
    }
    // The quantity is fixed at 20, so an order's value follows from the price alone: 10 gives 200,
    // 5 gives 100, 6 gives 120. `expedido` and `peso` drive the recomputed status and the skip of
    // the minimum check. The product is the single one of the baseline.
    void Item(int item, int pedido, double unitario = 10, int expedido = 0, double peso = 0) {
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "tipo_unidade_medida, quantidade, valor_unitario, expedido, quantidade_peso) VALUES (%1, %2, 7701, 'U', 20, "
              "%3, %4, %5)")
                .arg(item)
                .arg(pedido)
                .arg(unitario)
                .arg(expedido)
                .arg(peso));
    }
    // As the invoicing screen: the list hidden and filtered to the order,
    // the detail in edit over its row.
    void Abre(int pedido, const char* origem = "CA") {
        // Both pointers are overwritten without freeing what they held, so Fecha has to come
        // before a second Abre in the same test. Dialogs that the screen shows while opening must
        // be announced before this call. The origin is given to the list, and the detail reads it
        // from there.
        lista = kaldo::test::AbreListaPedido(77, pedido, QString::fromLatin1(origem));
        // ASSERT leaves this helper and not the test that called it. If the list does not hold
        // exactly the one order, the detail is not created and the test goes on without it, so a
        // failure reported here is the one to look at first.
        ASSERT_EQ(lista->MainTable->RecordCount(), 1) << pedido;
        form = kaldo::test::AbreDetalhePedido(lista);
    }
    // Closes the screens as TearDown does but leaves the rows, so a test can change the data and
    // open the same order again. Edits that were not saved go away with the screen, and the next
    // Abre starts from the stored values.
    void Fecha() {
        if (form) form->Free();
        form = nullptr;
        if (lista) lista->Free();
        lista = nullptr;
    }
    // What another session sees: the committed value.
    static QString Valor(const QString& sql) {
        // A separate connection sees nothing of a transaction that is still open in the program,
        // and this is what lets the tests tell a committed write from a pending one.
        PGconn* c = kaldo::test::Connect();
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        const QString out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                                ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                : QStringLiteral("<none>");
        PQclear(r);
        PQfinish(c);
        return out;
    }

    // Payment terms: client 7701 in situation 7701; conditions "30" (7701,
    // of the situation for company 77), "45" (7702, not of the situation) and
    // "60" (7703, of the situation for every company, no instalments); price
    // table number 7701 of type `tipo`.
    void Termos(const char* tipo = "UN") {
        // Call it once per test, since its keys are fixed, and before Abre, so that the screen
        // opens with the client's situation and the table's type in place.
        Run(Q("UPDATE kaldo_fin.cliente SET sequencial_situacao_cliente = 7701 WHERE codigo_cliente = 7701"));
        Run(Q("INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) "
              "VALUES (7701, '30', '30 dias'), (7702, '45', '45 dias'), (7703, '60', '60 dias')"));
        // The two refused conditions each miss one thing: "45" has an instalment but no row for
        // the situation, "60" has the row but no instalment. A check that looks at one of the two
        // alone would let one of them through.
        Run(Q("INSERT INTO kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, "
              "quantidade_dias, percentual) VALUES (7701, 7701, 30, 100), (7702, 7702, 45, 100)"));
        Run(Q("INSERT INTO kaldo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, "
              "codigo_empresa) VALUES (7701, 7701, 77), (7701, 7703, NULL)"));
        Run(Q("UPDATE kaldo_ven.tabela_preco SET numero_tabela = 7701, tipo_preco = '%1' WHERE sequencial_tabela_preco = 7701")
                .arg(QString::fromLatin1(tipo)));
    }

    // The hidden order list behind the detail, set by Abre and freed by Fecha or TearDown. Tests
    // use it to change the origin and to reach the remarks, which live in a query of the list and
    // not in one of the detail.
    TF_DigitacaoPedido* lista = nullptr;
    // Session user in upper case, filled by InsertRows and used to find or insert that user's
    // staff and permission rows.
    QString usuario;
};

TEST_F(DetalhePedido, CreatesAndFreesTheHiddenReleaseList) {
    // The pointer is cleared first, so that finding it set after Abre proves that opening the
    // detail created the price-release list, and not that an earlier screen left it behind.
    F_LiberacaoPreco = nullptr;
    Pedido(7701);
    Abre(7701);
    ASSERT_NE(F_LiberacaoPreco, nullptr);
    // Ownership is what ties the two lifetimes together: freeing the detail frees the release list
    // too. The checks after Fecha make sure that both global pointers are null again, because a
    // pointer to a freed form would still look usable to code that tests it for null.
    EXPECT_EQ(F_LiberacaoPreco->Owner(), form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Detalhe Pedido"));
    EXPECT_EQ(form->ClientWidth(), 1016);
    EXPECT_EQ(form->ClientHeight(), 712);
    Fecha();
    EXPECT_EQ(F_LiberacaoPreco, nullptr);
    EXPECT_EQ(F_DigitacaoPedidoDetalhe, nullptr);
}

// The origin: "CA" and "BO" edit under the state rules, "CO" and any other
// value make the screen read-only ("CO" also disables the menu items).
TEST_F(DetalhePedido, TheOriginDecidesWhatMayBeChanged) {
    const struct {
        const char* origem;
        bool altera, grava, memo, novo1;
    } casos[] = {
        {"CA", true, true, true, true},
        {"BO", true, true, true, true},
        {"CO", false, false, false, false},
        {"X", false, false, false, true},
    };
    // One order serves the four origins, as nothing is saved between them. With the order's state
    // held constant, a difference between two rows of the table can come from the origin alone.
    Pedido(7701);
    for (const auto& c : casos) {
        Abre(7701, c.origem);
        EXPECT_EQ(form->alterarPedido(), c.altera) << c.origem;
        EXPECT_EQ(form->B_Grava->Enabled(), c.grava) << c.origem;
        EXPECT_EQ(form->DBMemoObservacaoPedido->Enabled(), c.memo) << c.origem;
        EXPECT_EQ(form->Novo1->Enabled(), c.novo1) << c.origem;
        EXPECT_TRUE(form->B_Sair->Enabled()) << c.origem;
        EXPECT_EQ(form->gbAdicionaItensBO->Visible(), QString::fromLatin1(c.origem) == QStringLiteral("BO")) << c.origem;
        Fecha();
    }
    // The dialogs announced to the ui script must all have been used up at this point. Here none
    // was announced, so opening the order from the four origins has to be silent. The transcript
    // is printed when the check fails, which shows what appeared instead.
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// One row per order state: the close button, the unsaved-changes question,
// the order remark, whether the items may change and the category edit.
TEST_F(DetalhePedido, TheOrderStateEnablesTheScreen) {
    // Store orders are orders of a chain: the client has a head office, so
    // showing the order keeps its "Distribuição Rede".
    Run(Q("UPDATE kaldo_fin.cliente SET cgc_matriz = '99' WHERE codigo_cliente = 7701"));
    Pedido(7701);                                            // open
    // Closed and without a note, so it may be reopened. It is the counterpart of 7708 further
    // down, which is closed as well but has a note whose NF-e was denied.
    Pedido(7702, "fechado = 1");                             // closed
    Pedido(7703);                                            // invoiced: an outgoing note
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa) VALUES (7703, 7703, 77)"));
    // The parent 7704 and its store order 7705 belong together: what distinguishes 7704 from 7706
    // is solely that an order names it as its origin. With a store order the cancelled parent may
    // still be changed, without one it may not.
    Pedido(7704, "situacao = 'C', distribuicao_rede = 1");   // cancelled parent with store orders
    Pedido(7705, "situacao = 'A', sequencial_pedido_origem = 7704");
    Pedido(7706, "situacao = 'C', distribuicao_rede = 1");   // cancelled parent without store orders
    Pedido(7707, "situacao = 'C'");                          // cancelled plain
    Pedido(7708, "fechado = 1");                             // closed, NF-e denied
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa) VALUES (7708, 7708, 77)"));
    // The electronic note refers to the outgoing note by its key, and the outgoing note to the
    // order, so both rows are needed for the denied state to reach the order.
    Run(Q("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, situacao) VALUES (7708, 7708, 'D')"));
    Pedido(7709);                                            // transfer order
    Run(Q("INSERT INTO kaldo_pcp.ordem_transferencia (id_ordem_transferencia, transf_sequencial_pedido) VALUES (7701, 7709)"));
    // The invoiced order counts as invoiced through its outgoing note only.
    const struct {
        // The five flags stand for the close button being enabled, the screen's exibeMensagem, the
        // order remark being enabled, the answer of alterarPedido and the category edit being
        // usable. They do not move together: the invoiced order 7703 keeps remark and category
        // open while its items are locked, and the transfer order 7709 answers true in
        // alterarPedido with the remark locked.
        int pedido;
        const char* nome;
        const char* legenda;
        bool fechar, pergunta, memo, altera, categoria;
    } casos[] = {
        {7701, "aberto", "&Fechar", true, true, true, true, true},
        {7702, "fechado", "&Reabrir", true, false, false, false, false},
        {7703, "faturado", "&Fechar", false, false, true, false, true},
        {7704, "cancelado com lojas", "&Fechar", true, false, true, true, true},
        {7706, "cancelado sem lojas", "&Fechar", true, false, true, false, true},
        {7707, "cancelado", "&Fechar", false, false, true, false, true},
        {7708, "NF-e denegada", "&Reabrir", false, true, true, false, false},
        {7705, "derivado", "&Fechar", false, true, true, false, false},
        {7709, "transferência", "&Fechar", false, true, false, true, false},
    };
    for (const auto& c : casos) {
        // The notice for a transfer order appears while the screen opens, so it is announced
        // before Abre. For the other orders opening has to be silent.
        if (c.pedido == 7709)
            ui.ExpectMessage(mtInformation, Q("Pedido Gerado Automaticamente através do processo de Ordem de "
                                              "Transferência. Somente é permitido visualizar os dados"));
        Abre(c.pedido);
        EXPECT_EQ(form->B_FecharPedido->Caption(), QString::fromLatin1(c.legenda)) << c.nome;
        EXPECT_EQ(form->B_FecharPedido->Enabled(), c.fechar) << c.nome;
        EXPECT_EQ(form->exibeMensagem, c.pergunta) << c.nome;
        EXPECT_EQ(form->DBMemoObservacaoPedido->Enabled(), c.memo) << c.nome;
        EXPECT_EQ(form->alterarPedido(), c.altera) << c.nome;
        // A control can be locked by disabling it or by making it read-only. Both count as locked
        // here, so the table does not depend on which of the two the screen uses for a given
        // state.
        EXPECT_EQ(form->DBEdit3->Enabled() && !form->DBEdit3->ReadOnly(), c.categoria) << c.nome;
        // Closed orders keep the item grid enabled although saving is off: the items can still be
        // looked through, and alterarPedido, false for this order, is what stops a change.
        if (c.pedido == 7702) {
            EXPECT_TRUE(form->cxGridItens->Enabled());
            EXPECT_FALSE(form->B_Grava->Enabled());
        }
        // Also closed, yet Save stays on. The denied NF-e makes the difference from 7702, and
        // without this check the table would not show that the two closed states part at this
        // button.
        if (c.pedido == 7708) {
            EXPECT_TRUE(form->B_Grava->Enabled());
        }
        if (c.pedido == 7705) {
            EXPECT_TRUE(form->AdrockDBDateTimeEdit1->Enabled());   // a derived order keeps its date editable
        }
        Fecha();
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// An error inside the state rules is ignored: the enabling reached stays.
TEST_F(DetalhePedido, AnErrorInTheStateRulesKeepsTheEnablingReached) {
    Pedido(7701);
    Abre(7701);
    // Swaps the statement of the client query for one with a single column X. Asking that result
    // for CGC_MATRIZ raises an exception in the middle of HabilitaTelaPorSituacao, at a known
    // step.
    form->Q_Cliente->Close();
    form->Q_Cliente->SQL().SetText(QStringLiteral("SELECT 1 X"));   // no CGC_MATRIZ: the rule fails there
    form->Q_Cliente->Open();
    // Both controls are switched off by hand so that their state afterwards shows how far the
    // method got. The Save button is turned on again by a step before the failure, the price-table
    // edit would be by a step behind it and therefore stays off.
    form->B_Grava->SetEnabled(false);
    form->DBEdit5->SetEnabled(false);
    EXPECT_NO_THROW(form->HabilitaTelaPorSituacao());
    EXPECT_TRUE(form->B_Grava->Enabled());     // every control enabled before the failing step
    EXPECT_FALSE(form->DBEdit5->Enabled());    // the price-table step after it did not run
}

// Each test of alterarPedido alone answers False, in the order given.
TEST_F(DetalhePedido, AlterarPedidoAnswersFalseAtTheFirstFailingTest) {
    // An approved, open order opened from "CA" passes all the tests of alterarPedido. The
    // assertion below makes sure of this starting point, for otherwise a false answer in the loop
    // would prove nothing about the field that was changed.
    Pedido(7701);
    Abre(7701);
    ASSERT_TRUE(form->alterarPedido());
    TDataSet* m = form->MainTable;
    const struct {
        const char* campo;
        Variant valor;
    } casos[] = {
        {"SEQUENCIAL_PEDIDO_ORIGEM", Variant(1)},  {"FECHADO", Variant(1)},
        {"SITUACAO_PED", Variant(QStringLiteral("Faturado"))},
        {"PEDIDO_REFATURADO", Variant(1)},         {"CONDICAO_PEDIDO", Variant(QStringLiteral("FATURADO"))},
        {"CONDICAO_PEDIDO", Variant(QStringLiteral("CANCELADO"))},
        {"NUMERO_LACRE", Variant(QStringLiteral("L1"))},
    };
    // One field at a time is set to a refusing value and then put back, and the answer has to
    // return to true. That shows that the field alone caused the refusal and that the method keeps
    // no state from one call to the next. The changes stay in the edit buffer of the row; nothing
    // is posted.
    for (const auto& c : casos) {
        TField* f = m->FieldByName(QString::fromLatin1(c.campo));
        const Variant antes = f->Value();
        f->SetValue(c.valor);
        EXPECT_FALSE(form->alterarPedido()) << c.campo;
        f->SetValue(antes);
        EXPECT_TRUE(form->alterarPedido()) << c.campo;
    }
    // A re-invoiced order may change from an occurrence report only.
    m->FieldByName(QStringLiteral("PEDIDO_REFATURADO"))->SetValue(Variant(1));
    // The origin is changed on the open list, without opening the screens again, since
    // alterarPedido looks it up when it is called.
    lista->origem = QStringLiteral("BO");
    EXPECT_TRUE(form->alterarPedido());
    lista->origem = QStringLiteral("R");
    // The re-invoicing mark is taken back before the last check. If it stayed at 1, the refusal
    // could come from the mark, and the test would say nothing about origin "R".
    m->FieldByName(QStringLiteral("PEDIDO_REFATURADO"))->SetValue(Variant(0));
    EXPECT_FALSE(form->alterarPedido());
}

// The screen's status against the list's on the same orders; the row takes
// the screen's status while in edit.
TEST_F(DetalhePedido, TheRecomputedStatusFollowsTheScreenRules) {
    Pedido(7701);                                            // approved, open: incomplete
    Item(77011, 7701, 10, 1);
    Pedido(7702, "fechado = 1");                             // approved, closed, all expedited with weight
    // Weight 5 on the dispatched item is what parts the screen from the list: 7702 becomes "Em
    // Expedição" on the screen and "Expedido" in the list. Order 7703 is the same without the
    // weight and is "Expedido" in both.
    Item(77021, 7702, 10, 1, 5);
    Pedido(7703, "fechado = 1");                             // approved, closed, all expedited
    Item(77031, 7703, 10, 1);
    Pedido(7704, "fechado = 1");                             // approved, one item open
    Item(77041, 7704, 10, 0);
    Pedido(7705, "fechado = 1, situacao = 'E'");             // closed, waiting
    Item(77051, 7705, 10, 0);
    Pedido(7706, "situacao = 'C'");
    Pedido(7707, "fechado = 1, situacao = 'F'");
    Item(77071, 7707, 10, 1);
    const struct {
        // Expected status on the screen and in the list. The second is what the row holds after
        // opening, the first what it holds after atualizaSituacao. Keeping both columns means that
        // a change to either rule shows up, even for the six orders on which they agree.
        int pedido;
        const char* tela;
        const char* lista;
    } casos[] = {
        {7701, "Incompleto", "Incompleto"}, {7702, "Em Expedição", "Expedido"}, {7703, "Expedido", "Expedido"},
        {7704, "Aprovado", "Aprovado"},     {7705, "Pendente", "Pendente"},      {7706, "Cancelado", "Cancelado"},
        {7707, "Faturado", "Faturado"},
    };
    for (const auto& c : casos) {
        Abre(c.pedido);
        EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("SITUACAO_PED"))->AsString(), Q(c.lista)) << c.pedido;
        // Recomputes the status with the screen's own query and writes it into the row, which is
        // possible because the row is in edit. The assertions follow the value along its path: the
        // query result, the field of the row, then the colour of the status text.
        form->atualizaSituacao();
        EXPECT_EQ(form->Q_BuscaSituacao->FieldByName(QStringLiteral("SITUACAO_PED"))->AsString(), Q(c.tela)) << c.pedido;
        EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("SITUACAO_PED"))->AsString(), Q(c.tela)) << c.pedido;
        EXPECT_EQ(form->txtSituacaoPedido->Color(), TF_DigitacaoPedidoDetalhe::CorSituacao(Q(c.tela))) << c.pedido;
        Fecha();
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

TEST_F(DetalhePedido, StatusColours) {
    const struct {
        const char* situacao;
        TColor cor;
    } casos[] = {
        {"Pendente", RGBColor(30, 144, 255)}, {"Incompleto", clRed},           {"Em Expedição", RGBColor(60, 179, 113)},
        {"Expedido", RGBColor(0, 128, 0)},    {"Aprovado", clBlue},            {"Cancelado", RGBColor(140, 0, 140)},
        {"Faturado", RGBColor(128, 128, 128)}, {"Reprovado", RGBColor(255, 111, 40)}, {"Outro", clNone},
    };
    for (const auto& c : casos) EXPECT_EQ(TF_DigitacaoPedidoDetalhe::CorSituacao(Q(c.situacao)), c.cor) << c.situacao;
    Pedido(7701);
    Abre(7701);
    // Yellow belongs to no status in the table above, so finding it afterwards proves that the
    // colour was not touched. CorSituacao answers clNone for an unknown status, and
    // atualizaCorSituacaoPedido must treat that as "leave it" and not paint it.
    form->txtSituacaoPedido->SetColor(clYellow);
    form->MainTable->FieldByName(QStringLiteral("SITUACAO_PED"))->SetAsString(QStringLiteral("Outro"));
    form->atualizaCorSituacaoPedido();
    EXPECT_EQ(form->txtSituacaoPedido->Color(), clYellow);   // an unknown status leaves the colour
}

// The negotiated-mix group follows the table; a closed order locks its edit.
TEST_F(DetalhePedido, TheMixPanelFollowsTheTableAndTheClosing) {
    // Turning the variation flag on is what makes the mix group appear. The flag sits on the price
    // table, so both orders of this test are affected and differ in their closing and in the
    // negotiated quantity.
    Run(Q("UPDATE kaldo_ven.tabela_preco SET variacao_unidade_vendida = 1, tipo_qtde_negociada = 'P' "
          "WHERE sequencial_tabela_preco = 7701"));
    Pedido(7701, "quantidade_prevista = 0");
    Pedido(7702, "fechado = 1, quantidade_prevista = 5");
    Abre(7701);
    EXPECT_TRUE(form->gbQtdeNegociadaMixProduto->Visible());
    // A negotiated quantity of 0 on a table that requires one counts as not yet given. Order 7702
    // with quantity 5 has the flag set from the start.
    EXPECT_FALSE(form->QuantidadePrevista_OK);
    EXPECT_FALSE(form->edtQuantidadePrevista->ReadOnly());
    EXPECT_EQ(form->B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
    Fecha();
    Abre(7702);
    EXPECT_TRUE(form->QuantidadePrevista_OK);
    EXPECT_TRUE(form->edtQuantidadePrevista->ReadOnly());
    EXPECT_EQ(form->edtQuantidadePrevista->Color(), clBtnFace);
    EXPECT_FALSE(form->btnCalcular->Enabled());
    EXPECT_EQ(form->B_FecharPedido->Caption(), QStringLiteral("&Reabrir"));
    Fecha();
    // Order 7701 still has quantity 0 here. Without the variation the quantity is not asked for,
    // so the flag has to be true, or an ordinary order would be held up by a field the user cannot
    // see.
    Run(Q("UPDATE kaldo_ven.tabela_preco SET variacao_unidade_vendida = 0 WHERE sequencial_tabela_preco = 7701"));
    Abre(7701);
    EXPECT_FALSE(form->gbQtdeNegociadaMixProduto->Visible());
    EXPECT_TRUE(form->QuantidadePrevista_OK);
}

// Each remark group is the panel's width over (shown extras + 2), the hidden ones included.
TEST_F(DetalhePedido, RemarkWidthsForTheFourFlagPairs) {
    Pedido(7701);
    for (int corpo : {0, 1})
        for (int faturamento : {0, 1}) {
            // The two flags belong to the company, so they are written before Abre and the screen
            // is opened anew for each of the four pairs.
            Run(Q("UPDATE kaldo_ven.parametros SET ped_exibir_obs_corpo = %1, ped_exibir_obs_faturamento = %2 "
                  "WHERE codigo_empresa = 77")
                    .arg(corpo)
                    .arg(faturamento));
            Abre(7701);
            // Whole-number division, as on the screen. With a panel of 1000 the groups would be
            // 500 wide without extras, 333 with one and 250 with both. The two groups that are
            // shown in every case make up the 2 in the divisor.
            const int esperado = form->pnObervacao->Width() / (corpo + faturamento + 2);
            EXPECT_EQ(form->gbObservacaoCorpoNota->Visible(), corpo == 1);
            EXPECT_EQ(form->gbObservacaoFaturamento->Visible(), faturamento == 1);
            for (TGroupBox* g : {form->gbObservacaoPedido, form->gbObservacaoCorpoNota, form->gbObservacaoExpedicao,
                                 form->gbObservacaoFaturamento})
                EXPECT_EQ(g->Width(), esperado) << corpo << faturamento << g->Name().toStdString();
            Fecha();
        }
}

TEST_F(DetalhePedido, TheClientOrderNumberIsRequiredWhenTheClientAsks) {
    Pedido(7701);
    Item(77011, 7701);
    Abre(7701);
    // Sets the client's requirement straight on the screen in place of a client row that asks for
    // it. The order still has the 'S/N' of the baseline, which counts as no number given, so the
    // check refuses it although the field is not empty.
    form->vExigeInfPedidoCompraXML = 1;
    ui.ExpectMessage(mtError, Q("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"));
    EXPECT_THROW(form->ValidaPedidoCliente(), EAbort);
    // Besides raising EAbort, the refusal clears the two flags that allow closing and leaving, so
    // neither goes on afterwards. A later successful check has to set them again, which the lines
    // below confirm with a real number.
    EXPECT_FALSE(form->permiteFechar);
    EXPECT_FALSE(form->sair);
    form->MainTable->FieldByName(QStringLiteral("PEDIDO_CLIENTE"))->SetAsString(QStringLiteral("PC-9"));
    EXPECT_NO_THROW(form->ValidaPedidoCliente());
    EXPECT_TRUE(form->permiteFechar);
    EXPECT_TRUE(form->sair);
    // The same 'S/N' that was refused above passes once the client does not ask for the number.
    // The text is thus judged together with the requirement and is not wrong in itself.
    form->vExigeInfPedidoCompraXML = 0;
    form->MainTable->FieldByName(QStringLiteral("PEDIDO_CLIENTE"))->SetAsString(QStringLiteral("S/N"));
    EXPECT_NO_THROW(form->ValidaPedidoCliente());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Activation: a species the client (or, without client species, the agent)
// does not have is refused and the species edit opened.
TEST_F(DetalhePedido, ActivationRefusesASpeciesNotAuthorised) {
    Pedido(7701);
    // Species 7702 is not the agent's, so this order would be refused under the rule for agents.
    // Once the client has that species of its own, this becomes the order that opens silently,
    // while 7701 becomes the refused one.
    Pedido(7702, "id_especie_cobranca = 7702");
    Abre(7701);   // the agent's species: shown without a word
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    Fecha();
    // The client has species now: the agent's no longer counts.
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (7701, 7702)"));
    ui.ExpectMessage(mtError, Q("Essa Espécie Cobrança não é autorizada para este Cliente!"));
    Abre(7701);
    // The refusal on opening does not close the screen. It unlocks the species edit and its search
    // button, so the user can choose an authorised species at once.
    EXPECT_TRUE(form->DBEdit11->Enabled());
    EXPECT_EQ(form->DBEdit11->Color(), clWindow);
    EXPECT_TRUE(form->B_EspeciePagamento->Enabled());
    Fecha();
    Abre(7702);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Leaving a re-invoicing order with a zero-priced item: Yes removes order,
// items and report link; No keeps the screen open.
TEST_F(DetalhePedido, LeavingAReinvoicingOrderWithAZeroPrice) {
    // Both answers go through the same order: one priced item, one at 0 and the link to the
    // occurrence report. A single item at 0 is enough to bring up the question.
    for (int resposta : {mrNo, mrYes}) {
        Pedido(7701);
        Item(77011, 7701, 10);
        Item(77012, 7701, 0);
        Run(Q("INSERT INTO kaldo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, sequencial_pedido, "
              "id_boletim_ocorrencia_dev) VALUES (7701, 7701, 7701)"));
        Abre(7701, "BO");
        ui.ExpectConfirm(Q("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                           "Deseja continuar?"),
                         resposta);
        bool podeFechar = true;
        // Called directly, with the flag passed by reference as the form itself would do on
        // closing. The handler turns it to false to keep the screen open.
        form->FormCloseQuery(form, podeFechar);
        EXPECT_EQ(podeFechar, resposta == mrYes);
        // Counts the rows over the separate connection, so the deletion must have been committed,
        // not just made. "1/2/1" means one order, two items and one link, all still present after
        // No; "0/0/0" means that Yes left nothing of them.
        const QString resto = Valor(Q("SELECT (SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido = 7701) || '/' || "
                                      "(SELECT count(*) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 7701) || '/' || "
                                      "(SELECT count(*) FROM kaldo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 7701)"));
        EXPECT_EQ(resto, resposta == mrYes ? QStringLiteral("0/0/0") : QStringLiteral("1/2/1"));
        Fecha();
        Limpa();
        // After No the order and its items are still stored, and the next round inserts the same
        // keys. The baseline is therefore rebuilt, which has to come after Fecha, when no screen
        // works on these rows.
        InsertRows();
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// ----------------------------------------------------------------- delivery

TEST_F(DetalhePedido, UntickingTheDeliveryDateClearsIt) {
    Pedido(7701, "data_entrega = date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days'");
    Abre(7701);
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_TRUE(form->AdrockDBDateTimeEdit1->Enabled());
    // Goes through the box itself and so runs its click handling. Unticking must leave a null in
    // the field, which is how an order without a delivery date is stored, and it locks the date
    // editor so that no date can be entered while the box says there is none.
    ASSERT_TRUE(ui.robot.Click(form->CheckBox1).Ok());
    EXPECT_TRUE(form->MainTable->FieldByName(QStringLiteral("DATA_ENTREGA"))->IsNull());
    EXPECT_FALSE(form->AdrockDBDateTimeEdit1->Enabled());
    EXPECT_EQ(form->AdrockDBDateTimeEdit1->Color(), clMenu);
}

// The two exclusive boxes; the first row of the places is the lowest key.
TEST_F(DetalhePedido, TheTwoPlaceBoxesAndThePlaceLabels) {
    Pedido(7701);
    Pedido(7702, "sequencial_local_entrega = 7702");
    Abre(7701);
    // The boxes, labels and lookup of the delivery place are on this page, so it is brought to the
    // front before the robot clicks on them.
    form->PageControl1->SetActivePage(form->Tab_LocalEntrega);
    EXPECT_TRUE(form->check_enderecoprincipal->Checked());
    EXPECT_EQ(form->lb_endereco_cliente->Caption(), Q("Endereço: Rua A 10"));
    EXPECT_EQ(form->lb_bairro_local_entrega->Caption(), QString());
    // Exactly one box is ticked at any point of this sequence, and the unticked one is disabled.
    // Changing the choice therefore means unticking the current box, which ticks the other; both
    // cannot end up empty.
    ASSERT_TRUE(ui.robot.Click(form->check_enderecoprincipal).Ok());   // unticked: "Outro"
    EXPECT_TRUE(form->check_outro->Checked());
    EXPECT_TRUE(form->B_Local_Entrega->Enabled());
    EXPECT_TRUE(form->DBLookupComboBox2->Enabled());
    EXPECT_FALSE(form->check_enderecoprincipal->Enabled());
    EXPECT_EQ(form->Q_LocalEntrega->RecordCount(), 2);
    // The place inserted second in the baseline comes out first, so the order really follows the
    // key.
    EXPECT_EQ(form->Q_LocalEntrega->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->AsInteger(), 7701);
    ASSERT_TRUE(ui.robot.Click(form->check_outro).Ok());   // back to the main address
    EXPECT_TRUE(form->check_enderecoprincipal->Checked());
    EXPECT_FALSE(form->check_outro->Enabled());
    EXPECT_FALSE(form->B_Local_Entrega->Enabled());
    // Returning to the main address has to empty the lookup as well. A place key left there would
    // contradict the box that is now ticked.
    EXPECT_TRUE(VarIsNull(form->DBLookupComboBox2->KeyValue()));
    Fecha();
    Abre(7702);
    EXPECT_TRUE(form->check_outro->Checked());
    EXPECT_EQ(form->lb_bairro_local_entrega->Caption(), QStringLiteral("Bairro: Bairro C"));
    EXPECT_EQ(form->lb_uf_local_entrega->Caption(), QStringLiteral("UF: SC"));
    // Opened on show for place 0: the description is the client's main address.
    EXPECT_EQ(form->Q_LocalEntrega->FieldByName(QStringLiteral("DESCRICAO_LOCAL_ENTREGA"))->AsString(),
              QStringLiteral("Rua A, 10 - Centro - Lages/SC"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// "Cobrar Frete do Cliente" and "Outro" have their text at the left of the box.
TEST_F(DetalhePedido, TheFreightChargeAndOtherPlaceBoxesHaveTheirTextAtTheLeft) {
    Pedido(7701);
    Abre(7701);
    // The VCL alignment names the side of the text, while Qt moves the indicator by the layout
    // direction. Left to right puts the box before its text, so text at the left of the box needs
    // right to left. The main-address box is in the table as the ordinary case.
    const struct {
        TCustomCheckBox* caixa;
        TAlignment alinhamento;
        Qt::LayoutDirection direcao;
    } casos[] = {{form->chkCobrarFrete, taLeftJustify, Qt::RightToLeft},
                 {form->check_outro, taLeftJustify, Qt::RightToLeft},
                 {form->check_enderecoprincipal, taRightJustify, Qt::LeftToRight}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa->Name().toStdString());
        EXPECT_EQ(c.caixa->Alignment(), c.alinhamento);
        EXPECT_EQ(c.caixa->Widget()->layoutDirection(), c.direcao);
    }
    Fecha();
}

TEST_F(DetalhePedido, APlaceSearchWithoutClientIsRefused) {
    Pedido(7701);
    Abre(7701);
    // Clears the client in the edited row after opening. The places belong to a client, so without
    // one the search has nothing to list; the click must end in the warning and an abort before
    // any search dialog appears.
    form->MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Clear();
    form->PageControl1->SetActivePage(form->Tab_LocalEntrega);
    ui.ExpectMessage(mtWarning, Q("É necessário informar o Cliente!"));
    EXPECT_TRUE(ui.robot.Click(form->B_Local_Entrega).Aborted());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The return note must be open, of an occurrence-report category and of the order's client.
TEST_F(DetalhePedido, AReturnNoteIsCheckedOnLeaving) {
    // Note 7701 meets every condition and each of the others breaks one: 7702 and 7703 are not in
    // state 'A', 7704 belongs to the other client, 7705 has the category without an occurrence
    // report. A check that forgets one condition is caught by the matching note.
    Run(Q("INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
          "sequencial_categoria_entrada, codigo_cliente, situacao) VALUES "
          "(7701, 77, 501, '1', 7701, 7701, 'A'), (7702, 77, 502, '1', 7701, 7701, 'F'), "
          "(7703, 77, 503, '1', 7701, 7701, 'C'), (7704, 77, 504, '1', 7701, 7703, 'A'), "
          "(7705, 77, 505, '1', 7702, 7701, 'A')"));
    Pedido(7701);
    Abre(7701);
    const QString recusa = Q("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste "
                             "pedido! Por favor Verifique!");
    for (int nota : {7702, 7703, 7704, 7705}) {
        // The field takes the key of the note, not its printed number. The printed number, 501 for
        // key 7701, appears in the description that the exit fills in.
        form->MainTable->FieldByName(QStringLiteral("NOTA_DEVOLUCAO"))->SetAsInteger(nota);
        ui.ExpectMessage(mtError, recusa);
        EXPECT_THROW(form->DBNotaDevolucaoExit(form->DBNotaDevolucao), EAbort) << nota;
        EXPECT_FALSE(form->NotaDevolucao_Ok) << nota;
    }
    // The good note is tried last, after four refusals, so the flag must go from false back to
    // true. It also shows that a refused note does not block the field for a later correct one.
    form->MainTable->FieldByName(QStringLiteral("NOTA_DEVOLUCAO"))->SetAsInteger(7701);
    EXPECT_NO_THROW(form->DBNotaDevolucaoExit(form->DBNotaDevolucao));
    EXPECT_TRUE(form->NotaDevolucao_Ok);
    EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("DESC_ENTRADA_DEV"))->AsString(), Q("Nota: 501 Série: 1"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The modality rule and the modalities offered by NF-e version and defaults.
TEST_F(DetalhePedido, FreightModalities) {
    Pedido(7701, "cobrar_frete_venda = 1, valor_frete = 50, codigo_modalidade_frete = 3");
    Abre(7701);
    EXPECT_TRUE(form->chkCobrarFrete->Enabled());   // 3 keeps "Cobrar"
    EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("VALOR_FRETE"))->AsFloat(), 50);
    EXPECT_FALSE(form->edtValorFrete->ReadOnly());
    // Writes the new code into the row and calls the close-up handler, as a choice in the lookup
    // would. Going from 3 to 1 has to take the charge away completely: flag 0, value from 50 to 0,
    // value edit read-only. A value left behind would be freight that the modality does not allow
    // to be charged.
    form->MainTable->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->SetAsInteger(1);
    form->dblkModalidadeFreteCloseUp(form->dblkModalidadeFrete);
    EXPECT_FALSE(form->chkCobrarFrete->Enabled());
    EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("COBRAR_FRETE_VENDA"))->AsInteger(), 0);
    EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("VALOR_FRETE"))->AsFloat(), 0);
    EXPECT_TRUE(form->edtValorFrete->ReadOnly());
    // The client's modality (0, charged) and the company's default (1) both lead; lower code first.
    QStringList linhas;
    // Puts each row together as code, default mark and charge flag. "0:1:1" is the client's
    // modality with its charge, "1:1:0" the company's default without one, and the remaining codes
    // follow in ascending order with both marks at 0.
    for (form->Q_ModalidadePadrao->First(); !form->Q_ModalidadePadrao->Eof(); form->Q_ModalidadePadrao->Next())
        linhas << form->Q_ModalidadePadrao->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->AsString() + u':' +
                      form->Q_ModalidadePadrao->FieldByName(QStringLiteral("PADRAO"))->AsString() + u':' +
                      form->Q_ModalidadePadrao->FieldByName(QStringLiteral("COBRAR_FRETE_VENDA"))->AsString();
    EXPECT_EQ(linhas, (QStringList{"0:1:1", "1:1:0", "2:0:0", "3:0:0", "4:0:0", "9:0:0"}));
    Fecha();
    // With version 3.10 the codes 3 and 4 are no longer offered, even though the order itself is
    // stored with modality 3. The list depends on the company's version, not on what the order
    // holds.
    Run(Q("UPDATE kaldo_ven.parametros SET versao_xml_nfe = '3.10' WHERE codigo_empresa = 77"));
    Abre(7701);
    QStringList codigos;
    for (form->Q_ModalidadePadrao->First(); !form->Q_ModalidadePadrao->Eof(); form->Q_ModalidadePadrao->Next())
        codigos << form->Q_ModalidadePadrao->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))->AsString();
    EXPECT_EQ(codigos, (QStringList{"0", "1", "2", "9"}));
}

// A derived order without authorised NF-e writes its client order number at
// once, as text ("S/N" included).
TEST_F(DetalhePedido, TheClientOrderNumberOfADerivedOrderIsWrittenAsText) {
    Pedido(7701);
    Pedido(7702, "sequencial_pedido_origem = 7701, pedido_cliente = 'X1'");
    Abre(7702);
    EXPECT_TRUE(form->PermiteEditarPedidoCliente());
    // 'S/N' replaces a real number here, and the exit has to store it as it stands. The value is
    // read over the other connection without Save having been clicked, which proves that the exit
    // writes by itself.
    form->MainTable->FieldByName(QStringLiteral("PEDIDO_CLIENTE"))->SetAsString(QStringLiteral("S/N"));
    form->DBEdit12Exit(form->DBEdit12);
    EXPECT_EQ(Valor(Q("SELECT pedido_cliente FROM kaldo_ven.pedido WHERE sequencial_pedido = 7702")), QStringLiteral("S/N"));
    Fecha();
    // An authorised NF-e of the order's own note stops it.
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa) VALUES (7702, 7702, 77)"));
    // State 'A' and document type 1 on the electronic note of the order's own outgoing note make
    // the number fixed: from here on a change on the order would no longer match what was
    // authorised.
    Run(Q("INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, tipo_documento, situacao) VALUES (7702, 7702, 1, 'A')"));
    Abre(7702);
    EXPECT_FALSE(form->PermiteEditarPedidoCliente());
    Fecha();
    // Order 7701 names no origin, so it gets false for a different reason than 7702 just did. Its
    // number is written with the ordinary save and not on leaving the field.
    Abre(7701);
    EXPECT_FALSE(form->PermiteEditarPedidoCliente());   // an ordinary order
}

// --------------------------------------------------------------------- save

TEST_F(DetalhePedido, SavingWritesTheRowAndTheRemarksInOneTransaction) {
    Pedido(7701);
    Abre(7701);
    // The remark sits in a query of the list and the delivery date in the main table, so two
    // datasets take part in one save. Both are changed here, and both new values are read back in
    // one text.
    lista->Q_Observacoes->FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(QStringLiteral("nova"));
    // The integer part of a date-time is its day, so floor removes the time before 3 days are
    // added. The server's clock is used because the check compares with LOCALTIMESTAMP in the
    // database; the local clock could be on another day.
    form->MainTable->FieldByName(QStringLiteral("DATA_ENTREGA"))->SetAsDateTime(std::floor(DataHoraServidor()) + 3);
    // Saving asks whether to close the order. No keeps it open, which the second half of the test
    // needs, as it edits the same order once more.
    ui.ExpectConfirm(Q("Fechar o pedido?"), mrNo);
    ASSERT_TRUE(ui.robot.Click(form->B_Grava).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Valor(Q("SELECT observacao || '/' || (data_entrega = date_trunc('day', LOCALTIMESTAMP(0)) + interval '3 days') "
                      "FROM kaldo_ven.pedido WHERE sequencial_pedido = 7701")),
              QStringLiteral("nova/true"));
    Fecha();
    // A failing remark write rolls the row back too and keeps it in edit.
    Run(Q("CREATE FUNCTION public.t77_falha() RETURNS trigger LANGUAGE plpgsql AS "
          "$$BEGIN RAISE EXCEPTION 'falha'; END$$"));
    // Fires for the remark 'falha' alone, so the change of the delivery date gets through and the
    // failure comes with the remark. That is the case of interest: something has been written
    // already when the error arrives.
    Run(Q("CREATE TRIGGER t77_falha BEFORE UPDATE ON kaldo_ven.pedido FOR EACH ROW "
          "WHEN (NEW.observacao = 'falha') EXECUTE FUNCTION public.t77_falha()"));
    Abre(7701);
    lista->Q_Observacoes->FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(QStringLiteral("falha"));
    form->MainTable->FieldByName(QStringLiteral("DATA_ENTREGA"))->SetAsDateTime(std::floor(DataHoraServidor()) + 9);
    ui.ExpectConfirm(Q("Fechar o pedido?"), mrNo);
    EXPECT_ANY_THROW(form->B_GravaClick(form->B_Grava));
    // Trigger and function are not covered by Limpa and are removed as soon as the failure has
    // been provoked. The trigger goes first, since PostgreSQL refuses to drop a function that a
    // trigger still uses.
    Run(Q("DROP TRIGGER t77_falha ON kaldo_ven.pedido"));
    Run(Q("DROP FUNCTION public.t77_falha()"));
    // The date is still 3 days ahead and not 9, so the part written before the failure was undone
    // together with the rest.
    EXPECT_EQ(Valor(Q("SELECT observacao || '/' || (data_entrega = date_trunc('day', LOCALTIMESTAMP(0)) + interval '3 days') "
                      "FROM kaldo_ven.pedido WHERE sequencial_pedido = 7701")),
              QStringLiteral("nova/true"));
    // The row stays in edit with the user's values, so the save can be repeated once the cause is
    // gone. Leaving edit here would lose them.
    EXPECT_EQ(form->MainTable->State(), dsEdit);
}

// ------------------------------------------------------------ payment terms

// The condition exit: "0" passes silently, an unknown code, one not of the
// client's situation and one without instalments are not authorised, the
// price table must carry the condition by its type.
TEST_F(DetalhePedido, TheConditionExitAsOneTable) {
    // A null text marks the rows that must pass; mtCustom is then a filler and not an expected
    // type. For "30" the table type decides what is needed: "UN" nothing more, "CA" a row in
    // tabela_preco_condicao, "CO" a price of an item for that condition.
    const struct {
        const char* codigo;
        const char* tipo;
        const char* linha;   // a row giving the condition to the table
        TMsgDlgType aviso;
        const char* texto;
    } casos[] = {
        {"0", "UN", "", mtCustom, nullptr},
        {"5", "UN", "", mtError, "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"45", "UN", "", mtError, "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"60", "UN", "", mtError, "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"30", "CA", "", mtWarning, "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"},
        {"30", "CA", "INSERT INTO kaldo_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento) "
                     "VALUES (7701, 7701)", mtCustom, nullptr},
        {"30", "CO", "", mtWarning, "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"},
        {"30", "CO", "INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, "
                     "sequencial_condicao_pagamento) VALUES (7701, 7701, 5, 7701)", mtCustom, nullptr},
        {"30", "UN", "", mtCustom, nullptr},
    };
    Pedido(7701);
    Termos();
    for (const auto& c : casos) {
        const std::string nome = std::string(c.codigo) + " " + c.tipo + (*c.linha ? " listed" : "");
        Run(Q("UPDATE kaldo_ven.tabela_preco SET tipo_preco = '%1' WHERE sequencial_tabela_preco = 7701").arg(Q(c.tipo)));
        // Both places that can give the condition to the table are emptied in each round.
        // Otherwise the row from the listed "CA" case would still be there in the rounds that
        // follow, and their result would depend on the order of the cases.
        Run(Q("DELETE FROM kaldo_ven.tabela_preco_condicao WHERE sequencial_tabela_preco = 7701"));
        Run(Q("DELETE FROM kaldo_ven.item_preco WHERE sequencial_tabela_preco = 7701"));
        if (*c.linha) Run(Q(c.linha));
        Abre(7701);
        form->MainTable->FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->SetAsString(Q(c.codigo));
        if (c.texto) {
            ui.ExpectMessage(c.aviso, Q(c.texto));
            EXPECT_THROW(form->DBEdit6Exit(form->DBEdit6), EAbort) << nome;
            EXPECT_FALSE(form->CondicaoPagamento_OK) << nome;
        } else {
            EXPECT_NO_THROW(form->DBEdit6Exit(form->DBEdit6)) << nome;
            // Code "0" means no condition. It raises nothing, but it does not count as a valid one
            // either: the flag stays false and the key of the condition stays empty. An accepted
            // "30" sets the flag, the key 7701 and the description.
            const bool zero = QString::fromLatin1(c.codigo) == QStringLiteral("0");
            EXPECT_EQ(form->CondicaoPagamento_OK, !zero) << nome;
            EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->AsString(),
                      zero ? QString() : QStringLiteral("7701"))
                << nome;
            if (!zero) {
                EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"))->AsString(),
                          QStringLiteral("30 dias"));
            }
        }
        EXPECT_TRUE(ui.Done()) << nome << ui.TranscriptLines().join(u'\n').toStdString();
        Fecha();
    }
    // An unchanged order runs nothing, though its stored condition is not of the situation.
    Pedido(7702, "sequencial_condicao_pagamento = 7702");
    Abre(7702);
    EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->AsString(), QStringLiteral("45"));
    EXPECT_NO_THROW(form->DBEdit6Exit(form->DBEdit6));
    EXPECT_FALSE(form->CondicaoPagamento_OK);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The condition search lists the conditions the client, the company and the
// table allow; it and the condition edit freeze once the order has items.
TEST_F(DetalhePedido, TheConditionSearchAndTheFreezeByItems) {
    Pedido(7701);
    Termos();
    Abre(7701);
    // The function runs while the search dialog is open, so its checks see the rows on offer.
    // Clicking OK takes the row the dialog stands on, and the handler then fills the condition as
    // if its code had been typed and accepted.
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(p.Query->RecordCount(), 1);   // "30": "45" is not of the situation, "60" has no instalments
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    form->B_CondicaoPagamentoClick(form->B_CondicaoPagamento);
    EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->AsString(), QStringLiteral("30"));
    EXPECT_TRUE(form->CondicaoPagamento_OK);
    form->HabilitaCondicaoPagamento();
    EXPECT_TRUE(form->DBEdit6->Enabled());
    EXPECT_EQ(form->DBEdit6->Color(), clWindow);
    // Adds the item behind the open screen. The second call locks the controls without a new Abre,
    // so the method looks for items in the database each time and does not rely on what was loaded
    // at the start.
    Item(77011, 7701);
    form->HabilitaCondicaoPagamento();
    EXPECT_FALSE(form->DBEdit6->Enabled());
    EXPECT_FALSE(form->B_CondicaoPagamento->Enabled());
    EXPECT_EQ(form->DBEdit6->Color(), clMenu);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The species: searched among the representative's or the client's, checked
// against the condition, the client or the representative on exit; a card
// species shows the payment panel; with the automatic choice the search is off.
TEST_F(DetalhePedido, TheSpeciesSearchAndExit) {
    // Species 7701 gets a minimum instalment value, which the screen shows as "1.234,50". The card
    // species 7703 gets none and shows "Não há". Both belong to the agent, which makes two rows in
    // the search.
    Run(Q("UPDATE kaldo_fin.especie_cobranca SET tipo = 'CO', valida_minimo_parcelas = 1, valor_minimo_parcela = 1234.5 "
          "WHERE id_especie_cobranca = 7701"));
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (7703, 'Cartão', 'CT')"));
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (7701, 7703)"));
    Pedido(7701, "sequencial_condicao_pagamento = 7701");
    Termos();
    Abre(7701);
    TQuery* m = form->MainTable;
    // Value 0 means that the client has no species of its own, and then the agent's are searched.
    // The later part of the test sets it to 1 by hand to change to the client's list.
    ASSERT_EQ(form->especie_pagamento_cliente, 0);
    ui.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        EXPECT_EQ(p.Query->RecordCount(), 2);
        ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 7701));
        EXPECT_EQ(p.Query->FieldByName(QStringLiteral("Tipo"))->AsString(), Q("Cobrança"));
        ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 7703));
        EXPECT_EQ(p.Query->FieldByName(QStringLiteral("Tipo"))->AsString(), Q("Cartão de Crédito"));
        EXPECT_TRUE(ui.robot.Click(p.B_OK).Ok());
    });
    form->B_EspeciePagamentoClick(form->B_EspeciePagamento);
    EXPECT_EQ(m->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->AsInteger(), 7703);
    EXPECT_TRUE(form->EspeciePagamento_OK);
    EXPECT_TRUE(form->pnlSituacaoPagamento->Visible());
    EXPECT_EQ(m->FieldByName(QStringLiteral("DESCRICAO_CARTAO_SITUACAO"))->AsString(), Q("Aguardando geração do link."));
    EXPECT_EQ(m->FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA"))->AsString(), Q("Não há"));

    // Back from the card to an ordinary species. Description and minimum have to be replaced and
    // the payment panel hidden again, so the exit must undo what the card species had shown.
    m->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetAsInteger(7701);
    form->DBEdit11Exit(form->DBEdit11);
    EXPECT_EQ(m->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))->AsString(), QStringLiteral("Boleto"));
    EXPECT_EQ(m->FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA"))->AsString(), QStringLiteral("1.234,50"));
    EXPECT_FALSE(form->pnlSituacaoPagamento->Visible());

    // 7702 has no row tying it to a condition, so that step lets it pass and the representative
    // check refuses it. After the row for condition 7702 has been added, the order's condition
    // 7701 does not match and the message changes: the condition is checked before the owner.
    m->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetAsInteger(7702);
    ui.ExpectMessage(mtWarning, Q("Essa Espécie Cobrança não é deste Representante!"));
    EXPECT_THROW(form->DBEdit11Exit(form->DBEdit11), EAbort);
    // Not permitted for the condition.
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca_condicao (id_especie_cobranca, sequencial_condicao_pagamento) VALUES (7702, 7702)"));
    ui.ExpectMessage(mtWarning, Q("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"));
    EXPECT_THROW(form->DBEdit11Exit(form->DBEdit11), EAbort);
    // The old description is removed with the refusal, so that the screen does not show "Boleto"
    // beside a code that was not accepted.
    EXPECT_TRUE(m->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))->IsNull());
    // The client's species.
    form->especie_pagamento_cliente = 1;
    ui.ExpectMessage(mtWarning, Q("As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!"));
    EXPECT_THROW(form->B_EspeciePagamentoClick(form->B_EspeciePagamento), EAbort);
    // Gives the client the card species alone. 7701, accepted earlier as the agent's, is now
    // refused and 7703 passes, so the agent's species do not count beside the client's.
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (7701, 7703)"));
    m->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetAsInteger(7701);
    ui.ExpectMessage(mtWarning, Q("Essa Espécie Cobrança não é autorizada para este Cliente!"));
    EXPECT_THROW(form->DBEdit11Exit(form->DBEdit11), EAbort);
    m->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetAsInteger(7703);
    EXPECT_NO_THROW(form->DBEdit11Exit(form->DBEdit11));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    Fecha();
    // Chosen automatically: the search shows nothing.
    Run(Q("UPDATE kaldo_ven.parametros SET busca_especie_cobranca_venda = 1 WHERE codigo_empresa = 77"));
    Abre(7701);
    // No modal dialog is announced, so a search that opened would fail the test. The species is
    // 7701, as stored: the changes of the first part were not saved and went away with Fecha.
    EXPECT_NO_THROW(form->B_EspeciePagamentoClick(form->B_EspeciePagamento));
    EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->AsInteger(), 7701);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The default species: the client's flagged one, else that of the client's
// last invoiced order of the category, else the company's.
TEST_F(DetalhePedido, TheDefaultSpecies) {
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (7703, 'Pix'), (7704, 'Padrão')"));
    Run(Q("UPDATE kaldo_ven.parametros SET id_especie_cobranca_padrao = 7704 WHERE codigo_empresa = 77"));
    Pedido(7701);
    Abre(7701);
    // With neither a flagged species nor an invoiced order, the company's parameter decides. The
    // rows added below then take over one source after the other, which tests the order of the
    // sources without opening the screen again.
    EXPECT_EQ(form->buscaEspecieCobrancaPadrao(77, 7701, 7701, 7701), 7704);   // nothing: the company's
    // Three orders for one answer: 7702 invoiced two days ago, 7703 invoiced one day ago, 7704
    // newer than both but just approved. The result 7703 needs both the state and the date to be
    // looked at.
    Pedido(7702, "situacao = 'F', sequencial_categoria_pedido = 7701, id_especie_cobranca = 7702, "
                 "data_criacao = LOCALTIMESTAMP(0) - interval '2 days'");
    Pedido(7703, "situacao = 'F', sequencial_categoria_pedido = 7701, id_especie_cobranca = 7703, "
                 "data_criacao = LOCALTIMESTAMP(0) - interval '1 day'");
    Pedido(7704, "situacao = 'A', sequencial_categoria_pedido = 7701, id_especie_cobranca = 7701, data_criacao = LOCALTIMESTAMP(0)");
    EXPECT_EQ(form->buscaEspecieCobrancaPadrao(77, 7701, 7701, 7701), 7703);   // the last invoiced
    // The third argument is the category. No invoiced order has category 7799, so the answer falls
    // through to the company's species again.
    EXPECT_EQ(form->buscaEspecieCobrancaPadrao(77, 7701, 7799, 7701), 7704);   // another category
    // The first row belongs to the client but has no default mark and must be passed over. With
    // the mark on 7702 the client's choice wins over the history, which would still give 7703.
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) VALUES "
          "(7701, 7701, NULL), (7701, 7702, 1)"));
    EXPECT_EQ(form->buscaEspecieCobrancaPadrao(77, 7701, 7701, 7701), 7702);   // the flagged one
}

// The representative's minimum for the species: equal passes, a cent below
// is refused on saving; leaving asks, OK stays and Cancel deletes the items;
// an expedited item with no quantity skips the check.
TEST_F(DetalhePedido, TheSpeciesMinimumValue) {
    const QString texto = Q("O Valor do pedido está abaixo do valor mínimo ( 100,01 ) para a Espécie Pagamento ( 7701 )!");
    Pedido(7701);
    Item(77011, 7701, 5);   // 20 x 5 = 100
    Abre(7701);
    // Set by hand to stand for a save in progress. The check acts on this flag; without it, as
    // shown further down, an order below the minimum causes no message.
    form->GravandoPedido = true;
    EXPECT_NO_THROW(form->ValidaPedidoMinimoEspecie());
    EXPECT_TRUE(form->permiteFechar);
    EXPECT_FALSE(form->exibeMensagem);
    // Moves the limit one cent above the order's 100. Together with the equal case just before,
    // this fixes the comparison: refused when below, accepted when equal.
    Run(Q("UPDATE kaldo_fin.especie_cobranca_repres SET pedido_minimo = 100.01 WHERE codigo_representante = 7701"));
    form->GravandoPedido = false;
    EXPECT_NO_THROW(form->ValidaPedidoMinimoEspecie());   // not saving nor closing: no word
    form->GravandoPedido = true;
    ui.ExpectMessage(mtError, texto);
    EXPECT_THROW(form->ValidaPedidoMinimoEspecie(), EAbort);
    // The refusal has to leave the screen usable: the save in progress is ended, closing is not
    // permitted, and the question about unsaved changes is on again.
    EXPECT_FALSE(form->GravandoPedido);
    EXPECT_FALSE(form->permiteFechar);
    EXPECT_TRUE(form->exibeMensagem);
    // Leaving: OK stays on the order.
    form->sair = form->GravandoPedido = true;
    ui.ExpectMessage(mtError, texto + u'\r' + Q("Deseja continuar digitando o pedido?")).Answer(mrOk);
    EXPECT_THROW(form->ValidaPedidoMinimoEspecie(), EAbort);
    EXPECT_FALSE(form->sair);
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 7701")), QStringLiteral("1"));
    // Leaving: Cancel deletes the items and lets the screen close.
    form->sair = form->GravandoPedido = true;
    ui.ExpectMessage(mtError, texto + u'\r' + Q("Deseja continuar digitando o pedido?")).Answer(mrCancel);
    EXPECT_NO_THROW(form->ValidaPedidoMinimoEspecie());
    EXPECT_TRUE(form->permiteFechar);
    EXPECT_FALSE(form->exibeMensagem);
    // Read from the other connection, so the deletion of the items was committed. The order itself
    // is not part of this count.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 7701")), QStringLiteral("0"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    Fecha();
    // An expedited item with nothing shipped yet skips the check.
    Item(77011, 7701, 5);
    // A dispatched item with price 0 and no weight is added, which leaves the total at 100, below
    // the limit of 100.01. That the check passes is therefore due to the item and not to the
    // value; qtd_item_expedido tells that the item was noticed.
    Item(77012, 7701, 0, 1);
    Abre(7701);
    form->GravandoPedido = true;
    EXPECT_NO_THROW(form->ValidaPedidoMinimoEspecie());
    EXPECT_EQ(form->qtd_item_expedido, 1);
    // A client with species of its own has no minimum.
    Run(Q("UPDATE kaldo_ven.item_pedido SET expedido = 0 WHERE sequencial_pedido = 7701"));
    form->especie_pagamento_cliente = 1;
    EXPECT_NO_THROW(form->ValidaPedidoMinimoEspecie());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The discount tab by the representative's rights, the discount conditions,
// SUFRAMA and the special-discount right; an invoiced order keeps its values.
TEST_F(DetalhePedido, TheDiscounts) {
    // The state may already exist in the database, so the region is set by insert or update. The
    // rates below are looked up for this region.
    Run(Q("INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('SC', 4) "
          "ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 4"));
    // Two rates for region 4 and a higher one for region 5. The expected 12 is the greatest of the
    // client's own region: 7 would mean that the first row was taken, 20 that the region was
    // ignored.
    Run(Q("INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_categoria_pedido, codigo_regiao_uf, "
          "desconto_suframa) VALUES (7701, 7701, 4, 7), (7702, 7701, 4, 12), (7703, 7701, 5, 20)"));
    // The stored value 9 is the same for the three discounts, so each later number tells what
    // happened: 9 was kept, 0 was cleared, another number was imposed. No opening is saved, so the
    // next one starts at 9 again.
    Pedido(7701, "sequencial_categoria_pedido = 7701, desconto_promocional = 9, desconto_duplicata = 9, desconto_especial = 9");
    // Reads through the fixture's current form at each call, so the same lambda stays valid after
    // Fecha and a new Abre.
    auto F = [&](const char* c) { return form->MainTable->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    Abre(7701);   // no right, no condition
    EXPECT_FALSE(form->TabSheet1->TabVisible());
    EXPECT_EQ(F("DESCONTO_PROMOCIONAL"), 9);
    Fecha();

    // Three outcomes in one opening: the promotional discount is allowed and kept, the financial
    // one is not granted to the agent and is cleared, and the special one is cleared although the
    // agent has the right, because the client has to allow it too.
    Run(Q("UPDATE kaldo_fin.representante SET desconto_promocional = 1, desconto_concedido = 0, desconto_especial = 1 "
          "WHERE codigo_representante = 7701"));
    Abre(7701);
    EXPECT_TRUE(form->TabSheet1->TabVisible());
    EXPECT_TRUE(form->DBEdit2->Visible());
    EXPECT_TRUE(form->DBEdit2->Enabled());
    EXPECT_EQ(F("DESCONTO_PROMOCIONAL"), 9);   // the agent may give it: kept
    EXPECT_FALSE(form->DBEdit8->Visible());
    EXPECT_EQ(F("DESCONTO_DUPLICATA"), 0);
    EXPECT_FALSE(form->DBEdit7->Visible());   // the client does not allow the special discount
    EXPECT_EQ(F("DESCONTO_ESPECIAL"), 0);
    Fecha();

    // A condition of the agent imposes promotional and financial values and ceilings.
    Run(Q("UPDATE kaldo_fin.cliente SET permitir_desconto_especial = 1 WHERE codigo_cliente = 7701"));
    // Only the first row belongs to the order's agent; the second, for agent 7799, must not be
    // picked. The imposed 3 and 2 replace the stored 9 and lock their edits. The special discount
    // gets a ceiling of 6 and no value, so its stored 9 stays.
    Run(Q("INSERT INTO kaldo_ven.condicao_desconto (id_condicao_desconto, codigo_representante, desconto_promocional, "
          "desconto_promocional_ate, desconto_financeiro, desconto_financeiro_ate, desconto_especial_ate) VALUES "
          "(7701, 7701, 3, 5, 2, 4, 6), (7702, 7799, 1, 1, 1, 1, 1)"));
    Abre(7701);
    EXPECT_EQ(F("DESCONTO_PROMOCIONAL"), 3);
    EXPECT_FALSE(form->DBEdit2->Enabled());
    EXPECT_EQ(F("DESCONTO_DUPLICATA"), 2);
    EXPECT_TRUE(form->DBEdit8->Visible());
    EXPECT_FALSE(form->DBEdit8->Enabled());
    EXPECT_TRUE(form->DBEdit7->Visible());
    EXPECT_EQ(F("DESCONTO_ESPECIAL"), 9);
    EXPECT_EQ(form->promocional_ate, 5);
    EXPECT_EQ(form->financeiro_ate, 4);
    EXPECT_EQ(form->especial_ate, 6);
    Fecha();

    // SUFRAMA valid on the issue date: the region's greatest rate, the edit locked.
    Run(Q("DELETE FROM kaldo_ven.condicao_desconto WHERE id_condicao_desconto BETWEEN 7700 AND 7799"));
    Run(Q("UPDATE kaldo_fin.representante SET desconto_promocional = 0, desconto_especial = 0 WHERE codigo_representante = 7701"));
    // Valid until today with an order issued today: the last day of validity still counts. The
    // second opening, with yesterday as the last day, gives no benefit and hides the tab.
    Run(Q("UPDATE kaldo_fin.cliente SET suframa = '123', data_validade_suframa = date_trunc('day', LOCALTIMESTAMP(0)) "
          "WHERE codigo_cliente = 7701"));
    Abre(7701);
    EXPECT_TRUE(form->TabSheet1->TabVisible());
    EXPECT_EQ(F("DESCONTO_PROMOCIONAL"), 12);
    EXPECT_FALSE(form->DBEdit2->Enabled());
    EXPECT_TRUE(form->Label34->Visible());
    Fecha();
    // Issued a day after the validity: no benefit, and nothing else either.
    Run(Q("UPDATE kaldo_fin.cliente SET data_validade_suframa = date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day' "
          "WHERE codigo_cliente = 7701"));
    Abre(7701);
    EXPECT_FALSE(form->TabSheet1->TabVisible());
    Fecha();

    // An invoiced order: fields shown and hidden, nothing written.
    Run(Q("UPDATE kaldo_fin.cliente SET data_validade_suframa = date_trunc('day', LOCALTIMESTAMP(0)) WHERE codigo_cliente = 7701"));
    Run(Q("UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 7701"));
    Abre(7701);
    EXPECT_TRUE(form->TabSheet1->TabVisible());
    EXPECT_EQ(F("DESCONTO_PROMOCIONAL"), 9);
    EXPECT_EQ(F("DESCONTO_DUPLICATA"), 9);
    EXPECT_EQ(F("DESCONTO_ESPECIAL"), 9);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The discount conditions query binds the order and matches its own and its
// head office's chain conditions, own ones first.
TEST_F(DetalhePedido, TheDiscountConditionsQuery) {
    // Matching the head office works by number: the cgc_matriz of client 7701 is the cgc of client
    // 7703. That makes 7703 the head office whose conditions may reach this order.
    Run(Q("UPDATE kaldo_fin.cliente SET cgc = '11', cgc_matriz = '22' WHERE codigo_cliente = 7701"));
    Run(Q("UPDATE kaldo_fin.cliente SET cgc = '22' WHERE codigo_cliente = 7703"));
    // Condition 7701 belongs to the head office and includes the chain, 7702 is the client's own,
    // 7703 belongs to the head office without the chain and must be missing, 7704 names no client.
    // The value is 4 for 7701, out of 0 and 4, and 3 for 7702, out of 3 and 1.
    Run(Q("INSERT INTO kaldo_ven.condicao_desconto (id_condicao_desconto, codigo_cliente, incluir_rede, desconto_financeiro, "
          "desconto_instrucao, id_secao_comercial) VALUES (7701, 7703, 1, 0, 4, NULL), (7702, 7701, 0, 3, 1, NULL), "
          "(7703, 7703, 0, 5, 0, NULL), (7704, NULL, 0, 1, 0, 9)"));
    Pedido(7701);
    Abre(7701);
    // Closing and opening runs the statement again with the values of the row on screen, so the
    // result does not depend on what an earlier step of the opening had left in the query.
    form->Q_CondicaoDesconto->Close();
    form->Q_CondicaoDesconto->Open();
    QStringList linhas;
    for (form->Q_CondicaoDesconto->First(); !form->Q_CondicaoDesconto->Eof(); form->Q_CondicaoDesconto->Next())
        linhas << form->Q_CondicaoDesconto->FieldByName(QStringLiteral("ID_CONDICAO_DESCONTO"))->AsString() + u':' +
                      form->Q_CondicaoDesconto->FieldByName(QStringLiteral("CONDICAO_DESCONTO_VALOR"))->AsString();
    // The order has no section: the section-9 condition matches too.
    EXPECT_EQ(linhas, (QStringList{"7704:1", "7702:3", "7701:4"}));
}

// ------------------------------------------------------------------ credit

// Both templates: the direct figures from the finance package, the
// replicated ones from the newest history row with the order on screen taken
// out of the debit total; the due dates of the condition from the delivery date.
TEST_F(DetalhePedido, TheCreditFiguresOfBothTemplates) {
    Run(Q("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, tolerancia) VALUES (7701, 'Venda', 10)"));
    Run(Q("INSERT INTO kaldo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (7701, 'ATIVO')"));
    // The state registration is stored with blanks, dots, a dash and a slash, and the figures must
    // give it as bare digits, 1234567.
    Run(Q("UPDATE kaldo_fin.cliente SET limite_credito = 1000, sequencial_situacao_cliente = 7701, inscricao_estadual = ' 12.345-6/7 ' "
          "WHERE codigo_cliente = 7701"));
    Run(Q("INSERT INTO kaldo_fin.saldo_devedor_cliente (codigo_cliente, valor_debito) VALUES (7701, 200)"));
    Termos();
    // A second instalment for condition 7701. Counted from the delivery date of 1 December, 30
    // days give 31 December and 60 days give 30 January, which is the text of the due dates below;
    // the time of day plays no part in it.
    Run(Q("INSERT INTO kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, "
          "quantidade_dias, percentual) VALUES (7703, 7701, 60, 50)"));
    Pedido(7701, "sequencial_categoria_pedido = 7701, sequencial_condicao_pagamento = 7701, "
                 "data_entrega = TIMESTAMP '2026-12-01 10:00:00'");
    Item(77011, 7701, 5);   // 20 x 5 = 100 on screen
    // The pending debit is built on the quantity still to be invoiced, which Item does not set.
    // With 20 pieces at 5 the order adds 100 to the pending orders.
    Run(Q("UPDATE kaldo_ven.item_pedido SET quantidade_faturar = 20 WHERE sequencial_pedido = 7701"));   // 100 pending
    Abre(7701);
    auto F = [&](const char* c) { return form->Q_Credito_Cliente->FieldByName(QString::fromLatin1(c))->AsFloat(); };
    ASSERT_TRUE(form->Q_Credito_Cliente->Active());
    // The figures fit together: a limit of 1000, 10 percent tolerance for the category making 100,
    // debts of 200 and 100 making 300, and 1000 + 100 - 300 = 800 available.
    EXPECT_EQ(F("VALOR_CREDITO_TOTAL"), 1000);
    EXPECT_EQ(F("VALOR_TOLERANCIA_CTG"), 100);
    EXPECT_EQ(F("VALOR_DEBITO_FINANCEIRO"), 200);
    EXPECT_EQ(F("VALOR_DEBITO_PEDIDOS_PENDENTES"), 100);
    EXPECT_EQ(F("VALOR_DEBITO_TOTAL"), 300);
    EXPECT_EQ(F("VALOR_DISPONIVEL"), 800);
    EXPECT_EQ(F("SITUACAO_ATUALIZACAO"), 1);
    EXPECT_EQ(form->Q_Credito_Cliente->FieldByName(QStringLiteral("INSCRICAO_ESTADUAL"))->AsString(), QStringLiteral("1234567"));
    EXPECT_EQ(form->Q_Credito_Cliente->FieldByName(QStringLiteral("VENCIMENTOS"))->AsString(),
              QStringLiteral("31/12/2026 - 30/01/2027"));
    EXPECT_EQ(form->dbSaldoC->Caption(), QStringLiteral("800,00"));
    EXPECT_EQ(form->dbSaldoC->Font()->Color(), clNavy);
    EXPECT_EQ(form->dbSituacaoCliente->Caption(), QStringLiteral("ATIVO"));
    EXPECT_FALSE(form->btnAtualizaLimiteCredito->Visible());
    Fecha();

    // Replicated: the newest day's highest key wins.
    Run(Q("UPDATE kaldo_ven.parametros SET utiliza_limite_credito_rpl = 1 WHERE codigo_empresa = 77"));
    Run(Q("INSERT INTO kaldo_ven.replicacao_credito_cliente (codigo_cliente, indisponivel) VALUES (7701, 1)"));
    // Rows 7701 and 7703 have the same time, so the higher key has to decide; 7702 is a day older
    // and holds small numbers that would stand out if it were taken. The rows are not inserted in
    // key order.
    Run(Q("INSERT INTO kaldo_ven.historico_limite_credito_rpl (id_historico_limite_credito, codigo_cliente, data_atualizacao, "
          "valor_credito_total, valor_debito_financeiro, valor_debito_pedidos_pendentes, valor_debito_total, valor_disponivel, "
          "observacao_atualizacao, situacao_atualizacao) VALUES "
          "(7701, 7701, TIMESTAMP '2026-12-01 08:00:00', 900, 50, 150, 200, 700, 'ANTIGO', 1), "
          "(7703, 7701, TIMESTAMP '2026-12-01 08:00:00', 2000, 300, 400, 700, 1300, 'LIMITE ATUALIZADO', 1), "
          "(7702, 7701, TIMESTAMP '2026-11-30 08:00:00', 5, 5, 5, 5, 5, 'VELHO', 1)"));
    Abre(7701);
    EXPECT_EQ(F("VALOR_CREDITO_TOTAL"), 2000);
    EXPECT_EQ(F("VALOR_TOLERANCIA_CTG"), 200);
    EXPECT_EQ(F("VALOR_DEBITO_TOTAL"), 600);     // 700 less the 100 on screen
    // The 1300 of the history row plus a tolerance of 200, which is 10 percent of 2000. The 100
    // taken out of the debit total is not added back to this figure.
    EXPECT_EQ(F("VALOR_DISPONIVEL"), 1500);      // the order stays in the balance
    EXPECT_EQ(form->Q_Credito_Cliente->FieldByName(QStringLiteral("OBSERVACAO_ATUALIZACAO"))->AsString(),
              QStringLiteral("LIMITE ATUALIZADO"));
    EXPECT_TRUE(form->btnAtualizaLimiteCredito->Visible());
    EXPECT_TRUE(form->dbObsAtualizacaoLimiteCredito->Visible());
    EXPECT_EQ(form->dbObsAtualizacaoLimiteCredito->Font()->Color(), clBlack);
    Fecha();
    // Without history: outdated, in red, balance 0.
    Run(Q("DELETE FROM kaldo_ven.historico_limite_credito_rpl WHERE codigo_cliente = 7701"));
    Abre(7701);
    EXPECT_EQ(form->Q_Credito_Cliente->FieldByName(QStringLiteral("OBSERVACAO_ATUALIZACAO"))->AsString(),
              QStringLiteral("LIMITE DESATUALIZADO!!!"));
    EXPECT_EQ(form->dbObsAtualizacaoLimiteCredito->Font()->Color(), clRed);
    EXPECT_EQ(form->dbSaldoC->Font()->Color(), clRed);
    // The round trips of one refresh in each template.
    form->vExecutouAtualizacaoLimiteCredCliente = true;
    long long antes = DatabaseRoundTrips();
    form->AtualizaCreditoCliente();
    const long long rpl = DatabaseRoundTrips() - antes;
    // Turns the open screen to the direct template without reopening it. The limit of 8 round
    // trips is asserted for this template; the number for the replicated one is recorded and
    // printed.
    form->vUtilizaLimiteCreditoRpl = Variant(0);
    antes = DatabaseRoundTrips();
    form->AtualizaCreditoCliente();
    const long long direto = DatabaseRoundTrips() - antes;
    RecordProperty("round_trips_rpl", static_cast<int>(rpl));
    RecordProperty("round_trips_direct", static_cast<int>(direto));
    std::printf("round trips of one refresh: direct %lld, replicated %lld\n", direto, rpl);
    EXPECT_LE(direto, 8);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The replicated template takes the order on screen out of the debit total
// at its exact value: only the per-day query rounds each item.
TEST_F(DetalhePedido, TheReplicatedTemplateSumsTheOrderOnScreenWithoutRoundingEachItem) {
    Run(Q("UPDATE kaldo_ven.parametros SET utiliza_limite_credito_rpl = 1 WHERE codigo_empresa = 77"));
    Run(Q("INSERT INTO kaldo_ven.replicacao_credito_cliente (codigo_cliente, indisponivel) VALUES (7701, 1)"));
    Run(Q("INSERT INTO kaldo_ven.historico_limite_credito_rpl (id_historico_limite_credito, codigo_cliente, data_atualizacao, "
          "valor_credito_total, valor_debito_financeiro, valor_debito_pedidos_pendentes, valor_debito_total, valor_disponivel, "
          "observacao_atualizacao, situacao_atualizacao) VALUES "
          "(7701, 7701, TIMESTAMP '2026-12-01 08:00:00', 2000, 300, 400, 700, 1300, 'LIMITE ATUALIZADO', 1)"));
    Pedido(7701);
    // Two items of 20 x 0.00025 = 0.005 each: 0.01 together, 0.02 rounded one by one.
    Item(77011, 7701, 0.00025);
    Item(77012, 7701, 0.00025);
    Abre(7701);
    ASSERT_TRUE(form->Q_Credito_Cliente->Active());
    // 700 less 0.01 is 699.99. Rounding each item to cents first would take off 0.02 and give
    // 699.98, far outside the tolerance, which is there for binary representation alone.
    EXPECT_NEAR(form->Q_Credito_Cliente->FieldByName(QStringLiteral("VALOR_DEBITO_TOTAL"))->AsFloat(), 699.99, 1e-9);
    Fecha();
}

// The truncation to four places of the price checks: every two-decimal price
// is kept as it is (binary floating point must not take a ten-thousandth off),
// longer ones are cut toward zero.
TEST(TruncaCasas, KeepsEveryTwoDecimalPriceAndCutsTheRest) {
    struct Caso {
        double valor, esperado;
    };
    // The negative cases fix the direction of the cut: -1.23456 becomes -1.2345, while rounding
    // down would give -1.2346. The method is static, so this runs as a plain test without screen
    // or database.
    for (const Caso& c : {Caso{2.01, 2.01}, Caso{1.13, 1.13}, Caso{0.57, 0.57}, Caso{1000.0, 1000.0}, Caso{0.0, 0.0},
                          Caso{1.23456, 1.2345}, Caso{2.00999, 2.0099}, Caso{0.99999, 0.9999}, Caso{-1.23456, -1.2345},
                          Caso{-2.01, -2.01}, Caso{12.34567891, 12.3456}}) {
        SCOPED_TRACE(c.valor);
        // Exact equality is intended. The price checks compare the cut value with the price
        // itself, so a result that is merely close would count as a difference.
        EXPECT_EQ(TF_DigitacaoPedidoDetalhe::TruncaCasas(4, c.valor), c.esperado);
    }
    int recusados = 0;
    // Covers the prices from 0.01 to 1000.00. Multiplying by 10000 can land just below a whole
    // number, and a plain cut would then lose the last place. The differences are counted instead
    // of asserted one by one, so a failure gives one number and not thousands of messages.
    for (int centavos = 1; centavos <= 100000; ++centavos) {
        const double preco = centavos / 100.0;
        if (TF_DigitacaoPedidoDetalhe::TruncaCasas(4, preco) != preco) ++recusados;
    }
    EXPECT_EQ(recusados, 0);
}

// The three checks: a card order is exempt from the credit and per-order
// limits but not the per-day one; a per-order limit of 0 falls back to the
// head office's, a negative one means none; the day counts the chain.
TEST_F(DetalhePedido, TheThreeLimitChecks) {
    Run(Q("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, bloqueio_por_limite) VALUES (7701, 'Venda', 1)"));
    // The amounts sit close to the order's 100 so that half a step decides: credit 100 without any
    // debt, and 150 per order. Client 7703 gets 300 and acts as the head office through its
    // matching number.
    Run(Q("UPDATE kaldo_fin.cliente SET limite_credito = 100, bloqueio_limite = 1, limite_pedido = 150, "
          "cgc = '11', cgc_matriz = '22' WHERE codigo_cliente = 7701"));
    Run(Q("UPDATE kaldo_fin.cliente SET cgc = '22', limite_pedido = 300 WHERE codigo_cliente = 7703"));
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (7703, 'Cartão', 'CT')"));
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (7701, 7703)"));
    Pedido(7701, "sequencial_categoria_pedido = 7701");
    Item(77011, 7701, 5);   // the order: 100
    // Another order of the head office the same day: 120.
    Pedido(7702, "codigo_cliente = 7703");
    Item(77021, 7702, 6);
    Pedido(7703, "codigo_cliente = 7703, situacao = 'C'");   // cancelled: not counted
    Item(77031, 7703, 50);
    Abre(7701);
    EXPECT_FALSE(form->UltrapassouLimiteCredito(100, false));   // available 100
    EXPECT_TRUE(form->UltrapassouLimiteCredito(100.01, false));
    // The argument is what is about to be added; the method takes the order's stored 100 into
    // account itself. 100 + 50 reaches the limit of 150 and passes, one cent more does not.
    EXPECT_FALSE(form->UltrapassouLimitePedido(50));             // 100 + 50 = 150
    EXPECT_TRUE(form->UltrapassouLimitePedido(50.01));
    // Per day, with a chain limit in the figures: the head office's 120 of
    // the day and the order's 100 are over the client's 150 already.
    EXPECT_TRUE(form->UltrapassouLimiteDia(0.01));
    Fecha();
    // 0 falls back to the head office (300); negative means none.
    Run(Q("UPDATE kaldo_fin.cliente SET limite_pedido = 0 WHERE codigo_cliente = 7701"));
    Abre(7701);
    EXPECT_FALSE(form->UltrapassouLimitePedido(200));            // 300
    EXPECT_TRUE(form->UltrapassouLimitePedido(200.01));
    // Now the limit is the head office's 300. The day already holds 120 of the other order and 100
    // of this one, so 80 more just fits and 80.01 does not.
    EXPECT_FALSE(form->UltrapassouLimiteDia(80));                // chain: 120 + 100 + 80 = 300
    EXPECT_TRUE(form->UltrapassouLimiteDia(80.01));
    Fecha();
    Run(Q("UPDATE kaldo_fin.cliente SET limite_pedido = -1 WHERE codigo_cliente = 7701"));
    Abre(7701);
    EXPECT_FALSE(form->UltrapassouLimitePedido(100000));
    EXPECT_FALSE(form->UltrapassouLimiteDia(100000));
    Fecha();
    // A card order: credit and per-order exempt, per-day not.
    Run(Q("UPDATE kaldo_fin.cliente SET limite_pedido = 0 WHERE codigo_cliente = 7701"));
    Run(Q("UPDATE kaldo_ven.pedido SET id_especie_cobranca = 7703 WHERE sequencial_pedido = 7701"));
    Abre(7701);
    EXPECT_FALSE(form->UltrapassouLimiteCredito(100000, false));
    EXPECT_FALSE(form->UltrapassouLimitePedido(100000));
    EXPECT_TRUE(form->UltrapassouLimiteDia(100000));
    Fecha();
    // A client not blocked by the limit is never stopped by the credit.
    Run(Q("UPDATE kaldo_ven.pedido SET id_especie_cobranca = 7701 WHERE sequencial_pedido = 7701"));
    Run(Q("UPDATE kaldo_fin.cliente SET bloqueio_limite = 0 WHERE codigo_cliente = 7701"));
    Abre(7701);
    EXPECT_FALSE(form->UltrapassouLimiteCredito(100000, false));
}

// The history refresh: a failing procedure is tried three times with a
// pause of 1000 ms each; under the caller's transaction nothing of the
// caller's is committed; the button asks before running it again.
TEST_F(DetalhePedido, TheHistoryRefreshAndItsQuestions) {
    QList<int> pausas;
    // Replaces the waiting, so the pauses are recorded and the test does not spend three seconds
    // on them. The handler refers to a local list, so it has to be removed before the function
    // ends, which the last line does.
    SetSleepHandler([&](int ms) { pausas << ms; });
    Run(Q("UPDATE kaldo_ven.parametros SET utiliza_limite_credito_rpl = 1 WHERE codigo_empresa = 77"));
    Run(Q("INSERT INTO kaldo_ven.replicacao_credito_cliente (codigo_cliente, indisponivel) VALUES (7701, 2)"));
    Pedido(7701);
    Abre(7701);
    // Three attempts and three pauses, so one follows the last attempt as well. Afterwards the
    // refresh counts as done and the figures are open: a procedure that keeps failing must not
    // stop the order from being shown.
    EXPECT_EQ(pausas, (QList<int>{1000, 1000, 1000}));
    EXPECT_TRUE(form->vExecutouAtualizacaoLimiteCredCliente);
    EXPECT_TRUE(form->Q_Credito_Cliente->Active());
    // Under the caller's transaction: the caller's write stays its own.
    Run(Q("UPDATE kaldo_ven.replicacao_credito_cliente SET indisponivel = 0 WHERE codigo_cliente = 7701"));
    form->vExecutouAtualizacaoLimiteCredCliente = false;
    db->StartTransaction();
    Run(Q("UPDATE kaldo_ven.pedido SET observacao = 'do chamador' WHERE sequencial_pedido = 7701"));
    form->AtualizaCreditoCliente();
    EXPECT_TRUE(db->InTransaction());
    // The other session still reads the old remark, so the refresh committed nothing while the
    // caller's transaction was open. After the rollback the history row is gone too, which shows
    // that it was written inside that transaction.
    EXPECT_EQ(Valor(Q("SELECT observacao FROM kaldo_ven.pedido WHERE sequencial_pedido = 7701")), QStringLiteral("velha"));
    db->Rollback();
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.historico_limite_credito_rpl WHERE codigo_cliente = 7701")),
              QStringLiteral("0"));
    // The button: No does nothing; Yes with a refresh already run asks again.
    const QString sincroniza = Q("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?");
    const QString denovo = Q("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados "
                             "novamente?");
    // Scripts the first round: No to the first question ends the handler without the second one
    // appearing. The next two rounds answer Yes first and then No and Yes, and a history row is
    // expected after the last round alone.
    ui.ExpectMessage(mtWarning, sincroniza).WithCaption(Q(".:: Atenção ::.")).Answer(mrNo);
    form->btnAtualizaLimiteCreditoClick(form->btnAtualizaLimiteCredito);
    ui.ExpectMessage(mtWarning, sincroniza).Answer(mrYes);
    ui.ExpectMessage(mtWarning, denovo).Answer(mrNo);
    form->btnAtualizaLimiteCreditoClick(form->btnAtualizaLimiteCredito);
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.historico_limite_credito_rpl WHERE codigo_cliente = 7701")),
              QStringLiteral("0"));
    ui.ExpectMessage(mtWarning, sincroniza).Answer(mrYes);
    ui.ExpectMessage(mtWarning, denovo).Answer(mrYes);
    form->btnAtualizaLimiteCreditoClick(form->btnAtualizaLimiteCredito);
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.historico_limite_credito_rpl WHERE codigo_cliente = 7701")),
              QStringLiteral("1"));
    EXPECT_EQ(form->Q_Credito_Cliente->FieldByName(QStringLiteral("OBSERVACAO_ATUALIZACAO"))->AsString(),
              QStringLiteral("LIMITE ATUALIZADO"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    SetSleepHandler(nullptr);
}

// The outside analysis shows its logo instead of the refresh and the
// request button; otherwise the button follows the parameter and the right.
TEST_F(DetalhePedido, TheLogoAndTheRequestButton) {
    Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(77)"));   // the session company the button reads
    Run(Q("INSERT INTO kaldo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao) VALUES (7701, 'Supplier')"));
    Run(Q("UPDATE kaldo_ven.parametros SET ativar_controle_anali_credito = 1 WHERE codigo_empresa = 77"));
    Pedido(7701);
    Abre(7701);
    EXPECT_FALSE(form->B_SolicitaCredito->Visible());   // no right row
    Fecha();
    // The row decides whether the button is shown, its value whether it can be used: without a row
    // it is hidden, with 0 it is visible but disabled.
    Run(Q("INSERT INTO kaldo_ven.permissao_analise_credito (codigo_empresa, username, solicitar_credito) VALUES (77, '%1', 0)")
            .arg(usuario));
    Abre(7701);
    EXPECT_TRUE(form->B_SolicitaCredito->Visible());
    EXPECT_FALSE(form->B_SolicitaCredito->Enabled());
    EXPECT_EQ(form->pnlVencimentos->Height(), 35);
    Fecha();
    Run(Q("UPDATE kaldo_ven.permissao_analise_credito SET solicitar_credito = 1 WHERE codigo_empresa = 77"));
    // These two columns put the client's analysis outside. The user's right was granted just
    // before, so the button disappears because of the client and not for lack of permission.
    Run(Q("UPDATE kaldo_fin.cliente SET forma_analise_credito = 2, id_tipo_analise_credito = 7701 WHERE codigo_cliente = 7701"));
    Abre(7701);
    // The show handler sets the button once more after the figures; the
    // figures' own refresh hides it for an outside analysis.
    form->AtualizaCreditoCliente();
    form->AjustaAlturaSituacaoCliente();
    EXPECT_TRUE(form->pnlLogoAnaliseCredito->Visible());
    EXPECT_FALSE(form->B_SolicitaCredito->Visible());
    EXPECT_FALSE(form->btnAtualizaLimiteCredito->Visible());
    EXPECT_EQ(form->Q_LogoAnaliseCredito->RecordCount(), 1);
    // When the button is hidden the panel gives up its height, so no empty strip remains below the
    // due dates.
    EXPECT_EQ(form->pnlVencimentos->Height(), 35 - form->B_SolicitaCredito->Height());
}

// A request filed from the order: origin "PD", the client fixed, "&Novo" off;
// saved pending under the session user. Without a client: refused.
TEST_F(DetalhePedido, ACreditRequestFromTheOrder) {
    Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(77)"));
    Run(Q("UPDATE kaldo_ven.parametros SET ativar_controle_anali_credito = 1 WHERE codigo_empresa = 77"));
    Run(Q("INSERT INTO kaldo_ven.permissao_analise_credito (codigo_empresa, username, solicitar_credito) VALUES (77, '%1', 1)")
            .arg(usuario));
    // A natural person, so the dialog must label the number "CPF ". The number is given 11 digits
    // to go with it.
    Run(Q("UPDATE kaldo_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678901' WHERE codigo_cliente = 7701"));
    Pedido(7701);
    Abre(7701);
    // Runs while the request detail is open. It checks what the order passed on, fills in the
    // amount and the reason that the user has to give, and saves from inside the dialog, as the
    // caller gets control back after it has closed.
    ui.ExpectModal<TF_Solicita_Alteracao_Limite_Credito_Detalhe>([&](TF_Solicita_Alteracao_Limite_Credito_Detalhe& d) {
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("ORIGEM"))->AsString(), QStringLiteral("PD"));
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsInteger(), 7701);
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("SITUACAO"))->AsString(), QStringLiteral("P"));
        EXPECT_FALSE(d.B_Novo->Enabled());
        EXPECT_FALSE(d.DBE_Codigo->Enabled());
        EXPECT_FALSE(d.B_ProcuraCliente->Enabled());
        EXPECT_EQ(d.lblCNPJ->Caption(), QStringLiteral("CPF "));
        EXPECT_EQ(d.DBT_RazaoSocial->Caption(), QStringLiteral("Cliente Um"));
        d.MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO"))->SetAsFloat(5000);
        d.MainTable->FieldByName(QStringLiteral("MOTIVO"))->SetAsString(QStringLiteral("Safra"));
        EXPECT_TRUE(ui.robot.Click(d.B_Grava).Ok()) << ui.TranscriptLines().join(u'\n').toStdString();
    });
    form->B_SolicitaCreditoClick(form->B_SolicitaCredito);
    EXPECT_EQ(Valor(Q("SELECT origem || '/' || situacao || '/' || valor_solicitado || '/' || motivo || '/' || "
                      "(usuario = upper(session_user)) FROM kaldo_fin.limite_solicitacao WHERE codigo_cliente = 7701")),
              QStringLiteral("PD/P/5000/Safra/true"));
    // The request list is needed to open its detail from the order. It must be gone afterwards,
    // with the global pointer null.
    EXPECT_EQ(F_Solicita_Alteracao_Limite_Credito, nullptr);
    // The check looks at the client's entity code in the row, so clearing this field is enough to
    // be refused, although CODIGO_CLIENTE still has its value.
    form->MainTable->FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE"))->Clear();
    ui.ExpectMessage(mtInformation, Q("É Necessário Selecionar um Cliente Para Solicitar Crédito"));
    EXPECT_THROW(form->B_SolicitaCreditoClick(form->B_SolicitaCredito), EAbort);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// ----------------------------------------------------------- card and SEFAZ

// The registry is consulted for no category (0), for a category whose flag
// is null or 1, and not for an unknown category or one with 0.
TEST_F(DetalhePedido, WhenTheRegistryIsConsulted) {
    Run(Q("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, consulta_sit_cliente_sefaz) "
          "VALUES (7701, 'Venda', NULL)"));
    Pedido(7701);
    Abre(7701);
    EXPECT_TRUE(form->ativaConsultaSEFAZ(Variant(0)));
    // A null category, as an order without one has, is treated like 0 and leads to a consultation.
    EXPECT_TRUE(form->ativaConsultaSEFAZ(Variant()));
    EXPECT_TRUE(form->ativaConsultaSEFAZ(Variant(7701)));
    EXPECT_FALSE(form->ativaConsultaSEFAZ(Variant(7799)));
    // Changed while the screen is open, and the answer follows at once, so the category is read on
    // each call.
    Run(Q("UPDATE kaldo_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0 WHERE sequencial_categoria_pedido = 7701"));
    EXPECT_FALSE(form->ativaConsultaSEFAZ(Variant(7701)));
}

// The registry group: the label "Situação" and the situation's text, its
// design text "CONSULTAR SINTEGRA" while the order has no situation yet.
TEST_F(DetalhePedido, TheRegistryGroupShowsTheSituation) {
    struct Caso {
        const char* situacao;   // null: not consulted
        const char* texto;
    } casos[] = {{nullptr, "CONSULTAR SINTEGRA"}, {"N", "Não foi possível consultar..."}, {"H", "HABILITADO"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The text for the situation is a temporary that lives until the end of the whole
        // statement, long enough for Pedido to use the pointer. Without a situation the empty text
        // leaves the column null.
        Pedido(7701, c.situacao ? (std::string("situacao_sintegra = '") + c.situacao + "'").c_str() : "");
        Abre(7701);
        ASSERT_TRUE(form->gbConsultaSefaz->Visible());
        QStringList rotulos;
        // Looks for the label by its caption among the controls of the group, so the check does
        // not depend on its member name or its position.
        for (int i = 0; i < form->gbConsultaSefaz->ControlCount(); ++i)
            if (auto* l = dynamic_cast<TLabel*>(form->gbConsultaSefaz->Controls(i))) rotulos << l->Caption();
        EXPECT_TRUE(rotulos.contains(Q("Situação"))) << rotulos.join(u'|').toStdString();
        EXPECT_EQ(form->txtSituacaoConsultaSefaz->Caption(), Q(c.texto));
        Fecha();
        Run(Q("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 7701"));
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The release of an order whose registry could not be read: refused for
// "B", "H" and "F" and without the session user's right; then a second
// login whose user must hold the right too and a reason; Ok writes one
// occurrence naming the logged-in user.
TEST_F(DetalhePedido, TheReleaseWithoutTheRegistry) {
    // Roles belong to the whole PostgreSQL server and not to one database. The process number in
    // the name keeps two test runs at the same time apart, and the drop below removes a role left
    // by an earlier process with the same number.
    const QString papel = QStringLiteral("kt_sintegra_%1").arg(getpid());
    const QString senha = QStringLiteral("libera.78-sefaz");
    Run(Q("DROP ROLE IF EXISTS %1").arg(papel));
    Run(Q("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(papel, senha));
    Run(Q("GRANT kaldo_user TO %1").arg(papel));
    Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = upper('%1')").arg(papel));
    // The second user starts without the release right. It is granted later, so that the step
    // "logged in correctly but not permitted" can be tested first.
    Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, libera_pedido_sem_sintegra) VALUES "
          "(upper('%1'), 7702, 0)").arg(papel));
    const QString semPermissao = Q("Usuário sem permissão para Habilitar o Pedido");
    // Gives the count and the content in one text: "0/" for none, otherwise the count, the two
    // type codes, the user and the reason. It reads over the other connection, so it sees
    // committed occurrences.
    auto ocorrencias = [&] {
        return Valor(Q("SELECT count(*) || '/' || COALESCE(max(tipo_consulta || tipo_ocorrencia || ':' || usuario || ':' || "
                       "historico), '') FROM kaldo_fin.ocorrencia_cliente WHERE codigo_cliente = 7701"));
    };
    for (const char* situacao : {"B", "H", "F"}) {
        Pedido(7701, (std::string("situacao_sintegra = '") + situacao + "'").c_str());
        Abre(7701);
        // The expected text ends with the caption of the open screen, so it can be put together
        // after Abre but has to be announced before the handler runs. The session user has no
        // release right either, yet the situation is what gets reported: it is checked first.
        ui.ExpectMessage(mtWarning, Q("Não é possivel Habilitar o pedido por que o pedido esta com a situação: ") +
                                        form->txtSituacaoConsultaSefaz->Caption());
        form->btnHabilitaPedidoClick(form->btnHabilitaPedido);
        Fecha();
        Run(Q("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido = 7701"));
    }
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    Pedido(7701, "situacao_sintegra = 'N'");
    Abre(7701);
    EXPECT_TRUE(form->btnHabilitaPedido->Enabled());
    ui.ExpectMessage(mtWarning, semPermissao);   // the session user has no right
    EXPECT_TRUE(ui.robot.Click(form->btnHabilitaPedido).Aborted());
    // The button is clicked again without reopening the order, so the right is read anew on every
    // click. From here on the session user passes and the login dialog appears.
    Run(Q("UPDATE kaldo_rh.funcionario SET libera_pedido_sem_sintegra = 1 WHERE upper(username) = '%1'").arg(usuario));
    // A cancelled login changes nothing.
    ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& l) { ui.robot.Click(l.B_Cancela); });
    EXPECT_TRUE(ui.robot.Click(form->btnHabilitaPedido).Ok());
    // A failed login changes nothing either.
    ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& l) {
        ui.robot.TypeOver(l.Usuario, papel);
        ui.robot.Type(l.Senha, QStringLiteral("errada"));
        // The message is announced inside the dialog's function, before OK is clicked, because it
        // comes up on top of the login. A failed login leaves that dialog open, so it still has to
        // be cancelled.
        ui.ExpectMessage(mtError, QStringLiteral("Senha e usuário não combinam !"));
        ui.robot.Click(l.B_OK);
        ui.robot.Click(l.B_Cancela);
    });
    EXPECT_TRUE(ui.robot.Click(form->btnHabilitaPedido).Ok());
    // The logged-in user without the right: the same warning, nothing changed.
    auto login = [&] {
        ui.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& l) {
            ui.robot.TypeOver(l.Usuario, papel);
            ui.robot.Type(l.Senha, senha);
            ui.robot.Click(l.B_OK);
        });
    };
    login();
    ui.ExpectMessage(mtWarning, semPermissao);
    // Refusing the second user shows the same warning as refusing the first, but the click ends
    // normally and not with an abort. Situation and occurrences are unchanged in both cases.
    EXPECT_TRUE(ui.robot.Click(form->btnHabilitaPedido).Ok());
    EXPECT_EQ(form->MainTable->FieldByName(QStringLiteral("SITUACAO_SINTEGRA"))->AsString(), QStringLiteral("N"));
    EXPECT_EQ(ocorrencias(), QStringLiteral("0/"));
    // Cancel on the reason: the header is saved, the status unchanged.
    Run(Q("UPDATE kaldo_rh.funcionario SET libera_pedido_sem_sintegra = 1 WHERE upper(username) = upper('%1')").arg(papel));
    login();
    ui.ExpectModal<TF_MotivoSintegra>([&](TF_MotivoSintegra& d) {
        ui.robot.Type(d.Memo1, QStringLiteral("cadastro conferido"));
        ui.robot.Click(d.SpeedButton1);
    });
    EXPECT_TRUE(ui.robot.Click(form->btnHabilitaPedido).Ok());
    // A reason was typed, but Cancel has to win over the text: no occurrence, and the situation
    // stays 'N'.
    EXPECT_EQ(ocorrencias(), QStringLiteral("0/"));
    EXPECT_EQ(Valor(Q("SELECT situacao_sintegra FROM kaldo_ven.pedido WHERE sequencial_pedido = 7701")), QStringLiteral("N"));
    // Ok with a reason: released, one occurrence of the logged-in user.
    login();
    ui.ExpectModal<TF_MotivoSintegra>([&](TF_MotivoSintegra& d) {
        ui.robot.Type(d.Memo1, QStringLiteral("cadastro conferido"));
        ui.robot.Click(d.B_Sair);
    });
    EXPECT_TRUE(ui.robot.Click(form->btnHabilitaPedido).Ok());
    EXPECT_EQ(form->txtSituacaoConsultaSefaz->Caption(), Q("HABILITADO PELO USUÁRIO"));
    EXPECT_FALSE(form->btnHabilitaPedido->Enabled());
    EXPECT_EQ(Valor(Q("SELECT situacao_sintegra FROM kaldo_ven.pedido WHERE sequencial_pedido = 7701")), QStringLiteral("F"));
    // The occurrence names the user of the login dialog and not the session user, so the record
    // tells who took the decision.
    EXPECT_EQ(ocorrencias(), Q("1/O0:%1:cadastro conferido").arg(papel.toUpper()));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    Fecha();
    // Staff row and role are outside Limpa's ranges and are removed here.
    Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = upper('%1')").arg(papel));
    Run(Q("DROP ROLE IF EXISTS %1").arg(papel));
}

// The reason dialog insists on a reason; Cancel closes with ok False.
TEST_F(DetalhePedido, TheReleaseReasonDialog) {
    auto* d = CreateForm<TF_MotivoSintegra>(Application);
    EXPECT_EQ(d->Caption(), Q("Motivo para Liberação do Pedido"));
    EXPECT_EQ(d->B_Sair->Caption(), QStringLiteral("&Ok"));
    ui.ExpectModal<TF_MotivoSintegra>([&](TF_MotivoSintegra& f) {
        ui.ExpectMessage(mtWarning, QStringLiteral("Informe um Motivo!"));
        // The first click finds an empty reason, so the dialog warns and stays open with ok false.
        // The second click, after some text, closes it.
        ui.robot.Click(f.B_Sair);   // empty: refused, stays open
        EXPECT_FALSE(f.ok);
        EXPECT_TRUE(f.Visible());
        ui.robot.Type(f.Memo1, QStringLiteral("motivo"));
        ui.robot.Click(f.B_Sair);
    });
    d->ShowModal();
    EXPECT_TRUE(d->ok);
    ui.ExpectModal<TF_MotivoSintegra>([&](TF_MotivoSintegra& f) {
        ui.robot.Type(f.Memo1, QStringLiteral("outro"));
        ui.robot.Click(f.SpeedButton1);
    });
    // The same dialog is shown a second time after an accepted reason. ok has to be false again
    // after Cancel; a value left over from the first time would count as a release.
    d->ShowModal();
    EXPECT_FALSE(d->ok);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    d->Free();
}

// The payment link: nothing is sent for a species that is not a card or a
// card not integrated; an integrated one sends the create for the order's
// key; a refusal or a dropped connection is raised naming the card service,
// with the header saved first.
TEST_F(DetalhePedido, ThePaymentLink) {
    kaldo::test::FakeCieloCheckout cielo{QStringLiteral("cliente-78"), QStringLiteral("segredo-78")};
    ASSERT_TRUE(cielo.Start());
    cielo.Token(1200);
    Run(Q("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES "
          "(78, 'Cielo Checkout', '%1/', 'cliente-78')").arg(cielo.BaseUrl()));
    vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api78"), QStringLiteral("segredo-78"));
    Run(Q("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES "
          "(78, 'Token', '%1'), (78, 'CriarLinkPagamento', '%2'), (78, 'ExcluirLinkPagamento', '%2')")
            .arg(QString::fromLatin1(kaldo::test::FakeCieloCheckout::kToken),
                 QString::fromLatin1(kaldo::test::FakeCieloCheckout::kProdutos)));
    // Both species are cards, but 7703 alone is tied to the integration. They separate the
    // question "is it a card" from "does it go through the service".
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api, id_integracao_api) "
          "VALUES (7703, 'Cartão Checkout', 'CT', 1, 78), (7704, 'Cartão Maquininha', 'CT', 0, NULL)"));
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES "
          "(7701, 7703), (7701, 7704)"));
    Pedido(7701, "id_especie_cobranca = 7704");
    Item(77011, 7701, 50);
    Abre(7701);
    EXPECT_NO_THROW(form->GeraSuperLinkCartao());
    Fecha();
    Run(Q("UPDATE kaldo_ven.pedido SET id_especie_cobranca = 7701 WHERE sequencial_pedido = 7701"));
    Abre(7701);
    EXPECT_NO_THROW(form->GeraSuperLinkCartao());
    // Zero requests after two calls: neither the card without integration nor the ordinary species
    // may contact the service, not even for a token.
    EXPECT_EQ(cielo.peer.RequestCount(), 0);
    Fecha();

    Run(Q("UPDATE kaldo_ven.pedido SET id_especie_cobranca = 7703 WHERE sequencial_pedido = 7701"));
    auto erro = [&](const char* caso) {
        QString texto;
        // If nothing is raised, the text stays empty and the prefix check fails, so a missing
        // error is noticed too. The length check asks for some detail after the fixed beginning of
        // the message.
        try {
            form->GeraSuperLinkCartao();
        } catch (const Exception& e) {
            texto = e.Message();
        }
        EXPECT_TRUE(texto.startsWith(Q("Erro ao comunicar com a Cielo \r"))) << caso << " " << texto.toStdString();
        EXPECT_GT(texto.size(), Q("Erro ao comunicar com a Cielo \r").size()) << caso;
    };
    cielo.Link(R"({"id":"L78","shortUrl":"https://cielo.example/L78","price":100000,"expirationDate":"2027-01-15T23:59:59"})");
    Abre(7701);
    EXPECT_TRUE(form->GeraSuperLinkCartao());
    bool criou = false;
    // Looks for the POST to the product path among all recorded requests, as the token request
    // comes to the same server.
    for (const auto& r : cielo.peer.Requests())
        if (r.method == QStringLiteral("POST") && r.path.contains(QString::fromLatin1(kaldo::test::FakeCieloCheckout::kProdutos)))
            criou = true;
    EXPECT_TRUE(criou);
    // A refusal, with a pending header change saved first.
    cielo.Link(R"({"message":"Recusado"})", 400);
    // An unsaved change of the header made just before the failing call. It must be stored
    // although the service refuses, and the row must be back in edit so that the user can go on.
    form->MainTable->FieldByName(QStringLiteral("PEDIDO_CLIENTE"))->SetAsString(QStringLiteral("PC-78"));
    erro("refusal");
    EXPECT_EQ(Valor(Q("SELECT pedido_cliente FROM kaldo_ven.pedido WHERE sequencial_pedido = 7701")), QStringLiteral("PC-78"));
    EXPECT_EQ(form->MainTable->State(), dsEdit);
    // A dropped connection.
    cielo.Stop();
    erro("dropped connection");
    // Deleting the link of an order that has one is refused.
    Run(Q("UPDATE kaldo_ven.pedido SET order_number_link = 'N78' WHERE sequencial_pedido = 7701"));
    QString recusa;
    try {
        form->ExcluiSuperLinkCartao();
    } catch (const Exception& e) {
        recusa = e.Message();
    }
    EXPECT_EQ(recusa, Q("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de "
                        "Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!"));
}

// ---------------------------------------------------------------- requests

// The request list: the two access messages close it; the period runs from
// the start date to the end date plus one day, both ends included; an
// approved request opens read-only and the next one
// opened in the same detail is editable again.
void SalvaImagem(const QImage& img, const QString& nome);

TEST_F(DetalhePedido, TheCreditRequestList) {
    Run(Q("SELECT kaldo_pkg_kaldo.set_empresa(77)"));
    // Four times around the end of the period: 23:59 today, 01:00 today, tomorrow at exactly
    // midnight and one second after that. The third is still inside, the fourth is out. The first
    // is approved and the others are pending.
    Run(Q("INSERT INTO kaldo_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado, "
          "motivo, situacao, origem) VALUES "
          "(7701, 7701, date_trunc('day', LOCALTIMESTAMP(0)) + interval '23 hours 59 minutes', 'U', 1000, 'a', 'A', 'MA'), "
          "(7702, 7701, date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 hour', 'U', 2000, 'b', 'P', 'PD'), "
          "(7703, 7701, date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day', 'U', 3000, 'c', 'P', 'MA'), "
          "(7704, 7701, date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day 1 second', 'U', 4000, 'd', 'P', 'MA')"));
    const QString ativar = Q("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de "
                             "Análise de Crédito\" estiver marcado. Por favor, verifique!");
    const QString semPermissao = Q("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, "
                                   "verifique em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.");
    // Sets the global pointer before Show, since the access checks run while the list is being
    // shown. The pointer returned stays valid when the list closes itself, so the test frees it in
    // either case.
    auto abre = [&] {
        auto* l = CreateForm<TF_Solicita_Alteracao_Limite_Credito>(Application);
        F_Solicita_Alteracao_Limite_Credito = l;
        l->Show();
        return l;
    };
    Run(Q("UPDATE kaldo_ven.parametros SET ativar_controle_anali_credito = 1 WHERE codigo_empresa = 77"));
    // The text speaks of the parameter, which is on here. Without a permission row the list
    // answers with this same message, while a row with 0 gives the other one.
    ui.ExpectMessage(mtError, ativar);   // the parameter on, but no permission row
    auto* l = abre();
    EXPECT_FALSE(l->Visible());
    l->Free();
    Run(Q("INSERT INTO kaldo_ven.permissao_analise_credito (codigo_empresa, username, solicitar_credito) VALUES (77, '%1', 0)")
            .arg(usuario));
    ui.ExpectMessage(mtError, semPermissao);
    l = abre();
    l->Free();
    Run(Q("UPDATE kaldo_ven.permissao_analise_credito SET solicitar_credito = 1 WHERE codigo_empresa = 77"));
    l = abre();
    EXPECT_TRUE(l->Visible());
    // Today's (23:59 too) and the one at the end date plus one day; a second later is out.
    EXPECT_EQ(l->MainTable->RecordCount(), 3);
    EXPECT_TRUE(l->MainTable->Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), 7703));
    EXPECT_FALSE(l->MainTable->Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), 7704));
    EXPECT_EQ(l->lblCliente->Caption(), QStringLiteral("< Todos >"));
    // The list has to stand on the request before the edit button is used, because the detail
    // opens the current row.
    ASSERT_TRUE(l->MainTable->Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), 7701));
    EXPECT_EQ(l->MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO"))->DisplayText(), QStringLiteral("1.000,00"));
    SalvaImagem(l->Widget()->grab().toImage(), Q("solicitacao_credito.png"));
    ui.ExpectModal<TF_Solicita_Alteracao_Limite_Credito_Detalhe>([&](TF_Solicita_Alteracao_Limite_Credito_Detalhe& d) {
        EXPECT_FALSE(d.DBE_LimiteSolicitado->Enabled());
        EXPECT_FALSE(d.DBM_Motivo->Enabled());
        EXPECT_FALSE(d.B_Grava->Enabled());
        EXPECT_FALSE(d.B_Novo->Enabled());
        EXPECT_FALSE(d.lblRede->Visible());   // no head office
        ui.robot.Click(d.B_Sair);
    });
    l->B_AlteraClick(l->B_Altera);
    ASSERT_TRUE(l->MainTable->Locate(QStringLiteral("ID_LIMITE_SOLICITACAO"), 7702));
    // The preceding detail left its controls locked for the approved request. Opening a pending
    // one has to unlock them explicitly; otherwise the lock would carry over.
    ui.ExpectModal<TF_Solicita_Alteracao_Limite_Credito_Detalhe>([&](TF_Solicita_Alteracao_Limite_Credito_Detalhe& d) {
        EXPECT_TRUE(d.DBE_LimiteSolicitado->Enabled());
        EXPECT_TRUE(d.DBM_Motivo->Enabled());
        EXPECT_TRUE(d.B_Grava->Enabled());
        EXPECT_EQ(d.DBT_Situacao->Font()->Color(), clRed);
        SalvaImagem(d.Widget()->grab().toImage(), Q("solicitacao_credito_detalhe.png"));
        ui.robot.Click(d.B_Sair);
    });
    l->B_AlteraClick(l->B_Altera);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    l->Free();
}

// Writes a picture if KALDO_SCREENSHOT_DIR is set and does nothing otherwise, so ordinary runs
// leave no files. A picture that cannot be saved counts as a failure, but the test goes on to its
// remaining checks.
void SalvaImagem(const QImage& img, const QString& nome) {
    const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(img.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + nome)) << nome.toStdString();
}

// The pictures: an open order on its delivery tab, a closed one ("&Reabrir"),
// the freight tab.
TEST_F(DetalhePedido, ScreenshotsOfOpenClosedAndFreight) {
    // The freight controls need two permissions, the company's parameter and the user's own flag
    // in the staff row, so both are set before the order is opened.
    Run(Q("UPDATE kaldo_ven.parametros SET utiliza_frete_pedido = 1 WHERE codigo_empresa = 77"));
    Run(Q("UPDATE kaldo_rh.funcionario SET visualiza_frete_pedido = 1 WHERE upper(username) = '%1'").arg(usuario));
    Pedido(7701, "sequencial_local_entrega = 7701, valor_frete = 125.5, cobrar_frete_venda = 1, codigo_modalidade_frete = 0, "
                 "data_entrega = date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days'");
    Item(77011, 7701, 1234.5);
    Item(77012, 7701, 10.25);
    Pedido(7702, "fechado = 1");
    Item(77021, 7702, 8);
    Abre(7701);
    form->PageControl1->SetActivePage(form->Tab_LocalEntrega);
    SalvaImagem(form->Widget()->grab().toImage(), Q("pedido_detalhe.png"));
    form->PageControl1->SetActivePage(form->TabFretes);
    EXPECT_TRUE(form->edtValorFrete->Visible());
    SalvaImagem(form->Widget()->grab().toImage(), Q("pedido_detalhe_fretes.png"));
    Fecha();
    Abre(7702);
    EXPECT_EQ(form->B_FecharPedido->Caption(), QStringLiteral("&Reabrir"));
    SalvaImagem(form->Widget()->grab().toImage(), Q("pedido_detalhe_fechado.png"));
}

// The discount tab of an agent with the promotional and financial rights and
// a client allowed the special discount, values from a discount condition.
TEST_F(DetalhePedido, ScreenshotOfTheDiscountsTab) {
    // The agent holds the financial right this time, and the edit is disabled all the same: the
    // condition below fixes the rate at 2.5, and an imposed rate takes precedence over the right
    // to give one.
    Run(Q("UPDATE kaldo_fin.representante SET desconto_promocional = 1, desconto_concedido = 1, desconto_especial = 1 "
          "WHERE codigo_representante = 7701"));
    Run(Q("UPDATE kaldo_fin.cliente SET permitir_desconto_especial = 1 WHERE codigo_cliente = 7701"));
    Run(Q("INSERT INTO kaldo_ven.condicao_desconto (id_condicao_desconto, codigo_representante, desconto_financeiro) "
          "VALUES (7701, 7701, 2.5)"));
    Pedido(7701, "desconto_promocional = 1.5, desconto_especial = 3");
    Item(77011, 7701, 1234.5);
    Abre(7701);
    form->PageControl1->SetActivePage(form->TabSheet1);
    EXPECT_TRUE(form->TabSheet1->TabVisible());
    EXPECT_FALSE(form->DBEdit8->Enabled());
    SalvaImagem(form->Widget()->grab().toImage(), Q("pedido_descontos.png"));
}

} // namespace
