// The database session: names, connections, transactions, commit point, LOCK TABLE.
#include "tests/support/DbFixture.h"
#include "tests/support/SegundoLogin.h"

#include <QUuid>
#include <libpq-fe.h>

using namespace vcl;

namespace kaldo::test {
namespace {

// Tests the database session against a real PostgreSQL server: lookup by name, transactions, table
// locks, borrowed and own connections, second logins and the lists kept per session. Work goes
// through the fixture's db or a local TDatabase, and the outcome is often checked from another
// session or with plain libpq calls, so that the class does not vouch for itself. Where a test
// lends its own PGconn to a TDatabase, the test keeps ownership: it detaches the handle, or lets
// the TDatabase go, before PQfinish.
class DatabaseTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec("create table if not exists t_tx (n integer)");
        // The table may remain from an earlier test, so it is emptied as well as created.
        Exec("delete from t_tx");
    }
    // Counts from another session, which sees committed rows only; this is how the tests tell a
    // commit from a pending insert. The result is text, hence the comparisons with "0" or "1".
    std::string Count() { return OtherSessionValue("select count(*) from t_tx"); }
};

TEST_F(DatabaseTest, DatabasesAreFoundByNameInAnyCase) {
    EXPECT_EQ(FindDatabase(QStringLiteral("data_base")), db.get());
    EXPECT_EQ(FindDatabase(QStringLiteral("DATA_BASE")), db.get());
    // An unknown name gives null from FindDatabase but an exception from DatabaseByName.
    EXPECT_EQ(FindDatabase(QStringLiteral("Outra")), nullptr);
    EXPECT_THROW(DatabaseByName(QStringLiteral("Outra")), EDatabaseError);
}

TEST_F(DatabaseTest, OutsideATransactionEachStatementCommits) {
    EXPECT_FALSE(db->InTransaction());
    Run(QStringLiteral("insert into t_tx values (1)"));
    EXPECT_EQ(Count(), "1");
}

TEST_F(DatabaseTest, AFailingStatementInsideATransactionIsUndoneAlone) {
    db->StartTransaction();
    EXPECT_TRUE(db->InTransaction());
    // The counter is a running total, so the test compares the difference at the end.
    const long long before = db->SavepointCount();
    Run(QStringLiteral("insert into t_tx values (1)"));
    // PostgreSQL refuses further statements in a transaction after an error until it is rolled
    // back to a savepoint. The savepoint set before the statement lets the next insert work.
    EXPECT_THROW(Run(QStringLiteral("insert into t_tx values ('not a number')")), EDBEngineError);
    EXPECT_TRUE(db->InTransaction());
    Run(QStringLiteral("insert into t_tx values (2)"));
    auto q = Query({QStringLiteral("select sum(n) as s from t_tx")});
    q->Open();
    // 1 + 2 = 3: the rows before and after the failed insert are both there, seen from inside the
    // open transaction.
    EXPECT_EQ(q->FieldByName(QStringLiteral("S"))->AsInteger(), 3);
    q->Close();
    EXPECT_EQ(Count(), "0");   // nothing committed yet
    db->Commit();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Count(), "2");
    // The failed insert counts too, as its savepoint is set before the outcome is known.
    EXPECT_EQ(db->SavepointCount() - before, 4);   // three statements and the query
}

TEST_F(DatabaseTest, RollbackUndoesTheTransaction) {
    db->StartTransaction();
    Run(QStringLiteral("insert into t_tx values (1)"));
    db->Rollback();
    EXPECT_EQ(Count(), "0");
    EXPECT_THROW(
        {
            db->StartTransaction();
            db->StartTransaction();
        },
        EDatabaseError);
    // The refused second start leaves the first transaction open, so it is ended here.
    db->Rollback();
}

TEST_F(DatabaseTest, TransactionScopeCommitsOnlyWhenToldAndRollsBackOtherwise) {
    {
        TTransaction t(db.get());
        EXPECT_TRUE(db->InTransaction());
        Run(QStringLiteral("insert into t_tx values (1)"));
        // After this the destructor has nothing left to undo, and the row is still there after the
        // block.
        t.Commit();
        EXPECT_FALSE(db->InTransaction());
    }
    EXPECT_EQ(Count(), "1");
    // An error leaves the block: what it wrote goes, the error goes on.
    EXPECT_THROW(
        {
            TTransaction t(*db);
            Run(QStringLiteral("insert into t_tx values (2)"));
            Run(QStringLiteral("insert into t_tx values ('not a number')"));
            t.Commit();
        },
        EDBEngineError);
    EXPECT_FALSE(db->InTransaction());
    {
        // No Commit is called, so the destructor rolls back at the closing brace and row 3 never
        // reaches the other session.
        TTransaction t(db.get());
        Run(QStringLiteral("insert into t_tx values (3)"));
    }
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Count(), "1");
    // One inside another is refused, and the outer one still rolls back.
    EXPECT_THROW(
        {
            TTransaction outer(db.get());
            Run(QStringLiteral("insert into t_tx values (4)"));
            TTransaction inner(db.get());
        },
        EDatabaseError);
    // The inner constructor throws, so no inner destructor runs; unwinding destroys the outer
    // scope, and that rolls back row 4.
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Count(), "1");
}

TEST_F(DatabaseTest, CommitPointCommitsAndKeepsATransactionOpen) {
    db->StartTransaction();
    Run(QStringLiteral("insert into t_tx values (1)"));
    // Row 1 becomes visible to others here, while the transaction that follows takes row 2 and
    // loses it in the rollback.
    db->CommitPoint();
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(Count(), "1");
    Run(QStringLiteral("insert into t_tx values (2)"));
    db->Rollback();
    EXPECT_EQ(Count(), "1");
}

TEST_F(DatabaseTest, CommitPointOutsideATransactionLeavesNone) {
    Run(QStringLiteral("insert into t_tx values (1)"));
    // With no transaction open the insert has already committed by itself, and CommitPoint must
    // not start one as a side effect.
    db->CommitPoint();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Count(), "1");
}

TEST_F(DatabaseTest, LockTableOutsideATransactionHoldsTheLockUntilCommit) {
    // Counts granted locks of the mode that LOCK TABLE ... IN EXCLUSIVE MODE takes. pg_locks
    // covers the whole server and relation ids are unique only within a database, so the current
    // database is part of the condition.
    const std::string lockCount =
        "select count(*) from pg_locks l join pg_class c on c.oid = l.relation "
        "where c.relname = 't_tx' and l.mode = 'ExclusiveLock' and l.granted "
        "and l.database = (select oid from pg_database where datname = current_database())";
    // PostgreSQL holds a table lock until the transaction ends, so a lock taken outside one would
    // be of no use. LockTable therefore opens a transaction and leaves it to the caller to end it.
    db->LockTable(QStringLiteral("LOCK TABLE t_tx IN EXCLUSIVE MODE"));
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(OtherSessionValue(lockCount), "1");
    db->Commit();
    EXPECT_EQ(OtherSessionValue(lockCount), "0");
    // A plain ExecSQL of a LOCK statement goes the same way.
    auto q = Query({QStringLiteral("lock table t_tx in exclusive mode")});
    q->ExecSQL();
    // ExecSQL recognises the statement in lower case as well, and the caller again has to end the
    // transaction.
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(OtherSessionValue(lockCount), "1");
    db->Rollback();
}

TEST_F(DatabaseTest, AFailedLockStartsNoTransaction) {
    EXPECT_THROW(db->LockTable(QStringLiteral("LOCK TABLE nao_existe IN EXCLUSIVE MODE")), EDBEngineError);
    // The transaction opened for the lock must go when the lock fails, or the caller would be left
    // inside one it never asked for.
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(DatabaseTest, AttachingABorrowedHandleNeverClosesItNorRunsAfterConnect) {
    PGconn* borrowed = Connect();
    int connects = 0;
    {
        TDatabase other;
        other.AfterConnect = [&](TComponent*) { ++connects; };
        other.SetHandle(borrowed);
        EXPECT_TRUE(other.Connected());
        EXPECT_FALSE(other.OwnsHandle());
        // Close lets go of the handle without finishing the connection, which is why the same
        // handle can be attached again below.
        other.Close();
        EXPECT_FALSE(other.Connected());
        // Attached once more so that the destructor, too, runs with a borrowed handle.
        other.SetHandle(borrowed);
    }
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(PQstatus(borrowed), CONNECTION_OK);
    // PQstatus reports what the client last knew; a real query shows that the server side is alive
    // too.
    PGresult* r = PQexec(borrowed, "select 1");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
    PQfinish(borrowed);
}

TEST_F(DatabaseTest, ClosingTheDatabaseClosesItsQueries) {
    auto q = Query({QStringLiteral("select 1")});
    q->Open();
    // Taking the handle away closes the database, and the open query must follow since its
    // connection is gone.
    db->SetHandle(nullptr);
    EXPECT_FALSE(q->Active());
}

// A login role with a password, for the tests of own connections.
class LoginTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Roles belong to the whole server, not to one database, so a random part keeps runs from
        // clashing. The name has just lower-case letters, digits and underscores and needs no
        // quotes in SQL.
        role = "kt_login_" + QUuid::createUuid().toString(QUuid::Id128).left(12).toStdString();
        password = "Pw" + QUuid::createUuid().toString(QUuid::Id128).left(10).toStdString();
        Exec("create role " + role + " login password '" + password + "'");
        Exec("grant connect on database \"" + DatabaseName() + "\" to " + role);
        // Every login of the library is a user: it may take the application role.
        Exec("grant kaldo_user to " + role);
    }
    void TearDown() override {
        DbTest::TearDown();
        try {
            // PostgreSQL will not drop a role that still holds privileges, such as the CONNECT
            // granted in SetUp, so these are removed first.
            Exec("drop owned by " + role);
            Exec("drop role if exists " + role);
        } catch (...) {
        }
    }
    // Builds the Params lines for the role made in SetUp. The password is an argument so that
    // tests can pass a wrong or an empty one. SERVER NAME must stay the first line, because one
    // test replaces it by index.
    QStringList ParamsFor(const std::string& pw) const {
        const char* host = std::getenv("KALDO_PG_HOST");
        const char* port = std::getenv("KALDO_PG_PORT");
        // The private cluster listens on a socket folder: host, port and
        // database go in lines of their own.
        return {QStringLiteral("SERVER NAME=") + QString::fromLocal8Bit(host),
                QStringLiteral("PORT=") + QString::fromLocal8Bit(port ? port : "5432"),
                QStringLiteral("DATABASE NAME=") + QString::fromStdString(DatabaseName()),
                QStringLiteral("USER NAME=") + QString::fromStdString(role),
                QStringLiteral("PASSWORD=") + QString::fromStdString(pw), QStringLiteral("LANGUAGE=3")};
    }
    std::string role, password;
};

TEST_F(LoginTest, OpensItsOwnConnectionFromParamsAndRunsAfterConnect) {
    TDatabase own;
    // The query inside AfterConnect finds this database by its name, so the name is set before
    // Open.
    own.SetDatabaseName(QStringLiteral("Propria"));
    own.SetParams(ParamsFor(password));
    QString userSeen;
    // Runs inside Open, when the connection must already serve queries; the user name it reads is
    // checked after Open returns.
    own.AfterConnect = [&](TComponent* sender) {
        auto* d = dynamic_cast<TDatabase*>(sender);
        TQuery q;
        q.SetDatabaseName(d->DatabaseName());
        q.SQL().Add(QStringLiteral("select current_user as u"));
        q.Open();
        userSeen = q.FieldByName(QStringLiteral("U"))->AsString();
    };
    own.Open();
    EXPECT_TRUE(own.OwnsHandle());
    EXPECT_EQ(userSeen.toStdString(), role);
    // Keys are found in any case: the line was written as LANGUAGE.
    EXPECT_EQ(own.ParamValue(QStringLiteral("language")), QStringLiteral("3"));
    // The password stays inside.
    EXPECT_FALSE(own.Params().join(u'\n').contains(QString::fromStdString(password)));
    EXPECT_TRUE(own.ParamValue(QStringLiteral("PASSWORD")).isEmpty());
}

// Quotes typed by users are doubled into SQL texts: a server reading
// backslashes as escapes is refused, attached or connected.
TEST_F(LoginTest, AServerWithoutStandardConformingStringsIsRefused) {
    PGconn* off = Connect();
    PQclear(PQexec(off, "SET standard_conforming_strings = off"));
    // The server reports the changed setting to the client. If it did not, the refusal below would
    // prove nothing.
    ASSERT_STREQ(PQparameterStatus(off, "standard_conforming_strings"), "off");
    TDatabase attached;
    try {
        attached.SetHandle(off);
        // Records the failure and goes on, where FAIL would leave the test before PQfinish.
        ADD_FAILURE() << "attached";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("standard_conforming_strings"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(attached.Connected());
    PQclear(PQexec(off, "SET standard_conforming_strings = on"));
    // The same connection is accepted once the setting is back on, so the refusal neither closed
    // the handle nor was remembered.
    attached.SetHandle(off);
    EXPECT_TRUE(attached.Connected());
    attached.SetHandle(nullptr);
    PQfinish(off);

    TDatabase own;
    QStringList params = ParamsFor(password);
    // SERVER NAME may hold a whole connection string; its options part turns the setting off as
    // the session starts, which tests the check made by Open.
    params[0] = QStringLiteral("SERVER NAME=host='%1' options='-c standard_conforming_strings=off'")
                    .arg(QString::fromLocal8Bit(std::getenv("KALDO_PG_HOST")));
    own.SetParams(params);
    bool afterConnect = false;
    own.AfterConnect = [&](TComponent*) { afterConnect = true; };
    EXPECT_THROW(own.Open(), EDatabaseError);
    EXPECT_FALSE(own.Connected());
    // The check comes before the event, so no handler runs on a refused connection.
    EXPECT_FALSE(afterConnect);
}

TEST_F(LoginTest, AConnectionStringInServerNameIsTheBaseOfTheOtherLines) {
    const QString host = QString::fromLocal8Bit(std::getenv("KALDO_PG_HOST"));
    const char* port = std::getenv("KALDO_PG_PORT");
    TDatabase own;
    // The string names the database postgres, but the DATABASE NAME line must win; host and port
    // have no line of their own and come from the string.
    own.SetParams({QStringLiteral("SERVER NAME=host='%1' port=%2 dbname=postgres").arg(host, QString::fromLocal8Bit(port ? port : "5432")),
                   QStringLiteral("DATABASE NAME=") + QString::fromStdString(DatabaseName()),
                   QStringLiteral("USER NAME=") + QString::fromStdString(role), QStringLiteral("PASSWORD=") + QString::fromStdString(password)});
    own.Open();
    EXPECT_EQ(std::string(PQdb(own.Handle())), DatabaseName());
    EXPECT_EQ(std::string(PQuser(own.Handle())), role);
}

TEST_F(LoginTest, AWrongPasswordFailsWithoutShowingIt) {
    TDatabase own;
    // The wrong password contains the right one, so the search below would find either of them in
    // the message.
    own.SetParams(ParamsFor("wrong-" + password));
    try {
        own.Open();
        FAIL() << "connected with a wrong password";
    } catch (const EDBEngineError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("password authentication failed"))) << e.what();
        EXPECT_FALSE(e.Message().contains(QString::fromStdString(password)));
    }
    EXPECT_FALSE(own.Connected());
}

TEST_F(LoginTest, ASecondConnectionWithAnotherLoginUsesTheSameServer) {
    // The attached database knows no server in its Params: the host's session tells.
    auto second = db->ConnectAs(QString::fromStdString(role), QString::fromStdString(password));
    ASSERT_TRUE(second->Connected());
    // The second session has no name, and a lookup with an empty name must not find it.
    EXPECT_EQ(FindDatabase(QString()), nullptr);
    // session_user is the role that logged in, and SET ROLE does not change it.
    PGresult* r = PQexec(second->Handle(), "select session_user");
    EXPECT_EQ(std::string(PQgetvalue(r, 0, 0)), role);
    PQclear(r);
    EXPECT_THROW(db->ConnectAs(QString::fromStdString(role), QStringLiteral("wrong")), EDBEngineError);
}

// A second login proves the typed password: the workstation's stored
// passwords (a password file, PGPASSWORD) never stand in for it.
TEST_F(LoginTest, ASecondLoginNeverTakesAStoredPassword) {
    for (const auto& c : kaldo::test::CasosSegundoLogin(QString::fromStdString(password))) {
        SCOPED_TRACE(c.nome);
        // Lives until the end of the loop pass, so it covers the login and the checks of its case.
        kaldo::test::SenhaGuardada guardada(c.onde, role, QString::fromStdString(password));
        std::unique_ptr<TDatabase> second;
        try {
            second = db->ConnectAs(QString::fromStdString(role), c.digitada);
        } catch (const EDBEngineError&) {
        }
        // A refused login throws and leaves the pointer null, so null stands for "did not get in"
        // and is compared with what the case expects.
        EXPECT_EQ(second != nullptr, c.entra);
        if (second) {
            EXPECT_TRUE(second->UsedPassword());
        }
    }
    // The library's own second connection (the audit's) keeps the stored one.
    qputenv("PGPASSWORD", QByteArray::fromStdString(password));
    TDatabase own;
    own.SetParams(ParamsFor(""));
    own.Open();
    auto mesma = own.ConnectAsSame();
    qunsetenv("PGPASSWORD");
    EXPECT_TRUE(mesma->Connected());
    EXPECT_TRUE(mesma->UsedPassword());
}

// The second login reaches the server the way the session does: its TLS and
// other connection options, not libpq's defaults.
TEST_F(LoginTest, ASecondLoginTakesTheSessionsConnectionOptions) {
    const std::string host = std::getenv("KALDO_PG_HOST");
    const char* port = std::getenv("KALDO_PG_PORT");
    // The file need not exist: with sslmode=disable libpq does not load it, and the path serves as
    // a value to recognise later.
    const std::string ca = "/nenhum/lugar/ca.pem";
    PGconn* sessao = PQconnectdb((kaldo::test::DatabaseConninfo() + " sslmode=disable sslrootcert='" + ca +
                                  "' application_name=kaldo_sessao_tls").c_str());
    ASSERT_EQ(PQstatus(sessao), CONNECTION_OK) << PQerrorMessage(sessao);
    TDatabase anexado;
    anexado.SetHandle(sessao);
    auto second = anexado.ConnectAs(QString::fromStdString(role), QString::fromStdString(password));
    // Returns the value a connection really uses for one option, or an empty string if it has
    // none. The text is copied before PQconninfoFree releases the array.
    auto opcao = [](PGconn* c, const std::string& nome) {
        std::string v;
        PQconninfoOption* o = PQconninfo(c);
        // The array ends with an entry whose keyword is null.
        for (PQconninfoOption* i = o; i->keyword; ++i)
            if (nome == i->keyword && i->val) v = i->val;
        PQconninfoFree(o);
        return v;
    };
    // libpq would use "prefer" by default, so "disable" can only have come from the session.
    EXPECT_EQ(opcao(second->Handle(), "sslmode"), "disable");
    EXPECT_EQ(opcao(second->Handle(), "sslrootcert"), ca);
    EXPECT_EQ(opcao(second->Handle(), "application_name"), "kaldo_sessao_tls");
    EXPECT_EQ(opcao(second->Handle(), "host"), host);
    EXPECT_EQ(opcao(second->Handle(), "port"), port ? port : "5432");
    EXPECT_EQ(std::string(PQdb(second->Handle())), DatabaseName());
    EXPECT_EQ(std::string(PQuser(second->Handle())), role);
    second.reset();
    // The second connection is gone and the handle detached before the test finishes its own
    // connection.
    anexado.SetHandle(nullptr);
    PQfinish(sessao);
}

TEST_F(LoginTest, AFailingAfterConnectLeavesTheDatabaseClosed) {
    TDatabase own;
    own.SetParams(ParamsFor(password));
    // The exception must reach the caller of Open, and the connection already made must not stay
    // open behind it.
    own.AfterConnect = [](TComponent*) { throw Exception(QStringLiteral("no role")); };
    EXPECT_THROW(own.Open(), Exception);
    EXPECT_FALSE(own.Connected());
}

class SelectionListTest : public DbTest {};

TEST_F(SelectionListTest, TwoSessionsNeverSeeEachOthersRows) {
    PGconn* other = Connect();
    TDatabase second;
    // The two helpers below choose a session by database name, so the second one needs a name of
    // its own.
    second.SetDatabaseName(QStringLiteral("Segunda"));
    second.SetHandle(other);
    // Inserts through the name KALDO.CLAUSULA_IN, with the statement split over lines and the
    // number passed as text. The same SQL serves both sessions; nothing in it says whose row it
    // is.
    auto insertOn = [](const QString& dbName, int chave, double numero) {
        TQuery q;
        q.SetDatabaseName(dbName);
        q.SQL().Add(QStringLiteral("INSERT INTO KALDO.CLAUSULA_IN ( CHAVE , "));
        q.SQL().Add(QStringLiteral("NUMERO ) "));
        q.SQL().Add(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.ParamByName(QStringLiteral("DADOS")).SetAsString(QString::number(numero));
        q.ExecSQL();
    };
    auto countOn = [](const QString& dbName) {
        TQuery q;
        q.SetDatabaseName(dbName);
        q.SQL().Add(QStringLiteral("select count(*) as n from kaldo.clausula_in where chave = 0"));
        q.Open();
        return q.FieldByName(QStringLiteral("N"))->AsInteger();
    };
    insertOn(QStringLiteral("Data_Base"), 0, 10);
    insertOn(QStringLiteral("Data_Base"), 0, 11);
    insertOn(QStringLiteral("Segunda"), 0, 20);
    EXPECT_EQ(countOn(QStringLiteral("Data_Base")), 2);
    EXPECT_EQ(countOn(QStringLiteral("Segunda")), 1);
    // A delete of the whole list removes only this session's rows.
    TQuery del;
    del.SetDatabaseName(QStringLiteral("Segunda"));
    del.SQL().Add(QStringLiteral("DELETE FROM KALDO.CLAUSULA_IN WHERE CHAVE = :Chave"));
    del.ParamByName(QStringLiteral("Chave")).SetAsInteger(0);
    del.ExecSQL();
    // The statement asks for key 0 without naming a session, yet it counts 1 row and not 3.
    EXPECT_EQ(del.RowsAffected(), 1);
    EXPECT_EQ(countOn(QStringLiteral("Data_Base")), 2);
    EXPECT_EQ(countOn(QStringLiteral("Segunda")), 0);
    // A sub-select of the list reads this session's keys only.
    auto q = Query({QStringLiteral("select sum(numero) as s from kaldo.clausula_in where chave = 0")});
    q->Open();
    // 10 + 11, the two rows of the fixture's session.
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("S"))->AsFloat(), 21);
    second.SetHandle(nullptr);
    PQfinish(other);
    Run(QStringLiteral("delete from kaldo.clausula_in"));
}

// Rows of sessions that ended are purged when a session binds; those of live
// sessions and the caller's own stay. The application role reads the rows only
// through the per-session views.
TEST_F(SelectionListTest, EndedSessionsRowsArePurgedAndTheTablesAreReachedOnlyThroughTheViews) {
    // Both tables are emptied directly, since a delete through the views would leave rows of other
    // sessions.
    Run(QStringLiteral("delete from kaldo.clausula_in_dados"));
    Run(QStringLiteral("delete from kaldo.kaldo_session_dados"));
    PGconn* other = Connect();
    // Rows 1 and 'outra' belong to a session that stays connected, so the purge must keep them.
    for (const char* sql : {"insert into kaldo.clausula_in (chave, numero) values (7, 1)",
                            "insert into kaldo.kaldo_session (name) values ('outra')"})
        PQclear(PQexec(other, sql));
    Run(QStringLiteral("insert into kaldo.clausula_in (chave, numero) values (7, 2)"));
    Run(QStringLiteral("insert into kaldo.kaldo_session (name) values ('propria')"));
    // a process id that runs no backend, and backends (ours, the other's) that started at another time
    Run(QStringLiteral("insert into kaldo.clausula_in_dados (sessao, chave, numero) values "
                       "('999999999.1', 7, 3), (pg_backend_pid()::text || '.1', 7, 4), ($$%1.1$$, 7, 5)")
            .arg(PQbackendPID(other)));
    Run(QStringLiteral("insert into kaldo.kaldo_session_dados (sessao, name) values ('999999999.1', 'morta'), "
                       "(pg_backend_pid()::text || '.1', 'reusada')"));
    // From here the statements run with the application role's rights, so the purge is tested as
    // that role would call it.
    db->Execute(QStringLiteral("SET ROLE kaldo_user"));
    db->Execute(QStringLiteral("SELECT kaldo.limpa_sessoes_encerradas()"));
    // the application role cannot reach the tables themselves
    for (const char* table : {"kaldo.clausula_in_dados", "kaldo.kaldo_session_dados"}) {
        try {
            db->Execute(QStringLiteral("select count(*) from ") + QLatin1String(table));
            ADD_FAILURE() << table << " readable";
        } catch (const EDBEngineError& e) {
            // 42501 is PostgreSQL's code for insufficient privilege; a missing table would give
            // another code and fail here.
            EXPECT_EQ(e.SqlState(), QStringLiteral("42501")) << table;
        }
    }
    auto mine = Query({QStringLiteral("select (select string_agg(numero::text, ',') from kaldo.clausula_in) as c, "
                                      "(select string_agg(name, ',') from kaldo.kaldo_session) as s")});
    mine->Open();
    // Through the views the caller sees row 2 and not row 1, although both are still stored.
    EXPECT_EQ(mine->FieldByName(QStringLiteral("C"))->AsString(), QStringLiteral("2"));
    EXPECT_EQ(mine->FieldByName(QStringLiteral("S"))->AsString(), QStringLiteral("propria"));
    // Back to the login role, which can read the tables themselves.
    db->Execute(QStringLiteral("SET ROLE NONE"));
    auto all = Query({QStringLiteral("select (select string_agg(numero::text, ',' order by numero) from kaldo.clausula_in_dados) as c, "
                                     "(select string_agg(name, ',' order by name) from kaldo.kaldo_session_dados) as s")});
    all->Open();
    // Of the numbers 1 to 5, the two from live sessions remain; 3, 4 and 5 are purged.
    EXPECT_EQ(all->FieldByName(QStringLiteral("C"))->AsString(), QStringLiteral("1,2"));
    EXPECT_EQ(all->FieldByName(QStringLiteral("S"))->AsString(), QStringLiteral("outra,propria"));
    PQfinish(other);
    // Deletes from the tables, to take the other session's rows away as well.
    Run(QStringLiteral("delete from kaldo.clausula_in_dados"));
    Run(QStringLiteral("delete from kaldo.kaldo_session_dados"));
}

} // namespace
} // namespace kaldo::test
