// TDBGrid: the plain data grid over a data source, with its columns, options,
// multi-selection bookmarks and the title-click and cell-drawing events.
// Rows are the dataset's own rows in its order; the grid reads them lazily
// through the dataset layer's table model.
#pragma once

#include "platform/db/DB.h"
#include "platform/ui/Controls.h"
#include "platform/ui/cxCanvas.h"

#include <memory>
#include <vector>

namespace vcl {

class TDataSource;
class TDataSet;
class TField;
class TDBGrid;

enum TDBGridOption {
    dgEditing = 1, dgAlwaysShowEditor = 2, dgTitles = 4, dgIndicator = 8, dgColumnResize = 16, dgColLines = 32,
    dgRowLines = 64, dgTabs = 128, dgRowSelect = 256, dgAlwaysShowSelection = 512, dgConfirmDelete = 1024,
    dgCancelOnExit = 2048, dgMultiSelect = 4096
};
// A set of TDBGridOption: `TDBGridOptions() << dgTitles << dgRowSelect`.
class TDBGridOptions {
public:
    constexpr TDBGridOptions() = default;
    constexpr TDBGridOptions(TDBGridOption o) : bits_(o) {}
    constexpr TDBGridOptions& operator<<(TDBGridOption o) { bits_ |= o; return *this; }
    constexpr TDBGridOptions& operator>>(TDBGridOption o) { bits_ &= ~static_cast<int>(o); return *this; }
    constexpr bool Contains(TDBGridOption o) const { return (bits_ & o) != 0; }
    constexpr int Bits() const { return bits_; }
    constexpr bool operator==(const TDBGridOptions&) const = default;

private:
    int bits_ = 0;
};
// Delphi's default options of a new grid.
constexpr TDBGridOptions kDefaultDBGridOptions = TDBGridOptions() << dgEditing << dgTitles << dgIndicator
                                                                  << dgColumnResize << dgColLines << dgRowLines
                                                                  << dgTabs << dgConfirmDelete << dgCancelOnExit;

enum TGridDrawStateFlag { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
class TGridDrawState {
public:
    constexpr TGridDrawState() = default;
    constexpr TGridDrawState(TGridDrawStateFlag f) : bits_(f) {}
    constexpr TGridDrawState& operator<<(TGridDrawStateFlag f) { bits_ |= f; return *this; }
    constexpr bool Contains(TGridDrawStateFlag f) const { return (bits_ & f) != 0; }
    constexpr bool operator==(const TGridDrawState&) const = default;

private:
    int bits_ = 0;
};

class TColumnTitle {
public:
    QString Caption() const;   // the field's display label until set
    void SetCaption(const QString& c);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TFont* Font() { return &font_; }
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }

private:
    friend class TColumn;
    friend class TDBGridColumns;
    class TColumn* column_ = nullptr;
    QString caption_;
    bool captionSet_ = false;
    TAlignment alignment_ = taLeftJustify;
    TFont font_;
    TColor color_ = clBtnFace;
};

class TColumn {
public:
    TDBGrid* Grid() const { return grid_; }
    int Index() const;
    void SetIndex(int i);
    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& n);
    TField* Field() const;   // the field of the grid's open dataset, nullptr otherwise
    TColumnTitle* Title() { return &title_; }
    const TColumnTitle* Title() const { return &title_; }
    // Pixels; until set, from the field's DisplayWidth.
    int Width() const;
    void SetWidth(int w);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    // True when the column or its field is read-only.
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TAlignment Alignment() const;   // the field's until set
    void SetAlignment(TAlignment a);
    TFont* Font() { return &font_; }
    QString DisplayName() const { return fieldName_; }

private:
    friend class TDBGridColumns;
    friend class TDBGrid;
    friend class TColumnTitle;
    void Changed();
    TDBGrid* grid_ = nullptr;
    QString fieldName_;
    TColumnTitle title_;
    int width_ = -1;
    bool visible_ = true;
    bool readOnly_ = false;
    TColor color_ = clWindow;
    TAlignment alignment_ = taLeftJustify;
    bool alignmentSet_ = false;
    TFont font_;
};

enum TDBGridColumnsState { csDefault, csCustomized };

class TDBGridColumns {
public:
    int Count() const { return static_cast<int>(columns_.size()); }
    TColumn* Items(int i) const { return columns_.at(static_cast<size_t>(i)).get(); }
    TColumn* operator[](int i) const { return Items(i); }
    // Adding a column makes the columns the grid's own (csCustomized).
    TColumn* Add();
    void Clear();
    void Delete(int i);
    // csDefault: one column per visible field, rebuilt at every open.
    TDBGridColumnsState State() const { return state_; }
    void SetState(TDBGridColumnsState s);
    void RebuildColumns();

private:
    friend class TDBGrid;
    friend class TColumn;
    TDBGrid* grid_ = nullptr;
    std::vector<std::unique_ptr<TColumn>> columns_;
    TDBGridColumnsState state_ = csDefault;
};

// The grid's multi-selection: bookmarks in the order they were selected.
class TBookmarkList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TBookmark Items(int i) const { return items_.at(static_cast<size_t>(i)); }
    TBookmark operator[](int i) const { return Items(i); }
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool v);
    void Clear();
    // Deletes the selected records from the dataset.
    void Delete();
    int IndexOf(const TBookmark& b) const;
    // Drops bookmarks whose record is gone; true when any was dropped.
    bool Refresh();
    // internal: whether visible row `row` holds a selected record, wherever
    // inserts, deletes and sorting have moved it.
    bool RowSelected(int row) const;

private:
    friend class TDBGrid;
    void Changed();
    TDBGrid* grid_ = nullptr;
    std::vector<TBookmark> items_;
};

using TDrawColumnCellEvent =
    std::function<void(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State)>;
using TDBGridClickEvent = std::function<void(TColumn* Column)>;

class TDBGrid : public TCustomControl {
    VCL_CLASS(TDBGrid, TCustomControl)
public:
    explicit TDBGrid(TComponent* owner);
    ~TDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* ds);
    TDataSet* DataSet() const;
    TDBGridColumns* Columns() { return &columns_; }
    TDBGridOptions Options() const { return options_; }
    void SetOptions(TDBGridOptions o);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    TBookmarkList* SelectedRows() { return &selected_; }
    // The focused column, as an index into Columns.
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int i);
    TField* SelectedField() const;
    void SetSelectedField(TField* f);
    int FieldCount() const;
    TField* Fields(int i) const;
    TFont* TitleFont() { return &titleFont_; }
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool v) { defaultDrawing_ = v; }

    // The canvas of the cell being drawn (inside OnDrawColumnCell).
    TGridCanvas* Canvas() { return &canvas_; }
    // Draws the cell's text with the canvas's current font and brush.
    void DefaultDrawColumnCell(const TRect& rect, int dataCol, TColumn* column, TGridDrawState state);

    // What a cell of dataset row `row` (0-based) looks like: the default
    // colours for its state, then OnDrawColumnCell with the dataset peeking
    // at that row, as painting runs it.
    TGridCellStyle CellStyle(int row, int columnIndex);
    // The draw state painting would give the cell.
    TGridDrawState CellState(int row, int columnIndex) const;

    // ---- user actions (the widget and the test robot come here)
    void UserClickCell(int row, int columnIndex, TShiftState shift = TShiftState());
    void UserDblClickCell(int row, int columnIndex);
    void UserEditCell(int row, int columnIndex, const QString& text);
    void UserClickTitle(int columnIndex);

    void KeyDown(Word& key, TShiftState shift) override;
    bool WantsKey(Word key, TShiftState shift) const override;

    TDBGridClickEvent OnTitleClick;
    TDBGridClickEvent OnCellClick;
    TDrawColumnCellEvent OnDrawColumnCell;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnColExit;

    // internal
    void LayoutChanged();
    void DataChanged();
    void CursorMoved();
    QWidget* TableWidget() const;

private:
    class Impl;
    friend class Impl;
    TGridCellStyle ComputeCell(int row, int columnIndex, const TRect& rect);
    void MoveToRow(int row);
    bool CellEditable(int columnIndex) const;
    friend class TColumn;
    friend class TBookmarkList;
    friend class TDBGridColumns;
    std::unique_ptr<Impl> d_;
    TDBGridColumns columns_;
    TBookmarkList selected_;
    TDBGridOptions options_ = kDefaultDBGridOptions;
    bool readOnly_ = false;
    int selectedIndex_ = 0;
    TFont titleFont_;
    bool defaultDrawing_ = true;
    TGridCanvas canvas_;
};

} // namespace vcl
