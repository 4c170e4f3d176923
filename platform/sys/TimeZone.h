// The workstation's time zone: replaceable in tests.
#pragma once

#include "platform/sys/SysUtils.h"

#include <functional>

namespace vcl {

// Its offset from UTC, in seconds, at an instant given as a UTC date and
// time; tests fix it (an empty function returns to the system's zone).
int UtcOffsetAt(TDateTime utc);
void SetTimeZoneSource(std::function<int(TDateTime)> source);
// The workstation's wall-clock date and time of a UTC instant.
TDateTime UtcToLocal(TDateTime utc);

} // namespace vcl
