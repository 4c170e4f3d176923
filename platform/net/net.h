// Umbrella header of the network stand-ins.
#pragma once

#include "platform/net/IdHTTP.h"
#include "platform/net/IdSMTP.h"
#include "platform/net/Json.h"
#include "platform/net/REST.h"
