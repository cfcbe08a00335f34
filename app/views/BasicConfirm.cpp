/*
 * Decides whether the edited basic settings may be accepted and, if so, copies them into the
 * station's data. The rows are validated first, then the values are checked against each other and
 * the drive, and only then is the user asked. Each refusal returns false before anything is
 * copied, so the edit copies and the stored data stay separate until the end.
 */
#include "app/views/BasicConfirm.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int kRows = 13;
constexpr int kFrequencyMessage = 202;
constexpr int kCapacityMessage = 203;
constexpr int kSpeedMessage = 205;
constexpr int kAskMessage = 26;
constexpr int kNoStationMessage = 17;
constexpr int kOk = 1;
constexpr int kTopPoleFrequency = 64;
constexpr int kTopSpeed37 = 7200;

}  // namespace

int BasicConsistencyMessage(const BasicSetting& b, int modelCode, float capacity)
{
    if (modelCode != 37) {
        const std::int32_t product = static_cast<std::int32_t>(b.MaxSpeed) * static_cast<std::int32_t>(b.MotorPoles);
        // Speed 1800 with 4 poles gives 7200 / 120 = 60 and passes. The quotient is rounded before
        // comparing, in the default mode with halves to even, so 64.5 becomes 64 and still passes.
        if (std::nearbyint(static_cast<double>(product) / 120.0) > kTopPoleFrequency) {
            return kFrequencyMessage;
        }
    } else if (b.MaxSpeed > kTopSpeed37) {
        return kSpeedMessage;
    }
    // Reached only when the speed check passed, so one message is reported at a time; a motor
    // equal to the drive's capacity is accepted.
    return b.MotorCapacity > capacity ? kCapacityMessage : 0;
}

bool ConfirmBasicSettings(BasicConfirmHost& host)
{
    for (int row = 1; row <= kRows; ++row) {
        if (!host.ValidateRow(row)) {
            return false;
        }
    }
    const int position = StationIndex();
    const int station = SystemData().CurrentStation;
    // Without a configured station there is no edit copy to check; the question is still asked,
    // and message 17 follows its OK.
    if (position >= 0) {
        const int refused = BasicConsistencyMessage(SystemData().BasicEdit[static_cast<std::size_t>(position)],
                                                    GetStationModelCode(station), GetStationCapacity(station));
        if (refused != 0) {
            ShowMessage(refused);
            return false;
        }
    }
    if (ShowMessage(kAskMessage) != kOk) {
        return false;
    }
    if (position < 0) {
        ShowMessage(kNoStationMessage);
        return false;
    }
    StationData& data = SystemData().StationParams[static_cast<std::size_t>(position)];
    data.Basic = SystemData().BasicEdit[static_cast<std::size_t>(position)];
    data.Sensor = SystemData().SensorEdit[static_cast<std::size_t>(position)];
    // Tested before ShowSecondWindow, so only a window that was already open is recalculated here.
    if (host.SecondWindowOpen()) {
        host.Recalculate();
    }
    host.ShowSecondWindow();
    return true;
}
