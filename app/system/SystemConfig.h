// The state of the system configuration for the program run: the edit buffer of
// the system settings window (it outlives the window), the exchange values of the
// model dialog, the identities of the last system read and the installed reader.
// One record, reached through SystemConfig(); tests start from ResetSystemConfig().
#pragma once

#include "app/system/DriveIdentityRec.h"
#include "app/system/SysEditRow.h"
#include "app/system/SystemBlockReader.h"

#include <QString>

#include <array>
#include <memory>

// What the system settings window hands the model dialog and gets back.
struct ModelChoice {
    int Model = kNoIndex;     // before: the row's ModelIndex; after: model index, -1 none
    int Capacity = kNoIndex;  // position in the capacity list
    std::array<int, 3> Options{kNoIndex, kNoIndex, kNoIndex};
    QString Flag;  // "" only after OK with "None"
    int Grid = 0;  // the grid that opened the dialog: 0 left, 1 right
};

struct SystemConfigRecord {
    std::array<SysEditRow, kStationCount> SysEditRows;
    ModelChoice Chosen;
    DriveIdentityTable DriveIdentity;
    // The System Block Read of a later subsystem; null: the window's own.
    std::unique_ptr<SystemBlockReader> Reader;
};

[[nodiscard]] SystemConfigRecord& SystemConfig();
void ResetSystemConfig();
