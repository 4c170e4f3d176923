// The robot's grid actions: what a user does on a grid view or a data grid
// (click, tick and select rows, click a title, edit a cell), reported as the
// robot's own actions are. The grid takes the focus first, as a click gives
// it; when the focused control refuses to let go, the action does not happen.
#pragma once

#include "platform/ui/ScriptedUi.h"

#include <vector>

namespace vcl {
class TcxCustomGridTableView;
class TcxGridColumn;
class TDBGrid;
} // namespace vcl

namespace vcl::test {

// Grid views: rows are view rows, in display order.
ActionResult ClickCell(Robot& robot, TcxCustomGridTableView* view, int row, TcxGridColumn* column,
                       TShiftState shift = TShiftState());
// Clicks the check-box cell of `column` in `row`, which toggles its tick.
ActionResult TickRow(Robot& robot, TcxCustomGridTableView* view, int row, TcxGridColumn* column);
// Selects the rows in this order: a click on the first, ctrl-clicks on the others.
ActionResult SelectRows(Robot& robot, TcxCustomGridTableView* view, const std::vector<int>& rows);
ActionResult ClickTitle(Robot& robot, TcxCustomGridTableView* view, TcxGridColumn* column);
ActionResult DblClickCell(Robot& robot, TcxCustomGridTableView* view, int row, TcxGridColumn* column);
ActionResult EditCell(Robot& robot, TcxCustomGridTableView* view, int row, TcxGridColumn* column, const QString& text);
// A button-edit cell's button, or a memo cell's drop-down button.
ActionResult ClickButton(Robot& robot, TcxCustomGridTableView* view, int row, TcxGridColumn* column, int buttonIndex = 0);
// Expands or collapses a group row, or the detail rows of a master row.
ActionResult ToggleGroup(Robot& robot, TcxCustomGridTableView* view, int row);
// Clicks the view's new-item row.
ActionResult ClickNewItemRow(Robot& robot, TcxCustomGridTableView* view);

// Data grids: rows are the dataset's rows (0-based), columns index Columns.
ActionResult ClickCell(Robot& robot, TDBGrid* grid, int row, int column, TShiftState shift = TShiftState());
ActionResult SelectRows(Robot& robot, TDBGrid* grid, const std::vector<int>& rows);
ActionResult ClickTitle(Robot& robot, TDBGrid* grid, int column);
ActionResult DblClickCell(Robot& robot, TDBGrid* grid, int row, int column);
ActionResult EditCell(Robot& robot, TDBGrid* grid, int row, int column, const QString& text);

} // namespace vcl::test
