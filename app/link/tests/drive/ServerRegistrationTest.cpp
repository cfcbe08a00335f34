// The program's start registers the servers of its own folder unless the class
// registry already names them, so a moved or copied installation goes ONLINE.
#include "app/link/ServerRegistration.h"

#include "platform/com/Activation.h"
#include "platform/com/Registry.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "server/interfaces/IDispTalInvCommunication.h"
#include "server/interfaces/ServerIdentifiers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the path under which COM looks up an in-process server's library: the class id's key,
// then InprocServer32, whose unnamed value holds the library's path.
std::string ServerKey(const CLSID& clsid)
{
    return "CLSID\\" + comrt::GuidToString(clsid) + "\\InprocServer32";
}

const std::string kBridgeKey = ServerKey(CLSID_TalInvCommunication);
const std::string kAutomationKey = ServerKey(CLSID_DispTalInvCommunication);

// The folder is cut from the bridge's path at its last slash and carries no trailing slash itself:
// /a/b/x.so gives /a/b.
std::string ProgramDir()
{
    const std::string bridge = BridgePath();
    return bridge.substr(0, bridge.rfind('/'));
}

enum class Before { Nothing, FolderMovedAway, ThisFolder };

// registersAgain is false only where both keys already name this folder's libraries, the one case
// in which the registration must leave them untouched.
struct Case {
    const char* name;
    Before before;
    bool registersAgain;
};

TEST(ServerRegistration, NamesTheServersOfTheProgramFolderInTheRegistry)
{
    const Case cases[] = {
        {"nothing registered yet", Before::Nothing, true},
        {"registered from a folder that was moved", Before::FolderMovedAway, true},
        {"registered from this folder", Before::ThisFolder, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each pass, so the keys and marks of one case can't decide the next.
        TempRegistry registry;
        if (c.before == Before::FolderMovedAway) {
            ASSERT_EQ(comrt::registry::SetValue(kBridgeKey, "", "/moved/away/libTalbridgeInv.so"), S_OK);
            ASSERT_EQ(comrt::registry::SetValue(kAutomationKey, "", "/moved/away/libTalInvAut.so"), S_OK);
        }
        if (c.before == Before::ThisFolder) {
            ASSERT_EQ(comrt::CallServerRegistration(BridgePath(), false), S_OK);
            ASSERT_EQ(comrt::CallServerRegistration(ProgramFile("libTalInvAut.so"), false), S_OK);
        }
        // A registration removes the class key first, so the marks tell whether it ran.
        ASSERT_EQ(comrt::registry::SetValue(kBridgeKey, "Mark", "1"), S_OK);
        ASSERT_EQ(comrt::registry::SetValue(kAutomationKey, "Mark", "1"), S_OK);

        EXPECT_EQ(RegisterProgramServers(ProgramDir()), "");

        EXPECT_EQ(comrt::registry::GetValue(kBridgeKey, ""), BridgePath());
        EXPECT_EQ(comrt::registry::GetValue(kAutomationKey, ""), ProgramFile("libTalInvAut.so"));
        // Comparing with the negation covers both outcomes: a mark still there means the key was
        // left alone, a mark gone means it was removed and written again.
        EXPECT_EQ(comrt::registry::GetValue(kBridgeKey, "Mark").has_value(), !c.registersAgain);
        EXPECT_EQ(comrt::registry::GetValue(kAutomationKey, "Mark").has_value(), !c.registersAgain);
        // Right paths alone don't prove that the server loads, so an object is made too; a failure
        // ends the test before the null pointer is used.
        void* created = nullptr;
        ASSERT_EQ(CoCreateInstance(CLSID_DispTalInvCommunication, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IDispTalInvCommunication, &created),
                  S_OK);
        static_cast<IDispTalInvCommunication*>(created)->Release();
        // With its object released the library can be unloaded here, before the next case brings
        // its own registry.
        CoFreeUnusedLibraries();
    }
}

TEST(ServerRegistration, SaysWhichServersCouldNotBeRegistered)
{
    // The temporary folder holds no servers, so both registrations must fail, and the one returned
    // text has to name both: the first failure may not hide the second.
    TempRegistry registry;
    const std::string folder = registry.Dir().Path().string();
    const std::string problems = RegisterProgramServers(folder);
    EXPECT_NE(problems.find(folder + "/libTalbridgeInv.so could not be registered"), std::string::npos) << problems;
    EXPECT_NE(problems.find(folder + "/libTalInvAut.so could not be registered"), std::string::npos) << problems;
    EXPECT_FALSE(comrt::registry::KeyExists(kAutomationKey));
}

}  // namespace
