// The spin edit: Up and Down step within the bounds (the focus stays), and
// a typed value out of them is brought back on exit.
#include "platform/ui/Spin.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

using namespace vcl;
using vcl::test::TestUi;

TEST(Spin, ArrowsStepWithinTheBoundsAndATypedValueIsBroughtBackOnExit) {
    TestUi ui;
    TForm f(nullptr);
    auto* s = new TSpinEdit(&f);
    s->SetParent(&f);
    auto* outro = new TEdit(&f);
    outro->SetParent(&f);
    outro->SetTop(40);
    s->SetMinValue(1);
    s->SetMaxValue(31);
    s->SetValue(30);
    f.Show();
    ui.robot.Focus(s);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ui.robot.PressKey(s, VK_UP).Ok());
    EXPECT_EQ(s->Value(), 31);
    EXPECT_EQ(f.ActiveControl(), s);
    EXPECT_TRUE(ui.robot.PressKey(s, VK_DOWN).Ok());
    EXPECT_EQ(s->Text(), QStringLiteral("30"));
    ui.robot.TypeOver(s, QStringLiteral("500"));
    ui.robot.Focus(outro);
    EXPECT_EQ(s->Text(), QStringLiteral("31"));
    s->SetValue(-4);
    EXPECT_EQ(s->Value(), 1);
}
