/*
 * Runs the regsvr program itself through the shell and checks its exit status, then reads the
 * class registry to see what the child process left there. Each test makes a TempRegistry before
 * its first run. REGSVR in the environment must name the program.
 */
#include "platform/com/Registry.h"
#include "platform/com/testsupport/TempRegistry.h"
#include "server/bridge/testsupport/BridgeServer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace {

int RunRegsvr(const std::string& arguments)
{
    const std::string command = std::string(std::getenv("REGSVR")) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A shell ended by a signal gives -1, a status that no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Regsvr, RegistersAndUnregistersByAbsolutePath)
{
    TempRegistry registry;
    const std::string bridge = BridgePath();
    const std::string automation = ProgramFile("libTalInvAut.so");
    ASSERT_EQ(RunRegsvr(bridge + " " + automation), 0);
    EXPECT_TRUE(comrt::registry::KeyExists("TalbridgeInv.TalInvCommunication.4"));
    EXPECT_TRUE(comrt::registry::KeyExists("TalInvAut.DispTalInvCommunication.5"));
    ASSERT_EQ(RunRegsvr("-u " + automation), 0);
    EXPECT_FALSE(comrt::registry::KeyExists("TalInvAut.DispTalInvCommunication.5"));
    // With -u only the server named goes; the other one, registered in the same run, stays.
    EXPECT_TRUE(comrt::registry::KeyExists("TalbridgeInv.TalInvCommunication.4"));
}

TEST(Regsvr, RelativePathsAreMadeAbsolute)
{
    TempRegistry registry;
    const auto bridge = std::filesystem::path(BridgePath());
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(bridge.parent_path());
    const int status = RunRegsvr(bridge.filename().string());
    // The working directory belongs to the whole process, so it is put back before an assertion
    // can leave the test.
    std::filesystem::current_path(previous);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(comrt::registry::GetValue("CLSID\\{1C19472F-C48B-4659-BAFA-4BD904AE75FA}\\InprocServer32", ""),
              std::filesystem::canonical(bridge).string());
}

TEST(Regsvr, ReportsFailures)
{
    TempRegistry registry;
    EXPECT_EQ(RunRegsvr(registry.Dir().File("missing.so")), 1);
    EXPECT_EQ(RunRegsvr(""), 2);
    // An unknown option ends in the usage status 2 before the valid server after it is touched.
    EXPECT_EQ(RunRegsvr("-x " + BridgePath()), 2);
}

}  // namespace
