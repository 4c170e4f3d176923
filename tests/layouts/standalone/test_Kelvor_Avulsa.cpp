// The Kelvor firm's stand-alone forms behind the print gate (Kelvor, its
// company 6's form and Ombrelix) with their carry lines over forms, and the
// Pelgravon form with its items and ICMS remarks in one list; golden page
// models and runs of 200 notes.
#include "core/Rotinas.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Kelvor.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Kelvor_Quimica.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ombrelix.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Pelgravon.h"
#include "layouts/standalone/U_Leiaute_Avulsa_Kelvor.h"
#include "platform/db/DBTables.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "tests/layouts/standalone/AvulsaFixture.h"

#include <cstdio>

using namespace vcl;
using namespace kaldo;

namespace {

// Prints small notes through four stand-alone form procedures against a test database, then reads
// the recorded job by line, column and page. A test stores notes with their items, remarks and tax
// rows, puts the notes in the selection table, announces the dialogs the procedure will open and
// calls Imprime. The checks then look at the texts in the job and at what the run wrote back to
// the notes. Kelvor runs that print on their own form announce the gate and the setup, Quimica and
// Ombrelix runs the gate alone, and Pelgravon runs neither. Tests that loop over cases call
// InsertRows again and clear the list of sent jobs, so that one case does not see the rows or jobs
// of the last.
const QString kTransportar = QStringLiteral("A TRANSPORTAR....    ");
// The trailing blanks belong to the expected text, because the carried amount is appended directly
// after them. Both labels are 21 characters long and share the part TRANSPORT, which one search
// can use to find either of them.
const QString kTransporte = QStringLiteral("DE TRANSPORTE .....  ");

// Adds to the shared stand-alone fixture the rows these four forms read, helpers that build notes
// from SQL expressions, and lookups into the recorded job. Imprime returns true here for the
// hand-over to the sister form and false for the other runs that return, printed or refused, so
// false does not mean that nothing was printed.
class KelvorAvulsa : public kaldo::test::AvulsaTest {
protected:
    // Runs again inside tests that loop over cases, so each statement must bear repeating: rows
    // are deleted before they are inserted, and the products lose their ICMS group. The base rows
    // come first because the update of customer 1041 changes nothing if that customer is not there
    // yet.
    void InsertRows() override {
        AvulsaTest::InsertRows();
        // The ranges match what the helpers and tests below write: remark rules 10451 to 10459,
        // group 10451, products 1041 to 1049, natures 5941 to 5943 and the 200 notes from 1090000.
        // A test that uses a key outside them must clean up after itself. The texts go through
        // fromUtf8 for their accented letters.
        for (const char* l : {
                 "update kaldo_fin.cliente set razao_social = 'Açougue Boi Bravo Ltda', endereco = 'Rua das Flores',"
                 " numero = '10', bairro = 'Centro', cidade = 'Cuiabá', cep = '78000-000',"
                 " inscricao_estadual = '13.104.104-1' where codigo_cliente = 1041",
                 "delete from kaldo_ven.item_grupo_icms where sequencial_item_grupo_icms between 10451 and 10459",
                 "delete from kaldo_ven.grupo_icms where sequencial_grupo_icms = 10451",
                 "update kaldo_ven.produto set sequencial_grupo_icms = null where sequencial_produto between 1041 and 1049",
                 "delete from kaldo_mat.natureza_operacao where codigo_natureza_operacao between 5941 and 5943",
                 "insert into kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao) values"
                 " (5941, 'VENDA DE PRODUCAO DO ESTABELECIMENTO EM GERAL'), (5942, 'REMESSA PARA DEPOSITO'),"
                 " (5943, 'OUTRAS SAIDAS')",
                 "delete from kaldo_mat.nota_saida where sequencial_nota_saida between 1090000 and 1090199",
                 "delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 1090000 and 1090199",
             })
            Run(QString::fromUtf8(l));
    }
    // Clears the clock source even when a test has failed. A source may hold a reference to a
    // local variable of the test, as the ticking clock below does, and calling it after the test
    // body has ended would read a dead variable.
    void TearDown() override {
        SetClockSource({});
        AvulsaTest::TearDown();
    }
    // `quantos` items of a kind from item `primeiro`, described by `descricao` (g the item's number),
    // worth 100 × g each.
    void Itens(int seq, const char* tipo, int quantos, const QString& descricao = QStringLiteral("'Item ' || g"),
               int primeiro = 1, const QString& quantidade = QStringLiteral("g"),
               const QString& produto = QStringLiteral("(1040 + (g - 1) % 9 + 1)::text")) {
        // The description, quantity and product go in as SQL expressions over g, so a fixed text
        // needs its own quotes, as in "'Depois'". Item g gets the key seq * 100 + g, so item 2 of
        // note 10401 is 1040102 and a note can hold 99 items before keys run into the next note.
        // The default product cycles through nine: g = 1 gives 1041, g = 9 gives 1049 and g = 10
        // gives 1041 again. The total is 100 * g whatever the quantity and unit price say.
        Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                           " tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,"
                           " valor_total, icms, ipi, ipi_valor, codigo_situacao_tributaria)"
                           " select %1 * 100 + g, %1, '%2', %3, %4, 'KG', %5, 10 * g, 25.5, 100 * g, 12, 5, 1.25 * g, '000'"
                           " from generate_series(%6, %7) g")
                .arg(seq).arg(QString::fromLatin1(tipo), produto, descricao, quantidade)
                .arg(primeiro).arg(primeiro + quantos - 1));
    }
    // Takes the whole set clause as SQL, so one call can assign several columns. The number is
    // filled in after the clause, so a percent sign followed by a digit inside the clause would be
    // taken for a placeholder.
    void Campo(int seq, const QString& atribuicao) {
        Run(QStringLiteral("update kaldo_mat.nota_saida set %1 where sequencial_nota_saida = %2").arg(atribuicao).arg(seq));
    }
    // An ICMS remark rule of the products' group, for the decree's regime or not.
    void ObservacaoIcms(int chave, const QString& texto, int regime = 0) {
        // The state must have a region, because the rule's destination is read from it below. A
        // region already stored is kept, and 3 is filled in only where there is none.
        Run(QStringLiteral("insert into kaldo_mat.estado (uf, codigo_regiao_uf) values ('MT', 3)"
                           " on conflict (uf) do update set codigo_regiao_uf = coalesce(kaldo_mat.estado.codigo_regiao_uf, 3)"));
        // Several rules of one test share group 10451, so the second call finds the group already
        // there.
        Run(QStringLiteral("insert into kaldo_ven.grupo_icms (sequencial_grupo_icms) values (10451)"
                           " on conflict do nothing"));
        // The rule is selected from the state's row, so it targets whatever region that state has.
        // The text is an SQL expression, and the key must lie between 10451 and 10459 for
        // InsertRows to remove it.
        Run(QStringLiteral("insert into kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms,"
                           " sequencial_categoria_pedido, destino, codigo_situacao_tributaria, observacao,"
                           " regime_ricms_decreto_49113)"
                           " select %1, 10451, 1041, codigo_regiao_uf, '000', %2, %3 from kaldo_mat.estado where uf = 'MT'")
                .arg(chave).arg(texto).arg(regime));
        // Without this link the items' products belong to no group and the rule would not reach
        // the note.
        Run(QStringLiteral("update kaldo_ven.produto set sequencial_grupo_icms = 10451 where sequencial_produto between 1041 and 1049"));
    }
    // Row i gets nature 5940 + i, so up to three rows find a nature that InsertRows has stored.
    // The keys are seq * 10 + i, for example 104011 for the first row of note 10401. With linhas =
    // 0 nothing is inserted, which the cases without tax rows rely on.
    void Tributacao(int seq, int linhas = 1) {
        for (int i = 1; i <= linhas; ++i)
            Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                               " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo,"
                               " aliquota, imposto_debitado, observacoes) values (%1, %2, 1, 1, %3, 1000, 12, 120, 'Venda')")
                    .arg(seq * 10 + i).arg(seq).arg(5940 + i));
    }
    // Must be called before Imprime, since it prepares the answer to the printer dialog. Passing
    // false refuses the dialog.
    void EsperaGate(bool aceita = true) { ui.ExpectPrinterSetup(aceita); }
    // The texts of the job containing `parte`, as "page,line,column".
    QStringList Com(const QString& parte) const {
        // Pages count from 1 in the result, while the job's vector counts from 0. An empty parte
        // is contained in any text, so an empty list for it proves that the job holds no text at
        // all.
        QStringList l;
        const auto& paginas = rd.Trabalho().Paginas;
        for (std::size_t p = 0; p < paginas.size(); ++p)
            for (const TRDItem& i : paginas[p].Itens)
                if (i.Texto.contains(parte)) l << QStringLiteral("%1,%2,%3").arg(p + 1).arg(i.Linha).arg(i.Coluna);
        return l;
    }
    // Gives the item itself where a test needs more than its text, such as its Cpp. If two items
    // share a position the later one wins, and null means that there is none. The page must exist,
    // and the pointer leads into the recorded job, so use it before the next print.
    const TRDItem* Item(int linha, int coluna, int pagina = 1) const {
        const TRDItem* r = nullptr;
        for (const TRDItem& i : rd.Trabalho().Paginas.at(pagina - 1).Itens)
            if (i.Linha == linha && i.Coluna == coluna) r = &i;
        return r;
    }
    // The golden page model, with nothing of the form covering another of its texts.
    void Golden(const QString& nome) {
        // Anomalies are added as failures without ending the test, so a single run lists all of
        // them and still compares the model.
        for (const TRDAnomalia& a : rd.Trabalho().Anomalias)
            ADD_FAILURE() << nome.toStdString() << ": p" << a.Pagina << " L" << a.Linha << " C" << a.Coluna << " "
                          << a.Texto.toStdString() << " " << a.Detalhe.toStdString();
        ComparaGolden(nome);
    }
    // Items 1..n at 100 × g.
    static QString Soma(int n, const char* mascara = "##,###,##0.00") {
        // The sum of 100 × g for g from 1 to n: 12 rows carry 100 × 12 × 13 / 2 = 7800 and 14 rows
        // carry 10500. It fits only items numbered from 1 whose totals are all carried. The mask
        // is a parameter because the carry-in line is checked with a wider one than the carry-out
        // line.
        return FormatFloat(QString::fromLatin1(mascara), 100.0 * n * (n + 1) / 2);
    }
};

// ------------------------------------------------------------- Kelvor

TEST_F(KelvorAvulsa, KelvorHandsACompany6SelectionToItsSisterAndEndsSilently) {
    // The selection is mixed, with the first note of company 1 and the second of company 6. One
    // note of company 6 is enough to send the whole selection to the sister form, the note of
    // company 1 included.
    Nota(10401, 401, 1, "M", "G", 0, 0);
    Itens(10401, "P", 2);
    Nota(10402, 402, 6, "M", "G", 0, 0);
    Itens(10402, "P", 2);
    Seleciona({10401, 10402});
    EsperaGate();   // the sister's only: a second dialog fails the test
    EXPECT_TRUE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
    // This is an ASSERT because the checks below read page 2, which has to exist.
    ASSERT_EQ(Paginas(), 2);
    for (int p : {1, 2}) {
        EXPECT_EQ(Em(4, 108, p), QStringLiteral("XX"));
        EXPECT_EQ(Em(4, 106, p), QString());
        EXPECT_EQ(Em(20, 6, p), QStringLiteral("   1041"));
    }
    EXPECT_EQ(Em(4, 144, 2), QStringLiteral("000402"));
    // The hand-over does the full work of a print: both notes are marked as printed, and a single
    // job is sent.
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
    EXPECT_EQ(Situacao(10402), QStringLiteral("I"));
    ASSERT_EQ(enviados.size(), 1u);
}

TEST_F(KelvorAvulsa, KelvorTwelveRowsFillAFormAndFurtherRowsContinueWithTheCarryLines) {
    struct Caso {
        int itens, paginas;
    };
    // The first form holds 12 rows and a continuation form 11, so 13 items take 12 + 1 and 24
    // items take 12 + 11 + 1, which makes three forms.
    for (const Caso c : {Caso{12, 1}, Caso{13, 2}, Caso{24, 3}}) {
        InsertRows();
        Nota(10401, 401, 1, "M", "G", 0, 0);
        Itens(10401, "P", c.itens);
        Seleciona({10401});
        EsperaGate();
        EsperaSetup();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
        ASSERT_EQ(Paginas(), c.paginas) << c.itens;
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(Em(19 + i, 12), QStringLiteral("Item %1").arg(i));
        // The amounts are padded on the left to a fixed width, here 10 characters, and the blanks
        // are part of the comparison.
        EXPECT_EQ(Em(20, 120), QStringLiteral("    100,00"));
        EXPECT_EQ(Em(20, 150), QStringLiteral("    1,25"));
        if (c.paginas == 1) {
            EXPECT_EQ(Com(QStringLiteral("TRANSPORT")), QStringList());
            EXPECT_EQ(Em(39, 12), QStringLiteral("0,00"));
            EXPECT_EQ(Em(62, 142), QStringLiteral("000401"));
        } else {
            // On a form that continues, the carried sum stands right under the last row and
            // asterisks take the place of the totals. The note's number is still printed at the
            // foot.
            EXPECT_EQ(Em(32, 28), kTransportar + Soma(12));
            EXPECT_EQ(Em(39, 12), QStringLiteral("******"));
            EXPECT_EQ(Em(48, 142), QStringLiteral("*******"));
            EXPECT_EQ(Em(62, 142), QStringLiteral("000401"));
            EXPECT_EQ(Em(61, 95), QString());   // the footer on the last form only
            EXPECT_EQ(Em(12, 2, 2), QStringLiteral("1041 - Açougue Boi Bravo"));
            EXPECT_EQ(Em(21, 10, 2), kTransporte + Soma(12, "###,###,##0.00"));
            EXPECT_EQ(Em(22, 12, 2), QStringLiteral("Item 13"));
        }
        if (c.itens == 24) {
            // A continuation form holds 11: the carry-in line takes a row.
            EXPECT_EQ(Em(32, 12, 2), QStringLiteral("Item 23"));
            EXPECT_EQ(Em(33, 28, 2), kTransportar + Soma(23));
            EXPECT_EQ(Em(21, 10, 3), kTransporte + Soma(23, "###,###,##0.00"));
            EXPECT_EQ(Em(22, 12, 3), QStringLiteral("Item 24"));
        }
        // The totals must be on the last form, whichever page that is in this case.
        EXPECT_EQ(Em(61, 95, c.paginas), QStringLiteral("Valor Total: 1.234,56"));
        EXPECT_EQ(Em(41, 138, c.paginas), QStringLiteral("1.234,56"));
        EXPECT_NE(Em(41, 12, c.paginas), QStringLiteral("******"));
        // The next case counts and reads its own job, so the one sent here is dropped.
        enviados.clear();
    }
}

// Twelve rows of three lines each: the budget the rows counted (one page
// change) is spent early; every full form still changes, so no form holds two
// carry-out lines or rows below its item area. A form changed before a
// description's next line does not count that line: it holds one more.
TEST_F(KelvorAvulsa, KelvorContinuationLinesBeyondTheCountedBudgetStillChangeTheForm) {
    Nota(10401, 401, 1, "M", "G", 0, 0);
    // Each description is 40 a's, 40 b's and a short tail such as c4. That makes three lines an
    // item and 36 lines in all, and the letter shows which line of an item stands at a position.
    Itens(10401, "P", 12, QStringLiteral("repeat('a', 40) || repeat('b', 40) || 'c' || g"));
    Seleciona({10401});
    EsperaGate();
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
    ASSERT_EQ(Paginas(), 4);
    EXPECT_EQ(Com(kTransportar), (QStringList{QStringLiteral("1,31,28"), QStringLiteral("2,33,28"), QStringLiteral("3,34,28")}));
    EXPECT_EQ(Com(kTransporte), (QStringList{QStringLiteral("2,21,10"), QStringLiteral("3,21,10"), QStringLiteral("4,21,10")}));
    for (int p = 1; p <= 4; ++p)
        for (const TRDItem& i : rd.Trabalho().Paginas[p - 1].Itens)
            if (i.Coluna == 12 && i.Linha > 33 && i.Linha < 39) ADD_FAILURE() << "p" << p << " L" << i.Linha;
    EXPECT_EQ(Em(30, 12), QString(40, u'b'));   // item 4's second line; its third opens form 2
    EXPECT_EQ(Em(22, 12, 2), QStringLiteral("c4"));
    EXPECT_EQ(Em(33, 12, 3), QString(40, u'a'));
    EXPECT_EQ(Em(23, 12, 4), QStringLiteral("c12"));
}

TEST_F(KelvorAvulsa, KelvorProductRowsAndOtherRowsByKindQuantityAndDescriptionLength) {
    struct Caso {
        const char* tipo;
        const char* quantidade;
        int tamanho;             // of the description
        bool produto;
        QStringList linhas;      // the description's lines from line 20
    };
    const QString a200 = QString(200, u'a'), a201 = QString(201, u'a');
    // A row counts as goods when its kind is P, its quantity is not zero and its description has
    // at most 200 characters. Such a row is cut into lines of 40 and has its amounts. Any other
    // row is cut into lines of 140 without them, so 201 characters give 140 + 61, while 200 give
    // five lines of 40.
    const Caso casos[] = {
        {"P", "g", 45, true, {QString(40, u'a'), QString(5, u'a')}},
        {"P", "g", 200, true, {a200.mid(0, 40), a200.mid(40, 40), a200.mid(80, 40), a200.mid(120, 40), a200.mid(160, 40)}},
        {"P", "g", 201, false, {a201.left(140), a201.mid(140)}},
        {"S", "g", 10, false, {QString(10, u'a')}},
        {"P", "0", 10, false, {QString(10, u'a')}},
    };
    for (const Caso& c : casos) {
        InsertRows();
        Nota(10401, 401, 1, "M", "G", 0, 0);
        Itens(10401, c.tipo, 1, QStringLiteral("repeat('a', %1)").arg(c.tamanho), 1, QString::fromLatin1(c.quantidade));
        Itens(10401, "P", 1, QStringLiteral("'Depois'"), 2);
        Seleciona({10401});
        EsperaGate();
        EsperaSetup();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
        for (int i = 0; i < c.linhas.size(); ++i) EXPECT_EQ(Em(20 + i, 12), c.linhas[i]) << c.tipo << c.tamanho;
        EXPECT_EQ(Em(20 + c.linhas.size(), 12), QStringLiteral("Depois"));
        // The product code is printed for both sorts of row, while the amount and the column at 87
        // stay empty for a row that is not goods.
        EXPECT_EQ(Em(20, 2), QStringLiteral("   1041"));
        EXPECT_EQ(Em(20, 120), c.produto ? QStringLiteral("    100,00") : QString()) << c.tipo << c.tamanho;
        EXPECT_EQ(Em(20, 87), c.produto ? QStringLiteral("    001") : QString());
        enviados.clear();
    }
}

// All rows not goods: the carried amount stays 0, no carry-in line, and the
// next form keeps its 12 rows.
TEST_F(KelvorAvulsa, KelvorANoteOfServicesOnlyCarriesZeroWithoutACarryInLine) {
    Nota(10401, 401, 1, "M", "G", 0, 0);
    Itens(10401, "S", 25);
    Seleciona({10401});
    EsperaGate();
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Com(kTransportar), (QStringList{QStringLiteral("1,32,28"), QStringLiteral("2,33,28")}));
    EXPECT_EQ(Em(32, 28), kTransportar + QStringLiteral("0,00"));
    EXPECT_EQ(Com(kTransporte), QStringList());
    EXPECT_EQ(Em(21, 12, 2), QStringLiteral("Item 13"));
    EXPECT_EQ(Em(32, 12, 2), QStringLiteral("Item 24"));
    EXPECT_EQ(Em(21, 12, 3), QStringLiteral("Item 25"));
}

TEST_F(KelvorAvulsa, KelvorHeaderByTheCustomersKind) {
    struct Caso {
        int cliente;
        QString documento, inscricao;
    };
    // The document's mask follows the customer: 14 digits print as 10.410.410/0010-41 and 11
    // digits as 104.104.104-10. Customer 1043 must come out with a document of zeros and ISENTO as
    // its registration.
    const Caso casos[] = {
        {1041, QStringLiteral("10.410.410/0010-41"), QStringLiteral("13.104.104-1")},
        {1042, QStringLiteral("104.104.104-10"), QStringLiteral("999")},
        {1043, QStringLiteral("00.000.000/0000-00"), QStringLiteral("ISENTO")},
    };
    for (const Caso& c : casos) {
        InsertRows();
        // The customer is the last argument of Nota, so the value before it has to be given as
        // well. It is the same amount that other tests expect as the total.
        Nota(10401, 401, 1, "M", "G", 0, 0, 1234.56, c.cliente);
        Itens(10401, "P", 1);
        Seleciona({10401});
        EsperaGate();
        EsperaSetup();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
        EXPECT_EQ(Em(12, 104), c.documento) << c.cliente;
        EXPECT_EQ(Em(16, 106), c.inscricao) << c.cliente;
        EXPECT_EQ(Em(12, 148), QStringLiteral("05/03/2026"));
        EXPECT_EQ(Em(14, 148), QStringLiteral("06/03/2026"));
        // The item is fetched, not just its text, because the character pitch is checked too. The
        // null check must be an ASSERT, since the next lines read through the pointer.
        const TRDItem* xx = Item(4, 106);
        ASSERT_NE(xx, nullptr);
        EXPECT_EQ(xx->Texto, QStringLiteral("XX"));
        EXPECT_EQ(xx->Cpp, 12);
        enviados.clear();
    }
}

// The lower part: remarks, freight whatever its kind, the tax rows and the
// additional remark's pieces of 70 (5 to 7 only above line 57).
TEST_F(KelvorAvulsa, KelvorRemarksFreightTaxRowsAndTheAdditionalRemarksPieces) {
    struct Caso {
        const char* tipoFrete;
        int tributacao;
        std::vector<int> linhasAdicional;
    };
    const Caso casos[] = {
        {"F", 2, {53, 54, 55, 56, 57}},
        {"C", 0, {50, 51, 52, 53, 54, 55, 56}},
    };
    const QString adicional = QStringLiteral("0123456789").repeated(50);   // 500: beyond 490 never printed
    for (const Caso& c : casos) {
        InsertRows();
        Nota(10401, 401, 1, "M", "G", 0, 0);
        Itens(10401, "P", 1);
        // One letter for each expected line shows where the ICMS remark is cut: 139 characters on
        // the first line, 159 on the second and 152 on the third. That is 450 in all, so the last
        // eight k's are not printed.
        ObservacaoIcms(10451, QStringLiteral("repeat('i', 139) || repeat('j', 159) || repeat('k', 160)"));
        Tributacao(10401, c.tributacao);
        // The body remark is cut into lines of 150. Carriage return and line feed together become
        // one blank, which opens the second line and leaves room there for 149 d's.
        Campo(10401, QStringLiteral("tipo_frete = '%1', observacoes_corpo = repeat('c', 150) || chr(13) || chr(10) ||"
                                    " repeat('d', 160), observacoes_adicionais = '%2'")
                         .arg(QString::fromLatin1(c.tipoFrete), adicional));
        Seleciona({10401});
        EsperaGate();
        EsperaSetup();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
        EXPECT_EQ(Em(32, 6), QString(139, u'i'));
        EXPECT_EQ(Em(33, 6), QString(159, u'j'));
        EXPECT_EQ(Em(34, 6), QString(152, u'k'));
        EXPECT_EQ(Em(35, 2), QString(150, u'c'));
        EXPECT_EQ(Em(36, 2), u' ' + QString(149, u'd'));   // the line break made a blank
        EXPECT_EQ(Em(41, 12), QStringLiteral("12,50")) << c.tipoFrete;
        // The freight amount is printed for both kinds, and the code beside it tells them apart: 1
        // for C and 2 for F.
        EXPECT_EQ(Em(44, 98), c.tipoFrete == QLatin1String("C") ? QStringLiteral("1") : QStringLiteral("2"));
        EXPECT_EQ(Em(48, 116), QStringLiteral("510,500"));
        EXPECT_EQ(Em(50, 2), c.tributacao ? QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota")
                                          : adicional.left(70));
        if (c.tributacao) {
            EXPECT_EQ(Em(51, 2), QStringLiteral("   5941"));
            EXPECT_EQ(Em(52, 66), QStringLiteral("12,00"));
        }
        QStringList linhas;
        // Each piece of 70 contains the ten digits, so the search finds all the pieces that were
        // printed. The middle field of "page,line,column" is the line.
        for (const QString& l : Com(QStringLiteral("0123456789"))) linhas << l.section(u',', 1, 1);
        QStringList esperadas;
        for (int l : c.linhasAdicional) esperadas << QString::number(l);
        EXPECT_EQ(linhas, esperadas) << c.tipoFrete;
        EXPECT_EQ(Em(c.linhasAdicional[3], 2), adicional.mid(210, 70));
        enviados.clear();
    }
}

TEST_F(KelvorAvulsa, KelvorNineClassificationsPrintEight) {
    Nota(10401, 401, 1, "M", "G", 0, 0);
    Itens(10401, "P", 9);
    Seleciona({10401});
    EsperaGate();
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
    EXPECT_EQ(Em(57, 2), QStringLiteral("C1-0201.10.01"));
    EXPECT_EQ(Em(57, 50), QStringLiteral("C4-0201.10.04"));
    EXPECT_EQ(Em(58, 50), QStringLiteral("C8-0201.10.08"));
    EXPECT_EQ(Com(QStringLiteral("C9-")), QStringList());
}

TEST_F(KelvorAvulsa, KelvorANotePrintedBeforeIsPrintedAgainWithoutTheAfterPrintBlock) {
    // This note is stored as already printed and the next one is not, so a single run covers both
    // paths.
    Nota(10401, 401, 1, "M", "I", 0, 2);
    Itens(10401, "P", 1);
    Nota(10402, 402, 1, "M", "G", 0, 2);
    Itens(10402, "P", 1);
    Seleciona({10401, 10402});
    EsperaGate();
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(4, 144, 1), QStringLiteral("000401"));
    EXPECT_EQ(Em(20, 12, 2), QStringLiteral("Item 1"));
    // The titles of the note printed before keep their numbers.
    EXPECT_EQ(Titulos(10401), QStringLiteral("000401-1,000401-2"));
    EXPECT_EQ(Situacao(10402), QStringLiteral("I"));
    // The company's last number becomes that of the note now printed for the first time. The
    // Pelgravon form leaves the same value at 500.
    EXPECT_EQ(Sequencia(1), QStringLiteral("402"));
}

TEST_F(KelvorAvulsa, KelvorRefusedGateAndAnEmptySelection) {
    Nota(10401, 401, 1, "M", "G", 0, 0);
    Seleciona({10401});
    // Only the gate is announced, because a refusal ends the run before the setup. The job is
    // never opened and the note stays as it was.
    EsperaGate(false);
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
    EXPECT_FALSE(rd.Aberto());
    EXPECT_TRUE(rd.Trabalho().Vazio());
    EXPECT_EQ(Situacao(10401), QStringLiteral("G"));
    // Emptying this table empties the selection. The second run passes the gate and the setup, and
    // must end with a closed job and no text.
    Run(QStringLiteral("delete from kaldo.clausula_in"));
    EsperaGate();
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
    EXPECT_FALSE(rd.Aberto());
    EXPECT_EQ(Com(QString()), QStringList());
}

TEST_F(KelvorAvulsa, KelvorGoldenPageModelOfAContinuedNote) {
    Nota(10401, 401, 1, "M", "G", 0, 0);
    Itens(10401, "P", 12, QStringLiteral("'Picanha maturada ' || g"));
    // The service is item 13, so it lands on the second form. The model thus shows goods and a row
    // without amounts, with a carry-in line between them.
    Itens(10401, "S", 1, QStringLiteral("'Frete de entrega refrigerada'"), 13);
    ObservacaoIcms(10451, QStringLiteral("'ICMS diferido conforme regulamento do estado'"));
    Tributacao(10401);
    Campo(10401, QStringLiteral("observacoes_corpo = 'Carga lacrada n. 41', observacoes_adicionais = 'Entrega pela doca norte.'"));
    Seleciona({10401});
    EsperaGate();
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(22, 12, 2), QStringLiteral("Frete de entrega refrigerada"));
    Golden(QStringLiteral("avulsa-kelvor"));
}

// ------------------------------------------------------------- Kelvor_Quimica

TEST_F(KelvorAvulsa, QuimicaThirteenRowsAFormWithEveryRowsColumns) {
    Nota(10401, 401, 6, "M", "G", 0, 0);
    Itens(10401, "P", 13);
    // Kind S, quantity 0 and 230 characters are each enough for the Kelvor form to drop the
    // amounts. Here the row must keep them, and its total is 100 × 14 = 1400.
    Itens(10401, "S", 1, QStringLiteral("repeat('s', 230)"), 14, QStringLiteral("0"));
    Seleciona({10401});
    EsperaGate();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor_Quimica));
    ASSERT_EQ(Paginas(), 2);
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(Em(19 + i, 22), QStringLiteral("Item %1").arg(i));
    EXPECT_EQ(Em(20, 6), QStringLiteral("   1041"));
    EXPECT_EQ(Em(20, 142), QStringLiteral("5"));
    EXPECT_EQ(Em(20, 135), QStringLiteral("12"));
    EXPECT_EQ(Em(20, 150), QStringLiteral("1,25"));
    EXPECT_EQ(Em(33, 28), kTransportar + Soma(13));
    EXPECT_EQ(Em(44, 4), QStringLiteral("****************"));
    EXPECT_EQ(Em(62, 142), QStringLiteral("000401"));
    EXPECT_EQ(Em(4, 108, 2), QStringLiteral("XX"));
    EXPECT_EQ(Em(20, 10, 2), kTransporte + Soma(13, "###,###,##0.00"));
    // Every row has its columns and is carried; 200 of its 230 characters in five lines.
    EXPECT_EQ(Em(21, 22, 2), QString(40, u's'));
    EXPECT_EQ(Em(21, 112, 2), QStringLiteral("  1.400,00"));
    EXPECT_EQ(Em(25, 22, 2), QString(40, u's'));
    EXPECT_EQ(Em(26, 22, 2), QString());
    EXPECT_EQ(Em(62, 96, 2), QStringLiteral("Valor Total: 1.234,56"));
    EXPECT_EQ(Em(62, 31, 2), QStringLiteral("Cliente: 1041 - Açougue Boi Bravo"));
}

TEST_F(KelvorAvulsa, QuimicaIcmsRemarksFollowAShortItemListAndStartAt35AfterALongOne) {
    struct Caso {
        int itens, linha;
    };
    for (const Caso c : {Caso{1, 22}, Caso{2, 23}, Caso{3, 35}, Caso{13, 35}}) {
        InsertRows();
        Nota(10401, 401, 6, "M", "G", 0, 0);
        Itens(10401, "P", c.itens);
        ObservacaoIcms(10451, QStringLiteral("'Regra geral'"));
        Seleciona({10401});
        EsperaGate();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor_Quimica));
        EXPECT_EQ(Com(QStringLiteral("Regra geral")), QStringList{QStringLiteral("1,%1,6").arg(c.linha)}) << c.itens;
        enviados.clear();
    }
}

TEST_F(KelvorAvulsa, QuimicaRemarksOfTheDecreesRegimeOnlyForCustomersUnderIt) {
    for (int regime : {0, 1}) {
        InsertRows();
        Run(QStringLiteral("update kaldo_fin.cliente set regime_ricms_decreto_49113 = %1 where codigo_cliente = 1041").arg(regime));
        Nota(10401, 401, 6, "M", "G", 0, 0);
        Itens(10401, "P", 1);
        ObservacaoIcms(10451, QStringLiteral("'Regra geral'"));
        ObservacaoIcms(10452, QStringLiteral("'Regra do decreto'"), 1);
        Seleciona({10401});
        EsperaGate();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor_Quimica));
        // Both texts begin with the same word, so one search counts the remarks that were printed
        // and gives their lines.
        EXPECT_EQ(Com(QStringLiteral("Regra ")), regime ? (QStringList{QStringLiteral("1,22,6"), QStringLiteral("1,23,6")})
                                                        : QStringList{QStringLiteral("1,22,6")});
        EXPECT_EQ(Em(23, 6), regime ? QStringLiteral("Regra geral") : QString());
        enviados.clear();
    }
}

// The first row's number decides: the earliest date alone when its titles
// come first, every date after " / " when a later title was keyed before it.
TEST_F(KelvorAvulsa, QuimicaDueDateLineWithOneDateEveryDateOrNone) {
    struct Caso {
        std::vector<const char*> vencimentos;   // in key order
        QString linha;
    };
    // In the last case the heading takes 17 characters and each date with its separator 13. Three
    // dates reach 56, so the cut at 60 leaves " / 1" of the fourth.
    const Caso casos[] = {
        {{}, QStringLiteral("Data Vencimento: ")},
        {{"2026-04-10"}, QStringLiteral("Data Vencimento: 10/04/2026")},
        {{"2026-04-10", "2026-05-10", "2026-06-10"}, QStringLiteral("Data Vencimento: 10/04/2026")},
        {{"2026-05-10", "2026-04-10"}, QStringLiteral("Data Vencimento:  / 10/04/2026 / 10/05/2026")},
        {{"2026-06-10", "2026-05-10", "2026-04-10", "2026-07-10", "2026-08-10", "2026-09-10"},
         QStringLiteral("Data Vencimento:  / 10/04/2026 / 10/05/2026 / 10/06/2026 / 10/").left(60)},
    };
    for (const Caso& c : casos) {
        InsertRows();
        Nota(10401, 401, 6, "M", "G", 0, 0);
        Itens(10401, "P", 1);
        int t = 0;
        for (const char* v : c.vencimentos) {
            ++t;
            // The keys grow in the order of the case's list, which makes that list the order in
            // which the titles were keyed, whatever their dates.
            Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo,"
                               " sequencial_especie_titulo, data_vencimento, valor) values (%1, '401-%2', 1041, date '%3', 10)")
                    .arg(10401 * 100 + t).arg(t).arg(QString::fromLatin1(v)));
            Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                               " sequencial_nota_saida) values (%1, 10401)").arg(10401 * 100 + t));
        }
        // The text is checked at its source as well as on the form. Both sides are cut to 60,
        // because that is the width the form prints.
        EXPECT_EQ(avulsa::TextoVencimentos(6, 10401).left(60), c.linha.left(60));
        Seleciona({10401});
        EsperaGate();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor_Quimica));
        EXPECT_EQ(Em(56, 5), c.linha) << c.vencimentos.size();
        enviados.clear();
    }
}

TEST_F(KelvorAvulsa, QuimicaGoldenPageModel) {
    Nota(10401, 401, 6, "M", "G", 0, 3);
    Itens(10401, "P", 14, QStringLiteral("'Soda caustica em escamas ' || g"));
    ObservacaoIcms(10451, QStringLiteral("'Produto sujeito ao regime do decreto'"), 1);
    // The only remark rule is one for the decree's regime, so it reaches the model only because
    // the customer is put under that regime.
    Run(QStringLiteral("update kaldo_fin.cliente set regime_ricms_decreto_49113 = 1 where codigo_cliente = 1041"));
    Tributacao(10401);
    Campo(10401, QStringLiteral("observacoes_corpo = 'Manuseio com luvas', observacoes_adicionais = 'Ficha de emergencia anexa.'"));
    Seleciona({10401});
    EsperaGate();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Kelvor_Quimica));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(21, 22, 2), QStringLiteral("Soda caustica em escamas 14"));
    EXPECT_EQ(Em(56, 5, 2), QStringLiteral("Data Vencimento: 02/04/2026"));
    Golden(QStringLiteral("avulsa-kelvor-quimica"));
}

// ------------------------------------------------------------- Ombrelix

TEST_F(KelvorAvulsa, OmbrelixTenRowsFromLine24AndTheDistrictMovesOnContinuationForms) {
    Nota(10401, 401, 1, "M", "G", 0, 0);
    Itens(10401, "P", 11);
    Seleciona({10401});
    EsperaGate();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Ombrelix));
    ASSERT_EQ(Paginas(), 2);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Em(23 + i, 12), QStringLiteral("Item %1").arg(i));
    EXPECT_EQ(Em(24, 145), QStringLiteral("    100,00"));
    EXPECT_EQ(Em(24, 156), QStringLiteral("12,0"));
    EXPECT_EQ(Em(34, 28), kTransportar + Soma(10));
    EXPECT_EQ(Em(42, 12), QStringLiteral("******"));
    EXPECT_EQ(Em(51, 142), QStringLiteral("*******"));
    EXPECT_EQ(Em(63, 144), QStringLiteral("000401"));
    EXPECT_EQ(Em(8, 102), QStringLiteral("XX"));
    // Both columns are read on both forms. That shows the district has moved from 79 to 90 and is
    // not printed twice.
    EXPECT_EQ(Em(19, 79), QStringLiteral("Centro"));
    EXPECT_EQ(Em(19, 90), QString());
    EXPECT_EQ(Em(19, 79, 2), QString());
    EXPECT_EQ(Em(19, 90, 2), QStringLiteral("Centro"));
    EXPECT_EQ(Em(25, 10, 2), kTransporte + Soma(10, "###,###,##0.00"));
    EXPECT_EQ(Em(26, 12, 2), QStringLiteral("Item 11"));
    EXPECT_EQ(Em(42, 138, 2), QStringLiteral("1.234,56"));
    EXPECT_EQ(Em(64, 95, 2), QStringLiteral("Valor Total: 1.234,56"));
    EXPECT_EQ(Em(63, 144, 2), QStringLiteral("000401"));
}

TEST_F(KelvorAvulsa, OmbrelixAdditionalRemarkWithAndWithoutTaxRows) {
    struct Caso {
        int tributacao;
        std::vector<int> linhas;
    };
    const QString adicional = QStringLiteral("abcdefghij").repeated(49);
    for (const Caso& c : {Caso{1, {59, 60, 61, 62}}, Caso{0, {53, 54, 55, 56, 57}}}) {
        InsertRows();
        Nota(10401, 401, 1, "M", "G", 0, 0);
        Itens(10401, "P", 1);
        Tributacao(10401, c.tributacao);
        Campo(10401, QStringLiteral("observacoes_adicionais = '%1'").arg(adicional));
        Seleciona({10401});
        EsperaGate();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Ombrelix));
        QStringList linhas, esperadas;
        for (const QString& l : Com(QStringLiteral("abcdefghij"))) linhas << l.section(u',', 1, 1);
        for (int l : c.linhas) esperadas << QString::number(l);
        EXPECT_EQ(linhas, esperadas) << c.tributacao;
        EXPECT_EQ(Em(53, 2), c.tributacao ? QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota")
                                          : adicional.left(70));
        enviados.clear();
    }
}

TEST_F(KelvorAvulsa, OmbrelixGoldenPageModel) {
    // Customer 1042 has an 11-digit document, so this model covers the other document mask from
    // the two Kelvor models.
    Nota(10401, 401, 1, "M", "G", 0, 0, 1234.56, 1042);
    Itens(10401, "P", 11, QStringLiteral("'Costela bovina congelada ' || g"));
    ObservacaoIcms(10451, QStringLiteral("'ICMS reduzido na base de calculo'"));
    Tributacao(10401);
    Campo(10401, QStringLiteral("observacoes_corpo = 'Manter a -18 graus'"));
    Seleciona({10401});
    EsperaGate();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Ombrelix));
    ASSERT_EQ(Paginas(), 2);
    Golden(QStringLiteral("avulsa-ombrelix"));
}

// ------------------------------------------------------------- Pelgravon

// Every note prints its own stored number; the mode decides the series.
TEST_F(KelvorAvulsa, PelgravonMarksEachNotePrintedAndTheSeriesByTheFormsControl) {
    struct Caso {
        const char* controla;
        const char* serie;
    };
    // A control of 0 leaves the note's series alone, while 1 and null both set it to U.
    for (const Caso c : {Caso{"0", "A"}, Caso{"1", "U"}, Caso{"null", "U"}}) {
        InsertRows();
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(QString::fromLatin1(c.controla)));
        Nota(10401, 401, 1, "M", "G", 0, 0);
        // A number of more than six digits is printed by its last six, so 1234567 becomes 234567.
        // A shorter one such as 401 gets no leading zeros on this form.
        Nota(10402, 1234567, 1, "X", "I", 0, 0);   // not a stand-alone note, printed before: printed again
        Itens(10401, "P", 1);
        Itens(10402, "P", 1);
        // Both notes start with series A, so a U afterwards can only have been written by the
        // print.
        Run(QStringLiteral("update kaldo_mat.nota_saida set serie = 'A' where sequencial_nota_saida in (10401, 10402)"));
        Seleciona({10401, 10402});
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Pelgravon));
        ASSERT_EQ(Paginas(), 2);
        EXPECT_EQ(Em(3, 124, 1), QStringLiteral("401"));
        EXPECT_EQ(Em(63, 124, 1), QStringLiteral("401"));
        EXPECT_EQ(Em(3, 124, 2), QStringLiteral("234567"));
        EXPECT_EQ(Em(63, 124, 2), QStringLiteral("234567"));
        for (int seq : {10401, 10402}) {
            EXPECT_EQ(Situacao(seq), QStringLiteral("I"));
            EXPECT_EQ(Valor(QStringLiteral("select serie from kaldo_mat.nota_saida where sequencial_nota_saida = %1").arg(seq)),
                      QString::fromLatin1(c.serie)) << c.controla;
        }
        // No renumbering, no last number of the company.
        EXPECT_EQ(Sequencia(1), QStringLiteral("500"));
        ASSERT_EQ(enviados.size(), 1u);
        enviados.clear();
    }
}

TEST_F(KelvorAvulsa, PelgravonFifteenRowsContinueWithTheHeaderAgainAndTheTimeReadAgain) {
    int tique = 0;
    // Each reading of the clock is one second later than the last, so two forms show the same time
    // only if it was read once for both. The remainder by 60 keeps the seconds in range. The
    // source holds tique by reference, so it must be cleared when the test ends.
    SetClockSource([&tique] { return EncodeDate(2026, 3, 5) + EncodeTime(9, 30, tique++ % 60, 0); });
    Nota(10401, 401, 1, "M", "G", 0, 0);
    Itens(10401, "P", 15, QStringLiteral("'Item ' || g"), 1, QStringLiteral("g"), QStringLiteral("'1041'"));
    Seleciona({10401});
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Pelgravon));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(rd.TamanhoQteColunas(), 140);
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(Em(20 + i, 10), QStringLiteral("Item %1").arg(i));
    EXPECT_EQ(Com(QStringLiteral("Item")).filter(QStringLiteral("1,35,")), QStringList());
    EXPECT_EQ(Em(36, 28), kTransportar + Soma(14));
    EXPECT_EQ(Em(42, 14), QStringLiteral("******"));
    EXPECT_EQ(Em(51, 127), QStringLiteral("*******"));
    EXPECT_EQ(Em(63, 124), QStringLiteral("401"));
    EXPECT_EQ(Em(20, 10, 2), kTransporte + Soma(14, "###,###,##0.00"));
    EXPECT_EQ(Em(21, 10, 2), QStringLiteral("Item 15"));
    // Only the hour and minute are fixed, since the seconds depend on how often the clock is read
    // before each header. What matters is that the two forms differ.
    const QString hora1 = Em(14, 126, 1), hora2 = Em(14, 126, 2);
    EXPECT_TRUE(hora1.startsWith(QStringLiteral("09:30:"))) << hora1.toStdString();
    EXPECT_TRUE(hora2.startsWith(QStringLiteral("09:30:"))) << hora2.toStdString();
    EXPECT_NE(hora1, hora2);
    // The total is aligned right in 21 characters and appears on the last form alone.
    EXPECT_EQ(Em(44, 114, 2), AlinhaDireita(QStringLiteral("1.234,56"), 21));
    EXPECT_EQ(Em(44, 114, 1), QString());
    EXPECT_EQ(Em(21, 84), QStringLiteral("  1,00"));
    EXPECT_EQ(Em(21, 95), AlinhaDireita(QStringLiteral("25,50"), 12));
    EXPECT_EQ(Em(21, 115), AlinhaDireita(QStringLiteral("100,00"), 14));
}

// The nature of operation is cut to 25 on a note's first form and to 30 on the ones it continues on.
TEST_F(KelvorAvulsa, PelgravonNatureOfOperationCutsAndTheCustomerBlock) {
    Nota(10401, 401, 1, "M", "G", 0, 0);
    // Fifteen items are one more than a form holds, which gives the second form that the checks on
    // page 2 need.
    Itens(10401, "P", 15, QStringLiteral("'Item ' || g"), 1, QStringLiteral("g"), QStringLiteral("'1041'"));
    // The tax row brings nature 5941, whose text is long enough to be cut at both widths.
    Tributacao(10401);
    Seleciona({10401});
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Pelgravon));
    EXPECT_EQ(Em(7, 2, 1), QStringLiteral("VENDA DE PRODUCAO DO ESTA"));
    EXPECT_EQ(Em(7, 2, 2), QStringLiteral("VENDA DE PRODUCAO DO ESTABELEC"));
    EXPECT_EQ(Em(7, 47, 2), QStringLiteral("5941"));
    EXPECT_EQ(Em(10, 2), QStringLiteral("Açougue Boi Bravo Ltda"));
    EXPECT_EQ(Em(10, 90), QStringLiteral("10.410.410/0010-41"));
    EXPECT_EQ(Em(12, 2), QStringLiteral("Rua das Flores 10"));
    EXPECT_EQ(Em(12, 125), QStringLiteral("06/03/2026"));
    EXPECT_EQ(Em(14, 90), QStringLiteral("13.104.104-1"));
    EXPECT_EQ(Em(47, 2, 2), QStringLiteral("Transportes Rápido"));
    EXPECT_EQ(Em(51, 103, 2), QStringLiteral("  510,500"));
}

// Five titles two a line, in the order of their dates (05/02 after 10/01).
TEST_F(KelvorAvulsa, PelgravonInstalmentsTwoALineInDateOrder) {
    Nota(10401, 401, 1, "M", "G", 0, 0);
    // The dates are out of key order, and the expected order is T2, T4, T1, T3, T5. Sorted as
    // printed text, 05/02 would come before 10/01, so the test also shows that real dates are
    // compared.
    const char* datas[] = {"2026-02-05", "2026-01-10", "2026-03-01", "2026-01-20", "2026-04-01"};
    for (int t = 1; t <= 5; ++t) {
        Run(QStringLiteral("insert into kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo,"
                           " sequencial_especie_titulo, data_vencimento, valor) values (%1, 'T%2', 1041, date '%3', %4)")
                .arg(10401 * 100 + t).arg(t).arg(QString::fromLatin1(datas[t - 1])).arg(1000 * t));
        Run(QStringLiteral("insert into kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber,"
                           " sequencial_nota_saida) values (%1, 10401)").arg(10401 * 100 + t));
    }
    Seleciona({10401});
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Pelgravon));
    EXPECT_EQ(Em(17, 2), QStringLiteral("T2"));
    EXPECT_EQ(Em(17, 24), QStringLiteral("10/01/2026"));
    EXPECT_EQ(Em(17, 44), AlinhaDireita(QStringLiteral("2.000,00"), 21));
    EXPECT_EQ(Em(17, 70), QStringLiteral("T4"));
    EXPECT_EQ(Em(17, 89), QStringLiteral("20/01/2026"));
    EXPECT_EQ(Em(18, 2), QStringLiteral("T1"));
    EXPECT_EQ(Em(18, 70), QStringLiteral("T3"));
    // The odd title stands alone on the third line, with the right half empty.
    EXPECT_EQ(Em(19, 2), QStringLiteral("T5"));
    EXPECT_EQ(Em(19, 44), AlinhaDireita(QStringLiteral("5.000,00"), 21));
    EXPECT_EQ(Em(19, 70), QString());
}

// The ICMS remarks follow the items, each after an empty line, in comp17;
// the item's ICMS rate by its mask; the body remark in pieces of 90.
TEST_F(KelvorAvulsa, PelgravonRemarksAfterTheItemsRatesAndTheBodyRemark) {
    Nota(10401, 401, 1, "M", "G", 0, 0);
    Itens(10401, "P", 3, QStringLiteral("'Item ' || g"), 1, QStringLiteral("g"), QStringLiteral("'1041'"));
    // The item keys are the note times 100 plus the item, so the three rows get a null rate, a
    // rate of 0 and a rate of 7. A null leaves blanks before the percent sign, whereas 0 is
    // printed as a digit.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set icms = case sequencial_item_nota_servico"
                       " when 1040101 then null when 1040102 then 0 else 7 end where sequencial_nota_saida = 10401"));
    ObservacaoIcms(10451, QStringLiteral("repeat('L', 56)"));
    ObservacaoIcms(10452, QStringLiteral("'Curta'"));
    Campo(10401, QStringLiteral("observacoes_corpo = repeat('o', 100)"));
    Seleciona({10401});
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Pelgravon));
    EXPECT_EQ(Em(21, 132), QStringLiteral("    %"));
    EXPECT_EQ(Em(22, 132), QStringLiteral("   0%"));
    EXPECT_EQ(Em(23, 132), QStringLiteral("   7%"));
    // Remarks in their text order: 'Curta' before the L's; each after an empty line.
    EXPECT_EQ(Em(25, 7), QStringLiteral("Curta"));
    EXPECT_EQ(Em(27, 7), QString(55, u'L'));
    EXPECT_EQ(Em(28, 7), QStringLiteral("L"));
    const TRDItem* obs = Item(25, 7);
    ASSERT_NE(obs, nullptr);
    EXPECT_EQ(obs->Cpp, 17);
    // No text with an L may stand on the two separating lines.
    EXPECT_EQ(Com(QStringLiteral("L")).filter(QRegularExpression(QStringLiteral("^1,(24|26),"))), QStringList());
    EXPECT_EQ(Em(36, 7), QString(90, u'o'));
    EXPECT_EQ(Em(37, 7), QString(10, u'o'));
}

TEST_F(KelvorAvulsa, PelgravonAFailingNoteClosesTheJobWithTheNotesBeforeIt) {
    Nota(10401, 401, 1, "M", "G", 0, 0);
    Nota(10402, 402, 1, "M", "G", 0, 0);
    Itens(10401, "P", 1);
    Itens(10402, "P", 1);
    // The constraint makes the database refuse to mark note 10402 as printed while 10401 goes
    // through. With "not valid" the rows already stored are not checked when it is added, but
    // later updates are.
    Run(QStringLiteral("alter table kaldo_mat.nota_saida add constraint kelvor_teste_recusa"
                       " check (situacao <> 'I' or sequencial_nota_saida <> 10402) not valid"));
    Seleciona({10401, 10402});
    // An EXPECT and not an ASSERT, so that the constraint is dropped below even if nothing is
    // thrown. Left in place, it would go on refusing that note in other tests.
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Pelgravon), EDatabaseError);
    Run(QStringLiteral("alter table kaldo_mat.nota_saida drop constraint kelvor_teste_recusa"));
    EXPECT_FALSE(rd.Aberto());
    // The error reaches the caller, yet the job is closed and sent with the first note's page
    // alone. That note also stays marked as printed, so the failure of the second does not undo
    // it.
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));
}

TEST_F(KelvorAvulsa, PelgravonAnEmptySelectionOpensAndClosesTheJobWithoutAPage) {
    // The note is stored but not selected, so it must stay untouched. The width of 140 columns
    // shows that the job was opened before it was found to have nothing to print.
    Nota(10401, 401, 1, "M", "G", 0, 0);
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Pelgravon));
    EXPECT_FALSE(rd.Aberto());
    EXPECT_EQ(rd.TamanhoQteColunas(), 140);
    EXPECT_EQ(Com(QString()), QStringList());
    EXPECT_EQ(Situacao(10401), QStringLiteral("G"));
}

TEST_F(KelvorAvulsa, PelgravonGoldenPageModel) {
    // The header prints the time, so the clock is fixed to keep the golden model the same from run
    // to run.
    SetClockSource([] { return EncodeDate(2026, 3, 5) + EncodeTime(14, 5, 9, 0); });
    Nota(10401, 401, 1, "M", "G", 0, 3);
    // Fourteen items fill the first form. The ICMS remark belongs to the same list and therefore
    // goes on to the second.
    Itens(10401, "P", 14, QStringLiteral("'Linguica toscana resfriada ' || g"), 1, QStringLiteral("g"),
          QStringLiteral("'1041'"));
    ObservacaoIcms(10451, QStringLiteral("'Base de calculo reduzida conforme regulamento do ICMS estadual'"));
    Tributacao(10401);
    Campo(10401, QStringLiteral("observacoes_corpo = 'Pedido 4101 - entrega programada'"));
    Seleciona({10401});
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Pelgravon));
    ASSERT_EQ(Paginas(), 2);
    Golden(QStringLiteral("avulsa-pelgravon"));
}

// ------------------------------------------------------------- 200 notes

TEST_F(KelvorAvulsa, TwoHundredNotesOnTheKelvorAndPelgravonForms) {
    struct Caso {
        const char* nome;
        kaldo::test::Procedimento p;
        bool gate;
    };
    // Fifteen items take two forms on either layout, 12 + 3 on Kelvor and 14 + 1 on Pelgravon, so
    // 200 notes give 400 pages in both cases.
    for (const Caso& c : {Caso{"Kelvor", &Impressao_Nota_Avulsa_Kelvor, true},
                          Caso{"Pelgravon", &Impressao_Nota_Avulsa_Pelgravon, false}}) {
        // The second case stores the same 200 notes again, and this call removes those of the
        // first.
        InsertRows();
        Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                           " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos,"
                           " valor_total, tipo_frete, frete, sequencial_transportadora) select 1090000 + k, 5000 + k, 1, 'M',"
                           " 'G', 1041, 1041, timestamp '2026-03-05', timestamp '2026-03-05', 9100, 9100, 'F', 0, 1041"
                           " from generate_series(0, 199) k"));
        Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                           " tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,"
                           " valor_total, icms, ipi, ipi_valor, codigo_situacao_tributaria)"
                           " select (1090000 + k) * 100 + g, 1090000 + k, 'P', '1041', 'Item ' || g, 'KG', g, g, 10,"
                           " 100 * g, 12, 0, 0, '000' from generate_series(0, 199) k, generate_series(1, 15) g"));
        // The selection is written straight into its table, in one statement for all 200 notes.
        Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) select 0, 1090000 + k from generate_series(0, 199) k"));
        if (c.gate) {
            EsperaGate();
            EsperaSetup();
        }
        // Read after the rows are stored and the dialogs announced, so that the difference covers
        // the print alone.
        const long long antes = DatabaseRoundTrips();
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(Imprime(c.p));
        const qint64 ms = t.elapsed();
        // Taken before the checks below, whose own query would add to the count.
        const long long viagens = DatabaseRoundTrips() - antes;
        EXPECT_EQ(Paginas(), 400) << c.nome;
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from kaldo_mat.nota_saida where sequencial_nota_saida"
                                       " between 1090000 and 1090199 and situacao = 'I'")),
                  QStringLiteral("200"));
        // Time and round trips are recorded and printed for comparison between runs. No limit is
        // checked, so a slower print does not fail the test.
        RecordProperty(std::string(c.nome) + "_milliseconds", static_cast<int>(ms));
        RecordProperty(std::string(c.nome) + "_round_trips", static_cast<int>(viagens));
        std::printf("200 stand-alone notes of 15 items on the %s form: %lld ms, %lld round trips (%.1f a note)\n", c.nome,
                    static_cast<long long>(ms), viagens, viagens / 200.0);
        enviados.clear();
    }
}

} // namespace
