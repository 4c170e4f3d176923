/*
 * Turns a user's gesture on a grid into a checked call on the grid's own User methods. The target
 * is tested first, and a missing view, row, column or button is answered with NotPossible and a
 * reason instead of a click. Actions on rows, cells and buttons then go through Act, which gives
 * the grid the focus and stops if that fails; title clicks go to robot.Run directly and move no
 * focus. TickRow and SelectRows are built from ClickCell. No state is kept between calls: focus
 * and selection live in the grid.
 */
#include "platform/ui/cxGridRobot.h"

#include "platform/db/DataSetModel.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxGrid.h"

namespace vcl::test {

namespace {

ActionResult NotPossible(const QString& why) {
    ActionResult r;
    r.outcome = ActionResult::NotPossible;
    r.message = why;
    return r;
}

// Focus first, as the mouse gives it, then the action itself.
ActionResult Act(Robot& robot, TWinControl* control, const std::function<void()>& act) {
    if (!control) return NotPossible(QStringLiteral("the view is on no grid"));
    // A control that cannot take the focus skips this step and goes straight to robot.Run. A
    // failed focus is returned as the result, and act is not run.
    if (control->CanFocus()) {
        ActionResult f = robot.Focus(control);
        if (!f.Ok()) return f;
    }
    return robot.Run(control, act);
}

ActionResult CheckRow(TcxCustomGridTableView* view, int row) {
    if (!view) return NotPossible(QStringLiteral("no view"));
    // Rows are counted as the view shows them now: group rows count, rows inside collapsed groups
    // do not. With 3 rows shown, 0 to 2 pass.
    const int n = view->ViewData()->RowCount();
    if (row < 0 || row >= n) return NotPossible(QStringLiteral("row %1 is not shown (the view shows %2)").arg(row).arg(n));
    return ActionResult();
}

ActionResult CheckRow(TDBGrid* grid, int row, int column) {
    if (!grid) return NotPossible(QStringLiteral("no grid"));
    TDataSet* ds = grid->DataSet();
    // A closed or missing dataset counts as 0 rows, so any row is refused before the column is
    // looked at.
    const int n = ds && ds->Active() ? ds->RecordCount() : 0;
    if (row < 0 || row >= n) return NotPossible(QStringLiteral("row %1 is not in the grid (it has %2)").arg(row).arg(n));
    if (column < 0 || column >= grid->Columns()->Count())
        return NotPossible(QStringLiteral("column %1 is not in the grid").arg(column));
    return ActionResult();
}

} // namespace

ActionResult ClickCell(Robot& robot, TcxCustomGridTableView* view, int row, TcxGridColumn* column, TShiftState shift) {
    ActionResult c = CheckRow(view, row);
    if (!c.Ok()) return c;
    return Act(robot, view->Control(), [=] { view->UserClickCell(row, column, shift); });
}

ActionResult TickRow(Robot& robot, TcxCustomGridTableView* view, int row, TcxGridColumn* column) {
    if (!column || !column->PropertiesAs<TcxCheckBoxProperties>())
        return NotPossible(QStringLiteral("the column has no check box"));
    if (!column->Visible()) return NotPossible(QStringLiteral("the column is hidden"));
    return ClickCell(robot, view, row, column);
}

ActionResult SelectRows(Robot& robot, TcxCustomGridTableView* view, const std::vector<int>& rows) {
    ActionResult r;
    // In a multi-select view the plain click on the first row replaces the old selection and the
    // ctrl-clicks toggle, so a row given twice in a row ends up unselected. The first failure
    // stops the loop with the earlier clicks done; an empty list succeeds without a click.
    for (size_t i = 0; i < rows.size(); ++i) {
        r = ClickCell(robot, view, rows[i], nullptr, i == 0 ? TShiftState() : TShiftState(ssCtrl));
        if (!r.Ok()) return r;
    }
    return r;
}

ActionResult ClickTitle(Robot& robot, TcxCustomGridTableView* view, TcxGridColumn* column) {
    if (!view || !column || column->GridView() != view) return NotPossible(QStringLiteral("the column is not in the view"));
    if (!view->OptionsView()->Header()) return NotPossible(QStringLiteral("the view shows no header"));
    return robot.Run(view->Control(), [=] { view->UserClickHeader(column); });
}

ActionResult DblClickCell(Robot& robot, TcxCustomGridTableView* view, int row, TcxGridColumn* column) {
    ActionResult c = CheckRow(view, row);
    if (!c.Ok()) return c;
    return Act(robot, view->Control(), [=] {
        // The single click goes first, as with a mouse, so click handlers run before the
        // double-click ones.
        view->UserClickCell(row, column);
        view->UserDblClickCell(row, column);
    });
}

ActionResult EditCell(Robot& robot, TcxCustomGridTableView* view, int row, TcxGridColumn* column, const QString& text) {
    ActionResult c = CheckRow(view, row);
    if (!c.Ok()) return c;
    return Act(robot, view->Control(), [=] { view->UserEditCell(row, column, text); });
}

ActionResult ClickButton(Robot& robot, TcxCustomGridTableView* view, int row, TcxGridColumn* column, int buttonIndex) {
    ActionResult c = CheckRow(view, row);
    if (!c.Ok()) return c;
    // The editor is looked up for this row, because OnGetProperties may give a button to some rows
    // only.
    if (!column || !(column->RecordPropertiesAs<TcxButtonEditProperties>(TcxGridRow(view, row)) ||
                     column->RecordPropertiesAs<TcxBlobEditProperties>(TcxGridRow(view, row))))
        return NotPossible(QStringLiteral("the cell has no button"));
    return Act(robot, view->Control(), [=] { view->UserClickButton(row, column, buttonIndex); });
}

ActionResult ToggleGroup(Robot& robot, TcxCustomGridTableView* view, int row) {
    ActionResult c = CheckRow(view, row);
    if (!c.Ok()) return c;
    if (!view->ViewData()->Rows(row).Expandable())
        return NotPossible(QStringLiteral("row %1 is neither a group row nor a master row").arg(row));
    return Act(robot, view->Control(), [=] { view->UserToggleGroup(row); });
}

ActionResult ClickNewItemRow(Robot& robot, TcxCustomGridTableView* view) {
    if (!view) return NotPossible(QStringLiteral("no view"));
    if (!view->NewItemRow()->Visible()) return NotPossible(QStringLiteral("the view shows no new-item row"));
    return Act(robot, view->Control(), [=] { view->UserClickNewItemRow(); });
}

ActionResult ClickCell(Robot& robot, TDBGrid* grid, int row, int column, TShiftState shift) {
    ActionResult c = CheckRow(grid, row, column);
    if (!c.Ok()) return c;
    return Act(robot, grid, [=] { grid->UserClickCell(row, column, shift); });
}

ActionResult SelectRows(Robot& robot, TDBGrid* grid, const std::vector<int>& rows) {
    ActionResult r;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The arguments are evaluated before CheckRow can refuse a null grid, hence the test here.
        // The click lands on the selected column; a negative index becomes column 0.
        r = ClickCell(robot, grid, rows[i], std::max(0, grid ? grid->SelectedIndex() : 0),
                      i == 0 ? TShiftState() : TShiftState(ssCtrl));
        if (!r.Ok()) return r;
    }
    return r;
}

ActionResult ClickTitle(Robot& robot, TDBGrid* grid, int column) {
    if (!grid || column < 0 || column >= grid->Columns()->Count()) return NotPossible(QStringLiteral("no such column"));
    if (!grid->Options().Contains(dgTitles)) return NotPossible(QStringLiteral("the grid shows no titles"));
    return robot.Run(grid, [=] { grid->UserClickTitle(column); });
}

ActionResult DblClickCell(Robot& robot, TDBGrid* grid, int row, int column) {
    ActionResult c = CheckRow(grid, row, column);
    if (!c.Ok()) return c;
    return Act(robot, grid, [=] {
        grid->UserClickCell(row, column);
        grid->UserDblClickCell(row, column);
    });
}

ActionResult EditCell(Robot& robot, TDBGrid* grid, int row, int column, const QString& text) {
    ActionResult c = CheckRow(grid, row, column);
    if (!c.Ok()) return c;
    return Act(robot, grid, [=] { grid->UserEditCell(row, column, text); });
}

} // namespace vcl::test
