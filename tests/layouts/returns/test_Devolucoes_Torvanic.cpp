// The Torvanic return form: pages of 15 rows with the totals carried out and
// in, the order items' billing unit and description, the discount and
// SUFRAMA lines, the foreign customer, the carrier's document, the notes and
// the printed mark that follows the incoming invoice.
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Torvanic.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "tests/layouts/returns/DevolucaoFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

// Em compares whole texts, so both carry lines must match down to the last of their 43 dots. The
// amount is not part of them: it is a separate text, at column 66 when carried out and at column
// 65 when carried in.
const QString kTransportar = QStringLiteral("A TRANSPORTAR") + QString(43, u'.');
const QString kTransporte = QStringLiteral("DE TRANSPORTE") + QString(43, u'.');

// Adds the order side that this form reads to the shared return fixture: one order for each
// referenced note and one order item for each note item, under the same ids. A test builds its
// returns, selects them, prints, and then looks up texts by the line, column and page where they
// start; without a page argument the first page is read.
class Torvanic : public kaldo::test::DevolucaoTest {
protected:
    void InsertRows() override {
        // The base rows must exist first, because the updates below change its ICMS group items
        // and products. Run earlier, they would match no row.
        DevolucaoTest::InsertRows();
        // Nature 5102 gets 1202 as its reverse, and both ICMS group items point to 5102, so
        // products of either group start out with a nature to print. The deletes come before the
        // inserts so that a second run does not collide with its own rows.
        for (const char* l : {
                 "delete from kaldo_ven.item_pedido where sequencial_item_pedido between 230000 and 299999",
                 "delete from kaldo_ven.pedido where sequencial_pedido between 23000 and 29999",
                 "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao = 5102",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, codigo_natureza_reversa)"
                 " values (5102, 'VENDA', 1202)",
                 "update kaldo_ven.item_grupo_icms set codigo_natureza_operacao = 5102"
                 " where sequencial_item_grupo_icms in (1111, 1112)",
                 "delete from kaldo_fis.classificacao_fiscal where id_classificacao_fiscal = 2301",
                 "insert into kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao)"
                 " values (2301, '0201')",
                 "update kaldo_ven.produto set id_classificacao_fiscal = 2301 where sequencial_produto between 11100 and 11199",
             })
            Run(QString::fromUtf8(l));
    }
    // The return and, for each of its notes, an order (id × 10 + k) whose
    // items are the notes' items.
    void DevolucaoPedido(const kaldo::test::TDevolucaoTeste& d) {
        // The notes and their items have to be in place before the loop and the last statement,
        // which update and copy them.
        Devolucao(d);
        for (int k = 1; k <= d.notas; ++k) {
            // Return 2401 gives note 24011 for k = 1, and the order takes that same number as its
            // key, so note and order can be matched without a lookup.
            const int nota = d.id * 10 + k;
            Run(QStringLiteral("insert into kaldo_ven.pedido (sequencial_pedido, sequencial_categoria_pedido) values (%1, 1111)")
                    .arg(nota));
            Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_pedido = %1 where sequencial_nota_saida = %1").arg(nota));
        }
        // An order item takes the id of its note item, for example 260101 for the first item of
        // return 2601, so a test can reach one row as return id × 100 + position. The range has
        // room for nine notes; with notas at 0 it finds nothing and the return has no order items.
        Run(QStringLiteral("insert into kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
                           " select id_item_saida_produto, sequencial_nota_saida, sequencial_produto"
                           " from kaldo_ven.item_saida_produto where sequencial_nota_saida between %1 and %2")
                .arg(d.id * 10).arg(d.id * 10 + 9));
    }
    // The preview the form always opens, closed.
    bool Imprime(bool aceita = true, bool paginas = true) {
        // The expected dialogs are registered before the print call because the form opens them
        // while that call runs.
        EsperaSetup(aceita);
        // With no return selected there is no preview, so `paginas` set to false leaves this
        // expectation out.
        if (paginas) ui.ExpectModal<TRDprintPreview>([](TRDprintPreview& p) { p.Close(); });
        return DevolucaoTest::Imprime(&Impressao_Nota_Devolucao_Torvanic);
    }
    void Novo() {
        // Drops the last report and, with the rows of clausula_in, the last selection, so that a
        // case prints just the returns it selects itself.
        rd.Descarta();
        Run(QStringLiteral("delete from kaldo.clausula_in"));
    }
};

} // namespace

TEST_F(Torvanic, PagesOfFifteenRowsCarryTheTotalOutAndIn) {
    struct Caso {
        int itens;
        bool desconto;                       // a discount line after the products
        // The outer index is the page number less one, and the outer size doubles as the expected
        // page count.
        std::vector<std::vector<int>> linhas;   // the row lines of each page
    } casos[] = {
        {15, false, {{32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46}}},
        {16, false, {{32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46}, {33}}},
        {30, false,
         {{32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46},
          {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47}}},
        {30, true,
         {{32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46},
          {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47},
          {33}}},
    };
    int id = 2300;
    for (const Caso& c : casos) {
        const int paginas = static_cast<int>(c.linhas.size());
        SCOPED_TRACE(c.itens + (c.desconto ? 1 : 0));
        Novo();
        ++id;
        DevolucaoPedido({.id = id, .itens = c.itens});
        if (c.desconto) Desconto(id, id, "PR", 5, 10);
        Seleciona({id});
        EXPECT_FALSE(Imprime());
        ASSERT_EQ(Paginas(), paginas);
        // The incoming invoice's number is 800 + id, so return 2301 prints as 003101.
        const QString numero = QStringLiteral("00%1").arg(800 + id);
        for (int p = 1; p <= paginas; ++p) {
            SCOPED_TRACE(p);
            const bool ultima = p == paginas;
            // Column 11 holds the description, which discount lines fill too. Column 1 is blank on
            // them, so counting there would miss them.
            EXPECT_EQ(LinhasEntre(11, 21, 59, p), c.linhas[p - 1]);
            EXPECT_EQ(Em(4, 155, p), numero);
            EXPECT_EQ(Em(90, 151, p), numero);
            EXPECT_EQ(Em(32, 8, p), p == 1 ? QString() : kTransporte);
            // The carried-out line under the page's last row.
            const int fora = p == 1 ? 47 : 48;
            EXPECT_EQ(Em(fora, 8, p), ultima ? QString() : kTransportar);
            // The page counter is blank for a single page and reads "01 / 02" on the first of two.
            EXPECT_EQ(Em(89, 153, p), paginas == 1 ? QString() : QStringLiteral("0%1 / 0%2").arg(p).arg(paginas));
            // Total and weight wait for the last page and show ten asterisks before it, while the
            // carrier's name is simply blank there.
            EXPECT_EQ(Em(60, 3, p), ultima ? QStringLiteral("  1.000,00") : QString(10, u'*'));
            EXPECT_EQ(Em(72, 150, p), ultima ? QStringLiteral("   1500,00") : QString(10, u'*'));
            EXPECT_EQ(Em(67, 2, p), ultima ? QStringLiteral("Transportes Rápido") : QString());
        }
    }
}

// Sixteen rows leave one for page 2. Row g weighs 10 × g kg, so row 16 comes to 160 × 25,50 =
// 4.080,00.
TEST_F(Torvanic, TheRowColumnsAndTheCarriedAmounts) {
    DevolucaoPedido({.id = 2401, .itens = 16});
    Seleciona({2401});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 2);
    // Weight (10 × g) at 25,50 for the KG products: 255 × (1 + ... + 15).
    EXPECT_EQ(Em(47, 66), QStringLiteral("30.600,00"));
    // This text is one character wider than the carried-out one and starts one column earlier, so
    // the digits of both end in the same column.
    EXPECT_EQ(Em(32, 65, 2), QStringLiteral(" 30.600,00"));
    // Weight (10,000) and quantity (1,000) are separate columns. The total of 255,00 follows the
    // weight, because the unit is KG.
    const std::pair<int, const char*> colunas[] = {
        {1, "11101"}, {11, "Picanha bovina resfriada 1"}, {69, "      10,000"}, {87, "0201"}, {93, "000"},
        {100, "KG"}, {103, "       1,000"}, {122, "    25,50"}, {145, "    255,00"}, {160, "12"}};
    for (const auto& [coluna, texto] : colunas) EXPECT_EQ(Em(32, coluna), QString::fromUtf8(texto)) << coluna;
    EXPECT_EQ(Em(33, 145, 2), QStringLiteral("  4.080,00"));
    // The header on both pages.
    for (int p : {1, 2}) {
        EXPECT_EQ(Em(4, 125, p), QStringLiteral("XX"));
        EXPECT_EQ(Em(11, 2, p), QStringLiteral("DEVOLUCAO DE VENDA"));
        // This is 1202, the reverse of the ICMS rule's nature 5102, with a dot after the first
        // digit.
        EXPECT_EQ(Em(11, 62, p), QStringLiteral("1.202"));
        EXPECT_EQ(Em(15, 110, p), QStringLiteral("11.122.233/0001-44"));
        EXPECT_EQ(Em(15, 151, p), QStringLiteral("05/03/2026"));
        EXPECT_EQ(Em(17, 151, p), QStringLiteral("06/03/2026"));
        EXPECT_EQ(Em(20, 115, p), QStringLiteral("13.111.111-1"));
    }
    // The gross weight at this place belongs to the foreign customer's form, so it stays blank
    // here even on the last page.
    EXPECT_EQ(Em(72, 90, 2), QString());
    EXPECT_EQ(LinhasDaPagina(), 96);
}

TEST_F(Torvanic, ATotalAtZeroDelaysTheCarriedInLineUntilItRisesAboveZero) {
    DevolucaoPedido({.id = 2501, .itens = 17});
    // Item ids are return id × 100 + position, so this sets rows 1 to 15 to zero, which is the
    // whole first page.
    Run(QStringLiteral("update kaldo_ven.devolucao_cliente_item set valor_unitario = 0"
                       " where id_devolucao_cliente_item between 250101 and 250115"));
    Seleciona({2501});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(47, 66), QStringLiteral("     0,00"));
    EXPECT_EQ(Em(32, 8, 2), QString());
    EXPECT_EQ(Em(32, 1, 2), QStringLiteral("11116"));
    // 160 kg at 25,50 carried in before the seventeenth row.
    EXPECT_EQ(Em(33, 8, 2), kTransporte);
    EXPECT_EQ(Em(33, 65, 2), QStringLiteral("  4.080,00"));
    EXPECT_EQ(Em(34, 1, 2), QStringLiteral("11117"));
}

// The order item's billing unit decides whether weight or quantity multiplies the price, while
// column 100 goes on showing the unit of the note item or the product.
TEST_F(Torvanic, OrderItemsGiveTheBillingUnitDescriptionAndProduct) {
    DevolucaoPedido({.id = 2601, .itens = 5});
    for (const char* l : {
             // 11101 counted by its order item's KG, 11102 by its order item's box.
             "update kaldo_ven.produto set codigo_unidade_medida = 'UN' where sequencial_produto = 11101",
             "update kaldo_ven.item_pedido set unidade_medida_faturamento = 'KG' where sequencial_item_pedido = 260101",
             "update kaldo_ven.item_pedido set unidade_medida_faturamento = 'CX' where sequencial_item_pedido = 260102",
             "update kaldo_ven.item_pedido set descricao_faturamento = 'Picanha maturada premium embalada a vacuo'"
             " where sequencial_item_pedido = 260103",
             "update kaldo_ven.item_saida_produto set codigo_unidade_medida = 'PC' where id_item_saida_produto = 260104",
             // Sold as another product, billed as 11105.
             "update kaldo_ven.item_pedido set sequencial_produto = 11130, sequencial_produto_faturamento = 11105"
             " where sequencial_item_pedido = 260105",
         })
        Run(QString::fromUtf8(l));
    Seleciona({2601});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 1);
    struct Caso {
        int linha, coluna;
        const char* texto;
    } casos[] = {
        {32, 145, "    255,00"}, {32, 100, "UN"},
        {33, 145, "     51,00"}, {33, 100, "KG"},
        {34, 11, "Picanha maturada premium em"}, {34, 145, "    765,00"},
        {35, 100, "PC"},
        {36, 1, "11105"}, {36, 145, "  1.275,00"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Em(c.linha, c.coluna), QString::fromUtf8(c.texto)) << c.linha << "/" << c.coluna;
    // The changed order items neither drop a row nor double one.
    EXPECT_EQ(LinhasEntre(11, 21, 59), (std::vector<int>{32, 33, 34, 35, 36}));
}

// Fourteen products and the SF discount make up the 15 rows of page 1, so the other discounts land
// on page 2.
TEST_F(Torvanic, DiscountLinesButEsFollowTheProductsAndAddToTheCarriedTotal) {
    DevolucaoPedido({.id = 2701, .itens = 14});
    Desconto(2701, 27011, "SF", 7, 12.34);
    // ES gets no line, and its 99 stays out of the carried total: 26.775,00 for the products plus
    // 12,34 gives 26.787,34.
    Desconto(2701, 27012, "ES", 2, 99);
    Desconto(2701, 27013, "PR", 5, 3.21);
    Desconto(2701, 27014, "CO", 1, 1.5);
    // The form has no wording for XX, so the line shows just the rate, with the value in its usual
    // column.
    Desconto(2701, 27015, "XX", 3, 2);
    Seleciona({2701});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(46, 11), QStringLiteral("DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)"));
    EXPECT_EQ(Em(46, 145), QStringLiteral("     12,34"));
    EXPECT_EQ(Em(46, 1), QString());
    // 255 × (1 + ... + 14) and the discount.
    EXPECT_EQ(Em(47, 66), QStringLiteral("26.787,34"));
    EXPECT_EQ(Em(32, 65, 2), QStringLiteral(" 26.787,34"));
    EXPECT_EQ(Em(33, 11, 2), QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%"));
    EXPECT_EQ(Em(34, 11, 2), QStringLiteral("DESCONTO CONCEDIDO.......:  1.00%"));
    EXPECT_EQ(Em(35, 11, 2), QStringLiteral("3.00%"));
    EXPECT_EQ(Em(35, 145, 2), QStringLiteral("      2,00"));
    // A line for ES would take 33 and move the three others down by one.
    EXPECT_EQ(LinhasEntre(11, 21, 59, 2), (std::vector<int>{33, 34, 35}));
}

// The line needs a code, a validity date not before the note's and the category's flag. The rate
// of 12 disappears exactly where the line appears, so an expired or unvalidated code brings it
// back.
TEST_F(Torvanic, TheSuframaLineComesWhileTheCodeIsValidAndASuframaCustomerGetsNoRate) {
    struct Caso {
        const char* suframa;
        const char* validade;
        int valida;
        const char* linha;
        const char* aliquota;
    } casos[] = {
        {nullptr, "2026-12-31", 1, "", "12"},
        {"123456789", "2026-12-31", 1, "Cod. Suframa: 123456789", ""},
        {"123456789", "2026-02-02", 1, "Cod. Suframa: 123456789", ""},   // the note's own day
        {"123456789", "2026-02-01", 1, "", ""},                            // expired before the note
        {"123456789", "2026-12-31", 0, "", ""},                            // the category does not validate it
    };
    int id = 2800;
    for (const Caso& c : casos) {
        SCOPED_TRACE(id + 1);
        Novo();
        ++id;
        // A nullptr becomes SQL null and other codes become quoted literals. Customer and category
        // are shared by the cases, so each case writes its three values again.
        Run(QStringLiteral("update kaldo_fin.cliente set suframa = %1, data_validade_suframa = timestamp '%2'"
                           " where codigo_cliente = 1111")
                .arg(c.suframa ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.suframa)) : QStringLiteral("null"))
                .arg(QString::fromLatin1(c.validade)));
        Run(QStringLiteral("update kaldo_ven.categoria_pedido set valida_suframa = %1 where sequencial_categoria_pedido = 1111")
                .arg(c.valida));
        DevolucaoPedido({.id = id, .itens = 2});
        Seleciona({id});
        EXPECT_FALSE(Imprime());
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(Em(34, 11), QString::fromLatin1(c.linha));
        EXPECT_EQ(Em(34, 145), QString());
        EXPECT_EQ(Em(32, 160), QString::fromLatin1(c.aliquota));
        EXPECT_EQ(Em(33, 160), QString::fromLatin1(c.aliquota));
    }
}

TEST_F(Torvanic, TheForeignCustomerAndTheCarriersDocument) {
    struct Caso {
        int cliente;
        const char* cgc;                     // SQL literal; nullptr: no carrier
        const char* documento;
        const char* inscricao;
        const char* bruto;
        const char* transportadora;
        // Digits are filled up with zeros to 14 and punctuated, so 123 prints as
        // 00.000.000/0001-23. A lone dot is printed as it stands, and null leaves the field blank.
        const char* cgcImpresso;
    } casos[] = {
        {1113, "'11100000000199'", "00.000.000/0000-00", "ISENTO", "   1510,50", "Transportes Rápido", "11.100.000/0001-99"},
        {1112, "'.'", "111.222.333-44", "999", "", "Transportes Rápido", "."},
        {1111, "null", "11.122.233/0001-44", "13.111.111-1", "", "Transportes Rápido", ""},
        {1111, "'123'", "11.122.233/0001-44", "13.111.111-1", "", "Transportes Rápido", "00.000.000/0001-23"},
        {1111, nullptr, "11.122.233/0001-44", "13.111.111-1", "", "O PROPRIO", ""},
    };
    int id = 2900;
    for (const Caso& c : casos) {
        SCOPED_TRACE(id + 1);
        Novo();
        ++id;
        // Without a carrier literal the carrier row is left alone, and the return is built without
        // one; the form then prints O PROPRIO as the name.
        if (c.cgc) Run(QStringLiteral("update kaldo_ven.transportadora set cgc = %1 where sequencial_transportadora = 1111")
                           .arg(QString::fromLatin1(c.cgc)));
        DevolucaoPedido({.id = id, .cliente = c.cliente, .itens = 1, .transportadora = c.cgc != nullptr});
        Seleciona({id});
        EXPECT_FALSE(Imprime());
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(Em(15, 110), QString::fromLatin1(c.documento));
        EXPECT_EQ(Em(20, 115), QString::fromLatin1(c.inscricao));
        EXPECT_EQ(Em(72, 90), QString::fromLatin1(c.bruto));
        EXPECT_EQ(Em(67, 2), QString::fromUtf8(c.transportadora));
        EXPECT_EQ(Em(67, 135), QString::fromLatin1(c.cgcImpresso));
    }
}

TEST_F(Torvanic, EightReferencedNotesPrintTheFirstSixAndNoneNoHeading) {
    DevolucaoPedido({.id = 2351, .itens = 1, .notas = 8});
    // Without notes there are no order items either, so this return still gets its page, but with
    // neither heading nor rows.
    DevolucaoPedido({.id = 2352, .itens = 1, .notas = 0});
    Seleciona({2351, 2352});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(50, 2), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_EQ(Em(51, 2), QStringLiteral("NOTA FISCAL Nro. 30511 EMITIDA EM: 02/02/2026"));
    EXPECT_EQ(Em(56, 2), QStringLiteral("NOTA FISCAL Nro. 30516 EMITIDA EM: 07/02/2026"));
    EXPECT_EQ(Em(57, 2), QString());
    EXPECT_EQ(Em(50, 2, 2), QString());
    EXPECT_EQ(LinhasEntre(11, 21, 59, 2), std::vector<int>{});
}

TEST_F(Torvanic, TheMarkFollowsTheInvoiceAndARefusedSetupStillPrints) {
    struct Caso {
        const char* nota;                    // the incoming invoice's SITUACAO
        const char* devolucao;
        bool aceita;
        const char* marca;
    } casos[] = {
        {nullptr, "G", true, "I 3161"},
        {"G", "I", false, "I 3162"},         // a printed return whose invoice is not, marked again
        {"I", "G", true, "G "},
        {"C", "G", true, "G "},
    };
    int id = 3160;
    for (const Caso& c : casos) {
        SCOPED_TRACE(id + 1);
        Novo();
        ++id;
        DevolucaoPedido({.id = id, .itens = 1, .situacao = c.devolucao});
        // The invoice number becomes the id itself, not 800 + id, so the expected mark shows that
        // the number is read from the invoice.
        Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = %1, nota_entrada = %2 where sequencial_nota_entrada = %2")
                .arg(c.nota ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.nota)) : QStringLiteral("null"))
                .arg(id));
        Seleciona({id});
        EXPECT_FALSE(Imprime(c.aceita));
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(Marca(id), QString::fromLatin1(c.marca));
    }
    // No selected return: the dialog, no page, nothing written.
    Novo();
    // False here means that no preview is expected; the setup dialog still is.
    EXPECT_FALSE(Imprime(true, false));
    EXPECT_TRUE(rd.Trabalho().Vazio());
}

// Fourteen products, two discounts and the SUFRAMA line make 17 rows, enough for a second page.
TEST_F(Torvanic, GoldenOfATwoPageReturn) {
    Run(QStringLiteral("update kaldo_fin.cliente set suframa = '200100300', data_validade_suframa = timestamp '2026-12-31'"
                       " where codigo_cliente = 1111"));
    Run(QStringLiteral("update kaldo_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 1111"));
    DevolucaoPedido({.id = 2451, .itens = 14, .notas = 2});
    Desconto(2451, 24511, "SF", 7, 178.5);
    Desconto(2451, 24512, "PR", 2.5, 63.75);
    Run(QStringLiteral("update kaldo_ven.item_pedido set descricao_faturamento = 'Picanha maturada premium'"
                       " where sequencial_item_pedido = 245103"));
    Seleciona({2451});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 2);
    ComparaGolden(QStringLiteral("devolucao_torvanic"));
}

TEST_F(Torvanic, TheDispatchByConfiguredNameReachesTheFormWithOwnerAndPrinter) {
    DevolucaoPedido({.id = 2461, .itens = 1});
    Seleciona({2461});
    TComponent dono;
    EsperaSetup();
    ui.ExpectModal<TRDprintPreview>([](TRDprintPreview& p) { p.Close(); });
    ExecutaImpressaoConfigurada(QStringLiteral("ex_impressao_nota_devolucao_torvanic"), &dono, &rd);
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(4, 125), QStringLiteral("XX"));
    // 3261 is 800 + 2461, so the mark is written on this path as well.
    EXPECT_EQ(Marca(2461), QStringLiteral("I 3261"));
}

// Runs the form's query directly, with no printing, so no report has to be discarded between
// cases. 1202.5 keeps its decimal, while 5102.04 has 0 in the first place and comes out whole; the
// expected texts begin with a blank.
TEST_F(Torvanic, TheReverseNatureKeepsItsFirstDecimalOnlyWhenItHasOne) {
    struct Caso {
        double reversa;
        const char* codigo;
    } casos[] = {{1202, " 1202"}, {1202.5, " 1202.5"}, {5102.04, " 5102"}};
    int id = 3200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        ++id;
        Run(QStringLiteral("update kaldo_mat.natureza_operacao set codigo_natureza_reversa = %1"
                           " where codigo_natureza_operacao = 5102").arg(c.reversa));
        DevolucaoPedido({.id = id, .itens = 1});
        auto q = leiaute::NovaConsulta(devolucao::SqlItensPedido());
        q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(id);
        q->Open();
        ASSERT_FALSE(q->IsEmpty());
        EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString(), QString::fromLatin1(c.codigo));
    }
}

TEST_F(Torvanic, AProductRowNeedsItsOrderItemAndTheRulesNature) {
    DevolucaoPedido({.id = 3301, .itens = 3});
    Run(QStringLiteral("delete from kaldo_ven.item_pedido where sequencial_item_pedido = 330102"));
    // Product 11103 moves to group 1112 so that clearing that group's nature affects row 3 and not
    // row 1, whose product stays in the other group.
    Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 1112 where sequencial_produto = 11103"));
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set codigo_natureza_operacao = null where sequencial_item_grupo_icms = 1112"));
    Seleciona({3301});
    EXPECT_FALSE(Imprime());
    ASSERT_EQ(Paginas(), 1);
    // Rows 2 and 3 are left out altogether, not printed with blank columns.
    EXPECT_EQ(LinhasEntre(1, 21, 59), (std::vector<int>{32}));
    EXPECT_EQ(Em(32, 1), QStringLiteral("11101"));
}
