// A sample screen (tool bar, grid with rows and a footer) rendered offscreen.
// With KALDO_SCREENSHOT_DIR set, the pictures are written there as
// cxGrid_sample.png and cxGrid_grouped.png: tools/shot cxgrid-sample cxgrid-grouped
#include "platform/db/MemTable.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/ui.h"

#include <QAbstractItemView>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

using namespace vcl;

namespace {

// Builds a complete sample form in code and draws it offscreen to check what reaches the pixels.
// The form's constructor fills a memory table with 30 made-up rows, hangs a data source and a grid
// view on it, and installs the footer texts and the cell colouring. Both tests create that form,
// show it, grab its widget into an image and then check pixel counts, texts or cell rectangles.
// The expected figures come from the formulas that fill the rows, so a change to the rows, the
// column order or the widths has to be carried into the tests.
class TF_AmostraGrade : public TForm {
    VCL_CLASS(TF_AmostraGrade, TForm)
public:
    explicit TF_AmostraGrade(TComponent* owner) : TForm(owner) {
        SetCaption(QStringLiteral("Faturamento de Saída"));
        SetBounds(0, 0, 920, 540);
        Panel_ToolBar = new TPanel(this);
        Panel_ToolBar->SetParent(this);
        Panel_ToolBar->SetAlign(alTop);
        Panel_ToolBar->SetHeight(37);
        Panel_ToolBar->SetBevelOuter(bvNone);
        Panel_ToolBar->SetParentColor(false);
        Panel_ToolBar->SetColor(clWhite);
        Panel_TopToolBar = new TPanel(this);
        Panel_TopToolBar->SetParent(Panel_ToolBar);
        Panel_TopToolBar->SetAlign(alTop);
        Panel_TopToolBar->SetHeight(5);
        Panel_TopToolBar->SetBevelOuter(bvNone);
        Panel_TopToolBar->SetParentColor(false);
        Panel_TopToolBar->SetColor(clWhite);
        ToolBar1 = new TToolBar(this);
        ToolBar1->SetParent(Panel_ToolBar);
        ToolBar1->SetAlign(alTop);
        ToolBar1->SetHeight(30);
        ToolBar1->SetButtonHeight(26);
        ToolBar1->SetButtonWidth(70);
        ToolBar1->SetParentColor(false);
        ToolBar1->SetColor(clWhite);
        for (const char* caption : {"&Sair", "&Localiza", "&Faturar", "&Pedidos", "e&Doc", "F&echamento"}) {
            auto* b = new TSpeedButton(this);
            b->SetParent(ToolBar1);
            b->SetCaption(QString::fromUtf8(caption));
            b->SetFlat(true);
            b->SetWidth(80);
            b->SetHeight(26);
            b->Font()->SetColor(clNavy);
            b->Font()->SetStyle(TFontStyles(fsBold));
        }
        Label1 = new TLabel(this);
        Label1->SetParent(this);
        Label1->SetAlign(alTop);
        Label1->SetCaption(QStringLiteral("  Romaneios de 01/03/2024 a 31/03/2024 - empresa (01) Matriz"));
        Label1->SetHeight(22);

        Q_Romaneio = new TMemTable(this);
        // Only the first entry spells out std::tuple: the element type is deduced from it, and the
        // bare braces after it convert to that type. The definitions have to be in place before
        // CreateDataSet, and their order is the order in which AppendRecord takes its values.
        for (auto [name, type, size] : {std::tuple{"SELECAO_EDOC", ftInteger, 0}, {"SEQUENCIAL_ROMANEIO", ftInteger, 0},
                                        {"DATA_ROMANEIO", ftDate, 0}, {"REGIAO", ftString, 20},
                                        {"RAZAO_SOCIAL", ftString, 40}, {"PEDIDOS", ftInteger, 0}, {"PESO", ftFloat, 0},
                                        {"TIPO_ROMANEIO", ftString, 1}})
            Q_Romaneio->FieldDefs().Add(QString::fromLatin1(name), type, size);
        Q_Romaneio->CreateDataSet();
        const char* regioes[] = {"Sul", "Norte", "Oeste Paulista", "Serra", "Litoral"};
        const char* transp[] = {"Transportes Rodoviários Andrade", "Expresso Cerrado", "Frota Própria",
                                "Logística Vale Verde", "Rápido Meridional"};
        const char* tipos = "AAPFIAPAFA";
        // The weights run from 1250.5 to 12480.75 and add up to 30 * 1250.5 + 387.25 * 435 =
        // 205968.75, the footer total the first test expects. The remainders spread the rest: each
        // of the five regions gets six rows, the check is set for i = 2, 9, 16 and 23, and the day
        // returns to 1 at i = 28, so the date stays within March.
        for (int i = 0; i < 30; ++i)
            Q_Romaneio->AppendRecord({i % 7 == 2 ? 1 : 0, 24100 + i, QDate(2024, 3, 1 + i % 28), regioes[i % 5],
                                      transp[(i * 3) % 5], 1 + (i * 7) % 9, 1250.5 + i * 387.25,
                                      QString(QChar(tipos[i % 10]))});
        static_cast<TNumericField*>(Q_Romaneio->FieldByName(QStringLiteral("PESO")))->SetDisplayFormat(QStringLiteral("###,###,##0.000"));
        static_cast<TDateTimeField*>(Q_Romaneio->FieldByName(QStringLiteral("DATA_ROMANEIO")))->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        Q_Romaneio->FieldByName(QStringLiteral("PESO"))->SetAlignment(taRightJustify);
        Q_Romaneio->FieldByName(QStringLiteral("PEDIDOS"))->SetAlignment(taRightJustify);
        // Record 4 is the row with i = 3: number 24103, region Serra, situation F. With the cursor
        // here the focused row is not the first one, which the grouped test relies on.
        Q_Romaneio->SetRecNo(4);
        DS_Romaneio = new TDataSource(this);
        DS_Romaneio->SetDataSet(Q_Romaneio);

        cxGrid1 = new TcxGrid(this);
        cxGrid1->SetParent(this);
        cxGrid1->SetAlign(alClient);
        tv = cxGrid1->CreateView<TcxGridDBTableView>(QStringLiteral("cxGrid1DBTableView1"));
        tv->DataController()->SetDataSource(DS_Romaneio);
        tv->OptionsView()->SetFooter(true);
        tv->OptionsView()->SetGroupByBox(false);
        // Columns are numbered in the order of these calls, from 0 for the check box. The grouped
        // test takes column 3 for Região, so a column put in before it shifts that number. The
        // helper works through tv, so the view must exist first.
        auto col = [this](const char* caption, const char* field, int width) {
            TcxGridDBColumn* c = tv->CreateColumn();
            c->SetCaption(QString::fromUtf8(caption));
            c->DataBinding()->SetFieldName(QString::fromLatin1(field));
            c->SetWidth(width);
            return c;
        };
        cxRomaneio = col("", "SELECAO_EDOC", 28);
        auto* cb = cxRomaneio->SetPropertiesClass<TcxCheckBoxProperties>();
        cb->SetValueChecked(1);
        cb->SetValueUnchecked(0);
        Romaneio = col("Romaneio", "SEQUENCIAL_ROMANEIO", 80);
        col("Data", "DATA_ROMANEIO", 85);
        col("Região", "REGIAO", 120);
        col("Transportadora", "RAZAO_SOCIAL", 240);
        Pedidos = col("Pedidos", "PEDIDOS", 80);
        Peso = col("Peso (kg)", "PESO", 120);
        Tipo = col("Situação", "TIPO_ROMANEIO", 70);
        auto* items = tv->DataController()->Summary()->FooterSummaryItems();
        // The text arrives already formatted, so it is compared with the string 0: a count of 0
        // leaves the footer cell blank, while 30 becomes 30 Romaneios.
        items->Add(Romaneio, skCount, QStringLiteral(",0"))->OnGetText = [](TcxDataSummaryItem*, const Variant&, bool, QString& t) {
            t = t == QLatin1String("0") ? QString() : t + QStringLiteral(" Romaneios");
        };
        items->Add(Pedidos, skSum, QStringLiteral(",0"));
        items->Add(Peso, skSum, QStringLiteral("###,###,##0.000"))->OnGetText = [](TcxDataSummaryItem*, const Variant&, bool, QString& t) {
            if (!t.isEmpty()) t += QStringLiteral(" KG");
        };
        // The colour comes from the situation column of the cell's record, whichever column is
        // being drawn, so a row shares one colour. The selected case comes after it because it
        // must override the situation colour. The bool is left as passed in.
        tv->OnCustomDrawCell = [this](TcxCustomGridTableView*, TcxCanvas* canvas, TcxGridTableDataCellViewInfo* info, bool&) {
            const QString t = VarToStr(info->GridRecord()->Values(Tipo->Index()));
            canvas->Font()->SetColor(t == QLatin1String("A") ? clGreen : t == QLatin1String("P") ? clRed
                                     : t == QLatin1String("F") ? clBlue : t == QLatin1String("I") ? clPurple : clBlack);
            if (info->Selected()) {
                canvas->Font()->SetColor(clWhite);
                canvas->Brush()->SetColor(RGBColor(10, 36, 106));
            }
            canvas->FillRect(info->Bounds());
        };
    }
    TPanel *Panel_ToolBar, *Panel_TopToolBar;
    TToolBar* ToolBar1;
    TLabel* Label1;
    TMemTable* Q_Romaneio;
    TDataSource* DS_Romaneio;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* tv;
    TcxGridDBColumn *cxRomaneio, *Romaneio, *Pedidos, *Peso, *Tipo;
};

// QRect::bottom and right are the last row and column inside the rectangle, hence the <= in both
// loops; an empty rectangle counts 0. The area has to lie inside the image, and widget coordinates
// match image pixels at a device pixel ratio of 1.
int CountPixels(const QImage& img, const QRect& area, const std::function<bool(QColor)>& match) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(QColor(img.pixel(x, y)))) ++n;
    return n;
}
int CountPixels(const QImage& img, const QRect& area, QRgb rgb) {
    return CountPixels(img, area, [rgb](QColor c) { return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF); });
}

} // namespace

TEST(cxGridScreenshot, SampleScreenRendersToolbarRowsAndFooter) {
    vcl::test::TestUi ui;
    auto* f = CreateForm<TF_AmostraGrade>(Application);
    f->Show();
    QWidget* w = f->Widget();
    w->resize(920, 540);
    const QImage img = w->grab().toImage();
    ASSERT_FALSE(img.isNull());
    if (const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(img.save(QString::fromLocal8Bit(dir) + QStringLiteral("/cxGrid_sample.png")));
    }
    // The focused row (record 4) is painted white on dark blue across the grid,
    // the other rows in their situation colours, and the footer has its totals.
    const QRect grid(f->cxGrid1->Widget()->mapTo(w, QPoint(0, 0)), f->cxGrid1->Widget()->size());
    // The column widths add up to 823 pixels, so 3000 is less than four full lines of the focused
    // row, which leaves room for the white text in it.
    EXPECT_GT(CountPixels(img, grid, qRgb(10, 36, 106)), 3000);
    // Text is antialiased: count the pixels that lean to its colour.
    EXPECT_GT(CountPixels(img, grid, [](QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; }), 200);
    // A pixel half covered by clRed over white is about (255, 127, 127), so red leads by 128 and
    // passes the margin of 80; the dark blue of the focused row fails it.
    EXPECT_GT(CountPixels(img, grid, [](QColor c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; }), 200);
    EXPECT_EQ(f->tv->FooterText(f->Peso), QStringLiteral("205.968,750 KG"));
    EXPECT_EQ(f->tv->FooterText(f->Romaneio), QStringLiteral("30 Romaneios"));
    // The white tool bar strip sits above the grid.
    const QRect bar(f->Panel_ToolBar->Widget()->mapTo(w, QPoint(0, 0)), f->Panel_ToolBar->Widget()->size());
    EXPECT_GT(CountPixels(img, bar, qRgb(255, 255, 255)), bar.width() * bar.height() / 2);
    delete f;
}

TEST(cxGridScreenshot, GroupedScreenShowsGroupRowsAcrossTheWidth) {
    vcl::test::TestUi ui;
    auto* f = CreateForm<TF_AmostraGrade>(Application);
    f->tv->OptionsView()->SetGroupByBox(true);
    f->tv->Columns(3)->SetGroupIndex(0);   // Região
    // Expanding comes after grouping, since it acts on the groups that grouping makes. Opened,
    // Litoral holds six data rows, so row 1 is a data row that can be measured against the group
    // row.
    f->tv->ViewData()->Expand(true);
    f->Show();
    QWidget* w = f->Widget();
    w->resize(920, 540);
    const QImage img = w->grab().toImage();
    if (const QByteArray dir = qgetenv("KALDO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(img.save(QString::fromLocal8Bit(dir) + QStringLiteral("/cxGrid_grouped.png")));
    }
    ASSERT_FALSE(f->tv->ViewData()->Rows(0)->IsData());
    EXPECT_EQ(f->tv->ViewData()->Rows(0)->GroupText(), QStringLiteral("Região : Litoral"));
    // The group row is one cell as wide as the data columns.
    auto* table = static_cast<QAbstractItemView*>(f->cxGrid1->TreeWidget());
    // The first group's row is the first row drawn: the focused row, lower
    // down, is in view without scrolling it away.
    EXPECT_EQ(table->indexAt(QPoint(40, 2)).row(), 0);
    // Record 4 belongs to Serra, while row 0 is the Litoral group row, so the focus has to lie
    // further down.
    const int focado = f->tv->Controller()->FocusedRowIndex();
    EXPECT_GT(focado, 0);
    EXPECT_TRUE(table->viewport()->rect().intersects(table->visualRect(table->model()->index(focado, 0))));
    const QRect groupCell = table->visualRect(table->model()->index(0, 0));
    const QRect dataCell = table->visualRect(table->model()->index(1, 0));
    // Without Região the column widths still add up to 703, so a group cell that spans them
    // exceeds 600, while the data cell in column 0 is the 28 wide check box.
    EXPECT_GT(groupCell.width(), 600);
    EXPECT_LT(dataCell.width(), 40);
    delete f;
}
