// The grid control and its table views (plain and banded) over a data
// source, with the names the screens use: TcxGrid, TcxGridLevel,
// TcxGridDBTableView, TcxGridDBBandedTableView and their columns, the data
// controller (summaries, filter, sorting, grouping), the view data (rows in
// display order), the controller (focus, multi-selection) and the styles.
//
// Rows are read lazily from the dataset: a view over 100,000 records builds
// nothing per row until it sorts, filters, groups or sums.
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
class TcxGrid;
class TcxGridLevel;
class TcxCustomGridTableView;
class TcxGridColumn;
class TcxGridBand;

namespace cxgrid {
class ViewState;   // the view's engine, model and link (cxGridView.cpp)
}

enum TcxDataSortOrder { soNone, soAscending, soDescending };
enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };
enum TcxFilterOperatorKind { foEqual, foNotEqual, foLess, foLessEqual, foGreater, foGreaterEqual, foLike,
                             foNotLike };
enum TcxFilterBoolOperatorKind { fboAnd, fboOr };
enum TcxGridBandFixedKind { fkNone, fkLeft, fkRight };

// ------------------------------------------------------------------ styles
class TcxStyle : public TComponent {
    VCL_CLASS(TcxStyle, TComponent)
public:
    explicit TcxStyle(TComponent* owner = nullptr) : TComponent(owner) {}
    TColor Color() const { return color_; }          // background; clDefault leaves the grid's
    void SetColor(TColor c) { color_ = c; }
    TColor TextColor() const { return textColor_; }  // clDefault leaves the grid's
    void SetTextColor(TColor c) { textColor_ = c; }
    TFont* Font() { return &font_; }
    bool FontAssigned() const { return fontAssigned_; }
    void SetFontAssigned(bool v) { fontAssigned_ = v; }

private:
    TColor color_ = clDefault;
    TColor textColor_ = clDefault;
    TFont font_;
    bool fontAssigned_ = false;
};

// The data module's collection of styles (TcxStyleRepository).
class TcxStyleRepository : public TComponent {
    VCL_CLASS(TcxStyleRepository, TComponent)
public:
    explicit TcxStyleRepository(TComponent* owner = nullptr) : TComponent(owner) {}
    // A new style owned by the repository's owner, as the designer makes them.
    TcxStyle* CreateItem(const QString& name = {});
    // A new style sheet of the kind, owned like the styles.
    template <class Sheet>
    Sheet* CreateStyleSheet(const QString& name = {}) {
        auto* s = new Sheet(Owner() ? Owner() : this);
        if (!name.isEmpty()) s->SetName(name);
        return s;
    }
};

class TcxGridTableViewStyleSheet;

// A view's styles; one it does not set comes from its style sheet, when it has one.
class TcxGridTableViewStyles {
public:
    TcxStyle* Content() const { return Pick(content_, &TcxGridTableViewStyles::content_); }
    void SetContent(TcxStyle* s) { content_ = s; }
    TcxStyle* ContentEven() const { return Pick(contentEven_, &TcxGridTableViewStyles::contentEven_); }
    void SetContentEven(TcxStyle* s) { contentEven_ = s; }
    TcxStyle* ContentOdd() const { return Pick(contentOdd_, &TcxGridTableViewStyles::contentOdd_); }
    void SetContentOdd(TcxStyle* s) { contentOdd_ = s; }
    TcxStyle* Selection() const { return Pick(selection_, &TcxGridTableViewStyles::selection_); }
    void SetSelection(TcxStyle* s) { selection_ = s; }
    TcxStyle* Inactive() const { return Pick(inactive_, &TcxGridTableViewStyles::inactive_); }
    void SetInactive(TcxStyle* s) { inactive_ = s; }
    TcxStyle* Header() const { return Pick(header_, &TcxGridTableViewStyles::header_); }
    void SetHeader(TcxStyle* s) { header_ = s; }
    TcxStyle* Footer() const { return Pick(footer_, &TcxGridTableViewStyles::footer_); }
    void SetFooter(TcxStyle* s) { footer_ = s; }
    TcxStyle* Group() const { return Pick(group_, &TcxGridTableViewStyles::group_); }
    void SetGroup(TcxStyle* s) { group_ = s; }
    // The sheet (usually the data module's) must outlive the views using it.
    TcxGridTableViewStyleSheet* StyleSheet() const { return sheet_; }
    void SetStyleSheet(TcxGridTableViewStyleSheet* s) { sheet_ = s; }

private:
    TcxStyle* Pick(TcxStyle* own, TcxStyle* TcxGridTableViewStyles::*member) const;
    TcxStyle *content_ = nullptr, *contentEven_ = nullptr, *contentOdd_ = nullptr, *selection_ = nullptr,
             *inactive_ = nullptr, *header_ = nullptr, *footer_ = nullptr, *group_ = nullptr;
    TcxGridTableViewStyleSheet* sheet_ = nullptr;
};

// A named set of view styles kept in a style repository (TcxGridTableViewStyleSheet).
class TcxGridTableViewStyleSheet : public TComponent {
    VCL_CLASS(TcxGridTableViewStyleSheet, TComponent)
public:
    explicit TcxGridTableViewStyleSheet(TComponent* owner = nullptr) : TComponent(owner) {}
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c) { caption_ = c; }
    TcxGridTableViewStyles* Styles() { return &styles_; }
    const TcxGridTableViewStyles* Styles() const { return &styles_; }

private:
    QString caption_;
    TcxGridTableViewStyles styles_;
};

// The sheet kind of banded table views.
class TcxGridBandedTableViewStyleSheet : public TcxGridTableViewStyleSheet {
    VCL_CLASS(TcxGridBandedTableViewStyleSheet, TcxGridTableViewStyleSheet)
public:
    using TcxGridTableViewStyleSheet::TcxGridTableViewStyleSheet;
};

inline TcxStyle* TcxGridTableViewStyles::Pick(TcxStyle* own, TcxStyle* TcxGridTableViewStyles::*member) const {
    if (own || !sheet_) return own;
    return sheet_->Styles()->*member;
}

// The grid library's own texts (group box caption and the like) by resource
// name: a localizer installs a source; without one the built-in text stays.
using TcxResourceStringSource = std::function<QString(const QString& id, const QString& builtIn)>;
void SetcxResourceStringSource(TcxResourceStringSource source);
QString cxGetResourceString(const QString& id, const QString& builtIn);

// ------------------------------------------------------- edit properties
// How a column shows and edits its values (the column's PropertiesClass).
class TcxCustomEditProperties {
public:
    virtual ~TcxCustomEditProperties() = default;
    virtual const char* ClassName() const { return "TcxCustomEditProperties"; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) {
        readOnly_ = v;
        Changed();
    }
    TAlignment Alignment() const { return alignment_; }   // horizontal alignment of the cells
    void SetAlignment(TAlignment a) { alignment_ = a; alignmentSet_ = true; }
    bool AlignmentAssigned() const { return alignmentSet_; }
    // The text a cell shows for a value; `fieldText` is the field's display text.
    virtual QString DisplayText(const Variant& value, const QString& fieldText) const;

    // Sender is the column. OnValidate may set Error (with ErrorText) to refuse a typed value.
    std::function<void(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error)> OnValidate;
    TNotifyEvent OnEditValueChanged;
    TNotifyEvent OnChange;
    // The stand-alone editor these properties belong to follows their changes.
    std::function<void()> OnPropertiesChanged;

protected:
    void Changed() {
        if (OnPropertiesChanged) OnPropertiesChanged();
    }

private:
    bool readOnly_ = false;
    TAlignment alignment_ = taLeftJustify;
    bool alignmentSet_ = false;
};

class TcxTextEditProperties : public TcxCustomEditProperties {
public:
    const char* ClassName() const override { return "TcxTextEditProperties"; }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n; }

private:
    int maxLength_ = 0;
};

class TcxMaskEditProperties : public TcxTextEditProperties {
public:
    const char* ClassName() const override { return "TcxMaskEditProperties"; }
    const QString& EditMask() const { return editMask_; }
    void SetEditMask(const QString& m) { editMask_ = m; }

private:
    QString editMask_;
};

// Numbers shown with a FormatFloat mask (empty: the field's own text).
class TcxCurrencyEditProperties : public TcxCustomEditProperties {
public:
    const char* ClassName() const override { return "TcxCurrencyEditProperties"; }
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& f) { displayFormat_ = f; }
    QString DisplayText(const Variant& value, const QString& fieldText) const override;

private:
    QString displayFormat_;
};
class TcxCalcEditProperties : public TcxCurrencyEditProperties {
public:
    const char* ClassName() const override { return "TcxCalcEditProperties"; }
};
class TcxSpinEditProperties : public TcxCurrencyEditProperties {
public:
    const char* ClassName() const override { return "TcxSpinEditProperties"; }
};

// Dates shown with a FormatDateTime format (empty: the field's own text).
class TcxDateEditProperties : public TcxCustomEditProperties {
public:
    const char* ClassName() const override { return "TcxDateEditProperties"; }
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& f) { displayFormat_ = f; }
    QString DisplayText(const Variant& value, const QString& fieldText) const override;

private:
    QString displayFormat_;
};

// A tick: the cell shows "True" when the value equals ValueChecked and
// "False" otherwise; clicking it writes the other value.
class TcxCheckBoxProperties : public TcxCustomEditProperties {
public:
    const char* ClassName() const override { return "TcxCheckBoxProperties"; }
    const Variant& ValueChecked() const { return checked_; }
    void SetValueChecked(const Variant& v) {
        checked_ = v;
        Changed();
    }
    const Variant& ValueUnchecked() const { return unchecked_; }
    void SetValueUnchecked(const Variant& v) {
        unchecked_ = v;
        Changed();
    }
    // Post the row as soon as the tick changes (otherwise when the row is left).
    bool ImmediatePost() const { return immediatePost_; }
    void SetImmediatePost(bool v) { immediatePost_ = v; }
    bool IsChecked(const Variant& value) const;
    QString DisplayText(const Variant& value, const QString& fieldText) const override;

private:
    Variant checked_ = true;
    Variant unchecked_ = false;
    bool immediatePost_ = false;
};

// A text with an ellipsis button; the button runs OnButtonClick.
class TcxButtonEditProperties : public TcxTextEditProperties {
public:
    const char* ClassName() const override { return "TcxButtonEditProperties"; }
    // Sender is the column's view; AButtonIndex counts from 0.
    std::function<void(TObject* Sender, int AButtonIndex)> OnButtonClick;
    // The text cannot be typed, only filled through the button (vsHideCursor).
    bool HideCursor() const { return hideCursor_; }
    void SetHideCursor(bool v) { hideCursor_ = v; }
    // The hint shown over the button (the editor button's Hint).
    const QString& ButtonHint() const { return buttonHint_; }
    void SetButtonHint(const QString& h) { buttonHint_ = h; }

private:
    bool hideCursor_ = false;
    QString buttonHint_;
};

// A memo cell (BlobEditKind bekMemo): the cell shows the text on one line and
// its drop-down button opens the whole text below the cell.
class TcxBlobEditProperties : public TcxCustomEditProperties {
public:
    const char* ClassName() const override { return "TcxBlobEditProperties"; }
};

// --------------------------------------------------------------- rows
// A row of a view as the screens walk it (TcxCustomGridRow). A value that
// stays valid until the view rebuilds its rows; `->` works as on a pointer.
class TcxGridRow {
public:
    TcxGridRow() = default;
    TcxGridRow(TcxCustomGridTableView* view, int index) : view_(view), index_(index) {}
    const TcxGridRow* operator->() const { return this; }
    explicit operator bool() const { return view_ != nullptr && index_ >= 0; }

    int Index() const { return index_; }           // visible row index
    int RecordIndex() const;                        // the record, -1 for a group row
    bool IsData() const;                            // false for group rows
    int Level() const;
    // Group rows, and the data rows of a view with detail levels (master rows).
    bool Expandable() const;
    bool Expanded() const;
    void Expand(bool recursive) const;
    void Collapse(bool recursive) const;
    // Value and display text of the item (column) with that index; for a
    // group row, the grouped value under its own column and Null elsewhere.
    Variant Values(int itemIndex) const;
    QString DisplayTexts(int itemIndex) const;
    bool Selected() const;
    void SetSelected(bool v) const;
    bool Focused() const;
    void SetFocused(bool v) const;
    // A group row's caption ("Caption : value").
    QString GroupText() const;

private:
    TcxCustomGridTableView* view_ = nullptr;
    int index_ = -1;
};
using TcxCustomGridRow = TcxGridRow;
using TcxCustomGridRecord = TcxGridRow;

// --------------------------------------------------------------- columns
// When a cell's editor button shows: on the focused cell, never, or on every row.
enum TcxGridItemShowEditButtons { isebDefault, isebNever, isebAlways };

class TcxGridColumnOptions {
public:
    TcxGridItemShowEditButtons ShowEditButtons() const { return showEditButtons_; }
    void SetShowEditButtons(TcxGridItemShowEditButtons v) { showEditButtons_ = v; }
    bool Editing() const { return editing_; }
    void SetEditing(bool v) { editing_ = v; }
    bool Focusing() const { return focusing_; }
    void SetFocusing(bool v) { focusing_ = v; }
    bool Sorting() const { return sorting_; }
    void SetSorting(bool v) { sorting_ = v; }
    bool Filtering() const { return filtering_; }
    void SetFiltering(bool v) { filtering_ = v; }
    bool Grouping() const { return grouping_; }
    void SetGrouping(bool v) { grouping_ = v; }
    bool Moving() const { return moving_; }
    void SetMoving(bool v) { moving_ = v; }
    bool HorzSizing() const { return horzSizing_; }
    void SetHorzSizing(bool v) { horzSizing_ = v; }

private:
    TcxGridItemShowEditButtons showEditButtons_ = isebDefault;
    bool editing_ = true, focusing_ = true, sorting_ = true, filtering_ = true, grouping_ = true,
         moving_ = true, horzSizing_ = true;
};

class TcxGridItemDataBinding {
public:
    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& n);
    TField* Field() const;   // the bound field of the open dataset, nullptr otherwise

private:
    friend class TcxGridColumn;
    TcxGridColumn* column_ = nullptr;
    QString fieldName_;
};

class TcxGridColumnStyles {
public:
    TcxStyle* Content() const { return content_; }
    void SetContent(TcxStyle* s) { content_ = s; }
    TcxStyle* Header() const { return header_; }
    void SetHeader(TcxStyle* s) { header_ = s; }

private:
    TcxStyle *content_ = nullptr, *header_ = nullptr;
};

class TcxGridTableDataCellViewInfo;
using TcxGridTableDataCellCustomDrawEvent = std::function<void(
    TcxCustomGridTableView* Sender, TcxCanvas* ACanvas, TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone)>;

class TcxGridColumn : public TComponent {
    VCL_CLASS(TcxGridColumn, TComponent)
public:
    ~TcxGridColumn() override;

    TcxCustomGridTableView* GridView() const { return view_; }
    // Position in the view's columns; moving it reorders them.
    int Index() const;
    void SetIndex(int i);
    int VisibleIndex() const;   // among visible columns, -1 when hidden

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    int Width() const { return width_; }
    void SetWidth(int w);
    // The least width ColumnAutoWidth leaves the column (0: none).
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int w);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    TAlignment HeaderAlignmentHorz() const { return headerAlignment_; }
    void SetHeaderAlignmentHorz(TAlignment a);
    TcxGridColumnOptions* Options() { return &options_; }
    TcxGridItemDataBinding* DataBinding() { return &binding_; }
    const TcxGridItemDataBinding* DataBinding() const { return &binding_; }
    TcxGridColumnStyles* Styles() { return &styles_; }

    TcxDataSortOrder SortOrder() const { return sortOrder_; }
    void SetSortOrder(TcxDataSortOrder o);
    int SortIndex() const { return sortIndex_; }
    void SetSortIndex(int i);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int i);   // -1 removes the column from grouping

    // Properties: text by default; SetPropertiesClass<TcxCheckBoxProperties>()
    // replaces them and returns the new ones.
    TcxCustomEditProperties* Properties() const { return properties_.get(); }
    template <class P>
    P* SetPropertiesClass() {
        auto p = std::make_unique<P>();
        P* raw = p.get();
        properties_ = std::move(p);
        PropertiesChanged();
        return raw;
    }
    template <class P>
    P* PropertiesAs() const { return dynamic_cast<P*>(properties_.get()); }
    // The properties of one record's cell: OnGetProperties may hand others
    // (kept by the screen, e.g. a button on some rows only); the column's
    // own otherwise, and always for a group row.
    std::function<void(TcxGridColumn* Sender, TcxCustomGridRecord ARecord, TcxCustomEditProperties*& AProperties)>
        OnGetProperties;
    TcxCustomEditProperties* RecordProperties(const TcxCustomGridRecord& ARecord) const;
    template <class P>
    P* RecordPropertiesAs(const TcxCustomGridRecord& ARecord) const { return dynamic_cast<P*>(RecordProperties(ARecord)); }

    // Per-column cell drawing, run before the view's own handler.
    TcxGridTableDataCellCustomDrawEvent OnCustomDrawCell;
    // Sender is the column; the text can be replaced.
    std::function<void(TcxGridColumn* Sender, TcxCustomGridRecord ARecord, QString& AText)> OnGetDisplayText;
    // Header click (before the view's OnColumnHeaderClick).
    TNotifyEvent OnHeaderClick;

    explicit TcxGridColumn(TComponent* owner = nullptr);
    // internal
    void AttachTo(TcxCustomGridTableView* view);

private:
    friend class TcxCustomGridTableView;
    friend class TcxGridItemDataBinding;
    void PropertiesChanged();
    void Changed(bool layout);
    TcxCustomGridTableView* view_ = nullptr;
    QString caption_;
    int width_ = 64;
    int minWidth_ = 0;
    bool visible_ = true;
    TAlignment headerAlignment_ = taLeftJustify;
    TcxGridColumnOptions options_;
    TcxGridItemDataBinding binding_;
    TcxGridColumnStyles styles_;
    TcxDataSortOrder sortOrder_ = soNone;
    int sortIndex_ = -1;
    int groupIndex_ = -1;
    std::unique_ptr<TcxCustomEditProperties> properties_;
};

class TcxGridDBColumn : public TcxGridColumn {
    VCL_CLASS(TcxGridDBColumn, TcxGridColumn)
public:
    explicit TcxGridDBColumn(TComponent* owner = nullptr) : TcxGridColumn(owner) {}
};

class TcxGridBandedColumnPosition {
public:
    int BandIndex() const { return bandIndex_; }
    void SetBandIndex(int i);
    int ColIndex() const { return colIndex_; }
    void SetColIndex(int i);
    int RowIndex() const { return rowIndex_; }
    void SetRowIndex(int i) { rowIndex_ = i; }

private:
    friend class TcxGridBandedColumn;
    TcxGridColumn* column_ = nullptr;
    int bandIndex_ = 0, colIndex_ = -1, rowIndex_ = 0;
};

class TcxGridBandedColumn : public TcxGridColumn {
    VCL_CLASS(TcxGridBandedColumn, TcxGridColumn)
public:
    explicit TcxGridBandedColumn(TComponent* owner = nullptr);
    TcxGridBandedColumnPosition* Position() { return &position_; }

private:
    TcxGridBandedColumnPosition position_;
};

class TcxGridDBBandedColumn : public TcxGridBandedColumn {
    VCL_CLASS(TcxGridDBBandedColumn, TcxGridBandedColumn)
public:
    explicit TcxGridDBBandedColumn(TComponent* owner = nullptr) : TcxGridBandedColumn(owner) {}
};

// --------------------------------------------------------------- cell drawing
class TcxGridTableDataCellViewInfo {
public:
    TcxCustomGridRecord GridRecord() const { return record_; }
    TcxGridColumn* Item() const { return item_; }
    bool Selected() const { return selected_; }
    bool Focused() const { return focused_; }   // the focused cell of the focused row
    TRect Bounds() const { return bounds_; }
    Variant Value() const { return value_; }
    const QString& Text() const { return text_; }
    // internal
    TcxCustomGridRecord record_;
    TcxGridColumn* item_ = nullptr;
    bool selected_ = false, focused_ = false;
    TRect bounds_;
    Variant value_;
    QString text_;
};

// --------------------------------------------------------------- summaries
class TcxDataSummaryItem {
public:
    int Index() const { return index_; }
    TcxSummaryKind Kind() const { return kind_; }
    void SetKind(TcxSummaryKind k);
    // The field summed; empty means the field of Column.
    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& n);
    // The column the footer shows the item under (DevExpress' Column / ItemLink).
    TcxGridColumn* Column() const { return column_; }
    void SetColumn(TcxGridColumn* c);
    // FormatFloat mask for the value; with skNone the text shown as it is.
    const QString& Format() const { return format_; }
    void SetFormat(const QString& f);

    // The footer text can be replaced: Sender is this item.
    std::function<void(TcxDataSummaryItem* Sender, const Variant& AValue, bool AIsFooter, QString& AText)> OnGetText;

private:
    friend class TcxDataSummaryItems;
    friend class TcxDataSummary;
    class TcxDataSummary* owner_ = nullptr;
    int index_ = 0;
    TcxSummaryKind kind_ = skNone;
    QString fieldName_;
    TcxGridColumn* column_ = nullptr;
    QString format_;
};
using TcxGridDBTableSummaryItem = TcxDataSummaryItem;
using TcxGridDBBandedTableSummaryItem = TcxDataSummaryItem;

class TcxDataSummaryItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TcxDataSummaryItem* Items(int i) const { return items_.at(static_cast<size_t>(i)).get(); }
    TcxDataSummaryItem* Add();
    // Delphi's Add(column, position, kind, format) shape, for short set-ups.
    TcxDataSummaryItem* Add(TcxGridColumn* column, TcxSummaryKind kind, const QString& format = {});
    void Delete(int i);
    void Clear();
    // The first item shown under the column, nullptr when none.
    TcxDataSummaryItem* ItemOfColumn(const TcxGridColumn* c) const;

private:
    friend class TcxDataSummary;
    class TcxDataSummary* owner_ = nullptr;
    std::vector<std::unique_ptr<TcxDataSummaryItem>> items_;
};

class TcxDataSummary {
public:
    TcxDataSummary();
    TcxDataSummaryItems* FooterSummaryItems() { return &footer_; }
    // Over the records that pass the filter, whatever is collapsed.
    Variant FooterSummaryValues(int index) const;
    // The text the footer shows (format, then OnGetText).
    QString FooterSummaryTexts(int index) const;
    // Recomputes now (the view does it itself when its data changes).
    void Calculate();

    // internal
    void Invalidate() { valid_ = false; }
    cxgrid::ViewState* state_ = nullptr;

private:
    void Ensure() const;
    TcxDataSummaryItems footer_;
    mutable std::vector<Variant> values_;
    mutable bool valid_ = false;
};

// --------------------------------------------------------------- filter
class TcxFilterCriteriaItemList {
public:
    TcxFilterBoolOperatorKind BoolOperatorKind() const { return boolOp_; }
    void SetBoolOperatorKind(TcxFilterBoolOperatorKind k);
    // A condition on a column's value; displayText only labels it.
    void AddItem(TcxGridColumn* column, TcxFilterOperatorKind op, const Variant& value,
                 const QString& displayText = {});
    TcxFilterCriteriaItemList* AddItemList(TcxFilterBoolOperatorKind boolOp);
    int Count() const { return static_cast<int>(entries_.size()); }
    void Clear();

private:
    friend class TcxDataFilterCriteria;
    struct Entry {
        TcxGridColumn* column = nullptr;
        TcxFilterOperatorKind op = foEqual;
        Variant value;
        std::unique_ptr<TcxFilterCriteriaItemList> list;
    };
    void Changed();
    class TcxDataFilterCriteria* owner_ = nullptr;
    TcxFilterBoolOperatorKind boolOp_ = fboAnd;
    std::vector<Entry> entries_;
};

class TcxDataFilterCriteria {
public:
    TcxDataFilterCriteria();
    TcxFilterCriteriaItemList* Root() { return &root_; }
    bool Active() const { return active_; }
    void SetActive(bool v);
    bool IsEmpty() const { return root_.Count() == 0; }
    void Clear();
    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    // True when the record (of the view's dataset) passes the criteria.
    bool Accepts(int record) const;

    // internal
    void Changed();
    cxgrid::ViewState* state_ = nullptr;

private:
    bool Matches(const TcxFilterCriteriaItemList& list, int record) const;
    TcxFilterCriteriaItemList root_;
    bool active_ = false;
    int updating_ = 0;
    bool pending_ = false;
};

// --------------------------------------------------------------- data controller
class TcxDataControllerGroups {
public:
    void FullExpand();
    void FullCollapse();
    int GroupingItemCount() const;
    // internal
    TcxCustomGridTableView* view_ = nullptr;
};

class TcxGridDBDataController {
public:
    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* ds);
    TDataSet* DataSet() const;
    const QString& KeyFieldNames() const { return keyFieldNames_; }
    void SetKeyFieldNames(const QString& k) { keyFieldNames_ = k; }
    // A detail view's records under a master row: those whose DetailKeyFieldNames
    // value equals the master record's MasterKeyFieldNames value (the master
    // view's KeyFieldNames when empty). One field each.
    const QString& DetailKeyFieldNames() const { return detailKeyFieldNames_; }
    void SetDetailKeyFieldNames(const QString& k);
    const QString& MasterKeyFieldNames() const { return masterKeyFieldNames_; }
    void SetMasterKeyFieldNames(const QString& k);
    // dcoImmediatePost: a value typed into a cell is posted at once.
    bool ImmediatePost() const { return immediatePost_; }
    void SetImmediatePost(bool v) { immediatePost_ = v; }

    // Records of the dataset (dataset order), through the dataset's filter.
    int RecordCount() const;
    Variant Values(int recordIndex, int itemIndex) const;
    // Writes through the dataset: moves to the record, Edit, sets, Post.
    void SetValues(int recordIndex, int itemIndex, const Variant& v);
    QString DisplayTexts(int recordIndex, int itemIndex) const;
    // Records that pass the view's filter, in display order.
    int FilteredRecordCount() const;
    int FilteredRecordIndex(int index) const;

    int FocusedRecordIndex() const;
    void SetFocusedRecordIndex(int r);
    int FocusedRowIndex() const;
    void SetFocusedRowIndex(int r);
    TcxGridColumn* GetItemByFieldName(const QString& name) const;

    TcxDataSummary* Summary() { return &summary_; }
    TcxDataFilterCriteria* Filter() { return &filter_; }
    TcxDataControllerGroups* Groups() { return &groups_; }
    // Removes every sort order (and the grouping unless kept).
    void ClearSorting(bool keepGroupIndices);
    void ClearGrouping();
    void BeginUpdate();
    void EndUpdate();

    // internal
    TcxCustomGridTableView* view_ = nullptr;

private:
    TDataSource* dataSource_ = nullptr;
    QString keyFieldNames_;
    QString detailKeyFieldNames_, masterKeyFieldNames_;
    bool immediatePost_ = false;
    TcxDataSummary summary_;
    TcxDataFilterCriteria filter_;
    TcxDataControllerGroups groups_;
};

// --------------------------------------------------------------- view data and controller
class TcxGridViewData {
public:
    int RowCount() const;
    TcxGridRow Rows(int index) const;
    int RecordCount() const { return RowCount(); }
    TcxGridRow Records(int index) const { return Rows(index); }
    // Expands (collapses) every group; recursive reaches the nested ones.
    void Expand(bool recursive);
    void Collapse(bool recursive);
    // internal
    TcxCustomGridTableView* view_ = nullptr;
};

class TcxGridTableController {
public:
    int FocusedRowIndex() const;
    void SetFocusedRowIndex(int i);
    TcxGridRow FocusedRow() const;
    TcxGridRow FocusedRecord() const { return FocusedRow(); }
    int FocusedRecordIndex() const;
    void SetFocusedRecordIndex(int r);
    TcxGridColumn* FocusedColumn() const;
    void SetFocusedColumn(TcxGridColumn* c);
    TcxGridColumn* FocusedItem() const { return FocusedColumn(); }
    int FocusedColumnIndex() const;
    void SetFocusedColumnIndex(int visibleIndex);

    // Selected rows in the order they were selected. Without multi-selection
    // the focused row is the selection.
    int SelectedRowCount() const;
    TcxGridRow SelectedRows(int i) const;
    int SelectedRecordCount() const { return SelectedRowCount(); }
    TcxGridRow SelectedRecords(int i) const { return SelectedRows(i); }
    void SelectAll();
    void ClearSelection();
    void GoToFirst();
    void GoToLast();
    void GoToNext();
    void GoToPrev();
    // internal
    TcxCustomGridTableView* view_ = nullptr;
};

// --------------------------------------------------------------- options
class TcxGridTableOptionsView {
public:
    bool Footer() const { return footer_; }
    void SetFooter(bool v);
    bool GroupByBox() const { return groupByBox_; }
    void SetGroupByBox(bool v);
    bool Header() const { return header_; }
    void SetHeader(bool v);
    bool Indicator() const { return indicator_; }
    void SetIndicator(bool v) { indicator_ = v; }
    bool ColumnAutoWidth() const { return columnAutoWidth_; }
    void SetColumnAutoWidth(bool v);
    bool BandHeaders() const { return bandHeaders_; }
    void SetBandHeaders(bool v);
    // Height of the column header in pixels; 0 fits the font.
    int HeaderHeight() const { return headerHeight_; }
    void SetHeaderHeight(int h);
    // Rows as tall as their memo cells' text wrapped at the column's width.
    bool CellAutoHeight() const { return cellAutoHeight_; }
    void SetCellAutoHeight(bool v);
    // internal
    TcxCustomGridTableView* view_ = nullptr;

private:
    bool footer_ = false, groupByBox_ = true, header_ = true, indicator_ = false, columnAutoWidth_ = false,
         bandHeaders_ = true, cellAutoHeight_ = false;
    int headerHeight_ = 0;
};

class TcxGridTableOptionsBehavior {
public:
    // Enter (Shift+Enter) moves the focus to the next (previous) focusable cell of the row.
    bool GoToNextCellOnEnter() const { return goToNextCellOnEnter_; }
    void SetGoToNextCellOnEnter(bool v) { goToNextCellOnEnter_ = v; }
    // A new record takes the focus on its first focusable cell.
    bool FocusFirstCellOnNewRecord() const { return focusFirstCellOnNewRecord_; }
    void SetFocusFirstCellOnNewRecord(bool v) { focusFirstCellOnNewRecord_ = v; }
    // Tab (Shift+Tab) moves the focus to the next (previous) focusable cell of
    // the row instead of to the next control.
    bool FocusCellOnTab() const { return focusCellOnTab_; }
    void SetFocusCellOnTab(bool v) { focusCellOnTab_ = v; }
    // With FocusCellOnTab: past the row's last (first) cell Tab goes on to the
    // next (previous) row's first (last) cell.
    bool FocusCellOnCycle() const { return focusCellOnCycle_; }
    void SetFocusCellOnCycle(bool v) { focusCellOnCycle_ = v; }

private:
    bool goToNextCellOnEnter_ = false, focusFirstCellOnNewRecord_ = false, focusCellOnTab_ = false,
         focusCellOnCycle_ = false;
};

// The row at the top of a view that starts a new record when clicked.
class TcxGridNewItemRowOptions {
public:
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    // The hint the row shows; by default the grid library's own text.
    QString InfoText() const;
    void SetInfoText(const QString& t);
    // internal
    TcxCustomGridTableView* view_ = nullptr;

private:
    bool visible_ = false;
    QString infoText_;
    bool infoTextSet_ = false;
};

class TcxGridTableOptionsData {
public:
    bool Editing() const { return editing_; }
    void SetEditing(bool v) { editing_ = v; }
    bool Inserting() const { return inserting_; }
    void SetInserting(bool v) { inserting_ = v; }
    bool Deleting() const { return deleting_; }
    void SetDeleting(bool v) { deleting_ = v; }
    bool Appending() const { return appending_; }
    void SetAppending(bool v) { appending_ = v; }

private:
    bool editing_ = true, inserting_ = true, deleting_ = true, appending_ = false;
};

class TcxGridTableOptionsSelection {
public:
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v);
    bool CellSelect() const { return cellSelect_; }
    void SetCellSelect(bool v) { cellSelect_ = v; }
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v) { hideSelection_ = v; }
    bool InvertSelect() const { return invertSelect_; }
    void SetInvertSelect(bool v) { invertSelect_ = v; }
    // internal
    TcxCustomGridTableView* view_ = nullptr;

private:
    bool multiSelect_ = false, cellSelect_ = true, hideSelection_ = false, invertSelect_ = true;
};

// --------------------------------------------------------------- views
using TcxGridCellClickEvent = std::function<void(TcxCustomGridTableView* Sender, TcxGridTableDataCellViewInfo* ACellViewInfo,
                                                 TMouseButton AButton, TShiftState AShift, bool& AHandled)>;
using TcxGridFocusedRecordChangedEvent = std::function<void(TcxCustomGridTableView* Sender, TcxCustomGridRecord APrevFocusedRecord,
                                                            TcxCustomGridRecord AFocusedRecord, bool ANewItemRecordFocusingChanged)>;
using TcxGridFocusedItemChangedEvent = std::function<void(TcxCustomGridTableView* Sender, TcxGridColumn* APrevFocusedItem,
                                                          TcxGridColumn* AFocusedItem)>;
using TcxGridColumnEvent = std::function<void(TcxCustomGridTableView* Sender, TcxGridColumn* AColumn)>;
using TcxGridRecordEvent = std::function<void(TcxCustomGridTableView* Sender, TcxCustomGridRecord ARecord)>;

class TcxCustomGridTableView : public TComponent {
    VCL_CLASS(TcxCustomGridTableView, TComponent)
public:
    ~TcxCustomGridTableView() override;

    // The grid showing this view (through a level), nullptr when none.
    TcxGrid* Control() const { return grid_; }
    TcxGrid* Site() const { return grid_; }

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TcxGridColumn* Columns(int i) const { return columns_.at(static_cast<size_t>(i)); }
    int ItemCount() const { return ColumnCount(); }
    TcxGridColumn* Items(int i) const { return Columns(i); }
    int VisibleColumnCount() const;
    TcxGridColumn* VisibleColumns(int i) const;
    // A new column of the view's column class, owned by the view's owner.
    virtual TcxGridColumn* CreateColumn(const QString& name = {}) = 0;
    TcxGridColumn* GetColumnByFieldName(const QString& fieldName) const;
    int IndexOfColumn(const TcxGridColumn* c) const;

    TcxGridDBDataController* DataController() { return &dataController_; }
    TcxGridViewData* ViewData() { return &viewData_; }
    TcxGridTableController* Controller() { return &controller_; }
    TcxGridTableOptionsView* OptionsView() { return &optionsView_; }
    TcxGridTableOptionsData* OptionsData() { return &optionsData_; }
    TcxGridTableOptionsSelection* OptionsSelection() { return &optionsSelection_; }
    TcxGridTableOptionsBehavior* OptionsBehavior() { return &optionsBehavior_; }
    TcxGridNewItemRowOptions* NewItemRow() { return &newItemRow_; }
    TcxGridTableViewStyles* Styles() { return &styles_; }

    // Batches changes of columns, sorting and filters into one rebuild.
    void BeginUpdate();
    void EndUpdate();
    bool Focused() const;
    // Rebuilds rows and summaries from the dataset now.
    void Refresh();

    // What a cell looks like: the view's styles, then the column's and the
    // view's OnCustomDrawCell, as painting runs them. Row in display order.
    TGridCellStyle CellStyle(int rowIndex, TcxGridColumn* column);
    // The text a footer cell under the column shows (summary items joined by blanks).
    QString FooterText(TcxGridColumn* column);

    // ---- user actions (the widget and the test robot both come here; each
    // runs the screen's handlers inside the guarded dispatch)
    // Clicks a cell: focuses the row (ctrl/shift extend a multi-selection)
    // and the column; on a check-box column toggles the tick.
    void UserClickCell(int rowIndex, TcxGridColumn* column, TShiftState shift = TShiftState());
    void UserDblClickCell(int rowIndex, TcxGridColumn* column);
    // Types a value into a cell (OnValidate, then the field's SetText).
    void UserEditCell(int rowIndex, TcxGridColumn* column, const QString& text);
    void UserClickHeader(TcxGridColumn* column);
    void UserClickButton(int rowIndex, TcxGridColumn* column, int buttonIndex = 0);
    // The hint of a cell under the mouse: its button's, empty without one.
    QString CellHint(int rowIndex, TcxGridColumn* column);
    // Expands or collapses a group row, or the details of a master row.
    void UserToggleGroup(int rowIndex);
    // The drop-down button of a memo cell: its whole text opens below the cell.
    void UserDropDownMemo(int rowIndex, TcxGridColumn* column);
    // The memo drop-down open now, and its text (empty when none is open).
    bool MemoDroppedDown() const;
    QString MemoDropDownText() const;
    // Clicks the new-item row: the row being edited is posted and a record appended.
    void UserClickNewItemRow();
    // Enter (or Shift+Enter) with GoToNextCellOnEnter, Tab with FocusCellOnTab:
    // the next (previous) cell; with cycle, past the row's end the next row's.
    void UserGoToNextCell(bool backwards = false, bool cycle = false);

    TcxGridTableDataCellCustomDrawEvent OnCustomDrawCell;
    TNotifyEvent OnDblClick;
    TcxGridCellClickEvent OnCellClick;
    TcxGridCellClickEvent OnCellDblClick;
    TcxGridFocusedRecordChangedEvent OnFocusedRecordChanged;
    TcxGridFocusedItemChangedEvent OnFocusedItemChanged;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TcxGridColumnEvent OnColumnHeaderClick;
    TNotifyEvent OnSelectionChanged;
    // A group row or a master row was collapsed (by the user or by code, one row at a time).
    TcxGridRecordEvent OnCollapsed;

    // internal
    cxgrid::ViewState* State() const { return state_.get(); }
    void SetControl(TcxGrid* grid);
    void ColumnAdded(TcxGridColumn* c);
    void ColumnRemoved(TcxGridColumn* c);
    void ColumnMoved(TcxGridColumn* c, int newIndex);
    void LayoutChanged();
    void DataChanged();
    virtual bool IsBanded() const { return false; }
    std::vector<TcxGridColumn*> DisplayColumns() const;   // visible columns in screen order
    // The views of the visible child levels of this view's level.
    std::vector<TcxCustomGridTableView*> DetailViews() const;
    // The level showing this view (top-level or child), nullptr when none.
    TcxGridLevel* Level() const;

protected:
    explicit TcxCustomGridTableView(TComponent* owner);

private:
    std::unique_ptr<cxgrid::ViewState> state_;
    TcxGrid* grid_ = nullptr;
    std::vector<TcxGridColumn*> columns_;
    TcxGridDBDataController dataController_;
    TcxGridViewData viewData_;
    TcxGridTableController controller_;
    TcxGridTableOptionsView optionsView_;
    TcxGridTableOptionsData optionsData_;
    TcxGridTableOptionsSelection optionsSelection_;
    TcxGridTableOptionsBehavior optionsBehavior_;
    TcxGridNewItemRowOptions newItemRow_;
    TcxGridTableViewStyles styles_;
};

class TcxGridTableView : public TcxCustomGridTableView {
    VCL_CLASS(TcxGridTableView, TcxCustomGridTableView)
public:
    explicit TcxGridTableView(TComponent* owner = nullptr) : TcxCustomGridTableView(owner) {}
    TcxGridColumn* CreateColumn(const QString& name = {}) override;
};

class TcxGridDBTableView : public TcxGridTableView {
    VCL_CLASS(TcxGridDBTableView, TcxGridTableView)
public:
    explicit TcxGridDBTableView(TComponent* owner = nullptr) : TcxGridTableView(owner) {}
    TcxGridDBColumn* CreateColumn(const QString& name = {}) override;
};

class TcxGridBand {
public:
    int Index() const { return index_; }
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    int Width() const { return width_; }   // 0: the sum of its columns
    void SetWidth(int w) { width_ = w; }
    TcxGridBandFixedKind FixedKind() const { return fixedKind_; }
    void SetFixedKind(TcxGridBandFixedKind k);
    TAlignment HeaderAlignmentHorz() const { return alignment_; }
    void SetHeaderAlignmentHorz(TAlignment a);

private:
    friend class TcxGridBands;
    class TcxGridBandedTableView* view_ = nullptr;
    int index_ = 0;
    QString caption_;
    bool visible_ = true;
    int width_ = 0;
    TcxGridBandFixedKind fixedKind_ = fkNone;
    TAlignment alignment_ = taCenter;
};

class TcxGridBands {
public:
    int Count() const { return static_cast<int>(bands_.size()); }
    TcxGridBand* Items(int i) const { return bands_.at(static_cast<size_t>(i)).get(); }
    TcxGridBand* Add();
    // internal
    class TcxGridBandedTableView* view_ = nullptr;

private:
    std::vector<std::unique_ptr<TcxGridBand>> bands_;
};

class TcxGridBandedTableView : public TcxGridTableView {
    VCL_CLASS(TcxGridBandedTableView, TcxGridTableView)
public:
    explicit TcxGridBandedTableView(TComponent* owner = nullptr);
    TcxGridBands* Bands() { return &bands_; }
    TcxGridBandedColumn* CreateColumn(const QString& name = {}) override;
    bool IsBanded() const override { return true; }

private:
    TcxGridBands bands_;
};

class TcxGridDBBandedTableView : public TcxGridBandedTableView {
    VCL_CLASS(TcxGridDBBandedTableView, TcxGridBandedTableView)
public:
    explicit TcxGridDBBandedTableView(TComponent* owner = nullptr) : TcxGridBandedTableView(owner) {}
    TcxGridDBBandedColumn* CreateColumn(const QString& name = {}) override;
};

// --------------------------------------------------------------- grid and levels
class TcxGridLevel : public TComponent {
    VCL_CLASS(TcxGridLevel, TComponent)
public:
    explicit TcxGridLevel(TComponent* owner = nullptr) : TComponent(owner) {}
    ~TcxGridLevel() override;
    TcxCustomGridTableView* GridView() const { return view_; }
    void SetGridView(TcxCustomGridTableView* v);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c) { caption_ = c; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    // Child levels: their views are shown under each master row of this one.
    TcxGridLevel* Add(const QString& name = {});
    int Count() const { return static_cast<int>(children_.size()); }
    TcxGridLevel* Items(int i) const { return children_.at(static_cast<size_t>(i)); }
    TcxGridLevel* Parent() const { return parent_; }
    // internal
    TcxGrid* grid_ = nullptr;

private:
    TcxCustomGridTableView* view_ = nullptr;
    QString caption_;
    bool visible_ = true;
    TcxGridLevel* parent_ = nullptr;
    std::vector<TcxGridLevel*> children_;
};

class TcxGridLevels {
public:
    int Count() const { return static_cast<int>(levels_.size()); }
    TcxGridLevel* Items(int i) const { return levels_.at(static_cast<size_t>(i)); }
    // A new level owned by the grid's owner.
    TcxGridLevel* Add(const QString& name = {});
    // internal
    TcxGrid* grid_ = nullptr;
    std::vector<TcxGridLevel*> levels_;
};

// The grid control: shows the view of its first visible level.
class TcxGrid : public TCustomControl {
    VCL_CLASS(TcxGrid, TCustomControl)
public:
    explicit TcxGrid(TComponent* owner);
    ~TcxGrid() override;

    TcxGridLevels* Levels() { return &levels_; }
    TcxCustomGridTableView* ActiveView() const;
    TcxCustomGridTableView* FocusedView() const { return ActiveView(); }
    // A view owned by the grid's owner, of the given class, on a new level.
    template <class V>
    V* CreateView(const QString& name = {}) {
        V* v = new V(Owner());
        if (!name.isEmpty()) v->SetName(name);
        Levels()->Add()->SetGridView(v);
        return v;
    }

    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(Char& key) override;
    bool WantsKey(Word key, TShiftState shift) const override;

    // What the grid shows, row by row, as a user reads it: the active view's
    // rows, its new-item row and the detail rows under expanded master rows
    // (a header row with the detail view's captions, one row per record, and
    // when the detail view has a footer, its summaries over those records).
    enum class TShownRowKind { Data, Group, NewItem, DetailHeader, Detail, DetailFooter };
    struct TShownRow {
        TShownRowKind kind;
        int viewRow;          // the view's row (Data, Group); the master's row for detail rows; -1 otherwise
        QStringList texts;    // the cells' texts (a group's caption, the new-item row's hint)
    };
    std::vector<TShownRow> ShownRows() const;

    // internal
    void ViewChanged();
    void RepaintRows();
    QWidget* TreeWidget() const;

protected:
    void EnabledChanged() override;

private:
    class Widgets;
    std::unique_ptr<Widgets> w_;
    TcxGridLevels levels_;
};

} // namespace vcl
