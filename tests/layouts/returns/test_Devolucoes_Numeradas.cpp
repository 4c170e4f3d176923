// The return form behind the printer dialog that numbers from the company's
// note sequence: Fendrowalkery and Quenida.
#include "layouts/returns/U_Impressao_Nota_Devolucao_Fendrowalkery.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Quenida.h"
#include "layouts/returns/U_Impressao_Nota_Devolucao_Vordaline.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/DBTables.h"
#include "platform/db/db.h"
#include "tests/layouts/returns/DevolucaoFixture.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace vcl;
using namespace kaldo;

namespace {

// Prints customer returns through the Fendrowalkery and Quenida forms against a real database and
// checks the number on paper, on the return and in the company's sequence. A test sets
// controla_formulario, inserts returns with Devolucao, picks them with Seleciona, queues the
// dialogs it expects on ui and then calls Imprime. Em and LinhasEntre read the printed page, Marca
// and Sequencia the rows left behind. The last tests start this same executable again as sixteen
// processes, held at a PostgreSQL advisory lock, to number eighty returns at once.
class Numeradas : public kaldo::test::DevolucaoTest {
protected:
    void Gate(bool aceita = true) { ui.ExpectPrinterSetup(aceita); }
    // The preview is closed at once without printing, so the pages can be read from rd while
    // enviados gets nothing.
    void EsperaPreview() {
        ui.ExpectModal<TRDprintPreview>([](TRDprintPreview& p) { p.Close(); });
    }
    // With 0 an unprinted return on a 'G' invoice takes the next number of the sequence, 501 after
    // the fixture's 500; with 1 it prints the number its incoming invoice already has.
    void Controla(int valor) { Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(valor)); }
    // Breakdown rows of ICMS (type 1) and taxation 3 for the return's invoice.
    void Resumo(int id) {
        // Rows +5 and +7 are equal apart from their key and have to print as one, +6 differs by
        // nature code, and +8 and +9 each fail one half of the filter. For 2301 the keys run from
        // 23015 to 23019 and two lines are left to print.
        Run(QStringLiteral("insert into kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
                           " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,"
                           " aliquota, imposto_creditado, observacoes) values"
                           " (%1 * 10 + 5, %1, 1, 3, 1202, 1234.5, 12, 148.14, 'Diferimento parcial do ICMS em Cuiabá'),"
                           " (%1 * 10 + 6, %1, 1, 3, 5202, 100, 7, 7, null),"
                           " (%1 * 10 + 7, %1, 1, 3, 1202, 1234.5, 12, 148.14, 'Diferimento parcial do ICMS em Cuiabá'),"
                           " (%1 * 10 + 8, %1, 1, 2, 1202, 999, 18, 179.82, 'outra tributação'),"
                           " (%1 * 10 + 9, %1, 2, 3, 1202, 999, 5, 49.95, 'IPI')").arg(id));
    }
    // rpad gives exactly the length asked for: the 21 characters of the opening words, then
    // abcdefghij over and over. A length below 21 would cut the words themselves.
    void Observacao(int id, int tamanho) {
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set observacao = rpad('Devolução por avaria ', %2, 'abcdefghij')"
                           " where id_devolucao_cliente = %1").arg(id).arg(tamanho));
    }
    void DezesseisEstacoes(const QString& forma, const char* nome);
};

} // namespace

TEST_F(Numeradas, FendrowalkeryGoldenOfAnUnprintedReturnNumberedFromTheSequence) {
    Controla(0);
    Devolucao({.id = 2301, .itens = 3});
    Resumo(2301);
    Observacao(2301, 200);
    Seleciona({2301});
    Tela(2301);
    Gate();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Fendrowalkery));
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(LinhasDaPagina(), 66);
    EXPECT_EQ(Em(2, 145), QStringLiteral("501"));
    EXPECT_EQ(Em(61, 142), QStringLiteral("501"));
    // Marca reads state and number together: "I 501" is a printed return with 501 stored, "G " one
    // still unprinted and without a number.
    EXPECT_EQ(Marca(2301), QStringLiteral("I 501"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("501"));
    EXPECT_EQ(Em(49, 15), QStringLiteral("0"));
    EXPECT_EQ(Em(49, 116), QStringLiteral("1510,500"));
    // Distinct rows of type 1 and taxation 3 only, by nature code.
    EXPECT_EQ(LinhasEntre(4, 53, 60), (std::vector<int>{53, 54}));
    EXPECT_EQ(Em(53, 4), QStringLiteral("   1202"));
    EXPECT_EQ(Em(53, 13), QStringLiteral("    1.234,50"));
    EXPECT_EQ(Em(53, 26), QStringLiteral("Diferimento parcial  "));
    EXPECT_EQ(Em(53, 51), QStringLiteral("      148,14"));
    EXPECT_EQ(Em(53, 68), QStringLiteral("12,00"));
    EXPECT_EQ(Em(54, 4), QStringLiteral("   5202"));
    EXPECT_EQ(LinhasEntre(2, 22, 35), (std::vector<int>{22, 23, 24}));
    ComparaGolden(QStringLiteral("devolucao_fendrowalkery"));
}

TEST_F(Numeradas, FendrowalkeryNumberByConfigurationAndStateOfTheReturnAndItsInvoice) {
    // With setting 0 a 'G' return takes 501 on a 'G' invoice; on a printed (I) or cancelled (C)
    // one it prints the invoice's number, stays 'G' and leaves the sequence at 500. With setting 1
    // the invoice's 2401 is printed and the sequence moves to it. The rows with a return already
    // in 'I' leave the sequence alone.
    struct Caso {
        int controla;
        const char* situacaoNota;        // the incoming invoice's SITUACAO
        const char* situacaoDevolucao;
        int notaEntrada;                 // -1: the fixture's 800 + id
        const char* guardado;            // NUMERO_NOTA_ENTRADA before
        const char* impresso;
        const char* marcaDepois;
        const char* sequencia;
    } casos[] = {
        {1, "G", "G", -1, "null", "2401", "I 2401", "2401"},
        {0, "I", "G", -1, "null", "2402", "G ", "500"},
        {0, "G", "G", -1, "null", "501", "I 501", "501"},
        {0, "C", "G", -1, "null", "2404", "G ", "500"},
        {0, "G", "I", -1, "777", "777", "I 777", "500"},
        {0, "G", "I", 0, "777", "777", "I 777", "500"},
        {1, "G", "I", 0, "778", "778", "I 778", "500"},
        // A reprint shows the number stored at the first print, the invoice's without one.
        {1, "G", "I", -1, "779", "779", "I 779", "500"},
        {0, "G", "I", -1, "null", "2409", "I ", "500"},
    };
    int id = 2400;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(testing::Message() << "case " << id);
        // Puts the base rows back, the sequence at 500 among them; without it case 2402 would
        // start from the 2401 left by the case before.
        InsertRows();
        Controla(c.controla);
        Devolucao({.id = id, .situacao = c.situacaoDevolucao});
        // A negative notaEntrada writes the return's id as the invoice number, so case 2402
        // expects 2402 on paper, while 0 is written as it stands. QString::arg fills the lowest
        // marker first, so the id goes to %1 although %1 comes last in the SQL.
        Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = '%2', nota_entrada = %3 where sequencial_nota_entrada = %1")
                .arg(id).arg(QString::fromLatin1(c.situacaoNota))
                .arg(c.notaEntrada < 0 ? QString::number(id) : QString::number(c.notaEntrada)));
        // The stored number goes into the SQL unquoted, so the text null becomes a real NULL.
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set numero_nota_entrada = %2 where id_devolucao_cliente = %1")
                .arg(id).arg(QString::fromLatin1(c.guardado)));
        Seleciona({id});
        Gate();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Fendrowalkery));
        EXPECT_EQ(Em(2, 145), QString::fromLatin1(c.impresso));
        EXPECT_EQ(Em(61, 142), QString::fromLatin1(c.impresso));
        EXPECT_EQ(Marca(id), QString::fromLatin1(c.marcaDepois));
        EXPECT_EQ(Sequencia(1), QString::fromLatin1(c.sequencia));
        // No case may leave a transaction open, whether it numbered the return or not; the next
        // case would run inside it.
        EXPECT_FALSE(db->InTransaction());
        rd.Descarta();
    }
}

TEST_F(Numeradas, FendrowalkeryLeavesThePreviewAsTheComponentHasIt) {
    // The page set-up touches only the pitch, lines and columns: a component
    // left in preview (a Quenida return just before) stays in preview.
    struct Caso {
        // Either flag is enough for Fendrowalkery to open the preview: the first gets it turned on
        // by a Quenida run, the second sets the option by hand.
        bool quenidaAntes, previewAntes;
    } casos[] = {{false, false}, {false, true}, {true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "Quenida before " << c.quenidaAntes << ", preview " << c.previewAntes);
        InsertRows();
        enviados.clear();
        Controla(1);
        Devolucao({.id = 2451});
        Seleciona({2451});
        rd.OpcoesPreview.Preview = c.previewAntes;
        // The Quenida run also marks the return, so Fendrowalkery then makes a reprint. The number
        // is 800 + 2451 = 3251 both ways, and one check serves all three cases.
        if (c.quenidaAntes) {
            Gate();
            EsperaPreview();
            EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Quenida));
            rd.Descarta();
        }
        const bool preview = c.quenidaAntes || c.previewAntes;
        Gate();
        if (preview) EsperaPreview();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Fendrowalkery));
        EXPECT_TRUE(ui.Done());
        EXPECT_EQ(rd.OpcoesPreview.Preview, preview);
        EXPECT_EQ(Em(2, 145), QStringLiteral("3251"));
        // Closed from the preview without printing: nothing reaches the printer.
        EXPECT_EQ(enviados.empty(), preview);
        rd.Descarta();
    }
}

TEST_F(Numeradas, FendrowalkeryRefusedDialogDoesNothing) {
    Controla(0);
    Devolucao({.id = 2501});
    Seleciona({2501});
    Gate(false);
    // Taken after the set-up queries and right before the run: an unchanged count shows that the
    // dialog comes before the first query of the print.
    const long long antes = DatabaseRoundTrips();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Fendrowalkery));
    EXPECT_EQ(DatabaseRoundTrips(), antes);
    EXPECT_FALSE(rd.Aberto());
    EXPECT_EQ(Paginas(), 0);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Marca(2501), QStringLiteral("G "));
}

TEST_F(Numeradas, FendrowalkeryStopsWithoutSequenceRowOrNumberKeepingTheReturnsBefore) {
    // Each row breaks the second of three returns. In the first, company 4 has no sequence row to
    // number from; in the second, the cancelled invoice would lend its own number, but that is 0
    // and counts as none.
    struct Caso {
        int empresa;                     // of the second return
        const char* situacaoNota;
        const char* mensagem;
    } casos[] = {
        {4, "G", "Não há sequência de notas fiscais cadastrada para a empresa 4"},
        {1, "C", "A devolução 2602 tem a nota de entrada cancelada e não possui número."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        InsertRows();
        enviados.clear();
        Controla(0);
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_sequencia where codigo_empresa = 4"));
        Devolucao({.id = 2601});
        Devolucao({.id = 2602, .empresa = c.empresa});
        Devolucao({.id = 2603});
        Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = '%1', nota_entrada = 0 where sequencial_nota_entrada = 2602")
                .arg(QString::fromLatin1(c.situacaoNota)));
        Seleciona({2601, 2602, 2603});
        Gate();
        ui.ExpectMessage(mtError, QString::fromUtf8(c.mensagem));
        // True means that an error stopped the run; a finished run and a refused dialog both give
        // false.
        EXPECT_TRUE(Imprime(&Impressao_Nota_Devolucao_Fendrowalkery));
        EXPECT_TRUE(ui.Done());
        // 2601 was complete before the failure, so its page goes out and its 501 stays. 2602 and
        // the 2603 not yet reached keep their state, and no number is lost from the sequence.
        EXPECT_EQ(Paginas(), 1);
        EXPECT_EQ(enviados.size(), 1u);
        EXPECT_EQ(Marca(2601), QStringLiteral("I 501"));
        EXPECT_EQ(Marca(2602), QStringLiteral("G "));
        EXPECT_EQ(Marca(2603), QStringLiteral("G "));
        EXPECT_EQ(Sequencia(1), QStringLiteral("501"));
        EXPECT_FALSE(db->InTransaction());
    }
}

TEST_F(Numeradas, FendrowalkeryRemarksOnTwoLinesAndTheItemAreaOfFourteenRows) {
    struct Caso {
        int observacao, itens;
        int linha36, linha37;            // lengths printed; -1: nothing
        bool recusa;
    } casos[] = {
        {120, 14, 120, -1, false},
        {121, 2, 121, -1, false},
        {150, 2, 150, -1, false},
        {200, 2, 150, 50, false},
        {0, 15, -1, -1, true},
    };
    int id = 2700;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(testing::Message() << c.observacao << " characters, " << c.itens << " rows");
        InsertRows();
        enviados.clear();
        Controla(0);
        Devolucao({.id = id, .itens = c.itens});
        // Length 0 leaves the fixture's own remark in place; the one case that has it is refused
        // before a line is measured.
        if (c.observacao > 0) Observacao(id, c.observacao);
        Seleciona({id});
        Gate();
        // The refusal must come before the numbering: the return stays 'G' and the sequence at
        // 500.
        if (c.recusa) EsperaLimite();
        EXPECT_EQ(Imprime(&Impressao_Nota_Devolucao_Fendrowalkery), c.recusa);
        EXPECT_TRUE(ui.Done());
        if (c.recusa) {
            EXPECT_TRUE(enviados.empty());
            EXPECT_EQ(Marca(id), QStringLiteral("G "));
            EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
            continue;
        }
        // Gives the length of the text at column 11 of the line, or -1 when there is none. A text
        // that begins with a blank is passed over and does not count as a remark.
        auto tamanho = [this](int linha) {
            for (const TRDItem& i : rd.Trabalho().Paginas.front().Itens)
                if (i.Linha == linha && i.Coluna == 11 && !i.Texto.startsWith(u' ')) return static_cast<int>(i.Texto.size());
            return -1;
        };
        EXPECT_EQ(tamanho(36), c.linha36);
        EXPECT_EQ(tamanho(37), c.linha37);
        EXPECT_EQ(LinhasEntre(2, 22, 40).size(), static_cast<size_t>(c.itens));
        // No breakdown rows: the title alone.
        EXPECT_EQ(Em(52, 4), QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        EXPECT_EQ(LinhasEntre(4, 53, 60), std::vector<int>{});
        rd.Descarta();
    }
}

TEST_F(Numeradas, TheDispatchByConfiguredNameReachesFendrowalkeryWithOwnerAndPrinter) {
    const TExportacao& e = TabelaExportacoes().Resolve(QStringLiteral("ex_impressao_nota_devolucao_fendrowalkery"),
                                                       TArgumentosExportacao::DonoEImpressora);
    EXPECT_EQ(e.Familia, TFamiliaExportacao::NotaDevolucao);
    Devolucao({.id = 2801, .situacao = "I"});
    Seleciona({2801});
    Tela(2801);
    Gate();
    ExecutaImpressaoConfigurada(QStringLiteral("ex_impressao_nota_devolucao_fendrowalkery"), tela.get(), &rd);
    EXPECT_EQ(Em(2, 101), QStringLiteral("XX"));
    // A return already printed takes no new number; the invoice's 800 + 2801 = 3601 is shown.
    EXPECT_EQ(Em(2, 145), QStringLiteral("3601"));
    EXPECT_TRUE(ui.Done());
}

TEST_F(Numeradas, QuenidaGoldenInThePreviewWithSubstitutionAndNoProductCode) {
    Controla(0);
    Devolucao({.id = 2901, .itens = 13});
    Resumo(2901);
    Observacao(2901, 130);
    Seleciona({2901});
    Tela(2901);
    Gate();
    EsperaPreview();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Quenida));
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(LinhasDaPagina(), 72);
    EXPECT_EQ(Em(8, 119), QStringLiteral("XX"));
    EXPECT_EQ(Em(7, 144), QStringLiteral("501"));
    EXPECT_EQ(Em(68, 107), QStringLiteral("501"));
    // The number is taken and the return marked although the preview was closed without printing.
    EXPECT_EQ(Marca(2901), QStringLiteral("I 501"));
    EXPECT_EQ(LinhasEntre(18, 28, 40), (std::vector<int>{28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(Em(28, 156), QStringLiteral("12,00"));
    EXPECT_EQ(Em(41, 9).size(), 130);
    EXPECT_EQ(LinhasEntre(10, 58, 67), (std::vector<int>{58, 59}));
    ComparaGolden(QStringLiteral("devolucao_quenida_numerada"));
}

TEST_F(Numeradas, QuenidaMarksACancelledInvoiceAndRefusesFourteenRows) {
    // A cancelled invoice is treated differently from Fendrowalkery: with setting 0 the return is
    // numbered 501 and marked, where the other form prints the invoice's number and leaves it 'G'.
    // A printed invoice gives its own 3012 and no mark, as there. Thirteen rows are the limit, so
    // 14 are refused.
    struct Caso {
        int controla;
        const char* situacaoNota;
        int itens;
        bool recusa;
        const char* impresso;
        const char* marcaDepois;
    } casos[] = {
        {0, "C", 2, false, "501", "I 501"},
        {0, "I", 2, false, "3012", "G "},
        {1, "C", 2, false, "3013", "I 3013"},
        {0, "G", 14, true, "", "G "},
    };
    int id = 3010;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(testing::Message() << "case " << id);
        InsertRows();
        enviados.clear();
        Controla(c.controla);
        Devolucao({.id = id, .itens = c.itens});
        // One arg call fills both %1 markers, so the invoice's number becomes the return's id and
        // case 3012 prints 3012.
        Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = '%2', nota_entrada = %1 where sequencial_nota_entrada = %1")
                .arg(id).arg(QString::fromLatin1(c.situacaoNota)));
        Seleciona({id});
        Gate();
        if (c.recusa) EsperaLimite();
        else EsperaPreview();
        EXPECT_EQ(Imprime(&Impressao_Nota_Devolucao_Quenida), c.recusa);
        EXPECT_TRUE(ui.Done());
        if (!c.recusa) {
            EXPECT_EQ(Em(7, 144), QString::fromLatin1(c.impresso));
            EXPECT_EQ(Em(68, 107), QString::fromLatin1(c.impresso));
        }
        EXPECT_EQ(Marca(id), QString::fromLatin1(c.marcaDepois));
        EXPECT_FALSE(db->InTransaction());
        rd.Descarta();
    }
    const TExportacao& e = TabelaExportacoes().Resolve(QStringLiteral("ex_impressao_nota_devolucao_quenida"),
                                                       TArgumentosExportacao::DonoEImpressora);
    EXPECT_EQ(e.Familia, TFamiliaExportacao::NotaDevolucao);
}

namespace {

// One workstation of the test below, in its own process.
class NumeradasEstacao : public Numeradas {
protected:
    void SetUp() override {
        // An ordinary run of the executable meets this test too; without the parent's variable it
        // has no returns to print and skips itself.
        if (qEnvironmentVariableIsEmpty("KALDO_DEVOLUCOES_ESTACAO")) GTEST_SKIP() << "run by Numeradas.Sixteen...";
        Numeradas::SetUp();
    }
    void TearDown() override {
        // googletest calls TearDown after a skipped SetUp as well, when db has not been set.
        if (db) Numeradas::TearDown();
    }
    void InsertRows() override {}   // the parent's rows
};

} // namespace

TEST_F(NumeradasEstacao, FiveReturns) {
    // The list holds ids such as 2001,2002,2003,2004,2005; each becomes a row under key 0, the
    // selection that Imprime prints.
    for (const QString& k : qEnvironmentVariable("KALDO_DEVOLUCOES_ESTACAO").split(u','))
        Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(k.toInt()));
    // The Vordaline form asks no printer dialog.
    const bool vordaline = qEnvironmentVariable("KALDO_DEVOLUCOES_FORMA") == QLatin1String("vordaline");
    if (!vordaline) Gate();
    // The start line: the parent holds the advisory lock until all are here.
    Run(QStringLiteral("select pg_advisory_lock_shared(115)"));
    // Shared locks are granted to all the waiting processes together when the parent unlocks,
    // where exclusive ones would let them in one by one. Giving the lock back at once ties only
    // the start to it.
    Run(QStringLiteral("select pg_advisory_unlock_shared(115)"));
    EXPECT_FALSE(Imprime(vordaline ? &Impressao_Nota_Devolucao_Vordaline : &Impressao_Nota_Devolucao_Fendrowalkery));
    EXPECT_EQ(Paginas(), 5);
}

// Sixteen processes, five unprinted returns each, started together on `forma`:
// eighty distinct consecutive numbers and the sequence at the highest.
void Numeradas::DezesseisEstacoes(const QString& forma, const char* nome) {
    Controla(0);
    for (int k = 0; k < 80; ++k) Devolucao({.id = 2001 + k, .itens = 1});
    // The start lock belongs to the session that takes it, so this connection has to stay open
    // until the unlock.
    PGconn* largada = kaldo::test::Connect();
    // Gives the first field of the first row, or an empty string when the query fails or finds no
    // row.
    auto valor = [largada](const char* sql) {
        PGresult* r = PQexec(largada, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                     : QString();
        PQclear(r);
        return v;
    };
    // Must be held before the first child starts, or that child would pass the start line alone.
    valor("select pg_advisory_lock(115)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The children have to open this test's database, where the eighty returns are.
    env.insert(QStringLiteral("KALDO_TEST_DATABASE"), QString::fromStdString(kaldo::test::DatabaseName()));
    env.insert(QStringLiteral("KALDO_DEVOLUCOES_FORMA"), forma);
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < 16; ++i) {
        QStringList ids;
        // Blocks of five without overlap: process 0 gets 2001 to 2005, process 15 gets 2076 to
        // 2080.
        for (int j = 0; j < 5; ++j) ids << QString::number(2001 + i * 5 + j);
        env.insert(QStringLiteral("KALDO_DEVOLUCOES_ESTACAO"), ids.join(u','));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=NumeradasEstacao.FiveReturns")});
        ASSERT_TRUE(p->waitForStarted(10000));
        estacoes.push_back(std::move(p));
    }
    // A lock not granted is a process waiting at the start line. pg_locks covers the whole server,
    // so the count is limited to this database.
    const char* esperando = "select count(*) from pg_locks where locktype = 'advisory' and not granted and database = (select oid from pg_database where datname = current_database())";
    // Waits at most 2400 times 50 ms, two minutes. If fewer than sixteen arrive the check below
    // fails, but the unlock still follows and lets the waiting ones finish.
    for (int i = 0; i < 2400 && valor(esperando) != QLatin1String("16"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(valor(esperando), QStringLiteral("16"));
    QElapsedTimer relogio;
    relogio.start();
    valor("select pg_advisory_unlock(115)");
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString saida = QString::fromLocal8Bit(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
        // A skipped test also ends with exit code 0, so this line is what shows that the child
        // really printed its returns.
        EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
    }
    std::printf("%s returns, 16 processes x 5 returns: %lld ms from the start line\n", nome,
                static_cast<long long>(relogio.elapsed()));
    PQfinish(largada);
    const QString devolucoes =
        QStringLiteral(" from kaldo_ven.devolucao_cliente where id_devolucao_cliente between 2001 and 2080");
    // Eighty distinct numbers with 501 as the lowest and 580 as the highest leave no room for a
    // gap or a repeat.
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct numero_nota_entrada)") + devolucoes +
                    QStringLiteral(" and situacao = 'I'")),
              QStringLiteral("80"));
    EXPECT_EQ(Valor(QStringLiteral("select concat(min(numero_nota_entrada), '-', max(numero_nota_entrada))") + devolucoes),
              QStringLiteral("501-580"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("580"));
}

TEST_F(Numeradas, SixteenProcessesNumberEightyReturnsOnceAndInSequence) {
    DezesseisEstacoes(QStringLiteral("fendrowalkery"), "Fendrowalkery");
}

// Numbered before printing, on the continued forms.
TEST_F(Numeradas, SixteenProcessesNumberEightyVordalineReturnsOnceAndInSequence) {
    DezesseisEstacoes(QStringLiteral("vordaline"), "Vordaline");
}
