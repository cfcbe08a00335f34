// The book of open window kinds and the calls on a window's own controls.
#include "app/shell/ChildBook.h"
#include "app/shell/ChildCommands.h"
#include "app/shell/CommandState.h"

#include "app/core/ReferenceData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The open kinds are kept behind free functions, not in an object of the fixture, so they are
// cleared before and after each test to keep one test's marks out of the next one's counts.
class ChildBook : public ::testing::Test {
protected:
    void SetUp() override { ClearOpenKinds(); }
    void TearDown() override { ClearOpenKinds(); }
};

TEST_F(ChildBook, AKindStaysOpenUntilItsOwnWindowCloses)
{
    EXPECT_EQ(OpenKindCount(), 0);
    EXPECT_EQ(MarkKindOpen(1, true), 1);
    EXPECT_EQ(MarkKindOpen(14, true), 2);
    // Marking an open kind again adds nothing: kinds are counted, not windows, so the count stays
    // 2.
    EXPECT_EQ(MarkKindOpen(1, true), 2);
    // The test-run window closes while the all list is the active one: only its own kind goes.
    EXPECT_EQ(MarkKindOpen(14, false), 1);
    EXPECT_TRUE(KindOpen(1));
    EXPECT_FALSE(KindOpen(14));
    // Kinds 21 and -1 are outside the book: marking them leaves the count at 1, and 21 does not
    // read as open.
    EXPECT_EQ(MarkKindOpen(21, true), 1);
    EXPECT_EQ(MarkKindOpen(-1, true), 1);
    EXPECT_FALSE(KindOpen(21));
    EXPECT_EQ(MarkKindOpen(1, false), 0);
}

// Writes each call down as text in the order it arrives, so one vector comparison checks the
// calls, their arguments and their order.
class Recorder : public ChildCommands {
public:
    void EnableStart(bool on) override { Log("start", on); }
    void SetButton(bool on) override { Log("button", on); }
    void ModeChange() override { calls.push_back("mode"); }
    void SetDriveButton(bool on) override { Log("drive", on); }
    void CheckModelSeries() override { calls.push_back("series"); }
    void SetInverterType() override { calls.push_back("type"); }
    void SetMonitorInterval(int ms) override { calls.push_back("interval " + std::to_string(ms)); }
    void SetTuneButtons(bool check, bool drive, bool stop) override
    {
        // Each bool prints as 1 or 0, so "tune 100" means check on, drive and stop off.
        calls.push_back("tune " + std::to_string(check) + std::to_string(drive) + std::to_string(stop));
    }
    void SetSystemReadEnabled(bool on) override { Log("read", on); }
    void Log(const std::string& what, bool on) { calls.push_back(what + (on ? " on" : " off")); }
    std::vector<std::string> calls;
};

TEST_F(ChildBook, EachKindGetsTheCallsOfItsOwnControls)
{
    // An empty list is an expectation too: kind 1 must get no call at all.
    const struct {
        int kind;
        bool online;
        std::vector<std::string> calls;
    } rows[] = {
        {0, false, {"read off"}},
        {7, true, {"start on"}},
        {9, false, {"start off"}},
        {10, true, {"button on"}},
        {13, true, {"mode"}},
        {14, true, {"drive on", "type", "interval 100"}},
        {14, false, {"drive off", "series", "interval 0"}},
        {15, true, {"tune 100"}},
        {1, true, {}},
    };
    for (const auto& row : rows) {
        // A new recorder for each row, so calls do not carry over.
        Recorder window;
        ApplyWindowCalls(CommandStateFor({row.kind, row.online, true, false, false, 0}).Calls, window);
        EXPECT_EQ(window.calls, row.calls) << row.kind;
    }
}

}  // namespace
