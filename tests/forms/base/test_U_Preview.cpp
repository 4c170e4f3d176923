// The report preview window on a listing of several pages: the report is
// laid out as the page field first takes the focus, the page typed there
// is shown, paging buttons and keys, zoom choices, printing and Esc.
#include "forms/base/U_Listagem5.h"
#include "forms/base/U_Preview.h"
#include "platform/print/ReportPreview.h"
#include "tests/forms/base/ListagemFixture.h"

using namespace vcl;
using namespace kaldo;

namespace {

// SetUp fills the grid, builds the report from it and creates the preview form. A test then queues
// its script with ExpectModal and calls Execute, which shows the report and returns when the
// script closes the window. The script works on the form it is handed, and F_Preview is the global
// pointer to the form made here.
class Preview : public kaldo::test::ListagemTest {
protected:
    void SetUp() override {
        ListagemTest::SetUp();
        // Enough rows for the five pages or more that the page test asks for.
        Clientes(250);
        Coluna("CODIGO", "Código", 60);
        Coluna("NOME", "Nome", 320);
        relatorio = new TF_Listagem5(Application);
        // The report is built from the grid, so the rows and columns above have to be in place
        // first.
        relatorio->CriaRelatorio(grade);
        F_Preview = CreateForm<TF_Preview>(tela);
    }
    void TearDown() override {
        // The preview goes before the report it shows, and both go before the base fixture takes
        // down the grid. The check covers a form that was not created or is already gone.
        if (F_Preview) F_Preview->Free();
        delete relatorio;
        ListagemTest::TearDown();
    }
    // Page shown / page field / status.
    static QString Onde(TF_Preview& f) {
        // On page 3 of 7 this gives "3/3/Página 3 de 7", so one comparison proves that viewer,
        // field and status agree. The two texts go into a single arg call, which fills both places
        // in one pass and does not take a percent sign inside the first text for a place to fill.
        return QStringLiteral("%1/%2/%3").arg(f.ppViewer1->AbsolutePageNo()).arg(f.NumEdit1->Text(), f.L_Status->Caption());
    }
    TF_Listagem5* relatorio = nullptr;
};

TEST_F(Preview, OpensRenderedAndGoesToThePageTypedInItsField) {
    ui.ExpectModal<TF_Preview>([&](TF_Preview& f) {
        ASSERT_TRUE(f.ppViewer1->Rendered());
        const int n = f.ppViewer1->PageCount();
        // With five pages, pages 1, 2 and 3 and the last one are all different, so each step below
        // has its own result.
        ASSERT_GE(n, 5);
        // One arg call replaces every %1, so 7 pages give "7/7/Página 7 de 7".
        const QString ultima = QStringLiteral("%1/%1/Página %1 de %1").arg(n);
        EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
        EXPECT_EQ(f.AdrockComboBox1->Text(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(Onde(f), QStringLiteral("1/1/Página 1 de %1").arg(n));
        EXPECT_TRUE(ui.robot.TypeOver(f.NumEdit1, QStringLiteral("3")).Ok());
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_RETURN).Ok());
        EXPECT_EQ(Onde(f), QStringLiteral("3/3/Página 3 de %1").arg(n));
        // A number past the end is expected to lead to the last page, and the field has to be
        // corrected to it.
        EXPECT_TRUE(ui.robot.TypeOver(f.NumEdit1, QStringLiteral("99")).Ok());
        EXPECT_TRUE(ui.robot.Focus(f.AdrockComboBox1).Ok());   // leaving the field goes there too
        EXPECT_EQ(Onde(f), ultima);
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton3).Ok());
        EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), 1);
        // Two steps forward and one back from page 1 end on page 2. A button that jumped to the
        // first or last page would not end there.
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton5).Ok());
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton5).Ok());
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton4).Ok());
        EXPECT_EQ(Onde(f), QStringLiteral("2/2/Página 2 de %1").arg(n));
        EXPECT_TRUE(ui.robot.Click(f.SpeedButton6).Ok());
        EXPECT_EQ(Onde(f), ultima);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    F_Preview->Execute(relatorio);
}

TEST_F(Preview, KeysInThePageFieldScrollAndPage) {
    ui.ExpectModal<TF_Preview>([&](TF_Preview& f) {
        TReportViewer* v = f.ppViewer1;
        const int n = v->PageCount();
        // If the whole page fitted in the window, the first Page Down would turn the page at once
        // and the scrolling checks below would mean nothing.
        ASSERT_FALSE(v->AtBottom()) << "the page must be taller than the window";
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_NEXT).Ok());   // scrolls within the page
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        EXPECT_FALSE(v->AtTop());
        // End alone stays on the page; it brings the view to the bottom, from where Page Down has
        // to turn the page.
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_END).Ok());
        EXPECT_TRUE(v->AtBottom());
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_NEXT).Ok());   // at the bottom: the next page, at its top
        EXPECT_EQ(v->AbsolutePageNo(), 2);
        EXPECT_TRUE(v->AtTop());
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_PRIOR).Ok());   // at the top: the previous page, at its bottom
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        EXPECT_TRUE(v->AtBottom());
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_HOME).Ok());
        EXPECT_TRUE(v->AtTop());
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_PRIOR).Ok());   // first page, top: stays
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_DOWN).Ok());
        EXPECT_FALSE(v->AtTop());
        // With Ctrl, End goes to the last page of the report, and the page field has to follow.
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_END, TShiftState(ssCtrl)).Ok());
        EXPECT_EQ(v->AbsolutePageNo(), n);
        EXPECT_EQ(f.NumEdit1->Text(), QString::number(n));
        // Ctrl+End is checked for the page but not for the position on it, so End makes sure of
        // the bottom before Page Down is tried there.
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_END).Ok());
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_NEXT).Ok());   // bottom of the last page: stays
        EXPECT_EQ(v->AbsolutePageNo(), n);
        EXPECT_TRUE(v->AtBottom());
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_HOME, TShiftState(ssCtrl)).Ok());
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, VK_ESCAPE).Ok());   // Esc is "Sair"
    });
    F_Preview->Execute(relatorio);
}

TEST_F(Preview, ZoomChoicesAndTheMenuKeys) {
    ui.ExpectModal<TF_Preview>([&](TF_Preview& f) {
        TReportViewer* v = f.ppViewer1;
        EXPECT_EQ(v->ZoomSetting(), zsPageWidth);
        EXPECT_TRUE(ui.robot.Select(f.AdrockComboBox1, QStringLiteral("Página Inteira")).Ok());
        EXPECT_EQ(v->ZoomSetting(), zsWholePage);
        EXPECT_EQ(f.ActiveControl(), f.NumEdit1);   // back to the page field
        EXPECT_TRUE(ui.robot.Select(f.AdrockComboBox1, QStringLiteral("Tamanho Normal")).Ok());
        // The normal size is proved by the image the viewer draws, not by its setting.
        EXPECT_EQ(v->PageImage().size(), QSize(794, 1123));
        EXPECT_TRUE(ui.robot.Select(f.AdrockComboBox1, QStringLiteral("50%")).Ok());
        EXPECT_EQ(v->ZoomPercentage(), 50);
        // Each shortcut is pressed in the other control, Ctrl+Z in the page field and Ctrl+G in
        // the zoom box, so a focus that did not move would show.
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, 'Z', TShiftState(ssCtrl)).Ok());
        EXPECT_EQ(f.ActiveControl(), f.AdrockComboBox1);
        EXPECT_TRUE(ui.robot.PressKey(f.AdrockComboBox1, 'G', TShiftState(ssCtrl)).Ok());
        EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    F_Preview->Execute(relatorio);
}

TEST_F(Preview, PrintsThroughThePrintDialog) {
    // It has to outlive Execute, because the printed file is read from it at the end.
    kaldo::test::ImpressorasPdf impressoras;
    int impressos = 0;
    relatorio->OnPrinted = [&](TReport*) { ++impressos; };
    ui.ExpectModal<TF_Preview>([&](TF_Preview& f) {
        // The answer to the printer dialog is queued before the click that opens it. The first
        // dialog is cancelled and must print nothing; the second is accepted and must print once.
        ui.ExpectPrinterSetup(false);
        EXPECT_TRUE(ui.robot.Click(f.B_Imprime).Ok());
        EXPECT_EQ(impressos, 0);
        ui.ExpectPrinterSetup(true);
        EXPECT_TRUE(ui.robot.PressKey(f.NumEdit1, 'P', TShiftState(ssCtrl)).Ok());   // the menu's "Imprime"
        EXPECT_EQ(impressos, 1);
        EXPECT_TRUE(ui.robot.Click(f.B_Sair).Ok());
    });
    F_Preview->Execute(relatorio);
    // The pages in the PDF are compared with the report's own count, so a printout that loses
    // pages fails even though OnPrinted was called.
    EXPECT_EQ(kaldo::test::PaginasPdf(impressoras.Arquivo(1)), relatorio->PageCount());
}

} // namespace
