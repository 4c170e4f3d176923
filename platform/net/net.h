// Umbrella header of the network stand-ins.
#pragma once

#include "platform/net/IdHTTP.h"
