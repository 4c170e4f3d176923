// TControl and TWinControl on Qt Widgets, the basic types of the screens
// (colours, fonts, alignment, key and mouse events) and the guarded dispatch
// through which every call from Qt's event loop reaches a handler.
#pragma once

#include "platform/sys/Classes.h"
#include "platform/sys/SysUtils.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class QColor;
class QFont;

namespace vcl {

using TObject = TComponent;
using Word = std::uint16_t;
using Char = char16_t;

class TControl;
class TWinControl;
class TForm;
class TPopupMenu;

// ---------------------------------------------------------------- colours
// Delphi's TColor: 0x00BBGGRR, or a system colour with the high bit set.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clScrollBar = static_cast<TColor>(0x80000000);
constexpr TColor clBackground = static_cast<TColor>(0x80000001);
constexpr TColor clActiveCaption = static_cast<TColor>(0x80000002);
constexpr TColor clInactiveCaption = static_cast<TColor>(0x80000003);
constexpr TColor clMenu = static_cast<TColor>(0x80000004);
constexpr TColor clWindow = static_cast<TColor>(0x80000005);
constexpr TColor clWindowFrame = static_cast<TColor>(0x80000006);
constexpr TColor clMenuText = static_cast<TColor>(0x80000007);
constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
constexpr TColor clCaptionText = static_cast<TColor>(0x80000009);
constexpr TColor clHighlight = static_cast<TColor>(0x8000000D);
constexpr TColor clHighlightText = static_cast<TColor>(0x8000000E);
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
constexpr TColor clBtnShadow = static_cast<TColor>(0x80000010);
constexpr TColor clGrayText = static_cast<TColor>(0x80000011);
constexpr TColor clBtnText = static_cast<TColor>(0x80000012);
constexpr TColor clInfoText = static_cast<TColor>(0x80000017);
constexpr TColor clInfoBk = static_cast<TColor>(0x80000018);

// The RGB a colour shows as (system colours resolved to the classic Windows scheme).
QColor ColorToQColor(TColor c);
TColor QColorToColor(const QColor& c);
constexpr TColor RGBColor(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
// Delphi's StringToColor: a colour constant's name ("clWindowText", any case)
// or a number, decimal ("6956042") or hexadecimal ("$0080FFFF"). A text that
// is neither gives black instead of raising, so a bad name from the database
// never stops a screen.
TColor StringToColor(const QString& s);

// ------------------------------------------------------------------- fonts
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
// A set of TFontStyle values: `TFontStyles() << fsBold`, `Style().Contains(fsBold)`.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(TFontStyle s) : bits_(s) {}
    constexpr TFontStyles& operator<<(TFontStyle s) { bits_ |= s; return *this; }
    constexpr TFontStyles& operator>>(TFontStyle s) { bits_ &= ~static_cast<int>(s); return *this; }
    constexpr bool Contains(TFontStyle s) const { return (bits_ & s) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr int Bits() const { return bits_; }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    int bits_ = 0;
};

class TFont {
public:
    TFont();
    // A copy takes the values only: its changes never reach the original's control.
    TFont(const TFont& o) : name_(o.name_), size_(o.size_), color_(o.color_), style_(o.style_) {}
    TFont& operator=(const TFont& o) {
        Assign(o);
        return *this;
    }
    QString Name() const { return name_; }
    void SetName(const QString& n);
    int Size() const { return size_; }   // points
    void SetSize(int points);
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles s);
    void Assign(const TFont& other);
    QFont ToQFont() const;
    bool operator==(const TFont& o) const;

    std::function<void()> OnChange;

private:
    void Changed();
    QString name_;
    int size_;
    TColor color_;
    TFontStyles style_;
};

// -------------------------------------------------------------- alignment
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// ------------------------------------------------------- keys and the mouse
enum TShiftFlag { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(TShiftFlag f) : bits_(f) {}
    constexpr TShiftState& operator<<(TShiftFlag f) { bits_ |= f; return *this; }
    constexpr TShiftState& operator>>(TShiftFlag f) { bits_ &= ~static_cast<int>(f); return *this; }
    constexpr bool Contains(TShiftFlag f) const { return (bits_ & f) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr int Bits() const { return bits_; }
    constexpr bool operator==(const TShiftState&) const = default;

private:
    int bits_ = 0;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Windows virtual-key codes, which the handlers compare against.
enum : Word {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
    VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
    VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
    VK_INSERT = 45, VK_DELETE = 46, VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107,
    VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111, VK_F1 = 112, VK_F2, VK_F3, VK_F4, VK_F5,
    VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12
};

// ------------------------------------------------------------------ events
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, Char& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// Binds a member function as a handler: `b_sair->OnClick = Method(this, &TF_X::b_sairClick)`.
template <class C, class R, class... A>
std::function<R(A...)> Method(C* object, R (C::*method)(A...)) {
    return [object, method](A... args) -> R { return (object->*method)(static_cast<A&&>(args)...); };
}

// ------------------------------------------------------- guarded dispatch
// Outcome of one call from the event loop into a handler.
enum class TDispatchOutcome { Completed, Aborted, Handled };

// Runs `fn` as the event loop runs a handler: EAbort ends it silently, any
// other exception goes to Application->HandleException(sender). Nothing is
// rethrown, so exceptions never cross Qt's event loop. Code calls
// (Click(), SetText) do not use this and let exceptions propagate.
TDispatchOutcome GuardedCall(TObject* sender, const std::function<void()>& fn);
// Nesting depth of guarded calls (0 outside any handler run from the loop).
int GuardedDepth();

// Connects a Qt signal to `fn` through GuardedCall. The only way platform
// code connects Qt signals to handlers; screens never call QObject::connect.
template <class Obj, class Signal, class F>
QMetaObject::Connection GuardedConnect(const Obj* source, Signal signal, QObject* context, TObject* sender, F fn) {
    return QObject::connect(source, signal, context, [sender, fn](auto&&... args) {
        GuardedCall(sender, [&] { fn(args...); });
    });
}

// Listens to what guarded dispatch does while it is installed (the test
// robot uses it to tell how an action ended). Observers nest; only the
// innermost one hears.
class DispatchObserver {
public:
    DispatchObserver();
    virtual ~DispatchObserver();
    DispatchObserver(const DispatchObserver&) = delete;
    DispatchObserver& operator=(const DispatchObserver&) = delete;
    virtual void Aborted(const Exception& e) = 0;
    // An exception reached the application handler (from any path).
    virtual void Handled(const QString& className, const QString& message) = 0;

private:
    DispatchObserver* previous_;
    friend void NotifyAborted(const Exception&);
    friend void NotifyHandled(const QString&, const QString&);
};
void NotifyAborted(const Exception& e);
void NotifyHandled(const QString& className, const QString& message);

// ---------------------------------------------------------- string lists
// Lines of a memo, items of a combo box, list box or radio group: a list of
// strings that keeps its control up to date.
class TControlStrings {
public:
    TControlStrings() = default;
    int Count() const { return static_cast<int>(items_.size()); }
    QString Strings(int index) const;
    QString operator[](int index) const { return Strings(index); }
    void SetStrings(int index, const QString& s);
    int Add(const QString& s);
    void Insert(int index, const QString& s);
    void Delete(int index);
    void Clear();
    int IndexOf(const QString& s) const;   // case-insensitive, as TStrings
    QString Text() const;                  // lines joined with "\r\n" after each
    void SetText(const QString& text);     // splits on \r\n, \n or \r
    QString CommaText() const;
    // Delphi's CommaText setter: items separated by commas or blanks, an item
    // in double quotes may hold both (inner quotes doubled).
    void SetCommaText(const QString& text);
    void Assign(const QStringList& list);
    void Assign(const TControlStrings& other) { Assign(other.ToStringList()); }
    QStringList ToStringList() const { return items_; }
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    std::function<void()> OnChange;

private:
    void Changed();
    QStringList items_;
    int updating_ = 0;
    bool pending_ = false;
};

// ---------------------------------------------------------------- TControl
class TControl : public TComponent {
    VCL_CLASS(TControl, TComponent)
public:
    ~TControl() override;

    // The Qt widget showing this control (nullptr once Qt deleted it).
    QWidget* Widget() const;
    // The control a widget belongs to (the widget itself or its nearest
    // ancestor that a control holds).
    static TControl* FromWidget(const QWidget* w);

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    TForm* ParentForm() const;   // GetParentForm: the form this control sits on

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    virtual void SetLeft(int v);
    virtual void SetTop(int v);
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    // Places the control without asking its parent to re-align (containers
    // laying out their children use this).
    void SetBoundsNoAlign(int left, int top, int width, int height);
    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }
    void SetClientWidth(int v) { SetWidth(v + (width_ - ClientWidth())); }
    void SetClientHeight(int v) { SetHeight(v + (height_ - ClientHeight())); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);

    // Delphi's Visible: the control's own flag. Showing(): it and every parent are visible.
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    bool Showing() const;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Delphi's Enabled: the control's own flag (a disabled parent does not change it).
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);

    virtual QString Caption() const { return caption_; }
    virtual void SetCaption(const QString& c);
    // Text and Caption are the same property in Delphi's TControl.
    virtual QString Text() const { return Caption(); }
    virtual void SetText(const QString& t) { SetCaption(t); }

    QString Hint() const { return hint_; }
    void SetHint(const QString& h);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);

    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);
    TColor Color() const { return color_; }
    virtual void SetColor(TColor c);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* m);

    // Runs the click as code does: OnClick without the guard.
    virtual void Click();
    void DblClick();

    void BringToFront();
    void SendToBack();
    void Repaint();
    void Update() { Repaint(); }
    void Refresh() { Repaint(); }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Delphi's BeforeDestruction: forms run OnDestroy here while the whole
    // object is alive. Free() runs it, then deletes.
    virtual void BeforeDestruction() {}
    void Free();

protected:
    // The derived class creates its widget and hands it over.
    TControl(TComponent* owner, QWidget* widget);
    // Called with the widget already re-parented; applies visibility and geometry.
    virtual void ParentChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void VisibleChanged() {}
    virtual void EnabledChanged();
    virtual void CaptionChanged();
    void ApplyGeometry();
    void ApplyVisible();
    // Initial values without side effects (forms start hidden, edits white).
    void InitVisible(bool v) { visible_ = v; }
    void InitColor(TColor c) {
        color_ = c;
        parentColor_ = false;
    }
    // Freeing owned components: runs the owned forms' BeforeDestruction first.
    void DestroyOwned();

    QString caption_;

private:
    friend class TWinControl;
    QPointer<QObject> widget_;   // a QWidget; QPointer so Qt's own deletion is seen
    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    QString hint_;
    bool showHint_ = false;
    TFont font_;
    bool parentFont_ = true;
    bool applyingParentFont_ = false;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TPopupMenu* popupMenu_ = nullptr;
    QPointer<QObject> popupGuard_;
    bool inBounds_ = false;
    friend class ControlGeometrySync;
    void ParentFontChanged();
    void ParentColorChanged();
};

// Controls that never take the focus (labels, speed buttons, bevels).
class TGraphicControl : public TControl {
    VCL_CLASS(TGraphicControl, TControl)
protected:
    using TControl::TControl;
};

// ------------------------------------------------------------- TWinControl
class TWinControl : public TControl {
    VCL_CLASS(TWinControl, TControl)
public:
    ~TWinControl() override;

    // Child controls in z-order of insertion (Delphi's Controls[]).
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
    bool ContainsControl(const TControl* c) const;   // c is this or below it

    // The widget children are placed in (a page's client area, a group box's body).
    virtual QWidget* ClientWidget() const;

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v);
    // This control and every parent up to its form are visible and enabled.
    virtual bool CanFocus() const;
    bool Focused() const;   // the active control of its form
    // Moves the focus here as code does (OnExit of the old control runs and may
    // raise; "Cannot focus a disabled or invisible window" when it cannot).
    virtual void SetFocus();
    // The tab-order list below this control, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

    // Re-runs the alignment of children (after geometry changes).
    void Realign();
    void DisableAlign() { ++alignDisabled_; }
    void EnableAlign();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // Key handling as the form's dispatch calls it (the handler, then the
    // control's own processing). Key 0 means handled.
    virtual void KeyDown(Word& key, TShiftState shift);
    virtual void KeyUp(Word& key, TShiftState shift);
    virtual void KeyPress(Char& key);
    // Whether the control consumes a dialog key itself (a memo takes Enter,
    // a grid takes the arrows) instead of the form's default/cancel buttons.
    virtual bool WantsKey(Word key, TShiftState shift) const;
    // OnEnter / OnExit (data-aware controls add their own work here).
    virtual void DoEnter();
    virtual void DoExit();

protected:
    TWinControl(TComponent* owner, QWidget* widget);
    // A child was inserted or removed (tool bars and page controls re-lay out).
    virtual void ControlsChanged() {}
    // Positions the aligned children inside the client rect.
    virtual void AlignControls();
    virtual void ClientRect(int& left, int& top, int& width, int& height) const;
    void EnabledChanged() override;

private:
    friend class TControl;
    friend class TForm;
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);
    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
    int alignDisabled_ = 0;
    bool aligning_ = false;
    QObject* resizeWatcher_ = nullptr;
protected:
    void SetTabStopDefault(bool v) { tabStop_ = v; }
    void ApplyFocusPolicy();
};

// Windowed controls that draw themselves (panels, group boxes, grids).
class TCustomControl : public TWinControl {
    VCL_CLASS(TCustomControl, TWinControl)
protected:
    using TWinControl::TWinControl;
};

// ------------------------------------------------------------ the factory
// A control's place as the form designer gives it: Left, Top, Width, Height.
struct TBounds {
    int left = 0, top = 0, width = 0, height = 0;
};

// Creates a component owned by `owner` and named (an empty name leaves it
// unnamed): `Query1 = Make<TQuery>(this, "Query1")`.
template <class C>
C* Make(TComponent* owner, const QString& name) {
    auto* c = new C(owner);
    if (!name.isEmpty()) c->SetName(name);
    return c;
}

// Creates a control owned by `owner`, named, in `parent` and, when bounds are
// given, placed there; the constructor then sets only what differs:
//   auto* b_faturar = Make<TButton>(this, Panel1, "b_faturar", {8, 4, 75, 25});
template <class C>
C* Make(TComponent* owner, TWinControl* parent, const QString& name) {
    C* c = Make<C>(owner, name);
    c->SetParent(parent);
    return c;
}
template <class C>
C* Make(TComponent* owner, TWinControl* parent, const QString& name, const TBounds& b) {
    C* c = Make<C>(owner, parent, name);
    c->SetBounds(b.left, b.top, b.width, b.height);
    return c;
}

} // namespace vcl
