// Layout of band reports, asserted on the display list.
#include "platform/print/print.h"
#include "tests/platform/print/ReportTestRows.h"

#include "platform/sys/Clock.h"

#include <QDateTime>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace vcl;
using kaldo::test::RowsPipeline;

namespace {

// Rows count from 1, so N holds 1..n and the last NOME is "Linha n"; with n at 0 the result is an
// empty set. NOME is text and N an int, so hooks can read the row number without parsing it.
std::vector<QVariantMap> NumberedRows(int n) {
    std::vector<QVariantMap> rows;
    for (int i = 1; i <= n; ++i) rows.push_back({{"NOME", QStringLiteral("Linha %1").arg(i)}, {"N", i}});
    return rows;
}

// A4 portrait, 10 mm margins: the body runs from y 10 to y 287 less the footer.
std::unique_ptr<TReport> NewReport() {
    auto r = std::make_unique<TReport>();
    // The order is left, top, right, bottom. On A4 this leaves 210 - 20 = 190 mm for the bands'
    // width, and the first band starts at y 10, which is why most expected positions below begin
    // with "10 +".
    r->SetMargins(10, 10, 10, 10);
    return r;
}

// The band attaches itself to the body through its constructor, and the tests never delete the
// pointer they get back. Use it only while the report is alive. Bands of different kinds may be
// made in any order, since the kind decides where they print, but bands of one kind print in the
// order of creation.
TReportBand* NewBand(TReportBody* body, TBandKind kind, double height, const QString& name = {}) {
    auto* b = new TReportBand(body, kind);
    b->SetHeight(height);
    b->SetName(name);
    return b;
}

// Bounds are relative to the parent container and in the report's current units, so an element at
// top 1 in a region at top 10 lies 11 below the top of the band. T needs a constructor that takes
// the parent.
template <class T>
T* Put(TReportContainer* parent, const QString& name, double l, double t, double w, double h) {
    auto* e = new T(parent);
    e->SetName(name);
    e->SetBounds(l, t, w, h);
    return e;
}

TReportLabel* Label(TReportContainer* parent, const QString& name, const QString& caption, double l, double t,
                    double w = 40, double h = 5) {
    auto* e = Put<TReportLabel>(parent, name, l, t, w, h);
    e->SetCaption(caption);
    return e;
}

// The element holds only the field's name. The value is read from the pipeline's current row as
// the band prints, so one element gives a different text for each row.
TReportDBText* Field(TReportContainer* parent, const QString& name, const QString& field, double l, double t,
                     double w = 40, double h = 5) {
    auto* e = Put<TReportDBText>(parent, name, l, t, w, h);
    e->SetDataField(field);
    return e;
}

// Texts of one element on a page, in order.
QStringList TextsOf(const TDisplayPage& page, const QString& name) {
    // Items come in display-list order, so when elements of several bands share a name the list
    // shows the order in which those bands printed.
    QStringList out;
    for (const TDisplayItem* it : page.FindAll(name)) out << it->Text;
    return out;
}

} // namespace

TEST(ReportLayout, PageCountFieldShowsTheTotalOnEveryPageAfterTwoPasses) {
    RowsPipeline rows(NumberedRows(60));
    auto r = NewReport();
    r->SetPipeline(&rows);
    auto* footer = NewBand(r.get(), TBandKind::PageFooter, 10);
    auto* page = Put<TReportSystemData>(footer, "pagina", 0, 2, 30, 5);
    page->SetData(TSystemDataKind::PageNumber);
    page->SetText("Página ");
    // This field is what forces the second pass: "de 3" cannot be written on page 1 until the
    // whole report has been laid out once.
    auto* count = Put<TReportSystemData>(footer, "total", 40, 2, 30, 5);
    count->SetData(TSystemDataKind::PageCount);
    count->SetText("de ");
    auto* detail = NewBand(r.get(), TBandKind::Detail, 10, "detalhe");
    Field(detail, "nome", "NOME", 0, 0);
    int hookCalls = 0;
    QList<int> countsSeenInSecondPass;
    // The hook runs in both passes, so anything it accumulates is counted twice unless it checks
    // SecondPass(). The page total is recorded only in the second pass, where it is already final.
    detail->BeforePrint = [&](TReportBand*, bool&) {
        ++hookCalls;
        if (r->SecondPass()) countsSeenInSecondPass << r->PageCount();
    };

    const TReportDocument& doc = r->Prepare();

    // 267 mm of body per page (297 less margins and footer): 26 rows of 10 mm.
    ASSERT_EQ(doc.PageCount(), 3);
    // SetText gives a prefix and the number follows it, so page 2 reads "Página 2" and "de 3".
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(TextsOf(doc.Page(p), "pagina"), QStringList{QStringLiteral("Página %1").arg(p)});
        EXPECT_EQ(TextsOf(doc.Page(p), "total"), QStringList{"de 3"});
    }
    // After 26 rows 7 mm are left, too little for another 10 mm band, and the row moves on whole
    // instead of being split. The 60 rows therefore fall as 26 + 26 + 8.
    EXPECT_EQ(TextsOf(doc.Page(1), "nome").size(), 26);
    EXPECT_EQ(TextsOf(doc.Page(3), "nome").size(), 8);
    EXPECT_EQ(TextsOf(doc.Page(3), "nome").last(), "Linha 60");
    // 60 rows times two passes. PrintCount() below gives 60, not 120, because it covers the final
    // pass only.
    EXPECT_EQ(hookCalls, 120);
    EXPECT_EQ(countsSeenInSecondPass.size(), 60);
    EXPECT_EQ(countsSeenInSecondPass.count(3), 60);
    EXPECT_EQ(detail->PrintCount(), 60);
    // The footer sits at the foot of the page, not under the last row.
    EXPECT_NEAR(doc.Page(3).Find("pagina")->Rect.top(), 297 - 10 - 10 + 2, 1e-6);
}

TEST(ReportLayout, WithoutPageCountTheReportIsLaidOutOnce) {
    RowsPipeline rows(NumberedRows(30));
    auto r = NewReport();
    r->SetPipeline(&rows);
    auto* detail = NewBand(r.get(), TBandKind::Detail, 10);
    Field(detail, "nome", "NOME", 0, 0);
    auto* footer = NewBand(r.get(), TBandKind::PageFooter, 10);
    // A page number is known as soon as its page is being laid out, so unlike a page count it
    // needs no second pass. Without SetText the field prints the bare number.
    Put<TReportSystemData>(footer, "pagina", 0, 0, 20, 5)->SetData(TSystemDataKind::PageNumber);
    int hookCalls = 0;
    detail->BeforePrint = [&](TReportBand*, bool&) { ++hookCalls; };
    const TReportDocument& doc = r->Prepare();
    EXPECT_EQ(doc.PageCount(), 2);
    // One call per row shows that there was a single pass; a needless second one would give 60.
    // The 30 rows split as 26 + 4.
    EXPECT_EQ(hookCalls, 30);
    EXPECT_EQ(TextsOf(doc.Page(2), "pagina"), QStringList{"2"});
}

TEST(ReportLayout, GroupWithNewPageStartsEachGroupOnAPageAndFootersShowTheGroupThatEnds) {
    RowsPipeline rows({{{"GRUPO", "A"}, {"ITEM", "a1"}},
                       {{"GRUPO", "A"}, {"ITEM", "a2"}},
                       {{"GRUPO", "B"}, {"ITEM", "b1"}},
                       {{"GRUPO", "C"}, {"ITEM", "c1"}},
                       {{"GRUPO", "C"}, {"ITEM", "c2"}}});
    auto r = NewReport();
    r->SetPipeline(&rows);
    auto* header = NewBand(r.get(), TBandKind::PageHeader, 10);
    Label(header, "titulo", "Relatório", 0, 0);
    auto* group = new TReportGroup(r.get());
    // The group breaks when the value of GRUPO differs from the row before, so rows must arrive
    // sorted by it: A, B, A would make three groups.
    group->SetBreakName("GRUPO");
    group->SetNewPage(true);
    group->HeaderBand()->SetHeight(8);
    Field(group->HeaderBand(), "cab", "GRUPO", 0, 0);
    group->FooterBand()->SetHeight(8);
    // The end of group A is noticed only at row b1, yet its footer has to print "A" and "a2". Both
    // footer fields check that the values come from the last row of the group that closed, not
    // from the row that caused the break.
    Field(group->FooterBand(), "rod", "GRUPO", 0, 0);
    Field(group->FooterBand(), "ultimo", "ITEM", 50, 0);
    auto* detail = NewBand(r.get(), TBandKind::Detail, 6);
    Field(detail, "item", "ITEM", 10, 0);

    const TReportDocument& doc = r->Prepare();

    // Three groups give exactly three pages: the new page for the first group must not leave an
    // empty page in front of it.
    ASSERT_EQ(doc.PageCount(), 3);
    const struct {
        QString group;
        QStringList items;
    } expected[] = {{"A", {"a1", "a2"}}, {"B", {"b1"}}, {"C", {"c1", "c2"}}};
    for (int p = 1; p <= 3; ++p) {
        const TDisplayPage& page = doc.Page(p);
        const auto& e = expected[p - 1];
        EXPECT_EQ(TextsOf(page, "cab"), QStringList{e.group}) << p;
        EXPECT_EQ(TextsOf(page, "item"), e.items) << p;
        EXPECT_EQ(TextsOf(page, "rod"), QStringList{e.group}) << p;
        EXPECT_EQ(TextsOf(page, "ultimo"), QStringList{e.items.last()}) << p;
        EXPECT_EQ(TextsOf(page, "titulo"), QStringList{"Relatório"}) << p;
        // The group header opens the body, right under the page header.
        EXPECT_NEAR(page.Find("cab")->Rect.top(), 20, 1e-6) << p;
    }
}

TEST(ReportLayout, NestedGroupsCloseInnerFootersBeforeOuterOnes) {
    RowsPipeline rows({{{"G1", "X"}, {"G2", 1}, {"V", "x11"}},
                       {{"G1", "X"}, {"G2", 2}, {"V", "x21"}},
                       {{"G1", "Y"}, {"G2", 2}, {"V", "y21"}}});
    auto r = NewReport();
    r->SetPipeline(&rows);
    // Groups nest in the order of creation: the first one made is the outer one. Swapping these
    // two blocks would turn the expected bracket order inside out.
    auto* outer = new TReportGroup(r.get());
    outer->SetBreakName("G1");
    auto* inner = new TReportGroup(r.get());
    // Expression is the alternative to SetBreakName: the group compares whatever the callback
    // returns. It captures the local pipeline by reference, so rows must live until Prepare() has
    // finished.
    inner->Expression = [&] { return rows.Value("G2"); };
    for (TReportGroup* g : {outer, inner}) {
        g->HeaderBand()->SetHeight(5);
        g->FooterBand()->SetHeight(5);
    }
    // All five elements share the name "t", so one TextsOf call returns headers, rows and footers
    // interleaved as they printed. The brackets make the nesting readable: "[1" and "2]" are the
    // outer header and the inner footer.
    Label(outer->HeaderBand(), "t", "[1", 0, 0);
    Label(inner->HeaderBand(), "t", "[2", 0, 0);
    Label(inner->FooterBand(), "t", "2]", 0, 0);
    Label(outer->FooterBand(), "t", "1]", 0, 0);
    Field(NewBand(r.get(), TBandKind::Detail, 5), "t", "V", 0, 0);

    const TReportDocument& doc = r->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    // The inner key is the same (2) across the outer break: it still breaks.
    EXPECT_EQ(TextsOf(doc.Page(1), "t"),
              (QStringList{"[1", "[2", "x11", "2]", "[2", "x21", "2]", "1]", "[1", "[2", "y21", "2]", "1]"}));
}

TEST(ReportLayout, StretchedMemoPushesTheRegionBelowItAndTheNextBandDown) {
    RowsPipeline rows({{{"TEXTO", "um\ndois\ntrês\nquatro"}}, {{"TEXTO", "curto"}}});
    auto r = NewReport();
    r->SetPipeline(&rows);
    auto* detail = NewBand(r.get(), TBandKind::Detail, 20);
    // The memo spans 2 to 7 mm of the band and the region starts at 10, so the region is below it
    // and moves, while the label at the same top as the memo stays. No SetStretch call is needed
    // for this class here, unlike the TReportMemo in the next test.
    auto* memo = Put<TReportDBMemo>(detail, "memo", 0, 2, 50, 5);
    memo->SetDataField("TEXTO");
    Label(detail, "aolado", "ao lado", 60, 2);
    auto* region = Put<TReportRegion>(detail, "regiao", 0, 10, 190, 8);
    Label(region, "abaixo", "abaixo", 5, 1);

    const TReportDocument& doc = r->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const TDisplayPage& page = doc.Page(1);
    // The line height is taken from the real font metrics instead of a fixed number, so the
    // expectations follow the font that is actually loaded.
    const double lh = ReportFontMetrics(memo->Font()).LineHeight;
    // Four lines replace the 5 mm box, so the growth is what they need beyond it. The assertion
    // below guards the test itself: without growth every "moved down" check would pass for no
    // reason.
    const double grow = 4 * lh - 5;
    ASSERT_GT(grow, 0);

    const auto memos = page.FindAll("memo");
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[0]->Lines, (QStringList{"um", "dois", "três", "quatro"}));
    EXPECT_NEAR(memos[0]->Rect.height(), 4 * lh, 1e-6);
    const auto beside = page.FindAll("aolado");
    const auto below = page.FindAll("abaixo");
    ASSERT_EQ(below.size(), 2u);
    EXPECT_NEAR(beside[0]->Rect.top(), 10 + 2, 1e-6);            // beside the memo: stays
    // Margin 10, region at 10, label 1 mm inside it: 21 mm, plus the growth.
    EXPECT_NEAR(below[0]->Rect.top(), 10 + 10 + 1 + grow, 1e-6);  // in the region: moved down
    EXPECT_NEAR(below[0]->Rect.left(), 10 + 0 + 5, 1e-6);
    // The band grew by the same amount; the second row's short memo keeps its height.
    EXPECT_NEAR(memos[1]->Rect.top(), 10 + 20 + grow + 2, 1e-6);
    // Stretching only ever adds height here: the single line "curto" needs less than 5 mm, and the
    // box stays at 5.
    EXPECT_NEAR(memos[1]->Rect.height(), 5, 1e-6);
    EXPECT_NEAR(below[1]->Rect.top(), 10 + 20 + grow + 10 + 1, 1e-6);
}

TEST(ReportLayout, MemoInsideARegionGrowsTheRegionAndPushesWhatFollows) {
    // No pipeline is set, so the detail band prints once and the memo takes its text from
    // SetLines.
    auto r = NewReport();
    auto* detail = NewBand(r.get(), TBandKind::Detail, 30);
    auto* region = Put<TReportRegion>(detail, "regiao", 0, 0, 100, 10);
    auto* memo = Put<TReportMemo>(region, "obs", 0, 2, 100, 5);
    memo->SetStretch(true);
    memo->SetLines({"a", "b", "c", "d", "e"});
    Label(detail, "depois", "depois", 0, 12);

    const TReportDocument& doc = r->Prepare();
    const double lh = ReportFontMetrics(memo->Font()).LineHeight;
    // The memo ends at 7 mm in a region 10 mm high, yet the 3 mm spare are not used up first: the
    // region grows by the memo's full growth, and the label at 12 moves by the same amount.
    EXPECT_NEAR(doc.Page(1).Find("depois")->Rect.top(), 10 + 12 + (5 * lh - 5), 1e-6);
}

TEST(ReportLayout, FirstPageOnlyHeaderAndLastPageOnlyFooter) {
    RowsPipeline rows(NumberedRows(60));
    auto r = NewReport();
    r->SetPipeline(&rows);
    // Two page headers stack in the order of creation: 15 mm that appear on page 1 only, then 5 mm
    // on every page.
    auto* first = NewBand(r.get(), TBandKind::PageHeader, 15);
    first->SetFirstPageOnly(true);
    Label(first, "so1", "Somente na primeira", 0, 0);
    Label(NewBand(r.get(), TBandKind::PageHeader, 5), "todas", "Em todas", 0, 0);
    auto* last = NewBand(r.get(), TBandKind::PageFooter, 5);
    last->SetLastPageOnly(true);
    Label(last, "fim", "Somente na última", 0, 0);
    Label(NewBand(r.get(), TBandKind::PageFooter, 5), "rodape", "Rodapé", 0, 0);
    Field(NewBand(r.get(), TBandKind::Detail, 10), "nome", "NOME", 0, 0);

    const TReportDocument& doc = r->Prepare();
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(doc.PagesWithText("Somente na primeira"), std::vector<int>{1});
    EXPECT_EQ(doc.PagesWithText("Somente na última"), std::vector<int>{3});
    EXPECT_EQ(doc.PagesWithText("Em todas"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(doc.PagesWithText("Rodapé"), (std::vector<int>{1, 2, 3}));
    // Later pages give the first-page header's room to the rows.
    EXPECT_NEAR(doc.Page(1).Find("nome")->Rect.top(), 10 + 15 + 5, 1e-6);
    EXPECT_NEAR(doc.Page(2).Find("nome")->Rect.top(), 10 + 5, 1e-6);
    // Room for both footers is kept on every page: rows end by 297-10-10 = 277.
    EXPECT_EQ(TextsOf(doc.Page(1), "nome").size(), 24);
    // Page 1 has 277 - 30 = 247 mm for rows, which gives 24; page 2 has 277 - 15 = 262 mm, which
    // gives 26. The last 10 rows go to page 3.
    EXPECT_EQ(TextsOf(doc.Page(2), "nome").size(), 26);
}

TEST(ReportLayout, HeaderAndFooterCanSkipTheFirstAndLastPages) {
    // 30 rows of 10 mm are too many for one page and fit easily on two, so page 1 is the first
    // page and page 2 the last. Each band can therefore appear on one page only.
    RowsPipeline rows(NumberedRows(30));
    auto r = NewReport();
    r->SetPipeline(&rows);
    auto* header = NewBand(r.get(), TBandKind::PageHeader, 5);
    header->SetPrintOnFirstPage(false);
    Label(header, "cab", "Continuação", 0, 0);
    auto* footer = NewBand(r.get(), TBandKind::PageFooter, 5);
    footer->SetPrintOnLastPage(false);
    Label(footer, "rod", "Continua", 0, 0);
    Field(NewBand(r.get(), TBandKind::Detail, 10), "nome", "NOME", 0, 0);
    const TReportDocument& doc = r->Prepare();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.PagesWithText("Continuação"), std::vector<int>{2});
    EXPECT_EQ(doc.PagesWithText("Continua"), std::vector<int>{1});
}

namespace {

// A master over notes with a sub-report over each note's items, reopened
// for the current note as the original's detail handlers did.
struct MasterDetail {
    // The two pipelines are declared before the report, so they are destroyed after it and the
    // pointers given to SetPipeline stay valid throughout. The reports also keep the addresses of
    // these members, so a MasterDetail must stay where it was built.
    RowsPipeline notes{{{{"NOTA", 1}}, {{"NOTA", 2}}, {{"NOTA", 3}}}};
    // Starts empty; the child's BeforePrint fills it anew for each note.
    RowsPipeline items;
    // Note 3 has an empty list on purpose, to cover a master row without children. Tests may
    // replace the map after construction, since it is read only during Prepare().
    std::map<int, QStringList> itemsOf{{1, {"1.a", "1.b"}}, {2, {"2.a"}}, {3, {}}};
    std::unique_ptr<TReport> r = NewReport();
    TReportSubReport* sub = nullptr;
    TReportBand* childDetail = nullptr;

    explicit MasterDetail(double itemHeight = 5) {
        r->SetPipeline(&notes);
        auto* detail = NewBand(r.get(), TBandKind::Detail, 30, "detalhe");
        Field(detail, "nota", "NOTA", 0, 0);
        // The sub-report covers 6 to 16 mm of the 30 mm band. That splits the band into 6 mm
        // above, a middle part as high as the child's rows, and 14 mm below, where "fim" sits 2 mm
        // down.
        sub = Put<TReportSubReport>(detail, "itens", 20, 6, 100, 10);
        Label(detail, "fim", "fim", 0, 18);
        TChildReport* child = sub->ChildReport();
        child->SetPipeline(&items);
        childDetail = NewBand(child, TBandKind::Detail, itemHeight, "item");
        Field(childDetail, "item", "ITEM", 0, 0);
        // This runs before the child reads its first row, while notes still stands on the master
        // row being printed. Filling items any later would print the previous note's rows.
        child->BeforePrint = [this](TReportBody*) {
            std::vector<QVariantMap> rows;
            // operator[] adds an empty list for a note that is not in the map, so an unknown note
            // simply has no items.
            for (const QString& i : itemsOf[notes.Value("NOTA").toInt()]) rows.push_back({{"ITEM", i}});
            items.SetRows(rows);
        };
    }
};

} // namespace

TEST(ReportLayout, SubReportPrintsTheChildRowsUnderEachMasterRow) {
    MasterDetail md;
    const TReportDocument& doc = md.r->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const TDisplayPage& page = doc.Page(1);
    QStringList order;
    for (const TDisplayItem& it : page.Items) order << it.Text;
    // The master's "nota" comes first, then the child rows, then "fim", so the list follows the
    // reading order on paper. Note 3 goes straight from "3" to "fim".
    EXPECT_EQ(order, (QStringList{"1", "1.a", "1.b", "fim", "2", "2.a", "fim", "3", "fim"}));
    EXPECT_EQ(md.items.firsts, 3);   // restarted for every master row

    const auto items = page.FindAll("item");
    const auto ends = page.FindAll("fim");
    // Band 1 starts at 10: items from 16 at x 10+20; "fim" 2 mm under the last item.
    EXPECT_NEAR(items[0]->Rect.left(), 30, 1e-6);
    EXPECT_NEAR(items[0]->Rect.top(), 16, 1e-6);
    EXPECT_NEAR(items[1]->Rect.top(), 21, 1e-6);
    EXPECT_NEAR(ends[0]->Rect.top(), 28, 1e-6);
    // Band height: 16 above the sub-report + 10 of items + 14 below it.
    const double second = 10 + 6 + 10 + 14;
    EXPECT_NEAR(page.Find("nota")->Rect.top(), 10, 1e-6);
    EXPECT_NEAR(items[2]->Rect.top(), second + 6, 1e-6);
    // No items: the part below follows the part above at once.
    const double third = second + 6 + 5 + 14;
    // 65 + 6 + 2 = 73 mm: the empty sub-report takes no height, not the 10 mm it was designed
    // with.
    EXPECT_NEAR(ends[2]->Rect.top(), third + 6 + 2, 1e-6);
}

TEST(ReportLayout, SubReportRunsOverPagesRepeatingPageAndColumnHeaders) {
    // Items of 10 mm make 400 mm for 40 of them, more than one page body can hold, so the break
    // has to fall inside the sub-report.
    MasterDetail md(10);
    QStringList many;
    for (int i = 1; i <= 40; ++i) many << QStringLiteral("1.%1").arg(i);
    md.itemsOf = {{1, many}};
    md.notes.SetRows({{{"NOTA", 1}}});
    Label(NewBand(md.r.get(), TBandKind::PageHeader, 10), "cab", "Notas", 0, 0);
    // A column header belongs to the child report, and is repeated when the child's rows continue
    // on a new page, below the master's page header.
    Label(NewBand(md.sub->ChildReport(), TBandKind::ColumnHeader, 6), "colunas", "Item", 0, 0);

    const TReportDocument& doc = md.r->Prepare();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.PagesWithText("Notas"), (std::vector<int>{1, 2}));
    EXPECT_EQ(doc.PagesWithText("Item"), (std::vector<int>{1, 2}));
    const QStringList p1 = TextsOf(doc.Page(1), "item");
    const QStringList p2 = TextsOf(doc.Page(2), "item");
    // Where the break falls is left open. The sum, together with the first and last names, checks
    // that no item is lost or printed twice at the page change.
    EXPECT_EQ(p1.size() + p2.size(), 40);
    EXPECT_EQ(p2.last(), "1.40");
    EXPECT_EQ(p1.first(), "1.1");
    // Page 2: page header, then the child's column header, then the rows.
    EXPECT_NEAR(doc.Page(2).Find("colunas")->Rect.top(), 20, 1e-6);
    EXPECT_NEAR(doc.Page(2).Find("item")->Rect.top(), 26, 1e-6);
    // The part below the sub-report waits for the last child row, so it prints once, at the end.
    EXPECT_EQ(doc.PagesWithText("fim"), std::vector<int>{2});
}

TEST(ReportLayout, DisplayMasksFormatNumbersAndDates) {
    // In a mask the comma asks for thousands groups and the point marks the decimals, while the
    // output uses the Brazilian signs: 1234.5 under "#,0.00" gives "1.234,50". A section after ";"
    // serves negative numbers, "mm" in a date is the month, text passes through a numeric mask
    // unchanged, and a null value prints as nothing.
    const struct {
        Variant value;
        QString mask;
        QString text;
    } cases[] = {
        {1234.5, "#,0.00", "1.234,50"},
        {-0.5, "#,0.00", "-0,50"},
        {1234567, "#,0", "1.234.567"},
        {12.3456, "#,####0.0000", "12,3456"},
        {1500.0, "#,0.00;-#,0.00", "1.500,00"},
        {QDateTime(QDate(2024, 3, 9), QTime(14, 5)), "dd/mm/yyyy", "09/03/2024"},
        {QString("texto"), "#,0.00", "texto"},
        {Variant(), "#,0.00", ""},
    };
    for (const auto& c : cases) {
        RowsPipeline rows({{{"V", c.value}}});
        auto r = NewReport();
        r->SetPipeline(&rows);
        auto* t = Field(NewBand(r.get(), TBandKind::Detail, 5), "v", "V", 0, 0);
        t->SetDisplayFormat(c.mask);
        const TReportDocument& doc = r->Prepare();
        const TDisplayItem* it = doc.Page(1).Find("v");
        // A null value may put no item on the page at all, so an absent item counts as empty text
        // instead of being dereferenced.
        EXPECT_EQ(it ? it->Text : QString(), c.text) << c.mask.toStdString();
    }
}

TEST(ReportLayout, BeforePrintHidesBandsAndChangesTextsAndHeights) {
    RowsPipeline rows(NumberedRows(4));
    auto r = NewReport();
    r->SetPipeline(&rows);
    auto* detail = NewBand(r.get(), TBandKind::Detail, 10);
    auto* label = Label(detail, "rotulo", "", 0, 0);
    detail->BeforePrint = [&](TReportBand* band, bool& print) {
        const int n = rows.Value("N").toInt();
        // Setting print to false skips the band for this row only; the flag is decided afresh for
        // the next one.
        print = n != 2;
        // The height stays on the band after the hook returns, so it must be set back to 10 for
        // the other rows; otherwise row 4 would keep the 20 mm of row 3. It is set before the band
        // is placed, so it already counts for this row.
        band->SetHeight(n == 3 ? 20 : 10);
        label->SetCaption(QStringLiteral("linha %1").arg(n));
    };
    int printed = 0, skipped = 0;
    // AfterPrint also runs for a band that was skipped, with done false, hence 3 printed and 1
    // skipped out of 4 rows. PrintCount() leaves the skipped one out.
    detail->AfterPrint = [&](TReportBand*, bool done) { (done ? printed : skipped)++; };

    const TReportDocument& doc = r->Prepare();
    const auto labels = doc.Page(1).FindAll("rotulo");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1]->Text, "linha 3");
    EXPECT_NEAR(labels[0]->Rect.top(), 10, 1e-6);
    EXPECT_NEAR(labels[1]->Rect.top(), 20, 1e-6);   // the hidden row took no room
    EXPECT_NEAR(labels[2]->Rect.top(), 40, 1e-6);   // after the 20 mm row
    EXPECT_EQ(printed, 3);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(detail->PrintCount(), 3);
}

TEST(ReportLayout, DisabledBandsAndHiddenElementsLeaveNoRoom) {
    // A report without data prints each band once, like the slip layouts.
    auto r = NewReport();
    auto* title = NewBand(r.get(), TBandKind::Title, 50, "titulo");
    Label(title, "a", "comprovante", 0, 0);
    auto* first = NewBand(r.get(), TBandKind::Detail, 40, "recibo");
    Label(first, "b", "recibo", 0, 0);
    // A report may have several detail bands, and each enabled one prints. Here only the 40 mm
    // "recibo" is left, so the summary starts at 10 + 40 = 50.
    auto* second = NewBand(r.get(), TBandKind::Detail, 30, "ficha");
    Label(second, "c", "ficha", 0, 0);
    auto* summary = NewBand(r.get(), TBandKind::Summary, 60, "compensacao");
    Label(summary, "d", "compensação", 0, 0);
    Label(summary, "e", "escondido", 0, 10)->SetVisible(false);
    title->SetEnabled(false);
    second->SetEnabled(false);

    const TReportDocument& doc = r->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.Page(1).Texts(), (QStringList{"recibo", "compensação"}));
    EXPECT_NEAR(doc.Page(1).Find("b")->Rect.top(), 10, 1e-6);
    EXPECT_NEAR(doc.Page(1).Find("d")->Rect.top(), 50, 1e-6);
}

TEST(ReportLayout, EmptyDataPrintsTheFrameOnlyWhenAsked) {
    RowsPipeline none;
    for (bool printIfEmpty : {true, false}) {
        auto r = NewReport();
        // A pipeline with no rows is not the same as no pipeline: without one the detail band
        // prints once, with an empty one it does not print at all.
        r->SetPipeline(&none);
        r->SetPrintIfEmpty(printIfEmpty);
        Label(NewBand(r.get(), TBandKind::Title, 10), "t", "Título", 0, 0);
        Field(NewBand(r.get(), TBandKind::Detail, 10), "d", "NOME", 0, 0);
        Label(NewBand(r.get(), TBandKind::Summary, 10), "s", "Total", 0, 0);
        const TReportDocument& doc = r->Prepare();
        if (printIfEmpty) {
            ASSERT_EQ(doc.PageCount(), 1);
            EXPECT_EQ(doc.Page(1).Texts(), (QStringList{"Título", "Total"}));
        } else {
            // An empty report has no pages, so code that reads Page(1) must check PageCount()
            // first.
            EXPECT_EQ(doc.PageCount(), 0);
        }
    }
}

TEST(ReportLayout, SummaryWithNewPageStartsAPage) {
    RowsPipeline rows(NumberedRows(3));
    // Both reports share one pipeline, so the second Prepare() has to start again from the first
    // row.
    for (bool newPage : {false, true}) {
        auto r = NewReport();
        r->SetPipeline(&rows);
        Field(NewBand(r.get(), TBandKind::Detail, 10), "d", "NOME", 0, 0);
        auto* summary = NewBand(r.get(), TBandKind::Summary, 10);
        summary->SetNewPage(newPage);
        Label(summary, "s", "Resumo", 0, 0);
        const TReportDocument& doc = r->Prepare();
        EXPECT_EQ(doc.PagesWithText("Resumo"), std::vector<int>{newPage ? 2 : 1});
        // Without the new page the summary follows three 10 mm rows at 10 + 30 = 40; with it, it
        // opens page 2 at the top margin.
        EXPECT_NEAR(doc.FindAll("s").front()->Rect.top(), newPage ? 10 : 40, 1e-6);
    }
}

TEST(ReportLayout, PixelUnitsMapToMillimetresOfTheNinetySixDpiGrid) {
    auto r = NewReport();
    // Units come first, because the numbers passed afterwards are read in the units then in force.
    // At 96 dpi 1 mm is 96 / 25.4, about 3.78 px, so 10 mm is about 37.8 px.
    r->SetUnits(TReportUnits::Pixels);
    r->SetMargins(MmToPx(10), MmToPx(5), MmToPx(10), 0);
    auto* band = NewBand(r.get(), TBandKind::Title, 187);
    auto* l = Label(band, "l", "x", 136, 6, 84, 30);
    EXPECT_NEAR(r->LeftMargin(), MmToPx(10), 1e-9);
    EXPECT_NEAR(r->MarginMm(0), 10, 1e-9);
    EXPECT_NEAR(band->Width(), MmToPx(190), 1e-6);   // 718 px
    EXPECT_NEAR(band->HeightMm(), PxToMm(187), 1e-9);
    EXPECT_NEAR(l->Left(), 136, 1e-9);

    const TReportDocument& doc = r->Prepare();
    const QRectF rect = doc.Page(1).Find("l")->Rect;
    // The display list is in millimetres whatever the report's units: 136 px is about 35.98 mm, so
    // the label starts at about 45.98.
    EXPECT_NEAR(rect.left(), 10 + PxToMm(136), 1e-9);
    EXPECT_NEAR(rect.top(), 5 + PxToMm(6), 1e-9);
    EXPECT_NEAR(rect.width(), PxToMm(84), 1e-9);
    // Switching units keeps sizes on paper.
    r->SetUnits(TReportUnits::Millimetres);
    // SetUnits converts the sizes already stored, so the same place now reads about 35.98 instead
    // of 136.
    EXPECT_NEAR(l->Left(), PxToMm(136), 1e-9);
}

TEST(ReportLayout, LandscapeAndPaperSizesTurnThePage) {
    const struct {
        TPaperSize size;
        TPageOrientation orientation;
        QSizeF mm;
    } cases[] = {
        {TPaperSize::A4, TPageOrientation::Portrait, {210, 297}},
        {TPaperSize::A4, TPageOrientation::Landscape, {297, 210}},
        {TPaperSize::Letter, TPageOrientation::Portrait, {215.9, 279.4}},
        {TPaperSize::Legal, TPageOrientation::Landscape, {355.6, 215.9}},
    };
    for (const auto& c : cases) {
        auto r = NewReport();
        r->SetPaperSize(c.size);
        // The paper size gives the upright measures and landscape swaps them: Legal, 215.9 by
        // 355.6, becomes 355.6 wide.
        r->SetOrientation(c.orientation);
        auto* band = NewBand(r.get(), TBandKind::Detail, 5);
        Label(band, "l", "x", 0, 0);
        // The band's width is the page's width less both side margins, 277 mm for landscape A4,
        // and it is already right before Prepare().
        EXPECT_NEAR(band->Width(), c.mm.width() - 20, 1e-9);
        const TReportDocument& doc = r->Prepare();
        EXPECT_NEAR(doc.Page(1).Size.width(), c.mm.width(), 1e-9);
        EXPECT_NEAR(doc.Page(1).Size.height(), c.mm.height(), 1e-9);
    }
    auto r = NewReport();
    r->SetCustomPaperSize(100, 150);
    // Giving custom measures also switches the paper size to Custom.
    EXPECT_EQ(r->PaperSize(), TPaperSize::Custom);
    EXPECT_EQ(r->PageSizeMm(), QSizeF(100, 150));
}

TEST(ReportLayout, TextsWrapAlignAndSizeThemselves) {
    auto r = NewReport();
    auto* band = NewBand(r.get(), TBandKind::Detail, 40);
    auto* wrapped = Label(band, "wrapped", "um dois três quatro cinco seis sete oito", 0, 0, 25, 30);
    wrapped->SetWordWrap(true);
    auto* cut = Label(band, "cut", "um dois três quatro cinco seis sete oito", 30, 0, 25, 5);
    auto* right = Label(band, "right", "direita", 100, 0, 50, 5);
    // Auto-sizing a right-aligned label keeps its right edge: the box shrinks to the text and its
    // left side moves. The edge stays at 100 + 50, plus the 10 mm margin.
    right->SetAutoSize(true);
    right->SetAlignment(TTextAlign::Right);

    const TReportDocument& doc = r->Prepare();
    const TDisplayItem* w = doc.Page(1).Find("wrapped");
    ASSERT_GT(w->Lines.size(), 1);
    // Wrapping drops the space at each break, so joining the lines with spaces must give back the
    // caption with no word lost.
    EXPECT_EQ(w->Lines.join(' '), wrapped->Caption());
    for (const QString& line : w->Lines) EXPECT_LE(ReportTextWidth(line, wrapped->Font()), 25 + 1e-6) << line.toStdString();
    EXPECT_FALSE(w->Clip);
    const TDisplayItem* c = doc.Page(1).Find("cut");
    // Without word wrap the display list keeps the whole text in one line and leaves the cut to
    // the Clip flag.
    EXPECT_EQ(c->Lines, QStringList{cut->Caption()});
    EXPECT_TRUE(c->Clip);   // too wide for its box: clipped there
    const TDisplayItem* rt = doc.Page(1).Find("right");
    EXPECT_NEAR(rt->Rect.right(), 10 + 150, 1e-6);
    EXPECT_NEAR(rt->Rect.width(), ReportTextWidth("direita", right->Font()), 1e-6);
}

TEST(ReportLayout, JustifiedMemoMarksParagraphEnds) {
    std::vector<bool> ends;
    TReportFont font;
    font.Size = 7;
    // WrapReportText fills ends with one flag per line, true where a paragraph finishes, so that a
    // justified text knows which lines not to spread.
    const QStringList lines = WrapReportText(
        "Conceder desconto de R$ 10,00 para pagamento até 10/10/2024\nProtestar em 20/10/2024 conforme instrução",
        font, 40, true, &ends);
    ASSERT_EQ(ends.size(), static_cast<size_t>(lines.size()));
    // More lines than the two paragraphs means that at least one was wrapped. With only two lines
    // each would be a paragraph end, and the flags would prove nothing.
    ASSERT_GT(lines.size(), 2);
    // Only the last line of each paragraph is left ragged.
    int first = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].endsWith("10/10/2024")) first = i;
    // Finds the last line of the first paragraph by the date that closes it. If that date were
    // itself split over two lines, first would stay at -1 and the test stops here.
    ASSERT_GE(first, 0);
    for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(ends[i], i == first || i == lines.size() - 1) << i;
}

TEST(ReportLayout, AWordWiderThanTheBoxBreaksBetweenCharacters) {
    TReportFont font;
    const QStringList lines = WrapReportText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", font, 10, true);
    ASSERT_GT(lines.size(), 1);
    // Joining without a separator gives back the word, so the breaks add no hyphen or space.
    EXPECT_EQ(lines.join(QString()), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (const QString& l : lines) EXPECT_LE(ReportTextWidth(l, font), 10 + 1e-6);
}

TEST(ReportFonts, WindowsFamiliesDrawWithTheirLiberationTwins) {
    // The fonts must be registered before any family is looked up: QFontInfo reports the font Qt
    // really uses, not the one asked for, and would name a substitute.
    EXPECT_GT(LoadReportFonts(), 0);
    const struct {
        const char* name;
        const char* family;
    } cases[] = {{"Arial", "Liberation Sans"},
                 {"arial", "Liberation Sans"},
                 {"Courier New", "Liberation Mono"},
                 {"Times New Roman", "Liberation Serif"}};
    for (const auto& c : cases) {
        TReportFont f;
        f.Name = c.name;
        EXPECT_EQ(QFontInfo(ReportQFont(f)).family(), c.family) << c.name;
    }
    // Sans and Mono really differ: the mapping reached distinct font files.
    TReportFont sans, mono;
    mono.Name = "Courier New";
    // In a proportional font "i" is narrow, while a fixed-width font gives it the full cell, so
    // equal widths would mean that both names led to one font.
    EXPECT_NE(ReportTextWidth("iiiii", sans), ReportTextWidth("iiiii", mono));
    TReportFont px;
    px.SetHeight(8);
    // SetHeight takes pixels and Size is in points: 8 * 72 / 96 = 6 at 96 dpi.
    EXPECT_DOUBLE_EQ(px.Size, 6.0);
}

TEST(ReportLayout, ShapesImagesCheckBoxesAndStacking) {
    auto r = NewReport();
    auto* band = NewBand(r.get(), TBandKind::Detail, 30);
    auto* rect = Put<TReportShape>(band, "caixa", 0, 0, 50, 20);
    auto* dotted = Put<TReportShape>(band, "corte", 0, 25, 190, 2);
    dotted->SetShape(TShapeKind::HorLine);
    dotted->SetPenStyle(TPenStyle::Dot);
    QImage logo(40, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    auto* img = Put<TReportImage>(band, "logo", 60, 0, 30, 10);
    img->SetPicture(logo);
    img->SetStretch(true);
    auto* sized = Put<TReportImage>(band, "auto", 100, 0, 1, 1);
    sized->SetAutoSize(true);
    sized->SetPicture(logo);
    auto* check = Put<TReportCheckBox>(band, "marca", 150, 0, 4, 4);
    check->SetChecked(true);
    auto* name = Label(band, "nome", "sobre", 60, 0);
    // Stacking follows the order of creation until it is changed: the last label goes to the
    // bottom and the first shape to the top, while the four between keep their order. Items later
    // in the list are drawn over earlier ones.
    name->SendToBack();
    rect->BringToFront();

    const TReportDocument& doc = r->Prepare();
    const TDisplayPage& page = doc.Page(1);
    QStringList order;
    for (const TDisplayItem& it : page.Items) order << it.Name;
    EXPECT_EQ(order, (QStringList{"nome", "corte", "logo", "auto", "marca", "caixa"}));
    EXPECT_EQ(page.Find("caixa")->Kind, TDisplayKind::Rectangle);
    const TDisplayItem* line = page.Find("corte");
    EXPECT_EQ(line->Kind, TDisplayKind::Line);
    EXPECT_EQ(line->PenStyle, TPenStyle::Dot);
    // A horizontal line runs through the middle of its box: top 25 plus half of 2 gives 26, and
    // the item itself has no height.
    EXPECT_NEAR(line->Rect.top(), 10 + 26, 1e-6);
    EXPECT_NEAR(line->Rect.height(), 0, 1e-9);
    EXPECT_EQ(page.Find("logo")->Image.cacheKey(), logo.cacheKey());   // shared, not copied
    // Auto-size replaces the 1 by 1 box with the picture's own size at 96 dpi: 40 px is about
    // 10.58 mm.
    EXPECT_NEAR(page.Find("auto")->Rect.width(), PxToMm(40), 1e-9);
    EXPECT_TRUE(page.Find("marca")->Checked);
}

TEST(ReportLayout, FramesAndBackgroundsBecomeLinesAndFills) {
    auto r = NewReport();
    auto* band = NewBand(r.get(), TBandKind::Detail, 10);
    band->SetColor(QColor(192, 192, 192));
    auto* code = Label(band, "codigo", "237-2", 20, 0, 30, 8);
    code->Frame().Left = code->Frame().Right = true;
    code->SetTransparent(false);
    code->SetColor(Qt::yellow);
    const TReportDocument& doc = r->Prepare();
    const TDisplayPage& page = doc.Page(1);
    // One fill for the band, one item for the label with its yellow background, and one line for
    // each frame side that is switched on.
    ASSERT_EQ(page.Items.size(), 4u);
    EXPECT_EQ(page.Items[0].Kind, TDisplayKind::Rectangle);   // band colour under everything
    EXPECT_EQ(page.Items[0].Rect, QRectF(10, 10, 190, 10));
    EXPECT_EQ(page.Items[1].BrushColor, QColor(Qt::yellow));
    const auto parts = page.FindAll("codigo");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1]->Kind, TDisplayKind::Line);
    // The left side is at 10 + 20 = 30 and the right one at 30 + 30 = 60, the edges of the label's
    // box.
    EXPECT_NEAR(parts[1]->Rect.left(), 30, 1e-9);
    EXPECT_NEAR(parts[2]->Rect.left(), 60, 1e-9);
}

TEST(ReportLayout, DateFieldsPrintTheMomentThePreparationBegan) {
    // A fixed clock makes the printed texts predictable. The value is a day number plus a fraction
    // of a day, so the date and the time are simply added.
    SetClockSource([] { return EncodeDate(2024, 5, 17) + EncodeTime(8, 30, 0, 0); });
    auto r = NewReport();
    auto* band = NewBand(r.get(), TBandKind::Detail, 10);
    auto* when = Put<TReportSystemData>(band, "emissao", 0, 0, 60, 5);
    when->SetData(TSystemDataKind::DateTime);
    when->SetText("Emissão: ");
    // No SetData call here: the field's default kind already prints the date, shaped by the mask.
    auto* day = Put<TReportSystemData>(band, "dia", 70, 0, 60, 5);
    day->SetDisplayFormat("dd/mm/yy");
    const TReportDocument& doc = r->Prepare();
    // The clock source is global, so the fixed one is dropped at once to keep it out of other
    // tests. The texts are already stored in the display list and do not change.
    SetClockSource({});
    EXPECT_EQ(doc.Page(1).Find("emissao")->Text, "Emissão: 17/05/2024 08:30:00");
    EXPECT_EQ(doc.Page(1).Find("dia")->Text, "17/05/24");
}

TEST(ReportLayout, SubReportsOnlyWhereTheirRowsCanRunOn) {
    // A sub-report works directly on a detail band, as in MasterDetail. Here it sits either in a
    // region, although on a detail band, or on a page header, and both are refused. Creating the
    // element does not fail; the placement is checked in Prepare().
    for (bool inRegion : {true, false}) {
        auto r = NewReport();
        auto* band = NewBand(r.get(), inRegion ? TBandKind::Detail : TBandKind::PageHeader, 20);
        TReportContainer* parent = band;
        if (inRegion) parent = Put<TReportRegion>(band, "regiao", 0, 0, 100, 20);
        Put<TReportSubReport>(parent, "sub", 0, 0, 100, 10);
        EXPECT_THROW(r->Prepare(), EInvalidOperation) << inRegion;
    }
}
