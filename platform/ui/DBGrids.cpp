/*
 * Shows a dataset as an editable table: a Qt table view paints and takes mouse input, while the
 * dataset stays the owner of the current row and of the values. Dataset events arrive through a
 * data link and end in LayoutChanged (columns), DataChanged (repaint) or CursorMoved (current
 * row). User input takes the opposite path, through the User... methods and KeyDown, which move
 * the dataset and let its events bring the view up to date. Cells are drawn in two steps:
 * ComputeCell records drawing operations on a canvas shared by the cells, and the delegate replays
 * them. Two numberings meet here, Qt sections and indices in Columns, and hidden columns make them
 * differ, so convert through the section map first.
 */
#include "platform/ui/DBGrids.h"

#include "platform/db/DB.h"
#include "platform/db/DataSetModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vcl {

namespace {

const QColor kLine(192, 192, 192);

// Carries over Shift, Ctrl and Alt; other modifiers are dropped, so the result can be empty.
TShiftState ShiftOf(Qt::KeyboardModifiers m) {
    TShiftState s;
    if (m & Qt::ShiftModifier) s << ssShift;
    if (m & Qt::ControlModifier) s << ssCtrl;
    if (m & Qt::AltModifier) s << ssAlt;
    return s;
}

// Works on a temporary copy, so the style of one drawing operation does not alter the font passed
// in.
QFont StyledFont(const TFont& base, TFontStyles style) {
    TFont f;
    f.Assign(base);
    f.SetStyle(style);
    return f.ToQFont();
}

} // namespace

// =================================================================== the grid's inner parts

class TDBGrid::Impl {
public:
    // The dataset layer's lazy model, with the grid's titles and editing rules.
    class Model : public TDataSetTableModel {
    public:
        explicit Model(TDBGrid* g) : grid_(g) {}
        // The row marker depends on the dataset's current row, which Qt does not know about, so
        // CursorMoved has to announce a header change for it to move. A section without a column
        // yields no title.
        QVariant headerData(int section, Qt::Orientation o, int role) const override {
            if (o == Qt::Vertical) {
                if (role == Qt::DisplayRole) return section == CurrentRow() ? QStringLiteral("▸") : QString();
                return {};
            }
            TColumn* c = grid_->d_->ColumnOfSection(section);
            if (!c) return {};
            if (role == Qt::DisplayRole) return c->Title()->Caption();
            if (role == Qt::TextAlignmentRole) {
                const TAlignment a = c->Title()->Alignment();
                return QVariant::fromValue((a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
                                           Qt::AlignVCenter);
            }
            return {};
        }
        // Removing the editable flag stops both Qt's own edit triggers and the second-click edit
        // in Table::mousePressEvent. CellEditable checks further conditions before a text is
        // stored.
        Qt::ItemFlags flags(const QModelIndex& index) const override {
            Qt::ItemFlags f = TDataSetTableModel::flags(index);
            TColumn* c = grid_->d_->ColumnOfSection(index.column());
            if (!c || c->ReadOnly() || grid_->ReadOnly() || !grid_->Options().Contains(dgEditing)) f &= ~Qt::ItemIsEditable;
            return f;
        }

    private:
        TDBGrid* grid_;
    };

    // Turns dataset events into the cheapest sufficient grid update: a full layout for structure,
    // a repaint for values, a cursor move for scrolling.
    class Link : public TDataLink {
    public:
        explicit Link(TDBGrid* g) : grid_(g) {}

    protected:
        void ActiveChanged() override {
            // Bookmarks cannot outlive the open dataset. The list is emptied directly because the
            // layout that follows repaints anyway.
            if (!Active()) grid_->selected_.items_.clear();
            grid_->LayoutChanged();
        }
        void LayoutChanged() override { grid_->LayoutChanged(); }
        void DataSetChanged() override {
            // Bookmarks of vanished records go first, so the repaint below does not ask about rows
            // that no longer exist.
            grid_->selected_.Refresh();
            grid_->DataChanged();
            grid_->CursorMoved();
        }
        void DataSetScrolled(int) override { grid_->CursorMoved(); }
        void RecordChanged(TField*) override { grid_->DataChanged(); }
        void EditingChanged() override { grid_->DataChanged(); }

    private:
        TDBGrid* grid_;
    };

    // Paints cells and supplies the in-place editor. Values the user enters go to the grid, not to
    // the Qt model.
    class Delegate : public QStyledItemDelegate {
    public:
        Delegate(TDBGrid* g, QObject* parent) : QStyledItemDelegate(parent), grid_(g) {}
        void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
        QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
            // Uses the same font height plus 4 that LayoutChanged gives the rows; keep the two in
            // step.
            return {64, QFontMetrics(grid_->Font()->ToQFont()).height() + 4};
        }
        QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
            auto* e = new QLineEdit(parent);
            e->setFrame(false);
            e->setFont(grid_->Font()->ToQFont());
            return e;
        }
        void setEditorData(QWidget* editor, const QModelIndex& index) const override {
            auto* e = static_cast<QLineEdit*>(editor);
            // Qt can call this again while the editor is open, when the model reports a change.
            // Filling just an empty editor keeps the text the user has already typed.
            if (e->text().isEmpty()) e->setText(index.data(Qt::EditRole).toString());
        }
        void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
            const QString text = static_cast<QLineEdit*>(editor)->text();
            // Opening and closing an editor without a change must not put the dataset into edit
            // state.
            if (text == index.data(Qt::EditRole).toString()) return;
            // Row and column are taken as plain numbers before the call, since UserEditCell can
            // move the cursor and run event handlers.
            const int col = grid_->d_->ColumnIndexOfSection(index.column());
            const int row = index.row();
            GuardedCall(grid_, [&] { grid_->UserEditCell(row, col, text); });
        }

    private:
        TDBGrid* grid_;
    };

    // Replaces the view's mouse handling without calling the base class, so Qt neither moves its
    // current cell nor selects by itself; the grid moves the dataset and CursorMoved sets the
    // cell.
    class Table : public QTableView {
    public:
        explicit Table(TDBGrid* g) : grid_(g) {}

    protected:
        void mousePressEvent(QMouseEvent* e) override {
            const QModelIndex idx = indexAt(e->position().toPoint());
            setFocus(Qt::MouseFocusReason);
            if (!idx.isValid() || !grid_->Enabled() || e->button() != Qt::LeftButton) return;
            const int col = grid_->d_->ColumnIndexOfSection(idx.column());
            const int row = idx.row();
            // Has to be read before UserClickCell, which makes the clicked cell current. With row
            // 3, column 0 current, a click on row 3, column 1 just moves there; a second click on
            // it opens the editor.
            const bool wasCurrent = grid_->DataSet() && row == grid_->DataSet()->CurrentRow() && col == grid_->SelectedIndex();
            const auto out = GuardedCall(grid_, [&] { grid_->UserClickCell(row, col, ShiftOf(e->modifiers())); });
            // When the guarded call did not complete, for instance because a handler failed, no
            // editor is opened.
            if (out == TDispatchOutcome::Completed && wasCurrent && (model()->flags(idx) & Qt::ItemIsEditable)) edit(idx);
        }
        void mouseDoubleClickEvent(QMouseEvent* e) override {
            const QModelIndex idx = indexAt(e->position().toPoint());
            if (!idx.isValid() || !grid_->Enabled() || e->button() != Qt::LeftButton) return;
            const int col = grid_->d_->ColumnIndexOfSection(idx.column());
            const int row = idx.row();
            GuardedCall(grid_, [&] { grid_->UserDblClickCell(row, col); });
        }
        void keyPressEvent(QKeyEvent* e) override {
            // Navigation comes through the form's key dispatch (TDBGrid::KeyDown).
            switch (e->key()) {
            case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_PageUp:
            case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Tab: case Qt::Key_Backtab:
            case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Insert: case Qt::Key_Delete:
                // An ignored key event travels on to the parent widget, which lets the form see
                // these keys. Keys not listed reach QTableView, where typing can start the editor.
                e->ignore();
                return;
            default:
                QTableView::keyPressEvent(e);
            }
        }

    private:
        TDBGrid* grid_;
    };

    // Runs in the grid's initializer list, while the grid is still under construction, so the
    // pointer may be stored here but not used.
    explicit Impl(TDBGrid* g) : grid(g), link(g) {}

    TColumn* ColumnOfSection(int section) const {
        const int i = ColumnIndexOfSection(section);
        return i >= 0 ? grid->columns_.Items(i) : nullptr;
    }
    // Gives -1 for a section that stands for no column, as happens with the placeholder section
    // shown when no column is visible. With Columns 0, 1, 2 and 1 hidden, the map is {0, 2}:
    // section 1 is column 2.
    int ColumnIndexOfSection(int section) const {
        return section >= 0 && section < static_cast<int>(sections.size()) ? sections[static_cast<size_t>(section)] : -1;
    }
    // The reverse lookup: with the map {0, 2}, column 2 is section 1 and the hidden column 1 gives
    // -1.
    int SectionOfColumn(int columnIndex) const {
        const auto it = std::find(sections.begin(), sections.end(), columnIndex);
        return it == sections.end() ? -1 : static_cast<int>(it - sections.begin());
    }

    TDBGrid* grid;
    Link link;
    // Model and table are children of the grid's root widget, which deletes them; these pointers
    // do not own.
    Model* model = nullptr;
    Table* table = nullptr;
    std::vector<int> sections;   // Qt column -> index in Columns (visible columns)
    // Set while the grid itself resizes sections, so the sectionResized handler does not record an
    // automatic width as one the user chose.
    bool applying = false;
    // Set while the default columns are rebuilt. TColumn::Changed then stays quiet; otherwise it
    // would start LayoutChanged, which rebuilds the columns again.
    bool rebuilding = false;
};

// Replays what ComputeCell recorded, then adds the focus frame and grid lines on top, so an
// owner-drawn cell cannot cover them.
void TDBGrid::Impl::Delegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int col = grid_->d_->ColumnIndexOfSection(index.column());
    if (col < 0) return;
    const QRect r = option.rect;
    // QRect's right and bottom are the last pixels inside, while TRect's are one past them: left
    // 10 with width 50 gives right 59, hence Right 60.
    const TRect bounds{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    const TGridCellStyle st = grid_->ComputeCell(index.row(), col, bounds);
    p->save();
    p->setClipRect(r);
    // The column's colour goes down first, so a cell whose handler fills nothing still has a
    // background.
    p->fillRect(r, ColorToQColor(grid_->Columns()->Items(col)->Color()));
    for (const auto& op : st.Ops) {
        if (op.kind == TGridCanvas::Op::Fill) {
            p->fillRect(QRect(op.rect.Left, op.rect.Top, op.rect.Width(), op.rect.Height()), ColorToQColor(op.brushColor));
        } else {
            const QFont f = StyledFont(*grid_->Font(), op.fontStyle);
            p->setFont(f);
            p->setPen(ColorToQColor(op.fontColor));
            // The recorded y is the top of the text, but QPainter draws from the baseline, so the
            // ascent is added: y 4 with ascent 12 draws at 16.
            p->drawText(op.x, op.y + QFontMetrics(f).ascent(), op.text);
        }
    }
    const TGridDrawState state = grid_->CellState(index.row(), col);
    if (state.Contains(gdFocused) && !grid_->Options().Contains(dgRowSelect)) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        p->setPen(pen);
        // A one-pixel pen draws a rectangle's outline one pixel beyond its width and height, hence
        // the smaller frame.
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    p->setPen(kLine);
    if (grid_->Options().Contains(dgColLines)) p->drawLine(r.topRight(), r.bottomRight());
    if (grid_->Options().Contains(dgRowLines)) p->drawLine(r.bottomLeft(), r.bottomRight());
    p->restore();
}

// =================================================================== columns

QString TColumnTitle::Caption() const {
    // A caption set from code wins, even an empty one. Otherwise the field's label is used, or the
    // field name while no field can be found, such as when the dataset is closed.
    if (captionSet_) return caption_;
    TField* f = column_ ? column_->Field() : nullptr;
    return f ? f->DisplayLabel() : (column_ ? column_->FieldName() : QString());
}

void TColumnTitle::SetCaption(const QString& c) {
    caption_ = c;
    captionSet_ = true;
    if (column_) column_->Changed();
}

void TColumnTitle::SetAlignment(TAlignment a) {
    alignment_ = a;
    if (column_) column_->Changed();
}

// The position is searched for rather than stored, so moving or deleting other columns cannot make
// it stale. A column outside a grid gives -1.
int TColumn::Index() const {
    if (!grid_) return -1;
    auto& v = grid_->columns_.columns_;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return -1;
}

void TColumn::SetIndex(int i) {
    if (!grid_) return;
    auto& v = grid_->columns_.columns_;
    const int from = Index();
    if (from < 0) return;
    // The list holds at least this column here, so the upper bound is never below 0.
    i = std::clamp(i, 0, static_cast<int>(v.size()) - 1);
    auto item = std::move(v[static_cast<size_t>(from)]);
    // The emptied slot is erased before the insertion, so `i` is the final position: in A, B, C,
    // moving A to 2 gives B, C and then B, C, A.
    v.erase(v.begin() + from);
    v.insert(v.begin() + i, std::move(item));
    grid_->LayoutChanged();
}

void TColumn::SetFieldName(const QString& n) {
    fieldName_ = n;
    Changed();
}

// Looked up by name on each call, so no field pointer is kept across a close or reopen. The result
// is null for a closed dataset, an empty name or an unknown field, and callers must check it.
TField* TColumn::Field() const {
    TDataSet* ds = grid_ ? grid_->DataSet() : nullptr;
    return ds && ds->Active() && !fieldName_.isEmpty() ? ds->FindField(fieldName_) : nullptr;
}

int TColumn::Width() const {
    // A negative width means automatic: the larger of the data's and the title's need. With a
    // display width of 10, average characters of 7 pixels and a title of 90 pixels, that is
    // max(74, 98) = 98.
    if (width_ >= 0) return width_;
    TField* f = Field();
    if (!f || !grid_) return 64;
    const QFontMetrics fm(grid_->Font()->ToQFont());
    const int data = f->DisplayWidth() * fm.averageCharWidth() + 4;
    const int title = fm.horizontalAdvance(Title()->Caption()) + 8;
    return std::max(data, title);
}

void TColumn::SetWidth(int w) {
    // Clamping to 0 keeps an explicit width from being read as the automatic, negative one.
    width_ = std::max(0, w);
    Changed();
}

void TColumn::SetVisible(bool v) {
    visible_ = v;
    Changed();
}

bool TColumn::ReadOnly() const {
    TField* f = Field();
    return readOnly_ || (f && f->ReadOnly());
}

void TColumn::SetReadOnly(bool v) { readOnly_ = v; }

void TColumn::SetColor(TColor c) {
    color_ = c;
    // Colour does not affect the layout, so a repaint is enough.
    if (grid_) grid_->DataChanged();
}

TAlignment TColumn::Alignment() const {
    // Follows the field until code sets an alignment; from then on the column's own value holds.
    if (alignmentSet_) return alignment_;
    TField* f = Field();
    return f ? f->Alignment() : taLeftJustify;
}

void TColumn::SetAlignment(TAlignment a) {
    alignment_ = a;
    alignmentSet_ = true;
    if (grid_) grid_->DataChanged();
}

// Column properties that affect the layout report here. Nothing happens for a column without a
// grid or during a rebuild.
void TColumn::Changed() {
    if (grid_ && !grid_->d_->rebuilding) grid_->LayoutChanged();
}

// Adds an empty column owned by the list. In the default state the generated columns are destroyed
// first, so pointers to them become invalid.
TColumn* TDBGridColumns::Add() {
    if (state_ == csDefault) {
        // The first column of the grid's own makes the default ones go.
        columns_.clear();
        // Must be set before LayoutChanged below, which in the default state would replace the new
        // column with generated ones.
        state_ = csCustomized;
    }
    auto c = std::make_unique<TColumn>();
    c->grid_ = grid_;
    c->title_.column_ = c.get();
    // The fonts start as copies of the grid's, to be changed per column.
    c->font_.Assign(*grid_->Font());
    c->title_.font_.Assign(*grid_->TitleFont());
    columns_.push_back(std::move(c));
    grid_->LayoutChanged();
    return columns_.back().get();
}

// In the default state the layout call generates the columns again from the dataset's fields; the
// list stays empty just when it is customized.
void TDBGridColumns::Clear() {
    columns_.clear();
    grid_->LayoutChanged();
}

// `i` must be a valid index. In the default state, a column whose field is visible comes back with
// the layout call.
void TDBGridColumns::Delete(int i) {
    columns_.erase(columns_.begin() + i);
    grid_->LayoutChanged();
}

// Going to csCustomized keeps the present columns and ends their regeneration. Going back to
// csDefault keeps the columns that match a visible field and drops the rest.
void TDBGridColumns::SetState(TDBGridColumnsState s) {
    if (s == state_) return;
    state_ = s;
    if (s == csDefault) RebuildColumns();
}

// Generates columns in the order of the dataset's fields. Old columns without a matching visible
// field are destroyed on return, and with a closed dataset that is all of them, so column pointers
// must not be kept across a layout.
void TDBGridColumns::RebuildColumns() {
    if (state_ != csDefault) return;
    grid_->d_->rebuilding = true;
    // One column per visible field; a column whose field is still there keeps
    // what code set on it (a hidden ROWID column stays hidden).
    std::vector<std::unique_ptr<TColumn>> old = std::move(columns_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    columns_.clear();
    TDataSet* ds = grid_->DataSet();
    if (ds && ds->Active()) {
        for (TField* f : ds->Fields()) {
            if (!f->Visible()) continue;
            std::unique_ptr<TColumn> c;
            // A reused column leaves a null entry in `old`, which the test skips, so one column
            // cannot serve two fields.
            for (auto& o : old)
                if (o && o->fieldName_.compare(f->FieldName(), Qt::CaseInsensitive) == 0) {
                    c = std::move(o);
                    break;
                }
            if (!c) {
                c = std::make_unique<TColumn>();
                c->grid_ = grid_;
                c->title_.column_ = c.get();
                c->fieldName_ = f->FieldName();
                c->font_.Assign(*grid_->Font());
                c->title_.font_.Assign(*grid_->TitleFont());
            }
            columns_.push_back(std::move(c));
        }
    }
    grid_->d_->rebuilding = false;
}

// =================================================================== bookmarks

bool TBookmarkList::CurrentRowSelected() const {
    TDataSet* ds = grid_->DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return false;
    return IndexOf(ds->GetBookmark()) >= 0;
}

// Adds or removes the current record's bookmark. Asking for the state it already has changes
// nothing and causes no repaint, so a record is not listed twice.
void TBookmarkList::SetCurrentRowSelected(bool v) {
    TDataSet* ds = grid_->DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    const TBookmark b = ds->GetBookmark();
    const int i = IndexOf(b);
    if (v && i < 0) items_.push_back(b);
    else if (!v && i >= 0) items_.erase(items_.begin() + i);
    else return;
    Changed();
}

void TBookmarkList::Clear() {
    if (items_.empty()) return;
    items_.clear();
    Changed();
}

// Deletes the marked records from the dataset and leaves the list empty, also when a deletion
// fails.
void TBookmarkList::Delete() {
    TDataSet* ds = grid_->DataSet();
    if (!ds) return;
    // Works on a copy, because deleting can trigger a dataset notification that reaches Refresh
    // and erases from items_ during the loop.
    const auto items = items_;
    ds->DisableControls();
    try {
        for (const TBookmark& b : items) {
            // A record may have disappeared since it was marked, or through an earlier deletion in
            // this loop.
            if (!ds->BookmarkValid(b)) continue;
            ds->GotoBookmark(b);
            ds->Delete();
        }
    } catch (...) {
        // DisableControls has to be matched on the failure path too, or the controls would stay
        // frozen after the exception.
        ds->EnableControls();
        items_.clear();
        throw;
    }
    ds->EnableControls();
    items_.clear();
    Changed();
}

// Compares through the dataset, not by the bookmarks' own contents, and ignores entries that are
// no longer valid.
int TBookmarkList::IndexOf(const TBookmark& b) const {
    TDataSet* ds = grid_->DataSet();
    if (!ds || !b) return -1;
    for (size_t i = 0; i < items_.size(); ++i)
        if (ds->CompareBookmarks(items_[i], b) == 0 && ds->BookmarkValid(items_[i])) return static_cast<int>(i);
    return -1;
}

// Drops bookmarks that no longer lead to a record and tells whether there were any. It does not
// repaint; Link::DataSetChanged does that next.
bool TBookmarkList::Refresh() {
    TDataSet* ds = grid_->DataSet();
    const size_t before = items_.size();
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [&](const TBookmark& b) { return !ds || !ds->Active() || !ds->BookmarkValid(b); }),
                 items_.end());
    return items_.size() != before;
}

// Painting asks about rows other than the current one, so the bookmarks are translated to row
// numbers and the cursor stays put. The cost grows with the number of marks for each painted cell.
bool TBookmarkList::RowSelected(int row) const {
    TDataSet* ds = grid_->DataSet();
    if (!ds || row < 0) return false;
    return std::any_of(items_.begin(), items_.end(), [&](const TBookmark& b) { return ds->BookmarkRow(b) == row; });
}

void TBookmarkList::Changed() { grid_->DataChanged(); }

// =================================================================== grid

TDBGrid::TDBGrid(TComponent* owner) : TCustomControl(owner, new QWidget()), d_(std::make_unique<Impl>(this)) {
    // Both helpers reach the dataset through this pointer, so it is set before the first layout
    // can use them.
    columns_.grid_ = this;
    selected_.grid_ = this;
    SetTabStopDefault(true);
    SetColor(clWindow);
    SetBounds(0, 0, 320, 120);
    titleFont_.Assign(*Font());
    QWidget* root = Widget();
    // Parenting to the root widget hands the model and the table to Qt for deletion.
    d_->model = new Impl::Model(this);
    d_->model->setParent(root);
    d_->table = new Impl::Table(this);
    d_->table->setParent(root);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(d_->table);
    QTableView* t = d_->table;
    t->setModel(d_->model);
    t->setItemDelegate(new Impl::Delegate(this, t));
    // Selection lives in the grid's bookmark list and is painted by the delegate, so Qt's own
    // selection is switched off.
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The delegate draws the lines, since dgColLines and dgRowLines switch them separately.
    t->setShowGrid(false);
    t->setWordWrap(false);
    t->setCornerButtonEnabled(false);
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setFocusPolicy(Qt::StrongFocus);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setSectionsClickable(true);
    // Without this the style's minimum would widen narrow columns, and a width of 0 could not take
    // effect.
    t->horizontalHeader()->setMinimumSectionSize(0);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setHighlightSections(false);
    t->verticalHeader()->setFixedWidth(12);
    t->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    t->verticalHeader()->setMinimumSectionSize(1);
    // Focus given to the grid's root widget goes to the table, where keys are received.
    root->setFocusProxy(t);
    GuardedConnect(t->horizontalHeader(), &QHeaderView::sectionClicked, t, this, [this](int section) {
        if (!Enabled() || !options_.Contains(dgTitles)) return;
        const int col = d_->ColumnIndexOfSection(section);
        if (col >= 0) UserClickTitle(col);
    });
    GuardedConnect(t->horizontalHeader(), &QHeaderView::sectionResized, t, this, [this](int section, int, int size) {
        if (d_->applying) return;
        TColumn* c = d_->ColumnOfSection(section);
        if (c && options_.Contains(dgColumnResize)) {
            d_->applying = true;
            // Written directly, not through SetWidth, which would run a whole layout for each step
            // of the user's drag.
            c->width_ = size;
            d_->applying = false;
        }
    });
    d_->model->SetDataSource(nullptr);
    LayoutChanged();
}

TDBGrid::~TDBGrid() {
    // The link goes first, while the grid is still whole, because its notifications call grid
    // methods. The table then lets go of the model, whose methods look things up through d_.
    d_->link.SetDataSource(nullptr);
    if (d_->table) d_->table->setModel(nullptr);
}

QWidget* TDBGrid::TableWidget() const { return d_->table; }

TDataSource* TDBGrid::DataSource() const { return d_->link.DataSource(); }

void TDBGrid::SetDataSource(TDataSource* ds) {
    if (ds == DataSource()) return;
    // The marks are bookmarks of the old dataset and mean nothing in another.
    selected_.items_.clear();
    // The model changes before the link, so a layout started by the link's notifications already
    // finds the new source in the model.
    d_->model->SetDataSource(ds);
    d_->link.SetDataSource(ds);
    LayoutChanged();
}

TDataSet* TDBGrid::DataSet() const { return d_->link.DataSet(); }

void TDBGrid::SetOptions(TDBGridOptions o) {
    // Without multi-select there is no way left to clear the marks by clicking, so they are
    // dropped here.
    if (!o.Contains(dgMultiSelect)) selected_.items_.clear();
    options_ = o;
    LayoutChanged();
}

void TDBGrid::SetReadOnly(bool v) {
    readOnly_ = v;
    DataChanged();
}

// An index out of range is ignored, and choosing the current column again raises no events.
void TDBGrid::SetSelectedIndex(int i) {
    if (i < 0 || i >= columns_.Count() || i == selectedIndex_) {
        if (i >= 0 && i < columns_.Count()) selectedIndex_ = i;
        return;
    }
    // OnColExit still sees the old column as selected, and OnColEnter already sees the new one.
    if (OnColExit) OnColExit(this);
    selectedIndex_ = i;
    DataChanged();
    if (OnColEnter) OnColEnter(this);
}

TField* TDBGrid::SelectedField() const {
    return selectedIndex_ >= 0 && selectedIndex_ < columns_.Count() ? columns_.Items(selectedIndex_)->Field() : nullptr;
}

void TDBGrid::SetSelectedField(TField* f) {
    for (int i = 0; i < columns_.Count(); ++i)
        if (columns_.Items(i)->Field() == f) {
            SetSelectedIndex(i);
            return;
        }
}

int TDBGrid::FieldCount() const {
    int n = 0;
    for (int i = 0; i < columns_.Count(); ++i)
        if (columns_.Items(i)->Field()) ++n;
    return n;
}

// `i` counts just the columns that have a field. With columns A, one without a field, and B,
// Fields(1) is B. Null when `i` is out of range.
TField* TDBGrid::Fields(int i) const {
    for (int k = 0; k < columns_.Count(); ++k)
        if (TField* f = columns_.Items(k)->Field())
            if (i-- == 0) return f;
    return nullptr;
}

// Brings the view in line with columns, options and fonts: first the columns themselves, then the
// section map and the model, then headers and widths, and the cursor last, because it needs the
// new sections.
void TDBGrid::LayoutChanged() {
    // Property setters can arrive before the constructor has made the table.
    if (!d_ || !d_->table) return;
    if (columns_.State() == csDefault) columns_.RebuildColumns();
    // The model shows the visible columns, in order.
    d_->sections.clear();
    QStringList names;
    for (int i = 0; i < columns_.Count(); ++i) {
        if (!columns_.Items(i)->Visible()) continue;
        d_->sections.push_back(i);
        // A column without a field name still needs a model column; leaving it out would shift the
        // sections after it against the map.
        names << (columns_.Items(i)->FieldName().isEmpty() ? QStringLiteral("\x01") : columns_.Items(i)->FieldName());
    }
    // With no visible column the model gets one placeholder, for which ColumnIndexOfSection
    // answers -1.
    d_->model->SetColumns(names.isEmpty() ? QStringList{QStringLiteral("\x01")} : names);
    // The selection is pulled back into range without OnColExit or OnColEnter; with no columns it
    // is 0.
    if (selectedIndex_ >= columns_.Count()) selectedIndex_ = std::max(0, columns_.Count() - 1);
    QTableView* t = d_->table;
    t->horizontalHeader()->setVisible(options_.Contains(dgTitles));
    t->verticalHeader()->setVisible(options_.Contains(dgIndicator));
    t->horizontalHeader()->setSectionResizeMode(options_.Contains(dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    const QFont font = Font()->ToQFont();
    t->setFont(font);
    t->horizontalHeader()->setFont(titleFont_.ToQFont());
    t->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
    d_->applying = true;
    for (int s = 0; s < static_cast<int>(d_->sections.size()); ++s)
        t->horizontalHeader()->resizeSection(s, columns_.Items(d_->sections[static_cast<size_t>(s)])->Width());
    d_->applying = false;
    CursorMoved();
    t->viewport()->update();
}

// Repaints cells and row markers without touching columns or cursor, for changes that affect
// appearance or values alone.
void TDBGrid::DataChanged() {
    if (!d_ || !d_->table) return;
    d_->table->viewport()->update();
    d_->table->verticalHeader()->viewport()->update();
}

// Copies the dataset's current row and the selected column to the Qt view and scrolls there. It
// works in this direction alone: Qt's current cell does not move the dataset.
void TDBGrid::CursorMoved() {
    if (!d_ || !d_->table) return;
    TDataSet* ds = DataSet();
    const int row = ds && ds->Active() ? ds->CurrentRow() : -1;
    // A hidden selected column has no section, so the first one stands in for it.
    const int section = std::max(0, d_->SectionOfColumn(selectedIndex_));
    if (row >= 0 && row < d_->model->rowCount()) {
        const QModelIndex idx = d_->model->index(row, std::min(section, std::max(0, d_->model->columnCount() - 1)));
        if (idx.isValid()) {
            d_->table->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
            d_->table->scrollTo(idx);
        }
    }
    DataChanged();
    // The marker in the row header follows the dataset's row, so the header is told to ask for its
    // texts again. With no rows there is no valid range to announce.
    if (d_->table->verticalHeader()->count() > 0)
        emit d_->model->headerDataChanged(Qt::Vertical, 0, d_->table->verticalHeader()->count() - 1);
}

// With row 4 and column 2 current and the grid focused, cell (4, 2) is selected and focused.
// Without focus it is neither, unless dgAlwaysShowSelection or dgRowSelect keeps it selected.
// dgRowSelect extends the selection to the whole row, and marked rows are selected in multi-select
// mode.
TGridDrawState TDBGrid::CellState(int row, int columnIndex) const {
    TGridDrawState st;
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active()) return st;
    const bool focused = Focused();
    const bool current = row == ds->CurrentRow();
    if (current && (focused || options_.Contains(dgAlwaysShowSelection) || options_.Contains(dgRowSelect)) &&
        (options_.Contains(dgRowSelect) || columnIndex == selectedIndex_))
        st << gdSelected;
    if (current && focused && columnIndex == selectedIndex_) st << gdFocused;
    if (options_.Contains(dgMultiSelect) && selected_.RowSelected(row)) st << gdSelected;
    return st;
}

// Works out one cell's look without a painter, so painting and CellStyle get the same answer. The
// canvas is shared, so a drawing handler must not start the computation of another cell.
TGridCellStyle TDBGrid::ComputeCell(int row, int columnIndex, const TRect& rect) {
    TGridCellStyle out;
    if (columnIndex < 0 || columnIndex >= columns_.Count()) return out;
    TColumn* c = columns_.Items(columnIndex);
    const TGridDrawState state = CellState(row, columnIndex);
    // Clears what the previous cell's drawing left on the shared canvas.
    canvas_.Reset(*c->Font(), c->Color());
    // Selected cells take the highlight colours, except the focused one when the editor is always
    // shown: it keeps the column's colours, like an edit box. Under dgRowSelect the exception does
    // not apply.
    if (state.Contains(gdSelected) && !(state.Contains(gdFocused) && !options_.Contains(dgRowSelect) &&
                                        options_.Contains(dgEditing) && options_.Contains(dgAlwaysShowEditor))) {
        canvas_.Brush()->SetColor(clHighlight);
        canvas_.Font()->SetColor(clHighlightText);
    }
    {
        // The handler reads the dataset's fields as the row being drawn.
        const auto p = TPeekScope::OtherRow(DataSet(), row);
        // Default drawing comes first, so the handler paints over it. With default drawing off,
        // the handler alone fills the cell.
        if (defaultDrawing_) DefaultDrawColumnCell(rect, columnIndex, c, state);
        if (OnDrawColumnCell) OnDrawColumnCell(this, rect, columnIndex, c, state);
        // The text has to be read inside the scope; after it the field would give the current
        // record's value.
        TField* f = c->Field();
        out.Text = f ? f->DisplayText() : QString();
    }
    // Read after the handler, so colours and style it changed are included.
    out.FontColor = canvas_.Font()->Color();
    out.FontStyle = canvas_.Font()->Style();
    out.BrushColor = canvas_.Brush()->Color();
    out.Ops = canvas_.Ops();
    out.Done = !defaultDrawing_;
    for (const auto& op : out.Ops)
        if (op.kind == TGridCanvas::Op::Fill) out.Filled = true;
    return out;
}

// Takes the rectangle from the table's present layout. A hidden column or a row out of range still
// gets a style, computed with a default rectangle.
TGridCellStyle TDBGrid::CellStyle(int row, int columnIndex) {
    TRect rect;
    const int section = d_->SectionOfColumn(columnIndex);
    if (section >= 0 && row >= 0 && row < d_->model->rowCount()) {
        const QRect r = d_->table->visualRect(d_->model->index(row, section));
        rect = {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    }
    return ComputeCell(row, columnIndex, rect);
}

// Draws with the canvas's present font and brush, so highlight colours or a handler's changes take
// effect without looking at the state. The text is the field's value for the row the caller has in
// scope.
void TDBGrid::DefaultDrawColumnCell(const TRect& rect, int, TColumn* column, TGridDrawState) {
    canvas_.FillRect(rect);
    TField* f = column ? column->Field() : nullptr;
    const QString text = f ? f->DisplayText() : QString();
    const QFontMetrics fm(canvas_.Font()->ToQFont());
    int x = rect.Left + 2;
    const TAlignment a = column ? column->Alignment() : taLeftJustify;
    // Right alignment leaves 3 pixels: Right 100 with a text of 30 starts at 67. Centred in a cell
    // from 0 to 100, the same text starts at 35.
    if (a == taRightJustify) x = rect.Right - 3 - fm.horizontalAdvance(text);
    else if (a == taCenter) x = rect.Left + (rect.Width() - fm.horizontalAdvance(text)) / 2;
    // Centred vertically; a text taller than the cell starts at its top instead of above it.
    canvas_.TextOut(x, rect.Top + std::max(0, (rect.Height() - fm.height()) / 2), text);
}

void TDBGrid::MoveToRow(int row) {
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || row < 0 || row >= d_->model->rowCount()) return;
    // Rows count from 0 and record numbers from 1, so row 4 is record 5. Nothing is moved when the
    // row is already current.
    if (row != ds->CurrentRow()) ds->SetRecNo(row + 1);
}

// Every condition must agree: grid options, column, field, dataset and data source. The field is
// tested for null before its own conditions are asked.
bool TDBGrid::CellEditable(int columnIndex) const {
    if (columnIndex < 0 || columnIndex >= columns_.Count()) return false;
    TColumn* c = columns_.Items(columnIndex);
    TField* f = c->Field();
    return options_.Contains(dgEditing) && !readOnly_ && !c->ReadOnly() && f && !f->Calculated() && f->DataSet()->CanModify() &&
           !d_->link.ReadOnly();
}

// The dataset moves first, because the marking below acts on the current record, and OnCellClick
// comes last so that it sees the new row and column.
void TDBGrid::UserClickCell(int row, int columnIndex, TShiftState shift) {
    MoveToRow(row);
    SetSelectedIndex(columnIndex);
    if (options_.Contains(dgMultiSelect)) {
        if (shift.Contains(ssCtrl)) {
            // With rows 2 and 5 marked, Ctrl and a click on 5 leaves 2; a plain click on 7 leaves
            // just 7.
            selected_.SetCurrentRowSelected(!selected_.CurrentRowSelected());
        } else {
            selected_.items_.clear();
            selected_.SetCurrentRowSelected(true);
        }
    }
    if (OnCellClick && columnIndex >= 0 && columnIndex < columns_.Count()) OnCellClick(columns_.Items(columnIndex));
}

void TDBGrid::UserDblClickCell(int row, int columnIndex) {
    MoveToRow(row);
    SetSelectedIndex(columnIndex);
    DblClick();
}

// Moves to the cell before checking it, since edit state and field values belong to the current
// record. The text goes into the field; the record is not posted here.
void TDBGrid::UserEditCell(int row, int columnIndex, const QString& text) {
    MoveToRow(row);
    SetSelectedIndex(columnIndex);
    if (!CellEditable(columnIndex)) return;
    TDataSet* ds = DataSet();
    if (ds->State() != dsEdit && ds->State() != dsInsert) {
        // Asks through the link, so the data source may refuse; the state is checked again because
        // a refusal shows there.
        d_->link.Edit();
        if (ds->State() != dsEdit && ds->State() != dsInsert) return;   // the source does not edit
    }
    columns_.Items(columnIndex)->Field()->SetText(text);
}

void TDBGrid::UserClickTitle(int columnIndex) {
    if (columnIndex < 0 || columnIndex >= columns_.Count()) return;
    if (OnTitleClick) OnTitleClick(columns_.Items(columnIndex));
}

// Handles navigation and record commands. Setting `key` to 0 at the end marks it as used; branches
// that return earlier leave it for others, such as the form.
void TDBGrid::KeyDown(Word& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    // A zero key was already used up by the inherited handling.
    if (key == 0) return;
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    const bool multi = options_.Contains(dgMultiSelect);
    // With Shift, both the row left and the row reached are marked: from row 2, Shift+Down marks 2
    // and 3. Ctrl moves without touching the marks, and a plain move clears them.
    auto selectMove = [&](auto move) {
        if (multi && shift.Contains(ssShift)) selected_.SetCurrentRowSelected(true);
        else if (multi && !shift.Contains(ssCtrl)) selected_.Clear();
        move();
        if (multi && shift.Contains(ssShift)) selected_.SetCurrentRowSelected(true);
    };
    // One row less than fits, so a row stays in sight across the jump: 200 pixels at 20 per row
    // give 9. The lower bounds prevent a division by zero and a step of 0.
    const int page = std::max(1, d_->table->viewport()->height() / std::max(1, d_->table->verticalHeader()->defaultSectionSize()) - 1);
    const bool canAppend = options_.Contains(dgEditing) && !readOnly_ && ds->CanModify() && !d_->link.ReadOnly();
    switch (key) {
    case VK_UP:
        selectMove([&] {
            // Leaving a new record that was not filled in discards it instead of storing an empty
            // one.
            if (ds->State() == dsInsert && !ds->Modified()) ds->Cancel();
            else ds->Prior();
        });
        break;
    case VK_DOWN:
        selectMove([&] {
            // Down past the last row appends, as Delphi's grid does.
            if (ds->State() == dsInsert) {
                // A filled-in new record is posted before moving on. For an untouched one the
                // return leaves just the lambda, so no second blank record is added and the key
                // still counts as used.
                if (ds->Modified()) ds->Post();
                else return;
            }
            // On the last record Next reaches the end without changing the record number, which
            // tells "already last" from "just arrived". From 9 of 10 it moves to 10; from 10 it
            // appends.
            const int before = ds->RecNo();
            ds->Next();
            if (ds->Eof() && ds->RecNo() == before && canAppend) ds->Append();
        });
        break;
    case VK_PRIOR: selectMove([&] { ds->MoveBy(-page); }); break;
    case VK_NEXT: selectMove([&] { ds->MoveBy(page); }); break;
    case VK_HOME:
        if (shift.Contains(ssCtrl)) ds->First();
        else SetSelectedIndex(0);
        break;
    case VK_END:
        // Ctrl jumps among records, the plain key among columns. Without columns the index would
        // be -1, which SetSelectedIndex ignores.
        if (shift.Contains(ssCtrl)) ds->Last();
        else SetSelectedIndex(columns_.Count() - 1);
        break;
    case VK_LEFT:
        if (!options_.Contains(dgRowSelect)) SetSelectedIndex(std::max(0, selectedIndex_ - 1));
        break;
    case VK_RIGHT:
        if (!options_.Contains(dgRowSelect)) SetSelectedIndex(std::min(columns_.Count() - 1, selectedIndex_ + 1));
        break;
    case VK_TAB:
        // Tab steps through the columns. Past the first or last one the key is returned unused, so
        // it can still move the focus out of the grid.
        if (!options_.Contains(dgTabs) || shift.Contains(ssCtrl)) return;
        if (shift.Contains(ssShift)) {
            if (selectedIndex_ > 0) SetSelectedIndex(selectedIndex_ - 1);
            else return;
        } else {
            if (selectedIndex_ + 1 < columns_.Count()) SetSelectedIndex(selectedIndex_ + 1);
            else return;
        }
        break;
    case VK_ESCAPE:
        // Used just when there is an edit to cancel; otherwise Escape stays available to the form.
        if (ds->State() == dsEdit || ds->State() == dsInsert) ds->Cancel();
        else return;
        break;
    case VK_INSERT:
        if (shift.Empty() && canAppend) ds->Insert();
        else return;
        break;
    case VK_DELETE:
        // Deleting takes Ctrl+Delete and the same rights as appending.
        if (!shift.Contains(ssCtrl) || !canAppend || ds->IsEmpty()) return;
        // The question is asked just with dgConfirmDelete set; without it the record goes at once.
        if (!options_.Contains(dgConfirmDelete) ||
            MessageDlg(QStringLiteral("Delete record?"), mtConfirmation, mbOKCancel, 0) == mrOk)
            ds->Delete();
        break;
    case VK_F2:
        if (CellEditable(selectedIndex_) && ds->CurrentRow() >= 0) {
            // The editor opens on the dataset's current row, and the column index is converted to
            // its section first.
            const QModelIndex idx = d_->model->index(ds->CurrentRow(), std::max(0, d_->SectionOfColumn(selectedIndex_)));
            if (idx.isValid()) d_->table->edit(idx);
        }
        break;
    default:
        return;
    }
    key = 0;
}

// Claims the keys that would otherwise move the focus between controls. Tab is claimed just with
// dgTabs and without Ctrl, matching the test in KeyDown.
bool TDBGrid::WantsKey(Word key, TShiftState shift) const {
    switch (key) {
    case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
        return true;
    case VK_TAB:
        return options_.Contains(dgTabs) && !shift.Contains(ssCtrl);
    default:
        return false;
    }
}

} // namespace vcl
