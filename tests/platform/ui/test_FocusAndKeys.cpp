// Focus tracked by the framework (OnEnter/OnExit, a refused exit) and the
// key dispatch in Delphi's order.
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

using namespace vcl;
using vcl::test::ActionResult;
using vcl::test::TestUi;

namespace {

// The form shared by the focus and key tests: Panel1 holds Codigo and Nome, and Obs, B_Grava and
// B_OK sit directly on the form. The order of creation gives the tab order that the tests expect,
// so a control added in between changes them. The form owns the controls, and freeing it frees
// them.
class TF_Tela : public TForm {
    VCL_CLASS(TF_Tela, TForm)
public:
    explicit TF_Tela(TComponent* owner) : TForm(owner) {
        Panel1 = new TPanel(this);
        Panel1->SetName(QStringLiteral("Panel1"));
        Panel1->SetParent(this);
        Panel1->SetBounds(0, 0, 300, 100);
        Codigo = Edit(QStringLiteral("Codigo"), Panel1, 10);
        Nome = Edit(QStringLiteral("Nome"), Panel1, 40);
        Obs = new TMemo(this);
        Obs->SetName(QStringLiteral("Obs"));
        Obs->SetParent(this);
        Obs->SetTop(120);
        B_Grava = new TSpeedButton(this);
        B_Grava->SetName(QStringLiteral("B_Grava"));
        B_Grava->SetParent(this);
        B_Grava->SetTop(220);
        B_OK = new TButton(this);
        B_OK->SetName(QStringLiteral("B_OK"));
        B_OK->SetParent(this);
        B_OK->SetTop(250);
        // The casts give the braced list a single element type; the loop cannot deduce one from
        // mixed pointer types. The buttons are left out, so focus reaching them makes no entry in
        // the log.
        for (TWinControl* c : {static_cast<TWinControl*>(Panel1), static_cast<TWinControl*>(Codigo),
                               static_cast<TWinControl*>(Nome), static_cast<TWinControl*>(Obs)}) {
            // Each handler keeps its own copy of the name, because n exists for one pass of the
            // loop only.
            QString n = c->Name();
            c->OnEnter = [this, n](TObject*) { log << QStringLiteral("enter ") + n; };
            c->OnExit = [this, n](TObject*) { log << QStringLiteral("exit ") + n; };
        }
    }
    // The owner is the form, which frees the edit, while the parent is the container passed in,
    // which decides where it sits and which enter and exit events run around it.
    TEdit* Edit(const QString& name, TWinControl* parent, int top) {
        auto* e = new TEdit(this);
        e->SetName(name);
        e->SetParent(parent);
        e->SetTop(top);
        return e;
    }
    TPanel* Panel1;
    TEdit* Codigo;
    TEdit* Nome;
    TMemo* Obs;
    TSpeedButton* B_Grava;
    TButton* B_OK;
    QStringList log;
};

} // namespace

TEST(Focus, ShowingEntersTheFirstControlInTabOrderThroughItsContainers) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    f->Show();
    EXPECT_EQ(f->ActiveControl(), f->Codigo);
    // The container is entered before the control inside it, so a panel's OnEnter can prepare
    // things for its first field.
    EXPECT_EQ(f->log, (QStringList{"enter Panel1", "enter Codigo"}));
    f->Free();
}

TEST(Focus, MovingRunsExitAndEnterChainsAcrossContainers) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    f->Show();
    // Drops the two entries made by showing the form, so that the list below holds the moves
    // alone.
    f->log.clear();
    EXPECT_TRUE(ui.robot.Focus(f->Nome).Ok());
    EXPECT_TRUE(ui.robot.Focus(f->Obs).Ok());
    // From Codigo to Nome the focus stays within Panel1, so the panel has no entry. Going on to
    // Obs leaves the panel: the inner control exits first, then its container, and then the new
    // control is entered.
    EXPECT_EQ(f->log, (QStringList{"exit Codigo", "enter Nome", "exit Nome", "exit Panel1", "enter Obs"}));
    EXPECT_TRUE(f->Obs->Focused());
    f->Free();
}

TEST(Focus, SilentAbortInOnExitKeepsTheFocus) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    // Replaces the logging handler of the form. It refuses to let go for as long as the edit is
    // empty.
    f->Codigo->OnExit = [f](TObject*) {
        if (f->Codigo->Text().isEmpty()) {
            MessageDlg(QStringLiteral("Informe o código!"), mtWarning, mbOKOnly);
            // Abort raises the silent exception: it stops the focus change without an error
            // message of its own, so the dialog above is all that the user sees.
            Abort();
        }
    };
    int clicks = 0;
    f->B_OK->OnClick = [&](TObject*) { ++clicks; };
    f->Show();
    // Each expected message must be announced before the action that brings it up, and it is good
    // for one dialog; the second attempt announces its own.
    ui.ExpectMessage(mtWarning, QStringLiteral("Informe o código!"));
    ActionResult r = ui.robot.Focus(f->Nome);
    // Aborted is a result apart from Failed, so a silent refusal can be told from a real error.
    EXPECT_TRUE(r.Aborted()) << r.Describe().toStdString();
    EXPECT_EQ(f->ActiveControl(), f->Codigo);
    // Clicking a button that takes the focus: the exit refuses, no click.
    ui.ExpectMessage(mtWarning, QStringLiteral("Informe o código!"));
    EXPECT_TRUE(ui.robot.Click(f->B_OK).Aborted());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(f->ActiveControl(), f->Codigo);
    // A speed button takes no focus: the exit handler does not run.
    int saves = 0;
    f->B_Grava->OnClick = [&](TObject*) { ++saves; };
    // No message is announced for this click. If the exit handler ran, it would bring up an
    // unexpected dialog and refuse.
    EXPECT_TRUE(ui.robot.Click(f->B_Grava).Ok());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(f->ActiveControl(), f->Codigo);
    // Once the value is there, the focus moves.
    EXPECT_TRUE(ui.robot.Type(f->Codigo, QStringLiteral("12")).Ok());
    EXPECT_TRUE(ui.robot.Focus(f->Nome).Ok());
    EXPECT_EQ(f->ActiveControl(), f->Nome);
    f->Free();
}

TEST(Focus, ActiveControlNoneRunsTheExitHandler) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    f->Show();
    f->log.clear();
    // Setting no active control is a real exit: the control and then its container are told, just
    // as when the focus moves elsewhere.
    f->SetActiveControl(nullptr);
    EXPECT_EQ(f->ActiveControl(), nullptr);
    EXPECT_EQ(f->log, (QStringList{"exit Codigo", "exit Panel1"}));
    f->SetActiveControl(f->Nome);
    // Skips the two exit entries checked above. Panel1 was left, so it is entered again before
    // Nome.
    EXPECT_EQ(f->log.mid(2), (QStringList{"enter Panel1", "enter Nome"}));
    f->Free();
}

TEST(Focus, FocusingFromCodeChecksTheControlAndTheForm) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    // A hidden form remembers the control and enters it when shown.
    f->SetActiveControl(f->Nome);
    // Choosing the control on a hidden form runs no enter handler. SetFocus is stricter and throws
    // there, as the next line shows.
    EXPECT_TRUE(f->log.isEmpty());
    EXPECT_THROW(f->Nome->SetFocus(), EInvalidOperation);
    f->Show();
    // Nome, not Codigo: the remembered control takes precedence over the first one in tab order.
    EXPECT_EQ(f->ActiveControl(), f->Nome);
    f->Codigo->SetEnabled(false);
    EXPECT_FALSE(f->Codigo->CanFocus());
    EXPECT_THROW(f->Codigo->SetFocus(), EInvalidOperation);
    f->Panel1->SetVisible(false);
    // Nome itself is still visible and enabled. CanFocus also looks at the containers above it.
    EXPECT_FALSE(f->Nome->CanFocus());
    EXPECT_EQ(f->ActiveControl(), nullptr) << "hiding the focused control's container takes the focus away";
    f->Free();
}

TEST(Focus, TabOrderWalksDepthFirstAndSkipsWhatCannotFocus) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    f->Show();
    // The arguments after the control are: go forward, respect TabStop, and limit the search to
    // the same parent. With the last one false the walk leaves Panel1, and it wraps from the last
    // control to the first.
    EXPECT_EQ(f->FindNextControl(f->Codigo, true, true, false), f->Nome);
    EXPECT_EQ(f->FindNextControl(f->Nome, true, true, false), f->Obs);
    EXPECT_EQ(f->FindNextControl(f->Obs, true, true, false), f->B_OK) << "the speed button is no windowed control";
    EXPECT_EQ(f->FindNextControl(f->B_OK, true, true, false), f->Codigo);
    EXPECT_EQ(f->FindNextControl(f->Codigo, false, true, false), f->B_OK);
    // Tab order counts within one parent: Nome now comes before Codigo inside Panel1, while Panel1
    // keeps its place on the form.
    f->Nome->SetTabOrder(0);
    EXPECT_EQ(f->FindNextControl(f->Nome, true, true, false), f->Codigo);
    f->Codigo->SetTabStop(false);
    // Codigo still comes next in the order but no longer has a tab stop, so the walk passes it and
    // leaves the panel.
    EXPECT_EQ(f->FindNextControl(f->Nome, true, true, false), f->Obs);
    // Show put the focus on Codigo, which is now the last control in Panel1. Losing the tab stop
    // does not prevent leaving it by Tab, and the next stop is Obs.
    EXPECT_TRUE(ui.robot.PressKey(VK_TAB).Ok());
    EXPECT_EQ(f->ActiveControl(), f->Obs) << "Tab from the first control in the new order";
    f->Free();
}

// ------------------------------------------------------------ keys

namespace {
// Records which handler saw which key, in order. The handlers hold a pointer to this object, so it
// has to stay in place for as long as the form can send keys; the tests free the form before it
// goes out of scope.
struct KeyLog {
    QStringList l;
    void Attach(TF_Tela* f) {
        // The key is logged before it is set to 0, so a swallowed key still shows that the form
        // saw it. stopAt is read when the key arrives, which lets a test set it after Attach.
        f->OnKeyDown = [this](TObject*, Word& k, TShiftState) { l << QStringLiteral("form down %1").arg(k); if (k == stopAt) k = 0; };
        f->OnKeyPress = [this](TObject*, Char& k) { l << QStringLiteral("form press %1").arg(int(k)); if (k == pressStop) k = 0; };
        f->Codigo->OnKeyDown = [this](TObject*, Word& k, TShiftState) { l << QStringLiteral("edit down %1").arg(k); };
        f->Codigo->OnKeyPress = [this](TObject*, Char& k) { l << QStringLiteral("edit press %1").arg(int(k)); };
    }
    // Zero, here and in pressStop, means that no key is swallowed.
    Word stopAt = 0;
    Char pressStop = 0;
};
} // namespace

TEST(Keys, WithKeyPreviewTheFormSeesEnterAndEscFirst) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    f->SetKeyPreview(true);
    KeyLog k;
    k.Attach(f);
    f->Show();
    ui.robot.PressKey(VK_RETURN);
    ui.robot.PressKey(VK_ESCAPE);
    // Each key makes a full down round before its press round, with the form ahead of the edit in
    // both. 13 is Enter and 27 is Esc; no button is default or cancel here, so neither key is
    // taken earlier.
    EXPECT_EQ(k.l, (QStringList{"form down 13", "edit down 13", "form press 13", "edit press 13", "form down 27", "edit down 27",
                                "form press 27", "edit press 27"}));
    // Without the preview the form's handlers are still attached but no longer called.
    f->SetKeyPreview(false);
    k.l.clear();
    ui.robot.PressKey(VK_RETURN);
    EXPECT_EQ(k.l, (QStringList{"edit down 13", "edit press 13"}));
    f->Free();
}

TEST(Keys, KeyZeroStopsTheDispatch) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    f->SetKeyPreview(true);
    KeyLog k;
    k.Attach(f);
    k.stopAt = VK_F9;
    // The character "x" has code 120, the same number as VK_F9. The "down" and "press" in the log
    // entries keep the two apart.
    k.pressStop = u'x';
    f->Show();
    ui.robot.PressKey(VK_F9);
    // There is no "edit down 120": zeroing the key in the form's handler ends the dispatch before
    // the edit gets its turn.
    EXPECT_EQ(k.l, QStringList{"form down 120"});
    k.l.clear();
    ui.robot.Type(f->Codigo, QStringLiteral("axb"));
    EXPECT_EQ(f->Codigo->Text(), QStringLiteral("ab")) << "the swallowed character never reaches the edit";
    EXPECT_TRUE(k.l.contains(QStringLiteral("form press 120")));
    EXPECT_FALSE(k.l.contains(QStringLiteral("edit press 120")));
    f->Free();
}

TEST(Keys, EnterMovesToTheNextFieldLikeTheBaseForms) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    f->SetKeyPreview(true);
    f->OnKeyPress = [f](TObject*, Char& key) {
        // The memo is left out because Enter has to break a line there. The test looks at the
        // active control, since the handler sits on the form and not on the field.
        if (key == 13 && !dynamic_cast<TCustomMemo*>(f->ActiveControl())) {
            // Clears the character so that the edit does not receive it after the focus has moved
            // on.
            key = 0;
            f->SelectNext(f->ActiveControl(), true, true);
        }
    };
    f->Show();
    ui.robot.Type(f->Codigo, QStringLiteral("1"));
    ui.robot.PressKey(VK_RETURN);
    EXPECT_EQ(f->ActiveControl(), f->Nome);
    ui.robot.PressKey(VK_RETURN);
    EXPECT_EQ(f->ActiveControl(), f->Obs);
    ui.robot.Type(f->Obs, QStringLiteral("a"));
    ui.robot.PressKey(VK_RETURN);
    ui.robot.Type(f->Obs, QStringLiteral("b"));
    EXPECT_EQ(f->ActiveControl(), f->Obs) << "a memo keeps Enter";
    EXPECT_EQ(f->Obs->Lines()->Count(), 2);
    // Enter went into the memo as a line break of two characters, between the two typed letters.
    EXPECT_EQ(f->Obs->Text(), QStringLiteral("a\r\nb"));
    f->Free();
}

TEST(Keys, MenuShortCutsComeFirstFromTheControlUpToTheForm) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    f->SetKeyPreview(true);
    KeyLog k;
    k.Attach(f);
    QStringList clicks;
    auto item = [&](TPopupMenu* m, const QString& name, TShortCut sc) {
        auto* i = new TMenuItem(f);
        i->SetName(name);
        i->SetShortCut(sc);
        // The name is copied because the parameter is a reference that ends with this call, while
        // the item clicks later. The list is held by reference and outlives the form.
        i->OnClick = [&clicks, name](TObject*) { clicks << name; };
        m->Items()->Add(i);
        return i;
    };
    auto* formMenu = new TPopupMenu(f);
    f->SetPopupMenu(formMenu);
    auto* editMenu = new TPopupMenu(f);
    f->Codigo->SetPopupMenu(editMenu);
    item(formMenu, QStringLiteral("Sair1"), TextToShortCut(QStringLiteral("Esc")));
    item(formMenu, QStringLiteral("Grava1"), TextToShortCut(QStringLiteral("Ctrl+S")));
    item(editMenu, QStringLiteral("Pesquisar1"), TextToShortCut(QStringLiteral("F3")));
    // Invisible but enabled, so its shortcut must still work, as "Frete1" in the expected clicks
    // confirms.
    TMenuItem* hidden = item(formMenu, QStringLiteral("Frete1"), TextToShortCut(QStringLiteral("Ctrl+T")));
    hidden->SetVisible(false);
    TMenuItem* off = item(formMenu, QStringLiteral("Novo1"), TextToShortCut(QStringLiteral("Ins")));
    off->SetEnabled(false);
    f->Show();
    ui.robot.PressKey(VK_ESCAPE);
    ui.robot.PressKey('S', TShiftState(ssCtrl));
    ui.robot.PressKey(VK_F3);
    ui.robot.PressKey('T', TShiftState(ssCtrl));
    ui.robot.PressKey(VK_INSERT);
    // Codigo has the focus. F3 is found in its own menu; Esc, Ctrl+S and Ctrl+T are not, so the
    // search goes up to the form's menu. Four of the five keys end in a click and therefore never
    // reach the key handlers.
    EXPECT_EQ(clicks, (QStringList{"Sair1", "Grava1", "Pesquisar1", "Frete1"}));
    // Only Ins, whose item is disabled, went on to the handlers.
    EXPECT_EQ(k.l, (QStringList{"form down 45", "edit down 45"}));
    // Nome has no menu of its own and the form's menu has no F3, so the search finds nothing.
    ui.robot.Focus(f->Nome);
    clicks.clear();
    ui.robot.PressKey(VK_F3);
    EXPECT_TRUE(clicks.isEmpty()) << "another control's pop-up menu does not answer";
    f->Free();
}

TEST(Keys, DefaultAndCancelButtonsAnswerEnterAndEsc) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    f->B_OK->SetDefault(true);
    f->B_OK->SetModalResult(mrOk);
    auto* cancel = new TButton(f);
    cancel->SetParent(f);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    // Registered beforehand because ShowModal does not return until the form closes. The key is
    // pressed from inside, and the button that it triggers closes the form with its ModalResult.
    ui.ExpectModal<TF_Tela>([&](TF_Tela&) { ui.robot.PressKey(VK_RETURN); });
    EXPECT_EQ(f->ShowModal(), mrOk);
    ui.ExpectModal<TF_Tela>([&](TF_Tela&) { ui.robot.PressKey(VK_ESCAPE); });
    // The same form is shown a second time. Getting mrCancel shows that the mrOk of the first run
    // is not carried over.
    EXPECT_EQ(f->ShowModal(), mrCancel);
    f->Free();
}

TEST(Keys, DialogKeysComeBeforeTheKeyHandlers) {
    TestUi ui;
    auto* f = CreateForm<TF_Tela>(Application);
    f->SetKeyPreview(true);
    KeyLog k;
    k.Attach(f);
    auto* b2 = new TButton(f);
    b2->SetParent(f);
    b2->SetTop(280);
    f->Show();
    ui.robot.PressKey(VK_TAB);
    EXPECT_EQ(f->ActiveControl(), f->Nome);
    ui.robot.Focus(f->Codigo);
    ui.robot.PressKey(VK_LEFT);
    EXPECT_EQ(f->ActiveControl(), f->Codigo) << "an edit keeps its arrows";
    // Left is the sole entry, although Tab was pressed before it: Tab moved the focus without
    // being sent to the handlers, while the edit wants its arrows and so gets them as ordinary
    // keys.
    EXPECT_EQ(k.l, (QStringList{"form down 37", "edit down 37"})) << "Tab never reached the handlers";
    ui.robot.Focus(f->B_OK);
    ui.robot.PressKey(VK_DOWN);
    EXPECT_EQ(f->ActiveControl(), b2) << "arrows move between buttons of one parent";
    int clicks = 0;
    b2->OnClick = [&](TObject*) { ++clicks; };
    // Clears the entries made so far, so that an empty list at the end speaks for Enter alone.
    k.l.clear();
    // The second button was never made the default one; having the focus is enough for Enter to
    // click it.
    ui.robot.PressKey(VK_RETURN);
    EXPECT_EQ(clicks, 1) << "Enter clicks the focused button";
    EXPECT_TRUE(k.l.isEmpty());
    f->Free();
}

TEST(Keys, ExceptionInAKeyHandlerIsHandledAndTheKeyIsLost) {
    TestUi ui;
    QStringList handled;
    Application->OnException = [&](TObject*, Exception& e) { handled << e.Message(); };
    auto* f = CreateForm<TF_Tela>(Application);
    // Only the exclamation mark throws, so the characters on either side show what happens to the
    // typing around the error.
    f->Codigo->OnKeyPress = [](TObject*, Char& k) {
        if (k == u'!') throw Exception(QStringLiteral("caractere inválido"));
    };
    f->Show();
    ActionResult r = ui.robot.Type(f->Codigo, QStringLiteral("a!b"));
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.message, QStringLiteral("caractere inválido"));
    // The key that raised the exception is lost, but the one after it is still delivered: "a!b"
    // leaves "ab".
    EXPECT_EQ(f->Codigo->Text(), QStringLiteral("ab"));
    EXPECT_EQ(handled, QStringList{QStringLiteral("caractere inválido")});
    // The handler refers to the local list and Application lives on after the test, so it must not
    // stay set.
    Application->OnException = nullptr;
    f->Free();
}

TEST(Keys, ShortCutTextsRoundTrip) {
    // A shortcut is the key code with the modifier bits set on top. For letters the key code
    // equals the upper-case character, which is why 'S' can be used directly.
    struct Case {
        const char* text;
        TShortCut value;
    } cases[] = {
        {"Esc", VK_ESCAPE},          {"Ins", VK_INSERT},        {"Ctrl+S", scCtrl | 'S'},   {"Alt+Enter", scAlt | VK_RETURN},
        {"Ctrl+Del", scCtrl | VK_DELETE}, {"F3", VK_F3},         {"F9", VK_F9},              {"Shift+Ctrl+A", scShift | scCtrl | 'A'},
        {"Enter", VK_RETURN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToShortCut(QString::fromLatin1(c.text)), c.value) << c.text;
        // The way back must give exactly the same text, so the table has to be written in the form
        // that ShortCutToText produces, for example Shift before Ctrl.
        EXPECT_EQ(ShortCutToText(c.value), QString::fromLatin1(c.text));
    }
    // A text that names no key gives 0, the value for no shortcut, instead of raising an error.
    EXPECT_EQ(TextToShortCut(QStringLiteral("Nada")), 0);
}
