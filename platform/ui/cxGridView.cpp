// The table views without their widget: columns, data controller, summaries,
// filter, view data, controller, and the state that ties them to a dataset.
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridPrivate.h"

#include <map>

#include "platform/sys/Formats.h"

#include <QDateTime>

#include <algorithm>
#include <climits>

namespace vcl {

using cxgrid::ViewState;

namespace {

bool IsNumberVariant(const Variant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

TDateTime AsTDateTime(const Variant& v) {
    if (v.typeId() == QMetaType::QDate) return QDateToDateTime(v.toDate());
    if (v.typeId() == QMetaType::QDateTime) return QDateTimeToDateTime(v.toDateTime());
    return v.toDouble();
}

// Two nulls are the same, and a null differs from any real value, 0 and empty text included; only
// two real values reach CompareValues.
bool SameValue(const Variant& a, const Variant& b) {
    if (VarIsNull(a) || VarIsNull(b)) return VarIsNull(a) && VarIsNull(b);
    return cxdata::CompareValues(a, b) == 0;
}

} // namespace

// =================================================================== properties

QString TcxCustomEditProperties::DisplayText(const Variant&, const QString& fieldText) const { return fieldText; }

QString TcxCurrencyEditProperties::DisplayText(const Variant& value, const QString& fieldText) const {
    // The format applies only to a value that converts to a number. With no format, a null or a
    // text such as "abc", which sets ok to false, the field's own text is shown unchanged.
    if (displayFormat_.isEmpty() || VarIsNull(value)) return fieldText;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? FormatFloat(displayFormat_, d) : fieldText;
}

QString TcxDateEditProperties::DisplayText(const Variant& value, const QString& fieldText) const {
    if (displayFormat_.isEmpty() || VarIsNull(value)) return fieldText;
    return FormatDateTime(displayFormat_, AsTDateTime(value));
}

bool TcxCheckBoxProperties::IsChecked(const Variant& value) const {
    if (VarIsNull(value)) return false;
    // The stored value and the ticked value may differ in type, so a Boolean on one side only is
    // translated first. With ValueChecked 1, a Boolean field holding true becomes 1 and ticks;
    // false becomes 0 and does not.
    if (value.typeId() == QMetaType::Bool && checked_.typeId() != QMetaType::Bool)
        return SameValue(Variant(value.toBool() ? 1 : 0), checked_);
    if (checked_.typeId() == QMetaType::Bool && value.typeId() != QMetaType::Bool) {
        // A numeric or text field under a Boolean tick: 1, "1", "T", "True" tick it.
        const QString s = value.toString().trimmed();
        const bool truthy = s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                            s.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0;
        // When the ticked value is False the test is reversed: a field text of "0" is not truthy
        // and so ticks the box.
        return checked_.toBool() ? truthy : !truthy;
    }
    return SameValue(value, checked_);
}

QString TcxCheckBoxProperties::DisplayText(const Variant& value, const QString&) const {
    return IsChecked(value) ? QStringLiteral("True") : QStringLiteral("False");
}

// =================================================================== styles

namespace {
TcxResourceStringSource& ResourceStringSource() {
    static TcxResourceStringSource s;
    return s;
}
} // namespace

void SetcxResourceStringSource(TcxResourceStringSource source) { ResourceStringSource() = std::move(source); }

QString cxGetResourceString(const QString& id, const QString& builtIn) {
    const TcxResourceStringSource& s = ResourceStringSource();
    return s ? s(id, builtIn) : builtIn;
}

TcxStyle* TcxStyleRepository::CreateItem(const QString& name) {
    auto* s = new TcxStyle(Owner() ? Owner() : this);
    if (!name.isEmpty()) s->SetName(name);
    return s;
}

// =================================================================== rows

int TcxGridRow::RecordIndex() const {
    if (!*this) return -1;
    return view_->State()->engine.Row(index_).record;
}

bool TcxGridRow::IsData() const {
    // A default ViewRow has group -1 as well, so a missing group does not prove a data row; the
    // index must also lie inside the current rows. The row keeps an index, not a record, and after
    // a rebuild the same index may stand for another row.
    return *this && view_->State()->engine.Row(index_).group < 0 && index_ < view_->State()->engine.RowCount();
}

int TcxGridRow::Level() const { return *this ? view_->State()->engine.Row(index_).level : 0; }

bool TcxGridRow::Expandable() const {
    if (!*this) return false;
    return !IsData() || view_->State()->HasDetails();
}

bool TcxGridRow::Expanded() const {
    if (!*this) return false;
    const auto r = view_->State()->engine.Row(index_);
    if (r.group < 0) return view_->State()->HasDetails() && view_->State()->IsMasterExpanded(r.record);
    return view_->State()->engine.Group(r.group).expanded;
}

// SetMasterExpanded resets the model and informs the grid itself. The engine knows nothing of the
// Qt model, so after changing a group the reset must follow here, or the widget would go on
// showing the old rows.
void TcxGridRow::Expand(bool recursive) const {
    if (!*this) return;
    const auto r = view_->State()->engine.Row(index_);
    if (r.group < 0) {
        if (view_->State()->HasDetails()) view_->State()->SetMasterExpanded(r.record, true);
        return;
    }
    view_->State()->engine.SetExpanded(r.group, true, recursive);
    view_->State()->model.ResetAll();
}

void TcxGridRow::Collapse(bool recursive) const {
    if (!*this) return;
    // The state is read before the change, so OnCollapsed is raised only for a row that was really
    // open. The index is still right for the event, because collapsing removes rows below this one
    // and none above it.
    const bool estava = Expanded();
    const auto r = view_->State()->engine.Row(index_);
    if (r.group < 0) {
        if (view_->State()->HasDetails()) view_->State()->SetMasterExpanded(r.record, false);
    } else {
        view_->State()->engine.SetExpanded(r.group, false, recursive);
        view_->State()->model.ResetAll();
    }
    if (estava && view_->OnCollapsed) view_->OnCollapsed(view_, *this);
}

Variant TcxGridRow::Values(int itemIndex) const {
    if (!*this || itemIndex < 0 || itemIndex >= view_->ColumnCount()) return Variant();
    ViewState* s = view_->State();
    const auto r = s->engine.Row(index_);
    TcxGridColumn* c = view_->Columns(itemIndex);
    if (r.group >= 0) {
        const auto& g = s->engine.Group(r.group);
        return g.item == itemIndex ? g.value : Variant();
    }
    return s->CellValue(r.record, c);
}

QString TcxGridRow::DisplayTexts(int itemIndex) const {
    if (!*this || itemIndex < 0 || itemIndex >= view_->ColumnCount()) return QString();
    ViewState* s = view_->State();
    const auto r = s->engine.Row(index_);
    TcxGridColumn* c = view_->Columns(itemIndex);
    if (r.group >= 0) {
        const auto& g = s->engine.Group(r.group);
        if (g.item != itemIndex) return QString();
        // Group nodes keep a value but no text, so the text comes from the group's first record,
        // found through its range in the engine's display order.
        return s->CellText(s->engine.DataRecord(g.first), c);
    }
    return s->CellText(r.record, c);
}

QString TcxGridRow::GroupText() const {
    if (!*this) return QString();
    ViewState* s = view_->State();
    const auto r = s->engine.Row(index_);
    if (r.group < 0) return QString();
    const auto& g = s->engine.Group(r.group);
    TcxGridColumn* c = view_->Columns(g.item);
    // A column captioned City whose first record shows Recife gives "City : Recife". The text goes
    // through CellText, so the column's properties and OnGetDisplayText shape it as they do a
    // cell.
    return c->Caption() + QStringLiteral(" : ") + s->CellText(s->engine.DataRecord(g.first), c);
}

bool TcxGridRow::Selected() const {
    if (!*this) return false;
    ViewState* s = view_->State();
    const auto r = s->engine.Row(index_);
    // Without multi-select the focused row is the selection, and that may be a group row. With
    // multi-select the selection is kept by record, so a group row, whose record is -1, is not
    // selected.
    if (!view_->OptionsSelection()->MultiSelect()) return index_ == s->FocusedRow();
    return r.record >= 0 && s->IsRecordSelected(r.record);
}

void TcxGridRow::SetSelected(bool v) const {
    if (!*this) return;
    ViewState* s = view_->State();
    const auto r = s->engine.Row(index_);
    if (r.record < 0) return;
    if (!view_->OptionsSelection()->MultiSelect()) {
        if (v) s->FocusRow(index_);
        return;
    }
    s->SelectRecord(r.record, v);
    s->SelectionChanged();
}

bool TcxGridRow::Focused() const { return *this && view_->State()->FocusedRow() == index_; }

void TcxGridRow::SetFocused(bool v) const {
    if (*this && v) view_->State()->FocusRow(index_);
}

// =================================================================== columns

TcxGridColumn::TcxGridColumn(TComponent* owner)
    : TComponent(owner), properties_(std::make_unique<TcxTextEditProperties>()) {
    binding_.column_ = this;
}

TcxGridColumn::~TcxGridColumn() {
    // The view drops its pointers to the column: its list entry, the focused column and the footer
    // items. A view destroyed earlier has cleared view_, and then there is nothing to tell.
    if (view_) view_->ColumnRemoved(this);
}

void TcxGridColumn::AttachTo(TcxCustomGridTableView* view) {
    if (view_ == view) return;
    if (view_) view_->ColumnRemoved(this);
    view_ = nullptr;
    if (view) view->ColumnAdded(this);
}

TcxCustomEditProperties* TcxGridColumn::RecordProperties(const TcxCustomGridRecord& ARecord) const {
    TcxCustomEditProperties* p = properties_.get();
    // OnGetProperties may give a single data row its own editor, for example a button in some rows
    // only. The handler starts from the column's properties, and a null answer falls back to them.
    if (OnGetProperties && ARecord && ARecord.IsData()) {
        TcxCustomEditProperties* escolhidas = p;
        OnGetProperties(const_cast<TcxGridColumn*>(this), ARecord, escolhidas);
        if (escolhidas) p = escolhidas;
    }
    return p;
}

int TcxGridColumn::Index() const { return view_ ? view_->IndexOfColumn(this) : -1; }

void TcxGridColumn::SetIndex(int i) {
    if (view_) view_->ColumnMoved(this, i);
}

int TcxGridColumn::VisibleIndex() const {
    if (!view_) return -1;
    const auto cols = view_->DisplayColumns();
    const auto it = std::find(cols.begin(), cols.end(), this);
    return it == cols.end() ? -1 : static_cast<int>(it - cols.begin());
}

void TcxGridColumn::Changed(bool layout) {
    if (!view_) return;
    // A layout change makes the displayed columns follow; a data change rebuilds order, groups and
    // rows. Both are held back while the view has a BeginUpdate open.
    if (layout) view_->LayoutChanged();
    else view_->DataChanged();
}

void TcxGridColumn::PropertiesChanged() { Changed(true); }

void TcxGridColumn::SetCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    Changed(true);
}

void TcxGridColumn::SetWidth(int w) {
    if (w == width_) return;
    width_ = std::max(0, w);
    Changed(true);
}

void TcxGridColumn::SetMinWidth(int w) {
    if (w == minWidth_) return;
    minWidth_ = std::max(0, w);
    Changed(true);
}

void TcxGridColumn::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    Changed(true);
}

void TcxGridColumn::SetHeaderAlignmentHorz(TAlignment a) {
    headerAlignment_ = a;
    Changed(true);
}

void TcxGridColumn::SetSortOrder(TcxDataSortOrder o) {
    if (o == sortOrder_) return;
    sortOrder_ = o;
    if (view_) {
        if (o == soNone) {
            // Closes the gap this column leaves in the sort ranks. With indices 0, 1 and 2,
            // clearing the column at 1 turns 2 into 1. Its own index is set to -1 before the loop,
            // so the loop does not touch it.
            const int old = sortIndex_;
            sortIndex_ = -1;
            for (int i = 0; i < view_->ColumnCount(); ++i) {
                TcxGridColumn* c = view_->Columns(i);
                if (old >= 0 && c->sortIndex_ > old) --c->sortIndex_;
            }
        } else if (sortIndex_ < 0) {
            // A newly sorted column becomes the last sort key, one past the highest index in use:
            // beside indices 0 and 1 it gets 2. A column that already has an index keeps it, so
            // turning ascending into descending does not change its rank.
            int next = 0;
            for (int i = 0; i < view_->ColumnCount(); ++i)
                if (view_->Columns(i) != this && view_->Columns(i)->sortOrder_ != soNone)
                    next = std::max(next, view_->Columns(i)->sortIndex_ + 1);
            sortIndex_ = next;
        }
    }
    Changed(false);
}

void TcxGridColumn::SetSortIndex(int i) {
    sortIndex_ = i;
    Changed(false);
}

void TcxGridColumn::SetGroupIndex(int i) {
    if (i == groupIndex_) return;
    // Grouping affects both sides: the records are grouped anew, and DisplayColumns leaves grouped
    // columns out, so the layout has to follow as well. Inside a BeginUpdate both calls merely
    // mark the view pending. Any negative index is stored as -1.
    groupIndex_ = i < 0 ? -1 : i;
    Changed(false);
    Changed(true);
}

void TcxGridItemDataBinding::SetFieldName(const QString& n) {
    if (n == fieldName_) return;
    fieldName_ = n;
    column_->Changed(false);
}

TField* TcxGridItemDataBinding::Field() const {
    return column_->view_ ? column_->view_->State()->FieldOf(column_) : nullptr;
}

TcxGridBandedColumn::TcxGridBandedColumn(TComponent* owner) : TcxGridColumn(owner) { position_.column_ = this; }

void TcxGridBandedColumnPosition::SetBandIndex(int i) {
    bandIndex_ = i;
    if (column_->GridView()) column_->GridView()->LayoutChanged();
}

void TcxGridBandedColumnPosition::SetColIndex(int i) {
    colIndex_ = i;
    if (column_->GridView()) column_->GridView()->LayoutChanged();
}

// =================================================================== summaries

void TcxDataSummaryItem::SetKind(TcxSummaryKind k) {
    // Cached totals depend on kind, field and column, so these three setters invalidate them. The
    // format matters only when the text is made, and SetFormat leaves the values alone.
    kind_ = k;
    if (owner_) owner_->Invalidate();
}
void TcxDataSummaryItem::SetFieldName(const QString& n) {
    fieldName_ = n;
    if (owner_) owner_->Invalidate();
}
void TcxDataSummaryItem::SetColumn(TcxGridColumn* c) {
    column_ = c;
    if (owner_) owner_->Invalidate();
}
void TcxDataSummaryItem::SetFormat(const QString& f) { format_ = f; }

TcxDataSummaryItem* TcxDataSummaryItems::Add() {
    auto item = std::make_unique<TcxDataSummaryItem>();
    // The owner link lets the item's setters invalidate the summary, and the index is taken before
    // the push, so the first item gets 0. The list keeps ownership; the returned pointer stays
    // good until that item is deleted or the list is cleared.
    item->owner_ = owner_;
    item->index_ = Count();
    items_.push_back(std::move(item));
    if (owner_) owner_->Invalidate();
    return items_.back().get();
}

TcxDataSummaryItem* TcxDataSummaryItems::Add(TcxGridColumn* column, TcxSummaryKind kind, const QString& format) {
    TcxDataSummaryItem* i = Add();
    i->SetColumn(column);
    i->SetKind(kind);
    i->SetFormat(format);
    return i;
}

void TcxDataSummaryItems::Delete(int i) {
    items_.erase(items_.begin() + i);
    // Items behind the deleted one move down, so the stored indices are written again to match
    // their positions.
    for (int k = 0; k < Count(); ++k) items_[static_cast<size_t>(k)]->index_ = k;
    if (owner_) owner_->Invalidate();
}

void TcxDataSummaryItems::Clear() {
    items_.clear();
    if (owner_) owner_->Invalidate();
}

TcxDataSummaryItem* TcxDataSummaryItems::ItemOfColumn(const TcxGridColumn* c) const {
    for (const auto& i : items_)
        if (i->Column() == c) return i.get();
    return nullptr;
}

TcxDataSummary::TcxDataSummary() { footer_.owner_ = this; }

void TcxDataSummary::Ensure() const {
    // Totals are computed on first request and kept until something invalidates them. The size
    // test also catches a footer whose item count has changed.
    if (valid_ && values_.size() == footer_.items_.size()) return;
    values_.assign(footer_.items_.size(), Variant());
    if (state_) {
        for (size_t i = 0; i < footer_.items_.size(); ++i) {
            const TcxDataSummaryItem& it = *footer_.items_[i];
            // An explicit field name takes precedence over the column's field. An unresolved one
            // is passed on as -1, for which ViewState answers Null, so a sum comes out Null while
            // a count still counts the records.
            int field = -1;
            if (!it.FieldName().isEmpty()) {
                TField* f = state_->FieldByName(it.FieldName());
                field = f ? f->Index() : -1;
            } else if (it.Column()) {
                field = state_->FieldIndexOf(it.Column());
            }
            // Without a range the summary covers the records that pass the filter, also those in
            // collapsed groups. The cast needs both enums to list their kinds in the same order.
            values_[i] = cxdata::Summarize(state_->engine, *state_, field,
                                          static_cast<cxdata::SummaryKind>(it.Kind()));
        }
    }
    valid_ = true;
}

void TcxDataSummary::Calculate() {
    valid_ = false;
    Ensure();
}

Variant TcxDataSummary::FooterSummaryValues(int index) const {
    if (index < 0 || index >= footer_.Count()) return Variant();
    Ensure();
    return values_[static_cast<size_t>(index)];
}

QString TcxDataSummary::FooterSummaryTexts(int index) const {
    if (index < 0 || index >= footer_.Count()) return QString();
    TcxDataSummaryItem* item = footer_.Items(index);
    const Variant v = FooterSummaryValues(index);
    QString text;
    // An item of kind None shows its format as fixed text, and a Null total shows nothing.
    // OnGetText runs last in either case, so a handler can replace even an empty text.
    if (item->Kind() == skNone) {
        text = item->Format();
    } else if (!VarIsNull(v)) {
        if (IsNumberVariant(v)) text = item->Format().isEmpty() ? FloatToStr(v.toDouble()) : FormatFloat(item->Format(), v.toDouble());
        else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            text = FormatDateTime(item->Format().isEmpty() ? QStringLiteral("c") : item->Format(), AsTDateTime(v));
        else text = v.toString();
    }
    if (item->OnGetText) item->OnGetText(item, v, true, text);
    return text;
}

// =================================================================== filter

void TcxFilterCriteriaItemList::SetBoolOperatorKind(TcxFilterBoolOperatorKind k) {
    boolOp_ = k;
    Changed();
}

void TcxFilterCriteriaItemList::AddItem(TcxGridColumn* column, TcxFilterOperatorKind op, const Variant& value,
                                        const QString&) {
    Entry e;
    e.column = column;
    e.op = op;
    e.value = value;
    entries_.push_back(std::move(e));
    Changed();
}

TcxFilterCriteriaItemList* TcxFilterCriteriaItemList::AddItemList(TcxFilterBoolOperatorKind boolOp) {
    Entry e;
    e.list = std::make_unique<TcxFilterCriteriaItemList>();
    // The nested list gets the criteria as its owner, so a later change deep in the tree still
    // reaches the filter. The entry owns the list through a unique_ptr; the returned pointer
    // survives further additions and dies with Clear.
    e.list->owner_ = owner_;
    e.list->boolOp_ = boolOp;
    entries_.push_back(std::move(e));
    Changed();
    return entries_.back().list.get();
}

void TcxFilterCriteriaItemList::Clear() {
    entries_.clear();
    Changed();
}

void TcxFilterCriteriaItemList::Changed() {
    if (owner_) owner_->Changed();
}

TcxDataFilterCriteria::TcxDataFilterCriteria() { root_.owner_ = this; }

void TcxDataFilterCriteria::SetActive(bool v) {
    if (v == active_) return;
    active_ = v;
    Changed();
}

void TcxDataFilterCriteria::Clear() {
    // Clearing the list reports a change of its own. The update bracket holds it until the
    // operator is back to And as well, so the view is rebuilt once, against a finished root.
    BeginUpdate();
    root_.Clear();
    root_.boolOp_ = fboAnd;
    EndUpdate();
}

void TcxDataFilterCriteria::EndUpdate() {
    if (--updating_ == 0 && pending_) {
        pending_ = false;
        Changed();
    }
}

void TcxDataFilterCriteria::Changed() {
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    if (state_) state_->Invalidate();
}

bool TcxDataFilterCriteria::Matches(const TcxFilterCriteriaItemList& list, int record) const {
    // An empty list accepts the record whatever its operator; without this line an empty Or would
    // fall through to the end and reject everything.
    if (list.entries_.empty()) return true;
    for (const auto& e : list.entries_) {
        bool m;
        if (e.list) {
            m = Matches(*e.list, record);
        } else {
            // An entry without a column is tested against Null. The cast below needs
            // TcxFilterOperatorKind and FilterOp to list their operators in the same order.
            const Variant v = e.column && state_ ? state_->CellValue(record, e.column) : Variant();
            m = cxdata::MatchesCondition(v, static_cast<cxdata::FilterOp>(e.op), e.value);
        }
        // Stops at the first answer that settles the list. For A = 1 And (B = 2 Or B = 3) and a
        // record with A 1 and B 3, the first condition holds, the inner Or fails on 2 and succeeds
        // on 3, and the outer And runs to its end and answers true.
        if (list.boolOp_ == fboAnd && !m) return false;
        if (list.boolOp_ == fboOr && m) return true;
    }
    return list.boolOp_ == fboAnd;
}

bool TcxDataFilterCriteria::Accepts(int record) const { return !active_ || Matches(root_, record); }

// =================================================================== data controller

void TcxDataControllerGroups::FullExpand() { view_->ViewData()->Expand(true); }
void TcxDataControllerGroups::FullCollapse() { view_->ViewData()->Collapse(true); }
int TcxDataControllerGroups::GroupingItemCount() const { return view_->State()->engine.GroupingLevels(); }

void TcxGridDBDataController::SetDataSource(TDataSource* ds) {
    if (ds == dataSource_) return;
    dataSource_ = ds;
    // The link is moved first, because the view state reads its dataset through it. Resetting the
    // focus tracking then makes the new dataset's current record the known one, so it does not
    // count as a later focus change.
    view_->State()->link->SetDataSource(ds);
    view_->State()->ResetFocusTracking();
    view_->State()->Invalidate();
}

TDataSet* TcxGridDBDataController::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

int TcxGridDBDataController::RecordCount() const { return view_->State()->RecordCount(); }

Variant TcxGridDBDataController::Values(int recordIndex, int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= view_->ColumnCount() || recordIndex < 0 || recordIndex >= RecordCount())
        return Variant();
    return view_->State()->CellValue(recordIndex, view_->Columns(itemIndex));
}

void TcxGridDBDataController::SetValues(int recordIndex, int itemIndex, const Variant& v) {
    TDataSet* ds = DataSet();
    if (!ds || itemIndex < 0 || itemIndex >= view_->ColumnCount()) return;
    TField* f = view_->State()->FieldOf(view_->Columns(itemIndex));
    if (!f) return;
    // RecNo counts from 1 while record indices count from 0, so record 0 is RecNo 1. The write
    // goes through the dataset's cursor: it moves there, edits and posts at once, and the view's
    // focus follows the move.
    ds->SetRecNo(recordIndex + 1);
    ds->Edit();
    f->SetValue(v);
    ds->Post();
}

QString TcxGridDBDataController::DisplayTexts(int recordIndex, int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= view_->ColumnCount() || recordIndex < 0 || recordIndex >= RecordCount())
        return QString();
    return view_->State()->CellText(recordIndex, view_->Columns(itemIndex));
}

int TcxGridDBDataController::FilteredRecordCount() const { return view_->State()->engine.DataCount(); }
int TcxGridDBDataController::FilteredRecordIndex(int index) const { return view_->State()->engine.DataRecord(index); }

int TcxGridDBDataController::FocusedRecordIndex() const { return view_->State()->FocusedRecord(); }

void TcxGridDBDataController::SetFocusedRecordIndex(int r) {
    ViewState* s = view_->State();
    if (r < 0 || r >= s->RecordCount()) return;
    // The groups around the record must open first: RowOfRecord answers -1 for a record in a
    // collapsed group, and FocusRow ignores -1. A record the filter hides stays at -1, so the
    // focus does not move.
    s->engine.MakeRecordVisible(r);
    s->FocusRow(s->engine.RowOfRecord(r));
}

int TcxGridDBDataController::FocusedRowIndex() const { return view_->State()->FocusedRow(); }
void TcxGridDBDataController::SetFocusedRowIndex(int r) { view_->State()->FocusRow(r); }

TcxGridColumn* TcxGridDBDataController::GetItemByFieldName(const QString& name) const {
    return view_->GetColumnByFieldName(name);
}

void TcxGridDBDataController::ClearSorting(bool keepGroupIndices) {
    BeginUpdate();
    for (int i = 0; i < view_->ColumnCount(); ++i) {
        TcxGridColumn* c = view_->Columns(i);
        // With keepGroupIndices the grouped columns keep their sort order. The update bracket
        // around the loop turns the single changes into one rebuild.
        if (keepGroupIndices && c->GroupIndex() >= 0) continue;
        c->SetSortOrder(soNone);
    }
    EndUpdate();
}

void TcxGridDBDataController::ClearGrouping() {
    BeginUpdate();
    for (int i = 0; i < view_->ColumnCount(); ++i) view_->Columns(i)->SetGroupIndex(-1);
    EndUpdate();
}

void TcxGridDBDataController::BeginUpdate() { view_->BeginUpdate(); }
void TcxGridDBDataController::EndUpdate() { view_->EndUpdate(); }

// =================================================================== view data and controller

int TcxGridViewData::RowCount() const { return view_->State()->engine.RowCount(); }

TcxGridRow TcxGridViewData::Rows(int index) const {
    if (index < 0 || index >= RowCount()) return TcxGridRow();
    return TcxGridRow(view_, index);
}

void TcxGridViewData::Expand(bool recursive) {
    ViewState* s = view_->State();
    if (recursive) {
        // A full expansion opens the groups first. SetAllMastersExpanded then resets the model
        // itself, which is why that path returns early; the other paths still need the reset at
        // the end.
        s->engine.ExpandAll();
        // Every master row opens its details too.
        if (s->HasDetails()) {
            s->SetAllMastersExpanded(true);
            return;
        }
    } else {
        for (int g = 0; g < s->engine.GroupCount(); ++g)
            if (s->engine.Group(g).level == 0) s->engine.SetExpanded(g, true, false);
    }
    s->model.ResetAll();
}

void TcxGridViewData::Collapse(bool recursive) {
    ViewState* s = view_->State();
    if (recursive) {
        s->engine.CollapseAll();
        if (s->HasDetails()) {
            s->SetAllMastersExpanded(false);
            return;
        }
    } else {
        for (int g = 0; g < s->engine.GroupCount(); ++g)
            if (s->engine.Group(g).level == 0) s->engine.SetExpanded(g, false, false);
    }
    s->model.ResetAll();
}

int TcxGridTableController::FocusedRowIndex() const { return view_->State()->FocusedRow(); }
void TcxGridTableController::SetFocusedRowIndex(int i) { view_->State()->FocusRow(i); }

TcxGridRow TcxGridTableController::FocusedRow() const {
    const int r = FocusedRowIndex();
    return r < 0 ? TcxGridRow() : TcxGridRow(view_, r);
}

int TcxGridTableController::FocusedRecordIndex() const { return view_->State()->FocusedRecord(); }
void TcxGridTableController::SetFocusedRecordIndex(int r) { view_->DataController()->SetFocusedRecordIndex(r); }

TcxGridColumn* TcxGridTableController::FocusedColumn() const { return view_->State()->focusedColumn; }

void TcxGridTableController::SetFocusedColumn(TcxGridColumn* c) {
    ViewState* s = view_->State();
    if (c == s->focusedColumn) return;
    TcxGridColumn* prev = s->focusedColumn;
    // The new column is stored before the repaint and the event, so a handler that asks for the
    // focused column already gets the new one.
    s->focusedColumn = c;
    s->RepaintRows();
    if (view_->OnFocusedItemChanged) view_->OnFocusedItemChanged(view_, prev, c);
}

int TcxGridTableController::FocusedColumnIndex() const {
    TcxGridColumn* c = FocusedColumn();
    return c ? c->VisibleIndex() : -1;
}

void TcxGridTableController::SetFocusedColumnIndex(int visibleIndex) {
    const auto cols = view_->DisplayColumns();
    if (visibleIndex >= 0 && visibleIndex < static_cast<int>(cols.size()))
        SetFocusedColumn(cols[static_cast<size_t>(visibleIndex)]);
}

int TcxGridTableController::SelectedRowCount() const {
    return static_cast<int>(view_->State()->SelectedRecords().size());
}

TcxGridRow TcxGridTableController::SelectedRows(int i) const {
    ViewState* s = view_->State();
    const auto recs = s->SelectedRecords();
    if (i < 0 || i >= static_cast<int>(recs.size())) return TcxGridRow();
    // A selected record inside a collapsed group counts in SelectedRowCount but has no visible
    // row, so an empty row is returned for it.
    const int row = s->engine.RowOfRecord(recs[static_cast<size_t>(i)]);
    return row < 0 ? TcxGridRow() : TcxGridRow(view_, row);
}

void TcxGridTableController::SelectAll() {
    ViewState* s = view_->State();
    if (!view_->OptionsSelection()->MultiSelect()) return;
    // Walks the visible rows, so records in collapsed groups are not added. SelectRecord does
    // nothing for one already selected, and the change is announced once, after the loop.
    for (int r = 0; r < s->engine.RowCount(); ++r) {
        const auto row = s->engine.Row(r);
        if (row.record >= 0) s->SelectRecord(row.record, true);
    }
    s->SelectionChanged();
}

void TcxGridTableController::ClearSelection() {
    view_->State()->ClearSelection();
    view_->State()->SelectionChanged();
}

void TcxGridTableController::GoToFirst() {
    if (view_->State()->engine.RowCount() > 0) view_->State()->FocusRow(0);
}
void TcxGridTableController::GoToLast() {
    const int n = view_->State()->engine.RowCount();
    if (n > 0) view_->State()->FocusRow(n - 1);
}
void TcxGridTableController::GoToNext() {
    // With no focused row r is -1, and the step forward lands on row 0 when there is one.
    const int r = FocusedRowIndex();
    if (r + 1 < view_->State()->engine.RowCount()) view_->State()->FocusRow(r + 1);
}
void TcxGridTableController::GoToPrev() {
    const int r = FocusedRowIndex();
    if (r > 0) view_->State()->FocusRow(r - 1);
}

// =================================================================== options

void TcxGridTableOptionsView::SetFooter(bool v) { footer_ = v; view_->LayoutChanged(); }
void TcxGridTableOptionsView::SetGroupByBox(bool v) { groupByBox_ = v; view_->LayoutChanged(); }
void TcxGridTableOptionsView::SetHeader(bool v) { header_ = v; view_->LayoutChanged(); }
void TcxGridTableOptionsView::SetColumnAutoWidth(bool v) { columnAutoWidth_ = v; view_->LayoutChanged(); }
void TcxGridTableOptionsView::SetCellAutoHeight(bool v) { cellAutoHeight_ = v; view_->LayoutChanged(); }
void TcxGridTableOptionsView::SetBandHeaders(bool v) { bandHeaders_ = v; view_->LayoutChanged(); }
void TcxGridTableOptionsView::SetHeaderHeight(int h) { headerHeight_ = std::max(0, h); view_->LayoutChanged(); }

void TcxGridNewItemRowOptions::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    // The model is remapped at once, even inside a BeginUpdate, where LayoutChanged just leaves a
    // pending mark: the Qt rows of the view shift by one when this row comes or goes.
    view_->State()->model.ResetAll();
    view_->LayoutChanged();
}

QString TcxGridNewItemRowOptions::InfoText() const {
    // A separate flag records that a text was set, so an empty text given on purpose stays empty
    // instead of bringing the default back.
    return infoTextSet_ ? infoText_
                        : cxGetResourceString(QStringLiteral("scxGridNewItemRowInfoText"),
                                              QStringLiteral("Clique aqui para incluir um novo registro"));
}

void TcxGridNewItemRowOptions::SetInfoText(const QString& t) {
    infoText_ = t;
    infoTextSet_ = true;
    view_->State()->RepaintRows();
}

void TcxGridDBDataController::SetDetailKeyFieldNames(const QString& k) {
    detailKeyFieldNames_ = k;
    if (view_->Control()) view_->Control()->ViewChanged();
}

void TcxGridDBDataController::SetMasterKeyFieldNames(const QString& k) {
    masterKeyFieldNames_ = k;
    if (view_->Control()) view_->Control()->ViewChanged();
}

void TcxGridTableOptionsSelection::SetMultiSelect(bool v) {
    if (v == multiSelect_) return;
    multiSelect_ = v;
    // The two modes keep the selection in different places, the record list or the focused row, so
    // the list is emptied on each switch. OnSelectionChanged is not raised here.
    view_->State()->ClearSelection();
    view_->State()->RepaintRows();
}

// =================================================================== views

TcxCustomGridTableView::TcxCustomGridTableView(TComponent* owner)
    : TComponent(owner), state_(std::make_unique<ViewState>(this)) {
    dataController_.view_ = this;
    dataController_.Summary()->state_ = state_.get();
    dataController_.Filter()->state_ = state_.get();
    dataController_.Groups()->view_ = this;
    viewData_.view_ = this;
    controller_.view_ = this;
    optionsView_.view_ = this;
    optionsSelection_.view_ = this;
    newItemRow_.view_ = this;
}

TcxCustomGridTableView::~TcxCustomGridTableView() {
    // Columns may outlive the view. Clearing their view_ keeps their destructors and setters from
    // calling back into a view that is being destroyed.
    for (TcxGridColumn* c : columns_) c->view_ = nullptr;
    columns_.clear();
    if (grid_) {
        // Levels must not keep a pointer to a dead view. The loop covers the top levels; Level()
        // then searches the nested ones for one more.
        for (int i = 0; i < grid_->Levels()->Count(); ++i)
            if (grid_->Levels()->Items(i)->GridView() == this) grid_->Levels()->Items(i)->SetGridView(nullptr);
        if (TcxGridLevel* l = Level()) l->SetGridView(nullptr);
    }
    state_->link->SetDataSource(nullptr);
}

namespace {

TcxGridLevel* FindLevel(TcxGridLevel* l, const TcxCustomGridTableView* v) {
    if (l->GridView() == v) return l;
    for (int i = 0; i < l->Count(); ++i)
        if (TcxGridLevel* f = FindLevel(l->Items(i), v)) return f;
    return nullptr;
}

} // namespace

TcxGridLevel* TcxCustomGridTableView::Level() const {
    if (!grid_) return nullptr;
    for (int i = 0; i < grid_->Levels()->Count(); ++i)
        if (TcxGridLevel* l = FindLevel(grid_->Levels()->Items(i), this)) return l;
    return nullptr;
}

std::vector<TcxCustomGridTableView*> TcxCustomGridTableView::DetailViews() const {
    std::vector<TcxCustomGridTableView*> out;
    TcxGridLevel* l = Level();
    if (!l) return out;
    // Only direct child levels count: details of a detail belong to the detail view's own level.
    // Hidden levels and levels without a view are left out.
    for (int i = 0; i < l->Count(); ++i)
        if (l->Items(i)->Visible() && l->Items(i)->GridView()) out.push_back(l->Items(i)->GridView());
    return out;
}

void TcxCustomGridTableView::SetControl(TcxGrid* grid) { grid_ = grid; }

int TcxCustomGridTableView::VisibleColumnCount() const { return static_cast<int>(DisplayColumns().size()); }

TcxGridColumn* TcxCustomGridTableView::VisibleColumns(int i) const {
    const auto cols = DisplayColumns();
    return i >= 0 && i < static_cast<int>(cols.size()) ? cols[static_cast<size_t>(i)] : nullptr;
}

TcxGridColumn* TcxCustomGridTableView::GetColumnByFieldName(const QString& fieldName) const {
    for (TcxGridColumn* c : columns_)
        if (c->DataBinding()->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

int TcxCustomGridTableView::IndexOfColumn(const TcxGridColumn* c) const {
    const auto it = std::find(columns_.begin(), columns_.end(), c);
    return it == columns_.end() ? -1 : static_cast<int>(it - columns_.begin());
}

void TcxCustomGridTableView::ColumnAdded(TcxGridColumn* c) {
    c->view_ = this;
    columns_.push_back(c);
    state_->Invalidate();
    LayoutChanged();
}

void TcxCustomGridTableView::ColumnRemoved(TcxGridColumn* c) {
    const auto it = std::find(columns_.begin(), columns_.end(), c);
    if (it == columns_.end()) return;
    // Everything here that points at the column has to let go, since it may be about to be freed:
    // the list, the focused column and the footer items. While the view itself is being destroyed
    // the refresh is skipped.
    columns_.erase(it);
    c->view_ = nullptr;
    if (state_->focusedColumn == c) state_->focusedColumn = nullptr;
    auto* items = dataController_.Summary()->FooterSummaryItems();
    for (int i = 0; i < items->Count(); ++i)
        if (items->Items(i)->Column() == c) items->Items(i)->SetColumn(nullptr);
    if (Destroying()) return;
    state_->Invalidate();
    LayoutChanged();
}

void TcxCustomGridTableView::ColumnMoved(TcxGridColumn* c, int newIndex) {
    const auto it = std::find(columns_.begin(), columns_.end(), c);
    if (it == columns_.end()) return;
    columns_.erase(it);
    // The range is taken after the removal, so newIndex is the column's final position. Moving A
    // to 2 in A, B, C leaves B, C, then inserts at 2 and gives B, C, A; a larger index ends up
    // last too.
    newIndex = std::clamp(newIndex, 0, static_cast<int>(columns_.size()));
    columns_.insert(columns_.begin() + newIndex, c);
    state_->Invalidate();
    LayoutChanged();
}

std::vector<TcxGridColumn*> TcxCustomGridTableView::DisplayColumns() const {
    std::vector<TcxGridColumn*> out;
    auto shown = [](const TcxGridColumn* c) { return c->Visible() && c->GroupIndex() < 0; };
    if (!IsBanded()) {
        for (TcxGridColumn* c : columns_)
            if (shown(c)) out.push_back(c);
        return out;
    }
    auto* self = static_cast<const TcxGridBandedTableView*>(this);
    auto* bands = const_cast<TcxGridBandedTableView*>(self)->Bands();
    // Fixed-left bands first, then the scrolling ones, then fixed-right.
    std::vector<int> order;
    for (TcxGridBandFixedKind k : {fkLeft, fkNone, fkRight})
        for (int b = 0; b < bands->Count(); ++b)
            if (bands->Items(b)->FixedKind() == k && bands->Items(b)->Visible()) order.push_back(b);
    for (int b : order) {
        std::vector<TcxGridColumn*> inBand;
        for (TcxGridColumn* c : columns_) {
            auto* bc = dynamic_cast<TcxGridBandedColumn*>(c);
            // A column that is not a banded one counts as part of band 0. A column whose band is
            // hidden or does not exist is picked up by no band and is not displayed.
            const int bi = bc ? bc->Position()->BandIndex() : 0;
            if (bi == b && shown(c)) inBand.push_back(c);
        }
        std::stable_sort(inBand.begin(), inBand.end(), [](TcxGridColumn* a, TcxGridColumn* b2) {
            auto key = [](TcxGridColumn* c) {
                auto* bc = dynamic_cast<TcxGridBandedColumn*>(c);
                const int ci = bc ? bc->Position()->ColIndex() : -1;
                // A column without a position sorts after the positioned ones, and the stable sort
                // keeps such columns in list order. Positions 1, unset and 0 for A, B and C give
                // C, A, B.
                return ci < 0 ? INT_MAX : ci;
            };
            return key(a) < key(b2);
        });
        out.insert(out.end(), inBand.begin(), inBand.end());
    }
    return out;
}

void TcxCustomGridTableView::BeginUpdate() { ++state_->updateCount; }

void TcxCustomGridTableView::EndUpdate() {
    // The pending mark is cleared before the rebuild, and the count is already 0, so Rebuild runs
    // instead of deferring itself again. A surplus EndUpdate finds the count at 0 and does
    // nothing.
    if (state_->updateCount > 0 && --state_->updateCount == 0 && state_->pending) {
        state_->pending = false;
        state_->Rebuild();
        LayoutChanged();
    }
}

bool TcxCustomGridTableView::Focused() const { return grid_ && grid_->Focused(); }

void TcxCustomGridTableView::Refresh() { state_->Rebuild(); }

void TcxCustomGridTableView::LayoutChanged() {
    if (state_->updateCount > 0) {
        state_->pending = true;
        return;
    }
    // The column list is refreshed before the grid hears of the change, since the widget's columns
    // come from displayColumns.
    state_->RebuildColumns();
    if (grid_) grid_->ViewChanged();
}

void TcxCustomGridTableView::DataChanged() { state_->Invalidate(); }

// ----------------------------------------------------------------- master rows

namespace cxgrid {

QString ViewState::MasterKey(int record, TcxCustomGridTableView* detail) const {
    // The detail view may name its own master key; otherwise the view's key fields are used. Just
    // the first name of a list separated by semicolons counts: "ID; LINE" is matched by ID. The
    // value is compared as text, and a missing field or record gives an empty key.
    QString name = detail->DataController()->MasterKeyFieldNames();
    if (name.isEmpty()) name = view->DataController()->KeyFieldNames();
    TField* f = FieldByName(name.section(u';', 0, 0).trimmed());
    if (!f || record < 0) return QString();
    return VarToStr(Value(record, f->Index()));
}

bool ViewState::IsMasterExpanded(int record) const {
    const std::vector<TcxCustomGridTableView*> details = view->DetailViews();
    // Expansion is stored by the key of the first detail view, not by record index, so a master
    // stays open when the records are reordered.
    return !details.empty() && record >= 0 && expandedMasters.count(MasterKey(record, details.front())) > 0;
}

void ViewState::SetMasterExpanded(int record, bool expanded) {
    const std::vector<TcxCustomGridTableView*> details = view->DetailViews();
    if (details.empty() || record < 0) return;
    const QString key = MasterKey(record, details.front());
    if (expanded) expandedMasters.insert(key);
    else expandedMasters.erase(key);
    model.ResetAll();
    if (view->Control()) view->Control()->ViewChanged();
}

void ViewState::SetAllMastersExpanded(bool expanded) {
    const std::vector<TcxCustomGridTableView*> details = view->DetailViews();
    // Expanding runs over the records that pass the filter, also those hidden in collapsed groups.
    // Clearing first drops keys whose masters are no longer in the view.
    expandedMasters.clear();
    if (expanded && !details.empty())
        for (int i = 0; i < engine.DataCount(); ++i) expandedMasters.insert(MasterKey(engine.DataRecord(i), details.front()));
    model.ResetAll();
    if (view->Control()) view->Control()->ViewChanged();
}

std::vector<int> ViewState::DetailRecords(TcxCustomGridTableView* detail, const QString& key) const {
    std::vector<int> out;
    ViewState* d = detail->State();
    TField* f = d->FieldByName(detail->DataController()->DetailKeyFieldNames().section(u';', 0, 0).trimmed());
    if (!f) return out;
    // Walks the detail view's own engine, so its filter and sort order apply here as well. Each
    // call costs a pass over all its records.
    for (int i = 0; i < d->engine.DataCount(); ++i) {
        const int rec = d->engine.DataRecord(i);
        if (VarToStr(d->Value(rec, f->Index())) == key) out.push_back(rec);
    }
    return out;
}

QStringList ViewState::DetailFooterTexts(TcxCustomGridTableView* detail, int masterRecord) const {
    QStringList out;
    ViewState* d = detail->State();
    const std::vector<int> records = DetailRecords(detail, MasterKey(masterRecord, detail));
    TcxDataSummaryItems* items = detail->DataController()->Summary()->FooterSummaryItems();
    // One text per displayed column, empty for a column without items, so the list stays in step
    // with the columns. Several items on one column are joined with a space.
    for (TcxGridColumn* c : d->displayColumns) {
        QStringList texts;
        for (int i = 0; i < items->Count(); ++i) {
            TcxDataSummaryItem* item = items->Items(i);
            if (item->Column() != c) continue;
            TField* f = d->FieldByName(item->FieldName().isEmpty() ? c->DataBinding()->FieldName() : item->FieldName());
            double sum = 0;
            int count = 0;
            Variant best;
            for (int rec : records) {
                // Counting includes records with nulls and needs no field; the other kinds skip
                // nulls. For 10, null and 20, Count gives 3, Sum 30 and Average 15.
                if (item->Kind() == skCount) {
                    ++count;
                    continue;
                }
                if (!f) continue;
                const Variant v = d->Value(rec, f->Index());
                if (VarIsNull(v)) continue;
                ++count;
                sum += v.toDouble();
                if (VarIsNull(best) || (item->Kind() == skMin ? cxdata::CompareValues(v, best) < 0 : cxdata::CompareValues(v, best) > 0))
                    best = v;
            }
            Variant value;
            switch (item->Kind()) {
            // Without a single real value the sum stays Null rather than 0, which then shows as an
            // empty text.
            case skSum: value = count ? Variant(sum) : Variant(); break;
            case skAverage: value = count ? Variant(sum / count) : Variant(); break;
            case skCount: value = Variant(count); break;
            case skMin: case skMax: value = best; break;
            case skNone: break;
            }
            QString text = item->Kind() == skNone ? item->Format()
                           : VarIsNull(value)    ? QString()
                           : item->Format().isEmpty() ? FloatToStr(value.toDouble())
                                                      : FormatFloat(item->Format(), value.toDouble());
            if (item->OnGetText) item->OnGetText(item, value, true, text);
            if (!text.isEmpty()) texts << text;
        }
        out << texts.join(u' ');
    }
    return out;
}

int ViewState::DetailSignature() const {
    int sig = 0;
    // The factor makes the order of the views count: generations 2 and 3 give 2 * 31 + 3 = 65,
    // while 3 and 2 give 95. GridModel::Remap stores the result, so a later difference shows that
    // a detail view was reset since.
    for (TcxCustomGridTableView* d : view->DetailViews()) sig = sig * 31 + d->State()->model.generation;
    return sig;
}

} // namespace cxgrid

TGridCellStyle TcxCustomGridTableView::CellStyle(int rowIndex, TcxGridColumn* column) {
    return state_->ComputeStyle(rowIndex, column, TRect{}, Focused());
}

QString TcxCustomGridTableView::FooterText(TcxGridColumn* column) {
    auto* items = dataController_.Summary()->FooterSummaryItems();
    for (int i = 0; i < items->Count(); ++i)
        if (items->Items(i)->Column() == column) return dataController_.Summary()->FooterSummaryTexts(i);
    return QString();
}

namespace {

bool CellEditable(TcxCustomGridTableView* v, TcxGridColumn* c, TField* f) {
    // All of these must agree: the view, the column, its editor, the field, the dataset and the
    // enabled state of the grid. A view on no grid passes the last test.
    return v->OptionsData()->Editing() && c->Options()->Editing() && !c->Properties()->ReadOnly() && f &&
           !f->ReadOnly() && f->DataSet() && f->DataSet()->CanModify() &&
           !(v->Control() && !v->Control()->Enabled());
}

void StartEdit(TDataSet* ds, TDataSource* src) {
    // A dataset already editing or inserting is left alone, so pending changes to the row go on.
    // Otherwise the data source is asked first, and the dataset is put into edit directly when
    // that left it as it was.
    if (ds->State() == dsEdit || ds->State() == dsInsert) return;
    if (src) src->Edit();
    if (ds->State() != dsEdit && ds->State() != dsInsert) ds->Edit();
}

} // namespace

void TcxCustomGridTableView::UserClickCell(int rowIndex, TcxGridColumn* column, TShiftState shift) {
    ViewState* s = state_.get();
    if (rowIndex < 0 || rowIndex >= s->engine.RowCount()) return;
    // The row is copied before anything else happens: focusing moves the dataset and may rebuild
    // the rows, after which rowIndex could stand for another record.
    const auto row = s->engine.Row(rowIndex);
    if (column && column->Options()->Focusing()) controller_.SetFocusedColumn(column);
    if (row.group >= 0) {
        s->FocusRow(rowIndex);
        return;
    }
    s->FocusRow(rowIndex);
    if (optionsSelection_.MultiSelect()) {
        // Ctrl flips one record and leaves the rest. Shift replaces the selection by the range
        // from the anchor and does not move the anchor: clicking row 2, then shift-clicking 5 and
        // then 3, ends with rows 2 and 3. A plain click starts anew.
        if (shift.Contains(ssCtrl)) {
            s->SelectRecord(row.record, !s->IsRecordSelected(row.record));
            s->anchorRow = rowIndex;
        } else if (shift.Contains(ssShift) && s->anchorRow >= 0) {
            s->ClearSelection();
            s->SelectRange(s->anchorRow, rowIndex);
        } else {
            s->ClearSelection();
            s->SelectRecord(row.record, true);
            s->anchorRow = rowIndex;
        }
        s->SelectionChanged();
    }
    // The tick comes before OnCellClick, so the handler is given the new value. Posting may have
    // moved the record, and for that reason its row is looked up again below.
    if (column && column->PropertiesAs<TcxCheckBoxProperties>()) s->ToggleCheck(rowIndex, column);
    if (OnCellClick) {
        TcxGridTableDataCellViewInfo info;
        info.record_ = TcxGridRow(this, s->engine.RowOfRecord(row.record));
        info.item_ = column;
        info.selected_ = info.record_.Selected();
        info.focused_ = true;
        info.value_ = column ? s->CellValue(row.record, column) : Variant();
        info.text_ = column ? s->CellText(row.record, column) : QString();
        bool handled = false;
        OnCellClick(this, &info, mbLeft, shift, handled);
    }
}

void TcxCustomGridTableView::UserDblClickCell(int rowIndex, TcxGridColumn* column) {
    ViewState* s = state_.get();
    if (rowIndex < 0 || rowIndex >= s->engine.RowCount()) return;
    const auto row = s->engine.Row(rowIndex);
    if (row.group >= 0) {
        UserToggleGroup(rowIndex);
        return;
    }
    if (column && column->Options()->Focusing()) controller_.SetFocusedColumn(column);
    s->FocusRow(rowIndex);
    if (OnCellDblClick) {
        TcxGridTableDataCellViewInfo info;
        info.record_ = TcxGridRow(this, s->engine.RowOfRecord(row.record));
        info.item_ = column;
        info.selected_ = info.record_.Selected();
        info.focused_ = true;
        info.value_ = column ? s->CellValue(row.record, column) : Variant();
        info.text_ = column ? s->CellText(row.record, column) : QString();
        bool handled = false;
        OnCellDblClick(this, &info, mbLeft, TShiftState(), handled);
        // A handler that sets handled keeps the general OnDblClick from running.
        if (handled) return;
    }
    if (OnDblClick) OnDblClick(this);
}

void TcxCustomGridTableView::UserEditCell(int rowIndex, TcxGridColumn* column, const QString& text) {
    ViewState* s = state_.get();
    if (!column || rowIndex < 0 || rowIndex >= s->engine.RowCount()) return;
    if (s->engine.Row(rowIndex).group >= 0) return;
    // Focus moves even when the cell turns out to be read-only. It also has to move first, because
    // the field writes to the dataset's current record.
    controller_.SetFocusedColumn(column);
    s->FocusRow(rowIndex);
    TField* f = s->FieldOf(column);
    if (!CellEditable(this, column, f)) return;
    TcxCustomEditProperties* p = column->Properties();
    Variant display = text;
    // Validation precedes StartEdit, so a refused value throws before this method has put the
    // dataset into edit, and no edit has to be cancelled.
    if (p->OnValidate) {
        QString errorText;
        bool error = false;
        p->OnValidate(column, display, errorText, error);
        if (error) throw Exception(errorText.isEmpty() ? QStringLiteral("Valor inválido") : errorText);
    }
    TDataSet* ds = f->DataSet();
    StartEdit(ds, dataController_.DataSource());
    if (auto* cb = column->PropertiesAs<TcxCheckBoxProperties>()) {
        // A check box is stored by its two values, not by the text: "1" and "true" in any case
        // write ValueChecked, and any other text writes ValueUnchecked.
        const QString t = display.toString().trimmed();
        const bool on = t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        f->SetValue(on ? cb->ValueChecked() : cb->ValueUnchecked());
        if (p->OnEditValueChanged) p->OnEditValueChanged(column);
        // The state is tested again because the change handler may have posted or cancelled
        // already, which leaves nothing to post.
        if ((cb->ImmediatePost() || dataController_.ImmediatePost()) && (ds->State() == dsEdit || ds->State() == dsInsert))
            ds->Post();
        return;
    }
    f->SetText(display.toString());
    if (p->OnEditValueChanged) p->OnEditValueChanged(column);
    if (dataController_.ImmediatePost() && (ds->State() == dsEdit || ds->State() == dsInsert)) ds->Post();
}

void TcxCustomGridTableView::UserClickHeader(TcxGridColumn* column) {
    if (!column) return;
    if (column->Options()->Sorting()) {
        // A header click sorts by that column alone, toggling the direction.
        const TcxDataSortOrder next = column->SortOrder() == soAscending ? soDescending : soAscending;
        // The bracket makes one rebuild of all the changes. Grouped columns keep their order, and
        // a column sorted descending or not at all turns ascending.
        BeginUpdate();
        for (TcxGridColumn* c : columns_)
            if (c != column && c->GroupIndex() < 0) c->SetSortOrder(soNone);
        column->SetSortOrder(next);
        EndUpdate();
    }
    if (column->OnHeaderClick) column->OnHeaderClick(column);
    if (OnColumnHeaderClick) OnColumnHeaderClick(this, column);
}

void TcxCustomGridTableView::UserClickButton(int rowIndex, TcxGridColumn* column, int buttonIndex) {
    if (!column) return;
    // Editors are looked up for this row, since OnGetProperties can give rows different ones. A
    // memo is tested first and just opens its drop-down, without OnButtonClick.
    if (column->RecordPropertiesAs<TcxBlobEditProperties>(TcxGridRow(this, rowIndex))) {
        UserDropDownMemo(rowIndex, column);
        return;
    }
    auto* p = column->RecordPropertiesAs<TcxButtonEditProperties>(TcxGridRow(this, rowIndex));
    if (!p) return;
    controller_.SetFocusedColumn(column);
    state_->FocusRow(rowIndex);
    if (p->OnButtonClick) p->OnButtonClick(this, buttonIndex);
}

QString TcxCustomGridTableView::CellHint(int rowIndex, TcxGridColumn* column) {
    if (!column) return QString();
    auto* p = column->RecordPropertiesAs<TcxButtonEditProperties>(TcxGridRow(this, rowIndex));
    return p ? p->ButtonHint() : QString();
}

void TcxCustomGridTableView::UserDropDownMemo(int rowIndex, TcxGridColumn* column) {
    TcxGridRow r(this, rowIndex);
    if (!column || !r.IsData() || !column->RecordPropertiesAs<TcxBlobEditProperties>(r)) return;
    controller_.SetFocusedColumn(column);
    state_->FocusRow(rowIndex);
    cxgrid::ShowMemoDropDown(state_.get(), rowIndex, column, state_->CellText(r.RecordIndex(), column));
}

bool TcxCustomGridTableView::MemoDroppedDown() const { return state_->memoDropDown && state_->memoDropDown->isVisible(); }

QString TcxCustomGridTableView::MemoDropDownText() const { return MemoDroppedDown() ? state_->memoDropDownText : QString(); }

void TcxCustomGridTableView::UserToggleGroup(int rowIndex) {
    TcxGridRow r = viewData_.Rows(rowIndex);
    if (!r || !r.Expandable()) return;
    if (r.Expanded()) r.Collapse(false);
    else r.Expand(false);
}

void TcxCustomGridTableView::UserClickNewItemRow() {
    if (!newItemRow_.Visible() || !optionsData_.Inserting()) return;
    TDataSet* ds = dataController_.DataSet();
    if (!ds || !ds->Active() || !ds->CanModify() || (grid_ && !grid_->Enabled())) return;
    // A row still being edited is posted before the new one is appended; if the post throws,
    // nothing is appended.
    if (ds->State() == dsEdit || ds->State() == dsInsert) ds->Post();
    ds->Append();
}

void TcxCustomGridTableView::UserGoToNextCell(bool backwards, bool cycle) {
    const std::vector<TcxGridColumn*> cols = DisplayColumns();
    if (cols.empty()) return;
    const int n = static_cast<int>(cols.size());
    const auto at = std::find(cols.begin(), cols.end(), state_->focusedColumn);
    // With no focused column i is -1, so a step forward begins at column 0.
    int i = at == cols.end() ? -1 : static_cast<int>(at - cols.begin());
    const int passo = backwards ? -1 : 1;
    // Looks from column k in the walking direction for one that takes the focus, and answers false
    // when it runs off the end. Columns that refuse the focus are stepped over.
    auto focaDesde = [&](int k) {
        for (; k >= 0 && k < n; k += passo) {
            if (!cols[static_cast<size_t>(k)]->Options()->Focusing()) continue;
            controller_.SetFocusedColumn(cols[static_cast<size_t>(k)]);
            return true;
        }
        return false;
    };
    // The next focusable cell of the row; at its end the focus stays, unless it cycles to the next row.
    if (focaDesde(i + passo) || !cycle) return;
    const int linha = controller_.FocusedRowIndex() + passo;
    if (linha < 0 || linha >= viewData_.RowCount()) return;
    // The row changes before the column does. From the last of three columns, a step forward with
    // cycle tries 3, fails, goes to the next row and starts at 0; backwards from column 0 it
    // starts the row above at 2.
    controller_.SetFocusedRowIndex(linha);
    focaDesde(backwards ? n - 1 : 0);
}

namespace {

// A new column of the view's kind, owned by the view's owner (or the view
// itself when it has none), named and shown in the view.
template <class Column>
Column* NewColumn(TcxCustomGridTableView* view, const QString& name) {
    auto* c = new Column(view->Owner() ? view->Owner() : view);
    if (!name.isEmpty()) c->SetName(name);
    // Attached last, because joining the view rebuilds it, and the column should have its name by
    // then.
    c->AttachTo(view);
    return c;
}

} // namespace

TcxGridColumn* TcxGridTableView::CreateColumn(const QString& name) { return NewColumn<TcxGridColumn>(this, name); }

TcxGridDBColumn* TcxGridDBTableView::CreateColumn(const QString& name) { return NewColumn<TcxGridDBColumn>(this, name); }

// =================================================================== bands

void TcxGridBand::SetCaption(const QString& c) {
    caption_ = c;
    if (view_) view_->LayoutChanged();
}
void TcxGridBand::SetVisible(bool v) {
    visible_ = v;
    if (view_) view_->LayoutChanged();
}
void TcxGridBand::SetFixedKind(TcxGridBandFixedKind k) {
    fixedKind_ = k;
    if (view_) view_->LayoutChanged();
}
void TcxGridBand::SetHeaderAlignmentHorz(TAlignment a) {
    alignment_ = a;
    if (view_) view_->LayoutChanged();
}

TcxGridBand* TcxGridBands::Add() {
    auto b = std::make_unique<TcxGridBand>();
    b->view_ = view_;
    // Taken before the push, so the first band gets 0; DisplayColumns matches a column's BandIndex
    // against these positions.
    b->index_ = Count();
    bands_.push_back(std::move(b));
    if (view_) view_->LayoutChanged();
    return bands_.back().get();
}

TcxGridBandedTableView::TcxGridBandedTableView(TComponent* owner) : TcxGridTableView(owner) { bands_.view_ = this; }

TcxGridBandedColumn* TcxGridBandedTableView::CreateColumn(const QString& name) { return NewColumn<TcxGridBandedColumn>(this, name); }

TcxGridDBBandedColumn* TcxGridDBBandedTableView::CreateColumn(const QString& name) { return NewColumn<TcxGridDBBandedColumn>(this, name); }

// =================================================================== view state

namespace cxgrid {

ViewState::ViewState(TcxCustomGridTableView* v) : view(v), model(this), link(std::make_unique<ViewLink>(this)) {
    // The state is its own record source: the engine reads records through Value and Number below.
    engine.SetSource(this);
}

// The drop-down goes with the state; if it is gone already the QPointer is null, and deleting null
// does nothing.
ViewState::~ViewState() { delete memoDropDown.data(); }

TDataSet* ViewState::DataSet() const { return link ? link->DataSet() : nullptr; }

bool ViewState::DataActive() const {
    TDataSet* ds = DataSet();
    return ds && ds->Active();
}

int ViewState::RecordCount() const {
    if (!DataActive()) return 0;
    // A row being inserted is shown in its place, as the dataset's peek sees it.
    return DataSet()->RecordCount() + (DataSet()->State() == dsInsert ? 1 : 0);
}

Variant ViewState::Value(int record, int field) const {
    TDataSet* ds = DataSet();
    if (!DataActive() || field < 0 || field >= ds->FieldCount() || record < 0) return Variant();
    // The peek must be held in a named local: the field answers for the given record only as long
    // as that scope is open.
    const auto p = TPeekScope::OtherRow(ds, record);
    return ds->Fields().Fields(field)->Value();
}

bool ViewState::Number(int record, int field, double& out) const {
    TDataSet* ds = DataSet();
    if (!DataActive() || field < 0 || field >= ds->FieldCount() || record < 0) return false;
    TField* f = ds->Fields().Fields(field);
    // Numeric fields answer directly, and a null gives false so that sums skip it. Types not
    // listed go through the base class, which converts a Variant.
    switch (f->DataType()) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD: case ftAutoInc:
    case ftLargeint: case ftFMTBcd: {
        // Numbers straight from the field, without a Variant per record.
        const auto p = TPeekScope::OtherRow(ds, record);
        if (f->IsNull()) return false;
        out = f->AsFloat();
        return true;
    }
    default:
        return cxdata::RecordSource::Number(record, field, out);
    }
}

TField* ViewState::FieldByName(const QString& name) const {
    return DataActive() && !name.isEmpty() ? DataSet()->FindField(name) : nullptr;
}

TField* ViewState::FieldOf(const TcxGridColumn* c) const { return c ? FieldByName(c->DataBinding()->FieldName()) : nullptr; }

int ViewState::FieldIndexOf(const TcxGridColumn* c) const {
    TField* f = FieldOf(c);
    return f ? f->Index() : -1;
}

QString ViewState::FieldText(int record, TField* f) const {
    if (!f || !DataActive() || record < 0) return QString();
    const auto p = TPeekScope::OtherRow(DataSet(), record);
    return f->DisplayText();
}

Variant ViewState::CellValue(int record, TcxGridColumn* c) const {
    TField* f = FieldOf(c);
    if (!f || record < 0) return Variant();
    const auto p = TPeekScope::OtherRow(DataSet(), record);
    return f->Value();
}

QString ViewState::CellText(int record, TcxGridColumn* c) const {
    if (!c || record < 0) return QString();
    TField* f = FieldOf(c);
    Variant v;
    QString text;
    if (f) {
        const auto p = TPeekScope::OtherRow(DataSet(), record);
        v = f->Value();
        text = f->DisplayText();
    }
    // The peek has ended, so the handlers below run outside it. The row is -1 when the record is
    // in a collapsed group, which happens when a group row takes its text from the group's first
    // record.
    const int row = engine.RowOfRecord(record);
    // The properties chosen for the row turn the value into text first; OnGetDisplayText then has
    // the last word.
    text = c->RecordProperties(TcxGridRow(view, row))->DisplayText(v, text);
    if (c->OnGetDisplayText) c->OnGetDisplayText(c, TcxGridRow(view, row), text);
    return text;
}

void ViewState::Invalidate() {
    if (updateCount > 0) {
        pending = true;
        return;
    }
    Rebuild();
}

void ViewState::Rebuild() {
    // Checked here as well as in Invalidate, because Refresh and the data link call Rebuild
    // directly.
    if (updateCount > 0) {
        pending = true;
        return;
    }
    // Items: the columns with their fields, sort and grouping.
    std::vector<cxdata::ViewEngine::Item> items;
    std::vector<std::pair<int, int>> sorted;   // (sortIndex or big, column) for the sort order
    const int n = view->ColumnCount();
    items.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TcxGridColumn* c = view->Columns(i);
        auto& it = items[static_cast<size_t>(i)];
        it.field = FieldIndexOf(c);
        it.groupIndex = c->GroupIndex();
        it.sort = c->SortOrder() == soAscending ? cxdata::SortDir::Asc
                  : c->SortOrder() == soDescending ? cxdata::SortDir::Desc : cxdata::SortDir::None;
        if (it.sort != cxdata::SortDir::None)
            sorted.push_back({c->SortIndex() < 0 ? INT_MAX : c->SortIndex(), i});
    }
    // Gives the sorted columns a dense rank. Columns 0, 1 and 2 with sort indices 2, -1 and 0
    // become the pairs (0, 2), (2, 0) and (INT_MAX, 1), so column 2 ranks 0, column 0 ranks 1 and
    // the one without an index comes last. Ties fall back to column order.
    std::stable_sort(sorted.begin(), sorted.end());
    for (int k = 0; k < static_cast<int>(sorted.size()); ++k) items[static_cast<size_t>(sorted[static_cast<size_t>(k)].second)].sortIndex = k;
    engine.SetItems(std::move(items));

    TcxDataFilterCriteria* filter = view->DataController()->Filter();
    // The lambda holds a pointer into the view's data controller and reads the criteria as they
    // stand when it is called. An inactive or empty filter is replaced by no filter at all, so an
    // earlier one does not linger.
    if (filter->Active() && !filter->IsEmpty()) engine.SetFilter([filter](int r) { return filter->Accepts(r); });
    else engine.SetFilter({});
    engine.Rebuild();
    builtCount = RecordCount();

    // Selected records that left the view leave the selection.
    const int count = RecordCount();
    std::vector<int> keep;
    for (int r : selection_)
        if (r < count && engine.DataIndexOfRecord(r) >= 0) keep.push_back(r);
    if (keep.size() != selection_.size()) {
        // Flags are rebuilt only when something was dropped, sized to the present record count.
        // The bound check above keeps a record beyond the end of a shrunken dataset from being
        // used as an index here.
        selectedFlags_.assign(static_cast<size_t>(count), 0);
        for (int r : keep) selectedFlags_[static_cast<size_t>(r)] = 1;
        selection_ = std::move(keep);
    }
    // The focused group is remembered by row number, which may now lie past the end or name a data
    // row; in both cases the focus returns to the dataset's record.
    if (focusedGroupRow >= engine.RowCount() || (focusedGroupRow >= 0 && engine.Row(focusedGroupRow).group < 0))
        focusedGroupRow = -1;
    // The totals are dropped before the model reset and the grid's refresh, so whatever reads them
    // afterwards computes them from the new rows.
    view->DataController()->Summary()->Invalidate();
    model.ResetAll();
    if (view->Control()) view->Control()->ViewChanged();
}

void ViewState::RepaintRows() {
    // Repainting what is shown is enough: a change signal over every row
    // costs the tree view a walk of all of them.
    if (view->Control()) view->Control()->RepaintRows();
}

void ViewState::RebuildColumns() {
    displayColumns = view->DisplayColumns();
    model.ResetAll();
}

int ViewState::FocusedRecord() const {
    TDataSet* ds = DataSet();
    if (!DataActive() || ds->IsEmpty()) return -1;
    return ds->CurrentRow();
}

int ViewState::FocusedRow() const {
    // A focused group row takes precedence over the dataset, whose current record stays where it
    // was. A record hidden in a collapsed group has no row and gives -1.
    if (focusedGroupRow >= 0) return focusedGroupRow;
    const int rec = FocusedRecord();
    return rec < 0 ? -1 : engine.RowOfRecord(rec);
}

void ViewState::FocusRow(int row) {
    if (row < 0 || row >= engine.RowCount()) return;
    const auto r = engine.Row(row);
    if (r.group >= 0) {
        if (focusedGroupRow == row) return;
        // Focusing a group row leaves the dataset alone; just the row number moves. The previous
        // row is read before it changes, so the event can name it.
        const TcxGridRow prev(view, FocusedRow());
        focusedGroupRow = row;
        RepaintRows();
        if (view->OnFocusedRecordChanged) view->OnFocusedRecordChanged(view, prev, TcxGridRow(view, row), false);
        return;
    }
    const bool wasGroup = focusedGroupRow >= 0;
    const TcxGridRow prevGroup(view, focusedGroupRow);
    TDataSet* ds = DataSet();
    if (!ds) return;
    if (ds->CurrentRow() != r.record) {
        // focusedGroupRow is left set until the scroll has come back, since DataSetScrolled takes
        // the previous row for the event from it. It is cleared at the end in any case.
        ds->SetRecNo(r.record + 1);   // the scroll comes back through the link
    } else if (wasGroup) {
        // The dataset is already on this record, so no scroll will come, and the step from the
        // group row to the data row has to be reported here.
        focusedGroupRow = -1;
        RepaintRows();
        if (view->OnFocusedRecordChanged) view->OnFocusedRecordChanged(view, prevGroup, TcxGridRow(view, row), false);
    }
    focusedGroupRow = -1;
}

void ViewState::ResetFocusTracking() { lastFocusedRecord = FocusedRecord(); }

void ViewState::DataSetScrolled() {
    const int rec = FocusedRecord();
    if (rec == lastFocusedRecord && focusedGroupRow < 0) {
        RepaintRows();
        return;
    }
    // The previous row must be worked out here, before both fields it depends on are overwritten.
    const int prevRow = focusedGroupRow >= 0 ? focusedGroupRow : engine.RowOfRecord(lastFocusedRecord);
    focusedGroupRow = -1;
    lastFocusedRecord = rec;
    // The record passes the filter but sits in a collapsed group: its groups are opened and the
    // model reset, because new rows appeared. A filtered record stays without a row.
    if (rec >= 0 && engine.RowOfRecord(rec) < 0 && engine.DataIndexOfRecord(rec) >= 0) {
        engine.MakeRecordVisible(rec);
        model.ResetAll();
    }
    RepaintRows();
    if (view->Control()) view->Control()->ViewChanged();
    if (view->OnFocusedRecordChanged)
        view->OnFocusedRecordChanged(view, TcxGridRow(view, prevRow), TcxGridRow(view, engine.RowOfRecord(rec)), false);
}

bool ViewState::IsRecordSelected(int record) const {
    return record >= 0 && record < static_cast<int>(selectedFlags_.size()) && selectedFlags_[static_cast<size_t>(record)];
}

void ViewState::SelectRecord(int record, bool on) {
    if (record < 0) return;
    // ClearSelection empties the flags, so they grow again here, to the record count or, if that
    // does not reach this record, just far enough for it.
    if (record >= static_cast<int>(selectedFlags_.size())) selectedFlags_.resize(static_cast<size_t>(RecordCount() > record ? RecordCount() : record + 1), 0);
    if (IsRecordSelected(record) == on) return;
    // The list keeps the order of selection and the flags make the test quick; the two must change
    // together. The early return above keeps a record from being listed twice.
    selectedFlags_[static_cast<size_t>(record)] = on ? 1 : 0;
    if (on) selection_.push_back(record);
    else selection_.erase(std::find(selection_.begin(), selection_.end(), record));
}

void ViewState::ClearSelection() {
    selection_.clear();
    selectedFlags_.clear();
}

void ViewState::SelectRange(int fromRow, int toRow) {
    // Either end may come first. Group rows inside the range are passed over, and records already
    // selected keep their place in the order.
    if (fromRow > toRow) std::swap(fromRow, toRow);
    for (int i = fromRow; i <= toRow; ++i) {
        const auto r = engine.Row(i);
        if (r.record >= 0) SelectRecord(r.record, true);
    }
}

std::vector<int> ViewState::SelectedRecords() const {
    // In single selection the list is not used: the focused record is the selection, unless a
    // group row has the focus or the record has no visible row.
    if (!view->OptionsSelection()->MultiSelect()) {
        const int rec = focusedGroupRow >= 0 ? -1 : FocusedRecord();
        if (rec >= 0 && engine.RowOfRecord(rec) >= 0) return {rec};
        return {};
    }
    return selection_;
}

void ViewState::SelectionChanged() {
    RepaintRows();
    if (view->OnSelectionChanged) view->OnSelectionChanged(view);
}

void ViewState::ToggleCheck(int row, TcxGridColumn* c) {
    auto* cb = c ? c->PropertiesAs<TcxCheckBoxProperties>() : nullptr;
    if (!cb || row < 0 || row >= engine.RowCount() || engine.Row(row).group >= 0) return;
    TField* f = FieldOf(c);
    if (!CellEditable(view, c, f)) return;
    // The row is focused before the value is read, because f answers for the dataset's current
    // record and the edit is made there. The old state is taken before StartEdit.
    FocusRow(row);
    TDataSet* ds = f->DataSet();
    const bool was = cb->IsChecked(f->Value());
    StartEdit(ds, view->DataController()->DataSource());
    f->SetValue(was ? cb->ValueUnchecked() : cb->ValueChecked());
    if (cb->OnEditValueChanged) cb->OnEditValueChanged(c);
    if (cb->ImmediatePost() && (ds->State() == dsEdit || ds->State() == dsInsert)) ds->Post();
}

TGridCellStyle ViewState::ComputeStyle(int row, TcxGridColumn* c, const TRect& bounds, bool gridFocused) {
    TGridCellStyle out;
    if (row < 0 || row >= engine.RowCount()) return out;
    const auto r = engine.Row(row);
    TFont font;
    if (view->Control()) font.Assign(*view->Control()->Font());
    TColor brush = clWindow;
    // Lays one style over the result so far: a colour left at clDefault lets the earlier one
    // through. Assigning a font copies its colour as well, so the present colour is put back and
    // replaced just by an explicit TextColor.
    auto apply = [&](TcxStyle* st) {
        if (!st) return;
        if (st->Color() != clDefault) brush = st->Color();
        if (st->FontAssigned()) {
            const TColor keep = font.Color();
            font.Assign(*st->Font());
            font.SetColor(keep);
        }
        if (st->TextColor() != clDefault) font.SetColor(st->TextColor());
    };
    TcxGridTableViewStyles* styles = view->Styles();
    if (r.group >= 0) {
        brush = clBtnFace;
        apply(styles->Group());
        out.BrushColor = brush;
        out.FontColor = font.Color();
        out.FontStyle = font.Style();
        out.Text = TcxGridRow(view, row).GroupText();
        return out;
    }
    apply(styles->Content());
    // The order sets the precedence, later styles covering earlier ones: content, then the row's
    // stripe, then the column, then the selection. Stripes go by view row counted from 0, so the
    // first row is even.
    apply(row % 2 == 0 ? styles->ContentEven() : styles->ContentOdd());
    if (c) apply(c->Styles()->Content());
    const TcxGridRow gridRow(view, row);
    const bool selected = gridRow.Selected();
    const bool showSelection = selected && (gridFocused || !view->OptionsSelection()->HideSelection());
    if (showSelection) {
        // Inactive is used just while the grid has no focus; without such a style the ordinary
        // selection style applies, and without that the system highlight colours.
        if (!gridFocused && styles->Inactive()) {
            apply(styles->Inactive());
        } else if (styles->Selection()) {
            apply(styles->Selection());
        } else {
            brush = clHighlight;
            font.SetColor(clHighlightText);
        }
    }
    TcxGridTableDataCellViewInfo info;
    info.record_ = gridRow;
    info.item_ = c;
    info.selected_ = selected;
    info.focused_ = row == FocusedRow() && c && c == focusedColumn;
    info.bounds_ = bounds;
    info.value_ = c ? CellValue(r.record, c) : Variant();
    info.text_ = c ? CellText(r.record, c) : QString();

    TcxCanvas canvas;
    // The canvas starts with the computed font and brush, and the result is read back from it, so
    // a handler changes the cell simply by changing the canvas.
    canvas.Reset(font, brush);
    bool done = false;
    if (view->OnCustomDrawCell) view->OnCustomDrawCell(view, &canvas, &info, done);
    // The column's handler runs only if the view's handler did not report the cell as done.
    if (!done && c && c->OnCustomDrawCell) c->OnCustomDrawCell(view, &canvas, &info, done);
    out.FontColor = canvas.Font()->Color();
    out.FontStyle = canvas.Font()->Style();
    out.BrushColor = canvas.Brush()->Color();
    out.Text = info.text_;
    out.Done = done;
    out.Ops = canvas.Ops();
    for (const auto& op : out.Ops)
        if (op.kind == TGridCanvas::Op::Fill) out.Filled = true;
    return out;
}

// ----------------------------------------------------------------- model

void GridModel::Remap() {
    rows_.clear();
    qtOfView_.clear();
    TcxCustomGridTableView* v = state_->view;
    const bool newItem = v->NewItemRow()->Visible();
    const std::vector<TcxCustomGridTableView*> details = v->DetailViews();
    state_->detailSignature = state_->DetailSignature();
    // With no new-item row and no open master, Qt rows and view rows coincide and no tables are
    // built, which keeps large plain views cheap.
    identity_ = !newItem && (details.empty() || state_->expandedMasters.empty());
    if (identity_) return;
    const int n = state_->engine.RowCount();
    qtOfView_.assign(static_cast<size_t>(n), -1);
    if (newItem) rows_.push_back({ShownKind::NewItem, -1, nullptr, -1, -1});
    // Each detail view's records by key, built once for the whole mapping.
    std::vector<std::pair<TcxCustomGridTableView*, std::map<QString, std::vector<int>>>> byKey;
    for (TcxCustomGridTableView* d : details) {
        // Grouping the detail records by key needs a single pass per detail view, where calling
        // DetailRecords for each master would scan them all every time. The map stays empty when
        // the key field is not found.
        std::map<QString, std::vector<int>> m;
        ViewState* ds = d->State();
        if (TField* f = ds->FieldByName(d->DataController()->DetailKeyFieldNames().section(u';', 0, 0).trimmed()))
            for (int i = 0; i < ds->engine.DataCount(); ++i) {
                const int rec = ds->engine.DataRecord(i);
                m[VarToStr(ds->Value(rec, f->Index()))].push_back(rec);
            }
        byKey.push_back({d, std::move(m)});
    }
    for (int r = 0; r < n; ++r) {
        // Example: a new-item row and two masters, the first open with two detail records and a
        // footer. Qt rows are 0 new item, 1 view row 0, 2 header, 3 and 4 details, 5 footer, 6
        // view row 1, so qtOfView_ holds 1 and 6.
        qtOfView_[static_cast<size_t>(r)] = static_cast<int>(rows_.size());
        rows_.push_back({ShownKind::View, r, nullptr, -1, -1});
        const auto vr = state_->engine.Row(r);
        if (vr.group >= 0 || details.empty() || !state_->IsMasterExpanded(vr.record)) continue;
        for (auto& [d, m] : byKey) {
            rows_.push_back({ShownKind::DetailHeader, r, d, -1, vr.record});
            // The expansion test uses the first detail view's key, the lookup the key of the
            // detail view at hand, since each may name its own master field.
            const auto it = m.find(state_->MasterKey(vr.record, d));
            if (it != m.end())
                for (int rec : it->second) rows_.push_back({ShownKind::Detail, r, d, rec, vr.record});
            if (d->OptionsView()->Footer()) rows_.push_back({ShownKind::DetailFooter, r, d, -1, vr.record});
        }
    }
}

ShownRow GridModel::At(int qtRow) const {
    if (identity_) return {ShownKind::View, qtRow, nullptr, -1, -1};
    // A row outside the table answers kind View with row -1, which callers must test before asking
    // the engine.
    if (qtRow < 0 || qtRow >= static_cast<int>(rows_.size())) return {ShownKind::View, -1, nullptr, -1, -1};
    return rows_[static_cast<size_t>(qtRow)];
}

int GridModel::ViewRow(int qtRow) const {
    if (identity_) return qtRow;
    const ShownRow r = At(qtRow);
    return r.kind == ShownKind::View ? r.row : -1;
}

int GridModel::QtRow(int viewRow) const {
    if (identity_) return viewRow;
    return viewRow >= 0 && viewRow < static_cast<int>(qtOfView_.size()) ? qtOfView_[static_cast<size_t>(viewRow)] : -1;
}

int GridModel::QtRowCount() const { return identity_ ? state_->engine.RowCount() : static_cast<int>(rows_.size()); }

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : QtRowCount(); }

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(state_->displayColumns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const ShownRow shown = At(index.row());
    // Extra rows span the width, so their whole text is given in column 0, the cells joined with a
    // bar. Apart from kind and level, other roles get nothing.
    if (shown.kind != ShownKind::View) {
        if (role == RowKindRole)
            return shown.kind == ShownKind::NewItem ? 2 : shown.kind == ShownKind::DetailHeader ? 3 : shown.kind == ShownKind::Detail ? 4 : 5;
        if (role == LevelRole) return 1;
        if (role == Qt::DisplayRole && index.column() == 0) {
            if (shown.kind == ShownKind::NewItem) return state_->view->NewItemRow()->InfoText();
            if (shown.kind == ShownKind::DetailFooter)
                return state_->DetailFooterTexts(shown.detail, shown.master).join(QStringLiteral(" | "));
            QStringList texts;
            for (TcxGridColumn* c : shown.detail->State()->displayColumns)
                texts << (shown.kind == ShownKind::DetailHeader ? c->Caption() : shown.detail->State()->CellText(shown.record, c));
            return texts.join(QStringLiteral(" | "));
        }
        return {};
    }
    if (shown.row < 0) return {};
    const auto r = state_->engine.Row(shown.row);
    if (role == RowKindRole) return r.group >= 0 ? 1 : 0;
    if (role == LevelRole) return r.level;
    if (r.group >= 0) {
        if (role == Qt::DisplayRole && index.column() == 0) return TcxGridRow(state_->view, shown.row).GroupText();
        return {};
    }
    if (index.column() >= static_cast<int>(state_->displayColumns.size())) return {};
    TcxGridColumn* c = state_->displayColumns[static_cast<size_t>(index.column())];
    if (role == Qt::DisplayRole) return state_->CellText(r.record, c);
    if (role == Qt::ToolTipRole) {
        const QString hint = state_->view->CellHint(shown.row, c);
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    if (role == Qt::EditRole) {
        TField* f = state_->FieldOf(c);
        if (!f) return QString();
        // Editing starts from the field's Text, not from the display text the cell shows; it is
        // read under a peek, since the row need not be the current one.
        const auto p = TPeekScope::OtherRow(state_->DataSet(), r.record);
        return f->Text();
    }
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(state_->displayColumns.size()))
        return {};
    TcxGridColumn* c = state_->displayColumns[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole) {
        // A carriage return in a caption starts a second header line.
        QString t = c->Caption();
        // The pair is replaced first; the other way round "A\r\nB" would end up with two line
        // breaks instead of one.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        return t;
    }
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment h = c->HeaderAlignmentHorz() == taCenter ? Qt::AlignHCenter
                                : c->HeaderAlignmentHorz() == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int viewRow = ViewRow(index.row());
    if (viewRow < 0) return f;
    const auto r = state_->engine.Row(viewRow);
    if (r.group < 0 && index.column() < static_cast<int>(state_->displayColumns.size())) {
        TcxGridColumn* c = state_->displayColumns[static_cast<size_t>(index.column())];
        // Check boxes are not opened for editing, since a click toggles them through ToggleCheck,
        // and neither are button cells that hide the cursor.
        auto* botao = c->RecordPropertiesAs<TcxButtonEditProperties>(TcxGridRow(state_->view, viewRow));
        if (!c->PropertiesAs<TcxCheckBoxProperties>() && CellEditable(state_->view, c, state_->FieldOf(c)) &&
            !(botao && botao->HideCursor()))
            f |= Qt::ItemIsEditable;
    }
    return f;
}

void GridModel::RowsChanged(int first, int last) {
    if (first > last || columnCount() == 0) return;
    // The arguments are view rows and the signal needs Qt rows: below a new-item row, view row 0
    // is Qt row 1. A row the mapping does not know gives -1, and no signal is sent.
    first = QtRow(first);
    last = QtRow(last);
    if (first < 0 || last < first) return;
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

void GridModel::HeadersChanged() {
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// ----------------------------------------------------------------- link

void ViewLink::ActiveChanged() {
    // Selection, group focus and anchor are numbers that mean nothing for newly opened data, so
    // they go before the rebuild. The focus tracking is set after it, and this handler raises no
    // OnFocusedRecordChanged.
    state_->ClearSelection();
    state_->focusedGroupRow = -1;
    state_->anchorRow = -1;
    state_->Rebuild();
    state_->ResetFocusTracking();
}

void ViewLink::DataSetChanged() {
    // The rows come first, because DataSetScrolled looks the current record up in them.
    state_->Rebuild();
    state_->DataSetScrolled();
}

void ViewLink::DataSetScrolled(int) { state_->DataSetScrolled(); }

void ViewLink::LayoutChanged() {
    // As in DataSetChanged, but the current record is simply taken as known, without a focus
    // event.
    state_->Rebuild();
    state_->ResetFocusTracking();
}

void ViewLink::RecordChanged(TField*) {
    // A field of the current record changed: repaint it; the order and the
    // summaries follow when the row is posted (DataSetChanged).
    state_->view->DataController()->Summary()->Invalidate();
    const int row = state_->FocusedRow();
    if (row >= 0) state_->model.RowsChanged(row, row);
    if (state_->view->Control()) state_->view->Control()->ViewChanged();
}

void ViewLink::EditingChanged() {
    TcxCustomGridTableView* v = state_->view;
    if (DataSet() && DataSet()->State() == dsInsert && v->OptionsBehavior()->FocusFirstCellOnNewRecord()) {
        for (TcxGridColumn* c : state_->displayColumns)
            if (c->Options()->Focusing()) {
                // Set directly instead of through SetFocusedColumn, so OnFocusedItemChanged is not
                // raised; the repaint or rebuild below shows the change.
                state_->focusedColumn = c;
                break;
            }
    }
    // Insert adds a row and Cancel takes it away; an edit only repaints.
    if (state_->RecordCount() != state_->builtCount) {
        state_->Rebuild();
        state_->DataSetScrolled();
    } else {
        state_->RepaintRows();
    }
}

} // namespace cxgrid
} // namespace vcl
