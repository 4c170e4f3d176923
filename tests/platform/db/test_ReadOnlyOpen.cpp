// Queries opened read-only with a statement timeout: a write through a
// function is refused, settings it made vanish, a slow statement is cut, and
// the caller's own transaction goes on as it was.
#include "tests/support/DbFixture.h"

using namespace vcl;

namespace kaldo::test {
namespace {

// Starts each test with an empty ro_alvo and counts its rows from a second session, so a write
// shows up only once it is committed.
class ReadOnlyOpenTest : public DbTest {
protected:
    // Runs once for the suite, and can run again on a database that already has these objects.
    // ro_grava writes a table row, while ro_marca changes nothing but a session setting, which a
    // read-only transaction permits.
    static void SetUpTestSuite() {
        Exec(R"SQL(
CREATE TABLE IF NOT EXISTS public.ro_alvo (n integer);
CREATE OR REPLACE FUNCTION public.ro_grava() RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
BEGIN INSERT INTO public.ro_alvo VALUES (1); RETURN 1; END $$;
CREATE OR REPLACE FUNCTION public.ro_marca() RETURNS integer LANGUAGE sql VOLATILE AS $$
SELECT length(set_config('kaldo.ro_marca', 'x', false)) $$;)SQL");
    }
    void SetUp() override {
        DbTest::SetUp();
        // Rows committed by the previous test would otherwise add to this test's count.
        Exec("DELETE FROM public.ro_alvo");
    }
    std::string Count() { return OtherSessionValue("select count(*) from public.ro_alvo"); }
    // Reads through the test's own session. The true passed to current_setting gives null instead
    // of an error for a setting that was never defined.
    std::string Setting(const char* name) {
        auto q = Query({QStringLiteral("select current_setting('%1', true) v").arg(QLatin1String(name))});
        q->Open();
        return q->FieldByName(QStringLiteral("V"))->AsString().toStdString();
    }
};

TEST_F(ReadOnlyOpenTest, ReadsRowsAndRefusesWritesOutsideATransaction) {
    auto q = Query({QStringLiteral("select n from generate_series(1, 3) n where n >= :MIN")});
    // Of the rows 1, 2 and 3, a minimum of 2 leaves two.
    q->ParamByName(QStringLiteral("MIN")).SetAsInteger(2);
    q->SetReadOnlyOpen(5000);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
    q->Refresh();
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_FALSE(db->InTransaction());

    auto w = Query({QStringLiteral("select public.ro_grava() g")});
    w->SetReadOnlyOpen(5000);
    EXPECT_THROW(w->Open(), EDatabaseError);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Count(), "0");
    // The same query without the scope writes: the scope is what refused it.
    w->Close();
    // Zero turns the scope off, so the same text now inserts its row and the count goes from 0 to
    // 1.
    w->SetReadOnlyOpen(0);
    w->Open();
    EXPECT_EQ(Count(), "1");
}

TEST_F(ReadOnlyOpenTest, InsideATransactionTheCallersWorkAndSettingsStayAsTheyWere) {
    const std::string timeout = Setting("statement_timeout");
    db->StartTransaction();
    // Rows 7 and 8 are the caller's work around the refused write. A row from ro_grava would make
    // the final count 3.
    Run(QStringLiteral("insert into public.ro_alvo values (7)"));
    auto m = Query({QStringLiteral("select public.ro_marca() m")});
    m->SetReadOnlyOpen(5000);
    m->Open();   // reading is allowed; the setting it made is rolled back
    // ro_marca sets the value for the session rather than the transaction (its last argument is
    // false), so only a rollback can remove it here.
    EXPECT_EQ(Setting("kaldo.ro_marca"), "");
    auto w = Query({QStringLiteral("select public.ro_grava() g")});
    w->SetReadOnlyOpen(5000);
    EXPECT_THROW(w->Open(), EDatabaseError);
    ASSERT_TRUE(db->InTransaction());
    EXPECT_EQ(Setting("transaction_read_only"), "off");
    EXPECT_EQ(Setting("statement_timeout"), timeout);
    Run(QStringLiteral("insert into public.ro_alvo values (8)"));
    db->Commit();
    EXPECT_EQ(Count(), "2");
}

TEST_F(ReadOnlyOpenTest, ASlowStatementIsCutByTheTimeout) {
    const std::string timeout = Setting("statement_timeout");
    auto q = Query({QStringLiteral("select pg_sleep(5) s")});
    // The limit is in milliseconds: 100 against a sleep of five seconds.
    q->SetReadOnlyOpen(100);
    try {
        q->Open();
        ADD_FAILURE() << "the statement ran to its end";
    } catch (EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("statement timeout"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Setting("statement_timeout"), timeout);
}

} // namespace
} // namespace kaldo::test
