// The compact certificate and guide layouts of ten and twelve rows (Quenida,
// Gaspol, GaspolFerndolique, Haldrapin) through the screen's click and the
// library's own export table: golden renderings over a table of cases, and
// the rules the renderings carry, checked one by one.
#include "platform/print/ReportOutput.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include "tests/layouts/certificates/CertificadoFixture.h"

using namespace vcl;
using namespace kaldo;
using namespace kaldo::test;

namespace {

// The one certificate among the four. Imprime treats any other name as a guide, so a new
// certificate layout would need a change there too.
const QString kQuenida = QStringLiteral("ex_impressao_certificado_sanitario_quenida");
const QString kGaspol = QStringLiteral("ex_impressaoGuiaTransitoGaspol");
const QString kFerndolique = QStringLiteral("ex_impressao_guia_transito_gaspol_ferndolique");
const QString kHaldrapin = QStringLiteral("ex_impressao_guia_transito_haldrapin");

// n characters of remarks, no blank at either end.
QString Observacao(int n) {
    // Blocks of five characters, cut to n. Lengths that are multiples of five would end in a
    // blank, which becomes Z, so trimming cannot shorten the text: 120 stays 120. Observacao(1) is
    // just "O".
    QString s;
    for (int i = 0; s.size() < n; ++i) s += QStringLiteral("OBS%1 ").arg(i % 10);
    s = s.left(n);
    if (s.endsWith(u' ')) s[s.size() - 1] = u'Z';
    return s;
}

class Compacto : public Certificado {
protected:
    // Prints `itens` products with the remarks through the configured layout.
    void Imprime(const QString& leiaute, int itens, const QString& memo, const QString& calculo = QString(), int dados = 0) {
        // The note is written before the screen is shown. The establishment is cleared and the
        // remarks are set afterwards, so these values are the ones on the screen at the click.
        Nota(itens, {1});
        Parametros(true, 1, dados);
        const bool guia = leiaute != kQuenida;
        Configura(guia ? leiaute : QString(), guia ? QString() : leiaute, calculo);
        Mostra();
        form->edtEstabelecimentoOrigem->SetText(QString());
        form->Memo1->SetText(memo);
        Clica(guia ? 0 : 1);
        // Counts all jobs since the last clear, so a test that prints twice must call InsertRows
        // and clear `enviados` in between. A failure here leaves only this helper, and the calling
        // test goes on.
        ASSERT_EQ(enviados.size(), 1u);
    }
    // "line:text" of the items of a page whose text starts with `inicio`.
    QStringList Comeca(int pagina, const QString& inicio) {
        // The column plays no part, so an expected empty list means the text appears nowhere on
        // the page. Two items on one line give two entries.
        QStringList r;
        for (const TRDItem& i : Job().Paginas.at(static_cast<size_t>(pagina - 1)).Itens)
            if (i.Texto.startsWith(inicio)) r << QStringLiteral("%1:%2").arg(i.Linha).arg(i.Texto);
        return r;
    }
};

} // namespace

TEST_F(Compacto, GoldenRenderings) {
    // The products are chosen around the last row of a page: 10 and 11 for Quenida and Haldrapin,
    // 12 and 13 for the Gaspol guides. The remarks lengths lie just past a line's end: 127 and 253
    // for lines of 126, 120 and 239 for Haldrapin's lines of 119.
    struct Caso {
        const char* arquivo;
        QString leiaute;
        int itens;
        QString memo;
        QString calculo;
        int dados;
    } casos[] = {
        {"quenida_10.txt", kQuenida, 10, QString(), QString(), 0},
        {"quenida_10_memo.txt", kQuenida, 10, Observacao(1), QString(), 0},
        {"quenida_11.txt", kQuenida, 11, QString(), QString(), 0},
        {"quenida_11_memo127.txt", kQuenida, 11, Observacao(127), QString(), 0},
        {"quenida_3_memo253.txt", kQuenida, 3, Observacao(253), QString(), 0},
        {"quenida_3_quebras.txt", kQuenida, 3, QStringLiteral("PRIMEIRA LINHA\r\nSEGUNDA LINHA\r\nTERCEIRA"), QString(), 0},
        {"quenida_metodo_c_dados.txt", kQuenida, 4, Observacao(20), QStringLiteral("METODO_C"), 1},
        {"gaspol_12.txt", kGaspol, 12, QString(), QString(), 0},
        {"gaspol_13_memo.txt", kGaspol, 13, Observacao(127), QString(), 0},
        {"gaspol_metodo_c.txt", kGaspol, 5, Observacao(1), QStringLiteral("METODO_C"), 1},
        {"ferndolique_12_memo.txt", kFerndolique, 12, Observacao(30), QString(), 0},
        {"ferndolique_13_dados.txt", kFerndolique, 13, QString(), QString(), 1},
        {"haldrapin_10_memo120.txt", kHaldrapin, 10, Observacao(120), QString(), 0},
        {"haldrapin_11_memo239.txt", kHaldrapin, 11, Observacao(239), QString(), 1},
    };
    for (const Caso& c : casos) {
        InsertRows();
        enviados.clear();
        Imprime(c.leiaute, c.itens, c.memo, c.calculo, c.dados);
        ComparaGoldenCertificado(QString::fromLatin1(c.arquivo), Job().Renderizacao());
    }
}

TEST_F(Compacto, AFullAreaWithoutRemarksEndsThePageAtOnce) {
    Imprime(kQuenida, 10, QString());
    ASSERT_EQ(Job().Paginas.size(), 1u);
    EXPECT_TRUE(Comeca(1, QStringLiteral("CONTINUA")).isEmpty());
    EXPECT_TRUE(Comeca(1, QStringLiteral("***")).isEmpty());
    EXPECT_EQ(Texto(Job(), 1, 21, 15), QStringLiteral("CORTE BOVINO 10 RESFRIADO"));
    EXPECT_EQ(Texto(Job(), 1, 23, 76).trimmed(), QStringLiteral("10.687,500"));   // 10000 + 12.5 * 55
    EXPECT_EQ(Texto(Job(), 1, 23, 97).trimmed(), QStringLiteral("55,00"));
}

TEST_F(Compacto, ARemarksOnlyPageRepeatsTheTotalsOfThePageBefore) {
    Imprime(kQuenida, 10, Observacao(1));
    ASSERT_EQ(Job().Paginas.size(), 2u);
    EXPECT_EQ(Comeca(1, QStringLiteral("CONTINUA")), QStringList{QStringLiteral("21:CONTINUA...")});
    // The remarks start at the first product line, without a rule.
    EXPECT_EQ(Texto(Job(), 2, 12, 15), QStringLiteral("O"));
    EXPECT_TRUE(Comeca(2, QStringLiteral("***")).isEmpty());
    // Page 2 has no products of its own, and its totals are neither zero nor blank but those of
    // page 1 again.
    EXPECT_EQ(Texto(Job(), 2, 23, 76), Texto(Job(), 1, 23, 76));
    EXPECT_EQ(Texto(Job(), 2, 23, 97), Texto(Job(), 1, 23, 97));
}

TEST_F(Compacto, OneMoreThanTheRowsPutsTheLastRowAndTheRuleOnPageTwo) {
    Imprime(kGaspol, 13, QString());
    ASSERT_EQ(Job().Paginas.size(), 2u);
    EXPECT_EQ(Texto(Job(), 2, 12, 15), QStringLiteral("CORTE BOVINO 13 RESFRIADO"));
    EXPECT_EQ(Comeca(2, QStringLiteral("***")), QStringList{QStringLiteral("13:") + QString(70, u'*')});
    EXPECT_EQ(Texto(Job(), 2, 23, 97).trimmed(), QStringLiteral("13,00"));
}

TEST_F(Compacto, RemarksLinesFollowTheTrimmedLength) {
    // A remarks line holds 126 characters on Quenida and 119 on Haldrapin, so 127 and 120 are the
    // first lengths that need a second line. 400 characters would need four, but no more than
    // three are printed.
    struct Caso {
        QString leiaute;
        int tamanho;
        int linhas;
    } casos[] = {
        {kQuenida, 1, 1},    {kQuenida, 126, 1},  {kQuenida, 127, 2},   {kQuenida, 253, 3},  {kQuenida, 400, 3},
        {kHaldrapin, 119, 1}, {kHaldrapin, 120, 2}, {kHaldrapin, 239, 3},
    };
    for (const Caso& c : casos) {
        InsertRows();
        enviados.clear();
        Imprime(c.leiaute, 2, QStringLiteral("  \r\n") + Observacao(c.tamanho) + QStringLiteral("\r\n "));
        // Two products and the rule, then the remarks.
        const int coluna = c.leiaute == kHaldrapin ? 12 : 15;
        const int primeira = (c.leiaute == kHaldrapin ? 14 : 12) + 3;
        int linhas = 0;
        // There is no lower limit, so anything the closing block printed at this column would be
        // counted too.
        for (const TRDItem& i : Job().Paginas[0].Itens)
            if (i.Coluna == coluna && i.Linha >= primeira) ++linhas;
        EXPECT_EQ(linhas, c.linhas) << c.tamanho;
    }
}

// Leading blank lines do not push the end of the remarks out of the third
// line: the pieces come from the trimmed text.
TEST_F(Compacto, LeadingBlankLinesDoNotLoseTheTail) {
    // 375 + 3 = 378 characters, exactly three lines of 126. If the six characters of line breaks
    // in front were counted, the last six would fall outside the third line and FIM would be lost.
    const QString memo = Observacao(375) + QStringLiteral("FIM");   // three whole lines
    Imprime(kQuenida, 2, QStringLiteral("\r\n\r\n\r\n") + memo);
    EXPECT_EQ(Texto(Job(), 1, 15, 15), memo.mid(0, 126).trimmed());
    EXPECT_EQ(Texto(Job(), 1, 17, 15), memo.mid(252).trimmed());
    EXPECT_TRUE(Texto(Job(), 1, 17, 15).endsWith(QStringLiteral("FIM")));
}

TEST_F(Compacto, LineBreaksOfTheRemarksPrintAsBlanks) {
    Imprime(kGaspol, 1, QStringLiteral("CARGA\r\nLACRADA\nNA ORIGEM"));
    // The memo keeps its lines with CR LF: each break is two blanks.
    EXPECT_EQ(Texto(Job(), 1, 14, 15), QStringLiteral("CARGA  LACRADA  NA ORIGEM"));
}

TEST_F(Compacto, MetodoCMovesTheProductAreas) {
    Imprime(kQuenida, 1, QString(), QStringLiteral("METODO_C"));
    EXPECT_EQ(Texto(Job(), 1, 13, 5), QStringLiteral("CORTE BOVINO 01 RESFRIADO"));
    EXPECT_EQ(Texto(Job(), 1, 26, 31), QStringLiteral("ARAGUAINA - TO"));
    InsertRows();
    enviados.clear();
    Imprime(kGaspol, 1, QString(), QStringLiteral("METODO_C"));
    EXPECT_EQ(Texto(Job(), 1, 11, 10), QStringLiteral("CORTE BOVINO 01 RESFRIADO"));
    // The fifteen blanks belong to the printed text, so the town is visible further right than the
    // column suggests.
    EXPECT_EQ(Texto(Job(), 1, 32, 25), QStringLiteral("               ARAGUAINA,"));
}

TEST_F(Compacto, CompanyDataOfFerndoliqueComeFromTheInvoiceInOrder) {
    Imprime(kFerndolique, 1, QString(), QString(), 1);
    // Two texts are printed at the same line and column, and a single lookup could not show both.
    // The loop collects them in the order they were printed, and the comparison checks that order
    // too.
    QStringList em28;
    for (const TRDItem& i : Job().Paginas[0].Itens)
        if (i.Linha == 28 && i.Coluna == 22) em28 << i.Texto;
    EXPECT_EQ(em28, (QStringList{QStringLiteral("FRIGORIFICO SERRA AZUL- S.I.F 2218"), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA")}));
    EXPECT_EQ(Texto(Job(), 1, 28, 32), QStringLiteral("ARAGUAINA - TO"));
    EXPECT_EQ(Texto(Job(), 1, 29, 21), QStringLiteral("Rodoviário - MVX4I21"));
    EXPECT_EQ(Texto(Job(), 1, 34, 90), QStringLiteral("Março"));
    EXPECT_EQ(Texto(Job(), 1, 34, 115), QStringLiteral("26"));
}

TEST_F(Compacto, HaldrapinDatesByTheIssueAndNamesItsFirm) {
    Imprime(kHaldrapin, 2, QString());
    // The block has 27 February, the date of the issue, where the Quenida and Ferndolique tests in
    // this file expect 5 March.
    EXPECT_EQ(Texto(Job(), 1, 35, 73), QStringLiteral("27"));
    EXPECT_EQ(Texto(Job(), 1, 35, 96), QStringLiteral("Fevereiro"));
    EXPECT_EQ(Texto(Job(), 1, 35, 121), QStringLiteral("2026"));
    EXPECT_EQ(Texto(Job(), 1, 28, 26), QStringLiteral("HALDRAPIN - S.I.F.: 1796"));
    EXPECT_EQ(Texto(Job(), 1, 29, 36), QStringLiteral("FRIGORIFICO SERRA AZUL- S.I.F 2218"));
    EXPECT_EQ(Texto(Job(), 1, 31, 38), QStringLiteral("07:45:00"));
    EXPECT_EQ(Texto(Job(), 1, 32, 78), QStringLiteral("04"));
    EXPECT_EQ(Job().Paginas[0].Linhas, 51);
}

// Kept as the forms have them: Gaspol's twelfth row lies on the totals line.
TEST_F(Compacto, OverlapsAreListed) {
    Imprime(kGaspol, 12, QString());
    bool sobreposto = false;
    for (const TRDAnomalia& a : Job().Anomalias)
        if (a.Tipo == TRDAnomalia::Sobreposicao && a.Linha == 23) sobreposto = true;
    EXPECT_TRUE(sobreposto) << Job().Renderizacao().toStdString();
}

TEST_F(Compacto, PlantSifTextsPrintAsStoredWithTheCompanyData) {
    Imprime(kQuenida, 1, QString(), QString(), 1);
    EXPECT_EQ(Texto(Job(), 1, 28, 47), QStringLiteral("S.I.F. 2218"));
    EXPECT_EQ(Texto(Job(), 1, 26, 37), QStringLiteral("ARAGUAINA - TO"));
    EXPECT_EQ(Texto(Job(), 1, 29, 39), QStringLiteral("Rodoviário - CAMINHAO FRIGORIFICO"));
    // The vehicle text stands at column 39 in this case, and column 35 of the same line has to
    // stay empty.
    EXPECT_EQ(Texto(Job(), 1, 29, 35), QStringLiteral("<nada>"));
    EXPECT_EQ(Texto(Job(), 1, 34, 94), QStringLiteral("05"));
    EXPECT_EQ(Texto(Job(), 1, 34, 106), QStringLiteral("Março"));
    EXPECT_EQ(Texto(Job(), 1, 31, 87), QStringLiteral("04"));
    EXPECT_EQ(Texto(Job(), 1, 23, 113), QStringLiteral("-18 GRAUS"));
}

// ---------------------------------------------------------------- pictures
// With KALDO_SCREENSHOT_DIR set: the screen as the user fills it, and each
// layout's first page as PNG and the job as PDF.
TEST_F(Compacto, Pictures) {
    const QString pasta = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    if (pasta.isEmpty()) GTEST_SKIP() << "KALDO_SCREENSHOT_DIR not set";
    Nota(4, {1});
    // The first picture is of the screen itself, so it is filled in here without printing. Imprime
    // shows the form again for the layouts below.
    Mostra();
    form->Memo1->SetText(QStringLiteral("CARGA LACRADA NA ORIGEM"));
    form->rgTipoDocumento->SetItemIndex(1);
    form->Show();
    // Lets the pending window events run first, so that the grab finds the form laid out.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->Widget()->grab().toImage().save(QDir(pasta).filePath(QStringLiteral("certificado-parametros.png"))));
    form->Hide();
    struct Foto {
        const char* nome;
        QString leiaute;
    } fotos[] = {{"certificado-quenida", kQuenida},
                 {"guia-gaspol", kGaspol},
                 {"guia-gaspol-ferndolique", kFerndolique},
                 {"guia-haldrapin", kHaldrapin}};
    for (const Foto& f : fotos) {
        InsertRows();
        enviados.clear();
        // Twelve products with remarks of two lines do not fit on one page of these layouts. The
        // PNG shows page 1 alone, while the PDF is written from the whole job.
        Imprime(f.leiaute, 12, Observacao(150), QString(), 1);
        const TReportDocument doc = form->RDprint1->Documento();
        const QString nome = QString::fromLatin1(f.nome);
        EXPECT_TRUE(RenderReportPage(doc.Page(1), 100).save(QDir(pasta).filePath(nome + QStringLiteral(".png"))));
        WriteReportPdf(doc, QDir(pasta).filePath(nome + QStringLiteral(".pdf")));
    }
}
