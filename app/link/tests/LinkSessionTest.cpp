/*
 * Checks the state that the link session shares through free functions: its values at the start,
 * after a reset, and after the two ways of storing communication settings. That state outlives a
 * single test, so the fixture resets it before and after each one.
 */
#include "app/link/LinkSession.h"
#include "app/link/CommLine.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/FakePollingHost.h"

#include <gtest/gtest.h>

namespace {

class LinkSessionTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLinkSession(); }
    void TearDown() override { ResetLinkSession(); }
};

TEST_F(LinkSessionTest, StartsOfflineWithTheDefaultSettingsAndNoObject)
{
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(LinkSession().LastResult, kResultOk);
    EXPECT_EQ(GetCommSettings(), CommSettings{});
    EXPECT_EQ(Automation(), nullptr);
    EXPECT_EQ(Polling(), nullptr);
}

TEST_F(LinkSessionTest, ResetPutsEveryValueBack)
{
    // Each value checked below is first moved off its default, or a reset that did nothing would
    // pass.
    LinkSession().OnlineFlag = -1;
    LinkSession().LastResult = kResultTimeout;
    CommSettings s;
    s.Port = 4;
    s.RetryCount = 7;
    ReplaceCommSettings(s);
    InstallPolling(std::make_unique<FakePollingHost>());

    ResetLinkSession();

    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_EQ(LinkSession().LastResult, kResultOk);
    EXPECT_EQ(GetCommSettings(), CommSettings{});
    EXPECT_EQ(Polling(), nullptr);
}

TEST_F(LinkSessionTest, TheDialogsSettingsLeaveRetryCountAndWaitFlag)
{
    CommSettings file;
    file.RetryCount = 5;
    file.WaitTimeFlag = -1;
    ReplaceCommSettings(file);
    // RetryCount and WaitTimeFlag stay at their defaults in this one; the file's 5 and -1 must
    // outlast them.
    CommSettings dialog;
    dialog.Port = 2;
    dialog.PollInterval = 0.5f;
    SetCommSettings(dialog);
    EXPECT_EQ(GetCommSettings().Port, 2);
    EXPECT_EQ(GetCommSettings().PollInterval, 0.5f);
    EXPECT_EQ(GetCommSettings().RetryCount, 5);
    EXPECT_EQ(GetCommSettings().WaitTimeFlag, -1);
}

}  // namespace
