// A stand-in for a database server on another machine: a proxy on a Unix
// socket of its own that passes the bytes between libpq and the cluster
// unchanged, each chunk held a set delay on its way in either direction.
// A round trip through it costs twice the delay; what is sent together
// (a pipeline, a multi-row result) travels together, as on a real link.
//
//   bench::LatencyProxy p("/tmp/pg-x", "5432", 1);
//   PQconnectdb(("... host=" + p.Dir() + " port=" + p.Port()).c_str());
#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <ctime>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bench {

class LatencyProxy {
public:
    // `upHost` a socket directory (starting with '/') or a host name.
    LatencyProxy(std::string upHost, std::string upPort, int delayMs)
        : upHost_(std::move(upHost)), upPort_(std::move(upPort)), delay_(delayMs) {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/latencia-XXXXXX";
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("latency proxy: cannot make its folder");
        dir_ = tmpl;
        path_ = dir_ + "/.s.PGSQL." + upPort_;
        listen_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        if (listen_ < 0 || path_.size() >= sizeof a.sun_path) throw std::runtime_error("latency proxy: socket path too long");
        std::memcpy(a.sun_path, path_.c_str(), path_.size() + 1);
        if (bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 64) != 0)
            throw std::runtime_error(std::string("latency proxy: ") + std::strerror(errno));
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~LatencyProxy() {
        stop_ = true;
        acceptor_.join();
        close(listen_);
        unlink(path_.c_str());
        rmdir(dir_.c_str());
    }
    LatencyProxy(const LatencyProxy&) = delete;
    LatencyProxy& operator=(const LatencyProxy&) = delete;

    // libpq's host and port for a connection through the proxy.
    const std::string& Dir() const { return dir_; }
    const std::string& Port() const { return upPort_; }
    int DelayMs() const { return delay_; }

private:
    using Clock = std::chrono::steady_clock;

    int ConnectUp() const {
        if (!upHost_.empty() && upHost_[0] == '/') {
            const std::string p = upHost_ + "/.s.PGSQL." + upPort_;
            int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            if (s < 0 || p.size() >= sizeof a.sun_path) return -1;
            std::memcpy(a.sun_path, p.c_str(), p.size() + 1);
            if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                close(s);
                return -1;
            }
            return s;
        }
        addrinfo hints{}, *res = nullptr;
        hints.ai_socktype = SOCK_STREAM;
        if (getaddrinfo(upHost_.empty() ? "localhost" : upHost_.c_str(), upPort_.c_str(), &hints, &res) != 0) return -1;
        int s = -1;
        for (addrinfo* r = res; r; r = r->ai_next) {
            s = socket(r->ai_family, r->ai_socktype | SOCK_CLOEXEC, r->ai_protocol);
            if (s >= 0 && connect(s, r->ai_addr, r->ai_addrlen) == 0) break;
            if (s >= 0) close(s);
            s = -1;
        }
        freeaddrinfo(res);
        if (s >= 0) {
            int one = 1;
            setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        }
        return s;
    }

    void Accept() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            const int client = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            const int server = ConnectUp();
            if (server < 0) {
                close(client);
                continue;
            }
            // Each direction its own pump; the pair closes when both ends have.
            auto link = std::make_shared<Link>(client, server);
            std::thread([link, d = delay_] { Pump(link->a, link->b, d); }).detach();
            std::thread([link, d = delay_] { Pump(link->b, link->a, d); }).detach();
        }
    }

    struct Link {
        int a, b;
        Link(int x, int y) : a(x), b(y) {}
        ~Link() {
            close(a);
            close(b);
        }
    };

    static bool WriteAll(int fd, const char* p, size_t n) {
        while (n > 0) {
            const ssize_t w = send(fd, p, n, MSG_NOSIGNAL);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            p += w;
            n -= static_cast<size_t>(w);
        }
        return true;
    }

    // Reads from `from` as the bytes come and hands each chunk to `to` once
    // it has been held `delayMs`.
    static void Pump(int from, int to, int delayMs) {
        struct Chunk {
            Clock::time_point due;
            std::vector<char> bytes;
        };
        std::deque<Chunk> held;
        const auto delay = std::chrono::milliseconds(delayMs);
        bool open = true;
        while (open || !held.empty()) {
            timespec wait{0, 0};
            bool idle = held.empty();
            if (!idle) {
                const long long left =
                    std::chrono::duration_cast<std::chrono::nanoseconds>(held.front().due - Clock::now()).count();
                if (left > 0) wait = {static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
            }
            if (open) {
                pollfd p{from, POLLIN, 0};
                const int r = ppoll(&p, 1, idle ? nullptr : &wait, nullptr);
                if (r > 0) {
                    char buf[65536];
                    const ssize_t n = recv(from, buf, sizeof buf, 0);
                    if (n > 0) held.push_back({Clock::now() + delay, std::vector<char>(buf, buf + n)});
                    else if (n == 0 || errno != EINTR) open = false;
                }
            } else {
                std::this_thread::sleep_until(held.front().due);
            }
            while (!held.empty() && held.front().due <= Clock::now()) {
                if (!WriteAll(to, held.front().bytes.data(), held.front().bytes.size())) {
                    held.clear();
                    open = false;
                    break;
                }
                held.pop_front();
            }
        }
        shutdown(to, SHUT_WR);
    }

    std::string upHost_, upPort_, dir_, path_;
    int delay_;
    int listen_ = -1;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
};

} // namespace bench
