// The duplicata layouts: the three text-file members' bytes (blocks of 36
// lines, the control codes, the words in lines of 90, the marking, the
// fallback of the marchant load lists, Halvestrominades's union) and the two
// RDPrintDup members (the special-conditions box, the property of a
// point-of-sale sale, the agreement mark, the remarks, marking after a
// confirmed set-up; the index factor and the 43-character words).
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Duplicata_Ajudas.h"
#include "layouts/outgoing/U_Duplicata_Halvestrominades.h"
#include "layouts/outgoing/U_Duplicata_Quenida.h"
#include "layouts/outgoing/U_Duplicata_Saltremond.h"
#include "layouts/outgoing/U_Duplicata_Vaskomerlin.h"
#include "layouts/outgoing/U_Duplicata_Vordaline.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Settings.h"
#include "tests/layouts/outgoing/LeiauteFixture.h"

#include <algorithm>

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// Shared ground for the duplicata tests. It puts titles 32001 and 32002 in a known state and adds
// helpers that read the bytes sent, the marking of a title, and a note whose payment condition
// differs from its order's.
class Duplicatas : public LeiauteNota {
protected:
    // The base set-up runs first because the statements below need its connection and its rows.
    // Both titles start as 'G', so a later 'I' can come from nothing but the run under test or the
    // test's own update.
    void SetUp() override {
        LeiauteNota::SetUp();
        // The text layouts print to PRN and this entry maps it to a queue. The test of an unmapped
        // printer switches to another settings file after this point, which is why the mapping
        // written here does not help it.
        WriteSetting(kRDprintDestinos, QStringLiteral("PRN"), QStringLiteral("fila:epson_raw"));
        // The abatement test inserts remarks, an instruction link and a point-of-sale sale with
        // fixed ids in this range. Rows left behind would put a property or remarks on the pages
        // of the other tests.
        for (const char* l : {
                 "delete from kaldo_fin.titulo_receber_observacao where sequencial_titulo_receber between 32000 and 32999",
                 "delete from kaldo_fin.instrucao_titulo where sequencial_titulo_receber between 32000 and 32999",
                 "delete from kaldo_fin.venda_pdv where id_venda_pdv between 32000 and 32999",
             })
            Run(QString::fromLatin1(l));
        // Note 32011's two "CA" titles: 500,25 each, the first due on the issue date.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set codigo_cliente = 32001, data_emissao = timestamp '2026-03-05',"
                           " situacao_duplicata = 'G' where sequencial_titulo_receber in (32001, 32002)"));
    }
    // The lines of the one job sent (CR LF cut off).
    QList<QByteArray> Linhas() {
        // EXPECT and an early return are used because ASSERT needs a void function. Tests that
        // print more than once must clear enviados between runs, or this count fails.
        EXPECT_EQ(enviados.size(), 1u);
        if (enviados.empty()) return {};
        // A job ending in a line feed splits into one extra empty piece: "a\r\nb\r\n" gives "a\r",
        // "b\r" and "". The check below proves the final line feed is there before that piece is
        // dropped, so the list size equals the number of printed lines.
        QList<QByteArray> l = enviados.back().split('\n');
        EXPECT_TRUE(l.last().isEmpty());
        l.removeLast();
        for (QByteArray& x : l) {
            // The carriage return is checked before the chop, since chop(1) removes the last byte
            // whatever it is.
            EXPECT_TRUE(x.endsWith('\r')) << x.toStdString();
            x.chop(1);
        }
        return l;
    }
    // The note's own payment condition, of three instalments, is not its
    // order's (two, at 28 and 56 days): the instalments are the order's.
    void CondicaoDaNotaDiferente(int nota) {
        // The conflict clauses let one test call this helper more than once, or after another test
        // has left the condition in place.
        Run(QStringLiteral("insert into kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao,"
                           " prazo_pagamento) values (32002, '10/20/30', '10/20/30 DIAS') on conflict do nothing"));
        // Three instalments at 10, 20 and 30 days, 34 + 33 + 33 = 100 percent. A layout that read
        // the note's condition would print three blocks with due dates other than the two
        // expected, so the tests tell the two sources apart by count and by date.
        Run(QStringLiteral("insert into kaldo_ven.parcela_condicao (sequencial_parcela_condicao,"
                           " sequencial_condicao_pagamento, quantidade_dias, percentual) values"
                           " (32003, 32002, 10, 34), (32004, 32002, 20, 33), (32005, 32002, 30, 33) on conflict do nothing"));
        Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_condicao_pagamento = 32002"
                           " where sequencial_nota_saida = %1").arg(nota));
    }
    // A null marking comes back as '-', which keeps it apart from 'G' and 'I' in a failed
    // comparison.
    QString Situacao(int titulo) {
        return Um(QStringLiteral("select coalesce(situacao_duplicata, '-') from kaldo_fin.titulo_receber"
                                 " where sequencial_titulo_receber = %1").arg(titulo));
    }
};

// A run of n blanks, used for the left margin and the gaps between fields. M(38) followed by text
// means the text starts at offset 38, counting from zero.
QByteArray M(int n) { return QByteArray(n, ' '); }

} // namespace

TEST_F(Duplicatas, QuenidaPrintsTwoBlocksOfThirtySixLinesAndTheClosingCodeAndMarksThePrintedTitles) {
    // One title starts already marked, which shows that the layout still prints such a title and
    // leaves it at 'I'.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set situacao_duplicata = 'I' where sequencial_titulo_receber = 32002"));
    // The list is ordered by invoice number only: the second title on note 905.
    Run(QStringLiteral("update kaldo_fin.relacionamento_titulo_receber set sequencial_nota_saida = 32016,"
                       " sequencial_pedido = 32016 where sequencial_titulo_receber = 32002"));
    Prepara({kNotaGerada, kNotaGerada2});
    Impressao_Duplicata_Quenida(&F_Nota_Faturada);
    const QList<QByteArray> l = Linhas();
    // Two titles of 36 lines and one closing line make 73. ASSERT stops here because the at()
    // calls below would run past the end of a shorter list.
    ASSERT_EQ(l.size(), 73);
    // The same two-byte code opens each block, at offsets 0 and 36. The closing code stands alone
    // after the last block, at 72.
    EXPECT_EQ(l.at(0), QByteArray("\x1b\x0f"));
    EXPECT_EQ(l.at(36), QByteArray("\x1b\x0f"));
    EXPECT_EQ(l.at(72), QByteArray("\x1b\x12"));
    EXPECT_EQ(l.at(7), M(90) + "05/03/2026");
    // With 38 blanks and the number padded to six digits, the amount starts at offset 61, the
    // title number at 84 and the due date at 98. 02/04/2026 is 28 days after the issue date of
    // 05/03/2026, and 900-2 falls due after 56.
    EXPECT_EQ(l.at(10), M(38) + "000900" + M(17) + "500,25" + M(17) + "900-1" + M(9) + "02/04/2026");
    // The text is sent as Latin-1, one byte per character, so the accented letter is \xe1 here and
    // offsets in bytes equal print columns.
    EXPECT_EQ(l.at(17), M(47) + "Cuiab\xe1" + M(11) + "MT" + M(8) + "78000-000");
    // These words take 41 characters and fit the first line of 90. The next line is still printed,
    // with its margin alone, so that the block keeps its 36 lines.
    EXPECT_EQ(l.at(21), M(47) + "QUINHENTOS REAIS E VINTE E CINCO CENTAVOS");
    EXPECT_EQ(l.at(22), M(47));
    EXPECT_EQ(l.at(36 + 10), M(38) + "000905" + M(17) + "500,25" + M(17) + "900-2" + M(9) + "30/04/2026");
    // The lines checked above are a sample. The stored file covers the remaining bytes, so a
    // deliberate change to the layout has to be made in both places.
    ComparaGoldenBytes(QStringLiteral("duplicata_quenida.txt"), enviados.back());
    EXPECT_EQ(Situacao(32001), QStringLiteral("I"));
    EXPECT_EQ(Situacao(32002), QStringLiteral("I"));
    // The marking must be finished by the time the layout returns; a transaction left open would
    // hold the titles' rows.
    EXPECT_FALSE(db->InTransaction());
}

// Key 2 holds the titles the duplicata list of the notes of key 1 shows:
// "CA" species, linked without a note or to the note, same order or both
// without one.
TEST_F(Duplicatas, KeyTwoTakesTheTitlesOfTheDuplicataListsRule) {
    // Taking the order away from note 32015 creates the case in which both sides have none. Title
    // 32005 has a null note and a null order and can match through this note alone.
    Run(QStringLiteral("update kaldo_mat.nota_saida set sequencial_pedido = null where sequencial_nota_saida = 32015"));
    Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor,"
                       " id_especie_cobranca, data_vencimento) values"
                       " (32003, '900-3', 1, 32002, timestamp '2026-05-01'),"   // another species
                       " (32004, '900-4', 1, 32001, timestamp '2026-05-01'),"   // the note, another order
                       " (32005, '904-1', 1, 32001, timestamp '2026-05-01'),"   // no note, both orders empty
                       " (32006, '901-1', 1, 32001, timestamp '2026-05-01')"));  // no note, the order of 32012
    // Title 32004 names note 32011 but order 32016, while the note belongs to order 32011, so it
    // is left out. Title 32006 names no note and comes in through order 32012.
    Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                       " sequencial_nota_saida, sequencial_pedido, titulo_adiantamento) values"
                       " (32003, 32011, 32011, 0), (32004, 32011, 32016, 0), (32005, null, null, 0), (32006, null, 32012, 0)"));
    LimpaClausulaIn(1);
    for (const int nota : {32011, 32012, 32015}) InsereClausulaIn(1, nota);
    // Reads the notes put under key 1 and writes the titles under key 2, so key 1 must be filled
    // before this call.
    TitulosDasNotasNaChave2();
    EXPECT_EQ(Coluna(QStringLiteral("select numero from kaldo.clausula_in where chave = 2 order by numero")),
              (QStringList{QStringLiteral("32001"), QStringLiteral("32002"), QStringLiteral("32005"), QStringLiteral("32006")}));
}

// Runs the same layout with a huge amount and a tiny one. The first fills two lines of words and
// runs into the third; the second leaves two of the three empty and brings in an accented letter.
TEST_F(Duplicatas, TheWordsAreCutAtNinetyAndOnlyTheirAsciiLettersAreUpperCased) {
    for (const char* valor : {"777777777777777.77", "3.00"}) {
        SCOPED_TRACE(valor);
        // Each pass must leave exactly one job for Linhas.
        enviados.clear();
        // Both titles get the same amount, so the words left on the form after the run fit either
        // block. The first pass marked them, hence the return to 'G'.
        Run(QStringLiteral("update kaldo_fin.titulo_receber set valor = %1, situacao_duplicata = 'G'"
                           " where sequencial_titulo_receber in (32001, 32002)").arg(QString::fromLatin1(valor)));
        TF_Nota_Faturada* f = Prepara({kNotaGerada});
        Impressao_Duplicata_Quenida(&F_Nota_Faturada);
        const QList<QByteArray> l = Linhas();
        ASSERT_EQ(l.size(), 73);
        // The form keeps the words of the last title printed, in their original case. The expected
        // lines are cut from this text rather than typed in.
        const QString palavras = f->extenso;
        // The slices start at 0, 90 and 180, and mid() past the end gives an empty string, which
        // is the margin-only line expected for short amounts. The lines are read from the second
        // block, at 36 + 21 onwards.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(l.at(36 + 21 + i), M(47) + duplicata::MaiusculasAscii(palavras.mid(90 * i, 90)).toLatin1()) << i;
        if (QByteArray(valor) == "3.00") {
            EXPECT_EQ(palavras, QStringLiteral("três reais"));
            // The literal is not misread: the hex escape ends at S, which is not a hexadecimal
            // digit.
            EXPECT_EQ(l.at(21), M(47) + "TR\xeaS REAIS");   // the accented letter keeps its case
            EXPECT_EQ(l.at(22), M(47));
            EXPECT_EQ(l.at(23), M(47));
        } else {
            // More than 180 characters guarantee that the third line has text. With 200, for
            // instance, the lines would be 137, 137 and 47 + 20 = 67 bytes long.
            EXPECT_GT(palavras.size(), 180);
            EXPECT_EQ(l.at(21).size(), 47 + 90);
            EXPECT_EQ(l.at(22).size(), 47 + 90);
            EXPECT_EQ(l.at(23).size(), 47 + palavras.size() - 180);
        }
    }
}

// The same note without titles is printed twice, before and after its order becomes a marchant
// one. The query text on the form shows which path was taken.
TEST_F(Duplicatas, SaltremondFallsBackToTheInstalmentsOnlyWithMarchantOrders) {
    // Removing the links leaves the titles in the table but takes them away from the note, so the
    // normal query of the list finds nothing.
    Run(QStringLiteral("delete from kaldo_fin.relacionamento_titulo_receber where sequencial_nota_saida = 32011"));
    // Without marchant orders: nothing but the closing line.
    TF_Nota_Faturada* f = Prepara({kNotaGerada});
    // Kept in order to prove that the first run does not touch the query. The second run is
    // expected to replace it.
    const QString original = f->sql_impressao_duplicata;
    Impressao_Duplicata_Saltremond(&F_Nota_Faturada);
    EXPECT_EQ(Linhas(), (QList<QByteArray>{"\x1b\x12"}));
    EXPECT_EQ(f->sql_impressao_duplicata, original);
    // With one: a block per instalment of the payment condition, the note's whole total each.
    enviados.clear();
    Run(QStringLiteral("update kaldo_ven.pedido set codigo_representante = 32002 where sequencial_pedido = 32011"));
    // The two blocks below must come from the order's 28 and 56 days although the note itself now
    // points to three instalments.
    CondicaoDaNotaDiferente(kNotaGerada);
    Impressao_Duplicata_Saltremond(&F_Nota_Faturada);
    const QList<QByteArray> l = Linhas();
    ASSERT_EQ(l.size(), 73);
    // The order of two instalments of one invoice is not fixed, so the two lines are sorted before
    // the comparison. They differ first in the due date, where "02" sorts before "30".
    QList<QByteArray> valores{l.at(9), l.at(36 + 9)};
    std::sort(valores.begin(), valores.end());
    // 1.000,50 is the note's total, twice 500,25, and is not divided between the instalments. With
    // no title to name, the invoice number 900 stands in the title's place, without a suffix.
    EXPECT_EQ(valores, (QList<QByteArray>{M(38) + "000900" + M(17) + "1.000,50" + M(17) + "900" + M(9) + "02/04/2026",
                                          M(38) + "000900" + M(17) + "1.000,50" + M(17) + "900" + M(9) + "30/04/2026"}));
    // The city takes a field of 60: six characters of Cuiabá and 54 blanks, then the state.
    EXPECT_EQ(l.at(18), M(47) + "Cuiab\xe1" + M(54) + "MT");
    // The replaced query stays on the form after the run. Code that prints from the same form
    // afterwards starts with the fallback text.
    EXPECT_EQ(f->sql_impressao_duplicata, f->Q_DuplicataSemTitulo->SQL().Text());
    EXPECT_EQ(Situacao(32001), QStringLiteral("G"));
}

// One run mixes a note that has titles with one that has none, so both halves of the union must
// contribute. Long names then test how the address and city lines are fitted.
TEST_F(Duplicatas, HalvestrominadesTakesTheTitlesOfLinkedNotesTheInstalmentsOfOthersAndFitsAddressAndCity) {
    // The city columns hold 60 characters: padded to 62; the address of 70 is cut to 66.
    const QString cidade = QStringLiteral("Cidade de nome comprido para a linha dezoito do formulario");
    const QString rua = QStringLiteral("Avenida de nome muito comprido que passa da coluna do bairro no formulario");
    Run(QStringLiteral("update kaldo_fin.cidade set nome = '%1' where codigo_cidade = 32001").arg(cidade));
    Run(QStringLiteral("update kaldo_fin.cliente set bairro = 'Centro', endereco = '%1' where codigo_cliente = 32001").arg(rua));
    // Note 32016 has no titles: the instalments of its order's condition.
    CondicaoDaNotaDiferente(kNotaGerada2);
    Prepara({kNotaGerada, kNotaGerada2});
    Impressao_Duplicata_Halvestrominades(&F_Nota_Faturada);
    const QList<QByteArray> l = Linhas();
    // Two titles of invoice 900 and two instalments of invoice 905 make four blocks, 4 * 36 + 1 =
    // 145 lines. Three instalments would show that the note's own condition had been read.
    ASSERT_EQ(l.size(), 4 * 36 + 1);
    QStringList titulos, vencimentos905;
    for (int b = 0; b < 4; ++b) {
        // Splitting on blanks leaves invoice, amount, title and due date at 0 to 3, so value(2) is
        // the title and value(3) the date. value() gives an empty string for a missing field, and
        // a short line then fails the comparison instead of stopping the program.
        const QStringList campos = QString::fromLatin1(l.at(36 * b + 10)).split(u' ', Qt::SkipEmptyParts);
        titulos << campos.value(2);
        if (campos.value(2) == QLatin1String("905")) vencimentos905 << campos.value(3);
    }
    titulos.sort();   // the list is ordered by the invoice number only
    EXPECT_EQ(titulos, (QStringList{"900-1", "900-2", "905", "905"}));
    vencimentos905.sort();
    EXPECT_EQ(vencimentos905, (QStringList{"02/04/2026", "30/04/2026"}));
    // Block 0 belongs to invoice 900, the lowest number. The city has 58 characters, so four
    // blanks bring it to 62 before the gap of three and the state.
    EXPECT_EQ(l.at(17), M(39) + cidade.toLatin1().leftJustified(62, ' ') + M(3) + "MT" + M(8) + "78000-000");
    // The next line repeats the city without padding.
    EXPECT_EQ(l.at(18), M(39) + cidade.toLatin1() + " - MT");
    // Guards the check below: if the address were shortened to 66 characters or fewer, left(66)
    // would cut nothing and the test would pass without proving the limit.
    ASSERT_GT(rua.size(), 66);
    // Cut at 66, the address ends in "no fo", and ten blanks keep it apart from the district.
    EXPECT_EQ(l.at(16), M(39) + rua.left(66).toLatin1() + M(10) + "Centro")
        << l.at(16).toStdString();
    EXPECT_EQ(l.at(6), M(98) + "05/03/2026");
    // Not marked.
    EXPECT_EQ(Situacao(32001), QStringLiteral("G"));
}

TEST_F(Duplicatas, AnUnmappedPrinterStopsTheRunAfterTheTitlesWereMarked) {
    // Must follow SetUp, which wrote the PRN mapping to the settings file in use until now.
    SetSettingsFileName(dir.filePath(QStringLiteral("sem_prn.ini")));
    Prepara({kNotaGerada});
    // The marking comes before the printer is opened. When the opening fails no job is sent, yet
    // the title is already 'I', and the exception does not undo it.
    EXPECT_THROW(Impressao_Duplicata_Quenida(&F_Nota_Faturada), EInOutError);
    EXPECT_TRUE(enviados.empty());
    EXPECT_EQ(Situacao(32001), QStringLiteral("I"));
}

// Needs no form and no database. Punctuation is dropped and put back by kind, and missing digits
// are filled with zeros on the left: 1234567 becomes 00001234567 and then 000.012.345-67.
TEST(DocumentoCliente, DigitsAsCnpjOrCpfAndADocumentWithoutDigitsAsStored) {
    // The type picks the mask, 'J' for 14 digits and 'F' for 11. Text without a single digit comes
    // back unchanged, so it is not turned into a row of zeros.
    struct Caso {
        const char* cgc;
        const char* tipo;
        const char* esperado;
    } casos[] = {
        {"32.101.001/0001-11", "J", "32.101.001/0001-11"},
        {"2101001000111", "J", "02.101.001/0001-11"},
        {"123.456.789-01", "F", "123.456.789-01"},
        {"1234567", "F", "000.012.345-67"},
        {"ISENTO", "F", "ISENTO"},
        {"", "J", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(duplicata::DocumentoCliente(QString::fromLatin1(c.cgc), QString::fromLatin1(c.tipo)),
                  QString::fromLatin1(c.esperado))
            << c.cgc;
}

// ---------------------------------------------------------------- RDPrintDup
namespace {

// Adds what the layouts printed through the form's RDPrintDup component need. These are checked by
// line and column of the component's job rather than by bytes.
class DuplicatasRD : public Duplicatas {
protected:
    // Replaces the contents of key 2, from which Vordaline takes its titles. Without the clearing,
    // titles of an earlier run in the same test would be printed again.
    void Chave2(std::initializer_list<int> titulos) {
        LimpaClausulaIn(2);
        for (int t : titulos) InsereClausulaIn(2, static_cast<double>(t));
    }
    // The component holds one job at a time, so after a run over several titles this is the last
    // one's page. Tests that look at a given title print it last or alone.
    const TRDTrabalho& Job() { return F_Nota_Faturada->RDPrintDup->Trabalho(); }
};

} // namespace

TEST_F(DuplicatasRD, VordalineAsksOnceMarksAfterAConfirmedSetUpAndPrintsARefusedOneUnmarked) {
    // A due date equal to the issue date makes the layout print "C/Apresen." in place of a date.
    // The discount and its limit date fill two more cells checked below.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set data_vencimento = data_emissao, data_vencimento_original ="
                       " data_emissao, desconto = 12.5, data_desconto = timestamp '2026-03-20'"
                       " where sequencial_titulo_receber = 32001"));
    TF_Nota_Faturada* f = Prepara({kNotaGerada});
    Chave2({32001, 32002});
    // A single answer is queued for two titles, so a second question would find none waiting.
    ui.ExpectInput(QString(), QStringLiteral("3,00%")).WithCaption(QStringLiteral("Condições Especiais"));
    // One set-up is expected per title, in key order: the first is confirmed and the second
    // refused. Both are sent, but 32001 alone becomes 'I'.
    EsperaSetup(false, true);
    EsperaSetup(false, false);
    Impressao_Duplicata_Vordaline(&F_Nota_Faturada);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(enviados.size(), 2u);
    EXPECT_EQ(Situacao(32001), QStringLiteral("I"));
    EXPECT_EQ(Situacao(32002), QStringLiteral("G"));
    // The flag stays set on the form and is what keeps the next run from asking. The answer is
    // stored already placed inside its sentence.
    EXPECT_TRUE(f->VerificouCondEspeciais);
    EXPECT_EQ(f->CondEspeciais, QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3,00% AO MES"));

    // Again, without the box: one title, looked at on its page.
    Chave2({32001});
    EsperaSetup(false, true);
    Impressao_Duplicata_Vordaline(&F_Nota_Faturada);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Em(Job(), 7, 56), QStringLiteral("05 DE MARÇO DE 2026"));
    EXPECT_EQ(Em(Job(), 9, 7), QStringLiteral("MARÇO"));
    EXPECT_EQ(Em(Job(), 9, 22), QStringLiteral("2026"));
    // Amounts are right-aligned in ten characters, here four blanks and "500,25". The discount
    // below is printed as a plain number, 12,5, with no fixed decimals.
    EXPECT_EQ(Em(Job(), 11, 41), QStringLiteral("    500,25"));
    EXPECT_EQ(Em(Job(), 11, 62), QStringLiteral("C/Apresen."));
    EXPECT_EQ(Em(Job(), 13, 38), QStringLiteral("12,5"));
    EXPECT_EQ(Em(Job(), 13, 60), QStringLiteral("20/03/2026"));
    EXPECT_EQ(Em(Job(), 14, 38), f->CondEspeciais);
    // A lone blank is written at column 40 plus the length of the text. These 50 characters put it
    // at 90; an empty text would put it at 40.
    EXPECT_EQ(Em(Job(), 14, 40 + static_cast<int>(f->CondEspeciais.size())), QStringLiteral(" "));
    EXPECT_EQ(Em(Job(), 16, 39), QStringLiteral("Rua das Carnes, 32"));
    EXPECT_EQ(Em(Job(), 20, 39), QStringLiteral("32.101.001/0001-11"));
    // The words go in lines of 43: 41 characters, a blank and one asterisk. The lines left over
    // are filled with asterisks, so nothing can be added to the amount by hand.
    EXPECT_EQ(Em(Job(), 22, 38), QStringLiteral("QUINHENTOS REAIS E VINTE E CINCO CENTAVOS *"));
    EXPECT_EQ(Em(Job(), 23, 38), QString(43, u'*'));
    EXPECT_EQ(Em(Job(), 31, 29), QStringLiteral("05"));
    EXPECT_EQ(Em(Job(), 32, 29), QStringLiteral("Carteira"));
    Fotografa(*f->RDPrintDup, QStringLiteral("duplicata_vordaline"));
}

// A blank answer means no conditions at all, while cancelling the box brings the standard sentence
// with 5,00%. The two must not be treated alike.
TEST_F(DuplicatasRD, VordalineSpecialConditionsFromTheBox) {
    struct Caso {
        const char* resposta;   // nullptr: cancelled
        const char* cond;
    } casos[] = {
        {"   ", ""},
        {nullptr, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"},
    };
    TF_Nota_Faturada* f = Prepara({kNotaGerada});
    Chave2({32002});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cond);
        // Without this reset the second pass would skip the box and keep the text of the first.
        f->VerificouCondEspeciais = false;
        if (c.resposta)
            ui.ExpectInput(QString(), QString::fromLatin1(c.resposta));
        else
            ui.ExpectInput(QString(), QString()).Cancel();
        // The first pass confirms and so marks title 32002. The second still expects a set-up for
        // it, since a marked title is printed again.
        EsperaSetup(false, true);
        Impressao_Duplicata_Vordaline(&F_Nota_Faturada);
        EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
        EXPECT_EQ(f->CondEspeciais, QString::fromLatin1(c.cond));
        EXPECT_EQ(Em(Job(), 14, 40 + static_cast<int>(f->CondEspeciais.size())), QStringLiteral(" "));
    }
}

// Gives title 32001 an abatement with its agreement, a sale tied to a rural property and three
// remarks, then prints again with the agreement's discount at zero.
TEST_F(DuplicatasRD, VordalineAbatementWithTheAgreementMarkThePropertyAndThreeRemarks) {
    // The mark needs two things at once: a collection instruction whose campo_modificacao is 'A'
    // linked to the title, and an item of its order with a contractual discount above zero. The
    // property is reached through the sale on the title's link row.
    for (const char* l : {
             "update kaldo_fin.titulo_receber set abatimento = 150, desconto = 10 where sequencial_titulo_receber = 32001",
             "delete from kaldo_fin.instrucao_cobranca where codigo_instrucao_cobranca = 32001",
             "insert into kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, campo_modificacao) values (32001, 'A')",
             "insert into kaldo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca)"
             " values (32001, 32001)",
             "delete from kaldo_ven.item_pedido where sequencial_item_pedido = 32001",
             "insert into kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, desconto_contratual)"
             " values (32001, 32011, 2)",
             "delete from kaldo_coop.propriedade_rural where id_propriedade_rural = 32001",
             "insert into kaldo_coop.propriedade_rural (id_propriedade_rural, endereco, cidade, cep, uf,"
             " inscricao_produtor) values (32001, 'Estrada do Sitio, km 3', 'Chapada', '78195-000', 'MT', 'PR-3201')",
             "insert into kaldo_fin.venda_pdv (id_venda_pdv, id_propriedade_rural) values (32001, 32001)",
             "update kaldo_fin.relacionamento_titulo_receber set id_venda_pdv = 32001 where sequencial_titulo_receber = 32001",
             "insert into kaldo_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber,"
             " observacao1, observacao2, observacao3, observacao4) values (32001, 32001, '05', '12345', '1', '100,5'),"
             " (32002, 32001, '06', '12346', '1', '20'), (32003, 32001, '07', '12347', '2', '3,25')",
         })
        Run(QString::fromUtf8(l));
    TF_Nota_Faturada* f = Prepara({kNotaGerada});
    f->VerificouCondEspeciais = true;
    f->CondEspeciais.clear();
    Chave2({32001});
    EsperaSetup(false, true);
    Impressao_Duplicata_Vordaline(&F_Nota_Faturada);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Em(Job(), 13, 36), QStringLiteral("R$ 150 REF. ACORDO COMERCIAL"));
    // The discount of 10 would start at column 38, as 12,5 does in the earlier test. The abatement
    // takes its place on the line, so no text begins there.
    EXPECT_EQ(Em(Job(), 13, 38), QStringLiteral("<nada>"));
    // The address, city, postal code, state and registration come from the property, not from the
    // customer.
    EXPECT_EQ(Em(Job(), 16, 39), QStringLiteral("Estrada do Sitio, km 3"));
    EXPECT_EQ(Em(Job(), 17, 39), QStringLiteral("Chapada"));
    EXPECT_EQ(Em(Job(), 17, 66), QStringLiteral("78195-000"));
    EXPECT_EQ(Em(Job(), 17, 77), QStringLiteral("MT "));
    EXPECT_EQ(Em(Job(), 20, 66), QStringLiteral("PR-3201"));
    // Each remark has its own line, 13 to 15, and its cells are joined with bars for one
    // comparison. The amount is stored as text and printed with two decimals in ten characters:
    // "100,5" becomes "    100,50".
    const QStringList obs{Em(Job(), 13, 2) + u'|' + Em(Job(), 13, 5) + u'|' + Em(Job(), 13, 13) + u'|' + Em(Job(), 13, 17),
                          Em(Job(), 14, 2) + u'|' + Em(Job(), 14, 5) + u'|' + Em(Job(), 14, 17),
                          Em(Job(), 15, 2) + u'|' + Em(Job(), 15, 17)};
    EXPECT_EQ(obs, (QStringList{"05|12345|1|    100,50", "06|12346|     20,00", "07|      3,25"}));

    // Without the agreement's item: the abatement alone; the other title has no property.
    Run(QStringLiteral("update kaldo_ven.item_pedido set desconto_contratual = 0 where sequencial_item_pedido = 32001"));
    // Title 32002 goes last so that the job left to inspect is its own. It has no sale, and the
    // customer's address and registration must return instead of the property's from the page
    // before.
    Chave2({32001, 32002});
    EsperaSetup(false, true);
    EsperaSetup(false, true);
    Impressao_Duplicata_Vordaline(&F_Nota_Faturada);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(Em(Job(), 16, 39), QStringLiteral("Rua das Carnes, 32"));
    EXPECT_EQ(Em(Job(), 17, 39), QStringLiteral("Cuiabá"));
    EXPECT_EQ(Em(Job(), 20, 66), QStringLiteral("13.000.320-1"));
}

// Prints a title with an index and one without, refusing the first set-up, and compares the
// titles' marking and bank number before and after.
TEST_F(DuplicatasRD, VaskomerlinConvertsByTheIndexWritesNothingAndFillsTheWordsWithAsterisks) {
    // The index is worth 1.5 on 1 March, before the issue date of 5 March. Title 32002 has no
    // index, so its 322 must come out unchanged even though it follows a converted title.
    for (const char* l : {
             "delete from kaldo_fin.indice where codigo_indice = 32001",
             "insert into kaldo_fin.indice (codigo_indice, descricao, mascara) values (32001, 'Arroba', '#,##0.00')",
             "delete from kaldo_fin.indice_valor where codigo_indice = 32001",
             "insert into kaldo_fin.indice_valor (codigo_indice, data, valor) values (32001, timestamp '2026-03-01', 1.5)",
             "update kaldo_fin.titulo_receber set valor = 1000, codigo_indice = 32001, mora_diaria = 1.25"
             " where sequencial_titulo_receber = 32001",
             "update kaldo_fin.titulo_receber set valor = 322 where sequencial_titulo_receber = 32002",
         })
        Run(QString::fromUtf8(l));
    TF_Nota_Faturada* f = Prepara({kNotaGerada});
    // This layout starts from the notes under key 1, not from the titles under key 2 that
    // Vordaline uses.
    LimpaClausulaIn(1);
    InsereClausulaIn(1, static_cast<double>(kNotaGerada));
    // 900-1 (factor 1,5), then 900-2 (no index: factor 1).
    EsperaSetup(false, false);
    EsperaSetup(false, true);
    // concat treats null as empty, so a title without a bank number still counts in this snapshot.
    // Any write to either column changes the string.
    const QString antes = Um(QStringLiteral("select string_agg(concat(situacao_duplicata, numero_titulo_banco), ',')"
                                            " from kaldo_fin.titulo_receber where sequencial_titulo_receber in (32001, 32002)"));
    Impressao_Duplicata_Vaskomerlin(&F_Nota_Faturada);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(enviados.size(), 2u);   // a refused set-up still prints
    EXPECT_EQ(Um(QStringLiteral("select string_agg(concat(situacao_duplicata, numero_titulo_banco), ',')"
                                " from kaldo_fin.titulo_receber where sequencial_titulo_receber in (32001, 32002)")),
              antes);
    // The last job: 900-2 of 322,00, its words of 30 characters.
    EXPECT_EQ(Em(Job(), 12, 30), QStringLiteral("    322,00"));
    // The note's total is printed beside the title's amount and is not converted: it stays
    // 1.000,50 for both titles, with or without an index.
    EXPECT_EQ(Em(Job(), 12, 5), QStringLiteral("  1.000,50"));
    // Thirty characters of words, a blank and twelve asterisks fill the line of 43. The two lines
    // after it hold asterisks alone.
    EXPECT_EQ(Em(Job(), 24, 28), QStringLiteral("TREZENTOS E VINTE E DOIS REAIS ") + QString(12, u'*'));
    EXPECT_EQ(Em(Job(), 25, 28), QString(43, u'*'));
    EXPECT_EQ(Em(Job(), 26, 28), QString(43, u'*'));
    EXPECT_EQ(Em(Job(), 7, 39), QStringLiteral("05 DE MARÇO DE 2026"));
    // The issue date is printed in three separate cells: 05, 03 and 2026.
    EXPECT_EQ(Em(Job(), 32, 23) + Em(Job(), 32, 29) + Em(Job(), 32, 35), QStringLiteral("05032026"));
    EXPECT_EQ(Em(Job(), 22, 27), QStringLiteral("32.101.001/0001-11"));
    // Without a collection address, the customer's own.
    EXPECT_EQ(Em(Job(), 19, 27), QStringLiteral("Rua das Carnes, 32"));

    // 900-1 alone: 1.000,00 times 1,5.
    LimpaClausulaIn(1);
    InsereClausulaIn(1, static_cast<double>(kNotaGerada));
    // With neither note nor order on its link, title 32002 no longer matches a note that has an
    // order. One title is left, and so one set-up.
    Run(QStringLiteral("update kaldo_fin.relacionamento_titulo_receber set sequencial_nota_saida = null,"
                       " sequencial_pedido = null where sequencial_titulo_receber = 32002"));
    EsperaSetup(false, true);
    Impressao_Duplicata_Vaskomerlin(&F_Nota_Faturada);
    EXPECT_EQ(Em(Job(), 12, 30), QStringLiteral("  1.500,00"));
    EXPECT_EQ(Em(Job(), 12, 5), QStringLiteral("  1.000,50"));
    // The words follow the converted amount, not the stored 1.000,00. Both ways of spelling a
    // thousand are accepted.
    EXPECT_TRUE(f->extenso.startsWith(QStringLiteral("mil e quinhentos reais")) ||
                f->extenso.startsWith(QStringLiteral("um mil e quinhentos reais")))
        << f->extenso.toStdString();
    // The daily interest is printed as stored, 1,25 in five characters. Times the factor of 1,5 it
    // would be 1,875.
    EXPECT_EQ(Em(Job(), 30, 27), QStringLiteral(" 1,25"));
    Fotografa(*f->RDPrintDup, QStringLiteral("duplicata_vaskomerlin"));
}

// ------------------------------------------- the invoicing screen's range print
namespace {

// Prints from the invoicing screen, where a range of load lists rather than a selected note
// decides what goes to the layout.
class FaixaFaturamento : public Duplicatas {
protected:
    // Fills in the values the screen's print actions read. Boletos are numbered from 500; bank 0,
    // the default, applies no bank filter, as the boleto test shows by printing titles of bank 1
    // with it.
    void Faixa(double inicial, double final, double banco = 0) {
        form->FaixaImpressao.romaneioInicial = inicial;
        form->FaixaImpressao.romaneioFinal = final;
        form->FaixaImpressao.primeiroBoleto = 500;
        form->FaixaImpressao.banco = banco;
    }
    // Reads one key's rows in a fixed order so that they can be compared as a list.
    QStringList Chave(int k) {
        return Coluna(QStringLiteral("select numero from kaldo.clausula_in where chave = %1 order by numero").arg(k));
    }
};

} // namespace

TEST_F(FaixaFaturamento, DuplicatasOfTheRangeFillKeysZeroOneAndTwoAndReachTheConfiguredLayout) {
    TF_Nota_Faturada* n = Abre(kRomaneioFrig, kFrig);
    // Routine names from the configuration are looked up in this table. The test routine records
    // the keys and flags it finds when called, which is how chamadasLayout shows the state the
    // layout would see.
    n->Exportacoes = &TabelaDeTeste();
    Config(QStringLiteral("imprime_duplicata"), QStringLiteral("'ex_teste_dup'"));
    // Set on purpose: the action must clear it, so that a new print run asks for the special
    // conditions again. The recorded call is expected to hold false.
    n->VerificouCondEspeciais = true;
    Faixa(kRomaneioFrig, kRomaneioOutr);
    chamadasLayout.clear();
    form->b_imprime_duplicataClick(nullptr);
    ASSERT_EQ(chamadasLayout.size(), 1u);
    // G and I notes of both load lists; key 0 only for the FRIG company's.
    EXPECT_EQ(chamadasLayout[0].chave1, (QStringList{"32011", "32012", "32015", "32016", "32021", "32022"}));
    // Notes 32021 and 32022 are in key 1 but not in key 0, which sets the other company's notes
    // apart.
    EXPECT_EQ(chamadasLayout[0].chave0, (QStringList{"32011", "32012", "32015", "32016"}));
    EXPECT_EQ(chamadasLayout[0].clausula_in, QStringLiteral("32011,32012,32015,32016,32021,32022"));
    EXPECT_FALSE(chamadasLayout[0].verificou);
    EXPECT_EQ(Chave(2), (QStringList{"32001", "32002"}));

    // An empty range stops; an unknown routine says so.
    Faixa(32900, 32901);
    ui.ExpectMessage(mtInformation, QStringLiteral("Não há duplicatas a serem impressas !"));
    EXPECT_THROW(form->b_imprime_duplicataClick(nullptr), EAbort);
    Faixa(kRomaneioFrig, kRomaneioFrig);
    Config(QStringLiteral("imprime_duplicata"), QStringLiteral("'ex_nao_existe'"));
    ui.ExpectMessage(mtError, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
    form->b_imprime_duplicataClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(chamadasLayout.size(), 1u);
}

// The same configured routine is reached from the notes form for the current note. Key 2 must be
// filled here as well, because a layout may take its titles from it.
TEST_F(FaixaFaturamento, TheInvoiceNotesDuplicataActionAlsoListsTheTitlesUnderKeyTwo) {
    TF_Nota_Faturada* f = Prepara({});
    f->Exportacoes = &TabelaDeTeste();
    Config(QStringLiteral("imprime_duplicata"), QStringLiteral("'ex_teste_dup'"));
    VaiPara(kNotaGerada, true);
    chamadasLayout.clear();
    f->b_imprime_duplicataClick(nullptr);
    ASSERT_EQ(chamadasLayout.size(), 1u);
    EXPECT_EQ(Chave(2), (QStringList{"32001", "32002"}));
}

TEST_F(FaixaFaturamento, BoletosOfTheRangeGoToTheTitlesBanksRoutineThroughTheScreensDatasetAndComponent) {
    // Bank 1 names a routine that exists and bank 2 one that does not. The updates follow the
    // inserts so that a bank already in the table gets the routine name too. Both titles start at
    // bank 1 with situacao 'G'.
    for (const char* l : {
             "insert into kaldo_fin.banco (codigo_banco, nome) values (1, 'Banco do Brasil') on conflict do nothing",
             "update kaldo_fin.banco set procedure_imprime_boleto = 'ex_imprime_boletos_nota_saida_banco_do_brasil'"
             " where codigo_banco = 1",
             "insert into kaldo_fin.banco (codigo_banco, nome) values (2, 'Sem rotina') on conflict do nothing",
             "update kaldo_fin.banco set procedure_imprime_boleto = 'ex_nao_existe' where codigo_banco = 2",
             "update kaldo_fin.titulo_receber set id_especie_cobranca = 32002, codigo_banco = 1, codigo_empresa = 32001,"
             " situacao = 'G' where sequencial_titulo_receber in (32001, 32002)",
         })
        Run(QString::fromUtf8(l));
    // With no test table the action has to find the bank's routine among the program's own
    // exports.
    Abre(kRomaneioFrig, kFrig)->Exportacoes = nullptr;
    Faixa(kRomaneioFrig, kRomaneioFrig);
    // One set-up serves the whole run: the two boletos are two pages of a single job, unlike the
    // duplicatas, which ask once per title.
    EsperaSetup(false, true);
    form->b_imprime_boletoClick(nullptr);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    ASSERT_NE(form->RDprint, nullptr);
    EXPECT_EQ(form->RDprint->Trabalho().Paginas.size(), 2u);
    EXPECT_FALSE(form->RDprint->UsaGerenciadorImpr());
    // Numbering starts at primeiroBoleto and follows the title number: 900-1 gets 500 and 900-2
    // gets 501. Both titles also move from 'G' to 'I'.
    EXPECT_EQ(Coluna(QStringLiteral("select concat(numero_titulo_banco, situacao) from kaldo_fin.titulo_receber"
                                    " where sequencial_titulo_receber in (32001, 32002) order by numero_titulo")),
              (QStringList{"500I", "501I"}));
    // The notes of the range are written into the text of the screen's own dataset, which is
    // therefore the one the bank's routine reads.
    EXPECT_TRUE(form->Q_Impressao_Boleto->SQL().Text().contains(
        QStringLiteral("and nota_saida.sequencial_nota_saida in (32011,32012,32015,32016)")));
    EXPECT_EQ(Ultimo(form->RDprint->Trabalho(), 1, 6, 75), QStringLiteral("500,25"));

    // A bank without titles; a bank whose routine is not exported; an empty range.
    Faixa(kRomaneioFrig, kRomaneioFrig, 3);
    ui.ExpectMessage(mtInformation, QStringLiteral("Não há boletos a serem impressos para este banco!"));
    EXPECT_THROW(form->b_imprime_boletoClick(nullptr), EAbort);
    // Moving a single title to bank 2 gives that bank something to print, so the run gets past the
    // check for missing titles and fails at the routine's name.
    Run(QStringLiteral("update kaldo_fin.titulo_receber set codigo_banco = 2 where sequencial_titulo_receber = 32001"));
    Faixa(kRomaneioFrig, kRomaneioFrig, 2);
    // A missing routine is reported in a message box and the action returns, while the empty cases
    // before and after it raise EAbort.
    ui.ExpectMessageBox(QStringLiteral("Não foi possível executar a impressão de boletos do banco"),
                        QStringLiteral("Erro na impressão"));
    form->b_imprime_boletoClick(nullptr);
    Faixa(32900, 32901);
    ui.ExpectMessage(mtInformation, QStringLiteral("Não há boletos a serem impressos !"));
    EXPECT_THROW(form->b_imprime_boletoClick(nullptr), EAbort);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
}

// The fallback to instalments as seen through this layout: the page is still printed, and the
// cells that have no source in the instalment query stay unwritten.
TEST_F(DuplicatasRD, VaskomerlinOnAMarchantLoadListWithoutTitlesPrintsTheInstalmentsValueAndLeavesTheRestEmpty) {
    Run(QStringLiteral("delete from kaldo_fin.relacionamento_titulo_receber where sequencial_nota_saida = 32011"));
    Run(QStringLiteral("update kaldo_ven.pedido set codigo_representante = 32002 where sequencial_pedido = 32011"));
    CondicaoDaNotaDiferente(kNotaGerada);
    Prepara({kNotaGerada});
    LimpaClausulaIn(1);
    InsereClausulaIn(1, static_cast<double>(kNotaGerada));
    // Two set-ups match the order's two instalments; the note's own condition would ask for three.
    EsperaSetup(false, true);
    EsperaSetup(false, true);
    Impressao_Duplicata_Vaskomerlin(&F_Nota_Faturada);
    EXPECT_TRUE(ui.Done()) << ui.TranscriptLines().join(u'\n').toStdString();
    EXPECT_EQ(enviados.size(), 2u);
    // Each instalment carries the note's whole total, and the plain invoice number stands for the
    // title.
    EXPECT_EQ(Em(Job(), 12, 30), QStringLiteral("  1.000,50"));
    EXPECT_EQ(Em(Job(), 12, 41), QStringLiteral("900"));
    // "<nada>" means that nothing was written at that position, which differs from printed blanks
    // or a zero amount. The note's total and the daily interest are both absent here.
    EXPECT_EQ(Em(Job(), 12, 5), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 30, 27), QStringLiteral("<nada>"));
    EXPECT_EQ(Em(Job(), 18, 27), QStringLiteral("Açougue Trinta e Dois Ltda"));
}
