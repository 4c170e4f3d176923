// TStringGrid: a grid of texts with fixed rows and columns, as the system's
// small message dialogs list their rows in it.
#pragma once

#include "platform/ui/StdCtrls.h"

#include <QSet>
#include <QString>

#include <vector>

class QTableWidget;

namespace vcl {

enum TGridOption { goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goRowSelect, goEditing, goColSizing };
using TGridOptions = QSet<TGridOption>;

class TStringGrid : public TWinControl {
    VCL_CLASS(TStringGrid, TWinControl)
public:
    explicit TStringGrid(TComponent* owner);

    int ColCount() const { return colCount_; }
    void SetColCount(int n);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int DefaultRowHeight() const { return rowHeight_; }
    void SetDefaultRowHeight(int h);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    const TGridOptions& Options() const { return options_; }
    void SetOptions(const TGridOptions& o);

    // Cells[col][row]; cells outside the grid read empty and are not kept.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    int Row() const { return row_; }
    void SetRow(int r);

private:
    QTableWidget* Table() const;
    void Resize();
    void Apply();
    int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1, rowHeight_ = 24, row_ = 1;
    std::vector<int> colWidths_;
    std::vector<std::vector<QString>> cells_;   // [row][col]
    TScrollStyle scrollBars_ = ssBoth;
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
};

} // namespace vcl
