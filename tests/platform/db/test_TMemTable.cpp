// The memory table: definitions, sizes, copying another dataset, sorting.
#include "tests/support/DbFixture.h"

using namespace vcl;

namespace kaldo::test {
namespace {

QString Column(TDataSet& t, const char* field) {
    QStringList out;
    for (t.First(); !t.Eof(); t.Next()) out << t.FieldByName(QString::fromLatin1(field))->AsString();
    return out.join(u',');
}

// Appending row by row must not get slower as the table grows (selection
// buffers and imports fill tables of many thousands of rows). The work that
// once made it quadratic is the renumbering of the record index on every
// append; counted, it stays at nil however many rows are appended, while an
// insertion in the middle or a delete before the end renumbers what follows.
// The time per row is bench_append's (bench/db).
TEST(MemTable, AppendingRenumbersNothing) {
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("N"), ftInteger);
    t.FieldDefs().Add(QStringLiteral("V"), ftFloat);
    t.CreateDataSet();
    TField* n = t.FieldByName(QStringLiteral("N"));
    TField* v = t.FieldByName(QStringLiteral("V"));
    for (int i = 0; i < 100000; ++i) {
        t.Append();
        n->SetAsInteger(i);
        v->SetAsFloat(i * 0.5);
        t.Post();
    }
    EXPECT_EQ(t.RecordCount(), 100000);
    t.Last();
    EXPECT_EQ(n->AsInteger(), 99999);
    EXPECT_EQ(t.IndexEntriesWalked(), 0);
    t.Delete();   // the last row
    EXPECT_EQ(t.IndexEntriesWalked(), 0);
    // The counter does count: one insertion at the top renumbers every row.
    t.First();
    t.Insert();
    n->SetAsInteger(-1);
    t.Post();
    EXPECT_EQ(t.IndexEntriesWalked(), 99999);
    EXPECT_EQ(t.RecordCount(), 100000);
}

TEST(MemTable, NeedsFieldsAndKeepsSizes) {
    TMemTable t;
    EXPECT_THROW(t.Open(), EDatabaseError);
    t.FieldDefs().Add(QStringLiteral("UF"), ftString, 2);
    t.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
    EXPECT_THROW(t.FieldDefs().Add(QStringLiteral("uf"), ftString, 2), EDatabaseError);
    t.CreateDataSet();
    EXPECT_STREQ(t.FieldByName(QStringLiteral("UF"))->ClassName(), "TStringField");
    EXPECT_EQ(t.FieldByName(QStringLiteral("UF"))->Size(), 2);
    t.AppendRecord({QStringLiteral("SPX"), 1.0});
    EXPECT_EQ(t.FieldByName(QStringLiteral("UF"))->AsString(), QStringLiteral("SP"));
    EXPECT_EQ(t.RecordCount(), 1);
    t.EmptyTable();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_TRUE(t.Active());
    t.Close();
    t.Open();
    EXPECT_TRUE(t.IsEmpty());
}

TEST(MemTable, IndexFieldNamesKeepRowsSorted) {
    TMemTable t;
    t.FieldDefs().Add(QStringLiteral("GRUPO"), ftString, 10);
    t.FieldDefs().Add(QStringLiteral("N"), ftInteger);
    t.CreateDataSet();
    t.SetIndexFieldNames(QStringLiteral("GRUPO;N:D"));
    t.AppendRecord({QStringLiteral("b"), 1});
    t.AppendRecord({QStringLiteral("A"), 1});
    t.AppendRecord({QStringLiteral("a"), 3});
    t.AppendRecord({QStringLiteral("b"), 2});
    EXPECT_EQ(Column(t, "N"), QStringLiteral("3,1,2,1"));
    // An edit moves the row to its place.
    t.First();
    t.Edit();
    t.FieldByName(QStringLiteral("GRUPO"))->SetAsString(QStringLiteral("c"));
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO"))->AsString(), QStringLiteral("c"));
    EXPECT_EQ(t.RecNo(), 4);
    t.SetIndexFieldNames(QString());
    EXPECT_EQ(Column(t, "GRUPO"), QStringLiteral("b,A,c,b"));
    t.SortOnFields(QStringLiteral("N"), true, true);
    EXPECT_EQ(Column(t, "N"), QStringLiteral("3,2,1,1"));
}

class MemTableCopyTest : public DbTest {};

TEST_F(MemTableCopyTest, CopiesTheStructureAndRowsOfAQuery) {
    auto q = Query({QStringLiteral("select g as codigo, 'n' || g as nome, g * 1.5 as valor, "
                                   "timestamp '2024-01-01' + g * interval '1 day' as data from generate_series(1, 5) g")});
    q->Open();
    q->SetRecNo(3);
    TMemTable t;
    EXPECT_EQ(t.LoadFromDataSet(q.get()), 5);
    EXPECT_EQ(q->RecNo(), 3);   // the source did not move
    EXPECT_EQ(t.FieldCount(), 4);
    EXPECT_STREQ(t.FieldByName(QStringLiteral("CODIGO"))->ClassName(), "TIntegerField");
    EXPECT_STREQ(t.FieldByName(QStringLiteral("VALOR"))->ClassName(), "TFloatField");
    EXPECT_EQ(Column(t, "NOME"), QStringLiteral("n1,n2,n3,n4,n5"));
    t.Last();
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("VALOR"))->AsFloat(), 7.5);
    EXPECT_EQ(t.FieldByName(QStringLiteral("DATA"))->AsDateTime(), EncodeDate(2024, 1, 6));
    // Rows are copied, not shared.
    t.Edit();
    t.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("mudado"));
    t.Post();
    q->Last();
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("n5"));
    TMemTable copy;
    copy.CopyStructure(&t);
    copy.CreateDataSet();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.FieldCount(), 4);
    EXPECT_EQ(copy.LoadFromDataSet(&t, 2), 2);
}

} // namespace
} // namespace kaldo::test
