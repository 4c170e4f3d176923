// The Tonskelfarn layout: its short form as a golden rendering, the
// instalments as flowing text that wraps before column 146, and the limit of
// thirteen body lines.
#include "layouts/outgoing/U_Tonskelfarn.h"

#include "platform/print/RDprint.h"
#include "tests/layouts/outgoing/NastrelFixture.h"


using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Adds nothing to LeiauteNastrel: it exists to give the tests below their own suite name. They
// share one course: set titles or discounts, prepare the screen, announce the setup dialog, print,
// then read the note's status, the bytes in enviados and the placed texts of the job.
class Tonskelfarn : public LeiauteNastrel {};

} // namespace

// The status and number are checked in the database, the layout in the golden text, and the page
// format directly.
TEST_F(Tonskelfarn, TheNotePrintsItsShortFormAndIsWrittenBack) {
    Titulos(6, 1234.5);
    TF_Nota_Faturada* f = Prepara({kNotaGerada});
    EsperaSetup();
    ImpressaoNotaSaidaTonskelfarn(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    ASSERT_EQ(enviados.size(), 1u);
    const TRDTrabalho& job = f->RDprint->Trabalho();
    ComparaGolden(QStringLiteral("tonskelfarn.txt"), job.Renderizacao());
    Fotografa(*f->RDprint, QStringLiteral("tonskelfarn"));
    const TRDPagina& p = job.Paginas.at(0);
    EXPECT_EQ(p.Linhas, 66);
    EXPECT_EQ(p.Colunas, 160);
    EXPECT_EQ(p.LPP, Seis);
    // Nothing after the order number.
    for (const TRDItem& i : p.Itens) EXPECT_LE(i.Linha, 51) << i.Texto.toStdString();
}

// Texts of 25 or 27 characters, 10 columns apart: four fit a line.
TEST_F(Tonskelfarn, InstalmentsWrapOntoTheNextLinesAtColumnOne) {
    // Texts start 10 columns after the previous one ends: 1 + 25 + 10 = 36, 36 + 25 + 10 = 71, 71
    // + 27 + 10 = 108. A fifth would start at 145 and pass 146, so it wraps, and the last line is
    // 18 + (n - 1) / 4.
    struct Caso {
        int titulos;
        int ultimaLinha;
    } casos[] = {{4, 18}, {5, 19}, {8, 19}, {9, 20}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulos);
        Titulos(c.titulos, 1234.5);
        TF_Nota_Faturada* f = Prepara({kNotaGerada});
        // Numbering from the form fixes the prefix at 940, which every expected text below
        // carries.
        f->controla_formulario = 1;
        f->numero_nota_inicial = 940;
        EsperaSetup(true);
        ImpressaoNotaSaidaTonskelfarn(&F_Nota_Faturada);
        const TRDTrabalho& job = f->RDprint->Trabalho();
        EXPECT_EQ(Em(job, 18, 1), QStringLiteral("940-1  02/04/2026  500,25"));
        EXPECT_EQ(Em(job, 18, 36), QStringLiteral("940-2  30/04/2026  500,25"));
        EXPECT_EQ(Em(job, 18, 71), QStringLiteral("940-3  01/05/2026  1.234,50"));
        EXPECT_EQ(Em(job, 18, 108), QStringLiteral("940-4  01/05/2026  1.234,50"));
        int impressos = 0, ultima = 0;
        for (const TRDItem& i : job.Paginas.at(0).Itens)
            if (i.Linha >= 18 && i.Linha <= 21 && i.Texto.startsWith(QStringLiteral("940-"))) {
                ++impressos;
                ultima = std::max(ultima, i.Linha);
                EXPECT_LE(i.Coluna + i.Texto.size(), 146);
            }
        EXPECT_EQ(impressos, c.titulos);
        EXPECT_EQ(ultima, c.ultimaLinha);
        if (c.titulos >= 5) {
            EXPECT_TRUE(Em(job, 19, 1).startsWith(QStringLiteral("940-5  ")));
        }
        if (c.titulos >= 9) {
            EXPECT_TRUE(Em(job, 20, 1).startsWith(QStringLiteral("940-9  ")));
        }
    }
}

// 2 items, the seal, 3 delivery-place lines and the remark: 7; each discount one more.
TEST_F(Tonskelfarn, ThirteenBodyLinesPrintFourteenRefuseTheNote) {
    // With the fixed 7 lines, 6 discounts give 13 and still print, while 7 give 14 and are
    // refused.
    struct Caso {
        int descontos;
        bool recusada;
    } casos[] = {{6, false}, {7, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descontos);
        Descontos(c.descontos);
        TF_Nota_Faturada* f = Prepara({kNotaGerada});
        // Emptied for each case, so that the checks on enviados concern this run alone.
        enviados.clear();
        EsperaSetup();
        if (c.recusada) {
            // The refusal must leave no trace: the note keeps its status and old number, no bytes
            // go out and the job is not left open.
            ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
            EXPECT_THROW(ImpressaoNotaSaidaTonskelfarn(&F_Nota_Faturada), EAbort);
            EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
            EXPECT_TRUE(enviados.empty());
            EXPECT_FALSE(f->RDprint->Aberto());
        } else {
            ImpressaoNotaSaidaTonskelfarn(&F_Nota_Faturada);
            EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
            EXPECT_EQ(enviados.size(), 1u);
            Volta();
        }
    }
}

// Thirteen lines on the first note do not count against the second.
TEST_F(Tonskelfarn, TheBodyLineCountStartsAtZeroForEachNote) {
    // Brings the first note to exactly 13 lines, so a count carried over would refuse the second
    // at once.
    Descontos(6);
    TF_Nota_Faturada* f = Prepara({kNotaGerada, kNotaGerada2});
    // One expected dialog for each note, since each goes out as a job of its own.
    EsperaSetup();
    EsperaSetup();
    ImpressaoNotaSaidaTonskelfarn(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 907"));
    EXPECT_EQ(enviados.size(), 2u);
    EXPECT_EQ(Em(f->RDprint->Trabalho(), 22, 1), QStringLiteral("  101"));
}
