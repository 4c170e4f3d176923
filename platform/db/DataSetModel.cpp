// The lazy table model over a dataset.
#include "platform/db/DataSetModel.h"

#include "platform/db/DB.h"

namespace vcl {

// Shows a dataset to Qt views as a table whose cells are fetched on demand, and turns dataset
// events into model signals. The nested link takes the dataset's notifications and answers with a
// full reset, an in-place repaint, a one-row repaint or a cursor check. Reset rebuilds the cached
// column fields, row count and last reported cursor row, which the other paths rely on. Edits
// travel the other way: setData moves the cursor, puts the dataset in edit and writes the field's
// text.
class TDataSetTableModel::Link : public TDataLink {
public:
    explicit Link(TDataSetTableModel* m) : model_(m) {}

protected:
    void ActiveChanged() override { model_->Reset(); }
    void LayoutChanged() override { model_->Reset(); }
    void DataSetChanged() override { model_->Refresh(); }
    void DataSetScrolled(int) override { model_->CursorMoved(); }
    void RecordChanged(TField*) override {
        if (DataSet()) model_->RowChanged(DataSet()->CurrentRow());
    }
    // Insert adds a row to the view and Cancel takes it away.
    void EditingChanged() override { model_->Refresh(); }

private:
    TDataSetTableModel* model_;
};

TDataSetTableModel::TDataSetTableModel(QObject* parent) : QAbstractTableModel(parent), link_(std::make_unique<Link>(this)) {}

TDataSetTableModel::~TDataSetTableModel() = default;

void TDataSetTableModel::SetDataSource(TDataSource* ds) {
    link_->SetDataSource(ds);
    Reset();
}

TDataSource* TDataSetTableModel::DataSource() const { return link_->DataSource(); }

void TDataSetTableModel::SetColumns(const QStringList& fieldNames) {
    columnNames_ = fieldNames;
    Reset();
}

void TDataSetTableModel::RebuildColumns() {
    columns_.clear();
    TDataSet* ds = link_->DataSet();
    // An inactive dataset leaves the list empty, so the model has no columns until a later Reset
    // finds the link active.
    if (!ds || !link_->Active()) return;
    if (columnNames_.isEmpty()) {
        for (TField* f : ds->Fields())
            if (f->Visible()) columns_.push_back(f);
    } else {
        // A null from FindField would keep its place, so the columns after it stay lined up with
        // their names; ColumnOf, data and flags test for null.
        for (const QString& n : columnNames_) columns_.push_back(ds->FindField(n));
    }
}

TField* TDataSetTableModel::ColumnField(int column) const {
    return column >= 0 && column < static_cast<int>(columns_.size()) ? columns_[static_cast<size_t>(column)] : nullptr;
}

int TDataSetTableModel::ColumnOf(const QString& fieldName) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] && columns_[i]->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

int TDataSetTableModel::CurrentRow() const {
    TDataSet* ds = link_->DataSet();
    return ds && link_->Active() ? ds->CurrentRow() : -1;
}

void TDataSetTableModel::SetCurrentRow(int row) {
    TDataSet* ds = link_->DataSet();
    if (!ds || !link_->Active() || row < 0 || row == ds->CurrentRow()) return;
    // Rows count from 0 and record numbers from 1, so row 0 becomes record 1.
    ds->SetRecNo(row + 1);
}

int TDataSetTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TDataSetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TDataSetTableModel::data(const QModelIndex& index, int role) const {
    TField* f = ColumnField(index.column());
    TDataSet* ds = link_->DataSet();
    if (!f || !ds || !index.isValid() || index.row() >= rows_) return {};
    if (role == Qt::TextAlignmentRole) {
        switch (f->Alignment()) {
        case taRightJustify: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case taCenter: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
        default: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole) return {};
    // The peek stays on this row until the function returns, so the field reads below give the
    // row's values and not those of the cursor row.
    TPeekScope peek(*ds, index.row());
    try {
        return role == Qt::DisplayRole ? QVariant(f->DisplayText()) : role == Qt::EditRole ? QVariant(f->Text()) : f->Value();
    } catch (...) {
        // A field that cannot be read leaves its cell blank; an exception must not travel up
        // through Qt's view code.
        return {};
    }
}

QVariant TDataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    TField* f = ColumnField(section);
    return f ? QVariant(f->DisplayLabel()) : QVariant();
}

Qt::ItemFlags TDataSetTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    TField* f = ColumnField(index.column());
    TDataSet* ds = link_->DataSet();
    if (f && ds && !readOnly_ && !f->ReadOnly() && !link_->ReadOnly() && ds->CanModify() && !f->Calculated())
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool TDataSetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The editable flag is set only when both the dataset and the field exist, so neither is
    // tested again below.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    TDataSet* ds = link_->DataSet();
    TField* f = ColumnField(index.column());
    // The move comes first because Edit and SetText work on the cursor row.
    SetCurrentRow(index.row());
    if (ds->State() != dsEdit && ds->State() != dsInsert) ds->Edit();
    f->SetText(value.toString());
    return true;
}

void TDataSetTableModel::Reset() {
    beginResetModel();
    RebuildColumns();
    rows_ = DataSetRows();
    endResetModel();
    // The callback runs here even if the row is the same as before, unlike in CursorMoved, because
    // the columns and rows behind it are new.
    lastRow_ = CurrentRow();
    if (OnCurrentRowChanged) OnCurrentRowChanged(lastRow_);
}

int TDataSetTableModel::DataSetRows() const {
    TDataSet* ds = link_->DataSet();
    // With 10 records this gives 11 while a row is being inserted, and 10 again once the insert
    // ends. A closed dataset gives 0.
    return ds && link_->Active() ? ds->RecordCount() + (ds->State() == dsInsert ? 1 : 0) : 0;
}

void TDataSetTableModel::Refresh() {
    // The same shape: repaint in place, so views keep their current cell
    // and an open editor.
    if (DataSetRows() != rows_) {
        Reset();
        return;
    }
    if (rows_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1));
    CursorMoved();
}

void TDataSetTableModel::RowChanged(int row) {
    if (row < 0 || row >= rows_ || columns_.empty()) return;
    emit dataChanged(index(row, 0), index(row, static_cast<int>(columns_.size()) - 1));
}

void TDataSetTableModel::CursorMoved() {
    const int row = CurrentRow();
    // Several notifications may report one move; comparing with the last reported row calls the
    // handler once.
    if (row == lastRow_) return;
    lastRow_ = row;
    if (OnCurrentRowChanged) OnCurrentRowChanged(row);
}

} // namespace vcl
