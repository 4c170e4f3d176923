/*
 * Each service looks for a replacement function in one shared, mutex-guarded set and falls back to
 * the system when it is empty.
 */
#include "platform/sys/Clock.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSysInfo>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace vcl {

namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

struct Sources {
    std::function<TDateTime()> clock;
    std::function<int(int)> random;
    std::function<QString()> machine;
    std::function<void(int)> sleep;
};

Sources& Src() {
    static Sources s;
    return s;
}

// Returns a copy, so the lock is released before the function runs; a replacement may then call a
// setter without deadlock.
template <class F>
F Get(F Sources::*member) {
    std::lock_guard<std::mutex> g(Lock());
    return Src().*member;
}

template <class F>
void Set(F Sources::*member, F f) {
    std::lock_guard<std::mutex> g(Lock());
    Src().*member = std::move(f);
}

} // namespace

// Date goes through here too, so a replaced clock changes both.
TDateTime Now() {
    if (auto f = Get(&Sources::clock)) return f();
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime Date() { return DateOf(Now()); }

void SetClockSource(std::function<TDateTime()> source) { Set(&Sources::clock, std::move(source)); }

int Random(int range) {
    // Comes before the replacement, which therefore never sees a range of zero or less. Its result
    // is passed on unchecked.
    if (range <= 0) return 0;
    if (auto f = Get(&Sources::random)) return f(range);
    return static_cast<int>(QRandomGenerator::system()->bounded(static_cast<quint32>(range)));
}

void SetRandomSource(std::function<int(int)> source) { Set(&Sources::random, std::move(source)); }

QString MachineName() {
    if (auto f = Get(&Sources::machine)) return f();
    return QSysInfo::machineHostName();
}

void SetMachineNameSource(std::function<QString()> source) { Set(&Sources::machine, std::move(source)); }

void Sleep(int milliseconds) {
    if (auto f = Get(&Sources::sleep)) {
        // The handler gets the value as given, even zero or negative; only the real sleep skips
        // those.
        f(milliseconds);
        return;
    }
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSleepHandler(std::function<void(int)> handler) { Set(&Sources::sleep, std::move(handler)); }

} // namespace vcl
