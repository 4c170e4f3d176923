// The stand-alone invoice forms of the Nastrel family on the frame: the
// company dispatch, the after-print block, the item limit and the set-up,
// each form's own blocks and the golden page models.
#include "tests/layouts/standalone/AvulsaFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

// Each test stores notes with Nota, queues them with Seleciona, announces the set-up's answer with
// EsperaSetup and then runs a form through Imprime. The order matters, because the set-up comes up
// inside Imprime and must already be expected. Afterwards Em, LinhasDaPagina and Paginas read the
// printed job, while Situacao, Titulos and Sequencia read what the run wrote to the database. The
// class adds nothing to its fixture; the page carry-over test at the end does without it and
// drives a TRDprint directly.
class NastrelAvulsa : public kaldo::test::AvulsaTest {};

} // namespace

// One entry point serves three forms, and the highest company number among the selected notes
// decides which one prints them all: 6 gives Nastrel with 86 lines, 5 gives Quelmo and 4 gives
// Zaferu, both with 96. Companies 4 and 5 together therefore both come out on Quelmo.
TEST_F(NastrelAvulsa, TheHighestCompanyOfTheSelectionPicksTheFormForAllNotes) {
    Nota(10401, 123, 6);
    Nota(10402, 124, 4);
    Nota(10403, 125, 5);
    Nota(10404, 126, 6, "A");
    struct Caso {
        std::initializer_list<int> notas;
        int linhas, paginas;
        // True where the run is handed to Zaferu or Quelmo: Imprime then reports an abort although
        // the pages were printed.
        bool aborta;
        int linhaNumero;   // Nastrel 4, Zaferu 3, Quelmo 2 (column 98 or 120)
    };
    // The page length alone cannot tell Zaferu from Quelmo, so the line holding the note number
    // does: 3 for the one, 2 for the other.
    const Caso casos[] = {
        {{10401, 10402}, 86, 2, false, 4},
        {{10402, 10403}, 96, 2, true, 2},
        {{10402}, 96, 1, true, 3},
        // The 'A' note of company 6 sends the run to Nastrel but is not printed.
        {{10404, 10402}, 86, 1, false, 4},
    };
    for (const Caso& c : casos) {
        // Seleciona adds to the selection, so the previous case's notes must go first or they
        // would take part in the choice of form.
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        // Puts the three printable notes in the same state before each case. Note 10404 stays out
        // of the range, so that its 'G' at the end shows that no run marked it.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'I' where sequencial_nota_saida between 10401 and 10403"));
        Seleciona(c.notas);
        EsperaSetup();
        EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Nastrel), c.aborta);
        EXPECT_EQ(LinhasDaPagina(), c.linhas);
        EXPECT_EQ(Paginas(), c.paginas);
        EXPECT_FALSE(Em(c.linhaNumero, c.linhaNumero == 4 ? 98 : 120).isEmpty());
    }
    EXPECT_EQ(Situacao(10404), QStringLiteral("G"));
}

// After printing, a title number becomes the note number plus whatever follows from its "-" on:
// "000123-1" turns into "123-1". A number without a dash is kept whole behind the note number, so
// "7" turns into "1237".
TEST_F(NastrelAvulsa, TheBlockMarksRenumbersAndStoresTheNumberEvenWhenLower) {
    Nota(10401, 123, 6, "M", "G", 1, 0);
    Titulo(10401, 1, QStringLiteral("000123-1"));
    Titulo(10401, 2, QStringLiteral("7"));
    Nota(10405, 99, 1, "M", "I", 1, 0);
    Titulo(10405, 1, QStringLiteral("55-1"));
    Seleciona({10401, 10405});
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Nastrel));
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
    EXPECT_EQ(Titulos(10401), QStringLiteral("123-1,1237"));
    EXPECT_EQ(Sequencia(6), QStringLiteral("123"));
    // The note already printed prints again and writes nothing.
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Titulos(10405), QStringLiteral("55-1"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
    // Both notes travel in a single print job, one page each.
    EXPECT_EQ(enviados.size(), 1u);
}

// The after-print block takes effect note by note. The second title would need 3 + 29 = 32
// characters, so its update fails and the exception reaches the caller, while the first note keeps
// its mark, its new title number and its sequence.
TEST_F(NastrelAvulsa, ABlockFailingOnTheSecondNoteLeavesItAndSendsTheFirst) {
    Nota(10401, 123, 6, "M", "G", 1, 1);
    Nota(10406, 124, 6, "M", "G", 1, 0);
    // 29 characters from the "-" on, after "124": past the title number's 30.
    Titulo(10406, 1, QStringLiteral("X-") + QString(28, QLatin1Char('9')));
    Seleciona({10401, 10406});
    EsperaSetup();
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Nastrel), Exception);
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
    EXPECT_EQ(Titulos(10401), QStringLiteral("123-1"));
    EXPECT_EQ(Situacao(10406), QStringLiteral("G"));
    EXPECT_EQ(Sequencia(6), QStringLiteral("123"));
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Paginas(), 1);
    // The printer must not be left with an open job after the exception.
    EXPECT_FALSE(rd.Aberto());
}

TEST_F(NastrelAvulsa, TwentyRowsPrintAndTwentyOneAreRefusedWithNothingPlaced) {
    // The limit is tried from both sides, with a one-item note ahead of the long one to show what
    // happens to notes already composed.
    for (int itens : {20, 21}) {
        // Restores the fixture's rows, as both passes store the same note numbers.
        InsertRows();
        Nota(10401, 123, 6, "M", "G", 1, 0);
        Nota(10407, 127, 6, "M", "G", itens, 0);
        Seleciona({10401, 10407});
        EsperaSetup();
        if (itens == 21) ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
        EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Nastrel), itens == 21) << itens;
        // The notes before the refused one go out; the refused one places nothing.
        ASSERT_EQ(enviados.size(), 1u);
        // Emptied so that the next pass again counts exactly one job.
        enviados.clear();
        EXPECT_EQ(Paginas(), itens == 21 ? 1 : 2) << itens;
        EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
        EXPECT_EQ(Situacao(10407), itens == 21 ? QStringLiteral("G") : QStringLiteral("I"));
        if (itens == 20) {
            // Items start on row 33, so the twentieth stands on 33 + 19 = 52, here on the second
            // page.
            EXPECT_EQ(Em(52, 11, 2), QStringLiteral("Picanha 20"));
        }
    }
}

TEST_F(NastrelAvulsa, DescriptionsTakeOneRowPerFiftyCharactersUpToTwoHundred) {
    Nota(10401, 123, 6, "M", "G", 0, 0);
    // The items are inserted by hand because Nota was asked for none; they carry no product, which
    // the last check relies on.
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " descricao, valor_total) values (1040101, 10401, repeat('A', 50), 1),"
                       " (1040102, 10401, repeat('B', 50) || 'b', 2),"
                       " (1040103, 10401, repeat('C', 150) || repeat('D', 50) || 'Z', 3)"));
    Seleciona({10401});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel);
    EXPECT_EQ(Em(33, 11), QString(50, QLatin1Char('A')));
    EXPECT_EQ(Em(34, 11), QString(50, QLatin1Char('B')));
    EXPECT_EQ(Em(35, 11), QStringLiteral("b"));
    EXPECT_EQ(Em(36, 11), QString(50, QLatin1Char('C')));
    // The third item fills rows 36 to 38 with C and row 39 with D, which makes 200 characters. The
    // final Z is the 201st and is cut, leaving row 40 empty.
    EXPECT_EQ(Em(39, 11), QString(50, QLatin1Char('D')));
    EXPECT_EQ(Em(40, 11), QString());
    // An item without product prints "-" in its classification slot.
    EXPECT_EQ(Em(77, 84), QStringLiteral("-"));
}

// The set-up is shown even when there is nothing to print, and that run sends no job. Refusing the
// set-up does not cancel a run: the note is still printed and marked.
TEST_F(NastrelAvulsa, AnEmptySelectionAsksTheSetUpAndARefusedOnePrintsAndMarks) {
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Nastrel));
    EXPECT_TRUE(enviados.empty());
    Nota(10401, 123, 6);
    Seleciona({10401});
    EsperaSetup(false);
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Nastrel));
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
}

TEST_F(NastrelAvulsa, NastrelWordsSifTitlesAndClassifications) {
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("ProdutorEmpresa6"), QStringLiteral("Frigorífico Seis Ltda"));
    Nota(10401, 123, 6, "M", "G", 9, 6, 1234567.89);
    Nota(10408, 128, 15, "M", "G", 1, 1, 10);
    Nota(10409, 129, 1, "M", "G", 1, 1, 10);
    Seleciona({10401, 10408, 10409});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel);
    // Words past 80 characters: the first slot moves to the second line.
    EXPECT_EQ(Em(25, 14).size(), 80);
    EXPECT_FALSE(Em(26, 14).isEmpty());
    EXPECT_EQ(Em(26, 101), QStringLiteral("000123-1"));
    EXPECT_EQ(Em(30, 101), QStringLiteral("000123-5"));
    EXPECT_EQ(Em(31, 101), QString());
    EXPECT_EQ(Em(25, 101, 2), QStringLiteral("000128-1"));
    EXPECT_EQ(Em(25, 14, 2), QStringLiteral("DEZ REAIS"));
    // SIF: company 6's producer name; company 15 and a company without SIF none.
    EXPECT_EQ(Em(71, 2), QStringLiteral("MERCADORIA PRODUZIDA POR Frigorífico Seis Ltda SIF 106"));
    EXPECT_EQ(Em(71, 2, 2), QString());
    EXPECT_EQ(Em(71, 2, 3), QString());
    // Eight classification slots; the ninth is dropped.
    EXPECT_EQ(Em(77, 84), QStringLiteral("C1-0201.10.01"));
    EXPECT_EQ(Em(78, 132), QStringLiteral("C8-0201.10.08"));
    // The whole first page is searched, since a ninth classification could turn up at a position
    // no single check looks at.
    for (const TRDItem& i : rd.Trabalho().Paginas.front().Itens)
        EXPECT_FALSE(i.Texto.contains(QStringLiteral("C9-"))) << i.Linha << "," << i.Coluna;
}

TEST_F(NastrelAvulsa, ZaferuFifthTitleSecondItemListAndOnePieceSif) {
    Nota(10402, 124, 4, "M", "G", 2, 5);
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_adicionais = 'Entregar pela manhã'"
                       " where sequencial_nota_saida = 10402"));
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set descricao = repeat('L', 60)"
                       " where sequencial_item_nota_servico = 1040201"));
    Seleciona({10402});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel_Zaferu);
    EXPECT_EQ(Em(17, 12), QStringLiteral("000124-1"));
    EXPECT_EQ(Em(17, 79), QStringLiteral("000124-2"));
    EXPECT_EQ(Em(19, 79), QStringLiteral("000124-5"));
    EXPECT_EQ(Em(19, 12), QString());
    // The long description takes two rows above, one line below.
    EXPECT_EQ(Em(23, 16), QStringLiteral("LLLLLLLLLL"));
    EXPECT_EQ(Em(24, 16), QStringLiteral("Picanha 2"));
    EXPECT_EQ(Em(72, 17), QString(50, QLatin1Char('L')));
    EXPECT_EQ(Em(73, 17), QStringLiteral("Picanha 2"));
    // A SIF text of one piece: the remarks follow on line 56.
    EXPECT_EQ(Em(55, 5), QStringLiteral("MERCADORIA PRODUZIDA POR Zaferu SA SIF 104"));
    EXPECT_EQ(Em(56, 5), QStringLiteral("Entregar pela manhã"));
    ComparaGolden(QStringLiteral("avulsa-zaferu"));
}

TEST_F(NastrelAvulsa, QuelmoCommentsEveryStatementAndHasFourSlots) {
    // The comment option must reach all seven statement builders, placed directly after SELECT.
    avulsa::TOpcoesConsultas o;
    o.comentario = QStringLiteral("/*PRG#7919*/");
    for (const QString& sql : {avulsa::SqlCabecalho(o), avulsa::SqlItens(o), avulsa::SqlParcelas(o),
                               avulsa::SqlObservacoesIcms(o), avulsa::SqlTributacao(o), avulsa::SqlClassificacoes(o),
                               avulsa::SqlImprimiu(o)})
        EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT /*PRG#7919*/ "))) << sql.left(60).toStdString();
    Nota(10403, 125, 5, "M", "G", 2, 5);
    Seleciona({10403});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel_Quelmo);
    EXPECT_EQ(Em(18, 79), QStringLiteral("000125-4"));
    EXPECT_EQ(Em(19, 79), QString());
    EXPECT_EQ(Em(12, 5), QStringLiteral("Rua das Flores 10"));
    EXPECT_EQ(Em(13, 81), QStringLiteral("Centro"));
    EXPECT_EQ(Em(14, 5), QStringLiteral("Cuiabá"));
    EXPECT_EQ(Em(15, 61), QStringLiteral("6533330000"));
    EXPECT_EQ(Situacao(10403), QStringLiteral("I"));
    ComparaGolden(QStringLiteral("avulsa-quelmo"));
}

// Customer 1043 gets the zero-filled registration number and "ISENTO". The additional remarks wrap
// after 70 characters, so 75 leave five on the next line, and the nature code is right-aligned in
// seven places.
TEST_F(NastrelAvulsa, NastrelGoldenPageWithAForeignCustomerAndTaxRows) {
    Nota(10401, 123, 6, "M", "G", 3, 2);
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Lote 7' || chr(10) || 'Câmara 2',"
                       " observacoes_adicionais = repeat('x', 75), tipo_frete = 'C', codigo_cliente = 1043"
                       " where sequencial_nota_saida = 10401"));
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                       " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,"
                       " aliquota, imposto_debitado, observacoes) values"
                       " (1040101, 10401, 1, 1, 5101, 1000, 12, 120, 'Venda de produção própria')"));
    Seleciona({10401});
    EsperaSetup();
    Imprime(&Impressao_Nota_Avulsa_Nastrel);
    EXPECT_EQ(Em(16, 96), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(Em(21, 96), QStringLiteral("ISENTO"));
    EXPECT_EQ(Em(72, 81), QStringLiteral("   5101"));
    EXPECT_EQ(Em(73, 2), QString(70, QLatin1Char('x')));
    EXPECT_EQ(Em(74, 2), QStringLiteral("xxxxx"));
    // Three one-row items from row 33 plus the two lines of body remarks add up to row 38;
    // changing either in the set-up above moves this line.
    EXPECT_TRUE(Em(38, 11).startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF."))) << Em(38, 11).toStdString();
    ComparaGolden(QStringLiteral("avulsa-nastrel"));
}

// Two hundred notes in one run: the time and the statements per note.
TEST_F(NastrelAvulsa, TwoHundredNotesInOneRun) {
    for (int i = 0; i < 200; ++i) {
        Nota(1040000 + i, 1000 + i, 6, "M", "G", 5, 2);
        // One call per note builds up a single selection of 200.
        Seleciona({1040000 + i});
    }
    EsperaSetup();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Nastrel));
    const qint64 ms = t.elapsed();
    EXPECT_EQ(Paginas(), 200);
    // The last note's number, 1000 + 199, is the one left in the sequence.
    EXPECT_EQ(Sequencia(6), QStringLiteral("1199"));
    // The time is recorded and printed but not checked, so a slow machine does not fail the test.
    RecordProperty("milliseconds", static_cast<int>(ms));
    std::printf("200 stand-alone notes on the Nastrel form: %lld ms\n", static_cast<long long>(ms));
    Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida >= 1040000"));
}

// Capacity is two rows a page and the budget one page change. Continua closes the full page with
// the carried total and the asterisks, opens the next, has the caller's header drawn and repeats
// the total there.
TEST(ContinuacaoAvulsa, CarriesTheExactAmountFillsTheFieldsAndKeepsThePageBudget) {
    TRDprint rd;
    rd.SetTamanhoQteLinhas(60);
    rd.SetTamanhoQteColunas(120);
    rd.Abrir();
    avulsa::TContinuacaoAvulsa c;
    c.capacidade = 2;
    c.orcamento = 1;
    c.transportar = {{40, 10}, QStringLiteral("A TRANSPORTAR.... ")};
    c.transporte = {{21, 10}, QStringLiteral("DE TRANSPORTE.... ")};
    c.asteriscos = {{{45, 20}, QStringLiteral("*****")}};
    // 0,10 three times is 0,30 exactly, and thousands keep their cents.
    for (double v : {0.10, 0.10, 0.10, 1234.56}) c.Soma(v);
    // The row count is set by hand to make the page full: 2 of 2 leaves no room for another row.
    c.linhasNaPagina = 2;
    EXPECT_FALSE(c.Cabe());
    int cabecalhos = 0;
    ASSERT_TRUE(c.Continua(rd, [&] { ++cabecalhos; }));
    EXPECT_EQ(cabecalhos, 1);
    EXPECT_EQ(c.linhasNaPagina, 0);
    // Asking for as many rows as the capacity still fits on a fresh page.
    EXPECT_TRUE(c.Cabe(2));
    // Held by reference, so that the count after the refused second change is read from the live
    // job.
    const auto& paginas = rd.Trabalho().Paginas;
    ASSERT_EQ(paginas.size(), 2u);
    auto texto = [&](int pagina, int linha) {
        for (const TRDItem& i : paginas[pagina].Itens)
            if (i.Linha == linha) return i.Texto;
        return QString();
    };
    EXPECT_EQ(texto(0, 40), QStringLiteral("A TRANSPORTAR.... 1.234,86"));
    EXPECT_EQ(texto(0, 45), QStringLiteral("*****"));
    EXPECT_EQ(texto(1, 21), QStringLiteral("DE TRANSPORTE.... 1.234,86"));
    // The budget allows no second page change: nothing is placed.
    EXPECT_FALSE(c.Continua(rd, {}));
    EXPECT_EQ(paginas.size(), 2u);
    rd.Descarta();
    // The page count rounds up and is never below one: 0 rows still need a page, 25 fill it
    // exactly and 26 open a second.
    EXPECT_EQ(avulsa::TContinuacaoAvulsa::Paginas(0, 25), 1);
    EXPECT_EQ(avulsa::TContinuacaoAvulsa::Paginas(25, 25), 1);
    EXPECT_EQ(avulsa::TContinuacaoAvulsa::Paginas(26, 25), 2);
}
