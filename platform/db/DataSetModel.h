// A Qt table model over a dataset, for the grids of the form framework.
// Lazy: a row's values are read when the view asks for them, through the
// dataset's peek, so a grid on 100,000 rows builds nothing per row.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <vector>

namespace vcl {

class TDataSet;
class TDataSource;
class TField;

class TDataSetTableModel : public QAbstractTableModel {
public:
    explicit TDataSetTableModel(QObject* parent = nullptr);
    ~TDataSetTableModel() override;

    // The model follows the data source's dataset (through a data link).
    void SetDataSource(TDataSource* ds);
    TDataSource* DataSource() const;
    // Columns by field name; empty means every visible field in order.
    void SetColumns(const QStringList& fieldNames);
    TField* ColumnField(int column) const;
    int ColumnOf(const QString& fieldName) const;
    // Editing through the model (setData) is allowed unless read-only.
    void SetReadOnly(bool r) { readOnly_ = r; }
    bool ReadOnly() const { return readOnly_; }

    // The dataset's cursor row (0-based) and a callback when it moves.
    int CurrentRow() const;
    void SetCurrentRow(int row);   // moves the dataset (scroll events run)
    std::function<void(int row)> OnCurrentRowChanged;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // DisplayRole: DisplayText; EditRole: Text; TextAlignmentRole: the field's
    // alignment; UserRole: the Variant value.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves to the row, puts the dataset in edit and writes the text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // internal, from the link
    void Reset();     // new columns or rows: the views start again
    void Refresh();   // values changed: repaint, or reset when the row count changed
    void RowChanged(int row);
    void CursorMoved();

private:
    class Link;
    void RebuildColumns();
    int DataSetRows() const;
    std::unique_ptr<Link> link_;
    QStringList columnNames_;
    std::vector<TField*> columns_;
    int rows_ = 0;
    bool readOnly_ = false;
    int lastRow_ = -1;
};

} // namespace vcl
