// System Block Read in the batch window for the system settings window: installed
// as the system configuration's reader by the shell.
#pragma once

#include "app/system/SystemBlockReader.h"

class TransferSystemReader final : public SystemBlockReader {
public:
    // Reads every station address with the window up; always -1.
    [[nodiscard]] int Run(DriveIdentityTable& table) override;
};
