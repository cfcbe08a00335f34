/*
 * Makes each older class identifier lead to the current class through CoTreatAsClass, and undoes
 * that again. The table of old versions is what the registration code loops over, handing one
 * entry at a time to the reroute or the ending function. Failures are shown in a message box as
 * well as returned, so a caller need not report them again.
 */
#include "server/bridge/OldVersions.h"

#include "platform/com/Activation.h"
#include "platform/com/MessageBox.h"
#include "platform/com/Registry.h"
#include "server/interfaces/ServerIdentifiers.h"

#include <string>

namespace bridge {
namespace {

void Report(const std::string& routine, const std::string& text)
{
    comrt::ShowStandardMessageBox(routine + "()", text);
}

}  // namespace

// Returning a reference to the array keeps its size in the type, so callers can use a range-based
// for loop.
const OldVersion (&OldVersions())[3]
{
    static const OldVersion versions[3] = {
        {CLSID_TalInvCommunication1, "TalbridgeInv.TalInvCommunication.1"},
        {CLSID_TalInvCommunication2, "TalbridgeInv.TalInvCommunication.2"},
        {CLSID_TalInvCommunication3, "TalbridgeInv.TalInvCommunication.3"},
    };
    return versions;
}

HRESULT RerouteOldVersion(const OldVersion& old)
{
    const std::string oldId = comrt::GuidToString(old.clsid);
    const std::string oldKey = "CLSID\\" + oldId;
    const std::string progId = old.progId;
    HRESULT hr = S_OK;
    // The old class's key has to exist before CoTreatAsClass, which records the emulation under
    // it.
    if (FAILED(comrt::registry::CreateKey("CLSID")) || FAILED(comrt::registry::CreateKey(oldKey))) {
        hr = E_FAIL;
    } else {
        hr = CoTreatAsClass(old.clsid, CLSID_TalInvCommunication);
    }
    // The chain stops at the first failing step, so one failure shows that step's message and then
    // the common one below.
    if (FAILED(hr)) {
        Report("RerouteCLSIDNewFromCLSIDOldErr",
               " New COM was successfully registered,\nbut old version COM could not be rerouted.\n(CLSID=" + oldId +
                   ")");
    } else if (FAILED(comrt::registry::SetValue(oldKey + "\\ProgID", "", progId))) {
        hr = E_FAIL;
        Report("RegisterOldCOMProgIDErr", "Couldn't register ProgID '" + progId + "'\n under HKCR\\CLSID\\" + oldId);
    } else if (FAILED(comrt::registry::SetValue(progId + "\\CLSID", "", oldId))) {
        hr = E_FAIL;
        Report("RegisterOldCOMClsIDErr", "Couldn't register CLSID '" + oldId + "'\n under HKCR\\" + progId);
    }
    if (FAILED(hr)) {
        Report("EmulateOldClsErr",
               "Reroute from " + oldId + " to " + comrt::GuidToString(CLSID_TalInvCommunication) + " failed.");
    }
    return hr;
}

HRESULT EndOldVersionEmulation(const OldVersion& old)
{
    // CLSID_NULL as the new class ends the emulation. The ProgID and CLSID values written by
    // RerouteOldVersion are left as they are.
    const HRESULT hr = CoTreatAsClass(old.clsid, CLSID_NULL);
    if (FAILED(hr)) {
        Report("RerouteUninitialize",
               " Current Version COM was successfully removed,\nbut CoTreatAsClass(clsidOld, CLSID_NULL) "
               "failed.\n(clsidOld = " +
                   comrt::GuidToString(old.clsid) + ")");
    }
    return hr;
}

}  // namespace bridge
