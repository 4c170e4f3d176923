// A database "Data_Base" attached to a connection of this binary's database.
#pragma once

#include "platform/db/db.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <initializer_list>
#include <string>
#include <memory>
#include <utility>

namespace kaldo::test {

// One column's value for Insert: {"codigo_empresa", 1}.
using Column = std::pair<QString, vcl::Variant>;

// While it lives, the session of `db` runs as the role it logged in with
// (the builder, for the fixture's own rows in tables users only read); then
// it takes back the role it had (the application role, see ConnectAsUser).
// Inside a transaction the switch is part of it, so a rollback keeps the role.
class ComoConstrutor {
public:
    explicit ComoConstrutor(vcl::TDatabase& db) : conn_(db.Handle()) {
        if (!conn_) return;
        PGresult* r = PQexec(conn_, "SELECT current_setting('role')");
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) papel_ = PQgetvalue(r, 0, 0);
        PQclear(r);
        // NONE, not RESET: the session may have started in the role.
        if (papel_ != "none") PQclear(PQexec(conn_, "SET ROLE NONE"));
    }
    ~ComoConstrutor() {
        if (!conn_ || papel_ == "none") return;
        char* nome = PQescapeIdentifier(conn_, papel_.c_str(), papel_.size());
        if (nome) {
            PQclear(PQexec(conn_, (std::string("SET ROLE ") + nome).c_str()));
            PQfreemem(nome);
        }
    }
    ComoConstrutor(const ComoConstrutor&) = delete;
    ComoConstrutor& operator=(const ComoConstrutor&) = delete;

private:
    PGconn* conn_;
    std::string papel_ = "none";
};

// Inserts one row into `table` through `db`, values bound (never pasted):
//   Insert(db, "kaldo_fis.empresa", {{"codigo_empresa", 1}, {"razao_social", "Matriz"}});
// Table and column names come from the test's own code.
inline void Insert(vcl::TDatabase& db, const QString& table, std::initializer_list<Column> columns) {
    ComoConstrutor construtor(db);
    QStringList names, markers;
    vcl::TParams params;
    int n = 0;
    for (const Column& c : columns) {
        const QString p = QStringLiteral("P%1").arg(++n);
        names << c.first;
        markers << u':' + p;
        params.CreateParam(vcl::ftUnknown, p, vcl::ptInput).SetValue(c.second);
    }
    db.Execute(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, names.join(u", "), markers.join(u", ")),
               &params);
}

// A "Data_Base" registered for queries, attached to `c` (borrowed, not closed).
inline std::unique_ptr<vcl::TDatabase> DataBaseOn(PGconn* c) {
    auto db = std::make_unique<vcl::TDatabase>();
    db->SetDatabaseName(QStringLiteral("Data_Base"));
    db->SetHandle(c);
    return db;
}

// "Data_Base" on a connection of its own, for fixtures that are not a DbTest:
// the connection opens with it and closes when it goes.
struct Session {
    Session() : conn(ConnectAsUser()), db(DataBaseOn(conn)) {}
    ~Session() {
        db.reset();
        PQfinish(conn);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    PGconn* conn;
    std::unique_ptr<vcl::TDatabase> db;
};

class DbTest : public ::testing::Test {
protected:
    void SetUp() override { Attach(ConnectAsUser()); }
    void TearDown() override {
        db.reset();
        PQfinish(conn);
        conn = nullptr;
    }
    // "Data_Base" on `c` from now on (a connection as another role, say); the
    // previous connection is closed.
    void Attach(PGconn* c) {
        db.reset();
        if (conn) PQfinish(conn);
        conn = c;
        db = DataBaseOn(conn);
    }
    // A query on "Data_Base" with the given lines, owned by the test.
    std::unique_ptr<vcl::TQuery> Query(const QStringList& sql) {
        auto q = std::make_unique<vcl::TQuery>();
        q->SetDatabaseName(QStringLiteral("data_base"));
        q->SQL().SetLines(sql);
        return q;
    }
    // Runs SQL on this test's own connection (inside its transaction, if
    // any), as the builder role: the fixture's rows, not the library's writes.
    void Run(const QString& sql) {
        ComoConstrutor construtor(*db);
        db->Execute(sql);
    }
    void Insert(const QString& table, std::initializer_list<Column> columns) { test::Insert(*db, table, columns); }
    // A value read through a second connection (sees committed data only).
    static std::string OtherSessionValue(const std::string& sql) {
        PGconn* c = Connect();
        PGresult* r = PQexec(c, sql.c_str());
        std::string out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)
                              ? PQgetvalue(r, 0, 0)
                              : (PQresultStatus(r) == PGRES_TUPLES_OK ? "<none>" : "<error>");
        PQclear(r);
        PQfinish(c);
        return out;
    }

    PGconn* conn = nullptr;
    std::unique_ptr<vcl::TDatabase> db;
};

} // namespace kaldo::test
