/*
 * Drives the order list screen, and the dialogs it opens, against a PostgreSQL database, and
 * checks both what the user is shown and what the rows hold afterwards. One fixture seeds a small
 * set of rows around company 85; a test then adds orders with Pedido and Item, fills the list with
 * Localiza, puts the cursor on an order with Foca and presses a button or calls its handler.
 * Expected dialogs and messages are queued on ui before the action that raises them, because a
 * modal call returns only once its dialog has been closed. After the action the tests check
 * ui.Done and read the database through Valor or Situacao, so a case covers the conversation as
 * well as its result.
 */
#include "orders/list/U_DigitacaoPedido.h"
#include "orders/list/U_DigitacaoPedidoCancelamento.h"
#include "orders/list/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "orders/list/U_DigitacaoPedidoMover.h"
#include "core/U_SegredosInstalacao.h"

#include "core/U_KALDO_Consultas.h"
#include "forms/base/U_Preview.h"
#include "platform/db/db.h"
#include "platform/print/Report.h"
#include "platform/sys/Formats.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"
#include "tests/support/FakeCieloCheckout.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SpreadsheetReader.h"
#include "platform/sys/Settings.h"

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <map>

using namespace vcl;
using namespace kaldo;

// Has to stay outside the unnamed namespace: declared inside it, the name would mean a separate
// function local to this file, with no body to link to.
void SalvaImagem(const QImage& img, const QString& nome);

namespace {

// Reads the literal as UTF-8. The expected texts are full of accented letters, and decoding them
// as Latin-1 would turn each "ç" or "ã" into two characters, so no comparison with a screen text
// would match.
QString Q(const char* t) { return QString::fromUtf8(t); }

// Fixture for the list's actions. It holds the seeded rows, the helpers that add orders and items
// to them, and the two facts clean-up and queries need later: the current user's name and whether
// the configuration row was created here.
class AcoesPedido : public kaldo::test::ScreenTest<TF_DigitacaoPedido> {
protected:
    // Clears first and inserts afterwards, so rows left behind by an interrupted run cannot
    // collide with the fixed keys used here. Inserts go from the referenced rows to the ones that
    // name them: companies before their permissions, entities before the client and agents.
    void InsertRows() override {
        Limpa();
        usuario = UsuarioAtual().toUpper();
        // The employee row is found by user name and Limpa does not touch that table, so a row
        // already there for this user is replaced here.
        Run(Q("DELETE FROM kaldo_rh.funcionario WHERE upper(username) = '%1'").arg(usuario));
        // The starting rights: this user may cancel orders but may alter neither expedited nor
        // approved ones. Tests that need other rights update this row. The entity 8501 is also
        // that of agent 8501, which makes it the user's own agent in the alert test.
        Run(Q("INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, visualizar_pedidos, "
              "visualiza_pedidos_usuario, visualiza_pedido_equipe, cancelar_pedido, alterar_pedidos, "
              "altera_pedido_aprovado, id_entidade) VALUES ('%1', 8501, 1, 0, 1, 1, 0, 0, 8501)")
                .arg(usuario));
        // Company 86 is the second permitted company and so the possible destination of a move.
        // Company 186 gets no permission row below, so the move dialog has to leave it out.
        Run(Q("INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (85, 'Empresa Ações'), "
              "(86, 'Empresa Destino'), (186, 'Empresa Sem Permissão')"));
        // A single arg call fills both rows, since QString::arg replaces every occurrence of the
        // lowest numbered marker.
        Run(Q("INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('%1', 85), ('%1', 86)")
                .arg(usuario));
        // Filter "R" makes 85 a company filtered by region, the state most tests start from. Its
        // freight value 2 is what NewOrderDefaults expects to find in CODIGO_MODALIDADE_FRETE of a
        // new row; 86 has 0.
        Run(Q("INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao) VALUES "
              "(85, 'R', 2), (86, 'R', 0)"));
        Run(Q("INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (8501, 'Região Serra')"));
        Run(Q("INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) "
              "VALUES (8501, 851, 'Equipe Serra')"));
        Run(Q("INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (8501, '%1')").arg(usuario));
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (8501, 8501, 'Agente Serra'), "
              "(8502, 8502, 'Outro Agente')"));
        Run(Q("INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (8503, 8503, 'Cliente Serra')"));
        // The client's code is 8501 but its entity is 8503. The difference is useful: the move
        // dialog must show "8503 - Serra", which tells the entity's code from the client's.
        Run(Q("INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, nome_fantasia, id_entidade) "
              "VALUES (8501, 'Cliente Serra', 'Serra', 'Serra', 8503)"));
        Run(Q("INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade) VALUES "
              "(8501, 'Agente Serra', 'Agente', 8501), (8502, 'Outro Agente', 'Outro', 8502)"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (8501, 'Boleto', 'BO')"));
        Run(Q("INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) "
              "VALUES (8501, 8501, 0)"));
        Run(Q("INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, descricao, variacao_unidade_vendida) "
              "VALUES (8501, 'Tabela', 0)"));
        // Two categories that differ in whether approval is needed. Pedido uses 8501, without
        // approval; the alter test switches one order to 8502 to reach the check for approved
        // orders.
        Run(Q("INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, necessita_aprovacao) "
              "VALUES (8501, 'Venda', 'N'), (8502, 'Venda aprovada', 'S')"));
        // The codes have different lengths on purpose: the stock query shows '851' padded to
        // "000851" and leaves '1234567' as it is. The net weight 2 of product 8501 enters the
        // order total, as worked out at Item.
        Run(Q("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, "
              "codigo_unidade_medida) VALUES (8501, '851', 'Picanha', 2, 'KG'), (8502, '1234567', 'Alcatra', 3, 'KG')"));
        // The load list has expedido = 0, yet the alter test expects an order placed in it to be
        // refused as expedited, so being in the list is enough for that refusal.
        Run(Q("INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (8501, 85, 0)"));
        // Reason 1 has to exist here; otherwise the dialog test could not tell a reason that is
        // filtered out from one that was never there.
        Run(Q("INSERT INTO kaldo_ven.motivo_cancelamento (sequencial_motivo_cancelamento, descricao) VALUES "
              "(1, 'Cancelamento automático'), (2, 'Desistência do cliente'), (3, 'Erro de digitação')"));
        // The configuration table may already hold a row that belongs to the database. One is
        // added only when the table is empty, and the flag records that, so TearDown removes
        // nothing it did not create.
        if (Valor(Q("SELECT count(*) FROM kaldo.config_kaldo")) == Q("0")) {
            Run(Q("INSERT INTO kaldo.config_kaldo (controla_numeracao_pedido) VALUES (0)"));
            criouConfiguracao = true;
        }
        // Runs whether or not the row was just added, because an existing row can still hold 1,
        // the value the last case of NewOrderDefaults sets. With 0 here a test starts without
        // controlled numbering.
        Run(Q("UPDATE kaldo.config_kaldo SET controla_numeracao_pedido = 0"));
    }
    // Frees the form before its rows are deleted and clears the pointer, so that nothing
    // afterwards uses a freed form. The base class goes last, once the statements of this fixture
    // have run.
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        Limpa();
        // This delete has no condition. It is right only because the flag means the table was
        // empty when the fixture added its row.
        if (criouConfiguracao) Run(Q("DELETE FROM kaldo.config_kaldo"));
        kaldo::test::ScreenTest<TF_DigitacaoPedido>::TearDown();
    }
    // Removes the fixture's rows, before the inserts and again after the test. Deleting rows that
    // do not exist is no error, so it can run at any point and more than once. A new test that
    // writes to another table needs a line here.
    void Limpa() {
        // Rows that refer to others go before the rows they refer to. Items in particular are
        // found through their orders, so they must be deleted while the orders still exist. Orders
        // are selected by company and not by key, since a moved order gets a key such as 860000,
        // far from the 8500 range.
        for (const char* s : {"DELETE FROM kaldo.preferencia_usuario WHERE form = 'F_DigitacaoPedido'",
                              "DELETE FROM kaldo_ven.ocorrencia_pedido WHERE codigo_empresa = 85",
                              "DELETE FROM kaldo_ven.disponibilidade_regiao WHERE id_disponibilidade_produto BETWEEN 8500 AND 8599",
                              "DELETE FROM kaldo_ven.disponibilidade_equipe_venda WHERE id_disponibilidade_produto BETWEEN 8500 AND 8599",
                              "DELETE FROM kaldo_ven.disponibilidade_produto WHERE id_disponibilidade_produto BETWEEN 8500 AND 8599",
                              "DELETE FROM kaldo_ven.disponibilidade_venda WHERE codigo_empresa = 85",
                              "DELETE FROM kaldo_ven.retorno_roteirizador_pedido WHERE codigo_empresa = 85",
                              "DELETE FROM kaldo_ven.boletim_pedido_refaturado WHERE id_boletim_pedido_refaturado BETWEEN 8500 AND 8599",
                              "DELETE FROM kaldo_ven.parametros_excecao_agente_can WHERE codigo_empresa = 85",
                              "DELETE FROM kaldo_ven.motivo_cancelamento WHERE sequencial_motivo_cancelamento IN (1, 2, 3)",
                              "DELETE FROM kaldo_ven.historico_transacao_cartao WHERE sequencial_pedido BETWEEN 8500 AND 8599",
                              "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_pedido BETWEEN 8500 AND 8599",
                              "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido IN (SELECT sequencial_pedido "
                              "FROM kaldo_ven.pedido WHERE codigo_empresa IN (85, 86))",
                              "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa IN (85, 86)",
                              "DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio = 8501",
                              "DELETE FROM kaldo_ven.produto WHERE sequencial_produto IN (8501, 8502)",
                              "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido IN (8501, 8502)",
                              "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco = 8501",
                              "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 8501",
                              "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca BETWEEN 8501 AND 8503",
                              "DELETE FROM kaldo_mat.integracao_log",
                              "DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 85",
                              "DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 85",
                              "DELETE FROM kaldo_fin.representante WHERE codigo_representante IN (8501, 8502)",
                              "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 8501",
                              "DELETE FROM kaldo_ven.entidade WHERE id_entidade IN (8501, 8502, 8503)",
                              "DELETE FROM kaldo_ven.equipe_venda_usuario WHERE id_equipe_venda = 8501",
                              "DELETE FROM kaldo_ven.equipe_venda WHERE id_equipe_venda = 8501",
                              "DELETE FROM kaldo_fin.regiao_venda WHERE sequencial_regiao_venda = 8501",
                              "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa IN (85, 86)",
                              "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa IN (85, 86)",
                              "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa IN (85, 86, 186)"})
            Run(QString::fromLatin1(s));
    }
    // The company is chosen before Show, so whatever the screen does while opening already works
    // with company 85. The form is also stored in the global pointer that goes with its class.
    TF_DigitacaoPedido* CreateScreen() override {
        auto* f = CreateForm<TF_DigitacaoPedido>(Application);
        F_DigitacaoPedido = f;
        f->ComboEmpresa->SetKeyValue(Variant(85));
        f->Show();
        return f;
    }
    // An order of company 85 emitted today by agent 8501 in region 8501.
    void Pedido(int seq, const char* situacao, int fechado, const char* extra = "") {
        // The order number is worked out in SQL as the key minus 8500, so key 8504 is order 4,
        // which is how the tests address it in searches and messages. Emission is set to midnight
        // while creation keeps the time of day.
        Run(Q("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
              "codigo_representante, id_especie_cobranca, sequencial_tabela_preco, sequencial_regiao_venda, "
              "sequencial_categoria_pedido, data_emissao, data_criacao, situacao, fechado, usuario_digitacao) VALUES "
              "(%1, %1 - 8500, 85, 8501, 8501, 8501, 8501, 8501, 8501, date_trunc('day', LOCALTIMESTAMP(0)), "
              "LOCALTIMESTAMP(0), '%2', %3, 'OUTRO')")
                .arg(seq)
                .arg(Q(situacao))
                .arg(fechado));
        // extra is the inside of a SET clause and can override any column inserted above, such as
        // "sequencial_romaneio = 8501". It must contain no marker like %1 or %2, because the
        // second arg call would fill it with the key.
        if (*extra) Run(Q("UPDATE kaldo_ven.pedido SET %1 WHERE sequencial_pedido = %2").arg(Q(extra)).arg(seq));
    }
    // An item of 10 units of product 8501 at 15. With the product's weight of 2 this comes to 10 x
    // 2 x 15 = 300, so the order with two such items shows 600,00 in the move dialog. extra works
    // as it does in Pedido.
    void Item(int item, int pedido, const char* extra = "") {
        Run(Q("INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "tipo_unidade_medida, quantidade, valor_unitario) VALUES (%1, %2, 8501, 'U', 10, 15)")
                .arg(item)
                .arg(pedido));
        if (*extra) Run(Q("UPDATE kaldo_ven.item_pedido SET %1 WHERE sequencial_item_pedido = %2").arg(Q(extra)).arg(item));
    }
    // Fills the list by the screen's own search, and has to be repeated after orders are added to
    // the database. A failed ASSERT in a helper leaves only the helper: the test is marked as
    // failed but continues.
    void Localiza() { ASSERT_TRUE(ui.robot.Click(form->B_Localiza).Ok()); }
    // Moves the dataset's cursor by key and then calls the grid's focus handler by hand, so that
    // the screen's reaction to a new row has run before a test looks at the buttons.
    void Foca(int seq) {
        ASSERT_TRUE(form->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(seq))) << seq;
        form->view_PedidoFocusedRecordChanged();
    }
    // Key of the order under the cursor. MainTable has to be open.
    int Focado() const { return form->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger(); }
    // Returns the first column of the first row as text, or a null QString, which compares equal
    // to an empty one, when there is no row. It uses a query of its own, so the cursors of the
    // screen's datasets stay where they are.
    static QString Valor(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    }
    // Gives the status and the cancellation reason as one text: "C|2" is cancelled for reason 2,
    // "A|" is approved without a reason. The COALESCE is needed because joining a NULL would make
    // the whole text NULL and hide the status.
    QString Situacao(int seq) const {
        return Valor(Q("SELECT situacao || '|' || COALESCE(sequencial_motivo_cancelamento::text, '') FROM kaldo_ven.pedido "
                       "WHERE sequencial_pedido = %1")
                         .arg(seq));
    }
    // Changes company 85's parameters in the database only. A form that already has Q_Parametros
    // open keeps the rows it fetched, which is why the alert test closes that query before each
    // check.
    void Parametros(const char* valores) { Run(Q("UPDATE kaldo_ven.parametros SET %1 WHERE codigo_empresa = 85").arg(Q(valores))); }
    // Current user in upper case, as it is compared with upper(username) and as the cancellation
    // is expected to store it.
    QString usuario;
    // True only when InsertRows added the configuration row, which TearDown must then delete.
    bool criouConfiguracao = false;
};

// ------------------------------------------------------------------ new order

// The defaults of a new row as one table: key from the company's sequence or
// the common one, emission from a later list date, the team only for a
// team-filtered company with a searched team; the numbering row written at
// once even when the order is abandoned.
TEST_F(AcoesPedido, NewOrderDefaults) {
    // A temporary sequence belongs to the database session that creates it, so this works because
    // the form draws its numbers over the same session as Run. It is named through pg_temp below
    // and disappears with the session.
    Run(Q("CREATE TEMP SEQUENCE sq_pedido_teste85 START WITH 850000"));
    // The whole part of a TDateTime is the day, so floor drops the time and adding 3 gives
    // midnight three days later.
    const TDateTime hoje = std::floor(DataHoraServidor());
    struct Caso {
        const char* caso;
        const char* filtro;
        const char* sequencia;   // PARAMETROS.SQ_PEDIDO
        int campo;               // ComboCampo: 5 team, 6 region
        const char* texto;
        int diasData;            // the list's Data after today
        int controla;            // controla_numeracao_pedido
        bool equipe;
        // Expected region key, with 0 meaning that the field stays empty.
        int regiao;
    } casos[] = {
        {"region searched, common sequence", "R", nullptr, 6, "8501", 0, 0, false, 8501},
        {"team company with a team, own sequence", "E", "pg_temp.sq_pedido_teste85", 5, "851", 3, 1, true, 0},
        {"region company with a team text", "R", "pg_temp.sq_pedido_teste85", 5, "851", 0, 1, false, 0},
    };
    // The second and third cases search the same team text and differ in the company's filter.
    // Only with "E" does the team reach the new row; with "R" both team fields must stay empty, so
    // the text alone is not enough.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The second marker has no quotes around it in the statement, because the quotes come with
        // the value. That way a case without its own sequence stores a real NULL, which sends the
        // numbering to the common sequence.
        Run(Q("UPDATE kaldo_ven.parametros SET filtro_digitacao_pedido = '%1', sq_pedido = %2 WHERE codigo_empresa = 85")
                .arg(Q(c.filtro), c.sequencia ? Q("'%1'").arg(Q(c.sequencia)) : Q("NULL")));
        Run(Q("UPDATE kaldo.config_kaldo SET controla_numeracao_pedido = %1").arg(c.controla));
        // Cleared for each case, so the count at the end of the loop covers just the row this case
        // may write.
        Run(Q("DELETE FROM kaldo_ven.ocorrencia_pedido WHERE codigo_empresa = 85"));
        // The form has been open since the fixture created it, so both handlers are run by hand
        // after the parameters change. The search fields are filled after them and therefore
        // cannot be overwritten by them.
        form->FormShow(form);
        form->ComboEmpresaCloseUp(form);
        form->ComboCampo->SetItemIndex(c.campo);
        form->Word_Search->SetText(Q(c.texto));
        form->Data->SetDate(hoje + c.diasData);
        // Inserting is what sets the defaults checked below. The row is never posted; it is
        // cancelled once it has been read.
        form->MainTable->Insert();
        TDataSet* m = form->MainTable;
        auto F = [m](const char* n) { return m->FieldByName(QString::fromLatin1(n))->AsString(); };
        const double chave = m->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
        // Reading last_value does not advance a sequence, unlike nextval. The key must therefore
        // be the latest number drawn, and a further draw after the key was set would show up as a
        // difference.
        const QString esperada = Valor(c.sequencia ? Q("SELECT last_value FROM pg_temp.sq_pedido_teste85")
                                                   : Q("SELECT last_value FROM kaldo_ven.sq_pedido"));
        // Formatted without decimals or exponent, as the default format of a double would turn a
        // key of seven digits or more into something like 1.23457e+06.
        EXPECT_EQ(QString::number(chave, 'f', 0), esperada);
        EXPECT_EQ(F("NUMERO_PEDIDO"), F("SEQUENCIAL_PEDIDO"));
        EXPECT_EQ(F("CODIGO_EMPRESA"), Q("85"));
        EXPECT_EQ(F("USUARIO_DIGITACAO"), UsuarioAtual());
        EXPECT_EQ(m->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->AsInteger(), c.regiao);
        EXPECT_EQ(F("REGIAO_VENDA"), c.regiao ? Q("Região Serra") : QString());
        EXPECT_EQ(F("CODIGO_EQUIPE_VENDA"), c.equipe ? Q("851") : QString());
        EXPECT_EQ(F("ID_EQUIPE_VENDA"), c.equipe ? Q("8501") : QString());
        // Three defaults joined so that one comparison covers them, in the order market, status,
        // freight type.
        EXPECT_EQ(F("MERCADO") + F("SITUACAO") + F("TIPO_FRETE"), Q("IAC"));
        // The two dates part ways in the second case: emission follows the list's date, three days
        // ahead, while arrival stays on today.
        EXPECT_EQ(m->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime(), hoje + c.diasData);
        EXPECT_EQ(m->FieldByName(QStringLiteral("DATA_CHEGADA"))->AsDateTime(), hoje);
        for (const char* z : {"ORDEM_CARREGAMENTO", "DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA",
                              "PEDIDO_PLATAFORMA", "VALOR_FRETE", "DISTRIBUICAO_REDE", "FECHADO", "COBRAR_FRETE_VENDA",
                              "REENTREGA"})
            EXPECT_EQ(F(z), Q("0")) << z;
        EXPECT_EQ(F("SITUACAO_PED"), Q("Incompleto"));
        EXPECT_EQ(F("CODIGO_MODALIDADE_FRETE"), Q("2"));
        EXPECT_EQ(F("DESCRICAO_CARTAO_SITUACAO"), Q("Aguardando geração do link."));
        m->Cancel();
        // Abandoned, yet accounted for when the numbering is controlled.
        EXPECT_EQ(Valor(Q("SELECT count(*) || '|' || COALESCE(max(sequencial_pedido)::text, '') || '|' || "
                          "COALESCE(max(status_pedido)::text, '') FROM kaldo_ven.ocorrencia_pedido WHERE codigo_empresa = 85")),
                  c.controla ? Q("1|%1|0").arg(QString::number(chave, 'f', 0)) : Q("0||"));
    }
}

// "&Novo" opens the detail on the inserted row; after it closes the list is
// searched again with the detail flag set meanwhile, and the detail is gone.
TEST_F(AcoesPedido, NewOrderOpensTheDetailAndSearchesAgain) {
    // One stored order, so that the list has something to find again after the new row has been
    // given up.
    Pedido(8501, "A", 1);
    Localiza();
    bool visto = false;
    ui.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
        visto = true;
        EXPECT_EQ(d.realiza_consulta, 1);
        EXPECT_EQ(form->MainTable->State(), dsInsert);
        EXPECT_TRUE(form->novo);
        EXPECT_FALSE(form->altera);
        // Queued inside the handler because the question only comes when the detail closes with an
        // unsaved row. Answering No discards that row.
        ui.ExpectConfirm(Q("Dados alterados. Deseja gravar o registro?"), mrNo);
        d.SetModalResult(mrCancel);
    });
    ASSERT_TRUE(ui.robot.Click(form->B_Novo).Ok());
    EXPECT_TRUE(visto);
    EXPECT_EQ(F_DigitacaoPedidoDetalhe, nullptr);
    EXPECT_FALSE(form->ChamadaTelaDetalhe);
    EXPECT_EQ(form->MainTable->State(), dsBrowse);
    // Only the stored order remains, so the discarded one was not saved.
    EXPECT_EQ(form->MainTable->RecordCount(), 1);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// Both alerts: pending orders of earlier days of the user's own agent (days
// from the agent's exception over the company's, never below 0, the fewest
// first, the days only with the automatic cancellation) and future deliveries.
TEST_F(AcoesPedido, PendingAndFutureDeliveryAlerts) {
    const QString base = Q("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as "
                           "infromações.");
    struct Caso {
        const char* caso;
        const char* parametros;
        const char* excecao;   // agent 8501's days, or null
        const char* pedidos;   // emission offsets and delivery of the orders
        QString mensagem;      // empty: no alert
    } casos[] = {
        {"alert off", "emitir_alerta_pedido_pendente = 0", nullptr, "2", QString()},
        {"no automatic cancellation", "emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = 0, dias_cancelamento_pedido = 5",
         nullptr, "2", base},
        {"company days", "emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = 1, dias_cancelamento_pedido = 5",
         nullptr, "2", base + Q(" Não havendo atualizações o pedido será cancelado em 3 dias!")},
        {"agent's days over the company's", "emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = 1, dias_cancelamento_pedido = 5",
         "10", "2", base + Q(" Não havendo atualizações o pedido será cancelado em 8 dias!")},
        {"overdue shows 0", "emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = 1, dias_cancelamento_pedido = 1",
         nullptr, "4", base + Q(" Não havendo atualizações o pedido será cancelado em 0 dias!")},
        {"fewest days first", "emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = 1, dias_cancelamento_pedido = 5",
         nullptr, "1,3", base + Q(" Não havendo atualizações o pedido será cancelado em 2 dias!")},
        {"today's orders do not count", "emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = 1", nullptr, "0", QString()},
    };
    // The days shown are the limit minus the order's age, cut off at 0. A limit of 5 and an age of
    // 2 give 3; the agent's limit of 10 gives 8; a limit of 1 and an age of 4 would give -3 and
    // shows 0. Orders aged 1 and 3 days have 4 and 2 left, and the 2 is announced.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Run(Q("DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 85"));
        Run(Q("DELETE FROM kaldo_ven.parametros_excecao_agente_can WHERE codigo_empresa = 85"));
        // Only the columns named in the case are changed, and the others keep the values of the
        // case before. The last case, for instance, still runs with the limit of 5 days.
        Parametros(c.parametros);
        if (c.excecao)
            Run(Q("INSERT INTO kaldo_ven.parametros_excecao_agente_can (codigo_empresa, codigo_representante, dias_cancelamento) "
                  "VALUES (85, 8501, %1)").arg(Q(c.excecao)));
        int seq = 8501;
        for (const QString& d : Q(c.pedidos).split(u',')) {
            // The age is filled in before the text is handed over, so Pedido receives no open
            // marker. The temporary byte array lives until the end of the whole statement, so the
            // pointer stays valid during the call.
            Pedido(seq, "E", 1, Q("data_emissao = date_trunc('day', LOCALTIMESTAMP(0)) - interval '%1 days'").arg(d).toUtf8().constData());
            ++seq;
        }
        // Another agent's and a load list's old orders never count.
        Pedido(8590, "E", 1, "codigo_representante = 8502, data_emissao = date_trunc('day', LOCALTIMESTAMP(0)) - interval '9 days'");
        // At nine days old, this order and the one before it would be the first to expire under a
        // limit of 5. If either were counted, the alert would announce 0 days instead of the
        // expected 3 or 2.
        Pedido(8591, "A", 1, "sequencial_romaneio = 8501, data_emissao = date_trunc('day', LOCALTIMESTAMP(0)) - interval '9 days'");
        // Makes the check read the parameters just written instead of the rows the form already
        // holds.
        form->Q_Parametros->Close();
        if (!c.mensagem.isEmpty()) ui.ExpectMessage(mtWarning, c.mensagem);
        form->verificaPedidoPedentes();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }

    const QString futura = Q("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os "
                             "pedidos para evitar futuros problemas!");
    // The first entry meets all the conditions and must warn. Each of the others takes one away:
    // the alert is switched off, the order was created today, or the delivery is today rather than
    // later.
    struct Futuro {
        int alerta;
        const char* pedido;
        bool mensagem;
    } futuros[] = {
        {1, "data_criacao = LOCALTIMESTAMP(0) - interval '1 day', data_entrega = LOCALTIMESTAMP(0) + interval '2 days'", true},
        {0, "data_criacao = LOCALTIMESTAMP(0) - interval '1 day', data_entrega = LOCALTIMESTAMP(0) + interval '2 days'", false},
        {1, "data_criacao = LOCALTIMESTAMP(0), data_entrega = LOCALTIMESTAMP(0) + interval '2 days'", false},
        {1, "data_criacao = LOCALTIMESTAMP(0) - interval '1 day', data_entrega = date_trunc('day', LOCALTIMESTAMP(0))", false},
    };
    for (const Futuro& f : futuros) {
        SCOPED_TRACE(f.pedido);
        Run(Q("DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 85"));
        Parametros(Q("emitir_alert_pedido_dt_futura = %1").arg(f.alerta).toUtf8().constData());
        Pedido(8501, "A", 1, f.pedido);
        form->Q_Parametros->Close();
        if (f.mensagem) ui.ExpectMessage(mtWarning, futura);
        form->verificaPedidoEntregaFutura();
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// ---------------------------------------------------------------------- alter

// Expedited or boxed orders need ALTERAR_PEDIDOS, approved orders of a
// category needing approval ALTERA_PEDIDO_APROVADO; a refusal leaves
// "&Altera" off; in every case the list is searched again on the order.
TEST_F(AcoesPedido, AlterChecksTheRightsAndSearchesAgain) {
    Pedido(8501, "A", 1, "sequencial_romaneio = 8501");   // EXPEDIDO
    Item(85011, 8501);
    Pedido(8502, "A", 1);                                  // boxed item
    Item(85021, 8502, "modo_embarque = 'B'");
    Pedido(8503, "A", 1, "sequencial_categoria_pedido = 8502");   // Aprovado, category needs approval
    Item(85031, 8503);
    Pedido(8504, "A", 1);                                  // Aprovado, category without approval
    Item(85041, 8504);
    // An order that is still open, which must open for alteration without either right.
    Pedido(8505, "E", 0);
    const QString expedido = Q("ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do "
                               "funcionário!");
    const QString aprovado = Q("ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do "
                               "funcionário!");
    // Each guarded order is tried twice with the two rights swapped, so holding the wrong right
    // cannot pass for holding the needed one. Orders 8504 and 8505 must open with neither.
    struct Caso {
        int pedido;
        int alterar, alterarAprovado;
        QString recusa;   // empty: the detail opens
    } casos[] = {
        {8501, 0, 1, expedido}, {8501, 1, 0, QString()}, {8502, 0, 1, expedido}, {8502, 1, 0, QString()},
        {8503, 1, 0, aprovado}, {8503, 0, 1, QString()}, {8504, 0, 0, QString()}, {8505, 0, 0, QString()},
    };
    Localiza();
    ASSERT_EQ(form->MainTable->RecordCount(), 5);
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::number(c.pedido).toStdString() + " " + std::to_string(c.alterar) + std::to_string(c.alterarAprovado));
        // The rights change in the database while the form stays open, so the cases pass only if
        // the screen reads them again and does not keep those from its opening.
        Run(Q("UPDATE kaldo_rh.funcionario SET alterar_pedidos = %1, altera_pedido_aprovado = %2 WHERE upper(username) = '%3'")
                .arg(c.alterar)
                .arg(c.alterarAprovado)
                .arg(usuario));
        // Visits another order and comes back, so the case begins with a real change of row. A
        // refusal leaves "&Altera" off, and the next case is often the same order, which needs the
        // button on again.
        Foca(c.pedido == 8505 ? 8504 : 8505);
        Foca(c.pedido);
        ASSERT_TRUE(form->B_Altera->Enabled());
        bool aberto = false;
        if (c.recusa.isEmpty())
            ui.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
                aberto = true;
                EXPECT_EQ(d.realiza_consulta, 1);
                EXPECT_EQ(form->MainTable->State(), dsEdit);
                EXPECT_EQ(Focado(), c.pedido);
                d.SetModalResult(mrCancel);
            });
        else
            ui.ExpectMessage(mtWarning, c.recusa);
        form->MainTable->Close();   // the search after must reopen it
        form->MainTable->Open();
        // Reopening the table puts the cursor back at the start, so the order has to be focused
        // again before the click.
        Foca(c.pedido);
        ASSERT_TRUE(ui.robot.Click(form->B_Altera).Ok());
        EXPECT_EQ(aberto, c.recusa.isEmpty());
        EXPECT_EQ(Focado(), c.pedido);
        EXPECT_EQ(form->MainTable->State(), dsBrowse);
        EXPECT_EQ(form->B_Altera->Enabled(), c.recusa.isEmpty());
        EXPECT_EQ(F_DigitacaoPedidoDetalhe, nullptr);
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        // Holds for refused alterations as well as for those that opened the detail. The text uses
        // the order number, 1 for key 8501, and not the key.
        EXPECT_TRUE(form->LogAlteracao().startsWith(Q("(Alteração): Pedido: %1 - Usuário: ").arg(c.pedido - 8500)))
            << form->LogAlteracao().toStdString();
    }
}

// Enter or Tab on an order number compared by "=" opens the order when the
// search found exactly one; another operator only searches, even when it
// finds one, and several orders found stay listed.
TEST_F(AcoesPedido, EnterOnASingleOrderNumberOpensIt) {
    // These three orders have the numbers 1, 11 and 12. "=" with 1 finds one of them, "Contendo"
    // with 1 finds all three and with 2 finds only order 12, and 99 finds none. A single hit under
    // "Contendo" is the case that tells the operator's rule from the count's.
    Pedido(8501, "A", 1);
    Pedido(8511, "A", 1);
    Pedido(8512, "A", 1);
    const struct {
        const char* texto;
        int operador;   // ComboOperador: 0 "Contendo" ("2" finds order 12 alone), 3 "="
        Word tecla;
        bool abre;
    } casos[] = {{"1", 3, VK_RETURN, true},   {"1", 3, VK_TAB, true},     {"1", 0, VK_RETURN, false},
                 {"2", 0, VK_RETURN, false},  {"2", 0, VK_TAB, false},    {"99", 3, VK_RETURN, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " " + std::to_string(c.operador) + " " + std::to_string(c.tecla));
        form->ComboCampo->SetItemIndex(0);
        form->ComboOperador->SetItemIndex(c.operador);
        form->Word_Search->SetText(Q(c.texto));
        bool aberto = false;
        if (c.abre)
            ui.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
                aberto = true;
                EXPECT_EQ(Focado(), 8501);
                d.SetModalResult(mrCancel);
            });
        // A copy that can be changed, since the case is const and VCL key handlers take the key by
        // reference.
        Word tecla = c.tecla;
        form->Word_SearchKeyDown(form->Word_Search, tecla, TShiftState());
        EXPECT_EQ(aberto, c.abre);
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    }
}

// --------------------------------------------------------------------- cancel

// The cancel's path by the order: No stops, a bulletin refuses, an open order
// goes to the reason dialog, an invoiced one needs all its notes cancelled and
// a second Yes; the route planner's question can stop it; the right is checked
// in the handler too.
TEST_F(AcoesPedido, CancelFollowsTheOrdersState) {
    Pedido(8501, "A", 1);
    Pedido(8502, "A", 1);
    // Order 8502 has two bulletins, and the message must name 76. That one has the lower row id,
    // 8501, but is inserted second, so the choice cannot rest on the order of insertion.
    Run(Q("INSERT INTO kaldo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, sequencial_pedido, "
          "id_boletim_ocorrencia_dev) VALUES (8502, 8502, 77), (8501, 8502, 76)"));
    Pedido(8503, "F", 1);
    // Order 8503 has one note that is still live, while both notes of 8504 are already cancelled.
    // That difference decides whether the cancel is refused or goes on to the second question.
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, situacao) VALUES "
          "(8503, 8503, 5, 'I'), (8504, 8504, 6, 'C'), (8505, 8504, 7, 'C')"));
    Pedido(8504, "F", 1);
    Pedido(8505, "A", 1);
    Run(Q("INSERT INTO kaldo_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, "
          "codigo_empresa, sequencial_pedido) VALUES (8505, 851, 85, 8505)"));
    Localiza();
    const QString pergunta = Q("Deseja cancelar o pedido selecionado ?");
    // Queues the reason dialog and its answer. motivo is captured by value because the handler
    // runs later, during the click, when the parameter of this lambda no longer exists. The other
    // captures refer to objects that outlive the click.
    auto dialogo = [&](int motivo) {
        ui.ExpectModal<TF_DigitacaoPedidoCancelamento>([&, motivo](TF_DigitacaoPedidoCancelamento& d) {
            EXPECT_EQ(d.pedido, Focado());
            d.cmbMotivo->SetKeyValue(Variant(motivo));
            ASSERT_TRUE(ui.robot.Click(d.btnConfirmar).Ok());
        });
    };
    // roteiro queues the dialogs of one case in the order they must appear. The cases must stay in
    // this sequence: orders 8501, 8504 and 8505 are used twice, first with a No that must leave
    // them as they were and later with the Yes that cancels them.
    struct Caso {
        const char* caso;
        int pedido;
        std::function<void()> roteiro;
        QString situacao;
    } casos[] = {
        {"No", 8501, [&] { ui.ExpectConfirm(pergunta, mrNo); }, Q("A|")},
        {"bulletin", 8502,
         [&] {
             ui.ExpectConfirm(pergunta, mrYes);
             ui.ExpectMessage(mtWarning, Q("Não é possivel Cancelar o Pedido 8502, ele esta vinculado ao Boletim de Ocorrencia 76"));
         },
         Q("A|")},
        {"live note", 8503,
         [&] {
             ui.ExpectConfirm(pergunta, mrYes);
             ui.ExpectMessage(mtWarning, Q("É necessário cancelar a(s) nota(s) referente(s) a este pedido! "));
         },
         Q("F|")},
        {"cancelled notes, second No", 8504,
         [&] {
             ui.ExpectConfirm(pergunta, mrYes);
             ui.ExpectConfirm(Q("Confirma o cancelamento do pedido?"), mrNo);
         },
         Q("F|")},
        {"route planner No", 8505,
         [&] {
             ui.ExpectConfirm(pergunta, mrYes);
             ui.ExpectConfirm(Q("O pedido que está tentando cancelar está vinculado ao roteirizador 851, deseja realmente "
                                "cancelar o pedido?"),
                              mrNo);
         },
         Q("A|")},
        {"cancelled notes, second Yes", 8504,
         [&] {
             ui.ExpectConfirm(pergunta, mrYes);
             ui.ExpectConfirm(Q("Confirma o cancelamento do pedido?"), mrYes);
             // Reason 3 here and 2 in the other cases, so the stored "C|3" shows that the chosen
             // reason is saved and not a fixed one.
             dialogo(3);
         },
         Q("C|3")},
        {"route planner Yes", 8505,
         [&] {
             ui.ExpectConfirm(pergunta, mrYes);
             ui.ExpectConfirm(Q("O pedido que está tentando cancelar está vinculado ao roteirizador 851, deseja realmente "
                                "cancelar o pedido?"),
                              mrYes);
             dialogo(2);
         },
         Q("C|2")},
        {"open order", 8501,
         [&] {
             ui.ExpectConfirm(pergunta, mrYes);
             dialogo(2);
         },
         Q("C|2")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        Foca(c.pedido);
        c.roteiro();
        ASSERT_TRUE(ui.robot.Click(form->B_Cancela).Ok());
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        EXPECT_EQ(Situacao(c.pedido), c.situacao);
        // The search that follows a cancel must put the cursor back on the same order, and so must
        // a refusal.
        EXPECT_EQ(Focado(), c.pedido);
        EXPECT_EQ(F_DigitacaoPedidoCancelamento, nullptr);
    }
    // The comparison of the two days is a boolean, which PostgreSQL joins to the text as "true".
    // The user name is expected in upper case.
    EXPECT_EQ(Valor(Q("SELECT usuario_cancelamento || '|' || (date_trunc('day', data_cancelamento) = "
                      "date_trunc('day', LOCALTIMESTAMP)) FROM kaldo_ven.pedido WHERE sequencial_pedido = 8501")),
              usuario + Q("|true"));
    // Without the right the handler refuses, whatever the button's state.
    Pedido(8506, "A", 1);
    Localiza();
    Foca(8506);
    // The right is withdrawn only after the row was focused, so the screen had set up its buttons
    // while the user still had it. The refusal must therefore come from a check made at the time
    // of the click.
    Run(Q("UPDATE kaldo_rh.funcionario SET cancelar_pedido = 0 WHERE upper(username) = '%1'").arg(usuario));
    ui.ExpectMessage(mtWarning, Q("ATENÇÃO! Usuário sem permissão para cancelar pedido! Verifique as permissões do funcionário!"));
    form->B_CancelaClick(form);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Situacao(8506), Q("A|"));
}

// The reason list never offers reason 1 and starts on the blank 0, which is
// refused; the package refuses an order with a live note and nothing changes.
TEST_F(AcoesPedido, CancellationDialogReasonsAndThePackagesRefusal) {
    Pedido(8501, "F", 1);
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida, situacao) VALUES "
          "(8501, 8501, 5, 'I')"));
    // Creates the dialog directly and so passes by the list's own check for live notes. Otherwise
    // that check would stop the cancel first and the package's refusal would never be reached. The
    // order key has to be set before the dialog is shown.
    auto* d = CreateForm<TF_DigitacaoPedidoCancelamento>(Application);
    d->pedido = 8501;
    ui.ExpectModal<TF_DigitacaoPedidoCancelamento>([&](TF_DigitacaoPedidoCancelamento& f) {
        QStringList motivos;
        for (f.Q_Motivo->First(); !f.Q_Motivo->Eof(); f.Q_Motivo->Next())
            motivos << f.Q_Motivo->Fields()[0]->AsString() + u'=' + f.Q_Motivo->Fields()[1]->AsString();
        EXPECT_EQ(motivos, (QStringList{Q("0= "), Q("2=Desistência do cliente"), Q("3=Erro de digitação")}));
        EXPECT_EQ(f.cmbMotivo->KeyValue().toInt(), 0);
        EXPECT_EQ(f.Caption(), Q("Motivo Cancelamento Pedido"));
        EXPECT_LT(f.btnConfirmar->Left(), f.B_Sair->Left());
        // Confirming on the blank reason must only warn. A modal result still at mrNone means that
        // the dialog stays open for another choice.
        ui.ExpectMessage(mtWarning, Q("É Necessário Informar o Motivo de Cancelamento!"));
        ui.robot.Click(f.btnConfirmar);
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.cmbMotivo->SetKeyValue(Variant(2));
        QString erro;
        try {
            // The handler is called directly and not through the robot, so the database error
            // arrives in this try block.
            f.btnConfirmarClick(&f);
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_TRUE(erro.contains(Q("Pedido 8501 possui nota fiscal não cancelada"))) << erro.toStdString();
        EXPECT_EQ(f.ModalResult(), mrNone);
        SalvaImagem(f.Widget()->grab().toImage(), Q("cancelamento_pedido.png"));
        // The failed confirmation left the dialog open, so it has to be closed here for ShowModal
        // below to return.
        ui.robot.Click(f.B_Sair);
    });
    d->ShowModal();
    d->Free();
    EXPECT_EQ(Situacao(8501), Q("F|"));
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The card link clean-up by the order's state, against the card service's
// fake: which calls are made, what the dialog answers and whether the order
// ends cancelled.
TEST_F(AcoesPedido, CancellationCleansUpTheCardLink) {
    kaldo::test::FakeCieloCheckout cielo{QStringLiteral("cliente-85"), QStringLiteral("segredo-85")};
    ASSERT_TRUE(cielo.Start());
    cielo.Token(1200);
    // The integration's address is that of the fake server, so the requests made by the dialog end
    // up there. The user matches the client name the fake was created with.
    Run(Q("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES "
          "(85, 'Cielo Checkout', '%1/', 'cliente-85')").arg(cielo.BaseUrl()));
    // The password is kept in the settings and not in the table. Its name ends in the
    // integration's id, 85, and its value has to match the one given to the fake.
    vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api85"), QStringLiteral("segredo-85"));
    // Deleting a link and asking for its payments share one base path, so the second marker is
    // used twice. The three values are passed in one arg call and filled in a single pass.
    Run(Q("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES "
          "(85, 'Token', '%1'), (85, 'ExcluirLinkPagamento', '%2'), (85, 'ConsultarPagamentoIDLink', '%2'), "
          "(85, 'CancelarTransacao', '%3')")
            .arg(Q(kaldo::test::FakeCieloCheckout::kToken), Q(kaldo::test::FakeCieloCheckout::kProdutos),
                 Q(kaldo::test::FakeCieloCheckout::kPedidos)));
    // Together with 8501, which is not a card, these give the kinds of charge to tell apart: 8502
    // is a card tied to the integration and 8503 a card without one. Only 8502, and only with a
    // link on the order, may lead to calls.
    Run(Q("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api, id_integracao_api) "
          "VALUES (8502, 'Cartão Checkout', 'CT', 1, 85), (8503, 'Cartão Maquininha', 'CT', 0, NULL)"));
    // The payments answer carries the order number "ord-85". When the order has a link but no
    // number of its own, the void has to use this one.
    const QByteArray pago = R"({"$id":"1","orders":[{"orderNumber":"ord-85","payment":{"createdDate":"2026-12-16T08:30:00","status":"2","price":15000}}]})";
    struct Caso {
        const char* caso;
        const char* pedido;   // the order's card columns
        std::function<void()> servico;
        QStringList chamadas;   // method and path of the service's calls, tokens aside
        QString erro;           // the start of the error raised, empty when none
        QString situacao;
    } casos[] = {
        {"not a card", "id_especie_cobranca = 8501, id_link = 'L1'", [] {}, {}, QString(), Q("C|2")},
        {"card not integrated", "id_especie_cobranca = 8503, id_link = 'L1'", [] {}, {}, QString(), Q("C|2")},
        {"card without a link", "id_especie_cobranca = 8502", [] {}, {}, QString(), Q("C|2")},
        {"link with order number", "id_especie_cobranca = 8502, id_link = 'L1', order_number_link = 'N1'",
         [&] { cielo.Cancelamento(R"({"status":"5"})"); },
         {Q("PUT /api/public/v2/orders/N1/void"), Q("DELETE /api/public/v1/products/L1")}, QString(), Q("C|2")},
        {"payments answer an order number", "id_especie_cobranca = 8502, id_link = 'L1'",
         [&] {
             cielo.Pagamentos(pago);
             cielo.Cancelamento(R"({"status":"5"})");
         },
         {Q("GET /api/public/v1/products/L1/payments"), Q("PUT /api/public/v2/orders/ord-85/void"),
          Q("DELETE /api/public/v1/products/L1")},
         QString(), Q("C|2")},
        {"payments fail: deleted only", "id_especie_cobranca = 8502, id_link = 'L1'",
         [&] { cielo.Pagamentos(R"({"message":"falha"})", 500); },
         {Q("GET /api/public/v1/products/L1/payments"), Q("DELETE /api/public/v1/products/L1")}, QString(), Q("C|2")},
        {"void fails", "id_especie_cobranca = 8502, id_link = 'L1', order_number_link = 'N1'",
         [&] { cielo.Cancelamento(R"({"message":"negado"})", 400); }, {Q("PUT /api/public/v2/orders/N1/void")},
         Q("Erro cancelamento Cielo (CancelarTransacao) \r"), Q("A|")},
        {"delete fails", "id_especie_cobranca = 8502, id_link = 'L1', order_number_link = 'N1'",
         [&] {
             cielo.Cancelamento(R"({"status":"5"})");
             cielo.Link(R"({"message":"negado"})", 400);
         },
         {Q("PUT /api/public/v2/orders/N1/void"), Q("DELETE /api/public/v1/products/L1")},
         Q("Erro cancelamento Cielo(ExcluirLinkPagamento) \r"), Q("A|")},
    };
    // The void comes before the delete, and the order is cancelled only after both. A failed void
    // therefore stops everything, a failed delete leaves the order approved, and a failed payments
    // query merely skips the void, as no order number is known.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case builds order 8501 again under the same key, so the previous one goes first,
        // with its history and items ahead of it.
        Run(Q("DELETE FROM kaldo_ven.historico_transacao_cartao WHERE sequencial_pedido BETWEEN 8500 AND 8599"));
        Run(Q("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 8501"));
        Run(Q("DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 85"));
        Pedido(8501, "A", 1, c.pedido);
        Item(85011, 8501);
        c.servico();
        // Emptied just before the dialog runs, so the list compared below holds the requests of
        // this case alone.
        cielo.peer.ClearRequests();
        auto* d = CreateForm<TF_DigitacaoPedidoCancelamento>(Application);
        d->pedido = 8501;
        // The dialog is never shown here, so its preparation is run by hand. The reason is set
        // afterwards because the dialog starts on the blank one.
        d->FormShow(d);
        d->cmbMotivo->SetKeyValue(Variant(2));
        QString erro;
        try {
            d->btnConfirmarClick(d);
        } catch (const Exception& e) {
            erro = e.Message();
        }
        d->Free();
        if (c.erro.isEmpty()) EXPECT_EQ(erro, QString());
        else {
            EXPECT_TRUE(erro.startsWith(c.erro)) << erro.toStdString();
            EXPECT_GT(erro.size(), c.erro.size()) << "the service's own text follows";
        }
        QStringList chamadas;
        // Token requests are left out, so the expected lists hold whether or not a new token had
        // to be fetched for the case.
        for (const auto& r : cielo.peer.Requests())
            if (!r.path.contains(Q(kaldo::test::FakeCieloCheckout::kToken))) chamadas << r.method + u' ' + r.path;
        EXPECT_EQ(chamadas, c.chamadas);
        EXPECT_EQ(Situacao(8501), c.situacao);
        cielo.Link(R"({"id":"L1"})");   // back to a working link route
    }
    cielo.Stop();
}

// ----------------------------------------------------------------------- move

// The move's refusals, the dialog's origin and destinations, No keeping the
// dialog, Yes moving the order with its items and committing.
TEST_F(AcoesPedido, MoveRefusesOrMovesTheOrder) {
    Pedido(8501, "A", 1, "sequencial_romaneio = 8501");
    Pedido(8502, "C", 1);
    Pedido(8503, "E", 0);
    Pedido(8504, "A", 1);
    Item(85041, 8504);
    Item(85042, 8504);
    Localiza();
    const struct {
        int pedido;
        QString texto;
    } recusas[] = {
        {8501, Q("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio 8501! Por favor verifique.")},
        {8502, Q("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique.")},
        {8503, Q("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique.")},
    };
    for (const auto& r : recusas) {
        Foca(r.pedido);
        ui.ExpectMessage(mtWarning, r.texto);
        ASSERT_TRUE(ui.robot.Click(form->B_Mover).Ok());
        EXPECT_TRUE(ui.Done()) << r.pedido << ui.TranscriptLines().join(u'\n').toStdString();
    }
    Foca(8504);
    // Gives company 86 its own sequence with a known start, so the moved order's key can be
    // foreseen: 860000.
    Run(Q("CREATE TEMP SEQUENCE sq_pedido_destino86 START WITH 860000"));
    Run(Q("UPDATE kaldo_ven.parametros SET sq_pedido = 'pg_temp.sq_pedido_destino86' WHERE codigo_empresa = 86"));
    // Names the order by its number, 4 for key 8504, and not by its key.
    const QString pergunta = Q("O Pedido 4 será cancelado na Empresa 85 e será movido para a Empresa 86. Confirma a operação?");
    ui.ExpectModal<TF_DigitacaoPedidoMover>([&](TF_DigitacaoPedidoMover& d) {
        EXPECT_EQ(d.Caption(), Q("Mover Pedido"));
        EXPECT_EQ(d.lblEmpresa->Caption(), Q("85 - (85) Empresa Ações"));
        EXPECT_EQ(d.lblPedido->Caption(), Q("4"));
        EXPECT_EQ(d.lblCliente->Caption(), Q("8503 - Serra"));
        EXPECT_EQ(d.lblAgente->Caption(), Q("8501 - Agente"));
        EXPECT_EQ(d.lblCategoria->Caption(), Q("8501 - Venda"));
        EXPECT_EQ(d.lblTotalPedido->Caption(), Q("600,00"));
        QStringList destinos;
        for (d.Q_Empresa->First(); !d.Q_Empresa->Eof(); d.Q_Empresa->Next())
            destinos << d.Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
        // Of the three companies, 85 is left out as the origin and 186 because the user has no
        // permission for it.
        EXPECT_EQ(destinos, QStringList{Q("(86) Empresa Destino")});
        EXPECT_EQ(d.ComboEmpresa->KeyValue().toInt(), 86);
        SalvaImagem(d.Widget()->grab().toImage(), Q("mover_pedido.png"));
        // The No must leave the dialog open with its choice intact; the same button is then
        // pressed again in the same dialog and this time confirmed.
        ui.ExpectConfirm(pergunta, mrNo);
        ui.robot.Click(d.B_Confirmar);
        EXPECT_EQ(d.ModalResult(), mrNone);
        ui.ExpectConfirm(pergunta, mrYes);
        ui.robot.Click(d.B_Confirmar);
    });
    ASSERT_TRUE(ui.robot.Click(form->B_Mover).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    // The original order ends cancelled but without a reason, unlike one cancelled through the
    // reason dialog.
    EXPECT_EQ(Situacao(8504), Q("C|"));
    // Seen from another session: committed.
    PGconn* outra = kaldo::test::Connect();
    // A second connection sees only committed rows, so an uncommitted move would give no row here.
    // The text lists the new key, its company, the key of the original order, the status and the
    // number of items, which must be the two of order 8504.
    PGresult* r = PQexec(outra, "SELECT p.sequencial_pedido || '|' || p.codigo_empresa || '|' || p.sequencial_pedido_origem || '|' "
                                "|| p.situacao || '|' || (SELECT count(*) FROM kaldo_ven.item_pedido i WHERE "
                                "i.sequencial_pedido = p.sequencial_pedido) FROM kaldo_ven.pedido p WHERE p.codigo_empresa = 86");
    ASSERT_EQ(PQntuples(r), 1);
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(r, 0, 0)), Q("860000|86|8504|A|2"));
    PQclear(r);
    PQfinish(outra);
    EXPECT_EQ(form->MainTable->State(), dsBrowse);
}

// With no other permitted company the destination list is empty and the
// confirmation says so and calls nothing; the package itself refuses an
// order in a load list.
TEST_F(AcoesPedido, MoveWithoutDestinationAndThePackagesRefusal) {
    // Takes away the only other permission, so company 85 alone is left, and an order cannot be
    // moved to where it already is.
    Run(Q("DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 86"));
    Pedido(8504, "A", 1);
    Localiza();
    Foca(8504);
    ui.ExpectModal<TF_DigitacaoPedidoMover>([&](TF_DigitacaoPedidoMover& d) {
        EXPECT_TRUE(d.Q_Empresa->IsEmpty());
        ui.ExpectMessage(mtWarning, Q("Não há empresa de destino para mover o pedido."));
        ui.robot.Click(d.B_Confirmar);
        // The warning does not close the dialog, so the test has to leave it by its exit button.
        ui.robot.Click(d.B_Sair);
    });
    ASSERT_TRUE(ui.robot.Click(form->B_Mover).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Situacao(8504), Q("A|"));
    // The order is put in a load list only now, after the screen's part is over. The package
    // function is then called without the screen, so the refusal can only be its own.
    Run(Q("UPDATE kaldo_ven.pedido SET sequencial_romaneio = 8501 WHERE sequencial_pedido = 8504"));
    QString erro;
    try {
        Run(Q("SELECT kaldo_ven_pkg_pedido.mover_pedido_empresa(8504, 86)"));
    } catch (const Exception& e) {
        erro = e.Message();
    }
    EXPECT_TRUE(erro.contains(Q("romaneio 8501"))) << erro.toStdString();
    // The refusal must come before anything is created: company 86 still has no order.
    EXPECT_EQ(Valor(Q("SELECT count(*) FROM kaldo_ven.pedido WHERE codigo_empresa = 86")), Q("0"));
}

// ---------------------------------------------------------------- stock query

// The day's availability by the searched region ("R") or team ("E"), stock
// rows only, by product; any other filter opens nothing and prints nothing.
TEST_F(AcoesPedido, StockQueryByRegionTeamOrNothing) {
    // The second availability is yesterday's. Product row 8503 hangs on it with 999 units, and
    // that number would appear in the result if the query did not keep to the day.
    Run(Q("INSERT INTO kaldo_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data) VALUES "
          "(8501, 85, date_trunc('day', LOCALTIMESTAMP(0))), (8502, 85, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day')"));
    Run(Q("INSERT INTO kaldo_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, "
          "sequencial_produto) VALUES (8501, 8501, 8501), (8502, 8501, 8502), (8503, 8502, 8501)"));
    // The stock is the initial quantity plus the reallocated one, less what was sold. Picanha has
    // 100 + 20 = 120, sold 30, so 90 remain; Alcatra's NULLs count as 0 and leave 50. The rows
    // come by description, so Alcatra is first although its code is the higher.
    Run(Q("INSERT INTO kaldo_ven.disponibilidade_regiao (id_disponibilidade_produto, sequencial_regiao_venda, "
          "quantidade_inicial, quantidade_realocada, vendido) VALUES (8501, 8501, 100, 20, 30), (8502, 8501, 50, NULL, NULL), "
          "(8503, 8501, 999, 0, 0)"));
    // A reallocation can be negative: Picanha has 40 - 5 = 35, sold 10, so 25 remain. Alcatra
    // starts from 0 and is expected to be left out, even though 10 units were moved in.
    Run(Q("INSERT INTO kaldo_ven.disponibilidade_equipe_venda (id_disponibilidade_produto, id_equipe_venda, "
          "quantidade_inicial, quantidade_realocada, vendido) VALUES (8501, 8501, 40, -5, 10), (8502, 8501, 0, 10, 0)"));
    struct Caso {
        const char* filtro;
        int campo;
        const char* texto;
        QStringList linhas;
        // Field with the heading of the group, or nullptr when the filter opens no query. It also
        // decides whether a report preview is expected.
        const char* grupo;
    } casos[] = {
        {"R", 6, "8501",
         {Q("1234567-Alcatra|50|0|50"), Q("000851-Picanha|120|30|90")}, "REGIAO_VENDA"},
        {"E", 5, "851", {Q("000851-Picanha|35|10|25")}, "EQUIPE_VENDA"},
        {"X", 6, "8501", {}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        Run(Q("UPDATE kaldo_ven.parametros SET filtro_digitacao_pedido = '%1' WHERE codigo_empresa = 85").arg(Q(c.filtro)));
        form->ComboCampo->SetItemIndex(c.campo);
        form->Word_Search->SetText(Q(c.texto));
        ui.ExpectModal<TF_DigitacaoPedidoConsultaSaldo>([&](TF_DigitacaoPedidoConsultaSaldo& f) {
            EXPECT_EQ(f.Caption(), Q("Consulta Saldo Estoque"));
            // With a filter other than "R" or "E" the grid may have no data source at all, so each
            // step is checked before it is used and the list of lines just stays empty.
            TDataSet* q = f.DBGrid1->DataSource() ? f.DBGrid1->DataSource()->DataSet() : nullptr;
            QStringList linhas;
            if (q && q->Active())
                for (q->First(); !q->Eof(); q->Next())
                    linhas << QStringList{q->FieldByName(QStringLiteral("DESCRICAO_PRODUTO"))->AsString(),
                                          q->FieldByName(QStringLiteral("ESTOQUE"))->AsString(),
                                          q->FieldByName(QStringLiteral("VENDIDOS"))->AsString(),
                                          q->FieldByName(QStringLiteral("DISPONIVEL"))->AsString()}
                                  .join(u'|');
            EXPECT_EQ(linhas, c.linhas);
            if (c.grupo) {
                EXPECT_EQ(q->FieldByName(QString::fromLatin1(c.grupo))->AsString(),
                          *c.filtro == 'R' ? Q("8501 - Região Serra") : Q("851 - Equipe Serra"));
                TReport* rel = *c.filtro == 'R' ? f.RB_RelatorioR : f.RB_RelatorioE;
                // Queued before the print button is pressed further down. The pages are examined
                // while the preview is open, and the handler closes it at the end.
                ui.ExpectModal<TF_Preview>([&](TF_Preview& p) {
                    const TReportDocument& doc = rel->Document();
                    ASSERT_EQ(doc.Pages.size(), 1u);
                    const QStringList textos = doc.Pages[0].Texts();
                    for (const char* t : {"Saldo Estoque", "Produto", "Alocado", "Vendido", "Saldo para Venda", "Emissão:",
                                          "Pag.:", "Usuário:", *c.filtro == 'R' ? "Região de Venda:" : "Equipe de Venda:"})
                        EXPECT_TRUE(textos.contains(Q(t))) << t;
                    EXPECT_TRUE(textos.contains(UsuarioAtual()));
                    EXPECT_TRUE(textos.contains(FormatDateTime(Q("dd/mm/yyyy"), std::floor(DataHoraServidor()))));
                    QStringList produtos;
                    // Counts the printed product texts, so a row missing from the report or
                    // printed twice is noticed.
                    for (const TDisplayItem* i : doc.Pages[0].FindAll(QStringLiteral("DESCRICAO_PRODUTO"))) produtos << i->Text;
                    EXPECT_EQ(produtos.size(), c.linhas.size());
                    if (*c.filtro == 'R') {
                        SalvaImagem(rel->PageImage(1, 96), Q("saldo_estoque_relatorio.png"));
                        EXPECT_EQ(f.ppDetailBand1->Color(), QColor(Qt::white));   // the second row's
                    }
                    ui.robot.Click(p.B_Sair);
                });
                if (*c.filtro == 'R') SalvaImagem(f.Widget()->grab().toImage(), Q("saldo_estoque.png"));
            }
            ui.robot.Click(f.SpeedButton1);   // no filter: nothing is shown
            ui.robot.Click(f.B_Sair);
        });
        ASSERT_TRUE(ui.robot.Click(form->B_Pesquisa_Principal).Ok());
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        EXPECT_EQ(F_DigitacaoPedidoConsultaSaldo, nullptr);
    }
}

// ------------------------------------------------------------ export, picture

// "Exportar para Excel" writes the grid's rows to the chosen file; read back.
TEST_F(AcoesPedido, ExportWritesTheGridsRows) {
    // Order 8502 has no items and is still open, and it must be exported like the other one.
    Pedido(8501, "A", 1);
    Item(85011, 8501);
    Pedido(8502, "E", 0);
    Localiza();
    QTemporaryDir dir;
    const QString nome = dir.filePath(Q("pedidos.xlsx"));
    // The file dialog and the closing message are both answered from the queue, in the order they
    // come up during the click.
    ui.ExpectSaveFile(nome);
    ui.ExpectMessage(mtInformation, Q("Exportação do grid concluída."));
    ASSERT_TRUE(ui.robot.Click(form->btnExportarExcel).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    const auto lido = kaldo::test::LePlanilha(nome);
    ASSERT_TRUE(lido.ok) << lido.erro.toStdString();
    QStringList numeros;
    int colunaNumero = -1;
    // A cell is a JSON object with its value under "n" when it is a number and under "s" when it
    // is text. A number is turned into text without trailing decimals, so 1.0 compares as "1".
    auto texto = [](const QJsonValue& c) {
        const QJsonObject o = c.toObject();
        return o.contains(QStringLiteral("n")) ? QString::number(o.value(QStringLiteral("n")).toDouble())
                                               : o.value(QStringLiteral("s")).toString();
    };
    for (const auto& linha : lido.rows) {
        const QJsonArray celulas = linha.toArray();
        // Until the column heading has been found, a row is searched for it and then skipped,
        // heading row included. The heading can therefore be in any column and need not be on the
        // first row.
        if (colunaNumero < 0) {
            for (int i = 0; i < celulas.size(); ++i)
                if (texto(celulas[i]) == Q("Nº Pedido")) colunaNumero = i;
            continue;
        }
        // Rows that end before the column, or have nothing in it, are not orders and are passed
        // over.
        if (colunaNumero < celulas.size() && !texto(celulas[colunaNumero]).isEmpty())
            numeros << texto(celulas[colunaNumero]);
    }
    ASSERT_GE(colunaNumero, 0);
    // Sorted because the test is about which orders are in the file, not about their order.
    // Sorting as text is enough for numbers of one digit.
    numeros.sort();
    EXPECT_EQ(numeros, (QStringList{Q("1"), Q("2")}));
}

// The list with its actions shown.
TEST_F(AcoesPedido, ScreenshotOfTheListWithItsActions) {
    Pedido(8501, "A", 1);
    Item(85011, 8501);
    Pedido(8502, "E", 0);
    Localiza();
    // The element type is written out so that the pointers are converted to their common base;
    // buttons of different classes would not let it be deduced.
    for (TControl* b : std::initializer_list<TControl*>{form->B_Novo, form->B_Altera, form->B_Pesquisa_Principal, form->B_Cancela,
                                                        form->B_Mover, form->btnExportarExcel})
        EXPECT_TRUE(b->Visible()) << b->Name().toStdString();
    EXPECT_EQ(form->B_Pesquisa_Principal->Caption(), Q("Est&oque"));
    EXPECT_TRUE(form->Estoque1->Visible());
    SalvaImagem(form->Widget()->grab().toImage(), Q("pedidos_acoes.png"));
    // The pop-up item "Estoque" opens the stock query as the button does.
    ui.ExpectModal<TF_DigitacaoPedidoConsultaSaldo>([&](TF_DigitacaoPedidoConsultaSaldo& f) {
        EXPECT_EQ(f.Owner(), form);
        // The filter comes from company 85's parameters, which the fixture sets to "R".
        EXPECT_EQ(f.Filtro(), Q("R"));
        ui.robot.Click(f.B_Sair);
    });
    ASSERT_TRUE(ui.robot.Click(form->Estoque1).Ok());
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(F_DigitacaoPedidoConsultaSaldo, nullptr);
}

} // namespace
