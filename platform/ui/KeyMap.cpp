/*
 * Translates keys between Qt and Windows key codes and runs the forms' key and close handling
 * ahead of Qt's own. Key events that reach a widget pass an application-wide filter, which finds
 * the control and form behind the widget, runs the form's key-down and then its key-press
 * dispatch, and leaves to the widget what neither consumed. A second filter turns a window's close
 * event into a call of the form's Close. Both filters sit in QPointers, which turn null when the
 * application deletes its children, so each can be created again.
 */
#include "platform/ui/KeyMap.h"

#include "platform/ui/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace vcl {

// Letters, digits and F1 to F12 run in sequence in both numberings, so an offset is enough: Key_F5
// gives VK_F1 + 4. With keypad set a 5 becomes VK_NUMPAD0 + 5 instead of '5'. Callers must take 0
// as "no code".
Word QtKeyToVK(int k, bool keypad) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<Word>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<Word>(keypad ? VK_NUMPAD0 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<Word>(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : 0;
    case Qt::Key_Plus: return keypad ? VK_ADD : 187;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : 189;
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : 191;
    case Qt::Key_Period: return keypad ? VK_DECIMAL : 190;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    default: return 0;
    }
}

// The keypad bit is dropped here, so the filter tests it separately for QtKeyToVK.
TShiftState QtModifiersToShift(int m) {
    TShiftState s;
    if (m & Qt::ShiftModifier) s << ssShift;
    if (m & Qt::ControlModifier) s << ssCtrl;
    if (m & Qt::AltModifier) s << ssAlt;
    return s;
}

int ShiftToQtModifiers(TShiftState s) {
    int m = Qt::NoModifier;
    if (s.Contains(ssShift)) m |= Qt::ShiftModifier;
    if (s.Contains(ssCtrl)) m |= Qt::ControlModifier;
    if (s.Contains(ssAlt)) m |= Qt::AltModifier;
    return m;
}

// Not a full inverse of QtKeyToVK: VK_NUMPAD0 + 5 comes back as plain Key_5, and only the keypad
// flag turns that into the pad code again. A code without an entry gives Key_unknown, not 0.
int VKToQtKey(Word vk) {
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return Qt::Key_0 + (vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    switch (vk) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_TAB: return Qt::Key_Tab;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_SPACE: return Qt::Key_Space;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_MULTIPLY: return Qt::Key_Asterisk;
    case VK_ADD: return Qt::Key_Plus;
    case VK_SUBTRACT: return Qt::Key_Minus;
    case VK_DIVIDE: return Qt::Key_Slash;
    case VK_DECIMAL: return Qt::Key_Period;
    case 188: return Qt::Key_Comma;
    case 190: return Qt::Key_Period;
    case 189: return Qt::Key_Minus;
    default: return Qt::Key_unknown;
    }
}

QString VKText(Word vk, TShiftState shift) {
    if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) {
        // Ctrl with a letter types the control character counted from A = 1: Ctrl+C gives 'C' -
        // 'A' + 1 = 3, with Alt held or not. Other keys held with Ctrl or Alt type nothing.
        if (shift.Contains(ssCtrl) && vk >= 'A' && vk <= 'Z') return QString(QChar(vk - 'A' + 1));
        return QString();
    }
    // The codes are those of the capitals; small letters lie 32 higher ('A' 65, 'a' 97). Shift
    // changes nothing for the digits and signs below.
    if (vk >= 'A' && vk <= 'Z') return QString(QChar(shift.Contains(ssShift) ? vk : vk + 32));
    if (vk >= '0' && vk <= '9') return QString(QChar(vk));
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return QString(QChar('0' + vk - VK_NUMPAD0));
    switch (vk) {
    case VK_RETURN: return QStringLiteral("\r");
    case VK_ESCAPE: return QString(QChar(27));
    case VK_TAB: return QStringLiteral("\t");
    case VK_BACK: return QString(QChar(8));
    case VK_SPACE: return QStringLiteral(" ");
    case VK_MULTIPLY: return QStringLiteral("*");
    case VK_ADD: return QStringLiteral("+");
    case VK_SUBTRACT: return QStringLiteral("-");
    case VK_DIVIDE: return QStringLiteral("/");
    case VK_DECIMAL: return QStringLiteral(",");
    case 188: return QStringLiteral(",");
    case 190: return QStringLiteral(".");
    case 189: return QStringLiteral("-");
    default: return QString();
    }
}

int CharToQtKey(QChar ch) {
    // Qt has one key for both cases of a letter, so 'a' and 'A' must both end as Key_A.
    ushort u = ch.toUpper().unicode();
    if (u >= 'A' && u <= 'Z') return Qt::Key_A + (u - 'A');
    if (u >= '0' && u <= '9') return Qt::Key_0 + (u - '0');
    switch (u) {
    case '\r':
    case '\n': return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case '\t': return Qt::Key_Tab;
    case 8: return Qt::Key_Backspace;
    case ' ': return Qt::Key_Space;
    default: return u < 0x80 ? static_cast<int>(u) : Qt::Key_unknown;
    }
}

// Synthesised events often reuse the same memory address, and KeyFilter would take a second one
// with an equal timestamp for a repeat of the first. Counting up keeps them apart.
unsigned long NextSyntheticTimestamp() {
    static unsigned long ts = 1;
    return ++ts;
}

namespace {

class KeyFilter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease) return false;
        // While passing_ is set the event is the filter's own replacement and goes straight to the
        // widget. The widget test also makes the cast below valid, as windows that are no widgets
        // receive key events too.
        if (passing_ || !o->isWidgetType()) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        // Qt offers an event it did not accept to the parents again.
        if (ke == last_ && ke->timestamp() == lastTs_ && t == lastType_) return false;
        TControl* c = TControl::FromWidget(static_cast<QWidget*>(o));
        // Leaving before last_ is set keeps the event unmarked, so it is still dispatched if Qt
        // next offers it to a parent widget that has a control.
        if (!c) return false;
        TForm* f = c->ParentForm();
        if (!f) return false;
        auto* target = dynamic_cast<TWinControl*>(c);
        // Key handling needs a windowed control, so a control of another kind passes the key to
        // its nearest windowed parent, or else to the form.
        while (c && !target) {
            c = c->Parent();
            target = dynamic_cast<TWinControl*>(c);
        }
        if (!target) target = f;
        last_ = ke;
        lastTs_ = ke->timestamp();
        lastType_ = t;
        Word vk = QtKeyToVK(ke->key(), (ke->modifiers() & Qt::KeypadModifier) != 0);
        TShiftState shift = QtModifiersToShift(static_cast<int>(ke->modifiers()));
        if (t == QEvent::KeyRelease) {
            if (!vk) return false;
            bool eaten = false;
            TDispatchOutcome r = GuardedCall(target, [&] { eaten = f->DispatchKeyUp(target, vk, shift); });
            // A handler that did not run to completion counts as having consumed the key, so the
            // widget does not act on it as well. The key-down and key-press steps below do the
            // same.
            return eaten || r != TDispatchOutcome::Completed;
        }
        if (vk) {
            bool eaten = false;
            TDispatchOutcome r = GuardedCall(target, [&] { eaten = f->DispatchKeyDown(target, vk, shift); });
            if (eaten || r != TDispatchOutcome::Completed) return true;
        }
        // Keys without text, such as the arrows, end here with no key-press and go to the widget.
        QString text = ke->text();
        if (text.isEmpty()) return false;
        Char ch = text.at(0).unicode();
        Char orig = ch;
        bool eaten = false;
        // ch is passed as a variable the dispatch may change: 0 swallows the key, another
        // character replaces it.
        TDispatchOutcome r = GuardedCall(target, [&] { eaten = f->DispatchKeyPress(target, ch); });
        if (eaten || ch == 0 || r != TDispatchOutcome::Completed) return true;
        if (ch != orig) {
            // The handler changed the character: the widget gets the new one.
            QChar nc(ch);
            QKeyEvent ne(QEvent::KeyPress, CharToQtKey(nc), ke->modifiers(), QString(nc));
            // sendEvent comes back through this same filter; without the flag the new character
            // would be dispatched as a second key press. The original event is then withheld, or
            // the widget would get both.
            passing_ = true;
            QCoreApplication::sendEvent(o, &ne);
            passing_ = false;
            return true;
        }
        return false;
    }

private:
    bool passing_ = false;
    // Compared as an address and never dereferenced, since the event is gone once its delivery
    // ends. An address can be reused, hence the timestamp and type beside it.
    const QKeyEvent* last_ = nullptr;
    unsigned long lastTs_ = 0;
    QEvent::Type lastType_ = QEvent::None;
};

class CloseFilter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Close || !o->isWidgetType()) return false;
        auto* f = dynamic_cast<TForm*>(TControl::FromWidget(static_cast<QWidget*>(o)));
        // Close events of widgets inside the form are left to Qt; the form's own window is the one
        // that counts.
        if (!f || f->Widget() != o) return false;
        // The window's close button is the user's Close; Qt never closes it itself.
        e->ignore();
        GuardedCall(f, [f] { f->Close(); });
        return true;
    }
};

} // namespace

namespace {
QPointer<KeyFilter> g_keyFilter;
QPointer<CloseFilter> g_closeFilter;
} // namespace

void InstallKeyFilter() {
    // Without a QApplication nothing is installed, so a call made too early must be repeated
    // later.
    if (g_keyFilter || !qApp) return;
    g_keyFilter = new KeyFilter;
    g_keyFilter->setParent(qApp);
    qApp->installEventFilter(g_keyFilter);
}

QObject* FormCloseFilter() {
    if (!g_closeFilter) {
        g_closeFilter = new CloseFilter;
        // A filter made before the application exists has no parent and lives until
        // RemoveKeyFilter deletes it.
        if (qApp) g_closeFilter->setParent(qApp);
    }
    return g_closeFilter;
}

// Deleting a QObject also takes it out of the objects it filters, and the QPointers turn null, so
// a second call does nothing.
void RemoveKeyFilter() {
    delete g_keyFilter.data();
    delete g_closeFilter.data();
}

} // namespace vcl
