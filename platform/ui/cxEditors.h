// The stand-alone editors of the DevExpress library (date, currency, calc,
// check box, radio group, memo), plain and data-aware, and RxLib's
// data-aware date and numeric edits.
//
// Each is built on the platform control that gives it its widget and its
// data link, but answers ClassName and InheritsFrom with the component
// library's own ancestry: the control state routines and the editors'
// callers go by those names (a TcxDBMemo is no TCustomEdit there, a
// TDBDateEdit no TDBEdit). DevExpress editors take read-only from their
// Properties and the colour from their Style.
#pragma once

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/cxGrid.h"

#include <initializer_list>
#include <string_view>

namespace vcl {

// Declares a class whose Delphi ancestry differs from its C++ one: `Name`,
// then the listed ancestors, then whatever the C++ base `Root` inherits from.
#define VCL_CLASS_ANCESTRY(Name, Root, ...)                                          \
public:                                                                              \
    static constexpr const char* StaticClassName() { return #Name; }                \
    const char* ClassName() const override { return #Name; }                        \
    bool InheritsFrom(std::string_view cls) const override {                         \
        for (std::string_view a : std::initializer_list<std::string_view>{#Name, __VA_ARGS__}) \
            if (cls == a) return true;                                               \
        return Root::InheritsFrom(cls);                                              \
    }                                                                                \
                                                                                     \
private:

// The ancestry every DevExpress editor shares below its own classes.
#define CX_EDIT_ANCESTORS "TcxCustomEdit", "TcxCustomContainer"

// An editor's Style: its background colour.
class TcxEditStyle {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    std::function<void(TColor)> OnChanged;

private:
    TColor color_ = clWindow;
};

class TcxRadioGroupItem {
public:
    QString Caption;
    Variant Value;
};

class TcxRadioGroupProperties : public TcxCustomEditProperties {
public:
    const char* ClassName() const override { return "TcxRadioGroupProperties"; }
    int Count() const { return static_cast<int>(items_.size()); }
    const TcxRadioGroupItem& Items(int i) const { return items_.at(static_cast<size_t>(i)); }
    void Add(const QString& caption, const Variant& value);
    void Clear();
    int Columns() const { return columns_; }
    void SetColumns(int c);

private:
    std::vector<TcxRadioGroupItem> items_;
    int columns_ = 1;
};

class TcxMemoProperties : public TcxCustomEditProperties {
public:
    const char* ClassName() const override { return "TcxMemoProperties"; }
};

// What the control state routines ask of any DevExpress editor.
class TcxEditorParts {
public:
    virtual ~TcxEditorParts() = default;
    virtual TcxCustomEditProperties* EditProperties() = 0;
    TcxEditStyle* Style() { return &style_; }

protected:
    // The control shows the style's colour and follows the properties' read-only.
    void LinkParts(TControl* self, std::function<void(bool)> setReadOnly);
    // Properties.OnChange: the text or the choice changed.
    void Changed(TObject* self);
    // Properties.OnEditValueChanged: the value changed (a data-aware editor's
    // value reached its field).
    void ValueChanged(TObject* self);
    // Runs ValueChanged each time the link writes the control's value.
    void WatchWrites(TFieldDataLink* link, TObject* self);
    TcxEditStyle style_;
};

// ------------------------------------------------------------------ dates
class TcxDateEdit : public TDateEdit, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxDateEdit, TWinControl, "TcxCustomDateEdit", "TcxCustomPopupEdit", "TcxCustomDropDownEdit",
                       "TcxCustomMaskEdit", "TcxCustomTextEdit", CX_EDIT_ANCESTORS)
public:
    explicit TcxDateEdit(TComponent* owner);
    TcxDateEditProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }

protected:
    void Change() override;

private:
    TcxDateEditProperties properties_;
};

// A date field in a dd/mm/yyyy mask; Date() is kNoDate when the field is Null.
class TcxDBDateEdit : public TDBEdit, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxDBDateEdit, TWinControl, "TcxCustomDateEdit", "TcxCustomPopupEdit", "TcxCustomDropDownEdit",
                       "TcxCustomMaskEdit", "TcxCustomTextEdit", CX_EDIT_ANCESTORS)
public:
    explicit TcxDBDateEdit(TComponent* owner);
    TcxDateEditProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }
    FieldDataControl* DataBinding() { return this; }
    TDateTime Date() const;

protected:
    void Change() override;

private:
    TcxDateEditProperties properties_;
};

// ---------------------------------------------------------------- numbers
class TcxCurrencyEdit : public TCurrencyEdit, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxCurrencyEdit, TWinControl, "TcxCustomCurrencyEdit", "TcxCustomMaskEdit",
                       "TcxCustomTextEdit", CX_EDIT_ANCESTORS)
public:
    explicit TcxCurrencyEdit(TComponent* owner);
    TcxCurrencyEditProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }

protected:
    void Change() override;

private:
    TcxCurrencyEditProperties properties_;
};

class TcxCalcEdit : public TNumEdit, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxCalcEdit, TWinControl, "TcxCustomCalcEdit", "TcxCustomPopupEdit", "TcxCustomDropDownEdit",
                       "TcxCustomMaskEdit", "TcxCustomTextEdit", CX_EDIT_ANCESTORS)
public:
    explicit TcxCalcEdit(TComponent* owner);
    TcxCalcEditProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }

protected:
    void Change() override;

private:
    TcxCalcEditProperties properties_;
};

// Data-aware numeric edits: digits, one decimal comma and a leading minus;
// Value() reads the field (0 when Null).
class TcxDBCurrencyEdit : public TDBEdit, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxDBCurrencyEdit, TWinControl, "TcxCustomCurrencyEdit", "TcxCustomMaskEdit",
                       "TcxCustomTextEdit", CX_EDIT_ANCESTORS)
public:
    explicit TcxDBCurrencyEdit(TComponent* owner);
    TcxCurrencyEditProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }
    FieldDataControl* DataBinding() { return this; }
    double Value() const;

protected:
    void Change() override;
    void KeyPress(Char& key) override;

private:
    TcxCurrencyEditProperties properties_;
};

class TcxDBCalcEdit : public TDBEdit, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxDBCalcEdit, TWinControl, "TcxCustomCalcEdit", "TcxCustomPopupEdit", "TcxCustomDropDownEdit",
                       "TcxCustomMaskEdit", "TcxCustomTextEdit", CX_EDIT_ANCESTORS)
public:
    explicit TcxDBCalcEdit(TComponent* owner);
    TcxCalcEditProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }
    FieldDataControl* DataBinding() { return this; }
    double Value() const;

protected:
    void Change() override;
    void KeyPress(Char& key) override;

private:
    TcxCalcEditProperties properties_;
};

// ------------------------------------------------------------- check boxes
class TcxCheckBox : public TCustomCheckBox, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxCheckBox, TWinControl, "TcxCustomCheckBox", CX_EDIT_ANCESTORS)
public:
    explicit TcxCheckBox(TComponent* owner);
    TcxCheckBoxProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }
    // A read-only box turns the user's toggle back.
    void Click() override;

private:
    TcxCheckBoxProperties properties_;
    TCheckBoxState shown_ = cbUnchecked;
    bool reverting_ = false;
};

// Ticked when the field's value equals Properties ValueChecked.
class TcxDBCheckBox : public TDBCheckBox, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxDBCheckBox, TWinControl, "TcxCustomCheckBox", CX_EDIT_ANCESTORS)
public:
    explicit TcxDBCheckBox(TComponent* owner);
    void Click() override;
    TcxCheckBoxProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }
    FieldDataControl* DataBinding() { return this; }

private:
    TcxCheckBoxProperties properties_;
};

// ------------------------------------------------------------ radio groups
class TcxRadioGroup : public TCustomRadioGroup, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxRadioGroup, TWinControl, "TcxCustomRadioGroup", "TcxCustomButtonGroup", CX_EDIT_ANCESTORS)
public:
    explicit TcxRadioGroup(TComponent* owner);
    TcxRadioGroupProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }
    // The value of the chosen item (Null when none).
    Variant EditValue() const;
    // A read-only group turns the user's choice back.
    void Click() override;

private:
    TcxRadioGroupProperties properties_;
    int shown_ = -1;
    bool reverting_ = false;
};

// Each item stands for its Value (its caption when the value is Null).
class TcxDBRadioGroup : public TDBRadioGroup, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxDBRadioGroup, TWinControl, "TcxCustomRadioGroup", "TcxCustomButtonGroup",
                       CX_EDIT_ANCESTORS)
public:
    explicit TcxDBRadioGroup(TComponent* owner);
    void Click() override;
    TcxRadioGroupProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }
    FieldDataControl* DataBinding() { return this; }

private:
    TcxRadioGroupProperties properties_;
};

// ------------------------------------------------------------------- memos
class TcxMemo : public TCustomMemo, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxMemo, TWinControl, "TcxCustomMemo", CX_EDIT_ANCESTORS)
public:
    explicit TcxMemo(TComponent* owner);
    TcxMemoProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }

protected:
    void Change() override;

private:
    TcxMemoProperties properties_;
};

class TcxDBMemo : public TDBMemo, public TcxEditorParts {
    VCL_CLASS_ANCESTRY(TcxDBMemo, TWinControl, "TcxCustomMemo", CX_EDIT_ANCESTORS)
public:
    explicit TcxDBMemo(TComponent* owner);
    TcxMemoProperties* Properties() { return &properties_; }
    TcxCustomEditProperties* EditProperties() override { return &properties_; }
    FieldDataControl* DataBinding() { return this; }

protected:
    void Change() override;

private:
    TcxMemoProperties properties_;
};

// ------------------------------------------------------------------ RxLib
// A date field in a dd/mm/yyyy mask (an edit, not a TDBEdit, for RxLib).
class TDBDateEdit : public TDBEdit {
    VCL_CLASS_ANCESTRY(TDBDateEdit, TCustomMaskEdit, "TCustomDateEdit", "TCustomComboEdit")
public:
    explicit TDBDateEdit(TComponent* owner);
    TDateTime Date() const;
};

// A numeric field: digits, the decimal comma (with Decimals above 0) and a
// leading minus; Value() reads the field (0 when Null).
class TDBNumEdit : public TDBEdit {
    VCL_CLASS_ANCESTRY(TDBNumEdit, TCustomEdit, "TNumEdit")
public:
    explicit TDBNumEdit(TComponent* owner);
    int Decimals() const { return decimals_; }
    void SetDecimals(int d) { decimals_ = d < 0 ? 0 : d; }
    double Value() const;

protected:
    void KeyPress(Char& key) override;

private:
    int decimals_ = 2;
};

} // namespace vcl
