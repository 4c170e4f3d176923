// The Halvestrominades form (one job behind the print dialog, sequence
// numbers, remarks wrapped at 61 and placed by the item count, the freight
// service or the ICMS summary) and the Vaskomerlin form (the screen's comma
// list, numbered and written back before printing, 15 counted lines a page,
// index-converted instalments, the lots' documents after printing).
#include "core/Rotinas.h"
#include "layouts/outgoing/U_Halvestrominades.h"
#include "layouts/outgoing/U_Vaskomerlin.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Fixture for the Halvestrominades form. A test first shapes the rows with Itens and Parametros,
// then opens the screen with Prepara, prints with Imprime and reads the pages through Job. The
// order matters because the screen's datasets hold what they fetched when they were opened.
class Halvestrominades : public LeiauteNota {
protected:
    // Replaces the items of one note. The item ids start at 32501 whatever the note is, so two
    // notes filled this way would get the same ids. Itens(nota, 2, 2) leaves items 32501 and
    // 32502, each of quantity 2.
    void Itens(int nota, int quantos, double quantidade = 1) {
        // The lot rows are found through their items, so they have to go while the items still
        // exist.
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in"
                           " (select id_item_saida_produto from kaldo_ven.item_saida_produto"
                           "  where sequencial_nota_saida = %1)").arg(nota));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = %1").arg(nota));
        // QString::arg fills the lowest place marker first, so the three calls give note, count
        // and quantity, although %3 stands before %2 in the text.
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                           " sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, peso)"
                           " select 32500 + g, %1, 32001, %3, 10, 5 from generate_series(1, %2) g")
                .arg(nota).arg(quantos).arg(quantidade));
    }
    // Takes the text after "set" as it is, so one call can change several columns. The company the
    // session is working for is updated besides the test range, since it may lie outside it.
    void Parametros(const QString& atribuicoes) {
        Run(QStringLiteral("update kaldo_ven.parametros set %1 where codigo_empresa between 32000 and 32999"
                           " or codigo_empresa = kaldo_pkg_kaldo.get_empresa()").arg(atribuicoes));
    }
    // The answer to the set-up dialog has to be queued before the call, because the dialog is
    // modal and the print does not return until it is closed. With confirma false the dialog is
    // refused.
    void Imprime(bool confirma = true) {
        ui.ExpectPrinterSetup(confirma);
        Impressao_Nota_Saida_Halvestrominades(&F_Nota_Faturada);
    }
    // Goes through the global screen pointer at each call, so it shows the job of the screen that
    // is current at that moment. It is a reference, not a copy kept from an earlier print.
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint->Trabalho(); }
};

} // namespace

// The note starts as "G 900" and the company's sequence at 905. Printing draws 906, stores it in
// the note and the sequence, and renames the note's title.
TEST_F(Halvestrominades, TheNoteTakesTheNextNumberPrintsItsMapAndIsWrittenBack) {
    ObservacoesETransportadora();
    Run(QStringLiteral("update kaldo_ven.parametros set utiliza_selo_fiscal = 1 where codigo_empresa = 32001"));
    Run(QStringLiteral("update kaldo_mat.nota_saida set selo_fiscal = 'SF-1901' where sequencial_nota_saida = 32011"));
    // A link whose advance mark is empty is not one of "0": its title keeps its number.
    Run(QStringLiteral("update kaldo_fin.relacionamento_titulo_receber set titulo_adiantamento = null"
                       " where sequencial_titulo_receber = 32002"));
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    // Reopening makes the dataset fetch the parameters again, so the layout sees the seal setting
    // written above.
    n->Q_Parametros->Close();
    n->Q_Parametros->Open();
    Imprime();
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    // Of the titles 900-1 and 900-2 only the first follows the note to its new number. The second
    // is the one whose link has just lost its advance mark.
    EXPECT_EQ(Titulos(), (QStringList{"900-2", "906-1"}));
    // The numbering must not leave a transaction open behind the print.
    EXPECT_FALSE(db->InTransaction());
    ASSERT_EQ(enviados.size(), 1u);
    const TRDPagina& p = Job().Paginas.at(0);
    EXPECT_EQ(p.Linhas, 66);
    EXPECT_EQ(p.Colunas, 166);
    EXPECT_EQ(p.Padrao, S12cpp);
    EXPECT_EQ(Em(Job(), 2, 88), QStringLiteral("000906"));
    EXPECT_EQ(Em(Job(), 61, 86), QStringLiteral("000906"));
    // Needs both updates above: the company's setting and a seal number in the note.
    EXPECT_EQ(Em(Job(), 15, 10), QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. SF-1901"));
    // Every text in the default size, the number included.
    for (const TRDItem& i : p.Itens) EXPECT_EQ(i.Fonte, 0u) << i.Linha << "," << i.Coluna;
    // The checks above name single fields; the golden text covers the rest of the page.
    ComparaGolden(QStringLiteral("halvestrominades.txt"), Job().Renderizacao());
    Fotografa(*n->RDprint, QStringLiteral("halvestrominades"));
}

TEST_F(Halvestrominades, SetsOnlyLinesColumnsAndPitchOfThePage) {
    // Lines per inch and the spooler stay as the screen's component has them.
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    // Both values are set after the screen is prepared and before printing, so a layout that
    // assigned them itself would overwrite them and fail the checks below.
    n->RDprint->SetTamanhoQteLPP(Oito);
    n->RDprint->SetUsaGerenciadorImpr(false);
    Imprime();
    ASSERT_EQ(Job().Paginas.size(), 1u);
    EXPECT_EQ(Job().Paginas.at(0).LPP, Oito);
    // Lines and pitch, in contrast, come from the layout, whatever the component held before.
    EXPECT_EQ(Job().Paginas.at(0).Linhas, 66);
    EXPECT_EQ(Job().Paginas.at(0).Padrao, S12cpp);
    EXPECT_FALSE(n->RDprint->UsaGerenciadorImpr());
}

TEST_F(Halvestrominades, TheItemCountPlacesTheRemarksWrappedAt61) {
    struct Caso {
        int itens, inicio;
    };
    for (const Caso c : {Caso{9, 34}, Caso{10, 33}, Caso{12, 35}, Caso{14, 36}}) {
        SCOPED_TRACE(c.itens);
        // The print of the round before left the note numbered and marked as printed. The rows are
        // put back first, and the item count and the remark are set on top of them.
        InsertRows();
        Itens(kNotaGerada, c.itens);
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo ="
                           " 'Mercadoria conferida na expedicao pelo fiscal do servico de inspecao federal no dia'"
                           " || ' da emissao, lacre numero 4471 da carreta refrigerada' where sequencial_nota_saida = 32011"));
        Prepara({kNotaGerada});
        Imprime();
        EXPECT_EQ(Em(Job(), 22 + c.itens, 7), QStringLiteral("Dianteiro bovino resfriado"));
        // The three pieces are read at the same column on consecutive lines, starting where the
        // case says.
        const QString l1 = Em(Job(), c.inicio, 11), l2 = Em(Job(), c.inicio + 1, 11), l3 = Em(Job(), c.inicio + 2, 11);
        // 130 characters break after blanks into three lines of at most 61.
        EXPECT_TRUE(l1.startsWith(QStringLiteral("Mercadoria conferida"))) << l1.toStdString();
        for (const QString& l : {l1, l2, l3}) EXPECT_LE(l.size(), 61);
        // Joined without a separator the pieces must give the whole text again, so the blank at a
        // break stays at the end of its line. The words up to "servico de " take 60 characters
        // with that blank, and "inspecao" would go past 61.
        EXPECT_EQ((l1 + l2 + l3).toStdString(), QStringLiteral("Mercadoria conferida na expedicao pelo fiscal do servico de"
                                                             " inspecao federal no dia da emissao, lacre numero 4471 da"
                                                             " carreta refrigerada").toStdString());
        // The tax-group remark follows on the next line.
        EXPECT_EQ(Em(Job(), c.inicio + 3, 11), QStringLiteral("Base de calculo reduzida conforme o regulamento"));
    }
}

// With a base percentage the form prints the freight service block: 20 % of 500,00 gives the base
// of 100,00, and 12 % of that the 12,00 of ICMS. Without one it prints the ICMS summary with the
// freight taken out.
TEST_F(Halvestrominades, TheFreightServiceBlockOrTheSummaryLessTheFreight) {
    Run(QStringLiteral("update kaldo_mat.nota_saida set frete = 500, aliquota_frete = 12 where sequencial_nota_saida = 32011"));
    Parametros(QStringLiteral("percentual_base = 20, imprime_frete_nota = 1"));
    Prepara({kNotaGerada});
    Imprime();
    EXPECT_EQ(Em(Job(), 52, 2), QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
    EXPECT_EQ(Em(Job(), 53, 5), QStringLiteral("VALOR DA PRESTACAO R$              500,00"));
    EXPECT_EQ(Em(Job(), 54, 5), QStringLiteral("BASE DE CALCULO    R$              100,00"));
    EXPECT_EQ(Em(Job(), 55, 5), QStringLiteral("ICMS A SER RETIDO  R$               12,00"));
    EXPECT_EQ(Em(Job(), 42, 14), QStringLiteral("500,00"));

    // The first print changed the note, so the rows are restored and the freight is written again.
    InsertRows();
    Run(QStringLiteral("update kaldo_mat.nota_saida set frete = 500, aliquota_frete = 12 where sequencial_nota_saida = 32011"));
    // Only percentual_base differs from the first half, so it alone decides which block is
    // printed.
    Parametros(QStringLiteral("percentual_base = 0, imprime_frete_nota = 1"));
    Prepara({kNotaGerada});
    Imprime();
    EXPECT_EQ(Em(Job(), 52, 2), QStringLiteral("Nat Op Base Calc ICMS  Valor do ICMS Aliq"));
    EXPECT_EQ(Em(Job(), 53, 2), QStringLiteral("   5101"));
    // 1.000,00 less 500,00 and 120,00 less 12 % of 500,00.
    EXPECT_EQ(Ultimo(Job(), 1, 53, 17), QStringLiteral("500,00"));
    EXPECT_EQ(Ultimo(Job(), 1, 53, 24), QStringLiteral("Base reduzida         "));
    EXPECT_EQ(Ultimo(Job(), 1, 53, 56), QStringLiteral("60,00"));
    EXPECT_EQ(Ultimo(Job(), 1, 53, 66), QStringLiteral("12,00"));
    EXPECT_EQ(Em(Job(), 54, 2), QStringLiteral("Base de Cálculo do Frete: "));
    // The freight taken out of the line above is shown here by itself: its base of 500,00 and, at
    // 12 %, its ICMS of 60,00.
    EXPECT_EQ(Ultimo(Job(), 1, 54, 37), QStringLiteral("500,00"));
    EXPECT_EQ(Em(Job(), 54, 57), QStringLiteral("ICMS Frete: "));
    EXPECT_EQ(Ultimo(Job(), 1, 54, 73), QStringLiteral("60,00"));
}

// Four runs one after another in the same database. The bytes sent are cleared where a run counts
// them, and the rows are restored only where the run before has changed them.
TEST_F(Halvestrominades, TypedNumbersReprintsARefusedDialogAndDiversos) {
    // Three notes from the typed 501: one job of three pages; the printed one takes a number too.
    TF_Nota_Faturada* n = Prepara({kNotaGerada, kNotaImpressa, kNotaGerada2});
    // In this mode the numbers are counted up from numero_nota_inicial, and both fields have to be
    // set before the print starts.
    n->controla_formulario = 7;
    n->numero_nota_inicial = 501;
    Imprime();
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 501"));
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 502"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 503"));
    ASSERT_EQ(Job().Paginas.size(), 3u);
    // Ultimo counts pages from one, while Paginas is indexed from zero, so page 3 here is
    // Paginas.at(2).
    EXPECT_EQ(Ultimo(Job(), 3, 2, 88), QStringLiteral("000503"));
    // The screen is left with the next free number, 501 plus three notes, and not with the last
    // one used.
    EXPECT_EQ(n->numero_nota_inicial, 504);
    ASSERT_EQ(enviados.size(), 1u);

    // Mode 0: the printed note keeps its number and writes nothing.
    InsertRows();
    enviados.clear();
    // Prepara opens the screen and the mode is changed on it at once, before Imprime reads it.
    Prepara({kNotaImpressa})->controla_formulario = 0;
    Imprime();
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 901"));
    // The sequence still at 905 shows that the reprint drew no number.
    EXPECT_EQ(Sequencia(), QStringLiteral("905"));
    EXPECT_EQ(Em(Job(), 2, 88), QStringLiteral("000901"));

    // A refused dialog prints nothing and changes nothing.
    enviados.clear();
    Prepara({kNotaGerada});
    // A refusal ends this layout quietly: the call returns without an exception, unlike the
    // Vaskomerlin form, which raises EAbort.
    Imprime(false);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));

    // A last item of two pieces: "DIVERSOS".
    Itens(kNotaGerada, 2, 2);
    // No InsertRows is needed before this run, because the refused print left the note as it was.
    Prepara({kNotaGerada});
    Imprime();
    EXPECT_EQ(Em(Job(), 49, 20), QStringLiteral("DIVERSOS"));
}

namespace {

// Fixture for the Vaskomerlin form, which takes its notes from the text in clausula_in and prints
// on RDprint3. It extends the base rows so that a note leads to two lot rows, where the printed
// number can be looked up afterwards.
class Vaskomerlin : public LeiauteNota {
protected:
    // Runs the base rows first and builds on them. For the notes 32011 to 32016 it links load
    // item, order, order item and lot to ledger rows numbered 32000 + 2k + j: k = 11 gives 32022
    // and 32023. Their documento starts at 0, so another number there was put there by a print.
    void InsertRows() override {
        LeiauteNota::InsertRows();
        // Neighbouring literals without a comma between them join into one statement. A comma
        // slipped in between would cut the statement in two.
        for (const char* l : {
                 "delete from kaldo_ven.item_romaneio where sequencial_nota_saida between 32000 and 32999",
                 "insert into kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, tipo_item)"
                 " select 32001, 32000 + k, 32000 + k, 'GE' from generate_series(11, 16) k",
                 "delete from kaldo_ven.item_pedido_lote where id_item_pedido_lote between 32000 and 32999",
                 "delete from kaldo_ven.item_pedido where sequencial_item_pedido between 32000 and 32999",
                 "delete from kaldo_ven.conta_corrente_produto where sequencial_conta_corrente between 32000 and 32999",
                 "insert into kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido)"
                 " select 32000 + k, 32000 + k from generate_series(11, 16) k",
                 "insert into kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, documento)"
                 " select 32000 + k * 2 + j, 0 from generate_series(11, 16) k, generate_series(0, 1) j",
                 "insert into kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                 " sequencial_conta_corrente) select 32000 + k * 2 + j, 32000 + k, 32000 + k * 2 + j"
                 " from generate_series(11, 16) k, generate_series(0, 1) j",
                 "delete from kaldo_fin.indice_valor where codigo_indice between 32000 and 32999",
                 "delete from kaldo_fin.indice where codigo_indice between 32000 and 32999",
                 "insert into kaldo_fin.indice (codigo_indice, descricao) values (32001, 'DOLAR'), (32002, 'Real')",
                 "insert into kaldo_fin.indice_valor (codigo_indice, data, valor) values"
                 " (32001, timestamp '2026-01-01', 5.1), (32002, timestamp '2026-01-01', 3)",
             })
            Run(QString::fromUtf8(l));
    }
    // The screen on the FRIG load list with a comma list of its own.
    TF_Nota_Faturada* Lista(const QString& clausula) {
        // The screen is prepared with no notes selected, and the list is set afterwards, so the
        // text alone decides what is printed.
        TF_Nota_Faturada* f = Prepara({});
        f->clausula_in = clausula;
        return f;
    }
    // Queues no answer for the set-up dialog, because empty and malformed lists end before it
    // opens. Tests that get that far call EsperaSetup first.
    void Imprime() { Impressao_Nota_Saida_Vaskomerlin(&F_Nota_Faturada); }
    // The documents of a note's two lot rows.
    QString Lotes(int nota) {
        // Repeats the id rule of InsertRows: note 32011 reads the rows 32022 and 32023, and the
        // result looks like "1500,1500". Both rows are shown, so one that was missed is noticed.
        return Um(QStringLiteral("select string_agg(documento::text, ',' order by sequencial_conta_corrente)"
                                 " from kaldo_ven.conta_corrente_produto where sequencial_conta_corrente in (%1, %2)")
                      .arg(32000 + (nota - 32000) * 2)
                      .arg(32001 + (nota - 32000) * 2));
    }
    // `produtos` products of 10,00 without remarks, and no remark rows.
    void SoProdutos(int produtos) {
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto_lote where id_item_saida_produto in"
                           " (select id_item_saida_produto from kaldo_ven.item_saida_produto"
                           "  where sequencial_nota_saida = 32011)"));
        Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = 32011"));
        Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto,"
                           " sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, peso)"
                           " select 32500 + g, 32011, 32001, 1, 10, 5 from generate_series(1, %1) g").arg(produtos));
        // Both remarks are emptied so that the number of products alone decides where the pages
        // break.
        Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes = null where sequencial_nota_saida = 32011"));
        Run(QStringLiteral("update kaldo_ven.item_grupo_icms set observacao = null where sequencial_item_grupo_icms = 32001"));
    }
    // This form prints on the screen's third print component, not on the one the Halvestrominades
    // fixture reads.
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDprint3->Trabalho(); }
};

} // namespace

// The list is given out of order and with a blank after a comma. Neither matters: the numbers are
// given in the order of the stored note numbers, so 32011 comes first, then 32015, then 32016.
TEST_F(Vaskomerlin, NewNotesAreNumberedBeforeTheyPrintAndTheirLotsTakeTheNumbers) {
    // The sequence holds the last number used, so the first note draws 1500. That is far enough
    // from the 900s to tell new numbers from old ones.
    Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 1499 where codigo_empresa = 32001"));
    TF_Nota_Faturada* n = Lista(QStringLiteral("32016, 32011,32015"));
    EsperaSetup();
    Imprime();
    // By stored number: 900, 904, 905.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 1500"));
    EXPECT_EQ(Nota(kNotaAvulsa), QStringLiteral("I 1501"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 1502"));
    EXPECT_EQ(Sequencia(), QStringLiteral("1502"));
    EXPECT_EQ(Lotes(kNotaGerada), QStringLiteral("1500,1500"));
    EXPECT_EQ(Lotes(kNotaGerada2), QStringLiteral("1502,1502"));
    // Both titles are renamed here, since neither link has lost its advance mark in this test.
    EXPECT_EQ(Titulos(), (QStringList{"1500-1", "1500-2"}));
    EXPECT_EQ(Um(QStringLiteral("select serie from kaldo_mat.nota_saida where sequencial_nota_saida = 32011")),
              QStringLiteral("1"));
    ASSERT_EQ(enviados.size(), 1u);
    ASSERT_EQ(Job().Paginas.size(), 3u);
    const TRDPagina& p = Job().Paginas.at(0);
    EXPECT_EQ(p.Linhas, 66);
    EXPECT_EQ(p.Colunas, 80);
    EXPECT_EQ(p.Padrao, S12cpp);
    EXPECT_FALSE(db->InTransaction());
    // No number printed anywhere.
    for (const TRDItem& i : p.Itens) EXPECT_NE(i.Texto.trimmed(), QStringLiteral("1500")) << i.Linha << "," << i.Coluna;
    // When the numbers come from the sequence, the field ends on the last number drawn. When the
    // screen supplies them it ends on the next free one, as the following test shows.
    EXPECT_EQ(n->numero_nota_inicial, 1502);
}

// Covers the three other sources of a number: the note itself, the step past a number ending in
// six zeros, and the screen.
TEST_F(Vaskomerlin, ReprintsTypedNumbersAndTheZeroTail) {
    // A printed note draws no number; its stored one goes to the lots.
    Lista(QStringLiteral("32012"));
    EsperaSetup();
    Imprime();
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 901"));
    EXPECT_EQ(Sequencia(), QStringLiteral("905"));
    // The lots held 0 before, so a reprint also writes the note's number into them, although the
    // note itself stays as it is.
    EXPECT_EQ(Lotes(kNotaImpressa), QStringLiteral("901,901"));

    // 999999 is followed by 1000001.
    Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 32001"));
    Lista(QStringLiteral("32011"));
    EsperaSetup();
    Imprime();
    // 1000000 is left out because its last six digits are all zeros.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 1000001"));

    // The screen numbers the forms: the lots take 500 and 501, the notes keep theirs with series 'U'.
    InsertRows();
    TF_Nota_Faturada* n = Lista(QStringLiteral("32011,32016"));
    // In this mode the typed number belongs to the form only. It reaches the lots, while the notes
    // stay at 900 and 905 and are marked "I" with series "U".
    n->controla_formulario = 3;
    n->numero_nota_inicial = 500;
    EsperaSetup();
    Imprime();
    EXPECT_EQ(Lotes(kNotaGerada), QStringLiteral("500,500"));
    EXPECT_EQ(Lotes(kNotaGerada2), QStringLiteral("501,501"));
    EXPECT_EQ(Um(QStringLiteral("select string_agg(concat(situacao, serie, nota_saida), ',' order by sequencial_nota_saida)"
                                " from kaldo_mat.nota_saida where sequencial_nota_saida in (32011, 32016)")),
              QStringLiteral("IU900,IU905"));
    // 500 and 501 were used, so the field stands at 502.
    EXPECT_EQ(n->numero_nota_inicial, 502);
    // Numbers typed on the screen leave the company's sequence alone.
    EXPECT_EQ(Sequencia(), QStringLiteral("905"));
}

// An empty list returns quietly, a list with anything but numbers raises an error, and a refused
// set-up raises EAbort. The state afterwards must be the same for all of them: no bytes, a closed
// printer component, and the note and sequence untouched.
TEST_F(Vaskomerlin, ListsThatPrintNothingAndARefusedSetUp) {
    struct Caso {
        const char* lista;
        bool erro, setup;
    };
    // The rows are not restored between the cases, since none of them may change anything. The two
    // bad lists begin with a valid note, which must not be numbered before the rest is checked.
    for (const Caso c : {Caso{"", false, false}, Caso{"32011,abc", true, false}, Caso{"32011;drop", true, false},
                         Caso{"32011", false, true}}) {
        SCOPED_TRACE(c.lista);
        enviados.clear();
        TF_Nota_Faturada* n = Lista(QString::fromLatin1(c.lista));
        // Only the last case reaches the dialog, so only there is an answer queued.
        if (c.setup) EsperaSetup(false, false);
        if (c.erro) {
            EXPECT_THROW(Imprime(), Exception);
        } else if (c.setup) {
            EXPECT_THROW(Imprime(), EAbort);
        } else {
            Imprime();
        }
        EXPECT_TRUE(enviados.empty());
        EXPECT_FALSE(n->RDprint3->Aberto());
        // A new note is numbered before it prints, so this also shows that a refusal leaves
        // nothing of the numbering behind.
        EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
        EXPECT_EQ(Sequencia(), QStringLiteral("905"));
    }
}

// The form has room for four instalments, and the note gets five. The amounts are multiplied by
// the value of the title's index: 100 at 5.1 gives 510,00.
TEST_F(Vaskomerlin, FourOfFiveTitlesTimesTheIndexFactor) {
    // Adds the titles 32003 to 32005 as 900-3 to 900-5, after the two that the fixture already
    // has.
    Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                       " id_especie_cobranca, data_vencimento) select 32002 + g, '900-' || (g + 2), 100, 32001,"
                       " timestamp '2026-05-01' + make_interval(days => g) from generate_series(1, 3) g"));
    Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                       " sequencial_pedido, titulo_adiantamento) select 32002 + g, 32011, 32011, 0 from generate_series(1, 3) g"));
    Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = 100 where sequencial_titulo_receber between 32001 and 32005"));
    struct Caso {
        const char* indice;
        const char* valor;
    };
    // Index 32002 has the value 3, yet the amount stays 100,00 and not 300,00: the index described
    // as "Real" is not converted. A title without an index also keeps its amount.
    for (const Caso c : {Caso{"32001", "510,00"}, Caso{"32002", "100,00"}, Caso{"null", "100,00"}}) {
        SCOPED_TRACE(c.indice);
        // The note and its titles are set back by hand, because the round before gave them a new
        // number. Title 32003 becomes 900-3 again.
        Run(QStringLiteral("update kaldo_mat.nota_saida set situacao = 'G', nota_saida = 900 where sequencial_nota_saida = 32011"));
        Run(QStringLiteral("update kaldo_fin.titulo_receber set codigo_indice = %1,"
                           " numero_titulo = '900-' || (sequencial_titulo_receber - 32000)"
                           " where sequencial_titulo_receber between 32001 and 32005").arg(QString::fromLatin1(c.indice)));
        Lista(QStringLiteral("32011"));
        EsperaSetup();
        Imprime();
        // Each round draws another number from the sequence, so it is read back instead of being
        // written into the test.
        const QString numero = Um(QStringLiteral("select nota_saida from kaldo_mat.nota_saida where sequencial_nota_saida = 32011"));
        // Instalments 1 and 2 stand one below the other on the left, 3 and 4 beside them from
        // column 50.
        EXPECT_EQ(Em(Job(), 17, 2), numero + QStringLiteral("-1"));
        EXPECT_EQ(Em(Job(), 18, 2), numero + QStringLiteral("-2"));
        EXPECT_EQ(Em(Job(), 17, 50), numero + QStringLiteral("-3"));
        EXPECT_EQ(Em(Job(), 18, 50), numero + QStringLiteral("-4"));
        EXPECT_EQ(Em(Job(), 18, 31).trimmed(), QString::fromLatin1(c.valor));
        EXPECT_EQ(Em(Job(), 18, 78).trimmed(), QString::fromLatin1(c.valor));
        // The fifth title is renamed in the database but must not appear anywhere on the page.
        for (const TRDItem& i : Job().Paginas.at(0).Itens) EXPECT_NE(i.Texto, numero + QStringLiteral("-5"));
    }
}

// The first page takes 16 products and a following page 15. So 16 products fill one page exactly,
// 17 need a second, and 31 fill two and still open a third.
TEST_F(Vaskomerlin, FifteenCountedLinesAPageWithTheCarryLinesAndTheStars) {
    struct Caso {
        int produtos, paginas;
    };
    for (const Caso c : {Caso{16, 1}, Caso{17, 2}, Caso{31, 3}}) {
        SCOPED_TRACE(c.produtos);
        InsertRows();
        SoProdutos(c.produtos);
        Lista(QStringLiteral("32011"));
        EsperaSetup();
        Imprime();
        ASSERT_EQ(static_cast<int>(Job().Paginas.size()), c.paginas);
        if (c.produtos == 16) {
            EXPECT_EQ(Em(Job(), 21, 2), QStringLiteral("101"));
            EXPECT_EQ(Em(Job(), 36, 2), QStringLiteral("101"));
            // This total does not follow from the products, which add up to 160,00 here.
            EXPECT_EQ(Em(Job(), 42, 82), QStringLiteral("1.000,50"));
            continue;
        }
        // The amount carried over is what the page holds: 16 products of 10,00.
        EXPECT_EQ(Em(Job(), 38, 28), QStringLiteral("A TRANSPORTAR....    160,00"));
        // A page that is continued shows stars, and the total is left to the last page.
        EXPECT_EQ(Em(Job(), 42, 8), QStringLiteral("******"));
        EXPECT_EQ(Em(Job(), 39, 8), QStringLiteral("Nr. Pedido: 3211"));
        EXPECT_EQ(Ultimo(Job(), 2, 22, 1), QStringLiteral("DE TRANSPORTE .....  160,00"));
        EXPECT_EQ(Ultimo(Job(), 2, 23, 2), QStringLiteral("101"));
        // The upper part of the form is repeated on the following page with the same content.
        EXPECT_EQ(Ultimo(Job(), 2, 10, 2), Em(Job(), 10, 2));
        if (c.produtos == 31) {
            // The second page breaks after its fifteenth line, the last product: the third has none.
            EXPECT_EQ(Ultimo(Job(), 2, 39, 28), QStringLiteral("A TRANSPORTAR....    310,00"));
            for (const TRDItem& i : Job().Paginas.at(2).Itens) EXPECT_NE(i.Texto, QStringLiteral("101"));
            EXPECT_EQ(Ultimo(Job(), 3, 44, 82), QStringLiteral("1.000,50"));
        }
    }
}

// Collects the optional parts of the form in one print: the product's own remark, the rural
// property in the customer's place, two texts from the settings and the declaration at the foot.
TEST_F(Vaskomerlin, AProductRemarkARuralPropertyAndTheDeclaration) {
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VaskomerlinDevolucaoEmbalagem"),
                 QStringLiteral("Rua do Armazem, 100 - Distrito Industrial - Tangara da Serra - MT - agendamento pelo fone (65) 3300-1000"));
    WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VaskomerlinRegistroMinisterio"), QStringLiteral("MAPA-MT 000123-4"));
    SoProdutos(1);
    // 70 characters that change letter after the 55th, so the checks below show exactly where the
    // remark is cut: 55 on the first line and 15 on the next.
    Run(QStringLiteral("update kaldo_ven.produto set observacao = repeat('a', 55) || repeat('b', 15)"
                       " where sequencial_produto = 32001"));
    Run(QStringLiteral("delete from kaldo_agr.propriedade_rural where id_propriedade_rural = 32001"));
    Run(QStringLiteral("insert into kaldo_agr.propriedade_rural (id_propriedade_rural, nome, endereco, inscricao_estadual,"
                       " fone, cidade, cep, uf) values (32001, 'Fazenda Boa Vista', 'Estrada MT-010 km 40', '13.999.001-0',"
                       " '(65) 3999-0001', 'Rosario Oeste', '78470-000', 'MT')"));
    // This link makes the form print the property's name, address, city and state registration.
    Run(QStringLiteral("update kaldo_mat.nota_saida set id_propriedade_rural = 32001 where sequencial_nota_saida = 32011"));
    Lista(QStringLiteral("32011"));
    EsperaSetup();
    Imprime();
    EXPECT_EQ(Em(Job(), 22, 7), QString(55, u'a'));
    EXPECT_EQ(Em(Job(), 23, 7), QString(15, u'b'));
    EXPECT_EQ(Em(Job(), 12, 2), QStringLiteral("Fazenda Boa Vista-Estrada MT-010 km 40"));
    // For a rural property this field is still written, but with a single blank.
    EXPECT_EQ(Em(Job(), 12, 48), QStringLiteral(" "));
    EXPECT_EQ(Em(Job(), 14, 2), QStringLiteral("Rosario Oeste"));
    EXPECT_EQ(Em(Job(), 14, 64), QStringLiteral("13.999.001-0"));
    EXPECT_EQ(Em(Job(), 40, 78), QStringLiteral("MAPA-MT 000123-4"));
    const QString declaracao = leiaute::DeclaracaoVaskomerlin();
    EXPECT_EQ(declaracao.size(), 374);
    EXPECT_EQ(Em(Job(), 53, 2), QStringLiteral("Declaramos que o(s) produto(s) esta(ao) adequadamente embala"));
    EXPECT_EQ(Em(Job(), 59, 2), RemoveAcentosImpressao(declaracao.mid(360)));
    ComparaGolden(QStringLiteral("vaskomerlin.txt"), Job().Renderizacao());
    Fotografa(*F_Nota_Faturada->RDprint3, QStringLiteral("vaskomerlin"));
}

// Compares the printer bytes themselves, control codes included, which the text rendering does not
// show. Both notes must come in one block.
TEST_F(Vaskomerlin, TheBytesOfATwoNoteRun) {
    Lista(QStringLiteral("32011,32016"));
    EsperaSetup();
    Imprime();
    ASSERT_EQ(enviados.size(), 1u);
    ComparaGoldenBytes(QStringLiteral("vaskomerlin.escp"), enviados.front());
}
