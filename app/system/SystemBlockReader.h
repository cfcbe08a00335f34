// The System Block Read as the system settings window starts it: ask every station
// address 0 to 31 for its drive's identity and fill the table, one record per
// address, inside a modal progress window that lets events through and can be
// cancelled. An implementation is installed in SystemConfig().Reader; without one
// the window uses its own least read.
//
// Run's contract: the table is cleared first (ClearDriveIdentity); every address
// gets a Result (0 answered, 0x80010101 no answer, kIdentityNotAsked not asked
// after Cancel, any other code a communication error); ModelName, Capacity and OptionName are filled
// only as the model list spells them (empty when no model fits). Returns -1 when
// the read ran (whatever it found), any other value when it could not start.
#pragma once

#include "app/system/DriveIdentityRec.h"

class SystemBlockReader {
public:
    virtual ~SystemBlockReader() = default;
    [[nodiscard]] virtual int Run(DriveIdentityTable& table) = 0;
};
