// The Pelgravone return form: its number under the form control, pages of 18
// rows then 17 under the carried-in line, the item remarks, the volumes and
// referenced notes, the order of entry numbers and its mark.
#include "layouts/returns/U_Impressao_Nota_Devolucao_Pelgravone.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "platform/sys/Clock.h"
#include "tests/layouts/returns/DevolucaoFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

// Every test here starts with the clock held at 07/03/2026 09:08:07 and form control off, so a
// printed time or number can be compared as literal text.
class Pelgravone : public kaldo::test::DevolucaoTest {
protected:
    void SetUp() override {
        DevolucaoTest::SetUp();
        SetClockSource([] { return EncodeDate(2026, 3, 7) + EncodeTime(9, 8, 7, 0); });
        Controle(0);
    }
    void TearDown() override {
        // Without this the held clock would outlive the test and later tests would read it.
        SetClockSource({});
        DevolucaoTest::TearDown();
    }
    void Controle(int valor) { Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(valor)); }
    // Format 'f' with no decimals matters: a double's default of six significant digits would
    // write 12345678 as 1.23457e+07. The date and time set here are the ones expected in the
    // header of later pages.
    void Entrada(int id, double numero) {
        Run(QStringLiteral("update kaldo_mat.nota_entrada set nota_entrada = %1, data_entrada = timestamp '2026-03-06 14:25:30'"
                           " where sequencial_nota_entrada = %2").arg(numero, 0, 'f', 0).arg(id));
    }
    bool Imprime() { return DevolucaoTest::Imprime(&Impressao_Nota_Devolucao_Pelgravone); }
    QString Situacao(int id) {
        // A null comes back as '-', so it cannot pass for an empty mark.
        return Valor(QStringLiteral("select coalesce(situacao, '-') from kaldo_ven.devolucao_cliente where id_devolucao_cliente = %1")
                         .arg(id));
    }
};

} // namespace

// With control off the number prints by its last six digits: 1234 stays whole and 12345678 becomes
// 345678. With control on, the entry number gives way to 0 in both places.
TEST_F(Pelgravone, TheNumberIsTheEntryNumberCutToSixOnlyWhenTheFormsAreNotControlled) {
    struct Caso {
        int controle;
        double entrada;
        const char* numero;
    } casos[] = {{0, 1234, "1234"}, {0, 12345678, "345678"}, {1, 1234, "0"}};
    int id = 1500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // Returns of earlier cases stay in the tables, so each case takes a new id. Pages and the
        // rows of clausula_in are cleared, so that Paginas() counts this case alone.
        ++id;
        rd.Descarta();
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Controle(c.controle);
        Devolucao({.id = id, .itens = 1});
        Entrada(id, c.entrada);
        Seleciona({id});
        EXPECT_FALSE(Imprime());
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(Em(3, 124), QString::fromLatin1(c.numero));
        EXPECT_EQ(Em(62, 124), QString::fromLatin1(c.numero));
        EXPECT_EQ(Em(63, 124), QString());
    }
}

TEST_F(Pelgravone, EighteenRowsFillOnePageAndLaterPagesTakeSeventeenUnderTheCarriedInLine) {
    struct Caso {
        int itens, paginas;
        std::vector<int> ultimaPagina;   // the item lines of the last page
    } casos[] = {
        {18, 1, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}},
        {19, 2, {22}},
        {30, 2, {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
        {36, 3, {22}},
    };
    Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
                       " codigo_unidade_medida, sequencial_grupo_icms)"
                       " select 11100 + g, (11100 + g)::text, 'Acem bovino ' || g, 'KG', 1111 from generate_series(31, 36) g"));
    int id = 1600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        ++id;
        rd.Descarta();
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Devolucao({.id = id, .itens = c.itens});
        Entrada(id, 1234);
        Seleciona({id});
        EXPECT_FALSE(Imprime());
        ASSERT_EQ(Paginas(), c.paginas);
        EXPECT_EQ(LinhasEm(1, c.paginas), c.ultimaPagina);
        EXPECT_EQ(Em(62, 124, c.paginas), QStringLiteral("1234"));
        EXPECT_EQ(Em(42, 114, c.paginas), QStringLiteral("             1.234,56"));
        for (int p = 1; p < c.paginas; ++p) {
            EXPECT_EQ(LinhasEm(1, p).size(), p == 1 ? 18u : 17u) << p;
            EXPECT_EQ(Em(63, 124, p), QStringLiteral("1234")) << p;
            EXPECT_EQ(Em(42, 123, p), QStringLiteral("******")) << p;
            EXPECT_EQ(Em(51, 127, p), QStringLiteral("*******")) << p;
            EXPECT_EQ(Em(36, 30, p), QString()) << p;
        }
    }
}

// Nineteen items are the fewest that open a second page, so one return shows both headers, the
// total carried out and in, and a lone row worth 19 × 25,50 = 484,50.
TEST_F(Pelgravone, CarriedTotalsHeaderOfALaterPageAndTheItemRow) {
    Devolucao({.id = 1701, .itens = 19});
    Entrada(1701, 1234);
    Seleciona({1701});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 2);
    // 1 + ... + 18 units at 25,50.
    EXPECT_EQ(Em(39, 28), QStringLiteral("A TRANSPORTAR....    4.360,50"));
    EXPECT_EQ(Em(21, 10, 2), QStringLiteral("DE TRANSPORTE .....  4.360,50"));
    EXPECT_EQ(Em(22, 1, 2), QStringLiteral("   11119"));
    EXPECT_EQ(Em(22, 115, 2), QStringLiteral("     484,50"));
    // First page: the CEP as stored and the workstation's time; later: characters 1-5, "-", 6-8
    // (a CEP stored with its hyphen keeps it too), and the entry's time.
    EXPECT_EQ(Em(12, 104), QStringLiteral("78000-000"));
    EXPECT_EQ(Em(14, 126), QStringLiteral("09:08:07"));
    EXPECT_EQ(Em(12, 104, 2), QStringLiteral("78000--00"));
    EXPECT_EQ(Em(14, 126, 2), QStringLiteral("14:25:30"));
    EXPECT_EQ(Em(12, 125, 2), QStringLiteral("06/03/2026"));
    // The item row.
    EXPECT_EQ(Em(21, 1), QStringLiteral("   11101"));
    EXPECT_EQ(Em(21, 10), QStringLiteral("Picanha bovina resfriada 1"));
    EXPECT_EQ(Em(21, 84), QStringLiteral("     1,000"));
    EXPECT_EQ(Em(21, 95), QStringLiteral("     25,50"));
    EXPECT_EQ(Em(21, 132), QStringLiteral("  12%"));
    EXPECT_EQ(Em(10, 90), QStringLiteral("11.122.233/0001-44"));
    EXPECT_EQ(Em(2, 109), QStringLiteral("X"));
}

TEST_F(Pelgravone, AnItemRemarkTakesTheNextLineAndCountsTwoAndANullRatePrintsThePercentSign) {
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set aliquota = null where sequencial_item_grupo_icms = 1112"));
    Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 1112 where sequencial_produto = 11102"));
    Devolucao({.id = 1801, .itens = 18});
    Entrada(1801, 20);
    Seleciona({1801});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(22, 132), QStringLiteral("    %"));
    EXPECT_EQ(Em(23, 15), QStringLiteral("Remessa A Remessa B"));
    EXPECT_EQ(Em(24, 1), QStringLiteral("   11103"));
    // Seventeen items and the remark fill the first page; the eighteenth follows the carried-in line.
    EXPECT_EQ(LinhasEm(1).size(), 17u);
    EXPECT_EQ(LinhasEm(1, 2), (std::vector<int>{22}));
}

TEST_F(Pelgravone, VolumesNotesRemarksAndTheCarrier) {
    struct Caso {
        int notas;
        bool transportadora;
        const char* volumes;
        const char* titulo;
        const char* quarta;
        const char* quinta;
        const char* transportador;
    } casos[] = {
        {5, true, "15", "ENTRADA DEVOLUCAO REFERENTE A:", "NOTA FISCAL Nro. 26014 EMITIDA EM: 05/02/2026", "", "Transportes Rápido"},
        {0, false, "", "", "", "", "O PROPRIO"},
    };
    int id = 1900;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.notas);
        ++id;
        rd.Descarta();
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Devolucao({.id = id, .itens = 1, .notas = c.notas, .transportadora = c.transportadora});
        Run(QStringLiteral("update kaldo_mat.nota_saida set quantidade_volumes = 3 where sequencial_nota_saida between %1 and %2")
                .arg(id * 10).arg(id * 10 + 9));
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = rpad('Avaria', 250, '.') where id_devolucao_cliente = %1")
                .arg(id));
        Seleciona({id});
        EXPECT_FALSE(Imprime());
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(Em(51, 4), QString::fromLatin1(c.volumes));
        EXPECT_EQ(Em(53, 23), QString::fromLatin1(c.titulo));
        EXPECT_EQ(Em(57, 23), QString::fromLatin1(c.quarta));
        EXPECT_EQ(Em(58, 23), QString::fromLatin1(c.quinta));
        EXPECT_EQ(Em(47, 2), QString::fromUtf8(c.transportador));
        EXPECT_EQ(Em(36, 30), QStringLiteral("Avaria") + QString(74, u'.'));
        EXPECT_EQ(Em(38, 30), QString(80, u'.'));
        EXPECT_EQ(Em(39, 30), QString());
    }
}

// Return 2002 has entry number 10 and 2001 has 20, so an order by id would swap the first two
// pages. The cancelled invoice of 2003 still prints, as page 3, but its return keeps the old mark.
TEST_F(Pelgravone, ReturnsComeByEntryNumberAndOnlyACancelledInvoiceIsLeftUnmarked) {
    Devolucao({.id = 2001, .itens = 1, .situacao = "I"});
    Devolucao({.id = 2002, .itens = 1, .situacao = "G"});
    Devolucao({.id = 2003, .itens = 1, .situacao = "G"});
    Entrada(2001, 20);
    Entrada(2002, 10);
    Entrada(2003, 30);
    // Null needs its own check: in SQL a comparison with null is not true, so an update filtered
    // on the old mark could pass this return by.
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente set situacao = null where id_devolucao_cliente = 2001"));
    Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = 'C' where sequencial_nota_entrada = 2003"));
    Seleciona({2001, 2002, 2003});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Em(3, 124, 1), QStringLiteral("10"));
    EXPECT_EQ(Em(3, 124, 2), QStringLiteral("20"));
    EXPECT_EQ(Em(3, 124, 3), QStringLiteral("30"));
    EXPECT_EQ(Situacao(2001), QStringLiteral("I"));
    EXPECT_EQ(Situacao(2002), QStringLiteral("I"));
    EXPECT_EQ(Situacao(2003), QStringLiteral("G"));
    EXPECT_EQ(LinhasDaPagina(), 66);
}

// The 20 items and the remark of product 11104 make 21 lines: 17 items and the remark on page 1,
// three items on page 2. The data also bring in a cut number (345678), 2 × 4 volumes, a line break
// in the remark and an accented name, so the golden page covers them together.
TEST_F(Pelgravone, GoldenOfATwoPageReturn) {
    Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 1112 where sequencial_produto = 11104"));
    Run(QStringLiteral("delete from kaldo_fis.classificacao_fiscal where id_classificacao_fiscal = 2101"));
    Run(QStringLiteral("insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao) values (2101, 'B')"));
    Run(QStringLiteral("update kaldo_ven.produto set id_classificacao_fiscal = 2101 where sequencial_produto between 11101 and 11110"));
    Run(QStringLiteral("update kaldo_fin.cliente set razao_social = 'Açougue Boi Bravo Ltda' where codigo_cliente = 1111"));
    Devolucao({.id = 2101, .itens = 20, .notas = 2});
    Entrada(2101, 12345678);
    Run(QStringLiteral("update kaldo_mat.nota_saida set quantidade_volumes = 4 where sequencial_nota_saida in (21011, 21012)"));
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = 'Devolvida por avaria na embalagem.' || chr(13) || chr(10) ||"
                       " 'Conferida na doca 2.' where id_devolucao_cliente = 2101"));
    Seleciona({2101});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 2);
    ComparaGolden(QStringLiteral("devolucao_pelgravone"));
}

TEST_F(Pelgravone, TheDispatchByConfiguredNameReachesTheFormWithOwnerAndPrinter) {
    Devolucao({.id = 2201, .itens = 1});
    Seleciona({2201});
    TComponent dono;
    ExecutaImpressaoConfigurada(QStringLiteral("ex_impressao_nota_devolucao_pelgravone"), &dono, &rd);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(2, 109), QStringLiteral("X"));
    EXPECT_EQ(Situacao(2201), QStringLiteral("I"));
}
