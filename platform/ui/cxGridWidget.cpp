// The grid control on Qt: a table view over the view's flat row model (group
// rows span the width), a band header, a footer and the group-by box. Cells
// are painted from the view's computed style; user input goes through the
// view's user actions inside the guarded dispatch.
#include "platform/ui/cxGrid.h"
#include "platform/ui/cxGridPrivate.h"
#include "platform/ui/cxEditors.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace vcl {

namespace {

using cxgrid::ViewState;

const QColor kGridLine(208, 215, 229);
const QColor kHeaderFace(240, 240, 240);

TShiftState ShiftOf(Qt::KeyboardModifiers m) {
    TShiftState s;
    if (m & Qt::ShiftModifier) s << ssShift;
    if (m & Qt::ControlModifier) s << ssCtrl;
    if (m & Qt::AltModifier) s << ssAlt;
    return s;
}

// An alignment set explicitly on the column's properties wins, then the bound field's own, and a
// column with neither falls back to left. The vertical part is always centred, so a caller that
// wants another vertical placement has to mask the horizontal bits out, as the wrapped-text branch
// of paint does.
Qt::Alignment AlignmentOf(ViewState* s, TcxGridColumn* c) {
    TAlignment a = taLeftJustify;
    if (c->Properties()->AlignmentAssigned()) a = c->Properties()->Alignment();
    else if (TField* f = s->FieldOf(c)) a = f->Alignment();
    const Qt::Alignment h = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    return h | Qt::AlignVCenter;
}

// The base font is copied into a local before the style is set, so the grid's own font is left
// alone. The style replaces the whole set rather than adding to it: a bold base with an empty
// style comes out plain.
QFont FontWithStyle(const TFont& base, TFontStyles style) {
    TFont f;
    f.Assign(base);
    f.SetStyle(style);
    return f.ToQFont();
}

class GridTree;

// Turns the view's computed styles into pixels and passes in-place edits back to the view. Qt
// indexes need translating here: rows go through the model's At or ViewRow, columns index
// displayColumns after a bounds check. The parent must be the table view, because sizeHint casts
// parent() to QTableView to read column widths.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(TcxGrid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    TcxGrid* grid_;
};

void DrawExpander(QPainter* p, const QRect& box, bool expanded);

// A memo column of a view with cell auto height wraps its text.
bool WrapsText(TcxCustomGridTableView* view, TcxGridColumn* c) {
    return view->OptionsView()->CellAutoHeight() && c->PropertiesAs<TcxMemoProperties>();
}

// A memo cell's drop-down button: on every row with isebAlways, never with
// isebNever, else on the focused cell.
bool MemoButtonShown(ViewState* s, int row, TcxGridColumn* c) {
    switch (c->Options()->ShowEditButtons()) {
    case isebAlways: return true;
    case isebNever: return false;
    default: return row == s->FocusedRow() && c == s->focusedColumn;
    }
}
// A square two pixels smaller than the cell's height, kept clear of the grid lines on the right
// and bottom edges. For a cell at 0,0 that is 100 wide and 20 high, right() is 99, so the button
// starts at x 81 and is 18 wide, covering 81 to 98. Painting and mouse hits share this function,
// so the two areas agree.
QRect MemoButtonRect(const QRect& cell) { return QRect(cell.right() - cell.height() + 2, cell.top() + 1, cell.height() - 2, cell.height() - 2); }
void PaintExtraRow(QPainter* p, const QRect& r, TcxCustomGridTableView* view, const cxgrid::ShownRow& shown);

// Mouse, key, scroll and size events land here and are handed to the grid or its active view. The
// view is looked up on each event and not stored, since switching levels changes it; View() can
// therefore be null.
class GridTree : public QTableView {
public:
    explicit GridTree(TcxGrid* grid) : grid_(grid) {}
    TcxCustomGridTableView* View() const { return grid_->ActiveView(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    TcxGrid* grid_;
};

// Footer cells aligned under the header sections.
class FooterBar : public QWidget {
public:
    FooterBar(TcxGrid* grid, QTableView* tree) : grid_(grid), tree_(tree) {}
    QSize sizeHint() const override { return {100, fontMetrics().height() + 10}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TcxGrid* grid_;
    QTableView* tree_;
};

// Band captions spanning their columns, above the column headers.
class BandBar : public QWidget {
public:
    BandBar(TcxGrid* grid, QTableView* tree) : grid_(grid), tree_(tree) {}
    QSize sizeHint() const override { return {100, fontMetrics().height() + 8}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TcxGrid* grid_;
    QTableView* tree_;
};

// Raised look: grey lines on the right and bottom, a white one along the top. Shared by the band
// captions and the column headers of detail views, while the main column headers are drawn by
// QHeaderView.
void DrawHeaderCell(QPainter& p, const QRect& r, const QString& text, Qt::Alignment align, const QFont& font) {
    p.fillRect(r, kHeaderFace);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.setPen(Qt::black);
    p.setFont(font);
    p.drawText(r.adjusted(4, 0, -4, 0), static_cast<int>(align), text);
}

} // namespace

// The pointers are borrowed: the widgets are Qt children of the grid's root widget and the
// delegate is a child of the tree, so Qt deletes them. The remaining fields record what
// ViewChanged last applied, which lets repeated calls skip work already done.
class TcxGrid::Widgets {
public:
    QVBoxLayout* layout = nullptr;
    QLabel* groupBox = nullptr;
    BandBar* bands = nullptr;
    GridTree* tree = nullptr;
    FooterBar* footer = nullptr;
    CellDelegate* delegate = nullptr;
    // The view whose model the tree currently shows. ViewChanged compares it with ActiveView() to
    // notice a switch.
    TcxCustomGridTableView* bound = nullptr;
    // Model generation the row spans were last built for; a new binding sets it to -1 so that they
    // are built again.
    int generation = -1;
    int spannedRows = 0;
    // Qt row last made current, not a view row. Rebuilding the spans sets it to -2, so the next
    // comparison differs and the focus is applied again.
    int lastFocusRow = -1;
    // Raised while code, not the user, resizes header sections. The sectionResized handler then
    // returns early and does not store those sizes as column widths.
    bool applyingWidths = false;
    // Whether the last refresh sized rows to their contents, so that turning the option off resets
    // the row heights once and not on every refresh.
    bool autoHeights = false;
};

namespace {

// --------------------------------------------------------------- delegate

void DrawExpander(QPainter* p, const QRect& box, bool expanded) {
    p->setPen(QColor(120, 120, 120));
    p->fillRect(box, Qt::white);
    p->drawRect(box);
    // The horizontal stroke is drawn in both states and makes the minus; a collapsed box gets the
    // vertical stroke as well, which makes it a plus.
    p->drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
    if (!expanded) p->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
}

// The new-item row, and a detail view's header or record under its master:
// across the width, the detail cells at their columns' widths, indented.
void PaintExtraRow(QPainter* p, const QRect& r, TcxCustomGridTableView* view, const cxgrid::ShownRow& shown) {
    TcxGrid* grid = view->Control();
    const QFont font = grid->Font()->ToQFont();
    p->setFont(font);
    if (shown.kind == cxgrid::ShownKind::NewItem) {
        p->fillRect(r, QColor(245, 245, 245));
        p->setPen(QColor(128, 128, 128));
        p->drawText(r.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextSingleLine, view->NewItemRow()->InfoText());
        p->setPen(kGridLine);
        p->drawLine(r.bottomLeft(), r.bottomRight());
        return;
    }
    // The new-item row has to be dealt with before this point, since everything below reads
    // through shown.detail, the view whose columns and texts are being shown.
    ViewState* d = shown.detail->State();
    p->fillRect(r, Qt::white);
    int x = r.left() + 24;
    if (shown.kind == cxgrid::ShownKind::DetailFooter) {
        const QStringList texts = view->State()->DetailFooterTexts(shown.detail, shown.master);
        // The grey face covers just the summed column widths, so the indent on the left and the
        // space after the last column stay white.
        int w = 0;
        for (TcxGridColumn* c : d->displayColumns) w += c->Width();
        p->fillRect(QRect(x, r.top(), w, r.height()), kHeaderFace);
        for (int i = 0; i < static_cast<int>(d->displayColumns.size()); ++i) {
            TcxGridColumn* c = d->displayColumns[static_cast<size_t>(i)];
            const QRect box = QRect(x, r.top(), c->Width(), r.height()).adjusted(2, 1, -2, -1);
            // Moved on before the empty-text check, so a column without a summary still takes up
            // its width and the boxes after it stay under their own columns.
            x += c->Width();
            if (texts.value(i).isEmpty()) continue;
            p->setPen(QColor(160, 160, 160));
            p->drawLine(box.topLeft(), box.topRight());
            p->drawLine(box.topLeft(), box.bottomLeft());
            p->setPen(Qt::white);
            p->drawLine(box.bottomLeft(), box.bottomRight());
            p->drawLine(box.topRight(), box.bottomRight());
            p->setPen(Qt::black);
            p->drawText(box.adjusted(3, 0, -3, 0), static_cast<int>(AlignmentOf(d, c)) | Qt::TextSingleLine, texts.value(i));
        }
        return;
    }
    for (TcxGridColumn* c : d->displayColumns) {
        const QRect cell(x, r.top(), c->Width(), r.height());
        x += c->Width();
        if (shown.kind == cxgrid::ShownKind::DetailHeader) {
            DrawHeaderCell(*p, cell, c->Caption(), Qt::AlignLeft | Qt::AlignVCenter, font);
            continue;
        }
        p->setPen(Qt::black);
        // No eliding here either, so without the clip a long text would run into the next column.
        // It is lifted again before the cell's lines are drawn.
        p->setClipRect(cell);
        p->drawText(cell.adjusted(3, 0, -3, 0), static_cast<int>(AlignmentOf(d, c)) | Qt::TextSingleLine, d->CellText(shown.record, c));
        p->setClipping(false);
        p->setPen(kGridLine);
        p->drawLine(cell.topRight(), cell.bottomRight());
        p->drawLine(cell.bottomLeft(), cell.bottomRight());
    }
}

void CellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    TcxCustomGridTableView* view = grid_->ActiveView();
    if (!view) return;
    ViewState* s = view->State();
    const QRect r = option.rect;
    const cxgrid::ShownRow shown = s->model.At(index.row());
    const int row = shown.row;
    const bool focused = grid_->Focused();
    p->save();
    // Has to come first: the code after it treats shown.row as one of the view's own rows, which
    // holds just for ShownKind::View. Each early return from here on restores the painter saved
    // above, because Qt uses the same painter for the next cell.
    if (shown.kind != cxgrid::ShownKind::View) {
        PaintExtraRow(p, r, view, shown);
        p->restore();
        return;
    }
    if (index.data(cxgrid::RowKindRole).toInt() == 1) {
        // Group row: the expander and "Caption : value" across the width.
        const TGridCellStyle st = s->ComputeStyle(row, nullptr, TRect{}, focused);
        const int level = index.data(cxgrid::LevelRole).toInt();
        p->fillRect(r, ColorToQColor(st.BrushColor));
        // Each group level moves the box 16 pixels to the right. At level 2 it starts 36 pixels
        // from the row's left edge and ends at 44, inside the 52 pixel zone (20 + 2 * 16) that
        // mousePressEvent takes as a click on the expander. Change the two together.
        const QRect box(r.left() + 4 + level * 16, r.center().y() - 4, 9, 9);
        p->setPen(QColor(120, 120, 120));
        p->fillRect(box, Qt::white);
        p->drawRect(box);
        p->drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
        if (!TcxGridRow(view, row).Expanded()) p->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
        p->setPen(ColorToQColor(st.FontColor));
        p->setFont(FontWithStyle(*grid_->Font(), TFontStyles(st.FontStyle) << fsBold));
        // box.right() is a viewport coordinate while adjusted() wants an offset, hence the
        // subtraction of r.left(). The text begins six pixels after the expander.
        p->drawText(r.adjusted(box.right() + 6 - r.left(), 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, st.Text);
        p->setPen(kGridLine);
        p->drawLine(r.bottomLeft(), r.bottomRight());
        if (row == s->FocusedRow() && focused) {
            QPen pen(Qt::black);
            pen.setStyle(Qt::DotLine);
            p->setPen(pen);
            p->drawRect(r.adjusted(0, 0, -1, -1));
        }
        p->restore();
        return;
    }
    if (index.column() >= static_cast<int>(s->displayColumns.size())) {
        p->restore();
        return;
    }
    TcxGridColumn* c = s->displayColumns[static_cast<size_t>(index.column())];
    // QRect's right() and bottom() are the last pixels inside, while TRect's Right and Bottom lie
    // one past them. A cell from 0 to 99 becomes Left 0, Right 100, which gives Width() the full
    // 100.
    const TRect bounds{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    const TGridCellStyle st = s->ComputeStyle(row, c, bounds, focused);
    const QFont base = FontWithStyle(*grid_->Font(), st.FontStyle);
    // Done means the cell was drawn by custom code, whose fills and texts were recorded in the
    // style. They are replayed in the order they were made, so later ones cover earlier ones, and
    // they take the place of the default background and text. Buttons, focus frame and grid lines
    // below are still added on top.
    if (st.Done) {
        for (const auto& op : st.Ops) {
            if (op.kind == TGridCanvas::Op::Fill) {
                p->fillRect(QRect(op.rect.Left, op.rect.Top, op.rect.Width(), op.rect.Height()), ColorToQColor(op.brushColor));
            } else {
                p->setFont(FontWithStyle(*grid_->Font(), op.fontStyle));
                p->setPen(ColorToQColor(op.fontColor));
                const QFontMetrics fm(p->font());
                // Recorded positions give the top of the text, but this drawText overload takes
                // the baseline. With y at 40 and an ascent of 12 the baseline is put at 52. The
                // metrics must come from the font just set, since the style can change the ascent.
                p->drawText(op.x, op.y + fm.ascent(), op.text);
            }
        }
    } else {
        p->fillRect(r, ColorToQColor(st.BrushColor));
        if (auto* cb = c->PropertiesAs<TcxCheckBoxProperties>()) {
            QStyleOptionButton opt;
            // At most 13 pixels, less in low rows so that some background stays visible around the
            // box: a row 15 high gives 11.
            const int size = std::min(13, r.height() - 4);
            opt.rect = QRect(r.center().x() - size / 2, r.center().y() - size / 2, size, size);
            // The value is fetched by record index, not by row: sorting and grouping move rows
            // around while a record keeps its index.
            opt.state = QStyle::State_Enabled | (cb->IsChecked(s->CellValue(TcxGridRow(view, row).RecordIndex(), c)) ? QStyle::State_On : QStyle::State_Off);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, p);
        } else {
            // Clipped at the cell's edge, as the original grids do (no eliding).
            p->setFont(base);
            p->setPen(ColorToQColor(st.FontColor));
            QRect tr = r.adjusted(3, 0, -3, 0);
            // A master row's first cell carries the expander of its details.
            if (index.column() == 0 && s->HasDetails()) {
                // The box takes pixels 3 to 11 of the cell and the text moves from 3 to 17 to
                // clear it. DrawExpander leaves its own grey pen behind, so the font colour is set
                // again afterwards.
                DrawExpander(p, QRect(r.left() + 3, r.center().y() - 4, 9, 9), TcxGridRow(view, row).Expanded());
                tr.setLeft(tr.left() + 14);
                p->setPen(ColorToQColor(st.FontColor));
            }
            p->setClipRect(r);
            // Wrapped text starts at the top, so just the horizontal part of the alignment is
            // kept. The three pixels taken off above and below are the six that sizeHint adds to
            // the height; if they differ, the last line is cut or a gap appears.
            if (WrapsText(view, c))
                p->drawText(tr.adjusted(0, 3, 0, -3),
                            (static_cast<int>(AlignmentOf(s, c)) & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap, st.Text);
            else
                p->drawText(tr, static_cast<int>(AlignmentOf(s, c)) | Qt::TextSingleLine, st.Text);
            p->setClipping(false);
        }
    }
    const bool focusRow = row == s->FocusedRow();
    // The properties are asked for this row's record and not just for the column, since one column
    // can use different editors on different records. mousePressEvent asks the same way, so what
    // is drawn is what reacts.
    if (c->RecordPropertiesAs<TcxBlobEditProperties>(TcxGridRow(view, row)) && MemoButtonShown(s, row, c)) {
        const QRect b = MemoButtonRect(r);
        p->fillRect(b, kHeaderFace);
        p->setPen(QColor(120, 120, 120));
        p->drawRect(b.adjusted(0, 0, -1, -1));
        p->setPen(Qt::black);
        p->drawText(b, Qt::AlignCenter, QStringLiteral("▾"));
    }
    if (focusRow && c == s->focusedColumn) {
        if (c->RecordPropertiesAs<TcxButtonEditProperties>(TcxGridRow(view, row))) {
            // Same square as MemoButtonRect. The click test in mousePressEvent is a little wider:
            // with a height of 20 and right() at 99 the button is painted from 81, and clicks
            // count from 79.
            const QRect b(r.right() - r.height() + 2, r.top() + 1, r.height() - 2, r.height() - 2);
            p->fillRect(b, kHeaderFace);
            p->setPen(QColor(120, 120, 120));
            p->drawRect(b.adjusted(0, 0, -1, -1));
            p->setPen(Qt::black);
            p->drawText(b, Qt::AlignCenter, QStringLiteral("…"));
        }
        if (focused) {
            QPen pen(Qt::black);
            pen.setStyle(Qt::DotLine);
            p->setPen(pen);
            p->drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    // Drawn last so that neither the background fill nor replayed fills can cover it. A cell draws
    // just its right and bottom edges; the left and top ones come from its neighbours.
    p->setPen(kGridLine);
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->restore();
}

// Supplies the row heights when ViewChanged calls resizeRowsToContents. Ordinary cells answer one
// text line plus six pixels, the same height the vertical header has as its default; a wrapping
// memo cell of a data row can answer more. Qt takes the tallest answer in the row.
QSize CellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const QFontMetrics fm(grid_->Font()->ToQFont());
    const QSize linha{64, fm.height() + 6};
    TcxCustomGridTableView* view = grid_->ActiveView();
    if (!view || !view->OptionsView()->CellAutoHeight()) return linha;
    ViewState* s = view->State();
    const cxgrid::ShownRow shown = s->model.At(index.row());
    if (shown.kind != cxgrid::ShownKind::View || index.data(cxgrid::RowKindRole).toInt() == 1 ||
        index.column() >= static_cast<int>(s->displayColumns.size()))
        return linha;
    TcxGridColumn* c = s->displayColumns[static_cast<size_t>(index.column())];
    if (!WrapsText(view, c)) return linha;
    // The text's rectangle as paint lays it out: 3 pixels in on every side.
    const int largura = std::max(1, static_cast<QTableView*>(parent())->columnWidth(index.column()) - 6);
    const QString texto = s->CellText(TcxGridRow(view, shown.row).RecordIndex(), c);
    // A shortcut that avoids laying out text which has no line break and fits the width.
    if (!texto.contains(QLatin1Char('\n')) && fm.horizontalAdvance(texto) <= largura) return linha;
    // The huge height leaves the width as the one limit, so the result is the full wrapped height.
    // Three pixels above and three below are added: a layout of 48 gives 54. An empty or short
    // result is raised to the single-line height.
    const int altura = fm.boundingRect(QRect(0, 0, largura, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, texto).height() + 6;
    return {linha.width(), std::max(linha.height(), altura)};
}

// Qt owns the editor through the given parent and drives the rest: setEditorData fills it,
// eventFilter watches its keys, and setModelData takes its text when commitData is emitted.
QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    e->setFont(grid_->Font()->ToQFont());
    return e;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* e = static_cast<QLineEdit*>(editor);
    // Qt calls this again when the cell's data changes while the editor is open. Filling just an
    // empty editor keeps what the user has already typed.
    if (e->text().isEmpty()) e->setText(index.data(Qt::EditRole).toString());
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    TcxCustomGridTableView* view = grid_->ActiveView();
    if (!view) return;
    ViewState* s = view->State();
    if (index.column() >= static_cast<int>(s->displayColumns.size())) return;
    TcxGridColumn* c = s->displayColumns[static_cast<size_t>(index.column())];
    const QString text = static_cast<QLineEdit*>(editor)->text();
    // Leaving an editor without changing anything must not count as an edit, so the view is not
    // called and its edit handling does not run.
    if (text == index.data(Qt::EditRole).toString()) return;
    // The view counts its own rows, Qt counts the extra ones too. A negative result means the Qt
    // row is not one of the view's rows, so there is nothing to edit.
    const int row = s->model.ViewRow(index.row());
    if (row < 0) return;
    GuardedCall(view, [&] { view->UserEditCell(row, c, text); });
}

bool CellDelegate::eventFilter(QObject* object, QEvent* event) {
    // Enter in a cell editor with GoToNextCellOnEnter: the value is taken and
    // the next cell's editor opens.
    auto* editor = qobject_cast<QWidget*>(object);
    TcxCustomGridTableView* view = grid_->ActiveView();
    if (editor && view && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        TcxGridTableOptionsBehavior* o = view->OptionsBehavior();
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && o->GoToNextCellOnEnter();
        // Tab with FocusCellOnTab likewise, instead of Qt's own move to the next item.
        const bool tab = (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && o->FocusCellOnTab() &&
                         !(k->modifiers() & Qt::ControlModifier);
        if (enter || tab) {
            // The order matters. Committing makes Qt call setModelData, which needs the editor
            // alive and its index still valid, so it precedes closing; both precede the move, so
            // the value goes to the cell it was typed in.
            emit commitData(editor);
            // NoHint keeps Qt from opening a neighbouring editor by itself; where to go next is
            // the view's decision.
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            // Qt usually reports Shift+Tab as Key_Backtab, so either sign means backwards. Cycling
            // applies to Tab alone; Enter never asks for it.
            const bool back = (k->modifiers() & Qt::ShiftModifier) || k->key() == Qt::Key_Backtab;
            const bool cycle = tab && o->FocusCellOnCycle();
            GuardedCall(view, [&] { view->UserGoToNextCell(back, cycle); });
            auto* tree = static_cast<QTableView*>(grid_->TreeWidget());
            ViewState* s = view->State();
            // The focus is read after the move, since the view may have changed row as well as
            // column. With no focused column the index is built with -1, is invalid, and no editor
            // opens.
            const int col = s->focusedColumn ? s->focusedColumn->VisibleIndex() : -1;
            const QModelIndex next = s->model.index(s->model.QtRow(s->FocusedRow()), col);
            // Opening is queued because the old editor is still inside its own key event here.
            // Using the tree as context object drops the call if the tree is destroyed before it
            // runs.
            if (next.isValid() && (s->model.flags(next) & Qt::ItemIsEditable))
                QMetaObject::invokeMethod(tree, [tree, next] { tree->edit(next); }, Qt::QueuedConnection);
            // Tells Qt the key is used up; otherwise the base filter would handle the same Enter
            // or Tab a second time.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// --------------------------------------------------------------- tree

void GridTree::mousePressEvent(QMouseEvent* e) {
    TcxCustomGridTableView* v = View();
    const QModelIndex idx = indexAt(e->position().toPoint());
    // Clicks on empty space, on a disabled grid or without a view get Qt's default handling and
    // never reach the view.
    if (!v || !idx.isValid() || !grid_->Enabled()) {
        QTableView::mousePressEvent(e);
        return;
    }
    ViewState* s = v->State();
    const cxgrid::ShownRow shown = s->model.At(idx.row());
    const int row = shown.row;
    // Taken before any view call, because UserClickCell moves the focus. Comparing afterwards
    // would make every click look like a click on the focused cell, and the first click would
    // already open an editor.
    const bool wasFocused = row == s->FocusedRow();
    TcxGridColumn* c = idx.column() < static_cast<int>(s->displayColumns.size()) ? s->displayColumns[static_cast<size_t>(idx.column())] : nullptr;
    const bool wasFocusedCell = wasFocused && c == s->focusedColumn;
    // The base handler is not called for cells, so keyboard focus has to be taken by hand. It is
    // done before the button test, so right and middle clicks focus the grid too but do nothing
    // more here.
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton) return;
    if (shown.kind == cxgrid::ShownKind::NewItem) {
        GuardedCall(v, [&] { v->UserClickNewItemRow(); });
        return;
    }
    if (shown.kind != cxgrid::ShownKind::View) return;   // detail rows show, they are not edited here
    // The 16 pixels from the cell's left edge cover the expander that paint draws at 3 to 11. The
    // test precedes the ordinary click, so opening details neither moves the focus to the cell nor
    // starts an edit.
    if (idx.column() == 0 && s->HasDetails() && e->position().toPoint().x() - visualRect(idx).left() < 16) {
        GuardedCall(v, [&] { v->UserToggleGroup(row); });
        return;
    }
    if (idx.data(cxgrid::RowKindRole).toInt() == 1) {
        const int level = idx.data(cxgrid::LevelRole).toInt();
        const int x = e->position().toPoint().x() - visualRect(idx).left();
        GuardedCall(v, [&] {
            // At level 1 the box is drawn at 20 to 28 and clicks below 36 toggle the group;
            // further right the click just goes to the row, with no column.
            if (x < 20 + level * 16) v->UserToggleGroup(row);
            else v->UserClickCell(row, nullptr, ShiftOf(e->modifiers()));
        });
        return;
    }
    if (c && c->RecordPropertiesAs<TcxBlobEditProperties>(TcxGridRow(v, row)) &&
        (MemoButtonShown(s, row, c) || wasFocusedCell) && MemoButtonRect(visualRect(idx)).contains(e->position().toPoint())) {
        GuardedCall(v, [&] { v->UserDropDownMemo(row, c); });
        return;
    }
    // The cell must have been focused before this click, since its button is painted on the
    // focused cell alone. On any other cell the same spot is an ordinary click that moves the
    // focus and so brings the button up.
    if (c && c->RecordPropertiesAs<TcxButtonEditProperties>(TcxGridRow(v, row)) && wasFocusedCell) {
        const QRect r = visualRect(idx);
        if (e->position().toPoint().x() >= r.right() - r.height()) {
            GuardedCall(v, [&] { v->UserClickButton(row, c, 0); });
            return;
        }
    }
    // The first click focuses a cell, a second one on it opens the editor. The outcome is checked
    // because a click handler that did not run to completion should not be followed by an edit.
    const TDispatchOutcome out = GuardedCall(v, [&] { v->UserClickCell(row, c, ShiftOf(e->modifiers())); });
    if (out == TDispatchOutcome::Completed && wasFocusedCell && c && (model()->flags(idx) & Qt::ItemIsEditable))
        edit(idx);
}

void GridTree::mouseDoubleClickEvent(QMouseEvent* e) {
    TcxCustomGridTableView* v = View();
    const QModelIndex idx = indexAt(e->position().toPoint());
    // The base handler is not called, so a double click does nothing in Qt itself and is reported
    // to the view alone. Extra rows are dropped below, where ViewRow gives a negative number.
    if (!v || !idx.isValid() || !grid_->Enabled() || e->button() != Qt::LeftButton) return;
    ViewState* s = v->State();
    TcxGridColumn* c = idx.column() < static_cast<int>(s->displayColumns.size()) ? s->displayColumns[static_cast<size_t>(idx.column())] : nullptr;
    const int row = s->model.ViewRow(idx.row());
    if (row < 0) return;
    GuardedCall(v, [&] { v->UserDblClickCell(row, c); });
}

void GridTree::keyPressEvent(QKeyEvent* e) {
    // Navigation reaches the grid through the form's key dispatch
    // (TcxGrid::KeyDown); only typing that starts an edit is Qt's.
    switch (e->key()) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_PageUp:
    case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Tab: case Qt::Key_Backtab:
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Space:
        // An ignored event travels on to the parent widget. Space is in the list because
        // AnyKeyPressed would otherwise open an editor with it, and KeyDown uses it to toggle
        // check boxes and selection.
        e->ignore();
        return;
    default:
        QTableView::keyPressEvent(e);
    }
}

void GridTree::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // The footer and band bars are separate widgets placed by the header's scroll position, so
    // they have to be repainted with each horizontal scroll.
    grid_->ViewChanged();
}

// The focused row in view with the rows above it while they fit: a scroll
// made at a smaller size never keeps the first rows (a first group row) out.
void ShowFocusedRow(QTableView* t, int row) {
    const int height = t->viewport()->height();
    int bottom = 0;
    // Adds up the heights from the first row to the target and stops once they exceed the
    // viewport, so a row far down costs no more than a screenful. With rows of 20 in a viewport of
    // 100, row 4 needs exactly 100 and the view goes to the top; row 5 needs 120 and is scrolled
    // to instead.
    for (int r = 0; r <= row && bottom <= height; ++r) bottom += t->rowHeight(r);
    if (bottom <= height) t->verticalScrollBar()->setValue(0);
    else t->scrollTo(t->model()->index(row, std::max(0, t->currentIndex().column())));
}

void GridTree::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    // At scroll position zero nothing can be hidden above, so the check is skipped. The refresh
    // after it is needed in both cases, since auto-width columns depend on the new viewport width.
    if (TcxCustomGridTableView* v = View(); v && verticalScrollBar()->value() > 0) {
        const int focus = v->State()->model.QtRow(v->State()->FocusedRow());
        if (focus >= 0 && focus < model()->rowCount()) ShowFocusedRow(this, focus);
    }
    grid_->ViewChanged();
}

// Auto-width columns take the width the grid has once it shows.
void GridTree::showEvent(QShowEvent* e) {
    QTableView::showEvent(e);
    grid_->ViewChanged();
}

// --------------------------------------------------------------- footer and bands

void FooterBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kHeaderFace);
    TcxCustomGridTableView* v = grid_->ActiveView();
    if (!v) return;
    ViewState* s = v->State();
    QHeaderView* h = tree_->horizontalHeader();
    // Section positions count from the header's viewport. Adding the viewport's offset inside the
    // tree turns them into coordinates of this bar, which sits at the same left edge. BandBar does
    // the same.
    const int offset = tree_->viewport()->geometry().left();
    const QFont font = grid_->Font()->ToQFont();
    p.setFont(font);
    // The index is used both on displayColumns and on the header, so it has to stay within both
    // counts.
    for (int i = 0; i < static_cast<int>(s->displayColumns.size()) && i < h->count(); ++i) {
        TcxGridColumn* c = s->displayColumns[static_cast<size_t>(i)];
        const QRect cell(offset + h->sectionViewportPosition(i), 2, h->sectionSize(i), height() - 4);
        const QString text = v->FooterText(c);
        if (text.isEmpty()) continue;
        const QRect box = cell.adjusted(2, 1, -2, -1);
        p.setPen(QColor(160, 160, 160));
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
        p.setPen(Qt::black);
        p.drawText(box.adjusted(3, 0, -3, 0), static_cast<int>(AlignmentOf(s, c)), text);
    }
    p.setPen(QColor(160, 160, 160));
    p.drawLine(rect().topLeft(), rect().topRight());
}

void BandBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kHeaderFace);
    TcxCustomGridTableView* v = grid_->ActiveView();
    // A null view casts to null too, so this covers both having no view and having one without
    // bands.
    auto* banded = dynamic_cast<TcxGridBandedTableView*>(v);
    if (!banded) return;
    ViewState* s = v->State();
    QHeaderView* h = tree_->horizontalHeader();
    const int offset = tree_->viewport()->geometry().left();
    const QFont font = grid_->Font()->ToQFont();
    for (int b = 0; b < banded->Bands()->Count(); ++b) {
        TcxGridBand* band = banded->Bands()->Items(b);
        if (!band->Visible()) continue;
        // The inverted start values mean no column found yet; a band that still has them after the
        // loop shows no columns and is skipped. Otherwise columns at 0 to 80 and 80 to 140 widen
        // the range to 0 to 140.
        int left = INT_MAX, right = INT_MIN;
        for (int i = 0; i < static_cast<int>(s->displayColumns.size()) && i < h->count(); ++i) {
            auto* bc = dynamic_cast<TcxGridBandedColumn*>(s->displayColumns[static_cast<size_t>(i)]);
            // A column that is not a banded one counts as belonging to band 0.
            if ((bc ? bc->Position()->BandIndex() : 0) != b) continue;
            left = std::min(left, h->sectionViewportPosition(i));
            right = std::max(right, h->sectionViewportPosition(i) + h->sectionSize(i));
        }
        if (left == INT_MAX) continue;
        const Qt::Alignment a = band->HeaderAlignmentHorz() == taLeftJustify ? Qt::AlignLeft
                                : band->HeaderAlignmentHorz() == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
        DrawHeaderCell(p, QRect(offset + left, 0, right - left, height() - 1), band->Caption(), a | Qt::AlignVCenter, font);
    }
}

} // namespace

// =================================================================== levels

TcxGridLevel::~TcxGridLevel() {
    // Children are not deleted here, just cut loose, so that their own destructors do not reach
    // back into this level.
    for (TcxGridLevel* c : children_) c->parent_ = nullptr;
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    if (grid_) {
        // Just top-level levels are in this list; for a nested one the erase removes nothing. It
        // has to happen before ViewChanged, which walks the list through ActiveView and would
        // otherwise meet the level being destroyed.
        auto& v = grid_->Levels()->levels_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        // The view may have been given to another control meanwhile, so it is released just if
        // this grid still holds it.
        if (view_ && view_->Control() == grid_) view_->SetControl(nullptr);
        if (!grid_->Destroying()) grid_->ViewChanged();
    }
}

TcxGridLevel* TcxGridLevel::Add(const QString& name) {
    // The child belongs to the same owner as this level, or to this level if that has no owner. No
    // refresh is needed: a new level has no view yet, and ActiveView looks at the top-level list
    // alone.
    auto* l = new TcxGridLevel(Owner() ? Owner() : this);
    if (!name.isEmpty()) l->SetName(name);
    l->grid_ = grid_;
    l->parent_ = this;
    children_.push_back(l);
    return l;
}

void TcxGridLevel::SetGridView(TcxCustomGridTableView* v) {
    if (v == view_) return;
    // The old view lets go of the grid before the new one takes it. Without a grid the view is
    // merely remembered. The refresh at the end makes the tree bind to whatever ActiveView now
    // returns.
    if (view_ && grid_ && view_->Control() == grid_) view_->SetControl(nullptr);
    view_ = v;
    if (view_ && grid_) view_->SetControl(grid_);
    if (grid_) grid_->ViewChanged();
}

void TcxGridLevel::SetVisible(bool v) {
    visible_ = v;
    // Showing or hiding a level can change which one comes first for ActiveView, so the tree may
    // switch to another view here.
    if (grid_) grid_->ViewChanged();
}

TcxGridLevel* TcxGridLevels::Add(const QString& name) {
    auto* l = new TcxGridLevel(grid_->Owner() ? grid_->Owner() : grid_);
    if (!name.isEmpty()) l->SetName(name);
    l->grid_ = grid_;
    levels_.push_back(l);
    return l;
}

// =================================================================== grid

TcxGrid::TcxGrid(TComponent* owner) : TCustomControl(owner, new QWidget()), w_(std::make_unique<Widgets>()) {
    levels_.grid_ = this;
    SetTabStopDefault(true);
    SetColor(clWindow);
    SetBounds(0, 0, 250, 200);
    QWidget* root = Widget();
    w_->layout = new QVBoxLayout(root);
    w_->layout->setContentsMargins(1, 1, 1, 1);
    w_->layout->setSpacing(0);
    w_->groupBox = new QLabel(root);
    w_->groupBox->setObjectName(QStringLiteral("groupByBox"));
    w_->groupBox->setMargin(6);
    w_->groupBox->setAutoFillBackground(true);
    QPalette gp = w_->groupBox->palette();
    gp.setColor(QPalette::Window, QColor(171, 171, 171));
    gp.setColor(QPalette::WindowText, QColor(240, 240, 240));
    w_->groupBox->setPalette(gp);
    // Created before the bars because they take its header positions when painting. The order on
    // screen is set further down by the addWidget calls, where the stretch of 1 gives the tree all
    // the spare height.
    w_->tree = new GridTree(this);
    w_->tree->setParent(root);
    w_->bands = new BandBar(this, w_->tree);
    w_->bands->setParent(root);
    w_->footer = new FooterBar(this, w_->tree);
    w_->footer->setParent(root);
    w_->delegate = new CellDelegate(this, w_->tree);
    QTableView* t = w_->tree;
    t->setItemDelegate(w_->delegate);
    // A table view: rows cost nothing until shown (a tree view lays out
    // every row), group rows span the width.
    t->setShowGrid(false);
    t->setWordWrap(false);
    t->setCornerButtonEnabled(false);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setMinimumSectionSize(1);
    // Selection is kept in the view's state and painted from the computed style. Qt tracks just
    // the current index, which edit() and scrolling work with.
    t->setSelectionMode(QAbstractItemView::NoSelection);
    // F2 and typing open an editor through Qt; clicks are left out because mousePressEvent decides
    // which of them start an edit.
    t->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setFrameShape(QFrame::NoFrame);
    t->setFocusPolicy(Qt::StrongFocus);
    t->horizontalHeader()->setSectionsMovable(false);
    t->horizontalHeader()->setStretchLastSection(false);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setSectionsClickable(true);
    t->horizontalHeader()->setMinimumSectionSize(0);
    // Focus given to the grid's root widget ends up on the table, which is where keys arrive.
    root->setFocusProxy(t);
    root->setAutoFillBackground(true);
    QPalette rp = root->palette();
    rp.setColor(QPalette::Window, QColor(160, 160, 160));
    root->setPalette(rp);
    // The frame is grey; the grid's own parts keep the light window colours.
    QPalette tp = t->palette();
    tp.setColor(QPalette::Window, kHeaderFace);
    tp.setColor(QPalette::Base, Qt::white);
    t->setPalette(tp);
    t->horizontalHeader()->setPalette(tp);
    w_->layout->addWidget(w_->groupBox);
    w_->layout->addWidget(w_->bands);
    w_->layout->addWidget(w_->tree, 1);
    w_->layout->addWidget(w_->footer);

    QHeaderView* h = t->horizontalHeader();
    GuardedConnect(h, &QHeaderView::sectionClicked, h, this, [this](int section) {
        TcxCustomGridTableView* v = ActiveView();
        if (!v || !Enabled()) return;
        auto& cols = v->State()->displayColumns;
        // The section number is a position in displayColumns, as sections cannot be moved. The
        // bounds check covers a header and a column list that do not match.
        if (section >= 0 && section < static_cast<int>(cols.size())) v->UserClickHeader(cols[static_cast<size_t>(section)]);
    });
    GuardedConnect(h, &QHeaderView::sectionResized, h, this, [this](int section, int, int newSize) {
        TcxCustomGridTableView* v = ActiveView();
        if (!v || w_->applyingWidths) return;
        auto& cols = v->State()->displayColumns;
        // With automatic widths a section's size is a share of the viewport and not the column's
        // own width, so it is not stored. The flag keeps resizes set off by SetWidth from being
        // stored again.
        if (section >= 0 && section < static_cast<int>(cols.size()) && !v->OptionsView()->ColumnAutoWidth()) {
            w_->applyingWidths = true;
            cols[static_cast<size_t>(section)]->SetWidth(newSize);
            w_->applyingWidths = false;
        }
        // The bars take their cells from the header's sections, so they must follow while the user
        // drags, whether or not the width is stored.
        w_->footer->update();
        w_->bands->update();
    });
    ViewChanged();
}

TcxGrid::~TcxGrid() {
    // A std::function because it calls itself for nested levels. It releases the views this grid
    // still holds and clears grid_ on every level reached, so that a level destroyed later does
    // not touch the dead grid.
    const std::function<void(TcxGridLevel*)> solta = [&](TcxGridLevel* l) {
        if (l->GridView() && l->GridView()->Control() == this) l->GridView()->SetControl(nullptr);
        l->grid_ = nullptr;
        for (int i = 0; i < l->Count(); ++i) solta(l->Items(i));
    };
    for (TcxGridLevel* l : levels_.levels_) solta(l);
    levels_.levels_.clear();
    // The model lives in the view's state, not in the grid, so the tree is detached before either
    // of them goes away.
    if (w_->tree) w_->tree->setModel(nullptr);
}

TcxCustomGridTableView* TcxGrid::ActiveView() const {
    // The first visible top-level level that has a view wins; the result is null when there is
    // none, and callers have to check for that.
    for (TcxGridLevel* l : levels_.levels_)
        if (l->Visible() && l->GridView()) return l->GridView();
    return nullptr;
}

QWidget* TcxGrid::TreeWidget() const { return w_->tree; }

void TcxGrid::RepaintRows() {
    // Repaints without touching layout, widths or focus, for changes that alter just how cells
    // look. ViewChanged is the full refresh.
    if (!w_ || !w_->tree || Destroying()) return;
    w_->tree->viewport()->update();
    w_->footer->update();
}

void TcxGrid::EnabledChanged() {
    TCustomControl::EnabledChanged();
    ViewChanged();
}

// Brings the Qt widgets in line with the active view: binding, bars, widths, row heights, sort
// mark, spans, then focus. Scrolling, resizing and showing call it as well, and its own work can
// cause those events, so it must bear repeated and nested calls. That is why steps compare with
// the stored state before acting.
void TcxGrid::ViewChanged() {
    if (!w_ || !w_->tree || Destroying()) return;
    TcxCustomGridTableView* v = ActiveView();
    GridTree* t = w_->tree;
    if (v != w_->bound) {
        // Recorded before setModel, so a nested call caused by the model change finds the binding
        // already done.
        w_->bound = v;
        w_->generation = -1;
        t->setModel(v ? &v->State()->model : nullptr);
        if (v) v->State()->RebuildColumns();
    }
    if (!v) {
        w_->groupBox->hide();
        w_->bands->hide();
        w_->footer->hide();
        return;
    }
    ViewState* s = v->State();
    // Group-by box: the grouped columns, or the hint to drag one there.
    if (v->OptionsView()->GroupByBox()) {
        QStringList grouped;
        std::vector<std::pair<int, QString>> g;
        for (int i = 0; i < v->ColumnCount(); ++i)
            if (v->Columns(i)->GroupIndex() >= 0) g.push_back({v->Columns(i)->GroupIndex(), v->Columns(i)->Caption()});
        // Pairs sort by group index first, giving the order of nesting whatever the column order:
        // (1, City) and (0, Country) read Country, then City.
        std::sort(g.begin(), g.end());
        for (auto& x : g) grouped << x.second;
        w_->groupBox->setText(grouped.isEmpty() ? cxGetResourceString(QStringLiteral("scxGridGroupByBoxCaption"),
                                                                      QStringLiteral("Arraste um cabeçalho de coluna aqui para agrupar por essa coluna"))
                                                : grouped.join(QStringLiteral("  ›  ")));
        w_->groupBox->show();
    } else {
        w_->groupBox->hide();
    }
    w_->bands->setVisible(v->IsBanded() && v->OptionsView()->BandHeaders());
    w_->footer->setVisible(v->OptionsView()->Footer());
    t->horizontalHeader()->setVisible(v->OptionsView()->Header());
    if (v->OptionsView()->HeaderHeight() > 0) {
        t->horizontalHeader()->setFixedHeight(v->OptionsView()->HeaderHeight());
    } else {
        // Undoes setFixedHeight, which pins both the minimum and the maximum, so that the header
        // returns to its natural height once HeaderHeight is zero again.
        t->horizontalHeader()->setMinimumHeight(0);
        t->horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    const QFont font = Font()->ToQFont();
    t->setFont(font);
    t->horizontalHeader()->setFont(font);
    t->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);

    // Column widths.
    QHeaderView* h = t->horizontalHeader();
    const auto& cols = s->displayColumns;
    w_->applyingWidths = true;
    // A grid not showing (on a hidden tab) has no width of its own yet: its columns keep theirs.
    if (v->OptionsView()->ColumnAutoWidth() && t->isVisible()) {
        // The width shared by the columns' widths; a column that would fall below its
        // MinWidth keeps it and the others share what is left.
        const int n = static_cast<int>(cols.size());
        const int avail = t->viewport()->width();
        std::vector<int> larguras(static_cast<size_t>(n), 0);
        std::vector<char> noMinimo(static_cast<size_t>(n), 0);
        // Each pass shares the space left by the pinned columns and repeats when another falls
        // below its minimum. With 200 available, widths 50, 150, 200 and minimums 60, 20, 20, the
        // first pass gives column one 25 and pins it; the second shares 140 as 60 and 80. A pinned
        // column stays pinned, so the loop ends.
        for (bool mudou = true; mudou;) {
            mudou = false;
            int total = 0, resto = avail, livres = 0, ultimo = -1;
            for (int i = 0; i < n; ++i) {
                if (noMinimo[static_cast<size_t>(i)]) {
                    resto -= cols[static_cast<size_t>(i)]->MinWidth();
                } else {
                    total += cols[static_cast<size_t>(i)]->Width();
                    ++livres;
                    ultimo = i;
                }
            }
            int used = 0;
            for (int i = 0; i < n; ++i) {
                TcxGridColumn* c = cols[static_cast<size_t>(i)];
                int w = c->MinWidth();
                if (!noMinimo[static_cast<size_t>(i)]) {
                    // The last free column takes the remainder, so integer division leaves no gap:
                    // three equal columns in 100 get 33, 33 and 34. If all free widths are zero
                    // they share equally. livres is at least one here, since this runs for a free
                    // column.
                    w = i == ultimo ? resto - used : total > 0 ? c->Width() * resto / total : resto / livres;
                    used += w;
                    if (w < c->MinWidth()) {
                        noMinimo[static_cast<size_t>(i)] = 1;
                        mudou = true;
                    }
                }
                larguras[static_cast<size_t>(i)] = w;
            }
        }
        for (int i = 0; i < n && i < h->count(); ++i) {
            // No section goes below 8 pixels, whatever its share. The columns' own Width is not
            // changed, so the next resize starts again from the same proportions and rounding does
            // not build up.
            const int w = std::max(larguras[static_cast<size_t>(i)], 8);
            if (h->sectionSize(i) != w) h->resizeSection(i, w);
        }
    } else {
        for (int i = 0; i < static_cast<int>(cols.size()) && i < h->count(); ++i)
            if (h->sectionSize(i) != cols[static_cast<size_t>(i)]->Width()) h->resizeSection(i, cols[static_cast<size_t>(i)]->Width());
    }
    w_->applyingWidths = false;
    // Has to follow the widths, because the height of wrapped text depends on the column's final
    // width.
    if (v->OptionsView()->CellAutoHeight())
        t->resizeRowsToContents();
    else if (w_->autoHeights)
        t->verticalHeader()->reset();
    w_->autoHeights = v->OptionsView()->CellAutoHeight();

    // Sort indicator on the first sorted column.
    int sortSection = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    int best = INT_MAX;
    for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
        TcxGridColumn* c = cols[static_cast<size_t>(i)];
        // The lowest sort index gets the mark: index 1 on the first column and 0 on the fourth
        // marks the fourth. On equal indexes the leftmost stays.
        if (c->SortOrder() != soNone && c->SortIndex() < best) {
            best = c->SortIndex();
            sortSection = i;
            order = c->SortOrder() == soAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
        }
    }
    h->setSortIndicatorShown(sortSection >= 0);
    if (sortSection >= 0) h->setSortIndicator(sortSection, order);

    // The detail rows follow their views' data.
    if (s->detailSignature != s->DetailSignature()) s->model.ResetAll();
    // Group, new-item and detail rows span the width; re-applied after each reset.
    if (w_->generation != s->model.generation) {
        w_->generation = s->model.generation;
        t->clearSpans();
        const int ncols = s->model.columnCount();
        // The loop visits every row, so it runs just when spanning rows can exist: with grouping,
        // or when the model shows rows besides the view's own. A single column has nothing to
        // span.
        if (ncols > 1 && (s->engine.GroupingLevels() > 0 || !s->model.Identity())) {
            for (int r = 0; r < s->model.QtRowCount(); ++r) {
                const cxgrid::ShownRow shown = s->model.At(r);
                if (shown.kind != cxgrid::ShownKind::View || s->engine.Row(shown.row).group >= 0) t->setSpan(r, 0, 1, ncols);
            }
        }
        w_->lastFocusRow = -2;
    }
    const int focus = s->model.QtRow(s->FocusedRow());
    if (focus != w_->lastFocusRow) {
        // Stored before the current index moves, because ShowFocusedRow can scroll and scrolling
        // calls ViewChanged again. The nested call then sees no focus change and leaves the scroll
        // position alone.
        w_->lastFocusRow = focus;
        if (focus >= 0) {
            const int col = s->focusedColumn ? std::max(0, s->focusedColumn->VisibleIndex()) : 0;
            // The column is held between 0 and the last one, so a missing or hidden focused column
            // still gives a usable index for scrolling.
            const QModelIndex idx = s->model.index(focus, std::min(col, std::max(0, s->model.columnCount() - 1)));
            if (idx.isValid()) {
                // NoUpdate moves the current index without touching Qt's selection, as selected
                // records are the view's business.
                t->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
                ShowFocusedRow(t, focus);
            }
        }
    }
    t->viewport()->update();
    w_->footer->update();
    w_->bands->update();
}

void TcxGrid::KeyDown(Word& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    // A key of zero means it has been dealt with. The base class and then the view's OnKeyDown may
    // each consume it that way, and the grid's own handling is skipped.
    if (key == 0) return;
    TcxCustomGridTableView* v = ActiveView();
    if (!v) return;
    if (v->OnKeyDown) v->OnKeyDown(v, key, shift);
    if (key == 0) return;
    ViewState* s = v->State();
    TcxGridTableController* ctl = v->Controller();
    // Read after OnKeyDown, so a handler that moved the focus or changed the rows is taken into
    // account.
    const int row = s->FocusedRow();
    const int rows = s->engine.RowCount();
    auto moveTo = [&](int target) {
        target = std::clamp(target, 0, rows - 1);
        if (rows == 0 || target == row) return;
        s->FocusRow(target);
        // Shift selects from the anchor, which stays put: anchor 3 and a move from 5 to 6 selects
        // 3 to 6. A plain move selects the new record alone and makes it the anchor. Ctrl moves
        // the focus without changing the selection, as does a plain move onto a row with no
        // record.
        if (v->OptionsSelection()->MultiSelect()) {
            const int rec = s->engine.Row(target).record;
            if (shift.Contains(ssShift) && s->anchorRow >= 0) {
                s->ClearSelection();
                s->SelectRange(s->anchorRow, target);
            } else if (!shift.Contains(ssCtrl) && rec >= 0) {
                s->ClearSelection();
                s->SelectRecord(rec, true);
                s->anchorRow = target;
            }
            s->SelectionChanged();
        }
    };
    // One row less than fits, so a row of the previous page stays in sight: 200 pixels of viewport
    // and rows of 20 give 9. It never drops below 1, so paging moves even in a tiny grid.
    const int page = std::max(1, w_->tree->viewport()->height() / std::max(1, w_->tree->verticalHeader()->defaultSectionSize()) - 1);
    const bool groupRow = row >= 0 && s->engine.Row(row).group >= 0;
    switch (key) {
    case VK_UP: moveTo(row - 1); break;
    case VK_DOWN: moveTo(row < 0 ? 0 : row + 1); break;
    case VK_PRIOR: moveTo(row - page); break;
    case VK_NEXT: moveTo(row + page); break;
    case VK_HOME:
        // A group row has no cells to move between, so Home and End go to the first and last row
        // there, as they do with Ctrl. On a data row they move within the row. Left and Right are
        // split the same way, into collapse and expand or previous and next column.
        if (shift.Contains(ssCtrl) || groupRow) moveTo(0);
        else ctl->SetFocusedColumnIndex(0);
        break;
    case VK_END:
        if (shift.Contains(ssCtrl) || groupRow) moveTo(rows - 1);
        else ctl->SetFocusedColumnIndex(v->VisibleColumnCount() - 1);
        break;
    case VK_LEFT:
        if (groupRow) v->ViewData()->Rows(row).Collapse(false);
        else ctl->SetFocusedColumnIndex(std::max(0, ctl->FocusedColumnIndex() - 1));
        break;
    case VK_RIGHT:
        if (groupRow) v->ViewData()->Rows(row).Expand(false);
        else ctl->SetFocusedColumnIndex(std::min(v->VisibleColumnCount() - 1, ctl->FocusedColumnIndex() + 1));
        break;
    case VK_ADD:
        // Works on group rows and on master rows with details. Anywhere else it returns with the
        // key still set, so the character remains available to others.
        if (groupRow || (row >= 0 && s->HasDetails())) v->ViewData()->Rows(row).Expand(false);
        else return;
        break;
    case VK_SUBTRACT:
        if (groupRow || (row >= 0 && s->HasDetails())) v->ViewData()->Rows(row).Collapse(false);
        else return;
        break;
    case VK_RETURN:
        // Returning here leaves the key unconsumed, so Enter, like Tab below, keeps its usual
        // meaning in the form unless the view's options claim it.
        if (!v->OptionsBehavior()->GoToNextCellOnEnter() || row < 0 || groupRow) return;
        v->UserGoToNextCell(shift.Contains(ssShift));
        break;
    case VK_TAB:
        if (!v->OptionsBehavior()->FocusCellOnTab() || shift.Contains(ssCtrl) || row < 0 || groupRow) return;
        v->UserGoToNextCell(shift.Contains(ssShift), v->OptionsBehavior()->FocusCellOnCycle());
        break;
    case VK_SPACE:
        if (row < 0 || groupRow) return;
        // A check box column takes Space even with Ctrl held; other columns use Ctrl+Space to
        // switch the focused record in or out of a multiple selection.
        if (ctl->FocusedColumn() && ctl->FocusedColumn()->PropertiesAs<TcxCheckBoxProperties>()) {
            s->ToggleCheck(row, ctl->FocusedColumn());
        } else if (v->OptionsSelection()->MultiSelect() && shift.Contains(ssCtrl)) {
            const int rec = s->engine.Row(row).record;
            s->SelectRecord(rec, !s->IsRecordSelected(rec));
            s->SelectionChanged();
        } else {
            return;
        }
        break;
    case VK_F2:
        if (row >= 0 && !groupRow) {
            const QModelIndex idx = s->model.index(row, std::max(0, ctl->FocusedColumnIndex()));
            if (idx.isValid() && (s->model.flags(idx) & Qt::ItemIsEditable)) w_->tree->edit(idx);
        }
        break;
    default:
        return;
    }
    // Reached by the cases that end in break, which marks their key as used. The cases that return
    // early leave it set on purpose.
    key = 0;
}

void TcxGrid::KeyPress(Char& key) {
    TCustomControl::KeyPress(key);
    if (key == 0) return;
    if (TcxCustomGridTableView* v = ActiveView())
        if (v->OnKeyPress) v->OnKeyPress(v, key);
}

// Must agree with KeyDown: a key claimed here but not handled there would be lost to the form's
// own navigation. Enter and Tab therefore depend on the same view options as they do there.
bool TcxGrid::WantsKey(Word key, TShiftState shift) const {
    switch (key) {
    case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
        return true;
    case VK_RETURN: {
        // Enter is the grid's own when it moves between cells.
        TcxCustomGridTableView* v = ActiveView();
        return v && v->OptionsBehavior()->GoToNextCellOnEnter();
    }
    case VK_TAB: {
        // So is Tab; Ctrl+Tab still leaves the grid.
        TcxCustomGridTableView* v = ActiveView();
        return v && v->OptionsBehavior()->FocusCellOnTab() && !shift.Contains(ssCtrl);
    }
    default:
        return false;
    }
}

std::vector<TcxGrid::TShownRow> TcxGrid::ShownRows() const {
    std::vector<TShownRow> out;
    TcxCustomGridTableView* v = ActiveView();
    if (!v) return out;
    ViewState* s = v->State();
    // Goes through all rows of the model, not just those scrolled into view. Group and new-item
    // rows give a single text, the other kinds one per column in display order.
    for (int r = 0; r < s->model.QtRowCount(); ++r) {
        const cxgrid::ShownRow shown = s->model.At(r);
        // Starts out as Data, so the View case changes the kind just for group rows.
        TShownRow row{TShownRowKind::Data, shown.row, {}};
        switch (shown.kind) {
        case cxgrid::ShownKind::NewItem:
            row.kind = TShownRowKind::NewItem;
            row.texts << v->NewItemRow()->InfoText();
            break;
        case cxgrid::ShownKind::DetailHeader:
            row.kind = TShownRowKind::DetailHeader;
            for (TcxGridColumn* c : shown.detail->State()->displayColumns) row.texts << c->Caption();
            break;
        case cxgrid::ShownKind::Detail:
            row.kind = TShownRowKind::Detail;
            for (TcxGridColumn* c : shown.detail->State()->displayColumns) row.texts << shown.detail->State()->CellText(shown.record, c);
            break;
        case cxgrid::ShownKind::DetailFooter:
            row.kind = TShownRowKind::DetailFooter;
            row.texts = s->DetailFooterTexts(shown.detail, shown.master);
            break;
        case cxgrid::ShownKind::View:
            if (s->engine.Row(shown.row).group >= 0) {
                row.kind = TShownRowKind::Group;
                row.texts << TcxGridRow(v, shown.row).GroupText();
            } else {
                for (TcxGridColumn* c : s->displayColumns) row.texts << s->CellText(s->engine.Row(shown.row).record, c);
            }
            break;
        }
        out.push_back(std::move(row));
    }
    return out;
}

namespace cxgrid {

void ShowMemoDropDown(ViewState* s, int row, TcxGridColumn* c, const QString& text) {
    TcxGrid* grid = s->view->Control();
    auto* tree = grid ? static_cast<QTableView*>(grid->TreeWidget()) : nullptr;
    if (!tree) return;
    QRect cell;
    const auto& cols = s->displayColumns;
    // If the column is not displayed, cell stays an invalid rectangle: the popup then opens at the
    // viewport's top left corner with the minimum width.
    const auto col = std::find(cols.begin(), cols.end(), c);
    if (col != cols.end()) {
        const QModelIndex idx = s->model.index(s->model.QtRow(row), static_cast<int>(col - cols.begin()));
        cell = tree->visualRect(idx);
    }
    // One editor is created on first use and reused for later cells, with its text, size and place
    // set anew each time. As a child of the tree it is deleted along with it.
    if (!s->memoDropDown) {
        // A popup of the grid: a click outside closes it, as the original's drop-downs do.
        auto* memo = new QPlainTextEdit(tree);
        memo->setWindowFlags(Qt::Popup);
        memo->setReadOnly(true);
        memo->setObjectName(QStringLiteral("memoDropDown"));
        s->memoDropDown = memo;
    }
    auto* memo = static_cast<QPlainTextEdit*>(s->memoDropDown.data());
    memo->setPlainText(text);
    s->memoDropDownText = text;
    const int largura = std::max(cell.width(), 250);
    memo->resize(largura, 120);
    // A popup is a window of its own and needs screen coordinates, while visualRect answers in
    // those of the viewport.
    memo->move(tree->viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint(0, 0)));
    memo->show();
}

} // namespace cxgrid

} // namespace vcl
