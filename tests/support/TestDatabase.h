// A private database per test binary, cloned from the template that
// tools/test builds, and dropped when the binary ends.
#pragma once

#include <string>
#include <vector>

typedef struct pg_conn PGconn;

namespace kaldo::test {

// Name of this binary's database (created on first use; a helper process
// started by a test with KALDO_TEST_DATABASE set uses that one and drops nothing).
const std::string& DatabaseName();
// libpq connection string of this binary's database, as the role that built
// the template (it may log in without a password over the private socket).
std::string DatabaseConninfo();
// The same database as another role, with its password.
std::string DatabaseConninfoAs(const std::string& user, const std::string& password);
// A new connection to this binary's database; the caller PQfinish-es it.
// Throws std::runtime_error with the server's message when it cannot connect.
PGconn* Connect();
// A new connection whose session runs as the application role (kaldo_user),
// as a user of the library logs in: what the grants list does not give it,
// the library cannot write. The caller PQfinish-es it.
PGconn* ConnectAsUser();
// The role that connection takes.
inline constexpr const char* kPapelUsuario = "kaldo_user";
// Runs SQL as the builder role on this binary's database; throws on error.
void Exec(const std::string& sql);
// Connection string of the cluster's maintenance database (for tests that
// create roles or other databases).
std::string MaintenanceConninfo();
// The demo's files (database/demo), whole paths, in the order database/demo/ORDER
// loads them; throws when the list cannot be read.
std::vector<std::string> DemoFiles();

} // namespace kaldo::test
