// The three older versions of TalInvCommunication, rerouted to the current class:
// each keeps its own class and program identifiers and is made an emulation of
// the current class. Failures are reported through the standard message box.
#pragma once

#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"

namespace bridge {

struct OldVersion {
    CLSID clsid;
    const char* progId;
};

// Versions 1, 2 and 3, in that order.
[[nodiscard]] const OldVersion (&OldVersions())[3];

// Makes the old class an emulation of the current one and registers its program
// identifier both ways; S_OK, or the failing step's result after its message and
// the final "EmulateOldClsErr" message.
[[nodiscard]] HRESULT RerouteOldVersion(const OldVersion& old);
// Ends the emulation; a failure is reported with "RerouteUninitialize".
[[nodiscard]] HRESULT EndOldVersionEmulation(const OldVersion& old);

}  // namespace bridge
