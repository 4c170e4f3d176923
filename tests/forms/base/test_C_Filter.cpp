// The OK/Cancel parameter dialogs: what their buttons leave as the modal
// result, and Enter in each.
#include "forms/base/C_Filter.h"
#include "forms/base/C_Filter5.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

using namespace vcl;
using namespace kaldo;
using vcl::test::TestUi;

namespace {

// One set of fields for both dialog families: an edit, a memo and another edit, created in the
// order in which Enter is expected to visit them.
template <class Base>
class TF_Parametros : public Base {
public:
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    explicit TF_Parametros(TComponent* owner) : Base(owner) {
        this->SetBounds(0, 0, 360, 220);
        Edit1 = Make<TEdit>(this, this, "", {10, 50, 200, 22});
        Edit1->SetTabStop(true);
        Memo1 = Make<TMemo>(this, this, "", {10, 80, 200, 22});
        Memo1->SetTabStop(true);
        // Replaces the height of 22 given above. The memo now ends at 80 + 50 = 130, just clear of
        // the second edit at 140.
        Memo1->SetHeight(50);
        Edit2 = Make<TEdit>(this, this, "", {10, 140, 200, 22});
        Edit2->SetTabStop(true);
    }
    TEdit* Edit1;
    TMemo* Memo1;
    TEdit* Edit2;
};
using TF_Filtro = TF_Parametros<TFilter>;
using TF_Filtro5 = TF_Parametros<TFilter5>;

} // namespace

// In this family the modal result does not tell the buttons apart: B_OK gives mrCancel too.
TEST(Filter, OkAndCancelOnlyCloseTheDialog) {
    TestUi ui;
    auto* f = CreateForm<TF_Filtro>(Application);
    EXPECT_EQ(f->Name(), QStringLiteral("Filter"));
    // The same form is shown twice, so closing it must not destroy it. It is freed once at the
    // end.
    for (TSpeedButton* b : {f->B_OK, f->B_Cancela}) {
        ui.ExpectModal<TF_Filtro>([&](TF_Filtro&) { EXPECT_TRUE(ui.robot.Click(b).Ok()); });
        EXPECT_EQ(f->ShowModal(), mrCancel) << b->Name().toStdString();
    }
    f->Free();
}

TEST(Filter, EnterMovesFromAnEditButAMemoKeepsIt) {
    TestUi ui;
    auto* f = CreateForm<TF_Filtro>(Application);
    f->Show();
    EXPECT_TRUE(ui.robot.Type(f->Edit1, QStringLiteral("x\r")).Ok());
    EXPECT_EQ(f->ActiveControl(), f->Memo1);
    EXPECT_TRUE(ui.robot.Type(f->Memo1, QStringLiteral("a\rb")).Ok());
    // The Enter between a and b became a line break, hence two lines.
    EXPECT_EQ(f->Memo1->Lines()->Count(), 2);
    f->Free();
}

TEST(Filter5, OkAndCancelEndTheFieldsEditAndSetTheModalResult) {
    TestUi ui;
    auto* f = CreateForm<TF_Filtro5>(Application);
    EXPECT_EQ(f->Name(), QStringLiteral("Filter5"));
    int saidas = 0;
    // A speed button does not take the focus, so a click alone would not leave the edit. The exit
    // counted here has to come from the dialog's own handling.
    f->Edit1->OnExit = [&](TObject*) { ++saidas; };
    const struct {
        TSpeedButton* botao;
        TModalResult resultado;
    } casos[] = {{f->SpeedButton2, mrOk}, {f->SpeedButton1, mrCancel}};
    for (const auto& c : casos) {
        saidas = 0;
        ui.ExpectModal<TF_Filtro5>([&](TF_Filtro5& d) {
            EXPECT_TRUE(ui.robot.Focus(d.Edit1).Ok());
            EXPECT_TRUE(ui.robot.Click(c.botao).Ok());
        });
        EXPECT_EQ(f->ShowModal(), c.resultado);
        // Exactly one exit: closing the dialog must not run the field's handler a second time.
        EXPECT_EQ(saidas, 1);
    }
    f->Free();
}

TEST(Filter5, OkStaysWhenTheFocusedFieldRefusesToBeLeft) {
    TestUi ui;
    auto* f = CreateForm<TF_Filtro5>(Application);
    f->Edit1->OnExit = [](TObject*) { Abort(); };
    ui.ExpectModal<TF_Filtro5>([&](TF_Filtro5& d) {
        EXPECT_TRUE(ui.robot.Focus(d.Edit1).Ok());
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton2).Aborted());
        // The refused exit comes before the result is set, so the dialog stays open.
        EXPECT_EQ(d.ModalResult(), mrNone);
        // With the refusal removed, the same button can now close the dialog and ShowModal can
        // return.
        d.Edit1->OnExit = nullptr;
        EXPECT_TRUE(ui.robot.Click(d.SpeedButton2).Ok());
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    f->Free();
}

TEST(Filter5, EnterLeavesEvenAMemoAndAFieldThatRefusesKeepsTheFocus) {
    TestUi ui;
    auto* f = CreateForm<TF_Filtro5>(Application);
    f->Show();
    EXPECT_TRUE(ui.robot.Type(f->Memo1, QStringLiteral("a\r")).Ok());
    // Still one line: Enter moved on to Edit2 instead of breaking the text.
    EXPECT_EQ(f->Memo1->Lines()->Count(), 1);
    EXPECT_EQ(f->ActiveControl(), f->Edit2);

    f->Edit2->OnExit = [](TObject*) { Abort(); };
    // Abort is a silent exception, so the refusal must not count as a failure.
    EXPECT_FALSE(ui.robot.PressKey(VK_RETURN).Failed());
    EXPECT_EQ(f->ActiveControl(), f->Edit2);
    f->Free();
}
