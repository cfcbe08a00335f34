// The uninstaller unregisters the servers of the folder it removes before their
// files go, and leaves a registration that names another folder's servers.
#include "tools/st6unst/UnregisterServers.h"
#include "tools/st6unst/RemoveInstalled.h"

#include "platform/com/Activation.h"
#include "platform/com/Registry.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"
#include "server/interfaces/ServerIdentifiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The two files the test registers itself. The third file it copies, liblinedrv.so, is left out,
// so no registration line is expected for it.
const char* const kServers[] = {"libTalbridgeInv.so", "libTalInvAut.so"};

// Every value of the registry that names a file in `folder`.
std::vector<std::string> ValuesNaming(const std::string& folder)
{
    // A CLSID without an InprocServer32 value gives nullopt and is skipped. The slash added to the
    // folder makes the prefix end at a path boundary: "/t/program folder" matches "/t/program
    // folder/a.so" but not "/t/program folder 2/a.so".
    std::vector<std::string> found;
    for (const std::string& clsid : comrt::registry::SubKeys("CLSID")) {
        const std::optional<std::string> path = comrt::registry::GetValue("CLSID\\" + clsid + "\\InprocServer32", "");
        if (path && path->rfind(folder + "/", 0) == 0) {
            found.push_back(clsid + " " + *path);
        }
    }
    return found;
}

TEST(UnregisterServers, TheFoldersOwnServersAreUnregisteredOthersStay)
{
    struct Case {
        const char* name;
        bool registeredFromTheFolder;
    };
    for (const Case c : {Case{"registered from the removed folder", true}, Case{"registered from elsewhere", false}}) {
        SCOPED_TRACE(c.name);
        TempRegistry registry;
        const fs::path program = registry.Dir().Path() / "program folder";
        fs::create_directories(program);
        std::string log;
        for (const char* file : {"libTalbridgeInv.so", "libTalInvAut.so", "liblinedrv.so"}) {
            fs::copy_file(ProgramFile(file), program / file);
            log += std::string(file) + "\n";
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before RemoveInstalled opens the log. The log holds one file name per line, relative to
        // the folder.
        std::ofstream(program / "ST6UNST.LOG") << log;
        // canonical needs an existing path, hence its place after create_directories. The
        // registrations and the expected report lines are all built from this one spelling, since
        // they are compared as plain strings.
        const std::string folder = fs::canonical(program).string();
        for (const char* server : kServers) {
            // In the second case the copies in the folder are still removed, but the registry
            // names the servers at their ProgramFile path.
            const std::string path = c.registeredFromTheFolder ? folder + "/" + server : ProgramFile(server);
            ASSERT_EQ(comrt::CallServerRegistration(path, false), S_OK) << path;
        }
        // Checks the starting state. Without it the first case could pass the later emptiness
        // check merely because nothing had been registered.
        ASSERT_EQ(ValuesNaming(folder).empty(), !c.registeredFromTheFolder);

        const RemovalReport report = RemoveInstalled((program / "ST6UNST.LOG").string(), &UnregisterServersAmong);

        // The folder itself must be gone, which includes ST6UNST.LOG although the log does not
        // list itself.
        EXPECT_TRUE(report.Kept.empty());
        EXPECT_FALSE(fs::exists(program));
        EXPECT_EQ(ValuesNaming(folder), std::vector<std::string>{});
        for (const char* server : kServers) {
            const std::string line = folder + "/" + server + " (registration)";
            // An exact count, so a server reported twice fails as well as one that is missing;
            // with foreign registrations the line must not appear at all.
            EXPECT_EQ(std::count(report.Removed.begin(), report.Removed.end(), line), c.registeredFromTheFolder ? 1 : 0)
                << line;
        }
        const std::string automation =
            "CLSID\\" + comrt::GuidToString(CLSID_DispTalInvCommunication) + "\\InprocServer32";
        // ValuesNaming cannot see a foreign registration that was wrongly deleted, so this reads
        // one directly: nullopt in the first case, the unchanged ProgramFile path in the second.
        EXPECT_EQ(comrt::registry::GetValue(automation, ""),
                  c.registeredFromTheFolder ? std::nullopt : std::optional(ProgramFile("libTalInvAut.so")));
    }
}

}  // namespace
