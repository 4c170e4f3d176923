// The freight bill record: numbering, series, classification, subtotal.
#include "freight/FreteCTRC.h"
#include "tests/freight/FreteFixture.h"
#include "tests/support/DbFixture.h"

#include <gtest/gtest.h>

using namespace kaldo;

namespace {

// Checks the rules of the freight bill against the test database, with no screen: the number and
// series a new bill gets, the classification that decides on payable and receivable titles, and
// the rounding of the subtotal. SetUp loads the shared company data, Conta adds the bills a test
// needs, and Parametros turns a company's row into the struct that the numbering and series
// functions take. The subtotal is plain arithmetic, so its test stands outside the fixture.
class RegistroFrete : public kaldo::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The shared data goes in through this fixture's Run, so the base SetUp has to come first.
        frete_teste::Executa([this](const QString& s) { Run(s); }, frete_teste::kDados);
    }
    // The text in extra is pasted in after the number, so it must begin with a comma and hold the
    // payer code, the sender and the recipient in that order, as in ", 0, 89005, 89002". When it
    // is empty the three columns are left out of the statement too, which keeps columns and values
    // equal in number.
    void Conta(double id, double empresa, double numero, const char* extra = "") {
        Run(QStringLiteral("INSERT INTO kaldo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc%1) VALUES (%2, %3, %4%5)")
                .arg(*extra ? QStringLiteral(", quempaga, id_entidade_remetente, id_entidade_destinatario") : QString())
                .arg(id).arg(empresa).arg(numero)
                .arg(QString::fromLatin1(extra)));
    }
    TParametrosNumeracao Parametros(double empresa) {
        auto q = Query({QStringLiteral("SELECT controla_ctrc_empresa, utiliza_cte, identificacao_ambiente_cte, serie_cte "
                                       "FROM kaldo_ven.parametros WHERE codigo_empresa = :e")});
        q->ParamByName(QStringLiteral("e")).SetAsFloat(empresa);
        q->Open();
        TParametrosNumeracao p;
        // Set before the check for an empty result, so a company without a row, such as 896, still
        // goes out under its own code.
        p.Empresa = empresa;
        if (q->IsEmpty()) return p;   // no row: every parameter reads as 0
        p.ControlaCtrcEmpresa = q->FieldByName(QStringLiteral("controla_ctrc_empresa"))->AsInteger();
        p.UtilizaCte = q->FieldByName(QStringLiteral("utiliza_cte"))->AsInteger();
        p.Ambiente = q->FieldByName(QStringLiteral("identificacao_ambiente_cte"))->AsInteger();
        p.SerieCte = q->FieldByName(QStringLiteral("serie_cte"))->AsString();
        return p;
    }
};

TEST_F(RegistroFrete, NumberingByEnvironmentSharingAndCTe) {
    Conta(1, 892, 5);
    Conta(2, 893, 9);
    Conta(3, 894, 3);
    Conta(4, 891, 41);
    Conta(5, 895, 7);   // no CT-e, but its numbers count in the shared series
    struct Caso {
        double empresa;
        double numero;
        const char* porque;
    } casos[] = {
        {892, 10, "homologation, shared series: after the highest of 892 and 893"},
        {893, 10, "the other company of the shared series"},
        {894, 4, "homologation, numbering alone: its own bills only"},
        {891, 42, "CT-e in production: the database counter, from the company's highest"},
        {891, 43, "the counter moves on at each call"},
        {895, 1, "no CT-e in production: always 1"},
        {896, 1, "no parameters row: 1"},
    };
    // The order of the cases matters: the counter of 891 moves at each call, giving 42 after the
    // stored 41 and then 43. The loop stores no bill, so 892 and 893 both get 10, one above the 9
    // of bill 2.
    for (const Caso& c : casos) EXPECT_EQ(NumeroNovoCTRC(Parametros(c.empresa)), c.numero) << c.porque;
}

TEST_F(RegistroFrete, TwoSessionsNeverDrawOneCTeNumber) {
    const std::string a = OtherSessionValue("SELECT kaldo_mat.gerar_numero_cte(891)");
    // The second session gets 2 although no bill was stored with number 1, so a number is used up
    // when it is drawn and not when a bill is saved.
    const std::string b = OtherSessionValue("SELECT kaldo_mat.gerar_numero_cte(891)");
    EXPECT_EQ(a, "1");
    EXPECT_EQ(b, "2");
}

TEST_F(RegistroFrete, SeriesRule) {
    EXPECT_EQ(SerieNovoCTRC(Parametros(891)), QStringLiteral("7"));   // CT-e in production
    EXPECT_EQ(SerieNovoCTRC(Parametros(892)), QStringLiteral("F"));   // CT-e in homologation: the category's
    EXPECT_EQ(SerieNovoCTRC(Parametros(893)), QStringLiteral("S"));
    EXPECT_EQ(SerieNovoCTRC(Parametros(894)), QStringLiteral("U"));   // no category
}

TEST_F(RegistroFrete, ClassificationTruthTableComparesDigitsOnly) {
    // 891's title supplier is 89004, whose CNPJ is company 892's with other punctuation.
    Conta(11, 891, 1, ", 0, 89005, 89002");   // paid by the sender, a group company (891 as "11111111/0001-11")
    Conta(12, 891, 2, ", 0, 89001, 89002");   // paid by an outside sender; 891 makes receivables of outsiders
    Conta(13, 892, 3, ", 0, 89001, 89002");   // outside payer, 892 makes no receivables of outsiders
    Conta(14, 891, 4, ", 1, 89001, 89004");   // paid by the recipient, a group company
    Conta(15, 893, 5, ", 0, 89004, 89002");   // group payer, but 893's title supplier is outside
    // The field g is the value of gerar_titulo_frete_ctrc for the case, and the others are the
    // expected results. The flag matters for bill 11, where 1 adds the receivable side to the
    // payable one, and for bill 13, where it turns nothing into a payable. Bill 12 comes out the
    // same with either value.
    struct Caso {
        double id;
        int g;
        bool c, t, pede, pagar, receber;
    } casos[] = {
        {11, 0, true, false, true, true, false},  {11, 1, true, false, true, true, true},
        {12, 0, false, true, true, false, true},  {12, 1, false, true, true, false, true},
        {13, 0, false, false, false, false, false}, {13, 1, false, false, true, true, false},
        {14, 0, true, false, true, true, false},  {15, 0, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        // The table is emptied first so that the row of the previous case does not stay beside the
        // new one.
        Run(QStringLiteral("DELETE FROM kaldo.config_kaldo"));
        Run(QStringLiteral("INSERT INTO kaldo.config_kaldo (gerar_titulo_frete_ctrc) VALUES (%1)").arg(c.g));
        const TClassificacaoFrete k = ClassificaFrete(c.id);
        SCOPED_TRACE(testing::Message() << "bill " << c.id << " G=" << c.g);
        EXPECT_EQ(k.C, c.c);
        EXPECT_EQ(k.T, c.t);
        EXPECT_EQ(k.PedeDadosTitulo(), c.pede);
        EXPECT_EQ(k.LadoPagar(), c.pagar);
        EXPECT_EQ(k.LadoReceber(), c.receber);
    }
}

TEST(SubtotalFrete, RoundsToThreeThenTwoDecimalsTiesToEven) {
    // The amount is the product divided by 1000, here 12.346 * 100 / 1000 = 1.2346. Rounding
    // straight to two decimals would give 1.23, so this case proves the step through three
    // decimals.
    EXPECT_DOUBLE_EQ(SubtotalFrete(12.346, 100.00), 1.24);   // 1.2346 -> 1.235 -> 1.24
    // Rounding halves upwards would give 0.13 here, so this case proves the ties-to-even rule.
    EXPECT_DOUBLE_EQ(SubtotalFrete(1.250, 100.00), 0.12);    // 0.125 is a tie: to the even 0.12
    EXPECT_DOUBLE_EQ(SubtotalFrete(250, 80.00), 20.00);
}

} // namespace
