/*
 * Gives the UTC offset and local time of an instant, from a replaceable source when one is set and
 * otherwise from the system's zone through Qt.
 */
#include "platform/sys/TimeZone.h"

#include <QDateTime>

#include <mutex>

namespace vcl {

namespace {

std::mutex g_mutex;
std::function<int(TDateTime)> g_source;

} // namespace

int UtcOffsetAt(TDateTime utc) {
    std::function<int(TDateTime)> f;
    {
        std::lock_guard<std::mutex> l(g_mutex);
        f = g_source;
    }
    // Called on a copy after the lock is released, so a source may itself call SetTimeZoneSource
    // without deadlocking.
    if (f) return f(utc);
    return DateTimeToQDateTime(utc).toLocalTime().offsetFromUtc();
}

void SetTimeZoneSource(std::function<int(TDateTime)> source) {
    std::lock_guard<std::mutex> l(g_mutex);
    g_source = std::move(source);
}

TDateTime UtcToLocal(TDateTime utc) { return utc + UtcOffsetAt(utc) / 86400.0; }

} // namespace vcl
