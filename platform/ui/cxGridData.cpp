/*
 * Turns a record source into the ordered, filtered and grouped rows of a grid, and supplies the
 * value comparison, summaries and filter matching that go with it. Rebuild takes the source, items
 * and filter, produces the record order and cuts it into a tree of groups; BuildRows then flattens
 * the expanded part of that tree into visible rows. The lookups translate between record numbers,
 * positions in the sorted data and visible rows, and they reflect the state at the last Rebuild.
 * Expanding or collapsing reruns only BuildRows. Summarize reads the sorted data by position,
 * while Matches evaluates a filter tree through a callback and needs no view.
 */
#include "platform/ui/cxGridData.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <optional>

namespace vcl::cxdata {

namespace {

// Sort keys and direct comparisons both come from this one collator, so the order produced by
// sorting agrees with the equality test that later splits groups.
QCollator& Collator() {
    static QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return c;
}

// Bool counts as a number, so false sorts before true as 0 and 1.
bool IsNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float:
    case QMetaType::Bool: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool IsDate(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime;
}

QDateTime AsDateTime(const QVariant& v) {
    // Wall times as UTC, as the fields give them: no local time involved.
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0), Qt::UTC);
    // Every bare time gets the same date, so two of them compare by clock time alone.
    if (v.typeId() == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), v.toTime(), Qt::UTC);
    return v.toDateTime();
}

template <class T>
int Sign(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

// A value prepared once per record so sorting does not re-collate texts.
struct SortValue {
    // The order of the enumerators matters: ComparePrepared falls back on it when two kinds
    // differ, giving numbers, then dates, then texts.
    enum Kind { Null, Number, Date, Text } kind = Null;
    double number = 0;
    QDateTime date;
    // Optional because QCollatorSortKey has no default constructor; it is set exactly when kind is
    // Text, which is what lets ComparePrepared dereference it.
    std::optional<QCollatorSortKey> text;
};

SortValue Prepare(const QVariant& v) {
    SortValue s;
    if (VarIsNull(v)) return s;
    if (IsNumber(v)) { s.kind = SortValue::Number; s.number = v.toDouble(); return s; }
    if (IsDate(v)) { s.kind = SortValue::Date; s.date = AsDateTime(v); return s; }
    s.kind = SortValue::Text;
    s.text = Collator().sortKey(v.toString());
    return s;
}

// Returns -1, 0 or 1. Nulls rank below every value and equal each other, so they come first in
// ascending order and last in descending order, where the caller negates the result.
int ComparePrepared(const SortValue& a, const SortValue& b) {
    if (a.kind == SortValue::Null || b.kind == SortValue::Null)
        return Sign(a.kind == SortValue::Null ? 0 : 1, b.kind == SortValue::Null ? 0 : 1);
    if (a.kind == b.kind) {
        switch (a.kind) {
        case SortValue::Number: return Sign(a.number, b.number);
        case SortValue::Date: return Sign(a.date, b.date);
        case SortValue::Text: { const int c = a.text->compare(*b.text); return c < 0 ? -1 : (c > 0 ? 1 : 0); }
        default: return 0;
        }
    }
    // Mixed kinds never happen within one field; keep an order anyway.
    return Sign(static_cast<int>(a.kind), static_cast<int>(b.kind));
}

} // namespace

// Three-way comparison for unprepared values, used for group breaks, Min/Max and filters. Nulls
// rank lowest, as in ComparePrepared.
int CompareValues(const Variant& a, const Variant& b) {
    const bool an = VarIsNull(a), bn = VarIsNull(b);
    if (an || bn) return Sign(an ? 0 : 1, bn ? 0 : 1);
    if (IsNumber(a) && IsNumber(b)) return Sign(a.toDouble(), b.toDouble());
    if (IsNumber(a) != IsNumber(b)) {
        // A number against a text that reads as one (a typed filter value).
        bool ok = false;
        // Exactly one side is a number here, so only the text side's conversion sets ok. The
        // number 9 against the text "10" gives 9 < 10 numerically; against "abc" the conversion
        // fails and both sides end up compared as text.
        const double x = IsNumber(a) ? a.toDouble() : a.toString().toDouble(&ok);
        const double y = IsNumber(b) ? b.toDouble() : b.toString().toDouble(&ok);
        if (ok) return Sign(x, y);
    }
    if (IsDate(a) && IsDate(b)) return Sign(AsDateTime(a), AsDateTime(b));
    const int c = Collator().compare(a.toString(), b.toString());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Gives a null value when the item has no field or there is no source; an item index out of range
// throws from at().
Variant ViewEngine::ItemValue(int record, int item) const {
    const int field = items_.at(static_cast<size_t>(item)).field;
    if (field < 0 || !source_) return Variant();
    return source_->Value(record, field);
}

// Recomputes everything derived from the source, items and filter. Group ids are renumbered here,
// so ids obtained earlier no longer apply; expansion survives because it is stored by value path.
void ViewEngine::Rebuild() {
    const int n = source_ ? source_->RecordCount() : 0;

    groupItems_.clear();
    std::vector<int> sortItems;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        // A grouped item is left out of sortItems because its key already leads the sort; its own
        // sort setting then only decides the direction, with None meaning ascending.
        if (items_[static_cast<size_t>(i)].groupIndex >= 0) groupItems_.push_back(i);
        else if (items_[static_cast<size_t>(i)].sort != SortDir::None) sortItems.push_back(i);
    }
    std::stable_sort(groupItems_.begin(), groupItems_.end(), [&](int a, int b) {
        return items_[static_cast<size_t>(a)].groupIndex < items_[static_cast<size_t>(b)].groupIndex;
    });
    std::stable_sort(sortItems.begin(), sortItems.end(), [&](int a, int b) {
        return items_[static_cast<size_t>(a)].sortIndex < items_[static_cast<size_t>(b)].sortIndex;
    });

    order_.clear();
    dataIndex_.clear();
    groups_.clear();
    topGroups_.clear();
    recordGroup_.clear();
    rows_.clear();
    recordRow_.clear();

    // With no filter, grouping or sorting, a row number is the record number. order_ and the other
    // tables then stay empty, and each lookup has to test identity_ before indexing them.
    identity_ = !filter_ && groupItems_.empty() && sortItems.empty();
    // Kept in the other modes too: BuildRows uses it as the record count to size recordRow_.
    identityCount_ = n;
    if (identity_) return;

    order_.reserve(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        if (!filter_ || filter_(r)) order_.push_back(r);

    // Sort keys: grouping levels first, then the sorted items.
    struct Key { int item; bool desc; };
    std::vector<Key> keys;
    for (int g : groupItems_)
        keys.push_back({g, items_[static_cast<size_t>(g)].sort == SortDir::Desc});
    for (int s : sortItems)
        keys.push_back({s, items_[static_cast<size_t>(s)].sort == SortDir::Desc});
    if (!keys.empty()) {
        // Indexed by key and then by record number, not by position, so the entries stay valid
        // while order_ is being rearranged. Records the filter dropped keep an unused Null entry.
        std::vector<std::vector<SortValue>> prepared(keys.size());
        for (size_t k = 0; k < keys.size(); ++k) {
            prepared[k].resize(static_cast<size_t>(n));
            for (int r : order_) prepared[k][static_cast<size_t>(r)] = Prepare(ItemValue(r, keys[k].item));
        }
        // order_ starts in ascending record order and the sort is stable, so records equal on all
        // keys stay in source order, even under a descending key.
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            for (size_t k = 0; k < keys.size(); ++k) {
                int c = ComparePrepared(prepared[k][static_cast<size_t>(a)], prepared[k][static_cast<size_t>(b)]);
                if (keys[k].desc) c = -c;
                if (c != 0) return c < 0;
            }
            return false;
        });
    }

    // The inverse of order_; -1 marks a record the filter removed.
    dataIndex_.assign(static_cast<size_t>(n), -1);
    for (int i = 0; i < static_cast<int>(order_.size()); ++i) dataIndex_[static_cast<size_t>(order_[static_cast<size_t>(i)])] = i;

    // One pass over the sorted records opens a group wherever a value changes. For records A/x,
    // A/y, B/y, position 0 opens A and x, position 1 closes x and opens y, and position 2 closes A
    // and y at 2 and opens B with a new y.
    if (!groupItems_.empty()) {
        recordGroup_.assign(static_cast<size_t>(n), -1);
        const int levels = static_cast<int>(groupItems_.size());
        std::vector<int> open(static_cast<size_t>(levels), -1);   // current node per level
        std::vector<Variant> current(static_cast<size_t>(levels));
        for (int i = 0; i < static_cast<int>(order_.size()); ++i) {
            const int r = order_[static_cast<size_t>(i)];
            bool changed = false;
            for (int l = 0; l < levels; ++l) {
                const Variant v = ItemValue(r, groupItems_[static_cast<size_t>(l)]);
                // Once an outer level has changed, the inner levels must start new groups even if
                // their own value is the same, otherwise a group would span two parents.
                if (!changed && open[static_cast<size_t>(l)] >= 0 &&
                    CompareValues(v, current[static_cast<size_t>(l)]) == 0)
                    continue;
                changed = true;
                if (open[static_cast<size_t>(l)] >= 0) groups_[static_cast<size_t>(open[static_cast<size_t>(l)])].last = i;
                GroupNode node;
                node.level = l;
                // Levels run from outer to inner, so open[l - 1] already holds the parent that
                // applies to this record.
                node.parent = l > 0 ? open[static_cast<size_t>(l - 1)] : -1;
                node.item = groupItems_[static_cast<size_t>(l)];
                node.value = v;
                node.first = i;
                node.last = i + 1;
                const int id = static_cast<int>(groups_.size());
                groups_.push_back(node);
                if (node.parent >= 0) groups_[static_cast<size_t>(node.parent)].children.push_back(id);
                else topGroups_.push_back(id);
                open[static_cast<size_t>(l)] = id;
                current[static_cast<size_t>(l)] = v;
            }
            // Records are tied to their innermost group; outer groups are reached through parent.
            recordGroup_[static_cast<size_t>(r)] = open[static_cast<size_t>(levels - 1)];
        }
        // The groups still open at the end have no following change to close them, so their range
        // is extended to the end of the data.
        for (int l = 0; l < levels; ++l)
            if (open[static_cast<size_t>(l)] >= 0) groups_[static_cast<size_t>(open[static_cast<size_t>(l)])].last = static_cast<int>(order_.size());
        // Runs after the tree is complete since PathKey follows parent links. A group whose path
        // was not stored starts collapsed.
        for (int g = 0; g < static_cast<int>(groups_.size()); ++g)
            groups_[static_cast<size_t>(g)].expanded = expandedPaths_.count(PathKey(g)) > 0;
    }
    BuildRows();
}

// Joins the values from the outermost group down to this one, each followed by a separator, so the
// same value under two parents gives two different keys. Nulls get a marker of their own.
QString ViewEngine::PathKey(int group) const {
    QString key;
    for (int g = group; g >= 0; g = groups_[static_cast<size_t>(g)].parent) {
        const Variant& v = groups_[static_cast<size_t>(g)].value;
        key.prepend((VarIsNull(v) ? QStringLiteral("\x02") : v.toString()) + QChar(0x1f));
    }
    return key;
}

// Must run after any change to an expanded flag, because rows_ and recordRow_ hold the flattened
// result. Records inside collapsed groups, or filtered out, keep -1 in recordRow_.
void ViewEngine::BuildRows() {
    rows_.clear();
    recordRow_.clear();
    if (identity_ || groupItems_.empty()) return;   // rows are order_ itself
    for (int g : topGroups_) AppendGroupRows(g);
    recordRow_.assign(static_cast<size_t>(identityCount_), -1);
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        if (rows_[static_cast<size_t>(i)].record >= 0) recordRow_[static_cast<size_t>(rows_[static_cast<size_t>(i)].record)] = i;
}

void ViewEngine::AppendGroupRows(int group) {
    const GroupNode& node = groups_[static_cast<size_t>(group)];
    rows_.push_back({-1, group, node.level});
    if (!node.expanded) return;
    // Only innermost groups list records; an outer group's range covers the same records, so
    // adding them here as well would show them twice.
    if (!node.children.empty()) {
        for (int c : node.children) AppendGroupRows(c);
        return;
    }
    for (int i = node.first; i < node.last; ++i)
        rows_.push_back({order_[static_cast<size_t>(i)], -1, node.level + 1});
}

int ViewEngine::RowCount() const {
    if (identity_) return identityCount_;
    if (groupItems_.empty()) return static_cast<int>(order_.size());
    return static_cast<int>(rows_.size());
}

// An index out of range yields a default row. Without grouping, each row is a record at level 0.
ViewRow ViewEngine::Row(int index) const {
    if (index < 0 || index >= RowCount()) return {};
    if (identity_) return {index, -1, 0};
    if (groupItems_.empty()) return {order_[static_cast<size_t>(index)], -1, 0};
    return rows_[static_cast<size_t>(index)];
}

int ViewEngine::DataCount() const {
    return identity_ ? identityCount_ : static_cast<int>(order_.size());
}

int ViewEngine::DataRecord(int index) const {
    if (index < 0 || index >= DataCount()) return -1;
    return identity_ ? index : order_[static_cast<size_t>(index)];
}

// Returns -1 for a record that is out of range or filtered out. Collapsed groups do not matter
// here, unlike in RowOfRecord.
int ViewEngine::DataIndexOfRecord(int record) const {
    if (identity_) return record >= 0 && record < identityCount_ ? record : -1;
    if (record < 0 || record >= static_cast<int>(dataIndex_.size())) return -1;
    return dataIndex_[static_cast<size_t>(record)];
}

int ViewEngine::RowOfRecord(int record) const {
    if (identity_ || groupItems_.empty()) return DataIndexOfRecord(record);
    if (record < 0 || record >= static_cast<int>(recordRow_.size())) return -1;
    return recordRow_[static_cast<size_t>(record)];
}

// recordGroup_ is empty when nothing is grouped, so the range check also answers -1 in that case.
int ViewEngine::GroupOfRecord(int record) const {
    if (record < 0 || record >= static_cast<int>(recordGroup_.size())) return -1;
    return recordGroup_[static_cast<size_t>(record)];
}

// Walks the subtree with an explicit stack when recursive and rebuilds the rows once at the end. A
// group expanded under a collapsed parent stays hidden until that parent opens.
void ViewEngine::SetExpanded(int group, bool expanded, bool recursive) {
    if (group < 0 || group >= GroupCount()) return;
    std::vector<int> todo{group};
    while (!todo.empty()) {
        const int g = todo.back();
        todo.pop_back();
        GroupNode& node = groups_[static_cast<size_t>(g)];
        node.expanded = expanded;
        if (expanded) expandedPaths_.insert(PathKey(g));
        else expandedPaths_.erase(PathKey(g));
        if (recursive) todo.insert(todo.end(), node.children.begin(), node.children.end());
    }
    BuildRows();
}

void ViewEngine::ExpandAll() {
    for (int g = 0; g < GroupCount(); ++g) {
        groups_[static_cast<size_t>(g)].expanded = true;
        expandedPaths_.insert(PathKey(g));
    }
    BuildRows();
}

void ViewEngine::CollapseAll() {
    for (auto& g : groups_) g.expanded = false;
    // Clears every stored path, including those of groups absent from the current tree, such as
    // ones the filter hides.
    expandedPaths_.clear();
    BuildRows();
}

// Expands the record's innermost group and all its ancestors. Ungrouped or filtered-out records
// have no group, so the loop does not run.
void ViewEngine::MakeRecordVisible(int record) {
    bool changed = false;
    for (int g = GroupOfRecord(record); g >= 0; g = groups_[static_cast<size_t>(g)].parent) {
        if (!groups_[static_cast<size_t>(g)].expanded) {
            groups_[static_cast<size_t>(g)].expanded = true;
            expandedPaths_.insert(PathKey(g));
            changed = true;
        }
    }
    if (changed) BuildRows();
}

} // namespace vcl::cxdata

namespace vcl::cxdata {

// Works on the half-open range [first, last) of data positions, the same form as a group's first
// and last; a negative last means up to the end.
Variant Summarize(const ViewEngine& view, const RecordSource& source, int field,
                  SummaryKind kind, int first, int last) {
    if (last < 0) last = view.DataCount();
    // Counts records, not values, so nulls are included and no field is needed.
    if (kind == SummaryKind::Count) return Variant(last - first);
    if (kind == SummaryKind::None || field < 0) return Variant();
    double sum = 0;
    int count = 0;
    if (kind == SummaryKind::Sum || kind == SummaryKind::Average) {
        for (int i = first; i < last; ++i) {
            double x;
            // Values that give no number are left out of the divisor too: 10, a skipped value and
            // 20 average to 15, not 10.
            if (!source.Number(view.DataRecord(i), field, x)) continue;
            sum += x;
            ++count;
        }
        // With nothing to add up the result is null rather than 0, which also avoids dividing by
        // zero.
        if (count == 0) return Variant();
        return Variant(kind == SummaryKind::Sum ? sum : sum / count);
    }
    Variant best;
    for (int i = first; i < last; ++i) {
        const Variant v = source.Value(view.DataRecord(i), field);
        if (VarIsNull(v)) continue;
        ++count;
        switch (kind) {
        case SummaryKind::Sum:
        case SummaryKind::Average:
            sum += v.toDouble();
            break;
        case SummaryKind::Min:
            // The strict comparison keeps the first of several equal values.
            if (VarIsNull(best) || CompareValues(v, best) < 0) best = v;
            break;
        case SummaryKind::Max:
            if (VarIsNull(best) || CompareValues(v, best) > 0) best = v;
            break;
        default:
            break;
        }
    }
    if (count == 0) return Variant();
    if (kind == SummaryKind::Sum) return Variant(sum);
    if (kind == SummaryKind::Average) return Variant(sum / count);
    return best;
}

namespace {

// SQL-like pattern: % any run, _ one character.
bool LikeMatch(const QString& text, const QString& pattern) {
    const qsizetype n = text.size(), m = pattern.size();
    std::vector<char> prev(static_cast<size_t>(n + 1), 0), cur(static_cast<size_t>(n + 1), 0);
    prev[0] = 1;
    for (qsizetype j = 1; j <= m; ++j) {
        const QChar p = pattern[j - 1];
        // Position 0 stands for no text consumed, which only a pattern made of leading "%" can
        // match.
        cur[0] = prev[0] && p == u'%';
        for (qsizetype i = 1; i <= n; ++i) {
            // Either "%" stands for nothing (prev[i]) or it takes in one more character (cur[i -
            // 1]).
            if (p == u'%') cur[static_cast<size_t>(i)] = prev[static_cast<size_t>(i)] || cur[static_cast<size_t>(i - 1)];
            else if (p == u'_' || p.toCaseFolded() == text[i - 1].toCaseFolded())
                cur[static_cast<size_t>(i)] = prev[static_cast<size_t>(i - 1)];
            else cur[static_cast<size_t>(i)] = 0;
        }
        std::swap(prev, cur);
    }
    return prev[static_cast<size_t>(n)] != 0;
}

} // namespace

bool MatchesCondition(const Variant& value, FilterOp op, const Variant& operand) {
    switch (op) {
    case FilterOp::Like:
    case FilterOp::NotLike: {
        // Handled before the null rules below, so a null value fails Like and passes NotLike.
        const bool m = !VarIsNull(value) && LikeMatch(value.toString(), operand.toString());
        return op == FilterOp::Like ? m : !m;
    }
    default:
        break;
    }
    const bool vn = VarIsNull(value), on = VarIsNull(operand);
    if (vn || on) {
        // Only equality means something against a null.
        if (op == FilterOp::Equal) return vn && on;
        // A null differs from any non-null operand, while the ordering operators are false as soon
        // as either side is null.
        if (op == FilterOp::NotEqual) return vn != on;
        return false;
    }
    const int c = CompareValues(value, operand);
    switch (op) {
    case FilterOp::Equal: return c == 0;
    case FilterOp::NotEqual: return c != 0;
    case FilterOp::Less: return c < 0;
    case FilterOp::LessEqual: return c <= 0;
    case FilterOp::Greater: return c > 0;
    case FilterOp::GreaterEqual: return c >= 0;
    default: return false;
    }
}

// Evaluates the tree recursively and stops at the first child that decides the outcome, so valueOf
// may not be called for every item.
bool Matches(const FilterNode& node, const std::function<Variant(int item)>& valueOf) {
    if (!node.isList) return MatchesCondition(valueOf(node.item), node.op, node.value);
    // An empty list accepts everything, even with Or; nested inside an Or list it therefore makes
    // that list true.
    if (node.children.empty()) return true;
    for (const FilterNode& c : node.children) {
        const bool m = Matches(c, valueOf);
        if (node.boolOp == FilterBool::And && !m) return false;
        if (node.boolOp == FilterBool::Or && m) return true;
    }
    // No child decided early: for And all of them held, for Or none did.
    return node.boolOp == FilterBool::And;
}

} // namespace vcl::cxdata
