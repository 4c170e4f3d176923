/*
 * Runs SQL for the tests through libpq and holds a host session, whose connection is opened on
 * construction and closed on destruction. Sql fails the running test on an error, while Scalar
 * returns the error as text, so that the caller's comparison shows it.
 */
#include "tests/library/LibraryFixture.h"

#include <gtest/gtest.h>

namespace kaldo::test {

void Sql(PGconn* c, const std::string& sql, const std::vector<std::string>& params) {
    std::vector<const char*> v;
    for (const auto& p : params) v.push_back(p.c_str());
    PGresult* r = PQexecParams(c, sql.c_str(), static_cast<int>(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
    const auto st = PQresultStatus(r);
    EXPECT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) << sql << ": " << PQresultErrorMessage(r);
    PQclear(r);
}

std::string Scalar(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                        ? (PQgetisnull(r, 0, 0) ? "<null>" : PQgetvalue(r, 0, 0))
                        : std::string("<error> ") + PQresultErrorMessage(r);
    PQclear(r);
    return v;
}

HostSession::HostSession() : conn_(Connect()) {}

HostSession::~HostSession() {
    // The library goes first: DBSync handed it this connection, which PQfinish closes and frees.
    LibExit();
    PQfinish(conn_);
}

void HostSession::LeaveRow(const std::string& name, const std::string& value, int order) {
    Sql(conn_, "insert into kaldo.kaldo_session (name, c_value, n_value) values ($1, $2, $3)",
        {name, value, std::to_string(order)});
}

} // namespace kaldo::test
