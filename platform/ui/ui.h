// Umbrella header of the form framework.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiSeam.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ExtEdits.h"
// Data-aware controls and grids.
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxGrid.h"
