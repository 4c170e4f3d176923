// Data-aware controls over a data source: each shows one field of the
// current record and writes the user's value back to it, as Delphi's do
// (the dataset goes into edit when the user types; the value reaches the
// field when the control is left or the record is posted).
#pragma once

#include "platform/db/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

class QPainter;

namespace vcl {

class TDataSource;
class TDataSet;
class TField;
class TFieldDataLink;

// The field link every single-field data-aware control keeps: DataSource,
// DataField and Field answer through it, and the control shows the field
// again (DataChange) when the data, the dataset's activity or the data
// source changes. Not a component: the control's Delphi ancestry stays the
// one its first base gives.
class FieldDataControl {
public:
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* ds);
    QString DataField() const;
    void SetDataField(const QString& name);
    TField* Field() const;

protected:
    FieldDataControl();
    // The control detaches the link in its own destructor, while DataChange
    // can still run; here the link only goes.
    virtual ~FieldDataControl();
    FieldDataControl(const FieldDataControl&) = delete;
    FieldDataControl& operator=(const FieldDataControl&) = delete;
    virtual void DataChange() = 0;

    const std::unique_ptr<TFieldDataLink> link_;
};

// ------------------------------------------------------------------ TDBEdit
// Takes the field's EditMask, as Delphi's does.
class TDBEdit : public TCustomMaskEdit, public FieldDataControl {
    VCL_CLASS(TDBEdit, TCustomMaskEdit)
public:
    explicit TDBEdit(TComponent* owner);
    ~TDBEdit() override;
    void SetReadOnly(bool v) override;

protected:
    void UserEdited() override;
    void Change() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(Char& key) override;
    // Date edits keep their own mask instead of the field's.
    bool takeFieldMask_ = true;

private:
    void DataChange() override;
    bool focused_ = false;
    bool syncing_ = false;
};

// ------------------------------------------------------------------ TDBMemo
class TDBMemo : public TCustomMemo, public FieldDataControl {
    VCL_CLASS(TDBMemo, TCustomMemo)
public:
    explicit TDBMemo(TComponent* owner);
    ~TDBMemo() override;
    void SetReadOnly(bool v) override;

protected:
    void UserEdited() override;
    void Change() override;
    void DoExit() override;
    void KeyPress(Char& key) override;

private:
    void DataChange() override;
    bool dataSyncing_ = false;
};

// ------------------------------------------------------------------ TDBText
class TDBText : public TCustomLabel, public FieldDataControl {
    VCL_CLASS(TDBText, TCustomLabel)
public:
    explicit TDBText(TComponent* owner);
    ~TDBText() override;

private:
    void DataChange() override;
};

// -------------------------------------------------------------- TDBCheckBox
// Ticked when the field's text is one of ValueChecked ("True" by default,
// several values separated by ';'); a Boolean field by its value.
class TDBCheckBox : public TCustomCheckBox, public FieldDataControl {
    VCL_CLASS(TDBCheckBox, TCustomCheckBox)
public:
    explicit TDBCheckBox(TComponent* owner);
    ~TDBCheckBox() override;
    const QString& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(const QString& v);
    const QString& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(const QString& v);
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    void Click() override;

private:
    void DataChange() override;
    void WriteState();
    QString valueChecked_ = QStringLiteral("True");
    QString valueUnchecked_ = QStringLiteral("False");
    bool syncing_ = false;
};

// ----------------------------------------------------------- TDBRadioGroup
// Each item stands for Values[i] (or its caption when Values is shorter).
class TDBRadioGroup : public TCustomRadioGroup, public FieldDataControl {
    VCL_CLASS(TDBRadioGroup, TCustomRadioGroup)
public:
    explicit TDBRadioGroup(TComponent* owner);
    ~TDBRadioGroup() override;
    TControlStrings* Values() { return &values_; }
    QString Value() const { return value_; }
    void SetValue(const QString& v);
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    void Click() override;
    // After the value changed, by a click or by the data; not while the form goes.
    TNotifyEvent OnChange;

private:
    void DataChange() override;
    QString ButtonValue(int index) const;
    TControlStrings values_;
    QString value_;
    bool syncing_ = false;
};

// ------------------------------------------------------------- TDBComboBox
class TDBComboBox : public TCustomComboBox, public FieldDataControl {
    VCL_CLASS(TDBComboBox, TCustomComboBox)
public:
    explicit TDBComboBox(TComponent* owner);
    ~TDBComboBox() override;
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    void Click() override;

protected:
    void DoExit() override;

private:
    void DataChange() override;
    bool syncing_ = false;
};

// ------------------------------------------------------- TDBLookupComboBox
// Shows ListField of the ListSource row whose KeyField equals KeyValue;
// with a DataField, KeyValue follows that field and the user's choice is
// written to it. Setting KeyValue moves the list dataset to the row found.
class TDBLookupComboBox : public TWinControl, public FieldDataControl {
    VCL_CLASS(TDBLookupComboBox, TWinControl)
public:
    explicit TDBLookupComboBox(TComponent* owner);
    ~TDBLookupComboBox() override;
    TDataSource* ListSource() const;
    void SetListSource(TDataSource* ds);
    const QString& ListField() const { return listField_; }
    void SetListField(const QString& f);   // "A;B" shows A
    const QString& KeyField() const { return keyField_; }
    void SetKeyField(const QString& f);
    int ListFieldIndex() const { return listFieldIndex_; }
    void SetListFieldIndex(int i);
    Variant KeyValue() const { return keyValue_; }
    void SetKeyValue(const Variant& v);
    QString Text() const override { return text_; }
    int DropDownRows() const { return dropDownRows_; }
    void SetDropDownRows(int n) { dropDownRows_ = n; }
    // The list opened or closed from code (OnDropDown before it opens).
    bool DroppedDown() const;
    void SetDroppedDown(bool v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    // The rows the list shows, in the list dataset's order.
    int ListCount() const;
    QString ListText(int index) const;
    // The user picks list row `index` (the guard is the caller's).
    void UserSelect(int index);
    bool WantsKey(Word key, TShiftState shift) const override;
    void KeyDown(Word& key, TShiftState shift) override;

    TNotifyEvent OnCloseUp;
    TNotifyEvent OnDropDown;

private:
    class ListLink;
    void DataChange() override;
    void ListChanged();
    void ShowKey();
    int ListCurrentIndex() const;
    TField* ListFieldObj() const;
    TField* KeyFieldObj() const;
    std::unique_ptr<ListLink> listLink_;
    QString listField_, keyField_;
    int listFieldIndex_ = 0;
    Variant keyValue_;
    QString text_;
    int dropDownRows_ = 7;
    bool readOnly_ = false;
    bool syncing_ = false;
};

// ------------------------------------------------------------- TDBNavigator
enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
class TButtonSet {
public:
    constexpr TButtonSet() = default;
    constexpr TButtonSet(TNavigateBtn b) : bits_(1 << b) {}
    constexpr TButtonSet& operator<<(TNavigateBtn b) { bits_ |= 1 << b; return *this; }
    constexpr TButtonSet& operator>>(TNavigateBtn b) { bits_ &= ~(1 << b); return *this; }
    constexpr bool Contains(TNavigateBtn b) const { return (bits_ & (1 << b)) != 0; }
    constexpr bool operator==(const TButtonSet&) const = default;

private:
    int bits_ = 0;
};
constexpr TButtonSet kAllNavigateButtons = TButtonSet() << nbFirst << nbPrior << nbNext << nbLast << nbInsert
                                                      << nbDelete << nbEdit << nbPost << nbCancel << nbRefresh;

class TDBNavigator : public TCustomControl {
    VCL_CLASS(TDBNavigator, TCustomControl)
public:
    explicit TDBNavigator(TComponent* owner);
    ~TDBNavigator() override;
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* ds);
    TButtonSet VisibleButtons() const { return visible_; }
    void SetVisibleButtons(TButtonSet b);
    // Delete asks "Delete record?" first.
    bool ConfirmDelete() const { return confirmDelete_; }
    void SetConfirmDelete(bool v) { confirmDelete_ = v; }
    // Whether a button is enabled for the dataset's state.
    bool ButtonEnabled(TNavigateBtn b) const;
    // Runs a button as its click does: BeforeAction, the action, OnClick.
    void BtnClick(TNavigateBtn b);

    std::function<void(TObject* Sender, TNavigateBtn Button)> BeforeAction;
    // Delphi's navigator OnClick tells which button.
    std::function<void(TObject* Sender, TNavigateBtn Button)> OnClick;

private:
    class Link;
    void UpdateButtons();
    void LayoutButtons();
    std::unique_ptr<Link> link_;
    TButtonSet visible_ = kAllNavigateButtons;
    bool confirmDelete_ = true;
    std::vector<QWidget*> buttons_;
};

// -------------------------------------------------------------- TDBCtrlGrid
// One panel per record: the controls placed on the grid sit in the panel of
// the current record; the other panels show their records' values as a
// painted copy. RowCount panels are visible at once.
class TDBCtrlGrid : public TWinControl {
    VCL_CLASS(TDBCtrlGrid, TWinControl)
public:
    explicit TDBCtrlGrid(TComponent* owner);
    ~TDBCtrlGrid() override;
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* ds);
    int PanelHeight() const { return panelHeight_; }
    void SetPanelHeight(int h);
    int PanelWidth() const;
    int RowCount() const { return rowCount_; }
    void SetRowCount(int n);
    TColor SelectedColor() const { return selectedColor_; }
    void SetSelectedColor(TColor c) { selectedColor_ = c; }
    // The first record shown in the top panel (0-based), and the panel of a record.
    int TopRecord() const { return top_; }
    int PanelIndexOf(int record) const;
    // The texts a panel shows for a record: each data-aware control's value
    // (and each label's caption), in control order.
    QStringList PanelTexts(int record) const;
    // The user clicks the panel showing `record`: the dataset moves there.
    void UserClickPanel(int record);

    QWidget* ClientWidget() const override;
    void KeyDown(Word& key, TShiftState shift) override;
    bool WantsKey(Word key, TShiftState shift) const override;

    // internal
    void Paint(QPainter& p);

private:
    class Link;
    void Scrolled();
    void PlacePanel();
    std::unique_ptr<Link> link_;
    QWidget* panel_ = nullptr;
    int panelHeight_ = 72;
    int rowCount_ = 3;
    int top_ = 0;
    TColor selectedColor_ = clWindow;
};

} // namespace vcl
