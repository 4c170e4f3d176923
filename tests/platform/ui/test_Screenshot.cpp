// A sample screen rendered offscreen to PNG, as the screens of the system
// look: the white tool-bar strip with its buttons, a filter panel, a page
// control with a log, and a status bar.
//
//   tools/shot sample-form
//
// writes the picture (KALDO_SCREENSHOT_DIR/sample_form.png; KALDO_SCREENSHOT
// names the file; without either, to the temporary folder).
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>

using namespace vcl;

namespace {

// Builds a form in code, shows it, grabs its widget into an image and checks both the saved file
// and a few of its pixels. The constructor adds its controls from the top down through the helpers
// Button, Sheet and Log, which read members set a few steps earlier, so the order of its blocks
// matters. The test then relies on the fixed geometry: a 37 pixel white strip, a 68 pixel filter
// panel under it, and the log below y 105. Changing a height, a colour or the active page here
// means changing the pixel checks too.
class TF_Exemplo : public TForm {
    VCL_CLASS(TF_Exemplo, TForm)
public:
    explicit TF_Exemplo(TComponent* owner) : TForm(owner) {
        SetCaption(QStringLiteral("Faturamento de Saída"));
        // The test expects the grabbed image to measure exactly these 760 by 480 pixels.
        SetBounds(0, 0, 760, 480);
        Font()->SetName(QStringLiteral("MS Sans Serif"));
        Font()->SetSize(8);

        // The strip covers y 0 to 36, which is the range where the test looks for navy text.
        Panel_ToolBar = Make<TPanel>(this, this, "Panel_ToolBar");
        Panel_ToolBar->SetHeight(37);
        Panel_ToolBar->SetAlign(alTop);
        Panel_ToolBar->SetColor(clWhite);
        Panel_ToolBar->SetBevelOuter(bvNone);
        // The strip's height is shared out completely: 3 pixels for this line at the bottom, 5 for
        // the spacer at the top and 29 for the tool bar make 37.
        Bevel_Panel = Make<TBevel>(this, Panel_ToolBar, "Bevel_Panel");
        Bevel_Panel->SetShape(bsBottomLine);
        Bevel_Panel->SetHeight(3);
        Bevel_Panel->SetAlign(alBottom);
        Panel_TopToolBar = Make<TPanel>(this, Panel_ToolBar, "Panel_TopToolBar");
        Panel_TopToolBar->SetHeight(5);
        Panel_TopToolBar->SetAlign(alTop);
        Panel_TopToolBar->SetColor(clWhite);
        Panel_TopToolBar->SetBevelOuter(bvNone);
        ToolBar1 = Make<TToolBar>(this, Panel_ToolBar, "ToolBar1");
        ToolBar1->SetHeight(29);
        ToolBar1->SetButtonHeight(26);
        ToolBar1->SetButtonWidth(70);
        ToolBar1->SetColor(clWhite);
        // Button parents what it makes to ToolBar1, so the tool bar has to exist before this first
        // call.
        B_Sair = Button("B_Sair", "&Sair", "Fechar a tela", 65);
        auto* div = Make<TToolButton>(this, ToolBar1, "ToolButton1");
        div->SetStyle(tbsDivider);
        b_detalhe = Button("b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado", 70);
        b_imprime = Button("b_imprime", "&Imprime", "Imprimir os dados da consulta", 70);
        b_faturar = Button("b_faturar", "&Faturar", "Fatura o romaneio selecionado", 70);

        // Also aligned to the top but created after the strip, it takes y 37 to 104. The test
        // samples its background at y 50 and searches for red text from y 106 on.
        pnlFiltro = Make<TPanel>(this, this, "pnlFiltro");
        pnlFiltro->SetHeight(68);
        pnlFiltro->SetAlign(alTop);
        auto* l1 = Make<TLabel>(this, pnlFiltro, "Label1");
        l1->SetCaption(QStringLiteral("Empresa"));
        l1->SetBounds(8, 8, 60, 13);
        combo_empresas = Make<TComboBox>(this, pnlFiltro, "combo_empresas");
        combo_empresas->SetStyle(csDropDownList);
        combo_empresas->Items()->Assign({QStringLiteral("<Todas>"), QStringLiteral("(01) Frigorífico Modelo Ltda")});
        // Items count from 0, so this picks the company and not the entry for all of them; the
        // items have to be there first.
        combo_empresas->SetItemIndex(1);
        combo_empresas->SetBounds(8, 24, 240, 21);
        auto* l2 = Make<TLabel>(this, pnlFiltro, "Label2");
        l2->SetCaption(QStringLiteral("Data Faturamento"));
        l2->SetBounds(262, 8, 100, 13);
        AdrockDateTimeEdit3 = Make<TDateEdit>(this, pnlFiltro, "AdrockDateTimeEdit3");
        AdrockDateTimeEdit3->SetBounds(262, 24, 90, 21);
        AdrockDateTimeEdit3->SetDate(EncodeDate(2026, 12, 16));
        auto* l3 = Make<TLabel>(this, pnlFiltro, "Label3");
        l3->SetCaption(QStringLiteral("Romaneio"));
        l3->SetBounds(366, 8, 60, 13);
        NumEdit1 = Make<TNumEdit>(this, pnlFiltro, "NumEdit1");
        NumEdit1->SetShowThousands(true);
        NumEdit1->SetValue(12345);
        NumEdit1->SetBounds(366, 24, 80, 21);
        chkPendentes = Make<TCheckBox>(this, pnlFiltro, "chkPendentes");
        chkPendentes->SetCaption(QStringLiteral("Somente pendentes"));
        chkPendentes->SetBounds(460, 26, 130, 17);
        chkPendentes->SetChecked(true);
        b_executa = Make<TButton>(this, pnlFiltro, "b_executa");
        b_executa->SetCaption(QStringLiteral("Pesquisar (F9)"));
        b_executa->SetBounds(600, 22, 100, 25);

        StatusBar1 = Make<TStatusBar>(this, this, "StatusBar1");
        // A panel must be added before Panels(i) can reach it to set its width, so the two calls
        // go in pairs.
        StatusBar1->AddPanel()->SetText(QStringLiteral("Usuário: KALDO"));
        StatusBar1->Panels(0)->SetWidth(160);
        StatusBar1->AddPanel()->SetText(QStringLiteral("3 romaneios"));
        StatusBar1->Panels(1)->SetWidth(120);
        StatusBar1->AddPanel()->SetText(QStringLiteral("Pronto"));

        // Has to be set before the Sheet calls, which attach their pages to this pointer. With
        // alClient it fills what the aligned controls leave free.
        pgcPrincipal = Make<TPageControl>(this, this, "pgcPrincipal");
        pgcPrincipal->SetAlign(alClient);
        tbsRomaneio = Sheet("tbsRomaneio", " Romaneio ");
        tbsFaturamento = Sheet("tbsFaturamento", " Faturamento ");
        tbsMDFe = Sheet("tbsMDFe", " MDFe ");
        // The log sits on this second page. With another page in front the grab would hold no red
        // text and the test would fail.
        pgcPrincipal->SetActivePage(tbsFaturamento);
        RichEdit1 = Make<TRichEdit>(this, tbsFaturamento, "RichEdit1");
        RichEdit1->SetAlign(alClient);
        Log(clBlack, false, "Romaneio 12.345 selecionado para faturamento");
        Log(clNavy, false, "Pedido 88.120 - 1.250,000 kg - R$ 23.480,50");
        Log(clNavy, false, "Pedido 88.121 - 980,500 kg - R$ 18.002,10");
        Log(clRed, true, "ATENÇÃO! Pedido 88.122 sem fechamento de frete");
        Log(clGreen, true, "Notas 4.512 a 4.513 geradas");
    }

    // Makes a flat button on ToolBar1 in bold navy, the colour the test searches for in the strip.
    // Captions are decoded as UTF-8 so that accents survive; names are plain Latin-1.
    TSpeedButton* Button(const char* name, const char* caption, const char* hint, int width) {
        auto* b = Make<TSpeedButton>(this, ToolBar1, QString::fromLatin1(name));
        b->SetCaption(QString::fromUtf8(caption));
        b->SetHint(QString::fromUtf8(hint));
        b->SetFlat(true);
        b->SetWidth(width);
        b->Font()->SetColor(clNavy);
        b->Font()->SetStyle(TFontStyles() << fsBold);
        return b;
    }
    // Adds a page at the end of pgcPrincipal; the form is its owner, and the page control is set
    // last, once name and caption are in place.
    TTabSheet* Sheet(const char* name, const char* caption) {
        auto* t = new TTabSheet(this);
        t->SetName(QString::fromLatin1(name));
        t->SetCaption(QString::fromUtf8(caption));
        t->SetPageControl(pgcPrincipal);
        return t;
    }
    // Sets colour and style first, because the line added afterwards takes the attributes in
    // force. Both are set on each call, so the bold of a warning does not carry over into the next
    // line.
    void Log(TColor c, bool bold, const char* text) {
        RichEdit1->SelAttributes()->SetColor(c);
        RichEdit1->SelAttributes()->SetStyle(bold ? TFontStyles() << fsBold : TFontStyles());
        RichEdit1->Lines()->Add(QString::fromUtf8(text));
    }

    // The form owns these controls and frees them with itself; the pointers have no value until
    // the constructor reaches their line.
    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TSpeedButton *B_Sair, *b_detalhe, *b_imprime, *b_faturar;
    TPanel* pnlFiltro;
    TComboBox* combo_empresas;
    TDateEdit* AdrockDateTimeEdit3;
    TNumEdit* NumEdit1;
    TCheckBox* chkPendentes;
    TButton* b_executa;
    TStatusBar* StatusBar1;
    TPageControl* pgcPrincipal;
    TTabSheet *tbsRomaneio, *tbsFaturamento, *tbsMDFe;
    TRichEdit* RichEdit1;
};

} // namespace

TEST(Screenshot, SampleFormRendersOffscreenToPng) {
    vcl::test::TestUi ui;
    auto* f = CreateForm<TF_Exemplo>(Application);
    f->Show();
    // Runs the events that Show left pending, so that layout is done before the picture is taken.
    QCoreApplication::processEvents();
    QImage img = f->Widget()->grab().toImage();
    // From weakest to strongest: the temporary folder, then the full file name in
    // KALDO_SCREENSHOT, then the folder in KALDO_SCREENSHOT_DIR, which wins when both are set.
    QString path = qEnvironmentVariable("KALDO_SCREENSHOT", QDir::temp().filePath(QStringLiteral("kaldo_sample_form.png")));
    if (const QString dir = qEnvironmentVariable("KALDO_SCREENSHOT_DIR"); !dir.isEmpty())
        path = QDir(dir).filePath(QStringLiteral("sample_form.png"));
    ASSERT_TRUE(img.save(path)) << path.toStdString();
    EXPECT_EQ(img.width(), 760);
    EXPECT_EQ(img.height(), 480);
    // The tool-bar strip is white; the filter panel below it is button face.
    EXPECT_EQ(img.pixelColor(740, 2), QColor(Qt::white));
    // At x 740 the panel is bare, since its last control, the search button, ends at 600 + 100 =
    // 700.
    EXPECT_EQ(img.pixelColor(740, 50), ColorToQColor(clBtnFace));
    // Text was drawn: the navy of the tool-bar captions and the red log line.
    QSet<QRgb> colours;
    // The limits are loose because smoothed glyph edges blend with the background. The y ranges
    // matter as well: without y < 37 the navy log lines would pass for tool-bar captions.
    bool navy = false, red = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QColor c = img.pixelColor(x, y);
            colours.insert(c.rgb());
            if (y < 37 && c.blue() > 90 && c.red() < 40 && c.green() < 40) navy = true;
            if (y > 105 && c.red() > 180 && c.green() < 60 && c.blue() < 60) red = true;
        }
    EXPECT_TRUE(navy);
    EXPECT_TRUE(red);
    // A picture of flat areas alone would hold just a handful of colours; drawn text and control
    // edges add the rest.
    EXPECT_GT(colours.size(), 30);
    f->Free();
}
