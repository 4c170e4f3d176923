// The statement record tests keep: each distinct statement once, with the
// dataset that ran it, how it ended and the parameters sent as text.
#include "platform/db/DBTables.h"
#include "platform/db/StatementRecord.h"
#include "tests/support/DbFixture.h"

#include <QTemporaryDir>
#include <QUuid>
#include <cstdlib>

using namespace vcl;

namespace kaldo::test {
namespace {

class StatementRecordTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("statements.rec"));
        setenv("KALDO_SQL_RECORD", QFile::encodeName(path).constData(), 1);
        // Texts no other test of this process ran: each is recorded here first.
        tag = QUuid::createUuid().toString(QUuid::Id128);
    }
    void TearDown() override {
        unsetenv("KALDO_SQL_RECORD");
        DbTest::TearDown();
    }
    QTemporaryDir dir;
    QString path, tag;
};

TEST_F(StatementRecordTest, EachDistinctStatementIsKeptOnceWithItsDatasetAndOutcome) {
    TComponent form;
    form.SetName(QStringLiteral("F_Tela"));
    auto* q = new TQuery(&form);
    q->SetName(QStringLiteral("Q_Lista"));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(QStringLiteral("SELECT '%1' T WHERE (:P IS NULL OR :P = 1)").arg(tag));
    q->ParamByName(QStringLiteral("P")).SetAsInteger(1);
    q->Open();
    q->Close();
    q->Open();   // the same text again: not recorded twice
    q->Close();
    const QString bad = QStringLiteral("SELECT x FROM nao_existe_%1").arg(tag);
    EXPECT_THROW(db->Execute(bad), EDBEngineError);
    unsetenv("KALDO_SQL_RECORD");
    db->Execute(QStringLiteral("SELECT '%1' depois").arg(tag));   // recording off

    const std::vector<RecordedStatement> r = ReadStatementRecord(path);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].origin, QStringLiteral("F_Tela.Q_Lista"));
    EXPECT_EQ(r[0].outcome, QStringLiteral("ok"));
    EXPECT_EQ(QString::fromUtf8(r[0].sql), QStringLiteral("SELECT '%1' T WHERE ($1 IS NULL OR $2 = 1)").arg(tag));
    EXPECT_EQ(r[0].textSlots, std::vector<int>{1});
    EXPECT_EQ(r[1].origin, QString());
    EXPECT_EQ(r[1].outcome, QStringLiteral("42P01"));
    EXPECT_EQ(QString::fromUtf8(r[1].sql), bad);
    EXPECT_TRUE(r[1].textSlots.empty());
}

TEST_F(StatementRecordTest, ADamagedRecordIsRefused) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#kaldo-statement\tt\t\tok\t\t99\nSELECT 1\n");
    f.close();
    EXPECT_THROW(ReadStatementRecord(path), std::runtime_error);
    EXPECT_TRUE(ReadStatementRecord(dir.filePath(QStringLiteral("none.rec"))).empty());
}

} // namespace
} // namespace kaldo::test
