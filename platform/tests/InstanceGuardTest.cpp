#include "platform/InstanceGuard.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/testsupport/ScopedEnv.h"
#include "platform/testsupport/TempDir.h"

namespace {

const std::string kName = "keldare-guard-test-" + std::to_string(getpid());

// Every guard of these tests lives in a temporary folder of the test's own, so no
// lock file is left behind. A runtime folder that is not the user's own is passed
// over for the user's own folder in the temporary folder; a lock file linked
// elsewhere is not followed.
class GuardFolderTest : public ::testing::Test {
protected:
    GuardFolderTest()
    {
        env_.Set("TMPDIR", temp_.Path().string());
        std::filesystem::create_directory(Runtime());
        env_.Set("XDG_RUNTIME_DIR", Runtime());
    }
    [[nodiscard]] std::string Runtime() const { return temp_.File("runtime"); }
    [[nodiscard]] std::string Own() const { return temp_.File("keldare-" + std::to_string(geteuid())); }

    TempDir temp_;
    ScopedEnv env_;
};

TEST_F(GuardFolderTest, SecondGuardOfTheSameNameSeesThePrevious)
{
    platform::InstanceGuard first(kName);
    EXPECT_FALSE(first.PrevInstance());
    EXPECT_EQ(first.Path().rfind(temp_.Path().string() + "/", 0), 0u) << first.Path();
    // Another process: flock is per open file, so a second open in this process would also conflict,
    // but a child shows the real situation.
    pid_t child = fork();
    if (child == 0) {
        platform::InstanceGuard second(kName);
        _exit(second.PrevInstance() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(GuardFolderTest, GuardOfAnEndedProcessDoesNotBlock)
{
    pid_t child = fork();
    if (child == 0) {
        auto* leaked = new platform::InstanceGuard(kName + "-dead");
        (void)leaked;
        _exit(0);  // ends without releasing anything by hand
    }
    int status = 0;
    waitpid(child, &status, 0);
    platform::InstanceGuard next(kName + "-dead");
    EXPECT_FALSE(next.PrevInstance());
}

TEST_F(GuardFolderTest, ARuntimeFolderOpenToOthersIsPassedOver)
{
    chmod(Runtime().c_str(), 0777);
    platform::InstanceGuard guard(kName);
    EXPECT_FALSE(guard.PrevInstance());
    EXPECT_EQ(guard.Path().rfind(Own() + "/", 0), 0u) << guard.Path();
    chmod(Runtime().c_str(), 0700);
    platform::InstanceGuard own(kName + "-own");
    EXPECT_EQ(own.Path().rfind(Runtime() + "/", 0), 0u) << own.Path();
}

TEST_F(GuardFolderTest, WithNoFolderOfTheUsersOwnThereIsNoLockAndItSaysWhy)
{
    env_.Unset("XDG_RUNTIME_DIR");
    std::filesystem::create_directory(Own());
    chmod(Own().c_str(), 0775);
    platform::InstanceGuard guard(kName);
    EXPECT_FALSE(guard.PrevInstance());
    EXPECT_EQ(guard.Path(), "");
    EXPECT_NE(guard.Problem().find("has mode 0775, not 0700"), std::string::npos) << guard.Problem();
}

TEST_F(GuardFolderTest, ALinkedLockFileIsNotFollowed)
{
    chmod(Runtime().c_str(), 0700);
    const std::string target = temp_.File("planted");
    const std::string lock = Runtime() + "/" + kName + "-" + std::to_string(getuid()) + ".lock";
    ASSERT_EQ(symlink(target.c_str(), lock.c_str()), 0);
    platform::InstanceGuard guard(kName);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_NE(guard.Problem().find(lock), std::string::npos) << guard.Problem();
}

}  // namespace
