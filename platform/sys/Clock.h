// The workstation clock, random numbers and machine name: replaceable in tests.
#pragma once

#include "platform/sys/SysUtils.h"
#include <functional>

namespace vcl {

TDateTime Now();    // the workstation's date and time
TDateTime Date();   // today at 00:00
// Tests fix the clock; pass an empty function to return to the real one.
void SetClockSource(std::function<TDateTime()> source);

// Uniform integer in [0, range): Delphi's Random(range), from the system's
// random source (0 when range <= 0).
int Random(int range);
void SetRandomSource(std::function<int(int)> source);

QString MachineName();
void SetMachineNameSource(std::function<QString()> source);

// Sleep(ms): blocks the calling thread; with a handler set the handler runs
// instead and nothing sleeps (tests). Callers that must keep the screen alive
// pump events themselves.
void Sleep(int milliseconds);
void SetSleepHandler(std::function<void(int)> handler);

} // namespace vcl
