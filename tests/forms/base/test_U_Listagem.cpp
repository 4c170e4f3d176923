// The grid listings on the report bases: columns from the grid, the turn to
// landscape and the columns left out, the logo read once, and the listing
// on the printer (through the print dialog), in a PDF and in the preview.
//
// With KALDO_SCREENSHOT_DIR set, page 1 of a listing is saved there as
// Listagem.png:
//   tools/shot listagem
#include "forms/base/U_Listagem.h"
#include "forms/base/U_Listagem5.h"
#include "platform/print/ReportPreview.h"
#include "platform/ui/cxGrid.h"
#include "tests/forms/base/ListagemFixture.h"
#include "tests/support/PdfSameness.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>

using namespace vcl;
using namespace kaldo;

namespace {

// Fixture of the listing tests. A test fills the customers with Clientes, adds grid columns with
// Coluna, builds a listing form, has CriaRelatorio turn the grid into report bands, and then
// checks the bands or the document that Prepare returns. CriaRelatorio comes before Prepare,
// Print, Preview or ExportToPdf, because the columns exist only after it.
class Listagem : public kaldo::test::ListagemTest {
protected:
    // Frees the listings before the base fixture is torn down, since they were built from its grid
    // and data source. Deleting a null pointer does nothing, so a test may create just one of the
    // two. A test that needs a second form deletes the first before reusing the pointer.
    void TearDown() override {
        delete F_Listagem;
        delete F_Listagem5;
        ListagemTest::TearDown();
    }
    // Titles of the columns the listing kept, in their order.
    static QStringList Titulos(TReportBand* cabecalho) {
        QStringList t;
        // Elements that are not labels are passed over, so the result can be shorter than the
        // band's element count.
        for (TReportElement* e : cabecalho->Elements())
            if (auto* l = dynamic_cast<TReportLabel*>(e)) t << l->Caption();
        return t;
    }
    // Stores a plain PNG of the given size as the logo of company 8 and makes that company
    // current. The size is what tells one logo from another in the checks, so two calls in a test
    // need different sizes.
    void Logotipo(const QSize& tamanho) {
        QImage img(tamanho, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        QByteArray png;
        QBuffer buf(&png);
        // The image writer opens the buffer itself when it is not open yet, and the bytes land in
        // png.
        img.save(&buf, "PNG");
        TParams p;
        p.CreateParam(ftBlob, QStringLiteral("logo"), ptInput).SetAsBlob(png);
        // Removing the row first lets a second call replace the logo instead of adding another row
        // for the same company.
        banco->Execute(QStringLiteral("delete from kaldo_fis.empresa where codigo_empresa = 8"));
        banco->Execute(QStringLiteral("insert into kaldo_fis.empresa (codigo_empresa, logotipo) values (8, :logo)"), &p);
        banco->Execute(QStringLiteral("select kaldo_pkg_kaldo.set_empresa(8)"));
    }
};

// At 96 dpi four columns of 300 px take 317.5 mm, more than even the 297 mm of a landscape A4
// page. Three of them with the 100 px column take 1000 px, about 265 mm, so a column that does not
// fit is skipped without ending the search for later ones that do.
TEST_F(Listagem, AWideGridTurnsToLandscapeAndLeavesOutWhatStillDoesNotFit) {
    Clientes(3);
    Coluna("CODIGO", "Código", 300);
    Coluna("NOME", "Nome", 300);
    Coluna("CIDADE", "Cidade", 300);
    Coluna("LIMITE", "Limite", 300);   // past the landscape width too
    Coluna("CADASTRO", "Cadastro", 100);   // fits after the ones kept
    F_Listagem = new TF_Listagem(Application);
    // Both positions are read before CriaRelatorio, which moves these elements when the page
    // turns.
    const double emissao = F_Listagem->QRLabel5->Left();
    const double pagina = F_Listagem->QRSysData2->Left();
    F_Listagem->CriaRelatorio(grade);
    F_Listagem->QRLabel1->SetCaption(QStringLiteral("Listagem Clientes"));
    EXPECT_EQ(F_Listagem->Orientation(), TPageOrientation::Landscape);
    EXPECT_EQ(Titulos(F_Listagem->ColumnHeaderBand1), (QStringList{"Código", "Nome", "Cidade", "Cadastro"}));
    // The landscape page is 297 - 210 = 87 mm wider, which is 328.8 px at 96 dpi; the elements
    // move right by the whole 328 px. The tolerance absorbs floating point rounding in the
    // subtraction.
    EXPECT_NEAR(F_Listagem->QRLabel5->Left() - emissao, PxToMm(328), 1e-9);
    EXPECT_NEAR(F_Listagem->QRSysData2->Left() - pagina, PxToMm(328), 1e-9);

    const TReportDocument& doc = F_Listagem->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.Page(1).Size, QSizeF(297, 210));
    const QStringList textos = doc.Page(1).Texts();
    for (const char* t : {"Listagem Clientes", "Código", "Cadastro", "Cliente 3 Comércio de Alimentos", "Cuiabá - MT",
                          "Página:", "KALDO - Sistemas Corporativos"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(textos.contains(QStringLiteral("Limite")));
    for (const TDisplayItem* i : doc.Page(1).FindAll(QStringLiteral("QRDBTextColuna5")))
        EXPECT_LE(i->Rect.right(), 297 - 10 + 1e-6);   // every kept column ends inside the margin
    // A grid that fits stays portrait, with the footer where it was.
    delete F_Listagem;
    // The wide columns must go first, or the new ones would be added after them. What remains is
    // 60 + 300 = 360 px, about 95 mm, well within a portrait page.
    grade->Columns()->Clear();
    Coluna("CODIGO", "Código", 60);
    Coluna("NOME", "Nome", 300);
    F_Listagem = new TF_Listagem(Application);
    F_Listagem->CriaRelatorio(grade);
    EXPECT_EQ(F_Listagem->Orientation(), TPageOrientation::Portrait);
    // Compared exactly, because on a portrait page the element is not moved at all.
    EXPECT_EQ(F_Listagem->QRLabel5->Left(), emissao);
}

TEST_F(Listagem, HiddenColumnsAreLeftOutOfTheOlderListingOnly) {
    Clientes(2);
    Coluna("CODIGO", "Código", 60);
    Coluna("CIDADE", "Cidade", 120)->SetVisible(false);
    Coluna("LIMITE", "Limite", 100);
    // The index counts the hidden column too: 0 is Código, 1 is Cidade and 2 is Limite.
    grade->Columns()->Items(2)->SetAlignment(taRightJustify);
    F_Listagem = new TF_Listagem(Application);
    F_Listagem->CriaRelatorio(grade);
    EXPECT_EQ(Titulos(F_Listagem->ColumnHeaderBand1), (QStringList{"Código", "Limite"}));
    F_Listagem5 = new TF_Listagem5(Application);
    F_Listagem5->CriaRelatorio(grade);
    EXPECT_EQ(Titulos(F_Listagem5->ColumnHeaderBand1), (QStringList{"Código", "Cidade", "Limite"}));
    // The older listing takes the grid's alignment, the newer one right-aligns numbers.
    const TReportDocument& doc = F_Listagem5->Prepare();
    // Código is right-aligned here although the grid never asked for it, because the field is
    // numeric; Cidade is text and stays left.
    EXPECT_EQ(doc.Page(1).Find(QStringLiteral("QRDBTextColuna1"))->Alignment, TTextAlign::Right);
    EXPECT_EQ(doc.Page(1).Find(QStringLiteral("QRDBTextColuna2"))->Alignment, TTextAlign::Left);
    const TReportDocument& velho = F_Listagem->Prepare();
    // Element numbers follow the printed columns in this listing: with Cidade left out, the second
    // one is Limite. In the newer listing above, the same name belongs to Cidade.
    EXPECT_EQ(velho.Page(1).Find(QStringLiteral("QRDBTextColuna2"))->Alignment, TTextAlign::Right);
    // The grid's alignment reaches the data cell but not its title, which stays left.
    EXPECT_EQ(velho.Page(1).Find(QStringLiteral("QRLabelColuna2"))->Alignment, TTextAlign::Left);
    // Without a display format on the field the amount prints with no thousands separator.
    EXPECT_EQ(velho.Page(1).Find(QStringLiteral("QRDBTextColuna2"))->Text, QStringLiteral("1530,25"));
}

TEST_F(Listagem, TheNewerListingFromTheGridViews) {
    Clientes(2);
    auto* cxGrid1 = new TcxGrid(tela);
    cxGrid1->SetParent(tela);
    auto* tv = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    tv->DataController()->SetDataSource(fonte);
    auto* bv = new TcxGridDBBandedTableView(tela);
    bv->DataController()->SetDataSource(fonte);
    bv->Bands()->Add();
    // The casts give both views their common base type, which the braced list needs to deduce a
    // single element type; the same columns can then be created in either view.
    for (TcxCustomGridTableView* v : {static_cast<TcxCustomGridTableView*>(tv), static_cast<TcxCustomGridTableView*>(bv)}) {
        const struct {
            const char* campo;
            const char* titulo;
            int largura;
            bool visivel;
        } colunas[] = {{"CODIGO", "Código", 60, true}, {"CIDADE", "Cidade", 120, false}, {"CADASTRO", "Cadastro", 100, true},
                       {"VENCIMENTO", "Vencimento", 90, true}};
        for (const auto& c : colunas) {
            TcxGridColumn* col = v->CreateColumn();
            col->SetCaption(QString::fromUtf8(c.titulo));
            col->DataBinding()->SetFieldName(QString::fromUtf8(c.campo));
            col->SetWidth(c.largura);
            col->SetVisible(c.visivel);
        }
    }
    // The table view gives every column, the banded one the visible ones;
    // both right-align numbers, texts and dates (a date-time and a date column).
    F_Listagem5 = new TF_Listagem5(Application);
    // Cidade is hidden in this view and still printed.
    F_Listagem5->CriaRelatorio(tv);
    EXPECT_EQ(Titulos(F_Listagem5->ColumnHeaderBand1), (QStringList{"Código", "Cidade", "Cadastro", "Vencimento"}));
    const TReportDocument& doc = F_Listagem5->Prepare();
    // Coluna2 is Cidade, a text column, and its title is checked as well: here the title follows
    // the alignment of the data.
    for (const char* e : {"QRLabelColuna2", "QRDBTextColuna2", "QRDBTextColuna3", "QRDBTextColuna4"})
        EXPECT_EQ(doc.Page(1).Find(QString::fromLatin1(e))->Alignment, TTextAlign::Right) << e;
    EXPECT_EQ(doc.Page(1).Find(QStringLiteral("QRDBTextColuna2"))->Text, QStringLiteral("Cuiabá - MT"));
    delete F_Listagem5;
    // A new form for the second view, so that its titles cannot mix with the columns built from
    // the first.
    F_Listagem5 = new TF_Listagem5(Application);
    F_Listagem5->CriaRelatorio(bv);
    EXPECT_EQ(Titulos(F_Listagem5->ColumnHeaderBand1), (QStringList{"Código", "Cadastro", "Vencimento"}));
}

TEST_F(Listagem, AViewColumnsDisplayFormatIsPrinted) {
    Clientes(4);
    auto* cxGrid1 = new TcxGrid(tela);
    cxGrid1->SetParent(tela);
    auto* tv = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
    tv->DataController()->SetDataSource(fonte);
    // Returns the column so that the caller can chain an editor class and its format, or leave it
    // without either.
    auto coluna = [&](const char* campo, const char* titulo) {
        TcxGridColumn* c = tv->CreateColumn();
        c->SetCaption(QString::fromUtf8(titulo));
        c->DataBinding()->SetFieldName(QString::fromLatin1(campo));
        c->SetWidth(100);
        return c;
    };
    coluna("LIMITE", "Limite")->SetPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(QStringLiteral(",0.00"));
    coluna("CADASTRO", "Cadastro")->SetPropertiesClass<TcxDateEditProperties>()->SetDisplayFormat(QStringLiteral("dd/mm/yy"));
    coluna("CODIGO", "Código");   // no format of its own: the field's text
    F_Listagem5 = new TF_Listagem5(Application);
    F_Listagem5->CriaRelatorio(tv);
    const TReportDocument& doc = F_Listagem5->Prepare();
    QStringList limites, datas;
    // Walks all the items of the page because the cells of one column share a name across the
    // rows, and the amounts of all four rows are wanted.
    for (const TDisplayItem& it : doc.Page(1).Items) {
        if (it.Name == QStringLiteral("QRDBTextColuna1")) limites << it.Text;
        if (it.Name == QStringLiteral("QRDBTextColuna2")) datas << it.Text;
    }
    // Row n holds n times 1530,25, so the fourth is 6.121,00; the format adds the thousands
    // separator and keeps both decimals.
    EXPECT_EQ(limites, (QStringList{"1.530,25", "3.060,50", "4.590,75", "6.121,00"}));
    // value(0) gives an empty string when no date was found, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(datas.value(0), QStringLiteral("02/01/24"));
    EXPECT_EQ(doc.Page(1).Find(QStringLiteral("QRDBTextColuna3"))->Text, QStringLiteral("1"));
}

TEST_F(Listagem, AGridWithoutRowsOrDataSet) {
    Clientes(0);
    Coluna("CODIGO", "Código", 60);
    F_Listagem = new TF_Listagem(Application);
    F_Listagem->CriaRelatorio(grade);
    EXPECT_EQ(F_Listagem->Prepare().PageCount(), 0);   // nothing prints for no rows
    F_Listagem5 = new TF_Listagem5(Application);
    F_Listagem5->CriaRelatorio(grade);
    EXPECT_EQ(F_Listagem5->Prepare().PageCount(), 1);   // the newer base prints its page
    delete F_Listagem5;
    // Without a data source the grid still has its column, but the listing has no field to bind it
    // to and creates no title.
    grade->SetDataSource(nullptr);
    F_Listagem5 = new TF_Listagem5(Application);
    F_Listagem5->CriaRelatorio(grade);
    EXPECT_EQ(F_Listagem5->ColumnHeaderBand1->ElementCount(), 0);
}

TEST_F(Listagem, TheLogoIsReadOnceForPreviewAndPrint) {
    Logotipo(QSize(4, 3));
    Clientes(2);
    Coluna("NOME", "Nome", 300);
    F_Listagem = new TF_Listagem(Application);
    F_Listagem->CriaRelatorio(grade);
    F_Listagem->Prepare();
    EXPECT_EQ(F_Listagem->QRImage1->Picture().size(), QSize(4, 3));
    // The stored logo changes between preparing and printing. A listing that read it again would
    // now show 8 x 8 instead of 4 x 3.
    Logotipo(QSize(8, 8));
    kaldo::test::ImpressorasPdf impressoras;
    // Without this, Print would ask for a printer first; this test is about the logo, not the
    // dialog.
    F_Listagem->SetShowPrintDialog(false);
    F_Listagem->Print();
    EXPECT_EQ(impressoras.trabalhos, 1);
    EXPECT_EQ(F_Listagem->QRImage1->Picture().size(), QSize(4, 3));   // not read again
    F_Listagem5 = new TF_Listagem5(Application);
    F_Listagem5->CriaRelatorio(grade);
    F_Listagem5->Prepare();
    // A new form reads the logo afresh, which also proves that the 8 x 8 image had really reached
    // the database.
    EXPECT_EQ(F_Listagem5->QRImage1->Picture().size(), QSize(8, 8));
    // Without a logo the image stays empty and the listing prints.
    banco->Execute(QStringLiteral("delete from kaldo_fis.empresa where codigo_empresa = 8"));
    // The form has to be new, since the old one keeps the logo it has already read.
    delete F_Listagem;
    F_Listagem = new TF_Listagem(Application);
    F_Listagem->CriaRelatorio(grade);
    EXPECT_EQ(F_Listagem->Prepare().PageCount(), 1);
    EXPECT_TRUE(F_Listagem->QRImage1->Picture().isNull());
}

TEST_F(Listagem, GoesToThePrinterThroughTheDialogAndToThePreview) {
    kaldo::test::ImpressorasPdf impressoras;
    Clientes(120);
    Coluna("CODIGO", "Código", 60);
    Coluna("NOME", "Nome", 320);
    F_Listagem5 = new TF_Listagem5(Application);
    F_Listagem5->CriaRelatorio(grade);
    const int paginas = F_Listagem5->Prepare().PageCount();
    // With a single page, the page counts compared below would prove little.
    ASSERT_GT(paginas, 1);
    F_Listagem5->SetDeviceType(TReportDevice::Printer);
    // The answer to the printer dialog is set before Print, which opens it; false stands for
    // cancelling and true for confirming.
    ui.ExpectPrinterSetup(false);
    F_Listagem5->Print();
    EXPECT_EQ(impressoras.trabalhos, 0);   // cancelled: nothing printed
    ui.ExpectPrinterSetup(true);
    F_Listagem5->Print();
    ASSERT_EQ(impressoras.trabalhos, 1);
    EXPECT_EQ(kaldo::test::PaginasPdf(impressoras.Arquivo(1)), paginas);
    // Registered before Preview, because the preview is modal and the checks run while it is open.
    // The click on B_Sair closes it and lets Preview return.
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        EXPECT_EQ(f.Viewer->PageCount(), paginas);
        EXPECT_EQ(f.Caption(), QStringLiteral("Visualização"));
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    F_Listagem5->Preview();
}

TEST_F(Listagem, TheOlderListingPreviewsMaximisedWithTheWholePage) {
    Clientes(3);
    Coluna("NOME", "Nome", 300);
    F_Listagem = new TF_Listagem(Application);
    F_Listagem->CriaRelatorio(grade);
    // The older listing sets up its preview window itself: nothing in the test asks for the
    // maximised state or the whole page zoom.
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        EXPECT_EQ(f.WindowState(), wsMaximized);
        EXPECT_EQ(f.Viewer->ZoomSetting(), zsWholePage);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    F_Listagem->Preview();
}

TEST_F(Listagem, FiveThousandRowsToPdfReadBack) {
    Clientes(5000);
    Coluna("CODIGO", "Código", 60);
    Coluna("NOME", "Nome", 330);
    Coluna("LIMITE", "Limite", 110);
    F_Listagem = new TF_Listagem(Application);
    F_Listagem->CriaRelatorio(grade);
    F_Listagem->QRLabel1->SetCaption(QStringLiteral("Listagem Clientes"));
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("listagem.pdf"));
    F_Listagem->ExportToPdf(pdf);
    const int paginas = F_Listagem->PageCount();
    EXPECT_GT(paginas, 50);
    EXPECT_EQ(kaldo::test::PaginasPdf(pdf), paginas);
    // The -layout option keeps a label and its value on one line, which the page number check
    // relies on, and the final dash sends the text to standard output.
    const QString texto = kaldo::test::Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Each row prints this text once, so the count shows that no row is lost or repeated at a page
    // break. The title, counted next, appears once per page.
    EXPECT_EQ(texto.count(QStringLiteral("Comércio de Alimentos")), 5000);
    EXPECT_EQ(texto.count(QStringLiteral("Listagem Clientes")), paginas);
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente 5000 Comércio de Alimentos")));
    // Looks for the last page's number at the end of a line. The multiline option lets $ match at
    // every line end; without it only the end of the whole text would count.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Página:\\s+%1\\s*$").arg(paginas),
                                                  QRegularExpression::MultilineOption)));
    kaldo::test::ExpectFontsEmbeddedOnce(pdf);
}

TEST_F(Listagem, ScreenshotOfAListingPage) {
    Clientes(60);
    Coluna("CODIGO", "Código", 60);
    Coluna("NOME", "Nome", 320);
    Coluna("CIDADE", "Cidade", 140);
    Coluna("LIMITE", "Limite", 110);
    Coluna("CADASTRO", "Data de Cadastro", 60);   // a caption wider than its column
    // As a browse screen formats its amounts: the grid and the listing show them so.
    static_cast<TNumericField*>(consulta->FieldByName(QStringLiteral("LIMITE")))->SetDisplayFormat(QStringLiteral(",0.00"));
    F_Listagem5 = new TF_Listagem5(Application);
    F_Listagem5->CriaRelatorio(grade);
    F_Listagem5->QRLabel1->SetCaption(QStringLiteral("Listagem Clientes"));
    const TReportDocument& doc = F_Listagem5->Prepare();
    // The format was set on the field, not on the grid column, and still reaches the printed cell.
    EXPECT_EQ(doc.Page(1).Find(QStringLiteral("QRDBTextColuna4"))->Text, QStringLiteral("1.530,25"));
    EXPECT_TRUE(doc.Page(1).Find(QStringLiteral("QRLabelColuna5"))->Clip) << "clipped to its column";
    const QImage img = F_Listagem5->PageImage(1, 96);
    // A4 at 96 dpi: 210 mm / 25.4 * 96 = 793.7 and 297 mm / 25.4 * 96 = 1122.5, both rounded up.
    EXPECT_EQ(img.size(), QSize(794, 1123));
    // Unset and empty are treated alike: nothing is written, and the checks above still run.
    if (const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(img.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("Listagem.png"))));
    }
}

} // namespace
