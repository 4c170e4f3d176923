/*
 * Builds panels, radio groups, timers, bevels, images and splitters on plain Qt widgets. Setters
 * store a value and then either restyle the widget or ask for a new layout, so the fields are the
 * source of truth and the Qt widget follows them. Timers do not run by themselves: each one
 * registers in a shared list and reports its changes to the UI seam, which decides how ticks
 * arrive. Timer ticks and splitter drags enter application handlers through GuardedCall, so a
 * failing handler does not unwind into Qt.
 */
#include "platform/ui/ExtCtrls.h"

#include "platform/ui/UiSeam.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSplitterHandle>
#include <QTimer>

namespace vcl {

// ------------------------------------------------------------------ panel

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner, new QFrame) {
    // The caption is a child label of the frame. It ignores the mouse so that clicks reach the
    // panel, and it is lowered so that controls placed on the panel cover it.
    auto* label = new QLabel(Widget());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->lower();
    captionLabel_ = label;
    SetBounds(0, 0, 185, 41);
    ApplyFrame();
}

// Total inset on each side, shared by the layout and the caption. With a border width of 3, both
// bevels on at width 2 and a single border it is 3 + 2 + 2 + 1 = 8, so a panel 100 wide leaves 84
// for its children.
int TCustomPanel::FrameWidth() const {
    int w = borderWidth_;
    if (bevelOuter_ != bvNone) w += bevelWidth_;
    if (bevelInner_ != bvNone) w += bevelWidth_;
    if (borderStyle_ == bsSingle) w += 1;
    return w;
}

void TCustomPanel::ApplyFrame() {
    auto* f = static_cast<QFrame*>(Widget());
    if (!f) return;
    if (bevelOuter_ == bvNone && bevelInner_ == bvNone && borderStyle_ == bsNone) {
        f->setFrameStyle(QFrame::NoFrame);
    } else {
        QFrame::Shadow sh = bevelOuter_ == bvLowered ? QFrame::Sunken : QFrame::Raised;
        f->setFrameStyle(QFrame::Panel | sh);
        // A bevel width of 0 still draws a one-pixel line, because a bevel or border was asked
        // for.
        f->setLineWidth(std::max(1, bevelWidth_));
    }
    // The same properties feed FrameWidth, so the children have to be laid out again after any of
    // them changes.
    Realign();
}

void TCustomPanel::SetBevelOuter(TBevelCut b) { bevelOuter_ = b; ApplyFrame(); }
void TCustomPanel::SetBevelInner(TBevelCut b) { bevelInner_ = b; ApplyFrame(); }
void TCustomPanel::SetBevelWidth(int w) { bevelWidth_ = w; ApplyFrame(); }
void TCustomPanel::SetBorderStyle(TBorderStyle b) { borderStyle_ = b; ApplyFrame(); }
void TCustomPanel::SetBorderWidth(int w) { borderWidth_ = w; ApplyFrame(); }

void TCustomPanel::SetAlignment(TAlignment a) {
    alignment_ = a;
    CaptionChanged();
}

// Refreshes the label from the caption and alignment. It does nothing until the constructor has
// stored the label.
void TCustomPanel::CaptionChanged() {
    auto* l = static_cast<QLabel*>(captionLabel_);
    if (!l) return;
    // A doubled ampersand stands for a literal one: "Save && Exit" is shown as "Save & Exit".
    l->setText(QString(caption_).replace(QLatin1String("&&"), QLatin1String("&")));
    Qt::Alignment h = alignment_ == taLeftJustify ? Qt::AlignLeft : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
    l->setAlignment(h | Qt::AlignVCenter);
    Realign();
}

// Despite being const, this also places the caption label, so the caption follows the client area
// whenever the area is asked for. At the initial 185 x 41 with a frame of 1, the area is 183 x 39
// at (1, 1) and the label starts at x = 3 with a width of 179.
void TCustomPanel::ClientRect(int& left, int& top, int& width, int& height) const {
    int f = FrameWidth();
    left = f;
    top = f;
    width = std::max(0, Width() - 2 * f);
    height = std::max(0, Height() - 2 * f);
    if (auto* l = static_cast<QLabel*>(captionLabel_)) {
        l->setGeometry(left + 2, top, std::max(0, width - 4), height);
        l->setVisible(!caption_.isEmpty());
        l->lower();
    }
}

// ------------------------------------------------------------ radio group

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {
    SetTabStop(true);
    // A change to the item list recreates the buttons, so pointers obtained from Buttons() do not
    // survive it.
    items_.OnChange = [this] { Rebuild(); };
}

// Replaces the buttons with one per item. The choice is kept by position, not by text: inserting
// an item above the chosen one leaves the same index selected.
void TCustomRadioGroup::Rebuild() {
    updating_ = true;
    for (TRadioButton* b : buttons_) delete b;
    buttons_.clear();
    for (int i = 0; i < items_.Count(); ++i) {
        auto* b = new TRadioButton(this);
        b->SetCaption(items_[i]);
        b->SetParent(this);
        // The handler carries the position its button had when built, which stays right because
        // any change to the items builds new buttons. While updating_ is set, checking a button
        // from code neither changes the index nor raises a click.
        b->OnClick = [this, i](TObject*) {
            if (updating_) return;
            itemIndex_ = i;
            Click();
        };
        buttons_.push_back(b);
    }
    // An index past the shortened list means no choice: index 4 becomes -1 when only three items
    // are left.
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    if (itemIndex_ >= 0) buttons_[static_cast<size_t>(itemIndex_)]->SetChecked(true);
    updating_ = false;
    Realign();
}

// Accepts -1 for no choice; other values must name an existing item, otherwise EListError is
// thrown and nothing changes.
void TCustomRadioGroup::SetItemIndex(int i) {
    if (i < -1 || i >= items_.Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    if (i == itemIndex_) return;
    // Clearing the choice is silent. The handlers are held off by updating_, so the index is set
    // here and no Click follows, unlike choosing an item below.
    if (i < 0) {
        updating_ = true;
        for (TRadioButton* b : buttons_) b->SetChecked(false);
        updating_ = false;
        itemIndex_ = -1;
        return;
    }
    buttons_[static_cast<size_t>(i)]->SetChecked(true);   // its handler sets the index and clicks
}

void TCustomRadioGroup::SetColumns(int c) {
    // At least one column, since AlignControls divides by this number.
    columns_ = std::max(1, c);
    Realign();
}

// Fills the columns from top to bottom. Five items in two columns give (5 + 1) / 2 = 3 rows: items
// 0 to 2 go in the first column, 3 and 4 in the second. In an area 200 wide each column gets 100
// and each button 92, starting 6 pixels in.
void TCustomRadioGroup::AlignControls() {
    int l, t, w, h;
    ClientRect(l, t, w, h);
    int n = static_cast<int>(buttons_.size());
    if (n == 0) return;
    int rows = (n + columns_ - 1) / columns_;
    int colWidth = w / columns_;
    int rowHeight = rows > 0 ? h / rows : h;
    for (int i = 0; i < n; ++i) {
        int col = i / rows, row = i % rows;
        buttons_[static_cast<size_t>(i)]->SetBounds(l + 6 + col * colWidth, t + row * rowHeight, colWidth - 8,
                                                    std::min(rowHeight, 20));
    }
}

// ------------------------------------------------------------------ timer

namespace {
// A static inside a function is created on first use, so a timer built during static
// initialisation still finds the list.
std::vector<TTimer*>& Timers() {
    static std::vector<TTimer*> t;
    return t;
}
} // namespace

// A new seam takes over every live timer (tests stop the real ones).
void RefreshTimers() {
    for (TTimer* t : Timers()) Ui().TimerChanged(*t);
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    Timers().push_back(this);
    Ui().TimerChanged(*this);
}

// Leaves the list first, so RefreshTimers can no longer reach this object. The seam is not told
// about the end; the Qt timer is stopped and deleted here.
TTimer::~TTimer() {
    Timers().erase(std::remove(Timers().begin(), Timers().end(), this), Timers().end());
    enabled_ = false;
    if (timer_) timer_->stop();
    delete timer_;
}

void TTimer::SetEnabled(bool v) {
    // Setting the same value again does not reach the seam, so it cannot restart a running period.
    // SetInterval follows the same rule.
    if (v == enabled_) return;
    enabled_ = v;
    Ui().TimerChanged(*this);
}

void TTimer::SetInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    Ui().TimerChanged(*this);
}

TDispatchOutcome TTimer::Tick() {
    return GuardedCall(this, [this] {
        if (OnTimer) OnTimer(this);
    });
}

void TTimer::StopPlatformTimer() {
    if (timer_) timer_->stop();
}

// The Qt timer is created only when first asked for; a seam that never asks leaves timer_ null,
// which the destructor and StopPlatformTimer allow for.
QTimer* TTimer::QtTimer() {
    if (!timer_) {
        timer_ = new QTimer;
        // The timer is also the context of the connection, so the lambda, which holds this object,
        // goes when the timer is deleted.
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
            // A timeout that arrives after the timer was disabled produces no tick.
            if (enabled_) Tick();
        });
    }
    return timer_;
}

// ------------------------------------------------------------------ bevel

namespace {
// Draws the bevel as Delphi does: a shadow line and a highlight line, on the
// edge the shape names.
class BevelWidget : public QWidget {
public:
    // Copies of the TBevel properties, written by TBevel::SetShape. Painting reads only these.
    TBevelShape shape = bsBox;
    TBevelStyle style = bsLowered;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QColor dark = ColorToQColor(clBtnShadow), light = Qt::white;
        // Raised is the same drawing with the two colours exchanged, so the highlight comes first.
        if (style == bsRaised) std::swap(dark, light);
        // Coordinates of the last column and row: a widget 50 wide has w = 49.
        int w = width() - 1, h = height() - 1;
        auto hline = [&](int y) {
            p.setPen(dark);
            p.drawLine(0, y, w, y);
            p.setPen(light);
            p.drawLine(0, y + 1, w, y + 1);
        };
        auto vline = [&](int x) {
            p.setPen(dark);
            p.drawLine(x, 0, x, h);
            p.setPen(light);
            p.drawLine(x + 1, 0, x + 1, h);
        };
        switch (shape) {
        case bsTopLine: hline(0); break;
        // The pair of lines takes two rows, so it starts one row early: at height 50 the dark line
        // is on row 48 and the light one on row 49, the last.
        case bsBottomLine: hline(h - 1); break;
        case bsLeftLine: vline(0); break;
        case bsRightLine: vline(w - 1); break;
        case bsSpacer: break;
        // Two outlines shifted by one pixel give an etched frame, where the box below has a dark
        // top and left and a light bottom and right.
        case bsFrame:
            p.setPen(dark);
            p.drawRect(0, 0, w - 1, h - 1);
            p.setPen(light);
            p.drawRect(1, 1, w - 1, h - 1);
            break;
        default:
            p.setPen(dark);
            p.drawLine(0, 0, w, 0);
            p.drawLine(0, 0, 0, h);
            p.setPen(light);
            p.drawLine(0, h, w, h);
            p.drawLine(w, 0, w, h);
        }
    }
};
} // namespace

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner, new BevelWidget) {
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetBounds(0, 0, 50, 50);
    SetShape(bsBox);
}

void TBevel::SetShape(TBevelShape s) {
    shape_ = s;
    auto* b = static_cast<BevelWidget*>(Widget());
    b->shape = s;
    b->style = style_;
    b->update();
}

// Goes through SetShape because that is where both properties are copied to the widget and the
// repaint is asked for.
void TBevel::SetStyle(TBevelStyle s) {
    style_ = s;
    SetShape(shape_);
}

// ------------------------------------------------------------------ image

TImage::TImage(TComponent* owner) : TGraphicControl(owner, new QLabel) { SetBounds(0, 0, 105, 105); }

void TImage::LoadFromFile(const QString& file) {
    // Loads into a local picture first, so a file that cannot be read leaves the shown picture as
    // it was.
    QPixmap p;
    if (!p.load(file)) throw EInvalidOperation(QStringLiteral("Cannot load picture \"%1\"").arg(file));
    static_cast<QLabel*>(Widget())->setPixmap(p);
    Apply();
}

void TImage::SetPixmap(const QPixmap& picture) {
    static_cast<QLabel*>(Widget())->setPixmap(picture);
    Apply();
}

void TImage::Clear() { static_cast<QLabel*>(Widget())->clear(); }

bool TImage::Empty() const { return static_cast<QLabel*>(Widget())->pixmap().isNull(); }

void TImage::SetStretch(bool v) { stretch_ = v; Apply(); }
void TImage::SetCenter(bool v) { center_ = v; Apply(); }

void TImage::Apply() {
    auto* l = static_cast<QLabel*>(Widget());
    l->setScaledContents(stretch_);
    l->setAlignment(center_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

// --------------------------------------------------------------- splitter

namespace {
// Turns mouse events on the splitter widget into MoveBy calls. It is a child of that widget, so Qt
// deletes it along with the widget.
class SplitterDrag : public QObject {
public:
    SplitterDrag(QWidget* w, TSplitter* s) : QObject(w), splitter_(s) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        bool vertical = splitter_->Align() == alTop || splitter_->Align() == alBottom;
        auto pos = [vertical](QEvent* ev) {
            // Global positions are used because the splitter itself moves during the drag;
            // positions relative to it would shift under the mouse.
            QPointF p = static_cast<QMouseEvent*>(ev)->globalPosition();
            return static_cast<int>(vertical ? p.y() : p.x());
        };
        switch (e->type()) {
        case QEvent::MouseButtonPress: dragging_ = true; last_ = pos(e); return true;
        case QEvent::MouseMove:
            if (dragging_) {
                int p = pos(e);
                if (p != last_) {
                    int d = p - last_;
                    // The position is stored before the move, so the same distance is not applied
                    // twice if the call fails or another mouse event arrives inside it.
                    last_ = p;
                    GuardedCall(splitter_, [this, d] { splitter_->MoveBy(d); });
                }
            }
            // Plain hovering is passed on; moves are consumed only during a drag.
            return dragging_;
        case QEvent::MouseButtonRelease: dragging_ = false; return true;
        default: return false;
        }
    }

private:
    TSplitter* splitter_;
    bool dragging_ = false;
    int last_ = 0;
};
} // namespace

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner, new QFrame) {
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    static_cast<QFrame*>(Widget())->setCursor(Qt::SplitHCursor);
    new SplitterDrag(Widget(), this);
}

// Finds the visible control with the same alignment whose edge touches the splitter exactly. With
// alLeft, a control at 0 with width 120 matches a splitter whose Left is 120; a gap of one pixel
// is no match.
TControl* TSplitter::ResizedControl() const {
    TWinControl* p = Parent();
    if (!p) return nullptr;
    for (int i = 0; i < p->ControlCount(); ++i) {
        TControl* c = p->Controls(i);
        if (c == this || c->Align() != Align() || !c->Visible()) continue;
        bool next = false;
        switch (Align()) {
        case alLeft: next = c->Left() + c->Width() == Left(); break;
        case alRight: next = c->Left() == Left() + Width(); break;
        case alTop: next = c->Top() + c->Height() == Top(); break;
        case alBottom: next = c->Top() == Top() + Height(); break;
        default: break;
        }
        if (next) return c;
    }
    return nullptr;
}

// On the right and bottom sides the control lies beyond the splitter, so a positive delta shrinks
// it. With a minimum of 30, a left control 35 wide moved by -10 stops at 30. OnMoved fires even if
// the minimum absorbed the whole move.
void TSplitter::MoveBy(int delta) {
    TControl* c = ResizedControl();
    if (!c || delta == 0) return;
    switch (Align()) {
    case alLeft: c->SetWidth(std::max(minSize_, c->Width() + delta)); break;
    case alRight: c->SetWidth(std::max(minSize_, c->Width() - delta)); break;
    case alTop: c->SetHeight(std::max(minSize_, c->Height() + delta)); break;
    case alBottom: c->SetHeight(std::max(minSize_, c->Height() - delta)); break;
    default: return;
    }
    if (OnMoved) OnMoved(this);
}

} // namespace vcl
