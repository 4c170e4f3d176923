/*
 * Implements the base layer of the controls on top of Qt widgets: colours, fonts, guarded event
 * dispatch, string lists, and the control tree with its parenting, geometry, alignment, focus and
 * tab order. A control keeps its state in its own fields and pushes it to its widget, while an
 * event filter brings size changes made by Qt back into the fields. Flags such as inBounds_ and
 * aligning_ keep the two directions from feeding each other. Font and colour changes run down the
 * tree to the children that still follow their parent. A set of live controls, filled by the
 * constructor and emptied by the destructor, lets widget lookups reject stale pointers.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/UiSeam.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <unordered_set>

namespace vcl {

// ----------------------------------------------------------------- colours

QColor ColorToQColor(TColor c) {
    // An invalid QColor stands for no colour at all; ColorChanged tests for it and leaves the
    // palette alone.
    if (c == clNone || c == clDefault) return QColor();
    // Negative values are system colours, with the index in the low byte. An index missing from
    // the table gets the same grey as the button face.
    if (c < 0) {
        switch (c & 0xFF) {
        case 0x00: return QColor(200, 200, 200);        // scroll bar
        case 0x01: return QColor(0, 0, 0);              // desktop
        case 0x02: return QColor(153, 180, 209);        // active caption
        case 0x03: return QColor(191, 205, 219);        // inactive caption
        case 0x04: return QColor(240, 240, 240);        // menu
        case 0x05: return QColor(255, 255, 255);        // window
        case 0x06: return QColor(100, 100, 100);        // window frame
        case 0x07: return QColor(0, 0, 0);              // menu text
        case 0x08: return QColor(0, 0, 0);              // window text
        case 0x09: return QColor(0, 0, 0);              // caption text
        case 0x0D: return QColor(0, 120, 215);          // highlight
        case 0x0E: return QColor(255, 255, 255);        // highlight text
        case 0x0F: return QColor(240, 240, 240);        // button face
        case 0x10: return QColor(160, 160, 160);        // button shadow
        case 0x11: return QColor(109, 109, 109);        // grey text
        case 0x12: return QColor(0, 0, 0);              // button text
        case 0x17: return QColor(0, 0, 0);              // info text
        case 0x18: return QColor(255, 255, 225);        // info background
        default: return QColor(240, 240, 240);
        }
    }
    // Red sits in the low byte and blue in the third, so 0x0000FF is pure red and 0xFF0000 pure
    // blue.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor QColorToColor(const QColor& c) { return RGBColor(c.red(), c.green(), c.blue()); }

// Tries the colour names first, ignoring case, then a number: hexadecimal after $ or 0x, otherwise
// decimal. Text that fits none of these gives black.
TColor StringToColor(const QString& s) {
    static const std::pair<const char*, TColor> kNomes[] = {
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue}, {"clCream", clCream}, {"clMedGray", clMedGray},
        {"clNone", clNone}, {"clDefault", clDefault}, {"clScrollBar", clScrollBar}, {"clBackground", clBackground},
        {"clActiveCaption", clActiveCaption}, {"clInactiveCaption", clInactiveCaption}, {"clMenu", clMenu},
        {"clWindow", clWindow}, {"clWindowFrame", clWindowFrame}, {"clMenuText", clMenuText},
        {"clWindowText", clWindowText}, {"clCaptionText", clCaptionText}, {"clHighlight", clHighlight},
        {"clHighlightText", clHighlightText}, {"clBtnFace", clBtnFace}, {"clBtnShadow", clBtnShadow},
        {"clGrayText", clGrayText}, {"clBtnText", clBtnText}, {"clInfoText", clInfoText}, {"clInfoBk", clInfoBk},
    };
    const QString t = s.trimmed();
    for (const auto& [nome, cor] : kNomes)
        if (t.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return cor;
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(QLatin1Char('$'))) v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) v = t.mid(2).toLongLong(&ok, 16);
    else v = t.toLongLong(&ok, 10);
    // The range covers signed and unsigned 32-bit values, because system colours are often written
    // as unsigned hex. "$FF000005" parses as 4278190085, and the casts below turn it into
    // -16777211, which ColorToQColor reads as system index 5.
    if (!ok || v < INT32_MIN || v > UINT32_MAX) return clBlack;
    return static_cast<TColor>(static_cast<std::uint32_t>(v));
}

// ------------------------------------------------------------------- fonts

TFont::TFont() : name_(QStringLiteral("MS Sans Serif")), size_(8), color_(clWindowText) {}

// The setters report a change just when the value differs. In a control the report also ends the
// following of the parent's font, so setting an equal value leaves that link intact.
void TFont::SetName(const QString& n) { if (n != name_) { name_ = n; Changed(); } }
void TFont::SetSize(int points) { if (points != size_) { size_ = points; Changed(); } }
void TFont::SetColor(TColor c) { if (c != color_) { color_ = c; Changed(); } }
void TFont::SetStyle(TFontStyles s) { if (!(s == style_)) { style_ = s; Changed(); } }

// Copies the fields directly rather than through the setters, so listeners hear one change instead
// of up to four, and never see a half-copied font.
void TFont::Assign(const TFont& o) {
    if (*this == o) return;
    name_ = o.name_;
    size_ = o.size_;
    color_ = o.color_;
    style_ = o.style_;
    Changed();
}

bool TFont::operator==(const TFont& o) const {
    return name_ == o.name_ && size_ == o.size_ && color_ == o.color_ && style_ == o.style_;
}

QFont TFont::ToQFont() const {
    // The Windows UI faces are not installed here; their metric twins are.
    QString family = name_;
    if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0 ||
        family.compare(QLatin1String("Segoe UI"), Qt::CaseInsensitive) == 0 ||
        family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0)
        family = QStringLiteral("Liberation Sans");
    QFont f(family);
    // Qt rejects point sizes of zero or less, so those fall back to 8.
    f.setPointSize(size_ > 0 ? size_ : 8);
    f.setBold(style_.Contains(fsBold));
    f.setItalic(style_.Contains(fsItalic));
    f.setUnderline(style_.Contains(fsUnderline));
    f.setStrikeOut(style_.Contains(fsStrikeOut));
    return f;
}

void TFont::Changed() {
    if (OnChange) OnChange();
}

// ------------------------------------------------------- guarded dispatch

namespace {
// Counts the GuardedCall frames now on the stack; zero means no guarded handler is running.
int g_depth = 0;
DispatchObserver* g_observer = nullptr;
// The set is built on first use, so a control created during static initialisation elsewhere still
// finds it ready.
std::unordered_set<const TControl*>& LiveControls() {
    static std::unordered_set<const TControl*> s;
    return s;
}
// Name of the dynamic property through which a widget points back to its control; the TControl
// constructor sets it and FromWidget reads it.
const char* kControlProperty = "_vclControl";
} // namespace

// Runs an event handler and turns an exception thrown by it into an outcome, so it does not unwind
// into Qt's event loop. The EAbort clause stands before the Exception clause because an abort is a
// silent stop: it is reported to the observer and not to HandleException.
TDispatchOutcome GuardedCall(TObject* sender, const std::function<void()>& fn) {
    ++g_depth;
    TDispatchOutcome r = TDispatchOutcome::Completed;
    try {
        fn();
    } catch (EAbort& e) {
        NotifyAborted(e);
        r = TDispatchOutcome::Aborted;
    } catch (Exception& e) {
        Application->HandleException(sender, e);
        r = TDispatchOutcome::Handled;
    } catch (std::exception& e) {
        Exception ex(QString::fromUtf8(e.what()));
        Application->HandleException(sender, ex);
        r = TDispatchOutcome::Handled;
    } catch (...) {
        Exception ex(QStringLiteral("Unknown exception"));
        Application->HandleException(sender, ex);
        r = TDispatchOutcome::Handled;
    }
    --g_depth;
    // Released objects are flushed after the outermost call has ended. With a click handler that
    // opens a modal loop, the inner calls finish at depth 1 and flush nothing, since the outer
    // handler may still use those objects.
    if (g_depth == 0) Application->FlushReleased();
    return r;
}

int GuardedDepth() { return g_depth; }

// Observers form a stack linked through previous_, so they have to be destroyed in the reverse
// order of their creation, as scoped locals are.
DispatchObserver::DispatchObserver() : previous_(g_observer) { g_observer = this; }
DispatchObserver::~DispatchObserver() { g_observer = previous_; }

// Only the innermost observer hears: an action nested in another (a modal
// script inside a click) reports its own outcome, not the outer one's.
void NotifyAborted(const Exception& e) {
    if (g_observer) g_observer->Aborted(e);
}

void NotifyHandled(const QString& className, const QString& message) {
    if (g_observer) g_observer->Handled(className, message);
}

// ---------------------------------------------------------- string lists

QString TControlStrings::Strings(int index) const {
    if (index < 0 || index >= items_.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return items_.at(index);
}

void TControlStrings::SetStrings(int index, const QString& s) {
    if (index < 0 || index >= items_.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    items_[index] = s;
    Changed();
}

int TControlStrings::Add(const QString& s) {
    items_.append(s);
    Changed();
    return static_cast<int>(items_.size()) - 1;
}

void TControlStrings::Insert(int index, const QString& s) {
    // Unlike the other index checks, this one accepts index equal to the count, which appends.
    if (index < 0 || index > items_.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    items_.insert(index, s);
    Changed();
}

void TControlStrings::Delete(int index) {
    if (index < 0 || index >= items_.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    items_.removeAt(index);
    Changed();
}

void TControlStrings::Clear() {
    // Clearing an empty list sends no notification.
    if (items_.isEmpty()) return;
    items_.clear();
    Changed();
}

// Returns the first match and ignores case, so "COM1" finds "com1"; -1 means no match.
int TControlStrings::IndexOf(const QString& s) const {
    for (int i = 0; i < items_.size(); ++i)
        if (items_.at(i).compare(s, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString TControlStrings::Text() const {
    QString t;
    // The last line gets a line break too. The list a, b becomes "a\r\nb\r\n", and SetText drops
    // that final break again, so the text survives a round trip.
    for (const QString& s : items_) t += s + QStringLiteral("\r\n");
    return t;
}

void TControlStrings::SetText(const QString& text) {
    QString t = text;
    // The pair has to be replaced before the single carriage return; in the other order each
    // "\r\n" would become two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = t.split(u'\n');
    // A final break ends the last line and does not begin another: "a\nb\n" splits into a, b and
    // an empty piece that is dropped, while "a\n\n" keeps one empty line.
    if (!lines.isEmpty() && lines.last().isEmpty() && t.endsWith(u'\n')) lines.removeLast();
    // Splitting an empty text still yields one empty piece, so the list is emptied explicitly.
    if (t.isEmpty()) lines.clear();
    items_ = lines;
    Changed();
}

QString TControlStrings::CommaText() const {
    QStringList parts;
    for (const QString& s : items_) {
        // An item is quoted when it is empty or holds a space, comma or quote, with inner quotes
        // doubled. The items "a b" and "c" give "a b",c with quotes around the first alone.
        if (s.isEmpty() || s.contains(u' ') || s.contains(u',') || s.contains(u'"')) {
            QString q = s;
            q.replace(u'"', QStringLiteral("\"\""));
            parts << u'"' + q + u'"';
        } else {
            parts << s;
        }
    }
    return parts.join(u',');
}

// Parses a list separated by commas, blanks or both, so the text a, b c gives three items.
// Characters up to the space count as blanks outside quotes; inside quotes they belong to the
// item.
void TControlStrings::SetCommaText(const QString& text) {
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && text[i] <= u' ') ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    // Two quotes in a row inside a quoted item stand for one literal quote; a
                    // single one closes the item. If the closing quote is absent, the item runs to
                    // the end of the text.
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < n && text[i] > u' ' && text[i] != u',') item += text[i++];
        }
        items << item;
        skipBlanks();
        if (i < n && text[i] == u',') {
            ++i;
            skipBlanks();
            // A comma promises another item, so "a," yields a and an empty string. For "a,,b" the
            // empty middle item comes from the main loop, which stops at the second comma without
            // reading a character.
            if (i >= n) items << QString();
        }
    }
    Assign(items);
}

void TControlStrings::Assign(const QStringList& list) {
    items_ = list;
    Changed();
}

void TControlStrings::EndUpdate() {
    // Updates nest: the call that brings the counter back to zero sends one OnChange, provided
    // something changed meanwhile. An unmatched call does nothing.
    if (updating_ > 0 && --updating_ == 0 && pending_) {
        pending_ = false;
        if (OnChange) OnChange();
    }
}

void TControlStrings::Changed() {
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    if (OnChange) OnChange();
}

// ---------------------------------------------------------------- TControl

namespace {
// Watches a windowed control's widget for size changes made by Qt (window
// resizes, page areas of a tab widget) so the aligned children follow.
class ResizeWatcher : public QObject {
public:
    // The watcher is a QObject child of the widget, so Qt deletes it together with the widget.
    ResizeWatcher(QWidget* w, TWinControl* c) : QObject(w), control_(c) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TWinControl* control_;
};
} // namespace

class ControlGeometrySync {
public:
    static void Sync(TControl* c, const QRect& r);
};

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), widget_(widget) {
    LiveControls().insert(this);
    if (widget) {
        widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
        widget->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
    font_.OnChange = [this] {
        // A font change from code detaches the control from its parent's font. ParentFontChanged
        // sets applyingParentFont_ around its own copy, so an inherited change does not detach it.
        if (!applyingParentFont_) parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    DestroyOwned();
    // Leaves the live set before the widget is deleted, so FromWidget no longer returns this
    // half-destroyed control.
    LiveControls().erase(this);
    if (parent_) {
        if (TForm* f = ParentForm()) {
            if (auto* self = dynamic_cast<TWinControl*>(this))
                if (f->ActiveControl() && self->ContainsControl(f->ActiveControl())) f->DefocusControl(self, true);
        }
        parent_->RemoveControl(this);
        parent_ = nullptr;
    }
    if (QWidget* w = Widget()) delete w;
}

QWidget* TControl::Widget() const { return static_cast<QWidget*>(widget_.data()); }

// Walks a copy of the component list, so a BeforeDestruction that adds or removes components
// cannot invalidate the loop's iterators.
void TControl::DestroyOwned() {
    // Owned forms run OnDestroy while they are whole, before anything goes.
    for (TComponent* c : std::vector<TComponent*>(ComponentList()))
        if (auto* ctl = dynamic_cast<TControl*>(c)) ctl->BeforeDestruction();
    DestroyComponents();
}

// BeforeDestruction runs here while the derived parts are still alive. The object must come from
// new, and the caller must not touch it afterwards.
void TControl::Free() {
    BeforeDestruction();
    delete this;
}

// Climbs from the widget through its Qt parents, so an inner widget of a composite control
// resolves to that control. A stored pointer is returned just when it is still in the live set;
// otherwise the climb goes on.
TControl* TControl::FromWidget(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        QVariant v = w->property(kControlProperty);
        if (v.isValid()) {
            auto* c = static_cast<TControl*>(v.value<void*>());
            if (LiveControls().count(c)) return c;
        }
    }
    return nullptr;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent == this) throw EInvalidOperation(QStringLiteral("A control cannot have itself as its parent"));
    TWinControl* old = parent_;
    // Focus is given up while parent_ is still set, because ParentForm finds the form by climbing
    // through it.
    if (old) {
        if (TForm* f = ParentForm()) {
            auto* self = dynamic_cast<TWinControl*>(this);
            if (self && f->ActiveControl() && self->ContainsControl(f->ActiveControl())) f->DefocusControl(self, true);
        }
        old->RemoveControl(this);
    }
    parent_ = parent;
    if (QWidget* w = Widget()) {
        if (parent) {
            w->setParent(parent->ClientWidget());
        } else if (!dynamic_cast<TForm*>(this)) {
            // A Qt widget without a parent is a window of its own, so a detached control is hidden
            // rather than left to float on the screen. Forms are windows by nature and skip this.
            w->hide();
            w->setParent(nullptr);
        }
    }
    if (parent) {
        parent->InsertControl(this);
        if (parentFont_) ParentFontChanged();
        if (parentColor_) ParentColorChanged();
        // The fields are pushed again because Qt's setParent hides the widget and resets its
        // place; without this an already visible control would vanish on moving to a new parent.
        ApplyGeometry();
        ApplyVisible();
        if (enabled_ && Widget()) Widget()->setEnabled(true);
        parent->Realign();
    }
    // The old parent is laid out after the move is complete, so its remaining aligned children
    // close the gap.
    if (old) old->Realign();
    ParentChanged();
}

// Climbs to the root of the parent chain and returns it if it is a form, else null. A form without
// a parent returns itself; one placed inside another form returns the outer one.
TForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c->parent_) c = c->parent_;
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetLeft(int v) { SetBounds(v, top_, width_, height_); }
void TControl::SetTop(int v) { SetBounds(left_, v, width_, height_); }

void TControl::SetBounds(int left, int top, int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    bool changed = left != left_ || top != top_ || width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // Stopping here when nothing changed spares the layouts below and keeps repeated assignments
    // cheap.
    if (!changed) return;
    ApplyGeometry();
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->Realign();
    // The parent may overrule the bounds just given: an alTop control keeps its new height, but
    // gets its left, top and width from AlignControls.
    if (parent_ && (align_ != alNone)) parent_->Realign();
}

// Used by the parent's layout to place a child. It does not ask the parent to realign, and it lays
// out the child's own children just when the size differs.
void TControl::SetBoundsNoAlign(int left, int top, int width, int height) {
    bool sized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    ApplyGeometry();
    if (sized)
        if (auto* self = dynamic_cast<TWinControl*>(this)) self->Realign();
}

void TControl::ApplyGeometry() {
    QWidget* w = Widget();
    // While inBounds_ is set, the bounds are either being pushed already or coming from Qt through
    // ControlGeometrySync, so a second push is refused.
    if (!w || inBounds_) return;
    inBounds_ = true;
    if (w->isWindow()) {
        w->resize(width_, height_);
        if (dynamic_cast<TForm*>(this)) w->move(left_, top_);
    } else {
        w->setGeometry(left_, top_, width_, height_);
    }
    inBounds_ = false;
}

void TControl::SetAlign(TAlign a) {
    if (a == align_) return;
    align_ = a;
    if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // visible_ is already false here, so CanFocus answers false for this control and the ones
    // inside it when the form takes the focus away.
    if (!v && parent_) {
        if (TForm* f = ParentForm()) {
            auto* self = dynamic_cast<TWinControl*>(this);
            if (self && f->ActiveControl() && self->ContainsControl(f->ActiveControl())) f->DefocusControl(self, false);
        }
    }
    ApplyVisible();
    VisibleChanged();
    // AlignControls skips hidden controls, so siblings take over the space of one that is hidden
    // and give it back when it returns.
    if (parent_) parent_->Realign();
}

void TControl::ApplyVisible() {
    QWidget* w = Widget();
    // Without a parent the widget would open as a separate window, so the state waits in visible_
    // until SetParent applies it.
    if (!w || !parent_) return;
    w->setVisible(visible_);
}

// True when this control and its ancestors are visible and the chain ends in a form; a detached
// control does not show, even with visible_ set.
bool TControl::Showing() const {
    if (!visible_) return false;
    if (parent_) return parent_->Showing();
    return dynamic_cast<const TForm*>(this) != nullptr;
}

void TControl::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    EnabledChanged();
}

void TControl::EnabledChanged() {
    if (QWidget* w = Widget()) w->setEnabled(enabled_);
}

void TControl::SetCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    CaptionChanged();
}

void TControl::CaptionChanged() {}

void TControl::SetHint(const QString& h) {
    hint_ = h;
    // The part before the bar is the short hint: "Save|Saves the file" gives the tool tip "Save",
    // while hint_ keeps the whole text.
    if (QWidget* w = Widget()) w->setToolTip(h.section(u'|', 0, 0));
}

void TControl::SetShowHint(bool v) { showHint_ = v; }

void TControl::SetParentFont(bool v) {
    parentFont_ = v;
    if (v && parent_) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!parent_ || !parentFont_) return;
    // Assign calls the font's OnChange before it returns, so the flag covers the whole
    // notification. If the fonts are already equal, nothing is sent and the spread down the tree
    // stops here.
    applyingParentFont_ = true;
    font_.Assign(*parent_->Font());
    applyingParentFont_ = false;
}

void TControl::FontChanged() {
    if (QWidget* w = Widget()) {
        w->setFont(font_.ToQFont());
        QPalette p = w->palette();
        QColor c = ColorToQColor(font_.Color());
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::ButtonText, c);
        p.setColor(QPalette::Text, c);
        w->setPalette(p);
    }
    // Each child decides in ParentFontChanged whether it follows, and a child whose font changes
    // passes it on to its own children the same way.
    if (auto* self = dynamic_cast<TWinControl*>(this))
        for (int i = 0; i < self->ControlCount(); ++i) self->Controls(i)->ParentFontChanged();
}

void TControl::SetColor(TColor c) {
    // Cleared before the comparison, so setting the colour the control already has still detaches
    // it from the parent.
    parentColor_ = false;
    if (c == color_) return;
    color_ = c;
    ColorChanged();
}

void TControl::SetParentColor(bool v) {
    parentColor_ = v;
    if (v && parent_) ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!parent_ || !parentColor_) return;
    if (color_ == parent_->Color()) return;
    // Written to the field directly, because SetColor would clear parentColor_ and end the link
    // being served.
    color_ = parent_->Color();
    ColorChanged();
}

void TControl::ColorChanged() {
    if (QWidget* w = Widget()) {
        QPalette p = w->palette();
        QColor c = ColorToQColor(color_);
        if (c.isValid()) {
            p.setColor(QPalette::Window, c);
            p.setColor(QPalette::Button, c);
            w->setPalette(p);
            // Qt child widgets let the parent's background show through by default, so the palette
            // colour would not be painted without this.
            w->setAutoFillBackground(true);
        }
    }
    if (auto* self = dynamic_cast<TWinControl*>(this))
        for (int i = 0; i < self->ControlCount(); ++i) self->Controls(i)->ParentColorChanged();
}

void TControl::SetPopupMenu(TPopupMenu* m) {
    popupMenu_ = m;
    popupGuard_ = nullptr;
    QWidget* w = Widget();
    if (!w) return;
    if (m) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        auto* holder = new QObject(w);
        popupGuard_ = holder;
        GuardedConnect(w, &QWidget::customContextMenuRequested, holder, this, [this, w](const QPoint& pos) {
            // The menu is read when the request arrives rather than captured, so one dropped by
            // ForgetPopupMenu is no longer opened. The click position is relative to the widget
            // and is mapped to the screen for Popup.
            if (popupMenu_) {
                popupMenu_->SetPopupComponent(this);
                QPoint g = w->mapToGlobal(pos);
                popupMenu_->Popup(g.x(), g.y());
            }
        });
    } else {
        w->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::BringToFront() {
    if (QWidget* w = Widget()) w->raise();
}

void TControl::SendToBack() {
    if (QWidget* w = Widget()) w->lower();
}

void TControl::Repaint() {
    if (QWidget* w = Widget()) w->repaint();
}

// Forgets a destroyed pop-up menu in every control that still points at it.
void ForgetPopupMenu(TPopupMenu* m) {
    // SetPopupMenu neither adds nor removes live controls, so the set can be walked while it is
    // called.
    for (const TControl* c : LiveControls()) {
        auto* cc = const_cast<TControl*>(c);
        if (cc->PopupMenu() == m) cc->SetPopupMenu(nullptr);
    }
}

// ------------------------------------------------------------- TWinControl

bool ResizeWatcher::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Resize && o == parent()) {
        auto* w = static_cast<QWidget*>(o);
        // A size equal to the fields is the echo of ApplyGeometry and needs no work; a different
        // one was set by Qt and is taken over.
        if (w->width() != control_->Width() || w->height() != control_->Height()) {
            if (!w->isWindow() || dynamic_cast<TForm*>(control_)) ControlGeometrySync::Sync(control_, w->geometry());
        }
    }
    // False lets the event go on to the widget, which still has to handle its own resize.
    return false;
}

void ControlGeometrySync::Sync(TControl* c, const QRect& r) {
    // Size taken from Qt: update the fields without pushing it back.
    bool was = c->inBounds_;
    // Qt can deliver a resize from inside ApplyGeometry, when the flag is already set. Restoring
    // the saved value, not false, keeps that outer guard in place.
    c->inBounds_ = true;
    c->width_ = r.width();
    c->height_ = r.height();
    if (!c->Widget()->isWindow()) {
        c->left_ = r.left();
        c->top_ = r.top();
    }
    c->inBounds_ = was;
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->Realign();
}

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) {
    if (widget) resizeWatcher_ = new ResizeWatcher(widget, this);
    tabStop_ = false;
    ApplyFocusPolicy();
}

// Children go before the TControl destructor deletes the widget that holds theirs. Each deleted
// child leaves controls_ through RemoveControl, so the loop takes the last one until the list is
// empty.
TWinControl::~TWinControl() {
    DestroyOwned();
    // As Delphi: a windowed control frees the controls it holds.
    while (!controls_.empty()) {
        TControl* c = controls_.back();
        delete c;   // removes itself from controls_
    }
}

QWidget* TWinControl::ClientWidget() const { return Widget(); }

// A control counts as containing itself; a null argument gives false.
bool TWinControl::ContainsControl(const TControl* c) const {
    for (; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

void TWinControl::InsertControl(TControl* c) {
    controls_.push_back(c);
    // Only windowed controls enter the tab order. The two lists are ordered independently, so
    // SetTabOrder leaves controls_ as it is.
    if (auto* w = dynamic_cast<TWinControl*>(c)) tabList_.push_back(w);
    ControlsChanged();
}

void TWinControl::RemoveControl(TControl* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), c), tabList_.end());
    if (!Destroying()) ControlsChanged();
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& l = Parent()->tabList_;
    auto it = std::find(l.begin(), l.end(), this);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

// The control is taken out before the order is clamped, so the order counts positions among the
// others. With A, B, C, moving A to 2 gives B, C, A, and an order of 9 is clamped to the same
// result.
void TWinControl::SetTabOrder(int order) {
    if (!Parent()) return;
    auto& l = Parent()->tabList_;
    auto it = std::find(l.begin(), l.end(), this);
    if (it == l.end()) return;
    l.erase(it);
    if (order < 0) order = 0;
    if (order > static_cast<int>(l.size())) order = static_cast<int>(l.size());
    l.insert(l.begin() + order, this);
}

void TWinControl::SetTabStop(bool v) {
    tabStop_ = v;
    ApplyFocusPolicy();
}

void TWinControl::ApplyFocusPolicy() {
    // Without a tab stop the widget still accepts focus by mouse click; StrongFocus adds the Tab
    // key.
    if (QWidget* w = Widget())
        if (!w->isWindow()) w->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
}

// Checks this control and its ancestors up to the form, but not the form itself; SetFocus tests
// the form separately after recording the active control.
bool TWinControl::CanFocus() const {
    TForm* f = ParentForm();
    if (!f) return false;
    for (const TControl* c = this; c && c != f; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

// Compares with the form's active control, not with Qt's keyboard focus, so it can be true in a
// window that is not active.
bool TWinControl::Focused() const {
    TForm* f = ParentForm();
    return f && f->ActiveControl() == this;
}

void TWinControl::SetFocus() {
    TForm* f = ParentForm();
    if (!f) return;
    if (f == this) return;
    f->SetActiveControl(this);
    // As Delphi: the control is remembered, but a hidden form cannot take the focus.
    if (!f->Visible() || !f->Enabled()) throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
}

// Lists a container before its contents, each level in its own tab order: a panel P holding A and
// B, followed by C, gives P, A, B, C.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* c : tabList_) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    int n = static_cast<int>(list.size());
    auto it = std::find(list.begin(), list.end(), current);
    // When current is not in the list, start is chosen so that the first step lands on an end.
    // With four entries, forward starts at 3 and wraps to 0, while backward starts at 0 and wraps
    // to 3.
    int start = it == list.end() ? (goForward ? n - 1 : 0) : static_cast<int>(it - list.begin());
    int i = start;
    do {
        if (goForward) {
            if (++i == n) i = 0;
        } else {
            if (i == 0) i = n;
            --i;
        }
        TWinControl* c = list[static_cast<size_t>(i)];
        // The loop visits each entry once and start last, so current itself is returned when no
        // other control qualifies.
        if (c->CanFocus() && (!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this)) return c;
    } while (i != start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    // When tab stops are required, the search also enters nested containers; when they are
    // ignored, it stays among the direct children.
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

void TWinControl::EnableAlign() {
    // Calls nest, and the one that brings the counter to zero runs a single layout for all changes
    // made meanwhile.
    if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

void TWinControl::Realign() {
    // Placing children can ask this control to realign again; such a request is dropped, not
    // queued, which ends the recursion.
    if (alignDisabled_ > 0 || aligning_) return;
    aligning_ = true;
    try {
        AlignControls();
    } catch (...) {
        // Without this reset an exception during one layout would block the control's later
        // layouts.
        aligning_ = false;
        throw;
    }
    aligning_ = false;
}

void TWinControl::ClientRect(int& left, int& top, int& width, int& height) const {
    left = 0;
    top = 0;
    width = ClientWidth();
    height = ClientHeight();
}

// Shares out the client area in a fixed order: top, bottom, left, right, then the rest. In a 400
// by 300 area with a top of 30, a bottom of 20 and a left of 100, the left control gets 250 of
// height at y = 30 and the client control gets 300 by 250 at (100, 30).
void TWinControl::AlignControls() {
    int l, t, w, h;
    ClientRect(l, t, w, h);
    int right = l + w, bottom = t + h;
    auto pick = [this](TAlign a) {
        std::vector<TControl*> v;
        for (TControl* c : controls_)
            if (c->Align() == a && c->Visible()) v.push_back(c);
        return v;
    };
    auto tops = pick(alTop);
    // Siblings are ordered by their present Top, and the stable sort keeps equal ones in insertion
    // order, so changing Top from code can move a control within the stack.
    std::stable_sort(tops.begin(), tops.end(), [](TControl* a, TControl* b) { return a->Top() < b->Top(); });
    for (TControl* c : tops) {
        c->SetBoundsNoAlign(l, t, right - l, c->Height());
        t += c->Height();
    }
    auto bottoms = pick(alBottom);
    // Sorted in descending order because the stack is built upwards from the lower edge: the
    // control with the largest Top ends up lowest.
    std::stable_sort(bottoms.begin(), bottoms.end(), [](TControl* a, TControl* b) { return a->Top() > b->Top(); });
    for (TControl* c : bottoms) {
        bottom -= c->Height();
        c->SetBoundsNoAlign(l, bottom, right - l, c->Height());
    }
    auto lefts = pick(alLeft);
    std::stable_sort(lefts.begin(), lefts.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
    for (TControl* c : lefts) {
        // The height is held at zero when the top and bottom controls together are taller than the
        // client area.
        c->SetBoundsNoAlign(l, t, c->Width(), std::max(0, bottom - t));
        l += c->Width();
    }
    auto rights = pick(alRight);
    // Placed from the right edge inwards, so the control with the largest Left comes first.
    std::stable_sort(rights.begin(), rights.end(), [](TControl* a, TControl* b) { return a->Left() > b->Left(); });
    for (TControl* c : rights) {
        right -= c->Width();
        c->SetBoundsNoAlign(right, t, c->Width(), std::max(0, bottom - t));
    }
    // Several alClient controls all get the same remaining rectangle and lie on top of each other.
    for (TControl* c : pick(alClient)) c->SetBoundsNoAlign(l, t, std::max(0, right - l), std::max(0, bottom - t));
}

void TWinControl::EnabledChanged() { TControl::EnabledChanged(); }

// The key is passed by reference, so a handler can change or zero it and the caller sees the
// result; KeyUp and KeyPress work the same way.
void TWinControl::KeyDown(Word& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(Word& key, TShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(Char& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

bool TWinControl::WantsKey(Word, TShiftState) const { return false; }

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

} // namespace vcl
