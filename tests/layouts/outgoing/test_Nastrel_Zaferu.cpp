// The Zaferu layout through the frame of the family: its page map as a golden
// rendering, the numbering modes, preview, reprint, the refused set-up and
// the body-line limit.
#include "layouts/outgoing/U_Nastrel_Zaferu.h"
#include "core/U_KALDO_SQL.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/ReportOutput.h"
#include "platform/print/RDprint.h"
#include "platform/print/RDprintForms.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Adds nothing to the common fixture; the class gives the tests below their suite name, which the
// process filter of the sixteen workstations also relies on being different from its own.
class Zaferu : public LeiauteNota {};

} // namespace

TEST_F(Zaferu, TheNoteInModeZeroTakesTheNextNumberPrintsItsMapAndIsWrittenBack) {
    // METODO_F: the customer block from the entity, the document digits only.
    Config(QStringLiteral("calculo_faturamento"), QStringLiteral("'METODO_F'"));
    // The entity has to be there before the screen is prepared, because in this mode the customer
    // block is read from it.
    EntidadeDoCliente();
    // The customer's own document is stored with its punctuation, so the golden file can tell it
    // from one printed as digits only.
    Run(QStringLiteral("update kaldo_fin.cliente set cgc = '32.101.001/0001-11' where codigo_cliente = 32001"));
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    // The note was at G 900; the sequence stood at 905, so it takes 906, and the sequence and the
    // titles follow in the checks below.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_EQ(Titulos(), (QStringList{"906-1", "906-2"}));
    // The run must leave no transaction open, as it would keep its locks on the sequence and hold
    // up other workstations.
    EXPECT_FALSE(db->InTransaction());
    ASSERT_EQ(enviados.size(), 1u);
    // The run closes the note query when it is done; the screen does not keep it open.
    EXPECT_FALSE(n->Q_Imprime_Nota->Active());
    ComparaGolden(QStringLiteral("nastrel_zaferu.txt"), SemHora(n->RDprint->Trabalho().Renderizacao(), QStringLiteral("L015 C123 20cpp"), true));
    // The bytes sent, as the golden ESC/P file (the exit time masked in both).
    QByteArray bytes = enviados[0];
    static const QRegularExpression relogio(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    // The time is read from the rendering of this very job and then masked in the bytes, so both
    // golden files stay the same from run to run.
    const QString horaSaida = relogio.match(n->RDprint->Trabalho().Renderizacao()).captured(0);
    // Stops here when no time was printed, since the byte comparison could then say nothing
    // useful.
    ASSERT_FALSE(horaSaida.isEmpty());
    bytes.replace(horaSaida.toLatin1(), QByteArray("hh:mm:ss"));
    ComparaGoldenBytes(QStringLiteral("nastrel_zaferu.escp"), bytes);
    // The form as a picture and a PDF (tools/shot nastrel-zaferu).
    Fotografa(*n->RDprint, QStringLiteral("nastrel_zaferu"));
    const TRDPagina& p = n->RDprint->Trabalho().Paginas.at(0);
    EXPECT_EQ(p.Linhas, 96);
    EXPECT_EQ(p.Colunas, 150);
    EXPECT_EQ(p.LPP, Oito);
    EXPECT_EQ(p.Padrao, S20cpp);
}

TEST_F(Zaferu, APreviewWritesNothingAndAReprintKeepsItsStoredNumber) {
    // Both kinds of run in one selection. The set-up answers are used in the order of the notes,
    // so the preview belongs to 32011 and the print to 32012.
    TF_Nota_Faturada* n = Prepara({kNotaGerada, kNotaImpressa});
    EsperaSetup(true);    // 32011 previewed: number 906 shown, nothing kept
    EsperaSetup(false);   // 32012 printed again: its own 901
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    // The previewed note keeps state, number and titles, and the reprinted one keeps 901; the
    // sequence is moved by neither.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    EXPECT_EQ(Nota(kNotaImpressa), QStringLiteral("I 901"));
    EXPECT_EQ(Sequencia(), QStringLiteral("905"));
    EXPECT_EQ(Titulos(), (QStringList{"900-1", "900-2"}));
    // Only the reprint reaches the printer.
    ASSERT_EQ(enviados.size(), 1u);
    // The job still held is that of the last note. The stored number 901 is printed with six
    // digits.
    EXPECT_TRUE(n->RDprint->Trabalho().Renderizacao().contains(QStringLiteral("000901")));
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(Zaferu, ARefusedSetupEndsTheRunBeforeAnyNumber) {
    Prepara({kNotaGerada});
    Run(QStringLiteral("select 1"));
    // The second false makes the user refuse the set-up.
    EsperaSetup(false, false);
    // A refusal ends the run with EAbort, the silent exception, and no message is expected.
    EXPECT_THROW(Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada), EAbort);
    // The state, the bytes, the transaction and the print job are checked one by one: a refusal
    // may leave none of them begun.
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("G 900"));
    EXPECT_TRUE(enviados.empty());
    EXPECT_FALSE(db->InTransaction());
    EXPECT_FALSE(F_Nota_Faturada->RDprint->Aberto());
}

TEST_F(Zaferu, TwentyBodyLinesPrintTwentyOneRefuseTheNote) {
    // Replaces the discounts of note 32011 rather than adding to them, with ids from 32001 up.
    auto descontos = [this](int n) {
        Run(QStringLiteral("delete from kaldo_mat.nota_saida_desconto where sequencial_nota_saida = 32011"));
        Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto,"
                           " sequencial_nota_saida, tipo, percentual, valor) select 32000 + g, 32011, 'DC', 1, -1"
                           " from generate_series(1, %1) g").arg(n));
    };
    // 2 items, the seal, 3 delivery-place lines, 13 discounts and the remark: 20.
    descontos(13);
    // 2 + 1 + 3 + 13 + 1 = 20 lines, exactly the limit, so this note is numbered and sent.
    Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 906"));
    // One more line refuses the next note; its work goes back.
    Run(QStringLiteral("update kaldo_mat.nota_saida_desconto set sequencial_nota_saida = 32016"
                       " where sequencial_nota_saida = 32011"));
    Run(QStringLiteral("insert into kaldo_mat.nota_saida_desconto (id_nota_saida_desconto,"
                       " sequencial_nota_saida, tipo, percentual, valor) select 32100 + g, 32016, 'DC', 1, -1"
                       " from generate_series(1, 6) g"));   // 1 item, the seal, 19 discounts and the remark: 22
    // The selection under key 0 is replaced in place, without preparing the screen again;
    // otherwise the note already printed would run once more.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, static_cast<double>(kNotaGerada2));
    // Dropped so that the empty check further down speaks of the refused note alone.
    enviados.clear();
    EsperaSetup();
    // The message is announced beforehand, since it appears during the call on the next line.
    ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_THROW(Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada), EAbort);
    // The refused note keeps its state and number, and the sequence stays at the 906 of the first
    // note: no 907 is used up by a note that was not printed.
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("G 905"));
    EXPECT_EQ(Sequencia(), QStringLiteral("906"));
    EXPECT_TRUE(enviados.empty());
    EXPECT_FALSE(db->InTransaction());
    // The job begun for the refused note is closed as well, so the next print can open its own.
    EXPECT_FALSE(F_Nota_Faturada->RDprint->Aberto());
}

TEST_F(Zaferu, TypedFormNumbersCountOnPerWrittenNote) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada, kNotaGerada2});
    // With this switch the numbers come from the field below and not from the sequence row.
    n->controla_formulario = 1;
    n->numero_nota_inicial = 920;
    EsperaSetup();
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    EXPECT_EQ(Nota(kNotaGerada), QStringLiteral("I 920"));
    EXPECT_EQ(Nota(kNotaGerada2), QStringLiteral("I 921"));
    // The field is left at the next free form: 920 and 921 were used, so it stands at 922 for the
    // next run.
    EXPECT_EQ(n->numero_nota_inicial, 922);
    EXPECT_EQ(enviados.size(), 2u);
}

TEST_F(Zaferu, ForeignCustomerFiveInstalmentsAndTheDispatch) {
    // Customer type E makes the form print a document of zeros and ISENTO in place of the stored
    // values, which is checked below.
    Run(QStringLiteral("update kaldo_fin.cliente set tipo_pessoa = 'E' where codigo_cliente = 32001"));
    Run(QStringLiteral("update kaldo_fin.titulo_receber set id_especie_cobranca = null where sequencial_titulo_receber in (32001, 32002)"));
    // Title g gets the number 900-(2 + g), so 900-3 to 900-6 come after the fixture's two. Their
    // value is 0, and they are printed all the same.
    Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                       " data_vencimento) select 32002 + g, concat('900-', 2 + g), 0, timestamp '2026-05-01'"
                       " from generate_series(1, 4) g"));
    Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                       " sequencial_nota_saida, sequencial_pedido) select 32002 + g, 32011, 32011 from generate_series(1, 4) g"));
    // Through the screen's print and the configured name.
    TF_Nota_Faturada* n = AbrePelaTela(QStringLiteral("ex_impressao_nota_saida_nastrel_zaferu"));
    EsperaSetup();
    ASSERT_TRUE(ui.robot.Click(n->b_imprime_nota).Ok());
    ASSERT_EQ(enviados.size(), 1u);
    const TRDTrabalho& job = n->RDprint->Trabalho();
    // Gives the first item printed at a place; an item printed over it later is not seen.
    auto em = [&job](int linha, int coluna) {
        for (const TRDItem& i : job.Paginas.at(0).Itens)
            if (i.Linha == linha && i.Coluna == coluna) return i.Texto;
        return QStringLiteral("<nada>");
    };
    EXPECT_EQ(em(11, 92), QStringLiteral("00.000.000/0000-00"));
    EXPECT_EQ(em(15, 92), QStringLiteral("ISENTO"));
    EXPECT_EQ(em(17, 12), QStringLiteral("906-1"));
    EXPECT_EQ(em(17, 79), QStringLiteral("906-2"));
    EXPECT_EQ(em(18, 12), QStringLiteral("906-3"));
    EXPECT_EQ(em(18, 79), QStringLiteral("906-4"));
    EXPECT_EQ(em(19, 79), QStringLiteral("906-5"));
    EXPECT_EQ(em(19, 12), QStringLiteral("<nada>"));
    EXPECT_EQ(em(66, 118), QStringLiteral("000906"));
}

TEST_F(Zaferu, ElevenProductsFillTheSecondBlockAndALongOriginLineTakesThreePieces) {
    // The fixture's products go first, so that the count of eleven is exact.
    Run(QStringLiteral("delete from kaldo_ven.item_saida_produto where sequencial_nota_saida = 32011"));
    Run(QStringLiteral("insert into kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                       " sequencial_produto, quantidade, valor_unitario, peso)"
                       " select 32100 + g, 32011, 32001, 1, 10, 5 from generate_series(1, 11) g"));
    // 12 characters and 11 times 8 give a name of 100. It ends in a blank, which explains the two
    // blanks before SIF in the last piece.
    Run(QStringLiteral("update kaldo_fis.empresa set razao_social = concat('Frigorifico ', repeat('Nastrel ', 11))"
                       " where codigo_empresa = 32001"));
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    const TRDTrabalho& job = n->RDprint->Trabalho();
    // Products on lines 72 to 82, the seal and delivery lines after them empty.
    for (int linha = 72; linha <= 82; ++linha) EXPECT_EQ(Em(job, linha, 9), QStringLiteral("    101")) << linha;
    for (const TRDItem& i : job.Paginas.at(0).Itens) EXPECT_LE(i.Linha, 82);
    // 25 + 100 + 9 characters: pieces of 48, 48 and 38.
    EXPECT_EQ(Em(job, 55, 5).toStdString(), "MERCADORIA PRODUZIDA POR Frigorifico Nastrel Nas");
    EXPECT_EQ(Em(job, 56, 5).size(), 48);
    EXPECT_EQ(Em(job, 57, 5).size(), 38);
    EXPECT_TRUE(Em(job, 57, 5).endsWith(QStringLiteral("Nastrel  SIF 3201")));
    EXPECT_EQ(Em(job, 58, 5), QStringLiteral("<nada>"));
}

TEST_F(Zaferu, AValidSuframaNotePrintsItsLineOnFiftyFiveAndNoRatesOrSummary) {
    // A valid SUFRAMA needs the customer's number with a date not yet passed and, in the update
    // that follows, a category that asks for the check.
    Run(QStringLiteral("update kaldo_fin.cliente set suframa = '200123456', data_validade_suframa = timestamp '2026-12-31'"
                       " where codigo_cliente = 32001"));
    Run(QStringLiteral("update kaldo_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 32001"));
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    const TRDTrabalho& job = n->RDprint->Trabalho();
    // Over the origin line's first piece: the later item wins.
    EXPECT_EQ(Em(job, 55, 5), QStringLiteral("CADASTRO SUFRAMA Nº 200123456"));
    // The rate column and the tax summary are left out for such a note; these are the places where
    // they would start.
    EXPECT_EQ(Em(job, 22, 134), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(job, 55, 54), QStringLiteral("<nada>"));
    // Printing over the origin line is expected, and RDprint records it as an anomaly. The loop
    // gathers with |= because the job may hold other anomalies as well.
    bool sobreposto = false;
    for (const TRDAnomalia& a : job.Anomalias) sobreposto |= a.Tipo == TRDAnomalia::Sobreposicao && a.Linha == 55;
    EXPECT_TRUE(sobreposto);
    // Expired: the rates and the summary are back.
    Run(QStringLiteral("update kaldo_fin.cliente set data_validade_suframa = timestamp '2026-03-04' where codigo_cliente = 32001"));
    // Note 32011 is printed by now, so the second half selects the other note, which has the same
    // customer.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, static_cast<double>(kNotaGerada2));
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    EXPECT_EQ(Em(n->RDprint->Trabalho(), 22, 134), QStringLiteral("12,0"));
}

TEST_F(Zaferu, PagesPerSecondToEscPAndToPdf) {
    TF_Nota_Faturada* n = Prepara({kNotaGerada});
    EsperaSetup();
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    // A copy of the items, as the job they come from is replaced when the next one is opened.
    const std::vector<TRDItem> itens = n->RDprint->Trabalho().Paginas.at(0).Itens;
    // 200 Zaferu pages in one job.
    TRDprint& rd = *n->RDprint;
    rd.Abrir();
    for (int p = 0; p < 200; ++p) {
        // Opening the job already gives the first page, so a new page is asked for 199 times.
        if (p > 0) rd.Novapagina();
        for (const TRDItem& i : itens) rd.ImpF(i.Linha, i.Coluna, i.Texto, i.Fonte);
    }
    // The rates printed below are worked out for 200 pages and would be wrong for another count.
    ASSERT_EQ(rd.Trabalho().Paginas.size(), 200u);
    QElapsedTimer relogio;
    relogio.start();
    const QByteArray bytes = rd.EscP();
    // At least 1 ms, so that the division for the rate is never by zero.
    const qint64 msEscP = std::max<qint64>(1, relogio.elapsed());
    relogio.restart();
    QTemporaryDir pdfDir;
    WriteReportPdf(rd.Documento(), pdfDir.filePath(QStringLiteral("zaferu200.pdf")));
    const qint64 msPdf = std::max<qint64>(1, relogio.elapsed());
    // The job was opened only to be measured; it is dropped instead of being sent.
    rd.Descarta();
    // The one check on the result, more than 1000 bytes per page on average. The times are
    // reported and have no limit, as they depend on the machine.
    EXPECT_GT(bytes.size(), 200 * 1000);
    // Pages per second is 200 * 1000 / ms: 400 ms would give 500 pages/s.
    std::printf("Zaferu, 200 pages: ESC/P %lld ms (%.0f pages/s), PDF %lld ms (%.0f pages/s)\n",
                static_cast<long long>(msEscP), 200000.0 / msEscP, static_cast<long long>(msPdf), 200000.0 / msPdf);
}

// ------------------------------------------------------ sixteen workstations

namespace {

// The SQL of the parent test writes this key as a plain 37001, so change both together.
constexpr int kRomaneioConcorrencia = 37001;

// One workstation of the run below, in a process of its own on the parent's
// database: the screen on the load list, five notes under key 0, one run.
class ZaferuEstacao : public LeiauteNota {
protected:
    void SetUp() override {
        // An ordinary run of the suite also meets this test. Without the variable set by the
        // parent it is skipped, and the screen and the database are not touched.
        if (qEnvironmentVariableIsEmpty("KALDO_ZAFERU_NOTAS")) GTEST_SKIP() << "run by Zaferu.SixteenWorkstations...";
        LeiauteNota::SetUp();
    }
    void TearDown() override {
        // The framework calls TearDown after a skipped SetUp too, and then there is no connection
        // to clean up.
        if (db) LeiauteNota::TearDown();
    }
    // Inserting the fixture's rows again would clash with those that the parent already has in the
    // shared database.
    void InsertRows() override {}   // the parent's rows
};

} // namespace

TEST_F(ZaferuEstacao, FiveNotes) {
    TF_Nota_Faturada* n = Abre(kRomaneioConcorrencia, kFrig);
    // Key 0 is emptied and filled with the notes of this station, given by the parent as a list
    // with commas.
    LimpaClausulaIn(0);
    for (const QString& k : qEnvironmentVariable("KALDO_ZAFERU_NOTAS").split(u','))
        InsereClausulaIn(0, k.toDouble());
    // All that can be prepared is done before the start line, so what runs after it is the print
    // itself.
    for (int i = 0; i < 5; ++i) EsperaSetup();
    // The start line: the parent holds the advisory lock until all are here.
    Run(QStringLiteral("select pg_advisory_lock_shared(37)"));
    Run(QStringLiteral("select pg_advisory_unlock_shared(37)"));
    Impressao_Nota_Saida_Nastrel_Zaferu(&F_Nota_Faturada);
    EXPECT_EQ(enviados.size(), 5u);
    EXPECT_FALSE(n->Q_Imprime_Nota->Active());
}

// Sixteen processes on one database, numbering mode 0, five Zaferu notes each,
// started together: eighty distinct consecutive numbers, the sequence at the
// highest, every note's title carrying its number.
TEST_F(Zaferu, SixteenWorkstationsNumberEightyNotesOnce) {
    // Links go before titles and notes, and orders before the load list, so that no row is removed
    // while another still points to it. It runs first as well, because a test that was cut short
    // leaves its rows behind.
    auto limpa = [this] {
        Run(QStringLiteral("delete from kaldo_fin.relacionamento_titulo_receber where sequencial_titulo_receber between 37101 and 37180"));
        Run(QStringLiteral("delete from kaldo_fin.titulo_receber where sequencial_titulo_receber between 37101 and 37180"));
        Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida between 37101 and 37180"));
        Run(QStringLiteral("delete from kaldo_ven.pedido where sequencial_pedido between 37101 and 37180"));
        Run(QStringLiteral("delete from kaldo_ven.romaneio where sequencial_romaneio = 37001"));
    };
    limpa();
    Run(QStringLiteral("insert into kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, distribuir,"
                       " sequencial_transportadora) values (37001, 32001, 'F', 'N', 32001)"));
    // Orders, notes, titles and links share the keys 37101 to 37180, so the row k of each table
    // belongs to the row k of the others.
    Run(QStringLiteral("insert into kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa,"
                       " codigo_cliente, codigo_representante, id_especie_cobranca, sequencial_condicao_pagamento,"
                       " sequencial_categoria_pedido, ordem_carregamento)"
                       " select k, k, 37001, 32001, 32001, 32001, 32001, 32001, 32001, k - 37100"
                       " from generate_series(37101, 37180) k"));
    // State G and number 0: all eighty still have to take a number.
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido,"
                       " sequencial_romaneio, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,"
                       " sequencial_condicao_pagamento, origem, situacao, valor_total, total_produtos, serie, especie,"
                       " data_emissao, data_saida, tipo_frete)"
                       " select k, 0, k, 37001, 32001, 32001, 32001, 32001, 'R', 'G', 10, 10, '1', 'NF',"
                       " timestamp '2026-03-05', timestamp '2026-03-05', 'C' from generate_series(37101, 37180) k"));
    // The titles begin as 0-1; the part before the dash is what the write-back changes.
    Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                       " id_especie_cobranca, data_vencimento)"
                       " select k, '0-1', 10, 32001, timestamp '2026-04-02' from generate_series(37101, 37180) k"));
    Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                       " sequencial_nota_saida, sequencial_pedido, titulo_adiantamento)"
                       " select k, k, k, 0 from generate_series(37101, 37180) k"));

    // An advisory lock belongs to the session that took it, so taking, polling and releasing all
    // go through this one connection.
    PGconn* gate = Connect();
    // A failed or empty query gives an empty text, which never equals the expected count and so
    // counts as not yet there.
    auto valor = [gate](const char* sql) {
        PGresult* r = PQexec(gate, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                     : QString();
        PQclear(r);
        return v;
    };
    // Taken before the first station starts; otherwise an early one would run straight through the
    // start line.
    valor("select pg_advisory_lock(37)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KALDO_TEST_DATABASE"), QString::fromStdString(DatabaseName()));
    std::vector<std::unique_ptr<QProcess>> estacoes;
    // Five keys in a row per station, without overlap: station 0 gets 37101 to 37105 and station
    // 15 gets 37176 to 37180.
    for (int i = 0; i < 16; ++i) {
        QStringList notas;
        for (int j = 0; j < 5; ++j) notas << QString::number(37101 + i * 5 + j);
        // The insert replaces the list of the station before; the process gets its own copy of the
        // environment.
        env.insert(QStringLiteral("KALDO_ZAFERU_NOTAS"), notas.join(u','));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        // Errors and normal output come in one text, which is shown when a station fails.
        p->setProcessChannelMode(QProcess::MergedChannels);
        // The same test program again, limited to the test of one station.
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ZaferuEstacao.FiveNotes")});
        ASSERT_TRUE(p->waitForStarted(10000));
        estacoes.push_back(std::move(p));
    }
    // All sixteen at the start line, then off together.
    const char* esperando = "select count(*) from pg_locks where locktype = 'advisory' and not granted and database = (select oid from pg_database where datname = current_database())";
    // Counts the stations still waiting for the lock, for up to 2400 pauses of 0.05 s, or two
    // minutes of sleep. The filter on the database keeps out waiters of other test databases.
    for (int i = 0; i < 2400 && valor(esperando) != QLatin1String("16"); ++i) QProcess::execute(QStringLiteral("sleep"), {QStringLiteral("0.05")});
    EXPECT_EQ(valor(esperando), QStringLiteral("16"));
    QElapsedTimer relogio;
    relogio.start();
    // The start: the waiting stations are granted their shared lock together.
    valor("select pg_advisory_unlock(37)");
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString saida = QString::fromLocal8Bit(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
        // The exit code alone is not enough, as a skipped test also ends with 0; the text shows
        // that the test really ran and passed.
        EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
    }
    std::printf("Zaferu, 16 workstations x 5 notes: %lld ms from the start line\n", static_cast<long long>(relogio.elapsed()));
    PQfinish(gate);

    const QString notas = QStringLiteral(" from kaldo_mat.nota_saida where sequencial_nota_saida between 37101 and 37180");
    EXPECT_EQ(Um(QStringLiteral("select count(*)") + notas + QStringLiteral(" and situacao = 'I'")), QStringLiteral("80"));
    EXPECT_EQ(Um(QStringLiteral("select count(distinct nota_saida)") + notas), QStringLiteral("80"));
    // Eighty different numbers between 906 and 985 leave no room for a gap: 905 + 80 = 985.
    EXPECT_EQ(Um(QStringLiteral("select concat(min(nota_saida), '-', max(nota_saida))") + notas), QStringLiteral("906-985"));
    EXPECT_EQ(Sequencia(), QStringLiteral("985"));
    // Each title has to follow its own note, so the number is compared through the link: the note
    // with 906 needs the title 906-1.
    EXPECT_EQ(Um(QStringLiteral("select count(*) from kaldo_fin.titulo_receber t"
                                " join kaldo_fin.relacionamento_titulo_receber r"
                                " on r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                                " join kaldo_mat.nota_saida n on n.sequencial_nota_saida = r.sequencial_nota_saida"
                                " where t.sequencial_titulo_receber between 37101 and 37180"
                                " and t.numero_titulo = concat(n.nota_saida, '-1')")),
              QStringLiteral("80"));
    // The rows of the eighty notes were committed by other processes, so they are removed here by
    // hand.
    limpa();
}
