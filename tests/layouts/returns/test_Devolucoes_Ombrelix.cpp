// The Ombrelix return form: the Kelvor family's continued forms at its own
// lines, and its entry number from the company's series-6 numbers under the
// note sequence's lock.
#include "layouts/returns/U_Impressao_Nota_Devolucao_Ombrelix.h"
#include "library/TabelaExportacoes.h"
#include "platform/db/DBTables.h"
#include "platform/db/db.h"
#include "tests/layouts/returns/DevolucaoFixture.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <libpq-fe.h>

#include <chrono>
#include <thread>

using namespace vcl;
using namespace kaldo;

namespace {

// Prints returns on the Ombrelix form and checks where rows, totals and carried sums fall when a
// return needs a second form, and which entry number it takes. Under setting 0 an unprinted return
// gets one more than the highest series-6 'NF' number of its company, so a test calls Serie6 for
// the base numbers and NaSerie6, after Devolucao, to clear the invoice's own. The mark writes the
// number to the return and sets the company's sequence to it. The last test has two processes
// number returns of one company at once.
class DevolucoesOmbrelix : public kaldo::test::DevolucaoTest {
protected:
    void Controla(int valor) { Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(valor)); }
    // Company 1's highest series-6 'NF' numbers: 3000 outgoing, 2990 incoming
    // (and other series and species above them, which do not count).
    void Serie6() {
        // The rows that must not count are all higher than 3000, so a dropped condition shows at
        // once: 9000 tests the series, 9100 the species, 9200 the company and, below, 9300 the
        // series on the incoming side. With all of them in force the next number is 3001.
        Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
                           " sequencial_categoria_pedido, data_emissao, serie, especie) values"
                           " (29990, 3000, 1, 1111, 1111, timestamp '2026-01-10', '6', 'NF'),"
                           " (29991, 9000, 1, 1111, 1111, timestamp '2026-01-10', '1', 'NF'),"
                           " (29992, 9100, 1, 1111, 1111, timestamp '2026-01-10', '6', 'NFE'),"
                           " (29993, 9200, 5, 1111, 1111, timestamp '2026-01-10', '6', 'NF')"));
        Run(QStringLiteral("insert into kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                           " codigo_cliente, serie, especie) values (2990, 2990, 1, 1111, '6', 'NF'), (2991, 9300, 1, 1111, '2', 'NF')"));
    }
    // The return's incoming invoice in series 6, its number `nota` (SQL).
    void NaSerie6(int id, const char* nota = "null") {
        // The number is SQL text, hence a plain null by default. The null matters: 800 + 2401 =
        // 3201 left on a series-6 invoice would become the highest, and the next number 3202
        // instead of 3001. The invoice has to exist already, as an update that finds no row
        // changes nothing and raises no error.
        Run(QStringLiteral("update kaldo_mat.nota_entrada set serie = '6', especie = 'NF', nota_entrada = %2"
                           " where sequencial_nota_entrada = %1").arg(id).arg(QString::fromLatin1(nota)));
    }
    void ImprimeUma(int id) {
        Seleciona({id});
        Tela(id);
        ui.ExpectPrinterSetup(true);
        EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Ombrelix));
        EXPECT_TRUE(ui.Done());
    }
    // Both ends are included: Faixa(25, 37) gives thirteen lines. An end below the start gives an
    // empty list.
    static std::vector<int> Faixa(int de, int ate) {
        std::vector<int> v;
        for (int l = de; l <= ate; ++l) v.push_back(l);
        return v;
    }
};

} // namespace

TEST_F(DevolucoesOmbrelix, RowsContinueAtTheFormsOwnLinesUnderTheAuthorisationText) {
    Controla(1);
    struct Caso {
        int itens;
        int paginas;
        std::vector<int> linhas1, linhas2;   // product rows at column 2 on forms 1 and 2
        const char* aTransportar;            // line 39 of form 1
        const char* deTransporte;            // line 22 of form 2
        const char* folha1;
    } casos[] = {
        {13, 1, Faixa(25, 37), {}, "", "", ""},
        {14, 2, Faixa(25, 38), {}, "A TRANSPORTAR....    26.775,00", "", "Folha 01 / 02 - Continua..."},
        {20, 2, Faixa(25, 38), Faixa(23, 28), "A TRANSPORTAR....    26.775,00", "DE TRANSPORTE .....  26.775,00",
         "Folha 01 / 02 - Continua..."},
    };
    int id = 2300;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.itens << " rows");
        ++id;
        // InsertRows is not called between these cases, so the selection of the case before is
        // emptied by hand; a return left in it could be printed along with the new one.
        Run(QStringLiteral("delete from kaldo.clausula_in"));
        Devolucao({.id = id, .itens = c.itens});
        ImprimeUma(id);
        ASSERT_EQ(Paginas(), c.paginas);
        EXPECT_EQ(rd.Trabalho().Paginas.front().Colunas, 166);
        EXPECT_EQ(LinhasEntre(2, 22, 40, 1), c.linhas1);
        EXPECT_EQ(Em(39, 28, 1), QString::fromLatin1(c.aTransportar));
        EXPECT_EQ(Em(52, 2, 1), QString::fromLatin1(c.folha1));
        for (int p = 1; p <= c.paginas; ++p) {
            EXPECT_EQ(Em(8, 102, p), QStringLiteral("XX")) << p;
            // Setting 1 prints the invoice's number in six digits: for id 2301, 800 + 2301 = 3101
            // becomes 003101, at the head and the foot of each form.
            EXPECT_EQ(Em(4, 144, p), QStringLiteral("00%1").arg(800 + id)) << p;
            EXPECT_EQ(Em(63, 144, p), QStringLiteral("00%1").arg(800 + id)) << p;
            EXPECT_EQ(Em(17, 2, p), QStringLiteral("1111 - Açougue Boi Bravo")) << p;
        }
        // Amounts and transport data belong to the last form; on the form before it asterisks
        // stand in the amount fields, as checked further down.
        const int u = c.paginas;
        EXPECT_EQ(Em(42, 138, u), QStringLiteral("1.234,56"));
        EXPECT_EQ(Em(42, 80, u), QStringLiteral("0,00"));
        EXPECT_EQ(Em(44, 12, u), QStringLiteral("150,50"));
        EXPECT_EQ(Em(44, 138, u), QStringLiteral("1.385,06"));
        EXPECT_EQ(Em(47, 2, u), QStringLiteral("Transportes Rápido"));
        EXPECT_EQ(Em(51, 20, u), QStringLiteral("CAIXAS"));
        EXPECT_EQ(Em(51, 50, u), QStringLiteral("KELVOR"));
        EXPECT_EQ(Em(53, 23, u), QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
        EXPECT_EQ(Em(51, 96, u) + Em(51, 118, u), QString());   // no weights
        if (c.paginas == 1) {
            EXPECT_EQ(Em(39, 12, 1), QString());
            continue;
        }
        // The carried-out line shares line 39 with the authorisation text.
        EXPECT_EQ(Em(39, 12, 1), QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        EXPECT_EQ(Em(42, 138, 1), QStringLiteral("******"));
        EXPECT_EQ(Em(47, 2, 1), QStringLiteral("****************"));
        EXPECT_EQ(Em(49, 128, 1), QStringLiteral("*********"));
        EXPECT_EQ(Em(51, 142, 1), QStringLiteral("*******"));
        EXPECT_EQ(Em(51, 50, 1), QString());
        EXPECT_EQ(Em(53, 23, 1), QString());
        EXPECT_EQ(LinhasEntre(2, 22, 40, 2), c.linhas2);
        EXPECT_EQ(Em(22, 10, 2), QString::fromLatin1(c.deTransporte));
        EXPECT_EQ(Em(52, 2, 2), QStringLiteral("Folha 02 / 02"));
    }
}

TEST_F(DevolucoesOmbrelix, TheEntryNumberByTheSettingAndTheReturnsState) {
    // In a reprint the invoice's number comes first, 3050 over the stored 3049; the stored 2995 is
    // used when the invoice has 0. An unprinted return on a printed invoice still gets 3001 on
    // paper, but it stays 'G' and the sequence keeps its 3200.
    struct Caso {
        const char* nome;
        int controla;
        const char* situacao;            // of the return
        const char* nota;                // its invoice's NOTA_ENTRADA (SQL)
        const char* guardado;            // its stored NUMERO_NOTA_ENTRADA (SQL)
        const char* situacaoNota;        // of the invoice
        const char* impresso;
        const char* marca;
        const char* sequencia;
    } casos[] = {
        {"another setting: the invoice's number", 1, "G", "3101", "null", "G", "003101", "I 3101", "3101"},
        {"numbered from series 6", 0, "G", "null", "null", "G", "003001", "I 3001", "3001"},
        {"a reprint keeps the invoice's number", 0, "I", "3050", "3049", "G", "003050", "I 3050", "3050"},
        {"a reprint of an invoice numbered 0", 0, "I", "0", "2995", "G", "002995", "I 2995", "2995"},
        {"a printed invoice is numbered but not marked", 0, "G", "null", "null", "I", "003001", "G ", "3200"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case uses id 2401 again, so the base rows are put back first and Serie6 adds its
        // invoices on top of them.
        InsertRows();
        Serie6();
        // The sequence is not read, and the mark sets it to the number, back too.
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = 3200 where codigo_empresa = 1"));
        Controla(c.controla);
        Devolucao({.id = 2401, .situacao = c.situacao});
        NaSerie6(2401, c.nota);
        Run(QStringLiteral("update kaldo_mat.nota_entrada set situacao = '%1' where sequencial_nota_entrada = 2401")
                .arg(QString::fromLatin1(c.situacaoNota)));
        Run(QStringLiteral("update kaldo_ven.devolucao_cliente set numero_nota_entrada = %1 where id_devolucao_cliente = 2401")
                .arg(QString::fromLatin1(c.guardado)));
        ImprimeUma(2401);
        EXPECT_EQ(Em(4, 144), QString::fromLatin1(c.impresso));
        EXPECT_EQ(Em(63, 144), QString::fromLatin1(c.impresso));
        EXPECT_EQ(Marca(2401), QString::fromLatin1(c.marca));
        // 3200 lies above every number printed here, so a mark moves the sequence down, to 3101 or
        // 2995 for example.
        EXPECT_EQ(Sequencia(1), QString::fromLatin1(c.sequencia));
        EXPECT_FALSE(db->InTransaction());
        rd.Descarta();
    }
}

TEST_F(DevolucoesOmbrelix, UnprintedReturnsOfOneRunGetNumbersInTurnAndNoSeriesSixNumberStops) {
    Serie6();
    Controla(0);
    Devolucao({.id = 2411});
    Devolucao({.id = 2412});
    // Company 4 has no series-6 number to go on from: the invoice that NaSerie6 moves there has a
    // null one. 2414 is of company 1 again and could be numbered, but the run stops before
    // reaching it.
    Devolucao({.id = 2413, .empresa = 4});
    Devolucao({.id = 2414});
    for (int id : {2411, 2412, 2413, 2414}) NaSerie6(id);
    Seleciona({2411, 2412, 2413, 2414});
    Tela(2411);
    ui.ExpectPrinterSetup(true);
    ui.ExpectMessage(mtError, QStringLiteral("Não há numeração da série 6 para a empresa 4"));
    EXPECT_TRUE(Imprime(&Impressao_Nota_Devolucao_Ombrelix));
    EXPECT_TRUE(ui.Done());
    // The two before are sent; nothing of the third is printed or written.
    ASSERT_EQ(enviados.size(), 1u);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(4, 144, 1), QStringLiteral("003001"));
    // The second return has to count the 3001 just given to the first, within the same run.
    EXPECT_EQ(Em(4, 144, 2), QStringLiteral("003002"));
    EXPECT_EQ(Marca(2411), QStringLiteral("I 3001"));
    EXPECT_EQ(Marca(2412), QStringLiteral("I 3002"));
    EXPECT_EQ(Marca(2413), QStringLiteral("G "));
    EXPECT_EQ(Marca(2414), QStringLiteral("G "));
    // The sequence follows the last mark, while company 4, where the numbering failed, keeps the
    // fixture's 500.
    EXPECT_EQ(Sequencia(1), QStringLiteral("3002"));
    EXPECT_EQ(Sequencia(4), QStringLiteral("500"));
    EXPECT_FALSE(rd.Aberto());
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(DevolucoesOmbrelix, ARefusedDialogTakesNoNumberAndTheDispatchReachesTheForm) {
    Serie6();
    Controla(0);
    Devolucao({.id = 2421});
    NaSerie6(2421);
    Seleciona({2421});
    Tela(2421);
    ui.ExpectPrinterSetup(false);
    // A finished run gives false as well, so the checks after this are what show that nothing was
    // printed, marked or numbered.
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Ombrelix));
    EXPECT_EQ(Paginas(), 0);
    EXPECT_FALSE(rd.Aberto());
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Marca(2421), QStringLiteral("G "));
    EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
    EXPECT_FALSE(db->InTransaction());
    // By its configured name, with the screen as Owner and the printer.
    const TExportacao& e = TabelaExportacoes().Resolve(QStringLiteral("ex_impressao_nota_devolucao_ombrelix"),
                                                       TArgumentosExportacao::DonoEImpressora);
    EXPECT_EQ(e.Familia, TFamiliaExportacao::NotaDevolucao);
    // The selection and the screen from above are used again, and the 3001 at the end shows that
    // the refused dialog took no number.
    ui.ExpectPrinterSetup(true);
    ExecutaImpressaoConfigurada(QStringLiteral("ex_impressao_nota_devolucao_ombrelix"), tela.get(), &rd);
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(Em(8, 102), QStringLiteral("XX"));
    EXPECT_EQ(Marca(2421), QStringLiteral("I 3001"));
}

TEST_F(DevolucoesOmbrelix, OmbrelixGoldenOfATwoFormReturn) {
    Serie6();
    Controla(0);
    // Twenty rows bring the second form. The update and Desconto below address the outgoing
    // invoice 24311, the return's id followed by 1.
    Devolucao({.id = 2431, .cliente = 1112, .itens = 20, .notas = 2});
    NaSerie6(2431);
    Run(QStringLiteral("update kaldo_mat.nota_saida set observacoes_corpo = 'Devolução parcial por avaria.'"
                       " where sequencial_nota_saida = 24311"));
    Desconto(2431, 24311, "PR", 5, 12.75);
    ImprimeUma(2431);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(17, 104), QStringLiteral("111.222.333-44"));
    // The second form repeats the number: a return takes one number, not one per form.
    EXPECT_EQ(Em(4, 144, 2), QStringLiteral("003001"));
    ComparaGolden(QStringLiteral("devolucao_ombrelix"));
}

namespace {

// One workstation of the test below, in its own process.
class DevolucoesOmbrelixEstacao : public DevolucoesOmbrelix {
protected:
    void SetUp() override {
        // Set only by the parent test; in an ordinary run the test has no returns to print and
        // skips itself.
        if (qEnvironmentVariableIsEmpty("KALDO_OMBRELIX_ESTACAO")) GTEST_SKIP() << "run by DevolucoesOmbrelix.TwoWorkstations...";
        DevolucoesOmbrelix::SetUp();
    }
    void TearDown() override {
        // TearDown is called after a skipped SetUp too, when there is no database to clean up
        // after.
        if (db) DevolucoesOmbrelix::TearDown();
    }
    void InsertRows() override {}   // the parent's rows
};

} // namespace

TEST_F(DevolucoesOmbrelixEstacao, FourReturns) {
    for (const QString& k : qEnvironmentVariable("KALDO_OMBRELIX_ESTACAO").split(u','))
        Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(k.toInt()));
    ui.ExpectPrinterSetup(true);
    // The start line: the parent holds the advisory lock until both are here.
    Run(QStringLiteral("select pg_advisory_lock_shared(116)"));
    // The key must be the parent's 116. The shared lock is granted to both waiting processes
    // together and given back at once, so they then meet only in the numbering.
    Run(QStringLiteral("select pg_advisory_unlock_shared(116)"));
    EXPECT_FALSE(Imprime(&Impressao_Nota_Devolucao_Ombrelix));
    EXPECT_EQ(Paginas(), 4);
}

// Two workstations numbering returns of one company at once: eight distinct
// consecutive numbers after the series' highest.
TEST_F(DevolucoesOmbrelix, TwoWorkstationsAtOnceNeverPrintOneNumber) {
    Serie6();
    Controla(0);
    // Null numbers on all eight keep 3000 the highest at the start; the fixture's 800 + 2441 =
    // 3241 and up would shift the whole expected list.
    for (int k = 0; k < 8; ++k) {
        Devolucao({.id = 2441 + k, .itens = 1});
        NaSerie6(2441 + k);
    }
    // Holds the start lock in a session of its own; closing it before the unlock would release the
    // lock early.
    PGconn* largada = kaldo::test::Connect();
    // A failed query gives the same empty string as one without rows, so the wait below goes on
    // instead of ending early.
    auto valor = [largada](const char* sql) {
        PGresult* r = PQexec(largada, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                     : QString();
        PQclear(r);
        return v;
    };
    valor("select pg_advisory_lock(116)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KALDO_TEST_DATABASE"), QString::fromStdString(kaldo::test::DatabaseName()));
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < 2; ++i) {
        QStringList ids;
        // Interleaved, so both take numbers through the whole run.
        for (int j = 0; j < 4; ++j) ids << QString::number(2441 + j * 2 + i);
        // Process 0 gets 2441, 2443, 2445 and 2447, process 1 the even ids up to 2448.
        env.insert(QStringLiteral("KALDO_OMBRELIX_ESTACAO"), ids.join(u','));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DevolucoesOmbrelixEstacao.FourReturns")});
        ASSERT_TRUE(p->waitForStarted(10000));
        estacoes.push_back(std::move(p));
    }
    const char* esperando = "select count(*) from pg_locks where locktype = 'advisory' and not granted and database = (select oid from pg_database where datname = current_database())";
    // Waits up to two minutes for both to queue. Unlocking sooner could let one process finish
    // before the other starts, and the test would pass without any contest for the numbers.
    for (int i = 0; i < 2400 && valor(esperando) != QLatin1String("2"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(valor(esperando), QStringLiteral("2"));
    valor("select pg_advisory_unlock(116)");
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString saida = QString::fromLocal8Bit(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
        // The exit code is 0 for a skipped test too, so the count of passed tests has to be read
        // from the output.
        EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
    }
    PQfinish(largada);
    const QString devolucoes =
        QStringLiteral(" from kaldo_ven.devolucao_cliente where id_devolucao_cliente between 2441 and 2448 and situacao = 'I'");
    // Only returns in state 'I' are read, so the exact list catches a return left unmarked as well
    // as a repeat or a gap. The last number is the base 3000 plus eight.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(numero_nota_entrada::text, ',' order by numero_nota_entrada)") +
                    devolucoes),
              QStringLiteral("3001,3002,3003,3004,3005,3006,3007,3008"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("3008"));
}
