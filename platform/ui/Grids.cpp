#include "platform/ui/Grids.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace vcl {

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner, new QTableWidget) {
    SetTabStop(true);
    InitColor(clWindow);
    SetBounds(0, 0, 320, 120);
    QTableWidget* t = Table();
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setWordWrap(false);
    colWidths_.assign(static_cast<size_t>(colCount_), 64);
    Resize();
    Apply();
}

QTableWidget* TStringGrid::Table() const { return qobject_cast<QTableWidget*>(Widget()); }

void TStringGrid::SetColCount(int n) {
    colCount_ = std::max(0, n);
    colWidths_.resize(static_cast<size_t>(colCount_), 64);
    fixedCols_ = std::min(fixedCols_, std::max(0, colCount_ - 1));
    Resize();
}

void TStringGrid::SetRowCount(int n) {
    rowCount_ = std::max(0, n);
    fixedRows_ = std::min(fixedRows_, std::max(0, rowCount_ - 1));
    row_ = std::clamp(row_, 0, std::max(0, rowCount_ - 1));
    Resize();
}

void TStringGrid::SetFixedCols(int n) {
    fixedCols_ = std::clamp(n, 0, std::max(0, colCount_ - 1));
    Apply();
}

void TStringGrid::SetFixedRows(int n) {
    fixedRows_ = std::clamp(n, 0, std::max(0, rowCount_ - 1));
    row_ = std::max(row_, fixedRows_);
    Apply();
}

void TStringGrid::SetDefaultRowHeight(int h) {
    rowHeight_ = h;
    Apply();
}

int TStringGrid::ColWidths(int col) const {
    return col >= 0 && col < colCount_ ? colWidths_[static_cast<size_t>(col)] : 0;
}

void TStringGrid::SetColWidths(int col, int width) {
    if (col < 0 || col >= colCount_) return;
    colWidths_[static_cast<size_t>(col)] = width;
    Table()->setColumnWidth(col, width);
}

void TStringGrid::SetScrollBars(TScrollStyle s) {
    scrollBars_ = s;
    Apply();
}

void TStringGrid::SetOptions(const TGridOptions& o) {
    options_ = o;
    Apply();
}

QString TStringGrid::Cells(int col, int row) const {
    if (row < 0 || col < 0 || row >= rowCount_ || col >= colCount_) return {};
    const auto& r = cells_[static_cast<size_t>(row)];
    return static_cast<size_t>(col) < r.size() ? r[static_cast<size_t>(col)] : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
    if (row < 0 || col < 0 || row >= rowCount_ || col >= colCount_) return;
    auto& r = cells_[static_cast<size_t>(row)];
    if (r.size() <= static_cast<size_t>(col)) r.resize(static_cast<size_t>(colCount_));
    r[static_cast<size_t>(col)] = text;
    QTableWidget* t = Table();
    QTableWidgetItem* i = t->item(row, col);
    if (!i) {
        i = new QTableWidgetItem;
        t->setItem(row, col, i);
    }
    i->setText(text);
}

void TStringGrid::SetRow(int r) {
    if (r < fixedRows_ || r >= rowCount_) return;
    row_ = r;
    Table()->setCurrentCell(r, std::min(fixedCols_, std::max(0, colCount_ - 1)));
}

void TStringGrid::Resize() {
    cells_.resize(static_cast<size_t>(rowCount_));
    for (auto& r : cells_)
        if (r.size() > static_cast<size_t>(colCount_)) r.resize(static_cast<size_t>(colCount_));
    QTableWidget* t = Table();
    t->setRowCount(rowCount_);
    t->setColumnCount(colCount_);
    for (int c = 0; c < colCount_; ++c) t->setColumnWidth(c, colWidths_[static_cast<size_t>(c)]);
    Apply();
}

void TStringGrid::Apply() {
    QTableWidget* t = Table();
    t->verticalHeader()->setDefaultSectionSize(rowHeight_);
    t->verticalHeader()->setMinimumSectionSize(std::min(rowHeight_, 8));
    for (int r = 0; r < rowCount_; ++r) t->setRowHeight(r, rowHeight_);
    const bool vert = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    const bool horz = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    t->setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    t->setSelectionBehavior(options_.contains(goRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setShowGrid(options_.contains(goVertLine) || options_.contains(goHorzLine));
    // Fixed cells read as headings: grey and not selectable.
    for (int r = 0; r < rowCount_; ++r)
        for (int c = 0; c < colCount_; ++c) {
            QTableWidgetItem* i = t->item(r, c);
            if (!i) {
                i = new QTableWidgetItem(Cells(c, r));
                t->setItem(r, c, i);
            }
            const bool fixo = r < fixedRows_ || c < fixedCols_;
            i->setFlags(fixo ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            i->setBackground(fixo ? QBrush(QColor(240, 240, 240)) : QBrush());
        }
}

} // namespace vcl
