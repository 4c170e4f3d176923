// The two networks a save or run benchmark is timed on, in one run: the
// cluster's local socket, and the same cluster behind the latency proxy
// (KALDO_BENCH_LATENCY_MS each way, default 1, so 2 ms a round trip), as a
// plant's server on another machine.
#pragma once

#include "bench/LatencyProxy.h"
#include "platform/db/DBTables.h"
#include "tests/support/TestDatabase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

inline int LatencyMs() {
    const char* v = std::getenv("KALDO_BENCH_LATENCY_MS");
    return v && *v ? std::max(0, std::atoi(v)) : 1;
}

// One proxy for the program, in front of the suites' cluster.
inline LatencyProxy& Proxy() {
    static std::unique_ptr<LatencyProxy> p;
    if (!p) {
        const char* host = std::getenv("KALDO_PG_HOST");
        const char* port = std::getenv("KALDO_PG_PORT");
        p = std::make_unique<LatencyProxy>(host ? host : "", port && *port ? port : "5432", LatencyMs());
    }
    return *p;
}

// A new connection to this program's database through the proxy, as the
// builder role or (`comoUsuario`) as the application role.
inline PGconn* ConectaPeloProxy(bool comoUsuario) {
    std::string ci = kaldo::test::DatabaseConninfo();
    ci.append(" host='").append(Proxy().Dir()).append("' port=").append(Proxy().Port());
    if (comoUsuario) ci.append(" options='-c role=").append(kaldo::test::kPapelUsuario).append("'");
    PGconn* c = PQconnectdb(ci.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::string m = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("latency proxy: cannot connect: " + m);
    }
    return c;
}

// The networks in the order they are timed.
struct Rede {
    bool proxy;
    std::string Nome() const { return proxy ? std::to_string(2 * LatencyMs()) + " ms a trip" : std::string("local"); }
};
inline const Rede kRedes[] = {{false}, {true}};

// Runs `f` with `db` on the network `r`: through the proxy on a connection of
// its own for the while, then back on the one it had.
template <class F>
void NaRede(vcl::TDatabase& db, const Rede& r, bool comoUsuario, F&& f) {
    if (!r.proxy) {
        f();
        return;
    }
    PGconn* antes = db.Handle();
    PGconn* c = ConectaPeloProxy(comoUsuario);
    db.SetHandle(c);
    try {
        f();
    } catch (...) {
        db.SetHandle(antes);
        PQfinish(c);
        throw;
    }
    db.SetHandle(antes);
    PQfinish(c);
}

// One line of the figures: what was timed, its size, the network, the
// median wall time and the round trips of one run.
inline void Relata(const char* oque, int linhas, const Rede& r, double ms, long long viagens) {
    std::printf("%-34s %5d lines  %-12s %9.1f ms  %7lld round trips\n", oque, linhas, r.Nome().c_str(), ms, viagens);
    std::fflush(stdout);
}

} // namespace bench
