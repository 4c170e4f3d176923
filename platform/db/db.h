// Umbrella header of the database layer (the table model is in DataSetModel.h).
#pragma once
#include "platform/db/DB.h"
#include "platform/db/DBTables.h"
#include "platform/db/MemTable.h"
