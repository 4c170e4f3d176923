// The Vaskomerlin stand-alone form: the hand-over of companies 3 and 7, the
// number taken before composing (controla_formulario 0), the items continued
// over forms with the carried total, the packaging declaration; and company
// 7's Pomeltar form, which numbers every note and continues over 19 lines.
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Pomeltar.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vaskomerlin.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/DBTables.h"
#include "platform/sys/Settings.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "tests/layouts/standalone/AvulsaFixture.h"

#include <cstdio>

using namespace vcl;
using namespace kaldo;

namespace {

// The return place of the empty packaging: 104 characters.
const QString kDevolucao = QStringLiteral(
    "Rua do Armazem, 100 - Distrito Industrial - Tangara da Serra - MT - agendamento pelo fone (65) 3300-1000");

// Rows, settings and helpers shared by the tests of both forms; AvulsaPomeltar below derives from
// it. Tests that loop over cases call InsertRows again at the top of each one, so every case
// starts from the same counters and configuration, then changes what it needs with Run, Campo or
// Observacao before printing.
class AvulsaVaskomerlin : public kaldo::test::AvulsaTest {
protected:
    // Runs once or several times in a test, so each insert here is preceded by its delete. A
    // second call also puts the counters of companies 3 and 7 back to 700 and 900, whatever the
    // case before it took from them.
    void InsertRows() override {
        AvulsaTest::InsertRows();
        for (const char* l : {
                 "update kaldo.config_kaldo set controla_formulario = 0",
                 "delete from kaldo_fis.empresa where codigo_empresa in (3, 7)",
                 "insert into kaldo_fis.empresa (codigo_empresa, razao_social) values (3, 'Vandrisk'), (7, 'Pomeltar')",
                 "delete from kaldo_mat.nota_saida_sequencia where codigo_empresa in (3, 7)",
                 "insert into kaldo_mat.nota_saida_sequencia values (3, 700), (7, 900)",
                 "delete from kaldo_mat.material where codigo_material = 11301",
                 "insert into kaldo_mat.material (codigo_material, nome, utiliza_lote_validade) values (11301, 'Herbicida', 'S')",
             })
            Run(QString::fromUtf8(l));
    }
    void SetUp() override {
        AvulsaTest::SetUp();
        // DeclaracaoEmbalagemEmPedacos ends with this text, so its length decides how long the
        // last piece of the declaration is.
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("VaskomerlinDevolucaoEmbalagem"), kDevolucao);
    }
    // Passes on what the form returns, which reads the other way round from success: false when
    // this form printed the notes, true when the setup was refused or another form took the run
    // over.
    bool Vaskomerlin(bool aceita = true) {
        EsperaSetup(aceita);
        return Imprime(&Impressao_Nota_Avulsa_Vaskomerlin);
    }
    // The assignment goes into the SQL as it stands, so the caller quotes its texts and may give
    // several fields separated by commas. It must hold no %1-style marker, because the second arg
    // would fill that one with the note number.
    void Campo(int seq, const QString& atribuicao) {
        Run(QStringLiteral("update kaldo_mat.nota_saida set %1 where sequencial_nota_saida = %2").arg(atribuicao).arg(seq));
    }
    // Read as text, so a note without a number compares as "0".
    QString Numero(int seq) {
        return Valor(QStringLiteral("select nota_saida from kaldo_mat.nota_saida where sequencial_nota_saida = %1").arg(seq));
    }
    // Product 1041 with a remark, lot-controlled or not.
    void Observacao(const QString& texto, bool lote) {
        // Only items whose codigo_produto is '1041' see this remark, which is why several tests
        // first move their items to that product. Lot control comes from material 11301, inserted
        // above with utiliza_lote_validade 'S'; null takes it away again for a later case.
        Run(QStringLiteral("update kaldo_ven.produto set observacao = '%1', codigo_material = %2 where sequencial_produto = 1041")
                .arg(texto, lote ? QStringLiteral("11301") : QStringLiteral("null")));
    }
    // Gives each match as "line,column text", for example "22,1 DE TRANSPORTE ...", so that one
    // comparison with a list checks the position, the text and that there is no second match.
    // Pages count from 1 and must exist, as the index is not checked.
    QStringList Com(const QString& parte, int pagina) const {
        QStringList l;
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Texto.contains(parte)) l << QStringLiteral("%1,%2 %3").arg(i.Linha).arg(i.Coluna).arg(i.Texto);
        return l;
    }
};

} // namespace

// Vandrisk is the form of company 3 and Pomeltar that of company 7. The mixed runs are the ones
// that matter: {1, 3} goes to Vandrisk and {3, 7} to Pomeltar, so a run with several companies is
// printed whole by one form.
TEST_F(AvulsaVaskomerlin, TheHighestCompanyChoosesTheForm) {
    enum Forma { Vandrisk, Pomeltar, Esta };
    struct Caso {
        std::vector<int> empresas;
        Forma forma;
    };
    for (const Caso& c : {Caso{{3}, Vandrisk}, Caso{{1, 3}, Vandrisk}, Caso{{7}, Pomeltar}, Caso{{3, 7}, Pomeltar},
                          Caso{{1}, Esta}}) {
        // The number of companies and the last of them make the trace: {1, 3} gives 23 and {7}
        // gives 17.
        SCOPED_TRACE(c.empresas.size() * 10 + c.empresas.back());
        InsertRows();
        int seq = 10481;
        for (int e : c.empresas) {
            Nota(seq, 0, e, "M", "G", 2, 1);
            Run(QStringLiteral("update kaldo_mat.item_nota_servico set tipo = 'P' where sequencial_nota_saida = %1").arg(seq));
            // Puts the note into the selection under key 0. The increment belongs in this last
            // use, since the two statements above need the same number.
            Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(seq++));
        }
        EsperaSetup(true);
        // True here means that another form did the printing, so only the company 1 case expects
        // false.
        EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Vaskomerlin), c.forma != Esta);
        // Vandrisk prints one line up at column 7, Pomeltar from line 18 at
        // column 14; this form at line 22.
        if (c.forma == Pomeltar) {
            EXPECT_EQ(Em(18, 14), QStringLiteral("Picanha 1"));
        } else {
            EXPECT_EQ(Em(c.forma == Vandrisk ? 21 : 22, 7), QStringLiteral("Picanha 1"));
        }
        // The first note is marked as printed whichever form took the run, also when it belongs to
        // a lower company than the one that chose the form.
        EXPECT_EQ(Situacao(10481), QStringLiteral("I"));
        // Pomeltar numbers every note it prints, this form only with controla 0 (set here).
        if (c.forma == Pomeltar) {
            // Even with {3, 7} the run holds a single note of company 7, so its counter moves one
            // step from 900.
            EXPECT_EQ(Sequencia(7), QStringLiteral("901"));
        }
    }
}

// A refusal must leave no trace: no report opened, the note still 'G' and the counter of company 1
// at its starting 500. The return value is true, as in a hand-over, so these checks are what tell
// the two apart.
TEST_F(AvulsaVaskomerlin, ARefusedSetupEndsSilentlyWithNothingWritten) {
    Nota(10481, 0, 1, "M", "G", 2, 1);
    Seleciona({10481});
    EXPECT_TRUE(Vaskomerlin(false));
    EXPECT_FALSE(rd.Aberto());
    EXPECT_EQ(Situacao(10481), QStringLiteral("G"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
}

// With controla 0 a note in 'G' takes the next number of its company, and the number reaches the
// note, the counter, the title and the paper. With controla 1 nothing is taken, and a note already
// in 'I' keeps the number it has.
TEST_F(AvulsaVaskomerlin, TheNumberIsTakenBeforeComposingOnlyWithFormsNotControlled) {
    struct Caso {
        const char* controla;
        const char* situacao;
        long long sequencia;
        QString gravado, sequenciaDepois, rodape, topo, titulos;
    };
    // From 999999 the counter goes to 1000001, passing over 1000000, whose last six digits are all
    // zero. The footer shows the last six digits, "000001", while the top shows the whole number
    // and pads short ones: 77 gives "000077" above and "77" below. The reprinted note leaves its
    // title at "000000-1".
    for (const Caso& c : {Caso{"0", "G", 999999, "1000001", "1000001", "000001", "1000001", "1000001-1"},
                          Caso{"0", "G", 999998, "999999", "999999", "999999", "999999", "999999-1"},
                          Caso{"1", "G", 500, "0", "500", "0", "000000", "000000-1"},
                          Caso{"0", "I", 500, "77", "500", "77", "000077", "000000-1"}}) {
        SCOPED_TRACE(std::string(c.controla) + c.situacao + std::to_string(c.sequencia));
        InsertRows();
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(QString::fromLatin1(c.controla)));
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = 1").arg(c.sequencia));
        // Fourteen items bring a second form, which is where the number at the top is read.
        Nota(10481, 0, 1, "M", c.situacao, 14, 1);
        // A number far from the counter's 500 shows whether the old one was kept or a new one
        // taken.
        if (QLatin1String(c.situacao) == QLatin1String("I")) Campo(10481, QStringLiteral("nota_saida = 77"));
        Seleciona({10481});
        EXPECT_FALSE(Vaskomerlin());
        EXPECT_EQ(Numero(10481), c.gravado);
        EXPECT_EQ(Sequencia(1), c.sequenciaDepois);
        EXPECT_EQ(Situacao(10481), QStringLiteral("I"));
        EXPECT_EQ(Titulos(10481), c.titulos);
        ASSERT_EQ(Paginas(), 2);
        EXPECT_EQ(Em(63, 5), c.rodape);
        EXPECT_EQ(Em(2, 86, 2), c.topo);
        // Taking the number and marking the note must both be finished when the form returns, with
        // no transaction left open for the next case.
        EXPECT_FALSE(db->InTransaction());
    }
}

TEST_F(AvulsaVaskomerlin, ThirteenLinesFitAndTheFourteenthGoesToTheNextFormBelowTheCarriedTotal) {
    struct Caso {
        int itens, paginas;
        double total;                    // of VALOR_TOTAL, 0: every item at 0
    };
    for (const Caso& c : {Caso{13, 1, 1}, Caso{14, 2, 1}, Caso{14, 2, 0}, Caso{26, 3, 1}}) {
        SCOPED_TRACE(c.itens * 10 + int(c.total));
        InsertRows();
        Nota(10481, 0, 1, "M", "G", c.itens, 1);
        // A carried total of zero is a case of its own: the first form still prints it, but the
        // next one leaves its line out.
        if (c.total == 0) Run(QStringLiteral("update kaldo_mat.item_nota_servico set valor_total = 0 where sequencial_nota_saida = 10481"));
        Seleciona({10481});
        EXPECT_FALSE(Vaskomerlin());
        ASSERT_EQ(Paginas(), c.paginas);
        if (c.paginas == 1) {
            EXPECT_TRUE(Com(QStringLiteral("TRANSPORT"), 1).isEmpty());
            EXPECT_EQ(Em(34, 7), QStringLiteral("Picanha 13"));
            continue;
        }
        // Item n is worth 255 times n, so the first thirteen add up to 255 * 91 = 23205.
        const double ate13 = c.total == 0 ? 0 : 255.0 * 13 * 14 / 2;
        EXPECT_EQ(Com(QStringLiteral("A TRANSPORTAR"), 1),
                  QStringList{QStringLiteral("35,28 A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), ate13)});
        // A form that is continued shows asterisks in place of its totals.
        EXPECT_EQ(Em(42, 8), QStringLiteral("******"));
        EXPECT_EQ(Em(51, 85), QStringLiteral("*******"));
        if (c.total == 0) {
            EXPECT_TRUE(Com(QStringLiteral("DE TRANSPORTE"), 2).isEmpty());
            EXPECT_EQ(Em(22, 7, 2), QStringLiteral("Picanha 14"));
            continue;
        }
        EXPECT_EQ(Com(QStringLiteral("DE TRANSPORTE"), 2),
                  QStringList{QStringLiteral("22,1 DE TRANSPORTE ..... ") + FormatFloat(QStringLiteral("###,###,##0.00"), ate13)});
        EXPECT_EQ(Em(23, 7, 2), QStringLiteral("Picanha 14"));
        EXPECT_EQ(Em(10, 2, 2), QStringLiteral("Açougue Boi Bravo"));
        EXPECT_TRUE(Em(14, 63, 2).isEmpty());
        if (c.paginas == 3) {
            EXPECT_EQ(Em(23, 7, 3), QStringLiteral("Picanha 26"));
        }
    }
}

TEST_F(AvulsaVaskomerlin, SevenItemsWithShortRemarksTakeFourteenLinesAndBreak) {
    Nota(10481, 0, 1, "M", "G", 7, 1);
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = '1041' where sequencial_nota_saida = 10481"));
    Observacao(QString(40, u'r'), false);
    Seleciona({10481});
    EXPECT_FALSE(Vaskomerlin());
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(23, 7), QString(40, u'r'));
    EXPECT_EQ(Com(QStringLiteral("A TRANSPORTAR"), 1).size(), 1);
    EXPECT_EQ(Em(23, 7, 2), QString(40, u'r'));
    EXPECT_EQ(Em(54, 1, 2), QString());
}

TEST_F(AvulsaVaskomerlin, LongTextsArePiecedAndALotProductWithARemarkGivesTheDeclaration) {
    struct Caso {
        QString obs;
        bool lote;
        int adicionais;
        bool declaracao;
        QString em54;
    };
    const QString a42(42, u'a'), a43 = QString(42, u'a') + u'b';
    for (const Caso& c : {Caso{QString(160, u'x'), true, 42, true, {}}, Caso{{}, true, 42, false, a42},
                          Caso{QString(20, u'x'), false, 43, false, a42}}) {
        SCOPED_TRACE(c.obs.size());
        InsertRows();
        Nota(10481, 0, 1, "M", "G", 1, 6);
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = '1041', descricao = '%1'"
                           " where sequencial_nota_saida = 10481").arg(QString(200, u'd')));
        Campo(10481, QStringLiteral("observacoes_adicionais = '%1', observacoes_corpo = '%2'")
                         .arg(c.adicionais == 42 ? a42 : a43, QString(100, u'c')));
        Observacao(c.obs, c.lote);
        Seleciona({10481});
        EXPECT_FALSE(Vaskomerlin());
        ASSERT_EQ(Paginas(), 1);
        for (int l = 22; l < 27; ++l) EXPECT_EQ(Em(l, 7), QString(36, u'd')) << l;
        if (!c.obs.isEmpty() && c.obs.size() > 55) {
            // The first piece of the remark has 55 characters and the next has 100.
            EXPECT_EQ(Em(27, 7), QString(55, u'x'));
            EXPECT_EQ(Em(28, 7), QString(100, u'x'));
        }
        EXPECT_EQ(Em(36, 7), QString(90, u'c'));
        EXPECT_EQ(Em(37, 7), QString(10, u'c'));
        // The note has six titles and only four are printed: number 501 ends at "501-4" and no
        // "-5" may appear.
        EXPECT_EQ(Em(18, 50), QStringLiteral("501-4"));
        EXPECT_TRUE(Com(QStringLiteral("-5"), 1).isEmpty());
        // The component puts each piece on the following line at the same column.
        const QStringList pedacos = avulsa::DeclaracaoEmbalagemEmPedacos().split(QStringLiteral("\r\n"));
        // The split gives eight pieces, but the last one is empty, so seven lines are compared.
        for (int p = 0; p < 7; ++p) EXPECT_EQ(Em(54 + p, 2), c.declaracao ? pedacos[p] : QString()) << p;
        EXPECT_EQ(Em(54, 1), c.declaracao ? QString() : c.em54);
        if (c.adicionais == 43) {
            EXPECT_EQ(Em(55, 1), QStringLiteral("b"));
        }
    }
}

// Each piece ends in a line break and all but the first begin with a space, hence 61 characters
// for a piece of 60 and an empty eighth element after the split. The seventh may hold up to 40 but
// gets what is left: 374 - 6 * 60 = 14.
TEST_F(AvulsaVaskomerlin, TheDeclarationIsSixPiecesOfSixtyAndOneOfFortyJoinedByLineBreaks) {
    ASSERT_EQ(kDevolucao.size(), 104);
    const QString d = avulsa::DeclaracaoEmbalagemEmPedacos();
    const QStringList pedacos = d.split(QStringLiteral("\r\n"));
    ASSERT_EQ(pedacos.size(), 8);
    EXPECT_EQ(pedacos[6], u' ' + kDevolucao.right(14));  // 374 characters in all
    EXPECT_EQ(pedacos[0].size(), 60);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(pedacos[i].size(), 61) << i;
    EXPECT_TRUE(pedacos[1].startsWith(u' '));
    EXPECT_TRUE(pedacos[7].isEmpty());
    EXPECT_TRUE(d.startsWith(QStringLiteral("Declaramos que o(s) produto(s) está(ao)")));
}

// Compares both the page model and the bytes sent to the printer, because a change in the printer
// codes alone would not show in the model.
TEST_F(AvulsaVaskomerlin, GoldenPageModelAndPrinterBytesOfATwoFormNoteWithTheDeclaration) {
    Nota(10481, 0, 1, "M", "G", 14, 2);
    Observacao(QStringLiteral("Produto controlado por lote e validade"), true);
    Campo(10481, QStringLiteral("observacoes_corpo = 'Entrega na câmara fria', observacoes_adicionais = 'não impressa'"));
    Seleciona({10481});
    EXPECT_FALSE(Vaskomerlin());
    ASSERT_EQ(Paginas(), 2);
    ComparaGolden(QStringLiteral("avulsa-vaskomerlin"));
    // Both forms go out in a single job, so the one file holds everything sent.
    ASSERT_EQ(enviados.size(), 1u);
    const QString arquivo = QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/standalone/golden/avulsa-vaskomerlin.prn");
    QFile g(arquivo);
    // With this variable set the file is written instead of compared, so the run proves nothing
    // about the bytes; look through the difference before keeping the new file. Opening without
    // text mode keeps line ends and control codes as they were sent.
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(enviados.front());
    } else {
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        EXPECT_EQ(g.readAll(), enviados.front());
    }
    EXPECT_TRUE(enviados.front().contains("DE TRANSPORTE ..... "));
}

// ------------------------------------------------------------- Pomeltar

namespace {

// Takes over the rows and helpers of the other fixture and adds a clock that moves by itself, so
// that the times printed on two forms of one note can be told apart.
class AvulsaPomeltar : public AvulsaVaskomerlin {
protected:
    void SetUp() override {
        AvulsaVaskomerlin::SetUp();
        // Each call a second later: every form shows the time it was laid out.
        SetClockSource([this] { return EncodeDate(2026, 3, 6) + EncodeTime(10, 0, segundos_++, 0); });
    }
    void TearDown() override {
        // The clock function holds a pointer to this fixture, so it has to be taken out before the
        // object goes; a later test would otherwise call into a destroyed one.
        SetClockSource({});
        AvulsaVaskomerlin::TearDown();
    }
    // The result reads as in Vaskomerlin(): false when printed, true when the setup was refused.
    bool Pomeltar(bool aceita = true) {
        EsperaSetup(aceita);
        return Imprime(&Impressao_Nota_Avulsa_Pomeltar);
    }
    // Gives 0 both for plain text and when nothing stands at that place, so check the text with Em
    // as well.
    TFonte Estilo(int linha, int coluna, int pagina = 1) const {
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Linha == linha && i.Coluna == coluna) return i.Fonte;
        return 0;
    }
    // Goes straight into the seconds of EncodeTime, so the clock can be read sixty times in one
    // test before it passes 59. It starts again at 0 because each test gets a new fixture.
    int segundos_ = 0;
};

} // namespace

// The first case has controla 1 and still takes a number, which the Vaskomerlin form would not do.
// The step from 999999 to 1000001 and the kept 77 of a note already printed are the same on both
// forms.
TEST_F(AvulsaPomeltar, EveryNoteNotYetPrintedIsNumberedWhateverTheConfigurationAndTheNumberPrintsNowhere) {
    struct Caso {
        const char* controla;
        const char* situacao;
        long long sequencia;
        QString gravado, sequenciaDepois, titulos;
    };
    for (const Caso& c : {Caso{"1", "G", 999999, "1000001", "1000001", "1000001-1"},
                          Caso{"0", "G", 999998, "999999", "999999", "999999-1"},
                          Caso{"1", "I", 900, "77", "900", "000000-1"}}) {
        SCOPED_TRACE(std::string(c.controla) + c.situacao);
        InsertRows();
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(QString::fromLatin1(c.controla)));
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = 7").arg(c.sequencia));
        Nota(10481, 0, 7, "M", c.situacao, 20, 1);
        if (QLatin1String(c.situacao) == QLatin1String("I")) Campo(10481, QStringLiteral("nota_saida = 77"));
        Seleciona({10481});
        EXPECT_FALSE(Pomeltar());
        EXPECT_EQ(Numero(10481), c.gravado);
        EXPECT_EQ(Sequencia(7), c.sequenciaDepois);
        EXPECT_EQ(Situacao(10481), QStringLiteral("I"));
        EXPECT_EQ(Titulos(10481), c.titulos);
        ASSERT_EQ(Paginas(), 2);
        for (int p = 1; p <= 2; ++p) {
            // Searches for the last six digits, the form in which the Vaskomerlin footer shows the
            // number, and then checks that footer's own place.
            EXPECT_TRUE(Com(c.gravado.right(6), p).isEmpty()) << p;
            EXPECT_TRUE(Em(63, 5, p).isEmpty()) << p;
        }
        EXPECT_FALSE(db->InTransaction());
    }
}

TEST_F(AvulsaPomeltar, ARefusedSetupEndsSilentlyWithNothingWritten) {
    Nota(10481, 0, 7, "M", "G", 2, 1);
    Seleciona({10481});
    EXPECT_TRUE(Pomeltar(false));
    EXPECT_FALSE(rd.Aberto());
    EXPECT_EQ(Situacao(10481), QStringLiteral("G"));
    EXPECT_EQ(Sequencia(7), QStringLiteral("900"));
}

TEST_F(AvulsaPomeltar, NineteenLinesFitAndTheTwentiethGoesBelowTheCarriedTotalUnderTheWholeHeaderAgain) {
    for (int itens : {19, 20}) {
        SCOPED_TRACE(itens);
        InsertRows();
        Nota(10481, 0, 7, "M", "G", itens, 1);
        Seleciona({10481});
        EXPECT_FALSE(Pomeltar());
        EXPECT_EQ(Em(36, 14), QStringLiteral("Picanha 19"));
        // This form prints the name without its cedilla, while the Vaskomerlin form keeps it.
        EXPECT_EQ(Em(11, 2), QStringLiteral("Acougue Boi Bravo"));
        EXPECT_EQ(Em(15, 63), QStringLiteral("13.104.104-1"));
        if (itens == 19) {
            ASSERT_EQ(Paginas(), 1);
            EXPECT_TRUE(Com(QStringLiteral("TRANSPORT"), 1).isEmpty());
            EXPECT_EQ(Em(43, 2), QString());
            continue;
        }
        ASSERT_EQ(Paginas(), 2);
        // 255 * 190 = 48450, the sum of the first nineteen items; the twentieth alone is worth
        // 5100.
        const double ate19 = 255.0 * 19 * 20 / 2;
        EXPECT_EQ(Com(QStringLiteral("A TRANSPORTAR"), 1),
                  QStringList{QStringLiteral("37,28 A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), ate19)});
        EXPECT_EQ(Em(43, 72), QString(19, u'*'));
        EXPECT_EQ(Em(48, 50), QString(21, u'*'));
        EXPECT_EQ(Em(50, 85), QString(10, u'*'));
        EXPECT_EQ(Com(QStringLiteral("DE TRANSPORTE"), 2),
                  QStringList{QStringLiteral("18,28 DE TRANSPORTE ..... ") + FormatFloat(QStringLiteral("###,###,##0.00"), ate19)});
        EXPECT_EQ(Em(19, 14, 2), QStringLiteral("Picanha 20"));
        EXPECT_EQ(Em(19, 81, 2), QStringLiteral("  5.100,00"));
        // The whole header again, with the time of its own form.
        EXPECT_EQ(Em(11, 2, 2), QStringLiteral("Acougue Boi Bravo"));
        EXPECT_EQ(Em(15, 63, 2), QStringLiteral("13.104.104-1"));
        const QString hora1 = Em(15, 86), hora2 = Em(15, 86, 2);
        EXPECT_TRUE(hora1.startsWith(QStringLiteral("10:00:"))) << hora1.toStdString();
        // Comparing the texts is enough, since hours, minutes and seconds have a fixed width.
        EXPECT_GT(hora2, hora1);
        // The totals once, on the last form.
        EXPECT_EQ(Em(43, 75, 2), QStringLiteral("1.234,56"));
    }
}

// The type 1 row with 999 and 99 is there in both cases. Zeros in the second one therefore show
// that the form does not fall back on another tax type, while the invoice total at column 75 does
// not depend on these rows.
TEST_F(AvulsaPomeltar, TheTaxTypeElevenRowGivesTheTotalsAndAnInvoiceWithoutOnePrintsZeros) {
    for (bool comLinha : {true, false}) {
        SCOPED_TRACE(comLinha);
        InsertRows();
        Nota(10481, 0, 7, "M", "G", 1, 0);
        Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                           " codigo_tipo_imposto, base_calculo, imposto_debitado) values"
                           " (104811, 10481, 1, 999, 99)%1")
                .arg(comLinha ? QStringLiteral(", (104812, 10481, 11, 1234.5, 61.73)") : QString()));
        Seleciona({10481});
        EXPECT_FALSE(Pomeltar());
        EXPECT_EQ(Em(43, 6), comLinha ? QStringLiteral("1.234,50") : QStringLiteral("0,00"));
        EXPECT_EQ(Em(43, 21), comLinha ? QStringLiteral("61,73") : QStringLiteral("0,00"));
        EXPECT_EQ(Em(43, 75), QStringLiteral("1.234,56"));
    }
}

// The limit lies between 41 and 42 characters: 41 print plain, 42 in comp12 and still on one line.
// In the third case the lot product with a remark suppresses the additional remarks, as on the
// Vaskomerlin form, but nothing is printed in their place.
TEST_F(AvulsaPomeltar, AdditionalRemarksPlainUpToFortyOneAndNoneForALotProductWithARemark) {
    struct Caso {
        int tamanho;
        bool lote;
        QString em52;
        TFonte estilo;
    };
    for (const Caso& c : {Caso{41, false, QString(41, u'a'), 0}, Caso{42, false, QString(42, u'a'), comp12},
                          Caso{42, true, QString(), 0}}) {
        SCOPED_TRACE(c.tamanho * 10 + c.lote);
        InsertRows();
        Nota(10481, 0, 7, "M", "G", 1, 0);
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = '1041' where sequencial_nota_saida = 10481"));
        Observacao(QStringLiteral("Manter à sombra, não empilhar"), c.lote);
        Campo(10481, QStringLiteral("observacoes_adicionais = '%1', observacoes_corpo = 'Câmara fria'").arg(QString(c.tamanho, u'a')));
        Seleciona({10481});
        EXPECT_FALSE(Pomeltar());
        EXPECT_EQ(Em(52, 2), c.em52);
        EXPECT_EQ(Estilo(52, 2), c.estilo);
        EXPECT_EQ(Em(53, 2), QString());
        // Accents out of the product remark and the body remarks; no declaration on this form.
        EXPECT_EQ(Em(19, 5), QStringLiteral("Manter a sombra, nao empilhar"));
        EXPECT_EQ(Em(38, 5), QStringLiteral("Camara fria"));
        EXPECT_TRUE(Com(QStringLiteral("Declaramos"), 1).isEmpty());
    }
}

// The same property is printed by both forms: Pomeltar gives only the address, the other puts the
// name and a hyphen before it.
TEST_F(AvulsaPomeltar, ARuralPropertyGivesItsAddressAloneHereAndNameAndAddressOnTheVaskomerlinForm) {
    struct Caso {
        int empresa;
        kaldo::test::Procedimento forma;
        leiaute::TPosicao onde;
        QString endereco;
    };
    for (const Caso& c : {Caso{7, &Impressao_Nota_Avulsa_Pomeltar, {13, 2}, QStringLiteral("Rodovia MT-242, km 38")},
                          Caso{1, &Impressao_Nota_Avulsa_Vaskomerlin, {12, 2},
                               QStringLiteral("Fazenda Santa Luzia-Rodovia MT-242, km 38")}}) {
        SCOPED_TRACE(c.empresa);
        InsertRows();
        // Both cases insert the same id, so the row left by the first has to go before the second.
        Run(QStringLiteral("delete from kaldo_agr.propriedade_rural where id_propriedade_rural = 10481"));
        Run(QStringLiteral("insert into kaldo_agr.propriedade_rural (id_propriedade_rural, nome, endereco, inscricao_estadual)"
                           " values (10481, 'Fazenda Santa Luzia', 'Rodovia MT-242, km 38', '13.104.810-1')"));
        Nota(10481, 0, c.empresa, "M", "G", 1, 0);
        Campo(10481, QStringLiteral("id_propriedade_rural = 10481"));
        Seleciona({10481});
        // The form varies by case, so the setup answer is prepared here and not by the helpers,
        // which are tied to one form each.
        EsperaSetup(true);
        EXPECT_FALSE(Imprime(c.forma));
        EXPECT_EQ(Em(c.onde.linha, c.onde.coluna), c.endereco);
    }
}

// Twenty items are one line more than a form holds, so the stored model covers the carried total,
// the repeated header and the totals taken from the type 11 row.
TEST_F(AvulsaPomeltar, GoldenPageModelOfATwoFormNote) {
    Nota(10481, 0, 7, "M", "G", 20, 2);
    Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                       " codigo_tipo_imposto, base_calculo, imposto_debitado) values (104812, 10481, 11, 1234.56, 61.73)"));
    Campo(10481, QStringLiteral("observacoes_corpo = 'Entrega na câmara fria', observacoes_adicionais = 'Pedido 4471 - conferido'"));
    Seleciona({10481});
    EXPECT_FALSE(Pomeltar());
    ASSERT_EQ(Paginas(), 2);
    ComparaGolden(QStringLiteral("avulsa-pomeltar"));
}

// ------------------------------------------------------------- benchmark

TEST_F(AvulsaVaskomerlin, TwoHundredNotesNumberedAndPrintedInOneRun) {
    // Clears what an interrupted run may have left, since the inserts below use fixed numbers.
    Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida between 1130000 and 1130199"));
    Run(QStringLiteral("delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 1130000 and 1130199"));
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                       " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,"
                       " total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora)"
                       " select 1130000 + k, 0, 1, 'M', 'G', 1041, 1041, timestamp '2026-03-05', timestamp '2026-03-06',"
                       " 3825, 3825, 'C', 0, 1041 from generate_series(0, 199) k"));
    // Fifteen items: every note continues on a second form.
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,"
                       " icms, ipi, codigo_situacao_tributaria)"
                       " select (1130000 + k) * 100 + g, 1130000 + k, '1041', 'Picanha ' || g, 'KG', g, g, 25.5,"
                       " 255 * g, 12, 0, '000' from generate_series(0, 199) k, generate_series(1, 15) g"));
    // Selects all two hundred notes under key 0 with one statement.
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) select 0, 1130000 + k from generate_series(0, 199) k"));
    EsperaSetup(true);
    // The counter keeps running, so only the difference belongs to the printing; the inserts above
    // are left out.
    const long long antes = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Vaskomerlin));
    const qint64 ms = t.elapsed();
    const long long viagens = DatabaseRoundTrips() - antes;
    // Of the fifteen items thirteen fit on the first form, so each note takes two.
    EXPECT_EQ(Paginas(), 400);
    EXPECT_EQ(Sequencia(1), QStringLiteral("700"));
    // Two hundred different numbers between 501 and 700 leave no room for a gap or a repeat, and
    // counting only notes in 'I' shows that each was also marked as printed.
    EXPECT_EQ(Valor(QStringLiteral("select concat(count(distinct nota_saida), ' ', min(nota_saida), '-', max(nota_saida))"
                                   " from kaldo_mat.nota_saida"
                                   " where sequencial_nota_saida between 1130000 and 1130199 and situacao = 'I'")),
              QStringLiteral("200 501-700"));
    // Time and round trips are recorded but not compared with a limit, so a slower run does not
    // fail the test.
    RecordProperty("milliseconds", static_cast<int>(ms));
    RecordProperty("round_trips", static_cast<int>(viagens));
    std::printf("200 stand-alone notes of 15 items numbered and printed on the Vaskomerlin form: %lld ms,"
                " %lld round trips (%.1f a note)\n",
                static_cast<long long>(ms), viagens, viagens / 200.0);
    // These rows were made without Nota, so the test removes them itself, items first.
    Run(QStringLiteral("delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 1130000 and 1130199"));
    Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida between 1130000 and 1130199"));
}
