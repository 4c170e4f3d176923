// The Lobrain stand-alone form (company 3 handed to Umbrax, the 20-row limit,
// descriptions, remarks, titles, documents) and the Quenida form behind the
// print gate (numbering under the sequence lock, continued forms, the two
// item column sets, the tax summary or freight ICMS block, the closing
// lines); golden page models, the printer bytes, sixteen processes and a
// 200-note run.
#include "core/ReservaNumeroNota.h"
#include "core/Rotinas.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Lobrain.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Quenida.h"
#include "platform/db/DBTables.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"
#include "tests/layouts/standalone/AvulsaFixture.h"
#include "tests/support/ComandosRegistrados.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace vcl;
using namespace kaldo;

namespace {

// Both carry lines contain TRANSPORT, so a search for that one word finds either of them, and an
// empty result means the page has neither. The trailing blanks are part of the expected text: the
// sum follows them directly in the same page item.
const QString kTransportar = QStringLiteral("A TRANSPORTAR....    ");
const QString kTransporte = QStringLiteral("DE TRANSPORTE .....  ");

// Adds to the stand-alone fixture the companies, parameters and settings the two forms branch on,
// plus helpers that change a note before the print and read the placed texts after it. Tests that
// loop over cases call InsertRows again for each case, because a print changes the note, its
// titles and the sequence.
class LobrainQuenida : public kaldo::test::AvulsaTest {
protected:
    // Each delete comes before its insert, so the list can run again in the middle of a test.
    // Companies 2 and 3 start their sequence at 700 and company 60 at 600. The parameter rows give
    // company 1 the type mark, company 6 the IPI columns and company 60 the freight block with a
    // base of 12 %.
    void InsertRows() override {
        AvulsaTest::InsertRows();
        for (const char* l : {
                 "update kaldo.config_kaldo set controla_formulario = 0",
                 "delete from kaldo_fis.empresa where codigo_empresa in (2, 3, 60)",
                 "insert into kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values"
                 " (2, 'Lobrain Dois', null), (3, 'Lobrain Tres', null), (60, 'Quenida Sessenta', null)",
                 "update kaldo_fis.empresa set ramo_atividade = null where codigo_empresa in (1, 6)",
                 "delete from kaldo_mat.nota_saida_sequencia where codigo_empresa in (2, 3, 60)",
                 "insert into kaldo_mat.nota_saida_sequencia values (2, 700), (3, 700), (60, 600)",
                 "delete from kaldo_ven.parametros where codigo_empresa in (1, 6, 60)",
                 "insert into kaldo_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota,"
                 " percentual_base, imprime_frete_nota) values (1, 1, 0, 0, 0), (6, 2, 1, 0, 0), (60, 3, 0, 12, 1)",
                 "delete from kaldo_pec.propriedade_rural where id_propriedade_rural = 1121",
                 "insert into kaldo_pec.propriedade_rural (id_propriedade_rural, endereco, numero, cep,"
                 " inscricao_produtor) values (1121, 'Estrada do Gado', 'km 12', '78112-000', 'PR-112')",
                 "delete from kaldo_fin.cep where cep = '78112-000'",
                 "insert into kaldo_fin.cep (cep, codigo_cidade) values ('78112-000', 1121)",
                 "delete from kaldo_fin.cidade where codigo_cidade = 1121",
                 "insert into kaldo_fin.cidade (codigo_cidade, nome, uf) values (1121, 'Sorriso', 'MT')",
             })
            Run(QString::fromUtf8(l));
    }
    void SetUp() override {
        AvulsaTest::SetUp();
        // The name ends up in the last line of the freight block, which the test for company 60
        // compares in full.
        WriteSetting(leiaute::kChaveLeiautes, QStringLiteral("QuenidaTransportadoraIcms"),
                     QStringLiteral("TRANSPORTES QUENIDA LTDA"));
    }
    // `atribuicao` is raw SQL: the caller brings the quotes and may set several columns separated
    // by commas. It is put in before the key, so a place marker such as %1 inside it would swallow
    // the note's number.
    void Campo(int seq, const QString& atribuicao) {
        Run(QStringLiteral("update kaldo_mat.nota_saida set %1 where sequencial_nota_saida = %2").arg(atribuicao).arg(seq));
    }
    // Items are keyed by note times 100 plus position, so item 14 of note 10401 is row 1040114.
    // `expr` is an SQL expression and not a plain text, which lets a test build long descriptions
    // with repeat().
    void DescricaoDoItem(int seq, int g, const QString& expr) {
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set descricao = %1 where sequencial_item_nota_servico = %2")
                .arg(expr).arg(seq * 100 + g));
    }
    QString Numero(int seq) {
        return Valor(QStringLiteral("select nota_saida from kaldo_mat.nota_saida where sequencial_nota_saida = %1").arg(seq));
    }
    // Adds one tax row of tax type 1 at a fixed rate of 12. `tributacao` 1 is the ordinary row,
    // and 2 is the row the substitution test adds to change the printed base. `id` must differ
    // between the rows of a note.
    void Tributacao(int id, int seq, int tributacao, double base, double imposto, int natureza = 5101) {
        Run(QStringLiteral("insert into kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,"
                           " codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,"
                           " imposto_debitado, observacoes)"
                           " values (%1, %2, 1, %3, %6, %4, 12, %5, 'CARNE BOVINA')")
                .arg(id).arg(seq).arg(tributacao).arg(base).arg(imposto).arg(natureza));
    }
    // The texts of a page that contain `parte`, as "line,column text".
    QStringList Com(const QString& parte, int pagina = 1) const {
        // Pages count from 1 here and from 0 in the vector. Since the position is part of each
        // entry, comparing the whole list proves both where a text stands and that it was placed
        // no second time.
        QStringList l;
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Texto.contains(parte)) l << QStringLiteral("%1,%2 %3").arg(i.Linha).arg(i.Coluna).arg(i.Texto);
        return l;
    }
    // The lines of a page that hold an item description at `coluna`.
    std::vector<int> LinhasDeItens(int pagina, int coluna) const {
        // Lines come in the order they were placed, so back() is the last item when the items run
        // downwards. Later pieces of a split description do not start with Picanha and are not
        // found here.
        std::vector<int> l;
        for (const TRDItem& i : rd.Trabalho().Paginas[pagina - 1].Itens)
            if (i.Coluna == coluna && i.Texto.startsWith(QStringLiteral("Picanha"))) l.push_back(i.Linha);
        return l;
    }
    void Gate(bool aceita = true) { ui.ExpectPrinterSetup(aceita); }
    // The preview Quenida always opens; `imprime` prints from it.
    void Preview(bool imprime = false) {
        // The handler runs only when the preview opens, long after this function has returned, so
        // `imprime` is captured by value.
        ui.ExpectModal<TRDprintPreview>([this, imprime](TRDprintPreview& p) {
            if (imprime) ui.robot.Click(p.B_Imprimir);
            else p.Close();
        });
    }
    // Quenida behind an accepted gate.
    bool Quenida() {
        // The expectations are queued in the order the run meets the dialogs, gate first. The
        // tests that need a refusal, a message between the two or a print from the preview queue
        // their own instead of calling this. The result is what Imprime answers, false for a run
        // that goes through.
        Gate();
        Preview();
        return Imprime(&Impressao_Nota_Avulsa_Quenida);
    }
    void PaginaQuenida() {
        // The page size is set by the caller before the run, 72 lines by 170 columns, and the form
        // is expected to leave it as it is. The columns checked in these tests reach 159, so a
        // narrower page would not hold them.
        rd.SetTamanhoQteLinhas(72);
        rd.SetTamanhoQteColunas(170);
    }
    static QString Soma(int n, const char* mascara) {
        // Item g of a test note is worth 255 times g, so the first n items add up to 255 *
        // n(n+1)/2. For n = 14 that is 255 * 105, or 26.775,00, and for n = 27 it is 255 * 378, or
        // 96.390,00. The mask is a parameter because the carry-out and carry-in lines use
        // different ones.
        return FormatFloat(QString::fromLatin1(mascara), 255.0 * n * (n + 1) / 2);
    }
};

} // namespace

// ------------------------------------------------------------- Lobrain

TEST_F(LobrainQuenida, LobrainHandsASelectionWithCompanyThreeToUmbraxAndPrintsCompanyTwoItself) {
    Nota(10401, 401, 3);
    Nota(10402, 402, 2);
    Seleciona({10401, 10402});
    // The highest company decides: both notes on the Umbrax form, behind its gate.
    Gate();
    ui.ExpectModal<TRDprintPreview>([](TRDprintPreview& p) { p.Close(); });
    EXPECT_TRUE(Imprime(&Impressao_Nota_Avulsa_Lobrain));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(5, 100), QStringLiteral("000401"));
    EXPECT_EQ(Em(7, 106), QString());
    EXPECT_EQ(Situacao(10402), QStringLiteral("I"));

    // Umbrax leaves the preview on; a host's own component for Lobrain has it off.
    EXPECT_TRUE(rd.OpcoesPreview.Preview);
    rd.OpcoesPreview.Preview = false;
    // Empties the selection so that the next run meets note 10403 alone. A note of company 3 left
    // in it would send the whole run to Umbrax again.
    Run(QStringLiteral("delete from kaldo.clausula_in"));
    Nota(10403, 403, 2);
    Seleciona({10403});
    EsperaSetup(false);   // a refused set-up: the run goes on
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Lobrain));
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(LinhasDaPagina(), 100);
    EXPECT_EQ(rd.TamanhoQteColunas(), 165);
    EXPECT_EQ(rd.FonteTamanhoPadrao(), S20cpp);
    EXPECT_EQ(rd.TamanhoQteLPP(), Oito);
    EXPECT_EQ(Em(7, 106), QStringLiteral("000403"));
    EXPECT_EQ(Situacao(10403), QStringLiteral("I"));
    // InsertRows left this row at 700, so 403 shows that the form writes the printed note's number
    // into the sequence, even when that lowers it.
    EXPECT_EQ(Sequencia(2), QStringLiteral("403"));
}

// Runs the limit from both sides, with an empty note in front so that there is always one page
// that must survive. Imprime answers true for the run stopped by the message and false for the
// complete one.
TEST_F(LobrainQuenida, LobrainTwentyRowsPrintTwentyOneStopBeforeTheTotalsUnmarked) {
    struct Caso {
        int itens;
        bool para;
    };
    for (const Caso& k : {Caso{20, false}, Caso{21, true}}) {
        SCOPED_TRACE(k.itens);
        InsertRows();
        Nota(10410, 410, 2, "M", "G", 0);
        Nota(10411, 411, 2, "M", "G", k.itens);
        Seleciona({10410, 10411});
        EsperaSetup();
        if (k.para) ui.ExpectMessage(mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
        EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Lobrain), k.para);
        // The note before it goes out; the refused one places nothing.
        EXPECT_EQ(Paginas(), k.para ? 1 : 2);
        EXPECT_EQ(Situacao(10410), QStringLiteral("I"));
        // The refused note keeps situation G, so it can still be selected and printed later.
        EXPECT_EQ(Situacao(10411), k.para ? QStringLiteral("G") : QStringLiteral("I"));
        if (!k.para) {
            EXPECT_EQ(Em(53, 20, 2), QStringLiteral("Picanha 20"));
            EXPECT_EQ(Em(60, 141, 2), QStringLiteral("1.234,56"));
        }
    }
}

TEST_F(LobrainQuenida, LobrainDescriptionsRemarksAndTheirCountedRows) {
    // Works out how the form cuts long texts. Each text is built from a different letter per
    // expected piece, so a wrong width or a lost piece shows up as a wrong letter or length.
    Nota(10401, 401, 2, "M", "G", 2);
    DescricaoDoItem(10401, 1, QStringLiteral("repeat('a', 45) || 'B'"));
    DescricaoDoItem(10401, 2, QStringLiteral("repeat('c', 180) || repeat('d', 20)"));
    // The body remark prints two rows of 133, so the 34 g's after the first 266 characters must
    // not appear. The additional remark is cut at 70, which puts the last 10 of its 80 characters
    // on a second line.
    Campo(10401, QStringLiteral("observacoes_corpo = repeat('e', 133) || repeat('f', 133) || repeat('g', 34),"
                                " observacoes_adicionais = repeat('h', 70) || repeat('i', 10)"));
    Seleciona({10401});
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Lobrain));
    struct Caso {
        int linha, coluna;
        QString texto;
    };
    for (const Caso& k : {
             Caso{34, 20, QString(45, u'a')}, Caso{35, 20, QStringLiteral("B")}, Caso{36, 20, QString(45, u'c')},
             Caso{39, 20, QString(45, u'c')},
             // The body remark's 266 characters on the next lines.
             Caso{40, 20, QString(133, u'e')}, Caso{41, 20, QString(133, u'f')}, Caso{42, 20, QString()},
             Caso{79, 12, QString(70, u'h')}, Caso{80, 12, QString(10, u'i')}, Caso{81, 12, QString()},
             // Right-aligned columns placed where their digits start (their padding prints nothing).
             Caso{34, 14, QStringLiteral("1041")}, Caso{34, 83, QStringLiteral("001")},
             Caso{34, 149, QStringLiteral("255,00")}, Caso{34, 157, QStringLiteral("12,0")},
         }) {
        SCOPED_TRACE(k.linha);
        EXPECT_EQ(Em(k.linha, k.coluna), k.texto) << k.coluna;
    }
    // 2 + 4 description rows and 2 remark rows: 8 counted, far from the limit.
    EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
}

TEST_F(LobrainQuenida, LobrainTitlesAreRenumberedAndTheFirstFourPrinted) {
    // The last argument asks for no titles from the helper, since this test needs titles with
    // chosen numbers.
    Nota(10401, 4567, 2, "M", "G", 1, 0);
    for (int t = 1; t <= 5; ++t) Titulo(10401, t, QStringLiteral("123-%1").arg(t));
    Nota(10402, 77, 2, "M", "G", 1, 0);
    Titulo(10402, 1, QStringLiteral("7"));
    Seleciona({10401, 10402});
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Lobrain));
    const int colunas[] = {59, 85, 113, 139};
    for (int t = 0; t < 4; ++t) {
        // The page shows the title numbers as they were before the print, 123-1 and so on, while
        // the table already holds the new ones when it is read below. For t = 0 the expected
        // column reads 123-1, 02/04/2026 and 100,00.
        EXPECT_EQ(Em(27, colunas[t]), AlinhaDireita(QStringLiteral("123-%1").arg(t + 1), 20));
        EXPECT_EQ(Em(29, colunas[t]), AlinhaDireita(QStringLiteral("0%1/04/2026").arg(t + 2), 20));
        EXPECT_EQ(Em(30, colunas[t]), AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.00"), 100.0 * (t + 1)), 20));
    }
    EXPECT_EQ(Com(QStringLiteral("123-5")), QStringList());
    // The part from the dash on is kept and the part before it becomes the note's number, so 123-1
    // turns into 4567-1. The fifth title is renumbered too, although the page has room for four.
    EXPECT_EQ(Titulos(10401), QStringLiteral("4567-1,4567-2,4567-3,4567-4,4567-5"));
    // Without "-" the whole old number follows the note's.
    EXPECT_EQ(Titulos(10402), QStringLiteral("777"));
}

// Each customer stands for one kind of document: 1041 has a company number, 1042 a personal one
// and 1043 none, for which zeros and ISENTO are printed. Freight kind F prints the value and a 2,
// kind C prints 0,00 and a 1.
TEST_F(LobrainQuenida, LobrainCustomerDocumentsFreightKindsAndAReprint) {
    struct Caso {
        int cliente;
        const char* frete;
        QString documento, inscricao, valorFrete, tipo;
    };
    for (const Caso& k : {
             Caso{1041, "F", QStringLiteral("10.410.410/0010-41"), QStringLiteral("13.104.104-1"),
                  QStringLiteral("12,50"), QStringLiteral("2")},
             Caso{1042, "C", QStringLiteral("104.104.104-10"), QStringLiteral("999"), QStringLiteral("0,00"),
                  QStringLiteral("1")},
             Caso{1043, "F", QStringLiteral("00.000.000/0000-00"), QStringLiteral("ISENTO"), QStringLiteral("12,50"),
                  QStringLiteral("2")},
         }) {
        SCOPED_TRACE(k.cliente);
        InsertRows();
        Nota(10401, 401, 2, "M", "G", 1, 1, 1234.56, k.cliente);
        Campo(10401, QStringLiteral("tipo_frete = '%1'").arg(QString::fromLatin1(k.frete)));
        Seleciona({10401});
        EsperaSetup();
        EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Lobrain));
        EXPECT_EQ(Em(17, 110), k.documento);
        EXPECT_EQ(Em(22, 104), k.inscricao);
        EXPECT_EQ(Em(63, 23), k.valorFrete);
        EXPECT_EQ(Em(67, 99), k.tipo);
    }
    // A reprint prints its number and writes nothing.
    Campo(10401, QStringLiteral("nota_saida = 999"));
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Lobrain));
    EXPECT_EQ(Em(7, 106), QStringLiteral("000999"));
    EXPECT_EQ(Sequencia(2), QStringLiteral("401"));
    EXPECT_EQ(Titulos(10401), QStringLiteral("401-1"));
}

// Uses a note with several items and titles next to one for a customer without documents, so that
// the stored page model covers both the full and the sparse form. Exactly two pages for two notes
// rules out an empty page after the last one.
TEST_F(LobrainQuenida, LobrainGoldenPageModelAndNoTrailingPage) {
    Nota(10401, 401, 2, "M", "G", 3, 2);
    Campo(10401, QStringLiteral("observacoes_corpo = 'Entrega no período da manhã', sequencial_transportadora = null,"
                                " observacoes_adicionais = 'Pedido 55 do representante José'"));
    Nota(10402, 402, 2, "M", "G", 1, 1, 99.9, 1043);
    Seleciona({10401, 10402});
    EsperaSetup();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Lobrain));
    ASSERT_EQ(Paginas(), 2);
    // No carrier: one blank; no ICMS: no base.
    EXPECT_EQ(Em(67, 12), QStringLiteral(" "));
    EXPECT_EQ(Em(60, 23), QStringLiteral("0,00"));
    ComparaGolden(QStringLiteral("avulsa-lobrain"));
}

// ------------------------------------------------------------- Quenida: gate, page, numbering

TEST_F(LobrainQuenida, QuenidaRefusedDialogDoesNothingAndTheCallersPageStays) {
    // A refusal must come before any database work, so the round-trip counter is compared first.
    // Reading the situation afterwards is itself a round trip and has to stay below that check.
    Nota(10401, 0, 6);
    Seleciona({10401});
    PaginaQuenida();
    Gate(false);
    const long long antes = DatabaseRoundTrips();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Quenida));
    EXPECT_EQ(DatabaseRoundTrips(), antes);
    EXPECT_FALSE(rd.Aberto());
    EXPECT_TRUE(rd.Trabalho().Vazio());
    EXPECT_EQ(Situacao(10401), QStringLiteral("G"));

    // The same selection prints once the gate is accepted, which shows that the refusal left
    // nothing behind. The page size is still the caller's after a complete run as well.
    EXPECT_FALSE(Quenida());
    EXPECT_TRUE(rd.OpcoesPreview.Preview);
    EXPECT_EQ(LinhasDaPagina(), 72);
    EXPECT_EQ(rd.TamanhoQteColunas(), 170);
}

// Three ways to a number, starting from a sequence at 500. Without form control, a new note
// ignores its stored 123 and takes 501. With form control it keeps 123, and the sequence is set to
// that, even downwards. A note already printed keeps 123 and changes neither the sequence nor its
// title.
TEST_F(LobrainQuenida, QuenidaNumbersFromTheSequenceOrPrintsTheStoredNumber) {
    struct Caso {
        int controla;
        const char* situacao;
        QString impresso, gravado, sequencia, titulo;
    };
    for (const Caso& k : {
             Caso{0, "G", QStringLiteral("000501"), QStringLiteral("501"), QStringLiteral("501"), QStringLiteral("501-1")},
             Caso{1, "G", QStringLiteral("000123"), QStringLiteral("123"), QStringLiteral("123"), QStringLiteral("123-1")},
             Caso{0, "I", QStringLiteral("000123"), QStringLiteral("123"), QStringLiteral("500"),
                  QStringLiteral("000123-1")},
         }) {
        SCOPED_TRACE(k.controla);
        SCOPED_TRACE(k.situacao);
        InsertRows();
        Run(QStringLiteral("update kaldo.config_kaldo set controla_formulario = %1").arg(k.controla));
        Nota(10401, 123, 6, "M", k.situacao, 2, 1);
        Seleciona({10401});
        PaginaQuenida();
        EXPECT_FALSE(Quenida());
        EXPECT_EQ(Em(7, 148), k.impresso);
        EXPECT_EQ(Em(68, 107), k.impresso);
        EXPECT_EQ(Numero(10401), k.gravado);
        EXPECT_EQ(Sequencia(6), k.sequencia);
        EXPECT_EQ(Titulos(10401), k.titulo);
        EXPECT_EQ(Situacao(10401), QStringLiteral("I"));
    }
}

TEST_F(LobrainQuenida, QuenidaTagsTheReadOfTheNextNumber) {
    Nota(10401, 0, 6);
    Seleciona({10401});
    PaginaQuenida();
    // The run happens inside the call, which hands back the recorded statements that mention
    // proxima_nota. The list is then searched for an entry equal to the whole statement, apart
    // from upper and lower case, so a change in its text, its tag or its parameter fails the test.
    const QStringList lidas =
        kaldo::test::ComandosRegistrados(QStringLiteral("proxima_nota"), [this] { EXPECT_FALSE(Quenida()); });
    EXPECT_EQ(Numero(10401), QStringLiteral("501"));
    EXPECT_TRUE(lidas.contains(QStringLiteral("Select /*PRG# 4453*/ Max(sequencia_nota) + 1 proxima_nota"
                                              " from kaldo_mat.nota_saida_sequencia where codigo_empresa = $1"),
                               Qt::CaseInsensitive))
        << lidas.join(u'\n').toStdString();
}

// The first note is already printed and needs no sequence, so it gives one good page before the
// run reaches company 4, whose row has been removed.
TEST_F(LobrainQuenida, QuenidaWithoutSequenceRowStopsWithTheMessageAndComposesNothing) {
    Nota(10401, 0, 6, "M", "I");
    Nota(10402, 0, 4);
    Run(QStringLiteral("delete from kaldo_mat.nota_saida_sequencia where codigo_empresa = 4"));
    Seleciona({10401, 10402});
    PaginaQuenida();
    Gate();
    // The check inside Then looks at the connection in connection with the message: no transaction
    // may be open by then, since one held while a user reads it would keep its locks against the
    // other workstations.
    ui.ExpectMessage(mtError, QStringLiteral("Não há sequência de notas fiscais cadastrada para a empresa 4"))
        .Then([this] { EXPECT_FALSE(db->InTransaction()); });
    Preview();
    EXPECT_TRUE(Imprime(&Impressao_Nota_Avulsa_Quenida));
    // The printed note before it goes out; nothing of the refused one.
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));
    EXPECT_EQ(Numero(10402), QStringLiteral("0"));
}

// The first note commits with 501. The second takes a number and then fails, and that number must
// go back: the sequence stays at 501, the note at 0 and its title at 000000-1. This only holds
// while reservation, titles and note are written in one transaction per note.
TEST_F(LobrainQuenida, QuenidaAFailedNoteRollsItsReservationBack) {
    Nota(10401, 0, 6, "M", "G", 1, 1);
    Nota(10402, 0, 6, "M", "G", 1, 1);
    // A product code that is no number fails the item query after the number is taken.
    Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = 'X1' where sequencial_nota_saida = 10402"));
    Seleciona({10401, 10402});
    PaginaQuenida();
    Gate();
    // The preview is expected although the run ends with an exception, because the page of the
    // first note is already composed and still has to reach the user.
    Preview();
    EXPECT_ANY_THROW(Imprime(&Impressao_Nota_Avulsa_Quenida));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Numero(10401), QStringLiteral("501"));
    EXPECT_EQ(Numero(10402), QStringLiteral("0"));
    EXPECT_EQ(Situacao(10402), QStringLiteral("G"));
    EXPECT_EQ(Sequencia(6), QStringLiteral("501"));
    EXPECT_EQ(Titulos(10402), QStringLiteral("000000-1"));
}

// ------------------------------------------------------------- Quenida: pages

TEST_F(LobrainQuenida, QuenidaContinuesLongNotesOverPages) {
    struct Caso {
        int itens, paginas;
        std::vector<int> ultimasPorPagina;   // last item line of each page (0: none)
    };
    for (const Caso& k : {Caso{14, 1, {41}}, Caso{15, 2, {41, 28}}, Caso{27, 3, {41, 40, 0}}}) {
        SCOPED_TRACE(k.itens);
        InsertRows();
        Nota(10401, 0, 6, "M", "G", k.itens);
        Campo(10401, QStringLiteral("observacoes_corpo = 'Remessa parcial'"));
        Seleciona({10401});
        PaginaQuenida();
        EXPECT_FALSE(Quenida());
        ASSERT_EQ(Paginas(), k.paginas);
        for (int p = 1; p <= k.paginas; ++p) {
            SCOPED_TRACE(p);
            const auto l = LinhasDeItens(p, 15);
            // back() on an empty vector is undefined, so a page without items is read as 0, the
            // value the case table uses for it.
            EXPECT_EQ(l.empty() ? 0 : l.back(), k.ultimasPorPagina[p - 1]);
            EXPECT_EQ(Em(7, 148, p), QStringLiteral("000501"));
            EXPECT_EQ(Em(68, 107, p), QStringLiteral("000501"));
        }
        // The remark on line 41, beside item 14 on a single page.
        EXPECT_EQ(Em(41, 9, k.paginas), QStringLiteral("Remessa parcial"));
        if (k.itens == 14) {
            EXPECT_EQ(Com(QStringLiteral("TRANSPORT")), QStringList());
        }
        if (k.itens == 15) {
            EXPECT_EQ(Com(QStringLiteral("TRANSPORT")), QStringList{"42,28 " + kTransportar + Soma(14, "##,###,##0.00")});
            EXPECT_EQ(Em(45, 26), QStringLiteral("******"));
            EXPECT_EQ(Em(54, 152), QStringLiteral("*******"));
            EXPECT_EQ(Com(QStringLiteral("TRANSPORT"), 2), QStringList{"27,10 " + kTransporte + Soma(14, "###,###,##0.00")});
            EXPECT_EQ(Em(28, 15, 2), QStringLiteral("Picanha 15"));
            EXPECT_EQ(Em(45, 148, 2), QStringLiteral("1.234,56"));
            EXPECT_EQ(Em(17, 5, 2), QStringLiteral("1041 - Açougue Boi Bravo"));
        }
        // The carried sum grows over the whole note and is not a page subtotal: page 2 opens with
        // 26.775,00 for 14 items and closes with 96.390,00 for all 27.
        if (k.itens == 27) {
            EXPECT_EQ(Com(QStringLiteral("TRANSPORT"), 2),
                      (QStringList{"27,10 " + kTransporte + Soma(14, "###,###,##0.00"),
                                   "41,28 " + kTransportar + Soma(27, "##,###,##0.00")}));
            EXPECT_EQ(Com(QStringLiteral("TRANSPORT"), 3), QStringList{"27,10 " + kTransporte + Soma(27, "###,###,##0.00")});
            EXPECT_EQ(Em(45, 26, 3), QStringLiteral("0,00"));
        }
    }
}

TEST_F(LobrainQuenida, QuenidaADescriptionSplitByABreakAndTwoNotesWithFreshTotals) {
    Nota(10401, 0, 6, "M", "G", 15);
    // 60 characters make two pieces, 53 and 7. The break falls between them, and the carried sum
    // already includes item 14 in full although its second piece is still to come.
    DescricaoDoItem(10401, 14, QStringLiteral("repeat('x', 53) || repeat('y', 7)"));
    Nota(10402, 0, 6, "M", "G", 15);
    Seleciona({10401, 10402});
    PaginaQuenida();
    EXPECT_FALSE(Quenida());
    ASSERT_EQ(Paginas(), 4);
    // Item 14 fills the first page with its first piece; the carry lines come
    // between its two pieces, and the second piece opens the next page.
    EXPECT_EQ(Em(41, 15), QString(53, u'x'));
    EXPECT_EQ(Com(QStringLiteral("TRANSPORT")), QStringList{"42,28 " + kTransportar + Soma(14, "##,###,##0.00")});
    EXPECT_EQ(Em(28, 15, 2), QString(7, u'y'));
    EXPECT_EQ(Em(29, 15, 2), QStringLiteral("Picanha 15"));
    // The second note starts again: its own number, a full first page, its own total.
    EXPECT_EQ(Em(7, 148, 3), QStringLiteral("000502"));
    EXPECT_EQ(Com(QStringLiteral("TRANSPORT"), 3), QStringList{"42,28 " + kTransportar + Soma(14, "##,###,##0.00")});
    EXPECT_EQ(Com(QStringLiteral("TRANSPORT"), 4), QStringList{"27,10 " + kTransporte + Soma(14, "###,###,##0.00")});
    EXPECT_EQ(Sequencia(6), QStringLiteral("502"));
}

TEST_F(LobrainQuenida, QuenidaDescriptionsBeyondThePagesCountedStillBreakAndNeverRunIntoTheTotals) {
    // A piece carried over by a break was counted on the page it left: the new
    // page starts its count at 0, so it holds 14 lines (28 to 41) when its own
    // break follows an item's last line, and 13 when it falls before a piece.
    struct Caso {
        const char* nome;
        int itens;
        std::vector<int> ultimas, transportar;   // per page: last description line, carry-out line (0: none)
        int linhas;                              // description lines in all
    };
    // The line counts add up page by page. In the first case 150 characters give pieces of 53, 53
    // and 44, so 14 items need 42 lines, printed as 13 + 13 + 14 + 2. In the second, 28 items and
    // one extra piece need 29 lines, printed as 14 + 14 + 1.
    for (const Caso& k : {
             // 14 items of 150 characters (three pieces): one page counted, four printed.
             Caso{"three pieces each", 14, {40, 40, 41, 29}, {41, 41, 42, 0}, 42},
             // Item 14's second piece opens page 2, then items 15 to 27 fill it.
             Caso{"one split description", 28, {41, 41, 28}, {42, 42, 0}, 29},
         }) {
        SCOPED_TRACE(k.nome);
        InsertRows();
        Nota(10401, 0, 6, "M", "G", k.itens);
        if (k.itens == 14)
            Run(QStringLiteral("update kaldo_mat.item_nota_servico set descricao = 'Picanha ' || repeat('z', 142)"
                               " where sequencial_nota_saida = 10401"));
        else
            DescricaoDoItem(10401, 14, QStringLiteral("repeat('x', 53) || repeat('y', 7)"));
        Seleciona({10401});
        PaginaQuenida();
        EXPECT_FALSE(Quenida());
        ASSERT_EQ(Paginas(), static_cast<int>(k.ultimas.size()));
        int linhas = 0;
        for (int p = 1; p <= Paginas(); ++p) {
            SCOPED_TRACE(p);
            int ultima = 0, transportar = 0;
            for (const TRDItem& i : rd.Trabalho().Paginas[p - 1].Itens) {
                // Counts by column because the later pieces of a description do not start with
                // Picanha. This relies on nothing but descriptions being placed in column 15;
                // another text there would raise the count.
                if (i.Coluna == 15) {
                    ++linhas;
                    ultima = std::max(ultima, i.Linha);
                }
                // The carry-out line has to sit directly below the last description, wherever the
                // page broke, so its line is compared as well as its presence. 0 means that the
                // page has none, as on the last one.
                if (i.Texto.startsWith(kTransportar)) transportar = i.Linha;
            }
            EXPECT_EQ(ultima, k.ultimas[p - 1]);
            EXPECT_EQ(transportar, k.transportar[p - 1]);
            if (p > 1) {
                EXPECT_EQ(Com(kTransporte, p).size(), 1);
                // value(0) gives an empty string when the list is empty, so a missing carry-in
                // line fails the check instead of crashing the test.
                EXPECT_TRUE(Com(kTransporte, p).value(0).startsWith(QStringLiteral("27,10 ")));
            }
        }
        // Every piece printed.
        EXPECT_EQ(linhas, k.linhas);
    }
}

// ------------------------------------------------------------- Quenida: columns, blocks, closing lines

TEST_F(LobrainQuenida, QuenidaItemColumnsWithAndWithoutIpiAndTheTypeMark) {
    struct Caso {
        int empresa;
        QString marca;
        int peso, total, icms, ipi, valorIpi, substituicao;
    };
    for (const Caso& k : {Caso{1, QStringLiteral("XX"), 77, 147, 159, 0, 0, 120},
                          Caso{6, QString(), 70, 127, 142, 148, 154, 116}}) {
        SCOPED_TRACE(k.empresa);
        InsertRows();
        Nota(10401, 0, k.empresa, "M", "G", 1);
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set ipi = 5, ipi_valor = 12.75 where sequencial_nota_saida = 10401"));
        Seleciona({10401});
        PaginaQuenida();
        EXPECT_FALSE(Quenida());
        EXPECT_EQ(Em(8, 105), k.marca);
        EXPECT_EQ(Em(28, 5), QStringLiteral("    1041"));
        EXPECT_EQ(Em(28, k.peso), QStringLiteral("      10,000"));
        EXPECT_EQ(Em(28, k.total), QStringLiteral("    255,00"));
        EXPECT_EQ(Em(28, k.icms), QStringLiteral("12,00"));
        if (k.ipi) {
            EXPECT_EQ(Em(28, k.ipi), QStringLiteral("5,00"));
            EXPECT_EQ(Em(28, k.valorIpi), QStringLiteral("   12,75"));
        }
        EXPECT_EQ(Em(45, k.substituicao), QStringLiteral("0,00"));
        // The IPI total: the items' IPI values.
        EXPECT_EQ(Em(47, k.substituicao), QStringLiteral("12,75"));
    }
}

TEST_F(LobrainQuenida, QuenidaTaxSummaryOrFreightIcmsBlock) {
    // Company 1: the summary by nature code; company 60: freight at 12 % of base and 12 % rate.
    Nota(10401, 0, 1, "M", "G", 1);
    // The row with 6101 goes in first and 5101 second, while the page is expected to list 5101
    // first. The summary is therefore ordered by nature code and not by insertion or id.
    Tributacao(1040101, 10401, 1, 2000, 240, 6101);
    Tributacao(1040102, 10401, 1, 1000, 120, 5101);
    Nota(10402, 0, 60, "M", "G", 1);
    // The block is calculated in two steps. The company's 12 % of the freight of 1.000,00 gives a
    // base of 120,00, and the note's rate of 12 % on that base gives 14,40 of ICMS. Both
    // percentages happen to be 12 but come from different tables.
    Campo(10402, QStringLiteral("frete = 1000, aliquota_frete = 12, sequencial_pedido = 8812,"
                                " observacoes_adicionais = 'Frete por conta do emitente'"));
    Seleciona({10401, 10402});
    PaginaQuenida();
    EXPECT_FALSE(Quenida());
    EXPECT_EQ(Em(57, 10), QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
    EXPECT_EQ(Em(58, 10), QStringLiteral("   5101"));
    EXPECT_EQ(Em(58, 19), QStringLiteral("    1.000,00"));
    EXPECT_EQ(Em(58, 32), QStringLiteral("CARNE BOVINA          "));
    EXPECT_EQ(Em(58, 57), QStringLiteral("      120,00"));
    EXPECT_EQ(Em(58, 74), QStringLiteral("12,00"));
    EXPECT_EQ(Em(59, 10), QStringLiteral("   6101"));
    EXPECT_EQ(Em(62, 10), QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
    EXPECT_EQ(Em(69, 115), QString());
    const QStringList frete{
        QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"),
        QStringLiteral("VALOR DA PRESTACAO R$            1.000,00"),
        QStringLiteral("BASE DE CALCULO    R$              120,00"),
        QStringLiteral("ICMS A SER RETIDO  R$               14,40"),
        QStringLiteral("RESPONSAVEL PELO ICMS - TRANSPORTES QUENIDA LTDA"),
    };
    for (int i = 0; i < frete.size(); ++i) EXPECT_EQ(Em(57 + i, 10, 2), frete[i]);
    EXPECT_EQ(Em(69, 115, 2), QStringLiteral("Pedido No. - 8812"));
    // The remarks start below the freight block's last line, the closing line after them.
    EXPECT_EQ(Em(61, 1, 2), QString());
    EXPECT_EQ(Em(62, 1, 2), QStringLiteral("Frete por conta do emitente"));
    EXPECT_EQ(Em(63, 10, 2), QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
    for (const TRDAnomalia& a : rd.Trabalho().Anomalias)
        EXPECT_NE(a.Pagina, 2) << a.Linha << "," << a.Coluna << " " << a.Texto.toStdString();
}

TEST_F(LobrainQuenida, QuenidaRemarksCompanySixBaseAndTheSubstitutionRule) {
    // `fecho` is the additional closing line that only company 6 prints, and an empty one means
    // the standard text comes directly after the remarks. The last two members have defaults, so
    // the first cases can leave them out.
    struct Caso {
        int empresa;
        QString corpo, ramo;
        double substituicao;
        QString linha41, linha42, base, fecho;
        int adicionais = 250;            // length of the additional remarks
        int primeira = 61;               // their first line (62 below the freight block)
    };
    const QString c130 = QString(130, u'k');
    const QString c200 = QString(150, u'm') + QString(50, u'n');
    const QString favor = QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    // All cases have an ordinary base of 1.000,00. If a substitution row exists, company 1 without
    // an activity prints a base of 0,00, while with SOAP the substitution base is added: 1.000 +
    // 500 = 1.500,00. Without such a row the ordinary base is printed unchanged.
    for (const Caso& k : {
             Caso{1, c130, QString(), 500, c130, QString(), QStringLiteral("0,00"), QString()},
             Caso{1, c200, QStringLiteral("SOAP"), 500, QString(150, u'm'), QString(50, u'n'), QStringLiteral("1.500,00"),
                  QString()},
             Caso{6, QString(), QString(), 0, QString(), QString(), QStringLiteral("1.000,00"),
                  QStringLiteral("BASE ICMS(R$ 1.000,00)")},
             // Past 160 the third and fourth pieces print as a pair: the last line is 64 (65).
             Caso{6, QString(), QString(), 0, QString(), QString(), QStringLiteral("1.000,00"),
                  QStringLiteral("BASE ICMS(R$ 1.000,00)"), 200},
             Caso{60, QString(), QString(), 0, QString(), QString(), QStringLiteral("1.000,00"), QString(), 200, 62},
         }) {
        SCOPED_TRACE(k.empresa);
        SCOPED_TRACE(k.ramo.toStdString());
        SCOPED_TRACE(k.adicionais);
        InsertRows();
        // nullif turns the empty text into a database null, so the case without an activity tests
        // a missing value and not an empty string. The body remark below is handled the same way.
        Run(QStringLiteral("update kaldo_fis.empresa set ramo_atividade = nullif('%1', '') where codigo_empresa = 1")
                .arg(k.ramo));
        Nota(10401, 0, k.empresa, "M", "G", 1);
        // rpad extends the 160 letters with r's to the wanted length; a length below 160 would cut
        // the q's instead. 250 gives lines of 80, 80, 80 and 10, and 200 gives 80, 80, 40 and an
        // empty one.
        Campo(10401, QStringLiteral("observacoes_corpo = nullif('%1', ''),"
                                    " observacoes_adicionais = rpad(repeat('p', 80) || repeat('q', 80), %2, 'r')")
                         .arg(k.corpo)
                         .arg(k.adicionais));
        Tributacao(1040101, 10401, 1, 1000, 120);
        if (k.substituicao > 0) Tributacao(1040102, 10401, 2, k.substituicao, 60);
        Seleciona({10401});
        PaginaQuenida();
        EXPECT_FALSE(Quenida());
        EXPECT_EQ(Em(41, 9), k.linha41);
        EXPECT_EQ(Em(42, 9), k.linha42);
        EXPECT_EQ(Em(45, 26), k.base);
        // The additional remarks: 80 a line, the closing lines after the fourth.
        const int a = k.primeira;
        EXPECT_EQ(Em(a, 1), QString(80, u'p'));
        EXPECT_EQ(Em(a + 1, 1), QString(80, u'q'));
        EXPECT_EQ(Em(a + 2, 1), QString(std::min(k.adicionais - 160, 80), u'r'));
        EXPECT_EQ(Em(a + 3, 1), QString(std::max(k.adicionais - 240, 0), u'r'));
        EXPECT_EQ(Em(a + 4, 10), k.fecho.isEmpty() ? favor : k.fecho);
        if (!k.fecho.isEmpty()) {
            EXPECT_EQ(Em(a + 5, 10), favor);
        }
    }
}

TEST_F(LobrainQuenida, QuenidaCustomerDocumentAndRegistration) {
    struct Caso {
        int cliente;
        bool propriedade;
        QString documento, inscricao, cidade;
    };
    // Customer 1042 runs twice: with a rural property the registration and the city come from the
    // property, the city by way of its postal code, while the document stays the customer's own.
    // For 1043 this form prints just the punctuation and no registration, where Lobrain prints
    // zeros and ISENTO.
    for (const Caso& k : {
             Caso{1041, false, QStringLiteral("10.410.410/0010-41"), QStringLiteral("13.104.104-1"), QStringLiteral("Cuiabá")},
             Caso{1042, false, QStringLiteral("104.104.104-10"), QStringLiteral("ISENTO"), QStringLiteral("Várzea Grande")},
             Caso{1042, true, QStringLiteral("104.104.104-10"), QStringLiteral("PR-112"), QStringLiteral("Sorriso")},
             Caso{1043, false, QStringLiteral("..-"), QString(), QStringLiteral("Miami")},
         }) {
        SCOPED_TRACE(k.cliente);
        SCOPED_TRACE(k.propriedade);
        InsertRows();
        Nota(10401, 0, 6, "M", "G", 1, 0, 1234.56, k.cliente);
        if (k.propriedade) Campo(10401, QStringLiteral("id_propriedade_rural = 1121"));
        Seleciona({10401});
        PaginaQuenida();
        EXPECT_FALSE(Quenida());
        EXPECT_EQ(Em(17, 115), k.documento);
        EXPECT_EQ(Em(21, 120), k.inscricao);
        EXPECT_EQ(Em(21, 5), k.cidade);
    }
}

TEST_F(LobrainQuenida, QuenidaGoldenPageModelAndPrinterBytesOfAFifteenItemNote) {
    Nota(10401, 0, 1, "M", "G", 15, 2);
    Campo(10401, QStringLiteral("observacoes_corpo = 'Entrega na câmara fria', sequencial_transportadora = null"));
    Tributacao(1040101, 10401, 1, 3825, 459);
    Seleciona({10401});
    PaginaQuenida();
    Gate();
    Preview(true);   // printed from the preview
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Quenida));
    ASSERT_EQ(Paginas(), 2);
    // Without a carrier this form prints a fixed text, where Lobrain places a single blank.
    EXPECT_EQ(Em(50, 9, 2), QStringLiteral("O PROPRIO"));
    ComparaGolden(QStringLiteral("avulsa-quenida"));
    const QString shots = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    // Saves a picture of the second page when a folder is given in the environment. It plays no
    // part in the result of the test.
    if (!shots.isEmpty())
        RenderReportPage(rd.Documento().Page(2), 100).save(QDir(shots).filePath(QStringLiteral("avulsa-quenida-p2.png")));
    // Printing from the preview must send exactly one job. This is an ASSERT because the lines
    // below read its first element.
    ASSERT_EQ(enviados.size(), 1u);
    const QString arquivo = QStringLiteral(KALDO_SOURCE_DIR "/tests/layouts/standalone/golden/avulsa-quenida.prn");
    QFile g(arquivo);
    // With KALDO_UPDATE_GOLDEN set, the bytes are stored and not compared, so such a run says
    // nothing about whether they are right. Look at the difference in the stored file before
    // keeping it.
    if (qEnvironmentVariableIsSet("KALDO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(enviados.front());
    } else {
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        EXPECT_EQ(g.readAll(), enviados.front());
    }
    // The component's default transliterates the accents for the printer.
    EXPECT_TRUE(enviados.front().contains("Acougue Boi Bravo"));
    EXPECT_TRUE(enviados.front().contains("A TRANSPORTAR....    "));
}

// ------------------------------------------------------------- Quenida: sixteen workstations

namespace {

// The part each child process plays in the sixteen-process test. It works on the rows the parent
// has prepared in the same database and takes its five notes from the environment.
class QuenidaEstacao : public LobrainQuenida {
protected:
    void SetUp() override {
        // In an ordinary run of the test program the variable is missing and the test skips itself
        // before a connection is opened. TearDown is still called after a skip, which is why it
        // checks `db` first.
        if (qEnvironmentVariableIsEmpty("KALDO_QUENIDA_NOTAS")) GTEST_SKIP() << "run by LobrainQuenida.Sixteen...";
        LobrainQuenida::SetUp();
    }
    void TearDown() override {
        if (db) LobrainQuenida::TearDown();
    }
    // Must stay empty: inserting the base rows here would reset the sequence and the notes under
    // the other processes.
    void InsertRows() override {}   // the parent's rows
};

} // namespace

TEST_F(QuenidaEstacao, FiveNotes) {
    for (const QString& k : qEnvironmentVariable("KALDO_QUENIDA_NOTAS").split(u','))
        Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (0, %1)").arg(k.toInt()));
    Gate();
    Preview();
    // The start line. The parent holds lock 112 exclusively, so each process stops here until it
    // is released. The lock is taken shared, so all of them pass together and not one after
    // another, and it is given back at once.
    Run(QStringLiteral("select pg_advisory_lock_shared(112)"));
    Run(QStringLiteral("select pg_advisory_unlock_shared(112)"));
    PaginaQuenida();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Quenida));
    // Five pages also show that each process printed its own selection and none of the notes given
    // to the others.
    EXPECT_EQ(Paginas(), 5);
}

TEST_F(LobrainQuenida, SixteenProcessesNumberQuenidaNotesOnceAndInSequence) {
    // 80 unnumbered notes of company 6, keys 10401 to 10480, five for each of the sixteen
    // processes. The sequence stands at 500, so the run has to hand out 501 to 580.
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                       " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,"
                       " total_produtos, valor_total, tipo_frete, frete)"
                       " select 10401 + k, 0, 6, 'M', 'G', 1041, 1041, timestamp '2026-03-05', timestamp '2026-03-06',"
                       " 10, 10, 'C', 0 from generate_series(0, 79) k"));
    // A connection of its own for the start lock. An advisory lock of this kind belongs to the
    // session that took it, so lock and unlock must go through the same connection.
    PGconn* largada = kaldo::test::Connect();
    auto valor = [largada](const char* sql) {
        PGresult* r = PQexec(largada, sql);
        // The value is copied into a QString before PQclear, which frees the memory PQgetvalue
        // points to. A failed query or one without rows gives an empty string, which the waiting
        // loop below simply counts as not yet ready.
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                     : QString();
        PQclear(r);
        return v;
    };
    // Must be taken before the first process starts, or a quick one could cross the start line
    // alone and number its notes without competition.
    valor("select pg_advisory_lock(112)");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KALDO_TEST_DATABASE"), QString::fromStdString(kaldo::test::DatabaseName()));
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int i = 0; i < 16; ++i) {
        QStringList notas;
        // Process i gets the five keys from 10401 + 5i on, so process 0 has 10401 to 10405 and
        // process 15 has 10476 to 10480. No note is given to two processes.
        for (int j = 0; j < 5; ++j) notas << QString::number(10401 + i * 5 + j);
        env.insert(QStringLiteral("KALDO_QUENIDA_NOTAS"), notas.join(u','));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same test program again, limited to the one test that does the printing.
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=QuenidaEstacao.FiveNotes")});
        ASSERT_TRUE(p->waitForStarted(10000));
        estacoes.push_back(std::move(p));
    }
    // Locks not granted are the processes waiting at the start line. pg_locks covers the whole
    // server, so the count is limited to this database; otherwise another test run could be
    // counted as well.
    const char* esperando = "select count(*) from pg_locks where locktype = 'advisory' and not granted and database = (select oid from pg_database where datname = current_database())";
    // Polls every 50 ms, at most 2400 times, which makes about two minutes. If some process never
    // arrives, the loop ends anyway and the check after it reports the count.
    for (int i = 0; i < 2400 && valor(esperando) != QLatin1String("16"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(valor(esperando), QStringLiteral("16"));
    QElapsedTimer relogio;
    // Started only when all are waiting, so the time printed at the end leaves out the start of
    // the processes and their connections.
    relogio.start();
    valor("select pg_advisory_unlock(112)");
    for (auto& p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString saida = QString::fromLocal8Bit(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
        // The exit code is not enough, since a skipped test also ends with 0. The text proves that
        // the test really ran and passed.
        EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
    }
    std::printf("Quenida stand-alone, 16 processes x 5 notes: %lld ms from the start line\n",
                static_cast<long long>(relogio.elapsed()));
    PQfinish(largada);
    const QString notas = QStringLiteral(" from kaldo_mat.nota_saida where sequencial_nota_saida between 10401 and 10480");
    // 80 different numbers, with 501 as the lowest and 580 as the highest, leave no room for a gap
    // or a duplicate. The sequence must then stand at 500 + 80.
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct nota_saida)") + notas + QStringLiteral(" and situacao = 'I'")),
              QStringLiteral("80"));
    EXPECT_EQ(Valor(QStringLiteral("select concat(min(nota_saida), '-', max(nota_saida))") + notas),
              QStringLiteral("501-580"));
    EXPECT_EQ(Sequencia(6), QStringLiteral("580"));
}

// ------------------------------------------------------------- benchmark

TEST_F(LobrainQuenida, TwoHundredLobrainNotesInOneJob) {
    // Removes rows with these keys before inserting them, since an interrupted run would not have
    // reached the deletes at the end and the inserts would meet its rows.
    Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida between 1120000 and 1120199"));
    Run(QStringLiteral("delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 1120000 and 1120199"));
    Run(QStringLiteral("insert into kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem,"
                       " situacao, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,"
                       " total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora)"
                       " select 1120000 + k, 2000 + k, 2, 'M', 'G', 1041, 1041, timestamp '2026-03-05',"
                       " timestamp '2026-03-06', 3825, 3825, 'C', 0, 1041 from generate_series(0, 199) k"));
    // Fifteen items a note keeps each one below the limit of 20 rows, so no message interrupts the
    // job.
    Run(QStringLiteral("insert into kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,"
                       " icms, ipi, codigo_situacao_tributaria)"
                       " select (1120000 + k) * 100 + g, 1120000 + k, '1041', 'Picanha ' || g, 'KG', g, g, 25.5,"
                       " 255 * g, 12, 0, '000' from generate_series(0, 199) k, generate_series(1, 15) g"));
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) select 0, 1120000 + k from generate_series(0, 199) k"));
    EsperaSetup();
    // Read after the rows and the selection are in place, so the difference counts the round trips
    // of the print alone. `viagens` is taken before the checks below, which query the database
    // themselves.
    const long long antes = DatabaseRoundTrips();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Imprime(&Impressao_Nota_Avulsa_Lobrain));
    const qint64 ms = t.elapsed();
    const long long viagens = DatabaseRoundTrips() - antes;
    EXPECT_EQ(Paginas(), 200);
    // The notes carry 2000 to 2199, and the sequence ends on the number of the last one printed.
    EXPECT_EQ(Sequencia(2), QStringLiteral("2199"));
    // Time and round trips are recorded and printed but not checked against a limit, so a slower
    // run does not fail here.
    RecordProperty("milliseconds", static_cast<int>(ms));
    RecordProperty("round_trips", static_cast<int>(viagens));
    std::printf("200 stand-alone notes of 15 rows on the Lobrain form: %lld ms, %lld round trips (%.1f a note)\n",
                static_cast<long long>(ms), viagens, viagens / 200.0);
    Run(QStringLiteral("delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 1120000 and 1120199"));
    Run(QStringLiteral("delete from kaldo_mat.nota_saida where sequencial_nota_saida between 1120000 and 1120199"));
}
