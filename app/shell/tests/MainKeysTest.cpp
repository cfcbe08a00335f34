// The main window's own shortcuts.
#include "app/shell/MainKeys.h"

#include <gtest/gtest.h>

namespace {

// Feeds pairs of key code and modifier value to MainFormKeyDecision and compares the action
// returned. Code 113 is accepted with 3 and 7 but not with 2, while 27 gives the same action with
// 0 and 5.
TEST(MainKeys, TheMainWindowsOwnShortcuts)
{
    const struct {
        int code;
        int shift;
        MainKeyAction action;
    } rows[] = {
        {113, 3, MainKeyAction::DebugWindow},
        {113, 7, MainKeyAction::DebugWindow},
        {113, 2, MainKeyAction::None},
        {27, 0, MainKeyAction::FocusActiveChild},
        {27, 5, MainKeyAction::FocusActiveChild},
        {'N', 2, MainKeyAction::FocusStationBox},
        {'N', 0, MainKeyAction::None},
        {13, 0, MainKeyAction::None},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MainFormKeyDecision(row.code, row.shift), row.action) << row.code << " " << row.shift;
    }
}

}  // namespace
