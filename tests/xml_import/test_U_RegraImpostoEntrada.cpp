/*
 * Runs the look-ups of entry tax rules for ICMS, IPI and PIS/COFINS against a database and checks
 * which rule row wins. The fixture empties the three rule tables before each test; a test then
 * inserts rows, asks for the rule of one item and compares the id of the row found, 0 standing for
 * no rule. Rows compete by how closely they fit the item, then by id, and must be valid on the day
 * asked for. The last test covers the start date that turns the automatic tax on.
 */
#include "incoming/xml_import/U_RegraImpostoEntrada.h"
#include "platform/sys/Clock.h"
#include "tests/support/DbFixture.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace kaldo;

namespace {

// Turns a day held as a TDateTime number into the date value the insert takes. Null has to be
// tested first: it means an open end, and read as a number it would become a real date.
Variant QDateTimeOf(const Variant& dia) {
    return dia.isNull() ? Null() : Variant(DateTimeToQDateTime(dia.toDouble()));
}

class RegraImposto : public kaldo::test::DbTest {
protected:
    // The base set-up comes first because the deletes already use the database. Emptying the
    // tables leaves each test with just the rows it inserts, so an id can be expected exactly.
    void SetUp() override {
        DbTest::SetUp();
        for (const char* t : {"icms", "ipi", "piscofins"})
            Run(QStringLiteral("delete from kaldo_fis.parametro_imp_ent_") + QLatin1String(t));
    }
    // Inserts an ICMS rule of category 7 for destination MT. The criteria vary by test, while the
    // results (2102, "000", 12, 1, 17) are fixed so that they can be read back by position. Null
    // and 0 in a criterion both stand for not informed.
    void Icms(int id, const Variant& natureza, const Variant& enquadramento, const Variant& ncm,
              const QString& origem = QStringLiteral("SP"), const Variant& inicio = Null(), const Variant& fim = Null()) {
        Insert(QStringLiteral("kaldo_fis.parametro_imp_ent_icms"),
               {{"id_parametro_imp_ent_icms", id}, {"sequencial_categoria_entrada", 7}, {"uf_origem", origem},
                {"uf_destino", "MT"}, {"natureza_estabelecimento", natureza}, {"enquadramento_estabelecimento", enquadramento},
                {"id_classificacao_fiscal", ncm}, {"data_inicial", inicio}, {"data_final", fim},
                {"codigo_natureza_operacao", 2102}, {"codigo_situacao_tributaria", "000"}, {"aliquota", 12},
                {"formato_icms_st_retido", 1}, {"aliquota_icms_interno", 17}});
    }
    // Carries a time of day on purpose: with 15:30 a comparison by instant gives other answers
    // than one by whole days, which the validity test depends on.
    static TDateTime Hoje() { return Date() + EncodeTime(15, 30, 0, 0); }
    static TRetornaRegra IcmsDoItem(const QString& origem = QStringLiteral("SP")) {
        // Nature 2 (manufacturer), framing 2 (Simples), classification 40.
        return buscaRegraImpostoEntradaIcms(7, origem, QStringLiteral("MT"), 2, 2, 40, Hoje());
    }
};

TEST_F(RegraImposto, IcmsTakesTheLowestPriorityLevelAndReturnsTheRowInColumnOrder) {
    struct Caso {
        const char* nome;
        // The order of the ids is the order of insertion. In the first case 14 is neither the
        // first row inserted nor the lowest id, and in the second 15 wins over 11, so the level
        // must decide before the id does.
        std::vector<int> linhas;   // rows inserted, by level
        double esperado;
    };
    // Rows: 11 level 8 (nothing informed), 15 level 5 (nature only), 14 level 4 (framing and classification),
    // 19 another nature with everything else equal.
    auto insere = [&](int id) {
        switch (id) {
        case 11: Icms(11, Null(), 0, Null()); break;
        case 15: Icms(15, 2, Null(), 0); break;
        case 14: Icms(14, Null(), 2, 40); break;
        case 19: Icms(19, 3, 2, 40); break;
        }
    };
    for (const Caso& c : {Caso{"priority 4 beats 5", {15, 14, 11}, 14}, Caso{"priority 5 beats 8", {11, 15}, 15},
                          Caso{"another nature never matches", {19}, 0}, Caso{"nothing for the category", {}, 0}}) {
        // SetUp runs once per test, not per case, so the rows of the previous case have to go
        // here.
        Run(QStringLiteral("delete from kaldo_fis.parametro_imp_ent_icms"));
        for (int id : c.linhas) insere(id);
        EXPECT_EQ(IdRegra(IcmsDoItem()), c.esperado) << c.nome;
    }
    Run(QStringLiteral("delete from kaldo_fis.parametro_imp_ent_icms"));
    Icms(14, Null(), 2, 40);
    const TRetornaRegra r = IcmsDoItem();
    // Stops the test on a wrong size, since the indexes below would run past the end of a shorter
    // list, such as the single 0 of a miss.
    ASSERT_EQ(r.size(), 28);
    EXPECT_EQ(r[2].toString(), QStringLiteral("SP"));
    EXPECT_EQ(r[8].toInt(), 2102);
    EXPECT_EQ(r[9].toString(), QStringLiteral("000"));
    EXPECT_EQ(r[10].toDouble(), 12);
    // An empty column comes back as null and not as 0.
    EXPECT_TRUE(r[11].isNull());
    EXPECT_EQ(r[25].toInt(), 1);
    EXPECT_EQ(r[27].toDouble(), 17);
    // An empty state of origin finds nothing, even against a row for an empty state.
    Icms(20, Null(), Null(), Null(), QString());
    // A miss is a list with the single element 0, so a caller must look at the id before it reads
    // another position.
    EXPECT_EQ(buscaRegraImpostoEntradaIcms(7, QString(), QStringLiteral("MT"), 2, 2, 40, Hoje()), TRetornaRegra{0});
}

// The rows are inserted as 32, 31, 33, so neither the first nor the last one inserted gives the
// expected answer.
TEST_F(RegraImposto, SeveralRowsOfOneLevelGiveTheLowestRuleId) {
    Icms(32, Null(), Null(), Null());
    Icms(31, Null(), Null(), Null());
    Icms(33, Null(), Null(), Null());
    EXPECT_EQ(IdRegra(IcmsDoItem()), 31);
}

// The item is dated today at 15:30. A row starting today at 23:00 and one that ended today at
// 00:01 both still apply, while one that ended yesterday at 23:59 does not: the times are ignored
// and both end days count.
TEST_F(RegraImposto, ValidityIsByWholeDaysWithOpenEnds) {
    const TDateTime hoje = Date();
    struct Caso {
        const char* nome;
        Variant inicio, fim;
        bool achado;
    };
    for (const Caso& c : {Caso{"ended yesterday", Null(), Variant(hoje - 1 + EncodeTime(23, 59, 0, 0)), false},
                          Caso{"starts today, late", Variant(hoje + EncodeTime(23, 0, 0, 0)), Null(), true},
                          Caso{"ends today, early", Null(), Variant(hoje + EncodeTime(0, 1, 0, 0)), true},
                          Caso{"starts tomorrow", Variant(hoje + 1), Null(), false},
                          Caso{"open on both ends", Null(), Null(), true}}) {
        Run(QStringLiteral("delete from kaldo_fis.parametro_imp_ent_icms"));
        Icms(50, Null(), Null(), Null(), QStringLiteral("SP"), QDateTimeOf(c.inicio), QDateTimeOf(c.fim));
        EXPECT_EQ(IdRegra(IcmsDoItem()), c.achado ? 50 : 0) << c.nome;
    }
}

// For supplier 555 and classification 40, row 2 belongs to supplier 999 and still beats general
// row 1. Once row 3 names 555 itself, it wins.
TEST_F(RegraImposto, IpiTakesAnotherSuppliersRowOfTheClassificationBeforeTheGeneralOne) {
    auto ipi = [&](int id, const Variant& entidade, const Variant& ncm) {
        Insert(QStringLiteral("kaldo_fis.parametro_imp_ent_ipi"),
               {{"id_parametro_imp_ent_ipi", id}, {"sequencial_categoria_entrada", 7}, {"id_entidade", entidade},
                {"id_classificacao_fiscal", ncm}, {"codigo_situacao_tributaria", "50"}, {"aliquota", 5}});
    };
    ipi(1, Null(), Null());
    ipi(2, 999, 40);   // another supplier
    TRetornaRegra r = buscaRegraImpostoEntradaIpi(7, 40, 555, Hoje());
    ASSERT_EQ(r.size(), 14);
    EXPECT_EQ(IdRegra(r), 2);
    EXPECT_EQ(r[5].toString(), QStringLiteral("50"));
    ipi(3, 555, 40);
    EXPECT_EQ(IdRegra(buscaRegraImpostoEntradaIpi(7, 40, 555, Hoje())), 3);
    // Classification 41 rules out rows 2 and 3 and falls back to row 1. The category has no such
    // fallback: 8 finds nothing.
    EXPECT_EQ(IdRegra(buscaRegraImpostoEntradaIpi(7, 41, 555, Hoje())), 1);
    EXPECT_EQ(IdRegra(buscaRegraImpostoEntradaIpi(8, 40, 555, Hoje())), 0);
}

// Each row's id equals the level it has for the request it is meant for, so the expected id also
// names the level.
TEST_F(RegraImposto, PisCofinsFramingZeroMatchesAnEmptyColumn) {
    auto pis = [&](int id, const Variant& enquadramento, const Variant& entidade, const Variant& ncm) {
        Insert(QStringLiteral("kaldo_fis.parametro_imp_ent_piscofins"),
               {{"id_parametro_imp_ent_piscofins", id}, {"sequencial_categoria_entrada", 7},
                {"enquadramento_estabelecimento", enquadramento}, {"id_entidade", entidade},
                {"id_classificacao_fiscal", ncm}, {"codigo_situacao_tributaria", "50"}, {"aliquota_pis", 1.65},
                {"aliquota_cofins", 7.6}});
    };
    pis(5, Null(), Null(), Null());   // level 5
    pis(4, 2, 777, 40);               // level 4 for framing 0 (another framing and entity)
    pis(2, Null(), Null(), 40);       // level 2: framing empty = 0, entity not informed
    TRetornaRegra r = buscaRegraImpostoEntradaPisCofins(7, 40, 0, 555, Hoje());
    ASSERT_EQ(r.size(), 19);
    EXPECT_EQ(IdRegra(r), 2);
    EXPECT_EQ(r[9].toDouble(), 1.65);
    EXPECT_EQ(r[10].toDouble(), 7.6);
    pis(1, Null(), 555, 40);          // level 1
    EXPECT_EQ(IdRegra(buscaRegraImpostoEntradaPisCofins(7, 40, 0, 555, Hoje())), 1);
    // For framing 2 and entity 556 this row wins by its entity although its framing is 0. It also
    // beats row 4, which has framing 2 but entity 777.
    pis(3, 0, 556, 40);               // level 3 for framing 2 and entity 556
    EXPECT_EQ(IdRegra(buscaRegraImpostoEntradaPisCofins(7, 40, 2, 556, Hoje())), 3);
    // Row 5 is the only one without a classification, so it alone can serve 41.
    EXPECT_EQ(IdRegra(buscaRegraImpostoEntradaPisCofins(7, 41, 2, 556, Hoje())), 5);
}

TEST_F(RegraImposto, AFailingLookUpReadsAsNoRuleAndShowsNothing) {
    Icms(14, Null(), 2, 40);
    // The rule is inserted before the transaction starts, so the rollback brings back both the
    // dropped table and row 14. Inside the transaction the row would be lost too.
    db->StartTransaction();
    Run(QStringLiteral("drop table kaldo_fis.parametro_imp_ent_icms"));
    EXPECT_EQ(IcmsDoItem(), TRetornaRegra{0});
    db->Rollback();
    EXPECT_EQ(IdRegra(IcmsDoItem()), 14);
}

// Goes through three states: no configuration row, a row without a start date, and a row with one.
// Just the last turns the switch on.
TEST_F(RegraImposto, TheSwitchIsOffWithoutAStartDate) {
    Run(QStringLiteral("delete from kaldo.config_kaldo"));
    EXPECT_FALSE(impostoEntradaAutomatico());
    Run(QStringLiteral("insert into kaldo.config_kaldo (ativa_log_auditoria) values (0)"));
    EXPECT_FALSE(impostoEntradaAutomatico());
    EXPECT_TRUE(inicioImpostoEntradaAutomatico().isNull());
    Run(QStringLiteral("update kaldo.config_kaldo set inicio_imposto_entrada_auto = '2024-03-01'"));
    EXPECT_TRUE(impostoEntradaAutomatico());
    EXPECT_EQ(DateOf(inicioImpostoEntradaAutomatico().toDouble()), EncodeDate(2024, 3, 1));
    // SetUp does not empty this table, so the test clears it at both ends.
    Run(QStringLiteral("delete from kaldo.config_kaldo"));
}

} // namespace
