// The stand-alone forms numbered at print time (Calmquin, Fendrowalkery,
// Saltremond): the gate, the company's next number under the sequence lock
// stored in the note, its titles and the sequence, the forms a long note
// continues on, a second connection and sixteen processes numbering one
// company, golden page models and a 200-note run.
#include "core/ReservaNumeroNota.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Calmquin.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Fendrowalkery.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Saltremond.h"
#include "platform/db/DBTables.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"
#include "tests/layouts/standalone/AvulsaFixture.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace vcl;
using namespace kaldo;
using kaldo::test::Procedimento;
using kaldo::leiaute::TPosicao;

namespace {

// Both texts keep their trailing blanks because the amount follows with no separator, so an
// expected line is built as label plus Soma and compared whole.
const QString kTransportar = QStringLiteral("A TRANSPORTAR....    ");
const QString kTransporte = QStringLiteral("DE TRANSPORTE .....  ");

// Fixture for the numbered forms. A test puts its rows in the database, queues an answer for the
// printer setup, runs a form through Imprime, then checks the job left in rd by page, line and
// column and reads the number, status, titles and sequence back from the database.
class AvulsaNumerada : public kaldo::test::AvulsaTest {
protected:
    // Tests that loop over cases call this again at the top of the loop to put the starting rows
    // back, the sequence of company 1 at 500 among them. Anything a case changes itself must
    // therefore come after this call.
    void InsertRows() override {
        AvulsaTest::InsertRows();
        // Mode 0 is the one in which an unprinted note takes the company's next number. The delete
        // ahead of the insert lets the two rural properties be written again on a repeated call.
        for (const char* l : {
                 "update kaldo.config_kaldo set controla_formulario = 0",
                 "delete from kaldo_pec.propriedade_rural where id_propriedade_rural between 1071 and 1072",
                 "insert into kaldo_pec.propriedade_rural (id_propriedade_rural, endereco, numero, bairro, descricao)"
                 " values (1071, 'Estrada Vicinal', 'km 9', 'Zona Rural', 'Fazenda Boa Vista'),"
                 " (1072, 'Estrada Velha', '3', '', null)",
             })
            Run(QString::fromUtf8(l));
    }
    // The assignment is pasted into the SQL as it stands, so text values bring their own quotes
    // and several columns can be set at once, separated by commas.
    void Campo(int seq, const QString& atribuicao) {
        Run(QStringLiteral("update kaldo_mat.nota_saida set %1 where sequencial_nota_saida = %2").arg(atribuicao).arg(seq));
    }
    // Items are keyed by note × 100 + position: item 2 of note 10401 is 1040102. The description
    // is an SQL expression, so repeat() and chr() are evaluated by the server and a literal needs
    // its own quotes.
    void DescricaoDoItem(int seq, int g, const QString& expr) {
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set descricao = %1 where sequencial_item_nota_servico = %2")
                .arg(expr).arg(seq * 100 + g));
    }
    // The row holds the last number taken, not the next one: with 500 stored, the next note gets
    // 501. This is an update, so a company without a row stays without one.
    void SequenciaEm(int empresa, long long valor) {
        Run(QStringLiteral("update kaldo_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = %2")
                .arg(valor).arg(empresa));
    }
    // Reads the number as stored, which can differ from the printed one: 77 in the table is 000077
    // on the Calmquin form.
    QString Numero(int seq) {
        return Valor(QStringLiteral("select nota_saida from kaldo_mat.nota_saida where sequencial_nota_saida = %1").arg(seq));
    }
    // The carry lines' amount of items 1..n at 255 × g.
    static QString Soma(int n, const char* mascara = "##,###,##0.00") {
        // The sum of 255 × g for g = 1..n is 255 × n(n + 1) / 2. For 14 items that is 255 × 105 =
        // 26775, shown as 26.775,00. The carry-in line is formatted with a wider mask than the
        // default used for the carry-out.
        return FormatFloat(QString::fromLatin1(mascara), 255.0 * n * (n + 1) / 2);
    }
    // The texts of a page that contain `parte`, as "line,column text".
    QStringList Com(const QString& parte, int pagina) const {
        // Pages are counted from 1 here and from 0 in the job's vector. The position is part of
        // the returned text, so one comparison checks place, wording and number of hits together.
        QStringList l;
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Texto.contains(parte)) l << QStringLiteral("%1,%2 %3").arg(i.Linha).arg(i.Coluna).arg(i.Texto);
        return l;
    }
    // The lines of a page that hold item texts ("Picanha" at column 7).
    std::vector<int> LinhasDeItens(int pagina) const {
        // A description that starts with anything but Picanha, and the later pieces of a wrapped
        // one, are left out. Tests rely on this to tell whole items from continuation rows.
        std::vector<int> l;
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Coluna == 7 && i.Texto.startsWith(QStringLiteral("Picanha"))) l.push_back(i.Linha);
        return l;
    }
    // Turns every anomaly recorded in the job into a failure of its own, with page, line and
    // column. The test carries on, so one run shows them all.
    void SemSobreposicao(const QString& nome) {
        for (const TRDAnomalia& a : rd.Trabalho().Anomalias)
            ADD_FAILURE() << nome.toStdString() << ": p" << a.Pagina << " L" << a.Linha << " C" << a.Coluna << " "
                          << a.Texto.toStdString() << " " << a.Detalhe.toStdString();
    }
    // Queues the answer to the printer setup dialog; false stands for a user who cancels. It has
    // to come before the Imprime call it is meant for.
    void Gate(bool aceita = true) { ui.ExpectPrinterSetup(aceita); }
    // The last result of `sql` on a connection of its own, closed after it.
    static std::string OutraSessao(const char* sql) {
        // PQexec runs the whole string and hands back the last result, or that of the statement
        // that failed. A lock timeout therefore ends as <erro>. A transaction left open by the
        // string is rolled back when the connection closes, and its lock goes with it.
        PGconn* c = kaldo::test::Connect();
        PGresult* r = PQexec(c, sql);
        // The value is copied into the string here because PQgetvalue points into the result that
        // PQclear frees next.
        const std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "<erro>";
        PQclear(r);
        PQfinish(c);
        return v;
    }
};

// The geometry the tests calculate with. The carry-out line is the first row plus the capacity,
// for Calmquin 19 + 14 = 33. A continuation form gives its first row to the carry-in, so it holds
// one item row less and its carry-out falls on the same line.
struct Forma {
    const char* nome;
    Procedimento proc;
    int primeira;       // line of the first item row
    int capacidade;     // rows of the first form
    int transportar;    // line of the carry-out after a full first form
};
const Forma kCalmquin{"Calmquin", &Impressao_Nota_Avulsa_Calmquin, 19, 14, 33};
const Forma kFendrowalkery{"Fendrowalkery", &Impressao_Nota_Avulsa_Fendrowalkery, 22, 11, 33};
const Forma kSaltremond{"Saltremond", &Impressao_Nota_Avulsa_Saltremond, 20, 14, 34};

} // namespace

// ------------------------------------------------------------- the gate and the page

TEST_F(AvulsaNumerada, ARefusedGateReadsNothingTouchesNothingAndWritesNothing) {
    Nota(10401, 0, 1);
    Seleciona({10401});
    for (const Forma& f : {kCalmquin, kFendrowalkery, kSaltremond}) {
        SCOPED_TRACE(f.nome);
        // 80 columns is none of the widths the three forms set (96 and 166), so finding 80
        // afterwards shows that the run ended before the page setup.
        rd.SetTamanhoQteColunas(80);
        rd.SetTamanhoQteLPP(Oito);
        Gate(false);
        // Counted after the rows are in place and compared before Situacao and Sequencia, which
        // run queries of their own and would raise the count.
        const long long antes = DatabaseRoundTrips();
        EXPECT_FALSE(Imprime(f.proc));
        EXPECT_EQ(DatabaseRoundTrips(), antes);
        EXPECT_FALSE(rd.Aberto());
        EXPECT_EQ(rd.TamanhoQteColunas(), 80);
        EXPECT_EQ(Situacao(10401), QStringLiteral("G"));
        EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
    }
}

// No note is selected here. The job is still opened with the form's page size and closed again,
// and the run counts as completed.
TEST_F(AvulsaNumerada, ThePageOfEachFormKeepsTheCallersLinesAnInchAndAnEmptySelectionOpensAnEmptyJob) {
    struct Caso {
        Forma f;
        int colunas;
    };
    for (const Caso& c : {Caso{kCalmquin, 96}, Caso{kFendrowalkery, 166}, Caso{kSaltremond, 166}}) {
        SCOPED_TRACE(c.f.nome);
        // Eight lines an inch is the caller's setting and has to survive the run, while the 66
        // lines and the column count are set by the form.
        rd.SetTamanhoQteLPP(Oito);
        Gate();
        EXPECT_FALSE(Imprime(c.f.proc));
        EXPECT_EQ(rd.TamanhoQteLinhas(), 66);
        EXPECT_EQ(rd.TamanhoQteColunas(), c.colunas);
        EXPECT_EQ(rd.TamanhoQteLPP(), Oito);
        EXPECT_FALSE(rd.Aberto());   // Fechar ran
    }
}

// ------------------------------------------------------------- numbering

TEST_F(AvulsaNumerada, EachFormTakesTheNextNumberAndStoresItInTheNoteItsTitlesAndTheSequence) {
    struct Caso {
        Forma f;
        long long sequencia;
        QString impresso;   // at the header's number place
        QString gravado;
    };
    // The note's stored 77 is ignored in mode 0. Calmquin prints six digits: from 999999 it goes
    // on to 1000001, printed as 000001. The other two take 1000000 and print all seven digits.
    const Caso casos[] = {
        {kCalmquin, 500, QStringLiteral("000501"), QStringLiteral("501")},
        {kCalmquin, 999999, QStringLiteral("000001"), QStringLiteral("1000001")},
        {kFendrowalkery, 999999, QStringLiteral("1000000"), QStringLiteral("1000000")},
        {kSaltremond, 999999, QStringLiteral("1000000"), QStringLiteral("1000000")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.f.nome) + " " + std::to_string(c.sequencia));
        // The previous case left the note printed and the sequence moved. The rows are reset first
        // and the sequence set after that, since the reset would overwrite it.
        InsertRows();
        SequenciaEm(1, c.sequencia);
        // Fifteen items need two forms on all three layouts (first forms of 14, 11 and 14 rows),
        // so the number can be checked on a continuation form as well. The last argument asks for
        // two titles.
        Nota(10401, 77, 1, "M", "G", 15, 2);
        Seleciona({10401});
        Gate();
        EXPECT_FALSE(Imprime(c.f.proc));
        const TPosicao numero = c.f.proc == kCalmquin.proc       ? TPosicao{3, 86}
                                : c.f.proc == kFendrowalkery.proc ? TPosicao{2, 88}
                                                                  : TPosicao{4, 86};
        const int rodape = c.f.proc == kSaltremond.proc ? 63 : 61;
        // An assertion that ends the test, because the loop below reads page 2 and would index
        // past the job's pages if there were fewer.
        ASSERT_EQ(Paginas(), 2);
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(Em(numero.linha, numero.coluna, p), c.impresso) << p;
            EXPECT_EQ(Em(rodape, 86, p), c.impresso) << p;
        }
        EXPECT_EQ(Numero(10401), c.gravado);
        EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
        // The titles are renumbered from the stored number without leading zeros: 501 gives
        // 501-1,501-2, and a printed 000001 gives 1000001-1.
        EXPECT_EQ(Titulos(10401), c.gravado + QStringLiteral("-1,") + c.gravado + QStringLiteral("-2"));
        EXPECT_EQ(Sequencia(1), c.gravado);
    }
}

TEST_F(AvulsaNumerada, APrintedNoteReprintsItsNumberAndAStoredNumberOutsideModeZeroIsWrittenBack) {
    struct Caso {
        const char* controla;
        const char* situacao;
        QString numero, situacaoDepois, titulos, sequencia;
    };
    // The titles show whether a note was written: they start as 000077-1 and become 77-1 when the
    // number is stored again. The sequence follows the stored number even downwards, from 500 to
    // 77. A null mode behaves like mode 1.
    const Caso casos[] = {
        // A reprint writes nothing, whatever the mode.
        {"0", "I", QStringLiteral("000077"), QStringLiteral("I"), QStringLiteral("000077-1,000077-2"), QStringLiteral("500")},
        {"1", "I", QStringLiteral("000077"), QStringLiteral("I"), QStringLiteral("000077-1,000077-2"), QStringLiteral("500")},
        // Not mode 0: the stored number is printed and written back, the sequence follows it.
        {"1", "G", QStringLiteral("000077"), QStringLiteral("I"), QStringLiteral("77-1,77-2"), QStringLiteral("77")},
        {"null", "G", QStringLiteral("000077"), QStringLiteral("I"), QStringLiteral("77-1,77-2"), QStringLiteral("77")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controla) + " " + c.situacao);
        InsertRows();
        // Has to follow InsertRows, which sets the mode back to 0.
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(QString::fromLatin1(c.controla)));
        Nota(10401, 77, 1, "M", c.situacao, 2, 2);
        Seleciona({10401});
        Gate();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Calmquin));
        EXPECT_EQ(Em(3, 86), c.numero);
        // This is 77 in all four cases and cannot tell a reprint from a write-back; the status,
        // the titles and the sequence below do.
        EXPECT_EQ(Numero(10401), QStringLiteral("77"));
        EXPECT_EQ(Situacao(10401), c.situacaoDepois);
        EXPECT_EQ(Titulos(10401), c.titulos);
        EXPECT_EQ(Sequencia(1), c.sequencia);
    }
}

// The middle one of three notes belongs to a company with no sequence row. The run stops there
// instead of skipping it, so the third note stays unprinted although its own company could number
// it.
TEST_F(AvulsaNumerada, ACompanyWithoutSequenceRowStopsWithTheMessageAndWritesNothing) {
    Run(QStringLiteral("delete from kaldo_mat.nota_saida_sequencia where codigo_empresa = 4"));
    Nota(10401, 0, 1, "M", "G", 2, 1);
    Nota(10402, 0, 4, "M", "G", 2, 1);
    Nota(10403, 0, 1, "M", "G", 2, 1);
    Seleciona({10401, 10402, 10403});
    Gate();
    // The check hooked to the message expects the transaction to be closed by then, so the
    // sequence lock is not held while a dialog waits for the user.
    ui.ExpectMessage(mtError, QStringLiteral("Não há sequência de notas fiscais cadastrada para a empresa 4"))
        .Then([this] { EXPECT_FALSE(db->InTransaction()); });
    // True reports a run broken off with a message; runs that go through return false.
    EXPECT_TRUE(Imprime(&Impressao_Nota_Avulsa_Calmquin));
    // The first note is printed and sent alone; the second has no page and no number.
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Numero(10401), QStringLiteral("501"));
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));
    EXPECT_EQ(Numero(10402), QStringLiteral("0"));
    EXPECT_EQ(Situacao(10403), QStringLiteral("G"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("501"));
    EXPECT_FALSE(db->InTransaction());
}

// Each note is numbered in a transaction of its own. The first keeps 501 when the second fails,
// and the 502 reserved for the second is undone, so the sequence goes back to 501 and no number is
// lost.
TEST_F(AvulsaNumerada, AFailedNoteRollsItsReservationBackAndFreesTheLock) {
    Nota(10401, 0, 1, "M", "G", 2, 1);
    Nota(10402, 0, 1, "M", "G", 2, 1);
    Seleciona({10401, 10402});
    // The second note's item code is no number: the conversion fails mid-note.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = 'X1' where sequencial_nota_saida = 10402"));
    Gate();
    // The conversion error leaves Imprime as an exception instead of a return value. The
    // transaction must already be rolled back when it reaches the caller.
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Calmquin), EConvertError);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Numero(10401), QStringLiteral("501"));
    EXPECT_EQ(Numero(10402), QStringLiteral("0"));
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("501"));
    EXPECT_EQ(enviados.size(), 1u);
    // The lock went with the rollback.
    EXPECT_EQ(OutraSessao("set lock_timeout = '200ms'; begin; lock table"
                                             " kaldo_mat.nota_saida_sequencia in exclusive mode; select 'livre'"),
              "livre");
}

// ------------------------------------------------------------- forms a note takes

TEST_F(AvulsaNumerada, RowsFillAFormAndTheNextRowCarriesTheTotalOver) {
    struct Caso {
        Forma f;
        int itens;
        int paginas;
    };
    // A full first form ends a note: 14 items fit one Calmquin form. A full continuation form does
    // not: 14 + 13 = 27 items open a third form that has the carry-in and the totals but no item.
    // Fendrowalkery does the same at 11 + 10 = 21.
    const Caso casos[] = {
        {kCalmquin, 14, 1},      {kCalmquin, 15, 2},      {kCalmquin, 27, 3},
        {kFendrowalkery, 11, 1}, {kFendrowalkery, 12, 2}, {kFendrowalkery, 21, 3},
        {kSaltremond, 14, 1},    {kSaltremond, 15, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.f.nome) + " " + std::to_string(c.itens));
        InsertRows();
        Nota(10401, 0, 1, "M", "G", c.itens, 0);
        Seleciona({10401});
        Gate();
        EXPECT_FALSE(Imprime(c.f.proc));
        ASSERT_EQ(Paginas(), c.paginas);
        // Rows on the first form and on each later one, where the carry-in takes a row. Calmquin
        // has 14 and 13.
        const int cheia = c.f.capacidade, seguinte = cheia - 1;
        // The first form's rows one a line from its first line.
        std::vector<int> esperadas;
        for (int k = 0; k < std::min(c.itens, cheia); ++k) esperadas.push_back(c.f.primeira + k);
        EXPECT_EQ(LinhasDeItens(1), esperadas);
        for (int p = 1; p <= c.paginas; ++p) {
            SCOPED_TRACE(p);
            const bool ultima = p == c.paginas;
            // Items printed up to and including page p, capped at the note's own count. Calmquin
            // with 27 items gives 14 on page 1 and 27 on page 2, so page 1 carries Soma(14) =
            // 26.775,00.
            const int impressos = std::min(c.itens, cheia + (p - 1) * seguinte);
            // Carry-out below the form's last row, carry-in on the next form's first line.
            EXPECT_EQ(Com(kTransportar, p), ultima ? QStringList()
                                                  : QStringList{QStringLiteral("%1,28 ").arg(c.f.transportar) +
                                                                kTransportar + Soma(impressos)});
            // The carry-in repeats the sum the previous form carried out, hence p - 2 here against
            // p - 1 above. It stands at column 10 of the first item line.
            const QStringList transporte = p == 1 ? QStringList()
                                                  : QStringList{QStringLiteral("%1,10 ").arg(c.f.primeira) + kTransporte +
                                                                Soma(std::min(c.itens, cheia + (p - 2) * seguinte),
                                                                     "###,###,##0.00")};
            EXPECT_EQ(Com(kTransporte, p), transporte);
            if (p > 1) {
                std::vector<int> linhas;
                // Item rows on a continuation form start one line below the carry-in. For 27
                // Calmquin items on page 3 the limit is 27 - 14 - 13 = 0, and the expected list is
                // empty.
                for (int k = 0; k < std::min(seguinte, c.itens - cheia - (p - 2) * seguinte); ++k)
                    linhas.push_back(c.f.primeira + 1 + k);
                EXPECT_EQ(LinhasDeItens(p), linhas);
            }
            // The totals' first field: the fillers on a form the note continues, the value on its last.
            const int totais = c.f.proc == kCalmquin.proc ? 41 : c.f.proc == kFendrowalkery.proc ? 40 : 42;
            const int coluna = c.f.proc == kFendrowalkery.proc ? 14 : 8;
            // Asterisks on a form that is not the last keep a partial sheet from being read as the
            // note's total.
            EXPECT_EQ(Em(totais, coluna, p), ultima ? QStringLiteral("0,00") : QStringLiteral("******"));
            EXPECT_EQ(Em(totais + 2, c.f.proc == kFendrowalkery.proc ? 82 : 82, p),
                      ultima ? QStringLiteral("1.234,56") : QStringLiteral("******"));
            // The header on every form.
            EXPECT_FALSE(Com(QStringLiteral("Açougue Boi Bravo"), p).isEmpty());
        }
    }
}

// Descriptions are cut into pieces of 40 characters, at most five of them, and each piece takes an
// item row of its own.
TEST_F(AvulsaNumerada, DescriptionsArePiecesOfFortyCountedAsRowsAndTheTailPastTwoHundredIsLost) {
    struct Caso {
        const char* descricao;
        QStringList pecas;
    };
    const QString a = QString(40, u'A'), b = QString(40, u'B');
    // 41 characters give a full piece and a single B. 201 characters give five pieces and the
    // final Z is dropped. Accents are removed, and a carriage return with its line feed becomes
    // one blank.
    const Caso casos[] = {
        {"repeat('A', 40) || 'B'", {QStringLiteral("19,7 ") + a, QStringLiteral("20,7 B")}},
        {"repeat('A', 40) || repeat('B', 40) || repeat('C', 40) || repeat('D', 40) || repeat('E', 40) || 'Z'",
         {QStringLiteral("19,7 ") + a, QStringLiteral("20,7 ") + b, QStringLiteral("21,7 ") + QString(40, u'C'),
          QStringLiteral("22,7 ") + QString(40, u'D'), QStringLiteral("23,7 ") + QString(40, u'E')}},
        {"'Ação à vista' || chr(13) || chr(10) || 'fim'", {QStringLiteral("19,7 Acao a vista fim")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        InsertRows();
        Nota(10401, 0, 1, "M", "G", 2, 0);
        // Only the first item is rewritten. The second keeps its Picanha text, which is how
        // LinhasDeItens finds the row it was pushed down to.
        DescricaoDoItem(10401, 1, QString::fromUtf8(c.descricao));
        Seleciona({10401});
        Gate();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Calmquin));
        QStringList pecas;
        for (const TRDItem& i : rd.Trabalho().Paginas[0].Itens)
            if (i.Coluna == 7 && i.Linha < 34 && !i.Texto.startsWith(QStringLiteral("Picanha")))
                pecas << QStringLiteral("%1,%2 %3").arg(i.Linha).arg(i.Coluna).arg(i.Texto);
        EXPECT_EQ(pecas, c.pecas);
        // The second item on the line after the pieces.
        EXPECT_EQ(LinhasDeItens(1), std::vector<int>{19 + static_cast<int>(c.pecas.size())});
    }
}

TEST_F(AvulsaNumerada, WrappedDescriptionsBeyondTheFirstCountStillChangeTheFormAndNeverRunIntoTheTotals) {
    // Ten items of 201 characters: fifty rows where the count saw ten.
    Nota(10401, 0, 1, "M", "G", 10, 0);
    // 8 + 193 = 201 characters make five pieces once the tail is lost, so ten items take 50 rows.
    // Every first piece begins with Picanha, the later ones are x only.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set descricao = 'Picanha ' || repeat('x', 193)"
                       " where sequencial_nota_saida = 10401"));
    Seleciona({10401});
    Gate();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Calmquin));
    // 50 rows fill 14 + 13 + 13 and leave 10 for the fourth form. Going by the ten items alone,
    // one form would have seemed enough.
    ASSERT_EQ(Paginas(), 4);
    for (int p = 1; p <= Paginas(); ++p) {
        SCOPED_TRACE(p);
        // Start values outside the item area, so the first row found replaces both. A page without
        // rows would keep 99 and fail the check on the first line.
        int primeira = 99, ultima = 0;
        for (const TRDItem& i : rd.Trabalho().Paginas[p - 1].Itens)
            if (i.Coluna == 7 && i.Linha < 34) {
                primeira = std::min(primeira, i.Linha);
                ultima = std::max(ultima, i.Linha);
            }
        EXPECT_EQ(primeira, p == 1 ? 19 : 20);
        // A piece waiting when the form fills goes to the next form: the
        // carry-out takes the line after the last row, never the totals'.
        EXPECT_LE(ultima, 32);
        EXPECT_EQ(Com(kTransportar, p).size(), p < 4 ? 1 : 0);
        EXPECT_EQ(Com(kTransporte, p).size(), p > 1 ? 1 : 0);
        if (p < 4) {
            // The carry-out follows directly on the last row used, whether that row is an item or
            // a piece of one.
            EXPECT_TRUE(Com(kTransportar, p).front().startsWith(QStringLiteral("%1,28 ").arg(ultima + 1)));
        }
    }
    SemSobreposicao(QStringLiteral("descricoes"));
}

TEST_F(AvulsaNumerada, APieceThatChangesTheFormIsTheNewFormsFirstRow) {
    // The 14th item fills the first form; its second piece opens the next.
    Nota(10401, 0, 1, "M", "G", 28, 0);
    // 11 + 30 = 41 characters, one more than a piece holds. Item 14 takes the last row of the
    // first form, and its remaining x has to move to the second.
    DescricaoDoItem(10401, 14, QStringLiteral("'Picanha 14 ' || repeat('x', 30)"));
    Seleciona({10401});
    Gate();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Calmquin));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Em(20, 7, 2), QStringLiteral("x"));
    std::vector<int> linhas;
    for (int l = 21; l <= 32; ++l) linhas.push_back(l);
    EXPECT_EQ(LinhasDeItens(2), linhas);   // items 15 to 26: 13 rows with the piece
    // Rows and items part ways here: the second form has 13 rows but only 12 new items, so it
    // carries out the sum up to item 26, 255 × 351 = 89.505,00, and not up to 27.
    EXPECT_EQ(Com(kTransportar, 2), QStringList{QStringLiteral("33,28 ") + kTransportar + Soma(26)});
    // Items 27 and 28 are left for the third form, below its carry-in.
    EXPECT_EQ(LinhasDeItens(3), (std::vector<int>{20, 21}));
    SemSobreposicao(QStringLiteral("pedaco"));
}

TEST_F(AvulsaNumerada, TwoNotesInOneRunEachStartWithFreshPageStateAndTheirOwnNumber) {
    Nota(10401, 0, 1, "M", "G", 15, 0);
    Nota(10402, 0, 1, "M", "G", 3, 0);
    Seleciona({10401, 10402});
    Gate();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Calmquin));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Em(3, 86, 2), QStringLiteral("000501"));
    EXPECT_EQ(Em(3, 86, 3), QStringLiteral("000502"));
    EXPECT_TRUE(Com(kTransporte, 3).isEmpty());
    EXPECT_TRUE(Com(kTransportar, 3).isEmpty());
    EXPECT_EQ(LinhasDeItens(3), (std::vector<int>{19, 20, 21}));
    EXPECT_EQ(Numero(10401), QStringLiteral("501"));
    EXPECT_EQ(Numero(10402), QStringLiteral("502"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("502"));
}

// ------------------------------------------------------------- each form's places

TEST_F(AvulsaNumerada, HeaderCustomerAndCarrierOfEachForm) {
    // One item, so the totals and the carrier are on page 1, where Em looks when no page is given.
    Nota(10401, 0, 1, "M", "G", 1, 0, 1234.56, 1043);   // the foreign customer
    // The city is longer than the 18 characters Calmquin leaves for it, which makes the cut
    // visible; the other two forms print it whole.
    Run(QStringLiteral("update kaldo_ven.transportadora set cidade = 'São José dos Quatro Marcos do Norte'"
                       " where sequencial_transportadora = 1041"));
    // The notes are printed in lines of 42 characters: the a's on the first, the b's on the next
    // and the single c two lines below the start.
    Campo(10401, QStringLiteral("observacoes_adicionais = repeat('a', 42) || repeat('b', 42) || 'c'"));
    Seleciona({10401});
    struct Caso {
        Forma f;
        TPosicao documento, nome, cidadeTransportadora, observacao, emissao;
        QString cidade;
        unsigned estiloItens;
    };
    const QString cidade = QStringLiteral("São José dos Quatro Marcos do Norte");
    // Calmquin shortens the city to São José dos Quatr and prints its items in the comp12 style;
    // the other two leave the items at style 0.
    const Caso casos[] = {
        {kCalmquin, {11, 62}, {11, 2}, {48, 48}, {53, 1}, {11, 85}, cidade.left(18), comp12},
        {kFendrowalkery, {10, 62}, {10, 2}, {47, 48}, {53, 2}, {10, 86}, cidade, 0},
        {kSaltremond, {12, 62}, {12, 2}, {49, 48}, {54, 1}, {12, 86}, cidade, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.f.nome);
        // The previous form left the note printed. Without this it would be reprinted with its old
        // number instead of going through numbering again.
        Campo(10401, QStringLiteral("situacao = 'G'"));
        Gate();
        EXPECT_FALSE(Imprime(c.f.proc));
        // A foreign customer: the CPF form's separators alone; the entity's name without its code.
        EXPECT_EQ(Em(c.documento.linha, c.documento.coluna), QStringLiteral("..-"));
        EXPECT_EQ(Em(c.nome.linha, c.nome.coluna), QStringLiteral("Foreign Meats"));
        EXPECT_EQ(Em(c.emissao.linha, c.emissao.coluna), QStringLiteral("05/03/2026"));
        EXPECT_EQ(Em(c.cidadeTransportadora.linha, c.cidadeTransportadora.coluna), c.cidade);
        EXPECT_EQ(Em(c.observacao.linha, c.observacao.coluna), QString(42, u'a'));
        EXPECT_EQ(Em(c.observacao.linha + 2, c.observacao.coluna), QStringLiteral("c"));
        for (const TRDItem& i : rd.Trabalho().Paginas[0].Itens)
            if (i.Linha == c.f.primeira && i.Coluna == 7) {
                EXPECT_EQ(i.Fonte, c.estiloItens);
            }
    }
}

// The property's description takes the place of the customer's address, and its district that of
// the customer's district. An empty or null value, or no property at all, leaves the customer's
// own.
TEST_F(AvulsaNumerada, SaltremondTakesTheRuralPropertysDescriptionAndDistrict) {
    struct Caso {
        const char* propriedade;
        QString endereco, bairro;
    };
    // Property 1071 also has a street, Estrada Vicinal, which is not printed. Property 1072 has a
    // null description and an empty district, so it tests both fallbacks at once.
    const Caso casos[] = {
        {"1071", QStringLiteral("Fazenda Boa Vista"), QStringLiteral("Zona Rural")},
        {"1072", QStringLiteral("Rua das Flores 10"), QStringLiteral("Centro")},   // empty: the entity's
        {"null", QStringLiteral("Rua das Flores 10"), QStringLiteral("Centro")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.propriedade);
        InsertRows();
        Nota(10401, 0, 1, "M", "G", 1, 0);
        Campo(10401, QStringLiteral("id_propriedade_rural = %1").arg(QString::fromLatin1(c.propriedade)));
        Seleciona({10401});
        Gate();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Saltremond));
        EXPECT_EQ(Em(14, 2), c.endereco);
        EXPECT_EQ(Em(14, 52), c.bairro);
    }
}

// Fifteen items give two forms, so the time, the registration and the nature are checked on a
// continuation header too.
TEST_F(AvulsaNumerada, EveryHeaderShowsTheServersTimeAndTheDatabaseFormatsTheRegistration) {
    Nota(10401, 0, 1, "M", "G", 15, 0);
    Seleciona({10401});
    Gate();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Calmquin));
    // The expected text comes from the same database function the form depends on, so the test
    // does not fix the mask itself.
    const QString inscricao =
        Valor(QStringLiteral("select kaldo.formata_rg_inscricao('13.104.104-1', 'J', 'MT')"));
    for (int p = 1; p <= 2; ++p) {
        // The server's clock decides the value, so only the shape of hours and minutes can be
        // checked.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(Em(14, 86, p)).hasMatch()) << p;
        EXPECT_EQ(Em(15, 62, p), inscricao);
        EXPECT_EQ(Em(8, 2, p), QStringLiteral("-"));   // code and description of a note without a nature
    }
    // Guards the comparison above: an empty result from the function would match an empty place on
    // the form.
    EXPECT_FALSE(inscricao.isEmpty());
}

// ------------------------------------------------------------- golden page models

TEST_F(AvulsaNumerada, GoldenPageModels) {
    struct Caso {
        Forma f;
        const char* nome;
        int itens;
        const char* propriedade;
    };
    // The item counts are one above the first form's capacity, so each model covers a carry-out, a
    // carry-in and the totals. Saltremond also gets the property whose description replaces the
    // address.
    for (const Caso& c : {Caso{kCalmquin, "avulsa-calmquin", 15, "null"},
                          Caso{kFendrowalkery, "avulsa-fendrowalkery", 12, "null"},
                          Caso{kSaltremond, "avulsa-saltremond", 15, "1071"}}) {
        SCOPED_TRACE(c.nome);
        InsertRows();
        // Fixes the printed number at 4712, so that the page can be compared with a stored model.
        SequenciaEm(1, 4711);
        Nota(10401, 0, 1, "M", "G", c.itens, 2);
        // 60 characters, so the second item wraps to two rows and pushes the later items down by
        // one line.
        DescricaoDoItem(10401, 2, QStringLiteral("'Costela bovina resfriada em peças inteiras, embalada a vácuo'"));
        Campo(10401, QStringLiteral("observacoes_corpo = 'Mercadoria entregue na propriedade do cliente.',"
                                    " observacoes_adicionais = 'Pedido 4711 - entrega programada',"
                                    " id_propriedade_rural = %1").arg(QString::fromLatin1(c.propriedade)));
        Seleciona({10401});
        Gate();
        EXPECT_FALSE(Imprime(c.f.proc));
        SemSobreposicao(QString::fromLatin1(c.nome));
        ComparaGolden(QString::fromLatin1(c.nome));
        // The last form too, with the totals and the carrier.
        const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
        // Pictures are written only when the variable names a folder. They are there to be looked
        // at; nothing compares them.
        if (!shots.isEmpty())
            RenderReportPage(rd.Documento().Page(2), 100)
                .save(QDir(shots).filePath(QString::fromLatin1(c.nome) + QStringLiteral("-p2.png")));
    }
}

// ------------------------------------------------------------- concurrency

TEST_F(AvulsaNumerada, ASecondConnectionHoldingTheSequenceIsWaitedForAndTheNoteTakesTheNumberAfterIts) {
    Nota(10401, 0, 1, "M", "G", 2, 1);
    Seleciona({10401});
    // The second workstation needs a connection of its own, since table locks do not conflict
    // within one session.
    PGconn* outra = kaldo::test::Connect();
    // Returns the first value, or an empty string for a command without rows such as begin or
    // commit. The text is copied before the result is cleared.
    auto exec = [](PGconn* c, const char* sql) {
        PGresult* r = PQexec(c, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                     : QString();
        PQclear(r);
        return v;
    };
    // The other workstation numbers company 1 first and has not committed yet.
    exec(outra, "begin");
    // Exclusive mode conflicts with itself but not with plain reads: another session can still
    // look at the table, and has to wait as soon as it asks for the same lock.
    exec(outra, "lock table kaldo_mat.nota_saida_sequencia in exclusive mode");
    EXPECT_EQ(exec(outra, "select max(sequencia_nota) + 1 from kaldo_mat.nota_saida_sequencia where codigo_empresa = 1"),
              QStringLiteral("501"));
    exec(outra, "update kaldo_mat.nota_saida_sequencia set sequencia_nota = 501 where codigo_empresa = 1");
    // Written by the helper thread and read here after the join; the loop in the thread also uses
    // it to stop.
    std::atomic<bool> esperou = false;
    // Imprime blocks this thread until the other side commits, so the commit has to come from a
    // second one. From here to the join the connection outra belongs to that thread, as libpq does
    // not allow two threads on one connection at a time.
    std::thread estacao([&] {
        PGconn* vigia = kaldo::test::Connect();
        // Commits once this run waits for the table.
        for (int i = 0; i < 2000 && !esperou; ++i) {
            // A lock request on the sequence table that is not granted shows that the run has
            // really reached the wait. A fixed pause could commit too early and prove nothing.
            esperou = exec(vigia, "select count(*) from pg_locks l join pg_class c on c.oid = l.relation"
                                  " where c.relname = 'nota_saida_sequencia' and not l.granted") != QLatin1String("0");
            if (!esperou) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Reached after about 20 seconds (2000 × 10 ms) even if no wait was seen. Imprime can then
        // finish, and the check on esperou fails instead of the test hanging.
        exec(outra, "commit");
        PQfinish(vigia);
    });
    Gate();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Calmquin));
    // The join comes before PQfinish because the thread may still be committing on that
    // connection.
    estacao.join();
    PQfinish(outra);
    EXPECT_TRUE(esperou);
    // 502 shows that the sequence is read after the lock is granted. A number read before the wait
    // would be 501, the one the other session has just taken.
    EXPECT_EQ(Em(3, 86), QStringLiteral("000502"));
    EXPECT_EQ(Numero(10401), QStringLiteral("502"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("502"));
    // And the run's commit frees the table for the next one.
    EXPECT_EQ(OutraSessao("set lock_timeout = '200ms'; begin; lock table"
                                             " kaldo_mat.nota_saida_sequencia in exclusive mode;"
                                             " select max(sequencia_nota) + 1 from kaldo_mat.nota_saida_sequencia"
                                             " where codigo_empresa = 1"),
              "503");
}

namespace {

// One workstation of the test below, in its own process.
class AvulsaNumeradaEstacao : public AvulsaNumerada {
protected:
    void SetUp() override {
        // An ordinary run of the whole suite has no notes to hand over, so the test is skipped
        // there. The parent test sets the variable for the processes it starts.
        if (qEnvironmentVariableIsEmpty("KALDO_NUMERADA_NOTAS")) GTEST_SKIP() << "run by AvulsaNumerada.Sixteen...";
        AvulsaNumerada::SetUp();
    }
    // GoogleTest calls TearDown even when SetUp skipped the test, and db is not set up in that
    // case.
    void TearDown() override {
        if (db) AvulsaNumerada::TearDown();
    }
    // Left empty so that a station does not reset the rows, and above all the sequence, while the
    // others are numbering.
    void InsertRows() override {}   // the parent's rows
};

} // namespace

TEST_F(AvulsaNumeradaEstacao, FiveNotes) {
    // The notes arrive as a comma-separated list of keys and are entered as the selection under
    // key 0.
    for (const QString& k : qEnvironmentVariable("KALDO_NUMERADA_NOTAS").split(u','))
        Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(k.toInt()));
    Gate();
    // The start line: the parent holds the advisory lock until all are here.
    Run(QStringLiteral("select pg_advisory_lock_shared(107)"));
    // The lock is only a starting gun. Being shared, it is granted to all the waiting stations
    // together when the parent releases its exclusive one, and it has to be given back at once.
    Run(QStringLiteral("select pg_advisory_unlock_shared(107)"));
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Calmquin));
    // The parent's notes have no items, so each takes one form.
    EXPECT_EQ(Paginas(), 5);
}

// Sixteen processes, five notes each, started together: eighty distinct
// consecutive numbers, each note's titles carrying its number.
TEST_F(AvulsaNumerada, SixteenProcessesNumberEightyNotesOnceAndInSequence) {
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                       " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,"
                       " total_produtos, valor_total, tipo_frete, frete)"
                       " select 10401 + k, 0, 1, 'M', 'G', 1041, 1041, timestamp '2026-03-05', timestamp '2026-03-06',"
                       " 10, 10, 'C', 0 from generate_series(0, 79) k"));
    // Each note gets one title, 0-1, which numbering must turn into its own number, 501-1 for
    // instance.
    for (int k = 0; k < 80; ++k) Titulo(10401 + k, 1, QStringLiteral("0-1"));
    // An advisory lock taken this way belongs to the session, so one connection stays open from
    // the lock to the unlock.
    PGconn* largada = kaldo::test::Connect();
    auto valor = [largada](const char* sql) {
        PGresult* r = PQexec(largada, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                     : QString();
        PQclear(r);
        return v;
    };
    // Must be held before the first process starts, or an early station would pass the line and
    // number its notes alone.
    valor("select pg_advisory_lock(107)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Sends the children to this test's database, where the eighty notes are.
    env.insert(QStringLiteral("KALDO_TEST_DATABASE"), QString::fromStdString(kaldo::test::DatabaseName()));
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < 16; ++i) {
        QStringList notas;
        // Blocks of five without overlap: process 0 gets 10401 to 10405, process 15 gets 10476 to
        // 10480.
        for (int j = 0; j < 5; ++j) notas << QString::number(10401 + i * 5 + j);
        env.insert(QStringLiteral("KALDO_NUMERADA_NOTAS"), notas.join(u','));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same test program again, limited to the one station test.
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=AvulsaNumeradaEstacao.FiveNotes")});
        ASSERT_TRUE(p->waitForStarted(10000));
        estacoes.push_back(std::move(p));
    }
    // Advisory locks of every database show up in pg_locks, so the count is narrowed to the
    // current one.
    const char* esperando = "select count(*) from pg_locks where locktype = 'advisory' and not granted and database = (select oid from pg_database where datname = current_database())";
    for (int i = 0; i < 2400 && valor(esperando) != QLatin1String("16"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The loop gives up after about two minutes (2400 × 50 ms). With fewer than sixteen in the
    // queue the start would not be simultaneous. This check does not end the test, so the lock is
    // still released below.
    EXPECT_EQ(valor(esperando), QStringLiteral("16"));
    QElapsedTimer relogio;
    relogio.start();
    valor("select pg_advisory_unlock(107)");
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString saida = QString::fromLocal8Bit(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
        // An exit code of 0 is not enough, because a skipped test or a filter that matches nothing
        // also ends with 0. The line about one passed test proves that the station really ran.
        EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
    }
    std::printf("Calmquin stand-alone, 16 processes x 5 notes: %lld ms from the start line\n",
                static_cast<long long>(relogio.elapsed()));
    PQfinish(largada);
    const QString notas = QStringLiteral(" from kaldo_mat.nota_saida where sequencial_nota_saida between 10401 and 10480");
    // Eighty distinct numbers between 501 and 580, a range of exactly eighty, leave room for
    // neither a gap nor a duplicate.
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct nota_saida)") + notas + QStringLiteral(" and situacao = 'I'")),
              QStringLiteral("80"));
    EXPECT_EQ(Valor(QStringLiteral("select concat(min(nota_saida), '-', max(nota_saida))") + notas),
              QStringLiteral("501-580"));
    EXPECT_EQ(Sequencia(1), QStringLiteral("580"));
    // Joins each title to its note and counts those that carry the note's own number. A title
    // numbered from another station's note would bring the count below 80.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from kaldo_fin.titulo_receber t"
                                   " join kaldo_fin.relacionamento_titulo_receber r"
                                   " on r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                                   " join kaldo_mat.nota_saida n on n.sequencial_nota_saida = r.sequencial_nota_saida"
                                   " where n.sequencial_nota_saida between 10401 and 10480"
                                   " and t.numero_titulo = concat(n.nota_saida, '-1')")),
              QStringLiteral("80"));
}

// ------------------------------------------------------------- benchmark

TEST_F(AvulsaNumerada, TwoHundredNotesNumberedInOneRun) {
    // Clears what an interrupted earlier run may have left under these keys, which are the
    // benchmark's own range.
    Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida between 1070000 and 1070199"));
    Run(QStringLiteral("delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 1070000 and 1070199"));
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                       " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,"
                       " total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora)"
                       " select 1070000 + k, 0, 1, 'M', 'G', 1041, 1041, timestamp '2026-03-05', timestamp '2026-03-06',"
                       " 3825, 3825, 'C', 0, 1041 from generate_series(0, 199) k"));
    // Fifteen items a note, one more than the first Calmquin form holds, so each note takes two
    // forms and the run 400 pages. The keys follow the same note × 100 + position rule as
    // elsewhere.
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,"
                       " icms, ipi, codigo_situacao_tributaria)"
                       " select (1070000 + k) * 100 + g, 1070000 + k, '1041', 'Picanha ' || g, 'KG', g, g, 25.5,"
                       " 255 * g, 12, 0, '000' from generate_series(0, 199) k, generate_series(1, 15) g"));
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) select 0, 1070000 + k from generate_series(0, 199) k"));
    Gate();
    const long long antes = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Calmquin));
    const qint64 ms = t.elapsed();
    // Taken right after the run, before the checks below add their own queries.
    const long long viagens = DatabaseRoundTrips() - antes;
    EXPECT_EQ(Paginas(), 400);
    // 500 + 200 notes: one number for each and none skipped.
    EXPECT_EQ(Sequencia(1), QStringLiteral("700"));
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct nota_saida) from kaldo_mat.nota_saida"
                                   " where sequencial_nota_saida between 1070000 and 1070199 and situacao = 'I'")),
              QStringLiteral("200"));
    // The figures go into the test report for comparison. No limit is checked, so a slow run does
    // not fail.
    RecordProperty("milliseconds", static_cast<int>(ms));
    RecordProperty("round_trips", static_cast<int>(viagens));
    std::printf("200 stand-alone notes of 15 rows numbered on the Calmquin form: %lld ms, %lld round trips"
                " (%.1f a note)\n",
                static_cast<long long>(ms), viagens, viagens / 200.0);
    // Removes the benchmark's rows again. The checks above do not end the test when they fail, so
    // this is reached after a failed check too.
    Run(QStringLiteral("delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 1070000 and 1070199"));
    Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida between 1070000 and 1070199"));
}
