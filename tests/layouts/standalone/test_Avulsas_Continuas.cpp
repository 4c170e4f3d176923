// Stand-alone invoices over several pages (the Nastrel firm's continuous
// forms and LostrevinGomplertavis), on the short Tonskelfarn form, and the
// Jorpalenz printer text.
#include "layouts/standalone/U_ImpressaoNotaAvulsaLostrevinGomplertavis.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaTonskelfarn.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Jorpalenz.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Continuo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Dorphane.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Nastrel_Volmiter.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"
#include "tests/layouts/standalone/AvulsaFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

// Shared base of the tests below. A test first writes its note with Nota, then changes single
// columns through Campo or DescricaoDoItem, which are plain updates and so need the rows to exist.
// Then it selects the note, expects the setup dialog where the form shows one, and prints. The
// assertions read the recorded job by line, column and page, counted from 1 for pages.
class AvulsaContinua : public kaldo::test::AvulsaTest {
protected:
    // Runs again inside a test that prints several cases, so each insert here is preceded by a
    // delete of the same key. The last update unlinks the products from any tax group, which keeps
    // a remark set by ObservacaoIcms out of the next case.
    void InsertRows() override {
        AvulsaTest::InsertRows();
        for (const char* l : {
                 "delete from kaldo_fis.empresa where codigo_empresa = 9",
                 "insert into kaldo_fis.empresa (codigo_empresa, razao_social, sif) values (9, 'Volmiter Nove', '109')",
                 "delete from kaldo_mat.nota_saida_sequencia where codigo_empresa = 9",
                 "insert into kaldo_mat.nota_saida_sequencia values (9, 500)",
                 "delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida between 10400 and 10499",
                 "delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms between 10400 and 10499",
                 "delete from kaldo_ven.grupo_icms where sequencial_grupo_icms between 10400 and 10499",
                 "update kaldo_ven.produto set sequencial_grupo_icms = null where sequencial_produto between 1041 and 1049",
             })
            Run(QString::fromUtf8(l));
    }
    // The carry lines' amount: items 1..n at 255 × g.
    static QString Soma(int n) { return FormatFloat(QStringLiteral("##,###,##0.00"), 255.0 * n * (n + 1) / 2); }
    // The assignment is pasted into the SQL as it stands: it may set several columns and use
    // expressions such as repeat(), but text values must bring their own quotes. It must hold no
    // place marker such as %1, since the key is filled in by a second arg().
    void Campo(int seq, const QString& atribuicao) {
        Run(QStringLiteral("update kaldo_mat.nota_saida set %1 where sequencial_nota_saida = %2").arg(atribuicao).arg(seq));
    }
    // Item keys are the note's key times 100 plus the item's position from 1, so item 25 of note
    // 10401 is row 1040125. The expression is SQL, not plain text.
    void DescricaoDoItem(int seq, int g, const QString& expr) {
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set descricao = %1 where sequencial_item_nota_servico = %2")
                .arg(expr).arg(seq * 100 + g));
    }
    // A tax-group remark for every item of the fixture's products.
    void ObservacaoIcms(const QString& expr) {
        // Makes sure that MT has a region, without replacing one already stored: coalesce fills 3
        // in only where the column is null.
        Run(QStringLiteral("insert into kaldo_mat.estado (uf, codigo_regiao_uf) values ('MT', 3)"
                           " on conflict (uf) do update set codigo_regiao_uf = coalesce(kaldo_mat.estado.codigo_regiao_uf, 3)"));
        Run(QStringLiteral("insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (10401)"));
        // The destination is read from the MT row instead of being written as 3, so the group's
        // item matches the state whatever region the database already had.
        Run(QStringLiteral("insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                           " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, observacao)"
                           " select 10401, 10401, 1041, codigo_regiao_uf, '000', %1 from kaldo_mat.estado where uf = 'MT'")
                .arg(expr));
        // Linking the products is what makes the remark reach the notes. The link stays until
        // InsertRows sets it back to null.
        Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 10401 where sequencial_produto between 1041 and 1049"));
    }
    // Page 0 searches the whole job, other values one page counted from 1. The match is a
    // substring within a single printed item, so a phrase split over two items is not found.
    bool Contem(const QString& texto, int pagina = 0) const {
        const auto& paginas = rd.Trabalho().Paginas;
        for (std::size_t p = 0; p < paginas.size(); ++p) {
            if (pagina && static_cast<int>(p) + 1 != pagina) continue;
            for (const TRDItem& i : paginas[p].Itens)
                if (i.Texto.contains(texto)) return true;
        }
        return false;
    }
};

// The rows per page and where the page breaks, for each continued form.
TEST_F(AvulsaContinua, EachFormBreaksAfterItsRowsWithTheCarryLinesAndTheStars) {
    // Each form is printed twice, once with exactly as many items as a page holds and once with
    // one more, so that a limit off by one in either direction fails.
    struct Caso {
        const char* nome;
        kaldo::test::Procedimento p;
        int limite, primeiraLinha, transporta, transporte, colunaCodigo, linhaEstrela, colunaEstrela;
    };
    const Caso casos[] = {
        {"Continuo", &Impressao_Nota_Avulsa_Nastrel_Continuo, 25, 28, 53, 28, 2, 57, 19},
        {"Dorphane", &Impressao_Nota_Avulsa_Nastrel_Dorphane, 24, 28, 52, 28, 1, 53, 18},
        {"Volmiter", &Impressao_Nota_Avulsa_Nastrel_Volmiter, 25, 27, 52, 27, 2, 52, 19},
        {"Lostrevin", &ImpressaoNotaAvulsaLostrevinGomplertavis, 32, 24, 56, 24, 1, 59, 17},
    };
    for (const Caso& c : casos) {
        for (int extra : {0, 1}) {
            // Each round writes note 10401 again with another item count, so the rows are laid
            // afresh first.
            InsertRows();
            const int itens = c.limite + extra;
            // After the company come the origin, the status before printing, the number of items
            // and the number of titles.
            Nota(10401, 123, 6, "M", "G", itens, 1);
            Seleciona({10401});
            EsperaSetup();
            EXPECT_FALSE(Imprime(c.p)) << c.nome;
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(itens));
            ASSERT_EQ(Paginas(), 1 + extra);
            // Product codes run from 1041 to 1049 and start over. Item 25 gives 24 % 9 = 6 and so
            // code 1047, item 26 gives code 1048, padded on the left to 8 characters.
            const QString ultimo = avulsa::CompletaEsquerda(QString::number(1040 + (itens - 1) % 9 + 1), 8);
            EXPECT_EQ(Em(c.primeiraLinha, c.colunaCodigo), avulsa::CompletaEsquerda(QStringLiteral("1041"), 8));
            if (!extra) {
                // A page that is exactly full stays the only one: its last row is used by an item,
                // with neither a carry line nor stars.
                EXPECT_EQ(Em(c.primeiraLinha + c.limite - 1, c.colunaCodigo), ultimo);
                EXPECT_FALSE(Contem(QStringLiteral("A TRANSPORTAR")));
                EXPECT_NE(Em(c.linhaEstrela, c.colunaEstrela), QStringLiteral("********"));
                continue;
            }
            // The carry is the sum of the items on page 1, without the one that moved on. For 25
            // items that is 255 × 325 = 82.875,00, and page 2 must open with the same amount.
            EXPECT_EQ(Em(c.transporta, 10), QStringLiteral("A TRANSPORTAR....           ") + Soma(c.limite));
            EXPECT_EQ(Em(c.linhaEstrela, c.colunaEstrela), QStringLiteral("********"));
            EXPECT_EQ(Em(c.transporte, 10, 2), QStringLiteral("DE TRANSPORTE....           ") + Soma(c.limite));
            // The carry-in uses up the first row of page 2, so the item that did not fit stands
            // one line lower.
            EXPECT_EQ(Em(c.transporte + 1, c.colunaCodigo, 2), ultimo);
            // The real totals only on the last page.
            EXPECT_NE(Em(c.linhaEstrela, c.colunaEstrela, 2), QStringLiteral("********"));
            EXPECT_FALSE(Contem(QStringLiteral("Valor Total: "), 1));
            EXPECT_TRUE(Contem(QStringLiteral("Valor Total: "), 2));
        }
    }
}

// Covers two breaks that no new item causes: one inside an item's description and one before a
// remark. In both the carry must count all 25 items, because their amounts are already printed on
// the first page.
TEST_F(AvulsaContinua, ContinuoCarriesTheItemOfADescriptionLineAndEveryItemBeforeARemark) {
    // Item 25's description takes a second row: the break comes on it, with item 25 carried.
    Nota(10401, 123, 6, "M", "G", 25, 0);
    // 46 characters against the 45 of a description row, so exactly one letter is left for a
    // second row.
    DescricaoDoItem(10401, 25, QStringLiteral("repeat('P', 45) || 'Q'"));
    // 25 items and a body remark: the remark breaks the page with every item carried.
    Nota(10402, 124, 6, "M", "G", 25, 0);
    Campo(10402, QStringLiteral("observacoes_corpo = 'Lote 7'"));
    Seleciona({10401, 10402});
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Nastrel_Continuo));
    // Two pages for each note: a note starts on a new page, even in the same job.
    ASSERT_EQ(Paginas(), 4);
    EXPECT_EQ(Em(52, 14), QString(45, QLatin1Char('P')));
    EXPECT_EQ(Em(53, 10), QStringLiteral("A TRANSPORTAR....           ") + Soma(25));
    EXPECT_EQ(Em(29, 14, 2), QStringLiteral("Q"));
    // Page 3 is the first page of the second note, so its carry starts from zero again and does
    // not add the first note's items.
    EXPECT_EQ(Em(53, 10, 3), QStringLiteral("A TRANSPORTAR....           ") + Soma(25));
    EXPECT_EQ(Em(29, 7, 4), QStringLiteral("Lote 7"));
    // The number on lines 4 and 85 of every page; the footer once.
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(Em(4, 149, p), p <= 2 ? QStringLiteral("000123") : QStringLiteral("000124")) << p;
        EXPECT_EQ(Em(85, 149, p), Em(4, 149, p)) << p;
        // Odd pages are the first of each note and must have nothing at this place, even pages are
        // the last and must have the footer.
        EXPECT_EQ(Em(85, 40, p).isEmpty(), p % 2 == 1) << p;
    }
    // A long note is no reason to refuse it: both printed and marked.
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
    EXPECT_EQ(Situacao(10402), QStringLiteral("I"));
}

TEST_F(AvulsaContinua, ContinuoNineClassificationsOnThreeLinesAndNoSifForCompany15) {
    // Nine items bring nine classifications, five titles are one more than the form has room for,
    // and the large value makes the amount in words longer than one line.
    Nota(10401, 123, 6, "M", "G", 9, 5, 1234567.89);
    // The second note has its own page, so both companies are compared at the same position in one
    // job.
    Nota(10408, 128, 15, "M", "G", 1, 0);
    Seleciona({10401, 10408});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel_Continuo);
    const int colunas[] = {88, 104, 120, 136};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Em(76 + i / 4, colunas[i % 4]), QStringLiteral("C%1-0201.10.0%1").arg(i + 1)) << i;
    // Words past 80 characters go on at line 21; four title slots, the fifth dropped.
    EXPECT_EQ(Em(20, 17).size(), 80);
    EXPECT_FALSE(Em(21, 17).isEmpty());
    EXPECT_EQ(Em(21, 107), QStringLiteral("000123-1"));
    EXPECT_EQ(Em(24, 107), QStringLiteral("000123-4"));
    EXPECT_FALSE(Contem(QStringLiteral("000123-5")));
    EXPECT_EQ(Em(71, 3), QStringLiteral("MERCADORIA PRODUZIDA POR Nastrel Seis SIF 106"));
    EXPECT_EQ(Em(71, 3, 2), QString());
    // Company 4 still goes to the Zaferu form, with no comment in the dispatch.
    EXPECT_FALSE(avulsa::SqlDespacho({}).contains(QStringLiteral("PRG")));
}

TEST_F(AvulsaContinua, DorphaneHasNoFreightClauseAndSharesLine71) {
    Nota(10401, 123, 6, "M", "G", 3, 5);
    // Freight type 'C' with a value is what prints the clause on the Continuo and Tonskelfarn
    // forms, so its absence below belongs to this form and not to the data. The 75 characters make
    // a line of 70 with 5 left over.
    Campo(10401, QStringLiteral("tipo_frete = 'C', frete = 50, observacoes_adicionais = repeat('x', 75)"));
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                       " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,"
                       " aliquota, imposto_debitado, observacoes) values"
                       " (1040101, 10401, 1, 1, 5101, 1000, 12, 120, 'Venda')"));
    Seleciona({10401});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel_Dorphane);
    EXPECT_FALSE(Contem(QStringLiteral("CLAUSULA CIF")));
    EXPECT_EQ(Em(56, 19), QStringLiteral("0,00"));
    EXPECT_EQ(Em(25, 22), QStringLiteral("000123-4"));
    EXPECT_FALSE(Contem(QStringLiteral("000123-5")));
    // The remark's second line and the first tax row, both at line 71 from column 3.
    EXPECT_EQ(Em(70, 3), QString(70, QLatin1Char('x')));
    EXPECT_EQ(Em(71, 3), QStringLiteral("   5101"));
    EXPECT_TRUE(Contem(QStringLiteral("xxxxx")));
    EXPECT_EQ(Em(73, 3), QStringLiteral("C1-0201.10.01"));
    EXPECT_EQ(Em(75, 3), QStringLiteral("C3-0201.10.03"));
    ComparaGolden(QStringLiteral("avulsa-dorphane"));
}

TEST_F(AvulsaContinua, VolmiterSixTitlesNoIpiAndCompany9sName) {
    // The stored company name is 'Volmiter Nove', so finding the longer name on the page proves
    // that the setting wins over the table. The SIF number still comes from the company's row.
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("ProdutorEmpresa9"), QStringLiteral("Frigorífico Volmiter Nove S.A."));
    Nota(10401, 123, 9, "M", "G", 2, 7);
    Seleciona({10401});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel_Volmiter);
    EXPECT_EQ(Em(19, 107), QStringLiteral("000123-1"));
    EXPECT_EQ(Em(24, 107), QStringLiteral("000123-6"));
    EXPECT_FALSE(Contem(QStringLiteral("000123-7")));
    EXPECT_EQ(Em(27, 153), QStringLiteral("12,0"));
    // The column after the 12,0 rate stays empty on this form.
    EXPECT_EQ(Em(27, 157), QString());
    EXPECT_EQ(Em(64, 3), QStringLiteral("MERCADORIA PRODUZIDA POR Frigorífico Volmiter Nove S.A. SIF 109"));
    EXPECT_EQ(Em(69, 108), QStringLiteral("000123"));
    ComparaGolden(QStringLiteral("avulsa-volmiter"));
}

TEST_F(AvulsaContinua, LostrevinSevenTitlesSifAlwaysAndAForeignCustomer) {
    Nota(10401, 123, 1, "M", "G", 2, 8, 1234.56, 1043);
    Seleciona({10401});
    EsperaSetup();
    Imprime(&ImpressaoNotaAvulsaLostrevinGomplertavis);
    EXPECT_EQ(Em(18, 107), QStringLiteral("000123-1"));
    EXPECT_EQ(Em(24, 107), QStringLiteral("000123-7"));
    EXPECT_FALSE(Contem(QStringLiteral("000123-8")));
    // Company 1 has no SIF: the line still prints, ending in " SIF ".
    EXPECT_EQ(Em(71, 3), QStringLiteral("MERCADORIA PRODUZIDA POR Frigorífico Um Ltda SIF "));
    // Without a Brazilian registration the form prints the number's mask filled with zeros, and
    // ISENTO for the state registration.
    EXPECT_EQ(Em(12, 112), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(16, 107), QStringLiteral("ISENTO"));
    bool emNegrito = false;
    for (const TRDItem& i : rd.Trabalho().Paginas.front().Itens)
        if (i.Linha == 3 && i.Coluna == 147) emNegrito = (i.Fonte & vcl::negrito) && (i.Fonte & vcl::comp12);
    EXPECT_TRUE(emNegrito);
    EXPECT_EQ(Em(83, 147), QStringLiteral("000123"));
    ComparaGolden(QStringLiteral("avulsa-lostrevin"));
}

TEST_F(AvulsaContinua, ContinuoGoldenOfANoteOverTwoPages) {
    // Thirty items pass the limit of 25, so the golden file covers the carry lines, the freight
    // clause, a remark and a wrapped description together.
    Nota(10401, 123, 6, "M", "G", 30, 3);
    Campo(10401, QStringLiteral("tipo_frete = 'C', frete = 50, observacoes_corpo = 'Lote 7'"));
    // The text is 17 + 8 × 9 = 89 characters, well past the 45 of one row, so item 2 moves all
    // later items down.
    DescricaoDoItem(10401, 2, QStringLiteral("'Picanha maturada ' || repeat('especial ', 8)"));
    Seleciona({10401});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel_Continuo);
    // The clause follows the items, so it is looked for on page 2, where they end.
    EXPECT_TRUE(Contem(QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00"), 2));
    ComparaGolden(QStringLiteral("avulsa-continuo"));
}

// The form has 13 rows and no second page: a note that needs more is refused as a whole. The
// freight clause counts as a row, so 13 items alone fit and 13 with the clause do not.
TEST_F(AvulsaContinua, TonskelfarnThirteenRowsAndTheClauseThatMakesFourteen) {
    struct Caso {
        int itens;
        bool clausula, recusa;
    };
    for (const Caso c : {Caso{13, false, false}, Caso{13, true, true}, Caso{12, true, false}, Caso{11, true, false}}) {
        InsertRows();
        Nota(10401, 123, 6, "M", "G", c.itens, 0);
        if (c.clausula) Campo(10401, QStringLiteral("tipo_frete = 'C', frete = 50"));
        Seleciona({10401});
        EsperaSetup();
        SCOPED_TRACE(std::to_string(c.itens) + (c.clausula ? " with the clause" : ""));
        // The expected message has to be registered before printing, because it is shown during
        // the call.
        if (c.recusa) ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
        // Imprime returns true for a refused note. Such a note also keeps its status 'G', and
        // there is no page to look at, so the loop goes on to the next case.
        EXPECT_EQ(Imprime(&ImpressaoNotaAvulsaTonskelfarn), c.recusa);
        EXPECT_EQ(Situacao(10401), c.recusa ? QStringLiteral("G") : QStringLiteral("I"));
        if (c.recusa) continue;
        EXPECT_EQ(LinhasDaPagina(), 66);
        EXPECT_EQ(Em(21 + c.itens, 9), QStringLiteral("Picanha %1").arg(c.itens));
        // 12 rows take no blank line before the clause, 11 one: both on line 34.
        if (c.clausula) {
            EXPECT_TRUE(Em(34, 11).startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF."))) << Em(34, 11).toStdString();
        }
    }
}

TEST_F(AvulsaContinua, TonskelfarnRunningTitlesAndRemarksCutAt300And429) {
    // Created without titles, because the loop below writes four with numbers and values of its
    // own.
    Nota(10401, 123, 6, "M", "G", 1, 0);
    for (int t = 1; t <= 4; ++t) {
        Titulo(10401, t, QStringLiteral("000123-%1").arg(t));
        // Titulo must have written the row before its value can be changed. Values of 1000 to 4000
        // let each entry be told apart on the page.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = 1000 * %1 where sequencial_titulo_receber = %2")
                .arg(t).arg(1040100 + t));
    }
    // 301 characters, so that 'c' is the first one past the limit. Each block of 150 has its own
    // letter, which shows where the lines are cut.
    Campo(10401, QStringLiteral("observacoes_corpo = repeat('a', 150) || repeat('b', 150) || 'c'"));
    // The same idea for the tax-group remark: 3 × 143 = 429 characters are kept and 'g' is number
    // 430.
    ObservacaoIcms(QStringLiteral("repeat('d', 143) || repeat('e', 143) || repeat('f', 143) || 'g'"));
    DescricaoDoItem(10401, 1, QStringLiteral("'Picanha Maturada Bovina Resfriada Embalada a Vácuo Peça Inteira Especial'"));
    Seleciona({10401});
    EsperaSetup();
    Imprime(&ImpressaoNotaAvulsaTonskelfarn);
    // Entries of 30 characters: three a line at 1, 41, 81; the fourth on the next line.
    EXPECT_EQ(Em(18, 1), QStringLiteral("000123-1  02/04/2026  1.000,00"));
    EXPECT_EQ(Em(18, 41), QStringLiteral("000123-2  03/04/2026  2.000,00"));
    EXPECT_EQ(Em(18, 81), QStringLiteral("000123-3  04/04/2026  3.000,00"));
    EXPECT_EQ(Em(19, 1), QStringLiteral("000123-4  05/04/2026  4.000,00"));
    // The description as stored, accents and all.
    EXPECT_EQ(Em(22, 9), QStringLiteral("Picanha Maturada Bovina Resfriada Embalada a Vácuo Peça Inteira Especial"));
    EXPECT_EQ(Em(23, 9), QString(150, QLatin1Char('a')));
    EXPECT_EQ(Em(24, 9), QString(150, QLatin1Char('b')));
    EXPECT_EQ(Em(25, 9), QString(143, QLatin1Char('d')));
    EXPECT_EQ(Em(27, 9), QString(143, QLatin1Char('f')));
    // Compares whole items, as Contem would find the letters c and g inside ordinary words.
    for (const TRDItem& i : rd.Trabalho().Paginas.front().Itens) {
        EXPECT_FALSE(i.Texto == QStringLiteral("c") || i.Texto == QStringLiteral("g")) << i.Linha << "," << i.Coluna;
    }
    EXPECT_EQ(Em(41, 85), QStringLiteral("0,00"));
    EXPECT_EQ(Em(50, 105), QStringLiteral("510,500"));
    EXPECT_FALSE(Contem(QStringLiteral(":")));   // no exit time
    ComparaGolden(QStringLiteral("avulsa-tonskelfarn"));
}

// The Jorpalenz printer text.
class Jorpalenz : public AvulsaContinua {
protected:
    // Sends the PRN destination to a print queue, so the finished text arrives in enviados as
    // bytes and not as a page of positioned items.
    void SetUp() override {
        AvulsaContinua::SetUp();
        WriteSetting(kRDprintDestinos, QStringLiteral("PRN"), QStringLiteral("fila:epson_raw"));
    }
    // A Jorpalenz note: `itens` items, discounts of four types, titles (two of one date and value, one without date).
    void NotaJorpalenz(int seq, int numero, int itens) {
        // No titles come with the note; a test that wants them calls Titulos afterwards. Form
        // control is switched off here each time, and the customer gets fixed data because the
        // header lines are compared character by character.
        Nota(seq, numero, 6, "M", "G", itens, 0, 1234.56);
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = 0"));
        Run(QStringLiteral("update kaldo_fin.cliente set razao_social = 'Açougue Boi Bravo Ltda', endereco = 'Rua das Flores',"
                           " numero = '10', bairro = 'Centro', cep = '78000-000', cidade = 'Cuiabá',"
                           " inscricao_estadual = '13.104.104-1' where codigo_cliente = 1041"));
    }
    // One arg() fills every %1, both in the note's key and in the discount keys, which run from
    // 104011 to 104014 for note 10401.
    void Descontos(int seq) {
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                           " tipo, percentual, valor) values (%1 * 10 + 1, %1, 'PR', 2, 10), (%1 * 10 + 2, %1, 'ES', 1.5, 7.5),"
                           " (%1 * 10 + 3, %1, 'CO', 0, 3), (%1 * 10 + 4, %1, 'TR', 10, 1)").arg(seq));
    }
    // The three values add up to the note's 1.234,56. The first two share date and value, and the
    // third has no date, so that both special cases of the due-date list occur.
    void Titulos(int seq) {
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento,"
                           " valor, sequencial_nota_saida) values (%1 * 100 + 1, '1', date '2026-04-10', 500, %1),"
                           " (%1 * 100 + 2, '2', date '2026-04-10', 500, %1), (%1 * 100 + 3, '3', null, 234.56, %1)").arg(seq));
    }
    // Expects exactly one job since enviados was last cleared. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value. The text ends in a line break, so the
    // split leaves an empty last entry, which is removed to keep the count equal to the printed
    // lines.
    QStringList Linhas() const {
        EXPECT_EQ(enviados.size(), 1u);
        if (enviados.empty()) return {};
        const QString texto = FromWindows1252(enviados.front());
        EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n")));
        QStringList l = texto.split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }
};

TEST_F(Jorpalenz, TheDemoNotesBytesAsTheyGoToThePrinter) {
    NotaJorpalenz(10401, 123, 3);
    Descontos(10401);
    Titulos(10401);
    Campo(10401, QStringLiteral("observacoes_corpo = 'Entregar na câmara fria 2'"));
    Seleciona({10401});
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Jorpalenz));
    ASSERT_EQ(enviados.size(), 1u);
    const QStringList l = Linhas();
    // Indexes into l start at 0, so l[3] is the fourth printed line.
    EXPECT_EQ(l.size(), 36);   // one form
    EXPECT_EQ(l[3], QStringLiteral("\x1b\x12") + QString(69, u' ') + QStringLiteral("     123"));
    EXPECT_EQ(l[10], QString(8, u' ') + QStringLiteral("Açougue Boi Bravo Ltda").leftJustified(44) + QString(4, u' ') +
                         QStringLiteral("78000-000"));
    EXPECT_EQ(l[13], QString(8, u' ') + QStringLiteral("10.410.410/0010-41").leftJustified(23) + QString(24, u' ') +
                         QStringLiteral("13.104.104-1    "));
    // Items take l[16] to l[18] and the four discounts l[19] to l[22], which makes l[20] the
    // second discount, 'ES'.
    EXPECT_EQ(l[16], QStringLiteral("        1 ") + QStringLiteral("Picanha 1").leftJustified(38) +
                         QStringLiteral("   25,5000      255,00"));
    EXPECT_EQ(l[20], QStringLiteral("  ") + QStringLiteral("(#) DESCONTO ESPECIAL (  1,50% )").leftJustified(40) +
                         QString(16, u' ') + QStringLiteral("        7,50"));
    EXPECT_EQ(l[23], QString(12, u' ') + QStringLiteral("VENCIMENTO(s):"));
    // Two titles of 500 fall due on this date but give one line of 500,00: equal entries are
    // merged, not added up. The title without a date comes last, as C/APRES.
    EXPECT_EQ(l[24], QString(13, u' ') + QStringLiteral("10/04/2026  -        500,00"));
    EXPECT_EQ(l[25], QString(13, u' ') + QStringLiteral("C/APRES  -        234,56"));
    // The bytes as a file: code page, control codes and widths.
    const QString arquivo = QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/standalone/golden/avulsa-jorpalenz.prn");
    // Opened without the Text flag, so Qt does not translate the line ends and the comparison
    // holds byte for byte. With the environment variable set, the file is rewritten and this run
    // compares nothing with it.
    QFile g(arquivo);
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(enviados.front());
    } else {
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        EXPECT_EQ(g.readAll(), enviados.front());
    }
    // In Windows-1252 the ç is the single byte E7, where UTF-8 would send two.
    EXPECT_TRUE(enviados.front().contains("A\xe7ougue"));
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
}

TEST_F(Jorpalenz, TwelveRowsOpenAnEmptySecondFormAndTheFirstTitleCanMakeThirteen) {
    // 12 items: the carry-out line, 7 empty lines and the second header.
    NotaJorpalenz(10401, 123, 12);
    Seleciona({10401});
    Imprime(&Impressao_Nota_Avulsa_Jorpalenz);
    QStringList l = Linhas();
    // Stops the test here if the text is too short, before the fixed indexes below run past its
    // end.
    ASSERT_GE(l.size(), 50);
    // Twelve items fill l[16] to l[27], and the carry follows at once: 255 × 78 = 19.890,00. The
    // second form then begins at l[36], and its customer line is ten lines further, at l[46].
    EXPECT_EQ(l[28], QStringLiteral("\x1b\x12") + QString(5, u' ') + QStringLiteral("A TRANSPORTAR") + QString(40, u' ') +
                         QStringLiteral("   19.890,00"));
    for (int i = 29; i < 36; ++i) EXPECT_EQ(l[i], QString()) << i;
    EXPECT_EQ(l[36], QStringLiteral("\x1b\x30"));
    EXPECT_EQ(l[46], QString(8, u' ') + QStringLiteral("Açougue Boi Bravo Ltda").leftJustified(44) + QString(13, u' ') +
                         QStringLiteral("78000-000"));
    // No carry-in line on a form without rows.
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("DE TRANSPORTE")));

    // 10 items, a discount and the titles: the title that makes 13 rows ends the form.
    enviados.clear();
    InsertRows();
    NotaJorpalenz(10402, 124, 10);
    // One discount instead of the four of Descontos, to reach the limit exactly: 10 items, the
    // discount, the due-date heading and the first title make 13 rows, l[16] to l[28].
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                       " tipo, percentual, valor) values (104021, 10402, 'PR', 2, 10)"));
    Titulos(10402);
    Seleciona({10402});
    Imprime(&Impressao_Nota_Avulsa_Jorpalenz);
    l = Linhas();
    ASSERT_GE(l.size(), 60);
    EXPECT_EQ(l[27], QString(12, u' ') + QStringLiteral("VENCIMENTO(s):"));
    EXPECT_TRUE(l[28].startsWith(QString(13, u' ') + QStringLiteral("10/04/2026")));
    EXPECT_TRUE(l[29].contains(QStringLiteral("A TRANSPORTAR")));
    // The next form opens with the carry-in of the first form's items.
    EXPECT_EQ(l[53], QString(7, u' ') + QStringLiteral("DE TRANSPORTE") + QString(40, u' ') + QStringLiteral("   14.025,00"));
    EXPECT_TRUE(l[54].contains(QStringLiteral("C/APRES")));
}

// Nothing selected (or nothing of origin 'M'): no empty job goes to the printer, whose queue
// would refuse it as an error, and nothing is written.
TEST_F(Jorpalenz, AnEmptySelectionSendsAnEmptyFileAndWritesNothing) {
    NotaJorpalenz(10401, 123, 2);
    // The note exists and can be selected, but its origin is not 'M', so the second pass must end
    // like the first, where nothing is selected.
    Campo(10401, QStringLiteral("origem = 'P'"));
    for (bool selecionada : {false, true}) {
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        enviados.clear();
        if (selecionada) Seleciona({10401});
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Jorpalenz)) << selecionada;
        // The sink is called once, with no bytes in it.
        ASSERT_EQ(enviados.size(), 1u) << selecionada;
        EXPECT_TRUE(enviados.front().isEmpty()) << selecionada;
        EXPECT_EQ(Situacao(10401), QStringLiteral("G")) << selecionada;
    }
}

// The steps build on each other: they share two notes, the selection and the byte sink, so the
// order matters. Note 10402 must come out of each failed or rolled-back step with status 'G' for
// the next one to mean anything.
TEST_F(Jorpalenz, OneNoteARunARefusedHandOverAndTheControlledForm) {
    NotaJorpalenz(10401, 123, 2);
    NotaJorpalenz(10402, 124, 2);
    // Note 10401 is already marked 'I' and is printed all the same, so the status does not filter
    // the selection.
    Campo(10401, QStringLiteral("observacoes_corpo = repeat('o', 200), situacao = 'I'"));
    // Selected in reverse order to show that the key decides. Just one note is printed in a run,
    // which is why 10402 still has 'G' afterwards.
    Seleciona({10402, 10401});
    Imprime(&Impressao_Nota_Avulsa_Jorpalenz);
    const QStringList l = Linhas();
    // The first note by key; an observation of 200 characters loses 166 to 200.
    EXPECT_EQ(l[3].right(8), QStringLiteral("     123"));
    EXPECT_EQ(l[30], u' ' + QString(55, u'o'));
    // Three lines of 55 characters hold 165 of the 200. The last of them shares its line with the
    // note's total.
    EXPECT_EQ(l[32], u' ' + QString(55, u'o') + u' ' + QStringLiteral("    1.234,56"));
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));

    // The printer refuses: the note stays as it was.
    enviados.clear();
    // Without this, 10401 would still be selected and, having the lower key, would be printed
    // instead of 10402.
    Run(QStringLiteral("delete from kaldo.clausula_in"));
    Seleciona({10402});
    SetPrinterByteSink([](const TPrinterTarget&, const QByteArray&, const QString&, int) {
        throw EInOutError(QStringLiteral("Impressora desligada"));
    });
    // The error reaches the caller, the mark is undone and the transaction opened for the print is
    // closed again.
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Jorpalenz), EInOutError);
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));
    EXPECT_FALSE(db->InTransaction());

    // Refused inside the host's transaction: only the mark goes, the host's work stays open.
    db->StartTransaction();
    // An unrelated change made by the host before printing. It must still be readable after the
    // failure, which shows that the undo stops at the print's own work.
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'do hospedeiro' where sequencial_nota_saida = 10401"));
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Jorpalenz), EInOutError);
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));
    EXPECT_EQ(Valor(QStringLiteral("select observacoes_corpo from kaldo_mat.nota_saida where sequencial_nota_saida = 10401")),
              QStringLiteral("do hospedeiro"));
    // Ends the host's transaction and drops its change, so the next step starts with none open.
    db->Rollback();

    // The mark fails: nothing goes to the printer.
    SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    // Lets the database itself refuse the mark, for note 10402 alone. PostgreSQL's "not valid"
    // skips the check of existing rows but still applies it to the coming update. An empty
    // enviados then proves that the mark is written before the bytes are sent.
    Run(QStringLiteral("alter table kaldo_mat.nota_saida add constraint recusa_marca_10402"
                       " check (situacao <> 'I' or sequencial_nota_saida <> 10402) not valid"));
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Jorpalenz), Exception);
    // Dropped before the assertions, as the later steps have to be able to mark this note.
    Run(QStringLiteral("alter table kaldo_mat.nota_saida drop constraint recusa_marca_10402"));
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));
    EXPECT_FALSE(db->InTransaction());

    // Sent inside the host's transaction: the mark waits for the host's commit.
    db->StartTransaction();
    Imprime(&Impressao_Nota_Avulsa_Jorpalenz);
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(Situacao(10402), QStringLiteral("I"));
    // The bytes are already sent, but the mark goes back with the host's transaction: the print
    // commits nothing by itself when it did not open the transaction.
    db->Rollback();
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));
    enviados.clear();

    // A controlled form: the stored number again, with series 'U'; never 0.
    SetPrinterByteSink([this](const TPrinterTarget&, const QByteArray& b, const QString&, int) { enviados.push_back(b); });
    Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = 1"));
    Imprime(&Impressao_Nota_Avulsa_Jorpalenz);
    EXPECT_EQ(Situacao(10402), QStringLiteral("I"));
    // Series and number are read as one value, so this shows in one comparison that the series
    // became 'U' and that 124 was kept.
    EXPECT_EQ(Valor(QStringLiteral("select concat(serie, nota_saida) from kaldo_mat.nota_saida where sequencial_nota_saida = 10402")),
              QStringLiteral("U124"));
    enviados.clear();
    // With form control on, a stored number of 0 has to raise an error before the mark and before
    // any byte is sent. The status is set back to 'G' because the previous print left it at 'I'.
    Campo(10402, QStringLiteral("nota_saida = 0, situacao = 'G'"));
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Jorpalenz), Exception);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));
}

} // namespace
