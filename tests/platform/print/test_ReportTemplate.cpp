// Report templates: the JSON format, the loader onto the band engine and the
// designer driven through the scripted UI.
#include "platform/db/MemTable.h"
#include "platform/print/ReportDesigner.h"
#include "platform/print/ReportPreview.h"
#include "platform/print/Spooler.h"
#include "platform/print/PrinterSink.h"
#include "platform/print/print.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/TestUi.h"

#include <QBuffer>
#include <QDir>
#include <gtest/gtest.h>

using namespace vcl;
using vcl::test::TestUi;

namespace {

// Notes with their items, and a logo.
struct Data {
    // Binding() hands out the addresses of these tables, so a report built from a binding must not
    // outlive the Data it came from.
    TMemTable notas, itens;
    QImage logo{20, 10, QImage::Format_RGB32};
    Data() {
        notas.FieldDefs().Add("NUMERO", ftInteger);
        notas.FieldDefs().Add("CLIENTE", ftString, 40);
        notas.FieldDefs().Add("TOTAL", ftFloat);
        notas.FieldDefs().Add("FOTO", ftBlob);
        notas.CreateDataSet();
        // The picture is stored as encoded PNG bytes, so the image field has to decode it. It is
        // red where the logo is blue, which lets a test tell the two apart by a single pixel.
        QImage foto(8, 8, QImage::Format_RGB32);
        foto.fill(Qt::red);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        foto.save(&buf, "PNG");
        notas.AppendRecord({101, "ACME LTDA", 1234.5, png});
        // The null picture covers a note without one.
        notas.AppendRecord({102, "BETA SA", 10.0, QVariant()});
        itens.FieldDefs().Add("PRODUTO", ftString, 40);
        itens.CreateDataSet();
        // The items carry no note number, so nothing links them to a note: the single product
        // prints once under each of the two notes.
        itens.AppendRecord({"PARAFUSO"});
        logo.fill(Qt::blue);
    }
    // The names here are the ones EveryKind() puts in its bands and fields; a template naming any
    // other pipeline is refused.
    TTemplateBinding Binding() {
        TTemplateBinding b;
        b.Pipelines = {{"RBpp_NotaFiscal", &notas}, {"RBpp_ItemNota", &itens}};
        b.Logo = logo;
        return b;
    }
};

// Sets only what each component needs. Width, Height, Font and the rest keep the defaults of
// TTemplateComponent unless the caller changes them.
TTemplateComponent Comp(TTemplateKind k, const QString& name, double left, double top) {
    TTemplateComponent c;
    c.Kind = k;
    c.Name = name;
    c.Left = left;
    c.Top = top;
    return c;
}

// Every band and component kind, with fonts, alignment and wrapping.
TReportTemplate EveryKind() {
    // The order of the bands matters to the tests, which reach them by position: Bands[3] is the
    // detail and Bands[4] the subreport. A band inserted before those breaks them.
    TReportTemplate t;
    t.PageWidth = 180;
    t.PageHeight = 180;
    t.Margins[0] = 5;
    t.Margins[1] = 5;
    t.PaperForm = "Custom";
    TTemplateBand title;
    title.Kind = TTemplateBandKind::Title;
    title.Height = 20;
    TTemplateComponent rotulo = Comp(TTemplateKind::Label, "titulo", 10, 2);
    rotulo.Text = "NOTA FISCAL";
    rotulo.Font.Bold = true;
    rotulo.Font.Size = 14;
    rotulo.Alignment = TTextAlign::Center;
    title.Components.push_back(rotulo);
    TTemplateComponent logo = Comp(TTemplateKind::Image, "logo", 0, 0);
    // No Field is given: this picture comes from the Logo of the binding, while "foto" further
    // down reads a blob field.
    logo.Logo = true;
    logo.Width = 10;
    title.Components.push_back(logo);
    TTemplateComponent data = Comp(TTemplateKind::Date, "hoje", 120, 2);
    data.Mask = "dd/mm/yyyy";
    title.Components.push_back(data);
    TTemplateComponent memo = Comp(TTemplateKind::Memo, "aviso", 10, 10);
    memo.Text = "Documento emitido em formulário contínuo";
    memo.WordWrap = true;
    // Narrow enough that the text cannot stay on one line; the round-trip test expects more than
    // one.
    memo.Width = 40;
    title.Components.push_back(memo);
    t.Bands.push_back(title);

    TTemplateBand header;
    header.Kind = TTemplateBandKind::PageHeader;
    header.Height = 8;
    TTemplateComponent linha = Comp(TTemplateKind::Line, "linha", 0, 7);
    linha.Width = 170;
    linha.Height = 0.5;
    header.Components.push_back(linha);
    t.Bands.push_back(header);

    TTemplateBand grupo;
    grupo.Kind = TTemplateBandKind::GroupHeader;
    // The two notes have different numbers, so each one opens a group of its own.
    grupo.Field = "NUMERO";
    grupo.Height = 6;
    TTemplateComponent num = Comp(TTemplateKind::DataField, "numero", 0, 0);
    num.Field = "NUMERO";
    num.Pipeline = "RBpp_NotaFiscal";
    grupo.Components.push_back(num);
    t.Bands.push_back(grupo);

    TTemplateBand detail;
    detail.Kind = TTemplateBandKind::Detail;
    detail.Pipeline = "RBpp_NotaFiscal";
    detail.Height = 30;
    TTemplateComponent cliente = Comp(TTemplateKind::DataField, "cliente", 0, 0);
    // No Pipeline here, unlike "numero" above: the field is looked up in the pipeline of its band,
    // as the error text for CLIENTE_X shows.
    cliente.Field = "CLIENTE";
    cliente.Width = 60;
    detail.Components.push_back(cliente);
    TTemplateComponent total = Comp(TTemplateKind::DataField, "total", 100, 0);
    total.Field = "TOTAL";
    // With this mask 1234.5 prints as "1.234,50": the mask is written with a comma for thousands
    // and a point for decimals, the output uses the Brazilian separators.
    total.Mask = "#,0.00";
    total.Alignment = TTextAlign::Right;
    detail.Components.push_back(total);
    TTemplateComponent foto = Comp(TTemplateKind::Image, "foto", 150, 0);
    foto.Field = "FOTO";
    foto.Width = 8;
    detail.Components.push_back(foto);
    TTemplateComponent caixa = Comp(TTemplateKind::Rectangle, "caixa", 0, 20);
    caixa.Width = 170;
    detail.Components.push_back(caixa);
    t.Bands.push_back(detail);

    TTemplateBand sub;
    sub.Kind = TTemplateBandKind::SubReport;
    sub.Pipeline = "RBpp_ItemNota";
    sub.Top = 8;
    sub.Height = 5;
    TTemplateComponent produto = Comp(TTemplateKind::DataField, "produto", 5, 0);
    produto.Field = "PRODUTO";
    sub.Components.push_back(produto);
    t.Bands.push_back(sub);

    TTemplateBand rodapeGrupo;
    rodapeGrupo.Kind = TTemplateBandKind::GroupFooter;
    rodapeGrupo.Field = "NUMERO";
    rodapeGrupo.Height = 4;
    t.Bands.push_back(rodapeGrupo);

    TTemplateBand summary;
    summary.Kind = TTemplateBandKind::Summary;
    summary.Height = 6;
    TTemplateComponent fim = Comp(TTemplateKind::Label, "fim", 0, 0);
    fim.Text = "FIM";
    summary.Components.push_back(fim);
    t.Bands.push_back(summary);

    TTemplateBand footer;
    footer.Kind = TTemplateBandKind::PageFooter;
    footer.Height = 6;
    TTemplateComponent pag = Comp(TTemplateKind::PageNumber, "pagina", 0, 0);
    // The text is a prefix to the number, giving "Página 1"; the page count below gives "de 1" in
    // the same way.
    pag.Text = "Página ";
    footer.Components.push_back(pag);
    TTemplateComponent tot = Comp(TTemplateKind::PageCount, "paginas", 40, 0);
    tot.Text = "de ";
    footer.Components.push_back(tot);
    t.Bands.push_back(footer);
    return t;
}

class ReportTemplateTest : public ::testing::Test {
protected:
    // The clock is global. Fixing it makes the date component print a known text, 17/12/2026, and
    // TearDown clears it so that later tests do not inherit it.
    void SetUp() override { SetClockSource([] { return EncodeDate(2026, 12, 17) + EncodeTime(10, 0, 0, 0); }); }
    void TearDown() override { SetClockSource({}); }
    Data data;
};

} // namespace

TEST_F(ReportTemplateTest, EveryKindRoundTripsThroughTheDesignerTheBlobAndTheLoader) {
    TestUi ui;
    // Declared outside the block because the designer is gone when the block ends; everything
    // after it works on this copy.
    TReportTemplate edited;
    {
        TReportDesigner designer(nullptr);
        designer.SetTemplate(EveryKind());
        designer.Show();
        // An edit through the property grid: the customer field moves and widens.
        ui.robot.Select(designer.LB_Bandas, 3);
        // The component list belongs to the band selected just before, so the two selections
        // cannot be swapped. The assertion below stops the test before it edits the wrong
        // component.
        ui.robot.Select(designer.LB_Componentes, 0);
        ASSERT_EQ(designer.CurrentComponent()->Name, "cliente");
        {
            // The decimal comma is what a user types; it must arrive in the template as 2.5.
            const auto r = ui.robot.TypeOver(designer.E_Esquerda, "2,5");
            ASSERT_TRUE(r.Ok()) << r.Describe().toStdString();
        }
        ui.robot.TypeOver(designer.E_Largura, "70");
        ui.robot.Check(designer.CK_Negrito, true);
        EXPECT_TRUE(designer.Modified());
        edited = designer.Template();
    }
    const TTemplateComponent& cliente = edited.Bands[3].Components[0];
    EXPECT_DOUBLE_EQ(cliente.Left, 2.5);
    EXPECT_DOUBLE_EQ(cliente.Width, 70);
    EXPECT_TRUE(cliente.Font.Bold);

    const QByteArray blob = TemplateToJson(edited);
    ASSERT_TRUE(IsTemplateText(blob));
    const TReportTemplate back = TemplateFromJson(blob);
    EXPECT_TRUE(back == edited);
    // Equal structures show that reading loses nothing; equal bytes show that a template read and
    // saved again gives the same blob.
    EXPECT_EQ(TemplateToJson(back), blob);

    TReport report;
    BuildReportFromTemplate(back, report, data.Binding());
    const TReportDocument& doc = report.Prepare();
    // Both notes fit: 20 for the title, 8 for the page header, 2 x (6 + 30 + 4) for the groups, 6
    // for the summary and 6 for the footer make 120 of the 180 available.
    ASSERT_EQ(doc.PageCount(), 1);
    const TDisplayPage& page = doc.Page(1);
    EXPECT_DOUBLE_EQ(page.Size.width(), 180);
    EXPECT_DOUBLE_EQ(page.Size.height(), 180);
    EXPECT_TRUE(page.HasText("NOTA FISCAL"));
    EXPECT_TRUE(page.HasText("17/12/2026"));
    EXPECT_TRUE(page.HasText("101"));
    EXPECT_TRUE(page.HasText("ACME LTDA"));
    EXPECT_TRUE(page.HasText("1.234,50"));
    EXPECT_TRUE(page.HasText("BETA SA"));
    EXPECT_EQ(doc.FindAll("produto").size(), 2u);   // under each note
    EXPECT_TRUE(page.HasText("FIM"));
    EXPECT_TRUE(page.HasText("Página 1"));
    EXPECT_TRUE(page.HasText("de 1"));
    const TDisplayItem* c = page.Find("cliente");
    ASSERT_NE(c, nullptr);
    // Positions in the display list count from the edge of the paper: the margin of 5 plus the
    // edited left of 2.5 gives 7.5.
    EXPECT_NEAR(c->Rect.left(), 5 + 2.5, 1e-6);
    EXPECT_NEAR(c->Rect.width(), 70, 1e-6);
    EXPECT_TRUE(c->Font.Bold);
    EXPECT_EQ(page.Find("total")->Alignment, TTextAlign::Right);
    EXPECT_EQ(page.Find("titulo")->Alignment, TTextAlign::Center);
    EXPECT_GT(page.Find("aviso")->Lines.size(), 1);
    const TDisplayItem* logo = page.Find("logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Kind, TDisplayKind::Image);
    EXPECT_EQ(logo->Image.pixelColor(0, 0), QColor(Qt::blue));
    // The image field shows the first note's picture; the second has none.
    const auto fotos = doc.FindAll("foto");
    ASSERT_GE(fotos.size(), 1u);
    EXPECT_EQ(fotos[0]->Image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(page.Find("linha")->Kind, TDisplayKind::Line);
    EXPECT_EQ(page.Find("caixa")->Kind, TDisplayKind::Rectangle);
}

TEST_F(ReportTemplateTest, UnknownPipelinesAndFieldsAreNamed) {
    TReportTemplate t = EveryKind();
    t.Bands[3].Components[0].Field = "CLIENTE_X";
    TReport a;
    data.notas.Close();   // checked when the report starts printing
    // Stands outside the try on purpose of the check: with the table closed, building must accept
    // the unknown field, and an exception here would fail the test.
    BuildReportFromTemplate(t, a, data.Binding());
    try {
        a.Prepare();
        // FAIL() leaves the test at once, so the catch below is the only way on.
        FAIL() << "prepared";
    } catch (const ETemplateError& e) {
        EXPECT_EQ(e.Message(), "Campo \"CLIENTE_X\" não encontrado no pipeline \"RBpp_NotaFiscal\"");
    }
    data.notas.Open();   // an open dataset is checked at once
    TReport b;
    EXPECT_THROW(BuildReportFromTemplate(t, b, data.Binding()), ETemplateError);

    TReportTemplate u = EveryKind();
    // The subreport band. A missing pipeline is reported while building, since there is no dataset
    // whose opening could be waited for.
    u.Bands[4].Pipeline = "RBpp_Nada";
    TReport c;
    try {
        BuildReportFromTemplate(u, c, data.Binding());
        FAIL() << "built";
    } catch (const ETemplateError& e) {
        EXPECT_EQ(e.Message(), "Pipeline \"RBpp_Nada\" não encontrado");
    }
}

TEST_F(ReportTemplateTest, ForeignAndLaterBlobsAreRefused) {
    // The JSON entries break one condition each: version 2 under the right name, another name with
    // version 1, and an array where an object is expected. All the entries must give the same
    // message.
    const QByteArray foreign[] = {
        "object ppReport1: TppReport\r\n  AutoStop = False\r\nend\r\n",
        "TPF0\x0bTppReport",
        "",
        R"({"formato": "kaldo-relatorio", "versao": 2, "bandas": []})",
        R"({"formato": "outro", "versao": 1})",
        R"([1, 2])",
    };
    for (const QByteArray& f : foreign) {
        try {
            TemplateFromJson(f);
            // Unlike FAIL(), this lets the loop go on, so one blob wrongly accepted does not hide
            // the others.
            ADD_FAILURE() << "read " << f.constData();
        } catch (const ETemplateFormat& e) {
            EXPECT_EQ(e.Message(), kTemplateFormatRefused);
        }
    }
    // Wrong values inside our own format name where they are.
    try {
        // Name and version are right, so reading gets as far as the component, a "campo" without
        // its "campo" value. Positions in the message count from one: the first band and its first
        // component are "banda 1, componente 1".
        TemplateFromJson(R"({"formato": "kaldo-relatorio", "versao": 1,
                             "bandas": [{"tipo": "detalhe", "componentes": [{"tipo": "campo", "nome": "x"}]}]})");
        FAIL() << "read";
    } catch (const ETemplateError& e) {
        EXPECT_EQ(e.Message(), "Layout inválido: valor de \"campo\" em banda 1, componente 1");
    }
}

TEST_F(ReportTemplateTest, DesignerAddsRemovesDuplicatesPreviewsAndAsksItsCloseHandler) {
    TestUi ui;
    TReportDesigner d(nullptr);
    // The preview reads its rows through this binding, so it has to be set before B_Visualiza is
    // clicked.
    d.Binding = data.Binding();
    d.Show();
    ui.robot.Select(d.CB_TipoBanda, "detalhe");
    ui.robot.Click(d.B_NovaBanda);
    ASSERT_EQ(d.Template().Bands.size(), 1u);
    // Typed without selecting the band first, so a new band must become the current one; the same
    // holds for the new component and E_Campo.
    ui.robot.TypeOver(d.E_PipelineBanda, "RBpp_NotaFiscal");
    ui.robot.Select(d.CB_TipoComponente, "campo");
    ui.robot.Click(d.B_NovoComponente);
    ui.robot.TypeOver(d.E_Campo, "CLIENTE");
    ui.robot.Click(d.B_DuplicaComponente);
    ASSERT_EQ(d.Template().Bands[0].Components.size(), 2u);
    EXPECT_EQ(d.Template().Bands[0].Components[1].Field, "CLIENTE");
    // The copy keeps the field but needs a name of its own.
    EXPECT_NE(d.Template().Bands[0].Components[1].Name, d.Template().Bands[0].Components[0].Name);
    ui.robot.Click(d.B_RemoveComponente);
    EXPECT_EQ(d.Template().Bands[0].Components.size(), 1u);

    // Registered before the click, because the click runs the modal form and returns only after
    // this handler has closed it.
    ui.ExpectModal<TReportPreview>([&](TReportPreview& p) {
        EXPECT_TRUE(p.Viewer->Report()->Document().Page(1).HasText("ACME LTDA"));
        ui.robot.Click(p.B_Sair);
    });
    EXPECT_TRUE(ui.robot.Click(d.B_Visualiza).Ok());

    int asked = 0;
    bool allow = false;
    // The handler refuses while allow is false. It captures locals by reference, so asked and
    // allow must live as long as the designer can still be closed.
    d.OnDesignerClose = [&](TReportDesigner* sender, bool& canClose) {
        ++asked;
        EXPECT_TRUE(sender->Modified());
        canClose = allow;
    };
    ui.ExpectModal<TReportDesigner>([&](TReportDesigner& f) {
        ui.robot.Click(f.B_Fecha);   // refused: stays open
        EXPECT_EQ(asked, 1);
        allow = true;
        ui.robot.Click(f.B_Fecha);
    });
    // The form is still visible from Show(), and a visible form cannot be shown modally in the
    // VCL. Hiding does not ask the handler: the count is 1 after the first click on B_Fecha.
    d.Hide();
    d.ShowModal();
    EXPECT_EQ(asked, 2);
    // Closed by the modal run, the form is shown again so that the robot can reach its buttons.
    d.Show();
    ui.robot.Click(d.B_RemoveBanda);
    EXPECT_TRUE(d.Template().Bands.empty());
}

TEST(PaperForms, AddingTheSameNameReplacesTheFormAndSelectsTheLastIndex) {
    // The list of forms is global, so it is emptied before and after.
    ClearPaperForms();
    AddPaperForm({"Carta", 215900, 279400});
    AddPaperForm({"Custom", 180000, 180000});
    // Names compare without regard to case: this replaces "Custom" in its place, leaving two
    // forms, the second now 100000 wide.
    AddPaperForm({"custom", 100000, 50000});
    const auto forms = PaperForms();
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[1].Width, 100000);
    // Nothing has selected a form except AddPaperForm itself. The index is one more than the
    // position in the list: forms[1] is 2.
    EXPECT_EQ(SelectedPaperFormIndex(), 2);
    SelectPaperForm("Carta");
    EXPECT_EQ(SelectedPaperForm()->Name, "Carta");
    EXPECT_THROW(SelectPaperForm("A5"), EInOutError);
    ClearPaperForms();
}

TEST(Spooler, TheWaitIsBoundedAndReportsAbortedJobs) {
    // lpstat answers: the job stays queued for `queued` polls, then a final state.
    int queued = 0;
    QString final;
    QStringList calls;
    // Stands in for the print commands: it records each call, writes the answer to out and returns
    // exit status 0. What it answers is steered by queued and final, which the test changes
    // between waits.
    SetPrintCommandRunner([&](const QString& prog, const QStringList& args, const QByteArray&, QByteArray& out, QByteArray&) {
        calls << prog + " " + args.join(' ');
        if (prog == "lp") {
            out = "request id is Epson-17 (1 file(s))\n";
            return 0;
        }
        // The query for pending jobs. Once queued reaches 0 it answers with no lines, meaning the
        // job has left the queue, and the wait goes on to ask for its final state below.
        if (args.contains("not-completed")) {
            if (queued > 0) {
                --queued;
                out = "Epson-17               kaldo          1024   Thu Dec 17 10:00:00 2026\n";
            }
            return 0;
        }
        out = ("Epson-17               kaldo          1024   Thu Dec 17 10:00:00 2026\n\tStatus: \n\tAlerts: " + final +
               "\n").toUtf8();
        return 0;
    });
    double now = EncodeDate(2026, 12, 17);
    SetClockSource([&] { return now; });
    // Times are counted in days and a day has 86400000 ms, so sleeping 1000 ms moves the clock by
    // 1/86400. The waits pass without real delay, and the time limit is measured on this clock.
    SetSleepHandler([&](int ms) { now += ms / 86400000.0; });

    // The job id is cut out of the answer "request id is Epson-17 (1 file(s))".
    EXPECT_EQ(SubmitPrintFile("Epson", "/tmp/x.pdf", 2, "doc"), "Epson-17");
    EXPECT_EQ(calls.last(), "lp -d Epson -n 2 -t doc -- /tmp/x.pdf");
    queued = 3;
    final = "job-completed-successfully";
    EXPECT_NO_THROW(WaitPrintJob("Epson", "Epson-17", 120));
    // Far more polls than the 5 seconds are meant to allow, so it is the clock that ends this wait
    // and not the job.
    queued = 1000;
    try {
        WaitPrintJob("Epson", "Epson-17", 5);
        ADD_FAILURE() << "no timeout";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "A impressão Epson-17 não terminou em 5 segundos");
    }
    // The wait that timed out left polls over; at 0 the next one finds the job gone at once and
    // reads the aborted state.
    queued = 0;
    final = "job-aborted-by-system";
    EXPECT_THROW(WaitPrintJob("Epson", "Epson-17", 120), EInOutError);

    // The hooks are global and hold references to locals of this test, so they must be cleared
    // before it returns.
    SetPrintCommandRunner({});
    SetClockSource({});
    SetSleepHandler({});
}
