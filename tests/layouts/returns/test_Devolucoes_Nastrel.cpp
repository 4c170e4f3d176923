// The return forms of the Nastrel firm: Nastrel with its hand-over of
// companies 4 and 5, the Zaferu and Quelmo forms, and the Continuo dispatch.
#include "core/Rotinas.h"
#include "layouts/returns/U_Devolucao_Ajudas.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Continuo.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Quelmo.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Zaferu.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "tests/layouts/returns/DevolucaoFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

// Runs the Nastrel, Zaferu, Quelmo and Continuo procedures on the shared return fixture. The usual
// order is Devolucao to store a return, Seleciona to choose what prints, Tela to set the current
// row of the return screen, and EsperaSetup to announce the printer dialog before Imprime. Tests
// then read the page, the mark, the company's sequence and the bytes sent.
class Devolucoes : public kaldo::test::DevolucaoTest {
protected:
    // Which form a page is, by its "XX".
    QString Forma(int pagina = 1) const {
        // Each form prints its "XX" at a different place, which is enough to tell them apart
        // without comparing whole pages. If a form's "XX" moves, its entry has to move too.
        struct Marca {
            int linha, coluna;
            const char* forma;
        } marcas[] = {{6, 116, "Nastrel"}, {3, 100, "Zaferu"}, {2, 85, "Quelmo"}};
        for (const Marca& m : marcas)
            if (Em(m.linha, m.coluna, pagina) == QLatin1String("XX")) return QString::fromLatin1(m.forma);
        // Equal to no form name, so a page without a known "XX" fails the comparison with a
        // readable value.
        return QStringLiteral("<nenhuma>");
    }
};

} // namespace

// Nastrel hands companies 4 and 5 over and then reports an abort, although the page went out and
// the return is marked. Continuo hands over as well but returns false, and it falls back to Quelmo
// where Nastrel uses its own form.
TEST_F(Devolucoes, TheCompanyOfTheCurrentReturnChoosesTheFormOfNastrelAndOfContinuo) {
    struct Caso {
        kaldo::test::Procedimento procedimento;
        int empresa;                     // 0: a return without referenced note
        const char* forma;
        bool aborta;
        int linhas;
    } casos[] = {
        {&Impressao_Nota_Devolucao_Nastrel, 4, "Zaferu", true, 96},
        {&Impressao_Nota_Devolucao_Nastrel, 5, "Quelmo", true, 96},
        {&Impressao_Nota_Devolucao_Nastrel, 1, "Nastrel", false, 86},
        {&Impressao_Nota_Devolucao_Nastrel, 0, "Nastrel", false, 86},
        {&Impressao_Nota_Devolucao_Nastrel_Continuo, 4, "Zaferu", false, 96},
        {&Impressao_Nota_Devolucao_Nastrel_Continuo, 5, "Quelmo", false, 96},
        {&Impressao_Nota_Devolucao_Nastrel_Continuo, 1, "Quelmo", false, 96},
        {&Impressao_Nota_Devolucao_Nastrel_Continuo, 0, "Quelmo", false, 96},
    };
    int id = 1100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.forma << " company " << c.empresa);
        ++id;
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        // The company is found through the referenced note. Case 0 therefore stores the return
        // under company 1 but with no note, and the procedure has to take its default branch.
        Devolucao({.id = id, .empresa = c.empresa == 0 ? 1 : c.empresa, .notas = c.empresa == 0 ? 0 : 1});
        Seleciona({id});
        Tela(id);
        EsperaSetup();
        // True here means that the caller stops after the hand-over, not that printing failed; the
        // checks below hold in both cases.
        EXPECT_EQ(Imprime(c.procedimento), c.aborta);
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(Forma(), QString::fromLatin1(c.forma));
        EXPECT_EQ(LinhasDaPagina(), c.linhas);
        EXPECT_EQ(Marca(id), QStringLiteral("I %1").arg(800 + id));
        // The entry number is 800 + id, so return 1101 gets 1901, and the sequence raised is that
        // of the return's own company.
        EXPECT_EQ(Sequencia(c.empresa == 0 ? 1 : c.empresa), QString::number(800 + id));
        EXPECT_TRUE(ui.Done());
    }
}

// The form is chosen once for the whole job, not for each return: 1201 belongs to company 1 and
// still prints on Zaferu, because the screen stands on 1202 of company 4. Each return keeps its
// own number, 800 + 1201 = 2001 and 800 + 1202 = 2002.
TEST_F(Devolucoes, TheCurrentRowOnTheSecondOfTwoReturnsDecidesTheFormForBoth) {
    Devolucao({.id = 1201, .empresa = 1});
    Devolucao({.id = 1202, .empresa = 4});
    Seleciona({1201, 1202});
    Tela(1202);
    EsperaSetup();
    EXPECT_TRUE(Imprime(&Impressao_Nota_Devolucao_Nastrel));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Forma(1), QStringLiteral("Zaferu"));
    EXPECT_EQ(Forma(2), QStringLiteral("Zaferu"));
    EXPECT_EQ(Em(3, 120, 1), QStringLiteral("002001"));
    EXPECT_EQ(Em(3, 120, 2), QStringLiteral("002002"));
}

TEST_F(Devolucoes, NastrelGoldenOfThreeReturnsWithTheirPrinterBytes) {
    // `observacoes` is an SQL expression, not plain text: a literal needs its own quotes, and
    // chr(13) || chr(10) builds the line break in the database.
    Devolucao({.id = 1301, .cliente = 1111, .itens = 3, .notas = 2,
               .observacoes = "'Mercadoria devolvida por avaria no transporte.' || chr(13) || chr(10) || 'Conferida na doca 3.'"});
    Desconto(1301, 13011, "PR", 5, 12.75);
    Desconto(1301, 13012, "ES", 2, 3);
    Desconto(1301, 13013, "CO", 1.5, 0);
    Devolucao({.id = 1302, .cliente = 1112, .itens = 1, .transportadora = false});
    Devolucao({.id = 1303, .cliente = 1113, .itens = 2, .notas = 7});
    // Selected out of order on purpose; the pages must come out as 1301, 1302, 1303.
    Seleciona({1303, 1301, 1302});
    Tela(1301);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel));
    ASSERT_EQ(Paginas(), 3);
    // Documents by key; each its own entry number and mark.
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(Em(4, 117, p), QStringLiteral("00%1").arg(2100 + p));
        EXPECT_EQ(Marca(1300 + p), QStringLiteral("I %1").arg(2100 + p));
    }
    // After three returns the sequence stands at the last number, 800 + 1303.
    EXPECT_EQ(Sequencia(1), QStringLiteral("2103"));
    // J, F and EX documents.
    EXPECT_EQ(Em(16, 96, 1), QStringLiteral("11.122.233/0001-44"));
    EXPECT_EQ(Em(16, 96, 2), QStringLiteral("111.222.333-44"));
    // For the third customer only the punctuation of the CPF mask is printed, with no digits
    // between.
    EXPECT_EQ(Em(16, 96, 3), QStringLiteral("..-"));
    // Discounts after the products; 'ES' left out; a value of 0 without value.
    EXPECT_EQ(Em(36, 11), QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%"));
    EXPECT_EQ(Em(36, 135), QStringLiteral("     12,75"));
    EXPECT_EQ(Em(37, 11), QStringLiteral("DESCONTO CONCEDIDO.......:  1.50%"));
    EXPECT_EQ(Em(37, 135), QString());
    EXPECT_EQ(Em(39, 11), QStringLiteral("Mercadoria devolvida por avaria no transporte. Conferida na doca 3."));
    // No carrier, freight 150.5.
    EXPECT_EQ(Em(63, 2, 2), QStringLiteral("O PROPRIO"));
    for (int coluna : {95, 126}) EXPECT_EQ(Em(65, coluna, 2), QString()) << coluna;
    EXPECT_EQ(Em(59, 19, 2), QStringLiteral("150,50"));
    EXPECT_EQ(Em(59, 54, 2), QStringLiteral("0,00"));
    EXPECT_EQ(Em(59, 85, 2), QStringLiteral("7,25"));
    // Seven referenced notes print six.
    EXPECT_EQ(Em(72, 2, 3), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_EQ(Em(78, 2, 3), QStringLiteral("NOTA FISCAL Nro. 20036 EMITIDA EM: 07/02/2026"));
    EXPECT_EQ(Em(79, 2, 3), QString());
    EXPECT_EQ(Em(73, 2, 2), QStringLiteral("NOTA FISCAL Nro. 20021 EMITIDA EM: 02/02/2026"));
    EXPECT_EQ(Em(74, 2, 2), QString());
    ComparaGolden(QStringLiteral("devolucao_nastrel"));
    ASSERT_EQ(enviados.size(), 1u);
    // The three returns go out as one job. Latin-1 maps each byte to one character and back, so
    // the printer's control bytes pass unchanged through the text that SemHora works on.
    ComparaArquivo(QStringLiteral("devolucao_nastrel.escp"), SemHora(QString::fromLatin1(enviados[0])).toLatin1());
}

// Called directly, Zaferu returns false; the true in the company test comes from Nastrel's
// hand-over.
TEST_F(Devolucoes, ZaferuThreeProductsAndADiscountWithItsSummaryAndFiveOfSevenNotes) {
    Devolucao({.id = 1401, .empresa = 4, .itens = 3, .notas = 7, .observacoes = "rpad('Observação do corpo', 300, '.')"});
    Desconto(1401, 14011, "PR", 5, 12.75);
    Seleciona({1401});
    Tela(1401);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel_Zaferu));
    // LinhasEm is given no bounds, so this also shows that column 6 is used nowhere else on the
    // page.
    EXPECT_EQ(LinhasEm(6), (std::vector<int>{22, 23, 24}));
    EXPECT_EQ(Em(25, 16), QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%"));
    EXPECT_EQ(Em(25, 122), QStringLiteral("     12,75"));
    // Blank line 26, the 300-character body remark in pieces of 122 from 27.
    EXPECT_EQ(LinhasEm(16), (std::vector<int>{22, 23, 24, 25, 27, 28, 29}));
    // 300 characters make two full pieces of 122 and a last one of 56.
    EXPECT_EQ(Em(29, 16).size(), 300 - 2 * 122);
    EXPECT_EQ(LinhasEm(9), (std::vector<int>{72, 73, 74}));
    EXPECT_EQ(Em(75, 17), QString());
    EXPECT_EQ(Em(66, 118), QStringLiteral("002201"));
    EXPECT_EQ(Em(55, 5), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    // Heading on 55, then notes 1 to 5 on 56 to 60. The fifth is (700 + 1401) × 10 + 5 = 21015;
    // notes 6 and 7 are dropped.
    EXPECT_EQ(Em(60, 5), QStringLiteral("NOTA FISCAL Nro. 21015 EMITIDA EM: 06/02/2026"));
    EXPECT_EQ(Em(61, 5), QString());
    ComparaGolden(QStringLiteral("devolucao_zaferu"));
}

// Checks the printed page first and then the statements behind it, whose text is compared without
// running them.
TEST_F(Devolucoes, QuelmoTagsEveryStatementPrintsNoSubstitutionAndNineOfTenNotes) {
    Devolucao({.id = 1501, .empresa = 5, .itens = 2, .notas = 10});
    Desconto(1501, 15011, "CO", 2, 10);
    Seleciona({1501});
    Tela(1501);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel_Quelmo));
    EXPECT_EQ(Em(39, 75), QStringLiteral("0,00"));
    EXPECT_EQ(Em(39, 101), QStringLiteral("0,00"));
    EXPECT_EQ(Em(39, 21), QStringLiteral("1.000,00"));
    EXPECT_EQ(Em(21, 118), QStringLiteral("    255,00"));
    EXPECT_EQ(Em(23, 122), QStringLiteral("     10,00"));
    EXPECT_EQ(Em(51, 5), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_EQ(LinhasEm(5).back(), 60);
    EXPECT_EQ(Em(60, 5), QStringLiteral("NOTA FISCAL Nro. 22019 EMITIDA EM: 10/02/2026"));
    const QString prg = QStringLiteral("/*PRG#7920*/");
    // Each statement builder takes the tag as an argument, so one that leaves it out would be
    // noticed only here and not on the page.
    for (const QString& s : {devolucao::SqlCabecalho({prg, true}, false), devolucao::SqlItens({prg, true}),
                             devolucao::SqlNotasReferenciadas({prg, true}), devolucao::SqlPropriedade({prg, true}),
                             devolucao::SqlMarcaImpressa({prg, true})})
        EXPECT_TRUE(s.contains(prg)) << s.toStdString();
    EXPECT_FALSE(devolucao::SqlCabecalho({prg, true}, false).contains(QStringLiteral("SUBSTITUICAO")));
    ComparaGolden(QStringLiteral("devolucao_quelmo"));
}

// Nastrel takes 20 rows and Quelmo 18. On Nastrel a single remark line after 20 products is
// already too much, so remarks count against the same space. A refusal aborts the job at that
// document, but what was printed before it stays sent and marked.
TEST_F(Devolucoes, TheItemLimitStopsTheDocumentUnmarkedAfterTheEarlierOnesWentOut) {
    struct Caso {
        kaldo::test::Procedimento procedimento;
        int empresa, itens;
        const char* observacoes;
        bool recusa;
    } casos[] = {
        {&Impressao_Nota_Devolucao_Nastrel, 1, 20, nullptr, false},
        {&Impressao_Nota_Devolucao_Nastrel, 1, 20, "'Uma linha de corpo.'", true},
        {&Impressao_Nota_Devolucao_Nastrel_Zaferu, 4, 21, nullptr, true},
        {&Impressao_Nota_Devolucao_Nastrel_Quelmo, 5, 18, nullptr, false},
        {&Impressao_Nota_Devolucao_Nastrel_Quelmo, 5, 19, nullptr, true},
    };
    int id = 1600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "company " << c.empresa << ", " << c.itens << " rows");
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        // The sent jobs are counted for each case below, so those of the case before must go.
        enviados.clear();
        // The two declarations are evaluated from left to right, so `longa` has the higher key and
        // prints second. That order is what puts an accepted page in front of the refused one.
        const int anterior = ++id, longa = ++id;
        Devolucao({.id = anterior, .empresa = c.empresa, .itens = 1});
        Devolucao({.id = longa, .empresa = c.empresa, .itens = c.itens, .observacoes = c.observacoes});
        Seleciona({anterior, longa});
        Tela(anterior);
        EsperaSetup();
        if (c.recusa) EsperaLimite();
        EXPECT_EQ(Imprime(c.procedimento), c.recusa);
        EXPECT_EQ(Marca(anterior), QStringLiteral("I %1").arg(800 + anterior));
        // A refused return keeps state G without a number, so it can be printed again later.
        EXPECT_EQ(Marca(longa), c.recusa ? QStringLiteral("G ") : QStringLiteral("I %1").arg(800 + longa));
        // The earlier return's page went out; the refused one's did not.
        ASSERT_EQ(enviados.size(), 1u);
        EXPECT_EQ(Paginas(), c.recusa ? 1 : 2);
        EXPECT_TRUE(ui.Done());
    }
    // 20 rows of Nastrel on lines 33 to 52.
    Run(QStringLiteral("delete from kaldo.clausula_in"));
    // 1602 is the long return of the first case, 20 rows without a remark. Printed alone it stands
    // on page 1, which is the page read below.
    Seleciona({1602});
    Tela(1602);
    EsperaSetup();
    Imprime(&Impressao_Nota_Devolucao_Nastrel);
    const std::vector<int> linhas = LinhasEntre(1, 22, 55);
    // Fatal, because front and back may not be called on an empty list.
    ASSERT_EQ(linhas.size(), 20u);
    EXPECT_EQ(linhas.front(), 33);
    EXPECT_EQ(linhas.back(), 52);
}

// The stored address contains quotes and ||. Pasted into a statement, it would end the literal
// early; the page must show it character for character. The empty `bairro` prints as 0.
TEST_F(Devolucoes, ARuralPropertyOnEveryDocumentBoundAsTextWithNullAsZero) {
    Run(QStringLiteral("insert into kaldo_coop.propriedade_rural (id_propriedade_rural, endereco,"
                       " bairro, cidade, cep, uf, inscricao_produtor) values"
                       " (1701, 'Estrada d''Água Boa'' || ''x', null, 'Nobres', '78460-000', 'MT', 'PR-55')"));
    Devolucao({.id = 1701});
    Devolucao({.id = 1702, .cliente = 1113});
    Seleciona({1701, 1702});
    // The second argument is the rural property chosen on the screen. It belongs to the job and
    // not to one return, so both pages show it, also for the other customer.
    Tela(1701, 1701);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel));
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(Em(19, 1, p), QStringLiteral("Estrada d'Água Boa' || 'x"));
        EXPECT_EQ(Em(19, 83, p), QStringLiteral("0"));
        EXPECT_EQ(Em(19, 112, p), QStringLiteral("78460-000"));
        EXPECT_EQ(Em(21, 1, p), QStringLiteral("Nobres"));
        EXPECT_EQ(Em(21, 89, p), QStringLiteral("MT"));
        EXPECT_EQ(Em(21, 96, p), QStringLiteral("PR-55"));
    }
    // Property 0: the customer's own address.
    Run(QStringLiteral("delete from kaldo.clausula_in"));
    Seleciona({1701});
    // The same return with property 0 now prints the customer's address, so the property was not
    // stored on the return.
    Tela(1701, 0);
    EsperaSetup();
    Imprime(&Impressao_Nota_Devolucao_Nastrel);
    EXPECT_EQ(Em(19, 1), QStringLiteral("Rua das Flores 10"));
    EXPECT_EQ(Em(21, 96), QStringLiteral("13.111.111-1"));
}

// Unlike the Mirastelon form, which marks a printed return again, Nastrel writes only for a return
// that is neither printed nor cancelled.
TEST_F(Devolucoes, PrintedOrCancelledReturnsPrintTheSamePageAndWriteNothing) {
    for (const char* situacao : {"I", "C"}) {
        SCOPED_TRACE(situacao);
        const int id = situacao[0] == 'I' ? 1801 : 1802;
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Devolucao({.id = id, .situacao = situacao});
        Seleciona({id});
        Tela(id);
        EsperaSetup();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel));
        // The page shows 800 + id although neither the mark nor the sequence receives that number.
        EXPECT_EQ(Em(4, 117), QStringLiteral("00%1").arg(800 + id));
        EXPECT_EQ(Marca(id), QString::fromLatin1(situacao) + u' ');
        EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
        EXPECT_TRUE(ui.Done());
    }
}

// The printer dialog appears even when nothing is selected, so the expectation has to be set there
// too; the run then ends without opening the report.
TEST_F(Devolucoes, NoSelectedReturnOrARefusedSetupStillRunsAsTheFormSays) {
    Devolucao({.id = 1901});
    Tela(1901);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel));
    EXPECT_TRUE(enviados.empty());
    EXPECT_FALSE(rd.Aberto());
    EXPECT_TRUE(ui.Done());
    // A refused set-up prints and marks all the same.
    Devolucao({.id = 1902});
    Seleciona({1902});
    // The answer to the dialog does not stop this form, whereas Mirastelon prints nothing after a
    // refusal. The screen still stands on 1901, but the selection decides that 1902 prints and is
    // marked 800 + 1902 = 2702.
    EsperaSetup(false);
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel));
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Marca(1902), QStringLiteral("I 2702"));
}

// Both procedures need the screen to find the current return. Nastrel throws an exception that
// names the missing screen; Continuo shows one warning and returns false. Neither opens the report
// or writes a mark.
TEST_F(Devolucoes, WithoutTheReturnScreenNastrelFailsNamingItAndContinuoWarnsOnce) {
    Devolucao({.id = 2001});
    Seleciona({2001});
    try {
        Imprime(&Impressao_Nota_Devolucao_Nastrel);
        // Reached only when no exception came. It records the failure and lets the test go on to
        // the Continuo part.
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("F_Devolucao_Nota_Saida"))) << e.Message().toStdString();
    }
    ui.ExpectMessageBox(QStringLiteral("Nota Fiscal não encontrada para impressão."), QStringLiteral(".:: Advertência ::."));
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel_Continuo));
    EXPECT_FALSE(rd.Aberto());
    EXPECT_TRUE(rd.Trabalho().Vazio());
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Marca(2001), QStringLiteral("G "));
}

// Rows reach the page only if the note item and the ICMS rule are both found; a missing one drops
// the row without a message. Item keys are id × 100 + n, so 210102 is the second item.
TEST_F(Devolucoes, AnItemWithoutItsNoteItemOrItsIcmsRuleIsLeftOutAndARemarkRowTakesItsLines) {
    Devolucao({.id = 2101, .itens = 3});
    // Item 2 is not on the returned note; item 3's product has no rule for the region.
    Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where id_item_saida_produto = 210102"));
    Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = null where sequencial_produto = 11103"));
    // A remark row: a product without code under the remark's rule.
    Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, sequencial_grupo_icms) values (11199, 1112)"));
    // The note key is id × 10 + 1, here 21011. The return item below uses the same key 210199 as
    // this note item, just as the fixture's own rows pair up.
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                       " sequencial_produto) values (210199, 21011, 11199)"));
    Run(QStringLiteral("insert into kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,"
                       " sequencial_produto, quantidade, peso, valor_unitario) values (210199, 21011, 11199, 1, 1, 1)"));
    Seleciona({2101});
    Tela(2101);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel));
    // Column 1 holds the product code, so the remark row does not show there. Its two text lines
    // follow directly on 34 and 35, with no gap for the dropped items.
    EXPECT_EQ(LinhasEntre(1, 22, 55), (std::vector<int>{33}));
    EXPECT_EQ(Em(33, 1), QStringLiteral("  11101"));
    EXPECT_EQ(Em(34, 8), QStringLiteral("Remessa A"));
    EXPECT_EQ(Em(35, 8), QStringLiteral("Remessa B"));
}

// Padding fills up to the width but does not cut: 11 characters at width 10 stay whole.
// ImprimeLinhasTexto moves the line on by one for each line break, so `linha` ends on the last
// line and not after it.
TEST(DevolucaoAjudas, PreencheEsquerdaAndImprimeLinhasTexto) {
    EXPECT_EQ(devolucao::PreencheEsquerda(QStringLiteral("abcde"), 10), QStringLiteral("     abcde"));
    EXPECT_EQ(devolucao::PreencheEsquerda(QStringLiteral("abcdefghijk"), 10), QStringLiteral("abcdefghijk"));
    struct Caso {
        QString texto;
        // A text that ends in a break still moves to 41 but prints nothing there, so a caller that
        // goes on from `linha` sees one more line used. Accents are removed on the way to the
        // page.
        int fim;
        std::vector<std::pair<int, QString>> linhas;
    } casos[] = {
        {QStringLiteral("A\r\nB"), 41, {{40, "A"}, {41, "B"}}},
        {QStringLiteral("A"), 40, {{40, "A"}}},
        {QStringLiteral("A\r\n"), 41, {{40, "A"}}},
        {QStringLiteral("Ação\r\nC"), 41, {{40, "Acao"}, {41, "C"}}},
    };
    for (const Caso& c : casos) {
        TRDprint rd;
        rd.SetTamanhoQteLinhas(86);
        rd.SetTamanhoQteColunas(160);
        rd.Abrir();
        // Passed by reference: it gives the first line and receives the last one.
        int linha = 40;
        devolucao::ImprimeLinhasTexto(rd, 8, c.texto, linha);
        EXPECT_EQ(linha, c.fim) << c.texto.toStdString();
        std::vector<std::pair<int, QString>> obtido;
        for (const TRDItem& i : rd.Trabalho().Paginas.front().Itens) {
            EXPECT_EQ(i.Coluna, 8);
            obtido.emplace_back(i.Linha, i.Texto);
        }
        EXPECT_EQ(obtido, c.linhas) << c.texto.toStdString();
        // Each case opens its own report and discards it after reading the items, so nothing is
        // sent to a printer.
        rd.Descarta();
    }
}

TEST(DevolucaoExportacoes, TheFourExportsAreLiveReturnExportsTakingOwnerAndPrinter) {
    for (const char* nome : {"ex_impressao_nota_devolucao_nastrel", "ex_impressao_nota_devolucao_nastrel_zaferu",
                             "ex_impressao_nota_devolucao_nastrel_qeulmo", "ex_impressao_nota_devolucao_nastrel_continuo"}) {
        // Resolve gets the argument kind as well as the name, so the check covers the signature
        // that the dispatch test below depends on.
        const TExportacao& e = TabelaExportacoes().Resolve(QString::fromLatin1(nome), TArgumentosExportacao::DonoEImpressora);
        EXPECT_EQ(e.Familia, TFamiliaExportacao::NotaDevolucao) << nome;
    }
}

TEST_F(Devolucoes, TheDispatchByConfiguredNameReachesEachFormWithOwnerAndPrinter) {
    struct Caso {
        const char* exportacao;
        const char* forma;
    } casos[] = {
        {"ex_impressao_nota_devolucao_nastrel", "Nastrel"},
        {"ex_impressao_nota_devolucao_nastrel_zaferu", "Zaferu"},
        {"ex_impressao_nota_devolucao_nastrel_qeulmo", "Quelmo"},
        {"ex_impressao_nota_devolucao_nastrel_continuo", "Quelmo"},
    };
    Devolucao({.id = 2201, .situacao = "I"});
    Seleciona({2201});
    Tela(2201);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exportacao);
        EsperaSetup();
        // Zaferu and Quelmo print here for a company that Nastrel would not hand over, so a
        // configured name reaches its form directly. The screen is passed as owner and `rd` as the
        // printer.
        ExecutaImpressaoConfigurada(QString::fromLatin1(c.exportacao), tela.get(), &rd);
        EXPECT_EQ(Forma(), QString::fromLatin1(c.forma));
        EXPECT_TRUE(ui.Done());
    }
}
