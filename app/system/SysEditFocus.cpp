/*
 * Tests the mouse reason first, so a click counts as the user's choice even while the window is
 * inactive or the control hidden.
 */
#include "app/system/SysEditFocus.h"

FocusArrival ArrivalOf(const FocusCame& came)
{
    if (came.Reason == Qt::MouseFocusReason) {
        return FocusArrival::Click;
    }
    if (!came.Active || !came.Shown) {
        return FocusArrival::Elsewhere;
    }
    const bool tab = came.Reason == Qt::TabFocusReason || came.Reason == Qt::BacktabFocusReason;
    return tab && came.TabKey ? FocusArrival::TabKey : FocusArrival::Returned;
}
