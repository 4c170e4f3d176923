// The preview window offscreen under the scripted UI, printing from it and
// the devices of Print().
#include "platform/print/ReportPreview.h"
#include "platform/print/print.h"
#include "platform/print/PrinterSink.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/TestUi.h"
#include "tests/platform/print/ReportTestRows.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <iostream>

using namespace vcl;
using kaldo::test::RowsPipeline;
using vcl::test::TestUi;

namespace {

// Pictures go to KALDO_SCREENSHOT_DIR when it is set (tools/shot), else to the temporary folder.
QString PictureFile(const QString& name) {
    // An unset variable and an empty one both read as empty, and both choose the temporary folder.
    // There the name gets a "kaldo-" prefix, as the folder is shared with other programs.
    const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR");
    return dir.isEmpty() ? QDir::temp().filePath("kaldo-" + name) : QDir(dir).filePath(name);
}

// Records no failure itself: if pdfinfo does not run or prints no page count, the -1 makes the
// caller's comparison fail.
int PdfPages(const QString& file) {
    QProcess p;
    p.start("pdfinfo", {file});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// A three-page listing of clients, the kind the browse screens print.
struct Clients {
    // Declared before the report, which is given its address, so that the rows are destroyed last.
    RowsPipeline rows;
    TReport report;
    Clients() {
        std::vector<QVariantMap> data;
        for (int i = 1; i <= 100; ++i)
            data.push_back({{"CODIGO", i},
                            {"NOME", QStringLiteral("Cliente %1 Comércio de Alimentos Ltda").arg(i)},
                            {"CIDADE", i % 2 ? "Chapecó - SC" : "Cuiabá - MT"},
                            {"LIMITE", i * 1530.25}});
        rows.SetRows(data);
        report.SetPipeline(&rows);
        // A4 less these margins leaves 197.3 x 284.3 mm. The bands around the rows take 16 + 7 + 9
        // = 32, and the remaining 252.3 holds 42 rows of 6 with only 0.3 to spare. The 100 rows
        // thus fall as 42, 42 and 16 on three pages. A slightly taller band would move the breaks.
        report.SetMargins(6.35, 6.35, 6.35, 6.35);
        report.SetTitle("Relação de Clientes");

        auto* header = new TReportBand(&report, TBandKind::PageHeader);
        header->SetHeight(16);
        auto* logo = new TReportShape(header);
        logo->SetBounds(0, 0, 36.8, 11.9);
        logo->SetBrushColor(QColor(30, 70, 140));
        auto* title = new TReportLabel(header);
        // Ends at 40 + 157.3 = 197.3, the right edge of the printable width, so the right-aligned
        // title lines up with the rule below it.
        title->SetBounds(40, 2, 157.3, 8);
        title->SetCaption("Relação de Clientes");
        title->SetAlignment(TTextAlign::Right);
        title->Font().Size = 14;
        title->Font().Bold = true;
        auto* rule = new TReportShape(header);
        rule->SetShape(TShapeKind::HorLine);
        rule->SetBounds(0, 13, 197.3, 2);

        auto* cols = new TReportBand(&report, TBandKind::ColumnHeader);
        cols->SetHeight(7);
        cols->SetColor(QColor(192, 192, 192));
        auto* detail = new TReportBand(&report, TBandKind::Detail);
        detail->SetHeight(6);
        // One entry describes both the heading and the data cell of a column. Sharing left edge,
        // width and alignment keeps them in line, so a column is moved or resized here only.
        const struct {
            const char* caption;
            const char* field;
            double left, width;
            TTextAlign align;
            const char* mask;
        } columns[] = {{"Código", "CODIGO", 0, 18, TTextAlign::Right, ""},
                       {"Nome", "NOME", 22, 85, TTextAlign::Left, ""},
                       {"Cidade", "CIDADE", 110, 45, TTextAlign::Left, ""},
                       {"Limite", "LIMITE", 157, 40, TTextAlign::Right, "#,0.00"}};
        for (const auto& c : columns) {
            auto* l = new TReportLabel(cols);
            l->SetBounds(c.left, 1, c.width, 5);
            l->SetCaption(QString::fromUtf8(c.caption));
            l->SetAlignment(c.align);
            l->Font().Bold = true;
            auto* f = new TReportDBText(detail);
            f->SetBounds(c.left, 0.5, c.width, 5);
            f->SetDataField(c.field);
            f->SetAlignment(c.align);
            f->SetDisplayFormat(c.mask);
        }
        auto* footer = new TReportBand(&report, TBandKind::PageFooter);
        footer->SetHeight(9);
        auto* line = new TReportShape(footer);
        line->SetShape(TShapeKind::HorLine);
        line->SetBounds(0, 0, 197.3, 2);
        auto* product = new TReportLabel(footer);
        product->SetBounds(0, 3, 80, 5);
        product->SetCaption("KALDO - Sistemas Corporativos");
        auto* issued = new TReportSystemData(footer);
        issued->SetBounds(90, 3, 60, 5);
        // The time of issue differs from run to run, so pictures of this page are not identical
        // between runs.
        issued->SetData(TSystemDataKind::DateTime);
        issued->SetText("Emissão: ");
        auto* page = new TReportSystemData(footer);
        page->SetBounds(160, 3, 37.3, 5);
        page->SetData(TSystemDataKind::PageNumber);
        page->SetText("Página: ");
        page->SetAlignment(TTextAlign::Right);
    }
};

// Prints into PDF files in a folder of the test.
struct PdfPrinters {
    // The folder and its PDF files vanish with this object, so they must be read while it lives.
    QTemporaryDir dir;
    QStringList requested;
    // Counts the printers handed out, which is also the number of the last file. A job count that
    // stays put shows that no printer was asked for.
    int jobs = 0;
    PdfPrinters() {
        // Replaces the factory for the whole process and captures this object, so the object must
        // stay alive and in place for as long as the factory is installed.
        SetReportPrinterFactory([this](const QString& name) {
            requested << name;
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            // Incremented before use, so the first printer writes job1.pdf and File(1) finds it.
            p->setOutputFileName(File(++jobs));
            return p;
        });
    }
    // Takes the factory out again. Left installed, it would reach into a destroyed object when a
    // later test prints.
    ~PdfPrinters() { SetReportPrinterFactory({}); }
    QString File(int job) const { return dir.filePath(QStringLiteral("job%1.pdf").arg(job)); }
};

} // namespace

TEST(ReportPreview, OpensOffscreenAndPagesForwardAndBack) {
    TestUi ui;
    Clients c;
    QStringList seen;
    // The script is registered before Preview() opens the window and runs while that window is
    // modal. Its last step closes the window, after which Preview() returns and the collected
    // states are compared.
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        EXPECT_EQ(f.Caption(), "Relação de Clientes");
        EXPECT_EQ(f.Viewer->PageCount(), 3);
        // Records the viewer's page, the page field and the status text together, so a control
        // that falls out of step with the others shows up.
        auto at = [&] {
            seen << QStringLiteral("%1/%2/%3").arg(f.Viewer->AbsolutePageNo()).arg(f.E_Pagina->Text(), f.L_Status->Caption());
        };
        at();
        EXPECT_TRUE(ui.robot.Click(f.B_Proxima).Ok());
        at();
        EXPECT_TRUE(ui.robot.Click(f.B_Ultima).Ok());
        at();
        EXPECT_TRUE(ui.robot.Click(f.B_Proxima).Ok());   // stays on the last page
        at();
        EXPECT_TRUE(ui.robot.Click(f.B_Anterior).Ok());
        at();
        EXPECT_TRUE(ui.robot.Click(f.B_Primeira).Ok());
        at();
        EXPECT_TRUE(ui.robot.TypeOver(f.E_Pagina, "3").Ok());
        EXPECT_TRUE(ui.robot.PressKey(f.E_Pagina, VK_RETURN).Ok());
        at();
        // The window is already on page 3 of 3, so a number past the end must stay there and turn
        // the field from "99" back to "3".
        EXPECT_TRUE(ui.robot.TypeOver(f.E_Pagina, "99").Ok());
        EXPECT_TRUE(ui.robot.Focus(f.CB_Zoom).Ok());   // leaving the field goes there too
        at();
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    c.report.Preview();
    // One entry for each call of at(), in order: opening, next, last, next at the end, previous,
    // first, "3" with Enter, and "99" on leaving the field.
    EXPECT_EQ(seen, (QStringList{"1/1/Página 1 de 3", "2/2/Página 2 de 3", "3/3/Página 3 de 3", "3/3/Página 3 de 3",
                                 "2/2/Página 2 de 3", "1/1/Página 1 de 3", "3/3/Página 3 de 3",
                                 "3/3/Página 3 de 3"}));
}

TEST(ReportPreview, ZoomChoicesFitTheWindowOrScaleThePage) {
    TestUi ui;
    Clients c;
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        // Qt gives the viewport of a scroll area this object name. It is measured instead of the
        // whole widget because frame and scroll bars take up room outside it.
        QWidget* viewport = f.Viewer->Widget()->findChild<QWidget*>("qt_scrollarea_viewport");
        // An ASSERT here leaves only the lambda; the test itself goes on after Preview().
        ASSERT_NE(viewport, nullptr);
        // Opens at page width: the page fills the window's width.
        EXPECT_EQ(f.CB_Zoom->Text(), "Largura da Página");
        EXPECT_EQ(f.Viewer->ZoomSetting(), zsPageWidth);
        EXPECT_LE(f.Viewer->PageImage().width(), viewport->width());
        // The lower bound matters too: a page left tiny would also fit the window. Between 80 and
        // 100 percent leaves room for a border.
        EXPECT_GT(f.Viewer->PageImage().width(), viewport->width() * 0.8);
        EXPECT_TRUE(ui.robot.Select(f.CB_Zoom, "Página Inteira").Ok());
        EXPECT_LE(f.Viewer->PageImage().height(), viewport->height());
        EXPECT_TRUE(ui.robot.Select(f.CB_Zoom, "Tamanho Normal").Ok());
        EXPECT_EQ(f.Viewer->PageImage().size(), QSize(794, 1123));   // A4 at 96 dpi
        EXPECT_EQ(f.Viewer->ZoomPercentage(), 100);
        EXPECT_TRUE(ui.robot.Select(f.CB_Zoom, "50%").Ok());
        // Scaled from the paper, not by halving the 100 % picture: 297 mm at 48 dpi is 561.3, so
        // 561, while half of 1123 would round to 562.
        EXPECT_EQ(f.Viewer->PageImage().size(), QSize(397, 561));
        EXPECT_TRUE(ui.robot.Select(f.CB_Zoom, "150%").Ok());
        EXPECT_EQ(f.Viewer->ZoomPercentage(), 150);

        // Page 1 as shown at 100 %: kept as a picture of the listing.
        f.Viewer->SetZoomSetting(zs100Percent);
        const QString png = PictureFile("relacao_clientes_p1.png");
        EXPECT_TRUE(f.Viewer->PageImage().save(png));
        std::cout << "page 1 of the preview: " << png.toStdString() << std::endl;
        EXPECT_TRUE(ui.robot.PressKey(VK_ESCAPE).Ok());   // Esc closes
    });
    c.report.Preview();
}

TEST(ReportPreview, AReportMayAskForAMaximisedWindowShowingTheWholePage) {
    TestUi ui;
    Clients c;
    // Both wishes are set before Preview(), as the window is checked in the state in which it
    // opens.
    c.report.SetPreviewMaximized(true);
    c.report.SetPreviewWholePage(true);
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        EXPECT_EQ(f.WindowState(), wsMaximized);
        EXPECT_EQ(f.Viewer->ZoomSetting(), zsWholePage);
        EXPECT_EQ(f.CB_Zoom->Text(), "Página Inteira");
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    c.report.Preview();
}

TEST(ReportPreview, PrintingFromThePreviewFiresThePrintedHook) {
    TestUi ui;
    PdfPrinters printers;
    Clients c;
    c.report.SetPrinterName("Laser");
    int printed = 0;
    c.report.OnPrinted = [&](TReport*) { ++printed; };
    ui.ExpectModal<TReportPreview>([&](TReportPreview& f) {
        // Queues the answer to the next printer dialog, so it must come before the click that
        // opens it: false cancels, true accepts.
        ui.ExpectPrinterSetup(false);
        EXPECT_TRUE(ui.robot.Click(f.B_Imprime).Ok());
        EXPECT_EQ(printed, 0);   // cancelled: nothing printed
        ui.ExpectPrinterSetup(true);
        EXPECT_TRUE(ui.robot.Click(f.B_Imprime).Ok());
        EXPECT_EQ(printed, 1);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    c.report.Preview();
    // A single entry for two clicks: the cancelled dialog did not ask for a printer.
    EXPECT_EQ(printers.requested, QStringList{"Laser"});
    EXPECT_EQ(PdfPages(printers.File(1)), 3);
}

TEST(ReportPreview, PrintSendsTheReportToItsDevice) {
    PdfPrinters printers;
    Clients c;
    int printed = 0;
    c.report.OnPrinted = [&](TReport*) { ++printed; };
    {
        // Each block has its own TestUi, so queued answers and recorded jobs start afresh, while
        // the report, the printed count and the printers carry over from block to block.
        TestUi ui;   // printer without the dialog
        c.report.SetShowPrintDialog(false);
        c.report.Print();
        EXPECT_EQ(printed, 1);
        EXPECT_EQ(PdfPages(printers.File(1)), 3);
        // The job is recorded by the test UI as well as written by the printer, with its page
        // count and the report's title.
        ASSERT_EQ(ui.printJobs.size(), 1u);   // through the seam's hand-over
        EXPECT_EQ(ui.printJobs[0].pages, 3);
        EXPECT_EQ(ui.printJobs[0].title, c.report.Title());
    }
    {
        TestUi ui;   // printer after the dialog, which is cancelled
        c.report.SetShowPrintDialog(true);
        ui.ExpectPrinterSetup(false);
        c.report.Print();
        // Both counts stay at the 1 of the block before: cancelling neither makes a printer nor
        // runs the hook.
        EXPECT_EQ(printed, 1);
        EXPECT_EQ(printers.jobs, 1);
    }
    {
        TestUi ui;   // screen: the preview
        c.report.SetDeviceType(TReportDevice::Screen);
        ui.ExpectModal<TReportPreview>([&](TReportPreview& f) { ui.robot.Click(f.B_Sair); });
        c.report.Print();
        // Looking at the preview without printing does not run the hook.
        EXPECT_EQ(printed, 1);
    }
    {
        TestUi ui;   // PDF file
        c.report.SetDeviceType(TReportDevice::PDF);
        c.report.SetTextFileName(printers.dir.filePath("arquivo.pdf"));
        c.report.Print();
        EXPECT_EQ(PdfPages(printers.dir.filePath("arquivo.pdf")), 3);
        // Exporting through the PDF device does not count as printing, unlike the dialog's print
        // to file, which does run the hook.
        EXPECT_EQ(printed, 1);
        if (qEnvironmentVariableIsSet("KALDO_SCREENSHOT_DIR")) {
            // QFile::copy does not overwrite, so a picture kept from an earlier run would make the
            // copy fail.
            QFile::remove(PictureFile("relacao_clientes.pdf"));
            EXPECT_TRUE(QFile::copy(printers.dir.filePath("arquivo.pdf"), PictureFile("relacao_clientes.pdf")));
        }
        c.report.SetTextFileName(QString());
        // The PDF device has nowhere to write without a file name and raises.
        EXPECT_THROW(c.report.Print(), EInOutError);
    }
}

// A printer name mapped on the installation, the default printer under
// "PADRAO", prints without the dialog where its mapping says: a PDF file in
// the files folder (a new one each time), a named page printer; a raw target
// prints no pages.
TEST(ReportPreview, AMappedPrinterNamePrintsIntoItsFileOrItsPrinter) {
    PdfPrinters printers;
    QTemporaryDir pasta;
    SetSettingsFileName(pasta.filePath(QStringLiteral("kaldo.ini")));
    // The settings file name is global, so it is reset on leaving the test, even after a failed
    // ASSERT. Being declared after the folder, this guard runs before the folder is deleted.
    struct Sem {
        ~Sem() { SetSettingsFileName(QString()); }
    } sem;
    WriteSetting(kRDprintChave, QStringLiteral("PastaArquivos"), pasta.path());
    // The part before the colon chooses the kind of target and the rest names it: a file in the
    // folder set above, a page printer or a raw queue.
    WriteSetting(kRDprintDestinos, QStringLiteral("Padrao"), QStringLiteral("arquivo:laser.pdf"));
    WriteSetting(kRDprintDestinos, QStringLiteral("Recepcao"), QStringLiteral("impressora:HP_Recepcao"));
    WriteSetting(kRDprintDestinos, QStringLiteral("LPT1"), QStringLiteral("fila:epson_raw"));
    Clients c;
    c.report.SetShowPrintDialog(false);
    TestUi ui;
    // No printer name has been set, so both runs take the mapping of the default printer. The
    // second finds laser.pdf in place and writes laser-2.pdf instead of overwriting it.
    c.report.Print();
    c.report.Print();
    EXPECT_EQ(PdfPages(pasta.filePath("laser.pdf")), 3);
    EXPECT_EQ(PdfPages(pasta.filePath("laser-2.pdf")), 3);
    // File targets do not go through the printer factory.
    EXPECT_EQ(printers.jobs, 0);
    EXPECT_EQ(ui.printJobs.size(), 2u);   // still through the seam's hand-over
    // Written in lower case although the key is "Recepcao": names are matched without regard to
    // case. The factory then gets the mapped target, not the name the report asked for.
    c.report.SetPrinterName(QStringLiteral("recepcao"));
    c.report.Print();
    EXPECT_EQ(printers.requested, QStringList{"HP_Recepcao"});
    c.report.SetPrinterName(QStringLiteral("LPT1"));
    EXPECT_THROW(c.report.Print(), EInOutError);
    // An unmapped name is the system's printer of that name, as before.
    c.report.SetPrinterName(QStringLiteral("Laser"));
    c.report.Print();
    // The raw target left no entry between these two, so it was refused before a printer was asked
    // for.
    EXPECT_EQ(printers.requested, (QStringList{"HP_Recepcao", "Laser"}));
}

// The print dialog's print-to-file: offered only by a report that allows it,
// the pages then go into the chosen PDF (all, or the chosen range) and never
// to a printer, and the printed hook runs as for a printer.
TEST(ReportPreview, PrintToFileOnlyWhereTheReportAllowsIt) {
    PdfPrinters printers;
    Clients c;
    int printed = 0;
    c.report.OnPrinted = [&](TReport*) { ++printed; };
    c.report.SetShowPrintDialog(true);
    const QString arquivo = printers.dir.filePath("saida.pdf");
    {
        TestUi ui;
        c.report.SetAllowPrintToFile(true);
        // Answers the next dialog by choosing this file, where ExpectPrinterSetup(true) accepts a
        // printer.
        ui.ExpectPrintToFile(arquivo);
        c.report.Print();
        // The transcript's last entry tells whether the dialog offered print to file; its text is
        // empty where it did not.
        EXPECT_EQ(ui.Transcript().back().text, "with print to file");
        EXPECT_EQ(PdfPages(arquivo), 3);
        EXPECT_EQ(printers.jobs, 0);
        EXPECT_EQ(printed, 1);
        // Removed so that the next count can only come from a newly written file.
        QFile::remove(arquivo);
        // Both ends of the range are included, so 2 to 3 gives two pages. This call needs no
        // dialog and runs the hook as well.
        c.report.PrintToFile(arquivo, 2, 3);
        EXPECT_EQ(PdfPages(arquivo), 2);
        EXPECT_EQ(printed, 2);
    }
    {
        TestUi ui;   // not allowed: the dialog does not offer it
        c.report.SetAllowPrintToFile(false);
        // Clears the file written above; otherwise the check that none was made would find the old
        // one.
        QFile::remove(arquivo);
        ui.ExpectPrinterSetup(true);
        c.report.Print();
        ASSERT_FALSE(ui.Transcript().empty());
        EXPECT_EQ(ui.Transcript().back().text, QString());
        EXPECT_FALSE(QFile::exists(arquivo));
        // The job went to a printer, the first in this test, and the hook's count rises from 2 to
        // 3.
        EXPECT_EQ(printers.jobs, 1);
        EXPECT_EQ(printed, 3);
    }
    {
        TestUi ui;   // a TPrintDialog of a form: offered on request, the choice read back
        TPrintDialog d(nullptr);
        ui.ExpectPrinterSetup(true);
        ASSERT_TRUE(d.Execute());
        EXPECT_FALSE(d.PrintToFile());
        EXPECT_EQ(ui.Transcript().back().text, QString());
        d.SetAllowPrintToFile(true);
        ui.ExpectPrintToFile(arquivo);
        ASSERT_TRUE(d.Execute());
        EXPECT_EQ(d.PrintFileName(), arquivo);
        // The dialog object is used a third time, right after a file was chosen, so each Execute()
        // has to set the choice anew.
        ui.ExpectPrinterSetup(true);
        ASSERT_TRUE(d.Execute());
        EXPECT_FALSE(d.PrintToFile()) << "an earlier choice does not stick";
    }
}
