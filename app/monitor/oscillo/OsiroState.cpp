/*
 * Resets, fills and hands out the oscilloscope state; the functions taking a state work on any
 * instance, not just the shared one.
 */
#include "app/monitor/oscillo/OsiroState.h"

#include <algorithm>

void InitOsiroChannels(OsiroState& state)
{
    state.Channels = {};
}

void InitOsiroSetting(OsiroSettingRec& setting, std::int16_t firstStation, const QString& firstItemName)
{
    setting.TrigerKind = kTriggerOutside;
    setting.TrigerStation = firstStation;
    setting.TrigerItem = firstItemName;
    setting.Reserve = 0;
    setting.TrigerRise = -1;
    setting.TrigerBefore = -1;
    setting.TrigerDuring = -1;
    setting.TrigerAfter = -1;
}

void SamplingDataCopy(OsiroState& state, const OsiroSamplingBuffer& buffer, std::int16_t trigger)
{
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        std::copy_n(buffer[ch].begin(), kOsiroSampleCount, state.Channels[ch].Samples.begin());
    }
    state.TrigerPoint = trigger;
}

OsiroState& Oscillo()
{
    // Built at the first call, so it does not depend on the start-up order of other globals.
    static OsiroState state;
    return state;
}

void ResetOscillo()
{
    // Assigns into the same object, so references from Oscillo stay valid.
    Oscillo() = OsiroState();
}
