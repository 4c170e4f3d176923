// The database routines the payment receipts print from: the payee's joined
// numbers, dates and remarks, the net value of a title, and the notes of an
// order.
#include "tests/payables/TituloPagarFixture.h"

#include "core/U_KALDO_SQL.h"
#include "platform/db/db.h"

using namespace vcl;
using namespace kaldo;
using kaldo::test::Q;

namespace {

// Works in the key block 752500 to 752599: the titles, payments and outgoing notes of these tests
// take their keys from it, so the teardown can remove them by range.
class ReciboFuncoes : public kaldo::test::TituloPagarTest {
protected:
    // Deletes the payments, notes and IN list entries inserted here by hand, then lets the base
    // class tear down last. A new test must keep to the block and to list key 0, or these deletes
    // miss its rows.
    void TearDown() override {
        Run(Q("DELETE FROM kaldo_fin.pagamento_titulo WHERE sequencial_titulo_pagar BETWEEN 752500 AND 752599"));
        Run(Q("DELETE FROM kaldo_fin.pagamento_fatura WHERE sequencial_titulo_pagar BETWEEN 752500 AND 752599"));
        Run(Q("DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 752500 AND 752599"));
        Run(Q("DELETE FROM kaldo.clausula_in WHERE chave = 0"));
        kaldo::test::TituloPagarTest::TearDown();
    }
    // The date is pasted into the call as SQL text, so it must be a complete expression: NULL
    // switches the payment filter off, and a timestamp literal brings its own quotes.
    std::string Concatena(const char* funcao, int favorecido, const char* data) {
        return Um(QStringLiteral("SELECT kaldo_fin_pkg_titulo_pagar.%1(%2, %3)").arg(Q(funcao)).arg(favorecido).arg(Q(data)));
    }
};

} // namespace

TEST_F(ReciboFuncoes, ThePayeesSelectedTitlesAreJoinedInKeyOrderAndFilteredByPaymentDate) {
    // The keys are stored out of order, and selected out of order below, so a sorted result has to
    // come from the function.
    for (int chave : {752503, 752501, 752502, 752504, 752505}) {
        kaldo::test::Titulo t{chave};
        t.fornecedor = chave == 752504 ? 7524 : 7520;
        Grava(t);
    }
    // Each date follows from the key: 752503 is issued on day 3 of March and falls due on day 503
    // - 490 = 13 of April. The remarks test trimming: the spaces around Primeira go, and the blank
    // remark of 752502 adds neither text nor comma.
    Run(Q("UPDATE kaldo_fin.titulo_pagar SET data_emissao = make_date(2026, 3, CAST(sequencial_titulo_pagar - 752500 AS int)),"
          " data_vencimento = make_date(2026, 4, CAST(sequencial_titulo_pagar - 752490 AS int)),"
          " observacao = CASE sequencial_titulo_pagar WHEN 752501 THEN ' Primeira ' WHEN 752503 THEN 'Terceira' ELSE '  ' END"
          " WHERE sequencial_titulo_pagar BETWEEN 752501 AND 752505"));
    // 752505 is the payee's but not selected; 752504 is selected but another payee's.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, QList<Variant>{Variant(752503), Variant(752501), Variant(752502), Variant(752504)});
    Run(Q("INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data, valor) VALUES"
          " (752501, 752501, TIMESTAMP '2026-05-02 14:30', 10), (752503, 752503, TIMESTAMP '2026-05-02 08:00', 10),"
          " (752502, 752502, TIMESTAMP '2026-05-03 09:00', 10)"));
    EXPECT_EQ(Concatena("concatena_numero_titulo", 7520, "NULL"), "PG752501, PG752502, PG752503");
    EXPECT_EQ(Concatena("concatena_data_emissao", 7520, "NULL"), "01/03/2026, 02/03/2026, 03/03/2026");
    EXPECT_EQ(Concatena("concatena_data_vencimento", 7520, "NULL"), "11/04/2026, 12/04/2026, 13/04/2026");
    EXPECT_EQ(Concatena("concatena_obs_titulo_recibo", 7520, "NULL"), "Primeira, Terceira");
    // Paid on the date, whatever the hour.
    EXPECT_EQ(Concatena("concatena_numero_titulo", 7520, "TIMESTAMP '2026-05-02'"), "PG752501, PG752503");
    EXPECT_EQ(Concatena("concatena_data_vencimento", 7520, "TIMESTAMP '2026-05-03'"), "12/04/2026");
    EXPECT_EQ(Concatena("concatena_numero_titulo", 7520, "TIMESTAMP '2026-05-04'"), "<none>");
    EXPECT_EQ(Concatena("concatena_numero_titulo", 7524, "NULL"), "PG752504");
}

TEST_F(ReciboFuncoes, ASettledTitleGivesItsNetPaidAndAnOpenOneItsUpdatedValue) {
    kaldo::test::Titulo aberto{752510};
    aberto.valor = 1000;
    aberto.vencimento = 10;
    Grava(aberto);
    kaldo::test::Titulo pago{752511};
    pago.valor = 500;
    pago.baixa = -1;
    Grava(pago);
    Run(Q("INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data, valor, juros, desconto,"
          " data_estorno) VALUES (752511, 752511, CURRENT_DATE - 1, 300, 12.5, 2.5, NULL),"
          " (752512, 752511, CURRENT_DATE - 2, 80, 0, 0, CURRENT_DATE - 1)"));
    // The second payment table counts too; a sum over pagamento_titulo alone would give 310
    // instead of 505.
    Run(Q("INSERT INTO kaldo_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor, juros, desconto)"
          " VALUES (752511, 752511, CURRENT_DATE - 1, 200, 0, 5)"));
    auto v = [this](int chave) { return Um(QStringLiteral("SELECT round(kaldo_fin.valor_liquido_pagar(%1), 2)").arg(chave)); };
    // 300 + 12,50 - 2,50 + 200 - 5; the reversed 80 left out.
    EXPECT_EQ(v(752511), "505");
    // The first check ties the open title to the package's own figure, the second pins the amount,
    // so both sides being wrong alike would still fail.
    EXPECT_EQ(v(752510), Um(Q("SELECT round(kaldo_fin_pkg_titulo_pagar.valor_atualizado(752510, CAST(CURRENT_DATE AS timestamp)), 2)")));
    EXPECT_EQ(v(752510), "1000");
    // No title has this key; the answer is no value, not 0.
    EXPECT_EQ(v(752599), "<none>");
}

TEST_F(ReciboFuncoes, AnOrdersNotesAreJoinedInNumberOrderOnce) {
    // 998 must come before 1203, which holds for numbers but not for text. The repeated 1203
    // appears once, the null note leaves no gap, and note 7 belongs to another order.
    Run(Q("INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida) VALUES"
          " (752501, 752500, 1203), (752502, 752500, 998), (752503, 752500, 1203), (752504, 752500, NULL), (752505, 752599, 7)"));
    EXPECT_EQ(Um(Q("SELECT kaldo_ven.notas_pedido(752500)")), "998, 1203");
    EXPECT_EQ(Um(Q("SELECT kaldo_ven.notas_pedido(752598)")), "<none>");
}
