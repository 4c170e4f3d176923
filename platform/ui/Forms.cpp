/*
 * Implements forms, the screen and the application object, the centre of window, focus, key and
 * lifetime handling. A form being shown passes through ShowWindow to the screen, which keeps the
 * stacking order and activates one form at a time; activation then enters the form's active
 * control. Focus is tracked here separately from Qt's, and the two are synchronised in both
 * directions. Released forms wait in the application's queue until no guarded handler is running.
 * Shutdown takes everything down in a fixed order, either when the QApplication ends or when the
 * library unloads first.
 */
#include "platform/ui/Forms.h"

#include "platform/lang/lang.h"
#include "platform/sys/ComPort.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiSeam.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace vcl {

namespace {
const QString kCannotFocus = QStringLiteral("Cannot focus a disabled or invisible window");

// Runs a handler the way a window message would: guarded.
TDispatchOutcome Guard(TObject* sender, const std::function<void()>& fn) { return GuardedCall(sender, fn); }

// Qt's own focus changes (production): the framework's focus follows them,
// and a refused change (OnExit aborted) puts Qt's focus back.
class FocusFollower : public QObject {
public:
    // One follower per QApplication. It belongs to qApp, and the QPointer turns null when it is
    // deleted, so a later form can install a new one.
    static void Install() {
        if (instance || !qApp) return;
        instance = new FocusFollower;
        instance->setParent(qApp);
        QObject::connect(qApp, &QApplication::focusChanged, instance.data(), [](QWidget*, QWidget* now) { Follow(now); });
    }
    static void Remove() { delete instance.data(); }
    static bool syncing;
    static QPointer<FocusFollower> instance;

private:
    static void Follow(QWidget* now) {
        // Focus changes made by SyncPlatformFocus itself are ignored, as are a loss of focus to
        // nothing and seams that do not follow Qt's focus.
        if (syncing || !now || !Ui().FollowPlatformFocus()) return;
        TControl* c = TControl::FromWidget(now);
        auto* w = dynamic_cast<TWinControl*>(c);
        // The widget may belong to a control that cannot hold focus; the nearest windowed parent
        // is taken instead.
        while (c && !w) {
            c = c->Parent();
            w = dynamic_cast<TWinControl*>(c);
        }
        if (!w) return;
        TForm* f = w->ParentForm();
        if (!f || f == w) return;
        if (w == f->ActiveControl()) return;   // Qt catching up with us
        bool moved = false;
        // A handler that fails leaves moved false, so it counts as a refusal.
        GuardedCall(f, [f, w, &moved] { moved = f->SetFocusedControl(w); });
        // Qt's focus goes back; a button losing it so also drops its click.
        if (!moved) f->SyncPlatformFocusNow();
    }
};
bool FocusFollower::syncing = false;
QPointer<FocusFollower> FocusFollower::instance;
} // namespace

// The texts the translation tables set on controls, menu items and dialogs.
bool SetTranslatedProperty(TComponent* c, const QString& prop, const QString& value) {
    auto is = [&prop](const char* name) { return prop.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    // Line breaks of both kinds separate list entries: "One\r\nTwo" and "One\nTwo" both give two
    // lines.
    QStringList lines = QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    if (auto* ctl = dynamic_cast<TControl*>(c)) {
        if (is("Caption")) ctl->SetCaption(value);
        else if (is("Text")) ctl->SetText(value);
        else if (is("Hint")) ctl->SetHint(value);
        else if (is("Items") || is("Lines")) {
            if (auto* cb = dynamic_cast<TCustomComboBox*>(c)) {
                // Assign replaces the whole list, so the chosen position is saved and set again
                // afterwards.
                int i = cb->ItemIndex();
                cb->Items()->Assign(lines);
                cb->SetItemIndex(i);
            } else if (auto* lb = dynamic_cast<TCustomListBox*>(c)) lb->Items()->Assign(lines);
            else if (auto* rg = dynamic_cast<TCustomRadioGroup*>(c)) {
                // Only the captions change; the choice stays.
                for (int i = 0; i < rg->Items()->Count() && i < lines.size(); ++i) rg->Buttons(i)->SetCaption(lines[i]);
            } else if (auto* m = dynamic_cast<TCustomMemo*>(c)) m->Lines()->Assign(lines);
            else return false;
        } else return false;
        return true;
    }
    if (auto* mi = dynamic_cast<TMenuItem*>(c)) {
        if (is("Caption")) mi->SetCaption(value);
        else if (is("Hint")) mi->SetHint(value);
        else return false;
        return true;
    }
    if (auto* d = dynamic_cast<TCommonDialog*>(c)) {
        if (!is("Title")) return false;
        d->SetTitle(value);
        return true;
    }
    // False tells the caller that the component or the property is not one handled here.
    return false;
}

// ------------------------------------------------------------------- TForm

TForm::TForm(TComponent* owner) : TWinControl(owner, new QWidget(Application->Handle(), Qt::Window)) {
    QWidget* w = Widget();
    // The controls live on an inner widget, so that a menu bar can push them down without changing
    // their coordinates.
    client_ = new QWidget(w);
    client_->setProperty("_vclClient", true);
    InitVisible(false);
    // Keeps Qt from ending the application when this is the last window closed; ending is decided
    // by Close and Terminate.
    w->setAttribute(Qt::WA_QuitOnClose, false);
    InstallKeyFilter();
    FocusFollower::Install();
    // The static initialiser registers the setter once, with the first form created, however many
    // forms follow.
    static bool translations = (AddTranslationPropertySetter(SetTranslatedProperty), true);
    (void)translations;
    Screen->AddForm(this);
    SetBounds(0, 0, 400, 300);
    FontChanged();
    ColorChanged();   // the classic button face, which the controls inherit
    w->installEventFilter(FormCloseFilter());
}

TForm::~TForm() {
    // OnDestroy runs here only if BeforeDestruction has not run it already.
    if (!destroyed_) {
        destroyed_ = true;
        if (OnDestroy) Guard(this, [this] { OnDestroy(this); });
    }
    // Leaves the release queue, so FlushReleased does not delete a form that was freed by other
    // means.
    Application->Forget(this);
    // A form destroyed during its modal run must end its event loop, or the nested loop would go
    // on without it.
    if (modal_ && modalLoop) modalLoop->quit();
    if (Screen->ActiveForm() == this || showing_) {
        showing_ = false;
        Screen->FormHidden(this);
    }
    Screen->RemoveForm(this);
    // The focus pointers are cleared before the owned controls go, so nothing reached during their
    // destruction finds a freed control through them.
    activeControl_ = nullptr;
    focused_ = nullptr;
    DestroyOwned();
}

// Runs once, on an explicit call or at the latest on the first Show or ShowModal. The flag is set
// before OnCreate, so a handler that shows the form does not start it again.
void TForm::AfterConstruction() {
    if (created_) return;
    created_ = true;
    // Translation components apply the active language once the texts exist.
    for (TComponent* c : std::vector<TComponent*>(ComponentList()))
        if (auto* l = dynamic_cast<TsiLang*>(c)) l->Apply();
    if (OnCreate) Guard(this, [this] { OnCreate(this); });
}

// Called before delete, while the object is still whole, so OnDestroy can use the members of the
// derived form. The flag keeps the destructor from firing the event a second time.
void TForm::BeforeDestruction() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) Guard(this, [this] { OnDestroy(this); });
}

QWidget* TForm::ClientWidget() const { return client_; }

int TForm::ClientWidth() const { return Width(); }

// The menu bar takes its height from the client area: a form 300 high with a bar of 22 leaves 278.
// LayoutFrame uses the same height to place the inner widget.
int TForm::ClientHeight() const {
    int mh = menuBar_ ? menuBar_->sizeHint().height() : 0;
    return std::max(0, Height() - mh);
}

void TForm::ClientRect(int& left, int& top, int& width, int& height) const {
    left = 0;
    top = 0;
    width = ClientWidth();
    height = ClientHeight();
}

void TForm::LayoutFrame() {
    int mh = 0;
    if (menuBar_) {
        mh = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, Width(), mh);
    }
    if (client_) client_->setGeometry(0, mh, Width(), std::max(0, Height() - mh));
}

void TForm::AlignControls() {
    LayoutFrame();
    TWinControl::AlignControls();
    // OnResize follows every change of size, from code or from the user.
    if (Width() != lastWidth_ || Height() != lastHeight_) {
        // The new size is stored before the handler runs, so a handler that causes another layout
        // at the same size does not call itself again. Before AfterConstruction the size is only
        // recorded.
        lastWidth_ = Width();
        lastHeight_ = Height();
        if (OnResize && created_) GuardedCall(this, [this] { OnResize(this); });
    }
}

void TForm::SetCaption(const QString& c) {
    caption_ = c;
    if (QWidget* w = Widget()) w->setWindowTitle(QString(c).replace(QLatin1String("&&"), QLatin1String("&")));
}

void TForm::SetMenu(TMainMenu* m) {
    menu_ = m;
    if (m && !menuBar_) {
        auto* bar = new QMenuBar(Widget());
        menuBar_ = bar;
        bar->show();
    }
    if (menuBar_) {
        auto* bar = static_cast<QMenuBar*>(menuBar_);
        // The bar is emptied and filled again, so calling this with the same menu also refreshes
        // its entries.
        bar->clear();
        if (m) m->FillMenuBar(bar);
        bar->setVisible(m != nullptr);
        if (!m) {
            delete menuBar_;
            menuBar_ = nullptr;
        }
    }
    // Gaining or losing the bar changes the client height, so the controls need a new layout.
    Realign();
}

// Without a window manager nothing answers the maximised state: the form
// takes the work area itself (a window manager then maximises it as usual).
void TForm::MaximizeToWorkArea() {
    SetBounds(Screen->WorkAreaLeft(), Screen->WorkAreaTop(), Screen->WorkAreaWidth(), Screen->WorkAreaHeight());
}

// On a hidden form the state is only stored; PlaceOnScreen and ShowWindow read it at the next
// showing.
void TForm::SetWindowState(TWindowState s) {
    windowState_ = s;
    if (!Visible() || !Widget()) return;
    if (s == wsMaximized) MaximizeToWorkArea();
    if (s == wsMaximized) Widget()->showMaximized();
    else if (s == wsMinimized) Widget()->showMinimized();
    else Widget()->showNormal();
}

void TForm::SetBorderStyle(TBorderStyle b) {
    borderStyle_ = b;
    QWidget* w = Widget();
    if (!w) return;
    Qt::WindowFlags f = Qt::Window;
    switch (b) {
    case bsNone: f |= Qt::FramelessWindowHint; break;
    case bsDialog: f = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case bsToolWindow:
    case bsSizeToolWin: f = Qt::Tool; break;
    default: break;
    }
    // Changing window flags makes Qt hide the window, so one that was visible has to be shown
    // again.
    bool vis = w->isVisible();
    w->setWindowFlags(f);
    if (vis) w->show();
}

void TForm::SetBorderIcons(TBorderIcons b) { borderIcons_ = b; }

// Centring splits the spare room: a form of 400 x 300 on a screen of 1024 x 768 goes to (312,
// 234). Centring on another form falls back to the screen when that form is absent or hidden.
void TForm::PlaceOnScreen() {
    if (windowState_ == wsMaximized) {
        MaximizeToWorkArea();
        return;
    }
    int sw = Screen->Width(), sh = Screen->Height();
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        SetBounds((sw - Width()) / 2, (sh - Height()) / 2, Width(), Height());
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TForm* o = dynamic_cast<TForm*>(Owner());
        if (position_ == poMainFormCenter) o = Application->MainForm();
        if (o && o->Visible())
            SetBounds(o->Left() + (o->Width() - Width()) / 2, o->Top() + (o->Height() - Height()) / 2, Width(), Height());
        else
            SetBounds((sw - Width()) / 2, (sh - Height()) / 2, Width(), Height());
        break;
    }
    default: break;
    }
}

void TForm::Show() {
    AfterConstruction();
    // Showing a form that is already up only raises it and makes it the active one; OnShow does
    // not fire again.
    if (showing_) {
        if (QWidget* w = Widget()) w->raise();
        Screen->FormShown(this);
        return;
    }
    ShowWindow();
}

void TForm::SetVisible(bool v) {
    if (v) Show();
    else Hide();
}

void TForm::VisibleChanged() {}

void TForm::ShowWindow() {
    InitVisible(true);
    showing_ = true;
    // Position and layout are settled before OnShow, so the handler sees the final bounds and its
    // own changes to them stand, except for a maximised form. The Qt window appears only
    // afterwards.
    PlaceOnScreen();
    Realign();
    try {
        if (OnShow) OnShow(this);
    } catch (...) {
        // The form is not left half shown when its show handler fails.
        InitVisible(false);
        showing_ = false;
        throw;
    }
    if (!showing_) return;   // the show handler hid or closed it
    if (QWidget* w = Widget()) {
        // Qt takes a new modality into account when a window is shown, so it has to be set before
        // show().
        if (modal_) w->setWindowModality(Qt::ApplicationModal);
        if (windowState_ == wsMaximized) w->showMaximized();
        else w->show();
    }
    // Comes after the Qt window is visible, because activation sets Qt's focus and
    // SyncPlatformFocus does nothing on a hidden window.
    Screen->FormShown(this);
}

void TForm::Hide() {
    if (!showing_ && !Visible()) return;
    HideWindow();
}

void TForm::HideWindow() {
    if (!showing_) {
        InitVisible(false);
        return;
    }
    // Both flags are cleared before OnHide, so a handler that calls Hide again returns at once.
    showing_ = false;
    InitVisible(false);
    if (OnHide) OnHide(this);
    if (QWidget* w = Widget()) {
        w->hide();
        w->setWindowModality(Qt::NonModal);
    }
    // The next showing enters its active control afresh.
    focused_ = nullptr;
    // Comes last because it may activate the next form, whose handlers then see this one fully
    // hidden.
    Screen->FormHidden(this);
}

void TForm::Activate() {
    if (active_) return;
    // Set before the handler, so a nested call does not activate twice, and because
    // EnterActiveControl needs it.
    active_ = true;
    if (OnActivate) Guard(this, [this] { OnActivate(this); });
    EnterActiveControl();
}

void TForm::Deactivate() {
    if (!active_) return;
    active_ = false;
    if (OnDeactivate) Guard(this, [this] { OnDeactivate(this); });
}

// Gives the active form a usable focus. A remembered control that can no longer take it is dropped
// in favour of the first one FindNextControl offers; a form without one stays as it is.
void TForm::EnterActiveControl() {
    if (!active_) return;
    if (activeControl_ && !activeControl_->CanFocus()) activeControl_ = nullptr;
    if (!activeControl_) activeControl_ = FindNextControl(nullptr, true, true, false);
    if (!activeControl_) return;
    // The control has already been entered, so only Qt's focus may need to catch up and no enter
    // events are repeated.
    if (focused_ == activeControl_) {
        SyncPlatformFocus();
        return;
    }
    TWinControl* target = activeControl_;
    Guard(this, [this, target] { MoveFocus(target); });
}

void TForm::SyncPlatformFocusNow() { SyncPlatformFocus(); }

void TForm::SyncPlatformFocus() {
    QWidget* w = activeControl_ ? activeControl_->Widget() : nullptr;
    if (!w || !Widget() || !Widget()->isVisible()) return;
    // The flag makes the follower ignore the change caused by this very call; otherwise it would
    // be taken for a move by the user.
    FocusFollower::syncing = true;
    w->setFocus(Qt::OtherFocusReason);
    FocusFollower::syncing = false;
}

// The exit chain from the entered control up to the common parent, then the
// enter chain down to `c`. Each handler runs guarded, as a focus message
// does; an exit handler that does not complete keeps the focus where it is.
bool TForm::MoveFocus(TWinControl* c) {
    TWinControl* old = activeControl_;
    // Each move takes a new number. If focusChanges_ differs after a handler, that handler moved
    // the focus or removed a focused control, and this older move must stop.
    int ticket = ++focusChanges_;
    TWinControl* cur = focused_ ? focused_ : this;
    // A null focused_ stands for the form itself. Moving from an edit in a panel to a button
    // directly on the form leaves the edit, then the panel, then enters the button; moving between
    // two edits of the same panel does not leave the panel.
    while (cur && cur != this && !(c && cur->ContainsControl(c))) {
        TWinControl* next = cur->Parent();
        TDispatchOutcome r = Guard(cur, [cur] { cur->DoExit(); });
        if (focusChanges_ != ticket) return false;   // the handler moved the focus itself
        if (r != TDispatchOutcome::Completed) {
            activeControl_ = old;
            SyncPlatformFocus();
            return false;
        }
        // Advanced after each completed exit, so if an outer container refuses, focused_ names the
        // innermost container still entered.
        focused_ = next == this ? nullptr : next;
        cur = next;
    }
    // Set before the enter handlers, so they already see the new control as active.
    activeControl_ = c;
    if (c) {
        TWinControl* base = focused_ ? focused_ : this;
        while (base != c) {
            // Climbs from the target to the direct child of the level reached so far, so that
            // containers are entered from the outside in.
            TWinControl* step = c;
            while (step->Parent() && step->Parent() != base) step = step->Parent();
            // The target no longer hangs below this level, so there is no path left to enter.
            if (step->Parent() != base) break;
            focused_ = step;
            Guard(step, [step] { step->DoEnter(); });
            // The handler started another move; this one succeeded only if the focus was meant to
            // end up on the same control.
            if (focusChanges_ != ticket) return activeControl_ == c;
            base = step;
        }
    }
    SyncPlatformFocus();
    return true;
}

// The strict variant: an unsuitable control throws, where SetFocusedControl returns false. Null is
// allowed and clears the active control.
void TForm::SetActiveControl(TWinControl* c) {
    if (c && (c == this || c->ParentForm() != this || !c->CanFocus())) throw EInvalidOperation(kCannotFocus);
    // On an inactive form the choice is only remembered; enter events follow when Activate calls
    // EnterActiveControl.
    if (!active_) {
        activeControl_ = c;
        return;
    }
    if (c == activeControl_ && (c == nullptr || focused_ == c)) return;
    MoveFocus(c);
}

bool TForm::SetFocusedControl(TWinControl* c) {
    if (c == this) c = nullptr;
    if (c && (c->ParentForm() != this || !c->CanFocus())) return false;
    if (!active_) {
        activeControl_ = c;
        return true;
    }
    if (c == activeControl_ && focused_ == c) return true;
    return MoveFocus(c);
}

// Forgets a control, and anything inside it, without running exit handlers. The entered level
// falls back to its parent, and the new change number stops a MoveFocus in progress before it uses
// the control again.
void TForm::DefocusControl(TWinControl* c, bool) {
    if (!c) return;
    if (focused_ && c->ContainsControl(focused_)) focused_ = c->Parent() == this ? nullptr : c->Parent();
    if (activeControl_ && c->ContainsControl(activeControl_)) activeControl_ = nullptr;
    ++focusChanges_;
}

// ------------------------------------------------------------ closing

bool TForm::CloseQuery() {
    bool can = true;
    if (OnCloseQuery) OnCloseQuery(this, can);
    return can;
}

void TForm::DoClose(TCloseAction& action) {
    if (OnClose) OnClose(this, action);
}

void TForm::Close() {
    // A modal form is not closed here. The result ends its loop, and CheckModalClose then asks
    // CloseQuery and OnClose.
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    // Hiding is the default. OnClose may change it, and caNone cancels the close before the main
    // form can end the application.
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    if (Application->MainForm() == this) Application->Terminate();
    if (action == caHide) Hide();
    else if (action == caMinimize) SetWindowState(wsMinimized);
    else if (action == caFree) {
        // Hidden now but freed later through the queue, since the handlers that led here may still
        // be running on this form.
        Hide();
        Release();
    }
}

void TForm::Release() { Application->QueueRelease(this); }

void TForm::PostClose() {
    if (!qApp) return;
    // The call runs in a later turn of the event loop, when the form may be gone. The guarded
    // pointer to its widget is tested before the form is touched.
    QPointer<QWidget> janela(Widget());
    QMetaObject::invokeMethod(
        qApp,
        [janela, this] {
            if (janela) Guard(this, [this] { Close(); });
        },
        Qt::QueuedConnection);
}

void TForm::SetModalResult(TModalResult r) {
    modalResult_ = r;
    // Only a real result ends the loop; mrNone just resets it.
    if (modal_ && r != mrNone && modalLoop) modalLoop->quit();
}

// Decides whether a modal run may end: false keeps the form open. Without a result there is
// nothing to decide.
bool TForm::CheckModalClose() {
    // When the application is ending the form is not asked, so CloseQuery cannot hold it up; a
    // missing result becomes mrCancel.
    if (Application->Terminated()) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        return true;
    }
    if (modalResult_ == mrNone) return false;
    // Starts as caNone, so a refused CloseQuery or a failing handler leaves the form open.
    TCloseAction action = caNone;
    TDispatchOutcome r = Guard(this, [this, &action] {
        if (CloseQuery()) {
            action = caHide;
            DoClose(action);
        }
    });
    if (r != TDispatchOutcome::Completed || action == caNone) {
        // The refused result is taken back; otherwise the next check would ask again without the
        // user having done anything.
        modalResult_ = mrNone;
        return false;
    }
    modalCloseAction_ = action;
    return true;
}

// Shows the form, runs it through the seam until a result is accepted, then hides it and restores
// the cursor. A form that is visible, already modal or disabled is refused with an exception
// before any state changes.
TModalResult TForm::ShowModal() {
    AfterConstruction();
    if (Visible() || modal_ || !Enabled()) throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    // Set before ShowWindow, which reads it to make the Qt window modal.
    modal_ = true;
    modalCloseAction_ = caHide;
    TCursor savedCursor = Screen->Cursor();
    Screen->SetCursor(crDefault);
    TModalResult result = mrNone;
    try {
        ShowWindow();
        // As Delphi: a result set while showing does not end the run.
        modalResult_ = mrNone;
        // An OnShow handler that hid the form means there is nothing to run, so the loop is not
        // entered.
        if (showing_) result = Ui().RunModal(*this);
        else result = modalResult_;
    } catch (...) {
        // A failure leaves the form hidden, no longer modal and with the old cursor back, so it
        // can be shown again.
        modal_ = false;
        if (showing_) HideWindow();
        Screen->SetCursor(savedCursor);
        throw;
    }
    // Cleared before the release at the end, because FlushReleased skips forms that are still
    // modal.
    modal_ = false;
    Deactivate();
    HideWindow();
    Screen->SetCursor(savedCursor);
    if (modalCloseAction_ == caFree) Release();
    return result;
}

// ---------------------------------------------------------------- keys

TButton* TForm::DefaultButton() const {
    // Searches in tab order, so of several default buttons the first that can take the focus wins.
    // A disabled or hidden one is passed over.
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    for (TWinControl* c : list)
        if (auto* b = dynamic_cast<TButton*>(c))
            if (b->Default() && b->CanFocus()) return b;
    return nullptr;
}

TButton* TForm::CancelButton() const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    for (TWinControl* c : list)
        if (auto* b = dynamic_cast<TButton*>(c))
            if (b->Cancel() && b->CanFocus()) return b;
    return nullptr;
}

bool TForm::IsShortCut(TWinControl* target, Word key, TShiftState shift) {
    if (key == 0) return false;
    // Popup menus are tried from the target outwards through its parents, then the main menu, so
    // the innermost menu wins for a shared shortcut.
    for (TControl* c = target ? static_cast<TControl*>(target) : this; c; c = c->Parent())
        if (TPopupMenu* m = c->PopupMenu())
            if (m->IsShortCut(key, shift)) return true;
    if (menu_ && menu_->IsShortCut(key, shift)) return true;
    return false;
}

// Offers the key in a fixed order: menu shortcuts, dialog keys, the form's preview handler, then
// the target. The first to use it sets key to 0 and the rest do not see it. A true result means
// the key was consumed.
bool TForm::DispatchKeyDown(TWinControl* target, Word& key, TShiftState shift) {
    if (!target) target = this;
    if (IsShortCut(target, key, shift)) {
        key = 0;
        return true;
    }
    // Dialog keys come before the key handlers, unless the control wants the key.
    if (!target->WantsKey(key, shift) && !shift.Contains(ssAlt)) {
        if (key == VK_TAB && !shift.Contains(ssCtrl)) {
            SelectNext(target == this ? nullptr : target, !shift.Contains(ssShift), true);
            key = 0;
            return true;
        }
        if ((key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) && target != this && target->Parent()) {
            // Arrow keys move among the controls of the same parent, where Tab moves through the
            // whole form.
            target->Parent()->SelectNext(target, key == VK_RIGHT || key == VK_DOWN, false);
            key = 0;
            return true;
        }
        if (key == VK_RETURN && shift.Empty()) {
            // A focused button takes Enter itself, else the default button does.
            auto* b = dynamic_cast<TButton*>(target);
            if (!b) b = DefaultButton();
            if (b) {
                b->Click();
                key = 0;
                return true;
            }
        }
        // Without a usable cancel button, Escape goes on to the key handlers like an ordinary key.
        if (key == VK_ESCAPE && shift.Empty()) {
            if (TButton* b = CancelButton()) {
                b->Click();
                key = 0;
                return true;
            }
        }
    }
    // The preview is skipped if the form itself is the target, since it would otherwise handle the
    // same key twice.
    if (target != this && keyPreview_) {
        if (OnKeyDown) OnKeyDown(this, key, shift);
        if (key == 0) return true;
    }
    target->KeyDown(key, shift);
    return key == 0;
}

// Characters have no shortcut or dialog stage: the form's preview comes first, then the target. A
// handler refuses the character by setting it to 0. DispatchKeyUp follows the same pattern.
bool TForm::DispatchKeyPress(TWinControl* target, Char& key) {
    if (!target) target = this;
    if (target != this && keyPreview_) {
        if (OnKeyPress) OnKeyPress(this, key);
        if (key == 0) return true;
    }
    target->KeyPress(key);
    return key == 0;
}

bool TForm::DispatchKeyUp(TWinControl* target, Word& key, TShiftState shift) {
    if (!target) target = this;
    if (target != this && keyPreview_) {
        if (OnKeyUp) OnKeyUp(this, key, shift);
        if (key == 0) return true;
    }
    target->KeyUp(key, shift);
    return key == 0;
}

// --------------------------------------------------------------- TScreen

TScreen::TScreen() : TComponent(nullptr) {}
TScreen::~TScreen() = default;

void TScreen::SetCursor(TCursor c) {
    if (c == cursor_) return;
    cursor_ = c;
    Ui().SetCursor(c);
}

int TScreen::Width() const {
    QScreen* s = QGuiApplication::primaryScreen();
    // A fixed size of 1024 x 768 stands in when there is no screen, so that centring still has
    // numbers to work with.
    return s ? s->geometry().width() : 1024;
}

int TScreen::Height() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}

namespace {
QRect WorkArea() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

int TScreen::WorkAreaLeft() const { return WorkArea().left(); }
int TScreen::WorkAreaTop() const { return WorkArea().top(); }
int TScreen::WorkAreaWidth() const { return WorkArea().width(); }
int TScreen::WorkAreaHeight() const { return WorkArea().height(); }

TWinControl* TScreen::ActiveControl() const { return activeForm_ ? activeForm_->ActiveControl() : nullptr; }

void TScreen::AddForm(TForm* f) { forms_.push_back(f); }

void TScreen::RemoveForm(TForm* f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), f), zorder_.end());
    if (activeForm_ == f) activeForm_ = nullptr;
}

// The end of zorder_ is the top. A form already in the list is moved there, not added twice.
void TScreen::FormShown(TForm* f) {
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), f), zorder_.end());
    zorder_.push_back(f);
    if (activeForm_ == f) return;
    if (activeForm_) activeForm_->Deactivate();
    // Switched between the two calls, so OnActivate already finds the new form as the screen's
    // active one.
    activeForm_ = f;
    f->Activate();
}

// Hiding an inactive form only takes it out of the order. Hiding the active one passes activation
// to the topmost form left, or to none.
void TScreen::FormHidden(TForm* f) {
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), f), zorder_.end());
    if (activeForm_ != f) return;
    f->Deactivate();
    activeForm_ = nullptr;
    if (!zorder_.empty()) {
        activeForm_ = zorder_.back();
        activeForm_->Activate();
    }
}

// ----------------------------------------------------------- TApplication

namespace {
// The screen outlives the application object: forms the application still
// owns when the library unloads leave the screen's list as they go.
TScreen g_screen;
TApplication g_application;
// Tells whether CleanUpApplication is registered with Qt, so it is neither added twice nor left
// behind.
bool g_postRoutine = false;

void CleanUpApplication() {
    g_postRoutine = false;   // Qt is running it: nothing to take back
    Application->Shutdown();
}
} // namespace

TApplication* const Application = &g_application;
TScreen* const Screen = &g_screen;

TApplication::TApplication() : TComponent(nullptr) {
    // Serial port events reach their handlers as every other event does.
    SetComPortDispatch([](TComponent* sender, const std::function<void()>& fn) { GuardedCall(sender, fn); });
}

TApplication::~TApplication() {
    // Unloaded while the host's QApplication lives on: free what the
    // application owns now, and take back the post routine, whose code goes
    // with the library.
    if (QCoreApplication::instance()) {
        qRemovePostRoutine(CleanUpApplication);
        Shutdown();
    }
    // At process exit without a QApplication the widgets are gone already.
    released_.clear();
}

void TApplication::Shutdown() {
    // Before the QApplication goes, or before the library leaves a process
    // whose QApplication lives on: forms still owned by the application,
    // then everything this layer left in Qt.
    FlushReleased();
    // A form's OnDestroy may free other forms the application owns: each one
    // is looked up again before its turn.
    for (TComponent* c : std::vector<TComponent*>(ComponentList())) {
        const auto& vivos = ComponentList();
        if (std::find(vivos.begin(), vivos.end(), c) == vivos.end()) continue;
        // OnDestroy runs for all the surviving owned forms before the first one is deleted, so a
        // handler can still reach the others.
        if (auto* ctl = dynamic_cast<TControl*>(c)) ctl->BeforeDestruction();
    }
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
    while (Screen->FormCount() > 0) delete Screen->Forms(Screen->FormCount() - 1);
    // The hidden window is the Qt parent of the form windows, so it goes after the forms; deleting
    // it earlier would take their widgets along.
    if (QObject* h = handle_.data()) delete h;
    released_.clear();
    RemoveKeyFilter();
    FocusFollower::Remove();
    if (g_postRoutine) {
        qRemovePostRoutine(CleanUpApplication);
        g_postRoutine = false;
    }
}

QString TApplication::ExeName() const { return QCoreApplication::applicationFilePath(); }

// Creates the hidden parent window of all forms on first use. Without a QApplication it returns
// null.
QWidget* TApplication::Handle() {
    if (!handle_ && qApp) {
        if (!g_postRoutine) {
            g_postRoutine = true;
            // Qt runs this routine while the QApplication is being destroyed, the last moment at
            // which the widgets can still be deleted properly.
            qAddPostRoutine(CleanUpApplication);
        }
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("TApplication"));
        w->setAttribute(Qt::WA_QuitOnClose, false);
        handle_ = w;
    }
    return static_cast<QWidget*>(handle_.data());
}

void TApplication::HandleException(TObject* sender, Exception& e) {
    // EAbort is a silent stop: it is reported through NotifyAborted, but OnException does not run
    // and no message appears.
    if (dynamic_cast<EAbort*>(&e)) {
        NotifyAborted(e);
        return;
    }
    NotifyHandled(QString::fromLatin1(e.ClassName()), e.Message());
    // A failure inside the error handler itself is written to stderr and goes no further, as it
    // could otherwise raise errors without end.
    try {
        if (OnException) OnException(sender, e);
        else ShowException(e);
    } catch (std::exception& inner) {
        std::fprintf(stderr, "exception handler failed: %s\n", inner.what());
    } catch (...) {
        std::fprintf(stderr, "exception handler failed\n");
    }
}

void TApplication::ShowException(Exception& e) {
    QString msg = e.Message();
    // Completes the message with a full stop if it lacks one: "Disk full" is shown as "Disk
    // full.".
    if (!msg.isEmpty() && !msg.endsWith(u'.')) msg += u'.';
    MessageBoxRequest r;
    r.text = msg;
    r.caption = title_;
    r.flags = MB_OK | MB_ICONSTOP;
    Ui().MessageBox(r);
}

void TApplication::ProcessMessages() {
    Ui().ProcessMessages();
    FlushReleased();
}

void TApplication::QueueRelease(TForm* f) {
    // A form is queued once even if it is released repeatedly, so it is not deleted twice.
    if (std::find(released_.begin(), released_.end(), f) != released_.end()) return;
    released_.push_back(f);
    // As Delphi's posted release: the event loop frees it when it next runs.
    if (qApp) QMetaObject::invokeMethod(qApp, [] { Application->FlushReleased(); }, Qt::QueuedConnection);
}

void TApplication::Forget(TForm* f) { released_.erase(std::remove(released_.begin(), released_.end(), f), released_.end()); }

bool TApplication::HasReleased(const TForm* f) const {
    return std::find(released_.begin(), released_.end(), f) != released_.end();
}

void TApplication::FlushReleased() {
    // A form's handler may still be running while a handler is on the stack:
    // released forms go only when no handler runs.
    if (flushing_ || GuardedDepth() > 0) return;
    flushing_ = true;
    bool again = true;
    while (again) {
        again = false;
        for (TForm* f : released_) {
            // A form in a modal run stays queued, because ShowModal still uses it after its loop
            // ends.
            if (f->Modal()) continue;
            // Removed before its handlers run. If OnDestroy releases the form once more, the
            // Forget in the destructor takes the new entry out.
            Forget(f);
            f->BeforeDestruction();
            delete f;
            again = true;
            // The removal and the handlers may have changed the list, so the loop over it is left
            // and the scan starts again from the front.
            break;
        }
    }
    flushing_ = false;
}

void TApplication::Terminate() {
    // Set before the loops are told to quit, so that CheckModalClose sees it and lets each modal
    // form end without asking.
    terminated_ = true;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (QEventLoop* l = Screen->Forms(i)->modalLoop) l->quit();
}

int TApplication::MessageBox(const QString& text, const QString& caption, int flags) {
    MessageBoxRequest r;
    r.text = text;
    r.caption = caption;
    r.flags = flags;
    return Ui().MessageBox(r);
}

} // namespace vcl
