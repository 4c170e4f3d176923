// The standard controls as screens use them: alignment, tool bars, page
// controls, check and radio buttons, combo boxes, rich edit logs and the
// masked, numeric and date edits.
#include "platform/ui/TestUi.h"
#include "platform/ui/ui.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWidget>

#include <tuple>

using namespace vcl;
using namespace Qt::StringLiterals;
using vcl::test::TestUi;

namespace {
// Gives a test one bare form and frees it, with the controls it owns, on leaving the scope.
// Declare it after TestUi: locals are destroyed in reverse order, so the form goes while the test
// interface still exists.
struct Screen1 {
    Screen1() { form = CreateForm<TForm>(Application); }
    ~Screen1() { form->Free(); }
    TForm* form;
};
} // namespace

// Sizes follow from what the earlier controls leave over. In a 400 by 300 form the top panel takes
// 37 rows and the status bar its own height at the bottom; the left panel gets the rows between,
// and the client panel the remaining 320 columns.
TEST(Controls, AlignmentStacksTopBottomLeftAndClient) {
    TestUi ui;
    Screen1 s;
    s.form->SetBounds(0, 0, 400, 300);
    auto* top = Make<TPanel>(s.form, s.form, u"Panel_ToolBar"_s);
    top->SetHeight(37);
    top->SetAlign(alTop);
    auto* status = Make<TStatusBar>(s.form, s.form, u"StatusBar1"_s);
    auto* left = Make<TPanel>(s.form, s.form, u"PanelLeft"_s);
    left->SetWidth(80);
    left->SetAlign(alLeft);
    auto* client = Make<TPanel>(s.form, s.form, u"PanelClient"_s);
    client->SetAlign(alClient);
    // The form owns this panel but its parent is the top panel, so it is aligned within that
    // panel's client area and loses one pixel to the bevel on each side: 400 - 2 = 398.
    auto* inner = Make<TPanel>(s.form, top, u"Strip"_s);
    inner->SetHeight(5);
    inner->SetAlign(alTop);
    inner->SetBevelOuter(bvNone);
    EXPECT_EQ(top->Left(), 0);
    EXPECT_EQ(top->Top(), 0);
    EXPECT_EQ(top->Width(), 400);
    // No alignment was set on the status bar, so this also checks that it docks to the bottom by
    // default.
    EXPECT_EQ(status->Top(), 300 - status->Height());
    EXPECT_EQ(left->Top(), 37);
    EXPECT_EQ(left->Height(), 300 - 37 - status->Height());
    EXPECT_EQ(client->Left(), 80);
    EXPECT_EQ(client->Width(), 320);
    EXPECT_EQ(inner->Width(), 400 - 2) << "inside the panel's bevel";
    int resizes = 0;
    s.form->OnResize = [&](TObject*) { ++resizes; };
    // One change of width must realign everything but raise OnResize once. The client panel
    // absorbs the growth: 500 - 80 = 420.
    s.form->SetWidth(500);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(top->Width(), 500);
    EXPECT_EQ(client->Width(), 420);
    left->SetVisible(false);
    EXPECT_EQ(client->Left(), 0) << "a hidden control gives its place up";
    // The Qt widget has to follow the control's own bounds, or the screen would differ from what
    // the code reads.
    EXPECT_EQ(client->Widget()->geometry(), QRect(client->Left(), client->Top(), client->Width(), client->Height()));
}

TEST(Controls, ToolBarFlowsItsControlsAndLeftReorders) {
    TestUi ui;
    Screen1 s;
    auto* bar = Make<TToolBar>(s.form, s.form, u"ToolBar1"_s);
    bar->SetButtonHeight(26);
    bar->SetButtonWidth(70);
    auto* a = Make<TSpeedButton>(s.form, bar, u"a"_s);
    a->SetWidth(80);
    a->SetTag(2);
    // This button sets no width of its own and takes the bar's ButtonWidth of 70, while the two
    // speed buttons keep the 80 and 65 given to them.
    auto* b = Make<TToolButton>(s.form, bar, u"b"_s);
    b->SetTag(0);
    auto* c = Make<TSpeedButton>(s.form, bar, u"c"_s);
    c->SetWidth(65);
    c->SetTag(1);
    EXPECT_EQ(a->Left(), 0);
    EXPECT_EQ(b->Left(), 80);
    EXPECT_EQ(b->Width(), 70);
    EXPECT_EQ(c->Left(), 150);
    EXPECT_EQ(a->Height(), 26);
    // Placing by tag as the tool-bar routine does: running left from 0.
    int left = 0;
    // The outer loop looks for tags in rising order and the break places one control per tag. Tags
    // 0, 1 and 2 belong to b, c and a, with widths 70, 65 and 80, so they must end at 0, 70 and
    // 135.
    for (int tag = 0; tag < bar->ControlCount(); ++tag)
        for (int i = 0; i < bar->ControlCount(); ++i)
            if (bar->Controls(i)->Tag() == tag) {
                bar->Controls(i)->SetLeft(left);
                left += bar->Controls(i)->Width();
                break;
            }
    EXPECT_EQ(b->Left(), 0);
    EXPECT_EQ(c->Left(), 70);
    EXPECT_EQ(a->Left(), 135);
    // Hiding c closes its gap of 65 pixels, so a moves from 135 back to 70.
    c->SetVisible(false);
    EXPECT_EQ(a->Left(), 70);
}

TEST(Controls, PageControlTabVisibleAndUserChange) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* pc = Make<TPageControl>(s.form, s.form, u"pgcPrincipal"_s);
    QStringList changes;
    pc->OnChange = [&](TObject*) { changes << pc->ActivePage()->Name(); };
    // Builds a page owned by the form. The name is set before the page joins the control, so the
    // OnChange handler above can read it from the active page.
    auto page = [&](const QString& name, const QString& caption) {
        auto* t = new TTabSheet(s.form);
        t->SetName(name);
        t->SetCaption(caption);
        t->SetPageControl(pc);
        return t;
    };
    TTabSheet* exp = page(QStringLiteral("tbsExpedicao"), QStringLiteral(" Expedição "));
    TTabSheet* rom = page(QStringLiteral("tbsRomaneio"), QStringLiteral(" Romaneio "));
    TTabSheet* fat = page(QStringLiteral("tbsFaturamento"), QStringLiteral(" Faturamento "));
    auto* edit = Make<TEdit>(s.form, rom, u"edtRomaneio"_s);
    // The first page added becomes active without any call to SetActivePage.
    EXPECT_EQ(pc->ActivePage(), exp);
    EXPECT_FALSE(edit->CanFocus()) << "a control on a page out of view";
    exp->SetTabVisible(false);
    rom->SetTabVisible(false);
    EXPECT_EQ(pc->ActivePage(), fat) << "hiding the active tab shows the next one";
    // TabIndex counts the visible tabs only, while PageIndex counts the hidden ones too: with two
    // pages hidden before it, this one is tab 0 and page 2.
    EXPECT_EQ(fat->TabIndex(), 0);
    EXPECT_EQ(fat->PageIndex(), 2);
    // A user has no tab to click here, so the robot reports the action as impossible instead of
    // switching the page.
    EXPECT_TRUE(ui.robot.SelectTab(rom).Impossible());
    rom->SetTabVisible(true);
    pc->SetActivePage(rom);
    EXPECT_TRUE(changes.isEmpty()) << "from code no OnChange";
    EXPECT_TRUE(edit->CanFocus());
    bool allow = false;
    // The handler captures allow by reference, so changing the variable later is enough to turn a
    // refused switch into an accepted one. A refused switch leaves the old page active and adds
    // nothing to changes.
    pc->OnChanging = [&](TObject*, bool& a) { a = allow; };
    ui.robot.SelectTab(fat);
    EXPECT_EQ(pc->ActivePage(), rom);
    allow = true;
    EXPECT_TRUE(ui.robot.SelectTab(fat).Ok());
    EXPECT_EQ(changes, QStringList{QStringLiteral("tbsFaturamento")});
}

TEST(Controls, CheckAndRadioButtonsFireOnClickAsDelphi) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* cb = Make<TCheckBox>(s.form, s.form, u"CheckBox1"_s);
    int cbClicks = 0;
    cb->OnClick = [&](TObject*) { ++cbClicks; };
    // The second call changes nothing and so must not click again.
    cb->SetChecked(true);
    cb->SetChecked(true);
    EXPECT_EQ(cbClicks, 1) << "setting the state from code clicks once per change";
    EXPECT_TRUE(ui.robot.Click(cb).Ok());
    EXPECT_FALSE(cb->Checked());
    EXPECT_EQ(cbClicks, 2);
    auto* r1 = Make<TRadioButton>(s.form, s.form, u"RadioButton1"_s);
    auto* r2 = Make<TRadioButton>(s.form, s.form, u"RadioButton2"_s);
    // Both buttons share the form as parent, which makes them one group: checking the second
    // clears the first.
    r1->SetChecked(true);
    EXPECT_TRUE(ui.robot.Click(r2).Ok());
    EXPECT_TRUE(r2->Checked());
    EXPECT_FALSE(r1->Checked());
    auto* rg = Make<TRadioGroup>(s.form, s.form, u"RadioGroup1"_s);
    rg->Items()->Add(QStringLiteral("Conteúdo"));
    rg->Items()->Add(QStringLiteral("Iniciado por"));
    rg->Items()->Add(QStringLiteral("Finalizado por"));
    QList<int> seen;
    rg->OnClick = [&](TObject*) { seen << rg->ItemIndex(); };
    // Setting the index from code fires OnClick just as the user's choice does, which is why seen
    // holds 1 and then 2. The handler reads the new index, so the index must be stored before the
    // event.
    rg->SetItemIndex(1);
    EXPECT_TRUE(ui.robot.Select(rg, 2).Ok());
    EXPECT_EQ(seen, (QList<int>{1, 2}));
    EXPECT_EQ(rg->ItemIndex(), 2);
    EXPECT_FALSE(rg->Buttons(1)->Checked());
    // Three items allow the indexes 0 to 2; 3 is the first one past the end.
    EXPECT_THROW(rg->SetItemIndex(3), EListError);
}

TEST(Controls, ComboBoxChangesOnlyForTheUser) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* cb = Make<TComboBox>(s.form, s.form, u"ComboBox2"_s);
    cb->SetStyle(csDropDownList);
    for (const char* op : {"Contendo", "Iniciado", "Finalizado", "=", "<"}) cb->Items()->Add(QString::fromUtf8(op));
    int changes = 0;
    cb->OnChange = [&](TObject*) { ++changes; };
    cb->SetItemIndex(1);
    EXPECT_EQ(cb->Text(), QStringLiteral("Iniciado"));
    // Unlike the check box and the radio group, a combo stays silent when code sets its index.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(ui.robot.Select(cb, QStringLiteral("=")).Ok());
    EXPECT_EQ(cb->ItemIndex(), 3);
    EXPECT_EQ(changes, 1);
    auto* edit = Make<TComboBox>(s.form, s.form, u"ComboBox1"_s);
    edit->Items()->Add(QStringLiteral("NOME"));
    // This style lets the user type freely. Text that equals an item must also select it, hence
    // ItemIndex 0 once NOME is complete.
    edit->SetStyle(csDropDown);
    int typed = 0;
    edit->OnChange = [&](TObject*) { ++typed; };
    EXPECT_TRUE(ui.robot.Type(edit, QStringLiteral("NOME")).Ok());
    EXPECT_EQ(typed, 4) << "one change per key";
    EXPECT_EQ(edit->Text(), QStringLiteral("NOME"));
    EXPECT_EQ(edit->ItemIndex(), 0);
}

namespace {
// What the user does in a combo's drop-down list, as Qt's events.
struct ListaDoCombo {
    // Reaches past the control to the Qt combo box beneath it, because these tests need the real
    // popup list. The control must outlive this helper, which only keeps a pointer to its widget.
    explicit ListaDoCombo(TCustomComboBox* c) : cb(qobject_cast<QComboBox*>(c->Widget())) {}
    void Abre() { cb->showPopup(); }
    bool Aberta() const { return cb->view()->isVisible(); }
    // The popup must be open, since the click lands at the centre of the row's visible rectangle.
    // The move comes first because Qt's popup makes the row under the mouse current and takes the
    // current row on release.
    void Clica(int row) {
        QAbstractItemView* v = cb->view();
        const QPoint p = v->visualRect(cb->model()->index(row, 0)).center();
        const QPointF local(p), global(v->viewport()->mapToGlobal(p));
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(v->viewport(), &move);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(v->viewport(), &press);
        // The button being released is named, but none is still held down, so the second button
        // argument is empty.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(v->viewport(), &release);
    }
    // Sends the key to the list view, not to the combo, because the open popup is what handles the
    // keyboard. A press without a release is enough for the keys used here.
    void Tecla(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(cb->view(), &press);
    }
    QComboBox* cb;
};
} // namespace

TEST(Controls, AChoiceInTheDropDownListChangesAndClosesUpAsOnTheKeyboard) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* cb = Make<TComboBox>(s.form, s.form, u"ComboPeriodo"_s);
    cb->SetStyle(csDropDownList);
    for (const char* p : {"Hoje", "Ontem", "Esta Semana", "Periodo Personalizado"}) cb->Items()->Add(QString::fromUtf8(p));
    cb->SetItemIndex(3);
    QStringList eventos;   // event and the ItemIndex it saw
    // Each entry records the index at the moment of the event, so one list checks both the order
    // of the events and the state the handlers see. Opening still shows the old index, 3.
    cb->OnDropDown = [&](TObject*) { eventos << u"DropDown %1"_s.arg(cb->ItemIndex()); };
    cb->OnChange = [&](TObject*) { eventos << u"Change %1"_s.arg(cb->ItemIndex()); };
    cb->OnCloseUp = [&](TObject*) { eventos << u"CloseUp %1"_s.arg(cb->ItemIndex()); };
    ListaDoCombo lista(cb);
    // The mouse: the close-up comes after the change and sees the chosen item.
    lista.Abre();
    ASSERT_TRUE(lista.Aberta());
    lista.Clica(1);
    EXPECT_FALSE(lista.Aberta());
    EXPECT_EQ(eventos, (QStringList{u"DropDown 3"_s, u"Change 1"_s, u"CloseUp 1"_s}));
    EXPECT_EQ(cb->Text(), u"Ontem"_s);
    // Lets queued events run, so that a second close-up posted for later would show up in the
    // count.
    QCoreApplication::processEvents();
    EXPECT_EQ(eventos.size(), 3) << "one close-up only";
    // The keyboard in the list does the same.
    eventos.clear();
    lista.Abre();
    // The list opens on the current item, 1, so one step down and Return choose item 2.
    lista.Tecla(Qt::Key_Down);
    lista.Tecla(Qt::Key_Return);
    EXPECT_EQ(eventos, (QStringList{u"DropDown 1"_s, u"Change 2"_s, u"CloseUp 2"_s}));
    // Esc closes without a choice: a close-up and no change.
    eventos.clear();
    lista.Abre();
    lista.Tecla(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(lista.Aberta());
    EXPECT_EQ(eventos, (QStringList{u"DropDown 2"_s, u"CloseUp 2"_s}));
    // A close-up handler's abort stays inside the event.
    eventos.clear();
    // Abort throws, and an exception must not escape through Qt's event dispatch. Reaching the
    // last check shows that it was stopped, and the index of 0 shows that the choice made before
    // the close-up still stands.
    cb->OnCloseUp = [&](TObject*) { Abort(); };
    lista.Abre();
    lista.Clica(0);
    EXPECT_EQ(cb->ItemIndex(), 0);
}

TEST(Controls, EditCharCaseReadOnlyAndMaxLength) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* e = Make<TEdit>(s.form, s.form, u"Word_Search"_s);
    e->SetCharCase(ecUpperCase);
    e->SetMaxLength(5);
    int changes = 0;
    e->OnChange = [&](TObject*) { ++changes; };
    // Seven keys are typed but MaxLength stops after five, so OnChange counts the five accepted
    // characters and not the keys.
    ui.robot.Type(e, QStringLiteral("abcdefg"));
    EXPECT_EQ(e->Text(), QStringLiteral("ABCDE"));
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(e->Modified());
    // Read-only blocks the user but not the code: SetText still replaces the text, still applies
    // the upper case, and clears Modified because the new text is not the user's. The colour does
    // not turn grey either.
    e->SetReadOnly(true);
    ui.robot.Type(e, QStringLiteral("x"));
    EXPECT_EQ(e->Text(), QStringLiteral("ABCDE"));
    e->SetText(QStringLiteral("novo"));
    EXPECT_EQ(e->Text(), QStringLiteral("NOVO"));
    EXPECT_FALSE(e->Modified());
    EXPECT_EQ(e->Color(), clWindow);
}

// The error window's memo has no frame and no scroll bars: border style
// "none" drops the frame, and a bar is shown only when asked for.
TEST(Controls, MemoBorderStyleAndScrollBarsAsDelphi) {
    TestUi ui;
    Screen1 s;
    auto* m = Make<TMemo>(s.form, s.form, u"Memo1"_s);
    auto* pe = qobject_cast<QPlainTextEdit*>(m->Widget());
    // The lines below dereference the widget, so the test stops here if the memo is not built on
    // this Qt class.
    ASSERT_NE(pe, nullptr);
    EXPECT_NE(pe->frameShape(), QFrame::NoFrame);
    m->SetBorderStyle(bsNone);
    EXPECT_EQ(pe->frameShape(), QFrame::NoFrame);
    m->SetBorderStyle(bsSingle);
    EXPECT_NE(pe->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(m->ScrollBars(), ssNone);
    EXPECT_EQ(pe->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);   // the default shows none
    EXPECT_EQ(pe->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The order matters for the last row: going from both bars to none checks that bars already
    // shown are taken away again.
    const struct { TScrollStyle style; Qt::ScrollBarPolicy vertical, horizontal; } cases[] = {
        {ssVertical, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff},
        {ssHorizontal, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn},
        {ssBoth, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn},
        {ssNone, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
    };
    // The one memo is reused, so each style must fully replace the one before it.
    for (const auto& c : cases) {
        m->SetScrollBars(c.style);
        EXPECT_EQ(pe->verticalScrollBarPolicy(), c.vertical) << c.style;
        EXPECT_EQ(pe->horizontalScrollBarPolicy(), c.horizontal) << c.style;
    }
}

TEST(Controls, RichEditLogLinesKeepTheirColourAndStyle) {
    TestUi ui;
    Screen1 s;
    auto* log = Make<TRichEdit>(s.form, s.form, u"RichEdit1"_s);
    // These attributes apply to the text added next, so each line's colour is set just before its
    // Add.
    log->SelAttributes()->SetColor(clBlack);
    log->Lines()->Add(QStringLiteral("Iniciando"));
    log->SelAttributes()->SetColor(clRed);
    log->SelAttributes()->SetStyle(TFontStyles() << fsBold);
    log->Lines()->Add(QStringLiteral("Erro na nota 12"));
    log->SelAttributes()->SetColor(clGreen);
    // The style stays in force until it is changed; without this reset the third line would be
    // bold as well.
    log->SelAttributes()->SetStyle(TFontStyles());
    log->Lines()->Add(QStringLiteral("Concluído"));
    ASSERT_EQ(log->Lines()->Count(), 3);
    EXPECT_EQ(log->Lines()->Strings(1), QStringLiteral("Erro na nota 12"));
    EXPECT_EQ(log->LineAttributes(0).Color(), clBlack);
    EXPECT_EQ(log->LineAttributes(1).Color(), clRed);
    EXPECT_TRUE(log->LineAttributes(1).Style().Contains(fsBold));
    EXPECT_FALSE(log->LineAttributes(2).Style().Contains(fsBold));
    EXPECT_EQ(log->LineAttributes(2).Color(), clGreen);
    // Line numbers shift after the deletion: the red line, formerly 1, is now 0, and its
    // attributes must move with it.
    log->Lines()->Delete(0);
    EXPECT_EQ(log->LineAttributes(0).Color(), clRed) << "the other lines keep theirs";
    EXPECT_TRUE(log->Html().contains(QStringLiteral("Erro na nota 12")));
    log->Lines()->Clear();
    EXPECT_EQ(log->Lines()->Count(), 0);
    EXPECT_THROW(log->LineAttributes(0), EListError);
}

TEST(Controls, MaskEditKeepsOrDropsLiteralsByTheMask) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* cnpj = Make<TMaskEdit>(s.form, s.form, u"MaskCnpj"_s);
    // The mask has three parts split by semicolons: the pattern, whether Text keeps the literals,
    // and the blank character. With 0 in the second part, Text holds the bare digits while
    // EditText shows the dots, slash and dash.
    cnpj->SetEditMask(QStringLiteral("99.999.999/9999-99;0;_"));
    ui.robot.Type(cnpj, QStringLiteral("12345678000195"));
    EXPECT_EQ(cnpj->EditText(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(cnpj->Text(), QStringLiteral("12345678000195"));
    // A short value fills the places from the left and steps over the literals; the places left
    // over show the blank character.
    cnpj->SetText(QStringLiteral("1234"));
    EXPECT_EQ(cnpj->EditText(), QStringLiteral("12.34_.___/____-__"));
    auto* placa = Make<TMaskEdit>(s.form, s.form, u"MaskPlaca"_s);
    // The > turns letters to upper case, L and 0 are places that must be filled, and the 1 makes
    // Text keep the dash.
    placa->SetEditMask(QStringLiteral(">LLL-0000;1;_"));
    ui.robot.Type(placa, QStringLiteral("abc1234"));
    EXPECT_EQ(placa->Text(), QStringLiteral("ABC-1234"));
    // A required place left blank refuses the exit.
    QStringList handled;
    // Collects exceptions that reach the application's handler, so the test can check that the
    // refused exit is reported once.
    Application->OnException = [&](TObject*, Exception& e) { handled << e.Message(); };
    placa->SetText(QString());
    // Two letters leave the third required place blank, so moving the focus away must fail and the
    // focus must stay on this edit.
    ui.robot.Type(placa, QStringLiteral("ab"));
    vcl::test::ActionResult r = ui.robot.Focus(cnpj);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.exceptionClass, QStringLiteral("EDBEditError"));
    EXPECT_EQ(s.form->ActiveControl(), placa);
    EXPECT_EQ(handled.size(), 1);
    // The handler captures a local list by reference and Application is shared beyond this test,
    // so it must be removed before the list goes out of scope.
    Application->OnException = nullptr;
}

TEST(Controls, NumericAndCurrencyEditsReadTheirValue) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* n = Make<TNumEdit>(s.form, s.form, u"NumEdit1"_s);
    ui.robot.Type(n, QStringLiteral("12a3"));
    EXPECT_EQ(n->Text(), QStringLiteral("123")) << "letters are refused";
    EXPECT_EQ(n->Value(), 123);
    n->SetShowThousands(true);
    n->SetValue(1234567);
    EXPECT_EQ(n->Text(), QStringLiteral("1.234.567"));
    EXPECT_EQ(n->AsInteger(), 1234567);
    n->Clear();
    EXPECT_TRUE(n->IsEmpty());
    // An empty edit reads as 0, so only IsEmpty tells it apart from an entered zero.
    EXPECT_EQ(n->Value(), 0);
    auto* c = Make<TCurrencyEdit>(s.form, s.form, u"CurrencyEdit1"_s);
    ui.robot.Type(c, QStringLiteral("1500,5"));
    EXPECT_DOUBLE_EQ(c->Value(), 1500.5);
    // Moving the focus is what triggers the formatting; until then the text stays as typed, with
    // the value already readable.
    ui.robot.Focus(n);
    EXPECT_EQ(c->Text(), QStringLiteral("1.500,50")) << "formatted once the user leaves";
    // Set from code, the value is formatted at once, without a change of focus, and rounded to two
    // decimals.
    c->SetValue(-2.345);
    EXPECT_EQ(c->Text(), QStringLiteral("-2,35"));
}

TEST(Controls, DateEditCanBeEmpty) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* d = Make<TDateEdit>(s.form, s.form, u"AdrockDateTimeEdit3"_s);
    EXPECT_TRUE(d->IsEmpty());
    EXPECT_EQ(d->Date(), kNoDate);
    d->SetDate(EncodeDate(2026, 12, 16));
    EXPECT_EQ(d->Text(), QStringLiteral("16/12/2026"));
    EXPECT_EQ(d->Date(), EncodeDate(2026, 12, 16));
    d->Clear();
    EXPECT_TRUE(d->IsEmpty());
    // Only digits are typed and the edit supplies the separators. The day comes first, so this is
    // 1 February and not 2 January.
    ui.robot.Type(d, QStringLiteral("01022025"));
    EXPECT_EQ(d->Date(), EncodeDate(2025, 2, 1));
    // Setting an impossible date is accepted; the error comes when the value is read.
    d->SetText(QStringLiteral("31/02/2025"));
    EXPECT_THROW(d->Date(), EConvertError);
}

TEST(Controls, TimeEditReadsHoursAndMinutesAndZeroWhenEmpty) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* t = Make<TTimeEdit>(s.form, s.form, u"AdrockDateTimeEdit3"_s);
    EXPECT_EQ(t->Text(), QStringLiteral("00:00"));
    EXPECT_EQ(t->Time(), 0);
    t->SetTime(EncodeTime(7, 45, 0, 0));
    EXPECT_EQ(t->Text(), QStringLiteral("07:45"));
    EXPECT_DOUBLE_EQ(t->Time(), EncodeTime(7, 45, 0, 0));
    // Clearing the text gives midnight, not an error, so code that reads the time cannot tell an
    // empty edit from 00:00.
    t->SetText(QString());
    EXPECT_EQ(t->Time(), 0);
    ui.robot.TypeOver(t, QStringLiteral("2310"));
    EXPECT_DOUBLE_EQ(t->Time(), EncodeTime(23, 10, 0, 0));
    // Hour 24 and minute 60 are each the first value out of range. As with dates, the text is
    // taken and the read throws.
    for (const char* errado : {"24:00", "12:60"}) {
        t->SetText(QString::fromLatin1(errado));
        EXPECT_THROW(t->Time(), EConvertError) << errado;
    }
}

TEST(Controls, ListBoxMultiSelectAndLabelAutoSize) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* lb = Make<TListBox>(s.form, s.form, u"ListFieldWhere"_s);
    lb->Items()->Assign(QStringList{"CODIGO", "NOME", "CIDADE"});
    lb->SetMultiSelect(true);
    lb->SetSelected(0, true);
    lb->SetSelected(2, true);
    EXPECT_EQ(lb->SelCount(), 2);
    EXPECT_TRUE(lb->Selected(2));
    int clicks = 0;
    // The handler is attached after the two selections made from code, so the count covers the
    // robot's choice alone.
    lb->OnClick = [&](TObject*) { ++clicks; };
    EXPECT_TRUE(ui.robot.Select(lb, 1).Ok());
    EXPECT_EQ(lb->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    auto* l = Make<TLabel>(s.form, s.form, u"Label1"_s);
    l->SetCaption(QStringLiteral("Modo de Pesquisa:"));
    int w = l->Width();
    l->SetCaption(QStringLiteral("Modo de Pesquisa: mais longo"));
    EXPECT_GT(l->Width(), w);
    // Changing the font directly gives the label its own, which must reach the widget and also
    // turn ParentFont off, or the form's font would later overwrite it.
    l->Font()->SetStyle(TFontStyles() << fsBold);
    EXPECT_TRUE(l->Widget()->font().bold());
    EXPECT_FALSE(l->ParentFont());
}

TEST(Controls, ACarriageReturnInALabelBreaksTheLine) {
    TestUi ui;
    Screen1 s;
    s.form->Show();
    auto* l = Make<TLabel>(s.form, s.form, u"lblMensagem"_s);
    auto* q = qobject_cast<QLabel*>(l->Widget());
    ASSERT_NE(q, nullptr);
    // Pairs the caption given with the text Qt must show. A carriage return followed by a line
    // feed is one break, not two.
    const struct {
        QString caption, shown;
    } casos[] = {
        {u"acabou!\rEntre em contato"_s, u"acabou!\nEntre em contato"_s},
        {u"uma\r\nduas"_s, u"uma\nduas"_s},
        {u"uma\nduas"_s, u"uma\nduas"_s},
    };
    for (const auto& c : casos) {
        l->SetCaption(c.caption);
        EXPECT_EQ(l->Caption(), c.caption);   // the caption itself is kept as given
        EXPECT_EQ(q->text(), c.shown);
    }
    // Auto-size counts the lines so broken.
    l->SetCaption(u"uma"_s);
    // The height of one line is measured rather than fixed, because it depends on the font in use.
    const int uma = l->Height();
    l->SetCaption(u"uma\rduas"_s);
    EXPECT_EQ(l->Height(), 2 * uma);
}

TEST(Controls, ParentFontAndColorFollowTheForm) {
    TestUi ui;
    Screen1 s;
    s.form->Font()->SetName(QStringLiteral("MS Sans Serif"));
    s.form->Font()->SetSize(8);
    auto* p = Make<TPanel>(s.form, s.form, u"Panel1"_s);
    auto* l = Make<TLabel>(s.form, p, u"Label1"_s);
    // The colour changes after the label exists and must pass through the panel between them:
    // form, panel, label.
    s.form->Font()->SetColor(clWhite);
    EXPECT_EQ(l->Font()->Color(), clWhite);
    auto* b = Make<TSpeedButton>(s.form, s.form, u"B_Sair"_s);
    b->Font()->SetColor(clNavy);
    b->Font()->SetStyle(TFontStyles() << fsBold);
    s.form->Font()->SetColor(clBlack);
    EXPECT_EQ(b->Font()->Color(), clNavy) << "a control with its own font keeps it";
    EXPECT_EQ(l->Font()->Color(), clBlack);
    // Copies the font by value; the copy has no tie to the button, so recolouring it must leave
    // the button alone.
    TFont copy = *b->Font();
    copy.SetColor(clRed);
    EXPECT_EQ(b->Font()->Color(), clNavy) << "a copied font is not the control's";
    p->SetColor(clWhite);
    EXPECT_EQ(p->Color(), clWhite);
    // clMenu names a system colour rather than an RGB value, and must resolve to this fixed grey.
    EXPECT_EQ(ColorToQColor(clMenu), QColor(240, 240, 240));
    EXPECT_EQ(ColorToQColor(clNavy), QColor(0, 0, 128));
}

// A flat button is only its caption at rest, shows a raised frame under the
// mouse and a sunken one while pressed: a button, not a link.
TEST(Controls, FlatButtonsFrameUnderTheMouseAndSinkWhenPressed) {
    TestUi ui;
    Screen1 s;
    s.form->SetColor(clWhite);
    auto* speed = Make<TSpeedButton>(s.form, s.form, u"SpeedButton1"_s);
    speed->SetFlat(true);
    auto* bar = Make<TToolBar>(s.form, s.form, u"ToolBar1"_s);
    auto* tool = Make<TToolButton>(s.form, bar, u"B_OK"_s);
    // The casts give both pointers one type, which the initializer list needs. Only the speed
    // button was made flat by a call; the tool button in the bar must draw the same way without
    // one.
    for (TControl* c : {static_cast<TControl*>(speed), static_cast<TControl*>(tool)}) {
        c->SetCaption(QStringLiteral("&OK"));
        c->SetBounds(0, 0, 100, 25);
    }
    s.form->Show();
    for (TControl* c : {static_cast<TControl*>(speed), static_cast<TControl*>(tool)}) {
        auto* b = qobject_cast<QToolButton*>(c->Widget());
        ASSERT_NE(b, nullptr);
        const QPalette pal = b->palette();
        // Renders the button and samples three pixels: the middle of the top edge, the middle of
        // the bottom edge, and a point near the left side, clear of the centred caption. At 100 by
        // 25 these are (50, 0), (50, 24) and (3, 12).
        auto edges = [&] {
            const QImage img = b->grab().toImage();
            const int w = img.width(), h = img.height();
            return std::tuple{img.pixel(w / 2, 0), img.pixel(w / 2, h - 1), img.pixel(3, h / 2)};
        };
        auto [top, bottom, inside] = edges();
        EXPECT_EQ(top, inside) << c->Name().toStdString() << ": no frame at rest";
        EXPECT_EQ(bottom, inside) << c->Name().toStdString();
        // Sets the hover flag by hand, so the result does not depend on where the real pointer is.
        b->setAttribute(Qt::WA_UnderMouse, true);
        std::tie(top, bottom, inside) = edges();
        EXPECT_EQ(top, pal.color(QPalette::Light).rgb()) << c->Name().toStdString() << ": raised under the mouse";
        EXPECT_EQ(bottom, pal.color(QPalette::Dark).rgb()) << c->Name().toStdString();
        // Pressing swaps the two edge colours: dark on top and light below make the frame look
        // sunken.
        b->setDown(true);
        std::tie(top, bottom, inside) = edges();
        EXPECT_EQ(top, pal.color(QPalette::Dark).rgb()) << c->Name().toStdString() << ": sunken when pressed";
        EXPECT_EQ(bottom, pal.color(QPalette::Light).rgb()) << c->Name().toStdString();
        b->setDown(false);
        b->setAttribute(Qt::WA_UnderMouse, false);
    }
}

TEST(Controls, ClassTablesSeeDelphiAncestry) {
    TestUi ui;
    Screen1 s;
    struct Case {
        TControl* c;
        const char* cls;
        bool inherits;
    };
    auto* memo = Make<TMemo>(s.form, s.form, u"m"_s);
    auto* rich = Make<TRichEdit>(s.form, s.form, u"r"_s);
    auto* sb = Make<TSpeedButton>(s.form, s.form, u"sb"_s);
    auto* bb = Make<TBitBtn>(s.form, s.form, u"bb"_s);
    auto* rg = Make<TRadioGroup>(s.form, s.form, u"rg"_s);
    auto* de = Make<TDateEdit>(s.form, s.form, u"de"_s);
    // Follows the Delphi class tree, including its less obvious places: a speed button has no
    // window of its own, a radio group is not a TGroupBox, and a memo and an edit only share an
    // ancestor.
    Case cases[] = {
        {memo, "TCustomEdit", true},      {memo, "TCustomMemo", true},   {rich, "TCustomMemo", true},
        {sb, "TWinControl", false},       {sb, "TGraphicControl", true}, {bb, "TButton", true},
        {rg, "TCustomRadioGroup", true},  {rg, "TGroupBox", false},      {de, "TCustomMaskEdit", true},
        {de, "TCustomEdit", true},        {s.form, "TWinControl", true}, {memo, "TEdit", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.c->InheritsFrom(c.cls), c.inherits) << c.c->ClassName() << " " << c.cls;
    EXPECT_TRUE(sb->ClassNameIs("TSpeedButton"));
    // ClassNameIs compares the exact class, so a TBitBtn fails here although it inherits from
    // TButton.
    EXPECT_FALSE(bb->ClassNameIs("TButton"));
    // Component names are matched without regard to case: the button was named in lower case.
    EXPECT_EQ(s.form->FindComponent(QStringLiteral("SB")), sb);
}

TEST(Controls, QtDeletingAWidgetFirstNeverDoubleFrees) {
    TestUi ui;
    Screen1 s;
    auto* p = Make<TPanel>(s.form, s.form, u"Panel1"_s);
    auto* e = Make<TEdit>(s.form, p, u"Edit1"_s);
    // Deleting a QWidget deletes its children, so both controls must notice and drop their
    // pointers.
    delete p->Widget();   // Qt takes the panel's widget and the edit's with it
    EXPECT_EQ(p->Widget(), nullptr);
    EXPECT_EQ(e->Widget(), nullptr);
    // A control that has lost its widget must still accept calls from code.
    e->SetText(QStringLiteral("x"));
    // From here on neither pointer may be used. The form must also have forgotten both controls,
    // since Screen1 frees it next.
    delete p;   // and the edit inside it, as Delphi frees a container's controls
    EXPECT_EQ(s.form->FindComponent(QStringLiteral("Edit1")), nullptr);
}

TEST(Controls, SplitterResizesTheControlNextToIt) {
    TestUi ui;
    Screen1 s;
    s.form->SetBounds(0, 0, 400, 300);
    auto* left = Make<TPanel>(s.form, s.form, u"pnlRomaneioPedidosExpedido"_s);
    left->SetWidth(150);
    left->SetAlign(alLeft);
    auto* split = Make<TSplitter>(s.form, s.form, u"Splitter1"_s);
    // Placing the splitter beyond the panel's right edge at 150 makes it align after that panel;
    // alignment then pulls it back from 200 to 150.
    split->SetLeft(200);
    auto* rest = Make<TPanel>(s.form, s.form, u"pnlResto"_s);
    rest->SetAlign(alClient);
    ASSERT_EQ(split->Left(), 150);
    EXPECT_EQ(split->ResizedControl(), left);
    int moved = 0;
    split->OnMoved = [&](TObject*) { ++moved; };
    split->MoveBy(40);
    EXPECT_EQ(left->Width(), 190);
    EXPECT_EQ(split->Left(), 190);
    // The remaining panel starts after the splitter, which is 3 pixels wide: 190 + 3 = 193.
    EXPECT_EQ(rest->Left(), 193);
    // Moving by -500 would make the width negative, so it stops at MinSize. The shortened move
    // still counts as one OnMoved.
    split->MoveBy(-500);
    EXPECT_EQ(left->Width(), split->MinSize());
    EXPECT_EQ(moved, 2);
}

TEST(Controls, MainMenuShortCutsReachTheFormsItems) {
    TestUi ui;
    Screen1 s;
    auto* menu = new TMainMenu(s.form);
    auto* top = new TMenuItem(s.form);
    top->SetCaption(QStringLiteral("&Romaneio"));
    menu->Items()->Add(top);
    auto* faturar = new TMenuItem(s.form);
    faturar->SetName(QStringLiteral("Faturar1"));
    faturar->SetCaption(QStringLiteral("&Faturar"));
    // The short-cut is parsed from text and belongs to a nested item, so the form has to search
    // below the top level of its menu.
    faturar->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+F")));
    int clicks = 0;
    faturar->OnClick = [&](TObject*) { ++clicks; };
    top->Add(faturar);
    s.form->SetMenu(menu);
    auto* e = Make<TEdit>(s.form, s.form, u"Edit1"_s);
    s.form->Show();
    EXPECT_GT(e->Parent()->ClientWidget()->y(), 0) << "the client area starts below the menu bar";
    // The edit is the control that would take typed keys, so its empty text shows that the menu
    // handled the key first.
    EXPECT_TRUE(ui.robot.PressKey('F', TShiftState(ssCtrl)).Ok());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(e->Text(), QString()) << "the short-cut's key does not reach the edit";
    EXPECT_TRUE(ui.robot.Click(faturar).Ok());
    EXPECT_EQ(clicks, 2);
    // Only the parent item is disabled. The user can no longer open it, so the enabled item inside
    // is out of reach too.
    top->SetEnabled(false);
    EXPECT_TRUE(ui.robot.Click(faturar).Impossible());
}

TEST(Controls, ProgressBarAndDialogComponents) {
    TestUi ui;
    Screen1 s;
    auto* pb = Make<TProgressBar>(s.form, s.form, u"ProgressBar1"_s);
    pb->SetMax(10);
    pb->SetStep(4);
    // Three steps of 4 go 4, 8 and then 12, which is cut to the maximum of 10.
    pb->StepIt();
    pb->StepIt();
    pb->StepIt();
    EXPECT_EQ(pb->Position(), 10) << "the position stays within Max";
    auto* open = new TOpenDialog(s.form);
    open->SetFilter(QStringLiteral("Arquivos de peso (*.EXP)|*.EXP"));
    // The answer is registered before Execute, which then returns with it; no one has to close a
    // real dialog.
    ui.ExpectOpenFile(QStringLiteral("/tmp/000123.EXP"));
    ASSERT_TRUE(open->Execute());
    EXPECT_EQ(open->FileName(), QStringLiteral("/tmp/000123.EXP"));
    ui.ExpectOpenFile(QString()).Cancel();
    EXPECT_FALSE(open->Execute());
    EXPECT_EQ(open->FileName(), QStringLiteral("/tmp/000123.EXP")) << "a cancelled dialog keeps the last choice";
    auto* print = new TPrintDialog(s.form);
    ui.ExpectPrinterSetup(true).AnswerText(QStringLiteral("EPSON-LX300"));
    ASSERT_TRUE(print->Execute());
    EXPECT_EQ(print->PrinterName(), QStringLiteral("EPSON-LX300"));
    ui.ExpectFolder(QStringLiteral("/tmp/xml"));
    QString folder;
    // The chosen folder comes back through the last argument, and the return value tells whether
    // one was chosen.
    EXPECT_TRUE(SelectDirectory(QStringLiteral("Pasta"), QString(), folder));
    EXPECT_EQ(folder, QStringLiteral("/tmp/xml"));
}

TEST(Controls, StringToColorReadsNamesAndNumbersAndGivesBlackForAnythingElse) {
    // Covers names in either case or with spaces around them, decimal numbers and hexadecimal
    // after a dollar sign. 6956042 is 0x6A240A, and -2147483633 is 0x8000000F read as a signed
    // 32-bit number. A number followed by other characters, as in 12a, is rejected whole and not
    // read as 12.
    struct Caso {
        const char* texto;
        TColor cor;
    } casos[] = {
        {"clWindowText", clWindowText}, {"clwindowtext", clWindowText}, {"clMenu", clMenu}, {"clWindow", clWindow},
        {"clBtnFace", clBtnFace}, {"clNavy", clNavy}, {"clFuchsia", clFuchsia}, {"6956042", 0x6A240A},
        {"$0080FFFF", 0x0080FFFF}, {"-2147483633", clBtnFace}, {" clRed ", clRed},
        {"clInexistente", clBlack}, {"", clBlack}, {"12a", clBlack}, {"$GG", clBlack},
    };
    for (const Caso& c : casos) {
        // Adds the input text to a failure message, which would otherwise show only the two
        // colours.
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(StringToColor(QString::fromLatin1(c.texto)), c.cor);
    }
}
