// The timing and set-up pieces the benchmark programs share.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <libpq-fe.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// Runs a statement on the raw connection; a failure ends the program.
inline void Exec(PGconn* c, const char* sql) {
    PGresult* r = PQexec(c, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}

inline double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median milliseconds of `rounds` runs (after one warm-up run).
inline double Time(const std::function<void()>& f, int rounds) {
    f();
    std::vector<double> t;
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        f();
        t.push_back(Ms(t0, Clock::now()));
    }
    return Median(t);
}

} // namespace bench
