// Inside the grid views: the state a view keeps beside its public objects
// (engine, dataset link, selection) and the Qt model the grid widget shows.
// Only the grid's own units include this.
#pragma once

#include "platform/db/DB.h"
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridData.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

#include <set>

namespace vcl::cxgrid {

class ViewState;

// What a Qt row of the grid shows besides the view's own rows.
enum class ShownKind { View, NewItem, DetailHeader, Detail, DetailFooter };
struct ShownRow {
    ShownKind kind = ShownKind::View;
    int row = -1;                                  // the view's row; for detail rows the master's
    TcxCustomGridTableView* detail = nullptr;      // detail rows: their view
    int record = -1;                               // detail rows: the detail record
    int master = -1;                               // detail rows: the master record
};

// The rows of a view as a flat Qt table: one Qt row per visible view row
// (group rows span the width), one Qt column per displayed column. A new-item
// row and the detail rows of expanded master rows are extra Qt rows, which
// span the width too; without them Qt row i is view row i.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(ViewState* state) : state_(state) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void ResetAll() {
        beginResetModel();
        Remap();
        endResetModel();
        ++generation;
    }
    int generation = 0;   // counts resets, so the widget re-applies row spans once
    void RowsChanged(int first, int last);
    void HeadersChanged();

    // Qt rows <-> view rows.
    bool Identity() const { return identity_; }
    ShownRow At(int qtRow) const;
    int ViewRow(int qtRow) const;        // -1 for an extra row
    int QtRow(int viewRow) const;
    int QtRowCount() const;

private:
    void Remap();
    ViewState* state_;
    bool identity_ = true;
    std::vector<ShownRow> rows_;
    std::vector<int> qtOfView_;
};

class ViewLink;

class ViewState : public cxdata::RecordSource {
public:
    explicit ViewState(TcxCustomGridTableView* view);
    ~ViewState() override;

    // RecordSource: records are the dataset's visible rows; fields its Fields().
    int RecordCount() const override;
    Variant Value(int record, int field) const override;
    bool Number(int record, int field, double& out) const override;

    TDataSet* DataSet() const;
    bool DataActive() const;
    TField* FieldOf(const TcxGridColumn* c) const;
    int FieldIndexOf(const TcxGridColumn* c) const;
    TField* FieldByName(const QString& name) const;
    QString FieldText(int record, TField* f) const;
    // What a column shows for a record (properties, OnGetDisplayText).
    QString CellText(int record, TcxGridColumn* c) const;
    Variant CellValue(int record, TcxGridColumn* c) const;

    // Rebuilds rows (and drops selected records that are no longer shown).
    void Rebuild();
    // Rebuild unless a BeginUpdate is open; then once at the end.
    void Invalidate();
    void RepaintRows();
    void RebuildColumns();   // the widget's columns follow DisplayColumns

    // Focus: the dataset's current record, or a focused group row.
    int FocusedRow() const;
    int FocusedRecord() const;
    void FocusRow(int row);          // moves the dataset for a data row
    void DataSetScrolled();          // the cursor moved: OnFocusedRecordChanged
    void ResetFocusTracking();

    // Multi-selection, in selection order.
    bool IsRecordSelected(int record) const;
    void SelectRecord(int record, bool on);
    void ClearSelection();
    void SelectRange(int fromRow, int toRow);
    std::vector<int> SelectedRecords() const;
    void SelectionChanged();

    // Writes the other value of a check-box cell (the user's tick).
    void ToggleCheck(int row, TcxGridColumn* c);

    // Master rows: expanded by their key's text; the detail records of one.
    bool HasDetails() const { return !view->DetailViews().empty(); }
    QString MasterKey(int record, TcxCustomGridTableView* detail) const;
    bool IsMasterExpanded(int record) const;
    void SetMasterExpanded(int record, bool expanded);
    void SetAllMastersExpanded(bool expanded);
    // Detail records by key, in the detail view's order (built once per remap).
    std::vector<int> DetailRecords(TcxCustomGridTableView* detail, const QString& key) const;
    // A detail view's footer under one master: per displayed column, its
    // summary items over that master's detail records.
    QStringList DetailFooterTexts(TcxCustomGridTableView* detail, int masterRecord) const;
    std::set<QString> expandedMasters;
    int detailSignature = -1;   // the detail views' generations when last mapped
    int DetailSignature() const;

    // The style and text of a cell, running the drawing handlers.
    TGridCellStyle ComputeStyle(int row, TcxGridColumn* c, const TRect& bounds, bool gridFocused);

    TcxCustomGridTableView* view;
    cxdata::ViewEngine engine;
    GridModel model;
    std::unique_ptr<ViewLink> link;
    TcxGridColumn* focusedColumn = nullptr;
    int focusedGroupRow = -1;
    int anchorRow = -1;
    int updateCount = 0;
    bool pending = false;
    std::vector<TcxGridColumn*> displayColumns;
    // Records as last seen by the focus tracking.
    int lastFocusedRecord = -1;
    int builtCount = 0;   // records when the rows were last built
    // The memo drop-down open over one of the view's cells, and the text it shows.
    QPointer<QWidget> memoDropDown;
    QString memoDropDownText;

private:
    std::vector<int> selection_;
    std::vector<char> selectedFlags_;
};

// The view's link to its data source.
class ViewLink : public TDataLink {
public:
    explicit ViewLink(ViewState* s) : state_(s) {}

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void EditingChanged() override;

private:
    ViewState* state_;
};

// Opens the whole text of a memo cell in a read-only drop-down below the cell.
void ShowMemoDropDown(ViewState* s, int row, TcxGridColumn* c, const QString& text);

// Qt roles the delegate reads from the model. RowKindRole: 0 data, 1 group,
// 2 new-item row, 3 detail header, 4 detail row, 5 detail footer.
enum Role { RowKindRole = Qt::UserRole + 1, GroupTextRole, LevelRole };

} // namespace vcl::cxgrid
