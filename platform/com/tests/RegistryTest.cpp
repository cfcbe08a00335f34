/*
 * Tests the registry functions that work on a store file: how its location is chosen from the
 * environment, and how changes, damage and read-only marks behave across separate calls. The
 * functions take no store argument, so each test sets up the environment before its first call.
 */
#include "platform/com/Registry.h"

#include "platform/com/testsupport/TempRegistry.h"
#include "platform/testsupport/ScopedEnv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace reg = comrt::registry;

TEST(Registry, StoreFollowsTheEnvironmentVariable)
{
    TempRegistry temp;
    EXPECT_EQ(reg::StorePath(), temp.File());
    ASSERT_EQ(reg::SetValue("A\\B", "", "text"), S_OK);
    EXPECT_TRUE(std::filesystem::exists(temp.File()));
    EXPECT_EQ(reg::GetValue("a\\b", ""), "text");
}

TEST(Registry, DefaultStoreIsInTheUsersConfigurationFolder)
{
    TempRegistry temp;
    unsetenv(reg::kLocationVariable);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied because changing the variable may invalidate the pointer from getenv; afterwards old
    // only tells whether it was set.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", temp.Dir().Path().c_str(), 1);
    EXPECT_EQ(reg::StorePath(), temp.Dir().File("keldare/com-registry.dat"));
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(Registry, WithoutAHomeOnlyTheUsersOwnTemporaryFolderIsTaken)
{
    TempDir temp;
    ScopedEnv env;
    for (const char* name : {reg::kLocationVariable, "XDG_CONFIG_HOME", "HOME"})
        env.Unset(name);
    env.Set("TMPDIR", temp.Path().string());
    const std::string own = temp.File("keldare-" + std::to_string(geteuid()));
    ASSERT_EQ(mkdir(own.c_str(), 0700), 0);
    // Set by chmod because the mode given to mkdir is cut down by the process's umask.
    chmod(own.c_str(), 0777);  // another user could have put a registry here
    // A refused folder gives an empty path, with the reason in StoreProblem; writes then fail and
    // lookups find nothing.
    EXPECT_EQ(reg::StorePath(), "");
    EXPECT_NE(reg::StoreProblem().find(own + " has mode 0777, not 0700"), std::string::npos) << reg::StoreProblem();
    EXPECT_EQ(reg::SetValue("A", "", "x"), REGDB_E_WRITEREGDB);
    EXPECT_FALSE(reg::KeyExists("A"));

    chmod(own.c_str(), 0700);
    // The folder is examined again on each call, so correcting its mode takes effect within the
    // same process.
    EXPECT_EQ(reg::StorePath(), own + "/com-registry.dat");
    EXPECT_EQ(reg::StoreProblem(), "");
    EXPECT_EQ(reg::SetValue("A", "", "x"), S_OK);
    EXPECT_EQ(reg::GetValue("A", ""), "x");
}

TEST(Registry, ChangesPersistAcrossCalls)
{
    TempRegistry temp;
    ASSERT_EQ(reg::CreateKey("CLSID\\{X}\\ProgID"), S_OK);
    ASSERT_EQ(reg::SetValue("CLSID\\{X}", "AppID", "{X}"), S_OK);
    EXPECT_EQ(reg::SubKeys("CLSID\\{X}"), std::vector<std::string>{"ProgID"});
    EXPECT_EQ(reg::DeleteTree("CLSID\\{X}"), S_OK);
    // Deleting a key that is already gone is a success with nothing done, told apart by S_FALSE.
    EXPECT_EQ(reg::DeleteTree("CLSID\\{X}"), S_FALSE);
    // The parent was created along with the longer path and outlives its branch.
    EXPECT_TRUE(reg::KeyExists("CLSID"));
    EXPECT_FALSE(reg::KeyExists("CLSID\\{X}"));
}

TEST(Registry, DamagedFileIsLeftAsItIs)
{
    TempRegistry temp;
    temp.Dir().Write("com-registry.dat", "not a registry\n");
    // A write must not replace a file it cannot read, or whatever could still be recovered would
    // be lost.
    EXPECT_EQ(reg::SetValue("A", "", "x"), REGDB_E_READREGDB);
    EXPECT_EQ(temp.Dir().Read("com-registry.dat"), "not a registry\n");
    EXPECT_FALSE(reg::KeyExists("A"));
}

TEST(Registry, ReadOnlyMarkIsKeptInTheFile)
{
    TempRegistry temp;
    ASSERT_EQ(reg::CreateKey("K"), S_OK);
    ASSERT_EQ(reg::SetReadOnly("K", true), S_OK);
    EXPECT_EQ(reg::SetValue("K", "", "x"), E_ACCESSDENIED);
    // The mark does not block its own removal, so a key can be made writable again.
    ASSERT_EQ(reg::SetReadOnly("K", false), S_OK);
    EXPECT_EQ(reg::SetValue("K", "", "x"), S_OK);
}

}  // namespace
