// TForm with Delphi's lifecycle and modal results, the application object
// and the screen object.
#pragma once

#include "platform/ui/Controls.h"

class QEventLoop;

namespace vcl {

class TMainMenu;
class TButton;

// Modal results (also the Windows message-box answers IDOK ... IDNO).
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                 poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = int;   // or-ed TBorderIcon values

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// ------------------------------------------------------------------ TForm
class TForm : public TWinControl {
    VCL_CLASS(TForm, TWinControl)
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // Runs OnCreate once, after the most derived constructor has built the
    // components (Delphi's AfterConstruction). CreateForm<> calls it; Show
    // and ShowModal call it for a form made with plain `new`.
    void AfterConstruction();
    void BeforeDestruction() override;   // OnDestroy, once

    QWidget* ClientWidget() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;

    void Show();
    // Runs the form modally and returns its modal result (mrOk ...).
    TModalResult ShowModal();
    void Hide();
    void SetVisible(bool v) override;
    // Delphi's Close: a modal form gets mrCancel; otherwise CloseQuery, OnClose
    // and the close action (hide, free through Release, none).
    void Close();
    // Deferred free: the form goes when the framework next processes messages.
    void Release();
    // Deferred close (a close message posted to the form's own window): Close
    // runs when the framework next processes messages, unless the form is gone.
    void PostClose();
    bool CloseQuery();   // OnCloseQuery; true when the form may close

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r);
    bool Modal() const { return modal_; }
    bool Active() const { return active_; }

    // The control with the focus, tracked by the framework itself.
    TWinControl* ActiveControl() const { return activeControl_; }
    // Moves the focus (OnExit of the old control, which may raise and then
    // keeps the focus, and OnEnter of the new one). nullptr takes it away.
    void SetActiveControl(TWinControl* c);
    void FocusControl(TWinControl* c) { SetActiveControl(c); }
    // Delphi's SetFocusedControl, used when the user moves the focus.
    bool SetFocusedControl(TWinControl* c);
    // Delphi's DefocusControl: the focus leaves `c` (and its children) for
    // its parent chain without OnExit, as when a control is hidden.
    void DefocusControl(TWinControl* c, bool removing);

    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }

    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState s);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle b);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons b);
    void SetCaption(const QString& c) override;

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* m);

    // The form's default and cancel buttons (Enter and Esc click them).
    TButton* DefaultButton() const;
    TButton* CancelButton() const;

    // Key dispatch in Delphi's order: short-cuts of the pop-up menus from the
    // focused control up to the form and of the main menu; dialog keys the
    // control does not want itself (Tab, arrows between siblings, Enter for the
    // focused or default button, Esc for the cancel button); with KeyPreview
    // the form's OnKeyDown; the control's. Returns true when the key was consumed.
    bool DispatchKeyDown(TWinControl* target, Word& key, TShiftState shift);
    // OnKeyPress of the form (KeyPreview) then of the control; key 0 stops.
    bool DispatchKeyPress(TWinControl* target, Char& key);
    bool DispatchKeyUp(TWinControl* target, Word& key, TShiftState shift);
    // Menu short-cuts only (the first stage above).
    bool IsShortCut(TWinControl* target, Word key, TShiftState shift);

    // Ends the modal run when ModalResult is set: CloseQuery and OnClose as
    // Delphi's CloseModal; returns true when the form is done. The modal
    // loops of the UI seam call it.
    bool CheckModalClose();
    TCloseAction ModalCloseAction() const { return modalCloseAction_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnResize;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Puts Qt's focus on the active control (after a refused change).
    void SyncPlatformFocusNow();

    // Internal: the production modal loop parks its event loop here.
    QEventLoop* modalLoop = nullptr;

protected:
    void VisibleChanged() override;

private:
    friend class TScreen;
    friend class TApplication;
    void ShowWindow();
    void HideWindow();
    void PlaceOnScreen();
    void MaximizeToWorkArea();
    void DoClose(TCloseAction& action);
    void Activate();
    void Deactivate();
    void EnterActiveControl();
    bool MoveFocus(TWinControl* c);
    void SyncPlatformFocus();
    void LayoutFrame();
    void AlignControls() override;
    void ClientRect(int& left, int& top, int& width, int& height) const override;

    QWidget* client_ = nullptr;
    QWidget* menuBar_ = nullptr;
    TWinControl* activeControl_ = nullptr;
    // The control that last received OnEnter (Delphi's FFocusedControl).
    TWinControl* focused_ = nullptr;
    TModalResult modalResult_ = mrNone;
    TCloseAction modalCloseAction_ = caHide;
    bool modal_ = false;
    bool active_ = false;
    bool created_ = false;
    bool destroyed_ = false;
    bool showing_ = false;
    bool keyPreview_ = false;
    int focusChanges_ = 0;
    int lastWidth_ = -1, lastHeight_ = -1;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TMainMenu* menu_ = nullptr;
};

// Forms go through Free() (OnDestroy runs while the whole object is alive);
// a plain delete runs it only after the derived class's members are gone.
// For owning smart pointers: std::unique_ptr<TF_X, TFormFree>.
struct TFormFree {
    void operator()(TControl* c) const { if (c) c->Free(); }
};

// Creates a form and runs its OnCreate, as Application->CreateForm does.
template <class F, class... A>
F* CreateForm(A&&... args) {
    F* f = new F(static_cast<A&&>(args)...);
    f->AfterConstruction();
    return f;
}

// ------------------------------------------------------------- TScreen
enum TCursor : int {
    crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6,
    crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11,
    crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15, crMultiDrag = -16,
    crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21
};

class TScreen : public TComponent {
    VCL_CLASS(TScreen, TComponent)
public:
    TScreen();
    ~TScreen() override;
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);
    int Width() const;
    int Height() const;
    // The screen less the desktop's panels: where a maximised form goes.
    int WorkAreaLeft() const;
    int WorkAreaTop() const;
    int WorkAreaWidth() const;
    int WorkAreaHeight() const;
    int FormCount() const { return static_cast<int>(forms_.size()); }
    TForm* Forms(int index) const { return forms_.at(static_cast<size_t>(index)); }
    TForm* ActiveForm() const { return activeForm_; }
    TWinControl* ActiveControl() const;

private:
    friend class TForm;
    void AddForm(TForm* f);
    void RemoveForm(TForm* f);
    void FormShown(TForm* f);
    void FormHidden(TForm* f);
    TCursor cursor_ = crDefault;
    std::vector<TForm*> forms_;
    std::vector<TForm*> zorder_;   // visible forms, top last
    TForm* activeForm_ = nullptr;
};

// ------------------------------------------------------- TApplication
using TExceptionEvent = std::function<void(TObject* Sender, Exception& E)>;

class TApplication : public TComponent {
    VCL_CLASS(TApplication, TComponent)
public:
    TApplication();
    ~TApplication() override;

    QString Title() const { return title_; }
    void SetTitle(const QString& t) { title_ = t; }
    QString ExeName() const;

    // The hidden main window every form belongs to.
    QWidget* Handle();

    // Hands an exception that a handler let through to OnException, or shows
    // it in an error box when none is installed. Never throws.
    void HandleException(TObject* sender, Exception& e);
    void ShowException(Exception& e);
    TExceptionEvent OnException;

    // Processes pending events through the UI seam, then frees released forms.
    void ProcessMessages();
    // Frees the forms queued by Release (not those in a modal run).
    void FlushReleased();
    bool HasReleased(const TForm* f) const;

    // Windows-style message box through the UI seam (MB_* flags, ID* answer).
    int MessageBox(const QString& text, const QString& caption, int flags = 0);

    // Ends every modal run with mrCancel, as Delphi's Terminate does.
    void Terminate();
    bool Terminated() const { return terminated_; }
    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* f) { mainForm_ = f; }

    // Frees the forms and components the application owns and takes this
    // layer's filters and post routine off the QApplication. Runs by itself
    // before the QApplication goes; a library that unloads while its host's
    // QApplication lives on calls it first (LibExit). Later forms start afresh.
    void Shutdown();

private:
    friend class TForm;
    void QueueRelease(TForm* f);
    void Forget(TForm* f);
    QString title_;
    QPointer<QObject> handle_;
    std::vector<TForm*> released_;
    bool terminated_ = false;
    TForm* mainForm_ = nullptr;
    bool flushing_ = false;
};

// The globals of the Delphi units. Forms still owned by the application when
// the QApplication goes are freed just before it (a post routine).
extern TApplication* const Application;
extern TScreen* const Screen;

} // namespace vcl
