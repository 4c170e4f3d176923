// The two plain form families: Esc closes through the exit button, Enter
// moves to the next field (a grid to its next column), the current form's
// name, and the consult variants' tool bars.
#include "forms/base/C_Consult_Form.h"
#include "forms/base/C_Consult_Form5.h"
#include "forms/base/C_Form.h"
#include "forms/base/C_Form5.h"
#include "forms/base/C_Global_Form5.h"
#include "platform/db/MemTable.h"
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

#include <QFontMetrics>
#include <QIcon>
#include <QToolButton>

using namespace vcl;
using namespace kaldo;
using namespace Qt::StringLiterals;
using vcl::test::TestUi;

namespace {

// What a screen of either family puts on the base: an edit, a memo, a
// second edit and a data grid of three columns.
template <class Base>
class TF_Tela : public Base {
public:
    // Members of Base are reached through this because the base class depends on the template
    // parameter. The controls are created in the order Enter is expected to follow: Edit1, Memo1,
    // Edit2, then the grid.
    explicit TF_Tela(TComponent* owner) : Base(owner) {
        this->SetName(QStringLiteral("F_Tela"));
        this->SetBounds(0, 0, 500, 360);
        Edit1 = Make<TEdit>(this, this, u"Edit1"_s, {10, 50, 300, 22});
        Edit1->SetTabStop(true);
        Memo1 = Make<TMemo>(this, this, u"Memo1"_s, {10, 80, 300, 22});
        Memo1->SetTabStop(true);
        Memo1->SetHeight(60);
        Edit2 = Make<TEdit>(this, this, u"Edit2"_s, {10, 150, 300, 22});
        Edit2->SetTabStop(true);
        Tabela = new TMemTable(this);
        // No grid columns are defined, so the grid makes one for each of these three fields. The
        // column tests rely on that count.
        for (const char* c : {"A", "B", "C"}) Tabela->FieldDefs().Add(QString::fromLatin1(c), ftString, 10);
        Tabela->CreateDataSet();
        Tabela->AppendRecord({QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("c1")});
        DS = new TDataSource(this);
        DS->SetDataSet(Tabela);
        Grade = Make<TDBGrid>(this, this, u"Grade"_s, {10, 190, 300, 22});
        Grade->SetTabStop(true);
        Grade->SetHeight(120);
        Grade->SetDataSource(DS);
        // Counts the closes and leaves the close action as it is, so a closed form is only hidden
        // and can still be examined.
        this->OnClose = [this](TObject*, TCloseAction&) { ++fechamentos; };
    }
    TEdit* Edit1;
    TMemo* Memo1;
    TEdit* Edit2;
    TMemTable* Tabela;
    TDataSource* DS;
    TDBGrid* Grade;
    int fechamentos = 0;
};

// A typed test receives a single type, so this bundles the screen built on a family's base with
// the one behaviour in which the families differ.
template <class Base>
struct Familia {
    using Tela = TF_Tela<Base>;
    static constexpr bool memoFicaComEnter = std::is_same_v<Base, TF_Single_Form5>;
};

// Every typed test runs once for each family, on a screen that SetUp has already shown modeless.
// The form is freed in TearDown and not by closing it, so a test may read it after Esc.
template <class F>
class FormFamilyTest : public ::testing::Test {
protected:
    using Tela = typename F::Tela;
    void SetUp() override {
        form = CreateForm<Tela>(Application);
        form->Show();
    }
    void TearDown() override {
        if (form) form->Free();
    }
    TestUi ui;
    Tela* form = nullptr;
};

using Familias = ::testing::Types<Familia<TF_Single_Form>, Familia<TF_Single_Form5>>;
TYPED_TEST_SUITE(FormFamilyTest, Familias);

} // namespace

TYPED_TEST(FormFamilyTest, EscClosesTheModelessFormOnceThroughTheExitButton) {
    auto* f = this->form;
    int sair = 0;
    auto original = f->B_Sair->OnClick;
    // The replacement counts and then calls the original handler, without which the form would not
    // close. A count of one proves that Esc goes through the button and does so only once.
    f->B_Sair->OnClick = [&](TObject* s) {
        ++sair;
        original(s);
    };
    ASSERT_TRUE(this->ui.robot.Focus(f->Edit1).Ok());
    EXPECT_TRUE(this->ui.robot.PressKey(VK_ESCAPE).Ok());
    EXPECT_EQ(sair, 1);
    EXPECT_EQ(f->fechamentos, 1);
    EXPECT_FALSE(f->Visible());
}

TYPED_TEST(FormFamilyTest, EscEndsAModalRunAsCancel) {
    auto* f = this->form;
    // SetUp has shown the form, and ShowModal does not accept one that is already visible.
    f->Hide();
    // The block is registered before ShowModal, which returns only after the form has ended. The
    // word template is required because ui is reached through a dependent this.
    this->ui.template ExpectModal<typename TestFixture::Tela>([this](auto& tela) {
        EXPECT_TRUE(this->ui.robot.Focus(tela.Edit2).Ok());
        EXPECT_TRUE(this->ui.robot.PressKey(VK_ESCAPE).Ok());
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(f->fechamentos, 1);
}

TYPED_TEST(FormFamilyTest, EnterInAnEditMovesToTheNextFieldAndSwallowsTheKey) {
    auto* f = this->form;
    ASSERT_TRUE(this->ui.robot.Focus(f->Edit1).Ok());
    EXPECT_TRUE(this->ui.robot.PressKey(VK_RETURN).Ok());
    // Memo1 follows Edit1 in the tab order.
    EXPECT_EQ(f->ActiveControl(), f->Memo1);
}

TYPED_TEST(FormFamilyTest, EnterInTheGridMovesToTheNextColumnAndWrapsAfterTheLast) {
    auto* f = this->form;
    ASSERT_EQ(f->Grade->Columns()->Count(), 3);
    ASSERT_TRUE(this->ui.robot.Focus(f->Grade).Ok());
    // Starting at column 1 of 0 to 2, the first Enter reaches the last column and the second wraps
    // to 0.
    f->Grade->SetSelectedIndex(1);
    EXPECT_TRUE(this->ui.robot.PressKey(VK_RETURN).Ok());
    EXPECT_EQ(f->Grade->SelectedIndex(), 2);
    EXPECT_TRUE(this->ui.robot.PressKey(VK_RETURN).Ok());
    EXPECT_EQ(f->Grade->SelectedIndex(), 0);
    // The grid keeps the focus: Enter did not move to another control.
    EXPECT_EQ(f->ActiveControl(), f->Grade);
}

TYPED_TEST(FormFamilyTest, EnterInAMemoBreaksTheLineOnlyInTheNewerFamily) {
    auto* f = this->form;
    // The \r is typed as the Enter key.
    EXPECT_TRUE(this->ui.robot.Type(f->Memo1, QStringLiteral("um\r")).Ok());
    // An ordinary if on a constant: both branches compile for both families, and the flag picks
    // the one that runs.
    if (TypeParam::memoFicaComEnter) {
        EXPECT_TRUE(this->ui.robot.Type(f->Memo1, QStringLiteral("dois")).Ok());
        EXPECT_EQ(f->Memo1->Lines()->ToStringList(), (QStringList{"um", "dois"}));
        EXPECT_EQ(f->ActiveControl(), f->Memo1);
    } else {
        // Enter left the memo without a line break.
        EXPECT_EQ(f->Memo1->Lines()->ToStringList(), QStringList{"um"});
        EXPECT_EQ(f->ActiveControl(), f->Edit2);
    }
}

TYPED_TEST(FormFamilyTest, ShowStoresTheFormNameAndDestroyClearsIt) {
    // SetUp's form has already stored its own name here, so the variable is emptied to show that
    // the second form fills it.
    NomeFormAtual.clear();
    auto* outra = CreateForm<typename TestFixture::Tela>(Application);
    outra->SetName(QStringLiteral("F_Outra"));
    outra->Show();
    EXPECT_EQ(NomeFormAtual, QStringLiteral("F_Outra"));
    outra->Free();
    // The name is cleared and not set back to that of the first form, although that one is still
    // open.
    EXPECT_TRUE(NomeFormAtual.isEmpty());
}

TEST(SingleForm5, CreationMarksTheForm) {
    // Built with new instead of CreateForm so that the two steps can be watched apart: the
    // constructor leaves Criado false, and AfterConstruction, called by hand, sets it.
    auto* f = new TF_Single_Form5(Application);
    EXPECT_FALSE(f->Criado);
    f->AfterConstruction();
    EXPECT_TRUE(f->Criado);
    f->Free();
}

namespace {
// Returns the names of the visible buttons in tool bar order, separators included; hidden ones are
// skipped, so the expected lists hold only what the user sees.
QStringList OrdemToolBar(TToolBar* tb) {
    QStringList nomes;
    for (int i = 0; i < tb->ButtonCount(); ++i)
        if (tb->Buttons(i)->Visible()) nomes << tb->Buttons(i)->Name();
    return nomes;
}
} // namespace

TEST(ConsultForms, ToolBarShowsTheExitButtonADividerAndTheConsultButtons) {
    TestUi ui;
    auto* velha = CreateForm<TF_Consult_Form>(Application);
    EXPECT_EQ(OrdemToolBar(velha->ToolBar1),
              (QStringList{"B_Sair", "ToolButton1", "b_imprime", "b_detalhe"}));
    EXPECT_EQ(velha->BorderIcons(), biSystemMenu | biMinimize | biMaximize);
    velha->Free();

    auto* nova = CreateForm<TF_Consult_Form5>(Application);
    EXPECT_EQ(OrdemToolBar(nova->ToolBar1),
              (QStringList{"Panel_Separator_1", "B_Sair", "ToolButton1", "b_detalhe", "b_imprime", "B_Localiza"}));
    EXPECT_EQ(nova->B_Sair->Hint(), QStringLiteral("Fechar a janela"));
    nova->Free();
}

TEST(ConsultForms, TheNewerFamilysButtonsShowAStandInIconAboveTheCaption) {
    TestUi ui;
    auto* nova = CreateForm<TF_Consult_Form5>(Application);
    const struct {
        TSpeedButton* b;
        const char* icone;
    } casos[] = {{nova->B_Sair, "application-exit"}, {nova->b_imprime, "document-print"},
                 {nova->B_Localiza, "edit-find"}, {nova->b_detalhe, "document-properties"}};
    for (const auto& c : casos) {
        EXPECT_EQ(c.b->Glyph()->IconName(), QString::fromLatin1(c.icone)) << c.b->Name().toStdString();
        auto* w = qobject_cast<QToolButton*>(c.b->Widget());
        // An ASSERT, since the following checks use the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->icon().isNull()) << c.b->Name().toStdString();
        EXPECT_NE(w->toolButtonStyle(), Qt::ToolButtonTextOnly) << c.b->Name().toStdString();
        // The tool bar's 26 pixels hold no 16-pixel glyph above a caption:
        // beside it where the width allows, else a smaller one above; both fit.
        const QFontMetrics fm(w->font());
        // The ampersand only marks the shortcut letter and is not drawn at its own width, so it is
        // removed before measuring.
        const int texto = fm.horizontalAdvance(w->text().remove(u'&'));
        // Beside the caption, icon, a gap of 4 and text must fit the width: a 16-pixel icon with
        // 40 pixels of text needs 60. Above it, icon and line height must fit the button's height.
        if (w->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            EXPECT_LE(w->iconSize().width() + 4 + texto, c.b->Width()) << c.b->Name().toStdString();
        else
            EXPECT_LE(w->iconSize().height() + fm.height(), c.b->Height()) << c.b->Name().toStdString();
        // Keeps the fitting from shrinking the icon until it can no longer be recognised.
        EXPECT_GE(w->iconSize().width(), 8);
        EXPECT_TRUE(w->autoRaise()) << "flat, with its hover frame";
    }
    nova->Free();
    // The older family's buttons carry no glyph: text only, flat.
    auto* velha = CreateForm<TF_Consult_Form>(Application);
    auto* w = qobject_cast<QToolButton*>(velha->B_Sair->Widget());
    EXPECT_TRUE(velha->B_Sair->Glyph()->Empty());
    EXPECT_EQ(w->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_TRUE(w->autoRaise());
    velha->Free();
}

TEST(ConsultForms, ActionIconsByNameOrCaption) {
    // Name and caption are looked at together, and different spellings such as B_Grava and
    // B_Gravar lead to the same icon. A button that matches nothing gets an empty name and so no
    // icon.
    const struct {
        const char *nome, *caption, *icone;
    } casos[] = {
        {"B_Grava", "&Grava", "document-save"}, {"B_Gravar", "&Gravar", "document-save"},
        {"B_Novo", "&Novo", "document-new"},    {"B_Exclui", "&Exclui", "edit-delete"},
        {"B_Visualiza", "&Visualiza", "document-print-preview"}, {"B_Print", "&Imprime", "document-print"},
        {"B_Confirmar", "&Ok", "object-select"}, {"B_Cancelar", "&Cancelar", "process-stop"},
        {"btnLiberarDivergencia", "Liberar", "object-select"}, {"ToolButton9", "Sem ação", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(IconeDaAcao(QString::fromUtf8(c.nome), QString::fromUtf8(c.caption)), QString::fromLatin1(c.icone))
            << c.nome;
    // Every icon named is found in the installed theme.
    for (const char* i : {"application-exit", "document-save", "document-new", "document-edit", "edit-delete",
                          "edit-find", "system-search", "edit-find-replace", "document-print-preview",
                          "document-print", "document-save-as", "mail-send", "object-select", "process-stop",
                          "window-close", "document-properties", "view-grid"})
        EXPECT_FALSE(StandInIcon(QString::fromLatin1(i)).isNull()) << i;
    EXPECT_TRUE(StandInIcon(QStringLiteral("nao-existe-este-icone")).isNull());
    TBitmap g;
    // Loading an unknown name leaves the bitmap empty and raises nothing, so a missing icon cannot
    // stop a form from being created.
    g.LoadFromTheme(QStringLiteral("nao-existe-este-icone"));
    EXPECT_TRUE(g.Empty());
}

TEST(ConsultForms, LocalizarEndsTheEditOfTheFocusedFieldFirst) {
    TestUi ui;
    auto* f = CreateForm<TF_Consult_Form5>(Application);
    auto* edit = new TEdit(f);
    // The owner given to the constructor frees the edit together with the form; the parent is what
    // makes it appear there and able to take the focus.
    edit->SetParent(f);
    edit->SetBounds(10, 60, 100, 22);
    edit->SetTabStop(true);
    int saidas = 0;
    edit->OnExit = [&](TObject*) { ++saidas; };
    f->Show();
    ASSERT_TRUE(ui.robot.Focus(edit).Ok());
    // A speed button does not take the focus when clicked, so the edit would normally keep it and
    // OnExit would not run. The button's own handler has to end the edit, which leaves no active
    // control.
    EXPECT_TRUE(ui.robot.Click(f->B_Localiza).Ok());
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(f->ActiveControl(), nullptr);
    f->Free();
}
