// The Fendrowalkery layout: all notes of a run in one job of RDprint after
// its set-up, its page map as a golden rendering, previews written back as
// printed runs, reprints keeping their number, the due dates of collection
// orders and the species rule.
#include "layouts/outgoing/U_Fendrowalkery.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/StdCtrls.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"


using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Each test queues its answers to the dialogs first, then runs the layout, which opens them while
// it works, and afterwards reads the note row, the sequence and the recorded job. Job() reaches
// that job through the global form F_Nota_Faturada, so it holds what the latest run left there.
// The tests cover numbering, previews, a refused set-up, due dates, the species text and the route
// from the screen's button.
class Fendrowalkery : public LeiauteNota {
protected:
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint->Trabalho(); }
    // The set-up answered with the preview on; the preview closed unprinted.
    void EsperaPreview() {
        // The box is clicked only when unchecked, since a click on a checked one would switch the
        // preview off and the second dialog awaited here would not open.
        ui.ExpectModal<TRDprintSetup>([this](TRDprintSetup& f) {
            if (!f.CK_Preview->Checked()) ui.robot.Click(f.CK_Preview);
            ui.robot.Click(f.B_OK);
        });
        ui.ExpectModal<TRDprintPreview>([this](TRDprintPreview& p) { ui.robot.Click(p.B_Fechar); });
    }
    QString Vencimentos() {
        for (const TRDItem& i : Job().Paginas.at(0).Itens)
            if (i.Texto.startsWith(QStringLiteral("Venc. "))) return QStringLiteral("%1:%2").arg(i.Linha).arg(i.Texto);
        return QStringLiteral("<nada>");
    }
};

} // namespace

TEST_F(Fendrowalkery, TheNoteTakesTheNextNumberPrintsItsMapAndIsWrittenBack) {
    ObservacoesETransportadora();
    // Species 32002 is the one that brings out the Venc. line in the due-date cases below; 32001
    // leaves it out.
    Run(QStringLiteral("update kaldo_ven.pedido set id_especie_cobranca = 32002 where sequencial_pedido = 32011"));
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Fendrowalkery(&F_Nota_Faturada);
    // Situation and number change together: the note goes from G 900 to I 906 as the sequence
    // moves from 905 to 906.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_FALSE(db->InTransaction());
    ASSERT_EQ(enviados.size(), 1u);
    ComparaGolden(QStringLiteral("fendrowalkery.txt"), SemHora(Job().Renderizacao(), QStringLiteral("L014 C086 12cpp"), false));
    const TRDPagina& p = Job().Paginas.at(0);
    EXPECT_EQ(p.Linhas, 66);
    EXPECT_EQ(p.Colunas, 166);
    EXPECT_EQ(p.Padrao, S12cpp);
    Fotografa(*n->RDprint, QStringLiteral("fendrowalkery"));
}

TEST_F(Fendrowalkery, APreviewedRunOfNewAndPrintedNotesIsWrittenBackAsAPrintedOne) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada, kNotaImpressa, kNotaGerada2});
    EsperaPreview();
    Impressao_Nota_Saida_Fendrowalkery(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 901"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 907"));
    // Three notes use up two numbers: the reprint between them keeps 901, so the second new note
    // takes 907 and not 908.
    EXPECT_EQ(Sequencia(), QStringLiteral("907"));
    EXPECT_TRUE(enviados.empty());
    ASSERT_EQ(Job().Paginas.size(), 3u);
    EXPECT_EQ(Em(Job(), 1, 2, 86), QStringLiteral("000906"));
    EXPECT_EQ(Em(Job(), 2, 2, 86), QStringLiteral("000901"));
    EXPECT_EQ(Em(Job(), 3, 61, 86), QStringLiteral("000907"));
    // The form ends on the last number given out, not on the next free one.
    EXPECT_EQ(n->numero_nota_inicial, 907);
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(Fendrowalkery, ARefusedSetupEndsTheRunSilentlyBeforeAnySelection) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    EsperaSetup(false, false);
    // EAbort is the VCL's silent exception, so the refusal reaches the caller without a message.
    // The note and the sequence must then still hold their starting values.
    EXPECT_THROW(Impressao_Nota_Saida_Fendrowalkery(&F_Nota_Faturada), EAbort);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    EXPECT_EQ(Sequencia(), QStringLiteral("905"));
    EXPECT_TRUE(enviados.empty());
    EXPECT_FALSE(n->RDprint->Aberto());
    EXPECT_FALSE(n->Q_Imprime_Nota->Active());
}

TEST_F(Fendrowalkery, TheDueDatesOfACollectionOrderTakeTheLineLeftByThePlantStatement) {
    Run(QStringLiteral("drop table if exists cat39"));
    // Copying row 32001 and changing its key gives category 209 valid values in the other columns
    // without naming them. An existing 209 is deleted before the insert so that the key can't
    // collide.
    Run(QStringLiteral("create temp table cat39 as select * from kaldo_ven.categoria_pedido where sequencial_categoria_pedido = 32001"));
    Run(QStringLiteral("update cat39 set sequencial_categoria_pedido = 209"));
    Run(QStringLiteral("delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido = 209"));
    Run(QStringLiteral("insert into kaldo_ven.categoria_pedido select * from cat39"));
    struct Caso {
        const char* nome;
        int especie;
        int empresa;
        int categoria;
        const char* esperado;
    };
    const Caso casos[] = {
        {"no collection species", 32001, 32001, 32001, "<nada>"},
        {"another company", 32002, 32001, 32001, "57:Venc. 02/04/2026  30/04/2026  "},
        {"company 1 from category 210", 32002, 1, 32001, "57:Venc. 02/04/2026  30/04/2026  "},
        {"company 1 below category 210", 32002, 1, 209, "55:Venc. 02/04/2026  30/04/2026  "},
        {"company 2", 32002, 2, 32001, "55:Venc. 02/04/2026  30/04/2026  "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(QStringLiteral("update kaldo_ven.pedido set id_especie_cobranca = %1 where sequencial_pedido = 32011").arg(c.especie));
        // The previous case left the note printed, so G makes it a new note again for each round.
        Run(QStringLiteral("update kaldo_mat.nota_saida set codigo_empresa = %1, sequencial_categoria_pedido = %2,"
                           " situacao = 'G' where sequencial_nota_saida = 32011").arg(c.empresa).arg(c.categoria));
        TF_Nota_Faturada* n = Prepara({kNotaGerada});
        n->controla_formulario = 1;   // the typed number: no sequence row needed
        n->numero_nota_inicial = 930;
        EsperaSetup();
        Impressao_Nota_Saida_Fendrowalkery(&F_Nota_Faturada);
        EXPECT_EQ(Vencimentos(), QString::fromUtf8(c.esperado));
    }
    // The note is pointed away from 209 before that row goes, whatever category the last case
    // used.
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_categoria_pedido = 32001 where sequencial_nota_saida = 32011"));
    Run(QStringLiteral("delete from kaldo_ven.categoria_pedido where sequencial_categoria_pedido = 209"));
    Run(QStringLiteral("drop table cat39"));
}

TEST_F(Fendrowalkery, TheSpeciesColumnFollowsTheLastItemRow) {
    struct Caso {
        double ultima;
        const char* esperado;
    };
    // With 2 fixed in the first row, differing results can only come from the last one. Quantities
    // 1 and 0.5 both give CAIXAS, so the singular case isn't tied to exactly 1, while 3 gives
    // DIVERSOS.
    for (const Caso& c : {Caso{1, "CAIXAS"}, Caso{0.5, "CAIXAS"}, Caso{3, "DIVERSOS"}}) {
        SCOPED_TRACE(c.ultima);
        // Product 102 is the last row; the first has 2.
        Run(QStringLiteral("update kaldo_ven.item_saida_produto set quantidade = %1 where id_item_saida_produto = 32002")
                .arg(c.ultima));
        // Both the situation and the number return to their state before printing, as the previous
        // round changed them.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', nota_saida = 900 where sequencial_nota_saida = 32011"));
        Prepara({kNotaGerada});
        EsperaSetup();
        Impressao_Nota_Saida_Fendrowalkery(&F_Nota_Faturada);
        EXPECT_EQ(Em(Job(), 1, 49, 20), QString::fromUtf8(c.esperado));
    }
}

TEST_F(Fendrowalkery, TheScreensPrintReachesItThroughTheConfiguredName) {
    TF_Nota_Faturada* n = AbrePelaTela(QStringLiteral("ex_impressao_nota_saida_fendrowalkery"));
    // Queued before the click, because the set-up opens while the click is still being handled.
    EsperaSetup();
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Em(Job(), 1, 61, 86), QStringLiteral("000906"));
}
