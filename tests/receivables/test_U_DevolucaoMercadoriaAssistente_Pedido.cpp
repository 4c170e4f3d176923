// The return order dataset of the wizard: the order rules as one table of
// refusals, the order sequence of the company and its fallback, the sales
// teams in team mode, the category filters, the commercial section, the null
// replacements of the stored order, its key in list 0 and the occurrence row;
// the return order entry on it: items, prices, closing, and its header's
// searches, exits, credit situation, discounts, show and grid keys.
#include "receivables/returns/U_DevolucaoMercadoriaAssistente.h"
#include "receivables/returns/U_DevolucaoDigitacaoPedido.h"

#include "library/KitDevolucao.h"
#include "payables/U_AprovacaoTituloPagarDetalhe.h"
#include "platform/db/db.h"
#include "platform/sys/SysUtils.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/invoicing/FaturamentoFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/ScreenFixture.h"

#include <QImage>
#include <QWidget>

#include <memory>

using namespace vcl;
using namespace kaldo;

namespace {

// Messages and row texts carry accents, so literals pass through UTF-8 here; plain ASCII column
// names may use fromLatin1 instead. An expected message built the Latin-1 way would differ from
// the shown one at the first accented letter, as in "Não é possível".
QString Q(const char* s) { return QString::fromUtf8(s); }

using W = TF_DevolucaoMercadoriaAssistente;

// Stands in for the entry screen while the dataset's rules are tested alone: the dataset asks its
// Entrada for settings and gets these fields. The defaults are region mode, no price table check,
// no customer-owned species and full viewing, which let the baseline order through. The tests that
// open the real entry replace it, since there form->Entrada points at the screen.
struct EntradaTeste : TEntradaPedidoDevolucao {
    QString filtro = QStringLiteral("R");
    bool tabela = false, especieCliente = false;
    // focos counts the calls of FocaEquipeVenda, so a test can tell whether the refusal also sent
    // the user to the team field. The counter keeps its value between cases and has to be reset by
    // the test.
    int visualizar = 1, focos = 0;
    QString FiltroDigitacaoPedido() const override { return filtro; }
    bool TabelaPrecoHabilitada() const override { return tabela; }
    bool EspeciePagamentoCliente() const override { return especieCliente; }
    int VisualizarPedidos() const override { return visualizar; }
    void FocaEquipeVenda() override { ++focos; }
};

// Deletes whatever the tests store under the number block 7510 to 7519 and the longer keys built
// from it. The statement for item_pedido finds its rows through pedido, so it must run before the
// one that deletes the orders, or the items would stay behind. The employee row is matched by the
// session user's name, because it is inserted under that name. A test that writes to a further
// table needs its own line here unless it rolls back.
const char* const kLimpa[] = {
    "DELETE FROM kaldo_ven.ocorrencia_pedido WHERE codigo_empresa = 7510",
    "DELETE FROM kaldo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 7510",
    "DELETE FROM kaldo_ven.romaneio WHERE codigo_empresa = 7510",
    "DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido BETWEEN 7510000 AND 7519999",
    "DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM kaldo_ven.pedido WHERE codigo_empresa = 7510)",
    "DELETE FROM kaldo_ven.composicao WHERE sequencial_produto BETWEEN 7511 AND 7519",
    "DELETE FROM kaldo_ven.item_preco WHERE sequencial_tabela_preco IN (7510, 7519)",
    "DELETE FROM kaldo_ven.liberacao_preco WHERE codigo_cliente = 7510",
    "DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 7511 AND 7519",
    "DELETE FROM kaldo_ven.pedido WHERE codigo_empresa = 7510",
    "DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = 751001",
    "DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 7510",
    "DELETE FROM kaldo_fin.parametros WHERE codigo_empresa = 7510",
    "DELETE FROM kaldo_fin.historico_bloqueio_cliente WHERE codigo_cliente = 7510",
    "DELETE FROM kaldo_fin.cliente_representante WHERE codigo_cliente = 7510",
    "DELETE FROM kaldo_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido BETWEEN 7510 AND 7519",
    "DELETE FROM kaldo_ven.categoria_pedido_cliente WHERE sequencial_categoria_pedido BETWEEN 7510 AND 7519",
    "DELETE FROM kaldo_ven.categoria_pedido_empresa WHERE sequencial_categoria_pedido BETWEEN 7510 AND 7519",
    "DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido BETWEEN 7510 AND 7519",
    "DELETE FROM kaldo_ven.tabela_preco_representante WHERE sequencial_tabela_preco = 7510",
    "DELETE FROM kaldo_ven.tabela_preco WHERE sequencial_tabela_preco IN (7510, 7519)",
    "DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_situacao_cliente = 7510",
    "DELETE FROM kaldo_fin.situacao_cliente WHERE sequencial_situacao_cliente = 7510",
    "DELETE FROM kaldo_ven.condicao_pagamento WHERE sequencial_condicao_pagamento = 7510",
    "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 7510",
    "DELETE FROM kaldo_fin.especie_cobranca_cliente WHERE codigo_cliente = 7510",
    "DELETE FROM kaldo_fin.regiao_representante WHERE codigo_representante = 7510",
    "DELETE FROM kaldo_fin.regiao_usuario WHERE sequencial_regiao_venda = 7510",
    "DELETE FROM kaldo_fin.regiao_venda WHERE sequencial_regiao_venda IN (7510, 7511)",
    "DELETE FROM kaldo_ven.secao_comercial_cliente WHERE codigo_cliente = 7510",
    "DELETE FROM kaldo_ven.equipe_venda_usuario WHERE id_equipe_venda BETWEEN 7510 AND 7519",
    "DELETE FROM kaldo_ven.equipe_venda WHERE id_equipe_venda BETWEEN 7510 AND 7519",
    "DELETE FROM kaldo_fin.representante WHERE codigo_representante IN (7510, 7511)",
    "DELETE FROM kaldo_ven.equipe_venda_membro WHERE id_equipe_venda BETWEEN 7510 AND 7519",
    "DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 7510 AND 7519",
    "DELETE FROM kaldo_ven.secao_comercial WHERE id_secao_comercial = 7511",
    "DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca IN (7510, 7511)",
    "DELETE FROM kaldo_fin.cheque_pre WHERE codigo_cliente = 7510",
    "DELETE FROM kaldo_fin.titulo_receber WHERE codigo_cliente = 7510",
    "DELETE FROM kaldo_rh.funcionario WHERE username = upper(session_user)",
    "DELETE FROM kaldo_fin.cliente WHERE codigo_cliente = 7510",
    "DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 7510",
    "DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 7510",
    "DROP SEQUENCE IF EXISTS kaldo_ven.sq_pedido_teste_7510",
};

// Common ground of the dataset tests: InsertRows stores one returned order and a customer, agent,
// category, table, condition, species and region that fit together, CreateScreen puts the wizard
// on it, and TearDown takes both away. The entry and header tests derive from it and add their
// rows on top of these.
class PedidoTest : public kaldo::test::ScreenTest<W> {
protected:
    // The baseline satisfies the order rules, so a test needs to break just the one it is about.
    // Order 751001 has two items chosen to differ: 7511 by weight with quantity 10 at 5, and 7512
    // by unit with quantity 3 at 8 but two box rows. The mismatch of 3 and 2 later shows which of
    // the two figures was taken.
    void InsertRows() override {
        // Cleaning first as well as in TearDown lets the inserts succeed after a run that was
        // interrupted before it could clean up; otherwise the leftover keys would collide.
        for (const char* s : kLimpa) Run(Q(s));
        // Adjacent string literals join into one statement, so the comma at the end of an entry is
        // what separates two statements. Dropping one would glue two INSERTs together. The
        // customer carries situation 7510 and region 7510, which the condition and region rows
        // further down refer to.
        for (const char* s : {
                 "INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES (7510, 'Pedido Devolução')",
                 "INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES (upper(session_user), 7510)",
                 "INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_categoria_pedido) VALUES (7510, 0)",
                 "INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, sequencial_situacao_cliente, sequencial_regiao_venda)"
                 " VALUES (7510, 'Cliente Pedido', 7510, 7510)",
                 "INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, venda_padrao) VALUES (7510, 'Rep', 'N')",
                 "INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (7510, 7510)",
                 "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permissao_empresa) VALUES (7510, 'Venda', 0)",
                 "INSERT INTO kaldo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (7510, 7510)",
                 "INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa)"
                 " VALUES (7510, 7510, 'Tabela', 7510)",
                 "INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)"
                 " VALUES (7510, '7510', '30 dias')",
                 "INSERT INTO kaldo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (7510, 7510)",
                 "INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (7510, 7510)",
                 "INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (7510, 'Região')",
                 "INSERT INTO kaldo_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (7510, 7510)",
                 "INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (751001, 7510, 7510)",
                 "INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente)"
                 " VALUES (751001, 751001, 7510, 7510)",
                 "INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, peso_bruto) VALUES"
                 " (7511, '7511', 'Coxa', 1, 1), (7512, '7512', 'Asa', 2, 2.1), (7513, '7513', 'Sobrecoxa', 1, 1),"
                 " (7514, '7514', 'Coxinha', 1, 1)",
                 "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
                 " tipo_unidade_medida, valor_unitario) VALUES (7510011, 751001, 7511, 10, 'P', 5), (7510012, 751001, 7512, 3, 'U', 8)",
                 "INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,"
                 " numero_caixa) VALUES (7510101, 7510012, 7512, '7510101'), (7510102, 7510012, 7512, '7510102')",
             })
            Run(Q(s));
    }
    // The host gets number 751001, which both the stored order and its outgoing note bear, and is
    // published in the global before the wizard is created. The wizard receives the address of the
    // fixture's stub, so the fixture member must outlive the form.
    W* CreateScreen() override {
        holder = std::make_unique<TDevolucaoHospedeiro>(nullptr, 751001, 1, 0, false);
        F_DevolucaoMercadoria = holder.get();
        W* w = CreateForm<W>(Application);
        w->Entrada = &entrada;
        return w;
    }
    // Releases in the reverse order of CreateScreen: the form goes first because it still points
    // at the stub and was built with the host in place, then the host, then the global that named
    // it.
    void TearDown() override {
        if (form) form->Free();
        form = nullptr;
        holder.reset();
        F_DevolucaoMercadoria = nullptr;
        // A failed ASSERT or a stray exception can leave a test between StartTransaction and
        // Rollback. Ending that transaction first makes the following deletes act on the committed
        // rows and take effect themselves.
        if (db->InTransaction()) db->Rollback();
        for (const char* s : kLimpa) Run(Q(s));
        ScreenTest::TearDown();
    }
    // A new order on the returned one's dataset, every rule satisfied.
    TQuery* Novo() {
        // The dataset is opened on the returned order and a new record is appended beside it, so
        // the caller gets it in insert state and not yet posted. Cases change single fields
        // afterwards and then call Post.
        TQuery* p = form->Q_Pedido;
        p->Close();
        p->ParamByName(Q("SEQUENCIAL_PEDIDO")).SetAsFloat(751001);
        p->Open();
        // Appending already fills part of the record: key, order number, company and situation are
        // there before the values below are set, as the defaults test checks. The loop therefore
        // leaves those alone.
        p->Append();
        for (const auto& [c, v] : std::initializer_list<std::pair<const char*, double>>{
                 {"CODIGO_CLIENTE", 7510}, {"CODIGO_REPRESENTANTE", 7510}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 7510},
                 {"NUMERO_TABELA", 7510}, {"SEQUENCIAL_SITUACAO_CLIENTE", 7510}, {"ID_ESPECIE_COBRANCA", 7510}})
            p->FieldByName(QString::fromLatin1(c))->SetAsFloat(v);
        p->FieldByName(Q("CODIGO_CONDICAO_PAGAMENTO"))->SetAsString(Q("7510"));
        return p;
    }
    std::string Um(const QString& sql) {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(Q("Data_Base"));
        q->SQL().SetText(sql);
        q->Open();
        return q->IsEmpty() ? std::string("<none>") : q->Fields()[0]->AsString().toStdString();
    }
    EntradaTeste entrada;
    // Owned here and reset by TearDown after the form. F_DevolucaoMercadoria is a plain pointer to
    // the same object, so the two have to be cleared together.
    std::unique_ptr<TDevolucaoHospedeiro> holder;
};

// Walks a table of single violations. A case applies its SQL or its change to the stub on top of
// the valid baseline, posts a fresh order and expects the message, an EAbort and a record still in
// insert state, so the user could correct it and post again.
TEST_F(PedidoTest, EachRuleRefusesWithItsMessageAndKeepsTheOrderInEdit) {
    struct Caso {
        const char* nome;
        // Null when the stub alone breaks the rule; otherwise one or more statements separated by
        // semicolons, so a semicolon cannot appear inside a literal.
        const char* sql;                     // what breaks the rule
        std::function<void(EntradaTeste&)> entrada;
        TMsgDlgType tipo;
        const char* mensagem;
    };
    // In the blocked case a release 'L' from yesterday is followed by a block 'B' from now, and
    // the newer row has to win. The category case for filter 3 keeps the agent's link and fails on
    // the company permission alone, as no row allows company 7510. The table and user region cases
    // need no SQL: the baseline has no link between table 7510 and the agent and no region for the
    // session user, so switching the stub is enough.
    const Caso casos[] = {
        {"bloqueado", "INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)"
                      " VALUES (75101, 7510, now() - interval '1 day', 'L'), (75102, 7510, now(), 'B')",
         nullptr, mtError, "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        {"outro representante", "DELETE FROM kaldo_fin.cliente_representante WHERE codigo_cliente = 7510", nullptr, mtError,
         "Esse Cliente não é desse Representante!"},
        {"categoria 0", "DELETE FROM kaldo_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido = 7510", nullptr,
         mtInformation, "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"},
        {"categoria 1", "UPDATE kaldo_ven.parametros SET filtro_categoria_pedido = 1 WHERE codigo_empresa = 7510", nullptr,
         mtInformation, "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!"},
        {"categoria 3 da empresa", "UPDATE kaldo_ven.parametros SET filtro_categoria_pedido = 3 WHERE codigo_empresa = 7510;"
                                   " UPDATE kaldo_ven.categoria_pedido SET permissao_empresa = 1 WHERE sequencial_categoria_pedido = 7510",
         nullptr, mtInformation, "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!"},
        {"tabela", nullptr, [](EntradaTeste& e) { e.tabela = true; }, mtError,
         "Essa Tabela de Preço não pertence a este Representante!"},
        {"condição", "DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_situacao_cliente = 7510", nullptr, mtError,
         "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        {"espécie do cliente", nullptr, [](EntradaTeste& e) { e.especieCliente = true; }, mtError,
         "Essa Espécie de Pagamento não é autorizada para este Cliente!"},
        {"espécie do representante", "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 7510", nullptr,
         mtError, "Essa Espécie de Pagamento não é desse Representante!"},
        {"região", "DELETE FROM kaldo_fin.regiao_representante WHERE codigo_representante = 7510", nullptr, mtInformation,
         "Este não é um agente válido! "},
        {"região do usuário", nullptr, [](EntradaTeste& e) { e.visualizar = 0; }, mtInformation, "Este não é um agente válido! "},
        {"seção", "INSERT INTO kaldo_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente) VALUES (7511, 7510)", nullptr,
         mtError, "Seção inválida para o cliente informado !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh stub per case: without it the table check switched on by one case would still be
        // on in the next, which would then be refused with the wrong message.
        entrada = EntradaTeste();
        // The transaction covers the case's SQL, so the rollback at the end of the loop gives the
        // next case the full baseline back.
        db->StartTransaction();
        if (c.sql)
            for (const QString& s : Q(c.sql).split(u';')) Run(s);
        if (c.entrada) c.entrada(entrada);
        TQuery* p = Novo();
        // Section 7519 matters in the last case only, where the customer has section 7511 and no
        // other. In the rest the customer has no sections, so the number leads to no refusal and
        // the rule under test is the one that speaks.
        p->FieldByName(Q("ID_SECAO_COMERCIAL"))->SetAsFloat(7519);
        // The expectation has to be registered before Post, because the message appears while Post
        // is running; Done() afterwards tells whether it was really shown.
        ui.ExpectMessage(c.tipo, Q(c.mensagem));
        EXPECT_THROW(p->Post(), EAbort);
        EXPECT_EQ(p->State(), dsInsert);
        EXPECT_TRUE(ui.Done());
        p->Cancel();
        db->Rollback();
    }
}

// Stores an order twice, once with the general key sequence and once with a sequence named in the
// company's parameters, and compares what was filled in without being typed: key, number, texts,
// discounts and the internal keys behind the typed numbers.
TEST_F(PedidoTest, AStoredOrderTakesItsDefaultsReplacementsAndKeyList) {
    struct Caso {
        const char* sequencia;   // the company's sq_pedido
        bool controla;
        long long primeira;      // 0: any key of KALDO_VEN.SQ_PEDIDO
    };
    // Created outside the transactions of the loop and dropped by the cleaning list. Starting at
    // 751500 makes the first key drawn predictable and easy to tell from one of the general
    // sequence.
    Run(Q("CREATE SEQUENCE kaldo_ven.sq_pedido_teste_7510 START WITH 751500"));
    // The first case names no sequence, so the key has to come from the fallback; the second names
    // the test's own and also turns on the order numbering control, which is what adds the
    // occurrence row.
    for (const Caso& c : {Caso{nullptr, false, 0}, Caso{"kaldo_ven.sq_pedido_teste_7510", true, 751500}}) {
        SCOPED_TRACE(c.controla);
        db->StartTransaction();
        if (c.sequencia) {
            Run(Q("UPDATE kaldo_ven.parametros SET sq_pedido = 'kaldo_ven.sq_pedido_teste_7510' WHERE codigo_empresa = 7510"));
            // The configuration table may or may not hold a row in the test database. Inserting
            // one only if there is none, then updating, gives the setting 1 in both situations,
            // and the rollback restores what was there.
            Run(Q("INSERT INTO kaldo.config_kaldo (controla_numeracao_pedido) SELECT 1"
                  " WHERE NOT EXISTS (SELECT 1 FROM kaldo.config_kaldo)"));
            Run(Q("UPDATE kaldo.config_kaldo SET controla_numeracao_pedido = 1"));
        }
        TQuery* p = Novo();
        const double chave = p->FieldByName(Q("SEQUENCIAL_PEDIDO"))->AsFloat();
        // The form remembers the new order's key in pedido as soon as the record is appended. The
        // entry tests rely on it to find the stored order after the screen has closed.
        EXPECT_EQ(form->pedido, chave);
        if (c.primeira) {
            EXPECT_EQ(chave, c.primeira);
        } else {
            // last_value is the number drawn most recently from the sequence, so the comparison
            // holds as long as nothing else draws from it between the append and this query.
            EXPECT_EQ(Um(Q("SELECT last_value FROM kaldo_ven.sq_pedido")), QString::number(chave, 'f', 0).toStdString());
        }
        EXPECT_EQ(p->FieldByName(Q("NUMERO_PEDIDO"))->AsString(), QString::number(chave, 'f', 0));
        EXPECT_EQ(p->FieldByName(Q("CODIGO_EMPRESA"))->AsFloat(), 7510);
        EXPECT_EQ(p->FieldByName(Q("SITUACAO"))->AsString(), Q("A"));
        p->FieldByName(Q("ID_SECAO_COMERCIAL"))->SetAsFloat(7511);   // the client has no sections: cleared
        p->Post();
        // Post alone leaves the record in the dataset's cache. ApplyUpdates writes it to the
        // table, and without it the queries below would find no order; CommitUpdates then clears
        // the cache of what was written.
        p->ApplyUpdates();
        p->CommitUpdates();
        const QString k = QString::number(chave, 'f', 0);
        // concat_ws leaves nulls out, so a missing value would shift the text and fail the
        // comparison. Section and team are expected to be null and are turned into "-" to keep
        // their places. The three 7510 values are the internal keys of table, condition and
        // region, resolved from the numbers and the customer.
        EXPECT_EQ(Um(Q("SELECT concat_ws('|', pedido_cliente, mercado, desconto_promocional, desconto_duplicata, forma_pedido,"
                       " sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_regiao_venda,"
                       " coalesce(id_secao_comercial::text, '-'), coalesce(id_equipe_venda::text, '-'))"
                       " FROM kaldo_ven.pedido WHERE sequencial_pedido = ") + k),
                  "S/N|I|0|0|N|7510|7510|7510|-|-");
        // The stored order also enters key list 0, which the confirmation of the entry later reads
        // to find the orders it has to load.
        EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo.clausula_in WHERE chave = 0 AND numero = ") + k), "1");
        EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_ven.ocorrencia_pedido WHERE sequencial_pedido = ") + k), c.controla ? "1" : "0");
        db->Rollback();
    }
}

// With the filter set to "E" the order takes its team from the user's own teams. Exactly one is
// filled in without asking; none or several stop the post, and only the several case moves the
// focus to the team field, since there the user has something to choose.
TEST_F(PedidoTest, TeamModeTakesTheUsersOnlyTeamAndStopsOnNoneOrMany) {
    entrada.filtro = Q("E");
    Run(Q("INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES"
          " (7511, 751, 'Equipe Sul'), (7512, 752, 'Equipe Norte')"));
    // The message names the user in capitals between double quotes, so the expected text is built
    // from the database's own session user and works under whichever account the tests run.
    const QString usuario = Q("\"") + QString::fromStdString(Um(Q("SELECT upper(session_user)"))) + Q("\"");
    struct Caso {
        int equipes;
        const char* mensagem;   // null: stored with the team
        int focos;
    };
    // The \r inside the texts is the line break of the message and part of the comparison. Each
    // text takes the quoted user name at %1.
    for (const Caso& c : {Caso{0, "O usuário %1 não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda."
                                  " Complemente o cadastro de Equipe de Vendas por usuários.", 0},
                          Caso{1, nullptr, 0},
                          Caso{2, "O usuário %1 possui permissão de cadastro de pedidos \rem várias Equipes de Vendas."
                                  " Informe a Equipe de Vendas para continuar.", 1}}) {
        SCOPED_TRACE(c.equipes);
        entrada.focos = 0;
        db->StartTransaction();
        // Links the user to teams 7511 and up: one team gives 7511, two give 7511 and 7512. The
        // links are made inside the transaction, so the cases do not add up.
        for (int i = 0; i < c.equipes; ++i)
            Run(Q("INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (%1, upper(session_user))").arg(7511 + i));
        TQuery* p = Novo();
        if (c.mensagem) {
            ui.ExpectMessage(mtInformation, Q(c.mensagem).arg(usuario));
            EXPECT_THROW(p->Post(), EAbort);
            p->Cancel();
        } else {
            p->Post();
            EXPECT_EQ(p->FieldByName(Q("ID_EQUIPE_VENDA"))->AsFloat(), 7511);
            EXPECT_EQ(p->FieldByName(Q("DESCRICAO_EQUIPE_VENDA"))->AsString(), Q("Equipe Sul"));
            // The accepted order was posted to the cache and not applied, so dropping the cached
            // updates leaves nothing stored before the rollback.
            p->CancelUpdates();
        }
        EXPECT_EQ(entrada.focos, c.focos);
        EXPECT_TRUE(ui.Done());
        db->Rollback();
    }
}

// Tries the company's category filter against the presence of an agent link and a customer link: 0
// asks for the agent's, 1 for the customer's, while 2 and 3 are content with one of them. A value
// outside that range, here 9, accepts the category with no link at all.
TEST_F(PedidoTest, CategoryFiltersAcceptTheirLinks) {
    // filter, link rows, accepted
    struct Caso {
        int filtro;
        bool representante, cliente;
        bool aceita;
    };
    for (const Caso& c : {Caso{0, true, false, true}, Caso{1, false, true, true}, Caso{1, true, false, false},
                          Caso{2, false, true, true}, Caso{3, true, false, true}, Caso{2, false, false, false},
                          Caso{9, false, false, true}}) {
        SCOPED_TRACE(c.filtro);
        db->StartTransaction();
        Run(Q("UPDATE kaldo_ven.parametros SET filtro_categoria_pedido = %1 WHERE codigo_empresa = 7510").arg(c.filtro));
        // The baseline already links the category to the agent but not to the customer, hence a
        // delete for the one and an insert for the other.
        if (!c.representante) Run(Q("DELETE FROM kaldo_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido = 7510"));
        if (c.cliente)
            Run(Q("INSERT INTO kaldo_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente) VALUES (7510, 7510)"));
        TQuery* p = Novo();
        if (c.aceita) {
            p->Post();
            p->CancelUpdates();
        } else {
            // The wording after the opening words changes with the filter, and the exact texts are
            // checked in the refusal table, so here the common beginning is enough.
            ui.ExpectMessage(mtInformation, QString()).TextMatching([](const QString& t) {
                return t.startsWith(QStringLiteral("Esta não é uma Categoria válida"));
            });
            EXPECT_THROW(p->Post(), EAbort);
            p->Cancel();
        }
        EXPECT_TRUE(ui.Done());
        db->Rollback();
    }
}

// Completes the section rule: with section 7511 registered for the customer, an order naming it
// keeps it, and an order naming none is accepted and stays null. A section that is not the
// customer's is refused in the table of rules, and a customer without sections has the field
// cleared.
TEST_F(PedidoTest, ASectionOfTheClientIsKept) {
    Run(Q("INSERT INTO kaldo_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente) VALUES (7511, 7510)"));
    for (bool comSecao : {true, false}) {
        SCOPED_TRACE(comSecao);
        TQuery* p = Novo();
        if (comSecao) p->FieldByName(Q("ID_SECAO_COMERCIAL"))->SetAsFloat(7511);
        p->Post();
        EXPECT_EQ(p->FieldByName(Q("ID_SECAO_COMERCIAL"))->IsNull(), !comSecao);
        // Dropping the cached order lets the second pass open the dataset again without the first
        // order pending in it.
        p->CancelUpdates();
    }
}

// ===================================================================== the return order entry

class EntradaTest : public PedidoTest {
protected:
    using E = TF_DevolucaoDigitacaoPedido;
    // The session user works in the order's region.
    void InsertRows() override {
        // The base rows come first because both links below refer to region, table and agent 7510
        // created there.
        PedidoTest::InsertRows();
        Run(Q("INSERT INTO kaldo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (7510, upper(session_user))"));
        // The real entry checks the price table against the agent, unlike the stub with its
        // default. Without this link the header's table exit would refuse 7510, which one header
        // case provokes by deleting the row.
        Run(Q("INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (7510, 7510)"));
    }
    // The entry on a new order of the return, `script` acting on it.
    void Entrada(const std::function<void(E&)>& script) {
        // The return number under which the new order gets linked; Refaturado() counts the link by
        // this same 7510.
        holder->idDevolucao = 7510;
        // The dataset is positioned as in Novo() but nothing is appended here: NovoRegistro starts
        // the new record, and the script finds it ready for its fields.
        TQuery* p = form->Q_Pedido;
        p->Close();
        p->ParamByName(Q("SEQUENCIAL_PEDIDO")).SetAsFloat(751001);
        p->Open();
        std::unique_ptr<E, TFormFree> e(CreateForm<E>(Application, form));
        // The script is registered first and runs later, when NovoRegistro shows the screen
        // modally. That call returns once the screen closes, so a script has to end by leaving the
        // screen, with B_Sair or B_Grava.
        ui.ExpectModal<E>([&](E& tela) {
            EXPECT_EQ(form->Entrada, &tela);
            // The same values as in Novo(), written straight into the fields and not typed into
            // the edits, so no edit's exit runs for them. Tests of those exits clear the fields
            // they care about and type them again.
            for (const auto& [c, v] : std::initializer_list<std::pair<const char*, double>>{
                     {"CODIGO_CLIENTE", 7510}, {"CODIGO_REPRESENTANTE", 7510}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 7510},
                     {"NUMERO_TABELA", 7510}, {"SEQUENCIAL_SITUACAO_CLIENTE", 7510}, {"ID_ESPECIE_COBRANCA", 7510}})
                p->FieldByName(QString::fromLatin1(c))->SetAsFloat(v);
            p->FieldByName(Q("CODIGO_CONDICAO_PAGAMENTO"))->SetAsString(Q("7510"));
            script(tela);
        });
        e->NovoRegistro(p);
    }
    // Renders the stored items as product:quantity:price:unit, ordered by product, for example
    // "7511:10:5:P,7512:2:8:U". An order without items gives an empty text, because string_agg
    // returns null. It reads the table and not the grid, so an edit not yet posted does not show.
    std::string Itens() {
        return Um(Q("SELECT string_agg(sequencial_produto || ':' || quantidade || ':' || valor_unitario || ':' || tipo_unidade_medida,"
                    " ',' ORDER BY sequencial_produto) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = ") +
                  QString::number(form->pedido, 'f', 0));
    }
    // "1" while the new order is stored and "0" once it has been deleted. The key comes from
    // form->pedido, so it also works after the entry has closed.
    std::string Pedido() {
        return Um(Q("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido = ") + QString::number(form->pedido, 'f', 0));
    }
    // Counts the row that ties the new order to return 7510; links of the same order to other
    // returns are left out on purpose.
    std::string Refaturado() {
        return Um(Q("SELECT count(*) FROM kaldo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 7510 AND sequencial_pedido = ") +
                  QString::number(form->pedido, 'f', 0));
    }
};

// Adding copies the returned items into the new order and stores the order with them. Removing one
// item and adding again must bring back just the missing one, so the expected text is the same
// after both clicks.
TEST_F(EntradaTest, AddingTheItemsStoresTheOrderBringsBoxCountsAndNeverDoublesAProduct) {
    Entrada([&](E& e) {
        ui.robot.Click(e.b_adiciona);
        // The unit item comes with its two boxes; both keep their billing values.
        EXPECT_EQ(Itens(), "7511:10:5:P,7512:2:8:U");
        EXPECT_EQ(Refaturado(), "1");
        // With both items on the order there is nothing left to add, so the button is off; it
        // comes back when an item is removed.
        EXPECT_FALSE(e.b_adiciona->Enabled());
        EXPECT_TRUE(e.b_composicao->Enabled());
        // SpeedButton4 removes the item under the cursor, so the cursor is first placed on 7511.
        // That leaves 7512 on the order, the one that could be doubled by the second click.
        e.Q_Item_Pedido->Locate(Q("SEQUENCIAL_PRODUTO"), Variant(7511), TLocateOptions());
        ui.robot.Click(e.SpeedButton4);
        EXPECT_TRUE(e.b_adiciona->Enabled());
        ui.robot.Click(e.b_adiciona);
        EXPECT_EQ(Itens(), "7511:10:5:P,7512:2:8:U");
        EXPECT_EQ(e.Q_Item_Pedido->RecordCount(), 2);
        // Cancels what is pending in the header only. The order itself was already stored when the
        // items were added, which is why it still counts as 1 after leaving.
        e.Assistente->Q_Pedido->Cancel();
        ui.robot.Click(e.B_Sair);
    });
    EXPECT_EQ(Pedido(), "1");
}

// The order exists because adding items stored it; once both are removed, leaving deletes the
// order and its link to this return. No confirmation is announced to the test's ui, as an order
// without items is expected to go without a question.
TEST_F(EntradaTest, AnOrderLeftEmptyIsDeletedWithItsLinkAndNothingIsAsked) {
    QString outro;
    Entrada([&](E& e) {
        ui.robot.Click(e.b_adiciona);
        // Two clicks, one per item; the cursor moves to the remaining item after the first
        // removal.
        ui.robot.Click(e.SpeedButton4);
        ui.robot.Click(e.SpeedButton4);
        EXPECT_EQ(Itens(), "");
        // The same order linked to another return: that link is not this return's to delete.
        outro = QString::number(form->pedido, 'f', 0);
        Run(Q("INSERT INTO kaldo_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, id_devolucao_pedido,"
              " sequencial_pedido) VALUES (7519001, 7519, %1)").arg(outro));
        e.Assistente->Q_Pedido->Cancel();
        ui.robot.Click(e.B_Sair);
    });
    EXPECT_EQ(Pedido(), "0");
    EXPECT_EQ(Refaturado(), "0");
    EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 7519")), "1");
    // The cleaning list clears the links of return 7510 only, so this one of return 7519 has to be
    // removed by the test itself.
    Run(Q("DELETE FROM kaldo_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 7519"));
}

// A price typed into the item grid and not yet posted counts when closing:
// it is posted, and the order is not offered for deletion.
TEST_F(EntradaTest, ClosingPostsAPriceBeingTypedBeforeJudgingTheItems) {
    db->StartTransaction();
    // Posting an item is refused when its product has no row in the order's price table, as the
    // item post test shows. These two rows let the price be posted on closing.
    Run(Q("INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto) VALUES (7510, 7511), (7510, 7512)"));
    // The work items are the host's copy of the returned goods, from which the entry fills the
    // order. Clearing the billing unit of 7511 there makes it arrive at price 0, while 7512 keeps
    // its 8.
    TDataSet* itens = holder->Q_WorkItemPedido();
    ASSERT_TRUE(itens->Locate(Q("SEQUENCIAL_PRODUTO"), Variant(7511), TLocateOptions()));
    itens->Edit();
    itens->FieldByName(Q("UNIDADE_MEDIDA_FATURAMENTO"))->Clear();
    itens->Post();
    Entrada([&](E& e) {
        ui.robot.Click(e.b_adiciona);
        EXPECT_EQ(Itens(), "7511:10:0:P,7512:2:8:U");
        ASSERT_TRUE(e.Q_Item_Pedido->Locate(Q("SEQUENCIAL_PRODUTO"), Variant(7511), TLocateOptions()));
        // The item is left in edit with 5 typed and nothing posted: the table still says 0 at this
        // point. If closing judged the stored rows first, it would find a zero price and ask about
        // deleting the order.
        e.Q_Item_Pedido->Edit();
        e.Q_Item_Pedido->FieldByName(Q("VALOR_UNITARIO"))->SetAsFloat(5);
        e.Assistente->Q_Pedido->Cancel();
        ui.robot.Click(e.B_Sair);
        // A result other than mrNone means the screen agreed to close. No confirmation was
        // announced, so the exit must have seen the posted 5.
        EXPECT_NE(e.ModalResult(), mrNone);
    });
    EXPECT_EQ(Itens(), "7511:10:5:P,7512:2:8:U");
    EXPECT_EQ(Pedido(), "1");
    EXPECT_TRUE(ui.Done());
    db->Rollback();
}

// Two items without a billing unit come at 0: one question for both; No
// keeps the screen and the order, Yes deletes them.
TEST_F(EntradaTest, ZeroPricedItemsAskOnceNoKeepsYesDeletes) {
    TDataSet* itens = holder->Q_WorkItemPedido();
    // Clears the billing unit of both work items, so neither gets a price and the order holds two
    // zero values at once.
    for (itens->First(); !itens->Eof(); itens->Next()) {
        itens->Edit();
        itens->FieldByName(Q("UNIDADE_MEDIDA_FATURAMENTO"))->Clear();
        itens->Post();
    }
    // The question is used twice, once answered No and once Yes; comparing the full text makes
    // sure both clicks ask the same thing.
    const QString pergunta = Q("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?");
    Entrada([&](E& e) {
        ui.robot.Click(e.b_adiciona);
        EXPECT_EQ(Itens(), "7511:10:0:P,7512:2:0:U");
        e.Assistente->Q_Pedido->Cancel();
        // One confirmation is announced for one click although two items stand at 0, so a question
        // per item would go unanswered. After No the modal result stays mrNone, which keeps the
        // screen open with the order and items untouched.
        ui.ExpectConfirm(pergunta, mrNo);
        ui.robot.Click(e.B_Sair);
        EXPECT_EQ(e.ModalResult(), mrNone);
        EXPECT_EQ(Pedido(), "1");
        EXPECT_EQ(Itens(), "7511:10:0:P,7512:2:0:U");
        // Yes on the second attempt closes the screen and deletes items and order together, as the
        // checks after the script confirm.
        ui.ExpectConfirm(pergunta, mrYes);
        ui.robot.Click(e.B_Sair);
    });
    EXPECT_EQ(Itens(), "");
    EXPECT_EQ(Pedido(), "0");
    EXPECT_TRUE(ui.Done());
}

// Edits the quantity of an item already on the order and posts it under three data states. A
// refusal must leave the stored 10 alone; an accepted post must write the 7.
TEST_F(EntradaTest, AnItemPostChecksTheLimitAndThePriceTable) {
    struct Caso {
        const char* nome;
        const char* sql;
        const char* mensagem;   // null: stored
    };
    // The first case needs no data change, since the baseline has no price rows at all; "SELECT 1"
    // merely gives the loop a statement to run. The limit case provides the price rows too, so the
    // limit of 2, already reached by the two items, is the one reason left for the refusal.
    const Caso casos[] = {
        {"fora da tabela", "SELECT 1", "Este produto não pertence à esta tabela! "},
        {"limite", "INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto) VALUES (7510, 7511), (7510, 7512);"
                   " INSERT INTO kaldo.config_kaldo (limite_itens_pedido) SELECT 2 WHERE NOT EXISTS (SELECT 1 FROM kaldo.config_kaldo);"
                   " UPDATE kaldo.config_kaldo SET limite_itens_pedido = 2",
         "Quantidade de itens maior que a quantidade permitida."},
        {"gravado", "INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto) VALUES (7510, 7511), (7510, 7512)",
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->StartTransaction();
        for (const QString& s : Q(c.sql).split(u';')) Run(s);
        Entrada([&](E& e) {
            ui.robot.Click(e.b_adiciona);
            e.Q_Item_Pedido->Locate(Q("SEQUENCIAL_PRODUTO"), Variant(7511), TLocateOptions());
            // Adding may leave the dataset in edit, and the steps below need it there; Edit is
            // called only when it is merely browsing.
            if (e.Q_Item_Pedido->State() == dsBrowse) e.Q_Item_Pedido->Edit();
            e.Q_Item_Pedido->FieldByName(Q("QUANTIDADE"))->SetAsFloat(7);
            if (c.mensagem) {
                // The message type is read from the first letter: the limit text starts with 'Q'
                // and is a warning, the price table text is an error. A new case whose text begins
                // with 'Q' would be expected as a warning as well.
                ui.ExpectMessage(c.mensagem[0] == 'Q' ? mtWarning : mtError, Q(c.mensagem));
                EXPECT_THROW(e.Q_Item_Pedido->Post(), EAbort);
                e.Q_Item_Pedido->Cancel();
                EXPECT_EQ(Itens(), "7511:10:5:P,7512:2:8:U");
            } else {
                e.Q_Item_Pedido->Post();
                EXPECT_EQ(Itens(), "7511:7:5:P,7512:2:8:U");
                // After an accepted post the cursor must still stand on the edited product and not
                // fall back to another row.
                EXPECT_EQ(e.Q_Item_Pedido->FieldByName(Q("SEQUENCIAL_PRODUTO"))->AsFloat(), 7511);
            }
            // Leaves the item dataset quiet before the exit, which posts a pending edit and would
            // run the item rules once more.
            if (e.Q_Item_Pedido->State() == dsEdit) e.Q_Item_Pedido->Cancel();
            e.Assistente->Q_Pedido->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        EXPECT_TRUE(ui.Done());
        db->Rollback();
    }
}

// With the price tables on, the unit value must reach the base table's
// bound (the released price, else the base price) or, without a base, the
// minimum; a re-invoice keeps the returned table value whatever passes.
TEST_F(EntradaTest, AnItemPostChecksThePricesOfTheTable) {
    // Turns the price tables on and gives table 7510 the prices 6 for product 7511 and 8 for 7512.
    // The pieces are joined and then split at semicolons, which is why the next one begins with a
    // semicolon.
    const char* const tabelas = "INSERT INTO kaldo.config_kaldo (utiliza_tabela_preco) SELECT 1 WHERE NOT EXISTS"
                                " (SELECT 1 FROM kaldo.config_kaldo); UPDATE kaldo.config_kaldo SET utiliza_tabela_preco = 1;"
                                " INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)"
                                " VALUES (7510, 7511, 6), (7510, 7512, 8)";
    // Makes 7519 the base of table 7510 but puts no product in it; cases that need a base price
    // add the row themselves.
    const char* const base = "; INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao)"
                             " VALUES (7519, 7519, 'Base'); UPDATE kaldo_ven.tabela_preco SET sequencial_tabela_base = 7519"
                             " WHERE sequencial_tabela_preco = 7510";
    struct Caso {
        const char* nome;
        std::string sql;
        double unitario;
        const char* mensagem;   // null: stored
    };
    const std::string t = tabelas, b = base;
    // Product 7511 costs 6 in the order's table. With a base price of 8 and a release at 7, 6.5 is
    // refused against 7,00 and 7 is accepted; without the release the same 6.5 is refused against
    // 8,00. With no base the table's own 6 is the bound: 5.5 fails and 6 passes, so a value equal
    // to the bound is enough. The last case does not turn the switch on, and 0.5 passes.
    const Caso casos[] = {
        {"produto fora da base", t + b, 6.5, "O Produto 7511 não está informado na Tabela Base 7519 .Verifique!"},
        {"abaixo do liberado", t + b + "; INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)"
                                       " VALUES (7519, 7511, 8); INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco,"
                                       " codigo_cliente, sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento,"
                                       " data_vencimento_final) VALUES (75101, 7510, 7510, 7511, 7, now() - interval '1 day',"
                                       " now() + interval '1 day')",
         6.5, "Valor unitário não pode ser menor que 7,00 !"},
        {"abaixo da base", t + b + "; INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)"
                                   " VALUES (7519, 7511, 8)",
         6.5, "Valor unitário não pode ser menor que 8,00 !"},
        {"acima do liberado", t + b + "; INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)"
                                      " VALUES (7519, 7511, 8); INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco,"
                                      " codigo_cliente, sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento)"
                                      " VALUES (75101, 7510, 7510, 7511, 7, now())",
         7, nullptr},
        {"abaixo do mínimo", t, 5.5, "Valor unitário não pode ser menor que 6,00 !"},
        {"no mínimo", t, 6, nullptr},
        {"sem tabelas de preço", "INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)"
                                 " VALUES (7510, 7511, 6), (7510, 7512, 8)",
         0.5, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->StartTransaction();
        for (const QString& s : QString::fromStdString(c.sql).split(u';')) Run(s);
        Entrada([&](E& e) {
            ui.robot.Click(e.b_adiciona);
            e.Q_Item_Pedido->Locate(Q("SEQUENCIAL_PRODUTO"), Variant(7511), TLocateOptions());
            if (e.Q_Item_Pedido->State() == dsBrowse) e.Q_Item_Pedido->Edit();
            e.Q_Item_Pedido->FieldByName(Q("VALOR_UNITARIO"))->SetAsFloat(c.unitario);
            // A refusal is a warning here whatever the rule, and after Cancel the stored price is
            // the returned 5 again.
            if (c.mensagem) {
                ui.ExpectMessage(mtWarning, Q(c.mensagem));
                EXPECT_THROW(e.Q_Item_Pedido->Post(), EAbort);
                e.Q_Item_Pedido->Cancel();
            } else {
                e.Q_Item_Pedido->Post();
            }
            // The re-invoice's item keeps the table value it came with (the returned 5).
            EXPECT_EQ(Um(Q("SELECT valor_unitario || '/' || valor_unitario_tabela FROM kaldo_ven.item_pedido WHERE sequencial_pedido = ") +
                         QString::number(form->pedido, 'f', 0) + Q(" AND sequencial_produto = 7511")),
                      c.mensagem ? "5/5" : (QString::number(c.unitario) + Q("/5")).toStdString());
            if (e.Q_Item_Pedido->State() == dsEdit) e.Q_Item_Pedido->Cancel();
            e.Assistente->Q_Pedido->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        EXPECT_TRUE(ui.Done());
        db->Rollback();
    }
}

// Replaces an item by the products it is made of. The parent disappears from the order and its
// children come with quantity and price 0, to be filled in by the user.
TEST_F(EntradaTest, TheCompositionSplitReplacesTheItemByItsChildren) {
    // 7511 consists of 0.6 of product 7513 and 0.4 of 7514, while 7512 has no composition. The
    // same button can therefore be tried for the refusal first and the split after it.
    Run(Q("INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (7511, 7513, 0.6),"
          " (7511, 7514, 0.4)"));
    Entrada([&](E& e) {
        ui.robot.Click(e.b_adiciona);
        e.Q_Item_Pedido->Locate(Q("SEQUENCIAL_PRODUTO"), Variant(7512), TLocateOptions());
        ui.ExpectMessage(mtInformation, Q("Este produto não possui composição!"));
        ui.robot.Click(e.b_composicao);
        e.Q_Item_Pedido->Locate(Q("SEQUENCIAL_PRODUTO"), Variant(7511), TLocateOptions());
        ui.robot.Click(e.b_composicao);
        // The children take the unit type of the returned item at the list's position (its first, "P").
        EXPECT_EQ(Itens(), "7512:2:8:U,7513:0:0:P,7514:0:0:P");
        e.Assistente->Q_Pedido->Cancel();
        // The children stand at price 0, so leaving asks the same question as any zero-priced
        // order; Yes discards it.
        ui.ExpectConfirm(Q("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                         mrYes);
        ui.robot.Click(e.B_Sair);
    });
}

// "Grava" puts every order of key list 0 on one new released load list.
TEST_F(EntradaTest, ConfirmingPutsEveryOrderOfTheListOnANewLoadList) {
    holder->Q_WorkItemPedido();
    Entrada([&](E& e) {
        ui.robot.Click(e.b_adiciona);
        // The new order entered key list 0 when it was stored; adding the returned order by hand
        // makes two, so a load list per order would be told apart from a single shared one.
        Run(Q("INSERT INTO kaldo.clausula_in (chave, numero) VALUES (0, 751001)"));
        e.Memo_ObsRomaneio->Lines()->SetText(Q("Retorno da devolução"));
        // Confirming closes the screen as well, so this script has no click on B_Sair.
        ui.robot.Click(e.B_Grava);
    });
    // The text is distinct load lists over orders: "1/2" means both orders were given a list and
    // it is the same one. Orders without a list or with another loading position drop out of the
    // count.
    EXPECT_EQ(Um(Q("SELECT count(DISTINCT sequencial_romaneio) || '/' || count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido IN (751001, ") +
                 QString::number(form->pedido, 'f', 0) + Q(") AND ordem_carregamento = 0 AND sequencial_romaneio IS NOT NULL")),
              "1/2");
    // The list is released at once, carries the memo as its remark and names the session user as
    // the one who saw it.
    EXPECT_EQ(Um(Q("SELECT liberado || ':' || observacoes || ':' || (usuario_visto = upper(session_user)) FROM kaldo_ven.romaneio"
                   " WHERE codigo_empresa = 7510")),
              "1:Retorno da devolução:true");
}

// Opens the stored order for viewing from the approvals side. The data is prepared so that the
// editing screen would change it on the way out, which makes an accidental write visible.
TEST_F(EntradaTest, TheApprovalsViewOnlyLeavesAndDeletesNothing) {
    // Zero prices would make the normal entry ask and delete on leaving. Here no question is
    // announced, and both items and the order must still be there afterwards.
    Run(Q("UPDATE kaldo_ven.item_pedido SET valor_unitario = 0 WHERE sequencial_pedido = 751001"));
    // The tab shows the promotional percentage only: the stored financial one stays.
    Run(Q("UPDATE kaldo_fin.representante SET desconto_promocional = 1 WHERE codigo_representante = 7510"));
    // The agent has just the promotional flag, and in an editable entry that would zero the
    // financial discount. The stored 4 has to survive the view.
    Run(Q("UPDATE kaldo_ven.pedido SET codigo_representante = 7510, desconto_duplicata = 4 WHERE sequencial_pedido = 751001"));
    ui.ExpectModal<E>([&](E& e) {
        EXPECT_TRUE(e.somente_leitura);
        // The list is typed as TControl* because it holds buttons of different classes. The return
        // details button belongs to it here because the caller passes an empty title.
        for (TControl* c : std::initializer_list<TControl*>{e.B_Novo, e.B_Grava, e.b_adiciona, e.b_composicao, e.SpeedButton4,
                                                            e.B_TabelaPreco, e.B_CondicaoPagamento, e.b_representante, e.b_Cliente,
                                                            e.b_Devolucao})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        // An edit may be closed in either of two ways, read-only or disabled, and both count.
        for (TDBEdit* c : {e.DBEdit1, e.DBEdit4, e.DBEdit5, e.DBEdit6})
            EXPECT_TRUE(c->ReadOnly() || !c->Enabled()) << c->Name().toStdString();
        EXPECT_TRUE(e.B_Sair->Enabled());
        EXPECT_EQ(e.Q_Item_Pedido->RecordCount(), 2);
        ui.robot.Click(e.B_Sair);
    });
    // Without a receivable title from the caller there are no return details to show.
    VisualizaPedidoDevolucao(Application, 751001, Variant());
    EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 751001")), "2");
    EXPECT_EQ(Um(Q("SELECT count(*) FROM kaldo_ven.pedido WHERE sequencial_pedido = 751001")), "1");
    EXPECT_EQ(Um(Q("SELECT desconto_duplicata FROM kaldo_ven.pedido WHERE sequencial_pedido = 751001")), "4");
    EXPECT_TRUE(ui.Done());
}

// "&Devolução" shows the return details of the order and of the receivable
// title the caller handed over, owned by the entry and released after.
TEST_F(EntradaTest, DevolucaoShowsTheReturnDetailsOfTheOrderAndTheCallersTitle) {
    // One modal inside another: the expectation for the details is registered within the entry's
    // script, before the button that opens them is clicked.
    ui.ExpectModal<E>([&](E& e) {
        EXPECT_TRUE(e.b_Devolucao->Enabled());
        EXPECT_EQ(e.b_Devolucao->Caption(), Q("&Devolução"));
        ui.ExpectModal<TF_AprovacaoTituloPagarDetalhe>([&](TF_AprovacaoTituloPagarDetalhe& d) {
            EXPECT_EQ(F_AprovacaoTituloPagarDetalhe, &d);
            EXPECT_TRUE(d.titulo_historico);
            // The entry owns the details form, while the global F_AprovacaoTituloPagarDetalhe
            // names it during the display. After it closes the global has to be null again, or
            // later code would follow a pointer to a freed form.
            EXPECT_EQ(d.Owner(), &e);
            EXPECT_EQ(VarToStr(d.sequencial_titulo_receber), Q("751900"));
            EXPECT_EQ(VarToStr(d.sequencial_pedido), Q("751001"));
            EXPECT_EQ(d.Q_Detalhes->ParamByName(Q("sequencial_titulo_receber")).AsString(), Q("751900"));
            EXPECT_EQ(d.Q_Comissao->ParamByName(Q("sequencial_pedido")).AsString(), Q("751001"));
            ui.robot.Click(d.B_Sair);
        });
        ui.robot.Click(e.b_Devolucao);
        EXPECT_EQ(F_AprovacaoTituloPagarDetalhe, nullptr);
        ui.robot.Click(e.B_Sair);
    });
    // Title 751900 has no row in the fixture: the test follows the number from the caller into the
    // form and its query parameters and does not look at amounts.
    VisualizaPedidoDevolucao(Application, 751001, Variant(751900));
    EXPECT_TRUE(ui.Done());
}

// ===================================================================== the entry's header

class CabecalhoTest : public EntradaTest {
protected:
    // Entities for the customer and two agents, the session user in team
    // 7510 with agent 7510, a second region and two species.
    void InsertRows() override {
        // The updates below change the customer and agent rows stored by the base fixtures. Run
        // before them they would match no row and fail without a sound.
        EntradaTest::InsertRows();
        // What a user types for a customer or agent is the entity code, not the internal number:
        // 75100 is customer 7510, 75101 agent 7510 and 75102 agent 7511. Distinct values make a
        // mix-up of the two visible. Team 7519 and region 7511 exist but do not belong to the
        // session user, so they serve as the foreign choice in the refusals.
        for (const char* s : {
                 "INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, fantasia) VALUES (7510, 75100, 'Mercado Bom Preço'),"
                 " (7511, 75101, 'Rep Norte'), (7512, 75102, 'Rep Sul')",
                 "INSERT INTO kaldo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (7510, 'Liberado')",
                 "UPDATE kaldo_fin.cliente SET id_entidade = 7510, nome_fantasia = 'Mercado Bom Preço', limite_credito = 1000"
                 " WHERE codigo_cliente = 7510",
                 "UPDATE kaldo_fin.representante SET id_entidade = 7511, nome_fantasia = 'Rep Norte' WHERE codigo_representante = 7510",
                 "INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade, venda_padrao)"
                 " VALUES (7511, 'Rep 2', 'Rep Sul', 7512, 'B')",
                 "INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (7510, 7510, 'Equipe Norte'),"
                 " (7519, 7519, 'Equipe Alheia')",
                 "INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (7510, upper(session_user))",
                 "INSERT INTO kaldo_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (7510, 7510), (7519, 7511)",
                 "INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (7511, 'Região Alheia')",
                 "INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (7510, 'Boleto Teste', 'CO'),"
                 " (7511, 'Carteira Teste', 'CA')",
                 "INSERT INTO kaldo_rh.funcionario (username, visualizar_pedidos) VALUES (upper(session_user), 1)",
             })
            Run(Q(s));
    }
    // Takes column names separated by commas and joins their values with "|", so several fields
    // compare in one line. Null shows as empty: two empty columns give "|".
    static std::string Campos(TDataSet* p, const char* nomes) {
        QStringList r;
        for (const QString& n : Q(nomes).split(u',')) r << p->FieldByName(n)->AsString();
        return r.join(u'|').toStdString();
    }
};

// Each header field's exit: what it fills in and what it refuses.
TEST_F(CabecalhoTest, EachHeaderExitFillsTheOrderOrRefusesWithItsMessage) {
    using Campo = TDBEdit* E::*;
    // campo is a pointer to member because the screen does not exist yet when the table is
    // written; it is applied to the instance opened for the case. antes runs on that screen just
    // before the text is typed.
    struct Caso {
        const char* nome;
        const char* sql;   // the data of the case, ';'-separated
        Campo campo;
        const char* texto;
        TMsgDlgType tipo;
        const char* mensagem;   // null: accepted
        const char* campos;
        const char* esperado;
        std::function<void(E&, TQuery*)> antes;
    };
    const char* const equipes = "UPDATE kaldo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 7510";
    // Builds the step that empties the given fields, so that a value found afterwards must come
    // from the exit. The names are copied into a vector, because an initializer_list does not own
    // its elements and the step runs long after this call has returned.
    const auto limpa = [](std::initializer_list<const char*> campos) {
        return [campos = std::vector<const char*>(campos)](E&, TQuery* p) {
            for (const char* c : campos) p->FieldByName(QString::fromLatin1(c))->Clear();
        };
    };
    // A refused exit leaves its description empty or, for the agent of another team, the earlier
    // 7510 in place. The foreign team is turned down without a message, both of its fields ending
    // empty. For the customer's defaults two species exist and the one marked padrao, 7510, is
    // taken over 7511. The section case replaces the table by the section's own, 7519.
    const Caso casos[] = {
        {"agente por região", nullptr, &E::DBEdit1, "75101", mtInformation, nullptr,
         "CODIGO_REPRESENTANTE,NOME_FANTASIA_REPRESENTANTE,FORMA_PEDIDO", "7510|Rep Norte|N",
         limpa({"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE"})},
        {"agente da equipe", equipes, &E::DBEdit1, "75101", mtInformation, nullptr,
         "CODIGO_REPRESENTANTE,NOME_FANTASIA_REPRESENTANTE,FORMA_PEDIDO", "7510|Rep Norte|N",
         limpa({"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE"})},
        {"agente de outra equipe", equipes, &E::DBEdit1, "75102", mtWarning,
         "Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !", "CODIGO_REPRESENTANTE", "7510",
         nullptr},
        {"equipe do usuário", equipes, &E::dbEquipeVenda, "7510", mtInformation, nullptr, "DESCRICAO_EQUIPE_VENDA,ID_EQUIPE_VENDA",
         "Equipe Norte|7510", nullptr},
        {"equipe alheia", equipes, &E::dbEquipeVenda, "7519", mtInformation, nullptr, "DESCRICAO_EQUIPE_VENDA,ID_EQUIPE_VENDA", "|",
         nullptr},
        {"região", nullptr, &E::DBEdit7, "7510", mtInformation, nullptr, "REGIAO_VENDA", "Região", nullptr},
        {"cliente bloqueado", "INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo)"
                              " VALUES (75101, 7510, now() - interval '1 day', 'L'), (75102, 7510, now(), 'B')",
         &E::DBEdit4, "75100", mtError, "Não é possível realizar esta operação com um Cliente Bloqueado!", "NOME_FANTASIA_CLIENTE", "",
         nullptr},
        {"cliente de outro agente", "DELETE FROM kaldo_fin.cliente_representante WHERE codigo_cliente = 7510", &E::DBEdit4, "75100",
         mtError, "Esse Cliente não é desse Representante!", "NOME_FANTASIA_CLIENTE", "", nullptr},
        {"cliente com seus padrões",
         "UPDATE kaldo_fin.cliente SET sequencial_tabela_preco = 7510 WHERE codigo_cliente = 7510;"
         " INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) VALUES (7510, 7511, 0),"
         " (7510, 7510, 1)",
         &E::DBEdit4, "75100", mtInformation, nullptr,
         "CODIGO_CLIENTE,NOME_FANTASIA_CLIENTE,NUMERO_TABELA,CODIGO_CONDICAO_PAGAMENTO,DESCRICAO_CONDICAO_PAGAMENTO,"
         "ID_ESPECIE_COBRANCA,DESCRICAO_ESPECIE_COBRANCA",
         "7510|Mercado Bom Preço|7510|7510|30 dias|7510|Boleto Teste",
         limpa({"NUMERO_TABELA", "CODIGO_CONDICAO_PAGAMENTO", "ID_ESPECIE_COBRANCA", "CODIGO_CLIENTE"})},
        {"seção do cliente",
         "INSERT INTO kaldo_ven.secao_comercial (id_secao_comercial, descricao) VALUES (7511, 'Açougue');"
         " INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao) VALUES (7519, 7519, 'Tabela Açougue');"
         " INSERT INTO kaldo_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente, sequencial_tabela_preco)"
         " VALUES (7511, 7510, 7519)",
         &E::DBEdit9, "7511", mtInformation, nullptr, "DESCRICAO_SECAO_COMERCIAL,NUMERO_TABELA,DESCRICAO_TABELA_PRECO",
         "Açougue|7519|Tabela Açougue",
         [this](E& e, TQuery*) {
             // The section field is reached through the customer: typing the customer and leaving
             // its edit shows the section panel and moves the focus there. The case's own text is
             // typed only after that.
             ui.robot.TypeOver(e.DBEdit4, Q("75100"));
             ui.robot.Focus(e.Memo_ObsRomaneio);
             EXPECT_TRUE(e.Panel_Secao->Visible());
             EXPECT_EQ(e.ActiveControl(), e.DBEdit9) << "the customer's exit goes on to the section";
             EXPECT_FALSE(e.DBEdit5->Enabled()) << "a new order's table comes from the section";
         }},
        {"categoria de outro", "DELETE FROM kaldo_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido = 7510",
         &E::DBEdit3, "7510", mtWarning, "Essa Categoria não pertence a este Cliente ou Representante!", "DESCRICAO_CATEGORIA", "",
         nullptr},
        {"categoria", nullptr, &E::DBEdit3, "7510", mtInformation, nullptr, "DESCRICAO_CATEGORIA", "Venda", nullptr},
        {"tabela de outro", "DELETE FROM kaldo_ven.tabela_preco_representante WHERE sequencial_tabela_preco = 7510", &E::DBEdit5, "7510",
         mtError, "Essa Tabela de Preço não pertence a este Representante!", "DESCRICAO_TABELA_PRECO", "", nullptr},
        {"tabela", nullptr, &E::DBEdit5, "7510", mtInformation, nullptr, "SEQUENCIAL_TABELA_PRECO,DESCRICAO_TABELA_PRECO", "7510|Tabela",
         nullptr},
        {"condição não autorizada", "DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_situacao_cliente = 7510", &E::DBEdit6,
         "7510", mtError, "Esta Condição de Pagamento não é autorizada para este Cliente!", "DESCRICAO_CONDICAO_PAGAMENTO", "", nullptr},
        {"espécie de outro agente", "DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante = 7510", &E::DBEdit11,
         "7510", mtError, "Essa Espécie de Pagamento não é desse Representante!", "DESCRICAO_ESPECIE_COBRANCA", "", nullptr},
        {"espécie alheia ao cliente", "INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (7510, 7511)",
         &E::DBEdit11, "7510", mtError, "Essa Espécie de Pagamento não é autorizada para este Cliente!", "DESCRICAO_ESPECIE_COBRANCA", "",
         [this](E& e, TQuery* p) {
             // The customer's exit finds species of its own (none the default).
             p->FieldByName(Q("ID_ESPECIE_COBRANCA"))->Clear();
             ui.robot.TypeOver(e.DBEdit4, Q("75100"));
             ui.robot.Focus(e.Memo_ObsRomaneio);
             // Having found species of the customer's own, the exit sets this flag and clears no
             // ambiguity by itself: with no default among them the field stays null. Species 7510,
             // although the agent's, is then refused because the customer has 7511 alone.
             EXPECT_EQ(e.especie_pagamento_cliente, 1);
             EXPECT_TRUE(p->FieldByName(Q("ID_ESPECIE_COBRANCA"))->IsNull());
         }},
        {"espécie do agente", nullptr, &E::DBEdit11, "7510", mtInformation, nullptr, "DESCRICAO_ESPECIE_COBRANCA", "Boleto Teste", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->StartTransaction();
        if (c.sql)
            for (const QString& s : Q(c.sql).split(u';')) Run(s);
        Entrada([&](E& e) {
            TQuery* p = e.Assistente->Q_Pedido;
            // The descriptions are emptied before typing, so an expected empty text proves that
            // the exit wrote nothing and a filled one that it did.
            for (const char* f : {"DESCRICAO_CATEGORIA", "DESCRICAO_TABELA_PRECO", "DESCRICAO_CONDICAO_PAGAMENTO", "DESCRICAO_ESPECIE_COBRANCA"})
                p->FieldByName(QString::fromLatin1(f))->Clear();
            if (c.antes) c.antes(e, p);
            TDBEdit* campo = e.*(c.campo);
            ui.robot.TypeOver(campo, Q(c.texto));
            if (c.mensagem) ui.ExpectMessage(c.tipo, Q(c.mensagem));
            // Moving the focus to the memo is what makes the edit lose it and run its exit. An
            // expected message must be registered before that, and a refusal shows as an aborted
            // move.
            const auto r = ui.robot.Focus(e.Memo_ObsRomaneio);
            // Asks for an aborted move only where a message is due; the cases without one are
            // judged by their field values alone.
            EXPECT_TRUE(!c.mensagem || r.Aborted());
            EXPECT_EQ(Campos(p, c.campos), c.esperado);
            p->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        EXPECT_TRUE(ui.Done());
        db->Rollback();
    }
}

// Without viewing rights the user is held to the regions assigned to him: 7511 is turned down
// silently and the region's name stays empty, then 7510 is accepted in the same field. The
// fixture's employee row normally grants viewing, which is why the header case for regions passes
// without this check.
TEST_F(CabecalhoTest, ARegionOutsideTheUsersIsRefusedWithoutViewingRights) {
    Run(Q("UPDATE kaldo_rh.funcionario SET visualizar_pedidos = 0 WHERE username = upper(session_user)"));
    Entrada([&](E& e) {
        TQuery* p = e.Assistente->Q_Pedido;
        ui.robot.TypeOver(e.DBEdit7, Q("7511"));
        EXPECT_TRUE(ui.robot.Focus(e.Memo_ObsRomaneio).Aborted());
        EXPECT_EQ(Campos(p, "REGIAO_VENDA"), "");
        ui.robot.TypeOver(e.DBEdit7, Q("7510"));
        EXPECT_TRUE(ui.robot.Focus(e.Memo_ObsRomaneio).Ok());
        EXPECT_EQ(Campos(p, "REGIAO_VENDA"), "Região");
        p->Cancel();
        ui.robot.Click(e.B_Sair);
    });
}

// The searches offer the rows of the order's parties; the choice runs the exit.
TEST_F(CabecalhoTest, TheSearchesOfferThePartiesRowsAndTheChoiceRunsTheExit) {
    using Botao = TSpeedButton* E::*;
    // Describes one search button: which column identifies a row, which value is chosen and which
    // rows must be on offer, in order. The choice is made in the search window, so the fields
    // checked afterwards are filled by the exit it triggers.
    struct Caso {
        const char* nome;
        Botao botao;
        const char* coluna;
        double escolha;
        const char* oferecidos;
        const char* campos;
        const char* esperado;
    };
    // The expected rows are complete, so an extra one fails as surely as a missing one. Where a
    // search has a type column, the type follows the value after a colon: species 7510, stored
    // with type 'CO', is offered as "7510:Cobrança".
    const Caso casos[] = {
        {"agente da região", &E::b_representante, "CODIGO_ENTIDADE", 75101, "75101", "CODIGO_REPRESENTANTE,NOME_FANTASIA_REPRESENTANTE",
         "7510|Rep Norte"},
        {"cliente do agente na região", &E::b_Cliente, "CODIGO_ENTIDADE", 75100, "75100", "CODIGO_CLIENTE,NOME_FANTASIA_CLIENTE",
         "7510|Mercado Bom Preço"},
        {"tabela do agente", &E::B_TabelaPreco, "NUMERO_TABELA", 7510, "7510", "DESCRICAO_TABELA_PRECO", "Tabela"},
        {"espécie do agente", &E::B_EspeciePagamento, "ID_ESPECIE_COBRANCA", 7510, "7510:Cobrança", "DESCRICAO_ESPECIE_COBRANCA",
         "Boleto Teste"},
        {"condição do cliente", &E::B_CondicaoPagamento, "CODIGO_CONDICAO_PAGAMENTO", 7510, "7510", "DESCRICAO_CONDICAO_PAGAMENTO",
         "30 dias"},
    };
    // Gives the customer a second agent. Agent 7511 has no region row, so the agent search still
    // has to offer 75101 alone, and the customer must be listed once in spite of its two links.
    Run(Q("INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (7510, 7511)"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Entrada([&](E& e) {
            TQuery* p = e.Assistente->Q_Pedido;
            p->FieldByName(Q("SEQUENCIAL_REGIAO_VENDA"))->SetAsFloat(7510);
            for (const char* f : {"NOME_FANTASIA_REPRESENTANTE", "DESCRICAO_TABELA_PRECO", "DESCRICAO_CONDICAO_PAGAMENTO"})
                p->FieldByName(QString::fromLatin1(f))->Clear();
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& s) {
                QStringList vistos;
                for (s.Query->First(); !s.Query->Eof(); s.Query->Next()) {
                    QString v = s.Query->FieldByName(Q(c.coluna))->AsString();
                    // FindField returns null where FieldByName would raise, which lets one loop
                    // serve searches with and without a type column.
                    if (TField* t = s.Query->FindField(Q("TIPO"))) v += u':' + t->AsString();
                    vistos << v;
                }
                EXPECT_EQ(vistos.join(u',').toStdString(), c.oferecidos);
                // An ASSERT inside a script leaves just that script, so a missing row skips the
                // click on OK and the outer checks still run.
                ASSERT_TRUE(s.Query->Locate(Q(c.coluna), Variant(c.escolha), TLocateOptions()));
                EXPECT_TRUE(ui.robot.Click(s.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(e.*(c.botao)).Ok());
            EXPECT_EQ(Campos(p, c.campos), c.esperado);
            p->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        EXPECT_TRUE(ui.Done());
    }
}

// The category search by the company's filter: the agent's, the customer's,
// or both ('R' rows first for 2, last for 3); a category the company may not
// use is never offered.
TEST_F(CabecalhoTest, TheCategorySearchFollowsTheCompanysFilter) {
    // 7511 belongs to the customer and 7510, from the base rows, to the agent. 7513 is linked to
    // the agent too but requires a company permission that no row gives, so its absence from the
    // lists tests that condition and not a missing link.
    for (const char* s : {
             "INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permissao_empresa) VALUES"
             " (7511, 'Troca', 0), (7513, 'Outra Empresa', 1)",
             "INSERT INTO kaldo_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente, \"DEFAULT\") VALUES (7511, 7510, 1)",
             "INSERT INTO kaldo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (7513, 7510)",
         })
        Run(Q(s));
    // 'R' marks a row found through the agent and 'C' one found through the customer. Filters 2
    // and 3 offer the same two rows and differ just in their order, so the lists are compared in
    // sequence.
    const struct {
        int filtro;
        const char* oferecidos;
    } casos[] = {{0, "7510:R"}, {1, "7511:C"}, {2, "7510:R,7511:C"}, {3, "7511:C,7510:R"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        // No transaction is needed: every pass overwrites the value of the one before, and the
        // cleaning list removes the company's parameters at the end.
        Run(QStringLiteral("UPDATE kaldo_ven.parametros SET filtro_categoria_pedido = %1 WHERE codigo_empresa = 7510").arg(c.filtro));
        Entrada([&](E& e) {
            ui.ExpectModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& s) {
                QStringList vistos;
                for (s.Query->First(); !s.Query->Eof(); s.Query->Next())
                    vistos << s.Query->FieldByName(Q("SEQUENCIAL_CATEGORIA_PEDIDO"))->AsString() + u':' +
                                  s.Query->FieldByName(Q("TIPO"))->AsString();
                EXPECT_EQ(vistos.join(u',').toStdString(), c.oferecidos);
                // Under filter 1 the agent's category is not on offer, so 7511 is picked there and
                // 7510 in the other passes; the description then reads "Troca" or "Venda".
                ASSERT_TRUE(s.Query->Locate(Q("SEQUENCIAL_CATEGORIA_PEDIDO"), Variant(c.filtro == 1 ? 7511 : 7510), TLocateOptions()));
                EXPECT_TRUE(ui.robot.Click(s.B_OK).Ok());
            });
            EXPECT_TRUE(ui.robot.Click(e.B_Categoria).Ok());
            EXPECT_EQ(Campos(e.Assistente->Q_Pedido, "DESCRICAO_CATEGORIA"), c.filtro == 1 ? "Troca" : "Venda");
            e.Assistente->Q_Pedido->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        EXPECT_TRUE(ui.Done());
    }
}

// "Débito" is the open titles plus the cheques not yet cleared today; the
// balance takes the pending orders off the credit limit.
TEST_F(CabecalhoTest, TheCustomersSituationShowsItsLimitsDebitAndBalance) {
    // The cheques cover the four states by date: received and open, cleared yesterday, clearing
    // tomorrow, and received tomorrow. The first and the third count, 100 and 25. With the title
    // of 200 the debit is 325. The pending order adds 4 to be billed at 10, which is 40.
    for (const char* s : {
             "INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, valor,"
             " data_vencimento) VALUES (7510901, '7510901', 7510, 7510, 200, now())",
             "INSERT INTO kaldo_fin.cheque_pre (sequencial_cheque_pre, codigo_cliente, valor, data, data_baixa) VALUES"
             " (7510901, 7510, 100, now() - interval '2 day', NULL),"          // open
             " (7510902, 7510, 50, now() - interval '2 day', now() - interval '1 day'),"   // cleared
             " (7510903, 7510, 25, now() - interval '2 day', now() + interval '1 day'),"   // clears tomorrow
             " (7510904, 7510, 10, now() + interval '1 day', NULL)",          // not received yet
             "UPDATE kaldo_fin.cliente SET limite_pedido = 300 WHERE codigo_cliente = 7510",
             "INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (751009, 7510, 7510, 'A')",
             "INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar,"
             " valor_unitario) VALUES (7510091, 751009, 7511, 4, 10)",
         })
        Run(Q(s));
    Entrada([&](E& e) {
        // The customer's figures are loaded by the exit of its edit, so the code is typed although
        // the field already holds the customer.
        ui.robot.TypeOver(e.DBEdit4, Q("75100"));
        ui.robot.Focus(e.Memo_ObsRomaneio);
        QStringList r;
        for (const char* c : {"DESCRICAO", "LIMITE_PEDIDO", "LIMITE_CREDITO", "LIMITE_DEBITO", "SALDO"})
            r << e.Q_Credito_Cliente->FieldByName(QString::fromLatin1(c))->DisplayText();
        // The balance is the credit limit less debit and pending orders: 1000 - 325 - 40 = 635.
        // DisplayText is compared, so the thousands point and the two decimals are checked along
        // with the amounts.
        EXPECT_EQ(r.join(u'|').toStdString(), "Liberado|300,00|1.000,00|325,00|635,00");
        e.Assistente->Q_Pedido->Cancel();
        ui.robot.Click(e.B_Sair);
    });
}

// The "Descontos" tab and its percentages follow the agent's flags and the
// customer's permission; a percentage hidden is zeroed, a hidden tab changes nothing.
TEST_F(CabecalhoTest, TheDiscountsTabFollowsTheAgentsFlagsAndTheCustomersPermission) {
    // The four flags are the agent's promotional, granted and special discount and the customer's
    // permission for the special one. The percentages all start at 5, so a 0 afterwards marks one
    // that was reset.
    struct Caso {
        int promocional, concedido, especial, permite;
        bool aba;
        const char* visiveis;   // promotional, financial, special
        const char* valores;
    };
    // The special discount needs both the agent's flag and the customer's permission: with the
    // flag alone the tab does not appear and the three values stay at 5. With the promotional flag
    // alone the tab shows that percentage and the other two fall to 0.
    const Caso casos[] = {
        {0, 0, 0, 0, false, "", "5|5|5"},
        {0, 0, 1, 0, false, "", "5|5|5"},
        {1, 0, 0, 0, true, "P", "5|0|0"},
        {0, 1, 1, 1, true, "FE", "0|5|5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.promocional << c.concedido << c.especial << c.permite);
        db->StartTransaction();
        Run(QStringLiteral("UPDATE kaldo_fin.representante SET desconto_promocional = %1, desconto_concedido = %2, desconto_especial = %3"
                           " WHERE codigo_representante = 7510")
                .arg(c.promocional)
                .arg(c.concedido)
                .arg(c.especial));
        Run(QStringLiteral("UPDATE kaldo_fin.cliente SET permitir_desconto_especial = %1 WHERE codigo_cliente = 7510").arg(c.permite));
        Entrada([&](E& e) {
            TQuery* p = e.Assistente->Q_Pedido;
            EXPECT_FALSE(e.Tab_Descontos->TabVisible()) << "a new order starts without the tab";
            for (const char* f : {"DESCONTO_PROMOCIONAL", "DESCONTO_DUPLICATA", "DESCONTO_ESPECIAL"})
                p->FieldByName(QString::fromLatin1(f))->SetAsFloat(5);
            // Typing the agent and leaving its edit is what reads the flags. Until then the tab is
            // hidden, as on any new order here.
            ui.robot.TypeOver(e.DBEdit1, Q("75101"));
            EXPECT_TRUE(ui.robot.Focus(e.Memo_ObsRomaneio).Ok());
            EXPECT_EQ(e.Tab_Descontos->TabVisible(), c.aba);
            if (c.aba) {
                QString v;
                if (e.DBEdit_DescontoPromocional->Visible()) v += u'P';
                if (e.DBEdit_DescontoFinanceiro->Visible()) v += u'F';
                if (e.DBEdit_DescontoEspecial->Visible()) v += u'E';
                EXPECT_EQ(v.toStdString(), c.visiveis);
                // The label beside the financial percentage has to appear and vanish with its
                // edit, or it would stand next to nothing.
                EXPECT_EQ(e.Lb_PercentualFinanceiro->Visible(), e.DBEdit_DescontoFinanceiro->Visible());
            }
            EXPECT_EQ(Campos(p, "DESCONTO_PROMOCIONAL,DESCONTO_DUPLICATA,DESCONTO_ESPECIAL"), c.valores);
            p->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        db->Rollback();
    }
}

// The show: the team panel in team mode, the session user's own agent
// preset there (editable only for types "S" and "G"), no agent for other
// users, and the billing columns by the company's parameter.
TEST_F(CabecalhoTest, TheShowSetsThePanelsThePresetAgentAndTheBillingColumns) {
    struct Caso {
        const char* nome;
        const char* filtro;
        const char* tipoAgente;   // null: the user is no representative
        bool equipe;
        const char* agente;       // entity code and trade name after the show
        bool agenteEditavel;
    };
    // The agent is preset in team mode when the user is an agent himself. In region mode he is
    // still recognised as one, but nothing is preset and the field stays open. Type "V" gets the
    // preset locked, while "S" and "G" may change it.
    const Caso casos[] = {
        {"região, usuário comum", "R", nullptr, false, "|", true},
        {"equipe, usuário comum", "E", nullptr, true, "|", true},
        {"equipe, vendedor", "E", "V", true, "75102|Rep Sul", false},
        {"equipe, supervisor", "E", "S", true, "75102|Rep Sul", true},
        {"equipe, gerente", "E", "G", true, "75102|Rep Sul", true},
        {"região, vendedor", "R", "V", false, "|", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->StartTransaction();
        // The billing criterion is switched together with the team filter, 1 with teams and 0
        // without. That is why the column check further down can compare with c.equipe, although
        // the columns follow the criterion.
        Run(QStringLiteral("UPDATE kaldo_ven.parametros SET filtro_digitacao_pedido = '%1', habilita_criterio_faturamento = %2"
                           " WHERE codigo_empresa = 7510")
                .arg(Q(c.filtro))
                .arg(c.equipe ? 1 : 0));
        if (c.tipoAgente) {
            // The user becomes an agent through the entity: employee and agent 7511 share entity
            // 7512, and the preset shows that entity's code 75102 and its trade name.
            Run(Q("UPDATE kaldo_rh.funcionario SET id_entidade = 7512 WHERE username = upper(session_user)"));
            Run(QStringLiteral("UPDATE kaldo_fin.representante SET tipo_agente = '%1' WHERE codigo_representante = 7511").arg(Q(c.tipoAgente)));
        }
        // Opens the entry by hand and not through Entrada(), which writes agent 7510 into the
        // order before its script starts and would blur what the show itself has preset.
        holder->idDevolucao = 7510;
        TQuery* p = form->Q_Pedido;
        p->Close();
        p->ParamByName(Q("SEQUENCIAL_PEDIDO")).SetAsFloat(751001);
        p->Open();
        std::unique_ptr<E, TFormFree> tela(CreateForm<E>(Application, form));
        ui.ExpectModal<E>([&](E& e) {
            EXPECT_EQ(e.Panel_EquipeVenda->Visible(), c.equipe);
            EXPECT_EQ(e.Panel_RegiaoVenda->Visible(), !c.equipe);
            EXPECT_EQ(e.vRepresentanteDigitando, c.tipoAgente != nullptr);
            EXPECT_EQ(Campos(p, "CODIGO_ENTIDADE_REPRESENTANTE,NOME_FANTASIA_REPRESENTANTE"), c.agente);
            // Editable means both ways of changing the agent are open: typing into the edit and
            // searching with the button.
            EXPECT_EQ(!e.DBEdit1->ReadOnly() && e.b_representante->Enabled(), c.agenteEditavel);
            EXPECT_FALSE(e.Tab_Descontos->TabVisible());
            for (int i = 0; i < e.DBGrid1->Columns()->Count(); ++i) {
                TColumn* col = e.DBGrid1->Columns()->Items(i);
                if (col->FieldName().contains(Q("FATURAMENTO"))) {
                    EXPECT_EQ(col->Visible(), c.equipe) << col->FieldName().toStdString();
                }
            }
            p->Cancel();
            ui.robot.Click(e.B_Sair);
        });
        tela->NovoRegistro(p);
        // Frees the entry while its data still exists, before the rollback takes the case's
        // changes back.
        tela.reset();
        EXPECT_TRUE(ui.Done());
        db->Rollback();
    }
}

// The delivery box: ticked, the date may be typed; unticked, it is cleared
// and greyed.
TEST_F(CabecalhoTest, TheDeliveryBoxOpensAndClearsTheDeliveryDate) {
    // The first click opens the date and puts the focus there; the second empties the field as
    // well as closing it, so a date set earlier cannot be stored while the box is unticked.
    Entrada([&](E& e) {
        TQuery* p = e.Assistente->Q_Pedido;
        EXPECT_FALSE(e.DBEdit_Entrega->Enabled());
        EXPECT_TRUE(ui.robot.Click(e.CheckBox_Entrega).Ok());
        EXPECT_TRUE(e.DBEdit_Entrega->Enabled());
        EXPECT_EQ(e.ActiveControl(), e.DBEdit_Entrega);
        // Written into the field directly: the test needs some date for the second click to clear,
        // whatever it is.
        p->FieldByName(Q("DATA_ENTREGA"))->SetAsDateTime(EncodeDate(2027, 1, 15));
        EXPECT_TRUE(ui.robot.Click(e.CheckBox_Entrega).Ok());
        EXPECT_TRUE(p->FieldByName(Q("DATA_ENTREGA"))->IsNull());
        EXPECT_FALSE(e.DBEdit_Entrega->Enabled());
        EXPECT_EQ(e.DBEdit_Entrega->Color(), clMenu);
        p->Cancel();
        ui.robot.Click(e.B_Sair);
    });
}

// In the grid: G/K/P and N/U on the unit column, the item's total on leaving
// the quantity, and the title click ordering by that column.
TEST_F(CabecalhoTest, TheGridTakesUnitLettersRecomputesTheTotalAndSortsByTitle) {
    Entrada([&](E& e) {
        // Enter in the species adds the items.
        ui.robot.PressKey(e.DBEdit11, VK_RETURN);
        EXPECT_FALSE(e.b_adiciona->Enabled());
        TQuery* i = e.Q_Item_Pedido;
        ASSERT_TRUE(i->Locate(Q("SEQUENCIAL_PRODUTO"), Variant(7512), TLocateOptions()));
        if (i->State() == dsBrowse) i->Edit();
        // The letters act on the selected column, so the unit column, index 2, has to be selected
        // before typing.
        e.DBGrid1->SetSelectedIndex(2);
        struct Tecla {
            const char* texto;
            const char* unidade;
        };
        // G, K and P give "KG", N and U give "UN", in either case. The order alternates so that
        // each of the first five letters has to change the unit; "x" comes last and must leave the
        // "KG" set by "p" in place.
        for (const Tecla& t : {Tecla{"k", "KG"}, Tecla{"n", "UN"}, Tecla{"G", "KG"}, Tecla{"u", "UN"}, Tecla{"p", "KG"}, Tecla{"x", "KG"}}) {
            SCOPED_TRACE(t.texto);
            ui.robot.Type(e.DBGrid1, Q(t.texto));
            EXPECT_EQ(i->FieldByName(Q("TIPO_UNIDADE_MEDIDA"))->AsString().toStdString(), t.unidade);
        }
        i->FieldByName(Q("TIPO_UNIDADE_MEDIDA"))->SetAsString(Q("UN"));
        e.DBGrid1->SetSelectedIndex(3);
        i->FieldByName(Q("QUANTIDADE"))->SetAsFloat(3);
        // The total is recomputed on leaving the quantity, index 3, so moving the selection on to
        // index 4 triggers it. Setting the field alone would not show the step being tested.
        e.DBGrid1->SetSelectedIndex(4);
        EXPECT_DOUBLE_EQ(i->FieldByName(Q("VALOR_TOTAL"))->AsFloat(), 50.4);   // 3 boxes × 2,1 kg × 8
        i->FieldByName(Q("TIPO_UNIDADE_MEDIDA"))->SetAsString(Q("KG"));
        e.DBGrid1->SetSelectedIndex(3);
        i->FieldByName(Q("QUANTIDADE"))->SetAsFloat(1);
        i->FieldByName(Q("VALOR_UNITARIO"))->SetAsFloat(0.125);
        // First the quantity and then the price column is left, so the total reflects the new
        // price as well as the new quantity. By weight, no box weight enters: the total is
        // quantity times price. 0.125 is exact in binary, so it is a true tie, and rounding halves
        // up would give 0.13.
        e.DBGrid1->SetSelectedIndex(4);
        e.DBGrid1->SetSelectedIndex(5);
        EXPECT_DOUBLE_EQ(i->FieldByName(Q("VALOR_TOTAL"))->AsFloat(), 0.12);   // 1 kg × 0,125: the half goes to even
        // Discards the trial values, so the sort below works on the stored items.
        i->Cancel();
        i->First();
        EXPECT_EQ(i->FieldByName(Q("SEQUENCIAL_PRODUTO"))->AsFloat(), 7511);
        // Before the click the first row is 7511, "Coxa"; ordered by the name column it has to be
        // "Asa". The count afterwards makes sure that reordering neither lost nor repeated a row.
        EXPECT_TRUE(ui.robot.Run(e.DBGrid1, [&] { e.DBGrid1->UserClickTitle(1); }).Ok());
        i->First();
        EXPECT_EQ(i->FieldByName(Q("NOME"))->AsString(), Q("Asa"));
        EXPECT_EQ(i->RecordCount(), 2);
        e.Assistente->Q_Pedido->Cancel();
        ui.robot.Click(e.B_Sair);
    });
}

// The entry with its agent, customer (and the customer's situation) and items.
TEST_F(CabecalhoTest, ScreenshotOfTheEntryWithItems) {
    // 1234.5 is large enough to show the thousands point, so the debit in the picture and in the
    // check reads "1.234,50".
    Run(Q("INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, valor,"
          " data_vencimento) VALUES (7510901, '7510901', 7510, 7510, 1234.5, now())"));
    Entrada([&](E& e) {
        TQuery* p = e.Assistente->Q_Pedido;
        // Agent and customer are emptied and typed again, because their exits are what bring in
        // the names and the customer's situation. The other descriptions are written directly,
        // since their exits do not run here.
        for (const char* f : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE"}) p->FieldByName(QString::fromLatin1(f))->Clear();
        p->FieldByName(Q("SEQUENCIAL_REGIAO_VENDA"))->SetAsFloat(7510);
        p->FieldByName(Q("REGIAO_VENDA"))->SetAsString(Q("Região"));
        p->FieldByName(Q("DESCRICAO_CATEGORIA"))->SetAsString(Q("Venda"));
        p->FieldByName(Q("DESCRICAO_TABELA_PRECO"))->SetAsString(Q("Tabela"));
        p->FieldByName(Q("DESCRICAO_CONDICAO_PAGAMENTO"))->SetAsString(Q("30 dias"));
        p->FieldByName(Q("DESCRICAO_ESPECIE_COBRANCA"))->SetAsString(Q("Boleto Teste"));
        // Typing into the customer's edit takes the focus from the agent's and so runs the agent's
        // exit; the move to the memo does the same for the customer.
        ui.robot.TypeOver(e.DBEdit1, Q("75101"));
        ui.robot.TypeOver(e.DBEdit4, Q("75100"));
        ui.robot.Focus(e.Memo_ObsRomaneio);
        ui.robot.Click(e.b_adiciona);
        EXPECT_EQ(e.Lb_NumeroPedido->Caption(), QString::number(form->pedido, 'f', 0));
        EXPECT_EQ(e.Q_Credito_Cliente->FieldByName(Q("LIMITE_DEBITO"))->DisplayText(), Q("1.234,50"));
        // The picture is taken while the screen is still open and after the items were added, so
        // it shows the order number, the situation and both items.
        kaldo::test::SalvaImagem(e.Widget()->grab().toImage(), Q("devolucao_pedido.png"));
        e.Assistente->Q_Pedido->Cancel();
        ui.robot.Click(e.B_Sair);
    });
}

} // namespace
