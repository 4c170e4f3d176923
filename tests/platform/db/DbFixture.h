// A database "Data_Base" attached to a connection of this binary's database.
#pragma once

#include "platform/db/db.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

namespace kaldo::test {

class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = Connect();
        db = std::make_unique<vcl::TDatabase>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->SetHandle(conn);
    }
    void TearDown() override {
        db.reset();
        PQfinish(conn);
    }
    // A query on "Data_Base" with the given lines, owned by the test.
    std::unique_ptr<vcl::TQuery> Query(const QStringList& sql) {
        auto q = std::make_unique<vcl::TQuery>();
        q->SetDatabaseName(QStringLiteral("data_base"));
        q->SQL().SetLines(sql);
        return q;
    }
    // Runs SQL on this test's own connection (inside its transaction, if any).
    void Run(const QString& sql) { db->Execute(sql); }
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
