/*
 * Compares the file the class registry names for each server with the one in the program folder
 * and registers those that differ. A failure does not stop the loop; it adds a line to the
 * returned text, so the second server is still tried.
 */
#include "app/link/ServerRegistration.h"

#include "platform/com/Activation.h"
#include "platform/com/Registry.h"
#include "server/interfaces/ServerIdentifiers.h"

#include <cstdio>

namespace {

struct ProgramServer {
    const CLSID* Class;
    const char* File;
};

// In the order of registration: TalInvAut creates TalbridgeInv's class.
constexpr ProgramServer kProgramServers[] = {
    {&CLSID_TalInvCommunication, "libTalbridgeInv.so"},
    {&CLSID_DispTalInvCommunication, "libTalInvAut.so"},
};

}  // namespace

std::string RegisterProgramServers(const std::string& programDir)
{
    std::string problems;
    for (const ProgramServer& server : kProgramServers) {
        const std::string path = programDir + "/" + server.File;
        const std::string key = "CLSID\\" + comrt::GuidToString(*server.Class) + "\\InprocServer32";
        // The paths are compared as plain text, so the same folder spelled differently leads to a
        // new registration.
        if (comrt::registry::GetValue(key, "") == path) {
            continue;
        }
        const HRESULT hr = comrt::CallServerRegistration(path, false);
        if (FAILED(hr)) {
            char code[16];
            std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
            problems += path + " could not be registered (" + code + ")";
            // A problem of the registry store, if there is one, is added to the same line as the
            // error code.
            if (const std::string store = comrt::registry::StoreProblem(); !store.empty()) {
                problems += ": " + store;
            }
            problems += "\n";
        }
    }
    return problems;
}
