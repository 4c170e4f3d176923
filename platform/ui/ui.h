// Umbrella header of the form framework.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiSeam.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
