// Standard controls: labels, edits, memos, buttons, check and radio
// buttons, combo and list boxes, group boxes.
#pragma once

#include "platform/ui/Controls.h"

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QComboBox;
class QListWidget;

namespace vcl {

// ------------------------------------------------------------------- labels
class TCustomLabel : public TGraphicControl {
    VCL_CLASS(TCustomLabel, TGraphicControl)
public:
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout l);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* c) { focusControl_ = c; }

protected:
    explicit TCustomLabel(TComponent* owner);
    void CaptionChanged() override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    void Apply();
    void AdjustSize();
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true, wordWrap_ = false, transparent_ = false, showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr;
};

class TLabel : public TCustomLabel {
    VCL_CLASS(TLabel, TCustomLabel)
public:
    explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
};

// -------------------------------------------------------------------- edits
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// Base of every edit (single-line edits, masked and numeric edits, memos).
class TCustomEdit : public TWinControl {
    VCL_CLASS(TCustomEdit, TWinControl)
public:
    QString Text() const override;
    // From code: sets the text and fires OnChange (exceptions propagate).
    void SetText(const QString& t) override;
    QString Caption() const override { return Text(); }
    void SetCaption(const QString& c) override { SetText(c); }
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool v);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase c);
    Char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(Char c);
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool v) { autoSelect_ = v; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle b);

    // Edits keep their arrows (the caret moves).
    bool WantsKey(Word key, TShiftState shift) const override;

    int SelStart() const;
    void SetSelStart(int p);
    int SelLength() const;
    void SetSelLength(int n);
    QString SelText() const;
    void SetSelText(const QString& t);
    void SelectAll();
    void Clear() { SetText(QString()); }

    TNotifyEvent OnChange;

protected:
    // Edits over a QLineEdit unless the derived class brings its own widget.
    explicit TCustomEdit(TComponent* owner, QWidget* editor = nullptr);
    QLineEdit* LineEdit() const;
    // The text as the widget shows it; memos override these.
    virtual QString WidgetText() const;
    virtual void SetWidgetText(const QString& t);
    // After the text changed (by code or the user): OnChange.
    virtual void Change();
    // AutoSelect: a single-line edit entered selects its text.
    void DoEnter() override;
    // The user edited the widget (Qt signal, already guarded).
    virtual void UserEdited();
    void ColorChanged() override;
    void EnterSelect();
    bool settingText_ = false;

private:
    bool readOnly_ = false;
    int maxLength_ = 0;
    TEditCharCase charCase_ = ecNormal;
    Char passwordChar_ = 0;
    bool modified_ = false;
    bool autoSelect_ = true;
    TBorderStyle borderStyle_ = bsSingle;
};

class TEdit : public TCustomEdit {
    VCL_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomMemo : public TCustomEdit {
    VCL_CLASS(TCustomMemo, TCustomEdit)
public:
    TControlStrings* Lines() { return &lines_; }
    const TControlStrings* Lines() const { return &lines_; }
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool v) { wantReturns_ = v; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool v) { wantTabs_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    TAlignment Alignment() const { return memoAlignment_; }
    void SetAlignment(TAlignment a);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    void SetReadOnly(bool v) override;
    bool WantsKey(Word key, TShiftState shift) const override;

protected:
    TCustomMemo(TComponent* owner, QWidget* editor);
    explicit TCustomMemo(TComponent* owner);
    QString WidgetText() const override;
    void SetWidgetText(const QString& t) override;
    void UserEdited() override;
    void ColorChanged() override;
    // Lines changed through Lines(): the widget follows.
    virtual void LinesChanged();
    QPlainTextEdit* PlainEdit() const;
    TControlStrings lines_;
    bool syncing_ = false;

private:
    bool wantReturns_ = true, wantTabs_ = false, wordWrap_ = true;
    TScrollStyle scrollBars_ = ssNone;
    TAlignment memoAlignment_ = taLeftJustify;
};

class TMemo : public TCustomMemo {
    VCL_CLASS(TMemo, TCustomMemo)
public:
    explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

// ------------------------------------------------------------------ buttons
class TButtonControl : public TWinControl {
    VCL_CLASS(TButtonControl, TWinControl)
protected:
    using TWinControl::TWinControl;
};

class TButton : public TButtonControl {
    VCL_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent* owner);
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r) { modalResult_ = r; }
    // As Delphi: the parent form's ModalResult takes the button's, then OnClick.
    void Click() override;

protected:
    TButton(TComponent* owner, QWidget* w);
    void CaptionChanged() override;

private:
    void Init();
    bool default_ = false, cancel_ = false;
    int modalResult_ = 0;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TLeftRight { taLeftSide, taRightSide };

class TCustomCheckBox : public TButtonControl {
    VCL_CLASS(TCustomCheckBox, TButtonControl)
public:
    bool Checked() const { return state_ == cbChecked; }
    // From code: fires OnClick when the state changes, as Delphi does.
    void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState s);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool v);
    // The user's toggle (space or click).
    void Toggle();
    // Which side of the box the text is on: taRightJustify (the default) puts
    // it at the right, taLeftJustify at the left.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

protected:
    explicit TCustomCheckBox(TComponent* owner);
    void CaptionChanged() override;

private:
    void ApplyState();
    TCheckBoxState state_ = cbUnchecked;
    TAlignment alignment_ = taRightJustify;
    bool allowGrayed_ = false;
    bool applying_ = false;
};

class TCheckBox : public TCustomCheckBox {
    VCL_CLASS(TCheckBox, TCustomCheckBox)
public:
    explicit TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}
};

class TRadioButton : public TButtonControl {
    VCL_CLASS(TRadioButton, TButtonControl)
public:
    explicit TRadioButton(TComponent* owner);
    bool Checked() const { return checked_; }
    // Checking one unchecks its siblings; OnClick fires when it becomes checked.
    void SetChecked(bool v);

protected:
    void CaptionChanged() override;

private:
    void Apply();
    bool checked_ = false;
    bool applying_ = false;
};

// ------------------------------------------------------- combo and list boxes
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TCustomComboBox : public TWinControl {
    VCL_CLASS(TCustomComboBox, TWinControl)
public:
    TControlStrings* Items() { return &items_; }
    int ItemIndex() const { return itemIndex_; }
    // From code: no OnChange, as Delphi.
    void SetItemIndex(int i);
    QString Text() const override;
    void SetText(const QString& t) override;
    QString Caption() const override { return Text(); }
    void SetCaption(const QString& c) override { SetText(c); }
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle s);
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int n);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase c) { charCase_ = c; }
    bool DroppedDown() const;
    void SetDroppedDown(bool v);
    void Clear();
    // The user picks an item: ItemIndex, OnChange, OnSelect, OnClick (guard is the caller's).
    void UserSelect(int index);
    bool WantsKey(Word key, TShiftState shift) const override;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    // Owner-drawn styles: the text and background colours of an item of the
    // list (selected or not), in place of Delphi's OnDrawItem canvas.
    struct TItemColors {
        TColor font;
        TColor brush;
    };
    std::function<TItemColors(int index, bool selected)> OnItemColors;
    // What an item is drawn with: OnItemColors in an owner-drawn style, the
    // list's own colours otherwise.
    TItemColors ItemColors(int index, bool selected) const;

protected:
    explicit TCustomComboBox(TComponent* owner);
    QComboBox* Combo() const;
    void ColorChanged() override;

private:
    void ItemsChanged();
    void ConnectEditor();
    void FireCloseUp();
    TControlStrings items_;
    QPointer<QObject> editor_;   // the line edit whose typing is connected
    bool closeUpPending_ = false;
    int itemIndex_ = -1;
    QString text_;
    TComboBoxStyle style_ = csDropDown;
    int dropDownCount_ = 8;
    bool sorted_ = false;
    TEditCharCase charCase_ = ecNormal;
    bool syncing_ = false;
};

class TComboBox : public TCustomComboBox {
    VCL_CLASS(TComboBox, TCustomComboBox)
public:
    explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};

class TCustomListBox : public TWinControl {
    VCL_CLASS(TCustomListBox, TWinControl)
public:
    TControlStrings* Items() { return &items_; }
    int ItemIndex() const;
    void SetItemIndex(int i);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v);
    bool Selected(int index) const;
    void SetSelected(int index, bool v);
    int SelCount() const;
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    int Count() const { return items_.Count(); }
    void Clear() { items_.Clear(); }
    // The user clicks an item (guard is the caller's).
    void UserSelect(int index);

protected:
    explicit TCustomListBox(TComponent* owner);
    QListWidget* List() const;
    void ColorChanged() override;

private:
    void ItemsChanged();
    TControlStrings items_;
    bool multiSelect_ = false, sorted_ = false;
    bool syncing_ = false;
};

class TListBox : public TCustomListBox {
    VCL_CLASS(TListBox, TCustomListBox)
public:
    explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};

// --------------------------------------------------------------- group box
class TCustomGroupBox : public TCustomControl {
    VCL_CLASS(TCustomGroupBox, TCustomControl)
protected:
    explicit TCustomGroupBox(TComponent* owner);
    void CaptionChanged() override;
    void ClientRect(int& left, int& top, int& width, int& height) const override;
};

class TGroupBox : public TCustomGroupBox {
    VCL_CLASS(TGroupBox, TCustomGroupBox)
public:
    explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};

} // namespace vcl
