// The Calmquin layout: all notes of a run in one job of RDprint4 after the
// print dialog, its page map as a golden rendering, the numbering of new
// notes and reprints, the six-digit number, the item count moving the body
// remarks and the additional remarks kept to their lines.
#include "layouts/outgoing/U_Calmquin.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Leiaute_Um_Trabalho.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"


using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

class Calmquin : public LeiauteNota {
protected:
    void Itens(int nota, int quantos) {
        // The lots go before the items, because they are found through the items' ids. Clearing
        // both lets a test call this again with another count: 20 items take the ids 32501 to
        // 32520.
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in"
                           " (select id_item_saida_produto from kaldo_ven.item_saida_produto"
                           "  where sequencial_nota_saida = %1)").arg(nota));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = %1").arg(nota));
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                           " sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, peso)"
                           " select 32500 + g, %1, 32001, 1, 10, 5 from generate_series(1, %2) g").arg(nota).arg(quantos));
    }
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint4->Trabalho(); }
};

} // namespace

TEST_F(Calmquin, TheNoteTakesTheNextNumberPrintsItsMapAndIsWrittenBack) {
    ObservacoesETransportadora();
    Run(QStringLiteral("update kaldo_ven.parametros set utiliza_selo_fiscal = 1 where codigo_empresa = 32001"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set selo_fiscal = 'SF-3901' where sequencial_nota_saida = 32011"));
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    // Reopened so that the query holds the seal setting changed above even if the screen had read
    // the parameters earlier.
    n->Q_Parametros->Close();
    n->Q_Parametros->Open();
    ui.ExpectPrinterSetup(true);
    Impressao_Nota_Saida_Calmquin(&F_Nota_Faturada);
    // The sequence stood at 905, so the note leaves its provisional 900 for 906. Its titles follow
    // and keep their own endings -1 and -2.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2"}));
    EXPECT_EQ(Um(QStringLiteral("select serie from kaldo_mat.nota_saida where sequencial_nota_saida = 32011")),
              QStringLiteral("1"));
    EXPECT_FALSE(db->InTransaction());
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_FALSE(n->Q_Imprime_Nota->Active());
    ComparaGolden(QStringLiteral("calmquin.txt"), SemHora(Job().Renderizacao(), QStringLiteral("L014 C086 12cpp"), false));
    const TRDPagina& p = Job().Paginas.at(0);
    EXPECT_EQ(p.Linhas, 66);
    EXPECT_EQ(p.Colunas, 96);
    EXPECT_EQ(p.LPP, Seis);
    EXPECT_EQ(p.Padrao, S12cpp);
    Fotografa(*n->RDprint4, QStringLiteral("calmquin"));
}

TEST_F(Calmquin, ARunOfNewAndPrintedNotesIsOneJobWithConsecutiveNumbersForTheNewOnes) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada, kNotaImpressa, kNotaGerada2});
    ui.ExpectPrinterSetup(true);
    Impressao_Nota_Saida_Calmquin(&F_Nota_Faturada);
    // Ordered by the stored number: 900, 901 (printed), 905.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 901"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 907"));
    EXPECT_EQ(Sequencia(), QStringLiteral("907"));
    ASSERT_EQ(enviados.size(), 1u);
    ASSERT_EQ(Job().Paginas.size(), 3u);
    EXPECT_EQ(Em(Job(), 1, 3, 86), QStringLiteral("000906"));
    EXPECT_EQ(Em(Job(), 2, 3, 86), QStringLiteral("000901"));
    EXPECT_EQ(Em(Job(), 3, 3, 86), QStringLiteral("000907"));
    EXPECT_EQ(Em(Job(), 3, 62, 86), QStringLiteral("000907"));
    // With numbers from the sequence the field ends on the last number given. With typed numbers
    // it ends one past it, as the test with 920 shows.
    EXPECT_EQ(n->numero_nota_inicial, 907);
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(Calmquin, RunsThatPrintNothing) {
    struct Caso {
        const char* nome;
        bool dialogo;
        bool comNota;
    };
    // The first case has a note but a refused dialog, the second an accepted dialog but no note.
    // Both must leave the note at G 900 and the sequence at 905, with no open or filled job on the
    // component.
    for (const Caso& c : {Caso{"refused dialog", false, true}, Caso{"no note", true, false}}) {
        SCOPED_TRACE(c.nome);
        enviados.clear();
        TF_Nota_Faturada* n = c.comNota ? Prepara({kNotaGerada}) : Prepara({});
        ui.ExpectPrinterSetup(c.dialogo);
        Impressao_Nota_Saida_Calmquin(&F_Nota_Faturada);
        EXPECT_TRUE(enviados.empty());
        EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
        EXPECT_EQ(Sequencia(), QStringLiteral("905"));
        EXPECT_FALSE(n->RDprint4->Aberto());
        EXPECT_TRUE(n->RDprint4->Trabalho().Vazio());
    }
}

TEST_F(Calmquin, AReservedNumberEndingInSixZerosIsSkippedAndSevenDigitsPrintSix) {
    // The next number would be 1000000, whose last six digits are zeros, so the first note takes
    // 1000001. The database keeps all seven digits while the page shows 000001.
    Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 32001"));
    Prepara({kNotaGerada, kNotaGerada2});
    ui.ExpectPrinterSetup(true);
    Impressao_Nota_Saida_Calmquin(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 1000001"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 1000002"));
    EXPECT_EQ(Sequencia(), QStringLiteral("1000002"));
    EXPECT_EQ(Em(Job(), 1, 3, 86), QStringLiteral("000001"));
    EXPECT_EQ(Em(Job(), 2, 62, 86), QStringLiteral("000002"));
}

TEST_F(Calmquin, TypedFormNumbersCountOnPerNoteAndReprintsTakeTheTypedNumber) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada, kNotaImpressa});
    // Here the note already printed takes a number too: the new one gets 920, the reprint loses
    // its 901 for 921, and the field is left at 922 for the next run.
    n->controla_formulario = 1;
    n->numero_nota_inicial = 920;
    ui.ExpectPrinterSetup(true);
    Impressao_Nota_Saida_Calmquin(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 920"));
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 921"));
    EXPECT_EQ(n->numero_nota_inicial, 922);
    EXPECT_EQ(Em(Job(), 2, 3, 86), QStringLiteral("000921"));
}

TEST_F(Calmquin, TheItemCountMovesTheBodyRemarks) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = concat(repeat('palavra ', 10), 'fim')"
                       " where sequencial_nota_saida = 32011"));
    struct Caso {
        int itens;
        int linha;
    };
    for (const Caso& c : {Caso{9, 35}, Caso{10, 35}, Caso{11, 36}, Caso{12, 36}, Caso{13, 37}, Caso{20, 37}}) {
        SCOPED_TRACE(c.itens);
        Itens(kNotaGerada, c.itens);
        // The previous pass left the note printed with a number from the sequence. Setting it back
        // makes each count a first print of the same note.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', nota_saida = 900"
                           " where sequencial_nota_saida = 32011"));
        Prepara({kNotaGerada});
        ui.ExpectPrinterSetup(true);
        Impressao_Nota_Saida_Calmquin(&F_Nota_Faturada);
        // Every item prints, also past the remark lines.
        EXPECT_NE(Em(Job(), 1, 18 + c.itens, 7), QStringLiteral("<nada>"));
        EXPECT_EQ(Em(Job(), 1, 19 + c.itens, 7), QStringLiteral("<nada>"));
        // 83 characters wrapped at 61: two lines.
        EXPECT_EQ(Em(Job(), 1, c.linha, 11).trimmed(), QStringLiteral("palavra palavra palavra palavra palavra palavra palavra"));
        EXPECT_EQ(Em(Job(), 1, c.linha + 1, 11), QStringLiteral("palavra palavra palavra fim"));
    }
}

TEST_F(Calmquin, AdditionalRemarksStopAtLineFiftySixAndTheCarrierDocument) {
    Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = concat(repeat('regulamento ', 40), 'fim')"
                       " where sequencial_item_grupo_icms = 32001"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_transportadora = 32001 where sequencial_nota_saida = 32011"));
    Prepara({kNotaGerada});
    ui.ExpectPrinterSetup(true);
    Impressao_Nota_Saida_Calmquin(&F_Nota_Faturada);
    for (int l = 53; l <= 56; ++l) EXPECT_TRUE(Em(Job(), 1, l, 2).startsWith(QStringLiteral("regulamento"))) << l;
    EXPECT_EQ(Em(Job(), 1, 57, 2), QStringLiteral("<nada>"));
    for (const TRDItem& i : Job().Paginas.at(0).Itens) EXPECT_LE(i.Linha, 64);
    // A document of 18 characters prints as stored; one of 14 digits is masked.
    EXPECT_EQ(Em(Job(), 1, 46, 75), QStringLiteral("32.005.001/0001-05"));
    Run(QStringLiteral("update kaldo_ven.transportadora set cgc = '32005001000105' where sequencial_transportadora = 32001"));
    // Back to a new note, so the second print with the unpunctuated document runs like the first.
    Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', nota_saida = 900 where sequencial_nota_saida = 32011"));
    Prepara({kNotaGerada});
    ui.ExpectPrinterSetup(true);
    Impressao_Nota_Saida_Calmquin(&F_Nota_Faturada);
    EXPECT_EQ(Em(Job(), 1, 46, 75), QStringLiteral("32.005.001/0001-05"));
}

TEST_F(Calmquin, ThePlantStatementBelongsToCompanyOneBelowCategoryTwoTenAndToCompanyTwo) {
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("DeclaracaoAbateEmpresa1Linha1"), QStringLiteral("Abatido na planta 1"));
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("DeclaracaoAbateEmpresa2Linha2"), QStringLiteral("CNPJ da planta 2"));
    // The arguments are company, category and line. For company 1 category 209 still gives the
    // text and 210 gives none. Company 2 gets its own text even at 500, and company 3 gets
    // nothing.
    EXPECT_EQ(leiaute::Declaracao(1, 209, 1), QStringLiteral("Abatido na planta 1"));
    EXPECT_EQ(leiaute::Declaracao(1, 210, 1), QString());
    EXPECT_EQ(leiaute::Declaracao(2, 500, 2), QStringLiteral("CNPJ da planta 2"));
    EXPECT_EQ(leiaute::Declaracao(3, 100, 1), QString());
    // A longer number keeps its last six digits and a shorter one is filled with zeros on the
    // left.
    EXPECT_EQ(leiaute::NumeroSeisDigitos(1234567), QStringLiteral("234567"));
    EXPECT_EQ(leiaute::NumeroSeisDigitos(42), QStringLiteral("000042"));
    EXPECT_EQ(leiaute::LinhaObservacaoCorpo(10, 34), 34);
}

TEST_F(Calmquin, TheScreensPrintReachesItThroughTheConfiguredName) {
    // The layout is not called directly here. The screen is opened with its configured name, and
    // the click on the print button has to find the function by that name.
    TF_Nota_Faturada* n = AbrePelaTela(QStringLiteral("ex_impressao_nota_saida_calmquin"));
    ui.ExpectPrinterSetup(true);
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Em(Job(), 1, 3, 86), QStringLiteral("000906"));
}
