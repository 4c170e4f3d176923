/*
 * Controls that show and edit dataset fields, from a plain edit up to a navigator and a grid of
 * record panels. Each single-field control owns a TFieldDataLink: data events run the virtual
 * DataChange, which loads the field into the widget. User input goes the other way: it asks the
 * link for edit mode, restores what the user entered if that reloaded the control, and marks the
 * link modified, and OnUpdateData then writes the field. Edit and memo write when focus leaves,
 * while check box, radio group and combos write on the click itself. The lookup combo adds a
 * second link for its list, and the navigator and grid use their own TDataLink subclasses to
 * follow the cursor.
 */
#include "platform/ui/DBCtrls.h"

#include "platform/db/DB.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace vcl {

namespace {

// A null dataset counts as not editing, as does one that is closed or only browsing.
bool IsEditing(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// Writes a pending control value through the link (as a post would).
void WriteNow(TFieldDataLink& link) {
    // The value is fetched by the control's own OnUpdateData handler, so whatever that handler
    // reads (Text(), value_, keyValue_) must be set before this is called.
    link.Modified();
    link.UpdateRecord();
}

} // namespace

// =================================================================== FieldDataControl

FieldDataControl::FieldDataControl() : link_(std::make_unique<TFieldDataLink>()) {
    // Opening or closing the dataset takes the same path as a new value, so a control needs only
    // the one refresh routine. The call is virtual and is resolved when the event fires, not here
    // in the constructor.
    link_->OnDataChange = [this] { DataChange(); };
    link_->OnActiveChange = [this] { DataChange(); };
}

FieldDataControl::~FieldDataControl() {
    // DataChange is gone by now; the link must not call it while it goes.
    link_->OnDataChange = nullptr;
    link_->OnActiveChange = nullptr;
    // The derived constructors install OnUpdateData with lambdas that capture the derived object,
    // and that part is already destroyed here.
    link_->OnUpdateData = nullptr;
    link_->OnEditingChange = nullptr;
}

TDataSource* FieldDataControl::DataSource() const { return link_->DataSource(); }
// The refresh is explicit, so the control shows the new source's value, or goes blank without one,
// whatever events the link raises by itself.
void FieldDataControl::SetDataSource(TDataSource* ds) {
    link_->SetDataSource(ds);
    DataChange();
}
QString FieldDataControl::DataField() const { return link_->FieldName(); }
void FieldDataControl::SetDataField(const QString& name) { link_->SetFieldName(name); }
TField* FieldDataControl::Field() const { return link_->Field(); }

// =================================================================== TDBEdit

TDBEdit::TDBEdit(TComponent* owner) : TCustomMaskEdit(owner) {
    // ValidateEdit runs before the field is touched, so text it refuses by throwing never reaches
    // SetText.
    link_->OnUpdateData = [this] {
        ValidateEdit();
        if (TField* f = Field()) f->SetText(Text());
    };
}

// Detaching here, while the object is still a whole TDBEdit, lets any last DataChange run on valid
// members. The other controls detach in their own destructors for the same reason.
TDBEdit::~TDBEdit() { link_->SetDataSource(nullptr); }


// The flag is held twice: the widget's copy is what KeyPress and UserEdited read through
// ReadOnly(), the link's copy belongs to the data side.
void TDBEdit::SetReadOnly(bool v) {
    TCustomMaskEdit::SetReadOnly(v);
    link_->SetReadOnly(v);
}

void TDBEdit::DataChange() {
    TField* f = Field();
    QString t;
    if (f) {
        // The mask has to be in place before the text is chosen, because IsMasked() in the next
        // statement decides between raw and display text.
        if (takeFieldMask_ && f->EditMask() != EditMask()) SetEditMask(f->EditMask());
        // A masked edit lays the field's own text into its mask: the display text
        // has the literals already and would be laid a second time.
        t = (focused_ && link_->CanModify()) || IsMasked() ? f->Text() : f->DisplayText();
        // A MaxLength set on the control wins. At 0 the field's Size becomes the limit, so a
        // string field of size 20 stops typing at 20 characters; other field types are not limited
        // here.
        if (MaxLength() == 0 && (f->DataType() == ftString || f->DataType() == ftWideString || f->DataType() == ftFixedChar) &&
            f->Size() > 0)
            // Only on a change: setting it resets the selection.
            if (QLineEdit* le = LineEdit(); le && le->maxLength() != f->Size()) le->setMaxLength(f->Size());
    }
    // SetText can raise Change, which would mark the link modified for a value that has just come
    // from the field. The flag prevents that, and it is also cleared on an exception, or later
    // typing would never count as a change.
    syncing_ = true;
    try {
        SetText(t);
    } catch (...) {
        syncing_ = false;
        throw;
    }
    syncing_ = false;
    SetModified(false);
}

// The base runs first, so a key it sets to 0 matches neither test below and starts no edit.
void TDBEdit::KeyPress(Char& key) {
    TCustomMaskEdit::KeyPress(key);
    if (key == 27) {
        // Esc takes the field's value back.
        link_->Reset();
        SelectAll();
        key = 0;
        return;
    }
    // Characters from 32 up and Backspace (8) alter the text, so the dataset must be in edit mode
    // before the widget gets them. If it refuses, zeroing the key swallows the character. Other
    // control characters pass without starting an edit.
    if ((key >= 32 || key == 8) && !ReadOnly()) {
        if (!link_->CanModify() || !link_->Edit()) key = 0;
    }
}

// Runs when the widget's text has already changed, so a refusal must undo it: Reset loads the
// field's value again. The typed text is saved before Edit for the same reason, as the reload
// would overwrite it. The base call comes last, so a Change it raises finds the link already
// editing.
void TDBEdit::UserEdited() {
    const QString typed = WidgetText();
    if (ReadOnly() || !link_->CanModify() || !link_->Edit()) {
        link_->Reset();
        return;
    }
    // Edit re-reads the record into the controls; the user's text stays.
    if (WidgetText() != typed) {
        settingText_ = true;
        SetWidgetText(typed);
        settingText_ = false;
    }
    TCustomMaskEdit::UserEdited();
}

// Only a change made outside DataChange and during an edit marks the link modified. Text loaded
// from the field or set while browsing leaves nothing to write.
void TDBEdit::Change() {
    if (!syncing_ && link_->Editing()) link_->Modified();
    TCustomMaskEdit::Change();
}

// focused_ is set first because DataChange reads it to switch from display text to the raw,
// editable text. With a change pending the reload is skipped, as it would discard that text.
void TDBEdit::DoEnter() {
    focused_ = true;
    if (!link_->IsModified()) DataChange();
    TCustomMaskEdit::DoEnter();
}

// focused_ stays true until UpdateRecord has succeeded, so after an exception the control still
// behaves as the one being edited. Once the value is accepted, DataChange brings the formatted
// display text back.
void TDBEdit::DoExit() {
    link_->UpdateRecord();   // a refused value keeps the focus (the exception)
    focused_ = false;
    if (!link_->IsModified()) DataChange();
    TCustomMaskEdit::DoExit();
}

// =================================================================== TDBMemo

TDBMemo::TDBMemo(TComponent* owner) : TCustomMemo(owner) {
    // Loading and writing both use the field's string value, not its display text, so the memo's
    // whole content makes the round trip.
    link_->OnUpdateData = [this] {
        if (TField* f = Field()) f->SetAsString(Text());
    };
}

TDBMemo::~TDBMemo() { link_->SetDataSource(nullptr); }


void TDBMemo::SetReadOnly(bool v) {
    TCustomMemo::SetReadOnly(v);
    link_->SetReadOnly(v);
}

void TDBMemo::DataChange() {
    TField* f = Field();
    // QPlainTextEdit signals a text change for text set by code as well. The flag makes both
    // UserEdited and Change ignore it, otherwise showing a record would start an edit.
    dataSyncing_ = true;
    try {
        TCustomMemo::SetText(f ? f->AsString() : QString());
    } catch (...) {
        dataSyncing_ = false;
        throw;
    }
    dataSyncing_ = false;
    SetModified(false);
}

void TDBMemo::KeyPress(Char& key) {
    TCustomMemo::KeyPress(key);
    if (key == 27) {
        link_->Reset();
        key = 0;
        return;
    }
    // Enter (13) counts as an editing key here, unlike in TDBEdit, because it inserts a line
    // break.
    if ((key >= 32 || key == 8 || key == 13) && !ReadOnly()) {
        if (!link_->CanModify() || !link_->Edit()) key = 0;
    }
}

void TDBMemo::UserEdited() {
    if (dataSyncing_) return;
    if (ReadOnly() || !link_->CanModify()) {
        link_->Reset();
        return;
    }
    QPlainTextEdit* pe = PlainEdit();
    const QString typed = pe ? pe->toPlainText() : WidgetText();
    // Only the change that starts the edit can be overwritten by a reload, so once the dataset is
    // editing the compare and restore are skipped.
    if (!link_->Editing()) {
        if (!link_->Edit()) {
            link_->Reset();
            return;
        }
        // Edit re-read the record into the memo: the user's text goes back in.
        if (pe && pe->toPlainText() != typed) {
            dataSyncing_ = true;
            pe->setPlainText(typed);
            dataSyncing_ = false;
        }
    }
    TCustomMemo::UserEdited();
}

void TDBMemo::Change() {
    if (!dataSyncing_ && link_->Editing()) link_->Modified();
    TCustomMemo::Change();
}

void TDBMemo::DoExit() {
    // Written before the base handles the exit: an exception from a refused value skips the rest
    // of the exit.
    link_->UpdateRecord();
    TCustomMemo::DoExit();
}

// =================================================================== TDBText

TDBText::TDBText(TComponent* owner) : TCustomLabel(owner) {
    // The caption changes with each record; a fixed size keeps the label's bounds from changing
    // with it.
    SetAutoSize(false);
}

TDBText::~TDBText() { link_->SetDataSource(nullptr); }


void TDBText::DataChange() {
    TField* f = Field();
    SetCaption(f ? f->DisplayText() : QString());
}

// =================================================================== TDBCheckBox

TDBCheckBox::TDBCheckBox(TComponent* owner) : TCustomCheckBox(owner) {
    link_->OnUpdateData = [this] { WriteState(); };
}

TDBCheckBox::~TDBCheckBox() { link_->SetDataSource(nullptr); }

bool TDBCheckBox::ReadOnly() const { return link_->ReadOnly(); }
void TDBCheckBox::SetReadOnly(bool v) { link_->SetReadOnly(v); }

// The box's state is derived from the value lists, so a new list means working the state out again
// from the field.
void TDBCheckBox::SetValueChecked(const QString& v) {
    valueChecked_ = v;
    DataChange();
}

void TDBCheckBox::SetValueUnchecked(const QString& v) {
    valueUnchecked_ = v;
    DataChange();
}

namespace {
// Entries are compared whole, ignoring case but not blanks: with "Yes;Y" the text "y" matches,
// while with "Yes; Y" it does not, since the second entry is " Y".
bool InValueList(const QString& text, const QString& list) {
    for (const QString& v : list.split(u';'))
        if (text.compare(v, Qt::CaseInsensitive) == 0) return true;
    return false;
}
} // namespace

void TDBCheckBox::DataChange() {
    TField* f = Field();
    TCheckBoxState st = cbUnchecked;
    // The order of the tests matters. Null comes first, Boolean fields skip the value lists, and a
    // text found in both lists shows as checked. A text in neither list is treated like null:
    // grayed if AllowGrayed, else unchecked.
    if (f) {
        if (f->IsNull()) st = AllowGrayed() ? cbGrayed : cbUnchecked;
        else if (f->DataType() == ftBoolean) st = f->AsBoolean() ? cbChecked : cbUnchecked;
        else if (InValueList(f->Text(), valueChecked_)) st = cbChecked;
        else if (InValueList(f->Text(), valueUnchecked_)) st = cbUnchecked;
        else st = AllowGrayed() ? cbGrayed : cbUnchecked;
    }
    syncing_ = true;
    try {
        SetState(st);
    } catch (...) {
        syncing_ = false;
        throw;
    }
    syncing_ = false;
}

// The inverse of DataChange: grayed clears the field to null, which reads back as grayed while
// AllowGrayed is on.
void TDBCheckBox::WriteState() {
    TField* f = Field();
    if (!f) return;
    if (State() == cbGrayed) {
        f->Clear();
        return;
    }
    if (f->DataType() == ftBoolean) {
        f->SetAsBoolean(Checked());
        return;
    }
    const QString list = Checked() ? valueChecked_ : valueUnchecked_;
    // Several texts may be read as checked, but just the first is written: with "Yes;Y;1" a ticked
    // box stores "Yes".
    f->SetText(list.section(u';', 0, 0));
}

void TDBCheckBox::Click() {
    // SetState can raise Click while a value is being loaded. The base still handles it, but
    // nothing is written to the field.
    if (syncing_) {
        TCustomCheckBox::Click();
        return;
    }
    // The box has already changed when Click runs, so this is the state the user wants. It has to
    // be read before Edit, which may reload the old one.
    const TCheckBoxState wanted = State();
    if (!link_->CanModify() || !link_->Edit()) {
        // Not editable: the tick goes back, and the click did not happen.
        link_->Reset();
        return;
    }
    // Edit re-read the record into the box: the user's tick goes back in.
    if (State() != wanted) {
        syncing_ = true;
        SetState(wanted);
        syncing_ = false;
    }
    // The field is written before the base Click, so a handler raised there already finds the new
    // value in it.
    WriteNow(*link_);
    TCustomCheckBox::Click();
}

// =================================================================== TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {
    // The field receives value_, not the item's caption, so value_ must be current before the link
    // is updated.
    link_->OnUpdateData = [this] {
        if (TField* f = Field()) f->SetText(value_);
    };
    values_.OnChange = [this] { DataChange(); };
}

TDBRadioGroup::~TDBRadioGroup() {
    // Detaching can run DataChange and so SetValue, which would raise OnChange in the middle of
    // destruction.
    OnChange = nullptr;
    link_->SetDataSource(nullptr);
}

bool TDBRadioGroup::ReadOnly() const { return link_->ReadOnly(); }
void TDBRadioGroup::SetReadOnly(bool v) { link_->SetReadOnly(v); }

// The stored value of a button is its entry in values_, or its caption where that entry is missing
// or empty. With items "Open" and "Closed" and the single value "O", button 0 gives "O" and button
// 1 gives "Closed".
QString TDBRadioGroup::ButtonValue(int index) const {
    if (index < 0) return QString();
    if (index < values_.Count() && !values_[index].isEmpty()) return values_[index];
    return index < const_cast<TDBRadioGroup*>(this)->Items()->Count() ? const_cast<TDBRadioGroup*>(this)->Items()->Strings(index)
                                                                       : QString();
}

// Changes only the control; Click does the writing to the field. The first button with this value
// is selected. A value that no button has selects none (-1) but stays in value_, so showing such a
// record does not lose it.
void TDBRadioGroup::SetValue(const QString& v) {
    // Compared before value_ is overwritten, so loading the same value again raises no OnChange.
    const bool mudou = v != value_;
    value_ = v;
    int index = -1;
    for (int i = 0; i < Items()->Count(); ++i)
        if (ButtonValue(i) == v) {
            index = i;
            break;
        }
    // Setting the index can raise Click, which returns at once while this flag is set, so loading
    // a record is not taken for a user's choice.
    syncing_ = true;
    try {
        SetItemIndex(index);
    } catch (...) {
        syncing_ = false;
        throw;
    }
    syncing_ = false;
    // A form that goes detaches its links: its handlers must not run on half of it.
    if (mudou && OnChange && !Destroying() && !(Owner() && Owner()->Destroying())) OnChange(this);
}

void TDBRadioGroup::DataChange() {
    TField* f = Field();
    SetValue(f ? f->Text() : QString());
}

void TDBRadioGroup::Click() {
    if (syncing_) return;
    const QString wanted = ButtonValue(ItemIndex());
    if (!link_->CanModify() || !link_->Edit()) {
        link_->Reset();
        return;
    }
    // This also puts the choice into value_, which the update handler writes next. OnChange
    // therefore runs before the field has the new value, and the base Click after it.
    SetValue(wanted);   // Edit re-read the record: the user's choice goes back in
    WriteNow(*link_);
    TCustomRadioGroup::Click();
}

// =================================================================== TDBComboBox

TDBComboBox::TDBComboBox(TComponent* owner) : TCustomComboBox(owner) {
    link_->OnUpdateData = [this] {
        if (TField* f = Field()) f->SetText(Text());
    };
}

TDBComboBox::~TDBComboBox() { link_->SetDataSource(nullptr); }

bool TDBComboBox::ReadOnly() const { return link_->ReadOnly(); }
void TDBComboBox::SetReadOnly(bool v) { link_->SetReadOnly(v); }

void TDBComboBox::DataChange() {
    TField* f = Field();
    const QString t = f ? f->Text() : QString();
    syncing_ = true;
    try {
        // A pure list can only show one of its items, so a field text that is not in the list
        // gives index -1 and an empty box. The other styles show the text as it is.
        if (Style() == csDropDownList) SetItemIndex(Items()->IndexOf(t));
        else SetText(t);
    } catch (...) {
        syncing_ = false;
        throw;
    }
    syncing_ = false;
}

void TDBComboBox::Click() {
    if (syncing_) return;
    // Text and index are both read before Edit can reload the control. The list style is restored
    // by index, the others by text.
    const QString wanted = Text();
    const int wantedIndex = ItemIndex();
    if (!link_->CanModify() || !link_->Edit()) {
        link_->Reset();
        return;
    }
    if (Text() != wanted) {
        // Edit re-read the record: the user's choice goes back in.
        syncing_ = true;
        if (Style() == csDropDownList) SetItemIndex(wantedIndex);
        else SetText(wanted);
        syncing_ = false;
    }
    WriteNow(*link_);
    TCustomComboBox::Click();
}

void TDBComboBox::DoExit() {
    // A typed text (drop-down style) reaches the field when the control is left.
    TField* f = Field();
    // Edit is the last test, so leaving the combo with its text unchanged does not put the dataset
    // into edit mode.
    if (f && Style() != csDropDownList && Text() != f->Text() && link_->CanModify() && link_->Edit()) WriteNow(*link_);
    TCustomComboBox::DoExit();
}

// =================================================================== TDBLookupComboBox

class TDBLookupComboBox::ListLink : public TDataLink {
public:
    explicit ListLink(TDBLookupComboBox* c) : c_(c) {}

protected:
    // These three events can change the rows or fields of the list, so all items are rebuilt. A
    // scroll must not do so: ListChanged ends in ShowKey, whose Locate moves this very cursor.
    void ActiveChanged() override { c_->ListChanged(); }
    void DataSetChanged() override { c_->ListChanged(); }
    void LayoutChanged() override { c_->ListChanged(); }
    // The list's cursor is the combo's own business (it moves it to the key).
    void DataSetScrolled(int) override {}

private:
    TDBLookupComboBox* c_;
};

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner)
    : TWinControl(owner, new QComboBox), listLink_(std::make_unique<ListLink>(this)) {
    SetTabStopDefault(true);
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
    auto* combo = static_cast<QComboBox*>(Widget());
    combo->setEditable(false);
    // The field stores the key, not the text shown, so UserSelect sets keyValue_ before it writes.
    link_->OnUpdateData = [this] {
        if (TField* f = Field()) f->SetValue(keyValue_);
    };
    GuardedConnect(combo, &QComboBox::activated, combo, this, [this](int index) {
        if (index != ListCurrentIndex()) UserSelect(index);
    });
}

TDBLookupComboBox::~TDBLookupComboBox() {
    // Both links go while the combo is whole, since ListLink holds a plain pointer back to it and
    // calls ListChanged through that.
    link_->SetDataSource(nullptr);
    listLink_->SetDataSource(nullptr);
}

TDataSource* TDBLookupComboBox::ListSource() const { return listLink_->DataSource(); }
void TDBLookupComboBox::SetListSource(TDataSource* ds) {
    listLink_->SetDataSource(ds);
    ListChanged();
}
void TDBLookupComboBox::SetListField(const QString& f) {
    listField_ = f;
    ListChanged();
}
void TDBLookupComboBox::SetKeyField(const QString& f) {
    keyField_ = f;
    ListChanged();
}
void TDBLookupComboBox::SetListFieldIndex(int i) {
    // Only the lower bound is fixed here. The upper one depends on listField_, which may be set
    // later, so ListFieldObj applies it on use.
    listFieldIndex_ = std::max(0, i);
    ListChanged();
}
void TDBLookupComboBox::SetReadOnly(bool v) {
    readOnly_ = v;
    link_->SetReadOnly(v);
}

// Picks the column to display. With "Name; City", index 1 gives City after trimming, and index 5
// is cut to min(5, 1) = 1, City again. Without list fields the key itself is displayed. A closed
// list gives nullptr.
TField* TDBLookupComboBox::ListFieldObj() const {
    TDataSet* ds = listLink_->DataSet();
    if (!ds || !ds->Active()) return nullptr;
    const QStringList names = listField_.split(u';', Qt::SkipEmptyParts);
    const QString name = names.isEmpty() ? keyField_ : names.value(std::min(listFieldIndex_, static_cast<int>(names.size()) - 1));
    return name.isEmpty() ? nullptr : ds->FindField(name.trimmed());
}

TField* TDBLookupComboBox::KeyFieldObj() const {
    TDataSet* ds = listLink_->DataSet();
    return ds && ds->Active() && !keyField_.isEmpty() ? ds->FindField(keyField_) : nullptr;
}

int TDBLookupComboBox::ListCount() const {
    TDataSet* ds = listLink_->DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

// Item i of the combo stands for row i of the list dataset, which ShowKey and UserSelect rely on
// too. The peek object has to live until the text has been read, because the field reads the other
// row only within its scope.
QString TDBLookupComboBox::ListText(int index) const {
    TField* f = ListFieldObj();
    if (!f || index < 0 || index >= ListCount()) return QString();
    const auto p = TPeekScope::OtherRow(listLink_->DataSet(), index);
    return f->DisplayText();
}

int TDBLookupComboBox::ListCurrentIndex() const {
    auto* combo = static_cast<QComboBox*>(Widget());
    return combo ? combo->currentIndex() : -1;
}

// Every list setter and list event ends up here. QComboBox selects the first item by itself when
// items are added to an empty box, so ShowKey runs last to select the row of keyValue_ again.
void TDBLookupComboBox::ListChanged() {
    auto* combo = qobject_cast<QComboBox*>(Widget());
    if (!combo || syncing_) return;
    syncing_ = true;
    combo->clear();
    const int n = ListCount();
    QStringList items;
    items.reserve(n);
    for (int i = 0; i < n; ++i) items << ListText(i);
    combo->addItems(items);
    combo->setMaxVisibleItems(std::max(1, dropDownRows_));
    syncing_ = false;
    ShowKey();
}

// Index and text start out as "nothing selected" and stay so when the list is closed, the key is
// null or no row has it. keyValue_ itself is kept, so the row appears once a later rebuild finds
// it.
void TDBLookupComboBox::ShowKey() {
    auto* combo = qobject_cast<QComboBox*>(Widget());
    TDataSet* ds = listLink_->DataSet();
    text_.clear();
    int index = -1;
    if (ds && ds->Active() && KeyFieldObj() && !VarIsNull(keyValue_)) {
        // As the original, the list dataset moves to the row of the key.
        if (ds->Locate(keyField_, keyValue_)) {
            index = ds->CurrentRow();
            if (TField* f = ListFieldObj()) text_ = f->DisplayText();
        }
    }
    if (combo) {
        // The former value is put back rather than false, so a caller that already holds the flag
        // does not lose it.
        const bool was = syncing_;
        syncing_ = true;
        combo->setCurrentIndex(index);
        syncing_ = was;
    }
}

void TDBLookupComboBox::SetKeyValue(const Variant& v) {
    keyValue_ = v;
    ShowKey();
}

void TDBLookupComboBox::DataChange() {
    TField* f = Field();
    if (!f) {
        // With a DataField named but no field available, the key is cleared. Without a DataField
        // the combo is used unbound, and the user's choice must survive.
        if (!DataField().isEmpty()) SetKeyValue(Variant());
        return;
    }
    SetKeyValue(f->Value());
}

void TDBLookupComboBox::UserSelect(int index) {
    if (readOnly_ || index < 0 || index >= ListCount()) return;
    TField* key = KeyFieldObj();
    if (!key) return;
    Variant v;
    {
        // The block ends the peek before Edit and ShowKey work on the datasets; only the copied
        // key value leaves it.
        const auto p = TPeekScope::OtherRow(listLink_->DataSet(), index);
        v = key->Value();
    }
    if (Field()) {
        if (!link_->CanModify() || !link_->Edit()) {
            link_->Reset();
            return;
        }
        // Set after Edit, whose reload may have put the record's old key back, and before
        // WriteNow, whose handler reads it. An unbound combo skips this step and just takes the
        // key below.
        keyValue_ = v;
        WriteNow(*link_);
    }
    SetKeyValue(v);
    TWinControl::Click();
    if (OnCloseUp) OnCloseUp(this);
}

bool TDBLookupComboBox::DroppedDown() const {
    const auto* combo = static_cast<const QComboBox*>(Widget());
    return combo->view() && combo->view()->isVisible();
}

void TDBLookupComboBox::SetDroppedDown(bool v) {
    if (v == DroppedDown()) return;
    auto* combo = static_cast<QComboBox*>(Widget());
    if (!v) {
        combo->hidePopup();
        return;
    }
    // Raised before the popup opens, so a handler can still change the list, and raised even if
    // the combo is hidden.
    if (OnDropDown) OnDropDown(this);
    // A hidden control has no list to show.
    if (combo->isVisible()) combo->showPopup();
}

bool TDBLookupComboBox::WantsKey(Word key, TShiftState) const { return key == VK_UP || key == VK_DOWN; }

// Plain arrows select the next or previous row at once. With nothing selected cur is -1, so Down
// picks row 0 and Up does nothing. The key is consumed at the ends of the list too, which keeps
// the combo from handling it again. Alt with an arrow is left to the widget.
void TDBLookupComboBox::KeyDown(Word& key, TShiftState shift) {
    TWinControl::KeyDown(key, shift);
    if (key == 0) return;
    const int cur = ListCurrentIndex();
    if (key == VK_DOWN && !shift.Contains(ssAlt)) {
        if (cur + 1 < ListCount()) UserSelect(cur + 1);
        key = 0;
    } else if (key == VK_UP && !shift.Contains(ssAlt)) {
        if (cur > 0) UserSelect(cur - 1);
        key = 0;
    }
}

// =================================================================== TDBNavigator

class TDBNavigator::Link : public TDataLink {
public:
    explicit Link(TDBNavigator* n) : n_(n) {}

protected:
    // Button states depend on position (Bof, Eof) and on edit mode as well as on the data, so
    // scrolling and editing events count here too.
    void ActiveChanged() override { n_->UpdateButtons(); }
    void DataSetChanged() override { n_->UpdateButtons(); }
    void DataSetScrolled(int) override { n_->UpdateButtons(); }
    void EditingChanged() override { n_->UpdateButtons(); }

private:
    TDBNavigator* n_;
};

TDBNavigator::TDBNavigator(TComponent* owner) : TCustomControl(owner, new QWidget()), link_(std::make_unique<Link>(this)) {
    SetBounds(0, 0, 240, 25);
    auto* layout = new QHBoxLayout(Widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both tables and buttons_ are indexed by the TNavigateBtn value, so their order must follow
    // the enum from nbFirst to nbRefresh.
    static const char* const glyphs[] = {"|◀", "◀", "▶", "▶|", "+", "−", "▲", "✓", "✗", "↻"};
    static const char* const hints[] = {"First record", "Prior record", "Next record", "Last record", "Insert record",
                                        "Delete record", "Edit record", "Post edit", "Cancel edit", "Refresh data"};
    for (int b = nbFirst; b <= nbRefresh; ++b) {
        auto* btn = new QToolButton(Widget());
        btn->setText(QString::fromUtf8(glyphs[b]));
        btn->setToolTip(QString::fromUtf8(hints[b]));
        // A click leaves the focus in the data control being edited, so that control's DoExit does
        // not run because of it.
        btn->setFocusPolicy(Qt::NoFocus);
        btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(btn);
        buttons_.push_back(btn);
        const auto which = static_cast<TNavigateBtn>(b);
        GuardedConnect(btn, &QToolButton::clicked, btn, this, [this, which](bool) {
            // Tested again at the click, because the dataset may have changed state since the
            // buttons were last updated.
            if (ButtonEnabled(which)) BtnClick(which);
        });
    }
    UpdateButtons();
}

TDBNavigator::~TDBNavigator() { link_->SetDataSource(nullptr); }

TDataSource* TDBNavigator::DataSource() const { return link_->DataSource(); }
void TDBNavigator::SetDataSource(TDataSource* ds) {
    link_->SetDataSource(ds);
    UpdateButtons();
}

void TDBNavigator::SetVisibleButtons(TButtonSet b) {
    visible_ = b;
    UpdateButtons();
}

// A hidden button counts as disabled, as does each button without an open dataset. At the first
// record First and Prior are off while browsing but on during an edit; Next and Last do the same
// at the end. Post and Cancel need an edit, Edit and Refresh need none.
bool TDBNavigator::ButtonEnabled(TNavigateBtn b) const {
    TDataSet* ds = link_->DataSet();
    if (!Enabled() || !visible_.Contains(b) || !ds || !ds->Active() || !link_->Active()) return false;
    const bool editing = IsEditing(ds);
    const bool canModify = ds->CanModify() && !link_->ReadOnly();
    switch (b) {
    case nbFirst: case nbPrior: return !ds->Bof() || editing;
    case nbNext: case nbLast: return !ds->Eof() || editing;
    case nbInsert: return canModify;
    case nbDelete: return canModify && !ds->IsEmpty();
    case nbEdit: return canModify && !editing;
    case nbPost: case nbCancel: return editing;
    case nbRefresh: return !editing;
    }
    return false;
}

// Does not ask ButtonEnabled; the click handler does that. An exception from BeforeAction stops
// the action, and one from the dataset skips OnClick. A delete the user declines still ends in
// OnClick.
void TDBNavigator::BtnClick(TNavigateBtn b) {
    TDataSet* ds = link_->DataSet();
    if (!ds) return;
    if (BeforeAction) BeforeAction(this, b);
    switch (b) {
    case nbFirst: ds->First(); break;
    case nbPrior: ds->Prior(); break;
    case nbNext: ds->Next(); break;
    case nbLast: ds->Last(); break;
    case nbInsert: ds->Insert(); break;
    case nbDelete:
        if (!confirmDelete_ || MessageDlg(QStringLiteral("Delete record?"), mtConfirmation, mbOKCancel, 0) == mrOk)
            ds->Delete();
        break;
    case nbEdit: ds->Edit(); break;
    case nbPost: ds->Post(); break;
    case nbCancel: ds->Cancel(); break;
    case nbRefresh: ds->Refresh(); break;
    }
    if (OnClick) OnClick(this, b);
}

void TDBNavigator::UpdateButtons() {
    // Bounded by buttons_.size() as well, so a call made before the constructor has created all
    // buttons touches only the existing ones.
    for (int b = nbFirst; b <= nbRefresh && b < static_cast<int>(buttons_.size()); ++b) {
        QWidget* w = buttons_[static_cast<size_t>(b)];
        w->setVisible(visible_.Contains(static_cast<TNavigateBtn>(b)));
        w->setEnabled(ButtonEnabled(static_cast<TNavigateBtn>(b)));
    }
}

// =================================================================== TDBCtrlGrid

namespace {

class CtrlGridWidget : public QWidget {
public:
    // The grid passes itself from its own initializer list, before it is fully built, so the
    // pointer may only be stored here.
    explicit CtrlGridWidget(TDBCtrlGrid* g) : grid_(g) {}
    TDBCtrlGrid* grid_;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        grid_->Paint(p);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // With panels 60 high and TopRecord 5, a click at y = 130 falls in slot 130 / 60 = 2,
        // which is record 7. A click below the last record gives a number past the end, which
        // UserClickPanel ignores.
        const int slot = e->position().toPoint().y() / std::max(1, grid_->PanelHeight());
        const int record = grid_->TopRecord() + slot;
        GuardedCall(grid_, [&] { grid_->UserClickPanel(record); });
    }
};

// The field a data-aware control shows, or nullptr for other controls.
TField* ControlField(TControl* c) {
    // Both Paint and PanelTexts go by this list, so a further kind of data control needs a line
    // here to appear in either.
    if (auto* x = dynamic_cast<TDBText*>(c)) return x->Field();
    if (auto* x = dynamic_cast<TDBEdit*>(c)) return x->Field();
    if (auto* x = dynamic_cast<TDBMemo*>(c)) return x->Field();
    if (auto* x = dynamic_cast<TDBCheckBox*>(c)) return x->Field();
    if (auto* x = dynamic_cast<TDBComboBox*>(c)) return x->Field();
    return nullptr;
}

} // namespace

class TDBCtrlGrid::Link : public TDataLink {
public:
    explicit Link(TDBCtrlGrid* g) : g_(g) {}

protected:
    void ActiveChanged() override { g_->Scrolled(); }
    void DataSetChanged() override { g_->Scrolled(); }
    void DataSetScrolled(int) override { g_->Scrolled(); }
    // A changed value moves neither cursor nor rows, so repainting is enough.
    void RecordChanged(TField*) override { g_->Widget()->update(); }

private:
    TDBCtrlGrid* g_;
};

TDBCtrlGrid::TDBCtrlGrid(TComponent* owner) : TWinControl(owner, new CtrlGridWidget(this)), link_(std::make_unique<Link>(this)) {
    SetTabStopDefault(true);
    SetColor(clBtnFace);
    // The one live panel. It holds the real controls and moves to the slot of the current record,
    // while Paint draws the other records as copies. It has no background of its own, so the
    // selection color painted beneath shows through.
    panel_ = new QWidget(Widget());
    panel_->setAutoFillBackground(false);
    SetBounds(0, 0, 200, panelHeight_ * rowCount_);
    PlacePanel();
}

TDBCtrlGrid::~TDBCtrlGrid() { link_->SetDataSource(nullptr); }

TDataSource* TDBCtrlGrid::DataSource() const { return link_->DataSource(); }

void TDBCtrlGrid::SetDataSource(TDataSource* ds) {
    link_->SetDataSource(ds);
    Scrolled();
}

void TDBCtrlGrid::SetPanelHeight(int h) {
    panelHeight_ = std::max(1, h);
    SetHeight(panelHeight_ * rowCount_);
    // The number of visible records stays the same, so top_ is still valid. SetRowCount changes
    // that number and therefore goes through Scrolled.
    PlacePanel();
}

void TDBCtrlGrid::SetRowCount(int n) {
    rowCount_ = std::max(1, n);
    SetHeight(panelHeight_ * rowCount_);
    Scrolled();
}

int TDBCtrlGrid::PanelWidth() const { return Width(); }

QWidget* TDBCtrlGrid::ClientWidget() const { return panel_; }

// With top_ 4 and three rows, records 4 to 6 give slots 0 to 2, and record 7 gives -1.
int TDBCtrlGrid::PanelIndexOf(int record) const {
    const int slot = record - top_;
    return slot >= 0 && slot < rowCount_ ? slot : -1;
}

void TDBCtrlGrid::Scrolled() {
    TDataSet* ds = link_->DataSet();
    const int cur = ds && ds->Active() ? ds->CurrentRow() : -1;
    const int count = ds && ds->Active() ? ds->RecordCount() : 0;
    // Scrolls just far enough to show the current record. With three rows, top_ 0 and record 5
    // current, top_ becomes 5 - 3 + 1 = 3.
    if (cur >= 0) {
        if (cur < top_) top_ = cur;
        if (cur >= top_ + rowCount_) top_ = cur - rowCount_ + 1;
    }
    // Keeps the last page full when records vanish: with three rows, top_ 3 and only 4 records
    // left, top_ drops to 1. An empty or closed dataset gives 0.
    top_ = std::clamp(top_, 0, std::max(0, count - rowCount_));
    PlacePanel();
}

void TDBCtrlGrid::PlacePanel() {
    // Resizing can lead here before the constructor has created the panel.
    if (!panel_) return;
    TDataSet* ds = link_->DataSet();
    const int cur = ds && ds->Active() ? ds->CurrentRow() : -1;
    const int slot = cur >= 0 ? cur - top_ : 0;
    panel_->setGeometry(0, slot * panelHeight_, std::max(1, Width()), panelHeight_);
    // Without an open dataset the panel stays visible in the first slot; an open one with no
    // current record hides it. The repaint afterwards is needed even if the panel stays put, since
    // the copies around it may show other records.
    panel_->setVisible(cur >= 0 || !ds || !ds->Active());
    Widget()->update();
}

// Texts come in control order, but controls that are neither listed in ControlField nor labels are
// skipped, so positions in the result need not match control indexes.
QStringList TDBCtrlGrid::PanelTexts(int record) const {
    QStringList out;
    TDataSet* ds = link_->DataSet();
    if (!ds || !ds->Active() || record < 0 || record >= ds->RecordCount()) return out;
    // Held for the whole loop, so each field is read from this record while the dataset's cursor
    // stays put.
    const auto p = TPeekScope::OtherRow(ds, record);
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (TField* f = ControlField(c)) {
            if (auto* cb = dynamic_cast<TDBCheckBox*>(c)) out << (InValueList(f->Text(), cb->ValueChecked()) ? QStringLiteral("True") : QStringLiteral("False"));
            else if (dynamic_cast<TDBMemo*>(c)) out << f->AsString();
            else out << f->DisplayText();
        } else if (dynamic_cast<TCustomLabel*>(c)) {
            out << c->Caption();
        }
    }
    return out;
}

void TDBCtrlGrid::Paint(QPainter& p) {
    p.fillRect(Widget()->rect(), ColorToQColor(Color()));
    TDataSet* ds = link_->DataSet();
    if (!ds || !ds->Active()) return;
    const int cur = ds->CurrentRow();
    const int count = ds->RecordCount();
    const QFont base = Font()->ToQFont();
    for (int slot = 0; slot < rowCount_; ++slot) {
        const int record = top_ + slot;
        // Slots after the last record keep the plain background.
        if (record >= count) break;
        const QRect panel(0, slot * panelHeight_, Widget()->width(), panelHeight_);
        // Only the background is painted for the current record, as the live panel lies on top
        // with the real controls.
        if (record == cur) {
            p.fillRect(panel, ColorToQColor(selectedColor_));
        } else {
            // A painted copy of the panel: each control's value for this record.
            const auto peek = TPeekScope::OtherRow(ds, record);
            for (int i = 0; i < ControlCount(); ++i) {
                TControl* c = Controls(i);
                if (!c->Visible()) continue;
                // Control positions are relative to the panel: Top 8 in slot 2 with panels 60 high
                // is drawn at y = 128.
                const QRect r(c->Left(), panel.top() + c->Top(), c->Width(), c->Height());
                QString text;
                if (TField* f = ControlField(c)) text = dynamic_cast<TDBMemo*>(c) ? f->AsString() : f->DisplayText();
                else if (dynamic_cast<TCustomLabel*>(c)) text = c->Caption();
                else continue;
                if (dynamic_cast<TCustomEdit*>(c)) {
                    p.fillRect(r, ColorToQColor(c->Color()));
                    p.setPen(QColor(160, 160, 160));
                    // A one-pixel pen draws a rectangle's right and bottom lines one pixel outside
                    // it, so the frame is shrunk to stay within the control.
                    p.drawRect(r.adjusted(0, 0, -1, -1));
                }
                TFont f;
                f.Assign(*c->Font());
                p.setFont(f.ToQFont());
                p.setPen(ColorToQColor(c->Font()->Color()));
                p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
            }
        }
        p.setPen(QColor(160, 160, 160));
        p.drawLine(panel.bottomLeft(), panel.bottomRight());
    }
    (void)base;
}

void TDBCtrlGrid::UserClickPanel(int record) {
    TDataSet* ds = link_->DataSet();
    if (!ds || !ds->Active() || record < 0 || record >= ds->RecordCount()) return;
    // Rows count from 0 and record numbers from 1, hence the + 1. Clicking the current record
    // moves nothing.
    if (record != ds->CurrentRow()) ds->SetRecNo(record + 1);
}

// Page Up and Page Down move by rowCount_ records, one full view. The grid itself is not scrolled
// here: the cursor move comes back through the link to Scrolled. Keys not handled keep their value
// for others.
void TDBCtrlGrid::KeyDown(Word& key, TShiftState shift) {
    TWinControl::KeyDown(key, shift);
    if (key == 0) return;
    TDataSet* ds = link_->DataSet();
    if (!ds || !ds->Active()) return;
    switch (key) {
    case VK_UP: ds->Prior(); break;
    case VK_DOWN: ds->Next(); break;
    case VK_PRIOR: ds->MoveBy(-rowCount_); break;
    case VK_NEXT: ds->MoveBy(rowCount_); break;
    default: return;
    }
    key = 0;
}

bool TDBCtrlGrid::WantsKey(Word key, TShiftState) const {
    // The same four keys that KeyDown handles; the two lists must stay in step.
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
}

} // namespace vcl
