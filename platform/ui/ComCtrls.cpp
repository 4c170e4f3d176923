/*
 * Presents Qt's tab, tree, progress, label, frame and text widgets as VCL-style controls. The
 * objects here hold the state (pages, items, panels, line attributes), and the widgets are filled
 * or laid out again from it after a change. Flags such as syncing_, settingText_ and laying_ mark
 * the control's own writes, so that what they trigger is not taken for user input or for a new
 * layout request. Sheets and their page control point at each other, and AddPage and RemovePage
 * change both sides together. A page change by the user passes through OnChanging and OnChange,
 * while one made by code goes straight to SetActivePage.
 */
#include "platform/ui/ComCtrls.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/FlatToolButton.h"
#include "platform/ui/Forms.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QToolButton>

#include <algorithm>

namespace vcl {

// --------------------------------------------------------------- tab sheet

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner, new QWidget) {
    InitVisible(true);
    SetBounds(0, 0, 185, 100);
}

TTabSheet::~TTabSheet() {
    // Takes the sheet off the list, so that the page control keeps no pointer to a dead sheet.
    if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* p) { SetParent(p); }

void TTabSheet::SetParent(TWinControl* parent) {
    auto* pc = dynamic_cast<TPageControl*>(parent);
    // The sheet leaves its old page control before the parent changes and joins the new one after,
    // when it is already a child there. Setting the same page control again does neither, so a
    // sheet is not listed twice.
    if (pageControl_ && pageControl_ != pc) pageControl_->RemovePage(this);
    TWinControl::SetParent(parent);
    if (pc && pageControl_ != pc) pc->AddPage(this);
}

void TTabSheet::SetTabVisible(bool v) {
    if (v == tabVisible_) return;
    tabVisible_ = v;
    if (!pageControl_) return;
    // tabVisible_ is already false here, so the search passes over this sheet and gives null when
    // no other tab is visible. In the reverse case, a sheet shown while none is active becomes the
    // active one.
    if (!v && pageControl_->active_ == this) pageControl_->SetActivePage(pageControl_->FindNextPage(this, true, true));
    else if (v && !pageControl_->active_) pageControl_->SetActivePage(this);
    pageControl_->SyncTabs();
}

int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& p = pageControl_->pages_;
    return static_cast<int>(std::find(p.begin(), p.end(), this) - p.begin());
}

void TTabSheet::SetPageIndex(int i) {
    if (!pageControl_) return;
    auto& p = pageControl_->pages_;
    p.erase(std::find(p.begin(), p.end(), this));
    // Clamped after the erase, against the shortened list. With three pages, index 5 becomes 2,
    // which is the end.
    i = std::clamp(i, 0, static_cast<int>(p.size()));
    p.insert(p.begin() + i, this);
    pageControl_->SyncTabs();
}

// Counts visible tabs before this one, unlike PageIndex. With A, a hidden B and C, sheet C has
// page index 2 and tab index 1.
int TTabSheet::TabIndex() const {
    if (!pageControl_ || !tabVisible_) return -1;
    int n = 0;
    for (TTabSheet* s : pageControl_->pages_) {
        if (s == this) return n;
        if (s->tabVisible_) ++n;
    }
    return -1;
}

void TTabSheet::SetCaption(const QString& c) {
    caption_ = c;
    if (pageControl_) pageControl_->SyncTabs();
}

// ------------------------------------------------------------ page control

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner, new QTabWidget) {
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
    QTabWidget* t = Tabs();
    // The tab bar only shows tabs; the sheets live in our own stack so a
    // hidden tab keeps its sheet (Delphi's TabVisible).
    t->setDocumentMode(false);
    auto* stack = new QWidget(t);
    stack_ = stack;
    GuardedConnect(t->tabBar(), &QTabBar::tabBarClicked, t, this, [this](int index) {
        // Qt reports -1 for a click beside the tabs.
        if (syncing_ || index < 0) return;
        int n = 0;
        for (TTabSheet* s : pages_)
            if (s->tabVisible_ && n++ == index) {
                UserSelectPage(s);
                break;
            }
        SyncTabs();
    });
}

TPageControl::~TPageControl() {
    // Sheets may outlive the page control; without the null pointer their destructors would call
    // RemovePage on a dead object.
    for (TTabSheet* s : pages_) s->pageControl_ = nullptr;
    pages_.clear();
}

QTabWidget* TPageControl::Tabs() const { return qobject_cast<QTabWidget*>(Widget()); }

QWidget* TPageControl::ClientWidget() const { return stack_ ? stack_ : Widget(); }

void TPageControl::AddPage(TTabSheet* p) {
    pages_.push_back(p);
    p->pageControl_ = this;
    // The first visible sheet becomes active by direct assignment, so its OnShow does not fire.
    if (!active_ && p->tabVisible_) active_ = p;
    SyncTabs();
}

void TPageControl::RemovePage(TTabSheet* p) {
    pages_.erase(std::remove(pages_.begin(), pages_.end(), p), pages_.end());
    p->pageControl_ = nullptr;
    // No neighbour takes over: removing the active sheet leaves the control without an active page
    // until one is chosen or a visible sheet is added.
    if (active_ == p) active_ = nullptr;
    if (!Destroying()) SyncTabs();
}

// Rebuilds the tab bar from pages_ and shows or hides the sheets to match active_. It is called
// after a change to the list, a caption, a tab's visibility or the active page, and fires no page
// events itself.
void TPageControl::SyncTabs() {
    QTabWidget* t = Tabs();
    if (!t) return;
    syncing_ = true;
    QTabBar* bar = t->tabBar();
    while (bar->count() > 0) bar->removeTab(0);
    int current = -1, n = 0;
    for (TTabSheet* s : pages_) {
        if (!s->tabVisible_) continue;
        bar->addTab(QString(s->Caption()));
        // Positions in the bar count visible sheets only, so the active sheet's tab has to be
        // counted along the way.
        if (s == active_) current = n;
        ++n;
    }
    if (current >= 0) bar->setCurrentIndex(current);
    syncing_ = false;
    // Only the active sheet is visible, as Delphi's sheets are.
    for (TTabSheet* s : pages_) {
        s->InitVisible(s == active_);
        if (QWidget* w = s->Widget()) w->setVisible(s == active_);
    }
    Realign();
}

// At 289 by 193 with a bar 25 high, the stack gets 289 by 168 below the bar and the sheets 285 by
// 164, which leaves a border of two pixels. Hidden sheets are sized too, so they already fit when
// shown. The lower bound of 0 covers a control smaller than its tab bar.
void TPageControl::AlignControls() {
    QTabWidget* t = Tabs();
    if (!t) return;
    QTabBar* bar = t->tabBar();
    int bh = bar->count() > 0 ? bar->sizeHint().height() : 0;
    bar->setGeometry(0, 0, Width(), bh);
    bar->setVisible(bar->count() > 0);
    if (stack_) stack_->setGeometry(0, bh, Width(), std::max(0, Height() - bh));
    for (TTabSheet* s : pages_) s->SetBoundsNoAlign(2, 2, std::max(0, Width() - 4), std::max(0, Height() - bh - 4));
}

void TPageControl::ShowPage(TTabSheet* p) {
    TTabSheet* old = active_;
    if (old == p) return;
    // The new page is in place and laid out before the events run, so a handler that asks for the
    // active page gets the new one. The old page's OnHide comes before the new page's OnShow.
    // Either side may be null.
    active_ = p;
    SyncTabs();
    if (old && old->OnHide) old->OnHide(old);
    if (p && p->OnShow) p->OnShow(p);
}

void TPageControl::SetActivePage(TTabSheet* p) {
    // A sheet of another page control is ignored, whereas null is accepted and leaves no page
    // active.
    if (p && p->pageControl_ != this) return;
    if (p == active_) return;
    // The focus does not stay on a control of a page that goes out of view.
    if (TForm* f = ParentForm())
        if (active_ && f->ActiveControl() && active_->ContainsControl(f->ActiveControl())) f->DefocusControl(active_, false);
    ShowPage(p);
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int i) {
    if (i < 0 || i >= PageCount()) SetActivePage(nullptr);
    else SetActivePage(pages_[static_cast<size_t>(i)]);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const {
    if (pages_.empty()) return nullptr;
    int n = PageCount();
    auto it = std::find(pages_.begin(), pages_.end(), current);
    // With an unknown or null current page, the start is chosen so that the first step lands on
    // page 0 going forward and on the last page going back.
    int start = it == pages_.end() ? (goForward ? n - 1 : 0) : static_cast<int>(it - pages_.begin());
    int i = start;
    do {
        // Wraps at both ends: with three pages, forward from 2 gives 0, and back from 0 gives (0 +
        // 2) % 3 = 2. The start page is tested last, so the current page itself is returned when
        // no other fits.
        i = goForward ? (i + 1) % n : (i + n - 1) % n;
        TTabSheet* s = pages_[static_cast<size_t>(i)];
        if (!checkTabVisible || s->tabVisible_) return s;
    } while (i != start);
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward, bool checkTabVisible) {
    if (TTabSheet* p = FindNextPage(active_, goForward, checkTabVisible)) UserSelectPage(p);
}

// The path for user actions: OnChanging can refuse by clearing allow, and OnChange follows once
// the page has changed. SetActivePage called directly from code fires neither.
void TPageControl::UserSelectPage(TTabSheet* p) {
    if (!p || p == active_ || p->pageControl_ != this) return;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return;
    SetActivePage(p);
    if (OnChange) OnChange(this);
}

// ------------------------------------------------------------ progress bar

// --------------------------------------------------------------- list view

TListView::TListView(TComponent* owner) : TWinControl(owner, new QTreeWidget) {
    SetTabStop(true);
    InitColor(clWindow);
    SetBounds(0, 0, 250, 150);
    QTreeWidget* t = Tree();
    t->setRootIsDecorated(false);
    t->setColumnCount(0);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    GuardedConnect(t, &QTreeWidget::itemClicked, t, this, [this](QTreeWidgetItem*, int) {
        if (!syncing_) Click();
    });
    GuardedConnect(t, &QTreeWidget::itemDoubleClicked, t, this, [this](QTreeWidgetItem*, int) {
        if (!syncing_) DblClick();
    });
}

TListView::~TListView() = default;

QTreeWidget* TListView::Tree() const { return qobject_cast<QTreeWidget*>(Widget()); }

void TListView::AddColumn(const QString& caption, int width) {
    columns_.push_back({caption, width});
    // Labels and widths are set again for all columns, with columns_ as the source.
    QStringList titulos;
    for (const auto& c : columns_) titulos << c.Caption;
    Tree()->setColumnCount(static_cast<int>(columns_.size()));
    Tree()->setHeaderLabels(titulos);
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i) Tree()->setColumnWidth(i, columns_[i].Width);
}

// The returned pointer stays good until Delete or Clear, because the items are held through
// unique_ptr and do not move when the vector grows. Redraw rebuilds all rows, so adding an item
// also drops the selection.
TListItem* TListView::Add(const QString& caption, const QStringList& subItems) {
    auto item = std::make_unique<TListItem>();
    item->Caption = caption;
    item->SubItems = subItems;
    items_.push_back(std::move(item));
    Redraw();
    return items_.back().get();
}

void TListView::Delete(TListItem* item) {
    // An item that is not in the list removes nothing, though the rows are still rebuilt. After a
    // match the caller's pointer is dangling.
    std::erase_if(items_, [item](const auto& i) { return i.get() == item; });
    Redraw();
}

void TListView::Clear() {
    items_.clear();
    Redraw();
}

TListItem* TListView::Item(int index) const {
    if (index < 0 || index >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return items_[static_cast<size_t>(index)].get();
}

TListItem* TListView::Selected() const {
    // Relies on tree row i standing for items_[i], an order Redraw sets up. Without a current row
    // the index is -1, and the test below returns before currentItem is dereferenced. A row that
    // is current but not selected counts as no selection.
    const int i = Tree()->indexOfTopLevelItem(Tree()->currentItem());
    if (i < 0 || i >= Count() || !Tree()->currentItem()->isSelected()) return nullptr;
    return items_[static_cast<size_t>(i)].get();
}

// Null or an item that is not in the list just clears the selection. With syncing_ set, the click
// handlers stay quiet.
void TListView::SetSelected(TListItem* item) {
    syncing_ = true;
    Tree()->clearSelection();
    Tree()->setCurrentItem(nullptr);
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)].get() == item) {
            Tree()->setCurrentItem(Tree()->topLevelItem(i));
            Tree()->topLevelItem(i)->setSelected(true);
        }
    syncing_ = false;
}

// Does what a user's click does: selects the row, then fires Click. An index out of range is
// ignored here, whereas Item throws.
void TListView::UserSelect(int index) {
    if (index < 0 || index >= Count()) return;
    SetSelected(Item(index));
    Click();
}

// Clearing the tree deletes its rows and with them the selection. Changes made to a TListItem show
// up at the next call.
void TListView::Redraw() {
    syncing_ = true;
    Tree()->clear();
    for (const auto& i : items_) {
        auto* w = new QTreeWidgetItem(QStringList{i->Caption} + i->SubItems);
        Tree()->addTopLevelItem(w);
    }
    syncing_ = false;
}

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner, new QProgressBar) {
    SetBounds(0, 0, 150, 16);
    static_cast<QProgressBar*>(Widget())->setTextVisible(false);
    Apply();
}

void TProgressBar::Apply() {
    auto* p = static_cast<QProgressBar*>(Widget());
    // The range goes first, because Qt ignores a value outside the range in force.
    p->setRange(min_, max_);
    p->setValue(position_);
}

void TProgressBar::SetMin(int v) { min_ = v; SetPosition(position_); }
void TProgressBar::SetMax(int v) { max_ = v; SetPosition(position_); }

void TProgressBar::SetPosition(int v) {
    // std::clamp needs ordered bounds, and min_ may pass max_ while the two are being set one
    // after the other. With min_ 200 and max_ still 100, the upper bound becomes 200 and so does
    // the position. SetMin and SetMax come through here to fit the old position to the new range.
    position_ = std::clamp(v, min_, std::max(min_, max_));
    Apply();
}

// -------------------------------------------------------------- status bar

void TStatusPanel::SetText(const QString& t) {
    text_ = t;
    // bar_ is null for a panel that was not made by AddPanel; such a panel just stores its values.
    if (bar_) bar_->Layout();
}

void TStatusPanel::SetWidth(int w) {
    width_ = w;
    if (bar_) bar_->Layout();
}

void TStatusPanel::SetAlignment(TAlignment a) {
    alignment_ = a;
    if (bar_) bar_->Layout();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner, new QFrame) {
    auto* f = static_cast<QFrame*>(Widget());
    f->setFrameStyle(QFrame::NoFrame);
    auto* l = new QLabel(f);
    simpleLabel_ = l;
    SetBounds(0, 0, 200, 19);
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

TStatusPanel* TStatusBar::AddPanel() {
    // The bar owns the panel, and the returned pointer lasts until ClearPanels. The label is a
    // child of the bar's widget, and bar_ and label_ are both set before Layout uses the panel.
    auto p = std::make_unique<TStatusPanel>();
    p->bar_ = this;
    auto* l = new QLabel(Widget());
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setIndent(2);
    p->label_ = l;
    panels_.push_back(std::move(p));
    Layout();
    return panels_.back().get();
}

void TStatusBar::ClearPanels() {
    // The panels do not own their labels, so without this the labels would stay on the bar after
    // the panels are gone.
    for (auto& p : panels_) delete p->label_;
    panels_.clear();
    Layout();
}

void TStatusBar::SetSimplePanel(bool v) {
    simplePanel_ = v;
    Layout();
}

void TStatusBar::SetSimpleText(const QString& t) {
    simpleText_ = t;
    Layout();
}

void TStatusBar::AlignControls() {
    Layout();
    TWinControl::AlignControls();
}

void TStatusBar::Layout() {
    auto* simple = static_cast<QLabel*>(simpleLabel_);
    if (simple) {
        simple->setText(simpleText_);
        simple->setGeometry(2, 1, std::max(0, Width() - 4), std::max(0, Height() - 2));
        simple->setVisible(simplePanel_);
    }
    int x = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        auto& p = panels_[i];
        auto* l = static_cast<QLabel*>(p->label_);
        // The last panel takes the rest of the bar. With a bar of 200 and panels of 50 and 60, the
        // second starts at 50 and gets max(60, 150) = 150; its label is 148 wide, leaving a gap of
        // two pixels. Its stored width stays 60.
        int w = i + 1 == panels_.size() ? std::max(p->width_, Width() - x) : p->width_;
        l->setText(p->text_);
        Qt::Alignment h = p->alignment_ == taRightJustify ? Qt::AlignRight : p->alignment_ == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
        l->setAlignment(h | Qt::AlignVCenter);
        l->setGeometry(x, 1, std::max(0, w - 2), std::max(0, Height() - 2));
        // Panels and the simple text exclude each other: simplePanel_ hides the panels and shows
        // the label.
        l->setVisible(!simplePanel_);
        x += p->width_;
    }
}

// ---------------------------------------------------------------- tool bar

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner, new QFrame) {
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

void TToolBar::SetButtonWidth(int w) {
    buttonWidth_ = w;
    Realign();
}

void TToolBar::SetButtonHeight(int h) {
    buttonHeight_ = h;
    Realign();
}

void TToolBar::ControlsChanged() {
    std::vector<TControl*> now;
    // Controls still on the bar keep their order, those gone are dropped and new ones go to the
    // end. Entries of order_ are only compared here, not dereferenced, as some may no longer
    // exist.
    for (TControl* c : order_)
        for (int i = 0; i < ControlCount(); ++i)
            if (Controls(i) == c) now.push_back(c);
    for (int i = 0; i < ControlCount(); ++i)
        if (std::find(now.begin(), now.end(), Controls(i)) == now.end()) now.push_back(Controls(i));
    order_ = now;
    Realign();
}

void TToolBar::MoveControl(TControl* c, int left) {
    auto it = std::find(order_.begin(), order_.end(), c);
    if (it == order_.end()) return;
    // Taken out first, so that its old place does not count in the search. With A, B and C at 0,
    // 23 and 46, moving C to 23 finds B and gives A, C, B. The position asked for just decides the
    // order; the layout then sets the real one.
    order_.erase(it);
    // Before the first control that sits at or right of the new position.
    auto pos = std::find_if(order_.begin(), order_.end(), [left](TControl* o) { return o->Left() >= left; });
    order_.insert(pos, c);
    Realign();
}

void TToolBar::AlignControls() {
    // Stops a nested call, should placing a control ask for a new layout.
    if (laying_) return;
    laying_ = true;
    int x = 0;
    for (TControl* c : order_) {
        // A hidden control takes no room but keeps its place in order_.
        if (!c->Visible()) continue;
        int w = c->Width();
        int h = c->Height();
        if (auto* tb = dynamic_cast<TToolButton*>(c)) {
            if (tb->Style() == tbsSeparator || tb->Style() == tbsDivider) {
                // A separator as wide as a normal button is taken as having no width of its own
                // and gets 8. With buttonWidth_ 23, a width of 23 becomes 8 while 12 stays 12; the
                // resulting 8 also holds at the next layout.
                w = c->Width() > 0 && c->Width() != buttonWidth_ ? c->Width() : 8;
                h = buttonHeight_;
            } else {
                w = buttonWidth_;
                h = buttonHeight_;
            }
        } else if (dynamic_cast<TSpeedButton*>(c)) {
            // A speed button keeps its width and takes the bar's button height; controls of other
            // kinds keep both.
            h = buttonHeight_;
        }
        c->SetBoundsNoAlign(x, 0, w, h);
        x += w;
    }
    laying_ = false;
}

// -------------------------------------------------------------- tool button

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner, new FlatToolButton) {
    auto* b = static_cast<QToolButton*>(Widget());
    b->setFocusPolicy(Qt::NoFocus);
    // Auto-raise selects the flat drawing in FlatToolButton::paintEvent.
    b->setAutoRaise(true);
    SetBounds(0, 0, 23, 22);
    GuardedConnect(b, &QToolButton::clicked, b, this, [this](bool) { Click(); });
}

void TToolButton::SetStyle(TToolButtonStyle s) {
    style_ = s;
    auto* b = static_cast<QToolButton*>(Widget());
    b->setCheckable(s == tbsCheck);
    if (s == tbsSeparator || s == tbsDivider) {
        b->setEnabled(false);
        b->setText(QString());
        // Having a style sheet at all makes FlatToolButton leave the drawing to Qt, which is what
        // shows the divider's left border.
        b->setStyleSheet(s == tbsDivider ? QStringLiteral("QToolButton{border:none;border-left:1px solid #a0a0a0;margin:3px 3px;}")
                                         : QStringLiteral("QToolButton{border:none;}"));
    }
    if (auto* bar = dynamic_cast<TToolBar*>(Parent())) bar->Realign();
}

void TToolButton::SetDown(bool v) {
    down_ = v;
    // Qt ignores this unless the style is tbsCheck, the one that makes the button checkable; down_
    // is stored either way.
    static_cast<QToolButton*>(Widget())->setChecked(v);
}

void TToolButton::SetLeft(int v) {
    // On a tool bar the value is a request for a place in the order, so Left may end up different
    // from v.
    if (auto* bar = dynamic_cast<TToolBar*>(Parent())) bar->MoveControl(this, v);
    else TGraphicControl::SetLeft(v);
}

void TToolButton::CaptionChanged() {
    // Separators and dividers show no text, whatever their caption.
    if (style_ == tbsButton || style_ == tbsCheck || style_ == tbsDropDown)
        static_cast<QToolButton*>(Widget())->setText(caption_);
}

// --------------------------------------------------------------- rich edit

TCustomRichEdit::TCustomRichEdit(TComponent* owner) : TCustomMemo(owner, new QTextEdit) {
    QTextEdit* te = TextEdit();
    te->setAcceptRichText(false);
    te->setTabChangesFocus(true);
    GuardedConnect(te, &QTextEdit::textChanged, te, this, [this] {
        // textChanged also fires when the control fills the document itself; the two flags keep
        // that from being read back as an edit.
        if (!settingText_ && !syncing_) UserEdited();
    });
}

QTextEdit* TCustomRichEdit::TextEdit() const { return qobject_cast<QTextEdit*>(Widget()); }

TTextAttributes TCustomRichEdit::LineAttributes(int index) const {
    if (index < 0 || index >= static_cast<int>(lineAttrs_.size()))
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return lineAttrs_[static_cast<size_t>(index)];
}

void TCustomRichEdit::SetWidgetText(const QString& t) {
    syncing_ = true;
    lines_.SetText(t);
    syncing_ = false;
    // All lines take the current attributes. The vector must match the line count before Render,
    // which indexes it by line.
    lineAttrs_.assign(static_cast<size_t>(lines_.Count()), selAttributes_);
    Render();
}

void TCustomRichEdit::LinesChanged() {
    // Lines that changed take the current attributes; the others keep theirs.
    QTextEdit* te = TextEdit();
    QStringList now = lines_.ToStringList();
    QStringList before;
    // The document still holds the text from before the change, so it serves as the old side of
    // the comparison.
    for (QTextBlock b = te->document()->begin(); b.isValid(); b = b.next()) before << b.text();
    // An empty QTextDocument still has one block. With no attributes stored it counts as no lines
    // at all.
    if (before.size() == 1 && before.first().isEmpty() && lineAttrs_.empty()) before.clear();
    qsizetype prefix = 0;
    while (prefix < now.size() && prefix < before.size() && now[prefix] == before[prefix]) ++prefix;
    qsizetype suffix = 0;
    // Bounded by what the prefix left over, so that no line is matched twice. Going from A, A to A
    // gives prefix 1 and suffix 0.
    while (suffix < now.size() - prefix && suffix < before.size() - prefix &&
           now[now.size() - 1 - suffix] == before[before.size() - 1 - suffix])
        ++suffix;
    std::vector<TTextAttributes> attrs(lineAttrs_.begin(), lineAttrs_.begin() + std::min<qsizetype>(prefix, lineAttrs_.size()));
    attrs.resize(static_cast<size_t>(prefix), defAttributes_);
    // Going from A, B, C to A, X, C gives prefix 1 and suffix 1: X takes selAttributes_, while A
    // and C keep theirs.
    for (qsizetype i = prefix; i < now.size() - suffix; ++i) attrs.push_back(selAttributes_);
    for (qsizetype i = before.size() - suffix; i < before.size(); ++i)
        attrs.push_back(i < static_cast<qsizetype>(lineAttrs_.size()) ? lineAttrs_[static_cast<size_t>(i)] : defAttributes_);
    // True when lines were just added at the end, as from A, B to A, B, C. The new lines are then
    // inserted alone, and the document is not rebuilt.
    bool appendOnly = prefix == before.size() && suffix == 0 && !before.isEmpty();
    lineAttrs_ = std::move(attrs);
    if (appendOnly) {
        bool was = settingText_;
        settingText_ = true;
        QTextCursor cur(te->document());
        cur.movePosition(QTextCursor::End);
        for (qsizetype i = prefix; i < now.size(); ++i) {
            const TTextAttributes& a = lineAttrs_[static_cast<size_t>(i)];
            QTextCharFormat f;
            f.setForeground(ColorToQColor(a.Color()));
            f.setFontWeight(a.Style().Contains(fsBold) ? QFont::Bold : QFont::Normal);
            f.setFontItalic(a.Style().Contains(fsItalic));
            f.setFontUnderline(a.Style().Contains(fsUnderline));
            // The document already holds at least one line here, so each added line needs a new
            // block first.
            cur.insertBlock();
            cur.insertText(now[i], f);
        }
        settingText_ = was;
        return;
    }
    Render();
}

void TCustomRichEdit::Render() {
    QTextEdit* te = TextEdit();
    // The former value is put back at the end rather than false, so a caller that had set the flag
    // keeps it.
    bool was = settingText_;
    settingText_ = true;
    te->clear();
    QTextCursor cur(te->document());
    QStringList now = lines_.ToStringList();
    for (qsizetype i = 0; i < now.size(); ++i) {
        const TTextAttributes& a = lineAttrs_[static_cast<size_t>(i)];
        QTextCharFormat f;
        f.setForeground(ColorToQColor(a.Color()));
        f.setFontWeight(a.Style().Contains(fsBold) ? QFont::Bold : QFont::Normal);
        f.setFontItalic(a.Style().Contains(fsItalic));
        f.setFontUnderline(a.Style().Contains(fsUnderline));
        if (a.Size() > 0) f.setFontPointSize(a.Size());
        // The cleared document already has one block, which the first line uses; a block before it
        // would leave an empty line on top.
        if (i > 0) cur.insertBlock();
        cur.insertText(now[i], f);
    }
    settingText_ = was;
}

// Goes the opposite way to Render: after typing, lines and attributes are read back from the
// document, one line per block.
void TCustomRichEdit::UserEdited() {
    QTextEdit* te = TextEdit();
    QStringList now;
    std::vector<TTextAttributes> attrs;
    for (QTextBlock b = te->document()->begin(); b.isValid(); b = b.next()) {
        now << b.text();
        TTextAttributes a;
        QTextCharFormat f = b.charFormat();
        auto it = b.begin();
        // The first fragment speaks for the whole line, so a line of mixed formats is stored with
        // the format it starts with. An empty line has no fragment and uses the block's own
        // format.
        if (!it.atEnd()) f = it.fragment().charFormat();
        a.SetColor(QColorToColor(f.foreground().color()));
        TFontStyles st;
        if (f.fontWeight() >= QFont::Bold) st << fsBold;
        if (f.fontItalic()) st << fsItalic;
        a.SetStyle(st);
        attrs.push_back(a);
    }
    syncing_ = true;
    lines_.Assign(now);
    syncing_ = false;
    // Stored after Assign, so the attributes end up matching the document line by line.
    lineAttrs_ = attrs;
    // Set before Change, so that code run from there already sees the text as modified.
    SetModified(true);
    Change();
}

QString TCustomRichEdit::Html() const { return TextEdit()->toHtml(); }

} // namespace vcl
