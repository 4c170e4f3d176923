// The return forms of the Tonskelfarn, Desquallin and Siblo firms and the
// Dorphane and Volmiter continuous forms with their carried totals.
#include "layouts/returns/U_ImpressaoNotaDevolucaoSiblo.h"
#include "layouts/returns/U_ImpressaoNotaDevolucaoTonskelfarn.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Desquallin.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Dorphane.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Nastrel_Volmiter.h"
#include "layouts/returns/U_Leiaute_Devolucao.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/db.h"
#include "tests/layouts/returns/DevolucaoFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

using kaldo::test::Procedimento;
using kaldo::leiaute::TPosicao;

// Adds helpers that recognise the printed form, build remark rows and print a single return.
// Unlike the Vaskomerlin tests, these expect the entry number, 800 plus the return's id, to be
// printed and recorded as the return's number.
class Continuas : public kaldo::test::DevolucaoTest {
protected:
    // Which form a page is, by its "XX" (Desquallin and Siblo print none).
    QString Forma(int pagina = 1) const {
        struct Marca {
            int linha, coluna;
            const char* forma;
        } marcas[] = {{3, 112, "Dorphane"}, {2, 115, "Volmiter"}, {3, 100, "Zaferu"}, {2, 85, "Quelmo"},
                      {4, 96, "Tonskelfarn"}};
        // The positions differ between the forms, so the first one that holds "XX" names the form.
        // A page with none of them gives "<nenhuma>", which is what Desquallin expects.
        for (const Marca& m : marcas)
            if (Em(m.linha, m.coluna, pagina) == QLatin1String("XX")) return QString::fromLatin1(m.forma);
        return QStringLiteral("<nenhuma>");
    }
    // A remark row under the rule's remark `texto` (an SQL expression), its
    // product described by `descricao` (null sorts last).
    void LinhaObservacao(int id, const char* texto, const char* descricao = "null") {
        // The text is pasted in as an SQL expression, so callers bring their own quotes and can
        // join lines with chr(13) and chr(10). The remark belongs to the tax rule and not to one
        // return, so a second call replaces it for earlier returns too.
        Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = %1 where sequencial_item_grupo_icms = 1112")
                .arg(QString::fromUtf8(texto)));
        // The insert does nothing when product 11199 is already there, which allows several calls
        // in one test. The description is therefore set by an update of its own.
        Run(QStringLiteral("insert into kaldo_ven.produto (sequencial_produto, sequencial_grupo_icms, descricao_faturamento)"
                           " values (11199, 1112, null) on conflict (sequencial_produto) do nothing"));
        Run(QStringLiteral("update kaldo_ven.produto set descricao_faturamento = %1 where sequencial_produto = 11199")
                .arg(QString::fromUtf8(descricao)));
        // Key 99 keeps clear of the product rows, and the note is the return's first: for return
        // 1601 that is item 160199 on note 16011. Devolucao must have created both beforehand.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                           " sequencial_produto) values (%1, %2, 11199)").arg(id * 100 + 99).arg(id * 10 + 1));
        Run(QStringLiteral("insert into kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item,"
                           " id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario)"
                           " values (%1, %2, 11199, 1, 1, 1)").arg(id * 100 + 99).arg(id * 10 + 1));
    }
    // One return alone in the selection, the screen on it, printed.
    bool ImprimeSo(Procedimento p, const kaldo::test::TDevolucaoTeste& d) {
        // The selection is emptied first, otherwise the returns of earlier cases would be printed
        // along with this one.
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Devolucao(d);
        Seleciona({d.id});
        Tela(d.id);
        EsperaSetup();
        return Imprime(p);
    }
    // Every text of a page containing `parte`, as "line:column".
    std::vector<QString> Onde(const QString& parte, int pagina = 1) const {
        // An empty result means the text is nowhere on the page. A page number out of range throws
        // here.
        std::vector<QString> r;
        for (const TRDItem& i : rd.Trabalho().Paginas.at(pagina - 1).Itens)
            if (i.Texto.contains(parte)) r.push_back(QStringLiteral("%1:%2").arg(i.Linha).arg(i.Coluna));
        return r;
    }
};

// 600 characters of body remarks: 5 lines of 141.
const char* const k600 = "rpad('Mercadoria devolvida pelo cliente ', 600, 'x')";

} // namespace

// Two returns for different customers on one job, so the second page also shows that nothing of
// the first one stays behind.
TEST_F(Continuas, TonskelfarnGoldenWithoutQuantitySubstitutionOrReferencedNotes) {
    Devolucao({.id = 1101, .itens = 3, .notas = 2, .observacoes = "'Devolução por avaria.'"});
    Desconto(1101, 11011, "PR", 5, 12.75);
    // A discount with a percentage but an amount of 0, to check that its amount cell stays empty.
    Desconto(1101, 11012, "CO", 1.5, 0);
    Devolucao({.id = 1102, .cliente = 1112, .itens = 1});
    Seleciona({1101, 1102});
    Tela(1101);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&ImpressaoNotaDevolucaoTonskelfarn));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(LinhasDaPagina(), 66);
    EXPECT_TRUE(rd.UsaGerenciadorImpr());
    EXPECT_EQ(Forma(), QStringLiteral("Tonskelfarn"));
    EXPECT_EQ(Em(4, 128), QStringLiteral("001901"));
    EXPECT_EQ(Em(4, 128, 2), QStringLiteral("001902"));
    EXPECT_EQ(Em(12, 96, 2), QStringLiteral("111.222.333-44"));
    // Column 1 is used by four header lines and then by the three item codes. The discounts and
    // the remark start in column 11 and so do not appear in this list.
    EXPECT_EQ(LinhasEm(1), (std::vector<int>{9, 12, 14, 16, 22, 23, 24}));
    EXPECT_EQ(Em(22, 1), QStringLiteral("11101"));
    // Item k is worth 255 times k, so the third gives 765. Amounts are right-aligned to ten
    // characters.
    EXPECT_EQ(Em(24, 127), QStringLiteral("    765,00"));
    EXPECT_EQ(Em(25, 11), QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%"));
    EXPECT_EQ(Em(25, 135), QStringLiteral("     12,75"));
    EXPECT_EQ(Em(26, 135), QString());
    // The remark follows the two discount lines after one blank line: discounts on 25 and 26,
    // blank 27, text on 28.
    EXPECT_EQ(Em(28, 11), QStringLiteral("Devolução por avaria."));
    // The substitution cells and the freight row.
    EXPECT_EQ(Em(41, 85), QStringLiteral("0,00"));
    EXPECT_EQ(Em(41, 115), QStringLiteral("0,00"));
    EXPECT_EQ(Em(43, 19), QStringLiteral("150,50"));
    EXPECT_EQ(Em(43, 54), QStringLiteral("0,00"));
    EXPECT_EQ(Em(43, 85), QStringLiteral("7,25"));
    // Both referenced notes exist, but this form does not list them.
    EXPECT_TRUE(Onde(QStringLiteral("REFERENTE")).empty());
    EXPECT_EQ(Marca(1101), QStringLiteral("I 1901"));
    ComparaGolden(QStringLiteral("devolucao_tonskelfarn"));
}

// Body-remark lines count against the item limit, but the blank line before them does not.
// Tonskelfarn has 13 lines: 12 items and one remark line fit, with the text on 35, while 12 items
// and two lines make 14 and are refused. Desquallin and Siblo have 20.
TEST_F(Continuas, TheItemLimitsOfTonskelfarnDesquallinAndSibloWithTheirLastLines) {
    // 282 characters: two body-remark lines of 141; 133 or fewer: one of 133.
    struct Caso {
        Procedimento procedimento;
        const char* forma;
        int itens;
        const char* observacoes;
        bool recusa;                     // then the lines below are not looked at
        int codigo, primeira, ultima;    // the code's column, first and last item line
        int corpo, linhaCorpo;           // the body remark's column and last line; 0: none
        TPosicao total;                  // a totals cell, fixed whatever the body
    } casos[] = {
        {&ImpressaoNotaDevolucaoTonskelfarn, "Tonskelfarn", 13, nullptr, false, 1, 22, 34, 0, 0, {41, 19}},
        {&ImpressaoNotaDevolucaoTonskelfarn, "Tonskelfarn", 12, "rpad('Corpo', 282, '.')", true, 0, 0, 0, 0, 0, {}},
        {&ImpressaoNotaDevolucaoTonskelfarn, "Tonskelfarn", 12, "'Corpo'", false, 1, 22, 33, 11, 35, {41, 19}},
        {&Impressao_Nota_Devolucao_Desquallin, "Desquallin", 20, nullptr, false, 12, 29, 48, 0, 0, {57, 23}},
        {&Impressao_Nota_Devolucao_Desquallin, "Desquallin", 19, "'Uma linha de corpo.'", false, 12, 29, 47, 22, 49, {57, 23}},
        {&Impressao_Nota_Devolucao_Desquallin, "Desquallin", 20, "'Uma linha de corpo.'", true, 0, 0, 0, 0, 0, {}},
        {&ImpressaoNotaDevolucaoSiblo, "Siblo", 20, nullptr, false, 11, 26, 45, 0, 0, {58, 23}},
        {&ImpressaoNotaDevolucaoSiblo, "Siblo", 20, "'Uma linha de corpo.'", true, 0, 0, 0, 0, 0, {}},
    };
    int id = 1200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.forma << ", " << c.itens << " rows, " << (c.observacoes ? c.observacoes : "-"));
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        // Each case expects exactly one job, so the jobs of the case before are removed.
        enviados.clear();
        // A short return is printed ahead of the long one. It shows that a refusal drops the long
        // document alone, while the earlier one is still sent and marked.
        const int anterior = ++id, longa = ++id;
        Devolucao({.id = anterior, .itens = 1});
        Devolucao({.id = longa, .itens = c.itens, .observacoes = c.observacoes});
        Seleciona({anterior, longa});
        Tela(anterior);
        EsperaSetup();
        if (c.recusa) EsperaLimite();
        // The result is true when the limit was hit, even though the earlier return has gone out.
        EXPECT_EQ(Imprime(c.procedimento), c.recusa);
        EXPECT_EQ(Marca(anterior), QStringLiteral("I %1").arg(800 + anterior));
        EXPECT_EQ(Marca(longa), c.recusa ? QStringLiteral("G ") : QStringLiteral("I %1").arg(800 + longa));
        ASSERT_EQ(enviados.size(), 1u);
        EXPECT_TRUE(ui.Done());
        // The refused document's pages are dropped: only the earlier one went out.
        if (c.recusa) continue;
        ASSERT_EQ(Paginas(), 2);
        // The search begins three lines above the first item line, so a row printed too high would
        // also be found.
        const std::vector<int> linhas = LinhasEntre(c.codigo, c.primeira - 3, 55, 2);
        ASSERT_EQ(linhas.size(), static_cast<std::size_t>(c.itens));
        EXPECT_EQ(linhas.front(), c.primeira);
        EXPECT_EQ(linhas.back(), c.ultima);
        if (c.corpo > 0) {
            EXPECT_FALSE(Em(c.linhaCorpo, c.corpo, 2).isEmpty());
        }
        EXPECT_EQ(Em(c.linhaCorpo + 1, c.corpo, 2), QString());
        // The totals keep their place on the preprinted form however many lines the body takes.
        EXPECT_EQ(Em(c.total.linha, c.total.coluna, 2), QStringLiteral("1.000,00"));
        EXPECT_TRUE(ui.Done());
    }
}

TEST_F(Continuas, DesquallinGoldenWithItsFixedZerosPaddedCodeAndSixOfSevenNotes) {
    // The remark of 150 characters is broken into 133 and 17. Seven notes are one more than the
    // form lists.
    Devolucao({.id = 1301, .cliente = 1112, .itens = 3, .notas = 7, .observacoes = "rpad('Corpo da nota', 150, '.')"});
    // Each value is longer or shorter than its cell: the code is padded to seven, the unit "CXAS"
    // is cut to "CXA" and the description of 55 characters is cut to 40, which leaves seven of the
    // dashes.
    Run(QStringLiteral("update kaldo_ven.produto set codigo_produto = '123', codigo_unidade_medida = 'CXAS',"
                       " descricao_faturamento = rpad('Picanha bovina resfriada em peças', 55, '-')"
                       " where sequencial_produto = 11101"));
    Desconto(1301, 13011, "CO", 2, 10);
    Seleciona({1301});
    Tela(1301);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Desquallin));
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(Forma(), QStringLiteral("<nenhuma>"));
    EXPECT_EQ(Em(6, 113), QStringLiteral("002101"));
    EXPECT_EQ(Em(18, 101), QStringLiteral("111.222.333-44"));
    // Products by code as text: "123" after "11103".
    EXPECT_EQ(Em(31, 12), QStringLiteral("    123"));
    EXPECT_EQ(Em(31, 22), QStringLiteral("Picanha bovina resfriada em peças-------"));
    EXPECT_EQ(Em(31, 91), QStringLiteral("CXA"));
    EXPECT_EQ(Em(32, 22), QStringLiteral("DESCONTO CONCEDIDO.......:  2.00%"));
    EXPECT_EQ(Em(32, 133), QStringLiteral("     10,00"));
    // Blank line 33, the 150 characters in lines of 133 at 22.
    EXPECT_EQ(LinhasEntre(22, 29, 55), (std::vector<int>{29, 30, 31, 32, 34, 35}));
    EXPECT_EQ(Em(35, 22).size(), 150 - 133);
    // These three cells print a fixed zero.
    for (TPosicao p : {TPosicao{57, 83}, TPosicao{57, 111}, TPosicao{59, 52}})
        EXPECT_EQ(Em(p.linha, p.coluna), QStringLiteral("0,00")) << p.linha << ":" << p.coluna;
    EXPECT_EQ(Em(59, 23), QStringLiteral("150,50"));
    EXPECT_EQ(Em(72, 12), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_EQ(LinhasEntre(12, 73, 86), (std::vector<int>{73, 74, 75, 76, 77, 78}));
    EXPECT_TRUE(Onde(QStringLiteral("XX")).empty());
    ComparaGolden(QStringLiteral("devolucao_desquallin"));
}

// Twelve notes are one more than the form has room for, so eleven lines are expected from 75 to
// 85.
TEST_F(Continuas, SibloGoldenWithTheNumberOnTheFirstLineAndElevenOfTwelveNotes) {
    Devolucao({.id = 1401, .itens = 2, .notas = 12});
    Desconto(1401, 14011, "PR", 5, 12.75);
    Seleciona({1401});
    Tela(1401);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&ImpressaoNotaDevolucaoSiblo));
    EXPECT_EQ(Em(1, 127), QStringLiteral("002201"));
    EXPECT_EQ(Em(15, 114), QStringLiteral("11.122.233/0001-44"));
    EXPECT_EQ(LinhasEntre(11, 21, 55), (std::vector<int>{26, 27}));
    EXPECT_EQ(Em(28, 20), QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%"));
    EXPECT_EQ(Em(28, 133), QStringLiteral("     12,75"));
    EXPECT_EQ(Em(27, 145), QStringLiteral("    510,00"));
    EXPECT_EQ(Em(61, 23), QStringLiteral("150,50"));
    for (TPosicao p : {TPosicao{58, 83}, TPosicao{58, 111}, TPosicao{61, 52}})
        EXPECT_EQ(Em(p.linha, p.coluna), QStringLiteral("0,00")) << p.linha << ":" << p.coluna;
    EXPECT_EQ(Em(74, 12), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_EQ(LinhasEntre(12, 75, 88).size(), 11u);
    // A note's number is its key plus 7000: the eleventh note of return 1401 has key 14021 and
    // number 21021. The next one, 21022, must not appear.
    EXPECT_EQ(Em(85, 12), QStringLiteral("NOTA FISCAL Nro. 21021 EMITIDA EM: 12/02/2026"));
    EXPECT_TRUE(Onde(QStringLiteral("21022 ")).empty());
    ComparaGolden(QStringLiteral("devolucao_siblo"));
}

// A form has 24 item lines, 28 to 51. With 20 items and five remark lines the 25 do not fit, so
// the last item moves on together with the remarks. With 19 items the 24 lines fit exactly. A
// return without items prints no body remarks.
TEST_F(Continuas, DorphaneFormBreaksCarryTheTotalAndKeepTheLastRowWithTheBodyRemarks) {
    struct Caso {
        int itens;
        const char* observacoes;
        int paginas;
        int transportar;                 // the carried-out line of form 1; 0: none
        // Items are sorted by description as text, so "9" comes last and is the one left for form
        // 2. With 25 items the carried sum is 255 * (325 - 9) = 80.580, with 20 items it is 255 *
        // (210 - 9) = 51.255.
        const char* total;               // the carried total
        std::vector<int> linhas1, linhas2;   // item lines (column 1) of forms 1 and 2
        std::vector<int> corpo;          // body-remark lines (column 10) of the last form
    } casos[] = {
        {24, nullptr, 1, 0, "", {28, 51}, {}, {}},
        {25, nullptr, 2, 52, "80.580,00", {28, 51}, {29, 29}, {}},
        {20, k600, 2, 47, "51.255,00", {28, 46}, {29, 29}, {30, 31, 32, 33, 34}},
        {19, k600, 1, 0, "", {28, 46}, {}, {47, 48, 49, 50, 51}},
        {0, k600, 1, 0, "", {}, {}, {}},
    };
    int id = 1500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.itens << " rows, " << (c.observacoes ? "600" : "no") << " remarks");
        ++id;
        EXPECT_FALSE(ImprimeSo(&Impressao_Nota_Devolucao_Nastrel_Dorphane,
                               {.id = id, .itens = c.itens, .notas = 1, .observacoes = c.observacoes}));
        ASSERT_EQ(Paginas(), c.paginas);
        EXPECT_EQ(LinhasDaPagina(), 88);
        // Gives the first and last item line, or an empty list when the page has no items, so that
        // the result can be compared with the table directly.
        auto extremos = [this](int pagina) {
            // The five-digit codes right-aligned to 7 from column 1 start in column 3.
            const std::vector<int> l = LinhasEntre(3, 27, 52, pagina);
            return l.empty() ? std::vector<int>{} : std::vector<int>{l.front(), l.back()};
        };
        EXPECT_EQ(extremos(1), c.linhas1);
        if (c.transportar > 0) {
            EXPECT_EQ(Em(c.transportar, 10), QStringLiteral("A TRANSPORTAR....           ") + QString::fromLatin1(c.total));
            // The totals of a continued form are masked with asterisks. The amounts appear on the
            // last form.
            EXPECT_EQ(Em(53, 18), QStringLiteral("********"));
            EXPECT_EQ(Em(62, 119), QStringLiteral("**"));
            EXPECT_EQ(Em(53, 145), QStringLiteral("********"));
            EXPECT_EQ(Em(28, 10, 2), QStringLiteral("DE TRANSPORTE....           ") + QString::fromLatin1(c.total));
            EXPECT_EQ(extremos(2), c.linhas2);
            // The second form repeats the number: return 1502 has entry number 2302 and prints
            // 002302.
            EXPECT_EQ(Em(1, 147, 2), QStringLiteral("00%1").arg(800 + id, 4, 10, QLatin1Char('0')));
        } else {
            EXPECT_TRUE(Onde(QStringLiteral("TRANSPORT")).empty());
        }
        // The closing blocks on the last form only.
        EXPECT_EQ(Em(53, 145, c.paginas), QStringLiteral("1.234,56"));
        EXPECT_EQ(Em(60, 92, c.paginas), QStringLiteral("2"));
        // Column 10 also holds descriptions and the carried-total texts, so the remark lines are
        // picked out by how they begin: the first with "Mercadoria", the other four with the
        // filler "x".
        std::vector<int> corpo;
        for (int l : LinhasEntre(10, 27, 80, c.paginas))
            if (Em(l, 10, c.paginas).startsWith(QLatin1String("Mercadoria")) || Em(l, 10, c.paginas).startsWith(u'x'))
                corpo.push_back(l);
        EXPECT_EQ(corpo, c.corpo);
        EXPECT_EQ(Marca(id), QStringLiteral("I %1").arg(800 + id));
    }
}

// A remark row of several lines may be split between forms, whereas the last product row stays
// with the body remarks even when remark rows have used up part of the form.
TEST_F(Continuas, DorphaneRemarkRowsBreakBetweenTheirLinesAndDoNotMoveTheLastRow) {
    // 23 products on 28-50, the remark row's first line on 51, the rest on the next form.
    Devolucao({.id = 1601, .itens = 23});
    LinhaObservacao(1601, "'Linha A' || chr(13) || chr(10) || 'Linha B' || chr(13) || chr(10) || 'Linha C'");
    Seleciona({1601});
    Tela(1601);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel_Dorphane));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(51, 8), QStringLiteral("Linha A"));
    // The carried sum is 255 * 276 = 70.380, the 23 products alone. The remark row has a quantity
    // and a value of 1 but adds nothing.
    EXPECT_EQ(Em(52, 10), QStringLiteral("A TRANSPORTAR....           70.380,00"));
    EXPECT_EQ(Em(28, 10, 2), QStringLiteral("DE TRANSPORTE....           70.380,00"));
    EXPECT_EQ(Em(29, 8, 2), QStringLiteral("Linha B"));
    EXPECT_EQ(Em(30, 8, 2), QStringLiteral("Linha C"));

    // A three-line remark row first (its product "AVISO" sorts before the
    // products): 18 products end on 48, and the last one still goes with the
    // five body-remark lines to the next form.
    Run(QStringLiteral("delete from kaldo.clausula_in"));
    // Three remark lines, 18 products and five body lines make 26, two more than the form holds.
    Devolucao({.id = 1602, .itens = 18, .observacoes = k600});
    LinhaObservacao(1602, "'Linha A' || chr(13) || chr(10) || 'Linha B' || chr(13) || chr(10) || 'Linha C'",
                    "'AVISO DE RETORNO'");
    Seleciona({1602});
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel_Dorphane));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(28, 8), QStringLiteral("Linha A"));
    EXPECT_EQ(Em(30, 8), QStringLiteral("Linha C"));
    // Item codes of five digits, right-aligned to 7 from column 1, start in column 3.
    ASSERT_FALSE(LinhasEntre(3, 27, 52).empty());
    EXPECT_EQ(LinhasEntre(3, 27, 52).back(), 47);
    EXPECT_EQ(Em(48, 10).left(17), QStringLiteral("A TRANSPORTAR...."));
    EXPECT_EQ(LinhasEntre(3, 27, 52, 2), (std::vector<int>{29}));
    EXPECT_EQ(LinhasEntre(10, 30, 52, 2), (std::vector<int>{30, 31, 32, 33, 34}));
}

TEST_F(Continuas, DorphaneOrdersByDescriptionInBinaryOrderAndPrintsNineOfTenNotes) {
    Devolucao({.id = 1701, .itens = 3, .notas = 10});
    // A description in lower case shows the difference between binary order and a language's own
    // order, which would place "cupim" before "Picanha".
    Run(QStringLiteral("update kaldo_ven.produto set descricao_faturamento = 'cupim bovino' where sequencial_produto = 11101"));
    Desconto(1701, 17011, "PR", 5, 12.75);
    Desconto(1701, 17012, "CO", 1, 0);
    Seleciona({1701});
    Tela(1701);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel_Dorphane));
    // "DESCONTO C…", "DESCONTO P…", "Picanha…", then lower case.
    EXPECT_EQ(Em(28, 10), QStringLiteral("DESCONTO CONCEDIDO.......:  1.00%"));
    // The discount without an amount still prints its text and percentage, but the amount cell
    // stays empty.
    EXPECT_EQ(Em(28, 135), QString());
    EXPECT_EQ(Em(29, 10), QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%"));
    EXPECT_EQ(Em(29, 135), QStringLiteral("     12,75"));
    EXPECT_EQ(Em(30, 10), QStringLiteral("Picanha bovina resfriada 2"));
    EXPECT_EQ(Em(32, 10), QStringLiteral("cupim bovino"));
    EXPECT_EQ(Em(32, 3), QStringLiteral("11101"));   // right-aligned to 7 from column 1
    EXPECT_EQ(Em(68, 3), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    // Nine lines for ten notes. The ninth has key 17019 and so number 24019, and 24020 is left
    // out.
    EXPECT_EQ(LinhasEntre(3, 69, 88), (std::vector<int>{69, 70, 71, 72, 73, 74, 75, 76, 77}));
    EXPECT_EQ(Em(77, 3), QStringLiteral("NOTA FISCAL Nro. 24019 EMITIDA EM: 10/02/2026"));
    EXPECT_TRUE(Onde(QStringLiteral("24020")).empty());
}

// One return that combines a form break, a discount, a two-line remark row, body remarks and
// several notes, compared both as pages and as the bytes sent to the printer.
TEST_F(Continuas, DorphaneGoldenOfTwoFormsWithItsPrinterBytes) {
    Devolucao({.id = 1801, .itens = 25, .notas = 3, .observacoes = "'Conferida na doca 3.'"});
    Desconto(1801, 18011, "PR", 5, 12.75);
    LinhaObservacao(1801, "'Lacre 4471' || chr(13) || chr(10) || 'conferido'");
    Seleciona({1801});
    Tela(1801);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel_Dorphane));
    ASSERT_EQ(Paginas(), 2);
    ComparaGolden(QStringLiteral("devolucao_dorphane"));
    const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    // A picture of the second page is saved only when a folder is named in the environment.
    // Nothing is checked on it.
    if (!shots.isEmpty())
        RenderReportPage(rd.Documento().Page(2), 100).save(QDir(shots).filePath(QStringLiteral("devolucao_dorphane-p2.png")));
    ASSERT_EQ(enviados.size(), 1u);
    // The time is taken out before comparing, since it would differ on each run. Latin-1 maps
    // every byte to one character and back, so the other bytes stay unchanged.
    ComparaArquivo(QStringLiteral("devolucao_dorphane.escp"), SemHora(QString::fromLatin1(enviados[0])).toLatin1());
}

// This form has 25 item lines, 27 to 51, one more than Dorphane. Exactly 25 rows stay on one form
// and the 26th opens a second.
TEST_F(Continuas, VolmiterBreaksAfterTwentyFiveRowsAndPrintsTheNumberBesideTheFifthNote) {
    EXPECT_FALSE(ImprimeSo(&Impressao_Nota_Devolucao_Nastrel_Volmiter, {.id = 1901, .itens = 25}));
    ASSERT_EQ(Paginas(), 1);
    // Five-digit codes right-aligned to 7 from column 2 start in column 4.
    ASSERT_FALSE(LinhasEntre(4, 26, 52).empty());
    EXPECT_EQ(LinhasEntre(4, 26, 52).front(), 27);
    EXPECT_EQ(LinhasEntre(4, 26, 52).back(), 51);

    // The second return is set up after the selection is cleared, so the 25-row return is not
    // printed again.
    Run(QStringLiteral("delete from kaldo.clausula_in"));
    Devolucao({.id = 1902, .itens = 26, .notas = 14, .observacoes = "'Conferida.'"});
    Seleciona({1902});
    Tela(1902);
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Nastrel_Volmiter));
    ASSERT_EQ(Paginas(), 2);
    // The wider range gives the same lines as the narrow one, so no item stands directly above or
    // below the item area.
    EXPECT_EQ(LinhasEntre(4, 26, 52), LinhasEntre(4, 27, 51));
    EXPECT_EQ(LinhasEntre(4, 26, 52).size(), 25u);
    // The carried-out text and the asterisks of the first totals line share line 52.
    EXPECT_EQ(Em(52, 10).left(17), QStringLiteral("A TRANSPORTAR...."));
    EXPECT_EQ(Em(52, 19), QStringLiteral("********"));
    EXPECT_EQ(Em(62, 11), QStringLiteral("*****"));
    // The number beside the notes belongs to the closing blocks and is missing on the continued
    // form.
    EXPECT_EQ(Em(69, 108), QString());
    EXPECT_EQ(Em(3, 147, 2), QStringLiteral("002702"));
    EXPECT_EQ(Em(83, 147, 2), QStringLiteral("002702"));
    EXPECT_EQ(Em(27, 10, 2).left(17), QStringLiteral("DE TRANSPORTE...."));
    EXPECT_EQ(LinhasEntre(4, 26, 52, 2), (std::vector<int>{28}));
    EXPECT_EQ(Em(29, 11, 2), QStringLiteral("Conferida."));
    EXPECT_EQ(Em(64, 3, 2), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    EXPECT_EQ(LinhasEntre(3, 65, 88, 2).size(), 13u);
    EXPECT_EQ(LinhasEntre(3, 65, 88, 2).back(), 77);
    EXPECT_EQ(Em(69, 3, 2), QStringLiteral("NOTA FISCAL Nro. 26025 EMITIDA EM: 06/02/2026"));
    EXPECT_EQ(Em(69, 108, 2), QStringLiteral("002702"));
    ComparaGolden(QStringLiteral("devolucao_volmiter"));
}

// Both forms look up the company first. For 4 and 5 another form prints and the calling one then
// ends as aborted, so true here does not mean that nothing was printed. A return without a
// referenced note stays with the calling form.
TEST_F(Continuas, DorphaneAndVolmiterHandCompaniesFourAndFiveOverAndAFailingLookUpWarnsAndPrintsHere) {
    struct Caso {
        Procedimento procedimento;
        int empresa;                     // 0: a return without referenced note
        const char* forma;
        bool aborta;
    } casos[] = {
        {&Impressao_Nota_Devolucao_Nastrel_Dorphane, 4, "Zaferu", true},
        {&Impressao_Nota_Devolucao_Nastrel_Dorphane, 5, "Quelmo", true},
        {&Impressao_Nota_Devolucao_Nastrel_Dorphane, 1, "Dorphane", false},
        {&Impressao_Nota_Devolucao_Nastrel_Dorphane, 0, "Dorphane", false},
        {&Impressao_Nota_Devolucao_Nastrel_Volmiter, 4, "Zaferu", true},
        {&Impressao_Nota_Devolucao_Nastrel_Volmiter, 5, "Quelmo", true},
        {&Impressao_Nota_Devolucao_Nastrel_Volmiter, 1, "Volmiter", false},
        {&Impressao_Nota_Devolucao_Nastrel_Volmiter, 0, "Volmiter", false},
    };
    int id = 2000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.forma << " company " << c.empresa);
        ++id;
        // The value 0 is translated into a return of company 1 with no notes.
        EXPECT_EQ(ImprimeSo(c.procedimento, {.id = id, .empresa = c.empresa == 0 ? 1 : c.empresa,
                                             .notas = c.empresa == 0 ? 0 : 1}),
                  c.aborta);
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(Forma(), QString::fromLatin1(c.forma));
        // The return is marked as printed whichever form did the work.
        EXPECT_EQ(Marca(id), QStringLiteral("I %1").arg(800 + id));
        EXPECT_TRUE(ui.Done());
    }
    // Without the return screen: the warning once, then this form.
    for (Procedimento p : {&Impressao_Nota_Devolucao_Nastrel_Dorphane, &Impressao_Nota_Devolucao_Nastrel_Volmiter}) {
        // Without the screen the look-up fails. Company 4 would otherwise be handed over, so the
        // form's own name below shows that it went on by itself after the warning.
        tela.reset();
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Devolucao({.id = ++id, .empresa = 4});
        Seleciona({id});
        ui.ExpectMessageBox(QStringLiteral("Nota Fiscal não encontrada para impressão."), QStringLiteral(".:: Advertência ::."));
        EsperaSetup();
        EXPECT_FALSE(Imprime(p));
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(Forma(), p == &Impressao_Nota_Devolucao_Nastrel_Dorphane ? QStringLiteral("Dorphane")
                                                                           : QStringLiteral("Volmiter"));
        EXPECT_EQ(Marca(id), QStringLiteral("I %1").arg(800 + id));
        EXPECT_TRUE(ui.Done());
    }
}

// A return already printed or cancelled can be printed again on each of the five forms. Its
// situation stays as it was, no number is recorded and the sequence remains at 500.
TEST_F(Continuas, PrintedOrCancelledReturnsPrintOnEveryFormAndWriteNothing) {
    const Procedimento formas[] = {&ImpressaoNotaDevolucaoTonskelfarn, &Impressao_Nota_Devolucao_Desquallin,
                                   &ImpressaoNotaDevolucaoSiblo, &Impressao_Nota_Devolucao_Nastrel_Dorphane,
                                   &Impressao_Nota_Devolucao_Nastrel_Volmiter};
    int id = 2100;
    for (std::size_t f = 0; f < std::size(formas); ++f)
        for (const char* situacao : {"I", "C"}) {
            SCOPED_TRACE(testing::Message() << "form " << f << " " << situacao);
            ++id;
            EXPECT_FALSE(ImprimeSo(formas[f], {.id = id, .situacao = situacao}));
            EXPECT_EQ(Paginas(), 1);
            // Situation and number are joined by a blank, so an unnumbered return ends in that
            // blank.
            EXPECT_EQ(Marca(id), QString::fromLatin1(situacao) + u' ');
            EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
        }
}

// The forms are called through the export table by name, as the configuration does it. The
// differing position of the entry number shows which form answered.
TEST_F(Continuas, TheFiveExportsAreReachedByTheirConfiguredNamesWithOwnerAndPrinter) {
    struct Caso {
        const char* exportacao;
        TPosicao numero;                 // where each form prints the entry number
    } casos[] = {
        {"ex_ImpressaoNotaDevolucaoTonskelfarn", {4, 128}},
        {"ex_impressao_nota_devolucao_desquallin", {6, 113}},
        {"ex_ImpressaoNotaDevolucaoSiblo", {1, 127}},
        {"ex_impressao_nota_devolucao_nastrel_dorphane", {1, 147}},
        {"ex_impressao_nota_devolucao_nastrel_volmiter", {3, 147}},
    };
    // The return is already in state "I", so printing it five times changes nothing and each form
    // shows the same number.
    Devolucao({.id = 2201, .situacao = "I"});
    Seleciona({2201});
    Tela(2201);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exportacao);
        // The name must be registered with the argument list of owner and printer, because the
        // call below passes the screen and the report object.
        const TExportacao& e = TabelaExportacoes().Resolve(QString::fromLatin1(c.exportacao),
                                                           TArgumentosExportacao::DonoEImpressora);
        EXPECT_EQ(e.Familia, TFamiliaExportacao::NotaDevolucao);
        EsperaSetup();
        ExecutaImpressaoConfigurada(QString::fromLatin1(c.exportacao), tela.get(), &rd);
        // 800 + 2201 = 3001, padded to six digits.
        EXPECT_EQ(Em(c.numero.linha, c.numero.coluna), QStringLiteral("003001"));
        EXPECT_TRUE(ui.Done());
    }
}
