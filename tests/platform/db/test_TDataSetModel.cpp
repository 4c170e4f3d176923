// The table model over a dataset and the data links.
#include "platform/db/DataSetModel.h"
#include "tests/support/DbFixture.h"


using namespace vcl;

namespace kaldo::test {
namespace {

// Tests the table model that shows a dataset in a grid, and the data links that pass a dataset's
// notifications on to controls. A TDataSource sits between the two sides: dataset calls go through
// it to the model or link, and edits made there come back to the dataset. The model tests compare
// cell contents, cursor position and reset signals, while the link tests compare the order of
// notifications and the text copied before a post.
class ModelTest : public DbTest {};

TEST_F(ModelTest, AGridOnManyRowsReadsOnlyWhatItShows) {
    auto q = Query({QStringLiteral("select g as codigo, 'nome ' || g as nome from generate_series(1, 100000) g")});
    q->Open();
    int calcs = 0;
    TDataSource ds;
    ds.SetDataSet(q.get());
    TDataSetTableModel m;
    m.SetDataSource(&ds);
    q->OnCalcFields = [&](TDataSet*) { ++calcs; };
    EXPECT_EQ(m.rowCount(), 100000);
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    // Model rows count from 0 and the series from 1, so row 99998 holds g = 99999.
    EXPECT_EQ(m.data(m.index(99998, 1)).toString(), QStringLiteral("nome 99999"));
    EXPECT_EQ(m.data(m.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(q->RecNo(), 1);   // reading rows does not move the cursor
    EXPECT_EQ(calcs, 0);
}

TEST_F(ModelTest, FollowsTheDatasetAndEditsThroughIt) {
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    t.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
    t.CreateDataSet();
    t.AppendRecord({QStringLiteral("a"), 1.0});
    t.AppendRecord({QStringLiteral("b"), 2.0});
    TDataSource ds;
    ds.SetDataSet(&t);
    TDataSetTableModel m;
    m.SetDataSource(&ds);
    m.SetColumns({QStringLiteral("VALOR"), QStringLiteral("NOME")});
    // Starts at a value that is neither a row nor -1, so the later 0 can only come from the
    // callback.
    int current = -2;
    m.OnCurrentRowChanged = [&](int row) { current = row; };
    ASSERT_EQ(m.rowCount(), 2);
    // Column numbers follow SetColumns, not the field definitions: column 1 is now NOME.
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), QStringLiteral("a"));
    t.First();
    EXPECT_EQ(current, 0);
    // Editing a cell moves the cursor, edits and writes the text.
    ASSERT_TRUE(m.flags(m.index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.setData(m.index(1, 1), QStringLiteral("B")));
    EXPECT_EQ(current, 1);
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), QStringLiteral("B"));
    // Posting repaints in place: a view keeps its current cell.
    int resetsOnPost = 0;
    // This counter has its own connection, dropped after the post, so the resets caused by Append
    // and Cancel below are counted apart.
    auto c = QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resetsOnPost; });
    t.Post();
    EXPECT_EQ(resetsOnPost, 0);
    QObject::disconnect(c);
    // Append shows the new row at the end until it is cancelled.
    int resets = 0;
    QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resets; });
    t.Append();
    EXPECT_EQ(m.rowCount(), 3);
    t.Cancel();
    EXPECT_EQ(m.rowCount(), 2);
    // At least one reset for the row that appears and one for the row that goes; more are allowed.
    EXPECT_GE(resets, 2);
    t.Close();
    EXPECT_EQ(m.rowCount(), 0);
    // The names given to SetColumns do not keep columns alive once the dataset is closed.
    EXPECT_EQ(m.columnCount(), 0);
    m.SetReadOnly(true);
    t.Open();
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
}

// A link that records what it was told.
class RecordingLink : public TDataLink {
public:
    QStringList log;

protected:
    void ActiveChanged() override { log << (Active() ? QStringLiteral("active") : QStringLiteral("inactive")); }
    void DataSetChanged() override { log << QStringLiteral("changed"); }
    void DataSetScrolled(int distance) override { log << QStringLiteral("scrolled %1").arg(distance); }
    void EditingChanged() override { log << (Editing() ? QStringLiteral("editing") : QStringLiteral("browsing")); }
    // A null field means the whole record may have changed and is logged as "-".
    void RecordChanged(TField* f) override { log << QStringLiteral("record ") + (f ? f->FieldName() : QStringLiteral("-")); }
    void UpdateData() override { log << QStringLiteral("update"); }
};

TEST(DataLink, HearsTheDatasetsNotifications) {
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("N"), ftInteger);
    TDataSource ds;
    ds.SetDataSet(&t);
    RecordingLink link;
    link.SetDataSource(&ds);
    t.CreateDataSet();
    t.AppendRecord({1});
    t.AppendRecord({2});
    // Drops what linking, creating and appending logged, so the expected text starts at First.
    link.log.clear();
    t.First();
    t.Edit();
    t.FieldByName(QStringLiteral("N"))->SetAsInteger(5);
    t.Post();
    t.Close();
    // The cursor stood on the second record, so First logs a distance of -1. The update comes
    // before browsing: a control writes its text while the dataset is still in edit.
    EXPECT_EQ(link.log.join(u';'),
              QStringLiteral("scrolled -1;editing;record -;record N;update;browsing;changed;inactive"));
}

TEST(DataLink, AFieldLinkWritesItsControlBeforeThePost) {
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    t.CreateDataSet();
    t.AppendRecord({QStringLiteral("antes")});
    TDataSource ds;
    ds.SetDataSet(&t);
    QString control;   // what an edit box would show
    TFieldDataLink link;
    // Both callbacks are set before the data source is attached, so the control gets its first
    // text from that call. The field is tested because the link may have none yet.
    link.OnDataChange = [&] { control = link.Field() ? link.Field()->Text() : QString(); };
    link.OnUpdateData = [&] { link.Field()->SetText(control); };
    link.SetFieldName(QStringLiteral("NOME"));
    link.SetDataSource(&ds);
    EXPECT_EQ(control, QStringLiteral("antes"));
    ASSERT_TRUE(link.Edit());   // AutoEdit puts the dataset in edit
    control = QStringLiteral("digitado");
    // The control's text changes first, then the link is told, and Post then fetches the text
    // through OnUpdateData.
    link.Modified();
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("digitado"));
    ds.SetAutoEdit(false);
    // The post left the dataset browsing, and without AutoEdit the link does not start an edit
    // itself.
    EXPECT_FALSE(link.Edit());
}

} // namespace
} // namespace kaldo::test
