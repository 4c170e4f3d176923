// Pop-up and main menus with Delphi short-cuts.
#pragma once

#include "platform/ui/Controls.h"

class QAction;
class QMenu;
class QMenuBar;

namespace vcl {

// Delphi's TShortCut: the key code or-ed with scShift, scCtrl, scAlt.
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;
TShortCut ShortCut(Word key, TShiftState shift);
void ShortCutToKey(TShortCut sc, Word& key, TShiftState& shift);
// "Ctrl+S", "Esc", "Ins", "Alt+Enter", "Ctrl+Del", "F3" and back.
TShortCut TextToShortCut(const QString& text);
QString ShortCutToText(TShortCut sc);

class TMenu;

class TMenuItem : public TComponent {
    VCL_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);   // "-" makes a separator
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut s);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    bool IsLine() const { return caption_ == QLatin1String("-"); }
    QString Hint() const { return hint_; }
    void SetHint(const QString& h) { hint_ = h; }

    // Sub-items in order.
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    TMenuItem* Parent() const { return parent_; }
    TMenu* Menu() const;   // the menu this item belongs to
    // The item (this or below) with that short-cut, visible or not.
    TMenuItem* FindShortCut(TShortCut sc);

    // As code does: OnClick without the guard.
    void Click();
    TNotifyEvent OnClick;

    QAction* Action();

private:
    friend class TMenu;
    void Rebuild();
    QString caption_;
    QString hint_;
    TShortCut shortCut_ = 0;
    bool enabled_ = true, visible_ = true, checked_ = false;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;
    QPointer<QObject> action_;
    QPointer<QObject> subMenu_;
};

class TMenu : public TComponent {
    VCL_CLASS(TMenu, TComponent)
public:
    ~TMenu() override;
    // The root item; Items()->Add(...) builds the menu.
    TMenuItem* Items() const { return root_; }
    // Clicks the enabled item with that short-cut; true when one did.
    bool IsShortCut(Word key, TShiftState shift);

protected:
    explicit TMenu(TComponent* owner);

private:
    TMenuItem* root_;
};

class TPopupMenu : public TMenu {
    VCL_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}
    // Shows the menu at screen coordinates (production only; the robot clicks items).
    void Popup(int x, int y);
    TNotifyEvent OnPopup;
    TControl* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TControl* c) { popupComponent_ = c; }

private:
    TControl* popupComponent_ = nullptr;
};

class TMainMenu : public TMenu {
    VCL_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
    // Fills a menu bar with the top-level items (done by the form).
    void FillMenuBar(QMenuBar* bar);
};

} // namespace vcl
