// Umbrella header of the system services layer.
#pragma once
#include "platform/sys/SysUtils.h"
#include "platform/sys/Classes.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Settings.h"
#include "platform/sys/Shell.h"
#include "platform/sys/Spreadsheet.h"
#include "platform/sys/TextFile.h"
