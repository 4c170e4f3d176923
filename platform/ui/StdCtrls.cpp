/*
 * Puts Qt widgets behind VCL-style labels, edits, memos, buttons, combo boxes, list boxes and
 * group boxes. Setters store a value in the control and push it to the widget; user actions come
 * back through Qt signals, which bring the stored state up to date and then run Change or Click.
 * Flags such as settingText_, syncing_ and applying_ are raised around pushes, so that a widget's
 * echo is not taken for user input. The memo, combo and list box keep their text in a string list
 * whose OnChange rebuilds the widget, so content is changed through that list.
 */
#include "platform/ui/StdCtrls.h"

#include "platform/ui/Forms.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyledItemDelegate>
#include <QTextBlock>

namespace vcl {

namespace {
QString ApplyCase(const QString& s, TEditCharCase c) {
    if (c == ecUpperCase) return s.toUpper();
    if (c == ecLowerCase) return s.toLower();
    return s;
}

// An invalid colour leaves the palette as it was. Base is the role Qt paints behind the text of
// edits and lists, which is why the window background role is not touched.
void SetBaseColor(QWidget* w, TColor color) {
    QColor c = ColorToQColor(color);
    if (!w || !c.isValid()) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

Qt::Alignment QtAlign(TAlignment a, TTextLayout l) {
    Qt::Alignment h = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    Qt::Alignment v = l == tlCenter ? Qt::AlignVCenter : l == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    return h | v;
}
} // namespace

// ------------------------------------------------------------------ labels

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner, new QLabel) {
    SetBounds(0, 0, 65, 13);
    Apply();
}

// Pushes caption, wrapping and alignment together, so a setter can just store its field and call
// this. AdjustSize comes last because it measures the text and font the QLabel holds by then.
void TCustomLabel::Apply() {
    auto* l = static_cast<QLabel*>(Widget());
    if (!l) return;
    QString text = caption_;
    if (showAccelChar_) {
        // A label has no mnemonic here; "&&" is a literal ampersand.
        QString out;
        // Drops a single '&' and turns a pair into one: "A&&B &C" becomes "A&B C". The extra ++i
        // steps over the second half of a pair, which would otherwise be read as a marker of its
        // own. A lone '&' at the end just disappears.
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i) == u'&') {
                if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                    out += u'&';
                    ++i;
                }
                continue;
            }
            out += text.at(i);
        }
        text = out;
    }
    // A carriage return breaks the line in a Windows label; Qt breaks only on '\n'.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Has to follow the pair replacement: done first, it would turn "\r\n" into "\n\n" and add an
    // empty line.
    text.replace(u'\r', u'\n');
    // Left to itself, Qt guesses the format, and a caption that looks like HTML would be rendered
    // as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setWordWrap(wordWrap_);
    l->setAlignment(QtAlign(alignment_, layout_));
    AdjustSize();
}

void TCustomLabel::AdjustSize() {
    // The size is computed only when nothing else decides it: a wrapped label needs the width it
    // was given, and an aligned one takes its size from the alignment.
    if (!autoSize_ || wordWrap_ || Align() != alNone) return;
    auto* l = static_cast<QLabel*>(Widget());
    if (!l) return;
    QFontMetrics fm(l->font());
    QString shown = l->text();
    int w = 0;
    for (const QString& line : shown.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
    // Line breaks plus one gives the number of lines: "a\nb" has one break and so two lines. An
    // empty caption still gets the height of one line.
    int h = fm.height() * static_cast<int>(std::max<qsizetype>(1, shown.count(u'\n') + 1));
    SetBounds(Left(), Top(), w, h);
}

void TCustomLabel::SetAlignment(TAlignment a) { alignment_ = a; Apply(); }
void TCustomLabel::SetLayout(TTextLayout l) { layout_ = l; Apply(); }
void TCustomLabel::SetAutoSize(bool v) { autoSize_ = v; Apply(); }
void TCustomLabel::SetWordWrap(bool v) { wordWrap_ = v; Apply(); }
void TCustomLabel::SetShowAccelChar(bool v) { showAccelChar_ = v; Apply(); }

void TCustomLabel::SetTransparent(bool v) {
    transparent_ = v;
    // The background is filled only for an opaque label with a colour of its own; one that follows
    // its parent's colour lets the parent show through.
    if (QWidget* w = Widget()) w->setAutoFillBackground(!v && !ParentColor());
}

void TCustomLabel::CaptionChanged() { Apply(); }

void TCustomLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustSize();
}

void TCustomLabel::ColorChanged() {
    TGraphicControl::ColorChanged();
    // Turned off again after the inherited call, so a colour change can't leave a transparent
    // label filled.
    if (transparent_)
        if (QWidget* w = Widget()) w->setAutoFillBackground(false);
}

// ------------------------------------------------------------------- edits

TCustomEdit::TCustomEdit(TComponent* owner, QWidget* editor)
    : TWinControl(owner, editor ? editor : new QLineEdit) {
    SetTabStop(true);
    InitColor(clWindow);
    SetBounds(0, 0, 121, 21);
    // A subclass may pass another kind of editor, as the memo does; LineEdit() is then null and
    // the subclass connects its own signal. textEdited reports typing but not setText, so SetText
    // has to call Change itself.
    if (QLineEdit* le = LineEdit()) {
        GuardedConnect(le, &QLineEdit::textEdited, le, this, [this](const QString&) { UserEdited(); });
    }
}

QLineEdit* TCustomEdit::LineEdit() const { return qobject_cast<QLineEdit*>(Widget()); }

QString TCustomEdit::WidgetText() const {
    QLineEdit* le = LineEdit();
    return le ? le->text() : QString();
}

void TCustomEdit::SetWidgetText(const QString& t) {
    if (QLineEdit* le = LineEdit()) le->setText(t);
}

QString TCustomEdit::Text() const { return WidgetText(); }

// Sets the text from code. The case and, for a line edit, the length limit are applied before
// comparing with the present text, so an equal result fires no Change. With ecUpperCase and
// maxLength_ 3, "abcd" is stored as "ABC". Unlike UserEdited, it leaves modified_ false after a
// change.
void TCustomEdit::SetText(const QString& t) {
    QString v = ApplyCase(t, charCase_);
    if (maxLength_ > 0 && v.size() > maxLength_ && LineEdit()) v = v.left(maxLength_);
    if (v == WidgetText()) return;
    settingText_ = true;
    SetWidgetText(v);
    settingText_ = false;
    modified_ = false;
    Change();
}

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

void TCustomEdit::UserEdited() {
    if (charCase_ != ecNormal) {
        if (QLineEdit* le = LineEdit()) {
            QString cased = ApplyCase(le->text(), charCase_);
            if (cased != le->text()) {
                // setText moves the caret to the end, which would throw the user out of the middle
                // of a word at each corrected letter, so the position is saved and put back.
                // setText emits no textEdited, so this does not recurse.
                int pos = le->cursorPosition();
                le->setText(cased);
                le->setCursorPosition(pos);
            }
        }
    }
    modified_ = true;
    Change();
}

void TCustomEdit::SetReadOnly(bool v) {
    readOnly_ = v;
    if (QLineEdit* le = LineEdit()) le->setReadOnly(v);
}

void TCustomEdit::SetMaxLength(int n) {
    maxLength_ = n;
    // Zero or less means no limit of its own, which here becomes 32767, QLineEdit's default.
    if (QLineEdit* le = LineEdit()) le->setMaxLength(n > 0 ? n : 32767);
}

void TCustomEdit::SetCharCase(TEditCharCase c) {
    charCase_ = c;
    QString cased = ApplyCase(Text(), c);
    // Existing text is converted through SetText, so a real change clears modified_ and fires
    // Change.
    if (cased != Text()) SetText(cased);
}

void TCustomEdit::SetPasswordChar(Char c) {
    passwordChar_ = c;
    // A non-zero character just turns masking on; the mark drawn is the style's, not c itself.
    if (QLineEdit* le = LineEdit()) le->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

void TCustomEdit::SetBorderStyle(TBorderStyle b) {
    borderStyle_ = b;
    if (QLineEdit* le = LineEdit()) le->setFrame(b != bsNone);
    else if (auto* f = qobject_cast<QFrame*>(Widget())) f->setFrameShape(b == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

int TCustomEdit::SelStart() const {
    // A memo's caret is its text cursor's.
    if (auto* pe = qobject_cast<QPlainTextEdit*>(Widget())) return pe->textCursor().selectionStart();
    QLineEdit* le = LineEdit();
    if (!le) return 0;
    // selectionStart() is -1 when nothing is selected, so the caret position is returned instead.
    return le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
}

void TCustomEdit::SetSelStart(int p) {
    if (auto* pe = qobject_cast<QPlainTextEdit*>(Widget())) {
        QTextCursor c = pe->textCursor();
        // Clamped because QTextCursor refuses a position past the end and would leave the caret
        // where it was.
        c.setPosition(std::clamp(p, 0, static_cast<int>(pe->toPlainText().size())));
        pe->setTextCursor(c);
        return;
    }
    if (QLineEdit* le = LineEdit()) le->setCursorPosition(p);
}

int TCustomEdit::SelLength() const {
    QLineEdit* le = LineEdit();
    return le ? static_cast<int>(le->selectedText().size()) : 0;
}

void TCustomEdit::SetSelLength(int n) {
    // The selection is measured from the caret, so SetSelStart has to be called before this. For a
    // memo it does nothing.
    if (QLineEdit* le = LineEdit()) le->setSelection(le->cursorPosition(), n);
}

QString TCustomEdit::SelText() const {
    QLineEdit* le = LineEdit();
    return le ? le->selectedText() : QString();
}

void TCustomEdit::SetSelText(const QString& t) {
    if (QLineEdit* le = LineEdit()) {
        le->insert(t);
        Change();
    }
}

void TCustomEdit::SelectAll() {
    if (QLineEdit* le = LineEdit()) le->selectAll();
}

void TCustomEdit::EnterSelect() {
    if (autoSelect_) SelectAll();
}

void TCustomEdit::DoEnter() {
    // Selecting on entry is for line edits; a memo keeps its caret and selection.
    if (LineEdit()) EnterSelect();
    TWinControl::DoEnter();
}

void TCustomEdit::ColorChanged() { SetBaseColor(Widget(), Color()); }

bool TCustomEdit::WantsKey(Word key, TShiftState) const {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

// -------------------------------------------------------------------- memo

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomMemo(owner, new QPlainTextEdit) {}

TCustomMemo::TCustomMemo(TComponent* owner, QWidget* editor) : TCustomEdit(owner, editor) {
    SetBounds(0, 0, 185, 89);
    // Changes that code makes to the list are pushed to the editor and reported from here. While
    // syncing_ is up, the change came from SetWidgetText or UserEdited, which take care of the
    // rest themselves.
    lines_.OnChange = [this] {
        if (syncing_) return;
        LinesChanged();
        Change();   // Lines->Add and the like fire OnChange, as in Delphi
    };
    SetScrollBars(scrollBars_);   // Delphi's default: none
    if (QPlainTextEdit* pe = PlainEdit()) {
        pe->setTabChangesFocus(true);
        GuardedConnect(pe, &QPlainTextEdit::textChanged, pe, this, [this] {
            if (!settingText_ && !syncing_) UserEdited();
        });
    }
}

QPlainTextEdit* TCustomMemo::PlainEdit() const { return qobject_cast<QPlainTextEdit*>(Widget()); }

// Reads the string list, not the editor, and joins with CRLF, while LinesChanged gives the editor
// '\n'. The lines "a" and "b" read back as "a\r\nb".
QString TCustomMemo::WidgetText() const {
    QStringList l = lines_.ToStringList();
    return l.join(QStringLiteral("\r\n"));
}

void TCustomMemo::SetWidgetText(const QString& t) {
    syncing_ = true;
    lines_.SetText(t);
    syncing_ = false;
    // Called after syncing_ is lowered, since LinesChanged returns at once while it is up. When
    // this runs from SetText, the Change is fired there, once.
    LinesChanged();
}

void TCustomMemo::LinesChanged() {
    if (syncing_) return;
    if (QPlainTextEdit* pe = PlainEdit()) {
        bool was = settingText_;
        // setPlainText emits textChanged, which the constructor routes to UserEdited unless this
        // flag is up. The old value is restored rather than cleared because SetText may already
        // have raised it.
        settingText_ = true;
        pe->setPlainText(lines_.ToStringList().join(u'\n'));
        settingText_ = was;
    }
}

// Runs for typing: the editor already shows the text, so it is copied into the list with syncing_
// up. Writing it back through setPlainText would reset the caret and the undo history at each
// keystroke.
void TCustomMemo::UserEdited() {
    if (QPlainTextEdit* pe = PlainEdit()) {
        syncing_ = true;
        lines_.SetText(pe->toPlainText());
        syncing_ = false;
    }
    SetModified(true);
    Change();
}

void TCustomMemo::SetWordWrap(bool v) {
    wordWrap_ = v;
    if (QPlainTextEdit* pe = PlainEdit()) pe->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TCustomMemo::SetAlignment(TAlignment a) {
    memoAlignment_ = a;
    if (QPlainTextEdit* pe = PlainEdit()) {
        QTextOption o = pe->document()->defaultTextOption();
        o.setAlignment(a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
        pe->document()->setDefaultTextOption(o);
    }
}

void TCustomMemo::SetScrollBars(TScrollStyle s) {
    scrollBars_ = s;
    if (auto* a = qobject_cast<QAbstractScrollArea*>(Widget())) {
        // As in Delphi: a bar that is asked for is always shown, the others never.
        a->setVerticalScrollBarPolicy(s == ssVertical || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        a->setHorizontalScrollBarPolicy(s == ssHorizontal || s == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
}

void TCustomMemo::SetReadOnly(bool v) {
    TCustomEdit::SetReadOnly(v);
    if (QPlainTextEdit* pe = PlainEdit()) pe->setReadOnly(v);
}

bool TCustomMemo::WantsKey(Word key, TShiftState shift) const {
    // A memo that takes Enter takes Esc too (the multi-line edit wants all keys).
    if ((key == VK_RETURN || key == VK_ESCAPE) && shift.Empty()) return wantReturns_;
    // Ctrl+Tab falls through to the last line, which declines it, so it is not claimed even by a
    // memo that takes tabs.
    if (key == VK_TAB && !shift.Contains(ssCtrl)) return wantTabs_;
    return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
}

void TCustomMemo::ColorChanged() { SetBaseColor(Widget(), Color()); }

// ------------------------------------------------------------------ buttons

TButton::TButton(TComponent* owner) : TButton(owner, new QPushButton) {}

TButton::TButton(TComponent* owner, QWidget* w) : TButtonControl(owner, w) { Init(); }

// Accepts any QAbstractButton, so a subclass can pass a different button widget and still have its
// clicks arrive at Click. SetDefault, by contrast, reaches the widget only when it is a
// QPushButton.
void TButton::Init() {
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
    if (auto* b = qobject_cast<QAbstractButton*>(Widget())) {
        b->setAutoFillBackground(false);
        GuardedConnect(b, &QAbstractButton::clicked, b, this, [this](bool) { Click(); });
    }
}

void TButton::SetDefault(bool v) {
    default_ = v;
    if (auto* b = qobject_cast<QPushButton*>(Widget())) b->setDefault(v);
}

void TButton::Click() {
    // The modal result is set before the inherited Click, so code run by that Click finds it on
    // the form and may still change it. A zero result leaves the form untouched.
    if (TForm* f = ParentForm())
        if (modalResult_ != 0) f->SetModalResult(modalResult_);
    TButtonControl::Click();
}

void TButton::CaptionChanged() {
    if (auto* b = qobject_cast<QAbstractButton*>(Widget())) b->setText(caption_);
}

// --------------------------------------------------------------- check box

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner, new QCheckBox) {
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
    auto* cb = static_cast<QCheckBox*>(Widget());
    // The user's click toggles through Toggle so OnClick runs once, guarded.
    GuardedConnect(cb, &QCheckBox::clicked, cb, this, [this](bool) {
        if (applying_) return;
        auto* box = static_cast<QCheckBox*>(Widget());
        // Qt has already moved the box when clicked arrives, so the new state is read back from it
        // and stored before Click runs.
        TCheckBoxState s = box->checkState() == Qt::Checked     ? cbChecked
                           : box->checkState() == Qt::Unchecked ? cbUnchecked
                                                                : cbGrayed;
        if (s != state_) {
            state_ = s;
            Click();
        }
    });
}

void TCustomCheckBox::ApplyState() {
    if (auto* cb = static_cast<QCheckBox*>(Widget())) {
        applying_ = true;
        cb->setCheckState(state_ == cbChecked ? Qt::Checked : state_ == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
        applying_ = false;
    }
}

// A change from code runs Click just as a user's does, but setting the present state does nothing.
// The widget is updated first, so a handler sees the box and state_ agree.
void TCustomCheckBox::SetState(TCheckBoxState s) {
    if (s == state_) return;
    state_ = s;
    ApplyState();
    Click();
}

void TCustomCheckBox::SetAllowGrayed(bool v) {
    allowGrayed_ = v;
    if (auto* cb = static_cast<QCheckBox*>(Widget())) cb->setTristate(v);
}

void TCustomCheckBox::SetAlignment(TAlignment a) {
    alignment_ = a;
    // The box goes to the far side of the text.
    Widget()->setLayoutDirection(a == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

// With allowGrayed_ the cycle is unchecked, grayed, checked, unchecked, the order a tristate
// QCheckBox follows too. Without it, a box that is grayed already still goes to checked.
void TCustomCheckBox::Toggle() {
    switch (state_) {
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

void TCustomCheckBox::CaptionChanged() {
    if (auto* cb = static_cast<QCheckBox*>(Widget())) cb->setText(caption_);
}

// ------------------------------------------------------------ radio button

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner, new QRadioButton) {
    SetTabStop(true);
    SetBounds(0, 0, 113, 17);
    auto* rb = static_cast<QRadioButton*>(Widget());
    // Exclusivity is ours (Delphi's siblings rule), not Qt's.
    rb->setAutoExclusive(false);
    GuardedConnect(rb, &QRadioButton::clicked, rb, this, [this](bool) {
        if (applying_) return;
        // With Qt's exclusivity off, a click on a checked button has just unchecked the widget;
        // Apply checks it again and no Click runs.
        if (checked_) {
            Apply();   // a checked radio button stays checked when clicked
            return;
        }
        SetChecked(true);
    });
}

void TRadioButton::Apply() {
    if (auto* rb = static_cast<QRadioButton*>(Widget())) {
        applying_ = true;
        rb->setChecked(checked_);
        applying_ = false;
    }
}

// Stores and shows the state, and on checking clears the other radio buttons of the same parent.
// If A is checked and B is set, B is shown, A is cleared, and then Click runs for B alone, so a
// handler already sees the final group. Setting false runs no Click, and setting the present value
// just refreshes the widget.
void TRadioButton::SetChecked(bool v) {
    if (v == checked_) {
        Apply();
        return;
    }
    checked_ = v;
    Apply();
    if (v) {
        if (TWinControl* p = Parent())
            for (int i = 0; i < p->ControlCount(); ++i)
                if (auto* other = dynamic_cast<TRadioButton*>(p->Controls(i)))
                    if (other != this && other->checked_) {
                        // Written directly rather than through SetChecked, since the sibling needs
                        // no more than its own mark removed.
                        other->checked_ = false;
                        other->Apply();
                    }
        Click();
    }
}

void TRadioButton::CaptionChanged() {
    if (auto* rb = static_cast<QRadioButton*>(Widget())) rb->setText(caption_);
}

// --------------------------------------------------------------- combo box

namespace {
// Tells its control when the list drops down and when it closes, however the
// user closes it (a choice with the mouse or the keyboard, Esc, a click away).
class ComboWidget : public QComboBox {
public:
    std::function<void()> BeforeDropDown, AfterCloseUp;
    // The callback runs before the list opens, so a handler can still fill or change the items.
    void showPopup() override {
        if (BeforeDropDown) BeforeDropDown();
        QComboBox::showPopup();
    }
    void hidePopup() override {
        // Sampled before closing, because hidePopup can be called on a list that is not open, and
        // no close-up should be reported then.
        const bool shown = view() && view()->isVisible();
        QComboBox::hidePopup();
        if (shown && AfterCloseUp) AfterCloseUp();
    }
};
} // namespace

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner, new ComboWidget) {
    SetTabStop(true);
    InitColor(clWindow);
    SetBounds(0, 0, 145, 21);
    auto* cb = static_cast<ComboWidget*>(Combo());
    cb->setEditable(true);
    cb->setInsertPolicy(QComboBox::NoInsert);
    items_.OnChange = [this] { ItemsChanged(); };
    cb->BeforeDropDown = [this] {
        GuardedCall(this, [this] {
            if (OnDropDown) OnDropDown(this);
        });
    };
    // A choice in the list closes it before it activates the item: the close-up
    // waits for the choice, as Delphi's reads the chosen ItemIndex. A close
    // without a choice reports it from the event loop.
    cb->AfterCloseUp = [this, cb] {
        // For a choice, the flag goes up and a FireCloseUp is queued; activated then runs
        // UserSelect and a direct FireCloseUp, and the queued call finds the flag down. After Esc
        // there is no activated, so the queued call makes the report.
        closeUpPending_ = true;
        QMetaObject::invokeMethod(cb, [this] { FireCloseUp(); }, Qt::QueuedConnection);
    };
    GuardedConnect(cb, qOverload<int>(&QComboBox::activated), cb, this, [this](int index) {
        if (!syncing_) UserSelect(index);
    });
    // Connected after the UserSelect handler because Qt calls slots in connection order, so
    // OnCloseUp sees the new ItemIndex. If an item is activated without the list having opened,
    // closeUpPending_ is false and nothing is reported.
    QObject::connect(cb, qOverload<int>(&QComboBox::activated), cb, [this](int) { FireCloseUp(); });
    ConnectEditor();
}

void TCustomComboBox::FireCloseUp() {
    if (!closeUpPending_) return;
    // Lowered before the handler runs: a handler that opens a dialog spins the event loop, and the
    // queued call would otherwise report the same close again.
    closeUpPending_ = false;
    GuardedCall(this, [this] {
        if (OnCloseUp) OnCloseUp(this);
    });
}

// Qt creates a new line edit when the combo becomes editable again, so SetStyle calls this each
// time it does. editor_ remembers the one already connected and prevents a second connection,
// which would fire OnChange twice per keystroke.
void TCustomComboBox::ConnectEditor() {
    QLineEdit* le = Combo()->lineEdit();
    if (!le || le == editor_.data()) return;
    editor_ = le;
    GuardedConnect(le, &QLineEdit::textEdited, le, this, [this](const QString& t) {
        if (syncing_) return;
        text_ = ApplyCase(t, charCase_);
        // Typing selects an item only when the whole text equals it, case included; otherwise the
        // index stays -1 and the text stands on its own.
        itemIndex_ = -1;
        for (int i = 0; i < items_.Count(); ++i)
            if (items_[i] == text_) itemIndex_ = i;
        if (OnChange) OnChange(this);
    });
}

QComboBox* TCustomComboBox::Combo() const { return qobject_cast<QComboBox*>(Widget()); }

void TCustomComboBox::ItemsChanged() {
    QComboBox* cb = Combo();
    if (sorted_) {
        QStringList l = items_.ToStringList();
        l.sort(Qt::CaseInsensitive);
        if (l != items_.ToStringList()) {
            // Detached during Assign, so that storing the sorted list can't call back into this
            // method while it runs.
            items_.OnChange = nullptr;
            items_.Assign(l);
            items_.OnChange = [this] { ItemsChanged(); };
        }
    }
    syncing_ = true;
    cb->clear();
    cb->addItems(items_.ToStringList());
    // clear() has dropped the widget's selection and edit text, so both are put back below. An
    // index past the end becomes -1: with index 4 and 3 items left, an editable combo shows text_
    // again.
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    cb->setCurrentIndex(itemIndex_);
    if (cb->isEditable()) cb->setEditText(itemIndex_ >= 0 ? items_[itemIndex_] : text_);
    syncing_ = false;
}

// Selects from code without firing OnChange, OnSelect or Click; UserSelect adds those. An index
// outside the list counts as -1, which also empties the text.
void TCustomComboBox::SetItemIndex(int i) {
    if (i < -1 || i >= items_.Count()) i = -1;
    itemIndex_ = i;
    text_ = i >= 0 ? items_[i] : (style_ == csDropDownList ? QString() : text_);
    if (i < 0 && style_ != csDropDownList) text_.clear();
    syncing_ = true;
    Combo()->setCurrentIndex(i);
    if (Combo()->isEditable()) Combo()->setEditText(text_);
    syncing_ = false;
}

QString TCustomComboBox::Text() const {
    if (style_ == csDropDownList) return itemIndex_ >= 0 ? items_[itemIndex_] : QString();
    return text_;
}

// The first equal item becomes the selection. A csDropDownList can hold nothing but its items, so
// unknown text is ignored there; the other styles keep the text with index -1.
void TCustomComboBox::SetText(const QString& t) {
    int i = -1;
    for (int k = 0; k < items_.Count(); ++k)
        if (items_[k] == t) {
            i = k;
            break;
        }
    if (style_ == csDropDownList) {
        if (i >= 0) SetItemIndex(i);
        return;
    }
    text_ = t;
    itemIndex_ = i;
    syncing_ = true;
    // Changing the index rewrites the edit line, blanking it for -1, so the text has to be set
    // after it.
    Combo()->setCurrentIndex(i);
    Combo()->setEditText(t);
    syncing_ = false;
}

namespace {

// Paints the list of an owner-drawn combo with its OnItemColors.
class ComboItemDelegate : public QStyledItemDelegate {
public:
    ComboItemDelegate(const TCustomComboBox* combo, QObject* parent) : QStyledItemDelegate(parent), combo_(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        const bool selected = o.state & QStyle::State_Selected;
        const TCustomComboBox::TItemColors c = combo_->ItemColors(index.row(), selected);
        // Normal and highlight roles get the same pair, because ItemColors has already taken the
        // selection into account. The style then draws these colours whichever role it picks.
        o.palette.setColor(QPalette::Text, ColorToQColor(c.font));
        o.palette.setColor(QPalette::HighlightedText, ColorToQColor(c.font));
        o.palette.setColor(QPalette::Base, ColorToQColor(c.brush));
        o.palette.setColor(QPalette::Highlight, ColorToQColor(c.brush));
        painter->fillRect(o.rect, ColorToQColor(c.brush));
        QStyledItemDelegate::paint(painter, o, index);
    }

private:
    const TCustomComboBox* combo_;
};

} // namespace

TCustomComboBox::TItemColors TCustomComboBox::ItemColors(int index, bool selected) const {
    if ((style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable) && OnItemColors) return OnItemColors(index, selected);
    return selected ? TItemColors{clHighlightText, clHighlight} : TItemColors{clWindowText, Color()};
}

void TCustomComboBox::SetStyle(TComboBoxStyle s) {
    const bool dono = s == csOwnerDrawFixed || s == csOwnerDrawVariable;
    // The delegate is swapped only when crossing between owner-drawn and the rest; going from
    // csOwnerDrawFixed to csOwnerDrawVariable keeps it. The test needs the old style, so it must
    // come before style_ is assigned.
    if (dono != (style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable)) {
        QAbstractItemView* v = Combo()->view();
        QAbstractItemDelegate* antigo = v->itemDelegate();
        v->setItemDelegate(dono ? static_cast<QAbstractItemDelegate*>(new ComboItemDelegate(this, v))
                                : static_cast<QAbstractItemDelegate*>(new QStyledItemDelegate(v)));
        // A view does not delete the delegate it is given up for another, so the old one is
        // removed here if the view is its parent, and left alone if it belongs elsewhere.
        if (antigo && antigo->parent() == v) antigo->deleteLater();
    }
    style_ = s;
    syncing_ = true;
    bool editable = s == csDropDown || s == csSimple;
    Combo()->setEditable(editable);
    syncing_ = false;
    if (editable) ConnectEditor();
    // Pushes index and text again, since the switch may have replaced the editor. With no item
    // selected this also empties the text.
    SetItemIndex(itemIndex_);
}

void TCustomComboBox::SetDropDownCount(int n) {
    dropDownCount_ = n;
    // Qt gets at least one visible row, while dropDownCount_ keeps the number as given.
    Combo()->setMaxVisibleItems(std::max(1, n));
}

void TCustomComboBox::SetSorted(bool v) {
    sorted_ = v;
    ItemsChanged();
}

bool TCustomComboBox::DroppedDown() const { return Combo()->view() && Combo()->view()->isVisible(); }

void TCustomComboBox::SetDroppedDown(bool v) {
    if (v) Combo()->showPopup();
    else Combo()->hidePopup();
}

void TCustomComboBox::Clear() {
    items_.Clear();
    SetItemIndex(-1);
    text_.clear();
}

// The path of a user's choice: the selection is stored first, then OnChange, OnSelect and Click
// run in that order. -1 is let through; other values outside the list are ignored.
void TCustomComboBox::UserSelect(int index) {
    if (index < -1 || index >= items_.Count()) return;
    SetItemIndex(index);
    if (OnChange) OnChange(this);
    if (OnSelect) OnSelect(this);
    Click();
}

bool TCustomComboBox::WantsKey(Word key, TShiftState) const {
    // Enter and Esc are claimed only while the list is open, where they choose or close; a closed
    // combo leaves them to others.
    return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || (key == VK_RETURN && DroppedDown()) ||
           (key == VK_ESCAPE && DroppedDown());
}

void TCustomComboBox::ColorChanged() { SetBaseColor(Widget(), Color()); }

// ---------------------------------------------------------------- list box

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner, new QListWidget) {
    SetTabStop(true);
    InitColor(clWindow);
    SetBounds(0, 0, 121, 97);
    items_.OnChange = [this] { ItemsChanged(); };
    QListWidget* l = List();
    GuardedConnect(l, &QListWidget::itemClicked, l, this, [this](QListWidgetItem*) {
        if (!syncing_) Click();
    });
    GuardedConnect(l, &QListWidget::itemDoubleClicked, l, this, [this](QListWidgetItem*) {
        if (!syncing_) DblClick();
    });
}

QListWidget* TCustomListBox::List() const { return qobject_cast<QListWidget*>(Widget()); }

// Rebuilds the rows from items_. The selection lives in the QListWidget alone, so clear() loses it
// and nothing here restores it, unlike the combo, which keeps an index of its own.
void TCustomListBox::ItemsChanged() {
    if (sorted_) {
        QStringList l = items_.ToStringList();
        l.sort(Qt::CaseInsensitive);
        if (l != items_.ToStringList()) {
            items_.OnChange = nullptr;
            items_.Assign(l);
            items_.OnChange = [this] { ItemsChanged(); };
        }
    }
    syncing_ = true;
    List()->clear();
    List()->addItems(items_.ToStringList());
    syncing_ = false;
}

int TCustomListBox::ItemIndex() const { return List()->currentRow(); }

void TCustomListBox::SetItemIndex(int i) {
    syncing_ = true;
    if (i < 0 || i >= items_.Count()) {
        List()->setCurrentRow(-1);
        // With multiple selection, rows can be selected without being current, so the selection is
        // cleared as well.
        List()->clearSelection();
    } else {
        List()->setCurrentRow(i);
    }
    syncing_ = false;
}

void TCustomListBox::SetMultiSelect(bool v) {
    multiSelect_ = v;
    List()->setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TCustomListBox::Selected(int index) const {
    QListWidgetItem* it = List()->item(index);
    // item() returns null for an index out of range. That raises an exception here, whereas
    // SetItemIndex takes such an index as no selection.
    if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return it->isSelected();
}

void TCustomListBox::SetSelected(int index, bool v) {
    QListWidgetItem* it = List()->item(index);
    if (!it) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    syncing_ = true;
    it->setSelected(v);
    syncing_ = false;
}

int TCustomListBox::SelCount() const { return static_cast<int>(List()->selectedItems().size()); }

void TCustomListBox::SetSorted(bool v) {
    sorted_ = v;
    ItemsChanged();
}

// Stands in for a click on a row: SetItemIndex runs no Click itself, so it is called here. An
// index outside the list changes nothing.
void TCustomListBox::UserSelect(int index) {
    if (index < 0 || index >= items_.Count()) return;
    SetItemIndex(index);
    Click();
}

void TCustomListBox::ColorChanged() { SetBaseColor(Widget(), Color()); }

// --------------------------------------------------------------- group box

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner, new QGroupBox) {
    SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::CaptionChanged() {
    if (auto* g = static_cast<QGroupBox*>(Widget())) g->setTitle(caption_);
    Realign();   // the title decides where the inside begins
}

void TCustomGroupBox::ClientRect(int& left, int& top, int& width, int& height) const {
    // The frame and the caption line are not client area: what lies inside
    // them is the style's, which draws the title lower than the text height.
    auto* g = static_cast<QGroupBox*>(Widget());
    if (!g) {
        // An estimate for when there is no widget: a 2-pixel frame and one line of text on top. At
        // 185 by 105 with a font height of 13, the inside is 181 wide and 105 - 13 - 2 = 90 high.
        QFontMetrics fm(Font()->ToQFont());
        left = 2;
        top = fm.height();
        width = std::max(0, Width() - 4);
        height = std::max(0, Height() - top - 2);
        return;
    }
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    // Replaces the rectangle that initFrom took from the widget, so the result follows the
    // control's own Width and Height.
    opt.rect = QRect(0, 0, Width(), Height());
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect inner = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, g);
    left = inner.left();
    top = inner.top();
    // A box smaller than its frame and title would give a negative size, which is reported as 0.
    width = std::max(0, inner.width());
    height = std::max(0, inner.height());
}

} // namespace vcl
