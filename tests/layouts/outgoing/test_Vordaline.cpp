// The Vordaline layouts: the screen's comma list checked and bound as one
// array, all notes in one job of RDprint1, new notes numbered and written back
// before they are composed, 20 body units a page with the carried total, the
// foot in asterisks, and the VordalineNovo differences.
#include "layouts/outgoing/U_Vordaline.h"
#include "layouts/outgoing/U_VordalineNovo.h"
#include "platform/print/RDprint.h"
#include "platform/ui/DBGrids.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"


using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Fixture of both Vordaline forms. A test changes the rows of the seeded notes, Imprime opens the
// screen and runs one of the forms over a list of note keys, and Job gives the resulting page
// model. Corpo rebuilds the body of note 32016 to an exact number of rows, which the page-break
// tests rely on.
class Vordaline : public LeiauteNota {
protected:
    // Goes through the global screen pointer on each call, so it reads the job of whatever screen
    // the latest Imprime opened.
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint1->Trabalho(); }
    // The list goes in exactly as given, because some tests pass empty or malformed ones. Form
    // control is not set here, so a test that needs it opens the screen itself.
    void Imprime(const QString& lista, bool novo = false) {
        TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
        n->clausula_in = lista;
        if (novo) ImpressaoNotaSaidaVordalineNovo(&F_Nota_Faturada);
        else Impressao_Nota_Saida_Vordaline(&F_Nota_Faturada);
    }
    // Note 32016 with `produtos` product rows and `descontos` discount rows, no group remark.
    void Corpo(int produtos, int descontos) {
        // A group remark would add a row of two units and upset the count, so a test that wants
        // one must set it after calling Corpo.
        Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = null where sequencial_item_grupo_icms = 32001"));
        // The lots point to the items, so they are deleted first.
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto_lote between 32500 and 32599"));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = 32016"));
        // Each row is one unit at 10,00, which makes carried totals easy to check: 20 rows give
        // 200,00. Keys run from 32501, so a test can address a row by its position.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                           " sequencial_produto, quantidade, valor_unitario, peso) select 32500 + g, 32016, 32001, 1, 10, 1"
                           " from generate_series(1, %1) g").arg(produtos));
        // One lot for each product, with the same key as its item.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote,"
                           " id_item_saida_produto, peso, lote) select 32500 + g, 32500 + g, 1, 'L'"
                           " from generate_series(1, %1) g").arg(produtos));
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida = 32016"));
        // Row g takes g percent and the value -g. With zero discounts generate_series(1, 0) yields
        // no rows and nothing is inserted.
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto,"
                           " sequencial_nota_saida, tipo, percentual, valor) select 32600 + g, 32016, 'DC', g, -g"
                           " from generate_series(1, %1) g").arg(descontos));
        // Makes the note new again, so a test can call Corpo and Imprime repeatedly; each such
        // print then takes another number.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', nota_saida = 905 where sequencial_nota_saida = 32016"));
    }
};

} // namespace

// Covers the whole effect of printing one new note: its status and number, the company's sequence,
// the keys of its titles, the closed transaction and the page itself.
TEST_F(Vordaline, TheNoteIsNumberedAndWrittenBackThenPrintsItsMap) {
    // Fills the order reference and the order's remark, so that the golden rendering contains
    // these optional texts too.
    Run(QStringLiteral("update kaldo_ven.pedido set pedido_cliente = 'PC-77', observacao_nota = 'Entregar na doca 3'"
                       " where sequencial_pedido = 32011"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_transportadora = 32001, valor_icms_frete = 12.5"
                       " where sequencial_nota_saida = 32011"));
    Imprime(QStringLiteral("32011"));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2"}));
    EXPECT_FALSE(db->InTransaction());
    ASSERT_EQ(enviados.size(), 1u);
    ComparaGolden(QStringLiteral("vordaline.txt"), Job().Renderizacao());
    const TRDPagina& p = Job().Paginas.at(0);
    EXPECT_EQ(p.Linhas, 68);
    EXPECT_EQ(p.Colunas, 80);
    EXPECT_EQ(p.LPP, Oito);
    EXPECT_EQ(p.Padrao, S17cpp);
    Fotografa(*F_Nota_Faturada->RDprint1, QStringLiteral("vordaline"));
}

TEST_F(Vordaline, TwentyUnitsFillAPageTheTwentyFirstRowCarriesToTheNext) {
    Corpo(20, 0);
    Imprime(QStringLiteral("32016"));
    ASSERT_EQ(Job().Paginas.size(), 1u);
    EXPECT_TRUE(Comeca(Job(), 1, QStringLiteral("A TRANSPORTAR")).isEmpty());
    EXPECT_NE(Em(Job(), 1, 38, 33), QStringLiteral("<nada>"));

    // The 21st row opens a second page. Page 1 carries 20 × 10,00 = 200,00 and has its foot in
    // asterisks.
    Corpo(21, 0);
    Imprime(QStringLiteral("32016"));
    ASSERT_EQ(Job().Paginas.size(), 2u);
    EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("A TRANSPORTAR")), QStringList{"39:A TRANSPORTAR....    200,00"});
    EXPECT_EQ(Em(Job(), 1, 41, 24), QStringLiteral("******"));
    EXPECT_EQ(Em(Job(), 1, 50, 64), QStringLiteral("DIVERSAS"));
    EXPECT_EQ(Em(Job(), 2, 19, 32), QStringLiteral("DE TRANSPORTE .....  200,00"));
    EXPECT_NE(Em(Job(), 2, 20, 33), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 2, 21, 33), QStringLiteral("<nada>"));
    // This is the test's second print: the first took 906 and Corpo made the note new again. The
    // number is repeated on the continuation page.
    EXPECT_EQ(Em(Job(), 2, 3, 130), QStringLiteral("907"));
    // Right-aligned to 21 from column 105, placed without its padding.
    EXPECT_EQ(Em(Job(), 2, 41, 121), QStringLiteral("40,00"));
    // The ESC/P bytes of the two pages, items to column 138 at 17 cpi.
    ASSERT_EQ(enviados.size(), 2u);
    // Index 1 is the two-page job; index 0 holds the bytes of the single page printed first.
    ComparaGoldenBytes(QStringLiteral("vordaline_duas_paginas.escp"), enviados[1]);
}

TEST_F(Vordaline, ACarriedTotalOfZeroWaitsForTheRowAfterTheFirstWithAValue) {
    // 42 rows spread as 20, 19 and 3: the full first page, a second page that gives one unit to
    // the carried total, and the rest.
    Corpo(42, 0);
    // These keys are the first 20 rows, so page 1 adds up to zero while the rows from 21 on keep
    // 10,00 each.
    Run(QStringLiteral("update kaldo_ven.item_saida_produto set valor_unitario = 0"
                       " where id_item_saida_produto between 32501 and 32520"));
    Imprime(QStringLiteral("32016"));
    ASSERT_EQ(Job().Paginas.size(), 3u);
    EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("A TRANSPORTAR")), QStringList{"39:A TRANSPORTAR....    0,00"});
    // Row 21 opens page 2 without it; the line comes before row 22, and from
    // then on a page holds 19 units: rows 21 to 39.
    EXPECT_NE(Em(Job(), 2, 19, 33), QStringLiteral("<nada>"));
    // The 10,00 is row 21 itself, already added when the line is finally printed between rows 21
    // and 22.
    EXPECT_EQ(Comeca(Job(), 2, QStringLiteral("DE TRANSPORTE")), QStringList{"20:DE TRANSPORTE .....  10,00"});
    EXPECT_NE(Em(Job(), 2, 38, 33), QStringLiteral("<nada>"));
    // Rows 21 to 39 are 19 × 10,00 = 190,00.
    EXPECT_EQ(Comeca(Job(), 2, QStringLiteral("A TRANSPORTAR")), QStringList{"39:A TRANSPORTAR....    190,00"});
    EXPECT_EQ(Comeca(Job(), 3, QStringLiteral("DE TRANSPORTE")), QStringList{"19:DE TRANSPORTE .....  190,00"});
    EXPECT_NE(Em(Job(), 3, 22, 33), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 3, 23, 33), QStringLiteral("<nada>"));
}

// The page breaks when 20 units are already used before a row, not when the row would pass 20. 19
// products and a discount reach 21 units on one page, while after 18 products and a discount the
// next row finds 20 used and moves on.
TEST_F(Vordaline, DiscountAndRemarkRowsCountTwoUnits) {
    struct Caso {
        const char* nome;
        int produtos, descontos;
        bool observacao;
        size_t paginas;
    };
    const Caso casos[] = {
        {"18 products and a discount: 20 units, nothing after", 18, 1, false, 1},
        {"19 products and a discount: the last row may pass 20", 19, 1, false, 1},
        {"18 products and two discounts: 20 rows on two pages", 18, 2, false, 2},
        {"18 products and the group remark", 18, 0, true, 1},
        {"18 products, a discount and the group remark", 18, 1, true, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Corpo clears the group remark, so it must run before the update that sets it.
        Corpo(c.produtos, c.descontos);
        if (c.observacao)
            Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = 'Base reduzida' where sequencial_item_grupo_icms = 32001"));
        Imprime(QStringLiteral("32016"));
        EXPECT_EQ(Job().Paginas.size(), c.paginas);
        // The carry line appears on page 1 exactly when a second page follows.
        EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("A TRANSPORTAR")).size(), c.paginas == 2 ? 1 : 0);
    }
    // A group remark takes two lines: the order's remark below the body comes two lines after it.
    Corpo(2, 0);
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = 'Base reduzida' where sequencial_item_grupo_icms = 32001"));
    Run(QStringLiteral("update kaldo_ven.pedido set observacao_nota = 'Doca 3' where sequencial_pedido = 32016"));
    Imprime(QStringLiteral("32016"));
    EXPECT_EQ(Em(Job(), 1, 21, 24), QStringLiteral("() Base reduzida"));
    EXPECT_EQ(Em(Job(), 1, 22, 24), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 1, 23, 24), QStringLiteral("Doca 3"));
}

// Placeholder references such as S/N or a dash print nothing; a real one gets its prefix. The note
// used here is already printed, so running it three times takes no new number.
TEST_F(Vordaline, TheOrderReferenceAndTheList) {
    struct Caso {
        const char* pedido;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"S/N", "<nada>"}, Caso{"-", "<nada>"}, Caso{"PC-77", "Ref. Pedido Nº PC-77"}}) {
        SCOPED_TRACE(c.pedido);
        Run(QStringLiteral("update kaldo_ven.pedido set pedido_cliente = '%1' where sequencial_pedido = 32012")
                .arg(QString::fromUtf8(c.pedido)));
        Imprime(QStringLiteral("32012"));
        EXPECT_EQ(Em(Job(), 1, 51, 55), QString::fromUtf8(c.esperado));
    }
    // An empty list ends in an error before the job opens; a list that is no list of keys is refused.
    enviados.clear();
    // A null string and one of blanks both count as empty.
    EXPECT_THROW(Imprime(QString()), Exception);
    EXPECT_THROW(Imprime(QStringLiteral("  ")), Exception);
    EXPECT_TRUE(enviados.empty());
    EXPECT_FALSE(F_Nota_Faturada->RDprint1->Aberto());
    // A closing bracket with more SQL after it is no list of keys, nor is a list with nothing
    // between two commas. Both throw before the numbering, so note 32011 keeps G 900 although it
    // leads each list.
    EXPECT_THROW(Imprime(QStringLiteral("32011) OR (1 = 1")), Exception);
    EXPECT_THROW(Imprime(QStringLiteral("32011,,32016")), Exception);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    // Blanks around the list and around each key are dropped.
    EXPECT_EQ(leiaute::NotasDaLista(QStringLiteral(" 32011, 32016 ")), (QStringList{"32011", "32016"}));
}

TEST_F(Vordaline, ARunOfNewAndPrintedNotesNumbersOnlyTheNewOnes) {
    // The keys are given in reverse on purpose: pages and new numbers follow the stored numbers,
    // not the list. So 32011 (900) gets 906 and 32016 (905) gets 907.
    Imprime(QStringLiteral("32016,32012,32011"));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 901"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 907"));
    // The sequence moves by two for three notes, because the printed one keeps 901.
    EXPECT_EQ(Sequencia(), QStringLiteral("907"));
    ASSERT_EQ(enviados.size(), 1u);
    // By the stored number: 900, 901, 905.
    EXPECT_EQ(Em(Job(), 1, 3, 130), QStringLiteral("906"));
    EXPECT_EQ(Comeca(Job(), 1, QStringLiteral("Titulo : ")), QStringList{"16:Titulo : 906-1  VENC : 02/04/2026 Valor : 500,25"});
    EXPECT_EQ(Em(Job(), 2, 3, 130), QStringLiteral("901"));
    EXPECT_EQ(Em(Job(), 3, 64, 124), QStringLiteral("907"));
}

TEST_F(Vordaline, SixZeroNumbersAreSkippedAndTypedNumbersCountOn) {
    // The next number would be 1000000, whose last six digits are all zero. It is skipped, and
    // 1000001 prints as 000001.
    Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 32001"));
    Imprime(QStringLiteral("32011"));
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 1000001"));
    EXPECT_EQ(Em(Job(), 1, 3, 130), QStringLiteral("000001"));
    // The title line has the number whole.
    const QStringList titulo = Comeca(Job(), 1, QStringLiteral("Titulo : "));
    // Must stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(titulo.size(), 1);
    EXPECT_TRUE(titulo[0].startsWith(QStringLiteral("16:Titulo : 1000001-1  VENC : "))) << titulo[0].toStdString();
    // The second half numbers from the form, starting at 930. Of the two notes only 32016 is new,
    // so it takes 930 and the screen is left at 931.
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    n->controla_formulario = 1;
    n->numero_nota_inicial = 930;
    n->clausula_in = QStringLiteral("32012,32016");
    Impressao_Nota_Saida_Vordaline(&F_Nota_Faturada);
    // Under form control too, a printed note keeps its stored number and
    // takes none of the form's.
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 901"));
    EXPECT_EQ(Em(Job(), 1, 3, 130), QStringLiteral("901"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 930"));
    EXPECT_EQ(n->numero_nota_inicial, 931);
}

// In the new form the address comes from the property whenever there is one, but the document only
// when the property has a CNPJ. Otherwise the customer's own number is printed.
TEST_F(Vordaline, TheNewFormsDocumentFollowsThePropertyAndItsIpiColumns) {
    Run(QStringLiteral("delete from kaldo_coop.propriedade_rural where id_propriedade_rural between 32000 and 32999"));
    Run(QStringLiteral("insert into kaldo_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cidade, cnpj, uf)"
                       " values (32001, 'Fazenda Boa Vista', 'Zona rural', 'Sorriso', '39001001000190', 'MT'),"
                       " (32002, 'Sitio Sem CNPJ', 'Zona rural', 'Sinop', null, 'MT')"));
    // Makes the customer an individual with 11 digits, so a document taken from the customer is
    // told apart from the property's 14 digits by its grouping.
    Run(QStringLiteral("update kaldo_fin.cliente set tipo_pessoa = 'F', cgc = '39012345678' where codigo_cliente = 32001"));
    struct Caso {
        const char* nome;
        const char* propriedade;
        const char* documento;
        const char* endereco;
    };
    const Caso casos[] = {
        {"property with a CNPJ", "32001", "39.001.001/0001-90", "Fazenda Boa Vista"},
        {"property without a CNPJ", "32002", "390.123.456-78", "Sitio Sem CNPJ"},
        {"no property", "null", "390.123.456-78", "Rua das Carnes 32"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The property goes into the SQL without quotes, so the text null in the last case becomes
        // a real NULL. Setting G makes the note new for each case.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', id_propriedade_rural = %1"
                           " where sequencial_nota_saida = 32011").arg(QString::fromUtf8(c.propriedade)));
        Imprime(QStringLiteral("32011"), true);
        EXPECT_EQ(Em(Job(), 1, 11, 101), QString::fromUtf8(c.documento));
        EXPECT_EQ(Em(Job(), 1, 13, 24), QString::fromUtf8(c.endereco));
        // Compares addresses, which works because c is a reference into casos; only the first case
        // is photographed.
        if (&c == &casos[0]) Fotografa(*F_Nota_Faturada->RDprint1, QStringLiteral("vordaline_novo"));
    }
    // The plain form groups the same document by the customer's kind alone.
    Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', id_propriedade_rural = 32001 where sequencial_nota_saida = 32011"));
    Imprime(QStringLiteral("32011"));
    // The property's 39001001000190 is grouped as an individual's number because the customer is
    // one: the first 11 digits give 390.010.010-00 and the last three are left out.
    EXPECT_EQ(Em(Job(), 1, 11, 101), QStringLiteral("390.010.010-00"));
    // An item without IPI: "0%" and a zero amount.
    Imprime(QStringLiteral("32011"), true);
    // Right-aligned to 3 from 127 and to 9 from 129, placed without their padding.
    EXPECT_EQ(Em(Job(), 1, 19, 128), QStringLiteral("0%"));
    // The field covers columns 129 to 137, so the four characters of 0,00 begin at 134.
    EXPECT_EQ(Em(Job(), 1, 19, 134), QStringLiteral("0,00"));
    EXPECT_TRUE(F_Nota_Faturada->RDprint1->UsaGerenciadorImpr());
}

// Runs the real path: the configuration names the procedure, and the screen's print button finds
// and calls it.
TEST_F(Vordaline, TheScreensPrintReachesBothThroughTheirNames) {
    struct Caso {
        const char* nome;
        const char* numero;
    };
    for (const Caso& c : {Caso{"ex_impressao_nota_saida_vordaline", "702"}, Caso{"ex_ImpressaoNotaSaidaVordalineNovo", "703"}}) {
        SCOPED_TRACE(c.nome);
        Config(QStringLiteral("imprime_nota_saida"), QStringLiteral("'%1'").arg(QString::fromLatin1(c.nome)));
        // The first case leaves the note printed. Made new again, it takes the next number, hence
        // 702 and then 703.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 32021"));
        TF_Nota_Faturada* n = Abre(kRomaneioOutr, kOutr);
        n->Exportacoes = nullptr;
        VaiPara(kNotaOutr1, true);
        enviados.clear();
        ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
        // No test code sets the list here; the screen fills it with the current note.
        EXPECT_EQ(n->clausula_in, QStringLiteral("32021"));
        ASSERT_EQ(enviados.size(), 1u);
        EXPECT_EQ(Um(QStringLiteral("select concat(situacao, ' ', nota_saida) from kaldo_mat.nota_saida"
                                    " where sequencial_nota_saida = 32021")),
                  QStringLiteral("I %1").arg(QString::fromLatin1(c.numero)));
    }
}
