// The reclassification webhook: when nothing is sent, the documents of a load
// list and of an incoming invoice (key order, earliest header, dropped pairs)
// and the failure texts, against the webhooks fake.
#include "integrations/Webhooks.API.Reclassificacao.h"
#include "core/U_SegredosInstalacao.h"

#include "integrations/Webhooks.API.Conn.h"
#include "platform/db/db.h"
#include "tests/support/DbFixture.h"
#include "tests/support/FakeWebhooks.h"
#include "platform/sys/Settings.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakeWebhooks;

namespace {

// Fixture that joins an HTTP fake to the database rows which make it reachable. The address, user,
// password and resource name have to agree across the fake, the tables and the settings. SetUp
// writes them all and a test then removes or changes one of them to reach a failure.
class Reclass : public kaldo::test::DbTest {
protected:
    // The fake is started first because its address goes into a row further down. The deletes name
    // detail tables before their masters, such as item_pedido_lote, item_pedido and then pedido,
    // so rows left by another test cannot mix into the documents.
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_TRUE(fake.Start());
        for (const char* t : {"kaldo_mat.integracao_log", "kaldo_mat.integracao_recurso", "kaldo_mat.integracao_api",
                              "kaldo_ven.item_pedido_lote", "kaldo_ven.item_pedido", "kaldo_ven.pedido",
                              "kaldo_ven.conta_corrente_produto", "kaldo_ven.produto", "kaldo_mat.material",
                              "kaldo_fis.tipo_item_efd", "kaldo_ven.item_recepcao_produto", "kaldo_ven.recepcao_produto",
                              "kaldo_ven.composicao", "kaldo_mat.item_entrada", "kaldo_mat.nota_entrada"})
            Run(QStringLiteral("DELETE FROM ") + t);
        Insert("kaldo_mat.integracao_api", {{"id_integracao_api", 1}, {"nome", "VerantisWebhooks"},
                                            {"url", fake.BaseUrl()}, {"usuario", "integrador"}});
        // The password is read from a setting, not from the integracao_api row, and must equal the
        // one the fake was constructed with.
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api1"), QStringLiteral("s3nh@"));
        // This row ties the resource name to the service the fake answers for. Deleting it is how
        // a test switches the integration off.
        Insert("kaldo_mat.integracao_recurso", {{"id_integracao_api", 1}, {"nome_recurso", "Reclassificacao"},
                                                {"stored_procedure", FakeWebhooks::kServico}});
        Run("INSERT INTO kaldo_fis.tipo_item_efd VALUES (4)");
        // Only material 500 has an EFD type. Product 50 belongs to it and can be the entry product
        // of an order, while 51, 52 and 53 belong to 510 and cannot.
        Run("INSERT INTO kaldo_mat.material (codigo_material, id_tipo_item_efd) VALUES (500, 4), (510, NULL), "
            "(600, NULL), (620, NULL), (630, NULL)");
        Run("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto) VALUES "
            "(50, 500, 'D100'), (51, 510, 'O200'), (52, 510, 'O300'), (53, 510, 'X900')");
    }
    // One test stops the fake itself, so Stop() may run a second time here.
    void TearDown() override {
        fake.Stop();
        DbTest::TearDown();
    }
    // An order of load list `romaneio` whose item enters as `entrada` (a
    // product) with batch rows of the products given (product, weight).
    void Pedido(int pedido, int romaneio, const char* emissao, int entrada,
                std::initializer_list<std::pair<int, double>> lotes) {
        // The order number also serves as the key of the account entry and of the order item, so
        // each call in a test needs a number of its own, even across load lists.
        Insert("kaldo_ven.pedido", {{"sequencial_pedido", pedido}, {"sequencial_romaneio", romaneio},
                                    {"codigo_empresa", 1}, {"data_emissao", emissao}});
        Insert("kaldo_ven.conta_corrente_produto", {{"sequencial_conta_corrente", pedido}, {"sequencial_produto", entrada}});
        Insert("kaldo_ven.item_pedido", {{"sequencial_item_pedido", pedido}, {"sequencial_pedido", pedido},
                                         {"seq_conta_corrente_entrada", pedido}});
        // Each pair becomes a row of its own, also when a product repeats. That is what lets a
        // test check summed weights and counted rows. An empty list leaves the order without
        // batches.
        for (const auto& [produto, peso] : lotes)
            Insert("kaldo_ven.item_pedido_lote", {{"sequencial_item_pedido", pedido}, {"sequencial_produto", produto},
                                                  {"peso", peso}, {"codigo_almoxarifado", 3}});
    }
    // A new object per call keeps state from one posting out of the next. The result is "OK" or
    // the failure text, and "OK" also covers the cases where nothing is sent.
    QString Posta(const QString& id, const QString& op = "I", const QString& tipo = "FAT") {
        TReclassificacao r;
        return r.Post_Reclassificacao(id, op, tipo, "N");
    }
    // Rows come in the order they were logged, so last() is the newest. The column list goes
    // straight into the SELECT, and "chave, identificador" gives lines such as "700|INCLUSÃO".
    QStringList Log(const QString& colunas) {
        auto q = Query({"SELECT " + colunas + " FROM kaldo_mat.integracao_log ORDER BY id_integracao_log"});
        q->Open();
        QStringList linhas;
        for (; !q->Eof(); q->Next()) {
            QStringList c;
            for (int i = 0; i < q->FieldCount(); ++i) c << q->Fields()[i]->AsString();
            linhas << c.join('|');
        }
        return linhas;
    }

    FakeWebhooks fake{"integrador", "s3nh@"};
};

} // namespace

TEST_F(Reclass, TheLoadListDocumentInKeyOrderWithTheEarliestHeader) {
    // The batch product is the origin and the order's entry product the destination. Product 51
    // gives two rows of 10.5 + 12.25 = 22.75, and the 4 of product 50 is left out because it would
    // go from D100 to D100.
    Pedido(7001, 700, "2026-12-10 08:00:00", 50, {{51, 10.5}, {51, 12.25}, {50, 4}});
    Pedido(7002, 700, "2026-12-09 14:30:15", 50, {{52, 5}});
    // Product 52 appears in two orders, so its rows are joined across the load list: 2 rows and 5
    // + 2 = 7. The date comes from 7002, although 7001 was inserted first.
    Pedido(7003, 700, "2026-12-11 09:00:00", 50, {{52, 2}});
    EXPECT_EQ(Posta("700"), "OK");
    ASSERT_EQ(fake.Documentos().size(), 1);
    // The whole text is compared, so the order of the fields and the form of the numbers count as
    // well.
    EXPECT_EQ(fake.Documentos()[0].toStdString(),
              R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":700,"dados":{"codigo_empresa":1,)"
              R"("data":"2026-12-09 14:30:15","documento":"ROM700","itens":[{"codigo_produto_origem":"O200",)"
              R"("codigo_almoxarifado_origem":3,"id_endereco_origem":" ","codigo_produto_destino":"D100",)"
              R"("codigo_almoxarifado_destino":3,"id_endereco_destino":" ","quantidade":2,"peso":22.75},)"
              R"({"codigo_produto_origem":"O300","codigo_almoxarifado_origem":3,"id_endereco_origem":" ",)"
              R"("codigo_produto_destino":"D100","codigo_almoxarifado_destino":3,"id_endereco_destino":" ",)"
              R"("quantidade":2,"peso":7}]}})");
    EXPECT_EQ(Log("chave, identificador, situacao"), QStringList{"700|INCLUSÃO|Integração Concluida"});

    // "D": "delete" in the document, still a POST, logged as an exclusion.
    EXPECT_EQ(Posta("700", "D"), "OK");
    const auto r = fake.peer.LastRequest();
    EXPECT_EQ(r.method, "POST");
    EXPECT_TRUE(r.Text().startsWith(R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":700,)"));
    EXPECT_EQ(Log("identificador").last(), "EXCLUSÃO");
}

TEST_F(Reclass, TheIncomingInvoiceDocument) {
    // The document carries the material codes 600, 620 and 630, not the product codes P600 and so
    // on.
    Run("INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto, "
        "apuracao_quantidade_expedida) VALUES (61, 600, 'P600', 1), (62, 620, 'P620', 1), (63, 630, 'P630', 1)");
    Run("INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES "
        "(61, 62, 2), (61, 63, 1)");
    // The reception is the supplier's entity's.
    Run("INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (95, 90, 'Fornecedor') "
        "ON CONFLICT (codigo_fornecedor) DO NOTHING");
    // The invoice leads to its reception through number 4455, series 1 and entity 90, which is
    // found through supplier 95.
    Insert("kaldo_mat.nota_entrada", {{"sequencial_nota_entrada", 800}, {"codigo_empresa", 1}, {"nota_entrada", 4455},
                                      {"serie", "1"}, {"codigo_fornecedor", 95},
                                      {"data_entrada", "2026-12-12 07:00:00"}});
    Insert("kaldo_mat.item_entrada", {{"sequencial_item_entrada", 1}, {"sequencial_nota_entrada", 800},
                                      {"codigo_material", 600}});
    Run("INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, numero_nota_entrada, serie, id_entidade) "
        "VALUES (81, 4455, '1', 90)");
    // The parent received as well: its pair (600 to 600) is dropped.
    Run("INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, "
        "peso, quantidade, codigo_almoxarifado) VALUES (1, 81, 62, 30, 4, 2), (2, 81, 63, 20, 0, 2), "
        "(3, 81, 61, 9, 1, 2)");
    // The received quantity 4 is sent as 4, but the 0 of product 63 goes out as 1. The
    // composition's own quantities, 2 and 1, do not enter the figures.
    EXPECT_EQ(Posta("800", "I", "NF"), "OK");
    ASSERT_EQ(fake.Documentos().size(), 1);
    EXPECT_EQ(fake.Documentos()[0].toStdString(),
              R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":800,"dados":{"codigo_empresa":1,)"
              R"("data":"2026-12-12 07:00:00","documento":"NE800","itens":[{"codigo_produto_origem":"600",)"
              R"("codigo_almoxarifado_origem":2,"id_endereco_origem":" ","codigo_produto_destino":"620",)"
              R"("codigo_almoxarifado_destino":2,"id_endereco_destino":" ","quantidade":4,"peso":30},)"
              R"({"codigo_produto_origem":"600","codigo_almoxarifado_origem":2,"id_endereco_origem":" ",)"
              R"("codigo_produto_destino":"630","codigo_almoxarifado_destino":2,"id_endereco_destino":" ",)"
              R"("quantidade":1,"peso":20}]}})");
    // Another supplier's reception of the same number is no part of it.
    Run("UPDATE kaldo_ven.recepcao_produto SET id_entidade = 91");
    // The result is still "OK" with no match, so the unchanged document count is what proves that
    // nothing was sent.
    EXPECT_EQ(Posta("800", "I", "NF"), "OK");
    EXPECT_EQ(fake.Documentos().size(), 1);
}

TEST_F(Reclass, NothingIsSentWithoutTheResourceOrAHeader) {
    Pedido(7001, 700, "2026-12-10 08:00:00", 50, {{51, 1}});
    // A load list without batch items has no header.
    Pedido(7101, 710, "2026-12-10 08:00:00", 50, {});
    // The resource still exists for this and the next two postings, so it is the missing header
    // that stops them.
    EXPECT_EQ(Posta("710"), "OK");
    // An entry product of a material without EFD type neither.
    Pedido(7201, 720, "2026-12-10 08:00:00", 53, {{51, 1}});
    EXPECT_EQ(Posta("720"), "OK");
    EXPECT_EQ(Posta("abc"), "OK");
    // Load list 700 has a usable header and item, so from here the missing resource is the one
    // reason left for not sending.
    Run("DELETE FROM kaldo_mat.integracao_recurso");
    EXPECT_EQ(Posta("700"), "OK");
    // The count covers all four postings of the test.
    EXPECT_EQ(fake.peer.RequestCount(), 0);
    EXPECT_TRUE(Log("chave").isEmpty());
}

TEST_F(Reclass, FailuresBecomeTheResultText) {
    // Every pair has its origin as destination.
    Pedido(7001, 700, "2026-12-10 08:00:00", 50, {{50, 1}, {50, 2}});
    // A header without items is an error, unlike a load list without a header, which ends in "OK".
    EXPECT_EQ(Posta("700"), "Não foi encontrado o item para a Reclassificacao informada: 700");
    EXPECT_EQ(fake.peer.RequestCount(), 0);

    Pedido(7002, 701, "2026-12-10 08:00:00", 50, {{51, 1}});
    // With status 200 and a "mensagem" field, the text of that field alone becomes the result.
    fake.Responde(200, R"({"status":"Erro","mensagem":"Produto O200 sem cadastro"})");
    EXPECT_EQ(Posta("701"), "Produto O200 sem cadastro");
    // Here the field is called "message" and the status is 502, and the whole body is returned as
    // it came.
    fake.Responde(502, R"({"status":"Erro","message":"gateway"})");
    EXPECT_EQ(Posta("701"), R"({"status":"Erro","message":"gateway"})");
    // The stored address now points to a port nobody listens on. The caller gets the socket error
    // text with the Windows code 10061, while the log keeps its own wording.
    fake.Stop();
    EXPECT_EQ(Posta("701"), "Socket Error # 10061\nConnection refused.");
    EXPECT_EQ(Log("situacao").last(), "Conexão Recusada (Servidor não está online)");
}
