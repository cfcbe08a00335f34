// The focus coming to a control of the system settings window: only a click, or Tab
// pressed in the active window, is the user's choice; the focus coming back as a window,
// a box or a menu closes, or moving while the window is inactive or hidden, is not.
#include "app/system/SysEditFocus.h"

#include <gtest/gtest.h>

namespace {

TEST(SysEditFocus, OnlyAClickOrTheTabKeyInTheActiveWindowChooses)
{
    struct Case {
        const char* name;
        FocusCame came;
        FocusArrival arrival;
    };
    const Case cases[] = {
        {"a click", {Qt::MouseFocusReason, true, true, false}, FocusArrival::Click},
        {"a click that activates the window", {Qt::MouseFocusReason, false, true, false}, FocusArrival::Click},
        {"Tab pressed", {Qt::TabFocusReason, true, true, true}, FocusArrival::TabKey},
        {"Shift+Tab pressed", {Qt::BacktabFocusReason, true, true, true}, FocusArrival::TabKey},
        {"the next control after the focused one was disabled",
         {Qt::TabFocusReason, true, true, false},
         FocusArrival::Returned},
        {"back after a box closed", {Qt::ActiveWindowFocusReason, true, true, false}, FocusArrival::Returned},
        {"back after a menu closed", {Qt::PopupFocusReason, true, true, false}, FocusArrival::Returned},
        {"given by the activation", {Qt::OtherFocusReason, true, true, false}, FocusArrival::Returned},
        {"while another window is active", {Qt::OtherFocusReason, false, true, false}, FocusArrival::Elsewhere},
        {"Tab while another window is active", {Qt::TabFocusReason, false, true, true}, FocusArrival::Elsewhere},
        {"into the hidden window as another opens", {Qt::TabFocusReason, true, false, false}, FocusArrival::Elsewhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FocusArrival arrival = ArrivalOf(c.came);
        EXPECT_EQ(arrival, c.arrival);
        EXPECT_EQ(ChosenByUser(arrival), c.arrival == FocusArrival::Click || c.arrival == FocusArrival::TabKey);
    }
}

}  // namespace
