/*
 * Creates the binary's database the first time its name is asked for, and drops it when the
 * process's static objects are destroyed. Connection strings, connections and Exec all get the
 * name through DatabaseName(), so whichever runs first triggers the cloning and no set-up call is
 * needed. The cluster's host, port, admin role and template come from KALDO_PG_* variables, and
 * failures are thrown as std::runtime_error.
 */
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

namespace kaldo::test {
namespace {

// A variable set to an empty string counts as unset. Without a fallback that throws, so a required
// setting fails by its name rather than as an obscure connection error.
std::string env(const char* name, const char* fallback = nullptr) {
    const char* v = std::getenv(name);
    if (v && *v) return v;
    if (fallback) return fallback;
    throw std::runtime_error(std::string("test database: environment variable ") + name +
                             " is not set; run the suites through tools/test");
}

std::string quoteLiteral(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'' || c == '\\') out += c;
        out += c;
    }
    return out + "'";
}

std::string baseConninfo(const std::string& db, const std::string& user) {
    return "host=" + quoteLiteral(env("KALDO_PG_HOST")) + " port=" + env("KALDO_PG_PORT", "5432") +
           " dbname=" + quoteLiteral(db) + " user=" + quoteLiteral(user);
}

// Opens a connection for this one call, so no session state carries over to the next. Statements
// joined by semicolons run as one transaction; CREATE DATABASE and DROP DATABASE refuse to run in
// one and must be sent alone.
void execOn(const std::string& conninfo, const std::string& sql) {
    PGconn* c = PQconnectdb(conninfo.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::string m = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("test database: cannot connect: " + m);
    }
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // Copied before PQclear, which frees the text it points to.
    std::string m = ok ? "" : PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error("test database: " + sql + ": " + m);
}

struct Owner {
    std::string name;
    bool created = false;
    // FORCE ends sessions still connected, which would otherwise block the drop. Nothing may
    // escape a destructor, as that would terminate the process.
    ~Owner() {
        if (!created) return;
        try {
            execOn(MaintenanceConninfo(), "DROP DATABASE IF EXISTS \"" + name + "\" WITH (FORCE)");
        } catch (...) {
            // The cluster is temporary; a database left behind goes with it.
        }
    }
};

// One object for the whole process, so the reference DatabaseName() returns stays valid until
// exit.
Owner& owner() {
    static Owner o;
    return o;
}

// The cut to 40 characters keeps the prefix, name and process id within PostgreSQL's 63-byte limit
// for identifiers.
std::string sanitize(const std::string& s) {
    std::string out;
    for (char c : s) out += (std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_');
    return out.substr(0, 40);
}

} // namespace

std::string MaintenanceConninfo() { return baseConninfo("postgres", env("KALDO_PG_ADMIN")); }

const std::string& DatabaseName() {
    static std::once_flag once;
    // The code in here must not call DatabaseName(), DatabaseConninfo() or Exec(): they would
    // enter the same call_once again and hang. It builds its strings with baseConninfo instead.
    std::call_once(once, [] {
        Owner& o = owner();
        // A helper process of a test works on its parent's database.
        const char* parent = std::getenv("KALDO_TEST_DATABASE");
        // created stays false, so the helper neither drops the database nor repeats the grants.
        if (parent && *parent) {
            o.name = parent;
            return;
        }
        // With KALDO_TEST_NAME "Page.Map" and process 1234 this gives kt_page_map_1234; the
        // process id keeps runs side by side apart.
        o.name = "kt_" + sanitize(env("KALDO_TEST_NAME", "test")) + "_" + std::to_string(getpid());
        const std::string sql = "CREATE DATABASE \"" + o.name + "\" TEMPLATE \"" +
                                env("KALDO_PG_TEMPLATE") + "\" STRATEGY FILE_COPY";
        // Up to 50 waits of 0.1 s, about five seconds in all. The retry recognises the server's
        // message by its English words; other errors are thrown at once.
        for (int attempt = 0;; ++attempt) {
            try {
                execOn(MaintenanceConninfo(), sql);
                break;
            } catch (const std::runtime_error& e) {
                // Another binary may be cloning the same template this instant.
                if (attempt >= 50 || std::string(e.what()).find("being accessed") == std::string::npos)
                    throw;
                usleep(100000);
            }
        }
        // Set before the grants, so a failure there still gets the database dropped at exit.
        o.created = true;
        // Tables, views and schemas a test makes for itself (scratch tables
        // of the platform's tests, stand-in packages) are open to the
        // application role; the library's own objects keep the grants list's.
        execOn(baseConninfo(o.name, env("KALDO_PG_ADMIN")),
               "GRANT USAGE, CREATE ON SCHEMA public TO kaldo_user;"
               "ALTER DEFAULT PRIVILEGES GRANT ALL ON TABLES TO kaldo_user;"
               "ALTER DEFAULT PRIVILEGES GRANT ALL ON SEQUENCES TO kaldo_user;"
               "ALTER DEFAULT PRIVILEGES GRANT USAGE ON SCHEMAS TO kaldo_user");
    });
    return owner().name;
}

std::string DatabaseConninfo() { return baseConninfo(DatabaseName(), env("KALDO_PG_ADMIN")); }

std::string DatabaseConninfoAs(const std::string& user, const std::string& password) {
    return baseConninfo(DatabaseName(), user) + " password=" + quoteLiteral(password);
}

PGconn* Connect() {
    PGconn* c = PQconnectdb(DatabaseConninfo().c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::string m = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("test database: cannot connect: " + m);
    }
    return c;
}

PGconn* ConnectAsUser() {
    // The role is a start-up option of the session, so the connections the
    // library opens from it (the audit log's, the checkout's) take it too.
    const std::string conninfo =
        DatabaseConninfo() + " options=" + quoteLiteral(std::string("-c role=").append(kPapelUsuario));
    // The login is still the admin role's, which is why no password is passed.
    PGconn* c = PQconnectdb(conninfo.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::string m = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("test database: cannot connect as the application role: " + m);
    }
    return c;
}

void Exec(const std::string& sql) { execOn(DatabaseConninfo(), sql); }

std::vector<std::string> DemoFiles() {
    const std::string folder = KALDO_SOURCE_DIR "/database/demo/";
    std::ifstream order(folder + "ORDER");
    if (!order) throw std::runtime_error("cannot read " + folder + "ORDER");
    std::vector<std::string> files;
    // Trailing blanks go first, including the carriage return of a CRLF file. Leading ones stay,
    // so # marks a comment only in the first column.
    for (std::string line; std::getline(order, line);) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        files.push_back(folder + line);
    }
    return files;
}

} // namespace kaldo::test
