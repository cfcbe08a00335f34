/*
 * Turns the result of a timed read into what the dialog displays, changing text and age together
 * so that a time-out never carries an earlier read's age.
 */
#include "app/transfer/special/TimerReads.h"

#include "app/core/SystemDataRecord.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/transfer/special/AdjustLink.h"

bool ShowsTimerRead(std::uint32_t result, QString& text, ReadingAge& age)
{
    if (result == kResultTimeout) {
        text = CommErrMsg(result);
        age.Clear();
        return true;
    }
    if (result == kResultOk) {
        age.Stamp();
        return true;
    }
    return false;
}

bool ReadPresentInput(AdjustLink& link, int paramNo, PeriodicReadRule reads, QString& text, ReadingAge& age)
{
    // The lambda runs only if the rule sends the read.
    const std::uint32_t r =
        reads.Read(SystemData().CurrentStation, [&] { return link.ReadAnalogMonitor(paramNo, text); });
    return ShowsTimerRead(r, text, age);
}
