// A library bound to this test binary's database through DBSync, as the host does.
#pragma once

#include "library/Kaldo.h"
#include "library/U_Datamodule_Library.h"
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <string>
#include <vector>

namespace kaldo::test {

// Runs SQL on a connection, failing the test on error.
void Sql(PGconn* c, const std::string& sql, const std::vector<std::string>& params = {});
std::string Scalar(PGconn* c, const std::string& sql);

// The host's session: a connection of its own, bound with DBSync.
class HostSession {
public:
    HostSession();
    ~HostSession();
    PGconn* conn() const { return conn_; }
    // Leaves a "*BDE*" row as a host does.
    void LeaveRow(const std::string& name, const std::string& value, int order);
    void Bind() { DBSync(nullptr, conn_, nullptr); }

private:
    PGconn* conn_;
};

} // namespace kaldo::test
