// The latency proxy on its own, for timing any program against the suites'
// cluster as if it stood on another machine: prints the host and port to
// give libpq and serves until it is stopped.
//
//   bench_latency_proxy [HOST-OR-SOCKET-DIR [PORT]]   (KALDO_BENCH_LATENCY_MS each way, default 1)
#include "bench/LatencyProxy.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* host = argc > 1 ? argv[1] : std::getenv("KALDO_PG_HOST");
    const char* port = argc > 2 ? argv[2] : std::getenv("KALDO_PG_PORT");
    const char* ms = std::getenv("KALDO_BENCH_LATENCY_MS");
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGINT);
    sigaddset(&s, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &s, nullptr);
    bench::LatencyProxy p(host ? host : "", port && *port ? port : "5432", ms && *ms ? std::atoi(ms) : 1);
    std::printf("host=%s port=%s (%d ms each way)\n", p.Dir().c_str(), p.Port().c_str(), p.DelayMs());
    std::fflush(stdout);
    int sig = 0;
    sigwait(&s, &sig);
    return 0;
}
