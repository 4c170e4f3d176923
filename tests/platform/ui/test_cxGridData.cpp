/*
 * Checks how a ViewEngine turns source records into visible rows, and how Summarize and
 * MatchesCondition treat values, nulls included. Apart from the operator table at the end, the
 * tests share one path: fill an in-memory table, hand it to the engine with its items, call
 * Rebuild, then compare row order or totals. Items and filter are set before Rebuild, whereas
 * ExpandAll and MakeRecordVisible act on rows already built and need no second call.
 */
#include "platform/ui/cxGridData.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::cxdata;

namespace {

struct Table : RecordSource {
    std::vector<std::vector<Variant>> rows;
    int RecordCount() const override { return static_cast<int>(rows.size()); }
    // at() throws on a bad index, so a wrong record or field number fails the test instead of
    // reading stray memory.
    Variant Value(int r, int f) const override { return rows.at(static_cast<size_t>(r)).at(static_cast<size_t>(f)); }
};

// field 0: region, 1: amount, 2: name
Table Sample() {
    Table t;
    t.rows = {{"Sul", 10.0, "Beto"},   {"Norte", 5.0, "Ana"},  {"Sul", Variant(), "Caio"},
              {"Norte", 7.5, "Ávila"}, {"Leste", 1.0, "Zeca"}, {"Sul", 2.0, "abel"}};
    return t;
}

// Lists the record number behind every visible row, top to bottom; group rows show up as -1.
std::vector<int> RecordsOfRows(const ViewEngine& e) {
    std::vector<int> out;
    for (int i = 0; i < e.RowCount(); ++i) out.push_back(e.Row(i).record);
    return out;
}

} // namespace

TEST(cxGridData, WithoutSortFilterOrGroupRowsAreRecords) {
    Table t = Sample();
    ViewEngine e;
    e.SetSource(&t);
    e.SetItems({{0}, {1}, {2}});
    e.Rebuild();
    EXPECT_EQ(RecordsOfRows(e), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(e.RowOfRecord(3), 3);
}

TEST(cxGridData, SortsByItemsInSortIndexOrderNullsFirstTextsByCollation) {
    Table t = Sample();
    ViewEngine e;
    e.SetSource(&t);
    // Item fields are source field, sort direction, sort index and, where given, group index; -1
    // as sort index leaves the item out of the sort.
    e.SetItems({{0, SortDir::Desc, 0}, {1, SortDir::Asc, 1}, {2}});
    e.Rebuild();
    // Sul (null, 2, 10), Norte (5, 7.5), Leste
    EXPECT_EQ(RecordsOfRows(e), (std::vector<int>{2, 5, 0, 1, 3, 4}));
    EXPECT_EQ(e.RowOfRecord(0), 2);

    e.SetItems({{0}, {1}, {2, SortDir::Asc, 0}});
    e.Rebuild();
    // abel, Ana, Ávila, Beto, Caio, Zeca: accents and case do not push a name to the end
    EXPECT_EQ(RecordsOfRows(e), (std::vector<int>{5, 1, 3, 0, 2, 4}));
}

TEST(cxGridData, FilterHidesRecordsFromRowsAndSummaries) {
    Table t = Sample();
    ViewEngine e;
    e.SetSource(&t);
    e.SetItems({{0}, {1}, {2}});
    FilterNode root;
    root.isList = true;
    FilterNode sul;
    sul.item = 0;
    sul.op = FilterOp::Equal;
    sul.value = "Sul";
    root.children.push_back(sul);
    // The lambda holds root and t by reference, so both must outlive the Rebuild that runs it.
    // Passing the item number straight to Value works because items and fields are numbered alike
    // here.
    e.SetFilter([&](int r) { return Matches(root, [&](int item) { return t.Value(r, item); }); });
    e.Rebuild();
    EXPECT_EQ(RecordsOfRows(e), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(e.RowOfRecord(1), -1);
    EXPECT_DOUBLE_EQ(Summarize(e, t, 1, SummaryKind::Sum).toDouble(), 12.0);
    // Count includes record 2, whose amount is null, but Average skips it: (10 + 2) / 2 = 6, not
    // 12 / 3.
    EXPECT_EQ(Summarize(e, t, 1, SummaryKind::Count).toInt(), 3);
    EXPECT_DOUBLE_EQ(Summarize(e, t, 1, SummaryKind::Min).toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(Summarize(e, t, 1, SummaryKind::Average).toDouble(), 6.0);
}

TEST(cxGridData, SummaryOfNoValuesIsNullButCountIsZero) {
    Table t;
    ViewEngine e;
    e.SetSource(&t);
    e.SetItems({{0}});
    e.Rebuild();
    EXPECT_TRUE(VarIsNull(Summarize(e, t, 0, SummaryKind::Sum)));
    EXPECT_EQ(Summarize(e, t, 0, SummaryKind::Count).toInt(), 0);
}

TEST(cxGridData, GroupsStartCollapsedExpandAllShowsEveryRecordUnderItsGroup) {
    Table t = Sample();
    ViewEngine e;
    e.SetSource(&t);
    e.SetItems({{0, SortDir::None, -1, 0}, {1}, {2}});
    e.Rebuild();
    ASSERT_EQ(e.RowCount(), 3);   // Leste, Norte, Sul
    EXPECT_EQ(e.Group(e.Row(0).group).value.toString(), "Leste");
    // Record 0 passes no filter test here; it has no row because its group, Sul, is still
    // collapsed.
    EXPECT_EQ(e.RowOfRecord(0), -1);

    e.ExpandAll();
    std::vector<int> recs = RecordsOfRows(e);
    EXPECT_EQ(recs, (std::vector<int>{-1, 4, -1, 1, 3, -1, 0, 2, 5}));
    EXPECT_EQ(e.Row(1).level, 1);

    // Expansion survives a rebuild; a collapsed group hides only its own rows.
    e.SetExpanded(e.Row(2).group, false, false);
    e.Rebuild();
    EXPECT_EQ(RecordsOfRows(e), (std::vector<int>{-1, 4, -1, -1, 0, 2, 5}));
    // Opens Norte again, giving Leste, 4, Norte, 1, 3, so record 3 lands on row 4.
    e.MakeRecordVisible(3);
    EXPECT_EQ(e.RowOfRecord(3), 4);
}

TEST(cxGridData, NestedGroupsAndGroupSummaries) {
    Table t = Sample();
    // Repeats record 0, so two records share the Beto sub-group and Sul still has three children.
    t.rows.push_back({"Sul", 10.0, "Beto"});
    ViewEngine e;
    e.SetSource(&t);
    e.SetItems({{0, SortDir::None, -1, 0}, {2, SortDir::None, -1, 1}, {1}});
    e.Rebuild();
    e.ExpandAll();
    // Sul has sub-groups abel, Beto (two records), Caio
    const int sul = e.GroupOfRecord(2);   // Sul / Caio
    ASSERT_GE(sul, 0);
    const GroupNode& caio = e.Group(sul);
    const GroupNode& region = e.Group(caio.parent);
    EXPECT_EQ(region.value.toString(), "Sul");
    EXPECT_EQ(region.children.size(), 3u);
    // The 1 is a source field, not an item: item 1 is the name here, yet the amounts are summed,
    // 10 + 10 + 2 with Caio's null skipped.
    EXPECT_DOUBLE_EQ(Summarize(e, t, 1, SummaryKind::Sum, region.first, region.last).toDouble(), 22.0);
}

TEST(cxGridData, ConditionOperators) {
    // Null equals null and differs from "x", but fails Greater and even Like "%"; the number 5
    // equals the text "5", and Like ignores case.
    struct Case { Variant v; FilterOp op; Variant operand; bool expected; };
    const Case cases[] = {
        {5.0, FilterOp::Greater, 4.0, true},      {5.0, FilterOp::LessEqual, 5.0, true},
        {5.0, FilterOp::Equal, "5", true},        {Variant(), FilterOp::Equal, Variant(), true},
        {Variant(), FilterOp::Greater, 1.0, false}, {"Florianópolis", FilterOp::Like, "flor%", true},
        {"Ana", FilterOp::Like, "_na", true},     {"Ana", FilterOp::NotLike, "B%", true},
        {Variant(), FilterOp::Like, "%", false},  {"x", FilterOp::NotEqual, Variant(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesCondition(c.v, c.op, c.operand), c.expected) << c.v.toString().toStdString() << " " << c.operand.toString().toStdString();
}
