#include "platform/InstanceGuard.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

const std::string kName = "keldare-guard-test-" + std::to_string(getpid());

TEST(InstanceGuard, SecondGuardOfTheSameNameSeesThePrevious)
{
    platform::InstanceGuard first(kName);
    EXPECT_FALSE(first.PrevInstance());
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

TEST(InstanceGuard, GuardOfAnEndedProcessDoesNotBlock)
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

}  // namespace
