// Umbrella header of the translation layer.
#pragma once
#include "platform/lang/siLang.h"
