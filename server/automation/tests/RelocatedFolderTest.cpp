// A copy of the program folder in another place registers and runs its servers
// with its own libraries: run paths are relative to the program folder.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/com/Bstr.h"
#include "platform/testsupport/ScopedEnv.h"
#include "server/automation/tests/AutomationServer.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

namespace {

constexpr const char* kModules[] = {"libTalInvAut.so", "libTalbridgeInv.so", "liblinedrv.so"};

// Runs command[0] as a child process and waits for it. The result is its exit code, or -1 when it
// did not exit normally, such as when a signal ended it. The list must hold at least one word, the
// path of the program, because execv does no PATH search.
int RunProgram(const std::vector<std::string>& command)
{
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const auto& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit ends the child without running the exit handlers it
        // inherited from the test process.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The mapped files of this process whose name ends with `name`.
std::vector<std::string> MappedFrom(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    std::vector<std::string> paths;
    for (std::string line; std::getline(maps, line);) {
        // The path is the last field of a maps line and the first to hold a slash; anonymous
        // mappings have none and are skipped.
        const auto slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        // A library is usually mapped in several segments, so the same path can be collected more
        // than once.
        if (std::filesystem::path(path).filename() == name)
            paths.push_back(path);
    }
    return paths;
}

TEST(RelocatedProgramFolder, RegistersAndReachesTheDriveWithItsOwnLibraries)
{
    TempDir copy;
    for (const char* file : {"libTalInvAut.so", "libTalbridgeInv.so", "liblinedrv.so", "regsvr"})
        std::filesystem::copy_file(ProgramFile(file), copy.File(file));
    ScopedEnv env;
    // Set before regsvr starts, so that the child inherits the variable and registers into the
    // file this process looks in later.
    env.Set(comrt::registry::kLocationVariable, copy.File("registry.dat"));
    ASSERT_EQ(RunProgram({copy.File("regsvr"), copy.File("libTalbridgeInv.so"), copy.File("libTalInvAut.so")}), 0);

    std::string error;
    auto drive = drivesim::DrivesimProcess::Start({"--station", "0"}, error);
    ASSERT_NE(drive, nullptr) << error;
    drive->UseAsPort(1);
    void* p = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_DispTalInvCommunication, nullptr, CLSCTX_INPROC_SERVER,
                               IID_IDispTalInvCommunication, &p),
              S_OK);
    auto* object = static_cast<IDispTalInvCommunication*>(p);
    LONG ret = -1;
    ASSERT_EQ(object->SetComProtocol(1, 19200, 8, 2, 2, 0, 1, 2000, &ret), S_OK);
    ASSERT_EQ(object->Open(0, &ret), S_OK) << std::hex << ret;
    LONG value = -1;
    SHORT decimals = -1;
    SHORT unit = -1;
    EXPECT_EQ(object->Parameter_GetParameter(1, 0, &value, &decimals, &unit, &ret), S_OK) << std::hex << ret;
    EXPECT_GT(value, 0);

    // The trailing slash keeps a sibling folder such as /tmp/ab from passing for /tmp/a.
    const std::string folder = copy.Path().string() + "/";
    for (const char* module : kModules) {
        // Checked while the object is still alive, as unloading the libraries would remove their
        // mappings.
        const auto paths = MappedFrom(module);
        EXPECT_FALSE(paths.empty()) << module << " is not loaded";
        for (const auto& path : paths)
            EXPECT_EQ(path.rfind(folder, 0), 0u) << module << " came from " << path;
    }
    EXPECT_EQ(object->Close(&ret), S_OK);
    EXPECT_EQ(object->Release(), 0u);
    CoFreeUnusedLibraries();
}

}  // namespace
