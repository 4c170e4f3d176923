/*
 * Keeps a tree of menu items apart from Qt and creates the Qt actions and submenus when they are
 * first needed. A menu owns a hidden root item whose sub-items are the top level. Action() creates
 * an item's QAction or brings it up to date, and changes to an item pass through Rebuild, which
 * refreshes the actions that already exist. Short-cuts are packed into one word and looked up in
 * the tree by IsShortCut, not by Qt.
 */
#include "platform/ui/Menus.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

namespace vcl {

void ForgetPopupMenu(TPopupMenu* m);   // Controls.cpp

// ------------------------------------------------------------- short-cuts

TShortCut ShortCut(Word key, TShiftState shift) {
    // The low 12 bits hold the key and leave the modifier bits free: Ctrl+S is 0x4000 | 0x53 =
    // 0x4053.
    TShortCut s = key & 0x0FFF;
    if (shift.Contains(ssShift)) s |= scShift;
    if (shift.Contains(ssCtrl)) s |= scCtrl;
    if (shift.Contains(ssAlt)) s |= scAlt;
    return s;
}

void ShortCutToKey(TShortCut sc, Word& key, TShiftState& shift) {
    key = sc & 0x0FFF;
    shift = TShiftState();
    if (sc & scShift) shift << ssShift;
    if (sc & scCtrl) shift << ssCtrl;
    if (sc & scAlt) shift << ssAlt;
}

namespace {
struct KeyName {
    Word key;
    const char* name;
};
const KeyName kKeyNames[] = {
    {VK_BACK, "BkSp"}, {VK_TAB, "Tab"}, {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"}, {VK_END, "End"}, {VK_HOME, "Home"}, {VK_LEFT, "Left"},
    {VK_UP, "Up"}, {VK_RIGHT, "Right"}, {VK_DOWN, "Down"}, {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
};

QString KeyToText(Word key) {
    for (const KeyName& k : kKeyNames)
        if (k.key == key) return QString::fromLatin1(k.name);
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return QString(QChar(key));
    if (key >= VK_F1 && key <= VK_F12) return QStringLiteral("F%1").arg(key - VK_F1 + 1);
    return QString();
}
} // namespace

QString ShortCutToText(TShortCut sc) {
    Word key;
    TShiftState shift;
    ShortCutToKey(sc, key, shift);
    QString name = KeyToText(key);
    // A key without a name gives no text at all, rather than a bare "Ctrl+".
    if (name.isEmpty()) return QString();
    QString prefix;
    if (shift.Contains(ssShift)) prefix += QStringLiteral("Shift+");
    if (shift.Contains(ssCtrl)) prefix += QStringLiteral("Ctrl+");
    if (shift.Contains(ssAlt)) prefix += QStringLiteral("Alt+");
    return prefix + name;
}

TShortCut TextToShortCut(const QString& text) {
    QString t = text.trimmed();
    TShortCut mods = 0;
    // Takes off prefixes in whatever order they come: "Ctrl+Shift+F3" leaves "F3" with scCtrl |
    // scShift, and the result is 0x6072. Text that names no known key gives 0, whatever its
    // modifiers.
    for (;;) {
        if (t.startsWith(QLatin1String("Shift+"), Qt::CaseInsensitive)) { mods |= scShift; t = t.mid(6); }
        else if (t.startsWith(QLatin1String("Ctrl+"), Qt::CaseInsensitive)) { mods |= scCtrl; t = t.mid(5); }
        else if (t.startsWith(QLatin1String("Alt+"), Qt::CaseInsensitive)) { mods |= scAlt; t = t.mid(4); }
        else break;
    }
    if (t.isEmpty()) return 0;
    for (const KeyName& k : kKeyNames)
        if (t.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) return mods | k.key;
    if (t.compare(QLatin1String("Return"), Qt::CaseInsensitive) == 0) return mods | VK_RETURN;
    if (t.compare(QLatin1String("Escape"), Qt::CaseInsensitive) == 0) return mods | VK_ESCAPE;
    if (t.compare(QLatin1String("Insert"), Qt::CaseInsensitive) == 0) return mods | VK_INSERT;
    if (t.compare(QLatin1String("Delete"), Qt::CaseInsensitive) == 0) return mods | VK_DELETE;
    if (t.size() == 1) {
        QChar c = t.at(0).toUpper();
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return mods | c.unicode();
    }
    if (t.size() >= 2 && (t.at(0) == u'F' || t.at(0) == u'f')) {
        bool ok = false;
        int n = t.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 12) return mods | static_cast<Word>(VK_F1 + n - 1);
    }
    return 0;
}

// --------------------------------------------------------------- menu items

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    // Sub-items are detached, not deleted. Without this their own destructors would later call
    // Remove on an item that is gone.
    for (TMenuItem* i : items_) i->parent_ = nullptr;
    // The parent rebuilds its submenu here, so this must come before the action is deleted.
    if (parent_) parent_->Remove(this);
    delete action_.data();
    delete subMenu_.data();
}

TMenu* TMenuItem::Menu() const {
    const TMenuItem* i = this;
    while (i->parent_) i = i->parent_;
    // Only a menu's root has menu_ set, so an item not yet placed in a menu gives nullptr.
    return i->menu_;
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
    // An item already under this parent keeps its place; to move it, remove it first.
    if (!item || item->parent_ == this) return;
    if (item->parent_) item->parent_->Remove(item);
    // Positions out of range are pulled to the nearest end: -1 inserts first, 99 in a list of
    // three appends.
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    Rebuild();
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
    Rebuild();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TMenuItem* TMenuItem::FindShortCut(TShortCut sc) {
    if (sc == 0) return nullptr;
    // The test of parent_ keeps a menu's root from matching. The search goes depth first, so of
    // equal short-cuts the first in menu order wins.
    if (shortCut_ == sc && parent_) return this;
    for (TMenuItem* i : items_)
        if (TMenuItem* f = i->FindShortCut(sc)) return f;
    return nullptr;
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

// The action is created and connected once, so one trigger gives one click; the rest runs on each
// call to copy the item's state. Sub-items are updated by recursion.
QAction* TMenuItem::Action() {
    if (!action_) {
        auto* a = new QAction;
        action_ = a;
        GuardedConnect(a, &QAction::triggered, a, this, [this](bool) {
            if (enabled_) Click();
        });
    }
    auto* a = static_cast<QAction*>(action_.data());
    a->setSeparator(IsLine());
    // The short-cut is shown but not registered with Qt: the key dispatch runs it.
    QString text = caption_;
    if (shortCut_) text += u'\t' + ShortCutToText(shortCut_);
    a->setText(text);
    a->setEnabled(enabled_);
    a->setVisible(visible_);
    // An unchecked item is not checkable either, or Qt would tick it by itself when clicked.
    a->setCheckable(checked_);
    a->setChecked(checked_);
    if (!items_.empty()) {
        if (!subMenu_) subMenu_ = new QMenu;
        auto* m = static_cast<QMenu*>(subMenu_.data());
        // clear() deletes only actions the QMenu owns; the items' actions have no parent and
        // survive to be added again.
        m->clear();
        for (TMenuItem* i : items_) m->addAction(i->Action());
        a->setMenu(m);
    }
    return a;
}

// Walks up to the root because a parent's submenu lists this item's action. Items never shown have
// no action and are skipped.
void TMenuItem::Rebuild() {
    for (TMenuItem* i = this; i; i = i->parent_)
        if (i->action_) i->Action();
}

void TMenuItem::SetCaption(const QString& c) { caption_ = c; Rebuild(); }
void TMenuItem::SetShortCut(TShortCut s) { shortCut_ = s; Rebuild(); }
void TMenuItem::SetEnabled(bool v) { enabled_ = v; Rebuild(); }
void TMenuItem::SetVisible(bool v) { visible_ = v; Rebuild(); }
void TMenuItem::SetChecked(bool v) { checked_ = v; Rebuild(); }

// -------------------------------------------------------------------- menus

TMenu::TMenu(TComponent* owner) : TComponent(owner), root_(new TMenuItem(nullptr)) { root_->menu_ = this; }

TMenu::~TMenu() {
    if (auto* p = dynamic_cast<TPopupMenu*>(this)) ForgetPopupMenu(p);
    // The root was created without an owner, so nobody else deletes it.
    delete root_;
}

bool TMenu::IsShortCut(Word key, TShiftState shift) {
    TMenuItem* item = root_->FindShortCut(ShortCut(key, shift));
    if (!item) return false;
    // Delphi: a disabled item's short-cut does nothing; a hidden one still works.
    for (TMenuItem* p = item; p && p != root_; p = p->Parent())
        if (!p->Enabled()) return false;
    item->Click();
    return true;
}

void TPopupMenu::Popup(int x, int y) {
    // Runs before the actions are collected, so the handler can still add, hide or disable items
    // for this showing.
    if (OnPopup) OnPopup(this);
    QMenu m;
    for (int i = 0; i < Items()->Count(); ++i) m.addAction(Items()->Items(i)->Action());
    // exec blocks until the menu closes, which lets the QMenu live on the stack. It does not own
    // the actions, so they outlast it.
    m.exec(QPoint(x, y));
}

void TMainMenu::FillMenuBar(QMenuBar* bar) {
    // The bar shows the items' own actions, so later changes reach it through Rebuild. Nothing is
    // cleared first: a second call on the same bar adds to what is there.
    for (int i = 0; i < Items()->Count(); ++i) bar->addAction(Items()->Items(i)->Action());
}

} // namespace vcl
