// Statements prepared on the server once per session: reuse, a schema change
// under a prepared statement, the bounded set, and the texts that run as
// they are (several statements, utility statements, a failed transaction).
#include "tests/support/DbFixture.h"

#include <libpq-fe.h>

using namespace vcl;

namespace kaldo::test {
namespace {

class PreparedTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec("drop table if exists t_ps; create table t_ps (n integer)");
        Exec("grant all on t_ps to kaldo_user");
    }
    // A value read on the test's own session (what it has prepared).
    std::string Here(const std::string& sql) {
        PGresult* r = PQexec(conn, sql.c_str());
        std::string out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "<error>";
        PQclear(r);
        return out;
    }
    std::string Prepared(const std::string& text) {
        return Here("select count(*) || '/' || coalesce(sum(generic_plans + custom_plans), 0) from pg_prepared_statements "
                    "where statement = '" + text + "'");
    }
    int Sum(const QString& sql) {
        auto q = Query({sql});
        q->Open();
        return q->Fields().Fields(0)->AsInteger();
    }
};

TEST_F(PreparedTest, EachStatementTextIsPreparedOncePerSessionAndRunFromThere) {
    for (int i = 1; i <= 3; ++i) {
        auto q = Query({QStringLiteral("insert into t_ps values (:n)")});
        q->ParamByName(QStringLiteral("n")).SetAsInteger(i);
        q->ExecSQL();
    }
    // Inside a transaction the same statement is the same prepared one.
    db->StartTransaction();
    db->Execute(QStringLiteral("insert into t_ps values (4)"));
    db->Execute(QStringLiteral("insert into t_ps values (4)"));
    db->Commit();
    EXPECT_EQ(Prepared("insert into t_ps values ($1)"), "1/3");
    EXPECT_EQ(Prepared("insert into t_ps values (4)"), "1/2");
    EXPECT_EQ(OtherSessionValue("select sum(n) from t_ps"), "14");
}

TEST_F(PreparedTest, AStatementWhoseResultChangedUnderItIsPreparedAgainOnce) {
    struct Case {
        const char* name;
        bool inTransaction;
    };
    for (const Case c : {Case{"outside a transaction", false}, Case{"inside a transaction", true}}) {
        SCOPED_TRACE(c.name);
        Exec("drop table if exists t_ps_forma; create table t_ps_forma (a integer); insert into t_ps_forma values (7)");
        Exec("grant all on t_ps_forma to kaldo_user");
        auto q = Query({QStringLiteral("select * from t_ps_forma")});
        q->Open();
        EXPECT_EQ(q->FieldCount(), 1);
        q->Close();
        if (c.inTransaction) db->StartTransaction();
        if (c.inTransaction) db->Execute(QStringLiteral("insert into t_ps values (5)"));
        Exec("alter table t_ps_forma add column b integer default 9");
        q->Open();
        EXPECT_EQ(q->FieldCount(), 2);
        EXPECT_EQ(q->FieldByName(QStringLiteral("B"))->AsInteger(), 9);
        q->Close();
        if (c.inTransaction) {
            // The refused run was undone alone: the transaction holds its row.
            EXPECT_TRUE(db->InTransaction());
            db->Commit();
            EXPECT_EQ(OtherSessionValue("select count(*) from t_ps"), "1");
        }
        // The stale statement went: one left for the text.
        Sum(QStringLiteral("select 1"));   // deallocations go with the next statement outside a transaction
        EXPECT_EQ(Here("select count(*) from pg_prepared_statements where statement = 'select * from t_ps_forma'"), "1");
    }
}

TEST_F(PreparedTest, TheSetIsBoundedAndWhatLeavesItIsDeallocated) {
    for (int i = 0; i < 400; ++i) EXPECT_EQ(Sum(QStringLiteral("select %1 + 0").arg(i)), i);
    // The last one evicted goes with the next statement.
    Sum(QStringLiteral("select 1"));
    Sum(QStringLiteral("select 1"));
    EXPECT_EQ(Here("select count(*) from pg_prepared_statements where name like 'kaldo_s%'"), "256");
    // What is still held runs from there.
    EXPECT_EQ(Sum(QStringLiteral("select 399 + 0")), 399);
    EXPECT_EQ(Prepared("select 399 + 0"), "1/2");
}

TEST_F(PreparedTest, SeveralStatementsAndUtilityTextsRunAsTheyAre) {
    // Several statements in one text are refused as ever, and inside a
    // transaction undone alone; utility statements run unprepared.
    EXPECT_THROW(db->Execute(QStringLiteral("insert into t_ps values (1); insert into t_ps values (2)")), EDBEngineError);
    db->Execute(QStringLiteral("set application_name = 'kaldo_teste'"));
    db->StartTransaction();
    db->Execute(QStringLiteral("insert into t_ps values (3)"));
    EXPECT_THROW(db->Execute(QStringLiteral("insert into t_ps values (3); insert into t_ps values (4)")), EDBEngineError);
    db->Execute(QStringLiteral("select set_config('application_name', 'kaldo_outro', true)"));
    db->Commit();
    EXPECT_EQ(OtherSessionValue("select sum(n) from t_ps"), "3");
    EXPECT_EQ(Here("select count(*) from pg_prepared_statements where statement like '%;%' or statement like 'set %'"), "0");
    EXPECT_EQ(Here("show application_name"), "kaldo_teste");
}

TEST_F(PreparedTest, FailuresLeaveTransactionsAsBefore) {
    db->StartTransaction();
    db->Execute(QStringLiteral("insert into t_ps values (1)"));
    // A text the server cannot parse is undone alone, as one it cannot run.
    EXPECT_THROW(db->Execute(QStringLiteral("insert into t_ps valeus (2)")), EDBEngineError);
    EXPECT_THROW(db->Execute(QStringLiteral("insert into t_ps values ('x')")), EDBEngineError);
    db->Execute(QStringLiteral("insert into t_ps values (1)"));
    EXPECT_TRUE(db->InTransaction());
    // A transaction the server aborted refuses every statement, prepared or not.
    EXPECT_THROW(db->ExecDirect("select 1 / 0"), EDBEngineError);
    try {
        db->Execute(QStringLiteral("insert into t_ps values (1)"));
        ADD_FAILURE() << "a statement ran inside an aborted transaction";
    } catch (const EDBEngineError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("25P02"));
    }
    EXPECT_THROW(db->Commit(), EDBEngineError);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(OtherSessionValue("select count(*) from t_ps"), "0");
    db->Execute(QStringLiteral("insert into t_ps values (1)"));
    EXPECT_EQ(OtherSessionValue("select count(*) from t_ps"), "1");
}

TEST_F(PreparedTest, DatabasesSharingOrSwitchingAHandleShareItsStatements) {
    TDatabase outra;
    outra.SetDatabaseName(QStringLiteral("Outra"));
    outra.SetHandle(conn);
    db->Execute(QStringLiteral("insert into t_ps values (1)"));
    outra.Execute(QStringLiteral("insert into t_ps values (1)"));
    EXPECT_EQ(Prepared("insert into t_ps values (1)"), "1/2");
    // Away to another session and back: nothing prepared twice, nothing lost.
    PGconn* segunda = ConnectAsUser();
    db->SetHandle(segunda);
    db->Execute(QStringLiteral("insert into t_ps values (1)"));
    db->SetHandle(conn);
    db->Execute(QStringLiteral("insert into t_ps values (1)"));
    outra.SetHandle(nullptr);
    PQfinish(segunda);
    EXPECT_EQ(Prepared("insert into t_ps values (1)"), "1/3");
    EXPECT_EQ(OtherSessionValue("select count(*) from t_ps"), "4");
}


// Statements queued on a batch: one round trip inside a transaction, in
// order, each as if run alone.
class BatchTest : public PreparedTest {
protected:
    void SetUp() override {
        PreparedTest::SetUp();
        Exec("drop table if exists t_lote; create table t_lote (id serial, n integer check (n > 0))");
        Exec("grant all on t_lote to kaldo_user; grant all on sequence t_lote_id_seq to kaldo_user");
    }
    // Queues an insert of each of `ns` on `b`.
    void Queue(TStatementBatch& b, std::initializer_list<int> ns) {
        for (int n : ns) {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QStringLiteral("insert into t_lote (n) values (:n)"));
            q.ParamByName(QStringLiteral("n")).SetAsInteger(n);
            q.ExecSQLIn(b);
        }
    }
    std::string Rows() { return OtherSessionValue("select coalesce(string_agg(n::text, ',' order by id), '') from t_lote"); }
};

TEST_F(BatchTest, InsideATransactionTheQueueGoesInOneRoundTripInOrder) {
    db->StartTransaction();
    TStatementBatch b(db.get());
    Queue(b, {3, 1, 2});
    auto q = Query({QStringLiteral("select n from t_lote where n >= :m")});
    q->ParamByName(QStringLiteral("m")).SetAsInteger(2);
    q->ExecSQLIn(b);
    EXPECT_EQ(b.Count(), 4);
    const long long before = DatabaseRoundTrips();
    b.Run();
    EXPECT_EQ(DatabaseRoundTrips() - before, 1);
    EXPECT_EQ(b.Count(), 0);
    EXPECT_EQ(b.RowsAffected(0), 1);
    EXPECT_EQ(b.RecordCount(3), 2);   // the select saw the inserts before it
    EXPECT_EQ(Rows(), "");
    db->Commit();
    EXPECT_EQ(Rows(), "3,1,2");
    EXPECT_EQ(Prepared("insert into t_lote (n) values ($1)"), "1/3");
}

TEST_F(BatchTest, TheFirstFailureStopsTheRestAndLeavesWhatRanBeforeIt) {
    struct Case {
        const char* name;
        bool inTransaction;
    };
    for (const Case c : {Case{"inside a transaction", true}, Case{"outside a transaction", false}}) {
        SCOPED_TRACE(c.name);
        Exec("delete from t_lote");
        if (c.inTransaction) db->StartTransaction();
        TStatementBatch b(db.get());
        Queue(b, {4, 5, -1, 6});
        EXPECT_THROW(b.Run(), EDBEngineError);
        EXPECT_EQ(db->InTransaction(), c.inTransaction);
        if (c.inTransaction) {
            Queue(b, {7});
            b.Run();
            db->Commit();
        }
        EXPECT_EQ(Rows(), c.inTransaction ? "4,5,7" : "4,5");
    }
}

TEST_F(BatchTest, OnlyPlannableStatementsAreQueued) {
    TStatementBatch b(db.get());
    auto q = Query({QStringLiteral("lock table t_lote")});
    EXPECT_THROW(q->ExecSQLIn(b), EDatabaseError);
    EXPECT_EQ(b.Count(), 0);
}

} // namespace
} // namespace kaldo::test
