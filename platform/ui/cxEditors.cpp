/*
 * Joins DevExpress-style Properties and Style objects to the platform controls beneath them. Each
 * cx constructor calls LinkParts, after which a style colour or a property change is pushed into
 * the control. User edits travel the other way, through Change or Click, and raise the handlers
 * held in the properties. Stand-alone editors raise OnChange and OnEditValueChanged together,
 * while data-aware ones raise the second only when their data link writes, which WatchWrites
 * arranges. The RxLib edits at the end share the date mask and the numeric typing rule but have no
 * Properties or Style.
 */
#include "platform/ui/cxEditors.h"

#include "platform/db/DB.h"
#include "platform/sys/Formats.h"

#include <QLineEdit>

namespace vcl {

namespace {

const QString kMascaraData = QStringLiteral("!99/99/9999;1;_");

// The numeric edits' typing rule: digits, one decimal comma (a typed point
// becomes the comma) and a minus in front.
void FiltraNumero(Char& key, const QString& texto, int selStart, int decimais) {
    // Control characters such as Backspace (8) pass untouched.
    if (key < 32) return;
    const QChar c(key);
    const QChar dec = FormatSettings().DecimalSeparator;
    if (c.isDigit()) return;
    if (c == u'-' && selStart == 0 && !texto.contains(u'-')) return;
    // With a comma as separator, a point typed into "12" arrives as a comma, but one typed into
    // "1,5" is refused. decimais only decides whether a separator is allowed; it does not count
    // the digits after it.
    if ((c == dec || c == u'.') && decimais > 0 && !texto.contains(dec)) {
        key = dec.unicode();
        return;
    }
    // A zero key marks the character as refused; the KeyPress overrides test for it.
    key = 0;
}

// A missing field counts as 0, just like a Null one.
double ValorDoCampo(const TField* f) { return f && !f->IsNull() ? f->AsFloat() : 0; }

void AlinhaDireita(QWidget* w) {
    // A widget that is not a QLineEdit is left as it is.
    if (auto* le = qobject_cast<QLineEdit*>(w)) le->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

void TcxEditStyle::SetColor(TColor c) {
    color_ = c;
    if (OnChanged) OnChanged(c);
}

void TcxRadioGroupProperties::Add(const QString& caption, const Variant& value) {
    items_.push_back({caption, value});
    Changed();
}

void TcxRadioGroupProperties::Clear() {
    items_.clear();
    Changed();
}

void TcxRadioGroupProperties::SetColumns(int c) {
    // Fewer than one column is stored as one.
    columns_ = c < 1 ? 1 : c;
    Changed();
}

// Call this from the concrete editor's constructor body: EditProperties() is virtual and must
// reach that class's override, whose properties_ exists by then. The colour is applied at once,
// but read-only is passed on only when the properties next report a change.
void TcxEditorParts::LinkParts(TControl* self, std::function<void(bool)> setReadOnly) {
    style_.OnChanged = [self](TColor c) { self->SetColor(c); };
    self->SetColor(style_.Color());
    TcxCustomEditProperties* p = EditProperties();
    p->OnPropertiesChanged = [p, setReadOnly] { setReadOnly(p->ReadOnly()); };
}

void TcxEditorParts::Changed(TObject* self) {
    // The handler is copied before it runs, so it may replace OnChange while executing.
    if (auto e = EditProperties()->OnChange) e(self);
}

void TcxEditorParts::ValueChanged(TObject* self) {
    if (auto e = EditProperties()->OnEditValueChanged) e(self);
}

// Wraps the handler already on the link, so it has to run after the base constructor has set that
// up. The old handler goes first, so the value has been written by the time OnEditValueChanged is
// raised.
void TcxEditorParts::WatchWrites(TFieldDataLink* link, TObject* self) {
    auto escreve = link->OnUpdateData;
    link->OnUpdateData = [this, self, escreve] {
        if (escreve) escreve();
        ValueChanged(self);
    };
}

// ------------------------------------------------------------------ dates

TcxDateEdit::TcxDateEdit(TComponent* owner) : TDateEdit(owner) {
    LinkParts(this, [this](bool v) { SetReadOnly(v); });
}

TcxDBDateEdit::TcxDBDateEdit(TComponent* owner) : TDBEdit(owner) {
    WatchWrites(link_.get(), this);
    takeFieldMask_ = false;
    SetEditMask(kMascaraData);
    SetWidth(90);
    LinkParts(this, [this](bool v) { SetReadOnly(v); });
}

TDateTime TcxDBDateEdit::Date() const {
    TField* f = Field();
    return f && !f->IsNull() ? f->AsDateTime() : kNoDate;
}

// ---------------------------------------------------------------- numbers

TcxCurrencyEdit::TcxCurrencyEdit(TComponent* owner) : TCurrencyEdit(owner) {
    LinkParts(this, [this](bool v) { SetReadOnly(v); });
}

TcxCalcEdit::TcxCalcEdit(TComponent* owner) : TNumEdit(owner, 2, false) {
    LinkParts(this, [this](bool v) { SetReadOnly(v); });
}

TcxDBCurrencyEdit::TcxDBCurrencyEdit(TComponent* owner) : TDBEdit(owner) {
    WatchWrites(link_.get(), this);
    AlinhaDireita(Widget());
    LinkParts(this, [this](bool v) { SetReadOnly(v); });
}

double TcxDBCurrencyEdit::Value() const { return ValorDoCampo(Field()); }

void TcxDBCurrencyEdit::KeyPress(Char& key) {
    // Filtering comes before the base class, which thus sees the converted separator and never a
    // refused character.
    FiltraNumero(key, Text(), SelStart(), 2);
    if (key) TDBEdit::KeyPress(key);
}

TcxDBCalcEdit::TcxDBCalcEdit(TComponent* owner) : TDBEdit(owner) {
    WatchWrites(link_.get(), this);
    AlinhaDireita(Widget());
    LinkParts(this, [this](bool v) { SetReadOnly(v); });
}

double TcxDBCalcEdit::Value() const { return ValorDoCampo(Field()); }

void TcxDBCalcEdit::KeyPress(Char& key) {
    FiltraNumero(key, Text(), SelStart(), 2);
    if (key) TDBEdit::KeyPress(key);
}

// ------------------------------------------------------------- check boxes

TcxCheckBox::TcxCheckBox(TComponent* owner) : TCustomCheckBox(owner) {
    // Read-only is enforced in Click, so the setter given here does nothing.
    LinkParts(this, [](bool) {});
}

// By the time this runs the state has already toggled, so shown_ holds the last accepted one. If a
// read-only box shows unchecked and is ticked, State() differs from shown_ and is set back without
// raising any event. reverting_ makes a Click caused by that SetState return at once.
void TcxCheckBox::Click() {
    if (reverting_) return;
    if (properties_.ReadOnly() && State() != shown_) {
        reverting_ = true;
        SetState(shown_);
        reverting_ = false;
        return;
    }
    shown_ = State();
    TCustomCheckBox::Click();
    Changed(this);
    ValueChanged(this);
}

TcxDBCheckBox::TcxDBCheckBox(TComponent* owner) : TDBCheckBox(owner) {
    WatchWrites(link_.get(), this);
    LinkParts(this, [this](bool v) { SetReadOnly(v); });
    // The properties' values are the field's texts the box stands for.
    properties_.OnPropertiesChanged = [this] {
        // This handler replaces the one LinkParts installed, so it has to pass read-only on
        // itself.
        SetReadOnly(properties_.ReadOnly());
        SetValueChecked(properties_.ValueChecked().toString());
        SetValueUnchecked(properties_.ValueUnchecked().toString());
    };
    // Set after the handler is in place, so that a change reported here reaches the control. By
    // default the box stands for the texts "1" and "0".
    properties_.SetValueChecked(1);
    properties_.SetValueUnchecked(0);
}

// ------------------------------------------------------------ radio groups

namespace {

QStringList Legendas(const TcxRadioGroupProperties& p) {
    QStringList l;
    for (int i = 0; i < p.Count(); ++i) l << p.Items(i).Caption;
    return l;
}

} // namespace

TcxRadioGroup::TcxRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {
    LinkParts(this, [](bool) {});
    properties_.OnPropertiesChanged = [this] {
        // Captions are reassigned only when they differ, so changing just the columns leaves the
        // item list alone.
        if (Items()->ToStringList() != Legendas(properties_)) Items()->Assign(Legendas(properties_));
        SetColumns(properties_.Columns());
    };
}

Variant TcxRadioGroup::EditValue() const {
    const int i = ItemIndex();
    // No choice gives index -1; an index beyond the properties' items also yields Null.
    if (i < 0 || i >= properties_.Count()) return Null();
    return properties_.Items(i).Value;
}

void TcxRadioGroup::Click() {
    if (reverting_) return;
    // Works as in TcxCheckBox::Click, with shown_ starting at -1, so a read-only group that never
    // accepted a choice goes back to none.
    if (properties_.ReadOnly() && ItemIndex() != shown_) {
        reverting_ = true;
        SetItemIndex(shown_);
        reverting_ = false;
        return;
    }
    shown_ = ItemIndex();
    TCustomRadioGroup::Click();
    Changed(this);
    ValueChanged(this);
}

TcxDBRadioGroup::TcxDBRadioGroup(TComponent* owner) : TDBRadioGroup(owner) {
    WatchWrites(link_.get(), this);
    LinkParts(this, [this](bool v) { SetReadOnly(v); });
    // Replaces the handler from LinkParts, hence the read-only call. Values are matched to
    // captions by position: an item "A" with value 1 stores "1", while with a Null value it stores
    // "A".
    properties_.OnPropertiesChanged = [this] {
        SetReadOnly(properties_.ReadOnly());
        QStringList valores;
        for (int i = 0; i < properties_.Count(); ++i) {
            const Variant& v = properties_.Items(i).Value;
            valores << (VarIsNull(v) ? properties_.Items(i).Caption : v.toString());
        }
        if (Items()->ToStringList() != Legendas(properties_)) Items()->Assign(Legendas(properties_));
        // Assigned every time, since a value can differ while the captions stay the same.
        Values()->Assign(valores);
        SetColumns(properties_.Columns());
    };
}

// ------------------------------------------------------------------- memos

TcxMemo::TcxMemo(TComponent* owner) : TCustomMemo(owner) {
    LinkParts(this, [this](bool v) { SetReadOnly(v); });
}

TcxDBMemo::TcxDBMemo(TComponent* owner) : TDBMemo(owner) {
    WatchWrites(link_.get(), this);
    LinkParts(this, [this](bool v) { SetReadOnly(v); });
}

// ------------------------------------------------------------------ RxLib

TDBDateEdit::TDBDateEdit(TComponent* owner) : TDBEdit(owner) {
    takeFieldMask_ = false;
    SetEditMask(kMascaraData);
    SetWidth(90);
}

TDateTime TDBDateEdit::Date() const {
    TField* f = Field();
    return f && !f->IsNull() ? f->AsDateTime() : kNoDate;
}

TDBNumEdit::TDBNumEdit(TComponent* owner) : TDBEdit(owner) { AlinhaDireita(Widget()); }

double TDBNumEdit::Value() const { return ValorDoCampo(Field()); }

void TDBNumEdit::KeyPress(Char& key) {
    // With decimals_ at 0 both the comma and the point are refused.
    FiltraNumero(key, Text(), SelStart(), decimals_);
    if (key) TDBEdit::KeyPress(key);
}


// There is no field to wait for here, so every change of text counts as a change of value too.
void TcxDateEdit::Change() {
    TDateEdit::Change();
    Changed(this);
    ValueChanged(this);
}

void TcxCurrencyEdit::Change() {
    TCurrencyEdit::Change();
    Changed(this);
    ValueChanged(this);
}

void TcxCalcEdit::Change() {
    TNumEdit::Change();
    Changed(this);
    ValueChanged(this);
}

void TcxMemo::Change() {
    TCustomMemo::Change();
    Changed(this);
    ValueChanged(this);
}

// Only OnChange is raised while typing; OnEditValueChanged comes from the WatchWrites hook when
// the link writes.
void TcxDBDateEdit::Change() {
    TDBEdit::Change();
    Changed(this);
}

void TcxDBCurrencyEdit::Change() {
    TDBEdit::Change();
    Changed(this);
}

void TcxDBCalcEdit::Change() {
    TDBEdit::Change();
    Changed(this);
}

void TcxDBMemo::Change() {
    TDBMemo::Change();
    Changed(this);
}

// The base class handles the click first, so OnChange handlers run after it.
void TcxDBCheckBox::Click() {
    TDBCheckBox::Click();
    Changed(this);
}

void TcxDBRadioGroup::Click() {
    TDBRadioGroup::Click();
    Changed(this);
}

} // namespace vcl
