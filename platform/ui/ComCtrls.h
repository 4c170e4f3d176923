// Page controls, tool bars, status bars, progress bars and rich edits.
#pragma once

#include "platform/ui/StdCtrls.h"

class QTabWidget;
class QTextEdit;
class QTreeWidget;

namespace vcl {

class TPageControl;

class TTabSheet : public TWinControl {
    VCL_CLASS(TTabSheet, TWinControl)
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;
    TPageControl* PageControl() const { return pageControl_; }
    // Puts the sheet on a page control (its parent becomes that control).
    void SetPageControl(TPageControl* p);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool v);
    int PageIndex() const;
    void SetPageIndex(int i);
    int TabIndex() const;   // among the visible tabs; -1 when hidden
    void SetCaption(const QString& c) override;
    void SetParent(TWinControl* parent) override;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
    VCL_CLASS(TPageControl, TWinControl)
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
    TTabSheet* ActivePage() const { return active_; }
    // From code: no OnChanging/OnChange, as Delphi.
    void SetActivePage(TTabSheet* p);
    int ActivePageIndex() const;
    void SetActivePageIndex(int i);
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    void SelectNextPage(bool goForward, bool checkTabVisible = true);
    // The user clicks a tab: OnChanging may refuse, then the page changes and OnChange runs.
    void UserSelectPage(TTabSheet* p);
    QWidget* ClientWidget() const override;

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    void AlignControls() override;

private:
    friend class TTabSheet;
    void AddPage(TTabSheet* p);
    void RemovePage(TTabSheet* p);
    void SyncTabs();
    void ShowPage(TTabSheet* p);
    QTabWidget* Tabs() const;
    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
    bool syncing_ = false;
    QWidget* stack_ = nullptr;
};

class TProgressBar : public TWinControl {
    VCL_CLASS(TProgressBar, TWinControl)
public:
    explicit TProgressBar(TComponent* owner);
    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Position() const { return position_; }
    void SetPosition(int v);
    int Step() const { return step_; }
    void SetStep(int v) { step_ = v; }
    void StepIt() { SetPosition(position_ + step_); }
    void StepBy(int d) { SetPosition(position_ + d); }

private:
    void Apply();
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
};

// ---------------------------------------------------------------- list view
// The report style only: columns with captions and widths, rows of a caption
// and sub-item texts. Each change of the rows redraws the whole list.
struct TListColumn {
    QString Caption;
    int Width = 50;
};

class TListItem {
public:
    QString Caption;
    QStringList SubItems;
};

class TListView : public TWinControl {
    VCL_CLASS(TListView, TWinControl)
public:
    explicit TListView(TComponent* owner);
    ~TListView() override;
    void AddColumn(const QString& caption, int width);
    const std::vector<TListColumn>& Columns() const { return columns_; }
    // A new row at the end (Items.Add).
    TListItem* Add(const QString& caption, const QStringList& subItems = {});
    void Delete(TListItem* item);
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    TListItem* Item(int index) const;
    // The selected row, nullptr when none.
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    // The user clicks row `index` (the guard is the caller's).
    void UserSelect(int index);

private:
    QTreeWidget* Tree() const;
    void Redraw();
    std::vector<TListColumn> columns_;
    std::vector<std::unique_ptr<TListItem>> items_;
    bool syncing_ = false;
};

class TStatusBar;
class TStatusPanel {
public:
    QString Text() const { return text_; }
    void SetText(const QString& t);
    int Width() const { return width_; }
    void SetWidth(int w);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

private:
    friend class TStatusBar;
    TStatusBar* bar_ = nullptr;
    QString text_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    QWidget* label_ = nullptr;
};

class TStatusBar : public TWinControl {
    VCL_CLASS(TStatusBar, TWinControl)
public:
    explicit TStatusBar(TComponent* owner);
    ~TStatusBar() override;
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    TStatusPanel* Panels(int index) const { return panels_.at(static_cast<size_t>(index)).get(); }
    TStatusPanel* AddPanel();
    void ClearPanels();
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool v);
    QString SimpleText() const { return simpleText_; }
    void SetSimpleText(const QString& t);

protected:
    void AlignControls() override;

private:
    friend class TStatusPanel;
    void Layout();
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
    bool simplePanel_ = false;
    QString simpleText_;
    QWidget* simpleLabel_ = nullptr;
};

// A tool bar lays its controls out left to right in their order; setting a
// control's Left moves it to that place in the order.
class TToolBar : public TWinControl {
    VCL_CLASS(TToolBar, TWinControl)
public:
    explicit TToolBar(TComponent* owner);
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int w);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int h);
    bool Flat() const { return flat_; }
    void SetFlat(bool v) { flat_ = v; }
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool v) { showCaptions_ = v; }
    // The controls in tool-bar order (Delphi's Buttons[] for every control).
    int ButtonCount() const { return static_cast<int>(order_.size()); }
    TControl* Buttons(int index) const { return order_.at(static_cast<size_t>(index)); }
    // Called by a child whose Left was set from code.
    void MoveControl(TControl* c, int left);

protected:
    void AlignControls() override;
    void ControlsChanged() override;

private:
    std::vector<TControl*> order_;
    int buttonWidth_ = 23, buttonHeight_ = 22;
    bool flat_ = false, showCaptions_ = false;
    bool laying_ = false;
    friend class TToolButton;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
    VCL_CLASS(TToolButton, TGraphicControl)
public:
    explicit TToolButton(TComponent* owner);
    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle s);
    bool Down() const { return down_; }
    void SetDown(bool v);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int i) { imageIndex_ = i; }
    void SetLeft(int v) override;

protected:
    void CaptionChanged() override;

private:
    TToolButtonStyle style_ = tbsButton;
    bool down_ = false;
    int imageIndex_ = -1;
};

// Attributes of the text being added to a rich edit (Delphi's SelAttributes).
class TTextAttributes {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles s) { style_ = s; }
    int Size() const { return size_; }
    void SetSize(int s) { size_ = s; }
    QString Name() const { return name_; }
    void SetName(const QString& n) { name_ = n; }
    bool operator==(const TTextAttributes&) const = default;

private:
    TColor color_ = clWindowText;
    TFontStyles style_;
    int size_ = 0;   // 0: the control's font size
    QString name_;
};

// A memo whose lines carry colour and style, readable back line by line.
class TCustomRichEdit : public TCustomMemo {
    VCL_CLASS(TCustomRichEdit, TCustomMemo)
public:
    // The attributes the next added or typed text takes.
    TTextAttributes* SelAttributes() { return &selAttributes_; }
    TTextAttributes* DefAttributes() { return &defAttributes_; }
    // The attributes of line `index` as added.
    TTextAttributes LineAttributes(int index) const;
    bool PlainText() const { return plainText_; }
    void SetPlainText(bool v) { plainText_ = v; }
    // The content as HTML (what the screen shows).
    QString Html() const;

protected:
    explicit TCustomRichEdit(TComponent* owner);
    void LinesChanged() override;
    void UserEdited() override;
    void SetWidgetText(const QString& t) override;

private:
    void Render();
    QTextEdit* TextEdit() const;
    TTextAttributes selAttributes_, defAttributes_;
    std::vector<TTextAttributes> lineAttrs_;
    bool plainText_ = false;
};

class TRichEdit : public TCustomRichEdit {
    VCL_CLASS(TRichEdit, TCustomRichEdit)
public:
    explicit TRichEdit(TComponent* owner) : TCustomRichEdit(owner) {}
};

} // namespace vcl
