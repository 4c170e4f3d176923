// The card checkout against the fake hosted checkout: the order query's
// amounts and description, the product document, the paths (percent-encoded,
// capture and void amounts), the reply processing and status map, the
// expired link, the token's reuse and refresh, and the refusals before any call.
#include "integrations/Cielo.API.Checkout.h"
#include "integrations/U_TokenIntegracao.h"
#include "core/U_SegredosInstalacao.h"

#include "platform/db/db.h"
#include "platform/net/Json.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "tests/support/DbFixture.h"
#include "tests/support/FakeCieloCheckout.h"
#include "platform/sys/Settings.h"

// GoogleTest finds this by argument-dependent lookup, which for QString searches the global
// namespace, so it has to stay outside the unnamed namespace below. It makes a failed comparison
// show the quoted text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vcl;
using namespace kaldo;
using kaldo::test::FakeCieloCheckout;
using kaldo::test::FakeRestRequest;

namespace {

// The order the tests act on. Many SQL strings and expected texts spell out 4901 instead of using
// this constant, so the two have to change together, and the value must stay inside the 4900 to
// 4999 range that SetUp clears.
constexpr int kPedido = 4901;

// Gives each test the same order, link settings and running fake service, with the clock held
// still. Tests arrange rows with the helpers, run one operation through Chama, and then compare
// the requests the fake received and the rows left in the database, flattened to text by Linhas.
class Cielo : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Tokens are stored outside the tables cleared below, so a token left by an earlier test
        // would be reused and upset the counts of token requests and the expected "tok-1".
        kaldo::EsqueceTokens();
        ASSERT_TRUE(fake.Start());
        // Lifetime in seconds: with the clock at 10:00:00, 1200 gives a validity of 10:20:00, the
        // value the token test expects.
        fake.Token(1200);
        // Event dates and validities in the expected texts derive from this moment; for example a
        // default validity of 15 days gives 2027-01-01 10:00.
        SetClockSource([] { return EncodeDate(2026, 12, 17) + EncodeTime(10, 0, 0, 0); });
        // The log is emptied whole because tests read it without a filter. The tables after it are
        // cleared by number range, rows that refer to others first: items before orders, the
        // customer before its entity.
        Run("DELETE FROM kaldo_mat.integracao_log");
        Run("DELETE FROM kaldo_mat.integracao_recurso");
        Run("DELETE FROM kaldo_mat.integracao_api");
        Run("DELETE FROM kaldo_ven.historico_transacao_cartao WHERE sequencial_pedido BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo_ven.parcela_condicao WHERE sequencial_condicao_pagamento BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo_ven.condicao_pagamento WHERE sequencial_condicao_pagamento BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_pedido BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo.notificacao WHERE tabela = 'KALDO_VEN.PEDIDO'");
        Run("DELETE FROM kaldo_ven.entidade_email WHERE id_entidade BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 4900 AND 4999");
        Run("DELETE FROM kaldo.auto_texto WHERE id_auto_texto BETWEEN 4900 AND 4999");

        // Id 3 comes back in the setting name "Api3", in the rows written by Recurso and in the
        // TokenGuardado(3) calls, so these change together.
        Insert("kaldo_mat.integracao_api", {{"id_integracao_api", 3}, {"nome", "Cielo Checkout"},
                                            {"url", fake.BaseUrl() + "/"}, {"usuario", "cliente-49"}});
        // The password is read from the settings, not from the integration row. It must equal the
        // second argument given to the fake, just as the user name above equals the first.
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api3"), QStringLiteral("segredo-49"));
        Recurso("Token", FakeCieloCheckout::kToken);
        // Resource names equal the names of the operations that look them up. Without its row an
        // operation sends nothing, which a later test relies on.
        for (const char* r : {"CriarLinkPagamento", "AtualizarLinkPagamento", "ConsultarLinkPagamento",
                              "ExcluirLinkPagamento", "ConsultarPagamentoIDLink"})
            Recurso(r, FakeCieloCheckout::kProdutos);
        for (const char* r : {"ConsultarPagamentoCheckoutOrderNumber", "CapturarTransacao", "CancelarTransacao"})
            Recurso(r, FakeCieloCheckout::kPedidos);

        // The marker is replaced by the short link when the customer's notification is written.
        // The text is reached through id_auto_texto_integracao of the species below.
        Insert("kaldo.auto_texto", {{"id_auto_texto", 4901}, {"assunto", "Link de pagamento"},
                                    {"mensagem", "Pague o pedido em <LINK_PAGAMENTO>."}});
        // The 10 percent surcharge sits on the species and reaches the order's total only once it
        // is in the order's perc_pre_autorizacao, which CriarLinkPagamento fills.
        Insert("kaldo_fin.especie_cobranca", {{"id_especie_cobranca", 4901}, {"descricao", "Cartão Checkout"},
                                              {"tipo_integracao_api", 1}, {"id_integracao_api", 3},
                                              {"prec_acresc_pre_autorizado", 10}, {"id_auto_texto_integracao", 4901}});
        // A species whose integration type is 0, used to provoke the refusal for orders not set up
        // for checkout.
        Insert("kaldo_fin.especie_cobranca", {{"id_especie_cobranca", 4902}, {"descricao", "Boleto"},
                                              {"tipo_integracao_api", 0}});
        Insert("kaldo_ven.entidade", {{"id_entidade", 4901}, {"ativa", 1}, {"nome", "Empório Serra"}});
        Insert("kaldo_fin.cliente", {{"codigo_cliente", 4901}, {"id_entidade", 4901}});
        // Two addresses of type FI around one of type CP: the notification must join the FI ones
        // with a semicolon and leave the CP one out.
        Run("INSERT INTO kaldo_ven.entidade_email (id_entidade, tipo_mail, email) VALUES "
            "(4901, 'FI', 'fin@serra.example'), (4901, 'CP', 'compras@serra.example'), "
            "(4901, 'FI', 'contas@serra.example')");
        // The description is longer than the 20 characters the product text keeps, so it shows the
        // cut, "Picanha bovina matur". Its weight unit KG makes the price count per kilogram,
        // while the next product, without that unit, is priced per piece.
        Insert("kaldo_ven.produto", {{"sequencial_produto", 4901}, {"descricao", "Picanha bovina maturada peça"},
                                     {"peso_liquido", 1.2}, {"codigo_unidade_peso", "KG"}});
        Insert("kaldo_ven.produto", {{"sequencial_produto", 4902}, {"descricao", "Carvão"},
                                     {"codigo_unidade_medida", "SC"}, {"peso_liquido", 5}});
        Pedido(kPedido, 4901);
        // 10 pieces of 1.5 kg at 80.00 the kg; 3 bags of 5 kg at 12.00 each.
        Item(4901, kPedido, 4901, "U", 10, 80, {{"peso_medio_estoque", 1.5}});
        // With no average weight of its own the item takes the product's net weight: 3 × 5 kg = 15
        // kg, the same as the 10 × 1.5 kg of the item above.
        Item(4902, kPedido, 4902, "U", 3, 12, {});
    }
    void TearDown() override {
        // The clock source is global to the process, so leaving it set would carry the frozen time
        // into tests of other fixtures.
        SetClockSource(nullptr);
        fake.Stop();
        DbTest::TearDown();
    }
    void Recurso(const char* nome, const char* servico) {
        Insert("kaldo_mat.integracao_recurso",
               {{"id_integracao_api", 3}, {"nome_recurso", nome}, {"stored_procedure", servico}});
    }
    // The order number is the sequence plus 100000, hence "Pedido (104901)" in the product
    // document. The issue day, the 15th, decides which instalment rows count.
    void Pedido(int seq, int especie) {
        Insert("kaldo_ven.pedido", {{"sequencial_pedido", seq}, {"numero_pedido", seq + 100000},
                                    {"id_especie_cobranca", especie}, {"codigo_cliente", 4901},
                                    {"codigo_empresa", 24}, {"data_emissao", "2026-12-15"}, {"situacao", "A"}});
    }
    // Inserts the columns common to all items, then sets those in extra, so a case names only what
    // it varies and the rest keep the table's defaults.
    void Item(int seq, int pedido, int produto, const char* tipo, double qtd, double unitario,
              std::initializer_list<kaldo::test::Column> extra) {
        Insert("kaldo_ven.item_pedido",
               {{"sequencial_item_pedido", seq}, {"sequencial_pedido", pedido}, {"sequencial_produto", produto},
                {"tipo_unidade_medida", tipo}, {"quantidade", qtd}, {"valor_unitario", unitario}});
        // Each value is bound as a parameter because the types differ from column to column: a
        // weight, a flag, a letter. The column name goes straight into the SQL text, so it must be
        // a literal name from the test.
        for (const auto& c : extra) {
            TParams p;
            p.CreateParam(ftUnknown, "v", ptInput).SetValue(c.second);
            db->Execute("UPDATE kaldo_ven.item_pedido SET " + c.first + " = :v WHERE sequencial_item_pedido = " +
                            QString::number(seq),
                        &p);
        }
    }
    // A history row of the order.
    void Historico(const QString& operacao, const QString& vigencia, double valor, int status = 1) {
        // The fixed date of the 16th keeps prepared rows out of Historicos(), which returns only
        // rows dated after the start of the 17th. An empty vigencia becomes NULL, and quotes are
        // added here only when there is a value.
        Run(QStringLiteral("INSERT INTO kaldo_ven.historico_transacao_cartao (id_historico_transacao_cartao, "
                           "sequencial_pedido, operacao, data, vigencia_autorizacao, valor, status) VALUES "
                           "(nextval('kaldo_ven.sq_historico_transacao_cartao'), %1, '%2', '2026-12-16 09:00', %3, %4, %5)")
                .arg(kPedido)
                .arg(operacao, vigencia.isEmpty() ? QStringLiteral("NULL") : "'" + vigencia + "'")
                .arg(valor)
                .arg(status));
    }
    // The order's link and the titles of its notes.
    void Vinculado(const QString& idLink, const QString& orderNumber, const QString& cartao = "P") {
        // An empty order number is stored as NULL, the state of an order whose link has not been
        // paid yet.
        Run(QStringLiteral("UPDATE kaldo_ven.pedido SET id_link = '%1', order_number_link = NULLIF('%2', ''), "
                           "cartao_situacao = '%3' WHERE sequencial_pedido = %4")
                .arg(idLink, orderNumber, cartao)
                .arg(kPedido));
    }
    // Adds one title and ties it to the order. Several titles add up to the note total; with none,
    // the amount sent is used instead.
    void Titulo(int seq, double valor) {
        Insert("kaldo_fin.titulo_receber", {{"sequencial_titulo_receber", seq}, {"valor", valor}});
        Insert("kaldo_fin.relacionamento_titulo_receber",
               {{"sequencial_titulo_receber", seq}, {"sequencial_pedido", kPedido}});
    }
    QString Valor(const QString& sql) {
        auto q = Query({sql});
        q->Open();
        return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields()[0]->AsString();
    }
    // One string per row with the fields joined by a bar. A NULL reads as empty text, so expected
    // values such as "C|2026-12-17 10:00|||5|||" show NULL columns as adjacent bars.
    QStringList Linhas(const QString& sql) {
        auto q = Query({sql});
        q->Open();
        QStringList linhas;
        for (; !q->Eof(); q->Next()) {
            QStringList c;
            for (int i = 0; i < q->FieldCount(); ++i) c << q->Fields()[i]->AsString();
            linhas << c.join('|');
        }
        return linhas;
    }
    // The rows written by the operation under test, oldest first by id. The fields are operation,
    // event date, validity, amount, status, brand, authorisation code and link, the order in which
    // the expected strings must be read.
    QStringList Historicos() {
        return Linhas(QStringLiteral("SELECT operacao, to_char(data_evento, 'YYYY-MM-DD HH24:MI'), "
                                     "to_char(vigencia_autorizacao, 'YYYY-MM-DD HH24:MI'), valor::text, status, bandeira, "
                                     "codigo_autorizacao, link_preautorizacao FROM kaldo_ven.historico_transacao_cartao "
                                     "WHERE sequencial_pedido = %1 AND data > '2026-12-17' "
                                     "ORDER BY id_historico_transacao_cartao")
                          .arg(kPedido));
    }
    // Link id, short link, order number, order situation and card situation. value(0) yields an
    // empty string, not an out-of-range access, if the order is missing.
    QString PedidoCartao() {
        return Linhas(QStringLiteral("SELECT id_link, url_link, order_number_link, situacao, cartao_situacao "
                                     "FROM kaldo_ven.pedido WHERE sequencial_pedido = %1")
                          .arg(kPedido))
            .value(0);
    }
    // Requests of the operations (the token service's left out).
    QList<FakeRestRequest> Chamadas() {
        // Whether a token request precedes an operation depends on the stored token, so counts and
        // indexes of operations would shift if those requests were included.
        QList<FakeRestRequest> r;
        for (const FakeRestRequest& q : fake.peer.Requests())
            if (!q.path.endsWith(QLatin1String("/token"))) r << q;
        return r;
    }
    using Op = QString (TCieloCheckout::*)(const QString&, QString&);
    // Builds a new object for each call, so nothing can pass from one operation to the next except
    // through the database, the settings and the stored token. The result is "OK" or the message
    // for the user.
    QString Chama(Op op, const QString& pedido = QString::number(kPedido)) {
        TCieloCheckout c;
        return (c.*op)(pedido, retorno);
    }

    // Built with the user name and password that SetUp registers for the integration; the token
    // test reads them back from the request's Basic credentials.
    FakeCieloCheckout fake{"cliente-49", "segredo-49"};
    QString retorno;
};

} // namespace

TEST_F(Cielo, TheOrderQueryGivesHundredthsTheDescriptionAndTheInstalments) {
    Run("UPDATE kaldo_ven.pedido SET perc_pre_autorizacao = 10, sequencial_condicao_pagamento = 4901 "
        "WHERE sequencial_pedido = 4901");
    Run("INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, tipo_pagamento) VALUES (4901, 'D')");
    // Emitted on the 15th: the rows of days 1-10 do not count.
    Run("INSERT INTO kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, "
        "quantidade_dias, emissao_inicial, emissao_final) VALUES (4901, 4901, 30, 1, 10), (4902, 4901, 30, 11, 31), "
        "(4903, 4901, 60, 11, 31)");
    Historico("A", "2026-12-31 00:00", 1234.5);
    // Both rows carry the same data value, so the date alone cannot order them; this one has the
    // higher id.
    Historico("C", "", 0, 5);   // the latest row decides the amount sent
    TCieloCheckout c;
    // The query is opened directly here, without an operation to prepare it, so the test names the
    // database and fills the parameter itself.
    c.TPedido->SetDatabaseName("Data_Base");
    c.TPedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(kPedido);
    c.TPedido->Open();
    // Reads the field at the moment of the call, so the same lambda serves after the query is
    // closed and opened again.
    auto f = [&](const char* n) { return c.TPedido->FieldByName(n)->AsString(); };
    // Amounts are text in hundredths with the decimal separator removed, so 0.00 becomes "000".
    EXPECT_EQ(f("VALOR_ENVIADO"), "000");
    EXPECT_EQ(f("VALOR_TOTAL_NOTA"), "000");   // no titles: the amount sent
    // (10 × 1.5 kg × 80.00 + 3 × 12.00) × 1.10
    EXPECT_EQ(f("VALOR_TOTAL"), "135960");
    // Thousandths of a kilogram: 15 kg of each product, 30 kg in all. The surcharge touches
    // neither the weight nor the line amounts in the description.
    EXPECT_EQ(f("PESO"), "30000");
    // The patterns' group, decimal and currency symbols are the database's: Brazilian.
    EXPECT_EQ(f("DESCRICAO_PRODUTOS"), "Picanha bovina matur -     15,000(KG) - R$   1.200,00|"
                                       "Carvão               -     15,000(KG) - R$      36,00|");
    EXPECT_EQ(f("PARCELAS"), "2");
    // The titles are added while the query is closed, and opening it again runs it anew with the
    // same parameter: 700.25 + 300 = 1000.25, sent as "100025".
    c.TPedido->Close();
    Titulo(4901, 700.25);
    Titulo(4902, 300);
    c.TPedido->Open();
    EXPECT_EQ(f("VALOR_TOTAL_NOTA"), "100025");
}

TEST_F(Cielo, ItemValueAndWeightRules) {
    // Each row gives one item and the value and weight it must produce. The numbers peso, expedida
    // and medio go to quantidade_peso, quantidade_expedido and peso_medio_estoque; valor and
    // pesoTotal are the expected results.
    struct Caso {
        const char* caso;
        int produto;
        const char* tipo;
        int expedido;
        const char* modo;
        double quantidade, peso, expedida, medio;
        // Value and weight follow separate rules. The first row gives 4 × 1.5 = 6 kg and 60.00;
        // the second has no average and uses the net 1.2 kg, giving 4.8 kg and 48.00. A shipped KG
        // item without a weighing is still valued at 60.00 but weighs 4, its plain quantity. For
        // the other product a shipped count of 3 gives 30.00, while the weight stays the 9
        // recorded.
        double valor, pesoTotal;
    } casos[] = {
        // KG product 4901 (1.2 kg net), other product 4902; unit price 10.00
        {"unit KG, not shipped, own average", 4901, "U", 0, "C", 4, 0, 0, 1.5, 60, 6},
        {"unit KG, not shipped, product net weight", 4901, "U", 0, "C", 4, 0, 0, 0, 48, 4.8},
        {"unit KG, shipped, weighed", 4901, "U", 1, "L", 4, 5.25, 4, 1.5, 52.5, 5.25},
        {"unit KG, shipped, not weighed", 4901, "U", 1, "L", 4, 0, 4, 1.5, 60, 4},
        {"unit other, shipped count", 4902, "U", 1, "C", 4, 9, 3, 0, 30, 9},
        {"unit other, shipped without count", 4902, "U", 1, "C", 4, 0, 0, 0, 40, 4},
        {"unit other, not shipped", 4902, "U", 0, "C", 4, 9, 3, 2, 40, 8},
        {"weight item, shipped", 4902, "K", 1, "C", 4, 3.5, 0, 0, 35, 3.5},
        {"weight item, not shipped", 4902, "K", 0, "C", 4, 3.5, 0, 0, 40, 4},
    };
    Run("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 4901");
    int seq = 4910;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // Leaves a single item on the order, so the order's total and weight are those of the case
        // alone.
        Run("DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido = 4901");
        Item(++seq, kPedido, k.produto, k.tipo, k.quantidade, 10,
             {{"expedido", k.expedido}, {"modo_embarque", k.modo}, {"quantidade_peso", k.peso},
              {"quantidade_expedido", k.expedida}, {"peso_medio_estoque", k.medio}});
        // The value comes from the database function and the weight, further down, from the order
        // query, so a case covers both. The order has no surcharge percentage here, so the value
        // is the bare item amount.
        EXPECT_EQ(Valor("SELECT kaldo_ven_pkg_pedido.busca_valor_pre_autorizacao(4901)::text").toDouble(), k.valor);
        TCieloCheckout c;
        c.TPedido->SetDatabaseName("Data_Base");
        c.TPedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(kPedido);
        c.TPedido->Open();
        // Rounded, not truncated, because a product such as 4.8 × 1000 may fall just below the
        // whole number in binary floating point.
        EXPECT_EQ(c.TPedido->FieldByName("PESO")->AsString(), QString::number(qRound64(k.pesoTotal * 1000)));
    }
    // The description counts a shipped item's weight only when packed as "L".
    Run("UPDATE kaldo_ven.item_pedido SET expedido = 1, modo_embarque = 'C', quantidade_peso = 5, "
        "tipo_unidade_medida = 'U', sequencial_produto = 4901, peso_medio_estoque = 1.5 WHERE sequencial_pedido = 4901");
    TCieloCheckout c;
    c.TPedido->SetDatabaseName("Data_Base");
    c.TPedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(kPedido);
    c.TPedido->Open();
    EXPECT_EQ(c.TPedido->FieldByName("PESO")->AsString(), "5000");
    // The item left by the last case still has quantity 4 and price 10. The description shows 4 ×
    // 1.5 = 6 kg although PESO gives the 5 kg weighed, and the amount beside it is 5 × 10 = 50.00.
    EXPECT_TRUE(c.TPedido->FieldByName("DESCRICAO_PRODUTOS")->AsString().contains("      6,000(KG) - R$      50,00|"));
}

TEST_F(Cielo, CreatingALinkSendsTheProductDocumentAndRecordsTheLink) {
    // The id holds a slash and a space on purpose, so that the later calls show whether it is
    // percent-encoded as one path segment. The price is in hundredths: 135960 is recorded as
    // 1359.6.
    fake.Link(R"({"id":"7c1e/49 a","shortUrl":"https://cielo.example/7c1e","price":135960,)"
              R"("expirationDate":"2027-01-15T23:59:59"})");
    EXPECT_EQ(Chama(&TCieloCheckout::CriarLinkPagamento), "OK");
    // The species' surcharge was copied first.
    EXPECT_EQ(Valor("SELECT perc_pre_autorizacao FROM kaldo_ven.pedido WHERE sequencial_pedido = 4901"), "10");
    const auto chamadas = Chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].method, "POST");
    EXPECT_EQ(chamadas[0].Bearer(), "tok-1");
    // Compared as exact text, so key order counts, as does sending price and weight as strings and
    // not as numbers.
    EXPECT_EQ(chamadas[0].Text(),
              R"~({"Type":"Asset","name":"Pedido (104901)","description":"Picanha bovina matur -     15,000(KG) - )~"
              R"~(R$   1.200,00|Carvão               -     15,000(KG) - R$      36,00|","showDescription":"true",)~"
              R"~("price":"135960","weight":"30000","shipping":{"type":"Free"},"SoftDescriptor":"Pedido104901"})~");
    // Creating the link moves the order from situation A to E and the card situation to P. The
    // order number stays empty until a payment reply brings it.
    EXPECT_EQ(PedidoCartao(), "7c1e/49 a|https://cielo.example/7c1e||E|P");
    // The validity is the reply's expirationDate, shown without seconds by the helper's format.
    EXPECT_EQ(Historicos(), QStringList{"A|2026-12-17 10:00|2027-01-15 23:59|1359.6|1|||https://cielo.example/7c1e"});
    EXPECT_EQ(Linhas("SELECT tipo, enviado, destinatario, assunto, mensagem, chave FROM kaldo.notificacao "
                     "WHERE tabela = 'KALDO_VEN.PEDIDO'"),
              QStringList{"E|0|fin@serra.example;contas@serra.example|Link de pagamento|"
                          "Pague o pedido em https://cielo.example/7c1e.|4901"});
    EXPECT_EQ(Valor("SELECT identificador || '|' || chave FROM kaldo_mat.integracao_log"), "INCLUSÃO|4901");

    // Update, query and delete go to the percent-encoded id; no description flag.
    retorno.clear();
    EXPECT_EQ(Chama(&TCieloCheckout::AtualizarLinkPagamento), "OK");
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarLinkPagamento), "OK");
    EXPECT_EQ(Chama(&TCieloCheckout::ExcluirLinkPagamento), "OK");
    const auto depois = Chamadas();
    ASSERT_EQ(depois.size(), 4);
    // Starts at 1 because request 0 is the creation, which has no id to put in its path.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(depois[i].target, "/api/public/v1/products/7c1e%2F49%20a");
    EXPECT_EQ(depois[1].method, "PUT");
    EXPECT_FALSE(depois[1].Text().contains("showDescription"));
    EXPECT_TRUE(depois[1].Text().startsWith(R"~({"Type":"Asset","name":"Pedido (104901)","description":)~"));
    EXPECT_EQ(depois[2].method, "GET");
    EXPECT_EQ(depois[3].method, "DELETE");
    // Deletion empties the link id and the short link and sets the card situation to C, but leaves
    // the order situation at E.
    EXPECT_EQ(PedidoCartao(), "|||E|C");
    EXPECT_EQ(Historicos().last(), "C|2026-12-17 10:00|||5|||");
    // The creation's row and the deletion's, plus two more from the update and the query between
    // them.
    EXPECT_EQ(Historicos().size(), 4);
}

// Every case must be turned down from local data alone, so the fake has to end without a single
// request, token requests included.
TEST_F(Cielo, RefusalsBeforeAnyCall) {
    struct Caso {
        const char* caso;
        Op op;
        QString pedido;
        QString preparo;
        QString mensagem;
    } casos[] = {
        {"no order", &TCieloCheckout::ConsultarLinkPagamento, "4999", "", "Pedido não foi encontrado, Verifique."},
        {"not a number", &TCieloCheckout::ConsultarLinkPagamento, "x", "", "Pedido não foi encontrado, Verifique."},
        {"species without checkout", &TCieloCheckout::CriarLinkPagamento, "4901",
         "UPDATE kaldo_ven.pedido SET id_especie_cobranca = 4902 WHERE sequencial_pedido = 4901",
         "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
        {"blank link id", &TCieloCheckout::ConsultarPagamentoIDLink, "4901",
         "UPDATE kaldo_ven.pedido SET id_link = '  ' WHERE sequencial_pedido = 4901", "ID Link Checkout Cielo não localizado, Verifique."},
        {"no order number", &TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, "4901", "",
         "Order Number Link não gerado para o pedido, Verifique."},
        {"void of a cancelled order", &TCieloCheckout::CancelarTransacao, "4901",
         "UPDATE kaldo_ven.pedido SET cartao_situacao = 'C', order_number_link = 'N1' WHERE sequencial_pedido = 4901",
         "A Transação já está cancelado no sistema Cielo, Verifique."},
        {"capture above the amount sent", &TCieloCheckout::CapturarTransacao, "4901",
         "UPDATE kaldo_ven.pedido SET order_number_link = 'N1' WHERE sequencial_pedido = 4901",
         "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
        {"void above the amount sent", &TCieloCheckout::CancelarTransacao, "4901",
         "UPDATE kaldo_ven.pedido SET order_number_link = 'N1' WHERE sequencial_pedido = 4901",
         "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
    };
    // Sent 100.00 against titles of 100.01, one hundredth too much, which triggers the last two
    // cases. These rows stand for every case, so the void of a cancelled order also shows that the
    // cancelled state is reported ahead of the amount.
    Historico("A", "2027-01-15 00:00", 100);
    Titulo(4901, 100.01);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // Restores the order before each case so that one case's preparation cannot cause the next
        // one's refusal. The cases that need an order number set it in their own preparation.
        Run("UPDATE kaldo_ven.pedido SET id_especie_cobranca = 4901, id_link = NULL, order_number_link = NULL, "
            "cartao_situacao = 'P' WHERE sequencial_pedido = 4901");
        if (!k.preparo.isEmpty()) Run(k.preparo);
        EXPECT_EQ(Chama(k.op, k.pedido), k.mensagem);
    }
    EXPECT_TRUE(fake.peer.Requests().isEmpty());   // not even a token
    EXPECT_EQ(Historicos(), QStringList());
}

// The amount parameter is sent only when the note total differs from the amount sent. Without
// titles the total falls back to the amount sent, the two are equal and the path ends at the
// operation; with 120.50 against 150 it carries amount=12050, in hundredths.
TEST_F(Cielo, CaptureAndVoidCarryTheNoteTotalWhenItDiffersFromTheAmountSent) {
    struct Caso {
        const char* caso;
        Op op;
        double titulo;   // 0: no titles
        const char* alvo;
        const char* cartao;
        const char* historico;
    } casos[] = {
        {"capture of the whole amount", &TCieloCheckout::CapturarTransacao, 0, "/api/public/v2/orders/N%2F1/capture",
         "A", "V|2026-12-17 10:00||150|2|||"},
        {"capture of less", &TCieloCheckout::CapturarTransacao, 120.5,
         "/api/public/v2/orders/N%2F1/capture?amount=12050", "A", "V|2026-12-17 10:00||120.5|2|||"},
        {"void of the whole amount", &TCieloCheckout::CancelarTransacao, 0, "/api/public/v2/orders/N%2F1/void", "C",
         "C|2026-12-17 10:00||150|2|||"},
        {"void of less", &TCieloCheckout::CancelarTransacao, 99, "/api/public/v2/orders/N%2F1/void?amount=9900", "C",
         "C|2026-12-17 10:00||99|2|||"},
    };
    // The status comes once as a number and once as a string, and both must be read as 2.
    fake.Captura(R"({"status":2})");
    fake.Cancelamento(R"({"status":"2"})");
    // Only the relation rows are deleted between cases, not the titles, so each new title needs a
    // fresh id.
    int titulo = 4900;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        Run("DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_pedido = 4901");
        Run("DELETE FROM kaldo_ven.historico_transacao_cartao WHERE sequencial_pedido = 4901");
        Historico("A", "2027-01-15 00:00", 150);
        Vinculado("L1", "N/1", "A");
        if (k.titulo > 0) Titulo(++titulo, k.titulo);
        // Drops the requests of earlier cases; otherwise the count of one and the index 0 below
        // would refer to them.
        fake.peer.ClearRequests();
        EXPECT_EQ(Chama(k.op), "OK");
        ASSERT_EQ(Chamadas().size(), 1);
        EXPECT_EQ(Chamadas()[0].method, "PUT");
        EXPECT_EQ(Chamadas()[0].target, k.alvo);
        EXPECT_EQ(Valor("SELECT cartao_situacao FROM kaldo_ven.pedido WHERE sequencial_pedido = 4901"), k.cartao);
        // Operation V marks a capture and C a void. The recorded amount is the one captured or
        // voided, so 120.5 or 99 when titles lower it and 150 otherwise.
        EXPECT_EQ(Historicos(), QStringList{k.historico});
    }
}

TEST_F(Cielo, ACaptureTheServiceRefusesWritesNothing) {
    const QList<QPair<int, QString>> casos = {
        {1, "Transação em processamento"},       {6, "Transação em processamento"},
        {3, "Transação não autorizada"},         {4, "Transação expirada"},
        {5, "Transação cancelada pelo logista"}, {8, "Transação cancelada pelo cliente"}};
    // One row of 150 serves all the calls. Because the refused captures write nothing, the cases
    // can share it without a reset.
    Historico("A", "2027-01-15 00:00", 150);
    Vinculado("L1", "N1", "A");
    for (const auto& [status, texto] : casos) {
        SCOPED_TRACE(status);
        fake.Captura(QByteArray(R"({"status":)") + QByteArray::number(status) + "}");
        EXPECT_EQ(Chama(&TCieloCheckout::CapturarTransacao), "Erro ao capturar a transação: " + texto);
    }
    // The void takes any of them; a status outside 1 to 8 writes nothing.
    fake.Cancelamento(R"({"status":9})");
    EXPECT_EQ(Chama(&TCieloCheckout::CancelarTransacao), "OK");
    // Checked once after the six refused captures and the void with status 9, so it covers all
    // seven. That void still answers "OK": the result text alone does not tell that a row was
    // written.
    EXPECT_EQ(Historicos(), QStringList());
    fake.Cancelamento(R"({"status":5})");
    EXPECT_EQ(Chama(&TCieloCheckout::CancelarTransacao), "OK");
    EXPECT_EQ(Historicos(), QStringList{"C|2026-12-17 10:00||150|5|||"});
}

TEST_F(Cielo, TheStatusTable) {
    // Matching ignores case, accented letters included, but does not trim: " PAID" gives 0, like
    // an unknown or empty text.
    const QList<QPair<QString, int>> textos = {
        {"PENDENTE", 1}, {"PENDING", 1}, {"PAGO", 2}, {"PAID", 2}, {"NEGADO", 3}, {"DENIED", 3},
        {"EXPIRADO", 4}, {"EXPIRED", 4}, {"CANCELADO", 5}, {"CANCELED", 5}, {"ANULADO", 5}, {"VOIDED", 5},
        {"NÃO FINALIZADO", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7}, {"AUTHORIZED", 7}, {"CHARGEBACK", 8},
        {"paid", 2}, {"não finalizado", 6}, {"Chargeback", 8}, {"REFUNDED", 0}, {"", 0}, {" PAID", 0}};
    for (const auto& [texto, codigo] : textos) EXPECT_EQ(TCieloCheckout::CodigoStatus(texto), codigo) << texto.toStdString();

    // Through the link's payments: the order's situations and the history operation, or nothing.
    struct Caso {
        // A status that maps to an operation writes both the order and a row; one that is pending,
        // unfinished or unknown leaves both as they were, though the call still returns "OK".
        const char* status;
        const char* pedido;      // situacao|cartao_situacao after
        const char* historico;   // empty: no row
    } casos[] = {
        {"PAID", "A|A", "P|2026-12-16 08:30|2027-01-01 10:00|1359.6|2|||"},
        {"authorized", "A|A", "P|2026-12-16 08:30|2027-01-01 10:00|1359.6|7|||"},
        {"DENIED", "C|R", "C|2026-12-16 08:30|2027-01-01 10:00|1359.6|3|||"},
        {"Expired", "C|C", "C|2026-12-16 08:30|2027-01-01 10:00|1359.6|4|||"},
        {"VOIDED", "C|C", "C|2026-12-16 08:30|2027-01-01 10:00|1359.6|5|||"},
        {"CHARGEBACK", "C|C", "C|2026-12-16 08:30|2027-01-01 10:00|1359.6|8|||"},
        {"PENDING", "E|P", ""},
        {"NOT FINISHED", "E|P", ""},
        {"UNKNOWN", "E|P", ""},
    };
    Historico("A", "2027-01-15 00:00", 1359.6);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.status);
        // The date condition spares the prepared row A of the 16th, inserted once before the loop,
        // and removes only what the previous case wrote.
        Run("DELETE FROM kaldo_ven.historico_transacao_cartao WHERE sequencial_pedido = 4901 AND data > '2026-12-17'");
        Run("UPDATE kaldo_ven.pedido SET situacao = 'E', cartao_situacao = 'P', id_link = 'L1', "
            "order_number_link = NULL WHERE sequencial_pedido = 4901");
        // The second order has no payment, and the expected order number is the first one's, so
        // only the first entry of the array counts. With no finishedDate in the reply, the
        // expected validity is the clock plus 15 days: 2026-12-17 10:00 becomes 2027-01-01 10:00.
        fake.Pagamentos(QByteArray(R"({"$id":"1","orders":[{"orderNumber":"ord-77","payment":{"createdDate":)"
                                   R"("2026-12-16T08:30:00","status":")") +
                        k.status + R"(","price":135960}},{"orderNumber":"outro"}]})");
        EXPECT_EQ(Chama(&TCieloCheckout::ConsultarPagamentoIDLink), "OK");
        const bool escreve = *k.historico != 0;
        // The order number from the reply is saved only together with a status that writes; for
        // PENDING the column stays empty although the reply names "ord-77".
        EXPECT_EQ(PedidoCartao(), QStringLiteral("L1||%1|%2").arg(escreve ? "ord-77" : "", k.pedido));
        EXPECT_EQ(Historicos(), escreve ? QStringList{k.historico} : QStringList());
    }
    EXPECT_EQ(Chamadas().last().target, "/api/public/v1/products/L1/payments");
}

// A 404 for the link's payments has two meanings, decided by the validity of the authorisation
// row: past it, the link counts as expired and the order is cancelled; before it, the 404 is an
// ordinary error.
TEST_F(Cielo, AnExpiredLinkTheServiceNoLongerKnowsIsCancelled) {
    Vinculado("L-old", "");
    Historico("A", "2026-01-10 00:00", 500);   // long past
    fake.Pagamentos(QByteArray(), 404);
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarPagamentoIDLink), "OK");
    EXPECT_EQ(PedidoCartao(), "L-old|||C|C");
    ASSERT_EQ(Historicos().size(), 1);
    // Recorded as operation C with amount 0 and status 4, the code for expired. There is no reply
    // to take dates from, so the event is the clock's time and the validity 15 days later.
    EXPECT_TRUE(Historicos()[0].startsWith("C|2026-12-17 10:00|2027-01-01 10:00|0|4|"));
    // A link still valid: the same 404 is an error and nothing is written.
    Run("UPDATE kaldo_ven.historico_transacao_cartao SET vigencia_autorizacao = '2099-01-01' WHERE operacao = 'A' "
        "AND sequencial_pedido = 4901");
    const QString r = Chama(&TCieloCheckout::ConsultarPagamentoIDLink);
    EXPECT_TRUE(r.contains("Erro ao executar")) << r.toStdString();
    // Still the one row from the first call; the second added none.
    EXPECT_EQ(Historicos().size(), 1);
}

TEST_F(Cielo, RepliesThatChangeNothingOrFail) {
    Vinculado("L1", "N1");
    Historico("A", "2027-01-15 00:00", 100);
    // Taken before the failing replies and compared after three of them, so it shows that none of
    // them changed the order, even partly.
    const QString antes = PedidoCartao();
    // An empty "orders" array.
    fake.Pagamentos(R"({"$id":"1","orders":[]})");
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarPagamentoIDLink), "OK");
    // A link price that is not an integer: the conversion's message.
    fake.Link(R"({"id":"L2","shortUrl":"https://cielo.example/L2","price":12.5})");
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarLinkPagamento), "'12.5' is not a valid integer value");
    // A payment whose cart has no items, with a status to write.
    fake.PedidoCheckout(R"({"cart":{"items":[]},"payment":{"status":"PAID"}})");
    // With no item there is no unitPrice, the empty text fails the integer conversion, and the
    // failure comes before anything is written, even though PAID would otherwise record a payment.
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), "'' is not a valid integer value");
    EXPECT_EQ(PedidoCartao(), antes);
    EXPECT_EQ(Historicos(), QStringList());
    // An empty reply.
    fake.Link(QByteArray(), 200);
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarLinkPagamento), "Retorno da API vazio. Por favor verifique.");
    // A resource not registered: nothing sent; a deletion still clears the link locally.
    Run("DELETE FROM kaldo_mat.integracao_log");
    Run("DELETE FROM kaldo_mat.integracao_recurso WHERE nome_recurso IN ('ConsultarLinkPagamento', "
        "'ExcluirLinkPagamento')");
    // Clears what the earlier steps sent, so the empty list checked below speaks for the two calls
    // without a resource only.
    fake.peer.ClearRequests();
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarLinkPagamento), "Retorno da API vazio. Por favor verifique.");
    EXPECT_EQ(Chama(&TCieloCheckout::ExcluirLinkPagamento), "OK");
    EXPECT_TRUE(fake.peer.Requests().isEmpty());
    // Link id and short link are gone while the order number N1 stays: a deletion does not touch
    // that column.
    EXPECT_EQ(PedidoCartao(), "||N1|A|C");
    EXPECT_EQ(Historicos(), QStringList{"C|2026-12-17 10:00|||5|||"});
}

TEST_F(Cielo, APaymentByOrderNumberRecordsBrandAndAuthorisation) {
    Vinculado("L1", "ord 77", "A");
    // The amount comes from the first cart item, 98765 hundredths or 987.65. The validity is
    // finishedDate plus 15 days: 2026-12-16 08:31 gives 2026-12-31 08:31.
    fake.PedidoCheckout(R"({"orderNumber":"ord 77","cart":{"items":[{"name":"Pedido","unitPrice":98765}]},)"
                        R"("payment":{"status":"Paid","createdDate":"2026-12-16T08:30:00",)"
                        R"("finishedDate":"2026-12-16T08:31:00","authorizationCode":"A1B2","brand":"Visa"}})");
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), "OK");
    EXPECT_EQ(Chamadas().last().target, "/api/public/v2/orders/ord%2077");
    EXPECT_EQ(Historicos(), QStringList{"F|2026-12-16 08:30|2026-12-31 08:31|987.65|2|Visa|A1B2|"});
    // A denial without dates, price or order number: the dates stay NULL, the amount becomes 0 and
    // the number already on the order is kept. An item lacking unitPrice is accepted here, unlike
    // the empty item list, which fails.
    fake.PedidoCheckout(R"({"cart":{"items":[{"name":"Pedido"}]},"payment":{"status":"DENIED"}})");
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), "OK");
    EXPECT_EQ(Historicos().last(), "C|||0|3|||");
    // The denial sets the card situation to R and leaves the order's own situation at A.
    EXPECT_EQ(PedidoCartao(), "L1||ord 77|A|R");
}

TEST_F(Cielo, TheTokenIsReusedUntilItsValidityThenRefreshed) {
    Vinculado("L1", "N1");
    fake.Link(R"({"id":"L1","shortUrl":"https://cielo.example/L1","price":100})");
    // Counts over the whole test, since the requests are not cleared here; each expected number is
    // therefore a running total.
    auto pedidosDeToken = [&] {
        int n = 0;
        for (const FakeRestRequest& r : fake.peer.Requests()) n += r.path.endsWith(QLatin1String("/token"));
        return n;
    };
    // None stored: a new one, kept with its validity (now + expires_in).
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarLinkPagamento), "OK");
    EXPECT_EQ(pedidosDeToken(), 1);
    // Kept on the workstation, not in the table every user reads.
    kaldo::TTokenIntegracao guardado;
    ASSERT_TRUE(kaldo::TokenGuardado(3, guardado));
    EXPECT_EQ(guardado.Token + "|" + vcl::FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), guardado.Validade),
              "tok-1|2026-12-17 10:20:00");
    QString u, s;
    // Index 0 is the token request, because the token has to be fetched before the first operation
    // can be sent.
    ASSERT_TRUE(fake.peer.Requests()[0].BasicCredentials(u, s));
    EXPECT_EQ(u + ":" + s, "cliente-49:segredo-49");
    // Before its validity: reused.
    SetClockSource([] { return EncodeDate(2026, 12, 17) + EncodeTime(10, 19, 0, 0); });
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarLinkPagamento), "OK");
    EXPECT_EQ(pedidosDeToken(), 1);
    EXPECT_EQ(Chamadas().last().Bearer(), "tok-1");
    // At or after it: refreshed.
    SetClockSource([] { return EncodeDate(2026, 12, 17) + EncodeTime(10, 20, 0, 0); });
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarLinkPagamento), "OK");
    EXPECT_EQ(pedidosDeToken(), 2);
    EXPECT_EQ(Chamadas().last().Bearer(), "tok-2");
    // A failed refresh, a reply without the pairs, no token resource: the operation is not sent.
    SetClockSource([] { return EncodeDate(2026, 12, 17) + EncodeTime(11, 0, 0, 0); });
    // The clock has moved to 11:00, past the second token's validity of 10:40, so each call below
    // needs a new token. This count is compared at the end to show that no operation was sent
    // without one.
    const int chamadas = Chamadas().size();
    fake.TokenFalha(401, R"({"message":"Unauthorized"})");
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarLinkPagamento), "Falha ao gerar novo token.");
    fake.TokenFalha(201, R"({"token_type":"bearer"})");
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarLinkPagamento), "Falha ao gerar novo token.");
    Run("DELETE FROM kaldo_mat.integracao_recurso WHERE nome_recurso = 'Token'");
    EXPECT_EQ(Chama(&TCieloCheckout::ConsultarLinkPagamento), "Falha ao gerar novo token.");
    // Two successful requests and two failed ones. The third failure adds none, because without
    // the Token resource there is no address to ask.
    EXPECT_EQ(pedidosDeToken(), 4);
    EXPECT_EQ(Chamadas().size(), chamadas);
    // A failed refresh does not overwrite what is stored: the expired "tok-2" is still there.
    ASSERT_TRUE(kaldo::TokenGuardado(3, guardado));
    EXPECT_EQ(guardado.Token, "tok-2");
    // The token and the credentials never reach the log.
    EXPECT_EQ(Valor("SELECT count(*) FROM kaldo_mat.integracao_log WHERE COALESCE(json_envio, '') || COALESCE(json_retorno, '') || "
                    "COALESCE(mensagem_retorno, '') SIMILAR TO '%(tok-|segredo)%'"),
              "0");
}

// Names match without regard to case or surrounding spaces. Order matters: with "orders" empty, an
// "id" after it is not found but an "id" before it is, so a parser that sorts keys would break
// these cases. An array is entered through its first element only, and if that is missing or not
// an object the search ends empty. An empty value in a nested object lets the search go on to the
// outer one, whereas a null "id" ends it before "x" is entered.
TEST_F(Cielo, getCamposJsonStringSearchesDepthFirstInDocumentOrder) {
    struct Caso {
        const char* json;
        const char* nome;
        const char* valor;
    } casos[] = {
        {R"({"a":1,"Price":250})", "price", "250"},
        {R"({" id ":"x"})", "ID", "x"},
        {R"({"payment":{"status":"PAID"},"status":"outer"})", "status", "PAID"},
        {R"({"payment":{"status":""},"status":"outer"})", "status", "outer"},
        {R"({"orders":[{"orderNumber":"n1"},{"orderNumber":"n2"}]})", "orderNumber", "n1"},
        {R"({"orders":[],"id":"x"})", "id", ""},
        {R"({"orders":["x"],"id":"y"})", "id", ""},
        {R"({"id":"y","orders":[]})", "id", "y"},
        {R"({"nome":"Ação"})", "nome", "A??o"},
        {R"([{"id":"x"}])", "id", ""},
        {R"(não é json)", "id", ""},
        {R"({"id":null,"x":{"id":true}})", "id", ""},
        {R"({"x":{"id":true},"id":"y"})", "id", "true"},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(TCieloCheckout::getCamposJsonString(QString::fromUtf8(k.json), k.nome), QString::fromUtf8(k.valor))
            << k.json;
}
