// The card-payment checks of a load list's send against the fake hosted
// checkout: the pre-authorisation's end, status and amount before, the
// capture after; a failing note goes back to P and the others go on.
#include "tests/edoc/EdocFixture.h"
#include "integrations/U_TokenIntegracao.h"
#include "core/U_SegredosInstalacao.h"

#include "tests/support/FakeCieloCheckout.h"
#include "platform/sys/Settings.h"

#include <string>

using namespace vcl;

namespace kaldo::test {
namespace {

// Calls the form's card check and its capture step directly, with no send between them, and judges
// them by the notes' status and the progress lines. SetUp starts the fake checkout, registers it
// as an integration and seeds one note paid by card and one by boleto. A test gives the fake its
// reply first, then calls the form. Situacoes() returns one letter per note in id order, so "PA"
// means note 1 went back while note 2 stayed authorised.
class Cartao : public EdocTest {
protected:
    void SetUp() override {
        EdocTest::SetUp();
        kaldo::EsqueceTokens();  // the tokens an earlier test's server gave
        // The integration row below stores the fake's BaseUrl(), so the server is started first.
        // If it can't start, the fatal assertion ends SetUp and the test body is not run.
        ASSERT_TRUE(cielo.Start());
        cielo.Token(1200);
        Exec("TRUNCATE kaldo_mat.integracao_log, kaldo_mat.integracao_recurso, kaldo_mat.integracao_api, "
             "kaldo_ven.historico_transacao_cartao, kaldo_ven.pedido, kaldo_fin.especie_cobranca, kaldo_fin.cliente, "
             "kaldo_fin.titulo_receber, kaldo_fin.relacionamento_titulo_receber CASCADE");
        Exec("INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES "
             "(3, 'Cielo Checkout', '" + (cielo.BaseUrl() + "/").toStdString() + "', 'cliente-49')");
        // The setting's name ends in the integration's id, 3. This value and the usuario column
        // above must equal the two arguments cielo is constructed with.
        vcl::WriteSetting(QString::fromLatin1(kaldo::kChaveSenhaIntegracao), QStringLiteral("Api3"), QStringLiteral("segredo-49"));
        // The path of each resource is stored in the stored_procedure column. The payment query
        // and the capture share the same base path.
        const std::pair<const char*, const char*> recursos[] = {
            {"Token", FakeCieloCheckout::kToken},
            {"ConsultarPagamentoCheckoutOrderNumber", FakeCieloCheckout::kPedidos},
            {"CapturarTransacao", FakeCieloCheckout::kPedidos}};
        for (const auto& [nome, servico] : recursos)
            Exec(std::string("INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) "
                             "VALUES (3, '") + nome + "', '" + servico + "')");
        // Only the first kind is tied to integration 3; the boleto kind has no integration, which
        // is what keeps its orders away from the checkout.
        Exec("INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, tipo_integracao_api, "
             "id_integracao_api) VALUES (4901, 'CT', 'Cartão Checkout', 1, 3), (4902, 'CO', 'Boleto', 0, NULL)");
        Exec("INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade) VALUES (4901, 4901)");
        Exec("INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, id_especie_cobranca, codigo_cliente, "
             "codigo_empresa, situacao, id_link, order_number_link, cartao_situacao) VALUES "
             "(4901, 104901, 4901, 4901, 1, 'A', 'L1', 'N1', 'A'), (4902, 104902, 4902, 4901, 1, 'A', NULL, NULL, NULL)");
        // Note 1 of order 4901 (card) and note 2 of order 4902 (boleto), both authorised.
        AbreRomaneio(2);
        // Ties the notes to the orders by arithmetic: note 1 gets 4901 (card) and note 2 gets 4902
        // (boleto). It relies on the two notes having ids 1 and 2.
        Exec("UPDATE kaldo_mat.nota_saida SET sequencial_pedido = 4900 + id_nota_fiscal");
        Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A', valor_total = 100");
        Lista(1, 1);
        Lista(1, 2);
    }
    void TearDown() override {
        cielo.Stop();
        EdocTest::TearDown();
    }
    QStringList Log() { return Form()->RichProgresso->Lines()->ToStringList(); }
    std::string Situacoes() { return Sql1("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM kaldo_nfe.nota_fiscal"); }
    FakeCieloCheckout cielo{QStringLiteral("cliente-49"), QStringLiteral("segredo-49")};
};

const QString kConsulta = QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...NFE 1");

TEST_F(Cartao, ThePreAuthorisationIsCheckedBeforeTheSend) {
    // Amounts in the replies are in cents: 10000 matches the note's 100,00 exactly and passes,
    // while 9000 is 90,00 and is refused. The end dates, 2020 and 2099, lie far on either side of
    // the present, so the outcome does not hang on the day of the run. The pending reply has no
    // end date; its history row supplies a valid one, so the status is what refuses it.
    struct Caso {
        const char* nome;
        const char* resposta;   // the payment of order number N1
        const char* preparo;
        const char* situacoes;
        QString linha;          // the red line after the query, if any
    } casos[] = {
        {"expired while paid",
         R"({"cart":{"items":[{"unitPrice":10000}]},"payment":{"status":"Paid","finishedDate":"2020-01-01T00:00:00"}})", "",
         "PA", "A Pré Autorização do Cartão de Crédito do Pedido 4901 expirou!"},
        {"authorised at the note's value",
         R"({"cart":{"items":[{"unitPrice":10000}]},"payment":{"status":"Authorized","finishedDate":"2099-01-01T00:00:00"}})",
         "", "AA", {}},
        {"authorised below the note's value",
         R"({"cart":{"items":[{"unitPrice":9000}]},"payment":{"status":"Authorized","finishedDate":"2099-01-01T00:00:00"}})",
         "", "PA", "O Valor da Nota Fiscal (100,00) ultrapassa o valor Pré Autorizado no Cartão de Crédito (90,00)"},
        {"a pending payment keeps the last pre-authorisation",
         R"({"cart":{"items":[{"unitPrice":10000}]},"payment":{"status":"Pending"}})",
         "INSERT INTO kaldo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
         "data, vigencia_autorizacao, valor, status) VALUES (1, 4901, 'F', '2026-01-01', '2099-01-01', 100, 1)",
         "PA", "A Pré Autorização do Cartão de Crédito do Pedido 4901 está com status (Pendente)"},
        {"the checkout's refusal", "{}", "UPDATE kaldo_ven.pedido SET order_number_link = NULL", "PA",
         "Order Number Link não gerado para o pedido, Verifique."},
    };
    for (const auto& c : casos) {
        // A refused case leaves note 1 at P, and the last case clears the order number, so both
        // are restored each round. The history is emptied too, or an earlier pre-authorisation
        // could decide a later case.
        Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'A'");
        Exec("UPDATE kaldo_ven.pedido SET order_number_link = 'N1' WHERE sequencial_pedido = 4901");
        Exec("TRUNCATE kaldo_ven.historico_transacao_cartao");
        // Runs after the resets, so a case can override them, as the last one does with the order
        // number.
        if (*c.preparo) Exec(c.preparo);
        cielo.PedidoCheckout(c.resposta);
        Form()->RichProgresso->Lines()->Clear();
        Form()->verificarPagamentosCartao();
        EXPECT_EQ(Situacoes(), c.situacoes) << c.nome;
        // The query line is expected in every case, even when the order has no number to ask
        // about. Comparing the whole list also proves that the boleto note adds no line.
        QStringList log{kConsulta};
        if (!c.linha.isEmpty()) log << c.linha;
        EXPECT_EQ(Log(), log) << c.nome;
    }
}

TEST_F(Cartao, NoCardOrderNoCall) {
    // With no WHERE clause, both orders become boleto, so neither the check nor the capture has a
    // card order to work on.
    Exec("UPDATE kaldo_ven.pedido SET id_especie_cobranca = 4902");
    Form()->verificarPagamentosCartao();
    Form()->capturarTransacoesCartao();
    EXPECT_TRUE(cielo.peer.Requests().isEmpty());
    EXPECT_TRUE(Log().isEmpty());
    // A card order whose note is not authorised is left out as well.
    Exec("UPDATE kaldo_ven.pedido SET id_especie_cobranca = 4901");
    // The order is a card order again, so the note's status alone keeps the check from calling the
    // checkout.
    Exec("UPDATE kaldo_nfe.nota_fiscal SET situacao = 'D'");
    Form()->verificarPagamentosCartao();
    EXPECT_TRUE(cielo.peer.Requests().isEmpty());
}

TEST_F(Cartao, TheTransactionIsCapturedAfterTheSend) {
    // Status 2 counts as captured: the note stays authorised and the log ends in OK.
    cielo.Captura(R"({"status":2})");
    Form()->capturarTransacoesCartao();
    EXPECT_EQ(Situacoes(), "AA");
    EXPECT_EQ(Log(), (QStringList{"Integração Vendas Cartão - Atualizando valor da transação ...NFE 1",
                                  "Integração Vendas Cartão - Transação OK"}));
    // SetUp already stored "A" here, so this checks that a successful capture leaves it in place.
    EXPECT_EQ(Sql1("SELECT cartao_situacao FROM kaldo_ven.pedido WHERE sequencial_pedido = 4901"), "A");

    // The first capture left note 1 authorised, so it is picked up again without a reset. Any
    // status shown as refused, like this 3, sends only that note back to P.
    cielo.Captura(R"({"status":3})");
    // Without clearing, the first capture's two lines would still head the list compared below.
    Form()->RichProgresso->Lines()->Clear();
    Form()->capturarTransacoesCartao();
    EXPECT_EQ(Situacoes(), "PA");
    EXPECT_EQ(Log(), (QStringList{"Integração Vendas Cartão - Atualizando valor da transação ...NFE 1",
                                  "Erro ao capturar a transação: Transação não autorizada"}));
}

} // namespace
} // namespace kaldo::test
