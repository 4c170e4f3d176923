// The full-page certificates and guides and the Plunt guide through the
// screen's click and the library's own export table: the shape of every page
// (product, filler and remark lines) over tables of cases, the footers'
// items, golden renderings, the edible check and the remarks that end.
#include "core/Rotinas.h"
#include "platform/print/ReportOutput.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"

#include <QDir>
#include <map>
#include "tests/layouts/certificates/CertificadoFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// These names go to Configura as they stand, and their spelling is mixed: some use underscores and
// small letters, others capitals without underscores, such as ImpressaoGuiaTransito.
const QString kCertNastrel = QStringLiteral("ex_impressao_certificado_sanitario_nastrel");
const QString kCertDorphane = QStringLiteral("ex_impressao_certificado_sanitario_nastrel_dorphane");
const QString kCertNastrelPlunt = QStringLiteral("ex_ImpressaoCertificadoSanitarioNastrelPlunt");
const QString kCertRengol = QStringLiteral("ex_impressao_certificado_sanitario_rengol");
const QString kCertVolmiter = QStringLiteral("ex_impressao_certificado_sanitario_nastrel_volmiter");
const QString kGuiaNastrel = QStringLiteral("ex_impressao_guia_transito_nastrel");
const QString kGuiaDorphane = QStringLiteral("ex_impressao_guia_transito_nastrel_dorphane");
const QString kGuiaNastrelPlunt = QStringLiteral("ex_ImpressaoGuiaTransitoNastrelPlunt");
const QString kGuiaLostrevi = QStringLiteral("ex_impressao_guia_transito_lostrevi");
const QString kGuiaPlunt = QStringLiteral("ex_impressao_guia_transito_plunt");

// The test ignores case because the names hold both "guia" and "Guia". No certificate name above
// contains the word, so a false result means certificate throughout these tests.
bool EhGuia(const QString& leiaute) { return leiaute.contains(QLatin1String("Guia"), Qt::CaseInsensitive); }

// n characters of remarks, no blank at either end.
QString Observacao(int n) {
    // Each round adds five characters, "OBS0 " to "OBS9 " and round again, until n is reached or
    // passed; the text is then cut to n. For n = 121 the cut leaves 24 whole groups and an "O",
    // one character more than a 120-wide line.
    QString s;
    for (int i = 0; s.size() < n; ++i) s += QStringLiteral("OBS%1 ").arg(i % 10);
    s = s.left(n);
    // A blank at the end would be lost to trimming and the remark would come out shorter than n.
    // With n = 60 the last group "OBS1 " becomes "OBS1Z". For n = 0 the text is empty and this
    // step does nothing.
    if (s.endsWith(u' ')) s[s.size() - 1] = u'Z';
    return s;
}

// Edible flags of the note: 1 edible, 0 not, -1 no flag.
enum { Nulo = -1 };

// Helpers that print one case from start to end and reduce the resulting page model to short
// strings. Cases in one test share the database rows, the form and the list of sent jobs, so a
// loop calls DeNovo before each of them.
class PaginaInteira : public Certificado {
protected:
    // The base rows come first, then the second company's rows are removed, items before their
    // note and the company last. DeNovo runs this between cases, so a note added by
    // NotaDeOutraEmpresa does not reach the next case. Rows added there must keep to keys 91400 to
    // 91499 and company 914, or they stay behind.
    void InsertRows() override {
        Certificado::InsertRows();
        for (const char* s : {"delete from kaldo_mat.item_nota_servico where sequencial_nota_saida between 91400 and 91499",
                              "delete from kaldo_mat.nota_saida where sequencial_nota_saida between 91400 and 91499",
                              "delete from kaldo_ven.produto where sequencial_produto between 91400 and 91499",
                              "delete from kaldo_fis.empresa where codigo_empresa = 914"})
            Run(QString::fromLatin1(s));
    }
    // Prints `itens` products with the remark through the configured layout.
    void Imprime(const QString& leiaute, int itens, const QString& memo, int comestivel = 1) {
        // Products without a flag need the call with no list at all; -1 is a mark of these tests
        // and must not be passed on as a flag.
        if (comestivel == Nulo) Nota(itens);
        else Nota(itens, {comestivel});
        // Configura takes the guide layout first and the certificate layout second. The one not
        // under test is left empty, and the click below uses the same pairing: 0 for the guide, 1
        // for the certificate.
        Configura(EhGuia(leiaute) ? leiaute : QString(), EhGuia(leiaute) ? QString() : leiaute);
        Mostra();
        // The remark goes into the shown form, so it has to come after Mostra and before the click
        // that prints.
        form->Memo1->SetText(memo);
        Clica(EhGuia(leiaute) ? 0 : 1);
        // Exactly one job must have been sent, so a second Imprime in the same test needs DeNovo
        // in between. A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(enviados.size(), 1u) << leiaute.toStdString();
    }
    // Puts the rows back and empties the list of sent jobs. Screen values are not touched here; a
    // test sets those after its own Mostra.
    void DeNovo() {
        InsertRows();
        enviados.clear();
    }
    // The page's rows at the given columns as runs: P product, X filler,
    // R remark ("P16-20 X21-33").
    QString Forma(int pagina, std::initializer_list<int> colunas) {
        // Keyed by line, so the runs come out from top to bottom whatever order the items were
        // printed in. If two items of the chosen columns share a line, the later one decides its
        // kind.
        std::map<int, QChar> tipo;
        // Pages are counted from 1 in the tests and from 0 in the list.
        for (const TRDItem& i : Job().Paginas.at(static_cast<size_t>(pagina - 1)).Itens) {
            if (std::find(colunas.begin(), colunas.end(), i.Coluna) == colunas.end()) continue;
            // Whatever is neither filler nor product counts as a remark. The columns passed in
            // must therefore hold nothing but body rows, or a heading or footer item would show up
            // as an R.
            QChar t = u'R';
            if (i.Texto.startsWith(QLatin1String("xxx"))) t = u'X';
            else if (i.Texto.startsWith(QLatin1String("CORTE")) || i.Texto.startsWith(QLatin1String("CS"))) t = u'P';
            // The last item read for a line overwrites the kind stored before it.
            tipo[i.Linha] = t;
        }
        QStringList runs;
        auto it = tipo.begin();
        while (it != tipo.end()) {
            const int de = it->first;
            int ate = de;
            const QChar t = it->second;
            auto j = std::next(it);
            while (j != tipo.end() && j->second == t && j->first == ate + 1) ate = (j++)->first;
            // A run of one line is written without a range, as "P16".
            runs << (de == ate ? QStringLiteral("%1%2").arg(t).arg(de) : QStringLiteral("%1%2-%3").arg(t).arg(de).arg(ate));
            it = j;
        }
        return runs.join(u' ');
    }
    // One string for each page in order, so comparing the list with the expected one checks the
    // number of pages too.
    QStringList Formas(std::initializer_list<int> colunas) {
        QStringList r;
        for (size_t p = 1; p <= Job().Paginas.size(); ++p) r << Forma(static_cast<int>(p), colunas);
        return r;
    }
    // Returns the font flags of the first item at that exact place, or 0 if there is none. A
    // caller that tests a single flag for absence cannot tell a missing item from one in another
    // font.
    TFonte Fonte(int pagina, int linha, int coluna) {
        for (const TRDItem& i : Job().Paginas.at(static_cast<size_t>(pagina - 1)).Itens)
            if (i.Linha == linha && i.Coluna == coluna) return i.Fonte;
        return 0;
    }
    // The same number on another company's note, of products with this flag.
    void NotaDeOutraEmpresa(int comestivel) {
        // The second note differs from the tested one in company and key but carries the same
        // number, which is what a lookup by number alone would confuse. Its one product takes the
        // flag given by the caller.
        Insert(QStringLiteral("kaldo_fis.empresa"), {{"codigo_empresa", 914}, {"razao_social", "OUTRO FRIGORIFICO"}});
        Insert(QStringLiteral("kaldo_mat.nota_saida"),
               {{"sequencial_nota_saida", 91401}, {"nota_saida", kNumeroNotaPlanta}, {"codigo_empresa", 914},
                {"codigo_cliente", 91301}, {"situacao", "I"}, {"origem", "A"}});
        Insert(QStringLiteral("kaldo_ven.produto"),
               {{"sequencial_produto", 91401}, {"codigo_produto", "OE01"}, {"descricao", "OUTRO"}, {"comestivel", comestivel}});
        Insert(QStringLiteral("kaldo_mat.item_nota_servico"),
               {{"sequencial_item_nota_servico", 91401}, {"sequencial_nota_saida", 91401}, {"descricao", "OUTRO"},
                {"codigo_produto", "OE01"}, {"codigo_unidade_medida", "KG"}, {"quantidade", 1}, {"peso", 1}});
    }
};

QString Peso(int de, int ate) {   // the fixture's weights: 1000 + 12.5 k
    // Adds up the weights of products de to ate, both included, and formats them as the pages do.
    // Peso(1, 2) is 1012.5 + 1025 = 2037.5, with three decimals; Peso(17, 17) is 1212.5.
    double s = 0;
    for (int k = de; k <= ate; ++k) s += 1000 + k * 12.5;
    return FormatFloat(QStringLiteral(",0.000"), s);
}

} // namespace

// ---------------------------------------------------------------- certificates

TEST_F(PaginaInteira, CertificatePagesFollowTheMemberAndThePageKind) {
    // The expected strings carry the paging rules. kCertNastrel has 18 body rows, 16 to 33, on its
    // edible page. A remark of 121 characters takes two of them, so 16 products fit and the 17th
    // goes to a second page that repeats the remark. With 35 products and one remark line, 17 and
    // 18 products fill two pages, and a third holds only filler and the remark.
    struct Caso {
        QString leiaute;
        int itens, comestivel, memo;
        QStringList formas;
    } casos[] = {
        // Edible against null or 0: Nastrel and Rengol change page.
        {kCertNastrel, 5, 1, 0, {"P16-20 X21-33"}},
        {kCertNastrel, 5, Nulo, 0, {"P19-23 X24-32"}},
        {kCertNastrel, 5, 0, 0, {"P19-23 X24-32"}},
        {kCertRengol, 5, 1, 0, {"P18-22 X23-33"}},
        {kCertRengol, 5, 0, 0, {"P18-22 X23-31"}},
        {kCertDorphane, 5, 1, 0, {"P17-21 X22-28"}},
        {kCertDorphane, 5, Nulo, 0, {"P17-21 X22-28"}},
        {kCertNastrelPlunt, 5, 1, 0, {"P16-20 X21-33"}},
        {kCertNastrelPlunt, 5, 0, 0, {"P16-20 X21-33"}},
        {kCertVolmiter, 5, 1, 0, {"P20-24 X25-35"}},
        {kCertVolmiter, 5, Nulo, 0, {"P20-24 X25-35"}},
        // Geometry A and its remarks.
        {kCertNastrel, 16, 1, 121, {"P16-31 R32-33"}},
        {kCertNastrel, 17, 1, 121, {"P16-31 R32-33", "P16 X17-31 R32-33"}},
        {kCertNastrel, 36, 1, 0, {"P16-33", "P16-33"}},
        {kCertNastrel, 35, 1, 60, {"P16-32 R33", "P16-33", "X16-32 R33"}},
        {kCertNastrel, 3, 1, 1, {"P16-18 X19-32 R33"}},
        {kCertRengol, 2, 1, 250, {"P18-19 X20-30 R31-33"}},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(c.leiaute, c.itens, Observacao(c.memo), c.comestivel);
        // The body starts in column 12 only on the edible page of kCertRengol. Its other page, and
        // both pages of the remaining certificates, start in column 8.
        const int coluna = c.leiaute == kCertRengol && c.comestivel == 1 ? 12 : 8;
        EXPECT_EQ(Formas({coluna}), c.formas) << c.leiaute.toStdString() << " " << c.itens << " " << c.memo;
    }
}

TEST_F(PaginaInteira, EachCertificatePageCarriesItsOwnTotals) {
    // This case breaks into 17 products, 18 products and a page of filler with the remark, so it
    // shows whether the sums start again on each page.
    Imprime(kCertNastrel, 35, Observacao(60));
    ASSERT_EQ(Job().Paginas.size(), 3u);
    EXPECT_EQ(Texto(Job(), 1, 35, 80).trimmed(), Peso(1, 17));
    // The quantities are 1, 2, 3 and so on, hence 17 * 18 / 2 = 153 for the first page. A running
    // total would differ from page 2 on.
    EXPECT_EQ(Texto(Job(), 1, 35, 103).trimmed(), QStringLiteral("153,00"));   // 1 + ... + 17
    EXPECT_EQ(Texto(Job(), 2, 35, 80).trimmed(), Peso(18, 35));
    // The last page has no products but still prints its totals, as zeros rather than as nothing.
    EXPECT_EQ(Texto(Job(), 3, 35, 80).trimmed(), QStringLiteral("0,000"));
    EXPECT_EQ(Texto(Job(), 3, 35, 103).trimmed(), QStringLiteral("0,00"));
    EXPECT_EQ(Texto(Job(), 1, 35, 30), QStringLiteral("4471"));
    EXPECT_EQ(Texto(Job(), 3, 50, 64), AlinhaDireita(QStringLiteral("ARAGUAINA - TO"), 30));
}

TEST_F(PaginaInteira, CertificateFooterItems) {
    // Two products and no remark keep the print to one page, so every item is looked up on page 1.
    Imprime(kCertNastrel, 2, QString());
    // Series, temperature, firm, SIF from the screen, transport, seal, copies, date.
    EXPECT_EQ(Texto(Job(), 1, 35, 60), QStringLiteral("2"));
    EXPECT_EQ(Texto(Job(), 1, 35, 122), QStringLiteral("-18 GRAUS"));
    EXPECT_EQ(Texto(Job(), 1, 37, 37), QStringLiteral("ARAGUAINA - TO"));
    EXPECT_EQ(Texto(Job(), 1, 37, 106), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"));
    EXPECT_EQ(Texto(Job(), 1, 39, 37), QStringLiteral("NASTREL"));
    EXPECT_EQ(Texto(Job(), 1, 39, 106), QStringLiteral("MERCADO BOM PRECO LTDA"));
    EXPECT_EQ(Texto(Job(), 1, 41, 49), QStringLiteral("SIF - 2218"));
    EXPECT_EQ(Texto(Job(), 1, 43, 36), QStringLiteral("CAMINHAO FRIGORIFICO"));
    EXPECT_EQ(Texto(Job(), 1, 43, 106), QStringLiteral("PALMAS - TO"));
    EXPECT_EQ(Texto(Job(), 1, 45, 49), QStringLiteral("07:45:00"));
    EXPECT_EQ(Texto(Job(), 1, 45, 106), QStringLiteral("LC-55871"));
    // The number of copies is printed with two digits.
    EXPECT_EQ(Texto(Job(), 1, 47, 99), QStringLiteral("04"));
    EXPECT_EQ(Texto(Job(), 1, 50, 101), QStringLiteral("05"));
    // The month is expected with its accent, as the page model holds it before any conversion for
    // the printer.
    EXPECT_EQ(Texto(Job(), 1, 50, 115), QStringLiteral("Março"));
    EXPECT_EQ(Texto(Job(), 1, 50, 150), QStringLiteral("2026"));
}

TEST_F(PaginaInteira, CertificateFooterEdgeCases) {
    // Empty and zero are different inputs here. A temperature of "0" prints nothing, while an
    // empty one still prints " GRAUS". An SIF of blanks falls back to 2218, while " 77 " is
    // printed with its blanks. A time of 0 leaves the place empty on kCertNastrel but prints
    // "XXXXXX" on kCertVolmiter. "<nada>" stands for a place without an item.
    struct Caso {
        QString leiaute;
        // Changes the screen of one case. It takes the form itself and so can only run once Mostra
        // has been called.
        std::function<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao&)> muda;
        int linha, coluna;
        QString esperado;
    } casos[] = {
        {kCertNastrel, [](auto& f) { f.edGrau1->SetText(QStringLiteral("0")); }, 35, 122, QStringLiteral("<nada>")},
        {kCertNastrel, [](auto& f) { f.edGrau1->SetText(QStringLiteral("2")); }, 35, 122, QStringLiteral("2 GRAUS")},
        {kCertNastrel, [](auto& f) { f.edGrau1->SetText(QString()); }, 35, 122, QStringLiteral(" GRAUS")},
        {kCertNastrel, [](auto& f) { f.EdtSif->SetText(QStringLiteral("   ")); }, 41, 49, QStringLiteral("SIF - 2218")},
        {kCertNastrel, [](auto& f) { f.EdtSif->SetText(QStringLiteral(" 77 ")); }, 41, 49, QStringLiteral("SIF -  77 ")},
        {kCertNastrel, [](auto& f) { f.edVias->SetValue(3); }, 47, 99, QStringLiteral("03")},
        {kCertNastrel, [](auto& f) { f.edMeioTransporte->SetText(QString()); }, 43, 36, QStringLiteral("ROD: MVX4I21")},
        {kCertNastrel, [](auto& f) { f.AdrockDateTimeEdit3->SetTime(0); }, 45, 49, QStringLiteral("<nada>")},
        {kCertVolmiter, [](auto& f) { f.AdrockDateTimeEdit3->SetTime(0); }, 48, 49, QStringLiteral("XXXXXX")},
        {kCertVolmiter, [](auto&) {}, 48, 49, QStringLiteral("07:45:00")},
        {kCertVolmiter, [](auto&) {}, 53, 150, QStringLiteral("26")},
        {kCertRengol, [](auto&) {}, 49, 146, QStringLiteral("2026")},
        {kCertDorphane, [](auto&) {}, 35, 37, QStringLiteral("NASTREL")},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Nota(2, {1});
        Configura(QString(), c.leiaute);
        Mostra();
        // Between showing and clicking, so that the changed values are the ones printed and not
        // those the screen opened with.
        c.muda(*form);
        Clica(1);
        EXPECT_EQ(Texto(Job(), 1, c.linha, c.coluna), c.esperado)
            << c.leiaute.toStdString() << " " << c.linha << "/" << c.coluna;
    }
}

TEST_F(PaginaInteira, MonthNamesOfTheDateLine) {
    for (const auto& [mes, nome] : {std::pair{5, QStringLiteral("Maio")}, std::pair{3, QStringLiteral("Março")}}) {
        DeNovo();
        // The month on the page must follow the clock, which is set after the rows are reset and
        // before the print. The copy m = mes is needed because C++17 does not let a lambda capture
        // a structured binding by its name.
        SetClockSource([m = mes] { return EncodeDate(2026, m, 5) + EncodeTime(9, 0, 0, 0); });
        Imprime(kCertNastrel, 1, QString());
        EXPECT_EQ(Texto(Job(), 1, 50, 115), nome);
    }
}

TEST_F(PaginaInteira, RemarkLinesAreTrimmedPiecesWithBreaksAsBlanks) {
    // 120 characters a piece, counted before trimming; breaks print as blanks.
    // The trimmed text is "CARGA", a break, "LACRADA", 104 "A", two blanks, "FIM".
    Imprime(kCertNastrel, 1, QStringLiteral("\r\n   CARGA\r\nLACRADA") + QString(104, u'A') + QStringLiteral("  FIM \r\n"));
    // The trimmed text has 5 + 2 + 7 + 104 = 118 characters before the two blanks, so these fill
    // the first piece to 120 and are then trimmed off. CR and LF turn into one blank each, which
    // gives the two blanks after "CARGA".
    EXPECT_EQ(Texto(Job(), 1, 32, 8), QStringLiteral("CARGA  LACRADA") + QString(104, u'A'));
    // "FIM" starts at character 121 and so opens the second piece. Had trimming or joining of
    // blanks come before the count, it would have landed on the line above.
    EXPECT_EQ(Texto(Job(), 1, 33, 8), QStringLiteral("FIM"));
}

// ---------------------------------------------------------------- guides

TEST_F(PaginaInteira, GuidePagesFollowTheMemberAndThePageKind) {
    // kGuiaNastrel has 18 body rows on the edible page, 17 to 34, and one fewer on the other.
    // kGuiaDorphane has 12 on both kinds, so the 13th product breaks the page. kGuiaLostrevi cuts
    // remarks at 131 characters: 131 take one row and leave 13 of its 14 for products, 132 take
    // two and leave 12.
    struct Caso {
        QString leiaute;
        int itens, comestivel, memo;
        QStringList formas;
    } casos[] = {
        {kGuiaNastrel, 5, 1, 0, {"P17-21 X22-34"}},
        {kGuiaNastrel, 5, Nulo, 0, {"P17-21 X22-33"}},
        {kGuiaNastrel, 16, 0, 100, {"P17-32 R33"}},
        {kGuiaNastrel, 16, 1, 121, {"P17-32 R33-34"}},
        {kGuiaNastrel, 17, 1, 121, {"P17-32 R33-34", "P17 X18-32 R33-34"}},
        {kGuiaNastrel, 35, 1, 60, {"P17-33 R34", "P17-34", "X17-33 R34"}},
        {kGuiaNastrel, 3, 1, 1, {"P17-19 X20-33 R34"}},
        {kGuiaDorphane, 13, 1, 0, {"P17-28", "P17 X18-28"}},
        {kGuiaDorphane, 13, 0, 0, {"P17-28", "P17 X18-28"}},
        {kGuiaNastrelPlunt, 19, 1, 0, {"P16-33", "P16 X17-33"}},
        {kGuiaLostrevi, 14, 1, 131, {"P17-29 R30", "P17 X18-29 R30"}},
        {kGuiaLostrevi, 14, 0, 132, {"P17-28 R29-30", "P17-18 X19-28 R29-30"}},
        {kGuiaLostrevi, 14, 1, 0, {"P17-30"}},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(c.leiaute, c.itens, Observacao(c.memo), c.comestivel);
        // kGuiaLostrevi prints its body from column 1, the other guides in the table from column
        // 8.
        const int coluna = c.leiaute == kGuiaLostrevi ? 1 : 8;
        EXPECT_EQ(Formas({coluna}), c.formas) << c.leiaute.toStdString() << " " << c.itens << " " << c.memo;
    }
}

TEST_F(PaginaInteira, GuideFootersOfTheNastrelPages) {
    // The two remark lines leave 16 rows, so product 17 is alone on the second page and its own
    // quantity, 17, is that page's total.
    Imprime(kGuiaNastrel, 17, Observacao(121));
    ASSERT_EQ(Job().Paginas.size(), 2u);
    EXPECT_EQ(Texto(Job(), 1, 36, 80).trimmed(), Peso(1, 16));
    EXPECT_EQ(Texto(Job(), 2, 36, 80).trimmed(), Peso(17, 17));
    EXPECT_EQ(Texto(Job(), 2, 36, 103).trimmed(), QStringLiteral("17,00"));
    EXPECT_EQ(Texto(Job(), 2, 40, 37), QStringLiteral("NASTREL"));
    EXPECT_EQ(Texto(Job(), 2, 49, 104), QStringLiteral("04"));
    EXPECT_EQ(Texto(Job(), 2, 51, 150), QStringLiteral("2026"));
    DeNovo();
    Imprime(kGuiaNastrel, 2, QString(), 0);
    EXPECT_EQ(Texto(Job(), 1, 35, 80).trimmed(), Peso(1, 2));
    EXPECT_EQ(Texto(Job(), 1, 42, 49), QStringLiteral("SIF - 2218"));
    EXPECT_EQ(Texto(Job(), 1, 50, 115), QStringLiteral("Março"));
}

TEST_F(PaginaInteira, GuideSeriesOneIsThreeOnlyInNastrelAndDorphane) {
    // linha and coluna locate the series; grau is the column of the temperature, which lies on the
    // same line.
    struct Caso {
        QString leiaute;
        int linha, coluna, grau;
    } casos[] = {{kGuiaNastrel, 36, 60, 122}, {kGuiaDorphane, 29, 60, 132}, {kGuiaNastrelPlunt, 35, 60, 122},
                 {kGuiaLostrevi, 33, 41, 115}};
    for (const Caso& c : casos)
        for (const QString& serie : {QStringLiteral("1"), QStringLiteral("2")}) {
            DeNovo();
            Nota(1, {1});
            Configura(c.leiaute, QString());
            Mostra();
            form->edSerie->SetText(serie);
            Clica(0);
            // Of the four layouts in this table only two turn series 1 into 3; the others print
            // what was typed, and series 2 is left alone by all four. The rule is not limited to
            // these two: kGuiaPlunt also prints 3 for series 1, as its own test further down
            // expects.
            const bool tres = serie == QLatin1String("1") && (c.leiaute == kGuiaNastrel || c.leiaute == kGuiaDorphane);
            EXPECT_EQ(Texto(Job(), 1, c.linha, c.coluna), tres ? QStringLiteral("3") : serie) << c.leiaute.toStdString();
            // Checked for both series, so that the replaced series is shown not to disturb its
            // neighbour on the line.
            EXPECT_EQ(Texto(Job(), 1, c.linha, c.grau), QStringLiteral("-18 GRAUS")) << c.leiaute.toStdString();
        }
}

TEST_F(PaginaInteira, NastrelPluntGuideMovesItsColumnsOnlyAtABreak) {
    // With 18 body rows, 19 products are the least that force a second page, and both page kinds
    // break at the same place.
    for (int comestivel : {1, 0}) {
        DeNovo();
        Imprime(kGuiaNastrelPlunt, 19, QString(), comestivel);
        ASSERT_EQ(Job().Paginas.size(), 2u);
        // The consignee line sits in column 107 on page 1 and in 106 on page 2. The check that 106
        // is empty on page 1 rules out the item being printed twice.
        EXPECT_EQ(Texto(Job(), 1, 39, 107), QStringLiteral("MERCADO BOM PRECO LTDA"));
        EXPECT_EQ(Texto(Job(), 1, 39, 106), QStringLiteral("<nada>"));
        // The line of the sending firm shifts by one column only on the page that is not edible;
        // on the edible one it is in 106 from the start.
        EXPECT_EQ(Texto(Job(), 1, 37, comestivel ? 106 : 107), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"));
        EXPECT_EQ(Texto(Job(), 2, 39, 106), QStringLiteral("MERCADO BOM PRECO LTDA"));
        EXPECT_EQ(Texto(Job(), 2, 37, 106), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"));
    }
}

TEST_F(PaginaInteira, LostreviSetsItsOwnPageAndItsFirm) {
    Imprime(kGuiaLostrevi, 2, Observacao(20));
    const TRDPagina& p = Job().Paginas.at(0);
    // The page length is part of the layout: with 48 lines, the date line on 49 falls outside the
    // form, which the checks below rely on.
    EXPECT_EQ(p.Linhas, 48);
    EXPECT_EQ(p.LPP, Oito);
    EXPECT_EQ(Texto(Job(), 1, 17, 1), QStringLiteral("CORTE BOVINO 01 RESFRIADO"));
    EXPECT_EQ(Texto(Job(), 1, 19, 1), QString(131, u'x'));
    EXPECT_EQ(Texto(Job(), 1, 38, 22), QStringLiteral("LOSTREVIN"));
    // The date line lies on line 49 of the 48: kept in the page model, listed.
    EXPECT_EQ(Texto(Job(), 1, 49, 123), QStringLiteral("2026"));
    // An item outside the page is not dropped without a trace: the job keeps it among its items
    // and also reports it in its list of anomalies.
    bool alem = false;
    for (const TRDAnomalia& a : Job().Anomalias)
        if (a.Tipo == TRDAnomalia::AlemDasLinhas && a.Linha == 49) alem = true;
    EXPECT_TRUE(alem);
    ASSERT_EQ(enviados.size(), 1u);
    // The three letters are plain ASCII, so the check does not depend on how the printer data
    // encodes the "ç" of the month.
    EXPECT_FALSE(enviados[0].contains("Mar"));   // no dot-matrix form gets line 49
    // The counterpart of the check above: text from inside the page is found in the sent data by
    // the same search, so the missing month is not just unreadable text.
    EXPECT_TRUE(enviados[0].contains("LOSTREVIN"));
}

// ---------------------------------------------------------------- Plunt guide

TEST_F(PaginaInteira, PluntGuidePagesAndFooterForms) {
    // The edible page has 13 rows, 15 to 27, the other one 17, 15 to 31. After the products of a
    // page with room left, the edible one prints a single filler row where the other fills up to
    // the end or the remark. 25 edible products with one remark line end after 12 + 13, with no
    // extra page for the remark; 21 with three lines need a third page for the last of them.
    struct Caso {
        int itens, comestivel, memo;
        QStringList formas;
        // Always 89 on the edible kind. On the other kind it is 104, except on the first page of a
        // print that breaks, which uses 89.
        QList<int> vias;        // copies' column per page
        // On the edible kind, only the first page of a print that breaks is false. On the other
        // kind, only the last page is false, which includes a print of a single page.
        QList<bool> normal40;   // line 40 in `normal` per page
    } casos[] = {
        {5, 1, 0, {"P15-19 X20"}, {89}, {true}},
        {12, 1, 0, {"P15-26"}, {89}, {true}},
        {13, 1, 0, {"P15-27"}, {89}, {true}},
        {14, 1, 0, {"P15-27", "P15 X16"}, {89, 89}, {false, true}},
        {3, 1, 200, {"P15-17 R18-19 X20"}, {89}, {true}},
        {12, 1, 100, {"P15-26 R27"}, {89}, {true}},
        {15, 1, 100, {"P15-26 R27", "P15-17 R18 X19"}, {89, 89}, {false, true}},
        {25, 1, 100, {"P15-26 R27", "P15-27"}, {89, 89}, {false, true}},
        {21, 1, 300, {"P15-24 R25-27", "P15-25 R26-27", "X15-24 R25"}, {89, 89, 89}, {false, true, true}},
        {5, 0, 0, {"P15-19 X20-31"}, {104}, {false}},
        {5, Nulo, 250, {"P15-19 X20-28 R29-31"}, {104}, {false}},
        {18, 0, 0, {"P15-31", "P15 X16-31"}, {89, 104}, {true, false}},
        {16, 0, 100, {"P15-30 R31"}, {104}, {false}},
        {31, 0, 200, {"P15-29 R30-31", "P15-30 R31", "X15-29 R30"}, {89, 104, 104}, {true, true, false}},
        // Beyond eight lines: cut to 960 characters, and the print ends.
        {2, 1, 961, {"P15-16 R17-24"}, {89}, {true}},
        {2, 0, 961, {"P15-16 X17-23 R24-31"}, {104}, {false}},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(kGuiaPlunt, c.itens, Observacao(c.memo), c.comestivel);
        const std::string nome = std::to_string(c.itens) + " " + std::to_string(c.comestivel) + " " + std::to_string(c.memo);
        // Both columns are needed: product rows start with their code in column 7, and the remark
        // starts in column 8.
        EXPECT_EQ(Formas({7, 8}), c.formas) << nome;
        // Stops the test before the loop below asks for a page that does not exist. The lists vias
        // and normal40 must have one entry for each page of formas.
        ASSERT_EQ(Job().Paginas.size(), static_cast<size_t>(c.formas.size())) << nome;
        for (int p = 1; p <= c.formas.size(); ++p) {
            EXPECT_EQ(Texto(Job(), p, 34, c.vias[p - 1]), QStringLiteral("04")) << nome << " page " << p;
            EXPECT_EQ((Fonte(p, 40, 99) & normal) != 0, c.normal40[p - 1]) << nome << " page " << p;
            // Together with the line above, this demands exactly one of the two fonts. Fonte gives
            // 0 for a missing item, and that fails one of the two checks whichever font is
            // expected.
            EXPECT_EQ(Fonte(p, 40, 99) & comp17, c.normal40[p - 1] ? 0u : unsigned(comp17)) << nome << " page " << p;
        }
    }
}

TEST_F(PaginaInteira, PluntGuideRowsAndFooterItems) {
    // One remark line leaves 12 rows on the first page, so products 13 and 14 go to the second,
    // where the quantities add up to 13 + 14 = 27.
    Imprime(kGuiaPlunt, 14, Observacao(30));
    EXPECT_EQ(Texto(Job(), 1, 15, 7), QStringLiteral("CS01/2218"));
    EXPECT_EQ(Texto(Job(), 1, 15, 20), QStringLiteral("CORTE BOVINO 01 RESFRIADO"));
    EXPECT_EQ(Texto(Job(), 1, 15, 122), QStringLiteral("CAIXA"));
    EXPECT_EQ(Texto(Job(), 1, 27, 8), Observacao(30));
    EXPECT_EQ(Texto(Job(), 1, 27, 80).trimmed(), Peso(1, 12));
    EXPECT_EQ(Texto(Job(), 2, 27, 80).trimmed(), Peso(13, 14));
    EXPECT_EQ(Texto(Job(), 2, 27, 101).trimmed(), QStringLiteral("27,00"));
    EXPECT_EQ(Texto(Job(), 1, 27, 53), QStringLiteral("2"));
    EXPECT_EQ(Texto(Job(), 1, 27, 116), QStringLiteral("-18 GRAUS"));
    EXPECT_EQ(Texto(Job(), 1, 30, 40), QStringLiteral("SERRA"));
    EXPECT_EQ(Texto(Job(), 1, 31, 40), QStringLiteral("SIF - 2218"));   // the row's, whatever the screen holds
    EXPECT_EQ(Texto(Job(), 1, 33, 40), QStringLiteral("07:45:00"));
    EXPECT_EQ(Texto(Job(), 1, 40, 113), QStringLiteral("Março"));
    // Two digits of the year, in column 143. The item is found in the page model although it lies
    // outside the page's columns.
    EXPECT_EQ(Texto(Job(), 1, 40, 143), QStringLiteral("26"));
    // The year beyond the 136 columns and row 13 on the footer's line 27 are listed.
    bool alem = false, sobre = false;
    for (const TRDAnomalia& a : Job().Anomalias) {
        if (a.Tipo == TRDAnomalia::AlemDasColunas && a.Coluna == 143) alem = true;
        if (a.Tipo == TRDAnomalia::Sobreposicao && a.Linha == 27) sobre = true;
    }
    EXPECT_TRUE(alem);
    // On failure the whole rendering is printed, since the lines around 27 are what explains a
    // missing overlap.
    EXPECT_TRUE(sobre) << Job().Renderizacao().toStdString();
    DeNovo();
    Nota(1, {1});
    Configura(kGuiaPlunt, QString());
    Mostra();
    // The second print puts the screen's special values together: series 1 becomes 3, a
    // temperature of "0" and a time of 0 print nothing, and an empty transport gives way to the
    // "ROD:" text.
    form->edSerie->SetText(QStringLiteral("1"));
    form->edGrau1->SetText(QStringLiteral("0"));
    form->edMeioTransporte->SetText(QString());
    form->AdrockDateTimeEdit3->SetTime(0);
    Clica(0);
    EXPECT_EQ(Texto(Job(), 1, 27, 53), QStringLiteral("3"));
    EXPECT_EQ(Texto(Job(), 1, 27, 116), QStringLiteral("<nada>"));
    EXPECT_EQ(Texto(Job(), 1, 32, 40), QStringLiteral("ROD: MVX4I21"));
    EXPECT_EQ(Texto(Job(), 1, 33, 40), QStringLiteral("<nada>"));
}

// ---------------------------------------------------------------- every member

TEST_F(PaginaInteira, EdibleCheckWithoutRowsStopsEveryMember) {
    for (const QString& leiaute : {kCertNastrel, kCertDorphane, kCertNastrelPlunt, kCertRengol, kCertVolmiter, kGuiaNastrel,
                                   kGuiaDorphane, kGuiaNastrelPlunt, kGuiaLostrevi, kGuiaPlunt}) {
        DeNovo();
        Nota(2, {1});
        // The note keeps its two items, but their code no longer belongs to the products Nota
        // created. The check is thus tested on a note with items, not on an empty one. DeNovo puts
        // the rows back for the next layout.
        Run(QStringLiteral("update kaldo_mat.item_nota_servico set codigo_produto = 'SEM' where sequencial_nota_saida = 91300"));
        Configura(EhGuia(leiaute) ? leiaute : QString(), EhGuia(leiaute) ? QString() : leiaute);
        Mostra();
        // The expected message has to be announced before the click that raises it.
        ui.ExpectMessage(mtError, QStringLiteral("Não há produtos para imprimir!"));
        // The print is given up by exception, so the click itself throws and nothing after the
        // check is run.
        EXPECT_THROW(Clica(EhGuia(leiaute) ? 0 : 1), EAbort) << leiaute.toStdString();
        // Either no page was opened or the first one is still blank; both count as nothing
        // printed. The test for an empty list comes first and protects the access to page 0.
        EXPECT_TRUE(Job().Paginas.empty() || Job().Paginas[0].Itens.empty()) << leiaute.toStdString();
        EXPECT_TRUE(enviados.empty()) << leiaute.toStdString();
        // Stopping must also leave the report component closed, not halfway through a job.
        EXPECT_FALSE(form->RDprint1->Aberto());
    }
}

// Another company's note of the same number does not decide the page kind,
// whichever kind either note holds.
TEST_F(PaginaInteira, EdibleCheckIsBoundToTheInvoiceKey) {
    // Both directions are needed. If only an edible note of ours were tried, a check that accepts
    // any edible product under the same number would still pass.
    for (int nossa : {0, 1}) {
        for (const QString& leiaute : {kCertNastrel, kGuiaNastrel, kGuiaPlunt}) {
            DeNovo();
            // The other note gets the opposite flag, so reading it instead of ours would select
            // the wrong page.
            NotaDeOutraEmpresa(1 - nossa);
            Imprime(leiaute, 2, QString(), nossa);
            const std::string nome = leiaute.toStdString() + " " + std::to_string(nossa);
            if (leiaute == kCertNastrel) {
                // The page kind is read from a place that differs between the two: the first
                // product row here, the line of the totals for the guide, and the column of the
                // copies for kGuiaPlunt.
                EXPECT_EQ(Texto(Job(), 1, nossa ? 16 : 19, 8), QStringLiteral("CORTE BOVINO 01 RESFRIADO")) << nome;
            } else if (leiaute == kGuiaNastrel) {
                EXPECT_EQ(Texto(Job(), 1, nossa ? 36 : 35, 30), QStringLiteral("4471")) << nome;
            } else {
                EXPECT_EQ(Texto(Job(), 1, 34, nossa ? 89 : 104), QStringLiteral("04")) << nome;
            }
        }
    }
}

// A note of both kinds prints on the edible page.
TEST_F(PaginaInteira, MixedNotePrintsOnTheEdiblePage) {
    // Two flags in the list give the note products of both kinds. One edible product is enough for
    // the edible page.
    Nota(4, {0, 1});
    Configura(QString(), kCertNastrel);
    Mostra();
    Clica(1);
    EXPECT_EQ(Texto(Job(), 1, 16, 8), QStringLiteral("CORTE BOVINO 01 RESFRIADO"));
}

TEST_F(PaginaInteira, RemarksBeyondEightLinesAreCutAndThePrintEnds) {
    for (const QString& leiaute : {kCertNastrel, kGuiaLostrevi}) {
        DeNovo();
        // The remark width of the layout: eight full lines are 8 * 120 = 960 characters, or 8 *
        // 131 = 1048.
        const int w = leiaute == kGuiaLostrevi ? 131 : 120;
        // "ALEM" starts right after the eighth line, so it would be the ninth if the cut did not
        // take place.
        const QString memo = Observacao(8 * w) + QStringLiteral("ALEM");
        Imprime(leiaute, 20, memo);
        const int coluna = leiaute == kGuiaLostrevi ? 1 : 8;
        // The last body row of each layout, where the last line of the remark is expected on the
        // final page.
        const int ultima = leiaute == kGuiaLostrevi ? 30 : 33;
        // A bound on the pages shows that the print ends instead of opening page after page for
        // the rest of the remark.
        ASSERT_LE(Job().Paginas.size(), 4u);
        const int n = static_cast<int>(Job().Paginas.size());
        // The eighth piece is compared trimmed, because remark lines are trimmed after being cut
        // to width.
        EXPECT_EQ(Texto(Job(), n, ultima, coluna), memo.mid(7 * w, w).trimmed()) << leiaute.toStdString();
        EXPECT_FALSE(Job().Renderizacao().contains(QStringLiteral("ALEM"))) << leiaute.toStdString();
    }
}

// ---------------------------------------------------------------- golden

TEST_F(PaginaInteira, GoldenRenderings) {
    // Each case compares the whole rendering, so it also catches moved headings and labels that
    // the tests above do not look up. The file names carry the number of products and the remark
    // length. An intended change to one of these layouts needs its file renewed as well.
    struct Caso {
        const char* arquivo;
        QString leiaute;
        int itens, comestivel, memo;
    } casos[] = {
        {"nastrel_cert_17_memo121.txt", kCertNastrel, 17, 1, 121},
        {"rengol_cert_5.txt", kCertRengol, 5, 1, 0},
        {"volmiter_cert_3_memo1.txt", kCertVolmiter, 3, 0, 1},
        {"dorphane_cert_13.txt", kCertDorphane, 13, 1, 0},
        {"nastrel_guia_35_memo60.txt", kGuiaNastrel, 35, 1, 60},
        {"nastrel_guia_5_nao_comestivel.txt", kGuiaNastrel, 5, 0, 0},
        {"lostrevi_guia_14_memo132.txt", kGuiaLostrevi, 14, 1, 132},
        {"plunt_guia_21_memo300.txt", kGuiaPlunt, 21, 1, 300},
        {"plunt_guia_31_memo200.txt", kGuiaPlunt, 31, 0, 200},
    };
    for (const Caso& c : casos) {
        DeNovo();
        Imprime(c.leiaute, c.itens, Observacao(c.memo), c.comestivel);
        ComparaGoldenCertificado(QString::fromLatin1(c.arquivo), Job().Renderizacao());
    }
}

// ---------------------------------------------------------------- pictures
// With KALDO_SCREENSHOT_DIR set: each layout's first page as PNG and the job
// as PDF.
TEST_F(PaginaInteira, Pictures) {
    const QString pasta = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    // An unset variable and an empty one are treated alike, and the test is reported as skipped,
    // not as passed.
    if (pasta.isEmpty()) GTEST_SKIP() << "KALDO_SCREENSHOT_DIR not set";
    struct Foto {
        const char* nome;
        QString leiaute;
        int itens;
    } fotos[] = {{"certificado-nastrel", kCertNastrel, 20}, {"certificado-rengol", kCertRengol, 6},
                 {"certificado-volmiter", kCertVolmiter, 6}, {"guia-nastrel", kGuiaNastrel, 20},
                 {"guia-lostrevi", kGuiaLostrevi, 8},        {"guia-plunt", kGuiaPlunt, 8}};
    for (const Foto& f : fotos) {
        DeNovo();
        // The remark is shorter than 120 characters and so takes a single line on these layouts.
        Imprime(f.leiaute, f.itens, QStringLiteral("CARGA LACRADA NA ORIGEM, TRANSPORTE REFRIGERADO A -18 GRAUS"));
        const TReportDocument doc = form->RDprint1->Documento();
        const QString nome = QString::fromLatin1(f.nome);
        // QImage does not create folders when saving, so the folder named by the variable must
        // exist already or this check fails.
        EXPECT_TRUE(RenderReportPage(doc.Page(1), 100).save(QDir(pasta).filePath(nome + QStringLiteral(".png"))));
        WriteReportPdf(doc, QDir(pasta).filePath(nome + QStringLiteral(".pdf")));
    }
}
