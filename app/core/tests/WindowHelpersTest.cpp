/*
 * Checks the window helpers as plain functions, without opening a window: key presses become
 * decisions, and captions, list positions and percentages are computed from their arguments. No
 * state is shared between the calls, so the tests may run in any order.
 */
#include "app/core/WindowHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowHelpersTest, CommonKeys)
{
    // Consumed and Action are separate: plain F2 (0x71) is swallowed with no action, while a key
    // that is not consumed is left to the window.
    KeyDecision f2 = CommonKeyDecision(0x71, 0, false, false);
    EXPECT_TRUE(f2.Consumed);
    EXPECT_EQ(f2.Action, CommonKeyAction::None);
    EXPECT_EQ(CommonKeyDecision(0x71, kShiftKey | kCtrlKey, false, false).Action, CommonKeyAction::ShowDebugWindow);
    EXPECT_EQ(CommonKeyDecision('O', kAltKey, false, false).Action, CommonKeyAction::ToggleLine);
    // The last flag switches off Alt+O and lets the key through.
    EXPECT_FALSE(CommonKeyDecision('O', kAltKey, false, true).Consumed);
    KeyDecision plainO = CommonKeyDecision('O', 0, false, false);
    EXPECT_TRUE(plainO.Consumed);
    EXPECT_EQ(plainO.Action, CommonKeyAction::None);
    EXPECT_EQ(CommonKeyDecision(0x1B, 0, true, false).Action, CommonKeyAction::FocusPassedControl);
    EXPECT_EQ(CommonKeyDecision('L', kAltKey, false, false).Action, CommonKeyAction::ModeLnk);
    EXPECT_EQ(CommonKeyDecision('N', kCtrlKey, false, false).Action, CommonKeyAction::FocusStationBox);
    EXPECT_FALSE(CommonKeyDecision('N', 0, false, false).Consumed);
    EXPECT_FALSE(CommonKeyDecision('Z', kAltKey, false, false).Consumed);
}

TEST(WindowHelpersTest, ParameterWindowKeysNeedAlt)
{
    EXPECT_EQ(ParamFormKeyDecision('B', kAltKey, false, true), ParamKeyAction::BlockRead);
    EXPECT_EQ(ParamFormKeyDecision('Q', kAltKey, false, true), ParamKeyAction::EditIndividualList);
    // Each of the next three lines changes one condition of the accepted Alt+B: no Alt, the last
    // flag false, the first flag true.
    EXPECT_EQ(ParamFormKeyDecision('B', 0, false, true), ParamKeyAction::None);
    EXPECT_EQ(ParamFormKeyDecision('B', kAltKey, false, false), ParamKeyAction::None);
    EXPECT_EQ(ParamFormKeyDecision('B', kAltKey, true, true), ParamKeyAction::None);
    EXPECT_EQ(ParamFormKeyDecision('Z', kAltKey, false, true), ParamKeyAction::None);
}

TEST(WindowHelpersTest, CaptionsListIndexAndPercent)
{
    // Kind 1 shows the first path, and kinds 2 and 5 the second; kind 7 has no caption.
    EXPECT_EQ(ListWindowCaption(2, QStringLiteral("Functional List"), QString(), QStringLiteral("/a.dsf")),
              QStringLiteral("Functional List /a.dsf"));
    EXPECT_EQ(ListWindowCaption(1, QStringLiteral("All"), QStringLiteral("/b.prm"), QStringLiteral("/a.dsf")),
              QStringLiteral("All /b.prm"));
    EXPECT_EQ(ListWindowCaption(5, QStringLiteral("Basic"), QStringLiteral("/b.prm"), QStringLiteral("/a.dsf")),
              QStringLiteral("Basic /a.dsf"));
    EXPECT_FALSE(ListWindowCaption(7, QStringLiteral("Data"), QString(), QString()).has_value());
    // An unknown text gives 0, the same as the first element, so the result cannot tell the two
    // apart.
    EXPECT_EQ(FindListIndex(QStringLiteral("x"), {"a", "b"}), 0);
    EXPECT_EQ(FindListIndex(QStringLiteral("b"), {"a", "b"}), 1);
    // With the flag false, 0.4 % shows as 1 and 99.6 % as 99. The flag lets the bar reach 100.
    EXPECT_EQ(PercentBarValue(0.004, false), 1);
    EXPECT_EQ(PercentBarValue(0.996, false), 99);
    EXPECT_EQ(PercentBarValue(0.996, true), 100);
    EXPECT_EQ(PercentBarValue(0.0, true), 0);
    EXPECT_EQ(PercentBarValue(0.5, false), 50);
}

}  // namespace
