// The Mirastelon return form: 17 rows a form, the forms counted in two
// passes, the foot line on every form, the "KG" description, the return's
// own remarks and the carrier's document by its entity kind.
#include "layouts/returns/U_Impressao_Nota_Devolucao_Mirastelon.h"
#include "tests/layouts/returns/DevolucaoFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

// Adds to the shared return fixture what the Mirastelon form needs: more products, a carrier whose
// entity kind can be switched, and one call that selects and prints. The tests follow one order:
// store a return with Devolucao, adjust its rows by SQL, print, then read cells by line, column
// and page with Em.
class DevolucoesMirastelon : public kaldo::test::DevolucaoTest {
protected:
    // The base rows go in first, since the delete works on one of them. Without entity 1114 the
    // fixture's carrier starts with no entity kind until Transportadora gives it one. Item n of a
    // return uses product 11100 + n, so the series 31 to 40 adds 11131 to 11140 and the 35-row
    // cases find a product for each row.
    void InsertRows() override {
        DevolucaoTest::InsertRows();
        Run(QStringLiteral("delete from kaldo_ven.entidade where id_entidade = 1114"));
        // Products beyond the fixture's 30, for returns of 34 rows.
        Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
                           " codigo_unidade_medida, classificacao_fiscal, sequencial_grupo_icms)"
                           " select 11100 + g, (11100 + g)::text, 'Fraldinha bovina ' || g, 'KG', '02013000', 1111"
                           " from generate_series(31, 40) g"));
    }
    // The fixture's carrier as an entity of `tipo` with the document `cgc`.
    void Transportadora(const char* tipo, const char* cgc) {
        // Deleting first lets a test call this repeatedly without a duplicate key. With a null
        // `tipo` nothing is inserted again, so the carrier ends up pointing at an entity that does
        // not exist.
        Run(QStringLiteral("delete from kaldo_ven.entidade where id_entidade = 1114"));
        if (tipo)
            Run(QStringLiteral("insert into kaldo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade)"
                               " values (1114, 1114, 'Transportes Rápido', '%1')").arg(QString::fromLatin1(tipo)));
        // The document sits on the carrier row and the kind on the entity, so both have to be
        // written to get one formatted result. Both texts are placed inside SQL quotes as they
        // are, so they must not contain a quote.
        Run(QStringLiteral("update kaldo_ven.transportadora set cgc = '%1', id_entidade = 1114"
                           " where sequencial_transportadora = 1111").arg(QString::fromLatin1(cgc)));
    }
    // Prints the selected returns behind the accepted dialog.
    void Imprime(std::initializer_list<int> ids) {
        Seleciona(ids);
        ui.ExpectPrinterSetup(true);
        // The name hides the base method of the same name, hence the qualified call. False means
        // that the form ran to its end without aborting.
        EXPECT_FALSE(DevolucaoTest::Imprime(&Impressao_Nota_Devolucao_Mirastelon));
        EXPECT_TRUE(ui.Done());
    }
    static std::vector<int> Mais(int primeira, std::vector<int> resto) {
        resto.insert(resto.begin(), primeira);
        return resto;
    }
    // Both ends are included, so Faixa(19, 35) has 17 lines.
    static std::vector<int> Faixa(int de, int ate) {
        std::vector<int> v;
        for (int l = de; l <= ate; ++l) v.push_back(l);
        return v;
    }
};

} // namespace

// Item n weighs 10 × n at 25,50, so it is worth 255 × n. Rows 1 to 17 sum to 153 × 255 = 39.015,00
// and rows 1 to 33 to 561 × 255 = 143.055,00. The carried total takes one line of the next form,
// which leaves 16 of its 17 rows for products. That is why 34 rows need a third form, though 34 /
// 17 is 2.
TEST_F(DevolucoesMirastelon, RowsContinueOverFormsCountedAsPrintedWithTheFootLineOnEach) {
    struct Forma {
        std::vector<int> linhas;         // product rows at column 2
        const char* deTransporte;        // line `linhaTransporte`, column 10
        const char* aTransportar;        // line 36, column 28
        const char* folha;               // line 59, column 2
        int linhaTransporte = 19;
    };
    struct Caso {
        int itens;
        std::vector<Forma> formas;
        int zeros = 0;                   // the first rows at a value of 0
    } casos[] = {
        {17, {{Faixa(19, 35), "", "", ""}}},
        {18,
         {{Faixa(19, 35), "", "A TRANSPORTAR....    39.015,00", "Folha 01 / 02 - Continua..."},
          {{20}, "DE TRANSPORTE .....  39.015,00", "", "Folha 02 / 02"}}},
        // 17, 16 and 1: three forms, marked as three.
        {34,
         {{Faixa(19, 35), "", "A TRANSPORTAR....    39.015,00", "Folha 01 / 03 - Continua..."},
          {Faixa(20, 35), "DE TRANSPORTE .....  39.015,00", "A TRANSPORTAR....    143.055,00", "Folha 02 / 03 - Continua..."},
          {{20}, "DE TRANSPORTE .....  143.055,00", "", "Folha 03 / 03"}}},
        // A carried total of 0 is not brought in: the next form holds 17 rows.
        {35,
         {{Faixa(19, 35), "", "A TRANSPORTAR....    0,00", "Folha 01 / 03 - Continua..."},
          {Faixa(19, 35), "", "A TRANSPORTAR....    0,00", "Folha 02 / 03 - Continua..."},
          {{19}, "", "", "Folha 03 / 03"}},
         35},
        // It waits for the row after the first with a value; from then on a form holds 16 rows.
        {35,
         {{Faixa(19, 35), "", "A TRANSPORTAR....    0,00", "Folha 01 / 03 - Continua..."},
          {Mais(19, Faixa(21, 35)), "DE TRANSPORTE .....  4.590,00", "A TRANSPORTAR....    104.040,00",
           "Folha 02 / 03 - Continua...", 20},
          {{20, 21}, "DE TRANSPORTE .....  104.040,00", "", "Folha 03 / 03"}},
         17},
    };
    int id = 2300;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.itens << " rows");
        // Drops the selection of the case before, so that its return is not printed again with
        // this one.
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Devolucao({.id = ++id, .itens = c.itens});
        // Item keys are id × 100 + n with n from 1, so the range up to id × 100 + zeros covers
        // exactly the first `zeros` rows.
        if (c.zeros > 0)
            Run(QStringLiteral("update kaldo_ven.devolucao_cliente_item set valor_unitario = 0"
                               " where id_devolucao_cliente_item between %1 and %2").arg(id * 100).arg(id * 100 + c.zeros));
        Imprime({id});
        const int formas = static_cast<int>(c.formas.size());
        // Fatal on purpose: the loop below reads a page for each expected form.
        ASSERT_EQ(Paginas(), formas);
        EXPECT_EQ(LinhasDaPagina(), 66);
        const QString numero = QStringLiteral("00%1").arg(800 + id);
        for (int p = 1; p <= formas; ++p) {
            SCOPED_TRACE(testing::Message() << "form " << p);
            const Forma& f = c.formas[static_cast<size_t>(p - 1)];
            const bool ultima = p == formas;
            EXPECT_EQ(LinhasEntre(2, 17, 37, p), f.linhas);
            EXPECT_EQ(Em(f.linhaTransporte, 10, p), QString::fromLatin1(f.deTransporte));
            EXPECT_EQ(Em(36, 28, p), QString::fromLatin1(f.aTransportar));
            EXPECT_EQ(Em(59, 2, p), QString::fromLatin1(f.folha));
            // The header on every form, the emission date moved on later ones.
            EXPECT_EQ(Em(3, 119, p), QStringLiteral("XX"));
            EXPECT_EQ(Em(3, 144, p), numero);
            EXPECT_EQ(Em(11, 1, p), QStringLiteral("1111 - Açougue Boi Bravo"));
            EXPECT_EQ(Em(11, p == 1 ? 146 : 148, p), QStringLiteral("05/03/2026"));
            EXPECT_EQ(Em(13, 146, p), QStringLiteral("06/03/2026"));
            // The foot line on every form.
            EXPECT_EQ(Em(63, 40, p), QStringLiteral("Cliente: 1111 - Açougue Boi Bravo"));
            EXPECT_EQ(Em(63, 105, p), QStringLiteral("Valor Total: 1.385,06"));
            EXPECT_EQ(Em(63, 144, p), numero);
            // Asterisks on a form that continues, the closing blocks on the last.
            EXPECT_EQ(Em(39, 12, p), ultima ? QString() : QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
            EXPECT_EQ(Em(42, 138, p), ultima ? QStringLiteral("1.234,56") : QStringLiteral("******"));
            EXPECT_EQ(Em(44, 12, p), ultima ? QStringLiteral("150,50") : QStringLiteral("******"));
            // The carrier's name starts in column 1 and the asterisks in column 2, so both cells
            // are checked to show that one replaces the other.
            EXPECT_EQ(Em(47, 1, p), ultima ? QStringLiteral("Transportes Rápido") : QString());
            EXPECT_EQ(Em(47, 2, p), ultima ? QString() : QStringLiteral("****************"));
            EXPECT_EQ(Em(51, 142, p), ultima ? QStringLiteral("1500,00") : QStringLiteral("*******"));
            EXPECT_EQ(Em(54, 23, p), ultima ? QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:") : QString());
        }
        EXPECT_EQ(Marca(id), QStringLiteral("I %1").arg(800 + id));
    }
}

// Four rows cover both units with and without a count. A "KG" row is valued by weight, 10 × 25,50
// = 255,00, and a row by the unit by its count, 2 × 25,50 = 51,00. Item n has count n and weight
// 10 × n unless an update below changes it.
TEST_F(DevolucoesMirastelon, RowKindsTheReturnsOwnRemarksAndFourOfFiveNotes) {
    Devolucao({.id = 2401, .itens = 4, .notas = 5});
    // Product 2 is sold by the unit, product 3 too with nothing returned by count.
    Run(QStringLiteral("update kaldo_ven.produto set codigo_unidade_medida = 'UN' where sequencial_produto in (11102, 11103)"));
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente_item set quantidade = 0 where id_devolucao_cliente_item = 240103"));
    // The same count of 0 on a "KG" row behaves differently from row 3: it prints as "000" after
    // the description, and the weight still stands.
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente_item set quantidade = 0 where id_devolucao_cliente_item = 240104"));
    Desconto(2401, 24011, "PR", 5, 12.75);
    Desconto(2401, 24012, "CO", 1.5, 0);
    const QString dez = QStringLiteral("ABCDEFGHIJ");
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = repeat('ABCDEFGHIJ', 50)"
                       " where id_devolucao_cliente = 2401"));
    Run(QStringLiteral("update kaldo_mat.nota_entrada set observacoes = 'Da nota de entrada' where sequencial_nota_entrada = 2401"));
    Imprime({2401});
    ASSERT_EQ(Paginas(), 1);
    struct Linha {
        int linha, coluna;
        QString texto;
    } esperadas[] = {
        // "KG": the quantity after the description, the weight twice.
        {19, 2, QStringLiteral("  11101")},
        {19, 14, QStringLiteral("Picanha bovina resfriada 1 - 001")},
        {19, 55, QStringLiteral("      10,000")},
        {19, 77, QStringLiteral("000")},
        {19, 85, QStringLiteral("KG")},
        {19, 91, QStringLiteral("      10,000")},
        {19, 94, QString()},
        {19, 106, QStringLiteral("     25,50")},
        {19, 126, QStringLiteral("    255,00")},
        {19, 140, QStringLiteral("12,0")},
        // By the unit: the description alone, the quantity at 94.
        {20, 14, QStringLiteral("Picanha bovina resfriada 2")},
        {20, 55, QStringLiteral("      20,000")},
        {20, 91, QString()},
        {20, 94, QStringLiteral("    002")},
        {20, 126, QStringLiteral("     51,00")},
        // Quantity 0: none printed.
        {21, 94, QString()},
        {21, 126, QStringLiteral("      0,00")},
        // "KG" with quantity 0.
        {22, 14, QStringLiteral("Picanha bovina resfriada 4 - 000")},
        {22, 91, QStringLiteral("      40,000")},
        // Discount lines after the products; a value of 0 leaves the amount out.
        {23, 14, QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%")},
        {23, 126, QStringLiteral("     12,75")},
        {24, 14, QStringLiteral("DESCONTO CONCEDIDO.......:  1.50%")},
        {24, 126, QString()},
        {25, 14, QString()},
        // The return's own remarks: 152 × 3 of 500, the rest left out.
        {37, 1, dez.repeated(15) + QStringLiteral("AB")},
        {38, 1, QStringLiteral("CDEFGHIJ") + dez.repeated(14) + QStringLiteral("ABCD")},
        {39, 1, QStringLiteral("EFGHIJ") + dez.repeated(14) + QStringLiteral("ABCDEF")},
        {40, 1, QString()},
        {54, 23, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:")},
        {55, 23, QStringLiteral("NOTA FISCAL Nro. 31011 EMITIDA EM: 02/02/2026")},
        {58, 23, QStringLiteral("NOTA FISCAL Nro. 31014 EMITIDA EM: 05/02/2026")},
        {59, 23, QString()},
        {59, 2, QString()},
        {51, 5, QStringLiteral("3")},
        {51, 20, QStringLiteral("CAIXAS")},
        {51, 116, QStringLiteral("1510,50")},
        {47, 94, QStringLiteral("2")},
        {47, 102, QStringLiteral("ABC1D23")},
    };
    for (const Linha& l : esperadas) EXPECT_EQ(Em(l.linha, l.coluna), l.texto) << l.linha << "/" << l.coluna;
}

// Kind "J" gives the CNPJ mask and kind "F" the CPF mask. Without a kind even 14 digits print as
// stored, so the mask is chosen by the entity and not by the length.
TEST_F(DevolucoesMirastelon, TheCarriersDocumentFollowsItsEntityKind) {
    struct Caso {
        const char* tipo;                // null: the carrier has no entity row
        const char* cgc;
        const char* impresso;
    } casos[] = {
        {"J", "11100000000199", "11.100.000/0001-99"},
        {"F", "12345678909", "123.456.789-09"},
        {"J", ".", "."},
        // No digit to format: as stored, where the formatting would fail mid-job.
        {"J", "ISENTO", "ISENTO"},
        {"F", "-", "-"},
        {nullptr, "11100000000199", "11100000000199"},
    };
    int id = 2500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.tipo ? c.tipo : "no kind") << " " << c.cgc);
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Transportadora(c.tipo, c.cgc);
        Devolucao({.id = ++id, .itens = 1});
        Imprime({id});
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(Em(47, 128), QString::fromLatin1(c.impresso));
        // The name prints in the case without an entity row too, so it comes from the carrier's
        // own row.
        EXPECT_EQ(Em(47, 1), QStringLiteral("Transportes Rápido"));
    }
    // Without a carrier.
    Run(QStringLiteral("delete from kaldo.clausula_in"));
    // The last case left a document on the carrier row, so an empty cell at column 128 shows that
    // the return's missing link decides.
    Devolucao({.id = ++id, .itens = 1, .transportadora = false});
    Imprime({id});
    EXPECT_EQ(Em(47, 1), QStringLiteral("O PROPRIO"));
    EXPECT_EQ(Em(47, 128), QString());
}

TEST_F(DevolucoesMirastelon, TheMarkFollowsTheIncomingInvoiceAndARefusedDialogPrintsAndWritesNothing) {
    Devolucao({.id = 2601, .situacao = "I"});
    Devolucao({.id = 2602});
    // Only the incoming invoice is cancelled; the return keeps its own state. It still prints, but
    // gets no mark.
    Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = 'C' where sequencial_nota_entrada = 2602"));
    Seleciona({2601, 2602});
    ui.ExpectPrinterSetup(false);
    EXPECT_FALSE(DevolucaoTest::Imprime(&Impressao_Nota_Devolucao_Mirastelon));
    EXPECT_EQ(Paginas(), 0);
    EXPECT_FALSE(rd.Aberto());
    // The mark reads as state, blank, number. Nothing after the blank means that no number was
    // written.
    EXPECT_EQ(Marca(2601), QStringLiteral("I "));
    EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
    EXPECT_TRUE(enviados.empty());
    // A return already printed is marked again; a cancelled invoice is not.
    ui.ExpectPrinterSetup(true);
    // Runs on the selection made before the refusal, which is still there. The number is 800 +
    // 2601 = 3401, and the sequence stops at it because 2602 is not written.
    EXPECT_FALSE(DevolucaoTest::Imprime(&Impressao_Nota_Devolucao_Mirastelon));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Marca(2601), QStringLiteral("I 3401"));
    EXPECT_EQ(Marca(2602), QStringLiteral("G "));
    EXPECT_EQ(Sequencia(1), QStringLiteral("3401"));
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_TRUE(ui.Done());
}

TEST_F(DevolucoesMirastelon, MirastelonGoldenOfATwoFormReturn) {
    // 18 rows is the smallest return that continues on a second form, so the golden file holds
    // both a continuing and a closing form.
    Devolucao({.id = 2701, .cliente = 1112, .itens = 18, .notas = 2});
    Transportadora("J", "11100000000199");
    Desconto(2701, 27011, "PR", 5, 12.75);
    Run(QStringLiteral("update kaldo_ven.produto set codigo_unidade_medida = 'UN' where sequencial_produto = 11102"));
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = 'Devolução parcial por avaria.' || chr(13) ||"
                       " chr(10) || 'Conferida na doca 2.' where id_devolucao_cliente = 2701"));
    Imprime({2701});
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(11, 104), QStringLiteral("111.222.333-44"));
    // The line break in the stored remark becomes one blank. Remarks belong to the closing blocks,
    // hence page 2.
    EXPECT_EQ(Em(37, 1, 2), QStringLiteral("Devolução parcial por avaria. Conferida na doca 2."));
    ComparaGolden(QStringLiteral("devolucao_mirastelon"));
}
