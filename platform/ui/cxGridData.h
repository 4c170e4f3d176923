// The widget-free part of the grid views: which records a view shows, in which
// order, under which groups, and the footer summaries over them. The views and
// their Qt model read rows from here; nothing here touches a widget.
#pragma once

#include "platform/sys/SysUtils.h"

#include <functional>
#include <set>
#include <vector>

namespace vcl::cxdata {

// Read access to the records behind a view, by record index (dataset order).
class RecordSource {
public:
    virtual ~RecordSource() = default;
    virtual int RecordCount() const = 0;
    virtual Variant Value(int record, int field) const = 0;
    // A number for sums: false when the value is null.
    virtual bool Number(int record, int field, double& out) const {
        const Variant v = Value(record, field);
        if (VarIsNull(v)) return false;
        out = v.toDouble();
        return true;
    }
};

enum class SortDir { None, Asc, Desc };

// Orders two values as the grids do: nulls first, numbers and dates by value,
// texts by the Portuguese collation; -1, 0 or 1.
int CompareValues(const Variant& a, const Variant& b);

// A row of the view: a data row (group == -1) or a group row.
struct ViewRow {
    int record = -1;   // data row: its record; group row: -1
    int group = -1;    // index of the group node for a group row
    int level = 0;     // nesting depth (data rows sit one below their group)
};

struct GroupNode {
    int level = 0;
    int parent = -1;
    int item = -1;         // the grouping item (column) of this level
    Variant value;         // the grouped value, from the group's first record
    int first = 0;         // range of the group's records in DataOrder
    int last = 0;          // one past the end
    bool expanded = false;
    std::vector<int> children;   // sub-groups, in order
};

class ViewEngine {
public:
    struct Item {
        int field = -1;              // source field, -1 when unbound
        SortDir sort = SortDir::None;
        int sortIndex = -1;          // order among the sorted items
        int groupIndex = -1;         // grouping level, -1 when not grouped
    };

    void SetSource(const RecordSource* source) { source_ = source; }
    void SetItems(std::vector<Item> items) { items_ = std::move(items); }
    const std::vector<Item>& Items() const { return items_; }
    // Records for which the filter answers false are left out.
    void SetFilter(std::function<bool(int record)> filter) { filter_ = std::move(filter); }

    // Recomputes order, groups and rows from the source. Expanded groups stay
    // expanded when their values still exist.
    void Rebuild();

    // Visible rows in display order (collapsed groups hide their rows).
    int RowCount() const;
    ViewRow Row(int index) const;
    // Every record that passes the filter, in display order, whatever is collapsed.
    int DataCount() const;
    int DataRecord(int index) const;
    // Visible row of a record, -1 when filtered out or inside a collapsed group.
    int RowOfRecord(int record) const;
    // Position of a record in DataOrder, -1 when filtered out.
    int DataIndexOfRecord(int record) const;

    int GroupCount() const { return static_cast<int>(groups_.size()); }
    const GroupNode& Group(int index) const { return groups_.at(static_cast<size_t>(index)); }
    int GroupingLevels() const { return static_cast<int>(groupItems_.size()); }
    void SetExpanded(int group, bool expanded, bool recursive);
    void ExpandAll();
    void CollapseAll();
    // The innermost group holding a record (-1 without grouping).
    int GroupOfRecord(int record) const;
    // Expands the groups on the way to a record so it gets a visible row.
    void MakeRecordVisible(int record);

private:
    Variant ItemValue(int record, int item) const;
    void BuildRows();
    void AppendGroupRows(int group);
    QString PathKey(int group) const;

    const RecordSource* source_ = nullptr;
    std::vector<Item> items_;
    std::function<bool(int)> filter_;

    bool identity_ = true;            // no filter, sort or grouping: row i is record i
    int identityCount_ = 0;
    std::vector<int> order_;          // filtered and sorted records
    std::vector<int> dataIndex_;      // record -> position in order_, -1 when filtered out
    std::vector<int> groupItems_;     // items by grouping level
    std::vector<GroupNode> groups_;
    std::vector<int> topGroups_;
    std::vector<int> recordGroup_;    // record -> innermost group
    std::vector<ViewRow> rows_;
    std::vector<int> recordRow_;      // record -> visible row, -1 when hidden
    std::set<QString> expandedPaths_;
};

enum class SummaryKind { None, Sum, Min, Max, Count, Average };

// A summary over the records DataOrder[first, last) of a view: Count is the
// number of records; the others skip nulls and give Null when nothing is left.
Variant Summarize(const ViewEngine& view, const RecordSource& source, int field,
                  SummaryKind kind, int first = 0, int last = -1);

// Filter criteria: a tree of conditions on items joined by And/Or.
enum class FilterOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Like, NotLike };
enum class FilterBool { And, Or };

struct FilterNode {
    bool isList = false;
    FilterBool boolOp = FilterBool::And;   // lists
    std::vector<FilterNode> children;      // lists
    int item = -1;                         // conditions
    FilterOp op = FilterOp::Equal;
    Variant value;
};

// True when the value meets the condition; Like uses % and _ and ignores case.
bool MatchesCondition(const Variant& value, FilterOp op, const Variant& operand);
// An empty list matches every record.
bool Matches(const FilterNode& node, const std::function<Variant(int item)>& valueOf);

} // namespace vcl::cxdata
